#include "chimney/product_upkeep.h"

#include "calc/inputs/input_derivation.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/walls/wall_resistance.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "heaters/item_product_takeover.h"
#include "heaters/required_cross_section.h"
#include "shell/project/current_items.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/dimension_snap.h"
#include "ui/forms/widgets/input_row_state.h"

#include "support/bound_rows.h"
#include "support/catalogue_lines.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::test::sel;

class ProductUpkeep : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).heater(1, 20.0, 450.0, 10.0).finish();
        vx::reset_required_section_state();
        vx::reset_input_rows();
    }
};

// ---- lengths and fitting counts around the draught stabiliser --------------------

struct LengthCase {
    const char* key;
    double HX, HV, HN, L, LV, LN;     // before
    double wHX, wHV, wHN, wL, wLV, wLN; // after
};

TEST_F(ProductUpkeep, LengthsStayConsistent)
{
    const LengthCase cases[] = {
        // A rise above the length raises the length; the stabiliser part follows.
        {"H", 5, 1, 4, 3, 1, 2, 5, 1, 4, 5, 1, 4},
        // A length below the rise lowers the rise.
        {"L", 5, 1, 4, 3, 1, 2, 3, 1, 2, 3, 1, 2},
        // The part before the stabiliser beyond the new rise: all of it before.
        {"H", 2, 3, 0, 6, 3, 3, 2, 2, 0, 6, 3, 3},
        {"HN", 4, 1, 5, 6, 2, 4, 4, 0, 4, 6, 2, 4},
        {"LV", 2, 1, 1, 6, 7, 0, 2, 2, 0, 6, 6, 0},
        {"X", 5, 1, 4, 3, 1, 2, 5, 1, 4, 3, 1, 2},
    };
    for (const LengthCase& c : cases) {
        TAKGeoE& g = EDaten.AKGeoE[34];
        g.HX.Value = c.HX;
        g.HXvorNLV.Value = c.HV;
        g.HXnachNLV.Value = c.HN;
        g.L.Value = c.L;
        g.LvorNLV.Value = c.LV;
        g.LnachNLV.Value = c.LN;
        g.L.State = 5;
        P_AKGeoSyncLengths(34, c.key);
        const std::string row = std::string(c.key) + " HX " + std::to_string(c.HX);
        EXPECT_DOUBLE_EQ(g.HX.Value, c.wHX) << row;
        EXPECT_DOUBLE_EQ(g.HXvorNLV.Value, c.wHV) << row;
        EXPECT_DOUBLE_EQ(g.HXnachNLV.Value, c.wHN) << row;
        EXPECT_DOUBLE_EQ(g.L.Value, c.wL) << row;
        EXPECT_DOUBLE_EQ(g.LvorNLV.Value, c.wLV) << row;
        EXPECT_DOUBLE_EQ(g.LnachNLV.Value, c.wLN) << row;
        EXPECT_EQ(g.L.State, 5) << row;
    }
}

TEST_F(ProductUpkeep, FittingCountsBeforeAndAfterTheStabiliser)
{
    const struct {
        const char* key;
        int n, nv, nn;
        int wn, wnv, wnn;
    } cases[] = {
        {"WV", 3, 1, 0, 3, 1, 2},   {"WN", 3, 0, 1, 3, 2, 1},     {"", 3, 1, 1, 3, 1, 2},
        {"", 3, 1, 2, 3, 1, 2},     {"WV", 0, 0, 0, -1, -1, -1},  {"WV", 2, 3, 0, 2, 3, -1},
        {"WN", -1, -1, 2, -1, -2, 2},
    };
    for (const auto& c : cases) {
        TWidE& w = EDaten.AKGeoE[34].Wid[3];
        w.Anz.Code = c.n;
        w.AnzVorNLV.Code = c.nv;
        w.AnzNachNLV.Code = c.nn;
        EDaten.AKGeoE[34].Wid[9].Anz.Code = 5;
        P_AKGeoSyncWidths(34, c.key);
        EXPECT_EQ(w.Anz.Code, c.wn) << c.key << c.n << c.nv << c.nn;
        EXPECT_EQ(w.AnzVorNLV.Code, c.wnv) << c.key << c.n << c.nv << c.nn;
        EXPECT_EQ(w.AnzNachNLV.Code, c.wnn) << c.key << c.n << c.nv << c.nn;
        EXPECT_EQ(EDaten.AKGeoE[34].Wid[9].AnzNachNLV.Code, 0); // row 9 is not part of it
    }
}

// ---- product-specific fittings -------------------------------------------------------

