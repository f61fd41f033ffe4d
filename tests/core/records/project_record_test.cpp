// The project record and its templates: the stored form (46 top-level fields
// in the stored order, the byte example of one array field, the size), round
// trips of the whole record and of the working project, and project files of
// older versions.
#include "core/records/working_records.h"

#include "core/records/stored_record_edit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vx::test::first_difference;
using vx::testing::StoredEntry;

TEST(ProjectRecordFormat, TopLevelFieldsInStoredOrder)
{
    // The order is part of the project file format.
    const std::vector<std::string> names = {
        "ComData0", "ComData1", "ComData2", "ComData3", "E2B", "E2B0", "AdrE", "UmgE", "NL", "KonzepE",
        "WerzIstAngeschlossen", "WerzE", "WerzH", "WTE", "RSSE", "WAKE", "HGZE", "AKManE", "AKManH", "AKGeoE",
        "SObfGanzFrei", "SLenFKW", "SAntFKW", "SObfHausKontakt", "SHausKontakt", "SVObfGanzFrei",
        "xSZusSchichtVorh", "SZusSchichtImFreienBekannt", "SZusSchichtImFreienWDW01", "SZusSchicht", "HueS",
        "KnoE", "SFundamentE", "SHoStE", "XHoStE", "LvbAuswahl", "LvbE", "xLRVorhB", "RiSpaMatB", "RuBE", "ObTE",
        "VerbstVorhanden", "KlassNorm", "SBauhoehe", "SBaulaenge", "SchoL0"};
    auto rec = std::make_unique<TEDaten>();
    const std::string& schema = f_RecSchema_TEDaten();
    EXPECT_EQ(schema.substr(4, 2), "*R");
    EXPECT_EQ(f_Bin4ToInt(schema.substr(6, 4)), 46);
    const auto entries = vx::testing::split_record(schema, f_RecToStr_TEDaten(*rec));
    std::vector<std::string> stored;
    for (const auto& e : entries) stored.push_back(e.name);
    EXPECT_EQ(stored, names);
}

TEST(ProjectRecordFormat, ConnectedHeatGeneratorsAreStoredAsThirtySwitches)
{
    auto rec = std::make_unique<TEDaten>();
    auto entries = vx::testing::split_record(f_RecSchema_TEDaten(), f_RecToStr_TEDaten(*rec));
    const auto* e = vx::testing::find_entry(entries, "WerzIstAngeschlossen");
    ASSERT_NE(e, nullptr);
    const std::string expected_descriptor("\x18\x00\x00\x00"
                                          "*A"
                                          "\x01\x00\x00\x00"
                                          "\x01\x00\x00\x00"
                                          "\x1E\x00\x00\x00"
                                          "\x06\x00\x00\x00"
                                          "TC",
                                          24);
    EXPECT_EQ(e->descriptor, expected_descriptor);
    EXPECT_EQ(e->value.size(), 364u);
    // Item arrays run from 0, two-dimensional layers are 1..3 x 1..6.
    const auto ak = vx::testing::split_array(*vx::testing::find_entry(entries, "AKGeoE"));
    EXPECT_EQ(ak.bounds, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 95}}));
    EXPECT_EQ(ak.elements.size(), 96u);
    const auto zs = vx::testing::split_array(*vx::testing::find_entry(entries, "SZusSchicht"));
    EXPECT_EQ(zs.bounds, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}, {1, 6}}));
}

// Every array is stored whole, used or not: with empty texts the schema is
// about 32,000 bytes and the data at least 2,400,000.
TEST(ProjectRecordFormat, StoredSizeOfAnEmptyProject)
{
    auto rec = std::make_unique<TEDaten>();
    const std::string stored = f_SaveRec_TEDaten(*rec);
    const std::string& schema = f_RecSchema_TEDaten();
    EXPECT_EQ(stored.compare(0, schema.size(), schema), 0);
    EXPECT_GT(schema.size(), 28000u);
    EXPECT_LT(schema.size(), 36000u);
    EXPECT_GE(stored.size() - schema.size(), 2400000u);
    EXPECT_EQ(static_cast<std::size_t>(f_Bin4ToInt(std::string_view(stored).substr(schema.size(), 4))),
              stored.size() - schema.size());
}

