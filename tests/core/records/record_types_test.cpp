// The field lists of the concept, heat-generator, accessory, masonry-heater,
// flue-item and cross-section records, through their named stored-record
// operations.
#include "core/records/concept_records.h"
#include "core/records/cross_section_records.h"
#include "core/records/flue_item_records.h"
#include "core/records/heat_generator_records.h"
#include "core/records/heater_accessory_records.h"
#include "core/records/masonry_heater_records.h"
#include "support/record_testing.h"

#include <gtest/gtest.h>

#include <random>

using vx::test::fill_random;
using vx::test::first_difference;

namespace {

// One table row lets a plain loop test many unrelated record types. Both members are ordinary
// function pointers, so the type itself appears only inside the code they point to, and round_trip
// reports its result as text because the loop has no typed record to compare.
struct IO {
    const char* name;
    std::size_t stated;                   // field count the schema states
    const std::string& (*schema)();
    std::string (*round_trip)(std::uint32_t seed); // first difference, "" when none
};

// Fills two records with different contents, stores the first and reads that stored form into the
// second. They end up equal only if the reader has replaced each differing field, so the returned
// text points to the first field it missed.
template <typename T>
std::string round_trip(std::uint32_t seed, const std::string& schema, std::string (*to_str)(const T&),
                       void (*from_str)(T&, std::string_view, std::string_view))
{
    auto a = std::make_unique<T>();
    auto b = std::make_unique<T>();
    fill_random(*a, seed);
    // The mask is not zero, so this seed differs from the first for any seed given. With equal
    // seeds both records would start out alike, and a reader that did nothing would pass.
    fill_random(*b, seed ^ 0x5A5A5A5Au); // every field must be overwritten
    from_str(*b, schema, to_str(*a));
    return first_difference(*a, *b, T::type_name);
}

// The lambda captures nothing, which is what allows it to convert to the plain pointer in IO.
// Token pasting ties a row to the three named operations of its type, so a type lacking one of
// them fails to compile here.
#define VX_IO_ROW(T, N)                                                                  \
    IO{#T, N, &f_RecSchema_##T, [](std::uint32_t seed) {                                 \
           return round_trip<T>(seed, f_RecSchema_##T(), &f_RecToStr_##T, &P_StrToRec_##T); \
       }}

// The counts are written by hand and not taken from the field lists, so adding or removing a field
// fails the count test until its row is changed. TKonzepE stands at its true 31, although files
// written so far state 32.
const IO kTypes[] = {
    VX_IO_ROW(TQuerschnittE, 18), VX_IO_ROW(TWidE, 8),     VX_IO_ROW(TSchichtE, 3),
    VX_IO_ROW(TMantelE, 3),       VX_IO_ROW(TASDErweiterung, 6), VX_IO_ROW(TASD, 21),
    VX_IO_ROW(TNLV, 17),          VX_IO_ROW(TSKV, 21),     VX_IO_ROW(TDuese, 4),
    VX_IO_ROW(TMuendung, 20),     VX_IO_ROW(TBImschV, 36), VX_IO_ROW(TKonzepE, 31),
    VX_IO_ROW(TKennlinie, 6),     VX_IO_ROW(TWT, 24),      VX_IO_ROW(TWAKE, 8),
    VX_IO_ROW(TRSS, 12),          VX_IO_ROW(TGO, 25),      VX_IO_ROW(THGZE1, 4),
    VX_IO_ROW(THGZE, 21),         VX_IO_ROW(TWerzE, 98),   VX_IO_ROW(TAKManE, 66),
    VX_IO_ROW(TAKGeoE, 11),       VX_IO_ROW(TKnoE, 3),
};

std::size_t count_entries(const std::string& schema)
{
    // Entries begin at byte 10, after the length (4 bytes), the "*R" mark (2) and the stated count
    // (4). Each entry opens with its own length, which includes those four bytes, so adding it
    // leads to the next entry. The walk needs lengths above zero to advance.
    std::size_t n = 0;
    for (std::size_t p = 10; p < schema.size(); p += static_cast<std::size_t>(vx::get_bin4(schema, p))) ++n;
    return n;
}

TZahl num(double v)
{
    TZahl z;
    z.Value = v;
    return z;
}

} // namespace

