/*
 * Searches the approval lines of ZulList by maker or number, lists the hits on a page and opens
 * the PDF document of the chosen one. PA_ApprovalSearch builds the page and hands
 * P_FillApprovalList to the result row as its list callback. That function filters the
 * semicolon-separated lines, writes the hits to AwWorkList and copies them to
 * gApprovalSearch.Results. P_OpenApprovalDocument finds the choice again in this copy, so the list
 * must have been filled before a document can open. The two code expanders are independent of the
 * search and turn coded columns into language texts.
 */
#include "shell/approvals/approval_search.h"
#include "core/ids/page_ids.h"
#include "shell/help/info_pages.h"

#include "core/files/project_state.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/folders.h"
#include "core/files/file_utils.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "texts/captions/product_texts.h"
#include "texts/info/help_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/user_lists.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The texts used here, by their number in the text table.
namespace approval_text {
constexpr int Manufacturer = 237;          // Manufacturer
constexpr int Search = 701;                // Search
constexpr int Help = 1385;                 // Help|Help
constexpr int NothingFound = 1770;         // (nothing found)
constexpr int OpenApprovalDocument = 2736; // Open the approval document
constexpr int Document = 2745;             // Document
constexpr int ApprovalsFound = 2746;       // Approvals found
constexpr int ApprovalNumber = 2747;       // Approval number
} // namespace approval_text

// The help topics (F1) of the rows.
namespace approval_help {
constexpr std::int32_t Manufacturer = 8990;
constexpr std::int32_t ApprovalNumber = 8992;
constexpr std::int32_t ApprovalsFound = 8996;
} // namespace approval_help

// The selection lists of the rows.
namespace approval_list {
constexpr std::int32_t LoadedApprovals = 1;
constexpr std::int32_t ApprovalNumbers = 8992;
constexpr std::int32_t Manufacturers = 100000;
} // namespace approval_list

// The messages used here.
namespace approval_message {
constexpr std::int64_t EnterMakerOrNumber = 42314; // Enter a manufacturer or an approval number above and click the...
constexpr std::int64_t DocumentNotOpened = 30100;  // The file %% could not be opened. Please check that it...
} // namespace approval_message

constexpr std::size_t kParsedFields = 17;

// The first 17 ";"-fields (1-based, [0] unused) and the unparsed rest.
struct TApprovalLine {
    std::array<std::string, kParsedFields + 1> F{};
    std::string Rest;
};

TApprovalLine parse_line(std::string_view line)
{
    // When no further ";" follows, pos is set one past the end, which marks the line as used up
    // and keeps Rest empty: "a;b" fills F[1] and F[2] only. A line that ends in ";" leaves pos at
    // its size, which still counts as one empty last field.
    TApprovalLine r;
    std::size_t pos = 0;
    for (std::size_t i = 1; i <= kParsedFields; ++i) {
        if (pos > line.size()) break;
        const std::size_t semi = line.find(';', pos);
        if (semi == std::string_view::npos) {
            r.F[i] = std::string(line.substr(pos));
            pos = line.size() + 1;
            break;
        }
        r.F[i] = std::string(line.substr(pos, semi - pos));
        pos = semi + 1;
    }
    if (pos <= line.size()) r.Rest = std::string(line.substr(pos));
    return r;
}

std::string normalised_number(const std::string& text)
{
    // Trimming and upper-casing come before f_ApprovalNumberForm, so "z-7.1" and " Z-7.1" end in
    // the same form. The later test for a leading 'Z' relies on this.
    return f_ApprovalNumberForm(vx::cp1252_upper(vx::trim_blanks(text)));
}

bool contains_nocase(const std::string& haystack, const std::string& needle)
{
    // Both sides are upper-cased in code page 1252, the encoding of the byte escapes used below,
    // so an umlaut matches in either case. An empty needle is found in every text, so the caller
    // has to rule it out.
    return vx::cp1252_upper(haystack).find(vx::cp1252_upper(needle)) != std::string::npos;
}

