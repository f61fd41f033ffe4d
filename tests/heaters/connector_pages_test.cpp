/*
 * Opens the product pages of the connecting piece (86 to 93, 176 and 177) and checks their rows,
 * bounds, lists and callbacks against one product in EDaten.AKManE[34]. The fixture's project()
 * builds that product and registers the pages, open() runs a page build, and row() finds a row by
 * the record it edits. User settings, edition, messages and blink marks are globals that a page
 * build reads and partly rewrites. They must therefore be set after project() and before open(),
 * and what a build changed is read afterwards. Some tests call the commit procedures directly
 * instead of typing into a row.
 */
#include "heaters/pages/connector_pages.h"
#include "core/codes/codes.h"

#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "core/environment/folders.h"
#include "core/files/project_state.h"
#include "ui/forms/widgets/value_commit.h"
#include "core/records/working_records.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/flue_product_rows.h"
#include "chimney/product_upkeep.h"
#include "chimney/chimney_service.h"
#include "support/catalogue_lines.h"
#include "heaters/item_product_takeover.h"
#include "heaters/required_cross_section.h"
#include "shell/editions/editions.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/meld_types.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using vx::test::num;
using vx::test::sel;

namespace {

// The two products the pages are tested on: a single-wall pipe, and a
// pipe in a shaft (flue section 1 round, shaft section 2 square) with a
// ventilated annular gap, documents, approvals and designation elements.
enum class Product { SingleWall, PipeInShaft };

// Gives a test a program root, a recording backend and the single-wall product. A test that needs
// another product calls project() again, which also fills the page table anew and resets the
// selection.
class ConnectorPages : public vx::testing::ProgramRootTest {
protected:
    // The base class comes first here and last in TearDown, so the forms and application state are
    // reset while the program root is still in place.
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        project(Product::SingleWall, {});
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        ProgramRootTest::TearDown();
    }
    // Builds strand and product, then makes the pages ready to open. An empty edit is allowed and
    // skipped; otherwise it runs after the defaults, so a case can override any of them.
    void project(Product kind, const std::function<void(TAKManE&)>& edit)
    {
        vx::test::ProjectBuilder b;
        b.strand(1, 1, 1);
        // edit is captured by reference. It stays valid because the builder is finished before
        // project() returns.
        b.verb_product(1, [kind, &edit](TAKManE& p) {
            vx::test::pipe_product(p, 0.15, 0.001, 50);
            p.Kategorie = sel(30001);
            p.Hersteller = sel(0);
            p.Typ = sel(0);
            p.FU = sel(2);
            p.NPH = sel(1);
            // The second section starts as a round one of 0.25 m and is then given form 3. Wall 2
            // is of kind 2, which is why a shell with its own resistance and thickness is filled
            // in here and no layers are.
            if (kind == Product::PipeInShaft) {
                p.Kategorie = sel(33001); // shaft with an inner pipe
                p.QS[2] = vx::test::round_section(0.25);
                p.QS[2].QForm = sel(3);
                p.MArt[2] = sel(2);
                p.Mantel[2].Wdw = num(0.4);
                p.Mantel[2].Dicke = num(0.05);
                p.RiSpaMatE = sel(520);
                p.DownLE1.Text = ">LE_0001";
                p.DownCE.Text = ">CE_0001";
                p.DownZ1.Text = ">Z-7.1-3456";
                p.Schicht(1, 1).Mat = sel(150);
            }
            if (edit) edit(p);
        });
        b.finish();
        // The host forms, the registered pages and the page table all have to be there before
        // open() can go to a page and ask for its form.
        vx::test::recording_host_forms(backend);
        P_RegisterConnectorPages();
        P_FillPageTable(true);
        UiVisible = true;
        SelectedElement = -1;
        // The same element that P() returns, so the pages edit the product that the tests read.
        CurrentAKItem = 34;
    }
    TvxForm& open(int page)
    {
        // The page number is narrowed to eight bits; the highest one used here, 177, still fits.
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        TvxForm* f = f_PageHostForm(page);
        EXPECT_NE(f, nullptr) << page;
        return *f;
    }
    static TAKManE& P() { return EDaten.AKManE[34]; }
    // Searches the rows in use, starting at 1, and compares the bound record. nullptr means that
    // the page placed no row for it, which several tests expect, so a caller that needs the row
    // has to check first.
    static TMV* row(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Kind, layout, first list (0: not checked) and topic of a row.
    static void expect_row(const TMV& r, const char* name, char kind, const std::string& layout, std::int32_t list,
                           std::int32_t info)
    {
        EXPECT_EQ(r.RowKind, kind) << name;
        EXPECT_EQ(r.LayoutCode, layout) << name;
        if (list != 0) {
            EXPECT_EQ(r.ListIds[1], list) << name;
        }
        EXPECT_EQ(r.InfoIds[1], info) << name;
    }
    // Collects the target pages of rows of kind F and E in the order they were placed, so that a
    // comparison of the whole vector also checks the order.
    static std::vector<int> window_pages(TvxForm& f)
    {
        std::vector<int> pages;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == 'F' || f.Rows[i].RowKind == 'E') pages.push_back(f.Rows[i].LinkedPage);
        return pages;
    }
    static std::vector<std::string> glyphs(TvxForm& f)
    {
        std::vector<std::string> g;
        for (int i = 1; i <= f.Buttons.Used; ++i) g.push_back(f.Buttons[i].GlyphName);
        return g;
    }
    // Looks for a part of the text in the hints of the panels in use. This is how the warning
    // T2115 on a narrow gap is found.
    static bool has_picture_hint(TvxForm& f, const std::string& part)
    {
        for (int i = 1; i <= f.Panels.Used; ++i)
            if (f.Panels[i].Hint().find(part) != std::string::npos) return true;
        return false;
    }
    vx::widgets::TRecordingBackend backend;
};

