#include "calc/run/run_reasons.h"

#include "calc/calc_service.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/run/iteration.h"
#include "calc/run/pressure_balance.h"
#include "calc/topology/flue_paths.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "core/text/text_helpers.h"
#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// File-local helpers in a namespace of their own: the library is compiled
// in batches of files that share one translation unit.
namespace run_reasons_detail {

constexpr int kLastChimneyItem = 33;   // AK items 1..33 are chimney sections
constexpr int kLastConnectorItem = 95; // 34..95 connecting pieces
constexpr int kLastReasonCaseSingle = 15; // the single-inlet method has cases 0..15

// The product of flue item a (its data set) and the page that shows it, the
// element that page shows and the item's place as a check line names it.
struct TItemInput {
    int Product = -1;
    std::uint8_t Page = 0;
    std::int32_t Element = -1;
    std::string Place;
};

TItemInput item_input(int a)
{
    TItemInput in;
    const std::string letter(1, f_DigitChar(a <= kLastChimneyItem ? a : a - kLastChimneyItem));
    if (a >= 1 && a <= kLastChimneyItem) {
        in.Product = f_SManSetOfLetter(a);
        in.Page = page_id::ChimneyProduct;
        in.Element = a;
        in.Place = f_SchSectionTitle(letter, 1, "");
    } else if (a > kLastChimneyItem && a <= kLastConnectorItem) {
        in.Product = f_VManSetOfLetter(a - kLastChimneyItem);
        in.Page = page_id::ConnectorProduct;
        in.Element = a - kLastChimneyItem;
        in.Place = f_VerSectionTitle(letter, 1, "");
    }
    if (in.Product < 0 || in.Product > 95) in.Page = 0;
    return in;
}

// The reason leads to the flue cross-section of item a's product: the field
// that decides its flow, its temperatures and its draught together.
void lead_to_item(vx::TRunReason& r, int a)
{
    const TItemInput in = item_input(a);
    r.Place = in.Place;
    if (in.Page == 0) return;
    TAKManE& p = EDaten.AKManE[in.Product];
    const int flue = std::clamp(f_AKManFlueSection(in.Product), 1, 2);
    r.Page = in.Page;
    r.Element = in.Element;
    r.Record = &p.QS[flue].QX;
    r.Kind = 'R';
    r.Caption = f_Text1(st[2020]); // "Querschnitt"
}

// The quantity a symbol of the detail protocol stands for, in words.
std::int32_t quantity_message(const std::string& symbol)
{
    if (symbol == "1/Lambda") return vx::kMsgQuantityWall;
    if (symbol == "k") return vx::kMsgQuantityTransmission;
    if (symbol == "T_e" || symbol == "T_m" || symbol == "T_o") return vx::kMsgQuantityTemperature;
    if (symbol == "rho_m" || symbol == "w_m") return vx::kMsgQuantityFlow;
    return vx::kMsgQuantityPressure;
}

// The first connecting piece on the flue path of heat generator h (its
// item), 0 when it has none.
int connector_of_heater(int h)
{
    if (h < 1 || h > 30) return 0;
    const TWerzPathHalf& path = WerzPaths[h].Abgas;
    for (int i = 1, last = vx::flue_path_last_entry(h); i <= last; ++i) {
        const int a = path.Items[i];
        if (a > kLastChimneyItem && a <= kLastConnectorItem) return a;
    }
    return 0;
}

// The theoretical draught (buoyancy) of the flue sections from the
// connection of heat generator h to the outlet in case c, as the case left
// them. Not above 0 where its flue gas has cooled to no lighter than the
// outside air: friction is then not what holds it back.
double buoyancy_above(int c, int h)
{
    const TBer& B = BDaten.Ber[c];
    const TSectionChainHalf& ch = WerzSectionChains[h].Abgas;
    double sum = 0;
    for (int i = 1, len = std::min(vx::case_path_length(h), 1360); i <= len; ++i) {
        const int s = ch.Abschnitte[i];
        if (vx::case_flue_slot(c, s) && std::isfinite(B.A[s].PH)) sum += B.A[s].PH;
    }
    return sum;
}

vx::TRunReason unbalanced_reason(int c)
{
    vx::TRunReason r;
    r.Case = c;
    const std::string left = f_FmtValueUnit(vx::qPressure, 1, f_RoundDecimals(1, vx::gRun.Imbalance[c]));
    // The heat generator whose balance is furthest from closing is the one
    // that cannot discharge its flue gas.
    const int h = vx::gIteration.BalanceHeater[c];
    const int connector = connector_of_heater(h);
    if (h < 1 || connector == 0) {
        r.Message = vx::kMsgCaseBalanceOpen;
        r.Values = {std::to_string(c), vx::firing_heater_list(c), left};
        lead_to_item(r, connector > 0 ? connector : 1);
        return r;
    }
    // A heat generator out of operation has no flue gas to discharge: what
    // does not balance is the flow through it while the others fire (air
    // the chimney draws through it, or flue gas pushed back). It is named
    // with the difference left, leading to its connecting piece.
    if (!f_WerzActiveInCase(c, h)) {
        r.Message = vx::kMsgCaseRestingOpen;
        r.Values = {std::to_string(c), vx::firing_heater_list(c), std::to_string(h), left};
        lead_to_item(r, connector);
        return r;
    }
    r.Values = {std::to_string(c), vx::firing_heater_list(c), std::to_string(h), left};
    if (buoyancy_above(c, h) <= 0.0) {
        r.Message = vx::kMsgCaseNoBuoyancy;
        lead_to_item(r, 1);
        return r;
    }
    r.Message = vx::kMsgCaseCannotDischarge;
    lead_to_item(r, connector);
    return r;
}

bool shown_case(int c) { return f_CaseActive(c); }

// The combustion air of a room-sealed heat generator comes down an annular
// gap (of the chimney or of a concentric connecting piece). Where that gap
// is so narrow that the air's pressure loss would exceed anything a flue
// system can hold (beyond the physical range of a case pressure: more than
// the ambient air's own pressure several times over), there is no state of
// the installation to compute: the air cannot get to the burner. The reason
// is then the gap, not the flue: it names the item, its free gap and the
// velocity the air would need, and leads to the outer cross-section that
// widens it. Found: the air section with the largest net pressure on the
// air path of a heat generator whose supply-air requirement is beyond that
// range; -1 when there is none.
int choked_air_section(int c)
{
    const TBer& B = BDaten.Ber[c];
    int worst = -1;
    for (int h = 1, n = std::min(f_WerzCount(), 30); h <= n; ++h) {
        if (!f_WerzIsConnected(h)) continue;
        const double need = B.WerzErg[h].ZuluftBedarf;
        if (!f_IsUndefined(need) && std::isfinite(need) && vx::in_range(vx::TRange::CasePressure, need)) continue;
        const TSectionChainHalf& ch = WerzSectionChains[h].Luft;
        for (int j = 1, len = vx::air_chain_length(h); j <= len; ++j) {
            const int s = ch.Abschnitte[j];
            if (s < 0 || s > 950) continue;
            const double net = B.L[s].PNetto;
            if (f_IsUndefined(net) || !std::isfinite(net)) return s;
            if (worst < 0 || net > B.L[worst].PNetto) worst = s;
        }
    }
    return worst;
}

// The reason of a case whose combustion air finds no way through the
// annular gap of air section s.
vx::TRunReason choked_air_reason(int c, int s)
{
    vx::TRunReason r;
    r.Case = c;
    r.Message = vx::kMsgCaseAirGapChoked;
    const TBer& B = BDaten.Ber[c];
    const int a = B.LAbschnitt[s].Item;
    lead_to_item(r, a >= 1 && a <= kLastConnectorItem ? a : 1);
    const TItemInput in = item_input(a >= 1 && a <= kLastConnectorItem ? a : 1);
    std::string gap = "?";
    if (in.Page != 0) {
        // The free gap of a round annulus is half its hydraulic diameter,
        // written in the unit the product's outer cross-section is typed in.
        TAKManE& p = EDaten.AKManE[in.Product];
        const int outer = f_AKManOuterSection(in.Product);
        TZahl width = p.QS[outer].QX;
        width.Value = f_RoundDecimals(4, 0.5 * B.ItemL[a].Dh);
        gap = f_FmtValueRecUnit(width);
        r.Record = &p.QS[outer].QX;
    }
    const double w = B.L[s].wM[f_CaseIsMBVariant(c)];
    r.Values = {std::to_string(c), r.Place, gap, f_FmtValueUnit(vx::qVelocity, 1, f_RoundDecimals(1, w))};
    return r;
}

} // namespace run_reasons_detail

