/*
 * Upper-cases and trims CP1252 text byte by byte on copies, so the caller's text stays unchanged.
 */
#include "core/text/interim_text_helpers.h"

namespace {
unsigned char upper_cp1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c == 0x9A) return 0x8A; // s caron
    if (c == 0x9C) return 0x8C; // oe
    if (c == 0x9E) return 0x8E; // z caron
    if (c == 0xFF) return 0x9F; // y diaeresis
    // 0xE4 becomes 0xC4; 0xF7 is left out because minus 32 would turn the division sign into the
    // multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}
} // namespace

std::string f_UpperCase(std::string_view text)
{
    std::string r(text);
    for (auto& ch : r) ch = static_cast<char>(upper_cp1252(static_cast<unsigned char>(ch)));
    return r;
}

std::string f_Trim(std::string_view text)
{
    // The kept part runs from b up to, not including, e; blanks alone end with b == e.
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
    return std::string(text.substr(b, e - b));
}