TEST_F(ProductUpkeep, ProductFittingRowsAreDroppedWithOneWarning)
{
    TAKGeoE& g = EDaten.AKGeoE[1]; // chimney geometry set 1
    ASSERT_GE(EDaten.E2B.SGeoEN, 1);
    auto fitting = [](int count, int kind, const char* info) {
        TWidE w;
        w.Anz = sel(count);
        w.Art = sel(kind, "k");
        w.Info.Text = info;
        return w;
    };
    g.Wid[1] = fitting(1, 10, "a");
    g.Wid[2] = fitting(1, 1000000, "b");
    g.Wid[3] = fitting(2, 20, "c");
    g.Wid[4] = fitting(1, 1000123, "d");
    g.Wid[5] = fitting(1, 1000000, "e");
    EDaten.AKManE[1].SpezWidANr = sel(7);
    vx::gTexts.MeldLog.clear();
    P_DropProductFittingRows(1);
    EXPECT_EQ(g.Wid[2].Info.Text, "b"); // the product still has its fitting list
    EXPECT_TRUE(vx::gTexts.MeldLog.empty());

    EDaten.AKManE[1].SpezWidANr = sel(0);
    P_DropProductFittingRows(1);
    EXPECT_EQ(g.Wid[1].Info.Text, "a");
    EXPECT_EQ(g.Wid[2].Info.Text, "c");
    EXPECT_EQ(g.Wid[3].Anz.Code, -1);
    EXPECT_EQ(g.Wid[4].Anz.Code, -1);
    EXPECT_EQ(g.Wid[4].Art.Code, -1);
    EXPECT_EQ(g.Wid[4].Art.Text, "-");
    EXPECT_EQ(g.Wid[5].Info.Text, "e"); // rows 5..9 are never touched
    ASSERT_EQ(vx::gTexts.MeldLog.size(), 1u);
    EXPECT_EQ(vx::gTexts.MeldLog[0].kind, mkWarning);
    EXPECT_EQ(vx::gTexts.MeldLog[0].title, "T2650");
    EXPECT_EQ(vx::gTexts.MeldLog[0].text.rfind("M21076", 0), 0u);
}

// ---- maker and type ----------------------------------------------------------------------

TEST_F(ProductUpkeep, TakeOverClampsTheFlueSideToTheProductRange)
{
    const struct {
        std::int32_t dminState;
        double qx, want;
    } cases[] = {{5, 0.05, 0.1}, {5, 0.5, 0.3}, {5, 0.2, 0.2}, {1, 0.05, 0.05}, {5, 0.0, 0.0}};
    for (const auto& c : cases) {
        SetUp();
        TAKManE& E = EDaten.AKManE[1];
        TAKManE& H = EDaten.AKManH[1];
        E.Kategorie = sel(30001);
        H.Kategorie = sel(30001);
        E.Hersteller = sel(5);
        E.Typ = sel(3);
        H.Dmin = TZahl{'R', c.dminState, 0.1};
        H.Dmax = TZahl{'R', c.dminState, 0.3};
        E.QS[1].QX.Value = c.qx;
        E.QS[1].NWBez.Text = "DN";
        ChosenRowInfo = "info";
        P_AKProductTakeOver(1);
        EXPECT_DOUBLE_EQ(E.QS[1].QX.Value, c.want) << c.dminState << " " << c.qx;
        EXPECT_DOUBLE_EQ(E.QS[1].QY.Value, c.want == c.qx ? 0.0 : c.want);
        EXPECT_EQ(E.QS[1].NWBez.Text, "");
        EXPECT_EQ(E.TypInfo.Text, "info");
        EXPECT_TRUE(PendingQSSnap);
    }
}

// The single-wall stainless pipe (0.6 mm, conductivity "*") of the bundled
// flue-product catalogue chosen for item a of category kategorie: the line
// fills the governed buffer fields in the order of the field table, and the
// take-over brings it into the item.
void choose_stainless_pipe(int a, std::int32_t kategorie, double d)
{
    TAKManE& E = EDaten.AKManE[a];
    E.Kategorie = sel(kategorie);
    E.Hersteller = sel(5, "Beispieltherm");
    E.Typ = sel(1, "Edelstahlrohr einwandig EW");
    E.QS[1] = vx::test::round_section(d);
    AKFieldTable fields;
    P_AKManFieldPtrs(a, f_AKManFlueSection(a), f_AKManOuterSection(a), fields);
    vx::test::apply_catalogue_line(vx::test::catalogue_line("vbx_SCH.TXT", "100051", 1), 11, fields, true);
    P_AKProductTakeOver(a);
}

