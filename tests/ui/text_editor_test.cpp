/*
 * Drives the rich-text editor window and the case-text builder behind it over a recording backend,
 * so painting and clipboard traffic can be checked as plain data. Case text is built from
 * DetailLists rows, filtered by a level digit and laid out in character columns, then shown in
 * pane 0. Remarks are loaded from the project record into pane 1 and written back on close, while
 * the letterhead uses pane 2. The tests share global tables and flags, so each one starts from a
 * reset and creates its own window after the screen and colours are initialised.
 */
#include "calc/detail/detail_lists.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/regional/regional.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/window/notice_signal.h"
#include "support/help_window.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

#include "support/page_refresh_probe.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

using namespace vx::widgets;

namespace {

class TextEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        // Each text gets its own index as content, so an expectation such as "T2270" proves that
        // the window fetched st[2270] and not some other entry.
        for (int n = 0; n <= 2792; ++n) st[n] = "T" + std::to_string(n);
    }
    void TearDown() override { vx::reset_all_state(); }
    TRecordingBackend backend;
};

TEST_F(TextEditor, CaseTextColumnsLevelsAndRules)
{
    // The leading digit of a row is its level, and the rest is a command or semicolon-separated
    // cells. "TAB20;40" sets two columns, and a bare "TAB" clears them, which is why "p;q" comes
    // out as "pq". With 11 passed, 11 - 10 = 1 is the highest level shown, so "2hidden" is
    // dropped.
    DetailLists[0] = {"0TAB20;40", "0a;b;c", "0Averylongfirstcell;x", "1one;two;three;four", "0-", "2hidden",
                      "0TAB", "0p;q"};
    DetailLists[1] = {"0=", "0[b]Title[/b]"};
    // Level filter: DetailStufe - 10; cell 2 at column 10 (20 mm), cell 3
    // at 21; a long cell is cut to its column + 1; cells past the columns
    // are appended as they are.
    const auto rows = vx::case_text_lines("01", 11, 0);
    const std::vector<std::string> want = {
        "a         b          c",
        "Averylongfix",
        "one       two        threefour",
        std::string(88, '-'),
        "pq",
        std::string(88, '='),
    };
    // The loop below indexes rows by the six wanted entries, so the test has to stop here if there
    // are fewer. The marked-up title line after them is left uncompared.
    ASSERT_GE(rows.size(), 6u);
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(rows[i], want[i]) << i;
    // At level 0 the "one" and "hidden" rows both drop out, leaving two cell rows, the rule and
    // "pq". Setting the flag bit brings those two back, hence 4 + 2 = 6.
    EXPECT_EQ(vx::case_text_lines("0", 10, 0).size(), 4u);  // level 1 left out
    EXPECT_EQ(vx::case_text_lines("0", 10, 1).size(), 6u);  // bit 0 of TestFlags shows all
    EXPECT_TRUE(vx::case_text_lines("~", 19, 0).empty());   // not a case code
}

TEST_F(TextEditor, PaneWidthDateFormatAndPanesOfIndex)
{
    EXPECT_EQ(f_PaneWidth(), 643);
    // A two-digit year grows to four and the letters become upper case. A format without a year is
    // just upper-cased, and in "yy/yy" the first year alone is widened.
    const std::pair<const char*, const char*> formats[] = {
        {"dd.MM.yy", "DD.MM.YYYY"}, {"M/d/yyyy", "M/D/YYYY"}, {"yy-MM-dd", "YYYY-MM-DD"}, {"dd.MM", "DD.MM"},
        {"yy/yy", "YYYY/YY"}};
    for (const auto& [in, out] : formats) EXPECT_EQ(vx::four_digit_year_format(in), out) << in;
    EXPECT_NE(f_PaneOfIndex(0), nullptr);
    EXPECT_NE(f_PaneOfIndex(3), f_PaneOfIndex(2));
    // Valid pane indexes run from 0 to 3; on either side of that range the lookup answers with a
    // null pointer.
    EXPECT_EQ(f_PaneOfIndex(4), nullptr);
    EXPECT_EQ(f_PaneOfIndex(-1), nullptr);
}

