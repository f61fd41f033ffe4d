#include "air/air_service.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_value_states.h"
#include "modules/modules_service.h"
#include "shell/project/project_reset.h"

#include "calc/predicates/norm_options.h"
#include "calc/record/load_cases.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/fuel_data.h"
#include "chimney/chimney_service.h"
#include "core/units/units.h"
#include "core/codes/codes.h"
#include "core/files/project_state.h"
#include "core/numbers/numeric.h"
#include "core/records/serializer.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "shell/editions/value_initialisers.h"
#include "texts/captions/room_texts.h"
#include "texts/lists/selection_lists.h"
#include "ui/data_clip.h"
#include "ui/page_history.h"

#include <cmath>
#include <numbers>
#include <type_traits>

namespace {

using enum vx::Quantity;


using vx::init::A;
using vx::init::C;
using vx::init::Z;
void m(TZahl& z, double v, std::int32_t s = 0) { Z(z, qLength, 1, v, s); }
void mm(TZahl& z, double v, std::int32_t s = 0) { Z(z, qLength, 3, v, s); }
void cm(TZahl& z, double v, std::int32_t s = 0) { Z(z, qLength, 2, v, s); }
void kW(TZahl& z, double v, std::int32_t s = 0) { Z(z, qPower, 1, v, s); }
void K(TZahl& z, double v, std::int32_t s = 0) { Z(z, qTemperature, 2, v, s); }
void Pa(TZahl& z, double v, std::int32_t s = 0) { Z(z, qPressure, 1, v, s); }
void pct(TZahl& z, double v, std::int32_t s = 0) { Z(z, qRatio, 2, v, s); }
void none(TZahl& z, double v, std::int32_t s = 0) { Z(z, qNone, 1, v, s); }
void deg(TZahl& z, double v, std::int32_t s = 0) { Z(z, qAngle, 1, v, s); }
void m3h(TZahl& z, double v, std::int32_t s = 0) { Z(z, qVolumeFlow, 1, v, s); }

// The empty state of every field of a group: numbers 0 in the first unit of
// their quantity (the quantity stays; the display unit the previous project
// chose does not), selections code 0, switches 1 (no), texts empty,
// integers 0.
struct EmptyFields {
    void operator()(vx::FieldName, TZahl& z) const { P_InitZahl(z, z.Quantity, 1, 0, 0); }
    void operator()(vx::FieldName, TAuswahl& a) const
    {
        a.Kind = 'A';
        a.State = 0;
        a.Code = 0;
        a.Text.clear();
    }
    void operator()(vx::FieldName, TAuswahlCode& c) const { P_InitAuswahlCode(c, 1, 0); }
    void operator()(vx::FieldName, TString& s) const { P_InitString(s, {}, 0); }
    void operator()(vx::FieldName, TNotiz& s) const { P_InitNotiz(s, {}, 0); }
    void operator()(vx::FieldName, TE2BVar& e) const { P_InitE2BVar(e, {}, 0); }
    void operator()(vx::FieldName, std::int32_t& i) const { i = 0; }
    template <typename E, int Lo, int Hi>
    void operator()(vx::FieldName n, vx::Arr<E, Lo, Hi>& a) const
    {
        for (E& e : a) (*this)(n, e);
    }
    template <typename E, int Lo1, int Hi1, int Lo2, int Hi2>
    void operator()(vx::FieldName n, vx::Arr2<E, Lo1, Hi1, Lo2, Hi2>& a) const
    {
        for (E& e : a) (*this)(n, e);
    }
    template <typename R>
        requires vx::DeclaredRecord<R>
    void operator()(vx::FieldName, R& r) const
    {
        R::visit_fields(r, *this);
    }
};

template <typename R>
void empty_record(R& r)
{
    R::visit_fields(r, EmptyFields{});
}

// The portal fields are the catalogue portal's, never the project's: a reset
// leaves them as they were.
template <typename R>
void empty_keeping_portal(R& r)
{
    const TString f = r.PortalFilter, l = r.PortalPfadListe, j = r.PortalJpgURL;
    empty_record(r);
    r.PortalFilter = f;
    r.PortalPfadListe = l;
    r.PortalJpgURL = j;
}

template <typename T, int Lo, int Hi>
void copy_from(vx::Arr<T, Lo, Hi>& a, int from, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (i != from) a[i] = a[from];
}

void fitting(TWidE& w, std::int32_t anz, std::int32_t vor, std::int32_t nach)
{
    empty_record(w);
    A(w.Anz, {}, anz);
    A(w.AnzVorNLV, {}, vor);
    A(w.AnzNachNLV, {}, nach);
    deg(w.Win, 0);
    none(w.Zeta, 0);
    m(w.dL, 0);
}

void empty_layer(TSchichtE& s, std::int32_t wlzState = 3)
{
    A(s.Mat, {8512}, -1);
    mm(s.Dicke, 0);
    Z(s.Wlz, qConductivity, 1, 0, wlzState);
}

void empty_jacket(TMantelE& j)
{
    A(j.Bez, {}, -1);
    mm(j.Dicke, 0);
    Z(j.Wdw, qResistance, 1, 0, 0);
}

void qs_round(TQuerschnittE& qs, std::int32_t alterXY = 1)
{
    P_InitValueRecord(qs, alterXY, 3, 0);
    A(qs.QForm, {200}, 1);
}

void reset_element_assignment()
{
    TE2B& e = EDaten.E2B;
    auto sets = [](auto& arr, int last) {
        for (int i = 1; i <= last; ++i) P_InitE2BVar(arr[i], {}, 0);
        P_InitE2BVar(arr[1], "1", 0);
    };
    sets(e.WerzES, 30);
    sets(e.WAKES, 30);
    sets(e.WARaumES, 30);
    sets(e.VManES, 62);
    sets(e.VGeoES, 62);
    sets(e.SManES, 33);
    sets(e.SGeoES, 33);
    sets(e.KnoES, 60);
    e.WerzEN = e.WAKEN = e.WARaumEN = e.VManEN = e.VGeoEN = e.SManEN = e.SGeoEN = e.KnoEN = 1;
}

void reset_addresses()
{
    TAdrE& a = EDaten.AdrE;
    P_InitString(a.xxxProjektBez, {});
    P_InitString(a.Bemerkung, {});
    P_InitString(a.Sachbearbeiter, {});
    auto date = [](TAuswahl& d) {
        P_InitAuswahl(d, {}, 0);
        d.Kind = 'D';
    };
    date(a.Tagesdatum);
    for (int i = 1; i <= 3; ++i) date(a.Termin[i]);
    for (int n = 1; n <= 4; ++n) {
        TAdresse& s = a.SubAdresse[n];
        for (int i = 1; i <= 20; ++i) P_InitString(s.Item[i], {});
        P_InitNotiz(s.Notiz, {});
        s.Notiz.Text = "\r\n";
    }
    A(a.xBetreiberBez, {}, 1);
}

// The outlet rule's answers and distances.
void reset_outlet_rule(TMuendung& o)
{
    for (TAuswahlCode* c : {&o.H_GE_40, &o.D_GE_230, &o.W_GT_40, &o.W_GT_25, &o.L_GT_15}) C(*c, 2);
    for (TAuswahlCode* c : {&o.M_First_VBR, &o.S_GT_100, &o.HW_GT_10, &o.BW_GT_30}) C(*c, 1);
    A(o.Region, {}, 2);
    Pa(o.PL, 0, 3);
    m(o.mueH, 0.4);
    m(o.mueD, 2.3);
    deg(o.mueW, 45);
    A(o.mueVbr, {}, 2);
    m(o.mueDFi, 0.5);
    m(o.mueL, 16);
    // The slant distances of the outlet rule: the horizontal distance seen
    // under 7.5 and 12.5 degrees.
    const double rad = std::numbers::pi / 180.0;
    m(o.mueS0, f_RoundDecimals(2, 16.0 / std::cos(7.5 * rad)));
    m(o.mueS1, f_RoundDecimals(2, 16.0 / std::cos(12.5 * rad)));
    m(o.mueS2, o.mueS1.Value);
}

// The emission ordinance's outlet check.
void reset_emission_rule(TBImschV& b)
{
    empty_record(b);
    A(b.Brennstoffgruppe, {}, 1);
    A(b.DachneigungIndex, {}, 1);
    A(b.calAuswahl2021, {}, 1);
    kW(b.QNGesamt, 0);
    kW(b.QFGesamt, 0, 3);
    A(b.Dachneigung, {}, 1000);
    m(b.Giebelbreite, 10);
    C(b.D_ZuDachOk, 2);
    C(b.H_UeGelaendeOk, 2);
    A(b.BImSchV_2010, {17040}, 1);
    for (TAuswahlCode* c : {&b.H_UeFirstOK, &b.H_UeFensterOk, &b.AF_FirstnahOK, &b.a_DachKleiner20,
                            &b.MitDeteilDrucken, &b.DeteilUber, &b.MitBezugsWerz, &b.At_AbstandOK,
                            &b.Af_AbstandOK, &b.h1_AbstandOK, &b.BauseitigeWerte})
        C(*c, 1);
    A(b.DachneigungKalk, {}, 0);
    for (TZahl* z : {&b.At_Abstand, &b.Af_Abstand, &b.A_Abstand, &b.h1_Abstand}) m(*z, Undefiniert);
    m(b.h2_UnterhalbFW, 0, 129);
    m(b.h_SchornsteinHW, 0, 129);
    A(b.calAuswahl, {}, 1234);
    m(b.calHoehe, 0);
    m(b.calSenk, 0);
    m(b.calWaag, 0);
    deg(b.calNeig, 0);
}

// Nozzle, fans, silencers, draught stabiliser.
void reset_concept_accessories(TKonzepE& k)
{
    k.DueseVorh.Code = 1;
    A(k.Duese.WidArt, {}, 200);
    deg(k.Duese.KonusWin, 60);
    none(k.Duese.Dh2_Dh1, 0.5);
    none(k.Duese.A2_A1, 0.5);
    for (TAuswahlCode* c : {&k.SKVVorh, &k.VEVVorh, &k.ASDVorh, &k.NLVVorh}) C(*c, 1);
    for (TSKV* f : {&k.SKV, &k.VEV}) {
        empty_record(*f);
        A(f->Hersteller, {}, 0);
        A(f->Typ, {}, 0);
        A(f->Art, {}, -1);
        const std::uint8_t aq[5] = {qNone, qExpM3, qExpM6, qExpM9, qExpM12};
        for (int i = 0; i <= 4; ++i) Z(f->a[i], aq[i], 1, 0, 5);
        m3h(f->Vmin0, 0, 5);
        m3h(f->Vmax0, 0, 5);
        C(f->Regelbar, 2, 5);
        for (TZahl* z : {&f->DrehzahlBezug, &f->Drehzahl0, &f->DrehzahlMin, &f->DrehzahlMax, &f->Drehzahl})
            Z(*z, qSpeed, 1, 0, 5);
        mm(f->D, 0, 5);
        C(f->DCheck, 2);
        Z(f->Lp, qSound, 1, 0);
        none(f->Omega, 0);
        C(f->DichteAbhaengig, 2);
    }
    A(k.ASDAnzahl, {}, -1);
    TASD& s = k.ASD[1];
    empty_record(s);
    A(s.AlterZetaDP, {}, 1);
    none(s.Zeta, 0);
    Pa(s.dP, 0);
    mm(s.Rauhigkeit, 0.005);
    mm(s.D, 0);
    mm(s.L, 0);
    kW(s.QNmin, 0);
    kW(s.QNmax, 0);
    Z(s.Daempfung, qSound, 1, 0);
    A(s.EinbauOrt, {4560}, 1);
    A(s.EinbauAbsNr, {112}, 1);
    copy_from(k.ASD, 1, 2, 31);
    TNLV& n = k.NLV;
    A(n.Gruppe, {4620}, 4);
    A(n.Gruppe2, {}, 1);
    Pa(n.a0, 10);
    Z(n.a1, qFlowRes1, 1, 97);
    Z(n.a2, qFlowRes2, 1, 5000);
    Pa(n.PNL, 10, 3);
    Pa(n.PNLmin, 10);
    Pa(n.PNLmax, 50);
    A(n.EinbauOrt, {4660}, 1);
    A(n.EinbauAbsNr, {112}, 1);
}

void reset_concept()
{
    TKonzepE& k = EDaten.KonzepE;
    // The concept starts empty as a whole: a field the tables below do not
    // name (the stabiliser's maker, type and description among them) would
    // otherwise show the previous project's value after opening a file that
    // lacks it.
    k = TKonzepE{};
    A(k.xAnzE, {4010}, 1);
    for (int j = 1; j <= 30; ++j) A(k.AnzWiE[j], {4020}, 201);
    A(k.EFBnachTeil, {}, 1, "1");
    A(k.LageVerlauf, {4050}, 1);
    A(k.HausIndustrie, {4045}, 1);
    A(k.Betriebsweise, {4030}, 1, {}, 3);
    A(k.BetriebsweiseW, {4030}, 1, {}, 3);
    C(k.Sanierung, 1);
    C(k.Verlaengerung, 1);
    A(k.Luftversorgung, {4120}, 1);
    A(k.Luftfuehrung, {f_AwlId4142()}, 11);
    A(k.MuendHer, {4370}, 1);
    fitting(k.MuendWid, 1, -1, 1);
    A(k.MuendWid.Art, {4380}, 90);
    none(k.MuendWid.Win, 0);
    none(k.MuendWid.Zeta, 0, 3);
    fitting(k.LuftEinWid, 1, -1, 1);
    none(k.LuftEinWid.Zeta, 0, 3);

    reset_outlet_rule(k.MuendungE);
    reset_emission_rule(k.BImSchVE);
    reset_concept_accessories(k);

    for (int j = 1; j <= 30; ++j) A(k.VerbSubAbs[j], {104}, 1);
    A(k.SchoSubAbs, {104}, 1);
    for (int j = 1; j <= 30; ++j) C(EDaten.WerzIstAngeschlossen[j], 2);
}

void default_masonry_heater(TGO& g);

void reset_heat_generator_1()
{
    TWerzE& w = EDaten.WerzE[1];
    empty_keeping_portal(w);
    // The masonry-heater group gets its defaults here already, so that the
    // catalogue copies WerzH made before the group reset carry them too and
    // nothing of the previous project.
    default_masonry_heater(w.GO);
    C(w.Vorh, 2);
    A(w.KategorieVorwahl, {f_AwlIdWerzCategory()}, f_EditionDefaultCategory());
    A(w.Kategorie, {f_AwlIdWerzCategory()}, f_EditionDefaultCategory());
    const std::int32_t fuel = f_EditionDefaultFuel();
    A(w.Brennstoff, {6050}, fuel);
    P_InitString(w.ZulBstS, "E");
    C(w.QNminAngegeben, 1);
    for (int k : {2, 1}) {
        kW(w.QN[k], 0);
        kW(w.QF[k], 0);
        // Efficiency = heat output / heat input: no value for zero loads.
        pct(w.Eta[k], Undefiniert);
        pct(w.Co2W[k], 0);
        pct(w.O2W[k], f_O2FromCO2(fuel, 0.0));
        Z(w.mW[k], qMassFlow, 3, 0);
        m3h(w.VW[k], 0); // no mass flow, no volume flow
        K(w.TW[k], 273);
        for (TZahl* z : {&w.PW[k], &w.PWX[k], &w.PWG[k], &w.HGV[k], &w.PWVbrLuft[k]}) Pa(*z, 0);
        m3h(w.VbrLuft[k], 0);
        pct(w.KondensGrad[k], 0);
        pct(w.RelFeu[k], 0);
        Z(w.KondensMenge[k], qVolumeFlowL, 2, 0);
    }
    A(w.PWXFak, {}, 1);
    qs_round(w.QS[1]);
    qs_round(w.QS[2]);
    for (TAuswahlCode* c : {&w.QSAuto, &w.WLAVorh, &w.MitGeblaese, &w.PWGeregelt, &w.BetriebOffen,
                            &w.Check_Dampf, &w.AutoBstZufuhr})
        C(*c, 1);
    fitting(w.UeWid, 1, -1, -1);
    A(w.UeWid.Anz, {}, 1, "1");
    A(w.UeWid.Art, {f_AwlId8634A()}, 56);
    deg(w.UeWid.Win, 90);
    none(w.UeWid.Zeta, 0, 131);
    A(w.WLALage, {6810}, 1);
    A(w.Kennlinie.Art, {6510}, 12);
    C(w.Kennlinie.NachDIN, 2, 129);
    for (TZahl& z : w.Kennlinie.bi) z.State = 129;
    for (TZahl& z : w.Kennlinie.ba) z.State = 129;
    for (TZahl& z : w.Kennlinie.yi) z.State = 129;
    for (TZahl& z : w.Kennlinie.ya) z.State = 129;
    P_WerzPresetKennlinie(1, 0, true);
    A(w.OKSeiten, {6200}, 1);
    A(w.OKOeForm, {6202}, 4);
    A(w.OKBoForm, {6201}, 4);
    Z(w.OKOeAF, qArea, 2, 0);
    cm(w.OKBoA, 0);
    cm(w.OKBoB, 0);
    cm(w.OKOeH, 0);
    for (int i = 1; i <= 2; ++i) {
        none(w.Dampf_N[i], 0);
        none(w.Dampf_P[i], 0);
        K(w.Dampf_TSW[i], 273);
        Z(w.mVbrLuft[i], qMassFlow, 1, 0);
    }
    Z(w.Beta, qRatio, 1, 0.9, 3);
    C(w.xDispQN, 2);
    C(w.xDispQF, 2);
    A(w.BIVStufe, {}, -1);
    A(w.BIVFeuKat, {}, -1);
    for (TZahl* z : {&w.BIVStaub, &w.BIVNOx, &w.BIVCnHm}) Z(*z, qConcentration, 1, 0);
    // Carbon monoxide also reads in ppm and %: the quantity that every
    // loaded project gets from the migration, so a load does not change it.
    Z(w.BIVCO, qConcentrationPpm, 1, 0);
    pct(w.BIVEta, 0);
    A(w.BIVQuelle, {}, 0);
    P_InitString(w.ZulArt, "0");
}

// Sizes, approval and classification fields that connecting pieces and
// chimney sections start with alike.
void reset_product_classification(TAKManE& p)
{
    mm(p.Dmin, 0);
    mm(p.Dmax, 0);
    A(p.DANr, {}, 1);
    A(p.Klassifiz, {}, 1);
    A(p.KlassifizFuer, {}, 1);
    K(p.Tmax, 673);
    A(p.NPH, {f_TextId8130()}, 10);
    A(p.FU, {8152}, 2);
    A(p.FUPellets, {8152}, 1);
    A(p.Korr, {8170}, 2);
    A(p.RussB, {8174}, 1);
    A(p.XC, {8176}, -1);
    A(p.XTR, {8511}, -1);
    A(p.XL, {8178}, -1);
    A(p.XV, {8182}, 2);
    A(p.XLMat, {8184}, -1);
    A(p.XLDicke, {8186}, -1);
    A(p.XOrt, {8187}, -1);
    A(p.XBrand, {8188}, -1);
    A(p.XAussen, {8189}, -1);
}

void reset_connecting_piece_1()
{
    TAKManE& p = EDaten.AKManE[34];
    empty_keeping_portal(p);
    C(p.Vorh, 2);
    A(p.Kategorie, {8012}, 30001);
    A(p.Typ, {}, -1);
    reset_product_classification(p);
    A(p.XXL, {8178}, -1);
    mm(p.iGeoDicke, 0);
    mm(p.iMufDicke, 0);
    A(p.RiSpaMatE, {8540}, 500);
    Z(p.RiSpaWLZ, qConductivity, 1, 0);
    A(p.Betriebsweise, {f_TextId8130()}, 10);
    A(p.SpezWidANr, {}, 0);
    none(p.TessmarQV, 0);
    qs_round(p.QS[1]);
    A(p.MArt[1], {8500}, 1);
    mm(p.IWRauh[1], 0);
    empty_jacket(p.Mantel[1]);
    for (int l = 1; l <= 6; ++l) empty_layer(p.Schicht(1, l));
    // The second cross-section is a copy of the first before its jacket,
    // first layer and roughness receive their values: an empty outer shell.
    p.QS[2] = p.QS[1];
    p.MArt[2] = p.MArt[1];
    p.IWRauh[2] = p.IWRauh[1];
    p.Mantel[2] = p.Mantel[1];
    for (int l = 1; l <= 6; ++l) p.Schicht(2, l) = p.Schicht(1, l);
    A(p.Mantel[1].Bez, {f_TextId8510ByRuleB(1)}, 100);
    p.Mantel[1].Dicke.Value = 0.0006;
    A(p.Schicht(1, 1).Mat, {8512}, 200);
    p.Schicht(1, 1).Dicke.Value = 0.0006;
    p.IWRauh[1].Value = 0.001;
}

void reset_geometry(TAKGeoE& g, std::int32_t lState)
{
    empty_record(g);
    m(g.H, 0);
    m(g.HX, 0);
    m(g.L, 0, lState);
    for (TZahl* z : {&g.HXvorNLV, &g.HXnachNLV, &g.LvorNLV, &g.LnachNLV}) m(*z, 0);
    A(g.HXFak, {}, 1);
    for (int i = 1; i <= 9; ++i) {
        fitting(g.Wid[i], -1, -1, -1);
        A(g.Wid[i].Art, {}, -1);
    }
    for (int i = 1; i <= 3; ++i) {
        m(g.LenFKW[i], 0);
        pct(g.AntFKW[i], 0);
    }
}

void reset_chimney_surroundings()
{
    TEDaten& e = EDaten;
    C(e.SObfGanzFrei, 1);
    for (int i = 1; i <= 3; ++i) {
        m(e.SLenFKW[i], 0);
        pct(e.SAntFKW[i], 0);
        C(e.xSZusSchichtVorh[i], 1);
    }
    Z(e.SObfHausKontakt, qRatio, 1, 0);
    A(e.SHausKontakt, {}, 100);
    C(e.SVObfGanzFrei, 2);
    C(e.SZusSchichtImFreienBekannt, 2);
    C(e.SZusSchichtImFreienWDW01, 1);
    for (int l = 1; l <= 6; ++l) {
        // Emptied first: a material text typed in the previous project
        // would otherwise survive the selection's initialiser.
        empty_record(e.SZusSchicht(1, l));
        empty_layer(e.SZusSchicht(1, l));
        e.SZusSchicht(2, l) = e.SZusSchicht(1, l);
        e.SZusSchicht(3, l) = e.SZusSchicht(1, l);
    }
    m(e.HueS, 0);
}

void reset_nodes()
{
    TKnoE& n = EDaten.KnoE[1];
    fitting(n.Wid, 1, -1, -1);
    A(n.Wid.Art, {f_AwlId8636(-1)}, f_DefaultKnoCode());
    deg(n.Wid.Win, 90);
    C(n.LAVorh, 2);
    A(n.LALage, {}, 1);
    copy_from(EDaten.KnoE, 1, 2, 60);
}

void reset_duct(TLKanE& d, int row)
{
    empty_record(d);
    A(d.Hersteller, {}, 0);
    A(d.Typ, {}, 0);
    A(d.DANr, {}, 0);
    if (row == 3)
        qs_round(d.QS);
    else
        P_InitValueRecord(d.QS, 2, 3, 0);
    A(d.IWMat, {8512}, 211);
    mm(d.IWRauh, 0.002, 3);
    m(d.H, 0);
    m(d.HX, 0);
    m(d.L, 0);
    A(d.HXFak, {}, row == 1 ? -1 : 1);
    for (int i = 1; i <= 9; ++i) {
        fitting(d.Wid[i], 0, 0, 0);
        none(d.Wid[i].Zeta, 0, 3);
    }
    A(d.Wid[9].Anz, {}, 1, "1", 129);
    A(d.Wid[9].Art, {}, 56);
    for (int i = 1; i <= 3; ++i) {
        m(d.LenFKW[i], 0);
        pct(d.AntFKW[i], 0);
    }
}

void reset_opening(TOeffE& o, bool withRoomArea)
{
    empty_record(o);
    P_InitValueRecord(o.QS, 2, 3, 0);
    if (withRoomArea) {
        // 150 cm2, the free area of a standard room-air opening.
        mm(o.QS.QX, 0.12247);
        mm(o.QS.QY, 0.12247);
        Z(o.QS.QA, qArea, 2, 0.015);
    }
    A(o.IWMat, {}, -1);
    mm(o.IWRauh, 0.005);
    cm(o.L, 0.24);
    C(o.OeffIdentKan, 2);
}

void reset_network(TLvbE& n)
{
    empty_record(n);
    for (TAuswahlCode* c : {&n.MitBezugsWerz, &n.NutzEinhAngegeben, &n.Vbrluftnachweis, &n.MitPLBer, &n.RALDVorhE})
        C(*c, 1);
    A(n.LvbKategorie, {11010}, 1);
    A(n.Nutzungseinheit, {11020}, 200);
    Pa(n.dPLBasis, 0, 3);
    A(n.LvbVLNutz, {11080}, 100);
    A(n.LvbVLHaustyp, {11090}, 7);
    Z(n.LvbN50, qAirChange, 1, 3);
    for (int i = 1; i <= 2; ++i) {
        A(n.LGeblE[i].HerstellerTyp, {}, 0);
        m3h(n.LGeblE[i].Volstrom, 0);
        C(n.LGeblE[i].Verriegelt, 1);
    }
    for (int r = 1; r <= 9; ++r) {
        TRaumE& room = n.RaumE[r];
        A(room.RBezE, {11040 + CommonData0.AlterRaumBez.Code}, -1);
        for (TZahl* z : {&room.RXE, &room.RYE, &room.RZE}) m(*z, 0);
        Z(room.RAE, qArea, 1, 0);
        Z(room.RVolE, 5, 1, 0);
        A(room.xRFenE, {}, 2);
        C(room.xRFenVorhE, 2);
        A(room.RVerbArtE, {11220}, -1);
        C(room.RVerbTuerOffen, 1);
        A(room.RVerbZuE, {}, -1);
        A(room.RZulArtE, {11110}, -1);
        A(room.RAblArtE, {11140}, -1);
        for (int i = 1; i <= 2; ++i) {
            TZusALD& d = room.RALD[i];
            A(d.Anzahl, {1631}, -1);
            A(d.Hersteller, {}, -1);
            A(d.Typ, {}, -1);
            m3h(d.ALDVol, 0, 2);

            TZusFeuE& f = room.RZusFeuE[i];
            A(f.Kategorie, {f_AwlIdWerzCategory()}, -1);
            A(f.Hersteller, {}, 0);
            A(f.Typ, {}, 0);
            A(f.QNBez, {}, 0);
            kW(f.QN, 0, 3);
            kW(f.QFMax, 0);
            kW(f.FQN, 0);
            Z(f.mWMax, qMassFlow, 1, 0);
            pct(f.ETA, Undefiniert);
            A(f.Brennstoff, {6050}, f_EditionDefaultFuel());
            Z(f.Brennstoffdurchsatz, qMassFlowH, 1, 0, 3);
            A(f.OKSeiten, {6200}, 1);
            A(f.OKOeForm, {6202}, 4);
            Z(f.OKOeAF, qArea, 2, 0);
            A(f.OKBoForm, {6201}, 4);
            cm(f.OKBoA, 0);
            cm(f.OKBoB, 0);
            cm(f.OKOeH, 0);
            m3h(f.ZVVbrLuft, 0, 3);
            A(f.Bauart, {}, 20);
            cm(f.AbstandZuVerkleidung, 0);
            Z(f.AktiveOberflaeche, qArea, 1, 0, 3);
            Z(f.Abbranddauer, qTimeH, 1, 1.5, 129);
            kW(f.OQN, 0, 3);

            reset_opening(room.RLOeffE[i], true);
            A(room.RLOeffBerE[i].OeffBerAuswahl, {}, -1);
            cm(room.RLOeffBerE[i].KippFenBreite, 0);
            cm(room.RLOeffBerE[i].KippFenHoehe, 0);
            cm(room.RLOeffBerE[i].KippFenSpalt, 0);

            TZusAblE& x = room.RZusAblE[i];
            A(x.Anzahl, {}, 1);
            A(x.Kategorie, {11410}, -1);
            A(x.HerstellerTyp, {}, 0);
            m3h(x.Volstrom, 0);
        }
        C(room.RKippFenVorhE, 1);
        A(room.RKippFenAnzE, {}, 1);
        for (int i = 1; i <= 3; ++i) {
            cm(room.RKippFenE[i].KippFenBreite, 0);
            cm(room.RKippFenE[i].KippFenHoehe, 0);
            cm(room.RKippFenE[i].KippFenSpalt, 0);
            m3h(room.RKippFenE[i].KippFenVolstrom, 0);
        }
    }
    for (int i = 1; i <= 3; ++i) A(n.LKSubAbs[i], {104}, 1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) reset_duct(n.LKanE(i, j), i);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) reset_opening(n.LKanOeffE(i, j), false);
    A(n.RaumE[1].RBezE, {11040}, 1);
}

