/*
 * Checks the formula symbols and their captions as P_FormulaSymbol writes them and
 * vx::append_formula_symbol appends them. A result depends on the entry id, the requested part,
 * the norm series, the language code in UserCfg and the text table st, so the fixture sets this
 * shared state before each test and the tests then change one input at a time. A table of expected
 * strings covers the listed ids under both norm series. The remaining tests pin down the choice of
 * part, captions read from st, appending, other languages and unknown ids.
 */
#include "calc/symbols/formula_symbols.h"
#include "tests/support/calc_project.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Wraps the output parameter of P_FormulaSymbol in a return value, so that an expectation fits on
// one line. Language, norm series and text table are not arguments: they are whatever the test has
// set by the time of the call.
std::string symbol(int id, int part)
{
    // The text starts non-empty on purpose. If P_FormulaSymbol appended to it, or returned early
    // for an unknown id without clearing it, "stale" would show up in the result and the
    // comparison would fail.
    std::string text = "stale";
    P_FormulaSymbol(id, part, text);
    return text;
}

// Gives each test the same start: reset globals, language code 1 and norm series 1. Tests that
// need other settings change them in their own body and do not restore them, so they rely on SetUp
// running again before the next test.
class FormulaSymbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that it cannot undo the two settings below it. It also has to
        // bring back the synthetic text table: some tests overwrite st[1798], while others expect
        // T1798 from that same entry.
        vx::test::reset_engine_globals();
        UserCfg.Sprache.Code = 1;
        vx::test::set_norm_series(1);
    }
};

