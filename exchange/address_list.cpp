/*
 * Keeps the user's address list, a text file with one address per line in semicolon-separated
 * fields, and builds the page that picks an address from it and the page that saves one to it.
 * Saving reads the whole file, swaps or appends a line and writes the whole file back; a repair
 * pass then renumbers and realigns the lines. The list page sorts and shortens copies of the lines
 * in AwWorkList, and a choice is unescaped into the current project address. Writer, sort,
 * duplicate search and repair share fixed field positions, so a change to the line layout touches
 * them together.
 */
#include "exchange/address_list.h"

#include "core/environment/folders.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "platform/system/files.h"
#include "shell/window/actions.h"
#include "shell/shell_service.h"
#include "shell/users/users.h"
#include "texts/captions/composite_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/editor/pane_helpers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kListFile = "User_ADR.csv";
constexpr std::int32_t kListColumn = 10;
// Compared with the byte length of the untrimmed short name.
constexpr std::int32_t kMinNameLength = 3;

// The texts of the address list, by their number in the text table.
namespace adr_text {
constexpr int SaveAddress = 150;  // Save address
constexpr int Address = 148;      // Address | Addresses
constexpr int SortedBy = 2261;    // Sorted by %%
constexpr int AddressList = 144;  // Address list
constexpr int Addresses = 146;    // Addresses
constexpr int ShortName = 1464;   // Identifier (the short name in the list)
constexpr int Save = 2270;        // Save | Save
} // namespace adr_text

// The help topics (F1) of the rows.
namespace adr_help {
constexpr std::int32_t AddressList = 3152;
constexpr std::int32_t ShortName = 2014;
constexpr std::int32_t Save = 2016;
} // namespace adr_help

// The selection lists of the rows.
namespace adr_list {
// list 1: the lines the row's list routine loads (the stored addresses, the
// short names offered)
constexpr std::int32_t Loaded = 1;
} // namespace adr_list

// The messages of saving an address to the list.
namespace adr_message {
constexpr std::int64_t NameTooShort = 21030;   // The short name of the address is too short. ...
constexpr std::int64_t NotWritten = 20050;     // The file %% could not be written. ...
constexpr std::int64_t AlreadyStored = 10060;  // The address %% is already stored in your address list. ...
constexpr std::int64_t Stored = 20035;         // The address %% has been stored in your address list.
constexpr std::int64_t SavedWithProject = 40034; // The address is saved with the project. ...
} // namespace adr_message

// The index is not checked here. Callers keep it within 1..4: by a test, by current_address or by
// their loop bounds.
TAdresse& address(std::int32_t no) { return EDaten.AdrE.SubAdresse[no]; }

// Every field of the line, empty ones included.
std::vector<std::string> all_fields(const std::string& line)
{
    // An empty line still gives one empty field, so a caller may write to element 0. Unlike
    // f_SplitFields, this keeps a trailing empty field, and joined() turns the result back into
    // the same line.
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (fields.size() < kMaxAddressFields) {
        const std::size_t semi = line.find(';', from);
        if (semi == std::string::npos) {
            fields.push_back(line.substr(from));
            return fields;
        }
        fields.push_back(line.substr(from, semi - from));
        from = semi + 1;
    }
    // Beyond the bound the rest stays together in the last field.
    fields.back() += line.substr(from - 1);
    return fields;
}

std::string joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        line += fields[i];
    }
    return line;
}

// What follows the sixth ";": name, town, phone and the rest.
std::string after_sixth_field(const std::string& line)
{
    // A line with fewer than six semicolons gives an empty text, which cannot match the key of
    // P_SaveAddressToUserList, as that key holds at least its two semicolons.
    std::size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        at = line.find(';', at);
        if (at == std::string::npos) return {};
        ++at;
    }
    return line.substr(at);
}

