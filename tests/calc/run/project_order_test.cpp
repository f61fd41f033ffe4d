// A run's results do not depend on the projects computed before it in the
// same process. The calculation record's memory is kept from run to run
// rather than handed back to the system, so a run that read anything it did
// not write would show the previous project's values here.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/run_caches.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/run/iteration.h"
#include "calc/run/section_thermal.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/undefined.h"
#include "shell/shell_service.h"
#include "run_fixture.h"
#include "run_projects.h"
#include "support/boiler_installations.h"
#include "support/calc_project.h"
#include "support/result_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct RunPrint {
    bool ok = false;
    std::vector<std::uint64_t> values; // every result as its bits
    std::string tables;                // the result tables as shown
    std::vector<std::string> bitLines; // item values, grades and flows of every active case, by their bits
    std::int64_t iterations = 0;
    int converged = 0;
};

void add(RunPrint& p, double x) { p.values.push_back(vx::double_bits(x)); }

RunPrint compute(const std::function<void()>& project)
{
    project();
    RunPrint p;
    p.ok = f_ComputeAll(false, "") && ResultsValid;
    p.iterations = vx::gRun.Iterations;
    const TBDaten& d = BDaten;
    const int last = std::clamp(SectionCount, 0, 950);
    for (int c = 0; c <= 123; ++c) {
        const TBer& b = d.Ber[c];
        p.values.push_back(b.Berechnet);
        if (!b.Berechnet) continue;
        p.converged += b.Konvergiert;
        add(p, b.PZ);
        add(p, b.PZe);
        for (int s = 0; s <= last; ++s) {
            add(p, b.A[s].PZ);
            add(p, b.A[s].PZe);
            add(p, b.A[s].TM[0]);
            add(p, b.A[s].TM[1]);
            add(p, b.A[s].TA[0]);
            add(p, b.A[s].TA[1]);
            add(p, b.A[s].wM[0]);
            add(p, b.A[s].alphaI);
            add(p, b.A[s].KK[1]);
            add(p, b.A[s].m);
            add(p, b.L[s].PZ);
            add(p, b.L[s].m);
        }
        for (int w = 1; w <= 30; ++w) {
            add(p, b.WerzErg[w].mWerz);
            add(p, b.WerzErg[w].PW);
        }
    }
    for (int t = 0; t <= 40; ++t)
        for (int k = 0; k <= 1; ++k)
            for (const std::string& line : ResultLists[t][k]) p.tables += line + "\n";
    p.bitLines = vx::test::result_bit_lines();
    return p;
}

void one_boiler() { vx::test::gas_boiler_strands(1, 1, 0.15, 8.0); }
void thirty_boilers() { vx::test::gas_boiler_strands(5, 6, 0.45, 3.0); }

// Changes of the one-boiler project as the pages make them, without a reset:
// a wider chimney and more flue gas from the boiler.
void wider_chimney() { vx::test::pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.18, 0.05, 0.04); }
void more_flue_gas() { EDaten.WerzE[f_WerzSetOfLetter(1)].mW[2].Value *= 1.2; }

struct NamedProject {
    const char* name;
    void (*build)();
};

class ProjectOrder : public vx::test::RunTest {};

TEST_F(ProjectOrder, SmallAndLargeProjectsGiveTheSameResultsInAnyOrder)
{
    const RunPrint smallFirst = compute(one_boiler);
    const RunPrint largeAfterSmall = compute(thirty_boilers);
    const RunPrint smallAfterLarge = compute(one_boiler);
    const RunPrint largeAfterLarge = compute(thirty_boilers);
    const RunPrint largeAgain = compute(thirty_boilers);

    ASSERT_TRUE(smallFirst.ok);
    ASSERT_TRUE(largeAfterSmall.ok);
    EXPECT_GT(largeAfterSmall.converged, 0);
    const std::pair<const RunPrint*, const RunPrint*> same[] = {
        {&smallFirst, &smallAfterLarge},
        {&largeAfterSmall, &largeAfterLarge},
        {&largeAfterSmall, &largeAgain},
    };
    for (const auto& [a, b] : same) {
        EXPECT_EQ(a->ok, b->ok);
        EXPECT_EQ(a->iterations, b->iterations);
        EXPECT_EQ(a->converged, b->converged);
        EXPECT_EQ(a->tables, b->tables);
        EXPECT_TRUE(a->values == b->values) << "a result differs after another project";
    }
}

