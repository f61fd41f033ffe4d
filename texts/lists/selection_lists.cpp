/*
 * Finds the rows of a selection list by its id, parses them, and answers lookups of texts, codes
 * and nearest values. Rows come either from AwlList, kept in memory as '#' heads followed by ';'
 * rows, or from scrambled records of the data files; f_ProductCatalogueGroup decides which.
 * Display texts go through a cache of parsed lists in gTexts.AwlLookup, which must be dropped
 * whenever AwlList changes. Input elements and value searches use AwWorkList instead, a shared
 * list that P_FillWorkingList replaces at each call. The selectors at the end choose between
 * variants of a list by edition and project state.
 */
#include "texts/lists/selection_lists.h"

#include "calc/calc_service.h"
#include "core/codes/codes.h"
#include "core/context/core_context.h"
#include "core/datafiles/data_files.h"
#include "core/datafiles/scrambler.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/modules_service.h"
#include "texts/messages/messages.h"
#include "texts/table/grammar.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace {

constexpr char kOmitMark = '\xAB'; // "«": the rest is left out of display texts
constexpr char kExpertMark = '\xA7'; // "§" in a code set: expert mode only
// As many ids as a TListElement holds; P_FillWorkingList ignores what comes after them.
constexpr std::size_t kMaxListIds = 31;
// The group f_ProductCatalogueGroup gives for lists kept in AwlList. Every other group is read
// from a data file.
constexpr int kDataFileAwl = 13;

// Empty fields keep their place, so later fields do not shift: "a", "" and "b" give "a;;b".
std::string join_fields(const std::vector<std::string>& f)
{
    std::string r;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i) r += ';';
        r += f[i];
    }
    return r;
}

// Without a semicolon find gives npos and the whole line is the first field, as for a bare "-2".
std::string first_field(const std::string& line) { return line.substr(0, line.find(';')); }

bool is_digits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string cut_at_omit_mark(const std::string& text) { return text.substr(0, text.find(kOmitMark)); }

void remove_char(std::string& text, char c) { text.erase(std::remove(text.begin(), text.end(), c), text.end()); }

void normalise_catalogue_text(std::string& text)
{
    P_NormalizeText(text, 1);
    P_StripMarkup(text);
    P_ExpandTerms(text);
}

// Puts `number` in front of field k (1-based) of a portal row, unless the row
// from field k on already begins with a four-character integer.
void prefix_portal_field(std::vector<std::string>& f, std::size_t k, std::int32_t number)
{
    // A short row is lengthened so that field k exists.
    if (f.size() < k) f.resize(k);
    std::string rest = f[k - 1];
    // A field shorter than four characters is looked at together with its followers, joined by
    // semicolons. "12" followed by "34" reads "12;3", which is no integer, so the number is put in
    // front. "1234AB" is left alone.
    for (std::size_t i = k; i < f.size() && rest.size() < 4; ++i) rest += ";" + f[i];
    if (rest.size() >= 4 && f_IsInteger(rest.substr(0, 4))) return;
    f[k - 1] = std::to_string(number) + f[k - 1];
}

// Rows of a stored list with the data-file rows unscrambled; empty rows and
// block markers dropped.
std::vector<std::string> readable_rows(std::int32_t id)
{
    bool fromDataFile = false;
    std::vector<std::string> rows = vx::list_rows(id, fromDataFile);
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (std::string& r : rows) {
        // Has to come before the test for '#', since the rows of a data file arrive scrambled.
        if (fromDataFile) P_UnscrambleText(r);
        if (r.empty() || r[0] == '#') continue;
        out.push_back(std::move(r));
    }
    return out;
}

// Checks the separators of all list kinds at once, for callers that do not know the kind.
bool is_separator_value(double v)
{
    return f_RealEQ(v, -2) || f_RealEQ(v, -3) || f_RealEQ(v, -999992) || f_RealEQ(v, -999993);
}

} // namespace

// ---- list sources -----------------------------------------------------------------------

