#include "exchange/job_reader.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/heaters/heater_value_states.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "core/environment/protocol.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/files/project_file_format.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/job_keys.h"
#include "exchange/job_lists.h"
#include "exchange/job_value_check.h"
#include "exchange/job_values.h"
#include "exchange/text_export.h"
#include "platform/system/files.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "shell/run/run_mode.h"
#include "shell/project/start_project.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sstream>
#include <thread>
#include <unordered_map>

namespace fs = std::filesystem;
using vx::gAutomation;

namespace {

constexpr std::int64_t kMaxJobBytes = 4 * 1024 * 1024; // a job is a few kB

// The messages of the answers (catalogue ids).
constexpr std::int32_t kMsgProjectMissing = 95600, kMsgProjectNotProject = 95601, kMsgProjectOutside = 95602,
                       kMsgProjectLink = 95603, kMsgProjectUnreadable = 95604, kMsgSaveOutside = 95605,
                       kMsgSaveLink = 95606, kMsgSaveFailed = 95607, kMsgProjectTooLarge = 95608;
constexpr std::int32_t kMsgJobNotAFile = 95610, kMsgJobTooLarge = 95611, kMsgJobUnreadable = 95612,
                       kMsgJobTooManyLines = 95609;
constexpr std::int32_t kMsgUnknownSection = 95620, kMsgUnknownKey = 95621, kMsgKeyBeforeSection = 95622;
constexpr std::int32_t kMsgNotPlainName = 95618, kMsgSaveReserved = 95619, kMsgTooManyFileCommands = 95624;
constexpr std::size_t kMaxJobLines = 100000;
// A job names a few project files; each READ or SAVE (and NEW, which reads
// the start project) costs a whole project file's reading or writing, so
// beyond this many the job would hold the engine far longer than any job
// needs.
constexpr int kMostFileCommands = 16;
// No key is given more often than this: the most any key of the largest
// installation needs (nine resistances of each of 94 items, 60 nodes and
// 30 heat generators) with room to spare. A few keys act on the whole
// project or program each time and are bounded by kMostFileCommands.
constexpr int kMostKeyRepeats = 1000;
// A block key's element set that names no element of the installation
// (error), or some letters that name none (notice); the kinds of element.
constexpr std::int32_t kMsgSetNamesNoElement = 97410, kMsgSetLettersBeyond = 97411, kMsgNounHeater = 97412,
                       kMsgNounConnectingPiece = 97413, kMsgNounChimneySection = 97414, kMsgNounNode = 97415;
constexpr std::int32_t kMsgJobTooManyFiles = 96702, kMsgJobKeyRepeated = 96703, kMsgLanguageNotAvailable = 96704,
                       kMsgPrintNotMade = 96705;

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool delete_repeated(const std::string& path)
{
    if (path.empty()) return false;
    bool any = false;
    std::error_code ec;
    while (fs::remove(path, ec)) any = true;
    return any;
}

// The job's lines. Only a regular file is read, without ever waiting for a
// FIFO or a device, and a job beyond the size or line limit is refused
// whole, never cut: a cut job would be computed from half its keys.
bool load_lines(const std::string& path, std::vector<std::string>& lines, vx::sys::TReadFailure& why,
                bool& tooManyLines)
{
    std::string text;
    tooManyLines = false;
    if (!vx::sys::read_file_whole(path, text, -1, kMaxJobBytes, &why)) return false;
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= kMaxJobLines + 1) {
        tooManyLines = true;
        why = vx::sys::TReadFailure::TooLarge;
        return false;
    }
    lines.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

// A name from the job as it stands in an answer: no line breaks, bounded.
std::string shown_name(const std::string& name)
{
    std::string s = name.substr(0, 200);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return s;
}

void refuse(const std::string& name, const std::string& text)
{
    P_Log("Job: " + text);
    gAutomation.JobRefusals.push_back("!" + text);
    gAutomation.JobRefusedFiles.push_back(name);
}

void refuse(const std::string& name, std::int32_t message) { refuse(name, f_JobMessage(message, {shown_name(name)})); }

// A notice of a job line that was not taken, once per name.
void notice(const std::string& text)
{
    constexpr std::size_t kMostNotices = 100;
    auto& n = gAutomation.JobNotices;
    if (n.size() >= kMostNotices || std::find(n.begin(), n.end(), text) != n.end()) return;
    P_Log("Job: " + text);
    n.push_back(text);
}

// The project has fewer than two strands or every strand's heat-generator
// code leaves a remainder below 2 by 100.
bool f_AllLoadCodesBelow2()
{
    const int n = EDaten.KonzepE.xAnzE.Code;
    if (n < 2) return true;
    for (int k = 1; k <= std::min(n, 30); ++k)
        if (EDaten.KonzepE.AnzWiE[k].Code % 100 >= 2) return false;
    return true;
}

// The language indexes (UserCfg.Sprache) the program has words for.
constexpr int kLanguageGerman = 1, kLanguageEnglish = 2;

constexpr const char* kLanguageCodes[] = {"DEU", "ENG", "FRA", "ITA", "NLD", "ESP", "POL", "CES", "DAN", "SWE",
                                          "NOR", "FIN", "HUN", "SLK", "SLV", "HRV", "RUS", "TUR", "ELL", "ROU",
                                          "BUL", "POR", "EUR"};

void program_key(TJobKey k, const std::string& value, int& stop)
{
    const bool webMode = ParameterAutomat == 8 || ParameterAutomat == 9;
    switch (k) {
    case TJobKey::Auto:
    case TJobKey::WebAuto:
        if ((k == TJobKey::WebAuto) != webMode) return;
        if (value == "0") stop = 0;
        if (value == "-1") stop = -1;
        return;
    case TJobKey::Php: JobPhpForm = value == "1"; return;
    case TJobKey::Engine: JobEngineMode = true; return;
    case TJobKey::AutoSave:
    case TJobKey::WebAutoSave: JobAutoSave = value == "1"; return;
    case TJobKey::AutoCheckOnly:
    case TJobKey::WebAutoCheckOnly: JobCheckOnly = value == "1"; return;
    case TJobKey::AutoPrint:
    case TJobKey::WebAutoPrint: {
        JobPrintLanguage = 1;
        // The runs make no printout: the answer says so rather than let the
        // caller wait for one.
        notice(f_JobMessage(kMsgPrintNotMade, {shown_name(value.substr(0, 60))}));
        if (value.size() < 3) return;
        const std::string up = vx::cp1252_upper(value);
        for (int i = 0; i < 23; ++i)
            if (up == kLanguageCodes[i]) JobPrintLanguage = i + 1;
        return;
    }
    case TJobKey::VbxFunc1:
        JobDraft2013 = value.size() == 8 && std::string_view("13579").find(value[4]) != std::string_view::npos;
        return;
    case TJobKey::VbxLng: {
        // The program's language from this job on, as the user's
        // configuration keeps it; only a language the program has words for.
        const int language = f_IsInteger(value) ? f_StrToIntDef(value, 1) : 1;
        if (language != kLanguageGerman && language != kLanguageEnglish) {
            notice(f_JobMessage(kMsgLanguageNotAvailable, {shown_name(value.substr(0, 60))}));
            return;
        }
        if (UserCfg.Sprache.Code != language) {
            UserCfg.Sprache.Code = language;
            P_LoadLanguage(false);
        }
        return;
    }
    default: return;
    }
}

// Why a job's project file was not read, as the answer's message.
std::int32_t project_refusal(const std::string& path, TJobPathRefusal why)
{
    if (path.empty()) return why == TJobPathRefusal::Link ? kMsgProjectLink : kMsgProjectOutside;
    std::error_code ec;
    const auto status = fs::symlink_status(vx::sys::os_path(path), ec);
    if (!fs::exists(status)) return kMsgProjectMissing;
    if (fs::is_regular_file(status) && fs::file_size(vx::sys::os_path(path), ec) > vx::sys::kMaxProjectFileBytes)
        return kMsgProjectTooLarge;
    if (!f_JobProjectHasHeader(path)) return kMsgProjectNotProject;
    return 0;
}

// A project name of the job is taken only as plain text: a control
// character or a byte the code page leaves undefined is no part of any
// file name the program would write, and never reaches the file system.
bool plain_text_name(const std::string& name)
{
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
    }
    return true;
}

