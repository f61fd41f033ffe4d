#include "calc/cases/item_setup.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/geometry/item_lengths.h"
#include "calc/physics/ambient_air.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/load_cases.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/chimney_service.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {


const TAKItemSection& sections_of(std::int32_t i) { return AKItemSections[std::clamp(i, 0, 185)]; }

std::int32_t section_nr(const TAKItemSection& it, std::int32_t k) { return it.Nr[std::clamp(k, 1, 10)]; }

// Cross-section s of product p seen from its inner side.
void put_section(TItemB& item, std::int32_t p, std::int32_t s)
{
    item.QForm = EDaten.AKManE[p].QS[s].QForm.Code;
    item.A = f_AKManSectionArea(p, s, 1, 0, true);
    item.U = f_AKManSectionPerimeter(p, s, 1, 0, true);
    item.Dh = f_HydraulicDiameter(item.A, item.U);
    item.FormFaktor = f_FormFactor(item.QForm);
    item.r = f_AKManRoughness(p, s, 1);
}

void clear_geometry(TItemB& item)
{
    item.QForm = 0;
    item.A = item.U = item.Dh = item.FormFaktor = item.r = 0;
}

void put_zones(Arr<double, 1, 3>& to, double z1, double z2, double z3)
{
    to[1] = z1;
    to[2] = z2;
    to[3] = z3;
}

// Length of chimney section k from its geometry set (0 without one).
double scho_length(std::int32_t k)
{
    const std::int32_t g = f_SGeoSetOfLetter(k);
    return vx::flue_items::in_table(g) ? f_AKGeoLength(g) : 0.0;
}

// Zone shares of chimney section i of length L (m) with the extra top height.
Arr<double, 1, 3> chimney_zone_shares(const TBer& ber, std::int32_t i, double L, double hTop)
{
    Arr<double, 1, 3> share{};
    if (!f_RealGT(L, 0.0)) {
        put_zones(share, 0, 0, 1);
        return share;
    }
    double bottom = 0;
    for (std::int32_t k = 1; k < i && k <= 32; ++k) bottom += scho_length(k);
    const double len = L + hTop;
    const double top = bottom + len;
    double zoneLo = 0, remaining = len;
    for (std::int32_t z = 1; z <= 3; ++z) {
        const double zl = EDaten.SAntFKW[z].Value * ber.LSchornAlle;
        const double zoneHi = z == 3 ? top : zoneLo + zl;
        const double overlap = std::clamp(std::min(top, zoneHi) - std::max(bottom, zoneLo), 0.0, remaining);
        remaining -= overlap;
        share[z] = overlap / len;
        zoneLo = zoneHi;
    }
    if (EDaten.KonzepE.LageVerlauf.Code == 2) {
        // The chimney runs along the outer wall: the part that touches the
        // building counts as unheated, the rest as outside.
        const double p = f_PercentCodeToFraction(EDaten.SHausKontakt.Code);
        const double outside = (1 - share[1]) * (1 - p) + share[1];
        put_zones(share, outside, 1 - outside, 0);
    }
    return share;
}

// Fitting coefficient of one row: computed by the program when its state
// says so, else the given value per piece.
double row_zeta(std::int32_t mode, const TWidE& w, std::int32_t count, double A)
{
    if (w.Zeta.State & 1) return f_ZetaFitting(mode, w.Art.Code, 1, w.Win.Value, A, A);
    return count != 0 ? w.Zeta.Value / count : 0.0;
}

} // namespace

std::int32_t f_CountGivenValues(double a, double b, double c)
{
    if (f_RealGT(a, 0.0)) return 1;
    if (f_RealGT(b, 0.0)) return 2;
    if (f_RealGT(c, 0.0)) return 3;
    return 4;
}

bool f_ItemNoAnnularAir(std::int32_t i)
{
    const TAKItemSection& it = sections_of(i);
    return !(it.LuftWeg == 1 && (it.SpaltArt == 1 || it.SpaltArt == 2));
}

