#include "calc/run/air_side.h"

#include "air/air_side_services.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/pressure_balance.h"
#include "chimney/annular_air_side.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <cmath>

// The air-side computation of the concentric sections belongs to the
// annular-gap model of the chimney subsystem; until it is linked in (weak
// references) the air-flue variant keeps the temperatures the sections hold
// and takes the item's free area.
void P_CalcAnnularAirSide(std::int32_t c) __attribute__((weak));
double f_AnnularHydraulicValue(std::int32_t c, std::int32_t s) __attribute__((weak));

namespace {

constexpr double kG = 9.81; // m/s2

double dyn(double rho, double w) { return rho * w * w / 2.0; }

double ratio_or_zero(double a, double b) { return (b == 0.0 || f_IsUndefined(b)) ? 0.0 : a / b; }

void air_sections(int c, bool airFlue)
{
    TBer& B = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    const double p273 = f_AirPressureAtTemp(273.0);

    // 1. Air state.
    for (int s = 0; s <= 950; ++s) {
        if (!f_CaseSectionValueNonZero(c, s)) continue;
        TBA& a = B.L[s];
        const int i = B.LAbschnitt[s].Item;
        if (!airFlue) {
            a.TM[v] = 288.0;
            a.rhoM[v] = f_DuctAirDensity();
            a.TE[v] = a.TA[v] = a.TM[v];
            a.rhoE[v] = a.rhoA[v] = a.rhoM[v];
            a.wM[v] = a.m / (B.ItemL[i].A * a.rhoM[v]);
            a.wE[v] = a.wA[v] = a.wM[v];
        } else {
            a.rhoM[v] = f_AirDensityAtTemp(a.TM[v]);
            a.rhoE[v] = f_AirDensityAtTemp(a.TE[v]);
            a.rhoA[v] = f_AirDensityAtTemp(a.TA[v]);
            const double Aair = f_AnnularHydraulicValue ? f_AnnularHydraulicValue(c, s) : B.ItemL[i].A;
            a.wM[v] = ratio_or_zero(a.m, Aair * a.rhoM[v]);
            a.wE[v] = ratio_or_zero(a.m, Aair * a.rhoE[v]);
            a.wA[v] = ratio_or_zero(a.m, Aair * a.rhoA[v]);
        }
    }

    // Density of the outside air against which the air column is buoyant.
    double rhoOut = f_AirDensity(p273, 273.0);
    if (airFlue) {
        const double tu = EDaten.UmgE.TuD.Value;
        rhoOut = f_AirDensity(f_AirPressureAtTemp(tu), tu);
    }
    const bool series2 = f_NormSeries2();
    const auto& k = EDaten.KonzepE;

    // 2. Resistances.
    for (int s = 0; s <= 950; ++s) {
        if (!f_CaseSectionValueNonZero(c, s)) continue;
        TBA& a = B.L[s];
        const TAbschnittB& ab = B.LAbschnitt[s];
        const int i = ab.Item;
        const TItemB& it = B.ItemL[i];
        const char kind = AKItemSections[i].Art;
        const int p = ab.Vorher, n = ab.Nachher;
        // 2.1 the annular gaps of chimney and connecting piece always carry
        // the safety coefficient of the flue side; air ducts only under the
        // second series.
        const double SE = (series2 || kind == 'S' || kind == 'V') ? 1.2 : 1.0;
        a.SE = SE;
        // 2.2 viscosity (the flue-gas polynomial serves for air as well),
        // Reynolds number with its laminar floor, friction factor.
        a.etaA = f_FlueGasViscosity(a.TM[v]);
        a.Re = a.wM[v] * it.Dh * a.rhoM[v] / a.etaA;
        if (f_RealLT(a.Re, 2300.0)) a.Re = 2300.0;
        a.psi = f_FrictionColebrook(a.Re, it.r, it.Dh);
        a.R = 288.0;
        a.PH = (rhoOut - a.rhoM[v]) * ab.H * kG;
        a.PG = 0;
        a.SEG = f_SafetyCoeffEG(SE, 0);
        a.PGEin = 0;
        a.SEGEin = SE;
        // 2.6 upstream values.
        double Ap = it.A, mp = a.m, rhop = a.rhoM[v], wp = a.wM[v];
        a.PGAus = 0;
        if (p != 0) {
            const TBA& pb = B.L[p];
            Ap = B.ItemL[B.LAbschnitt[p].Item].A;
            mp = pb.m;
            rhop = pb.rhoM[v];
            wp = pb.wM[v];
            a.PGAus = dyn(a.rhoM[v], a.wM[v]) - dyn(rhop, wp);
        }
        a.SEGAus = f_SafetyCoeffEG(SE, a.PGAus);
        // 2.7 upstream link.
        a.ZetaStutzen = 0;
        a.ZetaQuelleAnf.clear();
        bool upstream = false;
        const int set = (ab.AnfArt == 'T' || ab.AnfArt == 'X') ? f_KnoSetOfLetter(ab.AnfRef) : -1;
        const TKnoE* kno = (set >= 1 && set <= 60) ? &EDaten.KnoE[set] : nullptr;
        switch (ab.AnfArt) {
        case 'D':
            // A dividing flow whose upstream section carries nothing has no
            // straight-passage loss.
            if (mp != 0.0) a.ZetaStutzen = 0.35 * std::pow((mp - a.m) / mp, 2);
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
                a.ZetaStutzen = f_ZetaFitting(0, kno->Wid.Art.Code, 2, 90, it.A, Ap, 0);
                a.ZetaQuelleAnf = "\xDC" "berg";
            } else {
                a.ZetaStutzen = f_ZetaJunctionBranch2(kno->Wid.Win.Value, it.A, Ap, a.m, mp);
                a.ZetaQuelleAnf = "T32";
                upstream = true;
            }
            break;
        case 'U':
            a.ZetaStutzen = f_ZetaFitting(0, CommonData3.StdWidUebergang.Code, 2, 90, it.A, Ap, 0);
            a.ZetaQuelleAnf = "\xDC" "berg";
            break;
        case 'X':
            if (!kno) break;
            a.ZetaStutzen = f_ZetaJunctionOrPlain(kno->Wid.Art.Code, kno->Wid.Win.Value, it.A, Ap, a.m, mp);
            a.ZetaQuelleAnf = "T32";
            break;
        default: break;
        }
        a.PStutzen = upstream ? a.ZetaStutzen * dyn(rhop, wp) : a.ZetaStutzen * dyn(a.rhoM[v], a.wM[v]);
        a.SEGStutzen = f_SafetyCoeffEG(SE, a.PStutzen);
        // 2.8 downstream link: the air connection of a heat generator.
        a.ZetaAbzw = 0;
        a.ZetaQuelle.clear();
        if (ab.EndArt == 'W' && ab.EndRef >= 1 && ab.EndRef <= 30) {
            a.ZetaAbzw = B.Inlet[ab.EndRef].ZetaLuftStutzen;
            a.ZetaQuelle = "WLA";
        }
        a.PAbzw = a.ZetaAbzw * dyn(a.rhoM[v], a.wM[v]);
        a.SEGAbzw = f_SafetyCoeffEG(SE, a.PAbzw);
        // 2.9 change of the cross-section form.
        a.ZetaUebergang = 0;
        const int t = it.QForm;
        const int u = n != 0 ? B.ItemL[B.LAbschnitt[n].Item].QForm : t;
        const double z = f_ZetaFitting(0, CommonData3.StdWidHosenstueck.Code, 1, 90, 0, 0, 0);
        if (t < u) a.ZetaUebergang = z * 0.5;
        else if (u < t) a.ZetaUebergang = z;
        a.PUebergang = a.ZetaUebergang * dyn(a.rhoM[v], a.wM[v]);
        a.ZetaSumme = 0;
        a.PZeta = 0;
        // 2.11 friction including the share of the item's fittings.
        a.ZetaZus = ab.ZetaZus;
        if (!f_RealGT(it.Dh, 0.0)) {
            a.PReib = Undefiniert;
            BDaten.Fehler = 1;
        } else {
            a.PReib = (a.psi * ab.L / it.Dh + a.ZetaZus) * dyn(a.rhoM[v], a.wM[v]);
        }
    }

    // 3. Sums.
    const bool round5 = airFlue && c >= 4 && c % 4 == 2;
    for (int s = 0; s <= 950; ++s) {
        if (!f_CaseSectionValueNonZero(c, s)) continue;
        TBA& a = B.L[s];
        const double SE = a.SE;
        a.PR = a.SEGStutzen * a.PStutzen + SE * a.PReib + a.SEGAbzw * a.PAbzw + a.SEGEin * a.PGEin + a.SEG * a.PG +
               a.SEGAus * a.PGAus + SE * a.PZeta + SE * a.PUebergang;
        a.PNetto = a.PR - a.PH;
        if (round5) a.PNetto = f_RoundDecimals(5, a.PNetto);
    }

    // 4. Supply-air requirement along the air chains; the first chain that
    // reaches a shared section fixes its sum.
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

} // namespace

void P_SectionResistances(int c) { air_sections(c, false); }
void P_SectionResistancesAirFlue(int c) { air_sections(c, true); }
