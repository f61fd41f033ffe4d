/*
 * Searches two text files of products, one of heat generators and one of flue products, for the
 * lines that fit the criteria in the user configuration. Each line is split at its semicolons and
 * dropped at the first criterion it fails; the rest become rows of the shared AwWorkList, which is
 * cleared first and sorted at the end. Maker numbers are turned into names through two lists that
 * are loaded on first use and kept in gProductSearch. The same line reader and field splitter also
 * serve the random choice of a portal product, which leaves AwWorkList alone.
 */
#include "pages/product_search.h"

#include "core/codes/codes.h"
#include "core/datafiles/data_files.h"
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/choice_list.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <set>

namespace {
// The texts of the page, by their number in the text table.
namespace product_search_text {
constexpr int NothingFound = 1770; // (nothing found)
} // namespace product_search_text
} // namespace

namespace vx {
TProductSearchState gProductSearch;
// The maker lists, the flags that say they were read and the replaceable portal pick live in one
// object, so assigning a fresh one resets them together and no flag outlives its list.
void reset_product_search_state() { gProductSearch = TProductSearchState{}; }

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The negative branch works on the
// positive amount, because truncating x + 0.5 directly would turn -2.7 into -2.
std::int32_t search_round(double x)
{
    return static_cast<std::int32_t>(x < 0 ? -std::trunc(-x + 0.5) : std::trunc(x + 0.5));
}

// Accepts a field only when the whole text between its outer blanks is one finite number. "9.6"
// passes, while "9.6 kW", "9,6" and an empty field fail and leave v at -1. The result flag is what
// tells a real -1 from an unreadable field.
bool search_number_read(const std::string& field, double& v)
{
    std::size_t a = 0, b = field.size();
    while (a < b && field[a] == ' ') ++a;
    while (b > a && field[b - 1] == ' ') --b;
    v = -1;
    const auto [end, ec] = std::from_chars(field.data() + a, field.data() + b, v);
    if (ec != std::errc() || end != field.data() + b || !std::isfinite(v) || a == b) {
        v = -1;
        return false;
    }
    return true;
}

// For callers that can treat -1 as "no number"; where negative values are valid,
// search_number_read has to be used instead.
double search_number(const std::string& field)
{
    double v = -1;
    search_number_read(field, v);
    return v;
}

// Returns exactly count fields, so callers may index up to count - 1 without a check. Short lines
// are filled up with empty fields, and the last field takes the whole remainder with its
// semicolons: "a;b;c;d" with count 3 gives "a", "b" and "c;d".
std::vector<std::string> search_fields(const std::string& line, std::size_t count)
{
    std::vector<std::string> f;
    std::size_t from = 0;
    while (f.size() + 1 < count) {
        const std::size_t semi = line.find(';', from);
        if (semi == std::string::npos) break;
        f.push_back(line.substr(from, semi - from));
        from = semi + 1;
    }
    // After a closing semicolon, from equals the line length, for which substr still returns an
    // empty text.
    f.push_back(from <= line.size() ? line.substr(from) : std::string());
    f.resize(count);
    return f;
}
} // namespace vx

namespace {

using vx::search_number;
using vx::search_round;

// A search line longer than this is damaged; it is read no further.
constexpr std::size_t kMaxLineLength = 4096;

std::string search_file(const char* name) { return f_JoinPath(ProgramFolder, name); }

// Calls each non-empty line of the file; false when the file cannot be opened.
template <class F> bool for_each_line(const std::string& path, F&& each)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so the carriage return of a Windows line end is still
        // there and would otherwise stick to the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
        // The callback returns true to go on and false to stop reading; stopping early still
        // counts as a successful read.
        if (!each(line)) break;
    }
    return true;
}

// The number -1 sets this row apart from the hits, which count from 1. The message stands in the
// seventh field, where the hit rows carry the maker name.
std::string empty_result_line() { return "-1;;00;Aw_Loe;;;" + f_Text1(st[product_search_text::NothingFound]) + ";;;"; }

