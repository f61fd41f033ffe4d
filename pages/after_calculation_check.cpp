#include "pages/after_calculation_check.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/geometry/item_lengths.h"
#include "calc/record/result_index.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/ids/list_numbers.h"
#include "core/records/flue_items.h"
#include "texts/captions/designations.h"
#include "texts/captions/heater_texts.h"
#include "calc/record/calc_data.h"
#include "calc/record/calc_record.h"
#include "calc/record/load_cases.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/units/units.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "calc/run/run_reasons.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "pages/check_list.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Texts of the findings, by the wording of their English entries.
namespace after_check_text {
constexpr int FlueGasTemperature = 63;            // Flue-gas temperature
constexpr int InstallationRoomPrefix = 192;       // Installation room (the room digit follows)
constexpr int Diameter = 697;                     // Diameter
constexpr int SecondFan = 720;                    // Second fan
constexpr int FlueGasFan = 1396;                  // Flue-gas fan
constexpr int CorrosionResistance = 1406;         // Corrosion resistance
constexpr int AirSupplyPressureDifference = 1799; // Air supply pressure difference
constexpr int FlueOutlet = 2017;                  // Flue outlet
constexpr int PositivePressure = 2424;            // Positive pressure
constexpr int CategoryPreselection = 2640;        // Category preselection
constexpr int HeatGenerators = 2641;              // Heat generators
} // namespace after_check_text

namespace after_check_list {
constexpr std::int32_t Fuels = 6050; // the fuels of a heat generator
} // namespace after_check_list

// Messages of the findings, by the wording of their English text.
namespace after_check_message {
// The combustion-air supply in %% needs too large a pressure difference.
constexpr std::int32_t AirSupplyNeedsTooMuchPressure = 9000;
// The diameter of the silencer does not suit the diameter of the flue pipe (%%).
constexpr std::int32_t SilencerDiameterDoesNotSuitFlue = 50210;
// The diameter of the flue-gas fan does not suit the diameter of the chimney (%%).
constexpr std::int32_t FanDiameterDoesNotSuitChimney = 50212;
// The diameter of the second fan differs by more than 10 % from the diameter of the top chimney section (%%).
constexpr std::int32_t SecondFanDiameterDiffersOver10Percent = 50222;
// The flue-gas temperature in the connecting piece is above its temperature class.
constexpr std::int32_t FlueGasTemperatureConnectingPieceAboveClass = 50860;
// The flue-gas temperature in the chimney is above its temperature class.
constexpr std::int32_t FlueGasTemperatureChimneyAboveClass = 50862;
// The corrosion resistance does not suffice for the fuel %%.
constexpr std::int32_t CorrosionResistanceDoesNotSufficeFuel = 50864;
// The corrosion resistance does not suffice for the fuel %% of one of the heat generators.
constexpr std::int32_t CorrosionResistanceDoesNotSufficeFuel2 = 50866;
// The positive pressure in the connecting piece is above what its pressure class permits. %%
constexpr std::int32_t PositivePressureConnectingPieceAboveClass = 50870;
// The positive pressure in the chimney is above what its pressure class permits. %%
constexpr std::int32_t PositivePressureChimneyAboveClass = 50872;
// The cross-section is smaller than the flue outlet of heat generator %%.
constexpr std::int32_t CrossSectionBelowHeaterOutlet = 50880;
// The cross-section is smaller than the flue outlets of heat generators %%.
constexpr std::int32_t CrossSectionBelowHeaterOutlets = 50882;
constexpr std::int32_t MixedFansShareChimney = 50886;       // Those with and without fan share the chimney.
constexpr std::int32_t MixedFansShareChimney2 = 50888;      // Those with and without fan share the chimney.
constexpr std::int32_t ChimneyNarrowHeatGenerator = 50890;  // The chimney is narrow for heat generator %%.
constexpr std::int32_t ChimneyNarrowHeatGenerators = 50892; // The chimney is narrow for heat generators %%.
// The cross-section is smaller than the flue outlet of heat generator %%.
constexpr std::int32_t CrossSectionBelowHeaterOutlet2 = 50894;
// The cross-section is smaller than the flue outlets of the heat generators %%.
constexpr std::int32_t CrossSectionBelowHeaterOutlets2 = 50896;
// The cross-section under negative pressure is smaller than the flue outlet of the heat generator %%.
constexpr std::int32_t NegativePressureSectionBelowFlueOutlet = 50940;
// The cross-section under negative pressure is smaller than the flue outlets of the heat generators %%.
constexpr std::int32_t NegativePressureSectionBelowFlueOutlets = 50942;
// Solid fuels: the chimney is resistant to condensate but only partly to corrosion. Its suitability must be checked.
constexpr std::int32_t SolidFuelsChimneyPartlyCorrosionResistant = 92492;
// Pellets: the chimney is stated to be moisture resistant for pellet firing.
constexpr std::int32_t PelletsChimneyMoistureResistant = 92493;
} // namespace after_check_message

