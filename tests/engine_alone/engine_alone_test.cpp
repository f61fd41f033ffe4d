// The engine alone: this program links the objects of core, platform (the
// plain layers), texts, calc and the domain subsystems (heaters, chimney,
// air, modules) and nothing of the window side (ui, shell, pages, exchange,
// print, printout). It is linked with unused sections dropped: a call on the
// way from loading a project to its results that reaches a routine of the
// window side leaves that routine undefined, and the program does not link.
// Everything such a run needs of the window goes through the contexts of
// core and calc (core/context/core_context.h, calc/context/engine_context.h),
// whose stand-ins this program keeps.
#include "calc/context/engine_context.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/platform_reset.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The state of the subsystems this program links, back to program start.
void reset_engine_state()
{
    vx::reset_core_subsystem();
    vx::reset_texts_subsystem();
    vx::reset_calc_subsystem();
    vx::reset_heaters_subsystem();
    vx::reset_chimney_subsystem();
    vx::reset_air_subsystem();
    vx::reset_modules_subsystem();
    vx::reset_platform_subsystem();
}

// The chimney's first section (item 1) in one load case.
struct CaseValues {
    int c;
    double pz, pze, tiob, tg, wm;
};

class EngineAlone : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_engine_state();
        ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
    }
    void TearDown() override { reset_engine_state(); }

    static std::vector<CaseValues> compute_example_house()
    {
        EXPECT_TRUE(f_LoadFile(std::string(VX_BUILT_PROG_DIR) + "/Beispielprojekt.vbq", static_cast<char>(45), false));
        EXPECT_TRUE(f_ComputeAll(false, ""));
        EXPECT_TRUE(ResultsValid);
        std::vector<CaseValues> v;
        for (int c = 0; c <= 123; ++c) {
            if (!f_CaseActive(c)) continue;
            const TBer& b = BDaten.Ber[c];
            EXPECT_TRUE(b.Berechnet) << "case " << c;
            v.push_back({c, b.ItemErg[result_index::Draught][1], b.ItemErg[result_index::RequiredDraught][1],
                         b.ItemErg[result_index::InnerWallTemperatureTop][1],
                         b.ItemErg[result_index::LimitTemperature][1], b.ItemErg[result_index::MeanVelocity][1]});
        }
        return v;
    }
};

// The example house (one gas boiler on an insulated chimney, single-inlet in
// the cases 0 and 8) gives what the program prints for it; a second run
// after the engine's reset gives the same numbers.
TEST_F(EngineAlone, ComputesTheExampleHouseFromItsFileAsTheProgramDoes)
{
    const std::vector<CaseValues> first = compute_example_house();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].c, 0);
    EXPECT_EQ(first[1].c, 8);
    EXPECT_NEAR(first[0].pz, 21.5, 0.05);   // P_Z, Pa
    EXPECT_NEAR(first[0].pze, 2.1, 0.05);   // P_Ze, Pa
    EXPECT_NEAR(first[0].tiob, 349.1, 0.05); // T_iob, K
    EXPECT_NEAR(first[0].tg, 325.4, 0.05);  // T_g, K
    EXPECT_NEAR(first[0].wm, 0.70, 0.005);  // w_m, m/s
    EXPECT_NEAR(first[1].pz, 23.3, 0.05);
    EXPECT_NEAR(first[1].pze, 2.0, 0.05);

    TearDown();
    SetUp();
    const std::vector<CaseValues> second = compute_example_house();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(first[i].c));
        EXPECT_EQ(second[i].c, first[i].c);
        EXPECT_DOUBLE_EQ(second[i].pz, first[i].pz);
        EXPECT_DOUBLE_EQ(second[i].pze, first[i].pze);
        EXPECT_DOUBLE_EQ(second[i].tiob, first[i].tiob);
        EXPECT_DOUBLE_EQ(second[i].tg, first[i].tg);
        EXPECT_DOUBLE_EQ(second[i].wm, first[i].wm);
    }
}

} // namespace
