#include "calc/cases/case_setup.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/heaters/heater_completion.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/run/iteration.h"
#include "calc/run/section_thermal.h"
#include "calc/run/pressure_balance.h"
#include "calc/run/traversal.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/undefined.h"
#include "shell/run/run_mode.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using vx::test::num;
using vx::test::sel;

using vx::test::round_section;

void pipe(TAKManE& p, double d) { vx::test::pipe_product(p, d, 0.05, 0.04); }

// What one section should become, written straight from the norm's
// formulas: four passes at most, the loop ending after the pass in which
// alpha_i moved by less than 1 %.
struct Expected {
    double TM[2], TA[2], rhoM[2], wM[2], KK[2], alphaI;
};
Expected expected(const TBA& in, const TItemB& it, double L, double TuD, const Arr<double, 0, 1>& pL)
{
    Expected e{};
    const double tu[2] = {TuD, in.Tu};
    const TCpCoeffs k{in.Koeff[1], in.Koeff[2], in.Koeff[3], in.Koeff[4]};
    auto cp = [&](double T) {
        const double t = T - 273, pct = in.CO2 * 100;
        return (1011 + 0.05 * t + 0.0003 * t * t + (k.c0 + k.c1 * t + k.c2 * t * t) * pct) / (1 + k.c3 * pct);
    };
    double tm[2] = {in.TE[0], in.TE[1]};
    double prev = -1;
    for (int pass = 1; pass <= 4; ++pass) {
        bool last = pass == 4;
        for (int v = 0; v < 2; ++v) {
            const double c = cp(tm[v]);
            const double rho = pL[v] / (in.R * tm[v]);
            const double w = in.m / it.A / rho;
            if (v == 0) {
                const double t = tm[0] - 273;
                const double lam = 0.0223 + 6.5e-5 * t;
                const double eta = 1.5e-5 + 4.7e-8 * t - 2e-11 * t * t;
                const double Pr = eta * c / lam;
                const double Re = std::max(2300.0, w * it.Dh * rho / eta);
                const double psi = f_FrictionColebrook(Re, it.r, it.Dh), psi0 = f_FrictionSmooth(Re);
                const double ReNu = std::max(2300.0, std::max(w, 0.5) * it.Dh * rho / eta); // second series
                const double Nu = 0.0214 * std::pow(psi / psi0, 0.66666667) * (std::pow(ReNu, 0.8) - 100) *
                                  std::pow(Pr, 0.4) * (1 + std::pow(it.Dh / L, 0.66666667));
                e.alphaI = lam * Nu / it.Dh;
                if (std::fabs(1 - e.alphaI / prev) < 0.01) last = true;
                prev = e.alphaI;
            }
            const double kk = 1 / (1 / e.alphaI + in.RWand[v]);
            e.KK[v] = it.U * kk * L / (in.m * c);
            e.TM[v] = tu[v] + (in.TE[v] - tu[v]) / e.KK[v] * (1 - std::exp(-e.KK[v]));
            e.TA[v] = tu[v] + (in.TE[v] - tu[v]) * std::exp(-e.KK[v]);
            tm[v] = e.TM[v];
            e.rhoM[v] = pL[v] / (in.R * tm[v]);
            e.wM[v] = in.m / it.A / e.rhoM[v];
        }
        if (last) break;
    }
    return e;
}

void expect_section(int c, int s, const TBA& in)
{
    const TBer& b = BDaten.Ber[c];
    const TAbschnittB& link = b.Abschnitt[s];
    const Expected e = expected(in, b.Item[link.Item], link.L, b.TuD, b.pL);
    const TBA& a = b.A[s];
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(testing::Message() << "section " << s << " variant " << v);
        EXPECT_NEAR(a.TM[v], e.TM[v], 1e-6);
        EXPECT_NEAR(a.TA[v], e.TA[v], 1e-6);
        EXPECT_NEAR(a.rhoM[v], e.rhoM[v], 1e-9);
        EXPECT_NEAR(a.wM[v], e.wM[v], 1e-9);
        EXPECT_NEAR(a.KK[v], e.KK[v], 1e-9);
    }
    EXPECT_NEAR(a.alphaI, e.alphaI, 1e-9);
}

