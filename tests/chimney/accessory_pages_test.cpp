// The accessory overview (page 40), the outlet-fitting page (41) and the
// nozzle page (42): the rows each shows by edition, language and the
// accessories present, and the pages they open.
#include "chimney/pages/accessory_pages.h"

#include "chimney/pages/accessory_rows.h"
#include "chimney/air_routing.h"
#include "chimney/pages/concept_pages.h"
#include "core/records/working_records.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "exchange/web_documents.h"
#include "shell/editions/editions.h"
#include "support/fixtures_c88.h"
#include "support/project_builder.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "core/ids/page_ids.h"
#include "support/page_builder_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using vx::test::sel;

namespace {

// Builds the project again for each scenario, then opens a page through open() and reads the
// form's rows and panels. SetUp() leaves a single-strand project, so a test calls project() itself
// only when it needs another layout or edit.
class AccessoryPages : public vx::test::ConceptPageTest {
protected:
    void SetUp() override { project(1, {}); }
    void project(int strands, const std::function<void()>& edit)
    {
        // Makes one {1, 1} pair per strand, so project(2, edit) passes {{1, 1}, {1, 1}}. The edit
        // goes along with the layout instead of being applied here.
        concept_project(std::vector<std::pair<int, int>>(static_cast<std::size_t>(strands), {1, 1}), edit);
    }
    // Scans the 1-based rows up to Used and returns the first of kind 'B', or null when the form
    // has none. The pointer refers into the form's own row array, so it must not outlive that
    // form's rows.
    static TMV* button_row(TvxForm& f)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].Kind == 'B') return &f.Rows[i];
        return nullptr;
    }
    // Matches on part of the hint, so a text number such as "T692" is enough and the rest of the
    // hint may change. Visibility is not looked at here.
    static bool picture_with_hint(TvxForm& f, const std::string& hint)
    {
        for (int i = 1; i <= f.Panels.Used; ++i)
            if (f.Panels[i].Hint().find(hint) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AccessoryPages, OverviewRowsByEditionLanguageAndStrands)
{
    // Pages must match in order as well as in content, because the whole vector is compared with
    // window_pages().
    struct Case {
        int Strands, Edition, Language;
        std::vector<int> Pages;
        bool Docs;
    };
    // Page 47 drops out of both edition 90 cases, page 43 only of the one with two strands.
    // Language 2 changes nothing but the documents button.
    for (const Case& c : {
             Case{1, 0, 1, {41, 42, 43, 46, 47}, true},
             Case{1, 0, 2, {41, 42, 43, 46, 47}, false}, // the documents are German only
             Case{2, 90, 1, {41, 42, 46}, true},         // edition 90: no fans, no stabiliser
             Case{1, 90, 1, {41, 42, 43, 46}, true},     // a single line keeps its fan row
         }) {
        // The four cases give 1001, 1002, 2091 and 1091, so a failure message identifies its row.
        SCOPED_TRACE(c.Strands * 1000 + c.Edition + c.Language);
        project(c.Strands, [&c] { UserCfg.Sprache = sel(c.Language); });
        // Has to be in place before open(40), because the rows are chosen while the page is built.
        EditionCode = c.Edition;
        TvxForm& f = open(40);
        ASSERT_EQ(f.PageNo, 40);
        EXPECT_EQ(window_pages(f), c.Pages);
        TMV* docs = button_row(f);
        EXPECT_EQ(docs != nullptr, c.Docs);
        if (docs) {
            EXPECT_EQ(docs->LayoutCode, "N.P26");
            EXPECT_EQ(docs->InfoIds[1], 400);
        }
        // The row is found by the address of the value it edits, not by its caption or place, so
        // reordering the page does not disturb this check.
        TMV* extension = row(f, &K().Verlaengerung);
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->Kind, 'C');
        EXPECT_EQ(extension->InfoIds[1], 4350);
        EXPECT_EQ(extension->OnCommit, P_ExtensionChanged);
    }
}

TEST_F(AccessoryPages, DocumentsButtonAsksForTheAccessoryDocument)
{
    TvxForm& f = open(40);
    TMV* docs = button_row(f);
    ASSERT_NE(docs, nullptr);
    // Without a window nothing is opened; the request is kept.
    UiVisible = false;
    docs->P_Execute();
    // ASSERT rather than EXPECT, because the next line indexes the first request and must not run
    // on an empty list.
    ASSERT_EQ(vx::gWebDocuments.Requests.size(), 1u);
    EXPECT_EQ(vx::gWebDocuments.Requests[0].Number, 5);
}

TEST_F(AccessoryPages, OverviewPicturesOfTheAccessoriesPresent)
{
    TvxForm& none = open(40);
    // Checked before the second open(40), so the result does not depend on what a later open does
    // to this form.
    EXPECT_FALSE(picture_with_hint(none, "T692"));
    K().DueseVorh = vx::test::yes();
    TvxForm& nozzle = open(40);
    EXPECT_TRUE(picture_with_hint(nozzle, "T692"));
}

