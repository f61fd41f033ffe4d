/*
 * Builds, stamps and reads back the fixed text in front of a project or template payload. Writing
 * goes from the inside out: a project first gets its summary block, then P_PrependFileHeader sets
 * the header before everything and stamps the checksum over the finished text. A change to the
 * text after that leaves a stale checksum, which file_checksum reports as Damaged. Header fields
 * have no separators and are read back by position, so each writer must keep its exact width;
 * summary fields are found by their tag instead.
 */
#include "core/files/project_file_format.h"

#include "core/base/version.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include <zlib.h>

namespace {

// Blank-padded to width and cut to width.
std::string fit(std::string_view s, std::size_t width)
{
    std::string r(s.substr(0, width));
    r.resize(width, ' ');
    return r;
}

// Pascal Copy(s, pos, count): 1-based, shorter at the end of s.
std::string copy_text(const std::string& s, std::size_t pos, std::size_t count)
{
    // Position 0 would wrap round in pos - 1, and a start beyond the end would make substr throw,
    // so both give an empty text.
    if (pos < 1 || pos > s.size()) return {};
    return s.substr(pos - 1, count);
}

// The text before the first ";" (the whole text without one).
std::string_view first_field(std::string_view s)
{
    return s.substr(0, s.find(';'));
}

} // namespace

std::string f_HeaderProduct()
{
    return fit(vx::cp1252_upper(vx::kProgramName), 7);
}

char f_HeaderFormatLetter()
{
    return 'C';
}

std::string f_HeaderOrigin(char FileKind)
{
    return FileKind == '/' ? "WEB" : "LOC";
}

std::string f_HeaderCategory(char FileKind)
{
    // The ranges run over character codes: "-" to "2" takes in - . / 0 1 2. The kind "3" lies
    // between the two ranges and ends in the default, XXX.
    if ((FileKind >= '-' && FileKind <= '2') || (FileKind >= '4' && FileKind <= '6')) return "PRO";
    switch (FileKind) {
    case '>':
    case '?':
        return "WRZ";
    case '@':
    case 'A':
        return "VER";
    case 'B':
    case 'C':
        return "SCH";
    case 'D':
    case 'E':
        return "RUB";
    case 'F':
    case 'G':
        return "NOT";
    default:
        return "XXX";
    }
}

