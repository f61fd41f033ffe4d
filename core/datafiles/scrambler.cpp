#include "core/datafiles/scrambler.h"

#include "core/datafiles/data_files.h"

#include <cstring>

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

namespace {
constexpr std::size_t kXorBlock = 8;
// The key repeated from every start position on for a whole block, so that
// a block of printable characters takes its key bytes in one word.
struct RepeatedKey {
    unsigned char k[ScramblerKey.size() + kXorBlock];
    constexpr RepeatedKey() : k{}
    {
        for (std::size_t i = 0; i < sizeof k; ++i)
            k[i] = static_cast<unsigned char>(ScramblerKey[i % ScramblerKey.size()]);
    }
};
constexpr RepeatedKey kRepeatedKey{};

// Whether any of the eight bytes of w is below 32: a byte below 32 is one
// whose three upper bits are all clear.
constexpr std::uint64_t kHigh3 = 0xE0E0E0E0E0E0E0E0ull;
bool has_control(std::uint64_t w)
{
    // Each byte's upper three bits moved onto its top bit position by OR-ing
    // them together: (b & 0xE0) != 0 exactly when the byte is 32 or above.
    const std::uint64_t upper = w & kHigh3;
    const std::uint64_t any = upper | (upper << 1) | (upper << 2); // bit 7 of each byte: any of bits 5..7
    return (~any & 0x8080808080808080ull) != 0;
}
} // namespace

// Control characters keep their place and take no key position; every other
// character takes the next one. The start reads megabytes of data files, so
// words of eight characters without control characters go at once (the
// usual case: the lines are already split).
void P_XorWithKey(char s, std::string& text)
{
    constexpr std::size_t n = ScramblerKey.size();
    std::size_t k = (static_cast<unsigned char>(s) % n + 1) % n; // key position of the next character
    auto* t = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + kXorBlock <= size;) {
        std::uint64_t w;
        std::memcpy(&w, t + i, sizeof w);
        if (has_control(w)) {
            for (const std::size_t end = i + kXorBlock; i < end; ++i) {
                if (t[i] < 32) continue;
                t[i] ^= kRepeatedKey.k[k];
                if (++k == n) k = 0;
            }
            continue;
        }
        std::uint64_t key;
        std::memcpy(&key, kRepeatedKey.k + k, sizeof key);
        w ^= key;
        std::memcpy(t + i, &w, sizeof w);
        k += kXorBlock;
        if (k >= n) k -= n;
        i += kXorBlock;
    }
    for (; i < size; ++i) {
        if (t[i] < 32) continue;
        t[i] ^= kRepeatedKey.k[k];
        if (++k == n) k = 0;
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
