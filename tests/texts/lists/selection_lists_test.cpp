// Selection lists: display texts of stored values, code filters, parsing of
// catalogue lines, the working list over selection-list blocks and catalogue
// records, and the list-id selectors.
#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "support/ceramic_liner_project.h"
#include "shell/editions/editions.h"
#include "texts/lists/selection_lists.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "shell/run/run_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Block 8800 holds rows 10, 20 and 40 with order marks, a "«" part and code
// sets; block 8801 a second list; block 8802 rows for the nearest-row search.
const std::vector<std::string> kAwl = {
    "#;8800;Testliste",
    ";-1;;00;Aw_Loe;;;keine",
    ";0;;00;Aw_And;;;andere",
    ";10;AB;00;;;;Zehn;<Klein\xAB" "weg;>Drei\xAB" "bleibt;[/BIV/] Bemerkung",
    ";20;12;00;;;;Zwanzig;>Gross;<Klein3",
    ";40;X;00;;;;Vierzig",
    "no row: ignored",
    "#;8801;Zweite Liste",
    ";30;;00;;;;Dreissig",
    ";50;\xA7;00;;;;Gutachter",
    "#; 8802 ;Zahlen",
    ";-2;;00;;;-",
    ";5;;00;;;;f\xFC" "nf",
    ";7;;00;;;;sieben a",
    ";7;;00;;;;sieben b",
    ";9;;00;;;;neun",
    ";-999992;;00;;;-",
};

// Builds the selection from a few values and returns its display text. The stored code comes first
// because every case varies it; state and own text default to a plain list choice without free
// text.
std::string sel_text(std::int32_t code, const TAwlIds& ids, std::int32_t state = 0, const std::string& own = "")
{
    return f_AuswahlText(TAuswahl{'A', state, code, own}, ids);
}

// Each test gets an own folder, an own program path and freshly set global state. The code under
// test works on globals such as AwlList, AwWorkList, EDaten and UserCfg, so a test may change them
// freely and leave the resetting to SetUp and TearDown.
class SelectionLists : public ::testing::Test {
public:
    std::filesystem::path dir;

    void SetUp() override
    {
        // The test name becomes the folder name, so tests never share catalogue files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "texts_lists" / info->name();
        // Files left by an earlier run must go first, or a test could open an old data file
        // instead of the one it compiles.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The trailing slash makes the folder usable as a plain prefix for file names.
        ProgramFolder = dir.string() + "/";
        // The resets come before the project values below are set, so these values are not lost
        // again.
        vx::reset_datafiles_state();
        vx::reset_texts_state();
        vx::reset_working_records();
        vx::install_synthetic_texts();
        vx::reset_edition_state();
        vx::reset_ceramic_liner_state();
        EDaten.E2B.WerzEN = 1; // one heat-generator data set, fuel not gas
        EDaten.KonzepE.HausIndustrie.Code = 1;
        TestFlags = 0;
        // The list is assigned directly to the global, so the change notice has to follow the
        // assignment, not precede it.
        AwlList = kAwl;
        vx::selection_lists_changed();
    }
    // Clears what a test may leave behind, such as the TestFlags value 2 of
    // WorkingListFromCatalogueRecords or an opened data file.
    void TearDown() override
    {
        vx::reset_datafiles_state();
        vx::reset_texts_state();
        vx::reset_working_records();
        TestFlags = 0;
    }

