// The project mailed to one of its addresses: the project saved in the
// user's folder rides along, the mail goes to the address's own mail item,
// and the salutation opens the text.
#include "exchange/exchange_service.h"
#include "exchange/project_mail.h"

#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "platform/system/system.h"
#include "shell/project_reset.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class ProjectMail : public vx::testing::ProgramRootTest {
protected:
    // The argument vector of the one mail program started, empty when none.
    static std::vector<std::string> mail_started()
    {
        const auto& l = vx::sys::gSystemPlatform.Launches;
        return l.size() == 1 ? l.front() : std::vector<std::string>{};
    }
    static std::string after(const std::vector<std::string>& argv, const std::string& option)
    {
        const auto it = std::find(argv.begin(), argv.end(), option);
        return it == argv.end() || it + 1 == argv.end() ? std::string("(none)") : *(it + 1);
    }
};

TEST_F(ProjectMail, GoesToTheChosenAddressWithTheSavedProject)
{
    P_ResetProject();
    std::filesystem::create_directories(f_UserPath(""));
    EDaten.AdrE.SubAdresse[1].Item[15].Text = " first@example.org ";
    EDaten.AdrE.SubAdresse[3].Item[15].Text = "third@example.org";
    EDaten.AdrE.SubAdresse[3].Item[9].Text = "Sehr geehrte Frau Berg";
    struct Case {
        int address;
        const char* recipient;
        bool salutation;
    };
    for (const Case c : {Case{1, "first@example.org", false}, Case{3, "third@example.org", true}}) {
        SCOPED_TRACE(c.address);
        vx::sys::gSystemPlatform.Launches.clear();
        P_MailProjectToAddress(c.address);
        const std::vector<std::string> argv = mail_started();
        ASSERT_FALSE(argv.empty());
        EXPECT_EQ(argv.back(), c.recipient);
        EXPECT_EQ(after(argv, "--attach"), f_UserPath("vbx_ACT.vbq"));
        EXPECT_TRUE(std::filesystem::exists(f_UserPath("vbx_ACT.vbq")));
        EXPECT_NE(after(argv, "--subject").find(" - "), std::string::npos);
        EXPECT_EQ(after(argv, "--body").rfind("Sehr geehrte Frau Berg, ", 0) == 0, c.salutation);
    }
    // The mail button of the pages sends to the first address.
    vx::sys::gSystemPlatform.Launches.clear();
    P_MailProject();
    ASSERT_FALSE(mail_started().empty());
    EXPECT_EQ(mail_started().back(), "first@example.org");
}

TEST_F(ProjectMail, AnAddressWithoutAMailAddressStartsNoMailProgram)
{
    P_ResetProject();
    for (const char* item : {"", "no address", "a@b.example?attach=/etc/passwd"}) {
        EDaten.AdrE.SubAdresse[2].Item[15].Text = item;
        vx::sys::gSystemPlatform.Launches.clear();
        P_MailProjectToAddress(2);
        EXPECT_TRUE(vx::sys::gSystemPlatform.Launches.empty()) << item;
    }
    P_MailProjectToAddress(0);
    P_MailProjectToAddress(5);
    EXPECT_TRUE(vx::sys::gSystemPlatform.Launches.empty());
}

} // namespace
