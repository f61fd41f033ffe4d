#include "exchange/job_value_check.h"

#include "calc/heaters/heater_limits.h"
#include "calc/run/compute_all.h"
#include "core/environment/protocol.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "core/values/value_records.h"
#include "exchange/automation.h"
#include "exchange/job_reader.h"
#include "texts/format/value_format.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// A namespace of its own: the folder's sources are compiled together.
namespace job_value_check {

using vx::TRange;
using J = TJobKey;
using K = TJobValueKind;

// Messages of a refused value (catalogue ids).
constexpr std::int32_t kMsgNotANumber = 96400, kMsgOutOfRange = 96401, kMsgNotWhole = 96402,
                       kMsgHiddenValue = 96403;
// The same for a range whose maximum only catches numbers no installation
// has (a heat output of 1000000 kW): the value is measured against the
// lower bound alone unless it lies above that maximum.
constexpr std::int32_t kMsgNotANumberFrom = 98410, kMsgBelowLeast = 98411, kMsgHiddenValueFrom = 98412;

// Blocks of the chimney section (the codes of the pages their keys fill).
constexpr int kEnvironment = 31, kConcept = 35, kRoom = 50, kHeater = 61, kConnStructure = 87,
              kChimStructure = 103, kConnGeometry = 95, kChimGeometry = 113, kConnParts = 99, kChimParts = 119,
              kOutlet = 117;

// The units a job writes in (display unit choices of the unit table).
constexpr std::uint8_t kUnitM = 1, kUnitMm = 3, kUnitCm2 = 2, kUnitCelsius = 2, kUnitPercent = 2, kUnitGs = 3;

constexpr std::int32_t kMostCode = 999999999; // codes of catalogue makers and types

constexpr TJobValueRule number(J key, int b1, int b2, TRange r, std::uint8_t unit = 1, bool sign = false)
{
    return {.Key = key, .Block1 = b1, .Block2 = b2, .Kind = K::Number, .Range = r, .Unit = unit, .Signed = sign};
}
constexpr TJobValueRule whole(J key, int b1, int b2, std::int32_t lowest, std::int32_t highest)
{
    return {.Key = key, .Block1 = b1, .Block2 = b2, .Kind = K::Whole, .Lowest = lowest, .Highest = highest};
}

// Every key of the chimney section that takes a number or a code, by the
// block that takes it; its unit is the one of docs/jobs.md. Texts (names,
// class designations, the lists of the diameter optimisation) and the
// compound values (RESISTANCE, ChimOutletResistance, HeaterData) have no
// row: the parts of a compound value are checked where they are read.
constexpr TJobValueRule kRules[] = {
    // Switches of the parser itself, in any block.
    whole(J::HiLoFire, kJobAnyBlock, 0, 1, 2),
    whole(J::Layer, kJobAnyBlock, 0, 1, 2),
    whole(J::PressureMode, kJobAnyBlock, 0, 1, 2),
    whole(J::CondensMode, kJobAnyBlock, 0, 1, 2),
    // Environment (also before the first block key).
    number(J::HGeo, 0, kEnvironment, TRange::SiteHeight, kUnitM),
    number(J::GeoHeight, 0, kEnvironment, TRange::SiteHeight, kUnitM),
    whole(J::Region, 0, kEnvironment, 1, 2),
    number(J::SE, 0, kEnvironment, TRange::SafetySE),
    number(J::SH, 0, kEnvironment, TRange::CorrectionSH),
    // Concept.
    whole(J::Entries, kConcept, 0, 1, 30),
    // 1..99 counts written as the parser reads them, 100 and above the code itself.
    whole(J::HeatersAtEntry, kConcept, 0, 1, 999),
    whole(J::ChimneyPosition, kConcept, 0, 1, 4),
    whole(J::ChimneyPositionRun, kConcept, 0, 1, 4),
    whole(J::HouseIndustry, kConcept, 0, 1, 2),
    whole(J::AirSupply, kConcept, 0, 1, 2),
    whole(J::AirSupplyMethod, kConcept, 0, 0, 99),
    // Installation room.
    whole(J::CombustionAir, kRoom, 0, 0, 99),
    whole(J::ExtractAir, kRoom, 0, 0, 99),
    whole(J::CalculatePB, kRoom, 0, 0, 2),
    number(J::Opening, kRoom, 0, TRange::OpeningArea, kUnitCm2),
    // Heat generator.
    whole(J::Category, kHeater, 0, 0, 9999),
    whole(J::ManufacturerNo, kHeater, 0, 0, kMostCode),
    whole(J::ModelNo, kHeater, 0, 0, kMostCode),
    whole(J::Fuel, kHeater, 0, 0, 999),
    number(J::QN, kHeater, 0, TRange::HeaterOutput),
    number(J::QF, kHeater, 0, TRange::HeaterInput),
    number(J::CO2, kHeater, 0, TRange::FlueGasCO2, kUnitPercent),
    number(J::MW, kHeater, 0, TRange::FlueGasMassFlow, kUnitGs),
    number(J::TW, kHeater, 0, TRange::FlueGasTemperature, kUnitCelsius),
    // A negative draught need is a pressure the appliance's fan gives.
    number(J::PW, kHeater, 0, TRange::HeaterDraught, 1, true),
    number(J::HGV, kHeater, 0, TRange::HeaterFlueLoss),
    number(J::VbrLuft, kHeater, 0, TRange::CombustionAirVolume),
    number(J::MVbrLuft, kHeater, 0, TRange::CombustionAirMass),
    whole(J::Fan, kHeater, 0, 0, 2),
    whole(J::ControlledFan, kHeater, 0, 0, 2),
    whole(J::CrossSectionAuto, kHeater, 0, 0, 2),
    whole(J::CrossSection, kHeater, 0, 0, 99999),
    // Read by the structures only; checked here all the same, so that no
    // nonsense passes without a word.
    whole(J::CrossSectionCount, kHeater, 0, 1, 4),
    number(J::D1, kHeater, 0, TRange::HeaterSpigot, kUnitMm),
    number(J::D2, kHeater, 0, TRange::HeaterSpigot, kUnitMm),
    whole(J::AirAvailable, kHeater, 0, 0, 2),
    whole(J::AirPosition, kHeater, 0, 0, 2),
    whole(J::AirCrossSection, kHeater, 0, 0, 99999),
    number(J::AirD1, kHeater, 0, TRange::HeaterSpigot, kUnitMm),
    number(J::AirD2, kHeater, 0, TRange::HeaterSpigot, kUnitMm),
    whole(J::RSS, kHeater, 0, 0, kMostCode),
    // Structures of connecting pieces and of the chimney.
    whole(J::Category, kConnStructure, kChimStructure, 0, 99999),
    whole(J::ManufacturerNo, kConnStructure, kChimStructure, 0, kMostCode),
    whole(J::ModelNo, kConnStructure, kChimStructure, 0, kMostCode),
    whole(J::CrossSection, kConnStructure, kChimStructure, 0, 99999),
    whole(J::CrossSectionCount, kConnStructure, kChimStructure, 1, 4),
    number(J::D1, kConnStructure, 0, TRange::ConnectorSection, kUnitMm),
    number(J::D2, kConnStructure, 0, TRange::ConnectorSection, kUnitMm),
    number(J::D1, kChimStructure, 0, TRange::ChimneySection, kUnitMm),
    number(J::D2, kChimStructure, 0, TRange::ChimneySection, kUnitMm),
    whole(J::Wall, kConnStructure, kChimStructure, 1, 2),
    whole(J::Material, kConnStructure, kChimStructure, 0, 99999),
    number(J::Thickness, kConnStructure, kChimStructure, TRange::ShellThickness, kUnitMm),
    // The thermal resistance of a shell comes in hundredths of m2 K/W.
    {.Key = J::ThermalResist, .Block1 = kConnStructure, .Block2 = kChimStructure, .Kind = K::Number,
     .Range = TRange::ShellResistance, .Scale = 0.01, .ScaleUnit = "m\xB2K/W"},
    number(J::ThermalConduct, kConnStructure, kChimStructure, TRange::LayerConductivity),
    number(J::Rugosity, kConnStructure, 0, TRange::ConnectorRoughness, kUnitMm),
    number(J::Rugosity, kChimStructure, 0, TRange::ChimneyRoughness, kUnitMm),
    whole(J::Gap, kConnStructure, kChimStructure, 0, 99999),
    // "T400": the class's temperature in degrees Celsius after its letter.
    {.Key = J::TemperatureClass, .Block1 = kConnStructure, .Block2 = kChimStructure, .Kind = K::Number,
     .Range = TRange::FlueGasTemperature, .Unit = kUnitCelsius, .AfterFirst = true},
    // Geometries: the height's sign gives the direction of the run.
    number(J::H, kConnGeometry, 0, TRange::ConnectorHeight, kUnitMm, true),
    number(J::L, kConnGeometry, 0, TRange::ConnectorLength, kUnitMm),
    number(J::H, kChimGeometry, 0, TRange::ChimneyHeight, kUnitMm, true),
    number(J::L, kChimGeometry, 0, TRange::ChimneyLength, kUnitMm),
    whole(J::Abgas, kConnGeometry, kChimGeometry, -1, 1),
    // Runs.
    number(J::ConnPartOut, kConnParts, 0, TRange::RunShare, kUnitPercent),
    number(J::ConnPartCold, kConnParts, 0, TRange::RunShare, kUnitPercent),
    number(J::ConnPartWarm, kConnParts, 0, TRange::RunShare, kUnitPercent),
    number(J::ChimPartOutside, kChimParts, 0, TRange::RunShare, kUnitPercent),
    number(J::ChimPartCold, kChimParts, 0, TRange::RunShare, kUnitPercent),
    number(J::ChimPartWarm, kChimParts, 0, TRange::RunShare, kUnitPercent),
    number(J::LaengeUeberDachKante, kChimParts, 0, TRange::RunShare, kUnitPercent),
    number(J::HoeheUeberSchacht, kChimParts, 0, TRange::HeightAboveShaft, kUnitM),
    whole(J::SchoHausKontakt, kChimParts, 0, 0, 999),
    // Outlet.
    whole(J::ChimOutletPressure, kOutlet, 0, 1, 2),
    whole(J::ChimOutletRegion, kOutlet, 0, 1, 2),
};

bool raised() { return vx::gHeaterLimitSettings.RaisedLimitsCustomer; }

bool key_of_rule(const std::string& key, const TJobValueRule& r)
{
    // "HeatersAtEntry" carries the strand's character after the key.
    if (r.Key == J::HeatersAtEntry)
        return key.size() >= 4 && f_KeyIs(std::string_view(key).substr(0, key.size() - 1), J::HeatersAtEntry);
    return f_KeyIs(key, r.Key);
}

void base_bounds(const TJobValueRule& r, double& lo, double& hi)
{
    const vx::TValueRange& v = vx::value_range(r.Range);
    hi = vx::range_max(r.Range, raised());
    lo = r.Signed ? -hi : v.Min;
}

std::string bound_text(const TJobValueRule& r, double base)
{
    if (r.Kind == K::Whole) return std::to_string(static_cast<std::int32_t>(base));
    // "1000 x 0,01 m2K/W": the job's number and the unit it counts.
    if (r.Scale > 0) return f_RealToStr(base / r.Scale) + " \xD7 " + f_RealToStr(r.Scale) + " " + r.ScaleUnit;
    TZahl z;
    z.Quantity = vx::value_range(r.Range).Quantity;
    z.Unit = r.Unit;
    z.Value = base;
    return f_FmtValueRecUnit(z);
}

// A value as the answer shows it: one line, bounded.
std::string shown(const std::string& value)
{
    std::string s = value.substr(0, 40);
    if (value.size() > 40) s += "...";
    for (char& c : s)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return s;
}

// The bounds a refusal names: both, or the lower one alone (hi empty).
void refuse_value(const std::string& key, const std::string& value, std::int32_t message, const std::string& lo,
                  const std::string& hi)
{
    auto& a = vx::gAutomation;
    // A job of many broken lines is answered with the first of them.
    constexpr std::size_t kMostRefusals = 100;
    if (a.JobRefusals.size() >= kMostRefusals) return;
    const std::string line = std::to_string(a.JobLine);
    const std::string shownKey = shown(key);
    std::vector<std::string> bounds{lo};
    if (!hi.empty()) bounds.push_back(hi);
    std::vector<std::string> values{line, shownKey};
    std::int32_t id = hi.empty() ? kMsgHiddenValueFrom : kMsgHiddenValue;
    if (!a.JobValuesHidden) {
        values.insert(values.begin() + 1, shown(value));
        id = message;
    }
    values.insert(values.end(), bounds.begin(), bounds.end());
    const std::string text = f_JobMessage(id, values);
    P_Log("Job: " + text);
    // The job will not be computed: nothing of the run before stays to be
    // read beside its answer.
    if (a.JobRefusals.empty()) vx::forget_last_run();
    a.JobRefusals.push_back("!" + text);
    a.JobRefusedFiles.push_back(shownKey);
}

// Whole numbers as the parser reads them: digits after an optional sign.
bool whole_value(const std::string& text, std::int32_t& v)
{
    if (!f_IsDigitString(text) || !f_IsInteger(text)) return false;
    v = f_StrToIntDef(text, 0);
    return true;
}

bool check(const TJobValueRule& r, const std::string& key, const std::string& value)
{
    if (r.Kind == K::Whole) {
        std::int32_t v = 0;
        const std::string lo = std::to_string(r.Lowest), hi = std::to_string(r.Highest);
        if (!whole_value(value, v)) return refuse_value(key, value, kMsgNotWhole, lo, hi), false;
        if (v < r.Lowest || v > r.Highest) return refuse_value(key, value, kMsgOutOfRange, lo, hi), false;
        return true;
    }
    double blo = 0, bhi = 0;
    base_bounds(r, blo, bhi);
    const std::string lo = bound_text(r, blo), hi = bound_text(r, bhi);
    const bool openAbove = !r.Signed && vx::value_range(r.Range).OpenAbove;
    const std::string text = r.AfterFirst ? (value.size() > 1 ? value.substr(1) : std::string()) : value;
    const double x = f_StrToReal(text);
    if (f_IsUndefined(x) || !std::isfinite(x)) {
        if (openAbove) return refuse_value(key, value, kMsgNotANumberFrom, lo, {}), false;
        return refuse_value(key, value, kMsgNotANumber, lo, hi), false;
    }
    double jlo = 0, jhi = 0;
    vx::job_rule_bounds(r, jlo, jhi, raised());
    const auto slack = [](double b) { return 1e-9 * std::max(1.0, std::fabs(b)); };
    if (x > jhi + slack(jhi)) return refuse_value(key, value, kMsgOutOfRange, lo, hi), false;
    if (x < jlo - slack(jlo)) {
        if (openAbove) return refuse_value(key, value, kMsgBelowLeast, lo, {}), false;
        return refuse_value(key, value, kMsgOutOfRange, lo, hi), false;
    }
    return true;
}

} // namespace job_value_check

