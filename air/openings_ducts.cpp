/*
 * Converts between loads, flows and opening areas, and calculates the air flow through ducts of up
 * to three sections. The opening rule is a straight line used in both directions, with grilles
 * handled by a separate factor. For a duct, lvb_duct gathers pointers into the project and result
 * records, f_LKanFlow prepares the geometry and solves the pressure balance, and the equivalent
 * area is derived from that flow. P_LKanSize runs this chain repeatedly until the duct reaches a
 * wanted area. Since the view points into the shared records, these calculations change them.
 */
#include "air/openings_ducts.h"

#include "air/network_model.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/physics/ambient_air.h"
#include "calc/record/calc_data.h"
#include "calc/physics/flue_gas_properties.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kOutsideAirTemp = 273; // K
// The base flow of an area: 4 Pa across the bare area.
constexpr double kBasePressure = 4.0; // Pa

// Undefiniert is an ordinary double, so it has to be ruled out before the comparison.
bool given_positive(double x) { return !f_IsUndefined(x) && f_RealGT(x, 0.0); }

// Square metres, the area the rule gives at a load of 50.
double base_area(int category) { return category == 2 ? 0.03 : 0.015; }

// The area of one end opening or section as the preparation stored it.
double result_area(const TLKanB* r) { return r ? r->A : Undefiniert; }

void store_geometry(TLKanB& r, TQuerschnittE& q, double roughness)
{
    r.A = f_QArea(q, true, true);
    r.U = f_QPerimeter(q, true, true);
    r.Dh = f_QHydraulicDiameter(q, true);
    r.FormFaktor = f_FormFactor(q.QForm.Code);
    r.r = roughness;
}

// The value of a field without its state word: an opening's sizes stay
// marked as set by the program whatever the duct's state words say.
template <typename T> void take_value(T& to, const T& from)
{
    const std::int32_t state = to.State;
    to = from;
    to.State = state;
}

// An opening that takes over the duct's cross-section keeps its own grille.
void take_section(TQuerschnittE& to, const TQuerschnittE& from)
{
    take_value(to.QForm, from.QForm);
    take_value(to.QX, from.QX);
    take_value(to.QY, from.QY);
    take_value(to.QSV, from.QSV);
    take_value(to.QA, from.QA);
    take_value(to.QZ, from.QZ);
}

// Gives all sections in use and both end openings the same pair of values; sections beyond the
// count keep what they had.
void store_last_pressures(const vx::TLKanView& d, double Pr, double Pg)
{
    for (int i = 1; i <= d.count; ++i) {
        d.sectionResults[i]->Abschnitt.PR = Pr;
        d.sectionResults[i]->Abschnitt.PG = Pg;
    }
    for (TOeffB* o : {d.inletResult, d.outletResult}) {
        o->Abschnitt.PR = Pr;
        o->Abschnitt.PG = Pg;
    }
}

} // namespace

// ---- the opening-area rule ------------------------------------------------------------

double f_OeffAreaForLoad(int category, bool withMinimum, double Q)
{
    // Each unit of load above 50 adds 0.0002 m2 to the base area: a load of 100 in category 1
    // gives 0.01 + 0.015 = 0.025. Without the minimum the line continues downwards, so a load of 0
    // gives 0.005, and it is cut at zero below a load of -25.
    const double A0 = base_area(category);
    double A = (Q - 50.0) * 0.0002 + A0;
    if (withMinimum && f_RealLT(A, A0)) A = A0;
    if (f_RealLT(A, 0.0)) A = 0.0;
    return A;
}

double f_OeffLoadForArea(int category, bool withMinimum, double A)
{
    // The line solved for the load: 0.025 in category 1 gives back 100. With the minimum, an area
    // under the base area supports no load at all, so 0.014 yields 45 and is returned as 0, not as
    // 50.
    double q = (A - base_area(category)) / 0.0002 + 50.0;
    if (withMinimum && f_RealLT(q, 50.0)) q = 0.0;
    if (f_RealLT(q, 0.0)) q = 0.0;
    return q;
}

