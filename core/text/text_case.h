#pragma once
// Upper-casing of CP1252 text by one fixed table. The original program used
// the regional settings of the system; the stored files are CP1252 and the
// comparisons must give the same answer on every machine, so the table is
// fixed here instead of taken from the C locale: ASCII letters, the accented
// letters 0xE0..0xFE (except the division sign 0xF7) and the four letters of
// the 0x80 row: s caron 0x9A -> 0x8A, oe 0x9C -> 0x8C, z caron 0x9E -> 0x8E,
// y diaeresis 0xFF -> 0x9F. Sharp s (0xDF) and micro (0xB5) have no
// upper-case form in the code page and stay.
#include <array>
#include <string>
#include <string_view>

namespace vx {

constexpr std::array<unsigned char, 256> make_cp1252_upper_table()
{
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    t[0x9A] = 0x8A;
    t[0x9C] = 0x8C;
    t[0x9E] = 0x8E;
    t[0xFF] = 0x9F;
    return t;
}

inline constexpr std::array<unsigned char, 256> kCp1252Upper = make_cp1252_upper_table();

inline char cp1252_upper(char c) noexcept
{
    return static_cast<char>(kCp1252Upper[static_cast<unsigned char>(c)]);
}

inline std::string cp1252_upper(std::string_view s)
{
    std::string r(s);
    for (char& c : r) c = cp1252_upper(c);
    return r;
}

} // namespace vx
