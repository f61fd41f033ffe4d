// Until the main window exists, the program shows its file layer at work: it
// sets up a new project with the default settings, saves it as the bundled
// example project in the program folder, opens it again and reports what it
// did.
#include "core/base/cp1252.h"
#include "core/base/version.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/project_file_format.h"
#include "core/records/working_records.h"
#include "platform/system/system.h"
#include "shell/default_program_settings.h"
#include "shell/interim_current_items.h"
#include "shell/project_reset.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kExampleProject = "Beispielprojekt.vbq";

// Texts are CP1252; the terminal reads UTF-8.
std::string utf8(const std::string& text) { return vx::cp1252_to_utf8(text); }

void report_messages()
{
    for (const auto& m : vx::gTexts.MeldLog) std::printf("  message: %s\n", utf8(m.text).c_str());
    if (vx::gTexts.MeldRec.pending) std::printf("  message: %s\n", utf8(vx::gTexts.MeldRec.text).c_str());
}

} // namespace

int main()
{
    std::printf("%s %s\n", vx::kProgramName, vx::kVersionString);
    P_SetProgramFolder();
    // The registry store of this run stays beside the program folder, never
    // in the user's home, until the start-up sequence chooses it.
    const std::string parent = f_ProgramParentFolder();
    if (std::getenv("VX_REGISTRY_FILE") == nullptr)
        ::setenv("VX_REGISTRY_FILE", f_JoinPath(parent, "registry.ini").c_str(), 1);
    ProgramVersion = vx::kVersionString;
    UserName = "Vorbex";
    const bool texts = f_ReadTextkonstanten();
    const bool messages = vx::load_message_catalogue();
    const bool lists = vx::load_selection_lists();
    std::printf("Program folder: %s (texts %s, messages %s, selection lists %s)\n", ProgramFolder.c_str(),
                texts ? "read" : "missing", messages ? "read" : "missing", lists ? "read" : "missing");

    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Beispiel Einfamilienhaus";
    EDaten.AdrE.Sachbearbeiter.Text = "Vorbex";
    std::printf("New project: %d heat generator(s), %d connecting piece(s), %d chimney section(s); "
                "heat generator 1: \"%s\", fuel \"%s\"\n",
                EDaten.E2B.WerzEN, EDaten.E2B.VManEN, EDaten.E2B.SManEN, utf8(EDaten.WerzE[1].Kategorie.Text).c_str(),
                utf8(EDaten.WerzE[1].Brennstoff.Text).c_str());

    const std::string file = f_ProgramPath(kExampleProject);
    if (!f_SaveFile(file, '.', true)) {
        std::printf("Saving %s failed\n", file.c_str());
        report_messages();
        return 1;
    }
    const std::string stored = f_SaveRec_TEDaten(EDaten);
    // Every load normalises a few derived codes (the always-run migration
    // steps); the saved project in that form is what the load must give.
    std::int32_t meld = 0;
    P_MigrateProject(vx::kVersionString, meld);
    const std::string saved = f_SaveRec_TEDaten(EDaten);
    std::error_code ec;
    std::printf("Saved %s: %llu bytes (record %zu bytes, packed), designation \"%s\"\n", file.c_str(),
                static_cast<unsigned long long>(std::filesystem::file_size(file, ec)), stored.size(),
                ProjectTitle.Text.c_str());

    P_ResetProject();
    if (!f_LoadFile(file, '-', true)) {
        std::printf("Opening %s failed\n", file.c_str());
        report_messages();
        return 1;
    }
    const bool same = f_SaveRec_TEDaten(EDaten) == saved;
    std::printf("Opened it again: file user \"%s\", project %s, %s\n", ProjectFileUser.c_str(),
                ProjectFileName.Text.c_str(), same ? "identical to the saved project" : "DIFFERS from the saved project");
    std::printf("Recovery copy: %s\n", f_AutoSaveProject() ? f_AutoSaveFileName(0).c_str() : "not written");
    report_messages();
    return same ? 0 : 1;
}
