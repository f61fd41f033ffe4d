/*
 * Turns the flue wall into a chain of thin cells and follows their temperatures through a soot
 * fire, ending in a verdict: 1 when the outermost cell stays within the critical temperature, -1
 * when it exceeds it, 0 when there is none. f_IvsCalculate drives the work: it fills IvsParams,
 * builds and subdivides the layers, runs the course and keeps the verdict in IvsState. The course
 * first settles the wall at the operating state, then steps through the gas temperature curve.
 * Layers, cells and counters are shared state, so a new run overwrites the cells of the last.
 */
#include "modules/soot_fire/soot_fire.h"

#include "calc/context/engine_context.h"
#include "calc/walls/materials.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "modules/modules_service.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>

namespace vx {
TSootFireState gSootFire;
void reset_soot_fire_state() { gSootFire = TSootFireState{}; }
} // namespace vx

// The soot-fire results as the lower subsystems read them.
std::int32_t f_IvsState(std::int32_t index) { return index >= 1 && index <= 3 ? IvsState[index] : 0; }
// f_IvsCalculate refuses a kind whose state is not 0, so the states must be cleared before a
// course can run again.
void P_ClearIvsState() { IvsState.fill(0); }
std::string f_IvsDesignation() { return IvsDesignation; }

namespace {

// The transient model halves its time step while a cell would change by 20 K
// or more; below this step the wall cannot be followed (a property that
// makes the balance explode) and the course ends without a verdict.
constexpr double kMinStep = 1e-4;   // s
constexpr double kMaxCellStep = 20; // K
constexpr std::int32_t kStartStepLimit = 100000;
constexpr std::int32_t kCourseStepLimit = 1000000;

bool is_air_gap(const TRubLayer& r) { return r.MatGruppe == 5; }

// Contact resistance between two neighbouring cells or layers by their
// materials: an air gap next to a solid, the gap of code 510 with the larger
// resistance; none inside one material.
double contact_resistance(std::int32_t codeA, std::int32_t codeB)
{
    const bool airA = codeA / 100 == 5, airB = codeB / 100 == 5;
    if (airA != airB) return codeA == 510 || codeB == 510 ? 0.125 : 0.04348;
    if (codeA == codeB) return 0;
    return 0.001;
}

bool finite_positive(double x) { return std::isfinite(x) && x > 0; }

} // namespace

// ---- data and layers ---------------------------------------------------------------

void P_IvsDefaults()
{
    TRuBE& r = EDaten.RuBE;
    r.UmgTempE.Value = 310;
    r.AbgTemp1E.Value = 310;
    r.AbgTemp2E.Value = 310;
    r.RubTempE.Value = 1273;
    r.KriTempE.Value = 353;
    r.AnstiegE.Value = 10;
    r.DauerE.Value = 30;
    r.AbfallE.Value = 0;
    r.DurchmesserE.Value = 0.2;
    r.AnzLayerE.Code = 4;
    r.alfiE.Value = 17;
    r.alfaE.Value = 24;
    r.SchichtDmaxE.Value = 0.005;
    r.MitGrenzschichtenE.Code = 2;
    r.MitRussbrandVerlaufE.Code = 2;
    P_IvsQuantities();
    P_IvsInputChanged();
}

void P_IvsQuantities()
{
    TRuBE& r = EDaten.RuBE;
    // Temperatures are kept in K and read in degC; lengths in m, times in min.
    const auto set = [](TZahl& z, std::uint8_t quantity, std::uint8_t unit) {
        // A number that already has a quantity keeps it together with its unit, so repeated calls
        // change nothing.
        if (z.Quantity != 0) return;
        z.Quantity = quantity;
        z.Unit = unit;
    };
    for (TZahl* t : {&r.UmgTempE, &r.AbgTemp1E, &r.AbgTemp2E, &r.RubTempE, &r.KriTempE}) set(*t, vx::qTemperature, 2);
    for (TZahl* t : {&r.AnstiegE, &r.DauerE, &r.AbfallE}) set(*t, vx::qTimeMin, 1);
    for (TZahl* l : {&r.DurchmesserE, &r.SchichtDmaxE, &r.IVSBauhoehe}) set(*l, vx::qLength, 1);
    set(r.alfiE, vx::qHeatTransfer, 1);
    set(r.alfaE, vx::qHeatTransfer, 1);
    // Of a layer only the thickness is shown; its material values are data
    // of the material list.
    for (int i = 1; i <= 6; ++i) set(r.LayerE[i].Dicke, vx::qLength, 1);
}