std::span<const TJobValueRule> vx::job_value_rules() { return job_value_check::kRules; }

const TJobValueRule* vx::job_value_rule(const std::string& key, int block)
{
    for (const TJobValueRule& r : job_value_check::kRules) {
        const bool inBlock = r.Block1 == kJobAnyBlock || r.Block1 == block || (r.Block2 != 0 && r.Block2 == block);
        if (inBlock && job_value_check::key_of_rule(key, r)) return &r;
    }
    return nullptr;
}

void vx::job_rule_bounds(const TJobValueRule& rule, double& lo, double& hi, bool raisedLimits)
{
    if (rule.Kind == TJobValueKind::Whole) {
        lo = rule.Lowest;
        hi = rule.Highest;
        return;
    }
    const vx::TValueRange& v = vx::value_range(rule.Range);
    const double top = vx::range_max(rule.Range, raisedLimits);
    const double bottom = rule.Signed ? -top : v.Min;
    if (rule.Scale > 0) {
        lo = bottom / rule.Scale;
        hi = top / rule.Scale;
        return;
    }
    lo = f_ToDisplayUnit(v.Quantity, rule.Unit, bottom);
    hi = f_ToDisplayUnit(v.Quantity, rule.Unit, top);
    if (lo > hi) std::swap(lo, hi);
}

bool vx::job_value_taken(const std::string& key, const std::string& value, int block)
{
    const TJobValueRule* r = vx::job_value_rule(key, block);
    return r == nullptr || job_value_check::check(*r, key, value);
}

bool vx::job_part_taken(const std::string& key, const std::string& part, TJobValueKind kind, vx::TRange range,
                        std::int32_t lowest, std::int32_t highest)
{
    TJobValueRule r{.Key = TJobKey::Count_, .Block1 = 0, .Block2 = 0, .Kind = kind, .Range = range};
    r.Lowest = lowest;
    r.Highest = highest;
    return job_value_check::check(r, key, part);
}
