// The heat-generator pages around the data page: heat output with both
// loads (63/80), steam (64), overview (60), catalogue filter (62), user list
// (67), the masonry-heater block of page 61 and the row callbacks they bind.
#include "core/ids/page_ids.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_output_page.h"
#include "heaters/pages/heater_overview_pages.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/pages/heater_page.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/heaters/heater_limits.h"
#include "calc/record/calc_data.h"
#include "calc/calc_service.h"
#include "calc/run/compute_all.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "modules/masonry/masonry_state.h"
#include "pages/result_invalidation.h"
#include "platform/widgets/recording_backend.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/captions/heater_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::code;
using vx::test::num;
using vx::test::sel;

namespace {

// Exercises the heater pages against a recording backend: project() builds the data, open() has
// the program build a page, and row(), labels() and glyphs() read back what the form then holds.
// The data under test are program globals such as EDaten, CommonData1 and UserCfg, so the pages
// see what a test writes there directly. Settings that decide which rows exist are written before
// open(), because the rows are chosen when the page is built. A test that calls project() again
// replaces the project that SetUp made. Load index 2 is the nominal load and index 1 the minimal
// one.
class HeaterPages : public ::testing::Test {
protected:
    // The empty argument becomes an empty std::function, which project() tests before calling, so
    // a test without edits starts from the plain default heat generator.
    void SetUp() override { project({}); }
    // gtest runs this before the fixture's members are destroyed, so the backend still exists
    // while the forms and the application state are reset.
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    // One heat generator (oil boiler with fan unless edited) on one strand.
    void project(const std::function<void(TWerzE&)>& edit, int sets = 1)
    {
        // Tests that change the data before a page is built pass an edit here; CommonData1,
        // UserCfg and accessories such as EDaten.WTE are set by the tests themselves afterwards.
        vx::test::ProjectBuilder b;
        b.strand(sets);
        // Sets are numbered from 1, and the same count goes to strand(), so the strand and its
        // heat generators agree.
        for (int i = 1; i <= sets; ++i)
            b.werz(i, [&edit](TWerzE& w) {
                // Preselection and category get the same code. Edits that change the category
                // repeat this double assignment so that the two do not drift apart.
                w.KategorieVorwahl = w.Kategorie = sel(10);
                w.Brennstoff = sel(10);
                // Only index 2 is filled, so the default heat generator has data for the nominal
                // load and none entered here for the minimal load.
                w.QN[2] = num(20.0, 11);
                w.TW[2] = num(400.0, 12);
                w.Co2W[2] = num(0.1, 13);
                w.mW[2] = num(0.0105, 9);
                w.PW[2] = num(5.0, 14);
                // The edit runs after the defaults and can therefore override each of them. The
                // test for an empty function is needed because calling an empty std::function
                // throws.
                if (edit) edit(w);
            });
        b.finish();
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
    }
    TvxForm& open(int page)
    {
        // The page number is narrowed to eight bits, so it must lie between 0 and 255. The result
        // is dereferenced on the next line, so the page must also have a host form.
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *f_PageHostForm(page);
    }
    // Static, so that the captureless lambdas in the case tables can call it without a fixture
    // object.
    static TWerzE& W() { return EDaten.WerzE[1]; }
    static TvxForm& form(int page) { return *f_PageHostForm(page); }
    // Finds a row by the record it edits, not by its position. The result is null both when the
    // page built no such row and when the row exists but is hidden, so tests use null for "the
    // user does not see it". Callers that go on to read the row assert non-null first.
    static TMV* row(int page, TValueRec rec)
    {
        TvxForm& f = form(page);
        // The form's rows count from 1 to Used inclusive; rows beyond Used do not belong to the
        // current page build.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Collects the picture names of the buttons in form order. Unlike row(), it does not look at
    // visibility, so a button counts as soon as it is among the used ones.
    static std::vector<std::string> glyphs(int page)
    {
        std::vector<std::string> g;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    static bool has_glyph(int page, const std::string& glyph)
    {
        for (const std::string& g : glyphs(page))
            if (g == glyph) return true;
        return false;
    }
    // Joins the captions with line breaks, for searching part of a caption and as the message of a
    // failed expectation. For a match on a whole caption use has_label().
    static std::string labels(int page)
    {
        std::string s;
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Labels.Used; ++i) s += f.Labels[i].Caption() + "\n";
        return s;
    }
    // Compares the complete caption: a label "29,3 m" would not satisfy a search for "29,3". Tests
    // rely on this to tell a bare value from one with an addition.
    static bool has_label(int page, const std::string& text)
    {
        TvxForm& f = form(page);
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption() == text) return true;
        return false;
    }
    vx::widgets::TRecordingBackend backend;
};

// ---- page 63: rows of both loads --------------------------------------------------------

TEST_F(HeaterPages, OutputRowsOfBothLoadsSideBySide)
{
    // One expected row: Value is the record it edits, Other the record of the opposite load that
    // it must be linked to. A row without a partner has an empty TValueRec there.
    struct Case {
        const char* Name;
        TValueRec Value, Other;
        char Kind;
        std::string Layout;
        int Column;
        int List;
        TRowProc OnCommit, OnExtra;
    };
    // Code 2 declares the minimal load as given, which brings in the second column; QN[1] then
    // supplies an output for it.
    project([](TWerzE& w) {
        w.QNminAngegeben = code(2);
        w.QN[1] = num(8.0, 11);
    });
    // The four choices select the first of two alternative quantities: CO2 rather than O2, mass
    // flow rather than volume flow, and likewise for air and for QF against efficiency. They must
    // be set before open(), because the other choice would leave the rows looked up below unbuilt.
    CommonData1.AlterCo2O2 = sel(1);
    CommonData1.AltermV = sel(1);
    CommonData1.AltermLV = sel(1);
    CommonData1.AlterQFEta = sel(1);
    CommonData1.DispQNZulassen = code(2);
    W().xDispQN = code(2);
    W().xDispQF = code(2);
    open(63);
    for (const Case& c : {
             // A steam-capable boiler: the output row opens the steam page.
             Case{"QN nominal", &W().QN[2], &W().QN[1], 'R', "N.R.0", 16, 6210, P_WerzQNChanged, P_OpenWerzPage64},
             Case{"QN minimal", &W().QN[1], &W().QN[2], 'R', "0.R.E", 22, 6210, P_WerzQNChanged, P_OpenWerzPage64},
             Case{"QF nominal", &W().QF[2], &W().QF[1], 'R', "N.R.0", 16, 6210, P_WerzRefresh, P_ToggleAlterQFEta},
             Case{"CO2 nominal", &W().Co2W[2], &W().Co2W[1], 'R', "N.R.0", 16, 6230, P_WerzResultsInvalid,
                  P_ToggleAlterCo2O2},
             Case{"CO2 minimal", &W().Co2W[1], &W().Co2W[2], 'R', "0.R.E", 22, 6230, P_WerzResultsInvalid,
                  P_ToggleAlterCo2O2},
             Case{"mass flow", &W().mW[2], &W().mW[1], 'R', "N.R.0", 16, 6240, P_WerzResultsInvalid, P_ToggleAltermV},
             Case{"air", &W().VbrLuft[1], &W().VbrLuft[2], 'R', "0.R.E", 22, 11460, P_WerzResultsInvalid,
                  P_ToggleAltermLV},
             Case{"TW", &W().TW[2], &W().TW[1], 'R', "N.R.0", 16, 6250, P_WerzRequirementChanged, NoCallback},
             Case{"PWX", &W().PWX[1], &W().PWX[2], 'R', "0.R.E", 22, 6260, P_WerzPWSignChanged, P_NegatePWXFak},
             Case{"minimal load given", &W().QNminAngegeben, TValueRec{}, 'C', "N.C", 16, 0, P_WerzRefresh,
                  NoCallback},
         }) {
        // Names the case in the output of a failure, since all cases share the same expectations.
        SCOPED_TRACE(c.Name);
        TMV* r = row(63, c.Value);
        // Stops the test here when the row is missing, because the lines below dereference it.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Kind, c.Kind);
        EXPECT_EQ(r->LayoutCode, c.Layout);
        EXPECT_EQ(r->RowColumn, c.Column);
        // The link must point across: the nominal row to index 1 and the minimal row to index 2.
        // The single row for "minimal load given" links to an empty record.
        EXPECT_TRUE(r->LinkedRec == c.Other);
        EXPECT_EQ(r->ListIds[1], c.List);
        EXPECT_EQ(r->OnCommit, c.OnCommit);
        EXPECT_EQ(r->OnExtra, c.OnExtra);
    }
    // Ranges: usual and admissible bounds of the heat generator and load.
    TMV* qn = row(63, &W().QN[1]);
    // The second argument is the load and must match the index of the record: QN[1] is compared
    // with the limits for load 1, TW[2] further down with those for load 2. Mixing them up would
    // go unnoticed wherever both loads share a limit.
    EXPECT_DOUBLE_EQ(qn->RangeLow, f_HeaterQNPlausMin(1, 1));
    EXPECT_DOUBLE_EQ(qn->RangeHigh, f_HeaterQNPlausMax(1, 1));
    EXPECT_DOUBLE_EQ(qn->MinValue, f_HeaterQNAdmMin(1, 1));
    EXPECT_DOUBLE_EQ(qn->MaxValue, f_HeaterQNAdmMax(1, 1));
    TMV* tw = row(63, &W().TW[2]);
    EXPECT_DOUBLE_EQ(tw->RangeLow, f_HeaterTWPlausMin(1, 2));
    EXPECT_DOUBLE_EQ(tw->MaxValue, f_HeaterTWAdmMax(1, 2));
    TMV* air = row(63, &W().VbrLuft[2]);
    // The usual bound is narrower than the admissible one: for air a value of 5000 lies above the
    // usual 1000 but within the admissible 10000.
    EXPECT_DOUBLE_EQ(air->RangeHigh, 1000);
    EXPECT_DOUBLE_EQ(air->MaxValue, 10000);
    // Headings of both columns; the minimal-load column has no caption.
    EXPECT_TRUE(has_label(63, "T2544")) << labels(63);
    // The captions expected in these tests are mostly "T" followed by the text number, so the
    // checks pin which text is used and not its wording.
    EXPECT_TRUE(has_label(63, "T2365")) << labels(63);
}

TEST_F(HeaterPages, WithoutMinimalLoadOnlyTheNominalColumn)
{
    open(63);
    // With no minimal load given, the rows for index 1 must be missing altogether, not just empty.
    EXPECT_EQ(row(63, &W().QN[1]), nullptr);
    EXPECT_EQ(row(63, &W().TW[1]), nullptr);
    ASSERT_NE(row(63, &W().TW[2]), nullptr);
    // Standing alone, the nominal row has the layout "N.R.E"; beside a minimal row it is "N.R.0",
    // and the minimal row's "0.R.E" supplies the end.
    EXPECT_EQ(row(63, &W().TW[2])->LayoutCode, "N.R.E");
    EXPECT_TRUE(has_label(63, "T1747")) << labels(63);
}

TEST_F(HeaterPages, AlternativeQuantitiesFollowTheProjectChoices)
{
    // One setting differs per case. In the first, Co2O2 is 2 and the rest 1, so the O2 row must
    // appear and the CO2 row must be gone.
    struct Case {
        int Co2O2, MV, MLV, QFEta;
        TValueRec Shown, Hidden;
    };
    // The record addresses are taken once, before project() runs inside the loop. The comparison
    // in row() therefore relies on a rebuilt project using the same storage for heat generator 1.
    for (const Case& c : {
             Case{2, 1, 1, 1, &W().O2W[2], &W().Co2W[2]},
             Case{1, 2, 1, 1, &W().VW[2], &W().mW[2]},
             Case{1, 1, 2, 1, &W().mVbrLuft[2], &W().VbrLuft[2]},
             Case{1, 1, 1, 2, &W().Eta[2], &W().QF[2]},
         }) {
        // Rebuilding per case keeps anything an earlier page build wrote into the data from
        // reaching the next case. The project settings follow, because they must be in place
        // before open().
        project([](TWerzE& w) { w.xDispQF = code(2); });
        CommonData1.AlterCo2O2 = sel(c.Co2O2);
        CommonData1.AltermV = sel(c.MV);
        CommonData1.AltermLV = sel(c.MLV);
        CommonData1.AlterQFEta = sel(c.QFEta);
        open(63);
        EXPECT_NE(row(63, c.Shown), nullptr);
        EXPECT_EQ(row(63, c.Hidden), nullptr);
    }
}

// ---- builder writes ----------------------------------------------------------------------

TEST_F(HeaterPages, MasonryHeaterFixesTheEnteredQuantitiesForTheWholeProject)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(91);
        w.Brennstoff = sel(50);
    });
    // All three settings start at the second alternative, so the 1 expected after opening can only
    // come from the page build writing them.
    CommonData1.AlterCo2O2 = sel(2);
    CommonData1.AltermV = sel(2);
    CommonData1.AltermLV = sel(2);
    open(63);
    // Opening the page has a lasting effect here: it changes settings that belong to the whole
    // project, not just what this page shows.
    EXPECT_EQ(CommonData1.AlterCo2O2.Code, 1);
    EXPECT_EQ(CommonData1.AltermV.Code, 1);
    EXPECT_EQ(CommonData1.AltermLV.Code, 1);
    // The rows of the fixed quantities must also lose their toggle, callback and picture alike,
    // since a toggle would offer the alternative that the build has just ruled out.
    for (TValueRec rec : {TValueRec(&W().Co2W[2]), TValueRec(&W().mW[2]), TValueRec(&W().VbrLuft[2])}) {
        TMV* r = row(63, rec);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->OnExtra, NoCallback);
        EXPECT_EQ(r->ExtraGlyph, "");
    }
}

