// The program end: which steps run for which state of the run, what the
// user is asked (answered by script per message), what is saved and
// exported, and that the run's lists are freed in every case.
#include "shell/start/program_end.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/environment/exception_handler.h"
#include "core/environment/protocol.h"
#include "core/files/project_state.h"
#include "exchange/partner_interface.h"
#include "exchange/text_export.h"
#include "platform/system/system.h"
#include "platform/widgets/recording_backend.h"
#include "shell/window/actions.h"
#include "shell/editions/default_program_settings.h"
#include "shell/start/key_filter.h"
#include "shell/window/main_window.h"
#include "shell/project/project_reset.h"
#include "calc/run/run_projects.h"
#include "support/env_testing.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/page_table.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Each numbered step of the end announces itself with its text.
const std::map<std::string, std::string> kProgramEndStepTexts = {
    {"02", "02 - Ac_UserCfgSpeichernStumm"},
    {"03", "03 - Ac_FirKoSpeichern"},
    {"04", "04 - Ac_TextSpeichern"},
    {"05", "05 - Schnittstelle"},
    {"06", "06 - Schnittstelle"},
    {"07", "07 - Schnittstelle"},
    {"08", "08 - ProjektSpeichern"},
    {"09", "09 - Ausgabe Ergebnis St\xFC" "ckliste"},
    {"10", "10 - Vor Export"},
    {"11", "11 - Nach Export"},
    {"12", "12 - Vor Letzte Sitzung speichern"},
    {"13", "13 - Nach Letzte Sitzung speichern"},
};

