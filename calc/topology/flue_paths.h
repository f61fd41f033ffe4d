#pragma once
// Queries over the flue-gas and combustion-air paths of the heat generators
// (WerzPaths, built before every calculation).
#include <string>

// The letters of all heat generators whose flue path has a "V" or "S" entry
// with AK item a, each once, in heat-generator order.
void P_WerzLettersUsingItem(int a, std::string& letters);

namespace vx {
// Whether the flue path of heat generator w has an entry of kind art with item a.
bool flue_path_has_entry(int w, int a, char art);
} // namespace vx
