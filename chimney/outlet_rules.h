#pragma once
// Outlet of the flue above the roof after the 1. BImSchV: the roof and
// heat-input classes, the rule cases of the 2010 rules and their required
// height and radius, the requirement sentences and the two verdicts (2010
// rules and the 2021 check list). Everything reads the one record
// EDaten.KonzepE.BImSchVE; QF is its total heat input in kW, the roof pitch
// code is the pitch in degrees + 1000 (1000 = flat roof).
#include <cstdint>
#include <string>

bool f_BImSchVProofActive();
// 1 flat (pitch <= 0), 2 up to 20 degrees, 3 steeper.
std::int32_t f_RoofClass();
// 2 below 20 degrees, 3 from 20 degrees (20 degrees is class 2 in f_RoofClass).
std::int32_t f_RoofClassAtLeast2();
bool f_HeatInputBelow1MW();
bool f_HeatInput1To10MW();
bool f_HeatInputFrom10MW();
bool f_OutletCaseA();
bool f_OutletCaseB();
bool f_OutletCaseC();
bool f_OutletCaseD();
bool f_OutletCaseE();
bool f_OutletCaseF();
bool f_OutletCaseG();
bool f_IsFuelGroup1();
bool f_LargeHeatInput();
bool f_SolidFuelFrom1MW();
bool f_OtherFuelBelow1MW();
bool f_AnyOldOutletCase();
// The 2010 rules' proof is shown and printed with its cases: the roof
// triangle of its roof-geometry page is given, and the gable width where
// the roof is flat or pitched up to 20 degrees at 1 MW or more.
bool f_RoofTriangleUsed();
bool f_GableWidthUsed();
// m: rise of a roof of pitch x (degrees) over half the gable width.
double f_RidgeRise(double x);
double f_RidgeRiseActual(); // m
double f_RidgeRise20();     // m
double f_OldRuleRequiredHeight(); // m above the ridge, 2010 rules
double f_OldRuleRadius();         // m, radius of the surroundings, 2010 rules
bool f_BImSchV2021InputsComplete();
void P_MarkOutletDetailStale();
void P_ResetBImSchV2021Checks();
void P_ResetWindowCheck();

// ---- requirement sentences and verdicts --------------------------------------

std::string P_RoofClassText();
std::string P_RoofClassText2();
std::int32_t f_TopicRoofHeight();
std::int32_t f_TopicRidgeHeight2021();
std::int32_t f_TopicNearRidge();
std::string P_DistanceValueText();
std::string P_OutletHeightText();
std::string P_OutletHeightTextCm();
std::string P_Text10m();
std::string P_Text1m();
std::string P_Text1mB();
std::string P_Text230m();
// "<message>;<rule>": the callers cut at the first ";".
std::string P_RadiusRule2021();
bool f_OldOutletRulesMet();
bool f_OutletRules2021Met();
std::string P_OldRulesResultText();
std::string P_Rules2021ResultText();
std::string P_FormatHeight(double QF); // kW
std::string f_FuelListFilter();
std::string f_RuleVersionFilter();
std::string f_RuleVersionFilter2();

namespace vx {
// Text with every "%%" replaced by value, then the first letter of each of
// its singular and plural parts made lower-case (it continues a sentence).
std::string outlet_fill_lower(const std::string& text, const std::string& value);
// Height in metres as the sentences write it: below 1 m in centimetres,
// otherwise with two decimals and the program's decimal separator.
std::string outlet_height_value_text(double h);
} // namespace vx
