#pragma once
// The LZHUF byte coder: LZSS over a 4096-byte ring with one binary search tree
// per first byte, adaptive Huffman coding of literals and match lengths and a
// static prefix code for the upper 6 bits of match positions. The packed bits
// are those of the classic LZHUF stream, which project files written by every
// earlier program version hold, so nothing here may change the bit stream.
//
// The coder is a template over its byte source and sink so that the string
// packer runs without a callback per byte; lzhuf.h wraps it in the callback
// interface. A source has `int get()` (a byte 0..255, or -1 at the end), a
// sink `void put(unsigned char)`; the packer reads a source that also has
// `std::string_view take()` (all bytes not yet read) in place. The program
// unpacks a text in memory with decode_text(); decode() serves any source and
// sink. Both take an observer that sees every decoded symbol (tests use it to
// check which matches the packer chose); it is a no-op in the program.
//
// All working storage belongs to one call, so the coder keeps no state
// between calls and may run on any thread.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace vx::lzh {

inline constexpr int kRing = 4096;                     // N
inline constexpr int kLookAhead = 60;                  // F: longest match
inline constexpr int kThreshold = 2;                   // shortest coded match is 3
inline constexpr int kNil = kRing;                     // "no node" in the match trees
inline constexpr int kSymbols = 256 - kThreshold + kLookAhead; // 314
inline constexpr int kNodes = 2 * kSymbols - 1;        // 627
inline constexpr int kRoot = kNodes - 1;               // 626
inline constexpr std::uint16_t kMaxFreq = 0x8000;

// Static prefix code of the upper 6 position bits: canonical, in ascending
// order of value, with the code lengths 3 (0), 4 (1..3), 5 (4..11), 6 (12..23),
// 7 (24..47) and 8 (48..63). Codes are kept left-aligned in one byte.
struct PositionCode {
    std::uint8_t code[64];  // left-aligned code per upper-6-bit value
    std::uint8_t len[64];   // its length in bits
    std::uint8_t dcode[256]; // value whose code prefixes the byte
    std::uint8_t dlen[256];  // that code's length
    constexpr PositionCode() : code{}, len{}, dcode{}, dlen{}
    {
        int v = 0;
        unsigned next = 0;  // next canonical code, right-aligned, at length L
        for (int L = 3; L <= 8; ++L) {
            const int count = L == 3 ? 1 : L == 4 ? 3 : L == 5 ? 8 : L == 6 ? 12 : L == 7 ? 24 : 16;
            for (int k = 0; k < count; ++k, ++v, ++next) {
                len[v] = static_cast<std::uint8_t>(L);
                code[v] = static_cast<std::uint8_t>(next << (8 - L));
                const int first = code[v];
                const int span = 1 << (8 - L);
                for (int b = first; b < first + span; ++b) {
                    dcode[b] = static_cast<std::uint8_t>(v);
                    dlen[b] = static_cast<std::uint8_t>(L);
                }
            }
            next <<= 1;
        }
    }
};
inline constexpr PositionCode kPositionCode{};

// Adaptive Huffman tree over the 314 symbols, shared by both directions.
struct Huffman {
    std::uint16_t freq[kNodes + 1];        // entry 627 is the sentinel 0xFFFF
    std::uint16_t son[kNodes];             // >= 627: leaf of symbol son - 627
    std::uint16_t prnt[kNodes + kSymbols]; // parent of node, and of leaf s at 627 + s

    void start()
    {
        for (int i = 0; i < kSymbols; ++i) {
            freq[i] = 1;
            son[i] = static_cast<std::uint16_t>(i + kNodes);
            prnt[i + kNodes] = static_cast<std::uint16_t>(i);
        }
        for (int i = 0, j = kSymbols; j <= kRoot; i += 2, ++j) {
            freq[j] = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
            son[j] = static_cast<std::uint16_t>(i);
            prnt[i] = prnt[i + 1] = static_cast<std::uint16_t>(j);
        }
        freq[kNodes] = 0xFFFF;
        prnt[kRoot] = 0;
    }

