#pragma once
// Interim: the change flags of the project and the recovery copy, until the
// file layer provides them. The recovery copy is not written yet; the call is
// counted so that the fatal stop can be followed.
namespace vx {
struct TInterimAutoSaveState {
    bool ProjectModified = false;
    bool ProjectAutoSaved = true;
    int AutoSaveCalls = 0;
};
inline TInterimAutoSaveState gInterimAutoSave;
inline void reset_interim_autosave() { gInterimAutoSave = TInterimAutoSaveState{}; }
} // namespace vx

inline bool& ProjectModified = vx::gInterimAutoSave.ProjectModified;
inline bool& ProjectAutoSaved = vx::gInterimAutoSave.ProjectAutoSaved;

// ProjectModified and not ProjectAutoSaved.
bool f_ProjectNeedsAutoSave();
// Writes the newest recovery copy; the interim writes nothing and answers
// false, but marks the state as auto-saved like every attempt does.
bool f_AutoSaveProject();
