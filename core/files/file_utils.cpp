/*
 * Takes paths apart and wraps the system layer's file calls, turning failures into return values
 * and numbered messages. Whole-file writes share one piece of state: f_WriteStringToFile stores
 * its outcome in vx::gProjectFile.LastWriteFailure, f_LastWriteMessage maps that to a message
 * number, and P_SetLastWriteMeld prepares the message from the number. Both therefore describe the
 * latest write, and a caller that wants the reason must ask before it writes another file.
 */
#include "core/files/file_utils.h"

#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/files/project_state.h"
#include "platform/system/files.h"
#include "texts/texts_service.h"

#include <cerrno>

#include <unistd.h>

namespace {

bool is_path_sep(char c) { return c == '/' || c == '\\'; }

// The file name part of a path: after the last folder separator or drive colon.
std::string name_part(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Four tries have three waits between them, so a file held throughout costs the caller about 900
// ms.
constexpr int kWriteTries = 4;
constexpr std::int64_t kWriteRetryMs = 300;
constexpr std::int64_t kRetryMs = 100;

} // namespace

std::string f_FileExt(const std::string& fileName)
{
    // Scanning from the end and stopping at a separator keeps a dot in a folder name out: "a.b/c"
    // gives an empty text, "x.tar.gz" gives "gz".
    for (std::size_t i = fileName.size(); i-- > 0;) {
        const char c = fileName[i];
        if (c == '.') return fileName.substr(i + 1);
        if (is_path_sep(c) || c == '+' || c == ':') return {};
    }
    return {};
}

std::string f_FileBaseName(const std::string& path)
{
    std::string n = name_part(path);
    const std::size_t dot = n.find_last_of('.');
    // Drops the last extension only: "a.b.vbq" gives "a.b".
    if (dot != std::string::npos) n.erase(dot);
    return n;
}

std::string f_ProjectName(const std::string& path)
{
    std::string n = name_part(path);
    // Matches case-sensitively and at the first place found, not just at the end: "a.vbq.bak"
    // becomes "a.bak", while "A.VBQ" stays whole.
    const std::size_t at = n.find(".vbq");
    if (at != std::string::npos) n.erase(at, 4);
    return n;
}

bool f_IsRemovableDrive(const std::string& path)
{
    return vx::sys::is_removable_path(path);
}

std::string f_UrlFileName(const std::string& url)
{
    const std::size_t cut = url.find_last_of('/');
    return cut == std::string::npos ? url : url.substr(cut + 1);
}

bool f_FileExists(const std::string& fileName)
{
    try {
        if (fileName.find_first_of("*?") != std::string::npos) {
            const std::size_t cut = fileName.find_last_of("/\\");
            const std::string folder = cut == std::string::npos ? std::string(".") : fileName.substr(0, cut + 1);
            const std::string pattern = cut == std::string::npos ? fileName : fileName.substr(cut + 1);
            // Wildcards work in the last part only; a pattern in the folder part counts as not
            // found.
            if (folder.find_first_of("*?") != std::string::npos) return false;
            return !vx::sys::first_match(folder, pattern).empty();
        }
        return vx::sys::is_file(fileName);
    } catch (...) {
        return false;
    }
}

bool f_ReadFileToString(const std::string& fileName, std::string& text, bool showMessage,
                        std::int32_t byteCount)
{
    if (vx::sys::read_file_whole(fileName, text, byteCount)) return true;
    if (showMessage) {
        const std::string n = name_part(fileName);
        P_SetMeldById(mkError, n, 20040, {n});
    }
    return false;
}

std::int32_t f_WriteFailureMessage(vx::sys::TWriteFailure failure)
{
    switch (failure) {
    case vx::sys::TWriteFailure::Ownership: return 20051;
    case vx::sys::TWriteFailure::Link:
    case vx::sys::TWriteFailure::NotAFile: return 20052;
    case vx::sys::TWriteFailure::NoFolder: return 96600;
    case vx::sys::TWriteFailure::NoPermission: return 96601;
    case vx::sys::TWriteFailure::ReadOnlyFileSystem: return 96602;
    case vx::sys::TWriteFailure::DiskFull: return 96603;
    case vx::sys::TWriteFailure::WriteProtected: return 96604;
    case vx::sys::TWriteFailure::NameTooLong: return 96605;
    // None lands here too, so the number has meaning only after a failed write.
    default: return 20050;
    }
}

void P_SetLastWriteMeld(const std::string& fileName)
{
    const std::int32_t id = f_LastWriteMessage();
    // Numbers below 96600 take the whole name as their one value; from 96600 on the message takes
    // name and folder separately.
    if (id < 96600) {
        P_SetMeldById(mkError, fileName, id, {fileName});
        return;
    }
    // The reason names the folder as the file system has it, the name as
    // the user gave it.
    const std::size_t cut = fileName.find_last_of('/');
    const std::string name = cut == std::string::npos ? fileName : fileName.substr(cut + 1);
    // A cut at 0 is a file directly in the root, where substr(0, 0) would give an empty folder:
    // "/a.vbq" gives "/", and "a.vbq" gives ".".
    const std::string folder = cut == std::string::npos ? std::string(".") : cut == 0 ? "/" : fileName.substr(0, cut);
    P_SetMeldById(mkError, fileName, id, {name, folder});
}

bool f_WriteStringToFile(const std::string& fileName, const std::string& text, bool showMessage, bool followLink)
{
    // Another program (a virus scanner, a second instance) may hold the file
    // for a moment: retry, letting the message loop run while waiting. A
    // cause that another try cannot remove (a read-only file system, no
    // permission, a full disk, a link or a file that would change hands) is
    // answered at once.
    vx::sys::TWriteOptions options;
    options.FollowLink = followLink;
    vx::sys::TWriteFailure failure = vx::sys::TWriteFailure::None;
    for (int attempt = 1; attempt <= kWriteTries; ++attempt) {
        if (vx::sys::write_file_atomic(fileName, text, options, &failure)) {
            vx::gProjectFile.LastWriteFailure = failure;
            return true;
        }
        if (vx::sys::is_permanent_write_failure(failure)) break;
        if (attempt < kWriteTries) P_Wait(kWriteRetryMs);
    }
    // Must be stored before the message is prepared, which reads its reason from here.
    vx::gProjectFile.LastWriteFailure = failure;
    if (showMessage) P_SetLastWriteMeld(fileName);
    return false;
}

std::int32_t f_LastWriteMessage() { return f_WriteFailureMessage(vx::gProjectFile.LastWriteFailure); }

bool f_DeleteFileRetry(const std::string& fileName, std::int32_t tries)
{
    if (!vx::sys::is_file(fileName)) return false;
    bool deleted = false;
    std::int32_t count = 0;
    // The body runs at least once, even for tries of 0, and waits 100 ms after each try, a
    // successful one included: five failing tries take about half a second.
    do {
        deleted = vx::sys::remove_file(fileName);
        P_Wait(kRetryMs);
        ++count;
    } while (!deleted && count < tries);
    return deleted;
}

bool f_CopyFile(const std::string& sourceFile, const std::string& targetFile)
{
    try {
        return vx::sys::copy_file(sourceFile, targetFile);
    } catch (...) {
        return false;
    }
}