double f_OeffMinArea(int category) { return base_area(category); }

double f_OeffAreaForLoadMin(int category, double Q)
{
    // Gives the same areas as f_OeffAreaForLoad with its minimum switched on.
    if (f_RealLT(Q, 50.0)) return base_area(category);
    return (Q - 50.0) * 0.0002 + base_area(category);
}

double f_OeffAreaForFlow(int category, int type, bool withMinimum, double V)
{
    // A flow of 1.6 stands for one unit of load, hence 0.625. Type 1 looks up twice the flow and
    // halves the area: a flow of 160 in category 1 gives 0.045 / 2 = 0.0225, while type 2 gives
    // 0.025. Other types give 0.
    if (type == 1) return f_OeffAreaForLoad(category, withMinimum, V * 2.0 * 0.625) * 0.5;
    if (type == 2) return f_OeffAreaForLoad(category, withMinimum, V * 0.625);
    return 0.0;
}

double f_OeffFlowForArea(int category, int type, bool withMinimum, double A)
{
    // Mirrors f_OeffAreaForFlow step by step, so the doubling, the halving and the factor 1.6 must
    // be changed in both together.
    if (type == 1) return f_OeffLoadForArea(category, withMinimum, A * 2.0) * 0.5 * 1.6;
    if (type == 2) return f_OeffLoadForArea(category, withMinimum, A) * 1.6;
    return 0.0;
}

double f_ShareFactor(int type, double a, double b)
{
    if (f_RealEQ(b, 0.0)) return a;
    if (f_RealEQ(a, 0.0)) return 1.0;
    if (type == 1) {
        // For a = b the ratio is 0.5, so type 1 gives 0.75 and type 2 gives 0.5.
        const double q = a / (a + b);
        return 1.0 - q * q;
    }
    if (type == 2) return b / (a + b);
    return 0.0;
}

// ---- grilles and openings ---------------------------------------------------------------

double f_EffFromGrossArea(bool hasGrid, double share, double A)
{
    // The share is the part the grille closes: 0.05 with a share of 0.3 leaves 0.035. A share of 1
    // leaves no opening and is answered as undefined.
    if (!hasGrid) return A;
    if (f_RealEQ(share, 1.0)) return Undefiniert;
    return A * (1.0 - share);
}

double f_GrossFromEffArea(bool hasGrid, double share, double A)
{
    if (!hasGrid) return A;
    // Here the check also prevents a division by zero.
    if (f_RealEQ(share, 1.0)) return Undefiniert;
    return A / (1.0 - share);
}

int f_RaumWaysSameKind(int a, int b)
{
    if (a < 1 || a > 30 || b < 1 || b > 9) return 1;
    const TRaumE& r = EDaten.LvbE[a].RaumE[b];
    const int zu = r.RZulArtE.Code % 10, ab = r.RAblArtE.Code % 10;
    // Exhaust codes 13 and 23 count as ducts, since they end in 3. Two fans give 1, as do mixed
    // ways and bad indices.
    return ((zu == 2 && ab == 2) || (zu == 3 && ab == 3)) ? 2 : 1;
}

void P_SetOpeningArea(int a, int b, int j, double A)
{
    if (a < 1 || a > 30 || b < 1 || b > 9 || j < 1 || j > 2) return;
    TQuerschnittE& q = EDaten.LvbE[a].RaumE[b].RLOeffE[j].QS;
    // The count divides the area among the openings; none stands for one.
    const int count = std::max(1, q.QZ.Code);
    // An effective area of 0.035 with a grille share of 0.3 needs 0.05 gross, so two openings get
    // 0.025 each.
    q.QA.Value = f_GrossFromEffArea(q.Gitter.Code == 2, q.GitterAnteil.Value, A) / count;
    P_QUpdateSides(q);
    // Rounded last, so P_QUpdateSides works from the unrounded area.
    q.QA.Value = f_RoundDecimals(5, q.QA.Value);
}