// Two approvals the list carries for makers that no longer offer them.
bool withdrawn(const std::string& makerUpper, const std::string& number)
{
    // The literal is split because a hex escape takes in all hex digits that follow, and D and E
    // are hex digits. The maker must arrive in upper case, as it is compared exactly.
    if (makerUpper == "SCHR\xC4" "DER" && contains_nocase("Z-7.1-0002", number)) return true;
    if (makerUpper == "KOF" && contains_nocase("\xD6TZ-1997/148/5", number)) return true;
    return false;
}

// The number filter split at ",", each entry trimmed; empty entries do not
// count (a trailing comma would otherwise match every approval).
std::vector<std::string> number_keys(const std::string& key)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    // The bound is inclusive, and start ends one past the size once the last part is read. "7.1,
    // ,3" gives "7.1" and "3"; an empty key runs the loop once and gives no entries.
    while (start <= key.size()) {
        std::size_t comma = key.find(',', start);
        if (comma == std::string::npos) comma = key.size();
        std::string part = vx::trim_blanks(key.substr(start, comma - start));
        if (!part.empty()) out.push_back(std::move(part));
        start = comma + 1;
    }
    return out;
}

bool number_matches(const std::vector<std::string>& keys, const std::string& number)
{
    // The number passes through f_SearchKey just as the typed filter does, so both are compared in
    // the same form. One key found anywhere in the number is enough, and an empty key list matches
    // nothing.
    const std::string n = f_SearchKey(number);
    return std::any_of(keys.begin(), keys.end(), [&n](const std::string& k) { return n.find(k) != std::string::npos; });
}

std::string docs_folder() { return vx::trim_blanks(UserCfg.ZulassungsOrdner.Text); }

std::vector<std::string> folder_files(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : vx::sys::matching_entries(folder, "*")) names.push_back(e.Name);
    return names;
}

std::string chosen_result_line()
{
    // Field 1 carries the code that P_FillApprovalList copies from the source line. If no result
    // has the chosen code, the caller gets an empty line.
    const std::string code = std::to_string(ApprovalChoice.Code);
    for (const std::string& line : vx::gApprovalSearch.Results)
        if (f_SemiField(line, 1) == code) return line;
    return {};
}

// Help and document buttons only while the result list is active.
void approval_after_build()
{
    TvxForm* form = f_PageHostForm(page_id::ApprovalSearch);
    if (!form) return;
    // The list is filled when it is shown: number, maker and place then get
    // the widths of the approvals found.
    for (int i = 1; i <= form->Rows.Used; ++i)
        if (form->Rows[i].ValueRec == TValueRec(&ApprovalChoice)) P_FitListColumns(&form->Rows[i]);
    const TMV* active = f_FormActiveElement(form);
    const bool onList = active && active->ValueRec == TValueRec(&ApprovalChoice);
    // Button 1, the search button, is left alone; 2 and 3 are the help and document buttons, so
    // their creation order in PA_ApprovalSearch matters. Used bounds the loop because a page
    // without a filter creates neither of them.
    for (int i = 2; i <= std::min(3, form->Buttons.Used); ++i) {
        TDatSB& b = form->Buttons[i];
        b.SetVisible(onList && b.Tag != 0);
    }
}

// The delete entry of a filter row empties the filter.
void clear_on_delete(TAuswahl& a)
{
    // Code -1 can be chosen because both filter rows set LowestCode to -1. The text must be
    // cleared too, since PA_ApprovalSearch and P_FillApprovalList judge the filter by its text.
    if (a.Code == -1) {
        a.Code = 0;
        a.Text.clear();
    }
}
void maker_committed() { clear_on_delete(ApprovalMaker); }
void number_committed() { clear_on_delete(ApprovalNumber); }

void choice_committed()
{
    P_ShowContextHelp(false, true);
    // A choice changes no filter, so the hits stay valid. The two filter commits leave this flag
    // as it is.
    RefreshAfterCommit = false;
}

// Holds no search logic: it commits the active row, and the matching is done when the list is
// filled.
void search_clicked(TDatSB&) { P_CommitActiveElement(true); }
void help_clicked(TDatSB&) { P_ShowContextHelp(false, true); }
void document_clicked(TDatSB&) { P_OpenApprovalDocument(); }

} // namespace

