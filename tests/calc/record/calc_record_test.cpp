/*
 * Checks a sparse array that allocates its storage in chunks on writing, and the calculation
 * record built from such arrays. The array tests cover ranges, stable references, deep copies and
 * the reuse of chunks kept after a clear. The record tests then write into the global BDaten,
 * clear or reset it, and read it back through const access, because non-const indexing can create
 * the very chunks being counted. Since BDaten outlives a test, the fixture resets the calculation
 * state before and after each one. The last test bounds the memory of a fully used record.
 */
#include "calc/record/calc_data.h"
#include "calc/record/lazy_arr.h"
#include "calc/record/result_index.h"
#include "exchange/job_lists.h"
#include "shell/run/engine_connection.h"

#include <gtest/gtest.h>

namespace {

struct Cell {
    double x = 0;
    int n = 0;
};

TEST(LazyArr, BehavesLikeAZeroFilledPascalArray)
{
    // Indices 0 to 950 in chunks of 16 elements; the const reference below picks the reading path,
    // which hands out a default element where no chunk exists.
    vx::LazyArr<Cell, 0, 950, 16> a;
    const auto& ca = a;
    // Reading any index in range gives zeros and allocates nothing.
    EXPECT_EQ(ca[0].x, 0.0);
    EXPECT_EQ(ca[950].n, 0);
    EXPECT_EQ(a.allocated_chunks(), 0u);
    // Bounds are checked on both paths.
    EXPECT_THROW(a[951], vx::index_error);
    EXPECT_THROW(a[-1], vx::index_error);
    EXPECT_THROW(ca[951], vx::index_error);
    // Writing allocates only the chunk of the index; neighbours read zero.
    a[300].x = 3.5;
    EXPECT_EQ(a.allocated_chunks(), 1u);
    EXPECT_EQ(ca[300].x, 3.5);
    EXPECT_EQ(ca[301].x, 0.0);
    // Index 300 lies in chunk 288..303, so 301 reads from the new chunk, while 100 belongs to
    // 96..111, which was never allocated. Both ways of reading zero are covered.
    EXPECT_EQ(ca[100].x, 0.0);
}

TEST(LazyArr, ReferencesSurviveLaterWritesAndClearRestoresZeros)
{
    vx::LazyArr<Cell, 1, 30, 8> a;
    // This reference is held across all the later writes, so allocating further chunks must not
    // move the elements of an existing one. It may not be used after the clear below.
    Cell& first = a[1];
    first.n = 7;
    for (int i = 2; i <= 30; ++i) a[i].n = i; // other chunks come into being
    EXPECT_EQ(first.n, 7);
    EXPECT_EQ(&first, &a[1]);
    a.clear();
    EXPECT_EQ(a.allocated_chunks(), 0u);
    // Reading through as_const keeps the emptied array empty; plain indexing would bring chunks
    // back while checking them.
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(std::as_const(a)[i].n, 0) << i;
}

// Cleared chunks are used again: an element written after a clear reads
// its default, never a value of the run before, also for defaults that are
// not zero and for a copy into an array holding kept chunks.
TEST(LazyArr, KeptChunksComeBackWithTheirDefaults)
{
    // Non-zero defaults make the difference visible between a chunk filled with zero bytes and one
    // set back to its defaults.
    struct Defaulted {
        double x = 1.5;
        int n = 7;
    };
    vx::LazyArr<Defaulted, 0, 95, 16> a;
    // Fills all six chunks of 16 elements, so each chunk kept by the clear holds 9s that must not
    // show up again.
    for (int i = 0; i <= 95; ++i) a[i] = {9.0, 9};
    a.clear();
    EXPECT_EQ(a.allocated_chunks(), 0u);
    EXPECT_FALSE(a.allocated(40));
    a[40].n = 1;
    EXPECT_EQ(a.allocated_chunks(), 1u);
    // Index 40 lies in chunk 2, which spans 32..47, so the last allocated index is the end of that
    // chunk and not 40 itself.
    EXPECT_EQ(a.last_allocated(), 47);
    for (int i = 32; i <= 47; ++i) {
        EXPECT_EQ(a[i].x, 1.5) << i;
        EXPECT_EQ(a[i].n, i == 40 ? 1 : 7) << i;
    }
    vx::LazyArr<Defaulted, 0, 95, 16> b;
    b[5].n = 2;
    // The array now has no allocated chunk but still keeps storage that held 9s and the 1 at index
    // 40. The copy brings in only the chunk 0..15 of b, so index 6 must read the default from the
    // copied chunk and index 40 the default of an unallocated one.
    a.clear();
    a = b;
    EXPECT_EQ(a.allocated_chunks(), 1u);
    EXPECT_EQ(std::as_const(a)[5].n, 2);
    EXPECT_EQ(std::as_const(a)[6].n, 7);
    EXPECT_EQ(std::as_const(a)[40].n, 7);
}

// A kept chunk of plain records is cleared as a block only where every
// default is zero: a record with padding and one non-zero default among
// zeros must still read its defaults, a padded all-zero one its zeros.
TEST(LazyArr, KeptChunksOfPlainRecordsReadTheirDefaultsWithPaddingAndMixedDefaults)
{
    // The char before the double leaves padding bytes on common platforms, and the -1 is the one
    // default that forbids clearing by zero bytes.
    struct Mixed {
        char c = 0;
        double x = 0;
        std::int32_t n = -1;
    };
    struct PaddedZero {
        char c = 0;
        double x = 0;
    };
    EXPECT_FALSE(vx::default_is_zero_bits<Mixed>());
    EXPECT_TRUE(vx::default_is_zero_bits<PaddedZero>());
    EXPECT_TRUE(vx::default_is_zero_bits<TAbschnittB>());
    vx::LazyArr<Mixed, 0, 15, 4> m;
    vx::LazyArr<PaddedZero, 0, 15, 4> z;
    // The second round repeats the check on chunks that have already been cleared and used again
    // once.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i <= 15; ++i) {
            m[i] = {'a', 2.5, 9};
            z[i] = {'b', 3.5};
        }
        m.clear();
        z.clear();
        // Writing index 5 brings back only chunk 4..7, and a single field of it is set. The other
        // fields of element 5 and its three neighbours must all have lost the values of the fill
        // above.
        m[5].c = 'q';
        z[5].c = 'q';
        for (int i = 4; i <= 7; ++i) {
            EXPECT_EQ(m[i].c, i == 5 ? 'q' : 0) << i;
            EXPECT_EQ(m[i].x, 0.0) << i;
            EXPECT_EQ(m[i].n, -1) << i;
            EXPECT_EQ(z[i].c, i == 5 ? 'q' : 0) << i;
            EXPECT_EQ(z[i].x, 0.0) << i;
        }
    }
}

