#pragma once
// What no answer to a job may hold: an unfilled place ("%%", "%s"), the
// placeholder key "-999", a doubled command mark "$$", or an error or notice
// line that gives no reason. answer_faults lists each such line of one
// answer file; sweep_answers applies it to every answer below a folder
// (result, result-text and signal files of the loop and the web engine).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vx::testing {

inline bool answer_file_name(const std::string& name)
{
    const std::string ext = std::filesystem::path(name).extension().string();
    if (ext != ".txt" && ext != ".chk") return false;
    for (const char* stem : {"vbx_autoexp", "vbx_exp", "vbx_erg"})
        if (name.rfind(stem, 0) == 0) return true;
    return false;
}

// placeholders: false where the texts are the synthetic ones of the tests,
// whose every message carries two "%%" whatever it is filled with.
inline std::vector<std::string> answer_faults(const std::string& text, bool placeholders = true)
{
    std::vector<std::string> faults;
    bool inReasons = false; // the reasons of a result-text file without result
    auto blank = [](const std::string& s) { return s.find_first_not_of(" ;") == std::string::npos; };
    bool inErrors = false;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const char* bad : {"%%", "%s", "-999", "$$"})
            if ((placeholders || bad[0] != '%') && line.find(bad) != std::string::npos) faults.push_back(line);
        if (line == "$Fehler" || line == "Check Only") {
            inReasons = true;
            continue;
        }
        if (line == "$") inReasons = false;
        if (line.rfind("[", 0) == 0) {
            inErrors = line == "[ERROR]";
            continue;
        }
        const bool keyLine = line.find('=') < line.find(';');
        if (line.rfind("ERROR=", 0) == 0 || line.rfind("NOTICE=", 0) == 0) {
            const std::string value = line.substr(line.find('=') + 1);
            if (blank(value) || value[0] == ';') faults.push_back(line);
        } else if (inErrors && !line.empty() && !keyLine) {
            // The engine's form: page key; engine key; two texts.
            std::size_t at = line.find(';');
            at = at == std::string::npos ? at : line.find(';', at + 1);
            if (at == std::string::npos || blank(line.substr(at + 1))) faults.push_back(line);
        } else if (inReasons && (line.rfind("txt = ", 0) != 0 || blank(line.substr(6)))) {
            faults.push_back(line);
        }
    }
    return faults;
}

// Each fault of every answer file below the folder, as "file: line".
inline std::vector<std::string> sweep_answers(const std::string& folder, bool placeholders = true)
{
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const std::string name = it->path().filename().string();
        if (!answer_file_name(name)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& f : answer_faults(text, placeholders)) found.push_back(name + ": " + f);
    }
    return found;
}

} // namespace vx::testing