// Symbol and caption (part 0) of every entry under both norm series, with
// the synthetic text table ("T<N>" for the captions taken from it).
struct TExpected {
    // Goes unchanged to P_FormulaSymbol and is printed when a comparison fails. It has to be
    // unique within the table, which the test over all rows checks.
    int id;
    // The complete part 0 text: the symbol, then a bar and the caption if the entry has one. Entry
    // 13016 has nothing before its bar, and 19070 puts its caption text in front of the symbol
    // without a bar.
    const char* series1;
    // Written out even where it equals series1, so a row shows at once whether the norm series
    // matters. For 16015 the symbol changes from P[@T+]L[@T-] to P[@T+]B[@T-], while the caption
    // T1798 stays.
    const char* series2;
};
// Accented letters are single bytes written as hex escapes. A literal is split after an escape
// when the next character is itself a hex digit, as in "Tats\xE4" "chlicher": unsplit, the c would
// be read as part of the escape. Before other letters, as in F\xF6rderdruck, no split is needed. A
// new row also means raising the count of 147 in the test below.
const TExpected kAll[] = {
        {1010, "a[@T+]0[@T-]|T1910", "a[@T+]0[@T-]|T1910"},
        {1020, "a[@T+]1[@T-]|T1910", "a[@T+]1[@T-]|T1910"},
        {1030, "a[@T+]2[@T-]|T1910", "a[@T+]2[@T-]|T1910"},
        {1040, "a[@T+]3[@T-]|T1910", "a[@T+]3[@T-]|T1910"},
        {1050, "a[@T+]4[@T-]|T1910", "a[@T+]4[@T-]|T1910"},
        {1060, "A[@T+]i[@T-]", "A[@T+]i[@T-]"},
        {1070, "A[@T+]i,Folg[@T-]", "A[@T+]i,Folg[@T-]"},
        {1080, "K", "K"},
        {1090, "alfa[@T+]a[@T-]", "alfa[@T+]a[@T-]"},
        {1100, "alfa[@T+]ao[@T-]", "alfa[@T+]ao[@T-]"},
        {1110, "alfa[@T+]i[@T-]", "alfa[@T+]i[@T-]"},
        {2100, "beta", "beta"},
        {3020, "CO[@T+]2W,tat[@T-]|Tats\xE4" "chlicher CO2-Gehalt", "CO[@T+]2W,tat[@T-]|Tats\xE4" "chlicher CO2-Gehalt"},
        {3030, "c[@T+]p[@T-]", "c[@T+]p[@T-]"},
        {3120, "CO[@T+]2[@T-]|Nenn-CO2-Gehalt", "CO[@T+]2[@T-]|Nenn-CO2-Gehalt"},
        {4010, "D[@T+]hao[@T-]", "D[@T+]hao[@T-]"},
        {4020, "D[@T+]hi[@T-]", "D[@T+]hi[@T-]"},
        {8010, "H", "H"},
        {8020, "H/D[@T+]h[@T-]", "H/D[@T+]h[@T-]"},
        {8030, "H[@T+]2[@T-]O", "H[@T+]2[@T-]O"},
        {8040, "H[@T+]geo[@T-]", "H[@T+]geo[@T-]"},
        {8050, "P[@T+]HG[@T-]", "P[@T+]HG[@T-]"},
        {11010, "k", "k"},
        {11020, "k[@T+]o[@T-]", "k[@T+]o[@T-]"},
        {12010, "L", "L"},
        {13010, "m|T49", "m|T49"},
        {13015, "mB|T2496", "mB|T2496"},
        {13016, "|T1515", "|T1515"},
        {13020, "m[@T+]NL[@T-]", "m[@T+]NL[@T-]"},
        {13030, "m[@T+]vor NL[@T-]", "m[@T+]vor NL[@T-]"},
        {13040, "m[@T+]W[@T-]|Nenn-Abgasmassenstrom", "m[@T+]W[@T-]|Nenn-Abgasmassenstrom"},
        {13050, "m[@T+]W,tat[@T-]|Tats\xE4" "chlicher Abgasmassenstrom", "m[@T+]Wc[@T-]|Tats\xE4" "chlicher Abgasmassenstrom"},
        {13060, "m[@T+]W,tat[@T-] - m[@T+]W[@T-]|Differenz", "m[@T+]Wc[@T-] - m[@T+]W[@T-]|Differenz"},
        {14010, "Nu", "Nu"},
        {16010, "P[@T+]23[@T-]", "P[@T+]23[@T-]"},
        {16015, "P[@T+]L[@T-]|T1798", "P[@T+]B[@T-]|T1798"},
        {16020, "P[@T+]E[@T-]", "P[@T+]E[@T-]"},
        {16021, "P[@T+]E[@T-]1", "P[@T+]E[@T-]1"},
        {16022, "P[@T+]E[@T-]2", "P[@T+]E[@T-]2"},
        {16023, "S[@T+]E[@T-] x P[@T+]E[@T-]", "S[@T+]E[@T-] x P[@T+]E[@T-]"},
        {16024, "S[@T+]E[@T-]1 x P[@T+]E[@T-]1", "S[@T+]E[@T-]1 x P[@T+]E[@T-]1"},
        {16025, "S[@T+]E[@T-]2 x P[@T+]E[@T-]2", "S[@T+]E[@T-]2 x P[@T+]E[@T-]2"},
        {16026, "S[@T+]E[@T-] x P[@T+]EX[@T-]", "S[@T+]E[@T-] x P[@T+]EX[@T-]"},
        {16027, "S[@T+]E[@T-] x P[@T+]EHose[@T-]", "S[@T+]E[@T-] x P[@T+]EHose[@T-]"},
        {16028, "P[@T+]RSS[@T-]", "P[@T+]RSS[@T-]"},
        {16029, "P[@T+]ASD[@T-]", "P[@T+]ASD[@T-]"},
        {16030, "P[@T+]F[@T-]", "P[@T+]F[@T-]"},
        {16040, "P[@T+]G[@T-]", "P[@T+]G[@T-]"},
        {16041, "P[@T+]G[@T-]1", "P[@T+]G[@T-]1"},
        {16042, "P[@T+]G[@T-]2", "P[@T+]G[@T-]2"},
        {16043, "S[@T+]EG[@T-]1 x P[@T+]G[@T-]1", "S[@T+]EG[@T-]1 x P[@T+]G[@T-]1"},
        {16044, "S[@T+]EG[@T-] x P[@T+]G[@T-]", "S[@T+]EG[@T-] x P[@T+]G[@T-]"},
        {16045, "S[@T+]EG[@T-]2 x P[@T+]G[@T-]2", "S[@T+]EG[@T-]2 x P[@T+]G[@T-]2"},
        {16050, "P[@T+]G,W[@T-]", "P[@T+]G,W[@T-]"},
        {16060, "P[@T+]H[@T-]", "P[@T+]H[@T-]"},
        {16080, "P[@T+]E,W[@T-]", "P[@T+]E,W[@T-]"},
        {16090, "p[@T+]L[@T-]", "p[@T+]L[@T-]"},
        {16100, "P[@T+]LU[@T-]", "P[@T+]LU[@T-]"},
        {16110, "P[@T+]LNL[@T-]", "P[@T+]LNL[@T-]"},
        {16120, "P[@T+]L,tat[@T-]|Tats\xE4" "chlicher notwendiger F\xF6rderdruck f\xFCr die Zuluft", "P[@T+]Bc[@T-]|Tats\xE4" "chlicher notwendiger F\xF6rderdruck f\xFCr die Zuluft"},
        {16122, "P[@T+]max[@T-]|Maximal zul\xE4ssiger \xDC" "berdruck", "P[@T+]excess[@T-]|Maximal zul\xE4ssiger \xDC" "berdruck"},
        {16124, "P[@T+]max[@T-]-P[@T+]Z\xDC[@T-]", "P[@T+]exc[@T-]-P[@T+]ZO[@T-]"},
        {16130, "P[@T+]NL[@T-]", "P[@T+]NL[@T-]"},
        {16140, "P[@T+]R[@T-]", "P[@T+]R[@T-]"},
        {16150, "Pr", "Pr"},
        {16160, "psi", "psi"},
        {16169, "P[@T+]W,c[@T-]", "P[@T+]W,c[@T-]"},
        {16170, "P[@T+]W[@T-]", "P[@T+]W[@T-]"},
        {16171, "P[@T+]Z,W[@T-]", "P[@T+]Z,W[@T-]"},
        {16172, "P[@T+]W\xDC[@T-]", "P[@T+]WO[@T-]"},
        {16173, "P[@T+]zW\xDC[@T-]", "P[@T+]zWO[@T-]"},
        {16180, "P[@T+]W,tat[@T-]", "P[@T+]Wc[@T-]"},
        {16190, "P[@T+]Z[@T-]|Tats\xE4" "chlicher Unterdruck", "P[@T+]Z[@T-]|Tats\xE4" "chlicher Unterdruck"},
        {16200, "P[@T+]Z[@T-]-P[@T+]B[@T-]", "P[@T+]Z[@T-]-P[@T+]B[@T-]"},
        {16210, "P[@T+]Z[@T-]-P[@T+]LU[@T-]", "P[@T+]Z[@T-]-P[@T+]LU[@T-]"},
        {16211, "P[@T+]Z[@T-]-P[@T+]LA[@T-]", "P[@T+]Z[@T-]-P[@T+]LA[@T-]"},
        {16220, "P[@T+]Z[@T-]-P[@T+]Ze[@T-]|Erforderlicher Unterdruck", "P[@T+]Z[@T-]-P[@T+]Ze[@T-]|Erforderlicher Unterdruck"},
        {16230, "P[@T+]Z[@T-]-P[@T+]Zmin[@T-]", "P[@T+]Z[@T-]-P[@T+]Zmin[@T-]"},
        {16240, "P[@T+]Ze[@T-]", "P[@T+]Ze[@T-]"},
        {16250, "P[@T+]Zmin[@T-]|Minimaler Unterdruck", "P[@T+]Zmin[@T-]|Minimaler Unterdruck"},
        {16260, "P[@T+]Z\xDC[@T-]|T2424", "P[@T+]ZO[@T-]|T2424"},
        {16270, "P[@T+]Z\xDC" "e[@T-]", "P[@T+]ZOe[@T-]"},
        {16280, "P[@T+]Z\xDC" "e[@T-]-P[@T+]Z\xDC[@T-]", "P[@T+]ZOe[@T-]-P[@T+]ZO[@T-]"},
        {17010, "Q[@T+]L[@T-]|\xC4quivalente Nennw\xE4rmeleistung (Bedarf)", "Q[@T+]L[@T-]|\xC4quivalente Nennw\xE4rmeleistung (Bedarf)"},
        {17015, "q[@T+]Bed[@T-]|\xC4quivalente Verbrennungsluftvolumenstrom (Bedarf)", "q[@T+]Bed[@T-]|\xC4quivalente Verbrennungsluftvolumenstrom (Bedarf)"},
        {17020, "Q[@T+]Lanr[@T-]|\xC4quivalente anrechenbare Nennw\xE4rmeleistung (Verf\xFCgbar)", "Q[@T+]Lanr[@T-]|\xC4quivalente anrechenbare Nennw\xE4rmeleistung (Verf\xFCgbar)"},
        {17025, "q[@T+]VLanr[@T-]|\xC4quivalente anrechenbare Verbrennungsluftvolumenstrom (Verf\xFCgbar)", "q[@T+]VLanr[@T-]|\xC4quivalente anrechenbare Verbrennungsluftvolumenstrom (Verf\xFCgbar)"},
        {17030, "m[@T+]W,tat[@T-] / m[@T+]W[@T-]", "m[@T+]Wc[@T-] / m[@T+]W[@T-]"},
        {18010, "r", "r"},
        {18020, "Re", "Re"},
        {18030, "R", "R"},
        {18040, "rho[@T+]1[@T-]", "rho[@T+]1[@T-]"},
        {18050, "rho[@T+]2[@T-]", "rho[@T+]2[@T-]"},
        {18060, "rho[@T+]L[@T-]", "rho[@T+]L[@T-]"},
        {18070, "rho[@T+]m[@T-]", "rho[@T+]m[@T-]"},
        {18080, "R[@T+]L[@T-]", "R[@T+]L[@T-]"},
        {19010, "S|T2167", "S|T2167"},
        {19020, "S[@T+]E[@T-]", "S[@T+]E[@T-]"},
        {19022, "S[@T+]H[@T-]", "S[@T+]H[@T-]"},
        {19030, "S[@T+]E23[@T-]", "S[@T+]E23[@T-]"},
        {19040, "S[@T+]EG,W[@T-]", "S[@T+]EG,W[@T-]"},
        {19050, "S[@T+]max[@T-]|T1571", "S[@T+]max[@T-]|T1571"},
        {19060, "S[@T+]max[@T-]-S|Differenz", "S[@T+]max[@T-]-S|Differenz"},
        {19070, "T2336 P[@T+]F[@T-]", "T2336 P[@T+]F[@T-]"},
        {20010, "t[@T+]1[@T-]", "t[@T+]1[@T-]"},
        {20020, "t[@T+]2[@T-]", "t[@T+]2[@T-]"},
        {20030, "t[@T+]g[@T-]|T1124", "t[@T+]g[@T-]|T1124"},
        {20040, "t[@T+]io[@T-]|T1836", "t[@T+]io[@T-]|T1836"},
        {20042, "t[@T+]iob[@T-]|Obere Innenwandtemperatur bei Beharrung", "t[@T+]iob[@T-]|Obere Innenwandtemperatur bei Beharrung"},
        {20044, "t[@T+]iob[@T-]-t[@T+]g[@T-]|Differenz", "t[@T+]iob[@T-]-t[@T+]g[@T-]|Differenz"},
        {20050, "t[@T+]ir[@T-]|Innenwandtemperatur vor dem letzten Abschnitts", "t[@T+]ir[@T-]|Innenwandtemperatur vor dem letzten Abschnitts"},
        {20052, "t[@T+]irb[@T-]|Innenwandtemperatur vor dem letzten Abschnitt bei Beharrung", "t[@T+]irb[@T-]|Innenwandtemperatur vor dem letzten Abschnitt bei Beharrung"},
        {20054, "t[@T+]irb[@T-]-t[@T+]g[@T-]|Differenz", "t[@T+]irb[@T-]-t[@T+]g[@T-]|Differenz"},
        {20070, "t[@T+]L[@T-]", "t[@T+]L[@T-]"},
        {20080, "t[@T+]m[@T-]", "t[@T+]m[@T-]"},
        {20090, "t[@T+]o[@T-]|Obere Abgastemperatur", "t[@T+]o[@T-]|Obere Abgastemperatur"},
        {20100, "t[@T+]ob[@T-]|Obere Abgastemperatur bei Beharrung", "t[@T+]ob[@T-]|Obere Abgastemperatur bei Beharrung"},
        {20110, "t[@T+]ob[@T-]-30\xB0" "C|Differenz", "t[@T+]ob[@T-]-30\xB0" "C|Differenz"},
        {20120, "t[@T+]p[@T-]|T2355", "t[@T+]p[@T-]|T2355"},
        {20130, "t[@T+]uD[@T-]", "t[@T+]uD[@T-]"},
        {20140, "t[@T+]uF[@T-]", "t[@T+]uo[@T-]"},
        {20150, "t[@T+]uK[@T-]", "t[@T+]uu[@T-]"},
        {20160, "t[@T+]uo[@T-]", "t[@T+]uo[@T-]"},
        {20170, "t[@T+]uT[@T-]", "t[@T+]uT[@T-]"},
        {20180, "t[@T+]uW[@T-]", "t[@T+]uh[@T-]"},
        {20190, "t[@T+]W[@T-]|Nenn-Abgastemperatur", "t[@T+]W[@T-]|Nenn-Abgastemperatur"},
        {20200, "t[@T+]W,tat[@T-]|TatsaechlicheAbgastemperatur", "t[@T+]Wc[@T-]|TatsaechlicheAbgastemperatur"},
        {21010, "U[@T+]i[@T-]", "U[@T+]i[@T-]"},
        {22010, "V[@T+]m[@T-]", "V[@T+]m[@T-]"},
        {23010, "w[@T+]1[@T-]", "w[@T+]1[@T-]"},
        {23020, "w[@T+]2[@T-]", "w[@T+]2[@T-]"},
        {23030, "1/Lambda", "1/Lambda"},
        {23040, "1/Lambda[@T+]o[@T-]", "1/Lambda[@T+]o[@T-]"},
        {23050, "w[@T+]m[@T-]|T1639", "w[@T+]m[@T-]|T1639"},
        {23060, "w[@T+]m[@T-]-w[@T+]min[@T-]|Differenz", "w[@T+]m[@T-]-w[@T+]min[@T-]|Differenz"},
        {23070, "w[@T+]min[@T-]|T1603", "w[@T+]min[@T-]|T1603"},
        {23110, "w[@T+]Ab[@T-]|T110", "w[@T+]Ab[@T-]|T110"},
        {23120, "w[@T+]AbMin[@T-]|T1606", "w[@T+]AbMin[@T-]|T1606"},
        {23130, "w[@T+]Ab[@T-]-w[@T+]AbMin[@T-]|Differenz", "w[@T+]Ab[@T-]-w[@T+]AbMin[@T-]|Differenz"},
        {25010, "y", "y"},
        {26010, "zeta[@T+]23[@T-]", "zeta[@T+]23[@T-]"},
        {26020, "zeta[@T+]ij[@T-]", "zeta[@T+]ij[@T-]"},
        {26030, "zeta[@T+]X[@T-]", "zeta[@T+]X[@T-]"},
        {26040, "zeta[@T+]1[@T-]", "zeta[@T+]1[@T-]"},
        {26050, "zeta[@T+]2[@T-]", "zeta[@T+]2[@T-]"},
        {116220, "PZ-PZe", "PZ-PZe"},
        {120060, "tiob-tg", "tiob-tg"},
};