// The temperatures of the installation's system type, where they are marked
// as set automatically. The wet-operation variants are not chosen here.
void preset_ambient()
{
    P_PresetAmbientBySystemType(EDaten.UmgE, EDaten.NL, f_SystemType(), f_NormSeries2(), false, 0.0);
}

} // namespace

void P_InitValueRecord(TQuerschnittE& QS, std::int32_t AlterXY, std::int32_t QForm, double d)
{
    A(QS.AlterXY, {}, AlterXY);
    A(QS.QForm, {200}, QForm);
    mm(QS.QX, d);
    mm(QS.QY, d);
    cm(QS.EckenRadius, 0);
    none(QS.QSV, 1);
    Z(QS.QA, qArea, 2, d * d * std::numbers::pi / 4.0);
    A(QS.QZ, {}, 1);
    C(QS.Gitter, 1);
    A(QS.GitterArt, {}, 1);
    mm(QS.GitterStegB, 0.00095445);
    mm(QS.GitterFreiB, 0.01);
    pct(QS.GitterAnteil, f_ShareFactor(QS.GitterArt.Code, QS.GitterFreiB.Value, QS.GitterStegB.Value));
    none(QS.GitterWid, 0.6);
    P_InitString(QS.NWBez, {});
    P_InitString(QS.BestellNummer, {});
    A(QS.BestellNummerA, {}, 0);
}