const std::string& text(int n) { return st[n]; }

// The notices on a draught diverter outside its heat generator; the second
// only for the diverters of one maker.
constexpr std::int64_t kDraughtDiverterNotice = 9000000001;
constexpr std::int64_t kDraughtDiverterMakerNotice = 9000470100;

// Some heat generators have a fan and others not: the warning of the
// multiple-occupancy standard in force and its notice.
void check_mixed_fans()
{
    if (!f_WerzFanMixed()) return;
    std::int32_t message = 0;
    if (f_NormMFB112()) message = after_check_message::MixedFansShareChimney;
    if (f_NormMFB212()) message = after_check_message::MixedFansShareChimney2;
    if (message == 0) return;
    P_AddCheck(kCheckWarning, false, text(after_check_text::HeatGenerators),
               text(after_check_text::CategoryPreselection), message, "", "", page_id::Heater,
               &EDaten.WerzE[1].KategorieVorwahl, -1, -1, -1);
    P_AddHinweis(message + 1, {notice_list::General}, {}, false, 0);
}

// "%%" of the diameter findings: the accessory's diameter and the flue
// diameter d, each with its unit.
std::string diameters(const TZahl& accessory, double d)
{
    TZahl flue = accessory;
    flue.Value = d;
    return f_FmtValueRecUnit(accessory) + "|" + f_FmtValueRecUnit(flue);
}

// The diameters of the silencer, the second fan and the chimney-top element
// against the flue where they sit, in case 0.
void check_accessory_diameters()
{
    const TBer& ber = BDaten.Ber[0];
    TKonzepE& k = EDaten.KonzepE;
    const std::int32_t top = f_TopSchoSection();
    TASD& asd = k.ASD[1];
    if (f_ASDVorh() && asd.Hersteller.Code >= 1 && asd.Typ.Code >= 1 && f_RealGT(asd.D.Value, 0)) {
        const std::int32_t a = asd.EinbauOrt.Code % 10 == 1 ? asd.EinbauAbsNr.Code + 33 : top;
        if (vx::flue_items::in_table(a)) {
            const double d = ber.Item[a].Dh;
            P_AddCheck(kCheckWarning, !(f_RealLT(d, asd.Dvon.Value) || f_RealGT(d, asd.Dbis.Value)), "",
                       f_WerzCaptionByTest(1) + " " + text(after_check_text::Diameter),
                       after_check_message::SilencerDiameterDoesNotSuitFlue, diameters(asd.D, d), "",
                       page_id::AccessorySilencer, &asd.Typ, -1, -1, -1);
        }
    }
    auto fan = [&](bool active, TSKV& f, std::int32_t message, std::int32_t caption) {
        if (!active || f.DCheck.Code != 2 || !f_RealGT(f.D.Value, 0) || top < 0 || top > 95) return;
        const double d = ber.Item[top].Dh;
        if (!(d > 0)) return;
        P_AddCheck(kCheckWarning, !(std::fabs(1 - f.D.Value / d) * 100 > 10), "",
                   text(caption) + " " + text(after_check_text::Diameter), message, diameters(f.D, d), "",
                   page_id::AccessoryFans, &f.Typ, -1, -1, -1);
    };
    fan(f_VEVActive(), k.VEV, after_check_message::SecondFanDiameterDiffersOver10Percent, after_check_text::SecondFan);
    fan(f_SKVActive(), k.SKV, after_check_message::FanDiameterDoesNotSuitChimney, after_check_text::FlueGasFan);
}

