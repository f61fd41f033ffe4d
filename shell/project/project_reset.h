#pragma once
// Default project input data and the project reset: P_ResetProject turns the
// working project EDaten into a new, empty project, group by group in a fixed
// order, through the value-record initialisers. Arrays of equal elements are
// reset by writing element 1 and copying it (deep copies) into the others, so
// that a later increase of a count shows sensible values. The reset neither
// marks the project modified nor invalidates results; its callers do.
//
// Not written at all (they keep their values): the second element assignment
// E2B0, the Id of each sub-address and the portal fields PortalFilter,
// PortalPfadListe and PortalJpgURL of heat generators and products.
#include "core/records/project_record.h"
#include "shell/shell_service.h"

void P_ResetProject();

// P_InitValueRecord: shell/shell_service.h.

void P_ResetRSS();                        // RSSE[1]
void P_ResetRuB();                        // soot-fire data RuBE
void P_ResetObT();                        // surface-temperature data ObTE
void P_ResetAmbient();                    // UmgE and the outside air NL
void P_ResetAKProduct(int kind, int item); // default chimney product into AKManE[item], copied to AKManH[item]
void P_ResetWT(int n);                    // WTE[n]

