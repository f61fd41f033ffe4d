/*
 * Builds a small project around one outlet record, opens the outlet position page or one of its
 * two calculation pages on recording forms, and checks the rows, buttons, labels, pictures and
 * written values. The fixture's project() resets the global record to known defaults, applies the
 * edit of the test, and only then registers the pages and fills the page table, so a test changes
 * the record first and opens the page afterwards. Rows are found by the address of the record
 * field they edit, which is why expectations are written as pointers into that same global record.
 * Further tests run the callbacks and take-over buttons, check the pools on the fullest pages and
 * check which builder belongs to which page.
 */
#include "chimney/pages/outlet_pages.h"
#include "core/ids/page_ids.h"

#include "chimney/outlet_2021.h"
#include "chimney/outlet_rules.h"
#include "chimney/roof_geometry.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/page_builder_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vx::widgets;
using vx::test::code;
using vx::test::num;
using vx::test::sel;

namespace {

// Heat generators of a fixture: fuel code and nominal output / heat input (kW).
struct OutletHeater {
    int Fuel;
    double QN, QF;
};

class OutletPages : public ::testing::Test {
protected:
    // Gives a test that never calls project() itself a usable default record. The empty function
    // is allowed because project() tests it before calling it.
    void SetUp() override { project({}, {}); }
    // Forms and application state are global, so rows and pages opened by one test would otherwise
    // still be there for the next.
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
    }
    // A project with the outlet record of the fixture: rule version, fuel
    // group, typed outputs and pitch, and the heat generators given.
    void project(const std::vector<OutletHeater>& heaters, const std::function<void(TBImschV&)>& edit)
    {
        vx::test::ProjectBuilder pb;
        // An empty heater list still needs one strand, hence the lower limit of 1.
        pb.strand(std::max<int>(1, static_cast<int>(heaters.size())));
        // Two heat generators are put on a letter set each, so that they do not share one.
        if (heaters.size() == 2) pb.sets(60, {vx::test::letters({1}), vx::test::letters({2})});
        for (std::size_t i = 0; i < heaters.size(); ++i) {
            // Copied, because the lambda below captures it by value together with the one-based
            // number the builder expects.
            const OutletHeater h = heaters[i];
            pb.werz(static_cast<int>(i) + 1, [h](TWerzE& w) {
                // Fuel 50 gets the matching category 50; any other fuel code is entered as
                // category 20.
                w.KategorieVorwahl = w.Kategorie = sel(h.Fuel == 50 ? 50 : 20);
                w.Brennstoff = sel(h.Fuel);
                w.QN[2] = num(h.QN);
                w.QF[2] = num(h.QF);
            });
        }
        pb.finish();
        // A strand was built even without heaters, so the count is set to zero after finish() to
        // leave the page without a heat generator.
        if (heaters.empty()) EDaten.E2B.WerzEN = 0;
        TBImschV& b = B();
        // The record is global and project() may run several times in one test, so it is cleared
        // before the defaults go in. Otherwise a loop's next case would inherit checks and
        // distances from the one before.
        b = TBImschV{};
        // Code 2 stands for the old rules and code 1 for the 2021 rules throughout these tests.
        b.BImSchV_2010 = sel(2);
        b.Brennstoffgruppe = sel(1);
        b.QNGesamt = num(20);
        b.QFGesamt = num(25);
        // State 0 marks a typed heat input, which the page leaves alone. State 3 would let the
        // page work it out from QNGesamt and the fuel group.
        b.QFGesamt.State = 0;
        // Pitch codes are 1000 plus the degrees: 1030 is a roof of 30 degrees, 1000 a flat one.
        b.Dachneigung = sel(1030);
        b.Giebelbreite = num(10);
        // Code 1 means the values are typed on the page; code 2 asks for the values of the heat
        // generators.
        b.MitBezugsWerz = code(1);
        b.calAuswahl = sel(1234);
        b.calAuswahl2021 = sel(1);
        b.DachneigungKalk = sel(0);
        // All checks start at 1, not met, so a 2 found later was written by the code under test or
        // by the test's own edit.
        for (TAuswahlCode* c : {&b.H_UeFirstOK, &b.D_ZuDachOk, &b.H_UeFensterOk, &b.H_UeGelaendeOk,
                                &b.AF_FirstnahOK, &b.a_DachKleiner20, &b.MitDeteilDrucken, &b.DeteilUber,
                                &b.At_AbstandOK, &b.Af_AbstandOK, &b.h1_AbstandOK, &b.BauseitigeWerte})
            *c = code(1);
        // The distances start undefined rather than zero, since zero would be a real distance for
        // the calculations.
        for (TZahl* z : {&b.At_Abstand, &b.Af_Abstand, &b.A_Abstand, &b.h1_Abstand, &b.calHoehe, &b.calSenk,
                         &b.calWaag, &b.calNeig})
            *z = num(Undefiniert);
        // Runs after the defaults, so a test names only the fields it cares about, and before any
        // page is opened, so the builder already sees the edited record.
        if (edit) edit(b);
        vx::test::recording_host_forms(backend);
        P_RegisterOutletPages();
        // The table is filled after the builders are registered. A test that registers a further
        // builder has to fill it again.
        P_FillPageTable(true);
        UiVisible = true;
    }
    // Returns a reference to the live record, so the addresses of its fields are the same ones the
    // page rows hold.
    static TBImschV& B() { return EDaten.KonzepE.BImSchVE; }
    static TvxForm& open(int page) { return vx::test::open_page(page); }
    // Gives null when the page has no row for that field; the tests use this to check that a row
    // is absent.
    static TMV* row(TvxForm& f, TValueRec rec) { return vx::test::page_row(f, rec); }
    // The records of the check rows (kind C), in page order.
    static std::vector<TAuswahlCode*> check_rows(TvxForm& f)
    {
        std::vector<TAuswahlCode*> out;
        // The pools count from 1 to Used inclusive. Only kind C rows are read as codes here, as
        // the record behind a row depends on its kind.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'C') out.push_back(f.Rows[i].ValueRec.code());
        return out;
    }
    // The same walk for the number rows (kind R), so that a comparison covers both which rows
    // exist and their order.
    static std::vector<TZahl*> number_rows(TvxForm& f)
    {
        std::vector<TZahl*> out;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'R') out.push_back(f.Rows[i].ValueRec.zahl());
        return out;
    }
    static std::vector<std::string> glyphs(TvxForm& f)
    {
        std::vector<std::string> g;
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    // Returns the first button with that glyph, or null when the page has none.
    static TDatSB* button(TvxForm& f, const std::string& glyph)
    {
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == glyph) return &f.Buttons[i];
        return nullptr;
    }
    // The take-over button row at the foot of the calculation pages.
    static TMV* take_over_row(TvxForm& f)
    {
        // The loop does not stop at the first hit: a later button row replaces an earlier one, so
        // the row nearest the foot of the page is returned.
        TMV* take = nullptr;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'B') take = &f.Rows[i];
        return take;
    }
    static bool has_label(TvxForm& f, const std::string& start)
    {
        // Compares only the beginning of each caption, so a label may go on after the expected
        // text.
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption().rfind(start, 0) == 0) return true;
        return false;
    }
    // Being a member of the fixture, it is still alive when TearDown resets the forms that were
    // recorded with it.
    TRecordingBackend backend;
};

