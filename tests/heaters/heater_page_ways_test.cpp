// The heat-generator pages tell a new user the way on, in German and in
// English, with the program's own data: a character typed into a row that
// only shows its value names the page where it is entered; F5 on a draught
// whose sign switch waits says what comes first, and F4 then F5 do it; F7
// on the overview opens the assignment that splits a shared data set; the
// efficiency the program assumes for an appliance of one's own says what it
// is and how to enter the real one; a value not given shows an empty field
// on the flue-gas page, not "0" with its unit.
#include "calc/calc_service.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "platform/system/files.h"
#include "texts/info/info_texts.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/env_testing.h"
#include "support/page_journey.h"
#include "support/page_journey_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace heater_page_ways_test {

using vx::test::PageJourney;

constexpr std::int64_t kMeldShownOnly = 98560;
constexpr std::int64_t kMeldSignSwitchAfterF4 = 98562;
constexpr std::int64_t kMeldSignSwitchAfterValue = 98563;
constexpr std::int64_t kMeldEfficiencyFromOutputAndInput = 96323;
constexpr std::int64_t kMeldEfficiencyDefault = 98564;
// Help topics: the heater sizing window of page 61, the overview's rows.
constexpr std::int32_t kHelpSizingWindow = 6060;
constexpr std::int32_t kHelpOverviewRow = 2810;
constexpr std::int32_t kHelpMasonryFuelWindow = 17600;
// Text 1002: the caption of the masonry heater's heat output.
constexpr int kTextMasonryHeatOutput = 1002;

class HeaterPageWays : public vx::test::PageJourneyTest {
protected:
    void SetUp() override
    {
        PageJourneyTest::SetUp();
        MeldRec = TMeldRec{};
    }
    static TWerzE& boiler() { return EDaten.WerzE[f_WerzSetOfLetter(1)]; }
    // The help block of the topic in the run's language as F1 finds it in
    // the help file: empty when the topic has none of its own.
    std::string help_block(std::int32_t topic) const
    {
        std::string help;
        if (!vx::sys::read_file_whole(std::string(VX_SOURCE_DIR) + (GetParam() == 1 ? "/data/info/vbx_INF_DEU.RTF"
                                                                                      : "/data/info/vbx_INF_ENG.RTF"),
                                      help))
            return {};
        const auto at = help.find("##" + std::to_string(topic) + "\r\n");
        if (at == std::string::npos) return {};
        return help.substr(at, help.find("##", at + 2) - at);
    }
    // A hand-entered appliance: the category chosen on the data page, its
    // output typed on the flue-gas page.
    void own_appliance(std::int32_t category, const std::string& output)
    {
        PageJourney& j = *journey;
        j.open(page_id::Heater, 1);
        j.pick(j.row_by_id(page_id::Heater, 6010), category);
        j.open(page_id::HeaterData, 1);
        j.type(page_id::HeaterData, &boiler().QN[2], output);
        j.open(page_id::HeaterData, 1);
    }
    // The key a user presses on the row shown, as the main window passes it on.
    static void action_on_row(TMV* r, std::uint8_t action)
    {
        ASSERT_NE(r, nullptr);
        P_ActivateElement(CurrentForm, r);
        MeldRec = TMeldRec{};
        P_AktiviereAktion(action, true);
    }
    // The warning waiting to be shown, as words a user reads: no message
    // key, no unfilled placeholder.
    static void expect_readable_warning(const std::string& text)
    {
        EXPECT_TRUE(MeldRec.pending);
        EXPECT_EQ(MeldRec.kind, mkWarning);
        EXPECT_EQ(text.find("%%"), std::string::npos) << text;
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text.substr(0, 1), "M") << text;
    }
};

