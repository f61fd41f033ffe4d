#pragma once
// The state of the open project as the file layer keeps it: the change flags,
// the designation and file name, the user tag of the opened file and the
// start-project flag. One instance; reset_project_file_state() gives tests a
// fresh start.
#include "core/values/value_records.h"
#include "platform/system/files.h"

#include <array>
#include <string>

namespace vx {
struct TProjectFileState {
    // The page shown edits project data; while false P_SetModified changes
    // nothing (settings, print and search pages clear it).
    bool ProjectPageActive = true;
    bool ProjectModified = false;  // changes not yet saved
    bool ProjectAutoSaved = true;  // the current state stands in the newest recovery copy
    TString ProjectTitle{};        // designation of the open project
    TString ProjectFileName{};     // file name without folder and ".vbq"; empty without file
    // The whole path of the file the project was opened from or last saved
    // to in this run; empty for a new project and an opened recovery copy.
    // Saving writes it again without a file dialog (the user's own file).
    std::string ProjectFilePath;
    std::string ProjectFileUser;   // the "/U/" user of the opened project file
    bool StartProjectPending = true; // the project is still the untouched start project
    // The cause of the last failed whole-file write, for the message that explains it.
    vx::sys::TWriteFailure LastWriteFailure = vx::sys::TWriteFailure::None;
    // Set only while the user saves a file he chose himself: his link is then followed.
    bool SaveFollowsLink = false;
    // Make the masonry-heater derivations recompute their derived values.
};
inline TProjectFileState gProjectFile;
inline void reset_project_file_state() { gProjectFile = TProjectFileState{}; }
} // namespace vx

inline bool& ProjectPageActive = vx::gProjectFile.ProjectPageActive;
inline bool& ProjectModified = vx::gProjectFile.ProjectModified;
inline bool& ProjectAutoSaved = vx::gProjectFile.ProjectAutoSaved;
inline TString& ProjectTitle = vx::gProjectFile.ProjectTitle;
inline TString& ProjectFileName = vx::gProjectFile.ProjectFileName;
inline std::string& ProjectFileUser = vx::gProjectFile.ProjectFileUser;
inline std::string& ProjectFilePath = vx::gProjectFile.ProjectFilePath;
inline bool& StartProjectPending = vx::gProjectFile.StartProjectPending;
