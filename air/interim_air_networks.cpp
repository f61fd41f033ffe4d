/*
 * Answers the base pressure difference of a network, deriving it only when bit 0 of State is set.
 */
#include "air/interim_air_networks.h"

#include "core/records/working_records.h"

double f_LvbDPLBasis(int n)
{
    if (n < 1 || n > 30) return 4.0;
    TZahl& d = EDaten.LvbE[n].dPLBasis;
    if ((d.State & 1) == 0) return d.Value;
    d.Value = EDaten.LvbE[n].MitBezugsWerz.Code < 1 ? 4.0 : 3.0;
    return d.Value;
}
