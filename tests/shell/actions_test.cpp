// The command dispatcher: which code reaches which command, the guards of
// the commands, the open, save and choose roads with scripted file dialogs,
// and the copy for the common project store.
#include "core/ids/action_codes.h"
#include "shell/window/actions.h"

#include "air/network_model.h"
#include "air/pages/room_page_services.h"
#include "core/environment/settings.h"
#include "core/files/file_utils.h"
#include "core/files/project_file_format.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/web_documents.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/editions/default_program_settings.h"
#include "shell/editions/editions.h"
#include "shell/graphics/graf_timer.h"
#include "shell/window/main_window.h"
#include "shell/users/users.h"
#include "shell/run/installation.h"
#include "shell/start/startup.h"
#include "shell/graphics/graf_form.h"
#include "shell/window/main_buttons.h"
#include "shell/project/project_reset.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/progress.h"



#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <unistd.h>

using vx::widgets::TRecordingBackend;

namespace {

// The codes without a command of their own; 4, 43 and 44 open documents too.
std::set<int> document_codes()
{
    std::set<int> s{0, 3, 4, 5, 6, 9, 10, 11, 21, 43, 44, 47, 52, 53, 56, 98, 141, 142};
    for (int c = 102; c <= 138; ++c) s.insert(c);
    for (int c = 157; c <= 255; ++c) s.insert(c);
    return s;
}

class Dispatcher : public vx::testing::ProgramRootTest {
protected:
    TRecordingBackend backend;
    std::string projects; // trailing "/"

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        ProgramVersion = "3.0.0";
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        projects = root + "/projekte/";
        std::filesystem::create_directories(projects);
        UserName = "Anna";
    }
    void TearDown() override
    {
        vx::reset_all_state();
        mainWindow.reset();
        ProgramRootTest::TearDown();
    }

    // The main window with its buttons.
    std::unique_ptr<vx::widgets::TForm> mainWindow;
    void main_window()
    {
        vx::reset_main_buttons_state();
        mainWindow = std::make_unique<vx::widgets::TForm>();
        vx::gMainForm.HauptFormExists = true;
        P_CreateHauptButtons(*mainWindow);
    }

    // The next file dialog answers with the file (cancels with an empty one).
    void answer(const std::string& file)
    {
        backend.FileDialogAnswers.push_back([file](TFileDialog& d) {
            if (file.empty()) return false;
            d.FileName = file;
            return true;
        });
    }
    const std::vector<vx::TDocumentRequest>& documents() { return vx::gWebDocuments.Requests; }
    std::vector<std::string> meld_heads() const
    {
        std::vector<std::string> heads;
        for (const auto& m : vx::gTexts.MeldLog) heads.push_back(m.text.substr(0, m.text.find(' ')));
        return heads;
    }
    bool saved_project(const std::string& path) const
    {
        std::string text;
        return f_ReadFileToString(path, text, false) && text.size() > 1079;
    }
};

TEST_F(Dispatcher, EveryCodeReachesItsCommandOrTheDocumentOpener)
{
    const std::set<int> docs = document_codes();
    vx::gTexts.MeldAnswer = false; // every question is declined
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        // 28 runs the batch loop over the job folder, which the loop's own
        // tests follow.
        if (code == 28) continue;
        vx::reset_web_documents_state();
        const std::size_t dialogs = backend.FileDialogs.size();
        const std::uint32_t switches = vx::gPageSwitch.Switches;
        P_AktiviereAktion(static_cast<std::uint8_t>(code));
        if (docs.count(code)) {
            ASSERT_EQ(documents().size(), 1u);
            EXPECT_EQ(documents()[0].Number, code);
            EXPECT_EQ(documents()[0].Url, "");
            EXPECT_TRUE(documents()[0].AskHint);
            // The opener knows no document of these: nothing else happens.
            EXPECT_EQ(backend.FileDialogs.size(), dialogs);
            EXPECT_EQ(vx::gPageSwitch.Switches, switches);
        } else {
            EXPECT_TRUE(documents().empty());
        }
    }
    EXPECT_EQ(vx::gActions.Trace.size(), vx::kActionTraceLength);
    EXPECT_EQ(vx::gActions.Trace.front().Code, 255 - vx::kActionTraceLength + 1);
    EXPECT_EQ(vx::gActions.Trace.back().Code, 255);
}