    // Compiles a catalogue source of the given name into the program folder
    // and opens its data file.
    void catalogue(const std::string& name, int row, const std::vector<std::string>& lines)
    {
        // The source goes to a subfolder and the compiled result to the program folder, so the two
        // never mix.
        const auto src = dir / "src";
        std::filesystem::create_directories(src);
        {
            // Binary mode keeps the written "\r\n" as it is on each platform. The inner block
            // closes the stream, so the whole source is on disk before the compiler reads it.
            std::ofstream out(src / name, std::ios::binary);
            for (const auto& l : lines) out << l << "\r\n";
        }
        std::vector<std::string> messages;
        // ASSERT_TRUE leaves only this helper, not the calling test, and needs a function
        // returning void. The last compiler message is shown when the compile fails.
        ASSERT_TRUE(vx::compile_source_file((src / name).string(), dir.string(), messages))
            << (messages.empty() ? "" : messages.back());
        // The row selects the data file entry: 3 for the chimney catalogue, 4 for the heat
        // generators. Opening needs the compiled file, so it comes last.
        ASSERT_TRUE(f_OpenDataFile(row));
    }
    // Supplies one list for each rule the tests need: 90001 for a list without special rows,
    // 100000 for makers with a row 0, 100001 for products with a portal row, and 100002 for the
    // two liner kinds.
    void chimney_catalogue()
    {
        // Fields 1 to 10: value 3, texts in fields 7 and 8, and the portal tag in field 10.
        std::string longRow = "3;;00;;;;Portal;Rohr;;[/POR/]";
        // Twenty semicolons open the empty fields 11 to 30, so the "x" appended next lands in
        // field 31, where the portal number is expected.
        for (int f = 11; f <= 30; ++f) longRow += ";";
        longRow += ";x";
        catalogue("vbx_SCH.TXT", 3,
                  {"Nr;Code;Kz;Bild;;;Hersteller;Typ",
                   "#90001",
                   "1;;00;;;;Querschnitt A",
                   "#100000",
                   "0;;00;;;;Andere Hersteller",
                   "1;;00;;;;Alpha",
                   "2;;00;;;;Beta",
                   "4;;00;;;;Delta",
                   "#100001",
                   "1;;00;;;;Rohr A",
                   "2;;00;;;;Rohr B",
                   longRow,
                   "#100002",
                   "9000001;;00;;;;Keramikrohr",
                   "1000001;;00;;;;Stahlrohr"});
    }
};

// Walks through the order of precedence: own text, the row itself, the nearest lower row, and "?"
// when nothing fits.
TEST_F(SelectionLists, DisplayTextOfAStoredValue)
{
    // State 9 contains bit 8 and lets the free text win, while state 1 lacks it. Code 30 in list
    // 8800 falls back to row 20, never up to row 40. Code 5 finds only the special rows 0 and -1
    // below it and gives "?".
    struct Case {
        std::int32_t code;
        std::int32_t state;
        std::string own;
        TAwlIds ids;
        std::string expected;
    } cases[] = {
        {0, 0, "eigener Text", {8800}, "eigener Text"},       // nothing chosen: own text
        {10, 9, "frei", {8800}, "frei"},                       // free text beats the row
        {10, 1, "frei", {8800}, "Zehn klein Drei\xAB" "bleibt"}, // bit 8 missing: the row
        {20, 0, "", {8800}, "Zwanzig Gross klein3"},
        {30, 0, "", {8800}, "Zwanzig Gross klein3"},           // missing: nearest lower row
        {30, 0, "", {8800, 8801}, "Dreissig"},                 // the second list holds it
        {30, 0, "", {0, 8801}, "?"},                           // an id of 0 ends the ids
        {5, 0, "", {8800}, "?"},                               // no lower row above 0
        {-1, 0, "", {8800}, "keine"},
        {199999, 0, "ohne Liste", {8800}, "ohne Liste"},
        {10, 0, "", {4711}, "?"},                              // a list without block
    };
    for (const auto& c : cases) EXPECT_EQ(sel_text(c.code, c.ids, c.state, c.own), c.expected) << c.code;
}

