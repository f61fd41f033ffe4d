#include "print/engine/rich_pages.h"

#include "core/editor/editor_helpers.h"
#include "core/files/file_utils.h"
#include "core/text/text_helpers.h"
#include "print/engine/letter_fields.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_layout.h"
#include "print/engine/rich_output.h"
#include "print/engine/rich_text.h"
#include "shell/shell_service.h"
#include "texts/texts_state.h"
#include "texts/languages/languages.h"
#include "texts/table/grammar.h"
#include "texts/table/markup.h"
#include "ui/editor/editor_pane.h"
#include "ui/editor/pane_helpers.h"

namespace rt = vx::rt;
using vx::widgets::TFont;
using vx::widgets::TFontStyle;

namespace {

constexpr std::u32string_view kPageBreakMark = U"\\PAGEBREAK";
constexpr std::size_t kPageBreakLength = 11; // the mark and its digit

// The character format of a canvas font in the document, its face added to
// the font table with the font's character set.
rt::CharFormat format_of_font(rt::Document& document, const TFont& font)
{
    rt::CharFormat f;
    f.Font = rt::font_index(document, rt::from_cp1252(font.Name));
    for (rt::FontEntry& e : document.Fonts)
        if (e.Number == f.Font) e.Charset = font.Charset;
    f.Size = font.Size * 2;
    f.Bold = (font.Style & static_cast<std::uint8_t>(TFontStyle::Bold)) != 0;
    f.Italic = (font.Style & static_cast<std::uint8_t>(TFontStyle::Italic)) != 0;
    f.Underline = (font.Style & static_cast<std::uint8_t>(TFontStyle::Underline)) != 0;
    f.Color = 0;
    if (font.Color != vx::widgets::clBlack && (font.Color & vx::widgets::kSystemBit) == 0)
        f.Color = rt::color_index(document, static_cast<std::uint8_t>(vx::widgets::red_of(font.Color)),
                                  static_cast<std::uint8_t>(vx::widgets::green_of(font.Color)),
                                  static_cast<std::uint8_t>(vx::widgets::blue_of(font.Color)));
    return f;
}

// PrintBuffer holding the plain text (CR LF separates paragraphs) in the
// font, left-aligned without indents or tab stops.
void load_plain(const std::string& text, const TFont& font)
{
    rt::Document document;
    const rt::CharFormat f = format_of_font(document, font);
    std::vector<std::string> lines;
    std::size_t from = 0;
    const std::string normalised = vx::text_as_crlf_lines(text);
    while (from < normalised.size()) {
        const std::size_t end = normalised.find("\r\n", from);
        lines.push_back(normalised.substr(from, end - from));
        from = end + 2;
    }
    rt::Document lined = rt::document_from_lines(lines, f);
    lined.Fonts = document.Fonts;
    lined.Colors = document.Colors;
    PrintBuffer->DefaultFormat = f;
    PrintBuffer->ReplaceDocument(std::move(lined));
    PrintBuffer->ClearUndo();
}

// The canvas font the engine prints with.
TFont canvas_font()
{
    TFont font;
    P_SetFontFromDruCtrl(font, -1);
    return font;
}

void append_lines_unfilled(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) vx::print::rich_output_append(line, {});
}

// Reads a whole file; false (with message 20040) when it cannot be read.
bool read_file(const std::string& fileName, std::string& text)
{
    return f_FileExists(fileName) && f_ReadFileToString(fileName, text, true);
}

// True when the paragraph's text sets a subscript or superscript (a formula
// symbol such as t[@T+]iob[@T-] in a condition's sentence).
bool has_script_tags(const std::string& text)
{
    const std::string upper = vx::cp_upper(text);
    return upper.find("[@T+]") != std::string::npos || upper.find("[@H+]") != std::string::npos;
}

