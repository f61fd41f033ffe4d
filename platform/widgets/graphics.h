#pragma once
// Colours, fonts, points, rectangles and bitmaps of the window layer.
//
// A colour is a 32-bit window-system colour value as the stored settings and
// the colour scheme hold it: an RGB value with red in the low byte and blue in
// the high byte (0x00BBGGRR), or a system colour reference (high bit set, the
// element index in the low byte) that is resolved when drawn.
#include <cstdint>
#include <string>
#include <vector>

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Edges in pixels; Right and Bottom lie just outside.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

namespace vx::widgets {

using TColor = std::uint32_t;

constexpr TColor rgb(int r, int g, int b)
{
    return static_cast<TColor>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int red_of(TColor c) { return static_cast<int>(c & 255); }
constexpr int green_of(TColor c) { return static_cast<int>((c >> 8) & 255); }
constexpr int blue_of(TColor c) { return static_cast<int>((c >> 16) & 255); }

// System colour references (element indexes of the window system).
constexpr TColor kSystemBit = 0x80000000u;
constexpr TColor clScrollBar = kSystemBit | 0, clActiveCaption = kSystemBit | 2, clWindow = kSystemBit | 5,
                 clWindowFrame = kSystemBit | 6, clWindowText = kSystemBit | 8, clHighlight = kSystemBit | 13,
                 clHighlightText = kSystemBit | 14, clBtnFace = kSystemBit | 15, clGrayText = kSystemBit | 17,
                 clBtnText = kSystemBit | 18, clInfoBk = kSystemBit | 24;
constexpr TColor clBlack = rgb(0, 0, 0), clWhite = rgb(255, 255, 255), clBlue = rgb(0, 0, 255);
// No colour: a transparent brush.
constexpr TColor clNone = 0x1FFFFFFFu;

// The RGB value of a colour; system references take the values of the
// desktop's standard light appearance, which every backend shows alike.
TColor resolve_color(TColor c);

enum class TFontStyle : std::uint8_t { Bold = 1, Italic = 2, Underline = 4 };

struct TFont {
    std::string Name = "MS Sans Serif";
    int Size = 8; // points at 96 dpi
    std::uint8_t Style = 0; // TFontStyle bits
    std::uint8_t Charset = 0;
    TColor Color = clWindowText;
    bool bold() const { return (Style & static_cast<std::uint8_t>(TFontStyle::Bold)) != 0; }
    friend bool operator==(const TFont&, const TFont&) = default;
};

// A picture: top-down rows of 0x00RRGGBB pixels (no alpha). A transparent
// bitmap leaves out every pixel of the colour of its bottom-left pixel, the
// rule by which the glyphs of the bitmap library mark their background. A
// bitmap with Alpha holds 0xAARRGGBB pixels instead and leaves out those of
// alpha 0 (the drawings made in memory).
class TBitmap {
public:
    int Width = 0, Height = 0;
    bool Transparent = false;
    bool Alpha = false;
    std::vector<std::uint32_t> Pixels;

    bool empty() const { return Width <= 0 || Height <= 0; }
    std::uint32_t pixel(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    // The colour left out when transparent.
    std::uint32_t transparent_color() const { return empty() ? 0 : pixel(0, Height - 1); }
    // Whether pixel (x, y) is drawn.
    bool opaque_at(int x, int y) const
    {
        if (Alpha) return (pixel(x, y) >> 24) != 0;
        return !Transparent || pixel(x, y) != transparent_color();
    }
};

// The length of the BMP image at the start of data (the file header's size
// field), or 0 when the bytes are not one whole, consistent uncompressed BMP:
// the size must hold the headers, the colour table and the pixel rows the
// info header describes, and must fit in avail bytes.
std::size_t bmp_length(const unsigned char* data, std::size_t avail);
// Decodes an uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel; false when
// bmp_length refuses it.
bool decode_bmp(const unsigned char* data, std::size_t avail, TBitmap& out);
// Encodes a 24-bit BMP (for the picture packer and tests).
std::string encode_bmp24(const TBitmap& bitmap);

// A caption as shown: "&x" marks the access key (the mark is dropped), "&&"
// shows one "&". accel_pos gets the 0-based position of the marked character
// in the result, or -1.
std::string strip_accelerator(const std::string& caption, int* accel_pos = nullptr);

} // namespace vx::widgets
