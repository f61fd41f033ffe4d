#pragma once
// The detail lists: for every case number the text lines of the values the
// engine used while it computed that case (ambient air, heat-generator
// inlets, calculation sections, air ducts, draught stabiliser). The engine
// clears them at the start of every calculation and fills them case by
// case; the detail window and the printout read them in between. They are
// kept in memory only.
//
// Line format: the first character is the level ("0".."9"), the rest are
// fields separated by ";" with no ";" at the end:
//   "TAB80;105;130;155"          the four tab stops of the following lines
//   "-", "*" or "=" alone         a horizontal rule of that character
//   one field                     a title or text line
//   caption;symbol;unit;value     a value line
//   caption and four fields       a table row of four columns
// A line of level L is shown from the detail setting 10 + L on, and always
// in the debug mode.
#include "core/base/arr.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
using TDetailList = std::vector<std::string>;

struct TDetailState {
    Arr<TDetailList, 0, 123> Lists{};   // one list per case number
    std::int32_t Case = 0;              // the case being written; other values drop every line
    std::array<std::string, 3> Titles{}; // the current title of levels 1..3
};
inline TDetailState gDetail;
inline void reset_detail_state() { gDetail = TDetailState{}; }
} // namespace vx

inline Arr<vx::TDetailList, 0, 123>& DetailLists = vx::gDetail.Lists;
inline std::int32_t& DetailCase = vx::gDetail.Case;

// Empties all 124 lists (the start of every calculation).
void P_ClearDetailLists();