// ---- page 156 ---------------------------------------------------------------------------

TEST_F(OutletPages, HeadRowsOfBothRuleVersions)
{
    // Both versions share the head rows and differ in topics, filters and callbacks; the
    // conditional expectations below mark each difference.
    for (int version : {2, 1}) {
        project({}, [version](TBImschV& b) { b.BImSchV_2010 = sel(version); });
        TvxForm& f = open(156);
        ASSERT_EQ(f.PageNo, 156);
        TMV* alt = row(f, &B().BImSchV_2010);
        ASSERT_NE(alt, nullptr);
        EXPECT_EQ(alt->Kind, 'B');
        EXPECT_EQ(alt->OnCommit, P_ToggleRuleVersion);
        EXPECT_EQ(alt->InfoIds[1], 17040);
        TMV* take = row(f, &B().MitBezugsWerz);
        ASSERT_NE(take, nullptr);
        EXPECT_EQ(take->LayoutCode, "N.C");
        EXPECT_EQ(take->InfoIds[1], version == 2 ? 17032 : 17031);
        // Only under the old rules does switching the source of the values mark the detail as
        // stale; under the 2021 rules the row has no callback.
        EXPECT_EQ(take->OnCommit, version == 2 ? P_MarkOutletDetailStale : NoCallback);
        // Typed values: fuel group, QN and QF rows.
        TMV* group = row(f, &B().Brennstoffgruppe);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Kind, 'A');
        EXPECT_EQ(group->LayoutCode, "N.12");
        EXPECT_EQ(group->ListIds[1], 17002);
        EXPECT_EQ(group->InfoIds[1], version == 2 ? 17002 : 17062);
        EXPECT_EQ(group->ListFilter, "N");
        TMV* qn = row(f, &B().QNGesamt);
        ASSERT_NE(qn, nullptr);
        EXPECT_EQ(qn->LayoutCode, "N.R.E");
        EXPECT_EQ(qn->ListIds[1], 6211);
        EXPECT_DOUBLE_EQ(qn->RangeHigh, 10000000);
        EXPECT_DOUBLE_EQ(qn->MaxValue, 100000000);
        // The callback of the output row changes with the rule version, while the heat input row
        // below keeps the same one under both.
        EXPECT_EQ(qn->OnCommit, version == 2 ? P_MarkOutletDetailStale : P_ResetWindowCheck);
        EXPECT_EQ(qn->ListFilter, version == 2 ? "A" : "N");
        TMV* qf = row(f, &B().QFGesamt);
        ASSERT_NE(qf, nullptr);
        EXPECT_EQ(qf->InfoIds[1], 17004);
        EXPECT_EQ(qf->OnCommit, P_MarkOutletDetailStale);
        EXPECT_NE(button(f, "SB_Info"), nullptr);
        EXPECT_EQ(PageCaptionOverride, "T468 - T1226");
    }
}

