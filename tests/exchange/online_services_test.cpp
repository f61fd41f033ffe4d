#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "exchange/online_services.h"
#include "shell/start/startup.h"
#include "platform/system/files.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/jpeg.h"
#include "support/env_testing.h"
#include "support/help_window.h"
#include "support/loopback_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using vx::testing::LoopbackHttpServer;

class OnlineTest : public vx::testing::ProgramRootTest {
protected:
    LoopbackHttpServer server;
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::gOnline.HomepageBase = server.url("");
        vx::gOnline.PortalBase = server.url("/portal");
    }
    static std::string jpeg_of_at_least(std::size_t bytes)
    {
        // A noisy picture compresses badly: enough pixels give any size.
        vx::widgets::TBitmap b;
        b.Width = b.Height = 64;
        std::uint32_t x = 12345;
        for (int i = 0; i < 64 * 64; ++i) {
            x = x * 1103515245u + 12345u;
            b.Pixels.push_back(0xFF000000u | (x >> 8));
        }
        std::string j = vx::widgets::encode_jpeg(b, 95);
        EXPECT_GE(j.size(), bytes);
        return j;
    }
};

TEST_F(OnlineTest, TextListsNeedMoreThanAHundredBytes)
{
    server.set("/100", {200, std::string(99, 'a') + "\n", 0});
    server.set("/101", {200, std::string(50, 'a') + "\r\n" + std::string(49, 'b'), 0});
    EXPECT_FALSE(f_DownloadTextList(server.url("/100")).has_value());
    const auto list = f_DownloadTextList(server.url("/101"));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, (std::vector<std::string>{std::string(50, 'a'), std::string(49, 'b')}));
    // A failed download is an empty list, an empty address none.
    const auto failed = f_DownloadTextList(server.url("/missing"));
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->empty());
    EXPECT_FALSE(f_DownloadTextList("").has_value());
}

TEST_F(OnlineTest, PicturesNeedAtLeast1266Bytes)
{
    std::string jpeg = jpeg_of_at_least(1266);
    server.set("/ok.jpg", {200, jpeg, 0});
    // The same picture cut to 1265 bytes is refused before it is decoded.
    server.set("/short.jpg", {200, jpeg.substr(0, 1265), 0});
    // 1266 bytes that are no picture.
    server.set("/junk.jpg", {200, std::string(1266, 'x'), 0});
    vx::widgets::TBitmap b;
    EXPECT_TRUE(f_DownloadJpeg(server.url("/ok.jpg"), b));
    EXPECT_EQ(b.Width, 64);
    vx::widgets::TBitmap none;
    EXPECT_FALSE(f_DownloadJpeg(server.url("/short.jpg"), none));
    EXPECT_FALSE(f_DownloadJpeg(server.url("/junk.jpg"), none));
    EXPECT_FALSE(f_DownloadJpeg(server.url("/missing.jpg"), none));
}

TEST_F(OnlineTest, DownloadCreatesTheFolderAndAFailureLeavesTheFile)
{
    server.set("/d/x.txt", {200, "abc", 0});
    const std::string file = root + "/new/sub/x.txt";
    EXPECT_TRUE(f_DownloadToFileEx(server.url("/d/x.txt"), file));
    EXPECT_EQ(vx::testing::slurp(file), "abc");
    EXPECT_FALSE(f_DownloadToFileEx("  ", file));
    EXPECT_FALSE(f_DownloadToFileEx(server.url("/d/none.txt"), file));
    EXPECT_EQ(vx::testing::slurp(file), "abc");
    EXPECT_TRUE(f_InternetAvailable() == false); // no handshake file on this server
    server.set("/handshake.txt", {200, "ok", 0});
    EXPECT_TRUE(f_InternetAvailable());
    // The answer stays out of the program folder.
    EXPECT_FALSE(vx::sys::path_exists(f_ProgramPath("handshake.txt")));
}

