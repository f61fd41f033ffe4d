#include "pages/value_range_check.h"

#include "calc/calc_service.h"
#include "calc/heaters/heater_limits.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/geometry/item_lengths.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "exchange/exchange_service.h"
#include "pages/input_check_terms.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

// A namespace of its own: the folder's sources are compiled together.
namespace value_range_check {

namespace terms = vx::check_terms;
using vx::TRange;

// Texts of the findings, by the wording of their English entries.
namespace range_text {
constexpr int DistanceToCladding = 105;                   // Distance to the cladding
constexpr int ActiveSurface = 160;                        // Active surface
constexpr int BuildingHeight = 357;                       // Building height
constexpr int MaximumOperatingPressure = 1567;            // Maximum operating pressure
constexpr int Rise = 228;                                 // Rise
constexpr int FlueGasTemperature2 = 437;                  // Flue-gas temperature 2
constexpr int FlueGasTemperature1 = 440;                  // Flue-gas temperature 1
constexpr int FireChamberFloorArea = 514;                 // Fire-chamber floor area
constexpr int FuelThroughput = 516;                       // Fuel throughput
constexpr int FuelQuantity = 518;                         // Fuel quantity
constexpr int Co2Content = 546;                           // CO2 content
constexpr int Duration = 583;                             // Duration
constexpr int Thickness = 616;                            // Thickness
constexpr int Speed = 645;                                // Speed
constexpr int Diameter = 697;                             // Diameter
constexpr int InnerCornerRadius = 703;                    // Inner corner radius
constexpr int SecondFan = 720;                            // Second fan
constexpr int BypassCrossSection = 774;                   // Cross-section of the bypass
constexpr int NominalHeatInput = 852;                     // Nominal heat input
constexpr int FreeArea = 903;                             // Free area
constexpr int SiteAltitude = 981;                         // Altitude of the site
constexpr int Length = 998;                               // Length
constexpr int MasonryHeaterOutput = 1002;                 // Heat output of the masonry heater
constexpr int ExtraLength = 1003;                         // Extra length
constexpr int FirstPassCrossSection = 1082;               // Cross-section of the first pass
constexpr int PassesTotalLength = 1085;                   // Total length of the passes
constexpr int HeatingSurfaceTemperature = 1089;           // Heating-surface temperature
constexpr int LastPassCrossSection = 1096;                // Cross-section of the last pass
constexpr int MeanCrossSection = 1100;                    // Mean cross-section
constexpr int HeaterPressureLoss = 1162;                  // Pressure loss of the heat generator
constexpr int ConeAngle = 1390;                           // Cone angle
constexpr int FlueGasFan = 1396;                          // Flue-gas fan
constexpr int TemperatureCoefficient = 1405;              // Temperature coefficient
constexpr int SootFireDiameter = 1452;                    // Diameter
constexpr int CombustionAirVolumeFlow = 1515;             // Combustion-air volume flow
constexpr int ResistanceCoefficientAtInlet = 1519;        // Resistance coefficient at the inlet
constexpr int Outlet = 1660;                              // Outlet
constexpr int NominalHeatOutput = 1748;                   // Nominal heat output
constexpr int Draught = 1796;                             // Draught
constexpr int OpeningWidth = 1889;                        // Width of the opening
constexpr int OpeningHeight = 1891;                       // Height of the opening
constexpr int OpeningDepth = 1894;                        // Depth of the opening
constexpr int Parameter = 1910;                           // Parameter
constexpr int Roughness = 2028;                           // Roughness
constexpr int GrateArea = 2117;                           // Grate area
constexpr int FlowSafetyCoefficient = 2247;               // Flow safety coefficient
constexpr int StorageTime = 2269;                         // Storage time
constexpr int SpecificHeatOutput = 2276;                  // Specific heat output
constexpr int TemperatureClass = 2370;                    // Temperature class
constexpr int AmbientTemperature = 2450;                  // Ambient temperature
constexpr int CombustionAirMassFlow = 2496;               // Combustion-air mass flow
constexpr int DiameterRatio = 2521;                       // Diameter ratio
constexpr int ThermalResistance = 2574;                   // Thermal resistance
constexpr int ThermalConductivity = 2581;                 // Thermal conductivity
constexpr int OuterHeatTransferCoefficient = 2588;        // Outer heat-transfer coefficient
constexpr int InnerHeatTransferCoefficient = 2589;        // Inner heat-transfer coefficient
constexpr int Angle = 2666;                               // Angle
constexpr int Height = 2668;                              // Height
constexpr int Efficiency = 2671;                          // Efficiency
constexpr int ResistanceCoefficient = 2695;               // Resistance coefficient
constexpr int ResistanceCoefficientOutOfOperation = 2696; // Resistance coefficient out of operation
constexpr int ResistanceCoefficientInOperation = 2697;    // Resistance coefficient in operation
constexpr int DiverterDraught = 2701;                     // Draught
// The sides and the pitch of the roof triangle.
constexpr int ChimneySide = 2183;        // Height of the chimney
constexpr int VerticalDistance = 2238;   // Vertical distance
constexpr int HorizontalDistance = 2570; // Horizontal distance
constexpr int RoofPitch = 553;           // Roof pitch
// The ambient temperatures' rows and their conditions.
constexpr int AtOutlet = 211;             // At the outlet
constexpr int InstallationRoom = 283;     // Installation room
constexpr int PressureCondition = 658;    // Pressure condition
constexpr int Outdoors = 1220;            // Outdoors
constexpr int UnheatedZone = 1223;        // In the unheated zone
constexpr int HeatedZone = 1238;          // In the heated zone
constexpr int TemperatureCondition = 2373; // Temperature condition
constexpr int Surroundings = 2443;        // Surroundings
constexpr int DraughtStabiliser = 1742;   // Draught stabiliser
} // namespace range_text

constexpr std::int32_t kMsgOutsideRange = 96420;     // its explanation is 96421
constexpr std::int32_t kMsgOutsideOpenRange = 97430; // its explanation is 97431
// The same for a range with no upper bound worth naming, open and closed
// below.
constexpr std::int32_t kMsgAtOrBelowOpenLow = 98660;  // its explanation is 98661
constexpr std::int32_t kMsgBelowClosedLow = 98662;    // its explanation is 98663

// The message and its values for a value outside a range: the value, the
// lower bound (open: the value must lie above it), the upper one unless
// the range has none worth naming and the value is not above it, and the
// caption.
vx::TRangeFinding outside_range(const std::string& value, const std::string& low, const std::string& high, bool open,
                                bool namesHigh, const std::string& caption)
{
    if (!namesHigh)
        return {open ? kMsgAtOrBelowOpenLow : kMsgBelowClosedLow, value + ";" + low + ";" + caption};
    return {open ? kMsgOutsideOpenRange : kMsgOutsideRange, value + ";" + low + ";" + high + ";" + caption};
}

// Some quantities have their lower bound tested by a finding of their own
// (an output of 0 or below, a flue-gas temperature at or below 0 degC, a
// chimney height of 0 or below): a value at or below that bound is left to
// it, so that one value gives one finding, and the range is named as that
// finding names it, open below the bound.
using TOwnLow = std::optional<double>;

struct TPlace {
    const std::string& Title;
    std::uint8_t Page;
    std::int32_t Element;
};

double slack(double bound) { return 1e-9 * std::max(1.0, std::fabs(bound)); }

std::string shown(const TZahl& value, std::uint8_t quantity, double x)
{
    TZahl b = value;
    // Records of old projects carry no quantity: the range's own is shown.
    if (b.Quantity == 0 && quantity != 0) {
        b.Quantity = quantity;
        b.Unit = 1;
    }
    // A value too large for the display unit (1E308 kg/s in g/s) is shown
    // in the base unit, where the number stays one.
    if (std::isfinite(x) && !std::isfinite(f_ToDisplayUnit(b.Quantity, b.Unit, x))) b.Unit = 1;
    b.Value = x;
    return f_FmtValueRecUnit(b);
}

// A value outside lo .. hi (shown in the unit quantity r where the record
// has none) is a finding with the value and both bounds.
void test_between(const TZahl& value, std::uint8_t r, double lo, double hi, const std::string& caption,
                  const TPlace& at, TOwnLow ownLow = {}, bool magnitude = false, bool openAbove = false)
{
    const double x = value.Value;
    if (f_IsUndefined(x)) return; // a missing value has findings of its own
    const double v = magnitude ? std::fabs(x) : x;
    if (ownLow && v <= *ownLow + slack(*ownLow)) return;
    const bool above = !std::isfinite(v) || v > hi + slack(hi);
    const bool below = v < lo - slack(lo);
    if (!above && !below) return;
    const bool open = ownLow && *ownLow >= lo - slack(lo);
    const std::string low_text = open ? shown(value, r, *ownLow) : magnitude ? shown(value, r, -hi) : shown(value, r, lo);
    const vx::TRangeFinding f =
        outside_range(shown(value, r, x), low_text, shown(value, r, hi), open, above || magnitude || !openAbove, caption);
    terms::add_check(kCheckError, false, at.Title, caption, f.MessageId, f.Values, "", at.Page, &value, at.Element, -1,
                     -1);
}

bool raised_limits() { return vx::gHeaterLimitSettings.RaisedLimitsCustomer; }

// The magnitude of value (a signed height or draught) tested when asked.
void test_named(const TZahl& value, TRange r, const std::string& caption, const TPlace& at, TOwnLow ownLow = {},
                bool magnitude = false)
{
    test_between(value, vx::value_range(r).Quantity, vx::value_range(r).Min, vx::range_max(r, raised_limits()),
                 caption, at, ownLow, magnitude, vx::value_range(r).OpenAbove);
}

void test(const TZahl& value, TRange r, int caption, const TPlace& at, TOwnLow ownLow = {}, bool magnitude = false)
{
    if (f_IsUndefined(value.Value)) return;
    test_named(value, r, terms::text(caption), at, ownLow, magnitude);
}

void check_masonry(int w, const std::string& title, std::int32_t digit);

void check_heaters()
{
    const int n = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int w = 1; w <= n; ++w) {
        TWerzE& e = EDaten.WerzE[w];
        const std::string title = f_WerzSectionTitle(EDaten.E2B.WerzES[w].Text, 0, "");
        const TPlace at{title, page_id::HeaterData, terms::first_letter_digit(EDaten.E2B.WerzES[w])};
        // In a job engine the admissible ranges of these values have
        // findings of their own.
        const bool own = JobEngineMode;
        // An output or input of 0 or below has a finding of its own where
        // the heat generator is sized by it; where it is not, a negative
        // one would still stand in the proof.
        const TOwnLow byQN = f_WerzSizedByQN(w) && e.Kategorie.Code > 0 ? TOwnLow(0) : TOwnLow();
        const TOwnLow byQF = f_WerzSizedByQF(w) ? TOwnLow(0) : TOwnLow();
        for (int l = std::clamp(f_FirstLoadIndex(w), 1, 2); l <= 2; ++l) {
            if (!own) {
                test(e.QN[l], TRange::HeaterOutput, range_text::NominalHeatOutput, at, byQN);
                test(e.QF[l], TRange::HeaterInput, range_text::NominalHeatInput, at, byQF);
                test(e.Co2W[l], TRange::FlueGasCO2, range_text::Co2Content, at, TOwnLow(0));
                test(e.mW[l], TRange::FlueGasMassFlow, 49, at, TOwnLow(0));
                test(e.TW[l], TRange::FlueGasTemperature, 63, at, TOwnLow(vx::kCelsiusZero));
            }
            test(e.PW[l], TRange::HeaterDraught, range_text::Draught, at, {}, true);
            test(e.HGV[l], TRange::HeaterFlueLoss, range_text::HeaterPressureLoss, at);
            test(e.VbrLuft[l], TRange::CombustionAirVolume, range_text::CombustionAirVolumeFlow, at);
            test(e.mVbrLuft[l], TRange::CombustionAirMass, range_text::CombustionAirMassFlow, at);
        }
        // An open fire's opening: each side at 0 or below has a finding of
        // its own, the depth only where more than one side is open.
        if (f_WerzIsOpenFireplace(w)) {
            test(e.OKBoA, TRange::FireOpening, range_text::OpeningWidth, at, TOwnLow(0));
            if (e.OKSeiten.Code != 1) test(e.OKBoB, TRange::FireOpening, range_text::OpeningDepth, at, TOwnLow(0));
            test(e.OKOeH, TRange::FireOpening, range_text::OpeningHeight, at, TOwnLow(0));
        }
        // The flue outlet the user sizes has its sides tested above 10 mm
        // by a finding of its own.
        for (int q = 1; q <= 2; ++q) {
            const TOwnLow outlet = q == 1 && !f_WerzQSAuto(w) ? TOwnLow(vx::kCheckedSectionAbove) : TOwnLow();
            test(e.QS[q].QX, TRange::HeaterSpigot, range_text::Diameter, at, outlet);
            test(e.QS[q].QY, TRange::HeaterSpigot, range_text::Diameter, at, outlet);
        }
        // The transition from a spigot the user sizes into the connecting
        // piece: its angle gives its resistance.
        if (!f_WerzQSAuto(w)) test(e.UeWid.Win, TRange::FittingAngle, range_text::Angle, at);
        if (f_WerzIsGrundofen(w)) check_masonry(w, title, at.Element);
    }
}

