// The language table, the language-specific file names and the language
// switch over the shipped language data (with a few French cells and a
// Cyrillic column in code page 1251 added).
#include "core/base/code_pages.h"
#include "core/base/cp1252.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "shell/editions/editions.h"
#include "shell/window/main_menu.h"
#include "support/language_files.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "ui/builders/page_geometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vx::literals;

namespace {

// Every test gets its own folder, named after the test and emptied first, so files left by an
// earlier run cannot change a result. The functions under test read the language from the global
// UserCfg, so a test sets UserCfg.Sprache.Code first and then calls the function or
// P_LoadLanguage. Texts, lists and messages are global too, which is why the state is reset both
// before and after each test.
class Languages : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "languages" / info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        vx::reset_all_state();
        // Set after the reset, so that nothing the reset does can undo it. The trailing slash lets
        // a file name be appended directly.
        ProgramFolder = dir.string() + "/";
    }
    void TearDown() override { vx::reset_all_state(); }

    // The stream is a temporary, so the file is closed and on disk when the statement ends. A
    // subfolder in the name must already exist, because the stream creates none and would fail
    // silently.
    void touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    // The language data compiled and loaded in German, as at start-up.
    void start_in_german()
    {
        std::string error;
        // A failed ASSERT leaves only this helper; the calling test carries on. The files must be
        // compiled before the three loads below can read them.
        ASSERT_TRUE(vx::test::compile_language_files(dir.string(), vx::test::foreign_cells(), error)) << error;
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
    }
    // Looks the code up in the lists loaded at that moment, so the same value gives another text
    // after a switch. Tests compare the results from before and after.
    static std::string category_text(int value)
    {
        TAuswahl a;
        a.Code = value;
        return f_AuswahlText(a, {f_AwlIdWerzCategory()});
    }
};

TEST_F(Languages, CodePageAndCharsetByTheTable)
{
    struct Case {
        int language, codePage, charset;
    };
    // Codes 0 and 24 lie outside the range 1 to 23 and are expected to give the same pair as
    // German: code page 1252 and charset 1.
    const Case cases[] = {
        {1, 1252, 1},  {2, 1252, 1},  {10, 1252, 1}, {11, 1253, 161}, {12, 1250, 238}, {13, 1250, 238},
        {14, 1254, 162}, {15, 1251, 204}, {18, 1250, 238}, {19, 1251, 204}, {21, 1250, 238}, {22, 1252, 1},
        {23, 1252, 1}, {0, 1252, 1},  {24, 1252, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f_LanguageCodePage(c.language), c.codePage) << c.language;
        // f_LanguageCharset takes no argument, so the configured language has to be set before the
        // call.
        UserCfg.Sprache.Code = c.language;
        EXPECT_EQ(f_LanguageCharset(), c.charset) << c.language;
    }
    EXPECT_EQ(LanguageFlagPics[1], "flag_d0");
    EXPECT_EQ(LanguageFlagPics[15], "flag_rus");
    EXPECT_EQ(LanguageFlagPics[23], "flag_eu");
}

TEST_F(Languages, FileNameOfTheLanguageFallsBackToEnglishThenTheName)
{
    // The folder is called DEU as well, which shows that only the file name is changed and not the
    // path.
    std::filesystem::create_directories(dir / "DEU");
    const std::string german = path("DEU/vbx_tmfz_DEU.txt");
    // The files are added one at a time with language 3: with none the name comes back as it was,
    // with the ENG file the English name, and with the FRA file as well the French one.
    UserCfg.Sprache.Code = 3;
    EXPECT_EQ(f_LanguageFileName(german), german) << "neither file: the name unchanged";
    touch("DEU/vbx_tmfz_ENG.txt");
    EXPECT_EQ(f_LanguageFileName(german), path("DEU/vbx_tmfz_ENG.txt")) << "the folder keeps its DEU";
    touch("DEU/vbx_tmfz_FRA.txt");
    EXPECT_EQ(f_LanguageFileName(german), path("DEU/vbx_tmfz_FRA.txt"));
    // Only the first DEU of the file name, in exact case.
    touch("FRA_DEU.txt");
    EXPECT_EQ(f_LanguageFileName(path("DEU_DEU.txt")), path("FRA_DEU.txt"));
    EXPECT_EQ(f_LanguageFileName(path("deu.txt")), path("deu.txt"));
    // German goes through the same fallback: while its own file is missing, the ENG file created
    // above is found.
    UserCfg.Sprache.Code = 1;
    EXPECT_EQ(f_LanguageFileName(german), path("DEU/vbx_tmfz_ENG.txt")) << "the German file is missing";
    touch("DEU/vbx_tmfz_DEU.txt");
    EXPECT_EQ(f_LanguageFileName(german), german);
}

