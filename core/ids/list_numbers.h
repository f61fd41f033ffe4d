#pragma once
// List numbers by name: the general notice lists a notice is added to, and
// the user lists of favourite products. Code that passes one of these lists
// writes its name from here:
//   P_AddHinweis(number, {notice_list::General}, {}, false, 0);
// The number beside each name is the list's number.

// The general notice lists 0..40 (HinweisListen); the lists of the result
// types carry the result type's number.
namespace notice_list {
inline constexpr int General = 0; // list 0: the list the text export reads
inline constexpr int All = 99;    // list 99: a first list outside 0..40 adds to every list
// list 13: the operating-pressure notice of a multi-inlet run goes to the
// list of its table (result type 12) and to this one; no result type 13
// exists, so no result table shows it.
inline constexpr int OperatingPressureSecond = 13;
} // namespace notice_list

// The user lists of favourite products, each kept in a file of the user.
namespace user_list {
inline constexpr int Heaters = 3;    // list 3: "User_WRZ.csv"
inline constexpr int Connectors = 4; // list 4: "User_VER.csv"
inline constexpr int Chimneys = 5;   // list 5: "User_SCH.csv"
} // namespace user_list
