// The blocks of the detail protocol on a computed single-boiler project,
// with the record changed where a rule needs it.
#include "calc/detail/detail_protocol.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/run/compute_all.h"
#include "calc/run/run_fixture.h"
#include "calc/run/run_projects.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "support/ceramic_liner_project.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using vx::test::num;

class DetailBlocks : public vx::test::RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        vx::test::ProjectBuilder b;
        vx::test::single_gas_boiler(b);
        b.heater(1, 20, 400, 5);
        EDaten.WerzE[1].mW[2] = num(0.01);
        EDaten.WerzE[1].Co2W[2] = num(0.09);
        EDaten.WerzE[1].QSAuto = vx::test::yes();
        UserCfg.DetailStufe.Code = 19;
        ASSERT_TRUE(f_ComputeAll(false, ""));
        ASSERT_FALSE(DetailLists[0].empty());
        chimney = AKItemSections[1];
        ASSERT_EQ(chimney.Art, 'S');
        ASSERT_EQ(chimney.Anzahl, 1);
    }
    // The lines of one block writer for case 0, in a fresh list.
    template <typename F>
    static vx::TDetailList written(F writer)
    {
        P_ClearDetailLists();
        DetailCase = 0;
        writer();
        return DetailLists[0];
    }
    static long count(const vx::TDetailList& l, const std::string& line)
    {
        return std::count(l.begin(), l.end(), line);
    }
    // The outer-wall blocks: one level-3 title per item present.
    static long wall_blocks(const vx::TDetailList& l)
    {
        return std::count_if(l.begin(), l.end(), [](const std::string& s) {
            return s.size() > 8 && s.compare(s.size() - 8, 8, " - T2621") == 0;
        });
    }
    static bool holds_prefix(const vx::TDetailList& l, const std::string& prefix)
    {
        return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    TAKItemSection chimney;
};

TEST_F(DetailBlocks, NothingBelowTheSettingTenOrWithTheCeramicLiner)
{
    UserCfg.DetailStufe.Code = 9;
    ResultsValid = 0;
    ASSERT_TRUE(f_ComputeAll(false, ""));
    for (const auto& l : DetailLists) EXPECT_TRUE(l.empty());

    UserCfg.DetailStufe.Code = 10;
    EXPECT_TRUE(written([] { P_WriteDetailProtocol(0); }).size() > 10);
    vx::test::set_ceramic_liner_applicable(true);
    ASSERT_TRUE(f_TessmarApplicable());
    EXPECT_TRUE(written([] { P_WriteDetailProtocol(0); }).empty());
}

TEST_F(DetailBlocks, HeaterInlets)
{
    // A negative draught requirement shows as negative pressure.
    BDaten.Ber[0].Inlet[1].PW[2] = -3.5;
    auto l = written(P_DetailHeaterInlets);
    std::string symbol;
    P_FormulaSymbol(16172, 1, symbol);
    EXPECT_EQ(count(l, "0T1569;" + symbol + ";Pa;3,5"), 1);
    EXPECT_FALSE(holds_prefix(l, "0T1796;P[@T+]W[@T-]"));
    // The single-inlet block has no characteristic table and no actual
    // values, but the room line after the air-side pressure.
    EXPECT_FALSE(holds_prefix(l, "0T1909 b0"));
    EXPECT_FALSE(holds_prefix(l, "0T2644 1 - T2354"));
    EXPECT_EQ(count(l, "3T283;;;1"), 1);
    // A heat generator that is not connected writes nothing but the tabs.
    EDaten.WerzIstAngeschlossen[1].Code = 1;
    ASSERT_FALSE(f_WerzIsConnected(1));
    EXPECT_EQ(written(P_DetailHeaterInlets), (vx::TDetailList{"0TAB80;105;130;155"}));
}

TEST_F(DetailBlocks, ItemWithoutFlowWritesOnlyItsOuterWall)
{
    const int s = chimney.Nr[1];
    BDaten.Ber[0].A[s].m = 0;
    const auto l = written(P_DetailSectionsHeat);
    EXPECT_FALSE(holds_prefix(l, "0T2182"));
    // Two connecting pieces and the chimney: three outer walls; the last
    // one follows the sections of the second connecting piece.
    EXPECT_EQ(wall_blocks(l), 3);
    EXPECT_EQ(l.end()[-10], "0T2511 M95616 %% %% 2 - T2621");
}

