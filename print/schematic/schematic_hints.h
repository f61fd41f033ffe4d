#pragma once
// Hints of the schematic drawing's elements and the question whether the
// input page on show edits an element. A hint is a list of items: every
// non-empty item indented by three blanks, items separated by CRLF, the
// second item a single blank under the title. Hints are empty unless the
// user asked for them.
#include <cstdint>
#include <string>
#include <vector>

namespace vx::schematic {

std::string f_HintLines(const std::vector<std::string>& items);

std::string f_BuildingHint();
std::string f_RoomHint(int room);       // storage index of the room's letter set
std::string f_WerzHint(std::int32_t w); // running heat-generator number
std::string f_ChimneyHint(std::int32_t item); // chimney section 1..32, 33 the extension piece
std::string f_VerbHint(std::int32_t v);
std::string f_NodeHint(std::int32_t node);
std::string f_OutletHint();
std::string f_FanHint();
std::string f_AirDuctHint();

// The first-level input window shows the page that edits the element (by
// its letter code).
bool f_GrafElementEdited(char letter, std::int32_t elem);

} // namespace vx::schematic