std::string first_chars(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// An inclusive window of integers; a missing bound does not limit.
struct TWindow {
    bool HasLo = false, HasHi = false;
    std::int32_t Lo = 0, Hi = 0;
    // A window without bounds is no criterion: the searches then skip the field altogether, so a
    // product whose number is unreadable still passes.
    bool set() const { return HasLo || HasHi; }
    bool holds(std::int32_t v) const { return (!HasLo || v >= Lo) && (!HasHi || v <= Hi); }
};

// The comparison is strict, so a setting equal to the limit counts as not set; with limit 0, a
// typed 0 leaves that side open.
bool setting_above(const TZahl& z, double limit) { return !f_IsUndefined(z.Value) && z.Value > limit; }

// Bounds widened by one on either side, so that a product rounded onto the
// bound still passes (10..20 kW takes 9.6 and 21 kW).
TWindow window_of(const TZahl& lo, const TZahl& hi, double notSet)
{
    TWindow w;
    if (setting_above(lo, notSet)) w.HasLo = true, w.Lo = search_round(lo.Value) - 1;
    if (setting_above(hi, notSet)) w.HasHi = true, w.Hi = search_round(hi.Value) + 1;
    return w;
}

// A temperature is not set at 273 K; 0 degC typed (273.15 K) rounds to it.
bool temperature_set(const TZahl& z) { return !f_IsUndefined(z.Value) && search_round(z.Value) > 273; }

// Works in whole kelvins, again one wider on each side. A lower bound of 333.15 K (60 degC)
// becomes 332, so a product given as 59 degC (59 + 273 = 332) passes and one with 58 does not.
TWindow temperature_window(const TZahl& lo, const TZahl& hi)
{
    TWindow w;
    if (temperature_set(lo)) w.HasLo = true, w.Lo = search_round(lo.Value) - 1;
    if (temperature_set(hi)) w.HasHi = true, w.Hi = search_round(hi.Value) + 1;
    return w;
}

// The maker list as "number;;00;;;;name" lines, the names with their
// language-file references resolved.
void load_makers(std::int32_t listId, std::vector<std::string>& lines)
{
    lines.clear();
    // The catalogue holding the maker list is opened on first use when the
    // start left it closed.
    const int file = f_ProductCatalogueGroup(listId);
    if (file >= 1 && file <= 12 && !DataFiles[file].Offen) f_OpenDataFile(file);
    bool fromDataFile = false;
    for (std::string row : vx::list_rows(listId, fromDataFile)) {
        // Only rows from the data file are scrambled. This has to come before the tests below,
        // which look at the first character of the plain text.
        if (fromDataFile) P_UnscrambleText(row);
        if (!row.empty() && row.front() == ';') row.erase(0, 1);
        if (row.empty() || row.front() == '#') continue;
        TAuswRec rec;
        P_ParseCatalogueLine(row, listId, true, rec);
        lines.push_back(f_CutToken(row, ";") + ";;00;;;;" + rec.Texts[1]);
    }
}

// Reads the list on the first call and again for any negative number, which thus serves as a
// request to reload. The name comes back empty when the number is not in the list.
void maker_name(std::int32_t number, std::string& name, std::int32_t listId, std::vector<std::string>& lines,
                bool& read)
{
    if (!read || number < 0) {
        load_makers(listId, lines);
        read = true;
    }
    name.clear();
    // The semicolon belongs to the search text, so that maker 12 does not match a line starting
    // with "120;".
    const std::string head = std::to_string(number) + ";";
    for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) {
            name = f_SemiField(l, 7);
            return;
        }
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A set window holds the rounded number of the field; an unreadable number
// fails it whatever its bounds.
bool window_holds(const TWindow& w, const std::string& field, std::int32_t shift = 0)
{
    double v = -1;
    if (!vx::search_number_read(field, v)) return false;
    return w.holds(search_round(v) + shift);
}

} // namespace

void P_HeaterMakerName(std::int32_t number, std::string& name)
{
    auto& s = vx::gProductSearch;
    maker_name(number, name, 200000, s.HeaterMakers, s.HeaterMakersRead);
}

