#include "heaters/category_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FilterCase {
    const char* Source; // where the expectation comes from
    std::string Numbers;
    int Category;
    std::string Letters;
    std::vector<int> Codes; // the leading codes; every later slot is 0
};

class CategoryFilterCodes : public ::testing::TestWithParam<FilterCase> {};

TEST_P(CategoryFilterCodes, LettersAndGroupCodes)
{
    const FilterCase& c = GetParam();
    std::string letters = "stale";
    Arr<std::int32_t, 1, 31> codes;
    codes.fill(-7);
    P_KategorieFilterCodes(c.Numbers, c.Category, letters, codes);
    EXPECT_EQ(letters, c.Letters) << c.Source;
    for (int i = 1; i <= 31; ++i) {
        const int want = i <= static_cast<int>(c.Codes.size()) ? c.Codes[i - 1] : 0;
        EXPECT_EQ(codes[i], want) << c.Source << ", slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryFilterCodes,
    ::testing::Values(
        FilterCase{"one maker, a plain category", "12", 52, "R", {201252}},
        FilterCase{"two makers, the pair 20/26: category by category", "7,12", 20, "+DE",
                   {200720, 201220, 200726, 201226}},
        FilterCase{"the pair 10/16", "3", 10, "+BC", {200310, 200316}},
        FilterCase{"no makers: letters only", "", 20, "+DE", {}},
        FilterCase{"no makers, plain category", "", 52, "R", {}},
        FilterCase{"numbers of 0 or less and non-numbers are dropped", "0,-3,x, 5 ,,2a", 52, "R", {200552}},
        FilterCase{"a category without letter", "4", 35, "@", {200435}},
        FilterCase{"group of ten from 40: gaps keep their place with @", "1", 40, "+KLMNO@@@@@",
                   {200140, 200141, 200142, 200143, 200144, 200145, 200146, 200147, 200148, 200149}},
        FilterCase{"a number too large for a group code is no maker", "30000000,6", 52, "R", {200652}}));

TEST(CategoryFilterCodesAll, EveryCategoryInCatalogueOrderCappedAt31Codes)
{
    std::string letters;
    Arr<std::int32_t, 1, 31> codes;
    P_KategorieFilterCodes("1,2", 99, letters, codes);
    // 29 categories; 71 has a letter but no group of its own.
    EXPECT_EQ(letters, "+BCDEFGHIbKLMNOPQRSTUVWYZacdfg");
    // Two makers over 29 categories give 58 codes: the first 31 are kept.
    EXPECT_EQ(codes[1], 200110);
    EXPECT_EQ(codes[2], 200210);
    EXPECT_EQ(codes[3], 200116);
    EXPECT_EQ(codes[30], 200250); // 15th category (50), second maker
    EXPECT_EQ(codes[31], 200151); // 16th category (51), first maker
}

} // namespace

namespace {

// Which categories a preselection lists types of: the groups as the filter
// codes above expand them.
TEST(CategoryInGroup, MembersOfTheExpandedPreselection)
{
    const struct {
        int Group, Member;
        bool In;
    } cases[] = {
        {50, 51, true},  {50, 57, true},  {50, 59, true}, {50, 60, false}, {50, 50, true},
        {20, 26, true},  {20, 21, false}, {10, 16, true}, {40, 49, true},  {99, 91, true},
        {52, 52, true},  {52, 51, false}, {0, 51, false},
    };
    for (const auto& c : cases) EXPECT_EQ(f_CategoryInGroup(c.Group, c.Member), c.In) << c.Group << " / " << c.Member;
}

} // namespace
