/*
 * Calculates the combustion air on its way through the air sections of one load case:
 * temperatures, density, velocity, friction and heat transfer, for two temperature slots.
 * P_CalcAnnularAirSide walks the section chain of each heat generator and gives each section the
 * outlet temperature of the one before it. A gap or separate air shaft of sufficient length and
 * suitable product goes to detailed_slot, which steps along the gap; the rest goes to
 * f_CalcAnnularAirSection, which iterates on mean values and hands sections without length or item
 * to still_air_section. Results are kept in BDaten.Ber[c].L, while the flue-gas values in Ber[c].A
 * are read and must be there first. Slot 1 has to precede slot 2, which reuses its heat transfer
 * coefficient.
 */
#include "chimney/annular_air_side.h"

#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kSlots = 1360;
constexpr double kSigma = 5.67e-8; // W/(m2 K4) Stefan-Boltzmann constant

bool valid_section(std::int32_t s) { return s >= 1 && s <= 950; }

// The product data set of an item, or -1.
std::int32_t product_of(std::int32_t item)
{
    if (item < 0 || item > 95) return -1;
    const std::int32_t m = f_AKManIndexOfItem(item);
    return (vx::flue_items::in_table(m)) ? m : -1;
}

// Accepts items up to 185, while product_of stops at 95, so an item can have an air path and yet
// no product. P_CalcAnnularAirSide therefore tests both.
std::int32_t air_path_of(std::int32_t item)
{
    if (item < 0 || item > 185) return 0;
    return AKItemSections[item].LuftWeg;
}

// The outer contour of a cross-section: sides enlarged by twice and the
// corner radius by once the thickness of the shell around it.
TQuerschnittE enlarged(const TQuerschnittE& q, double t)
{
    TQuerschnittE o = q;
    TQuerschnittE base = q;
    f_QArea(base, true, false); // the corner radius the section really has
    // A side of 0.20 m in a shell of 0.03 m becomes 0.26 m, and a corner radius of 0.02 m becomes
    // 0.05 m. The radius is read from base because f_QArea has settled it there, while o still
    // holds the value as entered.
    o.QX.Value = q.QX.Value + 2.0 * t;
    o.QY.Value = q.QY.Value + 2.0 * t;
    o.EckenRadius.Value = base.EckenRadius.Value + t;
    o.EckenRadius.State = 0;
    return o;
}

// The cross-section is passed by value since f_QArea can write to its argument; the product record
// must not change through a query.
double area_of(TQuerschnittE q) { return f_QArea(q, true, false); }
double perimeter_of(TQuerschnittE q) { return f_QPerimeter(q, true, false); }
double hydraulic_of(const TQuerschnittE& q) { return f_QHydraulicDiameter(q, true); }

// The reference temperature an air section cools or warms towards:
// slot 1 the case's design outside temperature, slot 2 the flue gas beside it.
double reference_temperature(const TBer& ber, std::int32_t s, int j)
{
    return j == 1 ? ber.TuD : ber.A[s].TM[1];
}

// The geometry the detailed model needs.
struct gap_geometry {
    double e1 = 0, e2 = 0;            // -  emissivities
    double df = 0;                    // m  hydraulic diameter of the flue
    double Uio = 0, dio = 0, rio = 0; // m  outer contour of the flue pipe
    double Us = 0, ds = 0, rs = 0;    // m  the shaft
    double dso = 0;                   // m  outer contour of the shaft
    double R1 = 0, R2 = 0;            // m2 K/W shells
    double dgap = 0;                  // m
    double b = 0;                     // m  the wall the separate air shaft shares with the flue
    bool detailed = false;
};