// A flue item of a taken kind that the installation has, with its product
// data set and its set number.
struct TakenItem {
    std::int32_t item = 0;
    std::int32_t product = 0;
    std::int32_t set = 0;
    bool verb = false;
};

// What the checks after one run take: the chimney items, the connecting
// pieces where the installation has them, and the items of those kinds it
// has, listed once for the run's checks (nothing a check does changes them).
class TTaken {
public:
    TTaken() : verbst_(f_HasVerbst()) {}
    bool kind(char k) const { return k == 'S' || (k == 'V' && verbst_); }
    // Item a is a present flue item of a taken kind (the extension only when
    // the chimney has one).
    bool item_present(std::int32_t a) const
    {
        if (a == 33 && EDaten.KonzepE.Verlaengerung.Code != 2) return false;
        return kind(a <= 33 ? 'S' : 'V') && f_AKItemPresent(a);
    }
    bool item(std::int32_t a, TakenItem& out) const;
    // The taken items in the order of their numbers.
    const std::vector<TakenItem>& items();

private:
    bool verbst_;
    bool listed_ = false;
    std::vector<TakenItem> items_;
};

std::int32_t tens_digit(std::int32_t code) { return (code / 10) % 10; }

// Flue cross-section of item a's product; nullptr when the item has none.
TQuerschnittE* flue_section(std::int32_t a)
{
    const std::int32_t p = f_AKManIndexOfItem(a);
    if (p < 0 || p > 95) return nullptr;
    const int k = f_AKManFlueSection(p);
    return &EDaten.AKManE[p].QS[k >= 1 && k <= 2 ? k : 1];
}

// Items narrower than the heat generators' outlets: the letters of the
// heat generators concerned, in four lists.
void check_narrowing(const TTaken& taken)
{
    std::string n1, n2, n3, n4;
    auto add = [](std::string& list, char letter) {
        if (list.find(letter) == std::string::npos) list += letter;
    };
    const int count = f_WerzCount();
    for (int w = 1; w <= count && w <= 30; ++w) {
        const std::int32_t set = f_WerzSetOfLetter(w);
        if (set < 1 || set > 30) continue;
        TWerzE& we = EDaten.WerzE[set];
        const double outlet = f_QArea(we.QS[1], true, false);
        const char letter = f_DigitChar(w);
        const bool tens5 = tens_digit(we.Kategorie.Code) == 5;
        const TWerzPathHalf& path = WerzPaths[w].Abgas;
        for (int i = 1, last = vx::flue_path_last_entry(w); i <= last; ++i) {
            const std::int32_t item = path.Items[i];
            const char kind = path.Arten[i];
            if (item == 0 && kind == 0) continue;
            if (!taken.kind(kind)) continue;
            TQuerschnittE* q = flue_section(item);
            if (!q) continue;
            if (f_RealLT(f_QArea(*q, true, false), outlet)) {
                add(tens5 ? n1 : n2, letter);
                if (!f_HeaterPositivePressure(set)) add(n3, letter);
            }
            if (kind == 'S' && f_RealLT(f_QHydraulicDiameter(*q, true), 0.13) && tens5 && we.Brennstoff.Code != 85)
                add(n4, letter);
        }
    }
    auto report = [](const std::string& list, std::int32_t one, std::int32_t several, bool onFuel) {
        if (list.empty()) return;
        const std::int32_t set = f_WerzSetOfLetter(f_DigitValue(list[0]));
        if (set < 1 || set > 30) return;
        TWerzE& we = EDaten.WerzE[set];
        const std::string place = f_WerzSectionTitle(list, 0, "");
        const std::int32_t message = list.size() == 1 ? one : several;
        const std::string letters = f_CompressCodeRuns(list);
        if (onFuel)
            P_AddCheck(kCheckWarning, false, place, text(after_check_text::FlueOutlet), message, letters, "",
                       page_id::Heater, &we.Brennstoff, f_DigitValue(list[0]), -1, -1);
        else
            P_AddCheck(kCheckWarning, false, place, text(after_check_text::FlueOutlet), message, letters, "",
                       page_id::HeaterAuxiliary, &we.QS[1].QX, f_DigitValue(list[0]), -1, -1);
    };
    report(n1, after_check_message::CrossSectionBelowHeaterOutlet, after_check_message::CrossSectionBelowHeaterOutlets,
           false);
    report(n2, after_check_message::CrossSectionBelowHeaterOutlet2,
           after_check_message::CrossSectionBelowHeaterOutlets2, false);
    report(n4, after_check_message::ChimneyNarrowHeatGenerator, after_check_message::ChimneyNarrowHeatGenerators, true);
    if (n2.empty())
        report(n3, after_check_message::NegativePressureSectionBelowFlueOutlet,
               after_check_message::NegativePressureSectionBelowFlueOutlets, false);
}

