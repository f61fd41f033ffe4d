// The air side, the pressure balance and the iteration of one case, on
// section states prepared by hand (the thermal computation is not run here).
#include "air/air_side_services.h"
#include "calc/cases/case_setup.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/run/air_side.h"
#include "calc/run/iteration.h"
#include "calc/run/pressure_balance.h"
#include "calc/run/section_thermal.h"
#include "calc/run/traversal.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/fan_curves.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/notices/notices.h"
#include "core/records/working_records.h"
#include "heaters/rss_curve.h"
#include "shell/run/run_mode.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using vx::test::ProjectBuilder;

double dyn(double rho, double w) { return rho * w * w / 2.0; }
double circle(double d) { return std::numbers::pi * d * d / 4.0; }

// A flue section in both temperature variants: uniform density, velocity
// from the mass flow and the item's area.
void flue(int c, int s, double m, double rho, double D, double H, double L, double psi = 0.03)
{
    TBer& B = BDaten.Ber[c];
    TAbschnittB& ab = B.Abschnitt[s];
    TItemB& it = B.Item[ab.Item];
    it.A = circle(D);
    it.Dh = D;
    it.QForm = 1;
    ab.H = H;
    ab.L = L;
    TBA& a = B.A[s];
    a.m = m;
    a.psi = psi;
    for (int v = 0; v <= 1; ++v) {
        a.rhoE[v] = a.rhoM[v] = a.rhoA[v] = rho;
        a.wE[v] = a.wM[v] = a.wA[v] = m / (rho * it.A);
        a.TE[v] = a.TM[v] = a.TA[v] = 400;
    }
}

void case_conditions(int c, double rhoL = 1.2, double SE = 1.5)
{
    TBer& B = BDaten.Ber[c];
    B.rhoL[0] = B.rhoL[1] = rhoL;
    B.SE = SE;
}

// The two node sets of a strand get the given "given coefficient" fitting.
void junction_given(int node, double second)
{
    const int set = f_KnoSetOfLetter(node);
    ASSERT_GE(set, 1);
    EDaten.KnoE[set].Wid.Art = vx::test::sel(181);
    EDaten.KnoE[set].Wid.Zeta = vx::test::num(0.8);
    EDaten.KnoE[set].Wid.Win = vx::test::num(second);
}

void norm_series(int series)
{
    const int x = series * 100;
    CommonData2.NormEFB[1].Code = x + 11;
    CommonData2.NormEFB[2].Code = x + 21;
    CommonData2.NormMFB[1].Code = x + 12;
    CommonData2.NormMFB[2].Code = x + 22;
}

void build_sections()
{
    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
}

class Balance : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_balance_state();
        vx::reset_iteration_state();
        vx::reset_run_mode_state();
    }
    void TearDown() override { vx::test::reset_engine_project(); }
};

// One heat generator, its connecting piece (items 34 and 35, sections 2
// and 3) and one chimney section (section 1); the sums against a
// calculation written out from the formulas.
TEST_F(Balance, SingleInletChainAgainstTheFormulas)
{
    ProjectBuilder().strand(1).air(2, 11).finish();
    build_sections();
    ASSERT_TRUE(f_IsEFBCalc());
    ASSERT_EQ(WerzSectionChains[1].Abgas.Abschnitte[1], 2);
    ASSERT_EQ(WerzSectionChains[1].Abgas.Abschnitte[2], 3);
    ASSERT_EQ(WerzSectionChains[1].Abgas.Abschnitte[3], 1);
    junction_given(1, 0.5);
    junction_given(2, 0.5);
    CommonData3.StdWidUebergang = vx::test::sel(-1);
    CommonData3.StdWidHosenstueck = vx::test::sel(-1);
    const int c = 0;
    const double SE = 1.5, rhoL = 1.2, m = 0.012, PW = 5.0;
    case_conditions(c, rhoL, SE);
    flue(c, 2, m, 0.80, 0.10, 0.5, 1.5);
    flue(c, 3, m, 0.82, 0.13, 1.0, 2.0);
    flue(c, 1, m, 0.86, 0.12, 8.0, 8.0);
    TBer& B = BDaten.Ber[c];
    B.Inlet[1].AStutzen = circle(0.08);
    B.Inlet[1].ZetaStutzen = 0.4;
    B.WerzErg[1].PW = PW;

    P_ComputeCaseNetwork(c);

    // Independent calculation.
    struct S {
        double rho, D, H, L;
    } s2{0.80, 0.10, 0.5, 1.5}, s3{0.82, 0.13, 1.0, 2.0}, s1{0.86, 0.12, 8.0, 8.0};
    auto w = [&](const S& s) { return m / (s.rho * circle(s.D)); };
    auto ph = [&](const S& s) { return (rhoL - s.rho) * s.H * 9.81; };
    auto reib = [&](const S& s) { return 0.03 * s.L / s.D * dyn(s.rho, w(s)); };
    auto seg = [&](double p) { return p < 0 ? 1.0 : SE; };
    // Section 2: the outlet of the heat generator (area ratio to the spigot).
    const double wSt = circle(0.10) / circle(0.08) * w(s2);
    const double pgEin2 = dyn(s2.rho, w(s2)) - dyn(s2.rho, wSt); // negative: a gain, factor 1
    const double pSt2 = 0.4 * dyn(s2.rho, w(s2));
    const double pAbzw2 = 0.5 * dyn(s3.rho, w(s3));
    const double pr2 = SE * pSt2 + SE * reib(s2) + seg(pgEin2) * pgEin2;
    // Section 3: the junction loss of section 2 is carried as its friction.
    const double pgEin3 = dyn(s3.rho, w(s3)) - dyn(s2.rho, w(s2));
    const double pAbzw3 = 0.5 * dyn(s1.rho, w(s1));
    const double pr3 = SE * (reib(s3) + pAbzw2) + seg(pgEin3) * pgEin3;
    // Section 1: outlet, no coefficient.
    const double pgEin1 = dyn(s1.rho, w(s1)) - dyn(s3.rho, w(s3));
    const double pr1 = SE * (reib(s1) + pAbzw3) + seg(pgEin1) * pgEin1;
    const double n2 = pr2 - ph(s2), n3 = pr3 - ph(s3), n1 = pr1 - ph(s1);

    EXPECT_LT(pgEin2, 0.0);
    EXPECT_LT(pgEin3, 0.0);
    EXPECT_GT(pgEin1, 0.0);
    EXPECT_DOUBLE_EQ(B.A[2].SEGEin, 1.0);
    EXPECT_DOUBLE_EQ(B.A[1].SEGEin, SE);
    EXPECT_NEAR(B.A[2].PAbzw, 0.0, 1e-12);
    EXPECT_NEAR(B.A[3].PAbzw, 0.0, 1e-12);
    EXPECT_EQ(B.A[2].ZetaQuelle, "23");
    EXPECT_EQ(B.A[1].ZetaQuelle, "M\xFC" "ndg");
    EXPECT_NEAR(B.A[2].PNetto, n2, 1e-9);
    EXPECT_NEAR(B.A[3].PNetto, n3, 1e-9);
    EXPECT_NEAR(B.A[1].PNetto, n1, 1e-9);
    EXPECT_NEAR(B.A[1].PZ, -n1, 1e-9);
    EXPECT_NEAR(B.A[1].PZe, n2 + n3 + PW, 1e-9);
    EXPECT_NEAR(B.A[1].PHSumme, ph(s1), 1e-9);
    EXPECT_NEAR(B.A[2].PZ, -(n1 + n2 + n3), 1e-9);
    EXPECT_NEAR(B.A[2].PZe, PW, 1e-9);
    EXPECT_NEAR(B.PZ, -n1, 1e-9);
    EXPECT_NEAR(B.PZe, n2 + n3 + PW, 1e-9);
    EXPECT_NEAR(B.WerzErg[1].PStutzen, pSt2, 1e-12);
}


