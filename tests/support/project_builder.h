#pragma once
// Test support: a few lines that build the working project for engine tests.
//
//   vx::test::ProjectBuilder b;                 // fresh records, normal defaults
//   b.strand(3).strand(2, 2).chimney(2)          // two strands, two sections above
//    .werz(1, [](TWerzE& w) { w.QN[2] = vx::test::num(20.0); })
//    .finish();                                  // letter sets normalised
//
// Every typed value the builder writes carries state 0 (entered by hand), so
// no preset routine of the engine takes it for its own and overwrites it.
// The constructor resets every global of the program and installs the
// synthetic text table (text N reads "T<N>", message M "M<M> %% %%"), so messages that
// the engine prepares can be asserted exactly through MeldRec.
#include "calc/record/calc_data.h"
#include "calc/topology/letter_sets.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/records/settings_copy.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "core/units/units.h"
#include "shell/editions/default_program_settings.h"
#include "texts/testing/synthetic_texts.h"
#include "ui/page_table.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace vx::test {

// A number entered by hand (state 0) in its base unit.
inline TZahl num(double value, std::uint8_t quantity = 0)
{
    TZahl z;
    z.State = 0;
    z.Value = value;
    z.Quantity = quantity;
    return z;
}
// A number typed into a field that keeps its record: only kind, state and
// value change, so its quantity and unit stay (num() replaces the record).
inline void typed(TZahl& z, double value)
{
    z.Kind = 'R';
    z.State = 0;
    z.Value = value;
}
// A code chosen in a selection that keeps its record; the display text
// follows the code.
inline void chosen(TAuswahl& a, std::int32_t code)
{
    a.Code = code;
    a.Text.clear();
    a.State = 0;
}
// A selection by code (state 0).
inline TAuswahl sel(std::int32_t code, std::string text = {})
{
    TAuswahl a;
    a.State = 0;
    a.Code = code;
    a.Text = std::move(text);
    return a;
}
// A code-only selection; yes/no use 2 and 1.
inline TAuswahlCode code(std::int32_t c)
{
    TAuswahlCode a;
    a.State = 0;
    a.Code = c;
    return a;
}
inline TAuswahlCode yes() { return code(2); }
inline TAuswahlCode no() { return code(1); }

// The letters of element numbers, in the given order ({3, 2, 1} -> "321").
inline std::string letters(std::initializer_list<std::int32_t> numbers)
{
    std::string s;
    for (std::int32_t n : numbers) s += vx::element_letter(n);
    return s;
}

// Every global back to program start, with the synthetic text table.
// Fresh globals, the settings in force as the program takes them over (the
// industrial single-inlet norm 221) but otherwise zero.
inline void reset_engine_project()
{
    vx::reset_all_state();
    vx::install_synthetic_texts();
    vx::take_industrial_single_inlet_norm(CommonData2);
}

// The settings a new project starts with (the program's defaults), handed
// to `take` to pick fields from; the settings in force stay as they are.
template <class Take>
void from_new_project_settings(Take take)
{
    const auto c0 = std::make_unique<TCommonData0>(CommonData0);
    const auto c1 = std::make_unique<TCommonData1>(CommonData1);
    const auto c2 = std::make_unique<TCommonData2>(CommonData2);
    const auto c3 = std::make_unique<TCommonData3>(CommonData3);
    P_DefaultCommonData();
    const auto f0 = std::make_unique<TCommonData0>(CommonData0);
    const auto f2 = std::make_unique<TCommonData2>(CommonData2);
    CommonData0 = *c0;
    CommonData1 = *c1;
    CommonData2 = *c2;
    CommonData3 = *c3;
    take(*f0, *f2);
}

// The norms a new project computes by, single- and multi-inlet, domestic
// and industrial: with their codes left at 0 a project computes by neither
// edition of the norms (load cases, air pressure at the site's altitude,
// the cold-length rule, the outlet's coefficient) and its proof names none.
inline void new_project_norms()
{
    from_new_project_settings([](const TCommonData0&, const TCommonData2& fresh) {
        for (int i = 1; i <= 2; ++i) {
            CommonData2.NormEFB[i] = fresh.NormEFB[i];
            CommonData2.NormMFB[i] = fresh.NormMFB[i];
        }
    });
}