TEST_F(HeaterPages, DraughtSignSwitchOnlyWhereAllowedAndMeaningful)
{
    // FakAfter is the sign expected after a build that started from -1, and Switch tells whether
    // the draught row offers the button that negates it. Caption is the number of the row's
    // caption text.
    struct Case {
        const char* Name;
        int Category, Fan;
        double PW;
        int FakAfter;
        bool Switch;
        int Caption;
    };
    // The first two cases have the same stored pressure of -10 but differ in category and fan:
    // without a fan the sign goes from -1 to 1, with one it stays -1 and the switch appears.
    for (const Case& c : {
             Case{"boiler without fan: sign forced", 30, 1, -10.0, 1, false, 1796},
             Case{"fan boiler, positive pressure", 10, 2, -10.0, -1, true, 1569},
             // No draught to sign: no switch, the sign stays as stored.
             Case{"fan boiler, no draught at all", 10, 2, 0.0, -1, false, 1569},
             Case{"open fireplace", 80, 1, 5.0, 1, false, 1796},
         }) {
        SCOPED_TRACE(c.Name);
        // The minimal-load pressure is set to zero in all cases, so PW[2] alone provides a
        // draught. The sign starts at -1 so that forcing it to 1 is visible.
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(c.Category);
            w.MitGeblaese = code(c.Fan);
            w.PW[1] = num(0.0, 14);
            w.PW[2] = num(c.PW, 14);
            w.PWXFak = sel(-1);
        });
        open(63);
        // Every build forces it again, not only the first.
        W().PWXFak.Code = -1;
        // Rebuilds the open page without navigating, after the sign was put back to -1, so the
        // result below comes from this build and not from opening.
        P_RefreshPage(false, TValueRec{});
        EXPECT_EQ(W().PWXFak.Code, c.FakAfter);
        TMV* r = row(63, &W().PWX[2]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->OnExtra, c.Switch ? P_NegatePWXFak : NoCallback);
        // The caption goes with the resulting sign: 1796 in the two cases that end at 1, 1569 in
        // the two that stay at -1, whether or not the switch is offered.
        EXPECT_EQ(r->f_EditText(), "T" + std::to_string(c.Caption));
        // The sign row shows the current choice only with the switch.
        TMV* sign = row(63, &W().PWXFak);
        // The sign row itself must exist in all four cases, even where the switch is missing.
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->OnCommit, P_WerzPWSignChangedHint);
    }
}

