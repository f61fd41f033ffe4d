#include "heaters/heater_takeover.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

#include <initializer_list>

namespace {


// Appends the fields of `e` in the take-over order.
void field_list(TWerzE& e, std::vector<TValueRef>& list)
{
    auto add = [&](TValueRef r) { list.push_back(r); };
    add(&e.Kategorie);
    add(&e.Brennstoff);
    add(&e.ZulBstS);
    for (int l = 2; l >= 1; --l) {
        for (TZahl* z : {&e.QN[l], &e.Eta[l], &e.Co2W[l], &e.mW[l], &e.TW[l], &e.PW[l], &e.HGV[l]}) add(z);
        if (l == 2) add(&e.QNminAngegeben);
    }
    add(&e.QSAuto);
    add(&e.QS[1].QForm);
    add(&e.QS[1].QX);
    add(&e.QS[1].QY);
    add(&e.WLALage);
    add(&e.QS[2].QForm);
    add(&e.QS[2].QX);
    add(&e.QS[2].QY);
    add(&e.OKSeiten);
    add(&e.OKOeForm);
    add(&e.OKBoForm);
    add(&e.OKBoA);
    add(&e.OKOeH);
    add(&e.OKBoB);
    for (TAuswahlCode* c : {&e.MitGeblaese, &e.PWGeregelt, &e.BetriebOffen, &e.RSSVorh, &e.RSSOptional}) add(c);
    for (TString* s : {&e.AufnDatumS, &e.AktuDatumS, &e.SerieS, &e.LandS, &e.ArtS, &e.SWS, &e.GGGS, &e.AWGS,
                       &e.PortalOrdner, &e.HKIFeu, &e.Vaillant})
        add(s);
    add(&e.BIVStaub);
    add(&e.BIVStaubDatum);
    add(&e.BIVCO);
    add(&e.BIVCODatum);
    add(&e.BIVNOx);
    add(&e.BIVNOxDatum);
    add(&e.BIVCnHm);
    add(&e.BIVCnHmDatum);
    add(&e.BIVEta);
    add(&e.BIVEtaDatum);
    add(&e.BIVQuelle);
    for (TString* s : {&e.BIVBem, &e.ZulArt, &e.ZulNr, &e.ZulGegenstand, &e.ZulGueltigBis, &e.DownHE1, &e.DownHE2})
        add(s);
    for (TZahl* z : {&e.VbrLuft[2], &e.VbrLuft[1], &e.mVbrLuft[2], &e.mVbrLuft[1]}) add(z);
}

// Completes the part-load values the catalogue leaves open in H = WerzH[w].
void complete_buffer(int w)
{
    TWerzE& H = EDaten.WerzH[w];
    const int kat = H.Kategorie.Code;
    const int fuel = H.Brennstoff.Code;
    if (f_HeaterCatalogueHasMinLoad(w)) {
        if (f_RealEQ(H.QN[1].Value, H.QN[2].Value) && f_WerzSizedByQN(w)) H.QNminAngegeben.Code = 1;
    } else {
        // Without a stated minimal load the part load is taken as 60 % of
        // the nominal output.
        H.QN[1].Value = f_IsUndefined(H.QN[2].Value) ? Undefiniert : 0.6 * H.QN[2].Value;
    }
    const double qn1 = H.QN[1].Value, qn2 = H.QN[2].Value;
    if (f_RealLE(H.Eta[1].Value, 0.0)) H.Eta[1].Value = f_ScaleByEfficiencyRatio(kat, fuel, H.Eta[2].Value, qn2, qn1);
    for (int l = 1; l <= 2; ++l) {
        H.QF[l].Value = f_QuotientRound2(H.Eta[l].Value, H.QN[l].Value);
        H.QF[l].State = H.Eta[l].State;
    }
    TWerzE& E = EDaten.WerzE[w];
    for (int l = 1; l <= 2; ++l) {
        E.QF[l] = H.QF[l];
        E.Eta[l] = H.Eta[l];
    }
    if (f_RealLE(H.Co2W[1].Value, 0.0)) H.Co2W[1].Value = f_ScaleByCO2Ratio(kat, fuel, H.Co2W[2].Value, qn2, qn1);
    if (f_RealLE(H.mW[1].Value, 0.0))
        H.mW[1].Value =
            f_ScaleByMassFlowRatio(kat, fuel, H.mW[2].Value, H.Co2W[2].Value, H.Co2W[1].Value, qn2, qn1);
    if (f_RealLE(H.TW[1].Value, vx::kCelsiusZero)) H.TW[1].Value = f_ScaleTempByLoad(H.TW[2].Value, qn2, qn1);
    if (f_RealNE(H.PW[2].Value, 0.0) && f_RealEQ(H.PW[1].Value, 0.0))
        H.PW[1].Value = f_ScalePressureBySquaredRatio(H.PW[2].Value, qn2, qn1);
    if (f_RealNE(H.HGV[2].Value, 0.0) && f_RealEQ(H.HGV[1].Value, 0.0))
        H.HGV[1].Value = f_ScalePressureBySquaredRatio(H.HGV[2].Value, qn2, qn1);
    P_HeaterPressureTwoOfThree(w, 2, 'H', "PW");
    P_HeaterPressureTwoOfThree(w, 1, 'H', "PW");
}

// Whether the catalogue line states a combustion-air connection (concentric
// or beside the outlet).
bool catalogue_has_air_connection(const TWerzE& H) { return H.WLALage.Code == 1 || H.WLALage.Code == 2; }

// The outlet cross-sections of an appliance whose flue size is taken from it.
// A catalogue line without a combustion-air connection has no second section
// to give: once chosen, the one the user gave on the spigot page stays on a
// refresh (taking the empty one would drop it on every build of a heater
// page, and a room-sealed installation would then be refused for an air
// inlet of 0 mm).
void take_outlet_sections(int w, bool refresh)
{
    TWerzE& E = EDaten.WerzE[w];
    const TWerzE& H = EDaten.WerzH[w];
    const int sections = refresh && !catalogue_has_air_connection(H) ? 1 : 2;
    for (int i = 1; i <= sections; ++i) {
        TQuerschnittE& q = E.QS[i];
        q = H.QS[i];
        q.QZ.Code = q.QZ.Code >= 1 ? q.QZ.Code : f_IntMax(q.QForm.Code / 10000, 1);
        auto with_count = [&](std::int32_t code) { return code <= 10000 ? code % 10000 + q.QZ.Code * 10000 : code; };
        q.QForm.Code = with_count(q.QForm.Code);
        q.QFormX.Code = with_count(q.QForm.Code);
        // Round and square outlets have one side: the shape part of the code
        // decides (the code itself carries the flue count by now).
        const int shape = q.QForm.Code % 10000;
        if (shape == 1 || shape == 3 || shape == 9) {
            q.QSV.Value = 1.0;
            q.QY.Value = q.QX.Value;
        }
    }
}

struct AirPressureRow {
    int maker;
    int from, to; // t = Typ code div 10
    double value; // Pa
};

// Catalogue appliances whose combustion-air draught their sheets leave open;
// later rows win.
constexpr AirPressureRow kAirPressureRows[] = {
    {1, 222, 222, 200},       {1, 2648, 2648, 200},     {1, 2701, 2701, 200},     {1, 3564, 3564, 200},
    {1, 36410, 36410, 200},   {1, 37786, 37786, 200},   {1, 38073, 38073, 200},   {1, 39519, 39519, 200},
    {1, 58831, 58832, 200},   {1, 37098, 37098, 100},   {1, 38395, 38395, 100},   {1, 53445, 53445, 100},
    {1, 53944, 53944, 100},   {143, 51045, 51051, 48},  {203, 30614, 30614, 5},   {203, 32273, 32275, 5},
    {203, 40867, 40872, 5},   {203, 58337, 58340, 5},   {203, 61673, 61675, 5},   {204, 50655, 50669, 20},
    {204, 53362, 53363, 20},  {204, 57551, 57556, 20},  {204, 58501, 58504, 20},  {204, 61542, 61543, 20},
    {285, 62073, 62076, 100},
};

} // namespace

