#pragma once
// The free-standing flue part of the printout: the product with its wall
// layers and the verdict, the soot-fire temperature course and the data of
// the calculation after EN 13084.

void P_PrintIvsPartTitle(int& y, bool blankLinesFirst);
void P_PrintIvsWallLayers(int& y);
void P_PrintIvsSootFire(int& y);
void P_PrintIvsInputData(int& y);
