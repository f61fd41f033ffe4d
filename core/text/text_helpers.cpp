/*
 * Cuts, searches, wraps, escapes and formats CP1252 text held as plain bytes, with no changing
 * state shared between calls. Searches mostly go through one helper that gives 1-based positions
 * and 0 for "absent", so callers subtract 1 before they index. Work that ignores case upper-cases
 * both sides with a table that maps one byte to one byte, so a position found in the upper-cased
 * copy also holds in the original. Approval numbers have their umlauts restored and their leading
 * mark removed before token cuts split them for classing or display.
 */
#include "core/text/text_helpers.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/text/text_case.h"

#include <algorithm>

namespace vx {

// Moves only the ends of the view and copies nothing. The casts matter: where char is signed, a
// letter such as 0xE4 would be negative and be trimmed as a blank.
std::string_view trim_blanks_view(std::string_view s) noexcept
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

std::string trim_blanks(std::string_view s) { return std::string(trim_blanks_view(s)); }

// Earlier contents of fields are dropped. The views point into the caller's text, which must
// outlive them. "a;;b" gives "a", "" and "b"; an empty text gives one empty field.
void split_views(std::string_view text, char separator, std::vector<std::string_view>& fields)
{
    fields.clear();
    for (;;) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            fields.push_back(text);
            return;
        }
        fields.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
}

std::vector<std::string> split_fields(std::string_view text, char separator)
{
    std::vector<std::string_view> views;
    split_views(text, separator, views);
    // Each view is copied into a string of its own, so the result does not depend on the life of
    // text.
    return {views.begin(), views.end()};
}

void replace_all(std::string& text, std::string_view what, std::string_view with)
{
    // An empty pattern is found at every position, so the loop below would not end by running out
    // of matches.
    if (what.empty()) return;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + with.size()))
        text.replace(p, what.size(), with);
}

std::string replace_all_exact(std::string_view text, std::string_view what, std::string_view with)
{
    std::string r(text);
    replace_all(r, what, with);
    return r;
}

// Searches the upper-cased copy but takes the kept pieces from the original, whose case is thus
// preserved. With "[SEMI]" replaced by ";", "x[semi]y" matches at 1, appends "x" and ";", goes on
// from 1 + 6 = 7 and ends as "x;y".
std::string replace_all_nocase_cp(std::string_view text, std::string_view what, std::string_view with)
{
    if (what.empty()) return std::string(text);
    const std::string up = cp1252_upper(text);
    const std::string upWhat = cp1252_upper(what);
    std::string r;
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = up.find(upWhat, from);
        if (p == std::string::npos) break;
        r.append(text.substr(from, p - from));
        r.append(with);
        from = p + what.size();
    }
    r.append(text.substr(from));
    return r;
}

namespace {

// 1-based position of the first case-sensitive occurrence, 0 when absent or
// when the pattern is empty.
int pos(std::string_view pattern, std::string_view text)
{
    if (pattern.empty()) return 0;
    const std::size_t p = text.find(pattern);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string replace_first(std::string_view text, std::string_view what, std::string_view with)
{
    const int p = pos(what, text);
    if (p == 0) return std::string(text);
    std::string r(text);
    r.replace(static_cast<std::size_t>(p - 1), what.size(), with);
    return r;
}

// The OEM/ANSI pairs as one string, OEM byte first in each pair.
constexpr std::string_view kOemAnsiPairs("\x81\xFC\x82\xE9\x84\xE4\x8A\xE8\x8E\xC4\x94\xF6\x99\xD6\x9A\xDC"
                                         "\x9B\xD8\x9D\xD8\xAE\xAB\xAF\xBB\xE1\xDF\xF8\xB0\xFC\xB3\xFD\xB2",
                                         32);

// Each prefix is three characters with its dash. The approval functions look up the first three
// characters of a number in this string: "HE-" is found at position 4, "Z-7" gives 0.
constexpr std::string_view kApprovalPrefixesNoCE = "LE-HE-HB-PI-ZU-";

// Quote halves while wrapping: outside the byte range, so that they can never
// be mistaken for text bytes (the original hid quotes behind doubled 0xCC and
// 0xCD bytes, which a text holding those letters would have lost).
constexpr int kApostropheHalf = 0x100 + '\'';
constexpr int kQuoteHalf = 0x100 + '"';

} // namespace
} // namespace vx

