/*
 * Matches a source path to a table row by stem and extension, then hands row, stem and folder to
 * P_CompileDataFiles. The outcome returns through the message string and the shared
 * gDataFiles.CompileWarnings; both are appended to the caller's list, which is not cleared first.
 */
#include "core/datafiles/compile_sources.h"

#include "core/datafiles/compiler.h"
#include "core/datafiles/data_file_table.h"
#include "core/datafiles/data_files.h"

#include <filesystem>

namespace vx {

namespace {
bool fits_pattern(std::string_view name, std::string_view pattern)
{
    const auto x = pattern.find("XXX");
    if (x != std::string_view::npos) {
        for (int l = 1; l <= kLanguageCount; ++l) {
            std::string p(pattern);
            p.replace(x, 3, LanguageCodes[l]);
            if (name == p) return true;
        }
        return false;
    }
    const auto h = pattern.find("##");
    if (h != std::string_view::npos) {
        // The size test demands at least one character after the prefix: for "ab##", "ab7" and
        // "ab49" fit, "ab" does not.
        if (name.size() <= h || name.substr(0, h) != pattern.substr(0, h)) return false;
        const auto digits = name.substr(h);
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        return true;
    }
    return name == pattern;
}
} // namespace

int data_file_row_of(const std::string& fileName)
{
    const std::filesystem::path p(fileName);
    const std::string stem = p.stem().string();
    const std::string ext = p.extension().string();
    for (int row = 1; row <= kDataFileRows; ++row) {
        const TDataFileRow& r = DataFileTable[row];
        // Rows with an empty name are skipped; the lowest fitting row wins.
        if (!r.Name.empty() && ext == r.SourceExt && fits_pattern(stem, r.Name)) return row;
    }
    return 0;
}

bool compile_source_file(const std::string& sourcePath, const std::string& targetFolder,
                         std::vector<std::string>& messages)
{
    const std::filesystem::path p(sourcePath);
    const int row = data_file_row_of(p.filename().string());
    if (row == 0) {
        messages.push_back(p.filename().string() + ": no data file is compiled from this name");
        return false;
    }
    std::string message;
    // Only the stem is passed, since the compiler appends the row's extension itself.
    P_CompileDataFiles(row, p.stem().string(), p.parent_path().string(), targetFolder, message);
    // The message stays empty when reading or writing fails.
    messages.push_back(message.empty() ? p.filename().string() + ": could not be compiled" : message);
    for (const auto& w : gDataFiles.CompileWarnings) messages.push_back(w);
    // Success is read from the message's ending, so rewording "Datei ... ok" in the compiler would
    // turn every result false.
    return message.size() > 3 && message.ends_with(" ok") && gDataFiles.CompileWarnings.empty();
}

} // namespace vx