TEST_F(FormulaSymbols, EveryEntryUnderBothNormSeries)
{
    // Stops the test if a row was added or lost without the count being changed, since a missing
    // row would otherwise go unnoticed.
    ASSERT_EQ(std::size(kAll), 147u);
    std::set<int> ids;
    for (const auto& e : kAll) {
        ids.insert(e.id);
        // Has to be set again for each row, because the previous pass through the loop ended with
        // series 2.
        vx::test::set_norm_series(1);
        EXPECT_EQ(symbol(e.id, 0), e.series1) << e.id;
        vx::test::set_norm_series(2);
        EXPECT_EQ(symbol(e.id, 0), e.series2) << e.id;
    }
    // The set drops repeated ids, so 147 here together with 147 rows above means that no id is
    // listed twice.
    EXPECT_EQ(ids.size(), 147u);
}

// Part 0 is the whole text, part 1 what stands before the bar and part 2 what stands after it. For
// 16015 under series 1 that splits P[@T+]L[@T-]|T1798 into P[@T+]L[@T-] and T1798.
TEST_F(FormulaSymbols, PartsSelectSymbolOrCaption)
{
    EXPECT_EQ(symbol(16015, 1), "P[@T+]L[@T-]");
    EXPECT_EQ(symbol(16015, 2), "T1798");
    vx::test::set_norm_series(2);
    EXPECT_EQ(symbol(16015, 1), "P[@T+]B[@T-]");
    EXPECT_EQ(symbol(16015, 2), "T1798");

    EXPECT_EQ(symbol(3120, 0), "CO[@T+]2[@T-]|Nenn-CO2-Gehalt");
    EXPECT_EQ(symbol(3120, 1), "CO[@T+]2[@T-]");
    EXPECT_EQ(symbol(3120, 2), "Nenn-CO2-Gehalt");
    // Without a caption every part is the symbol.
    EXPECT_EQ(symbol(8050, 2), "P[@T+]HG[@T-]");
    // A caption followed by a symbol, no bar: the text comes back whole.
    EXPECT_EQ(symbol(19070, 2), "T2336 P[@T+]F[@T-]");
    // This id is 16220 plus 100000, yet it is an entry of its own: it gives plain text without the
    // [@T+] and [@T-] markers and without the caption that 16220 has.
    EXPECT_EQ(symbol(116220, 0), "PZ-PZe");
}

