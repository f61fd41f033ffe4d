/*
 * Checks how documents, web addresses and mails are handed to outside programs. A local HTTP
 * server takes the place of the homepage, and the programs that would start are read from the
 * recorded list of launches, as argument vectors. The usual path is a call such as
 * f_OpenWebDocument(), then a look at its result, at the launches and at the messages logged in
 * gTexts.MeldLog. MeldAnswer sets in advance how a question is answered. Launches and messages
 * pile up within a test, so a test clears them or looks at the last entry only.
 */
#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "exchange/online_services.h"
#include "exchange/web_documents.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "support/loopback_http_server.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using vx::testing::LoopbackHttpServer;
using Argv = std::vector<std::string>;

// Gives the tests a running server with a good handshake and a visible user interface, the two
// things without which f_OpenWebDocument() answers false. A test that needs a failure takes one of
// them away.
class WebDocumentsTest : public vx::testing::ProgramRootTest {
protected:
    LoopbackHttpServer server;
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        // The base class sets up first, and the homepage address is replaced after that, so
        // requests for homepage documents go to the local server.
        vx::gOnline.HomepageBase = server.url("");
        server.set("/handshake.txt", {200, "ok", 0});
        UiVisible = true;
    }
    const std::vector<Argv>& launches() { return vx::sys::gSystemPlatform.Launches; }
    std::vector<std::string> meld_heads() const
    {
        std::vector<std::string> heads;
        // A message is logged with its number first, and only the part before the first blank is
        // kept. Without a blank find() gives npos, and substr() then keeps the whole text.
        for (const auto& m : vx::gTexts.MeldLog) heads.push_back(m.text.substr(0, m.text.find(' ')));
        return heads;
    }
};

TEST_F(WebDocumentsTest, AddressesOpenOnlyAsWebPages)
{
    struct Case {
        const char* text;
        const char* opened; // nullptr: nothing starts
    };
    const Case cases[] = {
        {"tolm.example", "https://www.tolm.example"},            // bare host: "www." in front
        {"shop.WWW.tolm.example", "https://shop.WWW.tolm.example"}, // has "www." somewhere
        {"http://tolm.example/a", "http://tolm.example/a"},      // a full address is left alone
        {"tolm.example/x", "https://tolm.example/x"},           // not host-only: no "www."
        {"M(ue)ller.example", "https://www.Mueller.example"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // The list must be emptied for each case, because the checks below compare all of it and
        // not just its last entry.
        vx::sys::gSystemPlatform.Launches.clear();
        EXPECT_EQ(f_OpenUrl(c.text), c.opened != nullptr) << c.text;
        if (c.opened) EXPECT_EQ(launches(), (std::vector<Argv>{{"xdg-open", c.opened}})) << c.text;
        else EXPECT_TRUE(launches().empty()) << c.text;
    }
}

TEST_F(WebDocumentsTest, OrderFormsByLanguage)
{
    // Three languages share no rule with their neighbours here: 1 and 2 have forms of their own, 3
    // and 11 share one, and 13, 23 and even 0 fall to the last one.
    const std::pair<int, const char*> cases[] = {{1, "deu"}, {2, "eng"}, {3, "eur1"}, {11, "eur1"},
                                                 {13, "eur2"}, {23, "eur2"}, {0, "eur2"}};
    for (const auto& [lang, code] : cases) EXPECT_EQ(f_OrderFormCode(lang), code) << lang;

    // Only the form for language 3 is put on the server. The request for language 13 further down
    // must therefore fail.
    server.set("/d_downdoc/order_vorbex_eur1.pdf", {200, "%PDF-1.4 eur1", 0});
    UserCfg.Sprache.Code = 3;
    ASSERT_TRUE(f_OpenWebDocument(107, "", true));
    // Downloaded into the run's own folder, then opened from there.
    ASSERT_EQ(launches().size(), 1u);
    const Argv& open = launches()[0];
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], "xdg-open");
    EXPECT_EQ(std::filesystem::path(open[1]).filename(), "order_vorbex_eur1.pdf");
    EXPECT_EQ(vx::testing::slurp(open[1]), "%PDF-1.4 eur1");
    // The opened path must lie in the download folder, which shows that the local copy is opened
    // and not the address.
    EXPECT_EQ(std::filesystem::path(open[1]).parent_path().string(), vx::gOnline.DownloadFolder);

    // Language 13: the other form, which this server lacks.
    vx::sys::gSystemPlatform.Launches.clear();
    UserCfg.Sprache.Code = 13;
    EXPECT_FALSE(f_OpenWebDocument(107, "", true));
    EXPECT_TRUE(launches().empty());
    EXPECT_EQ(meld_heads().back(), "M20040");
    // The count is exact: each of the two calls asks for the handshake once, the found form takes
    // one request, and the lacking one is tried five times, which makes 8. A change in the number
    // of tries has to be carried over to this line.
    EXPECT_EQ(server.requests().size(), 2u + 1u + 5u); // two handshakes, one eur1, five tries of eur2
}

