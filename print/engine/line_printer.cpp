#include "print/engine/line_printer.h"

#include "core/editor/editor_helpers.h"
#include "core/text/text_helpers.h"
#include "platform/widgets/application.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "print/engine/rich_output.h"
#include "texts/languages/languages.h"
#include "texts/table/markup.h"
#include "ui/forms/colours.h"

#include <algorithm>

using vx::widgets::TCanvas;
using vx::widgets::TFont;
using vx::widgets::TFontStyle;

namespace {

// A label and thirty columns: the overview of thirty heat generators.
constexpr int kLastRun = 31;
constexpr int kLastTab = 31;

bool is_known_tag(const std::string& body)
{
    const std::string tag = "[@" + body + "]";
    const auto& tags = MarkupTags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Adds a chunk of text to run i and places the run after its predecessor.
void add_to_run(int i, const std::string& chunk, std::string& plain)
{
    plain += chunk;
    MarkupRuns[i].Length += static_cast<std::int32_t>(chunk.size());
    if (i >= 1) MarkupRuns[i].Start = MarkupRuns[i - 1].Start + MarkupRuns[i - 1].Length;
}

std::vector<std::string> split_tags(const std::string& tags)
{
    std::vector<std::string> out;
    if (tags.empty()) return out;
    std::size_t from = 0;
    while (true) {
        const std::size_t semi = tags.find(';', from);
        out.push_back(tags.substr(from, semi == std::string::npos ? std::string::npos : semi - from));
        if (semi == std::string::npos) return out;
        from = semi + 1;
    }
}

// The point size of a size tag ("G" and a number), 0 for any other tag.
int size_of_tag(const std::string& body)
{
    if (body.size() < 2 || body[0] != 'G') return 0;
    int n = 0;
    for (std::size_t k = 1; k < body.size(); ++k) {
        if (body[k] < '0' || body[k] > '9') return 0;
        n = n * 10 + (body[k] - '0');
    }
    return n;
}

void set_style(TFont& font, TFontStyle style, bool on)
{
    const auto bit = static_cast<std::uint8_t>(style);
    font.Style = on ? static_cast<std::uint8_t>(font.Style | bit) : static_cast<std::uint8_t>(font.Style & ~bit);
}

int x_height(TCanvas& canvas) { return canvas.TextHeight("X"); }

// Applies one tag on the canvas; x, y, the tab counter and the line top of
// the line being printed.
void apply_tag(TCanvas& canvas, const std::string& body, int& x, int& y, int& tabs, int lineTop)
{
    TFont& font = canvas.Font;
    if (body == "\t") {
        // A label longer than its column pushes the first value on to the
        // next stop that leaves a blank after it, rather than under itself;
        // the columns of a table further right keep their stops. A label
        // that ends inside its column, half a blank or more before the stop,
        // leaves the value at its stop: the writers break labels 1 mm before
        // it, which in the printout's font is a little less than a blank.
        if (tabs < kLastTab) {
            const int start = x;
            const int gap = std::max(1, canvas.TextWidth(" "));
            ++tabs;
            x = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[tabs]);
            if (tabs == 1 && x < start + std::max(1, gap / 2) && x != start) {
                while (tabs < kLastTab && x < start + gap) {
                    const int next = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[tabs + 1]);
                    if (next <= x) break;
                    ++tabs;
                    x = next;
                }
                x = std::max(x, start + gap);
            }
        }
    } else if (body == "N") {
        P_SetBaseFont(false);
        y = lineTop;
    } else if (body == "T+") {
        const int h = x_height(canvas);
        font.Size = font.Size * 3 / 4;
        const int h2 = x_height(canvas);
        y = lineTop + (h - h2);
        y += 18 * (h2 - h) / 100;
    } else if (body == "T-" || body == "H-") {
        font.Size = DruCtrl.FontSize;
        y = lineTop;
    } else if (body == "H+") {
        font.Size = font.Size * 3 / 4;
        y = lineTop;
    } else if (const int n = size_of_tag(body); n > 0) {
        const int h = x_height(canvas);
        font.Size = n;
        const int h2 = x_height(canvas);
        y -= h2 - h;
        y += 18 * (h2 - h) / 100;
    } else if (body[0] == 'F' || body[0] == 'K' || body[0] == 'U') {
        if (body.size() < 2 || (body[1] != '+' && body[1] != '-')) return;
        const TFontStyle style = body[0] == 'F' ? TFontStyle::Bold : body[0] == 'K' ? TFontStyle::Italic
                                                                                    : TFontStyle::Underline;
        set_style(font, style, body[1] == '+');
    } else if (body[0] == 'S') {
        // The fax driver's command font exists only with that driver: its
        // text prints in the base font.
        font.Name = body == "SACTIVEFAX" ? DruCtrl.FontName : body.substr(1);
    }
}

