// The masonry-heater pages on the recording backend: the rows of pages 75 to
// 79 and 81 with their records, ranges, lists and callbacks over module A,
// grate, glass door, tapering and pass counts; the check rows beside the
// tested inputs, the program marks of width and depth, the copy-down of the
// pass table and the summary's texts.
#include "core/ids/page_ids.h"
#include "modules/pages/masonry_pages.h"

#include "calc/record/calc_data.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "modules/masonry/masonry_checks.h"
#include "modules/masonry/masonry_derivation.h"
#include "modules/masonry/masonry_formulas.h"
#include "modules/masonry/masonry_state.h"
#include "modules/pages/module_pages.h"
#include "shell/window/actions.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "masonry_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::masonry_heater;
using vx::test::masonry_passes;
using vx::test::set_number;

namespace {

// Base of the page tests: a project with one strand and a masonry heater, shown on forms that work
// on a recording backend. Opening a page runs its builder; the tests then read the rows, labels
// and buttons it placed or call the callbacks stored in them. Records, results and switches are
// globals, so they are built and cleared around each test.
class MasonryPages : public ::testing::Test {
protected:
    // The heater goes into a finished project, and language and design tables are there before a
    // page derives anything from them. A failed table load ends SetUp, and googletest then skips
    // the test body.
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        masonry_heater();
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(vx::trol_load_design_tables(vx::test::kSampleTablesFolder));
        vx::test::recording_host_forms(backend);
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentWerz = 1;
    }
    // The forms are cleared before the records their rows refer to. The backend is a member of the
    // fixture, so it still exists here and is destroyed after TearDown.
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_masonry_heater_state();
    }
    // Shortcuts into the global records of heat generator 1, the one CurrentWerz selects. They
    // return references, so a test can change an input between two builds and the next open works
    // with it.
    static TWerzE& W() { return EDaten.WerzE[1]; }
    static TGO& G() { return EDaten.WerzE[1].GO; }
    static THGZE& H() { return EDaten.HGZE[1]; }
    static TvxForm& open(int page) { return vx::test::open_page(page); }
    static TMV* row(TvxForm& f, TValueRec rec) { return vx::test::page_row(f, rec); }
    // Finds a row by its LinkId, in the pass table column x 1000 + pass number. nullptr is a
    // proper answer, used to show that a cell does not exist.
    static TMV* tagged(TvxForm& f, int tag)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].LinkId == tag) return &f.Rows[i];
        return nullptr;
    }
    static int count_glyph(TvxForm& f, const std::string& glyph)
    {
        int n = 0;
        for (int i = 1; i <= f.Buttons.Used; ++i) n += f.Buttons[i].GlyphName == glyph ? 1 : 0;
        return n;
    }
    static TDatSB* button_at(TvxForm& f, const std::string& glyph, std::int32_t top)
    {
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == glyph && f.Buttons[i].Top() == top) return &f.Buttons[i];
        return nullptr;
    }
    static bool has_label(TvxForm& f, const std::string& text)
    {
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption() == text) return true;
        return false;
    }
    // The labels on the row of the input (the check row's minimum, maximum
    // and verdict word), left to right.
    static std::vector<std::string> labels_beside(TvxForm& f, const TMV& input)
    {
        // Pairing each caption with its left edge lets the sort put the texts in reading order,
        // whatever order the page placed them in. The play of 4 in the top edge admits labels that
        // do not sit exactly on the input's line.
        std::vector<std::pair<int, std::string>> found;
        for (int i = 1; i <= f.Labels.Used; ++i) {
            const auto& l = f.Labels[i];
            if (std::abs(l.Top() - input.Top) <= 4 && l.Left() > input.Left) found.emplace_back(l.Left(), l.Caption());
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> texts;
        for (const auto& p : found) texts.push_back(p.second);
        return texts;
    }
    // The check picture placed on the row of the input; nullptr for none.
    static TDatSB* check_of(TvxForm& f, const TMV& input)
    {
        // The play is 6 here against 4 for the labels, and the first match wins, so the result is
        // clear only while neighbouring check pictures lie further apart than that.
        for (int i = 1; i <= f.Buttons.Used; ++i) {
            TDatSB& b = f.Buttons[i];
            if ((b.GlyphName == "CheckOk" || b.GlyphName == "CheckNOk") && std::abs(b.Top() - input.Top) <= 6)
                return &b;
        }
        return nullptr;
    }
    TRecordingBackend backend;
};

// What a page has to show for one input row, found by Rec, the record it edits. Low and High are
// the typical range, Min and Max the absolute one; these four count for kind R alone and stand at
// 0 otherwise. Topic and List are the first info and list ids.
struct TRowCase {
    const char* What;
    TValueRec Rec;
    char Kind;
    const char* Layout;
    std::string Caption;
    double Low, High, Min, Max;
    int Topic, List;
    TRowProc OnCommit;
};

// The ASSERT leaves this function only: a missing row drops the rest of the table, while the
// calling test goes on.
void expect_rows(TvxForm& f, const std::vector<TRowCase>& cases)
{
    for (const TRowCase& c : cases) {
        SCOPED_TRACE(c.What);
        TMV* r = vx::test::page_row(f, c.Rec);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->RowKind, c.Kind);
        EXPECT_EQ(r->LayoutCode, c.Layout);
        EXPECT_EQ(r->f_EditText(), c.Caption);
        EXPECT_EQ(r->InfoIds[1], c.Topic);
        EXPECT_EQ(r->ListIds[1], c.List);
        EXPECT_EQ(r->OnCommit, c.OnCommit);
        if (c.Kind == 'R') {
            EXPECT_NEAR(r->RangeLow, c.Low, 1e-9);
            EXPECT_NEAR(r->RangeHigh, c.High, 1e-9);
            EXPECT_DOUBLE_EQ(r->MinValue, c.Min);
            EXPECT_DOUBLE_EQ(r->MaxValue, c.Max);
        }
    }
}

// ---- page 75 ------------------------------------------------------------------------------