TEST_F(HeaterPages, SpecificationSwitchesOnlyWhenTheSettingAllowsThem)
{
    // Allowed is the project setting and DispAfter the specification of QF expected once the page
    // is built.
    struct Case {
        int Allowed, Category;
        bool Buttons;
        int DispAfter;
    };
    // Two conditions bring the buttons: the setting at 2, or category 0 even with the setting at
    // 1. With category 10 and the setting at 1 there are none, and the stored xDispQF changes from
    // 1 to 2.
    for (const Case& c : {Case{1, 10, false, 2}, Case{2, 10, true, 1}, Case{1, 0, true, 1}}) {
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(c.Category);
            w.xDispQN = code(2);
            w.xDispQF = code(1);
        });
        CommonData1.DispQNZulassen = code(c.Allowed);
        open(63);
        EXPECT_EQ(W().xDispQF.Code, c.DispAfter) << c.Allowed << " " << c.Category;
        EXPECT_EQ(has_glyph(63, "SB_Switch0"), c.Buttons) << c.Allowed << " " << c.Category;
    }
}

TEST_F(HeaterPages, OpenFireplaceSidesDecideShapeAndDepthRow)
{
    // ShapeRow tells which of two rows is expected: true for the shape of the opening (OKOeForm),
    // false for that of the base (OKBoForm). Exactly one of them is shown.
    struct Case {
        int Sides;
        int ShapeAfter;
        bool Depth, ShapeRow;
    };
    // The opening shape starts at 2 in both cases. With one open side it stays 2 and there is no
    // depth row; with three sides it becomes 4, the code OKBoForm holds, and the depth row
    // appears.
    for (const Case& c : {Case{1, 2, false, true}, Case{3, 4, true, false}}) {
        project([&c](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(80);
            w.Brennstoff = sel(80);
            w.OKSeiten = sel(c.Sides);
            w.OKOeForm = sel(2);
            w.OKBoForm = sel(4);
            w.OKBoA = num(0.8, 1);
            w.OKBoB = num(0.5, 1);
            w.OKOeH = num(0.6, 1);
        });
        // Opening writes the shape into the data, so the stored code is checked as well as the
        // rows.
        open(80);
        EXPECT_EQ(W().OKOeForm.Code, c.ShapeAfter);
        EXPECT_EQ(row(80, &W().OKBoB) != nullptr, c.Depth) << c.Sides;
        EXPECT_EQ(row(80, &W().OKOeForm) != nullptr, c.ShapeRow) << c.Sides;
        EXPECT_EQ(row(80, &W().OKBoForm) != nullptr, !c.ShapeRow) << c.Sides;
        TMV* width = row(80, &W().OKBoA);
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(width->LayoutCode, "N.R.E");
        EXPECT_DOUBLE_EQ(width->MaxValue, 10);
        // One column of combustion data, no sign switch.
        ASSERT_NE(row(80, &W().TW[2]), nullptr);
        // Page 80 shows the nominal load alone, hence the closed layout "N.R.E" here too.
        EXPECT_EQ(row(80, &W().TW[2])->LayoutCode, "N.R.E");
        EXPECT_EQ(row(80, &W().PWX[2])->OnExtra, NoCallback);
    }
}

// An open fireplace whose outlet takes its connecting piece's cross-section
// shows the draught it needs at once, derived from that cross-section, not
// an empty field: the value the proof prints and the calculation uses.
TEST_F(HeaterPages, OpenFireplaceOnAnOutletTakenOverShowsTheDraughtItNeeds)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(80);
        w.Brennstoff = sel(50);
        w.OKSeiten = sel(3);
        w.OKBoForm = sel(4);
        w.OKOeForm = sel(4);
        w.OKBoA = num(1.0, 1);
        w.OKBoB = num(0.5, 1);
        w.OKOeH = num(0.6, 1);
        // State 3 includes bit 0, the mark for a value the program fills, so completion may supply
        // these five quantities instead of treating them as entered.
        for (TZahl* z : {&w.Co2W[2], &w.O2W[2], &w.mW[2], &w.TW[2], &w.PW[2]}) z->State = 3;
        w.QSAuto = code(2);
    });
    // The product goes into the connecting-piece set that belongs to letter 1. It has to be there
    // before the page opens, because opening completes the data and derives the draught from this
    // cross-section.
    vx::test::pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.25, 0.03, 0.04);
    // The flow safety coefficient of a new project.
    EDaten.UmgE.SE.Value = 1.5;
    open(80);
    // The draught row shows the amount of the draught.
    TMV* draught = row(80, &W().PWX[2]);
    ASSERT_NE(draught, nullptr);
    // The amount is not pinned, just that it is greater than zero; the next expectation ties the
    // shown value to the stored one.
    EXPECT_TRUE(f_RealGT(W().PW[2].Value, 0.0)) << W().PW[2].Value;
    EXPECT_DOUBLE_EQ(W().PWX[2].Value, W().PW[2].Value);
    EXPECT_FALSE(draught->f_ShowsNotGiven(W().PWX[2].Value));
}

