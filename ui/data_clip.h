#pragma once
// The program's own clipboard for whole data sets: what the context menu's
// "copy data" took, so that "paste data" can copy it onto another set of
// the same kind. It holds only a set number, so it is cleared whenever the
// project is replaced (loaded or reset).
#include "ui/ui_service.h"

#include <cstdint>

struct TDataClip {
    std::uint8_t Kind = 0;     // graphics picture kind of a picture copy; 0 none
    std::int32_t Index = 0;    // the picture's element, or the data set of a page copy
    std::uint8_t PageCode = 0; // page of a page copy; 0 none
};

namespace vx {
struct TDataClipState {
    TDataClip Clip;
};
inline TDataClipState gDataClip;
} // namespace vx

inline TDataClip& DataClip = vx::gDataClip.Clip;