namespace {

using TSectionGeometry = vx::TRunCaches::TSectionGeometry;

TSectionGeometry geometry_of(const TItemB& item)
{
    return {item.QForm, item.A, item.U, item.Dh, item.FormFaktor, item.r};
}

void put_geometry(TItemB& item, const TSectionGeometry& g)
{
    item.QForm = g.QForm;
    item.A = g.A;
    item.U = g.U;
    item.Dh = g.Dh;
    item.FormFaktor = g.FormFaktor;
    item.r = g.r;
}

void set_up_item_sections(TItemB& flue, TItemB& air, std::int32_t p, std::int32_t i, bool shaft)
{
    if (shaft) {
        // Existing shaft: the flue gas is computed in the shaft itself.
        const std::int32_t o = f_AKManOuterSection(p);
        put_section(flue, p, o);
        put_section(air, p, o);
        return;
    }
    const std::int32_t q = f_AKManFlueSection(p);
    const std::int32_t route = sections_of(i).LuftWeg;
    const std::int32_t q2 = (route == 1 || route == 2) ? 2 : q;
    put_section(flue, p, q);
    if (q2 == q) {
        clear_geometry(air);
        return;
    }
    put_section(air, p, q2);
    if (route == 1) {
        // The air flows in the gap between the flue pipe and the shaft.
        air.A = air.A - f_AKManSectionArea(p, q, 2, 0, true);
        air.U = air.U + f_AKManSectionPerimeter(p, q, 2, 0, true);
        air.Dh = f_HydraulicDiameter(air.A, air.U);
        air.r = std::max(air.r, f_AKManRoughness(p, q, 2));
    }
}

// P_AKManWallData of product p, kept for the run.
void wall_data(std::int32_t p, bool outer, double& R, double& Dh, double& Dh1, double& Dh2, bool shaft)
{
    auto& kept = vx::gCalc.Caches.WallDataKept[4 * p + (outer ? 2 : 0) + (shaft ? 1 : 0)];
    vx::once_per_run(kept.Run, kept,
                     [&](auto& k) { P_AKManWallData(p, outer, k.R, k.Dh, k.Dh1, k.Dh2, shaft); });
    R = kept.R;
    Dh = kept.Dh;
    Dh1 = kept.Dh1;
    Dh2 = kept.Dh2;
}

// The hydraulic diameter of product p's outer side, kept for the run.
double outer_hydraulic_diameter(std::int32_t p)
{
    auto& kept = vx::gCalc.Caches.OuterDiameterKept[p];
    return vx::once_per_run(kept.Run, kept.Dh, [p](double& dh) {
        dh = f_AKManHydraulicDiameter(p, f_AKManOuterSection(p), 2, 0, true);
    });
}

} // namespace

void P_SetupFlueItem(std::int32_t c, std::int32_t p, std::int32_t i)
{
    if (p < 0 || !vx::flue_items::in_table(p) || !vx::flue_items::flue(i)) return;
    TBer& ber = BDaten.Ber[c];
    TItemB& flue = ber.Item[i];
    TItemB& air = ber.ItemL[i];
    const bool shaft = f_CaseVorhSVariant(c);
    const std::uint32_t run = vx::kept_setup_run();
    if (run == 0) {
        set_up_item_sections(flue, air, p, i, shaft);
        return;
    }
    auto& kept = vx::gCalc.Caches.ItemSectionsKept[2 * i + (shaft ? 1 : 0)];
    if (kept.Run == run && kept.Product == p) {
        put_geometry(flue, kept.Flue);
        put_geometry(air, kept.Air);
        return;
    }
    set_up_item_sections(flue, air, p, i, shaft);
    kept = {run, p, geometry_of(flue), geometry_of(air)};
}

