/*
 * Checks how single values are written to byte strings and read back. An encoder produces a chunk
 * that starts with its own length, and a decoder takes a target, a type descriptor and such a
 * chunk. The descriptor decides first: if it does not suit the target, the target stays as it was.
 * After that, damaged input is read as far as it goes, with missing bytes as zeros. The tests go
 * from the number and text primitives over exact byte images and round trips to mismatched,
 * truncated and random input.
 */
#include "core/values/value_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// Builds the string byte by byte because the images contain zeros, at which a plain literal would
// end when turned into a std::string. The int list allows values such as 0xFF without a cast.
std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b) s.push_back(static_cast<char>(c));
    return s;
}

// Copies the bits instead of converting the number, so the tests can make NaNs and infinities with
// a chosen pattern.
double from_bits(std::uint64_t u)
{
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

} // namespace

TEST(ValuePrimitives, LittleEndianAndShortTexts)
{
    EXPECT_EQ(f_IntToBin4(1), bytes({1, 0, 0, 0}));
    EXPECT_EQ(f_IntToBin4(-2), bytes({0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(f_IntToBin4(0x12345678), bytes({0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(f_Bin4ToInt(bytes({0xFF, 0xFF, 0xFF, 0xFF})), -1);
    EXPECT_EQ(f_Bin4ToInt(""), 0);
    EXPECT_EQ(f_Bin4ToInt(bytes({0xFF})), 255); // missing bytes are zeros
    // Bytes past the fourth are ignored, and the first byte is the lowest.
    EXPECT_EQ(f_Bin4ToInt(bytes({1, 2, 3, 4, 5})), 0x04030201);

    // 200 is 1.5625 * 2^7, in bits 0x4069000000000000; stored lowest byte first, 0x69 and 0x40
    // come last.
    EXPECT_EQ(f_RealToBin8(200.0), bytes({0, 0, 0, 0, 0, 0, 0x69, 0x40}));
    EXPECT_EQ(f_RealToBin8(Undefiniert), bytes({0, 0, 0, 0, 0, 0, 0xF8, 0xFF}));
    EXPECT_EQ(f_Bin8ToReal(""), 0.0);
    // With seven bytes present it is the top byte that is missing and read as zero, so the 0x40 of
    // 200.0 is lost and a tiny number results.
    EXPECT_EQ(f_Bin8ToReal(bytes({0, 0, 0, 0, 0, 0, 0x69})), from_bits(0x0069000000000000ULL));
    // The patterns are infinity, the undefined value, a signalling NaN, minus zero and the
    // smallest denormal. Comparing bits is necessary, since a NaN equals nothing and minus zero
    // equals zero.
    for (std::uint64_t bits : {0x7FF0000000000000ULL, 0xFFF8000000000000ULL, 0x7FF0000000000001ULL,
                               0x8000000000000000ULL, 0x0000000000000001ULL})
        EXPECT_EQ(vx::double_bits(f_Bin8ToReal(f_RealToBin8(from_bits(bits)))), bits);

    // The length counts its own four bytes: 4 for an empty text, 2 + 4 = 6 for "ab".
    EXPECT_EQ(f_Chunk(""), bytes({4, 0, 0, 0}));
    EXPECT_EQ(f_Chunk("ab"), bytes({6, 0, 0, 0, 'a', 'b'}));
}

TEST(ValuePrimitives, TypeDescriptors)
{
    const std::pair<std::string, const char*> rows[] = {
        {f_TagTR(), "TR"}, {f_TagTA(), "TA"}, {f_TagTC(), "TC"}, {f_TagTS(), "TS"},
        {f_TagTE(), "TE"}, {f_TagTM(), "TM"}, {f_TagIN(), "IN"},
    };
    // A descriptor is itself a chunk, holding the two letters of the tag.
    for (const auto& [desc, tag] : rows) EXPECT_EQ(desc, bytes({6, 0, 0, 0, tag[0], tag[1]})) << tag;
}

TEST(ValueCodec, ExampleBytes)
{
    TZahl z;
    z.Value = 200;
    z.Quantity = 1;
    z.Unit = 1;
    // 0x12 is 18: 4 bytes length, 4 state, 1 quantity, 1 unit and 8 for the value. The kind letter
    // is not part of the image.
    EXPECT_EQ(f_EncodeZahl(z), bytes({0x12, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0x69, 0x40}));

    TAuswahl a;
    a.Code = 3;
    a.Text = "ab";
    // Also 18 bytes, but differently made up: length, state and code with 4 each, then the text as
    // a chunk of 6. The total does not tell the types apart; that is the task of the descriptor.
    EXPECT_EQ(f_EncodeAuswahl(a),
              bytes({0x12, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0, 0x61, 0x62}));

    TAuswahlCode c;
    c.State = 1;
    c.Code = 2;
    EXPECT_EQ(f_EncodeAuswahlCode(c), bytes({12, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(f_EncodeInt(-1), bytes({8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    TString s;
    s.Text = "x";
    EXPECT_EQ(f_EncodeString(s), bytes({13, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 'x'}));

    TAuswahl empty;
    // The least size is 16: length, state, code and the length of the empty text.
    EXPECT_EQ(f_EncodeAuswahl(empty).size(), 16u);
    empty.Text.assign(1000, 'q');
    EXPECT_EQ(f_EncodeAuswahl(empty).size(), 1016u);
}

TEST(ValueCodec, RoundTripKeepsBitsTextsAndState)
{
    // Zero bytes, a line break and bytes above 127 show that texts are copied by length and not up
    // to a terminator.
    const std::string odd = bytes({0, 0x0D, 0x0A, 0xFF, 0x80, 0, 'z'});

    TZahl z;
    // The letter X is not stored. On reading, Kind is taken from the second letter of the
    // descriptor, hence the R below.
    z.Kind = 'X';
    z.State = -123456;
    z.Value = Undefiniert;
    // The quantity is one byte and comes back as stored, even where the units table has no such
    // quantity; only the unit is brought into range.
    z.Quantity = 250;
    z.Unit = 4;
    TZahl zr;
    P_DecodeZahl(zr, f_TagTR(), f_EncodeZahl(z));
    EXPECT_EQ(zr.Kind, 'R');
    EXPECT_EQ(zr.State, z.State);
    EXPECT_TRUE(f_IsUndefined(zr.Value));
    // The check before accepts the value as undefined; this one asks for the exact bit pattern,
    // which has to survive storing.
    EXPECT_EQ(vx::double_bits(zr.Value), vx::kUndefinedBits);
    EXPECT_EQ(zr.Quantity, 250);
    EXPECT_EQ(zr.Unit, 4);

    TAuswahl a;
    a.Kind = 'L';
    a.State = 9;
    a.Code = -1;
    a.Text = odd;
    TAuswahl ar;
    P_DecodeAuswahl(ar, f_TagTA(), f_EncodeAuswahl(a));
    EXPECT_EQ(ar.Kind, 'A'); // list-box selections read back with the stored tag's letter
    EXPECT_EQ(ar.State, 9);
    EXPECT_EQ(ar.Code, -1);
    EXPECT_EQ(ar.Text, odd);

    TString s;
    s.Text = odd;
    s.State = 3;
    TNotiz n;
    n.Text = odd + odd;
    TE2BVar e;
    e.Text = "ABC";
    TString sr;
    TNotiz nr;
    TE2BVar er;
    P_DecodeString(sr, f_TagTS(), f_EncodeString(s));
    P_DecodeNotiz(nr, f_TagTM(), f_EncodeNotiz(n));
    P_DecodeE2BVar(er, f_TagTE(), f_EncodeE2BVar(e));
    EXPECT_EQ(sr.Text, odd);
    EXPECT_EQ(sr.State, 3);
    EXPECT_EQ(nr.Text, odd + odd);
    EXPECT_EQ(er.Text, "ABC");

    std::int32_t i = 0;
    P_DecodeInt(i, f_TagIN(), f_EncodeInt(-77));
    EXPECT_EQ(i, -77);
}

TEST(ValueCodec, UnitOutsideRangeAndSignallingNaN)
{
    // The values lie just below, just above and far above the range of 1 to 4.
    for (int unit : {0, 5, 255}) {
        std::string v = bytes({0x12, 0, 0, 0, 0, 0, 0, 0, 7, unit, 0, 0, 0, 0, 0, 0, 0x69, 0x40});
        TZahl z;
        // Starts from 3 so that the expected 1 can only come from the decoder, not from a unit
        // left as it was.
        z.Unit = 3;
        P_DecodeZahl(z, f_TagTR(), v);
        EXPECT_EQ(z.Unit, 1) << unit;
        EXPECT_EQ(z.Quantity, 7);
        EXPECT_EQ(z.Value, 200.0);
    }
    // Signalling NaNs (quiet bit clear, fraction not zero) become 0; quiet NaNs
    // and infinities keep their bits.
    const std::pair<std::uint64_t, std::uint64_t> rows[] = {
        {0x7FF0000000000001ULL, 0},
        {0xFFF4000000000000ULL, 0},
        {0x7FF8000000000001ULL, 0x7FF8000000000001ULL},
        {0xFFF0000000000000ULL, 0xFFF0000000000000ULL},
    };
    for (const auto& [in, out] : rows) {
        TZahl z;
        z.Value = from_bits(in);
        TZahl r;
        // A start value other than 0 shows that the 0 for a signalling NaN is really written.
        r.Value = 5;
        P_DecodeZahl(r, f_TagTR(), f_EncodeZahl(z));
        EXPECT_EQ(vx::double_bits(r.Value), out) << std::hex << in;
    }
}

TEST(ValueCodec, CrossKindRules)
{
    TAuswahlCode c;
    c.State = 5;
    c.Code = 2;
    const std::string tc = f_EncodeAuswahlCode(c);

    // "TC" into a selection with text: state and code taken, text emptied.
    TAuswahl a;
    a.Kind = 'L';
    a.Text = "old";
    // The chunk has 12 bytes and ends after the code, so there is no text to read. The old one
    // must not stay beside the new code.
    P_DecodeAuswahl(a, f_TagTC(), tc);
    EXPECT_EQ(a.Kind, 'A');
    EXPECT_EQ(a.State, 5);
    EXPECT_EQ(a.Code, 2);
    EXPECT_EQ(a.Text, "");

    // "TA" into a code-only selection: unchanged.
    TAuswahl src;
    src.Code = 4;
    TAuswahlCode keep;
    keep.Kind = 'Q';
    keep.Code = 1;
    // The reverse way is refused: the chunk holds a code of 4, but neither it nor the kind letter
    // is taken over.
    P_DecodeAuswahlCode(keep, f_TagTA(), f_EncodeAuswahl(src));
    EXPECT_EQ(keep.Kind, 'Q');
    EXPECT_EQ(keep.Code, 1);

    // Every other mismatch leaves the field, kind letter included, as it was.
    TZahl num;
    num.Value = 1.5;
    const std::string tr = f_EncodeZahl(num);
    TString s;
    s.Kind = 'D';
    s.Text = "keep";
    P_DecodeString(s, f_TagTR(), tr);
    P_DecodeString(s, f_TagTE(), tr);
    // A well-formed descriptor with the right length but an unknown first letter is refused like a
    // wrong tag.
    P_DecodeString(s, f_Chunk("*R"), tr);
    EXPECT_EQ(s.Kind, 'D');
    EXPECT_EQ(s.Text, "keep");
    TZahl z;
    z.Value = 9;
    P_DecodeZahl(z, f_TagTA(), tr);
    P_DecodeZahl(z, "", tr);
    P_DecodeZahl(z, bytes({6, 0, 0, 0, 'T'}), tr); // truncated descriptor
    EXPECT_EQ(z.Value, 9);
    std::int32_t i = 4;
    P_DecodeInt(i, f_TagTR(), f_EncodeInt(8));
    EXPECT_EQ(i, 4);
    TAuswahl sel;
    sel.Code = 6;
    P_DecodeAuswahl(sel, f_TagTR(), tr);
    EXPECT_EQ(sel.Code, 6);
}

TEST(ValueCodec, EmptyAndShortChunks)
{
    // A number keeps its value on an empty chunk; the other kinds read zeros.
    TZahl z;
    z.Value = 3;
    z.Kind = 'x';
    // The descriptor fits, yet not even the kind letter is set: the empty chunk is noticed before
    // anything is written.
    P_DecodeZahl(z, f_TagTR(), "");
    EXPECT_EQ(z.Value, 3);
    EXPECT_EQ(z.Kind, 'x');

    TAuswahl a;
    a.Code = 7;
    a.State = 7;
    a.Text = "t";
    a.Kind = 'L';
    // Unlike the number above, a selection is overwritten: kind from the descriptor, state and
    // code 0, text empty.
    P_DecodeAuswahl(a, f_TagTA(), "");
    EXPECT_EQ(a.Kind, 'A');
    EXPECT_EQ(a.Code, 0);
    EXPECT_EQ(a.State, 0);
    EXPECT_EQ(a.Text, "");

    // A truncated number: present bytes taken, missing ones zero, unit fixed.
    TZahl t;
    // The chunk claims 18 bytes and has 9. State and quantity are present; the unit reads as 0, is
    // out of range and becomes 1.
    P_DecodeZahl(t, f_TagTR(), bytes({0x12, 0, 0, 0, 1, 0, 0, 0, 9}));
    EXPECT_EQ(t.State, 1);
    EXPECT_EQ(t.Quantity, 9);
    EXPECT_EQ(t.Unit, 1);
    EXPECT_EQ(t.Value, 0.0);

    // Text lengths only bound the copy: a length past the end takes what is
    // there, a negative or zero one takes nothing.
    TString s;
    // The outer length of 0x20 is not held against the 14 bytes present, and the inner one of 127
    // is cut to the two characters that follow.
    P_DecodeString(s, f_TagTS(), bytes({0x20, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(s.Text, "ab");
    P_DecodeString(s, f_TagTS(), bytes({0x20, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}));
    EXPECT_EQ(s.Text, "");
    // The stored length is used as a limit on the characters as it stands: 1 gives "a", though an
    // encoder would have written 5 for a single character.
    P_DecodeString(s, f_TagTS(), bytes({0x20, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(s.Text, "a");
}

TEST(ValueCodec, MarkersAndSharedStartValues)
{
    // The values live in a shared object, so they are changed first to show that the reset
    // restores them; the reset also leaves them clean for later tests.
    vx::gValues.ZetaEnlargementMode = 12;
    vx::gValues.NoCallback = nullptr;
    vx::reset_value_globals();
    EXPECT_EQ(vx::gValues.NoCallback, &P_NoOpCallback);
    EXPECT_EQ(vx::gValues.ZetaEnlargementMode, 1);
    TCurveFunction f1 = vx::gValues.ZeroCallback1, f2 = vx::gValues.ZeroCallback2;
    // The two callbacks both return 0 and differ in address alone. Merging them into one function
    // would make these markers indistinguishable.
    EXPECT_NE(f1, f2);
    EXPECT_EQ(f1(3.0), 0.0);
    EXPECT_EQ(f2(-1.0), 0.0);
}

// Random bytes into every decoder, with real and random descriptors: nothing
// may crash or read out of bounds (run under the sanitizers).
TEST(ValueCodec, FuzzDecoders)
{
    // The fixed seed makes a failing round repeatable.
    std::mt19937 rng(12345);
    const std::string descs[] = {f_TagTR(), f_TagTA(), f_TagTC(), f_TagTS(),
                                 f_TagTE(), f_TagTM(), f_TagIN(), "", "\x06"};
    for (int round = 0; round < 20000; ++round) {
        std::string v(rng() % 40, '\0');
        for (char& c : v) c = static_cast<char>(rng());
        // Byte 8 is the low byte of the text length in a string and of the code in a selection;
        // byte 12 is the low byte of the text length in a selection. As v has at most 39 bytes,
        // values up to 63 fall both inside and past its end.
        if (rng() % 3 == 0 && v.size() >= 16) {
            // Plausible prefixes with wild inner lengths.
            v[8] = static_cast<char>(rng());
            v[12] = static_cast<char>(rng() % 64);
        }
        std::string d = descs[rng() % std::size(descs)];
        // One round in five uses a descriptor of up to 7 random bytes; substr accepts an empty v
        // because the start is 0.
        if (rng() % 5 == 0) d = v.substr(0, rng() % 8);
        TZahl z;
        TAuswahl a;
        TAuswahlCode c;
        TString s;
        TE2BVar e;
        TNotiz n;
        std::int32_t i = 0;
        P_DecodeZahl(z, d, v);
        P_DecodeAuswahl(a, d, v);
        P_DecodeAuswahlCode(c, d, v);
        P_DecodeString(s, d, v);
        P_DecodeE2BVar(e, d, v);
        P_DecodeNotiz(n, d, v);
        P_DecodeInt(i, d, v);
        // A text longer than its input would mean that bytes from outside were copied.
        ASSERT_LE(a.Text.size(), v.size());
        ASSERT_LE(s.Text.size(), v.size());
        // Holds for refused input too, because a new TZahl starts with a valid unit.
        ASSERT_GE(z.Unit, 1);
        ASSERT_LE(z.Unit, 4);
    }
}
