// The search pages 83, 111 and 161 as the recording backend builds them: the
// rows bound to the search settings, the clear buttons, the result rows, the
// settings handlers and the take-over of a hit into page 61.
#include "pages/product_search_pages.h"

#include "chimney/product_rules.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "pages/product_search.h"
#include "pages/project_search.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/popups/popups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::sel;

namespace {

// What a row on a search page must be bound to: rec identifies the row, the other members are
// compared with it.
struct RowCase {
    TValueRec rec;
    char kind;
    std::string layout;
    std::int32_t list;
    TRowProc commit;
    double high;
};

// Builds a project with one heat generator of category 10 and fuel 10, registers the search pages
// on a recording backend and supplies short maker lists. The tests then drive the pages through
// the helpers below, which all look at CurrentForm and so need a page opened first.
class SearchPages : public ::testing::Test {
protected:
    // Each row bound to its setting with kind, layout, list, callback and
    // upper bound; no caption with an unfilled placeholder.
    static void expect_rows(const std::vector<RowCase>& cases)
    {
        for (const RowCase& c : cases) {
            // A missing row ends this helper at the assertion below, but not the calling test,
            // because a fatal check only returns from the function it stands in.
            TMV* r = row(c.rec);
            ASSERT_NE(r, nullptr) << c.layout << " " << c.list;
            SCOPED_TRACE(r->f_EditText());
            EXPECT_EQ(r->RowKind, c.kind);
            EXPECT_EQ(r->LayoutCode, c.layout);
            EXPECT_EQ(r->ListIds[1], c.list);
            EXPECT_EQ(r->OnCommit, c.commit);
            // For rows of kind 'S' the bound is not compared, so the 1e300 in their table entry
            // has no effect.
            if (c.kind != 'S') {
                EXPECT_EQ(r->RangeHigh, c.high);
            }
            EXPECT_EQ(r->f_EditText().find("%%"), std::string::npos);
        }
    }
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.werz(1, [](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(10);
            w.Brennstoff = sel(10);
        });
        b.finish();
        vx::test::recording_host_forms(backend);
        P_RegisterSearchPages();
        vx::test::heater_page_table(1);
        // The searches read their product data below this folder, so the hit counts in the tests
        // depend on the fixture files there.
        ProgramFolder = std::string(VX_FIXTURES_DIR) + "/search/";
        auto& s = vx::gProductSearch;
        s.HeaterMakers = {"5;;00;;;;Allgemein;;", "7;;00;;;;Kessel AG;;"};
        s.FlueMakers = {"5;;00;;;;Abgastechnik;;", "7;;00;;;;Keramikwerk;;"};
        // Both lists count as read, so the pages work with the makers given above. Field 1 is the
        // code and field 7 the name: 7 is Kessel AG for heat generators but Keramikwerk for flue
        // products.
        s.HeaterMakersRead = s.FlueMakersRead = true;
    }
    // Runs while backend still exists, as a member of the fixture is destroyed only after
    // TearDown. The forms go first, then the application state.
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    // Returns whatever form is current after the switch, which need not be the requested page;
    // tests that depend on it check PageNo.
    static TvxForm& open(int page)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        return *CurrentForm;
    }
    // Finds a row by the setting it is bound to, not by its position or caption. Rows count from 1
    // to Used, and null means the current page does not offer that setting. Fetch the pointer
    // again after a page is rebuilt.
    static TMV* row(TValueRec rec)
    {
        TvxForm& f = *CurrentForm;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // The button row with the glyph.
    static TMV* button_row(const std::string& glyph)
    {
        TvxForm& f = *CurrentForm;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == 'B' && f.Rows[i].RowGlyph == glyph) return &f.Rows[i];
        return nullptr;
    }
    // Several buttons share the glyph Aw_Loe and differ only in Tag, which holds the number of the
    // setting they clear. With tag 0 the first button with the glyph is returned.
    static TDatSB* button(const std::string& glyph, std::int32_t tag = 0)
    {
        TvxForm& f = *CurrentForm;
        for (int i = 1; i <= f.Buttons.Used; ++i)
            if (f.Buttons[i].GlyphName == glyph && (tag == 0 || f.Buttons[i].Tag == tag)) return &f.Buttons[i];
        return nullptr;
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(SearchPages, HeatGeneratorSearchRowsAreBoundToTheSettings)
{
    TUserCfg& u = UserCfg;
    TvxForm& f = open(83);
    ASSERT_EQ(f.PageNo, 83);
    EXPECT_TRUE(f.Visible()) << "page 83 stands above page 61";
    // The upper bounds are in the units the settings are stored in: 1273 is a temperature in
    // kelvin, and a diameter of 10 is in metres.
    expect_rows({
        {&u.WerzSuchKategorie, 'A', "N.16", 6010, P_CbWerzSearchCategory, 100},
        {&u.WerzSuchHer[1], 'A', "N.16", 200000, P_CbSearchSettingChanged, 999999},
        {&u.WerzSuchHer[3], 'A', "N.16", 200000, P_CbSearchSettingChanged, 999999},
        {&u.WerzSuchFabrikat, 'S', "N.16", 0, P_CbSearchSettingChanged, 1e300},
        {&u.WerzSuchBrennstoff, 'A', "N.16", 6050, P_CbSearchSettingChanged, 999999},
        {&u.WerzSuchJahr, 'A', "N.16", 8731, P_CbSearchSettingChanged, 999999},
        {&u.WerzSuchMerkmal, 'A', "N.16", 8732, P_CbSearchSettingChanged, 999999},
        {&u.WerzSuchQNUG, 'R', "N.R.0", 0, P_CbOutputFrom, 1000},
        {&u.WerzSuchQNOG, 'R', "6.R.E", 0, P_CbOutputTo, 1000},
        {&u.WerzSuchTWUG, 'R', "N.R.0", 0, P_CbTemperatureFrom, 1273},
        {&u.WerzSuchTWOG, 'R', "6.R.E", 0, P_CbTemperatureTo, 1273},
        {&u.WerzSuchPWUG, 'R', "N.R.0", 0, P_CbDraughtFrom, 1000},
        {&u.WerzSuchPWOG, 'R', "6.R.E", 0, P_CbDraughtTo, 1000},
        {&u.WerzSuchDUG, 'R', "N.R.0", 0, P_CbDiameterFrom, 10},
        {&u.WerzSuchDOG, 'R', "6.R.E", 0, P_CbDiameterTo, 10},
    });
    // The lower bound is 273 K, the same value an unusable temperature is cleared to, so a cleared
    // setting still lies within the range.
    EXPECT_EQ(row(&u.WerzSuchTWUG)->RangeLow, 273);
    // The result list: the search fills it, pointing shows the pop-up,
    // choosing takes the hit over.
    auto& s = vx::gProductSearch;
    TMV* list = row(&s.WerzChosenTyp);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RowKind, 'L');
    EXPECT_EQ(list->LayoutCode, "N.X");
    EXPECT_EQ(list->OnList, P_SearchHeaters);
    EXPECT_EQ(list->OnExecute, P_ShowWerzInfo);
    EXPECT_EQ(list->OnCommit, P_WerzSearchTakeOver);
    // Choosing a hit fills these three records in this order: category, maker, type.
    // P_WerzSearchTakeOver works from them, so a changed order would hand it a maker as category.
    EXPECT_TRUE(list->FillRecs[0] == TValueRec(&s.WerzChosenKategorie));
    EXPECT_TRUE(list->FillRecs[1] == TValueRec(&s.WerzChosenHersteller));
    EXPECT_TRUE(list->FillRecs[2] == TValueRec(&s.WerzChosenTyp));
    EXPECT_EQ(list->LinkedPage, 0);
    TMV* search = button_row("SB_Search");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->LayoutCode, "N.P26");
    EXPECT_EQ(search->OnExecute, P_CbStartProductSearch);
}