void print_line_on_canvas(int& y, const std::string& text, bool addressFont)
{
    P_SetBaseFont(addressFont);
    TCanvas& canvas = *DruCtrl.DrawCanvas;
    canvas.BrushColor = vx::widgets::clNone;
    int lineTop = y;
    int x = f_TextLeftX();
    if (text.empty()) {
        if (f_IsDrawPass()) f_PageInRange();
        y = lineTop + DruCtrl.LineHeight;
        return;
    }
    std::string plain;
    P_SplitMarkup(text, plain);

    // Room above the line for its largest size tag.
    const int h = x_height(canvas);
    int extra = 0;
    for (const TMarkupRun& run : MarkupRuns)
        for (const std::string& body : split_tags(run.Tags))
            if (const int n = size_of_tag(body); n > 0) {
                const int g = n * h / 9;
                if (g > h) extra = std::max(extra, g - h);
            }
    y += extra;
    lineTop = y;

    // Where a run starts matters only to what is drawn, and only to the runs
    // after it: a measuring pass and a line's last run measure nothing.
    int tabs = 0;
    for (const TMarkupRun* it = MarkupRuns.begin(); it != MarkupRuns.end(); ++it) {
        const TMarkupRun& run = *it;
        if (run.Length == 0) break;
        for (const std::string& body : split_tags(run.Tags))
            if (!body.empty()) apply_tag(canvas, body, x, y, tabs, lineTop);
        const std::string part = plain.substr(static_cast<std::size_t>(run.Start), static_cast<std::size_t>(run.Length));
        const std::size_t crlf = part.find("\r\n");
        const std::string first = crlf == std::string::npos ? part : part.substr(0, crlf);
        const std::string second = crlf == std::string::npos ? std::string() : part.substr(crlf + 2);
        if (!f_IsDrawPass() || !f_PageInRange()) continue;
        canvas.TextOut(x, y, first);
        if (crlf != std::string::npos) canvas.TextOut(x, y + DruCtrl.LineHeight, second);
        const bool last = it + 1 == MarkupRuns.end() || it[1].Length == 0;
        if (!last)
            x += std::max(canvas.TextWidth(first), crlf == std::string::npos ? 0 : canvas.TextWidth(second));
    }
    y = lineTop + DruCtrl.LineHeight;
}

void print_line_into_buffer(const std::string& text)
{
    std::string plain;
    P_SplitMarkup(text, plain);
    std::vector<int> tabs;
    for (int i = 0; i <= kLastTab; ++i)
        if (DruCtrl.TabStopsMm[i] > 0) {
            tabs.resize(static_cast<std::size_t>(i) + 1, 0);
            tabs[static_cast<std::size_t>(i)] = f_MmToPixX(2, DruCtrl.TabStopsMm[i]);
        }
    vx::print::rich_output_append(plain, tabs);
}

