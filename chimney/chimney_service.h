#pragma once
// The operations of the chimney subsystem that the lower subsystems (core,
// texts, engine, forms, shell, general pages, heat generators) call: the
// fan and annular-gap physics of the run, the silencer and draught-stabiliser
// positions, the product and page-filter rules, the air-gap and run upkeep.
// Declarations only: the state behind them stays in the chimney subsystem,
// and this header includes nothing above the core.
#include <cstdint>
#include <string>

struct TDiagRec;

// Fans and the annular air side, for the calculation run.
double f_SKVCurveValue(double v, double n);
double f_VEVCurveValue(double v, double n);
double f_SKVPressureAt(int k, double V, double n);
double f_VEVPressureAt(int k, double V, double n);
void P_CalcAnnularAirSide(std::int32_t c);
double f_AnnularHydraulicValue(std::int32_t c, std::int32_t s);
bool f_IsConcentricProduct(std::int32_t code);
bool f_SingleLineInstallation();

// Silencers and draught stabilisers: presence and position.
bool f_ASDVorh();
std::int32_t f_ASDSectionInLetters(std::int32_t kind, const std::string& letters);
std::int32_t f_NLVSectionInLetters(std::int32_t kind, const std::string& letters);
bool f_ASDInVerb(std::int32_t i);
bool f_ASDInScho(std::int32_t i);
std::int32_t f_ASDOfItem(std::int32_t a);
bool f_NLVPossible();
void f_CheckNLVPosition();
bool f_NLVInItem(std::int32_t a);
double f_NLVSetPressure(bool useCalculated);

// Product rules and the page filter of a taken-over product.
std::int32_t f_PageFilterMode();
void P_SetPageFilterMode(std::int32_t mode);
bool f_PageAllowedInMode1(std::uint8_t page);
bool f_PageAllowedInMode1b(std::uint8_t page);
std::int32_t f_WerzFuelGroup(int w);
std::int32_t f_WerzFuelClassB(int w); // soot fire: 1 not resistant, 3 resistant
std::int32_t f_WerzPressureClass(int w);
void P_ChimneyDefaultsByProduct(int a, std::int32_t e);
void P_AdaptVerbToWLA(int w, bool derive);
void P_AKManMinCode1090(int a);
std::int32_t f_AccessoryTextId(std::int32_t m);

// Air gaps, runs, outlet and product upkeep.
int f_AirGapMaterialDefault(int a);
void P_ChimneyGapByRule(int a);
void P_AKGeoDefaultLength(int a);
void P_SetChimneyAirGapMat();
void P_UpdateChimneyGaps();
void P_SetAirGapFlags();
void P_ExtensionLetters(int n);
void P_UpdateMuendWid();
void P_AKGeoSyncLengths(int a, const std::string& key);
void P_AKGeoSyncWidths(int a, const std::string& key);
void P_AKProductChanged(int a);
void P_AKProductCleared(int a);
void P_AKProductTakeOver(int a);
void P_ResetLayerLambdasPart1();
void P_ResetLayerLambdasPart2();

namespace vx {
// The outlet angles start at 0 with every project.
void reset_outlet_position_state();
} // namespace vx

// The product rules of the flue items (chimney/product_rules.cpp): the
// requirements derived from the heat generators, the connecting piece fitted
// to the heat generator's outlet and the product dimensions cleared.
void P_DeriveAKRequirements();
void P_AdaptVerbToWLA(int w, bool derive);
void P_ClearAKProductDims();

// The fan diagrams (chimney/pages/fan_diagram.cpp).
// The characteristic diagram of the fan (of the second fan) with the
// operating point of case k; k < 0 shows the curves alone.
void P_SKVKennlinienDiagram(TDiagRec& diagram, int k);
void P_VEVKennlinienDiagram(TDiagRec& diagram, int k);

// The outlet designation (chimney/outlet_designation.cpp).
// The switch follows the fitting of node 1, then the dependent fields.
void P_ToggleAccessorySwitch();

// The outlet proof after the 2010 rules (chimney/outlet_rules.cpp): whether
// it uses the roof triangle of its roof-geometry page and the gable width,
// and the caption of the gable width's row.
bool f_RoofTriangleUsed();
bool f_GableWidthUsed();
std::string P_RoofClassText();

// The chimney pages (chimney/pages/page_services.cpp).
void P_ChimneyGeoInfoText(int a, std::string& out);
void P_ChimneyProductInfoText(int a, std::string& out);

// The chimney product page (chimney/pages/chimney_type_choice.cpp): the type
// value chosen for element e as a user would, which takes the product of set
// a over.
void P_ChooseChimneyType(int a, std::int32_t e, std::int32_t value);
