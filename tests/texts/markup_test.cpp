#include "core/records/working_records.h"
#include "support/calc_project.h"
#include "core/base/cp1252.h"
#include "texts/table/grammar.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <random>

using namespace vx::literals;

namespace {

struct Markup : ::testing::Test {
    void SetUp() override
    {
        vx::reset_texts_state();
        UserCfg = TUserCfg{};
        vx::test::reset_engine_globals(); // German terms of a simple project (first norm series)
        vx::install_synthetic_texts();
    }
};

TEST_F(Markup, PartsOfSingularPluralTexts)
{
    struct Row {
        const char* text;
        const char* one;
        const char* two;
        const char* whole;
    } rows[] = {
        {"x|y", "x", "y", "x|y"},
        {"abc", "abc", "abc", "abc"},
        {"a|b|c", "a", "b|c", "a|b|c"},
        {"|b", "", "b", "|b"},
        {"", "", "", ""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(f_Text1(r.text), r.one) << r.text;
        EXPECT_EQ(f_Text2(r.text), r.two) << r.text;
        EXPECT_EQ(f_Text(r.text), r.whole) << r.text;
        EXPECT_EQ(f_TextPart(r.text, 7, false), r.whole) << r.text;
    }
}

TEST_F(Markup, JoiningDropsOrKeepsEmptyTexts)
{
    EXPECT_EQ(f_JoinTexts({"a", ", ", "", ", ", "c"}), "a, c");
    EXPECT_EQ(f_JoinTextPairs({"a", ", ", "", ", ", "c"}, true), "a, , c");
    EXPECT_EQ(f_JoinTexts({"a|b", " - ", "c"}), "a - c|b - c");
    EXPECT_EQ(f_JoinTexts({"", ", ", "b"}), "b");
    EXPECT_EQ(f_JoinTexts({"a", ":"}), "a:"); // trailing separator after a non-empty result
    EXPECT_EQ(f_JoinTexts({"", ":"}), "");
    EXPECT_EQ(f_JoinPlain({"a|b", "-", "", "-", "c"}, false), "a|b-c");
    EXPECT_EQ(f_JoinPlain({"a", "-", "", "-", "c"}, true), "a--c");
}

TEST_F(Markup, Decorations)
{
    EXPECT_EQ(f_EncloseText("a|b", "(", ")"), "(a)|(b)");
    EXPECT_EQ(f_EncloseText("", "(", ")"), "");
    EXPECT_EQ(f_EncloseText("|b", "(", ")"), ")|(b)");
    EXPECT_EQ(f_BoldText(""), "[@F+][@F-]");
    EXPECT_EQ(f_BoldStartText(""), "[@F+]");
    EXPECT_EQ(f_BoldText("a|b"), "[@F+]a[@F-]|[@F+]b[@F-]");
    EXPECT_EQ(f_TextQuestion("a"), "a?");
    EXPECT_EQ(f_TextExclaim("a|b"), "a!|b!");
    EXPECT_EQ(f_TextQuestion(""), "");
    EXPECT_EQ(f_UpperFirst(u8"\u00E4b|\u00FCc"_cp), u8"\u00C4b|\u00DCc"_cp);
    EXPECT_EQ(f_LowerFirst("Ab"), "ab");
    EXPECT_EQ(f_ChoicePair("Nein|x", "Ja"), "Nein~Ja");
}

TEST_F(Markup, KeyReferencesResolveOrDegrade)
{
    st[3] = "Schornstein|Schornsteine";
    TstKeys[3] = "SCHO";
    vx::text_keys_changed();
    struct Row {
        const char* in;
        int part;
        const char* out;
    } rows[] = {
        {"Der $SCHO ist hoch", 1, "Der Schornstein ist hoch"},
        {"die $scho.", 2, "die schornsteine."},
        {"ohne $Unbekannt-Wort", 1, "ohne Unbekannt-Wort"},
        {"Ende $", 1, "Ende *"},
        {"$;$", 1, "*;*"},
        {"$K5 und $K6", 1, "T5 und T6"},
    };
    for (const auto& r : rows) {
        std::string t = r.in;
        P_ExpandKeyRefs(t, r.part, true);
        EXPECT_EQ(t, r.out) << r.in;
    }
}

// The key lookup is indexed; it must answer as a scan of the keys from the
// first entry does, while the keys grow during a load, shrink, are replaced
// or are edited in place.
TEST_F(Markup, KeyLookupAnswersAsAScanOfTheKeys)
{
    auto expand = [](const char* in) {
        std::string t = in;
        P_ExpandKeyRefs(t, 1, false);
        return t;
    };
    TstKeys = {"EINS", "DOPPELT", "ZWEI", "DOPPELT"};
    vx::text_keys_changed();
    for (int n = 0; n < 4; ++n) st[n] = "t" + std::to_string(n);
    EXPECT_EQ(expand("$doppelt $Zwei $fehlt"), "t1 T2 fehlt");

    // As the table loads: a key appended after a lookup is found next time,
    // one not yet read is not.
    TstKeys.push_back("NEU");
    st[4] = "t4";
    EXPECT_EQ(expand("$neu"), "t4");
    TstKeys.resize(2);
    EXPECT_EQ(expand("$neu $zwei $doppelt"), "neu zwei t1");

    // Replaced keys of the same count, with the notice and without it (an
    // edit in place that turns a found key into another one).
    TstKeys = {"VIER", "DOPPELT"};
    vx::text_keys_changed();
    EXPECT_EQ(expand("$vier $eins $doppelt"), "t0 eins t1");
    TstKeys[0] = "FUENF";
    EXPECT_EQ(expand("$vier $fuenf"), "vier t0");
}

TEST_F(Markup, SelfReferenceInTableDoesNotHang)
{
    // A table filled by hand can hold a "$" that points to itself.
    st[7] = "a $K7 b";
    std::string t = "x $K7";
    P_ExpandKeyRefs(t, 1, true);
    EXPECT_EQ(t, "x A K7 b");
}

TEST_F(Markup, NormalisationPerLanguage)
{
    vx::gTexts.RegionalWordCount = 1;
    RegionalWords[1] = {"Fang", "Rauchfang"};
    struct Row {
        int language;
        const char8_t* in;
        const char8_t* out;
    } rows[] = {
        {1, u8"a//b", u8"a\r\nb"},
        {1, u8"{\u00FC}ber {\u00DF}", u8"\u00FCber \u00DF"},
        {2, u8"{\u00DC}ber {\u00DF}", u8"Ueber sz"},
        {1, u8"a\u00B7b", u8"a\u00B7b"},
        {1, u8"a\u00B7b.", u8"a b."},
        {1, u8"der [[fang]] und [[Fehlt]]", u8"der Rauchfang und Fehlt"},
        {1, u8"REDUZIERUNGEN und Reduzierung", u8"\u00DCberg\u00E4nge und \u00DCbergang"},
        {1, u8"tolm-vorbex hilft", u8"tolm-vorbex hilft"},
        {1, u8"[Vorbex] und vorbex", u8"vorbex und vorbex"},
        {1, u8"vorbex kann", u8"tolm-vorbex kann"},
        {1, u8"C:\\vorbex hier", u8"C:\\vorbex hier"},
    };
    for (const auto& r : rows) {
        UserCfg.Sprache.Code = r.language;
        std::string t = vx::utf8_to_cp1252(reinterpret_cast<const char*>(r.in));
        P_NormalizeText(t, 1);
        EXPECT_EQ(vx::cp1252_to_utf8(t), reinterpret_cast<const char*>(r.out)) << reinterpret_cast<const char*>(r.in);
    }
}

// The search looks for the first letter before it compares the rest; it
// must find what a plain comparison at every place finds, for letters of
// both cases (accented ones too), any start and needles of one letter.
TEST(FindNocase, FindsWhatAComparisonAtEveryPlaceFinds)
{
    const auto plain = [](const std::string& hay, const std::string& needle, std::size_t from) {
        if (needle.empty()) return from <= hay.size() ? from : std::string::npos;
        for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
            std::size_t k = 0;
            while (k < needle.size() && vx::cp_upper(hay[i + k]) == vx::cp_upper(needle[k])) ++k;
            if (k == needle.size()) return i;
        }
        return std::string::npos;
    };
    const std::string letters = "aAbB\xE4\xC4\x9A\x8A\xFF\x9F -";
    std::mt19937 rng(5);
    const auto word = [&](std::size_t most) {
        std::string w(rng() % (most + 1), ' ');
        for (char& c : w) c = letters[rng() % letters.size()];
        return w;
    };
    for (int round = 0; round < 3000; ++round) {
        const std::string hay = word(24), needle = word(4);
        const std::size_t from = rng() % (hay.size() + 2);
        ASSERT_EQ(vx::find_nocase(hay, needle, from), plain(hay, needle, from)) << round;
    }
}

TEST_F(Markup, CompressCodeRuns)
{
    st[2465] = "Und";
    EXPECT_EQ(f_CompressCodeRuns("123468"), "1...4, 6 und 8");
    EXPECT_EQ(f_CompressCodeRuns("1235"), "1...3 und 5");
    EXPECT_EQ(f_CompressCodeRuns("12"), "1 und 2");
    EXPECT_EQ(f_CompressCodeRuns("7"), "7");
    EXPECT_EQ(f_CompressCodeRuns("."), "...");
    EXPECT_EQ(f_CompressCodeRuns(""), "");
    EXPECT_EQ(f_CompressCodeRuns("9AB"), "9...B"); // the alphabet runs on after 9
    st[2465] = "";
    EXPECT_EQ(f_CompressCodeRuns("13"), "1 3");
}

TEST_F(Markup, FitTextWidth)
{
    auto width = [](const std::string& s) { return static_cast<int>(s.size()) * 7; };
    EXPECT_EQ(vx::fit_text_width(width, "abc", 21), "abc");
    EXPECT_EQ(vx::fit_text_width(width, "abcdef", 21), "abc...");
    EXPECT_EQ(vx::fit_text_width(width, "abc", 0), "...");
}

} // namespace

namespace {

// Markup from outside (language files, catalogues, user texts) in any
// combination ends, and normalised texts hold no "$".
TEST_F(Markup, ArbitraryMarkupEnds)
{
    const std::string alphabet = "(()),,$|[[]]{}-/ .aWerz1PSsdie\xFC\xB7";
    std::mt19937 rnd(42);
    for (int i = 0; i < 3000; ++i) {
        std::string t;
        const int len = static_cast<int>(rnd() % 40);
        for (int k = 0; k < len; ++k) t += alphabet[rnd() % alphabet.size()];
        if (i % 3 == 0) t = "((werz" + t;
        std::string n = t;
        P_NormalizeText(n, 1 + static_cast<int>(i % 2));
        EXPECT_EQ(n.find('$'), std::string::npos) << t;
        std::string e = n;
        P_ExpandTerms(e);
        EXPECT_EQ(e.find("(("), std::string::npos) << t;
        (void)f_JoinTexts({t, "|", n, ", "});
        (void)f_EncloseText(t, "(", ")");
    }
}

} // namespace
