#pragma once
// Letter fields and check fields in the rich text of the print engine.
//
// A letter field is a marker (">" or "<"; "<" lowers the value's first
// letter), a field name in any case (FIRMA, W, S, DATUM ...), for the
// fields W, S, VS and AR an index character "1".."9", "A" (10), and for the
// address and product fields a suffix ("-NAME", "-HERSTELLER" ...). It is
// replaced by the project's value, coloured blue. A field whose name, index
// or suffix is unknown stays as it stands. Filling resumes after the
// inserted value, so a value that itself looks like a field stays as it is.
//
// A check field is "[]" followed by K, W, S (with index), VS or AR and a
// suffix ("[]K-Überdruck"), or by a blank; it becomes a ticked or empty box
// and a caption.
//
// The page-break field ">NEUESEITE" (">NS") becomes the mark "\PAGEBREAK1",
// with the suffix "-0" "\PAGEBREAK0" (the next page without footer), that
// the page splitter reads; it is empty at the top of a page and once after
// the flag of its pass in SkipNextPageBreak was set.
#include "platform/richtext/rich_document.h"

#include <string>

// True when the word equals one of the ";"-separated aliases, ignoring case.
bool f_MatchAlias(const std::string& word, const std::string& aliases);
// The box (ticked U+2612 or empty U+2610), a blank and the caption.
std::u32string P_CheckBoxText(bool ticked, const std::string& caption);

// Fill the fields of PrintBuffer; y is the print position (device pixels),
// pass the keep-together pass (0 when only converting a file).
void P_FillLetterFields(int y, int pass);
void P_FillLetterChecks(int y, int pass);

namespace vx::print {
inline constexpr char32_t kBoxTicked = 0x2612;
inline constexpr char32_t kBoxEmpty = 0x2610;
// The font the boxes of check fields are set in.
inline constexpr const char* kCheckBoxFont = "DejaVu Sans";

void fill_letter_fields(rt::Document& document, int y, int pass);
void fill_letter_checks(rt::Document& document);
} // namespace vx::print
