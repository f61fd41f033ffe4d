// The user's address list: the stored line, storing with its questions and
// failures, the repair of older lines, and the list and entry pages.
#include "core/ids/page_ids.h"
#include "exchange/address_list.h"
#include "exchange/address_pages.h"

#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "platform/system/files.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "support/fixtures_e96.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Puts ";" between the fields and none after the last, which is the form of a stored line; an
// empty last field thus leaves a line ending in ";".
std::string join(const std::vector<std::string>& f)
{
    std::string s;
    for (std::size_t i = 0; i < f.size(); ++i) s += (i ? ";" : "") + f[i];
    return s;
}

// A line of the current layout with the given fields set.
std::vector<std::string> layout(std::size_t n, const std::vector<std::pair<std::size_t, std::string>>& set)
{
    // Indexes count from 0 and the fields not named stay empty. An index must be below n, as it is
    // not checked.
    std::vector<std::string> f(n);
    for (const auto& [i, v] : set) f[i] = v;
    return f;
}

// Gives the tests an address list of their own in the folders of the base class, with address 1
// filled in and current. The static helpers look at the results from outside: at the file as raw
// text or as lines, and at the messages that were shown.
class AddressList : public vx::test::AddressPagesTest {
protected:
    void SetUp() override
    {
        // The base class has to go first, since the two paths below depend on the environment it
        // sets up.
        AddressPagesTest::SetUp();
        std::filesystem::create_directories(f_UserPath(""));
        std::filesystem::create_directories(f_CommonUserPath(""));
        fixture(EDaten.AdrE.SubAdresse[1]);
        CurrentAddressNo = 1;
    }
    static void fixture(TAdresse& a)
    {
        // The texts are chosen for the escapes: a semicolon inside a field, blanks around the
        // town, and a remark with both kinds of line end.
        a.Id = {'A', 0, 0, "Maier Haustechnik"};
        a.Item[1].Text = "Maier Haustechnik";
        a.Item[2].Text = "Hans Maier";
        a.Item[4].Text = "Hauptstr. 5; Hinterhaus";
        a.Item[5].Text = " 70173 Stuttgart ";
        a.Item[9].Text = "Herr Maier";
        a.Item[11].Text = "0711 123";
        a.Notiz.Text = "Zufahrt\r\nhinten\nHof";
    }
    static std::string file_text()
    {
        std::string t;
        vx::sys::read_file_whole(f_UserAdrListPath(), t);
        return t;
    }
    static std::vector<std::string> file_lines()
    {
        std::vector<std::string> l;
        f_ReadAddressLines(f_UserAdrListPath(), l);
        return l;
    }
    // Looks for "M" and the number anywhere in the message log. The log keeps growing, so a test
    // clears it before a step whose messages it wants to see alone.
    static bool meld_shown(const std::string& id)
    {
        for (const auto& m : vx::gTexts.MeldLog)
            if (m.text.find("M" + id) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AddressList, StoredLineIsGolden)
{
    // Items 12 to 20 are empty and are written as one blank each.
    const std::string blanks9 = " ; ; ; ; ; ; ; ; ;";
    // The line has 31 fields. Fields 0 to 9 serve the list, with the number first and name, town
    // and telephone in 6 to 8. Item i follows in field 9 + i, so name, town and telephone are
    // stored twice, and the remark is field 30.
    EXPECT_EQ(f_UserAdrLine(EDaten.AdrE.SubAdresse[1]),
              "1;;00;;;;Maier Haustechnik;70173 Stuttgart;0711 123;;"
              "Maier Haustechnik;Hans Maier; ;Hauptstr. 5[SEMI] Hinterhaus;70173 Stuttgart; ; ; ;Herr Maier; ;"
              "0711 123;" +
                  blanks9 + "Zufahrt[CRLF]hinten[CRLF]Hof");
    TAdresse empty;
    empty.Id.Text = "abc";
    const std::string line = f_UserAdrLine(empty);
    EXPECT_EQ(line.substr(line.size() - 2), "; ") << "an empty remark is a blank, with no \";\" after it";
    // The added x gives the last field a visible text, so that the count does not depend on how a
    // closing blank is split.
    EXPECT_EQ(TUserAdrKorrektur::f_SplitFields(line + "x", ';', false, false).size(), kAddressFieldCount);
}

TEST_F(AddressList, StoringAsksBeforeReplacingAndCanBeCancelled)
{
    // The first storing finds no equal address and asks nothing; message 20035 confirms it.
    P_SaveAddressToUserList(1);
    EXPECT_TRUE(meld_shown("20035"));
    ASSERT_EQ(file_lines().size(), 1u);
    const std::string before = file_text();
    // The last line is closed with CR LF too, so a further line can follow it directly.
    EXPECT_EQ(before.substr(before.size() - 2), "\r\n");

    // The same name and town in other letter case is the same address.
    TAdresse& a = EDaten.AdrE.SubAdresse[1];
    a.Id.Text = "MAIER haustechnik";
    a.Item[5].Text = "70173 STUTTGART";
    a.Item[11].Text = "0711 999";
    vx::gTexts.MeldLog.clear();
    // The answer given to questions. With false the question 10060 appears, no confirmation
    // follows, and the file stays the same byte for byte.
    vx::gTexts.MeldAnswer = false;
    P_SaveAddressToUserList(1);
    EXPECT_TRUE(meld_shown("10060"));
    EXPECT_FALSE(meld_shown("20035"));
    EXPECT_EQ(file_text(), before);

    vx::gTexts.MeldLog.clear();
    vx::gTexts.MeldAnswer = true;
    P_SaveAddressToUserList(1);
    EXPECT_TRUE(meld_shown("10060"));
    EXPECT_TRUE(meld_shown("20035"));
    // Still one line: the stored one is replaced, not followed by a second.
    ASSERT_EQ(file_lines().size(), 1u);
    EXPECT_NE(file_lines()[0].find("0711 999"), std::string::npos);

    // A town that only begins like the stored one is another address.
    a.Item[5].Text = "70173 Stuttgart-Ost";
    vx::gTexts.MeldLog.clear();
    P_SaveAddressToUserList(1);
    // The answer is still true here, so a question would have replaced the first address and left
    // one line instead of two.
    EXPECT_FALSE(meld_shown("10060"));
    EXPECT_EQ(file_lines().size(), 2u);
}

TEST_F(AddressList, RefusalsAndFailuresWriteNothing)
{
    // Two letters are too short for a name. The refusal comes before the file is touched, so no
    // empty list is created.
    EDaten.AdrE.SubAdresse[1].Id.Text = "Ma";
    P_SaveAddressToUserList(1);
    EXPECT_TRUE(meld_shown("21030"));
    EXPECT_FALSE(vx::sys::path_exists(f_UserAdrListPath()));

    // A link in the file's place is not written through.
    EDaten.AdrE.SubAdresse[1].Id.Text = "Maier";
    // The target does not exist. If the storing followed the link it would create this file, which
    // the last check would notice.
    const std::string target = root + "/elsewhere.csv";
    // Works because the refused storing above left nothing at this path; an existing file would
    // make the call throw.
    std::filesystem::create_symlink(target, f_UserAdrListPath());
    vx::gTexts.MeldLog.clear();
    P_SaveAddressToUserList(1);
    EXPECT_TRUE(meld_shown("20050"));
    EXPECT_FALSE(meld_shown("20035"));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(AddressList, AFileBeyondItsBoundsIsLeftAsItIs)
{
    const std::string path = f_UserAdrListPath();
    // The x characters alone reach the greatest line length, and the fields before them take the
    // line over it.
    const std::string text = "1;;00;;;;Anna;;;;" + std::string(kMaxAddressLineLength, 'x') + "\r\n";
    vx::sys::write_file_atomic(path, text);
    std::vector<std::string> lines;
    EXPECT_FALSE(f_ReadAddressLines(path, lines));
    // Storing means reading the list and writing it anew. If the read fails, writing would lose
    // the addresses already there, so the storing ends with message 20050.
    P_SaveAddressToUserList(1);
    EXPECT_TRUE(meld_shown("20050"));
    EXPECT_FALSE(meld_shown("20035"));
    // The repair also rewrites the file from the lines it read and has to stop in the same way.
    TUserAdrKorrektur().P_RepairUserAdrList();
    EXPECT_EQ(file_text(), text);
    // The leftover entry shows that the work list is emptied even when the file cannot be read.
    AwWorkList = {"stale"};
    P_FillAddressList();
    EXPECT_TRUE(AwWorkList.empty());
}

TEST_F(AddressList, FileLiesWhereTheSettingSays)
{
    // Place 2 selects the user's own folder, 1 and 0 the common one. Edition 45 takes the user's
    // folder even with place 1.
    struct Case {
        std::int32_t Place, Edition;
        bool UserFolder;
    };
    for (const Case c : {Case{2, 0, true}, Case{1, 0, false}, Case{0, 0, false}, Case{1, 45, true}}) {
        UserCfg.AdrSaveOrt.Code = c.Place;
        EditionCode = c.Edition;
        EXPECT_EQ(f_UserAdrListPath(), c.UserFolder ? f_UserPath("User_ADR.csv") : f_CommonUserPath("User_ADR.csv"))
            << c.Place << " " << c.Edition;
    }
}

TEST_F(AddressList, RepairTable)
{
    TUserAdrKorrektur k;
    // Number is the position the line is to have in the list; it replaces the number at the front
    // of the line.
    struct Case {
        const char* Name;
        std::string Line;
        int Number;
        std::string Repaired;
    };
    // The line already has its fields in the right places, so the repair adds nothing but the
    // marker [CRLF] at the end of the remark.
    const std::vector<std::string> current = layout(31, {{0, "1"}, {2, "00"}, {6, "Maier"}, {10, "Maier"}, {30, "Hof"}});
    std::vector<std::string> repairedCurrent = current;
    repairedCurrent.back() = "Hof[CRLF]";
    // Shows two repairs at once: the 9 at the front becomes the 3 asked for, and the line is
    // filled up to 31 fields, the last holding just the marker. The x stays in field 28.
    std::vector<std::string> short29 = layout(29, {{0, "9"}, {6, "Maier"}, {10, "Maier"}, {28, "x"}});
    std::vector<std::string> padded = short29;
    padded[0] = "3";
    padded.resize(31);
    padded[30] = "[CRLF]";
    // With 32 fields there is one empty column too many before the second copy of the name. It is
    // taken out, so 11 moves to 10 and 31 to 30.
    std::vector<std::string> withExtra = layout(32, {{0, "1"}, {6, "Maier"}, {11, "Maier"}, {31, "Hof"}});
    std::vector<std::string> withoutExtra = layout(31, {{0, "1"}, {6, "Maier"}, {10, "Maier"}, {30, "Hof[CRLF]"}});
    // This older layout has the right number of fields, but its items start at 11 instead of 10.
    // Fields 11 to 14 move down by one, while the remark in 30 keeps its place.
    const std::vector<std::string> old =
        layout(31, {{0, "1"}, {11, "Maier"}, {12, "Hans"}, {13, "Hauptstr"}, {14, "Stuttgart"}, {30, "Hof"}});
    const std::vector<std::string> moved =
        layout(31, {{0, "1"}, {10, "Maier"}, {11, "Hans"}, {12, "Hauptstr"}, {13, "Stuttgart"}, {30, "Hof[CRLF]"}});
    // The same positions, but with digits in street and town. The line is then not moved and gets
    // the marker alone.
    std::vector<std::string> digits = old;
    digits[13] = "Hauptstr. 5";
    digits[14] = "70173 Stuttgart";
    std::vector<std::string> digitsKept = digits;
    digitsKept[30] = "Hof[CRLF]";
    // Beyond the 32 fields handled above the line comes back as it is, without even the marker.
    const std::string tooLong = join(layout(33, {{0, "1"}, {6, "Maier"}, {10, "x"}, {32, "Hof"}}));
    // Where a case cuts 3 characters off, it removes the remark "Hof" to put another ending there.
    // A blank, an old /CRLF/ and a missing remark end up as the same [CRLF], and a line that has
    // the marker does not get a second one, so repairing twice does no harm.
    for (const Case& c : {
             Case{"current layout", join(current), 1, join(repairedCurrent)},
             Case{"29 fields", join(short29), 3, join(padded)},
             Case{"last field blank", join(current).substr(0, join(current).size() - 3) + " ", 1,
                  join(layout(31, {{0, "1"}, {2, "00"}, {6, "Maier"}, {10, "Maier"}, {30, "[CRLF]"}}))},
             Case{"old marker", join(current).substr(0, join(current).size() - 3) + "/CRLF/", 1,
                  join(layout(31, {{0, "1"}, {2, "00"}, {6, "Maier"}, {10, "Maier"}, {30, "[CRLF]"}}))},
             Case{"marker kept", join(repairedCurrent), 1, join(repairedCurrent)},
             Case{"extra column", join(withExtra), 1, join(withoutExtra)},
             Case{"old layout", join(old), 1, join(moved)},
             Case{"street and town with digits", join(digits), 1, join(digitsKept)},
             Case{"more than 31 fields", tooLong, 1, tooLong},
         }) {
        EXPECT_EQ(k.f_RepairUserAdrLine(c.Line, c.Number), c.Repaired) << c.Name;
    }
}

TEST_F(AddressList, RepairRemovesEmptyLinesAndRenumbers)
{
    // The first line is already in its repaired form and has to stay unchanged; the second carries
    // number 3, and an empty line stands between them.
    const std::string a = join(layout(31, {{0, "1"}, {6, "Anna"}, {30, "[CRLF]"}}));
    const std::string b = join(layout(31, {{0, "3"}, {6, "Berta"}, {30, "[CRLF]"}}));
    vx::sys::write_file_atomic(f_UserAdrListPath(), a + "\r\n\r\n" + b + "\r\n");
    TUserAdrKorrektur().P_RepairUserAdrList();
    const std::vector<std::string> lines = file_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], a);
    // The number follows from the position after the empty line is gone, so 3 becomes 2.
    EXPECT_EQ(lines[1], join(layout(31, {{0, "2"}, {6, "Berta"}, {30, "[CRLF]"}})));

    // The save button stores and repairs: the new line ends with the marker.
    EDaten.AdrE.SubAdresse[1].Notiz.Text.clear();
    // With the remark cleared the storing writes a line that ends in "; ", and the repair after it
    // turns this blank into [CRLF].
    P_SaveAndRepairUserAdrList();
    ASSERT_EQ(file_lines().size(), 3u);
    EXPECT_EQ(file_lines()[2].substr(0, 2), "3;");
    EXPECT_EQ(file_lines()[2].substr(file_lines()[2].size() - 7), ";[CRLF]");
}

TEST_F(AddressList, ListSortsCutsAndKeepsTheFile)
{
    // Longer than the 40 characters the list shows; the expected form is 40 characters and three
    // dots.
    const std::string longName(45, 'N');
    const std::vector<std::string> stored{
        join(layout(31, {{0, "1"}, {6, "Zeta"}, {7, "10115 Berlin"}, {8, "030 1"}, {30, "[CRLF]"}})),
        join(layout(31, {{0, "2"}, {6, "alpha"}, {7, "80331 Muenchen"}, {8, " "}, {30, "[CRLF]"}})),
        join(layout(31, {{0, "3"}, {6, longName}, {7, "01067 Dresden"}, {8, "0351 2"}, {30, "[CRLF]"}})),
    };
    f_WriteAddressLines(f_UserAdrListPath(), stored);
    const std::string before = file_text();
    struct Case {
        std::int32_t Column;
        std::vector<std::string> Names;
    };
    const std::string cut = std::string(40, 'N') + "...";
    // Columns 1 to 3 sort by name, town and telephone, which are fields 6 to 8. By telephone
    // "alpha" comes first because its field is a blank. The shortened name still sorts by its
    // beginning.
    for (const Case& c : {Case{1, {"alpha", cut, "Zeta"}}, Case{2, {cut, "Zeta", "alpha"}},
                          Case{3, {"alpha", "Zeta", cut}}}) {
        UserCfg.AdrSortSpalte.Code = c.Column;
        P_FillAddressList();
        ASSERT_EQ(AwWorkList.size(), 3u);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < AwWorkList.size(); ++i) {
            const auto f = TUserAdrKorrektur::f_SplitFields(AwWorkList[i], ';', false, false);
            // The entries are numbered by their place in the sorted list, not by the number in the
            // file.
            EXPECT_EQ(f[0], std::to_string(i + 1));
            names.push_back(f[6]);
        }
        EXPECT_EQ(names, c.Names) << c.Column;
    }
    // Sorting, shortening and renumbering concern the work list alone; the stored file must keep
    // the full names and its order.
    EXPECT_EQ(file_text(), before);
    std::filesystem::remove(f_UserAdrListPath());
    // A missing file gives an empty list and not the entries of the call before.
    P_FillAddressList();
    EXPECT_TRUE(AwWorkList.empty());

