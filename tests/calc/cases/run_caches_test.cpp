// The values a run keeps to save work (calc/record/run_caches.h) must give
// the bits of a run that keeps nothing. Every reference project is computed
// with the caches on and off and everything a run leaves is compared: every
// field of every case, the run's counters, the notices, the check lists and
// the result tables. A second test plants a fault in the kept values from
// outside (a kept key made to match a case it does not belong to, a run
// stamp kept over a refresh) where no ordinary project exercises the key,
// and shows that the comparison catches it.
#include "calc/cases/case_setup.h"
#include "calc/cases/item_setup.h"
#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/record/run_caches.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/pages_service.h"
#include "texts/texts_state.h"

#include "calc/run/run_projects.h"
#include "support/boiler_families.h"
#include "support/example_house.h"
#include "support/fixtures_x99a.h"
#include "support/pipe_in_shaft_product.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// ---- what a run leaves, as hashes in a fixed order ---------------------------

// A hash of n bytes, eight at a time (a record's tables are tens of
// megabytes per run).
std::uint64_t hash_bytes(const void* p, std::size_t n, std::uint64_t h = 1469598103934665603ull)
{
    const auto* b = static_cast<const unsigned char*>(p);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, b + i, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

// Walks every field of every case: visit(table, case, index, hash).
template <typename Visit>
void walk_cases(Visit&& visit)
{
    const TBDaten& d = BDaten; // const: reading never allocates storage
    for (int c = 0; c <= 123; ++c) {
        const TBer& b = d.Ber[c];
        visit("case values", c, 0, hash_bytes(static_cast<const TBerValues*>(&b), sizeof(TBerValues)));
        // An element without storage reads as its default, which is hashed
        // once per table: most of a small project's tables have none.
        auto plain = [&](const char* table, const auto& arr, int lo, int hi) {
            using T = std::remove_cvref_t<decltype(arr[lo])>;
            const T none{};
            const std::uint64_t noneHash = hash_bytes(&none, sizeof none);
            for (int i = lo; i <= hi; ++i)
                visit(table, c, i, arr.allocated(i) ? hash_bytes(&arr[i], sizeof(arr[i])) : noneHash);
        };
        auto section_hash = [](const TBA& a) {
            std::uint64_t h = hash_bytes(static_cast<const TBANumbers*>(&a), sizeof(TBANumbers));
            for (const std::string* s : {&a.ZetaQuelleAnf, &a.ZetaQuelle, &a.Text}) h = hash_bytes(s->data(), s->size(), h);
            return h;
        };
        const std::uint64_t noSection = section_hash(TBA{});
        auto sections = [&](const char* table, const auto& arr) {
            for (int i = 0; i <= 950; ++i) visit(table, c, i, arr.allocated(i) ? section_hash(arr[i]) : noSection);
        };
        plain("inlet", b.Inlet, 1, 30);
        plain("inlet result", b.WerzErg, 1, 30);
        plain("draught diverter", b.WerzZubehoer, 1, 30);
        plain("item", b.Item, 0, 95);
        plain("item wall", b.ItemWand, 0, 95);
        plain("section link", b.Abschnitt, 0, 950);
        sections("flue section", b.A);
        plain("air item", b.ItemL, 0, 185);
        plain("air item wall", b.ItemWandL, 0, 185);
        plain("air section link", b.LAbschnitt, 0, 950);
        sections("air section", b.L);
        for (int k = 0; k <= result_index::kLastValue; ++k) plain("evaluated value", b.ItemErg[k], 0, 95);
        for (int g = 0; g <= result_index::kLastGrade; ++g) plain("grade", b.ItemNote[g], 0, 95);
    }
}

void add_notice_list(std::string& out, const THinweis& h)
{
    out += std::to_string(h.Count) + "|" + h.Suppressed + "|";
    for (int i = 1; i <= std::min(h.Count, kHinweisMax); ++i) out += std::to_string(h.Numbers[i]) + ":" + h.Arguments[i] + "|";
    out += "\n";
}

// The texts of the run: notices, messages shown, check lists, result tables.
std::string run_texts()
{
    std::string out;
    for (const THinweis& h : HinweisListen) add_notice_list(out, h);
    for (int n = 1; n <= 30; ++n)
        for (int k = 1; k <= 2; ++k) add_notice_list(out, LvbHinweisListen(n, k));
    add_notice_list(out, ObTHinweisListe);
    for (const auto& m : vx::gTexts.MeldLog) out += m.title + "|" + m.text + "\n";
    for (const std::string& line : vx::gCheck.CheckList) out += "check " + line + "\n";
    for (const std::string& line : vx::gCheck.AutomatCheckList) out += "job check " + line + "\n";
    out += "errors " + std::to_string(vx::gCheck.ErrorCount) + " warnings " + std::to_string(vx::gCheck.WarningCount) + "\n";
    for (int t = 0; t <= 40; ++t) {
        out += "type " + std::to_string(t) + " grade " + std::to_string(ResultGrades[t]) + "\n";
        for (int k = 0; k <= 1; ++k)
            for (const std::string& line : ResultLists[t][k]) out += line + "\n";
    }
    return out;
}

// What a run writes to the project (calc/cases/README.md): the zone split
// and the operating mode.
std::string written_project_values()
{
    std::string out;
    auto put = [&](double x) { out += std::to_string(vx::double_bits(x)) + " "; };
    for (int k = 1; k <= 3; ++k) {
        put(EDaten.SAntFKW[k].Value);
        put(EDaten.SLenFKW[k].Value);
        put(EDaten.AKGeoE[33].AntFKW[k].Value);
        put(EDaten.AKGeoE[33].LenFKW[k].Value);
    }
    put(EDaten.SObfHausKontakt.Value);
    out += std::to_string(EDaten.SHausKontakt.Code) + " " + std::to_string(EDaten.KonzepE.BetriebsweiseW.Code);
    return out;
}

struct RunImage {
    std::vector<std::uint64_t> cases;
    std::string run; // counters and flags of the run
    std::string texts;
};

RunImage image_of_run(bool ok)
{
    RunImage r;
    walk_cases([&](const char*, int, int, std::uint64_t h) { r.cases.push_back(h); });
    const auto& g = vx::gRun;
    r.run = "ok " + std::to_string(ok) + " valid " + std::to_string(ResultsValid) + " fault " +
            std::to_string(BDaten.Fehler) + " iterations " + std::to_string(g.Iterations) + " cases " +
            std::to_string(g.CasesComputed) + " invalid " + std::to_string(g.InvalidCase) + " " + g.InvalidWhat;
    for (int c = 0; c <= 123; ++c)
        r.run += " " + std::to_string(g.CaseSteps[c]) + "/" + std::to_string(g.NotFinite[c]) +
                 std::to_string(g.Unbalanced[c]) + std::to_string(g.StepLimit[c]);
    r.run += " stalled " + StalledCases + " twins " + TwinCopyCases + " project " + written_project_values();
    r.texts = run_texts();
    return r;
}

// Where two images first differ, worded for the failure message.
std::string first_difference(const RunImage& a, const RunImage& b)
{
    if (a.run != b.run) return "run counters: " + a.run + "\n  against " + b.run;
    if (a.cases != b.cases) {
        std::size_t k = 0;
        std::string where;
        walk_cases([&](const char* table, int c, int i, std::uint64_t) {
            if (where.empty() && k < a.cases.size() && a.cases[k] != b.cases[k])
                where = std::string(table) + " " + std::to_string(i) + " of case " + std::to_string(c);
            ++k;
        });
        return where;
    }
    if (a.texts != b.texts) {
        std::size_t i = 0;
        while (i < a.texts.size() && i < b.texts.size() && a.texts[i] == b.texts[i]) ++i;
        const std::size_t from = a.texts.rfind('\n', i) == std::string::npos ? 0 : a.texts.rfind('\n', i) + 1;
        return "texts from: " + a.texts.substr(from, 160) + "\n  against: " + b.texts.substr(from, 160);
    }
    return {};
}

// ---- computing a project both ways -------------------------------------------

using Project = std::function<void()>;

struct NamedProject {
    std::string name;
    Project build;
};

// Builds the project and computes it with the caches as asked (the build
// resets the state, which reads the switch afresh).
RunImage compute(const Project& build, bool cachesOn)
{
    build();
    vx::set_run_caches_on(cachesOn);
    ResultsValid = 0;
    const bool ok = f_ComputeAll(false, "");
    if (ok) f_CheckAfterCalculation(true);
    RunImage image = image_of_run(ok);
    vx::set_run_caches_on(true);
    return image;
}

// The difference between the project computed with caches and without;
// empty when they agree.
std::string cache_difference(const Project& build)
{
    const RunImage kept = compute(build, true);
    const RunImage fresh = compute(build, false);
    return first_difference(kept, fresh);
}

class RunCaches : public ::testing::Test {
protected:
    void SetUp() override { vx::test::reset_engine_project(); }
    void TearDown() override
    {
        vx::test::reset_engine_project();
        vx::set_run_caches_on(true);
    }
};

std::vector<NamedProject> reference_projects()
{
    std::vector<NamedProject> p;
    for (const auto& f : vx::test::kProjectFixtures)
        p.push_back({f.file, [f] {
                         f.build();
                         f.settings();
                     }});
    p.push_back({"the example", [] {
                     vx::test::reset_engine_project();
                     ASSERT_TRUE(example_house::load());
                 }});
    p.push_back({"one gas boiler", [] { vx::test::gas_boiler_20kw(); }});
    p.push_back({"two oil boilers", [] { vx::test::two_oil_boilers(); }});
    p.push_back({"boiler with a draught stabiliser", [] { vx::test::gas_boiler_with_stabiliser(5); }});
    return p;
}

std::string member_name(const vx::test::FamilyMember& m)
{
    return std::string(m.mixed ? "mixed " : "gas ") + std::to_string(m.strands) + " x " + std::to_string(m.heaters) +
           " D " + std::to_string(m.chimneyD) + (m.outletFan ? " outlet fan" : "");
}

TEST_F(RunCaches, TheReferenceProjectsGiveTheBitsOfARunWithoutCaches)
{
    for (const NamedProject& p : reference_projects()) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(cache_difference(p.build), "");
    }
}

