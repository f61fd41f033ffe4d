/*
 * Estimates the mean temperature of one wall layer by walking outwards from the flue gas.
 * f_CaseSectionTempProfile takes gas temperature, inner heat transfer and heat flux from a load
 * case in BDaten, which must already hold its results. For each layer the thickness helpers give
 * its place in the wall, f_LayerTempQuadratic a provisional temperature, and that temperature the
 * conductivity for the actual drop.
 */
#include "calc/walls/layer_temp_profile.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "calc/walls/materials.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

namespace {
bool valid(int a, int b) { return vx::flue_items::in_table(a) && (b == 1 || b == 2); }
bool used(const TSchichtE& l) { return l.Mat.Code >= 0; }
bool positive(double x) { return !f_IsUndefined(x) && x > 0; }
} // namespace

// In degrees Celsius the parabola equals Ti (1 - x/D)^2: 200 inside gives 112.5 at a quarter of D
// and 50 at half. Beyond D it rises again.
double f_LayerTempQuadratic(double Ti, double D, double x)
{
    if (!positive(D)) return Ti;
    const double x0 = 0, x1 = D / 2, x2 = D;
    const double y0 = Ti, y1 = vx::kCelsiusZero + 0.25 * (Ti - vx::kCelsiusZero), y2 = vx::kCelsiusZero;
    return y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) + y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
           y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
}

// An empty layer is skipped and the sum goes on, whereas f_LayerThicknessTotal stops there.
double f_LayerThicknessBefore(int a, int b, int n)
{
    if (!valid(a, b) || n < 2) return 0;
    double s = 0;
    for (int i = 1; i <= n - 1 && i <= 6; ++i)
        if (used(EDaten.AKManE[a].Schicht(b, i))) s += EDaten.AKManE[a].Schicht(b, i).Dicke.Value;
    return s;
}

double f_LayerThicknessTotal(int a, int b)
{
    if (!valid(a, b)) return 0;
    double s = 0;
    for (int i = 1; i <= 6; ++i) {
        const TSchichtE& l = EDaten.AKManE[a].Schicht(b, i);
        if (!used(l)) break;
        s += l.Dicke.Value;
    }
    return s;
}

double f_CaseSectionTempProfile(int a, int b, int n)
{
    if (!valid(a, b) || n < 1 || n > 6 || !used(EDaten.AKManE[a].Schicht(b, n))) return 0;
    if (!f_AKItemPresent(a)) return 0;
    const int c = f_NLCaseMode();
    if (c < 0 || c > 123) return 0;
    const int v = f_CaseIsMBVariant(c);
    const TBer& ber = BDaten.Ber[c];
    const TAKItemSection& sections = AKItemSections[a];
    double TE = 0, alpha = 0, Q = 0, L = 0;
    bool found = false;
    // Later sections overwrite earlier ones, so the last section with mass flow and length
    // supplies all the values.
    for (int k = 1; k <= sections.Anzahl && k <= 10; ++k) {
        const int s = sections.Nr[k];
        if (s < 0 || s > 950) continue;
        const TBA& ba = ber.A[s];
        const double len = ber.Abschnitt[s].L;
        // A section of length 0 carries no wall: its heat flux would be 0/0.
        if (!positive(ba.m) || !positive(len)) continue;
        TE = ba.TE[v];
        alpha = ba.alphaI;
        L = len;
        Q = ba.m * ba.cp[v] * (ba.TE[v] - ba.TA[v]);
        found = true;
    }
    const TItemB& item = ber.Item[a];
    if (!found || !positive(item.U) || !positive(alpha)) return 0;
    const double q = Q / (item.U * L); // W/m2 at the inner surface
    // The same heat flow passes a wall surface that grows outwards: the flux
    // at depth z is q Dh / (Dh + 2 z).
    const double Dh = positive(item.Dh) ? item.Dh : 4 * item.A / item.U;
    const TAKManE& p = EDaten.AKManE[a];
    const double D = f_LayerThicknessTotal(a, b);
    double Tprev = 0;
    int first = 0;
    double mean = 0;
    for (int i = 1; i <= n; ++i) {
        const TSchichtE& l = p.Schicht(b, i);
        if (!used(l)) continue;
        if (first == 0) first = i;
        const double S = f_LayerThicknessBefore(a, b, i);
        const double d = l.Dicke.Value;
        // This temperature only selects the conductivity; it starts from the gas temperature TE,
        // not from the inner surface.
        const double Tq = f_LayerTempQuadratic(TE, D, S + d / 2);
        const double lambda = f_MaterialLambda(l.Mat.Code, d, Tq);
        if (!positive(lambda)) return 0;
        // Up to mid-layer the heat crosses the inner film and half the layer: q = 400, alpha = 20,
        // d = 0.02 and lambda = 0.1 give 400 (0.05 + 0.1) = 60 K below TE.
        if (n == first) return TE - q * (1 / alpha + (d / 2) / lambda);
        if (i == first) {
            Tprev = TE - q * (1 / alpha + d / lambda);
            continue;
        }
        // Flux at the layer's outer face: q = 300, Dh = 0.2 and S + d = 0.05 leave 200.
        const double qi = positive(Dh) ? q * Dh / (Dh + 2 * (S + d)) : q;
        const double To = Tprev - d / lambda * qi;
        mean = Tprev - (Tprev - To) / 2;
        Tprev = To;
    }
    return f_IsUndefined(mean) ? 0 : mean;
}
