// The result types of a run as the result page sees them: the active-type
// string, the result-type list, the callbacks of the page, the captions and
// the value line of one inlet.
#include "calc/record/result_index.h"
#include "calc/results/result_types.h"

#include "calc/heaters/heater_outlet_values.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/topology/installation_topology.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "shell/window/actions.h"
#include "shell/window/notice_signal.h"
#include "texts/captions/mode_texts.h"
#include "texts/format/value_format.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/page_switch.h"
#include "ui/page_history.h"
#include "shell/window/list_targets.h"
#include "ui/forms/widgets/input_row_state.h"

#include "../run/run_fixture.h"
#include "../run/run_projects.h"
#include "support/boiler_installations.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vx::test::num;
using vx::test::reset_engine_project;

// Checks what the result page shows after a run, using small installations computed by the real
// engine. A test builds a project, calls run(), then calls a page function and compares the
// globals it leaves behind: the row list, the type ids, the detail cases, the message record and
// the action trace. The static helpers copy those globals into plain strings and vectors, so that
// whole lists can be compared at once. All of this state is global, so a test that goes on to
// another installation calls reset_engine_project() and fresh_run() in between.
class ResultTypes : public vx::test::RunTest {
protected:
    // ASSERT macros need a void function and leave only run() itself: after a failed run the
    // calling test still goes on with whatever results stand.
    static void run()
    {
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(ResultsValid);
    }
    static void single_boiler()
    {
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        // The direct writes to EDaten come after the builder calls, so they hold whatever the
        // builder puts into these fields.
        EDaten.WerzE[1].mW[2] = num(0.01);
        EDaten.WerzE[1].Co2W[2] = num(0.09);
        EDaten.WerzE[1].QSAuto = vx::test::yes();
    }
    static std::string active_types()
    {
        // One character stands for each active type: "01356" means types 0, 1, 3, 5 and 6.
        std::string s;
        P_ActiveResultTypes(s);
        return s;
    }
    // The kind field of every row of the list.
    static std::vector<std::string> row_kinds()
    {
        std::vector<std::string> k;
        // The kind is the text before the first semicolon, so "1000;;00;" gives "1000". A row
        // without a semicolon comes back whole, because substr then runs to the end.
        for (const auto& r : AwWorkList) k.push_back(r.substr(0, r.find(';')));
        return k;
    }
    static std::vector<int> type_ids()
    {
        std::vector<int> ids;
        // A zero ends the used part of the array. The bound is tested first, so a completely
        // filled array is not read past hi.
        for (int i = ResultTypeIds.lo; i <= ResultTypeIds.hi && ResultTypeIds[i] != 0; ++i)
            ids.push_back(ResultTypeIds[i]);
        return ids;
    }
    struct Action {
        int Code;
        bool Commit;
    };
    static std::vector<Action> actions()
    {
        std::vector<Action> v;
        // Copies the two compared fields out of the trace, so the returned list stays usable after
        // the trace is reset.
        for (const vx::TActionCall& a : vx::gActions.Trace) v.push_back({a.Code, a.Commit});
        return v;
    }
};

