#pragma once
// Small text functions over CP1252 byte strings: fields of ";"-separated
// lines, markers, wrapping, the escapes of ";"-files, file-name cleaning, the
// OEM/ANSI pairs, umlauts from their two-letter substitutes, the display form
// of approval numbers and the removal of print markup. Positions passed to
// and returned by these functions are 1-based (0 means "not found"), as in
// the stored list formats that describe them.
//
// Upper-casing and case-insensitive comparison use the fixed CP1252 table of
// text_case.h, never the C locale.
#include "core/values/value_records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---- case --------------------------------------------------------------------

char f_CharUpper(char c);
bool f_SameTextUpper(std::string_view a, std::string_view b);
// Position of the first case-insensitive occurrence of pattern in text; 0
// when absent and always 0 for an empty pattern.
int f_PosNoCase(std::string_view pattern, std::string_view text);

// ---- fields and tokens ------------------------------------------------------

// The text before the first separator; source loses it and the separator.
// Without a separator the whole source is the result and source becomes empty.
std::string f_CutToken(std::string& source, std::string_view separator);
// A leading bracket tag "[/name/]": returns "/name/", source keeps the rest.
std::string f_CutBracketTag(std::string& source);
// The n-th ";"-field (n >= 1; empty beyond the last field and for n < 1).
std::string f_SemiField(std::string_view text, int n);
// Number of ";"-fields cut while the rest still holds the separator.
int f_CountSeparators(std::string_view separator, std::string_view text);
std::string f_JoinOrDash(std::string_view text, std::string_view suffix);

// ---- markers -----------------------------------------------------------------

std::string f_RemoveMarkers(std::string_view text);
std::string f_MarkedPart(std::string_view text);
std::string f_TextAfterUpTo(std::string_view text, std::string_view start,
                            const std::vector<std::string>& ends);

// ---- blanks and lines ----------------------------------------------------------

// The lines of a text (LF or CR LF ends), at most maxLines of them.
std::vector<std::string> f_SplitLines(std::string_view text, std::size_t maxLines);
void P_RemoveBlanks(std::string& text);

// ---- wrapping -------------------------------------------------------------------

// Breaks after blanks, tabs, "-" and "." so that lines stay within max
// columns where possible; words longer than a line stay whole; line breaks
// already in the text are kept. Lines are separated by CRLF. A number is
// never cut: not after its sign, not between its digits and decimals, and
// not between it and the word after it (its unit).
std::string f_WrapText(std::string_view text, int maxLen);
std::string f_WrapTextProtected(std::string_view text, std::string_view breakStr, std::string_view breakChars,
                                int maxLen);

// True when the blank at index at ties the number before it to the word after
// it, its unit ("16.5 Pa", "-6,3 Pa", "41 m³/h", "(24 kW"): a line is never broken
// there, neither in the columns above nor by a writer that measures its
// lines. The number is the whole word before the blank (digits with their
// separators, after an opening bracket or a sign), so "word1 word2" breaks;
// the word after it is anything but another number. The text is anything
// indexed by characters that compare with '0'..'9' and ' ' (a string, a wide
// string, the wrap routine's units).
template <class Text>
bool f_BlankTiesNumberToUnit(const Text& text, std::size_t at)
{
    const auto at_k = [&](std::size_t k) { return static_cast<long>(text[k]); };
    const auto digit = [&](std::size_t k) { return at_k(k) >= '0' && at_k(k) <= '9'; };
    const auto blank = [&](std::size_t k) { return at_k(k) == ' ' || at_k(k) == '\t'; };
    if (at == 0 || at + 1 >= text.size() || at_k(at) != ' ' || !digit(at - 1) || blank(at + 1) ||
        digit(at + 1))
        return false;
    std::size_t from = at;
    while (from > 0 && (digit(from - 1) || at_k(from - 1) == '.' || at_k(from - 1) == ',')) --from;
    if (from == at || !digit(from)) return false;
    if (from > 0 && (at_k(from - 1) == '-' || at_k(from - 1) == '+')) --from;
    if (from > 0 && at_k(from - 1) == '(') --from;
    return from == 0 || blank(from - 1);
}

// ---- code pages and umlauts ----------------------------------------------------

// Direction 1: OEM (code page 850) to ANSI (1252) for the 16 pairs of the
// table; direction 2: back. Other directions leave the text alone.
std::string f_ConvertOemAnsi(std::string_view text, int direction);
std::string f_OemToAnsi(std::string_view text);
// Mode is the user's language code; only 1 restores the umlauts.
std::string f_RestoreUmlauts(int mode, std::string_view text);

// ---- approval numbers -----------------------------------------------------------
// Stored form: [">" or "<"] [maker "!"] number ["!" further fields ...].

std::string f_NormaliseZSeparators(std::string_view text);
std::string f_ApprovalDisplay(std::string_view maker, std::string_view number, bool hideMaker);
std::string f_ApprovalKind(int mode, std::string_view number);
std::string f_ApprovalText(int mode, std::string_view makerName, std::string_view number, bool hideMaker);

// ---- markup, ";"-file fields, file names ----------------------------------------

// The 30 inline print-markup tags, in the order they are removed.
const std::vector<std::string>& MarkupTags();
std::string f_StripMarkup(std::string_view text);
void P_StripMarkup(std::string& text);
// A field for a ";"-separated file: trimmed, " " when empty, ";" as "[SEMI]"
// and CRLF as "[CRLF]".
std::string f_EscapeCsvField(std::string_view text);
void P_UnescapeCsvField(std::string_view field, TString& value);
std::string f_UnescapeCsvOneLine(std::string_view field);
// Replaces the characters no file system accepts in the file-name part of a
// path (and ";" when asked). The folder part ends at the last "\", "/" or ":".
std::string f_CleanFileName(std::string_view path, bool alsoSemicolon);

// ---- tests ----------------------------------------------------------------------

bool f_IsWebAddress(std::string_view text);
bool f_IsMailAddress(std::string_view text);
bool f_HasText(std::string_view text);

namespace vx {
// Leading and trailing characters with codes 0..32 removed.
std::string_view trim_blanks_view(std::string_view s) noexcept;
std::string trim_blanks(std::string_view s);
// The fields of text between the separators, as views into it (one field
// for a text without a separator, an empty one at each end a separator
// stands at). The data files are split into thousands of such lines.
void split_views(std::string_view text, char separator, std::vector<std::string_view>& fields);
// The same fields as texts of their own.
std::vector<std::string> split_fields(std::string_view text, char separator = ';');
// Every occurrence, left to right, case-sensitive; the search goes on after
// each replacement, so that a replacement is never searched again.
void replace_all(std::string& text, std::string_view what, std::string_view with);
std::string replace_all_exact(std::string_view text, std::string_view what, std::string_view with);
// Every occurrence, left to right, ignoring case (CP1252 table).
std::string replace_all_nocase_cp(std::string_view text, std::string_view what, std::string_view with);
} // namespace vx