TEST_F(OnlineTest, PortalIndexKeysAndUrls)
{
    const std::string index = "1005abc;pics\\\\a//b.jpg\r\n"
                              "1005ALLGEMEIN;general.pdf\r\n"
                              "2001xyz;data.pdf\r\n" +
                              std::string(60, '#') + ";pad\r\n";
    server.set("/portal/portalindex.txt", {200, index, 0});
    EXPECT_FALSE(f_PortalIndexLoaded());
    EXPECT_FALSE(f_PortalKeyKnown("1005abc;x"));
    ASSERT_TRUE(f_LoadPortalIndex());
    EXPECT_EQ(P_PortalKey(1000, 5, "abc"), "1005abc;;");
    EXPECT_EQ(P_PortalKey(1000, 1005, ""), "1005;;");
    EXPECT_EQ(P_PortalKey(1000, 5, "1234x"), "1234x;");
    EXPECT_EQ(P_PortalKey(1000, -1, "abc"), "");
    EXPECT_TRUE(f_PortalKeyKnown("1005ABC;anything"));
    EXPECT_FALSE(f_PortalKeyKnown("1006abc;"));
    EXPECT_EQ(f_PortalIndexFind("1005abc", ".JPG"), 0);
    EXPECT_EQ(f_PortalIndexFind("2001xyz", ".JPG"), -1);
    EXPECT_EQ(f_PortalIndexFind("", ""), -1);
    EXPECT_EQ(P_PortalPictureUrl("1005abc;"), server.url("/portal/pics/a/b.jpg"));
    EXPECT_EQ(P_PortalProductPictureUrl(1000, 5, "abc"), "");
    EXPECT_EQ(P_PortalGeneralEntry("1005abc"), "pics\\\\a//b.jpg;general.pdf");
    EXPECT_EQ(P_NormalizeUrlSlashes("a\\\\\\\\b//c\\d"), "a/b/c/d");
}

TEST_F(OnlineTest, PortalErrorsAreNotFatal)
{
    EXPECT_FALSE(f_LoadPortalIndex());
    EXPECT_FALSE(f_PortalIndexLoaded());
    EXPECT_EQ(P_PortalPictureUrl("1005abc"), "");
}

// The start's third stage loads the portal index while the windows show;
// the help window's portal buttons then carry the documents of a product
// the selection took over. Without an index the start goes on, with a line
// in the protocol, and the buttons stay empty.
TEST_F(OnlineTest, StartLoadsThePortalIndexOrGoesOnWithoutIt)
{
    const std::string index = "2005ALLGEMEIN;docs/Anleitung!PA!.pdf;docs/Blatt_CE.PDF\r\n" + std::string(90, '#') + ";x\r\n";
    struct Case {
        const char* what;
        std::string portal;                     // the portal address; empty: the test's server
        vx::testing::LoopbackHttpServer::Reply reply; // the server's index
        bool loaded;
    };
    const Case cases[] = {
        {"served", "", {200, index, 0}, true},
        {"not on the server", "", {404, "", 0}, false},
        {"a hundred bytes", "", {200, std::string(100, 'x'), 0}, false},
        {"nothing listens", vx::testing::kClosedPortalUrl, {}, false},
        // Far longer than the start waits: the time limit ends the request.
        {"no answer in time", "", {200, index, 60000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vx::test::HelpWindow help;
        vx::testing::LoopbackHttpServer portal;
        portal.set("/portal/portalindex.txt", c.reply);
        vx::gOnline.PortalBase = c.portal.empty() ? portal.url("/portal") : c.portal;
        P_StartLog(true);
        const auto began = std::chrono::steady_clock::now();
        P_ProgrammStart3();
        const auto waited = std::chrono::steady_clock::now() - began;
        // Without the limit the web layer's own 30 s would pass.
        EXPECT_LT(waited, std::chrono::milliseconds(vx::kPortalIndexTimeLimitMs + 5000));
        EXPECT_EQ(f_PortalIndexLoaded(), c.loaded);
        const std::string protocol = vx::testing::slurp(vx::protocol_file_path());
        EXPECT_NE(protocol.find(c.loaded ? "Portal: Index geladen, 2 Zeilen\r\n"
                                         : "Portal: Index nicht geladen " + P_PortalIndexUrl()),
                  std::string::npos)
            << protocol;
        EXPECT_NE(protocol.find("P_ProgrammStart3 Stop"), std::string::npos);
        // What the heat generator's selection takes over, then the help
        // window for it.
        EDaten.WerzE[1].PortalPfadListe.Text = P_PortalGeneralEntry("2005kessel;;");
        help.form().P_PortalDocuments('W', 1, false, "");
        EXPECT_EQ(help.form().Doc(1).URL, c.loaded ? portal.url("/portal/docs/Anleitung!PA!.pdf") : "");
        EXPECT_EQ(help.form().Doc(2).URL, c.loaded ? portal.url("/portal/docs/Blatt_CE.PDF") : "");
    }
    // Without windows the start loads nothing.
    LoopbackHttpServer portal;
    portal.set("/portal/portalindex.txt", {200, index, 0});
    vx::gOnline.PortalBase = portal.url("/portal");
    vx::gOnline.PortalIndex.clear();
    UiVisible = false;
    P_ProgrammStart3();
    EXPECT_FALSE(f_PortalIndexLoaded());
    EXPECT_TRUE(portal.requests().empty());
}

} // namespace