using vx::trim_blanks;
using vx::trim_blanks_view;

char f_CharUpper(char c) { return vx::cp1252_upper(c); }

bool f_SameTextUpper(std::string_view a, std::string_view b)
{
    return vx::cp1252_upper(a) == vx::cp1252_upper(b);
}

int f_PosNoCase(std::string_view pattern, std::string_view text)
{
    if (pattern.empty()) return 0;
    // Both copies keep their length, so the position can be used on the caller's text.
    return vx::pos(vx::cp1252_upper(pattern), vx::cp1252_upper(text));
}

// Repeated calls walk through a list: "a;b;c" gives "a" and leaves "b;c". A last field with or
// without a separator behind it leaves source empty in both cases, so the caller cannot tell "a;"
// from "a" afterwards. An empty separator is never found, and the whole source is returned.
std::string f_CutToken(std::string& source, std::string_view separator)
{
    if (source.empty()) return {};
    const int p = vx::pos(separator, source);
    if (p > 0) {
        std::string r = source.substr(0, static_cast<std::size_t>(p - 1));
        source.erase(0, static_cast<std::size_t>(p - 1) + separator.size());
        return r;
    }
    std::string r;
    // The swap hands over the text and leaves source empty without copying.
    r.swap(source);
    return r;
}

std::string f_CutBracketTag(std::string& source)
{
    // A position above 3 demands at least one character in the name: in "[/x/]" the closing "/]"
    // stands at 4, in "[//]" at 3. A source that fails the test is left untouched.
    if (source.rfind("[/", 0) == 0 && vx::pos("/]", source) > 3) {
        // Only "[" goes here, so that the cut at "]" returns the name with both slashes:
        // "[/x/]rest" gives "/x/" and leaves "rest".
        source.erase(0, 1);
        return f_CutToken(source, "]");
    }
    return {};
}

// Cuts n fields from a private copy and keeps the last one: for "a;b;c" and n = 2 the rounds give
// "a", then "b". Past the end the copy is empty and so is each further cut.
std::string f_SemiField(std::string_view text, int n)
{
    std::string rest(text), field;
    for (int i = 1; i <= n; ++i) field = f_CutToken(rest, ";");
    return field;
}

int f_CountSeparators(std::string_view separator, std::string_view text)
{
    const std::string sep = trim_blanks(separator);
    // A separator made of blanks alone is empty after trimming and counts as 0.
    if (sep.empty()) return 0;
    // The loop cuts at ";" whatever the separator; for ";" itself, which has
    // no case and is never trimmed away, it counts exactly its occurrences.
    // The message-file reader asks this for every line it joins.
    if (sep == ";") return static_cast<int>(std::count(text.begin(), text.end(), ';'));
    std::string rest(text);
    int count = 0;
    for (;;) {
        rest = trim_blanks(rest);
        if (rest.empty() || f_PosNoCase(sep, rest) == 0) break;
        // Every round removes at least one character, or the whole rest when it holds no ";", so
        // the loop ends.
        f_CutToken(rest, ";");
        ++count;
    }
    return count;
}

// Blank text gives "-" alone and the suffix is dropped; other text is kept untrimmed, with one
// blank before a non-empty suffix.
std::string f_JoinOrDash(std::string_view text, std::string_view suffix)
{
    if (trim_blanks_view(text).empty()) return "-";
    std::string r(text);
    if (!suffix.empty()) {
        r += ' ';
        r.append(suffix);
    }
    return r;
}

// Takes out the first "!<" and the first ">!" only; the text between them and later markers stay.
std::string f_RemoveMarkers(std::string_view text)
{
    return vx::replace_first(vx::replace_first(text, "!<", ""), ">!", "");
}

