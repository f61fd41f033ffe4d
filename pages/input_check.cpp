#include "pages/input_check.h"

#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_limits.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/run/compute_all.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "exchange/exchange_service.h"
#include "modules/modules_service.h"
#include "pages/check_list.h"
#include "pages/input_check_terms.h"
#include "pages/value_range_check.h"
#include "shell/editions/editions.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace vx::check_terms;

// Texts of the findings, by the wording of their English entries.
namespace check_text {
constexpr int InnerSide = 32;           // Inner side
constexpr int FlueGasMassFlow = 49;     // Flue-gas mass flow
constexpr int FlueGasTemperature = 63;  // Flue-gas temperature
constexpr int NumberOfStrands = 242;    // Number of strands
constexpr int Co2Content = 546;         // CO2 content
constexpr int NominalHeatInput = 852;   // Nominal heat input
constexpr int SiteAltitude = 981;       // Altitude of the site
constexpr int Category = 1300;          // Category
constexpr int Accessory = 1392;         // Accessory
constexpr int SecondInlet = 1517;       // Second inlet
constexpr int PositivePressure = 1569;  // Positive pressure
constexpr int NominalHeatOutput = 1748; // Nominal heat output
constexpr int VolumeFlow = 1787;        // Volume flow
constexpr int Draught = 1796;           // Draught
constexpr int O2Content = 1832;         // O2 content
constexpr int OpenFireplace = 1870;     // Open fireplace
constexpr int OpeningWidth = 1889;      // Width of the opening
constexpr int FireplaceOpening = 1890;  // Fireplace opening
constexpr int OpeningHeight = 1891;     // Height of the opening
constexpr int OpeningDepth = 1894;      // Depth of the opening
constexpr int Type = 2420;              // Type
constexpr int HeatGenerator = 2644;     // Heat generator
constexpr int Efficiency = 2671;        // Efficiency
} // namespace check_text

// Messages of the findings, by the wording of their English text.
namespace check_message {
constexpr std::int32_t NominalHeatOutputAbove28Kw = 50598; // The nominal heat output is above 28 kW.
constexpr std::int32_t NominalHeatOutputMissing = 50600;   // The nominal heat output is missing.
constexpr std::int32_t NominalHeatInputMissing = 50602;    // The nominal heat input is missing.
constexpr std::int32_t Co2ContentMissing = 50606;          // The CO2 content is missing.
constexpr std::int32_t FlueGasMassFlowMissing = 50608;     // The flue-gas mass flow is missing.
// 98180: Please enter the CO2 content in percent from the heat generator's data sheet or type plate.
constexpr std::int32_t Co2ContentHowToEnter = 98180;
// The flue-gas temperature is missing or not above 0 °C.
constexpr std::int32_t FlueGasTemperatureMissingOrNotAboveZero = 50610;
constexpr std::int32_t CrossSectionFlueOutletMissing = 50620; // The cross-section of the flue outlet is missing.
constexpr std::int32_t DraughtRequirementMissing = 50622;     // The draught requirement is missing.
constexpr std::int32_t DraughtRequirementNegative = 50624;    // The draught requirement is negative.
// The combustion-air connection needed for room-sealed operation is missing.
constexpr std::int32_t RoomSealedAirConnectionMissing = 50632;
// The cross-section of the combustion-air connection is missing or too small. %%
constexpr std::int32_t AirConnectionSectionMissingOrSmall = 50634;
constexpr std::int32_t AltitudeAboveSeaLevelMissing = 50636; // The altitude above sea level is missing.
// The nominal heat output is below the minimal heat output.
constexpr std::int32_t NominalHeatOutputBelowMinimal = 50640;
// The nominal heat input is below the minimal heat input.
constexpr std::int32_t NominalHeatInputBelowMinimal = 50642;
// The flue-gas mass flow at nominal load is below that at minimal load.
constexpr std::int32_t FlueGasMassFlowNominalBelowMinimal = 50648;
// The flue-gas temperature at nominal load is below that at minimal load.
constexpr std::int32_t FlueGasTemperatureNominalBelowMinimal = 50650;
// An open fireplace alone is calculated by the method for multiple occupancy. Please choose it.
constexpr std::int32_t OpenFireplaceAloneAsMultipleOccupancy = 50668;
// Open fireplaces must not share the chimney with other heat generators.
constexpr std::int32_t OpenFireplacesMustNotShareChimney = 50670;
constexpr std::int32_t WidthFireBoxOpeningMissing = 50672;  // The width of the fire-box opening is missing.
constexpr std::int32_t DepthFireBoxOpeningMissing = 50674;  // The depth of the fire-box opening is missing.
constexpr std::int32_t HeightFireBoxOpeningMissing = 50676; // The height of the fire-box opening is missing.
// The heat output is above that of the flue-gas heat exchanger (%%).
constexpr std::int32_t HeatOutputAboveExchangerLimit = 50690;
// The flue-gas temperature is above the limit of the flue-gas heat exchanger (%%).
constexpr std::int32_t FlueGasTemperatureAboveExchangerLimit = 50692;
// The flue-gas temperature is below the lower limit of the flue-gas heat exchanger (%%).
constexpr std::int32_t FlueGasTemperatureBelowExchangerLimit = 50694;
// The outlet temperature of the flue-gas heat exchanger is not below the flue-gas temperature.
constexpr std::int32_t ExchangerOutletNotBelowFlueGasTemperature = 50696;
// The cross-section of the flue-gas heat exchanger is missing.
constexpr std::int32_t ExchangerCrossSectionMissing = 50698;
// No type has been chosen from the list. Choose the maker, then the type. A product the lists do not hold is found
// under the maker 'Generic': for an appliance of your own, choose the type 'Own appliance' there. The values and any
// name entered are kept.
constexpr std::int32_t NoTypeChosenFromList = 50930;
// The combustion-air connection must be at the flue outlet.
constexpr std::int32_t AirConnectionMustBeAtFlueOutlet = 60294;
constexpr std::int32_t ValueBelow = 60370; // The value is below %%.
constexpr std::int32_t ValueAbove = 60380; // The value is above %%.
} // namespace check_message

