/*
 * Checks how records are written to and read from a self-describing text: a schema chunk naming
 * each field and its kind, followed by a data chunk with the values in the same order. Small
 * record types declared here play the older and newer version of one stored type, so a text
 * written from one can be loaded into the other. Byte-level tests pin the layout, round trips
 * compare whole records, and later tests patch schema or data in place before reading. Targets are
 * usually filled with other values first, so a field that was wrongly skipped or wrongly
 * overwritten shows up.
 */
#include "core/records/cross_section_records.h"
#include "core/records/serializer.h"
#include "support/record_testing.h"

#include <gtest/gtest.h>

#include <random>

// Records that stand for an older and a newer version of one stored type.
#define VX_FIELDS_TSubOld(F, A1, A2) F(TZahl, X)
// The second argument equals the number of entries in the field list above it: 1 here, 2 for
// TSubNew, 13 for both TOldRec and TNewRec. Adding or removing a field means changing both.
VX_RECORD(TSubOld, 1)
#define VX_FIELDS_TSubNew(F, A1, A2) \
    F(TZahl, X)                      \
    F(TAuswahl, Y)
VX_RECORD(TSubNew, 2)

#define VX_FIELDS_TOldRec(F, A1, A2)           \
    F(TAuswahl, NAME)                          \
    F(TZahl, Gone)                             \
    F(TAuswahl, Kept)                          \
    F(TZahl, KindChanged)                      \
    F(TAuswahlCode, WasCode)                   \
    A1(TZahl, Vals, 1, 20)                     \
    A1(TZahl, Big, 1, 40)                      \
    A1(TZahl, Wide, 0, 95)                     \
    A1(TZahl, Flat, 1, 12)                     \
    A2(TZahl, Layers, 1, 2, 1, 6)              \
    A1(TSubOld, Subs, 1, 3)                    \
    F(TSubOld, Sub)                            \
    F(std::int32_t, Count)
VX_RECORD(TOldRec, 13)

#define VX_FIELDS_TNewRec(F, A1, A2)           \
    F(TAuswahl, Name)                          \
    F(TAuswahl, Kept)                          \
    F(TAuswahl, KindChanged)                   \
    F(TAuswahl, WasCode)                       \
    A1(TZahl, Vals, 1, 30)                     \
    A1(TZahl, Big, 1, 30)                      \
    A1(TZahl, Wide, 1, 30)                     \
    A2(TZahl, Flat, 1, 3, 1, 4)                \
    A2(TZahl, Layers, 1, 3, 0, 4)              \
    A1(TSubNew, Subs, 1, 3)                    \
    F(TSubNew, Sub)                            \
    F(std::int32_t, Count)                     \
    F(TZahl, Added)
VX_RECORD(TNewRec, 13)

#define VX_FIELDS_TFlags(F, A1, A2) A1(TAuswahlCode, WerzIstAngeschlossen, 1, 30)
VX_RECORD(TFlags, 1)

// A type stored as a file of its own, through the generated top-level pair.
#define VX_FIELDS_TTopRec(F, A1, A2) \
    F(TNotiz, Notiz)                 \
    F(TE2BVar, Buchstaben)           \
    F(TWidE, Wid)
VX_RECORD(TTopRec, 3)
VX_RECORD_IO_TOP(TTopRec)
VX_RECORD_IO_TOP_IMPL(TTopRec)

namespace {

using vx::test::equal_by_bits;
using vx::test::first_difference;
using vx::test::fill_random;

// Built with push_back so that zero bytes stay in the string; a plain C literal would end at the
// first one. Taking int lets callers list values such as 0xFF without a cast.
std::string bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int c : b) s.push_back(static_cast<char>(c));
    return s;
}

TZahl ser_num(double v)
{
    TZahl z;
    z.Value = v;
    return z;
}

