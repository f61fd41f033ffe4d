/*
 * Tests for a single-line installation and otherwise clears the second fan's presence,
 * manufacturer and type; its other data stay stored.
 */
#include "chimney/fan_options.h"

#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"

bool f_SingleLineInstallation() { return f_StrandCount() <= 1 && f_WARaumCount() <= 1 && f_HasVerbst(); }

void P_DropVEVUnlessSingleLine()
{
    if (f_SingleLineInstallation()) return;
    TKonzepE& k = EDaten.KonzepE;
    k.VEVVorh.Code = 1;
    k.VEV.Hersteller.Code = -1;
    k.VEV.Hersteller.Text.clear();
    k.VEV.Typ.Code = -1;
    k.VEV.Typ.Text.clear();
}