// Counts a READ or SAVE of the job; false (and refused once) beyond the
// limit, or for a name that is not plain text.
bool file_command_allowed(const std::string& value)
{
    if (++gAutomation.JobFileCommands > kMostFileCommands) {
        if (gAutomation.JobFileCommands == kMostFileCommands + 1)
            refuse(value, f_JobMessage(kMsgTooManyFileCommands, {std::to_string(kMostFileCommands)}));
        return false;
    }
    if (!plain_text_name(value)) {
        refuse(value, kMsgNotPlainName);
        return false;
    }
    return true;
}

// The names of jobs, answers, signal files and the heartbeat: a project
// saved under one would be taken as a job or replace another job's answer.
bool reserved_name(const std::string& path)
{
    const std::string name = vx::cp1252_upper(fs::path(vx::sys::os_path(path)).filename().string());
    for (const char* stem : {"VBX_AUTOIMP", "VBX_AUTOEXP", "VBX_IMP", "VBX_EXP", "VBX_ERG"})
        if (name.rfind(stem, 0) == 0) return true;
    return name == "CHECKENGINE.TXT" || vx::sys::is_atomic_temp_name(name) ||
           (name.size() >= 4 && name.compare(name.size() - 4, 4, ".CHK") == 0);
}

void read_project(const std::string& value, bool keepSame)
{
    if (!file_command_allowed(value)) return;
    TJobPathRefusal why = TJobPathRefusal::None;
    const std::string path = f_JobProjectPath(value, &why);
    if (const std::int32_t refusal = project_refusal(path, why)) {
        if (refusal == kMsgProjectTooLarge)
            refuse(value, f_JobMessage(refusal, {shown_name(value),
                                                 std::to_string(vx::sys::kMaxProjectFileBytes / (1024 * 1024))}));
        else
            refuse(value, refusal);
        JobProjectPath.clear();
        return;
    }
    if (keepSame && path == JobProjectPath) return;
    if (f_LoadFile(path, '-', false)) {
        // The project's heat generators are completed as the input check
        // completes them before it checks a project opened in the window:
        // what the project derives (the heat input from the output, the
        // flue-gas values from the load) is derived before the job's lines
        // and the end of the job take every value as given.
        for (int w = 1, n = std::clamp(EDaten.E2B.WerzEN, 0, 30); w <= n; ++w) P_CompleteHeaterData(w);
        // Each heat generator keeps the catalogue copy its file holds, as
        // the opened project keeps it: what the job changes then follows
        // from a catalogue appliance's sheet as it does on the
        // heat-generator page (the working values taken for the sheet would
        // scale a retyped output from itself), and a type the job chooses
        // finds the copy the page's choice finds (a line that leaves a value
        // open keeps the copy's).
        for (int i = 0; i <= 95; ++i) EDaten.AKManH[i] = EDaten.AKManE[i];
        JobProjectPath = path;
        gAutomation.JobFoundProject.reset(); // the blocks after it start from this project
    } else {
        refuse(value, kMsgProjectUnreadable);
        JobProjectPath.clear();
    }
}

void project_key(TJobKey k, const std::string& value)
{
    switch (k) {
    case TJobKey::Project:
        EDaten.AdrE.xxxProjektBez.Text = value;
        UserCfg.ProDateiBezIdProBez.Code = 1;
        return;
    case TJobKey::Official: EDaten.AdrE.Sachbearbeiter.Text = value; return;
    case TJobKey::Date: EDaten.AdrE.Tagesdatum.Text = value; return;
    case TJobKey::New:
        P_LoadEditionStartProject();
        gAutomation.JobFoundProject.reset();
        return;
    case TJobKey::Read:
    case TJobKey::Open:
    case TJobKey::Load: read_project(value, false); return;
    case TJobKey::ReadX:
    case TJobKey::OpenX:
    case TJobKey::LoadX: read_project(value, true); return;
    case TJobKey::Save: {
        // The web engine stores its projects itself (AUTOSAVE).
        if (ParameterAutomat == 8 || ParameterAutomat == 9) return;
        if (!file_command_allowed(value)) return;
        TJobPathRefusal why = TJobPathRefusal::None;
        const std::string path = f_JobProjectPath(value, &why);
        if (path.empty()) {
            refuse(value, why == TJobPathRefusal::Link ? kMsgSaveLink : kMsgSaveOutside);
            return;
        }
        if (reserved_name(path)) {
            refuse(value, kMsgSaveReserved);
            return;
        }
        if (!f_SaveFile(path, '.', false)) refuse(value, kMsgSaveFailed);
        return;
    }
    // The user of an unattended run stays the one of the start.
    case TJobKey::User:
    default: return;
    }
}