// Each member is computed twice, once without caches; the whole families cost
// about half a minute of one core. A key that misses a field shows on many
// members, so every fourth member (the stride walks through the sizes and the
// diameters alike) is computed here; VX_FULL_FAMILIES=1 computes them all.
std::vector<vx::test::FamilyMember> sample_of(const std::vector<vx::test::FamilyMember>& members)
{
    if (std::getenv("VX_FULL_FAMILIES")) return members;
    constexpr std::size_t kStride = 4;
    std::vector<vx::test::FamilyMember> sample;
    for (std::size_t i = 0; i < members.size(); i += kStride) sample.push_back(members[i]);
    return sample;
}

void expect_family_agrees(const std::vector<vx::test::FamilyMember>& members)
{
    for (const auto& m : sample_of(members)) {
        SCOPED_TRACE(member_name(m));
        EXPECT_EQ(cache_difference([m] { vx::test::build_member(m); }), "");
    }
}

TEST_F(RunCaches, TheGasFamilyGivesTheBitsOfARunWithoutCaches) { expect_family_agrees(vx::test::gas_boiler_family()); }

TEST_F(RunCaches, TheMixedFamilyGivesTheBitsOfARunWithoutCaches) { expect_family_agrees(vx::test::mixed_family()); }

// ---- planted faults -----------------------------------------------------------