constexpr int kCaptionFlueOutlet = 2017; // "flue outlet" of the heat generator

// ---- site and heat generators -------------------------------------------------

void check_site()
{
    add_check(kCheckError, !f_IsUndefined(CommonData0.HGeo.Value), "", text(check_text::SiteAltitude),
              check_message::AltitudeAboveSeaLevelMissing, "", "", page_id::Site, &CommonData0.HGeo, -1, engine_key(1),
              -1);
}

// The admissible-range findings of the engine output: lower bound 60370,
// upper bound 60380.
// A bound of the value's range, shown as the value is: in its unit.
std::string bound_text(const TZahl& value, double x)
{
    TZahl b = value;
    b.Value = x;
    return f_FmtValueRecUnit(b);
}

void check_range(const TZahl& value, const TFindingText& place, std::int32_t caption, std::uint8_t page,
                 std::int32_t element, std::int32_t key, double low, double high)
{
    auto bound = [&](double x) { return bound_text(value, x); };
    add_check(kCheckError, !lt(value.Value, low), place, text(caption), check_message::ValueBelow, bound(low), "", page,
              &value, element, key, -1);
    add_check(kCheckError, !gt(value.Value, high), place, text(caption), check_message::ValueAbove, bound(high), "",
              page, &value, element, key, -1);
}

// What the checks of one heat generator share.
struct THeaterCheck {
    int V;
    TWerzE& W;
    std::int32_t Element;  // the element number of its letter on the pages
    TFindingText Title;   // its section title in the findings
    bool Automat;          // an automation run
    bool OpenFire;         // an open fireplace
    std::int32_t Category; // its category as the check began
    int FirstLoad;         // 1 with a minimal load, else 2
};

// An error of the check window that a job's check leaves out: outside a
// job it is added as every other error; in a job it is kept, once, as the
// line the answer names it by ("place: caption. message"), so that a job
// computed with it does not read as a project the program computes.
template <typename Place, typename Record>
void check_outside_job(const THeaterCheck& c, bool passed, const Place& place, const std::string& caption,
                       std::int32_t messageId, const std::string& parameters, std::uint8_t page,
                       const Record* record, std::int32_t engineKey, const std::string& note = {})
{
    if (!c.Automat) {
        add_check(kCheckError, passed, place, caption, messageId, parameters, note, page, record, c.Element, engineKey,
                  -1);
        return;
    }
    if (passed) return;
    std::string line = finding_text(place) + ": " + f_Text1(caption) + ". " +
                       f_FillCheckMessage(f_MeldText(messageId), parameters);
    if (std::find(AutomatUncheckedList.begin(), AutomatUncheckedList.end(), line) == AutomatUncheckedList.end())
        AutomatUncheckedList.push_back(std::move(line));
}

// The kind of heat generator: an open fireplace alone is computed as one
// of several, and every other appliance names its catalogue type.
void check_heater_kind(const THeaterCheck& c)
{
    TWerzE& w = c.W;
    const int v = c.V;
    const TFindingText& title = c.Title;
    if (c.OpenFire && f_WerzCount() == 1)
        check_outside_job(c, f_SingleWerzAsMFB(), text(check_text::Accessory), text(check_text::OpenFireplace),
                          check_message::OpenFireplaceAloneAsMultipleOccupancy, "", page_id::Concept,
                          &CommonData3.BerEfbAlsEfb, engine_key(2));
    else if (c.OpenFire)
        check_outside_job(c, !f_IsMFBCalc(), title, text(check_text::Category),
                          check_message::OpenFireplacesMustNotShareChimney, "", page_id::Heater, &w.KategorieVorwahl,
                          engine_key(3));
    else if (!(f_WerzIsGrundofen(v) && f_TrolGOAActive())) // module A designs it: no catalogue type
        check_outside_job(c, w.Typ.Code > 0, title, text(check_text::Type), check_message::NoTypeChosenFromList, "",
                          page_id::Heater, &w.Typ, engine_key(4));
}