TEST_F(AccessoryPages, OutletFittingPageCarriesTheBlock)
{
    // Even with a maker on the first chimney product, the page must not show a row for MuendHer.
    project(1, [] { EDaten.AKManE[1].Hersteller = sel(297); });
    TvxForm& f = open(41);
    EXPECT_EQ(row(f, &K().MuendHer), nullptr);
    TMV* kind = row(f, &K().MuendWid.Art);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->ListIds[1], 44380);
    EXPECT_NE(row(f, &K().MuendWid.Zeta), nullptr);
    EXPECT_TRUE(picture_with_hint(f, "T1660"));
    // Its title names the outlet fitting, not the accessories of its parent.
    EXPECT_NE(f.Caption().find("T1656"), std::string::npos) << f.Caption();
}

TEST_F(AccessoryPages, NozzleValuesOnlyWithANozzle)
{
    K().DueseVorh = vx::test::no();
    TvxForm& without = open(42);
    TMV* present = row(without, &K().DueseVorh);
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->InfoIds[1], 4710);
    EXPECT_EQ(present->OnCommit, P_AccessoryRowChanged);
    // A missing row is the expected result here: without a nozzle the two values are left out of
    // the page, while the row that switches the nozzle on stays.
    EXPECT_EQ(row(without, &K().Duese.KonusWin), nullptr);
    EXPECT_EQ(row(without, &K().Duese.Dh2_Dh1), nullptr);

    K().DueseVorh = vx::test::yes();
    TvxForm& with = open(42);
    // Low and High are compared with RangeLow and RangeHigh, Min and Max with the wider MinValue
    // and MaxValue. For KonusWin that is 30 to 90 inside 0 to 180.
    struct Expect {
        TZahl* Value;
        int List, Topic;
        double Low, High, Min, Max;
    };
    for (const Expect& e : {Expect{&K().Duese.KonusWin, 8622, 4720, 30, 90, 0, 180},
                            Expect{&K().Duese.Dh2_Dh1, 4730, 4730, 0.1, 2, 0.1, 10}}) {
        TMV* r = row(with, e.Value);
        ASSERT_NE(r, nullptr) << e.Topic;
        EXPECT_EQ(r->LayoutCode, "N.R.E");
        EXPECT_EQ(r->ListIds[1], e.List);
        EXPECT_EQ(r->InfoIds[1], e.Topic);
        EXPECT_DOUBLE_EQ(r->RangeLow, e.Low);
        EXPECT_DOUBLE_EQ(r->RangeHigh, e.High);
        EXPECT_DOUBLE_EQ(r->MinValue, e.Min);
        EXPECT_DOUBLE_EQ(r->MaxValue, e.Max);
        EXPECT_EQ(r->OnCommit, P_AccessoryRowChanged);
    }
}

TEST_F(AccessoryPages, EveryPictureThePagesNameIsInTheLibrary)
{
    // An unknown picture name hides its panel: with the program's library
    // every panel of the pages stays visible.
    project(1, [] {
        K().SKVVorh = vx::test::yes();
        K().SKV.Hersteller = sel(5);
        K().SKV.Typ = sel(1);
        K().DueseVorh = vx::test::yes();
        K().ASDVorh = vx::test::yes();
        K().NLVVorh = vx::test::yes();
        K().Luftfuehrung = sel(11);
    });
    // Goes up from the temporary directory and down into its sibling: with a temporary directory
    // of out/tmp the file is out/prog/vbx_PIC.bms.
    const std::string file = (std::filesystem::path(VX_TEST_TMP).parent_path() / "prog" / "vbx_PIC.bms").string();
    // Must be set before the first open() below, since panels look up their pictures in this
    // global list.
    BitmapList = std::make_unique<TvxBitmapList>(file, 1000);
    // Uses EXPECT so that one hidden panel does not stop the loop; the page number and hint in the
    // message tell which picture name failed.
    const auto all_shown = [](TvxForm& f) {
        for (int i = 1; i <= f.Panels.Used; ++i) EXPECT_TRUE(f.Panels[i].Visible()) << f.PageNo << " " << f.Panels[i].Hint();
    };
    for (int page : {35, 40, 42, 43}) all_shown(open(page));
    // Second pass with SKV off and VEV on, so that pages 35 and 40 are also checked with the
    // pictures of the other device.
    K().SKVVorh = vx::test::no();
    K().VEVVorh = vx::test::yes();
    K().VEV.Hersteller = sel(5);
    K().VEV.Typ = sel(11);
    all_shown(open(35));
    all_shown(open(40));
    // Page 41 is opened anew for each kind, because its pictures are picked when the page is
    // built.
    for (int kind : {90, 91, 92, 94, 95, 101}) {
        K().MuendWid.Art = sel(kind);
        all_shown(open(41));
    }
}

TEST(AccessoryPageBuilders, EachPageHasTheBuilderNamedAfterIt)
{
    // Needs no project, hence TEST without the fixture: only the pairing of page id and builder
    // function is compared.
    vx::test::expect_page_builders(P_RegisterAccessoryPages, {
        {page_id::AccessoryList, PA_AccessoryOverview},
        {page_id::AccessoryOutletFittings, PA_OutletFitting},
        {page_id::AccessoryOutletNozzle, PA_Nozzle},
    });
}

} // namespace
