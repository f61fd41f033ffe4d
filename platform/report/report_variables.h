#pragma once
// The report's variable list: data handed from the program to the report
// template, never evaluated. The list is flat: a category is an entry whose
// name is a blank followed by the category name and whose value is empty;
// the variables of the category follow it. A quoted variable stores its
// text in single quotes (inner quotes doubled), an unquoted one stores the
// number as written.
#include <string>
#include <vector>

namespace vx::report {

struct TReportVariable {
    std::string Name;
    std::string Value; // as stored: quoted text or a number
    friend bool operator==(const TReportVariable&, const TReportVariable&) = default;
};

class TReportVariables {
public:
    void clear() { entries_.clear(); }
    // Nothing for an empty name. A non-empty category is entered anew (an
    // entry of the same category moves to the end with its variables); the
    // variable then goes under it, replacing one of the same name there.
    void add(const std::string& category, const std::string& name, bool quoted, const std::string& value);
    const std::vector<TReportVariable>& entries() const { return entries_; }
    // The stored value of the first variable of that name (categories are
    // not variables), or empty.
    std::string raw(const std::string& name) const;
    // The value as the template reads it: quotes removed and inner quotes
    // undoubled for a quoted variable.
    std::string text(const std::string& name) const;
    // The value read as a number; 0 when it is none.
    double number(const std::string& name) const;

private:
    std::vector<TReportVariable> entries_;
};

// 'text' with inner single quotes doubled.
std::string quoted_value(const std::string& text);

} // namespace vx::report
