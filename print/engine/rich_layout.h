#pragma once
// Rich text laid out on a canvas: the paragraphs of a document with their
// runs, fonts, indents, alignment and tab stops, word-wrapped into a
// rectangle in device pixels. The layout addresses characters by their
// positions in the flat text (print/engine/rich_text.h).
#include "platform/richtext/rich_document.h"
#include "platform/widgets/canvas.h"

#include <cstddef>
#include <string>

namespace vx::print {

struct TRichLayoutRequest {
    std::size_t From = 0, To = 0; // the characters [From, To) of the flat text
    TRect Area{};                 // Bottom: no line may end below it
    int DpiX = 72, DpiY = 72;     // for twips, points and tab stops
    bool Draw = false;            // only measured when false
    // Place the first line even when it does not fit (a page that holds
    // not even one line still takes one).
    bool ForceFirstLine = false;
    // The face of a run whose font the document does not name.
    std::string FallbackFont;
};

struct TRichLayoutResult {
    std::size_t FirstNotFitting = 0; // To when everything fitted
    int Bottom = 0;                  // below the last placed line
};

TRichLayoutResult layout_rich_text(widgets::TCanvas& canvas, const rt::Document& document,
                                   const TRichLayoutRequest& request);

} // namespace vx::print