namespace {

// A silencer in item i: its coefficient or its pressure loss, with those of
// its extensions, on the section it is built into (the last one, or the
// middle one).
void set_up_silencer(TBer& ber, const TAKItemSection& it, std::int32_t i)
{
    const std::int32_t a = f_ASDOfItem(i);
    if (a < 1 || it.Anzahl < 1) return;
    const TASD& asd = EDaten.KonzepE.ASD[a];
    const bool byZeta = asd.AlterZetaDP.Code == 1;
    double zeta = byZeta ? asd.Zeta.Value : 0.0;
    double dp = byZeta ? 0.0 : asd.dP.Value;
    if (asd.ErweiterungVorh.Code == 2)
        for (std::int32_t e = 1; e <= 3; ++e) {
            if (asd.Erweiterung[e].Typ.Code < 1) continue;
            if (byZeta)
                zeta += asd.Erweiterung[e].Zeta.Value;
            else
                dp += asd.Erweiterung[e].dP.Value;
        }
    const std::int32_t k = asd.EinbauOrt.Code % 10 == 2 ? it.Anzahl : (it.Anzahl + 1) / 2;
    TAbschnittB& s = ber.Abschnitt[section_nr(it, k)];
    s.ZubehoerNr = a;
    s.ZubehoerZeta = zeta;
    s.ZubehoerP = dp;
}

} // namespace

void P_SetupFlueItemGeometry(std::int32_t c, std::int32_t g, std::int32_t i)
{
    if (g < 0 || !vx::flue_items::in_table(g) || !vx::flue_items::flue(i)) return;
    TBer& ber = BDaten.Ber[c];
    const TAKGeoE& geo = EDaten.AKGeoE[g];
    const TAKItemSection& it = sections_of(i);
    TItemB& flue = ber.Item[i];
    TItemB& air = ber.ItemL[i];
    const std::int32_t mode = vx::flue_items::chimney(i) ? 2 : 1;

    // 1. Fitting coefficients, in total and before and after the stabiliser.
    double total = 0, before = 0, after = 0;
    for (std::int32_t k = 1; k <= 8; ++k) {
        const TWidE& w = geo.Wid[k];
        if (w.Anz.Code <= 0) continue;
        const double z = row_zeta(mode, w, w.Anz.Code, flue.A);
        total += w.Anz.Code * z;
        if (w.AnzVorNLV.Code >= 0) before += w.AnzVorNLV.Code * z;
        if (w.AnzNachNLV.Code >= 0) after += w.AnzNachNLV.Code * z;
    }

    // 2. A silencer in the item.
    set_up_silencer(ber, it, i);

    // 3. Heights, lengths and coefficient sums, shared out over the sections
    // of each part.
    const double hTop = vx::flue_items::chimney(i) ? f_HueSAtTop(c, i) : 0.0;
    const bool gapDown = it.SpaltArt == 2; // the air flows downwards
    auto share_out = [&](std::int32_t from, std::int32_t to, double H, double L, double zeta) {
        const std::int32_t n = to - from + 1;
        if (n < 1) return;
        for (std::int32_t k = from; k <= to; ++k) {
            const std::int32_t s = section_nr(it, k);
            TAbschnittB& flueSection = ber.Abschnitt[s];
            TAbschnittB& airSection = ber.LAbschnitt[s];
            flueSection.H = H / n;
            flueSection.L = L / n;
            flueSection.ZetaZus = zeta / n;
            airSection.H = (gapDown ? -H : H) / n;
            airSection.L = L / n;
            airSection.ZetaZus = zeta / n;
        }
    };
    if (it.VorNLV == 0 && it.NachNLV == 0) {
        const double H = geo.H.Value + hTop, L = geo.L.Value + hTop;
        flue.H = H;
        flue.L = L;
        flue.ZetaSumme = total;
        share_out(1, it.Anzahl, H, L, total);
    } else {
        // The parts before and after the stabiliser rise or fall as the
        // item's height does (its sign, not the page's direction field, which
        // a project from a job does not fill).
        const double sign = geo.H.Value < 0 ? -1.0 : 1.0;
        const double Hv = sign * geo.HXvorNLV.Value, Lv = geo.LvorNLV.Value;
        const double Hn = sign * geo.HXnachNLV.Value + hTop, Ln = geo.LnachNLV.Value + hTop;
        flue.H = Hv + Hn;
        flue.L = Lv + Ln;
        flue.ZetaSumme = before + after;
        share_out(1, it.VorNLV, Hv, Lv, before);
        share_out(it.VorNLV + 1, it.VorNLV + it.NachNLV, Hn, Ln, after);
    }
    air.H = gapDown ? -flue.H : flue.H;
    air.L = flue.L;
    air.ZetaSumme = flue.ZetaSumme;

    // 4. Zone shares.
    Arr<double, 1, 3> share{};
    if (!vx::flue_items::chimney(i)) {
        f_AKGeoSplitLenFKW(g);
        for (std::int32_t z = 1; z <= 3; ++z) share[z] = EDaten.AKGeoE[g].AntFKW[z].Value;
    } else if (i == 33) {
        for (std::int32_t z = 1; z <= 3; ++z) share[z] = geo.AntFKW[z].Value;
    } else {
        share = chimney_zone_shares(ber, i, f_AKGeoLength(g), hTop);
    }
    flue.FZone = share;
    air.FZone = share;
    for (std::int32_t k = 1; k <= it.Anzahl; ++k) {
        const std::int32_t s = section_nr(it, k);
        ber.Abschnitt[s].FZone = share;
        ber.LAbschnitt[s].FZone = share;
    }
}

