// The terms and the licence conditions come with the program: their menu
// entries show them in the help window without asking the Internet for
// anything, in German and in English; every entry of the menu that opens a
// document of the Internet says so in its caption.
#include "exchange/web_documents.h"
#include "shell/window/main_menu.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include "support/env_testing.h"
// The project's headers before Qt's: Qt's keyword macros would take their names.
#include "qt/qt_help_texts.h"
#include "qt/qt_program_windows.h"

#include <gtest/gtest.h>

#include <string>

using vx::qt::TQtBackend;

namespace {

class OfflineTexts : public vx::testing::ProgramRootTest {
protected:
    TQtBackend backend;
};

TEST_F(OfflineTexts, TermsAndLicenceAreReadWithoutTheInternet)
{
    const struct {
        int language;
        const char* terms;
        const char* licence;
    } languages[] = {{1, "Lizenzvertrag", "GeoNames"}, {2, "licence agreement", "GeoNames"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        ASSERT_TRUE(vx::test::open_program_windows(backend, l.language, "example_house.vbq"));
        for (const auto& [k, j, wanted] : {std::tuple{1, 8, l.terms}, std::tuple{10, 92, l.licence}}) {
            vx::reset_web_documents_state();
            THauptMenuItem* item = f_MenuItem(k, j, 0);
            ASSERT_NE(item, nullptr);
            item->Click();
            vx::widgets::process_messages();
            EXPECT_TRUE(vx::gWebDocuments.Requests.empty()) << "the entry asked for a document";
            ASSERT_TRUE(FormTable[fkHelp] && FormTable[fkHelp]->Visible());
            EXPECT_NE(vx::test::shown_help_text().find(wanted), std::string::npos) << vx::test::shown_help_text();
            P_CloseHelpWindow();
        }
        // The entries that open a document of the maker's server name the
        // Internet.
        const std::string internet = f_Text1(st[1895]);
        for (const auto& [k, j, i] : {std::tuple{1, 6, 2}, std::tuple{8, 5, 0}, std::tuple{8, 31, 4},
                                      std::tuple{8, 31, 5}, std::tuple{10, 21, 0}}) {
            const THauptMenuItem* item = f_MenuItem(k, j, i);
            if (!item) continue; // not offered in this language
            EXPECT_NE(item->Caption.find(internet), std::string::npos) << k << "." << j << "." << i << " " << item->Caption;
        }
    }
}

} // namespace
