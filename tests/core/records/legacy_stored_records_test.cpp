// Stored forms written by other program versions: fields missing or unknown,
// changed kinds, changed array bounds, and the wrong field count that project
// files written so far carry in the schema of the combustion-air network.
#include "core/records/combustion_air_records.h"
#include "core/records/site_address_records.h"
#include "core/records/soot_fire_records.h"
#include "core/records/surface_temp_records.h"
#include "core/records/user_config_records.h"

#include "core/records/stored_record_edit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vx::test::first_difference;
using vx::testing::StoredEntry;


TEST(LegacyStoredRecords, NetworkSchemaStatingSeventeenFieldsLeavesTheEighteenth)
{
    auto c = VX_LEGACY(TLvbE, 1);
    c.read(17);
    auto want = c.expected();
    want->LvbN50 = c.prepared->LvbN50;
    EXPECT_EQ(first_difference(*c.dst, *want, "TLvbE"), "");
}

TEST(LegacyStoredRecords, DuctArraysAreStoredRunByRunWithThePieceRunningFastest)
{
    auto c = VX_LEGACY(TLvbE, 3);
    const auto lkan = vx::testing::split_array(c.entry("LKanE"));
    ASSERT_EQ(lkan.elements.size(), 9u);
    const auto open = vx::testing::split_array(c.entry("LKanOeffE"));
    ASSERT_EQ(open.elements.size(), 6u);
    std::size_t k = 0;
    for (int run = 1; run <= 3; ++run)
        for (int piece = 1; piece <= 3; ++piece, ++k)
            EXPECT_EQ(lkan.elements[k], f_RecToStr_TLKanE(c.src->LKanE(run, piece))) << run << "," << piece;
    k = 0;
    for (int run = 1; run <= 3; ++run)
        for (int o = 1; o <= 2; ++o, ++k)
            EXPECT_EQ(open.elements[k], f_RecToStr_TOeffE(c.src->LKanOeffE(run, o))) << run << "," << o;
}

TEST(LegacyStoredRecords, DuctsStoredWithFourPiecesPerRunFillTheNineKnownOnes)
{
    auto c = VX_LEGACY(TLvbE, 4);
    auto& e = c.entry("LKanE");
    auto a = vx::testing::split_array(e);
    vx::test::RandomFiller r(99);
    TLKanE extra;
    r.fill(extra);
    std::vector<std::string> elems;
    for (int run = 1; run <= 3; ++run)
        for (int piece = 1; piece <= 4; ++piece)
            elems.push_back(piece <= 3 ? a.elements[static_cast<std::size_t>((run - 1) * 3 + piece - 1)]
                                       : f_RecToStr_TLKanE(extra));
    a.bounds = {{1, 3}, {1, 4}};
    a.elements = elems;
    vx::testing::join_array(e, a);
    c.read();
    EXPECT_EQ(first_difference(*c.dst, *c.expected(), "TLvbE"), "");
}

