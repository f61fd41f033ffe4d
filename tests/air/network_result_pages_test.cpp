// The two result pages of a combustion-air network on the proof of one
// installation room of 40 m3 (house type 1) with a 20 kW gas boiler: the
// selector's choices, the proposals and where they lead, the sizing button,
// the room rows of page 144 and the keys of both pages.
#include "air/pages/network_pages.h"
#include "core/ids/action_codes.h"

#include "air/pages/network_tables.h"
#include "calc/record/calc_data.h"
#include "core/numbers/numeric.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "shell/window/actions.h"
#include "ui/page_history.h"
#include "shell/window/main_buttons.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/meld_types.h"
#include "texts/texts_state.h"
#include "tests/air/network_pages_fixture.h"
#include "tests/air/network_scenario.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

class ResultPages : public NetworkPages {
protected:
    void SetUp() override
    {
        NetworkPages::SetUp();
        single_room_gas_boiler();
        vx::gTexts.MeldLog.clear();
        vx::gTexts.MeldAnswer = true;
    }
    // Calculates network 1 from its overview (command 37), which opens page 143.
    TvxForm& calculate()
    {
        open_overview(1);
        P_AktiviereAktion(action_code::NetworkCompute);
        return host(143);
    }
    static TvxForm& choose(std::int32_t code)
    {
        LvbResultSelector.Code = code;
        P_LvbResultSelectorChanged();
        return host(143);
    }
    static std::vector<std::int64_t> meld_ids()
    {
        std::vector<std::int64_t> ids;
        for (const TMeldShown& m : vx::gTexts.MeldLog) ids.push_back(std::stoll(m.text.substr(1, m.text.find(' ') - 1)));
        return ids;
    }
};

TEST_F(ResultPages, SelectorListsTheSummaryAndTheEvaluatedGroups)
{
    TvxForm& f = calculate();
    ASSERT_EQ(f.PageNo, 143);
    EXPECT_EQ(res(1).GroupResult(1, 1), 1);
    EXPECT_EQ(res(1).GroupResult(2, 1), -1);
    TMV* selector = prow(143, &LvbResultSelector);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->LayoutCode, "N.X4");
    EXPECT_EQ(selector->OnList, P_FillLvbResultChoices);
    EXPECT_EQ(selector->InfoIds[1], 12000);
    P_FillLvbResultChoices();
    ASSERT_EQ(AwWorkList.size(), 5u);
    EXPECT_EQ(AwWorkList[0].substr(0, 10), "99;;00;;;;");
    EXPECT_EQ(AwWorkList[1], "-2");
    EXPECT_EQ(AwWorkList[2].substr(0, 20), "101;;00;Aw_ErgOK1;;;");
    EXPECT_EQ(AwWorkList[3], "-2");
    EXPECT_EQ(AwWorkList[4].substr(0, 21), "201;;00;Aw_ErgNOK1;;;");
    EXPECT_EQ(LvbResultSelectorCodes[0], 99);
    EXPECT_EQ(LvbResultSelectorCodes[1], 101);
    EXPECT_EQ(LvbResultSelectorCodes[2], 201);
    EXPECT_EQ(LvbResultSelectorCodes[3], 0);
    // The step buttons walk the same choices.
    LvbResultSelector.Code = 99;
    EXPECT_TRUE(f_NextStep(&f, true, 0));
    EXPECT_EQ(LvbResultSelector.Code, 101);
    EXPECT_TRUE(f_NextStep(&f, true, 0));
    EXPECT_EQ(LvbResultSelector.Code, 201);
    EXPECT_TRUE(f_PrevStep(&f, true, 0));
    EXPECT_EQ(LvbResultSelector.Code, 101);

    // A network without an evaluated group lists the summary and the separators.
    for (int i = 1; i <= 2; ++i) res(1).GroupResult(i, 1) = 0;
    P_FillLvbResultChoices();
    EXPECT_EQ(AwWorkList.size(), 3u);
    EXPECT_EQ(LvbResultSelectorCodes[1], 0);
}

