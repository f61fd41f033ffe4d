#pragma once
// The operations of the flue-gas engine that the lower subsystems (the core
// and the texts) call. Declarations only: the calculation record and the
// engine's state stay in the headers of calc/, and this header includes
// nothing above the core.
#include <cstdint>
#include <string>

// ---- results of the calculation record (calc/record/calc_data.cpp) -------------------
// Case a (0..123): the draught balance (Pa) of heat generator 1, limited or
// (raw) before limiting.
double f_CaseDraughtBalance(int a, bool raw);
// Network a (1..30), group kind b (1 the supply groups, 2 the appliance
// groups), group c (1..9): the group's result flag.
std::int32_t f_LvbGroupResult(int a, int b, int c);
// The rooms of group c of row `row` (2 the supply groups, 3 the appliance
// groups) of network a, one digit a room.
const std::string& f_LvbGroupRooms(int a, int row, int c);
// The name of room r (1..9) of network a as the run recorded it.
const std::string& f_LvbResultRoomName(int a, int r);
// The engine's part of invalidating the results after an input changed or
// another project was loaded: ResultsValid and the last result of the
// ceramic-liner module cleared, with the flag its state too
// (TessmarState 0, to be computed). What the pages keep of a run they
// clear themselves (pages/result_invalidation.cpp).
void P_ClearRunResults(bool withModuleState);
// P_ClearRunResults(true) and the soot-fire checks' results cleared.
void P_InvalidateRunResults();

// ---- fittings (calc/fittings/fitting_zeta.cpp) -------------------------------------------
bool f_Kno1IsReduction2();
// The product of the first connecting piece or the first chimney section has
// this maker and type (below 1 matches anything; both below 1: false).
bool f_FirstAKManIsMakerType(std::int32_t maker, std::int32_t type);

// ---- installation topology (calc/topology/installation_topology.cpp) --------------------
bool f_IsSingleWerz();
std::int32_t f_SchoToAKItem(std::int32_t c);
// Within a compute-all run f_WerzCount, f_IsIndustrial, f_IsEFBCalc and
// f_WerzSetOfLetter answer from the project's shape as the run took it at
// its start (TRunCaches::RunFactsHeld, calc/record/run_caches.h).
std::int32_t f_WerzCount();
bool f_HasVerbst();
std::int32_t f_AKItemKind2(std::int32_t a);
bool f_IsIndustrial();
bool f_IsEFBCalc();
std::int32_t f_SchoSectionCount();
std::int32_t f_WARaumCount();
std::int32_t f_WARaumRevIndex(std::int32_t r);
namespace vx {
// Letter of element number n (a single CP1252 byte of the digit alphabet).
char element_letter(std::int32_t n);
} // namespace vx
std::int32_t f_NodeCount();
std::int32_t f_VerbSectionCount(std::int32_t s); // s <= 0: all strands
std::int32_t f_StrandCount();

// ---- heat-generator predicates (calc/predicates/heater_predicates.cpp) ------------------
// Flue accessories and rooms.
bool f_NLVActive();
bool f_SKVActive();
bool f_VEVActive();
bool f_WerzQSAuto(int w);
bool f_WerzSizedByQN(int w);
// Over all heat generators.
bool f_AllWerzC10BW();
bool f_AKManNoSolidFuel(int a);
bool f_AllWerzGasFuel();
bool f_AnyWerzIs100();
bool f_AnyWerzSolidFuel();

// ---- norm options (calc/predicates/norm_options.cpp) -------------------------------------
bool f_NormSeries2();
bool f_AnlagenNormOn();
// Installation norm.
bool f_AnlagenNormUsed();
bool f_WerzActualValuesNeg();
bool f_WerzActualValuesPos();
// Expert options.
double f_GutachterMaxPressure(); // Pa

