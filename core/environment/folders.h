#pragma once
// Where every file of the program lives: the program folder (the folder of
// the program file, which holds the data files), the two common folders whose
// places are settings ("CommonUser" for user settings and lists, "CommonData"
// for shared data), the per-user folder "User_<n>", the edition folder
// "Vorbex OEM" (shipped in the program folder, added by the user in his data
// folder), and the folder macros "$$PROG$$",
// "$$DATEN$$" and the data-subfolder macros.
//
// Paths are CP1252 texts. "/" and "\" both separate folders when a path is
// taken apart (settings and file lists written on other systems use "\");
// paths built here use "/". The "trailing backslash" of the routine names is
// the trailing folder separator.
//
// No operation raises an exception to its caller; settings are read afresh on
// every call, so a changed folder setting takes effect with the next request.
#include <cstdint>
#include <string>

void P_SetProgramFolder();
std::string f_ExeFolder();

std::string f_NoTrailingBackslash(const std::string& path);
std::string f_WithTrailingBackslash(const std::string& path);
std::string f_JoinPath(const std::string& folder, const std::string& name);

std::string f_ProgramPath(const std::string& name);
std::string f_ProgramPathDefault(const std::string& name);

std::string f_ExpandFolderMacros(const std::string& text);

std::string f_PathInFolder(const std::string& folder, const std::string& name);
std::string f_PathInUserFolder(const std::string& folder, const std::string& name);
std::string f_CommonUserPath(const std::string& name);
std::string f_CommonDataPath(const std::string& name, bool expandName);
std::string f_UserPath(const std::string& name);
std::string f_FirmaPath(const std::string& name);
std::string f_OemPath(const std::string& name);
std::string f_AutoSaveFileName(std::int32_t n);
std::string f_ConfiguredFilePath();
bool f_CreateDataSubfolders(const std::string& base);
// The folder exists and the effective user may make and remove files in it
// (rights and a read-only mount asked of the file system; nothing is
// written there).
bool f_UserCanWriteToPath(const std::string& folder);

// Tells the user that the folder cannot be used and ends the program: at
// once with exit code 1 before the main window exists, else by asking the
// main window to close (the caller then goes on with an empty path).
void P_FolderErrorExit(const std::string& folder, const std::string& fileName);

// Hands a PDF document to the desktop's viewer; false when the file is
// missing or no viewer could be started.
bool f_OpenPdf(const std::string& path);

namespace vx {
// Full name of a file of the program folder found without regard to letter
// case ("Vorbex.map" finds "vorbex.MAP"): the first entry whose name matches,
// else the name as given joined to the program folder.
std::string program_file_any_case(const std::string& name);

// The CommonUser folder this run uses, macros expanded, without creating it
// and without any report: for callers that must never disturb the program
// (the print protocol).
std::string common_user_folder_quiet();

// True when the folder is the program folder (links and "." resolved): the
// program writes nothing there.
bool is_program_folder(const std::string& folder);

// Where a run writes a file derived from one the user named (the printout of
// a headless run): the source with the new extension (".pdf") beside it,
// unless it lies in the program folder or its folder cannot be written; then
// the same name in the user's folder.
std::string derived_file_path(const std::string& source, const std::string& extension);

} // namespace vx
