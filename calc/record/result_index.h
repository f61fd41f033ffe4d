#pragma once
// The indices of a case's evaluated values per flue item, by name:
// TBer::ItemErg[k][item] holds value k of the item, TBer::ItemNote[g][item]
// the grade of condition value 12 + g (above 0 met, below 0 failed, 0 not
// graded). Code that reads or writes one of them writes its name from here:
//   BDaten.Ber[c].ItemErg[result_index::PressureCondition][1]
// The number beside each name is the index in the record, which the result
// tables, the detail protocol and the job answers also use. Every value is
// one row of kResultQuantities below: the record's bounds, the pairing of a
// grade with its value and the rows of the result tables and job answers
// come from there, so that a new quantity is a new name, a new row and its
// formula in calc/run/evaluation.cpp.

namespace result_index {
inline constexpr int Draught = 0;                      // value 0: draught P_Z or positive pressure P_ZO, Pa
inline constexpr int RequiredDraught = 1;              // value 1: required P_Ze or permitted P_ZOe, Pa
inline constexpr int MaxPermittedPressure = 2;         // value 2: P_max of the product's pressure class, Pa
inline constexpr int ConnectorPressure = 3;            // value 3: positive pressure in the connecting piece, Pa
inline constexpr int RoomPressure = 4;                 // value 4: P_LU, negative pressure of the installation room, Pa
inline constexpr int SupplyAirPressure = 5;            // value 5: P_B, supply-air pressure, Pa
inline constexpr int FlueGasTemperatureTop = 6;        // value 6: t_ob at the item's top, K
inline constexpr int InnerWallTemperatureTop = 7;      // value 7: t_iob at the item's top, K
inline constexpr int DewPoint = 8;                     // value 8: t_p, K
inline constexpr int LimitTemperature = 9;             // value 9: t_g, K
inline constexpr int MeanVelocity = 10;                // value 10: w_m, m/s
inline constexpr int MinimumVelocity = 11;             // value 11: w_min, m/s
inline constexpr int PressureCondition = 12;           // value 12: the pressure condition, Pa
inline constexpr int DraughtOverRoomPressure = 13;     // value 13: P_Z - P_LU, Pa
inline constexpr int DraughtOverSupplyAirPressure = 14; // value 14: P_Z - P_B, Pa
inline constexpr int DraughtOverMinimum = 15;          // value 15: P_Z - P_Zmin, Pa
inline constexpr int PressureReserve = 16;             // value 16: P_max - P_ZO, Pa
inline constexpr int TemperatureCondition = 17;        // value 17: t_iob - t_g, K
inline constexpr int FlueGasTemperatureMargin = 18;    // value 18: t_ob - 303 K, K
inline constexpr int VelocityCondition = 19;           // value 19: w_m - w_min, m/s
} // namespace result_index

// The grades of TBer::ItemNote: grade g belongs to value 12 + g.
namespace grade_index {
inline constexpr int PressureCondition = 0;            // grade 0 of value 12
inline constexpr int DraughtOverRoomPressure = 1;      // grade 1 of value 13
inline constexpr int DraughtOverSupplyAirPressure = 2; // grade 2 of value 14
inline constexpr int DraughtOverMinimum = 3;           // grade 3 of value 15
inline constexpr int PressureReserve = 4;              // grade 4 of value 16
inline constexpr int TemperatureCondition = 5;         // grade 5 of value 17
inline constexpr int FlueGasTemperatureMargin = 6;     // grade 6 of value 18
inline constexpr int VelocityCondition = 7;            // grade 7 of value 19
} // namespace grade_index

