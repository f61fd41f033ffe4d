/*
 * Checks which system errors reach the user and how their texts are laid out. The display tests
 * set global switches, raise an error by kind and number, and read the box log of the system
 * platform; the layout test calls the text functions directly and shows nothing.
 */
#include "core/environment/system_errors.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

using vx::testing::ProgramRootTest;

namespace {

TEST_F(ProgramRootTest, SystemErrorsShowByKindNumberAndSwitch)
{
    struct Case {
        int kind, number;
        bool showAll;  // "/M" with a value not starting with "0"
        const char* title;  // nullptr: nothing shown
    };
    // Errors 32 and 77 appear with the switch off and on, so the switch alone decides their two
    // results.
    const Case cases[] = {
        {3, 32, false, nullptr},
        {3, 32, true, "FEHLER"},
        {4, 33, false, "FEHLER / PROGRAMMABBRUCH"},
        {3, 100, false, "FEHLER"},
        {2, 77, false, nullptr},
        {2, 77, true, "WARNUNG"},
        {5, 100, true, nullptr},  // kinds without a title never show
    };
    for (const Case& c : cases) {
        // Cleared in each pass, so that the size of 1 below counts this case's box alone.
        vx::sys::gSystemPlatform.BoxLog.clear();
        ShowSystemErrors = c.showAll;
        P_SystemError(c.kind, c.number, "/data");
        if (!c.title) {
            EXPECT_TRUE(vx::sys::gSystemPlatform.BoxLog.empty()) << c.kind << "/" << c.number;
            continue;
        }
        ASSERT_EQ(vx::sys::gSystemPlatform.BoxLog.size(), 1u) << c.kind << "/" << c.number;
        EXPECT_EQ(vx::sys::gSystemPlatform.BoxLog[0].Title, c.title);
    }
}

TEST_F(ProgramRootTest, SystemErrorTextLayout)
{
    EXPECT_EQ(vx::system_error_box_text(32, "/data"), "   Im Ordner /data k\xF6nnen keine Daten gespeichert werden.   ");
    EXPECT_EQ(vx::system_error_box_text(41, "/p/Tolm.ini"),
              "   Datei /p/Tolm.ini fehlt.   \r\n      \r\n   Missing file /p/Tolm.ini.   ");
    EXPECT_EQ(vx::system_error_box_text(77, "x"), "   Unbekannter Fehler.   ");
    const std::string t100 = vx::system_error_box_text(100, "");
    // A search from position 0 that returns 0 means the text starts this way; the rest stays
    // unchecked.
    EXPECT_EQ(t100.rfind("   Die verwendete Sprachtabelle passt nicht zur aktuellen   \r\n   Programmversion.", 0), 0u);
    // Error 40 names the program title in both languages.
    const std::string t40 = vx::system_error_text(40);
    EXPECT_NE(t40.find("ben\xF6tigt tolm-vorbex diese Datei"), std::string::npos);
    EXPECT_NE(t40.find("Please un-install the tolm-vorbex program first,//"), std::string::npos);
}

TEST_F(ProgramRootTest, UnattendedRunsShowNoSystemError)
{
    // Both errors show a box in the table above even with ShowSystemErrors off, so the empty log
    // comes from MeldAllowed.
    MeldAllowed = false;
    P_SystemError(4, 33, "/x");
    P_SystemError(3, 100, "");
    EXPECT_TRUE(vx::sys::gSystemPlatform.BoxLog.empty());
}

} // namespace
