#include "core/values/value_ranges.h"

#include "core/base/arr.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vx {
namespace {

using enum TRange;

struct Row {
    TRange Id;
    TValueRange Range;
};

// Bounds of the input rows of the pages (site page, heat-generator load
// columns, product and geometry pages); the heat-generator values are the
// admissible bounds of an appliance entered by hand, which a catalogue
// appliance or a fuel narrows.
constexpr Row kRows[] = {
    {SiteHeight, {"SiteHeight", qDistance, -100, 8880, 0}},
    {SafetySE, {"SafetySE", qNone, 1, 2, 0}},
    {CorrectionSH, {"CorrectionSH", qNone, 0.1, 1, 0}},
    {AmbientTemperature, {"AmbientTemperature", qTemperature, 173, 473, 0}},
    // An appliance of one's own has no real upper bound of its output, heat
    // input and flue-gas mass flow: their maxima only catch numbers no
    // installation has, and a message names them only for a value above.
    {HeaterOutput, {"HeaterOutput", qPower, 0, 1000000, 5000000, true}},
    {HeaterInput, {"HeaterInput", qPower, 0, 1000000, 5000000, true}},
    // No fuel burns to more than about a fifth of CO2 in dry flue gas; the
    // fuel's CO2max times 1.2 narrows it on the page.
    {FlueGasCO2, {"FlueGasCO2", qRatio, 0.003, 0.3, 0}},
    {FlueGasMassFlow, {"FlueGasMassFlow", qMassFlow, 0, 100000, 500000, true}},
    {FlueGasTemperature, {"FlueGasTemperature", qTemperature, 273, 10273, 0}},
    {HeaterDraught, {"HeaterDraught", qPressure, 0, 10000, 55000}},
    {HeaterFlueLoss, {"HeaterFlueLoss", qPressure, 0, 10000, 55000}},
    {CombustionAirVolume, {"CombustionAirVolume", qVolumeFlow, 0, 10000, 0}},
    {CombustionAirMass, {"CombustionAirMass", qMassFlow, 0, 10000, 0}},
    // The auxiliary rows of a heat generator share one admissible maximum
    // of 1000 in their own unit; for a spigot's side that is no bound.
    {HeaterSpigot, {"HeaterSpigot", qLength, 0, 1000, 0, true}},
    {FireOpening, {"FireOpening", qLength, 0, 10, 0}},
    // What the characteristic page takes typed: a draught curve is a
    // polynomial in Pa, a temperature law k0 + k1 x^k2 in degC with a pure
    // exponent k2. The program's presets follow the heat generator's own
    // draught and flue-gas temperature (up to its own ranges) and are not
    // bounded by these rows.
    {HeaterCurveDraught, {"HeaterCurveDraught", qPressure, -1000, 1000, 0}},
    {HeaterCurveTemperature, {"HeaterCurveTemperature", qNone, -100, 1000, 0}},
    {ConnectorSection, {"ConnectorSection", qLength, 0, 15, 0}},
    {ChimneySection, {"ChimneySection", qLength, 0, 10, 0}},
    {InnerCornerRadius, {"InnerCornerRadius", qLength, 0, 1, 0}},
    {ShellThickness, {"ShellThickness", qLength, 0, 1, 0}},
    {ShellResistance, {"ShellResistance", qResistance, 0, 10, 0}},
    {LayerConductivity, {"LayerConductivity", qConductivity, 0, 1000, 0}},
    // From the freezing point up to the hottest temperature class, 1000 degC.
    {LayerMaxTemperature, {"LayerMaxTemperature", qTemperature, 273, 1273, 0}},
    {ConnectorRoughness, {"ConnectorRoughness", qLength, 0, 0.01, 0}},
    {ChimneyRoughness, {"ChimneyRoughness", qLength, 0, 0.1, 0}},
    {ConnectorHeight, {"ConnectorHeight", qLength, 0, 100, 0}},
    {ConnectorLength, {"ConnectorLength", qLength, 0, 100, 0}},
    {ChimneyHeight, {"ChimneyHeight", qLength, 0, 1000, 0}},
    {ChimneyLength, {"ChimneyLength", qLength, 0, 1000, 0}},
    {RunShare, {"RunShare", qRatio, 0, 1, 0}},
    {HeightAboveShaft, {"HeightAboveShaft", qLength, 0, 10, 0}},
    {BuildingHeight, {"BuildingHeight", qLength, 0, 1000, 0}},
    {GableWidth, {"GableWidth", qLength, 0, 1000, 0}},
    {RoofDistance, {"RoofDistance", qLength, 0, 1000, 0}},
    // The roof triangle is right-angled: its pitch lies below a right
    // angle, as the solver of the triangle holds it.
    {RoofPitch, {"RoofPitch", qAngle, 0, 90, 0}},
    {OpeningArea, {"OpeningArea", qArea, 0, 100, 0}},
    {RoomVolume, {"RoomVolume", qVolume, 0, 10000000, 0}},
    {RoomFireplaceOutput, {"RoomFireplaceOutput", qPower, 0, 10000, 0}},
    {RoomFireplaceFuelRate, {"RoomFireplaceFuelRate", qMassFlowH, 0, 10000, 0}},
    {InletVolumeFlow, {"InletVolumeFlow", qVolumeFlow, 0, 100000, 0}},
    {AirFanVolumeFlow, {"AirFanVolumeFlow", qVolumeFlow, 0, 100000, 0}},
    {ExhaustVolumeFlow, {"ExhaustVolumeFlow", qVolumeFlow, 0, 10000, 0}},
    {AirTightnessN50, {"AirTightnessN50", qAirChange, 0, 100, 0}},
    {BasePressureDifference, {"BasePressureDifference", qPressure, 0, 100, 0}},
    // A duct's rows take a cross-section of up to 10 m2, a square of this
    // side.
    {AirDuctSection, {"AirDuctSection", qLength, 0, 3.1623, 0}},
    {AirDuctHeight, {"AirDuctHeight", qLength, 0, 1000, 0}},
    {AirDuctLength, {"AirDuctLength", qLength, 0, 1000, 0}},
    {AirDuctRoughness, {"AirDuctRoughness", qLength, 0, 0.1, 0}},
    // What a fitting row may hold: the angle of an outlet fitting reaches
    // 180 degrees, and the computed coefficient of a junction's through flow
    // may be negative. The fitting rows of a page narrow both.
    {FittingAngle, {"FittingAngle", qAngle, 0, 180, 0}},
    {FittingZeta, {"FittingZeta", qNone, -100, 1000, 0}},
    {FittingLength, {"FittingLength", qLength, 0, 10, 0}},
    {OutletFittingValue, {"OutletFittingValue", qNone, 0, 10, 0}},
    {AccessoryZeta, {"AccessoryZeta", qNone, 0, 100, 0}},
    {ClosedDamperZeta, {"ClosedDamperZeta", qNone, 0, 1000, 0}},
    {DiverterZeta, {"DiverterZeta", qNone, 0, 1000, 0}},
    {DiverterLoss, {"DiverterLoss", qPressure, 0, 1000, 0}},
    {DiverterChartFlow, {"DiverterChartFlow", qVolumeFlow, 1, 500, 0}},
    {NozzleAngle, {"NozzleAngle", qAngle, 0, 180, 0}},
    {NozzleRatio, {"NozzleRatio", qNone, 0.1, 10, 0}},
    {FanVolumeFlow, {"FanVolumeFlow", qVolumeFlow, 0, 10000, 0}},
    // A fan's set speed has no row: its own catalogue row bounds it (half
    // its least to twice its largest speed).
    {FanCurveCoefficient, {"FanCurveCoefficient", qNone, -10000, 10000, 0}},
    {FanCurveCoefficientA4, {"FanCurveCoefficientA4", qNone, -1000, 1000, 0}},
    {StabiliserA1, {"StabiliserA1", qNone, 0, 10000, 0}},
    {StabiliserA2, {"StabiliserA2", qNone, 0, 10000000, 0}},
    {StabiliserPressure, {"StabiliserPressure", qPressure, 0, 100, 0}},
    {ExchangerSection, {"ExchangerSection", qLength, 0, 10, 0}},
    // A masonry heater after the tiled-stove rules: a room heater of at
    // most 100 kW with a fire chamber and passes a person can build.
    {MasonryOutput, {"MasonryOutput", qPower, 0, 100, 0}},
    {MasonryEfficiency, {"MasonryEfficiency", qRatio, 0, 1, 0}},
    {MasonryClearance, {"MasonryClearance", qLength, 0, 1, 0}},
    {MasonrySurface, {"MasonrySurface", qArea, 0, 1000, 0}},
    {MasonryStorageTime, {"MasonryStorageTime", qTimeH, 0, 100, 0}},
    {MasonryHeatFlux, {"MasonryHeatFlux", qHeatFlux, 0, 100, 0}},
    {MasonrySurfaceTemperature, {"MasonrySurfaceTemperature", qTemperature, 273, 373, 0}},
    {MasonryFuelMass, {"MasonryFuelMass", qMass, 0, 100, 0}},
    {MasonryBurnTime, {"MasonryBurnTime", qTimeH, 0, 24, 0}},
    {MasonryThroughput, {"MasonryThroughput", qMassFlowH, 0, 24, 0}},
    {MasonryChamberSide, {"MasonryChamberSide", qLength, 0, 10, 0}},
    {MasonryChamberArea, {"MasonryChamberArea", qArea, 0, 10, 0}},
    {MasonryFlueGasTemperature, {"MasonryFlueGasTemperature", qTemperature, 0, 1000, 0}},
    {MasonryPassLength, {"MasonryPassLength", qLength, 0, 100, 0}},
    {MasonryPassPiece, {"MasonryPassPiece", qLength, 0, 10, 0}},
    {MasonryPassSection, {"MasonryPassSection", qArea, 0, 1, 0}},
    {MasonryPassSide, {"MasonryPassSide", qLength, 0, 1, 0}},
    // A soot fire after EN 13084-1: flue gas and soot fire above the
    // freezing point, an inner diameter and layers of a free-standing flue.
    {SootDiameter, {"SootDiameter", qLength, 0, 30, 0}},
    {SootLayerThickness, {"SootLayerThickness", qLength, 0, 2, 0}},
    {SootFlueGasTemperature, {"SootFlueGasTemperature", qTemperature, 274, 2273, 0}},
    {SootAmbientTemperature, {"SootAmbientTemperature", qTemperature, 274, 373, 0}},
    {SootFireTemperature, {"SootFireTemperature", qTemperature, 274, 3273, 0}},
    {SootFireTime, {"SootFireTime", qTimeMin, 1, 360, 0}},
    {SootSurfaceCoefficient, {"SootSurfaceCoefficient", qHeatTransfer, 4, 1000, 0}},
    // Hotter than a soot fire's gas (1273 K), as the check's own page takes.
    {SurfaceFlueGasTemperature, {"SurfaceFlueGasTemperature", qTemperature, 273, 1473, 0}},
    {SurfaceHeatTransfer, {"SurfaceHeatTransfer", qHeatTransfer, 0, 1000, 0}},
    {OperatingPressureMax, {"OperatingPressureMax", qPressure, 0, 10000, 0}},
    {FontSize, {"FontSize", qFontSize, 0, 48, 0}},
    {PrintLeading, {"PrintLeading", qFontSize, 0, 100, 0}},
    // A sheet of paper is no larger than a metre on its side.
    {PrintPosition, {"PrintPosition", qLength, 0, 1, 0}},
    // A flue gas or air colder than the coldest outside air the site page
    // takes (173 K) or hotter than the hottest flue gas a heat generator may
    // give, a pressure (difference to the outside air) beyond the air's own
    // pressure at sea level, 101300 Pa (below it the gas would have no
    // pressure left at all; no fan or chimney holds that much), a velocity
    // far above any flue gas's: the case has no physical result.
    {CaseTemperature, {"CaseTemperature", qTemperature, 100, 10273, 0}},
    {CasePressure, {"CasePressure", qPressure, -101300, 101300, 0}},
    {CaseVelocity, {"CaseVelocity", qVelocity, -1000, 1000, 0}},
    {CaseDensity, {"CaseDensity", qDensity, 0, 100, 0}},
    {CaseWallResistance, {"CaseWallResistance", qResistance, 0, 1000000, 0}},
    {CaseHeatTransfer, {"CaseHeatTransfer", qHeatTransfer, 0, 1000000, 0}},
};
static_assert(std::size(kRows) == static_cast<std::size_t>(Count_), "one row per range");

constexpr bool rows_in_order()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<std::size_t>(kRows[i].Id) != i) return false;
    return true;
}
static_assert(rows_in_order(), "rows in the order of TRange");

} // namespace

