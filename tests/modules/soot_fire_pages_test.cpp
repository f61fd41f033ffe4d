// The pages of the free-standing flue on the recording backend: the rows of
// the input pages with their records, ranges, lists and callbacks, what the
// builders write into the project, the verdict pictures and warnings, the
// diagrams, tables and the designation after EN 13084-7.
#include "core/ids/page_ids.h"
#include "modules/pages/soot_fire_pages.h"

#include "core/records/working_records.h"
#include "modules/pages/module_pages.h"
#include "modules/soot_fire/soot_fire.h"
#include "calc/geometry/item_lengths.h"
#include "calc/products/product_cross_sections.h"
#include "calc/results/result_rows.h"
#include "shell/window/actions.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "support/soot_fire_project.h"
#include "core/numbers/number_text.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "core/files/project_state.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// Fixture of the page tests: a one-strand project with the designed free-standing flue, whose
// pages are built on a recording backend. Project, calculation state, lists and forms are global,
// so the tests write to them directly and TearDown has to put them back for the next test.
class SootFirePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.finish();
        vx::test::recording_host_forms(backend);
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        // The defaults go in first and the designed flue after them, so the fixture's values are
        // the ones the tests meet.
        P_IvsDefaults();
        vx::test::set_free_standing_flue_designed();
        // The materials of the fixture's layers, marked by the layers they
        // may form.
        AwlList = {"#;8514;Werkstoffe", ";100;IDA;00;;;;Stahl;;", ";420;ID;00;;;;Mineralwolle;;",
                   ";14404;IDA;00;;;;1.4404;;"};
        // AwlList was assigned directly, so the change has to be announced here and again when
        // TearDown empties it.
        vx::selection_lists_changed();
    }
    void TearDown() override
    {
        AwlList.clear();
        vx::selection_lists_changed();
        vx::reset_forms_state();
        reset_application_state();
    }
    // Dereferences without a check, so the page number must belong to a page with a host form.
    static TvxForm& form_of(int page) { return *f_PageHostForm(page); }
    // Goes to the page and returns its form. The tests call it again after writing records
    // directly, because the builder then runs anew and the rows, pictures and labels follow the
    // new state.
    static TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return form_of(page);
    }
    // Finds a row by the record it edits, not by its place on the page. Null means that the page
    // has no such row, which some tests expect. The pointer refers to a slot of the form, so fetch
    // it again after the page is rebuilt.
    static TMV* row(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Keeps the order of the page, which the tests rely on when they index the buttons and
    // windows. Rows count from 1 to Used.
    static std::vector<TMV*> rows_of_kind(TvxForm& f, char kind)
    {
        std::vector<TMV*> r;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == kind) r.push_back(&f.Rows[i]);
        return r;
    }
    // The hints of the visible-or-not panels placed: pictures carry their
    // hint text, the diagrams their hint.
    static std::vector<std::string> panel_hints(TvxForm& f)
    {
        std::vector<std::string> h;
        for (int i = 1; i <= f.Panels.Used; ++i) h.push_back(f.Panels[i].Hint());
        return h;
    }
    // Matches any part of a hint, so "T2130" also finds a panel with the hint "T2130 T2378".
    static bool has_panel(TvxForm& f, const std::string& part)
    {
        for (const std::string& h : panel_hints(f))
            if (h.find(part) != std::string::npos) return true;
        return false;
    }
    // rfind with position 0 compares the start of the caption only. An empty start would match the
    // first label, so callers with an optional text test for that first.
    static bool has_label(TvxForm& f, const std::string& start)
    {
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption().rfind(start, 0) == 0) return true;
        return false;
    }
    // Four layers of the same material code 420; the calculation test expects verdict 1 from them.
    static void four_wool_layers()
    {
        vx::test::set_free_standing_flue_layers({{420, "Mineralwolle", 0.002, 150, 1000, 0},
                                                 {420, "Mineralwolle", 0.100, 150, 1000, 0},
                                                 {420, "Mineralwolle", 0.001, 150, 1000, 0},
                                                 {420, "Mineralwolle", 0.001, 150, 1000, 0}});
    }
    // A reference to the live project record. Writing through it runs no callback, so a test that
    // needs the effect of an input calls P_IvsInputChanged or P_IvsDesignationChanged itself.
    static TRuBE& R() { return EDaten.RuBE; }
    TRecordingBackend backend;
};

