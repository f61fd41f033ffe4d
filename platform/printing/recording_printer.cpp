#include "platform/printing/recording_printer.h"

#include <algorithm>

namespace vx::printing {

TRecordingPrinter::TRecordingPrinter()
{
    Device.DpiX = Device.DpiY = 300;
    Device.PhysWidthPx = 2480;
    Device.PhysHeightPx = 3508;
    Device.PhysOffsetX = Device.PhysOffsetY = 50;
    Device.PageWidthPx = Device.PhysWidthPx - 2 * Device.PhysOffsetX;
    Device.PageHeightPx = Device.PhysHeightPx - 2 * Device.PhysOffsetY;
    Device.HorzSizeMm = Device.PageWidthPx * 25.4 / Device.DpiX;
    Device.VertSizeMm = Device.PageHeightPx * 25.4 / Device.DpiY;
}

void TRecordingPrinter::SetPrinterIndex(int index)
{
    index_ = (index >= 0 && index < static_cast<int>(Queues.size())) ? index : -1;
}

std::string TRecordingPrinter::PrinterName()
{
    if (index_ >= 0) return Queues[static_cast<std::size_t>(index_)];
    if (DefaultQueue >= 0 && DefaultQueue < static_cast<int>(Queues.size()))
        return Queues[static_cast<std::size_t>(DefaultQueue)];
    return {};
}

void TRecordingPrinter::BeginDoc()
{
    Log.push_back("BeginDoc " + Title + " x" + std::to_string(Copies));
    if (StartFails) return;
    printing_ = true;
    Sheet = 1;
}

void TRecordingPrinter::NewPage()
{
    Log.push_back("NewPage");
    if (printing_) ++Sheet;
}

void TRecordingPrinter::EndDoc()
{
    Log.push_back("EndDoc");
    printing_ = false;
    Sheet = 0;
}

void TRecordingPrinter::Abort()
{
    Log.push_back("Abort");
    printing_ = false;
    Sheet = 0;
}

bool TRecordingPrinter::ExecuteDialog(TPrintDialogSettings& settings)
{
    Log.push_back("Dialog " + PrinterName());
    return OnDialog ? OnDialog(settings) : true;
}

bool TRecordingPrinter::ExecuteSetupDialog()
{
    Log.push_back("Setup " + PrinterName());
    return SetupAnswer;
}

std::vector<std::string> TRecordingPrinter::texts_on(int sheet) const
{
    std::vector<std::string> out;
    for (const TPrintCall& c : Calls)
        if (c.Sheet == sheet && c.What == "Text") out.push_back(c.Text);
    return out;
}

void TRecordingPrintCanvas::record(const char* what, int x, int y, int x2, int y2, const std::string& text)
{
    TPrintCall c;
    c.Sheet = owner_.Sheet;
    c.What = what;
    c.X = x;
    c.Y = y;
    c.X2 = x2;
    c.Y2 = y2;
    c.Text = text;
    c.Font = Font;
    c.Pen = PenColor;
    c.Brush = BrushColor;
    c.PenWidth = PenWidth;
    owner_.Calls.push_back(std::move(c));
}

void TRecordingPrintCanvas::FillRect(const TRect& r) { record("FillRect", r.Left, r.Top, r.Right, r.Bottom); }
void TRecordingPrintCanvas::FrameRect(const TRect& r) { record("FrameRect", r.Left, r.Top, r.Right, r.Bottom); }
void TRecordingPrintCanvas::Line(int x1, int y1, int x2, int y2) { record("Line", x1, y1, x2, y2); }
void TRecordingPrintCanvas::TextOut(int x, int y, const std::string& text)
{
    record("Text", x, y, x + TextWidth(text), y + TextHeight(text), text);
}
void TRecordingPrintCanvas::DrawPart(int x, int y, const widgets::TBitmap&, int w, int h)
{
    record("Bitmap", x, y, x + w, y + h);
}
int TRecordingPrintCanvas::TextWidth(const std::string& text)
{
    const int k = std::max(1, Font.Size * owner_.Device.DpiX / 144);
    return k * static_cast<int>(text.size());
}
int TRecordingPrintCanvas::TextHeight(const std::string&) { return std::max(1, Font.Size * owner_.Device.DpiY / 72); }
void TRecordingPrintCanvas::Rectangle(const TRect& r) { record("Rectangle", r.Left, r.Top, r.Right, r.Bottom); }
void TRecordingPrintCanvas::Polygon(const std::vector<TPoint>& points)
{
    std::string text;
    for (const TPoint& p : points) text += (text.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
    record("Polygon", 0, 0, 0, 0, text);
}
void TRecordingPrintCanvas::StretchDraw(const TRect& r, const widgets::TBitmap&)
{
    record("Bitmap", r.Left, r.Top, r.Right, r.Bottom);
}
void TRecordingPrintCanvas::SetClip(const TRect& r) { record("Clip", r.Left, r.Top, r.Right, r.Bottom); }
void TRecordingPrintCanvas::ClearClip() { record("NoClip", 0, 0, 0, 0); }

} // namespace vx::printing
