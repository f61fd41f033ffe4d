/*
 * Reads the active printer profile and the print switches from UserCfg and points the printer at
 * the profile's device. f_PrintProfile picks the profile and f_PrintLayout returns it by
 * reference, so the fallback printer set in f_PrinterDialogExecute lands in the configuration
 * itself. Settings accepted there go to PrintDlgSettings, where the output job finds its page
 * range. The functions that look up the printer catch exceptions, log them and still return a
 * value.
 */
#include "print/engine/printer_selection.h"

#include "ui/editor/pane_helpers.h"
#include "core/environment/protocol.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/value_ranges.h"
#include "platform/printing/printer.h"
#include "print/engine/print_state.h"
#include "shell/window/main_window.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"

#include <algorithm>
#include <exception>

using vx::printing::Printer;

namespace {

bool option_on(const TAuswahlCode& option) { return option.Code == 2; }

// Position of the name in the system's printer list; -1 when missing.
int printer_position(const std::string& name)
{
    const std::vector<std::string> list = Printer().Printers();
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

// The last decimal digit of the code is the profile: 12 gives 2. Digits above 3 and negative codes
// fall back to profile 0, which keeps the index into Drucker valid.
std::int32_t f_PrintProfile()
{
    const std::int32_t digit = UserCfg.xAktDrucker.Code % 10;
    return digit >= 0 && digit <= 3 ? digit : 0;
}

TDrucker& f_PrintLayout() { return UserCfg.Drucker[f_PrintProfile()]; }

namespace {
double within(double x, vx::TRange r) { return vx::into_bounds(x, vx::range_min(r), vx::range_max(r)); }
} // namespace

// Lengths are stored in metres and bounded before the conversion, so the range's limits are in
// metres too: 0.02 gives 20 mm when it lies within them.
double f_LayoutMm(const TZahl& length)
{
    constexpr double kMmPerMetre = 1000;
    return within(length.Value, vx::TRange::PrintPosition) * kMmPerMetre;
}

double f_LayoutPoints(const TZahl& size, bool leading)
{
    return within(size.Value, leading ? vx::TRange::PrintLeading : vx::TRange::FontSize);
}

// Print kind 8 overrules the single switches; P_PrintPageFooter then prints no footer either.
bool f_AnyPrintPartSelected()
{
    if (UserCfg.AusdruckArt.Code == 8) return false;
    return option_on(UserCfg.DruDIN) || option_on(UserCfg.DruVBR) || option_on(UserCfg.DruRUB) ||
           option_on(UserCfg.DruObT) || option_on(UserCfg.DruTROL) || option_on(UserCfg.DruBImSchV);
}

bool f_PrintRemarksSelected()
{
    if (UserCfg.AusdruckArt.Code == 8 || !option_on(UserCfg.DruBem)) return false;
    return f_EditorHasText(*f_PaneOfIndex(1));
}

bool f_FirstAttachmentSelected() { return option_on(UserCfg.DruAnhang[0]); }

bool f_OtherAttachmentSelected()
{
    // Starts at 1 because attachment 0 has its own query, f_FirstAttachmentSelected.
    for (int i = 1; i <= 9; ++i)
        if (option_on(UserCfg.DruAnhang[i])) return true;
    return false;
}

std::int32_t f_PrinterAktualisieren()
{
    P_Log("f_PrinterAktualisieren Start");
    std::int32_t result = 0;
    try {
        const std::string name = f_PrintLayout().Typ.Text;
        P_Log("Printer : " + name);
        // A name missing from the list gives -1, which is both set as the index and returned; an
        // exception returns 0.
        result = printer_position(name);
        Printer().SetPrinterIndex(result);
    } catch (const std::exception& e) {
        P_Log(std::string(e.what()) + " : 0");
        result = 0;
    }
    P_Log("f_PrinterAktualisieren Stop");
    return result;
}

bool f_PrinterExists(bool showMessages)
{
    P_Log("f_PrinterExists Start");
    bool result = false;
    try {
        // Profile 0 passes without a look at the printer list, so its printer name is not checked.
        if (f_PrintProfile() == 0) {
            result = true;
        } else if (Printer().Printers().empty()) {
            if (showMessages) f_MeldOK(3, f_Text1(st[668]), 40018);
        } else {
            const std::string name = f_PrintLayout().Typ.Text;
            result = printer_position(name) >= 0;
            if (!result && showMessages) f_MeldOK(3, f_Text1(st[668]) + " " + name, 40070, {name});
        }
    } catch (const std::exception& e) {
        P_Log(std::string(e.what()) + " : 0");
        result = false;
    }
    P_Log("f_PrinterExists Stop");
    return result;
}

std::string f_PrintFileName()
{
    std::string name = f_StripMarkup(vx::trim_blanks(ProjectTitle.Text));
    // The name is one file's: no folder, no hidden file, no control character.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '_';
    name = f_CleanFileName(name, false);
    // A name of dots and blanks alone is erased completely, and the default text below takes its
    // place.
    name.erase(0, name.find_first_not_of(". "));
    return name.empty() ? f_Text1(st[2606]) : name;
}

bool f_PrinterDialogExecute()
{
    P_Log("f_PrinterDialogExecute Start");
    bool result = false;
    try {
        TDrucker& layout = f_PrintLayout();
        const int position = printer_position(layout.Typ.Text);
        if (position < 0) {
            Printer().SetPrinterIndex(-1);
            const std::string fallback = Printer().PrinterName();
            layout.Typ.Text = fallback;
            // The code counts from 1, the list from 0: the first printer gets 1, and a fallback
            // that is not listed gets 0.
            layout.Typ.Code = printer_position(fallback) + 1;
        } else {
            Printer().SetPrinterIndex(position);
        }
        P_Log("Printer : " + layout.Typ.Text);
        // The main window's print dialog where there is one.
        vx::printing::TPrintDialog local;
        THauptForm* main = HauptForm();
        vx::printing::TPrintDialog& dialog = main ? main->PrintDialog : local;
        // The dialog opens with the settings last accepted, but its options are set afresh each
        // time.
        dialog.Settings = PrintDlgSettings;
        dialog.Settings.Options = vx::printing::poPageNums;
        Printer().FileName = f_PrintFileName();
        // With the dialog switched off the stored settings count as accepted, including an earlier
        // page range. A cancelled dialog leaves PrintDlgSettings as it was.
        result = option_on(UserCfg.DispPrintDialog) ? dialog.Execute() : true;
        if (result) {
            Printer().Copies = dialog.Settings.Copies;
            PrintDlgSettings = dialog.Settings;
        }
    } catch (const std::exception& e) {
        P_Log(std::string(e.what()) + " : 0");
    }
    P_Log("f_PrinterDialogExecute Stop");
    return result;
}
