// The result page (pages 125 and 126) built through the page switch on
// computed projects: its rows, pictures, grids and buttons, what the build
// writes into the project, and its callbacks run through the framework.
#include "calc/record/result_index.h"
#include "core/ids/page_ids.h"
#include "ui/result_page.h"
#include "heaters/pages/connector_pages.h"

#include "calc/heaters/heater_outlet_values.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/predicates/norm_options.h"
#include "calc/topology/letter_sets.h"
#include "texts/messages/messages.h"
#include "texts/format/value_format.h"
#include "core/numbers/numeric.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_types.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_reasons.h"
#include "ui/result_not_met.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/letter_sets.h"
#include "calc/products/product_cross_sections.h"
#include "calc/run/evaluation.h"
#include "exchange/automat_result.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/check_list.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/window/list_targets.h"
#include "support/boiler_families.h"
#include "support/boiler_installations.h"
#include "support/heater_page_forms.h"
#include "texts/lists/element_lists.h"
#include "texts/lists/selection_lists.h"
#include "core/environment/environment_state.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "../calc/run/run_fixture.h"
#include "../calc/run/run_projects.h"

#include "platform/system/system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

using vx::test::sel;

void scenario_a() { vx::test::gas_boiler_20kw(); }
void scenario_b() { vx::test::two_oil_boilers(); }
void thirty_heaters() { vx::test::gas_boiler_strands(5, 6, 0.45, 3.0); }

// The texts measured as a bold sans-serif font draws them, each letter as
// wide as its shape: "I" far narrower than the 12 pixels of an overview
// column, "M" and "W" wider. A label painted on the recording canvas still
// counts 6 pixels a character, so a head that is drawn narrower or wider
// than it was measured shows where it would stand.
class ProportionalBackend : public TRecordingBackend {
public:
    int text_width(const TFont&, const std::string& text) override
    {
        int w = 0;
        for (const char c : text) w += c == 'I' || c == '1' ? 4 : c == 'J' ? 6 : c == 'M' ? 13 : c == 'W' ? 15 : 9;
        return w;
    }
};

class ResultPage : public vx::test::RunTest {
protected:
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        UiVisible = false;
        vx::reset_result_page();
        vx::reset_page_switch();
        vx::reset_navigation();
        vx::reset_list_targets();
        vx::reset_actions();
        RunTest::TearDown();
    }
    // The project built, computed, and the host forms made with the result
    // pages registered.
    void computed(const std::function<void()>& project, bool expectValid = true)
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_result_page();
        vx::test::reset_engine_project();
        fresh_run();
        project();
        f_ComputeAll(false, "");
        if (expectValid) {
            ASSERT_TRUE(ResultsValid) << vx::invalid_run_reason();
        }
        vx::test::recording_host_forms(*hostBackend);
        P_RegisterResultPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    static TvxForm& form(int p) { return *FormTable[p == 0 ? fkErg0 : fkErg1]; }
    static TvxForm& open(int page = 125)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return form(page == page_id::Results ? 0 : 1);
    }
    static TMV* row(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static std::vector<char> row_kinds(TvxForm& f)
    {
        std::vector<char> k;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Shown) k.push_back(f.Rows[i].Kind);
        return k;
    }
    static TDatSB* button(TvxForm& f, const std::string& glyph)
    {
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == glyph) return &f.Buttons[i];
        return nullptr;
    }
    static std::vector<std::string> glyphs(TvxForm& f)
    {
        std::vector<std::string> g;
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    static int visible_grids(TvxForm& f)
    {
        int n = 0;
        for (int i = 1; i <= f.Grids.Used; ++i) n += f.Grids[i].Visible() ? 1 : 0;
        return n;
    }
    static std::vector<std::string> panel_pictures(TvxForm& f)
    {
        std::vector<std::string> p;
        for (int i = 1; i <= f.Panels.Used; ++i) p.push_back(f.Panels[i].Hint());
        return p;
    }
    static std::vector<int> action_codes()
    {
        std::vector<int> v;
        for (const vx::TActionCall& a : vx::gActions.Trace) v.push_back(a.Code);
        return v;
    }
    TRecordingBackend backend;
    ProportionalBackend proportional;
    TRecordingBackend* hostBackend = &backend; // the window system the forms are made on
};

TEST_F(ResultPage, RowsOfEachProjectAsTheirTableSays)
{
    struct Case {
        const char* Name;
        void (*Project)();
        std::int32_t Label;
        std::int32_t Columns; // page width in columns
    };
    for (const Case& c : {
             Case{"scenario A", scenario_a, 16, 56},
             Case{"scenario B", scenario_b, 19, 56},
             Case{"30 heat generators", thirty_heaters, 19, 76}, // the overview widens for its thirty columns
         }) {
        SCOPED_TRACE(c.Name);
        computed(c.Project);
        TvxForm& f = open();
        ASSERT_EQ(f.PageNo, 125);
        auto& s = vx::gResultPage;
        struct Row {
            TValueRec Rec;
            char Kind;
            const char* Layout;
            std::int32_t List;
            TRowProc OnCommit;
            std::string Caption;
        };
        for (const Row& r : {
                 Row{&s.ResultChoice, 'A', "", 12000, NoCallback, "T778"},
                 // The two regime rows, each under a caption of its own.
                 Row{&EDaten.KonzepE.Betriebsweise, 'A', "N.X3", 4030, nullptr, f_MeldText(98300)},
                 Row{&EDaten.KonzepE.BetriebsweiseW, 'A', "N.X3", 4032, nullptr, f_MeldText(98301)},
                 Row{&s.GotoChoice, 'A', "N.X3", 9270, P_CbResultGoto, "T2607"},
             }) {
            TMV* m = row(f, r.Rec);
            ASSERT_NE(m, nullptr) << r.Caption;
            EXPECT_EQ(m->Kind, r.Kind);
            if (*r.Layout) {
                EXPECT_EQ(m->LayoutCode, r.Layout);
            } else {
                // The type field ends before every button of its row.
                for (int i = 1; i <= f.Buttons.Used; ++i) {
                    const TDatSB& b = f.Buttons[i];
                    if (b.Visible() && b.Top() <= m->Top && b.Top() + b.Height() > m->Top) {
                        EXPECT_LE(m->Left + m->Width, b.Left()) << b.GlyphName;
                    }
                }
            }
            EXPECT_EQ(m->ListIds[1], r.List);
            if (r.OnCommit) {
                EXPECT_EQ(m->OnCommit, r.OnCommit);
            } else {
                EXPECT_NE(m->OnCommit, NoCallback) << "the regime rows recompute (tested below)";
            }
            EXPECT_EQ(m->f_EditText(), r.Caption);
            EXPECT_EQ(m->RowColumn, c.Label) << r.Caption;
        }
        EXPECT_EQ(row(f, &s.ResultChoice)->OnList, P_FillResultTypeList);
        // The go-to row spreads its entry over the six targets.
        TMV* go = row(f, &s.GotoChoice);
        for (int i = 0; i <= 5; ++i) EXPECT_TRUE(go->FillRecs[i] == TValueRec(&ListTarget[i])) << i;
        EXPECT_EQ(go->Text, "T1462 ...");
        std::int32_t label = 0, field = 0;
        vx::result_page_widths(label, field);
        EXPECT_EQ(label + field, c.Columns);
        EXPECT_EQ(vx::gResultPage.ResultChoice.Code, ResultSelection);
        EXPECT_FALSE(vx::gResultPage.DisplayText.empty());
    }
}

