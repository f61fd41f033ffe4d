/*
 * Opens the chimney product, geometry and list pages on recording forms and checks which rows,
 * labels, pictures and links they show and what their callbacks change. The fixture's project()
 * builds a new project and registers the pages; tests then adjust the global records or settings
 * and call open(), which builds the page from them. Rows are found again through the record field
 * they are bound to. Order matters: whatever shapes the rows has to be set after project() and
 * before open().
 */
#include "chimney/pages/product_pages.h"
#include "core/ids/page_ids.h"

#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/walls/materials.h"
#include "chimney/air_gap_rules.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "core/datafiles/compile_sources.h"
#include "core/datafiles/data_files.h"
#include "core/environment/folders.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "texts/lists/element_lists.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/item_product_takeover.h"
#include "modules/soot_fire/soot_fire.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "support/language_files.h"
#include "support/project_builder.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "support/help_window.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using vx::test::num;
using vx::test::sel;

namespace {

// Chimney product kinds the pages are tested on (category codes as the
// catalogue gives them).
enum class Kind { OnePart, ShaftWithPipe, AirShaft };

class ChimneyPages : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        // Gives each test a one-part product; a test that needs another kind calls project()
        // again.
        ProgramRootTest::SetUp();
        project(Kind::OnePart, {});
    }
    void TearDown() override
    {
        // Forms and widget state are cleared before the base class takes down the environment they
        // were built in.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        ProgramRootTest::TearDown();
    }
    // Two strands, one chimney section above their joint: sections 1..3 in
    // one product set and one geometry set unless `sets` splits them.
    void project(Kind kind, const std::function<void(TAKManE&)>& edit, bool extension = false,
                 std::initializer_list<std::string> sets = {})
    {
        vx::test::ProjectBuilder b;
        b.strand(1).strand(1).chimney(2).extension(extension);
        // The same letters go to the product sets and the geometry sets, so a test may compare
        // pages of both kinds with one split.
        if (sets.size() > 0) b.sets(102, sets).sets(112, sets);
        b.chimney_product(1, [kind, &edit](TAKManE& p) {
            // Inside diameter 0.15 m and a wall of 0.001 m give an outside diameter of 0.152 m,
            // which the annular gap test counts on.
            vx::test::pipe_product(p, 0.15, 0.001, 50);
            p.Kategorie = sel(30001);
            p.FU = sel(1);
            p.NPH = sel(10);
            if (kind == Kind::ShaftWithPipe) {
                p.Kategorie = sel(36001);
                p.QS[2] = vx::test::round_section(0.25);
                // Has to follow round_section, which supplies a whole section and would overwrite
                // the shape code.
                p.QS[2].QForm = sel(3);
                p.MArt[2] = sel(2);
                p.RiSpaMatE = sel(520);
            }
            if (kind == Kind::AirShaft) p.Kategorie = sel(31100);
            // The test's own edit runs last, so it wins over the defaults of the kind.
            if (edit) edit(p);
        });
        b.finish();
        // The recording forms and the page registration come before the table is filled; open()
        // later depends on these steps.
        vx::test::recording_host_forms(backend);
        P_RegisterChimneyProductPages();
        P_FillPageTable(true);
        UiVisible = true;
        SelectedElement = -1;
    }
    TvxForm& open(int page, int element = 1)
    {
        // The page is entered through P_GotoPage each time, so a second open() of the same page
        // builds it again from the current records.
        P_GotoPage(static_cast<std::uint8_t>(page), false, true, {}, 0, element);
        TvxForm* f = f_PageHostForm(page);
        EXPECT_NE(f, nullptr) << page;
        return *f;
    }
    // The classification test holds one such reference across project() calls and compares field
    // addresses with it.
    static TAKManE& P() { return EDaten.AKManE[1]; }
    static TMV* row(TvxForm& f, TValueRec rec)
    {
        // Rows count from 1. A field that the page does not show gives nullptr, and tests use that
        // to prove a row absent.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static std::vector<TValueRec> recs(TvxForm& f)
    {
        std::vector<TValueRec> r;
        for (int i = 1; i <= f.Rows.Used; ++i) r.push_back(f.Rows[i].ValueRec);
        return r;
    }
    static std::vector<int> window_pages(TvxForm& f)
    {
        std::vector<int> pages;
        // Rows of kind F and E are the ones that lead to another page.
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == 'F' || f.Rows[i].RowKind == 'E') pages.push_back(f.Rows[i].LinkedPage);
        return pages;
    }
    static std::vector<std::string> label_texts(TvxForm& f)
    {
        std::vector<std::string> t;
        for (int i = 1; i <= f.Labels.Used; ++i) t.push_back(f.Labels[i].Caption());
        return t;
    }
    static bool has_label(TvxForm& f, const std::string& part)
    {
        // A partial match is enough, because a caption may hold more than the text looked for. An
        // empty part matches as soon as there is a label.
        for (const std::string& t : label_texts(f))
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    static bool has_picture(TvxForm& f, const std::string& part)
    {
        for (int i = 1; i <= f.Panels.Used; ++i)
            if (f.Panels[i].Hint().find(part) != std::string::npos)
                return true;
        return false;
    }
    static std::vector<std::string> glyphs(TvxForm& f)
    {
        std::vector<std::string> g;
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(ChimneyPages, EveryPageOpensOnItsHostFormWithTheSetOfTheElement)
{
    for (Kind kind : {Kind::OnePart, Kind::ShaftWithPipe, Kind::AirShaft}) {
        project(kind, {}, false, {"1", "23"});
        for (int page : {102, 103, 104, 105, 106, 108, 109, 110, 112, 113, 114}) {
            TvxForm& f = open(page, 2);
            EXPECT_EQ(f.PageNo, page);
            EXPECT_GE(f.Rows.Used, 1) << page;
            // The sets are kept sorted: the set that holds element 2.
            const bool geo = page >= 112;
            const auto& sets = geo ? EDaten.E2B.SGeoES : EDaten.E2B.SManES;
            // The two assignment pages and the user list do not belong to a single set, so they
            // are left out.
            if (page != page_id::ChimneyProductAssignment && page != page_id::ChimneyGeometryAssignment &&
                page != page_id::ChimneyUserList) {
                // The index is derived from the set texts instead of being fixed: if the first
                // sorted set contains 2 the item must be 1, otherwise 2.
                EXPECT_EQ(CurrentAKItem, sets[1].Text.find('2') != std::string::npos ? 1 : 2) << page;
            }
        }
    }
}

TEST_F(ChimneyPages, ProductPageRowsOfAOnePartProduct)
{
    // The page build itself must turn 10001 into 30001 and write it back to the record.
    P().Kategorie = sel(10001); // stored un-normalised
    TvxForm& f = open(103);
    EXPECT_EQ(P().Kategorie.Code, 30001);
    struct Expect {
        const char* Name;
        TValueRec Rec;
        char Kind;
        std::string Layout;
        std::int32_t List, Info, Low;
        TRowProc OnCommit;
    };
    for (const Expect& e : {
             Expect{"category", &P().Kategorie, 'A', "N.X2", f_AwlId8014(), 8014, 1, P_ChimneyCategoryChanged},
             Expect{"maker", &P().Hersteller, 'A', "N.X1", 1, 8020, -1, P_ChimneyProductCleared},
             Expect{"type", &P().Typ, 'A', "N.X1", 100001, 8050, -1, P_ChimneyProductTakenOver},
         }) {
        TMV* r = row(f, e.Rec);
        // Stops here on a missing row, because the next lines dereference it.
        ASSERT_NE(r, nullptr) << e.Name;
        EXPECT_EQ(r->RowKind, e.Kind) << e.Name;
        EXPECT_EQ(r->LayoutCode, e.Layout) << e.Name;
        EXPECT_EQ(r->ListIds[1], e.List) << e.Name;
        EXPECT_EQ(r->InfoIds[1], e.Info) << e.Name;
        EXPECT_DOUBLE_EQ(r->MinValue, e.Low) << e.Name;
        EXPECT_EQ(r->OnCommit, e.OnCommit) << e.Name;
    }
    // The user's own list with its button to page 104; part 1 of 30001 is "J".
    EXPECT_EQ(row(f, &P().Hersteller)->OnList, P_LoadUserSchListFull);
    EXPECT_EQ(row(f, &P().Hersteller)->OnExtra, P_OpenUserSchListPage);
    EXPECT_EQ(row(f, &P().Hersteller)->ExtraGlyph, "SB_F5ListeFav");
    EXPECT_EQ(row(f, &P().Hersteller)->ListFilter, "#J");
    EXPECT_EQ(row(f, &P().Typ)->ListFilter, "J");
    EXPECT_EQ(row(f, &P().Typ)->ExtraGlyph, ""); // no maker, no filter page
    EXPECT_EQ(row(f, &P().QS[1].QX)->OnCommit, P_ChimneySectionChanged);
    // One part: no kind headings, the wall page of part 1 and the
    // classification page; no second part.
    EXPECT_EQ(row(f, &P().QS[2].QX), nullptr);
    EXPECT_FALSE(has_label(f, f_VerKindText(1, 1, false)));
    const std::vector<int> pages = window_pages(f);
    EXPECT_NE(std::find(pages.begin(), pages.end(), 108), pages.end());
    EXPECT_NE(std::find(pages.begin(), pages.end(), 106), pages.end());
    EXPECT_EQ(std::find(pages.begin(), pages.end(), 109), pages.end());
    P_ChimneyProductRows(f, 1);
    EXPECT_NE(PageCaptionOverride.find("355"), std::string::npos) << PageCaptionOverride;
}

TEST_F(ChimneyPages, PartBlocksFollowTheCategory)
{
    struct Case {
        Kind K;
        bool Part2Rows, Headings;
        std::vector<int> Pages; // wall pages in order
    };
    for (const Case& c : {Case{Kind::OnePart, false, false, {108}}, Case{Kind::ShaftWithPipe, true, true, {108, 109}},
                          Case{Kind::AirShaft, true, true, {108, 109}}}) {
        project(c.K, {});
        TvxForm& f = open(103);
        EXPECT_EQ(row(f, &P().QS[2].QX) != nullptr, c.Part2Rows) << static_cast<int>(c.K);
        // An empty heading text would match any label, so it is counted as no heading.
        EXPECT_EQ(has_label(f, f_VerKindText(1, 2, false)) && !f_VerKindText(1, 2, false).empty(), c.Headings)
            << static_cast<int>(c.K);
        std::vector<int> walls;
        // Keeps just the two wall pages, since the page also links to others such as 106.
        for (int p : window_pages(f))
            if (p == page_id::ChimneyFlueGasPath || p == page_id::ChimneyAirPath) walls.push_back(p);
        EXPECT_EQ(walls, c.Pages) << static_cast<int>(c.K);
        // A part-2 row exists once: the air-shaft block replaces the plain one.
        int count = 0;
        for (const TValueRec& r : recs(f)) count += r == TValueRec(&P().QS[2].QX) ? 1 : 0;
        EXPECT_LE(count, 1);
    }
}

// An edition with its own chimney maker offers only that maker's group:
// a maker outside it is replaced by the group's first, the type cleared.
TEST_F(ChimneyPages, EditionProductGroupReplacesAForeignMaker)
{
    EditionCode = 10; // the partner edition, chimney maker 11
    StartProjectPending = false;
    P().Hersteller = sel(5, "Other");
    P().Typ = sel(20, "Type");
    // Setting 1 does not survive the build under this edition: the page stores 2 and shows the
    // other list glyph with no callback behind it.
    UserCfg.SchoHerListe = sel(1);
    TvxForm& f = open(103);
    EXPECT_EQ(P().Hersteller.Code, 11);
    EXPECT_EQ(P().Hersteller.State, 129);
    EXPECT_EQ(P().Typ.Code, 0);
    EXPECT_EQ(UserCfg.SchoHerListe.Code, 2);
    EXPECT_EQ(row(f, &P().Hersteller)->ListIds[1], 100000);
    EXPECT_EQ(row(f, &P().Hersteller)->ExtraGlyph, "SB_F5ListeOri");
    EXPECT_EQ(row(f, &P().Hersteller)->OnExtra, NoCallback);
    // The type list is that of the product group, offset by 110 from the plain list 100001.
    EXPECT_EQ(row(f, &P().Typ)->ListIds[1], 100001 + 110);
    EXPECT_EQ(row(f, &P().Typ)->ExtraGlyph, "SB_F5Filter");
    // The partner edition marks the filter letters.
    EXPECT_EQ(row(f, &P().Typ)->ListFilter, "J9");
}

TEST_F(ChimneyPages, MakerRunAndDeliverableFilterShapeTheTypeRow)
{
    struct Case {
        std::int32_t Maker, Run, Deliverable;
        std::string Filter;
        double High;
    };
    // Among these cases W is added just for maker 321 with run 2. The case with NurLieferbare at 2
    // keeps the letter J but has an upper limit of 10000000 instead of the largest 32-bit integer.
    for (const Case& c : {Case{321, 2, 1, "JW", 2147483647}, Case{321, 1, 1, "J", 2147483647},
                          Case{320, 2, 2, "J", 10000000}}) {
        project(Kind::OnePart, [&c](TAKManE& p) { p.Hersteller = sel(c.Maker, "Maker"); });
        EDaten.KonzepE.LageVerlauf = sel(c.Run);
        UserCfg.AKFilter[2].NurLieferbare = vx::test::code(c.Deliverable);
        TvxForm& f = open(103);
        EXPECT_EQ(row(f, &P().Typ)->ListFilter, c.Filter) << c.Maker << " " << c.Run;
        EXPECT_DOUBLE_EQ(row(f, &P().Typ)->MaxValue, c.High);
        EXPECT_EQ(row(f, &P().Typ)->OnExtra, P_OpenSchListPage105);
    }
}

TEST_F(ChimneyPages, AnnularGapWarningFollowsModeGapAndNorm)
{
    // Half the difference between shaft and pipe is the gap: 0.162 gives 0.005 m and 0.16 gives
    // 0.004 m, both under 0.01, while 0.2 gives 0.024 m. Mode 500 shows no warning even at 0.004
    // m.
    struct Case {
        std::int32_t Mode;
        double Shaft; // m, square; the pipe is 0.152 m outside
        bool Warning;
    };
    // Installation norm off: the warning below 0.01 m of a ventilated gap.
    for (const Case& c : {Case{520, 0.162, true}, Case{530, 0.16, true}, Case{520, 0.2, false},
                          Case{500, 0.16, false}}) {
        project(Kind::ShaftWithPipe, [&c](TAKManE& p) {
            p.RiSpaMatE = sel(c.Mode);
            p.QS[2].QX = num(c.Shaft);
        });
        CommonData2.UseAnlagenNorm[1] = vx::test::code(1);
        TvxForm& f = open(103);
        ASSERT_NE(row(f, &P().RiSpaMatE), nullptr);
        EXPECT_EQ(row(f, &P().RiSpaMatE)->OnCommit, P_UpdateChimneyGaps);
        // The mode is read again after the page is open, because the build can replace it with the
        // mode of the set's first section.
        EXPECT_EQ(has_picture(f, "T2115"), c.Warning && (P().RiSpaMatE.Code == 520 || P().RiSpaMatE.Code == 530))
            << c.Mode << " " << c.Shaft << " gap " << f_AKManAnnularGap(1);
    }
}

// The build gives the product the gap mode of its set's first section.
TEST_F(ChimneyPages, ProductPageTakesTheGapModeOfItsFirstSection)
{
    project(Kind::ShaftWithPipe, [](TAKManE& p) { p.RiSpaMatE = sel(520); });
    // Three sections carry 510 against the product's 520, so a product that reads 510 afterwards
    // has taken it from them.
    for (int c = 1; c <= 3; ++c) EDaten.RiSpaMatB[c] = 510;
    open(103);
    EXPECT_EQ(P().RiSpaMatE.Code, 510);
}

TEST_F(ChimneyPages, DesignationRowOpensTheSootFirePageWhenThatDesignIsDone)
{
    TvxForm& f = open(103);
    // Which page is expected depends on what f_IvsSootFireOk returns at run time, so the test
    // holds for either answer.
    const bool sootFire = f_IvsSootFireOk();
    const std::vector<int> pages = window_pages(f);
    EXPECT_NE(std::find(pages.begin(), pages.end(), sootFire ? 107 : 106), pages.end());
}

TEST_F(ChimneyPages, TakeOverMarksShowOnceAndSurviveTheDimensionRebuild)
{
    project(Kind::OnePart, [](TAKManE& p) {
        p.Hersteller = sel(7, "Maker");
        p.Typ = sel(3, "Type");
    });
    open(103);
    // Raised first, since the flag could otherwise be false already and the check would prove
    // nothing.
    ResultsValid = true;
    P_ChimneyProductTakenOver();
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(ApprovalButtonsBlink);
    EXPECT_TRUE(PortalInfoBlink);
    // The next build takes the two blink marks over: they are cleared, and the approval mark is
    // kept in SavedApprovalBlink for a rebuild of the dimensions.
    open(103);
    EXPECT_FALSE(ApprovalButtonsBlink);
    EXPECT_FALSE(PortalInfoBlink);
    EXPECT_TRUE(vx::gApprovalRows.SavedApprovalBlink);
    // The build leaves the dimension fill as its rebuild check.
    EXPECT_NE(AfterPageCheck, nullptr);
}

TEST_F(ChimneyPages, CallbacksRunTheUpkeepAndInvalidateResults)
{
    project(Kind::OnePart, [](TAKManE& p) {
        p.Hersteller = sel(7, "Maker");
        p.Typ = sel(3, "Type");
    });
    open(103);
    // P_ChimneyProductCleared runs last, as the check after the loop reads the type it removes.
    for (TRowProc cb : {P_ChimneyCategoryChanged, P_ChimneySectionChanged, P_ChimneySetsChanged,
                        P_ChimneyGeoSetsChanged, P_ChimneyWidthsChanged, P_ChimneyProductCleared}) {
        // Raised before each call so that one callback's effect cannot cover for another's.
        ResultsValid = true;
        cb();
        EXPECT_FALSE(ResultsValid);
    }
    EXPECT_EQ(P().Typ.Code, 0); // clearing the maker clears the type
}

TEST_F(ChimneyPages, InfoButtonsAskTheHelpWindow)
{
    project(Kind::OnePart, [](TAKManE& p) {
        p.HerstInfo.Text = "maker line";
        p.TypInfo.Text = "type info";
        p.Typ = sel(3, "Type");
    });
    // No page is opened here, so the item that the info buttons refer to is chosen by hand.
    CurrentAKItem = 1;
    vx::test::HelpWindow help(false);
    vx::sch::P_ShowMakerInfo();
    EXPECT_TRUE(help.form().Visible()) << "the maker sheet";
    // Hidden again, otherwise the window left open by the maker info would satisfy the second
    // check.
    help.form().Hide();
    vx::sch::P_ShowTypeInfo();
    EXPECT_TRUE(help.form().Visible()) << "the type's field help";
}

// ---- page 106 ---------------------------------------------------------------------------------

TEST_F(ChimneyPages, ClassificationEntriesPerNorm)
{
    // The text is compared as a whole, so the order of the entries counts as well as the entries;
    // norm 13 yields an empty one.
    struct Case {
        int Norm;
        std::string Elements;
    };
    for (const Case& c : {Case{-3, "1,2,5"}, Case{-2, "1,2,5,6,-1,4,8,7"}, Case{-1, "1,2,5,7"},
                          Case{10, "1,2,5,11,12,-1,4"}, Case{11, "1,2,5,6,-1,4,8"},
                          Case{12, "1,2,3,5,6,-1,4,-1,13,14,15"}, Case{13, ""}})
        EXPECT_EQ(f_SchoClassificationElements(c.Norm), c.Elements) << c.Norm;
}

// The rows of page 106 in order, by the norm the flue layer's material
// and the classification setting give.
TEST_F(ChimneyPages, ClassificationPageRowsFollowTheNorm)
{
    // With Klass 0 material 150 gives norm -3, with Klass 1 the same material gives 12; the rows
    // between vary the material alone.
    struct Case {
        std::int32_t Klass, Material;
        int Norm;
        std::vector<TValueRec> Rows;
    };
    TAKManE& p = P();
    const Case cases[] = {
        {0, 150, -3, {&p.Tmax, &p.NPH, &p.FU}},
        {1, 500, -2, {&p.Tmax, &p.NPH, &p.FU, &p.Korr, &p.RussB, &p.XC, &p.XL}},
        {1, 250, 10, {&p.Tmax, &p.NPH, &p.FU, &p.XV, &p.XLMat, &p.XLDicke, &p.RussB, &p.XC}},
        {1, 350, 11, {&p.Tmax, &p.NPH, &p.FU, &p.Korr, &p.RussB, &p.XC, &p.XL}},
        {1, 150, 12, {&p.Tmax, &p.NPH, &p.FU, &p.Korr, &p.RussB, &p.XC, &p.XOrt, &p.XBrand, &p.XAussen}},
    };
    // Page 106 may show further rows; filtering by this list leaves the fields whose presence and
    // order the test compares for each norm.
    const std::vector<TValueRec> all = {&p.Tmax, &p.NPH, &p.FU, &p.Korr, &p.RussB, &p.XC, &p.XL, &p.XV,
                                        &p.XLMat, &p.XLDicke, &p.XOrt, &p.XBrand, &p.XAussen};
    for (const Case& c : cases) {
        project(Kind::OnePart, [&c](TAKManE& q) { q.Schicht(1, 1).Mat = sel(c.Material); });
        CommonData0.AlterSystemKlass[2] = sel(c.Klass);
        TvxForm& f = open(106);
        EXPECT_EQ(f_DesignationNorm(1), c.Norm);
        std::vector<TValueRec> got;
        for (const TValueRec& r : recs(f))
            if (std::find(all.begin(), all.end(), r) != all.end()) got.push_back(r);
        EXPECT_EQ(got, c.Rows) << c.Norm;
        for (const TValueRec& r : got) EXPECT_EQ(row(f, r)->OnCommit, P_InputChanged) << c.Norm;
    }
    // The project still stands at the last case, norm 12, the one among these that shows XOrt.
    EXPECT_NE(row(open(106), &p.XOrt)->Caption.find("719"), std::string::npos);
}

TEST_F(ChimneyPages, ClassificationToggleOnlyOutsideIndustry)
{
    for (bool industrial : {false, true}) {
        project(Kind::OnePart, {});
        // Code 2 stands for industry here; the toggle is recognised by its glyph SB_Details.
        EDaten.KonzepE.HausIndustrie = sel(industrial ? 2 : 1);
        TvxForm& f = open(106);
        const std::vector<std::string> g = glyphs(f);
        EXPECT_EQ(std::find(g.begin(), g.end(), "SB_Details") != g.end(), !industrial);
    }
}

// ---- pages 108, 109 ---------------------------------------------------------------------------

TEST_F(ChimneyPages, WallPagesBindTheWallOfTheirPart)
{
    project(Kind::ShaftWithPipe, {});
    for (int part : {1, 2}) {
        // 107 + part gives page 108 for part 1 and 109 for part 2.
        TvxForm& f = open(107 + part);
        ASSERT_NE(row(f, &P().MArt[part]), nullptr) << part;
        EXPECT_EQ(row(f, &P().MArt[part])->InfoIds[1], 8500);
        ASSERT_NE(row(f, &P().IWRauh[part]), nullptr) << part;
        EXPECT_DOUBLE_EQ(row(f, &P().IWRauh[part])->MaxValue, 0.1);
        EXPECT_EQ(row(f, &P().IWRauh[part])->OnCommit, P_InputChanged);
    }
    // A roughness left to the program follows the inner layer's material.
    for (int part : {1, 2}) {
        P().Schicht(part, 1).Mat = sel(150);
        // A value that is wrong on purpose, and above the row's limit of 0.1; the page must
        // replace it, since state 3 leaves the roughness to the program.
        P().IWRauh[part].Value = 0.5;
        P().IWRauh[part].State = 3;
        open(107 + part);
        EXPECT_DOUBLE_EQ(P().IWRauh[part].Value, f_MaterialRoughness(150)) << part;
    }
}

// Choosing the inner material of a shell wall sets the roughness of that
// material: the roughness row was emptied by every choice, and the input
// check then asked for a roughness the user never took away. The material
// shows its name.
TEST_F(ChimneyPages, ChoosingTheInnerMaterialSetsItsRoughness)
{
    project(Kind::ShaftWithPipe, {});
    TvxForm& f = open(109);
    TMV* material = row(f, &P().Schicht(2, 1).Mat);
    ASSERT_NE(material, nullptr);
    // The material list as the program ships it.
    std::string error;
    // The language files are compiled into the test's program folder and read from there before
    // the selection lists are loaded.
    ASSERT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
    ProgramFolder = prog;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_selection_lists());
    P_FillWorkingList({8512}, "1", "", false);
    // A copy, because AwWorkList is a shared working list that other list fills overwrite.
    const std::vector<std::string> lines = AwWorkList;
    int chosen = 0;
    for (const std::string& line : lines) {
        // One line is put into an emptied list at a time, so the chosen item is certain to belong
        // to the line being tested.
        material->Items.P_ClearItems();
        const int index = f_AddListLine(material->Items, line, -1, false);
        TvxMultiEditItem& item = material->Items.f_Item(index);
        const int code = static_cast<int>(item.Value);
        // Lines with a negative value are passed over and do not count as chosen materials.
        if (code < 0) continue;
        // Made undefined before each choice, so a roughness left by the line before cannot pass
        // for the new one.
        P().IWRauh[2].Value = Undefiniert;
        material->P_Choose(item);
        EXPECT_EQ(P().Schicht(2, 1).Mat.Code, code) << line;
        EXPECT_DOUBLE_EQ(P().IWRauh[2].Value, f_MaterialRoughness(code)) << line;
        ++chosen;
        // The liners of system chimneys (the default of a three-wall
        // chimney) read as what they are, not as glass.
        if (code == 300) EXPECT_NE(P().Schicht(2, 1).Mat.Text.find("Keramik"), std::string::npos) << line;
    }
    // The inner materials of a pipe: ceramics, plastic, steels, aluminium.
    EXPECT_GE(chosen, 8);
}

// ---- pages 102, 112 ---------------------------------------------------------------------------

TEST_F(ChimneyPages, SetPagesPutTheExtensionFirst)
{
    for (bool extension : {false, true}) {
        project(Kind::OnePart, {}, extension, {"1", "23"});
        for (int page : {102, 112}) {
            TvxForm& f = open(page);
            std::vector<std::int32_t> ids;
            for (int i = 1; i <= f.Rows.Used; ++i)
                if (f.Rows[i].RowKind == 'E') ids.push_back(f.Rows[i].LinkId);
            // Entry 33 is the extension piece; it has to precede the two ordinary sets.
            const std::vector<std::int32_t> want = extension ? std::vector<std::int32_t>{33, 1, 2}
                                                             : std::vector<std::int32_t>{1, 2};
            EXPECT_EQ(ids, want) << page;
            if (extension) {
                // State 129 is checked on the record that belongs to the page: product sets for
                // 102, geometry sets for 112.
                EXPECT_EQ((page == page_id::ChimneyProductAssignment ? EDaten.E2B.SManES : EDaten.E2B.SGeoES)[33].State,
                          129);
            }
            for (int i = 1; i <= f.Rows.Used; ++i)
                if (f.Rows[i].RowKind == 'E') {
                    // Set rows lead to the next page number: 102 to 103 and 112 to 113.
                    EXPECT_EQ(f.Rows[i].LinkedPage, page + 1);
                }
        }
    }
}

// ---- page 113 ---------------------------------------------------------------------------------

TEST_F(ChimneyPages, GeometryPageDerivesMagnitudeAndSign)
{
    project(Kind::OnePart, {});
    // Stored with its sign; opening the page must split it into 6 in HX and -1 in HXFak.
    EDaten.AKGeoE[1].H = num(-6.0);
    TvxForm& f = open(113);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].HX.Value, 6.0);
    EXPECT_EQ(EDaten.AKGeoE[1].HXFak.Code, -1);
    ASSERT_NE(row(f, &EDaten.AKGeoE[1].HX), nullptr);
    EXPECT_EQ(row(f, &EDaten.AKGeoE[1].HX)->OnCommit, P_SchoHXChanged);
    EXPECT_EQ(row(f, &EDaten.AKGeoE[1].L)->OnCommit, P_SchoLChanged);
    EXPECT_EQ(row(f, &EDaten.AKGeoE[1].L)->InfoIds[1], 8704);
    const std::vector<int> pages = window_pages(f);
    EXPECT_NE(std::find(pages.begin(), pages.end(), 114), pages.end());
}