const TValueRange& value_range(TRange r)
{
    const auto i = std::min(static_cast<std::size_t>(r), std::size(kRows) - 1);
    return kRows[i].Range;
}

double range_min(TRange r) { return value_range(r).Min; }

double range_max(TRange r, bool raised)
{
    const TValueRange& v = value_range(r);
    return raised && v.RaisedMax > 0 ? v.RaisedMax : v.Max;
}

bool open_above_maximum(std::uint8_t quantity, double max)
{
    const auto same = [max](double bound) { return bound > 0 && std::fabs(max - bound) <= 1e-9 * bound; };
    const auto matches = [&](bool open) {
        return std::any_of(std::begin(kRows), std::end(kRows), [&](const Row& row) {
            const TValueRange& v = row.Range;
            return v.OpenAbove == open && v.Quantity == quantity && (same(v.Max) || same(v.RaisedMax));
        });
    };
    // A maximum that a row with a real bound shares (1000 m: a spigot's
    // catch-all, a chimney's height) is a bound.
    return matches(true) && !matches(false);
}

bool in_range(TRange r, double x, bool raised) { return in_bounds(x, range_min(r), range_max(r, raised)); }

bool in_bounds(double x, double lo, double hi)
{
    if (f_IsUndefined(x) || !std::isfinite(x)) return false;
    const auto slack = [](double bound) { return 1e-9 * std::max(1.0, std::fabs(bound)); };
    return x >= lo - slack(lo) && x <= hi + slack(hi);
}

double into_bounds(double x, double lo, double hi) { return std::isfinite(x) ? std::clamp(x, lo, hi) : lo; }

} // namespace vx
