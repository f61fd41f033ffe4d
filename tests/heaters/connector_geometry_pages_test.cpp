/*
 * Opens the geometry pages 94, 95, 96 and 99 and checks the rows they place and the project values
 * their builds rewrite. A test first writes the global records (EDaten, CommonData0, EditionCode),
 * then opens a page, because opening runs the build that derives and balances values. After that
 * it reads the form's rows, or the same global records again. Edits go through type_into or
 * through a direct call of a commit procedure, and ResultsValid, ProjectModified or MeldRec show
 * their side effects. Those flags have to be set after the page is opened or just before the step
 * under test, or they would report an earlier one.
 */
#include "heaters/pages/connector_geometry_pages.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/files/project_state.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "support/fixtures_g83.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using vx::test::num;
using vx::test::open_for;
using vx::test::type_into;
using vx::test::open_page;
using vx::test::page_row;
using vx::test::sel;

namespace {

// Holds the project for one test and starts it from the default arguments. Tests that need more
// heaters or a stabiliser call build again with their own, and so do several loops, so that a case
// does not start from values left by the one before.
class ConnectorGeometryPages : public ::testing::Test {
protected:
    void SetUp() override { build({}); }
    void build(const vx::test::AccessoryProjectArgs& a) { project.build(a); }
    // Set n of the page lies at element n + 33, so set 1 is 34 and set 2 is 35. The result is a
    // reference into the global record: writing through it is what the next page build sees.
    static TAKGeoE& G(int set = 1) { return EDaten.AKGeoE[set + 33]; }
    vx::test::AccessoryProject project;
};

// Compares the three value rows field by field with a table. A row is looked up by the record it
// edits, so its place on the page may change without breaking the test.
TEST_F(ConnectorGeometryPages, GeometryPageRows)
{
    TvxForm& f = open_page(95);
    ASSERT_EQ(f.PageNo, 95);
    EXPECT_EQ(CurrentAKItem, 34);
    struct Expect {
        const char* Name;
        TValueRec Rec;
        char Kind;
        std::string Layout;
        std::int32_t List, Info;
        double Low, High, Min, Max;
        TRowProc OnCommit;
    };
    // The direction row runs from 1 as low to -1 as high bound, so the bounds are compared as
    // stored and not as an ordered interval.
    for (const Expect& e : {
             Expect{"rise", &G().HX, 'R', "N.R.E", 8700, 8701, 0, 10, 0, 100, P_AKGeoHXChanged},
             Expect{"direction", &G().HXFak, 'B', "0.P19", 0, 8703, 1, -1, 1, -1, nullptr},
             Expect{"length", &G().L, 'R', "N.R.E", 8700, 8705, 0, 10, 0, 100, P_AKGeoHXFromL},
         }) {
        TMV* r = page_row(f, e.Rec);
        ASSERT_NE(r, nullptr) << e.Name;
        EXPECT_EQ(r->RowKind, e.Kind) << e.Name;
        EXPECT_EQ(r->LayoutCode, e.Layout) << e.Name;
        // A list of 0 in the table means the row's list is not compared; here that is the
        // direction row.
        if (e.List != 0) {
            EXPECT_EQ(r->ListIds[1], e.List) << e.Name;
        }
        EXPECT_EQ(r->InfoIds[1], e.Info) << e.Name;
        EXPECT_DOUBLE_EQ(r->RangeLow, e.Low) << e.Name;
        EXPECT_DOUBLE_EQ(r->RangeHigh, e.High) << e.Name;
        EXPECT_DOUBLE_EQ(r->MinValue, e.Min) << e.Name;
        EXPECT_DOUBLE_EQ(r->MaxValue, e.Max) << e.Name;
        // The direction's callback is an inline alias, whose address may
        // differ between the library and the test; the flip test runs it.
        if (e.OnCommit != nullptr) {
            EXPECT_EQ(r->OnCommit, e.OnCommit) << e.Name;
        }
        // This also covers the direction row, whose callback address is left out of the comparison
        // above.
        EXPECT_NE(r->OnCommit, NoCallback) << e.Name;
        EXPECT_EQ(r->ReadOnly, 0) << e.Name;
    }
    // The fittings and the zone split open their pages.
    std::vector<int> windows;
    // Rows of kind F are gathered in the order they were placed, so the comparison checks that 96
    // comes before 99 and that there is no third such row.
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].RowKind == 'F') windows.push_back(f.Rows[i].LinkedPage);
    EXPECT_EQ(windows, (std::vector<int>{96, 99}));
    // One connecting piece: no note on the letters the geometry is for.
    EXPECT_EQ(vx::test::shown_labels(f).find("M4107"), std::string::npos);
}

