#pragma once
// Rich text on the printed page: the letterhead and attachment documents,
// the panes of the text window, long word-wrapped paragraphs and note text
// files, printed through PrintBuffer page by page after their letter and
// check fields were filled.
//
// Every routine takes the keep-together pass of its caller (1 measuring,
// 2 drawing; 0 when a file is only converted). Pages end only in pass 2; a
// "\PAGEBREAK0" or "\PAGEBREAK1" mark in the text ends the page there, the
// digit telling whether the next page has a footer.
#include "print/print_service.h"

#include <string>

class TEditor;
class TMultiLineEdit;

// Fills the fields of PrintBuffer and, for canvas output, prints it from y
// on, indentMm right of the left margin; y ends below the text.
void P_PrintRichEditPages(int& y, int pass, double indentMm);
// P_PrintRichEditFrom, P_PrintEditorText and P_PrintTextFileSection are
// declared in print/print_service.h.
// Prints an RTF file (canvas output only); a missing or unreadable file
// prints nothing.
void P_PrintRtfFile(int& y, const std::string& fileName, int pass, double indentMm);
// Writes a filled copy of an RTF file as rich text.
void P_ConvertRtfFile(const std::string& source, const std::string& target, int pass);
// One paragraph word-wrapped; leading tags "[@F+]", "[@K+]", "[@U+]",
// "[@SARIAL]", "[@STIMES]", "[@G6]".."[@G11]" set its font.
void P_PrintParagraph(int& y, const std::string& text, int pass, double indentMm);