TEST_F(OutletPages, CheckListsFollowTheRuleCases)
{
    struct Case {
        const char* Name;
        int Version, Group;
        double QN, QF;
        int Pitch;
        // Member pointers instead of addresses let the table name fields without touching the
        // record, which project() resets for each case.
        std::vector<TAuswahlCode TBImschV::*> Checks;
        // Whether the print button and the gable width row are expected. Both are listed
        // separately because neither follows from the length of the check list.
        bool Print, Gable;
    };
    using T = TBImschV;
    // Heat inputs are in kW, so 2000 is the 2 MW case and 1200 lies above the 1 MW limit of the
    // 2021 rules. Each case changes the version, the fuel group, the size or the pitch to reach
    // another branch of the page.
    const std::vector<Case> cases = {
        // Old rules, solid fuel below 1 MW on a steep roof: A, D (class 3), windows.
        {"old solid steep", 2, 1, 20, 25, 1030, {&T::MitBezugsWerz, &T::H_UeFirstOK, &T::D_ZuDachOk, &T::H_UeFensterOk},
         true, false},
        // Old rules, solid fuel on a flat roof: no D.
        {"old solid flat", 2, 1, 20, 25, 1000, {&T::MitBezugsWerz, &T::H_UeFirstOK, &T::H_UeFensterOk}, true, false},
        // Old rules, other fuels of 2 MW on a flat roof: A, F and the gable width (case E).
        {"old gas 2 MW", 2, 2, 1900, 2000, 1000, {&T::MitBezugsWerz, &T::H_UeFirstOK, &T::H_UeGelaendeOk}, true,
         true},
        // Old rules, other fuels at 500 kW: no check list and no print button.
        {"old gas 500 kW", 2, 2, 450, 500, 1030, {&T::MitBezugsWerz}, false, false},
        // 2021 rules on a steep roof: near the ridge, height, windows.
        {"2021 steep", 1, 1, 20, 25, 1030, {&T::MitBezugsWerz, &T::AF_FirstnahOK, &T::H_UeFirstOK, &T::H_UeFensterOk},
         true, false},
        // 2021 rules on a flat roof: the pitch-below-20 check (case C).
        {"2021 flat", 1, 1, 20, 25, 1000,
         {&T::MitBezugsWerz, &T::AF_FirstnahOK, &T::H_UeFirstOK, &T::a_DachKleiner20, &T::H_UeFensterOk}, true,
         false},
        // 2021 rules from 1 MW: no check list, the height text instead.
        {"2021 from 1 MW", 1, 1, 900, 1200, 1030, {&T::MitBezugsWerz}, true, false},
    };
    for (const Case& c : cases) {
        project({}, [&c](TBImschV& b) {
            b.BImSchV_2010 = sel(c.Version);
            b.Brennstoffgruppe = sel(c.Group);
            b.QNGesamt = num(c.QN);
            b.QFGesamt = num(c.QF);
            b.Dachneigung = sel(c.Pitch);
        });
        TvxForm& f = open(156);
        std::vector<TAuswahlCode*> want;
        for (auto m : c.Checks) want.push_back(&(B().*m));
        // Comparing whole vectors also catches an extra row or a changed order. The take-over row
        // is of kind C as well, which is why MitBezugsWerz leads each list.
        EXPECT_EQ(check_rows(f), want) << c.Name;
        // The 2021 case from 1 MW has a print button although it has no check list, so the button
        // must not be tied to the list.
        EXPECT_EQ(button(f, "SB_Print") != nullptr, c.Print) << c.Name;
        EXPECT_EQ(row(f, &B().Giebelbreite) != nullptr, c.Gable) << c.Name;
        // The take-over row alone makes a size of 1, so a check list exists only from two entries
        // on. The pitch row is expected exactly then.
        const bool list = c.Checks.size() > 1;
        TMV* pitch = row(f, &B().Dachneigung);
        ASSERT_EQ(pitch != nullptr, list) << c.Name;
        if (pitch) {
            EXPECT_EQ(pitch->ListIds[1], c.Version == 2 ? 17023 : 17025) << c.Name;
            EXPECT_EQ(pitch->ListFilter, c.Version == 2 ? "A" : "N") << c.Name;
            // A changed pitch makes the detail stale under the old rules but resets the checks
            // under the 2021 rules.
            EXPECT_EQ(pitch->OnCommit, c.Version == 2 ? P_MarkOutletDetailStale : P_ResetBImSchV2021Checks);
            // A flat roof drops the pitch mark.
            EXPECT_EQ(pitch->f_EditText(), c.Pitch == 1000 ? "T553" : "T553 (a)") << c.Name;
            TDatSB* calc = button(f, "SchornVerlauf");
            ASSERT_NE(calc, nullptr);
            // The same button leads to the roof geometry (158) under the old rules and to the
            // detailed calculation (159) under the 2021 rules.
            EXPECT_EQ(calc->Page, c.Version == 2 ? 158 : 159);
        } else if (c.Version == 2) {
            // Under the old rules a message takes the place of the absent check list; here that is
            // the 500 kW case.
            EXPECT_TRUE(has_label(f, "M43004")) << c.Name;
        }
    }
}

TEST_F(OutletPages, CheckRowCaptionsTopicsAndStatements)
{
    struct Case {
        int Version, Pitch;
        TAuswahlCode TBImschV::* Value;
        std::string Caption;
        int Topic;
        std::string Layout;
    };
    using T = TBImschV;
    // The same field can change caption and topic with pitch or version. D_ZuDachOk reads (d) with
    // topic 17010 at 30 degrees, but (s) with topic 17008 at 15 degrees; H_UeFirstOK turns from
    // (h) into (h1) under the 2021 rules.
    for (const Case& c : std::vector<Case>{
             {2, 1030, &T::D_ZuDachOk, "T104 (d)", 17010, "N.X1"},
             {2, 1015, &T::D_ZuDachOk, "T104 (s)", 17008, "N.X1"},
             {2, 1030, &T::H_UeFensterOk, "T1195 (hF)", 17014, "N.X1"},
             {2, 1030, &T::H_UeFirstOK, "T1198 (h)", 17007, "N.X1"},
             {1, 1030, &T::AF_FirstnahOK, "T107 (Af)", 17035, "N.X2"},
             {1, 1015, &T::H_UeFirstOK, "T1199 (h1)", 17033, "N.X1"},
             {1, 1000, &T::a_DachKleiner20, "T554 (a)", 17046, "N.X1"},
             {1, 1030, &T::H_UeFensterOk, "T1195 (hF)", 17015, "N.X1"},
         }) {
        project({}, [&c](TBImschV& b) {
            b.BImSchV_2010 = sel(c.Version);
            b.Dachneigung = sel(c.Pitch);
        });
        TvxForm& f = open(156);
        TMV* r = row(f, &(B().*c.Value));
        ASSERT_NE(r, nullptr) << c.Caption;
        EXPECT_EQ(r->f_EditText(), c.Caption);
        EXPECT_EQ(r->InfoIds[1], c.Topic) << c.Caption;
        EXPECT_EQ(r->LayoutCode, c.Layout) << c.Caption;
        EXPECT_FALSE(r->Text.empty()) << c.Caption;
    }
    // The steep-roof distance reads the 2.3 m sentence, the window row of the
    // old rules carries the radius message below it.
    project({}, {});
    TvxForm& f = open(156);
    EXPECT_EQ(row(f, &B().D_ZuDachOk)->Text, P_Text230m());
    EXPECT_TRUE(has_label(f, "M43020 " + P_DistanceValueText()));
}