TEST(RecordTypes, SchemaStatesTheTrueFieldCount)
{
    for (const IO& t : kTypes) {
        const std::string& s = t.schema();
        EXPECT_EQ(s.substr(4, 2), "*R") << t.name;
        // The length at offset 0 counts the whole schema, its own four bytes included. TSchichtE,
        // for example, has 63 bytes: 63 at offset 0, the field count 3 at offset 6, then three
        // entries from offset 10.
        EXPECT_EQ(vx::get_bin4(s, 0), static_cast<std::int32_t>(s.size())) << t.name;
        EXPECT_EQ(vx::get_bin4(s, 6), static_cast<std::int32_t>(t.stated)) << t.name;
        // Walking the entries checks the stated number against what the schema really holds; the
        // line before compares it only with the table.
        EXPECT_EQ(count_entries(s), t.stated) << t.name;
    }
}

TEST(RecordTypes, EveryTypeRoundTripsBitIdentically)
{
    for (const IO& t : kTypes)
        for (std::uint32_t seed = 1; seed <= 5; ++seed) EXPECT_EQ(t.round_trip(seed), "") << seed;
}

TEST(RecordTypes, ConceptStoredWithLegacyCount32ReadsCompletely)
{
    auto src = std::make_unique<TKonzepE>();
    fill_random(*src, 77);
    std::string schema = f_RecSchema_TKonzepE();
    // Guards the premise of the patch below: 32 overstates the count by one only as long as the
    // record has 31 fields.
    ASSERT_EQ(vx::get_bin4(schema, 6), 31);
    vx::patch_bin4(schema, 6, 32); // as project files written so far state it
    auto dst = std::make_unique<TKonzepE>();
    // Only the count was changed, so the schema still ends after 31 entries. The reader has to
    // stop there and keep what it has read, not reject the record for want of a 32nd.
    P_StrToRec_TKonzepE(*dst, schema, f_RecToStr_TKonzepE(*src));
    EXPECT_EQ(first_difference(*src, *dst, "KonzepE"), "");
}

// Older layouts of real records, declared with other bounds or dimensions:
// what reading them into the present records takes over and what it keeps.
#define VX_FIELDS_TSKVOld(F, A1, A2) A1(TZahl, a, 0, 2)
// The field list above declares the stored side: A1 takes type, name and the lowest and highest
// index, A2 two such pairs, F a single field. The number here is the count of fields in the list,
// not of array elements.
VX_RECORD(TSKVOld, 1)
#define VX_FIELDS_TRSSOld(F, A1, A2) A1(TZahl, A, 1, 6)
VX_RECORD(TRSSOld, 1)
#define VX_FIELDS_TAKGeoEOld(F, A1, A2) A1(TWidE, Wid, 1, 12)
VX_RECORD(TAKGeoEOld, 1)
#define VX_FIELDS_TAKManEOld(F, A1, A2) \
    A2(TSchichtE, Schicht, 1, 3, 1, 6)  \
    A2(TZahl, IWRauh, 1, 2, 1, 2)       \
    F(TAuswahlCode, VORH)
VX_RECORD(TAKManEOld, 3)
#define VX_FIELDS_TWerzEOld(F, A1, A2) \
    A1(TZahl, QN, 0, 3)                \
    A1(TZahl, eta, 1, 2)               \
    F(TZahl, TW)                       \
    F(TString, Unbekannt)              \
    F(TAuswahlCode, Vorh)
VX_RECORD(TWerzEOld, 5)

