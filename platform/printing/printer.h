#pragma once
// The printer of the program: the system's printer list, the chosen printer
// with its device metrics, its canvas (the window layer's canvas, in device
// pixels) and the document bracket, and the system print dialog.
//
// A backend installs the real printer (platform/qt: the print queues of the
// system, or a PDF file); without one a recording printer with no queues
// stands in, so that unattended runs and tests never reach a real printer.
#include "platform/widgets/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx::printing {

// What the device reports, in its own pixels. The offsets are the
// unprintable margins at the left and top of the sheet; the page size is the
// printable area, the physical size the whole sheet.
struct TDeviceMetrics {
    int DpiX = 0, DpiY = 0;
    int PhysOffsetX = 0, PhysOffsetY = 0;
    int PageWidthPx = 0, PageHeightPx = 0;
    double HorzSizeMm = 0.0, VertSizeMm = 0.0; // printable area in mm
    int PhysWidthPx = 0, PhysHeightPx = 0;
};

enum class TPrintRange : std::uint8_t { AllPages, Selection, PageNums };

// Options of the print dialog.
enum TPrintDialogOption : std::uint8_t { poPrintToFile = 1, poPageNums = 2, poSelection = 4 };

// What the print dialog shows and returns.
struct TPrintDialogSettings {
    bool Collate = true;
    int Copies = 1;
    bool PrintToFile = false;
    int FromPage = 1, ToPage = 1;
    int MinPage = 1, MaxPage = 999;
    std::uint8_t Options = poPageNums;
    TPrintRange PrintRange = TPrintRange::AllPages;
    friend bool operator==(const TPrintDialogSettings&, const TPrintDialogSettings&) = default;
};

class TPrinter {
public:
    virtual ~TPrinter() = default;

    // The job's title as the system lists it, and the number of copies.
    std::string Title;
    int Copies = 1;
    // The name a printer into files offers for the next document, without
    // folder and extension; empty: the title.
    std::string FileName;

    // Names of the installed printers in the system's order.
    virtual std::vector<std::string> Printers() = 0;
    // Position of the current printer in that list; -1 the default printer.
    virtual int PrinterIndex() = 0;
    // Selects the printer at the position; -1 (or any position outside the
    // list) the system's default printer.
    virtual void SetPrinterIndex(int index) = 0;
    // Name of the current printer; empty when none is installed.
    virtual std::string PrinterName() = 0;

    virtual TDeviceMetrics Metrics() = 0;
    // The canvas of the page being printed (device pixels, fonts in points).
    virtual widgets::TCanvas& Canvas() = 0;

    // The document bracket: BeginDoc starts the first page, NewPage ends the
    // current one and starts the next, EndDoc ends the document.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Ends the document without finishing it (a cancelled run).
    virtual void Abort() = 0;
    // A document is begun and not yet ended.
    virtual bool Printing() = 0;

    // Shows the system print dialog for the current printer with the
    // settings; true when the user confirmed it, the settings then hold the
    // user's choice. The page range is only shown and returned: the device
    // itself always prints every page it is given.
    virtual bool ExecuteDialog(TPrintDialogSettings& settings) = 0;
    // Shows the system's printer-setup dialog for the current printer (its
    // paper and orientation); true when the user confirmed it.
    virtual bool ExecuteSetupDialog() { return false; }

    // Writes the next documents into a PDF file instead of a print queue;
    // while a file is set it is the one printer of the list. An empty path
    // returns to the queues. False when this printer cannot write files.
    virtual bool SetOutputFile(const std::string& path)
    {
        (void)path;
        return false;
    }
};

// Installs the printer of a backend; nullptr returns to the stand-in.
void set_printer(TPrinter* printer);
// The current printer.
TPrinter& Printer();

// The print dialog a window keeps: its settings are shown and, when the
// user confirms, hold the user's choice.
struct TPrintDialog {
    TPrintDialogSettings Settings;
    bool Execute() { return Printer().ExecuteDialog(Settings); }
};

// The printer-setup dialog a window keeps.
struct TPrinterSetupDialog {
    bool Execute() { return Printer().ExecuteSetupDialog(); }
};

} // namespace vx::printing
