#pragma once
// A printer for tests and runs without a print system: it prints nothing and
// writes down every call with its sheet and coordinates. Its device has fixed
// metrics (300 dpi, an A4 sheet with 50 px unprintable margins) and a metric
// font: a character is size × dpi / 144 pixels wide (half its em), a line
// size × dpi / 72 pixels high, whatever the face and style.
#include "platform/printing/printer.h"

#include <functional>
#include <string>
#include <vector>

namespace vx::printing {

// One drawing call. Sheet 0 means outside a document.
struct TPrintCall {
    int Sheet = 0;
    std::string What; // "Text", "Line", "Rectangle", "FillRect", "FrameRect", "Polygon", "Bitmap", "Clip", "NoClip"
    int X = 0, Y = 0, X2 = 0, Y2 = 0;
    std::string Text;
    widgets::TFont Font{};
    widgets::TColor Pen = 0, Brush = 0;
    int PenWidth = 0;
};

class TRecordingPrinter;

class TRecordingPrintCanvas : public widgets::TCanvas {
public:
    explicit TRecordingPrintCanvas(TRecordingPrinter& owner) : owner_(owner) {}
    void FillRect(const TRect& r) override;
    void FrameRect(const TRect& r) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawPart(int x, int y, const widgets::TBitmap& bitmap, int w, int h) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Rectangle(const TRect& r) override;
    void Polygon(const std::vector<TPoint>& points) override;
    void StretchDraw(const TRect& r, const widgets::TBitmap& bitmap) override;
    void SetClip(const TRect& r) override;
    void ClearClip() override;

private:
    void record(const char* what, int x, int y, int x2, int y2, const std::string& text = {});
    TRecordingPrinter& owner_;
};

class TRecordingPrinter : public TPrinter {
public:
    TRecordingPrinter();

    // The installed printers and which of them is the system's default.
    std::vector<std::string> Queues;
    int DefaultQueue = 0;
    TDeviceMetrics Device;
    // The printer does not start printing when a document begins.
    bool StartFails = false;
    // Stands for the user at the print dialog: may change the settings and
    // answers whether they were confirmed. Unset: confirmed unchanged.
    std::function<bool(TPrintDialogSettings&)> OnDialog;

    std::vector<TPrintCall> Calls;
    // "BeginDoc <title> x<copies>", "NewPage", "EndDoc", "Abort", "Dialog <printer>".
    std::vector<std::string> Log;
    int Sheet = 0; // sheet being printed, counted from 1 in each document

    std::vector<std::string> Printers() override { return Queues; }
    int PrinterIndex() override { return index_; }
    void SetPrinterIndex(int index) override;
    std::string PrinterName() override;
    TDeviceMetrics Metrics() override { return Device; }
    widgets::TCanvas& Canvas() override { return canvas_; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() override { return printing_; }
    bool ExecuteDialog(TPrintDialogSettings& settings) override;
    // Logs "Setup <printer>" and answers SetupAnswer.
    bool ExecuteSetupDialog() override;
    bool SetupAnswer = true;

    // The texts drawn on a sheet, in drawing order.
    std::vector<std::string> texts_on(int sheet) const;

private:
    TRecordingPrintCanvas canvas_{*this};
    int index_ = -1;
    bool printing_ = false;
};

} // namespace vx::printing