// A smoke test over both products. The row numbers are lower bounds, so added rows do not break
// it; for 176 and 177 a minimum of 0 leaves just the opening and the page number to check.
TEST_F(ConnectorPages, EveryPageOpensOnItsHostFormAndPlacesRows)
{
    struct Case {
        int Page;
        int MinRows;
    };
    for (Product kind : {Product::SingleWall, Product::PipeInShaft}) {
        project(kind, {});
        for (const Case& c : {Case{86, 1}, Case{87, 8}, Case{88, 2}, Case{89, 2}, Case{90, 3}, Case{91, 3},
                              Case{92, 2}, Case{93, 1}, Case{176, 0}, Case{177, 0}}) {
            TvxForm& f = open(c.Page);
            EXPECT_EQ(f.PageNo, c.Page);
            EXPECT_GE(f.Rows.Used, c.MinRows) << c.Page << " " << static_cast<int>(kind);
            EXPECT_EQ(CurrentAKItem, 34) << c.Page;
        }
    }
}

// The fullest product: two sections, all five documents, approvals, a
// designation with its elements and notes, info texts and a maker.
TEST_F(ConnectorPages, FullestProductStaysWithinThePoolsOfItsForms)
{
    // The opening goes through all ten pages with one product that asks for as much as possible. A
    // pool that is full counts the element in Refused, so any count above 0 means a form is too
    // small for its page.
    project(Product::PipeInShaft, [](TAKManE& p) {
        p.Hersteller = sel(7, "Maker");
        p.UeNaHerNr = sel(7);
        p.Typ = sel(3, "Type");
        p.TypInfo.Text = "info";
        p.DownLE2.Text = ">LE_0002";
        p.DownZ2.Text = ">Z-7.1-9999";
        for (TString* t : {&p.BezLE1, &p.BezLE2, &p.BezCE, &p.BezZ1, &p.BezZ2}) t->State = 3;
    });
    DesignationNotes(34, 1) = 30210;
    DesignationNotes(34, 2) = 30216;
    // List setting 3 adds the favourites editor to page 88, which makes that page its fullest.
    UserCfg.VerbHerListe = sel(3);
    for (int page : {86, 87, 88, 89, 90, 91, 92, 93, 176, 177}) {
        // Not every form kind needs to have a form, hence the null check. The counters are cleared
        // before each page, so a refusal is reported for the page that caused it.
        for (int kind = fkE2B; kind <= fkErg1; ++kind)
            if (TvxForm* f = FormTable[kind]) {
                f->Rows.Refused = f->Labels.Refused = f->Panels.Refused = f->Buttons.Refused = 0;
                f->Frames.Refused = f->RowShapes.Refused = f->ColShapes.Refused = 0;
            }
        open(page);
        for (int kind = fkE2B; kind <= fkErg1; ++kind)
            if (const TvxForm* f = FormTable[kind]) {
                // The counts of all seven pools are added up; the message names page and form kind
                // to narrow a failure down.
                EXPECT_EQ(f->Rows.Refused + f->Labels.Refused + f->Panels.Refused + f->Buttons.Refused +
                              f->Frames.Refused + f->RowShapes.Refused + f->ColShapes.Refused,
                          0)
                    << page << "/" << kind << " labels " << f->Labels.Used << " buttons " << f->Buttons.Used;
            }
    }
}