void check_product(int a, TRange section, const TPlace& at)
{
    TAKManE& p = EDaten.AKManE[a];
    // The sections the product's flue and outer pipe take have their first
    // side tested above 10 mm by a finding of their own.
    // So have their walls' thickness, layers and roughness at 0 or below,
    // by the kind of wall (1 layered, 2 a single shell).
    const int flue = f_AKManFlueSection(a), outer = f_AKManOuterSection(a);
    // The temperature the walls' layers are rated at sets their mean
    // temperatures, and so their conductivity; a product whose walls have
    // no layers, or whose rating was never given (0 K), leaves it unused.
    bool anyLayered = false;
    for (int k = flue; k <= outer && k <= 2; ++k) anyLayered = anyLayered || (k >= 1 && p.MArt[k].Code == 1);
    if (anyLayered && p.Tmax.Value != 0)
        test(p.Tmax, TRange::LayerMaxTemperature, range_text::TemperatureClass, at);
    for (int k = 1; k <= 2; ++k) {
        const bool taken = k >= flue && k <= outer;
        const bool layered = taken && p.MArt[k].Code == 1, shell = taken && p.MArt[k].Code == 2;
        const auto own0 = [](bool own) { return own ? TOwnLow(0) : TOwnLow(); };
        test(p.QS[k].QX, section, range_text::Diameter, at, taken ? TOwnLow(vx::kCheckedSectionAbove) : TOwnLow());
        test(p.QS[k].QY, section, range_text::Diameter, at);
        test(p.QS[k].EckenRadius, TRange::InnerCornerRadius, range_text::InnerCornerRadius, at);
        test(p.Mantel[k].Dicke, TRange::ShellThickness, range_text::Thickness, at, own0(shell));
        test(p.Mantel[k].Wdw, TRange::ShellResistance, range_text::ThermalResistance, at);
        test(p.IWRauh[k], vx::wall_roughness_range(a), range_text::Roughness, at, own0(layered || shell));
        for (int j = 1; j <= 6; ++j) {
            const bool given = layered && p.Schicht(k, j).Mat.Code >= 0;
            test(p.Schicht(k, j).Dicke, TRange::ShellThickness, range_text::Thickness, at, own0(given));
            test(p.Schicht(k, j).Wlz, TRange::LayerConductivity, range_text::ThermalConductivity, at, own0(given));
        }
    }
}