TEST(LazyArr, CopyIsDeep)
{
    vx::LazyArr<Cell, 0, 95, 16> a;
    a[40].x = 1.0;
    vx::LazyArr<Cell, 0, 95, 16> b = a;
    // Both arrays now hold a chunk 32..47, and the next line gives b alone a chunk 80..95. Shared
    // chunks would show in a[40], a shared chunk table in a[90].
    b[40].x = 2.0;
    b[90].x = 9.0;
    EXPECT_EQ(a[40].x, 1.0);
    EXPECT_EQ(std::as_const(a)[90].x, 0.0);
    a = b;
    EXPECT_EQ(a[90].x, 9.0);
    // Repeats the independence check for assignment, in the other direction: a write to the target
    // must not reach the source.
    a[90].x = 4.0;
    EXPECT_EQ(b[90].x, 9.0);
}

class CalcRecord : public ::testing::Test {
protected:
    void SetUp() override { vx::reset_calc_state(); }
    void TearDown() override { vx::reset_calc_state(); }
};

TEST_F(CalcRecord, IndexRangesOfTheCasesSectionsAndItems)
{
    // The highest case: the record holds the 124 cases 0..123. The reference is non-const, so the
    // accesses below take the writing path and its range check.
    TBer& b = BDaten.Ber[123];
    EXPECT_THROW(BDaten.Ber[124], vx::index_error);
    EXPECT_NO_THROW(b.A[950]);
    EXPECT_NO_THROW(b.L[950]);
    EXPECT_THROW(b.A[951], vx::index_error);
    EXPECT_NO_THROW(b.ItemL[185]);
    EXPECT_THROW(b.ItemL[186], vx::index_error);
    EXPECT_NO_THROW(b.Item[95]);
    EXPECT_THROW(b.Item[96], vx::index_error);
    // The first index selects the quantity and the second the item. VelocityCondition is the last
    // quantity in both tables, so one more must be refused before any item is looked at.
    EXPECT_NO_THROW(b.ItemErg[result_index::VelocityCondition][95]);
    EXPECT_THROW(b.ItemErg[result_index::VelocityCondition + 1], vx::index_error);
    EXPECT_THROW(b.ItemNote[grade_index::VelocityCondition + 1], vx::index_error);
    EXPECT_NO_THROW(b.Inlet[30].mW[2]);
    // The inlets count from 1, unlike the items and sections, so index 0 is out of range.
    EXPECT_THROW(b.Inlet[0], vx::index_error);
    EXPECT_NO_THROW(BDaten.LvbB[30].RaumDruck[123]);
    EXPECT_EQ(BDaten.Kopf.count, 10u);
}