TEST_F(Balance, FormChangeAtTheJointOfConnectingPieceAndChimney)
{
    ProjectBuilder().strand(1).air(2, 11).finish();
    build_sections();
    junction_given(1, 0.5);
    junction_given(2, 0.5);
    CommonData3.StdWidUebergang = vx::test::sel(-1);
    CommonData3.StdWidHosenstueck = vx::test::sel(-1);
    EDaten.SHoStE.Lage = vx::test::sel(1);
    EDaten.SHoStE.Art = vx::test::sel(11);
    const double z = f_ZetaFitting(0, 11, 1, 90, 0, 0, 0);
    ASSERT_GT(z, 0.0);
    case_conditions(0);
    for (int s : {1, 2, 3}) flue(0, s, 0.01, 0.8, 0.12, 1, 1);
    TBer& B = BDaten.Ber[0];
    B.Item[35].QForm = 1; // section 3, below chimney section 1
    B.Item[1].QForm = 2;
    P_ComputeCaseNetwork(0);
    EXPECT_EQ(B.A[3].Uebergang, 1);
    EXPECT_DOUBLE_EQ(B.A[3].ZetaUebergang, z * 0.5);
    EXPECT_EQ(B.A[3].Text, "1>>2");
    EXPECT_NEAR(B.A[3].PUebergang, z * 0.5 * dyn(0.8, B.A[3].wM[0]), 1e-12);
    EXPECT_DOUBLE_EQ(B.A[1].ZetaUebergang, 0.0); // the outlet has no next section
    B.Item[35].QForm = 2;
    B.Item[1].QForm = 1;
    P_ComputeCaseNetwork(0);
    EXPECT_EQ(B.A[3].Uebergang, 2);
    EXPECT_DOUBLE_EQ(B.A[3].ZetaUebergang, z);
    EXPECT_EQ(B.A[3].Text, "2>>1");
}

