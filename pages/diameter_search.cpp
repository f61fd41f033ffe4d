#include "pages/diameter_search.h"

#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/result_invalidation.h"
#include "pages/variant_calculation.h"
#include "ui/progress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

using vx::gDiameterSearch;

namespace {

// One element of the search: its product item, its slot (the DOPT number)
// and the keys of its diameter list split into the diameters a and b.
struct TElement {
    int Item = -1;
    int Slot = 0;
    int List = 0; // index of its job lists
    std::vector<std::string> Keys;
    TDiameterValues A{}, B{};
};

std::int32_t int_or_minus1(const std::string& text)
{
    std::int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return (!text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size()) ? v : -1;
}

TElement element(int item, int slot, int list)
{
    TElement e;
    e.Item = item;
    e.Slot = slot;
    e.List = list;
    std::int32_t count = 0;
    P_ListKeys(JobDiameterList[list], count, e.Keys);
    if (e.Keys.size() > kDiameterListItems) e.Keys.resize(kDiameterListItems);
    e.A.fill(-1);
    e.B.fill(-1);
    for (std::size_t i = 0; i < e.Keys.size(); ++i) {
        const std::string& key = e.Keys[i];
        const auto slash = key.find('/');
        const int k = static_cast<int>(i);
        e.A[k] = int_or_minus1(key.substr(0, slash));
        if (slash != std::string::npos) e.B[k] = int_or_minus1(key.substr(slash + 1));
    }
    return e;
}

double positive_or_minus1(std::int32_t v) { return v > 0 ? static_cast<double>(v) : -1.0; }

// Applies key k of the element with its wall values; note records them.
void apply_key(const TElement& e, int k, bool note)
{
    auto& notes = gDiameterSearch.Notes;
    if (e.A[k] > 0) AutomatDOpt[e.Slot] = std::to_string(e.A[k]);
    P_ApplyDiameterKey(e.Item, e.Slot, note, notes, positive_or_minus1(e.A[k]), positive_or_minus1(e.B[k]));
    const std::string& key = e.Keys[static_cast<std::size_t>(k)];
    std::string value;
    P_ListValueOfKey(key, JobThicknessList[e.List], value);
    P_ApplyThicknessKey(e.Item, value, e.Slot, notes, note);
    P_ListValueOfKey(key, JobThermalResList[e.List], value);
    P_ApplyThermalResKey(e.Item, value, e.Slot, notes, note);
    P_ListValueOfKey(key, JobRugosityList[e.List], value);
    P_ApplyRoughnessKey(e.Item, value, e.Slot, notes, note);
}

// Computes the project as it stands and collects the automation grades; a
// failure inside the run counts as a run that did not pass. ok tells
// whether the calculation ran.
bool compute_and_collect(bool& ok)
{
    ok = false;
    P_ResetAutomatResult();
    P_InvalidateResults();
    try {
        if (!f_OverpressureCheckCase()) {
            ++gDiameterSearch.Runs;
            ok = f_ComputeAll(false, "");
        }
        P_CollectAutomatResult();
    } catch (...) {
        ok = false;
        // The broken run may have left its progress window open; the next
        // run must be able to open its own.
        if (f_ProgressActive()) P_ProgressEnd(false, true);
        return false;
    }
    return AutomatGrades[kErg] > 0;
}

struct TElementKey {
    const TElement& Element;
    int Key;
};

// Counts one combination of element keys, applies them (note: it is the base
// combination) and computes it; found tells whether it passes. True when the
// search ends here: the combination passes or could not be computed.
bool try_combination(std::initializer_list<TElementKey> keys, bool note, bool& found)
{
    ++gDiameterSearch.Combinations;
    for (const TElementKey& k : keys) apply_key(k.Element, k.Key, note);
    bool ok = false;
    found = compute_and_collect(ok);
    return found || !ok;
}

void start_search()
{
    SimultanLines.clear();
    SimultanChoice.Code = 1;
    vx::gVariants.NothingFound = 0; // the variant series' note is not this search's
    AutomatDOpt.fill("");
    gDiameterSearch.Notes = vx::TDiameterNotes{};
    gDiameterSearch.Runs = 0;
    gDiameterSearch.Combinations = 0;
}

// Nothing passed: the base combination as far as it was tried is applied
// again and computed once more.
void apply_base_combination(int slots)
{
    for (int s = 1; s <= slots; ++s) {
        const vx::TDiameterNote n = gDiameterSearch.Notes[s];
        AutomatDOpt[s] = n.Noted ? std::to_string(static_cast<std::int64_t>(n.A > 0 ? n.A : 0)) : "0";
        if (!n.Noted) continue;
        vx::TDiameterNotes scratch;
        P_ApplyDiameterKey(n.Item, s, false, scratch, n.A, n.B);
        P_ApplyThicknessKey(n.Item, n.Thickness, s, scratch, false);
        P_ApplyThermalResKey(n.Item, n.ThermalRes, s, scratch, false);
        P_ApplyRoughnessKey(n.Item, n.Rugosity, s, scratch, false);
    }
    bool ok = false;
    compute_and_collect(ok);
}

std::int32_t outlet_diameter()
{
    return static_cast<std::int32_t>(std::lround(1000.0 * EDaten.WerzE[1].QS[1].QX.Value));
}

bool within(std::int32_t x, std::int32_t lo, std::int32_t hi) { return lo <= x && x <= hi; }

// The ranges and base sizes of the first two elements: the first around the
// heat generator's outlet, the second around that diameter scaled for the
// number of heat generators (the scaled diameter is kept in the search state).
struct TFirstTwo {
    std::int32_t Lo1, Hi1, Lo2, Hi2, Base1, Base2;
};
TFirstTwo first_two(const TElement& e1, const TElement& e2)
{
    auto& s = gDiameterSearch;
    const std::int32_t d0 = outlet_diameter();
    const std::int32_t ds = f_ScaledChimneyDiameter(f_WerzCount(), d0);
    s.ScaledDiameter = ds;
    return {f_PickListValue(d0, e1.A, s.Lower1), f_PickListValue(d0, e1.A, s.Upper1),
            f_PickListValue(ds, e2.A, s.Lower2), f_PickListValue(ds, e2.A, s.Upper2),
            f_PickListValue(d0, e1.A, 0),        f_PickListValue(ds, e2.A, 0)};
}

void note_wall(std::int32_t slot, vx::TDiameterNotes& saved, std::string vx::TDiameterNote::*field,
               std::int32_t item, const std::string& value)
{
    if (slot < 1 || slot > 3) return;
    saved[slot].Noted = true;
    saved[slot].Item = item;
    saved[slot].*field = value;
}

bool valid_item(std::int32_t item) { return vx::flue_items::in_table(item); }

// A wall key "x/y": noted for its slot when asked, then each part given read
// as a number and set on wall 1 (x) and wall 2 (y) of both records of the
// item; an empty part leaves its wall alone.
template <class Set>
void apply_wall_key(std::int32_t item, const std::string& value, std::int32_t slot, vx::TDiameterNotes& saved,
                    bool note, std::string vx::TDiameterNote::*field, Set set)
{
    if (note) note_wall(slot, saved, field, item, value);
    if (!valid_item(item)) return;
    const auto slash = value.find('/');
    const std::string parts[2] = {value.substr(0, slash),
                                  slash == std::string::npos ? std::string() : value.substr(slash + 1)};
    for (TAKManE* p : {&EDaten.AKManE[item], &EDaten.AKManH[item]})
        for (int wall = 1; wall <= 2; ++wall)
            if (!parts[wall - 1].empty()) set(*p, wall, f_StrToReal(parts[wall - 1]));
}

} // namespace

