// Return on the no-errors line of the check page puts up its explanation:
// the list chooses the line, the choice prepares message 30008, and the
// message window's timer shows it (no page is opened for that line).
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "shell/start/startup.h"
#include "pages/check_list.h"
#include "pages/check_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "support/check_click_findings.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "texts/messages/messages.h"
#include "ui/message/meld_form.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"
#include "ui/ui_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <string>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtX99fCheckPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder().strand(1).finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        vx::test::make_host_forms_on(backend);
        vx::test::register_program_pages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        MeldForm.reset();
        vx::gTexts.MeldDisplay = nullptr;
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    // Page 122 opened with the given switches and nothing found, or with
    // the errors of CheckList; its findings list.
    TMV* open_check_page(int showWarnings, int errors = 0)
    {
        if (errors == 0) CheckList.clear();
        ErrorCount = errors;
        WarningCount = 0;
        CheckShowErrors.Code = 2;
        CheckShowWarnings.Code = showWarnings;
        P_GotoPage(page_id::Check);
        process_messages();
        TvxForm& check = *f_PageHostForm(page_id::Check);
        for (int i = 1; i <= check.Rows.Used; ++i)
            if (check.Rows[i].ValueRec == TValueRec(&CheckPageSelection)) return &check.Rows[i];
        return nullptr;
    }
    TQtBackend backend;
};

TEST_F(QtX99fCheckPage, ReturnOnTheNoErrorsLineShowsItsExplanation)
{
    TMV* list = open_check_page(1);
    ASSERT_NE(list, nullptr);
    TvxForm& check = *f_PageHostForm(page_id::Check);
    ASSERT_EQ(list->Items.Count(), 1);
    list->P_EnterRow();
    process_messages();
    P_CreateMeldForm();
    std::vector<std::string> shown;
    vx::gTexts.MeldDisplay = [&shown](TMeldRec& m, int) {
        shown.push_back(m.text);
        return true;
    };
    vx::test::press_key(TQtBackend::view_of(check), Qt::Key_Return, "\r");
    // The message window's timer shows the message: waited for as long as
    // two busy cores beside the other window tests may need, and no longer
    // than it takes to come.
    QElapsedTimer t;
    t.start();
    while (shown.empty() && t.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        process_messages();
    }
    MeldForm.reset();
    vx::gTexts.MeldDisplay = nullptr;
    ASSERT_EQ(shown.size(), 1u) << "pending=" << vx::gTexts.MeldRec.pending << " " << vx::gTexts.MeldRec.text;
    EXPECT_TRUE(shown[0].starts_with("M30008")) << shown[0]; // the synthetic text of message 30008
}

// Leaving the findings list and coming back (Tab, a click, the page making
// another row active) keeps its lines: an inline list is the row itself, not
// a drop-down that closes. Emptied, Return on it chose nothing.
TEST_F(QtX99fCheckPage, TheListKeepsItsLinesWhenTheRowIsLeftAndEnteredAgain)
{
    TMV* list = open_check_page(2);
    ASSERT_NE(list, nullptr);
    TvxForm& check = *f_PageHostForm(page_id::Check);
    TMV* first = &check.Rows[1];
    ASSERT_EQ(list->Items.Count(), 2);
    for (int round = 1; round <= 2; ++round) {
        P_ActivateElement(&check, list);
        process_messages();
        EXPECT_EQ(list->Items.Count(), 2) << "entered, round " << round;
        P_ActivateElement(&check, first);
        process_messages();
        EXPECT_EQ(list->Items.Count(), 2) << "left, round " << round;
        ASSERT_NE(list->ListBox(), nullptr);
        EXPECT_EQ(list->ListBox()->Count(), 2) << "lines on the screen, round " << round;
    }
}

// The place a finding names stands whole in its column, however long, in
// German and English, and the finding's text starts after the widest one.
TEST_F(QtX99fCheckPage, ThePlaceOfEveryFindingReadsWhole)
{
    CheckList = {
        "310001;;00;Aw_Loe;;;Feuerst\xE4tte;Der Querschnitt ist zu klein.;;;;0;0;-1;-1;0;;3;30008;T;",
        "310002;;00;Aw_Loe;;;Verbindungsst\xFC" "ck 12;Die L\xE4nge fehlt.;;;;0;0;-1;-1;0;;3;30008;T;",
        "310003;;00;Aw_Loe;;;Connecting piece 2;The length is missing.;;;;0;0;-1;-1;0;;3;30008;T;",
        "310004;;00;Aw_Loe;;;Installation room;A supply opening is needed.;;;;0;0;-1;-1;0;;3;30008;T;",
        "310005;;00;Aw_Loe;;;W;Short.;;;;0;0;-1;-1;0;;3;30008;T;",
    };
    TMV* list = open_check_page(1, 5);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.Count(), 5);
    // The room the list gives a place before the text: that of its drawing.
    const int room = list->f_ColumnX(1) - list->f_ColumnX(0) - 4;
    for (int i = 0; i < list->Items.Count(); ++i) {
        const std::string& place = list->Items.f_Item(i).Column[0];
        for (bool chosen : {false, true}) {
            TColor colour = 0;
            TFont font;
            list->f_StateColours(chosen, list->Items.f_Item(i).Value, colour, font);
            EXPECT_LE(text_width(font, place), room) << place << (chosen ? " (chosen)" : "");
        }
    }
}

// A single click on a finding leads to the page where its value is entered,
// on the line the page chose when it opened as on any other, and whatever
// the user set for clicks in lists. The message that comes with the jump
// starts with the finding's own words.
TEST_F(QtX99fCheckPage, OneClickOnAnyFindingLeadsToItsPage)
{
    const std::vector<std::string>& findings = vx::test::kClickFindings;
    const vx::test::TFindingClick clicks[] = {
        {0, 1, page_id::Site, "Standort: Der Ort fehlt."},
        {1, 1, page_id::Concept, "Konzept: Die Betriebsweise fehlt."},
        {0, 2, page_id::Site, "Standort: Der Ort fehlt."},
        {1, 3, page_id::Concept, "Konzept: Die Betriebsweise fehlt."},
    };
    const std::int32_t keepMode = ListClickMode;
    for (const vx::test::TFindingClick& c : clicks) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ", list click mode " + std::to_string(c.listClickMode));
        ListClickMode = c.listClickMode;
        CheckList = findings;
        TMV* list = open_check_page(1, 2);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Items.Count(), 2);
        ASSERT_NE(list->ListBox(), nullptr);
        // Both lines fit: the list shows them from its top.
        int top = 0;
        for (int k = 0; k < c.line; ++k) top += list->ListBox()->ItemHeight(k);
        vx::gTexts.MeldRec = {};
        ASSERT_TRUE(vx::test::left_click(*list->ListBox(), QPointF(40, top + list->ListBox()->ItemHeight(c.line) / 2.0)));
        process_messages();
        EXPECT_EQ(f_CurrentPageNo(), c.page);
        EXPECT_TRUE(vx::gTexts.MeldRec.text.starts_with(c.words)) << vx::gTexts.MeldRec.text;
        P_GotoPage(page_id::Site);
        process_messages();
    }
    ListClickMode = keepMode;
}

} // namespace
