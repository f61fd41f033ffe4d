// The ceramic-liner page on the recording backend: which branch shows
// (offer, results, error), its rows and buttons, what the buttons and the
// mode row do, the result grid's columns and the template pictures.
#include "core/ids/page_ids.h"
#include "modules/pages/tessmar_page.h"

#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "core/records/working_records.h"
#include "exchange/online_services.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar.h"
#include "modules/ceramic_liner/tessmar_templates.h"
#include "modules/pages/module_pages.h"
#include "pages/check_list.h"
#include "platform/system/system.h"
#include "shell/window/actions.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "support/loopback_http_server.h"
#include "support/project_builder.h"
#include "texts/messages/meld_types.h"
#include "texts/texts_state.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vx::widgets;

namespace {

// A page the go-to button leads to: one number row on the chimney height.
void height_page(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    // The error test finds the active element by the address of this field, so the row must stay
    // bound to HX of section 1.
    P_RowReal(&form, y, 14, {.Layout = "N.R.E", .Caption = "H", .Value = &EDaten.AKGeoE[1].HX});
    P_RowReal(&form, y, 14, {.Layout = "N.R.E", .Caption = "L", .Value = &EDaten.AKGeoE[1].L});
}

// The forms, the project record and the module's state are globals. SetUp therefore builds a fresh
// project with two strands of one heat generator each, and a test sets the globals it needs before
// it calls open, because the page picks its branch and rows from them when it is built.
class TessmarPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).strand(1);
        b.finish();
        vx::test::recording_host_forms(backend);
        P_RegisterModulePages();
        // height_page takes the place of the chimney geometry page, so the go-to button has a form
        // with a known row to land on.
        P_RegisterPageBuilder(page_id::ChimneyGeometry, height_page);
        P_FillPageTable(true);
        UiVisible = true;
        // Code 1 is the option switched off. A test that leaves it alone gets the offer branch as
        // long as the module state is not 1.
        UserCfg.TessmarImmerAnwenden.Code = 1;
    }
    void TearDown() override
    {
        // Both resets are needed because state left by one test would otherwise decide which
        // branch the next one sees.
        vx::reset_forms_state();
        reset_application_state();
    }
    static TvxForm& open()
    {
        P_GotoPage(page_id::CeramicLinerResults, false, true);
        return *f_PageHostForm(page_id::CeramicLinerResults);
    }
    // The two-strand result of the worked case, as the module stores it.
    static void two_strand_result()
    {
        // State 1 with result code 1 selects the result branch even with the option off. The
        // numbers fit each other: the nominal flow 5 lies 0.1 below the upper limit 5.1, and the
        // flow at minimum load lies 0.3 above the lower limit 4.7, which gives the two reserves.
        TessmarState = 1;
        TTessmar& t = TessmarObject;
        t.StrandCount = 2;
        t.MassFlowMaxLimit = 5.1;
        t.MassFlowMinLimit = 4.7;
        t.MassFlowNom = 5;
        t.MassFlowMinLoad = 5;
        t.ReserveNom = 0.1;
        t.ReserveMin = 0.3;
        t.NomOK = t.MinOK = true;
        t.ResultCode = 1;
    }
    static TMV* row(TvxForm& f, TValueRec rec)
    {
        // The form's arrays count from 1 and Used is the last filled index. A row is recognised by
        // the record it edits; null means the branch shown has no such row.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static TDatSB* button(TvxForm& f, const std::string& glyph)
    {
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == glyph) return &f.Buttons[i];
        return nullptr;
    }
    static std::vector<TMV*> button_rows(TvxForm& f)
    {
        // The rows come back in page order, which the offer test relies on: apply first, then
        // skip.
        std::vector<TMV*> r;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == 'B') r.push_back(&f.Rows[i]);
        return r;
    }
    static bool has_label(TvxForm& f, const std::string& text)
    {
        // The whole caption must match, so a search for "T827 1" is not satisfied by "T827 13".
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption() == text) return true;
        return false;
    }
    static std::uint8_t last_action() { return vx::gActions.Trace.empty() ? 0 : vx::gActions.Trace.back().Code; }
    // As a member it outlives SetUp and still exists while TearDown resets the forms.
    TRecordingBackend backend;
};