// Path 1 is a gap around the flue pipe, path 2 an air shaft beside the flue. The common values are
// formed first, then the path 2 branch overwrites several of them, so the order of its lines
// counts.
gap_geometry geometry_of(std::int32_t m, int path)
{
    gap_geometry g{};
    const TAKManE& p = EDaten.AKManE[m];
    g.e1 = f_GapSurfaceEmissivity(m, 1);
    g.e2 = f_GapSurfaceEmissivity(m, 2);
    g.df = hydraulic_of(p.QS[1]);
    const TQuerschnittE pipeOut = enlarged(p.QS[1], p.Mantel[1].Dicke.Value);
    g.Uio = perimeter_of(pipeOut);
    g.dio = hydraulic_of(pipeOut);
    g.rio = g.dio / 2.0;
    g.Us = perimeter_of(p.QS[2]);
    g.ds = hydraulic_of(p.QS[2]);
    g.rs = g.ds / 2.0;
    g.dso = hydraulic_of(enlarged(p.QS[2], p.Mantel[2].Dicke.Value));
    g.R1 = p.Mantel[1].Wdw.Value;
    g.R2 = p.Mantel[2].Wdw.Value;
    if (path == 1) {
        // The gap's hydraulic diameter is the difference of the two diameters: a 0.20 m shaft
        // around a pipe of 0.14 m outer diameter gives 0.06 m.
        g.dgap = g.ds - g.dio;
        g.detailed = true;
    } else {
        g.detailed = f_IsConcentricProduct(p.Kategorie.Code);
        g.b = std::max(p.QS[2].QX.Value, p.QS[2].QY.Value);
        // The shared wall b is taken off the shaft's perimeter, and rio is the radius of a circle
        // with what remains. With ds and b both 0.2 m, Us is 0.428 m and rio about 0.068 m.
        g.Us = 3.14 * g.ds - g.b;
        g.rio = g.Us / 6.28;
        g.dio = g.dio * g.b / (3.14 * g.df);
        g.dgap = g.ds;
    }
    return g;
}

// A section of 2.5 m is cut into steps of 0.025 m and one of 0.5 m into steps of 0.05 m. The
// result 1 tells P_CalcAnnularAirSide not to use the detailed model.
int sub_steps(double L)
{
    if (f_RealGE(L, 1.0)) return 100;
    if (f_RealGE(L, 0.1)) return 10;
    return 1;
}

