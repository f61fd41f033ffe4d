#pragma once
// Product and manufacturer sheets of the catalogue fields: an info template
// chosen by the field's topic number, filled value by value from the
// product's catalogue line, the project record and the highlighted list
// entry. Two sheets also set the help window's mail, links, picture or
// document buttons.
#include <cstdint>
#include <string>
#include <vector>

// The sheet of the topic; empty for a topic without one. With an empty line
// the highlighted entry's catalogue data is used.
void f_FieldInfoDynamicText(std::int32_t topic, bool documents, const std::string& line, std::string& out);
// Number text of the value ("?" when undefined).
void f_FloatText(double value, std::string& out);
// Number text, a blank and the text.
void f_FloatWithText(double value, const std::string& text, std::string& out);
// B with its unit; with the range flag and A different from B "A to B unit".
void f_RangeWithUnit(const std::string& unit, bool range, std::string& out, double a, double b);

namespace vx {
// The ";"-separated columns of a line, counted from 1; a missing column is
// empty.
class TInfoColumns {
public:
    explicit TInfoColumns(const std::string& line, std::size_t skip = 0);
    const std::string& operator()(int n) const;
    int count() const { return static_cast<int>(cols_.size()); }

private:
    std::vector<std::string> cols_;
};
// Puts each value into the first "%%" still in the text; an empty value
// removes its "%%".
void fill_placeholders(std::string& text, const std::vector<std::string>& values);
// The sheet columns of the highlighted entry start behind its ten fields.
inline constexpr std::size_t kEntryFieldsBeforeColumns = 10;
} // namespace vx
