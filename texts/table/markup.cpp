/*
 * Provides letter-case and search helpers for cp1252 text and resolves the markup of the program's
 * texts: two parts as "singular|plural", "$" key references, "[[...]]" regional words and letters
 * in braces. P_NormalizeText applies the replacements in a fixed order and gets table texts
 * through P_ExpandKeyRefs, which uses an index over gTexts.TstKeys. f_TextPart cuts out one part
 * and has P_ExpandTerms decline it. The joining and decorating functions build on it and treat
 * both parts alike, so their results can be joined again.
 */
#include "texts/table/markup.h"

#include "core/base/cp1252.h"
#include "core/context/core_context.h"
#include "texts/table/grammar.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "core/numbers/number_text.h"
#include "core/text/text_case.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

using namespace vx::literals;

namespace vx {

char cp_upper(char c) noexcept { return cp1252_upper(c); }

// Letters from 0xC0 to 0xDE lie 0x20 below their small forms, as in ASCII; 0xD7 in that range is
// the multiplication sign and has to stay. The four letters in the switch lie outside this
// pattern.
char cp_lower(char c) noexcept
{
    auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 0x20);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 0x20);
    switch (u) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

std::string cp_upper(std::string s)
{
    for (char& c : s) c = cp_upper(c);
    return s;
}

std::string cp_lower(std::string s)
{
    for (char& c : s) c = cp_lower(c);
    return s;
}

// An empty needle is found at from itself, as std::string::find does it.
std::size_t find_nocase(const std::string& hay, const std::string& needle, std::size_t from)
{
    if (needle.empty()) return from <= hay.size() ? from : std::string::npos;
    if (hay.size() < needle.size()) return std::string::npos;
    // Texts are searched for words they mostly do not hold: a place is
    // compared further only where the needle's first letter stands.
    const auto up = [](char c) { return kCp1252Upper[static_cast<unsigned char>(c)]; };
    const unsigned char first = up(needle[0]);
    const std::size_t n = needle.size();
    // The sum is on the left because hay.size() - n is not needed then, and a from beyond the end
    // simply finds nothing.
    for (std::size_t i = from; i + n <= hay.size(); ++i) {
        if (up(hay[i]) != first) continue;
        std::size_t k = 1;
        while (k < n && up(hay[i + k]) == up(needle[k])) ++k;
        if (k == n) return i;
    }
    return std::string::npos;
}

void replace_all_nocase(std::string& text, const std::string& what, const std::string& with)
{
    if (what.empty()) return;
    std::size_t pos = 0;
    while ((pos = find_nocase(text, what, pos)) != std::string::npos) {
        text.replace(pos, what.size(), with);
        // Continuing behind the inserted text keeps the loop finite even if the replacement
        // contains the searched word.
        pos += with.size();
    }
}

bool replace_first(std::string& text, const std::string& what, const std::string& with)
{
    auto pos = text.find(what);
    if (pos == std::string::npos) return false;
    text.replace(pos, what.size(), with);
    return true;
}

// Takes single bytes off the end until the rest fits. The dots are added afterwards and are not
// part of the measured width; if nothing fits they are all that remains.
std::string fit_text_width(const text_width_fn& width_of, const std::string& text, int width)
{
    std::string r = text;
    bool cut = false;
    while (!r.empty() && width_of(r) > width) {
        r.pop_back();
        cut = true;
    }
    if (cut) r += "...";
    return r;
}

} // namespace vx

using vx::gTexts;

// "Rohr|Rohre" gives "Rohr" for part 1 and "Rohre" for part 2. A text without a bar serves as both
// parts, and any other part number returns the text with its bar.
std::string f_TextPart(const std::string& text, int part, bool expand)
{
    std::string r;
    auto bar = text.find('|');
    if (bar == std::string::npos || (part != 1 && part != 2))
        r = text;
    else if (part == 1)
        r = text.substr(0, bar);
    else
        r = text.substr(bar + 1);
    if (expand) P_ExpandTerms(r);
    return r;
}