// A fitting row that is entered: its angle, its resistance coefficient and
// its length addition.
void check_fitting(const TWidE& w, const TPlace& at)
{
    if (w.Anz.Code <= 0 || w.Art.Code < 0) return;
    test(w.Win, TRange::FittingAngle, range_text::Angle, at);
    test(w.Zeta, TRange::FittingZeta, range_text::ResistanceCoefficient, at);
    test(w.dL, TRange::FittingLength, range_text::ExtraLength, at);
}

// The fitting of a junction has no count: its kind says what it holds.
// Typed by pairs, both its fields are resistance coefficients (through flow
// and branch) that the run takes as they stand; otherwise its angle is that
// of the branch, from which the run computes the coefficients.
void check_junction(const TWidE& w, const TPlace& at)
{
    constexpr std::int32_t kTypedPairs = 181;
    if (w.Art.Code <= 0) return;
    if (w.Art.Code == kTypedPairs) {
        test(w.Zeta, TRange::FittingZeta, range_text::ResistanceCoefficient, at);
        test(w.Win, TRange::FittingZeta, range_text::ResistanceCoefficient, at);
    } else {
        test(w.Win, TRange::FittingAngle, range_text::Angle, at);
    }
}

// heightAbove0: a finding of its own refuses a height of 0 or below (a
// chimney that does not rise); otherwise the height's sign is a direction
// and its magnitude is tested. The length has a finding of its own at 0
// or below.
void check_geometry(int a, TRange height, TRange length, const TPlace& at, bool heightAbove0 = false)
{
    TAKGeoE& g = EDaten.AKGeoE[a];
    if (heightAbove0)
        test(g.H, height, range_text::Height, at, TOwnLow(0));
    else
        test(g.H, height, range_text::Height, at, {}, true);
    test(g.L, length, range_text::Length, at, TOwnLow(0));
    for (int j = 1; j <= 3; ++j) test(g.AntFKW[j], TRange::RunShare, 230 + j - 1, at);
    for (const TWidE& w : g.Wid) check_fitting(w, at);
}

