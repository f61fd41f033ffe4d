/*
 * Checks how the print settings in UserCfg lead to a layout, a printer queue, the parts to print
 * and the dialog's outcome. The setting's last digit picks an entry of UserCfg.Drucker, whose
 * Typ.Text is then looked up among the recording printer's queues. Tests change these globals step
 * by step, so later expectations in a test build on earlier assignments. The fixture resets the
 * state around each test.
 */
#include "print_test_support.h"

#include "core/files/project_state.h"
#include "print/engine/printer_selection.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"

namespace {

using vx::printing::TPrintDialogSettings;
using vx::printing::TPrintRange;

class PrinterSelection : public vx::testing::PrintEngineTest {};

TEST_F(PrinterSelection, TheLastDigitOfThePrintSettingNamesTheLayout)
{
    // Digits 1 to 3 select that layout and the hundreds play no part, so 203 gives 3. Other last
    // digits fall back to layout 0, as 104 and 309 show.
    struct Case {
        int setting, layout;
    } cases[] = {{101, 1}, {203, 3}, {0, 0}, {402, 2}, {104, 0}, {309, 0}};
    for (const Case& c : cases) {
        UserCfg.xAktDrucker.Code = c.setting;
        EXPECT_EQ(f_PrintProfile(), c.layout) << c.setting;
        // Comparing addresses proves that the entry itself is returned, not a copy.
        EXPECT_EQ(&f_PrintLayout(), &UserCfg.Drucker[c.layout]);
    }
}

TEST_F(PrinterSelection, PartsRemarksAndAttachmentsFollowTheirSwitches)
{
    EXPECT_TRUE(f_AnyPrintPartSelected());
    // Code 1 switches a part off and 2 switches it on; the fixture had set this one to 2.
    UserCfg.DruDIN.Code = 1;
    EXPECT_FALSE(f_AnyPrintPartSelected());
    UserCfg.DruBImSchV.Code = 2;
    EXPECT_TRUE(f_AnyPrintPartSelected());

    UserCfg.DruBem.Code = 2;
    f_PaneOfIndex(1)->LoadFromBytes("  \r\n\t\r\n ");
    EXPECT_FALSE(f_PrintRemarksSelected()); // blanks and line breaks are no remarks
    f_PaneOfIndex(1)->LoadFromBytes("Chimney swept.");
    EXPECT_TRUE(f_PrintRemarksSelected());

    // The printout of attachments only prints no part and no remarks.
    UserCfg.AusdruckArt.Code = 8;
    // The part and remark switches are still on here, so the printout kind overrides them.
    EXPECT_FALSE(f_AnyPrintPartSelected());
    EXPECT_FALSE(f_PrintRemarksSelected());

    EXPECT_FALSE(f_FirstAttachmentSelected());
    EXPECT_FALSE(f_OtherAttachmentSelected());
    UserCfg.DruAnhang[9].Code = 2;
    EXPECT_TRUE(f_OtherAttachmentSelected());
    UserCfg.DruAnhang[0].Code = 2;
    EXPECT_TRUE(f_FirstAttachmentSelected());
}

TEST_F(PrinterSelection, ThePrinterOfTheLayoutBecomesTheCurrentPrinter)
{
    UserCfg.Drucker[1].Typ.Text = "Lab";
    // The result is the zero-based position in Queues: "Lab" is the second of two, hence 1.
    EXPECT_EQ(f_PrinterAktualisieren(), 1);
    EXPECT_EQ(printer.PrinterName(), "Lab");
    UserCfg.Drucker[1].Typ.Text = "Gone";
    EXPECT_EQ(f_PrinterAktualisieren(), -1);
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_EQ(printer.PrinterName(), "Office"); // the system's default
}

TEST_F(PrinterSelection, AMissingPrinterIsReportedOnlyWhenAsked)
{
    EXPECT_TRUE(f_PrinterExists(true));
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());