bool f_ApprovalDocsAvailable()
{
    // A folder counts only if it holds at least one name that fits a pattern; \xD6 is the capital
    // O umlaut in code page 1252. The disk is read on each call, both when the page is built and
    // when the list is filled.
    const std::string folder = docs_folder();
    if (folder.empty() || !vx::sys::is_folder(folder)) return false;
    for (const char* pattern : {"Z-7.*.PDF", "\xD6TZ-*.PDF", "CE*.PDF"})
        if (!vx::sys::first_match(folder, pattern).empty()) return true;
    return false;
}

void P_FillApprovalList()
{
    auto& s = vx::gApprovalSearch;
    const bool docs = f_ApprovalDocsAvailable();
    // The folder is read once per fill instead of once per approval line.
    const std::vector<std::string> files = docs ? folder_files(docs_folder()) : std::vector<std::string>{};
    // Upper-cased names in order, each with its place in the folder's name
    // order: the prefix search is a binary search.
    std::vector<std::pair<std::string, std::size_t>> fileKeys;
    fileKeys.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) fileKeys.emplace_back(vx::cp1252_upper(files[i]), i);
    std::sort(fileKeys.begin(), fileKeys.end());

    // Cleared before the early returns below, so that an empty filter leaves no hits of an earlier
    // search behind.
    AwWorkList.clear();
    s.Results.clear();
    const std::string numberKey = f_SearchKey(ApprovalNumber.Text);
    ApprovalMaker.Text = vx::trim_blanks(ApprovalMaker.Text);
    const std::string maker = vx::cp1252_upper(ApprovalMaker.Text);
    if (numberKey.empty() && maker.empty()) return;
    const std::vector<std::string> keys = number_keys(numberKey);
    // A number filter made of separators alone is not empty but yields no keys. Without a maker
    // there is then nothing to select by, and the list stays empty, even without the line that
    // reports no hits.
    if (maker.empty() && keys.empty()) return;

    for (const std::string& raw : ZulList) {
        TApprovalLine l = parse_line(raw);
        const std::string number = normalised_number(l.F[7]);
        // A number with a leading 'Z' needs at least 10 characters: "Z-7.1-0002" has exactly 10
        // and passes, "Z-7.1-" does not. The empty test has to come first so that number[0]
        // exists.
        const bool incomplete = number.empty() || (number[0] == 'Z' && number.size() < 10);
        if (incomplete || !vx::trim_blanks(l.F[16]).empty()) continue;
        const std::string lineMaker = vx::trim_blanks(l.F[11]);
        const std::string lineMakerUpper = vx::cp1252_upper(lineMaker);
        if (withdrawn(lineMakerUpper, number)) continue;
        // The maker must match as a whole, the number only in part. With a maker given, the keys
        // merely narrow the hits; without one, a key has to match.
        if (!maker.empty()) {
            if (lineMakerUpper != maker) continue;
            if (!keys.empty() && !number_matches(keys, number)) continue;
        } else if (!number_matches(keys, number)) {
            continue;
        }
        const std::string f15 = f_ApprovalNumberForm(vx::trim_blanks(l.F[15]));
        const std::string f16 = f_ApprovalNumberForm(vx::trim_blanks(l.F[16]));
        std::string icon = l.F[4], document;
        if (docs) {
            // The file key is the number up to its first blank, or all of it if there is none,
            // since substr then receives npos.
            const std::string key = vx::cp1252_upper(number.substr(0, number.find(' ')));
            // The list size means that no file was found. Names with the same prefix lie next to
            // each other in sorted order, so the walk from lower_bound can stop at the first
            // mismatch. Among them the lowest folder place wins: with "Z-7.1-1 A.PDF" at place 4
            // and "Z-7.1-1.PDF" at place 2, place 2 is taken.
            std::size_t first = files.size();
            for (auto it = std::lower_bound(fileKeys.begin(), fileKeys.end(), std::make_pair(key, std::size_t{0}));
                 it != fileKeys.end() && it->first.compare(0, key.size(), key) == 0; ++it)
                first = std::min(first, it->second);
            if (first < files.size()) {
                // Taken from files and not from the sorted keys, which hold the upper-cased
                // spelling.
                document = files[first];
                icon = "Aw_PDF";
            }
        }
        const std::string f12 = vx::trim_blanks(l.F[12]), f17 = vx::trim_blanks(l.F[17]);
        const std::string place = f12.empty() ? f17 : "(" + f12 + " " + f17 + ")";
        // Left empty when the filter names a maker, as each hit would then repeat the same one.
        const std::string makerColumn = maker.empty() ? lineMaker : std::string();
        std::string out;
        // Positions matter to later readers: field 1 is looked up as the code, 7 is the shown
        // number and 11 the document name. The inserted document moves source fields 11 to 16 one
        // place back, to 12 to 17. Each part ends in ";", so Rest continues at field 18.
        const std::array<const std::string*, 17> parts{&l.F[1],  &l.F[2],     &l.F[3],  &icon,    &l.F[5],  &l.F[6],
                                                       &number,  &makerColumn, &place,   &l.F[10], &document, &l.F[11],
                                                       &l.F[12], &l.F[13],    &l.F[14], &f15,     &f16};
        for (const std::string* part : parts)
            out += *part + ";";
        out += l.Rest;
        AwWorkList.push_back(std::move(out));
    }
    // The text sits in field 7, where a hit has its number, and code -1 keeps the line apart from
    // an approval.
    if (AwWorkList.empty()) AwWorkList.push_back("-1;;00;Aw_Loe;;;" + f_Text1(st[approval_text::NothingFound]) + ";;;");
    s.Results = AwWorkList;
}