TEST_F(Dispatcher, CommandsReachTheirOwners)
{
    // Both search codes run the same search: each leaves a search result
    // behind or the same refusal.
    vx::gTexts.MeldLog.clear();
    P_AktiviereAktion(action_code::EffectiveHeightSearch);
    const auto first = meld_heads();
    vx::gTexts.MeldLog.clear();
    P_AktiviereAktion(action_code::EffectiveHeightSearchMax);
    EXPECT_EQ(meld_heads(), first);

    // 34 and 35 step the entered quantity of fireplace 1 and 2 of the
    // current room: output, throughput, air flow.
    TRaumE& room = EDaten.LvbE[f_CurrentLvb()].RaumE[f_CurrentRaum()];
    room.RZusFeuE[1].QNBez.Code = 0;
    room.RZusFeuE[2].QNBez.Code = 4;
    P_AktiviereAktion(action_code::CycleRoomLink1);
    P_AktiviereAktion(action_code::CycleRoomLink2);
    CommonData0.BetreiberBez.Code = 2;
    P_AktiviereAktion(action_code::NextAddressView);
    EXPECT_EQ(room.RZusFeuE[1].QNBez.Code, 2);
    EXPECT_EQ(room.RZusFeuE[2].QNBez.Code, 0);
    // 33 turns the operator's designation once.
    EXPECT_EQ(CommonData0.BetreiberBez.Code, 3);

    const std::int32_t mode = LvbViewMode;
    P_AktiviereAktion(action_code::NetworkViewMode);
    EXPECT_EQ(LvbViewMode, 3 - mode);

    // Without the teaching material in the program folder the slide show
    // and the PDF say so; the remote-support tool is simply absent.
    vx::gTexts.MeldLog.clear();
    P_AktiviereAktion(action_code::RemoteSupport);
    P_AktiviereAktion(action_code::Din18160Slides);
    P_AktiviereAktion(action_code::Din18160Pdf);
    EXPECT_EQ(meld_heads(), (std::vector<std::string>{"M93220", "M93320"}));

    // 38 acts only on the result page of the combustion air.
    vx::gTexts.MeldLog.clear();
    MeldRec = TMeldRec{};
    P_AktiviereAktion(action_code::NetworkSizeOpenings);
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    EXPECT_FALSE(MeldRec.pending);

    // 42 reads the user configuration like 39.
    UserCfg.ProjektSuchOrdner.Text = "  ";
    P_AktiviereAktion(action_code::ReadUserConfigAgain);
    EXPECT_FALSE(UserCfgLoaded);
    EXPECT_FALSE(vx::trim_blanks(UserCfg.ProjektSuchOrdner.Text).empty());
    EXPECT_TRUE(f_SaveFile(f_UserPath("vbx_USR.cfg"), ')', false));
    P_AktiviereAktion(action_code::ReadUserConfigAgain);
    EXPECT_TRUE(UserCfgLoaded);
}