    // Halves the frequencies and rebuilds the tree; runs when the root count
    // reaches 0x8000 so that no count overflows 16 bits.
    [[gnu::noinline]] void rebuild()
    {
        int j = 0;
        for (int i = 0; i < kNodes; ++i) {
            if (son[i] >= kNodes) {
                freq[j] = static_cast<std::uint16_t>((freq[i] + 1) / 2);
                son[j] = son[i];
                ++j;
            }
        }
        for (int i = 0, jj = kSymbols; jj < kNodes; i += 2, ++jj) {
            const unsigned f = static_cast<unsigned>(freq[i]) + freq[i + 1];
            freq[jj] = static_cast<std::uint16_t>(f);
            int k = jj - 1;
            while (f < freq[k]) --k;
            ++k;
            const std::size_t moved = static_cast<std::size_t>(jj - k);
            std::memmove(&freq[k + 1], &freq[k], moved * sizeof freq[0]);
            freq[k] = static_cast<std::uint16_t>(f);
            std::memmove(&son[k + 1], &son[k], moved * sizeof son[0]);
            son[k] = static_cast<std::uint16_t>(i);
        }
        for (int i = 0; i < kNodes; ++i) {
            const int k = son[i];
            if (k >= kNodes) {
                prnt[k] = static_cast<std::uint16_t>(i);
            } else {
                prnt[k] = prnt[k + 1] = static_cast<std::uint16_t>(i);
            }
        }
    }

