// The print page and the margins page on the real Qt widgets: the target is
// chosen with the keyboard on page 162, a left margin of 30 mm typed on page
// 166 and the print button pressed; the example house then prints into a
// PDF file in which no text stands left of 30 mm.
#include "calc/record/calc_data.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/printing/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printing.h"
#include "platform/widgets/application.h"
#include "print/printout/example_house.h"
#include "print/print_pages.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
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

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "qt/qt_command.h"

using vx::qt::TQtBackend;

namespace {

using vx::test::command_output;

// Runs the print pages on real Qt widgets over the computed example house, sending keys and clicks
// to the native views and reading the result from the settings record and the finished PDF. `row`
// finds the page row to work on, `type` and `key` feed it, and messages are processed in between
// so that the widgets catch up with the model. All of it works on global program state, which is
// reset both before and after the test.
class QtR97Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, since the texts, the project and the settings below are all
        // written into the state it clears.
        vx::reset_all_state();
        vx::install_synthetic_texts();
        ASSERT_TRUE(vx::testing::computed_example_house());
        vx::testing::example_house_print_settings();
        // The folder is set before the selection lists are loaded, and a failed load ends the
        // set-up, so googletest skips the test body but still runs TearDown.
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        UserCfg.DispPrintSeiten.Code = 1;
        UserCfg.DispPrintDialog.Code = 1;
        vx::test::make_host_forms_on(backend);
        P_RegisterPrintPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        // The printer is a local of the test body and already gone here, so the global pointer to
        // it is dropped before anything else is reset.
        vx::printing::set_printer(nullptr);
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        QCoreApplication::processEvents();
        vx::reset_all_state();
    }
    // Searches the rows in use, counted from 1, and returns the first visible one whose first info
    // id matches. The result is null when the page has no host form or no such row, so callers
    // check it.
    static TMV* row(int page, std::int32_t id)
    {
        TvxForm* f = f_PageHostForm(page);
        if (!f) return nullptr;
        for (int i = 1; i <= f->Rows.Used; ++i)
            if (f->Rows[i].RowVisible && f->Rows[i].InfoIds[1] == id) return &f->Rows[i];
        return nullptr;
    }
    // A failed assertion here leaves only this helper; the test itself runs on.
    static void key(QWidget* w, int qtKey)
    {
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey);
    }
    static void type(TMV& r, const std::string& text)
    {
        r.P_EnterRow();
        vx::widgets::process_messages();
        ASSERT_NE(r.EditPart(), nullptr);
        QWidget* edit = TQtBackend::view_of(*r.EditPart());
        // Selecting the whole old text makes the first typed character replace it instead of
        // adding to it.
        r.EditPart()->SelStart = 0;
        r.EditPart()->SelLength = static_cast<int>(r.EditPart()->Text().size());
        for (char c : text) {
            // The character travels in the event's text, not in its key code. QChar takes a single
            // char, so this suits plain ASCII such as "30".
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(edit, &e);
        }
        vx::widgets::process_messages();
        // Return finishes the entry; the test reads the stored setting right after it.
        key(edit, Qt::Key_Return);
    }
    // As a fixture member the backend outlives TearDown, where the forms on it are taken down.
    TQtBackend backend;
};

TEST_F(QtR97Pages, TargetChosenByKeysMarginTypedAndPrintButtonPressed)
{
    const std::string dir = std::string(VX_TEST_TMP) + "/qt_r97_pages";
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/Beispielprojekt.pdf";
    // A PDF left by an earlier run would satisfy the existence check below even if nothing had
    // been printed.
    std::filesystem::remove(pdf);
    vx::qt::TQtPrinter printer;
    ASSERT_TRUE(printer.SetOutputFile(pdf));
    vx::printing::set_printer(&printer);
    ASSERT_EQ(printer.Printers().size(), 1U);
    UserCfg.Drucker[1].Typ.Text = printer.Printers().front();

    // The clipboard first; the keys go up the list to printer layout 1.
    UserCfg.xAktDrucker.Code = 201;
    P_GotoPage(page_id::Print);
    vx::widgets::process_messages();
    TMV* target = row(162, 9010);
    ASSERT_NE(target, nullptr);
    target->P_EnterRow();
    vx::widgets::process_messages();
    key(vx::test::row_key_widget(*target), Qt::Key_F2);
    ASSERT_TRUE(target->Dropped) << "F2 opens the target list";
    QWidget* list = TQtBackend::view_of(*target->DropListBox());
    for (int i = 0; i < 6; ++i) key(list, Qt::Key_Up);
    key(list, Qt::Key_Return);
    EXPECT_EQ(UserCfg.xAktDrucker.Code, 101);

    P_GotoPage(page_id::PrintMargins, false, true);
    vx::widgets::process_messages();
    TMV* margin = row(166, 9140);
    ASSERT_NE(margin, nullptr);
    type(*margin, "30");
    // The page takes millimetres and the record holds metres: 30 becomes 0.030.
    EXPECT_NEAR(UserCfg.Drucker[1].LiRand.Value, 0.030, 1e-9);

    P_GotoPage(page_id::Print);
    vx::widgets::process_messages();
    TMV* button = row(162, 9060);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->OptionButton(), nullptr);
    ASSERT_TRUE(vx::test::left_click(*button->OptionButton()));
    vx::widgets::process_messages();
    // The file is complete once the printer leaves it.
    printer.SetOutputFile("");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "the print button printed";

    // Every word of the printout starts at 30 mm or further right.
    const std::string boxes = command_output("pdftotext -bbox '" + pdf + "' -");
    const std::regex word(R"re(<word xMin="([0-9.]+)")re");
    // Starts above any real coordinate, so the first word found replaces it.
    double leftmost = 1e9;
    int words = 0;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
        leftmost = std::min(leftmost, std::stod((*it)[1]));
        ++words;
    }
    // Without words `leftmost` would stay at 1e9 and pass the lower bound, so a minimum count is
    // required first.
    ASSERT_GT(words, 50) << boxes.substr(0, 2000);
    // Millimetres to PDF points, 72 to the inch: 30 / 25.4 * 72 is about 85.04, so the leftmost
    // word must lie between about 84.54 and 90.04.
    const double margin30 = 30.0 / 25.4 * 72.0;
    EXPECT_GE(leftmost, margin30 - 0.5);
    EXPECT_LT(leftmost, margin30 + 5.0) << "the text begins at the margin";
}

} // namespace
