#pragma once
// Interim: the values of the selection-list row chosen last and the tag of
// the last committed row, set before the row's change action runs, until the
// selection lists provide them under the same names.
#include <array>
#include <cstdint>
#include <string>

namespace vx {
struct TInterimChosenRow {
    std::string ChosenRowInfo;      // short info text of the row; fields ";"-separated
    std::string ChosenRowExtraInfo; // additional info text (may hold message references)
    std::int32_t EditRowTag = 0;    // tag of the committed row (a strand row: its strand)
    std::array<std::string, 3> ChosenRowColumns; // column texts of the chosen row as shown
};
inline TInterimChosenRow gInterimChosenRow;
inline void reset_interim_chosen_row() { gInterimChosenRow = TInterimChosenRow{}; }
} // namespace vx

inline std::string& ChosenRowInfo = vx::gInterimChosenRow.ChosenRowInfo;
inline std::string& ChosenRowExtraInfo = vx::gInterimChosenRow.ChosenRowExtraInfo;
inline std::int32_t& EditRowTag = vx::gInterimChosenRow.EditRowTag;
inline std::array<std::string, 3>& ChosenRowColumns = vx::gInterimChosenRow.ChosenRowColumns;
