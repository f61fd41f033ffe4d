/*
 * Exercises the choice lists a user can edit: loading their files into AwWorkList, adding and
 * removing rows in list widgets, and saving the rows back. A row travels as one
 * semicolon-separated line whose first field is its value and whose seventh is the first visible
 * column. Saving passes through the same working list that loading fills, so a marker left in
 * AwWorkList reveals whether a save took place. List changes are written to the file named in
 * gPageSwitch.UserListFile, and a failed write takes the change back. Every test works inside a
 * program root folder set up by the base fixture.
 */
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "support/env_testing.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/page_switch.h"
#include "ui/user_lists.h"
#include "shell/start/startup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vx::widgets;

namespace {

class UserLists : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first and comes last in TearDown, because the other steps and the
        // tests work within the root folder it provides.
        ProgramRootTest::SetUp();
        reset_application_state();
        set_backend(&backend);
        host.SetBounds(0, 0, 600, 400);
        // Adding to a list depends on its host being visible; the hidden case is tested separately
        // by hiding this form.
        host.Show();
        UiVisible = true; // lists show (and so keep) their entries
        AwRowNone = "none";
        AwRowOther = "other";
        AwRowDash = "dash";
    }
    void TearDown() override
    {
        // The widgets refer to the host form and to global input state, so they are destroyed
        // before that state is reset.
        lists.clear();
        vx::reset_input_element_state();
        vx::reset_forms_state();
        reset_application_state();
        ProgramRootTest::TearDown();
    }
    // Builds a shown list widget from raw lines. The fixture owns each widget through a
    // unique_ptr, so a returned reference stays valid when a later call makes the vector grow.
    TvxMultiEdit& list(const std::vector<std::string>& lines)
    {
        auto e = std::make_unique<TvxMultiEdit>(&host);
        e->P_SetHost(&host);
        e->P_SetKind('L');
        e->Height = 200;
        e->P_Show(true);
        for (const std::string& l : lines) f_AddListLine(e->Items, l, 16, false);
        // The lines were added to Items directly, so the visible list box has to be brought into
        // step before a test selects rows in it.
        e->P_SyncListBox();
        lists.push_back(std::move(e));
        return *lists.back();
    }
    static std::vector<std::string> columns(const TvxMultiEdit& e)
    {
        std::vector<std::string> r;
        for (int i = 0; i < e.Items.Count(); ++i) r.push_back(e.Items.f_Item(i).Column[0]);
        return r;
    }
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = root + "/" + name;
        // Binary mode keeps the line ends exactly as given, on every platform.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TRecordingBackend backend;
    TForm host;
    std::vector<std::unique_ptr<TvxMultiEdit>> lists;
};

using Lines = std::vector<std::string>;