void P_ResetRSS()
{
    TRSS& r = EDaten.RSSE[1];
    empty_record(r);
    C(r.Vorh, 1);
    C(r.ImWErz, 1);
    A(r.Hersteller, {}, 0);
    A(r.Typ, {}, 0);
    A(r.AlterZetaDP, {}, 1);
    none(r.Zeta, 0);
    Pa(r.dP, 0);
    for (int i = 0; i <= 6; ++i) none(r.a[i], 0);
}

void P_ResetRuB()
{
    TRuBE& r = EDaten.RuBE;
    empty_record(r);
    A(r.AHersteller, {}, 0);
    A(r.ATyp, {}, 0);
    K(r.UmgTempE, 293);
    K(r.AbgTemp1E, 293);
    K(r.AbgTemp2E, 293);
    K(r.RubTempE, 1273);
    K(r.KriTempE, 353);
    Z(r.AnstiegE, qTimeMin, 1, 0);
    Z(r.DauerE, qTimeMin, 1, 40);
    Z(r.AbfallE, qTimeMin, 1, 0);
    mm(r.DurchmesserE, 0.6);
    A(r.AnzLayerE, {}, 4);
    Z(r.alfiE, qHeatTransfer, 1, 17);
    Z(r.alfaE, qHeatTransfer, 1, 24);
    m(r.SchichtDmaxE, 0.005);
    C(r.MitGrenzschichtenE, 2);
    C(r.MitRussbrandVerlaufE, 2);
    for (int l = 1; l <= 6; ++l) {
        TLayerE& x = r.LayerE[l];
        A(x.Mat, {}, -1);
        mm(x.Dicke, 0);
        for (int i = 0; i <= 2; ++i) {
            Z(x.xRho[i], 24, 1, 0);
            Z(x.xLam[i], qConductivity, 1, 0);
            Z(x.xCp[i], vx::kQuantitySpecificHeat, 1, 0);
        }
    }
    A(r.IVSProdukt, {}, 1);
    mm(r.IVSBauhoehe, 0);
    A(r.IVSBetriebstemperatur, {}, 400);
    C(r.IVSSchweissNachweisVorh, 2);
    A(r.IVSChemischeBelastung, {}, 2);
    A(r.IVSEntwurfslebensdauer, {}, 20);
    C(r.IVSMitRussbrandKlasse, 2);
}

