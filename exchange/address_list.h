#pragma once
// The user's own address list "User_ADR.csv": project addresses stored for
// reuse, one address per line of 31 ";"-separated fields (0 line number,
// 2 "00", 6 display name, 7 postal code and town, 8 phone, 10..29 the items
// 1..20, 30 the remark), every text field escaped ("[SEMI]", "[CRLF]", a
// single blank for an empty value). The entry page stores the current
// project address, the list page takes one back. The file is read with
// bounded line counts and lengths and written whole through the atomic
// writer.
#include "core/values/value_records.h"
#include "exchange/exchange_service.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TvxForm;
struct TAdresse;

inline constexpr std::size_t kMaxAddressListLines = 20000;
inline constexpr std::size_t kMaxAddressLineLength = 32768;
inline constexpr std::int64_t kMaxAddressListBytes = 32 * 1024 * 1024;
// A line is split into at most this many fields; more fields than the
// layout's 31 leave the line as it is anyway.
inline constexpr std::size_t kMaxAddressFields = 64;
inline constexpr std::size_t kAddressFieldCount = 31;
// The list page shows names, towns and phones up to this length.
inline constexpr std::size_t kAddressListShownLength = 40;

// The file: in the user's folder when AdrSaveOrt is 2 (or the user
// administration says so) and always in edition 45, else in the common
// user folder.
std::string f_UserAdrListPath();
// A field of the list: line breaks of any kind unified, then escaped.
std::string f_AddressListField(const std::string& text);
// The line that stores address a.
std::string f_UserAdrLine(const TAdresse& a);
// The lines of a list file (without line ends, a last empty line left out);
// false when the file is missing, unreadable or beyond the bounds.
bool f_ReadAddressLines(const std::string& path, std::vector<std::string>& lines);
// Writes the lines, each ended by CR LF, through the atomic writer.
bool f_WriteAddressLines(const std::string& path, const std::vector<std::string>& lines);

// The entry page's save button: stores the current address, then repairs
// the list.
void P_SaveAndRepairUserAdrList();

// Brings every line of the list to the current layout; created for one
// repair.
class TUserAdrKorrektur {
public:
    // Empty lines go, the others are repaired and renumbered by their new
    // position; any failure leaves the file as it was.
    void P_RepairUserAdrList();
    // The line repaired as line number `number`; the input unchanged when it
    // cannot be brought to the layout.
    std::string f_RepairUserAdrLine(const std::string& line, int number);
    // Splits at the separator (a double quote toggles a quoted part when
    // quotes is on), each field trimmed when asked; an empty text after the
    // last separator is no field.
    static std::vector<std::string> f_SplitFields(const std::string& text, char separator, bool quotes, bool trim);
    static bool f_StreetAndTownHaveDigits(const std::string& street, const std::string& town);
    static bool f_HasDigit1to9(const std::string& text);
};

// The list page's fill callback: the lines sorted by the sort column (name,
// town and phone of each line in the column's order, compared without regard
// to case; lines that compare equal keep the file's order), each numbered
// from 1 and its name, town and phone cut to 40 characters.
void P_FillAddressList();
// After a line of the list was chosen: the current address gets its items
// (line breaks as "/") and remark (line breaks restored); the address page
// on display, else the overview, is shown again.
void P_AddressChosen();
void P_NextAdrSortColumn();
std::string f_AddressListCaption(std::int32_t column);
// The display-name variants of the entry page's name row.
void P_FillAddressNames();
// Clears the state words of every project address field.
void P_ClearAddressMarks();

void PA_AddressList(TvxForm& form);
void PA_AddressEntry(TvxForm& form);