TEST_F(FormulaSymbols, CaptionsComeFromTheTextTableAsSingulars)
{
    // A table entry holds the singular and the plural with a bar between them. Just the singular
    // may reach the result, where the bar separates symbol and caption instead.
    st[1798] = "Bedarf|Bedarfe";
    st[2336] = "Widerstand|Widerstaende";
    EXPECT_EQ(symbol(16015, 0), "P[@T+]L[@T-]|Bedarf");
    // Entry 19070 has no bar in its result, so part 1 also returns the caption word together with
    // the symbol.
    EXPECT_EQ(symbol(19070, 1), "Widerstand P[@T+]F[@T-]");
}

// Changes the table entry and the norm series between calls for the same id. A result remembered
// from an earlier call would fail here.
TEST_F(FormulaSymbols, FollowTheirCaptionAndNormSeriesFromCallToCall)
{
    EXPECT_EQ(symbol(16015, 0), "P[@T+]L[@T-]|T1798");
    st[1798] = "Bedarf  |Bedarfe"; // blanks at the end of the whole entry go
    EXPECT_EQ(symbol(16015, 0), "P[@T+]L[@T-]|Bedarf");
    EXPECT_EQ(symbol(16015, 2), "Bedarf");
    vx::test::set_norm_series(2);
    EXPECT_EQ(symbol(16015, 0), "P[@T+]B[@T-]|Bedarf");
    st[1798] = "";
    EXPECT_EQ(symbol(16015, 2), "P[@T+]B[@T-]");
    // A caption naming a term is worded by the grammar, each time anew.
    st[1798] = "((Werz1S))|((Werz1P))";
    // The expected wording is taken from f_Text1 itself, so this test does not depend on how the
    // grammar words the term.
    const std::string worded = f_Text1("((Werz1S))");
    // Without this check the comparisons below could pass with the placeholder left unresolved on
    // both sides.
    ASSERT_EQ(worded.find("(("), std::string::npos);
    EXPECT_EQ(symbol(16015, 0), "P[@T+]B[@T-]|" + worded);
    EXPECT_EQ(symbol(16015, 0), "P[@T+]B[@T-]|" + worded);
}

