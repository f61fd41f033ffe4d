#pragma once
// The rich-text document model: what the program's texts (letterheads,
// remarks, result and screen texts, info texts) hold once read from RTF.
// Text is Unicode; formats are the handful the panes can set. Groups the
// model does not understand (pictures, objects, "{\*...}" destinations) are
// kept as raw bytes so that writing the document gives them back unchanged.
#include <cstdint>
#include <string>
#include <vector>

namespace vx::rt {

// Character format of a run. Font and colour are indices into the
// document's tables; the size is in half points (RTF "\fs").
struct CharFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::int32_t Font = 0;
    std::int32_t Size = 24;
    std::int32_t Color = 0;
    bool operator==(const CharFormat&) const = default;
};

enum class Align : std::uint8_t { Left, Centre, Right, Justify };

// Paragraph format; indents and tab stops in twips (1/20 point), the
// first-line indent relative to the left indent as in RTF.
struct ParaFormat {
    Align Alignment = Align::Left;
    std::int32_t LeftIndent = 0;
    std::int32_t RightIndent = 0;
    std::int32_t FirstIndent = 0;
    std::vector<std::int32_t> Tabs;
    bool operator==(const ParaFormat&) const = default;
};

// Special characters of the text: a tab is U+0009 and a line break inside
// the paragraph U+000A; the RTF symbols "\~", "\-" and "\_" are U+00A0,
// U+00AD and U+2011.
inline constexpr char32_t kTab = U'\t';
inline constexpr char32_t kLineBreak = U'\n';
inline constexpr char32_t kNoBreakSpace = 0x00A0;
inline constexpr char32_t kSoftHyphen = 0x00AD;
inline constexpr char32_t kNoBreakHyphen = 0x2011;

// A run of equally formatted text, or (Raw not empty) one opaque group,
// braces included, kept byte for byte.
struct Span {
    CharFormat Format;
    std::u32string Text;
    std::string Raw;
    bool IsRaw() const { return !Raw.empty(); }
    bool operator==(const Span&) const = default;
};

struct Paragraph {
    ParaFormat Format;
    std::vector<Span> Spans;
    bool operator==(const Paragraph&) const = default;
};

// One entry of the font table: "\fN", its family word without the backslash
// ("fnil", "fswiss" ...), "\fcharsetN" (-1 when absent), "\fprqN" (-1 when
// absent) and the face name.
struct FontEntry {
    std::int32_t Number = 0;
    std::string Family = "fnil";
    std::int32_t Charset = -1;
    std::int32_t Pitch = -1;
    std::u32string Name;
    bool operator==(const FontEntry&) const = default;
};

// One entry of the colour table; Automatic for the empty first entry.
struct ColorEntry {
    bool Automatic = false;
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const ColorEntry&) const = default;
};

struct Document {
    std::int32_t DefaultFont = 0;
    std::vector<FontEntry> Fonts;
    std::vector<ColorEntry> Colors;
    // Opaque groups that stand before the text (style sheet, document
    // information, generator ...).
    std::vector<std::string> HeaderGroups;
    // Never empty: a document without text has one empty paragraph.
    std::vector<Paragraph> Paragraphs{Paragraph{}};
    bool operator==(const Document&) const = default;
};

// The text of a paragraph without raw groups.
std::u32string paragraph_text(const Paragraph& paragraph);
// The document's text as CP1252 lines: one per paragraph, a line break
// inside a paragraph starts a new line; characters without a CP1252 byte
// become '?'. An empty document (one empty paragraph) has no lines.
std::vector<std::string> plain_lines(const Document& document);
// A document of CP1252 lines, one paragraph each, in the given format.
Document document_from_lines(const std::vector<std::string>& lines, const CharFormat& format = {});
// Appends text to the paragraph: to its last span when that has the same
// format, as a new span otherwise.
void append_text(Paragraph& paragraph, const CharFormat& format, std::u32string_view text);
// The index of the font of that face, added to the table when missing.
std::int32_t font_index(Document& document, std::u32string_view face);
// The index of a colour, added to the table when missing.
std::int32_t color_index(Document& document, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Unicode <-> CP1252 for the model's texts.
std::u32string from_cp1252(std::string_view text);
std::string to_cp1252(std::u32string_view text);

} // namespace vx::rt
