#include "air/tilted_windows.h"

#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

namespace {

bool valid_window(int a, int b) { return a >= 1 && a <= 30 && b >= 1 && b <= 9; }
bool category2(int a) { return EDaten.LvbE[a].LvbKategorie.Code == 2; }

// Opening-area rule: 150 cm2 up to 50 kW and 2 cm2 per kW above; a room
// air flow of 1.6 m3/h per kW.
constexpr double kA0 = 0.015;      // m2
constexpr double kPerKW = 0.0002;  // m2/kW
constexpr double kFlowPerKW = 1.6; // m3/h per kW

// State word of a value the program sets and the user may not change.
constexpr int kSetAndLocked = 129;

} // namespace

double f_KippFenArea(double B, double H, double S)
{
    if (!(B > 0) || !(H > 0) || !(S > 0)) return 0;
    // The gap along the top edge and the two triangular side gaps, never
    // more than the window itself.
    double A = S * B + S * H;
    if (A > B * H) A = B * H;
    return f_RoundDecimals(5, A);
}

double f_KippFenAirFlow(double B, double H, double S)
{
    const double A = f_KippFenArea(B, H, S);
    if (A < kA0) return 0;
    // The gap counts with 1/1.5 of its area.
    return f_RoundDecimals(1, ((A / 1.5 - kA0) / kPerKW + 50) * kFlowPerKW);
}

bool f_RaumHasKippFen(int a, int b)
{
    return valid_window(a, b) && !category2(a) && EDaten.LvbE[a].RaumE[b].RKippFenVorhE.Code == 2;
}

namespace {
template <typename F>
double sum_windows(int a, int b, F&& f)
{
    if (!f_RaumHasKippFen(a, b)) return 0;
    const TRaumE& r = EDaten.LvbE[a].RaumE[b];
    double s = 0;
    for (int i = 1; i <= r.RKippFenAnzE.Code && i <= 3; ++i) {
        const TKippFenE& k = r.RKippFenE[i];
        s += f(k.KippFenBreite.Value, k.KippFenHoehe.Value, k.KippFenSpalt.Value);
    }
    return s;
}
} // namespace

double f_RaumKippFenArea(int a, int b) { return sum_windows(a, b, f_KippFenArea); }
double f_RaumKippFenAirFlow(int a, int b) { return sum_windows(a, b, f_KippFenAirFlow); }

double f_OeffKippFenArea(int a, int b, int j)
{
    if (!valid_window(a, b) || (j != 1 && j != 2)) return 0;
    const TOeffBerE& o = EDaten.LvbE[a].RaumE[b].RLOeffBerE[j];
    return f_KippFenArea(o.KippFenBreite.Value, o.KippFenHoehe.Value, o.KippFenSpalt.Value);
}

double f_OeffKippFenEqArea(int a, int b, int j)
{
    if (!valid_window(a, b) || (j != 1 && j != 2)) return 0;
    const TOeffBerE& o = EDaten.LvbE[a].RaumE[b].RLOeffBerE[j];
    const double V = f_KippFenAirFlow(o.KippFenBreite.Value, o.KippFenHoehe.Value, o.KippFenSpalt.Value);
    return f_RoundDecimals(5, (V * 0.625 - 50) * kPerKW + kA0);
}

bool P_OeffFromKippFen(int a, int b, int j)
{
    if (!valid_window(a, b) || (j != 1 && j != 2)) return false;
    TRaumE& r = EDaten.LvbE[a].RaumE[b];
    TQuerschnittE& q = r.RLOeffE[j].QS;
    const bool set = !category2(a) && r.RLOeffBerE[j].OeffBerAuswahl.Code == 1;
    int state = 0;
    if (set) {
        q.AlterXY.Code = 2;
        q.QForm.Code = 3;
        q.QZ.Code = 1;
        q.QSV.Value = 1.0;
        q.QA.Value = f_OeffKippFenEqArea(a, b, j);
        q.Gitter.Code = 1;
        P_QUpdateDerived(q, false);
        state = kSetAndLocked;
    }
    q.QForm.State = state;
    q.QX.State = state;
    q.QY.State = state;
    q.QSV.State = state;
    q.QA.State = state;
    q.QZ.State = state;
    q.Gitter.State = state;
    return set;
}
