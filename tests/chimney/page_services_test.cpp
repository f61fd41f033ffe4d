/*
 * Checks the helpers behind the chimney pages: selection lists for lengths, filter letters, run
 * and air letters, the user's own chimney list and the question about air supply. The helpers take
 * their input from global records and leave results in globals such as AwWorkList and MeldRec, in
 * the records themselves, or in a string passed in. A test therefore prepares the project or
 * folder, calls a helper, and reads what it wrote.
 */
#include "chimney/pages/page_services.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "platform/regional/regional.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"
#include "texts/texts_state.h"

#include "support/env_testing.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The value column with "." as its decimal separator.
std::string first_field(const std::string& line)
{
    std::string f = line.substr(0, line.find(';'));
    for (char& c : f)
        if (c == ',') c = '.';
    return f;
}

TEST(ChimneyPageServices, OutletHeightLists)
{
    vx::test::reset_engine_project();
    EDaten.KonzepE.MuendungE.mueL = vx::test::num(10.0);
    P_FillS0List();
    // One row for 10, twenty in steps of 0.01 up to 10.2, then 48 in steps of 0.1 from 10.3 to 15:
    // 69 rows. The second list keeps to 0.1 throughout, hence 51.
    ASSERT_EQ(AwWorkList.size(), 69u);
    EXPECT_EQ(AwWorkList[0], std::string("10;;00;;;;   10") + vx::decimal_separator() + "00;m;;;;;;;;;");
    EXPECT_EQ(first_field(AwWorkList[1]), "10.01");
    EXPECT_EQ(first_field(AwWorkList[20]), "10.2");
    EXPECT_EQ(first_field(AwWorkList[21]), "10.3");
    EXPECT_EQ(first_field(AwWorkList[68]), "15");
    P_FillS12List();
    ASSERT_EQ(AwWorkList.size(), 51u);
    EXPECT_EQ(first_field(AwWorkList[0]), "10");
    EXPECT_EQ(first_field(AwWorkList[1]), "10.1");
    EXPECT_EQ(first_field(AwWorkList[50]), "15");
}

TEST(ChimneyPageServices, FilterLettersOfProductRows)
{
    vx::test::reset_engine_project();
    struct Case {
        int code, part;
        const char* letters;
    };
    const Case cases[] = {
        {36001, 1, "J"}, {36001, 2, "A"}, {31100, 1, "J"}, {31100, 2, "J"}, {38000, 1, "X"}, {38000, 2, "C"},
        {30002, 1, "B"}, {30003, 1, "X"}, {32001, 2, "B"}, {37100, 1, "F"}, {38100, 2, "E"}, {35001, 2, "+ABC"},
    };
    std::string out;
    for (const Case& c : cases) {
        f_KategorieFilterLetter(c.code, c.part, out);
        EXPECT_EQ(out, c.letters) << c.code << "/" << c.part;
    }
    // The partner edition marks its own catalogue rows, never the "X".
    EditionCode = 10;
    f_KategorieFilterLetter(36001, 2, out);
    EXPECT_EQ(out, "A9");
    f_KategorieFilterLetter(38000, 1, out);
    EXPECT_EQ(out, "X");
    // With InterfaceMode10 set the mark after the letter is 8 instead of 9.
    vx::gEdition.InterfaceMode10 = true;
    f_KategorieFilterLetter(31100, 1, out);
    EXPECT_EQ(out, "J8");
}

TEST(ChimneyPageServices, RunLetterAndAirDigit)
{
    vx::test::ProjectBuilder b;
    // Sections 1 and 2 go into separate product sets, given in reverse order, so the items are
    // looked up by letter instead of being assumed.
    b.strand(1).chimney(2).sets(102, {vx::test::letters({2}), vx::test::letters({1})}).finish();
    std::string out;
    const struct {
        int lage;
        const char* letter;
    } runs[] = {{1, "I"}, {2, "A"}, {3, "F"}, {4, ""}};
    for (const auto& r : runs) {
        EDaten.KonzepE.LageVerlauf = vx::test::sel(r.lage);
        f_LageVerlaufLetter(out);
        EXPECT_EQ(out, r.letter) << r.lage;
    }
    const int lower = f_SManSetOfLetter(1);
    const int upper = f_SManSetOfLetter(2);
    ASSERT_NE(lower, upper);
    EDaten.KonzepE.Luftfuehrung = vx::test::sel(26);
    CurrentAKItem = lower;
    f_ItemAirDigit(out);
    EXPECT_EQ(out, "2");
    CurrentAKItem = upper; // counter-current air only reaches the lowest section
    f_ItemAirDigit(out);
    EXPECT_EQ(out, "");
    // With code 11 the digit appears on the upper item too, which code 26 left empty.
    EDaten.KonzepE.Luftfuehrung = vx::test::sel(11);
    f_ItemAirDigit(out);
    EXPECT_EQ(out, "1");
}

