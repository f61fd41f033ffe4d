// The characteristic diagrams of the two fans: the curve at the reference
// speed, the curve at the set speed and the parabola of the flue system
// through the operating point of a case, on the print engine's diagram.
#include "chimney/fan_curves.h"

#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "chimney/chimney_state.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "print/print_service.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The texts of the fan diagram, by their number in the text table.
namespace fan_diagram_text {
constexpr int VolumeFlow = 66;       // Volume flow
constexpr int Characteristic = 1343; // Characteristic | Fan characteristic
} // namespace fan_diagram_text

// The y caption of a fan's diagram: "Fan pressure".
constexpr std::int64_t kFanPressureCaption = 96804;
// The last calculation case of the record.
constexpr int kLastCase = 123;

using PressureAt = double (*)(int, double, double);
using CurveValue = double (*)(double, double);

struct FanKind {
    const TSKV& (*fan)();
    PressureAt pressure;
    CurveValue value;
    const TGeblaeseB& (*operating)(const TBer&);
};

const TSKV& skv() { return EDaten.KonzepE.SKV; }
const TSKV& vev() { return EDaten.KonzepE.VEV; }
const TGeblaeseB& skv_point(const TBer& b) { return b.SKV; }
const TGeblaeseB& vev_point(const TBer& b) { return b.VEV; }
const FanKind kSkv{skv, f_SKVPressureAt, f_SKVCurveValue, skv_point};
const FanKind kVev{vev, f_VEVPressureAt, f_VEVCurveValue, vev_point};

double curve_ref(const FanKind& k, double x)
{
    const TSKV& f = k.fan();
    const double ref = f.DrehzahlBezug.Value;
    if (f_RealLT(x, k.value(f.Vmin0.Value, ref)) || f_RealGT(x, k.value(f.Vmax0.Value, ref))) return 0;
    return k.pressure(FanDiagramCase, x, ref);
}

double curve_set(const FanKind& k, double x)
{
    const TSKV& f = k.fan();
    const double n = f.Drehzahl.Value;
    if (f_RealLT(x, k.value(f.Vmin0.Value, n)) || f_RealGT(x, k.value(f.Vmax0.Value, n))) return 0;
    return k.pressure(FanDiagramCase, x, n);
}

double system_curve(const FanKind& k, double x)
{
    if (ResultsValid == 0) return 0;
    const TGeblaeseB& op = k.operating(BDaten.Ber[f_IsEFBCalc() ? 0 : 1]);
    if (!(op.V > 0)) return 0;
    return x * x * op.P / (op.V * op.V);
}

// The case's operating point, where the fan works against the flue system:
// on the system curve where it meets the fan's curve. A fan too small for
// the installation runs beyond its map; the x axis then reaches the
// operating volume flow, so that the point and the system curve up to it
// are in sight.
void mark_operating_point(TDiagRec& d, const TGeblaeseB& op)
{
    if (!std::isfinite(op.V) || !std::isfinite(op.P) || !(op.V > 0)) return;
    if (op.V > d.XMax) {
        d.XMax = f_RoundUpToDigits(2, op.V * 1.05);
        P_DiagRangeTicks(d.XMin, d.XMax, d.XTicks);
        d.CurveXTo[2] = d.XMax;
    }
    d.PointShown = true;
    d.PointX = op.V;
    d.PointY = op.P;
}