// The fire opening of an open fireplace.
void check_fire_opening(const THeaterCheck& c)
{
    TWerzE& w = c.W;
    const std::int32_t element = c.Element;
    const TFindingText& title = c.Title;
    add_value_check(kCheckError, !le(w.OKBoA.Value, 0), title, text(check_text::OpeningWidth),
                    check_message::WidthFireBoxOpeningMissing, w.OKBoA, w.OKBoA.Value, page_id::HeaterData, &w.OKBoA,
                    element, engine_key(5), -1, vx::TRange::FireOpening, 0);
    // The page asks for the depth once more than one side is open; while
    // no number of sides is chosen the finding leads to that choice.
    const bool depthFailed = w.OKSeiten.Code != 1 && le(w.OKBoB.Value, 0);
    const auto depth = [&](const auto *leadsTo, std::int32_t caption) {
        add_value_check(kCheckError, !depthFailed, title, text(caption), check_message::DepthFireBoxOpeningMissing,
                        w.OKBoB, w.OKBoB.Value, 63, leadsTo, element, engine_key(6), -1, vx::TRange::FireOpening, 0);
    };
    if (w.OKSeiten.Code >= 1 || JobEngineMode)
        depth(&w.OKBoB, check_text::OpeningDepth);
    else
        depth(&w.OKSeiten, check_text::FireplaceOpening);
    add_value_check(kCheckError, !le(w.OKOeH.Value, 0), title, text(check_text::OpeningHeight),
                    check_message::HeightFireBoxOpeningMissing, w.OKOeH, w.OKOeH.Value, page_id::HeaterData, &w.OKOeH,
                    element, engine_key(7), -1, vx::TRange::FireOpening, 0);
}

// The heat output and input of load l, and in a job engine their
// admissible ranges.
void check_outputs(const THeaterCheck& c, int l)
{
    TWerzE& w = c.W;
    const int v = c.V;
    const std::int32_t element = c.Element;
    const TFindingText& title = c.Title;
    const int s = l == 2 ? 1 : -1;
    const bool byQN = f_WerzSizedByQN(v), byQF = f_WerzSizedByQF(v);
    // No appliance has a heat output or input of 0 or below: an
    // automation run is refused with the same finding.
    if (byQN && c.Category > 0)
        add_value_check(kCheckError, !le(w.QN[l].Value, 0), title, text(check_text::NominalHeatOutput),
                        check_message::NominalHeatOutputMissing, w.QN[l], w.QN[l].Value, page_id::HeaterData, &w.QN[l],
                        element, engine_key(8 * s), -1, vx::TRange::HeaterOutput, 0);
    if (byQF)
        add_value_check(kCheckError, !le(w.QF[l].Value, 0), title, text(check_text::NominalHeatInput),
                        check_message::NominalHeatInputMissing, w.QF[l], w.QF[l].Value, page_id::HeaterData, &w.QF[l],
                        element, engine_key(9 * s), -1, vx::TRange::HeaterInput, 0);
    if (EDaten.KonzepE.LageVerlauf.Code == 4 && byQN && !c.Automat)
        add_check(kCheckWarning, !gt(w.QN[l].Value, 28), title, text(check_text::NominalHeatOutput),
                  check_message::NominalHeatOutputAbove28Kw, "", "", page_id::HeaterData, &w.QN[l], element, -1, -1);
    if (JobEngineMode) {
        if (byQN && c.Category > 0)
            check_range(w.QN[l], title, check_text::NominalHeatOutput, page_id::HeaterData, element, 10 * s,
                        f_HeaterQNAdmMin(v, l), EDaten.KonzepE.LageVerlauf.Code == 4 ? 28.0 : f_HeaterQNAdmMax(v, l));
        if (CommonData1.AlterQFEta.Code == 1 && byQF)
            check_range(w.QF[l], title, check_text::NominalHeatInput, page_id::HeaterData, element, 11 * s,
                        f_HeaterQFAdmMin(v, l), f_HeaterQFAdmMax(v, l));
        if (CommonData1.AlterQFEta.Code == 2 && byQF)
            check_range(w.Eta[l], title, check_text::Efficiency, page_id::HeaterData, element, 12 * s,
                        f_HeaterEtaAdmMin(v, l), f_HeaterEtaAdmMax(v, l));
    }
}

