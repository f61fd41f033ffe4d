#pragma once
// The project files of tests/fixtures/projects/: realistic projects as a
// user saves them, written by tools/fixtures_main.cpp and read by the tests
// that open every page on every project. Each project is built with the
// tests' own builders and stored through the program's save routine, so the
// committed files are real project files; the test that loads them builds
// them again and compares, so they cannot drift from the builders.
//
// Builders give their numbers no quantity; a saved project carries the
// quantity and display unit of a new project's field with each number, so
// that the pages show the units.
#include "calc/inputs/input_derivation.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "tests/support/curve_fan.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "heaters/item_product_takeover.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/masonry/masonry_tables.h"
#include "modules/soot_fire/soot_fire.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"

#include "support/boiler_installations.h"
#include "support/catalogue_lines.h"
#include "support/ceramic_liner_project.h"
#include "support/masonry_heater_project.h"
#include "support/project_builder.h"
#include "support/record_testing.h"
#include "support/soot_fire_project.h"

#include <array>
#include <cstring>
#include <vector>
#include <memory>
#include <type_traits>
#include <string>

namespace vx::test {

// One strand, one connecting piece (1 m high, 1.5 m long, 130 mm) into a
// chimney section of h (m) of 150 mm, insulated, negative pressure, dry,
// outside air 258 K, a plain junction at the chimney foot.
inline void single_strand_chimney(ProjectBuilder& b, double h = 8.0)
{
    b.strand(1).chimney(1).air(2, 11).sets(112, {letters({1})}).site(260, 258).finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.15, 0.05, 0.04);
    pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.13, 0.03, 0.04);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = g.L = num(h);
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    v.H = num(1.0);
    v.L = num(1.5);
    ambient(258, 293);
    plain_junctions_typed_pairs(2);
}

// A silencer without a catalogue type, its loss given by a coefficient:
// at position (1 the connecting piece, 2 the chimney's outlet) in
// section nr.
inline void silencer(int position, int nr)
{
    TKonzepE& k = EDaten.KonzepE;
    k.ASDVorh = yes();
    k.ASDAnzahl = sel(1);
    TASD& a = k.ASD[1];
    a.EinbauOrt = sel(position);
    a.EinbauAbsNr = sel(nr);
    a.AlterZetaDP = sel(1);
    a.Zeta = num(1.5);
}

// The outlet's height proof for a solid-fuel heat generator of nominal
// output qn and heat input qf (kW, as its data give them) on a roof of 35
// degrees; old_rules: after the rules before 2022.
inline void outlet_proof(double qn, double qf, bool old_rules)
{
    TBImschV& b = EDaten.KonzepE.BImSchVE;
    b.Brennstoffgruppe = sel(1);
    b.QNGesamt = num(qn);
    b.Eta = num(qn / qf);
    b.QFGesamt = num(qf);
    b.Dachneigung = sel(35);
    b.BImSchV_2010 = sel(old_rules ? 2 : 1);
}

// The draught stabiliser's characteristic (set pressure 10 Pa, 10 to 20
// Pa) and the air it draws at 283 K; the project is calculated without the
// stabiliser as well.
inline void stabiliser_characteristic()
{
    TNLV& n = EDaten.KonzepE.NLV;
    n.a1 = num(100);
    n.a2 = num(2000);
    n.PNL = num(10);
    n.PNLmin = num(10);
    n.PNLmax = num(20);
    EDaten.NL.T = num(283);
    CommonData3.BerAuchOhneNL = code(2);
}

// The heat generator takes its combustion air from outside through a
// duct of the installation room's network: 125 mm, 4 m long and 0.5 m
// rising, with an inlet grille and a bend.
inline void combustion_air_duct()
{
    EDaten.KonzepE.Luftfuehrung = sel(23);
    TLvbE& lvb = EDaten.LvbE[1];
    lvb.LKSubAbs[3] = sel(1);
    TLKanE& duct = lvb.LKanE(3, 1);
    duct.QS = round_section(0.125);
    duct.IWRauh = num(0.001);
    duct.L = num(4.0);
    duct.H = num(0.5);
    duct.Wid[1].Anz = sel(1);
    duct.Wid[1].Zeta = num(0.7);
    duct.Wid[2].Anz = sel(1);
    duct.Wid[2].Zeta = num(0.3);
    TOeffE& inlet = lvb.LKanOeffE(3, 1);
    inlet.QS = round_section(0.125);
    inlet.QS.Gitter = code(2);
    inlet.QS.GitterAnteil = num(0.2);
}