TEST_F(WebDocumentsTest, DocumentTableEdges)
{
    // No connection: message 20031 and nothing else.
    server.set("/handshake.txt", {404, "", 0});
    EXPECT_FALSE(f_OpenWebDocument(109, "", false));
    // The whole list is compared, so a second message after the failed handshake would fail the
    // test too.
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M20031"});
    // The handshake has to work again, or the numbers below would answer false for want of a
    // connection and not because of the number.
    server.set("/handshake.txt", {200, "ok", 0});
    // Unknown numbers and unconfigured outside services answer false.
    for (int n : {1, 7, 99, 115, 123, 124, 156, 200}) EXPECT_FALSE(f_OpenWebDocument(n, "", false)) << n;
    EXPECT_TRUE(launches().empty());
    // A configured outside service opens in the browser.
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "TopographicMapUrl", "https://{region}.maps.example/");
    // This country code fills the place holder in the configured address: "{region}" becomes
    // "fr-fr".
    CommonData0.GeoNat.Code = 30;
    EXPECT_TRUE(f_OpenWebDocument(6, "", false));
    EXPECT_EQ(launches().back(), (Argv{"xdg-open", "https://fr-fr.maps.example/"}));
    // Without a user interface nothing is opened.
    UiVisible = false;
    EXPECT_FALSE(f_OpenWebDocument(133, "https://a.example/", false));
}

TEST_F(WebDocumentsTest, ProductDocumentHintOnlyOnce)
{
    // The answer stays "no" for the whole test. The first document is therefore refused, and the
    // second can open only if no question is asked.
    vx::gTexts.MeldAnswer = false;
    EXPECT_FALSE(f_OpenWebDocument(134, "https://maker.example/x.html", true));
    EXPECT_TRUE(launches().empty());
    // Answered once; the next document opens without asking.
    EXPECT_TRUE(f_OpenWebDocument(135, "https://maker.example/x.html", true));
    EXPECT_EQ(launches().size(), 1u);
    // Outside documents are never downloaded: they go to the browser.
    EXPECT_TRUE(f_OpenWebDocument(133, "https://elsewhere.example/doc.PDF", false));
    EXPECT_EQ(launches().back(), (Argv{"xdg-open", "https://elsewhere.example/doc.PDF"}));
}

TEST_F(WebDocumentsTest, MailGoesThroughAnArgumentVector)
{
    // Subject and body travel inside an address and are percent-encoded: "?" becomes %3F, a blank
    // %20 and "&" %26, as a bare "&" would begin a new field. The line break CR LF shrinks to a
    // single %0A.
    EXPECT_TRUE(f_SendMail("a.b@x.example", "Line 1\r\nZeile & mehr", "Betreff?"));
    EXPECT_EQ(launches().back(),
              (Argv{"xdg-email", "mailto:a.b@x.example?subject=Betreff%3F&body=Line%201%0AZeile%20%26%20mehr"}));
    const std::string attachment = root + "/vbx_err.txt";
    std::ofstream(attachment) << "report";
    // With an attachment the parts are separate arguments and stay unencoded; the body is one
    // element, whatever characters it holds. The name "Team" does not appear in the call, and the
    // address comes last.
    EXPECT_TRUE(f_MapiSendMail("Team", "service@x.example", "S", "B; rm -rf ~", attachment));
    EXPECT_EQ(launches().back(), (Argv{"xdg-email", "--subject", "S", "--body", "B; rm -rf ~", "--attach",
                                       attachment, "service@x.example"}));
    // A recipient that could pass for an option is refused.
    EXPECT_FALSE(f_MapiSendMail("Team", "--utf8", "S", "B", ""));
    // An attachment that does not exist makes the call fail; the mail is not sent without it.
    EXPECT_FALSE(f_MapiSendMail("Team", "service@x.example", "S", "B", root + "/none.txt"));
}

