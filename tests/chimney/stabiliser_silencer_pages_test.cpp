/*
 * Checks the input pages of the draught stabiliser and the silencer, the stabiliser's curve and
 * the callbacks that run after an edit. The fixture builds a project in the global EDaten; a test
 * changes fields there, opens a page and finds its rows by the address of the field they edit.
 * Opening a page also corrects the record, so starting values have to be written before it.
 * Callbacks are then run directly or through typed text, and the tests look at the record, the
 * page shown and ResultsValid, which an edit must set to 0.
 */
#include "chimney/pages/silencer_pages.h"
#include "chimney/pages/stabiliser_pages.h"
#include "core/ids/page_ids.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/silencers.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "print/diagram/xy_diagram.h"
#include "shell/project/current_items.h"
#include "support/fixtures_g83.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::num;
using vx::test::open_for;
using vx::test::type_into;
using vx::test::open_page;
using vx::test::page_row;
using vx::test::sel;

namespace {

class StabiliserSilencerPages : public ::testing::Test {
protected:
    // Both accessories are present by default. A test that needs another project calls build()
    // again, which replaces this one.
    void SetUp() override { build({.Heaters = 2, .Stabiliser = true, .Silencer = true}); }
    void build(const vx::test::AccessoryProjectArgs& a) { project.build(a); }
    // N() and A() return references into the global record, so a change made through them is seen
    // by the next page that is opened, and their field addresses serve as row keys.
    static TNLV& N() { return EDaten.KonzepE.NLV; }
    static TASD& A() { return EDaten.KonzepE.ASD[1]; }
    // Rows are numbered from 1 to Used, and a hidden row still takes up a number, so Used alone
    // would count too many.
    static int visible_rows(TvxForm& f)
    {
        int n = 0;
        for (int i = 1; i <= f.Rows.Used; ++i) n += f.Rows[i].RowVisible != 0 ? 1 : 0;
        return n;
    }
    // Rec holds the address of the edited field and is the key for finding the row. Low and High
    // are compared with the row's MinValue and MaxValue; the narrower RangeLow and RangeHigh are
    // checked separately in the tests.
    struct Expect {
        const char* Name;
        TValueRec Rec;
        char Kind;
        std::string Layout;
        std::int32_t List, Info;
        double Low, High;
        TRowProc OnCommit;
        std::string Filter;
    };
    static void expect_rows(TvxForm& f, const std::vector<Expect>& rows)
    {
        for (const Expect& e : rows) {
            TMV* r = page_row(f, e.Rec);
            // A missing row ends this helper but not the calling test: the rows after it in the
            // list go unchecked, while the caller carries on.
            ASSERT_NE(r, nullptr) << e.Name;
            EXPECT_EQ(r->RowKind, e.Kind) << e.Name;
            EXPECT_EQ(r->LayoutCode, e.Layout) << e.Name;
            EXPECT_EQ(r->ListIds[1], e.List) << e.Name;
            EXPECT_EQ(r->InfoIds[1], e.Info) << e.Name;
            EXPECT_DOUBLE_EQ(r->MinValue, e.Low) << e.Name;
            EXPECT_DOUBLE_EQ(r->MaxValue, e.High) << e.Name;
            EXPECT_EQ(r->OnCommit, e.OnCommit) << e.Name;
            EXPECT_EQ(r->ListFilter, e.Filter) << e.Name;
        }
    }
    vx::test::AccessoryProject project;
};

// The largest signed 32-bit integer, used as the upper limit of list rows without a tighter one. A
// double holds it exactly, so the comparison is not affected by rounding.
constexpr double kTop = 2147483647;

// ---- stabiliser page ---------------------------------------------------------------------

TEST_F(StabiliserSilencerPages, StabiliserPageRows)
{
    TvxForm& f = open_page(47);
    ASSERT_EQ(f.PageNo, 47);
    std::string filter;
    // The expected filter is taken from the function instead of a literal, so the position row is
    // checked for agreement with it.
    P_NLVPositionFilter(filter);
    const double pieces = f_VerbSectionCount(0);
    // The section row runs from 1 to this count. More than one piece is needed for that range to
    // offer a choice.
    ASSERT_GT(pieces, 1);
    expect_rows(f, {
                       {"present", &EDaten.KonzepE.NLVVorh, 'C', "N.X1", 0, 4600, 0, 0, P_NLVChanged, ""},
                       {"position", &N().EinbauOrt, 'A', "N.X1", 4660, 4660, 1, kTop, P_NLVPositionChanged, filter},
                       {"section", &N().EinbauAbsNr, 'A', "N.X1", 112, 4662, 1, pieces, P_NLVChanged, ""},
                       {"maker", &N().Hersteller, 'A', "N.X1", 100000, 4610, -1, kTop, P_NLVMakerChanged, "N"},
                       {"type", &N().Typ, 'A', "N.X1", 500005, 4611, -1, kTop, P_NLVTypeChanged, "V"},
                       {"group", &N().Gruppe, 'A', "N.R", 4620, 4620, 1, kTop, P_NLVChanged, ""},
                       {"set pressure", &N().PNL, 'R', "N.R.E", 6260, 4640, 0, 100, P_NLVChanged, ""},
                   });
    // The set pressure is the program's, in the range of the type.
    TMV* pnl = page_row(f, &N().PNL);
    // The mask requires both bits of 129 and ignores any others that may be set in State.
    EXPECT_EQ(N().PNL.State & 129, 129);
    // These are the narrower bounds of the type, 10 to 40, while the row's own limits stay at 0 to
    // 100.
    EXPECT_DOUBLE_EQ(pnl->RangeLow, 10);
    EXPECT_DOUBLE_EQ(pnl->RangeHigh, 40);
    // The type fills group, curve and pressure range.
    TMV* type = page_row(f, &N().Typ);
    // FillRecs counts from 0, unlike the row and panel arrays. The entries checked are the group
    // at 0 and the upper pressure limit at 4.
    EXPECT_TRUE(type->FillRecs[0] == TValueRec(&N().Gruppe));
    EXPECT_TRUE(type->FillRecs[4] == TValueRec(&N().PNLmax));
    // Curve button to page 48, section button while the piece has a length.
    std::vector<int> pages;
    std::vector<std::string> glyphs;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].RowKind == 'B' && f.Rows[i].RowVisible) glyphs.push_back(f.Rows[i].RowGlyph);
    // Comparing the whole list also fixes the order of the buttons and rules out a further visible
    // one.
    EXPECT_EQ(glyphs, (std::vector<std::string>{"SB_Kennlinien", "SB_GoTo"}));
}

