#include "pages/value_range_check.h"

#include "calc/heaters/heater_limits.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/geometry/item_lengths.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "exchange/exchange_service.h"
#include "pages/input_check_terms.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"

#include <algorithm>
#include <cmath>
#include <string>

// A namespace of its own: the folder's sources are compiled together.
namespace value_range_check {

namespace terms = vx::check_terms;
using vx::TRange;

constexpr std::int32_t kMsgOutsideRange = 96420; // its explanation is 96421

// Which bounds a value is tested against here. Some quantities have their
// lower bound tested by a finding of their own (an output of 0 or below, a
// flue-gas temperature at or below 0 degC): only their upper bound is
// tested here, so that one value gives one finding.
enum class TBounds : std::uint8_t { Both, UpperOnly };

struct TPlace {
    const std::string& Title;
    std::uint8_t Page;
    std::int32_t Element;
};

std::string shown(const TZahl& value, TRange r, double x)
{
    TZahl b = value;
    // Records of old projects carry no quantity: the range's own is shown.
    if (b.Quantity == 0 && vx::value_range(r).Quantity != 0) {
        b.Quantity = vx::value_range(r).Quantity;
        b.Unit = 1;
    }
    b.Value = x;
    return f_FmtValueRecUnit(b);
}

// The magnitude of value (a signed height or draught) tested when asked.
void test_named(const TZahl& value, TRange r, const std::string& caption, const TPlace& at,
                TBounds bounds = TBounds::Both, bool magnitude = false)
{
    const double x = value.Value;
    if (f_IsUndefined(x)) return; // a missing value has findings of its own
    const bool raised = vx::gHeaterLimitSettings.RaisedLimitsCustomer;
    const double v = magnitude ? std::fabs(x) : x;
    const double lo = vx::value_range(r).Min, hi = vx::range_max(r, raised);
    const bool above = !std::isfinite(v) || v > hi + 1e-9 * std::max(1.0, std::fabs(hi));
    const bool below = bounds == TBounds::Both && v < lo - 1e-9 * std::max(1.0, std::fabs(lo));
    if (!above && !below) return;
    const std::string low_text = magnitude ? shown(value, r, -hi) : shown(value, r, lo);
    terms::add_check(kCheckError, false, at.Title, caption, kMsgOutsideRange,
              shown(value, r, x) + ";" + low_text + ";" + shown(value, r, hi), "", at.Page, &value, at.Element,
              -1, -1);
}

void test(const TZahl& value, TRange r, int caption, const TPlace& at, TBounds bounds = TBounds::Both,
          bool magnitude = false)
{
    if (f_IsUndefined(value.Value)) return;
    test_named(value, r, terms::text(caption), at, bounds, magnitude);
}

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
        const TBounds byQN = f_WerzSizedByQN(w) && e.Kategorie.Code > 0 ? TBounds::UpperOnly : TBounds::Both;
        const TBounds byQF = f_WerzSizedByQF(w) ? TBounds::UpperOnly : TBounds::Both;
        for (int l = std::clamp(f_FirstLoadIndex(w), 1, 2); l <= 2; ++l) {
            if (!own) {
                test(e.QN[l], TRange::HeaterOutput, 1748, at, byQN);
                test(e.QF[l], TRange::HeaterInput, 852, at, byQF);
                test(e.Co2W[l], TRange::FlueGasCO2, 546, at, TBounds::UpperOnly);
                test(e.mW[l], TRange::FlueGasMassFlow, 49, at, TBounds::UpperOnly);
                test(e.TW[l], TRange::FlueGasTemperature, 63, at, TBounds::UpperOnly);
            }
            test(e.PW[l], TRange::HeaterDraught, 1796, at, TBounds::Both, true);
            test(e.HGV[l], TRange::HeaterFlueLoss, 1162, at);
            test(e.VbrLuft[l], TRange::CombustionAirVolume, 1515, at);
            test(e.mVbrLuft[l], TRange::CombustionAirMass, 2496, at);
        }
        for (int q = 1; q <= 2; ++q) {
            test(e.QS[q].QX, TRange::HeaterSpigot, 697, at);
            test(e.QS[q].QY, TRange::HeaterSpigot, 697, at);
        }
    }
}

void check_product(int a, TRange section, TRange roughness, const TPlace& at)
{
    TAKManE& p = EDaten.AKManE[a];
    for (int k = 1; k <= 2; ++k) {
        test(p.QS[k].QX, section, 697, at);
        test(p.QS[k].QY, section, 697, at);
        test(p.Mantel[k].Dicke, TRange::ShellThickness, 616, at);
        test(p.Mantel[k].Wdw, TRange::ShellResistance, 2574, at);
        test(p.IWRauh[k], roughness, 2028, at);
        for (int j = 1; j <= 6; ++j) {
            test(p.Schicht(k, j).Dicke, TRange::ShellThickness, 616, at);
            test(p.Schicht(k, j).Wlz, TRange::LayerConductivity, 2581, at);
        }
    }
}