void P_ResetObT()
{
    TObTE& o = EDaten.ObTE;
    empty_record(o);
    auto wall = [](TAuswahl& mart, TMantelE& jacket, vx::Arr<TSchichtE, 1, 6>& layers) {
        A(mart, {8500}, 1);
        empty_jacket(jacket);
        for (TSchichtE& s : layers) empty_layer(s);
    };
    wall(o.AKE.MArt, o.AKE.Mantel, o.AKE.Schicht);
    wall(o.DaemmE.MArt, o.DaemmE.Mantel, o.DaemmE.Schicht);
    wall(o.WandE.MArt, o.WandE.Mantel, o.WandE.Schicht);
    C(o.AKE.VonDINE, 1);
    P_InitValueRecord(o.AKE.QS, 1, 3, 0);
    C(o.DaemmE.Vorhanden, 2);
    A(o.WandE.InnenAussen, {16605}, 1);
    K(o.BasisE.TuA, 273);
    K(o.BasisE.TuR, 293);
    Z(o.BasisE.alfAI, qHeatTransfer, 1, 17);
    Z(o.BasisE.alfaA, qHeatTransfer, 1, 23);
    Z(o.BasisE.alfaR, qHeatTransfer, 1, 8);
    K(o.Te, 273);
    K(o.Tu, 273);
    K(o.TObf, 273);
    Z(o.alfi, qHeatTransfer, 1, 17);
    Z(o.alfa, qHeatTransfer, 1, 23);
}