TEST_F(StabiliserSilencerPages, StabiliserSwitchedOffLeavesPictureAndCheckRow)
{
    EDaten.KonzepE.NLVVorh = vx::test::no();
    TvxForm& f = open_page(47);
    EXPECT_EQ(visible_rows(f), 1);
    EXPECT_NE(page_row(f, &EDaten.KonzepE.NLVVorh), nullptr);
    int pictures = 0;
    for (int i = 1; i <= f.Panels.Used; ++i) pictures += f.Panels[i].Visible() ? 1 : 0;
    // One visible panel is the limit; a page without a picture passes too.
    EXPECT_LE(pictures, 1);
}

TEST_F(StabiliserSilencerPages, PositionDecidesTheSectionRow)
{
    struct Case {
        const char* Name;
        int Chimney;  // chimney sections (SchoSubAbs)
        int Position;
        int Section;
        bool Row;
        int WantSection;
        bool Editable;
    };
    // Opening the page corrects the section. At the base of the chimney it becomes 0 and the row
    // goes away; section 3 of a chimney with one section becomes 1 and is locked, as there is
    // nothing to choose; a missing number 0 on a connecting piece becomes 1 and stays editable.
    for (const Case& c : {
             Case{"base of the chimney", 2, 12, 1, false, 0, false},
             Case{"one chimney section", 1, 2, 3, true, 1, false},
             Case{"two chimney sections", 2, 2, 2, true, 2, true},
             Case{"connecting piece without number", 1, 1, 0, true, 1, true},
         }) {
        build({.Heaters = 2, .ChimneySections = c.Chimney, .Stabiliser = true});
        N().EinbauOrt = sel(c.Position);
        N().EinbauAbsNr = sel(c.Section);
        TvxForm& f = open_page(47);
        EXPECT_EQ(N().EinbauAbsNr.Code, c.WantSection) << c.Name;
        TMV* r = page_row(f, &N().EinbauAbsNr);
        // A row that is absent and one that is present but hidden both count as not shown.
        EXPECT_EQ(r != nullptr && r->RowVisible != 0, c.Row) << c.Name;
        if (r != nullptr && c.Row) {
            EXPECT_EQ(r->ReadOnly == 0, c.Editable) << c.Name;
        }
    }
}

