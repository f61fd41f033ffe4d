/*
 * Checks how a Windows version record is turned into a numeric code and a display name, and how
 * version data of program files is looked up. The decoder gets its record as an argument, so a
 * table can cover many systems on one machine. The other tests ask the running system and program,
 * and mostly check limits where exact values would depend on the machine.
 */
#include "core/environment/program_version.h"
#include "support/env_testing.h"

#include <gtest/gtest.h>

#include <fstream>

using vx::testing::ProgramRootTest;

namespace {

TEST(OsVersion, TableOfVersionRecords)
{
    struct Case {
        std::uint32_t platform, major, minor;
        std::uint8_t product;
        std::uint16_t suite;
        bool r2;
        const char* csd;
        int code;
        const char* name;
    };
    // Version numbers alone do not decide. The three 5.2 rows give 15 with the R2 flag, 16 with
    // suite bit 0x8000 and 7 with product type 1. An unlisted 6.4 gets the "Unbekannte" text,
    // whereas 11.0 takes the system name passed in and still gets the edition suffix; the Linux
    // row gets no suffix.
    const Case cases[] = {
        {2, 6, 1, 1, 0, false, "Service Pack 1", 9, "Windows 7 Professional Service Pack 1"},
        {2, 5, 1, 1, 0x200, false, "Service Pack 3", 5, "Windows XP Home Edition Service Pack 3"},
        {2, 6, 0, 3, 0, false, "Service Pack 2", 17, "Windows Server 2008 Professional Service Pack 2"},
        {1, 4, 10, 0, 0x200, false, "", 2, "Windows 98"},  // no edition suffix outside NT
        {2, 5, 2, 3, 0, true, "", 15, "Windows Server 2003 \"R2\" Professional"},
        {2, 5, 2, 3, 0x8000, false, "", 16, "Windows Home Server Professional"},
        {2, 5, 2, 1, 0, false, "", 7, "Windows XP x64 Professional"},
        {2, 10, 0, 3, 0, false, "", 21, "Windows Server 2016 Professional"},
        {2, 6, 4, 1, 0, false, "", vx::kOsCodeOther, "Unbekannte Windows-Version Professional"},
        {2, 11, 0, 1, 0, false, "", vx::kOsCodeOther, "Some System Professional"},
        {vx::kPlatformLinux, 6, 8, 0, 0, false, "", vx::kOsCodeOther, "Some System"},
    };
    for (const Case& c : cases) {
        // A fresh record for each row keeps values of the previous row from leaking in.
        TOSVersionInfoEx info;
        info.dwPlatformId = c.platform;
        info.dwMajorVersion = c.major;
        info.dwMinorVersion = c.minor;
        info.wProductType = c.product;
        info.wSuiteMask = c.suite;
        info.ServerR2 = c.r2;
        info.szCSDVersion = c.csd;
        std::uint8_t code = 0;
        std::string name;
        vx::decode_os_version(info, "Some System", code, name);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(name, c.name);
    }
}

TEST(OsVersion, ThisSystemIsAboveTheVistaLimit)
{
    // In the table above, 7 is the code of Windows XP x64.
    EXPECT_GT(f_WindowsVersionCode(), 7);
    EXPECT_FALSE(f_WindowsVersionName().empty());
    EXPECT_NE(f_WindowsVersionName(), "Unbekannte Windows-Version");
}

TEST_F(ProgramRootTest, ProgramFileVersionOfTheRunningProgramOnly)
{
    EXPECT_EQ(f_ProgramFileVersion(prog + "vorbex"), "3.0.0");
    EXPECT_NE(f_ProgramBuildNumber(prog + "vorbex"), "?");
    // The file exists, so the "?" comes from its not being the running program and not from a
    // failed open.
    std::ofstream(root + "/other.bin") << "x";
    EXPECT_EQ(f_ProgramFileVersion(root + "/other.bin"), "?");
    EXPECT_EQ(f_ProgramBuildNumber(root + "/other.bin"), "?");
    EXPECT_EQ(f_HomepageURL().rfind("https://", 0), 0u);
    EXPECT_EQ(f_PortalURL().rfind("https://", 0), 0u);
}

} // namespace