// One boiler, its connecting piece (1 m high, 2 m long, 150 mm) and a
// chimney of two sections (3 m and 5 m, 200 mm), after the second norm series.
class Traversal : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).chimney(2).sets(112, {vx::test::letters({1}), vx::test::letters({2})}).finish();
        auto& k = EDaten.KonzepE;
        k.Betriebsweise = sel(1);
        k.BetriebsweiseW = sel(1);
        pipe(EDaten.AKManE[f_SManSetOfLetter(1)], 0.2);
        pipe(EDaten.AKManE[f_VManSetOfLetter(1)], 0.15);
        for (int c : {1, 2}) {
            TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(c)];
            g.H = g.L = num(c == 1 ? 3.0 : 5.0);
        }
        TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
        v.H = num(1.0);
        v.L = num(2.0);
        vx::test::ambient(258, 293);
        b.heater(1, 20, 400, 5);
        TWerzE& w = EDaten.WerzE[1];
        w.mW[2] = num(0.01);
        w.Co2W[2] = num(0.09);
        w.QSAuto = vx::test::yes();
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        P_SetCaseFlags(0);
        P_SetCaseEnvironment(0);
        P_SetupHeaterInlets(0);
        P_SetCaseConditions(0);
        P_SetupCaseSections(0);
        vx::clear_section_step_flags();
        IterStep = 1;
    }
    void TearDown() override { vx::test::reset_engine_project(); }
};

TEST_F(Traversal, OneStepMatchesTheNormFormulasAlongTheChain)
{
    const TSectionChainHalf& ch = WerzSectionChains[1].Abgas;
    const int n = f_PathLength(1);
    ASSERT_GE(n, 3);
    const int sV = ch.Abschnitte[1], sS1 = ch.Abschnitte[2], sS2 = ch.Abschnitte[3];
    EXPECT_EQ(ch.AnfArt[1], 'W');

    // The entry states the formulas start from: the boiler's outlet values
    // for the connecting piece ...
    const TBer& b = BDaten.Ber[0];
    const TInletB& in = b.Inlet[1];
    TBA first = b.A[sV];
    first.m = in.mW[2]; // nothing condenses in a boiler of category 30
    first.CO2 = in.CO2W[2];
    first.TE[0] = first.TE[1] = in.TW[2];
    first.Koeff = in.Koeff;
    {
        double m = in.mW[2], R = 0, ratio = 0;
        P_FlueGasAfterCondensate(in.Brennstoff, in.CO2W[2], in.TW[2], 0, 0, 0, m, R, ratio, false,
                                 vx::project_flue_gas_settings());
        first.R = R;
    }

    P_TraversePath(0, 1, n);

    for (int s : {sV, sS1, sS2}) EXPECT_TRUE(vx::section_computed(s)) << s;
    EXPECT_DOUBLE_EQ(b.A[sV].m, in.mW[2]);
    EXPECT_DOUBLE_EQ(b.A[sV].TE[0], in.TW[2]);
    EXPECT_DOUBLE_EQ(b.A[sV].R, first.R);
    expect_section(0, sV, first);

    // ... and the connecting piece's exit for the chimney section above it.
    TBA second = b.A[sS1];
    second.m = first.m;
    second.CO2 = first.CO2;
    second.R = first.R;
    second.Koeff = first.Koeff;
    for (int v = 0; v < 2; ++v) second.TE[v] = b.A[sV].TA[v];
    expect_section(0, sS1, second);
    EXPECT_EQ(vx::section_source(sS1), sV);
    EXPECT_DOUBLE_EQ(b.A[sS2].TE[1], b.A[sS1].TA[1]);
    // The gas cooled towards its surroundings, and variant 0 (colder
    // surroundings, S_H) cooled more.
    EXPECT_LT(b.A[sS2].TA[0], b.A[sS2].TE[0]);
    EXPECT_LT(b.A[sS2].TA[0], b.A[sS2].TA[1]);
}

TEST_F(Traversal, HeatTransmissionAtTheUpperEnd)
{
    P_TraversePath(0, 1, f_PathLength(1));
    TBer& b = BDaten.Ber[0];
    const int item = 1; // chimney section 1
    const int s = AKItemSections[item].Nr[AKItemSections[item].Anzahl];
    TItemWandB& w = b.ItemWand[item];
    w.DhaW = 0.3;
    w.alphaA = 8;
    w.RLambdaGes = 1.2;
    P_ComputeHeatTransmission(0);
    const TBA& a = b.A[s];
    const double Dh = b.Item[item].Dh;
    for (int v = 0; v < 2; ++v) {
        const double e = v == 0 ? 0.5 : 1.0; // S_H of the fixture
        const double k = 1 / (1 / a.alphaI + (Dh / (0.3 * 8) + 1.2) * e);
        EXPECT_NEAR(w.kOb[v], k, 1e-12);
        EXPECT_DOUBLE_EQ(w.TOb[v], a.TA[v]);
        EXPECT_NEAR(w.TiOb[v], a.TA[v] - k / a.alphaI * (a.TA[v] - b.Item[item].Tuo), 1e-9);
    }
    EXPECT_GT(w.TP, 273.0);
    EXPECT_LT(w.TP, 340.0);
    EXPECT_EQ(BDaten.Fehler, 0);
    // Missing wall data at the other item.
    b.ItemWand[2].alphaA = 0;
    P_ComputeHeatTransmission(0);
    EXPECT_TRUE(f_IsUndefined(b.ItemWand[2].kOb[0]));
    EXPECT_DOUBLE_EQ(b.ItemWand[2].TOb[1], b.A[AKItemSections[2].Nr[1]].TA[1]);
    EXPECT_EQ(BDaten.Fehler, 1);
}

