/*
 * Turns a category preselection and a comma-separated list of makers into catalogue group codes
 * and filter letters. One helper parses the maker list, the other expands a preselection into its
 * categories, and P_KategorieFilterCodes crosses the two results. f_CategoryInGroup uses the same
 * expansion, so membership tests and generated codes agree.
 */
#include "heaters/category_filter.h"

#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"

#include <vector>

namespace {

// Every heat-generator category in catalogue order (71 has a letter but no
// catalogue group of its own).
constexpr std::int32_t kAllCategories[] = {10, 16, 20, 26, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 50,
                                           51, 52, 53, 54, 57, 58, 59, 60, 65, 70, 75, 80, 91, 100};

// The largest code stays in 32 bits: 21000000 * 100 + 200000 + 100 = 2100200100, below 2147483647.
constexpr std::int32_t kMaxMakerNumber = 21000000;

std::vector<std::int32_t> maker_numbers(const std::string& list)
{
    std::vector<std::int32_t> numbers;
    std::size_t from = 0;
    // Only accepted numbers count towards the limit; dropped parts do not use it up.
    while (from <= list.size() && static_cast<int>(numbers.size()) < kMaxFilterMakers) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        const std::string part = vx::trim_blanks(std::string_view(list).substr(from, comma - from));
        if (f_IsInteger(part)) {
            const std::int32_t n = f_StrToIntDef(part, 0);
            // A number whose group code would not fit 32 bits is no maker.
            if (n > 0 && n <= kMaxMakerNumber) numbers.push_back(n);
        }
        // After the last part comma equals the list size, so this step moves past the end and
        // stops the loop.
        from = comma + 1;
    }
    return numbers;
}

std::vector<std::int32_t> expanded_categories(std::int32_t c, bool& grouped)
{
    grouped = true;
    if (c == 99) return {std::begin(kAllCategories), std::end(kAllCategories)};
    if (c == 30 || c == 40 || c == 50) {
        std::vector<std::int32_t> g;
        // Takes all ten numbers, including ones absent from kAllCategories: 40 gives 40 to 49.
        for (std::int32_t k = c; k <= c + 9; ++k) g.push_back(k);
        return g;
    }
    if (c == 10 || c == 20) return {c, c + 6};
    grouped = false;
    return {c};
}

} // namespace

void P_KategorieFilterCodes(const std::string& numberList, std::int32_t category, std::string& letters,
                            Arr<std::int32_t, 1, 31>& codes)
{
    const std::vector<std::int32_t> numbers = maker_numbers(numberList);
    letters.clear();
    codes.fill(0);
    int count = 0;
    bool grouped = false;
    for (const std::int32_t g : expanded_categories(category, grouped)) {
        letters += f_WKatLetter(g);
        for (const std::int32_t n : numbers) {
            // Leaves only the maker loop, so letters are still gathered for the remaining
            // categories once the slots are full.
            if (count >= 31) break;
            // Maker 12 with category 10 gives 201210, then 201216 for category 16.
            codes[++count] = n * 100 + 200000 + g;
        }
    }
    if (grouped) letters.insert(letters.begin(), '+');
}

bool f_CategoryInGroup(std::int32_t group, std::int32_t member)
{
    bool grouped = false;
    for (const std::int32_t g : expanded_categories(group, grouped))
        if (g == member) return true;
    return false;
}