TEST_F(Dispatcher, TheUpdateEntryTellsThatUpdatesComeWithTheSystemsPackages)
{
    // Code 144 is the menu's update entry: the user is told, nothing is
    // started and the program goes on; 143 only leaves its protocol line.
    const struct {
        int code;
        std::vector<std::string> shown;
    } cases[] = {{144, {"M10910"}}, {143, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        vx::gTexts.MeldLog.clear();
        vx::sys::gSystemPlatform.Launches.clear();
        ProgramEndKind = 1;
        P_AktiviereAktion(static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(meld_heads(), c.shown);
        if (!c.shown.empty()) {
            EXPECT_EQ(vx::gTexts.MeldLog.back().kind, mkInformation);
            EXPECT_EQ(vx::gTexts.MeldLog.back().title, "T1465");
            EXPECT_EQ(vx::gTexts.MeldLog.back().buttons, 1);
        }
        EXPECT_TRUE(vx::sys::gSystemPlatform.Launches.empty());
        EXPECT_FALSE(ProgramEnding);
        EXPECT_EQ(ProgramEndKind, 1);
    }
}

TEST_F(Dispatcher, GraphicsSwitchesShowTheirButtonDownExactlyOnValueTwo)
{
    // Without the main window no button carries a code.
    EXPECT_EQ(f_HauptButtonByAction(action_code::GraphicsMirror), nullptr);
    main_window();
    TGrafForm& graf = P_CreateGrafForm();
    graf.SetVisible(true);
    UserCfg.GrafikSpiegeln.Code = 1;
    const struct {
        std::int32_t after;
        bool down;
    } steps[] = {{2, true}, {1, false}, {2, true}};
    for (const auto& s : steps) {
        P_AktiviereAktion(action_code::GraphicsMirror);
        EXPECT_EQ(UserCfg.GrafikSpiegeln.Code, s.after);
        EXPECT_EQ(f_HauptButtonByAction(action_code::GraphicsMirror)->Down, s.down);
    }
    // Anything but 2 becomes 2.
    UserCfg.GrafikHints.Code = 0;
    P_AktiviereAktion(action_code::GraphicsHints);
    EXPECT_EQ(UserCfg.GrafikHints.Code, 2);
    EXPECT_TRUE(graf.DrawPanel->ShowHint());
    // Switched off, the panels and the pictures on them show no hints.
    P_AktiviereAktion(action_code::GraphicsHints);
    EXPECT_EQ(UserCfg.GrafikHints.Code, 1);
    for (const auto* panel : {graf.DrawPanel.get(), graf.LandscapePanel.get(), graf.GroundStrip.get()})
        EXPECT_FALSE(panel->ShowHint());
    ASSERT_FALSE(graf.Pools[13].Items.empty());
    EXPECT_FALSE(graf.Pools[13].Items.front()->ShowHint());
}

TEST_F(Dispatcher, ArrangeLeavesTheMainWindowForTheSecondPress)
{
    ArrangeAllowed = false;
    P_AktiviereAktion(action_code::ArrangeForms);
    EXPECT_TRUE(ArrangeAllowed);
    EXPECT_TRUE(vx::gGrafTimer.AlignPending);
    P_AktiviereAktion(action_code::ArrangeForms);
    EXPECT_FALSE(ArrangeAllowed);
}

TEST_F(Dispatcher, ArrangeBringsBackTheGraphicsWindowTheUserClosed)
{
    main_window();
    TGrafForm& graf = P_CreateGrafForm();
    UiVisible = true;
    graf.ShowForm();
    graf.Close();
    ASSERT_FALSE(graf.Visible());
    P_AktiviereAktion(action_code::ArrangeForms);
    EXPECT_TRUE(graf.Visible());
}

TEST_F(Dispatcher, RefusedCommandsDoNothingDuringAProgressRun)
{
    ASSERT_TRUE(f_ProgressStart(1, 10, 0, false));
    ProjectModified = true;
    f_SettingsWrite(vx::kSettingsSection, "CommonProjectData", projects);
    for (const int code : {22, 24, 25, 26, 36, 37, 45, 46, 48, 49, 50, 51, 62, 63, 78, 150, 155}) {
        SCOPED_TRACE(code);
        P_AktiviereAktion(static_cast<std::uint8_t>(code));
    }
    EXPECT_TRUE(backend.FileDialogs.empty());
    EXPECT_FALSE(vx::gEditor.EditorShown);
    EXPECT_FALSE(f_FileExists(f_UserPath("vbx_ACT.vbq")));
    EXPECT_TRUE(std::filesystem::is_empty(projects));
    EXPECT_TRUE(ProjectModified);
    P_ProgressEnd(false, true);
}

TEST_F(Dispatcher, SavedProjectGoesIntoItsIndexAndTheCommonStore)
{
    f_SettingsWrite(vx::kSettingsSection, "CommonProjectData", root + "/store");
    std::filesystem::create_directories(root + "/store");
    vx::gEdition.CustomerNo = "815";
    ProjectTitle.Text = "../../weg";
    UserCfg.ProDateiBezIdProBez.Code = 1;
    answer(projects + "Haus.txt");
    P_AktiviereAktion(action_code::SaveProject);

    EXPECT_TRUE(saved_project(projects + "Haus.vbq"));
    EXPECT_FALSE(std::filesystem::exists(projects + "Haus.txt"));
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, projects);
    const int group = f_FileKindFolderIndex('.');
    EXPECT_EQ(UserCfg.LastDialog[group].FileName.Text, projects + "Haus.vbq");
    EXPECT_EQ(UserCfg.LastDialog[group].InitialDir.Text, projects);
    std::string index;
    ASSERT_TRUE(f_ReadFileToString(projects + "@Projektinformation.axp", index, false));
    EXPECT_NE(index.find(";00;;;;Haus.vbq;;;;Haus.vbq;"), std::string::npos);

    // The copy lands inside the store folder, whatever the title holds.
    std::vector<std::string> copies;
    for (const auto& e : std::filesystem::directory_iterator(root + "/store")) copies.push_back(e.path().filename());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].rfind("123456789_815_", 0), 0u);
    const std::string tail = "_Anna_.._.._weg.vbq";
    ASSERT_GT(copies[0].size(), tail.size());
    EXPECT_EQ(copies[0].substr(copies[0].size() - tail.size()), tail);
    EXPECT_TRUE(saved_project(root + "/store/" + copies[0]));
}