TEST_F(Balance, DraughtDiverterLossByItsKind)
{
    ProjectBuilder().strand(1).air(2, 11).finish();
    build_sections();
    junction_given(1, 0.5);
    junction_given(2, 0.5);
    const int set = f_WerzSetOfLetter(1);
    ASSERT_TRUE(f_WerzFanOrUnknownE(set));
    TRSS& r = EDaten.RSSE[set];
    r.Vorh = vx::test::yes();
    r.ImWErz = vx::test::no();
    case_conditions(0);
    for (int s : {1, 2, 3}) flue(0, s, 0.02, 0.8, 0.12, 1, 1);
    TBer& B = BDaten.Ber[0];
    const double w2 = B.A[2].wM[0];
    r.AlterZetaDP = vx::test::sel(1);
    r.Zeta = vx::test::num(2.0);
    P_ComputeCaseNetwork(0);
    EXPECT_NEAR(B.A[2].PWerzZubehoer, 1.5 * 2.0 * dyn(0.8, w2), 1e-12);
    r.AlterZetaDP = vx::test::sel(2);
    r.dP = vx::test::num(7.0);
    P_ComputeCaseNetwork(0);
    EXPECT_DOUBLE_EQ(B.A[2].PWerzZubehoer, 7.0);
    const double prWith = B.A[2].PR;
    r.AlterZetaDP = vx::test::sel(3);
    r.a[0] = vx::test::num(1.0);
    r.a[1] = vx::test::num(100.0);
    P_ComputeCaseNetwork(0);
    EXPECT_NEAR(B.A[2].PWerzZubehoer, 1.0 + 100.0 * 0.02 / 0.8, 1e-12); // flow in m3/s
    EXPECT_NEAR(B.WerzZubehoer[1].V, 0.02 / 0.8, 1e-15);
    // Built into the heat generator: its loss is the heat generator's own.
    r.ImWErz = vx::test::yes();
    B.A[2].PWerzZubehoer = 0;
    P_ComputeCaseNetwork(0);
    EXPECT_DOUBLE_EQ(B.A[2].PWerzZubehoer, 0.0);
    EXPECT_NEAR(prWith - B.A[2].PR, 7.0, 1e-9);
}

TEST_F(Balance, SafetyCoefficientOfVelocityChange)
{
    EXPECT_DOUBLE_EQ(f_SafetyCoeffEG(1.5, -0.01), 1.0);
    EXPECT_DOUBLE_EQ(f_SafetyCoeffEG(1.5, 0.0), 1.5);
    EXPECT_DOUBLE_EQ(f_SafetyCoeffEG(1.2, 3.0), 1.2);
}

TEST_F(Balance, UndefinedHydraulicDiameterPropagatesAndFlagsTheCase)
{
    ProjectBuilder().strand(1).air(2, 11).finish();
    build_sections();
    case_conditions(0);
    for (int s : {1, 2, 3}) flue(0, s, 0.01, 0.8, 0.12, 1, 1);
    BDaten.Ber[0].Item[35].Dh = 0; // section 3
    P_ComputeCaseNetwork(0);
    EXPECT_TRUE(f_IsUndefined(BDaten.Ber[0].A[3].PReib));
    EXPECT_EQ(BDaten.Fehler, 1);
    EXPECT_FALSE(std::isfinite(BDaten.Ber[0].PZe) && !f_IsUndefined(BDaten.Ber[0].PZe));
}

// Two heat generators on one strand: chains "3 5 6 1 2" and "4 6 1 2".
class TwoHeaters : public Balance {
protected:
    void SetUp() override
    {
        Balance::SetUp();
        ProjectBuilder().strand(2).chimney(2).air(2, 11).finish();
        build_sections();
        CommonData3.StdWidUebergang = vx::test::sel(-1);
        CommonData3.StdWidHosenstueck = vx::test::sel(-1);
        for (int node = 1; node <= 3; ++node) junction_given(node, 0.3);
    }
    // Flows that conserve mass at the junctions.
    void flows(int c, double m1, double m2)
    {
        case_conditions(c);
        flue(c, 3, m1, 0.8, 0.10, 0.5, 1.0);
        flue(c, 5, m1, 0.8, 0.10, 0.5, 1.0);
        flue(c, 4, m2, 0.8, 0.10, 0.5, 1.0);
        flue(c, 6, m1 + m2, 0.82, 0.14, 0.5, 1.0);
        flue(c, 1, m1 + m2, 0.85, 0.14, 5.0, 5.0);
        flue(c, 2, m1 + m2, 0.88, 0.14, 5.0, 5.0);
        BDaten.Ber[c].WerzErg[1].PW = 4;
        BDaten.Ber[c].WerzErg[2].PW = 6;
    }
};

TEST_F(TwoHeaters, SharedSectionsTakeTheSumsOfTheFirstChainAndMassIsConserved)
{
    ASSERT_FALSE(f_IsEFBCalc());
    const int c = 1;
    flows(c, 0.010, 0.015);
    P_ComputeCaseNetwork(c);
    const TBer& B = BDaten.Ber[c];
    // Mass conservation at the junction of the two chains.
    EXPECT_DOUBLE_EQ(B.A[6].m, B.A[5].m + B.A[4].m);
    EXPECT_DOUBLE_EQ(B.A[1].m, B.A[6].m);
    // Shared section 6: the chain of heat generator 2 (summed first) fixes
    // its required draught from its own inlet section 4.
    EXPECT_NEAR(B.A[6].PZe, B.A[4].PNetto + 6.0, 1e-9);
    EXPECT_NEAR(B.A[1].PZe, B.A[4].PNetto + B.A[6].PNetto + 6.0, 1e-9);
    // Section 5 lies on chain 1 only.
    EXPECT_NEAR(B.A[5].PZe, B.A[3].PNetto + 4.0, 1e-9);
    for (int s : {1, 2, 3, 4, 5, 6}) {
        double after = 0;
        bool on = false;
        for (int x : {3, 5, 6, 1, 2}) {
            on = on || x == s;
            if (on) after += B.A[x].PNetto;
        }
        if (s == 4) after = B.A[4].PNetto + B.A[6].PNetto + B.A[1].PNetto + B.A[2].PNetto;
        EXPECT_NEAR(B.A[s].PZ, -after, 1e-9) << s;
    }
    // Multi-inlet: the velocity change to the next section sits at the exit.
    EXPECT_NEAR(B.A[6].PGAus, dyn(0.85, B.A[1].wM[0]) - dyn(0.82, B.A[6].wM[0]), 1e-12);
    EXPECT_DOUBLE_EQ(B.A[6].PGEin, 0.0);
    // The junction loss is not shifted in the multi-inlet calculation; a
    // junction of code 181 takes the node's given coefficients unchanged:
    // the first for the straight passage, the second for the side entry.
    EXPECT_DOUBLE_EQ(B.A[5].ZetaAbzw, 0.8);
    EXPECT_EQ(B.A[5].ZetaQuelle, "13");
    EXPECT_DOUBLE_EQ(B.A[4].ZetaAbzw, 0.3);
    EXPECT_EQ(B.A[4].ZetaQuelle, "23");
    EXPECT_NEAR(B.A[5].PAbzw, 0.8 * dyn(0.82, B.A[6].wM[0]), 1e-12);
    EXPECT_EQ(B.PZ, B.A[1].PZ);
}


