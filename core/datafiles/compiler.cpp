#include "core/datafiles/compiler.h"

#include "core/datafiles/data_file_table.h"
#include "core/datafiles/data_files.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

enum class SourceKind { Rtf, Csv, Txt };

bool write_line(std::string& f, const std::string& line)
{
    f += line;
    f += "\r\n";
    return true;
}

// Position (1-based) of the first "##", 0 when absent.
std::size_t marker_pos(const std::string& line)
{
    const auto p = line.find("##");
    return p == std::string::npos ? 0 : p + 1;
}

bool is_catalogue_data_start(char c)
{
    return c == '-' || c == '+' || (c >= '0' && c <= '9');
}

// Block id of a marker line: the digits after position p (1-based), anything
// before the first digit dropped. False when there are none or they exceed a
// 32-bit id.
bool marker_id(const std::string& line, std::size_t p, std::int64_t& id)
{
    std::size_t b = p;
    while (b < line.size() && !(line[b] >= '0' && line[b] <= '9')) ++b;
    std::size_t e = b;
    while (e < line.size() && line[e] >= '0' && line[e] <= '9') ++e;
    if (e == b) return false;
    std::int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(line.data() + b, line.data() + e, v);
    if (ec != std::errc{} || ptr != line.data() + e) return false;
    id = v;
    return true;
}

void warn(const std::string& sourceName, std::size_t lineNo, const std::string& reason)
{
    gDataFiles.CompileWarnings.push_back(sourceName + ":" + std::to_string(lineNo) + ": " + reason);
}

// Indexed rows 1 to 12: blocks and their index. False on a write error.
bool compile_indexed(int row, SourceKind kind, const TStringList& src, const std::string& sourceName,
                     std::string& data, std::string& index)
{
    const bool catalogue = row >= 3;
    std::int64_t lastId = 0;
    std::int64_t pos = 0;
    IndexLastOffset = 0;
    std::size_t k = 0;
    while (k < src.size()) {
        const std::size_t lineNo = k + 1;
        std::string line = src[k++];
        // An RTF editor may break a marker line just after its "##": join the
        // next line when the marker stands in the last ten characters.
        while (line.size() > 10 && marker_pos(line) >= line.size() - 10 && k < src.size())
            line += "\r\n" + src[k++];
        if (kind != SourceKind::Rtf) {
            line = f_UnquoteCsvRow(line);
            if (line.empty()) continue;
        }
        std::size_t p = 0;
        if (kind == SourceKind::Rtf)
            p = marker_pos(line);
        else if (line.front() == '#')
            p = 1;

        if (p > 0) {
            std::int64_t id = 0;
            if (!marker_id(line, p, id)) {
                warn(sourceName, lineNo, "block marker without a usable number skipped");
                continue;
            }
            if (!P_WriteIndexLine(index, lastId, static_cast<std::int32_t>(pos))) return false;
            lastId = id;
            // Catalogue 4 keeps its marker line as the first line of the block:
            // its readers take the product group from it.
            if (row != 4) continue;
        } else if (catalogue) {
            if (!line.empty() && !is_catalogue_data_start(line.front())) {
                std::string rest = line;
                if (!f_CutToken(rest, ";").empty()) continue; // heading or note
                line = rest;
            }
            line = vx::normalise_catalogue_blanks(line);
        }
        if (catalogue) P_ScrambleText(line, '\0');
        if (!write_line(data, line)) return false;
        pos += static_cast<std::int64_t>(line.size()) + 2;
    }
    return P_WriteIndexLine(index, lastId, static_cast<std::int32_t>(pos));
}

// Line-list rows 13 and above.
bool compile_line_list(int row, const TStringList& src, std::string& data)
{
    bool firstLine = true;
    bool seenEntry = false;
    int language = 1;
    std::size_t lineNo = 0;
    for (const auto& raw : src) {
        ++lineNo;
        std::string line = vx::trim_blanks(raw);
        if (line.empty()) continue;
        // A message whose texts stand on lines of their own: the lines after
        // its first one carry only language columns, which the reader appends
        // to the entry; cutting fields from them would lose texts.
        const bool continuation = row == 17 && seenEntry && line.front() != ';';
        if (row == 17 && line.front() == ';') seenEntry = true;
        if ((row == 16 || row == 17) && !continuation) {
            std::string rest = line;
            std::string key = f_CutToken(rest, ";");
            key += ";" + f_CutToken(rest, ";");
            if (row == 17) key += ";" + f_CutToken(rest, ";");
            const int dropped = row == 16 ? 3 : 1;
            for (int d = 0; d < dropped; ++d) f_CutToken(rest, ";");
            // A line that ends with its first text keeps no trailing ";": the
            // next source line may continue the entry with the other columns.
            const bool moreColumns = rest.find(';') != std::string::npos;
            key += ";" + f_CutToken(rest, ";");
            if (!CompileWithLineNumbers) {
                line = moreColumns ? key + ";" + rest : key;
            } else {
                // A heading naming language L in its first remaining column
                // moves that column of every line into column L.
                if (firstLine) {
                    language = f_LanguageIndexOfRow(rest);
                    firstLine = false;
                }
                if (language > 2) key.append(static_cast<std::size_t>(language - 2), ';');
                const bool numbered = row == 17 || (lineNo > 1 && rest.find("ZZZ") == std::string::npos);
                line = numbered ? key + ";" + std::to_string(lineNo) + " " + rest : key + ";" + rest;
            }
        }
        P_ScrambleText(line, '\0');
        if (!write_line(data, line)) return false;
    }
    return true;
}

} // namespace