// The result types: each is one result table with its overall grade and its
// notices (ResultLists[t], ResultGrades[t], notice list t). A single-inlet
// run reports the types 0 to 3, type t for the cases 2t and 2t + 1; a
// multi-inlet run the overview 0 and the tables 1 to 15. Code that asks for
// a type or writes its table writes its name from here.
namespace result_type {
// single inlet
inline constexpr int WithoutSecondaryAir = 0;           // type 0: cases 0, 1, 8, 9
inline constexpr int WithSecondaryAir = 1;              // type 1: cases 2, 3, 10, 11, secondary air by the stabiliser
inline constexpr int ExistingShaft = 2;                 // type 2: cases 4, 5, 12, 13, flue gas in the existing shaft
inline constexpr int ExistingShaftWithSecondaryAir = 3; // type 3: cases 6, 7, 14, 15
// multi inlet
inline constexpr int Overview = 0;                      // type 0: the grid of grade marks
inline constexpr int MassFlowAll = 1;                   // type 1: mass flow "(a)", every heat generator, case 1
inline constexpr int MassFlowAllMinimalLoad = 2;        // type 2: mass flow "(b)", every one at minimal load, case 2
inline constexpr int MassFlowOneAlone = 3;              // type 3: mass flow "(c)", one alone, case 4k
inline constexpr int MassFlowOneAloneMinimalLoad = 4;   // type 4: mass flow "(d)", one alone at minimal load, 4k + 1
inline constexpr int TemperatureCondition = 5;          // type 5: temperature condition per chimney section
inline constexpr int InletNegativePressure = 6;         // type 6: negative pressure at the inlets
inline constexpr int VelocityCondition = 7;             // type 7: velocity condition
inline constexpr int Slenderness = 8;                   // type 8: slenderness
inline constexpr int OutletVelocity = 9;                // type 9: outlet velocity
inline constexpr int Backflow = 10;                     // type 10: backflow check, slot 0
inline constexpr int BackflowSecond = 11;               // type 11: backflow check, slot 1
inline constexpr int OperatingPressure = 12;            // type 12: operating pressure per heat generator
// No run reports a type 13 or 14 (nor one above 15): they have no table and
// no name. The list 13 that the operating-pressure notice also goes to is
// named among the notice lists (core/ids/list_numbers.h).
inline constexpr int MassFlowOneBackflow = 15;          // type 15: mass flow "(e)", the backflow case 4k + 3
} // namespace result_type

