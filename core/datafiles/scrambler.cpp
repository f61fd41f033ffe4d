#include "core/datafiles/scrambler.h"

#include "core/datafiles/data_files.h"

#include <cstdint>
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
constexpr std::size_t kXorBlock = 16;
// The key repeated from every start position on for a whole block, so that
// a block of printable characters takes its key bytes in one load.
struct RepeatedKey {
    unsigned char k[ScramblerKey.size() + kXorBlock];
    constexpr RepeatedKey() : k{}
    {
        for (std::size_t i = 0; i < sizeof k; ++i)
            k[i] = static_cast<unsigned char>(ScramblerKey[i % ScramblerKey.size()]);
    }
};
constexpr RepeatedKey kRepeatedKey{};

// Blocks of W bytes as one value (the compilers' vector extension: two
// machine words or one vector register).
typedef unsigned char Block16 __attribute__((vector_size(16)));
typedef unsigned char Block8 __attribute__((vector_size(8)));
template <std::size_t W>
struct BlockOf;
template <>
struct BlockOf<16> {
    using type = Block16;
};
template <>
struct BlockOf<8> {
    using type = Block8;
};
template <std::size_t W>
using Block = typename BlockOf<W>::type;

// Whether any byte of the block is below 32: a byte below 32 is one whose
// three upper bits are all clear.
template <std::size_t W>
bool has_control(Block<W> w)
{
    const auto control = (w & 0xE0) == 0;
    std::uint64_t words[W / 8];
    std::memcpy(words, &control, W);
    std::uint64_t any = 0;
    for (std::uint64_t x : words) any |= x;
    return any != 0;
}

// Codes the blocks of W bytes from t[i] on while W bytes are left; k is the
// key position of the next character.
template <std::size_t W>
void xor_blocks(unsigned char* t, std::size_t size, std::size_t& i, std::size_t& k)
{
    constexpr std::size_t n = ScramblerKey.size();
    while (i + W <= size) {
        Block<W> w;
        std::memcpy(&w, t + i, W);
        if (has_control<W>(w)) {
            for (const std::size_t end = i + W; i < end; ++i) {
                if (t[i] < 32) continue;
                t[i] ^= kRepeatedKey.k[k];
                if (++k == n) k = 0;
            }
            continue;
        }
        Block<W> key;
        std::memcpy(&key, kRepeatedKey.k + k, W);
        w ^= key;
        std::memcpy(t + i, &w, W);
        k = (k + W) % n;
        i += W;
    }
}
} // namespace

// Control characters keep their place and take no key position; every other
// character takes the next one. The start reads megabytes of data files, so
// blocks of sixteen, then eight characters without control characters go at
// once (the usual case: the lines are already split).
void P_XorWithKey(char s, std::string& text)
{
    constexpr std::size_t n = ScramblerKey.size();
    std::size_t k = (static_cast<unsigned char>(s) % n + 1) % n; // key position of the next character
    auto* t = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    xor_blocks<16>(t, size, i, k);
    xor_blocks<8>(t, size, i, k);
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
