#include "core/files/lzhuf.h"
#include "core/files/lzhuf_coder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text behind the "//LZP//" a packed project payload begins with,
// unpacked as the project reader unpacks it.
std::string unpack_marked(const std::string& marked)
{
    EXPECT_TRUE(marked.starts_with(vx::kLzpMarker));
    return P_LzhString(false, marked.substr(vx::kLzpMarker.size()));
}

std::string all_byte_values()
{
    std::string s;
    for (int rep = 0; rep < 3; ++rep)
        for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}

// Text shaped like a stored project record: repeated field names with
// varying values, well beyond one ring of 4096 bytes.
std::string record_like_text(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    static const char* names[] = {"WerzE", "Kategorie", "Hersteller", "Typ", "Brennstoff", "AKManE", "Schicht"};
    std::string s;
    while (s.size() < size) {
        s += names[rng() % 7];
        s += "\x01R";
        s += std::to_string(rng() % 100000);
        s += ';';
    }
    s.resize(size);
    return s;
}

// Mostly one byte with rare others: tens of thousands of literal symbols, so
// the Huffman root count passes 0x8000 several times.
std::string skewed_text(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(size, 'e');
    for (auto& c : s) {
        const unsigned v = rng() % 1000;
        if (v < 150) c = static_cast<char>(rng() % 256);
        else if (v < 400) c = static_cast<char>('a' + rng() % 4);
    }
    return s;
}

// Blocks repeated at distances around the farthest a match reaches (4035
// bytes back), so that some repeats are found and others are not; one copy
// of each block has a changed byte, which breaks the repeat and resumes it.
std::string far_repeats(unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s;
    for (int size : {4036, 4037, 4050, 4095, 3000}) {
        std::string block;
        for (int i = 0; i < size; ++i) block.push_back(static_cast<char>('a' + rng() % 4));
        for (int copy = 0; copy < 3; ++copy) {
            std::string c = block;
            if (copy == 1) c[rng() % c.size()] = 'z';
            s += c;
        }
    }
    return s;
}

struct Symbol {
    int symbol;
    int position;
    bool operator==(const Symbol&) const = default;
};

// The symbols that the packer chose for a text, recovered by the decoder.
std::vector<Symbol> symbols_of(const std::string& text)
{
    const std::string packed = P_LzhString(true, text);
    struct Source {
        std::string_view s;
        std::size_t i = 0;
        int get() { return i < s.size() ? static_cast<unsigned char>(s[i++]) : -1; }
    } source{std::string_view(packed).substr(4)};
    struct Sink {
        void put(unsigned char) {}
    } sink;
    struct Recorder {
        std::vector<Symbol> seen;
        void symbol(int sym, int pos) { seen.push_back({sym, pos}); }
    } recorder;
    EXPECT_TRUE(vx::lzh::decode(static_cast<std::int64_t>(text.size()), source, sink, recorder));
    return recorder.seen;
}

// The classic decoder, bit by bit over a ring of 4096 bytes: the oracle
// for the unpacker, which copies from its own output in blocks. Returns the
// bytes written and whether the code held every bit it took.
std::pair<std::string, bool> classic_unpack(std::string_view code, std::int64_t length)
{
    using namespace vx::lzh;
    std::vector<unsigned char> ring = initial_ring();
    Huffman huff;
    huff.start();
    std::size_t bit = 0;
    auto get = [&](int n) {
        int v = 0;
        for (int i = 0; i < n; ++i, ++bit) {
            const int b = bit / 8 < code.size() ? (static_cast<unsigned char>(code[bit / 8]) >> (7 - bit % 8)) & 1 : 0;
            v = (v << 1) | b;
        }
        return v;
    };
    auto overrun = [&] { return bit > 8 * code.size(); };
    std::string out;
    int r = kRing - kLookAhead;
    while (static_cast<std::int64_t>(out.size()) < length) {
        int c = huff.son[kRoot];
        while (c < kNodes) c = huff.son[c + get(1)];
        const int symbol = c - kNodes;
        huff.update(symbol);
        if (symbol < 256) {
            if (overrun()) return {out, false};
            out.push_back(static_cast<char>(symbol));
            ring[r] = static_cast<unsigned char>(symbol);
            r = (r + 1) & (kRing - 1);
            continue;
        }
        // As the classic decoder reads a position: a byte, then as many bits
        // as the prefix code of its upper six bits leaves unread.
        int i = get(8);
        const int upper = kPositionCode.dcode[i];
        for (int j = kPositionCode.dlen[i] - 2; j > 0; --j) i = (i << 1) | get(1);
        const int position = (upper << 6) | (i & 0x3F);
        if (overrun()) return {out, false};
        const int q = (r - position - 1) & (kRing - 1);
        for (int k = 0; k < symbol - 253; ++k) {
            const unsigned char b = ring[(q + k) & (kRing - 1)];
            out.push_back(static_cast<char>(b));
            ring[r] = b;
            r = (r + 1) & (kRing - 1);
        }
    }
    return {out, true};
}