void P_WerzFieldList(int w, std::vector<TValueRef>& list)
{
    list.clear();
    if (!vx::valid_heater_number(w)) return;
    field_list(EDaten.WerzE[w], list);
}

void P_WerzFieldPtrs(int w, AKFieldTable& table)
{
    table = AKFieldTable{};
    if (!vx::valid_heater_number(w)) return;
    std::vector<TValueRef> list;
    field_list(EDaten.WerzH[w], list);
    for (std::size_t i = 0; i < list.size() && i <= 80; ++i) table[static_cast<long>(i)] = list[i];
}

void P_WTEFieldPtrs(int a, AKFieldTable& table)
{
    table = AKFieldTable{};
    if (!vx::valid_heater_number(a)) return;
    TWT& t = EDaten.WTE[a];
    const TValueRef refs[] = {&t.AlterZetaDP, &t.Zeta,       &t.dP[2],      &t.QX_Werz,
                              &t.QS[1].QX,    &t.QNGrenz[2], &t.QNGrenz[1], &t.T1Grenz[2],
                              &t.T1Grenz[1],  &t.T2Grenz[2], &t.T2Grenz[1], &t.T2[2]};
    long n = 0;
    for (const TValueRef& r : refs) table[n++] = r;
}

void P_SyncWerzData(int w, bool refresh)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& E = EDaten.WerzE[w];
    TWerzE& H = EDaten.WerzH[w];
    // An own appliance takes nothing from the buffer: its line gave no
    // value, and a refresh would put the empty buffer in place of the heat
    // input and efficiency the program derived.
    if (!f_WerzIsCatalogueAppliance(w)) {
        for (TString* s : {&E.PortalOrdner, &E.PortalFilter, &E.PortalPfadListe, &E.PortalJpgURL}) s->Text.clear();
        return;
    }
    if (!refresh) complete_buffer(w);
    // Catalogues give the efficiency of the emission sheet in percent; the
    // record keeps a fraction. Turned before the take-over, so that the
    // appliance never carries the percentage as its fraction ("9000 %").
    if (f_RealGT(H.BIVEta.Value, 2.0)) H.BIVEta.Value *= 0.01;

    std::vector<TValueRef> list;
    P_WerzFieldList(w, list);
    const std::ptrdiff_t distance = f_RecordDistance(E, H);
    for (const TValueRef& r : list) P_AdoptByKind(r, distance, refresh, true);

    if (f_WerzIsGrundofen(w) || E.QSAuto.Code == 2) take_outlet_sections(w, refresh);

    if (!refresh) {
        if (catalogue_has_air_connection(H)) {
            H.WLAVorh.Code = 2;
            E.WLAVorh.Code = 2;
        } else {
            H.WLAVorh.Code = 1;
            E.WLAVorh.Code = 1;
            E.WLALage.State = 0;
            E.QSAuto.State = 0;
            E.QS[2].QForm.State = 0;
            E.QS[2].QX.State = 0;
            E.QS[2].QY.State = 0;
            E.QS[2].QZ.State = 0;
            E.QS[2].QSV.State = 0;
        }
    }
    if (E.WLAVorh.Code == 2 && E.WLALage.Code != 1 && E.WLALage.Code != 2)
        E.WLALage.Code = E.Kategorie.Code / 10 == 5 ? 2 : 1;

    for (int l = f_FirstLoadIndex(w); l <= 2; ++l) {
        P_ClearBits(E.QN[l].State, 1);
        if (f_HasBits(E.PW[l].State, 1)) E.PWG[l].Value = H.PWG[l].Value;
        // Of each pair the value the page shows carries the state: a catalogue
        // value the user released with F4 and typed stays typed.
        P_SyncPairState(E.QF[l], E.Eta[l], CommonData1.AlterQFEta.Code);
        P_SyncPairState(E.Co2W[l], E.O2W[l], CommonData1.AlterCo2O2.Code);
        P_SyncPairState(E.mW[l], E.VW[l], CommonData1.AltermV.Code);
    }
    if (!refresh) vx::take_portal_texts(2000, E.Hersteller.Code, E.PortalOrdner, E.PortalFilter, E.PortalPfadListe,
                                         E.PortalJpgURL);
    if (!refresh) {
        TRSS& r = EDaten.RSSE[w];
        r.Vorh.State = 1;
        r.ImWErz.State = 1;
        const int code = E.RSSVorh.Code == 2 ? 2 : 1;
        r.Vorh.Code = code;
        r.ImWErz.Code = code;
    }
    for (int l = 2; l >= 1; --l) {
        if (refresh) {
            if (f_HasBits(E.PWVbrLuft[l].State, 1)) E.PWVbrLuft[l].Value = H.PWVbrLuft[l].Value;
        } else {
            H.PWVbrLuft[l].Value = f_WerzAirPressure(w, l);
            E.PWVbrLuft[l].Value = H.PWVbrLuft[l].Value;
            E.PWVbrLuft[l].State = 129;
        }
    }
    // The catalogue's values belong to the catalogue's outputs: where the
    // user gave other outputs, the values just renewed from it are
    // completed for the outputs given (interpolated over the output), so
    // that the page shows what the run takes.
    if (refresh && (f_RealNE(E.QN[2].Value, H.QN[2].Value) ||
                    (f_HeaterHasMinLoad(w) && f_RealNE(E.QN[1].Value, H.QN[1].Value))))
        P_CompleteHeaterData(w);
}

bool f_WerzHasAirPressure(int w)
{
    if (!vx::valid_heater_number(w)) return false;
    const TWerzE& E = EDaten.WerzE[w];
    if (E.Kategorie.Code == 80) return false;
    if (f_RealGT(E.PWVbrLuft[2].Value, 0.0)) return true;
    return E.QNminAngegeben.Code == 2 && f_RealGT(E.PWVbrLuft[1].Value, 0.0);
}

double f_WerzAirPressure(int w, int load)
{
    if (!vx::valid_heater_number(w) || load < 1 || load > 2) return 0.0;
    const TWerzE& E = EDaten.WerzE[w];
    double p = f_WerzHasAirPressure(w) ? E.PWVbrLuft[load].Value : 0.0;
    const int t = E.Typ.Code / 10;
    for (const AirPressureRow& row : kAirPressureRows)
        if (E.Hersteller.Code == row.maker && t >= row.from && t <= row.to) p = row.value;
    return p;
}