class UserChimneyList : public vx::testing::ProgramRootTest {
protected:
    std::string user_file()
    {
        const std::string path = f_UserPath("User_SCH.csv");
        // Writing a file does not create its folder, so the folder is made first.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return path;
    }
};

TEST_F(UserChimneyList, EmptyFileGivesTheFixedRowsAndTheMessage)
{
    { std::ofstream(user_file(), std::ios::binary); }
    P_LoadUserSchListFull();
    ASSERT_EQ(AwWorkList.size(), 3u);
    EXPECT_EQ(AwWorkList[0], AwRowNone);
    EXPECT_EQ(AwWorkList[1], AwRowOther);
    EXPECT_EQ(AwWorkList[2], AwRowDash);
    EXPECT_NE(MeldRec.text.find("M20160"), std::string::npos);

    // Cleared so that the plain loader can be seen to add no message of its own.
    MeldRec = TMeldRec{};
    P_LoadUserSchListPlain();
    EXPECT_TRUE(AwWorkList.empty());
    EXPECT_TRUE(MeldRec.text.empty());
}

TEST_F(UserChimneyList, FileLinesFollowTheFixedRows)
{
    // Written in binary to keep the CR LF ends; the row compared below has none, so the loader
    // strips them.
    std::ofstream(user_file(), std::ios::binary) << "5;;00;;;;Own A\r\n6;;00;;;;Own B\r\n";
    // With these arguments the list omits AwRowNone: two fixed rows and two file lines make four.
    P_LoadUserSchList(true, false, true);
    ASSERT_EQ(AwWorkList.size(), 4u);
    EXPECT_EQ(AwWorkList[0], AwRowOther);
    EXPECT_EQ(AwWorkList[1], AwRowDash);
    EXPECT_EQ(AwWorkList[3], "6;;00;;;;Own B");
    EXPECT_TRUE(MeldRec.text.empty());
}

TEST_F(UserChimneyList, MissingFileLeavesTheListAlone)
{
    // The marker row shows that a missing file neither clears the list nor adds the fixed rows.
    AwWorkList = {"kept"};
    P_LoadUserSchListFull();
    EXPECT_EQ(AwWorkList, std::vector<std::string>{"kept"});
    EXPECT_TRUE(MeldRec.text.empty());
}

TEST(ChimneyPageServices, AirSupplyQuestionOfTheOutletCondition)
{
    vx::test::ProjectBuilder b;
    b.strand(1).finish();
    ASSERT_EQ(f_WARaumCount(), 1);
    TMuendung& m = EDaten.KonzepE.MuendungE;
    m.M_First_VBR.Code = 2;
    // Not yet given: no combustion-air network has a fixed entry.
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = -1;
    vx::gTexts.MeldAnswer = true;
    P_AskAirSupplyForVbr();
    // A true answer stores 2 in RZulArtE. The false one further down leaves it at -1 and moves
    // mueVbr from 1 to 2 instead, which keeps the question from coming again.
    EXPECT_EQ(EDaten.LvbE[1].RaumE[1].RZulArtE.Code, 2);
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);

    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = -1;
    m.mueVbr.Code = 1;
    vx::gTexts.MeldAnswer = false;
    P_AskAirSupplyForVbr2();
    EXPECT_EQ(EDaten.LvbE[1].RaumE[1].RZulArtE.Code, -1);
    EXPECT_EQ(m.mueVbr.Code, 2);
    // Answered "no": nothing to ask.
    P_AskAirSupplyForVbr2();
    EXPECT_EQ(vx::gTexts.MeldLog.size(), 2u);
}

} // namespace
