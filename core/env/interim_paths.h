#pragma once
// Interim: the least of the folder and file services that the data files and
// the edition files need, until the environment module lands here. Paths use
// "/"; the program folder is kept with one trailing "/".
#include <string>

// Folder of the program's data files, with a trailing "/". Tests point it at
// their own temporary folder.
inline std::string ProgramFolder;

// Folder and name joined by exactly one "/"; an empty folder gives the name.
std::string f_JoinPath(const std::string& folder, const std::string& name);
std::string f_ProgramPath(const std::string& name);
// Edition folder "Vorbex OEM" of the program folder (created on demand).
std::string f_OemPath(const std::string& name);
// The CommonData folder (default: the program folder joined with
// "Vorbex Daten"); expandName expands the folder macros in the name.
inline std::string CommonDataFolder;
std::string f_CommonDataPath(const std::string& name, bool expandName);
// The current user's folder below CommonUser.
inline std::string UserFolder;
std::string f_UserPath(const std::string& name);
// Replaces the folder macros "$$PROG$$", "$$DATEN$$" and the data-subfolder
// macros (here their plain German names) without regard to case.
std::string f_ExpandFolderMacros(const std::string& text);

bool f_FileExists(const std::string& name);
bool f_CopyFile(const std::string& source, const std::string& target);