TEST_F(ResultPages, ProposalsByTheWaysOfTheInstallationRoom)
{
    calculate();
    struct Case {
        int Supply, Exhaust;
        std::vector<std::int64_t> Messages;
        std::vector<int> Pages;
    };
    for (const Case& c : {
             Case{-1, -1, {80010, 80030, 80060}, {128, 50, 50}},
             Case{2, 2, {80010, 80040, 80070}, {128, 51, 54}},
             Case{13, 23, {80010, 80050, 80052, 80080, 80082}, {128, 51, 51, 54, 54}},
             Case{4, 4, {80010, 30000, 80090}, {128, 50, 50}},
         }) {
        room(1, 1).RZulArtE = sel(c.Supply);
        room(1, 1).RAblArtE = sel(c.Exhaust);
        P_FillLvbOptiChoices();
        ASSERT_EQ(AwWorkList.size(), c.Messages.size() + 2) << c.Supply;
        for (std::size_t k = 0; k < c.Messages.size(); ++k) {
            const std::string& line = AwWorkList[k];
            EXPECT_EQ(line.substr(0, 26), "100000;;00;Aw_WoFiGoto;;;M") << line;
            EXPECT_NE(line.find("M" + std::to_string(c.Messages[k])), std::string::npos) << line;
            EXPECT_NE(line.find(";;;;;0;" + std::to_string(c.Pages[k]) + ";1;-1;"), std::string::npos) << line;
        }
        EXPECT_EQ(AwWorkList[c.Messages.size()], "-2;;00;;;;");
        const std::string& last = AwWorkList.back();
        EXPECT_NE(last.find("M80100"), std::string::npos);
        const std::string tail = ";;;;;38;0;1;-1;-1;0;";
        EXPECT_EQ(last.substr(last.size() - tail.size()), tail);
    }
    // Category 3 proposes the first free room after room 1.
    nine_rooms(1);
    room(1, 5).RBezE = sel(-1);
    room(1, 1).RZulArtE = sel(2);
    room(1, 1).RAblArtE = sel(2);
    P_FillLvbOptiChoices();
    EXPECT_NE(AwWorkList[1].find("M80020"), std::string::npos);
    EXPECT_NE(AwWorkList[1].find(";;;;;0;128;1;-1;5;"), std::string::npos);
}

TEST_F(ResultPages, FieldHandlesNameTheirRecords)
{
    struct Case {
        TLvbField Field;
        int Room, Index;
        TValueRec Record;
    };
    TLvbE& l = net(2);
    for (const Case& c : {
             Case{TLvbField::RoomVolume, 3, 0, &l.RaumE[3].RVolE},
             Case{TLvbField::RoomName, 9, 0, &l.RaumE[9].RBezE},
             Case{TLvbField::SupplyKind, 1, 0, &l.RaumE[1].RZulArtE},
             Case{TLvbField::OpeningArea, 1, 2, &l.RaumE[1].RLOeffE[2].QS.QA},
             Case{TLvbField::OpeningSide, 1, 1, &l.RaumE[1].RLOeffE[1].QS.QX},
             Case{TLvbField::DuctLength, 0, 21, &l.LKanE(2, 1).L},
             Case{TLvbField::DuctArea, 0, 33, &l.LKanE(3, 3).QS.QA},
             Case{TLvbField::OpeningArea, 1, 3, TValueRec()}, // no third opening
             Case{TLvbField::DuctLength, 0, 14, TValueRec()}, // no fourth section
             Case{TLvbField::RoomVolume, 0, 0, TValueRec()},
             Case{TLvbField::None, 1, 0, TValueRec()},
         }) {
        EXPECT_EQ(f_LvbFieldRecord(f_LvbFieldHandle(c.Field, 2, c.Room, c.Index)), c.Record)
            << static_cast<int>(c.Field) << " " << c.Room << " " << c.Index;
    }
    EXPECT_EQ(f_LvbFieldHandle(TLvbField::RoomVolume, 31, 1, 0), 0);
    EXPECT_EQ(f_LvbFieldRecord(-5), TValueRec());
    EXPECT_EQ(f_LvbFieldRecord(99 * 1000000 + 20101), TValueRec());
}

TEST_F(ResultPages, AProposalLandsOnItsFieldAndTheLastOneSizes)
{
    calculate();
    choose(201);
    TMV* proposals = prow(143, &LvbOptiChoice);
    ASSERT_NE(proposals, nullptr);
    EXPECT_EQ(proposals->OnCommit, P_RunGotoChoice);
    EXPECT_EQ(proposals->OnList, P_FillLvbOptiChoices2);
    EXPECT_EQ(proposals->LayoutCode, "N.20");
    EXPECT_EQ(proposals->FillRecs[0], TValueRec(&GotoFields[1]));
    // The supply way is missing: the proposal opens page 50 on that row.
    P_FillLvbOptiChoices();
    ChosenRowInfo = AwWorkList[1];
    P_RunGotoChoice(); // a commit without a choice goes nowhere
    EXPECT_EQ(host(143).PageNo, 143);
    CommitFromChoice = true;
    P_RunGotoChoice();
    CommitFromChoice = false;
    EXPECT_EQ(GotoFields[2].Code, 50);
    TvxForm& f = host(50);
    EXPECT_EQ(f.PageNo, 50);
    TMV* active = f_FormActiveElement(&f);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->ValueRec, TValueRec(&room(1, 1).RZulArtE));

    // The last proposal runs the sizing.
    calculate();
    choose(201);
    P_FillLvbOptiChoices();
    ChosenRowInfo = AwWorkList.back();
    CommitFromChoice = true;
    P_RunGotoChoice();
    CommitFromChoice = false;
    EXPECT_EQ(meld_ids(), (std::vector<std::int64_t>{10300}));
    EXPECT_EQ(room(1, 1).RZulArtE.Code, 2);
}