// The two flags tell whether the lists contain an "other" row (0) and a "none" row (-1),
// independent of the row that supplies the text.
TEST_F(SelectionLists, LookupReportsSpecialRowsAndAppliesTheCodeFilter)
{
    std::string text;
    bool hasOther = false;
    bool hasNone = false;
    P_AuswahlTextFromLists(TAuswahl{'A', 0, 40, ""}, {8800}, text, hasOther, hasNone, "");
    EXPECT_EQ(text, "Zwanzig Gross klein3"); // the "X" row never matches: nearest lower
    EXPECT_TRUE(hasOther);
    EXPECT_TRUE(hasNone);

    P_AuswahlTextFiltered(TAuswahl{'A', 0, 20, ""}, {8800}, text, "12");
    EXPECT_EQ(text, "Zwanzig Gross klein3");
    // The filter also steers the fallback: row 20 carries "12" and is skipped, so the search goes
    // on to row 10 with "AB".
    P_AuswahlTextFiltered(TAuswahl{'A', 0, 20, ""}, {8800}, text, "AB");
    EXPECT_EQ(text, "Zehn klein Drei\xAB" "bleibt"); // row 20 filtered out, row 10 nearest
    // Code 0 means nothing chosen, so the own text is returned although a filter is set.
    P_AuswahlTextFiltered(TAuswahl{'A', 0, 0, "own"}, {8800}, text, "AB");
    EXPECT_EQ(text, "own");

    // Expert-only rows count only in expert mode.
    EXPECT_EQ(sel_text(50, {8801}), "Dreissig");
    // The same stored code 50 gave row 30 a line above. Its "\xA7" row now counts, so the exact
    // row wins over the lower one.
    CommonData1.GutachterModus.Code = 2;
    EXPECT_EQ(sel_text(50, {8801}), "Gutachter");
}

TEST_F(SelectionLists, CodeFilterMatching)
{
    // Letters of a filter must all occur in the code set; after "+" one is enough, so "+CB"
    // matches "AB" but "+CD" does not. Digits must agree as a sequence: "1" and "21" both fail
    // against "12", while "1" matches "1A". An empty set matches even "Q". An "X" in the set
    // blocks the row unless "[" follows, as in "AX[".
    struct Case {
        const char* filter;
        const char* codeSet;
        bool match;
    } cases[] = {
        {"A", "AB", true},   {"B", "AB", true},    {"AB", "AB", true},   {"+CB", "AB", true},
        {"+CD", "AB", false}, {"AC", "AB", false}, {"", "AB", true},     {"#", "AB", true},
        {"XA", "AB", false}, {"12", "12", true},   {"1", "12", false},   {"21", "12", false},
        {"Q", "", true},     {"", "", true},       {"", "X", false},     {"A", "AX", false},
        {"A", "AX[", true},  {"1", "1A", true},
    };
    for (const auto& c : cases) EXPECT_EQ(f_CatalogueCodeMatches(c.filter, c.codeSet), c.match) << c.filter << " / " << c.codeSet;
}

TEST_F(SelectionLists, CatalogueDisplayTextOrderMarks)
{
    // The array starts at 1, with the main text in t[1]. The marks passed below belong to t[2] and
    // t[3].
    Arr<std::string, 1, 5> t{};
    t[1] = "Rohr";
    t[2] = "Doppelwandig\xAB" "intern";
    t[3] = "Zusatz\xAB" "teil";
    // "X" drops a part, "<" adds it with a small first letter, and ">" adds it unchanged. The
    // piece from "\xAB" on is cut, except in the third text under ">".
    struct Case {
        char m2, m3;
        std::string expected;
    } cases[] = {
        {'X', 'X', "Rohr"},
        {'<', 'X', "Rohr doppelwandig"},
        {'>', 'X', "Rohr Doppelwandig"},
        {'X', '<', "Rohr zusatz"},
        {'X', '>', "Rohr Zusatz\xAB" "teil"},
        {'>', '<', "Rohr Doppelwandig zusatz"},
    };
    for (const auto& c : cases) EXPECT_EQ(f_CatalogueDisplayText(t, c.m2, c.m3), c.expected);

    std::string s = "<abc";
    EXPECT_EQ(f_TakeOrderMark(s), '<');
    EXPECT_EQ(s, "abc");
    // The second call finds no mark, returns "X" and leaves the text alone, so taking a mark twice
    // does no harm.
    EXPECT_EQ(f_TakeOrderMark(s), 'X');
    EXPECT_EQ(s, "abc");
}