// Entries of a stored schema, walked by their lengths.
std::vector<std::string> schema_entries(const std::string& schema)
{
    std::vector<std::string> out;
    // Skips the schema header: 4 bytes of total length, 2 bytes "*R" and 4 bytes of field count.
    // The count is not consulted, so a caller can compare it with the number of entries found.
    std::size_t p = 10;
    while (p < schema.size()) {
        // A stored length includes its own 4 bytes, so adding it to p lands on the next entry.
        // This expects a schema as the serializer wrote it.
        const std::int32_t len = vx::get_bin4(schema, p);
        out.push_back(schema.substr(p, static_cast<std::size_t>(len)));
        p += static_cast<std::size_t>(len);
    }
    return out;
}

} // namespace

TEST(RecordSchema, ExampleBytes)
{
    // 0x11 is 17 bytes: 4 for the entry's own length, 7 for the name chunk (4 + "Art") and 6 for
    // the kind chunk (4 + "TA"). Numbers are stored with the low byte first.
    const std::string entry_art = bytes({0x11, 0, 0, 0, 7, 0, 0, 0, 'A', 'r', 't', 6, 0, 0, 0, 'T', 'A'});
    const auto entries = schema_entries(f_RecSchema_TWidE());
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[3], entry_art);

    const std::string& flags = vx::record_schema<TFlags>();
    // 0x18 is 24 bytes: 4 length, 2 for "*A", 4 for the number of dimensions (1), 4 + 4 for the
    // bounds 1 and 30 (0x1E), and 6 for the element kind.
    const std::string descriptor = bytes({0x18, 0, 0, 0, '*', 'A', 1, 0, 0, 0, 1, 0, 0, 0, 0x1E, 0, 0, 0,
                                          6, 0, 0, 0, 'T', 'C'});
    const std::string name = "WerzIstAngeschlossen";
    EXPECT_EQ(flags.substr(flags.size() - descriptor.size()), descriptor);
    // Header 10, entry length 4, name length 4, name 20 and descriptor 24 add up to 62 bytes.
    EXPECT_EQ(flags.size(), 10 + 4 + 4 + name.size() + descriptor.size());
    TFlags f;
    // The leading 4 bytes are the length of the data chunk. The array value behind it takes 364:
    // its own 4-byte length plus 30 elements of 12 bytes.
    EXPECT_EQ(vx::rec_to_str(f).size(), 4u + 364u);
    EXPECT_EQ(vx::get_bin4(vx::rec_to_str(f), 4), 364);
}

TEST(RecordSchema, HeaderCountAndStability)
{
    struct Row {
        const std::string& schema;
        std::size_t fields;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {f_RecSchema_TQuerschnittE(), 18, {"AlterXY", "QForm", "QFormX", "QX", "QY", "EckenRadius", "QSV",
                                           "QA", "QZ", "Gitter", "GitterArt", "GitterStegB", "GitterFreiB",
                                           "GitterAnteil", "GitterWid", "NWBez", "BestellNummer",
                                           "BestellNummerA"}},
        {f_RecSchema_TWidE(), 8, {"Anz", "AnzVorNLV", "AnzNachNLV", "Art", "Win", "Zeta", "dL", "Info"}},
        {f_RecSchema_TSchichtE(), 3, {"Mat", "Dicke", "Wlz"}},
        {f_RecSchema_TMantelE(), 3, {"Bez", "Dicke", "Wdw"}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(vx::get_bin4(r.schema, 0), static_cast<std::int32_t>(r.schema.size()));
        EXPECT_EQ(r.schema.substr(4, 2), "*R");
        EXPECT_EQ(vx::get_bin4(r.schema, 6), static_cast<std::int32_t>(r.fields));
        const auto entries = schema_entries(r.schema);
        // Must stop the test on a mismatch, because the loop below uses the entry index to reach
        // into r.names.
        ASSERT_EQ(entries.size(), r.fields);
        // Each name starts at offset 8 of its entry, behind the entry length and the name length.
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].substr(8, r.names[i].size()), r.names[i]);
    }
    // Kinds as the tables give them: Gitter is code-only, GitterArt carries a text.
    const auto q = schema_entries(f_RecSchema_TQuerschnittE());
    // For a plain field the kind tag closes the entry, so its last two bytes give the kind.
    // Indexes 9, 10 and 15 are Gitter, GitterArt and NWBez in the name list above.
    EXPECT_EQ(q[9].substr(q[9].size() - 2), "TC");
    EXPECT_EQ(q[10].substr(q[10].size() - 2), "TA");
    EXPECT_EQ(q[15].substr(q[15].size() - 2), "TS");
    // The schema depends on the type only.
    EXPECT_EQ(&f_RecSchema_TWidE(), &f_RecSchema_TWidE());
    EXPECT_EQ(vx::build_schema<TWidE>(), f_RecSchema_TWidE());
}

