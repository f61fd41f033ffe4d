#include "shell/start/program_end.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "core/datafiles/data_files.h"
#include "core/environment/exception_handler.h"
#include "core/environment/protocol.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "exchange/exchange_service.h"
#include "pages/pages_service.h"
#include "printout/printout_service.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/start/key_filter.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/progress.h"

namespace {

// The texts used here, by their number in the text table.
namespace program_end_text {
constexpr int EndProgram = 165; // End the program
} // namespace program_end_text

void step(const char* text) { P_DebugMessage(0, "U_Start.P_ProgrammEnde", text); }

void process_messages() { vx::widgets::process_messages(); }

// The pane holds more than blanks and was changed since it was loaded or
// saved.
bool pane_modified_with_text(int index)
{
    const TEditor* pane = f_PaneOfIndex(index);
    if (!pane || !pane->Modified) return false;
    for (const std::string& line : pane->PlainLines())
        if (line.find_first_not_of(" \t\r\n") != std::string::npos) return true;
    return false;
}

void save_exchange_project()
{
    const std::string& file = ExchangeProjectFile;
    if (InterfaceMode == 4 || f_WoskInterface()) {
        step("05 - Schnittstelle");
        f_SaveFile(file, '.', false);
    } else if (vx::sys::is_file(file)) {
        if (f_MeldOKCancel(mkAttention, st[program_end_text::EndProgram], 10020)) {
            step("06 - Schnittstelle");
            f_SaveFile(file, '.', false);
        }
    } else {
        step("07 - Schnittstelle");
        f_SaveFile(file, '.', false);
    }
}

// The overall grade handed to the export: that of the first active result
// type, and none while the results do not belong to the project as it is.
std::int32_t export_grade()
{
    if (!ResultsValid) return 0;
    const int t = f_FirstActiveResultType();
    return t >= 0 && t <= 40 ? ResultGrades[t] : 0;
}

void export_and_backup()
{
    if (f_TextExportWanted()) {
        if ((f_WoskInterface() || !ResultsValid) && f_CheckInput(true, true) == 0 && !f_ProgressActive() &&
            f_ComputeAll(true, "")) {
            step("09 - Ausgabe Ergebnis St\xFC" "ckliste");
            bool aborted = false;
            f_PrintProject(5, "", aborted);
        }
        const std::int32_t grade = export_grade();
        step("10 - Vor Export");
        P_Export(grade);
    }
    step("11 - Nach Export");
    if (StartingUp) process_messages();
    vx::main_window_sound(9);
    try {
        step("12 - Vor Letzte Sitzung speichern");
        P_AktiviereAktion(Ac_LetzteSitzungSpeichern, true);
        step("13 - Nach Letzte Sitzung speichern");
    } catch (...) {
        // The lists are freed and the stop line written all the same.
    }
}

// The user went back from a question of the end: the program runs on.
bool going_back()
{
    P_Log("P_ProgrammEnde Abbruch");
    return false;
}

} // namespace

bool P_ProgrammEnde()
{
    P_Log("P_ProgrammEnde Start");
    if (f_ProgressActive()) P_ProgressCancel(true);
    if (UiVisible) {
        process_messages();
        step("02 - Ac_UserCfgSpeichernStumm");
        P_AktiviereAktion(Ac_UserCfgSpeichernStumm);
        // Every question of the end carries the end's title; the user's
        // way back, or a save he asked for that wrote nothing, keeps the
        // program running with his edits.
        const std::string& title = st[program_end_text::EndProgram];
        if (pane_modified_with_text(2) &&
            !f_SaveBeforeGoingOn(title, 10010, Ac_FirKoSpeichern, [] { step("03 - Ac_FirKoSpeichern"); }))
            return going_back();
        process_messages();
        // A result text filled from a calculation case is the program's
        // own, not the user's.
        if (!ResultTextFromCase) {
            if (pane_modified_with_text(0) &&
                !f_SaveBeforeGoingOn(title, 10002, Ac_TextSpeichern, [] { step("04 - Ac_TextSpeichern"); }))
                return going_back();
            process_messages();
        }
        if (TVCLForm* editor = vx::gEditor.VCLForm.get(); editor && editor->Visible()) {
            if (pane_modified_with_text(1)) {
                ProjectModified = true;
                ProjectAutoSaved = false;
            }
            editor->Close();
        }
        if (InterfaceMode > 0 && !ExchangeProjectFile.empty()) {
            save_exchange_project();
        } else if (ProjectModified &&
                   !f_SaveBeforeGoingOn(title, 10020, 46, [] { step("08 - ProjektSpeichern"); })) {
            return going_back();
        }
        if (ProgramEndKind != 2) export_and_backup();
    }
    // The web engine's end: its heartbeat goes (the set-up run leaves it).
    if (ParameterAutomat != 7) P_WebEngineStop();
    vx::install_app_exception_handler(nullptr);
    P_FreeGlobalLists();
    P_Log("P_ProgrammEnde Stop");
    return true;
}

void P_FreeGlobalLists()
{
    ProgramEnding = true;
    vx::gForms.ProgramEnding = true;
    P_FreeKeyFilter();
    f_CloseAllDataFiles();
    // The picture library stays: windows that outlive this point (the guide,
    // the help window) still hold its pictures; the state reset frees it
    // after them.
}