// 97111: the flue-gas mass flow is below the combustion air's.
constexpr std::int32_t kFlueGasBelowCombustionAir = 97111;
constexpr std::uint8_t kGramsPerSecond = 3, kCubicMetresPerHour = 1; // display units of the data page
// The share by which the rounding of a derived air flow (5 decimals of
// kg/s) may lift it above a flue-gas flow of 1 g/s it equals.
constexpr double kAirRoundingMargin = 0.01;

// The place of a heat generator's warning: its section title without the
// range of its letters, which the proof prints among its notes as "1...6";
// the line still leads to the heat generator's own row.
std::string heater_warning_place(const TFindingText& title)
{
    std::string t = title.text();
    const std::size_t blank = t.find(' '), dots = t.find("...");
    if (dots != std::string::npos && blank != std::string::npos && blank < dots) t = t.substr(0, t.rfind(' ', dots));
    return t;
}

// A flow as the data page shows it: in the unit its record carries, or, for
// a record that carries none, in the page's first unit (g/s, m3/h).
std::string shown_flow(const TZahl& z, std::uint8_t quantity, std::uint8_t unit)
{
    if (z.Quantity == quantity) return f_FmtValueRecUnit(z);
    TZahl shown = z;
    shown.Quantity = quantity;
    shown.Unit = unit;
    return f_FmtValueRecUnit(shown);
}