std::vector<std::string> vx::list_rows(std::int32_t listId, bool& fromDataFile)
{
    std::vector<std::string> rows;
    const int file = f_ProductCatalogueGroup(listId);
    // Rows of a data file are returned still scrambled. The caller must look at fromDataFile and
    // unscramble them before reading a field.
    fromDataFile = file != kDataFileAwl;
    if (fromDataFile) {
        std::string block;
        if (f_ReadDataFileRecord(file, listId, block)) rows = split_text_lines(block);
        return rows;
    }
    bool inBlock = false;
    for (const std::string& line : AwlList) {
        if (!line.empty() && line[0] == '#') {
            if (inBlock) break; // the first block of an id counts
            // The id is the second field of the head. A head without a number gives -1 and so
            // matches no real list.
            inBlock = f_StrToIntDef(vx::trim_text(f_SemiField(line, 2)), -1) == listId;
            continue;
        }
        // The leading semicolon only marks a row and is cut off, so that field 1 is the value.
        if (inBlock && !line.empty() && line[0] == ';') rows.push_back(line.substr(1));
    }
    return rows;
}

namespace vx {
// One parsed row as the display-text lookups use it.
struct TAwlLookup {
    struct Row {
        double Value;
        std::string CodeSet;
        std::string Display; // f_AuswRecText of the row
    };
    // Parsed lists by id, each added at its first lookup. They are not compared with AwlList
    // again.
    std::unordered_map<std::int32_t, std::vector<Row>> Lists;
    // Line of AwlList with the first block head of each list id, made with
    // the first list parsed: the lookups parse about a hundred lists at start.
    std::unordered_map<std::int32_t, std::size_t> Blocks;
    bool BlocksMade = false;
    // Size of AwlList when Blocks was made; a different size makes the index stale.
    std::size_t BlocksSize = 0;
};
} // namespace vx

// To be called with every change of AwlList. indexed_rows notices a moved head by itself, but a
// list already parsed would go on being served from the cache. References obtained from
// lookup_rows end here.
void vx::selection_lists_changed() { gTexts.AwlLookup.reset(); }

namespace {

// The rows of an AwlList list as readable_rows gives them, through the
// block index of the lookup.
std::vector<std::string> indexed_rows(vx::TAwlLookup& lookup, std::int32_t id)
{
    auto head_id = [](const std::string& line) {
        return !line.empty() && line[0] == '#' ? f_StrToIntDef(vx::trim_text(f_SemiField(line, 2)), -1) : -1;
    };
    // Lists put into AwlList by hand (tests) without selection_lists_changed
    // make the index anew rather than read a stale one.
    auto block = lookup.Blocks.end();
    // The first round uses the index as it is, or makes it when the size differs. If the line it
    // names is no longer the head of this id, the second round rebuilds the index once and looks
    // again.
    for (int round = 0; round < 2; ++round) {
        if (!lookup.BlocksMade || lookup.BlocksSize != AwlList.size()) {
            lookup.Blocks.clear();
            for (std::size_t i = 0; i < AwlList.size(); ++i)
                if (!AwlList[i].empty() && AwlList[i][0] == '#') lookup.Blocks.emplace(head_id(AwlList[i]), i);
            lookup.BlocksMade = true;
            lookup.BlocksSize = AwlList.size();
        }
        block = lookup.Blocks.find(id);
        if (block == lookup.Blocks.end() || head_id(AwlList[block->second]) == id) break;
        lookup.BlocksMade = false;
        block = lookup.Blocks.end();
    }
    std::vector<std::string> rows;
    if (block == lookup.Blocks.end()) return rows;
    for (std::size_t i = block->second + 1; i < AwlList.size(); ++i) {
        const std::string& line = AwlList[i];
        if (!line.empty() && line[0] == '#') break;
        // Empty rows and rows beginning with '#' after the semicolon are left out, which is what
        // readable_rows does for the other path.
        if (line.size() > 1 && line[0] == ';' && line[1] != '#') rows.push_back(line.substr(1));
    }
    return rows;
}

std::vector<vx::TAwlLookup::Row> parse_lookup_rows(std::int32_t id, vx::TAwlLookup* lookup = nullptr)
{
    std::vector<vx::TAwlLookup::Row> out;
    TAuswRec rec;
    for (const std::string& row : lookup ? indexed_rows(*lookup, id) : readable_rows(id)) {
        // List id 0 keeps the parser from replacing the third text by the pressure field. Display
        // texts thus do not depend on the current filter.
        P_ParseCatalogueLine(row, 0, true, rec);
        if (f_IsUndefined(rec.Value)) continue;
        out.push_back({rec.Value, rec.CodeSet, f_AuswRecText(rec)});
    }
    return out;
}

// The parsed rows of a list: those of AwlList from the lookup, built on first
// use; catalogue lists (data files) as read now.
const std::vector<vx::TAwlLookup::Row>& lookup_rows(std::int32_t id, std::vector<vx::TAwlLookup::Row>& scratch)
{
    if (f_ProductCatalogueGroup(id) != kDataFileAwl) {
        scratch = parse_lookup_rows(id);
        return scratch;
    }
    auto& lookup = vx::gTexts.AwlLookup;
    if (!lookup) lookup = std::make_shared<vx::TAwlLookup>();
    auto it = lookup->Lists.find(id);
    if (it == lookup->Lists.end()) it = lookup->Lists.emplace(id, parse_lookup_rows(id, lookup.get())).first;
    return it->second;
}

} // namespace