TEST_F(MasonryPages, FuelPageOfTheDesignExample)
{
    TvxForm& f = open(75);
    ASSERT_EQ(f.PageNo, 75);
    EXPECT_EQ(vx::gNavigation.TrolPageGroupPos, 1);
    TGO& g = G();
    // The example gives 10 kW with type 20 and cladding at 0.12 m. From that come the typical
    // ranges: specific output 0.615 with 10 percent to either side, storage time 8 h with 15
    // percent, surface temperature 349 K with 5 K, the three fuel figures with 50 percent. The
    // surface runs from 10 / 0.615 = 16.26 to one and a half times that, 24.39.
    expect_rows(f, {
        {"output", &g.QN, 'R', "N.R.E", "T1002", 0, 20, 0, 100, 17680, 6210, P_TrolRecompute},
        {"type", &g.Bauart, 'A', "N.X1", "T355", 0, 0, 0, 0, 17710, 6695, P_TrolRecompute},
        {"distance", &g.AbstandZuVerkleidung, 'R', "N.R.E", "T105", 0, 0.1, 0, 1, 17720, 6696, P_TrolClearResults},
        {"gap open", &H().AbstandOffen, 'C', "N.C", "T106", 0, 0, 0, 0, 17730, 0, P_TrolClearResults},
        {"surface", &g.AktiveOberflaeche, 'R', "N.R.E", "T160", 16.26, 24.39, 0, 1000, 17722, 6697,
         P_TrolClearResults},
        {"nominal output", &W().QN[2], 'R', "N.R.E", "T309", 0, 20, 0, 100, 17680, 6210, P_TrolClearResults},
        {"efficiency", &W().Eta[2], 'R', "N.R.E", "T2671", 0.6, 0.8, 0, 1, 17690, 6212, P_TrolClearResults},
        {"heat input", &W().QF[2], 'R', "N.R.E", "T852", 0, 28, 0, 100, 17700, 6210, P_TrolClearResults},
        {"storage", &g.Speicherdauer, 'R', "N.R.E", "T2269", 6.8, 9.2, 0, 100, 17740, 6698, P_TrolClearResults},
        {"specific output", &g.SpezifischeWaermeleistung, 'R', "N.R.E", "T2276", 0.5535, 0.6765, 0, 100, 17750,
         6699, P_TrolClearResults},
        {"surface temperature", &g.Heizflaechentemperatur, 'R', "N.R.E", "T1089", 344, 354, 273, 373, 17760, 6700,
         P_TrolClearResults},
        // m = 10 x 8 / (4 x 0.8) = 25 kg, t = 1.4 h, r = 25 / 1.4 = 17.9 kg/h
        {"fuel amount", &g.Brennstoffmenge, 'R', "N.R.E", "T518", 12.5, 37.5, 0, 100, 6706, 6706,
         P_TrolClearResults},
        {"burn", &g.Abbranddauer, 'R', "N.R.E", "T29", 0.7, 2.1, 0, 24, 6708, 6708, P_TrolClearResults},
        {"throughput", &g.Brennstoffdurchsatz, 'R', "N.R.E", "T516", 8.95, 26.85, 0, 24, 6707, 6707,
         P_TrolClearResults},
    });
    // expect_rows does not look at OnList, the callback that fills a row's drop-down; what these
    // callbacks deliver is tested in NumericDropDowns.
    EXPECT_EQ(row(f, &g.Brennstoffmenge)->OnList, P_TrolFillMass);
    EXPECT_EQ(row(f, &g.Abbranddauer)->OnList, P_TrolFillBurnTime);
    EXPECT_EQ(row(f, &g.Brennstoffdurchsatz)->OnList, P_TrolFillThroughput);
    // The gap row keeps its place while the cladding is 0.12 m away.
    EXPECT_EQ(row(f, &H().AbstandOffen)->RowVisible, 1);
    // The derivation set the fuel values: no check rows beside them and no
    // check heading.
    EXPECT_EQ(count_glyph(f, "CheckOk") + count_glyph(f, "CheckNOk"), 0);
    EXPECT_FALSE(has_label(f, "T1886?"));
    // The label repeats the lower surface limit with a decimal comma, as German is the program
    // language. \xB2 is the superscript two in Latin-1.
    EXPECT_TRUE(has_label(f, "T1081 16,26 m\xB2"));
    // With an output the step buttons stand at the top.
    EXPECT_EQ(count_glyph(f, "SB_PgDn"), 1);
}

TEST_F(MasonryPages, UserFuelValuesAreCheckedBesideTheirRows)
{
    struct Case {
        const char* What;
        double Distance;
        double SpecificOutput;
        const char* Glyph;
    };
    // At 0.12 m the limits are 0.615 x 0.9 = 0.5535 and 0.615 x 1.1 = 0.6765, so 0.6 passes and
    // 0.9 fails. At 0.7 m the term 1 - 1.5 x 0.7 is negative and there is nothing to derive limits
    // from.
    for (const Case& c : {
             Case{"in the limits", 0.12, 0.6, "CheckOk"},
             Case{"above the limits", 0.12, 0.9, "CheckNOk"},
             // From about 0.667 m there is no specific output: its limits
             // stay undefined and the value fails.
             Case{"cladding too far away", 0.7, 0.6, "CheckNOk"},
         }) {
        SCOPED_TRACE(c.What);
        // A masonry heater's derivation marks its fuel values as the
        // program's: only a heat generator of another kind keeps values of
        // its own, checked against the limits derived last.
        W().Kategorie.Code = 91;
        set_number(G().AbstandZuVerkleidung, c.Distance);
        open(75);
        W().Kategorie.Code = 10;
        set_number(G().SpezifischeWaermeleistung, c.SpecificOutput, 0);
        TvxForm& f = open(75);
        EXPECT_TRUE(has_label(f, "T1886?")); // the heading of the check rows
        TMV* r = row(f, &G().SpezifischeWaermeleistung);
        ASSERT_NE(r, nullptr);
        TDatSB* check = check_of(f, *r);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->GlyphName, c.Glyph);
        std::string hint;
        P_TrolFuelText2(1, hint);
        EXPECT_EQ(check->Hint(), hint);
        const std::vector<std::string> beside = labels_beside(f, *r);
        ASSERT_EQ(beside.size(), 3u);
        // The glyph is compared as a std::string, since two char pointers would be compared by
        // address. T1281 is the word beside a passed check, T1746 beside a failed one.
        EXPECT_EQ(beside[2], c.Glyph == std::string("CheckOk") ? "T1281" : "T1746");
        // 0.5 merely separates the 0.7 m case from the two at 0.12 m. An undefined limit is
        // printed as a question mark.
        if (c.Distance > 0.5) {
            EXPECT_EQ(beside[0], "?");
            // The surface keeps its absolute range as its typical one.
            TMV* surface = row(f, &G().AktiveOberflaeche);
            EXPECT_DOUBLE_EQ(surface->RangeLow, 0);
            EXPECT_DOUBLE_EQ(surface->RangeHigh, 1000);
        } else {
            EXPECT_EQ(beside[0], "0,5535");
            EXPECT_EQ(beside[1], "0,6765");
        }
    }
}