TEST_F(ConnectorPages, ProductPageRowsOfTheSingleWallPipe)
{
    // The build turns 10001 into 30001 and writes it back to the project, so the record changes
    // through the mere opening of the page.
    P().Kategorie = sel(10001); // stored un-normalised
    TvxForm& f = open(87);
    EXPECT_EQ(P().Kategorie.Code, 30001);
    struct Expect {
        const char* Name;
        TValueRec Rec;
        char Kind;
        std::string Layout;
        std::int32_t List, Info;
        TRowProc OnCommit;
    };
    TQuerschnittE& q = P().QS[1];
    for (const Expect& e : {
             // The category list is asked for at run time. The type list 100001 is the one for no
             // maker; with a maker the number grows by ten per maker number.
             Expect{"category", &P().Kategorie, 'A', "N.X2", f_AwlId8012(), 8012, P_OnKategorieChanged},
             Expect{"maker", &P().Hersteller, 'A', "N.X1", 1, 8020, P_OnHerstellerChanged},
             Expect{"type", &P().Typ, 'A', "N.X1", 100001, 8050, P_OnTypChosen},
             Expect{"shape", &q.QFormX, 'A', "N.12", 200, 8200, P_OnQSShapeChosen},
             Expect{"diameter", &q.QX, 'R', "N.R.E", 0, 8210, P_OnInnerSectionChanged},
         }) {
        TMV* r = row(f, e.Rec);
        ASSERT_NE(r, nullptr) << e.Name;
        expect_row(*r, e.Name, e.Kind, e.Layout, e.List, e.Info);
        EXPECT_EQ(r->OnCommit, e.OnCommit) << e.Name;
    }
    // The category offers neither the none row (-1) nor the other row (0).
    EXPECT_DOUBLE_EQ(row(f, &P().Kategorie)->MinValue, 1);
    // Maker from the favourites: the choice list, loaded before it opens.
    EXPECT_EQ(row(f, &P().Hersteller)->OnList, P_LoadFavouritesWithHint);
    EXPECT_EQ(row(f, &P().Hersteller)->ExtraGlyph, "SB_F5ListeFav");
    EXPECT_EQ(row(f, &P().Hersteller)->ListFilter, "#V");
    // Without a maker the type row has no filter button.
    EXPECT_EQ(row(f, &P().Typ)->ExtraGlyph, "");
    // The type row governs the 81 catalogue fields of the flue section.
    AKFieldTable fields;
    // Fills a table with one entry per catalogue column: a pointer to the product field the column
    // belongs to, or monostate for a column without a field.
    P_AKManFieldPtrs(34, 1, f_AKManOuterSection(34), fields);
    // The row's FillRecs end at the first null record. The limit keeps the search from running
    // past index 100 if that end were missing.
    int governed = 0;
    while (governed <= 100 && !(row(f, &P().Typ)->FillRecs[governed] == TValueRec{nullptr})) ++governed;
    // One past the last column with a field, so free columns at the end do not count while those
    // in between do. A last field at index 70, for example, would give 71.
    int expected = 0;
    for (int i = 0; i <= 80; ++i)
        if (!std::holds_alternative<std::monostate>(fields[i])) expected = i + 1;
    // Column by column, a free column taken by the scratch record.
    EXPECT_EQ(governed, expected);
    for (int i = 0; i < expected; ++i) {
        if (std::holds_alternative<std::monostate>(fields[i])) {
            // The scratch record keeps the place of a free column. Left out, it would shift each
            // later column onto the wrong field, and a null record there would end the list early.
            EXPECT_EQ(row(f, &P().Typ)->FillRecs[i], TValueRec(&vx::gConnectorPages.FreeColumn)) << i;
        } else {
            // The entries are pointers of different types, so they are compared as plain
            // addresses; an entry that is no pointer yields nullptr.
            const void* field = std::visit(
                [](auto p) -> const void* {
                    if constexpr (std::is_pointer_v<decltype(p)>) return p;
                    else return nullptr;
                },
                fields[i]);
            EXPECT_EQ(row(f, &P().Typ)->FillRecs[i].address(), field) << i;
        }
    }
    // Wall page 91 and classification page 90, nothing for a second section.
    EXPECT_EQ(window_pages(f), (std::vector<int>{176, 91, 90}));
}

// The list setting chooses the maker list and its glyph, the deliverable filter chooses the
// highest type number, and the maker decides whether the type row has its filter button.
TEST_F(ConnectorPages, MakerListTypeBoundsAndFilterFollowTheConfiguration)
{
    struct Case {
        std::int32_t List, Deliverable, Maker, Makers;
        std::int32_t MakerList, TypeHigh;
        std::string Glyph, TypeGlyph;
    };
    for (const Case& c : {
             // Setting 2 offers maker list 100000 and setting 1 the favourites, list 1. Filter
             // value 1 leaves the type unbounded at 2147483647, while 2 stops it at 10000000.
             Case{2, 1, 7, 7, 100000, 2147483647, "SB_F5ListeOri", "SB_F5Filter"},
             Case{1, 2, 7, 12, 1, 10000000, "SB_F5ListeFav", "SB_F5Filter"},
             Case{1, 1, 0, 0, 1, 2147483647, "SB_F5ListeFav", ""},
         }) {
        project(Product::SingleWall, [&c](TAKManE& p) {
            p.Hersteller = sel(c.Maker, "Maker");
            p.UeNaHerNr = sel(c.Makers);
        });
        UserCfg.VerbHerListe = sel(c.List);
        UserCfg.AKFilter[1].NurLieferbare = vx::test::code(c.Deliverable);
        TvxForm& f = open(87);
        EXPECT_EQ(row(f, &P().Hersteller)->ListIds[1], c.MakerList);
        EXPECT_EQ(row(f, &P().Hersteller)->ExtraGlyph, c.Glyph);
        EXPECT_DOUBLE_EQ(row(f, &P().Typ)->MaxValue, c.TypeHigh);
        EXPECT_EQ(row(f, &P().Typ)->ExtraGlyph, c.TypeGlyph);
        // The list follows UeNaHerNr and not the maker code. Maker 7 with number 7 gives 100071,
        // maker 7 with number 12 gives 100121, and no maker gives 100001.
        EXPECT_EQ(row(f, &P().Typ)->ListIds[1], 100001 + 10 * (c.Maker < 1 ? 0 : c.Makers));
        EXPECT_EQ(row(f, &P().Typ)->ListFilter.substr(0, 1), "V");
    }
}