// A single-wall stainless pipe of the bundled flue-product catalogue chosen
// for a connecting piece: the line fills the governed buffer fields in the
// order of the field table, and the take-over brings it into the item.
TEST_F(ProductUpkeep, CatalogueProductIsTakenOver)
{
    TAKManE& E = EDaten.AKManE[34];
    TAKManE& H = EDaten.AKManH[34];
    choose_stainless_pipe(34, 30001, 0.05);
    EXPECT_DOUBLE_EQ(E.Tmax.Value, 473.0);
    EXPECT_EQ(E.Tmax.State, 21);
    EXPECT_EQ(H.Tmax.State, 0);
    EXPECT_EQ(E.NPH.Code, 20);
    EXPECT_EQ(E.XLMat.Code, 1050);
    EXPECT_EQ(E.Schicht(1, 1).Mat.Code, 200);
    EXPECT_DOUBLE_EQ(E.Schicht(1, 1).Dicke.Value, 0.0006);
    EXPECT_EQ(E.Schicht(1, 1).Wlz.State, 23); // derived by the program
    EXPECT_DOUBLE_EQ(E.IWRauh[1].Value, 0.001);
    EXPECT_EQ(E.Zulassungen.Text, "EN 1856-2");
    EXPECT_EQ(E.KlassifizVorspann.Text, "EN 1856-2");
    // The pipe is made from 80 mm: a smaller flue side is raised to it.
    EXPECT_DOUBLE_EQ(E.QS[1].QX.Value, 0.08);
    EXPECT_DOUBLE_EQ(E.QS[1].QY.Value, 0.08);
}

// The stainless pipe in a shaft: its layer's conductivity is "*" in the
// catalogue (left to the program, kept as 0 in the buffer) and computed from
// the material when the input is derived. No later road that rereads the
// product from the buffer may bring the 0 back: the wall's resistance would
// be undefined in the run and the proof would print 0 W/mK.
TEST_F(ProductUpkeep, ComputedLayerConductivitySurvivesTheBufferRefreshes)
{
    struct Road {
        const char* what;
        void (*go)();
    };
    const Road roads[] = {
        {"product page shown again", [] { P_SyncAKManSelections(1, true); }},
        {"diameter changed",
         [] {
             vx::test::BoundRows rows({&EDaten.AKManE[1].QS[1].QX});
             P_SnapDimensionToList(1, 1, 0.13);
             EXPECT_LT(EDaten.AKManE[1].QS[1].QX.Value, 0.15);
             P_SyncAKManSelections(1, true);
         }},
        {"shaft section switched to",
         [] {
             P_SyncAKManWallPart(1, 2, true);
             P_SyncAKManSelections(1, true);
         }},
    };
    for (const Road& r : roads) {
        SetUp();
        TAKManE& E = EDaten.AKManE[1];
        choose_stainless_pipe(1, 36001, 0.15);
        vx::derive_project_inputs({});
        const double lambda = E.Schicht(1, 1).Wlz.Value;
        ASSERT_GT(lambda, 1.0) << r.what;
        // The wall's resistance sum d / lambda, as the run forms it.
        auto resistance = [&E] { return f_ShellResistanceSum(E.MArt[1].Code, E.Mantel[1], vx::shell_layers(1, 1)); };
        const double R = resistance();
        ASSERT_GT(R, 0.0) << r.what;
        r.go();
        EXPECT_DOUBLE_EQ(E.Schicht(1, 1).Wlz.Value, lambda) << r.what;
        EXPECT_EQ(E.Schicht(1, 1).Wlz.State, 23) << r.what; // still left to the program
        EXPECT_DOUBLE_EQ(resistance(), R) << r.what;
    }
}

TEST_F(ProductUpkeep, MakerClearedKeepsAFreeTextType)
{
    TAKManE& E = EDaten.AKManE[1];
    E.Hersteller = sel(0, "own maker");
    E.Typ = sel(0, "own type");
    E.TypInfo.Text = "x";
    E.Zulassungen.Text = "Z";
    P_AKProductCleared(1);
    EXPECT_EQ(E.Typ.Text, "own type");
    EXPECT_EQ(E.TypInfo.Text, "");
    EXPECT_EQ(E.Zulassungen.Text, "");
    E.Hersteller = sel(-1, "-");
    P_AKProductCleared(1);
    EXPECT_EQ(E.Hersteller.Code, 0);
    EXPECT_EQ(E.Typ.Text, "");
    E.Hersteller = sel(5, "maker");
    E.Typ = sel(3, "type");
    ChosenRowInfo = "maker info";
    P_AKProductCleared(1);
    EXPECT_EQ(E.Typ.Code, 0);
    EXPECT_EQ(E.Typ.Text, "");
    EXPECT_EQ(E.HerstInfo.Text, "maker info");
}