TEST_F(TextEditor, WindowToolbarRulerAndPanes)
{
    TVCLForm& w = P_CreateVCLForm();
    EXPECT_EQ(FormTable[fkEditor], &w);
    ASSERT_EQ(w.Buttons.size(), 20u);
    const std::pair<const char*, int> at[] = {{"SB_Neu", 10},      {"SB_Print", 85},    {"SB_Cut", 120},
                                              {"SB_Schrift", 230}, {"SB_JustL", 265},   {"SB_Ind1Minus", 350},
                                              {"SB_Tab05", 460},   {"SB_F1Hilfe", 545}};
    for (const auto& [name, x] : at) {
        // An assertion that ends the test, because the following lines dereference the button.
        ASSERT_NE(w.button(name), nullptr) << name;
        EXPECT_EQ(w.button(name)->Left(), x) << name;
        EXPECT_EQ(w.button(name)->Width(), 25);
    }
    EXPECT_EQ(w.button("SB_JustZ")->GroupIndex, 3);
    EXPECT_EQ(w.button("SB_Neu")->GlyphName, "SB_NEU");
    EXPECT_EQ(w.button("SB_Save")->Hint(), "T2270");
    EXPECT_EQ(w.Ruler.Top(), 31);
    EXPECT_EQ(w.Ruler.Height(), 16);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f_PaneOfIndex(i)->Parent(), &w);

    // The ruler: a scale line every centimetre (37.8 px) and the tab marks.
    w.P_ShowLetterhead();
    const auto calls = TRecordingBackend::paint(w.Ruler);
    // The scale starts at x = 5, and the next centimetre falls at 5 + 37.8 = 42.8, drawn at 43.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Line 5 2 5 13 #008000"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Line 43 2 43 13 #008000"), calls.end());
    // An empty pane is reset to 10 mm stops: the first at 28 pt = 37 px + 5.
    ASSERT_FALSE(w.RulerMarks.empty());
    EXPECT_EQ(w.RulerMarks[0], "42");

    // Buttons of an empty pane; the width follows the pane.
    EXPECT_FALSE(w.button("SB_Neu")->Enabled());
    EXPECT_FALSE(w.button("SB_Cut")->Enabled());
    EXPECT_TRUE(w.button("SB_Open")->Enabled());
    EXPECT_EQ(f_PaneOfIndex(2)->Width(), 643);
    EXPECT_EQ(w.ClientWidth(), 643 + 6);
    EXPECT_EQ(w.Caption(), "T873");
    EXPECT_EQ(EditorPaneIndex, 2);
    EXPECT_FALSE(f_PaneOfIndex(0)->Visible());
}

TEST_F(TextEditor, ToolbarCommandsWorkOnTheCurrentPane)
{
    TVCLForm& w = P_CreateVCLForm();
    TEditor* p = f_PaneOfIndex(2);
    // The text has to be in the pane before the letterhead is shown, since the button states are
    // worked out from it: with content "SB_Neu" is enabled, with an empty pane it is not.
    p->LoadFromBytes("{\\rtf1 Kopf\\par Zeile\\par}");
    w.P_ShowLetterhead();
    EXPECT_TRUE(w.button("SB_Neu")->Enabled());
    w.P_ToolButtonClick(*w.button("SB_Tab20"));
    // The stop is stored as 57 * 20 = 1140. Setting it leaves nothing to undo, whereas the indent
    // that follows does, and the indent lands on the same 1140.
    EXPECT_EQ(p->Paragraph().Tabs.front(), 57 * 20);
    EXPECT_FALSE(p->CanUndo());
    w.P_ToolButtonClick(*w.button("SB_IndPlus"));
    EXPECT_EQ(p->Paragraph().LeftIndent, 57 * 20);
    EXPECT_TRUE(w.button("SB_Undo")->Enabled());
    w.P_ToolButtonClick(*w.button("SB_JustR"));
    EXPECT_TRUE(w.button("SB_JustR")->Down);
    EXPECT_FALSE(w.button("SB_JustL")->Down);
    w.P_ToolButtonClick(*w.button("SB_Open"));
    w.P_ToolButtonClick(*w.button("SB_Save"));
    // Opening over the changed letterhead first saves it (the question's
    // answer is Yes here).
    ASSERT_EQ(vx::gActions.Trace.size(), 3u);
    EXPECT_EQ(vx::gActions.Trace[0].Code, 76);
    EXPECT_EQ(vx::gActions.Trace[1].Code, 77);
    EXPECT_EQ(vx::gActions.Trace[2].Code, 77);
    {
        vx::test::HelpWindow help(false);
        w.P_ToolButtonClick(*w.button("SB_F1Hilfe"));
        EXPECT_TRUE(help.form().Visible());
        EXPECT_EQ(help.form().TitleLabel.Caption(), "   " + st[873]);
        // The button shows it again; F1 in the pane closes it.
        w.P_ToolButtonClick(*w.button("SB_F1Hilfe"));
        EXPECT_TRUE(help.form().Visible());
        deliver_key_down(*p, kKeyF1, 0);
        EXPECT_FALSE(help.form().Visible());
    }
    // Copy and paste through the clipboard.
    p->Select({0, 0}, {0, 4});
    // The selection covers the four letters of "Kopf". The states of pane 2 are then worked out
    // again before the Copy button is read.
    w.P_SetButtonStates(2, false);
    EXPECT_TRUE(w.button("SB_Copy")->Enabled());
    w.P_ToolButtonClick(*w.button("SB_Copy"));
    EXPECT_EQ(backend.ClipboardText, "Kopf");
}

