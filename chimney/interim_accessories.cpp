#include "chimney/interim_accessories.h"

#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"

bool f_ASDVorh() { return EDaten.KonzepE.ASDVorh.Code == 2; }

bool f_ASDInVerb(int i)
{
    if (!f_ASDVorh() || i < 1 || i > 31) return false;
    return EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 1;
}

bool f_SingleLineInstallation()
{
    return f_StrandCount() == 1 && f_WARaumCount() == 1 && f_HasVerbst();
}
