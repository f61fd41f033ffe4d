/*
 * Maps flat character positions onto the paragraphs and spans of a document and edits ranges
 * through that mapping. Both edits run the same way: the range is located, its paragraph's spans
 * are copied into pieces before, inside and after it, the inside pieces are changed, and the
 * paragraph is rebuilt from all three. Positions found in the flat text go stale once a
 * replacement changes the length.
 */
#include "print/engine/rich_text.h"

#include <vector>

namespace vx::print {

std::u32string flat_text(const rt::Document& document)
{
    std::u32string out;
    for (const rt::Paragraph& p : document.Paragraphs) {
        out += rt::paragraph_text(p);
        // The last paragraph gets its mark too, so the text is one longer per paragraph.
        out += kParagraphMark;
    }
    return out;
}

TFlatPos locate(const rt::Document& document, std::size_t position)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < document.Paragraphs.size(); ++i) {
        const std::size_t length = rt::paragraph_text(document.Paragraphs[i]).size();
        // The position of a paragraph's mark belongs to that paragraph: with "ab" and "c",
        // position 2 gives {0, 2} and 3 gives {1, 0}.
        if (position <= start + length) return {i, position - start};
        start += length + 1;
    }
    // Needs at least one paragraph; with none, the subtraction would wrap around.
    const std::size_t last = document.Paragraphs.size() - 1;
    return {last, rt::paragraph_text(document.Paragraphs[last]).size()};
}

namespace {

std::u32string as_line_breaks(std::u32string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r') {
            out += rt::kLineBreak;
            // CR LF counts as one break; a lone LF is copied unchanged.
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits the paragraph's spans so that the text spans cover [from, to)
// exactly; gives the pieces before, inside and after the range.
struct SpanCut {
    std::vector<rt::Span> Before, Inside, After;
};

SpanCut cut_spans(const rt::Paragraph& paragraph, std::size_t from, std::size_t to)
{
    SpanCut cut;
    std::size_t offset = 0;
    for (const rt::Span& span : paragraph.Spans) {
        // A raw span at the start of a non-empty range falls inside it, one at its end after it.
        // With an empty range it goes before, so inserted text follows it.
        if (span.IsRaw()) {
            (offset < from || (offset == from && from == to) ? cut.Before : offset < to ? cut.Inside : cut.After)
                .push_back(span);
            continue;
        }
        const std::size_t begin = offset;
        const std::size_t end = offset + span.Text.size();
        offset = end;
        auto piece = [&span, begin](std::size_t a, std::size_t b) {
            rt::Span s;
            s.Format = span.Format;
            s.Text = span.Text.substr(a - begin, b - a);
            return s;
        };
        // A span can feed all three parts: "abcdef" cut at [2, 4) gives "ab", "cd" and "ef".
        if (begin < from) cut.Before.push_back(piece(begin, std::min(end, from)));
        if (std::max(begin, from) < std::min(end, to)) cut.Inside.push_back(piece(std::max(begin, from), std::min(end, to)));
        if (end > to && std::max(begin, to) < end) cut.After.push_back(piece(std::max(begin, to), end));
    }
    return cut;
}

rt::CharFormat format_at(const SpanCut& cut, const rt::CharFormat& fallback)
{
    for (const rt::Span& s : cut.Inside)
        if (!s.IsRaw()) return s.Format;
    // Searched backwards, so the nearest preceding text decides.
    for (auto it = cut.Before.rbegin(); it != cut.Before.rend(); ++it)
        if (!it->IsRaw()) return it->Format;
    for (const rt::Span& s : cut.After)
        if (!s.IsRaw()) return s.Format;
    return fallback;
}

// The spans of the range cut out of the paragraph that holds its start; a
// range reaching into a later paragraph ends with the first one.
rt::Paragraph& cut_range(rt::Document& document, std::size_t from, std::size_t to, SpanCut& cut)
{
    const TFlatPos a = locate(document, from);
    const TFlatPos b = locate(document, to);
    rt::Paragraph& paragraph = document.Paragraphs[a.Paragraph];
    const std::size_t end = b.Paragraph == a.Paragraph ? b.Offset : rt::paragraph_text(paragraph).size();
    cut = cut_spans(paragraph, a.Offset, end);
    return paragraph;
}

void join(rt::Paragraph& paragraph, SpanCut&& cut)
{
    // Clearing is possible because the cut holds copies of the spans.
    paragraph.Spans.clear();
    for (auto* part : {&cut.Before, &cut.Inside, &cut.After})
        for (rt::Span& s : *part) {
            if (!s.IsRaw() && s.Text.empty()) continue;
            rt::Span* last = paragraph.Spans.empty() ? nullptr : &paragraph.Spans.back();
            // Merging equal neighbours keeps repeated edits from splitting the text ever finer; a
            // raw span between them prevents it.
            if (last && !last->IsRaw() && !s.IsRaw() && last->Format == s.Format)
                last->Text += s.Text;
            else
                paragraph.Spans.push_back(std::move(s));
        }
}

} // namespace

std::size_t replace_range(rt::Document& document, std::size_t from, std::size_t to, std::u32string_view text,
                          const std::function<void(rt::CharFormat&)>& format)
{
    SpanCut cut;
    rt::Paragraph& paragraph = cut_range(document, from, to, cut);
    // Must be read before the inside pieces are cleared below.
    rt::CharFormat f = format_at(cut, rt::CharFormat{});
    if (format) format(f);
    // Raw spans inside the range survive the replacement and end up behind the new text.
    std::vector<rt::Span> raws;
    for (rt::Span& s : cut.Inside)
        if (s.IsRaw()) raws.push_back(std::move(s));
    cut.Inside.clear();
    const std::u32string value = as_line_breaks(text);
    if (!value.empty()) {
        rt::Span s;
        s.Format = f;
        s.Text = value;
        cut.Inside.push_back(std::move(s));
    }
    for (rt::Span& s : raws) cut.Inside.push_back(std::move(s));
    join(paragraph, std::move(cut));
    // Counted after the line break conversion, so it can differ from the length passed in.
    return value.size();
}

void format_range(rt::Document& document, std::size_t from, std::size_t to,
                  const std::function<void(rt::CharFormat&)>& format)
{
    SpanCut cut;
    rt::Paragraph& paragraph = cut_range(document, from, to, cut);
    // Called once per text piece, so mixed formats keep their other attributes; the function must
    // not be empty here.
    for (rt::Span& s : cut.Inside)
        if (!s.IsRaw()) format(s.Format);
    join(paragraph, std::move(cut));
}

char32_t upper_latin1(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xE4 becomes 0xC4; 0xF7 is the division sign, and the capital of 0xFF lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

} // namespace vx::print
