#pragma once
// The outlet position page (117): the outlet fitting, the questions of the
// own and of a neighbouring building (answers or dimensions, each group with
// its sketch) and the wind pressure at the outlet. It also registers the
// chimney surroundings, cladding, outlet-fitting and flue-gas damper pages.
#include <cstdint>

class TvxForm;

// Builder of page 117.
void PA_SchoPage117(TvxForm& form);
// The page body: rows top-down from the label column the geometry gives.
void P_BuildOutletPositionPage(TvxForm& form);

// Builders of pages 118 and 121: the outlet fitting rows, reached from the
// outlet position page and from the surroundings page.
void PA_SchoPage118(TvxForm& form);
void PA_SchoPage121(TvxForm& form);

// Registers the builders of pages 84, 85 and 117 to 121.
void P_RegisterOutletPositionPages();
