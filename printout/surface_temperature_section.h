#pragma once
// The surface-temperature part of the printout: the sketch, the build-up of
// the flue item, the insulation and the wall with the resulting surface
// temperature, the notices and the boundary conditions.

void P_PrintObtPartTitle(int& y, bool blankLinesFirst);
void P_PrintObtSketch(int& y);
void P_PrintObtResults(int& y);
void P_PrintObtNotices(int& y);
void P_PrintObtConditions(int& y);
