#pragma once
// Selection lists and the display texts of selection values.
//
// A selection value stores the code of a row (field 1 of a catalogue line) of
// one or more lists. A list id decides where its rows come from: ids whose
// ten-thousands lie from 9 to 109 are records of the indexed catalogue data
// files (one scrambled line per row), every other id is a block of the
// selection-list file "vbx_AWL" held in AwlList:
//
//   #;<list id>;<title>
//   ;<value>;<code set>;<code>;<picture>;<code>;<code or pictures>;<text 1>;
//        <text 2>;<text 3>;<remark>;<catalogue data ...>
//
// Special row values: -1 none (delete the choice), 0 other, -2 and -3
// separators (-999992 and -999993 in number rows). Texts 2 and 3 may begin
// with an order mark "<" (append with a small first letter) or ">" (append as
// written); a "«" inside them starts a part the display text leaves out.
// All texts are CP1252.
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "texts/texts_service.h"

#include <cstdint>
#include <string>
#include <vector>

// The list ids to search, in order; the first id of 0 or less ends the list.
using TAwlIds = std::vector<std::int32_t>;

// One parsed catalogue line.
struct TAuswRec {
    double Value = 0.0;               // field 1; Undefiniert when not a number
    std::string CodeSet;              // field 2, matched against code filters
    std::string Code;                 // field 3
    Arr<std::string, 1, 5> Codes{};   // 1..3: fields 4, 5, 6 upper-cased
    Arr<std::string, 1, 5> Texts{};   // 1..3: singular parts of fields 7, 8, 9
    char Mark2 = 'X';                 // order mark of text 2: '<', '>' or 'X'
    char Mark3 = 'X';                 // order mark of text 3
    std::string SourceTag;            // "/POR/" of a remark "[/POR/] ..."
    std::string Remark;               // field 10 without its source tag
    std::string Line;                 // the whole line
};

namespace vx {
// The entry the active list element highlighted last (written by the input
// rows; the help window explains it).
struct TListHighlightState {
    TAuswRec HighlightedEntry{};
};
inline TListHighlightState gListHighlight;
inline void reset_list_highlight() { gListHighlight = TListHighlightState{}; }
} // namespace vx
inline TAuswRec& HighlightedEntry = vx::gListHighlight.HighlightedEntry;

// ---- display text of a stored value --------------------------------------------

// The value's own text (normalised) when its code is 0 or it carries free
// text (state bits 1 and 8); otherwise the text of its row in the lists.
std::string f_AuswahlText(const TAuswahl& value, const TAwlIds& ids, std::string& text);
std::string f_AuswahlText(const TAuswahl& value, const TAwlIds& ids);
std::string f_AuswahlText(const TAuswahlCode& value, const TAwlIds& ids);
void P_AuswahlTextFiltered(const TAuswahl& value, const TAwlIds& ids, std::string& text,
                           const std::string& codeFilter);
void P_AuswahlTextFromLists(const TAuswahl& value, const TAwlIds& ids, std::string& text, bool& hasOther,
                            bool& hasNone, const std::string& codeFilter);
// Display text of the first row of AwWorkList whose value, rounded, equals the
// selection's code; "?" when none. With takeFirst and nothing found, the
// selection takes the first row (value and display text) when its value is
// above 0; the text returned stays "?".
void P_AuswahlTextFromCurrentList(TAuswahl& value, bool takeFirst, std::string& text);
std::string f_AuswRecText(const TAuswRec& rec);
std::string f_CatalogueDisplayText(const Arr<std::string, 1, 5>& texts, char mark2, char mark3);
// Removes a leading "<" or ">" and returns it; 'X' (text unchanged) otherwise.
char f_TakeOrderMark(std::string& text);

// ---- reading lines ---------------------------------------------------------------

void P_ParseCatalogueLine(const std::string& line, std::int32_t listId, bool normalise, TAuswRec& rec);
// The row whose first field is the number written as an integer; empty for a
// number of 0 or less or when the list has no such row.
std::string f_CatalogueLineByNumber(std::int32_t number, std::int32_t listId);
// Fills AwWorkList (all rows) and returns the first row whose value equals x,
// without its first field; empty when there is none.
void P_CatalogueTextOfValue(const TAwlIds& ids, double x, std::string& text);
// The same search; the row's first field as an integer, -1 when none.
std::int32_t f_CatalogueCodeOfValue(const TAwlIds& ids, double x);

// ---- filters ----------------------------------------------------------------------

bool f_CatalogueCodeMatches(const std::string& codeFilter, const std::string& codeSet);
bool f_IsListCode110to199(std::int32_t code);
// Whether a row of the chimney-product maker list may be offered. Every source
// is admitted: no narrower rule exists for the shipped catalogues.
bool f_CatalogueSourceAllowed(const std::string& firstField);

// ---- working list -------------------------------------------------------------------

// Fills AwWorkList from up to 31 list ids. codeText starting with "V" keeps
// the ceramic-liner filter off; prefixes are ";"-separated row beginnings (all
// rows when empty); allRows keeps rows of value 0 or less.
void P_FillWorkingList(const TAwlIds& ids, const std::string& codeText, const std::string& prefixes, bool allRows);
void P_SortWorkingList();
void P_TrimSpecialRows(std::vector<std::string>& list);
// Index of the row of AwWorkList with the smallest value from x up within
// [minimum, maximum]; the later of equal rows; separators skipped; -1 if none.
int f_NearestListRow(double maximum, double minimum, double x);

// ---- list-id selectors -------------------------------------------------------------

std::int32_t f_AwlId4051();
std::int32_t f_AwlId4142();
std::int32_t f_AwlId8012();
std::int32_t f_AwlId8014();
std::int32_t f_AwlIdWerzCategory();
std::int32_t f_AwlIdWerzCategory2();
std::int32_t f_AwlId8634A();
std::int32_t f_AwlId8634B();
std::int32_t f_AwlId8630();
std::int32_t f_AwlId8632();
std::int32_t f_AwlId8636(std::int32_t nodeSet);

namespace vx {
// Loads "vbx_AWL" into AwlList ("$" references resolved to their singular
// parts, no term expansion) and "vbx_ZUL" into ZulList (with term expansion)
// from the program folder; false when the selection-list file is missing.
bool load_selection_lists();
// Drops what was derived from AwlList; call after changing it.
void selection_lists_changed();
// The rows of one list: an AwlList block, or the lines of a catalogue record
// as stored (scrambled); fromDataFile tells which.
std::vector<std::string> list_rows(std::int32_t listId, bool& fromDataFile);
} // namespace vx