TEST_F(MasonryPages, FuelPageWithoutModuleAOrOutput)
{
    // Module A off and no output at once: the heat input keeps its row, storage time and
    // throughput lose theirs, and the forward step button is absent in both of its glyphs.
    TrolSwitch = false;
    set_number(G().QN, 0);
    TvxForm& f = open(75);
    EXPECT_NE(row(f, &W().QF[2]), nullptr);
    EXPECT_EQ(row(f, &G().Speicherdauer), nullptr);
    EXPECT_EQ(row(f, &G().Brennstoffdurchsatz), nullptr);
    EXPECT_EQ(count_glyph(f, "SB_PgDn") + count_glyph(f, "SB_PgDnOff"), 0);
}

TEST_F(MasonryPages, ChangingTheConstructionTypeRequestsEveryProposal)
{
    TvxForm& f = open(75);
    TMV* type = row(f, &G().Bauart);
    ASSERT_NE(type, nullptr);
    // The callback takes no argument, so the new type has to be in the record before it runs.
    // ResultsValid is raised first to make its fall to 0 visible.
    ResultsValid = 1;
    G().Bauart.Code = 30;
    type->OnCommit();
    EXPECT_EQ(ResultsValid, 0);
    EXPECT_TRUE(TrolProposeSurface);
    EXPECT_TRUE(TrolProposeFireChamber);
    EXPECT_TRUE(TrolProposePasses);
    // The next build proposes once and consumes the requests.
    open(75);
    // A request left standing would let the following builds propose again.
    EXPECT_FALSE(TrolProposeSurface || TrolProposeFireChamber || TrolProposePasses);
}

// ---- page 76 ------------------------------------------------------------------------------

TEST_F(MasonryPages, FireChamberRowsAndChecks)
{
    TvxForm& f = open(76);
    ASSERT_EQ(f.PageNo, 76);
    EXPECT_EQ(vx::gNavigation.TrolPageGroupPos, 2);
    TGO& g = G();
    // GOErg holds derived limits that the build fills, so the table below may read it only after
    // open.
    const TGOErg& r = GOErg[1];
    expect_rows(f, {
        {"width", &g.xFR, 'R', "N.R.E", "T1889 (a)", r.xFRMin, 1.0, 0, 10, 6716, 6716, P_TrolWidthChanged},
        {"depth", &g.yFR, 'R', "N.R.E", "T1894 (b)", r.yFRMin, 1.0, 0, 10, 6717, 6717, P_TrolDepthChanged},
        {"floor", &g.AFR, 'R', "N.R.E", "T514 (a x b)", 0, 1, 0, 10, 6719, 6719, P_TrolDepthChanged},
        {"height", &g.zFR, 'R', "N.R.E", "T1891 (h)", 0.83, 0.94, 0, 10, 6718, 6718, P_TrolClearResults},
        {"grate", &g.Rost, 'C', "N.C", "M98170 %% %%", 0, 0, 0, 0, 6721, 0, P_TrolClearResults},
        {"door", &g.Glastuer, 'C', "N.C", "T1015 / T1017", 0, 0, 0, 0, 6714, 0, P_TrolClearResults},
        {"baffle", &g.Prallplatte, 'C', "N.C", "T1103", 0, 0, 0, 0, 6724, 0, P_TrolClearResults},
        {"flue gas", &g.TW, 'R', "N.R.E", "T63", 100, 923, 0, 1000, 6726, 6250, P_TrolClearResults},
        {"air", &g.Luftzufuhr, 'A', "N.X1", "T1538", 0, 0, 0, 0, 6712, 6712, P_TrolClearResults},
    });
    EXPECT_EQ(row(f, &g.xFR)->OnList, P_TrolFillWidth100);
    EXPECT_EQ(row(f, &g.AFR)->OnList, P_TrolFillCrossSection);
    EXPECT_EQ(row(f, &g.zFR)->OnList, P_TrolFillWidth200);
    // Neither grate nor glass door: their value rows are absent and the
    // grate counts as passed.
    EXPECT_EQ(row(f, &g.ARost), nullptr);
    EXPECT_EQ(row(f, &g.xGlastuer), nullptr);
    EXPECT_TRUE(f_TrolFireCheck3(1));
    TMV* height = row(f, &g.zFR);
    EXPECT_EQ(check_of(f, *height)->GlyphName, "CheckOk");
    // The limits appear twice, as the row's typical range and as the labels beside it, and both
    // have to agree.
    EXPECT_EQ(labels_beside(f, *height), (std::vector<std::string>{"0,83", "0,94", "T1281"}));
    // An info button beside each section mark opens the fire-chamber verdict.
    int infos = 0;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Info") {
            ++infos;
            EXPECT_EQ(f.Buttons[i].OnClickProc, P_TrolShowFireVerdict);
            EXPECT_EQ(f.Buttons[i].Hint(), "T1253");
        }
    EXPECT_EQ(infos, 2);

    // 1.0 m lies above the upper limit of 0.94 m. The check picture is placed during the build, so
    // the page is opened again and the row looked up anew.
    set_number(g.zFR, 1.0);
    TvxForm& again = open(76);
    EXPECT_EQ(check_of(again, *row(again, &g.zFR))->GlyphName, "CheckNOk");
}