void address_key(int g, TJobKey k, const std::string& value)
{
    auto& a = EDaten.AdrE.SubAdresse[g];
    switch (k) {
    case TJobKey::Name1: a.Item[1].Text = value; return;
    case TJobKey::Name2: a.Item[2].Text = value; return;
    case TJobKey::Name3:
    case TJobKey::Name4: a.Item[3].Text = value; return;
    case TJobKey::Address: a.Item[4].Text = value; return;
    case TJobKey::ZipCode: a.Item[5].Text = value; return;
    case TJobKey::City: {
        std::string& t = a.Item[5].Text;
        if (t.empty()) t = value;
        else if (!value.empty()) t += " " + value;
        return;
    }
    case TJobKey::Phone: a.Item[11].Text = value; return;
    case TJobKey::Fax: a.Item[12].Text = value; return;
    case TJobKey::EMail: a.Item[15].Text = value; return;
    case TJobKey::Internet: a.Item[16].Text = value; return;
    default: return;
    }
}

int int_or(const std::string& v, int def)
{
    if (!f_IsInteger(v)) return def;
    return f_StrToIntDef(v, def);
}

bool ignored(const std::string& what)
{
    ++gAutomation.IgnoredJobKeys;
    P_Log("Job: key beyond the installation's tables ignored: " + what);
    return true;
}

// A set of elements as the job gives it: letters, or numbers separated by
// "/" as the export writes them. A number from 10 on stands for its letter
// of the digit alphabet (below 10 digit and letter are the same character).
std::string f_JobLetterList(const std::string& value)
{
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const auto slash = value.find('/', from);
        const std::string part = value.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        const bool number = part.size() >= 2 && part.size() <= 3 &&
                            std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int n = number ? std::stoi(part) : -1;
        if (n >= 10 && n < kDigitAlphabetSize) out += f_DigitChar(n);
        else out += part;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return out;
}

using TSetKind = vx::TAutomationState::TJobSetKind;

// The element set of a block key, kept to be held against the installation
// once the whole job is read (a job may build the installation after it).
void remember_set(const std::string& key, const std::string& given, const std::string& letters, TSetKind kind)
{
    gAutomation.JobBlockSets.push_back(
        {gAutomation.JobLine, shown_name(key.substr(0, 60)), shown_name(given.substr(0, 60)), letters, kind});
}

// The elements of a kind the installation has, as the letters of a set.
std::string installation_letters(TSetKind kind)
{
    std::int32_t n = 0;
    switch (kind) {
    case TSetKind::Heater: n = f_WerzCount(); break;
    case TSetKind::ConnectingPiece: n = f_VerbSectionCount(0); break;
    case TSetKind::ChimneySection: n = f_SchoSectionCount(); break;
    case TSetKind::Node: n = f_NodeCount(); break;
    }
    return f_DigitCharsFrom(1, std::clamp(n, 0, kDigitAlphabetSize - 1));
}

// The installation's elements of a kind as a job writes them ("1/2"); a
// long run is cut after its third ("1/2/3/.../30").
std::string elements_written(const std::string& have)
{
    constexpr std::size_t kWrittenWhole = 5;
    if (have.size() <= kWrittenWhole) return f_ExpNumbersList(have);
    return f_ExpNumbersList(have.substr(0, 3)) + "/.../" + std::to_string(f_DigitValue(have.back()));
}

// What letters of a set stand for, in the program's language: "chimney
// section 10, 11"; a character outside the digit alphabet as it stands.
std::string set_meaning(const std::string& letters, TSetKind kind)
{
    static constexpr std::int32_t nouns[] = {kMsgNounHeater, kMsgNounConnectingPiece, kMsgNounChimneySection,
                                             kMsgNounNode};
    std::string numbers;
    for (char c : letters) {
        const int n = f_DigitValue(c);
        numbers += (numbers.empty() ? "" : ", ") + (n >= 0 ? std::to_string(n) : "\xBB" + std::string(1, c) + "\xAB");
    }
    return f_JobMessage(nouns[static_cast<int>(kind)], {}) + " " + (numbers.empty() ? "\x96" : numbers);
}

// Each block key's set against the installation the job leaves: a set that
// names none of its elements would take the block's values from the
// elements that had them (a product or a geometry lost, "no valid value" in
// every case), so the job is refused with what the value would mean; letters
// beyond the installation beside valid ones are named in a notice.
void check_block_sets()
{
    auto& a = gAutomation;
    if (f_StrandCount() < 1) return; // no installation to hold the sets against
    for (const auto& set : a.JobBlockSets) {
        const std::string have = installation_letters(set.Kind);
        if (have.empty()) continue; // nothing of the kind that a set could take away
        std::string beyond;
        bool serves = false;
        for (char c : set.Letters) {
            if (vx::has_letter(have, c)) serves = true;
            else if (c != ' ' && !vx::has_letter(beyond, c)) beyond += c;
        }
        if (beyond.empty() && serves) continue;
        const std::string line = std::to_string(set.Line);
        if (serves) {
            notice(f_JobMessage(kMsgSetLettersBeyond,
                                {line, set.Value, set.Key, set_meaning(beyond, set.Kind), elements_written(have)}));
            continue;
        }
        const std::string text =
            f_JobMessage(kMsgSetNamesNoElement,
                         {line, set.Value, set.Key, set_meaning(beyond, set.Kind), elements_written(have)});
        P_Log("Job: " + text);
        if (a.JobRefusals.empty()) vx::forget_last_run();
        a.JobRefusals.push_back("!" + text);
        a.JobRefusedFiles.push_back(set.Key);
    }
}

// The data a block key opens: the records of one data set of its kind.
enum class TBlockData { Heater, Room, ConnectorStructure, ConnectorGeometry, ChimneyStructure, ChimneyGeometry, Node };

// The project as the job found it before its first block key.
const TEDaten& found_project()
{
    auto& s = gAutomation;
    if (!s.JobFoundProject) s.JobFoundProject = std::make_shared<const TEDaten>(EDaten);
    return *s.JobFoundProject;
}

