// The shell's copies of the shared settings into the user configuration and
// the project.
#include "shell/editions/default_program_settings.h"

#include "core/records/settings_copy_fixture.h"
#include "shell/editions/editions.h"
#include "shell/editions/value_initialisers.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_element_state.h"

#include <gtest/gtest.h>

namespace {

using vx::test::first_difference;
using vx::testing::CopiesBefore;
using vx::testing::SettingsCopy;

// The copy of ComData1 in the project is taken before the call, so the last comparison can show
// that storing left it alone. first_difference answers with an empty text when two records are
// equal and otherwise names where they part.
TEST_F(SettingsCopy, StoreCommonDataCopiesAllFourIntoTheUserConfigurationOnly)
{
    const TCommonData1 project1 = EDaten.ComData1;
    P_StoreCommonData();
    EXPECT_EQ(first_difference(UserCfg.ComData0, CommonData0, "UserCfg.ComData0"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData1, CommonData1, "UserCfg.ComData1"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData2, CommonData2, "UserCfg.ComData2"), "");
    EXPECT_EQ(first_difference(UserCfg.ComData3, CommonData3, "UserCfg.ComData3"), "");
    EXPECT_EQ(first_difference(EDaten.ComData1, project1, "EDaten.ComData1"), "");

    // Deep copies: changing the working copy afterwards leaves the user's.
    CommonData0.xDatumZusatz.Text = "changed";
    EXPECT_NE(UserCfg.ComData0.xDatumZusatz.Text, "changed");
}

TEST_F(SettingsCopy, ApplyCopiesOnePartIntoUserAndProjectAndNothingElse)
{
    // Parts 1 to 3 each have a record to copy. The values -1, 0 and 4 lie outside and must change
    // nothing, so part 0 does not copy ComData0 either.
    for (int part = -1; part <= 4; ++part) {
        // Setup runs again by hand for each part. The snapshot has to follow it and precede the
        // call, or the comparisons below would measure against the wrong state.
        SetUp();
        const CopiesBefore before;
        P_CommonDataApply(part);
        SCOPED_TRACE("part " + std::to_string(part));
        const bool p1 = part == 1, p2 = part == 2, p3 = part == 3;
        EXPECT_EQ(first_difference(UserCfg.ComData0, before.u0, "u0"), "");
        EXPECT_EQ(first_difference(EDaten.ComData0, before.e0, "e0"), "");
        // With part 2, for example, only the two ComData2 checks expect the working copy, and the
        // other six expect the snapshot.
        EXPECT_EQ(first_difference(UserCfg.ComData1, p1 ? CommonData1 : before.u1, "u1"), "");
        EXPECT_EQ(first_difference(EDaten.ComData1, p1 ? CommonData1 : before.e1, "e1"), "");
        EXPECT_EQ(first_difference(UserCfg.ComData2, p2 ? CommonData2 : before.u2, "u2"), "");
        EXPECT_EQ(first_difference(EDaten.ComData2, p2 ? CommonData2 : before.e2, "e2"), "");
        EXPECT_EQ(first_difference(UserCfg.ComData3, p3 ? CommonData3 : before.u3, "u3"), "");
        EXPECT_EQ(first_difference(EDaten.ComData3, p3 ? CommonData3 : before.e3, "e3"), "");
    }
}

// The defaults of one edition, for the working copies and the configuration.
struct Defaults {
    // The unique_ptr makes this struct movable but not copyable, so results are handed on by move.
    std::unique_ptr<TUserCfg> cfg = std::make_unique<TUserCfg>();
    TCommonData0 c0;
    TCommonData3 c3;
};

// The default functions write globals, so the result is copied out of them. The edition is set
// after the reset and before both calls, and goes back to 0 so that it does not stay set for later
// code.
Defaults defaults_of_edition(int edition)
{
    vx::reset_working_records();
    EditionCode = edition;
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    EditionCode = 0;
    Defaults d;
    *d.cfg = UserCfg;
    d.c0 = CommonData0;
    d.c3 = CommonData3;
    return d;
}

TEST(DefaultProgramSettings, Edition10DiffersOnlyInItsOwnRows)
{
    vx::reset_texts_state();
    vx::install_synthetic_texts();
    // Not const, because its rows are overwritten below. The variable hides the namespace only for
    // plain uses of the name; lookup before a double colon ignores variables.
    Defaults std = defaults_of_edition(0);
    const Defaults e10 = defaults_of_edition(10);
    // The rows that name edition 10, each with its two defaults.
    EXPECT_EQ(std.c0.AlterSObfLenAnt.Code, 2);
    EXPECT_EQ(e10.c0.AlterSObfLenAnt.Code, 1);
    EXPECT_EQ(std.cfg->HighlightFeld.Code, -1);
    EXPECT_EQ(e10.cfg->HighlightFeld.Code, 20);
    EXPECT_EQ(std.cfg->DetailStufe.Code, 9);
    EXPECT_EQ(e10.cfg->DetailStufe.Code, 13);
    EXPECT_EQ(std.cfg->DoExportFormatiert.Code, 2);
    EXPECT_EQ(e10.cfg->DoExportFormatiert.Code, 1);
    // CommonData0 exists both as working copy and inside the user configuration, so both get the
    // values of edition 10. Once the known rows are levelled, a difference that remains is an
    // unexpected one, and the comparisons name it.
    for (TCommonData0* c : {&std.c0, &std.cfg->ComData0}) {
        c->AlterSObfLenAnt = e10.c0.AlterSObfLenAnt;
        c->AlterSVObfLenAnt = e10.c0.AlterSVObfLenAnt;
        c->AlterAKObfLenAnt = e10.c0.AlterAKObfLenAnt;
        c->DispGrafikMarker = e10.c0.DispGrafikMarker;
        c->BetreiberBez = e10.c0.BetreiberBez;
    }
    TUserCfg& u = *std.cfg;
    u.HighlightFeld = e10.cfg->HighlightFeld;
    u.HighlightMaus = e10.cfg->HighlightMaus;
    u.DoExport = e10.cfg->DoExport;
    u.DoExportFormatiert = e10.cfg->DoExportFormatiert;
    u.DetailStufe = e10.cfg->DetailStufe;
    EXPECT_EQ(first_difference(std.c0, e10.c0, "CommonData0"), "");
    EXPECT_EQ(first_difference(std.c3, e10.c3, "CommonData3"), "");
    EXPECT_EQ(first_difference(*std.cfg, *e10.cfg, "UserCfg"), "");
}

TEST(DefaultProgramSettings, WritesTheTablesAndTheClickModes)
{
    vx::reset_texts_state();
    vx::install_synthetic_texts();
    const Defaults d = defaults_of_edition(0);
    EXPECT_EQ(d.cfg->Drucker[3].TitelDesign.Code, 22);
    EXPECT_DOUBLE_EQ(d.cfg->Drucker[0].Druckbreite.Value, 0.17);
    EXPECT_EQ(d.cfg->Drucker[0].Druckbreite.Unit, 3);
    EXPECT_EQ(d.cfg->TISOrdner.Kind, 'D');
    EXPECT_EQ(d.cfg->TISOrdner.Text, "c:\\TIS");
    EXPECT_EQ(d.cfg->AnwSprache.Text, "DEU");
    EXPECT_EQ(d.cfg->HGeoNatName.Text, "T1701");
    EXPECT_EQ(d.cfg->AnzahlLetzteSitzungen.Code, 3);
    EXPECT_EQ(d.cfg->AKFilter[2].NurLieferbare.Code, 2);
    EXPECT_EQ(d.cfg->AKFilter[2].TypCol3.Code, 1);
    EXPECT_EQ(d.cfg->ComData1.MaxASDAnzahl.State, 129);
    EXPECT_DOUBLE_EQ(d.c0.SchichtTUmg.Value, 293);
    // The click modes are globals outside Defaults, so this reads what the call above left behind.
    EXPECT_EQ(ClickMode, 1);
    EXPECT_EQ(ListClickMode, 1);
}

TEST(ValueInitialisers, SelectionTextRules)
{
    // The fields are Kind, State, Code and Text, so this starts with state 9 and code 5. The
    // record is carried through all four calls, and each expectation builds on the one before.
    TAuswahl a{'L', 9, 5, "vom Benutzer"};
    P_InitAuswahl(a, {8512}, 7);          // text fixed by the user: kept
    EXPECT_EQ(a.Text, "vom Benutzer");
    EXPECT_EQ(a.Kind, 'A');
    EXPECT_EQ(a.State, 0);
    P_InitAuswahl(a, {8512}, 0);          // code 0: kept
    EXPECT_EQ(a.Text, "vom Benutzer");
    P_InitAuswahl(a, {}, 3, "Text", 129); // a given text
    EXPECT_EQ(a.Text, "Text");
    EXPECT_EQ(a.State, 129);
    // The text "Text" from the previous call must vanish here: a list number of 0 clears it,
    // whereas code 0 above left it standing.
    P_InitAuswahl(a, {0}, 3);             // no list: empty
    EXPECT_EQ(a.Text, "");
}

} // namespace