void P_ResetAmbient()
{
    TUmgE& u = EDaten.UmgE;
    C(u.TuStandard, 2);
    C(u.TaStandard, 2);
    C(u.TxStandard, 2);
    for (int i = 1; i <= 3; ++i) K(u.TuFKW[i], 273, 131);
    K(u.TuV[0], 273, 131);
    K(u.TuV[1], 273, 131);
    K(u.TuD, 273, 131);
    K(u.Tuo, 273, 131);
    K(EDaten.NL.T, 288, 131);
    pct(EDaten.NL.H2oRel, 0.6, 131);
    preset_ambient();
}

void P_ResetAKProduct(int kind, int item)
{
    if (item < 0 || item > 95) return;
    TAKManE& p = EDaten.AKManE[item];
    empty_keeping_portal(p);
    C(p.Vorh, 2);
    A(p.Kategorie, {f_AwlId8014()}, 36001);
    for (TAuswahl* a : {&p.Hersteller, &p.UeNaHerNr, &p.Typ, &p.KlassifizTeil}) A(*a, {}, 0);
    reset_product_classification(p);
    A(p.RiSpaMatE, {8540}, 520);
    A(p.XXL, {8178}, 1090);
    for (TString* s : {&p.BezLE1, &p.BezLE2, &p.BezCE, &p.BezZ1, &p.BezZ2}) P_InitString(*s, {}, 3);
    A(p.Betriebsweise, {f_TextId8130()}, 10);

    qs_round(p.QS[1]);
    A(p.MArt[1], {8500}, 1);
    mm(p.IWRauh[1], 0.001);
    A(p.Mantel[1].Bez, {f_TextId8510ByRuleB(kind)}, -1);
    mm(p.Mantel[1].Dicke, 0.0006);
    Z(p.Mantel[1].Wdw, qResistance, 1, 0);
    A(p.Schicht(1, 1).Mat, {8512}, 200);
    mm(p.Schicht(1, 1).Dicke, 0.0006);
    Z(p.Schicht(1, 1).Wlz, qConductivity, 1, 15, 3);
    for (int l = 2; l <= 6; ++l) empty_layer(p.Schicht(1, l));

    // The outer shell: a square of 135 mm given as a whole.
    P_InitValueRecord(p.QS[2], 1, 3, 0);
    A(p.QS[2].QForm, {200}, 3);
    mm(p.QS[2].QX, 0.135);
    mm(p.QS[2].QY, 0.135);
    A(p.MArt[2], {8500}, 2);
    mm(p.IWRauh[2], 0.005);
    A(p.Mantel[2].Bez, {f_TextId8510ByRuleB(kind)}, 112);
    mm(p.Mantel[2].Dicke, 0.115);
    Z(p.Mantel[2].Wdw, qResistance, 1, 0.12);
    A(p.Schicht(2, 1).Mat, {8512}, 700);
    mm(p.Schicht(2, 1).Dicke, 0.01);
    Z(p.Schicht(2, 1).Wlz, qConductivity, 1, 0.81);
    for (int l = 2; l <= 6; ++l) empty_layer(p.Schicht(2, l));

    EDaten.AKManH[item] = p;
}

