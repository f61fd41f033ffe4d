#pragma once
// The results a reader shows, one line per case and value family, doubles
// by their bits: two runs that give the same lines computed the same (the
// saved-builders test and the bench's built-against-read-back count).
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vx::test {

inline std::vector<std::string> result_bit_lines()
{
    std::vector<std::string> lines;
    auto bits = [](double x) {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    std::ostringstream head;
    head << "valid " << int(ResultsValid) << " error " << int(BDaten.Fehler);
    for (int t = 0; t <= 40; ++t) head << ' ' << ResultGrades[t];
    lines.push_back(head.str());
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = std::as_const(BDaten.Ber)[c];
        for (int k = 0; k <= 19; ++k) {
            std::ostringstream o;
            o << "case " << c << " value " << k << ":" << std::hex;
            for (int i = 0; i <= 95; ++i) o << ' ' << bits(b.ItemErg[k][i]);
            lines.push_back(o.str());
        }
        std::ostringstream o;
        o << "case " << c << " computed " << int(b.Berechnet) << " grades:";
        for (int k = 0; k <= 7; ++k)
            for (int i = 0; i <= 95; ++i) o << ' ' << b.ItemNote[k][i];
        o << " flows:" << std::hex;
        for (int w = 1; w <= 30; ++w) o << ' ' << bits(b.MWerzTat[w]) << '/' << bits(b.MWerzNenn[w]);
        lines.push_back(o.str());
    }
    return lines;
}

// The index of the first line where two runs differ; npos when they are
// the same.
inline std::size_t first_differing_line(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) return i;
    return std::string::npos;
}

} // namespace vx::test