    UserCfg.AdrSortSpalte.Code = 3;
    // Starts from column 3, so the first step shows the way back to 1.
    for (std::int32_t next : {1, 2, 3}) {
        P_NextAdrSortColumn();
        EXPECT_EQ(UserCfg.AdrSortSpalte.Code, next);
    }
    EXPECT_EQ(f_AddressListCaption(1), "T2261");
}

TEST_F(AddressList, ListPageTakesAChosenLine)
{
    TvxForm& f = *f_PageHostForm(page_id::AddressList);
    P_GotoPage(page_id::AddressList, false, true);
    ASSERT_EQ(f.PageNo, 29);
    ASSERT_GE(f.Rows.Used, 1);
    const TMV& list = f.Rows[1];
    EXPECT_EQ(list.Kind, 'L');
    EXPECT_EQ(list.LayoutCode, "0.X");
    EXPECT_EQ(list.InfoIds[1], 3152);
    EXPECT_EQ(list.OnList, P_FillAddressList);
    EXPECT_EQ(list.OnCommit, P_AddressChosen);
    EXPECT_EQ(list.OnExtra, P_NextAdrSortColumn);
    EXPECT_EQ(list.ExtraGlyph, "SB_F5Sort");
    // The records to fill are the items and then the remark, in the order of fields 10 to 30 of a
    // stored line: record i takes field 10 + i. A change to the line layout has to be made here as
    // well.
    EXPECT_EQ(list.FillRecs[0], TValueRec(&EDaten.AdrE.SubAdresse[1].Item[1]));
    EXPECT_EQ(list.FillRecs[20], TValueRec(&EDaten.AdrE.SubAdresse[1].Notiz));
    EXPECT_TRUE(vx::gPageSwitch.UserListFile.empty());

    // The binding has put the stored texts in; the choice unescapes them.
    TAdresse& a = EDaten.AdrE.SubAdresse[1];
    a.Item[4].Text = "Hof[CRLF]links";
    a.Item[6].Text = " ";
    a.Notiz.Text = "eins[CRLF]zwei/CRLF/drei";
    a.Item[2].State = 5;
    // The same commit handler also runs when no line was chosen. Then it must not unescape, or
    // text typed by the user would be changed.
    CommitFromChoice = false;
    P_AddressChosen();
    EXPECT_EQ(a.Item[4].Text, "Hof[CRLF]links");
    CommitFromChoice = true;
    P_AddressChosen();
    // The flag is global and is set back by hand so that it does not reach into later tests.
    CommitFromChoice = false;
    // An item is a single line, so its break becomes "/"; the remark below may have several lines
    // and gets real breaks. The blank that stands for an empty field becomes "" again.
    EXPECT_EQ(a.Item[4].Text, "Hof/links");
    EXPECT_EQ(a.Item[6].Text, "");
    EXPECT_EQ(a.Notiz.Text, "eins\r\nzwei\r\ndrei");
    // Choosing an address also clears the state left from the earlier content.
    EXPECT_EQ(a.Item[2].State, 0);
    // The choice ends by leaving the list for page 24.
    EXPECT_EQ(f_CurrentPageNo(), 24);
}

