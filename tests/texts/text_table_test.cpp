/*
 * The tests feed hand-made language lines to the loader and read the result back through st,
 * TstKeys and the text getters. An entry's number comes from its position among the lines that
 * begin with a semicolon, not from its key. Loads write into one shared table that keeps what a
 * later load does not fill, so tests reset it where old entries would matter. The last part checks
 * the audit, which records lookups of texts without wording together with the place of the call.
 */
#include "core/records/working_records.h"
#include "support/calc_project.h"
#include "texts/table/markup.h"
#include "support/unworded_record.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/testing/synthetic_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A language file of `count` entries: entry N is ";Kn;Dn;En" unless replaced.
std::vector<std::string> language_lines(int count, const char* last = "ZZZ")
{
    // These two lines do not begin with a semicolon and so are not counted. Entry n therefore
    // stands at lines[2 + n], the form the tests use to replace one.
    std::vector<std::string> lines{"Kopfzeile ohne Semikolon", ""};
    for (int n = 0; n < count; ++n) lines.push_back(";K" + std::to_string(n) + ";D" + std::to_string(n) + ";E" + std::to_string(n));
    // The end mark is the German text of entry 2793, so a list of another length has none.
    if (count == 2794) lines.back() = std::string(";ENDE;") + last;
    return lines;
}

struct TextTable : ::testing::Test {
    void SetUp() override
    {
        vx::reset_texts_state();
        UserCfg = TUserCfg{};
        vx::test::reset_engine_globals(); // German terms of a simple project (first norm series)
    }
};

TEST_F(TextTable, EndMarkDecidesTheResult)
{
    // The mark is accepted in small letters too. Entry 2792 is the last one before it.
    EXPECT_TRUE(vx::load_language_lines(language_lines(2794, "zzz")));
    EXPECT_EQ(TstKeys.size(), 2794u);
    EXPECT_EQ(st[2792], "D2792");

    // Without the reset, the end mark of the load above would still be in the table and the short
    // list would pass.
    vx::reset_texts_state();
    EXPECT_FALSE(vx::load_language_lines(language_lines(2793)));
    EXPECT_FALSE(vx::load_language_lines(language_lines(2794, "ZZY")));

    // Entries beyond the end mark are never read.
    auto lines = language_lines(2794);
    lines.push_back(";MEHR;mehr");
    vx::reset_texts_state();
    EXPECT_TRUE(vx::load_language_lines(lines));
    EXPECT_EQ(TstKeys.size(), 2794u);
}

TEST_F(TextTable, LaterLoadKeepsFieldsTheFileDoesNotFill)
{
    ASSERT_TRUE(vx::load_language_lines(language_lines(2794)));
    // A short file at a later load: the end mark of the first load still counts.
    EXPECT_TRUE(vx::load_language_lines({";A;neu"}));
    EXPECT_EQ(st[0], "neu");
    EXPECT_EQ(st[1], "D1");
}

TEST_F(TextTable, EntryLinesTrimmedAndSkipped)
{
    // The first line begins with blanks and so is no entry, and the comment line is passed over as
    // well. That makes "Zwei" entry 1. Keys are trimmed and put in capitals; texts are trimmed.
    vx::load_language_lines({"  ;nicht;gezaehlt", ";  sChLuEssel \t;  Text  ; Text2 ", "# Kommentar", ";b;Zwei"});
    ASSERT_EQ(TstKeys.size(), 2u);
    EXPECT_EQ(TstKeys[0], "SCHLUESSEL");
    EXPECT_EQ(st[0], "Text");
    EXPECT_EQ(st[1], "Zwei");
}