// The cache is dropped before the lists are read anew. The result tells only whether the AWL list
// was loaded; a failure of the ZUL list is not reported.
bool vx::load_selection_lists()
{
    selection_lists_changed();
    const bool ok = f_LoadLinesToList(text_data_path("vbx_AWL"), AwlList, true, true, false);
    f_LoadLinesToList(text_data_path("vbx_ZUL"), ZulList, true, true, true);
    return ok;
}

// ---- parsing and display texts ------------------------------------------------------------

char f_TakeOrderMark(std::string& text)
{
    if (!text.empty() && (text[0] == '<' || text[0] == '>')) {
        const char m = text[0];
        text.erase(0, 1);
        return m;
    }
    return 'X';
}

// Field 1 is the value, 2 the code set, 3 the code, 4 to 6 the picture codes, 7 to 9 the texts and
// 10 the remark. rec is reset first. An empty line or one without a value leaves Value undefined
// and Line empty, so callers test Value before using the rest.
void P_ParseCatalogueLine(const std::string& line, std::int32_t listId, bool normalise, TAuswRec& rec)
{
    rec = TAuswRec{};
    rec.Value = Undefiniert;
    if (line.empty()) return;
    // A row has dozens of fields, of which a few are read.
    std::vector<std::string_view> f;
    // The fields are views into line, which must stay unchanged while they are read. A row with
    // too few fields gives empty strings for the missing ones.
    vx::split_views(line, ';', f);
    auto field = [&f](std::size_t n) { return n <= f.size() ? std::string(f[n - 1]) : std::string(); };
    rec.Value = f_StrToReal(field(1));
    if (f_IsUndefined(rec.Value)) return;

    rec.CodeSet = field(2);
    rec.Code = field(3);
    for (int i = 1; i <= 3; ++i) {
        rec.Codes[i] = vx::cp_upper(field(3 + static_cast<std::size_t>(i)));
        rec.Texts[i] = f_Text1(field(6 + static_cast<std::size_t>(i)));
    }
    rec.Mark2 = f_TakeOrderMark(rec.Texts[2]);
    rec.Mark3 = f_TakeOrderMark(rec.Texts[3]);

    rec.Remark = vx::trim_text(field(10));
    rec.SourceTag = f_CutBracketTag(rec.Remark);
    if (!rec.SourceTag.empty()) rec.Remark = vx::trim_text(rec.Remark);
    static const struct {
        const char* tag;
        std::int64_t message;
    } kSourceNotes[] = {{"/BIV/", 40334}, {"/RLU/", 40338}, {"/ZUL/", 40342}, {"/HE/", 40342}, {"/HKI/", 40344}};
    // Each note goes in front of the remark, so with several tags the one last in the table stands
    // first.
    for (const auto& n : kSourceNotes)
        if (rec.SourceTag.find(n.tag) != std::string::npos)
            rec.Remark = f_JoinTexts({f_MeldText(n.message), " ", rec.Remark});

    // In the single lists of this group the third text gives way to the pressure in field 42.
    // TypCol3 with code 2 shows it as it is, if it has at least two characters. Otherwise it
    // appears only with "H2" in it, or with "H1" when it begins with 'T': "T400H1" becomes "T400H1
    // * 5000 Pa *". The mark was taken from the replaced text and still applies.
    if (listId >= 100001 && listId <= 199999 && rec.Value > 0) {
        const int kind = vx::gCoreContext.currentItemKind();
        const TAuswahl& typCol3 = (kind >= 1 && kind <= 2) ? UserCfg.AKFilter[kind].TypCol3 : UserCfg.WerzFilter.TypCol3;
        const std::string pressure = field(42);
        if (typCol3.Code == 2)
            rec.Texts[3] = pressure.size() < 2 ? std::string() : pressure;
        else if ((!pressure.empty() && pressure[0] == 'T' && pressure.find("H1") != std::string::npos) ||
                 pressure.find("H2") != std::string::npos)
            rec.Texts[3] = pressure + "     * 5000 Pa *";
    }

    if (normalise) {
        for (int i = 1; i <= 3; ++i) {
            normalise_catalogue_text(rec.Texts[i]);
            remove_char(rec.Texts[i], '^');
        }
        normalise_catalogue_text(rec.Remark);
    }
    rec.Line = line;
}

