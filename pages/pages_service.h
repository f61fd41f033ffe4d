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
// ResultsValid, SimultanState, (with the flag) TessmarState, the compute state
// of the ceramic-liner module object and HeightSearchState to 0, in this order.
void P_ClearModuleResults(bool withModuleState);
void P_ClearIvsResults();
void P_ResetIvs();
// P_ClearModuleResults(true), P_ClearResultFlags(0), P_ResetIvs.
void P_InvalidateResults();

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