// The detailed model of one slot: the gap is walked in n - 1 sub-steps,
// each warming the air by convection from the flue pipe and by the share of
// the pipe's radiation that the shaft surface passes on to the air.
void detailed_slot(TBer& ber, std::int32_t s, std::int32_t item, int path, const gap_geometry& g, double L,
                   int n, double Tin, int j)
{
    const int v = j - 1;
    TBA& air = ber.L[s];
    const TBA& flue = ber.A[s];
    const TItemB& ai = ber.ItemL[item];
    // The height shares are fractions of the section length; scaled here in
    // copies only, so that they never compound from slot to slot or step to step.
    const double ha = ai.FZone[3] * L;
    // Both limits are heights above x = 0. With L = 10 m and shares of 0.5 and 0.3 in FZone[3] and
    // FZone[2], ha is 5 m and hb 8 m.
    const double hb = (ai.FZone[3] + ai.FZone[2]) * L;
    double W1 = flue.m;
    // Beside a separate air shaft just the part of the flue facing the shared wall counts, so the
    // gas flow is reduced by the ratio of b to the flue's circumference.
    if (path == 2) W1 *= g.b / (3.14 * g.df);
    const double W2 = flue.cp[v];
    const double C = 7.02398467 * air.m;
    const double Tg = flue.TM[v];
    // Above this resistance the shared wall is treated as passing no heat: the air keeps its entry
    // temperature and the walk is skipped.
    if (path == 2 && g.R1 > 0.65) {
        air.TE[v] = air.TM[v] = air.TA[v] = Tin;
        return;
    }
    if (path == 2 && g.R1 < g.R2) {
        // Here the air temperature follows from the mean flue-gas temperature alone and Tin is not
        // used. A gas at 400 K gives about 301.7 K for entry, mean and outlet.
        air.TE[v] = air.TM[v] = air.TA[v] = 1.0 / (1.0 / 390.0 + 0.3 / Tg);
        return;
    }
    const double delta = L / n;
    const auto gas_at = [&](double x) { return f_QuadraticThroughThreePoints(flue.TE[v], flue.TM[v], flue.TA[v], L, x); };
    double T = Tin, sum = Tin;
    for (int k = 1; k <= n - 1; ++k) {
        // The gas enters at x = 0 and the air at x = L, so the air is followed against the gas,
        // from L - delta down to delta.
        const double x = L - k * delta;
        const double lam = f_AirConductivity(T), cp = f_AirSpecificHeat(T), nu = f_AirViscosity(T);
        const double Pr = std::clamp(nu * cp / lam, 0.6, 1.5);
        // The lower bound keeps Re - 1000 in the Nusselt formula positive when the flow is slow.
        // At 2300 the friction value xi below comes to about 0.05.
        const double Re = std::max(2300.0, C * g.dgap / (ai.A * nu));
        const double xi = std::min(3.0, std::pow(1.82 * std::log10(Re) - 1.64, -2.0));
        const double Nu = 0.86 * ((xi / 8.0) * (Re - 1000.0) * Pr /
                                  (1.0 + 12.7 * std::sqrt(xi / 8.0) * (std::pow(Pr, 2.0 / 3.0) - 1.0))) *
                          (1.0 + std::pow(g.rio / L, 2.0 / 3.0)) * std::pow(g.rio / g.rs, 0.16);
        const double alpha = lam * Nu / g.dio;
        const double Tgm = gas_at(x + delta / 2.0);
        const double lamG = 0.0223 + 6.5e-5 * (Tgm - vx::kCelsiusZero);
        const double dg = ber.Item[item].Dh;
        // Three resistances in series, air side, gas side and pipe shell, with the two film terms
        // referred to the flue diameter dg.
        const double ki = 1.0 / (dg / (g.dio * alpha) + dg / (lamG * flue.Nu) + g.R1);
        const double Qi = g.Uio * L * ki / n * (Tgm - T);
        const double Tx0 = gas_at(x), Tx1 = gas_at(x + delta);
        // What the gas loses between x and x + delta, less the convective part Qi, is taken as the
        // heat the pipe radiates to the shaft.
        const double Qg = (Tx0 - Tx1) * W1 * W2 - Qi;
        const double Tw1 = Tx0 - (ki / alpha) * (Tx0 - T);
        const double X = n * ((1.0 / g.e2 - 1.0) * (g.dio / g.ds) + 1.0 / g.e1) * Qg / (kSigma * g.Uio * L);
        const double t4 = std::pow(Tw1, 4.0);
        // For X above t4 the difference would be negative and its fourth root NaN, so that case
        // takes the root of the sum.
        const double Tw2 = X <= t4 ? std::pow(t4 - X, 0.25) : std::pow(X + t4, 0.25);
        const double alphaO = x > hb ? 23.0 : 8.0;
        const double ko = path == 1 ? 1.0 / (g.ds / (g.dso * alphaO) + g.R2)
                                    : 1.0 / (g.ds / (g.dso * alphaO) + g.R1 * g.b / g.Us + (g.Us - g.b) * g.R2 / g.Us);
        // The surroundings change with height: 293 K below ha, freezing point up to hb, and the
        // air's entry temperature above it, where the larger outer coefficient 23 applies as well.
        double Tx = x < ha ? 293.0 : (x < hb ? vx::kCelsiusZero : Tin);
        if (path == 2) Tx = ((g.Us - g.b) * Tx + g.b * Tx0) / g.Us;
        const double Qo = g.Us * L * ko / n * (Tw2 - Tx);
        const double Qs = g.Us * L / n * (lam * Nu / g.ds) * (Tw2 - T);
        // The shaft surface splits the radiated heat between the air and the outside in the ratio
        // of Qs to Qo. With Qs = 3, Qo = 1 and Qg = 8, the air receives 6.
        const double share = Qs / (Qs + Qo) * Qg;
        T = T + (Qi + share) / (C * cp);
        sum += T;
    }
    air.TE[v] = Tin;
    // The sum holds Tin and the n - 1 step results, n values in all, so dividing by n gives their
    // mean. Density, velocity and k are not written by this model.
    air.TM[v] = sum / n;
    air.TA[v] = T;
}

} // namespace

double f_AirSpecificHeat(double T)
{
    const double t = T - vx::kCelsiusZero;
    return 1006.0 + 0.04 * t;
}

double f_AirViscosity(double T)
{
    // Callers form Pr as this value times cp over conductivity, so it is the dynamic viscosity. T
    // is in kelvin; at 20 °C the result is about 1.593e-5.
    const double t = T - vx::kCelsiusZero;
    return 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
}

double f_AirConductivity(double T)
{
    const double t = T - vx::kCelsiusZero;
    return 0.0243 + 7.8421e-5 * t - 2.07755e-8 * t * t;
}

