#pragma once
// The calculation record: the complete state of one flue-gas calculation.
//
// BDaten holds 124 calculation cases (load cases). The single-inlet method
// (DIN EN 13384-1) uses cases 0..15, whose number is a bit set (1 minimal
// load, 2 secondary air through the draught stabiliser, 4 existing-shaft
// variant, 8 temperature variant 1); the multi-inlet method (DIN EN 13384-2)
// numbers its cases 4k + t, k = 0..30, t = 0..3. Every section carries its
// values for both temperature variants side by side ("pairs", index v = 0
// and v = 1): variant 0 with the case's ambient temperature TuD and the wall
// resistance including the safety coefficient S_H, variant 1 with the
// zone-weighted ambient temperature and without S_H.
//
// Nothing here is ever stored in a file, so the in-memory layout is ours:
// the large per-case tables are LazyArr (storage on first write), which keeps
// a large project far below 100 MB and makes the reset before a run cost what
// the previous run used. Every index behaves as in a zero-filled array.
//
// Base units: temperatures K, pressures Pa, lengths m, areas m2, mass flows
// kg/s, densities kg/m3, velocities m/s, heat-transfer coefficients
// W/(m2 K), thermal resistances m2 K/W, CO2 and water-vapour contents as
// fractions unless said otherwise.
#include "calc/record/lazy_arr.h"
#include "calc/record/result_index.h"
#include "core/base/arr.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

using TPair = Arr<double, 0, 1>; // indexed by the temperature variant v
using TLoadPair = Arr<double, 1, 2>; // indexed by the load: 1 minimal, 2 nominal

// The numbers of one calculation section (TBA below).
struct TBANumbers {
    double Tu = 0;      // K  the section's own ambient temperature
    double ZetaZus = 0; // -  extra resistance coefficient from the link record
    TPair rhoM{}, rhoE{}, rhoA{}; // kg/m3 at mean, entry and exit temperature
    double psi = 0;      // -  friction factor (Colebrook)
    double psiGlatt = 0; // -  friction factor of a smooth pipe
    double PR = 0;       // Pa total resistance
    double PH = 0;       // Pa theoretical draught
    double PZ = 0;       // Pa available draught
    double PZe = 0;      // Pa required draught
    double PHSumme = 0;  // Pa sum of PH up to the outlet
    double CO2 = 0;      // %  CO2 content
    double H2O = 0;      // -  water-vapour content
    double m = 0;        // kg/s mass flow
    Arr<double, 1, 4> Koeff{}; // fuel coefficients of the specific heat
    TPair cp{};          // J/(kg K)
    double SaeureA = 0;  // acid dew-point coefficient A of the fuel
    double SaeureB = 0;  // acid dew-point coefficient B of the fuel
    double R = 0;        // J/(kg K) gas constant
    TPair TE{}, TA{}, TM{}; // K entry, exit and mean temperature
    TPair wM{}, wE{}, wA{}; // m/s velocities
    double RLambda = 0;  // m2 K/W thermal resistance of the wall 1/Lambda
    double alphaA = 0;   // W/(m2 K) outer heat-transfer coefficient
    double RAussen = 0;  // m2 K/W outer resistance term
    TPair RWand{};       // m2 K/W resistance used in k: v = 0 with S_H, v = 1 without
    TPair k{};           // W/(m2 K) heat transmission coefficient
    TPair KK{};          // -  cooling number K
    double lambdaA = 0;  // W/(m K) conductivity at the mean temperature of variant 0
    double etaA = 0;     // Pa s  dynamic viscosity
    double Pr = 0;       // -  Prandtl number
    double Re = 0;       // -  Reynolds number
    double Nu = 0;       // -  Nusselt number
    double alphaI = 0;   // W/(m2 K) inner heat-transfer coefficient
    double SEGEin = 0, SEG = 0, SEGAus = 0; // -  safety coefficients of the velocity terms
    double PGEin = 0, PG = 0, PGAus = 0;    // Pa pressure changes by velocity change
    double SEGStutzen = 0, SE = 0, SEGAbzw = 0; // -
    double ZetaStutzen = 0, ZetaAbzw = 0;   // -
    double PStutzen = 0, PReib = 0, PAbzw = 0; // Pa
    double ZetaSumme = 0;      // -
    double PZeta = 0;          // Pa
    std::int32_t Uebergang = 0;
    std::int32_t UebergangWid = 0;
    double ZetaUebergang = 0;  // -
    double PUebergang = 0;     // Pa
    double PWerzZubehoer = 0;  // Pa
    double PNetto = 0;         // Pa
};