// A fitting row that is entered: its angle, its resistance coefficient and
// its length addition.
void check_fitting(const TWidE& w, const TPlace& at)
{
    if (w.Anz.Code <= 0 || w.Art.Code < 0) return;
    test(w.Win, TRange::FittingAngle, 2666, at);
    test(w.Zeta, TRange::FittingZeta, 2695, at);
    test(w.dL, TRange::FittingLength, 1003, at);
}

void check_geometry(int a, TRange height, TRange length, const TPlace& at)
{
    TAKGeoE& g = EDaten.AKGeoE[a];
    test(g.H, height, 2668, at, TBounds::Both, true);
    test(g.L, length, 998, at);
    for (int j = 1; j <= 3; ++j) test(g.AntFKW[j], TRange::RunShare, 230 + j - 1, at);
    for (const TWidE& w : g.Wid) check_fitting(w, at);
}

void check_flue_items()
{
    const auto& e2b = EDaten.E2B;
    for (int n = 1, last = std::clamp(e2b.SManEN, 0, 32); n <= last; ++n) {
        const std::string title = f_SchSectionTitle(e2b.SManES[n].Text, 0, "");
        check_product(n, TRange::ChimneySection, TRange::ChimneyRoughness,
                      {title, page_id::ChimneyProduct, terms::first_letter_digit(e2b.SManES[n])});
    }
    for (int n = 1, last = std::clamp(e2b.SGeoEN, 0, 32); n <= last; ++n) {
        const std::string title = f_SchSectionTitle(e2b.SGeoES[n].Text, 0, "");
        check_geometry(n, TRange::ChimneyHeight, TRange::ChimneyLength,
                       {title, page_id::ChimneyGeometry, terms::first_letter_digit(e2b.SGeoES[n])});
    }
    // The projection of an inner pipe above its shaft.
    if (f_HueSApplies()) {
        const std::string title = f_SchSectionTitle(e2b.SGeoES[std::clamp(e2b.SGeoEN, 1, 32)].Text, 0, "");
        test_named(EDaten.HueS, TRange::HeightAboveShaft, f_ProductClassCaption(), {title, page_id::ChimneyCourse, -1});
    }
    for (int n = 1, last = std::clamp(e2b.KnoEN, 0, 60); n <= last; ++n) {
        const std::string title = f_KnoSectionTitle(e2b.KnoES[n].Text, 0, "");
        check_fitting(EDaten.KnoE[n].Wid, {title, page_id::Junction, terms::first_letter_digit(e2b.KnoES[n])});
    }
    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        const std::string title = f_SchSectionTitle(e2b.SGeoES[33].Text, 0, "");
        check_product(33, TRange::ChimneySection, TRange::ChimneyRoughness, {title, page_id::ChimneyProduct, -1});
        check_geometry(33, TRange::ChimneyHeight, TRange::ChimneyLength, {title, page_id::ChimneyGeometry, -1});
    }
    for (int n = 1, last = std::clamp(e2b.VManEN, 0, 62); n <= last; ++n) {
        const int a = f_VerbToAKItem(n);
        if (a < 34 || a > 95) continue;
        const std::string title = f_VerSectionTitle(e2b.VManES[n].Text, 0, "");
        check_product(a, TRange::ConnectorSection, TRange::ConnectorRoughness,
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

void check_all()
{
    const std::string none;
    const TPlace site{none, page_id::Site, -1};
    test(CommonData0.HGeo, TRange::SiteHeight, 981, site);
    test(EDaten.UmgE.SE, TRange::SafetySE, 2247, site);
    test(EDaten.UmgE.SH, TRange::CorrectionSH, 1405, site);
    check_heaters();
    check_flue_items();
    const TPlace course{none, page_id::ChimneyCourse, -1};
    for (int j = 1; j <= 3; ++j) test(EDaten.SAntFKW[j], TRange::RunShare, 230 + j - 1, course);
    for (int n = 1, last = std::clamp(EDaten.E2B.WARaumEN, 0, 30); n <= last; ++n) {
        const std::string title = f_ARSectionTitle(EDaten.E2B.WARaumES[n].Text, 0, "");
        test(EDaten.LvbE[n].RaumE[1].RLOeffE[1].QS.QA, TRange::OpeningArea, 903,
             {title, page_id::AirNetwork, terms::first_letter_digit(EDaten.E2B.WARaumES[n])});
    }
}

} // namespace value_range_check

void vx::check_value_ranges() { value_range_check::check_all(); }