TEST(RecordIO, CrossSectionRecordsRoundTrip)
{
    // The seed offsets keep all sources and targets on different seeds: sources use 1 to 320,
    // targets start at 1001. A target therefore never begins with the content it is expected to
    // receive.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        TQuerschnittE q, qr;
        TWidE w, wr;
        TSchichtE s, sr;
        TMantelE m, mr;
        fill_random(q, seed);
        fill_random(w, seed + 100);
        fill_random(s, seed + 200);
        fill_random(m, seed + 300);
        // Read over differently filled records: every field must be overwritten.
        fill_random(qr, seed + 1000);
        fill_random(wr, seed + 1100);
        fill_random(sr, seed + 1200);
        fill_random(mr, seed + 1300);
        P_StrToRec_TQuerschnittE(qr, f_RecSchema_TQuerschnittE(), f_RecToStr_TQuerschnittE(q));
        P_StrToRec_TWidE(wr, f_RecSchema_TWidE(), f_RecToStr_TWidE(w));
        P_StrToRec_TSchichtE(sr, f_RecSchema_TSchichtE(), f_RecToStr_TSchichtE(s));
        P_StrToRec_TMantelE(mr, f_RecSchema_TMantelE(), f_RecToStr_TMantelE(m));
        EXPECT_EQ(first_difference(q, qr, "q"), "");
        EXPECT_EQ(first_difference(w, wr, "w"), "");
        EXPECT_EQ(first_difference(s, sr, "s"), "");
        EXPECT_EQ(first_difference(m, mr, "m"), "");
    }
}

TEST(RecordIO, TopLevelSaveAndLoad)
{
    TTopRec a;
    fill_random(a, 11);
    const std::string stored = f_SaveRec_TTopRec(a);
    // Saving adds nothing between or around the two chunks. Each starts with its own length, which
    // is how the loader can tell where the schema ends and where the data ends.
    EXPECT_EQ(stored, f_RecSchema_TTopRec() + f_RecToStr_TTopRec(a));
    TTopRec b;
    fill_random(b, 12);
    P_LoadRec_TTopRec(b, stored);
    EXPECT_EQ(first_difference(a, b, "top"), "");
    // Anything after the data chunk is not read.
    TTopRec c;
    P_LoadRec_TTopRec(c, stored + "trailing bytes");
    EXPECT_TRUE(equal_by_bits(a, c));
}

