/*
 * Breaks a range of a rich text document into lines inside a rectangle and, when asked, draws them
 * on a canvas. run() walks the paragraphs, paragraph() cuts each into tabs, blanks and words, and
 * add_text() collects these as fragments on the open line. commit() closes that line: it checks
 * the height, draws and moves down, and the first line that does not fit ends the run. Measuring
 * and drawing take the same path, so both break the same request alike. A caller goes on by
 * passing the returned position as the new From.
 */
#include "print/engine/rich_layout.h"

#include "core/text/text_helpers.h"
#include "print/engine/letter_fields.h"

#include <algorithm>
#include <vector>

namespace vx::print {

namespace {

using widgets::TCanvas;
using widgets::TFont;

bool is_box(char32_t c) { return c == kBoxTicked || c == kBoxEmpty; }

// One piece of a line: text of one format, or one check box.
struct Frag {
    int X = 0; // from the line's left edge
    std::u32string Text;
    rt::CharFormat Format;
    int Width = 0;
};

struct Line {
    std::vector<Frag> Frags;
    int Width = 0; // without the blanks at its end
    std::size_t Start = 0;
};

// Good for one run only, as top_ and placed_ are never reset. It keeps references to the canvas,
// document and request, which must outlive it.
class Layouter {
public:
    Layouter(TCanvas& canvas, const rt::Document& document, const TRichLayoutRequest& request)
        : canvas_(canvas), doc_(document), req_(request), top_(request.Area.Top)
    {
    }

    TRichLayoutResult run()
    {
        std::size_t start = 0;
        for (std::size_t i = 0; i < doc_.Paragraphs.size(); ++i) {
            const rt::Paragraph& p = doc_.Paragraphs[i];
            const std::u32string text = rt::paragraph_text(p);
            // Each paragraph takes one position more than its text, for its mark: with "ab" and
            // "cde" the first covers 0 to 2 and the second starts at 3.
            const std::size_t end = start + text.size(); // the paragraph mark
            if (start >= req_.To) break;
            if (end >= req_.From) {
                if (!paragraph(p, start, text)) return {stop_, top_};
            }
            start = end + 1;
        }
        return {req_.To, top_};
    }

private:
    TFont font_of(const rt::CharFormat& f) const
    {
        TFont font;
        font.Name = req_.FallbackFont;
        for (const rt::FontEntry& e : doc_.Fonts)
            if (e.Number == f.Font) font.Name = rt::to_cp1252(e.Name);
        // Format sizes are half points, rounded up to whole points: 21 becomes 11. The floor of 1
        // catches a size of zero.
        font.Size = std::max(1, (f.Size + 1) / 2);
        std::uint8_t style = 0;
        if (f.Bold) style |= static_cast<std::uint8_t>(widgets::TFontStyle::Bold);
        if (f.Italic) style |= static_cast<std::uint8_t>(widgets::TFontStyle::Italic);
        if (f.Underline) style |= static_cast<std::uint8_t>(widgets::TFontStyle::Underline);
        font.Style = style;
        font.Color = widgets::clBlack;
        if (f.Color >= 0 && static_cast<std::size_t>(f.Color) < doc_.Colors.size()) {
            const rt::ColorEntry& c = doc_.Colors[static_cast<std::size_t>(f.Color)];
            if (!c.Automatic) font.Color = widgets::rgb(c.Red, c.Green, c.Blue);
        }
        return font;
    }

    int width_of(const std::u32string& text, const rt::CharFormat& f)
    {
        // The font is set before the box test because box_size() measures with whatever font is
        // current.
        canvas_.Font = font_of(f);
        if (text.size() == 1 && is_box(text[0])) return box_size();
        return canvas_.TextWidth(rt::to_cp1252(text));
    }
    int height_of(const rt::CharFormat& f)
    {
        canvas_.Font = font_of(f);
        return canvas_.TextHeight("X");
    }
    int box_size() { return canvas_.TextHeight("X") * 3 / 4; }
    // 720 twips at 600 dpi make 300 pixels. The product is formed in 64 bits because it could
    // overflow an int.
    int twips_x(std::int32_t twips) const { return static_cast<int>(static_cast<long long>(twips) * req_.DpiX / 1440); }

