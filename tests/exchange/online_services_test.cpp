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

#include <ctime>

#include <sodium.h>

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

TEST_F(OnlineTest, DownloadFileReportsFailuresAndCreatesTheFolder)
{
    server.set("/d/x.txt", {200, "abc", 0});
    const std::string file = root + "/new/sub/x.txt";
    EXPECT_TRUE(f_DownloadFile(server.url("/d/x.txt"), file));
    EXPECT_EQ(vx::testing::slurp(file), "abc");
    EXPECT_FALSE(f_DownloadFile("  ", file));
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

TEST_F(OnlineTest, LiveUpdateIntervals)
{
    EXPECT_EQ(f_DayNumber(2026, 1, 31), f_DayNumber(2026, 2, 1));
    auto setting = [] { return f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "LiveUpdate"); };
    UserCfg.LiveUpdateAbstand.Code = 888888;
    EXPECT_TRUE(f_LiveUpdateDueOn(2026, 12, 13, 0));
    UserCfg.LiveUpdateAbstand.Code = 999999;
    EXPECT_FALSE(f_LiveUpdateDueOn(2026, 12, 13, 0));
    // The first start only records the day.
    UserCfg.LiveUpdateAbstand.Code = 777777;
    EXPECT_FALSE(f_LiveUpdateDueOn(2026, 12, 12, 6));
    EXPECT_EQ(setting(), std::to_string(f_DayNumber(2026, 12, 12)));
    EXPECT_TRUE(f_LiveUpdateDueOn(2026, 12, 13, 0)); // Sunday, a day later
    EXPECT_FALSE(f_LiveUpdateDueOn(2026, 12, 13, 0)); // the same Sunday again
    EXPECT_FALSE(f_LiveUpdateDueOn(2026, 12, 15, 2)); // later, but no Sunday
    UserCfg.LiveUpdateAbstand.Code = 7;
    EXPECT_FALSE(f_LiveUpdateDueOn(2026, 12, 19, 6));
    EXPECT_TRUE(f_LiveUpdateDueOn(2026, 12, 20, 0));
}

TEST_F(OnlineTest, UpdateNamesStayInsideTheProgramFolder)
{
    const std::pair<const char*, bool> cases[] = {
        {"vbx_MLD.TX$", true}, {"LiveUpdate/x.txt", true},  {"../etc/passwd", false}, {"a/../../b", false},
        {"/etc/passwd", false}, {"\\\\server\\x", false},   {"C:\\x.exe", false},      {"", false},
        {"a..b", true},
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(f_SafeUpdateName(name), ok) << name;
}

class LiveUpdateTest : public OnlineTest {
protected:
    unsigned char pk[crypto_sign_PUBLICKEYBYTES]{};
    unsigned char sk[crypto_sign_SECRETKEYBYTES]{};
    void SetUp() override
    {
        OnlineTest::SetUp();
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(pk, sk);
        char hex[2 * sizeof pk + 1];
        sodium_bin2hex(hex, sizeof hex, pk, sizeof pk);
        vx::gOnline.LiveUpdateKeyHex = hex;
        vx::gOnline.LiveUpdateWritable = true;
        std::filesystem::create_directories(prog + "LiveUpdate");
        std::ofstream(prog + "present.dat") << "x";
        std::ofstream(prog + "LiveUpdate/LUPFileList0.txt") << "present.dat;5;1\r\nold.dat;3;1\r\n";
        P_StartLog(true);
    }
    void publish(const std::string& list, bool sign = true)
    {
        server.set("/LUPFiles/LUPFileList.txt", {200, list, 0});
        unsigned char sig[crypto_sign_BYTES];
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(list.data()), list.size(), sk);
        std::string s(reinterpret_cast<const char*>(sig), sizeof sig);
        if (!sign) s[0] = static_cast<char>(s[0] ^ 1);
        server.set("/LUPFiles/LUPFileList.txt.sig", {200, s, 0});
    }
};

TEST_F(LiveUpdateTest, ComparesTheSignedListWithTheInstalledOne)
{
    struct Case {
        const char* list;
        bool sign;
        int result;
    };
    const Case cases[] = {
        {"present.dat;5;1\r\n\r\n", true, 2},          // same version, file present
        {"missing.dat;5;1\r\n", true, 3},             // same version would not count, but the file is missing
        {"present.dat;6;1\r\n", true, 3},             // newer version
        {"LiveUpdate/LUPFileList0.txt;99;1\r\n", true, 2}, // the installed list itself never counts
        {"../outside.dat;9;1\r\n/abs.dat;9;1\r\n", true, 2}, // refused names
        {"present.dat;6;1\r\n", false, 2},            // a bad signature: the list does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        publish(c.list, c.sign);
        EXPECT_EQ(f_CheckLiveUpdate(), c.result);
        // The downloaded list is gone afterwards.
        EXPECT_FALSE(vx::sys::path_exists(f_CommonUserPath("LUPFileList.txt")));
    }
}

TEST_F(LiveUpdateTest, NoConnectionIsLoggedAsWritten)
{
    EXPECT_EQ(f_CheckLiveUpdate(), 1);
    std::string log;
    ASSERT_TRUE(vx::sys::read_file_whole(vx::protocol_file_path(), log));
    EXPECT_NE(log.find("LiveUpdate: Verbindung nichtn OK"), std::string::npos);
}

TEST_F(LiveUpdateTest, NoCheckWithoutWritableProgramFolder)
{
    publish("missing.dat;5;1\r\n");
    vx::gOnline.LiveUpdateWritable = false;
    EXPECT_EQ(f_CheckLiveUpdate(), 0);
}

TEST_F(OnlineTest, LiveUpdateDueTodayFollowsTheFixedIntervals)
{
    UserCfg.LiveUpdateAbstand.Code = 888888; // always
    EXPECT_TRUE(f_LiveUpdateDue());
    UserCfg.LiveUpdateAbstand.Code = 999999; // never
    EXPECT_FALSE(f_LiveUpdateDue());
}

TEST_F(OnlineTest, DownloaderIsInstalledFromItsFreshCopy)
{
    const std::string fresh = f_LiveUpdatePath("$VozoZeroziza.exe");
    EXPECT_FALSE(f_VozoZerozizaerPresent());
    P_InstallVozoZerozizaer(); // nothing to install
    EXPECT_FALSE(f_VozoZerozizaerPresent());
    std::filesystem::create_directories(f_LiveUpdatePath(""));
    std::ofstream(fresh, std::ios::binary) << "new downloader";
    P_InstallVozoZerozizaer();
    EXPECT_TRUE(f_VozoZerozizaerPresent());
    std::string installed;
    ASSERT_TRUE(vx::sys::read_file_whole(f_LiveUpdatePath("VozoZeroziza.exe"), installed));
    EXPECT_EQ(installed, "new downloader");
    EXPECT_TRUE(vx::sys::is_file(fresh)) << "the fresh copy stays";
}

TEST_F(OnlineTest, StartHintForOneStartInTen)
{
    // From January 2026 on the draw decides; before it the hint never shows.
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    const bool hint_season = t.tm_year + 1900 >= 2026;
    const std::pair<double, bool> draws[] = {{0.0, true}, {0.099, true}, {0.1, false}, {0.9, false}};
    for (const auto& [draw, shown] : draws) {
        vx::gStartup.StartRandom = draw;
        EXPECT_EQ(f_ShowStartHint(), hint_season && shown) << draw;
    }
    vx::gStartup.StartRandom = 0.0;
}

} // namespace