TEST_F(Traversal, AirFlueSystemCoolsTowardsTheCombustionAir)
{
    const int s = WerzSectionChains[1].Abgas.Abschnitte[1];
    TBer& b = BDaten.Ber[0];
    P_TakeOverHeaterValues(0, 1, s, "UebernaWer");
    b.A[s].m = 1e-6; // K > 99: the gas ends at its surroundings
    b.A[s].RWand = {};
    const TBA start = b.A[s];
    EDaten.KonzepE.Luftfuehrung = sel(21);
    WerzSectionChains[1].Luft.Abschnitte[1] = s;
    b.L[s].TM = {330, 335};
    b.LAbschnitt[s].Item = b.Abschnitt[s].Item;
    b.LAbschnitt[s].LuftWeg = 1;
    const auto ends_at = [&](int v) {
        b.A[s] = start;
        EXPECT_TRUE(f_ComputeSection(0, 1, s));
        return b.A[s].TA[v];
    };
    // Without the switch the surroundings stay those of the building.
    EXPECT_DOUBLE_EQ(ends_at(0), b.TuD);
    AirFlueAirSide = 1;
    // Annular gap: the air around the pipe.
    EXPECT_DOUBLE_EQ(ends_at(0), 330.0);
    EXPECT_DOUBLE_EQ(ends_at(1), 335.0);
    // Separate shaft of a concentric product: a quarter air, three quarters building.
    b.LAbschnitt[s].LuftWeg = 2;
    EXPECT_DOUBLE_EQ(ends_at(1), b.A[s].Tu); // not a concentric product
    AKItemSections[b.Abschnitt[s].Item].Kategorie = 36100;
    EXPECT_DOUBLE_EQ(ends_at(1), 335.0 / 4 + start.Tu * 3 / 4);
    // Air not above 288 K is no warmer surroundings.
    b.L[s].TM = {288, 288};
    EXPECT_DOUBLE_EQ(ends_at(1), start.Tu);
    vx::reset_run_mode_state();
}

TEST_F(Traversal, CoolingNumberLimitsAndPassThrough)
{
    const int s = WerzSectionChains[1].Abgas.Abschnitte[1];
    TBer& b = BDaten.Ber[0];
    P_TakeOverHeaterValues(0, 1, s, "UebernaWer");
    const TBA start = b.A[s];

    // No flow: K = 0 and the gas leaves as it entered.
    b.A[s].m = 0;
    ASSERT_TRUE(f_ComputeSection(0, 1, s));
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(b.A[s].KK[v], 0.0);
        EXPECT_DOUBLE_EQ(b.A[s].TM[v], start.TE[v]);
        EXPECT_DOUBLE_EQ(b.A[s].TA[v], start.TE[v]);
    }

    // A trickle through an uninsulated wall: K > 99, the gas ends at its surroundings.
    b.A[s] = start;
    b.A[s].m = 1e-6;
    b.A[s].RWand = {};
    ASSERT_TRUE(f_ComputeSection(0, 1, s));
    EXPECT_GT(b.A[s].KK[0], 99.0);
    EXPECT_DOUBLE_EQ(b.A[s].TM[0], b.TuD);
    EXPECT_DOUBLE_EQ(b.A[s].TA[0], b.TuD);
    EXPECT_DOUBLE_EQ(b.A[s].TA[1], b.A[s].Tu);
    EXPECT_DOUBLE_EQ(b.A[s].Re, 2300.0); // raised to the start of turbulence

    // No length: passed through unchanged, no heat-transfer coefficient.
    b.A[s] = start;
    const double L = b.Abschnitt[s].L;
    b.Abschnitt[s].L = 0;
    ASSERT_TRUE(f_ComputeSection(0, 1, s));
    EXPECT_DOUBLE_EQ(b.A[s].TA[0], start.TE[0]);
    EXPECT_DOUBLE_EQ(b.A[s].TM[1], start.TE[1]);
    EXPECT_TRUE(f_IsUndefined(b.A[s].alphaI));
    EXPECT_TRUE(f_IsUndefined(b.A[s].KK[0]));
    EXPECT_EQ(BDaten.Fehler, 0);
    b.Abschnitt[s].L = L;

    // A smooth wall (roughness 0) gives psi = 0 and alpha_i = 0: an error
    // of the section, never a division by zero.
    b.A[s] = start;
    const int item = b.Abschnitt[s].Item;
    b.Item[item].r = 0;
    EXPECT_TRUE(f_ComputeSection(0, 1, s));
    EXPECT_TRUE(f_IsUndefined(b.A[s].alphaI));
    EXPECT_TRUE(f_IsUndefined(b.A[s].TA[0]));
    EXPECT_EQ(BDaten.Fehler, 1);

    // Impossible states fail and leave the section unmarked.
    BDaten.Fehler = 0;
    b.Item[item].r = 0.001;
    b.A[s] = start;
    b.A[s].TE[0] = 0;
    EXPECT_FALSE(f_ComputeSection(0, 1, s));
    b.A[s] = start;
    b.Item[item].A = 0;
    P_ComputeSectionOnce(0, 1, s, "Berechnet ");
    EXPECT_FALSE(vx::section_computed(s));
}