TEST_F(OutletPages, RadiusRuleOf2021IsSplitAtItsSemicolon)
{
    project({}, [](TBImschV& b) { b.BImSchV_2010 = sel(1); });
    TvxForm& f = open(156);
    const std::string rule = P_RadiusRule2021();
    const std::size_t cut = rule.find(';');
    // Must stop the test here: without a semicolon cut would be npos, cut + 1 would wrap to 0 and
    // the row would be compared with the whole rule.
    ASSERT_NE(cut, std::string::npos);
    TMV* windows = row(f, &B().H_UeFensterOk);
    ASSERT_NE(windows, nullptr);
    // The row takes everything after the semicolon, a leading space included, and the part before
    // it stands in a label of its own. The semicolon appears in neither.
    EXPECT_EQ(windows->Text, rule.substr(cut + 1));
    EXPECT_EQ(windows->OnCommit, NoCallback);
    EXPECT_TRUE(has_label(f, rule.substr(0, cut)));
}

TEST_F(OutletPages, TypedValuesKeepAnAutomaticHeatInputInStep)
{
    struct Case {
        int Group, State;
        double QN, QF;
    };
    // State 3 lets the heat input follow the output: 70 gives 100 for group 1 (a ratio of 0.7) and
    // 95 gives 100 for group 2 (0.95). In the third case the state is 0, so the typed 80 stays.
    for (const Case& c : {Case{1, 3, 70, 100}, Case{2, 3, 95, 100}, Case{1, 0, 70, 80}}) {
        project({}, [&c](TBImschV& b) {
            b.Brennstoffgruppe = sel(c.Group);
            b.QNGesamt = num(c.QN);
            // Starts at 80 in each case, so an expected 100 can only come from the page's own
            // calculation.
            b.QFGesamt = num(80);
            b.QFGesamt.State = c.State;
        });
        // Opening the page is the step under test: its builder brings the heat input up to date.
        open(156);
        EXPECT_DOUBLE_EQ(B().QFGesamt.Value, c.QF) << c.Group << " " << c.State;
        // Typed values keep the user's fuel group editable.
        EXPECT_EQ(B().Brennstoffgruppe.Code, c.Group);
        // The bits in 129 (128 and 1) are both set when the group comes from the heat generators;
        // typed values must leave both clear.
        EXPECT_EQ(B().Brennstoffgruppe.State & 129, 0);
    }
}

TEST_F(OutletPages, ValuesFromTheHeatGeneratorsOnlyWithSolidFuel)
{
    struct Case {
        const char* Name;
        std::vector<OutletHeater> Heaters;
        int Version;
        bool Offered;
        int Group;
        double QN, QF;
    };
    // The totals are rounded to one decimal: 15.04 becomes 15.0 and 20.06 becomes 20.1. With wood
    // and gas the result stays 15 and 20, not 45 and 52, so the gas boiler is not added. Wood
    // without output does not count as solid fuel to take over.
    for (const Case& c : std::vector<Case>{
             {"gas only", {{20, 30, 32}}, 2, false, 0, 0, 0},
             {"wood only", {{50, 15.04, 20.06}}, 2, true, 1, 15.0, 20.1},
             {"wood and gas", {{50, 15, 20}, {20, 30, 32}}, 2, true, 1, 15, 20},
             {"wood without output and gas", {{50, 0, 0}, {20, 30, 32}}, 2, false, 0, 0, 0},
             {"wood and gas, 2021", {{50, 15, 20}, {20, 30, 32}}, 1, true, 1, 15, 20},
         }) {
        project(c.Heaters, [&c](TBImschV& b) {
            b.BImSchV_2010 = sel(c.Version);
            // Asks for the take-over in each case, including those where the page has to refuse
            // it.
            b.MitBezugsWerz = code(2);
        });
        TvxForm& f = open(156);
        TMV* take = row(f, &B().MitBezugsWerz);
        ASSERT_NE(take, nullptr);
        // Bit 1 of the state locks the row, so a clear bit means the take-over is offered.
        EXPECT_EQ((B().MitBezugsWerz.State & 1) == 0, c.Offered) << c.Name;
        if (!c.Offered) {
            // When the take-over is not possible the page itself sets the choice back to typed
            // values, and the input rows return.
            EXPECT_EQ(B().MitBezugsWerz.Code, 1) << c.Name;
            EXPECT_NE(row(f, &B().QNGesamt), nullptr) << c.Name; // typed rows instead
            continue;
        }
        EXPECT_EQ(B().Brennstoffgruppe.Code, c.Group) << c.Name;
        EXPECT_EQ(B().Brennstoffgruppe.State & 129, 129) << c.Name;
        EXPECT_NEAR(B().QNGesamt.Value, c.QN, 1e-9) << c.Name;
        EXPECT_NEAR(B().QFGesamt.Value, c.QF, 1e-9) << c.Name;
        EXPECT_EQ(B().QFGesamt.State, 3) << c.Name;
        // Three window rows to the heat generators instead of the inputs.
        std::vector<int> windows;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'F') windows.push_back(f.Rows[i].LinkedPage);
        // All three rows link to page 61, where the heat generators' values are edited; that is
        // why the input row for the output must be gone.
        EXPECT_EQ(windows, (std::vector<int>{61, 61, 61})) << c.Name;
        EXPECT_EQ(row(f, &B().QNGesamt), nullptr) << c.Name;
    }
}