void P_IvsResetDefaults()
{
    P_IvsDefaults();
    vx::gEngineContext.refreshPage();
}

void P_IvsInputChanged() { vx::gEngineContext.clearIvsResults(); }
void P_IvsDesignationChanged() { vx::gEngineContext.clearIvsResults(); }

// Insulation codes in the table get a quadratic in t, rounded to three decimals: code 420 at 100
// degC gives 0.039 + 0.01212 + 0.003125 = 0.054. Their thickness d plays no part. Other codes go
// to the material function, which is given the temperature in K.
double f_IvsLayerLambda(std::int32_t code, double d, double t)
{
    struct Poly {
        std::int32_t Code;
        double c0, c1, c2;
    };
    // Conductivity of the insulation materials over the temperature in degC.
    static constexpr Poly kInsulation[] = {
        {420, 0.039, 0.0001212, 3.125e-7},  {421, 0.037, 0.0001604, 5.911e-7}, {422, 0.036, 0.00006577, 3.821e-7},
        {423, 0.032, 0.000068, 4.0e-7},     {430, 0.036, 0.0001833, 5.064e-7}, {431, 0.037, 0.00004608, 3.312e-7},
        {432, 0.036, 0.00007542, 3.18e-7},  {433, 0.036, 0.0001257, 4.0e-7},  {440, 0.036, 0.00006594, 3.455e-7},
        {441, 0.036, 0.00006594, 3.455e-7}, {442, 0.037, 0.00005458, 3.061e-7},
    };
    for (const Poly& p : kInsulation)
        if (p.Code == code) return f_RoundDecimals(3, p.c0 + p.c1 * t + p.c2 * t * t);
    return f_MaterialLambda(code, d, t + vx::kCelsiusZero);
}

// Copies the filled layers into IvsLayers without gaps, then judges the whole input: layers 1 and
// 3 filled and 2 empty give rows 1 and 2. The reset also wipes the surface resistances, so
// f_IvsCalculate sets those afterwards.
bool f_IvsBuildLayers()
{
    for (int i = 0; i <= 6; ++i) IvsLayers[i] = TRubLayer{};
    IvsLayerCount = 0;
    const TRuBE& r = EDaten.RuBE;
    for (int i = 1; i <= 6; ++i) {
        const TLayerE& l = r.LayerE[i];
        if (l.Mat.Code < 0) continue;
        TRubLayer& row = IvsLayers[++IvsLayerCount];
        row.MatName = l.Mat.Text;
        row.Mat = l.Mat.Code;
        row.MatGruppe = l.Mat.Code / 100;
        row.Dicke = l.Dicke.Value;
        for (int k = 0; k <= 1; ++k) {
            row.xRho[static_cast<std::size_t>(k)] = l.xRho[k].Value;
            row.xLam[static_cast<std::size_t>(k)] = l.xLam[k].Value;
            row.xCp[static_cast<std::size_t>(k)] = l.xCp[k].Value;
        }
        row.xTmax1 = l.xTmax1.Value;
        row.xTmax2 = l.xTmax2.Value;
    }
    // An air gap cannot be the outer layer: nothing would carry the heat off.
    if (IvsLayerCount == 0 || IvsLayers[IvsLayerCount].MatGruppe == 5) return false;
    for (int i = 1; i <= IvsLayerCount; ++i) {
        const TRubLayer& l = IvsLayers[i];
        // xLam is not checked, because a second value of 0 or less selects the computed
        // conductivity in P_IvsLayerProperties.
        for (double x : {l.Dicke, l.xRho[0], l.xRho[1], l.xCp[0], l.xCp[1], l.xTmax1, l.xTmax2})
            if (f_RealLE(x, 0)) return false;
    }
    // The comparisons are false for an undefined value, which passes.
    if (f_RealLE(r.SchichtDmaxE.Value, 0)) return false;
    for (double t : {r.AbgTemp1E.Value, r.AbgTemp2E.Value, r.UmgTempE.Value, r.RubTempE.Value, r.KriTempE.Value})
        if (f_RealLE(t, vx::kCelsiusZero)) return false;
    if (f_RealLT(r.AnstiegE.Value, 0) || f_RealLT(r.AbfallE.Value, 0) || f_RealLE(r.DauerE.Value, 0)) return false;
    if (f_RealLE(r.DurchmesserE.Value, 0) || f_RealLE(r.alfiE.Value, 0) || f_RealLE(r.alfaE.Value, 0)) return false;
    // An undefined value passes the comparisons above; it, and a value no
    // page takes (from a damaged file), is no input either.
    using vx::TRange;
    const auto in = [](TRange range, double x) { return vx::in_range(range, x); };
    for (int i = 1; i <= IvsLayerCount; ++i)
        if (!in(TRange::SootLayerThickness, IvsLayers[i].Dicke)) return false;
    if (!in(TRange::SootDiameter, r.DurchmesserE.Value) || !in(TRange::SootSurfaceCoefficient, r.alfiE.Value) ||
        !in(TRange::SootSurfaceCoefficient, r.alfaE.Value))
        return false;
    if (!in(TRange::SootFlueGasTemperature, r.AbgTemp1E.Value) || !in(TRange::SootFlueGasTemperature, r.AbgTemp2E.Value) ||
        !in(TRange::SootAmbientTemperature, r.UmgTempE.Value) || !in(TRange::SootFireTemperature, r.RubTempE.Value))
        return false;
    // A rise or a fall of 0 min is a sudden change, as the standard soot
    // fire falls back at once.
    for (double t : {r.AnstiegE.Value, r.AbfallE.Value})
        if (!(t == 0 || in(TRange::SootFireTime, t))) return false;
    return in(TRange::SootFireTime, r.DauerE.Value);
}

