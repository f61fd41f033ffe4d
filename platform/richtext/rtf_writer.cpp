/*
 * Writes a Document as RTF in the order the reader relies on: fonts, colours and header groups
 * first, then the paragraphs with their spans. Text goes through put_char(), which chooses the
 * shortest escape that fits, and formats are written as a full reset followed by what differs.
 * write_rtf() remembers the last character format and repeats it only on a change. rtf_escape()
 * stands apart and turns plain CP1252 text into a fragment for insertion.
 */
#include "platform/richtext/rtf.h"

#include "core/base/cp1252.h"

namespace vx::rt {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void put_number(std::string& out, std::int64_t n) { out += std::to_string(n); }

void put_hex_byte(std::string& out, unsigned char b)
{
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 15];
}

void put_unicode_unit(std::string& out, std::uint32_t unit)
{
    out += "\\u";
    put_number(out, unit > 0x7FFF ? std::int64_t(unit) - 65536 : std::int64_t(unit));
    out += '?';
}

// One character of text. In a font name a ";" would end the entry: it is
// written as a hex escape there.
void put_char(std::string& out, char32_t c, bool inFontName)
{
    switch (c) {
    case U'\\': out += "\\\\"; return;
    case U'{': out += "\\{"; return;
    case U'}': out += "\\}"; return;
    case kTab: out += "\\tab "; return;
    case kLineBreak: out += "\\line "; return;
    case kNoBreakSpace: out += "\\~"; return;
    case kSoftHyphen: out += "\\-"; return;
    case kNoBreakHyphen: out += "\\_"; return;
    default: break;
    }
    // Control characters other than the tab and line break handled above are dropped.
    if (c < 0x20) return;
    if (c == U';' && inFontName) return put_hex_byte(out, ';');
    if (c < 0x7F) {
        out += static_cast<char>(c);
        return;
    }
    const int b = unicode_to_cp1252(c);
    if (b >= 0x80) return put_hex_byte(out, static_cast<unsigned char>(b));
    if (c > 0xFFFF) {
        const char32_t v = c - 0x10000;
        put_unicode_unit(out, 0xD800 + (v >> 10));
        put_unicode_unit(out, 0xDC00 + (v & 0x3FF));
        return;
    }
    put_unicode_unit(out, c);
}

void put_text(std::string& out, std::u32string_view text, bool inFontName = false)
{
    for (char32_t c : text) put_char(out, c, inFontName);
}

// Adds no delimiter: the caller must go on with something that cannot extend the number, such as a
// space, a backslash or a ";".
void put_word(std::string& out, const char* word, std::int64_t n)
{
    out += '\\';
    out += word;
    put_number(out, n);
}

void put_char_format(std::string& out, const CharFormat& f)
{
    // "\plain" clears the earlier format, so nothing has to be switched off one by one.
    out += "\\plain";
    put_word(out, "f", f.Font);
    put_word(out, "fs", f.Size);
    if (f.Color != 0) put_word(out, "cf", f.Color);
    if (f.Bold) out += "\\b";
    if (f.Italic) out += "\\i";
    if (f.Underline) out += "\\ul";
    // Ends the last control word. Without it, the text "12" after "\fs24" would be read as size
    // 2412.
    out += ' ';
}

void put_para_format(std::string& out, const ParaFormat& p)
{
    out += "\\pard";
    switch (p.Alignment) {
    case Align::Left: break;
    case Align::Centre: out += "\\qc"; break;
    case Align::Right: out += "\\qr"; break;
    case Align::Justify: out += "\\qj"; break;
    }
    if (p.LeftIndent != 0) put_word(out, "li", p.LeftIndent);
    if (p.RightIndent != 0) put_word(out, "ri", p.RightIndent);
    if (p.FirstIndent != 0) put_word(out, "fi", p.FirstIndent);
    for (std::int32_t t : p.Tabs) put_word(out, "tx", t);
    out += ' ';
}

} // namespace

std::string write_rtf(const Document& document)
{
    std::string out;
    std::size_t estimate = 256;
    for (const auto& p : document.Paragraphs)
        for (const auto& s : p.Spans) estimate += s.Raw.size() + s.Text.size() + 16;
    out.reserve(estimate);

    out += "{\\rtf1\\ansi\\ansicpg1252";
    put_word(out, "deff", document.DefaultFont);
    out += "\\uc1";
    if (!document.Fonts.empty()) {
        out += "{\\fonttbl";
        for (const auto& f : document.Fonts) {
            out += '{';
            put_word(out, "f", f.Number);
            out += '\\';
            out += f.Family;
            // A negative charset or pitch counts as not given and writes no word.
            if (f.Charset >= 0) put_word(out, "fcharset", f.Charset);
            if (f.Pitch >= 0) put_word(out, "fprq", f.Pitch);
            out += ' ';
            put_text(out, f.Name, true);
            out += ";}";
        }
        out += '}';
    }
    if (!document.Colors.empty()) {
        out += "{\\colortbl";
        for (const auto& c : document.Colors) {
            // An automatic colour is a bare ";", which the reader turns back into an automatic
            // entry.
            if (!c.Automatic) {
                put_word(out, "red", c.Red);
                put_word(out, "green", c.Green);
                put_word(out, "blue", c.Blue);
            }
            out += ';';
        }
        out += '}';
    }
    // These must precede the paragraphs, since the reader files them as header groups only before
    // the first content.
    for (const auto& g : document.HeaderGroups) out += g;

    // Matches the reader's state after "\deff", so text in the default format needs no format
    // words. It carries over between paragraphs because "\pard" leaves character formatting alone.
    CharFormat current;
    current.Font = document.DefaultFont;
    for (const auto& paragraph : document.Paragraphs) {
        out += "\r\n";
        put_para_format(out, paragraph.Format);
        for (const auto& span : paragraph.Spans) {
            if (span.IsRaw()) {
                // A raw group restores the format at its "}", so current stays valid.
                out += span.Raw;
                continue;
            }
            if (span.Text.empty()) continue;
            if (!(span.Format == current)) {
                put_char_format(out, span.Format);
                current = span.Format;
            }
            put_text(out, span.Text);
        }
        // The line break that follows ends this word and is not read as text.
        out += "\\par";
    }
    out += "\r\n}";
    return out;
}

std::string rtf_escape(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + 8);
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp1252[i]);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one break: "a\r\nb" becomes "a\par b". A lone CR or LF also gives
            // one.
            if (c == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
            out += "\\par ";
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c >= 0x80) {
            put_hex_byte(out, c);
        } else if (c >= 0x20) {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace vx::rt