TEST_F(OutletPages, OldRulesTakeTheFuelGroupFromTheHeatGenerators)
{
    // Some solid fuel without output and other fuels with output: group 2
    // cannot come out, the take-over is not offered; all solid: group 1.
    struct Case {
        std::vector<OutletHeater> Heaters;
        int Group;
    };
    // The second case adds another fuel with zero output. It must not pull the group away from 1.
    for (const Case& c : {Case{{{50, 10, 12}}, 1}, Case{{{50, 10, 12}, {20, 0, 0}}, 1}}) {
        project(c.Heaters, [](TBImschV& b) {
            b.MitBezugsWerz = code(2);
            // Starts from group 2, so that the expected 1 proves the page has overwritten it.
            b.Brennstoffgruppe = sel(2);
        });
        open(156);
        EXPECT_EQ(B().Brennstoffgruppe.Code, c.Group);
    }
}

TEST_F(OutletPages, RuleVersionQuestionClearsOnOkAndRestoresOnCancel)
{
    project({}, [](TBImschV& b) {
        b.BImSchV_2010 = sel(2);
        b.Brennstoffgruppe = sel(2);
        b.QNGesamt = num(40);
        b.QFGesamt = num(45);
        b.At_Abstand = num(3);
        b.H_UeFensterOk = code(2);
        b.H_UeFirstOK = code(2);
        b.DeteilUber = code(2);
    });
    open(156);
    // Cancel: the row has switched the version already; it comes back and
    // nothing else changes.
    const TBImschV before = B();
    // Stands for the user pressing Cancel in the question that the callback asks.
    vx::gTexts.MeldAnswer = false;
    // The row writes the new code before it calls its callback, so the test does the same. The
    // callback then has to put the old code back on Cancel.
    B().BImSchV_2010.Code = 1;
    P_ToggleRuleVersion();
    // back() on an empty log would be undefined, so the test ends here if no question was asked.
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(vx::gTexts.MeldLog.back().text.rfind("M1000080", 0), 0u);
    EXPECT_EQ(B().BImSchV_2010.Code, 2);
    EXPECT_EQ(B().Brennstoffgruppe.Code, 2);
    EXPECT_DOUBLE_EQ(B().QNGesamt.Value, 40);
    EXPECT_DOUBLE_EQ(B().QFGesamt.Value, 45);
    EXPECT_DOUBLE_EQ(B().At_Abstand.Value, 3);
    EXPECT_EQ(B().H_UeFensterOk.Code, 2);
    EXPECT_EQ(B().Dachneigung.Code, before.Dachneigung.Code);
    // OK to the 2021 rules.
    vx::gTexts.MeldAnswer = true;
    B().BImSchV_2010.Code = 1;
    P_ToggleRuleVersion();
    // After OK the typed data is dropped: outputs go to 0, the pitch to flat, the group to 1, the
    // distances to undefined and the checks to not met. The heat input also gets state 3, so it
    // follows the output again.
    EXPECT_EQ(B().BImSchV_2010.Code, 1);
    EXPECT_EQ(B().QFGesamt.State, 3);
    EXPECT_DOUBLE_EQ(B().QFGesamt.Value, 0);
    EXPECT_DOUBLE_EQ(B().QNGesamt.Value, 0);
    EXPECT_EQ(B().Dachneigung.Code, 1000);
    EXPECT_EQ(B().Brennstoffgruppe.Code, 1);
    EXPECT_TRUE(f_IsUndefined(B().At_Abstand.Value));
    EXPECT_EQ(B().H_UeFensterOk.Code, 1);
    EXPECT_EQ(B().H_UeFirstOK.Code, 1);
    EXPECT_EQ(B().DeteilUber.Code, 1);
}

