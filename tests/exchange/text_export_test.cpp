/*
 * Checks the text export: when it is due and where it goes, how a line is laid out, and which
 * lines a project yields. The tests fill the global project record EDaten and the switches in
 * UserCfg, InterfaceMode and ExportParam, then take the lines straight from f_TextExportLines() or
 * have P_Export() write them to disk. The last two tests close the circle: they export a project,
 * reset it, feed the lines to f_ParseJobFile() and compare the record with what it held before. As
 * this state is global, a test that goes through several switches sets one back before it tries
 * the next.
 */
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "exchange/partner_interface.h"
#include "exchange/text_export.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "shell/run/run_mode.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vx::testing::slurp;

class TextExportTest : public vx::testing::ProgramRootTest {
protected:
    // The grade comes out again as the ERG line: the tests pass -1, 0 and the default 1 and look
    // for "ERG = -1" in the padded form, "ERG=0" and "ERG=1".
    std::vector<std::string> lines(std::int32_t grade = 1) { return f_TextExportLines(grade); }
    static bool has(const std::vector<std::string>& l, const std::string& line)
    {
        // The whole line must be equal, trailing blanks included, which is what lets the padding
        // of the formatted form be checked.
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    static bool has_key(const std::vector<std::string>& l, const std::string& key)
    {
        // rfind() with position 0 can match only at the start, so this asks whether a line begins
        // with the key. A key given without "=" also finds numbered ones: "FAB" matches "FAB1=3",
        // while "FEU=" does not match "FEU_E1=3".
        return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(key, 0) == 0; });
    }
};

TEST_F(TextExportTest, WantedOnlyWithSwitchOptionOrInterface)
{
    // The starting point must be that nothing asks for an export; otherwise the single switches
    // below would prove nothing.
    EXPECT_FALSE(f_TextExportWanted());
    EXPECT_TRUE(f_TextExportPath().empty());
    ASSERT_TRUE(P_Export(1)); // nothing due: nothing written
    EXPECT_FALSE(vx::sys::path_exists(f_CommonUserPath("vbx_export.txt")));

    UserCfg.DoExport.Code = 2;
    EXPECT_TRUE(f_TextExportWanted());
    EXPECT_EQ(f_TextExportPath(), f_CommonUserPath("vbx_export.txt"));
    // Code 1 is the off state of the option, as 2 is the on state. It is set back so that
    // InterfaceMode alone has to make the export due.
    UserCfg.DoExport.Code = 1;
    InterfaceMode = 3;
    EXPECT_TRUE(f_TextExportWanted());
    EXPECT_EQ(f_TextExportPath(), f_CommonUserPath("vbx_export.txt"));
    InterfaceMode = 0;
    ExportParam = 1;
    EXPECT_TRUE(f_TextExportWanted());
    // The export parameter leads to the user's own folder, whereas the option and the interface
    // mode lead to the common one.
    EXPECT_EQ(f_TextExportPath(), f_UserPath("vbx_export.txt"));
    ExportParam = 0;
    // Both other switches and the option are off by now, so this flag alone must be enough.
    vx::gEdition.WoskInterfaceActive = true;
    EXPECT_TRUE(f_TextExportWanted());
}

TEST_F(TextExportTest, PlainAndFormattedLines)
{
    struct Case {
        const char* key;
        const char* value;
        const char* comment;
        bool formatted;
        const char* line;
    };
    // In the formatted form the key is padded to 10 characters and the value to 20, with " = " and
    // " | " between the parts. "KAT" thus gets 7 blanks before " = ", and "12" gets 18 before " |
    // ". The plain form drops padding and comment.
    const Case cases[] = {
        {"KAT", "12", "Gas", false, "KAT=12"},
        {"KAT", "12", "Gas", true, "KAT        = 12                   | Gas"},
        {"KAT", "", "", true, "KAT        =                      | "},
        // Nothing is cut: a long key and value push the bar on.
        {"LONGERKEY12", "a value of more than twenty", "c", true, "LONGERKEY12 = a value of more than twenty | c"},
    };
    for (const Case& c : cases) EXPECT_EQ(f_ExpLine(c.key, c.value, c.comment, c.formatted), c.line) << c.line;
}

TEST_F(TextExportTest, FormattedFileUsesThePlainFormWhereAsked)
{
    UserCfg.DoExportFormatiert.Code = 2;
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Muster";
    // The postal line is split at its first blank: "12345" becomes PLZ and all the rest, "Neu
    // Stadt", becomes ORT, although it holds a blank itself.
    EDaten.AdrE.SubAdresse[1].Item[5].Text = "12345 Neu Stadt";
    const auto l = lines(-1);
    // Plain lines end with three blanks behind the padded value.
    EXPECT_TRUE(has(l, "PLZ        = 12345" + std::string(18, ' ')));
    // "Neu Stadt" has 9 characters, so 11 blanks fill it up to 20 and three more follow: 14. For
    // "12345" it is 15 and 3, which makes 18.
    EXPECT_TRUE(has(l, "ORT        = Neu Stadt" + std::string(14, ' ')));
    EXPECT_TRUE(has(l, "NAME1      = Muster               | *** ADRESSAT"));
    EXPECT_TRUE(has(l, "ERG        = -1                   | Ergebnis negativ"));
    EXPECT_TRUE(has(l, "[Abgasanlage]"));
    EXPECT_TRUE(has(l, "[Adresse4]"));
}