TEST_F(SearchPages, ClearButtonsAreEnabledOnlyWhileTheirSettingIsSet)
{
    struct Case {
        std::int32_t setting;
        std::function<void(TUserCfg&)> set;
    };
    // For the ranges one bound is enough to count as set: output and diameter are tested with the
    // upper one, temperature and draught with the lower one.
    const Case cases[] = {
        {ssWerzCategory, [](TUserCfg& u) { u.WerzSuchKategorie.Code = 20; }},
        {ssWerzMaker2, [](TUserCfg& u) { u.WerzSuchHer[2].Code = 7; }},
        {ssWerzType, [](TUserCfg& u) { u.WerzSuchFabrikat.Text = "Kessel"; }},
        {ssWerzYear, [](TUserCfg& u) { u.WerzSuchJahr.Code = 2010; }},
        {ssWerzOutput, [](TUserCfg& u) { u.WerzSuchQNOG.Value = 20; }},
        {ssWerzTemperature, [](TUserCfg& u) { u.WerzSuchTWUG.Value = 353; }},
        {ssWerzDraught, [](TUserCfg& u) { u.WerzSuchPWUG.Value = 5; }},
        {ssWerzDiameter, [](TUserCfg& u) { u.WerzSuchDOG.Value = 0.13; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        open(83);
        TDatSB* b = button("Aw_Loe", c.setting);
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->Enabled());
        EXPECT_EQ(b->Width(), 19);
        c.set(UserCfg);
        // The button takes its enabled state when the page is rebuilt, so the setting is changed
        // first, the page refreshed, and the button looked up again.
        P_RefreshPage(false, {});
        b = button("Aw_Loe", c.setting);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->Enabled());
        // Clearing empties the setting and rebuilds the page.
        b->Click();
        EXPECT_FALSE(f_SearchSettingSet(c.setting));
        // Looked up anew instead of using b, because the click has rebuilt the page.
        EXPECT_FALSE(button("Aw_Loe", c.setting)->Enabled());
        // The result row built afterwards takes its choice when left.
        EXPECT_EQ(row(&vx::gProductSearch.WerzChosenTyp)->CommitOnLeave, 1);
    }
    // The draught sign is offered only while a draught bound is set.
    open(83);
    // The loop above cleared the draught bound it had set, so the page starts here without one and
    // the sign row is missing.
    EXPECT_EQ(row(&UserCfg.WerzSuchPWVZ), nullptr);
    UserCfg.WerzSuchPWOG.Value = 10;
    P_RefreshPage(false, {});
    TMV* sign = row(&UserCfg.WerzSuchPWVZ);
    ASSERT_NE(sign, nullptr);
    // Once the row is offered the sign has a definite choice, code 1, although the test never set
    // it.
    EXPECT_EQ(UserCfg.WerzSuchPWVZ.Code, 1);
}

