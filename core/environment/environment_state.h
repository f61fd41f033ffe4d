#pragma once
// Process-wide state of the installation layer: folders, settings store,
// start parameters, system-error switch, captured exception and program
// version. One instance; reset_environment_state() gives tests a fresh start.
#include "core/base/arr.h"

#include <cstdint>
#include <exception>
#include <string>

// The record of a captured exception.
struct vxException {
    std::string ClassName;                  // dynamic type of the exception object
    std::string Message;                    // what() of a std::exception, else empty
    std::string ModuleName;                 // file name (no folder) of the module of the fault address
    std::int32_t CodeOffset = 0;            // fault address relative to that module, minus 4096
    Arr<std::uint64_t, 0, 99> TraceEntries{};  // room for a call trace; not filled
    Arr<std::string, 0, 99> TraceTexts{};      // room for trace lines; not filled
};

class TExcDummyObject;

namespace vx {

struct TEnvironmentState {
    // Folders.
    // Folder of the program file, one trailing "/". (The answer of the
    // start-up's write test of it is ProgFolderWritable of the data files.)
    std::string ProgramFolder;
    // A configured "CommonUser" folder that could not be reached in this run:
    // the run uses the default folder while the setting still names it, and
    // the setting itself is kept for the next run.
    std::string CommonUserUnreachable;

    // Settings store.
    std::string SettingsPath;
    bool SharedSettingsMode = false;
    bool AdminLoggedIn = false;
    bool StartupPrepared = false;
    Arr<std::string, 0, 15> ParamTable{};
    bool SettingsFileErrorReported = false;  // the unusable settings file was reported

    // System errors.
    bool ShowSystemErrors = false;

    // Last-resort handler.
    vxException LastException{};
    std::exception_ptr HandlingException;  // the exception the handler was called with
    TExcDummyObject* AppExceptionHandler = nullptr;  // the application's exception event

    // Program version.
    std::string ProgramVersion;
    std::string ProgramBuild;
};

inline TEnvironmentState gEnvironment;
inline void reset_environment_state() { gEnvironment = TEnvironmentState{}; }

} // namespace vx

inline std::string& ProgramFolder = vx::gEnvironment.ProgramFolder;
inline std::string& SettingsPath = vx::gEnvironment.SettingsPath;
inline bool& SharedSettingsMode = vx::gEnvironment.SharedSettingsMode;
inline bool& AdminLoggedIn = vx::gEnvironment.AdminLoggedIn;
inline bool& StartupPrepared = vx::gEnvironment.StartupPrepared;
inline Arr<std::string, 0, 15>& ParamTable = vx::gEnvironment.ParamTable;
inline bool& ShowSystemErrors = vx::gEnvironment.ShowSystemErrors;
inline vxException& LastException = vx::gEnvironment.LastException;
inline std::string& ProgramVersion = vx::gEnvironment.ProgramVersion;
inline std::string& ProgramBuild = vx::gEnvironment.ProgramBuild;
