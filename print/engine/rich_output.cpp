/*
 * Collects output lines as rich text paragraphs and hands them to PrintBuffer in batches. Appended
 * lines wait in gPrintEngine.PendingParagraphs until rich_output_flush() moves them, in order, to
 * the end of the pane's document. The functions that read the pane flush first, so that no waiting
 * line is missed.
 */
#include "print/engine/rich_output.h"

#include "ui/editor/pane_helpers.h"
#include "platform/richtext/rich_document.h"
#include "platform/widgets/application.h"
#include "print/engine/print_state.h"
#include "shell/shell_service.h"
#include "ui/editor/editor_pane.h"
#include "ui/editor/text_editor.h"

namespace vx::print {

void rich_output_flush()
{
    std::vector<rt::Paragraph>& pending = gPrintEngine.PendingParagraphs;
    if (pending.empty()) return;
    rt::Document document = PrintBuffer->Document();
    // An empty pane's single empty paragraph gives way to the first line.
    if (document.Paragraphs.size() == 1 && document.Paragraphs[0].Spans.empty()) document.Paragraphs.clear();
    for (rt::Paragraph& p : pending) document.Paragraphs.push_back(std::move(p));
    pending.clear();
    PrintBuffer->ReplaceDocument(std::move(document));
    // The buffer is filled by the program: nothing to undo.
    PrintBuffer->ClearUndo();
}

void rich_output_clear()
{
    // The waiting lines must go too, or the next flush would bring them into the emptied pane.
    gPrintEngine.PendingParagraphs.clear();
    PrintBuffer->Clear();
    PrintBuffer->ClearUndo();
}

void rich_output_default_font(const widgets::TFont& font)
{
    rich_output_flush();
    const std::u32string face = rt::from_cp1252(font.Name);
    const rt::Document& current = PrintBuffer->Document();
    std::int32_t index = -1;
    // Face and character set must both match. Otherwise font_index() supplies a number in a copy
    // of the document, that entry takes the font's character set, and the copy replaces the pane's
    // document.
    for (const rt::FontEntry& f : current.Fonts)
        if (f.Name == face && f.Charset == font.Charset) index = f.Number;
    if (index < 0) {
        rt::Document document = current;
        index = rt::font_index(document, face);
        for (rt::FontEntry& f : document.Fonts)
            if (f.Number == index) f.Charset = font.Charset;
        PrintBuffer->ReplaceDocument(std::move(document));
    }
    // Lines appended from now on take this format; those appended earlier were built with the
    // previous one.
    rt::CharFormat& format = PrintBuffer->DefaultFormat;
    format.Font = index;
    format.Size = font.Size * 2; // half points
    format.Bold = (font.Style & static_cast<std::uint8_t>(widgets::TFontStyle::Bold)) != 0;
    format.Italic = (font.Style & static_cast<std::uint8_t>(widgets::TFontStyle::Italic)) != 0;
    format.Underline = (font.Style & static_cast<std::uint8_t>(widgets::TFontStyle::Underline)) != 0;
    format.Color = 0; // automatic: black
}

void rich_output_append(const std::string& plain, const std::vector<int>& tabsPoints)
{
    rt::Paragraph p;
    // A stop at 72 points becomes 1440 twips.
    for (const int points : tabsPoints) p.Format.Tabs.push_back(points * 20); // twips
    rt::append_text(p, PrintBuffer->DefaultFormat, rt::from_cp1252(plain));
    gPrintEngine.PendingParagraphs.push_back(std::move(p));
}

std::vector<std::string> rich_output_lines()
{
    rich_output_flush();
    // An empty pane still holds one empty paragraph.
    const rt::Document& document = PrintBuffer->Document();
    // A single appended empty line looks the same as an empty pane, so it also yields no lines.
    if (document.Paragraphs.size() == 1 && rt::paragraph_text(document.Paragraphs[0]).empty()) return {};
    return PrintBuffer->Lines();
}

std::string rich_output_clipboard_text()
{
    rich_output_flush();
    // The whole text without the empty paragraphs at its end.
    const rt::Document& document = PrintBuffer->Document();
    std::size_t last = document.Paragraphs.size();
    while (last > 0 && rt::paragraph_text(document.Paragraphs[last - 1]).empty()) --last;
    // With nothing but empty paragraphs, last - 1 below would wrap around.
    if (last == 0) return {};
    // This changes the pane's selection. For the lines "a", "", "b", "" last is 3, so the
    // selection ends after "b" in paragraph 2 and the empty line between stays in.
    PrintBuffer->Select({0, 0}, {last - 1, rt::paragraph_text(document.Paragraphs[last - 1]).size()});
    return PrintBuffer->SelectedText();
}

void rich_output_to_screen_pane()
{
    rich_output_flush();
    f_CopyEditorText(*PrintBuffer, *f_PaneOfIndex(3));
}

} // namespace vx::print
