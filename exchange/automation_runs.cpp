#include "exchange/automation_runs.h"

#include "calc/record/calc_data.h"
#include "core/base/cp1252.h"
#include "calc/run/compute_all.h"
#include "core/environment/folders.h"
#include "core/environment/user_folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/text/text_case.h"
#include "exchange/automat_answer.h"
#include "exchange/automat_result.h"
#include "exchange/automation.h"
#include "exchange/job_reader.h"
#include "pages/check_list.h"
#include "pages/diameter_search.h"
#include "pages/input_check.h"
#include "platform/system/files.h"
#include "platform/system/folder_watch.h"
#include "platform/widgets/tray.h"
#include "shell/run/run_mode.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "shell/project/start_project.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <unistd.h>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>

namespace fs = std::filesystem;
using vx::gAutomation;

namespace {

constexpr const char* kLoopStem = "vbx_autoimp";
// The folder loop's look at an idle folder where no notice of new jobs comes.
constexpr std::chrono::milliseconds kLoopPollStep{200};

// The messages of the runs' own answers (catalogue ids).
constexpr std::int32_t kRunMsgUnreadable = 95612, kRunMsgNotTaken = 95613, kRunMsgLeftInFolder = 95614,
                       kRunMsgNotPlainName = 95618, kRunMsgAnswerNotWritten = 95625,
                       kRunMsgHandedOverAnswered = 95626;

std::string upper(const std::string& s) { return vx::cp1252_upper(s); }

bool starts_with_nocase(const std::string& name, const std::string& stem)
{
    return name.size() >= stem.size() && upper(name.substr(0, stem.size())) == upper(stem);
}
bool ends_with_nocase(const std::string& name, const std::string& tail)
{
    return name.size() >= tail.size() && upper(name.substr(name.size() - tail.size())) == upper(tail);
}

std::int64_t ns_of(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// Size and modification time (ns) of the entry itself, links not followed,
// and its status change time (ns) where `changed` is given; false when it is
// gone.
bool entry_stamp(const std::string& path, std::int64_t& size, std::int64_t& time, std::int64_t* changed = nullptr)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) return false;
    size = st.st_size;
    time = ns_of(st.st_mtim);
    if (changed) *changed = ns_of(st.st_ctim);
    return true;
}

// A job set aside earlier and unchanged since: it is not taken again.
bool set_aside(const std::string& path)
{
    std::int64_t size = 0, time = 0;
    if (!entry_stamp(path, size, time)) return false;
    for (const auto& j : gAutomation.SetAsideJobs)
        if (j.Path == path && j.Size == size && j.Time == time) return true;
    return false;
}

// Creates the folder and each missing parent readable by this user alone,
// whatever the umask; false when it is not a folder afterwards. A link in
// its place is refused.
bool make_private_folder(const std::string& folder)
{
    if (folder.empty()) return false;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec))) return false;
    return vx::sys::create_folders(folder);
}

// The jobs set aside outlive the run: a run of mode 2 answers one job and
// ends, and the next one must not answer a job that stayed again. They are
// kept in the user's state folder, one "<size> <time> <path in hex>" a line,
// and only while the job is there unchanged.
constexpr std::size_t kMostSetAsideJobs = 1000;
constexpr std::int64_t kMaxSetAsideFileBytes = 1024 * 1024;

std::string set_aside_file() { return vx::user_state_path("vbx_setaside.txt"); }

void load_set_aside()
{
    const std::string file = set_aside_file();
    std::string text;
    if (file.empty() || !vx::sys::read_file_whole(file, text, -1, kMaxSetAsideFileBytes)) return;
    auto& list = gAutomation.SetAsideJobs;
    std::size_t at = 0;
    while (at < text.size() && list.size() < kMostSetAsideJobs) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::istringstream line(text.substr(at, end - at));
        at = end + 1;
        vx::TAutomationState::TSetAside j;
        std::string hex;
        if (!(line >> j.Size >> j.Time >> hex) || hex.size() % 2 != 0) continue;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = std::isxdigit(static_cast<unsigned char>(hex[i])) ? std::stoi(hex.substr(i, 2), nullptr, 16) : -1;
            if (hi < 0 || !std::isxdigit(static_cast<unsigned char>(hex[i + 1]))) {
                j.Path.clear();
                break;
            }
            j.Path += static_cast<char>(hi);
        }
        std::int64_t size = 0, time = 0;
        if (!j.Path.empty() && entry_stamp(j.Path, size, time) && size == j.Size && time == j.Time &&
            std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.Path == j.Path; }))
            list.push_back(j);
    }
}

// Written once at the end of a loop pass or a web job, not at each job set
// aside: a run cut off before answers such a job once more, nothing worse.
void store_set_aside()
{
    if (!gAutomation.SetAsideChanged) return;
    gAutomation.SetAsideChanged = false;
    const std::string file = set_aside_file();
    if (file.empty()) return;
    std::string text;
    static constexpr char hexDigits[] = "0123456789abcdef";
    for (const auto& j : gAutomation.SetAsideJobs) {
        text += std::to_string(j.Size) + " " + std::to_string(j.Time) + " ";
        for (unsigned char c : j.Path) {
            text += hexDigits[c >> 4];
            text += hexDigits[c & 15];
        }
        text += "\n";
    }
    make_private_folder(fs::path(file).parent_path().string());
    if (!vx::sys::write_file_atomic(file, text)) P_Log("Job: the list of jobs set aside could not be written");
}