// An older record version read into the newer one: the rules of reading by
// name, by kind and by index, all in one stored text.
TEST(RecordIO, ReadingRulesAcrossVersions)
{
    TOldRec old;
    old.NAME.Code = 5;
    old.NAME.Text = "n";
    old.Gone = ser_num(1);
    old.Kept.Code = 6;
    old.KindChanged = ser_num(2);
    old.WasCode.Code = 2;
    old.WasCode.State = 8;
    // Big, Wide, Flat and Subs get values in separate hundreds, so a value that lands in the wrong
    // array can be recognised by its size.
    for (int i = 1; i <= 20; ++i) old.Vals[i] = ser_num(i);
    for (int i = 1; i <= 40; ++i) old.Big[i] = ser_num(100 + i);
    for (int i = 0; i <= 95; ++i) old.Wide[i] = ser_num(200 + i);
    for (int i = 1; i <= 12; ++i) old.Flat[i] = ser_num(300 + i);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 6; ++j) old.Layers(i, j) = ser_num(10 * i + j);
    for (int i = 1; i <= 3; ++i) old.Subs[i].X = ser_num(400 + i);
    old.Sub.X = ser_num(7);
    old.Count = 42;

    TNewRec rec;
    // Values prepared in the target do not occur in the source: negative numbers, and the codes 9,
    // 11 and 12. Whatever the reader leaves alone stays visible after loading.
    rec.KindChanged.Code = 9;
    rec.KindChanged.Text = "keep";
    for (int i = 1; i <= 30; ++i) rec.Vals[i] = ser_num(-1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 4; ++j) rec.Layers(i, j) = ser_num(-2);
    for (int i = 1; i <= 3; ++i) rec.Flat(i, 1) = ser_num(-3);
    rec.Sub.Y.Code = 11;
    rec.Subs[2].Y.Code = 12;
    rec.Added = ser_num(-4);

    vx::load_rec(rec, vx::save_rec(old));

    EXPECT_EQ(rec.Name.Code, 5); // "NAME" fills "Name"
    EXPECT_EQ(rec.Name.Text, "n");
    EXPECT_EQ(rec.Kept.Code, 6); // read after the unknown "Gone"
    EXPECT_EQ(rec.KindChanged.Code, 9);
    EXPECT_EQ(rec.KindChanged.Text, "keep");
    EXPECT_EQ(rec.WasCode.Kind, 'A'); // stored "TC" into a "TA" field
    EXPECT_EQ(rec.WasCode.Code, 2);
    EXPECT_EQ(rec.WasCode.State, 8);
    // Bounds grew from 1..20 to 1..30: index 20 receives 20, while index 21 has no stored element
    // and keeps -1.
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(rec.Vals[i].Value, i <= 20 ? i : -1) << i;
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(rec.Big[i].Value, 100 + i) << i;
    // Elements are matched by index, not by position. The stored array starts at 0, so its first
    // element (200) has no place here and Wide[1] must be 201; copying by position would give 200.
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(rec.Wide[i].Value, 200 + i) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rec.Flat(i, 1).Value, -3); // 1-D into 2-D: skipped
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 4; ++j) {
            // Only the overlap of both index ranges is filled, rows 1..2 and columns 1..4. (2,4)
            // receives 24, the stored (2,5) is dropped, and (1,0) and (3,1) keep -2.
            const double expected = (i <= 2 && j >= 1) ? 10 * i + j : -2;
            EXPECT_EQ(rec.Layers(i, j).Value, expected) << i << "," << j;
        }
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(rec.Subs[i].X.Value, 400 + i);
    EXPECT_EQ(rec.Subs[2].Y.Code, 12); // sub-record with fewer fields
    EXPECT_EQ(rec.Sub.X.Value, 7);
    EXPECT_EQ(rec.Sub.Y.Code, 11);
    // Count is the last stored field, so its correct value also shows that every skipped or
    // shortened value before it was stepped over by its exact length.
    EXPECT_EQ(rec.Count, 42);
    EXPECT_EQ(rec.Added.Value, -4); // not in the stored schema
}

TEST(RecordIO, CaseInsensitiveNamesAndUnknownKinds)
{
    // "QFORM" in capitals, written by another program version.
    std::string schema = f_RecSchema_TQuerschnittE();
    // The first match is the field QForm itself, since it comes before QFormX. The replacement has
    // the same 5 letters, so no stored length has to change.
    const std::size_t pos = schema.find("QForm");
    schema.replace(pos, 5, "QFORM");
    TQuerschnittE src;
    src.QForm.Code = 4;
    src.Gitter.Code = 2;
    TQuerschnittE dst;
    dst.QForm.Code = 1;
    P_StrToRec_TQuerschnittE(dst, schema, f_RecToStr_TQuerschnittE(src));
    EXPECT_EQ(dst.QForm.Code, 4);
    EXPECT_EQ(dst.Gitter.Code, 2);

    // A stored "TA" value for the code-only Gitter is passed over.
    std::string ta = f_RecSchema_TQuerschnittE();
    const std::size_t g = ta.find("Gitter");
    ASSERT_EQ(ta.substr(g + 6, 6), f_TagTC());
    // Both tags take 6 bytes, so swapping them behind the 6-letter name leaves all lengths valid.
    // The data still holds the value as it was written for the code-only kind.
    ta.replace(g + 6, 6, f_TagTA());
    TQuerschnittE kept;
    kept.Gitter.Code = 1;
    kept.Gitter.Kind = 'C';
    P_StrToRec_TQuerschnittE(kept, ta, f_RecToStr_TQuerschnittE(src));
    EXPECT_EQ(kept.Gitter.Code, 1);
    EXPECT_EQ(kept.QForm.Code, 4);
}

