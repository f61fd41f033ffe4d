// F1 on every row of the settings pages, on real Qt widgets, in German and
// English, for a user who is not the administrator: no row calls itself
// meaningless for the chosen design unless it is, and the user's name on
// the overview explains itself.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "pages/settings_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/editions/default_program_settings.h"
#include "shell/help/help_form.h"
#include "shell/project/project_reset.h"
#include "shell/shell_service.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_help_texts.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace vx::widgets;

namespace {

struct TLanguageCase {
    const char* Name;
    std::int32_t Language;
    const char* Meaningless; // the words of the help that calls a field meaningless
    const char* UserHelp;    // words of the help of the user's name
};

void PrintTo(const TLanguageCase& c, std::ostream* os) { *os << c.Name; }

class QtSettingsHelp : public ::testing::TestWithParam<TLanguageCase> {
protected:
    void SetUp() override
    {
        vx::test::new_default_project();
        ASSERT_EQ(vx::test::open_program_texts(GetParam().Language), 0);
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterSettingsPages();
        P_FillPageTable(true);
        vx::gForms.HasUserInterface = true;
        UiVisible = true;
        UserName = "Meier";
        AdminLoggedIn = false;
        ASSERT_NE(P_CreateHilfeForm(), nullptr);
    }
    void TearDown() override { vx::test::close_help_and_forms(); }
    // F1 on the row as a user presses it: the row entered, the key on its
    // field; the help shown, or "" when none came up.
    static std::string help_of(int page, int index)
    {
        TvxForm* f = f_PageHostForm(page);
        if (!f || index > f->Rows.Used) return "";
        TMV& row = f->Rows[index];
        row.P_EnterRow();
        process_messages();
        if (vx::gHelpWindow.Form->Visible()) vx::gHelpWindow.Form->Close();
        QWidget* w = vx::test::row_key_widget(row);
        if (!w) return "";
        vx::test::press_key(w, Qt::Key_F1);
        return vx::gHelpWindow.Form->Visible() ? vx::test::shown_help_text() : "";
    }
    vx::qt::TQtBackend backend;
};

TEST_P(QtSettingsHelp, NoRowCallsItselfMeaninglessUnlessItIs)
{
    const TLanguageCase& c = GetParam();
    // The rows that do lose their meaning: the formatted export while no
    // export is made, and the highest working pressure while none is chosen.
    UserCfg.DoExport.Code = 1;
    CommonData1.GutachterMaxBetriebsdruckAuswahl.Code = -1;
    const std::vector<TValueRec> meaningless = {&UserCfg.DoExportFormatiert, &CommonData1.GutachterMaxBetriebsdruck};
    int rowsSeen = 0;
    for (int page = page_id::SettingsOverview; page <= page_id::CalculationOptions; ++page) {
        if (!f_PageCanOpen(page)) continue;
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        process_messages();
        TvxForm* f = f_PageHostForm(page);
        ASSERT_NE(f, nullptr) << page;
        ASSERT_EQ(f->PageNo, page);
        for (int i = 1; i <= f->Rows.Used; ++i) {
            if (!f->Rows[i].RowVisible || !vx::test::row_key_widget(f->Rows[i])) continue;
            const std::string caption = f->Rows[i].Caption;
            const TValueRec rec = f->Rows[i].ValueRec;
            const std::string help = help_of(page, i);
            ASSERT_EQ(f_PageHostForm(page)->PageNo, page) << "F1 leaves the page as it is";
            ++rowsSeen;
            EXPECT_FALSE(help.empty()) << "page " << page << ", row " << caption;
            const bool allowed = std::find(meaningless.begin(), meaningless.end(), rec) != meaningless.end();
            if (!allowed) {
                EXPECT_EQ(help.find(c.Meaningless), std::string::npos)
                    << "page " << page << ", row \"" << caption << "\":\n"
                    << help;
            }
            EXPECT_EQ(help.find("%%"), std::string::npos) << help;
        }
    }
    EXPECT_GT(rowsSeen, 40) << "every settings page was walked";

    // The user's name on the overview says what it is.
    P_GotoPage(page_id::SettingsOverview, false, true);
    process_messages();
    TMV* user = vx::test::row_on_page(page_id::SettingsOverview, &OverviewUserName);
    ASSERT_NE(user, nullptr);
    const TvxForm* overview = f_PageHostForm(page_id::SettingsOverview);
    int index = 0;
    for (int i = 1; i <= overview->Rows.Used; ++i)
        if (&overview->Rows[i] == user) index = i;
    EXPECT_NE(help_of(page_id::SettingsOverview, index).find(c.UserHelp), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, QtSettingsHelp,
                         ::testing::Values(TLanguageCase{"German", 1, "ohne Bedeutung", "angemeldet"},
                                           TLanguageCase{"English", 2, "no meaning", "logged in"}),
                         [](const ::testing::TestParamInfo<TLanguageCase>& i) { return std::string(i.param.Name); });

} // namespace