    // Lays out the part of the paragraph inside the range; false when a line
    // did not fit (stop_ holds its first character).
    bool paragraph(const rt::Paragraph& p, std::size_t start, const std::u32string& text)
    {
        // The characters of the range with their formats.
        std::vector<rt::CharFormat> formats;
        // One format per character, so that formats[i] belongs to text[i]. Raw spans are skipped,
        // which holds only as long as paragraph_text() leaves them out too.
        formats.reserve(text.size());
        rt::CharFormat last{};
        for (const rt::Span& s : p.Spans) {
            if (s.IsRaw()) continue;
            for (std::size_t k = 0; k < s.Text.size(); ++k) formats.push_back(s.Format);
            last = s.Format;
        }
        endFormat_ = last;
        const std::size_t lo = std::max(req_.From, start) - start;
        const std::size_t hi = std::min(req_.To, start + text.size()) - start;
        // True when the paragraph mark itself lies in the range. Only then does an empty paragraph
        // get a line; otherwise the last line is closed only if it has fragments.
        const bool endsHere = start + text.size() < req_.To;

        left_ = req_.Area.Left + twips_x(p.Format.LeftIndent);
        right_ = req_.Area.Right - twips_x(p.Format.RightIndent);
        para_ = &p;
        line_ = Line{};
        line_.Start = start + lo;
        // The first-line indent counts only at the true start of the paragraph; a continuation on
        // the next page starts at the left indent, like the lines after a commit().
        x_ = lo == 0 ? twips_x(p.Format.FirstIndent) : 0;

        std::size_t k = lo;
        while (k < hi) {
            const char32_t c = text[k];
            if (c == rt::kLineBreak) {
                if (!commit(start + k + 1)) return false;
                ++k;
                continue;
            }
            if (c == rt::kTab) {
                x_ = next_tab(x_);
                line_.Width = x_;
                ++k;
                continue;
            }
            if (c == U' ') {
                std::size_t e = k;
                while (e < hi && text[e] == U' ') ++e;
                // Blanks move x_ but never start a new line, so they hang at the end of a full
                // line and the word that wraps after them starts at the left indent.
                add_text(text.substr(k, e - k), formats, k, false);
                k = e;
                continue;
            }
            // A number and its unit are one word.
            std::size_t e = k;
            while (e < hi && (text[e] != U' ' || f_BlankTiesNumberToUnit(text, e)) && text[e] != rt::kTab &&
                   text[e] != rt::kLineBreak)
                ++e;
            if (!word(text, formats, k, e, start)) return false;
            k = e;
        }
        if (endsHere || !line_.Frags.empty()) {
            if (!commit(start + text.size() + 1)) return false;
        }
        return true;
    }

    // Takes and returns distances from left_, while tab stops are measured from the area's left
    // edge. The first stop beyond x wins, which relies on ascending stops. Past the last one a
    // half-inch grid applies: with a step of 72 pixels, a left indent of 10 and x at 70, position
    // 80 goes on to 144, returned as 134.
    int next_tab(int x) const
    {
        const int absolute = left_ + x;
        for (const std::int32_t t : para_->Format.Tabs) {
            const int stop = req_.Area.Left + twips_x(t);
            if (stop > absolute) return stop - left_;
        }
        const int step = std::max(1, twips_x(720));
        const int fromArea = absolute - req_.Area.Left;
        return (fromArea / step + 1) * step + req_.Area.Left - left_;
    }

    // Appends the characters at k (of one kind) to the line, split where
    // the format or a box changes; blanks do not widen the line.
    void add_text(const std::u32string& piece, const std::vector<rt::CharFormat>& formats, std::size_t k,
                  bool visible)
    {
        std::size_t a = 0;
        while (a < piece.size()) {
            std::size_t b = a + 1;
            // A box is always a fragment of its own, since width_of() and draw() recognise one
            // only by a text of exactly one character.
            if (!is_box(piece[a]))
                while (b < piece.size() && !is_box(piece[b]) && formats[k + b] == formats[k + a]) ++b;
            Frag f;
            f.Text = piece.substr(a, b - a);
            f.Format = formats[k + a];
            f.Width = width_of(f.Text, f.Format);
            f.X = x_;
            x_ += f.Width;
            if (visible) line_.Width = x_;
            line_.Frags.push_back(std::move(f));
            a = b;
        }
    }

    // Splits the text into runs just as add_text() does, so the width tested is the width the line
    // later gains.
    int measure(const std::u32string& text, const std::vector<rt::CharFormat>& formats, std::size_t k,
                std::size_t e)
    {
        int w = 0;
        std::size_t a = k;
        while (a < e) {
            std::size_t b = a + 1;
            if (!is_box(text[a]))
                while (b < e && !is_box(text[b]) && formats[b] == formats[a]) ++b;
            w += width_of(text.substr(a, b - a), formats[a]);
            a = b;
        }
        return w;
    }

