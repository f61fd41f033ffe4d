/*
 * Checks two fixed-width texts that stand in front of a file's payload: a 79-character header and
 * a 1000-character summary block. The header tests build a header from a kind character, a version
 * and a date, then read its fields back by position. The summary tests build a block from loose
 * parts or from the global project record, and look values up by tag. Tests that touch globals
 * such as EDaten, st and the current item numbers share a fixture that resets them; the kind table
 * and loose-part tests run without it.
 */
#include "calc/topology/installation_topology.h"
#include "core/files/project_file_format.h"
#include "core/records/working_records.h"
#include "shell/project/current_items.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "shell/users/users.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts the global record, texts and current items into a known state before each TEST_F, because
// the tests write to them directly and would otherwise see each other's values.
class ProjectFileFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record and text resets come before the assignments below; moved after them, they
        // could wipe the values just set.
        vx::reset_working_records();
        vx::reset_texts_state();
        EDaten.KonzepE.xAnzE.Code = 1; // one strand with one heat generator
        EDaten.KonzepE.AnzWiE[1].Code = 101;
        vx::reset_current_items();
        // The bar separates singular from plural and %% stands for the count. The summary test
        // expects the part before the bar, for example T1582 from entry 1582.
        st[25] = "%% Feuerstaette|%% Feuerstaetten";
        st[722] = "T722|P722";
        st[1582] = "T1582|P1582";
        st[2497] = "T2497";
    }
};

std::string blanks(std::size_t n)
{
    return std::string(n, ' ');
}

// Gives n empty summary fields: an empty list entry still writes its closing semicolon, so later
// fields keep their place.
std::string fields(std::size_t n)
{
    return std::string(n, ';');
}

TEST_F(ProjectFileFormat, VersionFieldIsTheProgramVersionInTwelveCharacters)
{
    std::string text;
    P_PrependFileHeader(text, '.');
    // Five characters of version and seven blanks. The reader returns the field with its padding,
    // so comparing it with a bare "3.0.0" would fail.
    EXPECT_EQ(f_HeaderVersionOf(text), "3.0.0       ");
}

} // namespace

TEST_F(ProjectFileFormat, ProjectHeaderMatchesTheDocumentedExample)
{
    // Counted from 0, the fields are: product 0-6, format letter 7, version 8-19, origin 20-22,
    // category 23-25, number 26-33, date 34-43 and blanks 44-78. The substr calls in the other
    // header tests rely on these offsets.
    const std::string h = vx::file_header('.', "2.24.10", vx::header_date(2026, 12, 12));
    EXPECT_EQ(h, "VORBEX C2.24.10     LOCPRO1000000 12.12.2026" + blanks(35));
    EXPECT_EQ(h.size(), 79u);
    EXPECT_EQ(vx::file_header('/', "2.24.10", "x").substr(20, 6), "WEBPRO");
}

TEST_F(ProjectFileFormat, TemplateHeadersCarryTheCategoryCode)
{
    // The current item numbers pick the array entry whose category code is added to 1000000: 100
    // gives 1000100 and 30002 gives 1030002. Kinds 'C' and '@' both take their code from AKManE,
    // kind '?' from WerzE.
    CurrentWerz = 3;
    EDaten.WerzE[3].Kategorie.Code = 100;
    CurrentAKItem = 40;
    EDaten.AKManE[40].Kategorie.Code = 30002;
    const std::string w = vx::file_header('?', "3.0.0", "");
    EXPECT_EQ(w.substr(23, 3), "WRZ");
    EXPECT_EQ(w.substr(26, 8), "1000100 ");
    EXPECT_EQ(vx::file_header('C', "3.0.0", "").substr(23, 11), "SCH1030002 ");
    EXPECT_EQ(vx::file_header('@', "3.0.0", "").substr(23, 11), "VER1030002 ");
    // Other kinds carry the plain number whatever the current items hold.
    EXPECT_EQ(vx::file_header('D', "3.0.0", "").substr(23, 11), "RUB1000000 ");
}