TEST_F(Balance, ConvergenceToleranceAndStrandDifference)
{
    ProjectBuilder().strand(2).air(1, 11).finish();
    build_sections();
    const int c = 1;
    TBer& B = BDaten.Ber[c];
    B.A[1].PZ = 10.0;
    B.A[1].PZe = 10.05; // exactly the tolerance
    B.MinAenderung = -1;
    B.MinStrangDiff = -1;
    EXPECT_TRUE(f_CaseConverged(c));
    EXPECT_NEAR(B.MinAenderung, 0.05, 1e-12);
    B.A[2].PZ = 1.0;
    B.A[2].PZe = 1.2;
    EXPECT_FALSE(f_CaseConverged(c));
    EXPECT_NEAR(f_MaxSectionChange(c), 0.2, 1e-12);
    EXPECT_NEAR(B.MinAenderung, 0.05, 1e-12); // the smallest reached stays
    B.A[2].PZe = 1.0;
    // Both heat generators in one installation room: their supply-air
    // requirements must agree.
    EDaten.E2B.WARaumEN = 1;
    EDaten.E2B.WARaumES[1].Text = vx::test::letters({1, 2});
    B.WerzErg[1].ZuluftBedarf = 2.0;
    B.WerzErg[2].ZuluftBedarf = 2.5;
    EXPECT_NEAR(f_MaxStrandDifference(c), 0.5, 1e-12);
    EXPECT_FALSE(f_CaseConverged(c));
    B.A[2].PZ = Undefiniert;
    EXPECT_FALSE(f_CaseConverged(c));
}



TEST(FanCurves, AffinityLawsAndDensity)
{
    TSKV f{};
    for (int i = 0; i <= 4; ++i) f.a[i].Value = 1.0 + i;
    f.DrehzahlBezug.Value = 2000;
    // At the reference speed: p = sum a_i (V/1000)^i.
    const double V = 500, x = 0.5;
    const double p0 = 1 + 2 * x + 3 * x * x + 4 * x * x * x + 5 * x * x * x * x;
    EXPECT_NEAR(vx::fan_pressure_at(f, V, 2000, false, 0), p0, 1e-12);
    EXPECT_NEAR(vx::fan_pressure_at(f, V, 0, false, 0), p0, 1e-12); // no speed: reference curve
    // Half speed: p(V, n) = r^2 p0(V / r).
    const double r = 0.5, y = x / r;
    const double p0y = 1 + 2 * y + 3 * y * y + 4 * y * y * y + 5 * y * y * y * y;
    EXPECT_NEAR(vx::fan_pressure_at(f, V, 1000, false, 0), r * r * p0y, 1e-9);
    EXPECT_DOUBLE_EQ(vx::fan_curve_value(f, 300, 1000), 150);
    EXPECT_DOUBLE_EQ(vx::fan_curve_value(f, 300, 0), 300);
    // Density-dependent fan at 0.9 kg/m3: 0.75 of the curve.
    f.DichteAbhaengig.Code = 2;
    EXPECT_NEAR(vx::fan_pressure_at(f, V, 2000, true, 0.9), 0.75 * p0, 1e-12);
    EXPECT_NEAR(vx::fan_pressure_at(f, V, 2000, false, 0.9), p0, 1e-12);
}

