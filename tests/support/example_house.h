#pragma once
// The bundled example house (Beispielprojekt.vbq of the built program
// folder) read and computed, and the values the headless program prints for
// it. Needs nothing of the window side: the engine-alone program uses it too.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace example_house {

// The pressure, temperature and velocity values of the chimney's first
// section (item 1) in one load case.
struct CaseValues {
    int c;
    double pz, pze, tiob, tg, wm;
};

// The text table and the selection lists of the built program folder, in
// German (after a reset).
inline void read_program_texts()
{
    ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_selection_lists());
}

inline bool load() { return f_LoadFile(std::string(VX_BUILT_PROG_DIR) + "/Beispielprojekt.vbq", static_cast<char>(45), false); }

// Loads and computes the example house.
inline void compute()
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
}

// The values of every active load case of the last run.
inline std::vector<CaseValues> case_values()
{
    std::vector<CaseValues> v;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        EXPECT_TRUE(b.Berechnet) << "case " << c;
        v.push_back({c, b.ItemErg[result_index::Draught][1], b.ItemErg[result_index::RequiredDraught][1],
                     b.ItemErg[result_index::InnerWallTemperatureTop][1], b.ItemErg[result_index::LimitTemperature][1],
                     b.ItemErg[result_index::MeanVelocity][1]});
    }
    return v;
}

// One gas boiler on an insulated chimney, computed single-inlet in the cases
// 0 and 8; the headless program prints P_Z 21.2 Pa against P_Ze 2.4 Pa,
// T_iob 349.0 K against T_g 325.4 K, w_m 0.70 m/s, and in case 8 P_Z 23.1 Pa
// against P_Ze 2.4 Pa.
inline void expect_printed_values(const std::vector<CaseValues>& v)
{
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].c, 0);
    EXPECT_EQ(v[1].c, 8);
    EXPECT_NEAR(v[0].pz, 21.2, 0.05);
    EXPECT_NEAR(v[0].pze, 2.4, 0.05);
    EXPECT_NEAR(v[0].tiob, 349.0, 0.05);
    EXPECT_NEAR(v[0].tg, 325.4, 0.05);
    EXPECT_NEAR(v[0].wm, 0.70, 0.005);
    EXPECT_NEAR(v[1].pz, 23.1, 0.05);
    EXPECT_NEAR(v[1].pze, 2.4, 0.05);
}

// Two runs gave the very same numbers.
inline void expect_same(const std::vector<CaseValues>& a, const std::vector<CaseValues>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(a[i].c));
        EXPECT_EQ(a[i].c, b[i].c);
        EXPECT_DOUBLE_EQ(a[i].pz, b[i].pz);
        EXPECT_DOUBLE_EQ(a[i].pze, b[i].pze);
        EXPECT_DOUBLE_EQ(a[i].tiob, b[i].tiob);
        EXPECT_DOUBLE_EQ(a[i].tg, b[i].tg);
        EXPECT_DOUBLE_EQ(a[i].wm, b[i].wm);
    }
}

} // namespace example_house