// H carries the signed rise; HX and HXFak are its magnitude and sign. H = -1.5 gives HX 1.5 with
// direction -1.
TEST_F(ConnectorGeometryPages, TheRiseIsShownAsMagnitudeWithItsDirection)
{
    struct Case {
        double H;
        double HX;
        int Direction;
        std::string Glyph;
    };
    // A rise of 0 counts as direction 1 and offers no flip: the glyph is empty and the extra
    // callback is NoCallback.
    for (const Case& c : {Case{-1.5, 1.5, -1, "SB_F5Alter1"}, Case{2.0, 2.0, 1, "SB_F5Alter2"}, Case{0.0, 0.0, 1, ""}}) {
        G().H = num(c.H);
        G().HX = num(7); // stale values the build rewrites from H
        // The stale direction is the opposite of the expected one, so the check fails if the build
        // leaves it alone.
        G().HXFak = sel(c.Direction == 1 ? -1 : 1);
        TvxForm& f = open_page(95);
        EXPECT_DOUBLE_EQ(G().HX.Value, c.HX) << c.H;
        EXPECT_EQ(G().HXFak.Code, c.Direction) << c.H;
        TMV* rise = page_row(f, &G().HX);
        ASSERT_NE(rise, nullptr);
        EXPECT_EQ(rise->ExtraGlyph, c.Glyph) << c.H;
        EXPECT_EQ(rise->OnExtra, c.Glyph.empty() ? NoCallback : P_FlipHXDirection) << c.H;
    }
}

// Each build derives the rise from H and then balances the parts before and
// after the draught stabiliser to it.
TEST_F(ConnectorGeometryPages, TheBuildBalancesThePartsAroundTheStabiliser)
{
    // The stale HX of 1 matches the parts 0.5 + 0.5, but H gives a rise of 2. The part before
    // keeps its 0.5 and the part after becomes 2 - 0.5 = 1.5. The lengths 1 + 2 already make up L
    // = 3, so just their sum is checked.
    build({.Stabiliser = true});
    G().H = num(-2.0);
    G().HX = num(1);
    G().L = num(3);
    G().HXvorNLV = num(0.5);
    G().HXnachNLV = num(0.5);
    G().LvorNLV = num(1);
    G().LnachNLV = num(2);
    open_page(95);
    EXPECT_DOUBLE_EQ(G().HX.Value, 2);
    EXPECT_DOUBLE_EQ(G().HXvorNLV.Value, 0.5);
    EXPECT_DOUBLE_EQ(G().HXnachNLV.Value, 1.5) << "the part after takes the rest of the rise";
    EXPECT_DOUBLE_EQ(G().LvorNLV.Value + G().LnachNLV.Value, 3);
}

// The page is opened before the first flip because its build derives HX and HXFak from H and
// leaves element 34 as the current item; P_FlipHXDirection itself takes no argument.
TEST_F(ConnectorGeometryPages, TwoFlipsRestoreTheRise)
{
    G().H = num(-1.5);
    open_page(95);
    P_FlipHXDirection();
    EXPECT_DOUBLE_EQ(G().H.Value, 1.5);
    EXPECT_EQ(G().HXFak.Code, 1);
    P_FlipHXDirection();
    EXPECT_DOUBLE_EQ(G().H.Value, -1.5);
    EXPECT_DOUBLE_EQ(G().HX.Value, 1.5);
}