TEST_F(TextTable, LanguageFallbacks)
{
    // The fields after the key are German, English and a third language. A missing text falls back
    // to English and then to German, and a missing German one to English. An X in the German or
    // third field counts as missing, but an X reached in the English field is taken as text, while
    // 0 there falls on to German.
    struct Row {
        int language;
        const char* line;
        const char* text;
    } rows[] = {
        {3, ";k;Deutsch;English;#NV", "English"},
        {3, ";k;Deutsch;;X", "Deutsch"},
        {3, ";k;Deutsch;X;X", "X"},
        {3, ";k;Deutsch;0;0", "Deutsch"},
        {3, ";k;Deutsch;English;Francais", "Francais"},
        {5, ";k;Deutsch;English", "English"},
        {1, ";k;;English", "English"},
        {1, ";k;X;English", "English"},
        {2, ";k;Deutsch;#NV", "Deutsch"},
    };
    vx::testing::UnwordedLookupsExpected germanMissing; // rows without a German text
    for (const auto& r : rows) {
        UserCfg.Sprache.Code = r.language;
        vx::load_language_lines({r.line});
        EXPECT_EQ(st[0], r.text) << r.language << " " << r.line;
    }
}

TEST_F(TextTable, ReferencesResolveOnlyToEarlierEntries)
{
    std::vector<std::string> lines;
    // There are no heading lines here, so the line index is the entry number.
    for (int n = 0; n < 600; ++n) lines.push_back(";K" + std::to_string(n) + ";D" + std::to_string(n));
    lines[10] = ";K10;siehe $K500 und $k3";
    lines[11] = ";SELBST;a $SELBST b";
    lines[12] = ";K12;x $SELBST";
    lines[500] = ";K500;Spaet";
    vx::load_language_lines(lines);
    // K500 comes later than entry 10, so its bare key remains. The small k in "$k3" gives the
    // inserted text "D3" a small first letter.
    EXPECT_EQ(st[10], "siehe K500 und d3");
    // The entry takes in its own raw text once, with a capital A because the key is written with a
    // capital. The inner reference is then reduced to its key: "a " + "A SELBST b" + " b".
    EXPECT_EQ(st[11], "a A SELBST b b");
    EXPECT_EQ(st[12], "x A A SELBST b b");
    for (int n = 0; n < 600; ++n) EXPECT_EQ(st[n].find('$'), std::string::npos) << n;
}

// A maker or product name from a catalogue reads in the window's language,
// whichever language it was stored in; other texts stay as they are.
TEST_F(TextTable, CatalogueNamesReadInTheWindowsLanguage)
{
    auto lines = language_lines(2794);
    // This pair differs by language like the others, but its entry is not among the names, so
    // "General" must come back unchanged below.
    lines[2 + 100] = ";K100;Allgemeines;General"; // not a catalogue name
    lines[2 + 2700] = ";S2700;Allgemein;Generic";
    lines[2 + 2706] = ";S2706;Edelstahl einwandig;Single-wall stainless steel";
    lines[2 + 2712] = ";S2712;Luft-Abgas-System, konzentrisch;Concentric air-flue system";
    // Sizes after a name, such as 80/125, are kept. In the last rows the literal is split after
    // \xDC because the b that follows is a hex digit and would be read into the escape.
    struct Row {
        int language;
        const char* stored;
        const char* shown;
    } rows[] = {
        {1, "Generic", "Allgemein"},
        {1, "Allgemein", "Allgemein"},
        {1, "Concentric air-flue system 80/125", "Luft-Abgas-System, konzentrisch 80/125"},
        {1, "Single-wall stainless steel", "Edelstahl einwandig"},
        {2, "Allgemein", "Generic"},
        {2, "Edelstahl einwandig", "Single-wall stainless steel"},
        {2, "Luft-Abgas-System, konzentrisch 60/100", "Concentric air-flue system 60/100"},
        // Only whole names are names.
        {1, "Generically", "Generically"},
        {1, "General", "General"},
        {2, "WS 200 \xDC" "berdruck", "WS 200 \xDC" "berdruck"},
        {2, "", ""},
    };
    for (const auto& r : rows) {
        UserCfg.Sprache.Code = r.language;
        ASSERT_TRUE(vx::load_language_lines(lines));
        EXPECT_EQ(f_CatalogueNameInLanguage(r.stored), r.shown) << r.language << " " << r.stored;
    }
}

