#pragma once
// The open and save dialogs of the desktop as the program prepares them: a
// plain description that the window backend shows and fills back in. The
// filter is "description (*.ext)|*.ext[;*.more]"; FilterIndex counts from 1.
#include "platform/widgets/graphics.h"

#include <string>

struct TFileDialog {
    // Folder: a folder is chosen (FileName gets it); Title is the window
    // caption, Prompt the text above the folders.
    enum class Kind { Open, Save, Folder };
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
    std::string Prompt;           // folder dialog only
    // Where the dialog goes once its size is known: gets its rectangle on
    // the screen, gives back its left and top; nullptr leaves it where the
    // window system puts it.
    void (*Position)(const TRect& rectangle, int& left, int& top) = nullptr;
};

namespace vx::dialogs {
// Shows the dialog through the window layer and waits: true with the chosen
// file in FileName; false when it was cancelled or no window system is there.
bool execute(TFileDialog& dialog);
} // namespace vx::dialogs

// The folder dialog, modal to the whole program while it is open. folder
// holds the start folder and receives the chosen one: true when a folder
// was chosen, false on cancel (folder keeps the start folder). A non-empty
// root is where the dialog starts when no start folder is given. position
// places the dialog once its size is known (nullptr: where the window
// system puts it).
bool f_BrowseForFolder(const std::string& caption, const std::string& prompt, const std::string& root,
                       std::string& folder,
                       void (*position)(const TRect& rectangle, int& left, int& top));
