#pragma once
// The product search pages: page 83 searches catalogue heat generators,
// page 111 flue-system products. Every search setting of the user
// configuration is an input row with a clear button beside it; the search
// button rebuilds the page, whose result row runs the search. Pointing at a
// hit shows its data in the info pop-up; choosing it takes the product over
// into the heat generator (page 61) or the flue item (page 103) being edited.
#include <cstdint>

class TvxForm;
class TDatSB;
class TMV;

// Builders of pages 83 and 111; kind 1 is the heat-generator search.
void PA_ProductSearchHeaters(TvxForm& form);
void PA_ProductSearchForm(TvxForm& form, int kind);
void PA_ProductSearchResults(TvxForm& form);

// ---- settings handlers (each leaves ListCommitOnLeave set) ----------------------------
void P_CbWerzSearchCategory(); // clears a fuel the new category does not burn
void P_CbSearchSettingChanged();
// A bound typed: an unusable value clears it; a lower bound above the upper
// one raises the upper, an upper one below the lower lowers the lower.
void P_CbOutputFrom();
void P_CbOutputTo();
void P_CbTemperatureFrom();
void P_CbTemperatureTo();
void P_CbDraughtFrom();
void P_CbDraughtTo();
void P_CbDiameterFrom();
void P_CbDiameterTo();
void P_CbFlueTemperatureClass();
// The clear button beside a setting (its tag says which); rebuilds the page.
void P_CbClearSearchSetting(TDatSB& button);
// Closes an empty maker slot (2 or 3) by moving the later ones up.
void P_CompactSearchMakers();
// "SB_Search": commits the active row and rebuilds, which searches again.
void P_CbStartProductSearch();
// "SB_Ab_Wer": the flue-product classes the heat generators of the project
// need, then a new search.
void P_CbSchoRequirementsFromHeaters();
// The edition lists only its own flue products: no free search, no take-over.
bool f_FlueSearchRestricted();

// ---- result rows ------------------------------------------------------------------------
// Take the chosen hit over (the list rows' commit callbacks).
void P_WerzSearchTakeOver();
void P_SchoSearchTakeOver();
// Fill and show the info pop-ups for the highlighted hit (nothing without
// windows).
void P_ShowWerzInfo();
void P_ShowSchoInfo();

// Clear-button tags of the settings.
enum TSearchSetting : std::int32_t {
    ssWerzCategory = 1,
    ssWerzMaker1,
    ssWerzMaker2,
    ssWerzMaker3,
    ssWerzType,
    ssWerzFuel,
    ssWerzYear,
    ssWerzFeature,
    ssWerzOutput,
    ssWerzTemperature,
    ssWerzDraught,
    ssWerzDiameter,
    ssSchoCategory,
    ssSchoMaker,
    ssSchoType,
    ssSchoFeature,
    ssSchoTemperature,
    ssSchoPressure,
    ssSchoCondensate,
    ssSchoSootFire,
    ssSearchSettingCount
};
// The setting is set (its clear button is enabled).
bool f_SearchSettingSet(std::int32_t setting);

namespace vx {
// The text columns of a result row start at 28 px, x1 and x2.
void search_list_columns(TMV* list, std::int32_t x1, std::int32_t x2);
} // namespace vx

// Registers the builders of pages 83, 111 and 161.
void P_RegisterSearchPages();