TEST_F(ChimneyPages, GeometryPictureAndSectionLabelFollowTheLetters)
{
    struct Case {
        std::initializer_list<std::string> Sets;
        int Element;
        std::string Picture;
        std::string Label; // message id in the synthetic texts, empty for none
    };
    // Two strands: the strand-count letter is "2".
    const Case cases[] = {
        {{"2", "13"}, 2, "SchoHL2MfB", "41073"},
        {{"123"}, 1, "SchoHL12MfB", "41072"},
        {{"13", "2"}, 1, "SchoHL1Mfb", "41072"},
    };
    for (const Case& c : cases) {
        project(Kind::OnePart, {}, false, c.Sets);
        TvxForm& f = open(113, c.Element);
        // CurrentAKItem is set by opening the page, so the picture name can be asked for only
        // afterwards.
        EXPECT_EQ(f_SchoGeoPictureName(CurrentAKItem), c.Picture) << c.Element;
        EXPECT_TRUE(has_label(f, "41" + c.Label.substr(2))) << c.Label;
        // No label may keep a %% placeholder, whichever message was chosen.
        for (const std::string& t : label_texts(f)) EXPECT_EQ(t.find("%%"), std::string::npos) << t;
    }
}

// A chimney of a single section without an extension piece needs no note
// on the sections the data apply to.
TEST_F(ChimneyPages, ASingleSectionChimneyGetsNoSectionNote)
{
    // project() cannot be used: it builds two strands and more than one chimney section. Its
    // registration steps are therefore repeated here.
    vx::test::ProjectBuilder b;
    b.strand(1).chimney(1);
    b.finish();
    vx::test::recording_host_forms(backend);
    P_RegisterChimneyProductPages();
    P_FillPageTable(true);
    ASSERT_EQ(f_SchoSectionCount(), 1);
    TvxForm& f = open(113);
    for (const std::string& t : label_texts(f)) EXPECT_EQ(t.find("41073"), std::string::npos) << t;
    EXPECT_EQ(f_SchoGeoPictureName(1), "SchoHLEfb"); // one heat generator
}