// The length may not end up shorter than the magnitude of the rise. Which of the two gives way
// depends on the value edited and on the State of the other one: 0 in the cases of an entered
// value, 1 in those of a program value.
TEST_F(ConnectorGeometryPages, RiseAndLengthFollowEachOther)
{
    struct Case {
        const char* Name;
        bool EditRise; // else the length
        double H, L;
        std::uint8_t LState, HState;
        std::string Typed;
        double WantH, WantL;
    };
    for (const Case& c : {
             // The typed rise is a magnitude and H keeps its sign: 3 typed over H = -1 gives H =
             // -3 and raises L from 2 to 3. A length of 1 typed against an entered H of -1.5 pulls
             // the rise to -1, while against a program rise of 1.5 the length itself goes back up
             // to 1.5. Typed numbers use the decimal comma.
             Case{"rise above an entered length raises it", true, 1, 2, 0, 0, "3", 3, 3},
             Case{"downward rise above the length", true, -1, 2, 0, 0, "3", -3, 3},
             Case{"rise above a program length leaves it", true, 1, 2, 1, 0, "3", 3, 3},
             Case{"rise below the length", true, 1, 2, 0, 0, "1,5", 1.5, 2},
             Case{"length below the rise lowers it", false, -1.5, 2, 0, 0, "1", -1, 1},
             Case{"length below a program rise keeps it", false, 1.5, 2, 0, 1, "1", 1.5, 1.5},
         }) {
        build({});
        G().H = num(c.H);
        // State is set after the assignment, since assigning num(...) replaces the whole record
        // including its State.
        G().H.State = c.HState;
        G().L = num(c.L);
        G().L.State = c.LState;
        TvxForm& f = open_page(95);
        // Set after the page is open, so that the typed value alone has to clear it.
        ResultsValid = 1;
        type_into(f, page_row(f, c.EditRise ? TValueRec(&G().HX) : TValueRec(&G().L)), c.Typed);
        EXPECT_DOUBLE_EQ(G().H.Value, c.WantH) << c.Name;
        EXPECT_DOUBLE_EQ(G().L.Value, c.WantL) << c.Name;
        EXPECT_EQ(ResultsValid, 0) << c.Name;
    }
}

TEST_F(ConnectorGeometryPages, DefaultLengthOnlyInItsEditionGroup)
{
    // With L and H both 0 no rise can push the length up, so the 2.5 seen in edition 10 is the
    // default itself. In edition 0 the length stays 0.
    for (const int edition : {10, 0}) {
        build({});
        // The edition has to be in place before the page opens, because the build applies the
        // default.
        EditionCode = edition;
        G().L = num(0);
        G().H = num(0);
        open_page(95);
        EXPECT_DOUBLE_EQ(G().L.Value, edition == 10 ? 2.5 : 0.0) << edition;
    }
}

TEST_F(ConnectorGeometryPages, SeveralSectionsNameTheLettersOfTheSet)
{
    // Three heaters are meant to give several connecting sections. The assertions that follow
    // guard this, as the labels about the letters depend on it.
    build({.Heaters = 3});
    ASSERT_GT(f_VerbSectionCount(0), 1);
    ASSERT_GE(EDaten.E2B.VGeoEN, 1);
    // One set holding all pieces, and a set of one piece.
    struct Case {
        std::vector<std::string> Sets;
        int Element;
        std::string Message;
    };
    // A copy, because the loop overwrites the text of set 1 while it still needs all the letters.
    const std::string all = EDaten.E2B.VGeoES[1].Text;
    for (const Case& c : {Case{{all}, 1, "M41070"}, Case{{all.substr(0, 1), all.substr(1)}, 1, "M41071"}}) {
        // VGeoEN and the texts are changed together: the count says how many entries are in use,
        // and these start at index 1, hence i + 1.
        EDaten.E2B.VGeoEN = static_cast<std::int32_t>(c.Sets.size());
        for (std::size_t i = 0; i < c.Sets.size(); ++i) EDaten.E2B.VGeoES[i + 1].Text = c.Sets[i];
        TvxForm& f = open_for(95, c.Element);
        EXPECT_NE(vx::test::shown_labels(f).find(c.Message), std::string::npos) << c.Message << "\n" << vx::test::shown_labels(f);
        TvxForm& split = open_for(99, c.Element);
        // Page 99 words the same two situations with labels of its own: M41062 when one set holds
        // all pieces, M41061 when element 1 has a single letter.
        EXPECT_NE(vx::test::shown_labels(split).find(c.Message == "M41070" ? "M41062" : "M41061"), std::string::npos)
            << vx::test::shown_labels(split);
    }
}