// Strand 1 with its common connecting-piece sections in two product sets
// (the first alone in item 34, the others in item 35) and the own pieces in
// a third (item 36).
TEST_F(ProductUpkeep, ThousandsDigitSpreadsOverTheCommonSections)
{
    vx::test::ProjectBuilder b;
    b.strand(2, 1, 2).heater(1, 20.0, 450.0, 10.0).heater(2, 20.0, 450.0, 10.0);
    b.finish();
    std::string common, all;
    P_StrandCommonVerbLetters(1, common);
    ASSERT_GE(common.size(), 2u);
    for (int v = 1; v <= f_VerbSectionCount(-1); ++v)
        if (common.find(f_DigitChar(v)) == std::string::npos) all += f_DigitChar(v);
    b.sets(86, {common.substr(0, 1), common.substr(1), all});
    ASSERT_EQ(EDaten.E2B.VManES[1].Text, common.substr(0, 1));

    const struct {
        int second, own;    // categories of the second common set and of the own pieces
        int wantSecond;
    } cases[] = {{30001, 30001, 31001}, {32001, 30001, 32001}};
    for (const auto& c : cases) {
        EDaten.AKManE[34].Kategorie = sel(31001);
        EDaten.AKManE[35].Kategorie = sel(c.second);
        EDaten.AKManE[36].Kategorie = sel(c.own);
        for (int a = 34; a <= 36; ++a) EDaten.xLRVorhB[a] = 0;
        P_AKProductChanged(34);
        EXPECT_EQ(EDaten.AKManE[35].Kategorie.Code, c.wantSecond) << c.second;
        EXPECT_EQ(EDaten.AKManE[36].Kategorie.Code, c.own) << c.second; // not on a common section
        // Sections whose product is a shaft with a pipe carry air in the gap.
        EXPECT_EQ(EDaten.xLRVorhB[f_DigitValue(common[0]) + 33], 1);
        EXPECT_EQ(EDaten.xLRVorhB[f_DigitValue(all[0]) + 33], 0);
    }
}

TEST_F(ProductUpkeep, ChimneyPipeNewlyInAShaftGetsItsShaftSize)
{
    TAKManE& p = EDaten.AKManE[1];
    p.Kategorie = sel(36001);
    p.QS[1] = vx::test::round_section(0.15);
    p.Mantel[1].Dicke.Value = 0.0;
    p.MArt[1] = sel(2);
    EditOldCode = 30001; // the category before had no shaft
    vx::test::BoundRows rows({&p.QS[2].QX});
    ASSERT_NE(f_FindElement(TValueRec(&p.QS[2].QX)), nullptr);
    P_AKProductChanged(1);
    EXPECT_EQ(p.QS[2].QForm.Code, 3);
    EXPECT_EQ(EDaten.xLRVorhB[1], 1);
    EXPECT_GT(p.QS[2].QX.Value, 0.15);
    EXPECT_EQ(p.SpezWidANr.Code, 0);
    // A category change within shafts keeps the shaft.
    p.QS[2].QX.Value = 0.4;
    EditOldCode = 36002;
    P_AKProductChanged(1);
    EXPECT_DOUBLE_EQ(p.QS[2].QX.Value, 0.4);
}

TEST_F(ProductUpkeep, LayerHelpers)
{
    TAKManE& p = EDaten.AKManE[1];
    p.Schicht(1, 2).Mat = TAuswahl{'A', 5, 409, "foil"};
    p.Schicht(1, 2).Dicke = TZahl{'R', 5, 0.002};
    P_ClearMaterial409Layer(1);
    EXPECT_EQ(p.Schicht(1, 2).Mat.Code, -1);
    EXPECT_EQ(p.Schicht(1, 2).Dicke.Value, 0.0);
    EXPECT_EQ(p.Schicht(1, 2).Dicke.State, 0);
    CurrentAKItem = 1;
    ResultsValid = true;
    P_ResetLayerLambdasPart2();
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(p.Schicht(2, j).Wlz.State, 3);
    EXPECT_EQ(p.Schicht(1, 1).Wlz.State, 0);
    EXPECT_FALSE(ResultsValid);
}

} // namespace

