/*
 * Places blocks of input rows for flue products on a recording form and reads back which rows,
 * labels, ranges and callbacks came out. A form test fills an engine record, calls a placing
 * function with a running y, and then looks rows up by the field they are bound to. Placing can
 * also change the records, for example by adjusting ratios or filling in codes, and several tests
 * check that side effect. Records, form table and edition are globals, so the fixture resets the
 * project and builds fresh forms first, and loops over cases clear the pools in between.
 */
#include "core/ids/page_ids.h"
#include "heaters/pages/flue_product_rows.h"

#include "core/records/working_records.h"
#include "heaters/required_cross_section.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "ui/page_switch.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "support/ceramic_liner_project.h"
#include "support/host_forms.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vx::test::num;
using vx::test::sel;

namespace {

// A page form of the recording backend with empty pools, for placing one
// row block and reading back what it placed.
class FlueRows : public ::testing::Test {
protected:
    // form() dereferences an entry of the form table, so the host forms are made before the first
    // call to it. The pools are then emptied so that only rows placed by the test are found.
    void SetUp() override
    {
        vx::test::reset_engine_project();
        forms = std::make_unique<vx::test::HostForms>();
        form().clear_pools();
        form().BandColumns = 16;
        form().TargetInnerWidth = 700;
    }
    void TearDown() override { forms.reset(); }
    static TvxForm& form() { return *FormTable[fkDat1]; }
    // Pool entries count from 1, and Used is the index of the last one. The pointers refer to pool
    // entries, so those taken before clear_pools may no longer describe the rows placed
    // afterwards.
    static std::vector<TMV*> rows()
    {
        std::vector<TMV*> r;
        for (int i = 1; i <= form().Rows.Used; ++i) r.push_back(&form().Rows[i]);
        return r;
    }
    // Matches by bound field, not by position, and gives the first hit. Null means no row is bound
    // to that field; some tests expect exactly that, others dereference the result directly.
    static TMV* row(TValueRec rec)
    {
        for (TMV* r : rows())
            if (r->ValueRec == rec) return r;
        return nullptr;
    }
    // Summary windows, kind 'F', are left out, so the list can be compared with the expected input
    // rows in the order they were placed.
    static std::vector<TValueRec> bound()
    {
        std::vector<TValueRec> b;
        for (TMV* r : rows())
            if (r->RowKind != 'F') b.push_back(r->ValueRec);
        return b;
    }
    static std::vector<std::string> labels()
    {
        std::vector<std::string> l;
        for (int i = 1; i <= form().Labels.Used; ++i) l.push_back(form().Labels[i].Caption());
        return l;
    }
    std::unique_ptr<vx::test::HostForms> forms;
};

// ---- cross-sections ---------------------------------------------------------------

TEST_F(FlueRows, CrossSectionRowsFollowShapeAndInputKind)
{
    // AlterXY 1 enters sides and 2 enters the area. AlterAfter is its value after placing, which
    // differs only for the arched shapes 6 and 7: there 2 is turned into 1, and the button is
    // missing although Toggle is true.
    struct Case {
        const char* Name;
        std::int32_t Shape, AlterXY;
        bool Toggle;
        int Expect; // bit 0 QX, 1 QY, 2 QA, 3 QSV
        std::int32_t AlterAfter;
        std::string Glyph;
    };
    for (const Case& c : {
             Case{"round by sides", 1, 1, true, 0b0001, 1, "SB_F5Alter1"},
             Case{"round by area: no ratio", 1, 2, true, 0b0100, 2, "SB_F5Alter2"},
             Case{"square by area: no ratio", 3, 2, true, 0b0100, 2, "SB_F5Alter2"},
             Case{"rectangle by sides", 4, 1, true, 0b0011, 1, "SB_F5Alter1"},
             Case{"rectangle by area", 4, 2, false, 0b1100, 2, ""},
             Case{"arched forced to sides", 6, 2, true, 0b0001, 1, ""},
             Case{"arched 7 forced to sides", 7, 2, true, 0b0001, 1, ""},
         }) {
        form().clear_pools();
        TQuerschnittE q = vx::test::round_section(0.2);
        q.QForm = sel(c.Shape);
        q.AlterXY = sel(c.AlterXY);
        q.QY = num(0.3);
        q.QA = num(0.05);
        q.QSV = num(1.5);
        std::int32_t y = 12;
        // Sides and ratios list the offered low and high first, then the outer limits: the side's
        // high 0.5 and maximum 2 are read back below, as is the ratio's high 3.
        P_AddQSRows(&form(), y, {.Record = &q, .Sides = {0.1, 0.5, 0.01, 2}, .Ratios = {1, 3, 1, 10}, .Toggle = c.Toggle});
        std::vector<TValueRec> expect{&q.QFormX};
        if (c.Expect & 1) expect.emplace_back(&q.QX);
        if (c.Expect & 2) expect.emplace_back(&q.QY);
        if (c.Expect & 4) expect.emplace_back(&q.QA);
        if (c.Expect & 8) expect.emplace_back(&q.QSV);
        EXPECT_EQ(bound(), expect) << c.Name;
        EXPECT_EQ(q.AlterXY.Code, c.AlterAfter) << c.Name;
        TMV* shape = row(&q.QFormX);
        ASSERT_NE(shape, nullptr) << c.Name;
        EXPECT_EQ(shape->RowKind, 'A');
        EXPECT_EQ(shape->LayoutCode, "N.12");
        EXPECT_EQ(shape->ListIds[1], 200);
        EXPECT_EQ(shape->InfoIds[1], 8200);
        EXPECT_EQ(shape->OnCommit, P_OnQSShapeChosen);
        EXPECT_EQ(shape->ExtraGlyph, c.Glyph) << c.Name;
        EXPECT_EQ(shape->OnExtra, c.Glyph.empty() ? NoCallback : P_OnQSAlterToggle) << c.Name;
        if (TMV* x = row(&q.QX)) {
            EXPECT_EQ(x->LayoutCode, "N.R.E");
            EXPECT_EQ(x->InfoIds[1], 8210);
            EXPECT_DOUBLE_EQ(x->RangeHigh, 0.5);
            EXPECT_DOUBLE_EQ(x->MaxValue, 2);
        }
        if (TMV* a = row(&q.QA)) {
            EXPECT_EQ(a->ListIds[1], 220);
            EXPECT_DOUBLE_EQ(a->RangeHigh, 0.25); // the side limits squared
        }
        if (TMV* v = row(&q.QSV)) {
            EXPECT_EQ(v->ListIds[1], 230);
            EXPECT_DOUBLE_EQ(v->RangeHigh, 3);
        }
    }
}

TEST_F(FlueRows, ByAreaEntryOffersTheAreaLimitsAgain)
{
    // By area: the side limits are the roots of the area limits, so the
    // area row offers the areas again; the ratio keeps its limits.
    TQuerschnittE a = vx::test::round_section(0.2);
    a.QForm = sel(4);
    a.AlterXY = sel(2);
    a.QA = num(0.05);
    a.QSV = num(1.5);
    std::int32_t y = 12;
    P_AddQSRowsByArea(&form(), y, 16, &a, {0.01, 0.25, 0.0001, 4}, {1, 3, 1, 10}, NoCallback, false, false);
    EXPECT_EQ(a.AlterXY.Code, 2);
    EXPECT_EQ(bound(), (std::vector<TValueRec>{&a.QFormX, &a.QA, &a.QSV}));
    ASSERT_NE(row(&a.QA), nullptr);
    // The high limit 0.25 becomes a side of 0.5 and is squared back to 0.25; the tolerance covers
    // the rounding of the root.
    EXPECT_NEAR(row(&a.QA)->RangeLow, 0.01, 1e-12);
    EXPECT_NEAR(row(&a.QA)->RangeHigh, 0.25, 1e-12);
    ASSERT_NE(row(&a.QSV), nullptr);
    EXPECT_DOUBLE_EQ(row(&a.QSV)->RangeHigh, 3);
}

TEST_F(FlueRows, RoundSectionsKeepBothSidesEqualAndRatiosAtLeastOne)
{
    // Placing the rows corrects the record: the round section's QY of 0.4 becomes 0.18 like QX,
    // and its ratio becomes 1.
    TQuerschnittE round = vx::test::round_section(0.18);
    round.QY = num(0.4);
    round.QSV = num(2.5);
    std::int32_t y = 12;
    P_AddQSRows(&form(), y, {.Record = &round});
    EXPECT_DOUBLE_EQ(round.QY.Value, 0.18);
    EXPECT_DOUBLE_EQ(round.QSV.Value, 1.0);

    // A ratio below 1 is inverted: 0.5 becomes 1 / 0.5 = 2.
    TQuerschnittE rect = vx::test::round_section(0.2);
    rect.QForm = sel(4);
    rect.AlterXY = sel(2);
    rect.QSV = num(0.5);
    P_AddQSRows(&form(), y, {.Record = &rect});
    EXPECT_DOUBLE_EQ(rect.QSV.Value, 2.0);
}

TEST_F(FlueRows, ShapeRowCombinesShapeAndFlueCountAndTheChoiceSplitsItBack)
{
    // The combined code is the flue count times 10000 plus the shape, so two round flues give
    // 20001 and a single one 10001. The filter is the kind letters plus M with MultiFlue, or E
    // without it.
    TQuerschnittE q = vx::test::round_section(0.15);
    q.QZ = sel(2);
    std::int32_t y = 12;
    P_AddQSRows(&form(), y, {.Record = &q, .KindLetters = "I", .MultiFlue = true});
    EXPECT_EQ(q.QFormX.Code, 20001);
    EXPECT_EQ(row(&q.QFormX)->ListFilter, "IM");

    TQuerschnittE single = vx::test::round_section(0.15);
    form().clear_pools();
    P_AddQSRows(&form(), y, {.Record = &single, .KindLetters = "I"});
    EXPECT_EQ(single.QFormX.Code, 10001);
    EXPECT_EQ(row(&single.QFormX)->ListFilter, "IE");

    // Choosing three rectangular flues on the shape row.
    static int chained = 0;
    // The counter is static because the callback captures nothing; the reset keeps a repeated run
    // from starting with an old count.
    chained = 0;
    form().clear_pools();
    y = 12;
    P_AddQSRows(&form(), y, {.Record = &q, .OnCommit = [] { ++chained; }, .MultiFlue = true});
    TMV* shape = row(&q.QFormX);
    ASSERT_NE(shape, nullptr);
    // The callback takes no arguments and finds the chosen row through global state, so the page
    // number, the page's active element and the current form are set before the call.
    form().PageNo = 176;
    Abla[page_id::ProductSectionInner].ActiveElement = shape;
    CurrentForm = &form();
    // 30004 splits into 3 flues and shape 4, and the OnCommit handed to the block then runs once.
    q.QFormX.Code = 30004;
    P_OnQSShapeChosen();
    EXPECT_EQ(q.QForm.Code, 4);
    EXPECT_EQ(q.QZ.Code, 3);
    EXPECT_EQ(chained, 1);
}

// A part is taken only while the whole text stays under 35 characters: a name of 34 fits, one of
// 35 does not. A dropped name does not stop the order number from being added, and with no part at
// all the text is "+++".
TEST_F(FlueRows, SummaryPartsStayBelow35Characters)
{
    struct Case {
        std::string NWBez, Order;
        double Radius;
        std::string Expect;
    };
    // Rectangular flue section of a connecting-piece product (item 34),
    // corner radius set by the program; the order number stands behind
    // its caption "T418".
    for (const Case& c : {
             Case{"", "", 0, "+++"},
             Case{"DN 150", "", 0, "DN 150"},
             Case{"DN 150", "4711", 0, "DN 150, T418 4711"},
             // a name of 33 characters leaves no room for the order number
             Case{std::string(33, 'N'), "4711", 0, std::string(33, 'N')},
             // a name of 34 characters leaves no room for anything else
             Case{std::string(34, 'N'), "1", 0, std::string(34, 'N')},
             // a long first part is left out, the shorter next one still fits
             Case{std::string(35, 'N'), "4711", 0, "T418 4711"},
         }) {
        TAKManE& p = EDaten.AKManE[34];
        p.Kategorie = sel(30001);
        p.QS[1] = vx::test::round_section(0.15);
        p.QS[1].NWBez.Text = c.NWBez;
        p.QS[1].BestellNummer.Text = c.Order;
        EXPECT_EQ(f_QSSummaryText(34, 1), c.Expect) << c.NWBez << "/" << c.Order;
    }
}

TEST_F(FlueRows, SummaryWindowOnlyForTheActiveWallPartAndNeverInEditions10And11)
{
    TAKManE& p = EDaten.AKManE[34];
    p.Kategorie = sel(30001);
    p.QS[1] = vx::test::round_section(0.15);
    p.QS[1].NWBez.Text = "DN 150";
    struct Case {
        std::int32_t Edition;
        bool Window;
    };
    for (const Case& c : {Case{0, true}, Case{10, false}, Case{11, false}}) {
        EditionCode = c.Edition;
        form().clear_pools();
        std::int32_t y = 12;
        P_AddQSRows(&form(), y, {.Item = 34, .Section = 1, .Record = &p.QS[1]});
        const TMV* window = nullptr;
        for (TMV* r : rows())
            if (r->RowKind == 'F') window = r;
        EXPECT_EQ(window != nullptr, c.Window) << c.Edition;
        if (window != nullptr) {
            EXPECT_EQ(window->LinkedPage, 176);
            EXPECT_EQ(window->LayoutCode, "0.X3");
            EXPECT_EQ(window->Text, "DN 150");
        }
        // The function and the placed window must agree: both are true for section 1 in edition 0
        // and false in editions 10 and 11.
        EXPECT_EQ(f_IsActiveWallPart(34, 1), c.Window);
        EXPECT_FALSE(f_IsActiveWallPart(34, 2));
    }
    // Edition 0 allows the window again, so the false result below comes from the item number -1
    // and not from the edition.
    EditionCode = 0;
    EXPECT_FALSE(f_IsActiveWallPart(-1, 1));
}

TEST_F(FlueRows, ProductSectionWithoutTypedSideOffersTheSizingButton)
{
    TAKManE& p = EDaten.AKManE[34];
    p.Kategorie = sel(30001);
    p.QS[1] = vx::test::round_section(0.15);
    std::int32_t y = 12;
    P_AddQSRows(&form(), y, {.Item = 34, .Section = 1, .Record = &p.QS[1]});
    EXPECT_EQ(row(&p.QS[1].QFormX)->ExtraGlyph, "SB_F5Durchm");
    EXPECT_EQ(row(&p.QS[1].QFormX)->OnExtra, P_OnRequiredDimensions);
    // A side the program set keeps its value: no sizing offered.
    form().clear_pools();
    // Only State changes while the side keeps its value, so the missing button is due to State
    // alone.
    p.QS[1].QX.State = 1;
    P_AddQSRows(&form(), y, {.Item = 34, .Section = 1, .Record = &p.QS[1]});
    EXPECT_EQ(row(&p.QS[1].QFormX)->ExtraGlyph, "");
}

TEST_F(FlueRows, ListedCeramicLinerShowsTheShapeAsALabel)
{
    vx::test::set_ceramic_liner_applicable(true);
    TAKManE& p = EDaten.AKManE[1];
    p.QS[1] = vx::test::round_section(0.16);
    std::int32_t y = 12;
    P_AddQSRows(&form(), y, {.Item = 1, .Section = 1, .Record = &p.QS[1]});
    // The label replaces the shape row only while the module applies. Where the sample project
    // does not get that far, the checks below would meet the ordinary shape row, so the test is
    // skipped.
    if (!f_TessmarApplicable()) GTEST_SKIP() << "the sample project does not reach the module";
    EXPECT_EQ(row(&p.QS[1].QFormX), nullptr);
    const std::vector<std::string> l = labels();
    EXPECT_NE(std::find(l.begin(), l.end(), "T2019"), l.end());
}

TEST_F(FlueRows, DetailsPageShowsRadiusAreaPerimeterAndHydraulicDiameter)
{
    TAKManE& p = EDaten.AKManE[34];
    p.Kategorie = sel(30001);
    p.QS[1] = vx::test::round_section(0.2);
    p.QS[1].QForm = sel(3); // square 0.2 m
    p.QS[1].EckenRadius.State = 1;
    // The page function gets only the section number, so the item must be made the current one
    // beforehand.
    CurrentAKItem = 34;
    P_QSDetailsPage(form(), 1, true);
    TMV* radius = row(&p.QS[1].EckenRadius);
    ASSERT_NE(radius, nullptr);
    EXPECT_EQ(radius->InfoIds[1], 8270);
    // The offered radius ends at half the side: 0.2 / 2 = 0.1.
    EXPECT_DOUBLE_EQ(radius->RangeHigh, 0.1);
    const std::vector<std::string> l = labels();
    for (const char* caption : {"T1453", "T1454", "T1211"})
        EXPECT_NE(std::find(l.begin(), l.end(), caption), l.end()) << caption;
    // Every value shows its unit.
    int withUnit = 0;
    // Looks for a blank followed by m or cm, so longer units that begin with m count too.
    for (const std::string& s : l)
        if (s.find(" m") != std::string::npos || s.find(" cm") != std::string::npos) ++withUnit;
    EXPECT_GE(withUnit, 3) << ::testing::PrintToString(l);
    EXPECT_NE(row(&p.QS[1].NWBez), nullptr);
    EXPECT_NE(row(&p.QS[1].BestellNummer), nullptr);
}

// ---- walls ------------------------------------------------------------------------

TEST_F(FlueRows, LayerRowsGreyWhatTheMaterialDoesNotUse)
{
    // Thickness and Conductivity say whether the field can be edited. No material (-1) locks both;
    // of the codes tried, 510, 520 and 539 lock only the conductivity, and 540 frees it again.
    struct Case {
        std::int32_t Mat;
        bool Thickness, Conductivity;
    };
    for (const Case& c : {Case{-1, false, false}, Case{400, true, true}, Case{510, true, false},
                          Case{520, true, false}, Case{539, true, false}, Case{540, true, true}}) {
        form().clear_pools();
        TAKManE& p = EDaten.AKManE[34];
        p.Kategorie = sel(30001);
        p.MArt[1] = sel(1);
        // All six layers are emptied and only layer 2 gets the material, so the previous case
        // cannot show through.
        for (int j = 1; j <= 6; ++j) p.Schicht(1, j).Mat = sel(-1);
        p.Schicht(1, 2).Mat = sel(c.Mat);
        std::int32_t y = 12;
        P_AddWallLayerRows(&form(), y, 16, 16, 34, 1, "VN", NoCallback, false);
        TMV* mat = row(&p.Schicht(1, 2).Mat);
        ASSERT_NE(mat, nullptr);
        EXPECT_EQ(mat->ListFilter, "VN2");
        EXPECT_EQ(mat->LayoutCode, "0.12");
        EXPECT_EQ(row(&p.Schicht(1, 2).Dicke)->ReadOnly != 0, !c.Thickness) << c.Mat;
        EXPECT_EQ(row(&p.Schicht(1, 2).Wlz)->ReadOnly != 0, !c.Conductivity) << c.Mat;
        EXPECT_EQ(row(&p.Schicht(1, 2).Wlz)->LayoutCode, "0.4.4.4");
        EXPECT_EQ(row(&p.Schicht(1, 2).Wlz)->FillRecs[0], TValueRec{nullptr});
        // The first layer also fills the roughness.
        EXPECT_EQ(row(&p.Schicht(1, 1).Mat)->FillRecs[1], TValueRec(&p.IWRauh[1]));
        // Six layers with material, thickness and conductivity make 6 * 3 = 18 rows, whatever the
        // material of layer 2. Locked fields still get their row.
        EXPECT_EQ(static_cast<int>(bound().size()), 18);
    }
}

TEST_F(FlueRows, ShellRowsWithResistanceGroupsTakeTheCodeFromTheResistance)
{
    // Bez is the code expected after placing; Lo and Hi are the thickness range the row offers.
    // They are compared only with Groups on, so the first case tests just the list of rows.
    struct Case {
        bool Groups;
        double Wdw;
        std::int32_t Bez;
        double Lo, Hi;
    };
    TAKManE& p = EDaten.AKManE[34];
    p.MArt[1] = sel(2);
    for (const Case& c : {Case{false, 0.3, -1, 0, 0.115}, Case{true, 0.4, 140, 0.05, 0.5},
                          Case{true, 0.12, 112, 0.05, 0.115}, Case{true, 0.22, 122, 0.02, 0.24},
                          Case{true, 0.65, 165, 0.1, 0.5}}) {
        form().clear_pools();
        p.Mantel[1].Wdw = num(c.Wdw);
        // The code starts at -1 so that the value checked below can only come from placing the
        // rows, which works it out from the resistance: 0.4 gives 100 + 0.4 * 100 = 140.
        p.Mantel[1].Bez = sel(-1);
        CommonData3.WdwGruppenWert[1].Code = c.Groups ? 2 : 1;
        CommonData2.UseAnlagenNorm[1].Code = c.Groups ? 2 : 1;
        EDaten.KonzepE.HausIndustrie = sel(1);
        std::int32_t y = 100;
        P_AddWallLayerRows(&form(), y, 16, 16, 34, 1, "", NoCallback, false);
        if (!c.Groups) {
            EXPECT_EQ(bound(), (std::vector<TValueRec>{&p.Mantel[1].Wdw, &p.Mantel[1].Dicke}));
            continue;
        }
        EXPECT_EQ(bound(), (std::vector<TValueRec>{&p.Mantel[1].Bez, &p.Mantel[1].Dicke, &p.Mantel[1].Wdw}));
        EXPECT_EQ(p.Mantel[1].Bez.Code, c.Bez) << c.Wdw;
        EXPECT_DOUBLE_EQ(row(&p.Mantel[1].Dicke)->RangeLow, c.Lo) << c.Wdw;
        EXPECT_DOUBLE_EQ(row(&p.Mantel[1].Dicke)->RangeHigh, c.Hi) << c.Wdw;
    }
}

TEST(ShellThickness, BandsByResistanceCode)
{
    struct Case {
        std::int32_t Code;
        double Lo, Hi;
    };
    // Codes are chosen on both sides of each band edge: 111 and 112, 121 and 122, 139 and 140, 164
    // and 165. Code -1 gets the same band as 111, 0 to 0.115.
    for (const Case& c : {Case{-1, 0, 0.115}, Case{111, 0, 0.115}, Case{112, 0.05, 0.115}, Case{121, 0.05, 0.115},
                          Case{122, 0.02, 0.24}, Case{139, 0.02, 0.24}, Case{140, 0.05, 0.5}, Case{164, 0.05, 0.5},
                          Case{165, 0.1, 0.5}}) {
        // No band has a limit of -9, so a bound the function does not write shows up as a failure.
        double lo = -9, hi = -9;
        P_ShellCodeThicknessRange(c.Code, lo, hi);
        EXPECT_DOUBLE_EQ(lo, c.Lo) << c.Code;
        EXPECT_DOUBLE_EQ(hi, c.Hi) << c.Code;
    }
}

// ---- fittings ---------------------------------------------------------------------

TEST_F(FlueRows, FittingRowsByCountKindAndRow)
{
    TAKGeoE& g = EDaten.AKGeoE[34];
    g.Wid[1].Anz = sel(0);
    g.Wid[2].Anz = sel(1);
    g.Wid[2].Art = sel(90);
    g.Wid[3].Anz = sel(2);
    g.Wid[3].Art = sel(20); // special kind: angle typed
    g.Wid[9].Anz = sel(1);
    g.Wid[9].Art = sel(-1);
    std::int32_t y = 12;
    // Kind "V" with item 34 leads to AKGeoE[34], and the same letter becomes the filter of the
    // fitting list. Rows 1 to 9 are placed, and the last argument frees the length rows.
    P_AddWidRows(&form(), y, "V", 34, 0, "Formstueck", 1, 9, NoCallback, false, true);
    // Count 0: only the count row.
    EXPECT_NE(row(&g.Wid[1].Anz), nullptr);
    EXPECT_EQ(row(&g.Wid[1].Art), nullptr);
    EXPECT_EQ(row(&g.Wid[1].Zeta), nullptr);
    // Count 1 and 2: singular and plural list.
    EXPECT_EQ(row(&g.Wid[2].Art)->ListIds[1], f_WidRowCaptionId(2));
    EXPECT_EQ(row(&g.Wid[3].Art)->ListIds[1], f_WidRowCaptionId(3) + 1);
    EXPECT_EQ(row(&g.Wid[3].Art)->ListFilter, "V");
    EXPECT_EQ(row(&g.Wid[3].Art)->InfoIds[1], 8630);
    // The angle only for a special kind.
    EXPECT_TRUE(row(&g.Wid[2].Win)->ReadOnly);
    EXPECT_FALSE(row(&g.Wid[3].Win)->ReadOnly);
    EXPECT_DOUBLE_EQ(row(&g.Wid[3].Win)->RangeHigh, 90);
    EXPECT_FALSE(row(&g.Wid[3].dL)->ReadOnly);
    // Row 9: count row without caption and inactive; no kind, no zeta.
    TMV* count9 = row(&g.Wid[9].Anz);
    ASSERT_NE(count9, nullptr);
    EXPECT_TRUE(count9->ReadOnly);
    EXPECT_TRUE(row(&g.Wid[9].Zeta)->ReadOnly);
    EXPECT_EQ(row(&g.Wid[9].Art)->InfoIds[1], 8634);
    EXPECT_FALSE(row(&g.Wid[2].Anz)->ReadOnly);
    // Without the length flag the length rows stay greyed.
    form().clear_pools();
    // Row 3 is placed again from the same record; with the last flag off, its length row turns
    // read-only.
    P_AddWidRows(&form(), y, "V", 34, 0, "Formstueck", 3, 3, NoCallback, false, false);
    EXPECT_TRUE(row(&g.Wid[3].dL)->ReadOnly);
}

TEST_F(FlueRows, ChimneyFittingAnglesWithoutPositivePressureStayAt30)
{
    // LageVerlauf decides how kind "S" behaves: with 1 the angle range ends at 30 and the filter
    // stays S, with 4 it ends at 90 and the filter becomes V.
    EDaten.KonzepE.LageVerlauf = sel(1);
    TAKGeoE& g = EDaten.AKGeoE[1];
    g.Wid[1].Anz = sel(1);
    g.Wid[1].Art = sel(20);
    std::int32_t y = 12;
    P_AddWidRows(&form(), y, "S", 1, 0, "Formstueck", 1, 1, NoCallback, false, false);
    EXPECT_DOUBLE_EQ(row(&g.Wid[1].Win)->RangeHigh, 30);
    EXPECT_EQ(row(&g.Wid[1].Art)->ListFilter, "S");
    // With run 4 the chimney block works as for connecting pieces.
    EDaten.KonzepE.LageVerlauf = sel(4);
    form().clear_pools();
    P_AddWidRows(&form(), y, "S", 1, 0, "Formstueck", 1, 1, NoCallback, false, false);
    EXPECT_DOUBLE_EQ(row(&g.Wid[1].Win)->RangeHigh, 90);
    EXPECT_EQ(row(&g.Wid[1].Art)->ListFilter, "V");
}

TEST_F(FlueRows, DuctFittingsComeFromTheirRun)
{
    struct Case {
        const char* Kind;
        int Run;
    };
    for (const Case& c : {Case{"z", 1}, Case{"a", 2}, Case{"d", 3}}) {
        form().clear_pools();
        // The kind letter picks the run: z is 1, a is 2 and d is 3. Arguments 2 and 3 pick the
        // duct, and only fitting row 4 is placed. A row bound to this very record proves that the
        // lookup went to the right run.
        TWidE& w = EDaten.LvbE[2].LKanE(c.Run, 3).Wid[4];
        w.Anz = sel(1);
        std::int32_t y = 12;
        P_AddWidRows(&form(), y, c.Kind, 2, 3, "Formstueck", 4, 4, NoCallback, false, false);
        EXPECT_NE(row(&w.Art), nullptr) << c.Kind;
    }
}

TEST(WidRowIds, TopicAndListByRowAndEdition)
{
    vx::test::reset_engine_project();
    struct Case {
        int Row;
        std::int32_t Topic;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 8630}, Case{4, 8630}, Case{5, 8632}, Case{8, 8632}, Case{9, 8634},
                          Case{10, 0}}) {
        EXPECT_EQ(f_WidRowTopicId(c.Row), c.Topic) << c.Row;
    }
    EXPECT_EQ(f_WidRowCaptionId(0), 0);
    EXPECT_EQ(f_WidRowCaptionId(10), 0);
    EXPECT_EQ(f_WidRowCaptionId(1), f_AwlId8630());
    EXPECT_EQ(f_WidRowCaptionId(6), 8632);
    EXPECT_EQ(f_WidRowCaptionId(9), f_AwlId8634A());
    for (std::int32_t edition : {0, 10, 90, 100}) {
        EditionCode = edition;
        // The caption may come from a second list whose id is 30000 higher, so either id is
        // accepted, 8630 or 38630.
        EXPECT_TRUE(f_WidRowCaptionId(1) == 8630 || f_WidRowCaptionId(1) == 38630) << edition;
        EXPECT_TRUE(f_WidRowCaptionId(9) == 8634 || f_WidRowCaptionId(9) == 38634) << edition;
    }
    EditionCode = 0;
}