// A section computed again after one of its inputs changed gives what a
// computation without kept results gives: every input the computation reads
// takes part in the comparison with the kept result.
TEST_F(Traversal, KeptResultFollowsEveryInputOfTheSection)
{
    const int s = WerzSectionChains[1].Abgas.Abschnitte[1];
    TBer& b = BDaten.Ber[0];
    P_TakeOverHeaterValues(0, 1, s, "UebernaWer");
    const int item = b.Abschnitt[s].Item;
    const TBA start = b.A[s];
    const TItemB startItem = b.Item[item];
    const double startL = b.Abschnitt[s].L, startTuD = b.TuD;
    const auto startPL = b.pL;
    struct Change {
        const char* name;
        void (*apply)(TBer&, int s, int item);
    };
    const Change changes[] = {
        {"mass flow", [](TBer& b, int s, int) { b.A[s].m *= 1.01; }},
        {"entry temperature of variant 0", [](TBer& b, int s, int) { b.A[s].TE[0] += 1; }},
        {"entry temperature of variant 1", [](TBer& b, int s, int) { b.A[s].TE[1] += 1; }},
        {"CO2", [](TBer& b, int s, int) { b.A[s].CO2 *= 1.01; }},
        {"gas constant", [](TBer& b, int s, int) { b.A[s].R += 1; }},
        {"c_p coefficient", [](TBer& b, int s, int) { b.A[s].Koeff[2] *= 1.1; }},
        {"wall resistance of variant 0", [](TBer& b, int s, int) { b.A[s].RWand[0] += 0.1; }},
        {"wall resistance of variant 1", [](TBer& b, int s, int) { b.A[s].RWand[1] += 0.1; }},
        {"own surroundings", [](TBer& b, int s, int) { b.A[s].Tu += 5; }},
        {"surroundings of the case", [](TBer& b, int, int) { b.TuD += 5; }},
        {"air pressure", [](TBer& b, int, int) { b.pL[1] += 100; }},
        {"length", [](TBer& b, int s, int) { b.Abschnitt[s].L *= 1.1; }},
        {"free area", [](TBer& b, int, int i) { b.Item[i].A *= 1.1; }},
        {"circumference", [](TBer& b, int, int i) { b.Item[i].U *= 1.1; }},
        {"hydraulic diameter", [](TBer& b, int, int i) { b.Item[i].Dh *= 1.1; }},
        {"roughness", [](TBer& b, int, int i) { b.Item[i].r *= 2; }},
    };
    const auto print = [](const TBA& a) {
        std::vector<std::uint64_t> v;
        for (const TPair* p : {&a.TM, &a.TA, &a.cp, &a.rhoM, &a.rhoA, &a.wM, &a.wA, &a.k, &a.KK})
            for (int i = 0; i <= 1; ++i) v.push_back(vx::double_bits((*p)[i]));
        for (double x : {a.Re, a.psi, a.psiGlatt, a.Nu, a.alphaI}) v.push_back(vx::double_bits(x));
        return v;
    };
    for (const Change& ch : changes) {
        SCOPED_TRACE(ch.name);
        b.A[s] = start;
        b.Item[item] = startItem;
        b.Abschnitt[s].L = startL;
        b.TuD = startTuD;
        b.pL = startPL;
        ASSERT_TRUE(f_ComputeSection(0, 1, s)); // kept for the inputs before the change
        const std::vector<std::uint64_t> before = print(b.A[s]);
        b.A[s] = start;
        ch.apply(b, s, item);
        const TBA changed = b.A[s];
        ASSERT_TRUE(f_ComputeSection(0, 1, s));
        const std::vector<std::uint64_t> kept = print(b.A[s]);
        b.A[s] = changed;
        vx::set_run_caches_on(false);
        ASSERT_TRUE(f_ComputeSection(0, 1, s));
        vx::set_run_caches_on(true);
        EXPECT_TRUE(kept == print(b.A[s]));
        EXPECT_FALSE(kept == before) << "the change must reach the results";
    }
}

