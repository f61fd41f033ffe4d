#include "calc/run/pressure_balance.h"

#include "air/air_service.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/iteration.h"
#include "calc/run/traversal.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/heaters_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {



double dyn(double rho, double w) { return rho * w * w / 2.0; }

double circle_area(double D) { return std::numbers::pi * D * D / 4.0; }

// Fitting value of code between two areas, referred to X (the downstream
// section whose dynamic pressure carries the loss).
double fitting(int mode, std::int32_t code, double X, double Y)
{
    return f_ZetaFitting(mode, code, 1, 90, X, Y);
}

// Plain value of a fitting code (no areas).
double plain_fitting(std::int32_t code) { return f_ZetaFitting(0, code, 1, 90, 0, 0, 0); }

std::string form_text(int a, int b) { return std::to_string(a) + ">>" + std::to_string(b); }

} // namespace

namespace vx {
int air_chain_length(int w)
{
    if (w < 1 || w > 30) return 0;
    const TSectionChainHalf& h = WerzSectionChains[w].Luft;
    int n = 0;
    while (n < 1360 && h.Abschnitte[n + 1] != 0) ++n;
    return n;
}
} // namespace vx

namespace {

// The values of the section after j that the velocity-change and junction
// terms read; at the outlet section (no next section) its own values.
struct NextSection {
    double A = 0;    // m2    free area
    int QForm = 0;   // -     cross-section form code
    double m = 0;    // kg/s  mass flow
    double rhoM = 0; // kg/m3 mean density
    double wM = 0;   // m/s   mean velocity
};

NextSection next_section(const TBer& B, const TBA& a, const TItemB& it, int n, int v)
{
    if (n == 0) return {it.A, it.QForm, a.m, a.rhoM[v], a.wM[v]};
    const TBA& nb = B.A[n];
    const TItemB& ni = B.Item[B.Abschnitt[n].Item];
    return {ni.A, ni.QForm, nb.m, nb.rhoM[v], nb.wM[v]};
}

// Every pressure term of the section back to zero, the safety coefficients
// to 1 and the case's S_E.
void clear_section_terms(TBA& a, double SE)
{
    a.SE = SE;
    a.SEGEin = a.SEG = a.SEGAus = a.SEGStutzen = a.SEGAbzw = 1;
    a.PGEin = a.PG = a.PGAus = a.PStutzen = a.PReib = a.PAbzw = a.PZeta = a.PUebergang = 0;
    a.PWerzZubehoer = a.ZetaStutzen = a.ZetaAbzw = a.ZetaSumme = a.ZetaUebergang = a.PR = a.PH = 0;
    a.Uebergang = 0;
    a.UebergangWid = -1;
    a.Text.clear();
}

// Theoretical draught P_H (EN 13384-1, 5.10.1) and the pressure change by the
// velocity change inside the section P_G (5.10.3.3).
void draught_and_velocity_change(const TBer& B, TBA& a, const TAbschnittB& ab, int v, double SE)
{
    a.PH = (B.rhoL[v] - a.rhoM[v]) * ab.H * vx::kGravity;
    a.PG = dyn(a.rhoA[v], a.wA[v]) - dyn(a.rhoE[v], a.wE[v]);
    a.SEG = f_SafetyCoeffEG(SE, a.PG);
}

// Velocity change against the neighbours: against the section before it in
// the single-inlet calculation (EN 13384-1), against the next section in the
// multi-inlet calculation (EN 13384-2, 5.10.3.3).
void neighbour_velocity_change(const TBer& B, TBA& a, int p, const NextSection& nx, int v, double SE, bool efb)
{
    if (efb) {
        if (p != 0) {
            a.PGEin = dyn(a.rhoE[v], a.wE[v]) - dyn(B.A[p].rhoA[v], B.A[p].wA[v]);
            a.SEGEin = f_SafetyCoeffEG(SE, a.PGEin);
        }
        a.PGAus = 0;
    } else {
        a.PGEin = 0;
        a.PGAus = dyn(nx.rhoM, nx.wM) - dyn(a.rhoM[v], a.wM[v]);
        a.SEGAus = f_SafetyCoeffEG(SE, a.PGAus);
    }
}

// The operating record of a fan in the flue: mass and volume flow, density
// and temperature of the gas it moves, its area and the transition
// coefficient between fan and flue (fitting code 50 in the given mode).
void fill_fan_record(TGeblaeseB& f, const TBA& a, const TItemB& it, int v, double D, int mode)
{
    f.m = a.m;
    f.rho = a.rhoA[0];
    f.V = f_RealGT(f.rho, 0.0) ? f.m * 3600.0 / f.rho : 0.0;
    f.T = a.TA[v];
    f.A = circle_area(D);
    f.ZetaUebergang = fitting(mode, 50, it.A, f.A);
}

// A fan's pressure at its volume flow V within the range of its curve at
// the set speed (the volume flows at Vmin0 and Vmax0); outside it the fan
// adds no pressure (the range notice follows the iteration).
template <class CurveFn, class PressureFn>
double fan_pressure_in_range(int c, const TSKV& fan, double V, CurveFn curve, PressureFn pressure)
{
    const double n0 = fan.Drehzahl.Value;
    const double vmin = curve(fan.Vmin0.Value, n0);
    const double vmax = curve(fan.Vmax0.Value, n0);
    return f_RealLE(vmin, V) && f_RealLE(V, vmax) ? pressure(c, V, n0) : 0.0;
}

// Fan 2 sits at the start of the connecting flue of heat generator 1. Like
// fan 1 at the outlet, it acts where it sits: its pressure is draught and
// its transition a single resistance of this section, both in place before
// the section's PZeta and PNetto are formed; it acts once, however many
// connecting flues the installation has.
bool second_fan_section(int j) { return j == WerzSectionChains[1].Abgas.Abschnitte[1]; }

void second_fan(int c, TBer& B, TBA& a, const TItemB& it, int v)
{
    const auto& k = EDaten.KonzepE;
    TGeblaeseB& f = B.VEV;
    fill_fan_record(f, a, it, v, k.VEV.D.Value, 1);
    f.P = fan_pressure_in_range(c, k.VEV, f.V, f_VEVCurveValue, f_VEVPressureAt);
    a.PH += f.P;
    a.ZetaSumme += f.ZetaUebergang;
}

// Upper end of a section with a next section: the junction coefficient
// (EN 13384-2, Annex B) or the coefficient of the plain transition, which
// the next section's dynamic pressure carries.
void upper_end_coefficient(const TBer& B, TBA& a, const TAbschnittB& ab, int j, int h, const TItemB& it,
                           const NextSection& nx, const char*& quelle)
{
    a.ZetaAbzw = 0;
    if (ab.EndRef == 0) {
        a.ZetaAbzw = fitting(0, CommonData3.StdWidUebergang.Code, nx.A, it.A);
        quelle = "\xDC" "berg";
        return;
    }
    const int set = vx::case_kno_set(ab.EndRef);
    const TKnoE* kno = (set >= 1 && set <= 60) ? &EDaten.KnoE[set] : nullptr;
    const std::int32_t code = kno ? kno->Wid.Art.Code : 0;
    const double win = kno ? kno->Wid.Win.Value : 0;
    switch (ab.EndArt) {
    case 'D':
        if (!kno) break;
        if (code == 181) {
            a.ZetaAbzw = kno->Wid.Zeta.Value;
        } else {
            const int q = f_PrevSectionInChain(j, ab.Nachher);
            const double mq = q != 0 ? B.A[q].m : 0.0;
            const double Aq = q != 0 ? B.Item[B.Abschnitt[q].Item].A : 0.0;
            a.ZetaAbzw = f_ZetaJunctionMerge(win, nx.A, Aq, nx.m, mq);
        }
        quelle = "13";
        break;
    case 'F':
    case 'R':
    case 'W':
        break;
    case 'T':
        if (!kno || h <= 0) break;
        if (code == 181) {
            a.ZetaAbzw = kno->Wid.Win.Value;
            quelle = "23";
        } else if (code / 10 == 5) {
            a.ZetaAbzw = fitting(0, code, nx.A, it.A);
            quelle = "\xDC" "berg";
        } else {
            a.ZetaAbzw = f_ZetaJunctionOrPlain(code, win, nx.A, it.A, nx.m, a.m);
            quelle = "23";
        }
        break;
    case 'X':
        if (!kno) break;
        a.ZetaAbzw = f_ZetaJunctionOrPlain(code, win, nx.A, it.A, nx.m, a.m);
        quelle = "23";
        break;
    default:
        a.ZetaAbzw = fitting(0, 56, nx.A, it.A);
        break;
    }
}

// Outlet section: the outlet coefficient (EN 13384-1, 5.10.3.4), the loss of
// an outlet nozzle and the pressure of fan 1, which counts as draught.
void outlet_terms(int c, TBer& B, TBA& a, const TItemB& it, int v, double SE, const char*& quelle)
{
    auto& k = EDaten.KonzepE;
    quelle = "M\xFCndg";
    TWidE& mw = k.MuendWid;
    if (mw.Zeta.State & 1)
        mw.Zeta.Value = f_ZetaMuendung(mw.Art.Code, mw.Win.Value, std::sqrt(4.0 * it.A / std::numbers::pi));
    a.ZetaSumme += mw.Zeta.Value;
    if (f_DueseVorh()) {
        TDueseB& d = B.Duese;
        d.Zeta = f_ZetaFitting(2, d.WidArt, 1, d.KonusWin, d.A1, d.A2);
        d.w1 = a.wA[v];
        d.w2 = f_RealGT(d.Dh2_Dh1Quadrat, 0.0) ? d.w1 / d.Dh2_Dh1Quadrat : d.w1;
        d.rho = a.rhoA[v];
        d.PWid = d.Zeta * dyn(d.rho, d.w1);
        d.PGeschw = (d.w2 * d.w2 - d.w1 * d.w1) * d.rho / 2.0;
        d.PGes = SE * d.PWid + f_SafetyCoeffEG(SE, d.PGeschw) * d.PGeschw;
    }
    if (f_SKVChosen()) {
        TGeblaeseB& f = B.SKV;
        fill_fan_record(f, a, it, v, k.SKV.D.Value, 2);
        if (f_RealLT(f.ZetaUebergang, 0.0)) f.ZetaUebergang = 0;
        f.P = fan_pressure_in_range(c, k.SKV, f.V, f_SKVCurveValue, f_SKVPressureAt);
        a.PH += f.P;
        a.ZetaSumme += f.ZetaUebergang;
    }
}

// Change of the cross-section form towards the next section: half the
// fitting's coefficient for a widening, all of it for a narrowing.
void form_change_terms(const TBer& B, TBA& a, int h, const TItemB& it, int p, int n, const NextSection& nx, int v)
{
    const int t = it.QForm, u = nx.QForm;
    const int pf = p != 0 ? B.Item[B.Abschnitt[p].Item].QForm : t;
    const int nextItem = B.Abschnitt[n].Item;
    bool chosen = false;
    auto apply = [&](std::int32_t code, int from, int to) {
        a.UebergangWid = code;
        const double z = plain_fitting(code);
        if (from < to) {
            a.Uebergang = 1;
            a.ZetaUebergang = z * 0.5;
        } else {
            a.Uebergang = 2;
            a.ZetaUebergang = z;
        }
        a.Text = form_text(from, to);
        chosen = true;
    };
    if (f_IsSingleStrand()) {
        const int lage = EDaten.SHoStE.Lage.Code;
        if ((h != 1 || t == pf) && nextItem == 1 && t != u && lage == 1) apply(EDaten.SHoStE.Art.Code, t, u);
        else if (h == 1 && t != pf && lage == 2) apply(EDaten.SHoStE.Art.Code, pf, t);
    }
    if (!chosen && t != u) apply(CommonData3.StdWidHosenstueck.Code, t, u);
    a.PUebergang = a.ZetaUebergang * dyn(a.rhoM[v], a.wM[v]);
}

// Inlet section of a heat generator: the velocity change from its outlet
// spigot and the spigot's loss, its flue-gas damper as a single resistance
// and the loss of a draught diverter of fan kind outside the appliance.
void inlet_terms(int c, TBer& B, TBA& a, const TAbschnittB& ab, const TItemB& it, int v, double SE)
{
    const int w = ab.AnfRef;
    if (w < 1 || w > 30) return;
    TInletB& in = B.Inlet[w];
    const double wSt = f_RealGT(in.AStutzen, 0.0) ? it.A / in.AStutzen * a.wE[v] : a.wE[v];
    a.PGEin = dyn(a.rhoE[v], a.wE[v]) - dyn(a.rhoE[v], wSt);
    a.SEGEin = f_SafetyCoeffEG(SE, a.PGEin);
    a.ZetaStutzen = in.ZetaStutzen;
    a.PStutzen = a.ZetaStutzen * dyn(a.rhoE[v], a.wE[v]);
    TWerzErgB& we = B.WerzErg[w];
    we.PGEin = a.PGEin;
    we.SE = a.SEGEin;
    we.PStutzen = a.PStutzen;
    if (in.WAKVorh) a.ZetaSumme += f_WerzActiveInCase(c, w) ? in.WAKZetaBetrieb : in.WAKZetaRuhe;
    const int set = f_WerzSetOfLetter(w);
    // The cheap test of the diverter first: most heat generators have none.
    if (set < 1 || set > 30 || EDaten.RSSE[set].Vorh.Code != 2 || !f_WerzFanOrUnknownE(set) || f_RSSInWerz(set))
        return;
    TWerzZubehoerB& z = B.WerzZubehoer[w];
    z.m = a.m;
    z.rho = a.rhoM[v];
    z.V = f_RealGT(z.rho, 0.0) ? z.m / z.rho : 0.0;
    z.T = a.TM[v];
    const TRSS& r = EDaten.RSSE[set];
    switch (r.AlterZetaDP.Code) {
    case 1: z.P = SE * r.Zeta.Value * dyn(a.rhoM[v], a.wM[v]); break;
    case 2: z.P = r.dP.Value; break;
    case 3: z.P = f_RSSCurveValue(set, z.V); break;
    default: z.P = 0; break;
    }
    a.PWerzZubehoer = z.P;
}

// Single resistances (EN 13384-1, 5.10.3.2) and friction with the section's
// share of the item's fittings (5.10.3.1); a section without a hydraulic
// diameter has no friction loss and makes the run faulty.
void friction_and_single_resistances(TBA& a, const TAbschnittB& ab, const TItemB& it, int v, double SE)
{
    a.ZetaSumme += ab.ZubehoerZeta;
    a.PZeta = a.ZetaSumme * dyn(a.rhoM[v], a.wM[v]);
    if (!f_RealGT(it.Dh, 0.0)) {
        a.PReib = Undefiniert;
        BDaten.Fehler = 1;
    } else {
        a.PReib = (a.psi * ab.L / it.Dh + a.ZetaZus) * dyn(a.rhoM[v], a.wM[v]);
    }
    a.SEGStutzen = f_SafetyCoeffEG(SE, a.PStutzen);
    a.SEGAbzw = f_SafetyCoeffEG(SE, a.PAbzw);
}

// All pressure terms of flue section j; true when it is the outlet section.
bool section_pressure_terms(int c, int j, int v, double SE, bool efb)
{
    TBer& B = BDaten.Ber[c];
    const TAbschnittB& ab = B.Abschnitt[j];
    TBA& a = B.A[j];
    const int h = ab.Item;
    const TItemB& it = B.Item[h];
    const int n = ab.Nachher, p = ab.Vorher;
    // The source of the coefficient, written into the section once its
    // terms are complete (the text rarely changes from step to step).
    const char* quelle = "";
    clear_section_terms(a, SE);
    draught_and_velocity_change(B, a, ab, v, SE);
    const NextSection nx = next_section(B, a, it, n, v);
    neighbour_velocity_change(B, a, p, nx, v, SE, efb);
    if (n != 0 && p == 0 && f_VEVChosen() && second_fan_section(j)) second_fan(c, B, a, it, v);
    if (n != 0) upper_end_coefficient(B, a, ab, j, h, it, nx, quelle);
    else outlet_terms(c, B, a, it, v, SE, quelle);
    if (n != 0) form_change_terms(B, a, h, it, p, n, nx, v);
    // The junction or transition loss at the upper end is carried by the
    // dynamic pressure of the next section (EN 13384-2, 5.10.3.2).
    a.PAbzw = a.ZetaAbzw * dyn(nx.rhoM, nx.wM);
    a.ZetaZus = ab.ZetaZus;
    if (ab.AnfArt == 'W') inlet_terms(c, B, a, ab, it, v, SE);
    friction_and_single_resistances(a, ab, it, v, SE);
    if (a.ZetaQuelle != quelle) a.ZetaQuelle = quelle;
    return n == 0;
}

// Single-inlet calculation: the loss at the upper end of a section is carried
// as friction of the next section of the chain.
void carry_upper_end_losses(TBer& B)
{
    const TSectionChainHalf& ch = WerzSectionChains[1].Abgas;
    const int len = f_PathLength(1);
    for (int pos = 2; pos <= len; ++pos) {
        TBA& prev = B.A[ch.Abschnitte[pos - 1]];
        TBA& cur = B.A[ch.Abschnitte[pos]];
        cur.PReib += prev.PAbzw;
        prev.PAbzw = 0;
    }
}

// Total resistance P_R of every flue section, each term with its
// coefficient of safety (EN 13384-1, 5.10.3), and its net pressure P_R - P_H.
void total_resistances(int c, int outlet)
{
    TBer& B = BDaten.Ber[c];
    const double SE = B.SE;
    for (const int j : vx::case_flue_slots(c)) {
        TBA& a = B.A[j];
        a.PR = a.SEGStutzen * a.PStutzen + SE * a.PReib + a.SEGAbzw * a.PAbzw + a.SEGEin * a.PGEin + a.SEG * a.PG +
               a.SEGAus * a.PGAus + SE * a.PZeta + SE * a.PUebergang + a.PWerzZubehoer + B.Abschnitt[j].ZubehoerP;
        if (j == outlet && f_DueseVorh()) a.PR += B.Duese.PGes;
        a.PNetto = a.PR - a.PH;
    }
}

// Available draught P_Z (sum of the net pressures up to the outlet, less the
// outlet deduction) and required draught P_Ze (net pressures before the
// section, the heat generator's requirement P_W and its supply-air
// requirement P_B) along every chain; the first chain that reaches a shared
// section fixes its sums (EN 13384-2, 7.8).
void balance_sums(int c)
{
    TBer& B = BDaten.Ber[c];
    const auto& k = EDaten.KonzepE;
    const double deduction = f_ZetaMuendungDeduction(k.MuendWid.Art.Code, k.MuendungE.PL.Value);
    std::array<double, 1360> net;
    std::array<double, 1360> hyd;
    std::array<bool, 1360> flue;
    // The flue flag, the net pressure and the theoretical draught of every
    // flue section, read once per step: the chains share most of their
    // sections. Sections lie in 0..950; a number outside is refused
    // (vx::index_error) before anything reads it.
    const std::uint8_t* flueFlag = vx::case_flue_flags(c).data();
    std::array<double, 951> netOf;
    std::array<double, 951> hydOf;
    for (const int j : vx::case_flue_slots(c)) {
        const TBA& a = std::as_const(B.A)[j];
        netOf[static_cast<std::size_t>(j)] = a.PNetto;
        hydOf[static_cast<std::size_t>(j)] = a.PH;
    }
    auto& summedMarks = vx::gBalance.FlueSummed;
    const std::uint8_t* summed = summedMarks.begin();
    const auto slot = [&](int s) {
        if (s < 0 || s > 950) [[unlikely]]
            vx::throw_index_error(s, 0, 950);
        return static_cast<std::size_t>(s);
    };
    for (int q = f_WerzCount(); q >= 1; --q) {
        if (!f_WerzIsConnected(q)) continue;
        const std::int32_t* sections = WerzSectionChains[q].Abgas.Abschnitte.begin();
        const auto chain = [&](int pos) { return sections[pos - 1]; }; // positions from 1
        const int len = std::min(vx::case_path_length(q), 1360);
        int first = 1;
        while (first <= len && summed[slot(chain(first))]) ++first;
        if (first > len) continue;
        double before = 0;
        for (int i = 1; i < first; ++i) {
            const std::size_t s = slot(chain(i));
            if (flueFlag[s]) before += netOf[s];
        }
        // The flue values of the chain from its first section still to be
        // summed, and the last position still to be summed: past it the walk
        // would only add to the sum before a position, which nothing reads.
        int n = 0;
        int last = first;
        for (int i = first; i <= len; ++i) {
            const std::size_t s = slot(chain(i));
            if (!summed[s]) last = i;
            const bool f = flueFlag[s] != 0;
            flue[static_cast<std::size_t>(i - first)] = f;
            if (!f) continue;
            net[static_cast<std::size_t>(n)] = netOf[s];
            hyd[static_cast<std::size_t>(n)] = hydOf[s];
            ++n;
        }
        // The sums from a position to the outlet are added up from that
        // position onwards, never from the outlet down, so every result is
        // rounded exactly as before; only the sum before a position is
        // carried along.
        const double* netAt = net.data();
        const double* hydAt = hyd.data();
        int from = 0; // first flue value at or after pos
        for (int pos = first; pos <= last; ++pos) {
            const int g = chain(pos);
            if (!summed[static_cast<std::size_t>(g)]) {
                double after = 0, ph = 0;
                for (int m = from; m < n; ++m) {
                    after += netAt[m];
                    ph += hydAt[m];
                }
                TBA& ga = B.A[g];
                ga.PZ = -deduction - after;
                ga.PHSumme = ph;
                ga.PZe = before + B.WerzErg[q].PW + B.WerzErg[q].ZuluftBedarf;
                summedMarks[g] = 1;
            }
            if (flue[static_cast<std::size_t>(pos - first)]) before += netAt[from++];
        }
    }
}

// The case's balance at the foot of chimney section 1; with secondary air
// the stabiliser decides the draught at the mixing point: the heat
// generator's requirement and the net losses up to there are replaced by
// what the secondary-air path needs.
void case_balance(int c)
{
    TBer& B = BDaten.Ber[c];
    const int first = AKItemSections[1].Nr[1];
    B.PZ = B.A[first].PZ;
    B.PZe = B.A[first].PZe;
    if (f_IsEFBCalc() && B.MitNL && f_RealGT(B.NL.mNLIter, 0.0)) {
        const double Pj = B.NL.PMisch, Preq = B.NL.PBedarf, Ps = B.NL.PNettoSumme;
        TWerzErgB& w1 = B.WerzErg[1];
        B.PZe = B.PZe - (Pj + w1.PW + Ps) + (Pj + Preq);
        w1.PW = Preq - Ps;
    }
}

} // namespace

