/*
 * Checks the page table from both ends: the fixed rows of `kPageTable` and the run-time records in
 * `Abla` that `P_FillPageTable` writes from them and from the current project. The usual path is
 * to build a project, register page builders if opening matters, fill the table, then read `Abla`
 * or ask `f_PageCanOpen`. Passing true asks for a full fill and false for a refresh that keeps
 * run-time fields. The project, `Abla`, `EditionCode`, `CurrentForm` and `CurrentWerz` are global,
 * so the order of steps inside a test matters and tests that change the last three set them back
 * at the end.
 */
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "shell/editions/editions.h"
#include "tests/support/project_builder.h"
#include "texts/captions/composite_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "shell/shell_service.h"
#include "ui/ui_service.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using vx::THostForm;

namespace {

// The tests compare the addresses of these two functions, so empty bodies are enough; two are
// needed to show that neighbouring pages keep separate builders.
void some_builder(TvxForm&) {}
void other_builder(TvxForm&) {}

// A project with one heat generator, one connecting-piece section, one chimney
// section and one node, or with several of each.
void single_project()
{
    vx::test::ProjectBuilder b;
    b.strand(1, 2, 1).chimney(1).finish();
}
void multi_project()
{
    vx::test::ProjectBuilder b;
    b.strand(2).strand(1, 1, 2).chimney(2).finish();
}

// Every test starts from the project with several of each item; a test that needs the single shape
// calls `single_project` itself and must then fill the table again, because captions and parents
// are worked out during the fill.
class PageTable : public ::testing::Test {
protected:
    void SetUp() override { multi_project(); }
};

TEST_F(PageTable, ProjectsHaveTheShapesTheTestsNeed)
{
    // Guards the other tests: if the builder stopped giving more than one of an item, the shape
    // tests below would exercise the single branch twice.
    EXPECT_GT(f_WerzCount(), 1);
    EXPECT_GT(f_VerbSectionCount(-1), 1);
    EXPECT_GT(f_SchoSectionCount(), 1);
    EXPECT_GT(f_NodeCount(), 1);
    single_project();
    EXPECT_EQ(f_WerzCount(), 1);
    EXPECT_EQ(f_VerbSectionCount(-1), 1);
    EXPECT_EQ(f_SchoSectionCount(), 1);
    EXPECT_EQ(f_NodeCount(), 1);
}

// Rows compared with the table after a full fill (several heat generators,
// sections and nodes). Text N reads "T<N>".
TEST_F(PageTable, FullFillGivesEachPageItsRow)
{
    P_FillPageTable(true);
    // One expected record. An empty `caption` mostly means that the caption is not compared
    // through this row, and `parent` 0 stands for a first-level page.
    struct Row {
        int page;
        const char* caption;
        int parent;
        THostForm host;
        int kind;
        const char* letters;
        bool attached, step;
    };
    // A sample across the host forms, workflow kinds 0 to 5 and both flags, not the whole table.
    // Page 7, for example, must hang under page 5 on `Dat2Form` with its two texts joined by " -
    // ". Page 162 is the one row here that expects `StepPage`.
    const Row rows[] = {
        {1, "T548", 0, THostForm::Dat0Form, 0, "EsvWkr", false, false},
        {7, "T2481 - T2686", 5, THostForm::Dat2Form, 0, "EsvWkr", false, false},
        {15, "T1963", 0, THostForm::Dat1Form, 0, "EsvWkr", true, false},
        {31, "T2441", 0, THostForm::Dat0Form, 1, "EsvWkr", false, false},
        {38, "T93", 35, THostForm::Dat1Form, 0, "ESVwkr", false, false},
        {48, "T1392 - T1744 - T1344", 47, THostForm::Dat3Form, 0, "EsvWkr", false, false},
        {49, "T2631", 0, THostForm::E2BForm, 1, "esvWkR", false, false},
        {62, "T866", 0, THostForm::Dat4Form, 0, "esvWkr", true, false},
        {73, "T2644 - T595 - T2121", 72, THostForm::Dat2Form, 0, "esvWkr", false, false},
        {99, "", 95, THostForm::Dat1Form, 1, "eSvwkr", false, false}, // caption checked below
        {100, "", 0, THostForm::E2BForm, 1, "EsvwKr", false, false},
        {124, "T2492 - T541", 0, THostForm::Erg0Form, 2, "EsvWkr", true, false},
        {126, "T33 - T787 T595", 125, THostForm::Erg1Form, 1, "EsvWkr", false, false},
        {127, "", 0, THostForm::Erg0Form, 1, "EsvWkr", true, false},
        {128, "T2492", 0, THostForm::Dat0Form, 2, "esvwkR", false, false},
        {132, "T168", 50, THostForm::Dat1Form, 0, "EsvWkr", false, false}, // plural part; synthetic has none
        {144, "", 143, THostForm::Erg1Form, 0, "esvwkR", false, false},
        {145, "IVS", 0, THostForm::Dat0Form, 3, "EsvWkr", false, false},
        {153, "T33", 152, THostForm::Dat1Form, 4, "EsvWkr", false, false},
        {156, "T471", 0, THostForm::Dat0Form, 5, "EsvWkr", false, false},
        {159, "T409", 156, THostForm::Dat1Form, 0, "EsvWkr", false, false},
        {162, "T663", 0, THostForm::Dat1Form, 0, "EsvWkr", true, true},
        {175, "T2358", 60, THostForm::Dat4Form, 0, "EsvWkr", false, false},
        {179, "", 0, THostForm::WoFiForm, 0, "EsvWkr", true, false},
    };
    for (const Row& r : rows) {
        // Adds the page number to a failure message, since the checks below would otherwise not
        // tell which row failed.
        SCOPED_TRACE(r.page);
        const TAblaRec& a = Abla[r.page];
        // For these three pages an empty string is a real expectation, so they are compared even
        // without a text; other rows with an empty caption are skipped here.
        if (r.caption[0] || r.page == page_id::CeramicLinerResults || r.page == page_id::NetworkResultDetails ||
            r.page == page_id::TopicGuide) {
            EXPECT_EQ(a.Caption, r.caption);
        }
        EXPECT_EQ(a.Parent, r.parent);
        EXPECT_EQ(a.HostForm, r.host);
        EXPECT_EQ(a.WorkflowKind, r.kind);
        EXPECT_EQ(a.FlagLetters, r.letters);
        EXPECT_EQ(a.Attached, r.attached);
        EXPECT_EQ(a.StepPage, r.step);
        EXPECT_TRUE(a.Available);
        // A full fill leaves the position at -1; the refresh test below writes 12 into `Left` and
        // expects -1 again after the next full fill.
        EXPECT_EQ(a.Left, -1);
        EXPECT_EQ(a.Height, -1);
    }
    // These captions contain a part chosen by a helper at run time, so the expected text is
    // composed with the same helper instead of being written out.
    EXPECT_EQ(Abla[page_id::ConnectorLengthSplit].Caption, f_JoinTexts({f_Text1(f_CapConnector()), " - ", "T2527"}));
    EXPECT_EQ(Abla[page_id::JunctionAssignment].Caption, f_JoinTexts({f_Text1(f_CapFlueVertical(3)), " ", "T983"}));
    EXPECT_EQ(Abla[page_id::UserAddressSettings].Caption, f_AdrTitleCaption());
}

TEST_F(PageTable, LeftOutEntriesAreNeverFilledNorOpened)
{
    // Gives every page number a builder, so that a page which still cannot open is refused for
    // another reason than a missing builder.
    for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), some_builder);
    P_FillPageTable(true);
    // The ten numbers without a row. Numbers 0 to 179 are 180 in all, and 180 - 10 gives the 170
    // rows and the 170 pages that can open, both checked below; a page added to or taken from the
    // table changes all three places.
    const int empty[] = {0, 14, 19, 20, 21, 22, 36, 37, 65, 160};
    for (int p : empty) {
        SCOPED_TRACE(p);
        EXPECT_EQ(vx::f_PageTableRow(p), nullptr);
        EXPECT_TRUE(Abla[p].Caption.empty());
        EXPECT_EQ(Abla[p].Builder, nullptr);
        EXPECT_FALSE(Abla[p].Available);
        EXPECT_EQ(Abla[p].HostForm, THostForm::None);
        EXPECT_FALSE(f_PageCanOpen(p));
    }
    EXPECT_EQ(vx::kPageTableRows, 170);
    int open = 0;
    // Each page that can open adds one to the sum.
    for (int p = 0; p <= 179; ++p) open += f_PageCanOpen(p);
    EXPECT_EQ(open, 170);
}

