#pragma once
// The automation state: the single running switch of the folder loop and
// the web engine, the switches a job file sets, the job parser's position in
// the installation it describes and the web engine's names and times.
// Everything here belongs to the job being read or to the engine run; the
// whole struct starts fresh with reset_all_state().
#include "core/base/arr.h"
#include "exchange/exchange_service.h"
#include "platform/system/files.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct TEDaten;

namespace vx {
using TJobClock = std::chrono::system_clock;

struct TAutomationState {
    std::uint8_t AutomatRunning = 0; // the folder loop or the web engine runs
    // Switches of the job being read (reset at the start of every parse).
    bool JobAutoSave = false;
    bool JobCheckOnly = false;
    bool JobPhpForm = false;
    bool JobEngineMode = false;       // the job holds the key "Engine"
    bool JobDiameterOptimize = false;
    bool JobSimpleInstallation = false;
    bool ParsingJob = false;
    // Switches that carry over from job to job until a key sets them.
    std::int32_t JobPrintLanguage = 0;
    bool JobDraft2013 = false;        // the 2013 draft of the multiple-inlet method applies
    std::string EngineClientCode;
    std::string JobProjectPath;
    // Parser position in the installation of the job.
    std::int32_t JobBlock = 0;
    std::int32_t JobHeaterNo = 0, JobRoomNo = 0, JobConnStructNo = 0, JobConnGeoNo = 0;
    std::int32_t JobChimStructNo = 0, JobChimGeoNo = 0, JobNodeNo = 0;
    std::int32_t JobLoad = 2;          // 2 full load, 1 part load
    std::int32_t JobStructureKind = 0; // 1, 2 connecting piece, 3 chimney
    std::int32_t JobLayer = 1;
    std::int32_t JobResistanceNo = 0;
    bool JobExtensionPiece = false;
    Arr<std::string, 0, 95> JobOpModeList{};
    // The last job file could be loaded (a stop key also gives 0).
    bool JobLoaded = false;
    // The value of COMMENT in the next answer.
    std::string JobComment;
    // Keys a job gave beyond the bounds of the project's tables.
    std::int32_t IgnoredJobKeys = 0;
    // Folder loop: the common automation folder of the running loop.
    std::string CommonFolder;
    // Web engine.
    Arr<std::string, 1, 3> WebEngineFolders{}; // transit, store, template
    std::string EngineLastJob;
    std::string HeartbeatPath;
    // The heartbeat's path as the system takes it, for the handler of the
    // signals that end the engine (which may not allocate).
    std::array<char, 4096> HeartbeatPathZ{};
    // The signals whose handler removes it, to be given back at the end.
    std::vector<int> WatchedSignals;
    bool TickInProgress = false;
    // Job times.
    TJobClock::time_point JobBegin{}, CalcBegin{}, CalcEnd{}, JobEnd{};
    // Size and modification time of each job seen at the last tick; a job is
    // taken only when both are unchanged since then.
    std::string SeenJob;
    std::int64_t SeenSize = -1;
    std::int64_t SeenTime = -1;
    // A job handed over outside the loop and the web engine ("/I", "/J", a
    // partner exchange): the folder its READ and SAVE names are confined to.
    std::string JobOwnFolder;
    // Why the last job file could not be read, as the answer's error text;
    // empty for the plain "could not be read".
    std::string JobReadError;
    // The job could be read but not taken out of the folder it was found in
    // (its copy into the "Imp" folder failed): it is answered once with an
    // error and set aside.
    bool JobNotTaken = false;
    // The job was read but stays in its folder: its delete failed. It is
    // answered once and set aside.
    bool JobNotRemoved = false;
    // Notices of job lines the program did not take (an unknown section,
    // a key its section does not know), one per name, for the answer.
    std::vector<std::string> JobNotices;
    // Errors of the job's own names (a refused READ or SAVE) for its answer,
    // each naming the file.
    std::vector<std::string> JobRefusals;
    std::vector<std::string> JobRefusedFiles; // the names as the job gave them
    // READ and SAVE commands of the job being read.
    std::int32_t JobFileCommands = 0;
    // The line of the job being parsed (1-based), for the answer's errors,
    // and whether its values come scrambled (HeaterData): an error then
    // names the key, never the value.
    std::int32_t JobLine = 0;
    bool JobValuesHidden = false;
    // The element sets the job's block keys gave (FEU, AR, VBAU, SBAU, VGEO,
    // SGEO, KNO), checked against the installation once the whole job is
    // read: a set of letters of the digit alphabet, "12" for elements 1 and
    // 2, "A" for element 10.
    enum class TJobSetKind : std::uint8_t { Heater, ConnectingPiece, ChimneySection, Node };
    struct TJobBlockSet {
        std::int32_t Line = 0;
        std::string Key, Value, Letters;
        TJobSetKind Kind = TJobSetKind::Heater;
    };
    std::vector<TJobBlockSet> JobBlockSets;
    // The project as the job found it at its first block key, while the job
    // is read: a block starts from the records its elements had there.
    std::shared_ptr<const TEDaten> JobFoundProject;
    // The heat generators (data sets) whose catalogue type the job chose:
    // the installation follows each once the job is read.
    std::vector<std::int32_t> JobTypesChosen;
    // The loop and the web engine remove a job only once its answer is on
    // the disk: the reader leaves it in its folder.
    bool KeepJobUntilAnswered = false;
    // An answer could not be written whole: the run ends with a failure.
    bool AnswerNotWritten = false;
    // The settings file took no write of a folder in use, and the run said so.
    bool SettingsNotWrittenSaid = false;
    // Jobs set aside, by path: size and modification time when they were
    // set aside. The same file unchanged is never taken again. As many as
    // the folders hold: none lets go of another.
    struct TSetAside {
        std::int64_t Size = -1;
        std::int64_t Time = -1;
    };
    std::unordered_map<std::string, TSetAside> SetAsideJobs;
    bool SetAsideChanged = false; // not yet written to the state folder
    // Entries after the last look for jobs gone or changed: the next look
    // comes when the list has grown by as many again.
    std::size_t SetAsideLooked = 0;
    // The folder loop's look at a pending job: its size and times, and when
    // a look first found it so.
    struct TJobLook {
        std::string Path;
        std::int64_t Size = -1;
        std::int64_t Time = -1;    // modification time, ns since the epoch
        std::int64_t Changed = -1; // status change time, ns since the epoch
        std::int64_t Since = 0;    // steady clock, ns
    };
    // The folder loop's previous look at its pending jobs.
    std::vector<TJobLook> LoopLook;
    // When the runs last swept their folders for cut-off answer files
    // (steady clock, ns).
    std::int64_t LastTempSweep = 0;
    // How long the loop's last pass waited for its jobs to settle (ns).
    std::int64_t LoopSettleWait = 0;
    // While a loop pass answers the jobs it found together: the pass's batch
    // into which their answers are written, to be synced once and put in
    // place by the pass (null otherwise).
    sys::TStagedWrites* AnswerBatch = nullptr;
    // The jobs whose answers wait in that batch, with the places of their
    // answer files among its files. Each job is marked taken (moved into
    // the folder's ".vbx_taken", or set aside where it must stay) before its
    // answer appears.
    struct TBatchJob {
        std::string Job, Answer;
        std::vector<std::size_t> Staged;
        bool SetAside = false; // it stays in its folder, set aside
    };
    std::vector<TBatchJob> BatchJobs;
};
inline TAutomationState gAutomation;
inline void reset_automation_state() { gAutomation = TAutomationState{}; }
} // namespace vx

inline bool& JobAutoSave = vx::gAutomation.JobAutoSave;
inline bool& JobCheckOnly = vx::gAutomation.JobCheckOnly;
inline bool& JobPhpForm = vx::gAutomation.JobPhpForm;
inline bool& JobDiameterOptimize = vx::gAutomation.JobDiameterOptimize;
inline bool& JobSimpleInstallation = vx::gAutomation.JobSimpleInstallation;
inline std::int32_t& JobPrintLanguage = vx::gAutomation.JobPrintLanguage;
inline std::string& EngineClientCode = vx::gAutomation.EngineClientCode;
inline std::string& JobProjectPath = vx::gAutomation.JobProjectPath;