// The first text always shows. The second and third follow only with a mark, '<' with a small
// first letter and '>' as written: "Rohr" and "Glatt" with '<' give "Rohr glatt".
std::string f_CatalogueDisplayText(const Arr<std::string, 1, 5>& texts, char mark2, char mark3)
{
    std::string r = texts[1];
    if (mark2 == '<') r += " " + f_LowerFirst(cut_at_omit_mark(texts[2]));
    else if (mark2 == '>') r += " " + cut_at_omit_mark(texts[2]);
    if (mark3 == '<') r += " " + f_LowerFirst(cut_at_omit_mark(texts[3]));
    else if (mark3 == '>') r += " " + texts[3];
    return r;
}

std::string f_AuswRecText(const TAuswRec& rec) { return f_CatalogueDisplayText(rec.Texts, rec.Mark2, rec.Mark3); }

// ---- filters -----------------------------------------------------------------------------

bool f_CatalogueCodeMatches(const std::string& codeFilter, const std::string& codeSet)
{
    if (codeSet.empty()) return true;
    bool match = false;
    if (codeSet.find('X') != std::string::npos && codeSet.find("X[") == std::string::npos) {
        match = false;
    } else if (codeFilter.empty()) {
        match = true;
    } else if (codeFilter.find('X') != std::string::npos) {
        match = false;
    } else if (codeFilter[0] == '#') {
        match = true;
    } else if (codeFilter[0] == '+') {
        // After '+' one common character is enough: "+AB" fits "BC".
        match = codeFilter.find_first_of(codeSet, 1) != std::string::npos;
    } else if (is_digits(codeFilter) && is_digits(codeSet)) {
        // Two numbers must be equal as a whole; otherwise "12" would also fit "312" through its
        // single digits.
        match = codeFilter == codeSet;
    } else {
        // Every character of the filter must occur, in any order: "AB" fits "BCA", "AD" does not.
        match = std::all_of(codeFilter.begin(), codeFilter.end(),
                            [&codeSet](char c) { return codeSet.find(c) != std::string::npos; });
    }
    // Comes last because it can only narrow the result: a matching expert row still needs the
    // expert mode.
    if (codeSet.find(kExpertMark) != std::string::npos) match = match && CommonData1.GutachterModus.Code == 2;
    return match;
}

// Division drops the last digit, so 110 to 119 give 11 and 190 to 199 give 19.
bool f_IsListCode110to199(std::int32_t code) { return code >= 1 && code / 10 >= 11 && code / 10 <= 19; }

bool f_CatalogueSourceAllowed(const std::string&) { return true; }

