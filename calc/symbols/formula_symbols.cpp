/*
 * Finds a symbol by id in a constant table, takes the part asked for in the current language and
 * norm series, and appends it to the caller's string. P_FormulaSymbol clears its text and hands
 * over to append_formula_symbol, which first tries the memo kept for that entry and part. On a
 * miss it joins literal and caption in the output and lets shape_entry cut them down in place, or
 * leaves captions with grammar terms to append_with_terms. Both ways pick the part through
 * choose_parts. The text table and the norm series can change between calls, so a memo is compared
 * with both before reuse.
 */
#include "calc/symbols/formula_symbols.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/run_caches.h"
#include "core/records/working_records.h"
#include "texts/texts_state.h"
#include "texts/table/markup.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// One symbol: its literal and, when stCaption is set, the singular of that
// text of the text table appended to it (or, with stFirst, put before it).
struct TSymbolEntry {
    // Key of the binary search. A new entry goes in at its sorted place, and kFormulaSymbolCount
    // in the header has to grow with it.
    int id;
    // A "~" parts the two norm forms and the first "|" parts symbol from caption; a literal that
    // ends in "|" turns the appended table text into the caption. A literal is split after a hex
    // escape when the next character is itself a hex digit, as before the "c" of "chlicher",
    // because the escape would otherwise swallow it.
    const char* literal;
    // Index into st; 0 means that the literal is complete and no table text is joined to it.
    int stCaption;
    // Set for id 19070, whose literal begins with a blank that separates it from the text put
    // before it.
    bool stFirst;
};