void P_SetFanFlowForArea(int a, int k, int type, double A)
{
    if (a < 1 || a > 30 || k < 1 || k > 2) return;
    const int category = EDaten.LvbE[a].LvbKategorie.Code;
    EDaten.LvbE[a].LGeblE[k].Volstrom.Value =
        f_RoundDecimals(1, f_OeffFlowForArea(category, type, !f_LvbAllKKK(a), A));
}

// ---- air state ------------------------------------------------------------------------------

double f_DuctAirTemperature() { return vx::kStandardAirKelvin; }
double f_DuctAirDensity() { return f_AirDensityAtTemp(f_DuctAirTemperature()); }
// The pressure is taken at the outside temperature and only T varies. Called with 273 K it gives
// the outside density against which f_LKanFlow weighs the air in the duct.
double f_AirDensityAtTemp(double T) { return f_AirDensity(f_AirPressureAtTemp(kOutsideAirTemp), T); }

// ---- air ducts ------------------------------------------------------------------------------

bool f_LKanOeffHasGrid(const TOeffE& inlet, const TOeffE& outlet)
{
    return inlet.QS.Gitter.Code == 2 || outlet.QS.Gitter.Code == 2;
}

double f_LKanOeffGridShare(const TOeffE& inlet, const TOeffE& outlet)
{
    // The larger share of the two openings is applied to the whole duct; an opening without a
    // grille is ignored, whatever share is entered for it.
    double share = 0.0;
    for (const TOeffE* o : {&inlet, &outlet})
        if (o->QS.Gitter.Code == 2 && f_RealGT(o->QS.GitterAnteil.Value, share)) share = o->QS.GitterAnteil.Value;
    return share;
}

double f_LKanOeffEffArea(const TOeffE& inlet, const TOeffE& outlet, double A)
{
    if (!f_LKanOeffHasGrid(inlet, outlet)) return A;
    return f_EffFromGrossArea(true, f_LKanOeffGridShare(inlet, outlet), A);
}

// The caller must pass a valid network and duct, as nothing is checked here. The result arrays are
// flat: section 3 of duct 2 is LKanB[6], and the ends of duct 2 are OeffB[3] and OeffB[4]. All
// three section pointers are set, but only the first count sections take part.
vx::TLKanView vx::lvb_duct(int a, int k)
{
    TLvbE& n = EDaten.LvbE[a];
    TLvbB& r = BDaten.LvbB[a];
    TLKanView d;
    d.k = k;
    // The count comes from the project file: never beyond the three sections.
    d.count = std::clamp(n.LKSubAbs[k].Code, 0, 3);
    for (int i = 1; i <= 3; ++i) {
        d.sections[i] = &n.LKanE(k, i);
        d.sectionResults[i] = &r.LKanB[3 * (k - 1) + i];
    }
    d.inlet = &n.LKanOeffE(k, 1);
    d.outlet = &n.LKanOeffE(k, 2);
    d.inletResult = &r.OeffB[2 * (k - 1) + 1];
    d.outletResult = &r.OeffB[2 * (k - 1) + 2];
    return d;
}

void P_LKanAutoLength(TLKanE& section)
{
    // A length whose state word lacks these bits is left as it is.
    if (!f_HasBits(section.L.State, 3)) return;
    // A straight upright duct is as long as it is high, so the sum starts at the height. A fitting
    // with dL 0.5 then adds 0.5 at 90 degrees and 0.25 at 60 degrees.
    double sum = section.H.Value;
    for (int m = 1; m <= 4; ++m) {
        const TWidE& w = section.Wid[m];
        if (w.Anz.Code < 0 || !f_RealGT(w.dL.Value, 0.0)) continue;
        // A fitting lengthens the duct by dL, of which cos(angle) dL runs
        // along the height already counted.
        sum += w.dL.Value - f_CosDeg(w.Win.Value) * w.dL.Value;
    }
    section.L.Value = f_RoundDecimals(3, sum);
}

