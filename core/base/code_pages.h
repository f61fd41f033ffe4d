#pragma once
// The Windows code pages besides 1252 that stored texts may use: 1250
// (central European), 1251 (Cyrillic), 1253 (Greek) and 1254 (Turkish).
#include <string>
#include <string_view>

namespace vx {

// True for 1250, 1251, 1252, 1253 and 1254.
bool code_page_known(int codePage) noexcept;

// Unicode code point of a byte in the code page; unknown code pages read as
// 1252, unassigned bytes as the C1 control of the same value.
char32_t code_page_to_unicode(int codePage, unsigned char c) noexcept;

// The byte of a code point in the code page, or -1 when it has none.
int unicode_to_code_page(int codePage, char32_t u) noexcept;

// A text of the code page as UTF-8, and back (characters the code page
// lacks become '?', malformed UTF-8 bytes are taken as bytes of their own).
std::string code_page_to_utf8(int codePage, std::string_view s);
std::string utf8_to_code_page(int codePage, std::string_view s);

} // namespace vx