// Sorted by id.
constexpr TSymbolEntry kSymbols[] = {
    {1010, "a[@T+]0[@T-]|", 1910, false},
    {1020, "a[@T+]1[@T-]|", 1910, false},
    {1030, "a[@T+]2[@T-]|", 1910, false},
    {1040, "a[@T+]3[@T-]|", 1910, false},
    {1050, "a[@T+]4[@T-]|", 1910, false},
    {1060, "A[@T+]i[@T-]", 0, false},
    {1070, "A[@T+]i,Folg[@T-]", 0, false},
    {1080, "K", 0, false},
    {1090, "alfa[@T+]a[@T-]", 0, false},
    {1100, "alfa[@T+]ao[@T-]", 0, false},
    {1110, "alfa[@T+]i[@T-]", 0, false},
    {2100, "beta", 0, false},
    {3020, "CO[@T+]2W,tat[@T-]|Tats\xE4" "chlicher CO2-Gehalt", 0, false},
    {3030, "c[@T+]p[@T-]", 0, false},
    {3120, "CO[@T+]2[@T-]|Nenn-CO2-Gehalt", 0, false},
    {4010, "D[@T+]hao[@T-]", 0, false},
    {4020, "D[@T+]hi[@T-]", 0, false},
    {8010, "H", 0, false},
    {8020, "H/D[@T+]h[@T-]", 0, false},
    {8030, "H[@T+]2[@T-]O", 0, false},
    {8040, "H[@T+]geo[@T-]", 0, false},
    {8050, "P[@T+]HG[@T-]", 0, false},
    {11010, "k", 0, false},
    {11020, "k[@T+]o[@T-]", 0, false},
    {12010, "L", 0, false},
    {13010, "m|", 49, false},
    {13015, "mB|", 2496, false},
    {13016, "  |", 1515, false},
    {13020, "m[@T+]NL[@T-]", 0, false},
    {13030, "m[@T+]vor NL[@T-]", 0, false},
    {13040, "m[@T+]W[@T-]|Nenn-Abgasmassenstrom", 0, false},
    {13050, "m[@T+]W,tat[@T-]~m[@T+]Wc[@T-]|Tats\xE4" "chlicher Abgasmassenstrom", 0, false},
    {13060, "m[@T+]W,tat[@T-] - m[@T+]W[@T-]~m[@T+]Wc[@T-] - m[@T+]W[@T-]|Differenz", 0, false},
    {14010, "Nu", 0, false},
    {16010, "P[@T+]23[@T-]", 0, false},
    {16015, "P[@T+]L[@T-]~P[@T+]B[@T-]|", 1798, false},
    {16020, "P[@T+]E[@T-]", 0, false},
    {16021, "P[@T+]E[@T-]1", 0, false},
    {16022, "P[@T+]E[@T-]2", 0, false},
    {16023, "S[@T+]E[@T-] x P[@T+]E[@T-]", 0, false},
    {16024, "S[@T+]E[@T-]1 x P[@T+]E[@T-]1", 0, false},
    {16025, "S[@T+]E[@T-]2 x P[@T+]E[@T-]2", 0, false},
    {16026, "S[@T+]E[@T-] x P[@T+]EX[@T-]", 0, false},
    {16027, "S[@T+]E[@T-] x P[@T+]EHose[@T-]", 0, false},
    {16028, "P[@T+]RSS[@T-]", 0, false},
    {16029, "P[@T+]ASD[@T-]", 0, false},
    {16030, "P[@T+]F[@T-]", 0, false},
    {16040, "P[@T+]G[@T-]", 0, false},
    {16041, "P[@T+]G[@T-]1", 0, false},
    {16042, "P[@T+]G[@T-]2", 0, false},
    {16043, "S[@T+]EG[@T-]1 x P[@T+]G[@T-]1", 0, false},
    {16044, "S[@T+]EG[@T-] x P[@T+]G[@T-]", 0, false},
    {16045, "S[@T+]EG[@T-]2 x P[@T+]G[@T-]2", 0, false},
    {16050, "P[@T+]G,W[@T-]", 0, false},
    {16060, "P[@T+]H[@T-]", 0, false},
    {16080, "P[@T+]E,W[@T-]", 0, false},
    {16090, "p[@T+]L[@T-]", 0, false},
    {16100, "P[@T+]LU[@T-]", 0, false},
    {16110, "P[@T+]LNL[@T-]", 0, false},
    {16120, "P[@T+]L,tat[@T-]~P[@T+]Bc[@T-]|Tats\xE4" "chlicher notwendiger F\xF6rderdruck f\xFCr die Zuluft", 0, false},
    {16122, "P[@T+]max[@T-]~P[@T+]excess[@T-]|Maximal zul\xE4ssiger \xDC" "berdruck", 0, false},
    {16124, "P[@T+]max[@T-]-P[@T+]Z\xDC[@T-]~P[@T+]exc[@T-]-P[@T+]ZO[@T-]", 0, false},
    {16130, "P[@T+]NL[@T-]", 0, false},
    {16140, "P[@T+]R[@T-]", 0, false},
    {16150, "Pr", 0, false},
    {16160, "psi", 0, false},
    {16169, "P[@T+]W,c[@T-]", 0, false},
    {16170, "P[@T+]W[@T-]", 0, false},
    {16171, "P[@T+]Z,W[@T-]", 0, false},
    {16172, "P[@T+]W\xDC[@T-]~P[@T+]WO[@T-]", 0, false},
    {16173, "P[@T+]zW\xDC[@T-]~P[@T+]zWO[@T-]", 0, false},
    {16180, "P[@T+]W,tat[@T-]~P[@T+]Wc[@T-]", 0, false},
    {16190, "P[@T+]Z[@T-]|Tats\xE4" "chlicher Unterdruck", 0, false},
    {16200, "P[@T+]Z[@T-]-P[@T+]B[@T-]", 0, false},
    {16210, "P[@T+]Z[@T-]-P[@T+]LU[@T-]", 0, false},
    {16211, "P[@T+]Z[@T-]-P[@T+]LA[@T-]", 0, false},
    {16220, "P[@T+]Z[@T-]-P[@T+]Ze[@T-]|Erforderlicher Unterdruck", 0, false},
    {16230, "P[@T+]Z[@T-]-P[@T+]Zmin[@T-]", 0, false},
    {16240, "P[@T+]Ze[@T-]", 0, false},
    {16250, "P[@T+]Zmin[@T-]|Minimaler Unterdruck", 0, false},
    {16260, "P[@T+]Z\xDC[@T-]~P[@T+]ZO[@T-]|", 2424, false},
    {16270, "P[@T+]Z\xDC" "e[@T-]~P[@T+]ZOe[@T-]", 0, false},
    {16280, "P[@T+]Z\xDC" "e[@T-]-P[@T+]Z\xDC[@T-]~P[@T+]ZOe[@T-]-P[@T+]ZO[@T-]", 0, false},
    {17010, "Q[@T+]L[@T-]|\xC4quivalente Nennw\xE4rmeleistung (Bedarf)", 0, false},
    {17015, "q[@T+]Bed[@T-]|\xC4quivalente Verbrennungsluftvolumenstrom (Bedarf)", 0, false},
    {17020, "Q[@T+]Lanr[@T-]|\xC4quivalente anrechenbare Nennw\xE4rmeleistung (Verf\xFCgbar)", 0, false},
    {17025, "q[@T+]VLanr[@T-]|\xC4quivalente anrechenbare Verbrennungsluftvolumenstrom (Verf\xFCgbar)", 0, false},
    {17030, "m[@T+]W,tat[@T-] / m[@T+]W[@T-]~m[@T+]Wc[@T-] / m[@T+]W[@T-]", 0, false},
    {18010, "r", 0, false},
    {18020, "Re", 0, false},
    {18030, "R", 0, false},
    {18040, "rho[@T+]1[@T-]", 0, false},
    {18050, "rho[@T+]2[@T-]", 0, false},
    {18060, "rho[@T+]L[@T-]", 0, false},
    {18070, "rho[@T+]m[@T-]", 0, false},
    {18080, "R[@T+]L[@T-]", 0, false},
    {19010, "S|", 2167, false},
    {19020, "S[@T+]E[@T-]", 0, false},
    {19022, "S[@T+]H[@T-]", 0, false},
    {19030, "S[@T+]E23[@T-]", 0, false},
    {19040, "S[@T+]EG,W[@T-]", 0, false},
    {19050, "S[@T+]max[@T-]|", 1571, false},
    {19060, "S[@T+]max[@T-]-S|Differenz", 0, false},
    {19070, " P[@T+]F[@T-]", 2336, true},
    {20010, "t[@T+]1[@T-]", 0, false},
    {20020, "t[@T+]2[@T-]", 0, false},
    {20030, "t[@T+]g[@T-]|", 1124, false},
    {20040, "t[@T+]io[@T-]|", 1836, false},
    {20042, "t[@T+]iob[@T-]|Obere Innenwandtemperatur bei Beharrung", 0, false},
    {20044, "t[@T+]iob[@T-]-t[@T+]g[@T-]|Differenz", 0, false},
    {20050, "t[@T+]ir[@T-]|Innenwandtemperatur vor dem letzten Abschnitts", 0, false},
    {20052, "t[@T+]irb[@T-]|Innenwandtemperatur vor dem letzten Abschnitt bei Beharrung", 0, false},
    {20054, "t[@T+]irb[@T-]-t[@T+]g[@T-]|Differenz", 0, false},
    {20070, "t[@T+]L[@T-]", 0, false},
    {20080, "t[@T+]m[@T-]", 0, false},
    {20090, "t[@T+]o[@T-]|Obere Abgastemperatur", 0, false},
    {20100, "t[@T+]ob[@T-]|Obere Abgastemperatur bei Beharrung", 0, false},
    {20110, "t[@T+]ob[@T-]-30\xB0" "C|Differenz", 0, false},
    {20120, "t[@T+]p[@T-]|", 2355, false},
    {20130, "t[@T+]uD[@T-]", 0, false},
    {20140, "t[@T+]uF[@T-]~t[@T+]uo[@T-]", 0, false},
    {20150, "t[@T+]uK[@T-]~t[@T+]uu[@T-]", 0, false},
    {20160, "t[@T+]uo[@T-]", 0, false},
    {20170, "t[@T+]uT[@T-]", 0, false},
    {20180, "t[@T+]uW[@T-]~t[@T+]uh[@T-]", 0, false},
    {20190, "t[@T+]W[@T-]|Nenn-Abgastemperatur", 0, false},
    {20200, "t[@T+]W,tat[@T-]~t[@T+]Wc[@T-]|TatsaechlicheAbgastemperatur", 0, false},
    {21010, "U[@T+]i[@T-]", 0, false},
    {22010, "V[@T+]m[@T-]", 0, false},
    {23010, "w[@T+]1[@T-]", 0, false},
    {23020, "w[@T+]2[@T-]", 0, false},
    {23030, "1/Lambda", 0, false},
    {23040, "1/Lambda[@T+]o[@T-]", 0, false},
    {23050, "w[@T+]m[@T-]|", 1639, false},
    {23060, "w[@T+]m[@T-]-w[@T+]min[@T-]|Differenz", 0, false},
    {23070, "w[@T+]min[@T-]|", 1603, false},
    {23110, "w[@T+]Ab[@T-]|", 110, false},
    {23120, "w[@T+]AbMin[@T-]|", 1606, false},
    {23130, "w[@T+]Ab[@T-]-w[@T+]AbMin[@T-]|Differenz", 0, false},
    {25010, "y", 0, false},
    {26010, "zeta[@T+]23[@T-]", 0, false},
    {26020, "zeta[@T+]ij[@T-]", 0, false},
    {26030, "zeta[@T+]X[@T-]", 0, false},
    {26040, "zeta[@T+]1[@T-]", 0, false},
    {26050, "zeta[@T+]2[@T-]", 0, false},
    {116220, "PZ-PZe", 0, false},
    {120060, "tiob-tg", 0, false},
};
// The memo vector is sized from the header's constant and indexed by table row, so both counts
// must agree: with 147 rows the highest index is 3 * 146 + 2 = 440, the last of 441 slots.
static_assert(std::size(kSymbols) == vx::kFormulaSymbolCount, "a memo of three parts per entry");
// Equal neighbours would pass this check, yet the search finds just the first of them, so ids have
// to be unique as well.
static_assert(std::is_sorted(std::begin(kSymbols), std::end(kSymbols),
                             [](const TSymbolEntry& x, const TSymbolEntry& y) { return x.id < y.id; }),
              "the symbol table is searched by id");