TEST_F(Languages, InfoTextsOfOtherCodePagesNeedTheirOwnFile)
{
    for (int language = 1; language <= 23; ++language) {
        UserCfg.Sprache.Code = language;
        // Opened again after each change of language, so that the answer belongs to the language
        // just set.
        f_OpenDataFile(1);
        EXPECT_EQ(f_InfoTextsAvailable(), f_LanguageCodePage(language) == 1252) << language;
    }
    touch("vbx_INF_GRI.TX$");
    UserCfg.Sprache.Code = 11;
    f_OpenDataFile(1);
    EXPECT_TRUE(f_InfoTextsAvailable());
    // The GRI file is still in the folder but does not serve language 15, which also needs a file
    // of its own.
    UserCfg.Sprache.Code = 15;
    f_OpenDataFile(1);
    EXPECT_FALSE(f_InfoTextsAvailable());
}

TEST_F(Languages, StartSubtitleInItsThreeForms)
{
    // Language 15 has no subtitle of its own and shares the English one with language 2.
    const std::pair<int, std::string> cases[] = {
        {1, u8"Berechnung von Abgasanlagen / Schornsteinen\r\nnach deutschen und europ\u00e4ischen Normen\r\n"_cp},
        {3, u8"Calcul d'installations de fumees / chemin\u00e9es\r\ns\u00e9lon les normes allemandes et "
            u8"europ\u00e9ennes\r\n"_cp},
        {2, "Calculation Of Inside Dimensions Of Chimneys\r\nAccording to European Standards\r\n"},
        {15, "Calculation Of Inside Dimensions Of Chimneys\r\nAccording to European Standards\r\n"},
    };
    for (const auto& [language, text] : cases) {
        UserCfg.Sprache.Code = language;
        EXPECT_EQ(f_StartSubtitle(), text) << language;
    }
}

TEST_F(Languages, SwitchReloadsTextsListsAndMessages)
{
    start_in_german();
    const std::string germanCategory = category_text(20);
    UserCfg.Sprache.Code = 2;
    // Any value other than 1 will do, since the check below expects the switch to English to put
    // it back to 1.
    UserCfg.Dialekt.Code = 3;
    UserCfg.Drucker[0].LogoPfad.Text = "/nonexistent/logo.bmp"; // the switch drops missing logo files
    P_LoadLanguage(true);

    ASSERT_FALSE(vx::gTexts.MeldLog.empty());
    const TMeldShown& wait = vx::gTexts.MeldLog.front();
    EXPECT_EQ(wait.kind, mkInformation);
    EXPECT_EQ(wait.title, "Sprachwechsel"); // prepared before the switch
    EXPECT_EQ(wait.text, "Die Sprache wird gewechselt. Bitte warten ...");
    EXPECT_EQ(wait.buttons, 0);
    EXPECT_FALSE(wait.modal);
    // The note that stays on screen reads in the language chosen.
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 2u);
    const TMeldShown& after = vx::gTexts.MeldLog.back();
    EXPECT_EQ(after.title, "Changing the language");
    EXPECT_EQ(after.text, "Changing the language. Please wait ...");
    EXPECT_FALSE(after.modal);

    EXPECT_EQ(UserCfg.Dialekt.Code, 1);
    // One reading each from the text table, the messages and the selection lists, because a switch
    // could renew one of them and leave another in German.
    EXPECT_EQ(f_TextYes(), "Yes");
    EXPECT_EQ(f_MeldText(21040), "Changing the language. Please wait ...");
    EXPECT_NE(category_text(20), germanCategory);
    EXPECT_NE(vx::find_nocase(category_text(20), "burner"), std::string::npos) << category_text(20);
    EXPECT_EQ(UserCfg.Drucker[0].LogoPfad.Text, "");
    EXPECT_EQ(vx::gMainMenu.Frees, 1);
    EXPECT_EQ(vx::gMainMenu.Builds, 1);
    EXPECT_EQ(vx::gPageGeometry.PageTableRebuilds, 1);
    EXPECT_EQ(vx::widgets::text_code_page(), 1252);

    // German keeps the regional variant the user chose.
    UserCfg.Sprache.Code = 1;
    UserCfg.Dialekt.Code = 3;
    P_LoadLanguage(false);
    EXPECT_EQ(UserCfg.Dialekt.Code, 3);
    EXPECT_EQ(f_TextYes(), "Ja");
    EXPECT_EQ(category_text(20), germanCategory);
}

