/*
 * Changes the state words of a heat generator's numeric fields in bulk, leaving the values
 * themselves alone. P_ListHeaterNumberFields collects pointers into the project record EDaten, and
 * the set and clear operations walk that list, so a field added to it is marked by both.
 * P_ResetDerivedHeaterValues instead names its own fields and runs over generators 1 to 30.
 */
#include "calc/heaters/heater_value_states.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/heater_predicates.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

namespace {


template <class F>
void for_each_listed(int w, F f)
{
    std::vector<TZahl*> list;
    P_ListHeaterNumberFields(w, list);
    for (TZahl* z : list) f(z->State);
}

void set_or_clear_bit(int w, std::int32_t bit)
{
    const bool none = f_WerzKategorieNone(w);
    for_each_listed(w, [&](std::int32_t& s) {
        if (none) P_ClearBits(s, bit);
        else P_SetBits(s, bit);
    });
}

} // namespace

void P_ListHeaterNumberFields(int w, std::vector<TZahl*>& list)
{
    list.clear();
    // An invalid number leaves the list empty, so a loop over it touches nothing.
    if (!vx::valid_heater_number(w)) return;
    TWerzE& e = EDaten.WerzE[w];
    if (e.Kategorie.Code == 100) {
        list.push_back(&e.TW[2]);
        list.push_back(&e.TW[1]);
        return;
    }
    // The two sizings are independent: with both, QF and Eta are listed together; with neither,
    // the five values from Co2W to TW still are.
    const bool byQN = f_WerzSizedByQN(w), byQF = f_WerzSizedByQF(w);
    for (int l = 2; l >= 1; --l) {
        if (byQN) list.push_back(&e.QF[l]);
        if (byQF) list.push_back(&e.Eta[l]);
        for (TZahl* z : {&e.Co2W[l], &e.O2W[l], &e.mW[l], &e.VW[l], &e.TW[l]}) list.push_back(z);
    }
    const bool pressures = !vx::gEngineContext.edition90();
    for (int l = 2; l >= 1; --l) {
        if (pressures) {
            list.push_back(&e.PW[l]);
            list.push_back(&e.HGV[l]);
        }
        for (TZahl* z : {&e.PWVbrLuft[l], &e.VbrLuft[l], &e.mVbrLuft[l]}) list.push_back(z);
    }
}

void P_SetHeaterValueFlag1(int w) { set_or_clear_bit(w, 1); }

void P_ClearHeaterValueFlag1(int w)
{
    // The number is checked first because the category test already indexes WerzE with it.
    if (!vx::valid_heater_number(w) || EDaten.WerzE[w].Kategorie.Code == 71) return;
    for_each_listed(w, [](std::int32_t& s) { P_ClearBits(s, 1); });
}

void P_ResetDerivedHeaterValues()
{
    for (int w = 1; w <= 30; ++w) {
        if (f_WerzIsCatalogueAppliance(w)) continue;
        TWerzE& e = EDaten.WerzE[w];
        // A generator sized by both QN and QF keeps the states of its paired values; its BIV
        // states are reset either way.
        if (!(f_WerzSizedByQN(w) && f_WerzSizedByQF(w))) {
            for (int l = 1; l <= 2; ++l)
                for (TZahl* z : {&e.QN[l], &e.Eta[l], &e.QF[l], &e.Co2W[l], &e.O2W[l], &e.mW[l], &e.VW[l],
                                 &e.TW[l], &e.PW[l], &e.HGV[l], &e.VbrLuft[l], &e.RelFeu[l]})
                    z->State = 0;
        }
        for (TZahl* z : {&e.BIVStaub, &e.BIVCO, &e.BIVNOx, &e.BIVCnHm, &e.BIVEta}) z->State = 0;
    }
}