TEST_F(ResultPages, SizingButtonMendsTheFailedApplianceGroup)
{
    TvxForm& f = calculate();
    choose(201);
    EXPECT_TRUE(has_glyph(143, "SB_Opti"));
    EXPECT_FALSE(has_glyph(143, "SB_Details"));
    EXPECT_FALSE(has_glyph(143, "SB_Mail"));
    EXPECT_TRUE(has_glyph(143, "SB_Print"));
    TDatSB* opti = nullptr;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Opti") opti = &f.Buttons[i];
    ASSERT_NE(opti, nullptr);
    vx::gTexts.MeldAnswer = false; // Cancel leaves everything as it was
    opti->OnClickProc(*opti);
    EXPECT_EQ(room(1, 1).RZulArtE.Code, -1);
    vx::gTexts.MeldAnswer = true;
    vx::gTexts.MeldLog.clear();
    opti->OnClickProc(*opti);
    EXPECT_EQ(meld_ids(), (std::vector<std::int64_t>{10300}));
    EXPECT_EQ(room(1, 1).RZulArtE.Code, 2);
    EXPECT_NEAR(room(1, 1).RLOeffE[1].QS.QA.Value, 0.015, 1e-9);
    EXPECT_EQ(res(1).GroupResult(2, 1), 1);
    EXPECT_EQ(host(143).PageNo, 143);
    EXPECT_EQ(LvbResultSelector.Code, 201);

    // A mail address in the first address offers mailing.
    EDaten.AdrE.SubAdresse[1].Item[15].Text = "planer@example.org";
    choose(201);
    EXPECT_TRUE(has_glyph(143, "SB_Mail"));
}

// The proof, the choice of a group and the proposals row only change what
// the pages show; the sizing changes the openings of the project.
TEST_F(ResultPages, CalculationOpensOnlyTheResultPageAndOnlyTheSizingMarksTheProject)
{
    open_overview(1);
    ProjectModified = false;
    const std::uint32_t switches = vx::gPageSwitch.Switches;
    P_AktiviereAktion(action_code::NetworkCompute);
    ASSERT_EQ(host(143).PageNo, 143);
    EXPECT_FALSE(ProjectModified) << "calculation";
    // From the overview shown the calculation opens only the result page.
    EXPECT_EQ(vx::gPageSwitch.Switches, switches + 1);
    for (const TValueRec rec : {TValueRec(&LvbResultSelector), TValueRec(&LvbOptiChoice)}) {
        choose(201);
        TMV* row = prow(143, rec);
        ASSERT_NE(row, nullptr);
        P_CommitElement(row, true);
        EXPECT_FALSE(ProjectModified) << rec.address();
    }
    P_AktiviereAktion(action_code::NetworkSizeOpenings);
    EXPECT_EQ(meld_ids(), (std::vector<std::int64_t>{10300}));
    EXPECT_TRUE(ProjectModified) << "sizing";
    // A row of an input page still marks it.
    ProjectModified = false;
    open_overview(1);
    TMV* volume = prow(128, &room(1, 1).RVolE);
    ASSERT_NE(volume, nullptr);
    P_CommitElement(volume, false);
    EXPECT_TRUE(ProjectModified);
}

TEST_F(ResultPages, CategoryThreeHasDetailsInsteadOfSizing)
{
    nine_rooms(1);
    calculate();
    choose(LvbResultSelectorCodes[1] != 0 ? LvbResultSelectorCodes[1] : 99);
    const bool group = LvbResultSelector.Code != 99;
    EXPECT_FALSE(has_glyph(143, "SB_Opti"));
    EXPECT_EQ(has_glyph(143, "SB_Details"), group);
    vx::gTexts.MeldLog.clear();
    MeldRec = TMeldRec{};
    P_AktiviereAktion(action_code::NetworkSizeOpenings);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.text.substr(0, 7), "M200302");
    // F6 opens the rooms of the chosen group, F7 runs the sizing command.
    const TButtonDef f6 = P_ButtonDef(77, nullptr);
    EXPECT_EQ(f6.Page, 144);
    EXPECT_EQ(f6.Visible, group);
    const TButtonDef f7 = P_ButtonDef(80, nullptr);
    EXPECT_EQ(f7.Action, 38);
}

