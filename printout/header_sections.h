#pragma once
// The cover items and framing blocks of the printout: letterhead and logo,
// the recipient's address, the header address blocks (building project,
// district chimney sweep, firm), the title block of the calculation part
// with its standard rows, the project remarks with their reference line,
// the note texts and the attachments.
//
// Every writer takes the running print position y (device pixels) and
// prints nothing while no output job runs (running output kind 0, which is
// also the case once the user cancelled the job). Blocks are kept together
// through the two passes of f_BlockPass.
#include "printout/printout_service.h"

#include <cstdint>
#include <string>

struct TAuswahl;

// Standard rows of every part's title block (inside the caller's block).
void P_PrintProjectFileRow(int& y);
void P_PrintDateRow(int& y);
void P_PrintClerkRow(int& y);

// The title block of the calculation part.
void P_PrintPartTitle(int& y, bool blankLinesFirst, bool blankAfterTitle);
// Letterhead file and logo of the first page (canvas output only).
void P_PrintLetterhead(int& y);
// The recipient's address block, address 1..4, with its contact rows.
void P_PrintRecipientAddress(int& y, std::int32_t address);

// Header blocks: kind 2 building project, 3 district chimney sweep, 4 firm;
// the address number equals the kind.
bool f_AddressHasLines(std::int32_t address);
bool f_HeaderBlockSelected(std::int32_t kind);
bool f_AnyHeaderBlock();
void P_PrintHeaderBlock(int& y, std::int32_t kind);
void P_PrintHeaderBlocks(int& y);

// Remarks. f_RemarksPrintable leaves the remarks loaded in PrintBuffer.
bool f_RemarksPrintable();
bool f_RemarksOnFirstPage();
bool f_RemarksAtEnd();
bool f_RemarksReferenceWanted();
void P_PrintRemarksBlock(int& y);
void P_PrintRemarksFirstPage(int& y);
void P_PrintRemarksAtEnd(int& y);
// The reference line two lines above y; y itself stays.
void P_PrintRemarksReference(int y);

// The note text files (expert opinion, moisture, icing) the settings ask for.
void P_PrintNoteTexts(int& y);

// Attachments: slot 0 in front of the printout (ends with a page break),
// slots 1..9 behind it, and the fixed attachment of the free-standing flue
// (which = 1).
void P_PrintFirstAttachment(int& y);
void P_PrintAttachment(int& y, std::int32_t slot);
void P_PrintIvsAttachment(int& y, std::int32_t which);

// The stored text of a selection, not looked up in a list.
std::string f_SelectionText(const TAuswahl& selection);
// The maker's text; the makers 60, 88 and 90 print under one fixed name.
std::string f_ProductMakerText(const TAuswahl& selection);