// The set of the found project that holds the first element of the letters;
// -1 when none does.
template <int Hi>
int found_set(const Arr<TE2BVar, 1, Hi>& sets, int count, const std::string& letters)
{
    for (char c : letters) {
        if (f_DigitValue(c) < 1) continue;
        for (int m = 1; m <= std::min(count, Hi); ++m)
            if (vx::has_letter(sets[m].Text, c)) return m;
        return -1;
    }
    return -1;
}

// The records of data set m of the found project become those of set n.
void copy_set_records(TBlockData kind, const TEDaten& f, int m, int n)
{
    auto& d = EDaten;
    switch (kind) {
    case TBlockData::Heater:
        d.WerzE[n] = f.WerzE[m];
        d.WerzH[n] = f.WerzH[m];
        d.WTE[n] = f.WTE[m];
        d.RSSE[n] = f.RSSE[m];
        d.WAKE[n] = f.WAKE[m];
        d.HGZE[n] = f.HGZE[m];
        return;
    case TBlockData::Room: d.LvbE[n] = f.LvbE[m]; return;
    case TBlockData::ConnectorStructure:
        d.AKManE[f_VerbToAKItem(n)] = f.AKManE[f_VerbToAKItem(m)];
        d.AKManH[f_VerbToAKItem(n)] = f.AKManH[f_VerbToAKItem(m)];
        return;
    case TBlockData::ConnectorGeometry: d.AKGeoE[f_VerbToAKItem(n)] = f.AKGeoE[f_VerbToAKItem(m)]; return;
    case TBlockData::ChimneyStructure:
        d.AKManE[n] = f.AKManE[m];
        d.AKManH[n] = f.AKManH[m];
        return;
    case TBlockData::ChimneyGeometry: d.AKGeoE[n] = f.AKGeoE[m]; return;
    case TBlockData::Node: d.KnoE[n] = f.KnoE[m]; return;
    }
}

// A block key opens data set n for the elements of its letters. A project
// keeps its sets in the order they were made (the stove's set before the
// boiler's), so in the project the job read those elements may have their
// records in another set than n: the block starts from the elements' own
// records. A job that names the elements as the project groups them, in any
// order, changes nothing then, and the values after a key change the
// elements it names, never those whose records happened to sit in set n.
void follow_elements(TBlockData kind, int n, const std::string& letters)
{
    const TEDaten& f = found_project();
    const TE2B& e = f.E2B;
    int m = -1;
    switch (kind) {
    case TBlockData::Heater: m = found_set(e.WerzES, e.WerzEN, letters); break;
    case TBlockData::Room: m = found_set(e.WARaumES, e.WARaumEN, letters); break;
    case TBlockData::ConnectorStructure: m = found_set(e.VManES, e.VManEN, letters); break;
    case TBlockData::ConnectorGeometry: m = found_set(e.VGeoES, e.VGeoEN, letters); break;
    case TBlockData::ChimneyStructure: m = found_set(e.SManES, std::min(e.SManEN, 32), letters); break;
    case TBlockData::ChimneyGeometry: m = found_set(e.SGeoES, std::min(e.SGeoEN, 32), letters); break;
    case TBlockData::Node: m = found_set(e.KnoES, e.KnoEN, letters); break;
    }
    if (m >= 1 && m != n) copy_set_records(kind, f, m, n);
}

// Opens the next data set of a block key: its number, or 0 when the table
// is full (the block's keys are then dropped). The set takes the key's
// element letters and starts from the records its elements had in the
// project the job read.
template <int Hi>
int open_set(std::int32_t& counter, int most, TBlockData kind, std::int32_t& count, Arr<TE2BVar, 1, Hi>& sets,
             const std::string& value)
{
    if (counter >= most) {
        gAutomation.JobBlock = -1;
        return 0;
    }
    const int n = ++counter;
    follow_elements(kind, n, value);
    count = n;
    sets[n].Text = value;
    return n;
}

// Elements of the installation that had records in the found project and
// that no set of the job names keep them, in a set of their own after the
// job's: a job that opens the block of one heat generator or section to
// change it leaves the others as the project has them, rather than without
// any data.
template <int Hi>
void keep_unnamed(TBlockData kind, Arr<TE2BVar, 1, Hi>& sets, std::int32_t& count, const Arr<TE2BVar, 1, Hi>& found,
                  std::int32_t foundCount, int most, const std::string& have)
{
    const TEDaten& f = *gAutomation.JobFoundProject;
    std::string named;
    for (int n = 1; n <= std::min(count, most); ++n) named += sets[n].Text;
    for (int m = 1; m <= std::min(foundCount, most) && count < most; ++m) {
        std::string kept;
        for (char c : found[m].Text)
            if (f_DigitValue(c) >= 1 && vx::has_letter(have, c) && !vx::has_letter(named, c) && !vx::has_letter(kept, c))
                kept += c;
        if (kept.empty()) continue;
        const int n = ++count;
        sets[n].Text = kept;
        copy_set_records(kind, f, m, n);
        named += kept;
    }
}

void keep_unnamed_elements()
{
    auto& s = gAutomation;
    if (!s.JobFoundProject || f_StrandCount() < 1) return;
    const TE2B& f = s.JobFoundProject->E2B;
    auto& e = EDaten.E2B;
    const std::string heaters = installation_letters(TSetKind::Heater);
    const std::string pieces = installation_letters(TSetKind::ConnectingPiece);
    const std::string sections = installation_letters(TSetKind::ChimneySection);
    if (s.JobHeaterNo > 0) keep_unnamed(TBlockData::Heater, e.WerzES, e.WerzEN, f.WerzES, f.WerzEN, 30, heaters);
    if (s.JobRoomNo > 0) keep_unnamed(TBlockData::Room, e.WARaumES, e.WARaumEN, f.WARaumES, f.WARaumEN, 30, heaters);
    if (s.JobConnStructNo > 0)
        keep_unnamed(TBlockData::ConnectorStructure, e.VManES, e.VManEN, f.VManES, f.VManEN, 62, pieces);
    if (s.JobConnGeoNo > 0)
        keep_unnamed(TBlockData::ConnectorGeometry, e.VGeoES, e.VGeoEN, f.VGeoES, f.VGeoEN, 62, pieces);
    if (s.JobChimStructNo > 0)
        keep_unnamed(TBlockData::ChimneyStructure, e.SManES, e.SManEN, f.SManES, f.SManEN, 32, sections);
    if (s.JobChimGeoNo > 0)
        keep_unnamed(TBlockData::ChimneyGeometry, e.SGeoES, e.SGeoEN, f.SGeoES, f.SGeoEN, 32, sections);
    if (s.JobNodeNo > 0)
        keep_unnamed(TBlockData::Node, e.KnoES, e.KnoEN, f.KnoES, f.KnoEN, 60, installation_letters(TSetKind::Node));
}