TEST_F(ProjectFileFormat, OverlongVersionAndDateAreCut)
{
    // The version is cut to 12 characters and the date to 10. Without the cut, an overlong value
    // would push the later fields off their fixed offsets.
    const std::string h = vx::file_header('-', "12.345.67890-beta", "Sunday, 13 December");
    EXPECT_EQ(h.size(), 79u);
    EXPECT_EQ(f_HeaderVersionOf(h), "12.345.67890");
    EXPECT_EQ(h.substr(34, 10), "Sunday, 13");
}

TEST_F(ProjectFileFormat, PrependedHeaderReadsBack)
{
    std::string text = "payload";
    P_PrependFileHeader(text, '.');
    // This has to be an ASSERT: substr(79) below throws when the text is shorter than 79
    // characters.
    ASSERT_EQ(text.size(), 79u + 7u);
    EXPECT_EQ(text.substr(79), "payload");
    EXPECT_EQ(f_HeaderProductOf(text), f_HeaderProduct());
    EXPECT_EQ(f_HeaderProduct(), "VORBEX ");
    EXPECT_EQ(vx::header_format_byte(text), 'C');
    EXPECT_EQ(f_HeaderVersionOf(text), "3.0.0       ");
    EXPECT_EQ(f_HeaderCategoryOf(text), "PRO");
    // The date field holds ten characters of today (never read back).
    EXPECT_EQ(text.substr(34, 10).size(), 10u);
    EXPECT_NE(text.substr(34, 10), blanks(10));
}

TEST_F(ProjectFileFormat, HeaderReadersOnOldAndShortHeaders)
{
    std::string old = vx::file_header('-', "2.10.1", "");
    // A blank at offset 7, where current headers hold 'C', is reported as format 'A'.
    old[7] = ' ';
    EXPECT_EQ(vx::header_format_byte(old), 'A');
    EXPECT_EQ(vx::header_format_byte("VORBEX"), 0); // too short to hold the letter
    EXPECT_EQ(f_HeaderProductOf("VOR"), "VOR");
    // A short header yields whatever is left of the field. From offset 8 of these eleven
    // characters that is "2.1", without padding.
    EXPECT_EQ(f_HeaderVersionOf("VORBEX C2.1"), "2.1");
    EXPECT_EQ(f_HeaderCategoryOf(""), "");
}

TEST(FileKinds, CategoryAndDialogGroupFollowTheKindTable)
{
    struct Row {
        char kind;
        const char* category;
        int group;
    };
    // From the table of file kinds.
    const std::vector<Row> rows = {
        {'\'', "XXX", 0}, {'(', "XXX", 0}, {')', "XXX", 0}, {'-', "PRO", 1}, {'.', "PRO", 1},
        {'/', "PRO", 0},  {'0', "PRO", 0}, {'1', "PRO", 0}, {'2', "PRO", 0}, {'3', "XXX", 0},
        {'4', "PRO", 0},  {'5', "PRO", 0}, {'6', "PRO", 0}, {'7', "XXX", 0}, {'9', "XXX", 0},
        {':', "XXX", 0},  {';', "XXX", 0}, {'>', "WRZ", 6}, {'?', "WRZ", 6}, {'@', "VER", 7},
        {'A', "VER", 7},  {'B', "SCH", 8}, {'C', "SCH", 8}, {'D', "RUB", 9}, {'E', "RUB", 9},
        {'F', "NOT", 3},  {'G', "NOT", 3}, {'H', "XXX", 4}, {'I', "XXX", 4}, {'J', "XXX", 4},
        {'K', "XXX", 4},  {'L', "XXX", 5}, {'M', "XXX", 5}, {'N', "XXX", 5}, {'O', "XXX", 10},
        {'P', "XXX", 11}, {'Q', "XXX", 11}, {'R', "XXX", 11}, {'S', "XXX", 0}, {'T', "XXX", 0},
        {'U', "XXX", 0},  {',', "XXX", 0}, {'a', "XXX", 0},
    };
    // Category and group are independent: '.' and '/' are both PRO, yet '.' has group 1 and '/'
    // has group 0. Kinds such as ',' and 'a' get XXX and 0 rather than an error.
    for (const auto& r : rows) {
        EXPECT_EQ(f_HeaderCategory(r.kind), r.category) << r.kind;
        EXPECT_EQ(f_FileKindFolderIndex(r.kind), r.group) << r.kind;
    }
    EXPECT_EQ(f_HeaderOrigin('/'), "WEB");
    EXPECT_EQ(f_HeaderOrigin('.'), "LOC");
}