// ---- lookups -------------------------------------------------------------------------------

void P_AuswahlTextFromLists(const TAuswahl& value, const TAwlIds& ids, std::string& text, bool& hasOther,
                            bool& hasNone, const std::string& codeFilter)
{
    hasOther = false;
    hasNone = false;
    const std::int32_t v = value.Code;
    // These three codes carry their own text and are not looked up.
    if (v == 0 || v == 199999 || v == 299999) {
        text = value.Text;
        hasNone = true;
        return;
    }
    text = "?";
    // A copy: the rows of a catalogue list live only until the next list.
    vx::TAwlLookup::Row best{};
    bool haveBest = false;
    bool found = false;
    std::int32_t lastId = 0;
    std::vector<vx::TAwlLookup::Row> scratch;
    for (std::int32_t id : ids) {
        if (id <= 0 || found) break;
        lastId = id;
        for (const auto& rec : lookup_rows(id, scratch)) {
            if (!f_CatalogueCodeMatches(codeFilter, rec.CodeSet)) continue;
            if (f_RealEQ(rec.Value, -1)) hasNone = true;
            if (f_RealEQ(rec.Value, 0)) hasOther = true;
            if (f_RealEQ(rec.Value, v)) {
                text = rec.Display;
                found = true;
                break;
            }
            // Remembers the last smaller row read, not the largest, so the lists are expected in
            // rising order. With rows 100, 200 and 300 a code of 250 ends with 200.
            if (f_RealLT(rec.Value, v)) {
                best = rec;
                haveBest = true;
            }
        }
    }
    // Without an exact match the smaller row lends its text, provided its value is above 0;
    // otherwise "?" stays. If the last list searched was a main list (100000 or 200000), a text
    // with the number itself is built instead, since a neighbouring product would be a different
    // one.
    if (found || !haveBest || !f_RealGT(best.Value, 0)) return;
    if (lastId % 100000 != 0)
        text = best.Display;
    else
        text = f_Text1(st[1801]) + " " + std::to_string(v) + " - " + f_Text1(st[1770]);
}

std::string f_AuswahlText(const TAuswahl& value, const TAwlIds& ids, std::string& text)
{
    // Both bits together mark a text typed by the user, which takes precedence over the list text
    // even when Code is set.
    const bool freeText = (value.State & 1) != 0 && (value.State & 8) != 0;
    if (value.Code == 0 || freeText) {
        text = value.Text;
        P_NormalizeText(text, 1);
        return text;
    }
    bool hasOther = false;
    bool hasNone = false;
    P_AuswahlTextFromLists(value, ids, text, hasOther, hasNone, "");
    return text;
}

std::string f_AuswahlText(const TAuswahl& value, const TAwlIds& ids)
{
    std::string text;
    return f_AuswahlText(value, ids, text);
}

std::string f_AuswahlText(const TAuswahlCode& value, const TAwlIds& ids)
{
    return f_AuswahlText(TAuswahl{'A', value.State, value.Code, ""}, ids);
}

void P_AuswahlTextFiltered(const TAuswahl& value, const TAwlIds& ids, std::string& text, const std::string& codeFilter)
{
    bool hasOther = false;
    bool hasNone = false;
    P_AuswahlTextFromLists(value, ids, text, hasOther, hasNone, codeFilter);
}

// Searches AwWorkList as it stands, so the caller fills it first. Without a match text stays "?".
// With takeFirst the first row is then stored in value, but only if its number is above 0, so a
// leading none, other or separator row is not taken.
void P_AuswahlTextFromCurrentList(TAuswahl& value, bool takeFirst, std::string& text)
{
    text = "?";
    TAuswRec rec;
    for (const std::string& row : AwWorkList) {
        P_ParseCatalogueLine(row, 0, true, rec);
        if (f_IsUndefined(rec.Value)) continue;
        if (std::llround(rec.Value) == value.Code) {
            text = f_AuswRecText(rec);
            return;
        }
    }
    if (!takeFirst || AwWorkList.empty()) return;
    P_ParseCatalogueLine(AwWorkList.front(), 0, true, rec);
    if (!f_RealGT(rec.Value, 0)) return;
    value.Code = static_cast<std::int32_t>(std::llround(rec.Value));
    value.Text = f_AuswRecText(rec);
}

