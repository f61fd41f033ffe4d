#pragma once
// Edition data files: an edition (the standard product or a partner's branded
// variant) ships data files in the edition folder "Vorbex OEM" of the program
// folder with the list "OEM_FileList.csv"; once per start they are copied
// into the CommonData folder, and what was installed is recorded per user in
// "OEM_FileListDone.csv" (lines: full target path;version).
//
// List line, fields separated by ";" (missing fields empty):
//   1 empty for an entry (anything else: title or comment, skipped)
//   2 source name in the edition folder
//   3 target name below CommonData (folder macros expanded)
//   4 "/ALL" or language codes each after "/" (/DEU/ENG)
//   5 edition sets each after "/" (/STD/WOSK/QIV)
//   6, 7 not evaluated
//   8 version, a whole number (a line without one is skipped)

// Installs the due edition files (nothing in the calculation-engine mode).
void P_CopyOEMFiles();

namespace vx {
// "QIV" for edition 40, else "WOSK" for the Wosk editions and interface, else "STD".
const char* edition_set();
} // namespace vx
