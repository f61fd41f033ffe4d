#include "calc/geometry/item_lengths.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {
double sum2(const Arr<TZahl, 1, 3>& a)
{
    if (f_IsUndefined(a[1].Value) || f_IsUndefined(a[2].Value)) return Undefiniert;
    return a[1].Value + a[2].Value;
}
double add(double a, double b) { return (f_IsUndefined(a) || f_IsUndefined(b)) ? Undefiniert : a + b; }
bool valid_item(int a) { return a >= 0 && a <= 95; }

// Sum of one geometry field over the chimney geometry sets, each counted once per section it stands for.
template <typename F>
double sets_sum(F value)
{
    double s = 0.0;
    const int n = std::clamp(EDaten.E2B.SGeoEN, 0, 33);
    for (int i = 1; i <= n; ++i) {
        const auto letters = static_cast<double>(EDaten.E2B.SGeoES[i].Text.size());
        if (letters == 0) continue;
        const double v = value(i);
        s = f_IsUndefined(v) ? Undefiniert : add(s, v * letters);
    }
    return s;
}

// Sum of one raw geometry field over the common chimney part.
template <typename F>
double common_part_sum(F value)
{
    Arr<int, 0, 33> list;
    P_ListSchoSections(list);
    double s = 0.0;
    for (int sec : list) {
        if (sec < 0 || sec < f_StrandCount()) continue;
        const int g = f_SGeoSetOfLetter(sec);
        if (!valid_item(g)) continue;
        s = add(s, value(g));
    }
    if (f_HueSApplies()) s = add(s, EDaten.HueS.Value);
    return s;
}
} // namespace

double f_AKGeoLength(int a)
{
    if (!valid_item(a)) return Undefiniert;
    const TAKGeoE& g = EDaten.AKGeoE[a];
    if (!(g.L.State & 1)) return f_RoundDecimals(3, g.L.Value);
    double L = g.H.Value;
    for (int i = 1; i <= 4; ++i) {
        const TWidE& w = g.Wid[i];
        if (w.Anz.Code <= 0) continue;
        if (f_IsUndefined(w.dL.Value) || f_IsUndefined(w.Win.Value)) return Undefiniert;
        // A bend lengthens the flue by its leg length beyond the vertical.
        L = add(L, w.dL.Value * (1.0 - f_CosDeg(w.Win.Value)));
    }
    return f_RoundDecimals(3, L);
}

double f_AKGeoHeight(int a)
{
    if (!valid_item(a)) return Undefiniert;
    return f_RoundDecimals(3, EDaten.AKGeoE[a].H.Value);
}

bool f_HueSApplies()
{
    const int top = f_SchoSectionCount();
    return EDaten.KonzepE.LageVerlauf.Code != 4 && EDaten.KonzepE.Verlaengerung.Code != 2 &&
           f_AKManTwoSections(f_SManSetOfLetter(top)) && f_NoSolidFuel();
}

double f_HueS(int c)
{
    if (c < 0 || !f_HueSApplies() || f_CaseVorhSVariant(c)) return 0.0;
    return EDaten.HueS.Value;
}

double f_SchoTotalLength(int c) { return add(sets_sum(f_AKGeoLength), f_HueS(c)); }
double f_SchoTotalHeight(int c) { return add(sets_sum(f_AKGeoHeight), f_HueS(c)); }
double f_SchoListLengthSum() { return common_part_sum([](int g) { return EDaten.AKGeoE[g].L.Value; }); }
double f_SchoListHeightSum() { return common_part_sum([](int g) { return EDaten.AKGeoE[g].H.Value; }); }

double f_SchoLenFK() { return sum2(EDaten.SLenFKW); }
double f_SchoAntFK() { return sum2(EDaten.SAntFKW); }

bool f_ColdLengthRuleOK(int c)
{
    if (f_NormSeries2()) return true;
    const int top = f_SchoSectionCount();
    if (top < 1 || top > 33) return true;
    const bool fails = EDaten.KonzepE.Verlaengerung.Code != 2 && f_IsDomestic() && !f_CaseVorhSVariant(c) &&
                       AKItemSections[f_SchoToAKItem(top)].SpaltArt == 1 &&
                       f_AKManTwoSections(f_SManSetOfLetter(top)) && f_RealLE(f_SchoLenFK(), 5.0);
    return !fails;
}