// Faults in the keys of the set-up's kept values do not show in a whole run
// of an ordinary project: the keys guard against writes between the cases
// of a run (calc/record/run_caches.h), which the reference projects happen
// not to make where it matters. So the cases are set up as the run does, in
// one set-up run, with such a write between two of them, and the comparison
// is that of the whole-run test: every field of every case, and the values
// the run writes to the project. A fault is planted in the kept values
// themselves, as a key that misses a field would leave them: the kept key
// is given the field's new value, so that the next look-up answers with the
// values of the case before.

enum class WriteAt { CaseStart, BeforeSections };

struct SetupWrite {
    int beforeCase = 1;
    WriteAt at = WriteAt::BeforeSections;
    std::function<void(int)> write; // given the case
};

// Plants a fault around the write (given the case and the write, which it
// calls), or before the case's sections.
using Planting = std::function<void(int, const std::function<void()>&)>;

struct PlantedFault {
    const char* name;
    Project project;
    SetupWrite write;
    Planting aroundWrite; // or empty
    std::function<void(int)> beforeSections; // or empty
};

RunImage set_up(const Project& build, const std::vector<int>& cases, const SetupWrite& w, bool cachesOn,
                const PlantedFault* fault = nullptr)
{
    build();
    vx::set_run_caches_on(cachesOn);
    FullRun = 1;
    P_ResetCalcRun();
    const auto write = [&](int c) {
        if (fault != nullptr && fault->aroundWrite)
            fault->aroundWrite(c, [&] { w.write(c); });
        else
            w.write(c);
    };
    for (int c : cases) {
        if (c == w.beforeCase && w.at == WriteAt::CaseStart) write(c);
        P_SetCaseFlags(c);
        P_SetCaseEnvironment(c);
        P_SetupHeaterInlets(c);
        P_SetCaseConditions(c);
        if (c == w.beforeCase && w.at == WriteAt::BeforeSections) write(c);
        if (c == w.beforeCase && fault != nullptr && fault->beforeSections) fault->beforeSections(c);
        P_SetupCaseSections(c);
    }
    FullRun = 0;
    RunImage image = image_of_run(true);
    vx::set_run_caches_on(true);
    return image;
}

