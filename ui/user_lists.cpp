/*
 * Reads, changes and saves choice lists kept in files, and copies entries from one list row to
 * another. Entries travel as text lines: P_ListItemToLine writes them and f_AddListLine reads them
 * back. Each add or remove first takes a snapshot of the row, changes it, selects an entry and
 * then writes the whole list to the page's UserListFile. When that write fails the snapshot goes
 * back into the row and the caller gets the same answer as for no change. AwWorkList is shared by
 * loading and saving, so either one replaces its lines.
 */
#include "ui/user_lists.h"

#include "core/datafiles/scrambler.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <vector>

namespace {

// Fields up to and including the first column text.
constexpr int kEntryFields = 7;
// Used when a line is given as text and the caller passes height -1, as there is no source entry
// to take a height from.
constexpr int kTypedLineHeight = 16;

// A hand-edited line that cannot be an entry.
bool usable_line(const std::string& line)
{
    if (line.size() > kMaxListLine) return false;
    // Seven fields need six separators, so "1;a;b" with two is dropped. Past this check the find
    // below is sure to meet a semicolon.
    if (std::count(line.begin(), line.end(), ';') < kEntryFields - 1) return false;
    return !f_IsUndefined(f_StrToReal(line.substr(0, line.find(';'))));
}

// The entries of a row as lines and heights, to put them back after a
// change that could not be saved.
struct TRowSnapshot {
    // Heights[i] belongs to Lines[i]; both are filled in the same loop and read together in
    // restore.
    std::vector<std::string> Lines;
    std::vector<std::int32_t> Heights;
};

// Takes the lines with their extra fields even when the caller saves without them; restore has to
// read them with the same flag.
TRowSnapshot snapshot(const TvxMultiEdit& row)
{
    TRowSnapshot s;
    for (int i = 0; i < row.Items.Count(); ++i) {
        s.Lines.push_back(P_ListItemToLine(row.Items.f_Item(i), true));
        s.Heights.push_back(row.Items.f_Item(i).Height);
    }
    return s;
}

void restore(TvxMultiEdit& row, const TRowSnapshot& s)
{
    row.Items.P_ClearItems();
    for (std::size_t i = 0; i < s.Lines.size(); ++i) f_AddListLine(row.Items, s.Lines[i], s.Heights[i], true);
    if (auto* l = row.ListBox()) l->Clear();
    row.P_SyncListBox();
}

// Compares whole lines, extra fields included and letter case ignored, so entries that differ in a
// single field count as different.
bool contains_item(const TvxMultiEdit& row, const TvxMultiEditItem& item)
{
    const std::string line = P_ListItemToLine(item, true);
    for (int i = 0; i < row.Items.Count(); ++i)
        if (f_SameTextUpper(P_ListItemToLine(row.Items.f_Item(i), true), line)) return true;
    return false;
}

// The row's list goes to the page's list file; a failed write puts the
// row back as it was (the writer has shown its message).
bool save_or_restore(TvxMultiEdit& row, const TRowSnapshot& before, bool extraFields)
{
    const std::string& path = vx::gPageSwitch.UserListFile;
    // Without a list file the change stays in the row alone and counts as a success.
    if (path.empty()) return true;
    if (f_SaveChoiceList(&row, path, extraFields)) return true;
    restore(row, before);
    return false;
}

void select_and_show(TvxMultiEdit& row, int index)
{
    if (auto* l = row.List())
        for (int i = 0; i < l->Count(); ++i) l->SetSelected(i, false);
    row.P_SelectOnly(index);
    row.P_ShowItem(index);
}

} // namespace