TEST_F(SelectionLists, ParsingACatalogueLine)
{
    TAuswRec r;
    // Field 4 goes to Codes[1] and field 6 to Codes[3], both in capitals. Fields 7 to 9 become the
    // texts, with their order marks split off, and field 10 gives the tags and the remark.
    P_ParseCatalogueLine("12;AB;07;aw_x;c5;p1/p2;Text^1;<Zwei;>Drei; [/BIV//HKI/] Hinweis ;f11", 0, true, r);
    EXPECT_DOUBLE_EQ(r.Value, 12);
    EXPECT_EQ(r.CodeSet, "AB");
    EXPECT_EQ(r.Code, "07");
    EXPECT_EQ(r.Codes[1], "AW_X");
    EXPECT_EQ(r.Codes[3], "P1/P2");
    EXPECT_EQ(r.Texts[1], "Text1"); // "^" removed
    EXPECT_EQ(r.Texts[2], "Zwei");
    EXPECT_EQ(r.Mark2, '<');
    EXPECT_EQ(r.Mark3, '>');
    EXPECT_EQ(r.SourceTag, "/BIV//HKI/");
    // Each tag puts its message in front, in the fixed order.
    EXPECT_EQ(r.Remark, "M40344 %% %% M40334 %% %% Hinweis");
    EXPECT_EQ(r.Line.substr(0, 3), "12;");

    // The same record is reused on purpose: a line without a numeric value must also clear the
    // "Text1" left by the previous parse.
    P_ParseCatalogueLine("abc;A;00;;;;Text", 0, true, r);
    EXPECT_TRUE(f_IsUndefined(r.Value));
    EXPECT_EQ(r.Texts[1], "");
    P_ParseCatalogueLine("", 0, true, r);
    EXPECT_TRUE(f_IsUndefined(r.Value));
    EXPECT_EQ(r.Mark2, 'X');
    // Of a singular|plural text only the part before "|" is kept.
    P_ParseCatalogueLine("5;;00;;;;Einzeln|Mehrere", 0, false, r);
    EXPECT_EQ(r.Texts[1], "Einzeln");
    P_ParseCatalogueLine("5;;00;;;;;;;[/ZUL/]", 0, false, r);
    EXPECT_EQ(r.Remark, "M40342 %% %%"); // no blank for an empty remark
}

TEST_F(SelectionLists, ProductListPressureClassColumn)
{
    // Fields 7 to 9 hold the texts. The loop opens 32 empty fields, 10 to 41, so the given
    // designation becomes field 42.
    auto line = [](const std::string& f42) {
        std::string l = "3;;00;;;;Rohr;Typ;Drei";
        for (int f = 10; f <= 41; ++f) l += ";";
        return l + ";" + f42;
    };
    // With column setting 0 the third text is replaced only for certain designations, which then
    // gain the pressure note; otherwise "Drei" from field 9 stays. With setting 2 field 42 itself
    // is shown, and a designation that is too short empties the text instead of restoring "Drei".
    struct Case {
        std::int32_t listId;
        int typCol3;
        std::string f42;
        std::string text3;
    } cases[] = {
        {100001, 0, "T400 H1", "T400 H1     * 5000 Pa *"},
        {100001, 0, "P1 H2", "P1 H2     * 5000 Pa *"},
        {100001, 0, "T400 P1", "Drei"},
        {100001, 0, "P1 H1", "Drei"},  // "H1" counts only in a "T" designation
        {100001, 2, "P1", "P1"},
        {100001, 2, "P", ""},          // fewer than 2 characters
        {100000, 0, "T400 H1", "Drei"}, // not a product list
        {200001, 0, "T400 H1", "Drei"},
    };
    TAuswRec r;
    for (const auto& c : cases) {
        UserCfg.WerzFilter.TypCol3.Code = c.typCol3;
        P_ParseCatalogueLine(line(c.f42), c.listId, true, r);
        EXPECT_EQ(r.Texts[3], c.text3) << c.listId << " " << c.f42;
    }
    // The product filter of the kind applies while a product page of that
    // kind is edited.
    TvxForm productPage;
    productPage.PageNo = 103; // a chimney product
    // From here the form on screen decides which filter is read. The general one and AKFilter[1]
    // stay at 0, so "N1" in the third text can only come from AKFilter[2].
    CurrentForm = &productPage;
    UserCfg.WerzFilter.TypCol3.Code = 0;
    UserCfg.AKFilter[1].TypCol3.Code = 0;
    UserCfg.AKFilter[2].TypCol3.Code = 2;
    P_ParseCatalogueLine(line("N1"), 100001, true, r);
    EXPECT_EQ(r.Texts[3], "N1");
    productPage.PageNo = 87; // a connecting piece
    P_ParseCatalogueLine(line("N1"), 100001, true, r);
    EXPECT_EQ(r.Texts[3], "Drei");
    // productPage is a local object; the global pointer must not outlive it.
    CurrentForm = nullptr;
}

