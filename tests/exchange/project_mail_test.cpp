// The project mailed to one of its addresses: the project saved in the
// user's folder rides along, the mail goes to the address's own mail item,
// and the salutation opens the text.
#include "exchange/exchange_service.h"
#include "exchange/project_mail.h"
#include "exchange/address_pages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "ui/progress.h"

#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "platform/system/system.h"
#include "shell/project/project_reset.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class ProjectMail : public vx::testing::ProgramRootTest {
protected:
    static void remove_mail_folders()
    {
        std::error_code ec;
        for (const std::string& f : vx::gAddressPages.MailFolders) std::filesystem::remove_all(f, ec);
    }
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
    std::string previous;
    for (const Case c : {Case{1, "first@example.org", false}, Case{3, "third@example.org", true}}) {
        SCOPED_TRACE(c.address);
        vx::sys::gSystemPlatform.Launches.clear();
        P_MailProjectToAddress(c.address);
        const std::vector<std::string> argv = mail_started();
        ASSERT_FALSE(argv.empty());
        EXPECT_EQ(argv.back(), c.recipient);
        // The project saved for this mail, in a folder of the mail's own.
        const std::string attached = after(argv, "--attach");
        EXPECT_EQ(std::filesystem::path(attached).filename(), "vbx_ACT.vbq");
        EXPECT_TRUE(std::filesystem::exists(attached));
        EXPECT_NE(attached, previous);
        previous = attached;
        EXPECT_NE(after(argv, "--subject").find(" - "), std::string::npos);
        EXPECT_EQ(after(argv, "--body").rfind("Sehr geehrte Frau Berg, ", 0) == 0, c.salutation);
    }
    // The mail button of the pages sends to the first address.
    vx::sys::gSystemPlatform.Launches.clear();
    P_MailProject();
    ASSERT_FALSE(mail_started().empty());
    EXPECT_EQ(mail_started().back(), "first@example.org");
    // An old project file lying in the user's folder is never attached.
    EXPECT_FALSE(std::filesystem::exists(f_UserPath("vbx_ACT.vbq")));
    remove_mail_folders();
}

TEST_F(ProjectMail, SalutationOpensTheBodyAndAProgressRunSendsNoAttachment)
{
    P_ResetProject();
    EDaten.AdrE.SubAdresse[2].Item[15].Text = "maier@example.org";
    EDaten.AdrE.SubAdresse[2].Item[9].Text = "Herr Maier";
    Prozess.RunKind = 1;
    P_MailProjectToAddress(2);
    Prozess.RunKind = 0;
    const std::vector<std::string> argv = mail_started();
    ASSERT_FALSE(argv.empty());
    EXPECT_EQ(after(argv, "--attach"), "(none)");
    const std::string message = f_MeldText(40090);
    ASSERT_FALSE(message.empty());
    const std::string body = after(argv, "--body");
    ASSERT_EQ(body.rfind("Herr Maier, ", 0), 0u) << body;
    EXPECT_EQ(body.substr(12, 1), f_LowerFirst(message).substr(0, 1));
    EXPECT_TRUE(vx::gAddressPages.MailFolders.empty());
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