void P_FlueMakerName(std::int32_t number, std::string& name)
{
    auto& s = vx::gProductSearch;
    maker_name(number, name, 100000, s.FlueMakers, s.FlueMakersRead);
}

// Combines all criteria that are set with "and", while up to three chosen and three typed makers
// are alternatives to each other. Without any criterion the list stays empty, with no "nothing
// found" row; the same happens when the file cannot be opened.
void P_SearchHeaters()
{
    const TUserCfg& u = UserCfg;
    // Makers are compared as text, because the typed ones are stored as text. The set also absorbs
    // a maker that is both chosen and typed.
    std::set<std::string> makers;
    for (int i = 1; i <= 3; ++i) {
        if (u.WerzSuchHer[i].Code > 0) makers.insert(std::to_string(u.WerzSuchHer[i].Code));
        // A stored empty text may come back as a blank.
        const std::string v = vx::trim_blanks(u.WerzSuchHerVerw[i].Text);
        if (!v.empty() && v != "0") makers.insert(v);
    }
    const std::string key = f_SearchKey(u.WerzSuchFabrikat.Text);
    const TWindow output = window_of(u.WerzSuchQNUG, u.WerzSuchQNOG, 0);
    const TWindow temperature = temperature_window(u.WerzSuchTWUG, u.WerzSuchTWOG);
    TWindow draught = window_of(u.WerzSuchPWUG, u.WerzSuchPWOG, 0);
    // With a negative sign chosen, the typed amounts are mirrored around zero and the bounds
    // change places: 10 to 20 gives the window 9..21 and then -21..-9. A side left open stays open
    // on the opposite side.
    if (u.WerzSuchPWVZ.Code < 0) {
        TWindow m;
        m.HasLo = draught.HasHi, m.Lo = -draught.Hi;
        m.HasHi = draught.HasLo, m.Hi = -draught.Lo;
        draught = m;
    }
    TWindow diameter;
    // The setting is scaled by 1000 and the window widened by 5 on each side: a lower bound of
    // 0.125 becomes 125 and then 120.
    if (setting_above(u.WerzSuchDUG, 0))
        diameter.HasLo = true, diameter.Lo = static_cast<std::int32_t>(std::trunc(1000 * u.WerzSuchDUG.Value)) - 5;
    if (setting_above(u.WerzSuchDOG, 0))
        diameter.HasHi = true, diameter.Hi = static_cast<std::int32_t>(std::trunc(1000 * u.WerzSuchDOG.Value)) + 5;
    std::vector<const char*> markers;
    const std::int32_t feature = u.WerzSuchMerkmal.Code;
    // The code is a sum of bits, and a product must carry every marker asked for: 5 demands both
    // "/BIV/" and "/RLU/".
    if (feature > 0) {
        if (feature & 1) markers.push_back("/BIV/");
        if (feature & 2) markers.push_back("/POR/");
        if (feature & 4) markers.push_back("/RLU/");
        if (feature & 8) markers.push_back("/ZUL/");
    }
    const std::int32_t category = u.WerzSuchKategorie.Code;
    const std::int32_t fuel = u.WerzSuchBrennstoff.Code;
    const std::int32_t year = u.WerzSuchJahr.Code;

    AwWorkList.clear();
    // A key of one character is not enough to start a search by itself, but it still filters when
    // another criterion is set.
    if (category <= 0 && makers.empty() && key.size() <= 1 && fuel <= 0 && year <= 0 && !output.set() &&
        !temperature.set() && !draught.set() && !diameter.set() && markers.empty())
        return;

    int hits = 0;
    const bool read = for_each_line(search_file("vbx_WSRC.txt"), [&](const std::string& line) {
        const std::vector<std::string> f = vx::search_fields(line, 14);
        const double makerField = search_number(f[0]);
        // The file stores maker numbers raised by 2000, so 2012 is maker 12; an unreadable field
        // gives -1.
        const std::int32_t maker = makerField < 0 ? -1 : search_round(makerField) - 2000;
        if (!makers.empty() && !makers.count(std::to_string(maker))) return true;
        const std::int32_t lineCategory = search_round(search_number(f[1]));
        if (category > 0) {
            // Category 50 stands for its whole group: integer division turns 57 into 5 and then
            // 50.
            const bool group = category == 50 && lineCategory / 10 * 10 == 50;
            if (!group && lineCategory != category) return true;
        }
        if (!key.empty() && f_SearchKey(f[3]).find(key) == std::string::npos) return true;
        if (fuel > 0 && search_round(search_number(f[5])) != fuel) return true;
        if (output.set() && !window_holds(output, f[6])) return true;
        if (temperature.set() && !window_holds(temperature, f[8], 273)) return true;
        if (diameter.set() && !window_holds(diameter, f[10])) return true;
        // An unreadable year reads as -1 and therefore fails as soon as a year is searched.
        if (year > 0 && search_number(f[11]) < year) return true;
        for (const char* m : markers)
            if (!contains(f[12], m)) return true;
        // The last field is stored scrambled and is unscrambled only for lines that passed the
        // tests above. It may hold semicolons itself, which is why the line is split into no more
        // than 14 fields.
        if (draught.set()) {
            if (!window_holds(draught, f_SemiField(f_UnscrambleText(f[13]), 9))) return true;
        }
        std::string name;
        P_HeaterMakerName(maker, name);
        // Lines whose maker has no name in the list, or one of at most two characters, are left
        // out and do not count towards the cap.
        if (name.size() <= 2) return true;
        ++hits;
        // The row ends with category, maker and type numbers and the last field as stored, still
        // scrambled, so a reader of the row has to unscramble it.
        AwWorkList.push_back(std::to_string(hits) + ";;00;" + f_WKatAwTextKey(lineCategory, false) + ";" +
                             f_BstAwTextKey(search_round(search_number(f[5]))) + ";;" + first_chars(name, 20) +
                             ";" + first_chars(f[3], 46) + ";" + f[6] + " kW;;" + f[1] + ";" +
                             std::to_string(maker) + ";" + f[2] + ";" + f[13]);
        return hits < vx::kHeaterSearchCap;
    });
    if (!read) return;
    if (!AwWorkList.empty()) {
        P_SortWorkingList();
        // Added after sorting so that the two closing rows stay at the end. They also appear when
        // the file holds exactly as many hits as the cap, since reading stops there.
        if (hits >= vx::kHeaterSearchCap) {
            AwWorkList.push_back("-2");
            AwWorkList.push_back("999999;;00;;;;MAXIMUM " + std::to_string(vx::kHeaterSearchCap) + " ITEMS");
        }
    } else {
        AwWorkList.push_back(empty_result_line());
    }
}