// The heater page's "nominal heat output" shows the value set on the
// flue-gas page: a digit typed there says so and names that page; F1 on it
// names the button beside it.
TEST_P(HeaterPageWays, TypingIntoAWindowRowNamesThePageWhereTheValueIsEntered)
{
    own_appliance(10, "18");
    PageJourney& j = *journey;
    TvxForm* f = j.open(page_id::Heater, 1);
    ASSERT_NE(f, nullptr);
    TMV* sizing = j.row_by_id(page_id::Heater, kHelpSizingWindow);
    ASSERT_NE(sizing, nullptr) << j.faults_text();
    ASSERT_EQ(sizing->Kind, 'F');
    P_ActivateElement(CurrentForm, sizing);
    const std::string shownBefore = sizing->Text;
    char typed = '2';
    sizing->CaptionPart()->KeyPress(typed);
    EXPECT_EQ(sizing->Text, shownBefore);
    expect_readable_warning(MeldRec.text);
    const std::string page = f_AblaCaption(page_id::HeaterData);
    ASSERT_FALSE(page.empty());
    EXPECT_NE(MeldRec.text.find(page), std::string::npos) << MeldRec.text;
    EXPECT_NE(MeldRec.text.find(vx::trim_text(sizing->f_EditText())), std::string::npos) << MeldRec.text;
    EXPECT_NE(MeldRec.text.find("F2"), std::string::npos) << MeldRec.text;
    // A blank is the key that opens the page: it raises no warning.
    MeldRec = TMeldRec{};
    char blank = ' ';
    sizing->P_CharHook(blank);
    EXPECT_FALSE(MeldRec.pending);

    const std::string block = help_block(kHelpSizingWindow);
    ASSERT_FALSE(block.empty());
    EXPECT_NE(block.find(GetParam() == 1 ? "Schaltfl\\'e4che neben dem Feld" : "button beside the field"),
              std::string::npos) << block;
}

// A pellet boiler's draught of 9 Pa is the program's default, locked: F5
// says that F4 comes first; F4 then F5 turn it into the fan's positive
// pressure. With no draught at all F5 asks for the amount first.
TEST_P(HeaterPageWays, F5OnAWaitingDraughtSaysWhatComesFirst)
{
    own_appliance(57, "15");
    PageJourney& j = *journey;
    TWerzE& w = boiler();
    ASSERT_NE(w.PW[2].State & 1, 0) << "the default draught is locked";
    ASSERT_GT(w.PW[2].Value, 0.0);
    action_on_row(j.row(page_id::HeaterData, &w.PWX[2]), action_code::RowExtraCommand);
    expect_readable_warning(MeldRec.text);
    EXPECT_EQ(MeldRec.text, f_MeldText(kMeldSignSwitchAfterF4));
    EXPECT_GT(w.PW[2].Value, 0.0) << "nothing switched";

    action_on_row(j.row(page_id::HeaterData, &w.PWX[2]), action_code::ToggleProgramMark);
    j.open(page_id::HeaterData, 1);
    action_on_row(j.row(page_id::HeaterData, &w.PWX[2]), action_code::RowExtraCommand);
    EXPECT_FALSE(MeldRec.pending) << MeldRec.text;
    EXPECT_LT(w.PW[2].Value, 0.0) << "the fan's positive pressure";

    // Released and set to 0: the switch waits for an amount.
    j.type(page_id::HeaterData, &w.PWX[2], "0");
    j.open(page_id::HeaterData, 1);
    ASSERT_EQ(w.PW[2].State & 1, 0);
    action_on_row(j.row(page_id::HeaterData, &w.PWX[2]), action_code::RowExtraCommand);
    expect_readable_warning(MeldRec.text);
    EXPECT_EQ(MeldRec.text, f_MeldText(kMeldSignSwitchAfterValue));
}

// A pellet boiler of one's own of 15 kW with no efficiency given gets the
// default the category and fuel give at that output, about 74 % (heat input
// 20.25 kW); its locked row says so and that F4 lets the real one be typed,
// which then sets the heat input.
TEST_P(HeaterPageWays, AnAssumedEfficiencySaysWhereItComesFromAndHowToEnterTheRealOne)
{
    own_appliance(57, "15");
    PageJourney& j = *journey;
    TWerzE& w = boiler();
    EXPECT_NEAR(w.QF[2].Value, 20.25, 1e-9);
    EXPECT_NEAR(w.QN[2].Value / w.QF[2].Value, 0.7407, 1e-4);
    // F5 on the heat input shows the efficiency in its place.
    action_on_row(j.row(page_id::HeaterData, &w.QF[2]), action_code::RowExtraCommand);
    j.open(page_id::HeaterData, 1);
    TMV* eta = j.row(page_id::HeaterData, &w.Eta[2]);
    ASSERT_NE(eta, nullptr) << j.faults_text();
    ASSERT_NE(eta->State & 1, 0);
    MeldRec = TMeldRec{};
    eta->P_SetInputStateMeld();
    expect_readable_warning(MeldRec.text);
    EXPECT_NE(MeldRec.text.find(f_MeldText(kMeldEfficiencyDefault)), std::string::npos) << MeldRec.text;
    EXPECT_EQ(MeldRec.text.find(f_MeldText(kMeldEfficiencyFromOutputAndInput)), std::string::npos) << MeldRec.text;
    EXPECT_NE(MeldRec.text.find("F4"), std::string::npos) << MeldRec.text;

    action_on_row(eta, action_code::ToggleProgramMark);
    j.open(page_id::HeaterData, 1);
    j.type(page_id::HeaterData, &w.Eta[2], "90");
    j.open(page_id::HeaterData, 1);
    EXPECT_NEAR(w.Eta[2].Value, 0.9, 1e-9);
    EXPECT_NEAR(w.QF[2].Value, 16.67, 1e-9);
}