TEST_F(TextExportTest, EmptyProjectHoldsTheFixedSectionsOnly)
{
    // A level count of -1 stands for no entry and is written as "BEL=-", with no FAB lines at all.
    EDaten.KonzepE.xAnzE.Code = -1;
    EDaten.AdrE.SubAdresse[2].Item[5].Text = "12345";
    const auto l = lines(0);
    EXPECT_EQ(l.front(), "[Programm]");
    EXPECT_TRUE(has(l, "BEL=-"));
    EXPECT_FALSE(has_key(l, "FAB"));
    EXPECT_FALSE(has_key(l, "FEU="));
    EXPECT_FALSE(has_key(l, "AR="));
    EXPECT_FALSE(has_key(l, "KNO="));
    EXPECT_TRUE(has(l, "ERG=0"));
    // A postal line without blank is the whole postcode.
    const auto plz = std::find(l.begin(), l.end(), "PLZ=12345");
    ASSERT_NE(plz, l.end());
    // The town line comes directly after the postcode and is written even when empty, so the pair
    // stays complete.
    EXPECT_EQ(*(plz + 1), "ORT=");
}

TEST_F(TextExportTest, LevelsWithAndWithoutExportSwitch)
{
    auto& k = EDaten.KonzepE;
    k.xAnzE.Code = 2;
    // One code carries two numbers, split at the hundreds: 203 gives 3 for FAB1 and FEU_E1 (203 %
    // 100) and 2 for KAS_E1 (203 / 100). Code 1 on the second level gives 1 and 0.
    k.AnzWiE[1].Code = 203;
    k.AnzWiE[2].Code = 1;
    k.VerbSubAbs[1].Code = 4;
    k.SchoSubAbs.Code = 7;
    auto l = lines();
    EXPECT_TRUE(has(l, "BEL=2"));
    EXPECT_TRUE(has(l, "FAB1=3"));
    EXPECT_TRUE(has(l, "FAB2=1"));
    // The export parameter changes the keys as well as the path: the level count moves from BEL to
    // E, and the level lines take the "_E1" form. The lines must be fetched again, as the first
    // list was made before the switch.
    ExportParam = 1;
    l = lines();
    for (const char* line : {"E=2", "FEU_E1=3", "FEU_E2=1", "KAS_E1=2", "KAS_E2=0", "ABSVERB_E1=4", "ABSSCHO=7"})
        EXPECT_TRUE(has(l, line)) << line;
    EXPECT_FALSE(has_key(l, "BEL="));
}

TEST_F(TextExportTest, ClassTextsAndNumbersLists)
{
    // The literal is split after \xDC because a hex escape takes in all hex digits that follow,
    // and the "b" and "e" of the word would count as such.
    EXPECT_EQ(f_PressureClassText(20), "P1 (\xDC""berdruck bis 200 Pa)");
    EXPECT_EQ(f_PressureClassText(1), "K. A.");
    EXPECT_EQ(f_CondensClassText(2), "W (Feucht)");
    EXPECT_EQ(f_CorrosionClassText(3), "3 (Alle Brennstoffe)");
    EXPECT_EQ(f_SootFireClassText(2), "K. A.");
    // A set of numbers is held as a string with one character for each number, so 12 takes one
    // place like 1 and 3. The export writes them as decimals with "/" between, since digits run
    // together could not be told apart.
    std::string letters{f_DigitChar(1), f_DigitChar(12), f_DigitChar(3)};
    EXPECT_EQ(f_ExpNumbersList(letters), "1/12/3");
    EXPECT_EQ(f_ExpNumbersList(""), "");
}

TEST_F(TextExportTest, WritesTheFileWithCrLf)
{
    UserCfg.DoExport.Code = 2;
    // The grade 1 passed here is the one found as "ERG=1" in the file below.
    ASSERT_TRUE(P_Export(1));
    const std::string text = slurp(f_CommonUserPath("vbx_export.txt"));
    EXPECT_EQ(text.rfind("[Programm]\r\nNAME=", 0), 0u);
    EXPECT_NE(text.find("\r\nERG=1\r\n"), std::string::npos);
}

} // namespace

#include "exchange/job_reader.h"
#include "print/printout/example_house.h"