TEST_F(MasonryPages, GrateAndGlassDoorRowsFollowTheirSwitches)
{
    // Code 2 switches grate and glass door on, which brings their value rows onto the page.
    G().Rost.Code = 2;
    G().Glastuer.Code = 2;
    set_number(G().ARost, 0.12);
    set_number(G().xFR, 0.6);
    TvxForm& f = open(76);
    TMV* grate = row(f, &G().ARost);
    ASSERT_NE(grate, nullptr);
    EXPECT_EQ(grate->f_EditText(), "T2117");
    EXPECT_NE(check_of(f, *grate), nullptr);
    TMV* doorWidth = row(f, &G().xGlastuer);
    ASSERT_NE(doorWidth, nullptr);
    // The door's typical width ends at the width of the fire chamber stored.
    EXPECT_DOUBLE_EQ(doorWidth->RangeHigh, G().xFR.Value);
    TMV* doorHeight = row(f, &G().yGlastuer);
    ASSERT_NE(doorHeight, nullptr);
    EXPECT_DOUBLE_EQ(doorHeight->RangeHigh, G().zFR.Value);
}

TEST_F(MasonryPages, FireChamberWithoutModuleA)
{
    TrolSwitch = false;
    G().Rost.Code = 2;
    G().Glastuer.Code = 2;
    TvxForm& f = open(76);
    // Collecting the records in row order lets one comparison prove both the order and that
    // nothing else is there: grate and glass door have code 2 and still get no row without module
    // A.
    std::vector<TValueRec> shown;
    for (int i = 1; i <= f.Rows.Used; ++i) shown.push_back(f.Rows[i].ValueRec);
    const std::vector<TValueRec> expected = {&G().xFR, &G().yFR, &G().AFR, &G().zFR,
                                             &G().Prallplatte, &G().TW, &G().Luftzufuhr};
    EXPECT_TRUE(shown == expected);
    EXPECT_EQ(count_glyph(f, "CheckOk") + count_glyph(f, "CheckNOk") + count_glyph(f, "SB_Info"), 0);
}

TEST_F(MasonryPages, WidthAndDepthCarryTheSameProgramMark)
{
    struct Case {
        const char* What;
        TRowProc Callback;
        std::int32_t XState, YState;
        std::int32_t ExpectedX, ExpectedY;
    };
    // The mark is the lowest bit of State. It goes from the changed side to the other, whose
    // higher bits stay: width 129 = 128 + 1 turns a depth of 0 into 1, not 129, and width 128
    // turns a depth of 129 into 128.
    for (const Case& c : {
             Case{"width set by the program", P_TrolWidthChanged, 129, 0, 129, 1},
             Case{"width typed", P_TrolWidthChanged, 128, 129, 128, 128},
             Case{"depth typed", P_TrolDepthChanged, 129, 0, 128, 0},
             Case{"depth set by the program", P_TrolDepthChanged, 0, 1, 1, 1},
         }) {
        SCOPED_TRACE(c.What);
        G().xFR.State = c.XState;
        G().yFR.State = c.YState;
        ResultsValid = 1;
        c.Callback();
        EXPECT_EQ(G().xFR.State, c.ExpectedX);
        EXPECT_EQ(G().yFR.State, c.ExpectedY);
        EXPECT_EQ(ResultsValid, 0);
    }
}

TEST_F(MasonryPages, EmptyPagePlacesNothing)
{
    // A page without content is a legal page; stepping forward from 76 leads past it to 78.
    TvxForm& f = open(77);
    EXPECT_EQ(f.Rows.Used, 0);
    EXPECT_EQ(f.Labels.Used, 0);
    EXPECT_EQ(f.Buttons.Used, 0);
}

// ---- page 78 ------------------------------------------------------------------------------

TEST_F(MasonryPages, PassesPageOfTheExample)
{
    // These inputs go into the record before open, because the build derives the limits of the
    // pass rows from them.
    set_number(G().TW, 873);
    G().Luftzufuhr.Code = 21;
    H().AnteilWaOberflaecheAw.Code = 20;
    set_number(H().LGesamt, 10);
    TvxForm& f = open(78);
    ASSERT_EQ(f.PageNo, 78);
    EXPECT_EQ(vx::gNavigation.TrolPageGroupPos, 3);
    THGZE& h = H();
    const THGZErg& r = HGZErg[1];
    // Both length limits come from one reference length, times 2.9 less 0.5 and times 7.3 plus
    // 0.5. A reference of about 2.941 m gives 8.03 and 21.97, so the 10 m set above pass.
    expect_rows(f, {
        {"share", &h.AnteilWaOberflaecheAw, 'A', "N.12", "T1022", 0, 0, 0, 0, 6780, 6780, P_TrolClearResults},
        {"length", &h.LGesamt, 'R', "N.R.E", "T1085", 8.03, 21.97, 0, 100, 6764, 6764, P_TrolClearResults},
        {"tapering", &h.QAbnehmend, 'C', "N.C", "T2708", 0, 0, 0, 0, 6758, 0, P_TrolClearResults},
        {"mean", &h.QSm.QA, 'R', "N.R.E", "T1100", r.QSmMin, r.QSmMax, 0, 1, 6763, 6763, P_TrolClearResults},
        {"K90", &h.AnzK90, 'A', "N.8", "T1079", 0, 0, 0, 0, 6770, 6770, P_TrolClearResults},
        {"bypass", &h.QSBypass.QA, 'R', "N.R.E", "T774", 0.001, 1, 0, 1, 6782, 0, P_TrolClearResults},
    });
    EXPECT_EQ(row(f, &h.LGesamt)->OnList, P_TrolFillPassLength);
    EXPECT_EQ(row(f, &h.QSm.QA)->OnList, P_TrolFillCrossSection);
    EXPECT_EQ(check_of(f, *row(f, &h.LGesamt))->GlyphName, "CheckOk");
    // Without tapering only the mean cross-section is shown and tested.
    EXPECT_EQ(row(f, &h.QS1.QA), nullptr);
    EXPECT_EQ(row(f, &h.QS2.QA), nullptr);
    // Counts: turns without a limit, baffles and B90 turns up to 2.
    struct Count {
        TValueRec Rec;
        std::int32_t Highest, Topic;
    };
    // 2147483647, the largest signed 32-bit number, is how an open upper end appears in the range.
    // The four rows share list 6770 although their info topics differ.
    for (const Count& c : {Count{&h.AnzK90, 2147483647, 6770}, Count{&h.AnzK180, 2147483647, 6770},
                           Count{&h.AnzPrall, 2, 6772}, Count{&h.AnzB90, 2, 6771}}) {
        TMV* e = row(f, c.Rec);
        ASSERT_NE(e, nullptr);
        EXPECT_DOUBLE_EQ(e->RangeLow, -1);
        EXPECT_DOUBLE_EQ(e->RangeHigh, c.Highest);
        EXPECT_EQ(e->InfoIds[1], c.Topic);
        EXPECT_EQ(e->ListIds[1], 6770);
    }
    EXPECT_TRUE(has_label(f, "F\xFCr Heizgasrohr 1"));
    // The pass table opens from its window row.
    TMV* table = nullptr;
    // The window row is no input, so it is found by the page it leads to and not by a record.
    for (int i = 1; i <= f.Rows.Used && !table; ++i)
        if (f.Rows[i].LinkedPage == 79) table = &f.Rows[i];
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->RowKind, 'F');
    EXPECT_EQ(table->f_EditText(), "T244");
    int infos = 0;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Info") {
            ++infos;
            EXPECT_EQ(f.Buttons[i].OnClickProc, P_TrolShowPassVerdict);
        }
    EXPECT_EQ(infos, 2);
}