// ---- notices ----------------------------------------------------------------------

TEST_F(FlueRows, StabiliserAndSilencerNotices)
{
    TKonzepE& k = EDaten.KonzepE;
    struct Case {
        const char* Name;
        int Kind;
        bool Stabiliser;
        std::int32_t Place, Section;
        std::string Letters;
        std::uint8_t Page;
        std::string Text;
    };
    // One strand of one heat generator with four connecting-piece sections.
    k.xAnzE = sel(1);
    k.AnzWiE[1] = sel(101);
    k.VerbSubAbs[1] = sel(4);
    k.SchoSubAbs = sel(1);
    EDaten.VerbstVorhanden = vx::test::yes();
    for (const Case& c : {
             Case{"stabiliser at the chimney base", 2, true, 12, 0, "1", 115, "t1232"},
             Case{"silencer in connecting piece 3", 1, false, 11, 3, "23", 98, "t1237 3"},
         }) {
        form().clear_pools();
        // Just one accessory is present in each case, while both records get the same place and
        // section, so the notice must follow the presence marks and Kind.
        k.NLVVorh = c.Stabiliser ? vx::test::yes() : vx::test::no();
        k.NLV.EinbauOrt = sel(c.Place);
        k.NLV.EinbauAbsNr = sel(c.Section);
        k.ASDVorh = c.Stabiliser ? vx::test::no() : vx::test::yes();
        k.ASD[1].EinbauOrt = sel(c.Place);
        k.ASD[1].EinbauAbsNr = sel(c.Section);
        // The placeholder takes the section number and the first letter becomes lower case: "T1237
        // %%" gives "t1237 3".
        st[1237] = "T1237 %%";
        std::int32_t y = 12;
        P_AddNLVASDRow(&form(), y, 16, c.Letters, c.Kind);
        ASSERT_EQ(rows().size(), 1u) << c.Name;
        EXPECT_EQ(rows()[0]->LinkedPage, c.Page) << c.Name;
        EXPECT_EQ(rows()[0]->Text, c.Text) << c.Name;
        EXPECT_EQ(rows()[0]->InfoIds[1], c.Stabiliser ? 8720 : 8710);
    }
    // Neither accessory: nothing.
    form().clear_pools();
    k.NLVVorh = vx::test::no();
    k.ASDVorh = vx::test::no();
    std::int32_t y = 12;
    P_AddNLVASDRow(&form(), y, 16, "123", 1);
    EXPECT_TRUE(rows().empty());
    // With nothing placed y stays at 12, so a following block would start at the same position.
    EXPECT_EQ(y, 12);
}

