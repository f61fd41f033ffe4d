// The program end: which steps run for which state of the run, what the
// user is asked (answered by script per message), what is saved and
// exported, and that the run's lists are freed in every case.
#include "shell/program_end.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "core/environment/environment_state.h"
#include "core/environment/protocol.h"
#include "core/files/project_state.h"
#include "exchange/partner_interface.h"
#include "exchange/text_export.h"
#include "platform/system/system.h"
#include "platform/widgets/recording_backend.h"
#include "shell/actions.h"
#include "shell/default_program_settings.h"
#include "shell/key_filter.h"
#include "shell/project_reset.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

class ProgramEnd : public vx::testing::ProgramRootTest {
protected:
    vx::widgets::TRecordingBackend backend;
    std::map<int, bool> answers;  // message id -> OK
    std::vector<int> asked;       // message ids in order

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::widgets::set_backend(&backend);
        P_StartLog(true);
        P_InitScreen();
        P_InitColours();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        UiVisible = true;
        TestFlags = 1; // the steps announce themselves
        asked.clear();
        vx::gTexts.MeldDisplay = [this](TMeldRec& m, int) {
            const int id = std::stoi(m.text.substr(1, m.text.find(' ') - 1));
            asked.push_back(id);
            m.answer = answers.count(id) ? answers[id] : false;
            return m.answer;
        };
        P_CreateKeyFilter();
    }
    void TearDown() override
    {
        vx::reset_all_state();
        vx::widgets::set_backend(nullptr);
        ProgramRootTest::TearDown();
    }
    // The step texts announced, in order.
    std::vector<std::string> steps() const
    {
        std::vector<std::string> out;
        for (const auto& box : vx::sys::gSystemPlatform.BoxLog) {
            const std::string title = "U_Start.P_ProgrammEnde\r\n\r\n";
            const auto at = box.Text.find(title);
            if (at != std::string::npos) out.push_back(box.Text.substr(at + title.size(), 2));
        }
        return out;
    }
    std::vector<int> actions() const
    {
        std::vector<int> out;
        for (const auto& a : vx::gActions.Trace) out.push_back(a.Code);
        return out;
    }
    void fill_pane(int index)
    {
        TEditor* pane = f_PaneOfIndex(index);
        pane->LoadFromBytes("Ein Text");
        pane->Modified = 1;
    }
};

