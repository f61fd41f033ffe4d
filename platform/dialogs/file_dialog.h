#pragma once
// The open and save dialogs of the desktop as the program prepares them: a
// plain description that the window backend shows and fills back in. The
// filter is "description (*.ext)|*.ext[;*.more]"; FilterIndex counts from 1.
#include <string>

struct TFileDialog {
    enum class Kind { Open, Save };
    Kind DialogKind = Kind::Open;
    std::string Title;
    std::string DefaultExt;
    std::string Filter;
    int FilterIndex = 1;
    std::string InitialDir;
    std::string FileName;
    // Options.
    bool OverwritePrompt = false; // ask before overwriting
    bool HideReadOnly = false;    // hide the read-only box
    bool NoChangeDir = false;     // keep the current folder of the process
    bool PathMustExist = false;
    bool FileMustExist = false;
    bool EnableSizing = false;    // the dialog can be resized
    bool NoValidate = false;      // a typed name is taken without checking its characters
};

namespace vx::dialogs {
// Shows the dialog through the window layer and waits: true with the chosen
// file in FileName; false when it was cancelled or no window system is there.
bool execute(TFileDialog& dialog);
} // namespace vx::dialogs