TEST_F(MasonryPages, TaperingPassesShowAndTestAllThreeCrossSections)
{
    // Code 2 stands for tapering passes: QS1 and QS2 get rows next to the mean, and all three
    // carry a check picture.
    H().QAbnehmend.Code = 2;
    set_number(H().QS1.QA, 0.06);
    set_number(H().QS2.QA, 0.045);
    TvxForm& f = open(78);
    for (TValueRec rec : {TValueRec(&H().QS1.QA), TValueRec(&H().QSm.QA), TValueRec(&H().QS2.QA)}) {
        TMV* e = row(f, rec);
        ASSERT_NE(e, nullptr);
        EXPECT_NE(check_of(f, *e), nullptr);
    }
    EXPECT_EQ(row(f, &H().QS1.QA)->f_EditText(), "T1082");
    EXPECT_EQ(row(f, &H().QS2.QA)->f_EditText(), "T1096");
}

TEST_F(MasonryPages, PassesPageWithoutModuleA)
{
    TrolSwitch = false;
    TvxForm& f = open(78);
    EXPECT_EQ(row(f, &H().AnteilWaOberflaecheAw), nullptr);
    EXPECT_EQ(row(f, &H().QSBypass.QA), nullptr);
    EXPECT_EQ(count_glyph(f, "CheckOk") + count_glyph(f, "CheckNOk") + count_glyph(f, "SB_Info"), 0);
    TMV* length = row(f, &H().LGesamt);
    ASSERT_NE(length, nullptr);
    // These are the fixed limits of f_TrolPassLengthMin and f_TrolPassLengthMax without module A;
    // the row keeps a typical range although its check is gone.
    EXPECT_DOUBLE_EQ(length->RangeLow, -0.5);
    EXPECT_DOUBLE_EQ(length->RangeHigh, 15.5);
}

// ---- page 79 ------------------------------------------------------------------------------

TEST_F(MasonryPages, PassTableByCount)
{
    struct Case {
        int Stored, Shown;
        double Length;
        const char* Total;
        const char* Glyph;
    };
    // The totals are shown passes times length: 5 x 1.5 = 7.5, 20 x 2.0 = 40, 20 x 5.5 = 110. A
    // stored count of 25 therefore also totals 40.
    for (const Case& c : {
             Case{0, 0, 1.5, "0", ""},
             Case{5, 5, 1.5, "7,5", "CheckOk"},
             Case{20, 20, 2.0, "40", "CheckOk"},
             Case{25, 20, 2.0, "40", "CheckOk"},  // the record holds 20 passes
             Case{20, 20, 5.5, "110", "CheckNOk"}, // above 100 m every row is crossed
         }) {
        SCOPED_TRACE(c.Stored);
        masonry_passes(c.Stored, c.Length);
        TvxForm& f = open(79);
        ASSERT_EQ(f.PageNo, 79);
        TMV* count = row(f, &H().ZugAnz);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->LayoutCode, "N.R");
        EXPECT_EQ(count->ListIds[1], 6760);
        EXPECT_EQ(count->OnCommit, P_TrolClearResults);
        EXPECT_TRUE(has_label(f, "T2020 A (cm) x B (cm)"));
        EXPECT_TRUE(has_label(f, "T2453"));
        EXPECT_TRUE(has_label(f, "T988 / T1638"));
        EXPECT_TRUE(has_label(f, c.Total));
        // A page with n passes has 4n cells for width, depth, length and wall, n - 1 transitions
        // and the count row, together 5n: for 5 passes 20 + 4 + 1 = 25. Without passes the count
        // row stands alone.
        EXPECT_EQ(f.Rows.Used, c.Shown == 0 ? 1 : 5 * c.Shown);
        // Twenty passes ask for 100 rows besides their labels and buttons, and not one of them may
        // be refused.
        EXPECT_EQ(f.Rows.Refused, 0);
        EXPECT_EQ(f.Buttons.Refused, 0);
        EXPECT_EQ(f.Labels.Refused, 0);
        EXPECT_EQ(count_glyph(f, c.Glyph), c.Shown);
        if (c.Shown == 0) continue;
        // Pass j: width, depth, length, wall and the transition up to the
        // one before the last, each tagged column x 1000 + j.
        for (int k = 1; k <= 5; ++k) {
            TMV* first = tagged(f, k * 1000 + 1);
            ASSERT_NE(first, nullptr) << k;
            EXPECT_EQ(first->OnExtra, P_TrolCopyPassDown);
            EXPECT_EQ(first->ExtraGlyph, "SB_F5CopyTuerD");
            EXPECT_EQ(first->ExtraHint, "T1685");
        }
        EXPECT_EQ(tagged(f, 1001)->f_EditText(), "Heizgaszug 1");
        EXPECT_EQ(tagged(f, 2001)->f_EditText(), "x");
        EXPECT_EQ(tagged(f, 2001)->LayoutCode, "1.R.0");
        EXPECT_EQ(tagged(f, 4001)->ListIds[1], 6765);
        EXPECT_EQ(tagged(f, 5001)->LayoutCode, "0.X2");
        // A transition leads to the next pass, so with 5 passes 5005 has to be absent, while 3005,
        // the length of the last pass, is there.
        EXPECT_EQ(tagged(f, 5000 + c.Shown), nullptr);
        EXPECT_NE(tagged(f, 3000 + c.Shown), nullptr);
    }
}

