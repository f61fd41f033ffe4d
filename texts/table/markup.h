#pragma once
// Text access (the getters and joiners are in texts/texts_service.h) and
// the text markup: "|" singular/plural, "((...))" German term
// placeholders, "$key" references, "[[key]]" regional words, "//" line
// breaks, middle dot, umlaut escapes "{ä}", product-name placeholders and the
// bold marks "[@F+]" / "[@F-]" of output texts.
#include "core/text/text_helpers.h"
#include "texts/texts_service.h"

#include <functional>
#include <string>
#include <vector>

// Normalisation, done once when a text is loaded.
void P_NormalizeText(std::string& text, int part);
void P_ExpandRegionalWords(std::string& text);
void P_UnmarkUmlautSpelling(std::string& text);

// Decorations (the text goes through f_Text first).
std::string f_EncloseText(const std::string& text, const std::string& open, const std::string& close);
std::string f_TextQuestion(const std::string& text);
std::string f_TextExclaim(const std::string& text);
std::string f_BoldStartText(const std::string& text);
std::string f_BoldText(const std::string& text);

// Case, choices and small routines.
std::string f_UpperFirst(const std::string& text);
std::string f_LowerFirst(const std::string& text);
std::string f_ChoicePair(const std::string& a, const std::string& b);
// The entries of a choice list ("~") read as one caption: "a / b".
std::string f_ChoiceListCaption(const std::string& list);
// The two texts a check row shows, unchecked and checked: "No|Yes".
std::string f_CheckTextsNoYes();
std::string f_YesNoText(int choice);
std::string f_CompressCodeRuns(const std::string& codes);

namespace vx {
// Pixel width of a text on a canvas; the form-bound f_FitTextWidth of the
// page framework passes its canvas measure here.
using text_width_fn = std::function<int(const std::string&)>;
std::string fit_text_width(const text_width_fn& width_of, const std::string& text, int width);

// CP1252 case mapping of one byte.
char cp_upper(char c) noexcept;
char cp_lower(char c) noexcept;
std::string cp_upper(std::string s);
std::string cp_lower(std::string s);
// Case-insensitive search and replace over CP1252 bytes.
std::size_t find_nocase(const std::string& hay, const std::string& needle, std::size_t from = 0);
void replace_all_nocase(std::string& text, const std::string& what, const std::string& with);
bool replace_first(std::string& text, const std::string& what, const std::string& with);
} // namespace vx