TEST_F(TextEditor, RemarksShowWithoutModifyingAndCloseStoresThem)
{
    vx::test::PageRefreshProbe probe; // the page that Esc or closing rebuilds
    TVCLForm& w = P_CreateVCLForm();
    EDaten.AdrE.Bemerkung.Text = "{\\rtf1 Bemerkung\\par}";
    // Both flags start in the state of an untouched, saved project, so that loading the remarks
    // would show up here if it were taken for an edit.
    ProjectModified = false;
    ProjectAutoSaved = true;
    w.P_ShowRemarks();
    EXPECT_FALSE(ProjectModified);
    EXPECT_TRUE(ProjectAutoSaved);
    EXPECT_EQ(f_PaneOfIndex(1)->PlainLines(), std::vector<std::string>{"Bemerkung"});
    EXPECT_EQ(f_PaneOfIndex(1)->Modified, 0);

    // Editing the remarks marks the project; closing stores the text.
    f_PaneOfIndex(1)->Select({0, 0}, {0, 0});
    // The empty selection puts the insertion point at the very start, so "Neue " and then "x" go
    // in front of the old text and give "Neue xBemerkung".
    f_PaneOfIndex(1)->InsertText("Neue ");
    EXPECT_EQ(f_PaneOfIndex(1)->Modified, 1);
    ProjectPageActive = true;
    f_PaneOfIndex(1)->InsertText("x");
    EXPECT_FALSE(ProjectAutoSaved);
    w.Close();
    TEditor back;
    // The record holds RTF, so it is read back through a second editor and compared as plain lines
    // instead of bytes.
    back.LoadFromBytes(EDaten.AdrE.Bemerkung.Text);
    EXPECT_EQ(back.PlainLines(), std::vector<std::string>{"Neue xBemerkung"});
    EXPECT_EQ(probe.refreshes(), 1);
}

TEST_F(TextEditor, CaseTextFillsTheResultPane)
{
    TVCLForm& w = P_CreateVCLForm();
    // 12 - 10 = 2 is the highest level shown, which drops "3hidden".
    UserCfg.DetailStufe.Code = 12; // levels 0..2
    DetailLists[2] = {"0TAB20", "0Druck;12", "3hidden"};
    w.P_ShowCaseText("2");
    TEditor* p = f_PaneOfIndex(0);
    // TAB20 puts the second cell at character column 10: "Druck" has five letters, so five spaces
    // follow. Such padding lines up in a fixed-width font, hence the check for Courier New.
    EXPECT_EQ(p->PlainLines(), (std::vector<std::string>{"Druck     12"}));
    EXPECT_EQ(p->Modified, 0);
    EXPECT_TRUE(ResultTextFromCase);
    EXPECT_EQ(vx::rt::to_cp1252(p->Document().Fonts.at(static_cast<std::size_t>(p->Document().Paragraphs[0].Spans[0].Format.Font)).Name),
              "Courier New");
    // Esc in the pane closes the window.
    deliver_key_down(*p, kKeyEscape, 0);
    EXPECT_FALSE(w.Visible());
    EXPECT_FALSE(ResultTextFromCase);
}

} // namespace