std::string f_CatalogueLineByNumber(std::int32_t number, std::int32_t listId)
{
    if (number <= 0) return {};
    // The number is compared as text, so a row whose first field is "012" is not found for 12. The
    // row returned is already unscrambled.
    const std::string key = std::to_string(number);
    for (const std::string& row : readable_rows(listId))
        if (first_field(row) == key) return row;
    return {};
}

// tag is written only when the row exists; on false it keeps its old content.
bool f_CatalogueSourceTag(std::int32_t number, std::int32_t listId, std::string& tag)
{
    const std::string line = f_CatalogueLineByNumber(number, listId);
    if (line.empty()) return false;
    TAuswRec rec;
    P_ParseCatalogueLine(line, 0, true, rec);
    tag = rec.SourceTag;
    return true;
}

namespace {
// Refills AwWorkList as a side effect. The pointer leads into that list and ends with the next
// fill.
const std::string* work_row_of_value(const TAwlIds& ids, double x)
{
    P_FillWorkingList(ids, "", "", true);
    for (const std::string& row : AwWorkList)
        if (f_RealEQ(f_StrToReal(first_field(row)), x)) return &row;
    return nullptr;
}
} // namespace

void P_CatalogueTextOfValue(const TAwlIds& ids, double x, std::string& text)
{
    const std::string* row = work_row_of_value(ids, x);
    text.clear();
    if (row) {
        // Everything after the first semicolon is the text: "12;A;B" gives "A;B".
        const std::size_t p = row->find(';');
        if (p != std::string::npos) text = row->substr(p + 1);
    }
}

std::int32_t f_CatalogueCodeOfValue(const TAwlIds& ids, double x)
{
    const std::string* row = work_row_of_value(ids, x);
    // -1 stands both for no such row and for a value that is no integer.
    return row ? f_StrToIntDef(first_field(*row), -1) : -1;
}

// ---- the working list -------------------------------------------------------------------------