TEST_F(SearchPages, BoundsFollowEachOtherAndUnusableValuesClear)
{
    struct Case {
        const char* what;
        TZahl *changed, *other;
        TRowProc handler;
        double changedValue, otherValue;
        double changedAfter, otherAfter;
    };
    TUserCfg& u = UserCfg;
    // The bound the user has just changed wins and the other one follows. With from at 20 and to
    // at 10, P_CbOutputFrom raises to to 20, while P_CbOutputTo lowers from to 10. An upper bound
    // of 0 means open: from 15 leaves it at 0 and does not raise it.
    const Case cases[] = {
        {"from above to raises to", &u.WerzSuchQNUG, &u.WerzSuchQNOG, P_CbOutputFrom, 20, 10, 20, 20},
        {"to below from lowers from", &u.WerzSuchQNOG, &u.WerzSuchQNUG, P_CbOutputTo, 10, 20, 10, 10},
        {"from below to keeps both", &u.WerzSuchQNUG, &u.WerzSuchQNOG, P_CbOutputFrom, 10, 20, 10, 20},
        {"an open upper bound stays open", &u.WerzSuchQNUG, &u.WerzSuchQNOG, P_CbOutputFrom, 15, 0, 15, 0},
        {"temperature to below from", &u.WerzSuchTWOG, &u.WerzSuchTWUG, P_CbTemperatureTo, 353, 400, 353, 353},
        {"unusable temperature clears to 273 K", &u.WerzSuchTWUG, &u.WerzSuchTWOG, P_CbTemperatureFrom, Undefiniert,
         400, 273, 400},
        {"negative draught clears", &u.WerzSuchPWUG, &u.WerzSuchPWOG, P_CbDraughtFrom, -5, 10, 0, 10},
        {"diameter from above to", &u.WerzSuchDUG, &u.WerzSuchDOG, P_CbDiameterFrom, 0.2, 0.13, 0.2, 0.2},
        {"diameter to below from", &u.WerzSuchDOG, &u.WerzSuchDUG, P_CbDiameterTo, 0.1, 0.13, 0.1, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for every case, so that each handler has to set it itself, also when it leaves
        // both bounds as they are.
        ListCommitOnLeave = false;
        c.changed->Value = c.changedValue;
        c.other->Value = c.otherValue;
        c.handler();
        EXPECT_DOUBLE_EQ(c.changed->Value, c.changedAfter);
        EXPECT_DOUBLE_EQ(c.other->Value, c.otherAfter);
        EXPECT_TRUE(ListCommitOnLeave);
    }
}

TEST_F(SearchPages, ClearingMakerTwoOfThreeMovesTheThirdUp)
{
    TUserCfg& u = UserCfg;
    u.WerzSuchHer[1] = sel(5, "Allgemein");
    u.WerzSuchHer[2] = sel(7, "Kessel AG");
    u.WerzSuchHer[3] = sel(9, "Dritter");
    // The Verw text belongs to the maker at the same index and has to move along with it; left
    // behind, it would stand beside an empty maker.
    u.WerzSuchHerVerw[3].Text = "9";
    open(83);
    TDatSB* clear2 = button("Aw_Loe", ssWerzMaker2);
    ASSERT_NE(clear2, nullptr);
    // Maker 9 is not in the fixture's maker list, so the name found in place 2 afterwards comes
    // with the moved setting and not from a lookup.
    clear2->Click();
    EXPECT_EQ(u.WerzSuchHer[1].Code, 5);
    EXPECT_EQ(u.WerzSuchHer[2].Code, 9);
    EXPECT_EQ(u.WerzSuchHer[2].Text, "Dritter");
    EXPECT_EQ(u.WerzSuchHerVerw[2].Text, "9");
    // Cleared: -1, shown by the rebuilt page as an empty choice (0).
    EXPECT_LE(u.WerzSuchHer[3].Code, 0);
    EXPECT_EQ(u.WerzSuchHer[3].Text, "");
    EXPECT_EQ(u.WerzSuchHerVerw[3].Text, "");
}

TEST_F(SearchPages, ACategoryThatBurnsAnotherFuelClearsTheFuel)
{
    TUserCfg& u = UserCfg;
    struct Case {
        int category, fuel;
        bool kept;
    };
    // Category 50 does not burn fuel 10, so the fuel goes to -1. Categories 10 and 20 match their
    // fuels, and -1, no category chosen, rules out no fuel.
    for (const Case& c : {Case{50, 10, false}, Case{10, 10, true}, Case{20, 20, true}, Case{-1, 10, true}}) {
        SCOPED_TRACE(c.category);
        u.WerzSuchKategorie.Code = c.category;
        u.WerzSuchBrennstoff = sel(c.fuel, "x");
        P_CbWerzSearchCategory();
        EXPECT_EQ(u.WerzSuchBrennstoff.Code, c.kept ? c.fuel : -1);
    }
}

TEST_F(SearchPages, FlueSearchPageClearsTheCorrosionClassAndTakesRequirementsFromTheHeaters)
{
    TUserCfg& u = UserCfg;
    // Set before the page is opened, to show that opening the page alone already clears it, text
    // included.
    u.SchoSuchKorr = sel(2, "V2");
    TvxForm& f = open(111);
    ASSERT_EQ(f.PageNo, 111);
    EXPECT_EQ(u.SchoSuchKorr.Code, -1);
    EXPECT_EQ(u.SchoSuchKorr.Text, "");
    expect_rows({
        {&u.SchoSuchKategorie, 'A', "N.16", 8014, P_CbSearchSettingChanged, 999999},
        {&u.SchoSuchHersteller, 'A', "N.16", 100000, P_CbSearchSettingChanged, 999999},
        {&u.SchoSuchT, 'R', "N.R.E", 0, P_CbFlueTemperatureClass, 1273},
        {&u.SchoSuchNPH, 'A', "N.16", 8734, P_CbSearchSettingChanged, 999999},
        {&u.SchoSuchDW, 'A', "N.16", 8152, P_CbSearchSettingChanged, 999999},
        {&u.SchoSuchSO, 'A', "N.16", 8174, P_CbSearchSettingChanged, 999999},
    });
    TMV* list = row(&vx::gProductSearch.SchoChosenTyp);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->OnList, P_SearchFlueProducts);
    EXPECT_EQ(list->OnExecute, P_ShowSchoInfo);
    EXPECT_EQ(list->OnCommit, P_SchoSearchTakeOver);

    // A gas heater at 160 degC: class at least 433 K; the wood stove's soot
    // fire asks for a resistant product.
    EDaten.WerzE[1].TW[2].Value = 433.7;
    // Feature and condensate get a value beforehand, so the checks below prove that the button
    // clears them and not merely that they were empty.
    u.SchoSuchMerkmal.Code = 2;
    u.SchoSuchDW.Code = 2;
    TMV* b = button_row("SB_Ab_Wer");
    ASSERT_NE(b, nullptr);
    b->P_Execute();
    EXPECT_DOUBLE_EQ(u.SchoSuchT.Value, 433);
    EXPECT_FALSE(f_SearchSettingSet(ssSchoFeature));
    EXPECT_FALSE(f_SearchSettingSet(ssSchoCondensate));
    // The setting holds the pressure class divided by ten as an integer, with 10 as the least
    // class: 0 gives 1, and 40 would give 4.
    EXPECT_EQ(u.SchoSuchNPH.Code, std::max(10, f_WerzPressureClass(1)) / 10);
    EXPECT_EQ(u.SchoSuchSO.Code, std::max(1, f_WerzFuelClassB(1)));
    // The corrosion class is cleared again before the next search.
    u.SchoSuchKorr.Code = 3;
    P_RefreshPage(false, {});
    EXPECT_EQ(u.SchoSuchKorr.Code, -1);
}