// Runs the label and the values whose flag bits are set through the line
// printer; bit k-1 governs value k, and bit 0x400 also the twelfth.
// The lines of a value broken by "\r\n"; empty lines left out.
std::vector<std::string> split_value_lines(const std::string& value)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from <= value.size()) {
        const std::size_t at = value.find("\r\n", from);
        const std::string piece = value.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!piece.empty()) lines.push_back(piece);
        if (at == std::string::npos) break;
        from = at + 2;
    }
    return lines;
}

void print_row(int& y, const std::string& label, const std::vector<const std::string*>& values, std::uint32_t flags,
               bool force)
{
    std::size_t total = 0;
    for (const std::string* v : values) total += v->size();
    if (!force && total == 0) return;
    std::string line = f_PrintText1(label);
    // A label longer than its column would push every value of the row one
    // tab stop to the right: its first words go on lines of their own.
    if (total > 0 && f_IsCanvasOutput(0) && DruCtrl.DrawCanvas != nullptr && DruCtrl.TabStopsMm[1] > 0 &&
        line.find('\t') == std::string::npos && line.find("\r\n") == std::string::npos) {
        const int column = f_MmToPixX(2, DruCtrl.TabStopsMm[1]) - f_MmToPixX(2, 1.0) -
                           (f_TextLeftX() - DruCtrl.LeftX);
        if (column > 0 && f_PrintTextWidth(line) > column) {
            const std::vector<std::string> parts = f_BreakToWidth(line, column);
            for (std::size_t i = 0; i + 1 < parts.size(); ++i) P_PrintLine(y, parts[i], false, false);
            line = parts.back();
            // A word that alone is wider than the column and has no joint
            // to break it at stands on its own line, and the values follow
            // in their columns on the next.
            if (f_PrintTextWidth(line) > column) {
                P_PrintLine(y, line, false, false);
                line.clear();
            }
        }
    }
    // A single value of plain words wider than the rest of the line on the
    // canvas goes on in lines of its own at its tab stop; so do the lines of
    // a value that breaks them itself ("\r\n"), each wrapped the same way, so
    // that a wrapped line and the next one never share a line.
    if (values.size() == 1 && (flags & 1u) && f_IsCanvasOutput(0) && DruCtrl.DrawCanvas != nullptr) {
        const std::string value = f_PrintText1(*values[0]);
        TCanvas& canvas = *DruCtrl.DrawCanvas;
        P_SetBaseFont(false);
        const int from = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[1]);
        const int room = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm) - from;
        const bool breaks = value.find("\r\n") != std::string::npos;
        if (value.find("[@") == std::string::npos && value.find('\t') == std::string::npos && room > 0 &&
            (breaks || (canvas.TextWidth(value) > room && value.find(' ') != std::string::npos))) {
            std::vector<std::string> parts;
            for (const std::string& own : split_value_lines(value))
                for (std::string& part : f_BreakToWidth(own, room)) parts.push_back(std::move(part));
            for (std::size_t i = 0; i < parts.size(); ++i)
                P_PrintLine(y, (i == 0 ? line : std::string()) + "\t[@N]" + parts[i], false, false);
            return;
        }
    }
    std::vector<std::string> shown;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::uint32_t bit = k < 11 ? (1u << k) : 0x400u;
        if (flags & bit) shown.push_back(f_PrintText1(*values[k]));
    }
    // Several values on the canvas: one wider than the room up to 2 mm
    // before the next value's column (the last one up to the right edge)
    // goes on in lines of its own within its column, and the row takes as
    // many lines as its longest value; a value runs on over empty
    // neighbours as before, and one with markup (a formula symbol's
    // subscript) stands as it is.
    std::vector<std::vector<std::string>> cells(shown.size());
    std::size_t rows = 1;
    if (shown.size() > 1 && f_IsCanvasOutput(0) && DruCtrl.DrawCanvas != nullptr) {
        const int right = DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm);
        const auto column_x = [](std::size_t tab) { return DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.TabStopsMm[tab]); };
        for (std::size_t c = 0; c < shown.size() && c + 1 < static_cast<std::size_t>(kLastTab); ++c) {
            const std::string& text = shown[c];
            const std::size_t tab = c + 1;
            if (text.empty() || text.find("[@") != std::string::npos || text.find('\t') != std::string::npos ||
                text.find("\r\n") != std::string::npos || DruCtrl.TabStopsMm[tab] <= DruCtrl.TabStopsMm[tab - 1])
                continue;
            int end = right;
            for (std::size_t n = c + 1; n < shown.size() && n + 1 < static_cast<std::size_t>(kLastTab); ++n) {
                if (DruCtrl.TabStopsMm[n + 1] <= DruCtrl.TabStopsMm[n]) break;
                if (!shown[n].empty()) {
                    end = column_x(n + 1) - f_MmToPixX(2, 2.0);
                    break;
                }
            }
            const int room = end - column_x(tab);
            if (room > 0 && f_PrintTextWidth(text) > room) {
                cells[c] = f_BreakToWidth(text, room);
                rows = std::max(rows, cells[c].size());
            }
        }
    }
    for (std::size_t r = 0; r < rows; ++r) {
        std::string printed = r == 0 ? line : std::string();
        for (std::size_t c = 0; c < shown.size(); ++c) {
            const std::vector<std::string>& parts = cells[c];
            printed += "\t[@N]" + (parts.empty() ? (r == 0 ? shown[c] : std::string())
                                                 : (r < parts.size() ? parts[r] : std::string()));
        }
        P_PrintLine(y, printed, false, false);
    }
}

