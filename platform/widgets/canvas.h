#pragma once
// The drawing surface a control paints on. Coordinates are pixels relative to
// the control's client area; texts are CP1252.
#include "platform/widgets/graphics.h"

#include <string>

namespace vx::widgets {

class TCanvas {
public:
    virtual ~TCanvas() = default;
    TColor BrushColor = clBtnFace;
    TColor PenColor = clBlack;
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
};

} // namespace vx::widgets