TEST_F(SootFirePages, WallLayerRows)
{
    // A wrong count is put in on purpose, so that the 4 below can only come from opening the page.
    R().AnzLayerE.Code = 3;
    TvxForm& f = open(145);
    ASSERT_EQ(f.PageNo, 145);
    EXPECT_EQ(R().AnzLayerE.Code, 4); // whatever the file held
    struct Case {
        TValueRec rec;
        char kind;
        const char* layout;
        const char* caption;
        int list;
        const char* filter;
        // Compared for rows of kind 'R' only; the zeros of the text and material rows are not
        // looked at. low and high are the typical range, min and max the admissible one.
        double low, high, min, max;
    };
    TRuBE& r = R();
    // The filter letters match the marks in the fixture's list: layer 1 asks for I, layers 2 and 3
    // for D, layer 4 for A. Mineral wool is marked ID, so it lacks the letter of the outer layer.
    const Case cases[] = {
        {&r.SHersteller, 'S', "N.X1", "T1166", 0, "", 0, 0, 0, 0},
        {&r.STyp, 'S', "N.X1", "T2420", 0, "", 0, 0, 0, 0},
        // A diameter from 10 mm: one of 0 stands for none.
        {&r.DurchmesserE, 'R', "N.R.E", "T1452", 90001, "", 0, 1, 0.01, 30},
        {&r.LayerE[1].Mat, 'A', "N.12", "T1261 1.", 8514, "I", 0, 0, 0, 0},
        {&r.LayerE[2].Mat, 'A', "N.12", "2.", 8514, "D", 0, 0, 0, 0},
        {&r.LayerE[3].Mat, 'A', "N.12", "3.", 8514, "D", 0, 0, 0, 0},
        {&r.LayerE[4].Mat, 'A', "N.12", "T2398 4.", 8514, "A", 0, 0, 0, 0},
        {&r.LayerE[1].Dicke, 'R', "N.R.E", "T616", 8522, "", 0.001, 0.1, 0, 2}, // stainless steel
        {&r.LayerE[2].Dicke, 'R', "N.R.E", "T616", 8522, "", 0.01, 0.2, 0, 2},  // mineral wool
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The record's address identifies the row, so two rows with the same caption, such as the
        // thicknesses, are still told apart.
        TMV* e = row(f, c.rec);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->RowKind, c.kind);
        EXPECT_EQ(e->LayoutCode, c.layout);
        EXPECT_EQ(e->f_EditText(), c.caption);
        EXPECT_EQ(e->ListIds[1], c.list);
        EXPECT_EQ(e->ListFilter, c.filter);
        EXPECT_EQ(e->OnCommit, P_IvsInputChanged);
        if (c.kind == 'R') {
            EXPECT_DOUBLE_EQ(e->RangeLow, c.low);
            EXPECT_DOUBLE_EQ(e->RangeHigh, c.high);
            EXPECT_DOUBLE_EQ(e->MinValue, c.min);
            EXPECT_DOUBLE_EQ(e->MaxValue, c.max);
        }
    }
    // The material row fills the layer's eight property values.
    TMV* mat = row(f, &r.LayerE[2].Mat);
    // The first and the last of the eight targets are compared by the record they refer to, not by
    // value.
    EXPECT_TRUE(mat->FillRecs[0] == TValueRec(&r.LayerE[2].xRho[0]));
    EXPECT_TRUE(mat->FillRecs[7] == TValueRec(&r.LayerE[2].xTmax2));
    // The fourth layer is empty in the fixture: its thickness has no row.
    EXPECT_EQ(row(f, &r.LayerE[4].Dicke), nullptr);
    // The page stops at the fourth layer.
    EXPECT_EQ(row(f, &r.LayerE[5].Mat), nullptr);

    const std::vector<TMV*> windows = rows_of_kind(f, 'F');
    // The size is asserted because the entries are indexed next. Page 147 comes before page 146.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->LinkedPage, 147);
    EXPECT_EQ(windows[1]->LinkedPage, 146);
    // Temperatures with their unit, the duration as a number with its text.
    EXPECT_NE(windows[0]->DisplayText.find("T428"), std::string::npos) << windows[0]->DisplayText;
    EXPECT_NE(windows[1]->DisplayText.find("30 T1608"), std::string::npos) << windows[1]->DisplayText;
    const std::vector<TMV*> buttons = rows_of_kind(f, 'B');
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->OnExecute, P_IvsDesignationButton);
    EXPECT_EQ(buttons[1]->OnExecute, P_IvsCalculateButton);
    for (TMV* b : buttons) EXPECT_EQ(b->LayoutCode, "N.P26");
    EXPECT_TRUE(has_panel(f, "T2130")); // the module's picture
    EXPECT_TRUE(has_panel(f, "IVS"));
}

