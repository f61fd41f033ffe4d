#include "core/datafiles/scrambler.h"

#include "core/datafiles/data_files.h"

static_assert(ScramblerKey.size() == 11, "the stored files depend on an 11-character key");

namespace {
constexpr bool key_keeps_printables()
{
    for (char k : ScramblerKey)
        if (static_cast<unsigned char>(k) == 0 || static_cast<unsigned char>(k) >= 32) return false;
    return true;
}
static_assert(key_keeps_printables(), "every key character must be 1..31");
} // namespace

namespace vx {
std::mt19937& scrambler_random()
{
    return gDataFiles.Random;
}
void reset_scrambler_random(std::uint32_t seed)
{
    gDataFiles.Random.seed(seed);
}
} // namespace vx

void P_XorWithKey(char s, std::string& text)
{
    constexpr int n = static_cast<int>(ScramblerKey.size());
    int p = static_cast<unsigned char>(s) % n + 1; // 1-based key position
    for (auto& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32) continue;
        if (++p > n) p = 1;
        ch = static_cast<char>(c ^ static_cast<unsigned char>(ScramblerKey[static_cast<std::size_t>(p - 1)]));
    }
}

void P_ScrambleText(std::string& text, char s)
{
    if (s == '\0') {
        auto& rng = vx::scrambler_random();
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<int> letter(0, 25);
        const bool upper = unit(rng) > 0.5;
        s = static_cast<char>((upper ? 'A' : 'a') + letter(rng));
    }
    P_XorWithKey(s, text);
    text.insert(text.begin(), s);
}

std::string f_ScrambleText(const std::string& text)
{
    std::string r = text;
    P_ScrambleText(r, '\0');
    return r;
}

void P_UnscrambleText(std::string& text)
{
    if (text.empty()) return;
    const char s = text.front();
    text.erase(0, 1);
    P_XorWithKey(s, text);
}

std::string f_UnscrambleText(const std::string& text)
{
    std::string r = text;
    P_UnscrambleText(r);
    return r;
}