double f_QuadraticThroughThreePoints(double y0, double y1, double y2, double a, double x)
{
    const double h = a / 2.0;
    // A section without length would divide by zero below, so the first value is returned.
    // Otherwise the curve meets y0 at 0, y1 at a / 2 and y2 at a: for 500, 450 and 420 over a =
    // 10, x = 2.5 gives 472.5.
    if (f_RealEQ(a, 0.0)) return y0;
    return y0 * (x - h) * (x - a) / ((0 - h) * (0 - a)) + y1 * (x - 0) * (x - a) / ((h - 0) * (h - a)) +
           y2 * (x - 0) * (x - h) / ((a - 0) * (a - h));
}

double f_GapSurfaceEmissivity(std::int32_t m, int side)
{
    if (m < 0 || m > 95) return 0.9;
    const TAKManE& p = EDaten.AKManE[m];
    std::int32_t code;
    if (side == 1) {
        int layer = 6;
        // Looks for the outermost layer in use, the one facing the gap. If layer 4 is the first
        // with code -1, layer 3 counts; with six filled layers it is the sixth. An empty shell
        // falls back to layer 1, whose -1 leads to the default 0.9.
        for (int i = 1; i <= 6; ++i) {
            if (p.Schicht(1, i).Mat.Code == -1) {
                layer = std::max(1, i - 1);
                break;
            }
        }
        code = p.Schicht(1, layer).Mat.Code;
    } else {
        code = p.Schicht(2, 1).Mat.Code;
    }
    switch (code) {
    case 200: return 0.1; // bright metal
    case 210: case 211: case 212: case 214: case 219: return 0.6;
    case 230: case 231: case 232: case 239: return 0.3;
    default: return 0.9;
    }
}

bool f_IsConcentricProduct(std::int32_t code) { return code == 36100 || code == 38100; }

double f_RatioOrZero(double a, double b, double c)
{
    // Computes c / (a * b) and gives 0 for a zero divisor. still_air_section uses it for density
    // from pressure and for velocity from mass flow.
    if (f_RealNE(a, 0.0) && f_RealNE(b, 0.0)) return c / b / a;
    return 0.0;
}
double f_RatioOrZeroB(double a, double b, double c) { return f_RatioOrZero(a, b, c); }

double f_AnnularHydraulicValue(std::int32_t c, std::int32_t s)
{
    if (!valid_section(s)) return 0.0;
    const std::int32_t item = BDaten.Ber[c].LAbschnitt[s].Item;
    const std::int32_t m = product_of(item);
    if (m < 0) return 0.0;
    const TAKManE& p = EDaten.AKManE[m];
    const double outer = area_of(p.QS[2]);
    if (air_path_of(item) != 1) return outer;
    // The result is an area: the shaft's cross-section less the pipe with its shell. For other air
    // paths the whole shaft counts, and 0 stands for an invalid section or a missing product.
    return outer - area_of(enlarged(p.QS[1], p.Mantel[1].Dicke.Value));
}

namespace {

// A section without length or without its annular item: the air in it
// stands at the design outside temperature and exchanges no heat (k and K
// undefined); its flow values are still given for the friction of the
// passage.
bool still_air_section(std::int32_t c, std::int32_t s, int j, double pj, double A, double dh, double r)
{
    TBA& a = BDaten.Ber[c].L[s];
    const int v = j - 1;
    a.TE[v] = a.TM[v] = a.TA[v] = EDaten.UmgE.TuD.Value;
    if (f_RealLE(a.TM[v], 0.0)) return false;
    a.rhoM[v] = a.rhoE[v] = a.rhoA[v] = f_RatioOrZeroB(a.TM[v], vx::kRDryAir, pj);
    if (f_RealLE(a.rhoM[v], 0.0) || f_RealLE(A, 0.0)) return false;
    const double area = f_AnnularHydraulicValue(c, s);
    a.wM[v] = a.wE[v] = a.wA[v] = f_RatioOrZero(a.rhoM[v], area, a.m);
    a.cp[v] = f_AirSpecificHeat(a.TM[v]);
    // Friction and material numbers are stored once per section, not per slot, so slot 1 alone
    // writes them.
    if (j == 1) {
        a.lambdaA = f_AirConductivity(a.TM[v]);
        a.etaA = f_AirViscosity(a.TM[v]);
        const vx::TFlowNumbers flow = vx::flow_numbers(a.lambdaA, a.etaA, a.cp[v], a.wM[v], dh, a.rhoM[v]);
        a.Pr = flow.Pr;
        a.Re = flow.Re;
        a.psi = f_FrictionColebrook(a.Re, r, dh);
        a.psiGlatt = f_FrictionSmooth(a.Re);
        a.Nu = a.alphaI = Undefiniert;
    }
    a.k[v] = a.KK[v] = Undefiniert;
    return true;
}

} // namespace

