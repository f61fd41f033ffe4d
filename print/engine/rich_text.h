#pragma once
// The rich text of the print engine seen as one string of characters, as
// the letter fields and the page splitter address it: the paragraphs' texts
// one after the other, each followed by one paragraph mark "\r". Raw groups
// (pictures) take no position. Positions are 0-based.
#include "platform/richtext/rich_document.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vx::print {

inline constexpr char32_t kParagraphMark = U'\r';

std::u32string flat_text(const rt::Document& document);

struct TFlatPos {
    std::size_t Paragraph = 0;
    std::size_t Offset = 0; // character in the paragraph's text
};
// The paragraph and offset of a position; past the end: the end of the
// last paragraph.
TFlatPos locate(const rt::Document& document, std::size_t position);

// Replaces the characters [from, to) of one paragraph by the text; the new
// text takes the format of the first replaced character (of the character
// before when nothing is replaced), changed by `format` when given. A CR LF
// or CR of the text becomes a line break. Returns the number of positions
// the new text takes.
std::size_t replace_range(rt::Document& document, std::size_t from, std::size_t to, std::u32string_view text,
                          const std::function<void(rt::CharFormat&)>& format = {});
// Changes the format of the characters [from, to) of one paragraph.
void format_range(rt::Document& document, std::size_t from, std::size_t to,
                  const std::function<void(rt::CharFormat&)>& format);

// Upper case of a Latin-1 character (the letters of CP1252 text).
char32_t upper_latin1(char32_t c);

} // namespace vx::print