namespace vx {
std::string normalise_catalogue_blanks(const std::string& line)
{
    std::string out;
    out.reserve(line.size());
    std::size_t start = 0;
    int field = 1;
    while (true) {
        const auto semi = line.find(';', start);
        const bool last = semi == std::string::npos;
        std::string f = line.substr(start, last ? std::string::npos : semi - start);
        if (field != 3) f.erase(0, std::min(f.find_first_not_of(' '), f.size()));
        if (!last) {
            while (!f.empty() && f.back() == ' ') f.pop_back();
            out += f;
            out += ';';
            start = semi + 1;
            ++field;
        } else {
            out += f;
            break;
        }
    }
    return out;
}
} // namespace vx

bool P_WriteIndexLine(std::string& indexFile, std::int64_t id, std::int32_t endOffset)
{
    const std::string line = std::to_string(id) + ";" + std::to_string(IndexLastOffset) + ";" +
                             std::to_string(static_cast<std::int64_t>(endOffset) - IndexLastOffset);
    IndexLastOffset = endOffset;
    return write_line(indexFile, line);
}

std::string f_UnquoteCsvRow(const std::string& row)
{
    std::string s = row;
    vx::replace_all(s, "\";\"", ";");
    vx::replace_all(s, ";\"", ";");
    vx::replace_all(s, "\";", ";");
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    if (!s.empty() && s.back() == '"') s.pop_back();
    return s;
}

int f_LanguageIndexOfRow(const std::string& row)
{
    std::string rest = row;
    const std::string first = f_CutToken(rest, ";");
    for (int l = 1; l <= kLanguageCount; ++l)
        if (f_SameTextUpper(first, LanguageCodes[l])) return l;
    return 0;
}

void P_CompileDataFiles(int row, const std::string& baseName, const std::string& sourceFolder,
                        const std::string& targetFolder, std::string& message)
{
    message.clear();
    gDataFiles.CompileWarnings.clear();
    P_CompileDataFileRows(row, baseName, sourceFolder, targetFolder, message);
}

void P_CompileDataFileRows(int row, const std::string& baseName, const std::string& sourceFolder,
                           const std::string& targetFolder, std::string& message)
{
    if (row < 1 || row > kDataFileRows || DataFileTable[row].Name.empty()) return;
    const TDataFileRow& r = DataFileTable[row];
    const std::string sourceName = baseName + std::string(r.SourceExt);
    const std::string dataName = baseName + std::string(r.DataExt);
    const bool indexed = !r.IndexExt.empty();
    const std::string ext = vx::cp1252_upper(r.SourceExt);
    const SourceKind kind = ext == ".RTF" ? SourceKind::Rtf : ext == ".CSV" ? SourceKind::Csv : SourceKind::Txt;

    const std::string sourcePath = f_JoinPath(sourceFolder, sourceName);
    if (!f_FileExists(sourcePath)) {
        message = "Datei " + sourceName + " nicht gefunden";
        return;
    }
    std::string bytes;
    if (!vx::read_whole_file(sourcePath, bytes)) return;
    const TStringList src = vx::split_text_lines(bytes);

    std::string data, index;
    const bool ok = indexed ? compile_indexed(row, kind, src, sourceName, data, index)
                            : compile_line_list(row, src, data);
    if (!ok) return;
    // The data file first, its index last: readers find blocks through the
    // index, so a new index must never stand beside an old data file.
    // When the index cannot be written, the data file it describes goes back
    // to what it was, so that the pair stays consistent.
    const std::string dataPath = f_JoinPath(targetFolder, dataName);
    std::string previous;
    const bool hadPrevious = indexed && vx::sys::read_file_whole(dataPath, previous, -1, static_cast<std::int64_t>(vx::kMaxDataFileBytes));
    if (!vx::sys::write_file_atomic(dataPath, data)) return;
    if (indexed && !vx::sys::write_file_atomic(f_JoinPath(targetFolder, baseName + std::string(r.IndexExt)), index)) {
        if (hadPrevious)
            vx::sys::write_file_atomic(dataPath, previous);
        else
            vx::sys::remove_file(dataPath);
        return;
    }
    message = "Datei " + sourceName + " ok";
}