TEST_F(ConnectorGeometryPages, AssignmentPageListsEverySetWithItsSummary)
{
    build({.Heaters = 3});
    const std::string all = EDaten.E2B.VGeoES[1].Text;
    // Two sets share the letters: the first letter alone, then the rest. The second set gets a
    // negative rise and two bends, the first no fitting, so the two summaries differ in their
    // number of lines.
    EDaten.E2B.VGeoEN = 2;
    EDaten.E2B.VGeoES[1].Text = all.substr(0, 1);
    EDaten.E2B.VGeoES[2].Text = all.substr(1);
    G(2).H = num(-0.5);
    G(2).Wid[1].Anz = sel(2);
    G(2).Wid[1].Art = sel(1, "Bend");
    TvxForm& f = open_page(94);
    for (int n = 1; n <= 2; ++n) {
        TMV* r = page_row(f, &EDaten.E2B.VGeoES[n]);
        ASSERT_NE(r, nullptr) << n;
        EXPECT_EQ(r->RowKind, 'E');
        EXPECT_EQ(r->LayoutCode, "3.8");
        EXPECT_EQ(r->InfoIds[1], 2842);
        EXPECT_EQ(r->LinkedPage, 95);
        EXPECT_EQ(r->OnCommit, P_NormalizeVGeoAndRefresh);
        EXPECT_NE(vx::test::shown_labels(f).find(P_AKGeoInfoText(n + 33)), std::string::npos) << n;
    }
    const std::string second = P_AKGeoInfoText(35);
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // the prefix.
    EXPECT_EQ(second.rfind("T2668 ", 0), 0u) << second;
    EXPECT_NE(second.find("\r\nT998 "), std::string::npos) << second;
    // The fittings follow on a third line, with their count.
    EXPECT_NE(second.find("\r\n2 "), std::string::npos) << second;
    // Two line breaks mean three lines: rise, length and fittings. The first set has one break and
    // so two lines.
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 2) << second;
    const std::string first = P_AKGeoInfoText(34);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 1) << "a set without fittings ends with the length";
    // A set row edit gathers the letters anew and ends the results.
    ResultsValid = 1;
    // Set 2 now names all the letters, among them the one set 1 already holds. The text is written
    // straight into the record, so the row is activated and its commit procedure called by hand.
    EDaten.E2B.VGeoES[2].Text = all;
    P_ActivateElement(&f, page_row(f, &EDaten.E2B.VGeoES[2]));
    P_NormalizeVGeoAndRefresh();
    EXPECT_EQ(ResultsValid, 0);
}

TEST_F(ConnectorGeometryPages, FittingsPageRecomputesAutomaticZetasAndKeepsOemEditionsToFourRows)
{
    for (const int edition : {0, 90}) {
        build({});
        EditionCode = edition;
        // A reference into the project, so the zeta read at the end is the one the page build
        // wrote.
        TWidE& bend = G().Wid[1];
        bend.Anz = sel(1);
        bend.Art = sel(1, "Bend");
        bend.Win = num(90);
        bend.Zeta = num(0);
        // State follows the value, as assigning num(0) replaces the whole record. With State 1 the
        // build may overwrite the 0; a result above 0 proves that it did.
        bend.Zeta.State = 1; // computed by the program
        TvxForm& f = open_page(96);
        EXPECT_EQ(CurrentAKItem, 34);
        EXPECT_NE(page_row(f, &G().Wid[1].Anz), nullptr);
        EXPECT_NE(page_row(f, &G().Wid[4].Anz), nullptr);
        // Edition 90 has a row 4 but no row 5, edition 0 has both.
        EXPECT_EQ(page_row(f, &G().Wid[5].Anz) != nullptr, edition == 0) << edition;
        EXPECT_EQ(page_row(f, &G().Wid[9].Anz), nullptr) << "row 9 is not offered";
        EXPECT_EQ(page_row(f, &G().Wid[1].Anz)->OnCommit, P_OnFittingCountChanged);
        EXPECT_GT(bend.Zeta.Value, 0.0) << "the automatic zeta of the bend";
    }
}