TEST_F(TextTable, RegionalWordsCappedAndByVariant)
{
    std::vector<std::string> lines{"Ueberschrift"};
    for (int i = 1; i <= 120; ++i) lines.push_back(";k" + std::to_string(i) + ";v1;v2;v3");
    // The heading is lines[0], so lines[1] is word 1; the table counts from 1 as well. The blanks
    // around this key are kept, unlike those of language keys.
    lines[1] = "; Schornstein ;Schornstein;Rauchfang;Kamin";
    UserCfg.Dialekt.Code = 2;
    vx::load_regional_words(lines);
    EXPECT_EQ(RegionalWordCount, 100);
    EXPECT_EQ(RegionalWords[1].Key, " Schornstein ");
    EXPECT_EQ(RegionalWords[1].Word, "Rauchfang");
    EXPECT_EQ(RegionalWords[100].Word, "v2");

    // Variant 0 picks no word, and loading again must also clear the "Rauchfang" left from before.
    UserCfg.Dialekt.Code = 0;
    vx::load_regional_words(lines);
    EXPECT_EQ(RegionalWords[1].Word, "");
}

TEST_F(TextTable, SelectionRowsAndGetters)
{
    auto lines = language_lines(2794);
    lines[2 + 1507] = ";LOE;((Werz)) entfernen|entfernen";
    lines[2 + 901] = ";AND;Anderer|Andere";
    lines[2 + 476] = ";BIS;Bis";
    lines[2 + 1281] = ";JA;Ja|ja";
    vx::load_language_lines(lines);
    // The rows hold finished texts, so they have to be built again after a load. They use the part
    // before the bar and replace ((Werz)) by its term.
    vx::rebuild_aw_rows();
    EXPECT_EQ(AwRowDash, "-2;;00;;;-");
    EXPECT_EQ(AwRowNone, "-1;;00;Aw_Loe;;;W\xE4rmeerzeuger entfernen");
    EXPECT_EQ(AwRowOther, "0;;00;Aw_And;;;Anderer");
    // The entry reads "Bis"; the getter gives it a small first letter.
    EXPECT_EQ(f_TextTo(), "bis");
    EXPECT_EQ(f_TextYes(), "Ja");
    EXPECT_EQ(f_YesNoText(2), "Ja");
    EXPECT_EQ(f_YesNoText(1), "D1746");
}

// A line kept only for its position (its texts repeat the key, or are empty)
// reads as an empty text in every language, never as its key, and counts as
// unworded; a worded German text does not, even when English is missing.
TEST_F(TextTable, PositionLinesReadEmpty)
{
    struct Row {
        int language;
        const char* line;
        const char* text;
        bool unworded;
    } rows[] = {
        {1, ";S0384;S0384;S0384", "", true},
        {2, ";S0384;S0384;S0384", "", true},
        {3, ";S0384;S0384;S0384;S0384", "", true},
        {1, ";S0384;;", "", true},
        {2, ";S0384;;", "", true},
        {2, ";S0384;Deutsch;S0384", "Deutsch", false},
        {1, ";S0384;S0384;English", "English", true},
        {1, ";S0384; S0384 ;", "", true},
    };
    for (const auto& r : rows) {
        UserCfg.Sprache.Code = r.language;
        vx::load_language_lines({r.line});
        // Some rows read an entry that counts as unworded, which is expected here and must not
        // enter the record.
        vx::testing::UnwordedLookupsExpected reading;
        EXPECT_EQ(st[0], r.text) << r.language << " " << r.line;
        EXPECT_EQ(st.Unworded[0], r.unworded) << r.language << " " << r.line;
    }
}

