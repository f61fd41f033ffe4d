#pragma once
// The program's reversible line scrambling. Every line of a compiled data file
// (except the info-text RTF files) and several other program text files are
// stored scrambled: a start letter followed by the text XOR-ed with a fixed
// 11-character key, walked cyclically from a position chosen by the letter.
//
// Characters below 32 (tab, line ends) are left alone and do not advance the
// key position, and every key character is below 32, so a character of 32 or
// above keeps bits 5 to 7 and stays at 32 or above: a scrambled line never
// holds a new control character, and CR LF still ends it. Files compiled with
// one key can only be read with the same key.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// The key of every scrambled file; fixed for the whole program and its files.
inline constexpr std::string_view ScramblerKey{"\x13\x05\x1A\x0B\x1E\x02\x17\x0E\x19\x07\x11", 11};

// XOR step with start letter s (its own inverse).
void P_XorWithKey(char s, std::string& text);
// Scrambles in place; s = '\0' draws a random letter A-Z or a-z. The letter is
// put in front, so an empty text becomes the single letter.
void P_ScrambleText(std::string& text, char s);
std::string f_ScrambleText(const std::string& text);
// Reverses P_ScrambleText in place; an empty text stays empty.
void P_UnscrambleText(std::string& text);
std::string f_UnscrambleText(const std::string& text);

namespace vx {
// Random source of the start letters. Seeded with a fixed value at program
// start and after reset_scrambler_random, so tests are deterministic; the
// letters carry no secret.
std::mt19937& scrambler_random();
void reset_scrambler_random(std::uint32_t seed = 5489u);
} // namespace vx