double f_SafetyCoeffEG(double SE, double PG) { return f_RealLT(PG, 0.0) ? 1.0 : SE; }

void P_ComputeCaseNetwork(int c)
{
    TBer& B = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    const bool efb = f_IsEFBCalc();
    int outlet = -1;
    vx::gBalance.OutletSection = -1;
    for (const int j : vx::case_flue_slots(c))
        if (section_pressure_terms(c, j, v, B.SE, efb)) outlet = j;
    vx::gBalance.OutletSection = outlet;
    if (efb) carry_upper_end_losses(B);
    total_resistances(c, outlet);
    // Supply-air requirement P_B of every connected heat generator.
    for (int w = f_WerzCount(); w >= 1; --w)
        if (f_WerzIsConnected(w)) P_SetAirSideFlows(c, w);
    balance_sums(c);
    case_balance(c);
}

void P_SetAirSideFlows(int c, int b)
{
    if (!f_WerzIsConnected(b)) return;
    TBer& B = BDaten.Ber[c];
    TWerzErgB& we = B.WerzErg[b];
    auto& k = EDaten.KonzepE;
    const int n = f_WARaumOfLetter(b);
    const bool haveRoom = n >= 1 && n <= 30;
    // The room's base pressure difference, n50 value and case pressure;
    // stored in the network result when the heat generator has a room.
    double dPL = 0, n50 = 0, room = 0;
    if (b == 1 && f_VerbWithoutVerbst(1)) {
        dPL = 0;
        n50 = 1;
        room = 0;
    } else if (k.Luftversorgung.Code == 2) {
        dPL = f_LvbDPLBasis(n);
        n50 = f_LvbHasNoN50(n);
        room = dPL;
    } else {
        // Load ratio of the room: in the first step the heat generator alone,
        // later all heat generators of its room.
        double cm = 0, dm = 0;
        auto add = [&](int w) {
            cm += B.WerzErg[w].mWerz;
            dm += B.Inlet[w].mW[2];
        };
        if (IterStep <= 1) {
            add(b);
        } else {
            const int nw = f_WerzCount();
            for (int w = 1; w <= nw; ++w)
                if (f_WerzIsConnected(w) && f_WARaumOfLetter(w) == n) add(w);
        }
        const double ratio = f_RealLE(dm, 0.0) ? 1.0 : cm / dm;
        we.LastverhaeltnisLuft = ratio;
        if (f_LvbPLBerActive(n)) {
            const double flow = cm * f_HeaterAirToFlueGasRatio(vx::heater_combustion_of(f_WerzSetOfLetter(b))) / 1.2;
            const int code = EDaten.LvbE[n].RaumE[1].RZulArtE.Code % 10;
            double pr = 0;
            if (code == 2) pr = f_ZetaFromFlow(f_LvbDuctZeta(1, n), flow);
            else if (code == 3) pr = f_ZetaFromFlow(f_LvbPressureResult(n), flow);
            if (f_RealLT(pr, 0.0)) {
                if (BDaten.AirFlowRangeState == 0) BDaten.AirFlowRangeState = code == 2 ? 11 : 21;
                pr = 0;
            } else if (f_RealGT(pr, f_LvbDPLBasis(n))) {
                if (BDaten.AirFlowRangeState == 0) BDaten.AirFlowRangeState = code == 2 ? 12 : 22;
            }
            dPL = pr;
        } else {
            dPL = f_LvbDPLBasis(n);
        }
        // In place before the part-load pressure, which may read the
        // network result.
        if (haveRoom) BDaten.LvbB[n].dPL = dPL;
        n50 = f_LvbHasNoN50(n);
        if (haveRoom) BDaten.LvbB[n].n50 = n50;
        double pc = f_LvbAirPressureAtPartLoad(n, cm, ratio);
        if (B.MitNL && n == vx::stabiliser_room()) {
            // The stabiliser lets the air of its room into the flue: that
            // room's pressure grows with the secondary air of the
            // nominal-load twin.
            const int twin = c & ~1;
            const TBer& T = BDaten.Ber[twin];
            const double m = T.NL.mNLIter, md = T.NL.mAnkunft;
            if (f_RealGT(m, 0.0) && f_RealGT(md, 0.0)) pc = pc * f_RealPower(n50, m / 0.9 / md + 1.0);
        }
        room = pc;
        if (k.Luftfuehrung.Code == 12) we.ZuluftBedarf += pc;
        else if (f_HeaterKategorie100Fuel101(f_WerzSetOfLetter(b))) we.ZuluftBedarf = 0;
        else we.ZuluftBedarf = pc;
    }
    if (haveRoom) {
        TLvbB& lv = BDaten.LvbB[n];
        lv.dPL = dPL;
        lv.n50 = n50;
        lv.RaumDruck[c] = room;
    }
    const int set = f_WerzSetOfLetter(b);
    if (set >= 1 && set <= 30) {
        const int load = f_CaseLoadIndex(c, b);
        if (load >= 1 && load <= 2) {
            const double own = EDaten.WerzE[set].PWVbrLuft[load].Value;
            if (f_RealGT(own, 0.0) && k.Luftversorgung.Code == 2) {
                we.ZuluftBedarf -= own;
                if (f_RealLT(we.ZuluftBedarf, 0.0)) we.ZuluftBedarf = 0;
            }
        }
    }
}