// The kept section set-up of every item case c sets up is given one field of
// the key case c is about to look up with: a key without that field.
template <typename Field>
void plant_section_key_field(int c, Field vx::TRunCaches::TSectionSetupKey::*field)
{
    for (const auto& s : vx::gCalc.Caches.SetupSectionItems) {
        auto& kept = vx::gCalc.Caches.SectionSetupKept[2 * s.Item + (BDaten.Ber[c].VorhSVariante ? 1 : 0)];
        kept.Key.*field = vx::section_setup_key(c, s.Product, s.Geometry, s.Item).*field;
    }
}

template <typename Field>
std::function<void(int)> section_key_without(Field vx::TRunCaches::TSectionSetupKey::*field)
{
    return [field](int c) { plant_section_key_field(c, field); };
}

// One gas boiler computed after the first norm series, whose chimney stands
// in the open wearing 10 cm of insulation (0.04 W/(m K)), in dry operation
// set by hand.
void insulated_gas_boiler()
{
    vx::test::gas_boiler_20kw();
    CommonData2.NormEFB[1] = vx::test::sel(111);
    CommonData0.AlterSObfLenAnt = vx::test::sel(2);
    for (int k = 1; k <= 3; ++k) EDaten.SAntFKW[k] = vx::test::num(k == 1 ? 1 : 0);
    for (int z = 1; z <= 3; ++z) {
        EDaten.xSZusSchichtVorh[z] = vx::test::yes();
        for (int i = 1; i <= 6; ++i) EDaten.SZusSchicht(z, i).Mat = vx::test::sel(-1);
        EDaten.SZusSchicht(z, 1).Mat = vx::test::sel(400);
        EDaten.SZusSchicht(z, 1).Dicke = vx::test::num(0.1);
        EDaten.SZusSchicht(z, 1).Wlz = vx::test::num(0.04);
    }
    EDaten.KonzepE.BetriebsweiseW = vx::test::sel(1); // set by hand: its state is not automatic
}

// One gas boiler whose chimney's zone shares do not fit the zone lengths
// the shares are worked out from.
void gas_boiler_with_stale_shares()
{
    vx::test::gas_boiler_20kw();
    CommonData0.AlterSObfLenAnt = vx::test::sel(1);
    EDaten.SLenFKW[1] = vx::test::num(1);
    EDaten.SLenFKW[2] = vx::test::num(2);
    EDaten.SLenFKW[3] = vx::test::num(5);
    for (int k = 1; k <= 3; ++k) EDaten.SAntFKW[k] = vx::test::num(k == 3 ? 1 : 0);
    EDaten.SHausKontakt = vx::test::sel(200); // as the split leaves it for this course
}