void put_aside(const std::string& path)
{
    vx::TAutomationState::TSetAside j;
    j.Path = path;
    if (!entry_stamp(path, j.Size, j.Time)) return;
    auto& list = gAutomation.SetAsideJobs;
    std::erase_if(list, [&](const auto& e) { return e.Path == path; });
    // A full list first lets go of the jobs that are gone or changed, then
    // of the oldest.
    if (list.size() >= kMostSetAsideJobs)
        std::erase_if(list, [&](const auto& e) {
            std::int64_t size = 0, time = 0;
            return !entry_stamp(e.Path, size, time) || size != e.Size || time != e.Time;
        });
    if (list.size() >= kMostSetAsideJobs) list.erase(list.begin());
    list.push_back(j);
    gAutomation.SetAsideChanged = true;
}

// A job's file name as the runs take it: printable ASCII, no folder
// separator of either kind, no "..". Any other name could reach outside the
// folder once "\\" is read as a separator, or name a file other than the
// one listed once it is converted between code pages.
bool plain_job_name(const std::string& name)
{
    if (name.empty() || name.size() > 200 || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '\\' && c != '/';
    });
}

// The name made plain: every character a plain name may not hold, and each
// second dot of "..", becomes "_".
std::string plain_name_of(const std::string& name)
{
    std::string out;
    for (char c : name) {
        const bool bad = c < 0x20 || c >= 0x7F || c == '\\' || c == '/' || (c == '.' && !out.empty() && out.back() == '.');
        out += bad ? '_' : c;
    }
    return out.substr(0, 200);
}

// The pending jobs "<stem>*.txt" of the folder in name order, at most
// "most" of them; "*.tmp" files, anything that is not a plain file and jobs
// set aside are passed over.
std::vector<std::string> pending_jobs(const std::string& folder, const std::string& stem, std::size_t most)
{
    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!starts_with_nocase(name, stem) || !ends_with_nocase(name, ".txt")) continue;
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        if (set_aside(it->path().string())) continue;
        // Answered in this pass, its answer not yet in place: it leaves the
        // folder with its answer.
        if (std::any_of(gAutomation.BatchJobs.begin(), gAutomation.BatchJobs.end(),
                        [&](const auto& j) { return j.Job == it->path().string(); }))
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    if (names.size() > most) names.resize(most);
    for (std::string& n : names) n = (fs::path(folder) / n).string();
    return names;
}

std::string first_job(const std::string& folder, const std::string& stem)
{
    std::vector<std::string> jobs = pending_jobs(folder, stem, 1);
    return jobs.empty() ? std::string() : jobs.front();
}

// A job is taken once it has held still this long, so that a producer that
// writes it in place (not as "*.tmp" renamed) has finished.
constexpr std::int64_t kSettleNs = 100'000'000;
// The longest a loop answer waits for the others written with it (ns).
constexpr std::int64_t kMostAnswerDelayNs = 100'000'000;
// File times come from the kernel's coarse clock, which may run up to one
// of its steps behind the one that reads the time of day.
std::int64_t stamp_slack_ns()
{
    struct timespec step{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &step) != 0) return 10'000'000; // one tick at 100 Hz
    return static_cast<std::int64_t>(step.tv_sec) * 1000000000LL + step.tv_nsec;
}

std::int64_t steady_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
std::int64_t wall_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

// File systems whose file times the kernel sets from this machine's own
// clock. On any other (a network share with a server clock of its own, a
// user-space file system) a job's times prove nothing, and only looks the
// settle time apart count.
bool f_JobTimesFromOwnClock(const std::string& folder)
{
    struct statfs fs{};
    if (::statfs(folder.c_str(), &fs) != 0) return false;
    switch (static_cast<std::uint32_t>(fs.f_type)) {
    case 0xEF53u:     // ext2, ext3, ext4
    case 0x58465342u: // xfs
    case 0x9123683Eu: // btrfs
    case 0x01021994u: // tmpfs
    case 0x858458F6u: // ramfs
    case 0x794C7630u: // overlay
    case 0xF2F52010u: // f2fs
    case 0x2FC12FC1u: // zfs
    case 0xCA451A4Eu: // bcachefs
        return true;
    default:
        return false;
    }
}

