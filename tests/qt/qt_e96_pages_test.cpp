// The address pages on real Qt widgets: the recipient's name typed by keys
// on its page, stored in the user's address list from the entry page, and
// taken back from the list page into the chimney sweep's address.
#include "calc/record/calc_data.h"
#include "core/environment/folders.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "exchange/address_list.h"
#include "exchange/address_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/window/actions.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_element.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Drives the address pages on Qt widgets inside the program root that the base fixture provides.
// The helpers look a row up by page and id and type text into its widget, while the test itself
// moves between pages and reads the results back from the project record.
class QtAddressPages : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        std::filesystem::create_directories(f_UserPath(""));
        std::filesystem::create_directories(f_CommonUserPath(""));
        vx::test::make_host_forms_on(backend);
        P_RegisterAddressPages();
        P_FillPageTable(true);
        UiVisible = true;
        ProjectPageActive = true;
    }
    void TearDown() override
    {
        // Forms are dropped while the backend member still exists, the events left in the queue
        // are then run, and the base fixture is torn down last, mirroring SetUp.
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
        ProgramRootTest::TearDown();
    }
    // Walks the rows from 1 to Used and compares the second info id, passing over hidden rows. The
    // result is null both when the page has no form and when no visible row matches, so callers
    // assert before using it.
    static TMV* row_with_id(int page, std::int32_t id)
    {
        TvxForm* f = f_PageHostForm(page);
        if (!f) return nullptr;
        for (int i = 1; i <= f->Rows.Used; ++i)
            if (f->Rows[i].InfoIds[1] == id && f->Rows[i].RowVisible) return &f->Rows[i];
        return nullptr;
    }
    // Sends one key press per character, synchronously, with the character carried only in the
    // event's text because the key code is unknown. Each char becomes one QChar, so this suits
    // plain ASCII text and not UTF-8 umlauts.
    static void type(QWidget* w, const std::string& text)
    {
        for (char c : text) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(w, &e);
        }
        process_messages();
    }
    TQtBackend backend;
};

TEST_F(QtAddressPages, NameTypedStoredAndTakenBackIntoTheSweepsAddress)
{
    // Page 25: the recipient's first name line, typed by keys.
    P_GotoPage(page_id::AddressOverview);
    process_messages();
    P_GotoPage(page_id::AddressClient, false, true);
    process_messages();
    TMV* name = row_with_id(25, 2020);
    ASSERT_NE(name, nullptr);
    name->P_EnterRow();
    process_messages();
    ASSERT_NE(name->EditPart(), nullptr);
    QWidget* edit = TQtBackend::view_of(*name->EditPart());
    ASSERT_NE(edit, nullptr) << f_PageHostForm(page_id::AddressClient)->Visible() << " "
                             << (TQtBackend::view_of(*f_PageHostForm(page_id::AddressClient)) != nullptr) << " "
                             << name->RowVisible << " " << (f_ActiveElement() == name) << " " << name->Kind;
    // Both flags get known values first: the typing must turn this one to true and leave
    // ResultsValid at 1.
    ProjectModified = false;
    ResultsValid = 1;
    type(edit, "Maier Haustechnik");
    vx::test::press_key(edit, Qt::Key_Return);
    // A reference into the project record, not a copy, so the later check of Id sees what the
    // entry page has written there.
    TAdresse& recipient = EDaten.AdrE.SubAdresse[1];
    EXPECT_EQ(recipient.Item[1].Text, "Maier Haustechnik");
    EXPECT_TRUE(ProjectModified) << "an address edit is a change of the project";
    EXPECT_EQ(ResultsValid, 1) << "an address does not touch the results";
    // The town goes straight into the record without keys. It must turn up again in the stored
    // line and in the sweep's address.
    recipient.Item[5].Text = "70173 Stuttgart";

    // Page 30, opened as the F-key action of the name field does.
    name->P_EnterRow();
    process_messages();
    P_AktiviereAktion(action_code::AddressEntry);
    process_messages();
    ASSERT_EQ(CurrentAddressNo, 1);
    TMV* save = row_with_id(30, 2016);
    ASSERT_NE(save, nullptr) << "the entry page shows its save button";
    EXPECT_EQ(recipient.Id.Text, "Maier Haustechnik");
    ASSERT_NE(save->OptionButton(), nullptr);
    vx::gTexts.MeldLog.clear();
    ASSERT_TRUE(vx::test::left_click(*save->OptionButton()));
    process_messages();
    std::vector<std::string> stored;
    ASSERT_TRUE(f_ReadAddressLines(f_UserAdrListPath(), stored));
    ASSERT_EQ(stored.size(), 1u);
    // Searching backwards from position 0 is a "starts with" test. Split at the semicolons, the
    // line begins 1, empty, 00, three empty fields, name, town; what follows is not checked.
    EXPECT_EQ(stored[0].rfind("1;;00;;;;Maier Haustechnik;70173 Stuttgart;", 0), 0u) << stored[0];

    // Page 29 for the chimney sweep's address: the stored line is chosen
    // with the keys of the list.
    CurrentAddressNo = 3;
    // The address number is set to 3 before the page opens, and SubAdresse[3] is the record that
    // must hold the chosen address at the end.
    P_GotoPage(page_id::AddressList, true, true);
    process_messages();
    TMV* list = row_with_id(29, 3152);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.Count(), 1) << "the stored address is listed";
    ASSERT_NE(list->ListBox(), nullptr);
    ASSERT_TRUE(vx::test::left_click(*list->ListBox(), QPointF(40, 8)));
    process_messages();
    EXPECT_EQ(list->Items.Count(), 1) << "a click into the list keeps its entries";
    // The keys go to the view of the list object if the row has one, otherwise to the widget that
    // takes the row's keys.
    QWidget* box = list->List() ? TQtBackend::view_of(*list->List()) : vx::test::row_key_widget(*list);
    ASSERT_NE(box, nullptr);
    // Home moves to the first entry, here the only one, and Return takes it over.
    vx::test::press_key(box, Qt::Key_Home);
    vx::test::press_key(box, Qt::Key_Return);
    process_messages();
    const TAdresse& sweep = EDaten.AdrE.SubAdresse[3];
    EXPECT_EQ(sweep.Item[1].Text, "Maier Haustechnik");
    EXPECT_EQ(sweep.Item[5].Text, "70173 Stuttgart");
    EXPECT_EQ(sweep.Item[3].Text, "") << "an empty item comes back empty, not as a blank";
    EXPECT_EQ(sweep.Id.Text, "Maier Haustechnik");
}

} // namespace