TEST_F(MasonryPages, CopyDownFillsTheFollowingPassesUpToTwenty)
{
    struct Case {
        int Tag;
        const char* What;
    };
    // The tag carries column and pass: 3003 is column 3, the length, of pass 3. Copying a width
    // takes the depth along, so 1002 changes two columns from pass 3 on, the other tags one.
    for (const Case& c : {Case{3003, "length of pass 3"}, Case{1002, "width of pass 2"}, Case{4003, "wall of pass 3"},
                          Case{5003, "transition of pass 3"}}) {
        SCOPED_TRACE(c.What);
        masonry_passes(5, 1.5);
        THGZE1& source = H().Zug[c.Tag % 1000];
        set_number(source.L, 2.5);
        set_number(source.QS.QX, 0.3);
        set_number(source.QS.QY, 0.35);
        set_number(source.Wanddicke, 0.1);
        source.UeWid.Code = 2;
        // State 1 everywhere but 0 in the source makes a copied state word visible: a following
        // pass would then show 0.
        for (int j = 1; j <= 20; ++j) H().Zug[j].L.State = 1;
        source.L.State = 0;
        TvxForm& f = open(79);
        TMV* active = tagged(f, c.Tag);
        ASSERT_NE(active, nullptr);
        // P_TrolCopyPassDown takes no argument and works from the active element, so the cell has
        // to be activated first.
        P_ActivateElement(&f, active);
        ResultsValid = 1;
        P_TrolCopyPassDown();
        EXPECT_EQ(ResultsValid, 0);
        const int k = c.Tag / 1000, j = c.Tag % 1000;
        // The loop runs to 20 although five passes are shown: the copy reaches the records behind
        // the shown ones too, so a count raised later brings up the copied values.
        for (int i = 1; i <= 20; ++i) {
            const THGZE1& p = H().Zug[i];
            // The source pass holds every new value; the passes after it
            // take the copied column only.
            auto now = [&](int column) { return i == j || (i > j && (column == k || (k == 1 && column == 2))); };
            EXPECT_DOUBLE_EQ(p.L.Value, now(3) ? 2.5 : 1.5);
            EXPECT_DOUBLE_EQ(p.QS.QX.Value, now(1) ? 0.3 : 0.25);
            EXPECT_DOUBLE_EQ(p.QS.QY.Value, now(2) ? 0.35 : 0.2);
            EXPECT_DOUBLE_EQ(p.Wanddicke.Value, now(4) ? 0.1 : 0.065);
            EXPECT_EQ(p.UeWid.Code, now(5) ? 2 : 1);
            // Values only: the state words stay.
            EXPECT_EQ(p.L.State, i == j ? 0 : 1);
        }
    }
}

TEST_F(MasonryPages, PassTotalLengthCountsTheShownPasses)
{
    masonry_passes(3, 1.2345);
    // An undefined length is left out of the sum instead of making the total undefined: 2 x 1.2345
    // = 2.469.
    H().Zug[2].L.Value = Undefiniert;
    EXPECT_DOUBLE_EQ(f_TrolPassTotalLength(1), 2.469);
    // A stored count above the 20 passes of the record sums the 20.
    H().ZugAnz.Code = 40;
    // Pass 2 is still undefined, so 19 of the 20 passes count, 23.4555 m. The tolerance of 0.0006
    // admits a total rounded to three decimals in either direction.
    EXPECT_NEAR(f_TrolPassTotalLength(1), 19 * 1.2345, 0.0006);
    EXPECT_DOUBLE_EQ(f_TrolPassTotalLength(0), 0);
}

// ---- page 81 ------------------------------------------------------------------------------

TEST_F(MasonryPages, SummaryShowsTheWallRangesOfTheConstructionType)
{
    TvxForm& f = open(81);
    ASSERT_EQ(f.PageNo, 81);
    // These are the type 20 entries of the wall table for kinds 0, 1 and 2, turned into
    // centimetres: 0.095 to 0.115 m reads 9,5 - 11,5 cm.
    for (const char* range : {"10 - 12 cm", "9,5 - 11,5 cm", "5 - 8 cm"}) EXPECT_TRUE(has_label(f, range)) << range;
    EXPECT_TRUE(has_label(f, "T2597"));
    EXPECT_TRUE(has_label(f, "T2113"));
    EXPECT_TRUE(has_label(f, "T865"));
    EXPECT_TRUE(has_label(f, "142,9 kW"));
    EXPECT_EQ(f.Rows.Used, 0);
    // The two figures of the flue passes carry their units after a blank.
    for (const char* unit : {" (gK/m\xB2s)**0.5", " gK/ms"}) {
        bool shown = false;
        // Comparing the end of the caption leaves the figure in front open and still proves the
        // unit and its blank.
        for (int i = 1; i <= f.Labels.Used; ++i) shown |= f.Labels[i].Caption().ends_with(unit);
        EXPECT_TRUE(shown) << unit;
    }

    W().Kategorie.Code = 10;
    TvxForm& other = open(81);
    EXPECT_FALSE(has_label(other, "T865"));
}

// ---- lists and callbacks -------------------------------------------------------------------

TEST_F(MasonryPages, NumericDropDowns)
{
    struct Case {
        const char* What;
        TRowProc Fill;
        std::size_t Count;
        const char* First;
        const char* Last;
    };
    // An entry begins with the value in the record's unit and ends with the number and unit shown:
    // 0,2 reads 20 cm. The counts follow from range and step: 4 to 60 kg by 1 makes 57, 0 to 3 h
    // by 0.1 makes 31, 50 to 10000 cm2 by 10 makes 996.
    for (const Case& c : {
             Case{"fuel amounts", P_TrolFillMass, 57, "4;;00;;;;4;kg;", "60;;00;;;;60;kg;"},
             Case{"burn durations", P_TrolFillBurnTime, 31, "0;;00;;;;0;h;", "3;;00;;;;3;h;"},
             Case{"throughputs", P_TrolFillThroughput, 101, "0;;00;;;;0;kg/h;", "10;;00;;;;10;kg/h;"},
             Case{"20..100 cm", P_TrolFillWidth100, 81, "0,2;;00;;;;20;cm;", "1;;00;;;;100;cm;"},
             Case{"20..200 cm", P_TrolFillWidth200, 181, "0,2;;00;;;;20;cm;", "2;;00;;;;200;cm;"},
             Case{"cross-sections", P_TrolFillCrossSection, 996, "0,005;;00;;;;50;cm\xB2;",
                  "1;;00;;;;10000;cm\xB2;"},
             Case{"pass lengths", P_TrolFillPassLength, 201, "0;;00;;;;0;m;", "20;;00;;;;20;m;"},
             Case{"50 cm", P_TrolFill50cm, 1, "0,5;;00;;;;50;cm;", "0,5;;00;;;;50;cm;"},
         }) {
        SCOPED_TRACE(c.What);
        c.Fill();
        // AwWorkList is shared by the fill procedures, so the exact count also shows that a fill
        // does not append to the list before it.
        ASSERT_EQ(AwWorkList.size(), c.Count);
        EXPECT_EQ(AwWorkList.front(), c.First);
        EXPECT_EQ(AwWorkList.back(), c.Last);
    }
}