TEST_F(PageTable, EveryRowIsWellFormed)
{
    // Starting at 0 also makes the first row fail if its page number is 0, which is kept for "no
    // page" in the parent column.
    int previous = 0;
    for (int i = 0; i < vx::kPageTableRows; ++i) {
        const vx::TPageRow& r = vx::kPageTable[i];
        SCOPED_TRACE(int(r.Page));
        EXPECT_GT(r.Page, previous); // page order, no page twice
        previous = r.Page;
        EXPECT_NE(r.HostForm, THostForm::None);
        EXPECT_EQ(std::strncmp(r.BuilderName, "PA_", 3), 0);
        EXPECT_LE(r.WorkflowKind, 5);
        // A null `Letters` is allowed and means that the table gives none. The length is asserted
        // first because the loop reads six characters.
        if (r.Letters) {
            ASSERT_EQ(std::strlen(r.Letters), 6u);
            // The position decides which letter stands there and its case carries the setting:
            // "EsvWkr" and "esvwkR" both pass, a swapped order does not.
            for (int k = 0; k < 6; ++k) EXPECT_EQ(std::tolower(r.Letters[k]), "esvwkr"[k]);
        }
        // A fixed parent is a page of the table that is not attached.
        if (r.Parent) {
            // Looks the parent up by page number, so a parent without a row of its own ends the
            // test here.
            const vx::TPageRow* p = vx::f_PageTableRow(r.Parent);
            ASSERT_NE(p, nullptr);
        }
    }
}