namespace {

using TJobLook = vx::TAutomationState::TJobLook;

bool same_stamps(const TJobLook& a, const TJobLook& b)
{
    return a.Path == b.Path && a.Size == b.Size && a.Time == b.Time && a.Changed == b.Changed;
}

// Size and times of each job; a job that is gone is left out. A job that
// the previous look found just so keeps that look's time.
std::vector<TJobLook> look_at(const std::vector<std::string>& jobs, const std::vector<TJobLook>& previous, std::int64_t now)
{
    std::vector<TJobLook> look;
    for (const std::string& job : jobs) {
        TJobLook j;
        if (!entry_stamp(job, j.Size, j.Time, &j.Changed)) continue;
        j.Path = job;
        j.Since = now;
        for (const TJobLook& p : previous)
            if (same_stamps(p, j)) j.Since = p.Since;
        look.push_back(std::move(j));
    }
    return look;
}

// How long the job has held still as far as is known: since the first look
// that found it as it is, or, where the file times are this machine's, since
// its last change by those times. The status change time is the kernel's
// own: a producer that sets an old modification time cannot fake it.
std::int64_t held_still_ns(const TJobLook& j, bool ownClock, std::int64_t steadyNow, std::int64_t wallNow)
{
    const std::int64_t byLooks = steadyNow - j.Since;
    const std::int64_t byTimes = ownClock ? wallNow - std::max(j.Time, j.Changed) - stamp_slack_ns() : 0;
    return std::max(byLooks, byTimes);
}

// The job's size and modification time are those of the previous look: its
// producer has finished writing it.
bool job_settled(const std::string& path)
{
    std::int64_t size = 0, time = 0;
    if (!entry_stamp(path, size, time)) return false;
    auto& s = gAutomation;
    const bool same = s.SeenJob == path && s.SeenSize == size && s.SeenTime == time;
    s.SeenJob = path;
    s.SeenSize = size;
    s.SeenTime = time;
    return same;
}

// The file name with its first "from" (any case) replaced by "to".
std::string replace_in_name(const std::string& path, const std::string& from, const std::string& to)
{
    fs::path p(path);
    std::string name = p.filename().string();
    const std::size_t at = upper(name).find(upper(from));
    if (at == std::string::npos) return {};
    name.replace(at, from.size(), to);
    return (p.parent_path() / name).string();
}

std::string with_extension(const std::string& path, const std::string& ext)
{
    if (!ends_with_nocase(path, ".txt")) return {};
    return path.substr(0, path.size() - 4) + ext;
}


std::string folder_setting(const std::string& name, const std::string& def)
{
    std::string v = f_GetSetting(HKEY_LOCAL_MACHINE, vx::kVorbexKey, name);
    if (v.empty()) v = f_SettingsRead("vorbex", name);
    // The job folders of a user's engine lie in his data folder: a folder
    // beside the program would be shared by every copy and every user.
    if (v.empty()) v = vx::user_data_path(def);
    return v;
}

void write_back(const std::string& name, const std::string& value)
{
    f_SettingsWrite("vorbex", name, value);
    f_RegWriteString(HKEY_CURRENT_USER, vx::kVorbexKey, name, value);
}

void stop_answer(const std::string& comment)
{
    P_ResetAutomatResult();
    AutomatCheckList.clear();
    gAutomation.JobComment = comment;
}

// Check and calculation of the job in memory; every failure inside is
// swallowed and leaves the grades collected so far.
void check_and_compute(bool allowOptimize)
{
    gAutomation.CalcBegin = vx::TJobClock::now();
    // Each job starts from no results at all: one that the input check
    // refuses answers with nothing the job before it computed (cases, twin
    // cases, summary values, room pressures, counts of the run).
    vx::forget_last_run();
    vx::reset_run_state();
    try {
        if (f_CheckInput(true, true) == 0 && AutomatCheckList.empty() && !JobCheckOnly) {
            if (allowOptimize && JobSimpleInstallation && JobDiameterOptimize) {
                f_OptimizeDiameters();
            } else if (f_ComputeAll(false, std::string(), TInputCheck::DoneByCaller) && ResultsValid) {
                P_CollectAutomatResult();
            } else {
                P_AutomatNoValidResult();
            }
        }
    } catch (...) {
        P_Log("Job: check or calculation failed");
    }
    gAutomation.CalcEnd = vx::TJobClock::now();
}

void unreadable_answer(const std::string& job)
{
    stop_answer("");
    const std::string& why = gAutomation.JobReadError;
    AutomatCheckList.push_back(
        "!" + (why.empty() ? f_JobMessage(kRunMsgUnreadable, {vx::sys::from_os_name(fs::path(job).filename().string())})
                           : why));
}

// A job read but left in its folder is answered this once: it is set aside
// by name and time, and its answer says so.
void set_aside_if_left(const std::string& job)
{
    if (!gAutomation.JobNotRemoved) return;
    put_aside(job);
    const std::string name = vx::sys::from_os_name(fs::path(job).filename().string());
    P_Log("Job: could not be removed, set aside: " + name);
    gAutomation.JobNotices.push_back(f_JobMessage(kRunMsgLeftInFolder, {name}));
}

// The path with its file name made plain.
std::string plain_path(const std::string& path)
{
    const fs::path p(path);
    return (p.parent_path() / plain_name_of(p.filename().string())).string();
}

// A job whose file name is not a plain name is not read: it is answered
// with the reason under a plain answer name and stays set aside.
void refuse_job_name(const std::string& job)
{
    auto& a = gAutomation;
    a.JobLoaded = false;
    a.JobNotTaken = a.JobNotRemoved = false;
    a.JobRefusals.clear();
    a.JobRefusedFiles.clear();
    a.JobNotices.clear();
    a.JobReadError = f_JobMessage(kRunMsgNotPlainName, {plain_name_of(fs::path(job).filename().string())});
    P_Log("Job: name refused: " + plain_name_of(fs::path(job).filename().string()));
}

// An answer that could not be written whole: the job stays where it is,
// and the run says so in its protocol and on the error output and ends with
// a failure instead of going on as if it had answered.
void answer_not_written(const std::string& answer)
{
    const std::string text =
        f_JobMessage(kRunMsgAnswerNotWritten, {vx::sys::from_os_name(fs::path(answer).filename().string())});
    P_Log("Job: " + text);
    std::fprintf(stderr, "%s\n", vx::cp1252_to_utf8(text).c_str());
    gAutomation.AnswerNotWritten = true;
    AutomatRunning = 0;
    vx::gStartup.ExitCode = vx::kExitAnswerNotWritten;
}

// The job's answer is on the disk (its folder synced): the job leaves its
// folder. One that stays all the same is set aside.
void remove_answered_job(const std::string& job)
{
    std::error_code ec;
    while (fs::remove(job, ec)) {
    }
    if (!fs::exists(fs::symlink_status(job, ec))) return;
    put_aside(job);
    P_Log("Job: answered but not removed, set aside: " + plain_name_of(fs::path(job).filename().string()));
}

// Temporary files of answers whose writing was cut off: left over after
// this long, they belong to no write still running.
constexpr std::int64_t kStaleTempSeconds = 60 * 60;
constexpr std::int64_t kTempSweepNs = 10LL * 60 * 1000000000LL;

// Sweeps the folders the runs write (at the start of a run, then every ten
// minutes) for such files.
void sweep_temp_files(const std::vector<std::string>& folders, bool now)
{
    auto& s = gAutomation;
    const std::int64_t t = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch()).count();
    if (!now && t - s.LastTempSweep < kTempSweepNs) return;
    s.LastTempSweep = t;
    for (const std::string& f : folders)
        if (!f.empty()) vx::sys::remove_stale_temp_files(f, kStaleTempSeconds);
}