// A pipe in a shaft whose gap carries the combustion air, with an extra top
// height of 1.5 m above the shaft.
void pipe_in_shaft_with_air_in_the_gap()
{
    vx::test::pipe_in_shaft_project(1);
    EDaten.AKManE[f_SManSetOfLetter(1)].RiSpaMatE = vx::test::sel(520);
    EDaten.RiSpaMatB[1] = 520;
    EDaten.HueS = vx::test::num(1.5);
}

TEST_F(RunCaches, AFaultPlantedInAKeyShowsInTheComparison)
{
    using Key = vx::TRunCaches::TSectionSetupKey;
    const std::vector<int> cases{0, 1};
    const PlantedFault faults[] = {
        {"the section set-up key without the wet operation", insulated_gas_boiler,
         {1, WriteAt::BeforeSections, [](int) { EDaten.KonzepE.BetriebsweiseW.Code = 2; }}, {},
         section_key_without(&Key::Wet)},
        {"the section set-up key without the system type", [] { vx::test::gas_boiler_20kw(); },
         {1, WriteAt::BeforeSections, [](int c) { BDaten.Ber[c].SystemTyp = BDaten.Ber[c].SystemTyp == 2 ? 1 : 2; }},
         {}, section_key_without(&Key::SystemType)},
        {"the section set-up key without the extra top height", pipe_in_shaft_with_air_in_the_gap,
         {1, WriteAt::CaseStart, [](int) { EDaten.HueS.Value += 1.0; }}, {},
         section_key_without(&Key::TopHeight)},
        {"the zone-split key without the length", gas_boiler_with_stale_shares,
         {1, WriteAt::BeforeSections, [](int c) { P_SplitSchoLenFKW(1, 1.5 * BDaten.Ber[c].LSchornAlle); }},
         [](int c, const std::function<void()>& write) {
             vx::gCalc.Caches.ZoneSplitKept[1].Key.Length = 1.5 * BDaten.Ber[c].LSchornAlle;
             write();
         },
         {}},
        {"the zone split's hit without its writes", gas_boiler_with_stale_shares,
         {1, WriteAt::CaseStart, [](int) {
              for (int k = 1; k <= 3; ++k) EDaten.SAntFKW[k].Value = k == 3 ? 1 : 0;
          }},
         [](int, const std::function<void()>& write) {
             // What the hit writes is what the project holds then.
             write();
             auto& kept = vx::gCalc.Caches.ZoneSplitKept[1];
             for (int k = 1; k <= 3; ++k) {
                 kept.SharesAfter[k - 1] = EDaten.SAntFKW[k].Value;
                 kept.LengthsAfter[k - 1] = EDaten.SLenFKW[k].Value;
             }
             kept.ContactAfter = EDaten.SHausKontakt.Code;
             kept.ContactFraction = EDaten.SObfHausKontakt.Value;
         },
         {}},
        {"the refreshed layers keeping the set-up run", [] { vx::test::gas_boiler_20kw(); },
         {1, WriteAt::BeforeSections, [](int) {
              EDaten.AKManE[f_SManSetOfLetter(1)].Schicht(1, 1).Wlz.Value *= 0.5;
              P_RefreshItemsForRecalc();
          }},
         [](int, const std::function<void()>& write) {
             const std::uint32_t run = vx::gCalc.Caches.SetupRun;
             write();
             vx::gCalc.Caches.SetupRun = run;
         },
         {}},
    };
    for (const PlantedFault& f : faults) {
        SCOPED_TRACE(f.name);
        const RunImage fresh = set_up(f.project, cases, f.write, false);
        const RunImage kept = set_up(f.project, cases, f.write, true);
        const RunImage faulty = set_up(f.project, cases, f.write, true, &f);
        EXPECT_EQ(first_difference(kept, fresh), "") << "the kept values must agree without the fault";
        EXPECT_NE(first_difference(faulty, fresh), "") << "the comparison misses the fault";
    }
}

} // namespace