std::string f_TextAfterUpTo(std::string_view text, std::string_view start, const std::vector<std::string>& ends)
{
    const int p = vx::pos(start, text);
    if (p == 0) return {};
    std::string r(text.substr(static_cast<std::size_t>(p - 1) + start.size()));
    // Each end is sought in what the ends before it have left, so the text can only get shorter.
    // An end that is absent or empty changes nothing.
    for (const std::string& e : ends) {
        const int q = vx::pos(e, r);
        if (q > 0) r.resize(static_cast<std::size_t>(q - 1));
    }
    return r;
}

// "a!<b>!c" gives "b". When the closing marker is absent, everything after "!<" counts as marked.
std::string f_MarkedPart(std::string_view text)
{
    if (vx::pos("!<", text) == 0) return {};
    // "H&T" is the edition firm's abbreviation; the caption form doubles "&".
    return vx::replace_all_exact(f_TextAfterUpTo(text, "!<", {">!"}), "H&T", "Harvoss && Tebb");
}

// Tabs and control characters go only at the ends, blanks everywhere: " 1 2 " becomes "12", while
// a tab between two characters stays.
void P_RemoveBlanks(std::string& text)
{
    text = trim_blanks(text);
    std::erase(text, ' ');
}

std::string f_WrapText(std::string_view text, int maxLen)
{
    return f_WrapTextProtected(text, "\r\n", std::string_view("\t -.", 4), maxLen);
}