int mm_extent_left(double fromMm) { return fromMm > 0 ? DruCtrl.LeftX + f_MmToPixX(2, fromMm) : f_TextLeftX(); }
int mm_extent_right(double toMm)
{
    return toMm > 0 ? f_TextLeftX() + f_MmToPixX(2, toMm) : DruCtrl.LeftX + f_MmToPixX(2, DruCtrl.PrintWidthMm);
}

} // namespace

void P_SplitMarkup(const std::string& line, std::string& plain)
{
    for (TMarkupRun& run : MarkupRuns) run = TMarkupRun{};
    plain.clear();
    std::string rest = line;
    if (f_IsCanvasOutput(0)) vx::replace_all(rest, "\t", "[@\t]");
    int i = 0;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const std::size_t open = rest.find("[@", pos);
        const std::size_t close = open == std::string::npos ? std::string::npos : rest.find(']', open + 2);
        if (close == std::string::npos) {
            add_to_run(i, rest.substr(pos), plain);
            return;
        }
        const std::string body = vx::cp_upper(rest.substr(open + 2, close - open - 2));
        if (!is_known_tag(body)) {
            add_to_run(i, rest.substr(pos, close + 1 - pos), plain);
        } else {
            add_to_run(i, rest.substr(pos, open - pos), plain);
            if (MarkupRuns[i].Length > 0 && i < kLastRun) ++i;
            std::string& tags = MarkupRuns[i].Tags;
            if (!tags.empty()) tags += ";";
            tags += body;
        }
        pos = close + 1;
    }
}

void P_PrintLine(int& y, const std::string& text, bool addressFont, bool blankIfEmpty)
{
    const std::string line = text.empty() && blankIfEmpty ? std::string(" ") : text;
    if (f_IsCanvasOutput(0)) {
        print_line_on_canvas(y, line, addressFont);
        return;
    }
    print_line_into_buffer(line);
}

