#pragma once
// The print markup and the line printer.
//
// A printed line is text with inline tags: "[@F+]"/"[@F-]" bold,
// "[@K+]"/"[@K-]" italic, "[@U+]"/"[@U-]" underline, "[@T+]"/"[@T-]"
// subscript, "[@H+]"/"[@H-]" superscript, "[@G6]".."[@G18]" size in points,
// "[@SARIAL]", "[@SSYMBOL]", "[@SWINGDINGS]", "[@STIMES]", "[@SACTIVEFAX]"
// font, "[@N]" back to the base font, and "[@" TAB "]" (or a plain tab on the
// canvas) the next tab stop. Tags are matched ignoring case; any other
// "[@...]" text prints as it stands. Report line tags ("<<<...>>>") are plain
// text here.
#include "platform/widgets/graphics.h"
#include "print/print_service.h"

#include <cstdint>
#include <string>
#include <vector>

// Fills MarkupRuns for the line and gives its text without the known tags.
void P_SplitMarkup(const std::string& line, std::string& plain);
// P_PrintLine, P_PrintBlankLines, P_PrintRule, P_PrintRow1 and P_PrintRow2
// are declared in print/print_service.h.

void P_SetBaseFont(bool addressFont);
// The width in device pixels of a marked-up text in the base font (bold when
// it holds "[@F+]"); 0 without a canvas.
int f_PrintTextWidth(const std::string& text);
// The text broken at blanks into lines no wider than width pixels; a word
// wider than that is broken after a hyphen of its own or before the head of
// a German compound ("Verbrennungsluft-" / "massenstrom"), else it stands
// alone. A bold text stays bold on every line.
std::vector<std::string> f_BreakToWidth(const std::string& text, int width);
// The base font's name, style, colour and character set, and the size
// (-1: the base size).
void P_SetFontFromDruCtrl(vx::widgets::TFont& font, int size);

// Positions in mm on a 170 mm line, scaled to the print width; a position
// not above 0 or below its predecessor leaves 0 at its index.
void P_SetTabStops(const std::vector<double>& positions);
void P_SetDefaultTabStops();

void P_PrintHalfLines(int& y, int n);
void P_PrintQuarterLines(int& y, int n);

// Rules and bands: the left end fromMm right of the margin (0: the text
// start), the right end toMm right of the text start (0: the print width).
void P_PrintHLine(int y, double fromMm, double toMm);
void P_PrintRect(int y1, int y2, vx::widgets::TColor brushColor, double marginMm, vx::widgets::TColor penColor,
                 int penWidth, double fromMm, double toMm);

// Label/value rows: the label and, for each value whose flag bit
// 2^(k-1) is set, a tab and the value. Skipped when no value has text and
// force is not set. The twelve-value row prints its twelfth value under bit
// 0x400 as well.
void P_PrintRow3(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, std::uint32_t flags, bool force);
void P_PrintRow4(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, std::uint32_t flags, bool force);
void P_PrintRow6(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 std::uint32_t flags, bool force);
void P_PrintRow7(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 const std::string& v7, std::uint32_t flags, bool force);
void P_PrintRow8(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 const std::string& v7, const std::string& v8, std::uint32_t flags, bool force);
void P_PrintRow9(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                 const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                 const std::string& v7, const std::string& v8, const std::string& v9, std::uint32_t flags,
                 bool force);
void P_PrintRow10(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                  const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                  const std::string& v7, const std::string& v8, const std::string& v9, const std::string& v10,
                  std::uint32_t flags, bool force);
void P_PrintRow11(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                  const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                  const std::string& v7, const std::string& v8, const std::string& v9, const std::string& v10,
                  const std::string& v11, std::uint32_t flags, bool force);
void P_PrintRow12(int& y, const std::string& label, const std::string& v1, const std::string& v2,
                  const std::string& v3, const std::string& v4, const std::string& v5, const std::string& v6,
                  const std::string& v7, const std::string& v8, const std::string& v9, const std::string& v10,
                  const std::string& v11, const std::string& v12, std::uint32_t flags, bool force);

// Widths in screen pixels of the main window's font, for aligning columns
// with blanks; the bold marks "[@F+]" and "[@F-]" do not count.
int f_ScreenTextWidth(const std::string& text);
std::string f_PadToWidth(const std::string& text, int width);
std::string f_FitToWidth(const std::string& text, int width);

// A data value (an address, a maker's text) made safe for a printed line:
// "[@" and "<<<" lose their meaning, so project data can neither change the
// layout nor name picture files of the report.
std::string f_PrintSafeText(const std::string& value);