void P_CopyConnectorItemData(std::int32_t c)
{
    if (f_HasVerbst()) return;
    TBer& ber = BDaten.Ber[c];
    const std::int32_t first = f_SchoToAKItem(1);
    for (std::int32_t i = 34; i <= 95; ++i) {
        const TAKItemSection& it = AKItemSections[i];
        if (it.Art != 'V') continue;
        for (bool airSide : {false, true}) {
            const TItemB& from = airSide ? ber.ItemL[first] : ber.Item[first];
            TItemB item{};
            item.QForm = from.QForm;
            item.A = from.A;
            item.U = from.U;
            item.Dh = from.Dh;
            item.FormFaktor = from.FormFaktor;
            put_zones(item.FZone, 0, 0, 1);
            item.Tuo = vx::kCelsiusZero;
            (airSide ? ber.ItemL[i] : ber.Item[i]) = item;
        }
        for (std::int32_t k = 1; k <= it.Anzahl; ++k) {
            const std::int32_t s = section_nr(it, k);
            for (TAbschnittB* r : {&ber.Abschnitt[s], &ber.LAbschnitt[s]}) {
                r->H = r->L = r->ZetaZus = 0;
                put_zones(r->FZone, 0, 0, 1);
            }
        }
    }
}

namespace {
// The duct record of air-duct item i of room r, or nullptr.
TLKanE* duct_of(std::int32_t i, std::int32_t r)
{
    if (r < 1 || r > 30) return nullptr;
    const std::int32_t k = i - LvbDuctBase[r];
    if (k < 1 || k > 3) return nullptr;
    return &EDaten.LvbE[r].LKanE(3, k);
}
} // namespace

void P_SetupAirDuctItem(std::int32_t c, std::int32_t i, std::int32_t r)
{
    TLKanE* d = duct_of(i, r);
    if (d == nullptr || i < 0 || i > 185) return;
    TItemB& air = BDaten.Ber[c].ItemL[i];
    air.QForm = d->QS.QForm.Code;
    air.A = f_QArea(d->QS, true, false);
    air.U = f_QPerimeter(d->QS, true, false);
    air.Dh = f_HydraulicDiameter(air.A, air.U);
    air.FormFaktor = f_FormFactor(air.QForm);
    air.r = d->IWRauh.Value;
}