using namespace run_reasons_detail;

std::vector<vx::TRunReason> vx::invalid_run_reasons()
{
    std::vector<TRunReason> out;
    if (ResultsValid || gRun.InvalidCase < 0) return out;
    const int last = f_IsEFBCalc() ? kLastReasonCaseSingle : 123;
    for (int c = 0; c <= last; ++c) {
        if (!shown_case(c)) continue;
        if (gRun.Unbalanced[c]) {
            out.push_back(unbalanced_reason(c));
            continue;
        }
        TRunReason r;
        r.Case = c;
        if (gRun.NotFinite[c]) {
            if (const int s = choked_air_section(c); s >= 0) {
                out.push_back(choked_air_reason(c, s));
                continue;
            }
            const TNotANumber n = case_not_a_number(c);
            const int a = n.Section >= 0 ? BDaten.Ber[c].Abschnitt[n.Section].Item : 1;
            r.Message = kMsgCaseNoValidValue;
            lead_to_item(r, a >= 1 && a <= kLastConnectorItem ? a : 1);
            r.Values = {std::to_string(c), r.Place, f_MeldTextFilled(quantity_message(n.Symbol), {}) + " (" + n.What + ")"};
            out.push_back(r);
            continue;
        }
        if (!BDaten.Ber[c].Berechnet) continue;
        const TUndefinedCondition u = case_undefined_condition(c);
        if (u.Item < 0) continue;
        r.Message = kMsgCaseNoCondition;
        lead_to_item(r, u.Item);
        r.Values = {std::to_string(c), r.Place,
                    f_StripMarkup(f_Text(st[result_index::quantity(u.Value).Caption]))};
        out.push_back(r);
    }
    return out;
}

std::string vx::run_reason_text(const TRunReason& r) { return f_MeldTextFilled(r.Message, r.Values); }

std::vector<std::string> vx::invalid_run_texts()
{
    std::vector<std::string> out;
    for (const TRunReason& r : invalid_run_reasons()) out.push_back(run_reason_text(r));
    return out;
}

std::string vx::invalid_run_summary()
{
    std::string cases;
    for (const TRunReason& r : invalid_run_reasons()) cases += (cases.empty() ? "" : ", ") + std::to_string(r.Case);
    return cases.empty() ? std::string() : f_MeldTextFilled(kMsgResultsNotValidCases, {cases});
}