// A run works out what its cases share (cross-sections, walls, inlets, the
// sections' ambient and wall values, which cases it computes) once; none of
// it may reach the next run: the project changed in place, as the pages
// change it (the results marked stale, nothing reset), computes as the same
// project built afresh.
void wider_chimney_more_flue_gas()
{
    wider_chimney();
    more_flue_gas();
}
// The boiler's minimal load given and computed: more cases in the run.
void minimal_load_computed()
{
    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
    w.QNminAngegeben = vx::test::code(2);
    w.QN[1] = vx::test::num(8);
    w.TW[1] = vx::test::num(350);
    w.PW[1] = vx::test::num(3);
    w.mW[1] = vx::test::num(0.005);
    w.Co2W[1] = vx::test::num(0.07);
    CommonData3.BerAuchMinLast = vx::test::code(2);
}
// Colder surroundings of the chimney: other ambient temperatures of its sections.
void colder_surroundings()
{
    for (int z = 1; z <= 3; ++z) EDaten.UmgE.TuFKW[z].Value -= 12;
}

TEST_F(ProjectOrder, AProjectChangedBetweenRunsComputesAsIfBuiltAfresh)
{
    const NamedProject changes[] = {
        {"wider chimney, more flue gas", wider_chimney_more_flue_gas},
        {"minimal load computed", minimal_load_computed},
        {"colder surroundings", colder_surroundings},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const RunPrint before = compute(one_boiler);
        const RunPrint changedInPlace = compute([change] {
            change();
            ResultsValid = 0;
        });
        const RunPrint fresh = compute([change] {
            one_boiler();
            change();
        });
        ASSERT_TRUE(before.ok);
        ASSERT_TRUE(fresh.ok);
        EXPECT_FALSE(fresh.values == before.values) << "the change does not show in the results";
        EXPECT_EQ(changedInPlace.ok, fresh.ok);
        EXPECT_EQ(changedInPlace.iterations, fresh.iterations);
        EXPECT_EQ(changedInPlace.tables, fresh.tables);
        EXPECT_TRUE(changedInPlace.values == fresh.values) << "a run took a value kept from the run before";
    }
}

// The same for an installation of several heat generators, whose run keeps
// more: the flue-gas settings and the condensing operation its iteration
// takes once per run, and which of its cases it computes. Two strands of two
// boilers, each with a data set of its own; every change is one a user makes
// between two runs, on the pages (altitude, norm series, wet operation, a
// minimal load, a boiler taken off the chimney) or by opening another
// project (a third boiler on the second strand).
void two_strands_of_two() { vx::test::gas_boiler_strands(2, 2, 0.25, 3.0, true); }
void higher_site() { CommonData0.HGeo.Value = 1400; }
void first_norm_series() { vx::test::set_norm_series(1); }
void wet_operation()
{
    EDaten.KonzepE.Betriebsweise = vx::test::sel(2);
    EDaten.KonzepE.BetriebsweiseW = vx::test::sel(2);
}
void minimal_load_of_boiler_2()
{
    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(2)];
    w.QNminAngegeben = vx::test::yes();
    w.QN[1] = vx::test::num(7);
    w.TW[1] = vx::test::num(360);
    w.PW[1] = vx::test::num(3);
    w.mW[1] = vx::test::num(0.004);
    w.Co2W[1] = vx::test::num(0.08);
    CommonData3.BerAuchMinLast = vx::test::code(2);
}
void boiler_3_disconnected() { EDaten.WerzIstAngeschlossen[3] = vx::test::no(); }

// A project record as a file holds it, taken from a builder.
struct StoredProject {
    std::unique_ptr<TEDaten> e = std::make_unique<TEDaten>();
    TCommonData0 c0;
    TCommonData1 c1;
    TCommonData2 c2;
    TCommonData3 c3;
};
StoredProject stored(void (*build)())
{
    build();
    StoredProject p;
    *p.e = EDaten;
    p.c0 = CommonData0;
    p.c1 = CommonData1;
    p.c2 = CommonData2;
    p.c3 = CommonData3;
    return p;
}
void two_and_three() { vx::test::gas_boiler_strands(2, 3, 0.25, 3.0, true); }