void P_OpenApprovalDocument()
{
    const std::string line = chosen_result_line();
    std::string name = vx::trim_blanks(f_SemiField(line, 11));
    const std::string shown = f_SemiField(line, 7);
    // A hit without a matched file falls back to its number. Such a name has no PDF extension, so
    // the call ends in the message, which then still says which approval was meant.
    if (name.empty()) name = shown;
    const std::string folder = docs_folder();
    const std::string path = f_JoinPath(folder, name);
    // Only an approval document of the folder opens: a ".pdf" file, no other
    // program, and nothing outside the folder.
    const bool inside = !folder.empty() && !name.empty() && name.find('/') == std::string::npos &&
                        name.find('\\') == std::string::npos && name != "." && name != "..";
    const bool pdf = vx::cp1252_upper(f_FileExt(name)) == "PDF";
    // The tests run from left to right, so open_document is reached only when all the others hold.
    // A failure at any point, including in open_document itself, leads to the message with the
    // path.
    if (inside && pdf && vx::sys::is_file(path) && !vx::sys::is_folder(path) && vx::sys::open_document(path)) return;
    f_MeldOK(1, f_Text(st[approval_text::Document]) + " " + shown, approval_message::DocumentNotOpened, {path});
}

namespace {

struct TCode {
    const char* Code;
    std::int32_t Text; // 0: "-"
};

// The carets belong to the codes: they keep "^S^" from matching inside "^DS^" or "^SF^", so the
// order of the entries does not matter for these.
constexpr TCode kMaterialCodes[] = {
    {"^AL^", 2715},    {"^DI^", 2717},    {"^DS^", 2716},    {"^FS^", 2718},    {"^LAS^", 2719},
    {"^QV^", 2723},    {"^RV^", 2724},    {"^S^", 2725},     {"^SF^", 2726},    {"^VA^", 2714},
    {"^VM^", 2730},    {"^X^", 0},        {"^SCHO^", 2725},  {"^SYS-X^", 2727}, {"^SYS-A^", 2728},
    {"^SYS-S^", 2729}, {"^MON-X^", 2720}, {"^MON-A^", 2721}, {"^MON-S^", 2722}, {"^Z_1856^", 2713},
};

constexpr TCode kProductCodes[] = {
    {"^AG^", 207},   {"^ALU^", 205}, {"^AZ^", 260},  {"^B^", 422},   {"^BSG^", 507},   {"^ES^", 708},
    {"^ETFE^", 797}, {"^FS^", 856},  {"^FZ^", 816},  {"^GE^", 1140}, {"^GG^", 1122},   {"^LB^", 1433},
    {"^MF^", 1600},  {"^MS^", 1593}, {"^NB^", 1782}, {"^PEI^", 1936}, {"^PFA^", 1921}, {"^PPS^", 1944},
    {"^PVDF^", 2004}, {"^S^", 2252}, {"^ST^", 2154}, {"^ZB^", 2699},  {"^X^", 0},
};

template <std::size_t N>
std::string expand_codes(const std::string& text, const TCode (&codes)[N])
{
    std::string r = vx::trim_blanks(text);
    // Blanks go first so that "AL, DI" and "AL,DI" are treated alike. Each comma then closes one
    // code and opens the next: "^AL,DI^" becomes "^AL^, ^DI^", and both codes can be found in the
    // table. An empty pair "^^" turns into "-". The remaining carets are removed last, so a code
    // that is not in the table stays as its bare letters.
    P_RemoveBlanks(r);
    vx::replace_first(r, "^^", "-");
    vx::replace_all(r, ",", "^, ^");
    for (const TCode& c : codes) vx::replace_all(r, c.Code, c.Text == 0 ? std::string("-") : f_Text1(st[c.Text]));
    vx::replace_all(r, "^", "");
    return r;
}

} // namespace

