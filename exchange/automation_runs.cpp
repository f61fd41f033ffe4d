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
// A job's name too long for an answer beside it; a web job's project that
// could not be stored.
constexpr std::int32_t kRunMsgNameTooLong = 96700, kRunMsgProjectNotStored = 96701, kRunMsgSettingsNotWritten = 96709;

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
    const auto& list = gAutomation.SetAsideJobs;
    const auto it = list.find(path);
    if (it == list.end()) return false;
    std::int64_t size = 0, time = 0;
    return entry_stamp(path, size, time) && it->second.Size == size && it->second.Time == time;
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
// and only while the job is there unchanged. There is no count beyond which
// one lets go of another: each stands for a file still in a job folder, so
// the list is as long as the folders are full. The file's cap only guards
// the reading against a file that is not ours.
constexpr std::int64_t kMaxSetAsideFileBytes = 256LL * 1024 * 1024;

std::string set_aside_file() { return vx::user_state_path("vbx_setaside.txt"); }

// The entry still stands for the job as it was set aside.
bool still_set_aside(const std::string& path, const vx::TAutomationState::TSetAside& j)
{
    std::int64_t size = 0, time = 0;
    return entry_stamp(path, size, time) && size == j.Size && time == j.Time;
}

void load_set_aside()
{
    const std::string file = set_aside_file();
    std::string text;
    if (file.empty() || !vx::sys::read_file_whole(file, text, -1, kMaxSetAsideFileBytes)) return;
    auto& list = gAutomation.SetAsideJobs;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::istringstream line(text.substr(at, end - at));
        at = end + 1;
        vx::TAutomationState::TSetAside j;
        std::string hex, path;
        if (!(line >> j.Size >> j.Time >> hex) || hex.size() % 2 != 0) continue;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = std::isxdigit(static_cast<unsigned char>(hex[i])) ? std::stoi(hex.substr(i, 2), nullptr, 16) : -1;
            if (hi < 0 || !std::isxdigit(static_cast<unsigned char>(hex[i + 1]))) {
                path.clear();
                break;
            }
            path += static_cast<char>(hi);
        }
        if (!path.empty() && !list.contains(path) && still_set_aside(path, j)) list.emplace(std::move(path), j);
    }
    gAutomation.SetAsideLooked = list.size();
}

// Written at the end of a loop pass or a web job, and before the answer of
// a job set aside in it appears: a run cut off after that answer does not
// answer the job again. Jobs gone or changed are left out. False when the
// list could not be written.
bool store_set_aside()
{
    if (!gAutomation.SetAsideChanged) return true;
    gAutomation.SetAsideChanged = false;
    const std::string file = set_aside_file();
    if (file.empty()) return false;
    auto& list = gAutomation.SetAsideJobs;
    std::erase_if(list, [](const auto& e) { return !still_set_aside(e.first, e.second); });
    gAutomation.SetAsideLooked = list.size();
    std::vector<const std::string*> paths;
    for (const auto& e : list) paths.push_back(&e.first);
    std::sort(paths.begin(), paths.end(), [](const auto* a, const auto* b) { return *a < *b; });
    std::string text;
    static constexpr char hexDigits[] = "0123456789abcdef";
    for (const std::string* p : paths) {
        const auto& j = list.at(*p);
        text += std::to_string(j.Size) + " " + std::to_string(j.Time) + " ";
        for (unsigned char c : *p) {
            text += hexDigits[c >> 4];
            text += hexDigits[c & 15];
        }
        text += "\n";
    }
    make_private_folder(fs::path(file).parent_path().string());
    if (vx::sys::write_file_atomic(file, text)) return true;
    P_Log("Job: the list of jobs set aside could not be written");
    gAutomation.SetAsideChanged = true;
    return false;
}