TEST_F(Dispatcher, SaveNamesGetTheDefaultExtension)
{
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"x.txt", "x.vbq"}, {"x.", "x.vbq"}, {"x", "x.vbq"}, {"a.b/x", "a.b/x.vbq"}, {"x.vbq", "x.vbq"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(vx::with_save_extension(projects + c.chosen, "vbq"), projects + c.written);
    }
}

TEST_F(Dispatcher, AnotherUsersProjectIsSavedUnderANameOfItsOwn)
{
    const struct {
        const char* fileUser;
        bool answer;
        bool asked;
        const char* proposed; // the dialog's preset; nullptr: no dialog
    } cases[] = {
        {"Otto", true, true, "Haus - Anna"},
        {"Otto", false, true, nullptr},
        {"tolm", true, false, "Haus"},
        {"TOLM", true, false, "Haus"},
        {"Anna", true, false, "Haus"},
        {"", true, false, "Haus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fileUser) + (c.answer ? " yes" : " no"));
        vx::gTexts.MeldLog.clear();
        backend.FileDialogs.clear();
        vx::gTexts.MeldAnswer = c.answer;
        ProjectFileUser = c.fileUser;
        ProjectFileName.Text = "Haus";
        UserCfg.ProDateiBezIdProBez.Code = 1;
        main_window();
        // The dialog is cancelled; the save button is down while it shows.
        bool downInDialog = false;
        backend.FileDialogAnswers.push_back([&downInDialog](TFileDialog&) {
            downInDialog = f_HauptButtonByAction(action_code::SaveProject)->Down;
            return false;
        });
        P_AktiviereAktion(action_code::SaveProject);
        const auto heads = meld_heads();
        EXPECT_EQ(std::count(heads.begin(), heads.end(), "M10900"), c.asked ? 1 : 0);
        if (c.proposed) {
            ASSERT_EQ(backend.FileDialogs.size(), 1u);
            EXPECT_EQ(backend.FileDialogs[0].FileName, c.proposed);
        } else {
            EXPECT_TRUE(backend.FileDialogs.empty());
        }
        // The button is released in every case.
        EXPECT_EQ(downInDialog, c.proposed != nullptr);
        EXPECT_FALSE(f_HauptButtonByAction(action_code::SaveProject)->Down);
        backend.FileDialogAnswers.clear();
    }
}

TEST_F(Dispatcher, AnEditionFileIsNotOverwritten)
{
    EditionFileList = {"Kopf", "1;logo.bmp;briefkopf.rtf;", "2;x;ANLAGE.VBQ"};
    ProjectFileName.Text = "Anlage.vbq";
    UserCfg.ProDateiBezIdProBez.Code = 1;
    MeldRec = TMeldRec{};
    answer("");
    P_AktiviereAktion(action_code::SaveProject);
    ASSERT_EQ(backend.FileDialogs.size(), 1u);
    EXPECT_EQ(f_FileBaseName(backend.FileDialogs[0].FileName), "XXX Anlage");
    EXPECT_NE(MeldRec.text.find("M20070"), std::string::npos);
}

TEST_F(Dispatcher, AFailedSaveIsReportedAndKeepsTheProjectOpen)
{
    // The project is modified; the user wants it saved first, but the
    // folder does not exist: the save is reported and nothing is opened.
    ProjectModified = true;
    vx::gTexts.MeldAnswer = true;
    answer(root + "/fehlt/alt.vbq");
    answer(projects + "neu.vbq");
    P_AktiviereAktion(action_code::OpenProject);
    EXPECT_EQ(backend.FileDialogs.size(), 1u);
    const auto heads = meld_heads();
    EXPECT_NE(std::find(heads.begin(), heads.end(), "M10020"), heads.end());
    EXPECT_EQ(MeldRec.text, "M96600 alt.vbq " + root + "/fehlt");
    // The open dialog never came.
    EXPECT_TRUE(ProjectModified);
}

// Save writes a file of the user's own again where it is, without a
// question; a new project, a file of another user or one the program
// shipped (in its own folder) asks for the file, and Save as always does.
TEST_F(Dispatcher, SaveWritesTheUsersOwnFileInPlace)
{
    const struct {
        const char* what;
        const char* fileUser;
        bool inProgramFolder;
        bool asked;  // message 10900
        bool dialog;
    } cases[] = {
        {"own file", "Anna", false, false, false},
        {"file without a user", "", false, false, false},
        {"another user's file", "Otto", false, true, true},
        {"the maker's file", "TOLM", false, false, true},
        {"a file of the program folder", "Anna", true, false, true},
        {"a new project", nullptr, false, false, true},
    };
    main_window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vx::gTexts.MeldLog.clear();
        backend.FileDialogs.clear();
        vx::gTexts.MeldAnswer = true;
        const std::string file = (c.inProgramFolder ? prog : projects) + "Haus.vbq";
        std::filesystem::remove(file);
        ProjectFileName.Text = c.fileUser ? "Haus" : "";
        ProjectFilePath = c.fileUser ? file : "";
        ProjectFileUser = c.fileUser ? c.fileUser : "";
        ProjectModified = true;
        answer(""); // a dialog that comes is cancelled
        P_AktiviereAktion(action_code::SaveProject);
        const auto heads = meld_heads();
        EXPECT_EQ(std::count(heads.begin(), heads.end(), "M10900"), c.asked ? 1 : 0);
        EXPECT_EQ(backend.FileDialogs.size(), c.dialog ? 1u : 0u);
        EXPECT_EQ(saved_project(file), !c.dialog);
        EXPECT_EQ(ProjectModified, c.dialog);
        EXPECT_FALSE(f_HauptButtonByAction(action_code::SaveProject)->Down);
        backend.FileDialogAnswers.clear();
    }
}