void P_ResetWT(int n)
{
    if (n < 1 || n > 30) return;
    TWT& t = EDaten.WTE[n];
    empty_record(t);
    C(t.Vorh, 1);
    A(t.Hersteller, {}, 0);
    A(t.Typ, {}, 0);
    A(t.AlterZetaDP, {}, 2);
    none(t.Zeta, 0);
    A(t.AlterDPWS, {}, 2);
    qs_round(t.QS[1]);
    qs_round(t.QS[2]);
    kW(t.QNGrenz[1], 0);
    kW(t.QNGrenz[2], 1e10);
    K(t.T1Grenz[1], 273);
    K(t.T1Grenz[2], 1e10);
    for (int k = 1; k <= 2; ++k) {
        kW(t.Q[k], 0);
        K(t.T1[k], 273, 129);
        K(t.T2[k], 273);
        Pa(t.dP[k], 0);
        Pa(t.dPBrutto[k], 0, 129);
        pct(t.KondensGrad[k], 0);
        Z(t.KondensMenge[k], qVolumeFlowL, 2, 0);
    }
    // Every load derives this switch from AlterDPWS (2 when it is 1, else
    // 1); a new project holds the derived value, so that saving and opening
    // it changes nothing.
    C(t.ZugBedarfKompensieren, t.AlterDPWS.Code == 1 ? 2 : 1);
}