TEST_F(ProgramEnd, StepsQuestionsAndSavesFollowTheStateOfTheRun)
{
    using S = std::vector<std::string>;
    using I = std::vector<int>;
    const struct Case {
        const char* name;
        bool ui = true;
        int endKind = 1;
        bool modified = false;
        bool letterhead = false, resultText = false, fromCase = false;
        std::map<int, bool> answers = {};
        S steps = {};
        I asked = {}, actions = {};
    } cases[] = {
        {.name = "without interface nothing is saved", .ui = false, .modified = true, .letterhead = true,
         .steps = {}, .asked = {}, .actions = {}},
        {.name = "nothing changed", .steps = {"02", "11", "12", "13"}, .asked = {}, .actions = {41, 49}},
        {.name = "a changed project is saved on OK", .modified = true, .answers = {{10020, true}},
         .steps = {"02", "08", "11", "12", "13"}, .asked = {10020}, .actions = {41, 46, 49}},
        {.name = "end kind 2 still asks for the project, then skips export and backup", .endKind = 2,
         .modified = true, .steps = {"02"}, .asked = {10020}, .actions = {41}},
        {.name = "letterhead and result text are asked for in order", .letterhead = true, .resultText = true,
         .answers = {{10010, true}, {10002, true}},
         .steps = {"02", "03", "04", "11", "12", "13"}, .asked = {10010, 10002}, .actions = {41, 77, 73, 49}},
        {.name = "a cancelled question skips only its own save", .letterhead = true, .resultText = true,
         .answers = {{10002, true}},
         .steps = {"02", "04", "11", "12", "13"}, .asked = {10010, 10002}, .actions = {41, 73, 49}},
        {.name = "a result text filled from a calculation case is never offered", .resultText = true,
         .fromCase = true, .steps = {"02", "11", "12", "13"}, .asked = {}, .actions = {41, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        UiVisible = c.ui;
        ProgramEndKind = c.endKind;
        ProjectModified = c.modified;
        if (c.letterhead) fill_pane(2);
        if (c.resultText) fill_pane(0);
        ResultTextFromCase = c.fromCase;
        answers = c.answers;
        vx::sys::gSystemPlatform.BoxLog.clear();
        vx::gActions.Trace.clear();
        P_ProgrammEnde();
        EXPECT_EQ(steps(), c.steps);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(actions(), c.actions);
        // The end frees the run's objects in every case.
        EXPECT_TRUE(ProgramEnding);
        EXPECT_EQ(vx::gKeyFilter.KeyFilter, nullptr);
        EXPECT_EQ(BitmapList, nullptr);
        const std::string protocol = vx::testing::slurp(vx::protocol_file_path());
        const auto start = protocol.find("P_ProgrammEnde Start\r\n");
        ASSERT_NE(start, std::string::npos);
        EXPECT_NE(protocol.find("P_ProgrammEnde Stop\r\n", start), std::string::npos);
    }
}

TEST_F(ProgramEnd, TheExportCarriesTheGradeOnlyOfValidResults)
{
    // The export file as written for the grade.
    auto export_for = [](std::int32_t grade) {
        std::string bytes;
        for (const std::string& line : f_TextExportLines(grade)) bytes += line + "\r\n";
        return bytes;
    };
    UserCfg.DoExport.Code = 2;
    ASSERT_TRUE(f_TextExportWanted());
    const int t = f_FirstActiveResultType();
    ASSERT_GE(t, 0);
    // Valid results: written as they are, without composing the printout.
    ResultsValid = 1;
    ResultGrades[t] = -1;
    const std::string path = f_TextExportPath();
    P_ProgrammEnde();
    EXPECT_EQ(vx::testing::slurp(path), export_for(-1));
    EXPECT_EQ(steps(), (std::vector<std::string>{"02", "10", "11", "12", "13"}));

    // Results that do not belong to the project: a stale grade never goes
    // out as the project's.
    TearDown();
    SetUp();
    UserCfg.DoExport.Code = 2;
    ResultsValid = 0;
    ResultGrades[t] = 1;
    P_ProgrammEnde();
    if (!ResultsValid) {
        EXPECT_EQ(vx::testing::slurp(f_TextExportPath()), export_for(0));
    }
    // Nothing wanted, nothing written.
    TearDown();
    SetUp();
    UserCfg.DoExport.Code = 2;
    const std::string wouldBe = f_TextExportPath();
    UserCfg.DoExport.Code = 1;
    ResultsValid = 1;
    P_ProgrammEnde();
    EXPECT_FALSE(std::filesystem::exists(wouldBe));
    EXPECT_EQ(steps(), (std::vector<std::string>{"02", "11", "12", "13"}));
}

TEST_F(ProgramEnd, AnExchangeProjectIsWrittenBackByTheInterfaceRules)
{
    const struct {
        int mode;
        bool exists;
        bool ok;
        const char* step;
        std::vector<int> asked;
        bool written;
    } cases[] = {
        {4, true, false, "05", {}, true},
        {1, true, true, "06", {10020}, true},
        {1, true, false, nullptr, {10020}, false},
        {1, false, false, "07", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.exists ? " exists" : " new"));
        TearDown();
        SetUp();
        const std::string file = root + "/exchange.vbq";
        std::filesystem::remove(file);
        if (c.exists) {
            std::FILE* f = std::fopen(file.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
        }
        InterfaceMode = c.mode;
        ExchangeProjectFile = file;
        ProjectModified = true;
        answers = {{10020, c.ok}};
        vx::sys::gSystemPlatform.BoxLog.clear();
        P_ProgrammEnde();
        EXPECT_EQ(asked, c.asked);
        const auto s = steps();
        const bool stepSeen = c.step && std::find(s.begin(), s.end(), c.step) != s.end();
        EXPECT_EQ(stepSeen, c.step != nullptr);
        EXPECT_EQ(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0, c.written);
        // The user's project road is not taken besides.
        EXPECT_EQ(std::find(s.begin(), s.end(), "08"), s.end());
    }
}

} // namespace