// The flue-gas values of load l: CO2, mass flow, temperature, the
// draught of a plain appliance, and in a job engine their admissible ranges.
void check_flue_gas_values(const THeaterCheck& c, int l)
{
    TWerzE& w = c.W;
    const int v = c.V;
    const std::int32_t element = c.Element;
    const TFindingText& title = c.Title;
    const int s = l == 2 ? 1 : -1;
    const std::int32_t fuel = w.Brennstoff.Code;
    // A CO2 content of 0 is the empty field of the data page: missing, with
    // where it is found, not "0 %" judged against the range.
    if (fuel != 101 && fuel != 102)
        add_value_check(kCheckError, !le(w.Co2W[l].Value, 0), title, text(check_text::Co2Content),
                        check_message::Co2ContentMissing, w.Co2W[l],
                        f_RealEQ(w.Co2W[l].Value, 0.0) ? Undefiniert : w.Co2W[l].Value, page_id::HeaterData,
                        &w.Co2W[l], element, engine_key(13 * s), -1, vx::TRange::FlueGasCO2, 0,
                        f_MeldText(check_message::Co2ContentHowToEnter));
    // The jump lands on the flow the data page shows: the mass flow, or the
    // volume flow it is worked out from.
    const bool massFlowShown = CommonData1.AltermV.Code == 1 || f_WerzIsGrundofen(v);
    add_value_check(kCheckError, !le(w.mW[l].Value, 0), title, text(check_text::FlueGasMassFlow),
                    check_message::FlueGasMassFlowMissing, w.mW[l], w.mW[l].Value, 63,
                    massFlowShown ? &w.mW[l] : &w.VW[l], element, engine_key(14 * s), -1, vx::TRange::FlueGasMassFlow,
                    0);
    add_value_check(kCheckError, !le(w.TW[l].Value, vx::kCelsiusZero), title, text(check_text::FlueGasTemperature),
                    check_message::FlueGasTemperatureMissingOrNotAboveZero, w.TW[l], w.TW[l].Value, page_id::HeaterData,
                    &w.TW[l], element, engine_key(15 * s), -1, vx::TRange::FlueGasTemperature, vx::kCelsiusZero);
    // The flue gas is the combustion air with the fuel burnt in it, so its
    // mass flow is the larger. A typed mass flow kept when the output was
    // raised (the air derived from the new output) falls below the air's:
    // the warning names both, as the data page shows them. An air flow
    // derived as the flue gas's own (an open fire, a masonry heater) may be
    // rounded above it, by less than the margin.
    const TZahl& air = w.mVbrLuft[l];
    const bool belowAir =
        gt(w.mW[l].Value, 0) && gt(air.Value, 0) && w.mW[l].Value < air.Value * (1.0 - kAirRoundingMargin);
    // Both mass flows in one unit, so that the reader sees the one below the
    // other; beside them the volume flows the data page shows.
    const std::string flueGas = shown_flow(w.mW[l], vx::qMassFlow, kGramsPerSecond);
    const bool flueGasUnit = w.mW[l].Quantity == vx::qMassFlow;
    TZahl airMass = air;
    airMass.Quantity = vx::qMassFlow;
    airMass.Unit = flueGasUnit ? w.mW[l].Unit : kGramsPerSecond;
    add_check(kCheckWarning, !belowAir, heater_warning_place(title), text(check_text::FlueGasMassFlow),
              kFlueGasBelowCombustionAir,
              (massFlowShown ? flueGas : flueGas + ", " + shown_flow(w.VW[l], vx::qVolumeFlow, kCubicMetresPerHour)) +
                  ";" + f_FmtValueRecUnit(airMass) + ", " +
                  shown_flow(w.VbrLuft[l], vx::qVolumeFlow, kCubicMetresPerHour),
              "", 63, massFlowShown ? &w.mW[l] : &w.VW[l], element, -1, -1);
    if (c.Category > 0 && f_WKatPlain(c.Category) && w.MitGeblaese.Code != 2) {
        // A draught requirement that is not given is missing; one of 0 Pa
        // is named with the range, and only a present one can be negative.
        const TZahl& pw = w.PW[l];
        if (f_IsUndefined(pw.Value)) {
            check_outside_job(c, false, title, text(check_text::Draught), check_message::DraughtRequirementMissing, "",
                              page_id::HeaterData, &w.PWX[l], engine_key(16 * s));
        } else if (std::fabs(pw.Value) < 1e-9) {
            const vx::TRangeFinding f =
                vx::range_finding(pw, pw.Value, vx::TRange::HeaterDraught, 0, text(check_text::Draught));
            check_outside_job(c, false, title, text(check_text::Draught), f.MessageId, f.Values, page_id::HeaterData,
                              &w.PWX[l], engine_key(16 * s));
        }
        check_outside_job(c, f_IsUndefined(pw.Value) || !lt(pw.Value, 0), title, text(check_text::PositivePressure),
                          check_message::DraughtRequirementNegative, "", page_id::HeaterData, &w.PWX[l],
                          engine_key(17 * s));
    }
    if (JobEngineMode && c.Category != 100) {
        if (CommonData1.AlterCo2O2.Code == 1)
            check_range(w.Co2W[l], title, check_text::Co2Content, page_id::HeaterData, element, 18 * s,
                        f_HeaterCO2AdmMin(v, l), f_HeaterCO2AdmMax(v, l));
        else
            check_range(w.O2W[l], title, check_text::O2Content, page_id::HeaterData, element, 19 * s,
                        f_HeaterO2AdmMin(v, l), f_HeaterO2AdmMax(v, l));
        if (CommonData1.AltermV.Code == 1) {
            check_range(w.mW[l], title, check_text::FlueGasMassFlow, page_id::HeaterData, element, 20 * s,
                        f_HeaterMassFlowAdmMin(v, l), f_HeaterMassFlowAdmMax(v, l));
        } else {
            const TZahl& vw = w.VW[l];
            const std::string cap = text(check_text::InnerSide) + " - " + text(check_text::VolumeFlow);
            add_check(kCheckError, !lt(vw.Value, f_HeaterVolumeFlowAdmMin(v, l)), title, cap, check_message::ValueBelow,
                      bound_text(vw, f_HeaterVolumeFlowAdmMin(v, l)), "", page_id::HeaterData, &vw, element, 21 * s,
                      -1);
            add_check(kCheckError, !gt(vw.Value, f_HeaterVolumeFlowAdmMax(v, l)), title, cap, check_message::ValueAbove,
                      bound_text(vw, f_HeaterVolumeFlowAdmMax(v, l)), "", page_id::HeaterData, &vw, element, 21 * s,
                      -1);
        }
        check_range(w.TW[l], title, check_text::FlueGasTemperature, page_id::HeaterData, element, 22 * s,
                    f_HeaterTWAdmMin(v, l), f_HeaterTWAdmMax(v, l));
    }
}

// The row a cross-section's page shows for its width or depth: the side
// itself, or, for a section given by area and side ratio, the area and the
// ratio. A round or square section has one side, whose value its depth
// takes over: the page shows that side alone, and the finding on the depth
// leads there.
const TZahl& shown_side(const TQuerschnittE& q, bool depth)
{
    const bool twoSides = f_SideCount(f_ShapeCode(q.QForm.Code)) == 2;
    if (q.AlterXY.Code == 2) return depth && twoSides ? q.QSV : q.QA;
    return depth && twoSides ? q.QY : q.QX;
}

