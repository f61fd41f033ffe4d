#pragma once
// The program start: the main block runs its stages in a fixed order and
// writes one protocol line per stage, so that a start that stops can be
// traced from the last line written. Three stages can stop the start (stage
// 0a, the text table, stage 0b); every other failure is reported and the
// start goes on. The same sequence serves every run mode; the run mode
// (shell/run/run_mode.h) decides which windows exist and whether anything shows.
//
// The main block is split where the toolkit comes in: start_program_begin()
// runs steps 1 to 3 (the run mode is then known, and no toolkit object
// exists yet); the caller installs a window backend only when the run shows
// windows, then start_program_finish() runs steps 4 to 33 and answers the
// exit code.
#include "shell/shell_service.h"
#include "core/environment/exception_handler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vx {
struct TStartupState {
    bool UiVisible = false;          // the program runs with its user interface
    bool StartingUp = false;         // from before stage 0a to the end of the start pages
    // Set with StartingUp, cleared once the splash is gone: while either is
    // set the main window may still be resized, afterwards its size is fixed.
    bool ResizeLocked = false;
    bool ArrangeAllowed = false;     // action 12 may arrange the main window
    bool CreatingForms = false;      // resize and move handlers return at once
    bool ProgramFolderWritable = false;
    bool ScreenReady = false;
    bool SettingsReady = false;
    std::int32_t LiveUpdateResult = 0;
    bool ProjectOpenedAtStart = false;
    bool JobFileOpenedAtStart = false;
    std::int32_t FormFrameWidth = 0;
    std::int32_t FormFrameHeight = 0;
    double StartRandom = 0.0;
    // How the program is being ended: 1 normally, -1 after a cancelled login.
    std::int32_t ProgramEndKind = 1;
    bool ProgramEnding = false;
    // The exit code of the process: 0 after a normal end.
    int ExitCode = 0;
    // The system's two-letter language code found in stage 0a.
    std::string SystemLanguage;
    // The run has no display: the interactive modes run headless.
    bool Headless = false;
    // The application title ("Vorbex", or the neutral title).
    std::string ApplicationTitle;
    // The exception event of the application for the whole run.
    TExcDummyObject ExceptionEvent;
    // What the run does in place of the message loop without a display.
    std::function<int()> HeadlessRun; // the headless run; its exit code
};
inline TStartupState gStartup;
void reset_startup_state();

// Exit codes of the process.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitStageFailed = 1;   // stage 0a or 0b stopped the start
inline constexpr int kExitNoTexts = 2;       // the text table could not be read
inline constexpr int kExitFatalStop = 3;     // an exception ended the start or the run
inline constexpr int kExitTokenRefused = 4;  // the caller token of "/K" was refused
inline constexpr int kExitLoginCancelled = 5;
inline constexpr int kExitHeadlessFailed = 6; // the headless run computed no valid results
inline constexpr int kExitVersionRefused = 7;  // an unattended run in a version too old for it
inline constexpr int kExitAnswerNotWritten = 8; // a job's answer could not be written whole; the job stays
inline constexpr int kExitPrintoutNotMade = 9;  // the headless run's results are valid, its printout was not made

// Steps 1 to 3 of the main block: program folder, protocol, version, start
// parameters and run mode. args: the command line without the program name.
// False when the start cannot go on (a refused caller token); the exit code
// is then in gStartup.ExitCode.
bool start_program_begin(const std::vector<std::string>& args);
// Steps 4 to 33: the rest of the start and the message loop (or, without a
// display, the headless run); the exit code of the process.
int start_program_finish();

// The headless run of the interactive modes without a display: the start
// file is computed and its conditions are printed to standard output. Set
// by the program's main(), which also prints; answers the exit code.
using THeadlessRun = std::function<int()>; // the run's exit code
void set_headless_run(THeadlessRun run);
// An interactive mode without a display: no window is shown; messages stay
// allowed, so that what a window would show reaches the terminal (called
// between the two halves of the main block).
void set_headless_mode();
} // namespace vx

inline bool& ResizeLocked = vx::gStartup.ResizeLocked;
inline bool& CreatingForms = vx::gStartup.CreatingForms;
inline bool& ProgramFolderWritable = vx::gStartup.ProgramFolderWritable;
inline bool& ScreenReady = vx::gStartup.ScreenReady;
inline bool& SettingsReady = vx::gStartup.SettingsReady;
inline std::int32_t& LiveUpdateResult = vx::gStartup.LiveUpdateResult;
inline bool& ProjectOpenedAtStart = vx::gStartup.ProjectOpenedAtStart;
inline bool& JobFileOpenedAtStart = vx::gStartup.JobFileOpenedAtStart;
inline std::int32_t& FormFrameWidth = vx::gStartup.FormFrameWidth;
inline std::int32_t& FormFrameHeight = vx::gStartup.FormFrameHeight;
inline double& StartRandom = vx::gStartup.StartRandom;
inline std::int32_t& ProgramEndKind = vx::gStartup.ProgramEndKind;

// The stages of the main block.
bool f_ProgrammStart0a();
bool f_ProgrammStart0b();
void P_RegFiles(bool withFileType);
void P_CompileDataSources();
void P_ProgrammStart1();
void P_ProgrammStart2();
void P_ProgrammStart3();

