// A saved project is the project: every builder of the tests' installations
// computes to the same bits when it is saved and opened again, so that what
// the tests and benches measure on a builder is what a user who saves that
// installation has. A difference names the builder, the case and the value.
#include "calc/run/compute_all.h"

#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "shell/project/project_reset.h"

#include "core/files/file_layer_fixture.h"
#include "run_projects.h"
#include "support/boiler_families.h"
#include "support/boiler_installations.h"
#include "support/calc_project.h"
#include "support/fixtures_x99a.h"
#include "support/pipe_in_shaft_product.h"
#include "support/positive_pressure_project.h"
#include "support/room_sealed_boilers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The results a reader shows, one line per case and value family; doubles
// by their bits.
std::vector<std::string> saved_builder_results()
{
    std::vector<std::string> lines;
    auto bits = [](double x) {
        std::uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    std::ostringstream head;
    head << "valid " << int(ResultsValid) << " error " << int(BDaten.Fehler);
    for (int t = 0; t <= 40; ++t) head << ' ' << ResultGrades[t];
    lines.push_back(head.str());
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = std::as_const(BDaten.Ber)[c];
        for (int k = 0; k <= 19; ++k) {
            std::ostringstream o;
            o << "case " << c << " value " << k << ":" << std::hex;
            for (int i = 0; i <= 95; ++i) o << ' ' << bits(b.ItemErg[k][i]);
            lines.push_back(o.str());
        }
        std::ostringstream o;
        o << "case " << c << " computed " << int(b.Berechnet) << " grades:";
        for (int k = 0; k <= 7; ++k)
            for (int i = 0; i <= 95; ++i) o << ' ' << b.ItemNote[k][i];
        o << " flows:" << std::hex;
        for (int w = 1; w <= 30; ++w) o << ' ' << bits(b.MWerzTat[w]) << '/' << bits(b.MWerzNenn[w]);
        lines.push_back(o.str());
    }
    return lines;
}

class SavedBuilders : public vx::testing::FileLayerTest {
protected:
    // The builder's project computed in memory, then saved, opened in a
    // fresh program and computed again; program: the settings of the program
    // the project is computed under (not the project's), both times.
    void expect_same_after_saving(const std::string& name, const std::function<void()>& build,
                                  const std::function<void()>& program = [] {})
    {
        SCOPED_TRACE(name);
        build();
        program();
        f_ComputeAll(false, "");
        const std::vector<std::string> built = saved_builder_results();
        ASSERT_TRUE(f_SaveFile(path("saved.vbq"), '.', false));
        // As the builder started: every global fresh, the texts synthetic;
        // only the program folder is the root's.
        vx::reset_all_state();
        vx::install_synthetic_texts();
        P_SetProgramFolder();
        ProgramVersion = "3.0.0";
        ASSERT_TRUE(f_LoadFile(path("saved.vbq"), '-', false));
        program();
        f_ComputeAll(false, "");
        const std::vector<std::string> read = saved_builder_results();
        ASSERT_EQ(built.size(), read.size());
        for (std::size_t i = 0; i < built.size(); ++i)
            if (built[i] != read[i]) {
                ADD_FAILURE() << "built:\n" << built[i] << "\nread back:\n" << read[i];
                break;
            }
    }
};

TEST_F(SavedBuilders, EveryInstallationComputesTheSameWhenSavedAndOpened)
{
    using vx::test::FamilyMember;
    const std::vector<std::pair<std::string, std::function<void()>>> builders = {
        {"gas_boiler_strands 3 x 3 D 0.2", [] { vx::test::gas_boiler_strands(3, 3, 0.2, 3.0); }},
        {"gas family 1 x 1", [] { vx::test::build_member(FamilyMember{1, 1, 0.2}); }},
        {"mixed family 3 x 3 with outlet fan", [] { vx::test::build_member(FamilyMember{3, 3, 0.3, true, true}); }},
        {"scaled family 2 x 4 x1.06", [] { vx::test::build_member(FamilyMember{2, 4, 0.25, true, true, 1.06}); }},
        {"fan that cuts out", [] { vx::test::boilers_with_a_fan_that_cuts_out(250); }},
        {"room-sealed condensing boilers", [] { vx::test::room_sealed_condensing_boilers(3); }},
        {"positive pressure", [] { vx::test::positive_pressure_project(); }},
        {"make_project 2", [] { vx::test::make_project(2); }},
        {"pipe in shaft 2", [] { vx::test::pipe_in_shaft_project(2); }},
        {"gas boiler 20 kW", [] { vx::test::gas_boiler_20kw(); }},
        {"two oil boilers", [] { vx::test::two_oil_boilers(); }},
        {"gas boiler with stabiliser", [] { vx::test::gas_boiler_with_stabiliser(20); }},
    };
    for (const auto& [name, build] : builders) expect_same_after_saving(name, build);
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures)
        expect_same_after_saving(f.file, f.build, [&f] {
            f.settings();
            vx::gCeramicLiner.TablesFolder = std::string(VX_SOURCE_DIR) + "/data/tessmar";
            vx::trol_load_design_tables(vx::test::kSampleTablesFolder);
        });
}

// The bench's multi-inlet families measure their figures on the builders:
// every member of the gas, mixed and scaled families computes the same when
// saved and opened (about 400 members, a minute of one core; set
// VX_SAVED_FAMILIES=1 to run it).
TEST_F(SavedBuilders, EveryFamilyMemberComputesTheSameWhenSavedAndOpened)
{
    if (!std::getenv("VX_SAVED_FAMILIES")) GTEST_SKIP() << "VX_SAVED_FAMILIES=1 runs every member";
    std::vector<vx::test::FamilyMember> members = vx::test::gas_boiler_family();
    for (const auto& m : vx::test::mixed_family()) members.push_back(m);
    for (const auto& m : vx::test::scaled_family()) members.push_back(m);
    for (const vx::test::FamilyMember& m : members) {
        std::ostringstream name;
        name << m.strands << " x " << m.heaters << " D " << m.chimneyD << (m.mixed ? " mixed" : "")
             << (m.outletFan ? " fan" : "") << " x" << m.flowScale;
        expect_same_after_saving(name.str(), [&m] { vx::test::build_member(m); });
        if (HasFailure()) break;
    }
    std::printf("members saved and opened: %zu\n", members.size());
}

} // namespace
