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
#include "support/loopback_http_server.h"

#include <gtest/gtest.h>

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

} // namespace
