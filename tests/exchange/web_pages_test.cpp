/*
 * Builds the homepage page (172) and the contact page (173) on a recording backend and checks
 * their rows, the prefilled message and the sending of the mail. open() switches to a page and
 * returns its form, whose rows are then compared as plain values or by pointer. The contact page
 * works directly on the eMail fields of UserCfg, so the tests write these fields to play the
 * user's part. A new subject or a fresh start is only noted in gWebPages at first and takes effect
 * when the page is next built, which is why the tests open page 173 again and again.
 */
#include "core/ids/page_ids.h"
#include "exchange/web_pages.h"

#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "exchange/online_services.h"
#include "exchange/web_documents.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using WebPagesArgv = std::vector<std::string>;

// Holds the recording backend as a member, so it exists before SetUp() and is still there while
// TearDown() clears the forms and the widget state.
class WebPagesTest : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        // Old widget state is cleared before the new backend goes in. Screen, colours and host
        // forms follow before the web pages are registered and the page table is filled, so a page
        // is opened only once all of these are in place.
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterWebPages();
        P_FillPageTable(true);
        UiVisible = true;
        vx::gOnline.HomepageBase = "https://www.tolm.example/";
        UserCfg.Sprache.Code = 1;
    }
    void TearDown() override
    {
        // The forms go first and the widget state after them, the reverse of the order in SetUp().
        // The base class comes last.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        UiVisible = false;
        ProgramRootTest::TearDown();
    }
    static TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        TvxForm* f = f_PageHostForm(page);
        EXPECT_NE(f, nullptr);
        // Shows that the form really changed to the wanted page, since a host form can carry
        // different pages in turn.
        EXPECT_EQ(f->PageNo, page);
        return *f;
    }
    // The input rows of the form as (kind, layout, caption, first id).
    struct Row {
        char Kind;
        std::string Layout, Caption;
        std::int32_t Id;
        // The defaulted comparison lets whole lists of rows be compared at once, in which order
        // and number count too.
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> rows(TvxForm& f)
    {
        std::vector<Row> r;
        // Rows count from 1 to Used, and so do the ids within a row; index 0 is not part of the
        // list.
        for (int i = 1; i <= f.Rows.Used; ++i)
            r.push_back({f.Rows[i].Kind, f.Rows[i].LayoutCode, f.Rows[i].Caption, f.Rows[i].InfoIds[1]});
        return r;
    }
    static TMV* row_with_id(TvxForm& f, std::int32_t id)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].InfoIds[1] == id) return &f.Rows[i];
        return nullptr;
    }
    const std::vector<WebPagesArgv>& launches() { return vx::sys::gSystemPlatform.Launches; }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(WebPagesTest, InternetPageOpensTheHomepageWithoutAsking)
{
    TvxForm& f = open(172);
    ASSERT_EQ(rows(f), (std::vector<Row>{{'B', "N.P26", "www.tolm.example", 2300}}));
    TMV& button = f.Rows[1];
    EXPECT_EQ(button.RowGlyph, "SB_Internet");
    EXPECT_EQ(button.Height, 27);
    EXPECT_EQ(f.Frames.Used, 1); // the separator
    ASSERT_EQ(f.Labels.Used, 1);
    // Only the first place holder takes the domain.
    EXPECT_EQ(f.Labels[1].Caption(), "M40200 www.tolm.example %%");

    vx::gTexts.MeldAnswer = false; // a question would refuse
    Abla[page_id::Internet].ActiveElement = &button;
    button.P_Execute();
    // With the answer set to "no", the launch together with an empty message log proves that the
    // button opens the page without a question.
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(launches(), (std::vector<WebPagesArgv>{{"xdg-open", "https://www.tolm.example/index_deu.html"}}));
}

TEST_F(WebPagesTest, ContactPageRows)
{
    TvxForm& f = open(173);
    // The height of the message box is worked out from the current line height, so the check does
    // not depend on a fixed font size.
    const int ten = 10 * f_LineHeight();
    EXPECT_EQ(rows(f), (std::vector<Row>{{'A', "N.X", "T446", 2230},
                                         {'M', "N.X", "T1681", 2240},
                                         {'A', "N.X", "T221", 2220},
                                         {'B', "N.P26", "T754", 2250}}));
    // The value records point at the UserCfg fields themselves: what is typed on the page is what
    // P_SendContactMail() later reads.
    EXPECT_EQ(f.Rows[1].ValueRec, TValueRec(&UserCfg.eMailBetrifft));
    EXPECT_EQ(f.Rows[1].ListIds[1], 2230);
    EXPECT_EQ(f.Rows[1].OnCommit, P_ContactSubjectChosen);
    EXPECT_EQ(f.Rows[2].ValueRec, TValueRec(&UserCfg.eMailNachricht));
    EXPECT_EQ(f.Rows[2].Height, ten);
    EXPECT_EQ(f.Rows[3].ValueRec, TValueRec(&UserCfg.eMailAnlage));
    EXPECT_EQ(f.Rows[3].ListIds[1], 2220);
    EXPECT_EQ(f.Rows[4].RowGlyph, "SB_Mail");
    EXPECT_EQ(f.Rows[4].Height, 27);
    EXPECT_EQ(f.Rows[4].OnExecute, P_SendContactMail);
    EXPECT_EQ(f.Frames.Used, 2); // the two separators
    // Building the page is enough to set this, as the test itself does not touch it.
    EXPECT_EQ(UserCfg.eMailAlsHTML.Code, 1);
}