void P_LKanPrepareSections(const vx::TLKanView& d)
{
    const double rho = f_DuctAirDensity();
    const double T = f_DuctAirTemperature();
    for (int i = 1; i <= d.count; ++i) {
        TLKanE& s = *d.sections[i];
        TLKanB& r = *d.sectionResults[i];
        store_geometry(r, s.QS, s.IWRauh.Value);
        r.Abschnitt.psi = f_FrictionApprox(s.IWRauh.Value, r.Dh);
        r.Abschnitt.rhoM[0] = r.Abschnitt.rhoM[1] = rho;
        r.Abschnitt.TM[0] = r.Abschnitt.TM[1] = T;
    }
    if (d.count >= 1) {
        // An opening marked as equal to the duct takes its size from the section it adjoins, the
        // first or the last. This must precede the storing of the opening geometry below, or the
        // results would hold the old size.
        if (d.inlet->OeffIdentKan.Code == 2) take_section(d.inlet->QS, d.sections[1]->QS);
        if (d.outlet->OeffIdentKan.Code == 2) take_section(d.outlet->QS, d.sections[d.count]->QS);
    }
    store_geometry(*d.inletResult, d.inlet->QS, d.inlet->IWRauh.Value);
    store_geometry(*d.outletResult, d.outlet->QS, d.outlet->IWRauh.Value);
    // A tiny area in place of zero, because the flow calculation divides by the square of the
    // outlet area.
    if (given_positive(d.inletResult->A) && f_RealEQ(d.outletResult->A, 0.0)) d.outletResult->A = 1e-5;
}

double f_AreaFlowAtBase(double A)
{
    if (!given_positive(A)) return Undefiniert;
    // Solves dp = rho/2 * (V/A)^2 for V and converts to m3/h. At a density of 1.2, an area of
    // 0.015 passes about 139 m3/h.
    return std::sqrt(kBasePressure / (0.5 * f_DuctAirDensity() / (A * A))) * 3600.0;
}