// The unpacker and the classic decoder give the same bytes and the same
// verdict for the code.
void expect_as_classic(std::string_view code, std::int64_t length, const std::string& what)
{
    const auto [want, complete] = classic_unpack(code, length);
    vx::lzh::TextBuffer buffer;
    const bool ok = vx::lzh::decode_text(code, length, buffer, static_cast<std::size_t>(std::max<std::int64_t>(length % 5000, 1)));
    const std::string got(buffer.view());
    ASSERT_EQ(ok, complete) << what;
    ASSERT_EQ(got.size(), want.size()) << what;
    const auto differ = std::mismatch(got.begin(), got.end(), want.begin());
    ASSERT_TRUE(differ.first == got.end()) << what << ": first difference at byte " << (differ.first - got.begin());
}

} // namespace

TEST(Lzhuf, UnpacksAsTheClassicDecoder)
{
    // The record blocks of the committed project files, whole and cut short.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VX_FIXTURES_DIR) + "/projects")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::size_t at = file.find("//LZP//");
        if (at == std::string::npos) continue;
        const std::string_view packed = std::string_view(file).substr(at + 7);
        std::int32_t length = 0;
        for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>(packed[i]);
        expect_as_classic(packed.substr(4), length, entry.path().string());
        expect_as_classic(packed.substr(4, packed.size() / 3), length, entry.path().string() + " cut");
        ++files;
    }
    EXPECT_GE(files, 5);
    // Packed texts of every shape: runs, the start ring, far repeats, rebuilds.
    const std::string texts[] = {"   abc", std::string(1000, 'x'), std::string(5000, ' '), std::string(9000, '\0') + "ab",
                                 all_byte_values(), record_like_text(60000, 1), skewed_text(100000, 2), far_repeats(3)};
    for (const std::string& text : texts) {
        const std::string packed = P_LzhString(true, text);
        expect_as_classic(std::string_view(packed).substr(4), static_cast<std::int64_t>(text.size()), text.substr(0, 20));
    }
    // Random code of random stated lengths: the same bytes up to where the
    // code runs out, matches into the start ring included.
    std::mt19937 rng(21);
    for (int round = 0; round < 400; ++round) {
        std::string code(rng() % 3000, '\0');
        for (auto& c : code) c = static_cast<char>(rng() % 256);
        expect_as_classic(code, rng() % 200000, "random " + std::to_string(round));
    }
}

TEST(Lzhuf, PackedTextsUnpackToTheOriginal)
{
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one byte (literal only)", "A"},
        {"two bytes (literals only)", "\xFF\x00"},
        {"starts with a match into the blank ring", "   abc"},
        {"a run copying its own output", std::string(1000, 'x')},
        {"run of blanks", std::string(5000, ' ')},
        {"every byte value", all_byte_values()},
        {"record-like, many rings long", record_like_text(60000, 1)},
        {"skewed, forcing tree rebuilds", skewed_text(300000, 2)},
    };
    for (const auto& [name, text] : cases) {
        const std::string packed = f_LzpPack(text);
        ASSERT_TRUE(packed.starts_with("//LZP//")) << name;
        EXPECT_EQ(unpack_marked(packed), text) << name;
    }
}

