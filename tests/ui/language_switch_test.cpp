// A language switch while a page is shown: the rebuilt page reads the new
// language in its caption, its rows and its list texts.
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "tests/support/language_files.h"
#include "tests/support/project_builder.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/start/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vx::widgets;

namespace {

// Page 61 as far as the test needs it: a row text and the heat-generator
// category of a selection list.
void heat_generator_page(TvxForm& form)
{
    // The builder takes its labels in a fixed order, and the test later reads them as Labels[1]
    // and Labels[2]. A label taken in between would shift both numbers.
    TTextLabel& row = *form.Labels.take();
    row.SetCaption(f_Text1(st[63]));
    row.Show();
    TTextLabel& list = *form.Labels.take();
    TAuswahl category;
    category.Code = 20;
    // The list text is looked up once, while the page is built, so the label holds a finished
    // string. After a language switch the builder has to run again to change it.
    list.SetCaption(f_AuswahlText(category, {f_AwlIdWerzCategory()}));
    list.Show();
}

class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name goes into the folder path, so two tests of this fixture do not
        // share language files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::path(VX_TEST_TMP) / "ui_language" / info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The builder comes first because the program folder, the language code and the texts set
        // below would be lost if the globals were made fresh afterwards.
        vx::test::ProjectBuilder b; // every global fresh
        b.strand(1).finish();
        ProgramFolder = dir.string() + "/";
        std::string error;
        // The files have to exist in the folder before the three loaders below read them. A failed
        // ASSERT ends SetUp, and googletest then skips the test body.
        ASSERT_TRUE(vx::test::compile_language_files(dir.string(), vx::test::foreign_cells(), error)) << error;
        vx::gTexts.SyntheticMessages = false;
        // Code 1 is German and code 2, used in the test, is English. It is set ahead of the
        // loaders so that they start in German.
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
        reset_application_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterPageBuilder(page_id::Heater, heat_generator_page);
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        // The backend is a member of the fixture and is destroyed after TearDown, so it still
        // exists while the state that refers to it is reset.
        vx::reset_all_state();
        reset_application_state();
    }
    std::filesystem::path dir;
    TRecordingBackend backend;
};

TEST_F(LanguageSwitch, PageShownInGermanIsRebuiltInEnglish)
{
    // The editor is created before the switch and held by reference. The last check reads the same
    // object again, so its hint has to change in place.
    TVCLForm& editor = P_CreateVCLForm();
    EXPECT_EQ(editor.button("SB_Neu")->Hint(), "L\xF6schen");
    P_GotoPage(page_id::Heater, false, true);
    TvxForm& form = *FormTable[fkDat0];
    ASSERT_EQ(form.PageNo, 61);
    // The German term of a project computed by the European norms.
    EXPECT_NE(form.Caption().find("Feuerst\xE4tte"), std::string::npos) << form.Caption();
    EXPECT_EQ(form.Labels[1].Caption(), "Abgastemperatur");
    const std::string germanCategory = form.Labels[2].Caption();
    EXPECT_NE(vx::find_nocase(germanCategory, "Gebl\xE4sebrenner"), std::string::npos) << germanCategory;

    // The order matters: first the code, then the texts of that language, then the page. A page
    // rebuilt before the load would take the German texts again.
    UserCfg.Sprache.Code = 2;
    P_LoadLanguage(true);
    P_RefreshPage(false, nullptr); // what the settings page does after the switch
    EXPECT_EQ(form.PageNo, 61);
    EXPECT_NE(form.Caption().find("Heat generator"), std::string::npos) << form.Caption();
    // Index 1 again: the rebuild must hand out the labels from the start. If it appended, the
    // English row would be at 3 and this one would still be German.
    EXPECT_EQ(form.Labels[1].Caption(), "Flue-gas temperature");
    EXPECT_NE(vx::find_nocase(form.Labels[2].Caption(), "burner"), std::string::npos) << form.Labels[2].Caption();
    EXPECT_EQ(editor.button("SB_Neu")->Hint(), "Delete") << "the editor's buttons follow";
}

} // namespace
