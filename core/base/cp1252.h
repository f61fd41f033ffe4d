#pragma once
// Texts are byte strings in code page 1252, as the stored files are. UTF-8 is
// used only at the boundaries (terminal, Qt, file names).
//
// Source files stay ASCII: write CP1252 text either with byte escapes
// ("\xB0" + "C") or as a UTF-8 literal spelled with universal character names
// through the _cp suffix: u8"\u00B0C"_cp.
#include <string>
#include <string_view>

namespace vx {

// Unicode code point of a CP1252 byte; the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same
// value, as Windows does.
char32_t cp1252_to_unicode(unsigned char c) noexcept;

// CP1252 byte for a code point, or -1 when the code page has none.
int unicode_to_cp1252(char32_t u) noexcept;

std::string cp1252_to_utf8(std::string_view s);

// Characters without a CP1252 byte become '?'; malformed UTF-8 bytes are taken
// as CP1252 bytes of their own, so that Latin-1 input survives.
std::string utf8_to_cp1252(std::string_view s);

inline namespace literals {
inline std::string operator""_cp(const char8_t* s, std::size_t n)
{
    return utf8_to_cp1252(std::string_view(reinterpret_cast<const char*>(s), n));
}
} // namespace literals

} // namespace vx
