// The project search: its terms, the result rows over a folder's project
// index, and opening a found project with the questions the user answers.
#include "pages/project_search.h"

#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "platform/regional/regional.h"
#include "shell/project/project_index.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_row_state.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Plus, comma and semicolon end a term, while hyphen, full stop and blank are dropped inside one,
// so "Haus-Nr. 3" is the single term HAUSNR3. Terms come back in upper case, and unused places of
// the four stay empty.
TEST(ProjectSearchTerms, SeparatorsAndTheFourthEmptyTerm)
{
    struct Case {
        std::string text;
        std::array<std::string, 4> terms;
    };
    // Of the five parts in a;b;c;d;e only the first four are kept; the fifth has no place and is
    // dropped.
    for (const Case& c : {
             Case{"oak+mill,2021", {"OAK", "MILL", "2021", ""}},
             Case{"a;b;c;d;e", {"A", "B", "C", "D"}},
             Case{"Haus-Nr. 3", {"HAUSNR3", "", "", ""}},
             Case{"", {"", "", "", ""}},
         }) {
        EXPECT_EQ(vx::project_search_terms(c.text), c.terms) << c.text;
    }
}

// Gives each test a search folder and replaces the message display, so that questions are answered
// from the answers map and their numbers collected in asked, in the order they come.
class ProjectSearch : public vx::testing::ProgramRootTest {
protected:
    std::string folder; // trailing "/"
    std::vector<std::int64_t> asked;
    std::map<std::int64_t, bool> answers;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        folder = root + "/projekte/";
        std::filesystem::create_directories(folder);
        UserCfg.ProjektSuchOrdner.Text = folder;
        vx::set_short_date_format("DD.MM.YYYY");
        // The number stands between the first character and the first blank: "M20087 ..." gives
        // 20087. A number without an entry is answered with false; count is tested first because
        // answers[id] alone would add an entry.
        vx::gTexts.MeldDisplay = [this](TMeldRec& m, int) {
            const std::int64_t id = std::stoll(m.text.substr(1, m.text.find(' ') - 1));
            asked.push_back(id);
            m.answer = answers.count(id) ? answers[id] : false;
            return m.answer;
        };
    }
    // A project file as the index reads it: a 79-byte header, then the
    // summary block of 1000 bytes.
    void write_project(const std::string& name, const std::string& summary, std::time_t mtime) const
    {
        std::string text(79, 'H');
        std::string block = summary;
        // Pads a short summary with blanks and cuts a long one, so the payload starts at byte 1079
        // whatever the text.
        block.resize(1000, ' ');
        // The stream is a temporary and closes at the end of this statement. The file time must be
        // set after that, since a later write would replace it.
        std::ofstream(folder + name, std::ios::binary) << text + block + "PAYLOAD";
        const utimbuf times{mtime, mtime};
        ASSERT_EQ(::utime((folder + name).c_str(), &times), 0);
    }
    static std::vector<std::string> names()
    {
        std::vector<std::string> v;
        // Field 7 of a row holds the file name; the sorting below keeps the comparison independent
        // of the row order.
        for (const std::string& l : AwWorkList) v.push_back(f_SemiField(l, 7));
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(ProjectSearch, EveryTermMustOccurInTheSummary)
{
    // 15.03.2021 12:00 local time
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so 121 and 2 mean March 2021. With tm_isdst at
    // -1, mktime works out itself whether summer time applies.
    tm.tm_year = 121, tm.tm_mon = 2, tm.tm_mday = 15, tm.tm_hour = 12, tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    write_project("eiche.vbq", "/TD/;Oak Mill;Baujahr 2021;", t);
    write_project("scheune.vbq", "/TD/;Oak Barn;Baujahr 2020;", t);
    write_project("kiefer.vbq", "/TD/;Pine Mill;Baujahr 2021;", t);
    struct Case {
        std::string terms;
        std::vector<std::string> found;
    };
    // The first case leaves out scheune, which has neither mill nor 2021, and kiefer, which has no
    // oak. T1770 is field 7 of the row that stands for no hit.
    for (const Case& c : {
             Case{"oak+mill,2021", {"eiche.vbq"}},
             Case{"mill", {"eiche.vbq", "kiefer.vbq"}},
             Case{"", {"eiche.vbq", "kiefer.vbq", "scheune.vbq"}},
             Case{"birch", {"T1770"}},
         }) {
        SCOPED_TRACE(c.terms);
        UserCfg.ProjektSuchBegriff.Text = c.terms;
        P_FillProjectSearchList();
        EXPECT_EQ(names(), c.found);
    }
    // A result row: its running number, the logo, the texts of the index
    // entry and its file date in the short date format.
    UserCfg.ProjektSuchBegriff.Text = "oak mill";
    // A blank does not separate terms, so this searches for OAKMILL as one term and still has to
    // find "Oak Mill" in the summary.
    P_FillProjectSearchList();
    ASSERT_EQ(AwWorkList.size(), 1u);
    const std::string& row = AwWorkList[0];
    EXPECT_GE(std::stoi(f_SemiField(row, 1)), 1);
    EXPECT_EQ(f_SemiField(row, 3), "00");
    EXPECT_EQ(f_SemiField(row, 4), "Aw_Logo");
    EXPECT_EQ(f_SemiField(row, 9), "15.03.2021");
    EXPECT_EQ(f_SemiField(row, 12), std::to_string(vx::dos_file_time(t)));
    EXPECT_NE(row.find("Oak Mill"), std::string::npos);
}

TEST_F(ProjectSearch, AFolderWithoutProjectsGivesTheNothingFoundRowWhichOpensNothing)
{
    P_FillProjectSearchList();
    EXPECT_EQ(AwWorkList, std::vector<std::string>{"-1;;00;Aw_Loe;;;T1770;;;"});
    // The values the nothing-found row carries: -1 from its first field and T1770 from its
    // seventh.
    ProjectSearchList.Code = -1;
    ChosenRowColumns[0] = "T1770";
    P_CbOpenFoundProject();
    EXPECT_TRUE(asked.empty());
}

TEST_F(ProjectSearch, OpeningAsksAndLoadsTheFoundProject)
{
    // A real project in the folder, then another one open and modified.
    ASSERT_TRUE(f_SaveFile(folder + "gefunden.vbq", '.', false));
    struct Case {
        const char* what;
        bool open, modified, save;
        std::vector<std::int64_t> asked;
        bool loaded;
    };
    // Question 10022 comes first; 10020 follows only when the opening was confirmed and the open
    // project is modified.
    for (const Case& c : {
             Case{"cancelled", false, false, false, {10022}, false},
             Case{"not modified", true, false, false, {10022}, true},
             // Declining to save still opens the found project.
             Case{"modified, not saved", true, true, false, {10022, 10020}, true},
         }) {
        SCOPED_TRACE(c.what);
        // A name no file in the folder has, so it shows whether the load took place; a loaded
        // project sets its own name without the extension.
        ProjectFileName.Text = "offen";
        ProjectModified = c.modified;
        asked.clear();
        answers = {{10022, c.open}, {10020, c.save}};
        ProjectSearchList.Code = 1;
        ChosenRowColumns[0] = "gefunden.vbq";
        P_CbOpenFoundProject();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ProjectFileName.Text, c.loaded ? "gefunden" : "offen");
    }
}

TEST_F(ProjectSearch, ANameThatLeavesTheFolderOpensNothingAndSaysSo)
{
    // Opening would be confirmed if it were asked, so only the check of the name can stop it.
    answers = {{10022, true}};
    for (const char* name : {"../gefunden.vbq", "sub/gefunden.vbq", "a\\b.vbq", ".."}) {
        SCOPED_TRACE(name);
        asked.clear();
        ProjectSearchList.Code = 1;
        ChosenRowColumns[0] = name;
        // Emptied for each name, so that the message of the name before cannot satisfy the checks
        // below.
        MeldRec = TMeldRec{};
        P_CbOpenFoundProject();
        // Nothing is asked; the message names the refused name.
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(MeldRec.text.rfind("M20087 ", 0), 0u) << MeldRec.text;
        EXPECT_NE(MeldRec.text.find(name), std::string::npos);
    }
}

} // namespace
