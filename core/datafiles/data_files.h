#pragma once
// Indexed data files and line lists of the program folder.
//
// An indexed data file (rows 1 to 12 of DataFileTable) is a ".TX$" file of
// CR LF lines grouped into numbered blocks, with an ".IDX" file beside it:
//
//   index line   = id ";" offset ";" length CR LF   (decimal integers)
//   id           = block number, 0 for what precedes the first block marker
//   offset       = byte position of the block's first byte in the data file
//   length       = bytes of the block, CR LF of each line included
//
// The first index line with an id counts. Catalogue rows (3 to 12) hold one
// scrambled text per line; the info-text rows (1, 2) hold plain RTF. A line
// list (rows 13 and above) is a file of scrambled CR LF lines read whole.
//
// Nothing read here is trusted: an index line that is not three integers, or
// whose block lies outside the data file, reads as "not found" or is cut to
// the bytes present; file sizes are capped before they are read.
#include "core/base/arr.h"
#include "core/datafiles/data_file_table.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

using TStringList = std::vector<std::string>;

// One open indexed data file.
struct TDateiRec {
    std::shared_ptr<std::ifstream> Datei; // read-only, byte-wise random access
    std::string DateiName;                // resolved name + data extension, no folder
    std::string IndexName;                // resolved name + index extension
    bool Offen = false;                   // data file open and index loaded
};

// Globals of the data-file unit and of the compiler.
struct TDataFilesState {
    Arr<TDateiRec, 1, 12> DataFiles{};
    Arr<TStringList, 1, 12> DataFileIndexLists{};
    bool InfoFileOfLanguageFound = false;
    std::int32_t IndexLastOffset = 0;
    bool CompileWithLineNumbers = false;
    bool PrintBusy = false;
    // Source lines the compiler skipped (a block marker without a usable
    // number), as "file:line: reason"; cleared by P_CompileDataFiles.
    TStringList CompileWarnings;
    // Random source of the scrambler's start letters (fixed seed: see
    // vx::reset_scrambler_random).
    std::mt19937 Random{5489u};
};
inline TDataFilesState gDataFiles;
inline auto& DataFiles = gDataFiles.DataFiles;
inline auto& DataFileIndexLists = gDataFiles.DataFileIndexLists;
inline bool& InfoFileOfLanguageFound = gDataFiles.InfoFileOfLanguageFound;
inline std::int32_t& IndexLastOffset = gDataFiles.IndexLastOffset;
inline bool& CompileWithLineNumbers = gDataFiles.CompileWithLineNumbers;
inline bool& PrintBusy = gDataFiles.PrintBusy;

namespace vx {
// Closes every file and returns all globals of this unit to their start values.
inline void reset_datafiles_state()
{
    gDataFiles = TDataFilesState{};
}

// Lines of a text: split at CR LF, LF or a lone CR; a final line end adds no
// empty line.
TStringList split_text_lines(const std::string& bytes);

// Whole file into bytes; false when it cannot be read or is larger than the
// cap (data files and lists of the program stay far below it).
inline constexpr std::uintmax_t kMaxDataFileBytes = 256u * 1024u * 1024u;
bool read_whole_file(const std::string& path, std::string& bytes);

// The selected language 1..23 (UserCfg.Sprache), German when out of range.
int selected_language();
} // namespace vx

bool f_OpenDataFile(int i);
bool f_OpenAllDataFiles();
bool f_CloseDataFile(int i);
bool f_CloseAllDataFiles();
bool f_ReadDataFileRecord(int i, std::int64_t id, std::string& block);
bool f_LoadLinesToList(const std::string& fileName, TStringList& list, bool unscramble, bool expandKeys,
                       bool expandTerms);
bool f_LoadMldFile(const std::string& fileName, TStringList& list, bool unscramble);
bool f_MapFileExists();