void check_flue_items()
{
    const auto& e2b = EDaten.E2B;
    for (int n = 1, last = std::clamp(e2b.SManEN, 0, 32); n <= last; ++n) {
        const std::string title = f_SchSectionTitle(e2b.SManES[n].Text, 0, "");
        check_product(n, TRange::ChimneySection,
                      {title, page_id::ChimneyProduct, terms::first_letter_digit(e2b.SManES[n])});
    }
    for (int n = 1, last = std::clamp(e2b.SGeoEN, 0, 32); n <= last; ++n) {
        const std::string title = f_SchSectionTitle(e2b.SGeoES[n].Text, 0, "");
        check_geometry(n, TRange::ChimneyHeight, TRange::ChimneyLength,
                       {title, page_id::ChimneyGeometry, terms::first_letter_digit(e2b.SGeoES[n])},
                       vx::chimney_height_checked_above_0(false));
    }
    // The projection of an inner pipe above its shaft.
    if (f_HueSApplies()) {
        const std::string title = f_SchSectionTitle(e2b.SGeoES[std::clamp(e2b.SGeoEN, 1, 32)].Text, 0, "");
        test_named(EDaten.HueS, TRange::HeightAboveShaft, f_ProductClassCaption(), {title, page_id::ChimneyCourse, -1});
    }
    for (int n = 1, last = std::clamp(e2b.KnoEN, 0, 60); n <= last; ++n) {
        const std::string title = f_KnoSectionTitle(e2b.KnoES[n].Text, 0, "");
        check_junction(EDaten.KnoE[n].Wid, {title, page_id::Junction, terms::first_letter_digit(e2b.KnoES[n])});
    }
    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        const std::string title = f_SchSectionTitle(e2b.SGeoES[33].Text, 0, "");
        check_product(33, TRange::ChimneySection, {title, page_id::ChimneyProduct, -1});
        check_geometry(33, TRange::ChimneyHeight, TRange::ChimneyLength, {title, page_id::ChimneyGeometry, -1},
                       vx::chimney_height_checked_above_0(true));
    }
    for (int n = 1, last = std::clamp(e2b.VManEN, 0, 62); n <= last; ++n) {
        const int a = f_VerbToAKItem(n);
        if (a < 34 || a > 95) continue;
        const std::string title = f_VerSectionTitle(e2b.VManES[n].Text, 0, "");
        check_product(a, TRange::ConnectorSection,
                      {title, page_id::ConnectorProduct, terms::first_letter_digit(e2b.VManES[n])});
    }
    for (int n = 1, last = std::clamp(e2b.VGeoEN, 0, 62); n <= last; ++n) {
        const int a = f_VerbToAKItem(n);
        if (a < 34 || a > 95) continue;
        const std::string title = f_VerSectionTitle(e2b.VGeoES[n].Text, 0, "");
        check_geometry(a, TRange::ConnectorHeight, TRange::ConnectorLength,
                       {title, page_id::ConnectorGeometry, terms::first_letter_digit(e2b.VGeoES[n])});
    }
}


// A fan's set speed, within what its own catalogue row allows: a
// controlled fan from half its least to twice its largest speed, as its
// page takes it, one without control at its catalogue speed. A set speed
// of 0 (a type taken over without its speed) and a row that gives no speed
// (a curve typed by hand) leave the fan at its reference speed, as the
// curve reads a speed that is not positive.
void check_fan_speed(const TSKV& f, const TPlace& at)
{
    if (f.Drehzahl.Value == 0) return;
    const bool controlled = f.Regelbar.Code == 2;
    const double lo = controlled ? 0.5 * f.DrehzahlMin.Value : f.Drehzahl0.Value;
    const double hi = controlled ? 2 * f.DrehzahlMax.Value : f.Drehzahl0.Value;
    if (f_IsUndefined(lo) || f_IsUndefined(hi) || !(hi > 0)) return;
    test_between(f.Drehzahl, vx::qSpeed, lo, hi, terms::text(range_text::Speed), at);
}

