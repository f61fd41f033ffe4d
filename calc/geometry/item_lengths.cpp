#include "calc/geometry/item_lengths.h"

#include "calc/predicates/norm_options.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"

namespace {
double sum2(const Arr<TZahl, 1, 3>& a)
{
    if (f_IsUndefined(a[1].Value) || f_IsUndefined(a[2].Value)) return Undefiniert;
    return a[1].Value + a[2].Value;
}
} // namespace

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