    UserCfg.Drucker[1].Typ.Text = "Removed";
    EXPECT_FALSE(f_PrinterExists(false));
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    // The argument decides only whether a message is logged; the result is false either way.
    EXPECT_FALSE(f_PrinterExists(true));
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].kind, 3);
    EXPECT_EQ(vx::gTexts.MeldLog[0].title, "T668 Removed");
    EXPECT_EQ(vx::gTexts.MeldLog[0].text.rfind("M40070", 0), 0u);

    // With no queue left, a different message appears, and its title names no printer.
    printer.Queues.clear();
    EXPECT_FALSE(f_PrinterExists(true));
    EXPECT_EQ(vx::gTexts.MeldLog.back().text.rfind("M40018", 0), 0u);
    EXPECT_EQ(vx::gTexts.MeldLog.back().title, "T668");

    // Layout 0 needs no printer at all.
    UserCfg.xAktDrucker.Code = 100;
    // The queue list is still empty here, so success comes from the layout digit 0 alone.
    EXPECT_TRUE(f_PrinterExists(true));
}

TEST_F(PrinterSelection, TheDialogFallsBackToTheDefaultPrinterAndKeepsTheConfirmedSettings)
{
    UserCfg.Drucker[1].Typ.Text = "Removed";
    UserCfg.DispPrintDialog.Code = 1;
    PrintDlgSettings.Copies = 3;
    const TPrintDialogSettings before = PrintDlgSettings;
    EXPECT_TRUE(f_PrinterDialogExecute());
    // The fallback is written back into the layout, replacing the name that has no queue.
    EXPECT_EQ(UserCfg.Drucker[1].Typ.Text, "Office");
    EXPECT_EQ(UserCfg.Drucker[1].Typ.Code, 1);
    // The stored settings reach the printer even when no dialog is shown.
    EXPECT_EQ(printer.Copies, 3);
    EXPECT_EQ(PrintDlgSettings, before);
    EXPECT_TRUE(printer.Log.empty()); // not shown

    // Shown: the user's choice is kept when confirmed, dropped when cancelled.
    UserCfg.DispPrintDialog.Code = 2;
    UserCfg.Drucker[1].Typ.Text = "Lab";
    printer.OnDialog = [](TPrintDialogSettings& s) {
        s.PrintRange = TPrintRange::PageNums;
        s.FromPage = 2;
        s.ToPage = 4;
        s.Copies = 2;
        return true;
    };
    EXPECT_TRUE(f_PrinterDialogExecute());
    EXPECT_EQ(printer.Log, std::vector<std::string>{"Dialog Lab"});
    EXPECT_EQ(PrintDlgSettings.PrintRange, TPrintRange::PageNums);
    EXPECT_EQ(PrintDlgSettings.ToPage, 4);
    EXPECT_EQ(printer.Copies, 2);

    printer.OnDialog = [](TPrintDialogSettings& s) {
        s.FromPage = 9;
        return false;
    };
    EXPECT_FALSE(f_PrinterDialogExecute());
    // The callback had already written 9 before cancelling; 2 is left from the confirmed run.
    EXPECT_EQ(PrintDlgSettings.FromPage, 2);
}

// A printout into a file is offered the open project's name, whatever the
// last printout was called; a name that could leave the folder or hide the
// file is made one plain file name; no name gives the language's word.
TEST_F(PrinterSelection, APrintoutIsOfferedTheProjectsNameAsItsFile)
{
    st[2606] = "Printout";
    UserCfg.DispPrintDialog.Code = 2;
    std::string offered;
    printer.OnDialog = [&offered](TPrintDialogSettings&) {
        // The name is read while the dialog is open, since that is when the user sees it.
        offered = vx::printing::Printer().FileName;
        return true;
    };
    // Outer blanks and leading dots go, and separators or reserved characters each become an
    // underscore: in "../../etc/passwd" the first two dots vanish and the three slashes turn into
    // "_".
    const std::pair<std::string, std::string> cases[] = {
        {"House Smith", "House Smith"},
        {"  Haus M\xFC" "ller  ", "Haus M\xFC" "ller"},
        {"Anbau 2/3", "Anbau 2_3"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"C:\\Temp\\x", "C__Temp_x"},
        {"Was? <neu>*", "Was_ _neu__"},
        {".versteckt", "versteckt"},
        {"", "Printout"},
        {"   ", "Printout"},
        {"..", "Printout"},
    };
    for (const auto& [title, name] : cases) {
        SCOPED_TRACE(title);
        printer.Title = "tolm-vorbex Haus Schmidt"; // the previous printout
        ProjectTitle.Text = title;
        // Several neighbouring cases expect the same word, so a leftover value would hide a dialog
        // that was not called.
        offered.clear();
        EXPECT_TRUE(f_PrinterDialogExecute());
        EXPECT_EQ(offered, name);
    }
}

} // namespace
