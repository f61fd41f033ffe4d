// The topic guide and the approval search on real Qt widgets: F12 on the
// example house opens the guide, a topic chosen with the arrow keys and
// Enter opens its page with its row active; on the approval search a typed
// maker and the search button list the maker's approvals.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "print/printout/example_house.h"
#include "shell/approvals/approval_search.h"
#include "shell/project/current_items.h"
#include "shell/editions/default_program_settings.h"
#include "shell/help/info_pages.h"
#include "shell/help/topic_guide.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Drives the pages by key and click events sent to real Qt widgets, then reads the result from the
// row objects and the global records. The backend is a member, so it still exists while TearDown
// resets the forms made on it.
class QtB98Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vx::testing::computed_example_house());
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        // The language code has to stand before the text table is read. The English test sets it
        // to 2 and reads the table again, so every test begins by choosing its language here.
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        vx::gForms.HasUserInterface = true;
        ASSERT_NE(P_CreateWoFiForm(), nullptr);
        // Both groups of pages are registered before the page table is filled from them.
        P_RegisterHeaterPages();
        P_RegisterInfoPages();
        P_FillPageTable(true);
        UiVisible = true;
        // The guide test expects to land on the record of heat generator 1, so that one is made
        // current.
        CurrentWerz = 1;
    }
    // The guide, form and application state goes first, then the events still pending in Qt are
    // delivered. The order matters because the backend is destroyed only after this method
    // returns.
    void TearDown() override
    {
        vx::reset_guide_state();
        vx::reset_forms_state();
        reset_application_state();
        UiVisible = false;
        QCoreApplication::processEvents();
    }
    // Finds a row by the address of the record it edits, so captions and positions may change
    // without breaking a test. Rows count from 1 to Used. A null result means that no row edits
    // the record, which the approval test also uses as an expected state.
    static TMV* row_of(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Keys go to the edit part's widget. Where the row has no edit part, or that part has no view,
    // the caption's widget takes them; null is left when neither has one.
    static QWidget* key_widget(TMV& r)
    {
        QWidget* w = r.EditPart() ? TQtBackend::view_of(*r.EditPart()) : nullptr;
        if (!w && r.CaptionPart()) w = TQtBackend::view_of(*r.CaptionPart());
        return w;
    }
    TQtBackend backend;
};

TEST_F(QtB98Pages, F12OpensTheGuideAndAChosenTopicActivatesItsRow)
{
    P_GotoPage(page_id::Heater);
    process_messages();
    TvxForm& dat0 = *FormTable[fkDat0];
    TMV* category = row_of(dat0, &EDaten.WerzE[1].KategorieVorwahl);
    ASSERT_NE(category, nullptr);
    category->P_EnterRow();
    process_messages();
    vx::test::press_key(key_widget(*category), Qt::Key_F12);
    TvxForm* guide = FormTable[fkGuide];
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->Visible()) << "F12 opens the guide";
    EXPECT_EQ(guide->PageNo, 179);
    TMV* list = row_of(*guide, &vx::gGuide.Choice);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Items.Count(), 10);
    // The topic on the heat generator's emissions, which page 61 explains
    // for a gas boiler.
    int target = -1;
    // The first match wins, since the loop ends once target is set. The semicolons on both sides
    // keep 61 from matching inside a longer number such as 161 or 610.
    for (int i = 0; i < list->Items.Count() && target < 0; ++i)
        if (list->Items.f_Item(i).Rest.find(";61;") != std::string::npos) target = i;
    ASSERT_GE(target, 0);
    // Emptied here so that the last entry read below must have been logged after this point.
    vx::gTexts.MeldLog.clear();
    // The flag is compared with its earlier value, not with false, so the check holds whatever
    // state the setup left.
    const bool modifiedBefore = ProjectModified;
    // The guide opens with its list active: the arrow keys move through the
    // topics and Enter chooses one.
    ASSERT_EQ(f_ActiveElement(), list);
    ASSERT_NE(list->ListBox(), nullptr);
    QWidget* box = TQtBackend::view_of(*list->ListBox());
    ASSERT_NE(box, nullptr);
    // Allows target + 1 presses: with target 4 and nothing highlighted (-1), five presses lead to
    // 4. The bound ends the loop if the highlight stops moving, and the next check then fails.
    for (int i = 0; i <= target && list->HighlightIndex != target; ++i) vx::test::press_key(box, Qt::Key_Down);
    ASSERT_EQ(list->HighlightIndex, target);
    vx::test::press_key(box, Qt::Key_Return);
    process_messages();
    EXPECT_FALSE(guide->Visible()) << "choosing closes the guide";
    ASSERT_EQ(f_CurrentPageNo(), 61);
    TMV* active = f_FormActiveElement(FormTable[fkDat0]);
    ASSERT_NE(active, nullptr);
    // Compares record addresses, so the maker row of heat generator 1 itself must be active, not
    // merely one that looks like it.
    EXPECT_TRUE(active->ValueRec == TValueRec(&EDaten.WerzE[1].Hersteller)) << active->Caption;
    ASSERT_FALSE(vx::gTexts.MeldLog.empty()) << "the topic is explained";
    EXPECT_NE(vx::gTexts.MeldLog.back().text.find("72"), std::string::npos) << vx::gTexts.MeldLog.back().text;
    EXPECT_EQ(ProjectModified, modifiedBefore);
}