double f_LKanFlow(const vx::TLKanView& d, int direction, double dp)
{
    // Has to come first: the end areas checked next, and the densities used in the loop, are
    // stored by it.
    P_LKanPrepareSections(d);
    const double rho0 = f_AirDensityAtTemp(kOutsideAirTemp);
    const double Ain = result_area(d.inletResult), Aout = result_area(d.outletResult);
    // The air enters and leaves through the end openings: without their
    // areas the duct has no defined flow.
    if (!given_positive(Ain) || !given_positive(Aout)) {
        store_last_pressures(d, Undefiniert, Undefiniert);
        return Undefiniert;
    }
    // The supply duct carries air into the room in direction 2, the exhaust
    // duct out of it in direction 1: the column then lifts the air.
    const double s = ((d.k == 1 && direction == 1) || (d.k == 2 && direction == 2)) ? -1.0 : 1.0;
    double R = 0.0, B = 0.0, lastR = 0.0, lastC = 0.0;
    bool resistanceKnown = true;
    for (int i = 1; i <= d.count; ++i) {
        TLKanE& sec = *d.sections[i];
        TLKanB& res = *d.sectionResults[i];
        const bool first = i == 1, last = i == d.count;
        const double Ai = res.A;
        // The cross-section that follows this one, which is the outlet behind the last section.
        const double An = last ? Aout : d.sectionResults[i + 1]->A;
        double zeta = 0.0;
        for (int m = 1; m <= 8; ++m) {
            P_WidAutoZeta(0, sec.Wid[m], 1, Ai, An);
            if (sec.Wid[m].Anz.Code >= 0) zeta += sec.Wid[m].Zeta.Value;
        }
        // Entry 9 is the passage into the next section. The last section has none, and its passage
        // into the outlet is added to the resistance below instead.
        if (!last) {
            P_WidAutoZeta(0, sec.Wid[9], 1, Ai, An);
            if (sec.Wid[9].Anz.Code >= 0) zeta += sec.Wid[9].Zeta.Value;
        }
        res.Abschnitt.ZetaSumme = zeta;
        // Refreshes an automatic length before the friction term uses it.
        P_LKanAutoLength(sec);
        res.Abschnitt.psi = f_FrictionApprox(sec.IWRauh.Value, res.Dh);
        const double rho = res.Abschnitt.rhoM[0];
        const double lambda = res.Abschnitt.psi;

        double r = Undefiniert;
        if (given_positive(Ai) && given_positive(res.Dh)) {
            // Losses are divided by the square of the area they belong to, so the sum times the
            // squared flow is a pressure. Friction counts as lambda * L / Dh: 0.03 * 5 / 0.15 is
            // 1, the same as a fitting with zeta 1. The first section also carries the inlet and
            // the last one the outlet.
            double bracket = (lambda * sec.L.Value / res.Dh + zeta) / (Ai * Ai);
            if (first) bracket += (f_ZetaFitting(0, 50, 1, 90, Ain, Ai) + 1.0) / (Ain * Ain);
            if (last) bracket += f_ZetaFitting(0, 50, 2, 90, Ai, Aout) / (Aout * Aout);
            r = rho / 2.0 * bracket;
        }
        double c = Undefiniert;
        if (given_positive(Ai) && given_positive(An)) {
            // The part due to changes of area; it vanishes when the section, its neighbour and the
            // ends are equally large. The step to the next area counts by its size alone, while
            // the two end terms keep their sign.
            double bracket = 10.0 * std::fabs(1.0 / (Ai * Ai) - 1.0 / (An * An));
            if (first) bracket += 10.0 / (Ai * Ai) - 10.0 / (Ain * Ain);
            if (last) bracket += 10.0 / (Aout * Aout) - 10.0 / (Ai * Ai);
            c = rho / 2.0 * bracket;
        }
        // Lift of the air column: 3 m of height and a density difference of 0.1 give about 2.9 Pa.
        // It is negative when s turns the column against the flow.
        const double b = s * sec.H.Value * vx::kGravity * (rho0 - rho);
        res.Abschnitt.PH = b;
        // One section without a resistance makes the total unknown, but the loop goes on so that
        // the remaining sections still get their results.
        if (f_IsUndefined(r) || f_IsUndefined(c))
            resistanceKnown = false;
        else
            R += r + c;
        B += b;
        lastR = r;
        lastC = c;
    }
    double flow; // m3/s
    // The driving pressure is judged before the resistance, so a duct whose air column cancels dp
    // reports a flow of 0 and not an undefined one. The root then solves dp + B = R * V^2.
    if (!f_RealGT(dp + B, 0.0))
        flow = 0.0;
    else if (!resistanceKnown || !f_RealGT(R, 0.0))
        flow = Undefiniert;
    else
        flow = std::sqrt((dp + B) / R);
    if (f_IsUndefined(flow)) {
        store_last_pressures(d, Undefiniert, Undefiniert);
        return Undefiniert;
    }
    store_last_pressures(d, flow * flow * lastR, flow * flow * lastC);
    return flow * 3600.0;
}

double f_LKanEquivArea(const vx::TLKanView& d, int direction, double dp)
{
    const double V = f_LKanFlow(d, direction, dp);
    // Without a section there is no area to scale, so the answer is undefined.
    if (f_IsUndefined(V) || d.count < 1) return Undefiniert;
    int best = 1;
    double Vbest = f_AreaFlowAtBase(d.sectionResults[1]->A);
    for (int i = 2; i <= d.count; ++i) {
        const double Vi = f_AreaFlowAtBase(d.sectionResults[i]->A);
        if (f_IsUndefined(Vbest) || f_RealGT(Vi, Vbest)) {
            best = i;
            Vbest = Vi;
        }
    }
    if (!given_positive(Vbest)) return Undefiniert;
    // The duct passes V where its widest section alone would pass Vbest at
    // 4 Pa; the equivalent opening is rated at 3 Pa, hence sqrt(4/3).
    double A = d.sectionResults[best]->A * V / Vbest * std::sqrt(4.0 / 3.0);
    // The end openings limit the duct too, so the result does not exceed either of their areas,
    // however wide the sections are.
    A = std::min({A, d.inletResult->A, d.outletResult->A});
    return A;
}

