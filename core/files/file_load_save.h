#pragma once
// Loading and saving of every file kind through two routines, f_LoadFile and
// f_SaveFile, with the project's change flags, the rotating recovery copies,
// the packed copy and the migration of projects written by older versions.
//
// What each kind reads or writes (the kind is the command's action code):
//
//   kind        file                       record
//   "'" ( )     user configuration         UserCfg (only ComData0 exchanged)
//   "-" "."     project                    EDaten, header + summary + packed payload
//   "0" "1"     recovery copy              EDaten, header + summary, unpacked
//   "2"         packed copy                EDaten, header + summary with user tag
//   "4" "6"     project for other readers  EDaten, header + summary, unpacked
//   "5"         start project              EDaten; a file without header is a bare payload
//   "/"         web-engine project         EDaten, header "WEB", summary without user tag
//   "9"         automation job             (read by the job reader)
//   ":" ";"     one project address        Adresse, no header
//   ">" "?"     heat-generator template    TempWerz after the header (category "WRZ")
//   "@" "A"     connecting-piece template  TempAKMan after the header (category "VER")
//   "B" "C"     chimney template           TempAKMan after the header (category "SCH")
//   "D" "E"     soot-fire data             RuBE after the header (category "RUB")
//   "F" "G"     note                       the active note element's text
//   rich text   "H" "P" "I" "Q" result text, "J" "K" remarks, "L" "M" letterhead, "S" "T" screen text
//
// Both routines report failures through numbered messages when the caller
// allows them and raise nothing. Every file is written through the atomic
// writer: a failed save leaves the old file as it was.
#include "core/files/project_state.h"
#include "platform/dialogs/file_dialog.h"

#include <cstdint>
#include <string>

bool f_LoadFile(const std::string& FileName, char FileKind, bool AllowMessages);
bool f_SaveFile(const std::string& FileName, char FileKind, bool AllowMessages);

// Sets ProjectModified while ProjectPageActive; a change refreshes button
// group 1 of the main window.
void P_SetModified(bool Modified);
// ProjectModified and not ProjectAutoSaved.
bool f_ProjectNeedsAutoSave();
// Rotates the recovery copies (UserCfg.AnzahlLetzteSitzungen of them are
// kept, copy 0 the newest) and writes the project as copy 0 (kind "1").
bool f_AutoSaveProject();
// Writes the project packed, with user tag, as kind "2".
bool f_SaveProjectPacked(const std::string& FileName, bool AllowMessages);

// Prepares an open or save dialog for the file kind: title, filter, default
// extension, initial folder (the dialog group's last folder or the kind's
// default folder), proposed file name and options.
void P_SetupFileDialog(TFileDialog& Dialog, char FileKind);

// Upgrades a project of format "A" or older (a blank letter reads as "A").
void P_MigrateOldFormat(char FormatLetter);
// Upgrades a project by the version that wrote it; sets MeldNr to 40384 when
// a breeches-piece code 69 became 68.
void P_MigrateProject(const std::string& FileVersion, std::int32_t& MeldNr);

namespace vx {
// A version text as major * 10000 + minor * 100 + release; -1 (older than
// every version) when it is not three integers separated by ".".
std::int32_t version_number(const std::string& version);
// The name of the backup copy of the saved project path, for the user and
// the moment given: "<project> [<user>_<YYYYMMDD>_<HMM>].vbq", the user name
// cleaned of characters that file names do not allow.
std::string backup_file_name(const std::string& projectPath, const std::string& user, std::int32_t yyyymmdd,
                             std::int32_t hhmm);
} // namespace vx