std::string f_Text(const std::string& text) { return f_TextPart(text, 0, true); }
std::string f_Text1(const std::string& text) { return f_TextPart(text, 1, true); }
std::string f_Text2(const std::string& text) { return f_TextPart(text, 2, true); }
std::string f_PrintText1(const std::string& text) { return f_Text1(text); }

namespace vx {
struct TTstKeyIndex {
    // Key to its lowest position in TstKeys.
    std::unordered_map<std::string, int> First;
    std::size_t Covered = 0; // TstKeys[0, Covered) are in First
};
} // namespace vx

namespace {

// Ends a key after "$". Characters that are not listed, such as ":" or "|", become part of the
// key.
bool is_key_end(char c)
{
    constexpr std::string_view ends = " ;,-/.)~<>\xAB\xBB";
    return ends.find(c) != std::string_view::npos;
}

// The first entry of the upper-cased key, as a scan of TstKeys from the
// start finds it. Asked tens of thousands of times while the texts and lists
// are read, so the keys are indexed; while the table loads, the index takes
// in the keys appended since the last lookup, and a lookup during the load
// sees the keys read so far, as the scan does.
int find_key(const std::string& key)
{
    const std::string up = vx::cp_upper(key);
    if (up.empty()) return -1;
    const auto& keys = gTexts.TstKeys;
    auto& index = gTexts.TstKeyIndex;
    for (int round = 0; round < 2; ++round) {
        // An index that covers more keys than the table holds was built before the table shrank,
        // so it is started anew.
        if (!index || index->Covered > keys.size()) index = std::make_shared<vx::TTstKeyIndex>();
        // emplace leaves an existing entry alone, so the first of two equal keys is kept.
        for (; index->Covered < keys.size(); ++index->Covered)
            index->First.emplace(keys[index->Covered], static_cast<int>(index->Covered));
        const auto it = index->First.find(up);
        // A miss does not lead to a rebuild: a key edited in place is not found under its new name
        // until the index is built again.
        if (it == index->First.end()) return -1;
        const auto at = static_cast<std::size_t>(it->second);
        // The stored position is checked against the table, since a key may have been changed
        // after it was indexed. The second round then works with a fresh index.
        if (keys[at] == up) return it->second;
        // The keys were edited in place without text_keys_changed(): build
        // the index again.
        index.reset();
    }
    return -1;
}

} // namespace

// With a key ROHR whose text is "Rohr|Rohre", part 1 turns "ein $rohr." into "ein rohr.": the full
// stop ends the key, and the small first letter of the reference passes to the value. Every round
// removes at least one "$" and inserts none, which is why the loop ends.
void P_ExpandKeyRefs(std::string& text, int part, bool expand)
{
    if (text.empty()) return;
    std::size_t dollar;
    while ((dollar = text.find('$')) != std::string::npos) {
        std::size_t end = dollar + 1;
        while (end < text.size() && !is_key_end(text[end])) ++end;
        const std::string key = text.substr(dollar + 1, end - dollar - 1);
        if (key.empty()) {
            // A "$" without a key has to become another character, or the search would stop at it
            // forever.
            text[dollar] = '*';
            continue;
        }
        const int found = find_key(key);
        // An unknown key loses its "$" and stays as a plain word. The upper bound keeps the index
        // within the texts of st.
        if (found < 0 || found > vx::kTstLast) {
            text.erase(dollar, 1);
            continue;
        }
        std::string value = f_TextPart(gTexts.st[found], part, expand);
        // A value that still holds "$" (a text loaded before this rule, or a
        // table filled by hand) would let a self-reference loop forever: its
        // "$" are dropped, the key words stay.
        value.erase(std::remove(value.begin(), value.end(), '$'), value.end());
        // A key that starts with a digit has no small form and is treated like a capital.
        const char first = key[0];
        if (vx::cp_upper(first) != first)
            value = f_LowerFirst(value);
        else
            value = f_UpperFirst(value);
        // The reference is the first "$" of the text, where the key starts.
        text.replace(dollar, 1 + key.size(), value);
    }
}

