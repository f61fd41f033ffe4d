#pragma once
// The picture pack and the picture panels of the pages.
//
// The pack is two files in the program folder: "vbx_JPG.jps", JPEG images
// one after the other, and "vbx_JPG.idx", one text line per picture:
//   NAME;offset;length
// NAME in upper case, offset the decimal byte position of the image in the
// data file (the length is written but not needed: the decoder stops at the
// image's end marker).
//
// Picture references of P_AddPicture:
//   a path ("/" or "\" in it)   a picture file (BMP or JPEG), no alignment
//   "." + letter + name         the pack picture NAME; the letter aligns it:
//                               B bottom, C fills the panel centred, L left,
//                               N none, R right, T top
//   anything else               a bitmap-library name, centred by its size;
//                               an unknown name hides the panel
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TvxForm;

// A new picture holding the pack picture of the (upper-cased) name; empty
// when a pack file is missing, the name is empty or not in the index, or the
// image cannot be read.
std::unique_ptr<vx::widgets::TBitmap> f_PackPicture(const std::string& name);

// The picture in a BMP or JPEG file; empty when it cannot be read.
vx::widgets::TBitmap f_PictureFile(const std::string& path);

// Places the next picture panel of the form: the panel stands at |x|, y
// with a picture area of width x height pixels (0: 21; negative: the picture
// is stretched to |width| x |height|). A positive x advances by width + 3.
// Nothing happens for an empty reference, a nil form or an exhausted pool.
void P_AddPicture(TvxForm* form, std::int32_t& x, int y, int width, int height, const std::string& picture,
                  const std::string& hint, bool transparent, vx::widgets::TColor colour);
// Places the next panel with an empty width x height image and lets paint
// draw on it; x as in P_AddPicture.
void P_AddPaintPanel(TvxForm* form, std::int32_t& x, int y, int width, int height,
                     const std::function<void(vx::widgets::TCanvas&)>& paint, const std::string& hint,
                     vx::widgets::TColor colour);

namespace vx {
// The pack lookup on index text already read: the offset of the first line
// whose name (the text before its first ";", the whole line without one)
// equals name, or -1 when there is none or its offset is not a number.
std::int64_t pack_offset(const std::string& indexText, const std::string& name);
} // namespace vx