TEST_F(TessmarPage, BranchByStateOptionAndResult)
{
    enum Branch { Offer, Results, Error };
    struct Case {
        int option; // 2 on
        int state, result;
        Branch branch;
    };
    // The table follows one rule: with the option off and a state other than 1 the page offers the
    // module, whatever the result code. Otherwise result 1 shows the results, while 0 and -13 show
    // the error.
    for (const Case& c : {Case{1, 0, 0, Offer}, Case{1, 2, 1, Offer}, Case{2, 0, 0, Error}, Case{2, 0, 1, Results},
                          Case{2, 2, 1, Results}, Case{1, 1, -13, Error}, Case{1, 1, 1, Results}}) {
        // The trace number packs the case into one value: option 2, state 2, result 1 gives 2021,
        // and option 1, state 1, result -13 gives 997.
        SCOPED_TRACE(c.option * 1000 + c.state * 10 + c.result);
        UserCfg.TessmarImmerAnwenden.Code = c.option;
        TessmarState = static_cast<std::uint8_t>(c.state);
        TessmarObject.ResultCode = c.result;
        // Cleared so that a caption found after opening was set by this case and not left by the
        // one before.
        PageCaptionOverride.clear();
        TvxForm& f = open();
        EXPECT_NE(button(f, "SB_Info"), nullptr);
        // Each branch has one mark, and comparing with == checks it both ways: present in its own
        // branch and absent in the other two. The error label carries the result code without its
        // sign, so -13 reads "T827 13".
        EXPECT_EQ(!button_rows(f).empty(), c.branch == Offer); // apply and skip
        EXPECT_EQ(row(f, &EDaten.KonzepE.BetriebsweiseW) != nullptr, c.branch == Results);
        EXPECT_EQ(has_label(f, "T827 " + std::to_string(std::abs(c.result))), c.branch == Error);
        if (c.branch != Offer) {
            EXPECT_EQ(PageCaptionOverride, "T499");
        }
    }
}

TEST_F(TessmarPage, OfferRowsAndChoices)
{
    TvxForm& f = open();
    const std::vector<TMV*> buttons = button_rows(f);
    // An assertion and not an expectation, since the loop below indexes both rows.
    ASSERT_EQ(buttons.size(), 2u);
    struct Case {
        TRowProc proc;
        const char* caption;
        const char* glyph;
        int state;
    };
    const Case cases[] = {{P_TessmarChooseApply, "T499", "SB_Tessmar1", 1}, {P_TessmarChooseSkip, "T500", "SB_Tessmar0", 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        TMV* b = buttons[i];
        EXPECT_EQ(b->OnExecute, c.proc);
        EXPECT_EQ(b->LayoutCode, "0.P26");
        EXPECT_EQ(b->InfoIds[1], 1990);
        EXPECT_EQ(b->RowGlyph, c.glyph);
        // State and trace start empty for each button, so the first action found below comes from
        // this press.
        TessmarState = 0;
        vx::gActions.Trace.clear();
        b->OnExecute();
        ASSERT_FALSE(vx::gActions.Trace.empty()) << c.caption;
        EXPECT_EQ(vx::gActions.Trace.front().Code, 23) << c.caption;
        EXPECT_EQ(vx::gActions.Trace.front().Commit, false);
    }
    // The last press recorded skip, which with the option off leads to the offer again. The page
    // is reopened and the option row looked up anew, not through the earlier pointers.
    open();
    TvxForm& g = *f_PageHostForm(page_id::CeramicLinerResults);
    TMV* option = row(g, &UserCfg.TessmarImmerAnwenden);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->LayoutCode, "0.X3");
    EXPECT_EQ(option->InfoIds[1], 1570);
    EXPECT_EQ(option->OnCommit, P_TessmarOptionChanged);
}

TEST_F(TessmarPage, ChoicesSetTheModuleState)
{
    // The state each button records, before the check and calculation runs.
    const std::pair<TRowProc, int> choices[] = {{P_TessmarChooseApply, 1}, {P_TessmarChooseSkip, 2}};
    for (const auto& [proc, state] : choices) {
        // Zero is neither choice, so a press that recorded nothing would be noticed.
        TessmarState = 0;
        vx::gRun.VariantRunning = true; // the dispatcher refuses: only the choice stays
        proc();
        vx::gRun.VariantRunning = false;
        EXPECT_EQ(TessmarState, state);
    }
}

