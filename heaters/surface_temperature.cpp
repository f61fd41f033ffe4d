#include "heaters/surface_temperature.h"

#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "core/notices/notices.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/format/value_format.h"

namespace {

constexpr double kFrost = 273;          // K: no heat flows out of gas this cold
constexpr double kLimitNormal = 358;    // K: 85 degC in normal operation
constexpr double kLimitSootFire = 373;  // K: 100 degC under soot-fire conditions
constexpr double kSootFireGas = 1273;   // K: flue gas of a soot fire
constexpr double kWallNoticeR = 2.5;    // m2 K/W

TObTE& obt() { return EDaten.ObTE; }

bool flue_part_usable()
{
    const TObTAKE& p = obt().AKE;
    return f_ShellHasValues(p.MArt.Code, p.Mantel, p.Schicht);
}

bool insulation_usable()
{
    const TObTDaemmE& d = obt().DaemmE;
    return d.Vorhanden.Code != 2 || f_ShellHasValues(d.MArt.Code, d.Mantel, d.Schicht);
}

bool wall_usable()
{
    const TObTWandE& w = obt().WandE;
    return f_ShellHasValues(w.MArt.Code, w.Mantel, w.Schicht);
}

std::string temperature(double T) { return f_FmtValueUnit(12, 2, T); }

bool automatic(std::int32_t state) { return (state & 3) == 3; }

} // namespace

bool f_ObTInputsComplete()
{
    return f_RealGT(obt().Te.Value, kFrost) && flue_part_usable() && insulation_usable() && wall_usable();
}

double f_ObTSurfaceTemperature()
{
    TObTE& o = obt();
    double result = Undefiniert, Rak = Undefiniert, Rd = Undefiniert, Rw = Undefiniert;
    const bool complete = f_ObTInputsComplete();
    if (complete) {
        if (o.WandE.InnenAussen.Code == 1) {
            o.alfa.Value = o.BasisE.alfaR.Value;
            o.Tu.Value = o.BasisE.TuR.Value;
        } else if (o.WandE.InnenAussen.Code == 2) {
            o.alfa.Value = o.BasisE.alfaA.Value;
            o.Tu.Value = o.BasisE.TuA.Value;
        }
        Rak = f_WallResistance(o.AKE.QS, o.AKE.MArt.Code, o.AKE.Mantel, true, o.AKE.Schicht);
        Rd = o.DaemmE.Vorhanden.Code == 1 ? 0 : f_ShellResistanceSum(o.DaemmE.MArt.Code, o.DaemmE.Mantel, o.DaemmE.Schicht);
        Rw = f_ShellResistanceSum(o.WandE.MArt.Code, o.WandE.Mantel, o.WandE.Schicht);
        const double ai = o.alfi.Value, aa = o.alfa.Value;
        if (f_RealGT(ai, 0) && f_RealGT(aa, 0) && !f_IsUndefined(Rak) && !f_IsUndefined(Rd) && !f_IsUndefined(Rw)) {
            // Temperature divider: the surface lies behind the wall and the
            // outer film, so its share of the fall Te - Tu is A / B.
            const double A = 1 / aa + Rw;
            const double B = 1 / ai + Rak + Rd + Rw + 1 / aa;
            if (f_RealGT(B, 0)) result = o.Tu.Value + (o.Te.Value - o.Tu.Value) * A / B;
        }
    }

    P_ClearObTHinweis();
    if (f_IsUndefined(result)) {
        std::int32_t id = 40990;
        if (!complete) {
            // Name the first part whose values cannot be used; too cold a flue
            // gas counts against the flue part.
            if (!f_RealGT(o.Te.Value, kFrost) || !flue_part_usable())
                id = 40991;
            else if (!insulation_usable())
                id = 40992;
            else
                id = 40993;
        } else if (f_IsUndefined(Rak)) {
            id = 40991;
        } else if (f_IsUndefined(Rd)) {
            id = 40992;
        } else if (f_IsUndefined(Rw)) {
            id = 40993;
        }
        P_AddObTHinweis(id, {}, 0);
        return result;
    }

    const double r = f_RoundDecimals(1, result);
    const double L = f_RealGE(o.Te.Value, kSootFireGas) ? kLimitSootFire : kLimitNormal;
    P_AddObTHinweis(40900, {temperature(kLimitNormal), temperature(kLimitSootFire)}, 0);
    P_AddObTHinweis(40910, {}, 0);
    if (f_RealGT(Rw, kWallNoticeR)) P_AddObTHinweis(40920, {f_FmtValueUnit(16, 1, kWallNoticeR), temperature(L)}, 0);
    P_AddObTHinweis(f_RealGT(result, L) ? 40930 : 40932, {temperature(r), temperature(L)}, 0);
    return result;
}

double f_ObTPartThickness(int mart, const TMantelE& mantel, const Arr<TSchichtE, 1, 6>& layers, int highest)
{
    if (mart == 2) return mantel.Dicke.Value;
    if (mart != 1) return 0;
    double s = 0;
    // highest is the last index of a list counted from 0 (5 for six layers).
    for (int i = 1; i <= 6 && i <= highest + 1; ++i)
        if (layers[i].Mat.Code >= 0) s += layers[i].Dicke.Value;
    return s;
}

void P_ObTUpdateLambdas(int mart, TMantelE& mantel, Arr<TSchichtE, 1, 6>& layers)
{
    if (mart == 1) {
        for (int i = 1; i <= 6; ++i) {
            TSchichtE& l = layers[i];
            if (l.Mat.Code >= 0 && automatic(l.Wlz.State))
                l.Wlz.Value = f_MaterialLambda(l.Mat.Code, l.Dicke.Value, kFrost);
        }
    } else if (mart == 2) {
        // A shell code above 100 carries its resistance in hundredths.
        if (mantel.Bez.Code >= 0 && automatic(mantel.Wdw.State)) mantel.Wdw.Value = (mantel.Bez.Code - 100) * 0.01;
    }
}