TEST_F(OutletPages, PicturesByRuleVersionRoofClassAndHeatInput)
{
    struct Case {
        int Version, Group;
        double QF;
        int Pitch;
        std::string Slot1, Slot2;
        int Caption;
    };
    // The second slot depends only on flat (20) or pitched (21). The first also depends on heat
    // input and fuel group: at 2000 kW group 2 moves from biv_10 to biv_13 on a flat roof. Under
    // the 2021 rules 15 degrees still shares biv2021_11 with the flat roof, while 20 degrees gets
    // biv2021_12.
    for (const Case& c : std::vector<Case>{
             {2, 1, 25, 1000, "biv_10", "biv_20", 97},
             {2, 1, 25, 1015, "biv_11", "biv_21", 97},
             {2, 1, 25, 1030, "biv_12", "biv_21", 97},
             {2, 2, 2000, 1000, "biv_13", "biv_20", 98},
             {2, 2, 2000, 1015, "biv_14", "biv_21", 98},
             {2, 1, 2000, 1030, "biv_15", "biv_21", 97},
             {2, 2, 60000, 1030, "biv_15", "biv_21", 97},
             {1, 1, 25, 1015, "biv2021_11", "biv2021_21", 97},
             {1, 1, 25, 1020, "biv2021_12", "biv2021_21", 97},
             {1, 1, 25, 1000, "biv2021_11", "biv2021_20", 97},
         }) {
        project({}, [&c](TBImschV& b) {
            b.BImSchV_2010 = sel(c.Version);
            b.Brennstoffgruppe = sel(c.Group);
            b.QFGesamt = num(c.QF);
            b.QNGesamt = num(c.QF * 0.9);
            b.Dachneigung = sel(c.Pitch);
        });
        std::string first, second;
        // No page is opened here; the picture functions read the record directly.
        P_BImSchVPicture(1, first);
        P_BImSchVPicture(2, second);
        EXPECT_EQ(first, c.Slot1) << c.QF << " " << c.Pitch;
        EXPECT_EQ(second, c.Slot2) << c.QF << " " << c.Pitch;
        P_SetOutletPagePictures(156);
        EXPECT_EQ(Abla[page_id::OutletPosition].Pictures[1].Name, c.Slot1);
        EXPECT_EQ(Abla[page_id::OutletPosition].Pictures[1].Width, 283);
        EXPECT_EQ(Abla[page_id::OutletPosition].Pictures[2].Height, 340);
        EXPECT_EQ(Abla[page_id::OutletPosition].PictureText, st[c.Caption]);
    }
}

TEST_F(OutletPages, PrintButtonMarksTheProofAndOpensThePrintPage)
{
    P_RegisterPageBuilder(page_id::Print, [](TvxForm&) {});
    // Filled again because the builder for the print page was registered after project() had
    // filled the table.
    P_FillPageTable(true);
    TvxForm& f = open(156);
    TDatSB* print = button(f, "SB_Print");
    ASSERT_NE(print, nullptr);
    // Set to 1 first, so that the 2 after the click shows the button has marked the proof for
    // printing.
    UserCfg.DruBImSchV.Code = 1;
    print->Click();
    EXPECT_EQ(UserCfg.DruBImSchV.Code, 2);
    EXPECT_EQ(f_PageHostForm(page_id::Print)->PageNo, 162);
}

// ---- page 158 ---------------------------------------------------------------------------

TEST_F(OutletPages, RoofGeometryRowsFollowTheOrderCode)
{
    struct Case {
        int Order;
        std::vector<TZahl TBImschV::*> Rows;
    };
    using T = TBImschV;
    // Each digit of the order code names a quantity in row order: 1 calHoehe, 2 calSenk, 3
    // calWaag, 4 calNeig. So 1423 gives calHoehe, calNeig, calSenk, calWaag.
    for (const Case& c : std::vector<Case>{
             {1234, {&T::calHoehe, &T::calSenk, &T::calWaag, &T::calNeig}},
             {1423, {&T::calHoehe, &T::calNeig, &T::calSenk, &T::calWaag}},
             {2413, {&T::calSenk, &T::calNeig, &T::calHoehe, &T::calWaag}},
             {1324, {&T::calHoehe, &T::calWaag, &T::calSenk, &T::calNeig}},
         }) {
        project({}, [&c](TBImschV& b) {
            b.calAuswahl = sel(c.Order);
            b.calHoehe = num(2);
            b.calSenk = num(1.5);
            b.calWaag = num(1.8);
        });
        TvxForm& f = open(158);
        std::vector<TZahl*> want;
        for (auto m : c.Rows) want.push_back(&(B().*m));
        EXPECT_EQ(number_rows(f), want) << c.Order;
        // The first two quantities of the order are entered and keep state 0; the last two are
        // computed from them and are locked with 129.
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i]->State, i >= 2 ? 129 : 0) << c.Order;
        TMV* order = row(f, &B().calAuswahl);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->ListIds[1], 17030);
        EXPECT_EQ(order->LayoutCode, "N.R");
        EXPECT_EQ(row(f, &B().calHoehe)->OnCommit, P_HsChanged);
        EXPECT_EQ(row(f, &B().calSenk)->OnCommit, P_SChanged);
        EXPECT_EQ(row(f, &B().calNeig)->OnCommit, P_PitchChanged);
        EXPECT_EQ(row(f, &B().calNeig)->OnList, P_FillPitchList);
        EXPECT_EQ(row(f, &B().calWaag)->OnList, P_FillLengthList);
        EXPECT_EQ(row(f, &B().calWaag)->ListIds[1], 17072);
        EXPECT_DOUBLE_EQ(row(f, &B().calWaag)->MaxValue, 1000);
    }
}

TEST_F(OutletPages, RoofGeometryTakeOverReturnsToTheOutletPage)
{
    // hs 2 and a flat triangle: S = 2 and d undefined, nothing to take over.
    project({}, [](TBImschV& b) {
        b.calAuswahl = sel(1423);
        b.calHoehe = num(2);
        b.calNeig = num(0);
        b.Dachneigung = sel(1000);
    });
    TvxForm& f = open(158);
    EXPECT_DOUBLE_EQ(B().calSenk.Value, 2);
    // With a pitch of 0 the horizontal length has no finite value, so it has to come out undefined
    // instead of as a number.
    EXPECT_TRUE(f_IsUndefined(B().calWaag.Value));
    TMV* take = take_over_row(f);
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->LayoutCode, "0.P26");
    // The button still leads back to the outlet page when there is nothing to take over; the pitch
    // code then stays as it was.
    take->P_Execute();
    EXPECT_EQ(B().Dachneigung.Code, 1000);
    EXPECT_EQ(f_PageHostForm(page_id::OutletPosition)->PageNo, 156);
    // A pitch of 30 degrees taken over.
    project({}, [](TBImschV& b) {
        b.calAuswahl = sel(1423);
        b.calHoehe = num(2);
        b.calNeig = num(30);
        b.Dachneigung = sel(1015);
    });
    TvxForm& g = open(158);
    ASSERT_NE(take_over_row(g), nullptr);
    take_over_row(g)->P_Execute();
    // The calculated 30 degrees replace the 1015 set above. The length follows from 2 / tan 30° =
    // 3.46.
    EXPECT_EQ(B().Dachneigung.Code, 1030);
    EXPECT_EQ(B().D_ZuDachOk.Code, 2); // d = 3.46 m > 2.3 m on a steep roof: the check is met
}