// Two sections feeding a junction section, set by hand.
class Mixing : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::reset_engine_project();
        vx::clear_section_step_flags();
        TBer& b = BDaten.Ber[0];
        own = gas(0.02, 0.08, 290, 0.07, {10, 0.1, 0.001, 0.2}, 400, 390);
        join = gas(0.01, 0.12, 300, 0.11, {12, 0.2, 0.002, 0.3}, 460, 450);
        b.A[1] = own;
        b.A[2] = join;
        vx::set_section_computed(1, true);
        vx::set_section_computed(2, true);
    }
    void TearDown() override { vx::test::reset_engine_project(); }
    static TBA gas(double m, double co2, double R, double x, Arr<double, 1, 4> k, double ta0, double ta1)
    {
        TBA a{};
        a.m = m;
        a.CO2 = co2;
        a.R = R;
        a.H2O = x;
        a.Koeff = k;
        a.SaeureA = m * 1000;
        a.cp = {1100, 1090};
        a.TA = {ta0, ta1};
        return a;
    }
    TBA own{}, join{};
};

TEST_F(Mixing, JunctionConservesMassAndFollowsTheMixingRules)
{
    TBer& b = BDaten.Ber[0];
    P_TakeOverFromPrevious(0, 1, 3, "MischStart");
    EXPECT_EQ(vx::section_source(3), 1);
    P_MixFollowingFlow(0, 2, 3, "MischFolge");
    const TBA& t = b.A[3];
    EXPECT_DOUBLE_EQ(t.m, own.m + join.m);
    const double E = join.m * join.R, F = own.m * own.R;
    EXPECT_NEAR(t.R, (E + F) / (own.m + join.m), 1e-12);
    EXPECT_NEAR(t.H2O, (join.H2O * E + own.H2O * F) / (E + F), 1e-12);
    EXPECT_NEAR(t.CO2,
                (join.CO2 * (1 - join.H2O) * E + own.CO2 * (1 - own.H2O) * F) /
                    ((1 - join.H2O) * E + (1 - own.H2O) * F),
                1e-12);
    for (int v = 0; v < 2; ++v)
        EXPECT_NEAR(t.TE[v],
                    (own.m * own.cp[v] * own.TA[v] + join.m * join.cp[v] * join.TA[v]) /
                        (own.m * own.cp[v] + join.m * join.cp[v]),
                    1e-9);
    EXPECT_NEAR(t.SaeureA, (own.m * own.SaeureA + join.m * join.SaeureA) / (own.m + join.m), 1e-9);
    // Enthalpy is conserved in variant 0: m cp T before equals after.
    EXPECT_NEAR((own.m * own.cp[0] + join.m * join.cp[0]) * t.TE[0],
                own.m * own.cp[0] * own.TA[0] + join.m * join.cp[0] * join.TA[0], 1e-9);
    // Mixed once per step.
    P_MixFollowingFlow(0, 2, 3, "MischFolge");
    EXPECT_DOUBLE_EQ(t.m, own.m + join.m);
    // The section's own source never mixes into it.
    b.A[4] = {};
    P_TakeOverFromPrevious(0, 1, 4, "MischStart");
    P_MixFollowingFlow(0, 1, 4, "MischFolge");
    EXPECT_DOUBLE_EQ(b.A[4].m, own.m);
}

TEST_F(Mixing, ZeroFlowsOnEitherSide)
{
    TBer& b = BDaten.Ber[0];
    // A joining flow of 0 changes nothing but the flag.
    b.A[2].m = 0;
    P_TakeOverFromPrevious(0, 1, 3, "MischStart");
    const TBA before = b.A[3];
    P_MixFollowingFlow(0, 2, 3, "MischFolge");
    EXPECT_EQ(b.A[3].R, before.R);
    EXPECT_EQ(b.A[3].TE[0], before.TE[0]);
    EXPECT_TRUE(vx::section_mixed(3));
    // A target without flow of its own takes the joining gas unchanged.
    b.A[2] = join;
    b.A[1].m = 0;
    vx::clear_section_step_flags();
    vx::set_section_computed(1, true);
    vx::set_section_computed(2, true);
    b.A[3] = {};
    P_TakeOverFromPrevious(0, 1, 3, "MischStart");
    P_MixFollowingFlow(0, 2, 3, "MischFolge");
    EXPECT_DOUBLE_EQ(b.A[3].m, join.m);
    EXPECT_DOUBLE_EQ(b.A[3].CO2, join.CO2);
    EXPECT_DOUBLE_EQ(b.A[3].R, join.R);
    EXPECT_DOUBLE_EQ(b.A[3].TE[1], join.TA[1]);
    EXPECT_EQ(b.A[3].Koeff, join.Koeff);
}