TEST_F(CalcRecord, ClearBeforeARunEmptiesCasesAndInletChecksButNotTheNetworkResults)
{
    // Sets fields of many kinds to values other than their start values, so that a field left out
    // of the clear is noticed. The last groups include two that the clear must keep.
    BDaten.Fehler = 1;
    BDaten.Kopf[1] = 288;
    BDaten.Ber[15].A[3].TM[1] = 400;
    BDaten.Ber[15].Berechnet = 1;
    BDaten.Ber[0].ItemErg[result_index::SupplyAirPressure][7] = 2.5;
    BDaten.MoistureFlag = BDaten.IcingFlag = 1;
    BDaten.BetrDruck(30, 2) = 50;
    BDaten.RueckstromNote(1, 0) = -1;
    BDaten.SKVStatus = 2;
    BDaten.SKVWert = "80";
    BDaten.VEVGrenze = "75";
    BDaten.AirFlowRangeState = 21;
    BDaten.LvbB[3].dPL = 4.0;
    BDaten.SummaryValues.PZ[1] = 9.0;
    BDaten.AcidDewPointRaised = 1;

    vx::clear_calc_record(BDaten);

    // The const view lets the checks read cases 15 and 0 without creating them; otherwise the
    // count of zero chunks below would fail because of the test itself.
    const TBDaten& b = BDaten;
    EXPECT_EQ(b.Fehler, 0);
    EXPECT_EQ(b.Kopf[1], 0.0);
    EXPECT_EQ(b.Ber[15].A[3].TM[1], 0.0);
    EXPECT_EQ(b.Ber[15].Berechnet, 0);
    EXPECT_EQ(b.Ber[0].ItemErg[result_index::SupplyAirPressure][7], 0.0);
    EXPECT_EQ(b.Ber.allocated_chunks(), 0u);
    EXPECT_EQ(b.MoistureFlag + b.IcingFlag, 0);
    EXPECT_EQ(b.BetrDruck(30, 2), 0.0);
    EXPECT_EQ(b.RueckstromNote(1, 0), 0);
    EXPECT_EQ(b.SKVStatus, 0);
    EXPECT_TRUE(b.SKVWert.empty());
    EXPECT_TRUE(b.VEVGrenze.empty());
    EXPECT_EQ(b.AirFlowRangeState, 0);
    EXPECT_EQ(b.AcidDewPointRaised, 0);
    // Written by the combustion-air calculation and the result tables.
    EXPECT_EQ(b.LvbB[3].dPL, 4.0);
    EXPECT_EQ(b.SummaryValues.PZ[1], 9.0);
}

TEST_F(CalcRecord, TwinCopyOfACaseIsIndependent)
{
    BDaten.Ber[2].A[1].m = 0.01;
    BDaten.Ber[2].A[1].Text = "x";
    // Cases 0 and 2 lie in the same chunk of four cases, and each owns nested arrays. The
    // assignment must copy those arrays too, or the later 0.02 in case 2 would appear in case 0.
    BDaten.Ber[0] = BDaten.Ber[2];
    BDaten.Ber[2].A[1].m = 0.02;
    EXPECT_EQ(BDaten.Ber[0].A[1].m, 0.01);
    EXPECT_EQ(BDaten.Ber[0].A[1].Text, "x");
}

TEST_F(CalcRecord, StartValuesOfTheSelectionVariables)
{
    // Moves the choice off its start value 1, so the check proves that the reset restores it.
    ResultLoadChoice.Code = 2;
    vx::reset_calc_state();
    EXPECT_EQ(ResultLoadChoice.Code, 1);
    EXPECT_EQ(ResultLoadChoice.Kind, 'A');
    EXPECT_EQ(ResultLoadChoice.State, 0);
    EXPECT_TRUE(ResultLoadChoice.Text.empty());
}

