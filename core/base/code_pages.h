#pragma once
// The Windows code pages besides 1252 that stored texts may use: 1250
// (central European), 1251 (Cyrillic), 1253 (Greek) and 1254 (Turkish).
namespace vx {

// True for 1250, 1251, 1252, 1253 and 1254.
bool code_page_known(int codePage) noexcept;

// Unicode code point of a byte in the code page; unknown code pages read as
// 1252, unassigned bytes as the C1 control of the same value.
char32_t code_page_to_unicode(int codePage, unsigned char c) noexcept;

} // namespace vx