// The sketch of the opening lies clear of the rows: neither its two
// pictures nor its letters cover a caption or an input of the page.
TEST_F(HeaterPages, OpenFireplaceSketchKeepsClearOfTheRows)
{
    // Right and bottom are left plus width and top plus height, so they are the first coordinates
    // outside the control.
    struct Rect {
        int L, T, R, B;
    };
    const auto of = [](const vx::widgets::TControl& c) {
        return Rect{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
    };
    // Strict comparisons let controls touch: a box from 0 to 10 and one from 10 to 20 do not meet,
    // while 0 to 11 and 10 to 20 do. Both axes must overlap for a hit.
    const auto meet = [](const Rect& a, const Rect& b) { return a.L < b.R && b.L < a.R && a.T < b.B && b.T < a.B; };
    for (const int sides : {1, 3}) {
        SCOPED_TRACE(sides);
        project([sides](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(80);
            w.Brennstoff = sel(80);
            w.OKSeiten = sel(sides);
            w.OKOeForm = sel(2);
            w.OKBoForm = sel(4);
            w.OKBoA = num(0.8, 1);
            w.OKBoB = num(0.5, 1);
            w.OKOeH = num(0.6, 1);
        });
        TvxForm& f = open(80);
        std::vector<std::pair<std::string, Rect>> sketch;
        // The pictures of the sketch are recognised by a name beginning with "OK_"; rfind with
        // position 0 tests just the start of the string.
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName.rfind("OK_", 0) == 0) sketch.emplace_back(f.Buttons[i].GlyphName, of(f.Buttons[i]));
        for (int i = 1; i <= f.Labels.Used; ++i) {
            const std::string& t = f.Labels[i].Caption();
            // The letters are found by their whole caption, so a longer caption that merely
            // contains one of them is not taken for part of the sketch.
            if (t == "a" || t == "b" || t == "h") sketch.emplace_back(t, of(f.Labels[i]));
        }
        // Two pictures plus letters: two letters with one open side, three with more. Without this
        // count an empty sketch would let the overlap checks below pass without comparing
        // anything.
        ASSERT_EQ(sketch.size(), sides > 1 ? 5u : 4u);
        for (int i = 1; i <= f.Rows.Used; ++i) {
            const TMV& r = f.Rows[i];
            // A hidden row may keep coordinates that overlap the sketch without the user seeing
            // it, so it is left out.
            if (!r.RowVisible) continue;
            for (const auto& [what, box] : sketch) {
                if (r.NameShown) {
                    EXPECT_FALSE(meet(box, of(r.NameLabel))) << what << " on " << r.NameLabel.Caption();
                }
                // Not all rows need an input part, so the pointer is tested before it is
                // dereferenced. The name is likewise compared only when it is shown.
                if (r.CaptionPart()) {
                    EXPECT_FALSE(meet(box, of(*r.CaptionPart()))) << what << " on the input of " << r.NameLabel.Caption();
                }
            }
        }
    }
}

TEST_F(HeaterPages, SteamPage)
{
    // A heat generator that cannot make steam: the switch is forced off.
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(30);
        // The switch starts in the on position, so the 1 expected after opening shows that the
        // page build turned it off.
        w.Check_Dampf = code(2);
    });
    open(64);
    EXPECT_EQ(W().Check_Dampf.Code, 1);
    // 129 is 128 + 1: bit 0, the mark for a value the program fills, is set together with bit 7.
    // The switch counts as set by the program, and the steam rows stay away.
    EXPECT_EQ(W().Check_Dampf.State, 129);
    EXPECT_EQ(row(64, &W().Dampf_N[2]), nullptr);
    // A steam boiler: the output follows from the steam data.
    project([](TWerzE& w) {
        w.Check_Dampf = code(2);
        // These three entries replace the entered output: project() still sets QN[2] to 20, and
        // opening the steam page must overwrite it.
        w.Dampf_N[2] = num(2000, 10);
        w.Dampf_P[2] = num(10, 18);
        w.Dampf_TSW[2] = num(353, 12);
    });
    open(64);
    // State 0 means the switch stays the user's own entry here, in contrast to the 129 of the
    // forced case.
    EXPECT_EQ(W().Check_Dampf.State, 0);
    // The 20 from the default project is gone, and the state shows that the program supplied the
    // new value.
    EXPECT_DOUBLE_EQ(W().QN[2].Value, 1357);
    EXPECT_EQ(W().QN[2].State, 129);
    struct Case {
        TValueRec Value;
        double Low, High, Min, Max;
        int List;
        TRowProc OnCommit;
    };
    // The output row has no commit callback because its value is derived on this page, while the
    // three steam entries refresh the page so that the output follows them.
    for (const Case& c : {
             Case{&W().Dampf_N[2], 0, 10000, 0, 1000000, 6282, P_WerzRefresh},
             Case{&W().Dampf_P[2], 0, 30, 0, 100, 6284, P_WerzRefresh},
             Case{&W().Dampf_TSW[2], 293, 393, 273, 473, 6286, P_WerzRefresh},
             Case{&W().QN[2], f_HeaterQNPlausMin(1, 2), f_HeaterQNPlausMax(1, 2), f_HeaterQNAdmMin(1, 2),
                  f_HeaterQNAdmMax(1, 2), 6210, NoCallback},
         }) {
        TMV* r = row(64, c.Value);
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(r->RangeLow, c.Low);
        EXPECT_DOUBLE_EQ(r->RangeHigh, c.High);
        EXPECT_DOUBLE_EQ(r->MinValue, c.Min);
        EXPECT_DOUBLE_EQ(r->MaxValue, c.Max);
        EXPECT_EQ(r->ListIds[1], c.List);
        EXPECT_EQ(r->OnCommit, c.OnCommit);
    }
    // The output page offers the steam page on the QN row.
    open(63);
    // The same steam callback is the extra button of the output row on page 63, so the two pages
    // lead to each other.
    EXPECT_EQ(row(63, &W().QN[2])->OnExtra, P_OpenWerzPage64);
    EXPECT_EQ(row(63, &W().QN[2])->ExtraGlyph, "SB_F5Dampf");
}

// The data are completed when the page is opened and when it is built anew
// after a changed value (a derived value shows at once), not on a rebuild
// without a change.
TEST_F(HeaterPages, DataCompletionRunsWhenOpenedAndAfterAChangedValue)
{
    open(63);
    // A value the program fills (state bit 0) set to a marker.
    W().Co2W[2].State = 1;
    // 0.0123 is no result of the calculation but a marker: while it stands, completion has not
    // run; once it differs, completion has.
    W().Co2W[2].Value = 0.0123;
    // This flag tells the refresh whether the last commit changed a value. False stands for a mere
    // rebuild, which must leave the marker alone.
    vx::gInputRows.LastCommitChanged = false;
    P_RefreshPage(false, TValueRec{});
    EXPECT_DOUBLE_EQ(W().Co2W[2].Value, 0.0123);
    // With the flag set, the same refresh call must complete the data, so the marker disappears.
    vx::gInputRows.LastCommitChanged = true;
    P_RefreshPage(false, TValueRec{});
    EXPECT_NE(W().Co2W[2].Value, 0.0123);
    // The marker is restored and the flag cleared, so that the recalculation checked next can only
    // come from opening the page.
    W().Co2W[2].Value = 0.0123;
    vx::gInputRows.LastCommitChanged = false;
    // Leaves page 63 first, so that the open() after it is a real page change and not a repeat of
    // the current page.
    P_GotoPage(page_id::Heater, false, true);
    open(63);
    EXPECT_NE(W().Co2W[2].Value, 0.0123);
}

