#pragma once
// The operations of heaters/ that the lower subsystems call. Declarations
// only: the state stays in the headers of heaters/, and this header includes
// nothing above the core.
#include "core/values/value_records.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One value record of any kind, or an empty slot of a field table.
using TValueRef = std::variant<std::monostate, TZahl*, TAuswahl*, TAuswahlCode*, TString*>;

// The required cross-section of a flue product set
// (heaters/required_cross_section.cpp).
// m2: required free area of set a from the heat generators' flue-gas
// outlets (kind 1) or their second sections (any other kind). Several heat
// generators on one item need 80 % of their summed outlets, and the set
// never less than its largest single outlet. A heat
// generator without a usable outlet stops the sizing (message 30006 naming
// its letter with warn) and the result is 0. Invalidates the results.
double f_AKSetRequiredArea(int a, int kind, bool warn);
// Fills the open sides (0 or less; an undefined side is not open) of set a;
// true when something was filled or a pending snap was done.
bool f_FillMissingQSDims(int a);

// The connecting-piece pages (heaters/pages/connector_pages.cpp).
// Category, maker and type, the flue section and the designation of item a.
std::string P_AKManInfoText(int a);
void P_NormalizeVManAndRefresh();
void P_NormalizeVGeoAndRefresh();

// The connecting-piece geometry pages (heaters/pages/connector_geometry_pages.cpp).
// Rise and length of geometry item a, and its fittings when it has any.
std::string P_AKGeoInfoText(int a);

// Flow noise and steam (heaters/flow_noise_steam.cpp).
// kW, whole number: heat output carried by a steam flow; `Undefiniert` when
// any argument is.
double f_SteamEnthalpyTerm(double m,  // kg/h  steam mass flow
                           double p,  // bar   gauge pressure
                           double T); // K     feed-water temperature
// dB(A): flow-noise level at the outlet; 0 unless w > 0 and A > 0, and 0 in
// place of a level not above 0.
double f_FlowNoiseLevel(double w,  // m/s  velocity
                        double A); // m2   cross-section area
// Pa: p + rho w^2 / 2 x (1 + 0.25 (w / 300)^2), the dynamic pressure with its
// compressibility correction.
double f_QuadPressureTerm(double p,   // Pa     static pressure
                          double rho, // kg/m3  density
                          double w);  // m/s    velocity

// The heat-generator callbacks (heaters/pages/heater_callbacks.cpp).
// A letter set of the overview page edited: the sets are normalised, the
// page table refilled and the results invalidated.
void P_NormalizeWerzAndRefresh();
// The category chosen (KategorieVorwahl) becomes the heat generator's
// category; a new category resets type, fuel (when it does not suit),
// fan and emission data and rebuilds the workflow.
void P_WerzCategoryChosen();
// A maker chosen; the delete entry (-1) clears maker and type.
void P_WerzMakerChosen();

// The heat-generator overview (heaters/pages/heater_overview_pages.cpp).
// The three-line summary of heat generator w: category and fuel, maker and
// type, size and heat exchanger.
void P_WerzInfoText(int w, std::string& text);

// The heat-generator take-over (heaters/heater_takeover.cpp).
// The working fields of WerzE[w] the take-over handles, in their fixed order
// (the catalogue columns of a heat-generator line follow it).
void P_WerzFieldList(int w, std::vector<TValueRef>& list);

// The product take-over of an item (heaters/item_product_takeover.cpp).
// Takes over the dimension fields of wall part `part` (1 or 2), and of
// part 2 as well when `part` is the flue section of a two-section product.
void P_SyncAKManWallPart(int a, int part, bool refresh);

// The characteristic curve (heaters/rss_curve.cpp).
// Pa: a[0] + a[1] x + ... + a[6] x^6 of data set w (EDaten.RSSE[w]) at the
// flow x (m3/s); 0 for a negative flow.
double f_RSSCurveValue(int w, double x);