TEST(DraughtDiverter, CurveValue)
{
    vx::reset_working_records();
    for (int i = 0; i <= 6; ++i) EDaten.RSSE[3].a[i].Value = 1.0 + i;
    EXPECT_DOUBLE_EQ(f_RSSCurveValue(3, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(f_RSSCurveValue(3, -0.5), 0.0);
    EXPECT_NEAR(f_RSSCurveValue(3, 0.5), 1 + 2 * .5 + 3 * .25 + 4 * .125 + 5 * .0625 + 6 * .03125 + 7 * .015625,
                1e-12);
    vx::reset_working_records();
}

// Two air ducts from outside to the heat generator (sections 20 and 21 of
// air items 96 and 97), by hand.
class AirSide : public Balance {
protected:
    void SetUp() override
    {
        Balance::SetUp();
        ProjectBuilder().strand(1).air(2, 23).finish();
        norm_series(1);
        CommonData3.StdWidUebergang = vx::test::sel(-1);
        CommonData3.StdWidHosenstueck = vx::test::sel(-1);
        for (int a : {96, 97}) AKItemSections[a].Art = 'L';
        auto& ch = WerzSectionChains[1].Luft;
        ch.Abschnitte[1] = 20;
        ch.Abschnitte[2] = 21;
    }
    void duct(int c, int s, int item, double m, double D, double H, double L)
    {
        TBer& B = BDaten.Ber[c];
        B.ItemL[item].A = circle(D);
        B.ItemL[item].Dh = D;
        B.ItemL[item].r = 0.001;
        B.ItemL[item].QForm = 1;
        TAbschnittB& ab = B.LAbschnitt[s];
        ab.Item = item;
        ab.H = H;
        ab.L = L;
        B.L[s].m = m;
    }
};

TEST_F(AirSide, DuctsSumToTheSupplyAirRequirement)
{
    const int c = 0;
    const double m = 0.02;
    duct(c, 20, 96, m, 0.15, 2.0, 3.0);
    duct(c, 21, 97, m, 0.10, -1.0, 2.0);
    TBer& B = BDaten.Ber[c];
    B.LAbschnitt[20].AnfArt = 'F';
    B.LAbschnitt[20].Nachher = 21;
    B.LAbschnitt[21].Vorher = 20;
    B.LAbschnitt[21].AnfArt = 'D';
    B.LAbschnitt[21].EndArt = 'W';
    B.LAbschnitt[21].EndRef = 1;
    B.Inlet[1].ZetaLuftStutzen = 1.1;

    P_SectionResistances(c);

    const double p273 = f_AirPressureAtTemp(273.0);
    const double rho = p273 / (288.0 * 288.0), rho0 = p273 / (288.0 * 273.0);
    auto w = [&](double D) { return m / (circle(D) * rho); };
    auto psi = [&](double D) {
        double re = w(D) * D * rho / f_FlueGasViscosity(288.0);
        return f_FrictionColebrook(re < 2300 ? 2300 : re, 0.001, D);
    };
    // Section 20: open to the outside (0.7), air duct under the first
    // series: S_E = 1.0.
    const double n20 = 0.7 * dyn(rho, w(0.15)) + (psi(0.15) * 3.0 / 0.15) * dyn(rho, w(0.15)) -
                       (rho0 - rho) * 2.0 * 9.81;
    // Section 21: straight passage without branching flow (0), velocity
    // change against section 20, air connection of the heat generator.
    const double pg = dyn(rho, w(0.10)) - dyn(rho, w(0.15));
    const double n21 = (psi(0.10) * 2.0 / 0.10) * dyn(rho, w(0.10)) + pg + 1.1 * dyn(rho, w(0.10)) -
                       (rho0 - rho) * -1.0 * 9.81;
    EXPECT_DOUBLE_EQ(B.L[20].SE, 1.0);
    EXPECT_DOUBLE_EQ(B.L[21].ZetaStutzen, 0.0);
    EXPECT_EQ(B.L[21].ZetaQuelleAnf, "31");
    EXPECT_EQ(B.L[21].ZetaQuelle, "WLA");
    EXPECT_LT(B.L[21].PH, 0.0); // downwards, lighter than the outside air at 273 K
    EXPECT_NEAR(B.L[20].PNetto, n20, 1e-9);
    EXPECT_NEAR(B.L[21].PNetto, n21, 1e-9);
    EXPECT_NEAR(B.L[21].PZ, n20 + n21, 1e-9);
    EXPECT_NEAR(B.WerzErg[1].ZuluftBedarf, n20 + n21, 1e-9);

    // Under the second series every air section carries 1.2.
    norm_series(2);
    vx::clear_summed_marks();
    P_SectionResistances(c);
    EXPECT_DOUBLE_EQ(B.L[20].SE, 1.2);
}

TEST_F(AirSide, SectionWithoutFlowIsSkippedAndSharedSectionKeepsTheFirstSum)
{
    const int c = 0;
    // Heat generator 2 (summed first) reaches section 21 over section 22.
    EDaten.E2B.WerzEN = 2;
    EDaten.KonzepE.AnzWiE[1] = vx::test::sel(102);
    AKItemSections[98].Art = 'L';
    duct(c, 20, 96, 0.01, 0.15, 1.0, 1.0);
    duct(c, 22, 98, 0.01, 0.15, 1.0, 5.0);
    duct(c, 21, 97, 0.01, 0.15, 1.0, 1.0);
    duct(c, 23, 97, 0.0, 0.15, 1.0, 1.0); // no flow
    auto& ch2 = WerzSectionChains[2].Luft;
    ch2.Abschnitte[1] = 22;
    ch2.Abschnitte[2] = 21;
    WerzSectionChains[1].Luft.Abschnitte[3] = 23;
    P_SectionResistances(c);
    const TBer& B = BDaten.Ber[c];
    ASSERT_TRUE(f_WerzIsConnected(2));
    EXPECT_NEAR(B.L[21].PZ, B.L[22].PNetto + B.L[21].PNetto, 1e-12);
    EXPECT_DOUBLE_EQ(B.L[23].PNetto, 0.0);
    EXPECT_NEAR(B.L[23].PZ, B.L[20].PNetto + B.L[21].PNetto, 1e-12);
}

TEST_F(Balance, RoomAirRequirementFromTheNetworkBasePressure)
{
    ProjectBuilder().strand(1).air(1, 11).finish();
    build_sections();
    EDaten.LvbE[1].dPLBasis = vx::test::num(3.5);
    EDaten.LvbE[1].dPLBasis.State = 0; // typed
    EDaten.E2B.WARaumEN = 1;
    EDaten.E2B.WARaumES[1].Text = vx::test::letters({1});
    ASSERT_EQ(f_WARaumOfLetter(1), 1);
    BDaten.Ber[0].WerzErg[1].mWerz = 0.01;
    BDaten.Ber[0].Inlet[1].mW[2] = 0.01;
    P_SetAirSideFlows(0, 1);
    EXPECT_NEAR(BDaten.Ber[0].WerzErg[1].ZuluftBedarf, 3.5, 1e-12);
    EXPECT_NEAR(BDaten.LvbB[1].RaumDruck[0], 3.5, 1e-12);
    // Air through the room with its own supply-air pressure: with the air not
    // taken from the room the requirement stays as the air side left it.
    EDaten.KonzepE.Luftversorgung = vx::test::sel(2);
    BDaten.Ber[0].WerzErg[1].ZuluftBedarf = 1.25;
    P_SetAirSideFlows(0, 1);
    EXPECT_NEAR(BDaten.Ber[0].WerzErg[1].ZuluftBedarf, 1.25, 1e-12);
}

TEST(AirServices, FlowCharacteristic)
{
    // 0.015 m2 serves 50 kW: 80 m3/h = 0.0222 m3/s gives 3 Pa.
    EXPECT_NEAR(f_ZetaFromFlow(0.015, 50 * 1.6 / 3600.0), 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(f_ZetaFromFlow(0.0, 1.0), 999.0);
    EXPECT_DOUBLE_EQ(f_AirDensityAtTemp(0.0), 1.2);
}

// Whole cases: the project set up as for a run, the iteration with the
// network traversal and the section computation.
using vx::test::round_section;

void pipe(TAKManE& p, double d) { vx::test::pipe_product(p, d, 0.05, 0.04); }

class RealCase : public Balance {
protected:
    // heaters on one strand, a chimney of two sections (3 m and 5 m, 200 mm),
    // connecting pieces 1 m high and 2 m long (150 mm); second norm series.
    void project(int heaters, int luftfuehrung = 11)
    {
        using vx::test::num;
        using vx::test::sel;
        vx::test::ProjectBuilder b;
        b.strand(heaters).chimney(2).air(2, luftfuehrung);
        b.sets(112, {vx::test::letters({1}), vx::test::letters({2})}).finish();
        auto& k = EDaten.KonzepE;
        k.Betriebsweise = sel(1);
        k.BetriebsweiseW = sel(1);
        pipe(EDaten.AKManE[f_SManSetOfLetter(1)], 0.2);
        for (int v = 1; v <= 2 * heaters; ++v)
            if (f_VManSetOfLetter(v) >= 1) pipe(EDaten.AKManE[f_VManSetOfLetter(v)], 0.15);
        for (int c : {1, 2}) {
            TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(c)];
            g.H = g.L = num(c == 1 ? 3.0 : 5.0);
        }
        for (int v = 1; v <= 2 * heaters; ++v) {
            const int g = f_VGeoSetOfLetter(v);
            if (g < 1) continue;
            EDaten.AKGeoE[g].H = num(1.0);
            EDaten.AKGeoE[g].L = num(2.0);
        }
        vx::test::ambient(258, 293);
        for (int w = 1; w <= heaters; ++w) {
            const int set = f_WerzSetOfLetter(w);
            b.heater(set, 20, 400, 5);
            TWerzE& we = EDaten.WerzE[set];
            we.mW[2] = num(0.01);
            we.Co2W[2] = num(0.09);
            we.QSAuto = vx::test::yes();
        }
        for (int node = 1; node <= heaters + 1; ++node) {
            const int set = f_KnoSetOfLetter(node);
            if (set >= 1) {
                EDaten.KnoE[set].Wid.Art = sel(181);
                EDaten.KnoE[set].Wid.Zeta = num(0.4);
                EDaten.KnoE[set].Wid.Win = num(0.6);
            }
        }
        CommonData3.StdWidUebergang = sel(-1);
        CommonData3.StdWidHosenstueck = sel(-1);
        build_sections();
    }
    void setup_case(int c)
    {
        P_SetCaseFlags(c);
        P_SetCaseEnvironment(c);
        P_SetupHeaterInlets(c);
        P_SetCaseConditions(c);
        P_SetupCaseSections(c);
    }
};

TEST_F(RealCase, SingleInletConvergesInItsFirstStep)
{
    project(1);
    ASSERT_TRUE(f_IsEFBCalc());
    setup_case(0);
    P_IterateCase(0);
    const TBer& B = BDaten.Ber[0];
    EXPECT_EQ(IterStep, 1);
    EXPECT_TRUE(B.Konvergiert);
    EXPECT_DOUBLE_EQ(B.MinAenderung, 0.0);
    // The balance was formed on the computed sections.
    const int first = AKItemSections[1].Nr[1];
    EXPECT_GT(B.A[first].m, 0.0);
    EXPECT_DOUBLE_EQ(B.PZ, B.A[first].PZ);
    EXPECT_FALSE(f_IsUndefined(B.PZ));
    EXPECT_FALSE(f_IsUndefined(B.PZe));
    EXPECT_NEAR(B.WerzErg[1].ZugBilanzRoh, f_RoundDecimals(1, B.PZ - B.PZe + f_RoundDecimals(1, B.WerzErg[1].PW)),
                1e-9);
}

TEST_F(RealCase, AirFlueSystemRunsTwoSteps)
{
    project(1, 21);
    setup_case(0);
    P_IterateCase(0);
    EXPECT_EQ(IterStep, 2);
    EXPECT_TRUE(BDaten.Ber[0].Konvergiert);
}

TEST_F(RealCase, TwoBoilersBalanceEverySectionAndConserveMass)
{
    project(2);
    ASSERT_FALSE(f_IsEFBCalc());
    const int c = 1; // both at nominal load
    setup_case(c);
    P_IterateCase(c);
    const TBer& B = BDaten.Ber[c];
    EXPECT_TRUE(B.Konvergiert);
    EXPECT_GE(IterStep, 2);
    EXPECT_LE(IterStep, 101);
    EXPECT_LE(f_MaxSectionChange(c), 0.05);
    for (int s = 1; s <= SectionCount; ++s) {
        if (!f_CaseSectionItemIsFlue(c, s)) continue;
        EXPECT_LE(std::fabs(B.A[s].PZ - B.A[s].PZe), 0.05) << s;
    }
    // Mass conservation: what enters the chimney is what the two heat
    // generators deliver.
    const int s1 = WerzSectionChains[1].Abgas.Abschnitte[1];
    const int s2 = WerzSectionChains[2].Abgas.Abschnitte[1];
    const int top = AKItemSections[1].Nr[1];
    EXPECT_GT(B.A[s1].m, 0.0);
    EXPECT_GT(B.A[s2].m, 0.0);
    EXPECT_NEAR(B.A[top].m, B.A[s1].m + B.A[s2].m, 1e-12);
}

TEST_F(RealCase, SecondaryAirCaseStallsAfterTheTenthStep)
{
    project(1);
    const int c = 0;
    setup_case(c);
    TBer& B = BDaten.Ber[c];
    // Secondary air that never comes: far from balance, the flow stays 0.
    B.MitNL = 1;
    B.NL.mNLIter = 0;
    EXPECT_FALSE(f_IterationStalled(c, 10));
    EXPECT_TRUE(f_IterationStalled(c, 11));
    EDaten.WerzE[f_WerzSetOfLetter(1)].PW[2] = vx::test::num(80);
    setup_case(c);
    B.MitNL = 1;
    StalledCases.clear();
    P_IterateCase(c);
    EXPECT_EQ(IterStep, 11);
    EXPECT_TRUE(B.Stall);
    EXPECT_TRUE(B.Konvergiert);
    EXPECT_EQ(StalledCases, std::string(1, f_DigitChar(c)));
    EXPECT_NEAR(IterHistory[11].dP, B.PZ - B.PZe, 1e-9);
}

// Fan 2 at the start of the connecting flue, with a flat curve of 20 Pa: its
// pressure is draught of the first connecting section, its transition a
// single resistance there. The heat generator's mass flow does not depend on
// the pressures here, so the sections' states stay and P_Z - P_Ze moves by
// the fan pressure less the transition loss, figured by hand below.
// A fan of the maker and type 1 with the constant pressure a0 (Pa) over
// the volume flows vmin0..vmax0 (m3/h) at the reference speed nRef, run at
// the speed n (1/min), of diameter D (m).
void fan_of_curve(TSKV& f, double vmin0, double vmax0, double nRef, double n, double D, double a0)
{
    f.Hersteller = vx::test::sel(1);
    f.Typ = vx::test::sel(1);
    f.Vmin0 = vx::test::num(vmin0);
    f.Vmax0 = vx::test::num(vmax0);
    f.DrehzahlBezug = vx::test::num(nRef);
    f.Drehzahl = vx::test::num(n);
    f.D = vx::test::num(D);
    f.a[0] = vx::test::num(a0);
}

TEST_F(RealCase, SecondFanAddsItsPressureWhereItSits)
{
    struct Row {
        double D;    // m  fan diameter
        double Vmax; // m3/h upper end of the curve at reference speed
        double gain; // Pa expected shift of P_Z - P_Ze before the transition loss
        int status;  // range state after the iteration
        const char* source;
    };
    const Row rows[] = {
        {0.15, 5000, 20.0, 0, "same diameter as the connecting pipe: no transition loss"},
        {0.10, 5000, 20.0, 0, "smaller fan: the gain less S_E x zeta x rho w2/2"},
        {0.15, 1, 0.0, 2, "above its curve: no pressure, the range notice"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        project(1);
        auto& k = EDaten.KonzepE;
        setup_case(0);
        P_IterateCase(0);
        TBer& B = BDaten.Ber[0];
        const int first = WerzSectionChains[1].Abgas.Abschnitte[1];
        const int top = AKItemSections[2].Nr[AKItemSections[2].Anzahl];
        const double without = B.PZ - B.PZe;
        const double topPH = B.A[top].PH, topZeta = B.A[top].ZetaSumme, topNetto = B.A[top].PNetto;
        const double firstPH = B.A[first].PH, firstZeta = B.A[first].ZetaSumme;

        k.VEVVorh = vx::test::yes();
        fan_of_curve(k.VEV, 0, r.Vmax, 1000, 1000, r.D, 20);
        BDaten.VEVStatus = 0;
        setup_case(0);
        P_IterateCase(0);

        // Hand calculation: the fan sits in the first section of the
        // connecting flue; the transition loss is its coefficient on that
        // section's mean dynamic pressure with the flow safety coefficient.
        const double zeta = B.VEV.ZetaUebergang;
        const double loss = B.SE * zeta * dyn(B.A[first].rhoM[0], B.A[first].wM[0]);
        if (r.D == 0.15) EXPECT_NEAR(zeta, 0.0, 1e-9);
        else EXPECT_GT(loss, 0.1);
        EXPECT_NEAR(B.VEV.P, r.gain, 1e-9);
        EXPECT_NEAR(B.A[first].PH, firstPH + r.gain, 1e-9);
        EXPECT_NEAR(B.A[first].ZetaSumme, firstZeta + zeta, 1e-9);
        EXPECT_NEAR(B.PZ - B.PZe, without + r.gain - loss, 0.1);
        // The outlet section keeps its own draught and coefficients.
        EXPECT_DOUBLE_EQ(B.A[top].PH, topPH);
        EXPECT_DOUBLE_EQ(B.A[top].ZetaSumme, topZeta);
        EXPECT_DOUBLE_EQ(B.A[top].PNetto, topNetto);
        EXPECT_EQ(BDaten.VEVStatus, r.status);

        vx::reset_notices_state();
        UserCfg.Sprache.Code = 1;
        P_ResultSecondDeviceMessage();
        if (r.status == 0) {
            EXPECT_FALSE(f_AnyHinweis());
        } else {
            EXPECT_EQ(HinweisListen[0].Numbers[1], 92532);
            EXPECT_EQ(HinweisListen[0].Arguments[1], BDaten.VEVWert + ";1");
        }
        vx::reset_notices_state();
        vx::test::reset_engine_project();
    }
}

TEST_F(RealCase, FlueGasFanOutsideItsRange)
{
    project(1);
    auto& k = EDaten.KonzepE;
    k.SKVVorh = vx::test::yes();
    fan_of_curve(k.SKV, 1000, 2000, 1000, 500, 0.2, 40); // range 500..1000 m3/h
    setup_case(0);
    P_IterateCase(0);
    const TBer& B = BDaten.Ber[0];
    const int top = AKItemSections[2].Nr[AKItemSections[2].Anzahl];
    EXPECT_NEAR(B.SKV.V, B.A[top].m * 3600 / B.A[top].rhoA[0], 1e-9);
    EXPECT_LT(B.SKV.V, 500.0);
    EXPECT_EQ(B.SKV.P, 0.0); // outside its range the fan adds no pressure
    EXPECT_EQ(BDaten.SKVStatus, 1);
    EXPECT_EQ(BDaten.SKVWert, f_RealToStr(f_RoundDecimals(0, B.SKV.V)));
    EXPECT_EQ(BDaten.SKVGrenze, "500");

    // Above the range: state 2 with the upper limit.
    BDaten.SKVStatus = 0;
    k.SKV.Drehzahl = vx::test::num(1); // range 1..2 m3/h
    setup_case(0);
    P_IterateCase(0);
    EXPECT_EQ(BDaten.SKVStatus, 2);
    EXPECT_EQ(BDaten.SKVGrenze, "2");

    // Within its range (0.5..1000 m3/h at half speed) it adds a0 x (500 /
    // 1000)^2 = 10 Pa as draught of the outlet section, and no state.
    BDaten.SKVStatus = 0;
    k.SKV.Drehzahl = vx::test::num(500);
    k.SKV.Vmin0 = vx::test::num(1);
    setup_case(0);
    P_IterateCase(0);
    EXPECT_NEAR(B.SKV.P, 10.0, 1e-9);
    const TBA& a = B.A[top];
    const int v = f_CaseIsMBVariant(0);
    EXPECT_NEAR(a.PH, (B.rhoL[v] - a.rhoM[v]) * B.Abschnitt[top].H * 9.81 + 10.0, 1e-9);
    EXPECT_EQ(BDaten.SKVStatus, 0);
}

} // namespace

namespace {

// With two boilers on one strand the second fan still sits in one place, the
// start of heat generator 1's connecting flue: its 20 Pa are draught of
// that section alone, and the first section of heat generator 2 keeps its
// own buoyancy (rho_L - rho_m) g H.
TEST_F(RealCase, SecondFanActsOnceWithTwoBoilersOnOneStrand)
{
    project(2);
    auto& k = EDaten.KonzepE;
    k.VEVVorh = vx::test::yes();
    fan_of_curve(k.VEV, 0, 5000, 1000, 1000, 0.15, 20);
    const int c = 1;
    setup_case(c);
    P_IterateCase(c);
    const TBer& B = BDaten.Ber[c];
    const int v = f_CaseIsMBVariant(c);
    const auto buoyancy = [&](int s) { return (B.rhoL[v] - B.A[s].rhoM[v]) * B.Abschnitt[s].H * 9.81; };
    const int first1 = WerzSectionChains[1].Abgas.Abschnitte[1];
    const int first2 = WerzSectionChains[2].Abgas.Abschnitte[1];
    ASSERT_NE(first1, first2);
    EXPECT_NEAR(B.VEV.P, 20.0, 1e-9);
    EXPECT_NEAR(B.A[first1].PH, buoyancy(first1) + 20.0, 1e-9);
    EXPECT_NEAR(B.A[first2].PH, buoyancy(first2), 1e-9);
    // The fan's record holds the flow of the section where it sits.
    EXPECT_NEAR(B.VEV.m, B.A[first1].m, 1e-12);
}

} // namespace
