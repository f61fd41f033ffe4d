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
#include "support/installation_builders.h"
#include "support/pipe_in_shaft_product.h"
#include "support/positive_pressure_project.h"
#include "support/result_bits.h"
#include "support/signal_removed_folder.h"
#include "support/room_sealed_boilers.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/topology/letter_sets.h"
#include "calc/topology/installation_topology.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
        // Norms a user can have: the codes the settings' lists offer (a code
        // 0 computes by neither edition and names no norm in the proof).
        const auto offered = [](std::int32_t code, int firstSeries, int secondSeries) {
            return code == firstSeries || code == secondSeries;
        };
        EXPECT_TRUE(offered(CommonData2.NormEFB[1].Code, 111, 211)) << CommonData2.NormEFB[1].Code;
        EXPECT_TRUE(offered(CommonData2.NormMFB[1].Code, 112, 212)) << CommonData2.NormMFB[1].Code;
        EXPECT_TRUE(offered(CommonData2.NormEFB[2].Code, 121, 221)) << CommonData2.NormEFB[2].Code;
        EXPECT_TRUE(offered(CommonData2.NormMFB[2].Code, 122, 222)) << CommonData2.NormMFB[2].Code;
        f_ComputeAll(false, "");
        const std::vector<std::string> built = vx::test::result_bit_lines();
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
        const std::vector<std::string> read = vx::test::result_bit_lines();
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
    const std::vector<vx::test::NamedBuilder> builders = vx::test::installation_builders();
    int readBack = 0;
    for (const auto& [name, build] : builders) {
        expect_same_after_saving(name, build);
        ++readBack;
    }
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        expect_same_after_saving(f.file, f.build, [&f] {
            f.settings();
            vx::gCeramicLiner.TablesFolder = std::string(VX_SOURCE_DIR) + "/data/tessmar";
            vx::trol_load_design_tables(vx::test::kSampleTablesFolder);
        });
        ++readBack;
    }
    std::printf("builders saved and opened: %d\n", readBack);
}

// The families' heat generators are appliances a user can choose: each
// burns a fuel its category admits (the category's fuel list offers no
// other), for both kinds of boiler, plain and mixed.
TEST_F(SavedBuilders, TheFamiliesHeatGeneratorsBurnAFuelTheirCategoryAdmits)
{
    using vx::test::BoilerKind;
    using vx::test::FamilyMember;
    for (const BoilerKind kind : {BoilerKind::GasWithoutFan, BoilerKind::OilWithoutFan})
        for (const bool mixed : {false, true}) {
            FamilyMember m{3, 3, 0.3, mixed, mixed};
            m.kind = kind;
            vx::reset_all_state();
            vx::test::build_member_in_memory(m);
            for (int w = 1; w <= f_WerzCount(); ++w) {
                const TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(w)];
                EXPECT_TRUE(f_KategorieAllowsFuel(e.Kategorie.Code, e.Brennstoff.Code))
                    << (mixed ? "mixed" : "plain") << " heat generator " << w << ": category " << e.Kategorie.Code
                    << ", fuel " << e.Brennstoff.Code;
            }
        }
}

// The bench's road: a member built through member_road() is the member
// saved and read back, and computes as the member built in memory does.
TEST_F(SavedBuilders, TheBenchMeasuresItsMembersAsSavedAndOpened)
{
    const vx::test::FamilyMember m{3, 3, 0.2};
    vx::test::build_member(m);
    f_ComputeAll(false, "");
    const std::vector<std::string> built = vx::test::result_bit_lines();
    vx::test::MemberRoad& road = vx::test::member_road();
    road = {path("member.vbq"), 0};
    vx::test::build_member(m);
    const std::string file = slurp(road.file);
    const long long readBack = road.readBack;
    road = {};
    ASSERT_EQ(readBack, 1);
    ASSERT_FALSE(file.empty());
    f_ComputeAll(false, "");
    EXPECT_EQ(built, vx::test::result_bit_lines());
}

// The bench's folder of saved members goes when a signal stops the bench
// half-way (Ctrl+C, kill, a closed terminal), and the bench still ends as
// that signal ends a process: a child stands for the bench, its folder
// holding a saved member.
TEST_F(SavedBuilders, TheBenchsFolderGoesWhenASignalStopsIt)
{
    for (const int sig : vx::test::kFolderRemovingSignals) {
        SCOPED_TRACE(testing::Message() << "signal " << sig);
        std::string folder = path("members-XXXXXX");
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        std::ofstream(folder + "/member.vbq") << "saved";
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t bench = ::fork();
        ASSERT_GE(bench, 0);
        if (bench == 0) {
            // only what is safe in a child of a process that may have threads
            const char ok = vx::test::remove_on_signal(folder.c_str()) ? 'y' : 'n';
            if (::write(ready[1], &ok, 1) != 1) ::_exit(2);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char ok = 0;
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(ok, 'y');
        ::kill(bench, sig);
        int status = 0;
        ASSERT_EQ(::waitpid(bench, &status, 0), bench);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
}

// The bench's multi-inlet families measure their figures on the builders:
// every member of the gas, mixed and scaled families and a grid of the
// stressed and other-shapes families computes the same when saved and
// opened (about 800 members, some minutes of one core; set
// VX_SAVED_FAMILIES=1 to run it).
TEST_F(SavedBuilders, EveryFamilyMemberComputesTheSameWhenSavedAndOpened)
{
    if (!std::getenv("VX_SAVED_FAMILIES")) GTEST_SKIP() << "VX_SAVED_FAMILIES=1 runs every member";
    std::vector<vx::test::FamilyMember> members = vx::test::gas_boiler_family();
    for (const auto& m : vx::test::mixed_family()) members.push_back(m);
    for (const auto& m : vx::test::scaled_family()) members.push_back(m);
    // the stressed family's band every fifth millimetre and every fourth scale
    for (const auto& m : vx::test::stressed_family(0.01, 4, 5)) members.push_back(m);
    // the other shapes' every second diameter and third scale, each piping
    for (const auto& m : vx::test::other_shapes_family(3, 2)) members.push_back(m);
    for (const vx::test::FamilyMember& m : members) {
        std::ostringstream name;
        name << m.strands << " x " << m.heaters << " D " << m.chimneyD << (m.mixed ? " mixed" : "")
             << (m.outletFan ? " fan" : "") << " x" << m.flowScale << " piping " << static_cast<int>(m.piping);
        expect_same_after_saving(name.str(), [&m] { vx::test::build_member(m); });
        if (HasFailure()) break;
    }
    std::printf("members saved and opened: %zu\n", members.size());
}

} // namespace
