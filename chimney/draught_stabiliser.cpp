#include "chimney/draught_stabiliser.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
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