// The overview's rows name the heat generators that share a data set; their
// help says so and names F7, and F7 there opens the assignment that splits
// the set, as the main window's button with "(F7)" in its hint does. The
// summary beside a row names the fuel in the user's language, also in a
// project made in the other one, and no output that is not given.
TEST_P(HeaterPageWays, OverviewRowsSayWhatTheyHoldAndF7OpensTheAssignment)
{
    PageJourney& j = *journey;
    TWerzE& w = boiler();
    w.Brennstoff.Code = 20;
    w.Brennstoff.Text = GetParam() == 1 ? "Natural gas E" : "Erdgas E";
    TvxForm* f = j.open(page_id::HeaterAssignment);
    ASSERT_NE(f, nullptr) << j.faults_text();
    std::string summary;
    for (int i = 1; i <= f->Labels.Used; ++i) summary += f->Labels[i].Caption() + "\n";
    EXPECT_NE(summary.find(GetParam() == 1 ? "Erdgas E" : "Natural gas E"), std::string::npos) << summary;
    EXPECT_EQ(summary.find(w.Brennstoff.Text), std::string::npos) << summary;
    // No output is given yet: the summary shows none, not "0 kW".
    ASSERT_FALSE(w.QN[2].Value > 0.0);
    EXPECT_EQ(summary.find(" kW"), std::string::npos) << summary;
    TMV* set = j.row_by_id(page_id::HeaterAssignment, kHelpOverviewRow);
    ASSERT_NE(set, nullptr) << j.faults_text();
    P_ActivateElement(CurrentForm, set);
    f_NavigateKey(set, kKeyF1 + 6, 0, 0);
    EXPECT_EQ(f_CurrentPageNo(), page_id::AssignmentButtons);

    const std::string block = help_block(kHelpOverviewRow);
    ASSERT_FALSE(block.empty()) << "the overview row has its own help";
    EXPECT_NE(block.find("F7"), std::string::npos) << block;
}