// Walks once over the text as a row of units, remembers the last place where a line may end and
// cuts there when the line gets too long. Finished lines are copied to out as ranges of s, so the
// text itself is never rearranged.
std::string f_WrapTextProtected(std::string_view text, std::string_view breakStr, std::string_view breakChars,
                                int maxLen)
{
    // Quotes are hidden as two units each: the word-wrap rule would never
    // break inside a quoted passage, and a quote takes two columns.
    std::vector<int> s;
    s.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\'')
            s.insert(s.end(), 2, vx::kApostropheHalf);
        else if (c == '"')
            s.insert(s.end(), 2, vx::kQuoteHalf);
        else
            s.push_back(static_cast<unsigned char>(c));
    }
    // Quote halves lie above the byte range; the test keeps them from being narrowed to a char and
    // taken for a break character.
    auto is_break_char = [&](int u) {
        return u < 0x100 && breakChars.find(static_cast<char>(u)) != std::string_view::npos;
    };
    // Takes a signed index because callers ask for the neighbour k - 1, which is -1 at the start
    // of the text.
    auto is_digit_at = [&](long k) {
        return k >= 0 && k < static_cast<long>(s.size()) && s[static_cast<std::size_t>(k)] >= '0' &&
               s[static_cast<std::size_t>(k)] <= '9';
    };
    // Both ends of the text count as blank, so a "-" in the first place can be a sign.
    auto is_blank_at = [&](long k) {
        return k < 0 || k >= static_cast<long>(s.size()) || s[static_cast<std::size_t>(k)] == ' ' ||
               s[static_cast<std::size_t>(k)] == '\t';
    };
    // A number is one word with its sign, its decimals and what follows it
    // after a blank (its unit: "0.3 Pa", "-6,3 Pa", "24 kW"): a reader
    // takes "0." at the end of a line for a whole value.
    auto inside_number = [&](long k) {
        const int c = s[static_cast<std::size_t>(k)];
        // Digits on both sides are required: the point in "0.3" is no break, the full stop in "No.
        // 3" is one.
        if ((c == '.' || c == ',') && is_digit_at(k - 1) && is_digit_at(k + 1)) return true;
        // The dash in " -6" or "(-6" belongs to the number; in "10-20" a digit stands before it,
        // so a line may end there. At k = 0 the blank test is already true and s[k - 1] is not
        // read.
        if (c == '-' && is_digit_at(k + 1) && (is_blank_at(k - 1) || s[static_cast<std::size_t>(k - 1)] == '('))
            return true;
        return f_BlankTiesNumberToUnit(s, static_cast<std::size_t>(k));
    };
    auto same_text_at = [&](std::size_t p, std::string_view what) {
        if (p + what.size() > s.size()) return false;
        for (std::size_t k = 0; k < what.size(); ++k) {
            const int u = s[p + k];
            if (u >= 0x100 || vx::cp1252_upper(static_cast<char>(u)) != vx::cp1252_upper(what[k])) return false;
        }
        return true;
    };

    const long len = static_cast<long>(s.size());
    const long blen = static_cast<long>(breakStr.size());
    std::vector<int> out;
    // col is one more than the units counted on the current line, lineStart the first unit not yet
    // copied to out, and breakPos the last unit that would stay on the line if it were cut now.
    long col = 1, p = 0, lineStart = 0, breakPos = -1;
    bool existingBreak = false;
    while (p < len) {
        const int c = s[static_cast<std::size_t>(p)];
        if (blen > 0 && c == static_cast<unsigned char>(breakStr[0])) {
            existingBreak = same_text_at(static_cast<std::size_t>(p), breakStr);
            if (existingBreak) {
                // Moves to the last unit of the break, so that the whole break is copied with the
                // line it ends.
                p += blen - 1;
                breakPos = p;
            }
        } else if (is_break_char(c) && !inside_number(p)) {
            breakPos = p;
        }
        ++p;
        ++col;
        // A break no further than lineStart is not used, which leaves words longer than a line
        // whole. For "ab cd ef" and maxLen 5, breakPos is 2 when col reaches 6 after "d": "ab " is
        // copied, the blank after "d" is passed over, CRLF is inserted, and the second line is "cd
        // ef".
        if (existingBreak || (col > maxLen && breakPos > lineStart)) {
            // Units already read beyond the break belong to the new line; right after an existing
            // break this gives 1, as at the start.
            col = p - breakPos;
            out.insert(out.end(), s.begin() + lineStart, s.begin() + breakPos + 1);
            // Break characters right after the cut stay on the new line but
            // are not scanned again; no break is inserted when only they
            // remain or when the text breaks there by itself.
            while (p < len && is_break_char(s[static_cast<std::size_t>(p)])) ++p;
            if (!existingBreak && p < len && !same_text_at(static_cast<std::size_t>(p), breakStr))
                for (char b : breakStr) out.push_back(static_cast<unsigned char>(b));
            // May lie before p. The units between were read but not yet copied, and they follow
            // with the next range.
            lineStart = breakPos + 1;
            existingBreak = false;
        }
    }
    // What follows the last cut has not been copied yet; without this the last line would be lost.
    out.insert(out.end(), s.begin() + std::min(lineStart, len), s.end());

    std::string r;
    r.reserve(out.size());
    for (std::size_t k = 0; k < out.size(); ++k) {
        const int u = out[k];
        if (u == vx::kApostropheHalf || u == vx::kQuoteHalf) {
            r += static_cast<char>(u - 0x100);
            // Two equal halves make one quote. Two quotes in a row are four units and come back as
            // two; the pair is never parted, because a cut falls only behind a break character or
            // a break string.
            if (k + 1 < out.size() && out[k + 1] == u) ++k;
        } else {
            r += static_cast<char>(u);
        }
    }
    return r;
}

std::string f_ConvertOemAnsi(std::string_view text, int direction)
{
    std::string r(text);
    if (direction != 1 && direction != 2) return r;
    // One byte replaces one byte, so the length stays the same, and a byte that is not in the
    // table is kept.
    for (char& c : r) {
        const std::size_t i = vx::kOemAnsiPairs.find(c);
        if (i == std::string_view::npos) continue;
        const bool oem = i % 2 == 0; // 1-based odd position
        if (direction == 1 && oem) c = vx::kOemAnsiPairs[i + 1];
        if (direction == 2 && !oem) c = vx::kOemAnsiPairs[i - 1];
    }
    return r;
}

std::string f_OemToAnsi(std::string_view text) { return f_ConvertOemAnsi(text, 1); }