// The record is shared by the whole test run and is not emptied by a reset. The fixture therefore
// remembers its length, looks at what was added after that, and takes its own deliberate findings
// out again at the end.
struct UnwordedAudit : TextTable {
    std::size_t mark = 0;
    bool was = false;
    void SetUp() override
    {
        TextTable::SetUp();
        was = vx::gTexts.Audit.Recording;
        vx::gTexts.Audit.Recording = true;
        // Taken after the base SetUp, so lookups made there do not count for the test.
        mark = vx::gTexts.Audit.Lookups.size();
    }
    void TearDown() override
    {
        vx::testing::forget_unworded_lookups_since(mark);
        vx::gTexts.Audit.Recording = was;
    }
    std::vector<std::string> recorded() const { return vx::testing::unworded_lookups_since(mark); }
};

TEST_F(UnwordedAudit, EntryLookupsNameTheirCaller)
{
    auto lines = language_lines(2794);
    lines[2 + 5] = ";S0005;S0005;S0005";
    lines[2 + 6] = ";S0006;;";
    ASSERT_TRUE(vx::load_language_lines(lines));
    EXPECT_EQ(f_Text(st[4]), "D4");
    EXPECT_TRUE(recorded().empty());

    // The lookup must stay on the very next line and in one line, or the expected place no longer
    // matches.
    const int line = __LINE__ + 1;
    const std::string five = f_Text(st[5]) + st[6];
    EXPECT_EQ(five, "");
    const std::string at = " at tests/texts/text_table_test.cpp:" + std::to_string(line);
    auto both = recorded();
    // C++ does not fix which operand of + is evaluated first, so the two records may come in
    // either order.
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{"st[5]" + at, "st[6]" + at}));
    // The same lookup at the same place is listed once.
    for (int i = 0; i < 3; ++i) (void)st[5];
    // The two from above and one for the loop, which is a new place for st[5].
    EXPECT_EQ(recorded().size(), 3u);

    // A reset keeps the record and the switch: they belong to the test run.
    vx::reset_texts_state();
    EXPECT_TRUE(vx::gTexts.Audit.Recording);
    EXPECT_EQ(recorded().size(), 3u);
}

TEST_F(UnwordedAudit, MessagesMissingFromALoadedCatalogue)
{
    vx::gTexts.SyntheticMessages = false;
    // Without a catalogue nothing can be missing.
    EXPECT_EQ(f_MeldText(4711), "");
    EXPECT_TRUE(recorded().empty());

    MldList = {"100;;Da ist er", "101;;Siehe [M#4712]"};
    EXPECT_EQ(f_MeldText(100), "Da ist er");
    EXPECT_TRUE(recorded().empty());
    // The call checked below must directly follow this line.
    const int line = __LINE__ + 1;
    P_SetMeldById(mkWarning, "", 4711);
    (void)f_MeldText(101);
    // One is message 4711 itself, the other 4712, reached through the reference in 101. It too
    // names the test as its caller, not the code that expands references.
    ASSERT_EQ(recorded().size(), 2u);
    EXPECT_EQ(recorded()[0], "message 4711 at tests/texts/text_table_test.cpp:" + std::to_string(line));
    EXPECT_EQ(recorded()[1].rfind("message 4712 at tests/texts/text_table_test.cpp:", 0), 0u) << recorded()[1];
}

TEST_F(UnwordedAudit, SyntheticTableAndExpectedLookupsStaySilent)
{
    auto lines = language_lines(2794);
    lines[2 + 5] = ";S0005;S0005;S0005";
    ASSERT_TRUE(vx::load_language_lines(lines));
    {
        // The scan reads entry 5, which has no wording. The guard keeps that out of the record,
        // and recording must be on again after the block.
        vx::testing::UnwordedLookupsExpected scan;
        for (int n = 0; n <= 2793; ++n) (void)f_Text(st[n]);
    }
    EXPECT_TRUE(vx::gTexts.Audit.Recording);
    // The synthetic table gives entry 5 a text, so reading it is no longer a finding.
    vx::install_synthetic_texts();
    EXPECT_EQ(st[5], "T5");
    EXPECT_EQ(f_MeldText(4711), "M4711 %% %%");
    EXPECT_TRUE(recorded().empty());
}

} // namespace
