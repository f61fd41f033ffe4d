#pragma once
// The print pages: where the printout goes and with what (page 162), its
// contents (163) and the attachment documents (164), their list fillers and
// handlers. They edit the print fields of the user configuration only; the
// printout and the print command read them.
#include "core/records/user_config_records.h"

#include <cstdint>
#include <string>

class TvxForm;

void PA_PrintMain(TvxForm& form);        // page 162
void PA_PrintContents(TvxForm& form);    // page 163
void PA_PrintAttachments(TvxForm& form); // page 164

// The letter of list 9010/9012 entries the target row offers: "D" with a
// successful ceramic-liner run, "B" with valid results, "D" when a part is
// asked for that prints without them, otherwise "C", with which a target
// without a print layout (or the report) becomes printer layout 1.
std::string f_PrintTargetFilter();
// The combustion-air network of some installation room asks for a proof.
bool f_AnyLvbProofRequested();
// Items 1, 2 and 5 of the project address of the kind, "N. A." when it is
// empty.
std::string f_AddressSummary(int kind);
std::string f_PrintButtonCaption(int flag);
std::int32_t f_PrintKindMaxCode();

// A layout whose printer or font was never chosen names the system's
// default printer (the text for none when there is no printer) and the font
// the pages are drawn with, so that its rows show what will be used.
void P_NameUnchosenPrinterAndFont(TDrucker& layout);

void P_F2DruckerTyp();
void P_FillRecipientList();
void P_GotoPrinterSetup();
void P_OnTargetCommitted();
// Shows the notices that wait to be printed (remarks, the further addresses).
void P_OnNoticesButton();
void P_OnPrinterCommitted();
void P_OnFaxNumberCommitted();
void P_OnPrintVbrChanged();
void P_OnPrintObtChanged();
void P_OnPrintRubChanged();
void P_OnPrintTrolChanged();
void P_OnPrintBImSchVChanged();
void P_OnResultOptionChanged();

void P_ChooseAttachmentFile(int n);
void P_EditAttachment(int n);
void P_ClearAttachmentFile(int n);

// Registers the builders of the print pages 162 to 171.
void P_RegisterPrintPages();