// A round section of diameter d (m), given by its sides.
inline TQuerschnittE round_section(double d)
{
    TQuerschnittE q{};
    q.AlterXY = sel(1);
    q.QForm = sel(1);
    q.QX = num(d);
    q.QZ = sel(1);
    return q;
}

// A single-wall pipe of inner diameter d (m) with one insulating layer of
// thickness t (m) and conductivity lambda (W/(m K)), roughness r (m).
inline void pipe_product(TAKManE& p, double d, double t, double lambda, double r = 0.001)
{
    p.Kategorie = sel(30001);
    p.Typ = sel(1); // a catalogue type without maker: the input check asks for one
    p.QS[1] = round_section(d);
    p.MArt[1] = sel(1);
    for (int i = 1; i <= 6; ++i) p.Schicht(1, i).Mat = sel(-1);
    p.Schicht(1, 1).Mat = sel(400);
    p.Schicht(1, 1).Dicke = num(t);
    p.Schicht(1, 1).Wlz = num(lambda);
    p.IWRauh[1] = num(r);
}


// A temperature typed by hand (K), held as a user's project holds it:
// in K, shown in degC, so that a saved project shows it with its unit.
inline TZahl kelvin(double t)
{
    TZahl z = num(t, vx::qTemperature);
    z.Unit = 2;
    return z;
}

// Ambient conditions typed by hand (K), safety coefficients S_E and S_H.
// With the default values of the second temperature class off, the draught
// stabiliser's air keeps the 288 K a new project presets, as it does on the
// user's page.
inline void ambient(double tuD, double tuHeated)
{
    auto& u = EDaten.UmgE;
    u.TuStandard = no();
    u.TxStandard = no();
    u.SE = num(1.5);
    u.SH = num(0.5);
    u.TuD = kelvin(tuD);
    u.Tuo = kelvin(tuD);
    u.TuFKW[1] = kelvin(tuD);
    u.TuFKW[2] = kelvin(273);
    u.TuFKW[3] = kelvin(tuHeated);
    u.TuV[0] = kelvin(273);
    u.TuV[1] = kelvin(278);
    EDaten.NL.T = kelvin(288);
}

// Plain junctions (fitting 181, zeta 0.4) at nodes 1..n where the connecting
// pieces meet their common line; CO2 content and mass flow typed as the
// halves of their pairs; no standard resistances at transitions and tees.
inline void plain_junctions_typed_pairs(int nodes)
{
    for (int node = 1; node <= nodes; ++node) {
        const int set = f_KnoSetOfLetter(node);
        if (set < 1) continue;
        EDaten.KnoE[set].Wid.Art = sel(181);
        EDaten.KnoE[set].Wid.Zeta = num(0.4);
        EDaten.KnoE[set].Wid.Win = num(0.6);
    }
    CommonData1.AlterCo2O2 = sel(1);
    CommonData1.AltermV = sel(1);
    CommonData3.StdWidUebergang = sel(-1);
    CommonData3.StdWidHosenstueck = sel(-1);
}

class ProjectBuilder {
public:
    // A domestic project without strands: one chimney section per strand
    // (SchoSubAbs 1), no extension piece, connecting pieces present, the
    // single heat generator computed by the single-inlet method, every heat
    // generator connected, combustion air from the room (Luftversorgung 1,
    // Luftfuehrung 11), the page table filled for the letter-set pages. It
    // computes by the norms a new project computes by: no norm list offers
    // the code 0, so no project a user saves holds it.
    ProjectBuilder()
    {
        reset_engine_project();
        new_project_norms();
        P_FillPageTable(true);
        TKonzepE& k = EDaten.KonzepE;
        k.xAnzE = sel(0);
        k.SchoSubAbs = sel(1);
        k.Verlaengerung = no();
        k.HausIndustrie = sel(1);
        k.Luftversorgung = sel(1);
        k.Luftfuehrung = sel(11);
        k.LageVerlauf = sel(1);
        EDaten.VerbstVorhanden = yes();
        CommonData3.BerEfbAlsEfb = sel(2);
        for (int w = 1; w <= 30; ++w) EDaten.WerzIstAngeschlossen[w] = yes();
    }