// A sentence that names formula symbols keeps their subscripts, as the
// tables beside it print them: the rich text has no subscript, so the
// sentence is broken into lines at the indent and each goes through the line
// printer. Only a paragraph of one piece in the base font and size takes
// this way (no line or page break of its own, no font or size of its own);
// every other paragraph goes through the rich text with its markup removed.
bool print_with_scripts(int& y, const std::string& lead, const std::string& rest, double indentMm)
{
    if (!has_script_tags(rest) || DruCtrl.DrawCanvas == nullptr) return false;
    if (rest.find('\r') != std::string::npos || rest.find('\n') != std::string::npos) return false;
    for (const char* own : {"[@G", "[@S"})
        if (vx::cp_upper(lead).find(own) != std::string::npos) return false;
    const int indent = f_MmToPixX(2, indentMm);
    const int left = DruCtrl.LeftX;
    const bool indentOn = DruCtrl.IndentOn;
    DruCtrl.LeftX = left + indent;
    DruCtrl.IndentOn = false;
    for (const std::string& line : f_BreakToWidth(lead + rest, DruCtrl.RightX - DruCtrl.LeftX))
        P_PrintLine(y, vx::cp_upper(line).rfind(lead, 0) == 0 ? line : lead + line);
    DruCtrl.LeftX = left;
    DruCtrl.IndentOn = indentOn;
    return true;
}

} // namespace

void P_PrintRichEditPages(int& y, int pass, double indentMm)
{
    P_FillLetterFields(y, pass);
    P_FillLetterChecks(y, pass);
    if (!f_IsCanvasOutput(0)) return;

    const rt::Document& document = PrintBuffer->Document();
    const std::u32string text = vx::print::flat_text(document);
    vx::widgets::TCanvas& canvas = *DruCtrl.DrawCanvas;
    const vx::widgets::TColor brush = canvas.BrushColor;
    canvas.BrushColor = vx::widgets::clNone;

    const int indent = f_MmToPixX(2, indentMm);
    vx::print::TRichLayoutRequest request;
    request.DpiX = DruCtrl.DpiX;
    request.DpiY = DruCtrl.DpiY;
    request.FallbackFont = DruCtrl.FontName;
    request.Area = {DruCtrl.LeftX + indent, y, DruCtrl.RightX, 0};
    // Before any mark the pages keep their footer.
    char32_t footerDigit = U'1';
    std::size_t start = 0;
    int bottom = y;
    while (true) {
        const std::size_t mark = text.find(kPageBreakMark, start);
        if (mark != std::u32string::npos && mark + kPageBreakMark.size() < text.size())
            footerDigit = text[mark + kPageBreakMark.size()];
        request.From = start;
        request.To = mark == std::u32string::npos ? text.size() : mark;
        request.Area.Bottom = f_PageBottomY();
        request.Draw = pass == 2 && f_IsDrawPass() && f_PageInRange();
        // A page that cannot take a single line still takes one: the run
        // always moves on.
        request.ForceFirstLine = pass != 2 || request.Area.Top <= DruCtrl.PageTopY;
        const vx::print::TRichLayoutResult r = vx::print::layout_rich_text(canvas, document, request);
        bottom = r.Bottom;
        if (r.FirstNotFitting >= text.size()) break;
        if (pass == 2) {
            P_PrintPageFooter();
            P_NewPage(y);
            DruCtrl.FooterOn = footerDigit != U'0';
        }
        request.Area = {DruCtrl.LeftX + indent, y, DruCtrl.RightX, 0};
        const bool atMark = mark != std::u32string::npos && r.FirstNotFitting == mark;
        start = atMark ? mark + kPageBreakLength : r.FirstNotFitting;
        if (start >= text.size()) {
            bottom = y;
            break;
        }
    }
    y = bottom;
    canvas.BrushColor = brush;
}

void P_PrintRichEditFrom(int& y, const TEditor& editor, int pass, double indentMm)
{
    if (f_IsCanvasOutput(0)) {
        if (f_CopyEditorText(editor, *PrintBuffer)) P_PrintRichEditPages(y, pass, indentMm);
        return;
    }
    append_lines_unfilled(editor.Lines());
}

void P_PrintEditorText(int& y, const TMultiLineEdit& editor, int pass, double indentMm)
{
    if (f_IsCanvasOutput(0)) {
        std::string text;
        for (const std::string& line : editor.PlainLines()) text += line + "\r\n";
        load_plain(text, canvas_font());
        P_PrintRichEditPages(y, pass, indentMm);
        return;
    }
    append_lines_unfilled(editor.PlainLines());
}

