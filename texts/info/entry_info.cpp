/*
 * Builds the info texts for the highlighted entry: one fills a template with the entry's values,
 * the other lists the columns of a project-search line. Both read the shared HighlightedEntry, so
 * it must be set before the call, and both normalize the text last. The search line is consumed
 * strictly from front to back, its sections closed by markers such as "/K/", so the reading order
 * must match the column order of the line.
 */
#include "texts/info/entry_info.h"
#include "texts/info/info_element.h"

#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "texts/info/field_info.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"

namespace {

using vx::rtf_value;

// The columns of a project-search line, consumed from the front.
class TLine {
public:
    explicit TLine(std::string line) : rest_(std::move(line)) {}
    bool empty() const { return rest_.empty(); }
    std::string take()
    {
        // Without a semicolon the whole remainder is the column and the line becomes empty; on an
        // empty line this returns an empty string, so reading past the end is harmless.
        const auto semi = rest_.find(';');
        std::string col = rest_.substr(0, semi);
        rest_ = semi == std::string::npos ? "" : rest_.substr(semi + 1);
        return col;
    }
    bool at_marker(const std::string& marker) const
    {
        // The marker must be passed in upper case and counts only with its semicolon: "/k/;x"
        // matches "/K/", a bare "/K/" at the end does not.
        return vx::cp1252_upper(rest_.substr(0, marker.size() + 1)) == marker + ";";
    }
    // Consumes up to and with the marker; the columns before it.
    std::vector<std::string> until(const std::string& marker)
    {
        // If the marker is absent, the rest of the line is consumed and the sections after it come
        // out empty.
        std::vector<std::string> cols;
        while (!empty() && !at_marker(marker)) cols.push_back(take());
        if (!empty()) take();
        return cols;
    }

private:
    std::string rest_;
};

std::string joined(const std::vector<std::string>& cols, const std::string& sep)
{
    std::string r;
    for (const std::string& c : cols) {
        if (c.empty()) continue;
        r += (r.empty() ? "" : sep) + c;
    }
    return r;
}

} // namespace

namespace vx {

std::string info_text_with_values(const TInfoIds& ids, const TInfoElement& e)
{
    const bool choice = e.Kind == 'A' || e.Kind == 'L';
    const double v = HighlightedEntry.Value;
    std::string text;
    if (choice && v == -1.0) {
        text = compose_info_text({910}, &e);
        replace_first_ci(text, "%%", rtf_value(e.ValueText.empty() ? "(leer)" : e.ValueText));
    } else if (choice && v == 0.0) {
        text = compose_info_text({911}, &e);
        replace_first_ci(text, "%%", rtf_value(e.ValueText));
    } else {
        // The field's own text takes precedence; the general template below is used only when this
        // yields nothing.
        f_FieldInfoDynamicText(ids.empty() ? 0 : ids.front(), true, "", text);
        if (text.empty()) {
            text = compose_info_text({e.Kind == 'R' ? 901 : 900}, &e);
            std::string remark;
            f_ExpandTextRefs(rtf_value(HighlightedEntry.Remark), true, remark);
            remark = trim_blanks(f_RemoveMarkers(remark));
            // A note whose value was never filled (a check line's "Please
            // check the input. %%" without an entered value) reads without
            // the placeholder.
            for (std::size_t q = remark.find("%%"); q != std::string::npos; q = remark.find("%%", q))
                remark.erase(q, 2);
            // Removing a placeholder at the end leaves the blank before it, hence the second trim.
            remark = trim_blanks(remark);
            const std::string values[] = {
                rtf_value(e.EditText),
                rtf_value(f_JoinTexts({HighlightedEntry.Texts[1], " ", HighlightedEntry.Texts[2], " ",
                                       HighlightedEntry.Texts[3]})),
                remark};
            const char* marks[] = {"%%1", "%%2", "%%3"};
            for (int i = 0; i < 3; ++i)
                while (replace_first_ci(text, marks[i], values[i])) {}
        }
    }
    P_NormalizeText(text, 1);
    return text;
}

std::string category_text_list(const TInfoElement& e)
{
    if ((e.Kind == 'A' || e.Kind == 'L') && HighlightedEntry.Value == -1.0) return compose_info_text({972}, &e);
    std::string text = compose_info_text({970}, &e);
    TLine line(HighlightedEntry.Line);
    std::vector<std::string> values;
    line.take();
    line.take();
    values.push_back(rtf_value(HighlightedEntry.Texts[1]));
    line.until("/A/");
    int groups = 0;
    // The marker is tested only between groups, so each group must hold four full columns.
    while (groups < 4 && !line.empty() && !line.at_marker("/K/")) {
        const std::string c1 = line.take(), c2 = line.take(), c3 = line.take(), c4 = line.take();
        values.push_back(rtf_value(f_JoinTexts({c1, " ", c2, ", ", c3, ", ", c4})));
        ++groups;
    }
    // Padding to four keeps the later values at their fixed placeholder positions; a fifth group
    // would be skipped by the next call.
    for (; groups < 4; ++groups) values.push_back("");
    line.until("/K/");
    for (const char* marker : {"/WK/", "/WH/", "/WT/", "/WB/", "/SK/", "/SH/", "/ST/", "/L/"}) {
        std::vector<std::string> cols;
        if (!line.empty()) cols.push_back(line.take()); // at least one column
        // A first column equal to the marker means an empty section, already closed. Otherwise
        // "a;;b;/WK/;" yields "a, b": the marker is consumed and joined drops the empty column.
        if (!line.empty() && !cols.empty() && cols.front() == marker) cols.clear();
        else for (auto more = line.until(marker); const auto& c : more) cols.push_back(c);
        values.push_back(rtf_value(joined(cols, ", ")));
    }
    const std::string last = line.take();
    values.push_back(rtf_value(last.empty() ? f_TextNo() : last));
    fill_placeholders(text, values);
    P_NormalizeText(text, 1);
    return text;
}

} // namespace vx
