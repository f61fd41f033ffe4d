#pragma once
// The drawing surface a control paints on. Coordinates are pixels relative to
// the control's client area; texts are CP1252.
#include "platform/widgets/graphics.h"

#include <string>
#include <vector>

namespace vx::widgets {

class TCanvas {
public:
    virtual ~TCanvas() = default;
    TColor BrushColor = clBtnFace;
    TColor PenColor = clBlack;
    int PenWidth = 1; // pixels
    TFont Font{};

    virtual void FillRect(const TRect& r) = 0;           // with BrushColor
    virtual void FrameRect(const TRect& r) = 0;          // one-pixel outline with PenColor
    virtual void Line(int x1, int y1, int x2, int y2) = 0; // with PenColor, end point included
    virtual void TextOut(int x, int y, const std::string& text) = 0; // top-left of the text, Font
    // Draws the part (0, 0, w, h) of the bitmap at (x, y), leaving out its
    // transparent colour when the bitmap is transparent.
    virtual void DrawPart(int x, int y, const TBitmap& bitmap, int w, int h) = 0;
    void Draw(int x, int y, const TBitmap& bitmap) { DrawPart(x, y, bitmap, bitmap.Width, bitmap.Height); }
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    // Filled with BrushColor (nothing when clNone) and outlined with PenColor
    // and PenWidth; Right and Bottom lie just outside. The plain forms here
    // serve canvases of controls; a printing canvas draws them itself.
    virtual void Rectangle(const TRect& r)
    {
        FillRect(r);
        FrameRect(r);
    }
    // Filled with BrushColor (even-odd; nothing when clNone) and outlined
    // with PenColor and PenWidth. The plain form here only outlines it; the
    // memory, screen and printing canvases fill it.
    virtual void Polygon(const std::vector<TPoint>& points)
    {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint& a = points[i];
            const TPoint& b = points[(i + 1) % points.size()];
            Line(a.X, a.Y, b.X, b.Y);
        }
    }
    // Scales the whole bitmap into the rectangle.
    virtual void StretchDraw(const TRect& r, const TBitmap& bitmap) { Draw(r.Left, r.Top, scaled(bitmap, r)); }
    // Drawing is limited to the rectangle until ClearClip (controls paint
    // inside their own area and ignore it).
    virtual void SetClip(const TRect&) {}
    virtual void ClearClip() {}

protected:
    // The bitmap resized to the rectangle, nearest pixel.
    static TBitmap scaled(const TBitmap& bitmap, const TRect& r)
    {
        TBitmap out;
        out.Width = r.Right - r.Left;
        out.Height = r.Bottom - r.Top;
        out.Transparent = bitmap.Transparent;
        if (bitmap.empty() || out.Width <= 0 || out.Height <= 0) return TBitmap{};
        out.Pixels.resize(static_cast<std::size_t>(out.Width) * out.Height);
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x)
                out.Pixels[static_cast<std::size_t>(y) * out.Width + x] =
                    bitmap.pixel(x * bitmap.Width / out.Width, y * bitmap.Height / out.Height);
        return out;
    }
};

} // namespace vx::widgets
