#pragma once
// Interim: the picture prints of the printout (the schematic views of the
// flue system, the ceramic-liner template picture and the pictogram band
// of the test page), until the picture prints land here under the same
// names. Each prints nothing and records its call.
#include <string>
#include <vector>

namespace vx {
struct TInterimPicturePrints {
    std::vector<std::string> Calls;
};
inline TInterimPicturePrints gInterimPicturePrints;
inline void reset_interim_picture_prints() { gInterimPicturePrints = TInterimPicturePrints{}; }
} // namespace vx

void P_PrintSchema(int& y, int x0);
void P_PrintTessmarPicture(int& y, double xMm);
void P_PrintPictoBand(int& y);