// The flue outlet's cross-section where the user gives it (a round or
// square one has taken its width as its depth, vx::derive_project_inputs).
void check_outlet_cross_section(const THeaterCheck& c)
{
    TWerzE& w = c.W;
    const std::int32_t element = c.Element;
    const TFindingText& title = c.Title;
    // The finding names the flue outlet, the field the message is about.
    const std::string cap = text(kCaptionFlueOutlet);
    // The jumps land on the rows page 68 shows for the two sides. Where the
    // depth is shown in the width's row, the window lists that row's finding
    // once (one line, one error); the engine output keeps both keys.
    const TZahl& width = shown_side(w.QS[1], false);
    const TZahl& depth = shown_side(w.QS[1], true);
    const bool widthFails = le(w.QS[1].QX.Value, vx::kCheckedSectionAbove);
    add_value_check(kCheckError, !widthFails, title, cap, check_message::CrossSectionFlueOutletMissing, w.QS[1].QX,
                    w.QS[1].QX.Value, page_id::HeaterAuxiliary, &width, element, engine_key(25), -1,
                    vx::TRange::HeaterSpigot, vx::kCheckedSectionAbove);
    if (&depth != &width || !widthFails || JobEngineMode)
        add_value_check(kCheckError, !le(w.QS[1].QY.Value, vx::kCheckedSectionAbove), title, cap,
                        check_message::CrossSectionFlueOutletMissing, w.QS[1].QY, w.QS[1].QY.Value,
                        page_id::HeaterAuxiliary, &depth, element, engine_key(26), -1, vx::TRange::HeaterSpigot,
                        vx::kCheckedSectionAbove);
}

// The note of a missing air inlet while page 68 takes the connections from
// the catalogue: the tick to remove and what to enter then.
constexpr std::int32_t kAirInletUnderSwitch = 97310;

// The combustion-air inlet of a room-sealed installation.
void check_air_inlet(const THeaterCheck& c)
{
    TWerzE& w = c.W;
    const std::int32_t element = c.Element;
    const TFindingText& title = c.Title;
    // A room-sealed appliance's air inlet is checked outside a job only (an
    // engine job checks it as the window does).
    const std::int32_t outletShape = f_ShapeCode(w.QS[1].QForm.Code);
    const bool twoSides = outletShape == 2 || outletShape == 4 || outletShape == 5;
    // While the outlet is taken from the catalogue automatically, page 68
    // shows no air connection: a finding on it leads to the switch that
    // lets the user give it.
    const bool automatic = w.QSAuto.Code == 2;
    if (EDaten.KonzepE.Luftversorgung.Code == 2) {
        const TAuswahlCode& airRow = automatic ? w.QSAuto : w.WLAVorh;
        check_outside_job(c, w.WLAVorh.Code == 2, title, text(check_text::SecondInlet),
                          check_message::RoomSealedAirConnectionMissing, "", page_id::HeaterAuxiliary, &airRow, -1);
        if (w.WLAVorh.Code == 2) {
            // The same holds for the air inlet's size: the catalogue line
            // gave none, and the rows to type it appear once the switch is
            // off.
            // Where the switch hides the rows, the finding says how to reach
            // them: the jump lands on the switch, not on a field to type in.
            const auto inlet_missing = [&](const TZahl& side) {
                if (automatic)
                    check_outside_job(c, !le(side.Value, 0.01), title, text(check_text::SecondInlet),
                                      check_message::AirConnectionSectionMissingOrSmall, "", page_id::HeaterAuxiliary,
                                      &w.QSAuto, -1, f_MeldText(kAirInletUnderSwitch));
                else
                    check_outside_job(c, !le(side.Value, 0.01), title, text(check_text::SecondInlet),
                                      check_message::AirConnectionSectionMissingOrSmall, "", page_id::HeaterAuxiliary,
                                      &side, -1);
            };
            inlet_missing(w.QS[2].QX);
            if (twoSides) inlet_missing(w.QS[2].QY);
        }
    }
    if (f_TessmarApplicable() && (w.KategorieVorwahl.Code / 10) % 10 == 5 && w.WLALage.Code != 2)
        add_check(kCheckError, false, title, text(check_text::SecondInlet),
                  check_message::AirConnectionMustBeAtFlueOutlet, "", "", page_id::HeaterAuxiliary, &w.WLALage, element,
                  -1, -1);
    if (w.WLAVorh.Code == 2 && w.WLALage.Code == 1) {
        auto inlet_smaller = [&](TZahl TQuerschnittE::*side) {
            const TZahl& outlet = w.QS[1].*side;
            const TZahl& inlet = w.QS[2].*side;
            const bool fails = !(outlet.Value < inlet.Value + 0.01 - 1e-9);
            const std::string values = f_FmtValueRecUnit(inlet) + " < " + f_FmtValueRecUnit(outlet);
            if (automatic)
                check_outside_job(c, !fails, title, text(check_text::SecondInlet),
                                  check_message::AirConnectionSectionMissingOrSmall, values, page_id::HeaterAuxiliary,
                                  &w.QSAuto, -1, f_MeldText(kAirInletUnderSwitch));
            else
                check_outside_job(c, !fails, title, text(check_text::SecondInlet),
                                  check_message::AirConnectionSectionMissingOrSmall, values, page_id::HeaterAuxiliary,
                                  &inlet, -1);
        };
        inlet_smaller(&TQuerschnittE::QX);
        if (twoSides) inlet_smaller(&TQuerschnittE::QY);
    }
}

