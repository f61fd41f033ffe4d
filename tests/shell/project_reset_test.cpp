// The new project: defaults of every group, the copies of the first element
// into the others, the edition rules and the fields the reset leaves alone.
#include "air/openings_ducts.h"
#include "calc/heaters/heater_value_states.h"
#include "shell/project/project_reset.h"

#include "core/files/project_state.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "support/record_testing.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vx::test::first_difference;

class ProjectReset : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_working_records();
        vx::reset_project_file_state();
        vx::reset_result_state();
        vx::reset_texts_state();
        vx::install_synthetic_texts();
        EditionCode = 0;
        P_DefaultCommonData();
    }
    void TearDown() override { EditionCode = 0; }
};

TEST_F(ProjectReset, ElementAssignmentHoldsOneOfEachKind)
{
    EDaten.E2B.WerzES[4].Text = "4";
    EDaten.E2B.WAKES[40].Text = "x"; // beyond the heat generators: kept
    EDaten.E2B0.KnoES[2].Text = "2";
    P_ResetProject();
    const TE2B& e = EDaten.E2B;
    auto check = [](const auto& sets, int last, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sets[1].Text, "1");
        for (int i = 2; i <= last; ++i) EXPECT_EQ(sets[i].Text, "") << i;
    };
    check(e.WerzES, 30, "WerzES");
    check(e.WAKES, 30, "WAKES");
    check(e.WARaumES, 30, "WARaumES");
    check(e.VManES, 62, "VManES");
    check(e.VGeoES, 62, "VGeoES");
    check(e.SManES, 33, "SManES");
    check(e.SGeoES, 33, "SGeoES");
    check(e.KnoES, 60, "KnoES");
    for (std::int32_t n : {e.WerzEN, e.WAKEN, e.WARaumEN, e.VManEN, e.VGeoEN, e.SManEN, e.SGeoEN, e.KnoEN})
        EXPECT_EQ(n, 1);
    EXPECT_EQ(e.WAKES[40].Text, "x");
    EXPECT_EQ(EDaten.E2B0.KnoES[2].Text, "2");
}

TEST_F(ProjectReset, ValuesOfANewProject)
{
    P_ResetProject();
    // Zero heat input: the efficiency has no value at either load.
    EXPECT_TRUE(f_IsUndefined(EDaten.WerzE[1].Eta[1].Value));
    EXPECT_TRUE(f_IsUndefined(EDaten.WerzE[1].Eta[2].Value));
    // Outlet slant distances for 16 m: 16 / cos 7.5 deg and 16 / cos 12.5 deg.
    const TMuendung& o = EDaten.KonzepE.MuendungE;
    EXPECT_DOUBLE_EQ(o.mueS0.Value, 16.14);
    EXPECT_DOUBLE_EQ(o.mueS1.Value, 16.39);
    EXPECT_DOUBLE_EQ(o.mueS2.Value, 16.39);
    // Grille of kind 1: 1 - (10 / 10.95445)^2.
    EXPECT_NEAR(EDaten.AKManE[34].QS[1].GitterAnteil.Value, 0.1667, 5e-5);
    // Every cross-section's bar share is the one its grille kind and widths
    // give.
    for (int item : {1, 33, 34, 95})
        for (int s = 1; s <= 2; ++s) {
            const TQuerschnittE& q = EDaten.AKManE[item].QS[s];
            EXPECT_EQ(q.GitterAnteil.Value, f_ShareFactor(q.GitterArt.Code, q.GitterFreiB.Value, q.GitterStegB.Value))
                << item << "/" << s;
        }
    EXPECT_TRUE(f_IsUndefined(EDaten.KonzepE.BImSchVE.At_Abstand.Value));
    EXPECT_EQ(EDaten.AdrE.SubAdresse[3].Notiz.Text, "\r\n");
    EXPECT_EQ(EDaten.AdrE.Tagesdatum.Kind, 'D');
    EXPECT_EQ(EDaten.SHoStE.Art.Code, 68);
    // The annular-gap flags are set last by the air routing 11: connecting
    // pieces carry no air (500), chimney items keep 520 (none flagged).
    EXPECT_EQ(EDaten.RiSpaMatB[95], 500);
    EXPECT_EQ(EDaten.RiSpaMatB[1], 520);
    EXPECT_EQ(EDaten.RiSpaMatB[33], -1);
    // The soot-fire data carry the free-standing flue's values over the group reset.
    EXPECT_DOUBLE_EQ(EDaten.RuBE.DurchmesserE.Value, 0.2);
    EXPECT_EQ(EDaten.RuBE.DurchmesserE.Unit, 3);
    // Chimney section 1 and the extension piece 33.
    EXPECT_EQ(EDaten.AKManE[1].Kategorie.Code, 36001);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].QS[2].QX.Value, 0.135);
    EXPECT_EQ(EDaten.AKManE[33].Kategorie.Code, 30002);
    EXPECT_EQ(EDaten.AKManE[33].Mantel[1].Bez.Code, 122);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[33].Mantel[1].Wdw.Value, 0.22);
    EXPECT_EQ(EDaten.AKGeoE[1].L.State, 3);
    EXPECT_EQ(EDaten.AKGeoE[34].L.State, 0);
    // Connecting piece 1: the second shell was copied before the first got its values.
    EXPECT_EQ(EDaten.AKManE[34].Mantel[1].Bez.Code, 100);
    EXPECT_EQ(EDaten.AKManE[34].Mantel[2].Bez.Code, -1);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[34].IWRauh[2].Value, 0.0);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[34].IWRauh[1].Value, 0.001);
    EXPECT_EQ(EDaten.LvbE[7].RaumE[1].RBezE.Code, 1);
    EXPECT_EQ(EDaten.LvbE[7].RaumE[2].RBezE.Code, -1);
    EXPECT_EQ(EDaten.LvbE[7].LKanE(1, 2).HXFak.Code, -1);
    EXPECT_EQ(EDaten.LvbE[7].LKanE(3, 2).QS.AlterXY.Code, 1);
}

} // namespace