namespace {

// The class letters a searched class accepts: the searched one and every
// better one.
bool pressure_accepts(char searched, char product)
{
    if (searched == 'H') return product == 'H';
    if (searched == 'P') return product == 'P' || product == 'H';
    return product == 'N' || product == 'P' || product == 'H';
}
bool condensate_accepts(char searched, char product)
{
    if (searched == 'W') return product == 'W';
    return product == 'D' || product == 'W';
}
bool soot_fire_accepts(char searched, char product)
{
    if (searched == 'G') return product == 'S' || product == 'G';
    return product == 'O' || product == 'S' || product == 'G';
}

// The letter of a class selection (codes 1, 2, 3 in the order of the
// letters); 0 when not set.
char class_letter(const TAuswahl& a, const char* letters)
{
    const std::string s = letters;
    return a.Code >= 1 && a.Code <= static_cast<std::int32_t>(s.size()) ? s[static_cast<std::size_t>(a.Code - 1)] : 0;
}

char first_letter(const std::string& s)
{
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? 0 : f_CharUpper(s[i]);
}

} // namespace

// Follows the pattern of the heat generator search with some differences: one maker only, a key of
// one character is enough, the hits have no cap, and a file that cannot be opened ends in the
// "nothing found" row.
void P_SearchFlueProducts()
{
    const TUserCfg& u = UserCfg;
    std::int32_t category = u.SchoSuchKategorie.Code;
    if (category == 37001) category = 36001;
    const std::int32_t categoryNumber = category > 0 ? f_SKatNumber(category) : 0;
    const std::int32_t maker = u.SchoSuchHersteller.Code;
    const std::string key = f_SearchKey(u.SchoSuchFabrikat.Text);
    const bool hasTemperature = temperature_set(u.SchoSuchT);
    // The limit is compared in whole degrees Celsius: 473.15 K rounds to 473 and becomes 200.
    const std::int32_t minTemperature = hasTemperature ? search_round(u.SchoSuchT.Value) - static_cast<std::int32_t>(vx::kCelsiusZero) : 0;
    const char pressure = class_letter(u.SchoSuchNPH, "NPH");
    const char condensate = class_letter(u.SchoSuchDW, "DW");
    const char sootFire = class_letter(u.SchoSuchSO, "OSG");
    const std::string approval = f_SearchKey(u.SchoSuchZulassung.Text);
    std::vector<const char*> markers;
    const std::int32_t feature = u.SchoSuchMerkmal.Code;
    // The codes are compared as whole values here, with 10 asking for both markers; a code other
    // than 2, 8 and 10 sets no criterion.
    if (feature == 2 || feature == 10) markers.push_back("/POR/");
    if (feature == 8 || feature == 10) markers.push_back("/ZUL/");

    AwWorkList.clear();
    if (categoryNumber <= 0 && maker <= 0 && key.empty() && !hasTemperature && !pressure && !condensate &&
        !sootFire && approval.empty() && markers.empty())
        return;

    int hits = 0;
    std::string previousFirst;
    bool any = false;
    for_each_line(search_file("vbx_SSRC.txt"), [&](const std::string& line) {
        const std::vector<std::string> f = vx::search_fields(line, 23);
        const double makerField = search_number(f[0]);
        // Flue makers are stored raised by 1000, so 1012 is maker 12.
        const std::int32_t lineMaker = makerField < 0 ? -1 : search_round(makerField) - 1000;
        if (maker > 0 && lineMaker != maker) return true;
        const std::int32_t lineCategory = search_round(search_number(f[1]));
        if (categoryNumber > 0 && lineCategory != categoryNumber) return true;
        std::string designation;
        // Joins the filled parts only: "A", an empty part and "B" give "A - B".
        for (int p = 3; p <= 5; ++p) {
            if (f[static_cast<std::size_t>(p)].empty()) continue;
            if (!designation.empty()) designation += " - ";
            designation += f[static_cast<std::size_t>(p)];
        }
        if (!key.empty() && f_SearchKey(f[3] + f[4] + f[5]).find(key) == std::string::npos) return true;
        for (const char* m : markers)
            if (!contains(f[21], m)) return true;
        if (hasTemperature) {
            // Drops the leading letter, so "T400" is read as 400. An empty field reads as -1 and
            // fails, because a limit that is set is at least 1.
            const std::string t = f[6].empty() ? f[6] : f[6].substr(1);
            if (search_number(t) < minTemperature) return true;
        }
        if (pressure && !pressure_accepts(pressure, first_letter(f[7]))) return true;
        if (condensate && !condensate_accepts(condensate, first_letter(f[8]))) return true;
        if (sootFire && !soot_fire_accepts(sootFire, first_letter(f[10]))) return true;
        if (!approval.empty()) {
            std::string approvals;
            for (const std::string* a : {&f[11], &f[14]}) {
                // Entries shorter than three characters do not count as approvals.
                if (a->size() < 3) continue;
                if (!approvals.empty()) approvals += ",";
                approvals += *a;
            }
            if (f_SearchKey(approvals).find(approval) == std::string::npos) return true;
        }
        // Shows one row for a run of hits with the same first designation part. The test stands
        // after all filters, so a variant that was filtered out cannot hide a later one that fits.
        // The flag any lets the first hit through even when its designation is empty, like the
        // initial previousFirst.
        if (any && f[3] == previousFirst) return true;
        any = true;
        previousFirst = f[3];
        std::string name;
        P_FlueMakerName(lineMaker, name);
        // The temperature class is stored with its letter ("T400").
        const std::string temperatureClass = first_letter(f[6]) == 'T' ? f[6] : "T" + f[6];
        const std::string classes = temperatureClass + " " + f[7] + " " + f[8] + " " + f[9] + " " + f[10];
        ++hits;
        // When an approval was searched, the row shows the approval in place of the classes and
        // shortens the designation from 46 to 24 characters. The classes are in the last field
        // either way.
        AwWorkList.push_back(std::to_string(hits) + ";;00;" + f_SKatTextKey(lineCategory) + ";" +
                             f_PressureClassTextKey(f[7]) + ";" + f_MoistureClassTextKey(f[8], "") + ";" +
                             first_chars(name, 20) + ";" + first_chars(designation, approval.empty() ? 46 : 24) +
                             ";" + (approval.empty() ? classes : f[11]) + ";;" + f[1] + ";" +
                             std::to_string(lineMaker) + ";" + f[2] + ";" + f[11] + ";" + f[12] + ";" + f[13] +
                             ";" + f[14] + ";" + classes);
        return true;
    });
    if (!AwWorkList.empty())
        P_SortWorkingList();
    else
        AwWorkList.push_back(empty_result_line());
}

