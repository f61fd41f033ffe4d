#pragma once
// Fixed tables over the small integer codes of a project: heat-generator
// categories, fuels, chimney categories, cross-section shape codes, product
// designation classes, countries; the text keys under which the language
// table keeps their texts (an empty key: no text), the letters used in
// catalogue filters, picture names and designations, and back. Pure lookups.
// Texts are CP1252.
#include <cstdint>
#include <string>
#include <string_view>

// ---- product numbers -------------------------------------------------------

bool f_IsProductGroup9(std::int32_t n);
bool f_IsProductGroup10(std::int32_t n);
// Data-file row of the catalogue that holds list or product number n.
std::int32_t f_ProductCatalogueGroup(std::int32_t n);

// ---- heat-generator categories ------------------------------------------------

// withAccessory: the heat generator's accessory record marks it present.
std::string f_WKatTextKey(std::int32_t category, bool withAccessory);
std::string f_WKatAwTextKey(std::int32_t category, bool withAccessory);
char f_WKatLetter(std::int32_t category);
bool f_WKatWithFan(std::int32_t category);
bool f_WKatIsMotOkGo(std::int32_t category);
bool f_WKatNotMotOkGo(std::int32_t category);
bool f_WKatInSetB(std::int32_t category);
bool f_WKatSetBIf(std::int32_t category, bool flag);
bool f_WKatPlain(std::int32_t category);

// ---- fuels --------------------------------------------------------------------

std::string f_BstTextKey(std::int32_t fuel);
std::string f_BstAwTextKey(std::int32_t fuel);
// One character, or empty for a code without letter.
std::string f_FuelLetter(std::int32_t fuel);
// 0 for a letter no fuel has.
std::int32_t f_FuelCodeFromLetter(char letter);

// ---- chimney categories ----------------------------------------------------------

std::int32_t f_SKatNumber(std::int32_t code);   // code mod 10000
std::int32_t f_SKatNormCode(std::int32_t code); // 30000 + code mod 10000
std::string f_SKatTextKey(std::int32_t code);

// ---- classes of a product designation --------------------------------------------

std::string f_MoistureClassTextKey(std::string_view digit, std::string_view operation);
std::string f_PressureClassTextKey(std::string_view pressureClass);
// "P1" 20, "P1(20)" 20020 (the bracketed pressure in thousands); a bracket
// content that is no integer gives -1000.
std::int32_t f_EnPressureClassCode(std::string_view text);
std::string f_EnPressureClassText(std::int32_t code);
std::int32_t f_EnCondensateCode(std::string_view text);
std::string f_EnCondensateText(std::int32_t code);
std::int32_t f_EnCorrosionCode(std::string_view text);
std::string f_EnCorrosionText(std::int32_t code);
std::int32_t f_EnSootFireCode(std::string_view text);
std::string f_EnSootFireText(std::int32_t code);
std::string f_InstallationClassText(std::int32_t code);
std::string f_ReactionToFireText(std::int32_t code);
std::string f_DistanceClassText(std::int32_t code);

// ---- countries ----------------------------------------------------------------------

std::string f_CountryLetters(std::int32_t country);
std::string f_FlagCodeFromIso(std::string_view code);
std::string f_FlagPictureName(std::string_view code);

// ---- cross-section codes --------------------------------------------------------------
// A section code holds the shape in its last four decimal digits and the
// number of parallel flues above them (0 counts as 1).

std::int32_t f_ShapeCode(std::int32_t code);
std::int32_t f_CodeWithCount(std::int32_t code, std::int32_t count);
std::int32_t f_FlueCount(std::int32_t code, std::int32_t count);
std::int32_t f_SideCount(std::int32_t code);

// ---- small maps -----------------------------------------------------------------------

std::int32_t f_MapTypeKindA(std::int32_t type, std::int32_t kind);
std::int32_t f_MapTypeKindB(std::int32_t type, std::int32_t kind);

// Key of a page for the check lists: the page caption, or the function-key
// name of the function-key pages.
std::string f_PageKeyName(std::uint8_t page);
// Key of a limit the check lists record; "-999" for an unknown number.
std::string f_LimitKeyName(std::int32_t limit);

// ---- selection-list ids chosen by the national rule set ----------------------------------

std::int32_t f_TextId8510ByRule(int kind);
std::int32_t f_TextId8510ByRuleB(int kind);
std::int32_t f_TextId8150ByRule();
std::int32_t f_TextId8130ByRule();
std::int32_t f_TextId8130();
std::int32_t f_TextId8152ByRule();
std::int32_t f_TextId8152();

// Fills the working selection list with start, start + step, ... up to end
// (inclusive within 1e-9): stored value, the list-line fields, the value
// shown in the display unit (value * factor, rounded to `decimals`), the
// unit text and the extra text.
void P_FillNumberSelection(int decimals, std::string_view unit, std::string_view extra, double start, double end,
                           double step, double factor);