// The accessories of the flue-gas path that the project has: the outlet
// fitting and nozzle, the fans, silencers and the draught stabiliser, the
// dampers and, per heat generator, the draught diverter and the heat
// exchanger. An accessory that is not there is not computed, whatever its
// record holds.
void check_accessories()
{
    const std::string none;
    const TKonzepE& k = EDaten.KonzepE;
    const TPlace outlet{none, page_id::ChimneyOutletFitting, -1};
    if (k.MuendWid.Art.Code > 0) {
        test(k.MuendWid.Win, TRange::OutletFittingValue, range_text::Outlet, outlet);
        test(k.MuendWid.Zeta, TRange::OutletFittingValue, range_text::ResistanceCoefficient, outlet);
    }
    test(k.LuftEinWid.Zeta, TRange::AccessoryZeta, range_text::ResistanceCoefficientAtInlet, outlet);
    if (k.DueseVorh.Code == 2) {
        const TPlace nozzle{none, page_id::AccessoryOutletNozzle, -1};
        test(k.Duese.KonusWin, TRange::NozzleAngle, range_text::ConeAngle, nozzle);
        test(k.Duese.Dh2_Dh1, TRange::NozzleRatio, range_text::DiameterRatio, nozzle);
    }
    const auto fan = [](const TSKV& f, int title, std::uint8_t page) {
        const TPlace at{terms::text(title), page, -1};
        for (int i = 0; i <= 4; ++i) {
            std::string symbol;
            P_FormulaSymbol(1010 + 10 * i, 1, symbol);
            test_named(f.a[i], i == 4 ? TRange::FanCurveCoefficientA4 : TRange::FanCurveCoefficient, symbol, at);
        }
        test_named(f.Vmin0, TRange::FanVolumeFlow, "Vmin", at);
        test_named(f.Vmax0, TRange::FanVolumeFlow, "Vmax", at);
        check_fan_speed(f, at);
    };
    if (k.SKVVorh.Code == 2) fan(k.SKV, range_text::FlueGasFan, page_id::FanCurveSkv);
    if (k.VEVVorh.Code == 2) fan(k.VEV, range_text::SecondFan, page_id::FanCurveVev);
    if (k.ASDVorh.Code == 2) {
        const TPlace silencer{none, page_id::AccessorySilencer, -1};
        for (int a = 1, last = std::clamp(k.ASDAnzahl.Code, 0, 31); a <= last; ++a) {
            const TASD& d = k.ASD[a];
            if (d.AlterZetaDP.Code == 1)
                test(d.Zeta, TRange::AccessoryZeta, range_text::ResistanceCoefficient, silencer);
            if (d.ErweiterungVorh.Code == 2 && d.AlterZetaDP.Code == 1)
                for (const TASDErweiterung &x : d.Erweiterung)
                    test(x.Zeta, TRange::AccessoryZeta, range_text::ResistanceCoefficient, silencer);
        }
    }
    if (k.NLVVorh.Code == 2) {
        const TPlace curve{none, page_id::StabiliserCurve, -1};
        const auto parameter = [](int symbolId) {
            std::string symbol;
            P_FormulaSymbol(symbolId, 1, symbol);
            return terms::text(range_text::Parameter) + " " + symbol;
        };
        test_named(k.NLV.a1, TRange::StabiliserA1, parameter(1020), curve);
        test_named(k.NLV.a2, TRange::StabiliserA2, parameter(1030), curve);
    }
    const TPlace damper{none, page_id::Damper, -1};
    for (const TWAKE& d : EDaten.WAKE) {
        if (d.Vorh.Code != 2) continue;
        test(d.Zeta[2], TRange::AccessoryZeta, range_text::ResistanceCoefficientInOperation, damper);
        test(d.Zeta[1], TRange::ClosedDamperZeta, range_text::ResistanceCoefficientOutOfOperation, damper);
    }
    for (int w = 1, n = std::clamp(EDaten.E2B.WerzEN, 0, 30); w <= n; ++w) {
        const std::string title = f_WerzSectionTitle(EDaten.E2B.WerzES[w].Text, 0, "");
        const std::int32_t digit = terms::first_letter_digit(EDaten.E2B.WerzES[w]);
        const TRSS& r = EDaten.RSSE[w];
        // A diverter built into the heat generator comes with its data.
        if (r.Vorh.Code == 2 && r.ImWErz.Code != 2) {
            const TPlace at{title, page_id::HeaterData, digit};
            test(r.Zeta, TRange::DiverterZeta, range_text::ResistanceCoefficient, at);
            test(r.dP, TRange::DiverterLoss, range_text::DiverterDraught, at);
        }
        if (EDaten.WTE[w].Vorh.Code == 2)
            test(EDaten.WTE[w].QS[1].QX, TRange::ExchangerSection, range_text::Diameter,
                 {title, page_id::HeatExchanger, digit}, TOwnLow(vx::kCheckedSectionAbove));
    }
}