// Sets the material values of rows 1 to n from their temperatures, which must be set before, then
// the conductances. K of row i belongs to the path from its middle to the middle of row i + 1; row
// 0 stands for the gas.
void P_IvsLayerProperties(Arr<TRubLayer, 0, 120>& rows, std::int32_t n)
{
    // Material values interpolated between 373 K and 1273 K, extrapolated
    // beyond.
    for (int i = 1; i <= n; ++i) {
        TRubLayer& r = rows[i];
        // At 823 K the weight is 0.5; at 310 K it is -0.07, so the line is carried on below the
        // first value.
        const double w = (r.T - 373) / 900;
        r.Rho = r.xRho[0] + (r.xRho[1] - r.xRho[0]) * w;
        r.Cp = r.xCp[0] + (r.xCp[1] - r.xCp[0]) * w;
        r.Lam = r.xLam[1] <= 0 ? f_IvsLayerLambda(r.Mat, r.Dicke, r.T - vx::kCelsiusZero) : r.xLam[0] + (r.xLam[1] - r.xLam[0]) * w;
    }
    if (n < 1) return;
    // RKontakt of rows 0 and n holds the surface resistance, in between the contact to the next
    // row. Half a thickness counts on each side because temperatures belong to cell middles.
    rows[0].K = 1 / (rows[1].Dicke / (2 * rows[1].Lam) + rows[0].RKontakt);
    for (int i = 1; i < n; ++i)
        rows[i].K = 1 / (rows[i].Dicke / (2 * rows[i].Lam) + rows[i].RKontakt + rows[i + 1].Dicke / (2 * rows[i + 1].Lam));
    rows[n].K = 1 / (rows[n].Dicke / (2 * rows[n].Lam) + rows[n].RKontakt);
}

// ---- soot-fire course ------------------------------------------------------------------