// The overview of thirty heat generators: a column for each, its letter on
// top and the column of its marks in the grid below centred under it, with
// the German and the English label column beside it.
TEST_F(ResultPage, TheOverviewStandsEachMarkUnderItsHeatGenerator)
{
    hostBackend = &proportional;
    computed(thirty_heaters);
    const std::string letters = "123456789ABCDEFGHIJKLMNOPQRSTU";
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "German" : "English");
        UserCfg.Sprache.Code = language;
        TvxForm& f = open();
        std::vector<TTextLabel*> heads;
        for (int i = 1; i <= f.Labels.Used; ++i) {
            TTextLabel& l = f.Labels[i];
            if (l.Visible() && l.Caption().size() == 1 && letters.find(l.Caption()) != std::string::npos &&
                (heads.empty() || l.Top() == heads.front()->Top()))
                heads.push_back(&l);
        }
        ASSERT_EQ(heads.size(), letters.size());
        // The grid right below the letters (the sections' grid follows it).
        const TDGrid* grid = nullptr;
        for (int i = 1; i <= f.Grids.Used; ++i)
            if (f.Grids[i].Visible() && f.Grids[i].Top() > heads.front()->Top() &&
                (!grid || f.Grids[i].Top() < grid->Top()))
                grid = &f.Grids[i];
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->ColCount, static_cast<int>(letters.size()));
        int x = grid->Left();
        for (int c = 0; c < grid->ColCount; ++c) {
            const char letter = letters[static_cast<std::size_t>(c)];
            SCOPED_TRACE(letter);
            TTextLabel& head = *heads[static_cast<std::size_t>(c)];
            ASSERT_EQ(head.Caption(), std::string(1, letter));
            const int w = grid->ColWidths[c];
            EXPECT_GE(w, 12);
            const int markCentre = x + w / 2;
            // Where the letter is drawn: the painted text's middle.
            int painted = -1000;
            for (const std::string& call : TRecordingBackend::paint(head)) {
                int tx = 0;
                if (std::sscanf(call.c_str(), "TextOut %d", &tx) == 1) painted = head.Left() + tx + kFixedCharWidth / 2;
            }
            EXPECT_LE(std::abs(painted - markCentre), 1) << "painted at " << painted << ", mark at " << markCentre;
            EXPECT_LE(std::abs(head.Left() + head.Width() / 2 - markCentre), 1);
            // Every condition row has its mark of this heat generator in it.
            bool marked = false;
            for (int r = 0; r < grid->RowCount; ++r) marked = marked || grid->Cells[c][r].Text.rfind('#', 0) == 0;
            EXPECT_TRUE(marked);
            x += w;
        }
    }
}

// The thirty columns of the overview take the room the page leaves beside
// its labels, within the screen: wider than the one 12-pixel step the tabs
// give where the page allows, never wider than the screen shows, never
// narrower than that step, all of one width.
TEST_F(ResultPage, TheOverviewColumnsTakeTheRoomThePageLeaves)
{
    computed(thirty_heaters);
    vx::TScreenMetrics& m = vx::gForms.Metrics;
    struct Case {
        int screen;
        int least; // the narrowest column width expected
    };
    for (const Case c : {Case{1920, 18}, Case{800, 15}, Case{600, 12}}) {
        SCOPED_TRACE(c.screen);
        m.ScreenWidth = c.screen;
        TvxForm& f = open();
        const TDGrid* grid = nullptr;
        for (int i = 1; i <= f.Grids.Used && !grid; ++i)
            if (f.Grids[i].Visible() && f.Grids[i].ColCount == 30) grid = &f.Grids[i];
        ASSERT_NE(grid, nullptr);
        const int w = grid->ColWidths[0];
        EXPECT_GE(w, c.least);
        EXPECT_LE(w, 36);
        int right = grid->Left();
        for (int k = 0; k < grid->ColCount; ++k) {
            EXPECT_EQ(grid->ColWidths[k], w) << k;
            right += grid->ColWidths[k];
        }
        EXPECT_LE(right, std::min(f.TargetInnerWidth, c.screen - m.FormFrameWidth - 8));
    }
}

TEST_F(ResultPage, LabelWidthFollowsTheLanguageAndFieldWidthTheSelection)
{
    computed(scenario_a);
    UserCfg.Sprache.Code = 14;
    std::int32_t label = 0, field = 0;
    vx::result_page_widths(label, field);
    EXPECT_EQ(label, 18);
    EXPECT_EQ(label + field, 56);
    // Several heat generators widen the field for the tables that have a
    // column per heat generator, the overview included.
    computed(thirty_heaters);
    for (const auto& [selection, columns] : std::vector<std::pair<int, int>>{{1000, 19 + 57}, {1005, 56}, {1001, 19 + 57}}) {
        ResultSelection = selection;
        vx::result_page_widths(label, field);
        EXPECT_EQ(label + field, columns) << selection;
    }
}

TEST_F(ResultPage, HeadingNamesTheSectionOfOneHeaterOnOneChimney)
{
    computed(scenario_a);
    open();
    const std::string& a = vx::gResultPage.Heading;
    EXPECT_NE(a.find(" - " + st[2020] + " "), std::string::npos) << a;
    EXPECT_EQ(PageCaptionOverride, a);
    // A chimney whose size is not entered yet is not named by "0 mm".
    TQuerschnittE& section = EDaten.AKManE[std::max(1, f_SManSetOfLetter(1))].QS[1];
    for (const bool byArea : {false, true}) {
        section.AlterXY.Code = byArea ? 2 : 1;
        (byArea ? section.QA : section.QX).Value = 0;
        open();
        EXPECT_EQ(vx::gResultPage.Heading.find(st[2020]), std::string::npos) << vx::gResultPage.Heading;
    }
    computed(scenario_b);
    open();
    EXPECT_EQ(vx::gResultPage.Heading.find(st[2020]), std::string::npos) << vx::gResultPage.Heading;
}

