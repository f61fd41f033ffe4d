#include "chimney/interim_accessories.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"

bool f_ASDVorh() { return EDaten.KonzepE.ASDVorh.Code == 2; }

bool f_ASDInVerb(int i)
{
    if (!f_ASDVorh() || i < 1 || i > 31) return false;
    return EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 1;
}

bool f_NLVInItem(int a)
{
    if (!f_NLVActive()) return false;
    const auto& nlv = EDaten.KonzepE.NLV;
    if (nlv.EinbauOrt.Code == 12) return a == 0;
    const int kind = f_AKItemKind(a);
    if (kind == 0 || nlv.EinbauOrt.Code % 10 != kind) return false;
    const int nr = (kind == 1) ? a - 33 : a;
    return nlv.EinbauAbsNr.Code == nr;
}

bool f_SingleLineInstallation()
{
    return f_StrandCount() == 1 && f_WARaumCount() == 1 && f_HasVerbst();
}
