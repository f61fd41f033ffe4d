/*
 * Keeps report variables in one ordered list and converts values between their stored and readable
 * forms. Position alone ties a variable to its category, so add moves whole blocks to keep each
 * category next to its variables. Reading builds up in steps: number parses what text unquotes,
 * and text starts from what raw finds.
 */
#include "platform/report/report_variables.h"

#include <charconv>

namespace vx::report {

namespace {
// The leading blank is the only mark, so a variable whose own name begins with one would be taken
// for a category.
bool is_category(const TReportVariable& v) { return !v.Name.empty() && v.Name.front() == ' '; }
} // namespace

std::string quoted_value(const std::string& text)
{
    // For example, it's is stored as 'it''s'.
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

void TReportVariables::add(const std::string& category, const std::string& name, bool quoted,
                           const std::string& value)
{
    if (name.empty()) return;
    // Without a category the entry goes to the very end, and an older one of the same name stays;
    // raw then still finds the older one.
    std::size_t insertAt = entries_.size();
    if (!category.empty()) {
        // With the list " A", x, " B", y, adding z to A gives " B", y, " A", x, z.
        const std::string key = " " + category;
        // The category and its variables move to the end of the list.
        std::vector<TReportVariable> moved;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].Name != key) continue;
            std::size_t end = i + 1;
            while (end < entries_.size() && !is_category(entries_[end])) ++end;
            moved.assign(entries_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         entries_.begin() + static_cast<std::ptrdiff_t>(end));
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i),
                           entries_.begin() + static_cast<std::ptrdiff_t>(end));
            break;
        }
        entries_.push_back({key, {}});
        for (TReportVariable& v : moved)
            if (v.Name != name) entries_.push_back(std::move(v));
        insertAt = entries_.size();
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                    {name, quoted ? quoted_value(value) : value});
}

std::string TReportVariables::raw(const std::string& name) const
{
    for (const TReportVariable& v : entries_)
        if (!is_category(v) && v.Name == name) return v.Value;
    return {};
}

std::string TReportVariables::text(const std::string& name) const
{
    const std::string stored = raw(name);
    // The length test keeps a lone quote character from counting as both opening and closing
    // quote.
    if (stored.size() < 2 || stored.front() != '\'' || stored.back() != '\'') return stored;
    std::string out;
    for (std::size_t i = 1; i + 1 < stored.size(); ++i) {
        out += stored[i];
        if (stored[i] == '\'' && stored[i + 1] == '\'') ++i;
    }
    return out;
}

double TReportVariables::number(const std::string& name) const
{
    const std::string t = text(name);
    double value = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    // Text after a leading number is ignored, so "12 mm" gives 12. The decimal sign is a point
    // whatever the locale.
    return r.ec == std::errc{} ? value : 0.0;
}

} // namespace vx::report