TEST(SummaryBlock, EmptyProjectHoldsEveryTag)
{
    vx::ProjectSummaryParts p;
    p.WerzKindText = "T722";
    p.WerzCountText = "1 Feuerstaette";
    // A list with one empty entry writes one empty field, "/WK/;;", while a list without entries
    // leaves the bare tag, "/SK/;". An empty LvbText adds no field at all.
    p.WerzKategorie = p.WerzHersteller = p.WerzTyp = p.WerzBrennstoff = {""};
    // With false the /U/ tag is missing altogether; with true, as in the next test, it opens the
    // block.
    const std::string block = vx::summary_block(p, false);
    const std::string expected = "/TD/;;/A/;" + fields(16) + "/K/;T722;1 Feuerstaette;/WK/;;/WH/;;/WT/;;/WB/;;" +
                                 "/SK/;/SH/;/ST/;/L/;";
    ASSERT_EQ(block.size(), 1000u);
    EXPECT_EQ(block, expected + blanks(1000 - expected.size()));
}

TEST(SummaryBlock, RepeatedTextsAreLeftOutWithoutRegardToCase)
{
    vx::ProjectSummaryParts p;
    p.User = "Admin";
    p.Tagesdatum = "12.12.2026";
    p.AddressItems = {"Mueller", "Hauptstr. 1"};
    // A text already contained in the block is dropped together with its semicolon, but an empty
    // entry keeps one. So "TOLM" and "tolm gmbh" vanish after "Tolm GmbH", and the six entries
    // become "Tolm GmbH;;Hexa;;".
    p.WerzHersteller = {"Tolm GmbH", "TOLM", "tolm gmbh", "", "Hexa", ""};
    p.WerzTyp = {"Hexa 24"}; // "Hexa" is already in the block, the longer text is not
    p.SchoKategorie = {"Edelstahl"};
    p.SchoHersteller = {"mueller"}; // occurs in an address item
    p.LvbKategorie = {"Kategorie 1", "kategorie 1"};
    p.LvbText = "T2497";
    const std::string block = vx::summary_block(p, true);
    const std::string expected = "/U/;Admin;/TD/;12.12.2026;/A/;Mueller;Hauptstr. 1;" + fields(14) +
                                 "/K/;;;/WK/;/WH/;Tolm GmbH;;Hexa;;/WT/;Hexa 24;/WB/;" +
                                 "/SK/;Edelstahl;/SH/;/ST/;/L/;Kategorie 1;T2497;";
    EXPECT_EQ(block.substr(0, expected.size()), expected);
    EXPECT_EQ(block.substr(expected.size()), blanks(1000 - expected.size()));
}

TEST(SummaryBlock, LongBlocksAreCutAtThousandCharacters)
{
    vx::ProjectSummaryParts p;
    // The tags and empty fields up to "/WT/;" take 47 characters and the thirty entries 951,
    // together 998. The cut therefore falls inside the /WB/ tag, which leaves no padding and no
    // /SK/.
    for (int i = 1; i <= 30; ++i) p.WerzTyp.push_back("Typenbezeichnung Nummer " + std::to_string(i) + " lang");
    const std::string block = vx::summary_block(p, false);
    ASSERT_EQ(block.size(), 1000u);
    EXPECT_NE(block.back(), ' ');
    EXPECT_EQ(block.find("/SK/"), std::string::npos);
}

TEST(SummaryBlock, ValuesReadBackByTag)
{
    // A value runs from its tag to the next semicolon or the end of the text, and blanks and tabs
    // around it are trimmed. Tags match in either case, /A/ gives just its first item, and a
    // missing or empty tag gives an empty string.
    const std::string block = "/U/;  Admin \t;/TD/;12.12.2026;/A/;Mueller;;/K/;T722";
    EXPECT_EQ(f_SummaryValue(block, "/U/"), "Admin");
    EXPECT_EQ(f_SummaryValue(block, "/u/"), "Admin");
    EXPECT_EQ(f_SummaryValue(block, "/TD/"), "12.12.2026");
    EXPECT_EQ(f_SummaryValue(block, "/A/"), "Mueller");
    EXPECT_EQ(f_SummaryValue(block, "/K/"), "T722");
    EXPECT_EQ(f_SummaryValue(block, "/WK/"), "");
    EXPECT_EQ(f_SummaryValue("/U/", "/U/"), "");
    EXPECT_EQ(f_SummaryValue(block, ""), "");
}