// A key that opens the next element of its kind (a heat generator, an
// installation room, a node; structure_key the structures and geometries):
// the keys after it up to the next such key describe that element. An
// element beyond the installation's tables drops its keys.
bool element_key(TJobKey k, const std::string& key, const std::string& value, const std::string& given)
{
    auto& s = gAutomation;
    auto& e2b = EDaten.E2B;
    switch (k) {
    case TJobKey::Heater: {
        const int n = open_set(s.JobHeaterNo, 30, TBlockData::Heater, e2b.WerzEN, e2b.WerzES, value);
        if (n == 0) return ignored(key + "=" + value);
        remember_set(key, given, value, TSetKind::Heater);
        s.JobBlock = 61;
        s.JobResistanceNo = 0;
        EDaten.WerzE[n].QNminAngegeben.Code = 1;
        EDaten.WerzH[n].QNminAngegeben.Code = 1;
        return true;
    }
    case TJobKey::InstallationRoom: {
        if (open_set(s.JobRoomNo, 30, TBlockData::Room, e2b.WARaumEN, e2b.WARaumES, value) == 0)
            return ignored(key + "=" + value);
        remember_set(key, given, value, TSetKind::Heater);
        s.JobBlock = 50;
        return true;
    }
    case TJobKey::Node: {
        if (open_set(s.JobNodeNo, 60, TBlockData::Node, e2b.KnoEN, e2b.KnoES, value) == 0)
            return ignored(key + "=" + value);
        remember_set(key, given, value, TSetKind::Node);
        s.JobBlock = 101;
        s.JobResistanceNo = 0;
        return true;
    }
    default: return false;
    }
}

// A key that opens the next connecting-piece or chimney structure or
// geometry; "X" as a chimney's structure or geometry is its extension piece.
bool structure_key(TJobKey k, const std::string& key, const std::string& value, const std::string& given)
{
    auto& s = gAutomation;
    auto& e2b = EDaten.E2B;
    switch (k) {
    case TJobKey::ConnectorStructure: {
        s.JobLayer = 1;
        const int n =
            open_set(s.JobConnStructNo, 62, TBlockData::ConnectorStructure, e2b.VManEN, e2b.VManES, value);
        if (n == 0) return ignored(key + "=" + value);
        remember_set(key, given, value, TSetKind::ConnectingPiece);
        s.JobBlock = 87;
        if (n > 2) JobSimpleInstallation = false;
        s.JobStructureKind = value.find('1') != std::string::npos ? 1 : 2;
        return true;
    }
    case TJobKey::ChimneyStructure:
        s.JobLayer = 1;
        if (value == "X") {
            s.JobExtensionPiece = true;
            e2b.SManES[33].Text = "X";
        } else {
            if (open_set(s.JobChimStructNo, 32, TBlockData::ChimneyStructure, e2b.SManEN, e2b.SManES, value) == 0)
                return ignored(key + "=" + value);
            s.JobExtensionPiece = false;
            remember_set(key, given, value, TSetKind::ChimneySection);
        }
        s.JobBlock = 103;
        if (s.JobChimStructNo > 1) JobSimpleInstallation = false;
        s.JobStructureKind = 3;
        return true;
    case TJobKey::ConnectorGeometry: {
        if (open_set(s.JobConnGeoNo, 62, TBlockData::ConnectorGeometry, e2b.VGeoEN, e2b.VGeoES, value) == 0)
            return ignored(key + "=" + value);
        remember_set(key, given, value, TSetKind::ConnectingPiece);
        s.JobBlock = 95;
        s.JobResistanceNo = 0;
        return true;
    }
    case TJobKey::ChimneyGeometry:
        if (value == "X") {
            s.JobExtensionPiece = true;
            e2b.SGeoES[33].Text = "X";
        } else {
            if (open_set(s.JobChimGeoNo, 32, TBlockData::ChimneyGeometry, e2b.SGeoEN, e2b.SGeoES, value) == 0)
                return ignored(key + "=" + value);
            s.JobExtensionPiece = false;
            remember_set(key, given, value, TSetKind::ChimneySection);
        }
        s.JobBlock = 113;
        s.JobResistanceNo = 0;
        return true;
    default: return false;
    }
}

// False when the chimney section does not know the key.
bool chimney_key(TJobKey k, const std::string& key, std::string value)
{
    auto& s = gAutomation;
    const bool block = k >= TJobKey::Environment && k <= TJobKey::Node;
    const std::string given = value;
    if (block) value = f_JobLetterList(value);
    switch (k) {
    case TJobKey::Environment: s.JobBlock = 31; return true;
    case TJobKey::Conception: s.JobBlock = 35; return true;
    case TJobKey::Outlet: s.JobBlock = 117; return true;
    case TJobKey::Parts: s.JobBlock = 119; return true;
    case TJobKey::PartsV: s.JobBlock = 99; return true;
    case TJobKey::Heater:
    case TJobKey::InstallationRoom:
    case TJobKey::Node: return element_key(k, key, value, given);
    case TJobKey::ConnectorStructure:
    case TJobKey::ChimneyStructure:
    case TJobKey::ConnectorGeometry:
    case TJobKey::ChimneyGeometry: return structure_key(k, key, value, given);
    case TJobKey::HiLoFire:
        // A refused load names none: the values after it are not taken.
        s.JobLoad = vx::job_value_taken(key, value, s.JobBlock) ? int_or(value, -1) : -1;
        if (s.JobLoad == 1 && s.JobHeaterNo >= 1 && s.JobHeaterNo <= 30) {
            EDaten.WerzE[s.JobHeaterNo].QNminAngegeben.Code = 2;
            EDaten.WerzH[s.JobHeaterNo].QNminAngegeben.Code = 2;
        }
        return true;
    case TJobKey::Layer: s.JobLayer = vx::job_value_taken(key, value, s.JobBlock) ? int_or(value, -1) : -1; return true;
    case TJobKey::DOptimize: JobDiameterOptimize = value == "1"; return true;
    case TJobKey::DOptimizeMax:
    case TJobKey::DOptimizeMin:
    case TJobKey::HOptimize:
    case TJobKey::HOptimizeMax:
    case TJobKey::HOptimizeMin: return true;
    default:
        // A row of another section, or no row at all, that the value
        // parser does not take either.
        return P_ParseJobValue(key, value) || (k >= TJobKey::DOptimize && k < TJobKey::Count_);
    }
}

