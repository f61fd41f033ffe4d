#pragma once
// Compiling source files named on their own (the build's front end and the
// start-up compilation of a maintenance installation): each file is matched to
// its row of DataFileTable by name pattern and source extension.
#include <string>
#include <vector>

namespace vx {

// Row of DataFileTable whose name pattern and source extension (exact
// spelling) the file name fits ("XXX" a language code, "##" a country number
// of one or more digits); 0 when none.
int data_file_row_of(const std::string& fileName);

// Compiles one source into the target folder. Messages, one per line: the
// compiler's message and every skipped line. False when the file fits no row,
// the compiler did not report "ok", or lines were skipped.
bool compile_source_file(const std::string& sourcePath, const std::string& targetFolder,
                         std::vector<std::string>& messages);

} // namespace vx