    // Places one word, on a new line if it would pass the right edge: with 100 pixels available,
    // x_ at 80 and a word of 30, the line is committed and the word starts at 0.
    bool word(const std::u32string& text, const std::vector<rt::CharFormat>& formats, std::size_t k, std::size_t e,
              std::size_t start)
    {
        const int available = right_ - left_;
        const int w = measure(text, formats, k, e);
        // A line holding only blanks or an indent is kept, as breaking it would place an empty
        // line.
        if (x_ + w > available && line_.Width > 0) {
            if (!commit(start + k)) return false;
        }
        if (x_ + w <= available || w == 0) {
            add_text(text.substr(k, e - k), formats, k, true);
            return true;
        }
        // A word wider than the line: as many characters as fit, at least one.
        std::size_t a = k;
        while (a < e) {
            std::size_t b = a;
            while (b < e && x_ + measure(text, formats, a, b + 1) <= available) ++b;
            // Forcing one character onto an empty line guarantees progress; otherwise a column
            // narrower than a character would fill with empty lines.
            if (b == a && line_.Width == 0) b = a + 1;
            if (b > a) add_text(text.substr(a, b - a), formats, a, true);
            // The last part stays on the open line so that later text follows it: seven characters
            // of 30 pixels in a column of 100 are set as 3, 3 and 1, leaving x_ at 30.
            if (b < e && !commit(start + b)) return false;
            a = b;
        }
        return true;
    }

    // Ends the line; the next one starts at next. An empty line (an empty
    // paragraph) has the height of the paragraph's last format.
    bool commit(std::size_t next)
    {
        int height = 0;
        for (const Frag& f : line_.Frags) height = std::max(height, height_of(f.Format));
        if (height == 0) height = height_of(endFormat_);
        const bool first = !placed_;
        // A line ending exactly at Bottom still fits. On failure nothing is drawn and top_ stays
        // below the last placed line.
        if (top_ + height > req_.Area.Bottom && !(first && req_.ForceFirstLine)) {
            stop_ = line_.Start;
            return false;
        }
        if (req_.Draw) draw(height);
        top_ += height;
        placed_ = true;
        line_ = Line{};
        line_.Start = next;
        x_ = 0;
        return true;
    }

    void draw(int height)
    {
        int shift = 0;
        // The width leaves out trailing blanks, so they do not push centred or right-aligned text
        // to the left. An overwide line gives a negative spare and starts at the left edge.
        const int spare = right_ - left_ - line_.Width;
        if (para_->Format.Alignment == rt::Align::Centre) shift = spare / 2;
        if (para_->Format.Alignment == rt::Align::Right) shift = spare;
        if (shift < 0) shift = 0;
        // Neighbouring pieces of one format are set as one text.
        std::vector<Frag> runs;
        for (const Frag& f : line_.Frags) {
            const bool box = f.Text.size() == 1 && is_box(f.Text[0]);
            Frag* last = runs.empty() ? nullptr : &runs.back();
            const bool lastBox = last && last->Text.size() == 1 && is_box(last->Text[0]);
            // The edges must touch because a tab leaves a gap: joining across it would lose the
            // tab stop.
            if (last && !box && !lastBox && last->Format == f.Format && last->X + last->Width == f.X) {
                last->Text += f.Text;
                last->Width += f.Width;
            } else {
                runs.push_back(f);
            }
        }
        for (Frag& f : runs) {
            while (!f.Text.empty() && f.Text.back() == U' ') f.Text.pop_back();
            if (f.Text.empty()) continue;
            canvas_.Font = font_of(f.Format);
            const int h = canvas_.TextHeight("X");
            const int x = left_ + shift + f.X;
            const int y = top_ + height - h;
            if (f.Text.size() == 1 && is_box(f.Text[0])) {
                draw_box(x, y + (h - box_size()) / 2, f.Text[0] == kBoxTicked, canvas_.Font.Color);
                continue;
            }
            canvas_.TextOut(x, y, rt::to_cp1252(f.Text));
        }
    }

    void draw_box(int x, int y, bool ticked, widgets::TColor colour)
    {
        const int s = box_size();
        const widgets::TColor pen = canvas_.PenColor;
        canvas_.PenColor = colour;
        canvas_.FrameRect({x, y, x + s, y + s});
        if (ticked) {
            canvas_.Line(x, y, x + s - 1, y + s - 1);
            canvas_.Line(x, y + s - 1, x + s - 1, y);
        }
        canvas_.PenColor = pen;
    }

    TCanvas& canvas_;
    const rt::Document& doc_;
    const TRichLayoutRequest& req_;
    int top_ = 0;
    bool placed_ = false;
    std::size_t stop_ = 0;
    const rt::Paragraph* para_ = nullptr;
    rt::CharFormat endFormat_{};
    Line line_;
    // left_ and right_ are canvas positions of the current paragraph's column; x_ is the distance
    // from left_ at which the next fragment goes.
    int left_ = 0, right_ = 0, x_ = 0;
};

} // namespace

TRichLayoutResult layout_rich_text(TCanvas& canvas, const rt::Document& document, const TRichLayoutRequest& request)
{
    if (request.From >= request.To) return {request.To, request.Area.Top};
    // Measuring sets the canvas font too, so it is restored even when nothing is drawn.
    const TFont saved = canvas.Font;
    Layouter layouter(canvas, document, request);
    const TRichLayoutResult result = layouter.run();
    canvas.Font = saved;
    return result;
}

} // namespace vx::print
