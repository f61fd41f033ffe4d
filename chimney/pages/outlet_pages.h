#pragma once
// The outlet-height pages after the 1. BImSchV: the proof page (pages 156
// and 157, old rules of 2010 or the rules of 2021), the roof-geometry
// calculation of the old rules (page 158) and the detailed calculation of
// the 2021 rules (page 159), with the pictures the graphics window shows
// beside them and the printout prints.
#include <cstdint>
#include <string>

class TvxForm;

// Builder of pages 156 and 157.
void PA_OutletPosition(TvxForm& form);
void P_OutletPage(TvxForm& form);
// Builder of page 158.
void PA_OutletCalc(TvxForm& form);
void P_RoofGeometryPage(TvxForm& form);
// Builder of page 159.
void PA_OutletHeight(TvxForm& form);
void P_OutletCalc2021Page(TvxForm& form);

// Picture of slot 1 (by roof class, and by heat input under the old rules)
// or slot 2 (the second view) for the rule version chosen.
void P_BImSchVPicture(std::int32_t slot, std::string& name);
// Fills the graphics-window pictures of the page and their caption.
void P_SetOutletPagePictures(std::int32_t page);
// Change callback of the rule-version row: asks before the values of the
// other version are thrown away.
void P_ToggleRuleVersion();
// Prints the outlet proof: marks it for the printout and opens the print page.
void P_PrintOutletProof();
std::string f_RuleVersionHint();
std::string f_CalcMethodHint();
std::string f_NearRidgeHint();
void P_ShowRuleVersionInfo();
void P_ShowCalcMethodInfo();
void P_ShowNearRidgeInfo();
// The calculation picture as a row of the page (nothing for an empty name).
void P_AddCalcPictureRow(TvxForm& form, const std::string& name, std::int32_t& y);

namespace vx {
// A verdict line of the outlet pages: the text right-aligned before the
// picture of the result (met or not).
void outlet_result_line(TvxForm& form, std::int32_t& y, const std::string& text, bool ok);
} // namespace vx

// Registers the builders of pages 156 to 159 in the page table.
void P_RegisterOutletPages();