// ---- shown values ------------------------------------------------------------------------

TEST_F(HeaterPages, VolumeFlowAtFlueGasTemperatureOnTheNominalColumnOnly)
{
    // Both loads get a volume flow and a temperature, so the reference pressure could appear
    // twice. The check for a single occurrence would mean little with one column.
    project([](TWerzE& w) {
        w.QNminAngegeben = code(2);
        w.QN[1] = num(8.0, 11);
        w.VW[2] = num(20.0, 6);
        w.VW[1] = num(12.0, 6);
        w.TW[1] = num(350.0, 12);
        // Clearing the state marks the volume flows as entered, so completion on opening does not
        // replace 20 and 12 by calculated values.
        w.VW[2].State = w.VW[1].State = 0;
    });
    CommonData1.AltermV = sel(2);
    EXPECT_EQ(f_WerzOperatingVolumeFlowText(1, 2), "29,3"); // 20 x 400 / 273
    W().VW[1].Value = Undefiniert;
    // A missing volume flow gives a question mark instead of a number computed from the marker for
    // "undefined".
    EXPECT_EQ(f_WerzOperatingVolumeFlowText(1, 1), "?");
    W().VW[1].Value = 12.0;
    open(63);
    const std::string all = labels(63);
    EXPECT_NE(all.find("(1013 hPa)"), std::string::npos) << all;
    // The first and the last occurrence being at the same position means the text appears exactly
    // once.
    EXPECT_EQ(all.find("(1013 hPa)"), all.rfind("(1013 hPa)")) << all;
    // The minimal column shows 12 x 350 / 273 = 15.38, rounded to one decimal, as a caption of its
    // own. Since has_label() compares whole captions, this also shows that the pressure note is
    // not attached there.
    EXPECT_TRUE(has_label(63, f_WerzOperatingVolumeFlowText(1, 1))) << all;
}

// The draught the heat generator has in the run is shown with valid results
// only, and speaks of a heat exchanger only where the heat generator has one.
TEST_F(HeaterPages, ActualDraughtOnlyWithValidResults)
{
    const std::string withExchanger = f_Text1(st[2353]), available = f_MeldText(98320);
    // If both texts were equal, finding one and not the other could never succeed, so the test
    // stops here instead of failing confusingly below.
    ASSERT_NE(withExchanger, available);
    open(63);
    // Neither caption may appear while no valid results have been declared.
    EXPECT_EQ(labels(63).find(withExchanger), std::string::npos);
    EXPECT_EQ(labels(63).find(available), std::string::npos);
    // Makes the results count as valid by hand, without a calculation; the draught balance is then
    // written straight into the result data that the page reads.
    ResultsValid = 1;
    ResultSelection = 3;
    BDaten.Ber[2].WerzErg[1].ZugBilanzRoh = 12.0;
    for (const bool exchanger : {false, true}) {
        SCOPED_TRACE(exchanger ? "with a heat exchanger" : "without a heat exchanger");
        // Code 2 means the heat exchanger is present. The page is refreshed after the change,
        // because its labels are made during the build.
        EDaten.WTE[1].Vorh = code(exchanger ? 2 : 1);
        P_RefreshPage(false, TValueRec{});
        const std::string all = labels(63);
        EXPECT_NE(all.find(exchanger ? withExchanger : available), std::string::npos) << all;
        EXPECT_EQ(all.find(exchanger ? available : withExchanger), std::string::npos) << all;
        EXPECT_NE(all.find("(T1629)"), std::string::npos) << all;
    }
}

// The same caption on the result page and in the proof: the exchanger is
// named only where there is one, and under positive pressure the value is
// called the fan's pressure used, exchanger or not.
TEST_F(HeaterPages, ActualDraughtCaptionNamesTheExchangerOnlyWhereThereIsOne)
{
    // The four combinations of exchanger and positive pressure each have their own text, so a
    // mix-up of any two shows.
    struct Case {
        bool Exchanger, Positive;
        std::string Caption;
    };
    for (const Case& c : {Case{false, false, f_MeldText(98320)}, Case{false, true, f_MeldText(98321)},
                          Case{true, false, f_Text1(st[2353])}, Case{true, true, f_MeldText(98360)}}) {
        EDaten.WTE[1].Vorh = code(c.Exchanger ? 2 : 1);
        // The function takes the heat generator's number and looks up the exchanger itself, so
        // changing Vorh is enough and no page has to be built.
        EXPECT_EQ(f_ActualDraughtCaption(1, c.Positive), c.Caption) << c.Exchanger << c.Positive;
    }
}

TEST_F(HeaterPages, Category100SplitsTheMassFlow)
{
    project([](TWerzE& w) {
        w.KategorieVorwahl = w.Kategorie = sel(100);
        w.Brennstoff = sel(101);
        w.RelFeu[2] = num(0.0, 13);
    });
    open(63);
    // Written after opening so that completion on opening cannot replace it; the refresh that
    // follows computes the parts from this value.
    W().mW[2].Value = 0.0105;
    P_RefreshPage(false, TValueRec{});
    // Part 1 is the whole flow, part 2 the dry share and part 3 the rest. With RelFeu at 0 the
    // rest is 0, so the dry share equals the whole 0.0105.
    EXPECT_DOUBLE_EQ(WerzMassFlowParts[1][2].Value, 0.0105);
    EXPECT_DOUBLE_EQ(WerzMassFlowParts[2][2].Value, 0.0105);
    EXPECT_DOUBLE_EQ(WerzMassFlowParts[3][2].Value, 0.0);
    EXPECT_EQ(WerzMassFlowParts[2][2].State, 129);
    TMV* dry = row(63, &WerzMassFlowParts[2][2]);
    ASSERT_NE(dry, nullptr);
    // The share is derived, so its row has no commit callback, and a maximum of 1e10 leaves it
    // practically unbounded.
    EXPECT_EQ(dry->OnCommit, NoCallback);
    EXPECT_DOUBLE_EQ(dry->MaxValue, 1e10);
    ASSERT_NE(row(63, &W().RelFeu[2]), nullptr);
    EXPECT_EQ(row(63, &W().RelFeu[2])->ListIds[1], 6410);
    // No output rows for category 100.
    EXPECT_EQ(row(63, &W().QN[2]), nullptr);
}

// ---- masonry-heater block of page 61 -----------------------------------------------------