// The upper bound of a zone is the total less the zones before it, and not below 0. With L = 4 and
// zones 1, 0.5, 2.5 the bounds are 4, 3 and 2.5; fractions count down from 1 instead. In the last
// case the first zone of 3 exceeds L = 2, which leaves 0 for the other two.
TEST_F(ConnectorGeometryPages, ZoneRowsAreBoundedByWhatTheEarlierZonesLeave)
{
    struct Case {
        int Mode; // 1 lengths, 2 fractions
        double L;
        std::array<double, 3> Zones;
        std::array<double, 3> High;
        std::int32_t List;
        std::array<std::int32_t, 3> Captions;
    };
    for (const Case& c : {
             Case{1, 4, {1, 0.5, 2.5}, {4, 3, 2.5}, 8700, {1419, 1420, 1421}},
             Case{2, 4, {0.25, 0.5, 0.25}, {1, 0.75, 0.25}, 8710, {230, 231, 232}},
             Case{1, 2, {3, 0, 0}, {2, 0, 0}, 8700, {1419, 1420, 1421}},
         }) {
        build({});
        CommonData0.AlterAKObfLenAnt = sel(c.Mode);
        G().L = num(c.L);
        G().H = num(1);
        // Just the form chosen by the mode gets numbers; the other stays 0 and must be derived by
        // the build.
        for (int k = 1; k <= 3; ++k) {
            G().LenFKW[k] = num(c.Mode == 1 ? c.Zones[k - 1] : 0);
            G().AntFKW[k] = num(c.Mode == 2 ? c.Zones[k - 1] : 0);
        }
        TvxForm& f = open_page(99);
        for (int k = 1; k <= 3; ++k) {
            // The rows edit the lengths in mode 1 and the fractions in mode 2, so the record to
            // look up depends on the mode.
            TZahl& z = c.Mode == 1 ? G().LenFKW[k] : G().AntFKW[k];
            TMV* r = page_row(f, &z);
            ASSERT_NE(r, nullptr) << k;
            EXPECT_EQ(r->ListIds[1], c.List);
            // For a caption of four digits this compares the beginning of the text, as in T1419.
            // For one of three digits, as in T230, the text must end there, since a longer one
            // would yield a fifth character.
            EXPECT_EQ(r->f_EditText().substr(0, 5), "T" + std::to_string(c.Captions[k - 1]).substr(0, 4));
            EXPECT_DOUBLE_EQ(r->RangeLow, 0);
            EXPECT_NEAR(r->RangeHigh, c.High[k - 1], 1e-9) << c.Mode << " zone " << k;
            EXPECT_NEAR(r->MaxValue, c.High[k - 1], 1e-9) << c.Mode << " zone " << k;
            EXPECT_EQ(r->OnCommit, P_ClearModuleResults1);
            EXPECT_EQ(r->OnExtra, P_ToggleObfLenAnt);
            EXPECT_EQ(r->ExtraGlyph, c.Mode == 1 ? "SB_F5Alter1" : "SB_F5Alter2");
        }
        // The third zone is the remainder, marked as set by the program.
        EXPECT_EQ(G().LenFKW[3].State, 129);
        // Both forms of the third zone carry the mark, whichever mode is active.
        EXPECT_EQ(G().AntFKW[3].State, 129);
    }
}