void P_ComputeExtraResult(int c)
{
    if (!f_ShowFlowNoise()) return;
    TBer& B = BDaten.Ber[c];
    const int top = f_SchoSectionCount();
    const TAKItemSection& ts = AKItemSections[top >= 1 ? top : 1];
    const int last = ts.Anzahl >= 1 ? ts.Nr[ts.Anzahl] : 0;
    const int first = AKItemSections[1].Nr[1];
    const bool nozzle = f_DueseVorh();
    const double itemA = B.Item[B.Abschnitt[last].Item].A;
    B.AMuendung = f_RoundDecimals(5, nozzle ? B.Duese.A2 : itemA);
    double w = B.A[last].wA[0];
    if (nozzle && f_RealGT(B.Duese.A2, 0.0)) w = itemA / B.Duese.A2 * w;
    B.OutletVelocity = f_RoundDecimals(2, w);
    B.rhoMuendung = f_RoundDecimals(3, B.A[last].rhoA[0]);
    B.Schallpegel = f_RoundDecimals(1, f_FlowNoiseLevel(B.OutletVelocity, B.AMuendung));
    B.PHSumme = f_RoundDecimals(1, B.A[first].PHSumme);
    B.wEintritt = f_RoundDecimals(2, B.A[first].wE[0]);
    B.rhoEintritt = f_RoundDecimals(3, B.A[first].rhoE[0]);
    B.PQuadrat = f_RoundDecimals(1, f_QuadPressureTerm(B.PHSumme, B.rhoEintritt, B.wEintritt));
}