void P_SetupAirDuctResistances(std::int32_t c, std::int32_t i, std::int32_t r)
{
    TLKanE* d = duct_of(i, r);
    if (d == nullptr || i < 0 || i > 185) return;
    TBer& ber = BDaten.Ber[c];
    TItemB& air = ber.ItemL[i];
    double sum = 0;
    for (std::int32_t k = 1; k <= 8; ++k) {
        const TWidE& w = d->Wid[k];
        // An empty row (count 0) of a new project carries no coefficient:
        // it adds nothing rather than an undefined value.
        if (w.Anz.Code <= 0) continue;
        const double z = (w.Zeta.State & 1) ? f_ZetaFitting(0, w.Art.Code, 1, w.Win.Value, air.A, air.A)
                                             : w.Zeta.Value;
        sum += w.Anz.Code * z;
    }
    air.H = d->H.Value;
    air.L = d->L.Value;
    air.ZetaSumme = sum;
    put_zones(air.FZone, 0, 0, 1);
    air.Tuo = vx::kCelsiusZero;
    const TAKItemSection& it = AKItemSections[i];
    for (std::int32_t k = 1; k <= it.Anzahl; ++k) {
        TAbschnittB& s = ber.LAbschnitt[section_nr(it, k)];
        s.H = air.H / it.Anzahl;
        s.L = air.L / it.Anzahl;
        s.ZetaZus = sum / it.Anzahl;
        put_zones(s.FZone, 0, 0, 1);
    }
}