    // Appends a strand with n heat generators of the given kind (1: each at a
    // junction of its own, 2: the farthest runs straight into the last
    // junction) and d common-line sections up to its first junction.
    ProjectBuilder& strand(std::int32_t heaters, std::int32_t kind = 1, std::int32_t d = 1)
    {
        TKonzepE& k = EDaten.KonzepE;
        const std::int32_t s = k.xAnzE.Code + 1;
        k.xAnzE = sel(s);
        k.AnzWiE[s] = sel(kind * 100 + heaters);
        k.VerbSubAbs[s] = sel(d);
        return *this;
    }
    // SchoSubAbs: the chimney sections above the highest joint, plus one.
    ProjectBuilder& chimney(std::int32_t schoSubAbs)
    {
        EDaten.KonzepE.SchoSubAbs = sel(schoSubAbs);
        return *this;
    }
    ProjectBuilder& extension(bool present = true)
    {
        EDaten.KonzepE.Verlaengerung = present ? yes() : no();
        return *this;
    }
    ProjectBuilder& connecting_pieces(bool present)
    {
        EDaten.VerbstVorhanden = present ? yes() : no();
        return *this;
    }
    ProjectBuilder& single_inlet_method(bool on)
    {
        CommonData3.BerEfbAlsEfb = sel(on ? 2 : 1);
        return *this;
    }
    ProjectBuilder& industrial(bool on = true)
    {
        EDaten.KonzepE.HausIndustrie = sel(on ? 2 : 1);
        return *this;
    }
    ProjectBuilder& air(std::int32_t luftversorgung, std::int32_t luftfuehrung)
    {
        EDaten.KonzepE.Luftversorgung = sel(luftversorgung);
        EDaten.KonzepE.Luftfuehrung = sel(luftfuehrung);
        return *this;
    }
    ProjectBuilder& connected(std::int32_t w, bool on)
    {
        EDaten.WerzIstAngeschlossen[w] = on ? yes() : no();
        return *this;
    }
    // Site: altitude (m) and the outside temperature of the chimney design (K).
    ProjectBuilder& site(double altitude, double tuD = 288.0)
    {
        // The altitude in the record a new project holds, so that it is shown
        // with its unit.
        from_new_project_settings([](const TCommonData0& fresh, const TCommonData2&) { CommonData0.HGeo = fresh.HGeo; });
        typed(CommonData0.HGeo, altitude);
        EDaten.UmgE.TuD = num(tuD);
        return *this;
    }

    // Letter sets of one list, given as the element-assignment page edits
    // them (49 rooms, 60 heat generators, 84 dampers, 86/94 connecting-piece
    // products/geometry, 100 nodes, 102/112 chimney products/geometry); the
    // count becomes the number of sets.
    ProjectBuilder& sets(std::int32_t page, std::initializer_list<std::string> letterSets)
    {
        auto [list, count] = list_of(page);
        std::int32_t i = 0;
        for (const std::string& s : letterSets) {
            ++i;
            list[i].Text = s;
            list[i].State = 0;
        }
        *count = i;
        return *this;
    }