// ---- system predicates (calc/predicates/system_predicates.cpp) ---------------------------
bool f_HeaterHasMinLoad(int w);
bool f_PositivePressureOperation(int c = -1);
bool f_IsSpecialFittingKind(int code);
bool f_WetOperation(int c);

// ---- expert-opinion texts (calc/predicates/expert_opinion_texts.cpp) ---------------------
// The display text of the expert opinion's maximum-pressure choice.
void P_GutachterMaxPressureText(std::string& text);

// ---- product cross-sections (calc/products/product_cross_sections.cpp) -------------------
bool f_AKManFitsAirCode(int a, int category);
// 2 when the mask is 1000 (a shaft only), else 1.
int f_AKManFlueSection(int a);
double f_AKManAnnularGap(int a);      // m  0 unless pipe in shaft; undefined for an impossible flue count
bool f_AKManHasMakerType(int a);
bool f_AKManKlassifizFuer1(int a);
double f_AKManMinAnnularGap(int a);   // m
// 2 when the mask is 1000, 1001 or 1100, else 1.
int f_AKManOuterSection(int a);
// 1 when flue and outer cross-section are the same, else 2 (pipe in shaft).
int f_AKManSectionCount(int a);
// Every chimney product data set has d0 non-zero and d3 at least 5.
bool f_AllSchoProductsShaftCat5();
bool f_AKManTwoSections(int a);

// ---- load cases (calc/record/load_cases.cpp) ---------------------------------------------
// Within a compute-all run: from the cases kept active (f_CaseActive).
bool f_ResultTypeActive(int resultType);

// ---- formula symbols (calc/symbols/formula_symbols.cpp) ----------------------------------
// May answer from the symbol as last formed (TFormulaSymbolsState::Memo).
void P_FormulaSymbol(int id, int part, std::string& text);

// ---- letter sets (calc/topology/letter_sets.cpp) -----------------------------------------
// Within a compute-all run: from the shape the run holds (see f_WerzCount).
std::int32_t f_WerzSetOfLetter(std::int32_t w);
std::int32_t f_KnoSetOfLetter(std::int32_t k);
std::int32_t f_SManSetOfLetter(std::int32_t c); // 33 for the extension piece
std::int32_t f_VManSetOfLetter(std::int32_t v); // AK index (set + 33), -1 when none
void P_WerzSetLetters(std::int32_t i, std::string& letters);
std::int32_t f_KnoSetProbe(std::int32_t set);

// ---- wall materials (calc/walls/materials.cpp) -------------------------------------------
// 12 for 110..199, 10 for 200..299, 11 for 300..399, else 0.
int f_MaterialKindCode(int code);
bool f_RiSpaVentilated(int code);

// ---- wall resistance (calc/walls/wall_resistance.cpp) ------------------------------------
bool f_WdwGroupsUsed(int kind);
void P_AKManNormKorr(int a);
void P_Code1000(std::int32_t& code);
// Wall data of product a for the section set-up: R total resistance, Dh the
// outer hydraulic diameter, Dh1 and Dh2 the inner hydraulic diameters of the
// outer and of the flue cross-section.
void P_AKManWallData(int a, bool outer, double& R, double& Dh, double& Dh1, double& Dh2, bool shaftOnly);
double f_AKManShellResistance(int a, int b, bool firstOnly);
bool f_SZusZoneHasLayers(int c);

// ---- case set-up (calc/cases/case_setup.cpp) ---------------------------------------------
// Prepares case c for the graphic view without iterating: the topology and
// the items anew. True when some flue section's cross-section form differs
// from that of its neighbour in the chain.
bool f_RecalcCaseSections(std::int32_t c);

// ---- heat-generator defaults (calc/heaters/heater_defaults.cpp) --------------------------
// m, 3 decimals: open length of the hearth outline of an open fireplace.
double f_OutlineLength(int sides,      // 1..4 open sides
                       int floorShape, // 2 elliptic, 4 rectangular
                       double A,       // m  floor dimension A
                       double B);      // m  floor dimension B
