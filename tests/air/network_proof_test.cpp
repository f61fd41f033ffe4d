// The proof of a combustion-air network: the supply of each room group, the
// balance over the groups, the sizing of the installation room's ways, the
// result tables and the calculation commands.
#include "air/network_evaluation.h"
#include "air/network_results.h"
#include "air/network_tables.h"
#include "air_fixture.h"
#include "pages/check_list.h"
#include "pages/result_invalidation.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx::test;

namespace {

std::vector<std::int64_t> notices(int a, int list)
{
    const THinweis& h = LvbHinweisListen(a, list);
    std::vector<std::int64_t> out;
    for (int k = 1; k <= h.Count; ++k) out.push_back(h.Numbers[k]);
    return out;
}

// Network 1 of category 1: one installation room of 40 m3 with windows in a
// house of type 1, burning one gas boiler of category 40 at 20 kW.
class Scenario : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        werz_data(2, 40, 20.0);
        room(1, 1).RVolE = num(40.0);
        room(1, 1).xRFenVorhE = yes();
        net(1).LvbVLHaustyp = sel(1);
        net(1).Vbrluftnachweis = yes();
    }
};

TEST_F(Scenario, VolumeCarriesTheSupplyGroupWhileTheEnvelopeFailsTheApplianceGroup)
{
    P_LvbEvaluate(1);
    const TLvbB& b = res(1);
    EXPECT_DOUBLE_EQ(b.Need(1, 1), 20.0);
    EXPECT_DOUBLE_EQ(b.Supply(1, 1)[0], 40.0);
    EXPECT_EQ(b.GroupResult(1, 1), 1);
    EXPECT_NEAR(b.Supply(2, 1)[0], 3.25, 1e-9);
    EXPECT_EQ(b.GroupResult(2, 1), -1);
    EXPECT_EQ(b.VolumeCodeAll, 1);
}
TEST_F(Scenario, SizingAddsASupplyOpeningAndTheCommandRecordsThePass)
{
    EXPECT_TRUE(f_LvbCalcOne(1));
    EXPECT_EQ(WerzResultFlags[1], -1);
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{}));
    std::string t;
    P_LvbSupplyVerdictText(1, res(1).VolumeCodeAll, res(1).RowResult[1], t);
    EXPECT_EQ(t.substr(0, 6), "M90313");
    P_LvbApplianceVerdictText(1, 1, res(1).RowResult[2], t);
    EXPECT_EQ(t.substr(0, 6), "M90411");

    P_LvbPrepare(1);
    EXPECT_EQ(WerzResultFlags[1], 0);
    EXPECT_EQ(room(1, 1).RZulArtE.Code, 2);
    EXPECT_EQ(room(1, 1).RAblArtE.Code, -1);
    EXPECT_NEAR(room(1, 1).RLOeffE[1].QS.QA.Value, 0.015, 1e-9);

    EXPECT_TRUE(f_LvbCalcOne(1));
    EXPECT_EQ(notices(1, 1), (std::vector<std::int64_t>{91020}));
    EXPECT_EQ(notices(1, 2), (std::vector<std::int64_t>{91130}));
    EXPECT_NEAR(res(1).Supply(2, 1)[0], 50.0, 1e-9);
    EXPECT_EQ(res(1).GroupResult(2, 1), 1);
    EXPECT_EQ(WerzResultFlags[1], 1);
    EXPECT_EQ(net(1).Vbrluftnachweis.Code, 2);
}

} // namespace
