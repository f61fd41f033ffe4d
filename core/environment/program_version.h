#pragma once
// Which system the program runs on, as a small code for decisions and a
// readable name for protocols and printouts, and which version of the
// program file runs ("major.minor.release" for every project-file header, and
// a build number).
//
// The codes are those of the Windows versions the program was written for;
// callers compare them with fixed limits (HKEY_LOCAL_MACHINE writable up to
// 5, "Vista or later" above 7). Linux and any system outside the table get
// kOsCodeOther, which lies above every limit: a current, multi-user system.
#include <cstdint>
#include <string>

// The system's version record.
struct TOSVersionInfoEx {
    std::uint32_t dwOSVersionInfoSize = 0;
    std::uint32_t dwMajorVersion = 0;
    std::uint32_t dwMinorVersion = 0;
    std::uint32_t dwBuildNumber = 0;
    std::uint32_t dwPlatformId = 0;
    std::string szCSDVersion;       // service-pack text, at most 128 characters
    std::uint16_t wServicePackMajor = 0;
    std::uint16_t wServicePackMinor = 0;
    std::uint16_t wSuiteMask = 0;
    std::uint8_t wProductType = 0;  // 1: workstation
    bool ServerR2 = false;          // the system metric of a Server 2003 R2
};

namespace vx {
inline constexpr std::uint32_t kPlatformWin32s = 0;
inline constexpr std::uint32_t kPlatformWindows9x = 1;
inline constexpr std::uint32_t kPlatformNT = 2;
inline constexpr std::uint32_t kPlatformLinux = 100;  // our own: no Windows platform
inline constexpr std::uint8_t kProductWorkstation = 1;
inline constexpr std::uint8_t kOsCodeOther = 22;
inline constexpr std::uint32_t kBasicVersionInfoSize = 148;
inline constexpr std::uint32_t kExtendedVersionInfoSize = 156;

// Code and name of a version record by the table (productName gives the name
// of a system outside the table).
void decode_os_version(const TOSVersionInfoEx& info, const std::string& productName, std::uint8_t& code,
                       std::string& name);
} // namespace vx

void P_GetOSVersionInfo(TOSVersionInfoEx& info);
void P_WindowsVersion(std::uint8_t& code, std::string& name);
std::uint8_t f_WindowsVersionCode();
std::string f_WindowsVersionName();
std::string f_WindowsProductName();
std::string f_ProgramFileVersion(const std::string& filePath);
std::string f_ProgramBuildNumber(const std::string& filePath);
std::string f_HomepageURL();
std::string f_PortalURL();