TEST_F(SootFirePages, ThicknessTypicalRangeByMaterialGroup)
{
    struct Case {
        int mat;
        double low, high;
    };
    // The material code alone picks the typical range: 300 gives 0.008 to 0.1, 700 gives 0.1 to
    // 1.0, and 100, 14404 and 0 share 0.001 to 0.1. With code 0 the row is still expected, so a
    // missing code by itself does not hide the thickness.
    for (const Case& c : {Case{300, 0.008, 0.1}, Case{420, 0.01, 0.2}, Case{510, 0.01, 0.1}, Case{700, 0.1, 1.0},
                          Case{100, 0.001, 0.1}, Case{14404, 0.001, 0.1}, Case{0, 0.001, 0.1}}) {
        R().LayerE[2].Mat.Code = c.mat;
        TvxForm& f = open(145);
        TMV* e = row(f, &R().LayerE[2].Dicke);
        ASSERT_NE(e, nullptr) << c.mat;
        EXPECT_DOUBLE_EQ(e->RangeLow, c.low) << c.mat;
        EXPECT_DOUBLE_EQ(e->RangeHigh, c.high) << c.mat;
    }
}

TEST_F(SootFirePages, EmptyDiameterTakesTheFlueSideOfProductItemOne)
{
    struct Case {
        double given, side1, side2;
        double expected;
    };
    // An empty diameter takes 0.25 from item 1. If item 1 has none either, it stays 0 and does not
    // fall back to the 0.3 of item 2. A given 0.18 is kept.
    for (const Case& c : {Case{0, 0.25, 0.3, 0.25}, Case{0, 0, 0.3, 0}, Case{0.18, 0.25, 0.3, 0.18}}) {
        for (int page : {145, 151}) {
            // Set again for each page, because opening the first page may already have filled the
            // diameter and the second would then find nothing to do.
            R().DurchmesserE.Value = c.given;
            // A second set count must not lead to another item's product.
            EDaten.E2B.SManEN = 2;
            // The value goes into the cross-section on the flue side, which f_AKManFlueSection
            // picks for each item.
            EDaten.AKManE[1].QS[f_AKManFlueSection(1)].QX.Value = c.side1;
            EDaten.AKManE[2].QS[f_AKManFlueSection(2)].QX.Value = c.side2;
            open(page);
            EXPECT_DOUBLE_EQ(R().DurchmesserE.Value, c.expected) << c.given << " " << c.side1 << " page " << page;
        }
    }
}

TEST_F(SootFirePages, VerdictPicturesAndWarnings)
{
    struct Case {
        int verdict;
        bool inputError, stepsOk;
        const char* picture; // hint text, "" none
        const char* text;    // start of the verdict label
    };
    // Verdicts 1 and -1 each have their own picture. With verdict 0 an input error and unfinished
    // steps share the warning picture T113 and differ only in the text, M40402 against M40404.
    for (const Case& c : {Case{1, false, true, "T1775", "M40414"}, Case{-1, false, true, "T2319", "M40410"},
                          Case{0, true, true, "T113", "M40402"}, Case{0, false, false, "T113", "M40404"},
                          Case{0, false, true, "", ""}}) {
        // The state is written directly and no calculation runs, so the page shows exactly this
        // combination.
        IvsState[1] = c.verdict;
        IvsInputError = c.inputError;
        IvsStepsOk = c.stepsOk;
        TvxForm& f = open(145);
        SCOPED_TRACE(c.picture);
        // Each of the three pictures is checked both ways: the expected one is there and the other
        // two are not. With an empty picture all three have to be missing.
        for (const char* p : {"T1775", "T2319", "T113"}) EXPECT_EQ(has_panel(f, p), std::string(p) == c.picture);
        if (*c.text) {
            EXPECT_TRUE(has_label(f, c.text));
        }
        // An input change takes the verdict away, not the warnings of a
        // calculation that could not finish.
        P_IvsInputChanged();
        // Rebuilds the page in place, so f still refers to the form that is examined below.
        P_RefreshPage(false, nullptr);
        // The first two cases lose their picture here, the third and fourth keep T113, and the
        // last shows nothing before or after.
        const bool warning = c.inputError || !c.stepsOk;
        EXPECT_EQ(has_panel(f, "T113"), warning);
        EXPECT_FALSE(has_panel(f, "T1775"));
        EXPECT_FALSE(has_panel(f, "T2319"));
    }
}