bool P_IvsSubdivideLayers(const Arr<TRubLayer, 0, 6>& layers, std::int32_t n, double xmax, bool boundary,
                          std::int32_t& m, Arr<TRubLayer, 0, 120>& cells)
{
    cells[0] = layers[0];
    m = 0;
    const auto add = [&](const TRubLayer& layer, double d) {
        if (m >= kIvsMaxCells) return false;
        cells[++m] = layer;
        cells[m].Dicke = d;
        return true;
    };
    const auto split = [&](const TRubLayer& layer, double r) {
        // The 1e-9 keeps an exact multiple from getting one cell too many: 0.010 m at 0.005 m
        // gives 2 cells, 0.012 m gives 3 of 0.004 m. The test on kd comes before the conversion to
        // int, which is undefined for NaN or a huge value.
        const double kd = std::trunc((r - 1e-9) / xmax) + 1;
        if (!(kd <= kIvsMaxCells)) return false;
        const int k = static_cast<int>(kd);
        for (int j = 0; j < k; ++j)
            if (!add(layer, r / k)) return false;
        return true;
    };
    n = std::clamp(n, 0, 6);
    if (!(xmax > 0)) return false;
    for (int i = 1; i <= n; ++i) {
        const TRubLayer& l = layers[i];
        const double d = l.Dicke;
        if (!std::isfinite(d)) return false;
        bool ok;
        if (!boundary) {
            ok = is_air_gap(l) || f_RealLE(d, xmax) ? add(l, d) : split(l, d);
        } else if (is_air_gap(l) || f_RealLT(d, 0.004)) {
            ok = add(l, d);
        } else if (f_RealLT(d, 0.006)) {
            ok = add(l, d / 2) && add(l, d / 2);
        } else {
            // Thin cells at both faces follow the steep gradients there.
            const double rest = d - 0.004;
            // A layer of 0.016 m at xmax 0.005 m becomes a cell of 2 mm, three of 4 mm and another
            // of 2 mm.
            ok = add(l, 0.002) && (f_RealGT(rest, xmax) ? split(l, rest) : add(l, rest)) && add(l, 0.002);
        }
        if (!ok) return false;
    }
    // Each cell was copied with the resistance of its layer, so the inner ones are set anew here.
    // The last cell is left out: it keeps the outer surface resistance.
    for (int i = 1; i < m; ++i) cells[i].RKontakt = contact_resistance(cells[i].Mat, cells[i + 1].Mat);
    return true;
}

// Relates the two faces of each cell to its middle surface, to which the heat balance refers. With
// D = 0.2 m and a first cell of 2 mm, fIn is 0.2 / 0.202 = 0.990 and fAus 0.204 / 0.202 = 1.010.
// The radius grows outward, so the cells must be ordered from the inside.
void P_IvsCellGeometry(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double D)
{
    double r = D / 2;
    for (int i = 1; i <= m; ++i) {
        TRubLayer& c = cells[i];
        const double d = c.Dicke;
        c.rIn = r;
        c.fIn = 2 * r / (2 * r + d);
        c.fAus = 2 * (r + d) / (2 * r + d);
        r += d;
    }
}

namespace {

enum class StepResult { Applied, TooSmall, BadProperties };

// One explicit step of the cell heat balances. The step is halved while a
// cell would change by 20 K or more (heating or cooling: an explicit scheme
// that overshoots in either direction oscillates); it never grows again.
StepResult time_step(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double& dt)
{
    // Properties come from the temperatures at the start of the step; halving alters only dt, so
    // they hold for every retry.
    P_IvsLayerProperties(cells, m);
    for (int i = 1; i <= m; ++i) {
        const TRubLayer& c = cells[i];
        if (!finite_positive(c.Lam) || !finite_positive(c.Rho * c.Cp)) return StepResult::BadProperties;
    }
    for (;;) {
        double maxdT = 0;
        for (int i = 1; i <= m; ++i) {
            TRubLayer& c = cells[i];
            // K of the cell before carries the heat in, the cell's own K carries it out. Cells 0
            // and m + 1 are read but not changed, so they act as given temperatures.
            const double in = cells[i - 1].K * c.fIn * (cells[i - 1].T - c.T);
            const double out = c.K * c.fAus * (c.T - cells[i + 1].T);
            c.dT = (in - out) / (c.Dicke * c.Rho * c.Cp) * dt;
            if (!std::isfinite(c.dT)) return StepResult::BadProperties;
            maxdT = std::max(maxdT, std::abs(c.dT));
        }
        if (maxdT < kMaxCellStep) break;
        // A change of 30 K at 10 s becomes 15 K at 5 s and is accepted. Starting from 10 s, the
        // seventeenth halving gives 0.000076 s, below the limit, and the attempt ends with no
        // temperature changed.
        dt /= 2;
        ++vx::gSootFire.IvsHalvings;
        if (dt < kMinStep) return StepResult::TooSmall;
    }
    // Applied after all changes are known, so that each cell is balanced against its neighbours'
    // old temperatures.
    for (int i = 1; i <= m; ++i) cells[i].T += cells[i].dT;
    return StepResult::Applied;
}

} // namespace

