#pragma once
// The project folder index "@Projektinformation.axp": one CR LF line per
// project file of the folder with the file's name, its file time and the
// project's summary block, so that the project search lists and searches
// projects without opening every file.
//
// Index file, line 1 the header, then per project file (";"-separated):
//   field  1 empty   2 "00"   3-5 empty   6 file name   7-9 empty
//   field 10 file name again   11 file time (packed DOS date and time of the
//   file's local modification time, decimal)   12.. the summary block of the
//   project file (bytes 80 to 1079), whose first field is "/TD/" (or the
//   "/U/" user field followed by "/TD/")
//
// An update reads the index and the folder; only files without a current
// line are opened. Afterwards the list holds the lines without the header,
// each prefixed with ";" + its number (from 1) + ";".
#include "shell/shell_service.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kProjectIndexName = "@Projektinformation.axp";

// One int32 carried with a name of a list (the file time of a found file).
struct TIntObject {
    std::int32_t Value = 0;
};
struct TFileWithTime {
    std::string Name;
    TIntObject Time;
};
using TFilesWithTimes = std::vector<TFileWithTime>;

using TIndexLineParser = void (*)(const std::string& Text, std::string& Name, std::int32_t& Time);
using TIndexLineMaker = std::string (*)(const std::string& Folder, const std::string& Name, std::int32_t Time);

namespace vx {
struct TProjectIndexState {
    // The installations (by customer number) that keep no project index.
    std::vector<std::string> NoIndexCustomers;
};
inline TProjectIndexState gProjectIndex;
inline void reset_project_index() { gProjectIndex = TProjectIndexState{}; }

// The packed DOS date and time (date in the high word, seconds halved) of a
// moment given in seconds since the epoch, in local time.
std::int32_t dos_file_time(std::int64_t seconds);
} // namespace vx

// The general update of an index file of the folder over the files with the
// extension.
void P_UpdateFolderIndex(std::vector<std::string>& List, const std::string& Folder, const std::string& Ext,
                         TIndexStep Step, bool Load, TIndexLineParser Parse, TIndexLineMaker Make);
// The index line of a project file; the header for an empty name; empty when
// the name holds ";" or the file's first 1079 bytes cannot be read (message
// 20040 then names the file).
std::string f_ProjectIndexLine(const std::string& Folder, const std::string& Name, std::int32_t Time);
// Name and time of an index line with ";0;" in front; empty name and time 0
// when it carries no summary block.
void P_ParseProjectIndexLine(const std::string& Text, std::string& Name, std::int32_t& Time);
// The names matching the mask (folder and pattern), folders included, with
// their file times.
TFilesWithTimes f_FilesWithTimes(const std::string& Mask);
// Removable media need no special care here: always true.
bool f_NotFloppyPath(const std::string& Path);
// False in the automation run modes 8 and 9 and for the installations that
// keep no index.
bool f_ProjectIndexEnabled();