// Returns false when the section, slot, item, entry temperature, density or area cannot be used;
// values written before that point stay in the record.
bool f_CalcAnnularAirSection(std::int32_t c, std::int32_t w, std::int32_t s, double Tin, int j)
{
    (void)w;
    if (!valid_section(s) || (j != 1 && j != 2)) return false;
    TBer& ber = BDaten.Ber[c];
    TBA& a = ber.L[s];
    const int v = j - 1;
    const std::int32_t item = ber.LAbschnitt[s].Item;
    if (item < 0 || item > 185) return false;
    const TItemB& it = ber.ItemL[item];
    const double L = ber.LAbschnitt[s].L;
    const double pj = ber.pL[v];
    const double A = it.A, U = it.U, dh = it.Dh, r = it.r;
    a.R = vx::kRDryAir;
    if (f_RealGT(L, 0.0) && f_AKItemPresent(item)) {
        if (f_RealLE(Tin, 0.0)) return false;
        a.TE[v] = Tin;
        a.TM[v] = Tin;
        double alphaPrev = -1.0;
        bool last = false;
        // The mean temperature and the material values depend on each other. Pass 1 starts from
        // Tin and later passes use the mean just found; slot 2 has no convergence test and runs
        // all three.
        for (int pass = 1; pass <= 3; ++pass) {
            if (pass == 3) last = true;
            const double tref = reference_temperature(ber, s, j);
            a.cp[v] = f_AirSpecificHeat(a.TM[v]);
            a.rhoM[v] = pj / vx::kRDryAir / a.TM[v];
            if (f_RealLE(a.rhoM[v], 0.0) || f_RealLE(A, 0.0)) return false;
            a.wM[v] = a.m / A / a.rhoM[v];
            if (j == 1) {
                const double lam = f_AirConductivity(a.TM[v]);
                const double nu = f_AirViscosity(a.TM[v]);
                a.lambdaA = lam;
                a.etaA = nu;
                const vx::TFlowNumbers flow = vx::flow_numbers(lam, nu, a.cp[v], a.wM[v], dh, a.rhoM[v]);
                a.Pr = flow.Pr;
                a.Re = flow.Re;
                a.psi = f_FrictionColebrook(a.Re, r, dh);
                a.psiGlatt = f_FrictionSmooth(a.Re);
                const vx::TInnerTransfer inner = vx::inner_transfer(lam, nu, flow, a.psi, a.psiGlatt, a.wM[v], dh,
                                                                    a.rhoM[v], L, f_NormSeries2(),
                                                                    vx::nusselt_entry_term(dh, L));
                a.Nu = inner.Nu;
                a.alphaI = inner.alpha;
                // Without a gap diameter or a length the air has no heat
                // transfer: an error of the section, flagged at once.
                if (!(f_RealGT(dh, 0.0) && f_RealGT(L, 0.0))) {
                    last = true;
                    BDaten.Fehler = 1;
                }
                if (!f_IsUndefined(a.alphaI) && !(a.alphaI > 0.0 && std::isfinite(a.alphaI))) {
                    // A smooth wall gives psi = 0 and no heat transfer
                    // formula: an error of the section, not a division by 0.
                    a.Nu = a.alphaI = Undefiniert;
                    last = true;
                    BDaten.Fehler = 1;
                }
                // Stops at a change below 1 percent: from 5.00 to 5.04 is 0.8 percent. The start
                // value -1 cannot pass for convergence with a positive coefficient.
                if (std::fabs(1.0 - a.alphaI / alphaPrev) < 0.01) last = true;
                alphaPrev = a.alphaI;
                // The minimum is applied after alphaPrev is stored, so convergence is judged on
                // the calculated value and not on the raised one.
                if (f_NormSeries2() && !f_IsEFBCalc() && a.alphaI < 4.0) a.alphaI = 4.0;
            }
            const double alpha = a.alphaI;
            // A coefficient of 5 and a wall resistance of 0.3 give k = 1 / (0.2 + 0.3) = 2. In
            // slot 2 the coefficient is the one left by slot 1.
            a.k[v] = f_IsUndefined(alpha) ? Undefiniert : 1.0 / (1.0 / alpha + a.RWand[v]);
            if (f_RealGT(a.m, 0.0))
                a.KK[v] = f_IsUndefined(a.k[v]) ? Undefiniert : U * a.k[v] * L / a.m / a.cp[v];
            else
                a.KK[v] = 0.0;
            const double K = a.KK[v];
            if (f_IsUndefined(K)) {
                a.TM[v] = a.TA[v] = Undefiniert;
            } else if (f_RealLE(std::fabs(K), 0.0)) {
                // With K near zero the air keeps its entry temperature; the formula for the mean
                // would divide by K.
                a.TM[v] = a.TA[v] = a.TE[v];
            } else if (f_RealGT(std::fabs(K), 99.0)) {
                a.TM[v] = a.TA[v] = tref;
            } else {
                // Exponential approach to tref and its mean over the length. With entry 273 K,
                // tref 373 K and K = 1, the mean is about 309.8 K and the outlet about 336.2 K.
                a.TM[v] = (a.TE[v] - tref) / K * (1.0 - std::exp(-K)) + tref;
                a.TA[v] = (a.TE[v] - tref) * std::exp(-K) + tref;
            }
            a.rhoE[v] = pj / vx::kRDryAir / a.TE[v];
            a.rhoA[v] = pj / vx::kRDryAir / a.TA[v];
            a.wE[v] = a.m / A / a.rhoE[v];
            a.wA[v] = a.m / A / a.rhoA[v];
            if (last) {
                // The last pass has just moved the mean temperature, so cp, density and velocity
                // are renewed for it. This cp comes from the section's coefficients and CO2, not
                // from f_AirSpecificHeat as during the passes.
                a.cp[v] = f_SpecificHeatFromCoeffs(TCpCoeffs{a.Koeff[1], a.Koeff[2], a.Koeff[3], a.Koeff[4]},
                                                   a.CO2, a.TM[v]);
                if (f_RealLE(a.cp[v], 0.0)) return false;
                a.rhoM[v] = pj / vx::kRDryAir / a.TM[v];
                a.wM[v] = a.m / A / a.rhoM[v];
                break;
            }
        }
        return true;
    }
    return still_air_section(c, s, j, pj, A, dh, r);
}