TEST_F(ResultPage, PictureFollowsTheGradeOfTheChosenType)
{
    struct Case {
        int Grade;
        std::string Picture; // empty: none
    };
    // Met: a picture; not met: a button of the same picture that says why.
    for (const Case& c : {Case{1, "T787: T1886"}, Case{-1, "T787: T1772"}, Case{0, ""}}) {
        computed(scenario_a);
        ResultGrades[ResultSelection % 1000] = c.Grade;
        TvxForm& f = open();
        const std::vector<std::string> pictures = panel_pictures(f);
        const TDatSB* notMet = button(f, "ErgNOK");
        if (c.Picture.empty()) {
            EXPECT_TRUE(pictures.empty()) << c.Grade;
            EXPECT_EQ(notMet, nullptr);
        } else if (c.Grade > 0) {
            ASSERT_EQ(pictures.size(), 1u) << c.Grade;
            EXPECT_NE(pictures[0].find(c.Picture), std::string::npos) << pictures[0];
            EXPECT_EQ(notMet, nullptr);
        } else {
            EXPECT_TRUE(pictures.empty()) << c.Grade;
            ASSERT_NE(notMet, nullptr);
            EXPECT_NE(notMet->Hint().find(c.Picture), std::string::npos) << notMet->Hint();
        }
    }
}

// A draught requirement the chimney cannot meet: the page names the failed
// pressure condition in a sentence with the amount, below the table.
TEST_F(ResultPage, NotMetSaysWhichConditionAndByHowMuch)
{
    computed([] { vx::test::gas_boiler_20kw(400); });
    const int t = ResultSelection % 1000;
    ASSERT_LT(ResultGrades[t], 0);
    const std::vector<vx::TNotMet> failed = vx::not_met_conditions(t);
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed[0].Value, result_index::PressureCondition);
    EXPECT_LT(failed[0].Margin, 0.0);
    // The case named is one of the type's own, where the value is lowest.
    for (int c = 0; c <= 15; ++c)
        if (f_CaseActive(c) && (c % 8) / 2 == t) {
            EXPECT_GE(BDaten.Ber[c].ItemErg[result_index::PressureCondition][failed[0].Item], failed[0].Margin);
        }
    // The place is named in the singular: the text table gives it with its
    // plural behind a bar, which a label reads as the end of what it shows.
    st[2181] = st[2182] = "Flue|Flues";
    TvxForm& f = open();
    ASSERT_NE(button(f, "ErgNOK"), nullptr);
    const std::string sentence = vx::not_met_sentence(failed[0]);
    EXPECT_EQ(sentence.find('|'), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("Flue"), std::string::npos) << sentence;
    std::string shown;
    // (a long sentence is wrapped into the label's lines)
    for (int i = 1; i <= f.Labels.Used; ++i)
        if (f.Labels[i].Visible() && f.Labels[i].Caption().find(sentence.substr(0, 12)) == 0)
            shown = f.Labels[i].Caption();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, sentence) << "the whole sentence on the page";
    // A met result lists nothing.
    computed(scenario_a);
    EXPECT_TRUE(vx::not_met_conditions(ResultSelection % 1000).empty());
}

// The remedy of a draught that falls short names a greater effective height
// only where the height adds draught alone: where the combustion air comes
// down the chimney's annular gap, a greater height lengthens the air's way as
// well (a room-sealed boiler's part load went from -0.2 to -0.9 Pa when its
// chimney was raised from 9 to 11 m), and the sentence says so instead.
TEST_F(ResultPage, RemedyNamesAGreaterHeightOnlyWhereItAddsDraught)
{
    computed([] { vx::test::gas_boiler_20kw(400); });
    const std::vector<vx::TNotMet> failed = vx::not_met_conditions(ResultSelection % 1000);
    ASSERT_FALSE(failed.empty());
    ASSERT_EQ(failed[0].Value, result_index::PressureCondition);
    struct Case {
        int Value;
        const char *Plain, *AirInGap; // the sentence's message, as the test catalogue shows it
    };
    const int set = f_SManSetOfLetter(1);
    for (const Case& c : {Case{result_index::PressureCondition, "M96310 ", "M97320 "},
                          Case{result_index::DraughtOverMinimum, "M96314 ", "M97321 "}}) {
        vx::TNotMet n = failed[0];
        n.Value = c.Value;
        EDaten.xLRVorhB[set] = 0;
        EXPECT_EQ(vx::not_met_sentence(n).rfind(c.Plain, 0), 0u) << vx::not_met_sentence(n);
        EDaten.xLRVorhB[set] = 1;
        EDaten.RiSpaMatB[1] = 530;
        ASSERT_TRUE(f_IsAnnularGapItem(1));
        EXPECT_EQ(vx::not_met_sentence(n).rfind(c.AirInGap, 0), 0u) << vx::not_met_sentence(n);
    }
}

// The remedy of a temperature condition missed in dry operation offers wet
// operation; in wet operation the limit is already the wet one, and the
// sentence offers only what still raises the wall temperature.
TEST_F(ResultPage, TheTemperatureRemedyOffersWetOperationOnlyInDryOperation)
{
    computed([] { vx::test::gas_boiler_20kw(400); });
    const std::vector<vx::TNotMet> failed = vx::not_met_conditions(ResultSelection % 1000);
    ASSERT_FALSE(failed.empty());
    vx::TNotMet n = failed[0];
    n.Value = result_index::TemperatureCondition;
    struct Case {
        std::int32_t Code;
        const char* Sentence; // the sentence's message, as the test catalogue shows it
    };
    for (const Case& c : {Case{1, "M96316 "}, Case{2, "M98302 "}, Case{12, "M98302 "}, Case{11, "M96316 "}}) {
        EDaten.KonzepE.BetriebsweiseW.Code = c.Code;
        EXPECT_EQ(vx::not_met_sentence(n).rfind(c.Sentence, 0), 0u) << c.Code << ": " << vx::not_met_sentence(n);
    }
}

