#pragma once
// Printer selection and the questions the printout asks of the print
// settings. The print setting UserCfg.xAktDrucker names a print layout by
// its last decimal digit (and the destination by its hundreds).
#include "core/records/user_config_records.h"
#include "print/print_service.h"

#include <cstdint>
#include <string>

// The current print layout.
TDrucker& f_PrintLayout();
// A length of a layout in millimetres and a font size or leading in points,
// within the rows of the table of ranges: the settings' reader holds a
// layout to them, and a value set otherwise (an edition's defaults, a
// program part that writes the record) takes the nearer bound, so that the
// device pixels and whole points made of it stay numbers.
double f_LayoutMm(const TZahl& length);
double f_LayoutPoints(const TZahl& size, bool leading);

bool f_AnyPrintPartSelected();
bool f_PrintRemarksSelected();
bool f_FirstAttachmentSelected();
bool f_OtherAttachmentSelected();

// Makes the current layout's printer the system's current printer; its
// position in the printer list, -1 when it is not installed.
std::int32_t f_PrinterAktualisieren();
// The current layout's printer is installed (layout 0 needs none).
bool f_PrinterExists(bool showMessages);
// The name a printout into a file is offered: the project's name, made fit
// for a file name, else the language's word for printout.
std::string f_PrintFileName();
// Shows the print dialog when the user asked for it; true when confirmed or
// not shown. A layout whose printer is gone falls back to the default one.
bool f_PrinterDialogExecute();