bool TTaken::item(std::int32_t a, TakenItem& out) const
{
    if (a < 1 || a > 95) return false;
    const char k = AKItemSections[a].Art;
    if (k != (a <= 33 ? 'S' : 'V') || !kind(k) || !item_present(a)) return false;
    const std::int32_t p = f_AKManIndexOfItem(a);
    const bool verb = k == 'V';
    if (verb ? (p < 34 || p > 95) : (p < 1 || p > 33)) return false;
    out.item = a;
    out.product = p;
    out.verb = verb;
    out.set = verb ? p - 33 : p;
    return true;
}

const std::vector<TakenItem>& TTaken::items()
{
    if (listed_) return items_;
    listed_ = true;
    for (std::int32_t a = 1; a <= 95; ++a) {
        // Most numbers hold no item of their kind: passed over here.
        if (AKItemSections[a].Art != (a <= 33 ? 'S' : 'V')) continue;
        TakenItem it;
        if (item(a, it)) items_.push_back(it);
    }
    return items_;
}

// The places the findings of one check name, by product data set: formed
// for the first finding of the set's items and kept for the next (the
// items of one set share their letters, and nothing a check does changes
// them or the section counts).
class TItemPlaces {
public:
    const std::string& of(const TakenItem& it)
    {
        for (const auto& [product, text] : made_)
            if (product == it.product) return text;
        made_.emplace_back(it.product, it.verb ? f_VerSectionTitle(EDaten.E2B.VManES[it.set].Text, 0, "")
                                               : f_SchSectionTitle(EDaten.E2B.SManES[it.set].Text, 0, ""));
        return made_.back().second;
    }

private:
    std::vector<std::pair<std::int32_t, std::string>> made_;
};

// The case whose temperatures and pressures the products are compared with:
// the first result type shown with single occupancy, else case 1.
std::int32_t compared_case()
{
    const std::int32_t c = f_IsEFBCalc() ? f_FirstActiveResultType() : 1;
    return c >= 0 && c <= 123 ? c : -1;
}

// Flue-gas temperatures above the products' admissible temperature, in the
// case the grading shows first.
void check_product_temperatures(std::int32_t c, TTaken& taken, TItemPlaces& places)
{
    if (c < 0) return;
    const TBer& ber = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c) == 1 ? 1 : 0;
    for (const TakenItem& it : taken.items()) {
        TAKManE& product = EDaten.AKManE[it.product];
        const double t = ber.ItemWand[it.item].TOb[v];
        if (f_IsUndefined(t) || t <= 0 || !f_RealLT(product.Tmax.Value, 400)) continue;
        const double rounded = f_RoundDecimals(1, t);
        if (!f_RealGT(rounded, product.Tmax.Value)) continue; // passed: no line
        P_AddCheck(kCheckWarning, false, places.of(it),
                   text(after_check_text::FlueGasTemperature) + " " + f_FmtValueUnit(vx::qTemperature, 2, rounded),
                   it.verb ? after_check_message::FlueGasTemperatureConnectingPieceAboveClass
                           : after_check_message::FlueGasTemperatureChimneyAboveClass,
                   "", "", it.verb ? page_id::ConnectorProductData : page_id::ChimneyProductData, &product.Tmax, it.set,
                   -1, -1);
    }
}