namespace {
void default_masonry_heater(TGO& g)
{
    empty_record(g);
    kW(g.QN, 0);
    A(g.Bauart, {}, 20);
    Z(g.Speicherdauer, qTimeH, 1, 8, 3);
    Z(g.SpezifischeWaermeleistung, qHeatFlux, 1, 0.75, 3);
    K(g.Heizflaechentemperatur, 338, 3);
    cm(g.AbstandZuVerkleidung, 0);
    Z(g.AktiveOberflaeche, qArea, 1, 0, 3);
    Z(g.Brennstoffmenge, qMass, 1, 0, 3);
    Z(g.Abbranddauer, qTimeH, 1, 1.5, 3);
    Z(g.Brennstoffdurchsatz, qMassFlowH, 1, 0);
    cm(g.xFR, 0);
    cm(g.yFR, 0);
    cm(g.zFR, 0);
    Z(g.AFR, qArea, 2, 0, 129);
    cm(g.WandDicke, 0.12);
    C(g.Rost, 2);
    Z(g.ARost, qArea, 2, 0);
    C(g.Glastuer, 1);
    cm(g.xGlastuer, 0);
    cm(g.yGlastuer, 0);
    A(g.Luftzufuhr, {}, 25);
    Pa(g.PTuer, 0);
    C(g.Prallplatte, 1);
    K(g.TW, 923);
}
} // namespace

void P_ResetInputPart1()
{
    TGO& g = EDaten.WerzE[1].GO;
    default_masonry_heater(g);
    for (int w = 2; w <= 30; ++w) EDaten.WerzE[w].GO = g;
}