const TSymbolEntry* symbol_entry(int id)
{
    const auto it = std::lower_bound(std::begin(kSymbols), std::end(kSymbols), id,
                                     [](const TSymbolEntry& e, int key) { return e.id < key; });
    // lower_bound stops at the first id not below the one sought, which need not be a match: 16121
    // lands on 16122 and gives null, as does an id beyond the last entry.
    return it == std::end(kSymbols) || it->id != id ? nullptr : it;
}

std::string_view symbol_trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(' ');
    // A text of blanks alone becomes empty here, so the search from the end below is sure to find
    // a character.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Text up to its first "|" (all of it without one).
std::string_view caption_singular(std::string_view s) { return s.substr(0, s.find('|')); }

// The symbol and its caption: part 0 both joined by "|", 2 the caption (the
// symbol when there is none), any other the symbol. Of the symbol's two
// forms ("~") the second is that of norm series 2.
struct TSymbolParts {
    std::string_view first, second; // second only when both are joined
};
// The result views the caller's buffers and owns nothing, so text and caption must outlive it. A
// "~" is looked for in the symbol alone; one inside a caption stays as it is.
TSymbolParts choose_parts(std::string_view text, std::string_view caption, int part, bool* twoForms = nullptr)
{
    const auto tilde = text.find('~');
    if (twoForms != nullptr) *twoForms = tilde != std::string_view::npos;
    // Id 16122 has "max" before the "~" and "excess" after it: norm series 2 keeps the form with
    // "excess", any other series the one with "max".
    if (tilde != std::string_view::npos) text = f_NormSeries2() ? text.substr(tilde + 1) : text.substr(0, tilde);
    // Without a caption, part 0 gives the bare symbol with no trailing "|", and part 2 falls back
    // to the symbol.
    if (caption.empty()) return {text, {}};
    if (part == 0) return {text, caption};
    return {part == 2 ? caption : text, {}};
}