TEST_F(TessmarPage, ResultBranchGridModeRowAndButtons)
{
    two_strand_result();
    // Cleared first, so the bit checked after opening must have been set by building the page.
    EDaten.KonzepE.BetriebsweiseW.State = 0;
    TvxForm& f = open();
    EXPECT_EQ(EDaten.KonzepE.BetriebsweiseW.State & 2, 2);
    TMV* mode = row(f, &EDaten.KonzepE.BetriebsweiseW);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->RowKind, 'A');
    EXPECT_EQ(mode->LayoutCode, "N.X3");
    EXPECT_EQ(mode->ListIds[1], 4032);
    EXPECT_EQ(mode->InfoIds[1], 4032);
    EXPECT_EQ(mode->OnCommit, P_TessmarModeChanged);
    // The label column and five value columns 6.5 columns apart.
    const double tabs[8] = {16, 16, 16, 22.5, 29, 35.5, 42, 48.5};
    // The first three stops coincide at 16; from there each adds 6.5, up to 16 + 5 * 6.5 = 48.5.
    // The stops after these eight must be zero.
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(ResultTabs[i], tabs[i]) << i;
    for (int i = 8; i <= 30; ++i) EXPECT_DOUBLE_EQ(ResultTabs[i], 0) << i;
    ASSERT_GE(f.Grids.Size, 1);
    EXPECT_TRUE(f.Grids[1].Visible());
    // This is 192, the same left edge the go-to button has in the error branch.
    EXPECT_EQ(f.Grids[1].Left(), 16 * 12);
    EXPECT_FALSE(TessmarResultList.empty());

    // Buttons from the right edge leftwards; without a mail address the
    // remarks and warning buttons move one place to the right.
    struct Case {
        const char* mail;
        std::vector<std::string> glyphs;
    };
    for (const Case& c : {Case{"", {"SB_Print", "SB_Bem", "Warnung"}},
                          Case{"office@example.org", {"SB_Print", "SB_Mail", "SB_Bem", "Warnung"}}}) {
        EDaten.AdrE.SubAdresse[1].Item[15].Text = c.mail;
        TvxForm& g = open();
        // Buttons are 25 wide and 27 apart, which leaves a gap of 2. With a mail address the
        // warning button is fourth and stands at right - 81; without one it is third, at right -
        // 54.
        const int right = g.TargetInnerWidth - 27;
        for (std::size_t i = 0; i < c.glyphs.size(); ++i) {
            TDatSB* b = button(g, c.glyphs[i]);
            ASSERT_NE(b, nullptr) << c.glyphs[i];
            EXPECT_EQ(b->Left(), right - 27 * static_cast<int>(i)) << c.glyphs[i];
            EXPECT_EQ(b->Width(), 25);
        }
        EXPECT_EQ(button(g, "SB_Mail") != nullptr, *c.mail != 0);
        // The loop above has already asserted that these three buttons exist. Print leads to a
        // page, while the other two carry an action code.
        EXPECT_EQ(button(g, "SB_Print")->Page, 162);
        EXPECT_EQ(button(g, "SB_Bem")->Action, 150);
        EXPECT_EQ(button(g, "Warnung")->Action, 20);
    }
}

TEST_F(TessmarPage, WarningButtonShowsCountedWarningsAndBlinksWhileFound)
{
    two_strand_result();
    struct Case {
        int warnings, notes;
        bool found;
        bool visible;
        int blink;
    };
    // Two counted warnings show the button but leave it still. It blinks in the two cases with
    // CheckWarningsFound set, one of which has a note and no counted warning.
    for (const Case& c : {Case{0, 0, false, false, 0}, Case{2, 0, false, true, 0}, Case{0, 1, true, true, 1},
                          Case{3, 0, true, true, 1}}) {
        WarningCount = c.warnings;
        RluNoteCount = c.notes;
        CheckWarningsFound = c.found;
        TvxForm& f = open();
        TDatSB* w = button(f, "Warnung");
        // The button exists even when there is nothing to warn about; it is then only hidden, so a
        // missing button is an error in every case.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Visible(), c.visible) << c.warnings << c.notes;
        EXPECT_EQ(w->Blink, c.blink) << c.warnings << c.notes;
        for (const char* other : {"SB_Print", "SB_Bem", "SB_Info"}) EXPECT_EQ(button(f, other)->Blink, 0) << other;
    }
}

TEST_F(TessmarPage, ModeChangeInvalidatesAndComputesAgain)
{
    two_strand_result();
    // two_strand_result leaves state 1, the very value expected after the change, so another state
    // is set first to make the change visible.
    TessmarState = 2;
    vx::gActions.Trace.clear();
    vx::gRun.VariantRunning = true; // the dispatcher refuses: the state change alone shows
    P_TessmarModeChanged();
    vx::gRun.VariantRunning = false;
    EXPECT_EQ(TessmarState, 1);
    // Code 0 stands for not computed, so the old result can no longer be shown as valid for the
    // new mode.
    EXPECT_EQ(TessmarObject.ResultCode, 0);
    // Unhindered, the change runs the check and calculation.
    two_strand_result();
    P_TessmarModeChanged();
    ASSERT_FALSE(vx::gActions.Trace.empty());
    EXPECT_EQ(vx::gActions.Trace.front().Code, 23);
}