TEST_F(MasonryPages, EveryInputRowInvalidatesTheCalculation)
{
    // Grate, glass door, tapering and three passes are set so that the rows depending on them are
    // built and tested as well.
    G().Rost.Code = 2;
    G().Glastuer.Code = 2;
    H().QAbnehmend.Code = 2;
    masonry_passes(3, 1.5);
    for (int page : {75, 76, 78, 79}) {
        TvxForm& f = open(page);
        for (int i = 1; i <= f.Rows.Used; ++i) {
            TMV& r = f.Rows[i];
            if (r.RowKind == 'F') continue; // the window row to the pass table is no input
            SCOPED_TRACE(std::to_string(page) + " " + r.f_EditText());
            ASSERT_NE(r.OnCommit, NoCallback);
            // Raised again for each row; otherwise the first callback would leave 0 behind and the
            // rows after it would pass without doing anything.
            ResultsValid = 1;
            r.OnCommit();
            EXPECT_EQ(ResultsValid, 0);
        }
    }
}

TEST_F(MasonryPages, CommittingAValueMarksTheProject)
{
    TvxForm& f = open(76);
    TMV* width = row(f, &G().xFR);
    ASSERT_NE(width, nullptr);
    // Cleared after the build, so that a mark set while opening the page cannot be taken for the
    // effect of the commit.
    ProjectModified = false;
    P_CommitElement(width, true);
    EXPECT_TRUE(ProjectModified);
}

TEST_F(MasonryPages, InfoButtonsShowTheVerdicts)
{
    struct Case {
        TButtonProc Click;
        int Group;
        const char* Title;
    };
    P_CompleteHeaterData(1);
    for (const Case& c : {Case{P_TrolShowFireVerdict, 1, "T1023"}, Case{P_TrolShowPassVerdict, 2, "T1024"}}) {
        // Emptied before each click, so that the last entry belongs to this one. The first info
        // button is enough, as the page tests show that both carry the same callback.
        vx::gTexts.MeldLog.clear();
        TvxForm& f = open(c.Group == 1 ? 76 : 78);
        TDatSB* info = nullptr;
        for (int i = 1; i <= f.Buttons.Used && !info; ++i)
            if (f.Buttons[i].GlyphName == "SB_Info") info = &f.Buttons[i];
        ASSERT_NE(info, nullptr);
        info->Click();
        ASSERT_FALSE(vx::gTexts.MeldLog.empty());
        std::string verdict;
        P_TrolVerdictText(1, c.Group, true, verdict, false);
        EXPECT_EQ(vx::gTexts.MeldLog.back().title, c.Title);
        EXPECT_EQ(vx::gTexts.MeldLog.back().kind, 2);
    }
}

// ---- navigation and proposals ---------------------------------------------------------------

TEST_F(MasonryPages, StepButtonsMoveAlongFuelFireChamberAndPasses)
{
    struct Case {
        int From;
        bool Prev, Next;
        int PrevPage, NextPage;
    };
    // With false as second argument the step functions are asked whether a step exists, with true
    // they take it. The chain is 75, 76, 78, and its ends answer false in the outward direction.
    for (const Case& c : {Case{75, false, true, 0, 76}, Case{76, true, true, 75, 78}, Case{78, true, false, 76, 0}}) {
        SCOPED_TRACE(c.From);
        TvxForm& f = open(c.From);
        EXPECT_EQ(f_PrevStep(&f, false, 0), c.Prev);
        EXPECT_EQ(f_NextStep(&f, false, 0), c.Next);
        if (c.Next) {
            f_NextStep(&f, true, 0);
            EXPECT_EQ(f_CurrentPageNo(), c.NextPage);
            open(c.From);
        }
        if (c.Prev) {
            // The start page may have been opened again after the step forward, so its host form
            // is fetched anew.
            f_PrevStep(f_PageHostForm(c.From), true, 0);
            EXPECT_EQ(f_CurrentPageNo(), c.PrevPage);
        }
    }
}

TEST_F(MasonryPages, ProposalCommandsRebuildAndProposeOnce)
{
    struct Case {
        int Page, Action;
        bool* Request;
    };
    // Request points at the global flag itself, so it shows the state after the command and again
    // after the rebuild, not a copy made with the table.
    for (const Case& c : {Case{75, 88, &TrolProposeSurface}, Case{76, 89, &TrolProposeFireChamber},
                          Case{78, 90, &TrolProposePasses}}) {
        SCOPED_TRACE(c.Action);
        open(c.Page);
        TrolSwitch = true;
        EXPECT_TRUE(vx::trol_run_action(c.Action));
        EXPECT_TRUE(*c.Request);
        // The rebuild that follows completes the heater with the request and
        // consumes it.
        open(c.Page);
        EXPECT_FALSE(*c.Request);
    }
    // Without module A the commands request nothing and rebuild nothing.
    TrolSwitch = false;
    EXPECT_FALSE(vx::trol_run_action(89));
    EXPECT_FALSE(TrolProposeFireChamber);
}