void reset_parse()
{
    auto& s = gAutomation;
    ParsingJob = true;
    JobAutoSave = JobCheckOnly = JobPhpForm = JobEngineMode = JobDiameterOptimize = false;
    JobSimpleInstallation = f_AllLoadCodesBelow2();
    s.JobBlock = 0;
    s.JobHeaterNo = s.JobRoomNo = s.JobConnStructNo = s.JobConnGeoNo = 0;
    s.JobChimStructNo = s.JobChimGeoNo = s.JobNodeNo = 0;
    s.JobLoad = 2;
    s.JobStructureKind = 0;
    s.JobOpModeList.fill(std::string());
    s.JobRefusals.clear();
    s.JobRefusedFiles.clear();
    s.JobNotices.clear();
    s.JobBlockSets.clear();
    s.JobFoundProject.reset();
    s.JobTypesChosen.clear();
    s.JobFileCommands = 0;
    s.JobLine = 0;
    s.JobValuesHidden = false;
    vx::reset_job_list_state();
    UserCfg.ProDateiBezIdProBez.Code = 2;
}

struct ParsingGuard {
    ~ParsingGuard()
    {
        ParsingJob = false;
        gAutomation.JobFoundProject.reset();
    }
};

int section_state(const std::string& line)
{
    static constexpr int states[kJobSectionCount] = {1, 2, 3, 11, 12, 13, 14, 20, 0, 0, 0};
    for (int i = 0; i < kJobSectionCount; ++i)
        if (f_SectionIs(line, f_JobSectionForms(static_cast<TJobSection>(i)))) return states[i];
    if (f_SameTextUpper(line, "[Empf]")) return 11;
    if (f_SameTextUpper(line, "[Standort]")) return 12;
    return 0;
}

// One line of a job: nothing to read (empty, a comment), a section head (in
// line, without its remark), or a key line (its key and its value, the
// remark after three blanks and "|" or after "//" left out).
enum class TJobLine { None, Section, Key };

TJobLine job_line(const std::string& raw, std::string& line, std::string& key, std::string& value)
{
    line = vx::trim_blanks(raw);
    if (line.empty()) return TJobLine::None;
    if (line[0] != '<' && line[0] != '[' && !is_letter(line[0])) return TJobLine::None;
    if (f_PosNoCase("//", line) > 0 && f_LineStartsWithKey(line, f_JobKeyForms(TJobKey::HeaterData)) == 0) {
        // A remark stands after a blank; "//" inside a value (a name
        // "a//b.vbq", an address "http://x.de") is part of the value,
        // which is taken as it stands rather than cut short.
        std::size_t remark = line.find("//");
        const std::size_t eq = line.find('=');
        while (remark != std::string::npos && eq != std::string::npos && remark > eq && line[remark - 1] != ' ' &&
               line[remark - 1] != '\t')
            remark = line.find("//", remark + 2);
        if (remark != std::string::npos) line = vx::trim_blanks(line.substr(0, remark));
    }
    if (line.empty()) return TJobLine::None;
    if (line[0] == '[') return TJobLine::Section;
    std::size_t i = 0;
    while (i < line.size() && line[i] == '<') ++i;
    line.erase(0, i);
    const std::size_t eq = line.find('=');
    key = vx::trim_blanks(line.substr(0, eq));
    value.clear();
    if (eq != std::string::npos) {
        value = line.substr(eq + 1);
        const std::size_t bar = value.find("   |");
        if (bar != std::string::npos) value.resize(bar);
        value = vx::trim_blanks(value);
    }
    return TJobLine::Key;
}

// Why a job asks more than one job may, as its answer's error; empty when it
// does not. Found from the lines alone, before any of them acts, so that
// such a job is refused whole in the time one look at its lines takes.
std::string job_beyond_limits(const std::vector<std::string>& lines, const std::string& name)
{
    std::vector<int> count(static_cast<std::size_t>(kJobKeyCount), 0);
    // Keys outside the table (among them HeatersAtEntry with its strand,
    // "FAB1") by their text.
    std::unordered_map<std::string, int> others;
    int files = 0;
    int state = 0;
    std::string line, key, value;
    for (const std::string& raw : lines) {
        const TJobLine kind = job_line(raw, line, key, value);
        if (kind == TJobLine::Section) state = section_state(line);
        if (kind != TJobLine::Key || value.empty()) continue;
        const TJobKey k = f_FindJobKey(key);
        if (k == TJobKey::Count_) {
            if (++others[vx::cp1252_upper(key)] > kMostKeyRepeats)
                return f_JobMessage(kMsgJobKeyRepeated, {name, shown_name(key.substr(0, 60)), std::to_string(kMostKeyRepeats)});
            continue;
        }
        if (state == 3 && k >= TJobKey::New && k <= TJobKey::Save && ++files > kMostFileCommands)
            return f_JobMessage(kMsgJobTooManyFiles, {name, std::to_string(kMostFileCommands)});
        const int limit = k == TJobKey::VbxLng ? kMostFileCommands : kMostKeyRepeats;
        if (++count[static_cast<std::size_t>(k)] > limit)
            return f_JobMessage(kMsgJobKeyRepeated, {name, shown_name(key.substr(0, 60)), std::to_string(limit)});
    }
    return {};
}

// A section head of the table or one of the two address aliases: a known
// section whose keys may be passed over without a word.
bool known_section(const std::string& line)
{
    for (int i = 0; i < kJobSectionCount; ++i)
        if (f_SectionIs(line, f_JobSectionForms(static_cast<TJobSection>(i)))) return true;
    return f_SameTextUpper(line, "[Empf]") || f_SameTextUpper(line, "[Standort]");
}

// The keys each section acts upon (the export-only rows of [Program] count
// as known: an exported file read back names them).
bool key_of_section(TJobKey k, int state)
{
    switch (state) {
    case 1: return k >= TJobKey::Auto && k <= TJobKey::Path;
    case 2: return k == TJobKey::Identification;
    case 3: return k >= TJobKey::Project && k <= TJobKey::Save;
    case 11:
    case 12:
    case 13:
    case 14: return k >= TJobKey::Name1 && k <= TJobKey::Internet;
    default: return false;
    }
}

} // namespace