// The catalogue's list of gas boilers with forced-draught burner.
inline constexpr const char* kGasForcedDraughtBoilers = "200520";

// The example house: a single-family house with a 30 kW gas boiler with
// forced-draught burner of the catalogue's generic maker (433 K, CO2
// 9.5 %, 14.6 g/s, 5 Pa draught need), a draught diverter of DN 130 from
// the catalogue given by its curve, its connecting piece with a draught
// stabiliser and an insulated chimney of 8 m.
inline void fixture_example_house()
{
    ProjectBuilder b;
    single_strand_chimney(b);
    b.heater(1, 30, 433, 5, 20, 20);
    TWerzE& w = EDaten.WerzE[1];
    w.Hersteller = sel(5, "Allgemein");
    w.Typ = sel(1, "Gas-Heizkessel mit Gebl\xe4sebrenner 30 kW");
    // The boiler is the catalogue's first line of its list, chosen as the
    // page chooses it: its catalogue copy holds the sheet's values (30 kW
    // at an efficiency of 0.92), from which the heat input and the
    // combustion air follow.
    choose_heater_type(1, kGasForcedDraughtBoilers, 1);
    // Its sheet gives no combustion-air connection; room-sealed, the user
    // ticks it on the spigot page and types its size: the outer pipe of a
    // concentric connection around the 130 mm outlet, 200 mm round.
    w.WLAVorh = yes();
    P_WerzSpigotChanged();
    w.QS[2] = round_section(0.2);
    P_WerzSpigot1Limited();
    TRSS& diverter = EDaten.RSSE[1];
    diverter.Vorh = yes();
    diverter.ImWErz = no();
    diverter.Hersteller = sel(5, "Allgemein");
    diverter.Typ = sel(2, "Str\xf6mungssicherung DN 130");
    diverter.AlterZetaDP = sel(3);
    diverter.Zeta = num(2);
    diverter.a[2] = num(5100);
    w.QSAuto = yes();
    // A draught stabiliser in the connecting piece.
    auto& k = EDaten.KonzepE;
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    k.NLVVorh = yes();
    k.NLV.EinbauOrt = sel(1);
    k.NLV.EinbauAbsNr = sel(1);
    // Halfway up the connecting piece's rise, 0.5 m along it.
    v.HXvorNLV = v.HXnachNLV = num(0.5);
    v.LvorNLV = num(0.5);
    v.LnachNLV = num(1.0);
    stabiliser_characteristic();
    combustion_air_duct();
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Beispiel Einfamilienhaus";
}

// The combustion-air duct of run k (1 supply, 2 exhaust) of network lvb:
// round of diameter d (m), rising h (m) over its length l (m), a smooth
// wall; its two end openings of their own size, each behind a grille.
inline void air_duct(TLvbE& lvb, int k, double d, double h, double l)
{
    TLKanE& duct = lvb.LKanE(k, 1);
    duct.QS = round_section(d);
    duct.IWRauh = num(0.001);
    duct.H = num(h);
    duct.L = num(l);
    for (int i = 1; i <= 2; ++i) {
        TOeffE& o = lvb.LKanOeffE(k, i);
        o.QS = round_section(d);
        o.QS.Gitter = code(2);
        o.QS.GitterAnteil = num(0.2);
    }
}