namespace {

using TSectionSetup = vx::TRunCaches::TSectionSetupKept;

// The outer heat-transfer coefficients of an item's sections (W/(m2 K)):
// 8 inside the building, 23 outside, mixed by the item's share z1 of the
// outside zone; an annular gap's item by the extra top height (ratio to the
// item's length, against three times the outer diameter D2, m); an outside
// cladding of the chimney shields it from the wind.
void outer_heat_transfer(bool chimney, bool noAnnular, double z1, double hTop, double D2, double ratio,
                         double& alphaMix, double& alphaClass)
{
    alphaMix = 8 + 15 * z1;
    alphaClass = f_RealLE(z1, 0.0) ? 8 : 23;
    if (!noAnnular) {
        if (chimney && f_RealLE(hTop, 3 * D2)) {
            alphaMix = 8;
            alphaClass = 8;
        } else if (chimney) {
            alphaMix = 8 + 15 * ratio;
            alphaClass = 23;
        } else {
            alphaClass = 8;
        }
    } else if (chimney && EDaten.xSZusSchichtVorh[1].Code == 2) {
        // The additional layers belong to the chimney only.
        if (EDaten.SZusSchichtImFreienBekannt.Code == 2) {
            double t = 0;
            for (std::int32_t k = 1; k <= 6; ++k) {
                const std::int32_t m = EDaten.SZusSchicht(1, k).Mat.Code;
                if (m == 510 || m == 520 || m == 530) t += EDaten.SZusSchicht(1, k).Dicke.Value;
            }
            if (f_RealGE(t, 0.01) && f_RealLE(t, 0.05)) alphaClass = 8;
        } else {
            alphaClass = 8;
        }
    }
}

// What the set-up of item i's sections in case c works out (into the
// result fields of `out`); it writes nothing.
void work_out_sections(std::int32_t c, std::int32_t p, std::int32_t g, std::int32_t i, double hTop, bool wet,
                       TSectionSetup& out)
{
    const bool chimney = vx::flue_items::chimney(i);
    const TBer& ber = BDaten.Ber[c];
    const TAKItemSection& it = sections_of(i);
    const TItemB& item = ber.Item[i];
    const auto& z = item.FZone;
    const auto& umg = EDaten.UmgE;

    // 1. Ratio of the extra top height to the item's length.
    const double L = vx::flue_items::in_table(g) && g >= 0 ? EDaten.AKGeoE[g].L.Value : 0.0;
    const double ratio = f_RealGT(L, 0.0) ? hTop / L : 0.0;

    // 2. Ambient temperature of the sections, weighted over the zones.
    const std::int32_t sys = ber.SystemTyp;
    double Tu = z[1] * ber.TuZone[1] + z[2] * ber.TuZone[2] + z[3] * ber.TuZone[3];
    if (f_RealLE(Tu, f_AmbientTempHigh(sys))) {
        if (f_RealLT(f_SchoAntFK(), 0.25)) Tu = f_AmbientTempHigh(sys);
        if (it.LuftWeg == 1 && (!chimney || !ber.VorhSVariante) && f_RealLE(f_SchoLenFK(), 5.0)) {
            if (it.SpaltArt == 1) Tu = f_AmbientTempHigh(sys);
            if (it.SpaltArt == 2) Tu = f_AmbientTempLow(sys);
        }
    }
    out.Tu = Tu;

    // 3. Ambient temperature at the upper end.
    const std::int32_t zk = f_CountGivenValues(z[1], z[2], z[3]);
    if (chimney && i == f_TopSchoSection())
        out.Tuo = umg.Tuo.Value;
    else if (chimney)
        out.Tuo = zk == 4 ? ber.TuV[0] : ber.TuZone[zk];
    else
        out.Tuo = umg.TuV[1].Value;

    // 4. Wall resistance with the additional chimney layers.
    const bool noAnnular = f_ItemNoAnnularAir(i);
    double R = 0, Da = 0, D1 = 0, D2 = 0;
    wall_data(p, noAnnular, R, Da, D1, D2, ber.VorhSVariante != 0);
    Arr<double, 1, 3> Rz{};
    double Radd = 0;
    if (chimney)
        for (std::int32_t k = 1; k <= 3; ++k) {
            Rz[k] = f_SZusResistance(p, k);
            Radd += z[k] * Rz[k];
        }
    if (noAnnular) R = f_RealGT(D1, 0.0) ? R + Radd : Undefiniert;

    // 5. Outer heat transfer.
    double alphaMix = 0, alphaClass = 0;
    outer_heat_transfer(chimney, noAnnular, z[1], hTop, D2, ratio, alphaMix, alphaClass);

    // 6. Outer resistance and the pair used in the heat transmission.
    const double RAussen = f_RealGT(Da, 0.0) && f_RealGT(alphaMix, 0.0) ? D2 / Da / alphaMix : Undefiniert;
    const double Rtot = (f_IsUndefined(R) || f_IsUndefined(RAussen)) ? Undefiniert : R + RAussen;
    const double RWand0 = f_IsUndefined(Rtot) ? Undefiniert : umg.SH.Value * Rtot;

    // 7. Resistance of the additional layers at the upper end.
    double RZus = 0;
    if (chimney && zk <= 3 && f_RealGT(D1, 0.0)) RZus = Rz[zk] * D2 / D1;
    const bool firstSeries = f_IsEFBCalc() ? f_NormEFB111() : f_NormMFB112();
    if (firstSeries && chimney && (!f_RealGT(EDaten.SAntFKW[2].Value, 0.0) || f_SZusZoneHasLayers(2))) {
        const double limit = wet ? 0.1 : R;
        if (!f_IsUndefined(limit)) RZus = std::min(RZus, limit);
    }
    const bool wdw01 = chimney && EDaten.SZusSchichtImFreienWDW01.Code == 2;
    if (wdw01) RZus = 0.1;

    // 8. Total resistance and outer diameter at the upper end.
    const double RLambdaGes = noAnnular && f_RealGT(D2, 0.0) && !f_IsUndefined(R) ? R + RZus : R;
    double DhaW = noAnnular ? outer_hydraulic_diameter(p) : Da;
    if (wdw01) DhaW = Da + 0.23;

    out.R = R;
    out.alphaMix = alphaMix;
    out.RAussen = RAussen;
    out.RWand0 = RWand0;
    out.Rtot = Rtot;
    out.Dha = Da;
    out.RZus = RZus;
    out.RLambdaGes = RLambdaGes;
    out.alphaClass = alphaClass;
    out.DhaW = DhaW;
}

} // namespace

