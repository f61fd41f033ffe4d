/*
 * Stateless helpers that normalise line ends, round ties and look for non-blank text in an
 * address.
 */
#include "core/editor/editor_helpers.h"

#include "core/datafiles/data_files.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"

#include <cmath>

namespace vx {
std::string text_as_crlf_lines(const std::string& text)
{
    std::string out;
    for (const auto& line : split_text_lines(text)) out += line + "\r\n";
    return out;
}

long round_half_even(double x)
{
    const double r = std::round(x);
    // Halving first lets std::round settle on the even neighbour: 2.5 goes through 1.25 and 1 to
    // 2, 3.5 through 1.75 and 2 to 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) return static_cast<long>(2.0 * std::round(x / 2.0));
    return static_cast<long>(r);
}
} // namespace vx

bool f_AddressHasData(const TAdresse& address)
{
    std::size_t total = 0;
    for (int k = 1; k <= 5; ++k) total += vx::trim_blanks(address.Item[k].Text).size();
    return total > 0;
}