void P_ExpandRegionalWords(std::string& text)
{
    if (text.find("[[") == std::string::npos) return;
    // The list counts from 1, and at most 100 entries are read even if the count is higher.
    for (int i = 1; i <= gTexts.RegionalWordCount && i <= 100; ++i) {
        if (text.find("[[") == std::string::npos) break;
        const auto& pair = gTexts.RegionalWords[i];
        vx::replace_all_nocase(text, "[[" + pair.Key + "]]", pair.Word);
    }
    // A word without an entry stays and loses just its brackets: "[[Wort]]" becomes "Wort".
    vx::replace_all(text, "[[", "");
    vx::replace_all(text, "]]", "");
}

void P_UnmarkUmlautSpelling(std::string& text)
{
    vx::replace_all(text, "(ae)", "ae");
    vx::replace_all(text, "(oe)", "oe");
    vx::replace_all(text, "(ue)", "ue");
}

// Changes the text in place. The order matters, because each step also sees what the earlier ones
// inserted: words from the key table still get the regional and name replacements.
void P_NormalizeText(std::string& text, int part)
{
    if (text.empty()) return;
    if (text.find('.') != std::string::npos) std::replace(text.begin(), text.end(), '\xB7', ' ');
    // Done before the key references, so a "//" that comes in with a table text is not turned into
    // a line break here.
    vx::replace_all(text, "//", "\r\n");
    P_ExpandKeyRefs(text, part, true);
    P_ExpandRegionalWords(text);
    // The plural holds the singular: a text without the singular needs
    // neither replacement.
    if (vx::find_nocase(text, "Reduzierung") != std::string::npos) {
        // The plural goes first. Replacing the singular inside it would leave its "en" behind the
        // new word, which forms its plural with a changed vowel.
        if (vx::find_nocase(text, "Reduzierungen") != std::string::npos)
            vx::replace_all_nocase(text, "Reduzierungen", u8"\u00DCberg\u00E4nge"_cp);
        if (vx::find_nocase(text, "Reduzierung") != std::string::npos)
            vx::replace_all_nocase(text, "Reduzierung", u8"\u00DCbergang"_cp);
    }
    // At most one of the three name rules applies. The long form is tested first because it
    // contains the short one; the bracketed form keeps the literal name; and a name next to a
    // backslash is part of a path, which must not change.
    if (text.find("tolm-vorbex") != std::string::npos) {
        vx::replace_all_nocase(text, "tolm-vorbex", vx::gCoreContext.programTitle(0));
    } else if (text.find('[') != std::string::npos && vx::find_nocase(text, "[vorbex]") != std::string::npos) {
        vx::replace_all_nocase(text, "[vorbex]", "vorbex");
    } else if (text.find("vorbex") != std::string::npos && text.find("\\vorbex") == std::string::npos &&
               text.find("vorbex\\") == std::string::npos) {
        vx::replace_all_nocase(text, "vorbex", vx::gCoreContext.programTitle(0));
    }
    static const char* const escapes[7][3] = {
        {"{\xE4}", "\xE4", "ae"}, {"{\xC4}", "\xC4", "Ae"}, {"{\xF6}", "\xF6", "oe"}, {"{\xD6}", "\xD6", "Oe"},
        {"{\xFC}", "\xFC", "ue"}, {"{\xDC}", "\xDC", "Ue"}, {"{\xDF}", "\xDF", "sz"},
    };
    if (text.find('{') != std::string::npos) {
        const bool german = vx::text_language() == 1;
        for (const auto& e : escapes) vx::replace_all(text, e[0], german ? e[1] : e[2]);
    }
}

