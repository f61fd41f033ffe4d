#include "shell/run/run_mode.h"

#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/text/text_case.h"
#include "exchange/exchange_service.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "texts/texts_state.h"
#include "ui/forms/forms_state.h"
#include "core/text/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace {

// The longest parameter line read from the parameter file; fifteen
// parameters with full paths fit many times over.
constexpr std::size_t kMaxParamLine = 16384;

using vx::trim_blanks;

// A decimal integer with an optional sign; def when the text is anything
// else or out of range.
std::int32_t int_or(const std::string& text, std::int32_t def)
{
    const std::string t = trim_blanks(text);
    if (t.empty()) return def;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    if (*first == '+') ++first;
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last) return def;
    return v;
}

// The first line of the parameter file, at most kMaxParamLine characters;
// empty when the file is missing or empty.
std::string parameter_file_line()
{
    const std::string path = vx::program_file_any_case("vbx_par.txt");
    if (!vx::sys::is_file(path)) return {};
    std::ifstream in(vx::sys::os_path(path), std::ios::binary);
    std::string line;
    char ch = 0;
    while (line.size() < kMaxParamLine && in.get(ch) && ch != '\r' && ch != '\n') line += ch;
    return line;
}

// The name of a project file (".vbq", any case).
bool names_project_file(const std::string& name)
{
    return name.size() > 4 && vx::cp1252_upper(name.substr(name.size() - 4)) == ".VBQ";
}

std::string existing_file_or_empty(const std::string& name)
{
    return !name.empty() && vx::sys::is_file(name) ? name : std::string();
}

} // namespace

namespace vx {

void set_command_line(const std::vector<std::string>& args) { gRunMode.CommandLine = args; }

bool names_existing_path(const std::string& text)
{
    return !text.empty() && (sys::is_file(text) || sys::is_folder(text));
}

} // namespace vx

void ParameterEinlesen()
{
    for (auto& slot : ParamTable) slot.clear();
    ParamTable[0] = vx::sys::program_file_path();
    ParamCount = 0;

    const std::string line = parameter_file_line();
    if (!line.empty() && line[0] != 'X' && line[0] != 'x') {
        // The parameter file replaces the command line: fifteen fields,
        // a missing one empty; the count is that of the non-empty ones.
        std::size_t start = 0;
        for (int i = 1; i <= 15; ++i) {
            if (start > line.size()) break;
            const std::size_t semi = line.find(';', start);
            ParamTable[i] =
                trim_blanks(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
            if (!ParamTable[i].empty()) ++ParamCount;
            start = semi == std::string::npos ? line.size() + 1 : semi + 1;
        }
        return;
    }
    const auto& args = vx::gRunMode.CommandLine;
    for (int i = 1; i <= 15 && static_cast<std::size_t>(i) <= args.size(); ++i)
        ParamTable[i] = trim_blanks(args[static_cast<std::size_t>(i - 1)]);
    // Parameters past the fifteenth are counted, never read.
    ParamCount = static_cast<std::int32_t>(std::min<std::size_t>(args.size(), 1000000));
}

std::string f_StartParamValue(const std::string& paramSwitch) { return f_ParamValue(paramSwitch); }

bool ParameterAutomatAuswerten()
{
    ParameterAutomat = 0;
    const std::string token = f_StartParamValue("/K");
    if (!token.empty()) {
        if (!f_CheckCallerToken(token)) {
            P_Log("f_CheckCallerToken nicht OK");
            return false;
        }
        ParameterAutomat = 8;
        AutomatMarker = "_vbxmat";
    }
    if (ParameterAutomat == 0) {
        const std::string a = f_StartParamValue("/A");
        if (!a.empty()) {
            switch (a[0]) {
            case '1': ParameterAutomat = 1; break;
            case '2': ParameterAutomat = 2; break;
            case '3': ParameterAutomat = 3; break;
            case '7': ParameterAutomat = 7; break;
            case '9':
                ParameterAutomat = 9;
                AutomatMarker = vx::cp1252_upper(a.substr(1));
                break;
            default: break;
            }
        }
    }
    const bool shown = ParameterAutomat == 0 || ParameterAutomat == 1;
    ShowMainFormValue = shown;
    UiVisible = shown;
    MeldAllowed = shown;
    vx::gForms.HasUserInterface = shown;
    P_Log("ParameterAutomat = " + std::to_string(ParameterAutomat));
    return true;
}

bool ParameterAuswerten()
{
    P_Log("Start0a ParameterAuswerten Start");
    UserParam = -1;
    LanguageParam = -1;
    DialectParam = -1;
    TestFlags = 0;
    HelpIdParam = 0;
    LiveUpdateParam = true;
    StartFile.clear();
    vx::gRunMode.StartFileNamed.clear();
    JobFile.clear();
    JobFileFromJ = false;
    ShowSystemErrors = false;
    vx::gForms.ScreenHeightParam = 0;
    ExportParam = 0;
    AirFlueAirSide = 0;
    RecalcMainCase = 0;
    SupplyAirCondition = 0;
    AllCaseDetails = 0;

    const std::string& first = ParamTable[1];
    // One parameter that is no switch is the file to open: a name without
    // a leading "/", or a Linux path that names an existing file or folder.
    const bool singleFile =
        ParamCount == 1 && !first.empty() && (first[0] != '/' || vx::names_existing_path(first));
    if (singleFile) {
        StartFile = existing_file_or_empty(first);
        if (StartFile.empty() && names_project_file(first)) vx::gRunMode.StartFileNamed = first;
    } else {
        UserParam = int_or(f_StartParamValue("/U"), -1);
        LanguageParam = int_or(f_StartParamValue("/L"), -1);
        DialectParam = int_or(f_StartParamValue("/D"), -1);
        TestFlags = int_or(f_StartParamValue("/T"), 0);
        HelpIdParam = int_or(f_StartParamValue("/H"), 0);
        const std::string e = f_StartParamValue("/E");
        LiveUpdateParam = e.empty() || e[0] != '0';
        std::string start = f_StartParamValue("/F");
        // Without "/F" the project may stand among the switches as it would
        // stand alone ("vorbex /L2 Haus.vbq"): a project file's name that is
        // no switch (a switch holds no folder). Other words (a partner's
        // keyword, its exchange files) stay theirs.
        for (int i = 1; i <= 15 && start.empty(); ++i) {
            const std::string& p = ParamTable[i];
            if (names_project_file(p) && (p[0] != '/' || p.find('/', 1) != std::string::npos)) start = p;
        }
        StartFile = existing_file_or_empty(start);
        if (StartFile.empty()) vx::gRunMode.StartFileNamed = start;
        JobFile = existing_file_or_empty(f_StartParamValue("/I"));
        const std::string j = existing_file_or_empty(f_StartParamValue("/J"));
        if (!j.empty()) {
            JobFile = j;
            JobFileFromJ = true;
        }
        const std::string m = f_StartParamValue("/M");
        ShowSystemErrors = !m.empty() && m[0] != '0';
        vx::gForms.ScreenHeightParam = int_or(f_StartParamValue("/S"), 0);
        ExportParam = int_or(f_StartParamValue("/X"), 0);
    }

    InterfaceMode = f_DetectInterfaceMode();
    P_Log("Start0a ParameterAuswerten Stop");
    return true;
}