std::vector<std::string> web_folders()
{
    const auto& f = gAutomation.WebEngineFolders;
    if (f[1].empty()) return {};
    return {f[1], (fs::path(f[1]) / "Imp").string(), f[2]};
}

bool refused_for_what_it_is() { return !gAutomation.JobLoaded && !gAutomation.JobReadError.empty(); }

// The job's refused READ and SAVE names join the answer's errors: the job is
// then answered without a calculation of a project it did not get.
void add_refusals()
{
    for (const std::string& r : gAutomation.JobRefusals) AutomatCheckList.push_back(r);
}

// An answer begins from nothing: no result, no grades, no comment; only the
// job's refused names are in it.
void begin_answer()
{
    ResultsValid = 0;
    P_ResetAutomatResult();
    AutomatCheckList.clear();
    gAutomation.JobComment.clear();
    add_refusals();
}

// The "Imp" folder takes jobs only as a real folder of its own.
bool usable_imp_folder(const std::string& folder)
{
    struct stat st{};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool hmac_hex(const std::string& key, const std::string& data, std::string& out)
{
    if (sodium_init() < 0) return false;
    unsigned char md[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    if (crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size()) != 0 ||
        crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 0 ||
        crypto_auth_hmacsha256_final(&state, md) != 0)
        return false;
    static constexpr char hex[] = "0123456789abcdef";
    out.clear();
    for (unsigned char byte : md) {
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return true;
}

// A regular file (not a link) of this user that no one else may read or write.
bool owner_only_file(const std::string& path)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// The engine secret: the whole content of an owner-only file of this user,
// kept with his settings.
bool engine_secret(std::string& secret)
{
    const std::string path = vx::settings_folder_file("vbx_engine.key");
    if (!owner_only_file(path)) return false;
    if (!vx::sys::read_file_whole(path, secret, -1, 4096)) return false;
    while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
    return secret.size() >= 16;
}

// Accepted nonces outlive the process: each one is kept with its token's
// time in the owner-only file "vbx_engine.nonces" beside the secret, one
// "<unix seconds> <nonce>" a line, as long as a token of that time could
// still be accepted. The secret file's lock keeps two engines started at
// once from both taking the same token. Any doubt refuses the token.
constexpr long long kTokenWindow = 300;
constexpr std::int64_t kMaxNonceFileBytes = 1024 * 1024;

bool take_nonce(const std::string& nonce, long long tokenTime, long long now)
{
    const int lock = ::open(vx::settings_folder_file("vbx_engine.key").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0) return false;
    struct Unlock {
        int fd;
        ~Unlock() { ::close(fd); } // closing drops the lock
    } unlock{lock};
    if (::flock(lock, LOCK_EX) != 0) return false;
    const std::string path = vx::settings_folder_file("vbx_engine.nonces");
    const int made = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    if (!owner_only_file(path)) return false;
    std::string text, kept;
    if (!vx::sys::read_file_whole(path, text, -1, kMaxNonceFileBytes)) return false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t blank = line.find(' ');
        if (blank == 0 || blank == std::string::npos || blank > 12) continue;
        const std::string time = line.substr(0, blank);
        if (!std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        if (std::llabs(now - std::stoll(time)) > kTokenWindow) continue; // could not be replayed any more
        if (line.compare(blank + 1, std::string::npos, nonce) == 0) return false;
        kept += line + "\n";
    }
    kept += std::to_string(tokenTime) + " " + nonce + "\n";
    if (static_cast<std::int64_t>(kept.size()) > kMaxNonceFileBytes) return false;
    return vx::sys::write_file_atomic(path, kept);
}

// The engine's icon in the notification area, where the window layer has one.
void engine_tray(const std::string& title, bool visible)
{
    vx::widgets::TTray* tray = vx::widgets::tray();
    if (tray == nullptr) return;
    vx::widgets::TTraySettings s;
    s.Hint = s.BalloonTitle = title;
    s.BalloonText = f_JobTimeText(vx::TJobClock::now());
    s.BalloonKind = vx::widgets::TBalloonKind::Information;
    s.Visible = visible;
    tray->Apply(s);
}

} // namespace

bool f_AutomatNachSetupStarten() { return ParameterAutomat == 7; }
bool f_AutomatLoopMode() { return ParameterAutomat == 1 || ParameterAutomat == 3 || ParameterAutomat == 8 || ParameterAutomat == 9; }

std::string f_CommonAutomatFolderSet() { return gAutomation.CommonFolder; }

std::string f_CommonAutomatFolder()
{
    const std::string folder = folder_setting("CommonAutomat", "Common Automat");
    write_back("CommonAutomat", folder);
    make_private_folder(folder);
    return folder;
}

std::string f_ClientCode(const std::string& identification)
{
    // The partners' identifications: customer number, "-", firm in capitals.
    static constexpr std::pair<const char*, const char*> kClients[] = {
        {"MRL", "100471-MERIDAX REGIONAL"}, {"JVR", "100582-JOVARA HEIZTECHNIK"},
        {"DUV", "100693-DUVENTA PORTAL"}, {"KZW", "100704-KAZWERK SYSTEME"}};
    const std::string id = upper(identification).substr(0, 9);
    if (!id.empty())
        for (auto [code, entry] : kClients)
            if (std::string(entry).find(id) != std::string::npos) return code;
    return "TWX";
}

bool f_AnswerLoopJob(const std::string& job)
{
    std::string result = replace_in_name(job, kLoopStem, "vbx_autoexp");
    if (result.empty() || result == job) return false;
    const bool plain = plain_job_name(fs::path(job).filename().string());
    struct Keep {
        ~Keep() { gAutomation.KeepJobUntilAnswered = false; }
    } keep;
    gAutomation.KeepJobUntilAnswered = true;
    int rc = 0;
    if (plain) {
        rc = f_ReadJobFile(job, "", "", 0);
    } else {
        refuse_job_name(job);
        result = plain_path(result);
    }
    // A job refused for what it is (a special file, too large) is answered
    // with its error; it asks nothing of the loop, which goes on.
    AutomatRunning = rc == 1 || refused_for_what_it_is() ? 1 : 0;
    set_aside_if_left(job);
    begin_answer();
    if (!gAutomation.JobLoaded) {
        unreadable_answer(job);
    } else if (rc != 1) {
        stop_answer("stopped");
    } else if (!gAutomation.JobRefusals.empty()) {
        // Answered with its refusals: a project the job did not get is not computed.
    } else {
        const std::uint8_t running = AutomatRunning;
        AutomatRunning = 1;
        check_and_compute(false);
        AutomatRunning = running;
    }
    if (!f_WriteAutomatResult(result, "", "", false)) {
        answer_not_written(result);
        return false;
    }
    // The job leaves its folder only after its answer is on the disk: a
    // run cut off before never loses a job, at worst answers it again.
    if (!plain) put_aside(job);
    vx::sys::TStagedWrites* batch = gAutomation.AnswerBatch;
    if (!plain || gAutomation.JobNotRemoved) {
    } else if (batch) {
        gAutomation.BatchJobs.push_back({job, result, batch->staged() - 1});
    } else if (vx::sys::sync_folder(fs::path(result).parent_path().string())) {
        remove_answered_job(job);
    } else {
        answer_not_written(result);
    }
    if (!batch) store_set_aside();
    return true;
}

bool f_AnswerHandedOverJob(const std::string& job)
{
    // The answer lies beside the job, named as the loop names its answers;
    // a job of another name gets "_exp" before its extension.
    const fs::path p(job);
    std::string answer = replace_in_name(job, kLoopStem, "vbx_autoexp");
    if (answer.empty()) answer = (p.parent_path() / (p.stem().string() + "_exp" + p.extension().string())).string();
    answer = plain_path(answer);
    begin_answer();
    if (!gAutomation.JobLoaded) {
        unreadable_answer(job);
    } else if (gAutomation.JobRefusals.empty()) {
        AutomatRunning = 1;
        check_and_compute(false);
        AutomatRunning = 0;
    }
    if (!f_WriteAutomatResult(answer, "", "", false) || !vx::sys::sync_folder(p.parent_path().string())) {
        answer_not_written(answer);
        return false;
    }
    std::printf("%s\n", vx::cp1252_to_utf8(f_JobMessage(kRunMsgHandedOverAnswered, {vx::sys::from_os_name(answer)})).c_str());
    if (!gAutomation.JobNotRemoved) remove_answered_job(job);
    store_set_aside();
    return true;
}

namespace {

// One look of a loop pass at its pending jobs: the jobs that held still.
// A job is taken when its size and times are those of the previous look
// and it has held still for the settle time. One wait, as long as the
// freshest job still needs, serves all jobs; a job new to this pass gets
// its second look after it, and so does one that already held still long
// enough by its times. Without mayWait only jobs new to the look that need
// no wait are taken; one that an earlier look saw, or one that would need a
// wait, stays for the next pass. found: whether any job was pending.
std::vector<std::string> settled_jobs(const std::string& folder, std::size_t most, bool mayWait, bool& found)
{
    auto& previous = gAutomation.LoopLook;
    const std::vector<std::string> jobs = pending_jobs(folder, kLoopStem, most);
    std::int64_t lookTime = steady_ns();
    std::vector<TJobLook> look = look_at(jobs, previous, lookTime);
    found = !look.empty();
    if (look.empty()) {
        previous.clear();
        return {};
    }
    const bool ownClock = f_JobTimesFromOwnClock(folder);
    std::int64_t wait = 0;
    bool allSeen = true;
    const std::int64_t wallNow = wall_ns();
    std::vector<std::string> candidates;
    for (const TJobLook& j : look) {
        const std::int64_t need = kSettleNs - held_still_ns(j, ownClock, lookTime, wallNow);
        if (!mayWait && (need > 0 || j.Since < lookTime)) continue;
        candidates.push_back(j.Path);
        wait = std::max(wait, need);
        allSeen = allSeen && j.Since < lookTime;
    }
    const auto candidate = [&](const std::string& path) {
        return std::find(candidates.begin(), candidates.end(), path) != candidates.end();
    };
    if (mayWait) gAutomation.LoopSettleWait = wait;
    if (!candidates.empty() && (wait > 0 || !allSeen)) {
        previous = look;
        // A millisecond more than needed: the two clocks compared above are
        // read one after the other.
        if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait + 1'000'000));
        lookTime = steady_ns();
        look = look_at(jobs, previous, lookTime);
    }
    std::vector<std::string> settled;
    const std::int64_t wallThen = wall_ns();
    for (const TJobLook& j : look)
        if (candidate(j.Path) && j.Since < lookTime && held_still_ns(j, ownClock, lookTime, wallThen) >= kSettleNs)
            settled.push_back(j.Path);
    previous = std::move(look);
    return settled;
}

} // namespace