// The warning depends on the material and on the gap, half the difference between shaft side and
// outside diameter. A side of 0.16 leaves 0.004 m and 0.17 leaves 0.009 m, and both warn for the
// materials 520 and 530. At 0.172 the gap is just 0.01 m and there is no warning, and material 510
// gives none even at 0.004 m.
TEST_F(ConnectorPages, PipeInShaftShowsBothSectionsAndTheAnnularGap)
{
    struct Case {
        std::int32_t Material;
        double Shaft; // m side of the square shaft; the pipe is 0.15 m round
        bool Warning;
    };
    // The pipe's outside diameter is 0.152 m: a 0.172 m shaft leaves 0.01 m.
    for (const Case& c : {Case{520, 0.16, true}, Case{530, 0.17, true}, Case{520, 0.172, false},
                          Case{510, 0.16, false}, Case{520, 0.25, false}}) {
        project(Product::PipeInShaft, [&c](TAKManE& p) {
            p.RiSpaMatE = sel(c.Material);
            p.QS[2].QX = num(c.Shaft);
        });
        TvxForm& f = open(87);
        EXPECT_NE(row(f, &P().QS[1].QX), nullptr);
        EXPECT_NE(row(f, &P().QS[2].QX), nullptr);
        const double gap = f_AKManAnnularGap(34);
        EXPECT_EQ(has_picture_hint(f, "T2115"), c.Warning) << c.Material << " " << c.Shaft << " gap " << gap;
    }
    // The project is still that of the last case, with a shaft of 0.25 m.
    TvxForm& f = open(87);
    // Walls of both sections, the designation and the stamps.
    const std::vector<int> pages = window_pages(f);
    // Just the presence of these pages is asked for, not their order or what else is linked.
    for (int page : {91, 92, 90}) EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end()) << page;
}

// Calls the three commit procedures in turn. ResultsValid is set again before each, so that each
// has to clear it by itself.
TEST_F(ConnectorPages, ChoosingCategoryMakerAndTypeRunsTheUpkeepAndInvalidates)
{
    project(Product::SingleWall, [](TAKManE& p) {
        p.Hersteller = sel(7, "Maker");
        p.Typ = sel(3, "Type");
    });
    open(87);
    ResultsValid = true;
    P_OnHerstellerChanged();
    EXPECT_FALSE(ResultsValid);
    // A type belongs to its maker, so changing the maker clears it.
    EXPECT_EQ(P().Typ.Code, 0);
    ResultsValid = true;
    P_OnKategorieChanged();
    EXPECT_FALSE(ResultsValid);
    ResultsValid = true;
    // Both marks are cleared first, because the earlier calls are not checked for them; choosing a
    // type has to set them.
    ApprovalButtonsBlink = PortalInfoBlink = false;
    P_OnTypChosen();
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(ApprovalButtonsBlink);
    EXPECT_TRUE(PortalInfoBlink);
    // The next build of the block shows them once.
    open(87);
    // The build uses the marks up: it shows the blinking once and clears them, so a later build
    // stays quiet.
    EXPECT_FALSE(ApprovalButtonsBlink);
    EXPECT_FALSE(PortalInfoBlink);
}

TEST_F(ConnectorPages, FavouritesFileOfFixedRowsOnlyPreparesTheEmptyListMessage)
{
    // Three states are tried in a row: no file, an empty file, and the quiet loader on the same
    // empty file. The folder is created first because writing the file would not create it.
    const std::string path = f_UserPath("User_VER.csv");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Missing file: nothing.
    std::filesystem::remove(path);
    // A fresh record, so that a pending message can come from the call under test alone.
    MeldRec = TMeldRec{};
    P_LoadFavouritesWithHint();
    EXPECT_FALSE(MeldRec.pending);
    // A list file without entries: message 20160 prepared, not shown.
    { std::ofstream(path) << ""; }
    P_LoadFavouritesWithHint();
    // Pending means that the record is filled for later display; the text and title are therefore
    // read from it directly.
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.text.substr(0, 6), "M20160");
    EXPECT_EQ(MeldRec.title, "T1171");
    // Quietly: never.
    MeldRec = TMeldRec{};
    P_LoadFavouritesQuiet();
    EXPECT_FALSE(MeldRec.pending);
}