// A value not given shows an empty field on the flue-gas page, never "0"
// with its unit: a new heat generator's flue-gas temperature (0 degC until
// entered), and the flows, composition and opening sizes an appliance of
// one's own has not been given. A draught or a humidity of 0 is a value and
// shows as one. Passing through an empty field changes nothing; a typed
// value shows.
TEST_P(HeaterPageWays, ValuesNotGivenShowEmptyOnTheFlueGasPage)
{
    PageJourney& j = *journey;
    struct Row {
        const char* What;
        std::int32_t Category;
        std::function<TZahl&(TWerzE&)> Field;
        bool Empty;
    };
    const Row rows[] = {
        {"oil boiler: flue-gas temperature", 10, [](TWerzE& w) -> TZahl& { return w.TW[2]; }, true},
        {"oil boiler: derived mass flow", 10, [](TWerzE& w) -> TZahl& { return w.mW[2]; }, false},
        {"oil boiler: draught", 10, [](TWerzE& w) -> TZahl& { return w.PWX[2]; }, false},
        {"wood stove: flue-gas temperature", 57, [](TWerzE& w) -> TZahl& { return w.TW[2]; }, true},
        {"open fireplace: width of the opening", 80, [](TWerzE& w) -> TZahl& { return w.OKBoA; }, true},
        {"open fireplace: height of the opening", 80, [](TWerzE& w) -> TZahl& { return w.OKOeH; }, true},
        {"open fireplace: the program's CO2 of 1 %", 80, [](TWerzE& w) -> TZahl& { return w.Co2W[2]; }, false},
        {"open fireplace: mass flow", 80, [](TWerzE& w) -> TZahl& { return w.mW[2]; }, true},
        {"open fireplace: combustion air", 80, [](TWerzE& w) -> TZahl& { return w.VbrLuft[2]; }, true},
        {"open fireplace: draught of 0 Pa", 80, [](TWerzE& w) -> TZahl& { return w.PWX[2]; }, false},
        {"category 100: mass flow", 100, [](TWerzE& w) -> TZahl& { return w.mW[2]; }, true},
        {"category 100: humidity of 0", 100, [](TWerzE& w) -> TZahl& { return w.RelFeu[2]; }, false},
        {"category 100: derived flue-gas temperature", 100, [](TWerzE& w) -> TZahl& { return w.TW[2]; }, false},
        {"masonry heater: mass flow", 91, [](TWerzE& w) -> TZahl& { return w.mW[2]; }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.What);
        j.new_project();
        own_appliance(r.Category, "15");
        TMV* row = j.row(page_id::HeaterData, &r.Field(boiler()));
        ASSERT_NE(row, nullptr) << j.shown_rows(page_id::HeaterData);
        EXPECT_EQ(row->Text.empty(), r.Empty) << j.shown_rows(page_id::HeaterData);
    }

    // Leaving the empty field untouched keeps the stored value and the
    // project unchanged; a typed temperature shows and is stored in K.
    j.new_project();
    own_appliance(10, "15");
    TWerzE& w = boiler();
    const double before = w.TW[2].Value;
    TMV* tw = j.row(page_id::HeaterData, &w.TW[2]);
    ASSERT_NE(tw, nullptr);
    ProjectModified = false;
    P_ActivateElement(CurrentForm, tw);
    P_CommitActiveElement(true);
    EXPECT_FALSE(ProjectModified);
    EXPECT_EQ(w.TW[2].Value, before);
    j.type(page_id::HeaterData, &w.TW[2], "160");
    j.open(page_id::HeaterData, 1);
    EXPECT_NEAR(w.TW[2].Value, 433.0, 1e-9);
    tw = j.row(page_id::HeaterData, &w.TW[2]);
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(tw->Text, "160");

    // The data page's window of a masonry heater names its product but no
    // output before one is given.
    j.new_project();
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 91);
    j.open(page_id::Heater, 1);
    TMV* fuel = j.row_by_id(page_id::Heater, kHelpMasonryFuelWindow);
    ASSERT_NE(fuel, nullptr) << j.shown_rows(page_id::Heater);
    EXPECT_EQ(fuel->Text.find("0 kW"), std::string::npos) << fuel->Text;
    EXPECT_NE(fuel->Text.rfind(" /", 0), 0u) << fuel->Text;
    EXPECT_FALSE(fuel->Text.empty());
}

// An open fireplace is sized by its opening: after the opening typed, Tab
// passes the CO2 and the mass flow, which the program derives, without
// typing; nothing is said and nothing changes (the empty CO2 was taken as
// 0 % and raised to 0.3 % with an error, the mass flow was not derived).
TEST_P(HeaterPageWays, TabThroughAnOpenFireplaceChangesNothing)
{
    PageJourney& j = *journey;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 80);
    TvxForm* page = j.open(page_id::HeaterData, 1);
    ASSERT_NE(page, nullptr) << j.faults_text();
    // No cross-section of an opening not yet given (it read "0 cm²").
    for (int i = 1; i <= page->Labels.Used; ++i)
        EXPECT_EQ(page->Labels[i].Caption().find(" 0 cm"), std::string::npos) << page->Labels[i].Caption();
    TWerzE& w = boiler();
    j.type(page_id::HeaterData, &w.OKBoA, "80");
    j.type(page_id::HeaterData, &w.OKOeH, "60");
    for (TZahl* passed : {&w.Co2W[2], &w.mW[2], &w.VbrLuft[2], &w.TW[2]}) {
        TMV* r = j.row(page_id::HeaterData, passed);
        ASSERT_NE(r, nullptr) << j.shown_rows(page_id::HeaterData);
        const double before = passed->Value;
        const std::string shown = r->Text;
        MeldRec = TMeldRec{};
        P_ActivateElement(CurrentForm, r);
        P_CommitActiveElement(true);
        EXPECT_FALSE(MeldRec.pending) << r->Caption << ": " << MeldRec.text;
        EXPECT_EQ(passed->Value, before) << r->Caption << " was \"" << shown << "\"";
    }
    // Back on the page, the program's values for the opening show.
    j.open(page_id::Heater, 1);
    j.open(page_id::HeaterData, 1);
    EXPECT_NEAR(w.Co2W[2].Value, 0.01, 1e-12);
    EXPECT_NEAR(w.TW[2].Value, 353.0, 1e-9);
    EXPECT_GT(w.mW[2].Value, 0.0);
    TMV* mw = j.row(page_id::HeaterData, &w.mW[2]);
    ASSERT_NE(mw, nullptr);
    EXPECT_FALSE(mw->Text.empty());
}