int f_AutomatLoopPass(const std::string& folder)
{
    // A pass takes at most this many jobs, so that a folder flooded with
    // jobs still gets its answers synced and a stop job seen in good time.
    constexpr std::size_t kMostJobsPerPass = 64;
    const std::size_t most = f_AutomatLoopMode() ? kMostJobsPerPass : 1;
    gAutomation.LoopSettleWait = 0;
    bool found = false;
    std::vector<std::string> settled = settled_jobs(folder, most, true, found);
    if (!found) return 0;
    // The answers of the jobs taken together reach the disk with one sync
    // and only then replace their targets: a caller never finds an answer
    // that a crash could still take away. A batch is put in place when it
    // has waited long enough, so that a long pass still answers as it goes.
    struct Batch {
        const std::string& folder;
        vx::sys::TStagedWrites writes;
        std::int64_t opened = steady_ns();
        explicit Batch(const std::string& f) : folder(f) { gAutomation.AnswerBatch = &writes; }
        ~Batch()
        {
            gAutomation.AnswerBatch = nullptr;
            gAutomation.BatchJobs.clear();
        }
        // The answers go in place, their folder is synced, and only then do
        // their jobs leave it.
        void put_in_place()
        {
            std::vector<bool> placed;
            writes.commit(&placed);
            opened = steady_ns();
            const auto jobs = std::move(gAutomation.BatchJobs);
            gAutomation.BatchJobs.clear();
            if (jobs.empty()) return;
            const bool durable = vx::sys::sync_folder(folder);
            for (const auto& j : jobs) {
                if (durable && j.Staged < placed.size() && placed[j.Staged]) remove_answered_job(j.Job);
                else answer_not_written(j.Answer);
            }
        }
    } batch(folder);
    int answered = 0;
    bool stop = false;
    while (!settled.empty()) {
        for (const std::string& job : settled) {
            stop = answered > 0 && !AutomatRunning; // a job asked the loop to stop
            if (stop) break;
            std::erase_if(gAutomation.LoopLook, [&](const auto& e) { return e.Path == job; });
            try {
                f_AnswerLoopJob(job);
            } catch (...) {
                P_Log("Job: loop job failed");
            }
            ++answered;
            if (steady_ns() - batch.opened >= kMostAnswerDelayNs) batch.put_in_place();
        }
        // Jobs that came in while these were answered and have held still
        // since join the batch; one that would need a wait is left for the
        // next pass.
        if (stop || !AutomatRunning || static_cast<std::size_t>(answered) >= most) break;
        settled = settled_jobs(folder, most - static_cast<std::size_t>(answered), false, found);
    }
    batch.put_in_place();
    store_set_aside();
    return answered;
}