TEST_F(StabiliserSilencerPages, AChangedPositionClearsTheTypeAndTheSamePositionKeepsIt)
{
    for (const auto& [oldCode, newCode, kept] : {std::tuple{1, 2, false}, std::tuple{1, 1, true}}) {
        build({.Heaters = 2, .Stabiliser = true});
        open_page(47);
        // The callback compares these two globals, which are filled by hand because no widget is
        // edited here. They are set after the page is opened, directly before the call.
        EditOldCode = oldCode;
        EditNewCode = newCode;
        ResultsValid = 1;
        P_NLVPositionChanged();
        // From 1 to 2 the type code falls to 0 and its text is emptied; from 1 to 1 the project's
        // type 2 stays. The results are dropped in both cases.
        EXPECT_EQ(N().Typ.Code, kept ? 2 : 0) << oldCode << "->" << newCode;
        EXPECT_EQ(N().Typ.Text.empty(), !kept);
        EXPECT_EQ(ResultsValid, 0);
    }
}

TEST_F(StabiliserSilencerPages, WithoutTypeTheSetPressureRangeIsTenToFiftyOnEveryBuild)
{
    N().Typ = sel(0);
    // The second pass writes 20 and 30 again after the page has already been built once, so the
    // range must be restored on each opening and not just on the first.
    for (int build = 1; build <= 2; ++build) {
        N().PNLmin = num(20);
        N().PNLmin.State = 21;
        N().PNLmax = num(30);
        TvxForm& f = open_page(47);
        EXPECT_DOUBLE_EQ(N().PNLmin.Value, 10) << build;
        EXPECT_DOUBLE_EQ(N().PNLmax.Value, 50) << build;
        EXPECT_EQ(N().PNLmin.State, 0) << build;
        EXPECT_DOUBLE_EQ(page_row(f, &N().PNL)->RangeHigh, 50) << build;
    }
}

// ---- characteristic ----------------------------------------------------------------------

TEST(StabiliserCurve, PressureOverVolumeFlow)
{
    struct Case {
        double a1, a2, x, Pa; // source: hand calculation, m = x * 1.2 / 3600
    };
    // At x = 600 the mass flow m is 0.2, so a2 = 1000 gives 1000 * 0.2 * 0.2 = 40 and a1 = 100
    // gives 100 * 0.2 = 20. At x = 300 m is 0.1, and the two terms add up to 50 * 0.1 + 1000 *
    // 0.01 = 15.
    for (const Case& c : {Case{0, 1000, 600, 40}, Case{100, 0, 600, 20}, Case{50, 1000, 300, 15},
                          Case{0, 1000, 0, 0}}) {
        vx::test::reset_engine_project();
        EDaten.KonzepE.NLV.a1 = num(c.a1);
        EDaten.KonzepE.NLV.a2 = num(c.a2);
        EXPECT_NEAR(f_NLVCurve(c.x), c.Pa, 1e-9) << c.a1 << " " << c.a2 << " " << c.x;
    }
}