TEST_F(ResultPages, RoomRowsByCategoryAndView)
{
    struct Case {
        bool Nine;
        int Rows;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 9}}) {
        if (c.Nine) nine_rooms(1);
        calculate();
        LvbResultSelector.Code = 201;
        open(144);
        int rows = 0;
        const std::vector<std::string> l = plabels(144);
        for (int r = 1; r <= 9; ++r) rows += std::count(l.begin(), l.end(), "[@F+]" + f_RoomNumberText(r)) +
                                             std::count(l.begin(), l.end(), f_RoomNumberText(r));
        EXPECT_EQ(rows, c.Rows) << c.Nine;
        // The appliance group shows m3/h: the kW total times 1.6, rounded once.
        const double kw = res(1).Supply(2, 1)[0];
        EXPECT_TRUE(plabel(144, f_FmtFloat(f_RoundDecimals(2, kw * 1.6)))) << kw;
        EXPECT_EQ(has_glyph(144, "SB_F6LvbDisp2"), LvbViewMode == 1);
    }
    // F6 on page 144 switches the view.
    const TButtonDef f6 = P_ButtonDef(77, nullptr);
    EXPECT_EQ(f6.Action, 32);
    LvbViewMode = 1;
    P_AktiviereAktion(action_code::NetworkViewMode);
    EXPECT_EQ(LvbViewMode, 2);
    EXPECT_TRUE(has_glyph(144, "SB_F6LvbDisp1"));
    // Without a group chosen the page says so.
    LvbResultSelector.Code = 99;
    open(144);
    EXPECT_TRUE(plabel(144, "M90010"));
}

// The room table of page 144 in both views: every cell stands clear of its
// neighbours on the line, a link target names its room, nothing reads "?".
TEST_F(ResultPages, RoomTableCellsStayInTheirColumns)
{
    // The program's own lists, as the build compiled them: the link kinds
    // read as the user sees them.
    ProgramFolder = std::string(VX_PROG_DIR_DEFAULT) + "/";
    ASSERT_TRUE(vx::load_selection_lists());
    nine_rooms(1);
    room(1, 1).RBezE = sel(0, "Heizraum");
    room(1, 2).RVerbArtE = sel(40);
    room(1, 2).RVerbZuE = sel(1);
    net(1).RALDVorhE = code(2);
    calculate();
    for (int view : {1, 2}) {
        for (std::int32_t group : {101, 201}) {
            LvbViewMode = view;
            LvbResultSelector.Code = group;
            open(144);
            TvxForm& f = host(144);
            std::vector<const TTextLabel*> cells;
            for (int i = 1; i <= f.Labels.Used; ++i)
                if (f.Labels[i].Visible()) cells.push_back(&f.Labels[i]);
            for (const TTextLabel* a : cells) {
                EXPECT_NE(a->Caption(), "?") << view << " " << group << " at " << a->Left() << "," << a->Top();
                for (const TTextLabel* b : cells) {
                    if (a == b || a->Top() != b->Top() || a->Left() > b->Left()) continue;
                    EXPECT_LE(a->Left() + a->Width(), b->Left())
                        << view << " " << group << ": \"" << a->Caption() << "\" runs into \"" << b->Caption() << "\"";
                }
            }
            if (view == 1) {
                EXPECT_TRUE(plabel(144, "Heizraum")) << group;
            }
        }
    }
}

TEST_F(ResultPages, TheNetworkCheckTargetsTheCheckPageAndPrintingThePrintPage)
{
    // Command 36 asks for page 124 with the warnings open when the check
    // finds no error, with the errors open otherwise.
    struct Case {
        double Volume;
        std::int32_t Errors, Warnings;
    };
    for (const Case& c : {Case{40.0, -1, 2}, Case{0.0, 2, 1}}) {
        room(1, 1).RVolE = num(c.Volume);
        open_overview(1);
        vx::gCheck.CheckShowErrors.Code = -1;
        vx::gCheck.CheckShowWarnings.Code = -1;
        P_AktiviereAktion(action_code::NetworkCheck);
        if (c.Errors >= 0) {
            EXPECT_EQ(vx::gCheck.CheckShowErrors.Code, c.Errors);
        }
        EXPECT_EQ(vx::gCheck.CheckShowWarnings.Code, c.Warnings);
        EXPECT_EQ(vx::gPageHistory.Entries[vx::gPageHistory.HistoryPos].Page, 124);
    }
    TvxForm& f = calculate();
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Print") {
            EXPECT_EQ(f.Buttons[i].Page, 162);
        }
}

} // namespace