TEST(RecordTypes, OlderLayoutsOfRealRecords)
{
    TSKVOld skv_old;
    for (int i = 0; i <= 2; ++i) skv_old.a[i] = num(i + 1);
    TSKV skv;
    // Marks the elements the old form lacks. Stored 0..2 hold 1, 2, 3, so a[2] becomes 3 while -3
    // and -4 must survive; a reader that cleared the array first would lose them.
    skv.a[3] = num(-3);
    skv.a[4] = num(-4);
    P_StrToRec_TSKV(skv, vx::record_schema<TSKVOld>(), vx::rec_to_str(skv_old));
    EXPECT_EQ(skv.a[2].Value, 3);
    EXPECT_EQ(skv.a[3].Value, -3);
    EXPECT_EQ(skv.a[4].Value, -4);

    TRSSOld rss_old; // stored as "A" 1..6: fills 1..6, element 0 kept
    for (int i = 1; i <= 6; ++i) rss_old.A[i] = num(10 + i);
    TRSS rss;
    rss.a[0] = num(-1);
    // Elements go by index, not by position: the first stored value, 11, belongs to a[1]. Filling
    // by position would put 16 into a[5].
    P_StrToRec_TRSS(rss, vx::record_schema<TRSSOld>(), vx::rec_to_str(rss_old));
    EXPECT_EQ(rss.a[0].Value, -1);
    EXPECT_EQ(rss.a[6].Value, 16);

    TAKGeoEOld geo_old;
    for (int i = 1; i <= 12; ++i) geo_old.Wid[i].Anz.Code = i;
    TAKGeoE geo;
    P_StrToRec_TAKGeoE(geo, vx::record_schema<TAKGeoEOld>(), vx::rec_to_str(geo_old));
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(geo.Wid[i].Anz.Code, i);

    TAKManEOld man_old;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 6; ++j) man_old.Schicht(i, j).Mat.Code = 10 * i + j;
    man_old.IWRauh(1, 1) = num(5);
    man_old.VORH.Code = 2;
    TAKManE man;
    man.IWRauh[1] = num(0.001);
    P_StrToRec_TAKManE(man, vx::record_schema<TAKManEOld>(), vx::rec_to_str(man_old));
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(man.Schicht(i, j).Mat.Code, 10 * i + j);
    EXPECT_EQ(man.IWRauh[1].Value, 0.001); // two dimensions stored: passed over
    // Stored after the array that was passed over, so it arrives only if the reader stepped over
    // exactly that array's bytes. The stored name VORH also has to match Vorh despite its
    // capitals.
    EXPECT_EQ(man.Vorh.Code, 2);

    TWerzEOld werz_old;
    for (int i = 0; i <= 3; ++i) werz_old.QN[i] = num(100 + i);
    werz_old.eta[2] = num(0.9);
    werz_old.TW = num(400); // a plain number where we have a per-load array
    werz_old.Vorh.Code = 2;
    auto werz = std::make_unique<TWerzE>();
    werz->TW[1] = num(1);
    P_StrToRec_TWerzE(*werz, vx::record_schema<TWerzEOld>(), vx::rec_to_str(werz_old));
    // The stored array starts at 0 with 100, so index 1 must receive 101, the second stored value.
    EXPECT_EQ(werz->QN[1].Value, 101); // index 1 the minimal load
    EXPECT_EQ(werz->QN[2].Value, 102);
    EXPECT_EQ(werz->Eta[2].Value, 0.9);
    EXPECT_EQ(werz->TW[1].Value, 1);
    EXPECT_EQ(werz->Vorh.Code, 2); // read after the unknown field
}