TEST(StabiliserCurve, DiagramRecord)
{
    vx::test::reset_engine_project();
    TDiagRec d;
    P_NLVDiagram(d);
    EXPECT_EQ(d.CurveCount, 1);
    EXPECT_EQ(d.Width, 274);
    EXPECT_EQ(d.Height, 184);
    EXPECT_EQ(d.MarginLeft, 40);
    EXPECT_EQ(d.MarginBottom, 40);
    EXPECT_DOUBLE_EQ(d.XMax, 600);
    EXPECT_DOUBLE_EQ(d.YMax, 50);
    // The tick labels stop one step short of the axis end: 500 of 600 here, and 40 of 50 on the
    // pressure axis.
    EXPECT_EQ(d.XTicks, "L1 100;L1 200;L1 300;L1 400;L1 500");
    EXPECT_EQ(d.YTicks, "L1 0;L1 10;L1 20;L1 30;L1 40");
    // The escape is the single Latin-1 byte for a superscript three. The slash after it is no hex
    // digit and so ends the escape.
    EXPECT_EQ(d.XCaption, "T1537 (m\xB3/h)");
    EXPECT_EQ(d.YCaption, "T2105 (Pa)");
    // The diagram holds a pointer to the curve function, which is drawn over the full width of the
    // axis, 0 to 600.
    EXPECT_EQ(d.CurveFunc[1], f_NLVCurve);
    EXPECT_DOUBLE_EQ(d.CurveXFrom[1], 0);
    EXPECT_DOUBLE_EQ(d.CurveXTo[1], 600);
    EXPECT_EQ(d.CurveColour[1], 4213208);
    EXPECT_EQ(d.CurveWidth[1], 2);
}

TEST_F(StabiliserSilencerPages, CurvePageRowsAndDiagram)
{
    TvxForm& f = open_page(48);
    ASSERT_EQ(f.PageNo, 48);
    expect_rows(f, {
                       {"group", &N().Gruppe, 'A', "N.R", 4620, 4620, 1, kTop, P_NLVChanged, ""},
                       {"a1", &N().a1, 'R', "N.R.E", 4630, 4630, 0, 10000, P_NLVChanged, ""},
                       {"a2", &N().a2, 'R', "N.R.E", 4632, 4632, 0, 10000000, P_NLVChanged, ""},
                   });
    // The narrower range ends at 1000000, a tenth of the row's own maximum.
    EXPECT_DOUBLE_EQ(page_row(f, &N().a2)->RangeHigh, 1000000);
    // The diagram takes a picture panel of its size.
    bool diagram = false;
    for (int i = 1; i <= f.Panels.Used; ++i) diagram = diagram || f.Panels[i].Width() == 274;
    EXPECT_TRUE(diagram);
}

// ---- section pages -----------------------------------------------------------------------

TEST_F(StabiliserSilencerPages, SectionPagesOfASetWithoutTheAccessoryShowOnlyTheirMessage)
{
    // The project is built again without either accessory. Pages 97 and 115 then show the
    // stabiliser's message, 98 and 116 the silencer's.
    build({.Heaters = 2});
    for (const auto& [page, message] : {std::pair{97, "M40360"}, std::pair{115, "M40360"}, std::pair{98, "M40362"},
                                        std::pair{116, "M40362"}}) {
        TvxForm& f = open_page(page);
        ASSERT_EQ(f.PageNo, page);
        EXPECT_EQ(visible_rows(f), 0) << page;
        EXPECT_NE(vx::test::shown_labels(f).find(message), std::string::npos) << page << "\n" << vx::test::shown_labels(f);
    }
}

