#include "core/edition/edition_files.h"

#include "core/context/core_context.h"
#include "core/datafiles/data_file_table.h"
#include "core/datafiles/data_files.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "texts/texts_service.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

constexpr const char* kDoneFile = "OEM_FileListDone.csv";

bool whole_number(const std::string& text, long long& value)
{
    const std::string t = vx::trim_blanks(text);
    if (t.empty()) return false;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    return ec == std::errc{} && p == t.data() + t.size();
}

// A name from the list must stay inside its folder: no absolute path and no
// ".." step, so that an edition list cannot copy from or over files elsewhere.
bool stays_inside(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (vx::trim_blanks(part) == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

} // namespace

namespace vx {
const char* edition_set()
{
    if (vx::gCoreContext.edition40()) return "QIV";
    if (vx::gCoreContext.editionWosk()) return "WOSK";
    return "STD";
}
} // namespace vx

void P_CopyOEMFiles()
{
    if (vx::gCoreContext.automatNachSetupStarten() || vx::text_entry(631).empty() || vx::gCoreContext.editionFileList().empty()) return;

    // The record of earlier installations of this user, one "target;version" a line.
    TStringList record;
    const std::string recordPath = f_UserPath(kDoneFile);
    if (f_FileExists(recordPath)) {
        std::string bytes;
        if (f_ReadFileToString(recordPath, bytes, false, -1))
            for (auto& line : vx::split_text_lines(bytes))
                if (!line.empty()) record.push_back(std::move(line));
    }

    const std::string set = std::string("/") + vx::edition_set();
    const std::string language = "/" + std::string(LanguageCodes[vx::selected_language()]);

    for (const auto& entry : vx::gCoreContext.editionFileList()) {
        std::string rest = entry;
        if (!f_CutToken(rest, ";").empty()) continue; // title or comment line
        const std::string sourceName = f_CutToken(rest, ";");
        const std::string targetName = f_CutToken(rest, ";");
        const std::string languages = vx::cp1252_upper(f_CutToken(rest, ";"));
        const std::string sets = vx::cp1252_upper(f_CutToken(rest, ";"));
        f_CutToken(rest, ";");
        f_CutToken(rest, ";");
        long long version = 0;
        if (!whole_number(f_CutToken(rest, ";"), version)) continue;
        if (!stays_inside(sourceName) || !stays_inside(f_ExpandFolderMacros(targetName))) continue;

        const std::string source = f_OemPath(sourceName);
        const std::string target = f_CommonDataPath(targetName, true);
        const std::string targetUpper = vx::cp1252_upper(target);
        long long recorded = 0;
        auto found = record.end();
        for (auto it = record.begin(); it != record.end(); ++it) {
            std::string fields = *it;
            if (vx::cp1252_upper(f_CutToken(fields, ";")) != targetUpper) continue;
            if (!whole_number(f_CutToken(fields, ";"), recorded)) recorded = 0;
            found = it;
            break;
        }
        // An equal version is installed again; a lower one only when the
        // target has gone missing.
        bool due = version >= recorded || !f_FileExists(target);
        if (due && languages != "/ALL") due = languages.find(language) != std::string::npos;
        if (due) due = sets.find(set) != std::string::npos;
        if (!due) continue;

        // Lists written on Windows name subfolders with "\\".
        const auto slash = target.find_last_of("/\\");
        if (slash != std::string::npos) vx::sys::create_folders(target.substr(0, slash));
        f_CopyFile(source, target); // a missing source is recorded all the same
        if (found != record.end()) record.erase(found);
        record.push_back(target + ";" + std::to_string(version));
    }

    if (!record.empty()) {
        std::string bytes;
        for (const auto& line : record) bytes += line + "\r\n";
        f_WriteStringToFile(recordPath, bytes, false); // a failure only repeats the copies next start
    }
}
