#include "shell/project/project_index.h"
#include "shell/run/run_mode.h"

#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/text/text_case.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "ui/progress.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr const char* kHeader = "x;Code;Kenn;Upd;Bmp;Bez1;Bez2;Bez3;Info;FName;FTime;...";
constexpr std::int32_t kFileHeaderLength = 79;
constexpr std::int32_t kIndexedBytes = 1079;
// An index larger than this is not one of ours; it is rebuilt.
constexpr std::int64_t kMaxProjectIndexBytes = 64LL * 1024 * 1024;

void step(TIndexStep s)
{
    if (s) s();
}

// Field n (from 1) of a ";"-separated text; empty beyond the last.
std::string field(const std::string& text, int n)
{
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t p = text.find(';', start);
        if (p == std::string::npos) return {};
        start = p + 1;
    }
    const std::size_t end = text.find(';', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool load_lines(const std::string& file, std::vector<std::string>& list)
{
    std::string text;
    if (!vx::sys::read_file_whole(file, text, -1, kMaxProjectIndexBytes)) return false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        list.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

std::string joined(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& line : list) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

namespace vx {

std::int32_t dos_file_time(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm lt{};
    if (!::localtime_r(&t, &lt)) return 0;
    const int year = std::clamp(lt.tm_year + 1900 - 1980, 0, 127);
    const std::uint32_t date = static_cast<std::uint32_t>(year << 9 | (lt.tm_mon + 1) << 5 | lt.tm_mday);
    const std::uint32_t time = static_cast<std::uint32_t>(lt.tm_hour << 11 | lt.tm_min << 5 | lt.tm_sec / 2);
    return static_cast<std::int32_t>(date << 16 | time);
}

} // namespace vx

bool f_NotFloppyPath(const std::string&) { return true; }

bool f_IsProjectIndexFile(const std::string& Path)
{
    const std::size_t cut = Path.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? Path : Path.substr(cut + 1);
    return vx::cp1252_upper(name) == vx::cp1252_upper(kProjectIndexName);
}

bool f_ProjectIndexEnabled()
{
    if (ParameterAutomat == 8 || ParameterAutomat == 9) return false;
    const auto& off = vx::gProjectIndex.NoIndexCustomers;
    return std::find(off.begin(), off.end(), vx::gEdition.CustomerNo) == off.end();
}

TFilesWithTimes f_FilesWithTimes(const std::string& Mask)
{
    const std::size_t cut = Mask.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? std::string(".") : Mask.substr(0, cut + 1);
    const std::string pattern = cut == std::string::npos ? Mask : Mask.substr(cut + 1);
    TFilesWithTimes files;
    for (const vx::sys::TFoundEntry& e : vx::sys::matching_entries(folder, pattern))
        files.push_back({e.Name, {vx::dos_file_time(e.ModTime)}});
    return files;
}

std::string f_ProjectIndexLine(const std::string& Folder, const std::string& Name, std::int32_t Time)
{
    if (Name.empty()) return kHeader;
    if (Name.find(';') != std::string::npos) return {};
    std::string head;
    if (!f_ReadFileToString(f_WithTrailingBackslash(Folder) + Name, head, true, kIndexedBytes)) return {};
    std::string summary = head.substr(kFileHeaderLength);
    // A line break or NUL inside the block would end the index line early
    // and let a project file add lines of its own.
    for (char& c : summary) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    const std::string time = std::to_string(Time);
    return ";00;;;;" + Name + ";;;;" + Name + ";" + time + ";" + summary;
}

void P_ParseProjectIndexLine(const std::string& Text, std::string& Name, std::int32_t& Time)
{
    Name.clear();
    Time = 0;
    // A project saved by a user carries its "/U/" field (tag and name) in
    // front of "/TD/"; both forms are summary blocks.
    const std::string first = field(Text, 14);
    const bool summary = first == "/TD/" || (first == "/U/" && field(Text, 16) == "/TD/");
    if (!summary) return;
    Name = field(Text, 12);
    const std::string time = field(Text, 13);
    if (time.empty()) return;
    try {
        std::size_t used = 0;
        const long long v = std::stoll(time, &used);
        if (used == time.size() && v >= INT32_MIN && v <= INT32_MAX) Time = static_cast<std::int32_t>(v);
    } catch (const std::exception&) {
        // Not a number: no time matches, the line is replaced.
    }
}

void P_UpdateFolderIndex(std::vector<std::string>& List, const std::string& Folder, const std::string& Ext,
                         TIndexStep Step, bool Load, TIndexLineParser Parse, TIndexLineMaker Make)
{
    step(Step);
    const std::string index = Folder + kProjectIndexName;
    List.clear();
    bool changed = true;
    if (Load && vx::sys::is_file(index)) {
        if (load_lines(index, List))
            changed = false;
        else
            List.clear();
    }
    if (List.empty()) {
        List.push_back(Make(Folder, "", 0));
        changed = true;
    }
    TFilesWithTimes files = f_FilesWithTimes(Folder + "*." + Ext);
    std::vector<std::string> upperNames;
    upperNames.reserve(files.size());
    for (const TFileWithTime& f : files) upperNames.push_back(vx::cp1252_upper(f.Name));
    step(Step);

    for (std::size_t i = List.size(); i-- > 1;) {
        std::string name;
        std::int32_t time = 0;
        Parse(";0;" + List[i], name, time);
        bool current = false;
        if (!name.empty()) {
            const std::string upper = vx::cp1252_upper(name);
            for (std::size_t k = files.size(); k-- > 0;) {
                if (upperNames[k] != upper) continue;
                if (files[k].Time.Value == time) {
                    files.erase(files.begin() + static_cast<std::ptrdiff_t>(k));
                    upperNames.erase(upperNames.begin() + static_cast<std::ptrdiff_t>(k));
                    current = true;
                }
                break;
            }
        }
        if (!current) {
            List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        }
    }

    step(Step);
    for (const TFileWithTime& f : files) {
        std::string line = Make(Folder, f.Name, f.Time.Value);
        if (line.empty()) continue;
        List.push_back(std::move(line));
        changed = true;
    }

    step(Step);
    if (changed) {
        const bool exists = vx::sys::is_file(index);
        if (List.size() < 2) {
            if (exists) vx::sys::remove_file(index);
        } else if ((exists || f_NotFloppyPath(Folder)) && !vx::is_program_folder(Folder)) {
            // The program folder (where the example lies) stays as delivered.
            vx::sys::write_file_atomic(index, joined(List)); // an index that cannot be written lives in memory only
        }
    }

    step(Step);
    List.erase(List.begin());
    for (std::size_t i = 0; i < List.size(); ++i) List[i] = ";" + std::to_string(i + 1) + ";" + List[i];
}

void P_UpdateProjectIndex(std::vector<std::string>& List, const std::string& Folder, bool Show, TIndexStep Step)
{
    if (!f_ProjectIndexEnabled()) return;
    const std::string folder = f_WithTrailingBackslash(Folder.empty() ? std::string(".") : Folder);
    if (vx::sys::is_file(folder + kProjectIndexName)) {
        if (Show) P_ProgressText(21014);
    } else if (!vx::sys::first_match(folder, "*.vbq").empty()) {
        P_ProgressText(21012);
    }
    P_UpdateFolderIndex(List, folder, "vbq", Step, true, P_ParseProjectIndexLine, f_ProjectIndexLine);
}