TEST_F(SootFirePages, CalculationButtonsCommitAndOpenTheirPages)
{
    four_wool_layers();
    open(145);
    P_IvsCalculateButton();
    ASSERT_FALSE(vx::gActions.Trace.empty());
    // The last trace entry shows which action the button started, and that it asked for a commit.
    EXPECT_EQ(vx::gActions.Trace.back().Code, 29);
    EXPECT_TRUE(vx::gActions.Trace.back().Commit);
    ASSERT_EQ(IvsState[1], 1);
    // With verdict 1 the button leads on to the result page; the end of this test shows that
    // verdict 0 stays on page 145.
    EXPECT_EQ(f_CurrentPageNo(), 148);
    EXPECT_TRUE(has_panel(form_of(148), "T2132"));
    // Going back to the input page keeps the verdict, since opening a page is not an input change.
    EXPECT_TRUE(has_panel(open(145), "T1775"));

    P_IvsDesignationButton();
    EXPECT_EQ(vx::gActions.Trace.back().Code, 31);
    EXPECT_TRUE(vx::gActions.Trace.back().Commit);
    EXPECT_EQ(f_CurrentPageNo(), 151);

    // Without layers there is no verdict: the page is only rebuilt, with
    // the warning of the incomplete input.
    vx::test::set_free_standing_flue_layers({});
    // The layers were replaced without a callback, so the verdict 1 of the earlier run has to be
    // cleared by hand.
    P_IvsInputChanged();
    // The designation button left page 151 open. The test has to start from 145 again to show that
    // the calculation stays there.
    open(145);
    P_IvsCalculateButton();
    EXPECT_EQ(IvsState[1], 0);
    EXPECT_EQ(f_CurrentPageNo(), 145);
    EXPECT_TRUE(has_panel(form_of(145), "T113"));
    EXPECT_TRUE(has_label(form_of(145), "M40402"));
}

TEST_F(SootFirePages, ResetKeepsLayersTextsAndDesignationEntries)
{
    // Diameter, layer count and coefficient have to return to 0.2, 4 and 17; the three entries
    // after them have to survive the reset.
    R().DurchmesserE.Value = 0.5;
    R().AnzLayerE.Code = 2;
    R().alfiE.Value = 40;
    R().SHersteller.Text = "Maker";
    R().IVSAuftraggeber.Text = "Client";
    R().IVSProdukt.Code = 22;
    // A copy, not a reference: R() is the live record, and a reference would compare the layer
    // with itself after the reset.
    const TLayerE layer2 = R().LayerE[2];
    TvxForm& f = open(146);
    const std::vector<TMV*> buttons = rows_of_kind(f, 'B');
    ASSERT_EQ(buttons.size(), 1u);
    // Asserted, so that the next line cannot run some other callback.
    ASSERT_EQ(buttons[0]->OnExecute, P_IvsResetDefaults);
    buttons[0]->OnExecute();
    EXPECT_DOUBLE_EQ(R().DurchmesserE.Value, 0.2);
    EXPECT_EQ(R().AnzLayerE.Code, 4);
    EXPECT_DOUBLE_EQ(R().alfiE.Value, 17);
    EXPECT_EQ(R().LayerE[2].Mat.Code, layer2.Mat.Code);
    EXPECT_DOUBLE_EQ(R().LayerE[2].Dicke.Value, layer2.Dicke.Value);
    EXPECT_DOUBLE_EQ(R().LayerE[2].xLam[0].Value, layer2.xLam[0].Value);
    EXPECT_EQ(R().SHersteller.Text, "Maker");
    EXPECT_EQ(R().IVSAuftraggeber.Text, "Client");
    EXPECT_EQ(R().IVSProdukt.Code, 22);
}

