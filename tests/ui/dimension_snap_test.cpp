// Snapping a cross-section side to the dimension list of the row bound to it.
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/dimension_snap.h"

#include "support/bound_rows.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

namespace {

using vx::test::sel;

// One heat generator on its own connecting piece (item 34) and a dimension
// list that starts with the entries for none, other and a separator.
class DimensionSnap : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).sets(60, {"1"});
        b.heater(1, 20.0, 450.0, 10.0);
        b.finish();
        P_BuildPaths();
        AwlList = {"#;4711;Dimensions",     ";0;;00;;;;keine;;",     ";-1;;00;;;;andere;;", ";-2;;00;;;-;;",
                   ";0.1;;00;;;;100 mm;;", ";0.13;;00;;;;130 mm;;", ";0.15;;00;;;;150 mm;;"};
        vx::selection_lists_changed();
    }
    void TearDown() override
    {
        AwlList.clear();
        vx::selection_lists_changed();
    }
    static TZahl& side() { return EDaten.AKManE[34].QS[1].QX; }
};

TEST_F(DimensionSnap, SnapsUpToTheNextListDimension)
{
    vx::test::BoundRows rows({&side()}, 4711, -1, 1);
    const struct {
        double x, want;
    } cases[] = {{0.05, 0.1}, {0.1, 0.1}, {0.11, 0.13}, {0.14, 0.15}, {0.2, 0.2} /* above the list: kept */};
    for (const auto& c : cases) {
        side().Value = 0.3;
        P_SnapDimensionToList(34, 1, c.x);
        EXPECT_DOUBLE_EQ(side().Value, c.want) << c.x;
    }
    // Nothing for a size at or below 0.
    for (double x : {0.0, -0.1}) {
        P_SnapDimensionToList(34, 1, x);
        EXPECT_DOUBLE_EQ(side().Value, 0.2) << x;
    }
}

TEST_F(DimensionSnap, NothingWithoutARowBoundToTheSide)
{
    TZahl other;
    vx::test::BoundRows rows({&other}, 4711, -1, 1);
    side().Value = 0.3;
    P_SnapDimensionToList(34, 1, 0.11);
    EXPECT_DOUBLE_EQ(side().Value, 0.3);
    EXPECT_DOUBLE_EQ(EDaten.AKManH[34].QS[1].QX.Value, 0.0);
}

// 0.134 m comes to 0.15 m; less twice a wall of 2 mm it comes to 0.13 m.
TEST_F(DimensionSnap, OwnConnectingPieceOfAProductLosesTwiceItsWall)
{
    EDaten.E2B.VManES[1].Text = "1"; // item 34 holds connecting piece 1 alone
    ASSERT_EQ(f_AKItemKind2(34), 1);
    ASSERT_GT(f_WerzOfOwnVerb(1), 0);
    vx::test::BoundRows rows({&side()}, 4711, -1, 1);
    const struct {
        const char* what;
        bool makerType;
        int mart;
        double layer, shell;
        int state;
        double want;
    } cases[] = {
        {"single layer", true, 1, 0.002, 0.01, 0, 0.13},
        {"shell", true, 2, 0.01, 0.002, 0, 0.13},
        {"wall above x / 40", true, 1, 0.004, 0.004, 0, 0.15},
        {"side set by the program", true, 1, 0.002, 0.002, 1, 0.15},
        {"no product of maker and type", false, 1, 0.002, 0.002, 0, 0.15},
    };
    for (const auto& c : cases) {
        TAKManE& p = EDaten.AKManE[34];
        p.Hersteller = sel(c.makerType ? 5 : 0);
        p.Typ = sel(c.makerType ? 3 : 0);
        p.MArt[1] = sel(c.mart);
        p.Schicht(1, 1).Dicke.Value = c.layer;
        p.Mantel[1].Dicke.Value = c.shell;
        side().Value = 0.3;
        side().State = c.state;
        EDaten.AKManH[34].QS[1].QX.Value = 0.3;
        P_SnapDimensionToList(34, 1, 0.134);
        EXPECT_DOUBLE_EQ(side().Value, c.want) << c.what;
        // A product of maker and type keeps its buffer in step.
        EXPECT_DOUBLE_EQ(EDaten.AKManH[34].QS[1].QX.Value, c.makerType ? c.want : 0.3) << c.what;
    }
    // A product set over more than one connecting piece keeps its size.
    TAKManE& p = EDaten.AKManE[34];
    p.Hersteller = sel(5);
    p.Typ = sel(3);
    p.MArt[1] = sel(1);
    p.Schicht(1, 1).Dicke.Value = 0.002;
    side().State = 0;
    EDaten.E2B.VManES[1].Text = "12";
    P_SnapDimensionToList(34, 1, 0.134);
    EXPECT_DOUBLE_EQ(side().Value, 0.15);
}

} // namespace