// Positive pressures above the admissible pressure of the products' class,
// in the same case: the largest positive pressure of the heat generators
// counts where it exceeds the item's own.
void check_product_pressures(std::int32_t c, TTaken& taken, TItemPlaces& places)
{
    if (c < 0) return;
    const TBer& ber = BDaten.Ber[c];
    double largest = 0;
    const int heaters = f_WerzCount();
    for (int w = 1; w <= heaters && w <= 30; ++w) {
        const double p = -ber.WerzErg[w].ZugBilanz;
        if (!f_IsUndefined(p) && p > largest) largest = p;
    }
    if (!(largest > 0)) return;
    for (const TakenItem& it : taken.items()) {
        TAKManE& product = EDaten.AKManE[it.product];
        // The item's positive pressure whatever the sign the results show.
        const double raw = ber.ItemErg[result_index::ConnectorPressure][it.item];
        const double own = f_IsUndefined(raw) ? 0 : f_RoundDecimals(1, raw);
        const bool ownCounts = !(f_IsUndefined(raw) || largest > own + 1e-9);
        const double compared = ownCounts ? own : largest;
        if (!f_RealGT(compared, f_PressureClassMaxPa(product.NPH.Code))) continue; // passed: no line
        const std::string valueText = ownCounts ? f_FmtValueUnit(vx::qPressure, 1, own) : std::string();
        P_AddCheck(kCheckWarning, false, places.of(it),
                   f_JoinPlain({text(after_check_text::PositivePressure), " ", valueText}, false),
                   (it.verb ? after_check_message::PositivePressureConnectingPieceAboveClass
                            : after_check_message::PositivePressureChimneyAboveClass) +
                       4,
                   valueText, "", it.verb ? page_id::ConnectorProductData : page_id::ChimneyProductData, &product.NPH,
                   it.set, -1, -1);
    }
}

// Data set of heat-generator letter w; 0 when it has none.
std::int32_t heater_set(int w)
{
    const std::int32_t set = f_WerzSetOfLetter(w);
    return set >= 1 && set <= 30 ? set : 0;
}

// Corrosion and moisture: solid fuel in chimney products that are only
// resistant to soot fire when dry gives a notice; otherwise products whose
// corrosion class is below the fuel group are warned about.
void check_corrosion(const TTaken& taken, TItemPlaces& places)
{
    const int heaters = std::min(f_WerzCount(), 30);
    // The pellet flag: the solid-fuel heat generators up to the first one
    // that does not burn pellets.
    bool pellets = false;
    for (int w = 1; w <= heaters; ++w) {
        const std::int32_t set = heater_set(w);
        if (set == 0 || f_WerzFuelGroup(set) != 3) continue;
        if (EDaten.WerzE[set].Brennstoff.Code != 85) {
            pellets = false;
            break;
        }
        pellets = true;
    }
    std::int64_t notice = 0;
    for (int w = 1; w <= heaters && notice == 0; ++w) {
        const std::int32_t set = heater_set(w);
        if (set == 0 || f_WerzFuelGroup(set) != 3) continue;
        const TWerzPathHalf& path = WerzPaths[w].Abgas;
        for (int i = 1, last = vx::flue_path_last_entry(w); i <= last && notice == 0; ++i) {
            if (path.Arten[i] != 'S') continue;
            TakenItem it;
            if (!taken.item(path.Items[i], it)) continue;
            const TAKManE& p = EDaten.AKManE[it.product];
            const std::int32_t k = p.Korr.Code;
            if (!(k > 0 && k < 3 && k % 10 <= 2 && p.FU.Code == 2)) continue;
            notice = pellets && f_AKManHasMakerType(it.product) && p.FUPellets.Code == 2
                         ? after_check_message::PelletsChimneyMoistureResistant
                         : after_check_message::SolidFuelsChimneyPartlyCorrosionResistant;
        }
    }
    if (notice != 0) {
        P_AddHinweis(notice, {notice_list::General}, {}, false, 0);
        return;
    }
    const std::int32_t message = heaters == 1 ? after_check_message::CorrosionResistanceDoesNotSufficeFuel
                                              : after_check_message::CorrosionResistanceDoesNotSufficeFuel2;
    for (int w = 1; w <= heaters; ++w) {
        const std::int32_t set = heater_set(w);
        if (set == 0) continue;
        TWerzE& we = EDaten.WerzE[set];
        const std::int32_t group = f_WerzFuelGroup(set);
        const bool pelletHeater = we.Brennstoff.Code == 85;
        const TWerzPathHalf& path = WerzPaths[w].Abgas;
        for (int i = 1, last = vx::flue_path_last_entry(w); i <= last; ++i) {
            if (!taken.kind(path.Arten[i])) continue;
            TakenItem it;
            if (!taken.item(path.Items[i], it)) continue;
            TAKManE& p = EDaten.AKManE[it.product];
            const std::int32_t k = p.Korr.Code;
            if (!(k > 0 && k < group) || !f_DesigHasElement(it.product, 6)) continue;
            if (pelletHeater && !f_RealLT(p.Tmax.Value, 400) && k == 2) continue;
            // The fuel and the letter are named only in a finding.
            P_AddCheck(kCheckWarning, false, places.of(it), text(after_check_text::CorrosionResistance), message,
                       f_AuswahlText(we.Brennstoff, {after_check_list::Fuels}), std::string(1, f_DigitChar(w)),
                       it.verb ? page_id::ConnectorProductData : page_id::ChimneyProductData, &p.Korr, it.set, -1, -1);
        }
    }
}

