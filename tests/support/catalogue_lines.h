#pragma once
// Test support: catalogue lines of the bundled data sources, and the
// distribution of a chosen line's fields over the governed value records as
// the selection row does it (the state word 5, or 21 for a product list;
// "~" marks a field as not given (512), "*" a derived number (0 with state 7
// or 23), "|" separates a selection's code from its text (state bit 8)).
#include "core/numbers/number_text.h"
#include "core/text/text_helpers.h"
#include "heaters/value_takeover.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vx::test {

// The line of data/catalogues/<file> in block #<block> whose first field is `row`.
inline std::string catalogue_line(const std::string& file, const std::string& block, int row)
{
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/data/catalogues/" + file, std::ios::binary);
    std::string line;
    bool inBlock = false;
    const std::string head = std::to_string(row) + ";";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '#') inBlock = line.rfind("#" + block, 0) == 0;
        else if (inBlock && line.rfind(head, 0) == 0) return line;
    }
    throw std::runtime_error("no catalogue row " + block + "/" + std::to_string(row));
}

namespace detail {
inline int int_or_minus1(const std::string& s)
{
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return (r.ec == std::errc{} && r.ptr == s.data() + s.size() && !s.empty()) ? v : -1;
}
} // namespace detail

// Fields from `first` (1-based) on go to the slots of the table in order.
inline void apply_catalogue_line(const std::string& line, int first, const AKFieldTable& fields, bool productList)
{
    const std::int32_t mark = productList ? 21 : 5;
    for (int i = 0; i <= 80; ++i) {
        const std::string f = f_SemiField(line, first + i);
        std::visit(
            [&](auto r) {
                using P = decltype(r);
                if constexpr (!std::is_same_v<P, std::monostate>) {
                    using R = std::remove_pointer_t<P>;
                    if (f == "~") {
                        r->State = 512;
                        return;
                    }
                    r->State = mark;
                    if constexpr (std::is_same_v<R, TAuswahl>) {
                        const auto bar = f.find('|');
                        if (bar == std::string::npos) {
                            r->Code = detail::int_or_minus1(f);
                        } else {
                            r->Code = detail::int_or_minus1(f.substr(0, bar));
                            r->Text = f.substr(bar + 1);
                            r->State |= 8;
                        }
                    } else if constexpr (std::is_same_v<R, TAuswahlCode>) {
                        r->Code = f.empty() ? 0 : f_DigitValue(f.front());
                    } else if constexpr (std::is_same_v<R, TZahl>) {
                        if (f == "*") {
                            r->Value = 0.0;
                            r->State = productList ? 23 : 7;
                        } else {
                            r->Value = f_StrToReal(f);
                        }
                    } else {
                        r->Text = f;
                    }
                }
            },
            fields[i]);
    }
}

} // namespace vx::test