// Even positions hold texts, odd positions the separators between them. {"Rohr|Rohre", " ", "neu"}
// gives "Rohr neu|Rohre neu": as soon as one text has two parts, the result has two as well.
std::string f_JoinTextPairs(const std::vector<std::string>& items, bool keepEmpty)
{
    std::string singular, plural;
    const std::string none;
    const std::string* sep = &none;
    // The plural is formed only when a text has two parts: else it is not
    // returned.
    bool split = false;
    for (std::size_t i = 0; i < items.size(); i += 2)
        if (items[i].find('|') != std::string::npos) split = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i % 2 == 1) {
            // A separator is remembered and written when the next text follows. If a text is left
            // out, the separator behind it replaces the one before: {"a", ", ", "", " / ", "b"}
            // gives "a / b".
            sep = &items[i];
            continue;
        }
        const std::string& item = items[i];
        const bool twoParts = item.find('|') != std::string::npos;
        const std::string s1 = f_Text1(item);
        if (!s1.empty() || keepEmpty) {
            if (!singular.empty()) singular += *sep;
            singular += s1;
        }
        if (!split) continue;
        // A text of one part is both its singular and its plural.
        const std::string s2 = twoParts ? f_Text2(item) : s1;
        if (!s2.empty() || keepEmpty) {
            if (!plural.empty()) plural += *sep;
            plural += s2;
        }
    }
    // With an even count the list ends in a separator, which no text follows; it closes the result
    // unless that is empty.
    if (!items.empty() && items.size() % 2 == 0) {
        if (!singular.empty()) singular += *sep;
        if (!plural.empty()) plural += *sep;
    }
    return split ? singular + "|" + plural : singular;
}

std::string f_JoinTexts(const std::vector<std::string>& items) { return f_JoinTextPairs(items, false); }

// The separator rules of f_JoinTextPairs, without term expansion and without regard to "|".
std::string f_JoinPlain(const std::vector<std::string>& items, bool keepEmpty)
{
    std::string r, sep;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i % 2 == 1) {
            sep = items[i];
            continue;
        }
        if (!items[i].empty() || keepEmpty) {
            if (!r.empty()) r += sep;
            r += items[i];
        }
    }
    if (!items.empty() && items.size() % 2 == 0 && !r.empty()) r += sep;
    return r;
}

namespace {

// T1 + suffix, and "|" + T2 + suffix when the text has two parts.
std::string decorate(const std::string& text, const std::string& before, const std::string& after)
{
    // Terms are expanded over the whole text before it is split, so a pronoun in the second part
    // can follow a term in the first. "Rohr|Rohre" with "?" gives "Rohr?|Rohre?".
    const std::string t = f_Text(text);
    std::string r = before + f_Text1(t) + after;
    if (t.find('|') != std::string::npos) r += "|" + before + f_Text2(t) + after;
    return r;
}

} // namespace

std::string f_EncloseText(const std::string& text, const std::string& open, const std::string& close)
{
    if (text.empty()) return {};
    // open and close are passed as separators, and a separator is written just after some text.
    // The filler word in front provides that text and is removed afterwards. "Rohr|Rohre" in
    // brackets becomes "(Rohr)|(Rohre)".
    std::string r = f_JoinTexts({"xxxyyyzzz", open, f_Text(text), close});
    vx::replace_all(r, "xxxyyyzzz", "");
    return r;
}

std::string f_TextQuestion(const std::string& text) { return text.empty() ? std::string() : decorate(text, "", "?"); }
std::string f_TextExclaim(const std::string& text) { return text.empty() ? std::string() : decorate(text, "", "!"); }

std::string f_BoldStartText(const std::string& text)
{
    // An empty text still yields the code, unlike in f_TextQuestion and f_TextExclaim, which
    // return nothing.
    return text.empty() ? std::string("[@F+]") : decorate(text, "[@F+]", "");
}