void P_SetBaseFont(bool addressFont)
{
    const TDrucker& L = f_PrintLayout();
    DruCtrl.FontStyle = 0;
    const bool address = addressFont && L.AdrSchriftIdSchrift.Code != 2;
    DruCtrl.FontName = address ? L.AdrSchrift.Text : L.Schrift.Text;
    DruCtrl.FontSize =
        static_cast<std::int32_t>(vx::round_half_even(f_LayoutPoints(address ? L.AdrSchriftGrad : L.SchriftGrad, false)));
    const std::int32_t style = address ? L.AdrSchriftStil.Code : L.SchriftStil.Code;
    if (style == 2) DruCtrl.FontStyle = static_cast<std::uint8_t>(TFontStyle::Italic);
    const double leading = f_LayoutPoints(address ? L.AdrDurchschuss : L.Durchschuss, true);
    DruCtrl.LineHeight =
        f_IsCanvasOutput(0) ? static_cast<std::int32_t>(vx::round_half_even((DruCtrl.FontSize + leading) * DruCtrl.DpiY / 72.0))
                            : 0;
    DruCtrl.FontColor = 0;
    TFont font;
    P_SetFontFromDruCtrl(font, -1);
    if (f_IsCanvasOutput(0)) {
        if (DruCtrl.DrawCanvas) DruCtrl.DrawCanvas->Font = font;
    } else {
        vx::print::rich_output_default_font(font);
    }
}

int f_PrintTextWidth(const std::string& text)
{
    if (DruCtrl.DrawCanvas == nullptr) return 0;
    std::string plain;
    P_SplitMarkup(text, plain);
    P_SetBaseFont(false);
    TCanvas& canvas = *DruCtrl.DrawCanvas;
    if (vx::cp_upper(text).find("[@F+]") != std::string::npos) set_style(canvas.Font, TFontStyle::Bold, true);
    const int w = canvas.TextWidth(plain);
    P_SetBaseFont(false);
    return w;
}

namespace {

// The heads of the German compound nouns that the proof's labels are made
// of, in upper case, the longer head first: a word too long for its column
// ("Verbrennungsluftmassenstrom") is broken before its head as a German
// engineer hyphenates it ("Verbrennungsluft-" / "massenstrom"), never inside
// a syllable.
const char* const kCompoundHeads[] = {
    "MASSENSTROM", "VOLUMENSTROM", "KOEFFIZIENT", "GESCHWINDIGKEIT", "TEMPERATUR", "WIDERSTAND",
    "QUERSCHNITT", "LEISTUNG",     "BELASTUNG",   "VERH\xC4LTNIS",   "SICHERUNG",  "BEIWERT",
    "DRUCK",       "STROM",        "LEITUNG",     "ANLAGE",          ("FL\xC4" "CHE"), "H\xD6HE",
    "L\xC4NGE",    "LUFT"};

// A word wider than width pixels as the pieces it is broken into: after a
// hyphen it already has, else before the head of a compound with a hyphen
// added; the last piece may still be wider when the word has no such joint.
std::vector<std::string> compound_pieces(const std::string& word, int width, const std::string& lead)
{
    std::vector<std::string> pieces;
    std::string rest = word;
    const auto fits = [&](const std::string& piece) { return f_PrintTextWidth(lead + piece) <= width; };
    while (rest.find("[@") == std::string::npos && !fits(rest)) {
        std::size_t cut = std::string::npos;
        bool addHyphen = true;
        // (A dash between blanks is a range's, kept whole.)
        for (std::size_t at = rest.rfind('-'); at != std::string::npos && at > 0; at = rest.rfind('-', at - 1))
            if (at + 1 < rest.size() && rest[at - 1] != ' ' && rest[at + 1] != ' ' && fits(rest.substr(0, at + 1))) {
                cut = at + 1;
                addHyphen = false;
                break;
            }
        const std::string upper = vx::cp_upper(rest);
        for (const char* head : kCompoundHeads) {
            if (cut != std::string::npos) break;
            const std::size_t at = upper.rfind(head);
            // A head at the word's start is the word itself, not its end.
            if (at != std::string::npos && at >= 3 && fits(rest.substr(0, at) + "-")) cut = at;
        }
        if (cut == std::string::npos) break;
        pieces.push_back(rest.substr(0, cut) + (addHyphen ? "-" : ""));
        rest = rest.substr(cut);
    }
    pieces.push_back(rest);
    return pieces;
}

// The blank at `at` is one of the two around the dash of a range of numbers
// ("9,5 - 11,5 cm"): a range read over two lines ("9,5 -" / "11,5 cm")
// looks like a negative number.
bool blank_in_range(const std::string& text, std::size_t at)
{
    const auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (at >= 1 && digit(at - 1) && text.compare(at, 3, " - ") == 0 && digit(at + 3)) return true;
    return at >= 3 && text.compare(at - 2, 3, " - ") == 0 && digit(at - 3) && digit(at + 1);
}

} // namespace