TEST(RecordIO, LegacyFieldCounts)
{
    TWidE src;
    fill_random(src, 7);
    const std::string data = f_RecToStr_TWidE(src);

    // One entry too many stated: the surplus entry is empty and matches nothing.
    std::string more = f_RecSchema_TWidE();
    // Offset 6 holds the field count, behind the chunk length and "*R". The real count is 8, so 9
    // here and 7 below miss it by one on either side.
    vx::patch_bin4(more, 6, 9);
    TWidE a;
    P_StrToRec_TWidE(a, more, data);
    EXPECT_TRUE(equal_by_bits(a, src));

    // One too few: the last field keeps the value it had before reading.
    std::string fewer = f_RecSchema_TWidE();
    vx::patch_bin4(fewer, 6, 7);
    TWidE b;
    b.Info.Text = "prepared";
    P_StrToRec_TWidE(b, fewer, data);
    EXPECT_EQ(b.Info.Text, "prepared");
    // dL is the seventh of eight fields, the last one a count of 7 still covers.
    EXPECT_EQ(b.dL.Value, src.dL.Value);
}

TEST(RecordIO, EmptyForeignAndTruncatedTexts)
{
    TWidE src;
    fill_random(src, 3);
    TWidE ref;
    fill_random(ref, 4);
    const std::string stored = vx::save_rec(src);

    // In turn: nothing at all, letters that read as a huge length, an empty chunk, a length of -1,
    // and a valid record behind a foreign chunk. The last shows that the reader does not search
    // ahead for a schema.
    for (const std::string& bad : {std::string(), std::string("garbage text"), bytes({4, 0, 0, 0}),
                                   bytes({0xFF, 0xFF, 0xFF, 0xFF, '*', 'R'}), f_TagTR() + stored}) {
        TWidE r = ref;
        vx::load_rec(r, bad);
        EXPECT_TRUE(equal_by_bits(r, ref));
    }

    // Data cut after the first value: numbers keep their values, the other
    // kinds read the missing chunks as empty.
    const std::string schema = f_RecSchema_TWidE();
    const std::string data = f_RecToStr_TWidE(src);
    const std::size_t first = static_cast<std::size_t>(vx::get_bin4(data, 4));
    TWidE r = ref;
    // Keeps the 4-byte length of the data chunk and the first value chunk, Anz. The outer length
    // still states the full size, so the reader has to respect the bytes really present.
    P_StrToRec_TWidE(r, schema, data.substr(0, 4 + first));
    EXPECT_EQ(r.Anz.Code, src.Anz.Code);
    EXPECT_EQ(r.AnzVorNLV.Code, 0);
    EXPECT_EQ(r.Art.Text, "");
    // Compared by bits, since == would call two equal NaNs different and 0.0 and -0.0 the same.
    EXPECT_EQ(vx::double_bits(r.Zeta.Value), vx::double_bits(ref.Zeta.Value));
    EXPECT_EQ(r.Info.Text, "");
}