// ---- page 114 and 104 -------------------------------------------------------------------------

TEST_F(ChimneyPages, FittingsPageRowsFollowTheEdition)
{
    for (int edition : {0, 90}) {
        project(Kind::OnePart, {});
        // Set after project() and before open(), because the rows are chosen while the page is
        // built.
        EditionCode = edition;
        TvxForm& f = open(114);
        // Edition 90 loses the row bound to Wid[5] but keeps the one for Wid[1].
        const bool second = row(f, &EDaten.AKGeoE[1].Wid[5].Anz) != nullptr;
        EXPECT_NE(row(f, &EDaten.AKGeoE[1].Wid[1].Anz), nullptr);
        EXPECT_EQ(second, edition != 90) << edition;
    }
}

TEST_F(ChimneyPages, UserListPageOffersTheOwnListOnlyWithSetting3)
{
    for (std::int32_t setting : {1, 3}) {
        project(Kind::OnePart, {});
        UserCfg.SchoHerListe = sel(setting);
        TvxForm& f = open(104);
        TMV* all = row(f, &CatalogueListSel);
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(all->OnList, P_ListType100000);
        EXPECT_EQ(all->ListFilter, "+STUABCIJ");
        if (setting == 3) {
            EXPECT_EQ(all->RowHeight, 100);
        }
        EXPECT_EQ(row(f, &FavouritesListSel) != nullptr, setting == 3);
        // The copy row is found through its callback rather than through a bound field.
        bool copy = false;
        for (int i = 1; i <= f.Rows.Used; ++i) copy = copy || f.Rows[i].OnExecute == P_CopySchToUserList;
        EXPECT_EQ(copy, setting == 3);
        EXPECT_NE(vx::gPageSwitch.UserListFile.find("User_SCH.csv"), std::string::npos);
    }
}