// Brings the cells to the operating state in two stages: a guess from resistances in series, then
// 4200 s of time steps between constant temperatures. The guess ignores the curvature, which the
// steps take in through fIn and fAus, so P_IvsCellGeometry must run first. After a failed step the
// course does not begin.
void P_IvsSteadyStart(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double Ti, double Ta)
{
    cells[0].MatName = f_Text1(st[32]);
    cells[0].Mat = -1;
    cells[m + 1].MatName = f_Text1(st[2443]);
    cells[m + 1].Mat = -1;
    cells[0].T = Ti;
    for (int i = 1; i <= m; ++i) cells[i].T = (Ti + Ta) / 2;
    cells[m + 1].T = Ta;

    // Steady conduction through the resistances in series.
    P_IvsLayerProperties(cells, m);
    double sum = 0;
    for (int i = 0; i <= m; ++i) {
        sum += 1 / cells[i].K;
        cells[i].RSumme = sum;
    }
    // The sum up to cell i - 1 reaches from the gas to the middle of cell i; at m + 1 the ratio is
    // 1 and gives Ta.
    for (int i = 1; i <= m + 1; ++i) cells[i].T = Ti - cells[i - 1].RSumme / cells[m].RSumme * (Ti - Ta);

    IvsStepCount = 0;
    IvsStepsOk = true;
    double t = 0, dt = 10;
    while (true) {
        const StepResult s = time_step(cells, m, dt);
        if (s != StepResult::Applied) {
            IvsStepsOk = false;
            IvsInputError = IvsInputError || s == StepResult::BadProperties;
            break;
        }
        t += dt;
        ++IvsStepCount;
        IvsStepsOk = IvsStepCount <= kStartStepLimit;
        if (t > 4200 - dt / 2 || !IvsStepsOk) break;
    }
    for (int i = 1; i <= m; ++i) cells[i].TStart = cells[i].T;
    cells[m + 1].TStart = Ta;
    if (IvsStepsOk) cells[0].TStart = Ti;
}

// Runs through operating state, linear rise, constant fire, linear fall and second operating
// state. With 310 K, 1273 K and a rise of 10 min, t = 300 s gives 310 + 0.5 * 963 = 791.5 K. A
// rise or fall of 0 min leaves its interval empty, so the division by its length is not reached.
double f_IvsGasTemperature(double t)
{
    const TIvsParams& p = IvsParams;
    const double t2 = 60 * p.Anstieg;
    const double t3 = t2 + 60 * p.Dauer;
    const double t4 = t3 + 60 * p.Abfall;
    if (f_RealLT(t, 0)) return p.TAbg1;
    if (f_RealLT(t, t2)) return p.TAbg1 + t / t2 * (p.TRub - p.TAbg1);
    if (f_RealLT(t, t3)) return p.TRub;
    if (f_RealLT(t, t4)) return p.TRub + (t - t3) / (t4 - t3) * (p.TAbg2 - p.TRub);
    return p.TAbg2;
}

// Takes subdivided cells, gives them geometry and a settled start, then follows them from start to
// end. Time 0 is where the gas begins to rise, so a negative start covers the operating state
// before the fire.
std::int32_t f_IvsSootFireCourse(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double start, double end)
{
    const TIvsParams& p = IvsParams;
    IvsStepCount = 0;
    IvsStepsOk = true;
    vx::gSootFire.IvsHalvings = 0;
    P_IvsCellGeometry(cells, m, p.Durchmesser);
    P_IvsSteadyStart(cells, m, p.TAbg1, p.TUmg);

    std::int32_t v = 0;
    if (IvsStepsOk) {
        for (int i = 1; i <= m; ++i) cells[i].TMax = cells[i].tTMax = cells[i].tUeber = cells[i].tUnter = 0;
        double t = 60 * start, dt = 10;
        bool above = false;
        double lastRow = 0;
        bool anyRow = false;
        for (;;) {
            cells[0].T = f_IvsGasTemperature(t);
            const StepResult s = time_step(cells, m, dt);
            if (s != StepResult::Applied) {
                IvsStepsOk = false;
                IvsInputError = IvsInputError || s == StepResult::BadProperties;
                break;
            }
            for (int i = 1; i <= m; ++i)
                if (cells[i].T > cells[i].TMax) cells[i].TMax = cells[i].T, cells[i].tTMax = t;
            TRubLayer& outer = cells[m];
            // A later rise over the critical temperature overwrites the earlier time. tUnter stays
            // 0 if the cell never falls back below it.
            if (!above && outer.T > p.TKrit) outer.tUeber = t, above = true;
            if (above && outer.T < p.TKrit) outer.tUnter = t, above = false;
            // About one course row per minute.
            const double mark = f_RoundDecimals(1, t / 600);
            // One decimal of t / 600 is 60 s. anyRow lets the first row in, because the marks
            // start negative while lastRow starts at 0.
            if (!anyRow || mark > lastRow) {
                anyRow = true;
                lastRow = mark;
                // The course grows by pairs of time in min and temperature in degC, the form
                // f_IvsCourseValue reads. It is appended to, so the cells must arrive with an
                // empty one.
                const std::string time = f_RealToStr(f_RoundDecimals(1, t / 60)) + ";";
                for (int j = 0; j <= m; ++j)
                    cells[j].Verlauf += time + f_RealToStr(f_RoundDecimals(1, cells[j].T - vx::kCelsiusZero)) + ";";
            }
            t += dt;
            ++IvsStepCount;
            IvsStepsOk = IvsStepCount <= kCourseStepLimit;
            if (t > 60 * end - dt / 2 || !IvsStepsOk) break;
        }
        // The outermost cell alone is judged, by its highest temperature; a value equal to the
        // critical one still passes.
        v = f_RealGT(cells[m].TMax, p.TKrit) ? -1 : 1;
        // A course cut short has no verdict, even if the critical temperature was already
        // exceeded.
        if (!IvsStepsOk) v = 0;
    }
    if (v != 0) UserCfg.DruRUB.Code = 2;
    // The loop records no maxima for the two outside nodes, but the result table prints them.
    cells[0].TMax = p.TRub;
    cells[m + 1].TMax = p.TUmg;
    return v;
}