// With L = 4 the lengths 1 and 1 give fractions of 0.25 each, leaving 0.5 or 2 m for the third
// zone.
TEST_F(ConnectorGeometryPages, TheZoneSplitIsNormalisedFromTheEnteredForm)
{
    CommonData0.AlterAKObfLenAnt = sel(1);
    G().L = num(4);
    G().LenFKW[1] = num(1);
    G().LenFKW[2] = num(1);
    open_page(99);
    EXPECT_DOUBLE_EQ(G().AntFKW[1].Value, 0.25);
    EXPECT_DOUBLE_EQ(G().AntFKW[3].Value, 0.5);
    EXPECT_DOUBLE_EQ(G().LenFKW[3].Value, 2);
    // The lengths of the first build are still stored. Mode 2 makes the fractions lead, so 0.5 and
    // 0.25 of L = 4 replace them with 2 and 1, and the remainder is 1.
    CommonData0.AlterAKObfLenAnt = sel(2);
    G().AntFKW[1] = num(0.5);
    G().AntFKW[2] = num(0.25);
    open_page(99);
    EXPECT_DOUBLE_EQ(G().LenFKW[1].Value, 2);
    EXPECT_DOUBLE_EQ(G().LenFKW[2].Value, 1);
    EXPECT_DOUBLE_EQ(G().LenFKW[3].Value, 1);
}

TEST_F(ConnectorGeometryPages, ZonesAsLengthsWithoutLengthWarnOnEveryBuild)
{
    // Lengths cannot be turned into fractions of a total of 0. H is 0 as well, so no rise supplies
    // a length.
    CommonData0.AlterAKObfLenAnt = sel(1);
    G().L = num(0);
    G().H = num(0);
    for (int build = 1; build <= 2; ++build) {
        // Cleared before each opening, so the message found comes from this build and not from the
        // one before.
        MeldRec = TMeldRec{};
        open_page(99);
        EXPECT_EQ(MeldRec.text.substr(0, 6), "M21050") << build;
        EXPECT_EQ(MeldRec.kind, mkWarning) << build;
    }
    MeldRec = TMeldRec{};
    CommonData0.AlterAKObfLenAnt = sel(2);
    open_page(99);
    EXPECT_NE(MeldRec.text.substr(0, 6), "M21050") << "fractions need no length";
}

// Every input row of the geometry pages ends with the results invalidated.
TEST_F(ConnectorGeometryPages, EveryRowEndsWithTheResultsInvalidated)
{
    // The second heater, the stabiliser, the silencer and the fitting entered below make the pages
    // place more kinds of rows than the default project would.
    build({.Heaters = 2, .Stabiliser = true, .Silencer = true});
    G().Wid[1].Anz = sel(1);
    G().Wid[1].Art = sel(1, "Bend");
    for (const int page : {94, 95, 96, 99}) {
        TvxForm& f = open_page(page);
        int checked = 0;
        for (int i = 1; i <= f.Rows.Used; ++i) {
            TMV& r = f.Rows[i];
            // Hidden and read-only rows take no input, and rows of kind F just open a page, so
            // these are passed over.
            if (r.RowVisible == 0 || r.RowKind == 'F' || r.ReadOnly != 0) continue;
            ASSERT_NE(r.OnCommit, NoCallback) << page << " row " << r.f_EditText();
            ResultsValid = 1;
            // OnCommit takes no argument; activating the row first tells it which element was
            // edited.
            P_ActivateElement(&f, &r);
            r.OnCommit();
            EXPECT_EQ(ResultsValid, 0) << page << " row " << r.f_EditText();
            ++checked;
        }
        // Without this a page whose rows were all skipped would pass.
        EXPECT_GT(checked, 0) << page;
    }
}

TEST_F(ConnectorGeometryPages, ATypedValueMarksTheProjectModified)
{
    TvxForm& f = open_page(95);
    // Cleared after opening, so the flag can come from the typed value alone.
    ProjectModified = false;
    type_into(f, page_row(f, &G().L), "3");
    EXPECT_TRUE(ProjectModified);
    EXPECT_DOUBLE_EQ(G().L.Value, 3);
}

} // namespace