std::string f_RestoreUmlauts(int mode, std::string_view text)
{
    if (mode != 1) return std::string(text);
    struct Pair { const char* from; const char* to; };
    // The order counts: the repairs at the end look for the umlaut the earlier pairs have made.
    // "neuer" first becomes "ne\xFCr" and then "neuer" again. The search is case-sensitive.
    static constexpr Pair pairs[] = {
        {"ae", "\xE4"}, {"Ae", "\xC4"}, {"oe", "\xF6"}, {"Oe", "\xD6"}, {"ue", "\xFC"},
        {"Ue", "\xDC"}, {"sz", "\xDF"},
        // Repairs of words where "ue" is no umlaut (Pueblo, neuer).
        {"\xFC" "blo", "ueblo"}, {"e\xFC" "r", "euer"},
    };
    std::string r(text);
    for (const Pair& p : pairs) r = vx::replace_all_exact(r, p.from, p.to);
    return r;
}

// The second separator becomes ".", every other one "-", whatever stood there: "Z.7-1.33" becomes
// "Z-7.1-33".
std::string f_NormaliseZSeparators(std::string_view text)
{
    std::string r(text);
    int n = 0;
    for (char& c : r)
        if (c == '-' || c == '.') c = ++n == 2 ? '.' : '-';
    return r;
}

std::string f_ApprovalDisplay(std::string_view maker, std::string_view number, bool hideMaker)
{
    std::string r(number);
    if (!hideMaker && !maker.empty()) r = std::string(maker) + " - " + r;
    // Runs over the joined text, so underscores in the maker's name become blanks too.
    std::replace(r.begin(), r.end(), '_', ' ');
    return r;
}

std::string f_ApprovalKind(int mode, std::string_view number)
{
    // The umlauts come first, since their two-letter forms are matched by case and would mostly be
    // missed in upper-cased text.
    std::string n = vx::cp1252_upper(f_RestoreUmlauts(mode, number));
    if (!n.empty() && (n[0] == '>' || n[0] == '<')) n.erase(0, 1);
    if (n.empty()) return "CERT";
    if (n.find('!') != std::string::npos) f_CutToken(n, "!");
    // ">Abc!he-12" has become "HE-12" by now and gives "HE"; "Z-7.1" falls to the next test and
    // gives "ZU". If nothing follows the maker, the empty slice is not found and the result is
    // "CERT".
    if (vx::pos(n.substr(0, 3), vx::kApprovalPrefixesNoCE) > 0) return n.substr(0, 2);
    if (n.rfind("Z-", 0) == 0) return "ZU";
    return "CERT";
}

std::string f_ApprovalText(int mode, std::string_view makerName, std::string_view number, bool hideMaker)
{
    const std::string restored = f_RestoreUmlauts(mode, number);
    std::string n = restored;
    if (!n.empty() && (n[0] == '>' || n[0] == '<')) n.erase(0, 1);
    // A mark with nothing behind it is returned as it was stored.
    if (n.empty()) return restored;
    std::string makerPart;
    if (n.find('!') != std::string::npos) makerPart = f_CutToken(n, "!");
    // Takes the field up to the next "!"; the further fields are not displayed.
    std::string numberPart = f_CutToken(n, "!");
    if (vx::pos(numberPart.substr(0, 3), vx::kApprovalPrefixesNoCE) > 0)
        numberPart.erase(0, 3);
    else if (numberPart.rfind("Z-", 0) == 0)
        numberPart = f_NormaliseZSeparators(numberPart);
    // A maker that equals makerName, ignoring case, is not shown: "Abc!HE-12" gives "12" for the
    // name "ABC" and "Abc - 12" for another one.
    if (f_SameTextUpper(makerName, makerPart)) makerPart.clear();
    return f_ApprovalDisplay(makerPart, numberPart, hideMaker);
}