double f_LKanEffEquivArea(const vx::TLKanView& d, int direction, double dp)
{
    const double A = f_LKanEquivArea(d, direction, dp);
    // Undefined has to be passed on before the grille factor would turn it into an ordinary
    // looking number.
    if (f_IsUndefined(A)) return A;
    return f_LKanOeffEffArea(*d.inlet, *d.outlet, A);
}

void P_LKanSize(int a, int k, int direction, double A)
{
    if (a < 1 || a > 30 || k < 1 || k > 2) return;
    const vx::TLKanView d = vx::lvb_duct(a, k);
    for (int i = 1; i <= d.count; ++i) d.sections[i]->QS.QA.Value = 0.015;
    // Starting at the target makes the first factor 1, so the first pass evaluates the 0.015 set
    // above. If that yields half the target, the second pass doubles the sections.
    double dd = A;
    for (int pass = 1; pass <= 20; ++pass) {
        for (int i = 1; i <= d.count; ++i) {
            TQuerschnittE& q = d.sections[i]->QS;
            q.QA.Value *= A / dd;
            P_QUpdateSides(q);
        }
        // Every evaluation prepares the duct again, so end openings that follow the duct's
        // cross-section grow along with it.
        dd = f_LKanEffEquivArea(d, direction, f_LvbDPLBasis(a));
        // Stops within 1e-6 of the target or when no area can be calculated. If 20 passes are not
        // enough, the sizes of the last pass stand.
        if (!given_positive(dd) || std::fabs(dd - A) < 1e-6) break;
    }
    for (int i = 1; i <= d.count; ++i) {
        TQuerschnittE& q = d.sections[i]->QS;
        // Rounded only after the iteration; with no usable result the sections are set to 0 so
        // that no trial size remains.
        q.QA.Value = given_positive(dd) ? f_RoundDecimals(5, q.QA.Value) : 0.0;
        P_QUpdateSides(q);
    }
}

// ---- network values read by the engine ---------------------------------------------------------

double f_LvbDPLBasis(int a)
{
    if (a < 1 || a > 30) return 4.0;
    TLvbE& n = EDaten.LvbE[a];
    // A value without this state bit is returned untouched. Otherwise it is set anew on each call,
    // 3 with a supply way in room 1 and 4 without, and also stored in the project record.
    if (!f_HasBits(n.dPLBasis.State, 1)) return n.dPLBasis.Value;
    n.dPLBasis.Value = n.RaumE[1].RZulArtE.Code > 0 ? 3.0 : 4.0;
    return n.dPLBasis.Value;
}

double f_LvbWayCountFactor(int a)
{
    if (a < 1 || a > 30) return 1.5;
    const TRaumE& r = EDaten.LvbE[a].RaumE[1];
    // Only room 1 is looked at, and both its supply and its exhaust need a code above 0 for 2.0.
    return (r.RZulArtE.Code > 0 && r.RAblArtE.Code > 0) ? 2.0 : 1.5;
}

double f_ZetaFromFlow(double A, double x)
{
    // The flow the opening rule allots to A in category 1, in m3/s, so x must be in m3/s too. An
    // area of 0.025 gives 100 * 1.6 / 3600 = 0.044, and an x of the same size yields a zeta of 3.
    // Areas up to 0.005 allot no flow and give 999, which avoids a division by zero.
    const double v = f_OeffLoadForArea(1, false, A) * 1.6 / 3600.0;
    if (!f_RealGT(v, 0.0)) return 999.0;
    return 3.0 * x * x / (v * v);
}
