#pragma once
// The operations of pages/ that the lower subsystems call. Declarations
// only: the state stays in the headers of pages/, and this header includes
// nothing above the core.
#include <cstdint>
#include <string>

// Result invalidation (pages/result_invalidation.cpp): a result state is
// cleared here, never set valid.
// The result flag of heat generator 1..30: >0 passed, <0 failed, 0 not
// computed; 0 for any other index.
std::int32_t f_WerzResultFlag(std::int32_t index);
// Index 1..30 clears that heat generator's flag; any other index all 30.
void P_ClearResultFlags(std::int32_t index);
// The engine's part (P_ClearRunResults: ResultsValid, with the flag
// TessmarState, the compute state of the ceramic-liner module object), then
// SimultanState and HeightSearchState to 0.
void P_ClearModuleResults(bool withModuleState);
void P_ClearIvsResults();
void P_ResetIvs();
// The engine's part (P_InvalidateRunResults: P_ClearRunResults(true) and the
// soot-fire checks), SimultanState and HeightSearchState to 0,
// P_ClearResultFlags(0).
void P_InvalidateResults();

// The element-assignment page (pages/assignment_pages.cpp): the swap page
// back to no choice; when the strands or the heat generators on a strand
// change.
void P_ResetE2BPage();

// The change handlers the settings share. P_SaveUserCfgAction saves the user
// configuration (action 41, the active element not committed);
// P_CbSettingsChanged invalidates the results; P_LanguageChanged takes a new
// program language over whole: texts, lists and messages, the edition files,
// the graphic tree, the saved configuration and the results.
void P_SaveUserCfgAction();
void P_CbSettingsChanged();
void P_LanguageChanged();

// The product searches (pages/product_search.cpp).
// A random portal product for the guide's examples, taken from the lines
// marked "/POR/" of the category (0 or less: any; 50: the group 50..59) and
// maker (0 or less: any). False, the arguments untouched, when none exists.
bool f_RandomPortalHeater(std::int32_t& category, std::int32_t& maker, std::int32_t& type);
bool f_RandomPortalChimney(std::int32_t& category, std::int32_t& maker, std::int32_t& type);

// ---- the input check and the check page (pages/input_check.cpp, check_list.cpp,
// check_page.cpp, after_calculation_check.cpp, network_check.cpp) --------------------
class TMV;
// Checks the whole input; the number of errors. full false only resets the
// counters (result 0, the last lists stay). clearNotices first empties every
// notice list.
std::int32_t f_CheckInput(bool full, bool clearNotices);
// Plausibility warnings after the calculation. The number of warnings; when
// the input check found errors or full is false, nothing is recorded and the
// result is the number of check-list lines.
std::int32_t f_CheckAfterCalculation(bool full);
// The input check of combustion-air network n (1..30) on its own; the number
// of errors. A network whose result flag is set counts as computed: nothing
// is checked, the list stays and the result is 0.
std::int32_t f_CheckLvb(std::int32_t n);
// The command to check and calculate: modes 1 and 6 act (6 announces the
// plausibility warnings); true when the run ended without errors and the
// calculation succeeded.
bool f_CheckBeforeCalculation(std::int32_t mode);
// Checks the typed value of a number row against its limits; false when a
// limit was broken (the value is then set to that limit and a message names
// the value typed, both limits and the limit put in).
bool f_CheckFieldRange(TMV* row);
// The warnings the last check run recorded.
std::int32_t f_CheckWarningCount();
// What the check page shows: the switches of the errors and of the warnings
// (2 shown, 1 hidden); a code below 1 leaves that switch as it is.
void P_SetCheckShown(std::int32_t errors, std::int32_t warnings);
// Forgets that the last check run recorded warnings.
void P_ClearCheckWarningsFound();
// Opens a check page (122 the input check, 124 the network check) on the
// check page's selection, the active row committed.
void P_GotoCheckPage(std::uint8_t page);

// ---- the ceramic-liner limits (pages/ceramic_liner_limits.cpp) ----------------------
// Records the breaches of the expert opinion's limits as errors of the check
// list; always false. Nothing happens unless the module applies and has not
// finished.
bool f_CheckTessmarLimits();
// The overpressure check case: outside automation runs, in positive-pressure
// operation, with no heat generator in positive pressure and without the
// air-supply special case.
bool f_OverpressureCheckCase();

// ---- variants and the height search (pages/variant_calculation.cpp, height_search.cpp)
// The variant calculation and the height search are offered: test option
// bit 1 set, the standard edition, no ceramic-liner project, a single-inlet
// calculation and not the overpressure check case.
bool f_SimultanAvailable();
// Runs the effective-height search unless it is current or not offered,
// leaves the project computed at the height found and opens the chimney
// geometry page; false.
bool f_SearchEffectiveHeight();
// Runs the variants unless they are current; always true (the caller shows
// the variant page).
bool f_SimultanCalculate();

// ---- the element-assignment pages (pages/assignment_pages.cpp) -----------------------
// Starts an exchange from the context menu of heat generator a: with the
// next one, with the one before for the last.
void P_StartHeaterSwap(std::int32_t a);

// ---- selection lists (pages/marked_list_entries.cpp) --------------------------------
// Whether the selection lists show the entries marked "#" as well: the user
// option for makers without types is on (code 2) and the program language is
// German (code 1).
bool f_ShowMarkedListEntries();