TEST_F(ProjectOrder, AMultiInletProjectChangedBetweenRunsComputesAsIfBuiltAfresh)
{
    const StoredProject threeOnStrand2 = stored(two_and_three);
    const auto open_three_on_strand_2 = [&threeOnStrand2] {
        EDaten = *threeOnStrand2.e;
        CommonData0 = threeOnStrand2.c0;
        CommonData1 = threeOnStrand2.c1;
        CommonData2 = threeOnStrand2.c2;
        CommonData3 = threeOnStrand2.c3;
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"altitude", higher_site},
        {"norm series", first_norm_series},
        {"wet operation", wet_operation},
        {"minimal load", minimal_load_of_boiler_2},
        {"a boiler disconnected", boiler_3_disconnected},
        {"a boiler more", open_three_on_strand_2},
    };
    const auto base = [] {
        two_strands_of_two();
        vx::test::set_norm_series(2);
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const RunPrint before = compute(base);
        ASSERT_TRUE(before.ok);
        ASSERT_FALSE(f_IsEFBCalc());
        const RunPrint changedInPlace = compute([&change] {
            change.apply();
            ResultsValid = 0;
        });
        const RunPrint fresh = compute([&change, &base] {
            base();
            change.apply();
        });
        EXPECT_FALSE(fresh.values == before.values) << "the change does not show in the results";
        EXPECT_EQ(changedInPlace.ok, fresh.ok);
        EXPECT_EQ(changedInPlace.iterations, fresh.iterations);
        EXPECT_EQ(changedInPlace.converged, fresh.converged);
        EXPECT_EQ(changedInPlace.tables, fresh.tables);
        EXPECT_TRUE(changedInPlace.values == fresh.values) << "a run took a value kept from the run before";
        const std::size_t line = vx::test::first_differing_line(changedInPlace.bitLines, fresh.bitLines);
        EXPECT_EQ(line, std::string::npos)
            << "first differing result line: "
            << (line < changedInPlace.bitLines.size() ? changedInPlace.bitLines[line].substr(0, 120) : "(none)");
    }
}

// A single-inlet run writes the tables of its own types only; the tables
// and grades of the other types, which a multi-inlet project computed
// before may have filled, must not outlive that project.
TEST_F(ProjectOrder, ASingleInletRunLeavesNoTablesOfAnEarlierProject)
{
    one_boiler();
    ASSERT_TRUE(f_IsEFBCalc());
    for (int t : {4, 5, 6, 15, 40}) {
        ResultLists[t][0] = {"$Beg2", "earlier project"};
        ResultLists[t][1] = {"earlier project"};
        ResultGrades[t] = -1;
    }
    ASSERT_TRUE(f_ComputeAll(false, ""));
    for (int t = 4; t <= 40; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(ResultLists[t][0].empty());
        EXPECT_TRUE(ResultLists[t][1].empty());
        EXPECT_EQ(ResultGrades[t], 0);
    }
}

// A flue section whose inputs are the same to the bit as at its last
// computation takes the kept result instead of computing again. Each
// project, computed with the kept results and with the caches off (every
// section computed), must give the same bits, the same iteration counts and the same tables:
// an input the kept result does not compare would show here.
TEST_F(ProjectOrder, KeptSectionResultsGiveTheBitsOfAComputation)
{
    const NamedProject projects[] = {
        {"one boiler", one_boiler},
        {"30 boilers", thirty_boilers},
        {"two oil boilers", vx::test::two_oil_boilers},
        {"boiler with a draught stabiliser", [] { vx::test::gas_boiler_with_stabiliser(5); }},
        {"6 boilers in 2 strands", [] { vx::test::gas_boiler_strands(2, 3, 0.3, 5.0); }},
        {"air-flue system with its air side", [] {
             one_boiler();
             EDaten.KonzepE.Luftfuehrung = vx::test::sel(21);
             AirFlueAirSide = 1;
         }},
    };
    for (const NamedProject& p : projects) {
        SCOPED_TRACE(p.name);
        vx::set_run_caches_on(true);
        const RunPrint kept = compute(p.build);
        vx::set_run_caches_on(false);
        const RunPrint computed = compute(p.build);
        vx::set_run_caches_on(true);
        AirFlueAirSide = 0;
        EXPECT_EQ(kept.ok, computed.ok);
        EXPECT_EQ(kept.iterations, computed.iterations);
        EXPECT_EQ(kept.converged, computed.converged);
        EXPECT_EQ(kept.tables, computed.tables);
        EXPECT_TRUE(kept.values == computed.values) << "a kept section result differs from its computation";
    }
}

} // namespace