TEST_F(SelectionLists, WorkingListFromSelectionListBlocks)
{
    // Without special rows the lists follow each other in the given order: 10, 20, 40, then 30,
    // 50. The empty filter keeps row 40 here, although f_CatalogueCodeMatches("", "X") is false.
    P_FillWorkingList({8800, 8801}, "", "", false);
    ASSERT_EQ(AwWorkList.size(), 5u);
    EXPECT_EQ(AwWorkList[0].substr(0, 3), "10;");
    EXPECT_EQ(AwWorkList[4].substr(0, 3), "50;");

    P_FillWorkingList({8800}, "", "", true);
    EXPECT_EQ(AwWorkList.size(), 5u); // none and other rows kept, no special rows added
    EXPECT_EQ(AwWorkList[0].substr(0, 3), "-1;");

    // The third argument names the wanted values, separated by semicolons. They are looked for in
    // both lists: 20 comes from 8800 and 30 from 8801.
    P_FillWorkingList({8800, 8801}, "", "20;30", false);
    ASSERT_EQ(AwWorkList.size(), 2u);
    EXPECT_EQ(AwWorkList[1].substr(0, 3), "30;");

    // Ids without a block, zero and negative ids yield no rows, and no special rows are added
    // either.
    P_FillWorkingList({1, 0, -5}, "", "", true);
    EXPECT_TRUE(AwWorkList.empty());
}

TEST_F(SelectionLists, WorkingListFromCatalogueRecords)
{
    chimney_catalogue();
    // Every catalogue list outside group 9 starts with none, other, separator.
    P_FillWorkingList({100001}, "", "", true);
    ASSERT_EQ(AwWorkList.size(), 6u);
    EXPECT_EQ(AwWorkList[0], AwRowNone);
    EXPECT_EQ(AwWorkList[1], AwRowOther);
    EXPECT_EQ(AwWorkList[2], AwRowDash);
    EXPECT_EQ(AwWorkList[3], "1;;00;;;;Rohr A");
    // Without special rows only the three products remain of the six rows.
    P_FillWorkingList({100001}, "", "", false);
    EXPECT_EQ(AwWorkList.size(), 3u);
    P_FillWorkingList({90001}, "", "", true);
    ASSERT_EQ(AwWorkList.size(), 1u);
    P_FillWorkingList({100009, 200001}, "", "", true); // no such records
    EXPECT_TRUE(AwWorkList.empty());

    // 199999 is 100000 without its row 0.
    P_FillWorkingList({100000}, "", "", true);
    // A copy is needed because the next fill overwrites AwWorkList.
    const auto all = AwWorkList;
    P_FillWorkingList({199999}, "", "", true);
    EXPECT_EQ(AwWorkList.size() + 2, all.size()); // the "other" row goes too
    for (const auto& row : AwWorkList) EXPECT_NE(row.substr(0, 2), "0;");

    // A portal row of a product list gets its portal number in field 31.
    P_FillWorkingList({100001}, "", "3", false);
    ASSERT_EQ(AwWorkList.size(), 1u);
    EXPECT_EQ(f_SemiField(AwWorkList[0], 31), "1000x"); // 1000 + 100001 div 10 mod 1000

    // Test mode numbers the rows.
    TestFlags = 2;
    P_FillWorkingList({100001}, "", "1", false);
    ASSERT_EQ(AwWorkList.size(), 1u);
    EXPECT_EQ(f_SemiField(AwWorkList[0], 7), "1001 - Rohr A");
}