// ---- page 159 ---------------------------------------------------------------------------

TEST_F(OutletPages, DetailedCalculationRowsByMethodAndValues)
{
    struct Case {
        int Method, Bauseitig;
        std::vector<TZahl TBImschV::*> Numbers;
        std::vector<TAuswahlCode TBImschV::*> Checks;
        int Rows; // the page's height in rows
    };
    using T = TBImschV;
    // The method decides which distance is entered first: 1 At_Abstand, 2 Af_Abstand, 3 A_Abstand,
    // 4 h1_Abstand. The check rows cover the other distances, and method 3 shows the same checks
    // as method 1. With BauseitigeWerte at 2 the remaining distances and two height rows are
    // added.
    const std::vector<Case> cases = {
        {1, 1, {&T::At_Abstand}, {&T::Af_AbstandOK, &T::h1_AbstandOK, &T::BauseitigeWerte}, 33},
        {2, 1, {&T::Af_Abstand}, {&T::At_AbstandOK, &T::h1_AbstandOK, &T::BauseitigeWerte}, 33},
        {4, 1, {&T::h1_Abstand}, {&T::Af_AbstandOK, &T::At_AbstandOK, &T::BauseitigeWerte}, 33},
        {1, 2, {&T::At_Abstand, &T::Af_Abstand, &T::h1_Abstand, &T::h2_UnterhalbFW, &T::h_SchornsteinHW},
         {&T::Af_AbstandOK, &T::h1_AbstandOK, &T::BauseitigeWerte}, 39},
        {3, 2,
         {&T::A_Abstand, &T::Af_Abstand, &T::At_Abstand, &T::h1_Abstand, &T::h2_UnterhalbFW, &T::h_SchornsteinHW},
         {&T::Af_AbstandOK, &T::h1_AbstandOK, &T::BauseitigeWerte}, 40},
        {4, 2, {&T::h1_Abstand, &T::Af_Abstand, &T::At_Abstand, &T::h2_UnterhalbFW, &T::h_SchornsteinHW},
         {&T::Af_AbstandOK, &T::At_AbstandOK, &T::BauseitigeWerte}, 39},
    };
    // Filled by the cases of 33 rows, so these must stay ahead of the taller ones in the table;
    // otherwise the difference would be taken from 0.
    int heightOf33 = 0;
    for (const Case& c : cases) {
        project({}, [&c](TBImschV& b) {
            b.BImSchV_2010 = sel(1);
            b.calAuswahl2021 = sel(c.Method);
            b.BauseitigeWerte = code(c.Bauseitig);
            b.A_Abstand = num(6);
        });
        TvxForm& f = open(159);
        std::vector<TZahl*> numbers;
        for (auto m : c.Numbers) numbers.push_back(&(B().*m));
        std::vector<TAuswahlCode*> checks;
        for (auto m : c.Checks) checks.push_back(&(B().*m));
        EXPECT_EQ(number_rows(f), numbers) << c.Method << "/" << c.Bauseitig;
        EXPECT_EQ(check_rows(f), checks) << c.Method << "/" << c.Bauseitig;
        // Results computed from all values are not edited.
        EXPECT_EQ((B().Af_AbstandOK.State & 1) == 1, c.Bauseitig == 2);
        if (c.Rows == 33) {
            heightOf33 = Abla[page_id::OutletHeight].Height;
        } else {
            // Only the difference is checked: 39 rows must be 6 line heights more than the base
            // and 40 rows 7 more. Changes to the fixed part of the page therefore do not disturb
            // it.
            EXPECT_EQ(Abla[page_id::OutletHeight].Height - heightOf33, (c.Rows - 33) * f_LineHeight()) << c.Method;
        }
        if (c.Method == 3) {
            EXPECT_EQ(row(f, &B().A_Abstand)->OnCommit, P_AChanged);
            EXPECT_EQ(row(f, &B().Af_Abstand)->OnCommit, P_AfChangedMethodA);
            // A_Abstand is 6 in this fixture, so the upper limit of At_Abstand is 3.
            EXPECT_DOUBLE_EQ(row(f, &B().At_Abstand)->RangeHigh, 3); // A / 2
        }
        if (c.Method == 4 && c.Bauseitig == 2) {
            EXPECT_DOUBLE_EQ(row(f, &B().At_Abstand)->RangeLow, 0.4);
        }
        TMV* method = row(f, &B().calAuswahl2021);
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->OnCommit, P_MethodChanged);
        EXPECT_EQ(method->ListIds[1], 17050);
        EXPECT_EQ(row(f, &B().DachneigungKalk)->ListIds[1], 17023);
    }
}