    // Runs once per symbol in both directions: inline in their loops.
    [[gnu::always_inline]] void update(int symbol)
    {
        if (freq[kRoot] == kMaxFreq) rebuild();
        // Indices as machine words: no sign extension on every level.
        constexpr std::size_t nodes = kNodes;
        std::size_t c = prnt[static_cast<std::size_t>(symbol) + nodes];
        do {
            const unsigned k = ++freq[c];
            std::size_t l = c + 1;
            if (k > freq[l]) {
                while (k > freq[++l]) {}
                --l;
                freq[c] = freq[l];
                freq[l] = static_cast<std::uint16_t>(k);
                const std::size_t i = son[c];
                prnt[i] = static_cast<std::uint16_t>(l);
                if (i < nodes) prnt[i + 1] = static_cast<std::uint16_t>(l);
                const std::size_t j = son[l];
                son[l] = static_cast<std::uint16_t>(i);
                prnt[j] = static_cast<std::uint16_t>(c);
                if (j < nodes) prnt[j + 1] = static_cast<std::uint16_t>(c);
                son[c] = static_cast<std::uint16_t>(j);
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }
};

// Bits go out most significant first; the last byte is padded with zero bits.
template <class Sink>
class BitWriter {
public:
    explicit BitWriter(Sink& sink) : sink_(sink) {}

    // Puts the `len` leading bits of the left-aligned 32-bit code `code`.
    void put(int len, std::uint32_t code)
    {
        acc_ |= (static_cast<std::uint64_t>(code) << 32) >> count_;
        count_ += len;
        while (count_ >= 8) {
            sink_.put(static_cast<unsigned char>(acc_ >> 56));
            acc_ <<= 8;
            count_ -= 8;
        }
    }
    void flush()
    {
        if (count_ > 0) sink_.put(static_cast<unsigned char>(acc_ >> 56));
        acc_ = 0;
        count_ = 0;
    }

private:
    Sink& sink_;
    std::uint64_t acc_ = 0; // pending bits, left-aligned
    int count_ = 0;         // below 8 between calls
};

// The bits of a packed text in memory, most significant first. Past the end
// the reader supplies zero bits, as the classic decoder does; overrun() tells
// whether any bit taken was such padding (the stream is then truncated). The
// bits wait left-aligned in a 64-bit register that is topped up eight bytes at
// a time: bits beyond `count_` may already hold the following bytes, and a
// later top-up writes the same bits there again.
class BitReader {
public:
    explicit BitReader(std::string_view code)
        : data_(reinterpret_cast<const unsigned char*>(code.data())), size_(code.size())
    {
    }

    // At least 56 bits wait afterwards.
    void refill()
    {
        if (count_ >= 56) return;
        if (next_ + 8 <= size_) [[likely]] {
            std::uint64_t w;
            std::memcpy(&w, data_ + next_, 8);
            if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
            buf_ |= w >> count_;
            const int bytes = (63 - count_) >> 3;
            next_ += static_cast<std::size_t>(bytes);
            count_ += 8 * bytes;
        } else {
            while (count_ < 56) {
                const std::uint64_t b = next_ < size_ ? data_[next_] : 0;
                buf_ |= b << (56 - count_);
                ++next_;
                count_ += 8;
            }
        }
    }
    // The waiting bits, left-aligned; refill() first.
    std::uint64_t peek() const noexcept { return buf_; }
    void take(int n) noexcept
    {
        buf_ <<= n;
        count_ -= n;
    }
    // The leaf reached from node `c` by following bits through `son` (a
    // child pair at son[c], son[c + 1]); nodes below `leaves` are inner nodes.
    unsigned walk(const std::uint16_t* son, unsigned c, unsigned leaves)
    {
        while (c < leaves) {
            refill();
            std::uint64_t b = buf_;
            int used = 0;
            do {
                c = son[c + static_cast<unsigned>(b >> 63)];
                b <<= 1;
                ++used;
            } while (c < leaves && used < count_);
            buf_ = b;
            count_ -= used;
        }
        return c;
    }
    // True when more bits were taken than the text holds.
    bool overrun() const noexcept { return 8 * static_cast<std::uint64_t>(next_) - static_cast<std::uint64_t>(count_) > 8 * static_cast<std::uint64_t>(size_); }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t next_ = 0;  // next byte to load; beyond size_ once padding was loaded
    std::uint64_t buf_ = 0; // bits not yet taken, left-aligned
    int count_ = 0;         // how many
};
// Ring content at the start of both directions: positions 0..4035 (N - F)
// hold blanks as the format prescribes; every other position, the mirror
// 4096..4154 included, starts as a zero byte. The format leaves those open,
// but the packer may match against them while the look-ahead is not yet
// filled, so the packed bytes depend on this choice (never the unpacked text).
inline std::vector<unsigned char> initial_ring()
{
    std::vector<unsigned char> ring(kRing + kLookAhead - 1, 0);
    std::fill(ring.begin(), ring.begin() + (kRing - kLookAhead), static_cast<unsigned char>(' '));
    return ring;
}

// `Shortcuts` enables the two search savings of the insertion (prefix
// skipping and taking over the next node of a repeat); tests run both
// settings and require the same code, since either changes only the work,
// never the result.
template <class Source, class Sink, bool Shortcuts = true>
class Encoder {
public:
    Encoder(Source& source, Sink& sink) : source_(source), out_(sink)
    {
        const std::vector<unsigned char> ring = initial_ring();
        ring_.fill(0);
        std::copy(ring.begin(), ring.end(), ring_.begin());
        son_.fill(kNil);
        dad_.fill(kNil);
        huff_.start();
    }

    // Packs the whole source; returns the number of input bytes.
    std::int32_t run()
    {
        constexpr int kMask = kRing - 1;
        int s = 0;
        int r = kRing - kLookAhead;
        int len = 0;
        // The unread input is [in, in_end); both live in registers.
        const unsigned char* in = nullptr;
        const unsigned char* in_end = nullptr;
        len = fill_lookahead(r, in, in_end);
        std::int64_t count = len;
        for (int i = 1; i <= kLookAhead; ++i) search_and_insert(r - i);
        // The insertion state lives in locals: a store into the ring may
        // alias any member, so members would be reloaded after every byte.
        const Found found = search_and_insert(r);
        int replaced = found.replaced;
        int match_length = found.length;
        int match_position = found.position;
        do {
            if (match_length > len) match_length = len;
            if (match_length <= kThreshold) {
                match_length = 1;
                encode_char(ring_[static_cast<std::size_t>(r)]);
            } else {
                encode_char(255 - kThreshold + match_length);
                encode_position(match_position);
            }
            const int last = match_length;
            int i = 0;
            while (i < last) {
                if (in == in_end) {
                    std::tie(in, in_end) = next_block();
                    if (in == in_end) break;
                }
                if (Shortcuts && replaced >= 0) {
                    // Inside a repeat: the steps of insert() in a loop of
                    // their own, with the match taken from the last node
                    // taken over at its end.
                    const int steps = static_cast<int>(std::min<std::ptrdiff_t>(last - i, in_end - in));
                    int q = replaced;
                    int k = 0;
                    bool left_repeat = false;
                    for (; k < steps; ++k) {
                        const unsigned char c = in[k];
                        remove(s);
                        ring_[static_cast<std::size_t>(s)] = c;
                        if (s < kLookAhead - 1) ring_[static_cast<std::size_t>(s + kRing)] = c;
                        s = (s + 1) & kMask;
                        r = (r + 1) & kMask;
                        q = (q + 1) & kMask;
                        // The byte just written is the last of r's 60.
                        const int parent = dad_[static_cast<std::size_t>(q)];
                        if (parent == kNil || !continues_repeat(q, c)) {
                            left_repeat = true;
                            break;
                        }
                        replace(q, r, parent);
                    }
                    if (left_repeat) {
                        const Found found = search_and_insert(r);
                        replaced = found.replaced;
                        match_length = found.length;
                        match_position = found.position;
                        ++k;
                    } else {
                        replaced = q;
                        match_length = kLookAhead;
                        match_position = ((r - q) & kMask) - 1;
                    }
                    in += k;
                    i += k;
                    continue;
                }
                const unsigned char c = *in++;
                remove(s);
                ring_[static_cast<std::size_t>(s)] = c;
                if (s < kLookAhead - 1) ring_[static_cast<std::size_t>(s + kRing)] = c;
                s = (s + 1) & kMask;
                r = (r + 1) & kMask;
                const Found found = search_and_insert(r);
                replaced = found.replaced;
                match_length = found.length;
                match_position = found.position;
                ++i;
            }
            count += i;
            while (i++ < last) {
                remove(s);
                s = (s + 1) & kMask;
                r = (r + 1) & kMask;
                // The lookahead empties only on the last step, which ends the run.
                if (--len) replaced = insert(r, replaced, match_length, match_position);
            }
        } while (len > 0);
        out_.flush();
        return static_cast<std::int32_t>(count);
    }

private:
    // Reads the first bytes of the input into the lookahead behind ring
    // position r; returns how many (fewer than the lookahead only for a
    // short input).
    int fill_lookahead(int r, const unsigned char*& in, const unsigned char*& in_end)
    {
        int len = 0;
        for (; len < kLookAhead; ++len) {
            if (in == in_end) {
                std::tie(in, in_end) = next_block();
                if (in == in_end) break;
            }
            ring_[static_cast<std::size_t>(r + len)] = *in++;
        }
        return len;
    }

    // Result of a search: the longest match (at most kThreshold means none),
    // its distance, and the node that the new one replaced, or -1.
    struct Found {
        int length;
        int position;
        int replaced;
    };

    std::uint16_t& left(int p) { return son_[2 * static_cast<std::size_t>(p)]; }
    std::uint16_t& right(int p) { return son_[2 * static_cast<std::size_t>(p) + 1]; }

    // Inserts r, which follows the previous insertion by one position, whose
    // insertion replaced node `replaced` (or -1). Each tree holds every
    // 60-byte string at most once (an equal string replaces the older node),
    // and the search for a string that is in the tree ends at its node
    // whatever the path, with the length 60 and that node's distance. Inside
    // a long repeat the string of r is usually the one after the node that
    // r - 1 replaced: when it is, take it over without the search. The result
    // and the tree are the same.
    int insert(int r, int replaced, int& match_length, int& match_position)
    {
        if (Shortcuts && replaced >= 0) {
            const int q = (replaced + 1) & (kRing - 1);
            const int parent = dad_[static_cast<std::size_t>(q)];
            if (parent != kNil && continues_repeat(q, ring_[static_cast<std::size_t>(r + kLookAhead - 1)])) {
                match_length = kLookAhead;
                match_position = ((r - q) & (kRing - 1)) - 1;
                replace(q, r, parent);
                return q;
            }
        }
        const Found found = search_and_insert(r);
        match_length = found.length;
        match_position = found.position;
        return found.replaced;
    }

    [[gnu::noinline]] Found search_and_insert(int r)
    {
        const unsigned char* key = &ring_[static_cast<std::size_t>(r)];
        left(r) = right(r) = kNil;
        // A root only has a right child.
        int p = kRing + 1 + key[0];
        // The best match so far as one number: length above 12 bits of
        // nearness, 4096 - distance - 1, so that the longer match wins and of
        // equally long ones the nearer, as in a comparison of both in turn.
        // Matches of at most kThreshold bytes are no matches; starting at
        // that length keeps them out of the result.
        int best = kThreshold << 12;
        // Each tree is ordered by the 60 bytes from each position, and those
        // bytes stay put while the position is in the tree. Every node below
        // the current one therefore lies between the nearest nodes passed on
        // the left and on the right, and shares at least the shorter of their
        // common prefixes with the key: the comparison may start there. This
        // only saves work; lengths and directions come out as if every byte
        // had been compared.
        int prefix_low = 1;  // common prefix with the last node the key exceeded
        int prefix_high = 1; // common prefix with the last node above the key
        // The bound that the current step uses is the one of two steps
        // before (also a lower bound, as the node lies in that interval as
        // well): this way the next comparison need not wait for the count of
        // the current one, and a step waits only for its own comparison.
        int known = 1;
        int known_next = 1;
        // Few values live through the loop, so that all stay in registers:
        // the distance is taken from the node's and the key's addresses, the
        // link to fill from the last node and direction.
        const unsigned char* const ring = ring_.data();
        bool above = true;
        int next = son_[2 * static_cast<std::size_t>(p) + 1];
        for (;;) {
            if (next == kNil) {
                son_[2 * static_cast<std::size_t>(p) + (above ? 1 : 0)] = static_cast<std::uint16_t>(r);
                dad_[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(p);
                return {best >> 12, kRing - 1 - (best & (kRing - 1)), -1};
            }
            p = next;
            const unsigned char* const node = ring + p;
            // Both children are loaded while the strings are compared.
            const int smaller = son_[2 * static_cast<std::size_t>(p)];
            const int greater = son_[2 * static_cast<std::size_t>(p) + 1];
            const Difference d = common_prefix(key, node, Shortcuts ? known : 1);
            const int i = d.length;
            if (i >= kLookAhead) {
                // An equal string: r takes p's place, and nothing can be longer
                // or nearer (p is the nearest node holding this string).
                replace(p, r, dad_[static_cast<std::size_t>(p)]);
                return {kLookAhead, ((r - p) & (kRing - 1)) - 1, p};
            }
            above = d.key > d.node;
            prefix_low = above ? i : prefix_low;
            prefix_high = above ? prefix_high : i;
            known = known_next;
            known_next = std::min(prefix_low, prefix_high);
            best = std::max(best, (i << 12) | static_cast<int>((node - key) & (kRing - 1)));
            next = child(d, greater, smaller);
        }
    }

    // Whether the 60 bytes at q equal those at r, when the 60 bytes at r - 1
    // equalled those at q - 1 at the previous insertion. Since then at most
    // the byte at r + 59 was written (`newest` is the byte there now), and
    // that is none of q's first 59: the trees hold only the 4035 positions
    // before r, so q lies at most 4035 back and q + 58 before r + 59. The
    // first 59 bytes are therefore still equal, and the last ones decide.
    bool continues_repeat(int q, unsigned char newest) const
    {
        return newest == ring_[static_cast<std::size_t>(q + kLookAhead - 1)];
    }

    // The next block of input, empty at the end. A source that can hand out
    // all its remaining bytes at once (`take()`) is read in place; any other
    // is read byte by byte into a block.
    std::pair<const unsigned char*, const unsigned char*> next_block()
    {
        if constexpr (requires { source_.take(); }) {
            const std::string_view rest = source_.take();
            const auto* p = reinterpret_cast<const unsigned char*>(rest.data());
            return {p, p + rest.size()};
        } else {
            std::size_t n = 0;
            while (!ended_ && n < block_.size()) {
                const int c = source_.get();
                if (c < 0) {
                    ended_ = true;
                } else {
                    block_[n++] = static_cast<unsigned char>(c);
                }
            }
            return {block_.data(), block_.data() + n};
        }
    }

    // Points the link of p's parent that held p at q instead.
    void relink_parent(int p, int q, int parent)
    {
        const std::size_t pair = 2 * static_cast<std::size_t>(parent);
        son_[pair + (son_[pair + 1] == p ? 1 : 0)] = static_cast<std::uint16_t>(q);
    }

    // A full-length match: r takes p's place, p leaves the tree. The caller
    // has p's parent at hand already.
    void replace(int p, int r, int parent)
    {
        const std::size_t pr = static_cast<std::size_t>(r);
        const std::size_t pp = static_cast<std::size_t>(p);
        dad_[pr] = static_cast<std::uint16_t>(parent);
        const std::uint16_t l = son_[2 * pp];
        const std::uint16_t g = son_[2 * pp + 1];
        std::memcpy(&son_[2 * pr], &son_[2 * pp], 2 * sizeof son_[0]);
        dad_[l] = static_cast<std::uint16_t>(r);
        dad_[g] = static_cast<std::uint16_t>(r);
        relink_parent(p, r, parent);
        dad_[pp] = kNil;
    }

    // The first difference of a key and a node: the number of leading equal
    // bytes, and the eight bytes from the word where they differ, read as
    // big-endian numbers, which compare as their first unequal bytes do.
    struct Difference {
        int length;
        std::uint64_t key;
        std::uint64_t node;
    };

    // The difference of a and b, which agree in their first `known` bytes;
    // a length of 60 means equal. Compares eight bytes at a time; a word may
    // reach up to seven bytes past the 60th, into the padding after the
    // mirrored ring, and a difference there is not counted.
    static Difference common_prefix(const unsigned char* a, const unsigned char* b, int known)
    {
        int i = known;
        do {
            std::uint64_t wa, wb;
            std::memcpy(&wa, a + i, 8);
            std::memcpy(&wb, b + i, 8);
            if (wa != wb) {
                if constexpr (std::endian::native == std::endian::little) {
                    wa = __builtin_bswap64(wa);
                    wb = __builtin_bswap64(wb);
                }
                const int n = i + std::countl_zero(wa ^ wb) / 8;
                if (n >= kLookAhead) break;
                return {n, wa, wb};
            }
            i += 8;
        } while (i < kLookAhead);
        return {kLookAhead, 0, 0};
    }

    // The child to go on with: the greater one when the key is greater. The
    // direction is a coin toss for the branch predictor and the step down
    // waits for it, so it is a conditional move straight on the comparison
    // (compilers turn the plain selection into a branch here).
    static int child(const Difference& d, int greater, int smaller)
    {
#if defined(__x86_64__) && defined(__GNUC__)
        asm("cmpq %[node], %[key]\n\tcmova %[greater], %[smaller]"
            : [smaller] "+r"(smaller)
            : [key] "r"(d.key), [node] "r"(d.node), [greater] "r"(greater)
            : "cc");
        return smaller;
#else
        return d.key > d.node ? greater : smaller;
#endif
    }

    // Inside a repeat the oldest position has mostly been replaced already
    // and is in no tree: that test stays in the caller's loop.
    void remove(int p)
    {
        if (dad_[static_cast<std::size_t>(p)] != kNil) unlink(p);
    }

    [[gnu::noinline]] void unlink(int p)
    {
        int q;
        if (right(p) == kNil) {
            q = left(p);
        } else if (left(p) == kNil) {
            q = right(p);
        } else {
            // Two children: the rightmost node of the left subtree takes p's place.
            q = left(p);
            if (right(q) != kNil) {
                do {
                    q = right(q);
                } while (right(q) != kNil);
                right(dad_[q]) = left(q);
                dad_[left(q)] = dad_[q];
                left(q) = left(p);
                dad_[left(p)] = static_cast<std::uint16_t>(q);
            }
            right(q) = right(p);
            dad_[right(p)] = static_cast<std::uint16_t>(q);
        }
        dad_[q] = dad_[p];
        relink_parent(p, q, dad_[p]);
        dad_[p] = kNil;
    }

    // The code of a symbol is the path from the root to its leaf. Deep leaves
    // can have paths longer than 16 bits, so the register is 32 bits wide; a
    // path never exceeds about 24 levels while all counts stay below 0x8000.
    void encode_char(int symbol)
    {
        std::uint32_t code = 0;
        int length = 0;
        int k = huff_.prnt[symbol + kNodes];
        do {
            code >>= 1;
            if (k & 1) code += 0x80000000u;
            ++length;
        } while ((k = huff_.prnt[k]) != kRoot);
        out_.put(length, code);
        huff_.update(symbol);
    }

    void encode_position(int position)
    {
        const int upper = position >> 6;
        out_.put(kPositionCode.len[upper], static_cast<std::uint32_t>(kPositionCode.code[upper]) << 24);
        out_.put(6, static_cast<std::uint32_t>(position & 0x3F) << 26);
    }

    Source& source_;
    BitWriter<Sink> out_;
    // The working tables are members rather than separate blocks: they are
    // then reached from the object itself, and a store into the ring cannot
    // make the compiler load the tables' addresses again. Eight bytes of
    // padding follow the mirror for the word loads of common_prefix().
    std::array<unsigned char, kRing + kLookAhead - 1 + 8> ring_;
    // Both children of a node side by side (left at 2p, right at 2p + 1), for
    // the ring positions, the nil entry and the 256 roots; a root only ever
    // has a right child.
    std::array<std::uint16_t, 2 * (kRing + 257)> son_;
    std::array<std::uint16_t, kRing + 257> dad_;
    Huffman huff_;
    // Input block of a source read byte by byte, and whether it has ended.
    std::array<unsigned char, 4096> block_;
    bool ended_ = false;
};

struct NoObserver {
    void symbol(int /*symbol*/, int /*position*/) {}
};

// Storage of an unpacked text that grows without clearing what it adds:
// every byte up to size() is written by the decoder before it is read.
class TextBuffer {
public:
    unsigned char* data() noexcept { return data_.get(); }
    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return capacity_; }
    std::string_view view() const noexcept { return {reinterpret_cast<const char*>(data_.get()), size_}; }
    // Room for n bytes; the bytes up to size() stay.
    void reserve(std::size_t n)
    {
        if (n <= capacity_) return;
        std::unique_ptr<unsigned char[]> more(new unsigned char[n]);
        if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
        data_ = std::move(more);
        capacity_ = n;
    }
    void resize(std::size_t n) noexcept { size_ = n; } // n <= capacity()
    void clear() noexcept { size_ = 0; }

private:
    std::unique_ptr<unsigned char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The byte of the start ring that a match reaches `back` bytes before the
// first unpacked byte (1 <= back <= kRing).
constexpr unsigned char start_ring_byte(std::int64_t back)
{
    return ((kRing - kLookAhead - back) & (kRing - 1)) < kRing - kLookAhead ? ' ' : 0;
}

// The room to take at first for unpacking `length` bytes from a code of
// `codeSize` bytes: a match symbol takes at least 10 bits and yields at most
// 60 bytes, so a length far beyond what the code can give is not reserved in
// advance.
inline std::size_t first_reserve(std::size_t codeSize, std::int64_t length)
{
    return std::min(static_cast<std::size_t>(length), codeSize * 48 + 64);
}

// Unpacks `code` into `out` until at least `length` bytes are written (a last
// match may write up to 59 more, which `out` keeps). Returns false when the
// code ended before that; `out` then holds the bytes unpacked so far. Work is
// bounded by the code: decoding stops at the first symbol that needed bits
// beyond its end. The unpacked text is its own history: a match copies from
// `out` itself, and only the first kRing bytes can reach into the start ring.
// `reserve` is the room taken at first; `out` grows when a damaged length
// asks for more.
template <class Observer = NoObserver>
bool decode_text(std::string_view code, std::int64_t length, TextBuffer& out, std::size_t reserve,
                 Observer&& observer = Observer{})
{
    out.clear();
    if (length <= 0) return true;
    // Room for a whole match behind the last byte, copied as 64 bytes.
    constexpr std::size_t kSlack = 64;
    out.reserve(reserve + kSlack);
    unsigned char* dst = out.data();
    Huffman huff;
    huff.start();
    BitReader in(code);
    std::int64_t written = 0;
    bool ok = true;
    while (written < length) {
        const unsigned c = in.walk(huff.son, huff.son[kRoot], static_cast<unsigned>(kNodes));
        const int symbol = static_cast<int>(c) - kNodes;
        huff.update(symbol);
        if (static_cast<std::size_t>(written) + kSlack > out.capacity()) {
            out.resize(static_cast<std::size_t>(written));
            out.reserve(2 * out.capacity());
            dst = out.data();
        }
        unsigned char* to = dst + written;
        if (symbol < 256) {
            if (in.overrun()) {
                ok = false;
                break;
            }
            observer.symbol(symbol, -1);
            *to = static_cast<unsigned char>(symbol);
            ++written;
            continue;
        }
        // Position: a prefix code of the upper six bits (3..8 bits, read as a
        // byte) and the lower six bits as they stand.
        in.refill();
        const std::uint64_t bits = in.peek();
        const int len = kPositionCode.dlen[bits >> 56];
        const int position = (kPositionCode.dcode[bits >> 56] << 6) | static_cast<int>((bits >> (58 - len)) & 0x3F);
        in.take(len + 6);
        if (in.overrun()) {
            ok = false;
            break;
        }
        observer.symbol(symbol, position);
        const std::int64_t back = position + 1;
        const int n = symbol - 255 + kThreshold;
        if (back <= written) {
            // Reading only bytes written before: blocks no longer than the
            // distance (a shorter distance repeats its bytes).
            const unsigned char* from = to - back;
            if (back >= 16) {
                // All 64 bytes, in order: the slack behind the text has room.
                std::memcpy(to, from, 16);
                std::memcpy(to + 16, from + 16, 16);
                std::memcpy(to + 32, from + 32, 16);
                std::memcpy(to + 48, from + 48, 16);
            } else if (back >= 8) {
                for (int k = 0; k < n; k += 8) std::memcpy(to + k, from + k, 8);
            } else if (back == 1) {
                std::memset(to, *from, static_cast<std::size_t>(n));
            } else {
                for (int k = 0; k < n; ++k) to[k] = from[k];
            }
        } else {
            for (int k = 0; k < n; ++k) {
                const std::int64_t at = written + k - back;
                to[k] = at >= 0 ? dst[at] : start_ring_byte(-at);
            }
        }
        written += n;
    }
    out.resize(static_cast<std::size_t>(written));
    return ok;
}

// Unpacks the code that `source` delivers, for any byte source and sink: the
// code is read to its end first, then the text goes to the sink. Returns false
// when the code ended before `length` bytes (the bytes unpacked so far still
// went to the sink).
template <class Source, class Sink, class Observer = NoObserver>
bool decode(std::int64_t length, Source& source, Sink& sink, Observer&& observer = Observer{})
{
    if (length <= 0) return true;
    std::string code;
    for (int c = source.get(); c >= 0; c = source.get()) code.push_back(static_cast<char>(c));
    TextBuffer text;
    const bool ok = decode_text(code, length, text, first_reserve(code.size(), length),
                                std::forward<Observer>(observer));
    for (const char b : text.view()) sink.put(static_cast<unsigned char>(b));
    return ok;
}

} // namespace vx::lzh