std::int32_t f_ScaledChimneyDiameter(std::int32_t n, std::int32_t d)
{
    if (EDaten.KonzepE.Betriebsweise.Code % 10 == 2) return d;
    const auto scaled = static_cast<std::int32_t>(std::lround(std::sqrt(0.8 * n) * d));
    return std::max(scaled, d);
}

std::int32_t f_PickListValue(std::int32_t a, const TDiameterValues& values, std::int32_t offset)
{
    int cnt = 0;
    for (int i = 0; i <= 19; ++i)
        if (values[i] > 0) ++cnt;
    if (cnt == 0) return 0;
    int k = cnt + 1;
    for (int i = 1; i <= cnt; ++i)
        if (values[i - 1] >= a) {
            k = i;
            break;
        }
    k = std::min(k, cnt);
    k = std::min(k + offset, cnt);
    k = std::max(k, 1);
    return values[k - 1];
}

void P_ListKeys(const std::string& list, std::int32_t& count, std::vector<std::string>& keys)
{
    keys.clear();
    std::string rest = list;
    while (!rest.empty()) {
        std::string item = f_CutToken(rest, "|");
        keys.push_back(item.substr(0, item.find(',')));
    }
    count = static_cast<std::int32_t>(keys.size());
}

void P_ListValueOfKey(const std::string& key, const std::string& list, std::string& value)
{
    value.clear();
    const std::string text = "|" + list;
    const auto at = text.find("|" + key + ",");
    if (at == std::string::npos) return;
    const auto from = at + key.size() + 2;
    value = text.substr(from, text.find('|', from) - from);
    std::replace(value.begin(), value.end(), '.', ',');
}

void P_ApplyDiameterKey(std::int32_t item, std::int32_t slot, bool note, vx::TDiameterNotes& saved, double a,
                        double b)
{
    if (note && slot >= 1 && slot <= 3) {
        saved[slot].Noted = true;
        saved[slot].Item = item;
        saved[slot].A = a;
        saved[slot].B = b;
    }
    if (!valid_item(item)) return;
    TAKManE& p = EDaten.AKManE[item];
    if (a > 0) p.QS[1].QX.Value = p.QS[1].QY.Value = a / 1000.0;
    if (b > 0) p.QS[2].QX.Value = p.QS[2].QY.Value = b / 1000.0;
}