TEST(InletStartValue, SecantSequenceWithDamping)
{
    vx::test::reset_engine_project();
    TBer& b = BDaten.Ber[4];
    b.Inlet[1].mW[2] = 0.02;
    TWerzErgB& e = b.WerzErg[1];
    // Step 1: the nominal flow, a tenth of it for a heat generator that does not fire.
    IterStep = 1;
    EXPECT_DOUBLE_EQ(f_InletStartValue(4, 1, 2, false), 0.002);
    EXPECT_DOUBLE_EQ(f_InletStartValue(4, 1, 2, true), 0.02);
    // Step 2: 10 % up while there is draught to spare, else 10 % down.
    e.mWerz = 0.02;
    e.PZErsterAbschnitt = 20;
    e.PW = 5;
    e.ZuluftBedarf = 3; // residual +12
    IterStep = 2;
    EXPECT_NEAR(f_InletStartValue(4, 1, 2, true), 0.022, 1e-15);
    EXPECT_DOUBLE_EQ(e.Residuum, 12.0);
    // Step 3: the secant through (0.02, 12) and (0.022, 2) crosses at 0.0224.
    e.mWerz = 0.022;
    e.PZErsterAbschnitt = 10;
    IterStep = 3;
    EXPECT_NEAR(f_InletStartValue(4, 1, 2, true), 0.0224, 1e-12);
    // Step 4: (0.022, 2) and (0.0224, 1.9) cross at 0.03, more than three
    // times the last step away: halved three times to 0.0224 + 0.0076 / 8.
    e.mWerz = 0.0224;
    e.PZErsterAbschnitt = 9.9;
    IterStep = 4;
    const double m = f_InletStartValue(4, 1, 2, true);
    EXPECT_NEAR(m, 0.0224 + 0.0076 / 8, 1e-12);
    // Equal residuals: back to the 10 % step.
    e.mWerz = m;
    IterStep = 5;
    EXPECT_NEAR(f_InletStartValue(4, 1, 2, true), m * 1.1, 1e-15);
}

TEST(JunctionCoefficient, Formula)
{
    EXPECT_NEAR(f_JunctionCoefficient(1, 4), 0.25 * (2.84 - 0.18) - 0.92, 1e-12);
    EXPECT_NEAR(f_JunctionCoefficient(1, 0), 0.1 * (2.84 - 0.072) - 0.92, 1e-12);
}

TEST_F(Traversal, SecondaryAirFlowByStep)
{
    TBer& b = BDaten.Ber[0];
    const int d = WerzSectionChains[1].Abgas.Abschnitte[1];
    const int t = WerzSectionChains[1].Abgas.Abschnitte[2];
    P_TraversePath(0, 1, 1);
    ASSERT_TRUE(vx::section_computed(d));
    auto& nlv = EDaten.KonzepE.NLV;
    nlv.a1 = num(100);
    nlv.a2 = num(2000);
    nlv.PNL = num(10);
    nlv.PNL.State = 1;
    nlv.PNLmin = num(10);
    nlv.PNLmax = num(20);
    BDaten.Kopf = {};
    BDaten.Kopf[1] = 283;
    EDaten.NL.T = num(283);
    b.A[t].PZ = 5;
    const double md = b.A[d].m;
    auto run = [&](int step) {
        vx::set_section_mixed(t, false);
        vx::set_section_source(t, 0);
        IterStep = step;
        P_MixSecondaryAir(0, d, t, "NL-Mischen");
        return b.NL.mNLIter;
    };
    EXPECT_EQ(run(1), 0.0);
    EXPECT_DOUBLE_EQ(b.A[t].m, md); // taken over unmixed
    EXPECT_DOUBLE_EQ(b.NL.PBedarf, 10.0);
    const double m2 = run(2);
    EXPECT_NEAR(m2, 1 / (2 * 2000 * md + 100), 1e-15);
    EXPECT_NEAR(b.A[t].m, md + m2, 1e-15);
    // Air at 283 K cools the gas.
    EXPECT_LT(b.A[t].TE[0], b.A[d].TA[0]);
    EXPECT_NEAR(b.A[t].R, (md * b.A[d].R + 288 * m2) / (md + m2), 1e-9);
    // Secant over the two preceding steps of the history.
    IterHistory[1] = {0.001, 4.0};
    IterHistory[2] = {0.003, -2.0};
    EXPECT_NEAR(run(3), 0.001 - (0.002) / (-6.0) * 4.0, 1e-15);
    IterHistory[2] = {0.003, 4.0};
    EXPECT_EQ(run(3), 0.0); // equal differences give no air
    IterHistory[1] = {0.001, 4.0};
    IterHistory[2] = {0.003, 6.0};
    EXPECT_EQ(run(3), 0.0); // a negative secant value becomes 0
    // Below the room pressure no air enters.
    IterHistory[2] = {0.003, -2.0};
    EXPECT_GT(run(3), 0.0);
    b.A[t].PZ = -1;
    EXPECT_EQ(run(3), 0.0);
}

