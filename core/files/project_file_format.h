#pragma once
// The fixed parts of project and template files: the 79-character header,
// the 1000-character summary block of projects and the file kinds.
//
// File layout:
//
//   offset  length  part            present in
//   0       79      header          project and template kinds
//   79      1000    summary block   project kinds only
//   1079    rest    payload         projects (tagged record text, packed or not)
//   79      rest    payload         templates (tagged record text)
//
// Header, 79 characters without separators (positions 1-based):
//
//   chars  width  field             written                         read
//   1-7    7      product           "VORBEX "                       must match exactly
//   8      1      format letter     "C"                             blank reads as "A"
//   9-20   12     program version   e.g. "3.0.0" + 7 blanks         drives migration
//   21-23  3      origin            "WEB" (kind "/"), else "LOC"    no
//   24-26  3      category          by file kind (PRO, WRZ, ...)    yes
//   27-34  8      category number   1000000 + category code         no
//   35-44  10     date              today, DD.MM.YYYY               no
//   45-52  8      checksum          CRC-32, 8 upper-case hex digits  yes
//   53-79  27     blanks            (rest of the reserved fields)   no
//
// The checksum stands in the first reserved field, which every reader of the
// format skips, so files stay readable by any of them. It is the CRC-32
// (the polynomial of zip and PNG) of the whole file with these eight
// characters taken as blanks: header, summary block and payload, as stored
// (packed or not). A single changed bit anywhere, the format letter and the
// version included, changes it. A file whose eight characters are blanks
// was written before the checksum existed and is trusted as before.
//
// Summary block: ";"-ended fields, each group opened by a tag field
// ("/U/;" "/TD/;" "/A/;" "/K/;" "/WK/;" "/WH/;" "/WT/;" "/WB/;" "/SK/;"
// "/SH/;" "/ST/;" "/L/;"), cut or blank-padded to 1000 characters. The
// project folder index copies it without reading the record.
//
// A file kind is one character, the action code of the file command.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string f_HeaderProduct();
char f_HeaderFormatLetter();
std::string f_HeaderOrigin(char FileKind);
std::string f_HeaderCategory(char FileKind);
std::string f_HeaderProductNumber(char FileKind);
std::string f_HeaderDate();
std::string f_HeaderReserved1();
std::string f_HeaderReserved2();

// Puts the 79-character header of the file kind in front of Text, with the
// checksum of the result in the header. Call it last, on the complete text.
void P_PrependFileHeader(std::string& Text, char FileKind);

// Fields of a header text; missing characters give a shorter result.
std::string f_HeaderProductOf(const std::string& Header);
std::string f_HeaderVersionOf(const std::string& Header); // untrimmed
std::string f_HeaderCategoryOf(const std::string& Header);

// Puts the 1000-character summary block of the project EDaten in front of Text.
void P_PrependProjectSummary(std::string& Text, bool WithUserTag);

// The value of the field after Tag (upper-cased first) in a summary block,
// trimmed; empty when the tag is absent.
std::string f_SummaryValue(const std::string& Summary, const std::string& Tag);

// True when the address items of the summary block (between "/A/;" and
// "/K/") carry a marker of an automatic run.
bool f_IsAutomationProject(const std::string& Text);

// Dialog group of the file kind: the index into UserCfg.LastDialog, 0 = none.
int f_FileKindFolderIndex(char FileKind);

namespace vx {

inline constexpr std::size_t kFileHeaderLength = 79;
inline constexpr std::size_t kSummaryBlockLength = 1000;
inline constexpr std::size_t kChecksumOffset = 44; // 0-based: characters 45 to 52
inline constexpr std::size_t kChecksumWidth = 8;

// CRC-32 (reflected polynomial 0xEDB88320, the one of zip and PNG).
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

enum class FileChecksum {
    Absent,   // blanks: a file written before the checksum existed
    Matches,
    Damaged,  // a checksum that does not match, or characters that are none
};
// The checksum test of a whole file text that begins with a header.
FileChecksum file_checksum(std::string_view fileText);
// Writes the checksum of the whole text into its header.
void stamp_file_checksum(std::string& fileText);

// The format letter of a header as the opening of a project takes it: a
// blank reads as "A"; a control character, a byte of 0x80 or above or a
// missing character is no format letter (0 is returned).
unsigned char header_format_byte(std::string_view header);

// The header of a file kind with a given version and date text (the header
// routines pass the program version and today).
std::string file_header(char kind, std::string_view version, std::string_view date);

// The date field for a calendar day.
std::string header_date(int year, int month, int day);

// What the summary block shows, gathered from the project and its
// neighbours; the texts of the text table are already in their singular form.
struct ProjectSummaryParts {
    std::string User;                    // the logged-in user, for "/U/"
    std::string Tagesdatum;              // date text of the project documents
    std::vector<std::string> AddressItems; // items 1, 2, 4, 5 of addresses 1..4 (16 texts)
    std::string WerzKindText;            // entry 722 (one heat generator) or 1582
    std::string WerzCountText;           // entry 25 with "%%" replaced by the count
    std::vector<std::string> WerzKategorie, WerzHersteller, WerzTyp, WerzBrennstoff;
    std::vector<std::string> SchoKategorie, SchoHersteller, SchoTyp;
    std::vector<std::string> LvbKategorie; // networks whose combustion-air proof is asked
    std::string LvbText;                   // entry 2497
};

// The summary block of the parts, exactly 1000 characters.
std::string summary_block(const ProjectSummaryParts& parts, bool with_user_tag);

// The parts of the current project (EDaten, the text table, the engine's
// heat-generator count and the logged-in user).
ProjectSummaryParts project_summary_parts();

} // namespace vx