// A gas condensing boiler and a wood stove on one chimney, each on its own
// connecting piece, a draught stabiliser in the chimney, both standing
// in one installation room whose network of rooms (the third category)
// brings the combustion air through ducts, an opening and an inlet.
inline void fixture_boiler_and_stove()
{
    ProjectBuilder b;
    b.strand(2).chimney(2).air(1, 11).site(260, 258);
    b.sets(60, {letters({1}), letters({2})});
    b.sets(112, {letters({1}), letters({2})}).finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.18, 0.05, 0.04);
    for (int v = 1; v <= 4; ++v)
        if (f_VManSetOfLetter(v) >= 1) pipe_product(EDaten.AKManE[f_VManSetOfLetter(v)], 0.15, 0.03, 0.04);
    for (int c : {1, 2}) {
        TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(c)];
        g.H = g.L = num(c == 1 ? 2.0 : 6.0);
    }
    for (int v = 1; v <= 4; ++v) {
        const int g = f_VGeoSetOfLetter(v);
        if (g < 1) continue;
        EDaten.AKGeoE[g].H = num(0.5);
        EDaten.AKGeoE[g].L = num(1.0);
    }
    ambient(258, 293);
    // The condensing boiler (18 kW, 330 K, CO2 9.5 %, 8 g/s) and the wood
    // stove (8 kW, 570 K, CO2 8 %, 7 g/s, 12 Pa).
    b.heater(f_WerzSetOfLetter(1), 18, 330, 5, 70, 20);
    b.heater(f_WerzSetOfLetter(2), 8, 570, 12, 50, 80);
    TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(1)];
    boiler.mW[2] = num(0.008);
    boiler.Co2W[2] = num(0.095);
    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(2)];
    stove.mW[2] = num(0.007);
    stove.Co2W[2] = num(0.08);
    boiler.QSAuto = yes();
    // The stove's spigot of 150 mm is typed in from its data sheet.
    stove.QSAuto = no();
    stove.QS[1] = round_section(0.15);
    plain_junctions_typed_pairs(3);
    k.NLVVorh = yes();
    // The stabiliser sits in the chimney's lower section, between the two
    // junctions.
    k.NLV.EinbauOrt = sel(2);
    k.NLV.EinbauAbsNr = sel(1);
    TAKGeoE& lower = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    lower.HXvorNLV = lower.HXnachNLV = lower.LvorNLV = lower.LnachNLV = num(1.0);
    stabiliser_characteristic();
    TLvbE& lvb = EDaten.LvbE[1];
    lvb.LvbKategorie = sel(3);
    TRaumE& room = lvb.RaumE[1];
    room.RBezE.Text = "Heizraum";
    room.RVolE = num(30);
    // The boiler room draws its air through a duct from outside and lets
    // it out through a duct to a window; both ducts end in openings of
    // their own size behind grilles.
    room.RZulArtE = sel(3);
    room.RAblArtE = sel(13);
    air_duct(lvb, 1, 0.15, 2.0, 4.0);
    air_duct(lvb, 2, 0.1, 1.0, 2.0);
    // The hall next door, linked by an opening, takes its air from outside
    // through an opening of 150 x 150 mm behind a grille and through an
    // outside-air inlet.
    TRaumE& hall = lvb.RaumE[2];
    hall.RBezE.Text = "Flur";
    hall.RVolE = num(20);
    hall.RVerbArtE = sel(40);
    hall.RVerbZuE = sel(1);
    TQuerschnittE& q = hall.RLOeffE[1].QS;
    q.AlterXY = sel(1);
    q.QForm = sel(3);
    q.QX = num(0.15);
    q.QZ = sel(1);
    q.Gitter = code(2);
    q.GitterAnteil = num(0.2);
    hall.RZulArtE = sel(2);
    lvb.RALDVorhE = yes();
    hall.RALD[1].Anzahl = sel(1);
    hall.RALD[1].ALDVol = num(30);
    // The pressure losses of the ways are calculated.
    lvb.MitPLBer = code(2);
    EDaten.LvbAuswahl = sel(1);
    // The condensing boiler's connecting piece carries a silencer.
    silencer(1, 1);
    // The stove's output and heat input (8 kW, 11.05 kW).
    outlet_proof(8, 11.05, false);
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Zweifamilienhaus mit Kaminofen";
}