// One calculation section, flue side or air side.
struct TBA : TBANumbers {
    std::string ZetaQuelleAnf; // at most 10 characters: source of the entry coefficient
    std::string ZetaQuelle;    // at most 10 characters: source of the coefficient
    std::string Text;

    // Back to the state of TBA{}, the texts keeping their storage.
    void keep_storage_reset() noexcept
    {
        vx::reset_plain_part<TBANumbers>(*this, &ZetaQuelleAnf);
        ZetaQuelleAnf.clear();
        ZetaQuelle.clear();
        Text.clear();
    }
};

// The link data of one section: written by the topology (item, neighbours,
// links, air path) and by the item set-up of a case (the rest).
struct TAbschnittB {
    std::int32_t Item = 0;    // AK item (or air-duct item)
    std::int32_t Vorher = 0;  // preceding section of the chain, 0 none
    std::int32_t Nachher = 0; // following section, 0 at the end of the chain
    std::int32_t AnfRef = 0;  // link at the upstream end: number ...
    char AnfArt = 0;          // ... and kind "W", "T", "D", "U", "N", "X", "F", "R"
    std::int32_t EndRef = 0;  // link at the downstream end
    char EndArt = 0;
    std::int32_t LuftWeg = 0;  // air-path code of the item
    std::int32_t SpaltArt = 0; // annular-gap kind of the item
    double H = 0;              // m  height of the section
    double L = 0;              // m  length of the section
    double ZetaZus = 0;        // -  its share of the item's fitting coefficients
    Arr<double, 1, 3> FZone{}; // -  length fractions in the three zones
    std::int32_t ZubehoerNr = 0; // accessory on the section
    double ZubehoerZeta = 0;     // -  its coefficient
    double ZubehoerP = 0;        // Pa its pressure loss
};

// Geometry of one item in a case.
struct TItemB {
    std::int32_t QForm = 0; // cross-section form code
    double A = 0;           // m2 free area
    double U = 0;           // m  circumference
    double Dh = 0;          // m  hydraulic diameter
    double FormFaktor = 0;  // -  1 or 1.1
    double r = 0;           // m  roughness
    double H = 0;           // m  height of the item
    double L = 0;           // m  length of the item
    double ZetaSumme = 0;   // -  sum of its fitting coefficients
    Arr<double, 1, 3> FZone{}; // -  length fractions in the zones 1 outside, 2 unheated, 3 heated
    double Tuo = 0;         // K  ambient temperature at the upper end
};

// Wall data of one item in a case.
struct TItemWandB {
    double Dha = 0;        // m  outer hydraulic diameter
    double RZus = 0;       // m2 K/W resistance of the additional layers
    double RLambdaGes = 0; // m2 K/W total thermal resistance at the upper end
    double alphaA = 0;     // W/(m2 K) outer heat-transfer class, 8 or 23
    double DhaW = 0;       // m  outer hydraulic diameter used at the upper end
    TPair kOb{};           // W/(m2 K) heat transmission at the upper end
    TPair TOb{};           // K  flue-gas temperature at the upper end
    TPair TiOb{};          // K  inner wall temperature at the upper end
    double TP = 0;         // K
};

// One heat-generator inlet of a case, per heat-generator letter number.
struct TInletB {
    std::int32_t Brennstoff = 0; // fuel code
    std::int32_t LastAnz = 0;    // 1, or 2 with a minimal load
    TLoadPair CO2W{};            // -  CO2 content
    TLoadPair mW{};              // kg/s flue-gas mass flow
    TLoadPair TW{};              // K  flue-gas temperature at the outlet
    TLoadPair PW{};              // Pa draught requirement
    TLoadPair RW{};              // Pa flow resistance of the heat generator
    TLoadPair KondensGrad{};     // -  degree of condensation of the heat generator
    TLoadPair KondensGradWT{};   // -  degree of condensation of its heat exchanger
    TLoadPair RelFeu{};          // -  relative humidity (air fuels 101, 102)
    TLoadPair xFeu{};            // kg/kg humidity ratio (air fuels 101, 102)
    TLoadPair RFeu{};            // J/(kg K) gas constant of the humid air (x 462 + 288)/(x + 1)
    double AStutzen = 0;         // m2 outlet area
    double AErsterAbschnitt = 0; // m2 area of the first flue section
    double ALuftStutzen = 0;     // m2 air outlet area
    double AErsterLuftAbschnitt = 0; // m2 area of the first air section
    Arr<double, 1, 4> Koeff{};   // fuel coefficients of the specific heat
    double SaeureA = 0, SaeureB = 0; // acid dew-point coefficients of the fuel
    double ZetaStutzen = 0;      // -  outlet resistance coefficient
    double ZetaLuftStutzen = 0;  // -  air-outlet coefficient
    std::uint8_t WAKVorh = 0;    // a flue-gas damper is present
    double WAKZetaRuhe = 0;      // -  damper coefficient at rest
    double WAKZetaBetrieb = 0;   // -  damper coefficient when firing
};