namespace {

// The fields of the export that the job reader takes over, as one
// comparable text. (It reads no construction height, takes the flue-gas
// mass flow and CO2 only with detailed values, and reads the product classes
// as designation texts, not as codes.)
std::string exported_fields()
{
    std::string s;
    auto add = [&](const std::string& name, const std::string& v) { s += name + "=" + v + "\n"; };
    // Numbers are compared in their text form, so both sides are rounded alike and a difference
    // too small for f_RealToStr() to show does not fail the test.
    auto num = [](double x) { return f_RealToStr(x); };
    for (int a = 1; a <= 4; ++a)
        for (int i : {1, 2, 3, 4, 5, 11, 12, 15, 16})
            add("adr" + std::to_string(a) + "." + std::to_string(i), EDaten.AdrE.SubAdresse[a].Item[i].Text);
    const auto& k = EDaten.KonzepE;
    add("levels", std::to_string(k.xAnzE.Code));
    // Only the part below 100 is compared here; the hundreds are a second number held in the same
    // code.
    add("level1", std::to_string(k.AnzWiE[1].Code % 100));
    add("position", std::to_string(k.LageVerlauf.Code));
    add("air", std::to_string(k.Luftversorgung.Code) + "/" + std::to_string(k.Luftfuehrung.Code));
    const auto& e = EDaten.E2B;
    add("heaters", std::to_string(e.WerzEN) + ":" + e.WerzES[1].Text + "," + e.WerzES[2].Text);
    // The loop runs to the current count, so a heater lost in reading shortens the text and shows
    // up as a difference.
    for (int w = 1; w <= e.WerzEN; ++w) {
        const TWerzE& h = EDaten.WerzE[w];
        add("heater" + std::to_string(w), std::to_string(h.Kategorie.Code) + "/" + std::to_string(h.Hersteller.Code) +
                                              "/" + std::to_string(h.Typ.Code) + "/" +
                                              std::to_string(h.Brennstoff.Code));
        add("load" + std::to_string(w), num(h.QN[2].Value) + "/" + num(h.QF[2].Value) + "/" + num(h.TW[2].Value) +
                                            "/" + num(h.PW[2].Value));
    }
    add("chimneys", std::to_string(e.SManEN) + ":" + e.SManES[1].Text + "/" + std::to_string(e.SGeoEN) + ":" +
                        e.SGeoES[1].Text);
    for (int a : {1, 34}) {
        const TAKManE& m = EDaten.AKManE[a];
        add("product" + std::to_string(a), std::to_string(m.Hersteller.Code) + "/" + std::to_string(m.Typ.Code) +
                                               "/" + std::to_string(m.Kategorie.Code % 10000));
        add("geometry" + std::to_string(a), num(EDaten.AKGeoE[a].H.Value) + "/" + num(EDaten.AKGeoE[a].L.Value));
    }
    return s;
}

TEST_F(TextExportTest, ExampleHouseReadsBackThroughTheJobReader)
{
    ASSERT_TRUE(vx::testing::computed_example_house());
    auto& a = EDaten.AdrE.SubAdresse;
    // The items set here are among those exported_fields() lists, and they are spread over several
    // addresses, so a value read into the wrong address would show.
    a[1].Item[1].Text = "Familie Muster";
    a[1].Item[4].Text = "Hauptstr. 1";
    a[1].Item[5].Text = "34117 Kassel Mitte";
    a[2].Item[15].Text = "betreiber@example.org";
    a[4].Item[11].Text = "0561 123";
    // The two maker codes differ, so the product's code and the heater's cannot be mixed up
    // unnoticed.
    EDaten.AKManE[1].Hersteller.Code = 17;
    EDaten.WerzE[1].Hersteller.Code = 42;
    const std::vector<std::string> lines = f_TextExportLines(1);
    // Both the lines and the text to compare with must be taken before the reset, which empties
    // the record they come from.
    const std::string before = exported_fields();

    vx::test::reset_engine_project();
    // Guards the comparison below: if the reset left the fields as they were, the test would pass
    // even if the reader took over nothing.
    ASSERT_NE(exported_fields(), before);
    ASSERT_EQ(f_ParseJobFile(lines, 0), 1);
    EXPECT_EQ(exported_fields(), before);
}

TEST_F(TextExportTest, SetsOfTenAndMoreElementsReadBackAsLetters)
{
    EDaten.E2B.WerzEN = 1;
    // The numbers 12 and 40 need two decimal digits in the export but one character each in the
    // record, so the reader has to turn "3/12/40" back into three characters, not five.
    EDaten.E2B.WerzES[1].Text = std::string{f_DigitChar(3), f_DigitChar(12), f_DigitChar(40)};
    const auto l = lines();
    EXPECT_TRUE(has(l, "FEU=3/12/40"));
    vx::test::reset_engine_project();
    ASSERT_EQ(f_ParseJobFile(l, 0), 1);
    EXPECT_EQ(EDaten.E2B.WerzES[1].Text, (std::string{f_DigitChar(3), f_DigitChar(12), f_DigitChar(40)}));
}

} // namespace