TEST_F(SearchPages, AnEditionWithItsOwnFlueProductsOffersNoSearch)
{
    vx::gEdition.EditionCode = 70;
    EDaten.AKManE[CurrentAKItem].Kategorie.Code = 30002;
    // Edition and category together have to cause the restriction. Asserted first, because without
    // it the missing rows below would say nothing about this rule.
    ASSERT_TRUE(f_FlueSearchRestricted());
    open(111);
    EXPECT_EQ(row(&vx::gProductSearch.SchoChosenTyp), nullptr);
    EXPECT_EQ(button_row("SB_Search"), nullptr);
    auto& s = vx::gProductSearch;
    // A complete hit is entered by hand, since the page offers no list to choose from. The
    // take-over itself has to refuse it, and not only the page by leaving the rows out.
    s.SchoChosenKategorie.Code = 1, s.SchoChosenHersteller.Code = 5, s.SchoChosenTyp.Code = 1;
    const TAKManE before = EDaten.AKManE[CurrentAKItem];
    P_SchoSearchTakeOver();
    EXPECT_EQ(CurrentForm->PageNo, 111);
    EXPECT_EQ(EDaten.AKManE[CurrentAKItem].Hersteller.Code, before.Hersteller.Code);
}

TEST_F(SearchPages, AHeatGeneratorHitOpensPage61WithCategoryAndMaker)
{
    struct Case {
        int searchMaker;
        int category, maker, type;
        int makerAfter;
    };
    // A maker chosen in the search goes before the maker of the hit: with none chosen the hit's 5
    // is taken, with 7 chosen the hit's 5 gives way to 7.
    for (const Case& c : {Case{0, 52, 5, 3, 5}, Case{7, 10, 5, 1, 7}}) {
        SCOPED_TRACE(c.category);
        // Each case starts from a newly built project, as the take-over of the case before has
        // changed the heat generator and left page 61 open.
        SetUp();
        UserCfg.WerzSuchHer[1].Code = c.searchMaker;
        open(83);
        // Reset after the page is open, so that a set flag below can only come from the take-over.
        ProjectModified = false;
        auto& s = vx::gProductSearch;
        s.WerzChosenKategorie.Code = c.category, s.WerzChosenHersteller.Code = c.maker, s.WerzChosenTyp.Code = c.type;
        P_WerzSearchTakeOver();
        ASSERT_EQ(CurrentForm->PageNo, 61);
        const TWerzE& w = EDaten.WerzE[1];
        EXPECT_EQ(w.KategorieVorwahl.Code, c.category);
        EXPECT_EQ(w.Kategorie.Code, c.category);
        EXPECT_EQ(w.Hersteller.Code, c.makerAfter);
        EXPECT_EQ(w.Hersteller.Text, c.makerAfter == 5 ? "Allgemein" : "Kessel AG");
        EXPECT_TRUE(ProjectModified);
    }
    // The empty-result row carries no product: nothing happens.
    SetUp();
    open(83);
    auto& s = vx::gProductSearch;
    // Category and maker 0 with type -1 are what the row without a product leaves in the records;
    // the take-over must stay on page 83.
    s.WerzChosenKategorie.Code = 0, s.WerzChosenHersteller.Code = 0, s.WerzChosenTyp.Code = -1;
    P_WerzSearchTakeOver();
    EXPECT_EQ(CurrentForm->PageNo, 83);
}

