#include "shell/interim_startup.h"

#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/files/file_load_save.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "texts/messages/messages.h"

namespace {

std::string trim_blanks(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

} // namespace

void ParameterEinlesen(const std::vector<std::string>& args)
{
    for (auto& slot : ParamTable) slot.clear();
    ParamTable[0] = vx::sys::program_file_path();
    std::vector<std::string> params;
    for (const std::string& a : args) params.push_back(trim_blanks(a));

    // A parameter file in the program folder replaces the command line
    // unless its first line is empty or starts with "X".
    std::string text;
    if (vx::sys::read_file_whole(f_ProgramPath("vbx_par.txt"), text)) {
        std::string first = text.substr(0, text.find_first_of("\r\n"));
        if (!first.empty() && first[0] != 'X' && first[0] != 'x') {
            params.clear();
            std::size_t start = 0;
            while (true) {
                std::size_t semi = first.find(';', start);
                params.push_back(trim_blanks(first.substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
                if (semi == std::string::npos) break;
                start = semi + 1;
            }
        }
    }
    vx::gInterimStartup.ParamCount = static_cast<int>(params.size());
    for (int i = 1; i <= 15 && static_cast<std::size_t>(i) <= params.size(); ++i)
        ParamTable[i] = params[static_cast<std::size_t>(i - 1)];

    // "/T": decimal test flags, 0 when not a number.
    const std::string t = f_ParamValue("/T");
    TestFlags = 0;
    if (!t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos)
        TestFlags = std::stoi(t);
    const std::string m = f_ParamValue("/M");
    ShowSystemErrors = !m.empty() && m[0] != '0';
}

void P_FatalStop(const std::string& reason)
{
    ProgramEnding = true;
    f_MeldOK(mkError, "", 20180, {reason});
    if (UiVisible) vx::sys::process_messages();
    if (f_ProjectNeedsAutoSave()) f_AutoSaveProject();
    if (f_MainFormExists()) P_CloseMainForm();
}

bool f_MainFormExists() { return vx::gInterimStartup.HauptFormExists; }
void P_CloseMainForm() { ++vx::gInterimStartup.HauptFormCloseRequests; }
void P_TerminateApplication() { vx::gInterimStartup.ApplicationTerminateRequested = true; }
