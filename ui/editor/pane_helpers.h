#pragma once
// Pane and layout helpers of the forms: copying and reading rich-text panes,
// loading a text with the info-text frame, emptiness tests, the free height
// of a page form in layout rows and centring a dialog on the screen.
//
// A text is loaded into a pane from memory: its lines are normalised to CR LF
// exactly as a file of those lines would hold them and handed to the pane's
// lines object. No temporary file is written (the program folder may be
// read-only and is shared by every user of the installation).

// The panes, the page form and the rectangle are the page framework's; the
// helpers see them through references only.
#include <string>

class TEditor;
class TMultiLineEdit;
class TvxForm;
struct TRect;

bool f_CopyEditorText(const TEditor& source, TEditor& target);
bool f_EditorText(const TEditor& editor, std::string& text);
// mode 1: info header + "\par " + text + trailer; mode 2: update header +
// text + trailer; else the text alone. An empty text stays empty.
bool f_LoadRtf(std::string text, TEditor& editor, int mode);
bool f_EditorHasText(const TEditor& editor);
bool f_EditorHasLines(const TMultiLineEdit& control);

int f_RowHeight(); // px
// form's inner height less round(row height x rows), at least minimum when
// minimum >= 0 (px)
int f_FreeHeight(const TvxForm& form, int minimum, double rows);
// form's inner height (the one its page is built for) less round(row
// height x rows) less reserve; 10 when that is negative (px)
int f_FreeHeightBelow(const TvxForm& form, int reserve, double rows);
void f_CentreOnScreen(const TRect& rectangle, int& left, int& top);