TEST_F(PageTable, DefaultLettersStayWhereTheTableGivesNone)
{
    P_FillPageTable(true);
    for (int i = 0; i < vx::kPageTableRows; ++i) {
        const vx::TPageRow& r = vx::kPageTable[i];
        // Covers both branches for every row: the row's own letters win, and a null entry must
        // leave "EsvWkr" from the full fill.
        EXPECT_EQ(Abla[r.Page].FlagLetters, r.Letters ? r.Letters : "EsvWkr") << int(r.Page);
    }
}

// The pages whose caption and parent depend on the project's shape: with
// several items they hang under their element-assignment page, with one they
// are first-level pages.
TEST_F(PageTable, ShapeSwitchesParentsAndCaptions)
{
    struct Case {
        int page;
        int multiParent;
        const char* singleCaption; // nullptr: composite caption, checked for a change only
        const char* multiCaption;
    };
    // Each data page is listed with the assignment page it hangs under, which is the number just
    // before it: 61 under 60, 113 under 112.
    const Case cases[] = {
        {61, 60, "T2644", "T2641"},
        {50, 49, "T283", "T282"},
        {85, 84, "T46", "T45"},
        {87, 86, nullptr, nullptr},
        {95, 94, nullptr, nullptr},
        {101, 100, "T736", "T735"},
        {103, 102, nullptr, nullptr},
        {113, 112, nullptr, nullptr},
    };
    P_FillPageTable(true);
    for (const Case& c : cases) {
        EXPECT_EQ(Abla[c.page].Parent, c.multiParent) << c.page;
        if (c.multiCaption) {
            EXPECT_EQ(Abla[c.page].Caption, c.multiCaption) << c.page;
        }
        // The pairing must lead back from the assignment page to its data page, here 60 to 61.
        EXPECT_EQ(f_PairedPage(static_cast<std::uint8_t>(c.multiParent)), c.page);
    }
    // Copies, because the next fill overwrites the captions in `Abla` and they are compared with
    // the single-item texts further down.
    const std::string multi87 = Abla[page_id::ConnectorProduct].Caption,
                      multi95 = Abla[page_id::ConnectorGeometry].Caption,
                      multi96 = Abla[page_id::ConnectorResistances].Caption;
    EXPECT_EQ(multi87, f_JoinTexts({f_Text1(f_CapConnectors()), " ", "T355"}));
    EXPECT_EQ(Abla[page_id::HeaterData].Caption, "T2641 - T1338");
    EXPECT_EQ(Abla[page_id::HeaterCurves].Caption, "T2641 - T1344");

    single_project(); // resets every state: the table is filled anew
    P_FillPageTable(true);
    for (const Case& c : cases) {
        // With one item there is nothing to assign, so the same eight pages must now have parent
        // 0.
        EXPECT_EQ(Abla[c.page].Parent, 0) << c.page;
        if (c.singleCaption) {
            EXPECT_EQ(Abla[c.page].Caption, c.singleCaption) << c.page;
        }
    }
    EXPECT_EQ(Abla[page_id::HeaterData].Caption, "T2644 - T1338");
    EXPECT_EQ(Abla[page_id::HeaterDataMasonry].Caption, "T2644 - T1338");
    // The caption of this page follows the shape while its parent stays fixed at 61, unlike the
    // pages in `cases`.
    EXPECT_EQ(Abla[page_id::HeaterData].Parent, 61); // captions only
    EXPECT_EQ(Abla[page_id::ConnectorProduct].Caption, f_JoinTexts({f_Text1(f_CapConnector()), " ", "T355"}));
    EXPECT_NE(Abla[page_id::ConnectorProduct].Caption, multi87);
    EXPECT_NE(Abla[page_id::ConnectorGeometry].Caption, multi95);
    EXPECT_NE(Abla[page_id::ConnectorResistances].Caption, multi96);
    EXPECT_EQ(Abla[page_id::ConnectorResistances].Parent, 95);

    // An extension piece keeps the chimney pages under their assignment pages.
    vx::test::ProjectBuilder b;
    // Same calls as `single_project` plus the extension: the chimney pages stay under 102 and 112,
    // while the heater page still moves to the first level.
    b.strand(1, 2, 1).chimney(1).extension().finish();
    P_FillPageTable(true);
    // The refresh must come to the same shape-dependent parents as the full fill before it.
    P_FillPageTable(false);
    EXPECT_EQ(Abla[page_id::ChimneyProduct].Parent, 102);
    EXPECT_EQ(Abla[page_id::ChimneyGeometry].Parent, 112);
    EXPECT_EQ(Abla[page_id::Heater].Parent, 0);
}