// A project that has not been saved carries the name of a new project in
// the language it was started in; a switch renames it into the language
// chosen (so the save dialog offers no German name in English), and leaves
// a project with a name of its own as it is.
TEST_F(Languages, SwitchRenamesANewProjectOnly)
{
    start_in_german();
    // Kept before any switch, since the same entry reads differently once English is loaded.
    const std::string german = f_Text1(st[1761]);
    ASSERT_FALSE(german.empty());
    struct Case {
        std::string Title;
        bool Renamed;
    };
    for (const Case& c : {Case{german, true}, Case{"Haus Meier", false}}) {
        SCOPED_TRACE(c.Title);
        // The first round ends in English, so German is loaded again here. The title is set only
        // after that load, which could otherwise rename it.
        UserCfg.Sprache.Code = 1;
        P_LoadLanguage(false);
        ProjectTitle.Text = c.Title;
        UserCfg.Sprache.Code = 2;
        P_LoadLanguage(false);
        const std::string english = f_Text1(st[1761]);
        // If both languages had the same name, the check below would pass without any renaming.
        ASSERT_NE(english, german);
        EXPECT_EQ(ProjectTitle.Text, c.Renamed ? english : c.Title);
    }
}

TEST_F(Languages, FrenchCellsAndACyrillicColumn)
{
    start_in_german();
    UserCfg.Sprache.Code = 3;
    P_LoadLanguage(false);
    EXPECT_EQ(f_TextYes(), "Oui");
    EXPECT_EQ(f_Text1(st[2644]), u8"G\u00e9n\u00e9rateur de chaleur"_cp);
    EXPECT_EQ(f_TextNotStated(), "not stated") << "a French gap reads English";

    UserCfg.Sprache.Code = 15;
    P_LoadLanguage(false);
    EXPECT_EQ(vx::widgets::text_code_page(), 1251);
    EXPECT_EQ(f_LanguageCharset(), 204);
    // The table holds this text in code page 1251, so it is converted to UTF-8 before it is
    // compared.
    EXPECT_EQ(vx::code_page_to_utf8(1251, f_Text1(st[827])), "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0");
    // Going back shows that the code page of the widgets follows each switch and does not stay at
    // 1251.
    UserCfg.Sprache.Code = 2;
    P_LoadLanguage(false);
    EXPECT_EQ(vx::widgets::text_code_page(), 1252);
}

TEST_F(Languages, FailedSwitchKeepsTheLanguageItHad)
{
    start_in_german();
    UserCfg.Dialekt.Code = 2;
    // Read again so that the table copied below is the one that belongs to dialect 2.
    ASSERT_TRUE(f_ReadTextkonstanten());
    // These are full copies, so a switch that altered the global lists would show up as a
    // difference.
    const std::vector<std::string> lists = AwlList, messages = MldList;
    const Tst table = st;

    // A language file without its end mark: the first entries would be
    // replaced and the rest stay German.
    std::vector<std::string> compiled;
    ASSERT_TRUE(vx::compile_source_file(std::string(VX_FIXTURES_DIR) + "/texts/vbx_LNG.CSV", dir.string(), compiled));
    // A missing language file.
    for (bool missing : {false, true}) {
        if (missing) std::filesystem::remove(dir / "vbx_LNG.TX$");
        vx::gTexts.MeldLog.clear();
        // Set in both rounds, because the failed switch puts the code back to 1.
        UserCfg.Sprache.Code = 3;
        P_LoadLanguage(false);
        EXPECT_EQ(UserCfg.Sprache.Code, 1) << missing;
        EXPECT_EQ(UserCfg.Dialekt.Code, 2) << missing;
        EXPECT_TRUE(st == table) << missing;
        EXPECT_EQ(AwlList, lists);
        EXPECT_EQ(MldList, messages);
        // The counters run on over both rounds, so a sum of 0 means the menu was neither freed nor
        // built in either.
        EXPECT_EQ(vx::gMainMenu.Builds + vx::gMainMenu.Frees, 0);
        ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
        EXPECT_EQ(vx::gTexts.MeldLog[0].kind, mkError);
        // The message names the language that was refused but is itself in German, the language
        // still loaded.
        EXPECT_EQ(vx::gTexts.MeldLog[0].text,
                  "Die Sprache FRA konnte nicht geladen werden. Die bisherige Sprache bleibt eingestellt.");
        EXPECT_TRUE(vx::gTexts.MeldLog[0].modal);
    }
}

TEST_F(Languages, SwitchReopensTheInfoTextFileOfTheLanguage)
{
    start_in_german();
    touch("vbx_INF_GRI.TX$");
    UserCfg.Sprache.Code = 11;
    // The test does not call f_OpenDataFile, so the switch itself has to open the file for
    // language 11.
    P_LoadLanguage(false);
    EXPECT_TRUE(f_InfoTextsAvailable());
    UserCfg.Sprache.Code = 19;
    P_LoadLanguage(false);
    // Language 19 has no file here, so the one opened for language 11 must no longer count.
    EXPECT_FALSE(f_InfoTextsAvailable());
}

} // namespace
