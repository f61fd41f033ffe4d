/*
 * Builds choice lists in memory and checks their layout, look-up, sorting, search text and line
 * format. Most tests append entries to a TvxMultiEditItemList, run one operation on the list and
 * read the entries back by index. The picture test also writes a small library file and loads it
 * into the shared BitmapList, which new entries search for their pictures. That shared state is
 * why the fixture resets the forms state on both sides of a test.
 */
#include "core/numbers/undefined.h"
#include "platform/widgets/graphics.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vx::widgets;

namespace {

// Appends an entry where just the value, the first column and the height matter to the test. The 3
// lets three columns enter the search text.
int add(TvxMultiEditItemList& l, double value, const std::string& col0 = "", int height = 16)
{
    return f_NewListItem(l, "", "", value, "", "", "", col0, "", "", 3, 'X', 'X', "", "", "", height);
}

std::vector<int> tops(const TvxMultiEditItemList& l)
{
    std::vector<int> t;
    for (int i = 0; i < l.Count(); ++i) t.push_back(l.f_Item(i).Top);
    return t;
}

std::vector<std::string> column0(const TvxMultiEditItemList& l)
{
    std::vector<std::string> t;
    for (int i = 0; i < l.Count(); ++i) t.push_back(l.f_Item(i).Column[0]);
    return t;
}

// Writes one record per picture: the name cut or padded with spaces to 16 bytes, then a 24 bit
// bitmap 4 pixels wide. The fill colour grows by 0x010101 before each use, so the first picture is
// 0x111111, the second 0x121212, and no two look alike.
std::string picture_file(const std::vector<std::pair<std::string, int>>& pictures)
{
    std::string bytes;
    std::uint32_t fill = 0x101010;
    for (const auto& [name, height] : pictures) {
        std::string n = name;
        n.resize(16, ' ');
        TBitmap b;
        b.Width = 4;
        b.Height = height;
        b.Pixels.assign(std::size_t(4 * height), fill += 0x010101);
        bytes += n + encode_bmp24(b);
    }
    std::filesystem::create_directories(VX_TEST_TMP);
    const std::string path = std::string(VX_TEST_TMP) + "/choice_pics.bms";
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

class ChoiceList : public ::testing::Test {
protected:
    void SetUp() override { vx::reset_forms_state(); }
    void TearDown() override { vx::reset_forms_state(); }
};

TEST_F(ChoiceList, TopsFollowTheHeightsThroughAppendAndDelete)
{
    TvxMultiEditItemList l;
    add(l, 1, "a", 16);
    add(l, 2, "b", 3);
    add(l, 3, "c", 16);
    // Each top is the sum of the heights before it: 0, then 16, then 16 + 3 = 19, and the last 16
    // makes the total 35. Deleting the entry 3 high moves the third one up to 16.
    EXPECT_EQ(tops(l), (std::vector<int>{0, 16, 19}));
    EXPECT_EQ(l.TotalHeight, 35);
    l.P_Delete(1);
    EXPECT_EQ(tops(l), (std::vector<int>{0, 16}));
    EXPECT_EQ(l.TotalHeight, 32);
    EXPECT_THROW(l.f_Item(2), std::out_of_range);
    l.P_ClearItems();
    EXPECT_EQ(l.TotalHeight, 0);
}

TEST_F(ChoiceList, PicturesRaiseTheHeightAndAreLookedUpByFirstMatchWithoutCase)
{
    // Two pictures of the same name: the first one counts, as with a scan.
    BitmapList = std::make_unique<TvxBitmapList>(picture_file({{"TALL", 30}, {"TALL", 5}, {"SMALL", 4}}), 10);
    TvxMultiEditItemList l;
    // The requested height is 16, but the picture 30 high raises the entry to 32. "NONE/small" is
    // split at the slash and fills the slots 2 and 3.
    const int i = f_NewListItem(l, "", "", 1, "tall", "", "NONE/small", "x", "", "", 3, 'X', 'X', "", "", "", 16);
    const TvxMultiEditItem& e = l.f_Item(i);
    ASSERT_NE(e.Pictures[0], nullptr);
    EXPECT_EQ(e.Pictures[0]->Height, 30);
    EXPECT_EQ(e.Pictures[1], nullptr);
    EXPECT_EQ(e.Pictures[2], nullptr); // "NONE" is not in the library
    ASSERT_NE(e.Pictures[3], nullptr);
    EXPECT_EQ(e.Pictures[3]->Height, 4);
    EXPECT_EQ(e.Height, 32);
    EXPECT_EQ(BitmapList->f_IndexOf("TALL"), 0);
    EXPECT_EQ(BitmapList->f_IndexOf("tall"), -1); // the index compares the name unchanged
    // The entry gives its pictures back when it goes.
    l.P_ClearItems();
    // Entry 1, the second "TALL", needs no check because the look-up stops at entry 0.
    EXPECT_EQ(BitmapList->entry(0).UseCount, 0);
    EXPECT_EQ(BitmapList->entry(2).UseCount, 0);
}

TEST_F(ChoiceList, IndexOfValueExactAndNearest)
{
    TvxMultiEditItemList l;
    EXPECT_EQ(l.f_IndexOfValue(false, Undefiniert), -1);
    for (double v : {10.0, 20.0, 30.0}) add(l, v);
    struct Case {
        bool exact;
        double x;
        int index;
    } cases[] = {
        {false, 24, 1}, {false, 25, 2}, {false, 15, 1}, {false, Undefiniert, 0}, {true, 24, -1}, {true, 20, 1},
        {false, 1e11, -1}, // distances of 1e10 or more never win
    };
    for (const Case& c : cases) EXPECT_EQ(l.f_IndexOfValue(c.exact, c.x), c.index) << c.x << " exact " << c.exact;
    add(l, 20);
    EXPECT_EQ(l.f_IndexOfValue(true, 20), 3); // the highest index of the value
}

TEST_F(ChoiceList, SortPutsNoneAndOtherFirstAndFoldsUmlauts)
{
    TvxMultiEditItemList l;
    add(l, 5, "AF");
    add(l, -1, "zz none");
    add(l, 6, "\xC4" "B"); // "AEB" between "AD" and "AF"
    add(l, 0, "other");
    add(l, 7, "AD");
    add(l, -15, "below -10");
    // The entries of value 0 and -1 come first, then the one of -15, although "below" would follow
    // "AD" by its letters. The rest goes by the folded text. The tops are laid out anew in the
    // sorted order.
    l.P_Sort(0, kNoSortKey, kNoSortKey, -1, false);
    EXPECT_EQ(column0(l), (std::vector<std::string>{"other", "zz none", "below -10", "AD", "\xC4" "B", "AF"}));
    EXPECT_EQ(tops(l), (std::vector<int>{0, 16, 32, 48, 64, 80}));
    // A value function orders before the keys: larger values first.
    l.P_Sort(0, kNoSortKey, kNoSortKey, -1, false, [](const TvxMultiEditItem& e) { return e.Column[0] == "AF" ? 1.0 : 0.0; });
    EXPECT_EQ(column0(l).front(), "AF");
}

TEST_F(ChoiceList, SortByDateKeyReadsTwoDigitYearsInTheWindowAndPutsNonDatesFirst)
{
    // The key is year x 10000 + month x 100 + day. With 2026 as the current year, 50 is read as
    // 1950 and 45 as 2045.
    EXPECT_EQ(f_ShortDateKey("1.2.50", 2026), 19500201);
    EXPECT_EQ(f_ShortDateKey("01.02.45", 2026), 20450201);
    EXPECT_EQ(f_ShortDateKey("31.12.2026", 2026), 20261231);
    // The day must exist in its month, and a year needs two or four digits; otherwise the key is
    // -1.
    for (const char* bad : {"", "abc", "30.02.2020", "1.13.2020", "1.2.345", "1.2"}) EXPECT_EQ(f_ShortDateKey(bad, 2026), -1) << bad;

    TvxMultiEditItemList l;
    for (const char* d : {"01.01.50", "no date", "15.06.45", "01.01.2000"})
        f_NewListItem(l, "", "", 1, "", "", "", "x", d, "", 3, 'X', 'X', "", "", "", 16);
    l.P_Sort(1, kNoSortKey, kNoSortKey, 1, true, {}, 2026);
    std::vector<std::string> order;
    for (int i = 0; i < l.Count(); ++i) order.push_back(l.f_Item(i).Column[1]);
    // Dates run from the newest to the oldest: 20450615, 20000101, 19500101. The entry without a
    // date stands in front even so, where its key of -1 alone would put it last.
    EXPECT_EQ(order, (std::vector<std::string>{"no date", "15.06.45", "01.01.2000", "01.01.50"}));
}

TEST_F(ChoiceList, SearchKeysAndWordMatching)
{
    // The search key drops blanks and separators and keeps an umlaut as one capital letter,
    // whereas folding spells it out and leaves the blank in place.
    EXPECT_EQ(f_SearchKey("ab-c d.e/f_g \xE4"), "ABCDEFG\xC4");
    EXPECT_EQ(f_FoldUmlauts("\xE4\xF6\xFC\xDF x"), "AEOEUESS X");
    TvxMultiEditItemList l;
    f_NewListItem(l, "", "", 1, "", "", "", "Edel-stahl", "rund", "DN 150", 3, 'X', 'X', "", "", "", 16);
    const TvxMultiEditItem& e = l.f_Item(0);
    // Each column is turned into its key by itself and the keys are joined by blanks, so "DN 150"
    // becomes one word.
    EXPECT_EQ(e.SearchText, "EDELSTAHL RUND DN150");
    // A word may match inside a longer one, as STAHL in EDELSTAHL. One missing word fails the
    // match, and empty words are ignored.
    EXPECT_TRUE(f_MatchesWords(e, {"STAHL", "DN150"}));
    EXPECT_FALSE(f_MatchesWords(e, {"STAHL", "ECKIG"}));
    EXPECT_TRUE(f_MatchesWords(e, {"", ""}));
    // The column count limits the search text: 1 takes "a" alone, 2 takes "a" and "b".
    f_NewListItem(l, "", "", 1, "", "", "", "a", "b", "c", 1, 'X', 'X', "", "", "", 16);
    EXPECT_EQ(l.f_Item(1).SearchText, "A");
    f_NewListItem(l, "", "", 1, "", "", "", "a", "b", "c", 2, 'X', 'X', "", "", "", 16);
    EXPECT_EQ(l.f_Item(2).SearchText, "A B");
}

TEST_F(ChoiceList, ListLinesParseAndWriteBack)
{
    struct Case {
        const char* line;
        bool extra;
        const char* back; // null: unchanged
    } cases[] = {
        {"12;AB;7;P1;P2;P3/P4;Text;<zwei;>drei;[/POR/]Bemerkung;rest;more", false, "12;AB;7;P1;P2;P3/P4;Text;zwei;drei;Bemerkung;rest;more"},
        {"12;AB;7;;;;Text;zwei;drei;e1;e2;rest", true, nullptr},
        {"3;;;;;;a;b;c;[kein Tag];", false, nullptr},
        {"?;x", false, "?;x;;;;;;;;;"},
    };
    // The order signs and the tag in brackets go into fields of their own and are not written
    // back. "[kein Tag]" has no slashes and stays text. A short line is filled up with empty
    // fields. The height of -5 is replaced by 16.
    for (const Case& c : cases) {
        TvxMultiEditItemList l;
        const int i = f_AddListLine(l, c.line, -5, c.extra);
        EXPECT_EQ(P_ListItemToLine(l.f_Item(i), c.extra), c.back ? c.back : c.line) << c.line;
        EXPECT_EQ(l.f_Item(i).Height, 16);
    }
    TvxMultiEditItemList l;
    const TvxMultiEditItem& e = l.f_Item(f_AddListLine(l, cases[0].line, 20, false));
    EXPECT_EQ(e.Value, 12);
    EXPECT_EQ(e.Order2, '<');
    EXPECT_EQ(e.Order3, '>');
    EXPECT_EQ(e.Extra1, "/POR/");
    EXPECT_EQ(e.Extra2, "Bemerkung");
    // What follows the known fields stays together with its semicolons, so that writing the line
    // loses nothing.
    EXPECT_EQ(e.Rest, "rest;more");
    EXPECT_EQ(e.Height, 20);
    const TvxMultiEditItem& u = l.f_Item(f_AddListLine(l, "?;x", 16, false));
    EXPECT_TRUE(f_IsUndefined(u.Value));
    EXPECT_EQ(u.Column[2], "");
}

} // namespace