TEST(RecordIO, NameListedTwiceInDamagedSchema)
{
    // Only a damaged schema lists a name twice; the first entry counts.
    std::string body = "*R";
    vx::put_bin4(body, 2);
    for (int k = 0; k < 2; ++k) {
        std::string entry;
        vx::put_chunk(entry, "Anz");
        entry += f_TagTA();
        vx::put_chunk(body, entry);
    }
    TAuswahl first, second;
    first.Code = 1;
    second.Code = 2;
    TWidE w;
    // The values follow the order of the entries. Different codes, 1 and 2, reveal which of the
    // two was taken.
    P_StrToRec_TWidE(w, f_Chunk(body), f_Chunk(f_EncodeAuswahl(first) + f_EncodeAuswahl(second)));
    EXPECT_EQ(w.Anz.Code, 1);
}

TEST(RecordIO, AbsurdCountsAndBoundsEndQuickly)
{
    TOldRec old;
    fill_random(old, 5);
    const std::string schema = vx::record_schema<TOldRec>();
    const std::string data = vx::rec_to_str(old);

    std::string huge_count = schema;
    // The schema still lists only 13 entries, so the reader must stop at its end instead of
    // counting to 2147483647.
    vx::patch_bin4(huge_count, 6, 0x7FFFFFFF);
    TNewRec r;
    vx::read_record(r, huge_count, data);
    EXPECT_EQ(r.Count, old.Count);

    // Array bounds over the whole int32 range: the walk is bounded by the
    // stored bytes and our own bounds.
    std::string wide = schema;
    const std::size_t p = wide.find("Vals") + 4;
    ASSERT_EQ(wide.substr(p + 4, 2), "*A");
    // Behind the name, the descriptor holds its length at +0, "*A" at +4, the dimension count at
    // +6, the lower bound at +10 and the upper at +14. These bounds span 2^32 indexes, more than
    // 32 bits can count.
    vx::patch_bin4(wide, p + 10, INT32_MIN);
    vx::patch_bin4(wide, p + 14, INT32_MAX);
    TNewRec w;
    for (int i = 1; i <= 30; ++i) w.Vals[i] = ser_num(-1);
    vx::read_record(w, wide, data);
    EXPECT_EQ(w.Count, old.Count);
    EXPECT_EQ(w.Vals[1].Value, -1.0); // stored index INT32_MIN + 0 is not ours

    std::string two = schema;
    const std::size_t l = two.find("Layers") + 6;
    // Two dimensions put the second pair of bounds at +18 and +22. Together they describe 2^64
    // elements, which overflows even a 64-bit product.
    vx::patch_bin4(two, l + 10, INT32_MIN);
    vx::patch_bin4(two, l + 14, INT32_MAX);
    vx::patch_bin4(two, l + 18, INT32_MIN);
    vx::patch_bin4(two, l + 22, INT32_MAX);
    TNewRec t;
    vx::read_record(t, two, data);
    EXPECT_EQ(t.Count, old.Count);
}

// Flipped bits, cut texts and random bytes into the reader of a record with
// every member kind: never a crash, never an endless walk (run under the
// sanitizers).
TEST(RecordIO, FuzzReader)
{
    TOldRec old;
    fill_random(old, 9);
    const std::string stored = vx::save_rec(old);
    // A fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    std::mt19937 rng(99);
    for (int round = 0; round < 3000; ++round) {
        std::string s = stored;
        switch (round % 3) {
        case 0:
            for (int k = 0; k < 1 + static_cast<int>(rng() % 4); ++k)
                s[rng() % s.size()] ^= static_cast<char>(1u << (rng() % 8));
            break;
        // The new length lies between 0 and size - 1, so this case always cuts something off and
        // may leave an empty text.
        case 1: s.resize(rng() % s.size()); break;
        default:
            for (int k = 0; k < 4; ++k) {
                const std::size_t at = rng() % (s.size() - 4);
                vx::patch_bin4(s, at, static_cast<std::int32_t>(rng()));
            }
        }
        // The same damaged text goes into both types: TNewRec takes the paths for skipped and
        // converted fields, TOldRec the ones where name and kind match.
        TNewRec r;
        vx::load_rec(r, s);
        TOldRec o;
        vx::load_rec(o, s);
    }
}
