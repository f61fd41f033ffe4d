#pragma once
// A canvas that paints into memory: pictures made without a window (the
// diagrams and drawings of a report, the printed schematic views, tests).
// Pixels carry an alpha channel; a new raster is fully transparent, and
// every drawing call paints opaque pixels. Texts are painted by the text
// painter a window backend installs; without one a text shows as a thin bar
// under its place, so that its extent stays visible.
#include "platform/widgets/canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx::widgets {

// Top-down rows of 0xAARRGGBB pixels.
struct TRaster {
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;

    TRaster() = default;
    TRaster(int w, int h, std::uint32_t argb = 0);
    bool empty() const { return Width <= 0 || Height <= 0; }
    std::uint32_t at(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    std::uint32_t& at(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// 0xFFRRGGBB of a colour (system colours resolved).
std::uint32_t opaque_argb(TColor c);

// Paints the text with its top-left corner at (x, y) into the raster, no
// further than the clip rectangle; answers false when it cannot.
using TRasterTextPainter =
    std::function<bool(TRaster& raster, const TRect& clip, int x, int y, const TFont& font, const std::string& text)>;
// Measures a text: width and height in pixels.
using TRasterTextMeter = std::function<TPoint(const TFont& font, const std::string& text)>;
void set_raster_text(TRasterTextPainter painter, TRasterTextMeter meter);

class TRasterCanvas : public TCanvas {
public:
    explicit TRasterCanvas(TRaster& raster) : raster_(raster) {}
    void FillRect(const TRect& r) override;
    void FrameRect(const TRect& r) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawPart(int x, int y, const TBitmap& bitmap, int w, int h) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Rectangle(const TRect& r) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void SetClip(const TRect& r) override;
    void ClearClip() override;
    // Draws a raster with its alpha channel: transparent pixels leave the
    // canvas as it is.
    void DrawRaster(int x, int y, const TRaster& raster);

private:
    void put(int x, int y, std::uint32_t argb);
    // Draws a pixel of straight alpha over what the raster holds.
    void blend(int x, int y, std::uint32_t argb);
    void fill(int l, int t, int r, int b, std::uint32_t argb);
    void dot(int x, int y, std::uint32_t argb);
    TRect clip() const;
    TRaster& raster_;
    TRect clip_{};
    bool clipped_ = false;
};

// The raster laid on a background colour, as a bitmap of the window layer.
TBitmap bitmap_of_raster(const TRaster& raster, TColor background);
// The raster as a bitmap with its alpha channel.
TBitmap bitmap_with_alpha(const TRaster& raster);

// The raster as PNG data (8-bit RGBA); empty for an empty raster.
std::string encode_png(const TRaster& raster);
// Writes the PNG file; false when it cannot be written.
bool save_png(const TRaster& raster, const std::string& path);
// Reads what encode_png writes (8-bit RGBA or RGB, no interlace); false for
// anything else.
bool decode_png(const std::string& data, TRaster& out);

} // namespace vx::widgets