vx::TRunCaches::TSectionSetupKey vx::section_setup_key(std::int32_t c, std::int32_t p, std::int32_t g, std::int32_t i)
{
    const TBer& ber = BDaten.Ber[c];
    const TItemB& item = ber.Item[i];
    const bool chimney = vx::flue_items::chimney(i);
    TRunCaches::TSectionSetupKey key{};
    key.TopHeight = chimney ? f_HueSAtTop(c, i) : 0.0;
    // Wet operation is asked of the chimney only (its set-up rewrites the
    // project's operation from the products as the case's conditions did),
    // before the case's values below are read, as the set-up reads them.
    key.Wet = chimney && f_WetOperation(c) ? 1 : 0;
    for (std::int32_t z = 1; z <= 3; ++z) {
        key.ItemZoneShares[z - 1] = item.FZone[z];
        key.ZoneTemps[z - 1] = ber.TuZone[z];
        key.ChimneyZoneShares[z - 1] = EDaten.SAntFKW[z].Value;
        key.ChimneyZoneLengths[z - 1] = EDaten.SLenFKW[z].Value;
    }
    key.OutletTemp = EDaten.UmgE.Tuo.Value;
    key.Product = p;
    key.Geometry = g;
    key.SystemType = ber.SystemTyp;
    return key;
}

// Within a run, a case whose key (TRunCaches::TSectionSetupKey) and
// existing-shaft variant match those of the case the item was last worked
// out for takes that case's values.
void P_SetupSection(std::int32_t c, std::int32_t p, std::int32_t g, std::int32_t i)
{
    if (!vx::flue_items::flue(i) || !vx::flue_items::in_table(p) || p < 0) return;
    const bool chimney = vx::flue_items::chimney(i);
    if (!chimney && !f_HasVerbst()) return;
    TBer& ber = BDaten.Ber[c];
    const TAKItemSection& it = sections_of(i);
    TItemB& item = ber.Item[i];
    const vx::TRunCaches::TSectionSetupKey key = vx::section_setup_key(c, p, g, i);

    // Outside a run the values are worked out into storage of this call
    // (made only then: the kept entries serve a run).
    std::optional<TSectionSetup> fresh;
    const TSectionSetup* v = nullptr;
    const std::uint32_t run = vx::kept_setup_run();
    if (run == 0) {
        fresh.emplace();
        work_out_sections(c, p, g, i, key.TopHeight, key.Wet != 0, *fresh);
        v = &*fresh;
    } else {
        auto& kept = vx::gCalc.Caches.SectionSetupKept[2 * i + (ber.VorhSVariante ? 1 : 0)];
        if (kept.Run != run || !vx::same_key(kept.Key, key)) {
            work_out_sections(c, p, g, i, key.TopHeight, key.Wet != 0, kept);
            kept.Run = run;
            kept.Key = key;
        }
        v = &kept;
    }

    item.Tuo = v->Tuo;
    TItemWandB& wand = ber.ItemWand[i];
    wand.Dha = v->Dha;
    wand.RZus = v->RZus;
    wand.RLambdaGes = v->RLambdaGes;
    wand.alphaA = v->alphaClass;
    wand.DhaW = v->DhaW;
    for (std::int32_t k = 1; k <= it.Anzahl; ++k) {
        TBA& a = ber.A[section_nr(it, k)];
        a.Tu = v->Tu;
        a.RLambda = v->R;
        a.alphaA = v->alphaMix;
        a.RAussen = v->RAussen;
        a.RWand[0] = v->RWand0;
        a.RWand[1] = v->Rtot;
    }
}
