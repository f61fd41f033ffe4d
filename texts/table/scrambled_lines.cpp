/*
 * Locates the text data files in the program folder and reads their lines.
 */
#include "core/datafiles/data_files.h"
#include "core/environment/folders.h"
#include "texts/table/text_table.h"

namespace vx {

std::vector<std::string> read_scrambled_lines(const std::string& path, bool& opened)
{
    std::vector<std::string> lines;
    opened = f_LoadLinesToList(path, lines, true, false, false);
    // The regional word load ignores the flag, so a failed read must yield none.
    if (!opened) lines.clear();
    return lines;
}

std::string text_data_path(const std::string& base_name) { return f_ProgramPath(base_name + ".TX$"); }

} // namespace vx