TEST_F(PageTable, SharedBuildersAndPairedPages)
{
    // Pages that share one builder name although they are separate rows.
    const int shared[][2] = {{63, 80}, {70, 82}, {132, 134}, {146, 147}, {156, 157}, {107, 151}};
    for (const auto& s : shared)
        EXPECT_STREQ(vx::f_PageTableRow(s[0])->BuilderName, vx::f_PageTableRow(s[1])->BuilderName) << s[0];
    EXPECT_EQ(vx::f_PageTableRow(page_id::NetworkAirConnections)->Parent, 50);
    for (int p = 0; p <= 179; ++p) {
        const int paired = f_PairedPage(static_cast<std::uint8_t>(p));
        const bool assignment = p == page_id::InstallationRoomAssignment || p == page_id::HeaterAssignment ||
                                p == page_id::DamperAssignment || p == page_id::ConnectorProductAssignment ||
                                p == page_id::ConnectorGeometryAssignment || p == page_id::JunctionAssignment ||
                                p == page_id::ChimneyProductAssignment || p == page_id::ChimneyGeometryAssignment;
        // Tests both directions: the eight assignment pages must have a partner, and every other
        // number up to 179, including those without a row, must give 0.
        EXPECT_EQ(paired != 0, assignment) << p;
        if (assignment) {
            EXPECT_EQ(vx::f_PageTableRow(p)->HostForm, THostForm::E2BForm);
            EXPECT_EQ(vx::f_PageTableRow(paired)->HostForm, THostForm::Dat0Form);
        }
    }
}