TEST_F(SearchPages, SearchRowsNeverMarkTheProjectModified)
{
    UserCfg.WerzSuchKategorie.Code = 50;
    open(83);
    // Cleared after the page is open, so both the category handler and the search button are
    // covered by the check below. The settings belong to the user, not to the project.
    ProjectModified = false;
    P_CbWerzSearchCategory();
    TMV* search = button_row("SB_Search");
    ASSERT_NE(search, nullptr);
    search->P_Execute();
    EXPECT_FALSE(ProjectModified);
    // The search ran for the result row: the two hits of the group 50.
    EXPECT_EQ(row(&vx::gProductSearch.WerzChosenTyp)->Items.Count(), 2);
}

TEST_F(SearchPages, InfoPopUpShowsTheUnscrambledValuesWithUnits)
{
    open(83);
    // Maker 7 narrows the search to a single hit, so item 0 below is certain to be the product
    // whose values are expected.
    UserCfg.WerzSuchHer[1].Code = 7;
    P_RefreshPage(false, {});
    TMV* list = row(&vx::gProductSearch.WerzChosenTyp);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.Count(), 1);
    // The row is made the active element before its item is highlighted, the way pointing at a hit
    // in the window would do it.
    P_ActivateElement(CurrentForm, list);
    list->P_Highlight(list->Items.f_Item(0));
    ASSERT_NE(vx::gPopups.WerzInfoForm, nullptr);
    TWerzInfoForm& info = *vx::gPopups.WerzInfoForm;
    EXPECT_TRUE(info.Visible());
    // The width at display differs from the 380 the form is created with, so it is set when the
    // pop-up is shown.
    EXPECT_EQ(info.Width(), 388);
    // Cells are addressed by column, then row: column 0 holds the label, 1 the value and 2 the
    // unit. Row 0 carries the maker as a heading.
    EXPECT_EQ(info.Cell(0, 0).Caption(), "Kessel AG");
    EXPECT_TRUE(info.Cell(0, 0).Font().bold());
    EXPECT_EQ(info.Cell(0, 2).Caption(), "T1748");
    EXPECT_EQ(info.Cell(1, 2).Caption(), "12");
    EXPECT_EQ(info.Cell(2, 2).Caption(), "kW");
    // Draught: the 9th field of the unscrambled tail.
    EXPECT_EQ(info.Cell(0, 6).Caption(), "T1796");
    EXPECT_EQ(info.Cell(1, 6).Caption(), "8");
    EXPECT_EQ(info.Cell(2, 6).Caption(), "Pa");
    // Showing another page closes it.
    open(61);
    // The pop-up is hidden, not destroyed, so info may still be used here. It becomes invalid with
    // the reset below.
    EXPECT_FALSE(info.Visible());
    // Without windows there is no pop-up.
    vx::gPopups.WerzInfoForm.reset();
    // With the form gone and no user interface, the call must return without creating a new one.
    vx::gForms.HasUserInterface = false;
    P_ShowWerzInfo();
    EXPECT_EQ(vx::gPopups.WerzInfoForm, nullptr);
}