namespace {

TEST_F(ProjectReset, LaterElementsAreCopiesOfTheFirst)
{
    P_ResetProject();
    const TEDaten& e = EDaten;
    for (int j = 2; j <= 30; ++j) {
        ASSERT_EQ(first_difference(e.WerzE[j], e.WerzE[1], "WerzE"), "") << j;
        ASSERT_EQ(first_difference(e.WTE[j], e.WTE[1], "WTE"), "") << j;
        ASSERT_EQ(first_difference(e.HGZE[j], e.HGZE[1], "HGZE"), "") << j;
        ASSERT_EQ(first_difference(e.XHoStE[j], e.SHoStE, "XHoStE"), "") << j;
        ASSERT_EQ(first_difference(e.LvbE[j], e.LvbE[1], "LvbE"), "") << j;
    }
    for (int a = 35; a <= 95; ++a) {
        ASSERT_EQ(first_difference(e.AKManE[a], e.AKManE[34], "AKManE"), "") << a;
        ASSERT_EQ(first_difference(e.AKGeoE[a], e.AKGeoE[34], "AKGeoE"), "") << a;
    }
    for (int a : {0, 2, 32}) ASSERT_EQ(first_difference(e.AKManE[a], e.AKManE[1], "AKManE"), "") << a;
    for (int a = 0; a <= 95; ++a) ASSERT_EQ(first_difference(e.AKManH[a], e.AKManE[a], "AKManH"), "") << a;
    for (int k = 2; k <= 60; ++k) ASSERT_EQ(first_difference(e.KnoE[k], e.KnoE[1], "KnoE"), "") << k;
    // The catalogue copy is taken before the reset marks the program's own
    // heat-generator values: marking the copy gives the working record.
    const TWerzE marked = e.WerzE[1];
    EDaten.WerzE[1] = e.WerzH[1];
    P_SetHeaterValueFlag1(1);
    ASSERT_EQ(first_difference(EDaten.WerzE[1], marked, "WerzH"), "");
}

// Whatever the project before held, a reset gives the same new project:
// every field equals that of a reset of an empty record, apart from the
// fields the reset leaves alone by design. The quantity of a number belongs
// to its field, not to the project, and is taken from the fresh reset.
TEST_F(ProjectReset, NothingOfThePreviousProjectSurvivesButTheKeptFields)
{
    P_ResetProject();
    const auto fresh = std::make_unique<TEDaten>(EDaten);
    vx::test::RandomFiller(2026).fill(EDaten);
    vx::test::for_each_number_pair(EDaten, *fresh,
                                   [](TZahl& mine, const TZahl& theirs) { mine.Quantity = theirs.Quantity; });
    ProjectModified = true;
    ResultsValid = 1;
    P_ResetProject();
    // Left alone: the second element assignment, the ids of the addresses,
    // the catalogue portal's fields, the reserved switch of the addresses,
    // the element letters beyond the heat generators and item 0 of the two
    // per-item integer arrays.
    fresh->E2B0 = EDaten.E2B0;
    fresh->AdrE.xxx = EDaten.AdrE.xxx;
    for (int n = 1; n <= 4; ++n) fresh->AdrE.SubAdresse[n].Id = EDaten.AdrE.SubAdresse[n].Id;
    for (int i = 31; i <= 95; ++i) fresh->E2B.WAKES[i] = EDaten.E2B.WAKES[i];
    fresh->xLRVorhB[0] = EDaten.xLRVorhB[0];
    fresh->RiSpaMatB[0] = EDaten.RiSpaMatB[0];
    auto portal = [](auto& to, const auto& from) {
        to.PortalFilter = from.PortalFilter;
        to.PortalPfadListe = from.PortalPfadListe;
        to.PortalJpgURL = from.PortalJpgURL;
    };
    for (int w = 1; w <= 30; ++w) {
        portal(fresh->WerzE[w], EDaten.WerzE[w]);
        portal(fresh->WerzH[w], EDaten.WerzH[w]);
    }
    for (int a = 0; a <= 95; ++a) {
        portal(fresh->AKManE[a], EDaten.AKManE[a]);
        portal(fresh->AKManH[a], EDaten.AKManH[a]);
    }
    EXPECT_EQ(first_difference(EDaten, *fresh, "EDaten"), "");
    // The reset leaves the change flag and the results to its callers.
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(ResultsValid, 1);
}

TEST_F(ProjectReset, KeptFieldsKeepTheirValues)
{
    EDaten.AdrE.SubAdresse[2].Id.Code = 77;
    EDaten.WerzE[1].PortalFilter.Text = "P";
    EDaten.AKManE[34].PortalJpgURL.Text = "https://bilder/1.jpg";
    P_ResetProject();
    EXPECT_EQ(EDaten.AdrE.SubAdresse[2].Id.Code, 77);
    EXPECT_EQ(EDaten.WerzE[1].PortalFilter.Text, "P");
    EXPECT_EQ(EDaten.AKManE[34].PortalJpgURL.Text, "https://bilder/1.jpg");
}

TEST_F(ProjectReset, EditionRules)
{
    struct Row {
        int edition, category, fuel, node;
    };
    for (const Row r : {Row{0, 70, 20, 46}, Row{90, 70, 20, 47}, Row{120, 50, 80, 46}, Row{122, 50, 80, 46},
                        Row{160, 70, 80, 46}}) {
        SCOPED_TRACE(r.edition);
        EditionCode = r.edition;
        P_ResetProject();
        EXPECT_EQ(EDaten.WerzE[1].Kategorie.Code, r.category);
        EXPECT_EQ(EDaten.WerzE[30].KategorieVorwahl.Code, r.category);
        EXPECT_EQ(EDaten.WerzE[1].Brennstoff.Code, r.fuel);
        EXPECT_EQ(EDaten.LvbE[1].RaumE[1].RZusFeuE[2].Brennstoff.Code, r.fuel);
        EXPECT_EQ(EDaten.KnoE[60].Wid.Art.Code, r.node);
    }
}

TEST_F(ProjectReset, NewProjectTakesTheSharedSettingsInForce)
{
    CommonData2.NormEFB[1].Code = 111;
    P_ResetProject();
    EXPECT_EQ(EDaten.ComData2.NormEFB[1].Code, 111);
    EXPECT_EQ(first_difference(EDaten.ComData0, CommonData0, "ComData0"), "");
}

} // namespace

