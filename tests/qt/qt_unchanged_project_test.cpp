// A project the user has not changed stays unchanged on real Qt widgets:
// computed with F8's command, the print window opened and closed with
// Escape, printed into a PDF file, and the program's language switched to
// English and back on the language page by keys, it is not called changed;
// a project the program saved keeps the bytes it would save through all of
// it. Over the example house and the thirty heat generators on one chimney.
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/printing/printer.h"
#include "platform/qt/qt_printing.h"
#include "printout/print_command.h"
#include "shell/shell_service.h"
#include "shell/window/main_buttons.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"

#include "support/env_testing.h"
#include "support/record_testing.h"
#include "qt/qt_click.h"
// The project's headers before Qt's: Qt's keyword macros would take their names.
#include "qt/qt_program_windows.h"
#include "qt/qt_host_forms.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using vx::qt::TQtBackend;

namespace {

// The project record as a save would write it: with the program's settings
// the project carries.
std::unique_ptr<TEDaten> project_record()
{
    auto copy = std::make_unique<TEDaten>(EDaten);
    copy->ComData0 = CommonData0;
    copy->ComData1 = CommonData1;
    copy->ComData2 = CommonData2;
    copy->ComData3 = CommonData3;
    return copy;
}

// The language row of the language page set to the language's entry by
// keys: F2 opens its list, the arrow keys walk to the entry, Return takes it.
void choose_language(int language)
{
    P_GotoPage(page_id::LanguageSettings);
    vx::widgets::process_messages();
    TMV* row = f_FindElement(&UserCfg.Sprache);
    ASSERT_NE(row, nullptr);
    row->P_EnterRow();
    vx::widgets::process_messages();
    vx::test::press_key(vx::test::row_key_widget(*row), Qt::Key_F2);
    ASSERT_TRUE(row->Dropped);
    QWidget* list = TQtBackend::view_of(*row->DropListBox());
    const int steps = language - UserCfg.Sprache.Code;
    for (int i = 0; i < std::abs(steps); ++i) vx::test::press_key(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    vx::test::press_key(list, Qt::Key_Return);
    vx::widgets::process_messages();
    ASSERT_EQ(UserCfg.Sprache.Code, language);
}

class UnchangedProject : public vx::testing::ProgramRootTest {
protected:
    TQtBackend backend;
};

TEST_F(UnchangedProject, LookingComputingPrintingAndTheLanguageChangeNothing)
{
    const std::string dir = root + "/projekte";
    std::filesystem::create_directories(dir);
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"computed", [] { P_AktiviereAktion(action_code::Calculate, true); }},
        {"print window closed",
         [] {
             P_GotoPage(page_id::Print);
             vx::widgets::process_messages();
             TvxForm* print = f_PageHostForm(page_id::Print);
             ASSERT_TRUE(print && print->Visible());
             f_CommandKey(*print, vx::widgets::kKeyEscape, 0);
         }},
        {"printed",
         [&dir] {
             vx::qt::TQtPrinter printer;
             vx::printing::set_printer(&printer);
             EXPECT_TRUE(f_PrintProjectToPdf(dir + "/printout.pdf"));
             vx::printing::set_printer(nullptr);
         }},
        {"language switched and back",
         [] {
             choose_language(2);
             choose_language(1);
         }},
    };
    for (const char* fixture : {"example_house.vbq", "thirty_heaters.vbq"}) {
        SCOPED_TRACE(fixture);
        ASSERT_TRUE(vx::test::open_program_windows(backend, 1, fixture));
        // The fixture as it opens: none of the steps calls it changed (the
        // result page settles the state of its regime rows, the print page
        // its parts: what they show, not what the user entered).
        EXPECT_FALSE(ProjectModified) << "opened";
        for (const auto& s : steps) {
            SCOPED_TRACE(s.what);
            s.act();
            vx::widgets::process_messages();
            EXPECT_FALSE(ProjectModified);
        }
        // Saved by the program and opened again as the user opens it, the
        // project keeps its bytes through every step as well.
        const std::string file = dir + "/" + fixture;
        ASSERT_TRUE(f_SaveFile(file, '.', false));
        ASSERT_TRUE(f_LoadFile(file, '-', true));
        vx::widgets::process_messages();
        EXPECT_FALSE(ProjectModified) << "opened again";
        const auto saved = project_record();
        const std::string savedBytes = f_SaveRec_TEDaten(*saved);
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string("saved, then ") + s.what);
            s.act();
            vx::widgets::process_messages();
            EXPECT_FALSE(ProjectModified);
            const auto now = project_record();
            EXPECT_TRUE(f_SaveRec_TEDaten(*now) == savedBytes)
                << "the project's bytes changed, first in " << vx::test::first_difference(*saved, *now, "EDaten");
        }
    }
}