TEST_F(DetailBlocks, ConnectorsOfCategory71HeatersWriteOnlyTheirWalls)
{
    for (int k = 1; k <= EDaten.E2B.WerzEN; ++k) EDaten.WerzE[k].Kategorie.Code = 71;
    ASSERT_TRUE(f_AllWerzC10BW());
    const auto l = written(P_DetailSectionsHeat);
    EXPECT_FALSE(holds_prefix(l, "0T2511"));
    EXPECT_EQ(wall_blocks(l), 3);
    EXPECT_EQ(l.front(), "0-"); // the wall block of the first connecting piece
    EXPECT_TRUE(holds_prefix(l, "0T2182 M95616 %% %% 1 - T68")); // the chimney keeps its sections
}

TEST_F(DetailBlocks, AnItemOfTwoSectionsNumbersItsBlocks)
{
    // The stabiliser's item: the chimney cut into two sections.
    TAKItemSection& sec = AKItemSections[1];
    sec.Anzahl = 2;
    sec.Nr[2] = sec.Nr[1];
    const auto l = written(P_DetailSectionsHeat);
    EXPECT_EQ(count(l, "0T2182 M95616 %% %% 1 / 1"), 1);
    EXPECT_EQ(count(l, "0T2182 M95616 %% %% 1 / 2"), 1);
    EXPECT_EQ(count(l, "0T2182 M95616 %% %% 1 / 2 - T2621"), 1); // one outer wall per item
}

TEST_F(DetailBlocks, AirSideOfAConcentricItem)
{
    TAKItemSection& sec = AKItemSections[1];
    const int s = sec.Nr[1];
    TBer& ber = BDaten.Ber[0];
    sec.LuftWeg = 1;
    sec.SpaltArt = 2;
    ber.L[s].m = 0.012;
    ber.ItemL[ber.LAbschnitt[s].Item].QForm = 7;
    // Not on any air path: gap line and geometry only.
    auto l = written(P_DetailSectionsHeat);
    EXPECT_TRUE(holds_prefix(l, "0T2182 M95616 %% %% 1 - T2115"));
    EXPECT_EQ(count(l, "0T377;T974"), 1);
    EXPECT_EQ(count(l, "9T244;;;7"), 1);
    EXPECT_FALSE(holds_prefix(l, "0T1550;m;g/s"));
    // On the air path of heat generator 1 and computed in the last step.
    TWerzPathHalf& air = WerzPaths[1].Luft;
    air.Items[1] = 1;
    air.Arten[1] = 'S';
    ASSERT_TRUE(f_ItemOnAirPath('S', 1));
    l = written(P_DetailSectionsHeat);
    EXPECT_EQ(count(l, "0T1550;m;g/s;12"), 1);
    EXPECT_TRUE(holds_prefix(l, "1T1537;V[@T+]m[@T-];m\xB3/h;"));
    EXPECT_TRUE(holds_prefix(l, "9T2337;T2336 P[@T+]F[@T-];Pa;"));
    // Without air flow the air side writes nothing after its title.
    ber.L[s].m = 0;
    l = written(P_DetailSectionsHeat);
    EXPECT_FALSE(holds_prefix(l, "0T377"));
}

TEST_F(DetailBlocks, AirDuctsOnlyForDuctedCombustionAir)
{
    auto& k = EDaten.KonzepE;
    k.Luftversorgung = vx::test::sel(2);
    k.Luftfuehrung = vx::test::sel(21);
    EXPECT_TRUE(written(P_DetailAirDucts).empty());
    k.Luftfuehrung = vx::test::sel(23);
    EDaten.LvbE[1].LKSubAbs[3].Code = 2;
    const int s = LvbSectionBase[1] + 2;
    BDaten.Ber[0].LAbschnitt[s].Item = 97;
    BDaten.Ber[0].L[s].PZ = 1.25;
    const auto l = written(P_DetailAirDucts);
    EXPECT_EQ(count(l, "0T2495 M95616 %% %% 1"), 1);
    EXPECT_EQ(count(l, "0T2495 M95616 %% %% 2"), 1);
    EXPECT_EQ(count(l, "9T2337;T2336 P[@T+]F[@T-];Pa;1,3"), 1);
    EXPECT_FALSE(holds_prefix(l, "1T1537")); // no volume flow in a duct
}

TEST_F(DetailBlocks, StabiliserOnlyWithSecondaryAir)
{
    EXPECT_EQ(written(P_DetailStabiliserCoeffs), (vx::TDetailList{"0TAB80;105;130;155"}));
}

} // namespace