namespace result_index {

// How a value is graded (the kind letter of f_GradeOfValue), or not at all.
enum class TGradeKind : char {
    None = 0,
    Pressure = 'P',       // a pressure condition: met from 0 Pa on
    RoomPressure = 'A',   // the draught against a room's or the supply air's pressure
    Temperature = 'T',    // a temperature condition: met from 0 K on
    Velocity = 'W',       // the velocity condition
};

// One evaluated value of a flue item: its index in TBer::ItemErg, the index
// of its grade in TBer::ItemNote (-1: not graded), the formula symbol and
// the text-table caption of its row in the single-occupancy tables (0: the
// row's caption follows the pressure regime, or the value has no row of its
// own), its unit as shown, how it is graded and the key of its result line
// ("$..."; empty without a row of its own).
struct TResultQuantity {
    int Value;
    int Grade;
    int Symbol;
    int Caption;
    const char* Unit;
    TGradeKind Kind;
    const char* Key;
};

inline constexpr const char kDegreesCelsius[] = "\xB0" "C";

inline constexpr TResultQuantity kResultQuantities[] = {
    {Draught, -1, 0, 0, "Pa", TGradeKind::None, ""},
    {RequiredDraught, -1, 0, 0, "Pa", TGradeKind::None, ""},
    {MaxPermittedPressure, -1, 16122, 1573, "Pa", TGradeKind::None, "$MaximalZulaessig"},
    {ConnectorPressure, -1, 16260, 2430, "Pa", TGradeKind::None, "$UeberdruckImVerbindungsstueckAbk"},
    {RoomPressure, -1, 16100, 2475, "Pa", TGradeKind::None, "$UnterdruckImAufstellraum"},
    {SupplyAirPressure, -1, 16015, 2478, "Pa", TGradeKind::None, "$UnterdruckImAufstellraum"},
    {FlueGasTemperatureTop, -1, 20100, 1835, kDegreesCelsius, TGradeKind::None, "$ObereAbgastemperatur"},
    {InnerWallTemperatureTop, -1, 20042, 1836, kDegreesCelsius, TGradeKind::None, "$ObereInnenwandtemperatur"},
    {DewPoint, -1, 20120, 2355, kDegreesCelsius, TGradeKind::None, "$Taupunkttemperatur"},
    {LimitTemperature, -1, 20030, 1124, kDegreesCelsius, TGradeKind::None, "$Grenztemperatur"},
    {MeanVelocity, -1, 23050, 40, "m/s", TGradeKind::None, "$Abgasgeschwindigkeit"},
    {MinimumVelocity, -1, 23070, 1604, "m/s", TGradeKind::None, "$MinimaleGeschwindigkeit"},
    {PressureCondition, grade_index::PressureCondition, 0, 658, "Pa", TGradeKind::Pressure, "$Druckbedingung"},
    {DraughtOverRoomPressure, grade_index::DraughtOverRoomPressure, 16210, 2476, "Pa", TGradeKind::RoomPressure,
     "$UnterdruckZumAufstellraum"},
    {DraughtOverSupplyAirPressure, grade_index::DraughtOverSupplyAirPressure, 16200, 2477, "Pa",
     TGradeKind::RoomPressure, "$UnterdruckZumAufstellraum"},
    {DraughtOverMinimum, grade_index::DraughtOverMinimum, 16230, 313, "Pa", TGradeKind::Pressure,
     "$AbgasaustrittstemperaturAbk"},
    {PressureReserve, grade_index::PressureReserve, 16124, 676, "Pa", TGradeKind::Pressure,
     "$DruckreserveAnAbgaseinfuehrungAbk"},
    {TemperatureCondition, grade_index::TemperatureCondition, 20044, 2373, kDegreesCelsius, TGradeKind::Temperature,
     "$Temperaturbedingung"},
    {FlueGasTemperatureMargin, grade_index::FlueGasTemperatureMargin, 0, 0, kDegreesCelsius, TGradeKind::Temperature,
     ""},
    {VelocityCondition, grade_index::VelocityCondition, 23060, 312, "m/s", TGradeKind::Velocity,
     "$AusreichendeGeschwindigkeitAbk"},
};

inline constexpr int kValueCount = static_cast<int>(sizeof kResultQuantities / sizeof kResultQuantities[0]);

constexpr int graded_count()
{
    int n = 0;
    for (const TResultQuantity& q : kResultQuantities) n += q.Grade >= 0 ? 1 : 0;
    return n;
}
inline constexpr int kGradeCount = graded_count();

// The last index of TBer::ItemErg and of TBer::ItemNote.
inline constexpr int kLastValue = kValueCount - 1;
inline constexpr int kLastGrade = kGradeCount - 1;

// The row of value v.
constexpr const TResultQuantity& quantity(int v) { return kResultQuantities[v]; }

// The value that grade g belongs to, and the grade of value v (-1: none).
constexpr int value_of_grade(int g)
{
    for (const TResultQuantity& q : kResultQuantities)
        if (q.Grade == g) return q.Value;
    return -1;
}
constexpr int grade_of_value(int v) { return v >= 0 && v < kValueCount ? kResultQuantities[v].Grade : -1; }

// A row of the single-occupancy tables that shows one of these values with
// a caption, symbol or key of its own: the value at another item than its
// quantity's row, or a grade that counts in one table while its row is
// shown in another. Caption is a text-table number; Text a caption fixed in
// the program (Caption 0). Key is the result line's key (empty: the row has
// no line of its own). Item is where the row takes the value.
enum class TRowItem : char {
    FirstSection,      // the first chimney section
    ConnectingPiece,   // the first connecting piece
    SectionBelowTop,   // the chimney section below the top one
    TopSection,        // the top chimney section
};
struct TResultRow {
    int Value;
    TRowItem Item;
    int Caption;
    const char* Text;
    int Symbol;
    const char* Key;
};

namespace result_row {
// The pressure reserve at the connecting piece.
inline constexpr TResultRow PressureReserveAtConnectingPiece{
    PressureReserve, TRowItem::ConnectingPiece, 677, "", 16124, "$DruckreserveImVerbindungsstueckAbk"};
// The draught over the room pressure when the supply air is checked: graded
// in the main table, shown in its additional block.
inline constexpr TResultRow DraughtOverRoomPressureShownApart{
    DraughtOverRoomPressure, TRowItem::FirstSection, 2479, "", 16210, ""};
// The temperature condition and the inner wall temperature at the chimney
// section below the top.
inline constexpr TResultRow TemperatureConditionBelowTop{
    TemperatureCondition, TRowItem::SectionBelowTop, 2373, "", 20054, "$Temperaturbedingung"};
inline constexpr TResultRow InnerWallTemperatureBelowTop{
    InnerWallTemperatureTop, TRowItem::SectionBelowTop, 1270, "", 20052, "$Innenwandtemperatur"};
// The minimum velocity read as the minimum outlet velocity of an
// industrial chimney, captioned with its symbol's name (text 1606).
inline constexpr TResultRow MinimumOutletVelocity{
    MinimumVelocity, TRowItem::TopSection, 1606, "", 23120, "$MinimaleAbstroemGeschwindigkeit"};
} // namespace result_row

// The table's rows stand at their own index, and the grades are numbered
// without a gap in the order of their values.
constexpr bool rows_in_order()
{
    int grade = 0;
    for (int v = 0; v < kValueCount; ++v) {
        if (kResultQuantities[v].Value != v) return false;
        if (kResultQuantities[v].Grade >= 0 && kResultQuantities[v].Grade != grade++) return false;
    }
    return true;
}
static_assert(rows_in_order(), "a result quantity's row must stand at its index, its grade next in turn");

} // namespace result_index