class ProgramEnd : public vx::testing::ProgramRootTest {
protected:
    vx::widgets::TRecordingBackend backend;
    std::map<int, bool> answers;  // message id -> OK
    std::vector<int> asked;       // message ids in order

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        prepare_run();
    }
    // The running program with its window layer, protocol and scripted
    // answers.
    void prepare_run()
    {
        vx::widgets::set_backend(&backend);
        P_StartLog(true);
        P_InitScreen();
        P_InitColours();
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
    // The step texts announced, in order, whole.
    std::vector<std::string> steps() const
    {
        std::vector<std::string> out;
        for (const auto& box : vx::sys::gSystemPlatform.BoxLog) {
            const std::string title = "U_Start.P_ProgrammEnde\r\n\r\n";
            const auto at = box.Text.find(title);
            if (at != std::string::npos) out.push_back(box.Text.substr(at + title.size()));
        }
        return out;
    }
    // The whole texts of the steps numbered.
    static std::vector<std::string> step_texts(const std::vector<std::string>& numbers)
    {
        std::vector<std::string> out;
        for (const std::string& n : numbers) out.push_back(kProgramEndStepTexts.at(n));
        return out;
    }
    std::vector<int> actions() const
    {
        std::vector<int> out;
        for (const auto& a : vx::gActions.Trace) out.push_back(a.Code);
        return out;
    }
    // In place of the fixture's project (which does not compute): a gas
    // boiler that passes the input check and computes.
    void computable_project()
    {
        vx::test::ProjectBuilder b; // starts the whole program state afresh
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        TWerzE& w = EDaten.WerzE[1];
        w.mW[2] = vx::test::num(0.01);
        w.Co2W[2] = vx::test::num(0.09);
        w.QSAuto = vx::test::yes();
        vx::sys::gSystemPlatform.RecordLaunches = true;
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        prepare_run();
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
        bool endSound = true;
        bool fileChosen = true; // the save dialog gets a file name
        bool ends = true;       // false: the user is back in the running program
    } cases[] = {
        {.name = "without interface nothing is saved", .ui = false, .modified = true, .letterhead = true,
         .steps = {}, .asked = {}, .actions = {}, .endSound = false},
        {.name = "nothing changed", .steps = {"02", "11", "12", "13"}, .asked = {}, .actions = {41, 49}},
        {.name = "a changed project is saved on OK", .modified = true, .answers = {{10020, true}},
         .steps = {"02", "08", "11", "12", "13"}, .asked = {10020}, .actions = {41, 46, 49}},
        {.name = "a save that writes nothing keeps the program running", .modified = true,
         .answers = {{10020, true}}, .steps = {"02", "08"}, .asked = {10020}, .actions = {41, 46},
         .endSound = false, .fileChosen = false, .ends = false},
        {.name = "end kind 2 still asks for the project, then skips export and backup", .endKind = 2,
         .modified = true, .steps = {"02"}, .asked = {10020}, .actions = {41}, .endSound = false},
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
        // Each save dialog gets a file of its own.
        backend.FileDialogAnswers.clear();
        for (int n = 1; c.fileChosen && n <= 3; ++n)
            backend.FileDialogAnswers.push_back([this, n](TFileDialog& d) {
                d.FileName = prog + "Datei" + std::to_string(n);
                return true;
            });
        const std::string saved = prog + "Datei1.vbq";
        TExcDummyObject handler;
        vx::install_app_exception_handler(&handler);
        // An indexed data file open as after the start.
        DataFiles[2].Datei = std::make_shared<std::ifstream>(vx::protocol_file_path(), std::ios::binary);
        DataFiles[2].Offen = true;
        EXPECT_EQ(P_ProgrammEnde(), c.ends);
        EXPECT_EQ(steps(), step_texts(c.steps));
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(actions(), c.actions);
        // The end sound (the commands click besides) comes with the backup,
        // which end kind 2 leaves out.
        const auto& sounds = vx::gMainWindowSound.SoundRequests;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 9), c.endSound ? 1 : 0);
        if (c.modified && c.answers.count(10020)) {
            EXPECT_EQ(vx::sys::is_file(saved), c.fileChosen) << saved;
        }
        if (!c.ends) {
            // Back in the program: nothing is freed, the change stays.
            EXPECT_TRUE(ProjectModified);
            EXPECT_FALSE(ProgramEnding);
            EXPECT_NE(vx::gKeyFilter.KeyFilter, nullptr);
            EXPECT_TRUE(DataFiles[2].Offen);
            continue;
        }
        // The end frees the run's objects in every case, and an exception
        // from now on goes to no handler of the program.
        EXPECT_EQ(vx::gEnvironment.AppExceptionHandler, nullptr);
        EXPECT_TRUE(ProgramEnding);
        EXPECT_EQ(vx::gKeyFilter.KeyFilter, nullptr);
        EXPECT_EQ(BitmapList, nullptr);
        for (int i = 1; i <= 12; ++i) EXPECT_FALSE(DataFiles[i].Offen || DataFiles[i].Datei) << i;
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
    EXPECT_EQ(steps(), step_texts({"02", "10", "11", "12", "13"}));

    // Results that do not belong to the project, and a project that does
    // not compute: a stale grade never goes out as the project's.
    TearDown();
    SetUp();
    UserCfg.DoExport.Code = 2;
    ResultsValid = 0;
    ResultGrades[t] = 1;
    P_ProgrammEnde();
    EXPECT_FALSE(ResultsValid);
    EXPECT_EQ(vx::testing::slurp(f_TextExportPath()), export_for(0));
    EXPECT_EQ(steps(), step_texts({"02", "10", "11", "12", "13"}));

    // A project that computes: the end computes it, composes the parts list
    // and exports the grade just found, not the stale one.
    computable_project();
    UserCfg.DoExport.Code = 2;
    ResultsValid = 0;
    const int first = f_FirstActiveResultType();
    ASSERT_GE(first, 0);
    ResultGrades[first] = 7;
    P_ProgrammEnde();
    EXPECT_TRUE(ResultsValid);
    EXPECT_NE(ResultGrades[first], 7);
    EXPECT_EQ(vx::testing::slurp(f_TextExportPath()), export_for(ResultGrades[first]));
    EXPECT_EQ(steps(), step_texts({"02", "09", "10", "11", "12", "13"}));

    // Nothing wanted, nothing written.
    TearDown();
    SetUp();
    UserCfg.DoExport.Code = 2;
    const std::string wouldBe = f_TextExportPath();
    UserCfg.DoExport.Code = 1;
    ResultsValid = 1;
    P_ProgrammEnde();
    EXPECT_FALSE(std::filesystem::exists(wouldBe));
    EXPECT_EQ(steps(), step_texts({"02", "11", "12", "13"}));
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
        const bool stepSeen = c.step && std::find(s.begin(), s.end(), kProgramEndStepTexts.at(c.step)) != s.end();
        EXPECT_EQ(stepSeen, c.step != nullptr);
        EXPECT_EQ(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0, c.written);
        // The user's project road is not taken besides.
        EXPECT_EQ(std::find(s.begin(), s.end(), kProgramEndStepTexts.at("08")), s.end());
    }
}

} // namespace