// The nominal load's values lie at or above the minimal load's.
void check_load_order(const THeaterCheck& c)
{
    TWerzE& w = c.W;
    const int v = c.V;
    const std::int32_t element = c.Element;
    const TFindingText& title = c.Title;
    const std::int32_t code = JobEngineMode ? kCheckError : kCheckWarning;
    if (f_WerzSizedByQN(v) && !c.Automat)
        add_check(code, !lt(w.QN[2].Value, w.QN[1].Value), title, text(check_text::NominalHeatOutput),
                  check_message::NominalHeatOutputBelowMinimal, "", "", page_id::HeaterData, &w.QN[2], element, -1, -1);
    if (f_WerzSizedByQF(v) && !c.Automat)
        add_check(code, !lt(w.QF[2].Value, w.QF[1].Value), title, text(check_text::NominalHeatInput),
                  check_message::NominalHeatInputBelowMinimal, "", "", page_id::HeaterData, &w.QF[2], element, -1, -1);
    add_check(code, !lt(w.mW[2].Value, w.mW[1].Value), title, text(check_text::FlueGasMassFlow),
              check_message::FlueGasMassFlowNominalBelowMinimal, "", "", page_id::HeaterData, &w.mW[2], element, -1,
              -1);
    add_check(code, !lt(w.TW[2].Value, w.TW[1].Value), title, text(check_text::FlueGasTemperature),
              check_message::FlueGasTemperatureNominalBelowMinimal, "", "", page_id::HeaterData, &w.TW[2], element, -1,
              -1);
}

// The flue-gas heat exchanger behind the appliance: its limits and its
// outlet cross-section.
void check_heat_exchanger(const THeaterCheck& c)
{
    TWerzE& w = c.W;
    const int v = c.V;
    const std::int32_t element = c.Element;
    TWT& x = EDaten.WTE[v];
    if (x.Vorh.Code == 2) {
        const TFindingText xTitle([v] { return f_WTSectionTitle(EDaten.E2B.WerzES[v].Text, 0, ""); });
        if (!c.Automat && f_WTHasMakerType(v)) {
            for (int l = 2; l >= c.FirstLoad; --l) {
                if (f_WerzSizedByQN(v))
                    add_check(kCheckError, !gt(w.QN[l].Value, x.QNGrenz[2].Value), xTitle,
                              text(check_text::NominalHeatOutput), check_message::HeatOutputAboveExchangerLimit,
                              f_FmtValueRecUnit(x.QNGrenz[2]), "", page_id::HeatExchanger, &x.Typ, element, -1, -1);
                add_check(kCheckError, !(x.T1Grenz[2].Value > 273 && gt(w.TW[l].Value, x.T1Grenz[2].Value)), xTitle,
                          text(check_text::FlueGasTemperature), check_message::FlueGasTemperatureAboveExchangerLimit,
                          f_FmtValueRecUnit(x.T1Grenz[2]), "", page_id::HeatExchanger, &x.T1[l], element, -1, -1);
                add_check(kCheckWarning, !(x.T1Grenz[1].Value > 273 && lt(w.TW[l].Value, x.T1Grenz[1].Value)), xTitle,
                          text(check_text::FlueGasTemperature), check_message::FlueGasTemperatureBelowExchangerLimit,
                          f_FmtValueRecUnit(x.T1Grenz[1]), "", page_id::HeatExchanger, &x.T1[l], element, -1, -1);
                add_check(kCheckError, !(x.T2[l].Value > w.TW[l].Value - 1e-9), xTitle,
                          text(check_text::FlueGasTemperature),
                          check_message::ExchangerOutletNotBelowFlueGasTemperature, "", "", page_id::HeatExchanger,
                          &x.T2[l], element, -1, -1);
            }
        }
        const std::string cap = f_WerzCaptionByKind(v);
        // The exchanger's outlet is round: its page shows the diameter alone,
        // which its depth takes over, and both findings lead there; a missing
        // diameter is listed once.
        const bool widthFails = le(x.QS[1].QX.Value, vx::kCheckedSectionAbove);
        add_value_check(kCheckError, !widthFails, xTitle, cap, check_message::ExchangerCrossSectionMissing, x.QS[1].QX,
                        x.QS[1].QX.Value, page_id::HeatExchanger, &x.QS[1].QX, element, -1, -1,
                        vx::TRange::ExchangerSection, vx::kCheckedSectionAbove);
        if (!widthFails)
            add_value_check(kCheckError, !le(x.QS[1].QY.Value, vx::kCheckedSectionAbove), xTitle, cap,
                            check_message::ExchangerCrossSectionMissing, x.QS[1].QY, x.QS[1].QY.Value,
                            page_id::HeatExchanger, &x.QS[1].QX, element, -1, -1, vx::TRange::ExchangerSection,
                            vx::kCheckedSectionAbove);
    }
}

