/*
 * Appends the name of each requested picture print to one shared list and leaves y unchanged.
 */
#include "print/interim_picture_prints.h"

void P_PrintSchema(int&, int) { vx::gInterimPicturePrints.Calls.emplace_back("P_PrintSchema"); }
void P_PrintTessmarPicture(int&, double) { vx::gInterimPicturePrints.Calls.emplace_back("P_PrintTessmarPicture"); }
void P_PrintPictoBand(int&) { vx::gInterimPicturePrints.Calls.emplace_back("P_PrintPictoBand"); }
