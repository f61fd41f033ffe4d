#pragma once
// The pages of the free-standing flue: the wall layers (145, the module's
// top page), the basic data (146 and 147), the soot-fire results with the
// outer-surface diagram (148), the course of any wall position (149), the
// result tables (150) and the designation after EN 13084-7 (151 and 107).
// Every input row ends in P_IvsInputChanged (the designation rows in
// P_IvsDesignationChanged), which clears the verdicts before the rebuild.
#include <cstdint>

class TvxForm;

void PA_IvsWallLayers(TvxForm& form);
void PA_IvsBasis(TvxForm& form);
void P_IvsRowsFlueGas(TvxForm& form, std::int32_t& y, std::int32_t column);
void P_IvsRowsSootFire(TvxForm& form, std::int32_t& y, std::int32_t column);
void PA_IvsResults(TvxForm& form);
void PA_IvsSootFire(TvxForm& form);
void PA_IvsResultTables(TvxForm& form);
void PA_IvsEn13084_7(TvxForm& form);

// The buttons of page 145: the designation (action 31) and the soot-fire
// check (action 29), each committing the active input first.
void P_IvsDesignationButton();
void P_IvsCalculateButton();

// The typical thickness range (m) of a wall layer by its material code.
void P_IvsTypicalThickness(std::int32_t materialCode, double& low, double& high);

// Registers the builders of pages 107 and 145..151.
void P_RegisterSootFirePages();