// A masonry heater (10 kW, construction 20, three passes of 3.5 m) in an
// industrial project whose free-standing flue of 200 mm is designed with
// its walls and soot-fire data; the outlet's height is proved after the
// former rules.
inline void fixture_masonry_heater()
{
    ProjectBuilder b;
    single_strand_chimney(b);
    pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.25, 0.05, 0.04);
    pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.2, 0.03, 0.04);
    b.heater(1, 10, 923, 0, 91, 80);
    masonry_heater();
    masonry_passes(3, 3.5);
    set_number(EDaten.HGZE[1].LGesamt, 10.5);
    P_IvsDefaults();
    set_free_standing_flue_designed();
    outlet_proof(10, 12.5, true);
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Werkstatt mit Grundofen";
}

// A room-sealed 8 kW log-wood stove on a ceramic air-flue system of the
// module's maker: a round liner of 160 mm in a square shaft of 220 mm,
// 3.5 m high, the combustion air drawn down the shaft, a concentric
// connecting piece.
inline void fixture_ceramic_liner()
{
    ProjectBuilder b;
    b.strand(1).chimney(1).air(2, 21).site(260, 258);
    b.heater(1, 8, 570, 12, 53, 80);
    TWerzE& w = EDaten.WerzE[1];
    w.mW[2] = num(0.007);
    w.Co2W[2] = num(0.08);
    w.QSAuto = yes();
    // The stove takes its air through a concentric spigot at its flue outlet.
    w.WLALage = sel(2);
    w.QNminAngegeben = no();
    w.MitGeblaese = no();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    b.chimney_product(1, [](TAKManE& p) {
        p.Kategorie = sel(36001);
        p.Hersteller = sel(203);
        p.Typ = sel(9011000);
        p.FU = sel(2);
        p.QS[1] = round_section(0.16);
        p.QS[2].QForm = sel(3);
        p.QS[2].QX = num(0.22);
        p.QS[2].QZ = sel(1);
        p.QS[2].EckenRadius.State = 1;
        for (int s = 1; s <= 2; ++s)
            for (int i = 1; i <= 6; ++i) p.Schicht(s, i).Mat = sel(-1);
        // The liner's wall of 12 mm fireclay, the shaft's of 50 mm
        // lightweight concrete.
        p.MArt[1] = p.MArt[2] = sel(1);
        p.Schicht(1, 1).Mat = sel(400);
        p.Schicht(1, 1).Dicke = num(0.012);
        p.Schicht(1, 1).Wlz = num(1.0);
        p.Schicht(2, 1).Mat = sel(400);
        p.Schicht(2, 1).Dicke = num(0.05);
        p.Schicht(2, 1).Wlz = num(0.3);
        p.IWRauh[1] = p.IWRauh[2] = num(0.0015);
        p.RiSpaMatE = sel(520);
    });
    b.chimney_geometry(1, [](TAKGeoE& g) { g.H = g.L = num(3.5); });
    b.verb_product(1, [](TAKManE& p) {
        pipe_product(p, 0.13, 0.001, 0.04);
        p.Kategorie = sel(36001);
        // The system's maker supplies the connecting piece as well.
        p.Hersteller = sel(203);
        p.QS[2] = round_section(0.2);
        p.MArt[2] = sel(1);
        p.Schicht(2, 1).Mat = sel(400);
        p.Schicht(2, 1).Dicke = num(0.001);
        p.Schicht(2, 1).Wlz = num(50);
        p.IWRauh[2] = num(0.001);
        p.RiSpaMatE = sel(520);
    });
    b.verb_geometry(1, [](TAKGeoE& g) {
        g.H = num(0.5);
        g.L = num(1.0);
    });
    b.finish();
    ambient(258, 293);
    plain_junctions_typed_pairs(2);
    // A fan in the flue backs the stove's natural draught.
    EDaten.KonzepE.VEVVorh = yes();
    curve_fan(EDaten.KonzepE.VEV);
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Keramik-Innenrohr";
}