TEST(RecordTypes, CharacteristicStoredFirstIndexOuter)
{
    TKennlinie k;
    for (int i = 1; i <= 2; ++i)
        for (int j = 0; j <= 4; ++j) k.bi(i, j) = num(10 * i + j);
    const std::string data = f_RecToStr_TKennlinie(k);
    // Art (16 bytes with empty text) and NachDIN (12) precede bi.
    std::size_t p = 4 + 16 + 12;
    // The array value opens with a length that includes its own four bytes: 4 + 10 numbers of 18
    // bytes = 184.
    ASSERT_EQ(vx::get_bin4(data, p), 4 + 10 * 18);
    p += 4;
    // The second index runs fastest, so bi(i, j) sits at position (i - 1) * 5 + j: bi(2, 3) = 23
    // is at 8. Swapped loops would still round trip but could not read existing files.
    const double expected[] = {10, 11, 12, 13, 14, 20, 21, 22, 23, 24};
    for (double e : expected) {
        TZahl z;
        P_DecodeZahl(z, f_TagTR(), std::string_view(data).substr(p, 18));
        EXPECT_EQ(z.Value, e);
        p += 18;
    }
}

TEST(RecordTypes, HeatingGasFlueKeepsAllTwentyPasses)
{
    auto src = std::make_unique<THGZE>();
    fill_random(*src, 5);
    // A count of 3 must not shorten the stored array. Passes 4 to 20 hold random contents, so
    // dropping them would show in the comparison below.
    src->ZugAnz.Code = 3;
    auto dst = std::make_unique<THGZE>();
    P_StrToRec_THGZE(*dst, f_RecSchema_THGZE(), f_RecToStr_THGZE(*src));
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(first_difference(src->Zug[i], dst->Zug[i], "Zug"), "") << i;
}

// Damaged copies of the largest records: bit flips, cut texts and random
// lengths never crash the reader or make it walk for long (sanitizers).
TEST(RecordTypes, FuzzReaderOnLargeRecords)
{
    auto werz = std::make_unique<TWerzE>();
    fill_random(*werz, 31);
    auto konz = std::make_unique<TKonzepE>();
    fill_random(*konz, 32);
    TAKManE man;
    fill_random(man, 33);
    const std::string stored[] = {
        f_RecSchema_TWerzE() + f_RecToStr_TWerzE(*werz),
        f_RecSchema_TKonzepE() + f_RecToStr_TKonzepE(*konz),
        f_RecSchema_TAKManE() + f_RecToStr_TAKManE(man),
    };
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    std::mt19937 rng(2024);
    for (int round = 0; round < 600; ++round) {
        std::string s = stored[round % 3];
        switch (rng() % 3) {
        case 0:
            // Flips may hit the same bit twice and cancel out, so a round can carry fewer than
            // eight changes.
            for (int k = 0; k < 8; ++k) s[rng() % s.size()] ^= static_cast<char>(1u << (rng() % 8));
            break;
        case 1: s.resize(rng() % s.size()); break;
        default:
            // The offset stays below size - 4, so the four bytes written lie inside the text.
            for (int k = 0; k < 4; ++k) vx::patch_bin4(s, rng() % (s.size() - 4), static_cast<std::int32_t>(rng()));
        }
        const std::string_view v(s);
        // The split comes from the possibly damaged length. The unsigned cast turns a negative one
        // into a huge value, which the minimum cuts to the text size: -1 gives an empty data part
        // instead of an exception from substr.
        const std::size_t l = std::min<std::size_t>(s.size(), static_cast<std::uint32_t>(vx::get_bin4(s, 0)));
        // Must follow the order of the stored array, as the same remainder picked the text above.
        // Nothing is compared afterwards; a round passes by returning.
        switch (round % 3) {
        case 0: {
            auto r = std::make_unique<TWerzE>();
            P_StrToRec_TWerzE(*r, v.substr(0, l), v.substr(l));
            break;
        }
        case 1: {
            auto r = std::make_unique<TKonzepE>();
            P_StrToRec_TKonzepE(*r, v.substr(0, l), v.substr(l));
            break;
        }
        default: {
            TAKManE r;
            P_StrToRec_TAKManE(r, v.substr(0, l), v.substr(l));
        }
        }
    }
}