    // Data records by data set (heat generator, connecting-piece and chimney
    // data by AK index, node data, room networks); each edit writes values.
    template <typename F>
    ProjectBuilder& werz(std::int32_t set, F&& edit)
    {
        edit(EDaten.WerzE[set]);
        return *this;
    }
    // Heat-generator data set at the nominal load (index 2): output (kW),
    // flue-gas temperature (K) and draught requirement (Pa), with category
    // and fuel codes.
    ProjectBuilder& heater(std::int32_t set, double qnKW, double twK, double pwPa, std::int32_t kategorie = 30,
                           std::int32_t brennstoff = 20)
    {
        TWerzE& w = EDaten.WerzE[set];
        w.Vorh = yes();
        w.QN[2] = num(qnKW);
        w.TW[2] = num(twK);
        w.PW[2] = num(pwPa);
        w.Kategorie = sel(kategorie);
        w.KategorieVorwahl = sel(kategorie);
        w.Brennstoff = sel(brennstoff);
        // A type as the catalogue gives it, and in a room-sealed installation
        // the combustion-air connection the input check asks for.
        w.Typ = sel(1);
        if (EDaten.KonzepE.Luftversorgung.Code == 2) {
            w.WLAVorh = yes();
            w.QS[2] = round_section(0.1);
        }
        // The air-to-flue-gas ratio as a new project has it: left to the
        // program, which completes it from the fuel (typed 0 would mean no
        // combustion air at all).
        w.Beta.Value = 0.9;
        w.Beta.State = 3;
        // The characteristic over the load ratio is not typed: as in a new
        // project it is marked for the program to preset from the heater's
        // data (zeros would mean flue gas at 0 degC and no draught need).
        for (int l = 1; l <= 2; ++l) {
            for (int i = 0; i <= 4; ++i) {
                w.Kennlinie.bi(l, i).State |= 1;
                w.Kennlinie.ba(l, i).State |= 1;
            }
            for (int i = 0; i <= 2; ++i) {
                w.Kennlinie.yi(l, i).State |= 1;
                w.Kennlinie.ya(l, i).State |= 1;
            }
        }
        return *this;
    }
    template <typename F>
    ProjectBuilder& verb_product(std::int32_t set, F&& edit)
    {
        edit(EDaten.AKManE[set + 33]);
        return *this;
    }
    template <typename F>
    ProjectBuilder& verb_geometry(std::int32_t set, F&& edit)
    {
        edit(EDaten.AKGeoE[set + 33]);
        return *this;
    }
    template <typename F>
    ProjectBuilder& chimney_product(std::int32_t set, F&& edit)
    {
        edit(EDaten.AKManE[set]);
        return *this;
    }
    template <typename F>
    ProjectBuilder& chimney_geometry(std::int32_t set, F&& edit)
    {
        edit(EDaten.AKGeoE[set]);
        return *this;
    }
    // Junction data set: fitting code and angle (degrees).
    ProjectBuilder& junction(std::int32_t set, std::int32_t fittingCode, double angle = 90.0)
    {
        EDaten.KnoE[set].Wid.Art = sel(fittingCode);
        EDaten.KnoE[set].Wid.Anz = sel(1);
        EDaten.KnoE[set].Wid.Win = num(angle);
        return *this;
    }
    // Combustion-air network of room r with n air-duct sections.
    template <typename F>
    ProjectBuilder& air_network(std::int32_t room, std::int32_t ductSections, F&& edit)
    {
        TLvbE& lvb = EDaten.LvbE[room];
        lvb.LKSubAbs[3] = sel(ductSections);
        edit(lvb);
        return *this;
    }
    ProjectBuilder& air_network(std::int32_t room, std::int32_t ductSections)
    {
        return air_network(room, ductSections, [](TLvbE&) {});
    }

    // Normalises every letter-set list the way the element-assignment pages
    // leave it: elements in no set form one new set.
    TEDaten& finish()
    {
        P_NormalizeAllE2BLists();
        return EDaten;
    }

private:
    static std::pair<vx::TE2BSets, std::int32_t*> list_of(std::int32_t page)
    {
        TE2B& e = EDaten.E2B;
        switch (page) {
        case page_id::InstallationRoomAssignment: return {vx::e2b_sets(e.WARaumES), &e.WARaumEN};
        case page_id::HeaterAssignment: return {vx::e2b_sets(e.WerzES), &e.WerzEN};
        case page_id::DamperAssignment: return {vx::e2b_sets(e.WAKES), &e.WAKEN};
        case page_id::ConnectorProductAssignment: return {vx::e2b_sets(e.VManES), &e.VManEN};
        case page_id::ConnectorGeometryAssignment: return {vx::e2b_sets(e.VGeoES), &e.VGeoEN};
        case page_id::JunctionAssignment: return {vx::e2b_sets(e.KnoES), &e.KnoEN};
        case page_id::ChimneyProductAssignment: return {vx::e2b_sets(e.SManES), &e.SManEN};
        case page_id::ChimneyGeometryAssignment: return {vx::e2b_sets(e.SGeoES), &e.SGeoEN};
        default: throw vx::index_error("no letter-set page " + std::to_string(page));
        }
    }
};

} // namespace vx::test