// Results of one heat-generator inlet in a case.
struct TWerzErgB {
    double mWerz = 0;          // kg/s flue-gas mass flow of the current iteration step
    double mWerzVorvorher = 0; // kg/s mass flow two steps back (secant history)
    double ResiduumVorher = 0; // Pa residual of the previous step
    double mWerzVorher = 0;    // kg/s mass flow of the previous step
    double Residuum = 0;       // Pa residual of the current step
    double CO2 = 0;            // -
    double TW = 0;             // K  outlet temperature
    double PW = 0;             // Pa draught requirement at the operating point
    double ZugBilanz = 0;      // Pa draught balance, limited
    double ZugBilanzRoh = 0;   // Pa draught balance before limiting
    double PZErsterAbschnitt = 0; // Pa available draught at the first section
    double ZuluftBedarf = 0;   // Pa supply-air requirement
    std::uint8_t ZugMangel = 0; // a constant-flow heat generator gets less draught than it needs
    double Lastverhaeltnis = 0;      // -
    double LastverhaeltnisLuft = 0;  // -
    double PStutzen = 0;       // Pa loss of the heat generator's outlet
    double SE = 0;             // -  coefficient of safety
    double PGEin = 0;          // Pa pressure change by velocity change at the inlet
    double R = 0;              // J/(kg K) gas constant
    double KondensErg = 0;     // second result of the condensation step
};

// Draught-diverter record of one heat generator in a case.
struct TWerzZubehoerB {
    double m = 0;   // kg/s
    double rho = 0; // kg/m3
    double V = 0;   // m3/s
    double P = 0;   // Pa loss
    double T = 0;   // K
};

// One fan in the flue system (the flue-gas fan at the outlet, the second fan
// at the start of a connecting flue).
struct TGeblaeseB {
    double m = 0;       // kg/s
    double rho = 0;     // kg/m3
    double V = 0;       // m3/h volume flow (VSKV, VVEV), compared with the fan curve
    double P = 0;       // Pa fan pressure
    double T = 0;       // K
    double A = 0;       // m2 fan area
    double ZetaUebergang = 0; // -  transition coefficient between fan and flue
};

// Outlet nozzle block of a case.
struct TDueseB {
    std::int32_t WidArt = 0; // fitting code
    double KonusWin = 0;     // degrees
    double Dh2_Dh1 = 0;      // -
    double Dh2_Dh1Quadrat = 0; // -
    double A1 = 0, Dh1 = 0;  // m2, m  top section
    double A2 = 0, Dh2 = 0;  // m2, m  nozzle
    double Zeta = 0;         // -
    double w1 = 0, w2 = 0;   // m/s before and in the nozzle
    double rho = 0;          // kg/m3
    double PWid = 0;         // Pa resistance
    double PGeschw = 0;      // Pa pressure change by velocity change
    double PGes = 0;         // Pa total nozzle loss
};

// Secondary-air (draught stabiliser) record of the iteration.
struct TNLB {
    std::int32_t Abschnitt = 0; // mixing section
    double P_NL = 0;      // Pa draught at the stabiliser
    double a1 = 0, a2 = 0; // stabiliser constants
    double mNLIter = 0;   // kg/s secondary-air mass flow of the iteration step
    double PBedarf = 0;   // Pa pressure the secondary-air path requires
    double mAnkunft = 0;  // kg/s flue gas arriving at the stabiliser
    double PRaum = 0;     // Pa room pressure of the case
    double PZ = 0, PZe = 0; // Pa of the mixing section
    double ZetaMisch = 0; // -  mixing coefficient
    double PMisch = 0;    // Pa mixing loss
    double SE = 0;        // -
    double PNettoSumme = 0; // Pa sum of net pressures up to the inlet
};