TEST_F(SootFirePages, BasicDataRows)
{
    TRuBE& r = R();
    struct Case {
        TZahl* rec;
        const char* caption;
        double low, high, min, max;
        int topic, list;
        const char* filter;
    };
    const Case cases[] = {
        {&r.AbgTemp1E, "T440", 293, 673, 274, 2273, 15220, 15220, ""},
        {&r.AbgTemp2E, "T437", 293, 673, 274, 2273, 15222, 15220, ""},
        {&r.UmgTempE, "T2450", 274, 333, 274, 373, 15210, 3300, ""},
        {&r.RubTempE, "T2370", 773, 1473, 274, 3273, 15230, 15220, ""},
        // A rise or fall of 0 min is a sudden change (the default fall).
        {&r.AnstiegE, "T228", 1, 60, 0, 360, 15241, 15240, ""},
        {&r.DauerE, "T583", 10, 180, 1, 360, 15240, 15240, ""},
        {&r.AbfallE, "T31", 1, 60, 0, 360, 15242, 15240, ""},
        {&r.alfiE, "T2589", 4, 100, 4, 1000, 15250, 15250, "I"},
        {&r.alfaE, "T2588", 8, 100, 4, 1000, 15260, 15250, "A"},
    };
    // Both pages have to show the same nine rows with the same limits.
    for (int page : {146, 147}) {
        // Set to 400 before each page, so that 353 afterwards shows that this page wrote the fixed
        // value. It has no row and cannot be edited.
        r.KriTempE.Value = 400;
        TvxForm& f = open(page);
        EXPECT_DOUBLE_EQ(r.KriTempE.Value, 353) << page;
        EXPECT_EQ(row(f, &r.KriTempE), nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.caption);
            TMV* e = row(f, c.rec);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->RowKind, 'R');
            EXPECT_EQ(e->LayoutCode, "N.R.E");
            EXPECT_EQ(e->f_EditText(), c.caption);
            EXPECT_DOUBLE_EQ(e->RangeLow, c.low);
            EXPECT_DOUBLE_EQ(e->RangeHigh, c.high);
            EXPECT_DOUBLE_EQ(e->MinValue, c.min);
            EXPECT_DOUBLE_EQ(e->MaxValue, c.max);
            EXPECT_EQ(e->InfoIds[1], c.topic);
            EXPECT_EQ(e->ListIds[1], c.list);
            EXPECT_EQ(e->ListFilter, c.filter);
            EXPECT_EQ(e->OnCommit, P_IvsInputChanged);
        }
    }
}

TEST_F(SootFirePages, ResultPageShowsTheOuterCellWithOrWithoutAVerdict)
{
    // The state without a verdict comes first, because a calculated result would still be there in
    // the next round.
    for (bool computed : {false, true}) {
        if (computed) {
            ASSERT_EQ(f_IvsCalculate(1), 1);
        }
        TvxForm& f = open(148);
        EXPECT_EQ(has_panel(f, "T2132"), computed);
        EXPECT_FALSE(has_panel(f, "T1774"));
        // Expected in both rounds: the diagram does not depend on a verdict, while picture T2132
        // and label M40416 do.
        EXPECT_TRUE(has_panel(f, "T2379")) << "the outer-cell diagram";
        const std::vector<TMV*> buttons = rows_of_kind(f, 'B');
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->LinkedPage, 149);
        EXPECT_EQ(buttons[1]->LinkedPage, 150);
        EXPECT_EQ(has_label(f, "M40416"), computed);
    }
}