namespace {

// The kept "/POR/" lines of a search list that fit category and maker.
template <class Fits>
std::vector<std::vector<std::string>> portal_lines(const char* file, std::size_t fields, Fits&& fits)
{
    std::vector<std::vector<std::string>> kept;
    for_each_line(search_file(file), [&](const std::string& line) {
        // The marker is looked for in the whole line before splitting, so lines without it cost no
        // field work.
        if (line.find("/POR/") == std::string::npos) return true;
        std::vector<std::string> f = vx::search_fields(line, fields);
        if (fits(f)) kept.push_back(std::move(f));
        return true;
    });
    return kept;
}

// Returns an index below n. n must not be 0: the remainder would divide by zero and n - 1 would
// wrap around. A pick function set in gProductSearch replaces the random draw, and the remainder
// keeps its answer in range.
std::uint32_t portal_pick(std::uint32_t n)
{
    auto& pick = vx::gProductSearch.PortalPick;
    if (pick) return pick(n) % n;
    std::random_device device;
    std::mt19937 generator(device());
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(generator);
}

// The three references are filter on entry and result on return, so they are written only after
// the whole file was filtered; without a match they keep their values. The offset is added to the
// maker for the comparison and taken off again for the result: maker 12 with offset 2000 looks for
// 2012.
bool random_portal(const char* file, std::int32_t offset, std::int32_t& category, std::int32_t& maker,
                   std::int32_t& type, bool chimney)
{
    const auto kept = portal_lines(file, chimney ? 23 : 14, [&](const auto& f) {
        const std::int32_t c = search_round(search_number(f[1]));
        bool categoryFits = category <= 0;
        // A chimney category is compared by its last four digits: 36001 looks for 6001 in the
        // file.
        if (!categoryFits && chimney) categoryFits = category % 10000 == c;
        if (!categoryFits && !chimney) categoryFits = (category == 50 && c / 10 * 10 == 50) || c == category;
        const bool makerFits = maker <= 0 || search_number(f[0]) == maker + offset;
        return categoryFits && makerFits;
    });
    if (kept.empty()) return false;
    const auto& f = kept[portal_pick(static_cast<std::uint32_t>(kept.size()))];
    category = search_round(search_number(f[1]));
    maker = search_round(search_number(f[0])) - offset;
    type = search_round(search_number(f[2]));
    return true;
}

} // namespace

bool f_RandomPortalHeater(std::int32_t& category, std::int32_t& maker, std::int32_t& type)
{
    return random_portal("vbx_WSRC.txt", 2000, category, maker, type, false);
}

bool f_RandomPortalChimney(std::int32_t& category, std::int32_t& maker, std::int32_t& type)
{
    return random_portal("vbx_SSRC.txt", 1000, category, maker, type, true);
}