TEST_F(UserLists, LoadingPutsTheAskedFixedRowsInFront)
{
    const std::string path = write("User_SCH.csv", "1;;;;;;A;;;;\r\n2;;;;;;B;;;;\r\n");
    struct Case {
        bool none, other;
        // The dash row follows whenever at least one fixed row was asked for, and is left out when
        // neither was.
        Lines lines;
    } cases[] = {
        {true, true, {"none", "other", "dash", "1;;;;;;A;;;;", "2;;;;;;B;;;;"}},
        {false, true, {"other", "dash", "1;;;;;;A;;;;", "2;;;;;;B;;;;"}},
        {true, false, {"none", "dash", "1;;;;;;A;;;;", "2;;;;;;B;;;;"}},
        {false, false, {"1;;;;;;A;;;;", "2;;;;;;B;;;;"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(f_LoadChoiceFile(path, false, c.none, c.other));
        EXPECT_EQ(AwWorkList, c.lines);
    }
    // A failed load must leave the working list as it was, which this marker shows.
    AwWorkList = {"kept"};
    EXPECT_FALSE(f_LoadChoiceFile(root + "/missing.csv", false, true, true));
    EXPECT_EQ(AwWorkList, Lines{"kept"});
}

TEST_F(UserLists, DamagedLinesOfAHandEditedListAreSkipped)
{
    // Of the five lines the second has too few fields, the third has no readable number and the
    // fourth carries a text of 2100 characters. These are dropped one by one, and the load still
    // succeeds with the first and last in file order.
    const std::string path = write("User_VER.csv", "1;;;;;;Good;;;;\r\n"
                                                   "2;;;;too few\r\n"
                                                   "x;;;;;;bad number;;;;\r\n"
                                                   "3;;;;;;" + std::string(2100, 'L') + ";;;;\r\n"
                                                   "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;\r\n");
    ASSERT_TRUE(f_LoadChoiceFile(path, false, false, false));
    EXPECT_EQ(AwWorkList, (Lines{"1;;;;;;Good;;;;", "0;;00;Aw_User;;;$$NeuerBenutzer$$;;;"}));
}

TEST_F(UserLists, AddNewSkipsPresentLinesAndAllowingThemAddsThemAgain)
{
    TvxMultiEdit& target = list({"1;;;;;;B;;;;"});
    // The result is 1 for a row added and -1 for none. Value 2 ends up in front of value 1 here
    // because "A" sorts before "B".
    EXPECT_EQ(f_ListAddNew(nullptr, &target, "2;;;;;;A;;;;", -1, true, -1, false), 1);
    EXPECT_EQ(f_ListAddNew(nullptr, &target, "2;;;;;;A;;;;", -1, true, -1, false), -1);
    EXPECT_EQ(columns(target), (Lines{"A", "B"})); // sorted by the first column
    EXPECT_EQ(f_ListAddItems(nullptr, &target, "2;;;;;;A;;;;", true, -1, false, -1, false), 1);
    // The repeated row goes to the end, as this call does not sort.
    EXPECT_EQ(columns(target), (Lines{"A", "B", "A"}));
    EXPECT_EQ(f_ListAddItems(nullptr, &target, "5;;;;;;C;;;;", true, 0, false, -1, false), -1); // maximum used up

    // Value 0 first, then negative values, then the others.
    TvxMultiEdit& sorted = list({"3;;;;;;c;;;;", "-1;;;;;;n;;;;"});
    // By text alone the order would be c, n, z. The values 0, -1 and 3 override that and give z,
    // n, c.
    f_ListAddNew(nullptr, &sorted, "0;;;;;;z;;;;", -1, true, -1, false);
    EXPECT_EQ(columns(sorted), (Lines{"z", "n", "c"}));

    // A hidden or missing row takes nothing.
    host.Hide();
    EXPECT_EQ(f_ListAddItems(nullptr, &target, "9;;;;;;D;;;;", true, -1, false, -1, false), -1);
    EXPECT_EQ(f_ListAddItems(nullptr, nullptr, "9;;;;;;D;;;;", true, -1, false, -1, false), -1);
}

TEST_F(UserLists, CopyingSelectedEntriesSavesTheUserList)
{
    TvxMultiEdit& catalogue = list({"1;;;;;;A;;;;", "2;;;;;;B;;;;", "3;;;;;;C;;;;"});
    TvxMultiEdit& mine = list({"2;;;;;;B;;;;"});
    // Rows count from 0, so B and C are selected. B is already in the target and C alone is added.
    catalogue.ListBox()->SetSelected(1, true);
    catalogue.ListBox()->SetSelected(2, true);
    P_CopyToUserList(&catalogue, &mine, 4, "User_VER.csv");
    EXPECT_EQ(columns(mine), (Lines{"B", "C"}));
    const std::string saved = vx::testing::slurp(f_UserPath("User_VER.csv"));
    EXPECT_EQ(saved, "2;;;;;;B;;;;\r\n3;;;;;;C;;;;\r\n");
    // Entries already there add nothing, and the list is still saved.
    std::filesystem::remove(f_UserPath("User_VER.csv"));
    // This leaves B as the sole selection, a row the target already has. The file was deleted just
    // before, so its return proves the save.
    catalogue.ListBox()->SetSelected(2, false);
    P_CopyToUserList(&catalogue, &mine, 4, "User_VER.csv");
    EXPECT_EQ(columns(mine), (Lines{"B", "C"}));
    EXPECT_TRUE(std::filesystem::exists(f_UserPath("User_VER.csv")));
}

TEST_F(UserLists, ChangesGoToThePagesListFileOnlyAndAFailedWriteRevertsTheRow)
{
    TvxMultiEdit& mine = list({"1;;;;;;A;;;;", "2;;;;;;B;;;;", "3;;;;;;C;;;;"});
    // Not a user-list page: nothing is written.
    vx::gPageSwitch.UserListFile.clear();
    // A marker for the check below: a save would have replaced it with the list's rows.
    AwWorkList = {"kept"};
    mine.ListBox()->SetSelected(0, true);
    EXPECT_TRUE(f_ListRemoveSelected(&mine));
    EXPECT_EQ(columns(mine), (Lines{"B", "C"}));
    EXPECT_EQ(AwWorkList, Lines{"kept"}); // no save went through the working list

    const std::string path = root + "/User_WRZ.csv";
    vx::gPageSwitch.UserListFile = path;
    EXPECT_EQ(f_ListAddNew(nullptr, &mine, "4;;;;;;D;;;;", -1, false, -1, false), 1);
    EXPECT_EQ(vx::testing::slurp(path), "2;;;;;;B;;;;\r\n3;;;;;;C;;;;\r\n4;;;;;;D;;;;\r\n");
    EXPECT_EQ(AwWorkList.size(), 3u);

    // The list file cannot be written: the row stays as it was.
    vx::gPageSwitch.UserListFile = root + "/no folder/User_WRZ.csv";
    // Selects row 1, which is "C", and clears whatever selection the earlier steps left on the
    // other rows.
    for (int i = 0; i < mine.ListBox()->Count(); ++i) mine.ListBox()->SetSelected(i, i == 1);
    EXPECT_FALSE(f_ListRemoveSelected(&mine));
    EXPECT_EQ(columns(mine), (Lines{"B", "C", "D"}));
    // Adding is undone in the same way as removing: the new row is withdrawn when the file cannot
    // be written, and the result is -1.
    EXPECT_EQ(f_ListAddItems(nullptr, &mine, "5;;;;;;E;;;;", true, -1, false, -1, false), -1);
    EXPECT_EQ(columns(mine), (Lines{"B", "C", "D"}));
    EXPECT_EQ(vx::gTexts.MeldRec.text, "M96600 User_WRZ.csv " + root + "/no folder");
    EXPECT_FALSE(f_SaveChoiceList(&mine, "", false));
}

TEST_F(UserLists, ColumnsAreFittedToTheWidestEntries)
{
    // The widest text of the first column is in the second row and that of the second column in
    // the first, so measuring a single row would give wrong positions.
    TvxMultiEdit& e = list({"1;;;;;;ab;abcd;x;;", "2;;;;;;abcdef;a;;;"});
    P_FitListColumns(&e);
    EXPECT_EQ(e.f_PictureX(0), 10);
    EXPECT_EQ(e.f_ColumnX(0), 18);
    // Each column starts where the previous one started, plus the width of its widest text, plus
    // 8. The second picture follows the last text column by the same rule.
    EXPECT_EQ(e.f_ColumnX(1), 18 + text_width(e.EditFont, "abcdef") + 8);
    EXPECT_EQ(e.f_ColumnX(2), e.f_ColumnX(1) + text_width(e.EditFont, "abcd") + 8);
    EXPECT_EQ(e.f_PictureX(1), e.f_ColumnX(2) + text_width(e.EditFont, "x") + 8);
    EXPECT_EQ(e.ListWidth, e.f_PictureX(1) + 10);
}

} // namespace