std::string f_HeaderDate()
{
    // tm_year counts from 1900 and tm_mon from 0: 124, 2, 5 becomes 05.03.2024 in local time.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return vx::header_date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string f_HeaderReserved1()
{
    // The fields before this one take 7+1+12+3+3+8+10 = 44 characters, so it begins at
    // kChecksumOffset and its first eight blanks are later overwritten by the stamp.
    return std::string(15, ' ');
}

std::string f_HeaderReserved2()
{
    return std::string(15, ' ');
}

void P_PrependFileHeader(std::string& Text, char FileKind)
{
    // The header must be in place before the stamp, because the checksum covers the header and is
    // written into it.
    Text.insert(0, vx::file_header(FileKind, vx::kVersionString, f_HeaderDate()));
    vx::stamp_file_checksum(Text);
}

namespace vx {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::string_view kBlankChecksum = "        ";

// Upper-case digits only, as written: a letter whose case changed is a
// changed bit like any other.
int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The checksum of a file text: its bytes with the checksum field as blanks.
std::uint32_t text_checksum(std::string_view text)
{
    // Running one CRC through the three pieces gives the CRC of the whole text with a blank field,
    // without copying the text. The field's own content is not read, so stamping twice gives the
    // same digits. Both callers first check for 52 characters; on a shorter text the last substr
    // would throw.
    std::uint32_t c = crc32(text.substr(0, kChecksumOffset));
    c = crc32(kBlankChecksum, c);
    return crc32(text.substr(kChecksumOffset + kChecksumWidth), c);
}

} // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc)
{
    // zlib's CRC-32 is the same code and far faster than a byte table.
    uLong c = crc;
    while (!bytes.empty()) {
        // zlib takes the length as uInt, so a very long text is fed in pieces of at most 2^30
        // bytes, each continuing from the CRC of the one before.
        const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        c = ::crc32(c, reinterpret_cast<const Bytef*>(bytes.data()), n);
        bytes.remove_prefix(n);
    }
    return static_cast<std::uint32_t>(c);
}

void stamp_file_checksum(std::string& fileText)
{
    if (fileText.size() < kChecksumOffset + kChecksumWidth) return;
    const std::uint32_t c = text_checksum(fileText);
    // The highest digit comes first: for 0x1A2B3C4D, i = 0 shifts by 28 and writes "1", i = 7
    // shifts by 0 and writes "D". file_checksum reads in the same order.
    for (std::size_t i = 0; i < kChecksumWidth; ++i)
        fileText[kChecksumOffset + i] = kHex[(c >> (4 * (kChecksumWidth - 1 - i))) & 0xF];
}

FileChecksum file_checksum(std::string_view fileText)
{
    if (fileText.size() < kChecksumOffset + kChecksumWidth) return FileChecksum::Absent;
    const std::string_view field = fileText.substr(kChecksumOffset, kChecksumWidth);
    if (field.find_first_not_of(' ') == std::string_view::npos) return FileChecksum::Absent;
    std::uint32_t stored = 0;
    for (const char ch : field) {
        const int v = hex_value(ch);
        // A partly blank field also ends here, since a blank is no digit; just a field of eight
        // blanks counts as Absent.
        if (v < 0) return FileChecksum::Damaged;
        stored = (stored << 4) | static_cast<std::uint32_t>(v);
    }
    return stored == text_checksum(fileText) ? FileChecksum::Matches : FileChecksum::Damaged;
}

unsigned char header_format_byte(std::string_view header)
{
    if (header.size() < 8) return 0;
    const auto c = static_cast<unsigned char>(header[7]);
    // The blank has to be caught before the range test, which would let 0x20 through as a letter
    // of its own.
    if (c == ' ') return 'A';
    if (c < 0x20 || c >= 0x7F) return 0;
    return c;
}

} // namespace vx

std::string f_HeaderProductOf(const std::string& Header)
{
    return copy_text(Header, 1, 7);
}

std::string f_HeaderVersionOf(const std::string& Header)
{
    return copy_text(Header, 9, 12);
}

std::string f_HeaderCategoryOf(const std::string& Header)
{
    return copy_text(Header, 24, 3);
}

std::string f_SummaryValue(const std::string& Summary, const std::string& Tag)
{
    const std::string tag = vx::cp1252_upper(Tag);
    // An empty tag would be found at position 0 and return an unrelated field, so it is treated as
    // absent. Upper-casing applies to the tag alone, and the summary is searched as it stands.
    const std::size_t at = tag.empty() ? std::string::npos : Summary.find(tag);
    if (at == std::string::npos) return {};
    std::string_view rest = std::string_view(Summary).substr(at);
    const std::size_t end_of_tag = rest.find(';');
    if (end_of_tag == std::string_view::npos) return {};
    rest.remove_prefix(end_of_tag + 1);
    return vx::trim_blanks(first_field(rest));
}

bool f_IsAutomationProject(const std::string& Text)
{
    const std::size_t a = Text.find("/A/");
    const std::size_t k = Text.find("/K/");
    // Adjoining tags can overlap: in "/A/K/" the second starts at 2, before the 4 characters of
    // "/A/;" end. The comparison with a + 4 below then gives an empty text instead of a wrapped
    // length.
    if (a == std::string::npos || k == std::string::npos || a >= k) return false;
    // Between the end of "/A/;" and the start of "/K/": the address items.
    const std::string items = k > a + 4 ? vx::cp1252_upper(std::string_view(Text).substr(a + 4, k - a - 4)) : "";
    for (const char* marker : {">>>VBXMAT<<<", ">>>ENGINE<<<", ">>>AUTOMAT<<<"}) {
        if (items.find(marker) != std::string::npos) return true;
    }
    return false;
}

