#include "ui/result_not_met.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/topology/flue_paths.h"
#include "core/numbers/number_text.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"

#include <cmath>

namespace {

// The sentences of the failed conditions. Each takes the amount missed, the
// item and the case, and ends with what would mend it.
constexpr std::int64_t kMeldDraughtShort = 96310;         // negative pressure: draught below the required draught
constexpr std::int64_t kMeldPressureTooHigh = 96311;      // positive pressure: more than the permitted pressure
constexpr std::int64_t kMeldRoomPressure = 96312;         // draught against the installation room
constexpr std::int64_t kMeldSupplyAirPressure = 96313;    // draught against the supply air
constexpr std::int64_t kMeldInletDraught = 96314;         // negative pressure at the inlet below its minimum
constexpr std::int64_t kMeldPressureClass = 96315;        // positive pressure above the product's pressure class
constexpr std::int64_t kMeldWallTemperature = 96316;      // inner wall at the outlet below the limit temperature
constexpr std::int64_t kMeldWallTemperatureWet = 98302;   // the same in wet operation: no wet operation to offer
constexpr std::int64_t kMeldFlueGasTemperature = 96317;   // flue gas at the outlet below 30 degC
constexpr std::int64_t kMeldVelocity = 96318;             // mean velocity below the minimum velocity
constexpr std::int64_t kMeldNotMetHeading = 96319;        // the heading of the block
// The help window of the failed conditions: its topic and title.
constexpr std::int32_t kNotMetHelp = 850;
constexpr int kNotMetText = 1772; // Not met
// The two draught sentences where the combustion air comes down the
// chimney's annular gap: a greater height lengthens the air's way as well
// (a room-sealed boiler's part load got worse from 9 to 11 m), so they name
// no height.
constexpr std::int64_t kMeldDraughtShortAirInGap = 97320;
constexpr std::int64_t kMeldInletDraughtAirInGap = 97321;
// The cases of a multi-inlet run that put one heat generator k apart, with
// k's letter: k alone at nominal heat output (c), k alone at its lowest (d),
// every other one at nominal heat output, k at its lowest with the others at
// nominal (e).
constexpr std::int64_t kMeldCaseOneAloneNominal = 98100;
constexpr std::int64_t kMeldCaseOneAloneLowest = 98101;
constexpr std::int64_t kMeldCaseAllButOneNominal = 98102;
constexpr std::int64_t kMeldCaseOneAtItsLowest = 98103;
constexpr int kTextNominalLoad = 1747;
constexpr int kTextPartLoad = 2365;

bool positive_pressure() { return EDaten.KonzepE.Betriebsweise.Code % 10 == 2; }
bool wet_operation() { return EDaten.KonzepE.BetriebsweiseW.Code % 10 == 2; }

// Combustion air flows in the annular gap of a chimney section.
bool air_in_chimney_gap()
{
    for (std::int32_t a = vx::flue_items::kFirstChimney; a <= vx::flue_items::kLastChimney; ++a)
        if (f_IsAnnularGapItem(a)) return true;
    return false;
}

std::int64_t sentence_id(int value)
{
    switch (value) {
    case result_index::PressureCondition:
        if (positive_pressure()) return kMeldPressureTooHigh;
        return air_in_chimney_gap() ? kMeldDraughtShortAirInGap : kMeldDraughtShort;
    case result_index::DraughtOverRoomPressure: return kMeldRoomPressure;
    case result_index::DraughtOverSupplyAirPressure: return kMeldSupplyAirPressure;
    case result_index::DraughtOverMinimum: return air_in_chimney_gap() ? kMeldInletDraughtAirInGap : kMeldInletDraught;
    case result_index::PressureReserve: return kMeldPressureClass;
    case result_index::TemperatureCondition: return wet_operation() ? kMeldWallTemperatureWet : kMeldWallTemperature;
    case result_index::FlueGasTemperatureMargin: return kMeldFlueGasTemperature;
    default: return kMeldVelocity;
    }
}

// The amount a condition misses by, with its unit: a pressure in Pa, a
// temperature difference in K, a velocity in m/s.
std::string amount_text(int value, double margin)
{
    // The figure the table shows, without its sign.
    const double missing = std::fabs(margin);
    const result_index::TResultQuantity& q = result_index::quantity(value);
    if (std::string_view(q.Unit) == result_index::kDegreesCelsius) return f_FmtFloat(missing) + " K";
    if (std::string_view(q.Unit) == "m/s") return f_FmtValueUnit(vx::qVelocity, 1, missing);
    return f_FmtValueUnit(vx::qPressure, 1, missing);
}

// The item in the singular: its caption carries the plural behind a bar,
// which the page's label would take for the end of the sentence.
std::string item_text(int item)
{
    if (item >= 34) return f_Text1(f_CapConnector());
    return f_Text1(f_CapFlueVertical(1));
}

// The load case as the table that shows it names it. A multi-inlet case
// 4k + t puts heat generator k apart from the others: t = 0 k alone at
// nominal heat output, 1 k alone at its lowest, 2 every other one at
// nominal heat output, 3 k at its lowest and the others at nominal. Cases
// 0 and 2 run every heat generator at its lowest heat output, which is its
// nominal one where it states none.
std::string case_text(int c)
{
    const std::string nominal = f_Text1(st[kTextNominalLoad]), part = f_Text1(st[kTextPartLoad]);
    if (f_IsEFBCalc()) return (c & 1) ? part : nominal;
    if (c == 1) return nominal;
    if (c == 0 || c == 2) return f_AnyWerzMinLoad() ? part : nominal;
    constexpr std::int64_t kCaseOfHeater[4] = {kMeldCaseOneAloneNominal, kMeldCaseOneAloneLowest,
                                               kMeldCaseAllButOneNominal, kMeldCaseOneAtItsLowest};
    return f_MeldTextFilled(kCaseOfHeater[c % 4], {std::string(1, f_DigitChar(c / 4))});
}

} // namespace

namespace vx {

std::vector<TNotMet> not_met_conditions(int t)
{
    std::vector<TNotMet> out;
    if (ResultsValid == 0) return out;
    // Only what the table grades not met, at its cell where it misses most.
    for (const TShownGrade& g : not_met_cells(t)) {
        const int v = result_index::value_of_grade(g.Condition);
        out.push_back({v, g.Item, g.Case, BDaten.Ber[g.Case].ItemErg[v][g.Item]});
    }
    return out;
}

std::string not_met_sentence(const TNotMet& n)
{
    return f_MeldTextFilled(sentence_id(n.Value), {amount_text(n.Value, n.Margin), item_text(n.Item), case_text(n.Case)});
}

std::string not_met_text(int t)
{
    std::string text;
    for (const TNotMet& n : not_met_conditions(t)) {
        if (!text.empty()) text += "\r\n\r\n";
        text += not_met_sentence(n);
    }
    return text;
}

} // namespace vx

void P_NotMetRows(TvxForm& form, std::int32_t& y, int t)
{
    const std::vector<vx::TNotMet> failed = vx::not_met_conditions(t);
    if (failed.empty()) return;
    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    P_HeadingRight(&form, y, 1, f_MeldText(kMeldNotMetHeading));
    for (const vx::TNotMet& n : failed) {
        P_QuarterRow(y);
        P_LabelRight(&form, y, 1, vx::not_met_sentence(n));
    }
}

void P_ShowNotMetHelp()
{
    const int t = ResultSelection % 1000;
    P_ShowInfoText(kNotMetHelp, f_Text1(st[kNotMetText]), vx::not_met_text(t));
}