std::string f_RepairUtf8Umlauts(const std::string& text)
{
    static constexpr struct {
        char second, letter;
    } pairs[] = {{'\x84', '\xC4'}, {'\x96', '\xD6'}, {'\x9C', '\xDC'}, {'\xA4', '\xE4'},
                 {'\xB6', '\xF6'}, {'\xBC', '\xFC'}, {'\x9F', '\xDF'}};
    std::string s = text;
    for (const auto& p : pairs) {
        const std::string from{'\xC3', p.second};
        std::size_t pos = 0;
        while ((pos = s.find(from, pos)) != std::string::npos) {
            s.replace(pos, 2, 1, p.letter);
            ++pos;
        }
    }
    return s;
}

std::string P_CleanPhoneNumber(const std::string& text)
{
    std::string s;
    for (char c : text)
        if (std::string_view("0123456789-/.()+").find(c) != std::string_view::npos) s += c;
    std::size_t i = 0;
    while (i < s.size() && !(s[i] >= '0' && s[i] <= '9') && s[i] != '+') ++i;
    return s.substr(i);
}

// A place the values do not reach stays no hole in the answer.
std::string f_JobMessage(std::int32_t id, const std::vector<std::string>& values)
{
    return f_MeldTextFilled(id, values);
}

std::string f_JobProjectPath(const std::string& name, TJobPathRefusal* why)
{
    if (why) *why = TJobPathRefusal::Outside;
    if (name.empty()) return {};
    std::vector<std::string> roots;
    for (int i : {3, 2})
        if (!gAutomation.WebEngineFolders[i].empty()) roots.push_back(gAutomation.WebEngineFolders[i]);
    const std::string common = f_CommonAutomatFolderSet();
    if (!common.empty()) roots.push_back(common);
    // A job handed over by the user or a partner program reaches its own folder.
    if (roots.empty() && !gAutomation.JobOwnFolder.empty()) roots.push_back(gAutomation.JobOwnFolder);
    if (roots.empty()) return {};
    std::error_code ec;
    const fs::path given = fs::path(vx::sys::os_path(name));
    std::string firstFit;
    bool linked = false;
    for (const std::string& r : roots) {
        // The root folder itself may be reached through links (a program
        // folder below a linked path); only the way below it is checked.
        const fs::path written = fs::path(vx::sys::os_path(r)).lexically_normal();
        const fs::path root = fs::weakly_canonical(written, ec);
        if (ec || root.empty()) continue;
        fs::path rel;
        if (given.is_absolute()) {
            const fs::path g = given.lexically_normal();
            for (const fs::path& base : {written, root}) {
                const fs::path candidate = g.lexically_relative(base);
                if (!candidate.empty() && *candidate.begin() != "..") {
                    rel = candidate;
                    break;
                }
            }
        } else {
            rel = given.lexically_normal();
        }
        if (rel.empty() || rel == "." || *rel.begin() == ".." || rel.is_absolute()) continue;
        // Every existing part of the way below the root must be a real
        // folder or file: "..", once normalised away, cannot leave the root
        // then either.
        fs::path walk = root;
        bool link = false;
        for (const auto& part : rel) {
            walk /= part;
            if (fs::is_symlink(fs::symlink_status(walk, ec))) link = true;
        }
        if (link) {
            linked = true;
            continue;
        }
        const fs::path full = (root / rel).lexically_normal();
        if (fs::exists(fs::symlink_status(full, ec))) {
            if (why) *why = TJobPathRefusal::None;
            return vx::sys::from_os_name(full.string());
        }
        if (firstFit.empty()) firstFit = vx::sys::from_os_name(full.string());
    }
    // A name that one folder reaches only through a link is refused as
    // such, not taken as a new file of another folder.
    if (linked) {
        if (why) *why = TJobPathRefusal::Link;
        return {};
    }
    if (why && !firstFit.empty()) *why = TJobPathRefusal::None;
    return firstFit;
}

bool f_JobRemovable(const std::string& path)
{
    const fs::path job(path);
    const std::string dir = job.parent_path().empty() ? std::string(".") : job.parent_path().string();
    struct stat d{}, f{};
    if (::lstat(dir.c_str(), &d) != 0 || ::lstat(path.c_str(), &f) != 0) return false;
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return false;
    // In a sticky folder only the owner of the file or of the folder removes it.
    const uid_t me = ::geteuid();
    if ((d.st_mode & S_ISVTX) != 0 && me != 0 && f.st_uid != me && d.st_uid != me) return false;
    // An immutable or append-only file, or folder, keeps its entries whoever asks.
    const auto kept = [](const std::string& p, int extra) {
        const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | extra);
        if (fd < 0) return false;
        int flags = 0;
        const bool fixed = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
        ::close(fd);
        return fixed;
    };
    return !kept(dir, O_DIRECTORY) && !(S_ISREG(f.st_mode) && kept(path, 0));
}

bool f_JobProjectHasHeader(const std::string& path)
{
    std::string head;
    if (!vx::sys::read_file_head(path, head, 256)) return false;
    return !head.empty() && f_HeaderProductOf(head) == f_HeaderProduct();
}

