#include "calc/run/air_side.h"

#include "air/air_service.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/detail/detail_protocol.h"
#include "calc/run/iteration.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/pressure_balance.h"
#include "chimney/chimney_service.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cmath>

namespace {


double dyn(double rho, double w) { return rho * w * w / 2.0; }

double ratio_or_zero(double a, double b) { return (b == 0.0 || f_IsUndefined(b)) ? 0.0 : a / b; }

// A piece on the air chain whose product has neither an annular gap nor an
// air shaft gives the air no way: its air state is undefined, which every
// term and the supply-air requirement carry on, and the case has an error.
void no_air_path(int s, TBA& a, int v)
{
    a.TM[v] = a.TE[v] = a.TA[v] = vx::kStandardAirKelvin;
    a.rhoM[v] = a.rhoE[v] = a.rhoA[v] = Undefiniert;
    a.wM[v] = a.wE[v] = a.wA[v] = Undefiniert;
    BDaten.Fehler = 1;
    if (IterStep <= 1) P_AddDetailError("FEHLER in: Luftweg", s);
}

// The air state of a flowing section: 288 K throughout, or the temperatures
// that the annular-gap computation of an air-flue system left.
void air_state(int c, int s, int v, bool airFlue)
{
    TBer& B = BDaten.Ber[c];
    TBA& a = B.L[s];
    if (!f_RealGT(B.ItemL[B.LAbschnitt[s].Item].A, 0.0)) {
        no_air_path(s, a, v);
        return;
    }
    if (!airFlue) {
        const int i = B.LAbschnitt[s].Item;
        a.TM[v] = vx::kStandardAirKelvin;
        a.rhoM[v] = f_DuctAirDensity();
        a.TE[v] = a.TA[v] = a.TM[v];
        a.rhoE[v] = a.rhoA[v] = a.rhoM[v];
        a.wM[v] = a.m / (B.ItemL[i].A * a.rhoM[v]);
        a.wE[v] = a.wA[v] = a.wM[v];
        return;
    }
    a.rhoM[v] = f_AirDensityAtTemp(a.TM[v]);
    a.rhoE[v] = f_AirDensityAtTemp(a.TE[v]);
    a.rhoA[v] = f_AirDensityAtTemp(a.TA[v]);
    const double Aair = f_AnnularHydraulicValue(c, s);
    a.wM[v] = ratio_or_zero(a.m, Aair * a.rhoM[v]);
    a.wE[v] = ratio_or_zero(a.m, Aair * a.rhoE[v]);
    a.wA[v] = ratio_or_zero(a.m, Aair * a.rhoA[v]);
}

// The values of the section before an air section (its own at the start of
// the chain) that the upstream terms read.
struct Upstream {
    double A, m, rho, w; // m2, kg/s, kg/m3, m/s
};

// Flow coefficients and the theoretical draught P_H of the air column against
// the outside air (EN 13384-1, 5.11.3); the annular gaps of chimney and
// connecting piece always carry the safety coefficient of the flue side,
// air ducts only under the second series.
void air_flow_terms(TBA& a, const TAbschnittB& ab, const TItemB& it, char kind, int v, double rhoOut, bool series2)
{
    const double SE = (series2 || kind == 'S' || kind == 'V') ? 1.2 : 1.0;
    a.SE = SE;
    // The flue-gas viscosity polynomial serves for air as well; the Reynolds
    // number has its laminar floor.
    a.etaA = f_FlueGasViscosity(a.TM[v]);
    a.Re = a.wM[v] * it.Dh * a.rhoM[v] / a.etaA;
    if (f_RealLT(a.Re, 2300.0)) a.Re = 2300.0;
    a.psi = f_FrictionColebrook(a.Re, it.r, it.Dh);
    a.R = vx::kRDryAir;
    a.PH = (rhoOut - a.rhoM[v]) * ab.H * vx::kGravity;
    a.PG = 0;
    a.SEG = f_SafetyCoeffEG(SE, 0);
    a.PGEin = 0;
    a.SEGEin = SE;
}

// Pressure change by the velocity change against the upstream section
// (EN 13384-1, 5.11.3.3).
Upstream upstream_velocity_change(const TBer& B, TBA& a, const TItemB& it, int p, int v)
{
    Upstream u{it.A, a.m, a.rhoM[v], a.wM[v]};
    a.PGAus = 0;
    if (p != 0) {
        const TBA& pb = B.L[p];
        u = {B.ItemL[B.LAbschnitt[p].Item].A, pb.m, pb.rhoM[v], pb.wM[v]};
        a.PGAus = dyn(a.rhoM[v], a.wM[v]) - dyn(u.rho, u.w);
    }
    a.SEGAus = f_SafetyCoeffEG(a.SE, a.PGAus);
    return u;
}

// Loss at the upstream link: the air inlet, the room opening, the dividing
// junction or the transition where the air enters the section (EN 13384-1,
// 5.11.3.2).
void inlet_link_loss(TBA& a, const TAbschnittB& ab, const TItemB& it, char kind, const Upstream& up, int v)
{
    const auto& k = EDaten.KonzepE;
    a.ZetaStutzen = 0;
    a.ZetaQuelleAnf.clear();
    bool upstream = false;
    const int set = (ab.AnfArt == 'T' || ab.AnfArt == 'X') ? vx::case_kno_set(ab.AnfRef) : -1;
    const TKnoE* kno = (set >= 1 && set <= 60) ? &EDaten.KnoE[set] : nullptr;
    switch (ab.AnfArt) {
    case 'D':
        // A dividing flow whose upstream section carries nothing has no
        // straight-passage loss.
        if (up.m != 0.0) a.ZetaStutzen = 0.35 * std::pow((up.m - a.m) / up.m, 2);
        a.ZetaQuelleAnf = "31";
        upstream = true;
        break;
    case 'F':
        if (kind == 'L') a.ZetaStutzen = 0.7;
        else if (kind == 'S') {
            a.ZetaStutzen = k.LuftEinWid.Zeta.Value;
            if ((k.LuftEinWid.Zeta.State & 3) == 3) a.ZetaStutzen = f_MuendungCoefficient(k.MuendWid.Art.Code);
        } else if (kind == 'V') a.ZetaStutzen = 2.3;
        break;
    case 'R': a.ZetaStutzen = 2.3; break;
    case 'T':
        // A node letter of no node data set leaves the link without loss.
        if (!kno) break;
        if (kno->Wid.Art.Code / 10 == 5) {
            a.ZetaStutzen = f_ZetaFitting(0, kno->Wid.Art.Code, 2, 90, it.A, up.A, 0);
            a.ZetaQuelleAnf = "\xDC" "berg";
        } else {
            a.ZetaStutzen = f_ZetaJunctionBranch2(kno->Wid.Win.Value, it.A, up.A, a.m, up.m);
            a.ZetaQuelleAnf = "T32";
            upstream = true;
        }
        break;
    case 'U':
        a.ZetaStutzen = f_ZetaFitting(0, CommonData3.StdWidUebergang.Code, 2, 90, it.A, up.A, 0);
        a.ZetaQuelleAnf = "\xDC" "berg";
        break;
    case 'X':
        if (!kno) break;
        a.ZetaStutzen = f_ZetaJunctionOrPlain(kno->Wid.Art.Code, kno->Wid.Win.Value, it.A, up.A, a.m, up.m);
        a.ZetaQuelleAnf = "T32";
        break;
    default: break;
    }
    a.PStutzen = upstream ? a.ZetaStutzen * dyn(up.rho, up.w) : a.ZetaStutzen * dyn(a.rhoM[v], a.wM[v]);
    a.SEGStutzen = f_SafetyCoeffEG(a.SE, a.PStutzen);
}

// Loss at the downstream link: the air connection of the heat generator.
void outlet_link_loss(const TBer& B, TBA& a, const TAbschnittB& ab, int v)
{
    a.ZetaAbzw = 0;
    a.ZetaQuelle.clear();
    if (ab.EndArt == 'W' && ab.EndRef >= 1 && ab.EndRef <= 30) {
        a.ZetaAbzw = B.Inlet[ab.EndRef].ZetaLuftStutzen;
        a.ZetaQuelle = "WLA";
    }
    a.PAbzw = a.ZetaAbzw * dyn(a.rhoM[v], a.wM[v]);
    a.SEGAbzw = f_SafetyCoeffEG(a.SE, a.PAbzw);
}

// Change of the cross-section form towards the downstream section: half the
// fitting's coefficient for a widening, all of it for a narrowing.
void air_form_change(const TBer& B, TBA& a, const TItemB& it, int n, int v)
{
    a.ZetaUebergang = 0;
    const int t = it.QForm;
    const int u = n != 0 ? B.ItemL[B.LAbschnitt[n].Item].QForm : t;
    const double z = f_ZetaFitting(0, CommonData3.StdWidHosenstueck.Code, 1, 90, 0, 0, 0);
    if (t < u) a.ZetaUebergang = z * 0.5;
    else if (u < t) a.ZetaUebergang = z;
    a.PUebergang = a.ZetaUebergang * dyn(a.rhoM[v], a.wM[v]);
    a.ZetaSumme = 0;
    a.PZeta = 0;
}

// Friction with the section's share of the item's fittings (EN 13384-1,
// 5.11.3.1); a duct without a hydraulic diameter makes the run faulty.
void air_friction(TBA& a, const TAbschnittB& ab, const TItemB& it, int v)
{
    a.ZetaZus = ab.ZetaZus;
    if (!f_RealGT(it.Dh, 0.0)) {
        a.PReib = Undefiniert;
        BDaten.Fehler = 1;
    } else {
        a.PReib = (a.psi * ab.L / it.Dh + a.ZetaZus) * dyn(a.rhoM[v], a.wM[v]);
    }
}

// All pressure terms of flowing air section s.
void air_section_terms(TBer& B, int s, int v, double rhoOut, bool series2)
{
    TBA& a = B.L[s];
    const TAbschnittB& ab = B.LAbschnitt[s];
    const TItemB& it = B.ItemL[ab.Item];
    const char kind = AKItemSections[ab.Item].Art;
    air_flow_terms(a, ab, it, kind, v, rhoOut, series2);
    const Upstream up = upstream_velocity_change(B, a, it, ab.Vorher, v);
    inlet_link_loss(a, ab, it, kind, up, v);
    outlet_link_loss(B, a, ab, v);
    air_form_change(B, a, it, ab.Nachher, v);
    air_friction(a, ab, it, v);
}

// Total resistance P_R of the air section with its coefficients of safety
// and its net pressure P_R - P_H.
void air_total_resistance(TBA& a, bool round5)
{
    const double SE = a.SE;
    a.PR = a.SEGStutzen * a.PStutzen + SE * a.PReib + a.SEGAbzw * a.PAbzw + a.SEGEin * a.PGEin + a.SEG * a.PG +
           a.SEGAus * a.PGAus + SE * a.PZeta + SE * a.PUebergang;
    a.PNetto = a.PR - a.PH;
    if (round5) a.PNetto = f_RoundDecimals(5, a.PNetto);
}

// Supply-air requirement P_B (EN 13384-1, 5.11.3): the net pressures summed
// along every air chain up to the section that ends at the heat generator;
// the first chain that reaches a shared section fixes its sum.
void supply_air_requirements(int c)
{
    TBer& B = BDaten.Ber[c];
    for (int h = f_WerzCount(); h >= 1; --h) {
        if (!f_WerzIsConnected(h)) continue;
        const TSectionChainHalf& ch = WerzSectionChains[h].Luft;
        const int len = vx::air_chain_length(h);
        double sum = 0;
        for (int j = 1; j <= len; ++j) {
            const int b = ch.Abschnitte[j];
            const bool flowing = f_CaseSectionValueNonZero(c, b);
            if (flowing) sum += B.L[b].PNetto;
            if (!vx::gBalance.AirSummed[b]) {
                B.L[b].PZ = sum;
                B.L[b].PZe = 0;
                vx::gBalance.AirSummed[b] = 1;
            }
            if (B.LAbschnitt[b].EndArt == 'W') B.WerzErg[h].ZuluftBedarf = B.L[b].PZ;
        }
    }
}

void air_sections(int c, bool airFlue)
{
    TBer& B = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    // Slots without storage have no flow: the loops end at the last one
    // that has storage (the run asks for all 951 slots on every step).
    const int last = static_cast<int>(B.L.last_allocated());
    for (int s = 0; s <= last; ++s)
        if (f_CaseSectionValueNonZero(c, s)) air_state(c, s, v, airFlue);
    // Density of the outside air against which the air column is buoyant.
    double rhoOut = f_AirDensity(f_AirPressureAtTemp(vx::kCelsiusZero), vx::kCelsiusZero);
    if (airFlue) {
        const double tu = EDaten.UmgE.TuD.Value;
        rhoOut = f_AirDensity(f_AirPressureAtTemp(tu), tu);
    }
    const bool series2 = f_NormSeries2();
    for (int s = 0; s <= last; ++s)
        if (f_CaseSectionValueNonZero(c, s)) air_section_terms(B, s, v, rhoOut, series2);
    const bool round5 = airFlue && c >= 4 && c % 4 == 2;
    for (int s = 0; s <= last; ++s)
        if (f_CaseSectionValueNonZero(c, s)) air_total_resistance(B.L[s], round5);
    supply_air_requirements(c);
}

} // namespace

void P_SectionResistances(int c) { air_sections(c, false); }
void P_SectionResistancesAirFlue(int c) { air_sections(c, true); }