TEST_F(SootFirePages, CoursePageRowChoiceAndCurves)
{
    ASSERT_EQ(f_IvsCalculate(1), 1);
    // The row code of the outer surface, ten per cell plus one: 20 cells would give 201. The page
    // falls back to it.
    const int outer = 10 * IvsCellCount + 1;
    TAuswahl& sel = vx::gSootFire.IvsCourseRowSel;
    struct Case {
        int given, expected;
    };
    // A wall position the list offers, inside the wall.
    P_IvsFillRowList();
    ASSERT_GE(AwWorkList.size(), 3u);
    // A list entry starts with its code, followed by a semicolon; the number before it is a code
    // the page has to accept.
    const int inner = std::stoi(AwWorkList[1].substr(0, AwWorkList[1].find(';')));
    ASSERT_LT(inner, outer);
    // 0, 9 and one past the outer surface are not valid rows and become the outer one; the inner
    // code taken from the list is kept.
    for (const Case& c : {Case{0, outer}, Case{9, outer}, Case{outer + 1, outer}, Case{inner, inner}}) {
        sel.Code = c.given;
        TvxForm& f = open(149);
        EXPECT_EQ(sel.Code, c.expected) << c.given;
        TMV* e = row(f, &sel);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ListIds[1], 1);
        EXPECT_EQ(e->OnList, P_IvsFillRowList);
        // Choosing a row only changes the view. A callback like that of the input rows would throw
        // the results away.
        EXPECT_EQ(e->OnCommit, NoCallback);
        EXPECT_FALSE(sel.Text.empty()) << c.given;
    }
    TMV* course = row(form_of(149), &R().MitRussbrandVerlaufE);
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->f_EditText(), "Mit Russbrandverlauf");
    EXPECT_EQ(course->LayoutCode, "N.C");
    // With the flue-gas course the diagram has two curves, without it one.
    for (int on : {2, 1}) {
        // Code 2 switches the flue-gas course on, code 1 switches it off.
        R().MitRussbrandVerlaufE.Code = on;
        TvxForm& f = open(149);
        EXPECT_EQ(has_panel(f, "T2130 T2378"), on == 2);
        EXPECT_EQ(has_panel(f, "T2379"), on == 1);
        EXPECT_EQ(IvsState[1], 1) << "switching the view keeps the results";
    }
}

TEST_F(SootFirePages, ResultTableColumnsByTable)
{
    ASSERT_EQ(f_IvsCalculate(1), 1);
    // The unit of the layout: the first stop is 16 and the grid starts at 12 x 16 = 192.
    constexpr int c = 16;
    struct Case {
        int code;
        std::vector<double> tabs; // from index 3
    };
    // Code 11 has stops at 26, 31, 36 and 41, code 10 at 26, 34, 42 and none. As 11 runs first, a
    // fourth stop left over from it would show up as 41 where 0 is expected.
    for (const Case& k : {Case{11, {c + 10, c + 15, c + 20, c + 25}}, Case{10, {c + 10, c + 18, c + 26, 0}}}) {
        vx::gSootFire.IvsTableSel.Code = k.code;
        TvxForm& f = open(150);
        EXPECT_DOUBLE_EQ(ResultTabs[0], c);
        for (std::size_t i = 0; i < k.tabs.size(); ++i)
            EXPECT_DOUBLE_EQ(ResultTabs[static_cast<int>(i) + 3], k.tabs[i]) << k.code << " " << i;
        ASSERT_GE(f.Grids.Used, 1);
        // Grids count from 1, so Used is the index of the one placed last.
        TDGrid& grid = f.Grids[f.Grids.Used];
        EXPECT_TRUE(grid.Visible());
        EXPECT_EQ(grid.Left(), 12 * c);
        TMV* e = row(f, &vx::gSootFire.IvsTableSel);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ListIds[1], 15410);
        EXPECT_EQ(e->OnCommit, NoCallback);
    }
}

