#pragma once
// Interim: loading a list file into the working selection list, until the
// page framework provides it under the same name.
#include <string>

// False when the file does not exist (the working list stays as it was).
// Otherwise AwWorkList holds the file's lines (unscrambled when asked) with
// the fixed rows in front: none, other, then the separator row, as far as
// asked for (the separator comes with either).
bool f_LoadChoiceFile(const std::string& path, bool unscramble, bool withNone, bool withOther);
