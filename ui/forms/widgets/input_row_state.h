#pragma once
// The values the input rows share for the whole run: the value before and
// after the last take-over (page callbacks compare them), the outcome of the
// last commit, and the switches a commit callback or a page build sets.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TUrwert {
    double Value = 0.0;
    std::int32_t IntValue = 0;
    std::string Text;
};

namespace vx {
struct TInputRowState {
    TUrwert OldValue, NewValue;
    bool LastCommitChanged = false;
    // A commit callback clears it to stop the page refresh that follows.
    bool RefreshAfterCommit = true;
    // True only while a commit caused by a list choice runs.
    bool CommitFromChoice = false;
    // The last take-over refused the typed text (it was no number): the
    // record kept its value and the row stays active with the text.
    bool LastCommitRefused = false;
    // Set by page code before building rows whose list box must be refilled;
    // cleared after every page build.
    bool ListRefillRequest = false;
    // The selection-list entry chosen or highlighted last, published before
    // the row's change action runs: the number of the catalogue line, the
    // column texts as shown, the tag of the remark ("/BIV/"), the rest of the
    // remark (may hold message references) and the catalogue data behind the
    // remark (";"-separated).
    double ChosenRowNumber = 0.0;
    std::array<std::string, 3> ChosenRowColumns{};
    std::string ChosenRowTags;
    std::string ChosenRowExtraInfo;
    std::string ChosenRowInfo;
    // The link id of the row committed last (a strand row carries its strand).
    std::int32_t EditRowTag = 0;
    // The characters of an open list's search as the user typed them (the
    // search itself compares upper-cased text).
    std::string SearchTyped;
    // Records that choose what a page shows and hold no project data (the
    // group selectors of result pages): committing them changes no project.
    std::vector<const void*> ViewChoiceRecords;
};
inline TInputRowState gInputRows;
inline void reset_input_rows() { gInputRows = TInputRowState{}; }
} // namespace vx

inline TUrwert& OldValue = vx::gInputRows.OldValue;
inline TUrwert& NewValue = vx::gInputRows.NewValue;
inline bool& LastCommitChanged = vx::gInputRows.LastCommitChanged;
inline bool& RefreshAfterCommit = vx::gInputRows.RefreshAfterCommit;
inline bool& CommitFromChoice = vx::gInputRows.CommitFromChoice;
inline bool& ListRefillRequest = vx::gInputRows.ListRefillRequest;
inline double& ChosenRowNumber = vx::gInputRows.ChosenRowNumber;
inline std::array<std::string, 3>& ChosenRowColumns = vx::gInputRows.ChosenRowColumns;
inline std::string& ChosenRowTags = vx::gInputRows.ChosenRowTags;
inline std::string& ChosenRowExtraInfo = vx::gInputRows.ChosenRowExtraInfo;
inline std::string& ChosenRowInfo = vx::gInputRows.ChosenRowInfo;
inline std::int32_t& EditRowTag = vx::gInputRows.EditRowTag;
// The code a committed selection or check row had before and has after the
// edit (the int parts of the two values).
inline std::int32_t& EditOldCode = vx::gInputRows.OldValue.IntValue;
inline std::int32_t& EditNewCode = vx::gInputRows.NewValue.IntValue;