void P_PrintRtfFile(int& y, const std::string& fileName, int pass, double indentMm)
{
    if (!f_IsCanvasOutput(0)) return;
    std::string text;
    if (!read_file(fileName, text)) return;
    f_LoadRtf(text, *PrintBuffer, 0);
    P_PrintRichEditPages(y, pass, indentMm);
}

void P_ConvertRtfFile(const std::string& source, const std::string& target, int pass)
{
    std::string text;
    if (!read_file(source, text)) return;
    f_LoadRtf(text, *PrintBuffer, 0);
    // Position 0: every page-break field becomes empty.
    int y = 0;
    P_PrintRichEditPages(y, pass, 0);
    if (f_FileExists(target)) f_DeleteFileRetry(target, 4);
    f_WriteStringToFile(target, PrintBuffer->SaveToBytes(), true);
}

void P_PrintParagraph(int& y, const std::string& text, int pass, double indentMm)
{
    if (text.empty()) return;
    if (!f_IsCanvasOutput(0)) {
        std::string plain = text;
        P_StripMarkup(plain);
        vx::print::rich_output_append(plain, {});
        return;
    }
    P_SetBaseFont(false);
    if (vx::trim_blanks(text).empty()) {
        P_PrintLine(y, "");
        return;
    }
    TFont font = canvas_font();
    font.Color = static_cast<vx::widgets::TColor>(DruCtrl.FontColor);
    font.Charset = f_LanguageCharset();
    // Leading tags set the font of the whole paragraph; each is then
    // removed wherever it stands.
    struct Tag {
        const char* Text;
        void (*Apply)(TFont&);
    };
    static const Tag kTags[] = {
        {"[@F+]", [](TFont& f) { f.Style |= static_cast<std::uint8_t>(TFontStyle::Bold); }},
        {"[@K+]", [](TFont& f) { f.Style |= static_cast<std::uint8_t>(TFontStyle::Italic); }},
        {"[@U+]", [](TFont& f) { f.Style |= static_cast<std::uint8_t>(TFontStyle::Underline); }},
        {"[@SARIAL]", [](TFont& f) { f.Name = "ARIAL"; }},
        {"[@STIMES]", [](TFont& f) { f.Name = "TIMES"; }},
        {"[@G6]", [](TFont& f) { f.Size = 6; }},
        {"[@G7]", [](TFont& f) { f.Size = 7; }},
        {"[@G8]", [](TFont& f) { f.Size = 8; }},
        {"[@G9]", [](TFont& f) { f.Size = 9; }},
        {"[@G10]", [](TFont& f) { f.Size = 10; }},
        {"[@G11]", [](TFont& f) { f.Size = 11; }},
    };
    std::string rest = text;
    std::string lead;
    bool applied = true;
    while (applied) {
        applied = false;
        for (const Tag& tag : kTags) {
            if (vx::cp_upper(rest.substr(0, std::string(tag.Text).size())) != tag.Text) continue;
            tag.Apply(font);
            vx::replace_all_nocase(rest, tag.Text, "");
            lead += tag.Text;
            applied = true;
        }
    }
    if (print_with_scripts(y, lead, rest, indentMm)) return;
    P_StripMarkup(rest);
    load_plain(rest, font);
    P_PrintRichEditPages(y, pass, indentMm);
}

void P_PrintTextFileSection(int& y, const std::string& title, const std::string& fileName, int pass,
                            const std::string& value1, const std::string& value2, const std::string& value3)
{
    std::string text;
    if (!read_file(fileName, text)) return;
    if (text.empty() || text.rfind(">>", 0) == 0) return;
    P_ExpandTerms(text);
    if (!title.empty()) {
        P_PrintLine(y, "[@F+]" + title + "[@F-]");
        P_PrintBlankLines(y, 1);
    }
    const std::pair<const char*, const std::string*> values[] = {{"%%1", &value1}, {"%%2", &value2}, {"%%3", &value3}};
    for (const auto& [key, value] : values)
        if (!value->empty()) vx::replace_all_nocase(text, key, *value);
    P_PrintParagraph(y, text, pass, 0);
    P_PrintBlankLines(y, 1);
}
