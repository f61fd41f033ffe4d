/*
 * Moves text between panes as rich-text bytes and works out pixel sizes for page layouts. The pane
 * functions go through the pane's own load and save; the height functions subtract layout rows
 * from a form's inner height.
 */
#include "ui/editor/pane_helpers.h"

#include "core/editor/editor_helpers.h"
#include "platform/widgets/graphics.h"
#include "texts/info/info_texts.h"
#include "texts/languages/languages.h"
#include "ui/editor/editor_pane.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

bool f_CopyEditorText(const TEditor& source, TEditor& target)
{
    target.LoadFromBytes(source.SaveToBytes());
    return true;
}

bool f_EditorText(const TEditor& editor, std::string& text)
{
    text = editor.SaveToBytes();
    return true;
}

// Returns true even for a text the reader refuses; that shows only in the pane's LastRead.
// Modified is not reset here, so callers that load a clean text do it themselves.
bool f_LoadRtf(std::string text, TEditor& editor, int mode)
{
    if (!text.empty()) {
        if (mode == 1)
            text = InfoRtfHeader + "\\par " + text + InfoRtfTrailer;
        else if (mode == 2)
            text = UpdateRtfHeader + text + InfoRtfTrailer;
    }
    editor.FontCharset = f_LanguageCharset();
    editor.Clear();
    editor.LoadFromBytes(vx::text_as_crlf_lines(text));
    return true;
}

// Blanks, tabs and line ends do not count as text, unlike f_EditorHasLines, which is satisfied by
// a single blank line.
bool f_EditorHasText(const TEditor& editor)
{
    for (const auto& line : editor.PlainLines())
        for (char c : line)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return true;
    return false;
}

bool f_EditorHasLines(const TMultiLineEdit& control)
{
    return !control.PlainLines().empty();
}

int f_RowHeight()
{
    return f_LineHeight();
}

// Halves round to even: rows of 21 px times 2.5 give 52.5, taken as 52, so a 600 px form leaves
// 548. A negative minimum switches the lower limit off.
int f_FreeHeight(const TvxForm& form, int minimum, double rows)
{
    const int h = form.ClientHeight() - static_cast<int>(vx::round_half_even(f_LineHeight() * rows));
    return (minimum >= 0 && h < minimum) ? minimum : h;
}

int f_FreeHeightBelow(const TvxForm& form, int reserve, double rows)
{
    // A page being built measures the height it is built for: the form
    // still has the size of the page before it.
    const int client = form.TargetClientHeight > 0 ? form.TargetClientHeight : form.ClientHeight();
    const int h = client - static_cast<int>(vx::round_half_even(f_LineHeight() * rows)) - reserve;
    // Only a negative rest becomes 10; a rest of 0 to 9 is returned unchanged.
    return h < 0 ? 10 : h;
}

void f_CentreOnScreen(const TRect& rectangle, int& left, int& top)
{
    left = (ScreenWidth - (rectangle.Right - rectangle.Left)) / 2;
    top = (ScreenHeight - (rectangle.Bottom - rectangle.Top)) / 2;
}