TEST(LegacyStoredRecords, ArrayBoundsOtherThanTheProgramsMatchByIndex)
{
    // Rooms 1..12: rooms 1..9 read, 10..12 passed over, the fields after the
    // array (dPLBasis and on) still read.
    {
        auto c = VX_LEGACY(TLvbE, 5);
        auto& e = c.entry("RaumE");
        auto a = vx::testing::split_array(e);
        a.bounds = {{1, 12}};
        for (int i = 0; i < 3; ++i) a.elements.push_back(a.elements[0]);
        vx::testing::join_array(e, a);
        c.read();
        EXPECT_EQ(first_difference(*c.dst, *c.expected(), "TLvbE"), "");
    }
    // TuV runs from 0; stored 1..2 fills only element 1 (from the first stored
    // element) and element 0 keeps its value.
    {
        auto c = VX_LEGACY(TUmgE, 6);
        auto& e = c.entry("TuV");
        auto a = vx::testing::split_array(e);
        ASSERT_EQ(a.bounds.front(), std::make_pair(0, 1));
        a.bounds = {{1, 2}};
        vx::testing::join_array(e, a);
        c.read();
        auto want = c.expected();
        want->TuV[0] = c.prepared->TuV[0];
        want->TuV[1] = c.src->TuV[0];
        EXPECT_EQ(first_difference(*c.dst, *want, "TUmgE"), "");
    }
    // xLam stored 1..3: elements 1 and 2 from the first two stored, 0 kept.
    {
        auto c = VX_LEGACY(TLayerE, 7);
        auto& e = c.entry("xLam");
        auto a = vx::testing::split_array(e);
        a.bounds = {{1, 3}};
        vx::testing::join_array(e, a);
        c.read();
        auto want = c.expected();
        want->xLam[0] = c.prepared->xLam[0];
        want->xLam[1] = c.src->xLam[0];
        want->xLam[2] = c.src->xLam[1];
        EXPECT_EQ(first_difference(*c.dst, *want, "TLayerE"), "");
    }
    // Soot-fire layers stored 1..8: layers 1..6 read, 7 and 8 passed over.
    {
        auto c = VX_LEGACY(TRuBE, 8);
        auto& e = c.entry("LayerE");
        auto a = vx::testing::split_array(e);
        a.bounds = {{1, 8}};
        a.elements.push_back(a.elements[2]);
        a.elements.push_back(a.elements[3]);
        vx::testing::join_array(e, a);
        c.read();
        EXPECT_EQ(first_difference(*c.dst, *c.expected(), "TRuBE"), "");
    }
    // Wall layers stored 0..6: the stored element 0 is passed over.
    {
        auto c = VX_LEGACY(TObTWandE, 9);
        auto& e = c.entry("Schicht");
        auto a = vx::testing::split_array(e);
        a.bounds = {{0, 6}};
        a.elements.insert(a.elements.begin(), f_RecToStr_TSchichtE(c.prepared->Schicht[3]));
        vx::testing::join_array(e, a);
        c.read();
        EXPECT_EQ(first_difference(*c.dst, *c.expected(), "TObTWandE"), "");
    }
    // Letter sets stored 1..40: sets 1..30 read, the counts after still read.
    {
        auto c = VX_LEGACY(TE2B, 10);
        auto& e = c.entry("WerzES");
        auto a = vx::testing::split_array(e);
        a.bounds = {{1, 40}};
        for (int i = 0; i < 10; ++i) a.elements.push_back(a.elements[0]);
        vx::testing::join_array(e, a);
        c.read();
        EXPECT_EQ(first_difference(*c.dst, *c.expected(), "TE2B"), "");
    }
}

// Newer versions: an unknown field between two known ones is passed over, and
// names are matched without regard to letter case.
TEST(LegacyStoredRecords, UnknownFieldsAreSkippedAndNamesMatchInAnyCase)
{
    auto c = VX_LEGACY(TUserCfg, 15);
    c.entry("Sprache").name = "sprache";
    c.entry("ComData0").name = "comdata0";
    const auto at = std::find_if(c.entries.begin(), c.entries.end(),
                                 [](const StoredEntry& x) { return x.name == "Dialekt"; });
    c.entries.insert(at, StoredEntry{"NeuesFeld", f_TagTS(), f_EncodeString(TString{'S', 0, "neu"})});
    c.read();
    EXPECT_EQ(first_difference(*c.dst, *c.expected(), "TUserCfg"), "");
}

// A switch stored with the kind of a selection is passed over.
TEST(LegacyStoredRecords, SwitchesStoredAsSelectionsKeepTheirValues)
{
    {
        auto c = VX_LEGACY(TRuBE, 16);
        auto& e = c.entry("MitRussbrandVerlaufE");
        e.descriptor = f_TagTA();
        e.value = f_EncodeAuswahl(TAuswahl{'A', 0, 2, "Ja"});
        c.read();
        auto want = c.expected();
        want->MitRussbrandVerlaufE = c.prepared->MitRussbrandVerlaufE;
        EXPECT_EQ(first_difference(*c.dst, *want, "TRuBE"), "");
    }
    {
        auto c = VX_LEGACY(TObTDaemmE, 17);
        auto& e = c.entry("Vorhanden");
        e.descriptor = f_TagTA();
        e.value = f_EncodeAuswahl(TAuswahl{'A', 0, 1, ""});
        c.read();
        auto want = c.expected();
        want->Vorhanden = c.prepared->Vorhanden;
        EXPECT_EQ(first_difference(*c.dst, *want, "TObTDaemmE"), "");
    }
}

// A stored field that the record lacks keeps the prepared value.
TEST(LegacyStoredRecords, FieldsMissingFromTheStoredFormKeepTheirValues)
{
    {
        auto c = VX_LEGACY(TObTE, 13);
        std::erase_if(c.entries, [](const StoredEntry& x) { return x.name == "TObf" || x.name == "DaemmE"; });
        c.read();
        auto want = c.expected();
        want->TObf = c.prepared->TObf;
        want->DaemmE = c.prepared->DaemmE;
        EXPECT_EQ(first_difference(*c.dst, *want, "TObTE"), "");
    }
    {
        auto c = VX_LEGACY(TAdrE, 14);
        std::erase_if(c.entries, [](const StoredEntry& x) { return x.name == "Termin"; });
        c.read();
        auto want = c.expected();
        want->Termin = c.prepared->Termin;
        EXPECT_EQ(first_difference(*c.dst, *want, "TAdrE"), "");
    }
}

} // namespace