// Thirty 20 kW gas boilers, six on each of five strands, on a chimney of
// 450 mm with a flue-gas fan and a silencer at the outlet.
inline void fixture_thirty_heaters()
{
    gas_boiler_strands(5, 6, 0.45, 3.0);
    // Gas boilers without a fan of their own: the fan at the outlet draws.
    for (int w = 1; w <= f_WerzCount(); ++w) {
        TWerzE& boiler = EDaten.WerzE[f_WerzSetOfLetter(w)];
        boiler.Kategorie = boiler.KategorieVorwahl = sel(40);
    }
    // A speed-controlled flue-gas fan at the outlet, given by its curve.
    TKonzepE& k = EDaten.KonzepE;
    k.SKVVorh = yes();
    curve_fan(k.SKV);
    // Its curve is used from 10 to 5000 m3/h: the flue gas of one boiler up
    // to that of all thirty (outside its range a fan adds no pressure).
    k.SKV.Vmin0 = num(10);
    k.SKV.Vmax0 = num(5000);
    // A silencer at the outlet against the fan's noise.
    silencer(2, 1);
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Heizzentrale mit 30 Kesseln";
}

// German program language: the masonry-heater and the ceramic-liner
// modules are offered in German only.
inline void german_program() { UserCfg.Sprache.Code = 1; }
// The user's setting that applies the ceramic-liner module always.
inline void ceramic_liner_always()
{
    german_program();
    UserCfg.TessmarImmerAnwenden.Code = 2;
}

struct ProjectFixture {
    const char* file; // in tests/fixtures/projects/
    void (*build)();
    // The program settings the project is opened under (they are the
    // user's, not the file's).
    void (*settings)();
};

inline constexpr std::array<ProjectFixture, 5> kProjectFixtures{{
    {"example_house.vbq", fixture_example_house, german_program},
    {"boiler_and_stove.vbq", fixture_boiler_and_stove, german_program},
    {"masonry_heater.vbq", fixture_masonry_heater, german_program},
    {"ceramic_liner.vbq", fixture_ceramic_liner, ceramic_liner_always},
    {"thirty_heaters.vbq", fixture_thirty_heaters, german_program},
}};

// The version the fixtures are stored under: a fixed one, so that a new
// program version does not change their bytes.
inline constexpr const char* kFixtureVersion = "3.0.0";

namespace detail {
inline bool same_value(const TZahl& a, const TZahl& b)
{
    return a.Kind == b.Kind && a.State == b.State && std::memcmp(&a.Value, &b.Value, sizeof a.Value) == 0 &&
           a.Quantity == b.Quantity && a.Unit == b.Unit;
}
inline bool same_value(const TAuswahl& a, const TAuswahl& b)
{
    return a.Kind == b.Kind && a.State == b.State && a.Code == b.Code && a.Text == b.Text;
}
inline bool same_value(const TAuswahlCode& a, const TAuswahlCode& b)
{
    return a.Kind == b.Kind && a.State == b.State && a.Code == b.Code;
}
template <typename T>
    requires requires(T t) { t.Text; }
bool same_value(const T& a, const T& b)
{
    return a.Kind == b.Kind && a.State == b.State && a.Text == b.Text;
}
inline bool same_value(std::int32_t a, std::int32_t b) { return a == b; }

// Every value the builder left as the program's globals start (equal to
// zero) takes the new project's; every value it wrote keeps its own, with
// the field's kind, and a number without a quantity the field's quantity
// and display unit.
template <typename M>
void onto_new_project(M& built, const M& zero, const M& fresh)
{
    if constexpr (DeclaredRecord<M>) {
        std::vector<const void*> zeros, freshes;
        M::visit_fields(zero, [&](FieldName, const auto& m) { zeros.push_back(&m); });
        M::visit_fields(fresh, [&](FieldName, const auto& m) { freshes.push_back(&m); });
        std::size_t i = 0;
        M::visit_fields(built, [&](FieldName, auto& m) {
            using T = std::remove_cvref_t<decltype(m)>;
            onto_new_project(m, *static_cast<const T*>(zeros[i]), *static_cast<const T*>(freshes[i]));
            ++i;
        });
    } else if constexpr (requires { built.begin(); }) {
        auto* pb = built.begin();
        const auto* pz = zero.begin();
        const auto* pf = fresh.begin();
        for (std::size_t k = 0; pb + k != built.end(); ++k) onto_new_project(pb[k], pz[k], pf[k]);
    } else if (same_value(built, zero)) {
        built = fresh;
    } else if constexpr (!std::is_same_v<M, std::int32_t>) {
        built.Kind = fresh.Kind;
        if constexpr (std::is_same_v<M, TZahl>) {
            if (built.Quantity == 0) {
                built.Quantity = fresh.Quantity;
                built.Unit = fresh.Unit;
            }
        }
    }
}
// A product of a maker's type that the builder wrote into the working
// record only, its catalogue copy left alone, gets the catalogue copy that
// choosing it on the product page leaves: the product's values, with the
// take-over marks the choice consumes cleared. Left as a new project's copy,
// its marks would make the page's next edit of the product take over the
// new project's default values, which no user's project holds. A product
// the builder typed as the user's own (no maker's type) keeps a new
// project's copy, as on the page, where nothing takes it over.
inline void catalogue_copies_as_chosen(const TEDaten& built)
{
    const auto zero = std::make_unique<TAKManE>();
    for (int a = 0; a <= 95; ++a) {
        if (!f_AKManHasMakerType(a) || !equal_by_bits(built.AKManH[a], *zero)) continue;
        // The take-over moves the catalogue copy's marked values into the
        // product and consumes the marks; the product itself stays as built.
        const TAKManE product = EDaten.AKManE[a];
        EDaten.AKManH[a] = product;
        P_SyncAKManSelections(a, false);
        EDaten.AKManE[a] = product;
    }
}
} // namespace detail

