/*
 * Converts between CP1252 lines and the span-based document model, and provides the helpers that
 * extend a document. Lines enter through from_cp1252 and append_text and leave through
 * paragraph_text and to_cp1252, so raw groups never reach the plain text. The font and colour
 * lookups may add to the document's tables.
 */
#include "platform/richtext/rich_document.h"

#include "core/base/cp1252.h"

namespace vx::rt {

std::u32string from_cp1252(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    // Read as unsigned char, since bytes from 0x80 up would be negative where char is signed.
    for (unsigned char c : text) out.push_back(cp1252_to_unicode(c));
    return out;
}

std::string to_cp1252(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t u : text) {
        const int b = unicode_to_cp1252(u);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

std::u32string paragraph_text(const Paragraph& paragraph)
{
    std::u32string text;
    for (const auto& span : paragraph.Spans)
        if (!span.IsRaw()) text += span.Text;
    return text;
}

std::vector<std::string> plain_lines(const Document& document)
{
    std::vector<std::string> lines;
    // An empty document has no lines, as an empty edit control.
    if (document.Paragraphs.size() == 1 && document.Paragraphs[0].Spans.empty()) return lines;
    for (const auto& paragraph : document.Paragraphs) {
        const std::u32string text = paragraph_text(paragraph);
        std::size_t start = 0;
        // Runs one step past the end to emit the text after the last break. "a\nb\n" therefore
        // gives "a", "b" and "", and an empty paragraph gives one empty line.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != kLineBreak) continue;
            lines.push_back(to_cp1252(std::u32string_view(text).substr(start, i - start)));
            start = i + 1;
        }
    }
    return lines;
}

void append_text(Paragraph& paragraph, const CharFormat& format, std::u32string_view text)
{
    if (text.empty()) return;
    // A raw span is never extended, even when its format matches, because its Text is left out of
    // paragraph_text.
    if (!paragraph.Spans.empty() && !paragraph.Spans.back().IsRaw() && paragraph.Spans.back().Format == format) {
        paragraph.Spans.back().Text += text;
        return;
    }
    Span span;
    span.Format = format;
    span.Text = text;
    paragraph.Spans.push_back(std::move(span));
}

Document document_from_lines(const std::vector<std::string>& lines, const CharFormat& format)
{
    Document document;
    // A new document already holds one empty paragraph, which would otherwise stand before the
    // first line.
    document.Paragraphs.clear();
    for (const auto& line : lines) {
        Paragraph paragraph;
        // An empty line yields a paragraph without spans, so a single empty line makes an empty
        // document and plain_lines returns nothing for it.
        append_text(paragraph, format, from_cp1252(line));
        document.Paragraphs.push_back(std::move(paragraph));
    }
    if (document.Paragraphs.empty()) document.Paragraphs.emplace_back();
    return document;
}

std::int32_t font_index(Document& document, std::u32string_view face)
{
    std::int32_t next = 0;
    for (const auto& font : document.Fonts) {
        if (font.Name == face) return font.Number;
        // Fonts are identified by Number, not by position: with numbers 0 and 5 in the table, a
        // new face gets 6.
        if (font.Number >= next) next = font.Number + 1;
    }
    FontEntry font;
    font.Number = next;
    font.Name = face;
    font.Charset = 0;
    document.Fonts.push_back(std::move(font));
    return next;
}

std::int32_t color_index(Document& document, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Entry 0 is set aside for the automatic colour, which the search skips. Asking for black on
    // an empty table therefore returns 1.
    if (document.Colors.empty()) document.Colors.push_back(ColorEntry{true, 0, 0, 0});
    for (std::size_t i = 0; i < document.Colors.size(); ++i) {
        const auto& c = document.Colors[i];
        if (!c.Automatic && c.Red == red && c.Green == green && c.Blue == blue) return static_cast<std::int32_t>(i);
    }
    document.Colors.push_back(ColorEntry{false, red, green, blue});
    return static_cast<std::int32_t>(document.Colors.size() - 1);
}

} // namespace vx::rt