void P_ApplyThicknessKey(std::int32_t item, const std::string& value, std::int32_t slot, vx::TDiameterNotes& saved,
                         bool note)
{
    apply_wall_key(item, value, slot, saved, note, &vx::TDiameterNote::Thickness,
                   [](TAKManE& p, int wall, double mm) { p.Mantel[wall].Dicke.Value = mm / 1000.0; });
}

void P_ApplyThermalResKey(std::int32_t item, const std::string& value, std::int32_t slot,
                          vx::TDiameterNotes& saved, bool note)
{
    // A given value, not one derived from the wall layers.
    apply_wall_key(item, value, slot, saved, note, &vx::TDiameterNote::ThermalRes, [](TAKManE& p, int wall, double v) {
        p.Mantel[wall].Wdw.Value = v / 100.0;
        p.Mantel[wall].Wdw.State = 0;
    });
}

void P_ApplyRoughnessKey(std::int32_t item, const std::string& value, std::int32_t slot, vx::TDiameterNotes& saved,
                         bool note)
{
    apply_wall_key(item, value, slot, saved, note, &vx::TDiameterNote::Rugosity, [](TAKManE& p, int wall, double mm) {
        p.IWRauh[wall].Value = mm / 1000.0;
        p.IWRauh[wall].State = 0;
    });
}

bool f_OptimizeDiameters()
{
    auto& s = gDiameterSearch;
    s.Lower1 = 0;
    s.Upper1 = 1;
    s.Lower2 = 0;
    s.Upper2 = 3;
    s.Lower3 = -1;
    s.Upper3 = 0;
    const std::int32_t strand1 = EDaten.KonzepE.AnzWiE[1].Code;
    if (strand1 / 100 == 1 && strand1 % 100 > 1) {
        f_OptimizeDiameters3();
    } else {
        s.Lower2 = -1;
        s.Upper2 = 3;
        f_OptimizeDiameters2();
    }
    return true;
}

bool f_OptimizeDiameters3()
{
    auto& s = gDiameterSearch;
    start_search();
    const TElement e1 = element(f_VManSetOfLetter(1), 1, 1);
    const TElement e2 = element(f_VManSetOfLetter(f_WerzCount() + 1), 2, 2);
    const TElement e3 = element(f_SManSetOfLetter(1), 3, 3);
    const TFirstTwo b = first_two(e1, e2);
    const std::int32_t base3 = f_PickListValue(b.Base2, e3.A, 0);

    bool found = false;
    const int n1 = static_cast<int>(e1.Keys.size()), n2 = static_cast<int>(e2.Keys.size()),
              n3 = static_cast<int>(e3.Keys.size());
    for (int i1 = 0; i1 < n1 && !found; ++i1) {
        const std::int32_t x1 = e1.A[i1];
        if (!within(x1, b.Lo1, b.Hi1)) continue;
        for (int i3 = 0; i3 < n3 && !found; ++i3) {
            const std::int32_t x3 = e3.A[i3];
            for (int i2 = 0; i2 < n2; ++i2) {
                const std::int32_t x2 = e2.A[i2];
                if (!within(x2, b.Lo2, b.Hi2) || x2 < x1) continue;
                if (!within(x3, f_PickListValue(x2, e3.A, s.Lower3), f_PickListValue(x2, e3.A, s.Upper3)))
                    continue;
                const bool note = x1 == b.Base1 && x2 == b.Base2 && x3 == base3;
                if (try_combination({{e1, i1}, {e2, i2}, {e3, i3}}, note, found)) break;
            }
        }
    }
    if (!found) apply_base_combination(3);
    return true;
}

bool f_OptimizeDiameters2()
{
    // The chimney takes the place of the collecting piece.
    JobDiameterList[2] = JobDiameterList[3];
    JobThicknessList[2] = JobThicknessList[3];
    JobThermalResList[2] = JobThermalResList[3];
    JobRugosityList[2] = JobRugosityList[3];
    start_search();
    const TElement e1 = element(f_VManSetOfLetter(1), 1, 1);
    const TElement e2 = element(f_SManSetOfLetter(1), 2, 2);
    const TFirstTwo b = first_two(e1, e2);

    bool found = false;
    const int n1 = static_cast<int>(e1.Keys.size()), n2 = static_cast<int>(e2.Keys.size());
    for (int i1 = 0; i1 < n1 && !found; ++i1) {
        const std::int32_t x1 = e1.A[i1];
        if (!within(x1, b.Lo1, b.Hi1)) continue;
        for (int i2 = 0; i2 < n2; ++i2) {
            const std::int32_t x2 = e2.A[i2];
            if (!within(x2, b.Lo2, b.Hi2) || x2 < x1) continue;
            const bool note = x1 == b.Base1 && x2 == b.Base2;
            if (try_combination({{e1, i1}, {e2, i2}}, note, found)) break;
        }
    }
    if (!found) apply_base_combination(2);
    AutomatDOpt[3] = AutomatDOpt[2];
    return true;
}