TEST_F(SootFirePages, DesignationPageRowsAndHeight)
{
    TRuBE& r = R();
    // Emptied so that the page has to fill in the height from the geometry set below.
    r.IVSBauhoehe.Value = 0;
    // A chimney of one section, 6 m high.
    EDaten.E2B.SGeoEN = 1;
    EDaten.E2B.SGeoES[1].Text = "1";
    EDaten.AKGeoE[1].H.Value = 6.0;
    for (int page : {151, 107}) {
        SCOPED_TRACE(page);
        TvxForm& f = open(page);
        EXPECT_EQ(IvsState[3], 1);
        EXPECT_TRUE(has_label(f, "T1363"));
        // The designation has to appear word for word as a label, wherever on the page that label
        // stands.
        bool shown = false;
        for (int i = 1; i <= f.Labels.Used; ++i) shown = shown || f.Labels[i].Caption() == IvsDesignation;
        EXPECT_TRUE(shown) << IvsDesignation;
        struct Case {
            TValueRec rec;
            char kind;
            int topic, list;
            TRowProc commit;
        };
        // The diameter is the one row with P_IvsInputChanged, since the calculation uses it too;
        // the others only clear the designation. A list of 0 is not compared.
        const Case cases[] = {
            {&r.IVSAuftragnummer, 'S', 15700, 0, P_IvsDesignationChanged},
            {&r.IVSAuftraggeber, 'S', 15702, 0, P_IvsDesignationChanged},
            {&r.IVSProdukt, 'A', 15704, 15704, P_IvsDesignationChanged},
            {&r.DurchmesserE, 'R', 15100, 90001, P_IvsInputChanged},
            {&r.IVSBauhoehe, 'R', 15708, 8700, P_IvsDesignationChanged},
            {&r.IVSBetriebstemperatur, 'A', 15706, 15706, P_IvsDesignationChanged},
            {&r.IVSChemischeBelastung, 'A', 15510, 15510, P_IvsDesignationChanged},
            {&r.IVSEntwurfslebensdauer, 'A', 15520, 15520, P_IvsDesignationChanged},
            {&r.IVSSchweissNachweisVorh, 'C', 15500, 0, P_IvsDesignationChanged},
            {&r.IVSMitRussbrandKlasse, 'C', 15500, 0, P_IvsDesignationChanged},
        };
        for (const Case& c : cases) {
            TMV* e = row(f, c.rec);
            ASSERT_NE(e, nullptr) << c.topic;
            EXPECT_EQ(e->RowKind, c.kind) << c.topic;
            EXPECT_EQ(e->InfoIds[1], c.topic);
            if (c.list) {
                EXPECT_EQ(e->ListIds[1], c.list) << c.topic;
            }
            EXPECT_EQ(e->OnCommit, c.commit) << c.topic;
        }
        // The reference to the standard may stand in either of the two text fields of the row.
        EXPECT_EQ(row(f, &r.IVSSchweissNachweisVorh)->DisplayText.find("(EN 1090-1)") != std::string::npos ||
                      row(f, &r.IVSSchweissNachweisVorh)->Text.find("(EN 1090-1)") != std::string::npos,
                  true);
    }
    // An empty building height takes the chimney's total height.
    const double h = f_SchoTotalHeightExt(0);
    // Without this check an unfilled height of 0 would equal a total height of 0 and the next line
    // would pass.
    ASSERT_GT(h, 0);
    EXPECT_DOUBLE_EQ(r.IVSBauhoehe.Value, h);
    // A height that is already given must not be replaced by the chimney's.
    r.IVSBauhoehe.Value = 7.5;
    open(151);
    EXPECT_DOUBLE_EQ(r.IVSBauhoehe.Value, 7.5);

    // A change clears the designation; the rebuild computes it anew.
    const std::string before = IvsDesignation;
    r.IVSChemischeBelastung.Code = 3;
    P_IvsDesignationChanged();
    EXPECT_EQ(IvsState[3], 0);
    open(151);
    EXPECT_EQ(IvsState[3], 1) << IvsDesignation;
    EXPECT_NE(IvsDesignation, before);
}

TEST_F(SootFirePages, DesignationWithSootClassReplacesTheUsersCourseOncePerChange)
{
    ASSERT_EQ(f_IvsCalculate(1), 1);
    R().IVSMitRussbrandKlasse.Code = 2;
    P_IvsDesignationChanged();
    // Calculated again after the change, so that a verdict of the user's own course is there to be
    // lost when the page opens.
    ASSERT_EQ(f_IvsCalculate(1), 1);
    open(151);
    EXPECT_EQ(IvsState[1], 0) << "the standard course took the user's place";
    EXPECT_EQ(IvsDesignation.back(), 'G');
    // Unchanged, a rebuild runs no course.
    IvsState[1] = 1;
    open(151);
    EXPECT_EQ(IvsState[1], 1);
}