// A masonry heater's design values: the heater, its fire chamber and its
// heating-gas passes, as their pages take them.
void check_masonry(int w, const std::string& title, std::int32_t digit)
{
    const TGO& g = EDaten.WerzE[w].GO;
    const TPlace fuel{title, page_id::MasonryHeaterFuel, digit};
    test(g.QN, TRange::MasonryOutput, range_text::MasonryHeaterOutput, fuel);
    test(EDaten.WerzE[w].Eta[2], TRange::MasonryEfficiency, range_text::Efficiency, fuel);
    test(g.AbstandZuVerkleidung, TRange::MasonryClearance, range_text::DistanceToCladding, fuel);
    test(g.AktiveOberflaeche, TRange::MasonrySurface, range_text::ActiveSurface, fuel);
    test(g.Speicherdauer, TRange::MasonryStorageTime, range_text::StorageTime, fuel);
    test(g.SpezifischeWaermeleistung, TRange::MasonryHeatFlux, range_text::SpecificHeatOutput, fuel);
    test(g.Heizflaechentemperatur, TRange::MasonrySurfaceTemperature, range_text::HeatingSurfaceTemperature, fuel);
    test(g.Brennstoffmenge, TRange::MasonryFuelMass, range_text::FuelQuantity, fuel);
    test(g.Abbranddauer, TRange::MasonryBurnTime, 29, fuel);
    test(g.Brennstoffdurchsatz, TRange::MasonryThroughput, range_text::FuelThroughput, fuel);
    const TPlace chamber{title, page_id::MasonryHeaterFireChamber, digit};
    test(g.xFR, TRange::MasonryChamberSide, range_text::OpeningWidth, chamber);
    test(g.yFR, TRange::MasonryChamberSide, range_text::OpeningDepth, chamber);
    test(g.zFR, TRange::MasonryChamberSide, range_text::OpeningHeight, chamber);
    test(g.AFR, TRange::MasonryChamberArea, range_text::FireChamberFloorArea, chamber);
    test(g.ARost, TRange::MasonryChamberArea, range_text::GrateArea, chamber);
    test(g.xGlastuer, TRange::MasonryChamberSide, range_text::OpeningWidth, chamber);
    test(g.yGlastuer, TRange::MasonryChamberSide, range_text::OpeningHeight, chamber);
    test(g.TW, TRange::MasonryFlueGasTemperature, 63, chamber);
    const THGZE& h = EDaten.HGZE[w];
    const TPlace passes{title, page_id::MasonryHeaterPasses, digit};
    test(h.LGesamt, TRange::MasonryPassLength, range_text::PassesTotalLength, passes);
    test(h.QS1.QA, TRange::MasonryPassSection, range_text::FirstPassCrossSection, passes);
    test(h.QSm.QA, TRange::MasonryPassSection, range_text::MeanCrossSection, passes);
    test(h.QS2.QA, TRange::MasonryPassSection, range_text::LastPassCrossSection, passes);
    test(h.QSBypass.QA, TRange::MasonryPassSection, range_text::BypassCrossSection, passes);
    const TPlace table{title, page_id::MasonryHeaterDimensions, digit};
    for (int j = 1, n = std::clamp(h.ZugAnz.Code, 0, 20); j <= n; ++j) {
        const THGZE1& p = h.Zug[j];
        test(p.QS.QX, TRange::MasonryPassSide, range_text::Diameter, table);
        test(p.QS.QY, TRange::MasonryPassSide, range_text::Diameter, table);
        test(p.L, TRange::MasonryPassPiece, range_text::PassesTotalLength, table);
        test(p.Wanddicke, TRange::MasonryPassSide, range_text::Thickness, table);
    }
}

// The soot-fire check of a free-standing flue, which the designation of an
// industrial flue rests on: its temperatures, times, diameter, surface
// coefficients and wall layers.
void check_soot_fire()
{
    if (!f_IsIndustrial()) return;
    const std::string none;
    const TRuBE& r = EDaten.RuBE;
    const TPlace walls{none, page_id::SootFireWallLayers, -1};
    test(r.DurchmesserE, TRange::SootDiameter, range_text::SootFireDiameter, walls);
    for (const TLayerE& l : r.LayerE)
        if (l.Mat.Code >= 0) test(l.Dicke, TRange::SootLayerThickness, range_text::Thickness, walls);
    const TPlace basis{none, page_id::SootFireFuel, -1};
    test(r.AbgTemp1E, TRange::SootFlueGasTemperature, range_text::FlueGasTemperature1, basis);
    test(r.AbgTemp2E, TRange::SootFlueGasTemperature, range_text::FlueGasTemperature2, basis);
    test(r.UmgTempE, TRange::SootAmbientTemperature, range_text::AmbientTemperature, basis);
    test(r.RubTempE, TRange::SootFireTemperature, range_text::TemperatureClass, basis);
    // A rise or a fall of 0 min is a sudden change of the gas temperature,
    // as the standard soot fire falls back at once.
    if (r.AnstiegE.Value != 0) test(r.AnstiegE, TRange::SootFireTime, range_text::Rise, basis);
    test(r.DauerE, TRange::SootFireTime, range_text::Duration, basis);
    if (r.AbfallE.Value != 0) test(r.AbfallE, TRange::SootFireTime, 31, basis);
    test(r.alfiE, TRange::SootSurfaceCoefficient, range_text::InnerHeatTransferCoefficient, basis);
    test(r.alfaE, TRange::SootSurfaceCoefficient, range_text::OuterHeatTransferCoefficient, basis);
}