// Runs one course and returns its verdict. A return of 0 can mean a kind out of range, a state
// already set, unusable input or a course without result; a kept verdict is read through
// f_IvsState. Kinds 2 and 3 use the same standard data.
std::int32_t f_IvsCalculate(std::int32_t kind)
{
    if (kind < 1 || kind > 3 || IvsState[kind] != 0) return 0;
    for (int i = 1; i <= 6; ++i) IvsLayers[i].MatName.clear();
    for (int i = 0; i <= 120; ++i) IvsCells[i] = TRubLayer{};
    IvsCellCount = 0;
    IvsState[1] = 0;
    IvsState[2] = 0;

    TRuBE& r = EDaten.RuBE;
    TIvsParams& p = IvsParams;
    if (kind == 1) {
        p.TUmg = r.UmgTempE.Value;
        p.TAbg1 = r.AbgTemp1E.Value;
        p.TAbg2 = r.AbgTemp2E.Value;
        p.TRub = r.RubTempE.Value;
        p.TKrit = r.KriTempE.Value;
        p.Anstieg = r.AnstiegE.Value;
        p.Dauer = r.DauerE.Value;
        p.Abfall = r.AbfallE.Value;
    } else {
        // The standard soot fire of the designation: 10 min rise to 1000 degC,
        // 30 min at it, then back to the operating state at once.
        p.TUmg = p.TAbg1 = p.TAbg2 = 310;
        p.TRub = 1273;
        p.TKrit = 353;
        p.Anstieg = 10;
        p.Dauer = 30;
        p.Abfall = 0;
    }
    p.Durchmesser = r.DurchmesserE.Value;
    p.AlfaI = 17;
    p.AlfaA = 24;

    IvsInputError = !f_IvsBuildLayers();
    IvsLayers[0].RKontakt = 1 / p.AlfaI;
    IvsLayers[IvsLayerCount].RKontakt = 1 / p.AlfaA;

    std::int32_t v = 0;
    if (!IvsInputError) {
        r.MitGrenzschichtenE.Code = 2;
        r.SchichtDmaxE.Value = 0.005;
        IvsInputError = !P_IvsSubdivideLayers(IvsLayers, IvsLayerCount, r.SchichtDmaxE.Value,
                                              r.MitGrenzschichtenE.Code == 2, IvsCellCount, IvsCells);
    }
    if (!IvsInputError) {
        v = f_IvsSootFireCourse(IvsCells, IvsCellCount, -10, 71);
        if (IvsInputError) v = 0; // a material value unusable at the temperatures reached
        IvsState[kind] = v;
        if (kind == 1 && v != 0) P_IvsResultTables();
    }
    if (IvsInputError) {
        // Kind 1 alone tells the user; the other kinds return 0 without a message.
        if (kind == 1) f_MeldOK(3, f_Text1(st[2320]), 10150);
        return 0;
    }
    return v;
}