// The catalogue list is there for all three settings. The favourites list and the row of kind B
// belong to setting 3, where both lists stand side by side.
TEST_F(ConnectorPages, FavouritesEditorOnlyForListSetting3)
{
    for (std::int32_t setting : {1, 2, 3}) {
        UserCfg.VerbHerListe = sel(setting);
        TvxForm& f = open(88);
        EXPECT_NE(row(f, &CatalogueListSel), nullptr) << setting;
        EXPECT_EQ(row(f, &FavouritesListSel) != nullptr, setting == 3) << setting;
        bool button = false;
        for (int i = 1; i <= f.Rows.Used; ++i) button = button || f.Rows[i].RowKind == 'B';
        EXPECT_EQ(button, setting == 3) << setting;
        // 129 is the State the program's own build leaves on the list selection.
        EXPECT_EQ(CatalogueListSel.State, 129);
    }
}

TEST_F(ConnectorPages, ClassificationElementsByNorm)
{
    // The string names the elements in the order of the norm, and a norm the function does not
    // know, such as 99, gives an empty one.
    EXPECT_EQ(f_ClassificationElements(12), "1,2,3,5,6,-1,4,-1,13,14,15");
    EXPECT_EQ(f_ClassificationElements(-3), "1,2,5");
    EXPECT_EQ(f_ClassificationElements(99), "");
    project(Product::PipeInShaft, {});
    TvxForm& f = open(90);
    // Which norm applies comes from the set-up, so both outcomes are covered: under norm 12 six
    // value rows must be there, and under -3 the row for XOrt must be missing.
    if (f_ClassificationNorm(34) == 12) {
        for (TValueRec rec : {TValueRec(&P().XOrt), TValueRec(&P().XBrand), TValueRec(&P().XAussen),
                              TValueRec(&P().Tmax), TValueRec(&P().NPH), TValueRec(&P().FU)})
            EXPECT_NE(row(f, rec), nullptr);
        EXPECT_EQ(row(f, &P().Tmax)->ListIds[1] == 8150 || row(f, &P().Tmax)->ListIds[1] == 8151, true);
        EXPECT_DOUBLE_EQ(row(f, &P().Tmax)->MaxValue, 1273);
    } else {
        EXPECT_EQ(f_ClassificationNorm(34), -3); // no designation norm in this set-up
        EXPECT_EQ(row(f, &P().XOrt), nullptr);
    }
}

// The material of the inner layer has a row for both kinds of wall, so its presence does not tell
// them apart. The filter does: VU1 for the first layer row of a layered wall, 1 for the inner
// material of a shell.
TEST_F(ConnectorPages, WallPageLayersOrShellAndRoughness)
{
    struct Case {
        std::int32_t MArt;
        bool InnerMaterialRow;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        project(Product::SingleWall, [&c](TAKManE& p) { p.MArt[1] = sel(c.MArt); });
        TvxForm& f = open(91);
        EXPECT_NE(row(f, &P().MArt[1]), nullptr);
        EXPECT_NE(row(f, &P().IWRauh[1]), nullptr) << c.MArt;
        EXPECT_DOUBLE_EQ(row(f, &P().IWRauh[1])->MaxValue, 0.01);
        TMV* inner = row(f, &P().Schicht(1, 1).Mat);
        // With layers the inner layer's material is the first layer row.
        if (c.InnerMaterialRow) {
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(inner->ListFilter, "1");
        } else {
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(inner->ListFilter, "VU1");
        }
    }
}

TEST_F(ConnectorPages, EditionProductGroupReplacesAForeignMakerAndClearsTheType)
{
    // Maker 7 is not among those edition 110 offers, so opening the page replaces it with 315. The
    // type belonged to the old maker and is cleared in code and text.
    project(Product::SingleWall, [](TAKManE& p) {
        p.Hersteller = sel(7, "Maker");
        p.Typ = sel(3, "Type");
    });
    EditionCode = 110; // offers the connecting pieces of its own makers only
    UserCfg.VerbHerListe = sel(1);
    open(87);
    EXPECT_EQ(P().Hersteller.Code, 315);
    EXPECT_EQ(P().Typ.Code, 0);
    EXPECT_EQ(P().Typ.Text, "");
    // The build also moves the list setting from 1 to 2, so a user setting changes along with the
    // project.
    EXPECT_EQ(UserCfg.VerbHerListe.Code, 2);
    // An allowed maker stays, and so does its type.
    P().Hersteller = sel(67, "Maker");
    P().Typ = sel(3, "Type");
    open(87);
    EXPECT_EQ(P().Hersteller.Code, 67);
    EXPECT_EQ(P().Typ.Code, 3);
    // EditionCode is a global that project() does not reset, so it is put back for the tests that
    // follow.
    EditionCode = 0;
}