void check_heater(int v)
{
    TWerzE& w = EDaten.WerzE[v];
    THeaterCheck c{.V = v,
                   .W = w,
                   .Element = first_letter_digit(EDaten.E2B.WerzES[v]),
                   .Title = TFindingText([v] { return f_WerzSectionTitle(EDaten.E2B.WerzES[v].Text, 0, ""); }),
                   .Automat = AutomatRunning != 0,
                   .OpenFire = f_WerzIsOpenFireplace(v),
                   .Category = w.Kategorie.Code,
                   .FirstLoad = 2};
    check_heater_kind(c);
    c.FirstLoad = f_FirstLoadIndex(v);
    if (c.OpenFire)
        check_fire_opening(c);
    else
        for (int l = 2; l >= c.FirstLoad; --l) check_outputs(c, l);
    for (int l = 2; l >= c.FirstLoad; --l) check_flue_gas_values(c, l);

    if (!f_WerzQSAuto(v)) check_outlet_cross_section(c);
    check_air_inlet(c);
    if (c.FirstLoad == 1) check_load_order(c);
    check_heat_exchanger(c);
}

// The installation as the concept page lays it out: every strand carries a
// heat generator, every heat generator is connected to the flue system,
// and there are no more heat generators than the calculation takes.
constexpr std::int32_t kTooManyHeaters = 50612;
constexpr std::int32_t kStrandWithoutHeater = 50614;
constexpr std::int32_t kHeaterNotConnected = 50616;
constexpr std::uint8_t kConceptPage = page_id::Concept;
constexpr std::uint8_t kHeaterPage = page_id::Heater;
constexpr std::int32_t kMaxHeaters = 30;

void check_installation()
{
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t total = 0;
    for (int s = 1, strands = f_StrandCount(); s <= strands; ++s) {
        const std::int32_t n = f_StrandWerzCount(s);
        total += n;
        add_check(kCheckError, n >= 1, "", text(check_text::NumberOfStrands), kStrandWithoutHeater, std::to_string(s),
                  "", kConceptPage, &k.AnzWiE[s], -1, -1, -1);
    }
    add_check(kCheckError, total <= kMaxHeaters, "", text(check_text::NumberOfStrands), kTooManyHeaters,
              std::to_string(total), "", kConceptPage, &k.xAnzE, -1, -1, -1);
    for (int w = 1, n = std::min(total, kMaxHeaters); w <= n; ++w)
        add_check(kCheckError, f_WerzIsConnected(w), "", text(check_text::HeatGenerator), kHeaterNotConnected,
                  std::to_string(w), "", kHeaterPage, &EDaten.WerzIstAngeschlossen[w], w, -1, -1);
}

// A project the check refuses in the window has no results: the case
// records of the run before go, as they go before a job is checked. A job
// clears them itself before its check, and the reasons a job would be
// given are asked for with the results still to be printed. laidOut: the
// check laid the installation out into sections, whose links stay.
void forget_run_before_refusal(bool laidOut)
{
    if (AutomatRunning == 0) vx::forget_last_run(laidOut);
}

} // namespace

namespace vx {
void derive_checked_inputs(); // input_check_flue.cpp
void check_flue_groups();     // input_check_flue.cpp
void check_solid_fuel_note(); // input_check_flue.cpp
} // namespace vx

std::int32_t f_CheckInput(bool full, bool clearNotices)
{
    const TCheckAutomatMode automatMode;

    ErrorCount = 0;
    WarningCount = 0;
    TessmarErrorCount = 0;
    RluNoteCount = 0;
    TessmarCheckMode = false;
    if (clearNotices) P_ClearAllHinweis();

    if (full) {
        CheckList.clear();
        AutomatCheckList.clear();
        AutomatUncheckedList.clear();
        check_installation();
        // An installation that the calculation cannot take is not laid out
        // into sections: the findings above say why.
        if (ErrorCount > 0) {
            CheckWarningsFound = WarningCount > 0;
            forget_run_before_refusal(false);
            return ErrorCount;
        }
        // The values the input implies are derived first, as the engine
        // derives them before a run; what they are is graded below.
        vx::derive_checked_inputs();
        check_site();
        vx::check_value_ranges();
        const std::int32_t n = std::min(EDaten.E2B.WerzEN, 30);
        for (int v = 1; v <= n; ++v) check_heater(v);
        vx::check_flue_groups();
    }
    vx::check_solid_fuel_note();

    CheckWarningsFound = WarningCount > 0;
    if (full && ErrorCount > 0) forget_run_before_refusal(true);
    return ErrorCount;
}
