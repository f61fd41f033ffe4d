#pragma once
// Editor and layout helpers: copying and reading rich-text panes, loading a
// text with the info-text frame, emptiness tests, the free height of a page
// form in layout rows and centring a dialog on the screen.
//
// A text is loaded into a pane from memory: its lines are normalised to CR LF
// exactly as a file of those lines would hold them and handed to the pane's
// lines object. No temporary file is written (the program folder may be
// read-only and is shared by every user of the installation).
#include "core/records/site_address_records.h"

#include <string>

// The panes, the page form and the rectangle are the page framework's; the
// helpers see them through references only.
class TEditor;
class TMultiLineEdit;
class TvxForm;
struct TRect;

bool f_CopyEditorText(const TEditor& source, TEditor& target);
bool f_CopyEditorTextFrom(const TMultiLineEdit& source, TEditor& target);
bool f_EditorText(const TEditor& editor, std::string& text);
// mode 1: info header + "\par " + text + trailer; mode 2: update header +
// text + trailer; else the text alone. An empty text stays empty.
bool f_LoadRtf(std::string text, TEditor& editor, int mode);
bool f_EditorHasText(const TEditor& editor);
bool f_EditorHasLines(const TMultiLineEdit& control);
bool f_AddressHasData(const TAdresse& address);

int f_RowHeight(); // px
// form's inner height less round(row height x rows), at least minimum when
// minimum >= 0 (px)
int f_FreeHeight(const TvxForm& form, int minimum, double rows);
// form's inner height less round(row height x rows) less reserve; 10 when
// that is negative (px)
int f_FreeHeightBelow(const TvxForm& form, int reserve, double rows);
void f_CentreOnScreen(const TRect& rectangle, int& left, int& top);

namespace vx {
// The text as lines ending in CR LF (lines split at CR LF, LF or CR).
std::string text_as_crlf_lines(const std::string& text);
// Nearest integer, halves to the even neighbour.
long round_half_even(double x);
} // namespace vx