TEST_F(OutletPages, DetailedCalculationPictureAndFlatRoofLine)
{
    // 1019 and 1020 lie on either side of the 20 degree limit, which picks the picture, the
    // caption of the height check and the extra line T864.
    for (int pitch : {1019, 1020}) {
        project({}, [pitch](TBImschV& b) {
            b.BImSchV_2010 = sel(1);
            b.Dachneigung = sel(pitch);
            b.calAuswahl2021 = sel(2);
        });
        TvxForm& f = open(159);
        // The fixture left this code at 0, so the page must have filled it from the pitch on
        // opening.
        EXPECT_EQ(B().DachneigungKalk.Code, pitch); // from the roof pitch
        std::string name;
        P_BImSchV2021CalcName(pitch, name);
        EXPECT_EQ(name, pitch == 1020 ? "biv2021_Kalk_1_Af" : "biv2021_Kalk_0_Af");
        EXPECT_EQ(has_label(f, "T864"), pitch == 1019);
        EXPECT_EQ(row(f, &B().h1_AbstandOK)->f_EditText(), pitch == 1020 ? "T1198 (h1)" : "T1199 (h1)");
    }
}

TEST_F(OutletPages, DetailedCalculationTakeOverWritesTheCheckList)
{
    // All values are entered (BauseitigeWerte is 2) and the distances are chosen so that the
    // checks read below come out as met.
    project({}, [](TBImschV& b) {
        b.BImSchV_2010 = sel(1);
        b.Dachneigung = sel(1015);
        b.calAuswahl2021 = sel(1);
        b.BauseitigeWerte = code(2);
        b.At_Abstand = num(3);
        b.Af_Abstand = num(1);
        b.h1_Abstand = num(1.2);
        b.A_Abstand = num(8);
    });
    TvxForm& f = open(159);
    TMV* take = take_over_row(f);
    ASSERT_NE(take, nullptr);
    take->P_Execute();
    // A pitch below 20 degrees is written back as the flat-roof code, so 1015 becomes 1000 and the
    // check for flatter roofs applies.
    EXPECT_EQ(B().Dachneigung.Code, 1000);
    EXPECT_EQ(B().AF_FirstnahOK.Code, 2);
    EXPECT_EQ(B().H_UeFirstOK.Code, 2);
    EXPECT_EQ(B().a_DachKleiner20.Code, 2);
    // Records that a detailed calculation was taken over; the outlet page then shows the row for
    // printing the detail.
    EXPECT_EQ(B().DeteilUber.Code, 2);
    EXPECT_EQ(f_PageHostForm(page_id::OutletPosition)->PageNo, 156);
    // The outlet page now offers the detail print.
    EXPECT_NE(row(*f_PageHostForm(page_id::OutletPosition), &B().MitDeteilDrucken), nullptr);
}

} // namespace

namespace {

// The fullest pages: old rules with the longest check list and the values
// from the heat generators, and the 2021 calculation with every distance.
TEST_F(OutletPages, FullestPagesStayWithinTheirPools)
{
    struct Case {
        int Page, Version, Method, Bauseitig;
    };
    for (const Case& c : {Case{156, 2, 1, 1}, Case{156, 1, 1, 1}, Case{158, 2, 1, 1}, Case{159, 1, 3, 2}}) {
        // One solid-fuel and one other heat generator with the take-over switched on give the
        // outlet page its rows from the heat generators.
        project({{50, 20, 25}, {20, 10, 11}}, [&c](TBImschV& b) {
            b.BImSchV_2010 = sel(c.Version);
            b.MitBezugsWerz = code(2);
            b.Dachneigung = sel(1030);
            b.calAuswahl2021 = sel(c.Method);
            b.BauseitigeWerte = code(c.Bauseitig);
            b.DeteilUber = code(2);
            for (TZahl* z : {&b.At_Abstand, &b.Af_Abstand, &b.h1_Abstand}) *z = num(1);
            b.A_Abstand = num(4);
        });
        // The counters are cleared after project() and before open(), so they count only what this
        // page fails to place. Kinds without a form are null and are skipped.
        for (int kind = fkE2B; kind <= fkErg1; ++kind)
            if (TvxForm* f = FormTable[kind]) {
                f->Rows.Refused = f->Labels.Refused = f->Frames.Refused = f->Panels.Refused = 0;
                f->Buttons.Refused = f->RowShapes.Refused = f->ColShapes.Refused = 0;
            }
        TvxForm& f = open(c.Page);
        // All forms are checked, not only the one returned, because elements could have been
        // refused on another one.
        for (int kind = fkE2B; kind <= fkErg1; ++kind)
            if (TvxForm* g = FormTable[kind]) {
                // Refused counts elements a pool had no room for. The sum covers all seven pools,
                // and the message names the page and the form at fault.
                EXPECT_EQ(g->Rows.Refused + g->Labels.Refused + g->Frames.Refused + g->Panels.Refused +
                              g->Buttons.Refused + g->RowShapes.Refused + g->ColShapes.Refused,
                          0)
                    << c.Page << " form " << kind;
            }
        EXPECT_EQ(f.PageNo, c.Page);
    }
}

// Runs without the fixture and hands over the registration function itself. Both outlet position
// ids share one builder, so a change to P_OutletPage affects the two of them.
TEST(OutletPageBuilders, EachPageHasTheBuilderNamedAfterIt)
{
    vx::test::expect_page_builders(P_RegisterOutletPages, {
        {page_id::OutletPosition, P_OutletPage},
        {page_id::OutletPositionDetail, P_OutletPage},
        {page_id::RoofPitch, P_RoofGeometryPage},
        {page_id::OutletHeight, P_OutletCalc2021Page},
    });
}

} // namespace