// The Save button follows the project's changed flag as the user meets it:
// grey on the project he opened from his own file; a value typed by keys
// into a row and taken with Return turns it active (its own picture on the
// screen); Ctrl+S writes the file in place without a question and turns it
// grey again; Escape on a row typed into gives the old value back and leaves
// the button grey.
TEST_F(UnchangedProject, TheSaveButtonTurnsActiveOnAnEditAndGreyOnSaving)
{
    const std::string file = root + "/projekte/mine.vbq";
    std::filesystem::create_directories(root + "/projekte");
    ASSERT_TRUE(vx::test::open_program_windows(backend, 1, "example_house.vbq"));
    ASSERT_TRUE(f_SaveFile(file, '.', false));
    ASSERT_TRUE(f_LoadFile(file, '-', true));
    vx::widgets::process_messages();
    THauptButton* save = f_HauptButtonByAction(action_code::SaveProject);
    ASSERT_NE(save, nullptr);
    QWidget* button = TQtBackend::view_of(*save);
    ASSERT_NE(button, nullptr);
    const auto looks = [button] { return button->grab().toImage(); };
    EXPECT_FALSE(ProjectModified);
    EXPECT_EQ(save->GlyphName, "SB_SaveNoNeed") << "opened";
    const QImage grey = looks();

    // The first address line of the recipient, on the address page.
    const auto typed_into_row = [](const QString& text, int lastKey) {
        P_GotoPage(page_id::AddressOverview);
        vx::widgets::process_messages();
        TMV* row = f_FindElement(&EDaten.AdrE.SubAdresse[1].Item[1]);
        ASSERT_NE(row, nullptr);
        row->P_EnterRow();
        vx::widgets::process_messages();
        row = f_FindElement(&EDaten.AdrE.SubAdresse[1].Item[1]);
        ASSERT_NE(row, nullptr);
        QWidget* w = vx::test::row_key_widget(*row);
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, Qt::Key_A, {}, Qt::ControlModifier);
        vx::test::type_keys(w, text);
        vx::test::press_key(w, lastKey);
    };
    typed_into_row("Meier", Qt::Key_Escape);
    EXPECT_FALSE(ProjectModified) << "a typed value given up with Escape";
    EXPECT_EQ(save->GlyphName, "SB_SaveNoNeed") << "a typed value given up with Escape";

    typed_into_row("Meier", Qt::Key_Return);
    ASSERT_EQ(EDaten.AdrE.SubAdresse[1].Item[1].Text, "Meier");
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(save->GlyphName, "SB_Save") << "after the edit";
    EXPECT_NE(looks(), grey) << "the active button looks as the grey one";

    // Ctrl+S in the main window, as the user presses it there.
    const int messages = static_cast<int>(vx::gTexts.MeldLog.size());
    vx::test::press_key(TQtBackend::view_of(*HauptForm()), Qt::Key_S, {}, Qt::ControlModifier);
    EXPECT_FALSE(ProjectModified) << "saved";
    EXPECT_EQ(save->GlyphName, "SB_SaveNoNeed") << "saved";
    EXPECT_EQ(looks(), grey) << "the grey button looks as before the edit";
    EXPECT_EQ(static_cast<int>(vx::gTexts.MeldLog.size()), messages) << "saving asked or said something";
    ASSERT_TRUE(f_LoadFile(file, '-', true));
    EXPECT_EQ(EDaten.AdrE.SubAdresse[1].Item[1].Text, "Meier") << "the file holds the edit";
}

} // namespace
