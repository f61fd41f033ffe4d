/*
 * Builds, orders and searches the rows of a choice list while keeping their pixel positions
 * consistent. f_AddListLine cuts a list line into fields and passes them to f_NewListItem, which
 * attaches pictures, settles the height, forms the search key and then appends. Top and
 * TotalHeight are sums of the row heights, so append extends them, while deleting and sorting
 * recompute them through P_RecalcTops. Code that alters the Height of a listed entry must call
 * P_RecalcTops itself.
 */
#include "ui/forms/widgets/choice_list.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

TvxMultiEditItem::~TvxMultiEditItem()
{
    for (int i = 0; i <= 8; ++i)
        if (Pictures[i]) P_ReleaseBitmap(Pictures[i]);
}

TvxMultiEditItem& TvxMultiEditItemList::f_Item(int index) const
{
    // The -1 that IndexOf or f_IndexOfValue gives for no match ends here as an exception, before
    // the cast could turn it into a huge position.
    if (index < 0 || index >= Count()) throw std::out_of_range("list index out of bounds (" + std::to_string(index) + ")");
    return *items_[static_cast<std::size_t>(index)];
}

int TvxMultiEditItemList::IndexOf(const TvxMultiEditItem* item) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

int TvxMultiEditItemList::append(std::unique_ptr<TvxMultiEditItem> item)
{
    // Height must be final by now: after rows of 16 and 20 pixels the new entry gets Top 36, and a
    // later change of its height would not move the rows appended after it.
    item->Top = TotalHeight;
    TotalHeight += item->Height;
    items_.push_back(std::move(item));
    return Count() - 1;
}

void TvxMultiEditItemList::P_Delete(int index)
{
    // Called for its bounds check alone; erase with a wrong index would be undefined behaviour.
    f_Item(index);
    items_.erase(items_.begin() + index);
    P_RecalcTops();
}

void TvxMultiEditItemList::P_ClearItems()
{
    items_.clear();
    TotalHeight = 0;
}

void TvxMultiEditItemList::P_RecalcTops()
{
    std::int32_t top = 0;
    for (auto& item : items_) {
        item->Top = top;
        top += item->Height;
    }
    TotalHeight = top;
}

int TvxMultiEditItemList::f_IndexOfValue(bool exact, double x) const
{
    if (f_IsUndefined(x)) return items_.empty() ? -1 : 0;
    if (exact) {
        // The scan from the end finds the last of several equal values: for 1, 2, 2 and x = 2 it
        // gives index 2.
        for (int i = Count() - 1; i >= 0; --i)
            if (items_[std::size_t(i)]->Value == x) return i;
        return -1;
    }
    int best = -1;
    double bestDistance = 1e10;
    for (int i = Count() - 1; i >= 0; --i) {
        const double d = std::fabs(items_[std::size_t(i)]->Value - x);
        if (d == 0) return i;
        if (d < bestDistance) { // a NaN distance never wins
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Reads three runs of digits parted by points, then checks them as a calendar date. For "5.3.98"
// and currentYear 2024 the window starts at 1945, so the key is 19980305; "5.3.30" first gives
// 1930, which lies below the window and becomes 2030. Valid keys are positive, so -1 is
// unambiguous.
std::int32_t f_ShortDateKey(const std::string& text, int currentYear)
{
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (digits[n] >= 4) return -1;
            parts[n] = parts[n] * 10 + (c - '0');
            ++digits[n];
        } else if (c == '.' && n < 2 && digits[n] > 0) {
            ++n;
        } else if (c == ' ') {
            // A blank ends the date, so text behind it, such as a time, is ignored.
            break;
        } else {
            return -1;
        }
    }
    if (n != 2 || digits[0] == 0 || digits[0] > 2 || digits[1] == 0 || digits[1] > 2) return -1;
    if (digits[2] != 2 && digits[2] != 4) return -1;
    int year = parts[2];
    if (digits[2] == 2) {
        if (currentYear <= 0) currentYear = f_TodayYYYYMMDD() / 10000;
        const int first = currentYear - 79; // the window: first .. first + 99
        year = first - first % 100 + year;
        if (year < first) year += 100;
    }
    const int month = parts[1], day = parts[0];
    if (month < 1 || month > 12 || day < 1) return -1;
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) return -1;
    return year * 10000 + month * 100 + day;
}

