/*
 * Builds paths below the program, edition, common-data and user folders, and checks and copies
 * files. Paths are put together in f_JoinPath from folder globals read on every call, so a changed
 * folder counts from the next call. Asking for an edition or user path creates that folder; a
 * common-data path creates nothing, and f_CopyFile makes the target's parent folders.
 */
#include "core/env/interim_paths.h"

#include "core/text/interim_text_helpers.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string f_JoinPath(const std::string& folder, const std::string& name)
{
    // A folder of only blanks or separators, even "/", ends up empty, so the name comes back
    // without it.
    std::string f = f_Trim(folder);
    while (!f.empty() && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    std::string r = f.empty() ? name : (name.empty() ? f : f + "/" + name);
    while (r.size() > 1 && (r.back() == '/' || r.back() == '\\')) r.pop_back();
    return r;
}

std::string f_ProgramPath(const std::string& name)
{
    return f_JoinPath(ProgramFolder, name);
}

namespace {
std::string in_created_folder(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    // The error is dropped: the path is returned even when the folder could not be made.
    fs::create_directories(folder, ec);
    return f_JoinPath(folder, name);
}
} // namespace

std::string f_OemPath(const std::string& name)
{
    return in_created_folder(f_ProgramPath("Vorbex OEM"), name);
}

std::string f_CommonDataPath(const std::string& name, bool expandName)
{
    const std::string folder =
        CommonDataFolder.empty() ? f_ProgramPath("Vorbex Daten") : CommonDataFolder;
    // Separators are unified before leading ones are cut, so "\Firma\a.txt" becomes "Firma/a.txt".
    std::string n = expandName ? f_ExpandFolderMacros(name) : name;
    for (auto& c : n)
        if (c == '\\') c = '/';
    while (!n.empty() && n.front() == '/') n.erase(0, 1);
    return f_JoinPath(folder, n);
}

std::string f_UserPath(const std::string& name)
{
    const std::string folder = UserFolder.empty() ? f_ProgramPath("Vorbex User/User_0") : UserFolder;
    return in_created_folder(folder, name);
}

std::string f_ExpandFolderMacros(const std::string& text)
{
    static const char* const kMacros[][2] = {
        {"$$FIRMA$$", "Firma"},     {"$$NOTIZ$$", "Notizen"},       {"$$PROJEKT$$", "Projekte"},
        {"$$SCHORN$$", "Schornstein"}, {"$$TEXT$$", "Texte"},       {"$$VERBST$$", "Verbindungsstueck"},
        {"$$WERZ$$", "Waermeerzeuger"}, {"$$RUB$$", "Russbrand"},   {"$$DATEN$$", "Daten"},
    };
    std::string r = text;
    for (const auto& m : kMacros) {
        // Uppercased afresh for each macro, since a replacement shifts positions; only a macro's
        // first occurrence is replaced.
        const std::string up = f_UpperCase(r);
        const auto p = up.find(m[0]);
        if (p != std::string::npos) r.replace(p, std::string(m[0]).size(), m[1]);
    }
    const std::string up = f_UpperCase(r);
    const auto p = up.find("$$PROG$$");
    if (p != std::string::npos) r.replace(p, 8, f_JoinPath(ProgramFolder, ""));
    return r;
}

bool f_FileExists(const std::string& name)
{
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(name, ec);
}

bool f_CopyFile(const std::string& source, const std::string& target)
{
    std::error_code ec;
    const fs::path t(target);
    // A failure here shows up as a failed copy below.
    if (t.has_parent_path()) fs::create_directories(t.parent_path(), ec);
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) && !ec;
}