// Several heat generators, one of them with a fan whose draught diverter
// sits outside it: the notices on such diverters in every list.
void check_draught_diverters()
{
    if (f_WerzCount() <= 1) return;
    const int sets = std::min(EDaten.E2B.WerzEN, 30);
    for (int w = 1; w <= sets; ++w) {
        const TRSS& r = EDaten.RSSE[w];
        if (!f_WerzFanOrUnknown(w, 'E') || r.Vorh.Code != 2 || f_RSSInWerz(w)) continue;
        P_AddHinweis(kDraughtDiverterNotice, {notice_list::All}, {}, false, 0);
        if (r.Hersteller.Code == 47) P_AddHinweis(kDraughtDiverterMakerNotice, {notice_list::All}, {}, false, 0);
        return;
    }
}

// Combustion air from the installation room: a heat generator whose supply
// air needs more than the room can give.
void check_supply_air_requirement()
{
    if (EDaten.KonzepE.Luftversorgung.Code != 1) return;
    const std::int32_t c = f_NLCaseMode();
    if (c < 0 || c > 123) return;
    const TBer& ber = BDaten.Ber[c];
    const int heaters = std::min(f_WerzCount(), 30);
    for (int w = 1; w <= heaters; ++w) {
        const double need = ber.WerzErg[w].ZuluftBedarf;
        if (f_IsUndefined(need) || !(need > 499.5)) continue;
        const std::int32_t set = heater_set(w);
        if (set == 0) continue;
        const std::int32_t room = f_WARaumOfLetter(w);
        // The room in the window's language with its digit.
        const std::string roomText =
            text(after_check_text::InstallationRoomPrefix) + " " + std::string(1, f_DigitChar(room));
        P_AddCheck(kCheckWarning, false, "", text(after_check_text::AirSupplyPressureDifference) + " " + roomText,
                   after_check_message::AirSupplyNeedsTooMuchPressure, roomText, "", page_id::Heater,
                   &EDaten.WerzE[set].KategorieVorwahl, room, -1, -1);
        return;
    }
}

// A run without valid results: each shown case's reason becomes an error of
// the check list that leads to the input to change, so that the check page
// the result page opens names them too. The unattended runs word the same
// reasons in their answers themselves.
void check_run_reasons()
{
    if (ResultsValid || AutomatRunning) return;
    for (const vx::TRunReason& r : vx::invalid_run_reasons()) {
        std::string values;
        for (std::size_t i = 0; i < r.Values.size(); ++i) values += (i ? ";" : "") + r.Values[i];
        P_AddCheckLine(kCheckError, false, r.Place, r.Caption, r.Message, values, "", r.Page, r.Record, r.Kind,
                       r.Element, -1, -1);
    }
}

} // namespace

std::int32_t f_CheckAfterCalculation(bool full)
{
    const TCheckAutomatMode automatMode;

    if (full && ErrorCount == 0) check_run_reasons();
    CheckWarningsFound = !CheckList.empty();
    if (ErrorCount > 0 || !full) return static_cast<std::int32_t>(CheckList.size());

    vx::build_topology();
    TTaken taken;
    TItemPlaces places;
    if (!AutomatRunning) {
        check_accessory_diameters();
        check_narrowing(taken);
        const std::int32_t c = compared_case();
        check_product_temperatures(c, taken, places);
        check_product_pressures(c, taken, places);
    }
    check_corrosion(taken, places);
    check_mixed_fans();
    check_draught_diverters();
    check_supply_air_requirement();

    CheckWarningsFound = WarningCount > 0;
    return WarningCount;
}