std::vector<std::string> f_BreakToWidth(const std::string& text, int width)
{
    if (DruCtrl.DrawCanvas == nullptr || width <= 0 || f_PrintTextWidth(text) <= width) return {text};
    const std::string lead = vx::cp_upper(text).rfind("[@F+]", 0) == 0 ? "[@F+]" : "";
    std::vector<std::string> lines;
    std::string line;
    const auto flush = [&] {
        lines.push_back((lines.empty() ? "" : lead) + line);
        line.clear();
    };
    std::size_t from = 0;
    while (from < text.size()) {
        // A number and its unit stay on one line.
        std::size_t end = text.find(' ', from);
        while (end != std::string::npos && (f_BlankTiesNumberToUnit(text, end) || blank_in_range(text, end)))
            end = text.find(' ', end + 1);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(from, end - from);
        from = end + 1;
        if (word.empty()) continue;
        const std::string wider = line.empty() ? word : line + " " + word;
        if (!line.empty() && f_PrintTextWidth((lines.empty() ? "" : lead) + wider) > width)
            flush(), line = word;
        else
            line = wider;
        if (line == word) {
            const std::vector<std::string> pieces = compound_pieces(word, width, lines.empty() ? "" : lead);
            for (std::size_t k = 0; k + 1 < pieces.size(); ++k) {
                line = pieces[k];
                flush();
            }
            line = pieces.back();
        }
    }
    if (!line.empty()) flush();
    return lines;
}

void P_SetFontFromDruCtrl(TFont& font, int size)
{
    font.Name = DruCtrl.FontName;
    font.Style = DruCtrl.FontStyle;
    font.Color = static_cast<vx::widgets::TColor>(DruCtrl.FontColor);
    font.Charset = f_LanguageCharset();
    font.Size = size == -1 ? DruCtrl.FontSize : size;
}

void P_SetTabStops(const std::vector<double>& positions)
{
    DruCtrl.TabStopsMm.fill(0.0);
    for (std::size_t k = 0; k < positions.size() && k <= static_cast<std::size_t>(kLastTab); ++k) {
        const double p = positions[k];
        if (p > 0 && (k == 0 || p >= positions[k - 1] - 1e-9))
            DruCtrl.TabStopsMm[static_cast<long>(k)] = p * DruCtrl.PrintWidthMm / 170.0;
    }
}

void P_SetDefaultTabStops() { P_SetTabStops({0, 55, 100, 125, 150, 170}); }

void P_PrintBlankLines(int& y, int n)
{
    if (f_IsReportOutput(0)) {
        P_PrintLine(y, "<<<0>>>");
        return;
    }
    if (f_IsCanvasOutput(0)) y += n * DruCtrl.LineHeight;
}

void P_PrintHalfLines(int& y, int n)
{
    if (f_IsCanvasOutput(0)) y += n * (DruCtrl.LineHeight / 2);
}

void P_PrintQuarterLines(int& y, int n)
{
    if (f_IsCanvasOutput(0)) y += n * (DruCtrl.LineHeight / 4);
}

void P_PrintHLine(int y, double fromMm, double toMm)
{
    if (!f_IsDrawPass() || !f_PageInRange()) return;
    TCanvas& canvas = *DruCtrl.DrawCanvas;
    canvas.PenWidth = 1;
    canvas.Line(mm_extent_left(fromMm), y, mm_extent_right(toMm), y);
}

void P_PrintRule(int& y, double fromMm, double toMm)
{
    if (!f_IsCanvasOutput(0)) return;
    y += DruCtrl.LineHeight / 4;
    P_PrintHLine(y, fromMm, toMm);
    y += DruCtrl.LineHeight / 4;
}