TEST_F(MasonryPages, F6ProposesTheFireChamberOrThePassesOnce)
{
    struct Case {
        int Page;
        TValueRec Failing;
        std::function<bool()> Passes;
    };
    set_number(G().zFR, 1.0);   // above 0.83..0.94
    set_number(H().LGesamt, 8); // below the shortest length
    // Passes is a function because the check has to run after the key press; a plain bool would
    // keep the failing result from before.
    for (const Case& c : {Case{76, &G().zFR, [] { return f_TrolFireCheck2(1); }},
                          Case{78, &H().LGesamt, [] { return f_TrolPassCheck1(1); }}}) {
        SCOPED_TRACE(c.Page);
        TvxForm& f = open(c.Page);
        TMV* failing = row(f, c.Failing);
        ASSERT_NE(failing, nullptr);
        ASSERT_NE(check_of(f, *failing), nullptr);
        EXPECT_EQ(check_of(f, *failing)->GlyphName, "CheckNOk");
        P_ActivateElement(&f, failing);
        // kKeyF1 + 5 is F6. The key goes to the active element, which is why the failing row is
        // activated first.
        f_NavigateKey(f_ActiveElement(), kKeyF1 + 5, 0, 0);
        EXPECT_TRUE(c.Passes()) << "the rebuild proposed a value in the limits";
        EXPECT_FALSE(TrolProposeFireChamber || TrolProposePasses) << "the request is consumed";
        // The form is read without another open, so the passed check has to come from the rebuild
        // that the key itself started.
        TvxForm& again = *f_PageHostForm(c.Page);
        EXPECT_EQ(check_of(again, *row(again, c.Failing))->GlyphName, "CheckOk");
    }
}

} // namespace

// Twenty passes and the total run below the form: the form's vertical bar
// spans the content, activating a low row scrolls it into view, and a
// rebuild while scrolled places the rows from the top of the content again.
TEST_F(MasonryPages, TallPassTableScrollsToItsLastPassAndTotal)
{
    struct Case {
        int Passes;
        bool Bar;
    };
    // Where the row's value shows: its widget, moved by the scrolling.
    const auto top_of = [](const TControl& c) { return c.Top(); };
    const auto height_of = [](const TControl& c) { return c.Height(); };
    for (const Case& c : {Case{5, false}, Case{20, true}}) {
        SCOPED_TRACE(c.Passes);
        masonry_passes(c.Passes, 2.0);
        TvxForm& f = open(79);
        ASSERT_EQ(f.PageNo, 79);
        const TScrollBar& bar = f.ScrollBar(TScrollKind::Vertical);
        EXPECT_EQ(bar.Visible, c.Bar);
        EXPECT_EQ(f.ScrollBarVisible, c.Bar);
        EXPECT_EQ(bar.Range, Abla[page_id::MasonryHeaterDimensions].ContentHeight + f_LineHeight());
        TLabel* total = nullptr;
        // The total is found by its text: 5 x 2.0 = 10 or 20 x 2.0 = 40.
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption() == (c.Passes == 5 ? "10" : "40")) total = &f.Labels[i];
        ASSERT_NE(total, nullptr);
        if (!c.Bar) {
            EXPECT_LE(total->Top() + total->Height(), f.ClientHeight());
            continue;
        }
        // Unscrolled, the last pass and the total lie below the client area.
        TMV* last = tagged(f, 3020);
        ASSERT_NE(last, nullptr);
        ASSERT_NE(last->CaptionPart(), nullptr);
        EXPECT_GT(top_of(*last->CaptionPart()) + height_of(*last->CaptionPart()), f.ClientHeight());
        EXPECT_GT(total->Top(), f.ClientHeight());
        // Both numbers are taken before scrolling. RowTop counts in the content and offset ties
        // the widget to it, so the pair can be compared again after the rebuild.
        const int unscrolledTop = top_of(*last->CaptionPart());
        const int offset = unscrolledTop - last->RowTop; // widget top against content row
        P_ActivateElement(&f, last);
        EXPECT_GT(bar.Position, 0);
        EXPECT_EQ(f.ScrollPos, bar.Position);
        // Scrolling moves the widget up by the bar's position. The two checks after it require the
        // whole row inside the client area, not just its top edge.
        EXPECT_EQ(top_of(*last->CaptionPart()), unscrolledTop - bar.Position);
        EXPECT_GE(top_of(*last->CaptionPart()), 0);
        EXPECT_LE(top_of(*last->CaptionPart()) + height_of(*last->CaptionPart()), f.ClientHeight());
        // The bar's end shows the total.
        f.SetScrollPosition(TScrollKind::Vertical, f.MaxScrollPosition(TScrollKind::Vertical));
        EXPECT_EQ(f.ScrollPos, bar.Position);
        EXPECT_GE(total->Top(), 0);
        EXPECT_LE(total->Top() + total->Height(), f.ClientHeight());
        // Rebuilt while scrolled: the builder starts from the top again and
        // the row keeps its place in the content.
        P_RefreshPage(false, nullptr);
        TMV* again = tagged(f, 3020);
        ASSERT_NE(again, nullptr);
        // Adding the position turns the shown top back into a place in the content, so the check
        // holds whatever position the bar has after the rebuild. Rows built from the scrolled top
        // would be off by that position.
        EXPECT_EQ(top_of(*again->CaptionPart()) + bar.Position, again->RowTop + offset);
    }
}

// On the scrolled pass table a row's drop-down list opens at the row as
// shown, not where the row would lie unscrolled.
TEST_F(MasonryPages, DropDownOfAScrolledRowOpensAtTheRow)
{
    masonry_passes(20, 2.0);
    TvxForm& f = open(79);
    ASSERT_TRUE(f.ScrollBar(TScrollKind::Vertical).Visible);
    // 5019 is the transition of pass 19, the lowest cell of its column and far enough down to need
    // scrolling.
    TMV* turn = tagged(f, 5019);
    ASSERT_NE(turn, nullptr);
    P_ActivateElement(&f, turn);
    const int pos = f.ScrollBar(TScrollKind::Vertical).Position;
    // At position 0 the shown and the unscrolled place agree, and the test would prove nothing.
    ASSERT_GT(pos, 0);
    turn->P_DropDown(true);
    const TControl* drop = turn->DropForm();
    ASSERT_NE(drop, nullptr);
    const TControl* shown = turn->CaptionPart();
    ASSERT_NE(shown, nullptr);
    // The widget's top already includes the scrolling. ClientToScreen turns it into screen
    // coordinates, in which the drop-down form is placed, and DropTop is the distance from there
    // to the list.
    const int rowOnScreen = f.ClientToScreen({0, shown->Top()}).Y;
    EXPECT_EQ(drop->Top(), rowOnScreen + turn->DropTop) << "scrolled by " << pos;
}