void fan_diagram(const FanKind& kind, TDiagRec& d, int k, bool second)
{
    const TSKV& f = kind.fan();
    P_DiagInit(d);
    d.Width = 236;
    d.Height = 180;
    d.MarginLeft = 40;
    d.MarginBottom = 40;
    const double n = f.Drehzahl.Value;
    const double ref = f.DrehzahlBezug.Value;
    // The speed ratio of the x range; a missing reference speed keeps the
    // catalogue range.
    const double c = f_RealGT(ref, 0) && std::isfinite(n / ref) ? n / ref : 1.0;
    d.XMin = f_CutToDigits(2, c * f.Vmin0.Value);
    d.XMax = f_RoundUpToDigits(2, c * f.Vmax0.Value);
    P_DiagRangeTicks(d.XMin, d.XMax, d.XTicks);
    d.YMin = 0;
    if (second)
        d.YMax = f_RoundUpToDigits(2, f_VEVCurveMax(d, k, n));
    else
        d.YMax = f_RoundUpToDigits(2, std::max(0.0, std::round(kind.pressure(k, f.Vmin0.Value, n))));
    P_DiagRangeTicks(d.YMin, d.YMax, d.YTicks);
    d.XCaption = f_Text1(st[fan_diagram_text::VolumeFlow]) + " (m\xB3/h)";
    // The pressure the fan delivers, not the draught of the flue.
    d.YCaption = f_MeldText(kFanPressureCaption) + " (Pa)";
    d.CurveFunc[1] = second ? f_VEVCurveSet : f_SKVCurveSet;
    d.CurveColour[1] = 216 | (73 << 8) | (64 << 16);
    d.CurveWidth[1] = 2;
    d.CurveXFrom[1] = kind.value(f.Vmin0.Value, n);
    d.CurveXTo[1] = kind.value(f.Vmax0.Value, n);
    if (ResultsValid != 0 && k >= 0) {
        FanDiagramCase = k;
        d.CurveFunc[2] = second ? f_VEVSystemCurve : f_SKVSystemCurve;
        d.CurveColour[2] = 143 | (151 << 8) | (199 << 16);
        d.CurveWidth[2] = 1;
        d.CurveXFrom[2] = d.XMin;
        d.CurveXTo[2] = d.XMax;
        d.CurveCount = 2;
        if (k <= kLastCase) mark_operating_point(d, kind.operating(BDaten.Ber[k]));
    } else {
        FanDiagramCase = -1;
        if (std::fabs(n - ref) <= 1e-9) {
            d.CurveCount = 1;
        } else {
            d.CurveFunc[2] = second ? f_VEVCurveRef : f_SKVCurveRef;
            d.CurveColour[2] = 197 | (217 << 8) | (239 << 16);
            d.CurveWidth[2] = 2;
            d.CurveXFrom[2] = kind.value(f.Vmin0.Value, ref);
            d.CurveXTo[2] = kind.value(f.Vmax0.Value, ref);
            d.CurveCount = 2;
        }
    }
    d.DiagHint = f_Text2(st[fan_diagram_text::Characteristic]);
}

} // namespace

double f_SKVCurveRef(double x) { return curve_ref(kSkv, x); }
double f_SKVCurveSet(double x) { return curve_set(kSkv, x); }
double f_SKVSystemCurve(double x) { return system_curve(kSkv, x); }
double f_VEVCurveRef(double x) { return curve_ref(kVev, x); }
double f_VEVCurveSet(double x) { return curve_set(kVev, x); }
double f_VEVSystemCurve(double x) { return system_curve(kVev, x); }

void P_SKVKennlinienDiagram(TDiagRec& diagram, int k) { fan_diagram(kSkv, diagram, k, false); }
void P_VEVKennlinienDiagram(TDiagRec& diagram, int k) { fan_diagram(kVev, diagram, k, true); }

double f_VEVCurveMax(const TDiagRec& diagram, int k, double n)
{
    const int steps = std::min((diagram.Width - diagram.MarginLeft) / 5, 80);
    if (steps <= 0) return 0;
    const double h = (diagram.XMax - diagram.XMin) / steps;
    double m = 0;
    if (!(h > 0) || !std::isfinite(h)) return std::max(m, f_VEVPressureAt(k, diagram.XMin, n));
    // Sample i at XMin + i h: a running sum would drift and could drop the
    // last point or add one beyond the range.
    for (int i = 0; i <= steps; ++i) m = std::max(m, f_VEVPressureAt(k, diagram.XMin + i * h, n));
    return m;
}