// A masonry heater's data page has no row for its output: its windows show
// what the masonry-heater pages hold. F1 on each window says where its value
// is entered (its own help, or the generic one naming the page it opens);
// the first names the heat output of the masonry heater, which a new user
// looked for and found only "This field shows a value".
TEST_P(HeaterPageWays, MasonryHeaterWindowsSayWhereTheirValuesAreEntered)
{
    PageJourney& j = *journey;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 91);
    // Before an output is given, the masonry heater's first page shows its
    // output, surface, heat input and fuel empty and names no least surface
    // (it showed "0 kW", "0 kg" and "At least 0 m²").
    TvxForm* fuelPage = j.open(page_id::MasonryHeaterFuel, 1);
    ASSERT_NE(fuelPage, nullptr) << j.faults_text();
    TWerzE& w = boiler();
    for (TZahl* z : {&w.GO.QN, &w.GO.AktiveOberflaeche, &w.QN[2], &w.QF[2], &w.GO.Brennstoffmenge,
                     &w.GO.Brennstoffdurchsatz}) {
        TMV* r = j.row(page_id::MasonryHeaterFuel, z);
        ASSERT_NE(r, nullptr) << j.shown_rows(page_id::MasonryHeaterFuel);
        EXPECT_EQ(r->Text, "") << r->Caption;
    }
    for (int i = 1; i <= fuelPage->Labels.Used; ++i)
        EXPECT_EQ(fuelPage->Labels[i].Caption().find(" 0 m"), std::string::npos) << fuelPage->Labels[i].Caption();
    j.type(page_id::MasonryHeaterFuel, &boiler().GO.QN, "8");
    EXPECT_NE(j.row(page_id::MasonryHeaterFuel, &w.GO.Brennstoffmenge)->Text, "");
    TvxForm* f = j.open(page_id::Heater, 1);
    ASSERT_NE(f, nullptr) << j.faults_text();
    int windows = 0;
    for (int i = 1; i <= f->Rows.Used; ++i) {
        const TMV& r = f->Rows[i];
        if (!r.RowVisible || r.Kind != 'F') continue;
        ++windows;
        EXPECT_TRUE(!help_block(r.InfoIds[1]).empty() || r.LinkedPage != 0)
            << r.Caption << " (" << r.InfoIds[1] << "): F1 says only that it shows a value";
    }
    EXPECT_GE(windows, 5) << j.shown_rows(page_id::Heater);
    // The fire chamber's grate is captioned in the user's language (the
    // English page read "Rost").
    j.open(page_id::MasonryHeaterFireChamber, 1);
    TMV* grate = j.row(page_id::MasonryHeaterFireChamber, &boiler().GO.Rost);
    ASSERT_NE(grate, nullptr) << j.shown_rows(page_id::MasonryHeaterFireChamber);
    EXPECT_EQ(grate->Caption, GetParam() == 1 ? "Rost" : "Grate");
    const std::string output = f_Text(st[kTextMasonryHeatOutput]).substr(1);
    EXPECT_NE(help_block(kHelpMasonryFuelWindow).find(vx::rtf_value(output)), std::string::npos)
        << help_block(kHelpMasonryFuelWindow);
}

INSTANTIATE_TEST_SUITE_P(Languages, HeaterPageWays, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "German" : "English"; });

} // namespace heater_page_ways_test
