// The detail protocol of the three whole-run scenarios against golden files.
// Regenerate after a deliberate change of the protocol:
//   VX_UPDATE_GOLDEN=1 build/tests/test_calc --gtest_filter='DetailGolden.*'
#include "calc/detail/detail_protocol.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_fixture.h"
#include "calc/run/run_projects.h"
#include "calc/topology/installation_topology.h"
#include "support/golden_file.h"

#include <gtest/gtest.h>


namespace {

using vx::test::num;

// Each scenario builds its project in the engine's globals, then calls run() and compare() in that
// order, since the text is collected from the lists the run fills.
class DetailGolden : public vx::test::RunTest {
protected:
    // Every filled list goes under its case number in brackets, so a line that moves to another
    // case changes the text as well. Empty cases leave no heading.
    static std::string protocol()
    {
        std::string out;
        for (int c = 0; c <= 123; ++c) {
            if (DetailLists[c].empty()) continue;
            out += "[" + std::to_string(c) + "]\n";
            for (const auto& line : DetailLists[c]) out += line + "\n";
        }
        return out;
    }
    static void compare(const std::string& name) { vx::test::expect_golden_file("golden/" + name, protocol()); }
    // The ASSERT macros leave the function with a plain return, so this helper has to stay void.
    static void run()
    {
        // Must be set before the run, which fills the lists only from setting 10 upwards.
        UserCfg.DetailStufe.Code = 19;
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_TRUE(ResultsValid);
    }
};

TEST_F(DetailGolden, A_SingleGasBoiler)
{
    vx::test::ProjectBuilder b;
    vx::test::single_gas_boiler(b);
    b.heater(1, 20, 400, 5);
    EDaten.WerzE[1].mW[2] = num(0.01);
    EDaten.WerzE[1].Co2W[2] = num(0.09);
    EDaten.WerzE[1].QSAuto = vx::test::yes();
    run();
    compare("detail_single_gas_boiler.txt");
}

TEST_F(DetailGolden, B_TwoOilBoilersOnOneStrand)
{
    vx::test::two_oil_boilers();
    run();
    compare("detail_two_oil_boilers.txt");
}

TEST_F(DetailGolden, C_StabiliserAtTheChimneyFoot)
{
    vx::test::gas_boiler_with_stabiliser(5);
    UserCfg.DruErgAuchOhneNL.Code = 2;
    run();
    compare("detail_gas_boiler_with_stabiliser.txt");
}

} // namespace
