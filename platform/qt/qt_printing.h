#pragma once
// The printer of the program on Qt: the system's print queues (CUPS, through
// QPrinterInfo) printed with QPrinter, or a PDF file written with
// QPdfWriter, and the system print dialog. Device pixels are those of the
// printer's resolution; the unprintable offsets are the paint rectangle's
// corner less the sheet's; font sizes are points at the device resolution
// and text is placed by the top-left of its cell (baseline = top + ascent).
// Colours 0x00BBGGRR become Qt colours here. The page range of the dialog
// is only returned: the printer prints every page it is given.
#include "platform/printing/printer.h"

#include <memory>
#include <string>

namespace vx::qt {

class TQtPrinter : public printing::TPrinter {
public:
    TQtPrinter();
    ~TQtPrinter() override;

    // While a file is set, the printer list holds the one name "PDF".
    bool SetOutputFile(const std::string& path) override;

    std::vector<std::string> Printers() override;
    int PrinterIndex() override;
    void SetPrinterIndex(int index) override;
    std::string PrinterName() override;
    printing::TDeviceMetrics Metrics() override;
    widgets::TCanvas& Canvas() override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() override;
    bool ExecuteDialog(printing::TPrintDialogSettings& settings) override;
    bool ExecuteSetupDialog() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The installed font family that prints a font name of the program: the
// sans, serif and monospaced faces and a symbol font stand in for the
// Windows faces; an unknown face prints in the sans face.
std::string print_font_family(const std::string& name);

} // namespace vx::qt