void put_aside(const std::string& path)
{
    vx::TAutomationState::TSetAside j;
    if (!entry_stamp(path, j.Size, j.Time)) return;
    auto& list = gAutomation.SetAsideJobs;
    list[path] = j;
    gAutomation.SetAsideChanged = true;
    // Jobs that left their folder or changed are let go of whenever the
    // list has doubled since the last look, so that it holds what the
    // folders hold and no more.
    if (list.size() >= 2 * std::max<std::size_t>(gAutomation.SetAsideLooked, 512)) {
        std::erase_if(list, [](const auto& e) { return !still_set_aside(e.first, e.second); });
        gAutomation.SetAsideLooked = list.size();
    }
}

// A job's file name as the runs take it: printable ASCII, no folder
// separator of either kind, no "%" and no "..". Any other name could reach
// outside the folder once "\\" is read as a separator, or name a file other
// than the one listed once it is converted between code pages. A plain
// name reaches its answer unchanged but for its stem.
bool plain_job_name(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '\\' && c != '/' && c != '%';
    });
}

// A name made plain one to one: every character a plain name may not hold,
// and a dot that a dot follows, becomes "%" and its two hex digits. Only
// such names hold "%", so none of them is the answer of a plain name, and
// no two names give one.
std::string escaped_name(const std::string& name)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool bad = c < 0x20 || c >= 0x7F || c == '\\' || c == '/' || c == '%' ||
                         (c == '.' && i + 1 < name.size() && name[i + 1] == '.');
        if (!bad) {
            out += c;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// A name as the protocol and an answer quote it: made plain.
std::string shown_job_name(const std::string& job) { return escaped_name(fs::path(job).filename().string()); }

// The name with the letters from `at` on made those of `to`, each in the
// case the name had there ("imp" gives "exp", "IMP" "EXP", "iMp" "eXp"):
// one to one, so that names that differ only in the case of their stem or
// extension keep answers of their own.
std::string swap_letters(std::string name, std::size_t at, std::string_view to)
{
    if (at + to.size() > name.size()) return {};
    for (std::size_t i = 0; i < to.size(); ++i) {
        char& c = name[at + i];
        const bool capital = c >= 'A' && c <= 'Z';
        c = capital ? static_cast<char>(to[i] - 'a' + 'A') : to[i];
    }
    return name;
}

// The longest file name whose answer the atomic writer can put beside it:
// its temporary file ".<name>.tmpXXXXXX" must fit the system's limit of
// 255 bytes a name.
constexpr std::size_t kMostAnswerNameBytes = 255 - 11;

// The answer of a job: the job's name with the stem's "imp" made `to` (at
// the stem's place) and, where given, its ".txt" made `ext`, in the job's
// case; a name that is not plain made plain one to one. Empty when the
// name cannot be answered whole under a name of its own (too long).
std::string answer_path(const std::string& job, std::size_t stemAt, std::string_view to, std::string_view ext = {})
{
    const fs::path p(job);
    const std::string raw = p.filename().string();
    std::string name = swap_letters(raw, stemAt, to);
    if (!ext.empty() && !name.empty()) name = swap_letters(name, name.size() - ext.size(), ext);
    if (name.empty() || name == raw) return {};
    if (!plain_job_name(raw)) name = escaped_name(name);
    if (name.size() > kMostAnswerNameBytes) return {};
    return (p.parent_path() / name).string();
}

// The stem's "imp" stands after "vbx_auto" in loop jobs, after "vbx_" in
// web jobs.
constexpr std::size_t kLoopStemImpAt = 8, kWebStemImpAt = 4;

std::string loop_answer(const std::string& job) { return answer_path(job, kLoopStemImpAt, "exp"); }

// The answer files of a web job, in the order they appear (the result
// text, the result, its signal), and the project a job stores. All empty
// when the name cannot be answered.
struct TWebAnswer {
    std::string Text, Result, Signal, Project;
};
TWebAnswer web_answer(const std::string& job, const std::string& store)
{
    TWebAnswer a;
    a.Text = answer_path(job, kWebStemImpAt, "erg");
    a.Result = answer_path(job, kWebStemImpAt, "exp");
    a.Signal = answer_path(job, kWebStemImpAt, "exp", "chk");
    const std::string project = answer_path(job, kWebStemImpAt, "exp", "vbq");
    if (!project.empty()) a.Project = (fs::path(store) / fs::path(project).filename()).string();
    if (a.Text.empty() || a.Result.empty() || a.Signal.empty() || a.Project.empty()) return {};
    return a;
}

// A job taken out of its folder before its answer appears waits in the
// folder's hidden subfolder ".vbx_taken", under its own name, until the
// answer is in place.
constexpr const char* kTakenFolder = ".vbx_taken";

std::string taken_folder(const std::string& folder) { return (fs::path(folder) / kTakenFolder).string(); }
std::string taken_marker(const std::string& job)
{
    const fs::path p(job);
    return (p.parent_path() / kTakenFolder / p.filename()).string();
}

// The temporary files the atomic writer left beside the target, newest first.
std::vector<std::string> temp_files_of(const std::string& target)
{
    const fs::path t(target);
    const std::string prefix = "." + t.filename().string() + ".tmp";
    std::vector<std::pair<std::int64_t, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(t.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.size() != prefix.size() + 6 || n.compare(0, prefix.size(), prefix) != 0) continue;
        std::int64_t size = 0, time = 0;
        if (it->is_regular_file(ec) && !it->is_symlink(ec) && entry_stamp(it->path().string(), size, time))
            found.emplace_back(time, it->path().string());
    }
    std::sort(found.begin(), found.end(), std::greater<>());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

// A run killed after it marked jobs taken and before their answers were all
// in place: each such answer lies whole on the disk beside its target (it
// was synced before the job was marked) and goes in place now, in the order
// the answers appear; then the marker goes. answersOf gives a job's answer
// files.
template <class AnswersOf>
void recover_taken_jobs(const std::string& folder, AnswersOf answersOf)
{
    const std::string taken = taken_folder(folder);
    std::error_code ec;
    std::vector<std::string> markers;
    for (fs::directory_iterator it(taken, ec), end; !ec && it != end; it.increment(ec))
        markers.push_back(it->path().filename().string());
    if (markers.empty()) return;
    std::sort(markers.begin(), markers.end());
    for (const std::string& name : markers) {
        for (const std::string& target : answersOf((fs::path(folder) / name).string())) {
            if (target.empty()) continue;
            const std::vector<std::string> temps = temp_files_of(target);
            if (!temps.empty() && ::rename(temps.front().c_str(), target.c_str()) == 0)
                P_Log("Job: answer put in place after an interruption: " + shown_job_name(target));
            for (std::size_t i = 1; i < temps.size(); ++i) ::unlink(temps[i].c_str());
        }
    }
    vx::sys::sync_folder(folder);
    for (const std::string& name : markers) ::unlink((fs::path(taken) / name).c_str());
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


std::string folder_setting(const std::string& name, const std::string& def)
{
    std::string v = f_GetSetting(HKEY_LOCAL_MACHINE, vx::kVorbexKey, name);
    if (v.empty()) v = f_SettingsRead("vorbex", name);
    // The job folders of a user's engine lie in his data folder: a folder
    // beside the program would be shared by every copy and every user.
    if (v.empty()) v = vx::user_data_path(def);
    return v;
}

// The folder in use goes back to the settings, where its callers read it. A
// settings file that takes no writes is said (once a run) in the protocol
// and on the error output; the run goes on with the folder.
void write_back(const std::string& name, const std::string& value)
{
    const bool written = f_SettingsWrite("vorbex", name, value);
    f_RegWriteString(HKEY_CURRENT_USER, vx::kVorbexKey, name, value);
    if (written || gAutomation.SettingsNotWrittenSaid) return;
    gAutomation.SettingsNotWrittenSaid = true;
    const std::string text = f_JobMessage(kRunMsgSettingsNotWritten, {name, value});
    P_Log("Job: " + text);
    std::fprintf(stderr, "%s\n", vx::cp1252_to_utf8(text).c_str());
}

void stop_answer(const std::string& comment)
{
    P_ResetAutomatResult();
    AutomatCheckList.clear();
    AutomatUncheckedList.clear();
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

// A job read but left in its folder is answered this once, and its answer
// says so; it is set aside by name and time as its answer is put in place.
void note_if_left(const std::string& job)
{
    if (!gAutomation.JobNotRemoved) return;
    const std::string name = vx::sys::from_os_name(fs::path(job).filename().string());
    P_Log("Job: could not be removed, set aside: " + name);
    gAutomation.JobNotices.push_back(f_JobMessage(kRunMsgLeftInFolder, {name}));
}

// A job whose file name is not a plain name is not read: it is answered
// with the reason under its name made plain one to one, and stays set aside.
void refuse_job_name(const std::string& job)
{
    auto& a = gAutomation;
    a.JobLoaded = false;
    a.JobNotTaken = a.JobNotRemoved = false;
    a.JobRefusals.clear();
    a.JobRefusedFiles.clear();
    a.JobNotices.clear();
    a.JobReadError = f_JobMessage(kRunMsgNotPlainName, {shown_job_name(job)});
    P_Log("Job: name refused: " + shown_job_name(job));
}

// A job whose name is too long for an answer of its own beside it: it is
// set aside unanswered, and the protocol and the error output say so once.
void set_aside_unanswered(const std::string& job)
{
    if (set_aside(job)) return;
    const std::string text = f_JobMessage(kRunMsgNameTooLong, {shown_job_name(job), std::to_string(kMostAnswerNameBytes)});
    P_Log("Job: " + text);
    std::fprintf(stderr, "%s\n", vx::cp1252_to_utf8(text).c_str());
    put_aside(job);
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

// A job done with (its answer on the disk, or none asked for) leaves its
// folder. One that stays all the same is set aside.
void remove_job(const std::string& job)
{
    std::error_code ec;
    while (fs::remove(job, ec)) {
    }
    if (!fs::exists(fs::symlink_status(job, ec))) return;
    put_aside(job);
    P_Log("Job: answered but not removed, set aside: " + shown_job_name(job));
}

// The answers staged for the jobs of gAutomation.BatchJobs go in place.
// Each job is marked taken first, durably: a job that may leave its folder
// moves into the folder's ".vbx_taken", one that must stay is set aside and
// the list stored. Only then do its answer files replace their targets, and
// the marker goes. A run killed in between finds the marker at its next
// start and puts the answer in place then (recover_taken_jobs), so that a
// job is answered at most once and never lost. A job whose answer did not
// reach the disk whole is not marked: it stays for a later run, which the
// failure ends (answer_not_written).
void place_answers(vx::sys::TStagedWrites& writes, const std::string& folder)
{
    auto jobs = std::move(gAutomation.BatchJobs);
    gAutomation.BatchJobs.clear();
    if (jobs.empty()) {
        writes.commit();
        return;
    }
    std::vector<bool> synced;
    writes.sync_staged(&synced);
    const auto whole = [&](const vx::TAutomationState::TBatchJob& j) {
        return std::all_of(j.Staged.begin(), j.Staged.end(), [&](std::size_t i) { return i < synced.size() && synced[i]; });
    };
    const std::string taken = taken_folder(folder);
    std::vector<std::pair<const vx::TAutomationState::TBatchJob*, std::string>> marked;
    std::vector<const vx::TAutomationState::TBatchJob*> failed, aside;
    for (const auto& j : jobs) {
        if (!whole(j)) {
            failed.push_back(&j);
            continue;
        }
        if (!j.SetAside) {
            const std::string marker = taken_marker(j.Job);
            if (make_private_folder(taken) && ::rename(j.Job.c_str(), marker.c_str()) == 0) {
                marked.emplace_back(&j, marker);
                continue;
            }
            std::error_code ec;
            // Gone meanwhile: nobody can take it again.
            if (!fs::exists(fs::symlink_status(j.Job, ec))) continue;
            P_Log("Job: answered but not removed, set aside: " + shown_job_name(j.Job));
        }
        put_aside(j.Job);
        aside.push_back(&j);
    }
    // The marks reach the disk before any answer does.
    bool durable = true;
    if (!marked.empty()) durable = vx::sys::sync_folder(folder) && vx::sys::sync_folder(taken);
    if (!aside.empty()) durable = store_set_aside() && durable;
    if (!durable) {
        for (const auto& [j, marker] : marked) {
            ::rename(marker.c_str(), j->Job.c_str());
            failed.push_back(j);
        }
        marked.clear();
        for (const auto* j : aside) {
            gAutomation.SetAsideJobs.erase(j->Job);
            gAutomation.SetAsideChanged = true;
            failed.push_back(j);
        }
    }
    for (const auto* j : failed)
        for (std::size_t i : j->Staged) writes.drop(i);
    std::vector<bool> placed;
    writes.commit(&placed);
    vx::sys::sync_folder(folder);
    for (const auto& [j, marker] : marked) {
        const bool in = std::all_of(j->Staged.begin(), j->Staged.end(), [&](std::size_t i) { return i < placed.size() && placed[i]; });
        if (in) {
            ::unlink(marker.c_str());
        } else {
            // Not in place after all: the job goes back for a later run.
            ::rename(marker.c_str(), j->Job.c_str());
            failed.push_back(j);
        }
    }
    std::sort(failed.begin(), failed.end());
    failed.erase(std::unique(failed.begin(), failed.end()), failed.end());
    for (const auto* j : failed) answer_not_written(j->Answer);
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
    AutomatUncheckedList.clear();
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
    const std::string result = loop_answer(job);
    if (result.empty()) {
        set_aside_unanswered(job);
        return false;
    }
    const bool plain = plain_job_name(fs::path(job).filename().string());
    struct Keep {
        ~Keep() { gAutomation.KeepJobUntilAnswered = false; }
    } keep;
    gAutomation.KeepJobUntilAnswered = true;
    int rc = 0;
    if (plain) rc = f_ReadJobFile(job, "", "", 0);
    else refuse_job_name(job);
    // A job refused for what it is (a special file, too large) is answered
    // with its error; it asks nothing of the loop, which goes on.
    AutomatRunning = rc == 1 || refused_for_what_it_is() ? 1 : 0;
    note_if_left(job);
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
    // Outside a loop pass the job's answer is a batch of its own.
    std::optional<vx::sys::TStagedWrites> own;
    if (!gAutomation.AnswerBatch) gAutomation.AnswerBatch = &own.emplace();
    struct Own {
        bool set;
        ~Own()
        {
            if (set) gAutomation.AnswerBatch = nullptr;
        }
    } ownBatch{own.has_value()};
    vx::sys::TStagedWrites& batch = *gAutomation.AnswerBatch;
    const std::size_t at = batch.staged();
    if (!f_WriteAutomatResult(result, "", "", false)) {
        answer_not_written(result);
        return false;
    }
    gAutomation.BatchJobs.push_back({job, result, {at}, !plain || gAutomation.JobNotRemoved});
    if (own) {
        place_answers(*own, fs::path(result).parent_path().string());
        store_set_aside();
    }
    return true;
}

bool f_AnswerHandedOverJob(const std::string& job)
{
    // The answer lies beside the job, named as the loop names its answers;
    // a job of another name gets "_exp" before its extension.
    const fs::path p(job);
    std::string answer = starts_with_nocase(p.filename().string(), kLoopStem) ? loop_answer(job) : std::string();
    if (answer.empty())
        answer = (p.parent_path() / escaped_name(p.stem().string() + "_exp" + p.extension().string())).string();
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
    if (!gAutomation.JobNotRemoved) remove_job(job);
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
    // and only then replace their targets, each job marked taken before its
    // answer appears: a caller never finds an answer that a crash could
    // still take away, nor a job answered twice. A batch is put in place
    // when it has waited long enough, so that a long pass still answers as
    // it goes.
    struct Batch {
        const std::string& folder;
        vx::sys::TStagedWrites writes;
        std::int64_t opened = steady_ns();
        explicit Batch(const std::string& f) : folder(f) { gAutomation.AnswerBatch = &writes; }
        ~Batch()
        {
            // Whatever ended the pass, no answer appears before its job is
            // marked taken.
            try {
                place_answers(writes, folder);
            } catch (...) {
            }
            gAutomation.AnswerBatch = nullptr;
            gAutomation.BatchJobs.clear();
        }
        void put_in_place()
        {
            place_answers(writes, folder);
            opened = steady_ns();
        }
    } batch(folder);
    int answered = 0;
    bool stop = false;
    while (!settled.empty()) {
        for (const std::string& job : settled) {
            stop = answered > 0 && !AutomatRunning; // a job asked the loop to stop
            if (stop) break;
            auto& look = gAutomation.LoopLook;
            const auto seen = [&](const auto& e) { return e.Path == job; };
            look.erase(std::remove_if(look.begin(), look.end(), seen), look.end());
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
    // Answers a killed run left ready go in place before anything is swept.
    recover_taken_jobs(folder, [](const std::string& job) { return std::vector<std::string>{loop_answer(job)}; });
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

// Every signal whose default action ends the process. The portal's own
// stop signals are taken whatever the engine's starter left them at (a
// shell that starts it in the background ignores SIGINT and SIGQUIT for
// it); the others only where they still end the process, so that a signal
// the starter chose to ignore stays ignored and one a tool watches (a
// sanitizer's) stays its.
constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr int kOtherEndSignals[] = {SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU,
                                    SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT, SIGABRT,   SIGBUS,  SIGFPE,
                                    SIGILL,  SIGSEGV, SIGTRAP};

bool ends_by_default(int sig)
{
    struct sigaction old{};
    return ::sigaction(sig, nullptr, &old) == 0 && (old.sa_flags & SA_SIGINFO) == 0 && old.sa_handler == SIG_DFL;
}

void watch_end_signals(const std::string& heartbeat)
{
    auto& z = gAutomation.HeartbeatPathZ;
    const std::string os = vx::sys::os_path(heartbeat);
    if (os.size() >= z.size()) return;
    std::memcpy(z.data(), os.c_str(), os.size() + 1);
    struct sigaction sa{};
    sa.sa_handler = heartbeat_signal;
    sigemptyset(&sa.sa_mask);
    auto& watched = gAutomation.WatchedSignals;
    watched.clear();
    for (int sig : kStopSignals) watched.push_back(sig);
    for (int sig : kOtherEndSignals)
        if (ends_by_default(sig)) watched.push_back(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        if (ends_by_default(sig)) watched.push_back(sig);
    for (int sig : watched) ::sigaction(sig, &sa, nullptr);
}

void unwatch_end_signals()
{
    if (gAutomation.HeartbeatPathZ[0] == '\0') return;
    for (int sig : gAutomation.WatchedSignals) ::signal(sig, SIG_DFL);
    gAutomation.WatchedSignals.clear();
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
    // Answers a killed engine left ready go in place before anything is swept.
    const std::string store = f[2];
    recover_taken_jobs(f[1], [&store](const std::string& job) {
        const TWebAnswer a = web_answer(job, store);
        return std::vector<std::string>{a.Text, a.Result, a.Signal};
    });
    sweep_temp_files(web_folders(), true);
    JobProjectPath.clear();
    AutomatRunning = 1;
    P_EngineTrayHint(true);
}

namespace {

// The answer of a web job: the answer files are staged whole, the job is
// marked taken, and only then do they appear: the result text, the result,
// and last the signal that says the answer is complete. first is the file
// the answer names first (empty: the result). False when the answer could
// not be written.
bool answer_web_job(const std::string& job, const TWebAnswer& files, const std::string& transit,
                    const std::string& first, bool checkOnly, bool setAside)
{
    auto& s = gAutomation;
    f_DeleteFileRetry(files.Result, 20);
    vx::sys::TStagedWrites writes;
    s.AnswerBatch = &writes;
    struct Unset {
        ~Unset() { gAutomation.AnswerBatch = nullptr; }
    } unset;
    if (!P_WriteResultSection(files.Text, checkOnly) ||
        !f_WriteAutomatResult(files.Result, files.Signal, first.empty() ? files.Result : first, checkOnly)) {
        for (std::size_t i = 0; i < writes.staged(); ++i) writes.drop(i);
        writes.commit();
        answer_not_written(files.Result);
        return false;
    }
    std::vector<std::size_t> staged;
    for (std::size_t i = 0; i < writes.staged(); ++i) staged.push_back(i);
    s.BatchJobs.push_back({job, files.Result, staged, setAside});
    place_answers(writes, transit);
    return !s.AnswerNotWritten;
}

// Computes the project of a job taken and stores it where the job asks for
// it; returns the stored project, the file its answer names first, or an
// empty text.
std::string computed_job_project(const TWebAnswer& files)
{
    check_and_compute(true);
    AutomatRunning = 1;
    if (!JobAutoSave) return "";
    f_DeleteFileRetry(files.Project, 20);
    if (f_SaveFile(files.Project, '/', false)) return files.Project;
    // The caller asked for the project: an answer without it says so
    // instead of the result.
    const std::string why = f_JobMessage(kRunMsgProjectNotStored, {shown_job_name(files.Project)});
    P_Log("Job: " + why);
    P_ResetAutomatResult();
    AutomatCheckList.push_back("!" + why);
    return "";
}

} // namespace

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
        const TWebAnswer files = web_answer(job, s.WebEngineFolders[2]);
        if (files.Result.empty()) {
            set_aside_unanswered(job);
            return;
        }
        // Every web job starts from the start project with fresh switches.
        P_LoadEditionStartProject();
        EngineClientCode.clear();
        JobProjectPath.clear();
        JobPrintLanguage = 0;
        JobDraft2013 = false;
        struct Keep {
            ~Keep() { gAutomation.KeepJobUntilAnswered = false; }
        } keep;
        s.KeepJobUntilAnswered = true;
        // A job that cannot be taken into "Imp", or whose name is not a
        // plain name, stays where it is: answered once with an error, then
        // set aside so that the jobs after it run.
        const bool impUsable = usable_imp_folder((fs::path(transit) / "Imp").string());
        const int rc = impUsable && plain ? f_ReadJobFile(job, moved, files.Signal, 0) : 0;
        if (!impUsable) s.JobNotTaken = true;
        if (s.JobNotTaken || !plain) {
            P_Log("Job: not taken, set aside: " + shown_job_name(job));
            stop_answer("");
            AutomatCheckList.push_back("!" + (plain ? f_JobMessage(kRunMsgNotTaken, {vx::sys::from_os_name(name)})
                                                    : f_JobMessage(kRunMsgNotPlainName, {shown_job_name(job)})));
            answer_web_job(job, files, transit, files.Result, false, true);
            return;
        }
        AutomatRunning = rc > 0 || refused_for_what_it_is() ? 1 : 0;
        note_if_left(job);
        if (rc == -1) {
            // The job asked for no answer and to end the engine.
            if (s.JobNotRemoved) put_aside(job);
            else remove_job(job);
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
            first = computed_job_project(files);
        }
        answer_web_job(job, files, transit, first, JobCheckOnly, s.JobNotRemoved);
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
