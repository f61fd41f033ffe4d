/*
 * Turns a fixed list of page descriptions into the run-time table Abla, which the query functions
 * further down read. Builders arrive separately through P_RegisterPageBuilder, keyed by page
 * number, before or after a fill. P_FillPageTable(true) resets the entries and copies the fixed
 * columns; with false it only renews captions, flag letters, availability and the parents that
 * depend on the project. Captions are put together from short recipes, and four yes/no tests of
 * the project choose between variants of some captions and parents. The queries answer from the
 * last fill, so a change in the project shows only after another one.
 */
#include "ui/page_table.h"

#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/heater_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cstring>
#include <vector>

namespace vx {

// Page, caption, caption otherwise, caption shape test, parent, parent shape
// test, host form, builder, workflow kind, letters, attached, step page,
// edition feature.
const TPageRow kPageTable[] = {
    {1, "T548", "", 0, 0, 0, THostForm::Dat0Form, "PA_SettingsOverview", 0, nullptr, false, false, 0},
    {2, "T2278", "", 0, 1, 0, THostForm::Dat1Form, "PA_LanguageSettings", 0, nullptr, false, false, 2},
    {3, "T590", "", 0, 1, 0, THostForm::Dat1Form, "PA_UserSettings1", 0, nullptr, false, false, 3},
    {4, "T1900", "", 0, 1, 0, THostForm::Dat1Form, "PA_UserSettings2", 0, nullptr, false, false, 4},
    {5, "ADR", "", 0, 1, 0, THostForm::Dat1Form, "PA_UserSettings3", 0, nullptr, false, false, 5},
    {6, "T2243", "", 0, 5, 0, THostForm::Dat2Form, "PA_UserSettings5", 0, nullptr, false, false, 6},
    {7, "T2481,' - ',T2686", "", 0, 5, 0, THostForm::Dat2Form, "PA_UserSettings4", 0, nullptr, false, false, 0},
    {8, "T672", "", 0, 5, 0, THostForm::Dat2Form, "PA_UserSettings6", 0, nullptr, false, false, 0},
    {9, "T1785", "", 0, 1, 0, THostForm::Dat1Form, "PA_NormSettings", 0, nullptr, false, false, 9},
    {10, "T727", "", 0, 1, 0, THostForm::Dat1Form, "PA_LimitSettings1", 0, nullptr, false, false, 10},
    {11, "T1143", "", 0, 10, 0, THostForm::Dat2Form, "PA_LimitSettings2", 0, nullptr, false, false, 0},
    {12, "T408", "", 0, 1, 0, THostForm::Dat1Form, "PA_CalcSwitches1", 0, nullptr, false, false, 12},
    {13, "T786", "", 0, 1, 0, THostForm::Dat1Form, "PA_CalcSwitches2", 0, nullptr, false, false, 13},
    {15, "T1963", "", 0, 0, 0, THostForm::Dat1Form, "PA_AboutPage", 0, nullptr, true, false, 0},
    {16, "T1761", "", 0, 0, 0, THostForm::Dat1Form, "PA_StartPage", 0, nullptr, true, false, 0},
    {17, "T1761", "", 0, 0, 0, THostForm::Dat1Form, "PA_StartPageProject", 0, nullptr, true, false, 0},
    {18, "T388", "", 0, 0, 0, THostForm::Dat2Form, "PA_Users", 0, nullptr, true, false, 0},
    {23, "T1761", "", 0, 0, 0, THostForm::Dat1Form, "PA_NewProjectPage", 0, nullptr, true, false, 0},
    {24, "T1984", "", 0, 0, 0, THostForm::Dat0Form, "PA_AddressOverview", 0, nullptr, false, false, 0},
    {25, "T135", "", 0, 24, 0, THostForm::Dat1Form, "PA_AddressRecipient", 0, nullptr, false, false, 0},
    {26, "T425", "", 0, 24, 0, THostForm::Dat1Form, "PA_AddressSite", 0, nullptr, false, false, 0},
    {27, "T519", "", 0, 24, 0, THostForm::Dat1Form, "PA_AddressSweep", 0, nullptr, false, false, 0},
    {28, "T290", "", 0, 24, 0, THostForm::Dat1Form, "PA_AddressFirm", 0, nullptr, false, false, 0},
    {29, "T144", "", 0, 0, 0, THostForm::Dat2Form, "PA_AddressList", 0, nullptr, true, false, 0},
    {30, "T148", "", 0, 0, 0, THostForm::Dat2Form, "PA_AddressEntry", 0, nullptr, true, false, 0},
    {31, "T2441", "", 0, 0, 0, THostForm::Dat0Form, "PA_SiteLocation", 1, nullptr, false, false, 0},
    {32, "T1175", "", 0, 31, 0, THostForm::Dat1Form, "PA_SiteLocationList", 0, nullptr, false, false, 0},
    {33, "T1177", "", 0, 32, 0, THostForm::Dat2Form, "PA_UserPlaceList", 0, nullptr, false, false, 0},
    {34, "T1135", "", 0, 31, 0, THostForm::Dat1Form, "PA_SiteFurtherValues", 0, nullptr, false, false, 0},
    {35, "T1393", "", 0, 0, 0, THostForm::Dat0Form, "PA_Concept", 1, nullptr, false, false, 0},
    {38, "T93", "", 0, 35, 0, THostForm::Dat1Form, "PA_ConceptSections", 0, "ESVwkr", false, false, 0},
    {39, "T2274", "", 0, 35, 0, THostForm::Dat1Form, "PA_ConceptConnector", 0, "ESVwkr", false, false, 0},
    {40, "T1392,' - ',T805", "", 0, 35, 0, THostForm::Dat1Form, "PA_AccessoryList", 0, nullptr, false, false, 0},
    {41, "T1392,' - ',T1656", "", 0, 40, 0, THostForm::Dat2Form, "PA_AccessoryPage41", 0, nullptr, false, false, 0},
    {42, "T1392,' - ',T692", "", 0, 40, 0, THostForm::Dat2Form, "PA_AccessoryNozzle", 0, nullptr, false, false, 0},
    {43, "T1392,' - ',Hl", "", 0, 40, 0, THostForm::Dat2Form, "PA_AccessoryFans", 0, nullptr, false, false, 0},
    {44, "T1392,' - ',Hl,' - ',T1344", "", 0, 43, 0, THostForm::Dat3Form, "PA_FanCurveSKV", 0, nullptr, false, false, 0},
    {45, "T1392,' - ',Hl,' - ',T1344", "", 0, 43, 0, THostForm::Dat3Form, "PA_FanCurveVEV", 0, nullptr, false, false, 0},
    {46, "T1392,' - ',T55", "", 0, 40, 0, THostForm::Dat2Form, "PA_AsdDevice", 0, "EsVWkr", false, false, 0},
    {47, "T1392,' - ',T1744", "", 0, 40, 0, THostForm::Dat2Form, "PA_NlvDevice", 0, "EsVWkr", false, false, 0},
    {48, "T1392,' - ',T1744,' - ',T1344", "", 0, 47, 0, THostForm::Dat3Form, "PA_NlvCurve", 0, nullptr, false, false, 0},
    {49, "T2631", "", 0, 0, 0, THostForm::E2BForm, "PA_LvbAssignment", 1, "esvWkR", false, false, 0},
    {50, "T283", "T282", 'A', 49, 'A', THostForm::Dat0Form, "PA_LvbNetwork", 1, "esvWkR", false, false, 0},
    {51, "T2751", "", 0, 50, 0, THostForm::Dat1Form, "PA_LvbPage51", 0, "esvWkR", false, false, 0},
    {52, "T2751,' - ',T2650", "", 0, 51, 0, THostForm::Dat2Form, "PA_LvbPage52", 0, "esvWkR", false, false, 0},
    {53, "T2762,' - ',T1850", "", 0, 51, 0, THostForm::Dat2Form, "PA_LvbPage53", 0, "esvWkR", false, false, 0},
    {54, "T72", "", 0, 50, 0, THostForm::Dat1Form, "PA_LvbPage54", 0, "esvWkR", false, false, 0},
    {55, "T72,' - ',T2650", "", 0, 54, 0, THostForm::Dat2Form, "PA_LvbPage55", 0, "esvWkR", false, false, 0},
    {56, "T76,' - ',T1850", "", 0, 54, 0, THostForm::Dat2Form, "PA_LvbPage56", 0, "esvWkR", false, false, 0},
    {57, "T613", "", 0, 50, 0, THostForm::Dat1Form, "PA_LvbPage57", 0, "esvWkR", false, false, 0},
    {58, "T613,' - ',T2650", "", 0, 57, 0, THostForm::Dat2Form, "PA_LvbPage58", 0, "esvWkR", false, false, 0},
    {59, "T613,' - ',T1850", "", 0, 57, 0, THostForm::Dat2Form, "PA_LvbPage59", 0, "esvWkR", false, false, 0},
    {60, "T2641", "", 0, 0, 0, THostForm::E2BForm, "PA_WerzAssignment", 1, "esvWkr", false, false, 0},
    {61, "T2644", "T2641", 'A', 60, 'A', THostForm::Dat0Form, "PA_Werz", 1, "esvWkr", false, false, 0},
    {62, "T866", "", 0, 0, 0, THostForm::Dat4Form, "PA_WerzFilter", 0, "esvWkr", true, false, 0},
    {63, "T2644,' - ',T1338", "T2641,' - ',T1338", 'A', 61, 0, THostForm::Dat1Form, "PA_WerzData", 0, "esvWkr", false, false, 0},
    {64, "T1752", "", 0, 63, 0, THostForm::Dat2Form, "PA_WerzLoad", 0, "esvWkr", false, false, 0},
    {66, "T2644,' - ',T1344", "T2641,' - ',T1344", 'A', 63, 0, THostForm::Dat2Form, "PA_WerzDiagram", 0, "esvWkr", false, false, 0},
    {67, "T1170", "", 0, 0, 0, THostForm::Dat1Form, "PA_WerzUserList", 0, "esvWkr", true, false, 0},
    {68, "T2644,' - ',Wk", "", 0, 61, 0, THostForm::Dat1Form, "PA_WerzAux", 0, "esvWkr", false, false, 0},
    {69, "T2433", "", 0, 68, 0, THostForm::Dat2Form, "PA_WerzFittings", 0, "esvWkr", false, false, 0},
    {70, "T2644,' - ',T595", "", 0, 61, 0, THostForm::Dat1Form, "PA_WerzCombustionAir", 0, "esvWkr", false, false, 0},
    {71, "T2644,' - ',T757", "", 0, 61, 0, THostForm::Dat1Form, "PA_WerzEmissions", 0, "esvWkr", false, false, 0},
    {72, "T2644,' - ',T2121", "", 0, 61, 0, THostForm::Dat1Form, "PA_WerzCatalogue", 0, "esvWkr", false, false, 0},
    {73, "T2644,' - ',T595,' - ',T2121", "", 0, 72, 0, THostForm::Dat2Form, "PA_WerzCurve", 0, "esvWkr", false, false, 0},
    {74, "T2587", "", 0, 61, 0, THostForm::Dat1Form, "PA_WerzDraught", 0, "esvWkr", false, false, 0},
    {75, "T353", "", 0, 61, 0, THostForm::Dat1Form, "PA_TrolFuel", 0, "esvWkr", false, false, 0},
    {76, "T848", "", 0, 61, 0, THostForm::Dat1Form, "PA_TrolFireChamber", 0, "esvWkr", false, false, 0},
    {77, "T1092", "", 0, 61, 0, THostForm::Dat1Form, "PA_TrolEmpty", 0, "esvWkr", false, false, 0},
    {78, "T1094", "", 0, 61, 0, THostForm::Dat1Form, "PA_TrolPasses", 0, "esvWkr", false, false, 0},
    {79, "T595", "", 0, 78, 0, THostForm::Dat2Form, "PA_TrolDimensions", 0, "esvWkr", false, false, 0},
    {80, "T2644,' - ',T1338", "T2641,' - ',T1338", 'A', 61, 0, THostForm::Dat1Form, "PA_WerzData", 0, "esvWkr", false, false, 0},
    {81, "T595", "", 0, 61, 0, THostForm::Dat1Form, "PA_TrolHeatStorage", 0, "esvWkr", false, false, 0},
    {82, "T2644,' - ',T595", "", 0, 61, 0, THostForm::Dat1Form, "PA_WerzCombustionAir", 0, "esvWkr", false, false, 0},
    {83, "T2646", "", 0, 61, 0, THostForm::Dat4Form, "PA_ProductSearchHeaters", 0, nullptr, false, false, 0},
    {84, "T45", "", 0, 0, 0, THostForm::E2BForm, "PA_DamperAssignment", 1, "esvWkr", false, false, 0},
    {85, "T46", "T45", 'A', 84, 'A', THostForm::Dat0Form, "PA_Damper", 1, "esvWkr", false, false, 0},
    {86, "Cp,' ',T355", "", 0, 0, 0, THostForm::E2BForm, "PA_VerbProductAssignment", 1, "esVwkr", false, false, 0},
    {87, "Cs,' ',T355", "Cp,' ',T355", 'B', 86, 'B', THostForm::Dat0Form, "PA_VerbProduct", 1, "esVwkr", false, false, 0},
    {88, "T1170", "", 0, 87, 0, THostForm::Dat1Form, "PA_VerbUserList", 0, "esVwkr", false, false, 0},
    {89, "T866", "", 0, 0, 0, THostForm::Dat4Form, "PA_VerbProductFilter", 0, "esvWkr", true, false, 0},
    {90, "T1363", "", 0, 87, 0, THostForm::Dat1Form, "PA_VerbProductData", 0, "esVwkr", false, false, 0},
    {91, "T163", "", 0, 87, 0, THostForm::Dat1Form, "PA_VerbProduct91", 0, "esVwkr", false, false, 0},
    {92, "T163", "", 0, 87, 0, THostForm::Dat1Form, "PA_VerbProduct92", 0, "esVwkr", false, false, 0},
    {93, "T2574", "", 0, 87, 0, THostForm::Dat1Form, "PA_VerbStamps", 0, "esVwkr", false, false, 0},
    {94, "Cp,' ',T983", "", 0, 0, 0, THostForm::E2BForm, "PA_VerbGeoAssignment", 1, "esVwkr", false, false, 0},
    {95, "Cs,' ',T983", "Cp,' ',T983", 'B', 94, 'B', THostForm::Dat0Form, "PA_VerbGeometry", 1, "esVwkr", false, false, 0},
    {96, "Cs,' ',T2650", "Cp,' ',T2650", 'B', 95, 0, THostForm::Dat1Form, "PA_VerbResistances", 0, "esVwkr", false, false, 0},
    {97, "T1426", "", 0, 95, 0, THostForm::Dat1Form, "PA_NlvInConnector", 0, "esVwkr", false, false, 0},
    {98, "T55", "", 0, 95, 0, THostForm::Dat1Form, "PA_AsdInConnector", 0, "esVwkr", false, false, 0},
    {99, "Cs,' - ',T2527", "", 0, 95, 0, THostForm::Dat1Form, "PA_VerbLengthSplit", 1, "eSvwkr", false, false, 0},
    {100, "Vc,' ',T983", "", 0, 0, 0, THostForm::E2BForm, "PA_E2BAssignment", 1, "EsvwKr", false, false, 0},
    {101, "T736", "T735", 'D', 100, 'D', THostForm::Dat0Form, "PA_ChimneyOverview", 1, "EsvwKr", false, false, 0},
    {102, "Vc,' ',T355", "", 0, 0, 0, THostForm::E2BForm, "PA_SchoProductAssignment", 1, "eSvwkr", false, false, 0},
    {103, "Vc,' ',T355", "", 0, 102, 'C', THostForm::Dat0Form, "PA_SchoProduct", 1, "eSvwkr", false, false, 0},
    {104, "T1170", "", 0, 103, 0, THostForm::Dat1Form, "PA_SchoUserList", 0, "eSvwkr", false, false, 0},
    {105, "T866", "", 0, 0, 0, THostForm::Dat4Form, "PA_SchoProductFilter", 0, "esvWkr", true, false, 0},
    {106, "T1363", "", 0, 103, 0, THostForm::Dat1Form, "PA_SchoProductData", 0, "eSvwkr", false, false, 0},
    {107, "T1363", "", 0, 103, 0, THostForm::Dat1Form, "PA_IvsEn13084_7", 0, "eSvwkr", false, false, 0},
    {108, "T163", "", 0, 103, 0, THostForm::Dat1Form, "PA_SchoProduct108", 0, "eSvwkr", false, false, 0},
    {109, "T164", "", 0, 103, 0, THostForm::Dat1Form, "PA_SchoProduct109", 0, "eSvwkr", false, false, 0},
    {110, "T2574", "", 0, 103, 0, THostForm::Dat1Form, "PA_SchoStamps", 0, "eSvwkr", false, false, 0},
    {111, "T2185", "", 0, 103, 0, THostForm::Dat4Form, "PA_ProductSearchResults", 0, nullptr, false, false, 0},
    {112, "Vc,' ',T983", "", 0, 0, 0, THostForm::E2BForm, "PA_SchoGeoAssignment", 1, "eSvwkr", false, false, 0},
    {113, "Vc,' ',T983", "", 0, 112, 'C', THostForm::Dat0Form, "PA_SchoGeometry", 1, "eSvwkr", false, false, 0},
    {114, "Vc,' ',T2650", "", 0, 113, 0, THostForm::Dat1Form, "PA_SchoResistances", 0, "eSvwkr", false, false, 0},
    {115, "T1426", "", 0, 113, 0, THostForm::Dat1Form, "PA_NlvInChimney", 0, "eSvwkr", false, false, 0},
    {116, "T1658", "", 0, 113, 0, THostForm::Dat1Form, "PA_AsdInChimney", 0, "eSvwkr", false, false, 0},
    {117, "Vc,' - ',T1425", "", 0, 0, 0, THostForm::Dat0Form, "PA_SchoPage117", 0, "eSvwkr", false, false, 0},
    {118, "T1392,' - ',T1656", "", 0, 117, 0, THostForm::Dat1Form, "PA_SchoPage118", 0, "eSvwkr", false, false, 0},
    {119, "Vc,' - ',T1428", "", 0, 0, 0, THostForm::Dat0Form, "PA_SchoLengths", 0, "eSvwkr", false, false, 0},
    {120, "Vc,' - ',T2780", "", 0, 119, 0, THostForm::Dat2Form, "PA_SchoOuterLayers", 1, "eSvwkr", false, false, 0},
    {121, "Vc,' - ',T1656", "", 0, 119, 0, THostForm::Dat1Form, "PA_SchoPage121", 0, "eSvwkr", false, false, 0},
    {122, "T33,' - ',T541", "", 0, 0, 0, THostForm::Erg0Form, "PA_CheckPage", 1, nullptr, true, false, 0},
    {123, "T33,' - ',T1896", "", 0, 0, 0, THostForm::Erg0Form, "PA_Simultan", 1, nullptr, true, false, 0},
    {124, "T2492,' - ',T541", "", 0, 0, 0, THostForm::Erg0Form, "PA_CheckPage2", 2, nullptr, true, false, 0},
    {125, "T33,' - ',T787", "", 0, 0, 0, THostForm::Erg0Form, "PA_ResultPage0", 1, nullptr, true, false, 0},
    {126, "T33,' - ',T787,' ',T595", "", 0, 125, 0, THostForm::Erg1Form, "PA_ResultPage1", 1, nullptr, false, false, 0},
    {127, "", "", 0, 0, 0, THostForm::Erg0Form, "PA_TessmarResults", 1, nullptr, true, false, 0},
    {128, "T2492", "", 0, 0, 0, THostForm::Dat0Form, "PA_LvbOverview", 2, "esvwkR", false, false, 0},
    {129, "T2078", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbRoom", 0, "esvwkR", false, false, 0},
    {130, "T2641", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbConsumers", 0, "esvwkR", false, false, 0},
    {131, "T2751", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbPage131", 0, "esvwkR", false, false, 0},
    {132, "P168", "", 0, 50, 0, THostForm::Dat1Form, "PA_LvbPage132", 0, nullptr, false, false, 0},
    {133, "T168", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbPage133", 0, nullptr, false, false, 0},
    {134, "T168", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbPage132", 0, nullptr, false, false, 0},
    {135, "T168", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbPage135", 0, nullptr, false, false, 0},
    {136, "T2751,' - ',T2650", "", 0, 131, 0, THostForm::Dat2Form, "PA_LvbPage136", 0, "esvwkR", false, false, 0},
    {137, "T2762,' - ',T1850", "", 0, 131, 0, THostForm::Dat2Form, "PA_LvbPage137", 0, "esvwkR", false, false, 0},
    {138, "T72", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbPage138", 0, "esvwkR", false, false, 0},
    {139, "T72,' - ',T2650", "", 0, 138, 0, THostForm::Dat2Form, "PA_LvbPage139", 0, "esvwkR", false, false, 0},
    {140, "T76,' - ',T1850", "", 0, 138, 0, THostForm::Dat2Form, "PA_LvbPage140", 0, "esvwkR", false, false, 0},
    {141, "T2775", "", 0, 128, 0, THostForm::Dat1Form, "PA_LvbPage141", 0, "esvwkR", false, false, 0},
    {142, "T93", "", 0, 0, 0, THostForm::Dat4Form, "PA_LvbPage142", 0, nullptr, true, false, 0},
    {143, "T2492,' - ',T787", "", 0, 0, 0, THostForm::Erg0Form, "PA_LvbResults", 2, nullptr, true, false, 0},
    {144, "", "", 0, 143, 0, THostForm::Erg1Form, "PA_LvbResultDetails", 0, "esvwkR", false, false, 0},
    {145, "'IVS'", "", 0, 0, 0, THostForm::Dat0Form, "PA_IvsWallLayers", 3, nullptr, false, false, 0},
    {146, "T2320,' - ',T353", "", 0, 145, 0, THostForm::Dat1Form, "PA_IvsBasis", 0, nullptr, false, false, 0},
    {147, "T2320,' - ',T353", "", 0, 145, 0, THostForm::Dat1Form, "PA_IvsBasis", 0, nullptr, false, false, 0},
    {148, "T2320,' - ',T787", "", 0, 145, 0, THostForm::Dat1Form, "PA_IvsResults", 0, nullptr, false, false, 0},
    {149, "T2320,' - ',T595", "", 0, 148, 0, THostForm::Dat2Form, "PA_IvsSootFire", 0, nullptr, false, false, 0},
    {150, "T2320,' - ',T595", "", 0, 148, 0, THostForm::Dat2Form, "PA_IvsDesignation", 0, nullptr, false, false, 0},
    {151, "T1363", "", 0, 145, 0, THostForm::Dat1Form, "PA_IvsEn13084_7", 0, nullptr, false, false, 0},
    {152, "T1839", "", 0, 0, 0, THostForm::Dat0Form, "PA_ObTOverview", 4, nullptr, false, false, 0},
    {153, "T33", "", 0, 152, 0, THostForm::Dat1Form, "PA_ObTWall", 4, nullptr, false, false, 0},
    {154, "T560", "", 0, 152, 0, THostForm::Dat1Form, "PA_ObTShell1", 4, nullptr, false, false, 0},
    {155, "T163", "", 0, 152, 0, THostForm::Dat1Form, "PA_ObTShell2", 4, nullptr, false, false, 0},
    {156, "T471", "", 0, 0, 0, THostForm::Dat0Form, "PA_OutletPosition", 5, nullptr, false, false, 0},
    {157, "T101", "", 0, 156, 0, THostForm::Dat1Form, "PA_OutletPosition", 0, nullptr, false, false, 0},
    {158, "T553", "", 0, 156, 0, THostForm::Dat1Form, "PA_OutletCalc", 0, nullptr, false, false, 0},
    {159, "W409", "", 0, 156, 0, THostForm::Dat1Form, "PA_OutletHeight", 0, nullptr, false, false, 0},
    {161, "T1974", "", 0, 0, 0, THostForm::Dat1Form, "PA_ProjectSearch", 0, nullptr, true, false, 0},
    {162, "T663", "", 0, 0, 0, THostForm::Dat1Form, "PA_PrintMain", 0, nullptr, true, true, 0},
    {163, "T2606", "", 0, 162, 0, THostForm::Dat2Form, "PA_PrintPrinter", 0, nullptr, false, false, 0},
    {164, "T215", "", 0, 162, 0, THostForm::Dat2Form, "PA_PrintLetterhead", 0, nullptr, false, false, 0},
    {165, "T673", "", 0, 162, 0, THostForm::Dat2Form, "PA_Drucken_DruckerEinrichten", 0, nullptr, false, false, 0},
    {166, "T680", "", 0, 165, 0, THostForm::Dat3Form, "PA_PrintLayout2", 0, nullptr, false, false, 0},
    {167, "T679", "", 0, 165, 0, THostForm::Dat3Form, "PA_PrintLayout3", 0, nullptr, false, false, 0},
    {168, "T883", "", 0, 165, 0, THostForm::Dat3Form, "PA_PrintAttachments1", 0, nullptr, false, false, 0},
    {169, "T875", "", 0, 165, 0, THostForm::Dat3Form, "PA_PrintAttachments2", 0, nullptr, false, false, 0},
    {170, "T151", "", 0, 165, 0, THostForm::Dat3Form, "PA_PrintLayout1", 0, nullptr, false, false, 0},
    {171, "T2612", "", 0, 165, 0, THostForm::Dat3Form, "PA_PrintLayout4", 0, nullptr, false, false, 0},
    {172, "T1277", "", 0, 0, 0, THostForm::Dat2Form, "PA_InternetPage", 0, nullptr, true, false, 0},
    {173, "T753", "", 0, 0, 0, THostForm::Dat2Form, "PA_ContactMail", 0, nullptr, true, false, 0},
    {174, "T2771", "", 0, 0, 0, THostForm::Dat4Form, "PA_E2BAssignButtons", 0, nullptr, true, false, 0},
    {175, "T2358", "", 0, 60, 0, THostForm::Dat4Form, "PA_E2BSwap", 0, nullptr, false, false, 0},
    {176, "T595", "", 0, 0, 0, THostForm::Dat4Form, "PA_ProductSectionInner", 0, nullptr, true, false, 0},
    {177, "T595", "", 0, 0, 0, THostForm::Dat4Form, "PA_ProductSectionOuter", 0, nullptr, true, false, 0},
    {178, "T2741", "", 0, 0, 0, THostForm::Dat4Form, "PA_ApprovalSearch", 0, nullptr, true, false, 0},
    {179, "", "", 0, 0, 0, THostForm::WoFiForm, "PA_WoFiGuide", 0, nullptr, true, false, 0},
};
// sizeof yields the row count only where the full array type is known, so it is taken here beside
// the initializer. It follows by itself when rows are added or removed.
const int kPageTableRows = static_cast<int>(sizeof(kPageTable) / sizeof(kPageTable[0]));

// Searches by page number, because a row's position is not its number: 14, 19 to 22, 36, 37, 65
// and 160 have no row, so page 15 already sits at index 13. Null is a normal answer for such a
// gap, for 0 and for numbers above 179, and callers have to test for it.
const TPageRow* f_PageTableRow(int page)
{
    for (const TPageRow& r : kPageTable)
        if (r.Page == page) return &r;
    return nullptr;
}

} // namespace vx

using vx::TPageRow;

namespace {

// The four tests of the project's shape, made once per fill.
struct TShape {
    // The letters match the shape columns of kPageTable: A is used by pages 50, 61, 63, 66, 80 and
    // 85, B by 87, 95 and 96, C by 103 and 113, D by 101. A new letter needs a member here, a case
    // in test and a line in shape_now.
    bool A, B, C, D;
    bool test(char letter) const
    {
        switch (letter) {
        case 'A': return A;
        case 'B': return B;
        case 'C': return C;
        case 'D': return D;
        // A letter without a case counts as fulfilled, which selects the first caption and parent
        // 0. The fill checks for letter 0 before it calls this, so rows without a test do not
        // depend on this default.
        default: return true;
        }
    }
};

// Each test asks for exactly one item, so a count of zero fails just like a count of two. With no
// heater counted by f_WerzCount, page 61 therefore takes the same caption and parent as with
// several.
TShape shape_now()
{
    TShape s{};
    s.A = f_WerzCount() == 1;
    s.B = f_VerbSectionCount(-1) == 1;
    // A single section is not enough here: with Verlaengerung.Code 2 the test fails as well, and
    // pages 103 and 113 then stay below their parents 102 and 112 although the section count is 1.
    s.C = f_SchoSectionCount() == 1 && EDaten.KonzepE.Verlaengerung.Code != 2;
    s.D = f_NodeCount() == 1;
    return s;
}

// Reads the decimal number that starts at index from; for "T548" and from 1 the steps are 5, 54,
// 548. Characters are not checked, so only digits may follow the letter in a recipe. With nothing
// after the letter the result is 0.
int text_number(const std::string& t, std::size_t from)
{
    int n = 0;
    for (std::size_t i = from; i < t.size(); ++i) n = n * 10 + (t[i] - '0');
    return n;
}

// The range test comes before the access to st, whose last usable index is kTstLast itself, not
// one less. A number outside the range gives an empty text instead of an access beyond the table.
std::string text_of(int n) { return n >= 0 && n <= vx::kTstLast ? st[n] : std::string(); }

// Resolves one recipe token, with the order of the tests being part of the rule: quoted literals
// first, then the fixed words, then the letter and number forms. T, P and W take the same text
// table but pass the entry through f_Text1, f_Text2 and f_Text respectively. A token that fits
// nothing yields an empty part.
std::string caption_part(const std::string& token)
{
    // The size test keeps a lone quote, whose front and back are the same character, from counting
    // as a literal. The quotes are cut off and the inside is kept as it is, spaces included: "' -
    // '" has five characters and gives the three between the quotes.
    if (token.size() >= 2 && token.front() == '\'' && token.back() == '\'') return token.substr(1, token.size() - 2);
    if (token == "Cs") return f_Text1(f_CapConnector());
    if (token == "Cp") return f_Text1(f_CapConnectors());
    if (token == "Vc") return f_Text1(f_CapFlueVertical(3));
    if (token == "Hl") return f_ChoiceListCaption(f_Text1(f_HintTextList()));
    // Has to stand before the test for a leading W. Otherwise "Wk" would be taken as a text
    // number, with 'k' read as the digit 107 - 48 = 59, and text 59 would appear in the caption.
    if (token == "Wk") return f_Text1(f_WerzCaptionByKind2(-1));
    if (token == "ADR") return f_AdrTitleCaption();
    // An empty token, as two commas in a row would produce, may reach this line: index 0 of an
    // empty std::string reads as the null character, so none of the letter tests match and the
    // part stays empty.
    if (token[0] == 'T') return f_PageCaption(text_number(token, 1));
    if (token[0] == 'P') return f_Text2(text_of(text_number(token, 1)));
    if (token[0] == 'W') return f_Text(text_of(text_number(token, 1)));
    return {};
}

// The caption of a recipe; literal parts may contain commas only inside quotes.
std::string caption_of(const char* recipe)
{
    // Splits the recipe at commas and resolves each piece at once. "T1392,' - ',T805" becomes the
    // three tokens T1392, ' - ' and T805, and the results are joined in that order.
    std::vector<std::string> parts;
    std::string cur;
    bool quoted = false;
    for (const char* p = recipe; *p; ++p) {
        // The quote switches the mode but is still appended to cur below, because caption_part
        // recognises a literal by its quotes. While quoted is set, a comma belongs to the text and
        // does not end the token.
        if (*p == '\'') quoted = !quoted;
        if (*p == ',' && !quoted) {
            parts.push_back(caption_part(cur));
            cur.clear();
        } else {
            cur += *p;
        }
    }
    // The last token has no comma after it and is still waiting in cur. For an empty recipe, as on
    // pages 127, 144 and 179, nothing is waiting and parts stays empty.
    if (!cur.empty()) parts.push_back(caption_part(cur));
    // A single part is returned unchanged and does not go through f_JoinTexts; an empty list does
    // go there.
    if (parts.size() == 1) return parts[0];
    return f_JoinTexts(parts);
}

// Decides whether a page is available from the feature number in its row. In the table each number
// other than 0 equals the page's own number and has its own case here; other numbers are handed to
// f_Feature.
bool feature_on(int n)
{
    switch (n) {
    // 0 marks a page that is tied to no feature, which holds for the greater part of the table.
    case 0: return true;
    case 2: return f_Feature2();
    case 3: return f_Feature3();
    case 4: return f_Feature4();
    case 5: return f_Feature5();
    case 6: return f_Feature6();
    case 9: return f_Feature9();
    case 10: return f_Feature10();
    case 12: return f_Feature12();
    case 13: return f_Feature13();
    default: return f_Feature(n);
    }
}

} // namespace

// n is the number of a text, not of a page, despite the name: "T548" in the row of page 1 arrives
// here as 548. The finished caption of a page comes from f_AblaCaption.
std::string f_PageCaption(int n) { return f_Text1(text_of(n)); }

// Returns a copy of the caption made by the last fill, without building it again. Page numbers
// outside 0 to 179 give an empty string, which is also what a page with an empty caption can give.
std::string f_AblaCaption(int page) { return page >= 0 && page <= 179 ? Abla[page].Caption : std::string(); }

// 0 means that there is no parent, so a number out of range looks like a top page and a walk up
// the parents ends there. For pages with a parent test the answer can change from one fill to the
// next.
std::uint8_t f_PageParent(int page) { return page >= 0 && page <= 179 ? Abla[page].Parent : 0; }

void P_RegisterPageBuilder(std::uint8_t page, vx::TPageBuilder builder)
{
    // The parameter type allows values up to 255 while the pages end at 179; being unsigned, it
    // needs no lower check. A larger number is dropped without notice.
    if (page > 179) return;
    // Kept apart from Abla so that the builder outlasts a full fill, which takes the builders from
    // here again. This is also what allows registering before the first fill.
    vx::gPageTable.Builders[page] = builder;
    // Writes the builder through at once, so a registration after the fill takes effect without
    // another one. A page without a row is left out and has its builder only in the registry.
    if (vx::f_PageTableRow(page)) Abla[page].Builder = builder;
}

// The first fill has to be a full one, since host forms, builders and parents without a test are
// written only then. Later calls with false are enough when counts, texts or features have
// changed, and they leave positions and pictures alone.
void P_FillPageTable(bool full)
{
    if (full) {
        // Runs over all numbers up to 179, not just the rows, so that pages without a row are
        // reset too. Their caption, parent, host form, builder and availability are not touched
        // here and keep what they held.
        for (int p = 0; p <= 179; ++p) {
            TAblaRec& a = Abla[p];
            // Whatever position and size an entry held before is lost with a full fill; a fill
            // with false keeps it.
            a.Left = a.Top = a.Width = a.Height = -1;
            a.WorkflowKind = 0;
            a.StepPage = false;
            // This default has to be set before the rows are read, because a row without letters
            // does not write the field below and relies on finding it already there.
            a.FlagLetters = vx::kDefaultFlagLetters;
            for (int i = 1; i <= 3; ++i) a.Pictures[i] = TAblaGrafImage{};
            a.PictureText.clear();
        }
    }
    // Taken once before the loop, so that the rows are judged by the same answers and a page's
    // caption cannot disagree with its parent or with the pages below it.
    const TShape shape = shape_now();
    for (const TPageRow& r : vx::kPageTable) {
        // The page number from the row is used as an index without a check, so a new row must stay
        // within 0 to 179. If two rows had the same number, the later one would win here while
        // f_PageTableRow would return the earlier one.
        TAblaRec& a = Abla[r.Page];
        if (full) {
            // Provisional for rows with a parent test, which decide again further down in the same
            // pass.
            a.Parent = r.Parent;
            a.HostForm = r.HostForm;
            // The builder is found by page number in the registry, not by the name written in the
            // row. Pages that name the same builder, such as 63 and 80, therefore each need their
            // own registration.
            a.Builder = vx::gPageTable.Builders[r.Page];
            a.WorkflowKind = r.WorkflowKind;
            a.Attached = r.Attached;
            a.StepPage = r.StepPage;
        }
        // The second caption is used only if the row has a test and that test fails. Page 61 shows
        // T2644 when f_WerzCount is 1 and T2641 when it is 0 or 3. Rows without a letter always
        // use the first recipe.
        a.Caption = caption_of(r.CaptionShape && !shape.test(r.CaptionShape) ? r.CaptionElse : r.Caption);
        if (r.Letters) a.FlagLetters = r.Letters;
        // A passed test makes the page a top page. With f_WerzCount 1, page 61 gets parent 0 and
        // page 60 drops out of its chain; with 2 it gets parent 60 again. This runs in both kinds
        // of fill, since the count can change while the program runs.
        if (r.ParentShape) a.Parent = shape.test(r.ParentShape) ? 0 : r.Parent;
        a.Available = feature_on(r.Feature);
    }
}

// Leads from an assignment page to the page it belongs to, and only in that direction. Unlike the
// parent, the pairing is fixed and depends neither on a fill nor on the tests of the project.
// Other pages give 0, which is no page in the table.
std::uint8_t f_PairedPage(std::uint8_t page)
{
    switch (page) {
    case page_id::InstallationRoomAssignment: return page_id::AirNetwork;
    case page_id::HeaterAssignment: return page_id::Heater;
    case page_id::DamperAssignment: return page_id::Damper;
    case page_id::ConnectorProductAssignment: return page_id::ConnectorProduct;
    case page_id::ConnectorGeometryAssignment: return page_id::ConnectorGeometry;
    case page_id::JunctionAssignment: return page_id::Junction;
    case page_id::ChimneyProductAssignment: return page_id::ChimneyProduct;
    case page_id::ChimneyGeometryAssignment: return page_id::ChimneyGeometry;
    default: return 0;
    }
}

// The range is tested before Abla is accessed, and 0 is excluded because it stands for no page.
// Both other conditions are needed: a page may have its feature but no builder yet, or a builder
// while its feature is off.
bool f_PageCanOpen(int page)
{
    return page > 0 && page <= 179 && Abla[page].Available && Abla[page].Builder != nullptr;
}

// Reads the host form written by the last full fill, so an answer before that says nothing about
// the table. By the rows it holds for pages 49, 60, 84, 86, 94, 100, 102 and 112; numbers out of
// range give false.
bool f_PageOnE2BForm(int page) { return page >= 0 && page <= 179 && Abla[page].HostForm == vx::THostForm::E2BForm; }