// Checks the bare form without the fixture, so the test sets up the backend itself and resets the
// application state at both ends.
TEST(WerzInfoForm, LabelGridAndWindow)
{
    // Declared before the form, so it is destroyed after it; the form's labels need a backend for
    // as long as they exist.
    vx::widgets::TRecordingBackend backend;
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    TWerzInfoForm f;
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(f.Width(), 380);
    EXPECT_EQ(f.Height(), 318);
    EXPECT_EQ(f.BorderStyle, vx::widgets::TBorderStyle::None);
    EXPECT_TRUE(f.StayOnTop);
    // The columns stand one pixel apart: 10 + 150 ends at 160 and the next begins at 161, then 212
    // and 293. The last ends at 373, inside the width of 380.
    const int xs[] = {10, 161, 212, 293};
    const int widths[] = {150, 50, 80, 80};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 8; ++r) {
            // The labels are stored column by column, eight to a column, so column 2, row 3 is
            // label 19.
            const vx::widgets::TLabel& l = *f.InfoLabels[static_cast<std::size_t>(c * 8 + r)];
            EXPECT_EQ(l.Left(), xs[c]);
            EXPECT_EQ(l.Width(), widths[c]);
            EXPECT_EQ(l.Caption(), "");
            // Row 0 has no row above it, and the step from row 0 to row 1 is larger by 6 pixels to
            // set the heading apart. That step is checked after the loop, for the first column.
            if (r > 1) {
                EXPECT_EQ(l.Top() - f.InfoLabels[static_cast<std::size_t>(c * 8 + r - 1)]->Top(), f_LineHeight());
            }
        }
    EXPECT_EQ(f.InfoLabels[1]->Top() - f.InfoLabels[0]->Top(), f_LineHeight() + 6);
    vx::widgets::reset_application_state();
}

} // namespace
