#pragma once
// JPEG pictures through libjpeg. Damaged or hostile data never ends the
// program: any error or warning of the decoder gives false and leaves the
// target empty, and pictures above kMaxJpegPixels are refused before any
// pixel memory is taken.
#include "platform/widgets/graphics.h"

#include <cstdio>
#include <string>

namespace vx::widgets {

inline constexpr long long kMaxJpegPixels = 16LL * 1024 * 1024;

// Decodes one JPEG image from the file's current position up to the image's
// end marker (the bytes after it are not read).
bool decode_jpeg_file(std::FILE* file, TBitmap& out);
// Decodes the JPEG image at the start of data.
bool decode_jpeg(const unsigned char* data, std::size_t size, TBitmap& out);
// Encodes a baseline JPEG of the given quality (1..100); empty for an empty
// bitmap (for the picture packer's sample pictures and tests).
std::string encode_jpeg(const TBitmap& bitmap, int quality);

} // namespace vx::widgets