void P_EngineTrayHint(bool visible) { engine_tray("tolm-engine", visible); }
void P_EngineTrayHintA3(bool visible) { engine_tray("tolm-engine A3", visible); }

void P_AutomatLoop()
{
    AutomatRunning = AutomatRunning ? 0 : 1;
    if (ParameterAutomat == 3) P_EngineTrayHintA3(AutomatRunning != 0);
    if (!AutomatRunning) return; // a second call stops the running loop
    P_Log("P_AutomatLoop");
    const std::string folder = f_CommonAutomatFolder();
    gAutomation.CommonFolder = folder;
    load_set_aside();
    sweep_temp_files({folder}, true);
    bool owed = false;
    // Between passes the loop sleeps until a job comes into the folder, or
    // for the polling step where the folder gives no notice of it.
    std::optional<vx::sys::TFolderWatch> watch;
    if (f_AutomatLoopMode()) watch.emplace(folder); // before the first look: no job comes unnoticed
    const auto isJob = [](std::string_view name) {
        const std::string n(name);
        return starts_with_nocase(n, kLoopStem) && ends_with_nocase(n, ".txt");
    };
    while (AutomatRunning) {
        bool answered = false;
        const std::size_t asideBefore = gAutomation.SetAsideJobs.size();
        try {
            sweep_temp_files({folder}, false);
            answered = f_AutomatLoopPass(folder) > 0;
        } catch (...) {
            P_Log("Job: loop pass failed");
        }
        // The answers of a run of jobs become durable together, once the
        // folder holds no further job (or the loop ends).
        owed = owed || answered;
        if (owed && (!answered || !f_AutomatLoopMode())) owed = !vx::sys::sync_folder(folder);
        // The single pass answers one job; a job that stayed in the folder
        // and was set aside does not count, the pass goes on to the next.
        const bool onlySetAside = answered && gAutomation.SetAsideJobs.size() > asideBefore;
        if (!f_AutomatLoopMode() && !onlySetAside) AutomatRunning = 0;
        else if (!answered) {
            if (!watch) watch.emplace(folder);
            watch->wait(kLoopPollStep, isJob);
        }
    }
    if (owed) vx::sys::sync_folder(folder);
    gAutomation.CommonFolder.clear();
    if (!UiVisible) P_CloseMainForm();
}

