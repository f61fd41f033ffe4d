/*
 * Checks how markers in double brackets inside a text become declined German noun phrases, and how
 * the helpers behind this classify and decline words. The table-driven test resets the global text
 * state and user settings, sets dialect, heater terms and norm series, expands one string in place
 * and compares the result. That order matters, because the chosen nouns depend on these globals
 * and a later reset would undo them. The last test goes through the text getters instead, which
 * first pick a part of the text and then expand it.
 */
#include "core/records/working_records.h"
#include "support/calc_project.h"
#include "core/base/cp1252.h"
#include "texts/table/grammar.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

using namespace vx::literals;

namespace {

struct TermCase {
    // Codes 1 and 7 keep "Schornstein", 2 turns it into "Rauchfang" and 3 into "Kamin".
    int dialect;
    bool norm2;
    // Turns Werz into the neuter "Gerät", which also changes the endings: "ein neues Gerät" beside
    // "ein neuer Wärmeerzeuger". It wins over norm2, whose noun is "Feuerstätte".
    bool cat100;
    // Matters for SchornX together with norm2: "Abgasleitung" then becomes "Schornstein".
    bool solid;
    // A marker holds the key, the case 1 to 4 with S or P for the number, then adjective stem,
    // article and preposition. An unused adjective keeps its comma. Example: "((Schornstein3S,
    // hoh, der, in))" is dative singular, "in dem" contracts and the result is "im hohen
    // Schornstein".
    const char* in;
    const char8_t* out;
};

class TermPhrases : public ::testing::TestWithParam<TermCase> {};

TEST_P(TermPhrases, ExpandsToDeclinedNounPhrase)
{
    const auto& c = GetParam();
    vx::reset_texts_state();
    // Fresh settings keep the dialect of the previous row from leaking into this one, so it must
    // come before the dialect is set.
    UserCfg = TUserCfg{};
    UserCfg.Dialekt.Code = c.dialect;
    vx::test::set_heater_terms(c.cat100, c.solid);
    vx::test::set_norm_series(c.norm2 ? 2 : 1);
    // The expansion works on code page 1252 bytes, so the input is converted first and the result
    // converted back for the comparison.
    std::string t = vx::utf8_to_cp1252(c.in);
    P_ExpandTerms(t);
    EXPECT_EQ(vx::cp1252_to_utf8(t), reinterpret_cast<const char*>(c.out)) << c.in << " dialect " << c.dialect;
}

// Expected values: the declension tables of the German grammar (nouns,
// adjective endings after definite / other / no article, contractions).
INSTANTIATE_TEST_SUITE_P(
    Grammar, TermPhrases,
    ::testing::Values(
        TermCase{1, false, false, false, "((Werz1P))", u8"W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz3P))", u8"W\u00E4rmeerzeugern"},
        TermCase{1, false, false, false, "((Werz2S))", u8"W\u00E4rmeerzeugers"},
        TermCase{1, true, false, false, "((Werz1S))", u8"Feuerst\u00E4tte"},
        TermCase{1, true, true, false, "((Werz1S, neu, ein))", u8"ein neues Ger\u00E4t"},
        TermCase{1, false, false, false, "((Schornstein3S, hoh, der, in))", u8"im hohen Schornstein"},
        TermCase{2, false, false, false, "((Schornstein3S, hoh, der, in))", u8"im hohen Rauchfang"},
        TermCase{3, false, false, false, "((Schornstein3S, hoh, der, in))", u8"im hohen Kamin"},
        TermCase{7, false, false, false, "((Schornstein3S, hoh, der, in))", u8"im hohen Schornstein"},
        TermCase{2, false, false, false, "((Abgasleitung1P))", u8"Abgasf\u00E4nge"},
        TermCase{3, false, false, false, "((abgasleitung2S, , der))", u8"des abgaskamins"},
        TermCase{2, false, false, false, "((Abgasanlage4S, , die, f\u00FCr))", u8"f\u00FCr die Feuerungsanlage"},
        TermCase{1, true, false, false, "((SchornX1S))", u8"Abgasleitung"},
        TermCase{1, true, false, true, "((SchornX1S))", u8"Schornstein"},
        TermCase{1, false, true, false, "((SchornX1S))", u8"Schornstein"},
        TermCase{1, false, false, false, "((Werz1S, neu, ein))", u8"ein neuer W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz1S, neu))", u8"neuer W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz1S, neu, der))", u8"der neue W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz3S, , Dieser, Von))", u8"Von Diesem W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz3S, , der, von))", u8"vom W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz2P, Abgas-, kein))", u8"keiner Abgas-W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz1S, gr.))", u8"grer W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Abgasanlage)) ((ihrer3S))", u8"Abgasanlage ihrer"},
        TermCase{1, false, false, false, "((Werz)) ((er4S))", u8"W\u00E4rmeerzeuger ihn"},
        TermCase{1, false, false, false, "((Werz)) ((Er4S))", u8"W\u00E4rmeerzeuger Ihn"},
        TermCase{1, false, false, false, "a (()) b", u8"a  b"},
        TermCase{1, false, false, false, "a ((Xyz)) b", u8"a ***Xyz*** b"},
        TermCase{1, false, false, false, "Mehrere ((Werz1P", u8"Mehrere W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "(((Werz1P)))", u8"(W\u00E4rmeerzeuger)"},
        TermCase{1, false, false, false, "((Ab{gas}-anlagek1S))", u8"Abgasanl."},
        // Declension cells set to the standard forms.
        TermCase{1, false, true, false, "((Werz4S, neu, ein))", u8"ein neues Ger\u00E4t"},
        TermCase{1, false, false, false, "((Werz3S, neu, ein))", u8"einem neuen W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz1P, neu, kein))", u8"keine neuen W\u00E4rmeerzeuger"},
        TermCase{1, false, false, false, "((Werz2S, hoh))", u8"hohen W\u00E4rmeerzeugers"},
        TermCase{1, false, true, false, "((Werz4S, neu))", u8"neues Ger\u00E4t"},
        TermCase{1, false, true, false, "((Werz)) ((er4S))", u8"Ger\u00E4t es"}),
    [](const ::testing::TestParamInfo<TermCase>& i) { return "row" + std::to_string(i.index); });

TEST(Grammar, PredicatesAndPronounDeclension)
{
    EXPECT_TRUE(f_IsTermKey("SchornXkk"));
    EXPECT_FALSE(f_IsTermKey("feust"));
    // An empty string counts as a pronoun form, so a marker without an article passes this check.
    EXPECT_TRUE(f_IsPronounForm(""));
    EXPECT_TRUE(f_IsPronounForm("Jenem"));
    // Surrounding blanks and a capital letter do not matter, but "ein" below is not an article in
    // this sense.
    EXPECT_TRUE(f_IsArticle(" Dem "));
    EXPECT_FALSE(f_IsArticle("ein"));
    EXPECT_EQ(f_DeclinePronoun("ihrer", 3, 1, 2), "ihrer"); // family 8 wins over family 4
    // The arguments after the word start with case and number: 2, 2 is genitive plural. The
    // capital of the input carries over to "Deren".
    EXPECT_EQ(f_DeclinePronoun("Welcher", 2, 2, 1), "Deren");
    EXPECT_EQ(f_DeclinePronoun("eine", 1, 2, 2), ""); // no plural of "ein"
    // A leading digit counts as upper case, an empty string does not.
    EXPECT_TRUE(f_StartsUpperCase("1a"));
    EXPECT_FALSE(f_StartsUpperCase(""));
}

TEST(Grammar, GettersExpandTermsOfTheChosenPart)
{
    vx::reset_texts_state();
    UserCfg = TUserCfg{};
    vx::test::reset_engine_globals();
    // The part is chosen at the "|" before the markers are expanded: part 2 is dative plural and
    // gets the final n, part 1 does not.
    EXPECT_EQ(f_Text2("((Werz1S))|((Werz3P))"), u8"W\u00E4rmeerzeugern"_cp);
    EXPECT_EQ(f_Text1("((Werz1S))|((Werz3P))"), u8"W\u00E4rmeerzeuger"_cp);
}

} // namespace