// The surface-temperature check of a wall beside the flue, which the
// printout computes from the project: its flue gas (0 K: a project from
// before the check, which has none), the air and the heat transfer at the
// wall's faces, the flue part's cross-section, the layers of its three
// parts that have a material and the shells of those taken as a whole.
void check_surface()
{
    const std::string none;
    const TObTE& o = EDaten.ObTE;
    if (o.Te.Value != 0) {
        const TPlace at{none, page_id::SurfaceTemperature, -1};
        test(o.Te, TRange::SurfaceFlueGasTemperature, 63, at);
        // The air on the wall's outer face, in a room or outdoors as the
        // wall lies (any other position takes the values in use as they
        // stand), and the heat transfer at the wall's inner face.
        const int side = o.WandE.InnenAussen.Code;
        const TZahl& air = side == 1 ? o.BasisE.TuR : side == 2 ? o.BasisE.TuA : o.Tu;
        const TZahl& outer = side == 1 ? o.BasisE.alfaR : side == 2 ? o.BasisE.alfaA : o.alfa;
        test(air, TRange::AmbientTemperature, range_text::AmbientTemperature, at);
        test(outer, TRange::SurfaceHeatTransfer, range_text::OuterHeatTransferCoefficient, at);
        test(o.alfi, TRange::SurfaceHeatTransfer, range_text::InnerHeatTransferCoefficient, at);
    }
    const auto layers = [&](int mart, const Arr<TSchichtE, 1, 6>& ls, int pageId) {
        if (mart != 1) return;
        const TPlace at{none, static_cast<std::uint8_t>(pageId), -1};
        for (const TSchichtE& l : ls) {
            if (l.Mat.Code < 0) continue;
            test(l.Dicke, TRange::ShellThickness, range_text::Thickness, at);
            test(l.Wlz, TRange::LayerConductivity, range_text::ThermalConductivity, at);
        }
    };
    // A part taken as a whole: the thermal resistance and thickness of its
    // shell, where a shell is chosen.
    const auto shell = [&](int mart, const TMantelE& m, int pageId) {
        if (mart != 2 || m.Bez.Code < 0) return;
        const TPlace at{none, static_cast<std::uint8_t>(pageId), -1};
        const vx::TValueRange& r = vx::value_range(TRange::ShellResistance);
        test_between(m.Wdw, r.Quantity, r.Min, vx::kSurfaceShellResistanceMax, terms::text(range_text::ThermalResistance),
                     at);
        test(m.Dicke, TRange::ShellThickness, range_text::Thickness, at);
    };
    // The flue part's cross-section sets the resistance of its layers.
    const TObTAKE& flue = o.AKE;
    if (flue.MArt.Code == 1) {
        const TPlace at{none, page_id::SurfaceFlue, -1};
        const vx::TValueRange& r = vx::value_range(TRange::ChimneySection);
        const int sides = f_SideCount(flue.QS.QForm.Code);
        for (int k = 1; k <= sides; ++k) {
            const TZahl& side = k == 1 ? flue.QS.QX : flue.QS.QY;
            if (!f_IsUndefined(side.Value))
                test_between(side, r.Quantity, r.Min, vx::kSurfaceSectionMax, terms::text(range_text::Diameter), at);
        }
    }
    layers(flue.MArt.Code, flue.Schicht, page_id::SurfaceFlue);
    shell(flue.MArt.Code, flue.Mantel, page_id::SurfaceFlue);
    if (o.DaemmE.Vorhanden.Code == 2) {
        layers(o.DaemmE.MArt.Code, o.DaemmE.Schicht, page_id::SurfaceInsulation);
        shell(o.DaemmE.MArt.Code, o.DaemmE.Mantel, page_id::SurfaceInsulation);
    }
    layers(o.WandE.MArt.Code, o.WandE.Schicht, page_id::SurfaceWall);
    shell(o.WandE.MArt.Code, o.WandE.Mantel, page_id::SurfaceWall);
}

// The outlet proof after the 2010 rules: the gable width of a flat or
// gently pitched roof, and the two sides or angles of the roof triangle its
// roof-geometry page is given (the first two digits of the order; the page
// computes the other two, and a pitch given first is the proof's own).
void check_outlet_roof()
{
    const std::string none;
    const TBImschV& b = EDaten.KonzepE.BImSchVE;
    if (f_GableWidthUsed())
        test_named(b.Giebelbreite, TRange::GableWidth, P_RoofClassText() + " (B)",
                   {none, page_id::OutletPosition, -1});
    if (!f_RoofTriangleUsed()) return;
    struct Side {
        const TZahl& value;
        int caption;
        const char* symbol;
        TRange range;
    };
    using namespace range_text;
    const Side sides[] = {{b.calHoehe, ChimneySide, " (hs)", TRange::RoofDistance},
                          {b.calSenk, VerticalDistance, " (S)", TRange::RoofDistance},
                          {b.calWaag, HorizontalDistance, " (d)", TRange::RoofDistance},
                          {b.calNeig, RoofPitch, " (a)", TRange::RoofPitch}};
    constexpr int kPitchDigit = 4;
    const std::int32_t order = b.calAuswahl.Code;
    if (order < 1000 || order > 9999) return;
    const int given[] = {order / 1000, order / 100 % 10};
    for (int k = 0; k < 2; ++k) {
        const int digit = given[k];
        if (digit < 1 || digit > kPitchDigit || (k == 0 && digit == kPitchDigit)) continue;
        const Side& g = sides[digit - 1];
        if (f_IsUndefined(g.value.Value)) continue;
        test_named(g.value, g.range, terms::text(g.caption) + g.symbol, {none, page_id::RoofPitch, -1});
    }
}

