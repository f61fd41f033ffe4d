#pragma once
// The print engine's state: the record of the running output job with its
// page geometry in device pixels, the print dialog's settings that live for
// the program run, and the run table of the line being printed.
#include "core/base/arr.h"
#include "platform/printing/printer.h"
#include "platform/richtext/rich_document.h"
#include "platform/widgets/canvas.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The output job. Coordinates are device pixels of the current device, y
// growing downwards; rich-edit output runs at 72 dpi.
struct TDruCtrl {
    vx::widgets::TCanvas* DrawCanvas = nullptr;
    std::string FontName;
    std::int32_t FontSize = 0;
    std::uint8_t FontStyle = 0; // vx::widgets::TFontStyle bits
    std::int32_t FontColor = 0;
    std::int32_t PassNo = 0; // 1 while a block is measured, 2 while it is drawn
    std::int32_t DpiX = 0, DpiY = 0;
    std::int32_t PhysOffsetX = 0, PhysOffsetY = 0;
    std::int32_t PageWidthPx = 0, PageHeightPx = 0;
    double HorzSizeMm = 0.0, VertSizeMm = 0.0;
    std::int32_t PhysWidthPx = 0, PhysHeightPx = 0;
    vx::Arr<double, 0, 31> TabStopsMm{}; // from the left margin
    std::int32_t LeftX = 0;
    std::int32_t RightX = 0;
    bool IndentOn = false; // text starts 4 mm right of LeftX
    std::int32_t PageTopY = 0;
    std::int32_t FirstPageTopY = 0;
    std::int32_t AddressTopY = 0, AddressLeftX = 0;
    std::int32_t Page1TopY = 0;
    double PrintWidthMm = 0.0;
    std::int32_t LineHeight = 0;
    std::int32_t BlockStartY = 0;
    std::int32_t BottomY = 0; // lowest y of the page body, above the footer
    std::int32_t FooterLines = 0;
    bool FooterOn = false;
    std::int32_t PageCount = 0; // pages counted by the page-count pass
    std::int32_t PageNo = 0;    // page being drawn, from 1
    bool PageHasOutput = false;
    std::int32_t RemarkRefPage = 0;
};

// One run of a marked-up line: its characters in the plain text and the
// upper-cased bodies of the tags before it, separated by ";".
struct TMarkupRun {
    std::int32_t Start = 0;
    std::int32_t Length = 0;
    std::string Tags;
};

// A pictogram of the bitmap library as an output job draws it at one height:
// the screen picture's size, which its box follows, and the drawing scaled
// into the box (empty when the box is lower than the picture).
struct TPrintedPicto {
    std::int32_t Width = 0, Height = 0;
    vx::widgets::TBitmap Scaled;
};

namespace vx {
struct TPrintEngineState {
    TDruCtrl DruCtrl{};
    printing::TPrintDialogSettings PrintDlgSettings{};
    Arr<TMarkupRun, 0, 31> MarkupRuns{};
    // Lines of rich-edit output not yet moved into PrintBuffer.
    std::vector<rt::Paragraph> PendingParagraphs;
    // Per keep-together pass: the next page-break field of rich text met in
    // that pass gives no break (set before the attachments are printed).
    Arr<bool, 1, 2> SkipNextPageBreak{};
    // The pictograms the output job has drawn, by name, height in pixels
    // and background, each decoded and scaled once (a name the library
    // lacks with a width of 0); emptied when the job ends.
    std::map<std::string, TPrintedPicto> Pictos;
};
inline TPrintEngineState gPrintEngine;
inline void reset_print_engine() { gPrintEngine = TPrintEngineState{}; }
} // namespace vx

inline TDruCtrl& DruCtrl = vx::gPrintEngine.DruCtrl;
inline vx::printing::TPrintDialogSettings& PrintDlgSettings = vx::gPrintEngine.PrintDlgSettings;
inline vx::Arr<TMarkupRun, 0, 31>& MarkupRuns = vx::gPrintEngine.MarkupRuns;
inline vx::Arr<bool, 1, 2>& SkipNextPageBreak = vx::gPrintEngine.SkipNextPageBreak;