TEST_F(WebPagesTest, FreshStartAndChosenSubjectsPrefillTheMessage)
{
    // The text number is built from the subject: 1223000000 plus the code, so 200 gives
    // M1223000200 and 300 below gives M1223000300. The "%%" place holders stay in the message as
    // they are.
    const std::string prefill200 = "T2224\r\n\r\nM1223000200 %% %%\r\n\r\nT2143: \r\nT2368: \r\n";
    UserCfg.eMailBetrifft.Code = 7;
    UserCfg.eMailAnlage.Code = 2;
    UserCfg.eMailNachricht.Text = "mine";
    // Without a fresh start the page keeps what the user wrote.
    open(173);
    EXPECT_EQ(UserCfg.eMailNachricht.Text, "mine");
    EXPECT_EQ(UserCfg.eMailAnlage.Code, 2);

    // The flag works once. Building the page sets subject, attachment and message to their
    // starting values and clears the flag, together with the note of a waiting prefill.
    vx::gWebPages.ContactFreshStart = true;
    open(173);
    EXPECT_EQ(UserCfg.eMailBetrifft.Code, 200);
    EXPECT_EQ(UserCfg.eMailAnlage.Code, -1);
    EXPECT_EQ(UserCfg.eMailNachricht.Text, prefill200);
    EXPECT_FALSE(vx::gWebPages.ContactFreshStart);
    EXPECT_EQ(vx::gWebPages.ContactPrefillMessage, 0);

    // Edited, then rebuilt: the prefill happens once only.
    UserCfg.eMailNachricht.Text = "edited";
    open(173);
    EXPECT_EQ(UserCfg.eMailNachricht.Text, "edited");

    // A subject without a code leaves the message; one with a code prefills
    // it with that subject's text on the next build.
    UserCfg.eMailBetrifft.Code = 0;
    P_ContactSubjectChosen();
    EXPECT_EQ(vx::gWebPages.ContactPrefillMessage, 0);
    UserCfg.eMailBetrifft.Code = 300;
    // Only notes the prefill; the message changes when the page is built on the next line, and it
    // then replaces the "edited" text.
    P_ContactSubjectChosen();
    open(173);
    EXPECT_EQ(UserCfg.eMailNachricht.Text, "T2224\r\n\r\nM1223000300 %% %%\r\n\r\nT2143: \r\nT2368: \r\n");
}

TEST_F(WebPagesTest, FailedCheckOpensTheContactPageAtTheFieldToMend)
{
    // The recipient comes from this setting. It has to pass the check, so that the findings below
    // stem from the subject, the message or the attachment.
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "ServiceMail", "service@tolm.example");
    const std::string longBody(40, 'x');
    struct Case {
        const char* subject;
        std::string body;
        std::int32_t attachment;
        const char* finding;
        std::int32_t activeId;
    };
    // The ids name the rows of the contact page: 2230 the subject, 2240 the message, 2220 the
    // attachment. "abc" is too short as a subject, and "zu kurz" with 7 characters is too short as
    // a message.
    const Case cases[] = {
        {"abc", longBody, -1, "M20242", 2230},
        {"Frage", "zu kurz", -1, "M20244", 2240},
        {"Frage", longBody, 2, "M20246", 2220}, // no error report in the program folder
    };
    for (const Case& c : cases) {
        // Starting from page 172 means that P_SendContactMail() has to switch to the contact page
        // by itself.
        open(172); // the check starts from another page
        vx::gTexts.MeldLog.clear();
        vx::sys::gSystemPlatform.Launches.clear();
        UserCfg.eMailBetrifft.Text = c.subject;
        UserCfg.eMailNachricht.Text = c.body;
        UserCfg.eMailAnlage.Code = c.attachment;
        P_SendContactMail();
        ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u) << c.finding;
        EXPECT_EQ(vx::gTexts.MeldLog[0].text.substr(0, 6), c.finding);
        TvxForm* f = f_PageHostForm(page_id::Support);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PageNo, 173) << c.finding;
        // Compares addresses: the active element must be the very row that holds the faulty field.
        EXPECT_EQ(Abla[page_id::Support].ActiveElement, row_with_id(*f, c.activeId)) << c.finding;
        EXPECT_TRUE(launches().empty()) << c.finding; // nothing is sent
    }

    // All fields in order: the mail goes to the mail program.
    std::ofstream(f_ProgramPath("vbx_err.txt")) << "report";
    vx::gTexts.MeldLog.clear();
    UserCfg.eMailBetrifft.Text = "Frage";
    UserCfg.eMailNachricht.Text = longBody;
    UserCfg.eMailAnlage.Code = 2;
    P_SendContactMail();
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    ASSERT_FALSE(launches().empty());
    EXPECT_EQ(launches().back().front(), "xdg-email");
    // The address from the setting is the last argument of the mail program's call.
    EXPECT_EQ(launches().back().back(), "service@tolm.example");
}

} // namespace
