#pragma once
// The pages of the surface-temperature check: the overview with the live
// sketch (page 152) and one page each for the flue part (153), the
// insulation (154) and the building wall (155).
#include "core/base/arr.h"
#include "core/records/cross_section_records.h"
#include "core/values/value_records.h"
#include "ui/forms/widgets/input_row.h"

#include <cstdint>
#include <string>

class TvxForm;

namespace vx {
struct TSurfacePagesState {
    // The usual thickness of the insulation or wall material chosen last
    // (m); an empty layer takes it, then it goes back to 0.
    TZahl LayerThicknessTake{};
};
inline TSurfacePagesState gSurfacePages;
void reset_surface_pages();
} // namespace vx

inline TZahl& LayerThicknessTake = vx::gSurfacePages.LayerThicknessTake;

void PA_ObTOverview(TvxForm& form);  // page 152
void PA_ObTWall(TvxForm& form);      // page 153, the flue part
void PA_ObTShell1(TvxForm& form);    // page 154, the insulation
void PA_ObTShell2(TvxForm& form);    // page 155, the building wall
void PA_ObTSurfaceTemperature(TvxForm& form);
void PA_ObTFluePart(TvxForm& form);
void PA_ObTInsulation(TvxForm& form);

// Columns of the part pages.
std::int32_t f_ObTPageColumns();
// The material text of the first layer with a material; "no layer" without.
void P_ObTFirstLayerMaterialText(const Arr<TSchichtE, 1, 6>& layers, int highest, std::string& text);
// The layer rows (wall kind 1) or the shell rows (wall kind 2) of a part:
// kind 1 flue part, 2 insulation, 3 wall.
void P_ObTLayerRows(TvxForm& form, std::int32_t& y, std::int32_t x, bool band, TRowProc onChange, int kind,
                    int highest, Arr<TSchichtE, 1, 6>& layers, TMantelE& shell, int wallKind, std::int32_t first);
// A chosen insulation or wall material fills an empty layer thickness with
// its usual thickness.
void P_ObTTakeLayerThickness();
// The paint action of the sketch panel.
void P_PaintObTSketch(vx::widgets::TCanvas& canvas);

// Registers the builders of pages 152 to 155.
void P_RegisterSurfacePages();