TEST_F(HeaterPages, MasonryBlockWindowsAndModuleChecks)
{
    // Runs the same masonry heater with the module switched off and on: the window texts must be
    // alike, and just the check buttons differ.
    for (bool moduleA : {false, true}) {
        SCOPED_TRACE(moduleA);
        project([](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(91);
            w.Brennstoff = sel(50);
            w.GO.xFR = num(0.5, 1);
            w.GO.yFR = num(0.4, 1);
            w.GO.zFR = num(0.6, 1);
        });
        EDaten.HGZE[1].QSm.QA = num(0.02, 2);
        EDaten.HGZE[1].LGesamt = num(4.0, 1);
        UserCfg.Sprache = sel(1);
        // The switch must be set before the page is built, because the build decides whether the
        // check pictures are created.
        TrolSwitch = moduleA;
        TvxForm& f = open(61);
        std::vector<int> pages;
        std::string fire, passes;
        for (int i = 1; i <= f.Rows.Used; ++i) {
            // Rows of kind 'F' are the windows that lead to another page; LinkedPage names the
            // target and Text holds the summary shown in the window.
            if (f.Rows[i].Kind != 'F' || !f.Rows[i].RowVisible) continue;
            pages.push_back(f.Rows[i].LinkedPage);
            if (f.Rows[i].LinkedPage == 76) fire = f.Rows[i].Text;
            if (f.Rows[i].LinkedPage == 78) passes = f.Rows[i].Text;
        }
        // Compares the first five windows in form order, so a swapped pair fails just like a
        // missing one. Windows after the fifth are not examined.
        EXPECT_EQ(std::vector<int>(pages.begin(), pages.begin() + 5), (std::vector<int>{75, 76, 78, 63, 81}));
        // The dimensions are stored in metres and shown in centimetres: 0.5, 0.4 and 0.6 become
        // 50, 40 and 60.
        EXPECT_EQ(fire, "50 cm x 40 cm x 60 cm");
        // Only the part from the separator on is compared. 0.02 square metres are 200 square
        // centimetres, and \xB2 is the superscript two as a single byte, not as UTF-8.
        EXPECT_EQ(passes.substr(passes.find(" / ")), " / 200 cm\xB2");
        // Either picture will do: what matters is that the check is shown, not how it turned out.
        EXPECT_EQ(has_glyph(61, "CheckOk") || has_glyph(61, "CheckNOk"), moduleA);
        EXPECT_EQ(has_glyph(61, "ErgOK") || has_glyph(61, "ErgNOK"), moduleA);
        EXPECT_EQ(has_glyph(61, "SB_Info"), moduleA);
    }
}

// ---- page 61 window texts ----------------------------------------------------------------

TEST_F(HeaterPages, DataPageWindowsShowTheirOwnValuesWithUnits)
{
    TvxForm& f = open(61);
    std::vector<std::pair<int, std::string>> windows;
    std::string efficiencyCaption, draughtCaption;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].Kind == 'F' && f.Rows[i].RowVisible) {
            windows.emplace_back(f.Rows[i].LinkedPage, f.Rows[i].Text);
            if (f.Rows[i].LinkedPage == 70) efficiencyCaption = f.Rows[i].f_EditText();
            if (f.Rows[i].LinkedPage == 68) draughtCaption = f.Rows[i].f_EditText();
        }
    // Guards the fixed positions below, the highest of which is index 5.
    ASSERT_GE(windows.size(), 6u);
    // The window joins the mass flow and the temperature that project() entered, 0.0105 and 400,
    // with their units and a decimal comma.
    EXPECT_EQ(windows[1].second, "0,0105 kg/s / 400 K");
    EXPECT_EQ(windows[2].second, "5 Pa");
    EXPECT_EQ(efficiencyCaption, "T2671");
    EXPECT_EQ(draughtCaption, "T1796");
    // No accessory: the rows say so in their own words, not with the file-menu text.
    EXPECT_EQ(windows[4].second, f_YesNoText(1));
    EXPECT_EQ(windows[5].second, f_YesNoText(1));
    // Turning the exchanger on and naming maker and type must change the window's text from the
    // yes/no word to both names.
    EDaten.WTE[1].Vorh = code(2);
    EDaten.WTE[1].Hersteller = sel(4, "Maker");
    EDaten.WTE[1].Typ = sel(7, "Type");
    P_RefreshPage(false, TValueRec{});
    // The form object stays the same over a refresh, so f is used again, but its rows are searched
    // anew by target page.
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkedPage == 74) {
            EXPECT_EQ(f.Rows[i].Text, "Maker / Type");
        }
}

TEST_F(HeaterPages, AStoredFuelOutsideTheFilterKeepsItsOwnText)
{
    // An oil boiler whose stored fuel is natural gas E (code 20), which the
    // boiler's filter hides; below it in the list a fuel the filter shows.
    project([](TWerzE& w) { w.Brennstoff = sel(20, "Erdgas E"); });
    std::string letters;
    // Asks the program for the letters the boiler's filter lets through, so the list below can be
    // built to match instead of assuming a letter.
    P_KategorieFuelLetters(10, letters);
    // The list replaces the loaded one: a heading, fuel 15 with a letter taken from the filter,
    // and the stored fuel 20 with the letter Q. Fuel 15 is the neighbour whose text would wrongly
    // appear if the page fell back to a visible entry.
    AwlList = {"#;6050;Brennstoffe", ";15;" + letters.substr(1, 1) + ";00;;;;Pflanzenoel;;",
               ";20;Q;00;;;;Erdgas E;;"};
    // Announces the direct change of the list and has to come before the page is opened.
    vx::selection_lists_changed();
    open(61);
    TMV* fuel = row(61, &W().Brennstoff);
    ASSERT_NE(fuel, nullptr);
    // The shown text and the stored text are checked separately, since building the page could
    // alter the project's own record.
    EXPECT_EQ(fuel->Text, "Erdgas E");
    EXPECT_EQ(W().Brennstoff.Text, "Erdgas E");
}

// ---- page 60 -----------------------------------------------------------------------------