const std::vector<std::string>& MarkupTags()
{
    // Built on the first call and kept to the end of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> tags = {
        "[@\t]",  "[@N]",   "[@T+]",  "[@T-]",      "[@H+]",       "[@H-]",         "[@F+]",    "[@F-]",
        "[@K+]",  "[@K-]",  "[@U+]",  "[@U-]",      "[@G6]",       "[@G7]",         "[@G8]",    "[@G9]",
        "[@G10]", "[@G11]", "[@G12]", "[@G13]",     "[@G14]",      "[@G15]",        "[@G16]",   "[@G17]",
        "[@G18]", "[@SARIAL]", "[@SSYMBOL]", "[@SWINGDINGS]", "[@STIMES]", "[@SACTIVEFAX]"};
    return tags;
}

void P_StripMarkup(std::string& text)
{
    // Text without any "[@" is left at once, which saves one search and copy for every tag. Only
    // tags in the list are removed; other bracketed text stays.
    if (f_PosNoCase("[@", text) == 0) return;
    for (const std::string& tag : MarkupTags()) text = vx::replace_all_exact(text, tag, "");
}

std::string f_StripMarkup(std::string_view text)
{
    std::string r(text);
    P_StripMarkup(r);
    return r;
}

std::string f_EscapeCsvField(std::string_view text)
{
    std::string r = trim_blanks(text);
    // A single blank stands for an empty field; unescape_csv turns exactly this value back into
    // empty text.
    if (r.empty()) r = " ";
    r = vx::replace_all_exact(r, ";", "[SEMI]");
    return vx::replace_all_exact(r, "\r\n", "[CRLF]");
}

namespace vx {
namespace {
// Reads two spellings of each escape in any case, although f_EscapeCsvField writes only the
// bracketed ones. The caller chooses what a line break becomes: "a[CRLF]b" gives two lines with
// CRLF and "a/b" with "/".
std::string unescape_csv(std::string_view field, std::string_view lineBreak)
{
    if (field == " ") return {};
    std::string r = replace_all_nocase_cp(field, "/SEMIKOLON/", ";");
    r = replace_all_nocase_cp(r, "[SEMI]", ";");
    r = replace_all_nocase_cp(r, "/CRLF/", lineBreak);
    return replace_all_nocase_cp(r, "[CRLF]", lineBreak);
}
} // namespace
} // namespace vx

void P_UnescapeCsvField(std::string_view field, TString& value) { value.Text = vx::unescape_csv(field, "\r\n"); }

std::string f_UnescapeCsvOneLine(std::string_view field) { return vx::unescape_csv(field, "/"); }

std::string f_CleanFileName(std::string_view path, bool alsoSemicolon)
{
    if (path.empty()) return {};
    // "/" separates folders on this platform; stored paths may still carry
    // "\" and drive letters.
    const std::size_t cut = path.find_last_of("\\/:");
    // A path that ends in a separator has an empty name part and comes back unchanged.
    const std::size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
    std::string name(path.substr(nameStart));
    for (char& c : name) {
        if (std::string_view("\\/:?*\"<>|").find(c) != std::string_view::npos || (alsoSemicolon && c == ';'))
            c = '_';
    }
    return std::string(path.substr(0, nameStart)) + name;
}

bool f_IsWebAddress(std::string_view text)
{
    if (text.empty()) return false;
    const std::string up = vx::cp1252_upper(text);
    return up.rfind("WWW.", 0) == 0 || up.rfind("HTTP://WWW.", 0) == 0 || up.rfind("HTTP:\\\\WWW.", 0) == 0;
}

bool f_IsMailAddress(std::string_view text)
{
    const int p = vx::pos("@", text);
    // At least one character must stand on each side of the first "@": "a@b" has p = 2 and size 3
    // and passes, "a@" has size 2 and fails.
    return p >= 2 && p < static_cast<int>(text.size());
}

bool f_HasText(std::string_view text) { return !trim_blanks_view(text).empty(); }

// A line end at the very end opens no further line: "a\r\nb\n" gives "a" and "b". Empty lines in
// between are kept, and text beyond maxLines is dropped.
std::vector<std::string> f_SplitLines(std::string_view text, std::size_t maxLines)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size() && out.size() < maxLines) {
        const std::size_t end = text.find('\n', from);
        std::string line(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    return out;
}
