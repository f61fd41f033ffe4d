#include "chimney/draught_stabiliser.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

bool f_NLVInItem(std::int32_t a)
{
    if (!f_NLVActive()) return false;
    const auto& nlv = EDaten.KonzepE.NLV;
    if (nlv.EinbauOrt.Code == 12) return a == 0;
    const std::int32_t kind = f_AKItemKind(a);
    if (kind == 0 || nlv.EinbauOrt.Code % 10 != kind) return false;
    // Connecting piece n is item n + 33, chimney section n is item n.
    const std::int32_t offset = kind == 1 ? 33 : 0;
    const std::int32_t nr = nlv.EinbauAbsNr.Code;
    if (nr == 0) return a == 0;
    return nr > 0 && nr == a - offset;
}

std::int32_t f_NLVItem()
{
    if (!f_NLVActive()) return -1;
    for (std::int32_t a = 0; a <= 95; ++a)
        if (f_NLVInItem(a)) return a;
    return -1;
}

double f_NLVSetPressure(bool useCalculated)
{
    const auto& nlv = EDaten.KonzepE.NLV;
    double p = nlv.PNL.Value;
    if ((nlv.PNL.State & 1) != 0 && useCalculated) {
        p = 0;
        const TBDaten& b = BDaten;
        for (int c = 0; c <= 123; ++c) {
            const TBer& ber = b.Ber[c];
            if (!f_RealGT(ber.NL.mNLIter, 0.0)) continue;
            if (f_IsUndefined(ber.NL.P_NL) || f_IsUndefined(p))
                p = Undefiniert;
            else if (ber.NL.P_NL > p)
                p = ber.NL.P_NL;
        }
    }
    if (f_RealLT(p, nlv.PNLmin.Value)) return nlv.PNLmin.Value;
    if (f_RealGT(p, nlv.PNLmax.Value)) return nlv.PNLmax.Value;
    return p;
}