TEST_F(ResultPage, LowerButtonsFromTheRightEdge)
{
    struct Case {
        const char* Mail;
        std::vector<std::string> Glyphs;
    };
    for (const Case& c : {
             Case{"someone@example.org", {"SB_Print", "SB_Mail", "SB_Bem", "SB_Detailwerte", "Warnung"}},
             Case{"", {"SB_Print", "SB_Bem", "SB_Detailwerte", "Warnung"}},
         }) {
        computed(scenario_a);
        EDaten.AdrE.SubAdresse[1].Item[15].Text = c.Mail;
        TvxForm& f = open();
        const std::int32_t right = f.TargetInnerWidth - 27;
        std::int32_t top = -1;
        for (std::size_t i = 0; i < c.Glyphs.size(); ++i) {
            TDatSB* b = button(f, c.Glyphs[i]);
            ASSERT_NE(b, nullptr) << c.Glyphs[i];
            EXPECT_EQ(b->Left(), right - 27 * static_cast<int>(i)) << c.Glyphs[i];
            EXPECT_EQ(b->Width(), 25);
            EXPECT_EQ(b->Height(), 25);
            if (top < 0) top = b->Top();
            EXPECT_EQ(b->Top(), top);
        }
        EXPECT_EQ(button(f, "SB_Print")->Page, 162);
        EXPECT_EQ(button(f, "SB_Bem")->Action, 150);
        EXPECT_EQ(button(f, "Warnung")->Action, 20);
        if (TDatSB* mail = button(f, "SB_Mail")) {
            vx::sys::gSystemPlatform.RecordLaunches = true;
            vx::sys::gSystemPlatform.Launches.clear();
            mail->Click();
            ASSERT_EQ(vx::sys::gSystemPlatform.Launches.size(), 1u);
            EXPECT_EQ(vx::sys::gSystemPlatform.Launches.front().front(), "xdg-email");
        }
    }
}

TEST_F(ResultPage, WarningButtonOnlyWithWarningsCounted)
{
    for (int count : {0, 2}) {
        computed(scenario_a);
        WarningCount = count;
        TvxForm& f = open();
        TDatSB* b = button(f, "Warnung");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Enabled(), count > 0) << count;
    }
}

TEST_F(ResultPage, DetailsButtonsLeadBetweenTheTwoForms)
{
    computed(scenario_a);
    TvxForm& f0 = open();
    TDatSB* details = button(f0, "SB_Details");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Page, 126);
    details->Click();
    TvxForm& f1 = form(1);
    EXPECT_EQ(f1.PageNo, 126);
    TDatSB* back = button(f1, "SB_DetailsAus");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Page, 125);
    // The detail form shows the detail table and no lower block.
    EXPECT_EQ(visible_grids(f1) + f1.Labels.Used > 0, true);
    EXPECT_EQ(row(f1, &vx::gResultPage.GotoChoice), nullptr);
    // In a single-occupancy run F6 on 125 opens 126 too.
    P_GotoPage(page_id::Results, false, true);
    TMV* select = row(form(0), &vx::gResultPage.ResultChoice);
    ASSERT_NE(select, nullptr);
    P_ActivateElement(&form(0), select);
    f_NavigateKey(select, kKeyF1 + 5, 0, 0);
    EXPECT_EQ(form(1).PageNo, 126);
}

TEST_F(ResultPage, TablesByOccupancyAndForm)
{
    // Scenario B's overview splits at its "-" lines into two grids; no table
    // on the detail form of a multiple-occupancy run.
    computed(scenario_b);
    ResultSelection = 1000;
    const vx::TResultList& overview = ResultLists[result_type::Overview][0];
    ASSERT_NE(std::find(overview.begin(), overview.end(), "-"), overview.end());
    TvxForm& f0 = open();
    EXPECT_EQ(visible_grids(f0), 2);
    EXPECT_LT(f0.Grids[1].Top(), f0.Grids[2].Top());
    EXPECT_GT(f0.Grids[2].RowCount, 0);
    open(126);
    EXPECT_EQ(visible_grids(form(1)), 0);
    EXPECT_EQ(button(form(1), "SB_DetailsAus"), nullptr) << "multiple occupancy has no detail form button";
}

TEST_F(ResultPage, InvalidResultsShowOnlyTheSelectionRegimesAndTheCheckButton)
{
    computed(scenario_a);
    ResultsValid = 0;
    TvxForm& f = open();
    EXPECT_EQ(row_kinds(f), (std::vector<char>{'A', 'A', 'A', 'B'}));
    const TMV& check = f.Rows[4];
    EXPECT_EQ(check.LinkedPage, 122);
    EXPECT_EQ(check.LayoutCode, "N.P26");
    // The 26-pixel button carries its picture only: a text on it would be
    // cut to a few letters.
    EXPECT_EQ(check.RowGlyph, "SB_CheckErr");
    EXPECT_EQ(check.Text, "");
    EXPECT_EQ(check.DisplayText, "");
    EXPECT_EQ(visible_grids(f), 0);
    EXPECT_EQ(glyphs(f), std::vector<std::string>{}) << "no picture buttons without results";
    EXPECT_TRUE(panel_pictures(f).empty());
}

TEST_F(ResultPage, OverpressureCheckModeClearsTheResults)
{
    computed(scenario_a);
    EDaten.KonzepE.Betriebsweise = sel(2);
    ASSERT_TRUE(ResultsValid);
    TvxForm& f = open();
    if (!f_OverpressureCheckCase()) GTEST_SKIP() << "the project does not reach the overpressure check";
    EXPECT_FALSE(ResultsValid);
    EXPECT_EQ(row_kinds(f), (std::vector<char>{'A', 'A', 'A'}));
    EXPECT_EQ(visible_grids(f), 0);
    // Beneath the notice the page says why nothing is computed and how to go
    // on: without it the notice names only the method, and nothing on the
    // page leads further.
    const std::string why = f_MeldText(98380);
    std::string shown;
    for (int i = 1; i <= f.Labels.Used; ++i)
        if (f.Labels[i].Visible() && f.Labels[i].Caption().find(why.substr(0, 6)) == 0) shown = f.Labels[i].Caption();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, why);
    // A valid result does not carry it.
    EDaten.KonzepE.Betriebsweise = sel(1);
    computed(scenario_a);
    TvxForm& g = open();
    for (int i = 1; i <= g.Labels.Used; ++i)
        EXPECT_FALSE(g.Labels[i].Visible() && g.Labels[i].Caption().find(why.substr(0, 6)) == 0) << i;
}

TEST_F(ResultPage, RegimeStatesWrittenByTheBuild)
{
    struct Case {
        int Category;
        std::int32_t State;
    };
    for (const Case& c : {Case{20, 2}, Case{71, 129}}) {
        computed([&c] {
            scenario_a();
            EDaten.WerzE[1].Kategorie = EDaten.WerzE[1].KategorieVorwahl = sel(c.Category);
        }, false);
        ResultsValid = 1;
        open();
        // The automatic marker is resolved after the state is set.
        EXPECT_EQ(EDaten.KonzepE.Betriebsweise.State, c.State) << c.Category;
        EXPECT_EQ(EDaten.KonzepE.BetriebsweiseW.State, 2);
        EXPECT_LT(EDaten.KonzepE.Betriebsweise.Code, 10) << "automatic resolved";
    }
}

