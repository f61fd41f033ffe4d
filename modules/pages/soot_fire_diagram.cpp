// The temperature-time diagram of a soot-fire course on the print engine's
// diagram: the course at one wall position and, with the gas, the
// flue-gas temperature of the fire.
#include "modules/soot_fire/soot_fire.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "modules/soot_fire/soot_fire_state.h"
#include "print/print_service.h"
#include "texts/texts_state.h"

#include <algorithm>

namespace {

// The texts of the page, by their number in the text table.
namespace soot_diagram_text {
constexpr int SootFire = 2130;                // Soot fire:
constexpr int TemperatureC = 2377;            // Temperature in °C
constexpr int FlueGasLayerTemperature = 2378; // flue-gas and layer temperature
constexpr int TemperatureCourseLayer = 2379;  // Temperature course of the layer
constexpr int TimeMin = 2685;                 // Time in min
} // namespace soot_diagram_text

bool valid_row(std::int32_t row) { return row >= 0 && row <= 120; }

} // namespace

void P_IvsSootFireDiagram(TDiagRec& d, std::int32_t row, bool withGas)
{
    P_DiagInit(d);
    d.CurveCount = withGas ? 2 : 1;
    d.Width = 300;
    d.Height = 200;
    d.MarginLeft = 40;
    d.MarginBottom = 40;
    d.XCaption = st[soot_diagram_text::TimeMin];
    d.YCaption = st[soot_diagram_text::TemperatureC];
    d.XMin = -10;
    d.XMax = 70;
    d.XTicks = "L1 -10;L1 0;L1 10;L1 20;L1 30;L1 40;L1 50;L1 60;L2 " +
               f_RealToStr(f_RoundDecimals(0, EDaten.RuBE.DauerE.Value));
    d.YMin = 0;
    const double tc = f_RoundDecimals(0, EDaten.RuBE.KriTempE.Value - vx::kCelsiusZero);
    double cover = std::max(tc, valid_row(row) ? IvsCells[row].TMax - vx::kCelsiusZero : 0.0);
    if (withGas) cover = std::max(cover, IvsParams.TRub - vx::kCelsiusZero - 10);
    P_DiagNiceTicks(d.YMax, d.YTicks, cover);
    // A marked line at the critical temperature while it is not lost in the
    // lowest quarter of the axis.
    if (d.YMax < 4 * tc) d.YTicks += ";L2 " + f_RealToStr(tc);
    IvsDiagRow = row;
    d.CurveXFrom[1] = d.XMin;
    d.CurveXTo[1] = d.XMax;
    d.CurveFunc[1] = f_IvsRowCourse;
    d.CurveColour[1] = (64 << 16) | (73 << 8) | 216;
    d.CurveWidth[1] = 2;
    d.DiagHint = st[soot_diagram_text::TemperatureCourseLayer];
    if (withGas) {
        d.CurveXFrom[2] = d.XMin;
        d.CurveXTo[2] = d.XMax;
        d.CurveFunc[2] = f_IvsGasCourse;
        d.CurveColour[2] = (199 << 16) | (151 << 8) | 143;
        d.CurveWidth[2] = 1;
        d.DiagHint = st[soot_diagram_text::SootFire] + " " + st[soot_diagram_text::FlueGasLayerTemperature];
    }
}