// Computes the keys first, sorts positions instead of entries, then moves the owning pointers into
// the new order. References to entries stay valid, whereas indexes noted before the sort do not.
void TvxMultiEditItemList::P_Sort(int key1, int key2, int key3, int dateKey, bool dateDescending,
                                  const TItemValueFunc& valueFunc, int currentYear)
{
    // Each key of each entry is read once: a group and a number or a text.
    struct TKey {
        int Group = 0;
        double Number = 0;
        std::string Text;
    };
    const int keys[3] = {key1, key2, key3};
    const std::size_t n = items_.size();
    std::vector<double> f(valueFunc ? n : 0);
    std::vector<std::array<TKey, 3>> k(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TvxMultiEditItem& e = *items_[i];
        if (valueFunc) f[i] = valueFunc(e);
        for (int j = 0; j < 3; ++j) {
            const int col = keys[j];
            TKey& key = k[i][std::size_t(j)];
            // An unused key keeps its defaults and so ties for all entries, which leaves the
            // decision to the next key.
            if (col == kNoSortKey) continue;
            if (col == dateKey) {
                const std::int32_t d = f_ShortDateKey(f_ColumnText(e, col), currentYear);
                key.Group = d < 0 ? 0 : 1; // dates that cannot be read come first
                // Negating turns the order round within the readable dates alone: -20240131 sorts
                // before -20231231, while group 0 still leads.
                key.Number = dateDescending ? -double(d) : double(d);
            } else if (e.Value < 1e-9) {
                key.Group = 0;
                // Values 0, -1 and -3 become -10, -9 and -7 and so appear in that order, whatever
                // their texts say.
                key.Number = std::fabs(e.Value) - 10;
            } else {
                key.Group = 1;
                key.Text = f_FoldUmlauts(f_ColumnText(e, col));
            }
        }
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (valueFunc && f[a] != f[b]) return f[a] > f[b];
        for (std::size_t j = 0; j < 3; ++j) {
            const TKey& x = k[a][j];
            const TKey& y = k[b][j];
            if (x.Group != y.Group) return x.Group < y.Group;
            if (x.Number != y.Number) return x.Number < y.Number;
            if (x.Text != y.Text) {
                // The bytes are compared unsigned, because with a signed char the codes above 127
                // would sort before the letters A to Z.
                return std::lexicographical_compare(x.Text.begin(), x.Text.end(), y.Text.begin(), y.Text.end(),
                                                    [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
            }
        }
        return false;
    });
    std::vector<std::unique_ptr<TvxMultiEditItem>> sorted;
    sorted.reserve(n);
    for (std::size_t i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
    P_RecalcTops();
}

std::string f_ColumnText(const TvxMultiEditItem& item, int column)
{
    return column >= 0 && column <= 2 ? item.Column[column] : std::string{};
}

bool f_MatchesWords(const TvxMultiEditItem& item, const std::vector<std::string>& words)
{
    // The search is literal, so words have to come in the form f_SearchKey produces. Such a word
    // has no blanks while SearchText parts its columns with one, so it cannot match across two
    // columns.
    for (const std::string& w : words)
        if (!w.empty() && item.SearchText.find(w) == std::string::npos) return false;
    return true;
}

std::string f_SearchKey(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '-' || c == '.' || c == '/' || c == '_') continue;
        // The index is cast to unsigned because a negative char would read before the table. "Typ
        // A-12/b" becomes TYPA12B.
        out += static_cast<char>(vx::kCp1252Upper[static_cast<unsigned char>(c)]);
    }
    return out;
}

// Upper case with the umlauts and the sharp s folded: spelt out (AE, OE,
// UE) or to their plain vowels; the sharp s is SS either way.
static std::string fold_umlauts(const std::string& text, bool spelt)
{
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        const unsigned char u = vx::kCp1252Upper[static_cast<unsigned char>(c)];
        switch (u) {
        case 0xC4: out += spelt ? "AE" : "A"; break;
        case 0xD6: out += spelt ? "OE" : "O"; break;
        case 0xDC: out += spelt ? "UE" : "U"; break;
        case 0xDF: out += "SS"; break;
        default: out += static_cast<char>(u);
        }
    }
    return out;
}

std::string f_FoldUmlauts(const std::string& text) { return fold_umlauts(text, true); }

namespace vx {

std::string fold_umlauts_to_vowels(const std::string& text) { return fold_umlauts(text, false); }

std::string umlaut_spelling(const std::string& key, int spelling)
{
    // A key with a U umlaut is tried as it stands, then with UE, then with U; a number other than
    // 1 or 2 returns it unchanged.
    switch (spelling) {
    case 1: return f_FoldUmlauts(key);
    case 2: return fold_umlauts_to_vowels(key);
    default: return key;
    }
}

} // namespace vx