TEST_F(ConnectorPages, SecondBuildAfterFillingSidesKeepsTheBlinkMarks)
{
    // One document is enough to put a document button on the page, and its blinking is what the
    // test looks for.
    project(Product::SingleWall, [](TAKManE& p) { p.DownLE1.Text = ">LE_0001"; });
    ApprovalButtonsBlink = true;
    PortalInfoBlink = true;
    // The snap makes the build run twice. If the first run used up the marks, the second would
    // draw the button without blinking, so they have to last until the final one.
    PendingQSSnap = true; // a product was just taken over: the filling snaps and asks for a second build
    TvxForm& f = open(87);
    bool blinking = false;
    for (int i = 1; i <= f.Buttons.Used; ++i)
        if (f.Buttons[i].GlyphName == "SB_Zulassung") blinking = f.Buttons[i].Blink != 0;
    EXPECT_TRUE(blinking);
    // Cleared once the final build has shown it.
    EXPECT_FALSE(ApprovalButtonsBlink);
    // The set page fills the sides of every set on it.
    EXPECT_NE(AfterPageCheck, nullptr);
}

// Product values belong to the project and mark it as modified. The filter is part of UserCfg, so
// committing it must leave the mark alone.
TEST_F(ConnectorPages, AProductValueMarksTheProjectTheFilterDoesNot)
{
    struct Case {
        int Page;
        TValueRec Rec;
        std::string Text;
        bool Modified;
    };
    for (const Case& c : {Case{87, &P().QS[1].QX, "0,2", true},
                          Case{91, &P().IWRauh[1], "0,002", true},
                          Case{89, &UserCfg.AKFilter[1].NurLieferbare, "", false}}) {
        TvxForm& f = open(c.Page);
        TMV* r = row(f, c.Rec);
        ASSERT_NE(r, nullptr) << c.Page;
        P_ActivateElement(&f, r);
        // Cleared after opening and activating, so that just the commit can set it.
        ProjectModified = false;
        // An empty text stands for a row that is set by value; the other two are typed, with the
        // decimal comma.
        if (c.Text.empty()) {
            r->f_SetValue(2);
        } else {
            r->P_SetText(c.Text);
        }
        // Takes no row but works on the active element, so the row must have been activated before
        // its text is set.
        P_CommitActiveElement(true);
        EXPECT_EQ(ProjectModified, c.Modified) << c.Page;
    }
}

// The sample catalogue's concentric product with documents: two
// declarations of performance and the CE document give three buttons, the
// approval offered for download none beside them, the listed one no button.
TEST_F(ConnectorPages, SampleProductWithDocumentsReachesTheDocumentButtons)
{
    // Maker 5 and type 9 are the ones whose catalogue line is read below; a mismatch would leave
    // the product describing another type.
    project(Product::SingleWall, [](TAKManE& p) {
        p.Kategorie = sel(31001);
        p.Hersteller = sel(5, "Maker");
        p.UeNaHerNr = sel(5);
        p.Typ = sel(9, "Type");
    });
    // The table holds pointers into element 34, so it is filled after project() and before the
    // catalogue line is written through it.
    AKFieldTable fields;
    P_AKManFieldPtrs(34, f_AKManFlueSection(34), f_AKManOuterSection(34), fields);
    // The list name follows the rule of the type row: 100001 + 10 * 5 = 100051 for maker 5, and 9
    // is the type. P_AKProductTakeOver comes afterwards because it works on the values just
    // written.
    vx::test::apply_catalogue_line(vx::test::catalogue_line("vbx_SCH.TXT", "100051", 9), 11, fields, true);
    P_AKProductTakeOver(34);
    EXPECT_EQ(P().DownLE1.Text, ">LE_5_0009");
    EXPECT_EQ(P().DownZ2.Text, "<Z-7.4-3402");
    TvxForm& f = open(87);
    int documents = 0;
    // Each comparison adds 0 or 1, so this counts the document buttons.
    for (int i = 1; i <= f.Buttons.Used; ++i) documents += f.Buttons[i].GlyphName == "SB_Zulassung";
    EXPECT_EQ(documents, 3);
    EXPECT_TRUE(f_DocAvailable(34, TProductDoc::Z1));
    // The text of Z2 begins with < where that of LE1 begins with >, and the document counts as not
    // available.
    EXPECT_FALSE(f_DocAvailable(34, TProductDoc::Z2));
}