TEST_F(HeaterPages, OverviewListsEverySetWithItsSummary)
{
    // Builds a project of its own with two sets, one on each strand, in place of the one from
    // SetUp. The form and page-table calls of project() therefore have to be repeated.
    vx::test::ProjectBuilder b;
    b.strand(2).sets(60, {vx::test::letters({1}), vx::test::letters({2})});
    b.werz(1, [](TWerzE& w) { w.Hersteller = sel(3, "Maker"); });
    b.werz(2, [](TWerzE& w) { w.Hersteller = sel(4, "Maker"); });
    b.finish();
    vx::test::recording_host_forms(backend);
    vx::test::heater_page_table(1);
    TvxForm& f = open(60);
    std::vector<int> ids;
    for (int i = 1; i <= f.Rows.Used; ++i) {
        const TMV& r = f.Rows[i];
        if (!r.RowVisible) continue;
        // LinkId is the number of the set behind the row; it serves below to find both the edited
        // record and the expected summary.
        ids.push_back(r.LinkId);
        EXPECT_EQ(r.Kind, 'E');
        EXPECT_EQ(r.LayoutCode, "3.8");
        EXPECT_EQ(r.LinkedPage, 61);
        EXPECT_EQ(r.OnCommit, P_NormalizeWerzAndRefresh);
        EXPECT_TRUE(r.ValueRec == TValueRec(&EDaten.E2B.WerzES[r.LinkId]));
        std::string info;
        P_WerzInfoText(r.LinkId, info);
        // The summary on the page is compared with what P_WerzInfoText yields for the same set, so
        // the test follows the function rather than a fixed text.
        EXPECT_TRUE(has_label(60, info)) << info << "\n" << labels(60);
        EXPECT_NE(info.find("Maker"), std::string::npos);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    // The window of the second set opens its data page.
    P_GotoPage(page_id::Heater, false, true, TValueRec{}, 0, f.Rows[2].PageArg1);
    // The argument stored in the second row carries the set number over the page change, so that
    // the data page works on heat generator 2.
    EXPECT_EQ(CurrentWerz, 2);
    // An edit of a set normalises the sets and voids the results.
    ResultsValid = 1;
    // The set's text is doubled, so its letter occurs twice. Normalising must drop the duplicate
    // and bring back the first text.
    const std::string first = EDaten.E2B.WerzES[1].Text;
    EDaten.E2B.WerzES[1].Text += first;
    // The page change above left heat generator 2 as the current one; the edit concerns set 1.
    CurrentWerz = 1;
    P_NormalizeWerzAndRefresh();
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_EQ(EDaten.E2B.WerzES[1].Text, first);
}

TEST_F(HeaterPages, OverviewWithoutSetsShowsOnlyTheHeading)
{
    // Just the count is set to zero; the overview must go by it and not by data that still lie in
    // the arrays.
    EDaten.E2B.WerzEN = 0;
    TvxForm& f = open(60);
    int rows = 0;
    // Used may include hidden rows, so the visible ones are counted instead of comparing Used with
    // zero.
    for (int i = 1; i <= f.Rows.Used; ++i) rows += f.Rows[i].RowVisible ? 1 : 0;
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(has_label(60, "T2641")) << labels(60);
}

TEST_F(HeaterPages, InfoTextLines)
{
    // Category, maker and type are emptied while the fuel keeps a text, so the fuel has to move up
    // to the first line.
    W().KategorieVorwahl.Code = 0;
    W().KategorieVorwahl.Text = "";
    W().Brennstoff.Text = "Oil";
    W().Hersteller.Text = "";
    W().Typ.Text = "";
    EDaten.WTE[1].Vorh = code(2);
    std::string text;
    // The first five characters are the three of "Oil" plus carriage return and line feed, so
    // nothing may stand before or directly behind the fuel.
    P_WerzInfoText(1, text);
    // Empty parts drop out; the heat exchanger is named after the size.
    EXPECT_EQ(text.substr(0, 5), "Oil\r\n");
    EXPECT_NE(text.find(" - T2587"), std::string::npos) << text;
}

// ---- page 62 -----------------------------------------------------------------------------

TEST_F(HeaterPages, FilterPageShowsWhetherTheFilterIsOn)
{
    struct Case {
        int Art, Deliverable;
        const char* Glyph;
    };
    // Art at -1 means no kind is chosen and NurLieferbare at 1 means off; the filter counts as on
    // as soon as one of them differs, as the second and third cases show separately.
    for (const Case& c : {Case{-1, 1, "SB_F5FilterAus"}, Case{2, 1, "SB_F5FilterEin"}, Case{-1, 2, "SB_F5FilterEin"}}) {
        UserCfg.WerzFilter.Art = sel(c.Art);
        UserCfg.WerzFilter.NurLieferbare = code(c.Deliverable);
        open(62);
        EXPECT_TRUE(has_glyph(62, c.Glyph)) << c.Art << " " << c.Deliverable;
        // The filter belongs to the user's settings, so this page must not mark the project as
        // modified.
        EXPECT_FALSE(vx::gPageSwitch.PageMarksModified);
    }
    TMV* deliverable = row(62, &UserCfg.WerzFilter.NurLieferbare);
    ASSERT_NE(deliverable, nullptr);
    EXPECT_EQ(deliverable->Kind, 'C');
    EXPECT_EQ(deliverable->LayoutCode, "N.C");
    EXPECT_EQ(deliverable->OnCommit, NoCallback);
    TMV* kind = row(62, &UserCfg.WerzFilter.Art);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->ListIds[1], 6032);
    // The lower bound has to admit -1, the code for no kind chosen.
    EXPECT_DOUBLE_EQ(kind->RangeLow, -1);
    EXPECT_TRUE(kind->FillRecs[0] == TValueRec(&UserCfg.WerzFilter.RWert));
    EXPECT_EQ(kind->ExtraGlyph, "SB_F5Filter");
}

// ---- callbacks ---------------------------------------------------------------------------

TEST_F(HeaterPages, TogglesSwapOneAndTwo)
{
    struct Case {
        const char* Name;
        TRowProc Toggle;
        // Returns a reference so that the test can both set and read the code. The explicit return
        // type in the lambdas is needed, since a lambda would otherwise deduce a plain value.
        std::function<std::int32_t&()> Code;
    };
    for (const Case& c : {
             Case{"CO2/O2", P_ToggleAlterCo2O2, []() -> std::int32_t& { return CommonData1.AlterCo2O2.Code; }},
             Case{"QF/Eta", P_ToggleAlterQFEta, []() -> std::int32_t& { return CommonData1.AlterQFEta.Code; }},
             Case{"m/V", P_ToggleAltermV, []() -> std::int32_t& { return CommonData1.AltermV.Code; }},
             Case{"air", P_ToggleAltermLV, []() -> std::int32_t& { return CommonData1.AltermLV.Code; }},
             Case{"QN", P_ToggleDispQN, []() -> std::int32_t& { return W().xDispQN.Code; }},
             Case{"QF", P_ToggleDispQF, []() -> std::int32_t& { return W().xDispQF.Code; }},
         }) {
        SCOPED_TRACE(c.Name);
        // Permits the QN and QF specification switches; with the setting at 1 the page build would
        // itself write xDispQF.
        CommonData1.DispQNZulassen = code(2);
        open(63);
        // Starts from a known 1, whatever the opening left there, and then toggles twice to cover
        // both directions.
        c.Code() = 1;
        c.Toggle();
        EXPECT_EQ(c.Code(), 2);
        c.Toggle();
        EXPECT_EQ(c.Code(), 1);
    }
    // The page follows a toggle at once.
    CommonData1.AlterCo2O2 = sel(1);
    open(63);
    P_ToggleAlterCo2O2();
    // From CO2 the toggle leads to O2, and the row for it must be there without a further open()
    // or refresh by the caller.
    EXPECT_NE(row(63, &W().O2W[2]), nullptr);
}