namespace {

// Everything the topology build leaves behind: the paths, the calculation
// sections, the chains and the link fields in every case a run computes.
struct TopologyPrint {
    std::int32_t sections = 0;
    std::vector<std::int64_t> values;
    bool operator==(const TopologyPrint&) const = default;
};

TopologyPrint topology_print()
{
    TopologyPrint t;
    t.sections = SectionCount;
    auto put = [&](std::int64_t v) { t.values.push_back(v); };
    for (int w = 1; w <= 30; ++w) {
        const TWerzPath& p = WerzPaths[w];
        put(p.Strang);
        for (const TWerzPathHalf* h : {&p.Abgas, &p.Luft})
            for (int j = 1; j <= 136; ++j) {
                put(h->Items[j]);
                put(h->Arten[j]);
                put(h->AnfRef[j]);
                put(h->AnfArt[j]);
                put(h->EndRef[j]);
                put(h->EndArt[j]);
            }
        const TWerzSectionChain& c = WerzSectionChains[w];
        put(c.Strang);
        for (const TSectionChainHalf* h : {&c.Abgas, &c.Luft})
            for (int n = 1; n <= 1360; ++n) {
                put(h->Abschnitte[n]);
                put(h->Arten[n]);
                put(h->AnfRef[n]);
                put(h->AnfArt[n]);
                put(h->EndRef[n]);
                put(h->EndArt[n]);
            }
    }
    for (int a = 0; a <= 185; ++a) {
        const TAKItemSection& it = AKItemSections[a];
        put(it.Art);
        put(it.Anzahl);
        for (int l = 1; l <= 10; ++l) put(it.Nr[l]);
    }
    const TBDaten& d = BDaten;
    const int last = std::clamp(SectionCount, 0, 950);
    for (int c = 0; c <= 123; ++c) {
        for (int s = 0; s <= last; ++s) {
            for (const TAbschnittB* r : {&d.Ber[c].Abschnitt[s], &d.Ber[c].LAbschnitt[s]}) {
                put(r->Item);
                put(r->Vorher);
                put(r->Nachher);
                put(r->AnfRef);
                put(r->AnfArt);
                put(r->EndRef);
                put(r->EndArt);
                put(r->LuftWeg);
                put(r->SpaltArt);
            }
        }
    }
    return t;
}

} // namespace

// A run builds the paths, sections and chains once and reuses them in its
// later steps (the record is cleared in between and gets its links back).
// What the run leaves must equal a fresh build, and the run's held facts
// must not outlive it.
TEST_F(ProjectOrder, TopologyReusedWithinARunEqualsAFreshBuild)
{
    const NamedProject projects[] = {
        {"one boiler", one_boiler},
        {"30 boilers", thirty_boilers},
        {"two oil boilers", vx::test::two_oil_boilers},
        {"boiler with a draught stabiliser", [] { vx::test::gas_boiler_with_stabiliser(5); }},
        {"one boiler again", one_boiler},
    };
    for (const NamedProject& p : projects) {
        SCOPED_TRACE(p.name);
        p.build();
        ResultsValid = 0;
        ASSERT_TRUE(f_ComputeAll(false, ""));
        EXPECT_FALSE(vx::gCalc.Caches.RunFactsHeld);
        EXPECT_FALSE(vx::gCalc.Caches.RunTopologyBuilt);
        EXPECT_EQ(vx::gCalc.Caches.RunWerzCount, -1);
        EXPECT_FALSE(vx::gIteration.Facts.Held) << "the case facts must end with their case";
        const TopologyPrint afterRun = topology_print();
        P_BuildPaths();
        P_BuildCalcSections();
        P_BuildSectionChains();
        EXPECT_TRUE(afterRun == topology_print()) << "the run's topology differs from a fresh build";
    }
}
