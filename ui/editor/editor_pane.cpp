/*
 * Implements the formatting commands of a rich-text pane as changes to paragraph and character
 * formats. Paragraph edits go through SetParagraph with a callback that rewrites one paragraph
 * format. Stored indents and tab stops are twips, while the tab grid and indent steps work in
 * whole points.
 */
#include "ui/editor/editor_pane.h"

#include "texts/languages/languages.h"

#include <cmath>

namespace vx {
std::int32_t tab_stop_points(int i, double stepMm)
{
    return static_cast<std::int32_t>(std::lround((i * 72.0 + 72.0) * stepMm / 25.4));
}
} // namespace vx

namespace {
constexpr std::int32_t kTwipsPerPoint = 20;
}

TEditor::TEditor(vx::widgets::TControl* parent) : TRichEdit(parent) {}

void TEditor::LoadFromBytes(const std::string& bytes) { LastRead = TRichEdit::LoadFromBytes(bytes); }

void TEditor::P_ResetFormat()
{
    SetParagraph([](vx::rt::ParaFormat& p) {
        p.Alignment = vx::rt::Align::Left;
        p.FirstIndent = 0;
        p.LeftIndent = 0;
        p.RightIndent = 0;
        p.Tabs.clear();
        for (int i = 0; i < 20; ++i) p.Tabs.push_back(vx::tab_stop_points(i, 10.0) * kTwipsPerPoint);
    });
    FontCharset = f_LanguageCharset();
    vx::rt::Document doc = Document();
    vx::rt::CharFormat f;
    f.Font = vx::rt::font_index(doc, U"Arial");
    f.Size = 18;
    f.Color = 0;
    // The font lookup may add Arial to the copied document, so the copy goes back only if it
    // differs, and before DefaultFormat takes an index into its fonts.
    if (!(doc == Document())) ReplaceDocument(std::move(doc));
    DefaultFormat = f;
    auto font = Font();
    font.Name = "Arial";
    font.Size = 9;
    font.Style = 0;
    font.Charset = FontCharset;
    SetFont(font);
}

void TEditor::P_SetTabs(double stepMm)
{
    SetParagraph([stepMm](vx::rt::ParaFormat& p) {
        p.Tabs.clear();
        for (int i = 0; i < 20; ++i) p.Tabs.push_back(vx::tab_stop_points(i, stepMm) * kTwipsPerPoint);
    });
}

// With stops at 28 and 57 points and no indents, LeftForward sets left to 28 and first to -28, so
// the first line stays put; FirstForward sets only first to 28.
void TEditor::P_StepIndent(TIndentStep mode)
{
    if (Paragraph().Tabs.empty()) return P_SetTabs(10.0);
    SetParagraph([mode](vx::rt::ParaFormat& p) {
        if (p.Tabs.empty()) return;
        // In points: the first line stands at left + first, the following
        // lines at left.
        const std::int32_t first = (p.LeftIndent + p.FirstIndent) / kTwipsPerPoint;
        const std::int32_t left = p.LeftIndent / kTwipsPerPoint;
        const bool forward = mode == TIndentStep::FirstForward || mode == TIndentStep::LeftForward;
        const std::int32_t from = (mode == TIndentStep::FirstBack || mode == TIndentStep::FirstForward) ? first : left;
        std::int32_t to = 0;
        bool found = false;
        for (std::int32_t twips : p.Tabs) {
            const std::int32_t stop = twips / kTwipsPerPoint;
            if (forward && stop > from && (!found || stop < to)) to = stop, found = true;
            if (!forward && stop < from && (!found || stop > to)) to = stop, found = true;
        }
        // With no stop in that direction the indent goes to the margin, also when stepping forward
        // past the last stop.
        if (!found) to = 0;
        if (mode == TIndentStep::FirstBack || mode == TIndentStep::FirstForward) {
            p.FirstIndent = (to - left) * kTwipsPerPoint;
        } else {
            p.LeftIndent = to * kTwipsPerPoint;
            p.FirstIndent = (first - to) * kTwipsPerPoint;
        }
    });
}

void TEditor::P_SetAlignment(vx::rt::Align alignment)
{
    SetParagraph([alignment](vx::rt::ParaFormat& p) { p.Alignment = alignment; });
}