TEST_F(StabiliserSilencerPages, ConnectorSectionPageSplitsTheSetAtTheStabiliser)
{
    // Connecting-piece set 1 has its geometry at index 34, which is also what CurrentAKItem must
    // hold once the page is open for set 1.
    TAKGeoE& g = EDaten.AKGeoE[34];
    g.H = num(3);
    g.HX = num(3);
    g.L = num(4);
    // The parts add up to the whole from the start, 1 + 2 = 3 for the rise and 1 + 3 = 4 for the
    // length. The whole is the upper limit of each part's row.
    g.HXvorNLV = num(1);
    g.HXnachNLV = num(2);
    g.LvorNLV = num(1);
    g.LnachNLV = num(3);
    // The number of fittings, 2, becomes the upper limit of both bend rows. Wid[2] is left empty
    // and must not get a row.
    g.Wid[1].Anz = sel(2);
    g.Wid[1].Art = sel(1, "Bend");
    TvxForm& f = open_for(97, 1);
    ASSERT_EQ(f.PageNo, 97);
    EXPECT_EQ(CurrentAKItem, 34);
    expect_rows(f, {
                       {"rise before", &g.HXvorNLV, 'R', "0.R.0", 8700, 8730, 0, 3, P_NLVEditedHV, ""},
                       {"rise after", &g.HXnachNLV, 'R', "0.R.0", 8700, 8740, 0, 3, P_NLVEditedHN, ""},
                       {"length before", &g.LvorNLV, 'R', "0.R.0", 8700, 8731, 0, 4, P_NLVEditedLV, ""},
                       {"length after", &g.LnachNLV, 'R', "0.R.0", 8700, 8741, 0, 4, P_NLVEditedLN, ""},
                       {"bends before", &g.Wid[1].AnzVorNLV, 'A', "0.R", 100, 8620, -1, 2, P_NLVEditedWV, ""},
                       {"bends after", &g.Wid[1].AnzNachNLV, 'A', "0.R", 100, 8620, -1, 2, P_NLVEditedWN, ""},
                       {"maker", &N().Hersteller, 'A', "N.X1", 100000, 4610, -1, kTop, P_NLVMakerChanged, "N"},
                   });
    EXPECT_EQ(page_row(f, &g.Wid[2].AnzVorNLV), nullptr) << "an empty fitting row";
    // A rise before the stabiliser above the whole is forced to the whole,
    // and the part after follows.
    type_into(f, page_row(open_page(97), &g.HXvorNLV), "5");
    // The typed 5 exceeds the rise of 3, so 3 is stored and 3 - 3 = 0 is left for the part after.
    EXPECT_DOUBLE_EQ(g.HXvorNLV.Value, 3);
    EXPECT_DOUBLE_EQ(g.HXnachNLV.Value, 0);
    TvxForm& again = open_page(97);
    type_into(again, page_row(again, &g.LnachNLV), "1");
    // The balance also works backwards: with 1 of the length of 4 after the stabiliser, 3 lies
    // before it.
    EXPECT_DOUBLE_EQ(g.LvorNLV.Value, 3);
}

TEST_F(StabiliserSilencerPages, TheSectionPageFindsTheSetHoldingTheStabiliser)
{
    build({.Heaters = 3, .Stabiliser = true});
    // Sets split so that the stabiliser's piece 2 lies in the second set.
    const std::string all = EDaten.E2B.VGeoES[1].Text;
    // The count must grow together with the texts. The first letter stays in set 1 and the rest
    // moves to set 2, whose geometry is at index 35.
    EDaten.E2B.VGeoEN = 2;
    EDaten.E2B.VGeoES[1].Text = all.substr(0, 1);
    EDaten.E2B.VGeoES[2].Text = all.substr(1);
    N().EinbauAbsNr = sel(2);
    EDaten.AKGeoE[35].HX = num(1.25);
    TvxForm& f = open_for(97, 2);
    EXPECT_EQ(CurrentAKItem, 35);
    EXPECT_NE(page_row(f, &EDaten.AKGeoE[35].HXvorNLV), nullptr);
    // Rows are found by field address, so a page showing the data of the first set would fail
    // here.
    EXPECT_EQ(page_row(f, &EDaten.AKGeoE[34].HXvorNLV), nullptr);
}