TEST_F(ResultPage, ChoosingATypeOrSteppingRebuildsWithItsTable)
{
    computed(vx::test::two_oil_boilers);
    open();
    auto& ids = vx::gNavigation.PageListValues;
    ASSERT_GE(ids.size(), 2u);
    // The row's choice, committed through the framework.
    TMV* select = row(form(0), &vx::gResultPage.ResultChoice);
    vx::gResultPage.ResultChoice.Code = ids[1];
    P_RefreshPage(false, nullptr);
    EXPECT_EQ(ResultSelection, ids[1]);
    EXPECT_EQ(select->ValueRec.auswahl()->Code, ids[1]);
    EXPECT_EQ(visible_grids(form(0)), 1);
    // Previous and next step through the ids of the list.
    EXPECT_TRUE(f_PrevStep(&form(0), true, 0));
    EXPECT_EQ(ResultSelection, ids[0]);
    EXPECT_TRUE(f_NextStep(&form(0), true, 0));
    EXPECT_TRUE(f_NextStep(&form(0), true, 0));
    EXPECT_EQ(ResultSelection, ids.size() > 2 ? ids[2] : ids[1]);
}

TEST_F(ResultPage, RegimeChangeInvalidatesRecomputesAndShowsTheNewTable)
{
    computed(scenario_a);
    open();
    ProjectModified = false;
    ProjectPageActive = false; // as a start page built behind leaves it
    vx::reset_actions();
    // The row's commit, as a choice in its list ends.
    TMV* wet = row(form(0), &EDaten.KonzepE.BetriebsweiseW);
    ASSERT_NE(wet, nullptr);
    EDaten.KonzepE.BetriebsweiseW.Code = 2;
    P_CommitElement(wet, true);
    const std::vector<int> codes = action_codes();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 24);
    EXPECT_EQ(codes[1], 23);
    EXPECT_TRUE(ProjectModified);
    // The run has gone through again and the page shows its table.
    open();
    EXPECT_TRUE(ResultsValid);
    EXPECT_EQ(visible_grids(form(0)), 1);
}