int f_FileKindFolderIndex(char FileKind)
{
    // Kinds such as "/" or "0" belong to category PRO in the header and still have no dialog group
    // here; of the PRO kinds, "-" and "." alone give 1.
    switch (FileKind) {
    case '-':
    case '.':
        return 1;
    case '>':
    case '?':
        return 6;
    case '@':
    case 'A':
        return 7;
    case 'B':
    case 'C':
        return 8;
    case 'D':
    case 'E':
        return 9;
    case 'F':
    case 'G':
        return 3;
    case 'H':
    case 'I':
    case 'J':
    case 'K':
        return 4;
    case 'L':
    case 'M':
    case 'N':
        return 5;
    case 'O':
        return 10;
    case 'P':
    case 'Q':
    case 'R':
        return 11;
    default:
        return 0;
    }
}

void P_PrependProjectSummary(std::string& Text, bool WithUserTag)
{
    // Has to run before P_PrependFileHeader, so that the block lands at offset 79 and is part of
    // the checksum.
    Text.insert(0, vx::summary_block(vx::project_summary_parts(), WithUserTag));
}

namespace vx {

std::string header_date(int year, int month, int day)
{
    // The readers never look at the date; a German short date fills the
    // ten characters exactly.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, year);
    // A five-digit year would make eleven characters and shift the fields behind it, so the text
    // is cut to ten.
    return fit(buf, 10);
}

std::string file_header(char kind, std::string_view version, std::string_view date)
{
    std::string h;
    h.reserve(kFileHeaderLength);
    h += f_HeaderProduct();
    h += f_HeaderFormatLetter();
    h += fit(version, 12);
    h += f_HeaderOrigin(kind);
    h += f_HeaderCategory(kind);
    h += f_HeaderProductNumber(kind);
    h += fit(date, 10);
    h += f_HeaderReserved1();
    h += f_HeaderReserved2();
    while (h.size() <= 78) h += ' ';
    // The parts add up to 74 characters and the loop adds five blanks. resize by itself would pad
    // with zero bytes; after the loop it can just cut.
    h.resize(kFileHeaderLength);
    return h;
}

std::string summary_block(const ProjectSummaryParts& parts, bool with_user_tag)
{
    std::string block;
    const auto field = [&block](std::string_view text) {
        block += text;
        block += ';';
    };
    // In the groups of heat generators, products and networks a text that the
    // block already holds (in any case, also inside a longer text) is left
    // out, so the block keeps room for distinct search words.
    const auto distinct = [&block, &field](const std::vector<std::string>& texts) {
        // Position 0 means not found. The search covers the whole block so far, so a maker listed
        // under "/WH/" is not repeated under "/SH/".
        for (const auto& t : texts) {
            if (f_PosNoCase(t, block) == 0) field(t);
        }
    };
    if (with_user_tag) {
        field("/U/");
        field(parts.User);
    }
    field("/TD/");
    field(parts.Tagesdatum);
    field("/A/");
    // Sixteen fields are written even when items are missing, as empty ones, so the group keeps
    // its field count.
    for (std::size_t i = 0; i < 16; ++i) field(i < parts.AddressItems.size() ? parts.AddressItems[i] : "");
    field("/K/");
    field(parts.WerzKindText);
    field(parts.WerzCountText);
    field("/WK/");
    distinct(parts.WerzKategorie);
    field("/WH/");
    distinct(parts.WerzHersteller);
    field("/WT/");
    distinct(parts.WerzTyp);
    field("/WB/");
    distinct(parts.WerzBrennstoff);
    field("/SK/");
    distinct(parts.SchoKategorie);
    field("/SH/");
    distinct(parts.SchoHersteller);
    field("/ST/");
    distinct(parts.SchoTyp);
    field("/L/");
    distinct(parts.LvbKategorie);
    if (!parts.LvbKategorie.empty()) field(parts.LvbText);
    // When the texts exceed 1000 characters the end is lost, so the groups written last go first.
    return fit(block, kSummaryBlockLength);
}

} // namespace vx
