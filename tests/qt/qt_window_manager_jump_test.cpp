// A run without valid results leads to the field its reason names, in the
// started program under a window manager (openbox, which gives each window
// it maps the keys unless asked not to, and answers activations late on a
// busy machine): the reason's button on the result page and the reason's
// line on the check page open the connecting piece's product page over its
// overview with the cross-section row active. A second later it still
// stands in front with the keys (once its finding's message is confirmed),
// and the digits typed next reach the field. German and English.
#include "calc/run/run_reasons.h"
#include "core/files/file_load_save.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "pages/check_list.h"
#include "platform/widgets/input_controls.h"
#include "qt/qt_window_manager_program.h"
#include "support/boiler_families.h"
#include "texts/languages/languages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vx::test::program_run;

namespace {

TEST_F(XvfbWindowManagerProgram, AReasonsJumpLandsOnItsFieldAndTheKeysTypedNextReachIt)
{
    enum class Road { ReasonButton, CheckLine };
    for (const bool english : {false, true})
        for (const Road road : {Road::ReasonButton, Road::CheckLine}) {
            const std::string name = std::string(english ? "en" : "de") +
                                     (road == Road::ReasonButton ? "_reason_button" : "_check_line");
            SCOPED_TRACE(name);
            vx::reset_all_state();
            vx::test::boilers_with_a_fan_that_cuts_out(250);
            project = root + "/" + name + ".vbq";
            ASSERT_TRUE(f_SaveFile(project, '.', false));
            const void* record = nullptr;
            TMV* row = nullptr;
            std::string typedBefore;
            QElapsedTimer quiet;
            bool confirming = false;
            std::vector<TStep> steps = opening_steps();
            const std::vector<TStep> rest = {
                {"language", [] { return idle() && calc_button(); },
                 [english] {
                     UserCfg.Sprache.Code = english ? 2 : 1;
                     P_LoadLanguage(false);
                 }},
                {"calculate", [english] { return idle() && calc_button() && UserCfg.Sprache.Code == (english ? 2 : 1); },
                 [] { post_click(view(calc_button())); }},
                {"calc_message", [] { return meld_waiting() || on_page(page_id::Results); }, answer_messages},
                {"result_page", [] { return on_page(page_id::Results); },
                 [&] {
                     const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
                     ASSERT_FALSE(reasons.empty());
                     ASSERT_EQ(reasons.front().Page, page_id::ConnectorProduct);
                     record = reasons.front().Record;
                     QWidget* button = road == Road::ReasonButton ? reason_button() : check_button();
                     ASSERT_NE(button, nullptr);
                     post_click(button);
                 }},
                {"check_page", [road] { return road == Road::ReasonButton || on_page(page_id::Check); },
                 [road] {
                     if (road == Road::ReasonButton) return;
                     const int line = check_line_to(page_id::ConnectorProduct);
                     ASSERT_GE(line, 0) << "a check line leads to the connecting piece";
                     TMV* list = f_FindElement(&CheckPageSelection);
                     ASSERT_NE(list, nullptr);
                     ASSERT_NE(list->ListBox(), nullptr);
                     TListBox& box = *list->ListBox();
                     const int y = (line - box.TopIndex()) * box.ItemHeight(line) + box.ItemHeight(line) / 2;
                     post_click(view(&box), QPoint(40, y));
                 }},
                // The field's finding comes in the message window, at once
                // or a moment later, which has the keys until it is
                // confirmed. What the window manager still has to say comes
                // within a moment: after a second with no message the page
                // still stands in front, its field holding the keys.
                {"landed",
                 [&] {
                     if (!on_page(page_id::ConnectorProduct)) return false;
                     if (MeldForm && MeldForm->Visible()) {
                         if (!confirming && QApplication::activeWindow() == view(MeldForm.get())) {
                             post_click(view(&MeldForm->OKButton));
                             confirming = true;
                         }
                         quiet.invalidate();
                         return false;
                     }
                     confirming = false;
                     if (!quiet.isValid()) quiet.start();
                     return quiet.elapsed() > 1000;
                 },
                 [&] {
                     row = f_ActiveElement();
                     ASSERT_NE(row, nullptr);
                     TvxForm* page = f_PageHostForm(page_id::ConnectorProduct);
                     TvxForm* overview = f_PageHostForm(page_id::ConnectorProductAssignment);
                     ASSERT_NE(page, nullptr);
                     ASSERT_TRUE(page->Visible()) << "the product page stays open";
                     EXPECT_TRUE(overview && overview->Visible()) << "over its overview";
                     EXPECT_EQ(CurrentForm, page);
                     EXPECT_EQ(QApplication::activeWindow(), view(page))
                         << "the product page is the active window, not " << active_form_caption();
                     ASSERT_EQ(row->f_Form(), page);
                     if (road == Road::ReasonButton) EXPECT_EQ(row->ValueRec.address(), record);
                     else EXPECT_EQ(f_CheckRecordIdentity(row->ValueRec.address()), vx::gCheck.GotoRecord);
                     ASSERT_NE(row->EditPart(), nullptr);
                     EXPECT_EQ(page->ActiveControl, row->EditPart()) << "the page gives its keys to the field";
                     typedBefore = row->EditPart()->Text();
                     post_text("7");
                 }},
                {"typed", [&] { return idle() && row->EditPart() && row->EditPart()->Text() != typedBefore; },
                 [&] {
                     EXPECT_NE(row->EditPart()->Text().find('7'), std::string::npos) << row->EditPart()->Text();
                     post_key(Qt::Key_Escape);
                     QCoreApplication::postEvent(view(main_form()), new QCloseEvent);
                 }},
            };
            steps.insert(steps.end(), rest.begin(), rest.end());
            append_end_refusing_save(steps);
            EXPECT_EQ(run_program(name, std::move(steps)), 0);
            if (HasFatalFailure()) return;
        }
}

} // namespace