TEST(TraversalGuard, CyclicChainsEndAtTheDepthLimit)
{
    vx::test::ProjectBuilder builder;
    builder.strand(2).finish();
    ASSERT_EQ(f_WerzCount(), 2);
    vx::clear_section_step_flags();
    // Two chains that feed each other at node 5; no section can be computed
    // (no item geometry), so nothing stops the recursion but the guard.
    auto& a = WerzSectionChains[1].Abgas;
    auto& b = WerzSectionChains[2].Abgas;
    const int s1[] = {1, 2, 3}, s2[] = {4, 3, 2};
    const char k[] = {'W', 'T', 'T'};
    for (int p = 1; p <= 3; ++p) {
        a.Abschnitte[p] = s1[p - 1];
        b.Abschnitte[p] = s2[p - 1];
        a.AnfArt[p] = b.AnfArt[p] = k[p - 1];
        a.AnfRef[p] = b.AnfRef[p] = p == 1 ? 1 : 5;
    }
    P_TraversePath(0, 1, 3);
    EXPECT_EQ(BDaten.Fehler, 1);
    vx::test::reset_engine_project();
}

// Two boilers of one strand, each on its own connecting piece, joining the
// common connecting piece and the chimney: the multi-inlet calculation.
void setup_two_boilers(int c, int airRouting = 11)
{
    vx::test::ProjectBuilder b;
    b.strand(2).chimney(1);
    if (airRouting != 11) b.air(2, airRouting);
    b.finish();
    EDaten.KonzepE.Betriebsweise = sel(1);
    EDaten.KonzepE.BetriebsweiseW = sel(1);
    pipe(EDaten.AKManE[f_SManSetOfLetter(1)], 0.2);
    for (int v = 1; v <= 3; ++v) {
        const int set = f_VManSetOfLetter(v);
        if (set >= 0) pipe(EDaten.AKManE[set], 0.15);
        const int g = f_VGeoSetOfLetter(v);
        if (g >= 0) EDaten.AKGeoE[g].H = EDaten.AKGeoE[g].L = num(1.0);
    }
    const int sg = f_SGeoSetOfLetter(1);
    EDaten.AKGeoE[sg].H = EDaten.AKGeoE[sg].L = num(6.0);
    EDaten.UmgE.TuD = num(258);
    for (int w = 1; w <= 2; ++w) {
        b.heater(w, 20, 400, 5);
        EDaten.WerzE[w].mW[2] = num(w * 0.01);
        EDaten.WerzE[w].Co2W[2] = num(0.09);
    }
    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
    P_SetCaseFlags(c);
    P_SetCaseEnvironment(c);
    P_SetupHeaterInlets(c);
    P_SetCaseConditions(c);
    P_SetupCaseSections(c);
    vx::clear_section_step_flags();
    IterStep = 1;

}

TEST(TraversalNetwork, TwoBoilersMeetAtTheirJunctions)
{
    const int c = 1; // all heat generators at nominal load
    setup_two_boilers(c);
    const int n = f_PathLength(1);
    ASSERT_GE(n, 2);
    P_TraversePath(c, 1, n);
    const TBer& ber = BDaten.Ber[c];
    const auto& ch1 = WerzSectionChains[1].Abgas;
    const auto& ch2 = WerzSectionChains[2].Abgas;
    const int top = ch1.Abschnitte[n];
    EXPECT_EQ(ch2.Abschnitte[f_PathLength(2)], top); // one chimney for both
    // Both chains were computed, the second through the junction search.
    for (int p = 1; p <= f_PathLength(2); ++p) EXPECT_TRUE(vx::section_computed(ch2.Abschnitte[p])) << p;
    const double m1 = ber.A[ch1.Abschnitte[1]].m, m2 = ber.A[ch2.Abschnitte[1]].m;
    EXPECT_GT(m1, 0.0);
    EXPECT_GT(m2, 0.0);
    EXPECT_NEAR(ber.A[top].m, m1 + m2, 1e-12);
    // The first step starts from the nominal flows.
    for (int w = 1; w <= 2; ++w) EXPECT_DOUBLE_EQ(ber.WerzErg[w].mWerz, ber.Inlet[w].mW[2]);
    // The gas in the chimney lies between the two flows' temperatures.
    EXPECT_GT(ber.A[top].TE[0], 258.0);
    EXPECT_LT(ber.A[top].TE[0], 400.0);
    vx::test::reset_engine_project();
}