int f_NewListItem(TvxMultiEditItemList& list, const std::string& field2, const std::string& field3, double value,
                  const std::string& pictureName1, const std::string& pictureName2, const std::string& pictureNames,
                  const std::string& column0, const std::string& column1, const std::string& column2,
                  int searchMode, char order2, char order3, const std::string& extra1, const std::string& extra2,
                  const std::string& rest, int height)
{
    auto e = std::make_unique<TvxMultiEditItem>();
    e->Value = value;
    e->Field2 = field2;
    e->Field3 = field3;
    e->PictureName1 = pictureName1;
    e->PictureName2 = pictureName2;
    e->PictureNames = pictureNames;
    e->Column[0] = column0;
    e->Column[1] = column1;
    e->Column[2] = column2;
    e->Order2 = order2;
    e->Order3 = order3;
    e->Extra1 = extra1;
    e->Extra2 = extra2;
    e->Rest = rest;
    e->Height = height;
    // Without a bitmap library the entry keeps the picture names but has no pictures, and its
    // height is not raised for them.
    if (BitmapList) {
        if (!pictureName1.empty()) e->Pictures[0] = BitmapList->f_Bitmap(pictureName1);
        if (!pictureName2.empty()) e->Pictures[1] = BitmapList->f_Bitmap(pictureName2);
        std::string names = pictureNames;
        for (int p = 2; p <= 8; ++p) {
            // An empty name leaves its slot null while p moves on, so the names after it keep
            // their slots.
            const std::string name = f_CutToken(names, "/");
            if (!name.empty()) e->Pictures[p] = BitmapList->f_Bitmap(name);
        }
    }
    // A picture 20 pixels high raises a 16-pixel row to 22. This has to precede append, which
    // derives Top and TotalHeight from Height.
    for (int p = 0; p <= 8; ++p)
        if (e->Pictures[p]) e->Height = std::max(e->Height, e->Pictures[p]->Height + 2);
    if (searchMode == 1)
        e->SearchText = f_SearchKey(column0);
    else if (searchMode == 2)
        e->SearchText = f_SearchKey(column0) + " " + f_SearchKey(column1);
    else
        e->SearchText = f_SearchKey(column0) + " " + f_SearchKey(column1) + " " + f_SearchKey(column2);
    return list.append(std::move(e));
}

int f_AddListLine(TvxMultiEditItemList& list, const std::string& line, int height, bool extraFields)
{
    std::string rest = line;
    // The cuts consume rest from the front, so their order is the field order of the line. They
    // stand as separate statements because C++ does not fix the evaluation order of call
    // arguments.
    const double value = f_StrToReal(f_CutToken(rest, ";"));
    const std::string field2 = f_CutToken(rest, ";");
    const std::string field3 = f_CutToken(rest, ";");
    const std::string pic1 = f_CutToken(rest, ";");
    const std::string pic2 = f_CutToken(rest, ";");
    const std::string pics = f_CutToken(rest, ";");
    const std::string col0 = f_CutToken(rest, ";");
    std::string col1 = f_CutToken(rest, ";");
    std::string col2 = f_CutToken(rest, ";");
    // The marks are taken out before the texts are stored, or they would show up in the columns
    // and in the search key.
    const char order2 = f_TakeOrderMark(col1);
    const char order3 = f_TakeOrderMark(col2);
    std::string extra1, extra2;
    if (extraFields) {
        extra1 = f_CutToken(rest, ";");
        extra2 = f_CutToken(rest, ";");
    } else {
        extra2 = f_CutToken(rest, ";");
        extra1 = f_CutBracketTag(extra2);
    }
    if (height < 0) height = 16;
    return f_NewListItem(list, field2, field3, value, pic1, pic2, pics, col0, col1, col2, 3, order2, order3, extra1,
                         extra2, rest, height);
}

std::string P_ListItemToLine(const TvxMultiEditItem& e, bool extraFields)
{
    // The field order must match the cuts in f_AddListLine, and reading back needs the same
    // extraFields flag. Rest comes last without a closing separator, as it may itself hold further
    // fields.
    std::string s = f_RealToStr(e.Value) + ";" + e.Field2 + ";" + e.Field3 + ";" + e.PictureName1 + ";" +
                    e.PictureName2 + ";" + e.PictureNames + ";" + e.Column[0] + ";" + e.Column[1] + ";" +
                    e.Column[2] + ";";
    if (extraFields) s += e.Extra1 + ";";
    return s + e.Extra2 + ";" + e.Rest;
}

int f_ListItemCount(const TvxMultiEditItemList& list) { return list.Count(); }

double f_ListItemValue(const TvxMultiEditItemList& list, int index) { return list.f_Item(index).Value; }

void P_DeleteListItem(TvxMultiEditItemList& list, int index) { list.P_Delete(index); }

void P_ClearListItems(TvxMultiEditItemList& list) { list.P_ClearItems(); }

void P_SortListItems(TvxMultiEditItemList& list, int column)
{
    list.P_Sort(column, kNoSortKey, kNoSortKey, -1, false);
}