TEST_F(TessmarPage, ErrorBranchAndGoToButton)
{
    TessmarState = 1;
    // Not computed: code 0, no messages, nowhere to go.
    TessmarObject.ResultCode = 0;
    TvxForm& f = open();
    EXPECT_TRUE(has_label(f, "T827 0"));
    EXPECT_EQ(button(f, "SB_GoToError"), nullptr);
    EXPECT_FALSE(has_label(f, "T977"));

    // The chimney height error leads to the height of the first section.
    EDaten.KonzepE.xAnzE.Code = 2;
    TessmarObject.ResultCode = -13;
    TvxForm& g = open();
    EXPECT_TRUE(has_label(g, "T827 13"));
    EXPECT_TRUE(has_label(g, "M60324 %% %%"));
    EXPECT_TRUE(has_label(g, "M60325 %% %%"));
    TDatSB* go = button(g, "SB_GoToError");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Left(), 16 * 12);
    // Set to true beforehand, so that false afterwards proves the click cleared it.
    RefreshAfterCommit = true;
    go->OnClickProc(*go);
    EXPECT_FALSE(RefreshAfterCommit);
    EXPECT_EQ(f_CurrentPageNo(), 113);
    TMV* active = f_ActiveElement();
    ASSERT_NE(active, nullptr);
    // Records are compared by the field they point to, so this holds only for the height row and
    // not for the L row beside it.
    EXPECT_TRUE(active->ValueRec == TValueRec(&EDaten.AKGeoE[1].HX));
    EXPECT_EQ(MeldRec.title, "M60324 %% %%");
    EXPECT_EQ(MeldRec.kind, mkError);
    // Besides moving to the field, the click leaves the error's first message in MeldRec, marked
    // as still to be shown.
    EXPECT_TRUE(MeldRec.pending);
}

TEST_F(TessmarPage, InfoButtonRequestsTheModulesDocument)
{
    vx::testing::LoopbackHttpServer server;
    // The base address points to the loopback server and the download folder to a temporary one,
    // so the click neither leaves the machine nor writes into a user's folder. Both must be set
    // before the click.
    vx::gOnline.HomepageBase = server.url("");
    vx::gOnline.DownloadFolder = vx::testing::make_temp_root();
    vx::sys::gSystemPlatform.RecordLaunches = true;
    server.set("/d_downdoc/info_modul_tessmar_deu.pdf", {200, "%PDF-1.4", 0});
    TvxForm& f = open();
    TDatSB* info = button(f, "SB_Info");
    ASSERT_NE(info, nullptr);
    // In the offer branch, which a fresh fixture shows, the info button takes the rightmost place
    // that print has among the results.
    EXPECT_EQ(info->Left(), f.TargetInnerWidth - 27);
    info->OnClickProc(*info);
    bool asked = false;
    // The test looks for a prefix of the request line. The space at its end closes the path, so a
    // longer file name would not count, and further requests do no harm.
    for (const std::string& r : server.requests())
        asked = asked || r.rfind("GET /d_downdoc/info_modul_tessmar_deu.pdf ", 0) == 0;
    EXPECT_TRUE(asked);
}

TEST(TessmarTemplates, PictureByStrandCount)
{
    struct Case {
        int strands;
        const char* name;
        int height;
    };
    // Counts outside 1 to 3 go to the nearest picture: 0 and -4 use the first, 5 the third. The
    // print variant only adds "_prn" to the name.
    for (const Case& c : {Case{0, "tessmar_1", 517}, Case{1, "tessmar_1", 517}, Case{2, "tessmar_2", 689},
                          Case{3, "tessmar_3", 913}, Case{5, "tessmar_3", 913}, Case{-4, "tessmar_1", 517}}) {
        EDaten.KonzepE.xAnzE.Code = c.strands;
        std::string name, print;
        P_TessmarTemplateName(false, name);
        P_TessmarTemplateName(true, print);
        EXPECT_EQ(name, c.name) << c.strands;
        EXPECT_EQ(print, std::string(c.name) + "_prn") << c.strands;
        EXPECT_EQ(f_TessmarTemplateHeight(), c.height) << c.strands;
    }
    // This test has no fixture to reset the project record, so it restores the strand count
    // itself.
    EDaten.KonzepE.xAnzE.Code = 0;
}

} // namespace