TEST(Lzhuf, RandomBytesRoundTrip)
{
    std::mt19937 rng(7);
    for (std::size_t size : {3u, 59u, 60u, 61u, 4095u, 4096u, 4097u, 9000u}) {
        std::string text(size, '\0');
        for (auto& c : text) c = static_cast<char>(rng() % 7 == 0 ? rng() % 256 : 'a' + rng() % 3);
        EXPECT_EQ(unpack_marked(f_LzpPack(text)), text) << size;
    }
}

TEST(Lzhuf, SkewedInputRunsPastSeveralRebuilds)
{
    // Each symbol adds one to the root count, which starts at 314 and is
    // halved by a rebuild at 0x8000: the first rebuild comes after 0x8000 - 314
    // symbols, each later one after about 0x4000 more. The round trip above
    // shows that both sides stay in step across them.
    EXPECT_GT(symbols_of(skewed_text(300000, 2)).size(), 0x8000u + 2u * 0x4000u);
}

TEST(Lzhuf, LengthBytesAreLittleEndianAfterTheMarker)
{
    const std::string packed = f_LzpPack(std::string(300, 'q'));
    EXPECT_EQ(packed.substr(0, 11), std::string("//LZP//\x2C\x01\x00\x00", 11));
}

TEST(Lzhuf, FirstSymbolsUseTheStartTree)
{
    // Hand calculation on the start tree: the parent of node n is 314 + n / 2,
    // and the code is the parities of the nodes from the root down. Symbol 0
    // (the zero byte at ring position 4036, coded for the empty text) has the
    // path 625 623 618 608 588 549 471 314 0 -> 110001100; "A" (65) has
    // 625 623 619 610 592 557 487 346 65 -> 111001101. Zero bits pad the byte.
    EXPECT_EQ(f_LzpPack(""), std::string("//LZP//\0\0\0\0\xC6\x00", 13));
    EXPECT_EQ(f_LzpPack("A"), std::string("//LZP//\x01\0\0\0\xE6\x80", 13));
}

TEST(Lzhuf, PositionCodeFollowsTheStaticTable)
{
    struct Row {
        int upper;
        int length;
        unsigned code; // right-aligned
    };
    // Boundaries of each length group of the static table.
    const std::vector<Row> rows = {{0, 3, 0b000},        {1, 4, 0b0010},      {3, 4, 0b0100},
                                   {4, 5, 0b01010},      {11, 5, 0b10001},    {12, 6, 0b100100},
                                   {23, 6, 0b101111},    {24, 7, 0b1100000},  {47, 7, 0b1110111},
                                   {48, 8, 0b11110000},  {63, 8, 0b11111111}};
    const auto& t = vx::lzh::kPositionCode;
    for (const auto& r : rows) {
        EXPECT_EQ(t.len[r.upper], r.length) << r.upper;
        EXPECT_EQ(t.code[r.upper], r.code << (8 - r.length)) << r.upper;
        EXPECT_EQ(t.dcode[t.code[r.upper]], r.upper) << r.upper;
        EXPECT_EQ(t.dlen[t.code[r.upper] | ((1u << (8 - r.length)) - 1)], r.length) << r.upper;
    }
}

TEST(Lzhuf, EmptyTextPacksToZeroLength)
{
    const std::string packed = f_LzpPack("");
    EXPECT_EQ(packed.substr(0, 11), std::string("//LZP//\0\0\0\0", 11));
    EXPECT_LE(packed.size(), 11u + 3u);
    EXPECT_EQ(unpack_marked(packed), "");
    EXPECT_EQ(unpack_marked(std::string("//LZP//\0\0\0\0", 11)), "");
}

TEST(Lzhuf, LeadingBlanksStartWithAMatch)
{
    const auto seen = symbols_of("   abc");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().symbol, 256); // a match of length 3
}

TEST(Lzhuf, RunIsOneLiteralThenFullMatchesAtDistanceOne)
{
    std::vector<Symbol> expected{{'x', -1}};
    for (int i = 0; i < 16; ++i) expected.push_back({253 + 60, 0});
    expected.push_back({253 + 39, 0}); // 1000 = 1 + 16 x 60 + 39
    EXPECT_EQ(symbols_of(std::string(1000, 'x')), expected);
}