// The values of one calculation case; TBer adds its arrays.
struct TBerValues {
    // 1. Heights and limits.
    double HSchorn = 0, HSchornAlle = 0, HGes = 0; // m
    double LSchorn = 0, LSchornAlle = 0, LGes = 0; // m
    double DhMin = 0;      // m
    double rMin = 0;       // m
    double Schlankheit = 0, SchlankheitMax = 0; // -
    // 2. Fans and nozzle.
    TGeblaeseB SKV{}; // fan 1, KonzepE.SKV
    TGeblaeseB VEV{}; // fan 2, KonzepE.VEV
    TDueseB Duese{};
    // 3. Pressure balance at the foot of chimney section 1.
    double PZ = 0, PZe = 0; // Pa
    // 4. Case flags.
    std::int32_t NLMode = 0;
    std::uint8_t MBVariante = 0;
    std::uint8_t MitNL = 0;
    std::uint8_t VorhSVariante = 0;
    std::int32_t SystemTyp = 0;
    // 5. Conditions.
    double HGeo = 0;  // m site altitude
    TPair TL{};       // K  outside-air temperatures
    TPair pL{};       // Pa air pressure at those temperatures
    TPair rhoL{};     // kg/m3 air densities
    double TuD = 0;   // K  ambient temperature of variant 0
    Arr<double, 1, 3> TuZone{}; // K  1 outside, 2 unheated, 3 heated part of the building
    Arr<double, 0, 1> TuV{};    // K
    double SE = 0;    // -  flow safety coefficient S_E
    // 10. Iteration and evaluation.
    TNLB NL{};
    std::uint8_t Stall = 0;
    Arr<double, 1, 30> RaumDruck{}; // Pa per installation room
    Arr<double, 1, 30> MWerzNenn{}, MWerzTat{}, MWerzDiff{}; // kg/s
    Arr<std::int32_t, 1, 30> MWerzNote{};
    double EvalPZmin = 0;  // Pa
    double EvalS = 0, EvalSmax = 0, EvalSDiff = 0; // -
    std::int32_t EvalSNote = 0;
    double EvalWAb = 0, EvalWAbMin = 0, EvalWAbDiff = 0; // m/s
    std::int32_t EvalWAbNote = 0;
    // 11. Case results.
    double MinAenderung = 0;
    double MinStrangDiff = 0;
    std::uint8_t Konvergiert = 0;
    double AMuendung = 0;        // m2 outlet area
    double wEintritt = 0;        // m/s entry velocity of chimney section 1
    double OutletVelocity = 0;   // m/s
    double rhoEintritt = 0;      // kg/m3 entry density of chimney section 1
    double rhoMuendung = 0;      // kg/m3 outlet density
    double Schallpegel = 0;      // dB(A) flow-noise level
    double Wert258 = 0, Wert288 = 0; // the two values at 258 K and 288 K
    double PHSumme = 0;          // Pa
    double PQuadrat = 0;         // Pa quadratic pressure term
    std::uint8_t Berechnet = 0;
};

// One calculation case: its values (sections 1-5, 10, 11 above) and its
// arrays (sections 6-10).
struct TBer : TBerValues {
    // 6./7. Inlets and their results, per heat-generator letter number.
    // Items and inlets are records of one to three hundred bytes, of which
    // a case writes a few far apart (the chimney's, its connecting
    // pieces'): chunks of 4 keep a case from clearing whole blocks of items
    // it never writes.
    vx::LazyArr<TInletB, 1, 30, 4> Inlet;
    vx::LazyArr<TWerzErgB, 1, 30, 8> WerzErg;
    vx::LazyArr<TWerzZubehoerB, 1, 30, 8> WerzZubehoer;
    // 8. Items (chimney sections 1..33, connecting pieces 34..95).
    vx::LazyArr<TItemB, 0, 95, 4> Item;
    vx::LazyArr<TItemWandB, 0, 95, 4> ItemWand;
    // 9. Sections and air side. A chunk is cleared whole when a run first
    // writes into it: chunks of 8 sections keep a small installation from
    // clearing the unused rest of a larger chunk in every case of every run;
    // smaller ones would make every case record larger (its chunk pointers)
    // and cost large installations more.
    vx::LazyArr<TAbschnittB, 0, 950, 8> Abschnitt;
    vx::LazyArr<TBA, 0, 950, 8> A;
    vx::LazyArr<TItemB, 0, 185, 4> ItemL;
    vx::LazyArr<TItemWandB, 0, 185, 4> ItemWandL;
    vx::LazyArr<TAbschnittB, 0, 950, 8> LAbschnitt;
    vx::LazyArr<TBA, 0, 950, 8> L;
    // 10. Evaluation of the items.
    // ItemErg[k][a]: evaluated value k of AK item a, ItemNote[g][a] the
    // grade g of a condition value; one row per value in
    // result_index::kResultQuantities (calc/record/result_index.h).
    Arr<vx::LazyArr<double, 0, 95, 32>, 0, result_index::kLastValue> ItemErg{};
    Arr<vx::LazyArr<std::int32_t, 0, 95, 32>, 0, result_index::kLastGrade> ItemNote{};

