#pragma once
// The indices of a case's evaluated values per flue item, by name:
// TBer::ItemErg[k][item] holds value k of the item, TBer::ItemNote[g][item]
// the grade of condition value 12 + g (above 0 met, below 0 failed, 0 not
// graded). Code that reads or writes one of them writes its name from here:
//   BDaten.Ber[c].ItemErg[result_index::PressureCondition][1]
// The number beside each name is the index in the record, which the result
// tables, the detail protocol and the job answers also use.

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