// On a missing or unreadable file it returns false and leaves AwWorkList as it was. Unscrambled
// lines are taken without the usable_line check, which is for hand-edited files.
bool f_LoadChoiceFile(const std::string& path, bool unscramble, bool withNone, bool withOther)
{
    std::string text;
    if (!f_FileExists(path) || !vx::sys::read_file_whole(path, text)) return false;
    std::vector<std::string> lines;
    for (std::string& line : f_SplitLines(text, text.size() + 1)) {
        if (unscramble)
            lines.push_back(f_UnscrambleText(line));
        else if (usable_line(line))
            lines.push_back(std::move(line));
    }
    // Each insert goes to the front, so the order is built backwards: with both flags the list
    // starts none, other, dash, then the entries.
    if (withNone || withOther) lines.insert(lines.begin(), AwRowDash);
    if (withOther) lines.insert(lines.begin(), AwRowOther);
    if (withNone) lines.insert(lines.begin(), AwRowNone);
    AwWorkList = std::move(lines);
    return true;
}


// Copies the selected source entries when line is empty, otherwise adds line itself. A negative
// max means no limit, 0 adds nothing. Returns the number added, or -1 when nothing was added, the
// target's host is not visible or the save failed.
int f_ListAddItems(TvxMultiEdit* source, TvxMultiEdit* target, const std::string& line, bool allowPresent, int max,
                   bool sort, int height, bool extraFields)
{
    if (target == nullptr || target->Host == nullptr || !target->Host->Visible()) return -1;
    const bool unlimited = max < 0;
    // Parts already shown keep their list; showing them again would refill it.
    if (!target->Shown) target->P_Show(true);
    const TRowSnapshot before = snapshot(*target);
    int added = 0;
    if (line.empty() && source != nullptr) {
        TIndArray selected;
        source->P_SelectedIndexes(selected);
        // Runs from the last selected index back: with 1, 4 and 6 selected and max 2, entries 6
        // and 4 are added. Entries skipped as present do not count towards max.
        for (auto it = selected.rbegin(); it != selected.rend() && (unlimited || added < max); ++it) {
            const TvxMultiEditItem& e = source->Items.f_Item(*it);
            if (!allowPresent && contains_item(*target, e)) continue;
            f_AddListLine(target->Items, P_ListItemToLine(e, false), height == -1 ? e.Height : height, false);
            ++added;
        }
    } else if (!line.empty() && (unlimited || max > 0)) {
        // The line is parsed into a scratch list first, so that it is compared in the form
        // P_ListItemToLine gives the row's own entries.
        TvxMultiEditItemList scratch;
        f_AddListLine(scratch, line, kTypedLineHeight, extraFields);
        if (allowPresent || !contains_item(*target, scratch.f_Item(0))) {
            f_AddListLine(target->Items, line, height == -1 ? kTypedLineHeight : height, extraFields);
            added = 1;
        }
    }
    if (added == 0) return -1;
    // Read before the sort moves the new entry; its value is what finds it again for the selection
    // below.
    const double last = target->Items.f_Item(target->Items.Count() - 1).Value;
    if (sort) {
        // Value 0 first, then the negative values, then all others.
        target->Items.P_Sort(0, 1, kNoSortKey, kNoSortKey, false, [](const TvxMultiEditItem& e) {
            return e.Value == 0 ? 2.0 : e.Value < 0 ? 1.0 : 0.0;
        });
    }
    P_FitListColumns(target);
    if (auto* l = target->ListBox()) l->Clear();
    target->P_SyncListBox();
    select_and_show(*target, target->Items.f_IndexOfValue(target->Kind != 'R', last));
    if (!save_or_restore(*target, before, extraFields)) return -1;
    return added;
}

int f_ListAddNew(TvxMultiEdit* source, TvxMultiEdit* target, const std::string& line, int max, bool sort, int height,
                 bool extraFields)
{
    return f_ListAddItems(source, target, line, false, max, sort, height, extraFields);
}