std::string f_BoldText(const std::string& text)
{
    return text.empty() ? std::string("[@F+][@F-]") : decorate(text, "[@F+]", "[@F-]");
}

namespace {

std::string change_first(const std::string& text, bool upper)
{
    auto one = [upper](std::string s) {
        if (!s.empty()) s[0] = upper ? vx::cp_upper(s[0]) : vx::cp_lower(s[0]);
        return s;
    };
    if (text.find('|') == std::string::npos) return one(text);
    // Here the bar is a separator between two one-part texts, so the join returns it as it stands.
    return f_JoinTexts({one(f_Text1(text)), "|", one(f_Text2(text))});
}

} // namespace

std::string f_UpperFirst(const std::string& text) { return change_first(text, true); }
std::string f_LowerFirst(const std::string& text) { return change_first(text, false); }

// Uses the first part of each text. If one of them is empty, the "~" is left out as well.
std::string f_ChoicePair(const std::string& a, const std::string& b)
{
    return f_JoinTexts({f_Text1(a), "~", f_Text1(b)});
}


std::string f_ChoiceListCaption(const std::string& list)
{
    std::string caption;
    for (char ch : list) {
        if (ch == '~') caption += " / ";
        else caption += ch;
    }
    return caption;
}

// "No" is the first part and "Yes" the second, the order f_YesNoText follows with 2 for yes.
std::string f_CheckTextsNoYes() { return f_Text1(f_TextNo()) + "|" + f_Text1(f_TextYes()); }
std::string f_YesNoText(int choice) { return choice == 2 ? f_TextYes() : f_TextNo(); }

// Shortens runs of three or more neighbouring codes to first and last: "12357" becomes "1...3, 5
// and 7", with the joining word taken from the text table. Two neighbours are no run, so "12"
// becomes "1 and 2".
std::string f_CompressCodeRuns(const std::string& codes)
{
    if (codes.empty()) return {};
    // A single code has no runs and no last word: it stands as it is.
    if (codes.size() == 1) return codes[0] == '.' ? std::string("...") : codes;
    auto consecutive = [](char a, char b) {
        // Characters with a negative digit value are in no run. Neighbours may rise or fall, so
        // "321" is shortened too.
        const int va = f_DigitValue(a), vb = f_DigitValue(b);
        return va >= 0 && vb >= 0 && (vb - va == 1 || va - vb == 1);
    };
    std::string s = codes;
    // The test reads codes and not s, since s already has dots where earlier members of the run
    // stood. A code is dropped when it has a neighbour on both sides: "1234" becomes "1..4".
    for (std::size_t i = 2; i < codes.size(); ++i)
        if (consecutive(codes[i - 1], codes[i]) && consecutive(codes[i - 2], codes[i - 1])) s[i - 1] = '.';
    while (s.find("..") != std::string::npos) vx::replace_all(s, "..", ".");
    std::string r(1, s[0]);
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        // Next to a run's dot no comma or joining word is written.
        if (r.back() == '.' || c == '.') {
            r += c;
        } else if (i + 1 < s.size()) {
            r += ", ";
            r += c;
        } else {
            // The word before the last code ("and"), looked up only here.
            const std::string conj = f_LowerFirst(f_Text1(st[2465]));
            r += ' ';
            if (!conj.empty()) {
                r += conj;
                r += ' ';
            }
            r += c;
        }
    }
    // Until here one dot stands for a run; it is widened last, so the checks above have a single
    // character to look for.
    vx::replace_all(r, ".", "...");
    return r;
}

// These shortcuts index st directly, so n must be a valid text number.
std::string vx::text(int n) { return f_Text(st[n]); }
std::string vx::text1(int n) { return f_Text1(st[n]); }
std::string vx::text2(int n) { return f_Text2(st[n]); }
std::string vx::print_text1(int n) { return f_PrintText1(st[n]); }