void P_PrintRect(int y1, int y2, vx::widgets::TColor brushColor, double marginMm, vx::widgets::TColor penColor,
                 int penWidth, double fromMm, double toMm)
{
    if (!f_IsDrawPass() || !f_PageInRange()) return;
    TCanvas& canvas = *DruCtrl.DrawCanvas;
    const auto pen = canvas.PenColor;
    const auto brush = canvas.BrushColor;
    const int width = canvas.PenWidth;
    canvas.BrushColor = brushColor;
    canvas.PenColor = penColor;
    canvas.PenWidth = penWidth;
    canvas.Rectangle({mm_extent_left(fromMm) - f_MmToPixX(2, 2 * marginMm), y1,
                      mm_extent_right(toMm) + f_MmToPixX(2, marginMm), y2});
    canvas.PenColor = pen;
    canvas.BrushColor = brush;
    canvas.PenWidth = width;
}

void P_PrintRow1(int& y, const std::string& label, const std::string& v1, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1}, flags, force);
}
void P_PrintRow2(int& y, const std::string& label, const std::string& v1, const std::string& v2, std::uint32_t flags,
                 bool force)
{
    print_row(y, label, {&v1, &v2}, flags, force);
}
void P_PrintRow3(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3}, flags, force);
}
void P_PrintRow4(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4}, flags, force);
}
void P_PrintRow6(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6}, flags, force);
}
void P_PrintRow7(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 const std::string& v7, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6, &v7}, flags, force);
}
void P_PrintRow8(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 const std::string& v7, const std::string& v8, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8}, flags, force);
}
void P_PrintRow9(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 const std::string& v7, const std::string& v8, const std::string& v9, std::uint32_t flags,
                 bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8, &v9}, flags, force);
}
void P_PrintRow10(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                  const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                  const std::string& v7, const std::string& v8, const std::string& v9, const std::string& v10,
                  std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8, &v9, &v10}, flags, force);
}
void P_PrintRow11(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                  const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                  const std::string& v7, const std::string& v8, const std::string& v9, const std::string& v10,
                  const std::string& v11, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8, &v9, &v10, &v11}, flags, force);
}
void P_PrintRow12(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                  const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                  const std::string& v7, const std::string& v8, const std::string& v9, const std::string& v10,
                  const std::string& v11, const std::string& v12, std::uint32_t flags, bool force)
{
    print_row(y, label, {&v1, &v2, &v3, &v4, &v5, &v6, &v7, &v8, &v9, &v10, &v11, &v12}, flags, force);
}

int f_ScreenTextWidth(const std::string& text)
{
    TFont font;
    P_SetFont(font, -1);
    return vx::widgets::text_width(font, text);
}

namespace {
// The width without the bold marks, each counted once.
int width_without_bold_marks(const std::string& text)
{
    int w = f_ScreenTextWidth(text);
    if (text.find("[@F+]") != std::string::npos) w -= f_ScreenTextWidth("[@F+]");
    if (text.find("[@F-]") != std::string::npos) w -= f_ScreenTextWidth("[@F-]");
    return w;
}
} // namespace

std::string f_PadToWidth(const std::string& text, int width)
{
    std::string r = text;
    if (f_ScreenTextWidth(" ") <= 0) return r;
    while (width_without_bold_marks(r) <= width) r += ' ';
    return r;
}

std::string f_FitToWidth(const std::string& text, int width)
{
    if (width_without_bold_marks(text) <= width) return f_PadToWidth(text, width);
    std::string r = text;
    while (!r.empty() && width_without_bold_marks(r) > width) r.pop_back();
    return r + ".";
}

std::string f_PrintSafeText(const std::string& value)
{
    std::string r = value;
    vx::replace_all(r, "[@", "[ @");
    vx::replace_all(r, "<<<", "<< <");
    return r;
}