// Deletes from the back so that the indexes still to come stay valid; this relies on the selected
// indexes being in ascending order.
bool f_ListRemoveSelected(TvxMultiEdit* row)
{
    if (row == nullptr) return false;
    TIndArray selected;
    row->P_SelectedIndexes(selected);
    if (selected.empty()) return false;
    const TRowSnapshot before = snapshot(*row);
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) row->P_DeleteItem(*it);
    // Selects what moved into the first freed place, or the new last entry: removing 3 and 4 of
    // five entries gives min(3, 2) = 2. An emptied row gives -1.
    const int next = std::min(selected.front(), row->Items.Count() - 1);
    select_and_show(*row, next);
    return save_or_restore(*row, before, false);
}

// Removes just the first selected entry. Its line is taken before the delete and handed out only
// once the save has succeeded; otherwise text stays empty.
void P_RemoveSelectedItem(TvxMultiEdit* row, std::string& text)
{
    text.clear();
    if (row == nullptr) return;
    TIndArray selected;
    row->P_SelectedIndexes(selected);
    if (selected.empty()) return;
    const TRowSnapshot before = snapshot(*row);
    const int first = selected.front();
    const std::string line = P_ListItemToLine(row->Items.f_Item(first), false);
    row->P_DeleteItem(first);
    select_and_show(*row, std::min(first, row->Items.Count() - 1));
    if (save_or_restore(*row, before, false)) text = line;
}

// Leaves the written lines in AwWorkList, also when the write fails. An empty row writes an empty
// text.
bool f_SaveChoiceList(const TvxMultiEdit* row, const std::string& path, bool extraFields)
{
    if (row == nullptr || path.empty()) return false;
    AwWorkList.clear();
    std::string text;
    for (int i = 0; i < row->Items.Count(); ++i) {
        AwWorkList.push_back(P_ListItemToLine(row->Items.f_Item(i), extraFields));
        text += AwWorkList.back() + "\r\n";
    }
    return f_WriteStringToFile(path, text, true);
}

void P_CopyToUserList(TvxMultiEdit* source, TvxMultiEdit* target, int, const std::string& fileName)
{
    if (source == nullptr || target == nullptr) return;
    f_ListAddNew(source, target, "", -1, true, -1, false);
    // Writes to the named user file even when nothing was added, apart from the save to the page's
    // list file inside f_ListAddNew.
    f_SaveChoiceList(target, f_UserPath(fileName), false);
}

// Lays out picture 0, the three text columns and pictures 1 to 8 from left to right, each as wide
// as its widest entry.
void P_FitListColumns(TvxMultiEdit* row)
{
    if (row == nullptr) return;
    int pictures[9] = {}, columns[3] = {};
    for (int i = 0; i < row->Items.Count(); ++i) {
        const TvxMultiEditItem& e = row->Items.f_Item(i);
        for (int p = 0; p <= 8; ++p)
            if (e.Pictures[p] != nullptr) pictures[p] = std::max(pictures[p], e.Pictures[p]->Width);
        for (int c = 0; c <= 2; ++c)
            columns[c] = std::max(columns[c], vx::widgets::text_width(row->EditFont, f_ColumnText(e, c)));
    }
    // Each position builds on the one before, so the order matters. With picture 0 16 wide and
    // columns of 100, 50 and 0, the columns start at 34, 142 and 200 and picture 1 at 208.
    // Pictures 2 to 8 follow without a gap.
    row->P_SetPictureX(0, 10);
    row->P_SetColumnX(0, row->f_PictureX(0) + pictures[0] + 8);
    row->P_SetColumnX(1, row->f_ColumnX(0) + columns[0] + 8);
    row->P_SetColumnX(2, row->f_ColumnX(1) + columns[1] + 8);
    row->P_SetPictureX(1, row->f_ColumnX(2) + columns[2] + 8);
    for (int p = 2; p <= 8; ++p) row->P_SetPictureX(p, row->f_PictureX(p - 1) + pictures[p - 1]);
    row->ListWidth = row->f_PictureX(8) + pictures[8] + 10;
}