void P_CalcAnnularAirSide(std::int32_t c)
{
    TBer& ber = BDaten.Ber[c];
    const TSectionChainHalf& first = WerzSectionChains[1].Luft;
    for (std::int32_t w = 1; w <= f_WerzCount() && w <= 30; ++w) {
        const bool active = f_WerzActiveInCase(c, w);
        const TSectionChainHalf& ch = WerzSectionChains[w].Luft;
        for (std::int32_t i = 1; i <= kSlots && ch.Abschnitte[i] != 0; ++i) {
            const std::int32_t s = ch.Abschnitte[i];
            if (!valid_section(s)) continue;
            const std::int32_t item = ber.LAbschnitt[s].Item;
            const std::int32_t m = product_of(item);
            const int path = air_path_of(item);
            const double L = ber.LAbschnitt[s].L;
            gap_geometry g{};
            // geometry_of indexes the product table with m, so an item without a product must not
            // get there.
            const bool gapPath = (path == 1 || path == 2) && m >= 0;
            if (gapPath) g = geometry_of(m, path);
            const int n = sub_steps(L);
            for (int j = 1; j <= 2; ++j) {
                const int v = j - 1;
                // The entry temperature follows the first heat generator's
                // chain, as the norm's worked procedure does.
                double tin = EDaten.UmgE.TuD.Value;
                if (i > 1) {
                    const std::int32_t prev = first.Abschnitte[i - 1];
                    // An invalid predecessor gives 0, which f_CalcAnnularAirSection refuses as an
                    // entry temperature.
                    tin = valid_section(prev) ? ber.L[prev].TA[v] : 0.0;
                }
                // A generator out of operation fills in just those temperatures that are still 0,
                // so values an active generator has already given to a shared section survive.
                if (!active) {
                    const double tref = reference_temperature(ber, s, j);
                    TBA& a = ber.L[s];
                    for (double* t : {&a.TE[v], &a.TM[v], &a.TA[v]})
                        if (*t == 0.0) *t = tref;
                    continue;
                }
                if (n > 1 && gapPath && g.detailed)
                    detailed_slot(ber, s, item, path, g, L, n, tin, j);
                else
                    f_CalcAnnularAirSection(c, w, s, tin, j);
            }
        }
    }
}
