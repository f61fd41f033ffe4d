/*
 * Turns the system's version record into a small code and a readable name, and reports the version
 * and build of the running program. P_GetOSVersionInfo fills the record from the Linux release
 * data, decode_os_version looks it up in a table of Windows versions, and P_WindowsVersion joins
 * the two; the code and name getters each run that whole path again and drop the half they do not
 * need. File version and build come from compiled-in constants, so they are given only for a path
 * that resolves to the running program, and "?" stands for any other file.
 */
#include "core/environment/program_version.h"

#include "core/base/version.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "core/text/text_helpers.h"

#include <cstdlib>


namespace {

using vx::trim_blanks;

// The running program file, compared by its resolved name.
bool is_running_program(const std::string& path)
{
    if (path.empty()) return false;
    if (path == vx::sys::program_file_path()) return true;
    auto resolve = [](const std::string& p) {
        std::string r;
        // With a null buffer realpath allocates the result itself, so it has to be released with
        // free.
        if (char* real = ::realpath(vx::sys::os_path(p).c_str(), nullptr)) {
            r = real;
            std::free(real);
        }
        return r;
    };
    // realpath yields nothing for a path that does not exist; the empty check keeps two unresolved
    // names from counting as equal. Links are followed on both sides, so a symbolic link to the
    // program matches too.
    const std::string a = resolve(path);
    return !a.empty() && (a == resolve(vx::sys::program_file_path()) || a == resolve("/proc/self/exe"));
}

} // namespace

namespace vx {

void decode_os_version(const TOSVersionInfoEx& info, const std::string& productName, std::uint8_t& code,
                       std::string& name)
{
    name = "Unbekannte Windows-Version";
    // -1 marks "no table hit". It cannot be 0, because 0 is the code of Win32s; at the end -1
    // becomes kOsCodeOther.
    int c = -1;
    const bool ws = info.wProductType == kProductWorkstation;
    const std::uint32_t major = info.dwMajorVersion, minor = info.dwMinorVersion;
    auto pick = [&](int k, const char* n) {
        c = k;
        name = n;
    };
    switch (info.dwPlatformId) {
    case kPlatformWin32s: pick(0, "Win32s"); break;
    case kPlatformWindows9x:
        if (minor == 0) pick(1, "Windows 95");
        else if (minor == 10) pick(2, "Windows 98");
        else if (minor == 90) pick(3, "Windows Millennium Edition");
        break;
    case kPlatformNT:
        if (major == 4) {
            if (minor == 0) pick(6, "Windows NT");
        } else if (major == 5) {
            if (minor == 0) pick(4, "Windows 2000");
            else if (minor == 1) pick(5, "Windows XP");
            else if (minor == 2) {
                // The order matters: the R2 flag wins over the product type, and a workstation is
                // settled before the suite mask, which must equal 0x8000 exactly.
                if (info.ServerR2) pick(15, "Windows Server 2003 \"R2\"");
                else if (ws) pick(7, "Windows XP x64");
                else if (info.wSuiteMask == 0x8000) pick(16, "Windows Home Server");
                else pick(14, "Windows Server 2003");
            }
        } else if (major == 6) {
            if (minor == 0) ws ? pick(8, "Windows Vista") : pick(17, "Windows Server 2008");
            else if (minor == 1) ws ? pick(9, "Windows 7") : pick(18, "Windows Server 2008 R2");
            else if (minor == 2) ws ? pick(10, "Windows 8") : pick(19, "Windows Server 2012");
            else if (minor == 3) ws ? pick(11, "Windows 8.1") : pick(20, "Windows Server 2012 R2");
        } else if (major == 10) {
            if (minor == 0) ws ? pick(12, "Windows 10") : pick(21, "Windows Server 2016");
        } else {
            name = productName;
        }
        break;
    default: name = productName; break;
    }
    if (info.dwPlatformId == kPlatformNT) name += (info.wSuiteMask & 0x200) ? " Home Edition" : " Professional";
    // P_GetOSVersionInfo leaves the service-pack text empty, and the blank joined before it is
    // then trimmed away. A Linux record (platform 100) takes the default branch above, gets no
    // edition suffix and ends as the plain product name with code 22.
    name += " " + info.szCSDVersion.substr(0, 128);
    name = trim_blanks(name);
    code = c < 0 ? kOsCodeOther : static_cast<std::uint8_t>(c);
}

} // namespace vx

void P_GetOSVersionInfo(TOSVersionInfoEx& info)
{
    info = TOSVersionInfoEx{};
    info.dwOSVersionInfoSize = vx::kExtendedVersionInfoSize;
    const vx::sys::TOsRelease r = vx::sys::os_release();
    if (r.sysname.empty()) {
        info = TOSVersionInfoEx{};
        info.dwOSVersionInfoSize = vx::kBasicVersionInfoSize;
        return;
    }
    info.dwPlatformId = vx::kPlatformLinux;
    info.dwMajorVersion = static_cast<std::uint32_t>(r.major);
    info.dwMinorVersion = static_cast<std::uint32_t>(r.minor);
}

void P_WindowsVersion(std::uint8_t& code, std::string& name)
{
    TOSVersionInfoEx info;
    P_GetOSVersionInfo(info);
    vx::decode_os_version(info, f_WindowsProductName(), code, name);
}

std::uint8_t f_WindowsVersionCode()
{
    std::uint8_t code = 0;
    std::string name;
    P_WindowsVersion(code, name);
    return code;
}

std::string f_WindowsVersionName()
{
    std::uint8_t code = 0;
    std::string name;
    P_WindowsVersion(code, name);
    return name;
}

std::string f_WindowsProductName()
{
    // The product name of the installed system (os-release), in place of the
    // registry value of the system the program was written for.
    const std::string n = vx::sys::os_product_name();
    return n.empty() ? std::string("Unknown") : n;
}

std::string f_ProgramFileVersion(const std::string& filePath)
{
    if (!is_running_program(filePath)) return "?";
    return std::to_string(vx::kVersionMajor) + "." + std::to_string(vx::kVersionMinor) + "." +
           std::to_string(vx::kVersionPatch);
}

std::string f_ProgramBuildNumber(const std::string& filePath)
{
    if (!is_running_program(filePath)) return "?";
    return std::to_string(VX_VERSION_BUILD);
}

std::string f_HomepageURL()
{
    return "https://www.tolm.example/";
}

std::string f_PortalURL()
{
    return "https://portal.tolm.example/";
}