// The rows of the classification page and the two wall pages of the
// pipe-in-shaft product, row by row.
TEST_F(ConnectorPages, ClassificationAndWallRowsOfThePipeInShaft)
{
    // Covers pages 90, 91 and 92 with one table, so a changed list, topic, bound or callback is
    // reported under the name of its row.
    project(Product::PipeInShaft, {});
    struct Expect {
        int Page;
        const char* Name;
        TValueRec Rec;
        char Kind;
        std::string Layout;
        std::int32_t List, Info;
        double Min, Max;
        TRowProc OnCommit;
        bool Enabled;
    };
    TAKManE& p = P();
    // The largest 32-bit signed number, which the rows that choose from a list carry as their
    // upper bound.
    const double top = 2147483647;
    // The classes are offered from the lists of the norms a new project
    // computes by (8151, 8131, 8153), under the topics of the classes.
    for (const Expect& e : {
             Expect{90, "Tmax", &p.Tmax, 'R', "N.R.E", 8151, 8150, 273, 1273, P_ClearModuleResults1, true},
             Expect{90, "pressure class", &p.NPH, 'A', "N.X1", 8131, 8130, 1, top, P_ClearModuleResults1, true},
             Expect{90, "moisture class", &p.FU, 'A', "N.X1", 8153, 8152, 1, top, P_ClearModuleResults1, true},
             Expect{91, "wall kind 1", &p.MArt[1], 'A', "N.X1", 8500, 8500, 1, top, P_ResetLayerLambdasPart1, true},
             Expect{91, "layer 1 material", &p.Schicht(1, 1).Mat, 'A', "0.12", 8512, 8512, 0, top,
                    P_ClearModuleResults1, true},
             Expect{91, "layer 1 thickness", &p.Schicht(1, 1).Dicke, 'R', "0.4.4", 8522, 8522, 0, 1,
                    P_ClearModuleResults1, true},
             Expect{91, "layer 2 thickness", &p.Schicht(1, 2).Dicke, 'R', "0.4.4", 8522, 8522, 0, 1,
                    P_ClearModuleResults1, false},
             Expect{91, "roughness 1", &p.IWRauh[1], 'R', "N.R.E", 8550, 8550, 0, 0.01, P_ClearModuleResults1, true},
             Expect{92, "wall kind 2", &p.MArt[2], 'A', "N.X1", 8500, 8500, 1, top, P_ResetLayerLambdasPart2, true},
             Expect{92, "shell resistance", &p.Mantel[2].Wdw, 'R', "N.R.E", 0, 8531, 0, 10, P_ClearModuleResults1,
                    true},
             Expect{92, "inner material", &p.Schicht(2, 1).Mat, 'A', "N.X1", 8512, 8512, 0, top,
                    P_ResetLayerLambdasPart2, true},
             Expect{92, "roughness 2", &p.IWRauh[2], 'R', "N.R.E", 8550, 8550, 0, 0.01, P_ClearModuleResults1, true},
         }) {
        // The page is opened anew for each entry, and the row pointer is used up before the next
        // opening places its rows again.
        TvxForm& f = open(e.Page);
        TMV* r = row(f, e.Rec);
        ASSERT_NE(r, nullptr) << e.Name;
        expect_row(*r, e.Name, e.Kind, e.Layout, e.List, e.Info);
        EXPECT_DOUBLE_EQ(r->MinValue, e.Min) << e.Name;
        EXPECT_DOUBLE_EQ(r->MaxValue, e.Max) << e.Name;
        EXPECT_EQ(r->OnCommit, e.OnCommit) << e.Name;
        // The thickness of layer 2 is the one row expected to be read-only; project() itself names
        // a material for layer 1 alone.
        EXPECT_EQ(r->ReadOnly == 0, e.Enabled) << e.Name;
    }
    // The inner layer of the shell takes only the materials of code "1" and
    // fills the roughness.
    TvxForm& f = open(92);
    EXPECT_EQ(row(f, &p.Schicht(2, 1).Mat)->ListFilter, "1");
    EXPECT_EQ(row(f, &p.Schicht(2, 1).Mat)->FillRecs[0], TValueRec(&p.IWRauh[2]));
}

// With maker 7 and type 3 the class comes from the copy in AKManH, 12, and replaces the 10 in the
// product. Without maker and type the product keeps its own 10.
TEST_F(ConnectorPages, ClassificationDescriptorsComeFromTheCatalogueCopyOfACatalogueProduct)
{
    struct Case {
        std::int32_t Maker, Type;
        std::int32_t Expect;
    };
    for (const Case& c : {Case{7, 3, 12}, Case{0, 0, 10}}) {
        project(Product::SingleWall, [&c](TAKManE& p) {
            p.Hersteller = sel(c.Maker, "Maker");
            p.Typ = sel(c.Type, "Type");
            p.Klassifiz = sel(10);
        });
        // Written after project(), which builds the records anew, and before the page opens, since
        // the build does the copying.
        EDaten.AKManH[34].Klassifiz = sel(12);
        open(87);
        EXPECT_EQ(P().Klassifiz.Code, c.Expect) << c.Maker;
    }
}