// The project the program shipped asks once: saved under a name of the
// user's own, it is his file, saved in place from then on; Save as still
// asks for a name.
TEST_F(Dispatcher, AShippedProjectAsksOnceAndIsTheUsersFileAfterwards)
{
    main_window();
    ProjectFileName.Text = "Beispielprojekt";
    ProjectFilePath = prog + "Beispielprojekt.vbq";
    ProjectFileUser = "Vorbex";
    UserCfg.ProDateiBezIdProBez.Code = 1;
    vx::gTexts.MeldAnswer = true;
    answer(projects + "Beispielprojekt - Anna");
    P_AktiviereAktion(action_code::SaveProject);
    ASSERT_EQ(backend.FileDialogs.size(), 1u);
    EXPECT_EQ(f_FileBaseName(backend.FileDialogs[0].FileName), "Beispielprojekt - Anna");
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M10900"});
    const std::string mine = projects + "Beispielprojekt - Anna.vbq";
    ASSERT_TRUE(saved_project(mine));
    EXPECT_EQ(ProjectFilePath, mine);
    EXPECT_EQ(ProjectFileUser, "Anna");

    // A change, then Save: no question, no dialog, the file written anew.
    std::filesystem::remove(mine);
    ProjectModified = true;
    vx::gTexts.MeldLog.clear();
    P_AktiviereAktion(action_code::SaveProject);
    EXPECT_EQ(backend.FileDialogs.size(), 1u);
    EXPECT_TRUE(meld_heads().empty());
    EXPECT_TRUE(saved_project(mine));
    EXPECT_FALSE(ProjectModified);

    // Save as asks for the name, proposes the project's own, and writes
    // what the user chose.
    answer(projects + "Kopie");
    P_AktiviereAktion(action_code::SaveProjectAs);
    ASSERT_EQ(backend.FileDialogs.size(), 2u);
    EXPECT_EQ(f_FileBaseName(backend.FileDialogs[1].FileName), "Beispielprojekt - Anna");
    EXPECT_EQ(backend.FileDialogs[1].Title, f_MeldText(97610)) << "the dialog says it saves under a new name";
    EXPECT_NE(backend.FileDialogs[0].Title, backend.FileDialogs[1].Title);
    EXPECT_TRUE(meld_heads().empty());
    EXPECT_TRUE(saved_project(projects + "Kopie.vbq"));
    EXPECT_EQ(ProjectFilePath, projects + "Kopie.vbq");
}