TEST_F(ResultPage, InfoButtonShowsTheNoticesAndClearsTheFlags)
{
    computed(scenario_a);
    P_AddHinweis(40850, {ResultSelection % 1000}, {}, false, 0);
    TvxForm& f = open();
    ASSERT_TRUE(vx::gResultPage.InfoFlag);
    TDatSB* info = button(f, "SB_Info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Down);
    NoticePending = NoticePending2 = 1;
    vx::gTexts.MeldLog.clear();
    info->Click();
    EXPECT_EQ(NoticePending + NoticePending2, 0);
    // The notices come as an information message, not in the help window:
    // its caption (by its kind) and its heading both say "Information".
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(vx::gTexts.MeldLog.back().title, f_Text2(st[1256]));
    EXPECT_EQ(vx::gTexts.MeldLog.back().kind, mkInformation);
}

TEST_F(ResultPage, DetailValuesButtonRunsTheDetailCommand)
{
    computed(scenario_a);
    ResultSelection = 1001;
    TvxForm& f = open();
    TDatSB* b = button(f, "SB_Detailwerte");
    ASSERT_NE(b, nullptr);
    vx::reset_actions();
    b->Click();
    EXPECT_EQ(DetailCases, "23AB");
    EXPECT_EQ(action_codes(), std::vector<int>{154});
}

TEST_F(ResultPage, GoToRowRunsItsTarget)
{
    computed(scenario_a);
    TvxForm& f = open();
    TMV* go = row(f, &vx::gResultPage.GotoChoice);
    ASSERT_NE(go, nullptr);
    // An entry with a page: the page opens with the element codes.
    ListTarget[0].Code = 0;
    ListTarget[1].Code = 126;
    ListTarget[2].Code = -1;
    go->OnCommit();
    EXPECT_EQ(form(1).PageNo, 126);
    // An entry with an action: the action runs with SelectedElement set.
    vx::reset_actions();
    ListTarget[0].Code = 150;
    ListTarget[2].Code = 3;
    go->OnCommit();
    EXPECT_EQ(SelectedElement, 3);
    EXPECT_EQ(action_codes(), std::vector<int>{150});
}

TEST_F(ResultPage, GoToEntriesOfTheListCarryTheirTargets)
{
    computed(scenario_a);
    // The program's own lists, as the build compiled them.
    ProgramFolder = std::string(VX_PROG_DIR_DEFAULT) + "/";
    ASSERT_TRUE(vx::load_selection_lists());
    TvxForm& f = open();
    TMV* go = row(f, &vx::gResultPage.GotoChoice);
    ASSERT_NE(go, nullptr);
    TListElement e = go->f_ListElement();
    P_RefreshInputElementList(e);
    ASSERT_EQ(go->Items.Count(), 6);
    struct Case {
        int Entry;
        std::int32_t Page, Element;
    };
    for (const Case& c : {Case{0, 101, -1}, Case{2, 61, 1}, Case{5, 126, -1}}) {
        P_GotoPage(page_id::Results, false, true);
        go = row(form(0), &vx::gResultPage.GotoChoice);
        e = go->f_ListElement();
        P_RefreshInputElementList(e);
        go->P_Choose(go->Items.f_Item(c.Entry));
        EXPECT_EQ(ListTarget[0].Code, 0) << c.Entry;
        EXPECT_EQ(ListTarget[1].Code, c.Page) << c.Entry;
        EXPECT_EQ(ListTarget[2].Code, c.Element) << c.Entry;
    }
    // The last entry opened the detail form.
    EXPECT_EQ(form(1).PageNo, 126);
}


// What a summary entry draws on form p: the texts of its labels and the
// rows and panels it took, from a form emptied before.
struct Drawn {
    std::vector<std::string> Labels;
    int Rows = 0, Panels = 0;
    std::int32_t Y = 0;
    std::int32_t PanelLeft = -1;
};
Drawn draw_summary(TvxForm& f, std::int32_t code, int p)
{
    P_ClearFormPools(f);
    Drawn d;
    d.Y = 100;
    PA_ResultSummary(f, d.Y, 19, code, p);
    for (int i = 1; i <= f.Labels.Used; ++i) d.Labels.push_back(f.Labels[i].Caption());
    d.Rows = f.Rows.Used;
    d.Panels = f.Panels.Used;
    if (d.Panels > 0) d.PanelLeft = f.Panels[d.Panels].Left();
    return d;
}

TEST_F(ResultPage, SummaryCodesThatNameNoEntryDrawNothing)
{
    computed(scenario_b);
    // Every switch that lets an entry draw is on.
    CommonData3.DispErgStroemungsrauschen.Code = 2;
    CommonData3.DispErgWerzTatWerteMFB.Code = 2;
    TvxForm& f = open();
    std::vector<int> codes = {931};
    for (int c = 901; c <= 989; ++c)
        if ((c >= 901 && c <= 904) || (c >= 906 && c <= 909) || (c >= 911 && c <= 919) || (c >= 933 && c <= 939) ||
            c >= 941)
            codes.push_back(c);
    for (int code : codes) {
        const Drawn d = draw_summary(f, code, 0);
        EXPECT_TRUE(d.Labels.empty() && d.Rows == 0 && d.Panels == 0 && d.Y == 100) << code;
    }
    // Without a chosen fan entry 900 draws nothing either.
    const Drawn fan = draw_summary(f, 900, 0);
    EXPECT_TRUE(fan.Labels.empty() && fan.Panels == 0 && fan.Y == 100);
}

TEST_F(ResultPage, FanEntryShowsItsOperatingPointAndOnFormZeroItsDiagram)
{
    computed(scenario_a);
    auto& k = EDaten.KonzepE;
    k.SKVVorh.Code = 2;
    k.SKV.Hersteller = sel(3, "Maker");
    k.SKV.Typ = sel(4, "Fan");
    TvxForm& f = open();
    struct Case {
        int Regelbar, Form;
        bool Speed, Diagram;
    };
    for (const Case& c : {Case{2, 0, true, true}, Case{1, 0, false, true}, Case{2, 1, true, false}}) {
        k.SKV.Regelbar.Code = c.Regelbar;
        const Drawn d = draw_summary(f, 900, c.Form);
        ASSERT_GE(d.Labels.size(), 2u);
        EXPECT_EQ(d.Labels[0], "T2420");
        EXPECT_EQ(d.Labels[1], "Maker Fan");
        EXPECT_EQ(std::count(d.Labels.begin(), d.Labels.end(), "T645"), c.Speed ? 1 : 0) << c.Regelbar;
        for (const char* caption : {"T66", "T662"})
            EXPECT_EQ(std::count(d.Labels.begin(), d.Labels.end(), caption), 1) << caption;
        EXPECT_EQ(d.Panels, c.Diagram ? 1 : 0);
        if (c.Diagram) {
            EXPECT_EQ(d.PanelLeft, 19 * 12);
        }
        // The detail form lists mass flow, temperature, density, diameter
        // and transition coefficient instead.
        EXPECT_EQ(std::count(d.Labels.begin(), d.Labels.end(), "T2654"), c.Form == 1 ? 1 : 0);
    }
}

// The fan's diagram on the result page marks the operating point of the
// run as the printout does: a black dot appears in the picture once the
// case has an operating point.
TEST_F(ResultPage, TheFanDiagramOnThePageMarksTheOperatingPoint)
{
    computed(scenario_a);
    auto& k = EDaten.KonzepE;
    k.SKVVorh.Code = 2;
    k.SKV.Hersteller = sel(3, "Maker");
    k.SKV.Typ = sel(4, "Fan");
    k.SKV.Vmin0.Value = 100;
    k.SKV.Vmax0.Value = 500;
    k.SKV.DrehzahlBezug.Value = k.SKV.Drehzahl.Value = 1000;
    k.SKV.a[0].Value = 200;
    TvxForm& f = open();
    TGeblaeseB& op = BDaten.Ber[f_NLCaseMode()].SKV;
    const auto black_pixels = [&f] {
        const Drawn d = draw_summary(f, 900, 0);
        if (d.Panels != 1) return -1;
        const vx::widgets::TBitmap& b = f.Panels[1].Image.Picture();
        return static_cast<int>(std::count_if(b.Pixels.begin(), b.Pixels.end(),
                                              [](std::uint32_t p) { return (p & 0xFFFFFFu) == 0; }));
    };
    op.V = 0;
    op.P = 0;
    const int without = black_pixels();
    ASSERT_GE(without, 0);
    op.V = 300;
    op.P = 150;
    EXPECT_GT(black_pixels(), without + 20) << "no dot for the operating point";
}

TEST_F(ResultPage, WallLayerEntryEndsWithTheValueItDependsOn)
{
    computed(scenario_b);
    CommonData3.DispErgStroemungsrauschen.Code = 2;
    TvxForm& f = open();
    for (int code : {920, 925}) {
        const Drawn d = draw_summary(f, code, 0);
        TMV* value = row(f, &CommonData0.SchichtTUmg);
        ASSERT_NE(value, nullptr) << code;
        EXPECT_EQ(value->LayoutCode, "N.E.R");
        EXPECT_EQ(value->OnCommit, P_CbResultAction23);
        // Section 1 exists and shows its surfaces; section 6 does not.
        EXPECT_EQ(std::count(d.Labels.begin(), d.Labels.end(), "T32"), code == 920 ? 1 : 0) << code;
    }
}

// The actual values of the heat generators: one row per heat generator
// from the last to the first, each with the figures the printed proof
// takes from the same routine, in the load the page's load row chooses;
// the row writes the choice the printout reads.
TEST_F(ResultPage, ActualValuesRunFromTheLastHeatGeneratorInTheChosenLoad)
{
    computed([] {
        vx::test::build_member_in_memory({2, 3, 0.30, true, false});
        CommonData3.BerAuchMinLast.Code = 2;
    });
    CommonData3.DispErgWerzTatWerteMFB.Code = 2;
    ASSERT_TRUE(f_AnyWerzMinLoad());
    TvxForm& f = open();
    const std::string overpressure = " (" + f_MeldText(vx::kMeldHeaterOwnPositivePressure) + ")";
    // The labels the entry draws for heat generator rows in case c.
    const auto expected = [&](int c) {
        std::vector<std::string> want;
        for (int k = f_WerzCount(); k >= 1; --k) {
            const vx::THeaterActualValues v = vx::heater_actual_values(c, k);
            want.insert(want.end(), {v.Caption, v.MassFlow, v.Temperature,
                                     v.Pressure + (v.PositivePressure ? overpressure : std::string())});
        }
        return want;
    };
    const auto shown = [&] {
        const Drawn d = draw_summary(f, 940, 0);
        const std::string first = vx::heater_actual_values(0, f_WerzCount()).Caption;
        const auto at = std::find(d.Labels.begin(), d.Labels.end(), first);
        return std::vector<std::string>(at, d.Labels.end());
    };
    const int main = f_NLCaseMode();
    EXPECT_EQ(shown(), expected(main));
    TMV* load = row(f, &ResultLoadChoice);
    ASSERT_NE(load, nullptr) << "the entry offers the load";
    ASSERT_EQ(ResultLoadChoice.Code, vx::kSummaryLoadNominal);
    ResultLoadChoice.Code = vx::kSummaryLoadLowest;
    P_CommitElement(load, true);
    ASSERT_EQ(vx::summary_load_case(), main + 1);
    const std::vector<std::string> lowest = shown();
    EXPECT_EQ(lowest, expected(main + 1));
    EXPECT_NE(lowest, expected(main)) << "the lowest load shows figures of its own";
    // A heat generator that is not connected shows only its caption.
    EDaten.WerzIstAngeschlossen[1].Code = 1;
    const std::vector<std::string> loose = shown();
    ASSERT_FALSE(loose.empty());
    EXPECT_EQ(loose.back(), vx::heater_actual_values(main + 1, 1).Caption);
}

// The fullest installation the program allows: every one of its thirty
// heat generators has its row of actual values on the page, none is lost
// to a form that holds too few labels.
TEST_F(ResultPage, TheActualValuesOfThirtyHeatGeneratorsAllStandOnThePage)
{
    computed(thirty_heaters);
    CommonData3.DispErgWerzTatWerteMFB.Code = 2;
    ASSERT_EQ(f_WerzCount(), 30);
    for (int p : {0, 1}) {
        TvxForm& f = open(p == 0 ? page_id::Results : page_id::ResultDimensions);
        const Drawn d = draw_summary(f, vx::kActualValuesEntry, p);
        EXPECT_EQ(f.Labels.Refused, 0) << p;
        int rows = 0;
        for (int k = 1; k <= 30; ++k) {
            const vx::THeaterActualValues v = vx::heater_actual_values(f_NLCaseMode(), k);
            const auto at = std::find(d.Labels.begin(), d.Labels.end(), v.Caption);
            rows += at != d.Labels.end() && d.Labels.end() - at > 3 && at[1] == v.MassFlow && at[3] == v.Pressure;
        }
        EXPECT_EQ(rows, 30) << p;
    }
}

// The note above the heat generators' values names the load whose values
// the rows show (it said "in this load case" above the load's own row).
TEST_F(ResultPage, TheActualValuesNoteNamesTheLoadItsRowsShow)
{
    computed(scenario_b);
    CommonData3.DispErgWerzTatWerteMFB.Code = 2;
    for (int k = 1; k <= 2; ++k) EDaten.WerzIstAngeschlossen[k].Code = 2;
    // A lowest heat output given, so that the page offers both loads.
    EDaten.WerzE[f_WerzSetOfLetter(1)].QNminAngegeben.Code = 2;
    ASSERT_TRUE(f_AnyWerzMinLoad());
    TvxForm& f = open();
    // The load row's codes: 1 the nominal heat output (case 1), 2 the lowest
    // (case 2).
    for (const auto& [choice, load] : {std::pair{1, "T185"}, std::pair{2, "T182"}}) {
        ResultLoadChoice.Code = choice;
        const Drawn d = draw_summary(f, 940, 0);
        const auto note = std::find_if(d.Labels.begin(), d.Labels.end(),
                                       [](const std::string& l) { return l.rfind("M40850", 0) == 0; });
        ASSERT_NE(note, d.Labels.end()) << choice;
        EXPECT_EQ(*note, std::string("M40850 ") + load) << choice;
    }
}

TEST_F(ResultPage, ConvergenceEntryListsTheActiveCasesInOrder)
{
    computed(scenario_a);
    TvxForm& f = open();
    const Drawn d = draw_summary(f, 990, 0);
    std::vector<std::string> want;
    for (int c = 0; c <= 123; ++c)
        if (f_CaseActive(c)) want.push_back("BerIndex " + std::to_string(c));
    std::vector<std::string> got;
    for (const std::string& l : d.Labels)
        if (l.rfind("BerIndex ", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, want);
    EXPECT_FALSE(got.empty());
    const bool anyVerdict = std::any_of(d.Labels.begin(), d.Labels.end(), [](const std::string& l) {
        return l.rfind("Konvergenz JA - A: ", 0) == 0 || l.rfind("Konvergenz NEIN - A: ", 0) == 0;
    });
    EXPECT_TRUE(anyVerdict);
}


TEST_F(ResultPage, WallLayerValueRecomputesAndShowsTheSameEntryAgain)
{
    computed([] {
        scenario_a();
        CommonData3.DispErgStroemungsrauschen.Code = 2;
    });
    ResultSelection = 1920;
    TvxForm& f = open();
    TMV* value = row(f, &CommonData0.SchichtTUmg);
    ASSERT_NE(value, nullptr);
    vx::reset_actions();
    CommonData0.SchichtTUmg.Value = 300;
    P_CommitElement(value, true);
    EXPECT_EQ(action_codes(), std::vector<int>{23});
    EXPECT_TRUE(ResultsValid) << "the project was computed again";
    EXPECT_EQ(ResultSelection, 1920);
    EXPECT_EQ(form(0).PageNo, 125);
    EXPECT_EQ(vx::gResultPage.ResultChoice.Code, 1920);
    EXPECT_NE(row(form(0), &CommonData0.SchichtTUmg), nullptr);
}


TEST_F(ResultPage, InletPressureEntryWithEveryValueZeroShowsOnlyItsNotes)
{
    computed(scenario_b);
    // Inlets of heat generators working with positive pressure into a
    // room-sealed flue, checked against the maximum operating pressure.
    EDaten.KonzepE.Luftfuehrung.Code = 21;
    for (int w = 1; w <= 2; ++w) {
        EDaten.WerzIstAngeschlossen[w].Code = 2;
        EDaten.WerzE[f_WerzSetOfLetter(w)].PW[2].Value = -50;
    }
    CommonData1.GutachterMaxBetriebsdruckAuswahl.Code = 1;
    ASSERT_TRUE(f_OperatingPressureResult());
    TvxForm& f = open();
    const int c = f_NLCaseMode();
    for (int a = 1; a <= 95; ++a) BDaten.Ber[c].ItemErg[result_index::SupplyAirPressure][a] = 0.0;
    struct Case {
        int Code;
        std::vector<std::string> Notes;
    };
    for (const Case& k : {Case{930, {f_MeldText(40831), f_MeldText(40833)}},
                          Case{932, {f_MeldText(40830), f_MeldText(40832)}}}) {
        const Drawn d = draw_summary(f, k.Code, 0);
        EXPECT_EQ(d.Labels, k.Notes) << k.Code;
        EXPECT_EQ(d.Rows, 0);
    }
    // With a value the heat generators get their rows instead.
    BDaten.Ber[c].ItemErg[result_index::SupplyAirPressure][1] = 3.0;
    const Drawn d = draw_summary(f, 930, 0);
    EXPECT_EQ(std::count(d.Labels.begin(), d.Labels.end(), f_MeldText(40831)), 0);
    EXPECT_GE(d.Labels.size(), 2u);
}

} // namespace

// A chimney whose products are all moisture-resistant runs wet while the
// regime is on automatic, and is graded against 0 degC. Showing the results
// must leave the regime automatic: otherwise the code that the last computed
// case left behind is what the saved project carries, and the reopened project
// is graded against the dew point instead.
TEST_F(ResultPage, AutomaticWetRegimeGradesTheSameBeforeAndAfterReopening)
{
    computed([] {
        scenario_a();
        EDaten.KonzepE.BetriebsweiseW.Code = 1;
        EDaten.KonzepE.BetriebsweiseW.State = 3; // as a new project has it
        Arr<std::int32_t, 0, 33> list;
        P_ListSchoSections(list);
        for (std::int32_t s : list)
            if (s >= 0) EDaten.AKManE[f_SManSetOfLetter(s)].FU.Code = 2;
    });
    const TSummaryValues before = BDaten.SummaryValues;
    EXPECT_NEAR(before.Tg[1], 0.0, 1e-9) << "wet operation: the limit temperature is 0 degC";
    open();
    EXPECT_TRUE(EDaten.KonzepE.BetriebsweiseW.State & 1) << "the regime stays on automatic";
    EXPECT_TRUE(EDaten.KonzepE.BetriebsweiseW.State & 2) << "and is marked as shown";
    EXPECT_EQ(EDaten.KonzepE.BetriebsweiseW.Code % 10, 2);

    const std::string dir = ::testing::TempDir() + "vx_result_regime";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/wet.vbq";
    ASSERT_TRUE(f_SaveFile(file, '.', false));
    vx::test::reset_engine_project();
    fresh_run();
    ASSERT_TRUE(f_LoadFile(file, '-', false));
    f_ComputeAll(false, "");
    ASSERT_TRUE(ResultsValid) << vx::invalid_run_reason();
    const TSummaryValues after = BDaten.SummaryValues;
    for (int load : {0, 1}) {
        SCOPED_TRACE(load);
        EXPECT_DOUBLE_EQ(after.Tg[load], before.Tg[load]) << "limit temperature";
        EXPECT_DOUBLE_EQ(after.Tiob[load], before.Tiob[load]) << "inner wall temperature at the top";
        EXPECT_DOUBLE_EQ(after.Tp[load], before.Tp[load]) << "dew point";
    }
    std::filesystem::remove_all(dir);
}

namespace {

// A case whose pressure balance does not close is never an ordinary result:
// the run has no valid results, the case is neither computed nor graded,
// and it is named (case, the heat generators that fire) on the result page,
// in the notices the printout prints under its result type and in the
// answer of an unattended job. The plant: boilers whose outlet fan cuts out
// above 250 m3/h, a flow that its pressure drives them past.
TEST_F(ResultPage, ACaseThatDoesNotBalanceIsNamedAndTheResultsAreNotValid)
{
    computed([] { vx::test::boilers_with_a_fan_that_cuts_out(250); }, false);
    int c = 0;
    while (c <= 123 && !vx::gRun.Unbalanced[c]) ++c;
    ASSERT_LE(c, 123);
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(f_CaseActive(c));
    const TBer& b = BDaten.Ber[c];
    EXPECT_FALSE(b.Berechnet);
    EXPECT_FALSE(b.Konvergiert);
    for (int a = 0; a <= 95; ++a) EXPECT_EQ(b.ItemNote[grade_index::PressureCondition][a], 0) << a;
    EXPECT_GT(vx::gRun.Imbalance[c], 0.05);
    // "Load case %% (heat generators in operation: %%) ...": the synthetic
    // message table reads "M<id> %% %%".
    const std::string named = "M92395 " + std::to_string(c) + " ";
    EXPECT_EQ(vx::unbalanced_case_text(c).rfind(named, 0), 0u) << vx::unbalanced_case_text(c);
    EXPECT_EQ(vx::invalid_run_reason(), vx::unbalanced_case_text(c));

    // The reasons: one per case without a result, the first for case c;
    // where a heat generator in operation cannot discharge its flue gas the
    // reason names it and leads to the cross-section of its connecting
    // piece (a heat generator out of operation is not named so).
    const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
    ASSERT_FALSE(reasons.empty());
    EXPECT_EQ(reasons.front().Case, c);
    std::size_t at = reasons.size();
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        EXPECT_NE(reasons[i].Page, 0) << vx::run_reason_text(reasons[i]);
        if (reasons[i].Message == vx::kMsgCaseCannotDischarge && at == reasons.size()) at = i;
        if (reasons[i].Message == vx::kMsgCaseCannotDischarge) {
            EXPECT_TRUE(f_WerzActiveInCase(reasons[i].Case, std::stoi(reasons[i].Values[2])))
                << vx::run_reason_text(reasons[i]);
        }
    }
    ASSERT_LT(at, reasons.size());
    const vx::TRunReason& why = reasons[at];
    EXPECT_EQ(why.Page, page_id::ConnectorProduct);
    const std::string reason = "M96204 " + std::to_string(why.Case) + " ";
    EXPECT_EQ(vx::run_reason_text(why).rfind(reason, 0), 0u) << vx::run_reason_text(why);

    // The result page names it, and its button leads to that field.
    TvxForm& f = open();
    int shown = 0;
    for (int i = 1; i <= f.Labels.Used; ++i) shown += f.Labels[i].Caption() == vx::run_reason_text(why) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    TDatSB* go = nullptr;
    for (int i = 1; i <= f.Buttons.Used && !go; ++i)
        if (f.Buttons[i].Visible() && f.Buttons[i].GlyphName == "SB_GoTo" &&
            f.Buttons[i].Tag == static_cast<std::int32_t>(at))
            go = &f.Buttons[i];
    ASSERT_NE(go, nullptr);
    P_RegisterConnectorPages();
    go->Click();
    ASSERT_NE(CurrentForm, nullptr);
    EXPECT_EQ(CurrentForm->PageNo, page_id::ConnectorProduct);
    ASSERT_NE(f_ActiveElement(), nullptr);
    EXPECT_EQ(f_ActiveElement()->ValueRec.address(), why.Record);
    // The printout's notices of the case's result type.
    for (int t : vx::result_types_of_case(c))
        EXPECT_NE(f_HinweisText(t, false).find(named), std::string::npos) << t << ": " << f_HinweisText(t, false);
    // The answer of an unattended job: an error line for each case without
    // a result, this one's with the same reason. (The
    // window's check lines, the reasons among them, are collected for an
    // answer too; a job run starts its answer afresh.)
    AutomatCheckList.clear();
    P_AutomatNoValidResult();
    ASSERT_EQ(AutomatCheckList.size(), vx::cases_not_computed().size());
    EXPECT_EQ(AutomatCheckList[0].rfind("!M10200", 0), 0u) << AutomatCheckList[0];
    int said = 0;
    for (const std::string& l : AutomatCheckList) said += l.find(reason) != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1) << reason;
}

} // namespace
