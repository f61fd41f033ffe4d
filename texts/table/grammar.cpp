/*
 * Declines German noun phrases and pronouns inside texts, using word tables built into the
 * program. P_ExpandTerms works through the "((...))" placeholders from left to right, reads number
 * and case from the end of the term and passes it to f_TermPhrase or f_DeclinePronoun. A term
 * phrase picks its noun by region and project, then makes adjective, article and preposition agree
 * with it. The noun's gender is left in gTexts.TermGender for the pronouns that follow, so the
 * order of the placeholders matters. Tables are searched in lower case, and the capitals of the
 * input are put back at the end.
 */
#include "texts/table/grammar.h"

#include "calc/calc_service.h"
#include "core/base/cp1252.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <array>
#include <sstream>
#include <vector>

using namespace vx::literals;
using vx::gTexts;

namespace {

// One regional variant's term rows: type, term key, noun key per term variant.
struct TermRow {
    // Goes to f_TermVariantIndex, whose result 1..3, less one, is the index into noun.
    int type;
    const char* key;
    // Keys into kNounSrc, not words to print.
    const char* noun[3];
};

// Rows 1..12 for the regional variants 1 (Germany), 2 (Austria), 3
// (Switzerland/South Germany: Kamin).
const TermRow kTermTable[3][12] = {
    {
        {1, "werz", {"werz", "feust", "ger"}},
        {1, "werzk", {"werzk", "feustk", "gerk"}},
        {1, "werzkk", {"werzkk", "feustkk", "gerkk"}},
        {1, "abgassystem", {"asys", "asys", "asys"}},
        {1, "abgasanlage", {"ala", "ala", "ala"}},
        {1, "abgasanlagek", {"alak", "alak", "alak"}},
        {1, "abgasanlagekk", {"alakk", "alakk", "alakk"}},
        {1, "abgasleitung", {"alei", "alei", "alei"}},
        {1, "schornstein", {"schorn", "schorn", "schorn"}},
        {2, "schornx", {"schorn", "alei", "ala"}},
        {2, "schornxk", {"schornk", "aleik", "alak"}},
        {2, "schornxkk", {"schornkk", "aleikk", "alakk"}},
    },
    {
        {1, "werz", {"werz", "feust", "ger"}},
        {1, "werzk", {"werzk", "feustk", "gerk"}},
        {1, "werzkk", {"werzkk", "feustkk", "gerkk"}},
        {1, "abgassystem", {"asys", "asys", "asys"}},
        {1, "abgasanlage", {"feula", "feula", "ala"}},
        {1, "abgasanlagek", {"alak", "alak", "alak"}},
        {1, "abgasanlagekk", {"alakk", "alakk", "alakk"}},
        {1, "abgasleitung", {"afang", "alei", "alei"}},
        {1, "schornstein", {"rfang", "rfang", "rfang"}},
        {2, "schornx", {"rfang", "alei", "ala"}},
        {2, "schornxk", {"rfangk", "aleik", "alak"}},
        {2, "schornxkk", {"rfangkk", "aleikk", "alakk"}},
    },
    {
        {1, "werz", {"werz", "feust", "ger"}},
        {1, "werzk", {"werzk", "feustk", "gerk"}},
        {1, "werzkk", {"werzkk", "feustkk", "gerkk"}},
        {1, "abgassystem", {"asys", "asys", "asys"}},
        {1, "abgasanlage", {"ala", "ala", "ala"}},
        {1, "abgasanlagek", {"alak", "alak", "alak"}},
        {1, "abgasanlagekk", {"alakk", "alakk", "alakk"}},
        {1, "abgasleitung", {"akamin", "alei", "alei"}},
        {1, "schornstein", {"kamin", "kamin", "kamin"}},
        {2, "schornx", {"kamin", "alei", "ala"}},
        {2, "schornxk", {"kamink", "aleik", "alak"}},
        {2, "schornxkk", {"kaminkk", "aleikk", "alakk"}},
    },
};

// Noun: key, gender, then singular cases 1..4 and plural cases 1..4 as a
// blank-separated list in UTF-8 (converted once). A form beginning with "-"
// is the nominative of the same number followed by the rest.
struct NounSrc {
    const char* key;
    // 1 masculine, 2 feminine, 3 neuter, the same order as the rows of a FormTable.
    int gender;
    const char8_t* forms;
};

// The entry "schorn" shows the short form: genitive singular "-s" stands for "schornstein" + "s",
// dative plural "-n" for "schornsteine" + "n", and a bare "-" repeats the nominative. Each list
// needs eight words, since a form is found by its position alone.
const NounSrc kNounSrc[31] = {
    {"werz", 1, u8"w\u00E4rmeerzeuger -s - - w\u00E4rmeerzeuger - -n -"},
    {"werzk", 1, u8"w\u00E4rmeerz. - - - w\u00E4rmeerz. - - -"},
    {"werzkk", 1, u8"w. - - - w. - - -"},
    {"feust", 2, u8"feuerst\u00E4tte - - - feuerst\u00E4tten - - -"},
    {"feustk", 2, u8"feuerst. - - - feuerst. - - -"},
    {"feustkk", 2, u8"f. - - - f. - - -"},
    {"ger", 3, u8"ger\u00E4t -s - - ger\u00E4te - -n -"},
    {"gerk", 3, u8"ger\u00E4t - - - ger\u00E4te - - -"},
    {"gerkk", 3, u8"g. - - - g. - - -"},
    {"ala", 2, u8"abgasanlage - - - abgasanlagen - - -"},
    {"alak", 2, u8"abgasanl. - - - abgasanl. - - -"},
    {"alakk", 2, u8"a. - - - a. - - -"},
    {"asys", 2, u8"abgassystem - - - abgassysteme - - -"},
    {"alu", 2, u8"abluftanlage - - - abluftanlagen - - -"},
    {"aluk", 2, u8"abluftanl. - - - abluftanl. - - -"},
    {"alukk", 2, u8"a. - - - a. - - -"},
    {"feula", 2, u8"feuerungsanlage - - - feuerungsanlagen - - -"},
    {"alei", 2, u8"abgasleitung - - - abgasleitungen - - -"},
    {"aleik", 2, u8"abgasl. - - - abgasl. - - -"},
    {"aleikk", 2, u8"a. - - - a. - - -"},
    {"schorn", 1, u8"schornstein -s - - schornsteine - -n -"},
    {"schornk", 1, u8"schornst. - - - schornst. - - -"},
    {"schornkk", 1, u8"s. - - - s. - - -"},
    {"afang", 1, u8"abgasfang -s - - abgasf\u00E4nge - -n -"},
    {"rfang", 1, u8"rauchfang -s - - rauchf\u00E4nge - -n -"},
    {"rfangk", 1, u8"rauchf. - - - rauchf. - - -"},
    {"rfangkk", 1, u8"rf. - - - rf. - - -"},
    {"kamin", 1, u8"kamin -s - - kamine - -n -"},
    {"kamink", 1, u8"kamin -s - - kamine - -n -"},
    {"kaminkk", 1, u8"k. - - - k. - - -"},
    {"akamin", 1, u8"abgaskamin -s - - abgaskamine - -n -"},
};

// Forms by gender 1..3, then number 1..2 and case 1..4 ("-" empty form).
using FormTable = std::array<std::array<std::string, 8>, 3>;

// The conversion comes before the splitting, so each word is already in the cp1252 bytes that the
// texts are compared and joined in.
std::vector<std::string> words(const char8_t* s)
{
    std::vector<std::string> out;
    std::istringstream in(vx::utf8_to_cp1252(reinterpret_cast<const char*>(s)));
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// One list per gender, each read in slot() order. A list with fewer than eight words is filled up
// with empty strings. With dashIsEmpty a "-" marks a form that does not exist; it holds the
// position of the forms behind it.
FormTable forms(const char8_t* g1, const char8_t* g2, const char8_t* g3, bool dashIsEmpty)
{
    FormTable t;
    const char8_t* src[3] = {g1, g2, g3};
    for (int g = 0; g < 3; ++g) {
        auto w = words(src[g]);
        for (int i = 0; i < 8; ++i) {
            std::string v = i < static_cast<int>(w.size()) ? w[static_cast<std::size_t>(i)] : "";
            if (dashIsEmpty && v == "-") v.clear();
            t[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] = v;
        }
    }
    return t;
}

// The word lists in the shape the declension needs. The order of the pronoun families is part of
// the rules, because f_DeclinePronoun lets the last matching family decide.
struct Tables {
    struct Noun {
        std::string key;
        int gender;
        // Kept in the "-" short form; f_TermPhrase completes a form when it is used.
        std::array<std::string, 8> forms;
    };
    std::vector<Noun> nouns;
    // Adjective endings, chosen in f_TermPhrase by the word in front: a definite article, another
    // article such as "ein", or none.
    FormTable adjDefinite, adjOther, adjNone;
    std::vector<FormTable> articles; // families 1..4
    std::vector<FormTable> pronouns; // families 1..8

    Tables()
    {
        for (const auto& n : kNounSrc) {
            auto w = words(n.forms);
            Noun noun{n.key, n.gender, {}};
            for (std::size_t i = 0; i < 8 && i < w.size(); ++i) noun.forms[i] = w[i];
            nouns.push_back(noun);
        }
        // Endings after a definite article: masculine nominative "e" for "der neue", dative "en"
        // for "dem neuen".
        adjDefinite = forms(u8"e en en en en en en en", u8"e en en e en en en en", u8"e en en e en en en en", false);
        // After "ein"/"kein": masculine dative "-en" (einem neuen) and the plural
        // after "keine" "-en" in every case (keine neuen).
        adjOther = forms(u8"er en en en en en en en", u8"e en en e en en en en", u8"es en en es en en en en", false);
        // Strong endings: genitive masculine and neuter "-en", accusative neuter
        // "-es".
        adjNone = forms(u8"er en em en e er en e", u8"e er er e e er en e", u8"es en em es e er en e", false);
        articles.push_back(forms(u8"der des dem den die der den die", u8"die der der die die der den die",
                                 u8"das des dem das die der den die", true));
        articles.push_back(forms(u8"kein keines keinem keinen keine keiner keinen keine",
                                 u8"keine keiner keiner keine keine keiner keinen keine",
                                 u8"kein keines keinem kein keine keiner keinen keine", true));
        // Neuter accusative "ein" (ein Geraet).
        articles.push_back(forms(u8"ein eines einem einen - - - -", u8"eine einer einer eine - - - -",
                                 u8"ein eines einem ein - - - -", true));
        articles.push_back(forms(u8"dieser dieses diesem diesen diese dieser diesen diese",
                                 u8"diese dieser dieser diese diese dieser diesen diese",
                                 u8"dieses dieses diesem dieses diese dieser diesen diese", true));
        // Standard forms in four cells: relative pronoun neuter genitive
        // "dessen", personal pronoun neuter accusative "es", "keines" as a
        // pronoun in the neuter accusative, possessive masculine genitive
        // "seines".
        pronouns.push_back(forms(u8"der dessen dem den die deren denen die", u8"die der der die die deren denen die",
                                 u8"das dessen dem das die deren denen die", true));
        // The plural cells become empty strings. Because of them f_IsPronounForm also accepts an
        // empty word, which P_ExpandTerms relies on for an empty placeholder.
        pronouns.push_back(forms(u8"einer eines einem einen - - - -", u8"eine einer einer eine - - - -",
                                 u8"eines eines einem einen - - - -", true));
        // Shares "dessen" and "deren" with the first family; being later, this family declines
        // them.
        pronouns.push_back(forms(u8"welcher dessen welchem welchen welche deren welchen welche",
                                 u8"welche deren welcher welche welche deren welchen welche",
                                 u8"welches dessen welchem welches welche deren welchen welche", true));
        pronouns.push_back(forms(u8"er seiner ihm ihn sie ihrer ihnen sie", u8"sie ihrer ihr sie sie ihrer ihnen sie",
                                 u8"es seiner ihm es sie ihrer ihnen sie", true));
        pronouns.push_back(forms(u8"keiner keines keinem keinen keine keiner keinen keine",
                                 u8"keine keiner keiner keine keine keiner keinen keine",
                                 u8"keines keines keinem keines keine keiner keinen keine", true));
        pronouns.push_back(forms(u8"dieser dieses diesem diesen diese dieser diesen diese",
                                 u8"diese dieser dieser diese diese dieser diesen diese",
                                 u8"dieses dieses diesem dieses diese dieser diesen diese", true));
        pronouns.push_back(forms(u8"jener jenes jenem jenen jene jener jenen jene",
                                 u8"jene jener jener jene jene jener jenen jene",
                                 u8"jenes jenes jenem jenes jene jener jenen jene", true));
        // Shares "ihrer" with the family of "er", which stands earlier, so "ihrer" is declined
        // from this list.
        pronouns.push_back(forms(u8"sein seines seinem seinen ihre ihrer ihren ihre",
                                 u8"ihre ihrer ihrer ihre ihre ihrer ihren ihre",
                                 u8"sein seines seinem seinen ihre ihrer ihren ihre", true));
    }
};

// The object lives until the program ends and does not change, so references and pointers into it
// stay valid.
const Tables& tables()
{
    static const Tables t; // constant program data, built once
    return t;
}

// Position of a form in a list of eight: plural dative is (2 - 1) * 4 + (3 - 1) = 6. Any number
// other than 2 counts as singular and a case outside 1..4 as nominative, so the result stays
// within 0..7.
std::size_t slot(int number, int kasus)
{
    if (number != 2) number = 1;
    if (kasus < 1 || kasus > 4) kasus = 1;
    return static_cast<std::size_t>((number - 1) * 4 + (kasus - 1));
}

// Row of a gender; a value outside 1..3 falls back to the masculine row, so the index is valid for
// any input.
std::size_t gslot(int gender) { return static_cast<std::size_t>(gender >= 1 && gender <= 3 ? gender - 1 : 0); }

std::string upper_first_char(std::string s)
{
    if (!s.empty()) s[0] = f_UpCaseChar(s[0]);
    return s;
}

// A dialect outside 1..3 is treated as 1, which keeps the index into kTermTable in range.
int regional_variant()
{
    const int d = vx::text_dialect();
    return d >= 1 && d <= 3 ? d : 1;
}

} // namespace

char f_UpCaseChar(char c) { return vx::cp_upper(c); }

// True for each character that has no other upper-case form, so a digit or a bracket counts as a
// capital too. An empty text gives false.
bool f_StartsUpperCase(const std::string& text) { return !text.empty() && f_UpCaseChar(text[0]) == text[0]; }

bool f_IsTermKey(const std::string& word)
{
    const std::string w = vx::cp_lower(word);
    // The first region stands for all: the three tables hold the same twelve keys in the same
    // order. A key added to one of them has to be added to the others as well.
    for (const auto& row : kTermTable[0])
        if (w == row.key) return true;
    return false;
}

// Matches any inflected form and not just the nominative, so a placeholder may name a pronoun in
// whichever form reads best.
bool f_IsPronounForm(const std::string& word)
{
    const std::string w = vx::cp_lower(word);
    for (const auto& fam : tables().pronouns)
        for (const auto& g : fam)
            for (const auto& f : g)
                if (w == f) return true;
    return false;
}

bool f_IsArticle(const std::string& word)
{
    const std::string w = vx::trim_text(word);
    // The "*" in front ties the match to the start of a listed word, so a beginning such as "dies"
    // is accepted too. "ein" and "kein" are not listed and therefore get the endings of adjOther.
    return vx::find_nocase("*der*des*dem*den*die*das*dieser*dieses*diesem*diesen*diese", "*" + w) !=
           std::string::npos;
}

// For type 1 the test for 100 comes before the norm series, so variant 3 wins when both hold. Type
// 2 needs the norm series and no solid fuel for variant 2. Other types use the first noun.
int f_TermVariantIndex(int type)
{
    if (type == 1) {
        if (f_AnyWerzIs100()) return 3;
        if (f_NormSeries2()) return 2;
        return 1;
    }
    if (type == 2) return f_NormSeries2() && !f_AnyWerzSolidFuel() ? 2 : 1;
    return 1;
}

// In region 1, "Schornstein" in the dative singular with "neu", "der" and "in" becomes "im neuen
// Schornstein": the ending "en" follows from the article, "der" turns into "dem", and "in dem"
// contracts to "im". A term without a row in the table is put together from the words as passed,
// with no declension.
std::string f_TermPhrase(const std::string& term, int kasus, int number, const std::string& adjective,
                         const std::string& article, const std::string& preposition)
{
    if (term.empty()) return {};
    // The capitals are noted before the words are replaced by lower-case table forms; add() puts
    // them back at the end.
    const bool capTerm = f_StartsUpperCase(term), capAdj = f_StartsUpperCase(adjective),
               capArt = f_StartsUpperCase(article), capPrep = f_StartsUpperCase(preposition);
    std::string noun = term, adj = adjective, art = article, prep = preposition;
    const auto& tb = tables();
    const std::string lterm = vx::cp_lower(term);
    const TermRow* row = nullptr;
    for (const auto& r : kTermTable[regional_variant() - 1])
        if (lterm == r.key) {
            row = &r;
            break;
        }
    const Tables::Noun* found = nullptr;
    if (row) {
        std::string key = row->noun[f_TermVariantIndex(row->type) - 1];
        if (key.empty()) key = row->noun[0];
        if (!key.empty())
            for (const auto& n : tb.nouns)
                if (n.key == key) {
                    found = &n;
                    break;
                }
    }
    if (found) {
        // Left behind for f_DeclinePronoun, so a later "er" becomes "sie" after a feminine noun.
        // It changes just when a noun was found.
        gTexts.TermGender = found->gender;
        const std::size_t g = gslot(found->gender), s = slot(number, kasus);
        const std::string& form = found->forms[s];
        // Completes the short form from the nominative of the same number: for "-n" in the plural
        // of "schorn" this is "schornsteine" + "n".
        noun = !form.empty() && form[0] == '-' ? found->forms[slot(number, 1)] + form.substr(1) : form;

        std::string a = vx::cp_lower(adjective);
        // An adjective is cut at its first full stop, so that the ending joins the stem: "neu." is
        // declined like "neu".
        auto dot = a.find('.');
        if (dot != std::string::npos) a.resize(dot);
        // A word that ends in "-" is the first half of a compound and takes no ending.
        if (!a.empty() && a.back() != '-') {
            // The choice depends on the article as passed, so the adjective keeps its ending even
            // if the article later merges with the preposition.
            const FormTable& endings = article.empty()       ? tb.adjNone
                                       : f_IsArticle(article) ? tb.adjDefinite
                                                              : tb.adjOther;
            a += endings[g][s];
        }
        adj = a;

        if (!article.empty()) {
            const std::string la = vx::cp_lower(article);
            // The article may come in any form: "des" finds the family of "der", and the cell for
            // gender, number and case replaces it. In the plural "ein" meets an empty cell and so
            // disappears.
            for (const auto& fam : tb.articles) {
                bool holds = false;
                for (const auto& gg : fam)
                    for (const auto& f : gg)
                        if (f == la) holds = true;
                // An article found in no family stays as it was passed.
                if (holds) art = fam[g][s];
            }
        }
    }
    // Masculine and neuter singular only, since "dem" is the form looked for; "zu der" stays two
    // words. The article is emptied because the contraction already holds it.
    if (kasus == 3 && art == "dem") {
        prep = vx::cp_lower(prep);
        static const char* const contr[5][2] = {{"an", "am"}, {"bei", "beim"}, {"in", "im"}, {"von", "vom"}, {"zu", "zum"}};
        for (const auto& c : contr)
            if (prep == c[0]) {
                prep = c[1];
                art.clear();
                break;
            }
    }
    std::string r;
    auto add = [&r](const std::string& part, bool cap, bool blank) {
        if (part.empty()) return;
        r += cap ? upper_first_char(part) : part;
        if (blank) r += ' ';
    };
    add(prep, capPrep, true);
    add(art, capArt, true);
    // No blank after a trailing "-", so the first half of a compound joins the noun directly.
    add(adj, capAdj, adj.empty() || adj.back() != '-');
    // The blank behind the noun, like others at the ends, is removed by the trim below.
    add(noun, capTerm, true);
    return vx::trim_text(r);
}

// The pronoun "er" with gender 2, singular, nominative gives "sie". A word found in no family
// comes back unchanged.
std::string f_DeclinePronoun(const std::string& word, int kasus, int number, int gender)
{
    if (word.empty()) return {};
    std::string r = word;
    const std::string lw = vx::cp_lower(word);
    for (const auto& fam : tables().pronouns) {
        bool holds = false;
        for (const auto& gg : fam)
            for (const auto& f : gg)
                if (f == lw) holds = true;
        // The search goes on after a match, so for a word held by two families the later one
        // decides: "dessen" in the masculine nominative gives "welcher".
        if (holds) r = fam[gslot(gender)][slot(number, kasus)];
    }
    if (f_StartsUpperCase(word)) r = upper_first_char(r);
    return r;
}

// "((Schornstein3, neu, der, in))" asks for case 3, and "((Werz2P))" for case 2 in the plural.
// Without marks the case is 1 and the number singular.
void P_ExpandTerms(std::string& text)
{
    if (text.empty()) return;
    // A pronoun that stands before the first term is declined as masculine; the gender of an
    // earlier text must not carry over.
    gTexts.TermGender = 1;
    std::size_t open;
    while ((open = text.find("((")) != std::string::npos) {
        while (open + 2 < text.size() && text[open + 2] == '(') ++open;
        // With three or more opening brackets the last two are the placeholder's, so the outer
        // ones stay in the text as ordinary brackets.
        const std::size_t cstart = open + 2;
        // Without "))" the placeholder runs to the end of the text and takes all of it along. That
        // also ends the loop, as no "((" is left unanswered.
        const std::size_t close = text.find("))", cstart);
        const std::size_t cend = close == std::string::npos ? text.size() : close;
        const std::size_t pend = close == std::string::npos ? text.size() : close + 2;
        const std::string content = text.substr(cstart, cend - cstart);

        std::vector<std::string> parts;
        {
            std::size_t s = 0;
            for (;;) {
                auto c = content.find(',', s);
                parts.push_back(content.substr(s, c == std::string::npos ? std::string::npos : c - s));
                if (c == std::string::npos) break;
                s = c + 1;
            }
        }
        std::string term;
        // Braces and hyphens are markup inside a word; the table keys have none, so they go before
        // the comparison.
        for (char ch : vx::trim_text(parts[0]))
            if (ch != '{' && ch != '}' && ch != '-') term += ch;
        term = vx::trim_text(term);
        int number = 1, kasus = 1;
        if (!term.empty()) {
            const char l = term.back();
            // The number mark stands last and must come off before the case digit can be seen. A
            // final "s" or "p" is always read as this mark, so "dieses" is looked up as "diese".
            if (l == 'S' || l == 's' || l == 'P' || l == 'p') {
                number = (l == 'P' || l == 'p') ? 2 : 1;
                term.pop_back();
                term = vx::trim_text(term);
            }
        }
        if (!term.empty() && term.back() >= '1' && term.back() <= '4') {
            kasus = term.back() - '0';
            term.pop_back();
            term = vx::trim_text(term);
        }
        std::string repl;
        if (f_IsTermKey(term)) {
            // The fields are adjective, article and preposition in this order. Missing ones count
            // as empty, and a field is skipped by leaving it blank between its commas.
            auto fieldAt = [&parts](std::size_t i) { return i < parts.size() ? vx::trim_text(parts[i]) : std::string(); };
            repl = f_TermPhrase(term, kasus, number, fieldAt(1), fieldAt(2), fieldAt(3));
        } else if (f_IsPronounForm(term)) {
            // An empty placeholder "(())" also comes this way and is replaced by nothing.
            repl = f_DeclinePronoun(term, kasus, number, gTexts.TermGender);
        } else {
            // An unknown term stays visible between asterisks. The brackets must go in any case,
            // or the loop would find the same placeholder again.
            repl = "***" + term + "***";
        }
        text.replace(open, pend - open, repl);
    }
}