void P_ResetInputPart2()
{
    THGZE& h = EDaten.HGZE[1];
    empty_record(h);
    C(h.Vorh, 1);
    A(h.Bauart, {}, 2);
    pct(h.AnteilWaOberflaeche, 0.5);
    A(h.AnteilWaOberflaecheAw, {}, 30);
    cm(h.AbstandZuVerkleidung, 0);
    C(h.AbstandOffen, 1);
    cm(h.Wanddicke1, 0.11, 3);
    cm(h.Wanddicke2, 0.08, 3);
    m(h.LGesamt, 0);
    C(h.QAbnehmend, 1);
    P_InitValueRecord(h.QSm, 1, 3, 0);
    h.QS1 = h.QSm;
    h.QS2 = h.QSm;
    h.QSBypass = h.QSm;
    A(h.AnzK90, {}, 3);
    A(h.AnzK180, {}, 2);
    A(h.AnzB90, {}, -1);
    A(h.AnzT90, {}, -1);
    A(h.AnzPrall, {}, -1);
    A(h.ZugAnz, {}, 3);
    for (int i = 1; i <= 20; ++i) {
        THGZE1& z = h.Zug[i];
        P_InitValueRecord(z.QS, 2, 4, 0);
        cm(z.QS.QX, 0);
        cm(z.QS.QY, 0);
        m(z.L, 0);
        cm(z.Wanddicke, 0.04);
        A(z.UeWid, {}, 319);
    }
    copy_from(EDaten.HGZE, 1, 2, 30);
}

namespace {

// The heat generators with their heat exchangers, secondary-air devices and
// accessories: the first is reset, the others are its copies.
void reset_heat_generators(TEDaten& e)
{
    reset_heat_generator_1();
    copy_from(e.WerzE, 1, 2, 30);
    P_ResetWT(1);
    copy_from(e.WTE, 1, 2, 30);
    P_ResetRSS();
    copy_from(e.RSSE, 1, 2, 30);

    TWAKE& wa = e.WAKE[1];
    empty_record(wa);
    C(wa.Vorh, 1);
    A(wa.Hersteller, {}, 0);
    A(wa.Typ, {}, 0);
    none(wa.Zeta[1], 50);
    none(wa.Zeta[2], 1);
    copy_from(e.WAKE, 1, 2, 30);
}

// The connecting pieces and the chimney sections with their geometry.
void reset_flue_items(TEDaten& e)
{
    // Connecting pieces 1..62 are items 34..95.
    reset_connecting_piece_1();
    copy_from(e.AKManE, 34, 35, 95);
    reset_geometry(e.AKGeoE[34], 0);
    copy_from(e.AKGeoE, 34, 35, 95);

    // Chimney sections 1..33 are items 1..33; item 0 belongs to none.
    P_ResetAKProduct(2, 1);
    e.AKManE[0] = e.AKManE[1];
    copy_from(e.AKManE, 1, 2, 33);
    TAKManE& x = e.AKManE[33]; // the extension piece
    A(x.Kategorie, {f_AwlId8014()}, 30002);
    A(x.MArt[1], {8500}, 2);
    A(x.Mantel[1].Bez, {f_TextId8510ByRuleB(2)}, 122);
    x.Mantel[1].Dicke.Value = 0.025;
    x.Mantel[1].Wdw.Value = 0.22;
    x.Schicht(1, 1).Dicke.Value = 0.03;
    x.IWRauh[1].Value = 0.001;
    A(x.Schicht(1, 1).Mat, {8512}, 200);
    reset_geometry(e.AKGeoE[1], 3);
    e.AKGeoE[0] = e.AKGeoE[1];
    copy_from(e.AKGeoE, 1, 2, 33);
}

} // namespace

void P_ResetProject()
{
    TEDaten& e = EDaten;
    P_ResetPageVisits();
    P_ClearDataClip();
    P_InitString(ProjectTitle, {});
    P_InitString(ProjectFileName, {});
    e.ComData0 = CommonData0;
    e.ComData1 = CommonData1;
    e.ComData2 = CommonData2;
    e.ComData3 = CommonData3;
    for (int a = 1; a <= 95; ++a) {
        e.xLRVorhB[a] = 0;
        e.RiSpaMatB[a] = 520;
    }
    reset_element_assignment();
    reset_addresses();
    vx::reset_outlet_position_state();

    none(e.UmgE.SE, 1.5, 3);
    none(e.UmgE.SH, 0.5);
    P_ResetAmbient();
    C(e.UmgE.FlachDach, 1);

    reset_concept();

    reset_heat_generators(e);
    reset_flue_items(e);

    reset_chimney_surroundings();
    reset_nodes();

    C(e.SFundamentE, 2);
    empty_record(e.SHoStE);
    A(e.SHoStE.Lage, {8680}, 1);
    A(e.SHoStE.Art, {8682}, 68);
    deg(e.SHoStE.Win, 30);
    none(e.SHoStE.Zeta, 0);
    for (int j = 1; j <= 30; ++j) e.XHoStE[j] = e.SHoStE;

    for (int w = 1; w <= 30; ++w) e.WerzH[w] = e.WerzE[w];
    for (int a = 0; a <= 95; ++a) e.AKManH[a] = e.AKManE[a];

    for (int w = 1; w <= 30; ++w) P_SetHeaterValueFlag1(w);
    P_SetAirGapFlags();

    A(e.LvbAuswahl, {}, 1, f_LetterTitleA(1));
    // The networks start alike: the first is reset, the others are its copies.
    reset_network(e.LvbE[1]);
    for (int n = 2; n <= 30; ++n) e.LvbE[n] = e.LvbE[1];

    P_ResetRuB();
    P_IvsDefaults();
    P_ResetObT();

    C(e.VerbstVorhanden, 2);
    A(e.KlassNorm, {}, 1);
    m(e.SBauhoehe, 0);
    m(e.SBaulaenge, 0);
    m(e.SchoL0, 0);

    P_ResetInputPart1();
    P_ResetInputPart2();

    // The system type that chose the ambient presets above was still that of
    // the previous project (its concept and products); the presets of a new
    // project follow the new project's own system type.
    preset_ambient();
}