// A clear keeps the storage for the next run: a case written again starts
// from zeros in every value and every array, whatever the case held before.
TEST_F(CalcRecord, ACaseWrittenAgainAfterAClearStartsFromZeros)
{
    // Round two fills and clears records that were themselves reused, which catches leftovers that
    // survive only a second cycle.
    for (int round = 0; round < 2; ++round) {
        // Cases 4 and 6 share the chunk of cases 4..7, so writing case 4 after the clear also
        // brings back case 6, where old values would surface.
        for (int c : {4, 6}) {
            TBer& b = BDaten.Ber[c];
            b.HSchorn = b.PQuadrat = b.EvalS = 1;
            b.Berechnet = b.Konvergiert = 1;
            b.NL.PZ = b.SKV.P = 1;
            b.RaumDruck[30] = b.TuZone[2] = 1;
            b.Inlet[30].mW[2] = b.WerzErg[1].mWerz = b.WerzZubehoer[9].m = 1;
            b.Item[95].A = b.ItemWand[17].Dha = b.ItemL[185].A = b.ItemWandL[40].Dha = 1;
            b.Abschnitt[950].Item = b.LAbschnitt[3].Item = 1;
            b.A[500].m = b.L[7].m = 1;
            b.A[501].Text = "kept?";
            // The factor 5 spreads the writes over the whole item range: quantity 0 writes item 0
            // and quantity 19 writes item 95, the last one.
            for (int k = 0; k <= 19; ++k) b.ItemErg[k][k * 5] = 1;
            for (int k = 0; k <= 7; ++k) b.ItemNote[k][90 - k] = 1;
        }
        vx::clear_calc_record(BDaten);
        TBer& b = BDaten.Ber[4]; // the chunk of cases 4..7 comes back
        // Only case 4 gets a section, hence one allocated chunk of A there and none in case 6.
        b.A[0].m = 2;
        for (int c : {4, 6}) {
            // The const access matters here: the chunk counts are to show what the clear left, not
            // what reading added.
            const TBer& r = std::as_const(BDaten).Ber[c];
            EXPECT_EQ(r.HSchorn + r.PQuadrat + r.EvalS + r.NL.PZ + r.SKV.P + r.RaumDruck[30] + r.TuZone[2], 0.0) << c;
            EXPECT_EQ(r.Berechnet + r.Konvergiert, 0) << c;
            for (std::size_t n : {r.Inlet.allocated_chunks(), r.WerzErg.allocated_chunks(),
                                  r.WerzZubehoer.allocated_chunks(), r.Item.allocated_chunks(),
                                  r.ItemWand.allocated_chunks(), r.ItemL.allocated_chunks(),
                                  r.ItemWandL.allocated_chunks(), r.Abschnitt.allocated_chunks(),
                                  r.LAbschnitt.allocated_chunks(), r.L.allocated_chunks()})
                EXPECT_EQ(n, 0u) << c;
            EXPECT_EQ(r.A.allocated_chunks(), c == 4 ? 1u : 0u);
            EXPECT_EQ(r.A[500].m + r.Inlet[30].mW[2] + r.Item[95].A + r.Abschnitt[950].Item, 0.0) << c;
            EXPECT_TRUE(r.A[501].Text.empty()) << c;
            for (int k = 0; k <= 19; ++k) EXPECT_EQ(r.ItemErg[k].allocated_chunks(), 0u) << c << " " << k;
            for (int k = 0; k <= 7; ++k) EXPECT_EQ(r.ItemNote[k].allocated_chunks(), 0u) << c << " " << k;
        }
        EXPECT_EQ(std::as_const(BDaten).Ber[4].A[0].m, 2.0);
    }
}

// A large project: 30 heat generators, 186 items, 200 sections in every one
// of the 124 cases, each case computed.
TEST_F(CalcRecord, LargeProjectStaysFarBelowOneHundredMegabytes)
{
    for (int c = 0; c <= 123; ++c) {
        TBer& b = BDaten.Ber[c];
        for (int w = 1; w <= 30; ++w) b.Inlet[w].mW[2] = b.WerzErg[w].mWerz = b.WerzZubehoer[w].m = 1;
        for (int a = 0; a <= 185; ++a) {
            b.ItemL[a].A = b.ItemWandL[a].Dha = 1;
            // The Item array ends at 95 while ItemL goes on to 185, so writing the smaller arrays
            // without this guard would throw.
            if (a <= 95) {
                b.Item[a].A = b.ItemWand[a].Dha = 1;
                for (int k = 0; k <= 19; ++k) b.ItemErg[k][a] = 1;
                for (int k = 0; k <= 7; ++k) b.ItemNote[k][a] = 1;
            }
        }
        for (int s = 0; s <= 200; ++s) b.A[s].m = b.L[s].m = b.Abschnitt[s].Item = b.LAbschnitt[s].Item = 1;
    }
    // The limit is 104,857,600 bytes, which leaves about 845,000 bytes for each of the 124 cases.
    // A change to chunk sizes or element types that wastes storage shows up here.
    EXPECT_LT(vx::calc_record_bytes(BDaten), 100u * 1024 * 1024);
}

} // namespace