std::int32_t sort_column()
{
    // A stored setting outside 1..3 counts as 1, the order by name.
    const std::int32_t c = UserCfg.AdrSortSpalte.Code;
    return c >= 1 && c <= 3 ? c : 1;
}

std::int32_t current_address()
{
    // Falls back to the first address, because address() would index with whatever number it is
    // given.
    return CurrentAddressNo >= 1 && CurrentAddressNo <= 4 ? CurrentAddressNo : 1;
}

std::string cut_for_list(const std::string& field)
{
    // Trimmed before measuring, so outer blanks don't cause a cut. The dots come on top of the
    // limit: a cut text is three characters longer than kAddressListShownLength.
    std::string t = vx::trim_text(field);
    if (t.size() > kAddressListShownLength) t = t.substr(0, kAddressListShownLength) + "...";
    return t;
}

} // namespace

std::string f_UserAdrListPath()
{
    // With a user administration file its own copy of the setting decides, otherwise the user's
    // configuration. Code 2 selects the user's own folder, which f_Edition45 forces whatever the
    // setting says; other codes lead to the common folder.
    const std::int32_t place = f_UserAdminFile() ? vx::gUsers.AdrSaveOrtCopy.Code : UserCfg.AdrSaveOrt.Code;
    if (place == 2 || f_Edition45()) return f_UserPath(kListFile);
    return f_CommonUserPath(kListFile);
}

std::string f_AddressListField(const std::string& text)
{
    // A lone CR or LF would end the stored line in the middle of a field.
    std::string unified;
    unified.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // Skips the LF of a CR LF pair so that the pair stays one line break. LF followed by
            // CR, in contrast, becomes two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            unified += "\r\n";
        } else if (c == '\n') {
            unified += "\r\n";
        } else {
            unified += c;
        }
    }
    return f_EscapeCsvField(unified);
}

std::string f_UserAdrLine(const TAdresse& a)
{
    // Six semicolons precede the short name, which makes it field 6, with Item 5 (town) as field 7
    // and Item 11 (phone) as field 8. Field 9 stays empty, Items 1 to 20 fill fields 10 to 29 and
    // the remark is field 30. The leading 1 is a placeholder that the repair replaces by the
    // line's position. Town and phone thus occur twice: trimmed in front for list and search,
    // untrimmed among the items.
    std::string line = "1;;00;;;;" + f_AddressListField(a.Id.Text) + ";" +
                       f_AddressListField(vx::trim_text(a.Item[5].Text)) + ";" +
                       f_AddressListField(vx::trim_text(a.Item[11].Text)) + ";;";
    for (int i = 1; i <= 20; ++i) line += f_AddressListField(a.Item[i].Text) + ";";
    return line + f_AddressListField(a.Notiz.Text);
}

bool f_ReadAddressLines(const std::string& path, std::vector<std::string>& lines)
{
    // All or nothing: a missing, unreadable or oversized file gives false and leaves the caller's
    // lines untouched. A shortened result would be dangerous, since saving and repairing write
    // back what they read and would drop the rest of the addresses.
    std::string text;
    if (!vx::sys::is_file(path) ||
        !vx::sys::read_file_whole(path, text, -1, kMaxAddressListBytes))
        return false;
    // Asks for one line more than allowed, so that a file over the limit is recognised by its
    // count and refused, not silently cut.
    std::vector<std::string> read = f_SplitLines(text, kMaxAddressListLines + 1);
    if (read.size() > kMaxAddressListLines) return false;
    for (const std::string& line : read)
        if (line.size() > kMaxAddressLineLength) return false;
    lines = std::move(read);
    return true;
}

bool f_WriteAddressLines(const std::string& path, const std::vector<std::string>& lines)
{
    // Replaces the whole file, so the caller must pass the complete list. The folder is created
    // first, as a first save may find none; success is judged by the write alone.
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) vx::sys::create_folders(path.substr(0, slash));
    return vx::sys::write_file_atomic(path, text);
}