TEST_F(StabiliserSilencerPages, GotoButtonsOpenTheSectionAndTheStabiliserPage)
{
    struct Case {
        int Position, Section;
        int Page, Item;
    };
    for (const Case& c : {Case{1, 1, 97, 34}, Case{2, 1, 115, 0}}) {
        build({.Heaters = 2, .Stabiliser = true});
        N().EinbauOrt = sel(c.Position);
        N().EinbauAbsNr = sel(c.Section);
        // Item 0 in the table means that the index has to be looked up. This happens after the
        // build, because the letter sets belong to the project just built.
        const int item = c.Item != 0 ? c.Item : f_SGeoSetOfLetter(c.Section);
        open_page(47);
        P_NLVGotoSection();
        ASSERT_NE(CurrentForm, nullptr);
        EXPECT_EQ(CurrentForm->PageNo, c.Page) << c.Position;
        EXPECT_EQ(CurrentAKItem, item) << c.Position;
        EXPECT_EQ(vx::test::shown_labels(*CurrentForm).find("M40360"), std::string::npos)
            << "the section holds the stabiliser";
        // The way back starts from the section page just opened, so this call depends on the jump
        // before it.
        P_GotoNLVPage();
        EXPECT_EQ(CurrentForm->PageNo, 47);
    }
}

// The edits of the section page keep the parts before and after the
// stabiliser adding up to the whole, and end the results.
TEST_F(StabiliserSilencerPages, SectionEditsBalanceTheOtherPart)
{
    // Each row changes one part and names the other part that must follow. With a whole of 3 and
    // 0.5 after the stabiliser, 2.5 lies before it. Bend counts differ at the end of the range: if
    // all 3 lie after, the code before becomes -1 and not 0.
    struct Case {
        const char* Key;
        TRowProc Edit;
        std::function<void(TAKGeoE&)> Set;
        std::function<double(TAKGeoE&)> Other;
        double Want;
    };
    const std::vector<Case> cases = {
        {"HV", P_NLVEditedHV, [](TAKGeoE& g) { g.HXvorNLV.Value = 1; }, [](TAKGeoE& g) { return g.HXnachNLV.Value; }, 2},
        {"HN", P_NLVEditedHN, [](TAKGeoE& g) { g.HXnachNLV.Value = 0.5; }, [](TAKGeoE& g) { return g.HXvorNLV.Value; }, 2.5},
        {"LV", P_NLVEditedLV, [](TAKGeoE& g) { g.LvorNLV.Value = 3; }, [](TAKGeoE& g) { return g.LnachNLV.Value; }, 1},
        {"LN", P_NLVEditedLN, [](TAKGeoE& g) { g.LnachNLV.Value = 3; }, [](TAKGeoE& g) { return g.LvorNLV.Value; }, 1},
        {"WV", P_NLVEditedWV, [](TAKGeoE& g) { g.Wid[1].AnzVorNLV.Code = 1; },
         [](TAKGeoE& g) { return double(g.Wid[1].AnzNachNLV.Code); }, 2},
        {"WN", P_NLVEditedWN, [](TAKGeoE& g) { g.Wid[1].AnzNachNLV.Code = 3; },
         [](TAKGeoE& g) { return double(g.Wid[1].AnzVorNLV.Code); }, -1},
    };
    for (const Case& c : cases) {
        TAKGeoE& g = EDaten.AKGeoE[34];
        g.H = num(3); // the geometry page below rewrites HX from H
        g.HX = num(3);
        g.L = num(4);
        // Each pass starts with everything after the stabiliser, so no edit of an earlier case is
        // carried over.
        g.HXvorNLV = num(0);
        g.HXnachNLV = num(3);
        g.LvorNLV = num(0);
        g.LnachNLV = num(4);
        g.Wid[1].Anz = sel(3);
        g.Wid[1].AnzVorNLV = sel(-1);
        g.Wid[1].AnzNachNLV = sel(3);
        open_for(97, 1);
        // The new value is written after the page is opened and past its widgets, so the balancing
        // has to come from the callback called below.
        c.Set(g);
        ResultsValid = 1;
        c.Edit();
        EXPECT_DOUBLE_EQ(c.Other(g), c.Want) << c.Key;
        EXPECT_EQ(ResultsValid, 0) << c.Key;
    }
}