TEST_F(PageTable, BuildersBindByPageNumber)
{
    P_RegisterPageBuilder(page_id::HeaterData, some_builder);
    P_RegisterPageBuilder(page_id::HeaterDataMasonry, other_builder);
    P_FillPageTable(true);
    EXPECT_EQ(Abla[page_id::HeaterData].Builder, &some_builder);
    EXPECT_EQ(Abla[page_id::HeaterDataMasonry].Builder, &other_builder);
    EXPECT_TRUE(f_PageCanOpen(page_id::HeaterData));
    // Holds only while no earlier registration for this page is in force.
    EXPECT_FALSE(f_PageCanOpen(page_id::Heater)); // no builder registered
    P_RegisterPageBuilder(14, some_builder); // left out of the table
    EXPECT_FALSE(f_PageCanOpen(14));
    // Registering null takes the builder away, and the page is refused at once without another
    // fill.
    P_RegisterPageBuilder(page_id::HeaterData, nullptr);
    EXPECT_FALSE(f_PageCanOpen(page_id::HeaterData));
}

// A refresh fill touches only captions, the letters the table gives,
// availability and the shape-dependent parents.
TEST_F(PageTable, RefreshKeepsRunTimeFieldsAndBuilderLetters)
{
    // The full fill sets a known starting state; the values written next stand for what pages
    // change while the program runs.
    P_FillPageTable(true);
    Abla[page_id::SettingsOverview].FlagLetters = "ESVWKR";  // no letters in the table
    Abla[page_id::ConceptSections].FlagLetters = "esvwkr"; // the table gives "ESVwkr"
    Abla[page_id::AccessoryList].Visits = 7;
    Abla[page_id::AccessoryList].Left = 12;
    Abla[page_id::AccessoryList].ContentHeight = 300;
    Abla[page_id::AccessoryList].Pictures[1].Name = "X";
    Abla[page_id::AccessoryList].PictureText = "pic";
    // The refresh rewrites parents that depend on the project's shape, and this page is not one of
    // them, so 42 must survive.
    Abla[page_id::AddressList].Parent = 42; // an attached page keeps its last parent
    Abla[page_id::AccessoryList].Caption = "stale";
    P_FillPageTable(false);
    EXPECT_EQ(Abla[page_id::SettingsOverview].FlagLetters, "ESVWKR");
    EXPECT_EQ(Abla[page_id::ConceptSections].FlagLetters, "ESVwkr");
    EXPECT_EQ(Abla[page_id::AccessoryList].Visits, 7);
    EXPECT_EQ(Abla[page_id::AccessoryList].Left, 12);
    EXPECT_EQ(Abla[page_id::AccessoryList].ContentHeight, 300);
    EXPECT_EQ(Abla[page_id::AccessoryList].Pictures[1].Name, "X");
    EXPECT_EQ(Abla[page_id::AccessoryList].PictureText, "pic");
    EXPECT_EQ(Abla[page_id::AddressList].Parent, 42);
    EXPECT_EQ(Abla[page_id::AccessoryList].Caption, "T1392 - T805");
    // The full fill is the counterpart: it puts back the default letters, the position and the
    // empty picture slot that the refresh had kept.
    P_FillPageTable(true);
    EXPECT_EQ(Abla[page_id::SettingsOverview].FlagLetters, "EsvWkr");
    EXPECT_EQ(Abla[page_id::AccessoryList].Left, -1);
    EXPECT_TRUE(Abla[page_id::AccessoryList].Pictures[1].Name.empty());
    EXPECT_EQ(Abla[page_id::AccessoryList].Visits, 7); // visits are cleared by their own reset
}