// out[from..] holds an entry's text without terms to expand (the symbol up
// to the first "|", the caption after it, blanks around both); it is
// replaced in place by the part asked. True when the symbol has two forms.
bool shape_entry(std::string& out, std::size_t from, int part)
{
    // The views taken here point into out itself. They stay valid because nothing below makes the
    // string longer before they have been copied.
    const std::string_view entry = symbol_trimmed(std::string_view(out).substr(from));
    const auto bar = entry.find('|');
    bool twoForms = false;
    // An entry without a bar is all symbol. That includes 19070, whose table text comes first and
    // whose literal has no bar, so its three parts are the same text.
    const TSymbolParts p = bar == std::string_view::npos
                               ? choose_parts(entry, {}, part, &twoForms)
                               : choose_parts(entry.substr(0, bar), entry.substr(bar + 1), part, &twoForms);
    // Both parts lie at or after the place they move to, the second after
    // the "|" that the first ends at the latest.
    char* to = out.data() + from;
    // Source and target may overlap when blanks or a first norm form were cut off in front, which
    // memmove allows and memcpy does not.
    if (!p.first.empty()) std::memmove(to, p.first.data(), p.first.size());
    to += p.first.size();
    // The first part must be moved before the second. It ends no later than the old bar, so
    // neither it nor the new bar can overwrite the caption still waiting behind that bar.
    if (!p.second.empty()) {
        *to++ = '|';
        std::memmove(to, p.second.data(), p.second.size());
        to += p.second.size();
    }
    // The text can only shrink or keep its length, so this cuts off the leftovers of the joined
    // entry.
    out.resize(static_cast<std::size_t>(to - out.data()));
    return twoForms;
}