// In contrast to P_FormulaSymbol, which replaces the text it is given, append_formula_symbol has
// to keep the existing "G;(" and add the chosen part behind it. The unknown id 1011 adds nothing.
TEST_F(FormulaSymbols, AppendedAfterTheTextAlreadyThere)
{
    struct TCase {
        int id, part;
        const char* expected;
    };
    const TCase cases[] = {
        {16015, 0, "G;(P[@T+]L[@T-]|T1798"},
        {16015, 2, "G;(T1798"},
        {13016, 0, "G;(|T1515"}, // blanks before the bar go
        {19070, 1, "G;(T2336 P[@T+]F[@T-]"},
        {16172, 1, "G;(P[@T+]W\xDC[@T-]"},
        {1011, 0, "G;("},
    };
    for (const TCase& c : cases) {
        // Set afresh for each case, otherwise the results of earlier cases would pile up in front
        // of the next one.
        std::string text = "G;(";
        vx::append_formula_symbol(c.id, c.part, text);
        EXPECT_EQ(text, c.expected) << c.id << " part " << c.part;
    }
}

TEST_F(FormulaSymbols, OtherLanguagesGetTheSymbolForEveryPart)
{
    // Replaces the code 1 from SetUp. With code 2 the captions are dropped, so parts 0 and 2 give
    // the same text as part 1.
    UserCfg.Sprache.Code = 2;
    // This loop proves only that the parts agree with each other, since part 1 is the yardstick.
    // The two fixed strings after it show that the shared text really is the symbol.
    for (const auto& e : kAll)
        for (int part = 0; part <= 2; ++part)
            EXPECT_EQ(symbol(e.id, part), symbol(e.id, 1)) << e.id << " part " << part;
    EXPECT_EQ(symbol(3120, 0), "CO[@T+]2[@T-]");
    // The L in the symbol is the series 1 form, still in force from SetUp.
    EXPECT_EQ(symbol(16015, 2), "P[@T+]L[@T-]");
}

TEST_F(FormulaSymbols, UnknownIdsGiveAnEmptyText)
{
    // The ids lie close to real ones: 1000 is below the first entry 1010, 1011 falls between 1010
    // and 1020, 26060 follows 26050, and 116221 follows 116220. A lookup that took the nearest
    // entry would fail, as would one that left the old text in place.
    for (int id : {0, 1000, 1011, 26060, 116221, -1}) EXPECT_EQ(symbol(id, 0), "") << id;
}

} // namespace