// The same two liner rows are filled three times; only the applicability of the liner module and
// the filter differ.
TEST_F(SelectionLists, CeramicLinerFilterOfTheLinerCatalogue)
{
    chimney_catalogue();
    P_FillWorkingList({100002}, "", "", false);
    EXPECT_EQ(AwWorkList.size(), 2u);
    vx::test::set_ceramic_liner_applicable(true);
    P_FillWorkingList({100002}, "", "", false);
    ASSERT_EQ(AwWorkList.size(), 2u); // the separator stays, the steel liner goes
    EXPECT_EQ(AwWorkList[0], AwRowDash);
    EXPECT_EQ(AwWorkList[1].substr(0, 8), "9000001;");
    // Filter "V" reverses the choice while the module still applies: the steel liner is offered
    // and the ceramic one goes.
    P_FillWorkingList({100002}, "V", "", false);
    EXPECT_EQ(AwWorkList.size(), 2u);
    EXPECT_EQ(AwWorkList[1].substr(0, 8), "1000001;");
}

TEST_F(SelectionLists, HeatGeneratorCatalogueRows)
{
    // Fields 1 to 7, empty fields up to 13, the output in field 14, a portal tag.
    auto row = [](const std::string& head, const std::string& f14) {
        // The head ends with field 7; six semicolons open fields 8 to 13, the output follows as
        // field 14 and the portal tag as field 15.
        return head + std::string(6, ';') + ";" + f14 + ";/POR/";
    };
    catalogue("vbx_WRZ.TXT", 4,
              {"Nr;Code;Kz;Bild;;;Hersteller;Typ;Brennstoff;Bemerkung",
               "#200000",
               "0;;00;;;;Andere Hersteller",
               "1;;00;;;;Beispieltherm",
               "2;;00;;;;zzAlt",
               "664;;00;;;;Gesperrt",
               "#200101 Kessel",
               row("1;;00;;;;K 10", "10"),
               row("2;;00;;;;K 20", "20"),
               row("3;;00;;;;K 30", "30")});
    // Of four makers one is left: row 0, "zzAlt" and row 664 do not appear.
    P_FillWorkingList({200000}, "", "", false);
    ASSERT_EQ(AwWorkList.size(), 1u);
    EXPECT_EQ(f_SemiField(AwWorkList[0], 7), "Beispieltherm");
    // 299999: the product list without the rows that begin with "0" (the
    // "other" row included); retired makers never show.
    P_FillWorkingList({299999}, "", "", true);
    ASSERT_EQ(AwWorkList.size(), 3u);
    EXPECT_EQ(AwWorkList[0], AwRowNone);
    EXPECT_EQ(AwWorkList[1], AwRowDash);
    EXPECT_EQ(f_SemiField(AwWorkList[2], 7), "Beispieltherm");

    P_FillWorkingList({200101}, "", "", false);
    // The list is found although its header carries a title after the number.
    ASSERT_EQ(AwWorkList.size(), 3u);
    EXPECT_EQ(f_SemiField(AwWorkList[0], 14), "10");
    // The source rows end at field 15, so the row is extended with empty fields to reach field 56.
    EXPECT_EQ(f_SemiField(AwWorkList[0], 56), "2001"); // portal number 200101 div 100

    UserCfg.WerzFilter.Art.Code = 110; // output at most RWert
    // The limit of 20 is inclusive in both directions: "at most" keeps 10 and 20, "at least" keeps
    // 20 and 30.
    UserCfg.WerzFilter.RWert.Value = 20;
    P_FillWorkingList({200101}, "", "", false);
    EXPECT_EQ(AwWorkList.size(), 2u);
    UserCfg.WerzFilter.Art.Code = 120; // at least RWert
    P_FillWorkingList({200101}, "", "", false);
    ASSERT_EQ(AwWorkList.size(), 2u);
    EXPECT_EQ(f_SemiField(AwWorkList[0], 7), "K 20");

    // A value missing from a whole catalogue reads as "list entry n - not found".
    EXPECT_EQ(sel_text(3, {200000}), "T1801 3 - T1770");
    EXPECT_EQ(sel_text(3, {200101}), "K 30");
}