    // Back to the state of TBer{}, the arrays keeping their storage for the
    // next run (see LazyArr).
    void keep_storage_reset() noexcept;
};

// Combustion-air networks. Loads and their sums are kW or kW-equivalent (an
// air volume flow V in m3/h counts as V / 1.6 kW), areas m2, flows m3/h.
// Rooms and room groups are strings of room digits (room 1 is "1").

// Result of one section of an air duct, or of one end opening of a duct.
struct TLKanB {
    double A = 0;          // m2 free area, flue count included
    double U = 0;          // m  perimeter
    double Dh = 0;         // m  hydraulic diameter
    double FormFaktor = 0; // -  form factor of the shape
    double r = 0;          // m  roughness taken over from the section
    // Of the section record the duct fills: air density (rhoM, both
    // variants), friction factor psi, fitting sum ZetaSumme, buoyancy PH,
    // resistance PR and velocity-change pressure PG at the computed flow,
    // air temperature (TM, both variants).
    TBA Abschnitt{};
};
struct TOeffB : TLKanB {};

// One room of a network; the values of a room group stand in the record of
// its head room.
struct TRaumB {
    std::string Name;         // room name; for a group of several rooms followed by the room list
    std::string GroupRooms;   // at most 9 rooms, head first; empty for rooms heading no group
    std::uint8_t HasWindows = 0;
    double Volume = 0;        // m3
    double ALDFlow = 0;       // m3/h outside-air inlets
    std::int32_t LinkCode = -1;   // link of the head to another group
    std::int32_t LinkTarget = -1; // head of that group
    std::int32_t SupplyRoom = -1, ExhaustRoom = -1, SupplyRoom2 = -1, ExhaustRoom2 = -1;
    double ExhaustFlow = 0;   // m3/h exhaust appliances less tilted windows, never below 0
    std::int32_t WayCount = 0;
    double SupOpenArea = 0, SupOpenEffArea = 0, SupDuctArea = 0, SupDuctEffArea = 0; // m2
    double ExhOpenArea = 0, ExhOpenEffArea = 0;                                       // m2
    Arr<double, 1, 2> ExhDuctArea{}, ExhDuctEffArea{};                                // m2
    double Load123467910 = 0;
    double LoadNonKKK = 0;
    double NeedRow2 = 0;
    double NeedRow3 = 0;
    double Load123467910Copy = 0, NeedRow2Copy = 0, NeedRow3Copy = 0;
    Arr<double, 0, 5> SupplyMin{}, SupplyPlain{}, SupplyMinW{}, SupplyPlainW{};
    Arr<double, 0, 7> DemandRow2{}, DemandRow3{}, DemandRow2W{}, DemandRow3W{};
    Arr<std::uint8_t, 1, 5> SupplyMinOn{}, SupplyPlainOn{};
    Arr<std::uint8_t, 1, 7> DemandRow2On{}, DemandRow3On{};
};

