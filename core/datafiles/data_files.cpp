#include "core/datafiles/data_files.h"

#include "core/datafiles/scrambler.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "texts/texts_service.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace vx {

TStringList split_text_lines(const std::string& bytes)
{
    // The start reads several megabytes of data files line by line: the line
    // ends are looked for with memchr. The next "\n" is kept until passed, so
    // a file of lone "\r" ends is not searched to its end for every line.
    TStringList lines;
    const char* const base = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t start = 0;
    std::size_t newline = 0; // position of the next "\n" at or after start, or n
    bool newlineKnown = false;
    while (start < n) {
        if (!newlineKnown || newline < start) {
            const void* at = std::memchr(base + start, '\n', n - start);
            newline = at ? static_cast<std::size_t>(static_cast<const char*>(at) - base) : n;
            newlineKnown = true;
        }
        const void* cr = std::memchr(base + start, '\r', newline - start);
        std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - base) : newline;
        if (end == n) {
            lines.emplace_back(bytes, start, n - start);
            break;
        }
        lines.emplace_back(bytes, start, end - start);
        if (base[end] == '\r' && end + 1 < n && base[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

bool read_whole_file(const std::string& path, std::string& bytes)
{
    return sys::read_file_whole(path, bytes, -1, static_cast<std::int64_t>(kMaxDataFileBytes));
}

int selected_language()
{
    const int code = UserCfg.Sprache.Code;
    return (code >= 1 && code <= kLanguageCount) ? code : 1;
}

} // namespace vx

namespace {

std::string resolve_pattern(std::string_view pattern, std::string_view language)
{
    std::string name(pattern);
    const auto p = name.find("XXX");
    if (p != std::string::npos) name.replace(p, 3, language);
    return name;
}

// A decimal integer, blanks around it allowed; false for anything else.
bool parse_int(const std::string& text, std::int64_t& value)
{
    const std::string t = vx::trim_blanks(text);
    if (t.empty()) return false;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    if (*b == '+') ++b;
    const auto [ptr, ec] = std::from_chars(b, e, value);
    return ec == std::errc{} && ptr == e;
}

} // namespace

bool f_OpenDataFile(int i)
{
    if (i < kFirstIndexedRow || i > kLastIndexedRow) return false;
    const TDataFileRow& row = DataFileTable[i];
    TDateiRec& rec = DataFiles[i];
    rec.Datei.reset();

    std::string name = resolve_pattern(row.Name, LanguageCodes[vx::selected_language()]);
    const std::string dataExt(row.DataExt);
    if (i == 1) InfoFileOfLanguageFound = f_FileExists(f_ProgramPath(name + dataExt));
    // Fallback: the selected language, then English, then German (taken
    // without a further test); the data file decides, not the index.
    if (!f_FileExists(f_ProgramPath(name + dataExt))) {
        name = resolve_pattern(row.Name, "ENG");
        if (!f_FileExists(f_ProgramPath(name + dataExt))) name = resolve_pattern(row.Name, "DEU");
    }
    rec.DateiName = name + dataExt;
    rec.IndexName = name + std::string(row.IndexExt);
    rec.Offen = false;

    const std::string dataPath = f_ProgramPath(rec.DateiName);
    if (f_FileExists(dataPath)) {
        for (int attempt = 1; attempt <= 10 && !rec.Offen; ++attempt) {
            auto in = std::make_shared<std::ifstream>(dataPath, std::ios::binary);
            if (*in) {
                rec.Datei = std::move(in);
                rec.Offen = true;
            }
        }
    }
    if (rec.Offen) {
        rec.Offen = f_LoadLinesToList(f_ProgramPath(rec.IndexName), DataFileIndexLists[i], false, false, false);
        // Without its index the data file is of no use: do not keep it open.
        if (!rec.Offen) rec.Datei.reset();
    }
    if (rec.Offen && i == 1) {
        InfoRtfHeader = f_InfoHeader(1);
        InfoRtfTrailer = f_InfoTrailer();
    } else if (rec.Offen && i == 2) {
        UpdateRtfHeader = f_InfoHeader(2);
        InfoRtfTrailer = f_InfoTrailer();
    }
    return rec.Offen;
}

bool f_OpenAllDataFiles()
{
    bool all = true;
    for (int i = kFirstIndexedRow; i <= kLastIndexedRow; ++i)
        if (!f_OpenDataFile(i)) all = false;
    return all;
}

bool f_CloseDataFile(int i)
{
    if (i < kFirstIndexedRow || i > kLastIndexedRow) return false;
    TDateiRec& rec = DataFiles[i];
    if (rec.Offen && rec.Datei) rec.Datei->close(); // a close error is of no interest
    rec.Datei.reset();
    rec.Offen = false;
    return true;
}

bool f_CloseAllDataFiles()
{
    bool all = true;
    for (int i = kFirstIndexedRow; i <= kLastIndexedRow; ++i)
        if (!f_CloseDataFile(i)) all = false;
    return all;
}

bool f_ReadDataFileRecord(int i, std::int64_t id, std::string& block)
{
    block.clear();
    if (i < kFirstIndexedRow || i > kLastIndexedRow) return false;
    TDateiRec& rec = DataFiles[i];
    if (!rec.Offen || !rec.Datei) return false;

    std::int64_t offset = 0, length = 0;
    bool found = false;
    for (const auto& line : DataFileIndexLists[i]) {
        std::string rest = line;
        std::int64_t lineId = 0;
        // A line whose id is no integer cannot name any block: pass over it.
        if (!parse_int(f_CutToken(rest, ";"), lineId) || lineId != id) continue;
        // The first line with the id counts; a damaged one reads as "not found".
        if (!parse_int(f_CutToken(rest, ";"), offset) || !parse_int(f_CutToken(rest, ";"), length) ||
            offset < 0 || length < 0)
            return false;
        found = true;
        break;
    }
    if (!found || length == 0) return found;

    // A block reaching past the end of the data file gives the bytes present.
    std::ifstream& in = *rec.Datei;
    in.clear();
    in.seekg(0, std::ios::end);
    const std::int64_t size = static_cast<std::int64_t>(in.tellg());
    if (size < 0 || offset >= size) return true;
    const std::int64_t n = std::min(length, size - offset);
    block.resize(static_cast<std::size_t>(n));
    in.seekg(offset);
    in.read(block.data(), n);
    block.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return true;
}

bool f_LoadLinesToList(const std::string& fileName, TStringList& list, bool unscramble, bool expandKeys,
                       bool expandTerms)
{
    std::string bytes;
    if (!f_FileExists(fileName) || !vx::read_whole_file(fileName, bytes)) return false;
    list = vx::split_text_lines(bytes);
    for (auto& line : list) {
        if (unscramble) P_UnscrambleText(line);
        if (expandKeys) P_ExpandKeyRefs(line, 1, expandTerms);
    }
    return true;
}

namespace {
// A message record holds at least this many ";" (the leading one included):
// id, sound codes and one column per language.
constexpr int kMldSeparators = 23;

bool is_missing_text(const std::string& t)
{
    return t.empty() || t == "#NV" || t == "0";
}
} // namespace

bool f_LoadMldFile(const std::string& fileName, TStringList& list, bool unscramble)
{
    std::string bytes;
    if (!f_FileExists(fileName) || !vx::read_whole_file(fileName, bytes)) return false;
    TStringList lines = vx::split_text_lines(bytes);
    list.clear();
    const int language = vx::selected_language();
    std::size_t next = 0;
    while (next < lines.size()) {
        std::string line = std::move(lines[next++]);
        if (unscramble) P_UnscrambleText(line);
        if (!line.empty() && line.front() == ';') {
            // A record may run over several physical lines; each break stands
            // for a ";", an empty line adds nothing. The lines are joined as
            // plain fields: a "|" or term placeholder in a message text must
            // not be resolved here. At the end of the file an incomplete
            // record is taken as it stands.
            int separators = f_CountSeparators(";", line);
            while (separators < kMldSeparators && next < lines.size()) {
                std::string more = std::move(lines[next++]);
                if (unscramble) P_UnscrambleText(more);
                if (more.empty()) continue;
                line += ';';
                line += more;
                separators += 1 + f_CountSeparators(";", more);
            }
        }
        if (line.empty() || line.front() != ';') continue;
        // The fields are read in place: the catalogue holds thousands of
        // records of two dozen languages each, of which one is taken.
        std::string_view rest(line);
        rest.remove_prefix(1);
        if (rest.empty()) continue;
        const auto cut = [&rest] {
            const std::size_t semi = rest.find(';');
            const std::string_view token = rest.substr(0, semi);
            rest.remove_prefix(semi == std::string_view::npos ? rest.size() : semi + 1);
            return token;
        };
        const std::string id = vx::trim_blanks(cut());
        const std::string sound = vx::trim_blanks(cut());
        const std::string german = vx::trim_blanks(cut());
        const std::string english = vx::trim_blanks(cut());
        // Language 2 is English; language k > 2 the (k - 2)th field after it.
        std::string text = german;
        if (language == 2) text = english;
        for (int k = 3; k <= language; ++k) text = vx::trim_blanks(cut());
        if (is_missing_text(text)) text = english;
        if (is_missing_text(text)) text = german;
        list.push_back(id + ";" + sound + ";" + text);
    }
    return true;
}

bool f_MapFileExists()
{
    // A file system that tells letter cases apart may hold the marker in
    // any of them.
    return !vx::sys::first_match(f_ProgramPath(""), "vorbex.map").empty();
}