void P_FillWorkingList(const TAwlIds& ids, const std::string& codeText, const std::string& prefixes, bool allRows)
{
    AwWorkList.clear();
    std::vector<std::string> prefixList;
    if (!prefixes.empty())
        for (const std::string& p : vx::split_fields(prefixes))
            if (!p.empty()) prefixList.push_back(p + ";");
    const bool testMode = (vx::gCoreContext.testFlags() & 2) != 0;

    for (std::size_t n = 0; n < ids.size() && n < kMaxListIds; ++n) {
        const std::int32_t asked = ids[n];
        std::int32_t id = asked;
        // 299999 and 199999 are placeholders for the current product list and for list 100000. The
        // id asked for is kept, because some rows are left out only when the placeholder was used.
        if (id == 299999) id = vx::gCoreContext.productListId();
        if (id == 199999) id = 100000;
        if (id <= 1) continue;

        bool fromDataFile = false;
        std::vector<std::string> rows = vx::list_rows(id, fromDataFile);
        // A missing record contributes nothing, not even the special rows.
        if (fromDataFile && !rows.empty() && !f_IsProductGroup9(id))
            rows.insert(rows.begin(),
                        {f_ScrambleText(AwRowNone), f_ScrambleText(AwRowOther), f_ScrambleText(AwRowDash)});

        const int file = f_ProductCatalogueGroup(id);
        const bool ceramicFilter = f_IsProductGroup10(id) && (codeText.empty() || codeText[0] != 'V') &&
                                   f_TessmarApplicable();

        for (std::string& row : rows) {
            if (fromDataFile) P_UnscrambleText(row);
            if (row.empty() || row[0] == '#') continue;
            std::string first = first_field(row);
            if (ceramicFilter) {
                // A liner has '9' as the seventh digit from the right, as in 9000001 or 19000001.
                // With this filter on, only liners and the two separators remain; allRows has no
                // influence and the rows 0 and -1 drop out.
                const bool liner = first.size() >= 7 && first[first.size() - 7] == '9';
                // Without allRows only rows with a positive integer in front pass, so none, other
                // and separator rows are left out.
                if (!liner && first != "-2" && first != "-3") continue;
            } else if (!allRows && f_StrToIntDef(first, 0) <= 0) {
                continue;
            }

            if (file == 3) {
                if (id == 100000) {
                    if (asked == 199999 && first == "0") continue;
                    if (!f_CatalogueSourceAllowed(first)) continue;
                }
                std::vector<std::string> f = vx::split_fields(row);
                const std::int32_t v = f_StrToIntDef(first, 0);
                bool changed = false;
                if (testMode && v > 0) {
                    if (f.size() < 7) f.resize(7);
                    // Test mode shows the number in front of field 7, the first text: row 12 reads
                    // "1012 - ...". Lists of file 4 count from 2000 instead.
                    f[6] = std::to_string(1000 + v) + " - " + f[6];
                    changed = true;
                }
                if (id != 100000 && row.find("/POR/") != std::string::npos) {
                    // The number comes from the list id: 100570 gives 1057.
                    prefix_portal_field(f, 31, 1000 + (id / 10) % 1000);
                    changed = true;
                }
                if (changed) row = join_fields(f);
            } else if (file == 4) {
                if (id == 200000) {
                    if (asked == 299999 && row[0] == '0') continue;
                }
                std::vector<std::string> f = vx::split_fields(row);
                const std::string text1 = f.size() >= 7 ? f[6] : std::string();
                if (id == 200000 && (f_PosNoCase("ZZ", text1) == 1 || first == "664")) continue;
                const std::int32_t v = f_StrToIntDef(first, 0);
                bool changed = false;
                if (testMode && v > 0) {
                    if (f.size() < 7) f.resize(7);
                    f[6] = std::to_string(2000 + v) + " - " + f[6];
                    changed = true;
                }
                if (id != 200000 && row.find("/POR/") != std::string::npos) {
                    // Here the id without its last two digits serves, 2005 for 200570, and the
                    // field is 56.
                    prefix_portal_field(f, 56, id / 100);
                    changed = true;
                }
                const std::int32_t art = UserCfg.WerzFilter.Art.Code;
                if (art >= 100 && art <= 199 && f.size() >= 14 && !vx::trim_text(f[13]).empty()) {
                    const double x = f_StrToReal(f[13]);
                    const double limit = UserCfg.WerzFilter.RWert.Value;
                    // The tens digit of the kind says how field 14 compares with the limit: 110 to
                    // 119 keep values up to it, 120 to 129 values from it on. Other kinds, and
                    // rows with an empty field 14, are not filtered.
                    const int tens = (art / 10) % 10;
                    if (tens == 1 && !f_RealLE(x, limit)) continue;
                    if (tens == 2 && !f_RealGE(x, limit)) continue;
                }
                if (changed) row = join_fields(f);
            }

            if (prefixList.empty() ||
                std::any_of(prefixList.begin(), prefixList.end(),
                            [&row](const std::string& p) { return row.compare(0, p.size(), p) == 0; }))
                AwWorkList.push_back(row);
        }
    }
}

namespace {
// Fields 7 to 9 are trimmed and joined without a gap. One leading '$' is ignored, so such a row
// sorts by the character after it.
std::string sort_key(const std::string& row)
{
    std::string key = vx::trim_text(f_SemiField(row, 7)) + vx::trim_text(f_SemiField(row, 8)) + vx::trim_text(f_SemiField(row, 9));
    key = vx::cp_upper(key);
    if (!key.empty() && key[0] == '$') key.erase(0, 1);
    return key;
}
} // namespace