TEST(Lzhuf, SearchShortcutsLeaveTheCodeUnchanged)
{
    struct Source {
        std::string_view s;
        std::size_t i = 0;
        int get() { return i < s.size() ? static_cast<unsigned char>(s[i++]) : -1; }
    };
    struct Sink {
        std::string out;
        void put(unsigned char b) { out.push_back(static_cast<char>(b)); }
    };
    std::string repeats;
    for (int e = 0; e < 200; ++e) repeats += record_like_text(700, e % 5 == 0 ? 9u + e : 9u);
    for (const std::string& text : {repeats, record_like_text(50000, 8), skewed_text(100000, 6), far_repeats(12),
                                    std::string(9000, '\0') + all_byte_values() + std::string(300, ' ')}) {
        Source a{text}, b{text};
        Sink fast, plain;
        vx::lzh::Encoder<Source, Sink, true>(a, fast).run();
        vx::lzh::Encoder<Source, Sink, false>(b, plain).run();
        EXPECT_EQ(fast.out, plain.out);
    }
}

TEST(Lzhuf, DamagedLengthFieldsGiveTheEmptyText)
{
    const std::string code = f_LzpPack("some record text").substr(11);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"negative length", std::string("//LZP//\xFF\xFF\xFF\xFF", 11) + code},
        {"length above 64 MB", std::string("//LZP//\x01\x00\x00\x04", 11) + code},
        {"largest length", std::string("//LZP//\xFF\xFF\xFF\x7F", 11) + code},
        {"no length bytes", "//LZP//"},
        {"three length bytes", std::string("//LZP//\x10\x00\x00", 10)},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(unpack_marked(text), "") << name;
}

TEST(Lzhuf, EveryTruncationIsRefused)
{
    const std::string text = record_like_text(3000, 3);
    const std::string packed = f_LzpPack(text);
    std::string out;
    ASSERT_TRUE(vx::lzh_unpack(std::string_view(packed).substr(7), out));
    for (std::size_t cut = 11; cut < packed.size(); ++cut) {
        EXPECT_FALSE(vx::lzh_unpack(std::string_view(packed).substr(7, cut - 7), out)) << cut;
        EXPECT_TRUE(out.empty());
    }
}

TEST(Lzhuf, HostileInputNeverRunsAway)
{
    // Random code after a valid-looking header, and single bit flips in a
    // valid packed text: unpacking either fails cleanly or gives at most the
    // stored length plus one match. Runs under the sanitizers as the fuzz test
    // of the unpacker.
    std::mt19937 rng(11);
    const std::string valid = f_LzpPack(record_like_text(2000, 4));
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        std::int64_t limit = 0;
        if (round % 2 == 0) {
            const std::uint32_t length = rng() % 3 == 0 ? rng() : rng() % 100000;
            input = "//LZP//";
            for (int i = 0; i < 4; ++i) input.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
            const std::size_t n = rng() % 400;
            for (std::size_t i = 0; i < n; ++i) input.push_back(static_cast<char>(rng() % 256));
            limit = static_cast<std::int32_t>(length);
        } else {
            input = valid;
            const std::size_t bit = 7 * 8 + rng() % ((valid.size() - 7) * 8);
            input[bit / 8] = static_cast<char>(input[bit / 8] ^ (1 << (bit % 8)));
            std::int32_t length = 0;
            for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>(input[7 + i]);
            limit = length;
        }
        const std::string out = unpack_marked(input);
        if (!out.empty()) {
            EXPECT_GE(static_cast<std::int64_t>(out.size()), limit);
            EXPECT_LE(static_cast<std::int64_t>(out.size()), limit + 59);
            EXPECT_LE(limit, vx::kLzhMaxLength);
        }
    }
}