TEST(SummaryBlock, AutomationMarkerStandsBetweenAddressAndCountTags)
{
    struct Row {
        const char* text;
        bool expected;
    };
    // The marker counts when it lies between "/A/" and a later "/K/". Other address items or
    // trailing text such as " 3" do no harm, but two angle brackets instead of three are not
    // enough.
    const std::vector<Row> rows = {
        {"/TD/;;/A/;>>>VBXMAT<<<;;/K/;T722;", true},
        {"/A/;Firma;>>>engine<<< 3;/K/;", true},
        {"/A/;>>>Automat<<<;/K/;", true},
        {"/K/;T722;/A/;>>>VBXMAT<<<;", false}, // no "/K/" after "/A/"
        {"/A/;Firma;/K/;>>>VBXMAT<<<;", false},  // marker outside the address items
        {"/A/;>>>VBXMAT<<<;", false},
        {"/A/K/", false},
        {"/A/;>>VBXMAT<<;/K/;", false},
    };
    for (const auto& r : rows) EXPECT_EQ(f_IsAutomationProject(r.text), r.expected) << r.text;
}

TEST_F(ProjectFileFormat, SummaryOfTheProjectRecord)
{
    UserName = "Admin";
    EDaten.KonzepE.xAnzE.Code = 1; // one strand with two heat generators
    EDaten.KonzepE.AnzWiE[1].Code = 102;
    EDaten.AdrE.Tagesdatum.Text = "12.12.2026";
    // The address part has sixteen fields: this item fills the first, Item[5] of address 4 the
    // last, and fourteen stay empty between them. Item[3] has no field.
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Anna Mueller";
    EDaten.AdrE.SubAdresse[1].Item[3].Text = "not in the block";
    EDaten.AdrE.SubAdresse[4].Item[5].Text = "Ofenbau Tolm";
    // The count limits how many WerzE entries are read, so the manufacturer in entry 3 stays out.
    // Two entries with empty types give "/WT/;;;", while the repeated "Hexa" is written once.
    EDaten.E2B.WerzEN = 2;
    EDaten.WerzE[1].Kategorie.Text = "Gasfeuerstaette";
    EDaten.WerzE[2].Kategorie.Text = "Gasfeuerstaette";
    EDaten.WerzE[1].Hersteller.Text = "Hexa";
    EDaten.WerzE[2].Hersteller.Text = "Hexa";
    EDaten.WerzE[3].Hersteller.Text = "not counted";
    EDaten.E2B.SManEN = 1;
    EDaten.AKManE[1].Hersteller.Text = "Schornsteinwerk";
    // Code 2 brings the category of this entry into the block, followed by text 2497; entry 3 has
    // no such code and is skipped.
    EDaten.LvbE[2].Vbrluftnachweis.Code = 2;
    EDaten.LvbE[2].LvbKategorie.Text = "Kat 3";
    EDaten.LvbE[3].LvbKategorie.Text = "not asked";

    std::string text = "payload";
    P_PrependProjectSummary(text, true);
    ASSERT_EQ(text.size(), 1007u);
    EXPECT_EQ(text.substr(1000), "payload");
    const std::string expected = "/U/;Admin;/TD/;12.12.2026;/A/;Anna Mueller;" + fields(14) +
                                 "Ofenbau Tolm;/K/;T1582;2 Feuerstaette;/WK/;Gasfeuerstaette;/WH/;Hexa;" +
                                 "/WT/;;;/WB/;;;/SK/;;/SH/;Schornsteinwerk;/ST/;;/L/;Kat 3;T2497;";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_EQ(text.substr(expected.size(), 1000 - expected.size()), blanks(1000 - expected.size()));

    // A damaged count never reaches outside the arrays.
    EDaten.E2B.WerzEN = 1000;
    EDaten.E2B.SManEN = -5;
    std::string again;
    P_PrependProjectSummary(again, false);
    EXPECT_EQ(again.size(), 1000u);
}