TEST_F(SelectionLists, LookupsByValueAndNumber)
{
    std::string text;
    P_CatalogueTextOfValue({8800, 8801}, 30, text);
    // The value and its semicolon are cut off. The leading ";" that remains closes the empty
    // code-set field.
    EXPECT_EQ(text, ";00;;;;Dreissig");
    // Values are compared with a small tolerance, so a rounding remainder still finds row 20. A
    // missing value gives -1 and no neighbouring row.
    EXPECT_EQ(f_CatalogueCodeOfValue({8800, 8801}, 20.0000000001), 20);
    EXPECT_EQ(f_CatalogueCodeOfValue({8800}, 30), -1);
    EXPECT_EQ(f_CatalogueLineByNumber(40, 8800), "40;X;00;;;;Vierzig");
    // Number 0 gives an empty line although the block has a row 0.
    EXPECT_EQ(f_CatalogueLineByNumber(0, 8800), "");
    EXPECT_EQ(f_CatalogueLineByNumber(41, 8800), "");
}

TEST_F(SelectionLists, CurrentListAndNearestRow)
{
    // Indexes in the working list: 0 separator, 1 row 5, 2 and 3 the two rows 7, 4 row 9, 5
    // separator.
    P_FillWorkingList({8802}, "", "", true);
    // The cases fit a search upwards from x within min and max. From 6 it reaches 7, not 5; from
    // 9.5 nothing follows. With max 8 the value 8 finds nothing, since row 9 lies above the limit.
    // With min 6 row 5 is excluded and 7 is taken.
    struct Case {
        double max, min, x;
        int index;
    } cases[] = {
        {100, 0, 6, 3},   // the later of the two rows 7
        {100, 0, 5, 1},
        {100, 0, 9.5, -1},
        {8, 0, 8, -1},
        {100, 6, 0, 3},
        {100, -1e9, -1e9, 1}, // separator rows never count
    };
    for (const auto& c : cases) EXPECT_EQ(f_NearestListRow(c.max, c.min, c.x), c.index) << c.x;

    TAuswahl sel{'A', 0, 9, ""};
    std::string text;
    P_AuswahlTextFromCurrentList(sel, false, text);
    EXPECT_EQ(text, "neun");
    sel.Code = 8;
    // The flag lets the selection fall back to the first row of the list when its code is missing.
    P_AuswahlTextFromCurrentList(sel, true, text);
    EXPECT_EQ(text, "?");
    EXPECT_EQ(sel.Code, 8); // the first row is a separator: nothing taken

    P_FillWorkingList({8800}, "", "", false);
    sel = TAuswahl{'A', 0, 11, ""};
    // Here the first row is an ordinary one. The returned text still reports "?" for the missing
    // code 11, while the selection itself changes to row 10 and takes over its display text.
    P_AuswahlTextFromCurrentList(sel, true, text);
    EXPECT_EQ(text, "?");
    EXPECT_EQ(sel.Code, 10);
    EXPECT_EQ(sel.Text, "Zehn klein Drei\xAB" "bleibt");
}

TEST_F(SelectionLists, SortAndTrim)
{
    // The sort key ignores "$", outer blanks and case, and continues with the second text, which
    // puts row 3 ("a") before row 2 ("b"). The umlaut sorts by its code, after "Z".
    AwWorkList = {"1;;;;;;$beta;;", "2;;;;;;Alpha;b;", "3;;;;;; alpha ;a;", "4;;;;;;\xC4rger;;", "5;;;;;;Zed;;"};
    P_SortWorkingList();
    std::string order;
    for (const auto& r : AwWorkList) order += r[0];
    EXPECT_EQ(order, "32154"); // "ALPHAA" < "ALPHAB" < "BETA" < "ZED" < "ÄRGER"

    // Only special rows at the end are removed. The "-2;" between two ordinary rows stays, as it
    // still separates them.
    std::vector<std::string> l = {"1;a", "-2;", "4;b", "-3", "-2;;00;;;-"};
    P_TrimSpecialRows(l);
    EXPECT_EQ(l, (std::vector<std::string>{"1;a", "-2;", "4;b"}));
}

