/*
 * Reads a list file into the shared AwWorkList, which is replaced only after all lines are read.
 */
#include "ui/interim_choice_file.h"

#include "core/datafiles/scrambler.h"
#include "core/files/file_utils.h"
#include "texts/texts_state.h"

#include <fstream>

bool f_LoadChoiceFile(const std::string& path, bool unscramble, bool withNone, bool withOther)
{
    if (!f_FileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The carriage return goes first, so that it is not unscrambled as part of the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(unscramble ? f_UnscrambleText(line) : line);
    }
    // Each insert goes to the front, hence the reverse order: separator first, none last.
    if (withNone || withOther) lines.insert(lines.begin(), AwRowDash);
    if (withOther) lines.insert(lines.begin(), AwRowOther);
    if (withNone) lines.insert(lines.begin(), AwRowNone);
    AwWorkList = std::move(lines);
    return true;
}