TEST(TraversalNetwork, NonPositiveSecantRestartsNearTheLowestFlow)
{
    const int c = 1;
    setup_two_boilers(c);
    TBer& ber = BDaten.Ber[c];
    const int s = WerzSectionChains[1].Abgas.Abschnitte[1];
    TWerzErgB& e = ber.WerzErg[1];
    // History (0.01, 10 Pa) and (0, 5 Pa): the secant lies at -0.01 and is
    // damped towards 0, never above it.
    e.mWerzVorher = 0.01;
    e.Residuum = 10;
    e.mWerz = 0;
    e.PW = 0;
    e.ZuluftBedarf = 0;
    ber.A[s].PZ = 5;
    IterStep = 3;
    P_TakeOverHeaterValues(c, 1, s, "UebernaWer");
    const double mW = ber.Inlet[1].mW[2];
    EXPECT_NEAR(e.mWerz, 0.0075 * mW, 1e-15);
    EXPECT_NEAR(e.Lastverhaeltnis, 0.0075, 1e-12);
    EXPECT_DOUBLE_EQ(e.PZErsterAbschnitt, 5.0);
    vx::test::reset_engine_project();
}

TEST(TraversalNetwork, CombustionAirFlowsGatherAtAJunction)
{
    // Combustion air through the connecting pieces (air routing 12): the
    // chain builder leads each air chain from the common line to its heat
    // generator, ending at "W", and marks the node where the air divides.
    const int c = 1;
    setup_two_boilers(c, 12);
    vx::clear_section_step_flags();
    TBer& ber = BDaten.Ber[c];
    ber.WerzErg[1].mWerz = 0.01;
    ber.WerzErg[2].mWerz = 0.03;
    for (int w = 1; w <= 2; ++w) EDaten.WerzE[f_WerzSetOfLetter(w)].Beta = num(0.95);
    const auto& a1 = WerzSectionChains[1].Luft;
    const auto& a2 = WerzSectionChains[2].Luft;
    const int n1 = vx::air_chain_length(1), n2 = vx::air_chain_length(2);
    ASSERT_EQ(n1, 3); // common line, own common-line section, own piece
    ASSERT_EQ(n2, 2); // common line, own piece
    EXPECT_EQ(a1.EndArt[n1], 'W');
    EXPECT_EQ(a2.EndArt[n2], 'W');
    ASSERT_EQ(a1.Abschnitte[1], a2.Abschnitte[1]); // the shared common line
    EXPECT_EQ(a1.EndArt[1], 'D');
    EXPECT_EQ(a2.EndArt[1], 'T');
    EXPECT_EQ(a1.EndRef[1], a2.EndRef[1]);

    P_SetPathFlows(c, 1, 1);
    const auto air = [&](int w) {
        return f_HeaterCombustionAirMassOf(vx::heater_combustion_of(f_WerzSetOfLetter(w)), 2, ber.WerzErg[w].mWerz);
    };
    EXPECT_NEAR(air(1), 0.0095, 1e-12);
    EXPECT_DOUBLE_EQ(ber.L[a1.Abschnitte[n1]].m, air(1));
    EXPECT_DOUBLE_EQ(ber.L[a1.Abschnitte[2]].m, air(1));
    EXPECT_DOUBLE_EQ(ber.L[a2.Abschnitte[n2]].m, air(2));
    EXPECT_NEAR(ber.L[a1.Abschnitte[1]].m, air(1) + air(2), 1e-15);
    for (int p = 1; p <= n1; ++p) EXPECT_TRUE(vx::air_flow_set(a1.Abschnitte[p])) << p;
    for (int p = 1; p <= n2; ++p) EXPECT_TRUE(vx::air_flow_set(a2.Abschnitte[p])) << p;
    vx::test::reset_engine_project();
}

} // namespace

namespace {

TEST(SecondaryAirInlet, NetLossesUpToTheSectionThatEndsAtTheStabiliser)
{
    // Stabiliser at the foot of the chimney: the chain builder ends the
    // common line at "X" and begins chimney section 1 there; the sum runs up
    // to and including the section that ends at the stabiliser.
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(2).sets(112, {vx::test::letters({1}), vx::test::letters({2})}).finish();
    for (int c : {1, 2}) EDaten.AKGeoE[f_SGeoSetOfLetter(c)].L = num(3.0);
    for (int v = 1; v <= 2; ++v)
        if (f_VGeoSetOfLetter(v) >= 0) EDaten.AKGeoE[f_VGeoSetOfLetter(v)].L = num(1.0);
    EDaten.KonzepE.NLVVorh = vx::test::yes();
    EDaten.KonzepE.NLV.EinbauOrt = sel(12);
    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
    const TSectionChainHalf& ch = WerzSectionChains[1].Abgas;
    ASSERT_EQ(f_PathLength(1), 4);
    EXPECT_EQ(ch.EndArt[2], 'X');
    EXPECT_EQ(ch.AnfArt[3], 'X');
    TBer& ber = BDaten.Ber[0];
    const double net[] = {1, 10, 100, 1000};
    for (int p = 1; p <= 4; ++p) ber.A[ch.Abschnitte[p]].PNetto = net[p - 1];
    EXPECT_DOUBLE_EQ(f_SumUpToSecondaryAirInlet(0), 11.0);
    vx::test::reset_engine_project();
}

} // namespace