TEST(RecordRoundTrip, ProjectAndTemplates)
{
    VX_EXPECT_ROUND_TRIP(TTempWerz, 2);
    VX_EXPECT_ROUND_TRIP(TTempAKMan, 2);
    VX_EXPECT_TOP_LEVEL_ROUND_TRIP(TTempWerz);
    VX_EXPECT_TOP_LEVEL_ROUND_TRIP(TTempAKMan);
    VX_EXPECT_TOP_LEVEL_ROUND_TRIP(TEDaten);
}

// The working project itself, unused heat generators and items included,
// through the top-level pair the file layer calls.
TEST(ProjectRecord, WorkingProjectComesBackIdentical)
{
    vx::reset_working_records();
    vx::test::RandomFiller r(3);
    r.fill(EDaten);
    const std::string stored = f_SaveRec_TEDaten(EDaten);
    auto copy = std::make_unique<TEDaten>(EDaten);
    vx::reset_working_records();
    P_LoadRec_TEDaten(EDaten, stored);
    EXPECT_EQ(first_difference(EDaten, *copy, "EDaten"), "");
    vx::reset_working_records();
}

// The soot-fire file goes through the separate working record and back.
TEST(ProjectRecord, SootFireFileLeavesTheProjectDataAsWritten)
{
    vx::reset_working_records();
    vx::test::RandomFiller r(5);
    r.fill(EDaten.RuBE);
    const TRuBE written = EDaten.RuBE;
    RuBE = EDaten.RuBE;
    const std::string stored = f_SaveRec_TRuBE(RuBE);
    vx::reset_working_records();
    P_LoadRec_TRuBE(RuBE, stored);
    EDaten.RuBE = RuBE;
    EXPECT_EQ(first_difference(EDaten.RuBE, written, "EDaten.RuBE"), "");
    vx::reset_working_records();
}

// The same inside a project file: the element schema of LvbE[1..30] states 17.
TEST(ProjectRecordLegacy, ProjectWithSeventeenFieldNetworksKeepsThePreparedAirTightness)
{
    auto c = VX_LEGACY(TEDaten, 2);
    auto& e = c.entry("LvbE");
    auto a = vx::testing::split_array(e);
    ASSERT_EQ(a.element_descriptor.substr(4, 2), "*R");
    a.element_descriptor.replace(6, 4, f_IntToBin4(17));
    vx::testing::join_array(e, a);
    c.read();
    auto want = c.expected();
    for (int i = 1; i <= 30; ++i) want->LvbE[i].LvbN50 = c.prepared->LvbE[i].LvbN50;
    EXPECT_EQ(first_difference(*c.dst, *want, "EDaten"), "");
}

TEST(ProjectRecordLegacy, ProjectWithTwentyHeatGeneratorsLeavesTheOthersPrepared)
{
    auto c = VX_LEGACY(TEDaten, 11);
    auto& e = c.entry("WerzE");
    auto a = vx::testing::split_array(e);
    a.bounds = {{1, 20}};
    a.elements.resize(20);
    vx::testing::join_array(e, a);
    c.read();
    auto want = c.expected();
    for (int w = 21; w <= 30; ++w) want->WerzE[w] = c.prepared->WerzE[w];
    EXPECT_EQ(first_difference(*c.dst, *want, "EDaten"), "");
}