// What a builder left in the working records saved to path as a user's
// project: the builder's values written onto a new project with the
// default program settings, each number with its field's quantity and
// unit, and the inputs derived as a run derives them; false when saving
// failed. The program folder and the texts are the caller's.
inline bool save_as_users_project(const std::string& path)
{
    // The project record is too large for the stack.
    const auto built = std::make_unique<TEDaten>(EDaten);
    const TCommonData0 c0 = CommonData0;
    const TCommonData1 c1 = CommonData1;
    const TCommonData2 c2 = CommonData2;
    const TCommonData3 c3 = CommonData3;
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
    auto onto = [](auto& record, const auto& built_record) {
        using R = std::remove_cvref_t<decltype(record)>;
        const auto fresh = std::make_unique<R>(record);
        const auto zero = std::make_unique<R>();
        record = built_record;
        detail::onto_new_project(record, *zero, *fresh);
    };
    onto(EDaten, *built);
    detail::catalogue_copies_as_chosen(*built);
    onto(CommonData0, c0);
    onto(CommonData1, c1);
    onto(CommonData2, c2);
    onto(CommonData3, c3);
    // Saved as after a run: the values the input implies (the heat
    // generators' heat input, flue-gas volume and combustion air among
    // them) derived as every run derives them, so that a job that takes the
    // project's values as given computes what the opened project computes.
    vx::derive_project_inputs({});
    return f_SaveFile(path, '.', false);
}

// Builds the fixture and saves it to path as a user's project
// (save_as_users_project) under the fixtures' version. The builders start
// from fresh globals.
inline bool write_project_fixture(const ProjectFixture& f, const std::string& path)
{
    f.build();
    ProgramVersion = kFixtureVersion;
    return save_as_users_project(path);
}

// Opens the committed fixture from folder as the user opens a project, under
// the fixture's program settings and with the sample design tables of the
// masonry heater's derivations; false when the file did not load.
inline bool open_project_fixture(const ProjectFixture& f, const std::string& folder)
{
    if (!f_LoadFile(folder + "/" + f.file, '-', false)) return false;
    f.settings();
    gCeramicLiner.TablesFolder = std::string(VX_SOURCE_DIR) + "/data/tessmar";
    return trol_load_design_tables(kSampleTablesFolder);
}

} // namespace vx::test