int f_ParseJobFile(const std::vector<std::string>& lines, std::uint8_t mode)
{
    ParsingGuard guard;
    reset_parse();
    int state = 0;
    std::string head;        // the current section head as the job wrote it
    bool beforeFirst = true; // no section head yet
    for (const std::string& raw : lines) {
        ++gAutomation.JobLine;
        std::string line, key, value;
        const TJobLine kind = job_line(raw, line, key, value);
        if (kind == TJobLine::None) continue;
        if (kind == TJobLine::Section) {
            state = section_state(line);
            head = shown_name(line.substr(0, std::min(line.find(']'), std::size_t{60}) + 1));
            beforeFirst = false;
            if (!known_section(line)) notice(f_JobMessage(kMsgUnknownSection, {head}));
            continue;
        }
        const TJobKey k = f_FindJobKey(key);
        if (k != TJobKey::HeaterData) value = f_RepairUtf8Umlauts(value);
        if (value.empty()) continue;
        int stop = 1;
        bool known = key_of_section(k, state);
        switch (state) {
        case 1: program_key(k, value, stop); break;
        case 2:
            if (k == TJobKey::Identification) EngineClientCode = f_ClientCode(value);
            break;
        case 3: project_key(k, value); break;
        case 11:
        case 12:
        case 13:
        case 14: address_key(state - 10, k, value); break;
        case 20: known = chimney_key(k, key, value); break;
        default: known = !beforeFirst; break; // the keys of a section that is read for nothing
        }
        // Each key the job gives in vain is named once in the answer.
        if (!known) {
            const std::string shownKey = shown_name(key.substr(0, 60));
            notice(beforeFirst ? f_JobMessage(kMsgKeyBeforeSection, {shownKey})
                               : f_JobMessage(kMsgUnknownKey, {shownKey, head}));
        }
        if (stop != 1) return stop;
    }
    if (mode == 5) {
        for (int g = 1; g <= 4; ++g) {
            auto& a = EDaten.AdrE.SubAdresse[g];
            const int p = f_PosNoCase("/www", a.Item[15].Text);
            if (p > 0) {
                a.Item[16].Text = a.Item[15].Text.substr(static_cast<std::size_t>(p));
                a.Item[15].Text.resize(static_cast<std::size_t>(p - 1));
            }
            a.Item[11].Text = P_CleanPhoneNumber(a.Item[11].Text);
            a.Item[12].Text = P_CleanPhoneNumber(a.Item[12].Text);
        }
    }
    check_block_sets();
    keep_unnamed_elements();
    // The installation, whole now, follows each appliance the job chose
    // from the catalogue (while a heat generator's block is read, the heat
    // generators after it are not yet in the installation).
    P_JobInstallationFollowsChosenTypes();
    const int heaters = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int w = 1; w <= heaters; ++w) {
        // The values the program derives (marked as its own in the project
        // read) first follow what the job gave, as they follow a value typed
        // on the heat-generator page (a changed output gives another heat
        // input, flue-gas flow and combustion air); only then do they become
        // the job's, as every value a job carries.
        P_CompleteHeaterData(w);
        P_ClearHeaterValueFlag1(w);
        P_CompleteHeaterData(w);
        P_PWToMagnitudeAndSign(w);
        P_WerzPresetKennlinie(w, 0, true);
    }
    return 1;
}

int f_ReadJobFile(const std::string& path, const std::string& moveTarget, const std::string& staleFile,
                  std::uint8_t mode)
{
    auto& a = gAutomation;
    a.JobLoaded = false;
    a.JobNotTaken = false;
    a.JobNotRemoved = false;
    a.JobReadError.clear();
    a.JobRefusals.clear();
    a.JobRefusedFiles.clear();
    a.JobNotices.clear();
    delete_repeated(staleFile);
    if (!f_FileExists(path)) return 0;
    std::vector<std::string> lines;
    bool loaded = false;
    bool tooManyLines = false;
    vx::sys::TReadFailure why = vx::sys::TReadFailure::None;
    for (int tries = 0; tries < 50 && !loaded; ++tries) {
        loaded = load_lines(path, lines, why, tooManyLines);
        // Neither a special file nor an oversized job changes by waiting.
        if (loaded || why == vx::sys::TReadFailure::NotAFile || why == vx::sys::TReadFailure::TooLarge) break;
        if (!f_FileExists(path)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const std::string name = shown_name(vx::sys::from_os_name(fs::path(vx::sys::os_path(path)).filename().string()));
    if (loaded) {
        a.JobReadError = job_beyond_limits(lines, name);
        if (!a.JobReadError.empty()) {
            loaded = false;
            P_Log("Job: " + a.JobReadError);
        }
    } else if (why == vx::sys::TReadFailure::NotAFile) a.JobReadError = f_JobMessage(kMsgJobNotAFile, {name});
    else if (!loaded && tooManyLines)
        a.JobReadError = f_JobMessage(kMsgJobTooManyLines, {name, std::to_string(kMaxJobLines)});
    else if (!loaded && why == vx::sys::TReadFailure::TooLarge)
        a.JobReadError = f_JobMessage(kMsgJobTooLarge, {name, std::to_string(kMaxJobBytes / (1024 * 1024))});
    else if (!loaded) a.JobReadError = f_JobMessage(kMsgJobUnreadable, {name});
    // A file handed over by the user or a partner program (no loop or engine
    // runs) is a job only when it has a section of one; anything else, and
    // anything that could not be read whatever its size, is left as it is,
    // never deleted.
    const bool handedOver = f_CommonAutomatFolderSet().empty() && a.WebEngineFolders[1].empty();
    if (handedOver && !loaded) {
        P_Log("Job: handed-over file not read, left alone: " + path);
        return 0;
    }
    if (handedOver &&
        std::none_of(lines.begin(), lines.end(),
                     [](const std::string& l) { return section_state(vx::trim_blanks(l)) != 0; })) {
        P_Log("Job: no job file, left alone: " + path);
        return 0;
    }
    if (mode != 9 && mode != 10) {
        // The job leaves the folder only once its copy exists.
        bool copied = moveTarget.empty();
        if (!copied) copied = f_CopyFile(path, moveTarget);
        if (a.KeepJobUntilAnswered && mode == 0 && (copied || !loaded)) {
            // The loop and the web engine remove the job themselves once its
            // answer is on the disk; whether they will be able to is known
            // now, so that the answer can say the job stays.
            a.JobNotRemoved = !f_JobRemovable(path);
        } else if (copied || !loaded) {
            delete_repeated(path);
            // A job that stays (a folder that keeps it, a file of another
            // user in a sticky folder) must not be answered again and again.
            std::error_code ec;
            if (fs::exists(fs::symlink_status(vx::sys::os_path(path), ec))) a.JobNotRemoved = true;
        } else {
            a.JobNotTaken = true;
        }
    }
    a.JobLoaded = loaded;
    if (!loaded || a.JobNotTaken) return 0;
    // READ and SAVE of a handed-over job stay in the job's own folder.
    struct OwnFolder {
        bool set;
        ~OwnFolder()
        {
            if (set) gAutomation.JobOwnFolder.clear();
        }
    } own{handedOver};
    if (handedOver) a.JobOwnFolder = vx::sys::from_os_name(fs::path(vx::sys::os_path(path)).parent_path().string());
    if (handedOver && a.JobOwnFolder.empty()) a.JobOwnFolder = ".";
    return f_ParseJobFile(lines, mode);
}