// The ambient temperatures, each named as its row and condition on the
// ambient-air page; the draught stabiliser's air, which its row names
// alone, where the project has a stabiliser that mixes it in.
void check_ambient()
{
    const std::string none;
    const TPlace ambient{none, page_id::AmbientAir, -1};
    const auto& u = EDaten.UmgE;
    struct Row {
        const TZahl& value;
        int caption, condition; // condition 0: the caption alone
    };
    using namespace range_text;
    const bool stabiliser = EDaten.KonzepE.NLVVorh.Code == 2;
    const Row rows[] = {
        {u.Tuo, AtOutlet, TemperatureCondition},         {u.TuFKW[1], Outdoors, TemperatureCondition},
        {u.TuFKW[2], UnheatedZone, TemperatureCondition}, {u.TuFKW[3], HeatedZone, TemperatureCondition},
        {u.TuD, Surroundings, PressureCondition},         {u.TuV[1], InstallationRoom, TemperatureCondition},
        {u.TuV[0], InstallationRoom, PressureCondition},  {EDaten.NL.T, DraughtStabiliser, 0},
    };
    for (const Row& r : rows) {
        if (f_IsUndefined(r.value.Value) || (&r.value == &EDaten.NL.T && !stabiliser)) continue;
        test_named(r.value, TRange::AmbientTemperature,
                   r.condition == 0 ? terms::text(r.caption)
                                    : f_JoinTexts({terms::text(r.caption), ", ", terms::text(r.condition)}),
                   ambient);
    }
}

void check_all()
{
    const std::string none;
    const TPlace site{none, page_id::Site, -1};
    test(CommonData0.HGeo, TRange::SiteHeight, range_text::SiteAltitude, site);
    test(EDaten.UmgE.SE, TRange::SafetySE, range_text::FlowSafetyCoefficient, site);
    test(EDaten.UmgE.SH, TRange::CorrectionSH, range_text::TemperatureCoefficient, site);
    check_ambient();
    check_heaters();
    check_flue_items();
    check_accessories();
    check_soot_fire();
    check_surface();
    check_outlet_roof();
    const TPlace course{none, page_id::ChimneyCourse, -1};
    for (int j = 1; j <= 3; ++j) test(EDaten.SAntFKW[j], TRange::RunShare, 230 + j - 1, course);
    test(EDaten.SBauhoehe, TRange::BuildingHeight, range_text::BuildingHeight, course);
    // A project brings its settings along: the operating pressure it admits
    // sets the reserve of each heat generator where the check applies.
    if (f_OperatingPressureCheck())
        test(CommonData1.GutachterMaxBetriebsdruck, TRange::OperatingPressureMax, range_text::MaximumOperatingPressure,
             {none, page_id::FurtherLimitSettings, -1});
    for (int n = 1, last = std::clamp(EDaten.E2B.WARaumEN, 0, 30); n <= last; ++n) {
        const std::string title = f_ARSectionTitle(EDaten.E2B.WARaumES[n].Text, 0, "");
        test(EDaten.LvbE[n].RaumE[1].RLOeffE[1].QS.QA, TRange::OpeningArea, range_text::FreeArea,
             {title, page_id::AirNetwork, terms::first_letter_digit(EDaten.E2B.WARaumES[n])});
    }
}

} // namespace value_range_check

void vx::check_value_ranges() { value_range_check::check_all(); }

vx::TRangeFinding vx::range_finding(const TZahl& shownAs, double value, TRange r, double low,
                                    const std::string& caption)
{
    using value_range_check::shown;
    using value_range_check::slack;
    const std::uint8_t q = value_range(r).Quantity;
    const double lo = range_min(r), hi = range_max(r, value_range_check::raised_limits());
    const bool open = low >= lo - slack(lo);
    const bool above = !std::isfinite(value) || value > hi + slack(hi);
    return value_range_check::outside_range(shown(shownAs, q, value), shown(shownAs, q, open ? low : lo),
                                            shown(shownAs, q, hi), open, above || !value_range(r).OpenAbove, caption);
}

vx::TRangeFinding vx::range_finding_above(const TZahl& value, TRange r, double low, const std::string& caption,
                                          bool magnitude)
{
    using value_range_check::shown;
    using value_range_check::slack;
    const double x = value.Value;
    if (f_IsUndefined(x)) return {};
    const double hi = range_max(r, value_range_check::raised_limits());
    const double v = magnitude ? std::fabs(x) : x;
    if (std::isfinite(v) && v <= hi + slack(hi)) return {};
    if (!magnitude) return range_finding(value, x, r, low, caption);
    const std::uint8_t q = value_range(r).Quantity;
    return {value_range_check::kMsgOutsideRange,
            shown(value, q, x) + ";" + shown(value, q, -hi) + ";" + shown(value, q, hi) + ";" + caption};
}

vx::TRange vx::wall_roughness_range(int a)
{
    return vx::flue_items::connector(a) ? TRange::ConnectorRoughness : TRange::ChimneyRoughness;
}

bool vx::chimney_height_checked_above_0(bool extension)
{
    if (extension) return AutomatRunning != 0 || !f_LimitsOff();
    return EDaten.KonzepE.LageVerlauf.Code != 4 && !f_LimitsOff();
}
