#pragma once
// List files and the user's own lists. A list file holds one choice-list
// entry per line in the line form of choice_list.h; the user's lists
// ("User_VER.csv", "User_WRZ.csv", "User_SCH.csv" in the user's folder,
// "User_GDH.csv" in the common folder, "User_ADR.csv") are plain text, the
// program's place lists are scrambled line by line. Files are loaded into
// the working selection list AwWorkList; a list row (kind L) shows them, and
// every change of such a row is written back at once to UserListFile, the
// list file of the page shown (empty: the page's lists are not saved).
//
// The operations take the row's input element. A change that cannot be
// written leaves the row as it was before the change.
#include "ui/forms/widgets/input_element.h"

#include <string>

// False when the file does not exist (the working list stays as it was).
// Otherwise AwWorkList holds the file's lines (unscrambled when asked) with
// the fixed rows in front: none, other, then the separator row, as far as
// asked for (the separator comes with either). Lines of a plain file that
// cannot be an entry (fewer fields than the seven up to the first column
// text, a value that is no number, longer than kMaxListLine) are left out:
// users edit these files by hand.
bool f_LoadChoiceFile(const std::string& path, bool unscramble, bool withNone, bool withOther);
inline constexpr std::size_t kMaxListLine = 2000;

// Adds to the target: the selected entries of source (from the last
// selected one, at most max of them, max < 0 no limit) when line is empty,
// else the line as one entry. height -1 takes the source entry's height (16
// for a line). Lines already in the target are skipped unless allowPresent.
// Then sorts (when asked), fits the columns, selects the last added value
// and saves the list to UserListFile. Returns the number added, or -1 when
// nothing was added or the target is missing or hidden.
int f_ListAddItems(TvxMultiEdit* source, TvxMultiEdit* target, const std::string& line, bool allowPresent, int max,
                   bool sort, int height, bool extraFields);
int f_ListAddNew(TvxMultiEdit* source, TvxMultiEdit* target, const std::string& line, int max, bool sort, int height,
                 bool extraFields);
// Removes all selected entries and saves the list; false when the row is
// missing or nothing is selected.
bool f_ListRemoveSelected(TvxMultiEdit* row);
// Removes the first selected entry; text gets its line (without the extra
// field), empty when nothing was removed.
void P_RemoveSelectedItem(TvxMultiEdit* row, std::string& text);
// Writes every entry as one line (through AwWorkList, which keeps them);
// false when the row is missing, the path is empty or writing fails.
bool f_SaveChoiceList(const TvxMultiEdit* row, const std::string& path, bool extraFields);
// Copies the selected source entries not yet in the target into it and
// saves the target to fileName in the user's folder.
void P_CopyToUserList(TvxMultiEdit* source, TvxMultiEdit* target, int listNo, const std::string& fileName);
// Places the pictures and columns of the row's list by the widest of each
// over all entries.
void P_FitListColumns(TvxMultiEdit* row);