std::string f_ExpandMaterialCodes(const std::string& text) { return expand_codes(text, kMaterialCodes); }
std::string f_ExpandProductCodes(const std::string& text) { return expand_codes(text, kProductCodes); }

void PA_ApprovalSearch(TvxForm& form)
{
    std::int32_t y = f_RowHeight();
    std::int32_t column = 14;
    P_PageGeometry(form, -1, -1, 72, 24, column, false);
    // Nothing entered here belongs to the project.
    vx::gPageSwitch.PageMarksModified = false;
    ProjectPageActive = false;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[approval_text::Manufacturer], .Value = &ApprovalMaker,
                 .InfoIds = {approval_help::Manufacturer},
                 .OnCommit = maker_committed},
                {.LowestCode = -1, .HighestCode = 99999, .ListIds = {approval_list::Manufacturers}, .ListFilter = "Z"});
    P_HalfRow(y);
    // Kept because P_RowSelect moves y on, while the search button is placed level with this row
    // afterwards.
    const std::int32_t searchRow = y;
    // Only the code is reset on a rebuild. The text stays, and it is what the search reads.
    ApprovalNumber.Code = 0;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[approval_text::ApprovalNumber], .Value = &ApprovalNumber,
                 .InfoIds = {approval_help::ApprovalNumber},
                 .OnCommit = number_committed},
                {.LowestCode = -1, .HighestCode = 99999, .ListIds = {approval_list::ApprovalNumbers}});
    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    P_SpeedButton(&form, {.Top = searchRow - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Search",
                          .Hint = st[approval_text::Search], .OnClick = search_clicked});
    // One filled filter is enough for the result list; with both empty, the page shows a prompt in
    // its place.
    if (!vx::trim_blanks(ApprovalMaker.Text).empty() || !vx::trim_blanks(ApprovalNumber.Text).empty()) {
        const std::int32_t listY = y;
        ListRefillRequest = true;
        P_RowList(&form, y, column,
                  {.Layout = "N.X", .Caption = st[approval_text::ApprovalsFound], .Value = &ApprovalChoice,
                   .InfoIds = {approval_help::ApprovalsFound},
                   .OnCommit = choice_committed, .OnList = P_FillApprovalList},
                  {.Height = f_FreeHeightBelow(form, y, 1.5), .ListIds = {approval_list::LoadedApprovals}});
        const std::int32_t top = listY + f_LineHeight() + 8;
        // The tag marks a button that may show at all.
        P_SpeedButton(&form, {.Top = top, .Left = column * 12 - 48, .Glyph = "SB_F1Hilfe",
                              .Hint = f_Text2(st[approval_text::Help]) + " (F1)", .OnClick = help_clicked, .Tag = 1});
        // Tag 0 keeps this button hidden even while the list is active, because
        // approval_after_build shows only buttons with a tag other than 0.
        P_SpeedButton(&form, {.Top = top, .Left = column * 12 - 75, .Glyph = "SB_PDF",
                              .Hint = st[approval_text::OpenApprovalDocument],
                              .OnClick = document_clicked, .Tag = f_ApprovalDocsAvailable() ? 1 : 0});
    } else {
        P_NextRow(y);
        P_LabelRight(&form, y, column, f_MeldText(approval_message::EnterMakerOrNumber));
    }
    // Column widths and button visibility depend on the finished rows and the active element, so
    // they are set after the build.
    form.AfterBuild = approval_after_build;
}