TEST_F(AddressList, EntryPageAndNameVariants)
{
    TAdresse& a = EDaten.AdrE.SubAdresse[2];
    a.Item[1].Text = "Maier";
    a.Item[2].Text = "Hans";
    a.Item[5].Text = "Stuttgart";
    // The short name is empty and its code is one from an earlier choice; opening the page has to
    // fill the text from the items and set the code to 0.
    a.Id = {'A', 3, 4, ""};
    // Set before the page is opened, because the rows are bound to the record of the current
    // address, as checked below.
    CurrentAddressNo = 2;
    P_GotoPage(page_id::AddressEntry, false, true);
    TvxForm& f = *f_PageHostForm(page_id::AddressEntry);
    ASSERT_EQ(f.PageNo, 30);
    EXPECT_EQ(a.Id.Text, "Maier Hans");
    EXPECT_EQ(a.Id.Code, 0);
    ASSERT_EQ(f.Rows.Used, 2);
    EXPECT_EQ(f.Rows[1].ValueRec, TValueRec(&a.Id));
    EXPECT_EQ(f.Rows[1].InfoIds[1], 2014);
    EXPECT_EQ(f.Rows[1].OnList, P_FillAddressNames);
    EXPECT_EQ(f.Rows[2].InfoIds[1], 2016);
    EXPECT_EQ(f.Rows[2].OnExecute, P_SaveAndRepairUserAdrList);

    // Builds the proposals for the short name from name, second name and town. An entry "-2" is a
    // divider that has no number of its own but takes up a place, so the numbers go from 2 to 4, 5
    // to 7 and 8 to 10.
    P_FillAddressNames();
    EXPECT_EQ(AwWorkList, (std::vector<std::string>{
                              "1;;;;;;Maier;;;", "2;;;;;;Hans;;;", "-2", "4;;;;;;Maier Hans;;;",
                              "5;;;;;;Hans, Maier;;;", "-2", "7;;;;;;Maier Hans;;;", "8;;;;;;Hans, Maier;;;", "-2",
                              "10;;;;;;Maier Hans, Stuttgart;;;", "11;;;;;;Hans, Maier, Stuttgart;;;"}));
}