TEST_F(PageTable, EditionSwitchesSettingsPagesOff)
{
    // Without builders both pages would be refused in any edition, and the checks below could not
    // tell the edition's effect apart.
    P_RegisterPageBuilder(page_id::ProgramOptions, some_builder);
    P_RegisterPageBuilder(page_id::SubWindowSettings, some_builder);
    P_FillPageTable(true);
    EXPECT_TRUE(f_PageCanOpen(page_id::ProgramOptions));
    EditionCode = 90; // the folder settings are not offered; page 7 depends on no topic
    P_FillPageTable(false);
    EXPECT_FALSE(Abla[page_id::ProgramOptions].Available);
    EXPECT_FALSE(f_PageCanOpen(page_id::ProgramOptions));
    EXPECT_TRUE(f_PageCanOpen(page_id::SubWindowSettings));
    // Shows that availability is worked out again on each refresh, and also puts the global
    // edition code back for later tests.
    EditionCode = 0;
    P_FillPageTable(false);
    EXPECT_TRUE(f_PageCanOpen(page_id::ProgramOptions));
}

// The item kind and the heater data set follow the page being edited through
// the pages it hangs under: a data page of a product answers as its product
// page does, an attached filter page and the other pages answer 0.
TEST_F(PageTable, CurrentItemFollowsThePageBeingEdited)
{
    P_FillPageTable(true);
    // Item 2 is chosen so that a heater page's answer differs from the 0 of the pages that belong
    // to no heater.
    CurrentWerz = 2;
    EXPECT_EQ(f_CurrentItemKind(), 0); // no page open
    EXPECT_EQ(f_CurrentHeaterPageWerz(), 0);
    struct Case {
        int page;
        int kind;
        int werz;
    };
    // Page 87 hangs under 86 in this project and answers kind 1 with it; 103 under 102 answers
    // kind 2. Page 62 is attached with parent 0, so it answers 0 for both, and 160 has no row at
    // all.
    const Case cases[] = {
        {1, 0, 0},    {60, 0, 2},  {61, 0, 2},  {63, 0, 2},  {64, 0, 2}, // 64 under 63 under 61
        {62, 0, 0},   {83, 0, 2},  {86, 1, 0},  {87, 1, 0},  {90, 1, 0},
        {89, 0, 0},   {102, 2, 0}, {103, 2, 0}, {106, 2, 0}, {111, 2, 0},
        {105, 0, 0},  {85, 0, 0},  {160, 0, 0},
    };
    TvxForm form;
    CurrentForm = &form;
    for (const auto& c : cases) {
        form.PageNo = static_cast<std::uint8_t>(c.page);
        EXPECT_EQ(f_CurrentItemKind(), c.kind) << c.page;
        EXPECT_EQ(f_CurrentHeaterPageWerz(), c.werz) << c.page;
    }
    // A parent chain that runs in a circle ends.
    Abla[page_id::SettingsOverview].Parent = 2;
    // Pages 1 and 2 now name each other as parent, so a walk up the chain that waits for parent 0
    // would never finish.
    Abla[page_id::LanguageSettings].Parent = 1;
    form.PageNo = 1;
    EXPECT_EQ(f_CurrentItemKind(), 0);
    // `form` is a local variable, so the global pointer must be cleared before the test returns.
    CurrentForm = nullptr;
    CurrentWerz = 1;
}

} // namespace