// ---- filter -----------------------------------------------------------------------

TEST_F(FlueRows, FilterCountsAsOnForAKindAloneAndNeverMarksTheProject)
{
    struct Case {
        std::int32_t Art, Deliverable;
        bool On;
    };
    // Either a chosen kind or deliverable code 2 switches the filter on; only Art -1 together with
    // code 1 leaves it off.
    for (const Case& c : {Case{-1, 1, false}, Case{3, 1, true}, Case{-1, 2, true}, Case{3, 2, true}}) {
        UserCfg.AKFilter[1].Art = sel(c.Art);
        UserCfg.AKFilter[1].NurLieferbare = vx::test::code(c.Deliverable);
        EXPECT_EQ(f_ProductFilterOn(1), c.On) << c.Art << " " << c.Deliverable;
    }
    // The flag and the State below start with values the function must change, so a call that did
    // nothing would fail.
    vx::gPageSwitch.PageMarksModified = true;
    UserCfg.AKFilter[1].TypCol3.State = 5;
    P_AddProductFilterRows(form(), 1);
    EXPECT_FALSE(vx::gPageSwitch.PageMarksModified);
    EXPECT_EQ(UserCfg.AKFilter[1].TypCol3.State, 0);
    EXPECT_EQ(bound(), (std::vector<TValueRec>{&UserCfg.AKFilter[1].NurLieferbare, &UserCfg.AKFilter[1].TypCol3}));
    EXPECT_EQ(row(&UserCfg.AKFilter[1].TypCol3)->ListIds[1], 8056);
    EXPECT_EQ(row(&UserCfg.AKFilter[1].NurLieferbare)->LayoutCode, "N.C");
}

} // namespace
