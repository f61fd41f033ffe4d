/*
 * Loads a report layout from an ini file and finds the style for a row's layout key. Loading
 * starts from the defaults of TReportTemplate, and a number replaces its default only when it
 * parses completely and lies in range, so a bad entry does not fail the load. Row sections are
 * read after the page settings, with the plain row first, because its style is the starting point
 * for the other keys. The result is built in a local template, so a failed load leaves the
 * caller's template untouched.
 */
#include "platform/report/report_template.h"

#include "platform/ini/ini_file.h"
#include "platform/system/files.h"

#include <algorithm>
#include <charconv>

namespace vx::report {

namespace {

// Values of templates are bounded where they are read: no length beyond a
// metre, no font beyond 72 points.
constexpr double kMaxLength = 1000.0;
constexpr double kMaxSize = 72.0;

// The typed readers leave their target alone when the key is missing, so the caller puts the
// default or inherited value there first.
struct Reader {
    std::string File;
    bool value(const std::string& section, const std::string& key, std::string& out) const
    {
        return ini::read_value(File, section, key, out);
    }
    void number(const std::string& section, const std::string& key, double& target, double lo, double hi) const
    {
        std::string text;
        if (!value(section, key, text)) return;
        double v = 0.0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must be the number: "12mm" stops at the m and is dropped. Both bounds are
        // inclusive, and "nan" fails the comparisons.
        if (r.ec == std::errc{} && r.ptr == text.data() + text.size() && v >= lo && v <= hi) target = v;
    }
    void flag(const std::string& section, const std::string& key, bool& target) const
    {
        std::string text;
        // A key that is present with another text, such as "0" or "no", sets false, which lets a
        // section turn off an inherited flag.
        if (value(section, key, text)) target = text == "1" || ini::fold_case(text) == ini::fold_case("yes");
    }
    void rule(const std::string& section, bool& found, int& target) const
    {
        std::string text;
        if (!value(section, "Rule", text)) return;
        found = true;
        const std::string t = ini::fold_case(text);
        // Any other text means no rule, so a section can cancel the rule it inherited from the
        // plain row.
        target = t == ini::fold_case("full") ? 1 : t == ini::fold_case("value") ? 2 : 0;
    }
};

// Keeps at most 30 strictly rising positions and skips items that do not fit: "60,75,70,90" gives
// 60, 75, 90, because 70 does not exceed 75.
std::vector<double> read_list(const std::string& text)
{
    std::vector<double> out;
    std::size_t pos = 0;
    while (pos <= text.size() && out.size() < 30) {
        std::size_t end = text.find(',', pos);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(pos, end - pos);
        // from_chars does not skip blanks. For an item of blanks alone the search returns npos,
        // the item is emptied, and it then fails to parse.
        item.erase(0, item.find_first_not_of(' '));
        double v = 0.0;
        const auto r = std::from_chars(item.data(), item.data() + item.size(), v);
        if (r.ec == std::errc{} && v > 0.0 && v < kMaxLength && (out.empty() || v > out.back())) out.push_back(v);
        // After the last item this is size + 1, which ends the loop.
        pos = end + 1;
    }
    return out;
}

} // namespace

const std::vector<std::string>& report_layout_keys()
{
    // The empty key must stay first: load_report_template copies its finished style into the keys
    // that follow.
    static const std::vector<std::string> keys{"",     "Bold1", "Bold2", "LineG", "LineK", "0",     "0_1",
                                               "1",    "2",     "Ref1",  "Ref2",  "Ref3",  "Ref4",  "BS_LR",
                                               "Tessmar_R", "KV_R", "OB_R"};
    return keys;
}

const TKeyStyle& TReportTemplate::style(const std::string& key) const
{
    std::string bare = key;
    // The length test keeps the subtractions from wrapping. "<<<0_1>>>" has 9 characters, so 3 are
    // kept from position 3, giving "0_1".
    if (bare.size() >= 6 && bare.compare(0, 3, "<<<") == 0 && bare.compare(bare.size() - 3, 3, ">>>") == 0)
        bare = bare.substr(3, bare.size() - 6);
    auto it = Keys.find(bare);
    if (it == Keys.end()) it = Keys.find("");
    // Serves a template without a plain row entry, such as one that was never loaded. Otherwise
    // the returned reference points into Keys and lasts only as long as that entry.
    static const TKeyStyle plain{};
    return it != Keys.end() ? it->second : plain;
}

bool load_report_template(const std::string& file, TReportTemplate& out, std::string& error)
{
    TReportTemplate t;
    t.Name = file;
    std::string probe;
    if (!sys::is_file(file)) {
        error = "missing";
        return false;
    }
    const Reader r{file};
    // Only the presence of Width is tested. An unusable value such as "abc" passes here and leaves
    // the default width.
    if (!r.value("Page", "Width", probe)) {
        error = "no page";
        return false;
    }
    r.number("Page", "Width", t.PageWidth, 50, kMaxLength);
    r.number("Page", "Height", t.PageHeight, 50, kMaxLength);
    r.number("Page", "MarginLeft", t.MarginLeft, 0, 100);
    r.number("Page", "MarginTop", t.MarginTop, 0, 100);
    r.number("Page", "MarginRight", t.MarginRight, 0, 100);
    r.number("Page", "MarginBottom", t.MarginBottom, 0, 100);
    r.value("Page", "Font", t.FontName);
    r.number("Page", "Size", t.FontSize, 4, kMaxSize);
    r.number("Page", "LineSpacing", t.LineSpacing, 0.8, 4);
    r.number("Columns", "Value", t.ValueColumn, 0, kMaxLength);
    // A Tabs entry replaces the default stops as a whole, so a list without one usable number
    // leaves no stops.
    if (r.value("Columns", "Tabs", probe)) t.Tabs = read_list(probe);
    r.number("Pictograms", "Small", t.PictoSmall, 1, 100);
    r.number("Pictograms", "Large", t.PictoLarge, 1, 100);
    r.number("Pictograms", "Row", t.Picto, 1, 100);
    r.number("Group", "Height", t.GroupHeight, 3, 100);
    r.number("Group", "Size", t.GroupSize, 4, kMaxSize);
    r.number("Group", "SpaceBefore", t.GroupSpaceBefore, 0, 100);
    r.number("Group", "Pictogram", t.GroupPictogram, 1, 100);
    r.flag("Group", "Frame", t.GroupFrame);
    r.number("FirstPage", "LetterheadHeight", t.LetterheadHeight, 1, kMaxLength);
    r.number("FirstPage", "ContactValueOffset", t.ContactValueOffset, 0, kMaxLength);
    r.number("FirstPage", "BodyTop", t.BodyTopFirst, 0, kMaxLength);
    r.number("Footer", "Size", t.FooterSize, 4, kMaxSize);
    r.number("Footer", "Height", t.FooterHeight, 2, 100);
    r.value("Remarks", "Title", t.RemarksTitle);
    for (const std::string& key : report_layout_keys()) {
        const std::string section = key.empty() ? "Row" : "Row " + key;
        // Only the plain row starts from the built-in style. If "Row" sets Size to 9 and "Row
        // Bold1" sets just Bold, Bold1 rows are bold at size 9.
        TKeyStyle s = t.Keys.count("") ? t.Keys[""] : TKeyStyle{};
        bool any = false;
        r.rule(section, any, s.Rule);
        r.number(section, "Size", s.Size, 0, kMaxSize);
        r.flag(section, "Bold", s.Bold);
        r.flag(section, "Italic", s.Italic);
        r.number(section, "SpaceBefore", s.SpaceBefore, 0, 100);
        r.number(section, "SpaceAfter", s.SpaceAfter, 0, 100);
        // The lower bound admits -1, so a section can return to the height of one line after the
        // plain row has set another.
        r.number(section, "Height", s.Height, -1, 100);
        r.number(section, "PictureHeight", s.PictureHeight, 1, kMaxLength);
        r.number(section, "Indent", s.Indent, 0, kMaxLength);
        t.Keys[key] = s;
    }
    out = std::move(t);
    error.clear();
    return true;
}

} // namespace vx::report