// In English F12 opens the guide too, its topics worded in English: the
// texts of the English text table, no German-titled portal example.
TEST_F(QtB98Pages, F12InEnglishOpensTheGuideWithEnglishTopics)
{
    UserCfg.Sprache.Code = 2;
    // Changing the code does not replace texts already read, so the table is read again before the
    // page is opened.
    ASSERT_TRUE(f_ReadTextkonstanten());
    P_GotoPage(page_id::Heater);
    process_messages();
    TMV* category = row_of(*FormTable[fkDat0], &EDaten.WerzE[1].KategorieVorwahl);
    ASSERT_NE(category, nullptr);
    category->P_EnterRow();
    process_messages();
    vx::test::press_key(key_widget(*category), Qt::Key_F12);
    process_messages();
    TvxForm* guide = FormTable[fkGuide];
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->Visible()) << "F12 opens the guide";
    TMV* list = row_of(*guide, &vx::gGuide.Choice);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Items.Count(), 10);
    for (int i = 0; i < list->Items.Count(); ++i) {
        const TvxMultiEditItem& item = list->Items.f_Item(i);
        // Joins the three columns and the rest, so one search covers the whole entry and a failure
        // prints it in full.
        const std::string line = item.Column[0] + ";" + item.Column[1] + ";" + item.Column[2] + ";" + item.Rest;
        EXPECT_EQ(line.find("Portal"), std::string::npos) << line;
        // The umlaut is written as the single byte E4. The escape ends there because the following
        // u is no hex digit.
        EXPECT_EQ(line.find("Erl\xE4uterungen"), std::string::npos) << line;
    }
}

TEST_F(QtB98Pages, ATypedMakerAndTheSearchButtonListItsApprovals)
{
    // Counting fields from 0, the approval number is field 6, the maker field 10 and the town
    // field 16. Two entries share the maker searched for; the third has another and must drop out.
    ZulList = {"1;;;Aw_Zul;;;Z-7.1-3456;;;;Musterwerk;;;;;;Berlin",
               "2;;;Aw_Zul;;;Z-7.2-1000;;;;Musterwerk;;;;;;Hamburg",
               "3;;;Aw_Zul;;;Z-7.3-2000;;;;Beispiel;;;;;;Halle"};
    P_GotoPage(page_id::ApprovalSearch);
    process_messages();
    TvxForm& f = *CurrentForm;
    ASSERT_EQ(f.PageNo, 178);
    // Without this check, a list already present on opening would pass for the result of the
    // search.
    EXPECT_EQ(row_of(f, &ApprovalChoice), nullptr) << "no list without a filter";
    TMV* maker = row_of(f, &ApprovalMaker);
    ASSERT_NE(maker, nullptr);
    maker->P_EnterRow();
    process_messages();
    ASSERT_NE(maker->EditPart(), nullptr);
    QWidget* w = TQtBackend::view_of(*maker->EditPart());
    ASSERT_NE(w, nullptr);
    // Each character travels as the event's text, with no key code of its own. No Return follows,
    // so the typed maker must reach its record without one by the time the search has run.
    for (char c : std::string("Musterwerk")) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(w, &e);
    }
    process_messages();
    TDatSB* search = nullptr;
    // The button is recognised by its picture name, which does not depend on language or position.
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Search") search = &f.Buttons[i];
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(vx::test::left_click(*search));
    process_messages();
    EXPECT_EQ(ApprovalMaker.Text, "Musterwerk");
    // The form and row are looked up afresh, because the list row did not exist before the search.
    TMV* list = row_of(*CurrentForm, &ApprovalChoice);
    ASSERT_NE(list, nullptr) << "the search lists the approvals";
    // Two of the three entries remain, in the order they have in ZulList.
    ASSERT_EQ(list->Items.Count(), 2);
    EXPECT_EQ(list->Items.f_Item(0).Column[0], "Z-7.1-3456");
    EXPECT_EQ(list->Items.f_Item(1).Column[0], "Z-7.2-1000");
}

} // namespace