TEST_F(ResultTypes, SingleOccupancyListsTypeOneBeforeTypeZero)
{
    struct Case {
        const char* name;
        bool stabiliser;
        std::string active;
        std::vector<std::string> kinds;
    };
    // A row's kind is 1000 plus its result type, and -2 is a separator. The second case shows that
    // list order is not numeric: the active string reads "01", but the row of type 1 stands above
    // that of type 0.
    const Case cases[] = {
        {"type 0 only", false, "0", {"1000"}},
        {"types 1 and 0", true, "01", {"1001", "-2", "1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stabiliser) {
            vx::test::gas_boiler_with_stabiliser(5);
            UserCfg.DruErgAuchOhneNL.Code = 2;
        } else {
            single_boiler();
        }
        run();
        EXPECT_EQ(active_types(), c.active);
        P_FillResultTypeList();
        // The heading of the additional entries has nothing below it and
        // goes with the trailing separators.
        EXPECT_EQ(row_kinds(), c.kinds);
        // The expected ids follow from the expected rows without the separators, which have no id:
        // "1001", "-2", "1000" gives 1001, 1000.
        std::vector<int> ids;
        for (const auto& k : c.kinds)
            if (k != "-2") ids.push_back(std::stoi(k));
        EXPECT_EQ(type_ids(), ids);
        EXPECT_EQ(ResultSelectionKept, -1);
        reset_engine_project();
        fresh_run();
    }
}

TEST_F(ResultTypes, SingleOccupancyRowCarriesModeTextsAndGradePicture)
{
    single_boiler();
    run();
    // The grade is set by hand after the run, so no failing installation is needed. The list takes
    // the grade over when it is filled, hence a new fill after each change: -1 puts the NOK
    // picture into the fourth field, 0 leaves that field empty.
    ResultGrades[result_type::WithoutSecondaryAir] = -1;
    P_FillResultTypeList();
    ASSERT_FALSE(AwWorkList.empty());
    const std::string& row = AwWorkList[0];
    // rfind with position 0 can match only at the start, which makes this a prefix test. The
    // reference points into the list that the next fill rebuilds, so the later check indexes the
    // list again.
    EXPECT_EQ(row.rfind("1000;;00;Aw_ErgNOK1;;;", 0), 0u) << row;
    ResultGrades[result_type::WithoutSecondaryAir] = 0;
    P_FillResultTypeList();
    EXPECT_EQ(AwWorkList[0].rfind("1000;;00;;;;", 0), 0u) << AwWorkList[0];
}

TEST_F(ResultTypes, MultipleOccupancyFollowsTypeOrderAndKeepsSeparators)
{
    vx::test::two_oil_boilers();
    run();
    EXPECT_EQ(active_types(), "01356");
    P_FillResultTypeList();
    // Types 2, 4, 15 and the whole group E C D A B are inactive: their rows
    // are missing, the separators of their groups stay.
    EXPECT_EQ(row_kinds(), (std::vector<std::string>{"1000", "-2", "1001", "1003", "-2", "-2", "1005", "1006"}));
    EXPECT_EQ(type_ids(), (std::vector<int>{1000, 1001, 1003, 1005, 1006}));
    // Caption, text 2, text 3, remark and the message reference as field 11.
    EXPECT_EQ(AwWorkList[2], "1001;;00;Aw_ErgOK1;;;" + f_ResultKindText(1) + ";;;;[M#40602]");
    // The first 19 characters reach just past the semicolon after the picture name; the caption
    // texts behind it are left out of this check.
    EXPECT_EQ(AwWorkList[0].substr(0, 19), "1000;;00;Aw_ErgOK1;");

    // With the value 4 the list gains the heading row -3 and the row 1990. Separators that would
    // be dropped at the end now stay, because a row follows them. With the value 1, set below, the
    // list ends at 1006 again.
    TestFlags = 4;
    P_FillResultTypeList();
    const auto kinds = row_kinds();
    // Guards the iterator end() - 5, which would be undefined on a shorter list.
    ASSERT_GE(kinds.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(kinds.end() - 5, kinds.end()),
              (std::vector<std::string>{"-2", "-3", "-2", "-2", "1990"}));
    EXPECT_EQ(AwWorkList.back(), "1990;;00;;;;Konvergenz;;;");
    EXPECT_EQ(AwWorkList[AwWorkList.size() - 4], "-3;;00;;;;" + f_Text(st[2783]));
    EXPECT_EQ(type_ids().back(), 1990);
    TestFlags = 1;
    P_FillResultTypeList();
    EXPECT_EQ(row_kinds().back(), "1006");
}

TEST_F(ResultTypes, DetailValuesByResultType)
{
    struct Case {
        const char* name;
        int selection;
        std::string cases; // empty: nothing shown and no action
        const char* sorry; // the deferred message, nullptr none
    };
    auto check = [](const Case& c) {
        SCOPED_TRACE(c.name);
        // Trace and message record are emptied first, so each row of the tables sees only the
        // effects of its own callback.
        vx::reset_actions();
        MeldRec = TMeldRec{};
        ResultSelection = c.selection;
        P_CbShowDetailValues();
        // DetailCases holds one character per case, with letters going on after 9: "6A" stands for
        // cases 6 and 10.
        EXPECT_EQ(DetailCases, c.cases);
        if (c.cases.empty()) {
            EXPECT_TRUE(actions().empty());
        } else {
            ASSERT_EQ(actions().size(), 1u);
            EXPECT_EQ(actions()[0].Code, 154);
            EXPECT_FALSE(actions()[0].Commit);
        }
        if (c.sorry) {
            EXPECT_EQ(MeldRec.title, "SORRY");
            EXPECT_NE(MeldRec.text.find(c.sorry), std::string::npos) << MeldRec.text;
        } else {
            EXPECT_TRUE(MeldRec.title.empty()) << MeldRec.title;
        }
    };

    single_boiler();
    run();
    // One run serves all four rows, since only the selection changes. Type 4 shows nothing and,
    // unlike types 0 and 13 of the two-boiler installation below, leaves no message either.
    for (const Case& c : {Case{"single 0", 1000, "0189", nullptr}, Case{"single 1", 1001, "23AB", nullptr},
                          Case{"single 3", 1003, "67EF", nullptr}, Case{"single 4", 1004, "", nullptr}})
        check(c);
    reset_engine_project();
    fresh_run();

    vx::test::two_oil_boilers();
    run();
    ASSERT_EQ(f_WerzCount(), 2);
    for (const Case& c :
         {Case{"multi 0", 1000, "", "No Details available"}, Case{"multi 1", 1001, "1", nullptr},
          Case{"multi 2 without minimal loads", 1002, "1", nullptr}, Case{"multi 5", 1005, "0", nullptr},
          Case{"multi 12", 1012, "1", nullptr}, Case{"multi 10, two heaters", 1010, "6A", nullptr},
          Case{"multi 13", 1013, "", "No Details available"}})
        check(c);
    // Type 3 shows the case with the smallest mass-flow difference, or with
    // the switch on every nominal-load case.
    const int found = f_CaseWithMinValue(2);
    // The finder returns -1 when it has no case, which must not reach f_DigitChar. The
    // nominal-load cases of single heaters start at 4.
    ASSERT_GE(found, 4);
    check(Case{"multi 3", 1003, std::string(1, f_DigitChar(found)), nullptr});
    // With the switch on, both nominal-load cases, 4 and 8, are listed instead of the one with the
    // smallest difference.
    AllCaseDetails = 1;
    check(Case{"multi 3, all cases", 1003, "48", nullptr});
    reset_engine_project();
    fresh_run();

    // No run() follows: the installation is only built. Both types come out without a case, each
    // with its own message.
    vx::test::gas_boiler_strands(1, 6, 0.45, 3.0);
    ASSERT_EQ(f_WerzCount(), 6);
    check(Case{"multi 10, six heaters, no case", 1010, "", "Reflux: No Details"});
    check(Case{"multi 15, six heaters, no case", 1015, "", "No Details available"});
}

TEST_F(ResultTypes, CaseFinders)
{
    vx::test::two_oil_boilers();
    run();
    // Cases 4 and 8 are the nominal-load cases of heaters 1 and 2.
    auto& b4 = BDaten.Ber[4].MWerzDiff[1];
    // Both names are references into BDaten, so the assignments in the loop change what the finder
    // reads without another run.
    auto& b8 = BDaten.Ber[8].MWerzDiff[2];
    struct Case {
        const char* name;
        double v4, v8;
        int expected;
    };
    // A later case wins only if it is smaller by more than the tolerance: 1e-12 less leaves case 4
    // chosen. An undefined value is taken at once, even against -5, whether it stands in the later
    // case or the first.
    for (const Case& c : {Case{"equal: the lower case", -0.001, -0.001, 4}, Case{"smaller later", 0.002, 0.001, 8},
                          Case{"smaller within tolerance", 0.001, 0.001 - 1e-12, 4},
                          Case{"undefined ends the search", -5, Undefiniert, 8},
                          Case{"undefined first", Undefiniert, -5, 4}}) {
        SCOPED_TRACE(c.name);
        b4 = c.v4;
        b8 = c.v8;
        EXPECT_EQ(f_CaseWithMinValue(2), c.expected);
    }
    // Without minimal loads no case of residue 1 is active.
    EXPECT_EQ(f_CaseWithMinValue(1), -1);
    // -1 means that no case was found; 0 could not say so, because it is a case number itself.
    EXPECT_EQ(f_CaseWithMinValueByCode(12), -1);
    EXPECT_EQ(f_CaseWithMinValueByCode(10), -1);

    int message = 0;
    // Velocities of 3 and 2 are written over the computed ones, so case 8 must win. The number of
    // the matching message comes back through the argument.
    BDaten.Ber[4].OutletVelocity = 3;
    BDaten.Ber[8].OutletVelocity = 2;
    EXPECT_EQ(f_MultiCaseWithMinValue(message), 8);
    EXPECT_EQ(message, 40645);
}

TEST_F(ResultTypes, ValueLineOfOneInlet)
{
    vx::test::two_oil_boilers();
    run();
    CommonData1.GutachterMaxBetriebsdruck.Value = 50;
    // The text table is global, so the original text is kept and put back at the end. The
    // replacement gives the test a known wording with two places to fill.
    const std::string savedText = st[1127];
    st[1127] = "Above %% at most %%";
    int item = 0, node = 0;
    double value = 0;
    P_WerzEntryValue(4, 1, item, false, value, node);
    ASSERT_GE(item, 0);
    const std::string withinMax = f_TextExclaim(f_Text(st[2424]));
    struct Case {
        const char* name;
        double value;
        bool ownPath;
        int result;
        double shown;
        std::string verdict; // "*" the verdict naming the maximum
    };
    // The shown value is rounded to one decimal: -12.34 gives -12.3 and 7.26 gives 7.3. The sign
    // picks the verdict, and zero has none. The maximum of 50 is held against the magnitude, so
    // -60 exceeds it and returns -1, except on the own path, where the limit is not applied.
    for (const Case& c : {Case{"zero", 0, false, 1, 0, ""}, Case{"within the maximum", -12.34, false, 1, -12.3, withinMax},
                          Case{"positive", 7.26, false, 1, 7.3, f_Text(st[2470])},
                          Case{"beyond the maximum", -60, false, -1, -60, "*"},
                          Case{"beyond the maximum on the own path", -60, true, 1, -60, withinMax}}) {
        SCOPED_TRACE(c.name);
        int it = 0;
        // Looks up the item index with the row's own path flag, since that flag is an input of the
        // look-up. The value must go into exactly this slot for the value line to read it.
        P_WerzEntryValue(4, 1, it, c.ownPath, value, node);
        BDaten.Ber[4].ItemErg[result_index::DraughtOverRoomPressure][it] = c.value;
        std::string caption, text, verdict, valueText;
        EXPECT_EQ(f_ResultValueLine(4, 1, caption, c.ownPath, text, verdict, valueText), c.result);
        EXPECT_EQ(valueText, f_FmtValueUnit(14, 1, c.shown));
        EXPECT_TRUE(text.empty());
        EXPECT_FALSE(caption.empty());
        if (c.verdict == "*") {
            // Only the first placeholder takes the maximum; the second stays in the text. The
            // inserted sentence starts in lower case because it continues the verdict.
            EXPECT_EQ(verdict, f_TextExclaim(f_Text(st[2424]) + " above " + f_FmtValueUnit(14, 1, 50) + " at most %%"));
        } else {
            EXPECT_EQ(verdict, c.verdict);
        }
    }
    // Editions that do not check the maximum keep the plain verdict.
    EditionCode = 160;
    std::string caption, text, verdict, valueText;
    // The item still holds -60 from the loop, which returned -1 while the maximum was checked; now
    // the result is 1.
    EXPECT_EQ(f_ResultValueLine(4, 1, caption, false, text, verdict, valueText), 1);
    EXPECT_EQ(verdict, withinMax);
    st[1127] = savedText;
}

TEST_F(ResultTypes, CaptionsByHeaterCount)
{
    std::string a, b, c;
    single_boiler();
    run();
    P_ResultCaptionA(0, a);
    P_ResultCaptionB(0, b);
    P_ResultCaptionC(0, c);
    // Joining the three captions with bars lets one comparison cover them all, and a failure
    // prints them together.
    EXPECT_EQ(a + "|" + b + "|" + c, f_Text(st[186]) + "|" + f_Text(st[187]) + "|" + f_Text(st[183]));
    reset_engine_project();
    fresh_run();
    vx::test::two_oil_boilers();
    run();
    P_ResultCaptionA(0, a);
    P_ResultCaptionB(0, b);
    P_ResultCaptionC(0, c);
    EXPECT_EQ(a + "|" + b + "|" + c, f_Text(st[190]) + "|" + f_Text(st[191]) + "|" + f_Text(st[184]));
}

TEST_F(ResultTypes, PageCallbacks)
{
    vx::test::two_oil_boilers();
    run();
    ResultSelection = 1003;
    P_CbResultAction23();
    // The check-and-calculate command ran and rebuilt the result page with
    // the kept selection.
    EXPECT_EQ(ResultSelection, 1003);
    // The trace is not reset before the callback, so a count of 1 relies on the build and the run
    // recording no action.
    ASSERT_EQ(actions().size(), 1u);
    EXPECT_EQ(actions()[0].Code, 23);
    EXPECT_TRUE(actions()[0].Commit);

    // Each callback starts with an empty trace and valid results, independent of the one before.
    // Action 24 has to come before 23, and neither commits.
    for (auto cb : {&P_CbToggleBetriebsweise, &P_CbToggleBetriebsweiseW}) {
        vx::reset_actions();
        ResultsValid = 1;
        cb();
        ASSERT_EQ(actions().size(), 2u);
        EXPECT_EQ(actions()[0].Code, 24);
        EXPECT_EQ(actions()[1].Code, 23);
        EXPECT_FALSE(actions()[0].Commit || actions()[1].Commit);
    }

    // The go-to row: an action code wins over a page.
    vx::reset_actions();
    ListTarget[0].Code = 9; // a command that only reaches the document opener
    // Slot 0 holds the action code, slot 1 the page and slot 2 the element to select. With 9 and
    // 12 both set, the action runs and page 12 stays closed, yet element 5 is still selected.
    ListTarget[1].Code = 12;
    ListTarget[2].Code = 5;
    const std::uint8_t shown = vx::gPageHistory.Entries[HistoryPos].Page;
    // Set to true beforehand, so that finding it false afterwards proves the callback cleared it.
    RefreshAfterCommit = true;
    P_CbResultGoto();
    EXPECT_EQ(SelectedElement, 5);
    ASSERT_EQ(actions().size(), 1u);
    EXPECT_EQ(actions()[0].Code, 9);
    EXPECT_FALSE(actions()[0].Commit);
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, shown) << "no page opened";
    EXPECT_FALSE(RefreshAfterCommit);
    // Without an action code the page counts: slot 1 still holds 12 from above, and that page is
    // opened.
    ListTarget[0].Code = 0;
    ListTarget[3].Code = 4;
    ListTarget[4].Code = 3;
    ListTarget[5].Code = 9;
    RefreshAfterCommit = true;
    P_CbResultGoto();
    EXPECT_EQ(vx::gPageHistory.Entries[HistoryPos].Page, 12);
    EXPECT_FALSE(RefreshAfterCommit) << "the commit that chose the entry refreshes nothing";

    // Both flags are raised so that the sum of 0 below shows that the callback cleared each of
    // them.
    NoticePending = 1;
    NoticePending2 = 1;
    // Emptied so that the last log entry checked below can only stem from this callback.
    vx::gTexts.MeldLog.clear();
    vx::gTexts.MeldRec = TMeldRec{};
    UiVisible = true;
    P_CbResultInfo();
    UiVisible = false;
    EXPECT_EQ(NoticePending + NoticePending2, 0);
    // The notices come as an information message under their title.
    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    const auto& message = vx::gTexts.MeldLog.back();
    EXPECT_EQ(message.title, f_Text2(st[1256]));
    // The notices of the last run, as they stood when the callback asked.
    const std::string notices = f_HinweisText(3, true);
    // An empty text would be found in every message, so the search below proves something only if
    // there are notices.
    EXPECT_FALSE(notices.empty());
    // Only the first 20 characters are looked for, which leaves the layout of the rest of the
    // message open.
    EXPECT_NE(message.text.find(notices.substr(0, 20)), std::string::npos);

    // Cleared again, so that the pending flag, kind and title checked below come from the
    // air-network hint alone.
    MeldRec = TMeldRec{};
    P_CbAirNetworkHint();
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.kind, 3);
    EXPECT_EQ(MeldRec.title, f_Text(st[2607]));
}

} // namespace
