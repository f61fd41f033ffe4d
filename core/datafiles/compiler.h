#pragma once
// The data-file compiler: turns the text sources of DataFileTable into the
// data files of the program folder. Indexed rows (1 to 12) give a ".TX$" of
// numbered blocks and an ".IDX" of lines id;offset;length (see data_files.h);
// the other rows give a ".TX$" line list. Every written line is scrambled
// except those of the two RTF rows. Both files are built in memory and
// written through the atomic writer, the data file first and the index
// last: a compilation that fails anywhere leaves the files that were there
// before, and an index never describes a data file that was not written. The build runs the same code through the
// command-line front end in tools/, so the shipped files are exactly what a
// maintenance installation compiles at start.
//
// Source kinds:
//   ".RTF"  a block marker is any line with "##" followed (after anything) by
//           the block id; every other line is written as it stands
//   ".CSV", ".TXT"  CSV quoting is removed first; a marker is a line beginning
//           with "#" and the id; catalogue rows keep only data lines (first
//           character a digit, "+" or "-", or an empty first field)
// A marker without digits, or with more digits than a 32-bit id holds, is
// skipped and listed in CompileWarnings; the compilation goes on.
#include <cstdint>
#include <string>

// Compiles one row; baseName is the resolved name without extension. message
// becomes "Datei <source> ok", "Datei <source> nicht gefunden", or stays
// empty when the source cannot be read or a file cannot be written.
void P_CompileDataFiles(int row, const std::string& baseName, const std::string& sourceFolder,
                        const std::string& targetFolder, std::string& message);
void P_CompileDataFileRows(int row, const std::string& baseName, const std::string& sourceFolder,
                           const std::string& targetFolder, std::string& message);

// Index line of the block ending at endOffset: id;IndexLastOffset;length,
// appended to the index text being built. The compiled files are written
// whole when their text is complete, the index last (see P_CompileDataFileRows).
bool P_WriteIndexLine(std::string& indexFile, std::int64_t id, std::int32_t endOffset);

std::string f_UnquoteCsvRow(const std::string& row);
// Position 1..23 in LanguageCodes of the row's first field (any case); 0 if none.
int f_LanguageIndexOfRow(const std::string& row);

namespace vx {
// Blank normalisation of a kept catalogue line: no blanks at the start of a
// field except the third, none before a ";".
std::string normalise_catalogue_blanks(const std::string& line);
} // namespace vx