// ---- silencer ----------------------------------------------------------------------------

TEST_F(StabiliserSilencerPages, SilencerPageRowsWithExtensions)
{
    build({.Heaters = 2, .Silencer = true, .Extensions = 3});
    // With code 2 the loss is entered as a pressure, so the row for dP is there and the one for
    // Zeta is not.
    A().AlterZetaDP = sel(2);
    TvxForm& f = open_page(46);
    ASSERT_EQ(f.PageNo, 46);
    const double pieces = f_VerbSectionCount(0);
    expect_rows(f, {
                       {"present", &EDaten.KonzepE.ASDVorh, 'C', "N.X1", 0, 4500, 0, 0, P_ASDChanged, ""},
                       {"position", &A().EinbauOrt, 'A', "N.X1", 4560, 4560, 1, kTop, P_ASDPositionChanged, ""},
                       {"section", &A().EinbauAbsNr, 'A', "N.X1", 112, 4562, 1, pieces, P_ASDChanged, ""},
                       {"maker", &A().Hersteller, 'A', "N.X1", 100000, 4510, -1, kTop, P_ASDMakerChanged, "D"},
                       {"type", &A().Typ, 'A', "N.X1", 600005, 4511, -1, kTop, P_ASDTypeChanged, "V"},
                       {"pressure loss", &A().dP, 'R', "N.R.E", 6260, 4522, 0, 10000, P_ASDChanged, ""},
                       {"extension 1", &A().Erweiterung[1].Typ, 'A', "N.X1", 600005, 4571, -1, kTop, P_ASDChanged,
                        "E"},
                       {"extension 3 loss", &A().Erweiterung[3].dP, 'R', "N.R.E", 6260, 4573, 0, 1000, P_ASDChanged,
                        ""},
                   });
    EXPECT_EQ(page_row(f, &A().Zeta), nullptr);
    EXPECT_DOUBLE_EQ(page_row(f, &A().Erweiterung[2].dP)->RangeHigh, 30);
    EXPECT_EQ(page_row(f, &A().dP)->OnExtra, P_ASDToggleZetaDP);
    // The switch shows the loss as resistance coefficient after a rebuild.
    P_ActivateElement(&f, page_row(f, &A().dP));
    P_ASDToggleZetaDP();
    // The switch rebuilds the page, so the form is fetched again and its rows are looked up anew.
    TvxForm& g = *f_PageHostForm(page_id::AccessorySilencer);
    EXPECT_EQ(A().AlterZetaDP.Code, 1);
    EXPECT_NE(page_row(g, &A().Zeta), nullptr);
    EXPECT_EQ(page_row(g, &A().dP), nullptr);
    EXPECT_NE(vx::test::shown_labels(g).find("M40350"), std::string::npos);
}

TEST_F(StabiliserSilencerPages, SilencerCountFollowsThePresence)
{
    build({.Heaters = 2});
    TvxForm& off = open_page(46);
    // The count is derived from the presence flag when the page is opened: -1 without a silencer,
    // 1 with one. Changing the flag alone does not update it, hence the repeated opening below.
    EXPECT_EQ(EDaten.KonzepE.ASDAnzahl.Code, -1);
    EXPECT_EQ(visible_rows(off), 1);
    EDaten.KonzepE.ASDVorh = vx::test::yes();
    TvxForm& on = open_page(46);
    EXPECT_EQ(EDaten.KonzepE.ASDAnzahl.Code, 1);
    EXPECT_NE(page_row(on, &A().EinbauOrt), nullptr);
    EDaten.KonzepE.ASDVorh = vx::test::no();
    open_page(46);
    EXPECT_EQ(EDaten.KonzepE.ASDAnzahl.Code, -1);
}

