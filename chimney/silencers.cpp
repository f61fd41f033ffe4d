#include "chimney/silencers.h"

#include "calc/geometry/item_lengths.h"
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {
bool valid(std::int32_t i) { return i >= 1 && i <= 31; }
} // namespace

bool f_ASDVorh() { return EDaten.KonzepE.ASDVorh.Code == 2; }

bool f_ASDInVerb(std::int32_t i)
{
    return f_ASDVorh() && valid(i) && EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 1;
}

bool f_ASDInScho(std::int32_t i)
{
    return f_ASDVorh() && valid(i) && EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 2;
}

std::int32_t f_ASDOfItem(std::int32_t a)
{
    if (!f_ASDVorh()) return -1;
    const auto& k = EDaten.KonzepE;
    const std::int32_t n = std::clamp(k.ASDAnzahl.Code, 0, 31);
    const std::int32_t kind = f_AKItemKind(a);
    std::int32_t found = -1;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (kind == 1 && f_ASDInVerb(1) && a - 33 == k.ASD[i].EinbauAbsNr.Code) found = i;
        if (kind == 2 && f_ASDInScho(1) && a == f_TopSchoSection()) found = i;
    }
    return found;
}