TEST_F(WebDocumentsTest, ContactMailFindings)
{
    // 32 characters is the shortest body that passes, as the cases with 31 show.
    const std::string body32(32, 'x');
    const std::string existing = root + "/vbx_err.txt";
    std::ofstream(existing) << "report";
    struct Case {
        const char* recipient;
        const char* subject;
        std::string body;
        std::string attachment;
        int finding;
    };
    // A case may have more than one fault, and the missing attachment then wins over the short
    // body. An empty attachment name means none is wanted and is not looked for; 0 means nothing
    // was found.
    const Case cases[] = {
        {"a@b.c", "Frage", body32, "", 20240},           // five characters
        {"service.example", "Frage", body32, "", 20240}, // no at sign
        {"s@x.example", "abc", body32, "", 20242},
        {"s@x.example", "Frage", std::string(31, 'x'), "", 20244},
        {"s@x.example", "Frage", std::string(31, 'x'), root + "/missing.txt", 20246}, // replaces 20244
        {"s@x.example", "Frage", body32, root + "/missing.txt", 20246},
        {"s@x.example", "Frage", body32, existing, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f_ContactMailFinding(c.recipient, c.subject, c.body, c.attachment), c.finding) << c.recipient;
}

TEST_F(WebDocumentsTest, TeachingMaterialAndRemoteSupport)
{
    std::filesystem::create_directories(prog + "DIN18160");
    std::ofstream(prog + "DIN18160/ppview32.exe") << "x";
    std::ofstream(prog + "DIN18160/din18160.ppt") << "x";
    std::ofstream(prog + "gast_4.exe") << "x";
    // Once the remote support has been started, the slide show asks no more.
    ASSERT_TRUE(f_StartRemoteSupport());
    // A question would now be refused, so the slides can open only if none is asked; the empty
    // message log below confirms it.
    vx::gTexts.MeldAnswer = false;
    EXPECT_TRUE(f_ShowDin18160Slides());
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());
    EXPECT_EQ(launches().back(), (Argv{f_ProgramPath("DIN18160/ppview32.exe"), f_ProgramPath("DIN18160/din18160.ppt")}));
    // Only the slides and their viewer were created in the folder, not the PDF, so the call fails
    // with one message.
    EXPECT_FALSE(f_ShowDin18160Pdf());
    EXPECT_EQ(meld_heads(), std::vector<std::string>{"M93320"});
}

TEST_F(WebDocumentsTest, HomepageAddresses)
{
    // A fixed address takes the place of the server's, since these functions only put addresses
    // together.
    vx::gOnline.HomepageBase = "https://www.tolm.example/";
    UserCfg.Sprache.Code = 3;
    EXPECT_EQ(f_HomepageIndexUrl(), "https://www.tolm.example/index_fra.html");
    EXPECT_EQ(f_HomepageDomain(), "www.tolm.example");
    UserCfg.Sprache.Code = 7;
    // Language 7 gets the English download page, whereas language 3 above has an index page of its
    // own.
    EXPECT_EQ(f_HomepageDownloadUrl(), "https://www.tolm.example/index_eng_download.html");
    // The leading ">" is dropped, and doubled separators of either kind become one slash, so the
    // parts a, b and c end up as "a/b/c".
    EXPECT_EQ(P_DocUrlLE(">a\\\\b//c", ".pdf"), "https://www.tolm.example/d_downdoc/LE/a/b/c.pdf");
    EXPECT_FALSE(f_OpenCertifiedDeviceList("Firma & Co"));
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CertifiedDeviceListUrl", "https://verband.example");
    // The maker's name holds the single byte FC. It is turned into the two UTF-8 bytes C3 BC first
    // and percent-encoded after that.
    EXPECT_TRUE(f_OpenCertifiedDeviceList("M\xFCller & Co"));
    EXPECT_EQ(launches().back(),
              (Argv{"xdg-open", "https://verband.example/geraete/liste?hersteller=M%C3%BCller%20%26%20Co"}));
}

} // namespace