TEST_F(ConnectorPages, InfoTextOfASet)
{
    // The text of a set has at least two lines; an index of -1 gives an empty text instead of
    // reading a record.
    const std::string t = P_AKManInfoText(34);
    EXPECT_NE(t.find("\r\n"), std::string::npos);
    EXPECT_EQ(P_AKManInfoText(-1), "");
    // The set page shows it beside its letter row.
    TvxForm& f = open(86);
    bool shown = false;
    // The whole caption must equal the text, so a label that shows just a part of it does not
    // count.
    for (int i = 1; i <= f.Labels.Used; ++i) shown = shown || f.Labels[i].Caption() == t;
    EXPECT_TRUE(shown);
}

TEST_F(ConnectorPages, FlippingTheHeightDirectionTwiceRestoresH)
{
    // H is not set here: P_AKGeoHXChanged forms it from magnitude and direction, 1.5 * 1. The
    // length of 2 lies above the rise, so it does not come into play.
    TAKGeoE& g = EDaten.AKGeoE[34];
    g.HX = num(1.5);
    g.HXFak = sel(1);
    g.L = num(2);
    CurrentAKItem = 34;
    P_AKGeoHXChanged();
    EXPECT_DOUBLE_EQ(g.H.Value, 1.5);
    // The flip is run from the product page this time, not from the geometry page.
    open(87);
    P_FlipHXDirection();
    EXPECT_DOUBLE_EQ(g.H.Value, -1.5);
    P_FlipHXDirection();
    EXPECT_DOUBLE_EQ(g.H.Value, 1.5);
}

} // namespace

TEST_F(ConnectorPages, CatalogueListShowsTheMakersOfTheBundledCatalogue)
{
    // The list is filled by its own procedure each time it shows; without
    // the refill request the page showed an empty list.
    for (const char* name : {"vbx_SCH.TX$", "vbx_SCH.IDX"})
        std::filesystem::copy_file(std::string(VX_BUILT_PROG_DIR) + "/" + name, prog + name);
    // The order matters: the files are copied first, the override then makes prog the program
    // folder, and the data files are opened from there last.
    vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
    P_SetProgramFolder();
    f_OpenAllDataFiles();
    for (std::int32_t setting : {2, 3}) {
        UserCfg.VerbHerListe = sel(setting);
        open(88);
        // The list is looked up after each opening, as it is the showing of the page that fills
        // it.
        TMV* list = f_FindElement(&CatalogueListSel);
        ASSERT_NE(list, nullptr);
        std::vector<double> values;
        for (int i = 0; i < list->Items.Count(); ++i) values.push_back(list->Items.f_Item(i).Value);
        // Finding maker 5 also shows that the list is not empty; the check that follows would hold
        // for an empty one too.
        EXPECT_NE(std::find(values.begin(), values.end(), 5.0), values.end()) << "setting " << setting;
        EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return v > 0; }))
            << "setting " << setting << ": makers only, no none or other row";
    }
}

// The set overview, the filter and the stamp page, row by row in every
// edition that changes the connecting-piece lists.
TEST_F(ConnectorPages, OverviewAndFilterPagesRowByRowInEachEdition)
{
    // Two sets are in use although the array goes on, so the page must stop after the second and
    // place no row for the third.
    EDaten.E2B.VManEN = 2;
    EDaten.E2B.VManES[1].Text = "1";
    EDaten.E2B.VManES[2].Text = "2";
    for (std::int32_t edition : {0, 10, 90, 110}) {
        EditionCode = edition;
        TvxForm& overview = open(86);
        for (int n = 1; n <= 2; ++n) {
            TMV* r = row(overview, &EDaten.E2B.VManES[n]);
            ASSERT_NE(r, nullptr) << edition << " set " << n;
            expect_row(*r, "set", 'E', "3.8", 0, 2840);
            EXPECT_EQ(r->LinkedPage, 87) << edition;
            // The rows of all sets lead to page 87, and LinkId tells that page which set to show.
            EXPECT_EQ(r->LinkId, n) << edition;
            EXPECT_TRUE(r->OnCommit == P_NormalizeVManAndRefresh) << edition;
        }
        EXPECT_EQ(row(overview, &EDaten.E2B.VManES[3]), nullptr) << "only the sets in use";

        // Read after the overview was opened, so that opening the filter page is the one step that
        // could change it.
        const bool modified = ProjectModified;
        TvxForm& filter = open(89);
        TFilter& f = UserCfg.AKFilter[1];
        ASSERT_NE(row(filter, &f.NurLieferbare), nullptr) << edition;
        expect_row(*row(filter, &f.NurLieferbare), "deliverable", 'C', "N.C", 0, 8054);
        ASSERT_NE(row(filter, &f.TypCol3), nullptr) << edition;
        expect_row(*row(filter, &f.TypCol3), "third column", 'A', "N.X1", 8056, 8056);
        EXPECT_EQ(ProjectModified, modified) << "the filter belongs to the user";

        TvxForm& stamps = open(93);
        EXPECT_EQ(stamps.PageNo, 93) << edition;
    }
    EditionCode = 0;
}