// Result of one combustion-air network.
struct TLvbB {
    // Read and written by the flue-gas run.
    double dPL = 0; // Pa base pressure difference
    double n50 = 0; // 1/h
    Arr<double, 0, 123> RaumDruck{}; // Pa room pressure per case
    // The proof of the network. Rows of GroupRooms: 1 stays empty, 2 the
    // supply groups, 3 the appliance groups; the per-row arrays below count
    // 1 for row 2 and 2 for row 3.
    Arr2<std::string, 1, 3, 1, 9> GroupRooms{};
    Arr<std::string, 1, 9> Chain{}; // at most 9 characters each
    Arr<TRaumB, 1, 9> RaumB{};
    Arr<TLKanB, 1, 6> LKanB{}; // duct 1 sections 1..3, duct 2 sections 1..3
    Arr<TOeffB, 1, 4> OeffB{}; // duct 1 inlet, outlet; duct 2 inlet, outlet
    std::int32_t Category = -1;
    Arr<std::int32_t, 2, 3> GroupCount{};
    Arr<std::int32_t, 1, 9> LinkTarget{{-1, -1, -1, -1, -1, -1, -1, -1, -1}};
    Arr<std::int32_t, 1, 9> LinkCode{{-1, -1, -1, -1, -1, -1, -1, -1, -1}};
    Arr<std::uint8_t, 1, 9> DoorOpen{};
    Arr<std::uint8_t, 1, 9> ExhaustFlag{};
    Arr2<double, 1, 2, 1, 9> Need{}, NeedCopy{};
    // Supply(row, group)[item], Demand(row, group)[item]: item 0 the total.
    Arr2<Arr<double, 0, 5>, 1, 2, 1, 9> Supply{};
    Arr2<Arr<double, 0, 7>, 1, 2, 1, 9> Demand{}, DemandW{};
    Arr2<std::int32_t, 1, 2, 1, 9> GroupResult{};
    Arr<std::int32_t, 1, 2> RowResult{};
    Arr<std::int32_t, 1, 9> VolumeCode{};
    std::int32_t VolumeCodeAll = 0;
    Arr2<Arr<std::int32_t, 1, 5>, 1, 2, 1, 9> SupplyCount{};
    Arr2<Arr<std::int32_t, 1, 7>, 1, 2, 1, 9> DemandCount{};
    std::int32_t ApplianceCount = 0;
    std::int32_t ApplianceCount4 = 0;
    std::int32_t OpenFireplaceCount = 0;
    double LoadNoOpenFire = 0;
    double Load1234679 = 0;
    double Load1235679 = 0;
    double Load4 = 0;
    double SolidBoilerOutput = 0; // kW
    double OpenFireplaceArea = 0; // m2
};

// The secondary-air state: temperature, reference temperature, CO2 and
// water-vapour content, the four specific-heat coefficients and two further
// values.
using TKopf = Arr<double, 1, 10>;

// The summary of the first active result type of a single-occupancy run,
// for the automation export and the variant calculation. Pairs hold the
// minimal-load case in [0] (only with minimal-load cases) and the
// nominal-load case in [1]; temperatures in degrees Celsius.
struct TSummaryValues {
    std::int32_t Typ = 0;
    std::uint8_t ZweiLasten = 0;
    Arr<double, 0, 1> PZ{}, PZe{};   // Pa at chimney section 1
    Arr<double, 0, 1> Tob{}, Tiob{}; // flue gas and inner wall at the top
    Arr<double, 0, 1> Tirb{};        // inner wall at the top of the section below
    Arr<double, 0, 1> Tg{}, Tp{};    // limit temperature, dew point
    Arr<double, 0, 1> Wm{};          // m/s mean velocity at the top
    Arr<double, 0, 1> Zuluft{};      // Pa supply-air requirement
};

struct TBDaten {
    std::uint8_t Fehler = 0;
    TKopf Kopf{};
    vx::LazyArr<TBer, 0, 123, 4> Ber;
    std::uint8_t MoistureFlag = 0;
    std::uint8_t IcingFlag = 0;
    // Inlet checks of the multi-inlet evaluation, per heat generator.
    Arr<std::uint8_t, 1, 30> MitGeblaese{};
    Arr2<double, 1, 30, 0, 1> RueckstromRoh{};
    Arr2<double, 1, 30, 0, 1> Rueckstrom{};
    Arr2<std::int32_t, 1, 30, 0, 1> RueckstromNote{};
    Arr2<double, 1, 30, 1, 2> BetrDruck{};   // Pa
    Arr2<double, 1, 30, 1, 2> BetrReserve{}; // Pa
    Arr2<std::int32_t, 1, 30, 1, 2> BetrNote{};
    Arr<TLvbB, 1, 30> LvbB{};
    std::int32_t SKVStatus = 0; // 0 within the curve, 1 below, 2 above
    std::string SKVWert, SKVGrenze;
    std::int32_t VEVStatus = 0;
    std::string VEVWert, VEVGrenze;
    std::int32_t ResultTableState = 0;
    std::int32_t AirFlowRangeState = 0; // first out-of-range state 11, 12, 21 or 22
    std::int32_t AcidDewPointRaised = 0; // a dew point of the run carries the acid rise
    TSummaryValues SummaryValues{};
};
