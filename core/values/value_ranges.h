#pragma once
// The admissible ranges of the quantities a page, a job or a project file
// sets, one row per quantity: its unit quantity (core/units) and its bounds
// in the base unit of that quantity. An input row refuses a typed value
// outside them, a job refuses a value outside them, and the input check
// refuses to compute a project that holds one (a project file may carry any
// finite number). Where a page narrows a range for one heat generator or
// product (a catalogue appliance, a fuel's CO2max), the narrower range lies
// inside the row's.
//
// The last rows are not inputs: they bound what a flue-gas state can be at
// all. A case whose sections leave them has no result (the numbers would
// stand for no installation that exists).
#include <cstdint>
#include <string>

namespace vx {

enum class TRange : std::uint8_t {
    // Site.
    SiteHeight,          // m      above sea level
    SafetySE,            // 1      safety coefficient of the flow
    CorrectionSH,        // 1      correction factor for temperature instability
    AmbientTemperature,  // K      outside, zone, room and draught-stabiliser air
    // Heat generator, per load.
    HeaterOutput,        // kW     nominal output QN
    HeaterInput,         // kW     heat input QF
    FlueGasCO2,          // 1      CO2 content (fraction)
    FlueGasMassFlow,     // kg/s
    FlueGasTemperature,  // K
    HeaterDraught,       // Pa     draught need or pressure at the outlet (magnitude)
    HeaterFlueLoss,      // Pa     heating-gas pressure loss
    CombustionAirVolume, // m3/h
    CombustionAirMass,   // kg/s
    HeaterSpigot,        // m      sides of the outlet and air spigots
    FireOpening,         // m      width, depth and height of an open fire's opening
    HeaterCurveDraught,  // Pa     coefficients b0..b4 of the draught curves of a heat generator
    HeaterCurveTemperature, // 1   coefficients y0..y2 of its flue-gas temperature laws
    // Flue products.
    ConnectorSection,    // m      sides of a connecting piece's cross-section
    ChimneySection,      // m      sides of a chimney's cross-section
    InnerCornerRadius,   // m      radius of the inner corners of an angular cross-section
    ShellThickness,      // m
    ShellResistance,     // m2 K/W thermal resistance of a shell
    LayerConductivity,   // W/(m K)
    LayerMaxTemperature, // K      highest operating temperature of a wall (its temperature class)
    ConnectorRoughness,  // m      mean roughness of the inner wall
    ChimneyRoughness,    // m
    // Geometry (magnitudes; a job's height carries the direction as its sign).
    ConnectorHeight,     // m
    ConnectorLength,     // m
    ChimneyHeight,       // m
    ChimneyLength,       // m
    RunShare,            // 1      share of a run outdoors, in cold or in warm rooms
    HeightAboveShaft,    // m
    BuildingHeight,      // m      of the building the chimney stands in
    // The outlet's position on the roof.
    GableWidth,          // m      width of the building under the ridge
    RoofDistance,        // m      sides hs, S and d of the roof triangle
    RoofPitch,           // degree pitch of the roof at the outlet
    // Installation room.
    OpeningArea,         // m2     free area of the supply-air opening
    RoomVolume,          // m3
    // A room's further fireplaces (their combustion air: CombustionAirVolume)
    // and what else lets air in or draws it out.
    RoomFireplaceOutput, // kW     nominal output of a further fireplace
    RoomFireplaceFuelRate, // kg/h fuel throughput of a further fireplace
    InletVolumeFlow,     // m3/h   outside-air inlet, rated at 4 Pa
    AirFanVolumeFlow,    // m3/h   fan of a supply or exhaust way
    ExhaustVolumeFlow,   // m3/h   exhaust-air appliance and tilted window
    AirTightnessN50,     // 1/h    air change of the building at 50 Pa
    BasePressureDifference, // Pa  negative pressure the installation room may take
    // Supply, exhaust and connection ducts of the combustion air.
    AirDuctSection,      // m      sides of a duct's cross-section
    AirDuctHeight,       // m      (magnitude; its sign is the direction)
    AirDuctLength,       // m
    AirDuctRoughness,    // m      mean roughness of a duct's inner wall
    // Fittings of flue items, junctions and air ducts.
    FittingAngle,        // degree
    FittingZeta,         // 1      resistance coefficient
    FittingLength,       // m      length addition
    // Flue-gas accessories.
    OutletFittingValue,  // 1      zeta of the outlet fitting, and its ratio for a cap or a hood
    AccessoryZeta,       // 1      zeta of the air inlet at the outlet, a silencer, an open damper
    ClosedDamperZeta,    // 1      zeta of a closed damper
    DiverterZeta,        // 1      zeta of a draught diverter
    DiverterLoss,        // Pa     pressure loss of a draught diverter
    DiverterChartFlow,   // m3/h   upper end of the flow axis of a diverter's chart (page only)
    NozzleAngle,         // degree cone angle of the outlet nozzle
    NozzleRatio,         // 1      hydraulic diameter at the nozzle's end to that at its start
    FanVolumeFlow,       // m3/h   limits of a fan's curve
    FanCurveCoefficient, // 1      coefficients a0..a3 of a fan's curve (their own powers of ten)
    FanCurveCoefficientA4, // 1    coefficient a4
    StabiliserA1,        // 1      coefficients of a draught stabiliser's characteristic
    StabiliserA2,        // 1
    StabiliserPressure,  // Pa     set pressure of a draught stabiliser
    ExchangerSection,    // m      side of a flue-gas heat exchanger's cross-section
    // Masonry heater: the heater, its fire chamber and its heating-gas passes.
    MasonryOutput,       // kW     output and heat input
    MasonryEfficiency,   // 1
    MasonryClearance,    // m      distance to the cladding
    MasonrySurface,      // m2     active surface
    MasonryStorageTime,  // h
    MasonryHeatFlux,     // kW/m2  specific heat output of the surface
    MasonrySurfaceTemperature, // K
    MasonryFuelMass,     // kg     fuel charge
    MasonryBurnTime,     // h
    MasonryThroughput,   // kg/h
    MasonryChamberSide,  // m      width, depth and height of the fire chamber, sides of the glass door
    MasonryChamberArea,  // m2     floor and grate area of the fire chamber
    MasonryFlueGasTemperature, // K
    MasonryPassLength,   // m      total length of the heating-gas passes
    MasonryPassPiece,    // m      length of one pass
    MasonryPassSection,  // m2     cross-sections of the heating-gas passes and the bypass
    MasonryPassSide,     // m      sides of a pass and the thickness of its wall
    // Free-standing flue: the soot-fire check.
    SootDiameter,        // m      inner diameter
    SootLayerThickness,  // m
    SootFlueGasTemperature, // K   in operation
    SootAmbientTemperature, // K
    SootFireTemperature, // K
    SootFireTime,        // min    rise, duration and fall of the soot fire
    SootSurfaceCoefficient, // W/(m2 K) heat transfer at the inner and the outer surface
    // The surface-temperature check of a wall beside a flue (its layers:
    // ShellThickness and LayerConductivity).
    SurfaceFlueGasTemperature, // K flue gas the check assumes
    SurfaceHeatTransfer, // W/(m2 K) heat transfer at the wall's inner face and at its outer face
    // Settings.
    OperatingPressureMax, // Pa    largest operating pressure an expert admits
    FontSize,            // pt     of the pages, of a print layout's address block
    PrintLeading,        // pt     extra line spacing of a print layout
    PrintPosition,       // m      margins and positions of a print layout
    // States of a computed case.
    CaseTemperature,     // K
    CasePressure,        // Pa     pressures and pressure differences
    CaseVelocity,        // m/s
    CaseDensity,         // kg/m3
    CaseWallResistance,  // m2 K/W
    CaseHeatTransfer,    // W/(m2 K)
    Count_
};

// The transition from a heat generator's spigot into its connecting piece
// takes a narrower fitting than other fitting rows: an angle up to 90
// degrees and a coefficient from -100 to 100 (inside FittingAngle and
// FittingZeta).
inline constexpr double kTransitionAngleMax = 90;
inline constexpr double kTransitionZetaMagnitude = 100;

// The surface-temperature check takes a flue part of up to a metre across
// and a shell of up to 1 m2 K/W (inside ChimneySection and ShellResistance).
inline constexpr double kSurfaceSectionMax = 1;
inline constexpr double kSurfaceShellResistanceMax = 1;

// A print layout's body text takes a narrower font size and leading than
// its address block (inside FontSize and PrintLeading).
inline constexpr double kPrintFontSizeMin = 6;
inline constexpr double kPrintFontSizeMax = 14;
inline constexpr double kPrintLeadingMax = 8;

struct TValueRange {
    const char* Name;       // stable name, for protocols and tests
    std::uint8_t Quantity;  // unit quantity (vx::Quantity)
    double Min, Max;        // base unit
    double RaisedMax;       // base unit; customers with raised limits (0: as Max)
    // Max only catches numbers no installation has (a spigot 1000 m wide):
    // a message about a value at the lower end names the lower bound alone.
    bool OpenAbove = false;
};

const TValueRange& value_range(TRange r);
// Lower bound.
double range_min(TRange r);
// Upper bound, the raised one when asked for and the row has one.
double range_max(TRange r, bool raised = false);
// The maximum `max` of a row of `quantity` is the catch-all maximum of a
// range open above (a heat output of 1000000 kW, raised or not): a message
// about a value below the row names the lower bound alone. Not where a row
// with a real bound has the same maximum.
bool open_above_maximum(std::uint8_t quantity, double max);
// The value lies within the row's bounds (1e-9 tolerance, relative to
// the bound's size above 1); an undefined or non-finite value does not.
bool in_range(TRange r, double x, bool raised = false);
// The same for the bounds lo .. hi of a range a page narrows.
bool in_bounds(double x, double lo, double hi);
// x brought into lo .. hi: a value beyond a bound becomes that bound, one
// that is undefined or not finite the lower bound.
double into_bounds(double x, double lo, double hi);

} // namespace vx