void P_SortWorkingList()
{
    // Ordinal comparison of unsigned bytes, so umlauts sort after Z as they
    // do in the code page.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(AwWorkList.size());
    // std::move is only a cast here, so sort_key still reads the full row; its content moves when
    // the pair is built, after both arguments are evaluated.
    for (std::string& row : AwWorkList) keyed.emplace_back(sort_key(row), std::move(row));
    // Rows with equal keys keep their order. A row with three empty texts has an empty key and
    // comes first, so separators do not hold their place.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        return std::lexicographical_compare(x.first.begin(), x.first.end(), y.first.begin(), y.first.end(),
                                            [](char a, char b) {
                                                return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
                                            });
    });
    AwWorkList.clear();
    for (auto& k : keyed) AwWorkList.push_back(std::move(k.second));
}

// The rows are compared as text, with the semicolon included, so that "-20;..." is not taken for a
// -2 row. Only the end of the list is trimmed.
void P_TrimSpecialRows(std::vector<std::string>& list)
{
    auto special = [](const std::string& l) {
        return l == "-2" || l == "-3" || l.rfind("-2;", 0) == 0 || l.rfind("-3;", 0) == 0;
    };
    while (!list.empty() && special(list.back())) list.pop_back();
}

// Returns the index in AwWorkList of the smallest value that is at least x and within the limits,
// or -1. Of equal values the later row wins. Note that maximum comes before minimum. With rows 10,
// 20, 30 and x = 12, a maximum of 25 gives index 1 and a maximum of 15 gives -1; there is no
// fallback to the last row as in f_SnapToListValue.
int f_NearestListRow(double maximum, double minimum, double x)
{
    int best = -1;
    double bestValue = 0;
    for (std::size_t i = 0; i < AwWorkList.size(); ++i) {
        const double v = f_StrToReal(first_field(AwWorkList[i]));
        if (f_IsUndefined(v) || is_separator_value(v)) continue;
        if (!f_RealGE(v, minimum) || !f_RealLE(v, maximum) || !f_RealGE(v, x)) continue;
        if (best < 0 || f_RealLE(v, bestValue)) {
            best = static_cast<int>(i);
            bestValue = v;
        }
    }
    return best;
}

// ---- list-id selectors ---------------------------------------------------------------------------

std::int32_t f_AwlId4051() { return 4051; }
std::int32_t f_AwlId4142() { return f_AllWerzGasFuel() ? 4143 : 4142; }

// The first condition that holds decides, so the edition takes precedence over the project state,
// here and in f_AwlId8014.
std::int32_t f_AwlId8012()
{
    if (vx::gCoreContext.edition90()) return 38012;
    if (vx::gCoreContext.edition100()) return 78012;
    if (f_TessmarApplicable()) return 8013;
    return 8012;
}

std::int32_t f_AwlId8014()
{
    if (vx::gCoreContext.edition90()) return 38014;
    if (vx::gCoreContext.edition100()) return 78014;
    if (vx::gCoreContext.edition110()) return 88014;
    if (vx::gCoreContext.edition150()) return 88012;
    if (vx::gCoreContext.edition120()) return 88014;
    if (f_IsIndustrial()) return 8016;
    return 8014;
}

std::int32_t f_AwlIdWerzCategory() { return 6010; }
std::int32_t f_AwlIdWerzCategory2() { return 6020; }
std::int32_t f_AwlId8634A() { return vx::gCoreContext.edition90() ? 38634 : 8634; }
std::int32_t f_AwlId8634B() { return vx::gCoreContext.edition90() ? 38634 : 8634; }
std::int32_t f_AwlId8630() { return f_FirstAKManIsMakerType(47, 8110) ? 38630 : 8630; }
std::int32_t f_AwlId8632() { return 8632; }

std::int32_t f_AwlId8636(std::int32_t nodeSet)
{
    if (vx::gCoreContext.edition90()) {
        const std::int32_t strand = f_KnoSetProbe(nodeSet);
        const bool ownStrand = strand >= 1 && strand <= f_StrandCount();
        // The material counts only for a strand number from 1 to the strand count. A strand in
        // that range with material code 120 still gets 38636, since 110 to 199 are excluded; with
        // code 200 it gets 8636.
        if (ownStrand && !f_IsListCode110to199(EDaten.AKManE[1].Schicht(1, 1).Mat.Code)) return 8636;
        return 38636;
    }
    return vx::gCoreContext.systemCombination() ? 20100 : 8636;
}