// The copy button puts the makers chosen in the full list into the user's
// own list and saves it in the user's folder.
TEST_F(ChimneyPages, CopiedMakersAreSavedInTheUsersChimneyList)
{
    std::vector<std::string> messages;
    ASSERT_TRUE(vx::compile_source_file(std::string(VX_SOURCE_DIR) + "/data/catalogues/vbx_SCH.TXT", prog,
                                        messages));
    // The compiled catalogue lies in prog, so ProgramFolder must point there before the data files
    // are opened.
    ProgramFolder = prog;
    for (int file = 3; file <= 12; ++file) f_OpenDataFile(file);
    // Setting 3 is what brings the user's list and the copy row onto page 104.
    UserCfg.SchoHerListe = sel(3);
    TvxForm& f = open(104);
    TMV* all = row(f, &CatalogueListSel);
    ASSERT_NE(all, nullptr);
    ASSERT_NE(row(f, &FavouritesListSel), nullptr);
    TListElement e = all->f_ListElement();
    // The list is filled first, then handed to the list box; without both steps there would be no
    // entry to select.
    P_RefreshInputElementList(e);
    all->P_SyncListBox();
    // Looks up the entry with value 11, the maker whose line must begin the saved file.
    const int at = all->Items.f_IndexOfValue(true, 11);
    ASSERT_GE(at, 0);
    ASSERT_NE(all->ListBox(), nullptr);
    all->ListBox()->SetSelected(at, true);
    P_CopySchToUserList();
    std::ifstream in(f_UserPath("User_SCH.csv"), std::ios::binary);
    ASSERT_TRUE(in.good()) << f_UserPath("User_SCH.csv");
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind from position 0 tests the beginning alone, so the first line must start with 11 and a
    // semicolon.
    EXPECT_EQ(saved.rfind("11;", 0), 0u) << saved;
    // Closes the files opened above before the test folder is taken down.
    f_CloseAllDataFiles();
}

} // namespace