// A name the file system refuses is said with the file system's reason and
// the folder as it is; nothing of the project takes the refused name.
TEST_F(Dispatcher, ARefusedNameKeepsTheProjectsNameAndSaysWhy)
{
    main_window();
    ProjectFileName.Text = "Haus";
    ProjectTitle.Text = "Haus";
    ProjectFilePath = projects + "Haus.vbq";
    ProjectFileUser = "Anna";
    UserCfg.ProDateiBezIdProBez.Code = 2;
    ProjectModified = true;
    std::filesystem::create_directories(root + "/nur lesen");
    std::filesystem::permissions(root + "/nur lesen", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool canWriteAnyway = ::access((root + "/nur lesen").c_str(), W_OK) == 0; // the administrator
    const struct {
        std::string chosen;
        std::string message;
    } cases[] = {
        {projects + "my/proj", "M96600 proj.vbq " + projects + "my"},
        {root + "/nur lesen/x", canWriteAnyway ? "" : "M96601 x.vbq " + root + "/nur lesen"},
    };
    for (const auto& c : cases) {
        if (c.message.empty()) continue;
        SCOPED_TRACE(c.chosen);
        MeldRec = TMeldRec{};
        answer(c.chosen);
        P_AktiviereAktion(action_code::SaveProjectAs);
        EXPECT_EQ(MeldRec.text, c.message);
        EXPECT_EQ(ProjectFileName.Text, "Haus");
        EXPECT_EQ(ProjectTitle.Text, "Haus");
        EXPECT_EQ(ProjectFilePath, projects + "Haus.vbq");
        EXPECT_TRUE(ProjectModified);
    }
    std::filesystem::permissions(root + "/nur lesen", std::filesystem::perms::owner_all);
}

TEST_F(Dispatcher, OpenRoadQuestionsAndTheIndexFile)
{
    // An unchanged project opens without a question; the index file of a
    // folder asks for that folder's project search.
    vx::gTexts.MeldLog.clear();
    answer(projects + "@projektinformation.AXP");
    P_AktiviereAktion(action_code::OpenProject);
    EXPECT_TRUE(meld_heads().empty());
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, projects);

    // A modified result text or letterhead is offered for saving first.
    const struct {
        std::uint8_t code;
        int pane;
        const char* question;
    } cases[] = {{72, 0, "M10002"}, {80, 0, "M10002"}, {76, 2, "M10010"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        vx::gTexts.MeldLog.clear();
        vx::gTexts.MeldAnswer = false;
        TEditor* p = f_PaneOfIndex(c.pane);
        p->LoadFromBytes("{\\rtf1 Text\\par}");
        p->Modified = 1;
        P_AktiviereAktion(c.code);
        EXPECT_EQ(meld_heads(), std::vector<std::string>{c.question});
        // Unmodified: no question.
        vx::gTexts.MeldLog.clear();
        p->Modified = 0;
        P_AktiviereAktion(c.code);
        EXPECT_TRUE(meld_heads().empty());
    }
}

TEST_F(Dispatcher, TheDialogGroupRemembersTheDialogAlsoAfterACancel)
{
    const int group = f_FileKindFolderIndex('>');
    ASSERT_GT(group, 0);
    UserCfg.LastDialog[group].FileName.Text = projects + "vorlage.vbh";
    UserCfg.LastDialog[group].InitialDir.Text = "";
    answer("");
    P_AktiviereAktion(action_code::OpenHeaterTemplate);
    EXPECT_EQ(UserCfg.LastDialog[group].FileName.Text, projects + "vorlage.vbh");
    EXPECT_EQ(UserCfg.LastDialog[group].InitialDir.Text, projects);

    // The choose road gives the chosen file, or nothing after a cancel.
    answer(projects + "kopf.rtf");
    P_AktiviereAktion(action_code::ChooseLetterheadFile);
    EXPECT_EQ(ChosenFileName, projects + "kopf.rtf");
    answer("");
    P_AktiviereAktion(action_code::ChooseLetterheadFile);
    EXPECT_EQ(ChosenFileName, "");
}

TEST(CommonStoreName, EveryPartIsCleaned)
{
    EXPECT_EQ(vx::common_store_name("42", 20261214, 10203, "Anna", "Haus 1"),
              "123456789_42_20261214_010203_Anna_Haus 1.vbq");
    EXPECT_EQ(vx::common_store_name("42", 20261214, 235959, "a/b", "../../x"),
              "123456789_42_20261214_235959_a_b_.._.._x.vbq");
    EXPECT_EQ(vx::common_store_name("1", 20260101, 0, "C:\\", "t|e?s*t<>\"\n;"),
              "123456789_1_20260101_000000_C___t_e_s_t_____.vbq");
}

} // namespace