TEST(Lzhuf, CallbackCoderMatchesTheStringPacker)
{
    const std::string text = record_like_text(10000, 5);
    std::size_t read_pos = 0;
    std::string code;
    std::int32_t count = -1;
    P_LzhEncode(
        count,
        [&](unsigned char* buf, std::uint16_t n, std::uint16_t& got) {
            got = 0;
            while (got < n && read_pos < text.size()) buf[got++] = static_cast<unsigned char>(text[read_pos++]);
        },
        [&](const unsigned char* buf, std::uint16_t n, std::uint16_t& done) {
            code.append(reinterpret_cast<const char*>(buf), n);
            done = n;
        });
    EXPECT_EQ(count, 10000);
    EXPECT_EQ(code, P_LzhString(true, text).substr(4));

    std::size_t code_pos = 0;
    std::string back;
    const bool ok = P_LzhDecode(
        count,
        [&](unsigned char* buf, std::uint16_t n, std::uint16_t& got) {
            got = 0;
            while (got < n && code_pos < code.size()) buf[got++] = static_cast<unsigned char>(code[code_pos++]);
        },
        [&](const unsigned char* buf, std::uint16_t n, std::uint16_t& done) {
            back.append(reinterpret_cast<const char*>(buf), n);
            done = n;
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(back, text);
}

namespace {

std::uint64_t fnv1a(const std::string& s)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Blocks of blanks, zero bytes and digits with short varying fields between
// them, as a fresh project record holds them.
std::string fresh_record_like_text(std::size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < size) {
        s.append(rng() % 300, ' ');
        s.append(rng() % 40, '\0');
        s += std::to_string(rng() % 1000);
        s.append(rng() % 7, '0');
        s += "\x02";
    }
    s.resize(size);
    return s;
}

} // namespace

// The packed bytes are what earlier program versions read back, so a faster
// match search must leave every byte as it was: the sizes and checksums of
// the packs of texts of every shape, taken from the coder as it was first
// proven, stay the same.
TEST(Lzhuf, PacksStayByteForByteAsStored)
{
    std::string repeats;
    for (int e = 0; e < 200; ++e) repeats += record_like_text(700, e % 5 == 0 ? 9u + e : 9u);
    struct Row {
        const char* what;
        std::string text;
        std::size_t packedSize;
        std::uint64_t checksum;
    };
    const Row rows[] = {
        {"record-like fields", record_like_text(300000, 3), 87335, 0x3041365d6b2fcb6full},
        {"repeated blocks with some changed", repeats, 12077, 0xb6153e5289353951ull},
        {"skewed bytes", skewed_text(100000, 6), 49500, 0xb9337e7f01a3d183ull},
        {"zeros, every byte value, blanks", std::string(9000, '\0') + all_byte_values() + std::string(300, ' '), 538, 0x1fb2881de6f8dcacull},
        {"fresh-record-like blocks", fresh_record_like_text(400000, 11), 18594, 0x8501ff172579ef47ull},
        {"one long run", std::string(70000, 'x'), 1504, 0x77eda77a8b8394fcull},
        {"repeats at distances near the ring size", far_repeats(12), 14343, 0x88514a19b14ee34dull},
        {"short text", "Vorbex", 11, 0xd8ef5378e54efea2ull},
    };
    for (const Row& r : rows) {
        const std::string packed = P_LzhString(true, r.text);
        EXPECT_EQ(packed.size(), r.packedSize) << r.what;
        EXPECT_EQ(fnv1a(packed), r.checksum) << r.what << " 0x" << std::hex << fnv1a(packed);
        EXPECT_EQ(P_LzhString(false, packed), r.text) << r.what;
    }
}

// The record blocks of the committed project files were packed by earlier
// versions of the packer: unpacked and packed again, each gives its stored
// bytes back.
TEST(Lzhuf, StoredProjectRecordsPackAgainToTheirStoredBytes)
{
    int blocks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VX_FIXTURES_DIR) + "/projects")) {
        if (entry.path().extension() != ".vbq") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::size_t at = file.find("//LZP//");
        ASSERT_NE(at, std::string::npos) << entry.path();
        const std::string text = unpack_marked(file.substr(at));
        ASSERT_GT(text.size(), 100000u) << entry.path();
        const std::string packed = f_LzpPack(text);
        EXPECT_TRUE(file.compare(at, packed.size(), packed) == 0) << entry.path();
        ++blocks;
    }
    EXPECT_GE(blocks, 5);
}