namespace {

// An engine ended by a signal takes its heartbeat with it, so that the
// portal does not wait for an engine that is gone. The handler may only
// make calls that are safe in a signal handler: it removes the file named
// in the fixed buffer, then ends the process as the signal would have.
void heartbeat_signal(int sig)
{
    if (gAutomation.HeartbeatPathZ[0] != '\0') ::unlink(gAutomation.HeartbeatPathZ.data());
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void watch_end_signals(const std::string& heartbeat)
{
    auto& z = gAutomation.HeartbeatPathZ;
    const std::string os = vx::sys::os_path(heartbeat);
    if (os.size() >= z.size()) return;
    std::memcpy(z.data(), os.c_str(), os.size() + 1);
    struct sigaction sa{};
    sa.sa_handler = heartbeat_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndSignals) ::sigaction(sig, &sa, nullptr);
}

void unwatch_end_signals()
{
    if (gAutomation.HeartbeatPathZ[0] == '\0') return;
    for (int sig : kEndSignals) ::signal(sig, SIG_DFL);
    gAutomation.HeartbeatPathZ[0] = '\0';
}

} // namespace

void P_WebEngineStart()
{
    P_Log("P_WebEngineStart");
    auto& f = gAutomation.WebEngineFolders;
    f[1] = folder_setting("WebAutomatTransit", "WebAutomat/Transit");
    f[2] = folder_setting("WebAutomatHalde", "WebAutomat/Halde");
    f[3] = folder_setting("WebAutomatVorlagen", "WebAutomat/Vorlagen");
    write_back("WebAutomatTransit", f[1]);
    write_back("WebAutomatHalde", f[2]);
    write_back("WebAutomatVorlagen", f[3]);
    gAutomation.HeartbeatPath = (fs::path(f[1]) / "checkengine.txt").string();
    f_SettingsWrite("vorbex", "CheckEngine", gAutomation.HeartbeatPath);
    watch_end_signals(gAutomation.HeartbeatPath);
    for (int i = 1; i <= 3; ++i) make_private_folder(f[i]);
    make_private_folder((fs::path(f[1]) / "Imp").string());
    load_set_aside();
    sweep_temp_files(web_folders(), true);
    JobProjectPath.clear();
    AutomatRunning = 1;
    P_EngineTrayHint(true);
}

