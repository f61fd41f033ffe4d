#pragma once
// The choice entries of an input element: the rows of its drop-down or
// inline list. An entry holds a value, three column texts, a search key, up
// to nine pictures and its own pixel height; the list keeps the entries in
// display order with the running top of each, so that lists whose rows differ
// in height scroll and page in pixels. Entries come from values given one by
// one or from a ";"-separated list line, and can be written back as a line.
#include "core/base/arr.h"
#include "ui/ui_service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TvxBitmap;

class TvxMultiEditItem {
public:
    TvxMultiEditItem() = default;
    ~TvxMultiEditItem(); // gives the pictures back to the bitmap library
    TvxMultiEditItem(const TvxMultiEditItem&) = delete;
    TvxMultiEditItem& operator=(const TvxMultiEditItem&) = delete;

    std::int32_t Top = 0;
    Arr<std::string, 0, 2> Column{};
    std::string SearchText;
    double Value = 0.0;
    std::string Field2, Field3;
    std::string PictureName1, PictureName2;
    std::string PictureNames; // pictures 3 to 9, "/"-separated
    Arr<TvxBitmap*, 0, 8> Pictures{};
    std::string Extra1, Extra2, Rest;
    std::int32_t Height = 0;
    // The pixels the entry grew by for the lines its wrapped text needs.
    std::int32_t WrapGrowth = 0;
    char Order2 = 'X', Order3 = 'X';
};

// A value function of the sort: entry -> number.
using TItemValueFunc = std::function<double(const TvxMultiEditItem&)>;

// No sort key.
constexpr int kNoSortKey = 99;

class TvxMultiEditItemList {
public:
    TvxMultiEditItemList() = default;
    ~TvxMultiEditItemList() { P_ClearItems(); }
    TvxMultiEditItemList(const TvxMultiEditItemList&) = delete;
    TvxMultiEditItemList& operator=(const TvxMultiEditItemList&) = delete;

    std::int32_t TotalHeight = 0;

    int Count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range for an index outside the list.
    TvxMultiEditItem& f_Item(int index) const;
    // Position of the entry in the list, -1 when it is none of ours.
    int IndexOf(const TvxMultiEditItem* item) const;

    void P_Delete(int index);
    void P_ClearItems();
    void P_RecalcTops();
    // Exact: the highest index of exactly that value; otherwise the nearest
    // value, the higher index among equally near ones. An undefined value
    // gives 0 (-1 for an empty list).
    int f_IndexOfValue(bool exact, double x) const;
    // Sorts by the value function (when given), then the column keys 0..2
    // (kNoSortKey for none); the column named by dateKey is read as a short
    // date (DD.MM.YYYY, two-digit years in the 79-year window before
    // currentYear, 0 = this year). The order is total: dates that cannot be
    // read come first, entries of value below 1e-9 before all others by their
    // absolute value - 10, then the texts with umlauts folded. Stable.
    void P_Sort(int key1, int key2, int key3, int dateKey, bool dateDescending,
                const TItemValueFunc& valueFunc = {}, int currentYear = 0);

    // Appends without picture lookups or search key (used by the builders).
    int append(std::unique_ptr<TvxMultiEditItem> item);

private:
    std::vector<std::unique_ptr<TvxMultiEditItem>> items_;
};

// Parses a ";"-separated list line into a new entry; returns its index.
int f_AddListLine(TvxMultiEditItemList& list, const std::string& line, int height, bool extraFields);
// The entry written back as a list line (order marks and, without the
// extra-fields flag, the bracket tag are not written).
std::string P_ListItemToLine(const TvxMultiEditItem& item, bool extraFields);

std::string f_ColumnText(const TvxMultiEditItem& item, int column);
// Every non-empty word occurs in the entry's search key.
bool f_MatchesWords(const TvxMultiEditItem& item, const std::vector<std::string>& words);
// Upper-cased, without blanks, "-", ".", "/" and "_".
std::string f_SearchKey(const std::string& text);
// Upper-cased with the umlauts and the sharp s spelt out (AE, OE, UE, SS).
std::string f_FoldUmlauts(const std::string& text);
namespace vx {
// Upper-cased with the umlauts written as their plain vowels (A, O, U) and
// the sharp s as SS: the spelling of a name typed on a keyboard without
// umlauts by someone who does not spell them out ("Nurnberg").
std::string fold_umlauts_to_vowels(const std::string& text);
// The search keys a typed text is matched in, in the order tried: as
// typed, with the umlauts spelt out, with them as plain vowels.
inline constexpr int kUmlautSpellings = 3;
std::string umlaut_spelling(const std::string& key, int spelling);
} // namespace vx
// A short date "D.M.Y" as YYYYMMDD; two-digit years lie in the 79 years
// before and the 20 after currentYear. -1 when the text is no date.
std::int32_t f_ShortDateKey(const std::string& text, int currentYear);