// A caption that names a term of the grammar ("((...))") is worded by the
// term tables: the symbol is then formed through the text routines.
void append_with_terms(const TSymbolEntry& e, int part, std::string& out)
{
    std::string text = f_Text1(st[e.stCaption]);
    text = e.stFirst ? text + e.literal : e.literal + text;
    text = std::string(symbol_trimmed(text));
    if (text.empty()) return;
    std::string caption;
    if (text.find('|') != std::string::npos) {
        // The caption has to be taken first, because the next line overwrites the joined text it
        // is read from.
        caption = f_Text2(text);
        text = f_Text1(text);
    }
    // The parts view the two local strings and are therefore appended before the function returns.
    const TSymbolParts p = choose_parts(text, caption, part);
    out += p.first;
    if (!p.second.empty()) {
        out += '|';
        out += p.second;
    }
}

// Checked at compile time so that the path without a table caption can copy a literal without
// searching it for terms. With a table caption, a term can then come from the caption or from the
// seam between the two.
constexpr bool literals_without_terms()
{
    for (const TSymbolEntry& e : kSymbols)
        if (std::string_view(e.literal).find("((") != std::string_view::npos) return false;
    return true;
}
static_assert(literals_without_terms(), "a literal is written as it stands");

} // namespace

namespace vx {

void append_formula_symbol(int id, int part, std::string& out)
{
    // The pointer also gives the table row from which the memo index is computed.
    const TSymbolEntry* e = symbol_entry(id);
    if (e == nullptr) return;
    // The language is not stored in the memo; it acts through the part, so another language simply
    // reads the memo of part 1.
    if (!vx::gEngineContext.languageGerman()) part = 1;
    // Parts other than 0 and 2 give the symbol, as part 1 does.
    const int kind = part == 0 || part == 2 ? part : 1;
    TFormulaSymbolMemo& memo =
        gFormulaSymbols.Memo[static_cast<std::size_t>(3 * (e - std::begin(kSymbols)) + kind)];
    // Null stands for an entry without table text, for which the memo has no caption to compare.
    const std::string* caption = e->stCaption == 0 ? nullptr : &st[e->stCaption];
    // A memo counts when caches are on, it was formed, its caption still equals the table's text
    // and, for a symbol of two forms, the norm series is the same. Dropping one of these tests
    // would return the wording of an earlier table or norm.
    if (vx::run_caches_on() && memo.Formed && (caption == nullptr || memo.Caption == *caption) &&
        (!memo.TwoForms || memo.Series2 == f_NormSeries2())) {
        out += memo.Text;
        return;
    }
    // The caller's string may already hold text; all work below starts at this offset and leaves
    // what stands before it untouched.
    const std::size_t from = out.size();
    bool twoForms = false;
    if (caption == nullptr) {
        out += e->literal;
        twoForms = shape_entry(out, from, part);
    } else {
        // The whole table text is searched, not just its singular. The memo is marked unformed so
        // that a text stored under an earlier caption cannot be returned later.
        if (caption->find("((") != std::string::npos) {
            memo.Formed = false;
            append_with_terms(*e, part, out);
            return;
        }
        // The literal and the caption's singular joined: a term could only
        // stand where the two meet.
        const std::string_view singular = caption_singular(*caption);
        out += e->stFirst ? singular : std::string_view(e->literal);
        out += e->stFirst ? std::string_view(e->literal) : singular;
        // Neither half holds "((" by itself, but one ending in "(" and one starting with "(" would
        // form it. The joined text is then taken back and formed again through the term routines.
        if (out.find("((", from) != std::string::npos) {
            out.resize(from);
            memo.Formed = false;
            append_with_terms(*e, part, out);
            return;
        }
        twoForms = shape_entry(out, from, part);
        // Stored whole rather than as the singular, because the test above compares it with the
        // whole table text.
        memo.Caption = *caption;
    }
    // The memo is filled even while caches are off; the switch governs reading alone.
    memo.Formed = true;
    memo.TwoForms = twoForms;
    // For a symbol of one form this stays false and is not compared, so a change of norm series
    // does not discard it.
    memo.Series2 = twoForms && f_NormSeries2();
    // Copies from the offset on, leaving out what the caller had in the string before.
    memo.Text.assign(out, from);
}

} // namespace vx

void P_FormulaSymbol(int id, int part, std::string& text)
{
    // The append leaves the string alone for an unknown id, so clearing first is what makes the
    // result empty then.
    text.clear();
    vx::append_formula_symbol(id, part, text);
}
