#pragma once
// Heat-generator data take-over: the heat-generator selection row writes a
// catalogue appliance into the buffer EDaten.WerzH[w] (w = 1..30); after a
// selection the buffer's part-load values are completed and taken over into
// the working record EDaten.WerzE[w] by the take-over rule of
// value_takeover.h; before a heat-generator page shows, values still coming
// from the catalogue are refreshed. Load index 1 is the minimal load, 2 the
// nominal load.
#include "heaters/heaters_service.h"
#include "heaters/value_takeover.h"

#include <vector>

// Their WerzH[w] counterparts in 81 slots, the governed fields of the
// heat-generator selection row.
void P_WerzFieldPtrs(int w, AKFieldTable& table);
// The 12 governed fields of the flue-gas heat exchanger EDaten.WTE[a].
void P_WTEFieldPtrs(int a, AKFieldTable& table);

// refresh false after a new selection (completes WerzH, takes it over, sets
// the air-flue connection, the draught diverter and the combustion-air
// draught, and the portal texts while the portal index is loaded); refresh
// true renews the working values still marked as from the catalogue.
void P_SyncWerzData(int w, bool refresh);

// The catalogue appliance states a combustion-air draught (never an open
// fireplace, category 80).
bool f_WerzHasAirPressure(int w);
// Pa: the combustion-air draught PWVbrLuft at the load, with the fixed
// values of a few catalogue appliances whose sheets give none.
double f_WerzAirPressure(int w, int load);
