#pragma once
// Test aid: the shipped language data (texts, regional words, messages,
// selection lists, approvals) compiled into a folder, with extra cells of
// other languages written into the language file first: a few French texts
// and a Cyrillic column in code page 1251.
#include "core/base/code_pages.h"
#include "core/datafiles/compile_sources.h"
#include "core/environment/environment_state.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vx::test {

struct TLanguageCell {
    int Entry;
    int Language; // 3 French, 15 Russian ...
    std::string Utf8;
};

// French cells and the Russian (code page 1251) cells the language tests read.
inline std::vector<TLanguageCell> foreign_cells()
{
    return {
        {1281, 3, "Oui"},
        {1746, 3, "Non"},
        {2644, 3, "G\xC3\xA9n\xC3\xA9rateur de chaleur|G\xC3\xA9n\xC3\xA9rateurs de chaleur"},
        {827, 15, "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0"},              // error
        {1590, 15, "\xD0\xA1\xD0\xBE\xD0\xBE\xD0\xB1\xD1\x89\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5"}, // message
    };
}

// Compiles the language data into folder (which must exist); the cells are
// written into the language file first, converted to the code page of their
// language. False with the compiler's last message when a source fails.
inline bool compile_language_files(const std::string& folder, const std::vector<TLanguageCell>& cells,
                                   std::string& error)
{
    const std::string source = std::string(VX_SOURCE_DIR) + "/data/";
    std::ifstream in(source + "texts/vbx_LNG.CSV", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string out;
    std::string line;
    std::istringstream lines(all.str());
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        for (std::size_t start = 0;;) {
            const std::size_t semi = line.find(';', start);
            f.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        // ";key;entry;;;German;English;language 3;...": language L in field 4 + L.
        for (const TLanguageCell& c : cells) {
            if (f.size() < 3 || f[2] != std::to_string(c.Entry)) continue;
            const std::size_t at = static_cast<std::size_t>(4 + c.Language);
            if (f.size() <= at) f.resize(at + 1);
            f[at] = vx::utf8_to_code_page(c.Language == 15 || c.Language == 19 ? 1251 : 1252, c.Utf8);
        }
        for (std::size_t i = 0; i < f.size(); ++i) out += (i ? ";" : "") + f[i];
        out += "\r\n";
    }
    const std::filesystem::path work = std::filesystem::path(folder) / "sources";
    std::filesystem::create_directories(work);
    std::ofstream(work / "vbx_LNG.CSV", std::ios::binary) << out;
    std::vector<std::string> sources = {(work / "vbx_LNG.CSV").string()};
    for (const char* name : {"texts/vbx_DLK.CSV", "texts/vbx_MLD.CSV", "lists/vbx_AWL.CSV", "lists/vbx_ZUL.TXT"})
        sources.push_back(source + name);
    for (const std::string& s : sources) {
        std::vector<std::string> messages;
        if (!vx::compile_source_file(s, folder, messages)) {
            error = s + ": " + (messages.empty() ? "" : messages.back());
            return false;
        }
    }
    return true;
}

} // namespace vx::test