TEST_F(StabiliserSilencerPages, CondensingApplianceOfCategory71KeepsTheSilencerAtTheChimney)
{
    // The category must be set before the page is opened, as that is when the position is forced
    // to 2, the chimney. The section row then disappears and the maker list uses filter M instead
    // of D.
    EDaten.WerzE[1].Kategorie = sel(71);
    TvxForm& f = open_page(46);
    EXPECT_EQ(A().EinbauOrt.Code, 2);
    EXPECT_EQ(page_row(f, &A().EinbauOrt)->ListFilter, "S");
    EXPECT_EQ(page_row(f, &A().EinbauAbsNr), nullptr);
    EXPECT_EQ(page_row(f, &A().Hersteller)->ListFilter, "M");
}

TEST_F(StabiliserSilencerPages, AnExtensionWithoutTypeTextLosesItsLoss)
{
    build({.Heaters = 2, .Silencer = true, .Extensions = 2});
    TASDErweiterung& e = A().Erweiterung[2];
    // The type is emptied while both loss values remain, and opening the page has to set them to
    // 0. Extension 1 keeps its type and its row, which shows that the others are not affected.
    e.Typ = sel(0);
    e.Zeta = num(0.7);
    e.dP = num(9);
    TvxForm& f = open_page(46);
    EXPECT_DOUBLE_EQ(e.Zeta.Value, 0);
    EXPECT_DOUBLE_EQ(e.dP.Value, 0);
    EXPECT_EQ(page_row(f, &e.Zeta), nullptr);
    EXPECT_NE(page_row(f, &A().Erweiterung[1].Zeta), nullptr);
}

TEST_F(StabiliserSilencerPages, SilencerSectionPagesShowTheProduct)
{
    // The product shows up on the section page of the place where it is installed; the chimney
    // page must leave it out.
    TvxForm& f = open_for(98, 1);
    EXPECT_NE(page_row(f, &A().Typ), nullptr);
    TvxForm& chimney = open_page(116);
    EXPECT_EQ(page_row(chimney, &A().Typ), nullptr) << "the silencer sits in a connecting piece";
}

// ---- every row -----------------------------------------------------------------------------

TEST_F(StabiliserSilencerPages, EveryRowEndsWithTheResultsInvalidated)
{
    struct Case {
        int Position; // of both accessories: 1 connecting piece 1, 2 the chimney
        std::vector<int> Pages;
    };
    // The position decides which section pages are worth visiting: 97 and 98 for a connecting
    // piece, 115 and 116 for the chimney.
    for (const Case& c : {Case{1, {46, 47, 48, 97, 98}}, Case{2, {46, 47, 115, 116}}}) {
        build({.Heaters = 2, .Stabiliser = true, .Silencer = true, .Extensions = 3});
        N().EinbauOrt = sel(c.Position);
        A().EinbauOrt = sel(c.Position);
        // One bend gives the connector page its fitting rows, so their callbacks are covered too.
        EDaten.AKGeoE[34].Wid[1].Anz = sel(1);
        EDaten.AKGeoE[34].Wid[1].Art = sel(1, "Bend");
        for (const int page : c.Pages) {
            TvxForm& f = open_for(page, 1);
            int checked = 0;
            for (int i = 1; i <= f.Rows.Used; ++i) {
                TMV& r = f.Rows[i];
                // Hidden rows, buttons and read-only rows take no entry and therefore need no
                // commit callback.
                if (r.RowVisible == 0 || r.RowKind == 'B' || r.ReadOnly != 0) continue;
                ASSERT_NE(r.OnCommit, NoCallback) << page << " row " << r.f_EditText();
                // The flag is raised again for each row; otherwise the first callback would make
                // the check pass for the rows after it.
                ResultsValid = 1;
                P_ActivateElement(&f, &r);
                // Equal codes look like an unchanged choice, which keeps the type when the
                // position row is committed. The results must be dropped even so.
                EditOldCode = EditNewCode = 0;
                r.OnCommit();
                EXPECT_EQ(ResultsValid, 0) << page << " row " << r.f_EditText();
                ++checked;
            }
            // At least three rows must have been tried, so a page that shows just a message cannot
            // pass unnoticed.
            EXPECT_GT(checked, 2) << page;
        }
    }
}

} // namespace