TEST_F(SootFirePages, ACommittedInputMarksTheProjectAndClearsTheVerdict)
{
    struct Case {
        int page;
        TZahl* rec;
        const char* text;
        double value;
    };
    // Typed as a user would: "0,15" has a decimal comma and has to arrive as 0.15.
    for (const Case& c : {Case{145, &R().LayerE[2].Dicke, "0,15", 0.15}, Case{146, &R().DauerE, "45", 45},
                          Case{151, &R().IVSBauhoehe, "12", 12}}) {
        // All states start at 1, so each one that the commit clears can be seen.
        IvsState.fill(1);
        ProjectModified = false;
        TvxForm& f = open(c.page);
        TMV* e = row(f, c.rec);
        ASSERT_NE(e, nullptr) << c.page;
        // The path of a real input: enter the row, set its text, commit. Only the commit writes
        // the record and runs the row's callback.
        e->P_EnterRow();
        e->P_SetText(c.text);
        P_CommitActiveElement(true);
        EXPECT_DOUBLE_EQ(c.rec->Value, c.value) << c.page;
        EXPECT_TRUE(ProjectModified) << c.page;
        EXPECT_EQ(IvsState[1], 0) << c.page;
        // The commit clears the designation on each page. Only the designation page computes it
        // again while it is rebuilt, so there the state is back at 1.
        EXPECT_EQ(IvsState[3], c.page == page_id::SootFireIndustrialPipe ? 1 : 0)
            << "the rebuilt page " << c.page << " designates anew";
    }
}

// A value typed beyond the admissible range of its quantity is set to the
// bound of the range table (or of the row, where it narrows the table's);
// the message names the value typed and the
// range, each in the row's unit (temperatures in degC, as the rows show
// them).
TEST_F(SootFirePages, ATypedValueBeyondItsRangeIsSetToTheTablesBoundAndNamedWithItsUnit)
{
    struct Case {
        int page;
        TZahl* rec;
        // In the unit the row shows, which for temperatures is degC, while the record holds
        // kelvin.
        const char* typed;
        vx::TRange range;
        bool above;
    };
    const Case cases[] = {
        {146, &R().AbgTemp1E, "5000", vx::TRange::SootFlueGasTemperature, true},
        {146, &R().UmgTempE, "-20", vx::TRange::SootAmbientTemperature, false},
        {146, &R().DauerE, "500", vx::TRange::SootFireTime, true},
        {147, &R().alfaE, "2", vx::TRange::SootSurfaceCoefficient, false},
        {145, &R().DurchmesserE, "50", vx::TRange::SootDiameter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The message record is global; without clearing it the text of the case before could
        // satisfy the search.
        vx::gTexts.MeldRec = {};
        TvxForm& f = open(c.page);
        TMV* e = row(f, c.rec);
        ASSERT_NE(e, nullptr);
        e->P_EnterRow();
        e->P_SetText(c.typed);
        P_CommitActiveElement(true);
        const vx::TValueRange& r = vx::value_range(c.range);
        // A row may narrow the table's range from below (a diameter).
        const double low = e->MinValue;
        EXPECT_GE(low, r.Min);
        // The upper bound comes from the range table, the lower one from the row. A coefficient of
        // 2 is below the row's 4 and is set to 4.
        const double bound = c.above ? r.Max : low;
        EXPECT_DOUBLE_EQ(c.rec->Value, bound) << "the bound is put in";
        const std::string& told = vx::gTexts.MeldRec.text;
        EXPECT_NE(told.find(c.above ? "M96411" : "M96410"), std::string::npos) << told;
        // The test catalogue words the message with its first two values:
        // the value typed and the lower bound, each with the row's unit.
        const auto shown = [&](double x) { return f_FmtValueUnit(c.rec->Quantity, c.rec->Unit, x); };
        // The typed text is converted to the record's unit first, because the formatter expects
        // that unit and converts back for display.
        const double typed = f_FromDisplayUnit(c.rec->Quantity, c.rec->Unit, f_StrToReal(c.typed));
        EXPECT_NE(told.find(shown(typed) + " " + shown(low)), std::string::npos)
            << "the value typed and the range with their unit: " << told;
    }
}

} // namespace
