#pragma once
// Rules that keep the flue products of a project consistent with each other
// and with the connected heat generators: the classification the products
// must meet (temperature, pressure, condensate, corrosion and soot-fire
// class) derived from the heat generators, the default product type that
// follows from it, the category that follows from the run of the flue
// system, the connecting-piece variants for heat generators with an
// air-flue connection, the building height and the common input callback.
// Items: 1..33 chimney sections (33 the extension piece), 34..95 connecting
// pieces 1..62. Every rule reads EDaten afresh.
#include "chimney/chimney_service.h"

#include <cstdint>
#include <vector>
#include <string>

namespace vx {
struct TChimneyRuleState {
    // Page filter mode; 0 at start, and no operation sets another value.
    std::int32_t PageFilterMode = 0;
    // Set by the product take-over, consumed by the dimension fill; the rules
    // clear it after a take-over of their own.
    std::uint8_t ProductTakenOver = 0;
    // The chimney product page is being built: a type chosen by the rules
    // meanwhile is taken over without rebuilding the page under way.
    bool ProductPageBuilding = false;
};
inline TChimneyRuleState gChimneyRules;
inline void reset_chimney_rule_state() { gChimneyRules = TChimneyRuleState{}; }
} // namespace vx

inline std::int32_t& PageFilterMode = vx::gChimneyRules.PageFilterMode;
inline std::uint8_t& ProductTakenOver = vx::gChimneyRules.ProductTakenOver;

// ---- page filters and rule switches ----------------------------------------------------

std::int32_t f_PageFilterMode();
void P_SetPageFilterMode(std::int32_t mode);
bool f_PageAllowedInMode1(std::uint8_t page);
bool f_PageAllowedInMode1b(std::uint8_t page);
// Kinds: 0 category by run, 1 defaults by product, 2 clearing dimensions,
// 3 derived classification, 4 annular gap by rule, 5 the XXL code.
bool f_AKProductRule(int a, int k);
// Kind 6: default lengths.
bool f_AKEditionRule(int a, int k);
bool f_AKRuleBuildingHeight();

// ---- classes of a heat-generator data set w ----------------------------------------

double f_TempClassOf(double x /* degC */); // degC
double f_WerzTempClass(int w);             // K
std::int32_t f_WerzFuelGroup(int w);
std::int32_t f_WerzFuelGroup2(int w);
std::int32_t f_WerzFuelClassA(int w); // condensate: 1 dry, 2 wet
std::int32_t f_WerzFuelClassB(int w); // soot fire: 1 not resistant, 3 resistant
std::int32_t f_WerzPressureClass(int w);

// ---- rules ---------------------------------------------------------------------------------

void P_ApplyAKRequirements(int a, std::int32_t Korr, std::int32_t FU, double Tmax /* K */, std::int32_t RussB,
                           std::int32_t NPH);
// e: element number of the set's first section, -1 when none.
void P_ChimneyDefaultsByProduct(int a, std::int32_t e);
void P_AdaptChimneyCategoryToRun();
void P_AKManMinCode1090(int a);
void P_SyncBuildingHeight(bool flag);
// Every input callback of the chimney pages ends with it.
void P_InputChanged();

// ---- code lists "/a//b//c/" ------------------------------------------------------------------

void P_SlashListAdd(std::string& list, const std::vector<std::int32_t>& items);
void P_SlashListRemove(std::string& list, const std::vector<std::int32_t>& items);
bool f_SlashListHas(std::int32_t item, const std::string& list);