void P_SaveAddressToUserList(std::int32_t no)
{
    if (no < 1 || no > 4) return;
    const TAdresse& a = address(no);
    const std::string name = a.Id.Text;
    if (static_cast<std::int32_t>(name.size()) < kMinNameLength) {
        f_MeldOK(mkWarning, f_Text1(st[adr_text::SaveAddress]), adr_message::NameTooShort);
        return;
    }
    // The line is built before the file is read; its number doesn't matter here, because the
    // duplicate search looks at what follows the sixth semicolon.
    const std::string line = f_UserAdrLine(a);
    // Name and town as whole fields: a town that merely begins like the
    // stored one is another address.
    const std::string key = vx::cp1252_upper(f_AddressListField(name) + ";" +
                                             f_AddressListField(vx::trim_text(a.Item[5].Text)) + ";");
    const std::string path = f_UserAdrListPath();
    std::vector<std::string> lines;
    // A file that doesn't exist yet counts as an empty list. One that exists but can't be read
    // ends the save, because going on would overwrite it with the new address alone.
    if (vx::sys::path_exists(path) && !f_ReadAddressLines(path, lines)) {
        f_MeldOK(mkError, f_Text1(st[adr_text::SaveAddress]), adr_message::NotWritten, {path});
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Both sides are upper-cased and escaped alike, so case makes no difference. The key's
        // closing semicolon makes the town match in full: "MILL;BONN;" does not match a stored
        // "MILL;BONNDORF;".
        if (vx::cp1252_upper(after_sixth_field(lines[i])).rfind(key, 0) != 0) continue;
        // Cancelling leaves the file as it was, since nothing has been written yet.
        if (!f_MeldOKCancel(mkWarning, f_Text1(st[adr_text::Address]), adr_message::AlreadyStored, {name})) return;
        // Erasing inside the loop is sound because the break follows at once. One match is
        // removed, and the new line goes to the end of the list, not to the old position.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    lines.push_back(line);
    if (!f_WriteAddressLines(path, lines)) {
        f_MeldOK(mkError, f_Text1(st[adr_text::SaveAddress]), adr_message::NotWritten, {path});
        return;
    }
    f_MeldOK(mkInformation, f_Text1(st[adr_text::SaveAddress]), adr_message::Stored, {name});
    // Reached after a successful write; the error paths return earlier and leave the form open.
    if (CurrentForm) CurrentForm->Close();
}

void P_SaveAndRepairUserAdrList()
{
    // The repair follows whatever the action did, even if no address was stored, and reads the
    // file afresh.
    P_AktiviereAktion(action_code::SaveAddressToList);
    TUserAdrKorrektur().P_RepairUserAdrList();
}

// ---- repair ---------------------------------------------------------------------------

std::vector<std::string> TUserAdrKorrektur::f_SplitFields(const std::string& text, char separator, bool quotes,
                                                          bool trim)
{
    // Quote characters stay in the field text; with quotes set they merely stop a separator
    // between them from splitting. A trailing empty field is not returned, so "a;b;" gives two
    // fields, and the result ends at kMaxAddressFields with the rest dropped.
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : text) {
        if (quotes && c == '"') {
            quoted = !quoted;
            field += c;
        } else if (c == separator && !quoted) {
            fields.push_back(trim ? vx::trim_text(field) : field);
            field.clear();
            if (fields.size() >= kMaxAddressFields) return fields;
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(trim ? vx::trim_text(field) : field);
    return fields;
}

bool TUserAdrKorrektur::f_HasDigit1to9(const std::string& text)
{
    // Zero doesn't count: "00" has no digit in this sense, "10" has one.
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool TUserAdrKorrektur::f_StreetAndTownHaveDigits(const std::string& street, const std::string& town)
{
    return f_HasDigit1to9(street) && f_HasDigit1to9(town);
}

std::string TUserAdrKorrektur::f_RepairUserAdrLine(const std::string& line, int number)
{
    // Quotes are not honoured here, so a semicolon splits wherever it stands.
    std::vector<std::string> f = f_SplitFields(vx::trim_text(line), ';', false, true);
    // At the field bound the split may have lost text, so the line is handed back as it was
    // instead of being rebuilt from an incomplete set.
    if (f.empty() || f.size() >= kMaxAddressFields) return line;
    const std::string no = std::to_string(number);
    if (f[0] != no) f[0] = no;
    while (f.size() < kAddressFieldCount) f.emplace_back();
    // One field too many with field 10 empty: dropping it moves Item 1 from field 11 back to field
    // 10, where f_UserAdrLine puts it.
    if (f.size() == kAddressFieldCount + 1 && f[10].empty()) f.erase(f.begin() + 10);
    // Fields 9 and 10 empty with 11 or 12 filled can mean that the items sit one place too far
    // right, or just that Item 1 is empty. Fields 13 and 14 (Items 4 and 5 in a well-placed line)
    // decide: digits in both, such as a house number and a postcode, leave the line alone.
    if (f[9].empty() && f[10].empty() && (!f[11].empty() || !f[12].empty()) &&
        !f_StreetAndTownHaveDigits(f[13], f[14])) {
        f.erase(f.begin() + 9);
        // Inserted before the last field, so that the remark stays last and the field count is
        // unchanged.
        f.insert(f.end() - 1, std::string());
    }
    if (f.size() > kAddressFieldCount) return line;
    std::string& last = f.back();
    // The last field ends in exactly one added marker: a second repair finds it and appends
    // nothing. The length is tested before the comparison, as size() - 6 would wrap around for a
    // shorter text.
    if (last.empty() || last == "/CRLF/" || last == "[CRLF]")
        last = "[CRLF]";
    else if (last.size() < 6 || last.compare(last.size() - 6, 6, "[CRLF]") != 0)
        last += "[CRLF]";
    return joined(f);
}

void TUserAdrKorrektur::P_RepairUserAdrList()
{
    const std::string path = f_UserAdrListPath();
    std::vector<std::string> lines;
    // An unreadable list is left alone; writing here would replace it with an empty one.
    if (!f_ReadAddressLines(path, lines)) return;
    std::vector<std::string> repaired;
    repaired.reserve(lines.size());
    for (const std::string& l : lines) {
        if (vx::trim_text(l).empty()) continue;
        // Numbered by the lines kept so far, so skipped blank lines leave no gap. A line that
        // f_RepairUserAdrLine hands back unchanged keeps its old number but still takes up a
        // position.
        std::string r = f_RepairUserAdrLine(l, static_cast<int>(repaired.size()) + 1);
        repaired.push_back(r.empty() ? l : std::move(r));
    }
    f_WriteAddressLines(path, repaired);
}

// ---- list page ------------------------------------------------------------------------

namespace {

// Name, town and phone (fields 6, 7, 8) in the order of the sort column,
// upper-cased with the umlauts spelt out as the element lists compare them.
std::string sort_key(const std::string& line, std::int32_t column)
{
    // Views into the line avoid copies, and fields a short line lacks stay empty. For a line
    // "1;;00;;;;Mill;Bonn;12" column 2 gives "BonnMill12" and column 3 "12MillBonn", before
    // folding.
    std::array<std::string_view, 3> f{};
    std::size_t from = 0;
    for (int i = 0; i <= 8 && from <= line.size(); ++i) {
        std::size_t semi = line.find(';', from);
        if (semi == std::string::npos) semi = line.size();
        if (i >= 6) f[std::size_t(i - 6)] = std::string_view(line).substr(from, semi - from);
        from = semi + 1;
    }
    const auto [name, town, phone] = f;
    std::string key;
    key.reserve(name.size() + town.size() + phone.size());
    for (std::string_view part : column == 2   ? std::array<std::string_view, 3>{town, name, phone}
                                 : column == 3 ? std::array<std::string_view, 3>{phone, name, town}
                                               : std::array<std::string_view, 3>{name, town, phone})
        key += part;
    return f_FoldUmlauts(key);
}

} // namespace

void P_FillAddressList()
{
    std::vector<std::string> lines;
    if (!f_ReadAddressLines(f_UserAdrListPath(), lines)) {
        // Emptied so that the page doesn't go on showing lines of an earlier list.
        AwWorkList.clear();
        return;
    }
    const std::int32_t column = sort_column();
    // Each line's key once, not once per comparison.
    std::vector<std::pair<std::string, std::size_t>> order;
    order.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!vx::trim_text(lines[i]).empty()) order.emplace_back(sort_key(lines[i], column), i);
    // Stable, so addresses with equal keys keep their order in the file. The keys come from the
    // full fields; shortening happens afterwards and can't affect the order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> shown;
    shown.reserve(order.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
        std::vector<std::string> f = all_fields(lines[order[n].second]);
        // The number shown is the position in the sorted list, not the one stored in the file.
        f[0] = std::to_string(n + 1);
        for (std::size_t k : {6u, 7u, 8u})
            if (k < f.size()) f[k] = cut_for_list(f[k]);
        shown.push_back(joined(f));
    }
    AwWorkList = std::move(shown);
}

void P_ClearAddressMarks()
{
    for (int n = 1; n <= 4; ++n) {
        TAdresse& a = address(n);
        a.Id.State = 0;
        for (int i = 1; i <= 20; ++i) a.Item[i].State = 0;
        a.Notiz.State = 0;
    }
}

void P_AddressChosen()
{
    // The texts are unescaped in place below, which is right just once for freshly filled fields.
    // A commit that didn't come from a choice must not pass through it.
    if (!CommitFromChoice) return;
    P_ClearAddressMarks();
    TAdresse& a = address(current_address());
    for (int i = 1; i <= 20; ++i) a.Item[i].Text = f_UnescapeCsvOneLine(a.Item[i].Text);
    TString remark;
    P_UnescapeCsvField(a.Notiz.Text, remark);
    a.Notiz.Text = remark.Text;
    const TvxForm* shown = FormTable[fkDat1];
    const std::int32_t page = shown && shown->Visible() ? shown->PageNo : 0;
    // An address page already showing (25 to 28) is kept, page 26 for instance; with another page,
    // or the form absent or hidden, the address overview opens.
    P_GotoPage(static_cast<std::uint8_t>(page >= 25 && page <= 28 ? page : page_id::AddressOverview));
}

void P_NextAdrSortColumn()
{
    // Steps 1, 2, 3 and back to 1. An invalid setting such as 7 reads as 1 and so becomes 2.
    UserCfg.AdrSortSpalte.Code = sort_column() % 3 + 1;
    P_RefreshPage(false, nullptr);
}

std::string f_AddressListCaption(std::int32_t column)
{
    std::string by;
    switch (column) {
    case 2: by = f_AdrItemCaption(5, 2); break;
    case 3: by = f_AdrItemCaption(11, 2); break;
    default: by = f_AdrItemCaption(1, 2) + " / " + f_AdrItemCaption(2, 2); break;
    }
    std::string text = f_Text1(st[adr_text::SortedBy]);
    while (vx::replace_first(text, "%%", by)) {
    }
    return text;
}

void P_FillAddressNames()
{
    const TAdresse& a = address(current_address());
    const std::string i1 = a.Item[1].Text, i2 = a.Item[2].Text, i3 = a.Item[3].Text, i5 = a.Item[5].Text;
    const auto join = [](const std::vector<std::string>& parts) { return vx::trim_text(f_JoinTexts(parts)); };
    const std::array<std::string, 12> variants{
        "",
        vx::trim_text(i1),
        vx::trim_text(i2),
        "",
        join({i1, " ", i2}),
        join({i2, ", ", i1}),
        "",
        join({i1, " ", i2, ", ", i3}),
        join({i2, ", ", i1, ", ", i3}),
        "",
        join({i1, " ", i2, ", ", i5}),
        join({i2, ", ", i1, ", ", i5}),
    };
    // The number in front is the variant's code, which fits the range 0..11 of the row in
    // PA_AddressEntry. It is kept when an empty variant is left out, so codes don't shift. The
    // text goes into field 6, the place of the short name in a stored line. Positions 3, 6 and 9
    // hold the entry "-2" between the groups.
    AwWorkList.clear();
    for (int v = 1; v <= 11; ++v) {
        if (v == 3 || v == 6 || v == 9) {
            AwWorkList.push_back("-2");
            continue;
        }
        const std::string& text = variants[std::size_t(v)];
        if (!text.empty()) AwWorkList.push_back(std::to_string(v) + ";;;;;;" + text + ";;;");
    }
}

void PA_AddressList(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    // The list shows shortened names: it must never be written back.
    vx::gPageSwitch.UserListFile.clear();
    TAdresse& a = address(current_address());
    // The order must follow fields 10 to 30 of f_UserAdrLine: Items 1 to 20, then the remark. An
    // empty reference closes the list.
    std::vector<TValueRec> binding;
    for (int i = 1; i <= 20; ++i) binding.emplace_back(&a.Item[i]);
    binding.emplace_back(&a.Notiz);
    binding.emplace_back(nullptr);
    const std::int32_t column = sort_column();
    std::int32_t y = 12;
    P_LabelRight(&form, y, kListColumn, f_Text1(st[adr_text::AddressList]) + " - " + f_AddressListCaption(column));
    P_HalfRow(y);
    // P_NextAdrSortColumn refreshes the page after changing the column, and lines loaded earlier
    // would still be in the former order.
    ListRefillRequest = true;
    P_RowList(&form, y, kListColumn,
              {.Layout = "0.X", .Caption = st[adr_text::Addresses], .Value = &a.Id, .InfoIds = {adr_help::AddressList},
               .OnCommit = P_AddressChosen,
               .OnList = P_FillAddressList},
              {.Height = f_FreeHeightBelow(form, y, 1.5), .ListIds = {adr_list::Loaded}, .OnExtra = P_NextAdrSortColumn,
               .ExtraHint = f_AddressListCaption(column), .ExtraGlyph = "SB_F5Sort", .FillRecs = binding});
}

void PA_AddressEntry(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    TAdresse& a = address(current_address());
    std::int32_t y = 12;
    for (int i = 1; i <= 5; ++i) P_LabelLeftRight(&form, y, kListColumn, f_AdrItemCaption(i, 1), a.Item[i].Text);
    P_SeparatorRow(&form, y, kListColumn);
    P_HalfRow(y);
    a.Id.Code = 0;
    a.Id.State = 0;
    // A short name already present is kept. The proposal is built like variant 4 of
    // P_FillAddressNames, from Items 1 and 2, and trimmed in case one of them is empty.
    if (a.Id.Text.empty()) a.Id.Text = vx::trim_text(a.Item[1].Text + " " + a.Item[2].Text);
    P_LabelRight(&form, y, kListColumn, f_MeldText(adr_message::SavedWithProject));
    P_HalfRow(y);
    P_RowSelect(&form, y, kListColumn,
                {.Layout = "N.X1", .Caption = st[adr_text::ShortName], .Value = &a.Id, .InfoIds = {adr_help::ShortName},
                 .OnList = P_FillAddressNames},
                {.LowestCode = 0, .HighestCode = 11, .ListIds = {adr_list::Loaded}});
    P_HalfRow(y);
    P_RowButton(&form, y, kListColumn,
                {.Layout = "N.P26", .Caption = st[adr_text::Save], .InfoIds = {adr_help::Save}},
                {.Height = 27, .OnExecute = P_SaveAndRepairUserAdrList, .Glyph = "SB_Save"});
}