TEST_F(AddressList, ListSortsWithoutRegardToCaseAndKeepsTheFileOrderOfEqualLines)
{
    // In byte order "ALPHA" and "Zeta" would come before "alpha"; lines that
    // differ only in case keep the order of the file.
    f_WriteAddressLines(f_UserAdrListPath(),
                        {join(layout(31, {{0, "1"}, {6, "alpha"}, {7, "Berlin"}, {8, "030 2"}, {30, "[CRLF]"}})),
                         join(layout(31, {{0, "2"}, {6, "Zeta"}, {7, "Aachen"}, {8, "030 1"}, {30, "[CRLF]"}})),
                         join(layout(31, {{0, "3"}, {6, "ALPHA"}, {7, "berlin"}, {8, "030 2"}, {30, "[CRLF]"}}))});
    struct Case {
        std::int32_t Column;
        std::vector<std::string> Names;
    };
    // For column 2 "Berlin" and "berlin" count as equal and follow Aachen; for column 3 the two
    // "030 2" follow "030 1". In both cases "alpha" stays before "ALPHA", as in the file, which
    // needs a sort that keeps equal lines in order.
    for (const Case& c : {Case{1, {"alpha", "ALPHA", "Zeta"}}, Case{2, {"Zeta", "alpha", "ALPHA"}},
                          Case{3, {"Zeta", "alpha", "ALPHA"}}}) {
        UserCfg.AdrSortSpalte.Code = c.Column;
        P_FillAddressList();
        std::vector<std::string> names;
        for (const std::string& line : AwWorkList)
            names.push_back(TUserAdrKorrektur::f_SplitFields(line, ';', false, false)[6]);
        EXPECT_EQ(names, c.Names) << c.Column;
    }
}

} // namespace