TEST_F(HeaterPages, EditCallbacksKeepTheFieldsAndVoidTheResults)
{
    // Before prepares the fields once the page is open; Check looks at them after the callback.
    // Cases with empty functions test just that the results become void.
    struct Case {
        const char* Name;
        TRowProc Callback;
        std::function<void()> Before, Check;
    };
    // The draught is entered as an amount in PWX with its sign in PWXFak, and the callbacks write
    // the signed pressure to PW: 30 with -1 gives -30. Negating turns the sign from 1 to -1, so 12
    // becomes -12.
    for (const Case& c : {
             Case{"sign applied", P_WerzPWSignChanged,
                  [] {
                      W().PWX[2] = num(30, 14);
                      W().PWXFak = sel(-1);
                  },
                  [] { EXPECT_DOUBLE_EQ(W().PW[2].Value, -30); }},
             Case{"sign negated", P_NegatePWXFak,
                  [] {
                      W().PW[2] = num(12, 14);
                      W().PWX[2] = num(12, 14);
                      W().PWXFak = sel(1);
                  },
                  [] {
                      EXPECT_EQ(W().PWXFak.Code, -1);
                      EXPECT_DOUBLE_EQ(W().PW[2].Value, -12);
                  }},
             Case{"draught typed", P_WerzPWSignChanged,
                  [] {
                      W().PWX[2] = num(10, 14);
                      W().PWXFak = sel(-1);
                      W().PWG[2] = num(Undefiniert, 14);
                      W().HGV[2] = num(Undefiniert, 14);
                  },
                  [] {
                      // Two of the three pressures give the third.
                      EXPECT_DOUBLE_EQ(W().PW[2].Value, -10);
                      EXPECT_FALSE(f_IsUndefined(W().HGV[2].Value));
                      EXPECT_DOUBLE_EQ(W().PW[2].Value, W().HGV[2].Value - W().PWG[2].Value);
                  }},
             Case{"requirement", P_WerzRequirementChanged, [] {}, [] {}},
             Case{"output", P_WerzQNChanged, [] {}, [] {}},
             Case{"refresh", P_WerzRefresh, [] {}, [] {}},
         }) {
        SCOPED_TRACE(c.Name);
        // The fan is needed for the negative signs: the page forces the sign back to 1 for a
        // boiler without one.
        project([](TWerzE& w) { w.MitGeblaese = code(2); });
        open(63);
        // Runs after open(), so the page build cannot overwrite the prepared fields.
        c.Before();
        ResultsValid = 1;
        // Any value other than zero would do; it makes the clearing by the callback visible.
        WerzResultFlags[1] = 5;
        c.Callback();
        EXPECT_EQ(ResultsValid, 0);
        EXPECT_EQ(WerzResultFlags[1], 0);
        c.Check();
    }
}

TEST_F(HeaterPages, RowsOpenTheirPages)
{
    P_OpenWerzPage64();
    // The current form is checked rather than the built rows, because the callback has to navigate
    // and not merely prepare the page.
    EXPECT_EQ(CurrentForm->PageNo, 64);
    P_OpenWerzPage62();
    EXPECT_EQ(CurrentForm->PageNo, 62);
}

} // namespace

#include "support/env_testing.h"
#include "ui/forms/widgets/value_commit.h"

#include <filesystem>

namespace {

TEST_F(HeaterPages, EditsMarkTheProjectOnlyOnProjectPages)
{
    // Rec is a function so that the record is looked up once the page is open. Marks tells whether
    // a commit on it must flag the project as modified.
    struct Case {
        int Page;
        std::function<TValueRec()> Rec;
        bool Marks;
    };
    for (const Case& c : {
             Case{60, [] { return TValueRec(&EDaten.E2B.WerzES[1]); }, true},
             Case{63, [] { return TValueRec(&W().TW[2]); }, true},
             Case{64, [] { return TValueRec(&W().Check_Dampf); }, true},
             Case{62, [] { return TValueRec(&UserCfg.WerzFilter.NurLieferbare); }, false},
             Case{67, [] { return TValueRec(&UserCfg.WerzHerListe); }, false},
         }) {
        open(c.Page);
        TMV* r = row(c.Page, c.Rec());
        ASSERT_NE(r, nullptr) << c.Page;
        // Cleared after opening, so that a mark seen below comes from the commit and not from
        // building the page.
        ProjectModified = false;
        P_CommitElement(r, true);
        // Pages 60, 63 and 64 edit project data and must mark it; pages 62 and 67 edit UserCfg,
        // which is not part of the project.
        EXPECT_EQ(ProjectModified, c.Marks) << c.Page;
    }
}

// Runs the user-list page under a program root provided by the base class, because this page works
// with a file in the user's folder. The page is opened by the test itself, after the list choice
// has been set.
class HeaterListPage : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the root it sets up has to exist before
        // P_SetProgramFolder() derives the program's folders.
        ProgramRootTest::SetUp();
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        P_SetProgramFolder();
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        // Comes last, mirroring SetUp, so the forms are gone before the program root is taken
        // down.
        ProgramRootTest::TearDown();
    }
    // Returns the visible rows in form order, so the indices used in the test count what the user
    // sees. The pointers lead into the form, so the list is fetched again after a new page build.
    static std::vector<TMV*> rows()
    {
        std::vector<TMV*> out;
        TvxForm& f = *f_PageHostForm(page_id::HeaterUserList);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible) out.push_back(&f.Rows[i]);
        return out;
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(HeaterListPage, ChoiceDecidesWhetherTheUserListIsShown)
{
    const std::string path = f_UserPath("User_WRZ.csv");
    // Asserts that the path begins with the test's root and ends the test otherwise, before a page
    // that uses the file is opened.
    ASSERT_EQ(path.rfind(root, 0), 0u) << path; // never the real user folder
    UserCfg.WerzHerListe = sel(2);
    P_GotoPage(page_id::HeaterUserList, false, true);
    std::vector<TMV*> shown = rows();
    // Choice 2 shows the catalogue alone: the choice row and one list that takes the remaining
    // height.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->ValueRec == TValueRec(&UserCfg.WerzHerListe));
    EXPECT_EQ(shown[0]->ListIds[1], 6040);
    EXPECT_TRUE(shown[1]->ValueRec == TValueRec(&CatalogueListSel));
    EXPECT_EQ(shown[1]->Kind, 'L');
    EXPECT_EQ(shown[1]->OnList, P_FillProductWorkingList);
    EXPECT_GT(shown[1]->Height, 100); // down to the bottom of the form
    EXPECT_EQ(vx::gPageSwitch.UserListFile, path);

    UserCfg.WerzHerListe = sel(3);
    P_GotoPage(page_id::HeaterUserList, false, true);
    shown = rows();
    // Choice 3 adds a button and the favourites list; the catalogue list shrinks to a height of
    // 100 to make room for them.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1]->Height, 100);
    EXPECT_EQ(shown[2]->Kind, 'B');
    EXPECT_TRUE(shown[3]->ValueRec == TValueRec(&FavouritesListSel));
    EXPECT_EQ(shown[3]->OnList, P_LoadWerzFavouritesQuiet);

    // Without the user's file the list is empty and nothing is said.
    MeldRec = TMeldRec{};
    // A leftover entry in the shared work list, so that the load starts from a list that is not
    // already empty.
    AwWorkList = {"stale"};
    P_LoadWerzFavouritesQuiet();
    EXPECT_TRUE(MeldRec.text.empty());
    // Copying with nothing chosen leaves the user's list as it was.
    const std::size_t before = shown[3]->Items.Count();
    // Presses the copy button without a selection in the catalogue; the number of entries taken
    // just before must not change.
    shown[2]->P_Execute();
    EXPECT_EQ(shown[3]->Items.Count(), before);
}

} // namespace
