/*
 * Drops one leading '#', parses the rest as a whole int and lets the sign pick the prefix, so
 * "#-3" gives "Aw_ErgNOK3".
 */
#include "print/interim_grade_icons.h"

#include <charconv>
#include <string_view>

std::string f_GradeIconName(const std::string& mark)
{
    std::string_view text = mark;
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size() || n == 0) return {};
    // Widening before the minus keeps the smallest int from overflowing.
    return n < 0 ? "Aw_ErgNOK" + std::to_string(-static_cast<long long>(n)) : "Aw_ErgOK" + std::to_string(n);
}
