#pragma once
// Test support of the combustion-air tests: a project with two installation
// rooms whose networks differ from their letter-set positions.
//
//   heaters 1 and 2 on one strand; letter sets of page 49 {"2", "1"}:
//   set 1 holds heater 2 and is installation room 2 (network 2), set 2
//   holds heater 1 and is network 1. Page 60 {"2", "1"}: heater 2 uses
//   data set 1, heater 1 data set 2. So network 1 burns WerzE[2] and
//   network 2 burns WerzE[1]: mixing set index and network number, or
//   letter and data set, shows at once.
//
// Every room of both networks starts unused, without links, ways,
// fireplaces or exhaust appliances; room 1 is in use and the network's
// heat generators belong to it (MitBezugsWerz 2).
#include "air/network_model.h"
#include "calc/record/calc_data.h"
#include "core/notices/notices.h"
#include "support/project_builder.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::test {

inline TLvbE& net(int a) { return EDaten.LvbE[a]; }
inline TRaumE& room(int a, int r) { return EDaten.LvbE[a].RaumE[r]; }
inline TLvbB& res(int a) { return BDaten.LvbB[a]; }

inline void blank_network(int a, int category)
{
    TLvbE& n = net(a);
    n.LvbKategorie = sel(category);
    n.MitBezugsWerz = yes();
    for (int r = 1; r <= 9; ++r) {
        TRaumE& x = n.RaumE[r];
        x.RBezE = sel(-1);
        x.RVerbArtE = sel(-1);
        x.RVerbZuE = sel(-1);
        x.RZulArtE = sel(-1);
        x.RAblArtE = sel(-1);
        x.RVerbTuerOffen = no();
        for (int j = 1; j <= 2; ++j) {
            x.RZusFeuE[j].Kategorie = sel(-1);
            x.RZusAblE[j].Kategorie = sel(-1);
            x.RALD[j].Anzahl = sel(-1);
        }
    }
    n.RaumE[1].RBezE = sel(0, "Room" + std::to_string(a));
}

// A room in use named "R<r>", linked to room `to` by link `code` (-1 none).
inline void use_room(int a, int r, int code = -1, int to = -1)
{
    room(a, r).RBezE = sel(0, "R" + std::to_string(r));
    room(a, r).RVerbArtE = sel(code);
    room(a, r).RVerbZuE = sel(to);
}

// Heat generator data set w: category, output (kW), sized by its output.
inline void werz_data(int w, int category, double qn, int fuel = 20)
{
    TWerzE& x = EDaten.WerzE[w];
    x.Vorh = yes();
    x.Kategorie = sel(category);
    x.Brennstoff = sel(fuel);
    x.QN[2] = num(qn);
    x.Eta[2] = num(0.8);
    x.xDispQN = code(2);
    x.Typ = sel(0);
}

// A masonry heater's heating surface as a fireplace describes it:
// construction 20 (0.75 kW/m2, 8 h storage) right at its cladding, 13.34 m2
// for an output of 10 kW, burning wood for burn duration h.
inline void masonry_surface(TZusFeuE& z, double duration = 1.5)
{
    z.Bauart = sel(20);
    z.AbstandZuVerkleidung = num(0);
    z.QN = num(10);
    z.AktiveOberflaeche = num(13.34);
    z.Brennstoff = sel(80);
    z.Abbranddauer = num(duration);
}

// Additional fireplace j of room r: category and heat input FQN (kW).
inline void fireplace(int a, int r, int j, int category, double fqn)
{
    TZusFeuE& f = room(a, r).RZusFeuE[j];
    f.Kategorie = sel(category);
    f.FQN = num(fqn);
    f.QN = num(fqn);
}

class AirNetworks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectBuilder b;
        b.strand(2).sets(49, {letters({2}), letters({1})}).sets(60, {letters({2}), letters({1})}).finish();
        vx::reset_page_switch();
        vx::reset_notices_state();
        blank_network(1, 1);
        blank_network(2, 1);
        // Network 1 burns data set 2, network 2 data set 1.
        werz_data(2, 30, 20.0);
        werz_data(1, 30, 11.0);
    }
    void TearDown() override
    {
        reset_engine_project();
        vx::reset_page_switch();
        vx::reset_notices_state();
    }
};

} // namespace vx::test
