#pragma once
// The output buffer of rich-edit output (clipboard, screen text, report):
// the main window's PrintBuffer seen as a list of appended lines. Appended
// lines wait in the engine and reach the pane in one edit when flushed (an
// edit of the pane copies its whole document for its undo history, so one
// edit per line would cost the square of the lines); everything here that
// reads the pane flushes first, and so does the end of every job.
#include "platform/widgets/graphics.h"

#include <string>
#include <vector>

namespace vx::print {
// Moves the waiting lines into the pane; a reader of PrintBuffer during a
// rich-edit job calls it first.
void rich_output_flush();
// Empties the buffer.
void rich_output_clear();
// The default text attributes of what is appended next.
void rich_output_default_font(const widgets::TFont& font);
// Appends a line as a new paragraph with the tab stops (points, ascending
// positions; index i of the engine's table becomes tab i).
void rich_output_append(const std::string& plain, const std::vector<int>& tabsPoints);
// The collected lines.
std::vector<std::string> rich_output_lines();
// The text for the clipboard: the lines joined by CR LF, trailing empty
// lines left out.
std::string rich_output_clipboard_text();
// Copies the buffer into the screen-text pane of the text window.
void rich_output_to_screen_pane();
} // namespace vx::print