void P_WebEngineTick()
{
    auto& s = gAutomation;
    if (!AutomatRunning || s.TickInProgress) return;
    s.TickInProgress = true;
    struct Done {
        bool& flag;
        ~Done()
        {
            flag = false;
            store_set_aside();
            // An engine that ends takes its heartbeat with it, so the portal
            // sees it gone; the set-up run (mode 7) leaves it for the engine
            // to come.
            if (!AutomatRunning && ParameterAutomat != 7) P_WebEngineStop();
        }
    } done{s.TickInProgress};
    try {
        // The heartbeat: written when missing, touched at every tick.
        if (::utimensat(AT_FDCWD, s.HeartbeatPath.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) != 0)
            vx::sys::write_file_atomic(s.HeartbeatPath, std::string(kHeartbeatText) + "\r\n");
        if (ParameterAutomat == 7) {
            AutomatRunning = 0;
            return;
        }
        const std::string& transit = s.WebEngineFolders[1];
        sweep_temp_files(web_folders(), false);
        const std::string stem = "vbx_imp" + AutomatMarker;
        const std::string job = first_job(transit, stem);
        if (job.empty() || !job_settled(job)) return;
        s.JobBegin = vx::TJobClock::now();
        const std::string name = fs::path(job).filename().string();
        const bool plain = plain_job_name(name);
        const std::string moved = (fs::path(transit) / "Imp" / name).string();
        const std::string result = plain_path(replace_in_name(job, stem, "vbx_exp" + AutomatMarker));
        const std::string resultText = plain_path(replace_in_name(job, stem, "vbx_erg" + AutomatMarker));
        const std::string signal = with_extension(result, ".chk");
        const std::string project =
            (fs::path(s.WebEngineFolders[2]) / fs::path(with_extension(result, ".vbq")).filename()).string();
        if (result.empty() || resultText.empty() || signal.empty() || result == job) return;
        // Every web job starts from the start project with fresh switches.
        P_LoadEditionStartProject();
        EngineClientCode.clear();
        JobProjectPath.clear();
        JobPrintLanguage = 0;
        JobDraft2013 = false;
        // The answer files go in place whole, their folder is synced, and
        // only then does the job leave it.
        const auto answer = [&](const std::string& first, bool checkOnly) {
            f_DeleteFileRetry(result, 20);
            if (!f_WriteAutomatResult(result, signal, first.empty() ? result : first, checkOnly) ||
                !P_WriteResultSection(resultText, checkOnly) || !vx::sys::sync_folder(transit)) {
                answer_not_written(result);
                return false;
            }
            return true;
        };
        struct Keep {
            ~Keep() { gAutomation.KeepJobUntilAnswered = false; }
        } keep;
        s.KeepJobUntilAnswered = true;
        // A job that cannot be taken into "Imp", or whose name is not a
        // plain name, stays where it is: answered once with an error, then
        // set aside so that the jobs after it run.
        const bool impUsable = usable_imp_folder((fs::path(transit) / "Imp").string());
        const int rc = impUsable && plain ? f_ReadJobFile(job, moved, signal, 0) : 0;
        if (!impUsable) s.JobNotTaken = true;
        if (s.JobNotTaken || !plain) {
            P_Log("Job: not taken, set aside: " + plain_name_of(name));
            stop_answer("");
            AutomatCheckList.push_back("!" + (plain ? f_JobMessage(kRunMsgNotTaken, {vx::sys::from_os_name(name)})
                                                    : f_JobMessage(kRunMsgNotPlainName, {plain_name_of(name)})));
            if (answer(result, false)) put_aside(job);
            return;
        }
        AutomatRunning = rc > 0 || refused_for_what_it_is() ? 1 : 0;
        set_aside_if_left(job);
        if (rc == -1) {
            // The job asked for no answer and to end the engine.
            if (!s.JobNotRemoved) remove_answered_job(job);
            return;
        }
        if (rc == 1) s.EngineLastJob = name;
        begin_answer();
        std::string first;
        s.CalcBegin = s.CalcEnd = vx::TJobClock::now();
        if (!s.JobLoaded) {
            unreadable_answer(job);
        } else if (rc == 0) {
            stop_answer("stopped");
        } else if (!s.JobRefusals.empty()) {
            // Answered with its refusals: a project the job did not get is not computed.
        } else {
            check_and_compute(true);
            AutomatRunning = 1;
            if (JobAutoSave) {
                f_DeleteFileRetry(project, 20);
                if (f_SaveFile(project, '/', false)) first = project;
            }
        }
        if (!answer(first, JobCheckOnly) || s.JobNotRemoved) return;
        remove_answered_job(job);
        vx::sys::sync_folder(transit);
    } catch (...) {
        P_Log("Job: engine tick failed");
    }
}

void P_WebEngineStop()
{
    auto& s = gAutomation;
    unwatch_end_signals();
    if (!s.HeartbeatPath.empty()) f_DeleteFileRetry(s.HeartbeatPath, 20);
    AutomatMarker.clear();
    EngineClientCode.clear();
    s.EngineLastJob.clear();
    s.WebEngineFolders.fill(std::string());
    s.HeartbeatPath.clear();
    JobProjectPath.clear();
}

bool f_CheckCallerToken(const std::string& token)
{
    if (token.size() > 256) return false;
    const std::size_t a = token.find('.');
    const std::size_t b = a == std::string::npos ? a : token.find('.', a + 1);
    if (b == std::string::npos) return false;
    const std::string time = token.substr(0, a), nonce = token.substr(a + 1, b - a - 1), mac = token.substr(b + 1);
    if (time.empty() || time.size() > 12 || nonce.size() < 8 || nonce.size() > 64) return false;
    if (!std::all_of(time.begin(), time.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (!std::all_of(nonce.begin(), nonce.end(), [](char c) { return c > ' ' && c < 127; })) return false;
    std::string secret, expected;
    if (!engine_secret(secret) || !hmac_hex(secret, time + "." + nonce, expected)) return false;
    if (mac.size() != expected.size() || sodium_memcmp(mac.data(), expected.data(), mac.size()) != 0) return false;
    const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                              vx::TJobClock::now().time_since_epoch()).count();
    const long long tokenTime = std::stoll(time);
    if (std::llabs(now - tokenTime) > kTokenWindow) return false;
    return take_nonce(nonce, tokenTime, now);
}