// The kind letters "L" and "D" are not stored: such selections read back as
// "A" with everything else kept.
TEST(ProjectRecordLegacy, ListAndDateSelectionsReadBackAsPlainSelections)
{
    auto src = std::make_unique<TEDaten>();
    vx::test::RandomFiller r(18);
    r.fill(*src);
    src->AdrE.Tagesdatum.Kind = 'D';
    src->AdrE.Termin[2].Kind = 'D';
    src->LvbE[4].LvbKategorie.Kind = 'L';
    auto dst = std::make_unique<TEDaten>();
    P_LoadRec_TEDaten(*dst, f_SaveRec_TEDaten(*src));
    src->AdrE.Tagesdatum.Kind = 'A';
    src->AdrE.Termin[2].Kind = 'A';
    src->LvbE[4].LvbKategorie.Kind = 'A';
    EXPECT_EQ(first_difference(*dst, *src, "EDaten"), "");
}

// A project file from a version without SchoL0 keeps the prepared value.
TEST(ProjectRecordLegacy, MissingFieldKeepsThePreparedValue)
{
    auto c = VX_LEGACY(TEDaten, 12);
    std::erase_if(c.entries, [](const StoredEntry& x) { return x.name == "SchoL0"; });
    c.read();
    auto want = c.expected();
    want->SchoL0 = c.prepared->SchoL0;
    EXPECT_EQ(first_difference(*c.dst, *want, "EDaten"), "");
}

// The reset for tests brings every working record back to its start state.
TEST(WorkingRecords, ResetRestoresTheStartState)
{
    vx::test::RandomFiller r(21);
    r.fill(EDaten);
    r.fill(UserCfg);
    r.fill(CommonData0);
    r.fill(CommonData3);
    r.fill(Adresse);
    r.fill(TempWerz);
    r.fill(TempAKMan);
    r.fill(RuBE);
    vx::reset_working_records();
    const auto fresh = std::make_unique<vx::TWorkingRecords>();
    EXPECT_EQ(first_difference(EDaten, fresh->EDaten, "EDaten"), "");
    EXPECT_EQ(first_difference(UserCfg, fresh->UserCfg, "UserCfg"), "");
    EXPECT_EQ(first_difference(CommonData0, fresh->CommonData0, "CommonData0"), "");
    EXPECT_EQ(first_difference(CommonData3, fresh->CommonData3, "CommonData3"), "");
    EXPECT_EQ(first_difference(Adresse, fresh->Adresse, "Adresse"), "");
    EXPECT_EQ(first_difference(TempWerz, fresh->TempWerz, "TempWerz"), "");
    EXPECT_EQ(first_difference(TempAKMan, fresh->TempAKMan, "TempAKMan"), "");
    EXPECT_EQ(first_difference(RuBE, fresh->RuBE, "RuBE"), "");
}

// The program's one group starts in static storage, which holds zeros
// before its constructor runs, and is not cleared again: a group started so
// must equal one that was cleared first.
vx::TWorkingRecords gStartedOnZeros{vx::TInZeroedStorage{}};

TEST(WorkingRecords, StartOnZeroedStorageEqualsAClearedStart)
{
    const auto fresh = std::make_unique<vx::TWorkingRecords>();
    const vx::TWorkingRecords& z = gStartedOnZeros;
    EXPECT_EQ(first_difference(z.EDaten, fresh->EDaten, "EDaten"), "");
    EXPECT_EQ(first_difference(z.UserCfg, fresh->UserCfg, "UserCfg"), "");
    EXPECT_EQ(first_difference(z.CommonData0, fresh->CommonData0, "CommonData0"), "");
    EXPECT_EQ(first_difference(z.CommonData1, fresh->CommonData1, "CommonData1"), "");
    EXPECT_EQ(first_difference(z.CommonData2, fresh->CommonData2, "CommonData2"), "");
    EXPECT_EQ(first_difference(z.CommonData3, fresh->CommonData3, "CommonData3"), "");
    EXPECT_EQ(first_difference(z.Adresse, fresh->Adresse, "Adresse"), "");
    EXPECT_EQ(first_difference(z.TempWerz, fresh->TempWerz, "TempWerz"), "");
    EXPECT_EQ(first_difference(z.TempAKMan, fresh->TempAKMan, "TempAKMan"), "");
    EXPECT_EQ(first_difference(z.RuBE, fresh->RuBE, "RuBE"), "");
}

} // namespace