TEST_F(SelectionLists, ListIdSelectors)
{
    EXPECT_EQ(f_AwlId4051(), 4051);
    EXPECT_EQ(f_AwlId4142(), 4142);
    // SetUp leaves a fuel other than gas, hence 4142 above; the fuel of the first heat generator
    // alone switches the list to 4143.
    EDaten.WerzE[1].Brennstoff.Code = 20; // natural gas
    EXPECT_EQ(f_AwlId4142(), 4143);
    EXPECT_EQ(f_AwlIdWerzCategory(), 6010);
    EXPECT_EQ(f_AwlIdWerzCategory2(), 6020);
    EXPECT_EQ(f_AwlId8632(), 8632);

    // Each row sets edition, project kind and module together. An edition's own list takes
    // precedence over the module: edition 90 gives 38012, not 8013. The industrial list 8016
    // appears only in edition 0, and 38634 only in edition 90.
    struct Case {
        int edition;
        bool industrial;
        bool tessmar;
        std::int32_t id8012, id8014, id8634;
    } cases[] = {
        // The module applies to domestic projects only.
        {0, false, false, 8012, 8014, 8634},   {0, false, true, 8013, 8014, 8634},
        {0, true, false, 8012, 8016, 8634},    {90, false, true, 38012, 38014, 38634}, {100, true, false, 78012, 78014, 8634},
        {110, true, false, 8012, 88014, 8634}, {150, false, false, 8012, 88012, 8634},
        {121, true, false, 8012, 88014, 8634},
    };
    for (const auto& c : cases) {
        EditionCode = c.edition;
        vx::test::set_ceramic_liner_applicable(c.tessmar);
        EDaten.KonzepE.HausIndustrie.Code = c.industrial ? 2 : 1;
        EXPECT_EQ(f_AwlId8012(), c.id8012) << c.edition;
        EXPECT_EQ(f_AwlId8014(), c.id8014) << c.edition;
        EXPECT_EQ(f_AwlId8634A(), c.id8634);
    }

    // The loop ends with edition 121, so the plain edition has to be restored before the next
    // selectors.
    EditionCode = 0;
    EXPECT_EQ(f_AwlId8630(), 8630);
    EDaten.AKManE[34].Hersteller.Code = 47;
    EDaten.AKManE[34].Typ.Code = 8110;
    EXPECT_EQ(f_AwlId8630(), 38630);

    EXPECT_EQ(f_AwlId8636(1), 8636); // a built-in product combination: tests/shell/editions_test.cpp

    // Edition 90: the own list unless the junction set names a strand and the
    // first chimney layer is not a ceramic material.
    EditionCode = 90;
    // Two strands are set, so "0C2" names an existing strand while "03" further down points beyond
    // the count.
    EDaten.KonzepE.xAnzE.Code = 2;
    EDaten.E2B.KnoES[1].Text = "0C2";
    EDaten.AKManE[1].Schicht(1, 1).Mat.Code = 200;
    EXPECT_EQ(f_AwlId8636(1), 8636);
    // Only the material changes: 150 counts as ceramic, 200 does not, and this alone brings back
    // the own list.
    EDaten.AKManE[1].Schicht(1, 1).Mat.Code = 150;
    EXPECT_EQ(f_AwlId8636(1), 38636);
    // The material returns to 200, so the strand alone decides the next result.
    EDaten.AKManE[1].Schicht(1, 1).Mat.Code = 200;
    EDaten.E2B.KnoES[1].Text = "03";
    EXPECT_EQ(f_AwlId8636(1), 38636); // strand 3 of 2
    EXPECT_EQ(f_AwlId8636(-1), 38636);
}

TEST_F(SelectionLists, ListCode110to199)
{
    // Both ends of the range belong to it. The values -110 and 11 make sure that neither the sign
    // is dropped nor just the leading digits are compared.
    for (auto [code, in] : std::initializer_list<std::pair<int, bool>>{
             {109, false}, {110, true}, {199, true}, {200, false}, {0, false}, {-110, false}, {11, false}})
        EXPECT_EQ(f_IsListCode110to199(code), in) << code;
}

} // namespace
