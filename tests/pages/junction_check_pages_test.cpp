/*
 * Runs the junction page 101, its parent page 100, the check page 122 and the variant page 123
 * against small built projects. A test builds a project with ProjectBuilder, edits the global
 * records such as EDaten after finish(), mostly calls forms() next, and then opens a page or runs
 * a commit handler directly. Rows are looked up by the address of the record field they edit, so
 * the checks tie a form to its data. Because the project, the forms and the check lists are
 * global, loops that create forms end each turn with TearDown().
 */
#include "core/ids/page_ids.h"
#include "pages/junction_pages.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "pages/check_page.h"
#include "pages/check_pages.h"
#include "pages/variant_calculation.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "support/fixtures_w84.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "support/registered_pages.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using vx::test::sel;

namespace {

class JunctionCheckPages : public vx::test::ProgramPagesTest {
protected:
    // One heat generator, its connecting piece and chimney a built-in
    // product combination.
    static void product_combination()
    {
        // Set 1 is the chimney and set 34 a connecting piece; the transition test below relies on
        // connecting piece sets lying above 33. FittingCodeFollowsTheProductCombination asserts
        // through f_SystemCombination() that these values together count as a combination, so
        // change them only as a group.
        EDaten.AKManE[1].Hersteller = sel(13);
        EDaten.AKManE[1].Typ = sel(73010);
        EDaten.AKManE[34].Hersteller = sel(13);
        EDaten.AKManE[34].Typ = sel(71100);
        EDaten.WerzE[1].Typ = sel(5990);
    }
    static TvxForm& open(int page, int element = -1)
    {
        // The host form is fetched after the switch and dereferenced at once, so forms() must have
        // run before. The returned reference belongs to the form tables and is of no use after
        // TearDown().
        P_GotoPage(static_cast<std::uint8_t>(page), false, true, {}, 0, element);
        return *f_PageHostForm(page);
    }
    static bool has_label(TvxForm& f, const std::string& text)
    {
        // Labels count from 1 up to and including Used. The match is a substring search, so a
        // caller can look for a part of a caption, such as a leftover placeholder.
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption().find(text) != std::string::npos) return true;
        return false;
    }
};

// ---- page 101 --------------------------------------------------------------------------

TEST_F(JunctionCheckPages, OneJunctionIsATopLevelPage)
{
    struct Case {
        int Strands;
        std::string Caption;
        int Parent;
    };
    // One strand gives a single node, and page 101 then stands at the top with parent 0. Two
    // strands give a different node count, so the page hangs below page 100 and carries the other
    // caption.
    for (const Case& c : {Case{1, "T736", 0}, Case{2, "T735", 100}}) {
        vx::test::ProjectBuilder b;
        // A heat generator running straight into the chimney junction.
        for (int s = 1; s <= c.Strands; ++s) b.strand(1, 2);
        b.finish();
        forms();
        ASSERT_EQ(f_NodeCount() == 1, c.Strands == 1) << f_NodeCount();
        EXPECT_EQ(Abla[page_id::Junction].Caption, c.Caption) << c.Strands;
        EXPECT_EQ(Abla[page_id::Junction].Parent, c.Parent) << c.Strands;
        // The next turn builds another project on the same globals and creates the forms again, so
        // this one has to be taken down first.
        TearDown();
    }
}

TEST_F(JunctionCheckPages, JunctionRowsOfTheOnlyJunction)
{
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    forms();
    TvxForm& f = open(101);
    // No element was passed to open(), yet the page has to settle on set 1, since the rows checked
    // below edit KnoE[1].
    EXPECT_EQ(CurrentKnoSet, 1);
    TWidE& w = EDaten.KnoE[1].Wid;
    TMV* fitting = vx::test::page_row(f, &w.Art);
    TMV* angle = vx::test::page_row(f, &w.Win);
    ASSERT_NE(fitting, nullptr);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(fitting->Kind, 'A');
    EXPECT_EQ(fitting->InfoIds[1], 8636);
    // The info id is fixed at 8636, while the list id is computed for the set; comparing with
    // f_AwlId8636(1) keeps the test in step with that choice.
    EXPECT_EQ(fitting->ListIds[1], f_AwlId8636(1));
    EXPECT_EQ(fitting->ListFilter, P_KnoFittingFilter());
    EXPECT_EQ(fitting->OnCommit, P_CbKnoFittingChanged);
    EXPECT_EQ(angle->Kind, 'R');
    EXPECT_EQ(angle->LayoutCode, "N.R.E");
    EXPECT_EQ(angle->InfoIds[1], 8622);
    EXPECT_EQ(angle->ListIds[1], 8622);
    // Angle and fitting share one commit handler, so a change to either passes through the same
    // follow-up work.
    EXPECT_EQ(angle->OnCommit, P_CbKnoFittingChanged);
    EXPECT_EQ(w.Anz.Code, 1);
    // One heat generator: the fitting list is filtered for single use.
    EXPECT_EQ(P_KnoFittingFilter().back(), 'E');
}

TEST_F(JunctionCheckPages, WithoutConnectingPiecesOnlyTheMissingText)
{
    vx::test::ProjectBuilder b;
    b.strand(1).connecting_pieces(false);
    b.finish();
    forms();
    TvxForm& f = open(101);
    // Neither the fitting nor the angle row may remain: the page holds no rows at all, just the
    // explaining label.
    EXPECT_EQ(f.Rows.Used, 0);
    EXPECT_TRUE(has_label(f, f_CapConnectorMissing()));
}

TEST_F(JunctionCheckPages, FittingCodeFollowsTheProductCombination)
{
    struct Case {
        bool Combination;
        int Before, After;
    };
    // With the combination, 49 turns into 251, while 250 and 251 are both accepted as they are.
    // Without it, 250 and 251 fall back to 49. Code 12 belongs to neither group and stays 12.
    for (const Case c : {Case{true, 49, 251}, Case{true, 250, 250}, Case{true, 251, 251}, Case{false, 250, 49},
                         Case{false, 251, 49}, Case{false, 12, 12}}) {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.finish();
        if (c.Combination) product_combination();
        // Checks the premise before the result: a case that failed to set up its combination would
        // otherwise look like a wrong fitting code.
        ASSERT_EQ(f_SystemCombination(), c.Combination);
        // The old code has to be in the record before the page opens, because the correction is
        // expected as a result of opening and not of a commit.
        EDaten.KnoE[1].Wid.Art.Code = c.Before;
        forms();
        open(101);
        EXPECT_EQ(EDaten.KnoE[1].Wid.Art.Code, c.After) << c.Combination << " " << c.Before;
        TearDown();
    }
}

// The T-piece kinds compute alike and are named by their angle: the page
// names the one the angle row shows (a new project's T-piece of 90 degrees
// read "branch 45 degrees"); a bend keeps its kind at any angle, and a
// T-piece without an angle keeps its kind.
TEST_F(JunctionCheckPages, TPieceIsNamedByTheAngleItShows)
{
    struct Case {
        int Before;
        double Angle;
        int After;
    };
    // The codes 45, 46, 47, 48 and 49 go with 30, 45, 60, 87 and 90 degrees. So 46 at 90 becomes
    // 49, 45 at 87 becomes 48, and 47 at 60 already fits. Code 2 is the bend, and 46 at 0 is the
    // T-piece without an angle.
    for (const Case c : {Case{46, 90, 49}, Case{49, 45, 46}, Case{45, 87, 48}, Case{49, 30, 45}, Case{47, 60, 47},
                         Case{2, 45, 2}, Case{46, 0, 46}}) {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.finish();
        EDaten.KnoE[1].Wid.Art.Code = c.Before;
        EDaten.KnoE[1].Wid.Win.Value = c.Angle;
        forms();
        open(101);
        EXPECT_EQ(EDaten.KnoE[1].Wid.Art.Code, c.After) << c.Before << " at " << c.Angle;
        // The adjustment runs one way: the kind follows the angle, and the angle the user entered
        // must come through unchanged.
        EXPECT_EQ(EDaten.KnoE[1].Wid.Win.Value, c.Angle);
        TearDown();
    }
}

TEST_F(JunctionCheckPages, StabiliserLeavesItemZeroForAPlainFitting)
{
    struct Case {
        int Fitting;
        bool Connectors;
        int Place, Present;
    };
    // Fitting 45 keeps place 12 and the stabiliser present (2). Fitting 12 clears the presence to
    // 1 and moves the place to 1, or to -1 when the project has no connecting pieces.
    for (const Case c : {Case{12, true, 1, 1}, Case{45, true, 12, 2}, Case{12, false, -1, 1}}) {
        vx::test::ProjectBuilder b;
        b.strand(1).connecting_pieces(c.Connectors);
        b.finish();
        TKonzepE& k = EDaten.KonzepE;
        k.NLV.EinbauOrt = sel(12);
        k.NLV.EinbauAbsNr = sel(3);
        k.NLVVorh = vx::test::yes();
        EDaten.KnoE[1].Wid.Art.Code = c.Fitting;
        // The handler is called directly with no page opened by the test, so what is checked here
        // is its effect on the records alone.
        P_CbKnoFittingChanged();
        EXPECT_EQ(k.NLV.EinbauOrt.Code, c.Place) << c.Fitting;
        EXPECT_EQ(k.NLVVorh.Code, c.Present) << c.Fitting;
        // Section number 3 was chosen for place 12, so it must drop to 0 once the place changes.
        // Where the place is kept, the number is not checked.
        if (c.Place != 12) {
            EXPECT_EQ(k.NLV.EinbauAbsNr.Code, 0);
        }
    }
}

TEST_F(JunctionCheckPages, NodeOfStrandOneNeedsASingleStrand)
{
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    EDaten.E2B.KnoES[1].Text = "1";
    EDaten.E2B.KnoES[2].Text = "23";
    EXPECT_TRUE(f_NodeHasLine1(1));
    EXPECT_FALSE(f_NodeHasLine1(2));
    // Set numbers 0 and 61 lie outside the usable range and must yield false instead of reading a
    // set.
    EXPECT_FALSE(f_NodeHasLine1(0));
    EXPECT_FALSE(f_NodeHasLine1(61));
    // A second strand is added without another finish(); that alone must turn the answer for set 1
    // from true to false.
    b.strand(1);
    EXPECT_FALSE(f_NodeHasLine1(1));
}

// The foot of the chimney beside L0 when junction 1 stands alone and the
// installation asks for the node product check: the picture shown follows
// the foundation switch and the chimney product of section 1.
TEST_F(JunctionCheckPages, FootPictureFollowsFoundationAndProduct)
{
    struct Case {
        int Kategorie; // of the chimney product of section 1
        int Foundation;
        const char* Picture;
    };
    // 1001: two cross-sections; 3000: one, with the thousands digit above 2;
    // 2000: one, the digit not above 2.
    const Case cases[] = {{1, 1, "SchoL0"},     {1, 2, "SchoL0F"},     {1001, 1, "SchoL0S"}, {1001, 2, "SchoL0SF"},
                          {3000, 1, "SchoL0S"}, {3000, 2, "SchoL0SF"}, {2000, 2, "SchoL0F"}};
    // The picture name is put together from SchoL0, an S that depends on the product, and an F for
    // foundation code 2. Product 1001 with foundation 2 therefore gives SchoL0SF, and 2000 with
    // foundation 2 gives SchoL0F without the S.
    for (const Case& c : cases) {
        vx::test::ProjectBuilder b;
        b.strand(1).junction(1, 45);
        // Junction 1 gets a set of its own here, which is one of the conditions for the foot
        // picture; the sets have to be given before finish().
        b.sets(100, {"1", "2"});
        b.finish();
        ParamTable[1] = "/X1";
        EDaten.AKManE[f_SManSetOfLetter(1)].Kategorie = sel(c.Kategorie);
        EDaten.SFundamentE = vx::test::code(c.Foundation);
        forms();
        // The library must be in place before open(), since the page picks its picture while it is
        // being built.
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_BUILT_PROG_DIR) + "/vbx_PIC.bms", 1000);
        TvxForm& f = open(101, 1);
        // Confirms that element 1 led to the set holding junction 1 and nothing else; the
        // remaining checks mean little on another set.
        ASSERT_EQ(EDaten.E2B.KnoES[CurrentKnoSet].Text, "1");
        ASSERT_NE(vx::test::page_row(f, &EDaten.SFundamentE), nullptr) << "a junction piece offers the foundation";
        TMV* l0 = vx::test::page_row(f, &EDaten.SchoL0);
        ASSERT_NE(l0, nullptr) << c.Picture;
        EXPECT_EQ(l0->ListIds[1], 8700);
        EXPECT_EQ(l0->InfoIds[1], 8724);
        EXPECT_EQ(l0->OnCommit, P_CbKnoL0);
        // The panel is recognised by being visible and holding a picture 120 pixels wide. With its
        // left edge 132 pixels from the inner right edge, such a picture leaves 12 pixels free
        // beside it.
        TDatPanel* foot = nullptr;
        for (int i = 1; i <= f.Panels.Used; ++i)
            if (f.Panels[i].Visible() && f.Panels[i].Image.Picture().Width == 120) foot = &f.Panels[i];
        ASSERT_NE(foot, nullptr) << c.Picture << ": the picture is in the library";
        TvxBitmap* want = BitmapList->f_Bitmap(c.Picture);
        ASSERT_NE(want, nullptr) << c.Picture;
        // Comparing pixels proves that the right variant is shown, which the width alone could not
        // tell. The bitmap obtained from the library is handed back afterwards with
        // P_ReleaseBitmap().
        EXPECT_EQ(foot->Image.Picture().Pixels, want->Pixels) << c.Kategorie << " " << c.Foundation;
        P_ReleaseBitmap(want);
        // Inside the form, its left edge 132 pixels from the inner right edge,
        // 8 pixels above the L0 row.
        EXPECT_EQ(foot->Left(), f.TargetInnerWidth - 132);
        EXPECT_EQ(foot->Top(), l0->Top - 8);
        // The parameter table is global, so the switch is taken back before the next case sets up
        // its project.
        ParamTable[1].clear();
        TearDown();
    }
}

// The transition from the connecting piece to the chimney: only with one
// strand, on the set holding junction 1, when the two cross-section codes
// differ; the narrowing or widening list and wording by the direction.
TEST_F(JunctionCheckPages, TransitionRowsOnlyWhereTheCrossSectionChanges)
{
    struct Case {
        int Strands;
        int Chimney, Connector; // cross-section codes QZ
        int Lage;               // place of the transition
        int List;               // 0: no transition rows
        int Direction, Message;
    };
    // Chimney 2 against connector 1 offers list 8682, and 1 against 2 offers 8683. The third case
    // has equal codes (3 and 3); the fourth differs like the first but has two strands. Both of
    // these expect no transition rows.
    const Case cases[] = {{1, 2, 1, 1, 8682, 2327, 40380}, {1, 1, 2, 2, 8683, 2328, 40382},
                          {1, 3, 3, 1, 0, 0, 0},           {2, 2, 1, 1, 0, 0, 0}};
    for (const Case& c : cases) {
        vx::test::ProjectBuilder b;
        for (int s = 1; s <= c.Strands; ++s) b.strand(1);
        b.finish();
        const int chimney = f_SManSetOfLetter(1);
        const int connector = f_VManSetOfLetter(f_StrandVerbNumber(1, 1));
        // Chimney and connecting piece sets share the table AKManE, with the connecting pieces
        // above 33. The check makes sure the two writes below reach different records.
        ASSERT_GT(connector, 33);
        for (const auto& [ak, qz] : {std::pair{chimney, c.Chimney}, std::pair{connector, c.Connector}}) {
            // Both products get the same category, so the cross-section code in QS[1] is the
            // difference the page has to react to.
            EDaten.AKManE[ak].Kategorie = sel(1);
            EDaten.AKManE[ak].QS[1].QZ = sel(qz);
        }
        EDaten.SHoStE.Lage = sel(c.Lage);
        forms();
        TvxForm& f = open(101, 1);
        // With two strands the set may hold further letters, so the test asks for junction 1 among
        // them and not for an exact text.
        ASSERT_NE(EDaten.E2B.KnoES[CurrentKnoSet].Text.find('1'), std::string::npos);
        TMV* lage = vx::test::page_row(f, &EDaten.SHoStE.Lage);
        TMV* kind = vx::test::page_row(f, &EDaten.SHoStE.Art);
        const std::string what = std::to_string(c.Strands) + " " + std::to_string(c.Chimney) + "/" +
                                 std::to_string(c.Connector);
        if (c.List == 0) {
            EXPECT_EQ(lage, nullptr) << what;
            EXPECT_EQ(kind, nullptr) << what;
            EXPECT_FALSE(has_label(f, "T1209")) << what;
        } else {
            ASSERT_NE(lage, nullptr) << what;
            ASSERT_NE(kind, nullptr) << what;
            EXPECT_EQ(lage->ListIds[1], 8680);
            EXPECT_EQ(lage->LayoutCode, "N.X1");
            EXPECT_EQ(lage->OnCommit, P_CbKnoChanged);
            EXPECT_EQ(kind->ListIds[1], c.List) << what;
            EXPECT_EQ(kind->InfoIds[1], 8682);
            EXPECT_EQ(kind->OnCommit, P_CbKnoChanged);
            EXPECT_TRUE(has_label(f, "T1209")) << what;
            // The note names the direction in place of its placeholder.
            const std::string note = "M" + std::to_string(c.Message) + " T" + std::to_string(c.Direction);
            EXPECT_TRUE(has_label(f, note)) << what << ": " << note;
            // No placeholder may survive in any label. For the first case the finished note
            // contains "M40380 T2327".
            EXPECT_FALSE(has_label(f, "%%")) << what;
        }
        TearDown();
    }
}

// A set that takes junction 1 keeps it only when junction 1's fitting suits
// a set of several junctions (a tee); otherwise junction 1 is put back in a
// set of its own and message 20172 says why.
TEST_F(JunctionCheckPages, JunctionOneJoinsASetOnlyWhenItsFittingAllows)
{
    struct Case {
        int Fitting;        // of the set that holds junction 1
        const char* Edited; // the letters typed into set 1
        std::vector<std::string> Sets;
        bool Message;
    };
    // Typing 12 into set 1 with fitting 45 takes junction 2 out of its own set, and the emptied
    // set disappears. With 181 the same entry is undone and reported. Committing the unchanged
    // letter 1 with 181 must stay silent, because nothing was joined.
    const Case cases[] = {{45, "12", {"12", "3", "45"}, false},
                          {181, "12", {"1", "2", "3", "45"}, true},
                          {181, "1", {"1", "2", "3", "45"}, false}};
    for (const Case& c : cases) {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1);
        b.sets(100, {"1", "2", "3", "45"});
        b.finish();
        EDaten.KnoE[1].Wid.Art = sel(c.Fitting);
        forms();
        TvxForm& f = open(100);
        // Page 100 has several rows, so the one for set 1 is found by its link number and by
        // holding a set text; the search stops at the first match.
        TMV* row = nullptr;
        for (int i = 1; i <= f.Rows.Used && !row; ++i)
            if (f.Rows[i].LinkId == 1 && f.Rows[i].ValueRec.e2b()) row = &f.Rows[i];
        ASSERT_NE(row, nullptr);
        // Activating the row, writing the text into the record and then calling OnCommit replays
        // what typing into the field does, so keep this order.
        P_ActivateElement(&f, row);
        // The message record is emptied first, so that a message found later must come from this
        // commit.
        vx::gTexts.MeldRec = {};
        EDaten.E2B.KnoES[1].Text = c.Edited;
        row->OnCommit();
        std::vector<std::string> sets;
        for (int s = 1; s <= EDaten.E2B.KnoEN; ++s) sets.push_back(EDaten.E2B.KnoES[s].Text);
        // The order in which sets end up after a split or a join is not part of the check, so they
        // are compared sorted.
        std::sort(sets.begin(), sets.end());
        EXPECT_EQ(sets, c.Sets) << c.Fitting << " " << c.Edited;
        EXPECT_EQ(vx::gTexts.MeldRec.text.find("M20172") != std::string::npos, c.Message) << c.Fitting << " " << c.Edited;
        TearDown();
    }
}

// ---- check page --------------------------------------------------------------------------

std::string finding(int code, int page, int element, const TZahl* record)
{
    // List and counters start empty, so the last line is the one P_AddCheck() just wrote, and an
    // empty result means it added none. The line also stays in CheckList, where
    // ChosenFindingOpensItsPageOnItsRow needs it for the check page.
    CheckList.clear();
    ErrorCount = 0;
    WarningCount = 0;
    P_AddCheck(code, false, "Ort", "Titel", 30008, "", "", static_cast<std::uint8_t>(page), record, element, -1,
               -1);
    return CheckList.empty() ? std::string() : CheckList.back();
}

TEST_F(JunctionCheckPages, CheckPageListsErrorsAfterTheCommand)
{
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    forms();
    // One error, one warning, one command line and one malformed line. With errors shown (2) and
    // warnings hidden (1), two lines remain: 300980 and the command 10. The malformed line must be
    // dropped without disturbing the others.
    CheckList = {"300980;;00;Aw_Fehler;;;Ort:;Fehler;;;;61;1;-1;-1;0;;3;30008;Titel;",
                 "200981;;00;Aw_Warnung;;;Ort:;Warnung;;;;61;1;-1;-1;0;;2;30010;Titel;",
                 "10;;00;;;;Info;;;;;0;0;-1;-1;0;;0;0;;",
                 "xx;;not a finding;"};
    ErrorCount = 1;
    WarningCount = 1;
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    TvxForm& f = open(122);
    ASSERT_EQ(vx::gCheck.CheckPageLines.size(), 2u);
    EXPECT_EQ(vx::gCheck.CheckPageLines[0].substr(0, 6), "300980");
    EXPECT_EQ(vx::gCheck.CheckPageLines[1].substr(0, 2), "10");
    TMV* errors = vx::test::page_row(f, &CheckShowErrors);
    TMV* warnings = vx::test::page_row(f, &CheckShowWarnings);
    TMV* list = vx::test::page_row(f, &CheckPageSelection);
    ASSERT_NE(errors, nullptr);
    ASSERT_NE(warnings, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(errors->Kind, 'C');
    EXPECT_EQ(errors->LayoutCode, "N.C");
    EXPECT_EQ(errors->InfoIds[1], 9272);
    EXPECT_EQ(warnings->InfoIds[1], 9274);
    EXPECT_EQ(list->Kind, 'L');
    EXPECT_EQ(list->LayoutCode, "0.X");
    EXPECT_EQ(list->InfoIds[1], 9270);
    EXPECT_TRUE(has_label(f, f_MeldText(40150)));
    // Switching the errors off shows the warnings.
    CheckShowErrors.Code = 1;
    // The commit handler has to refill the page lines itself, as the page is not opened again. It
    // also switches the warnings on, so that the two switches are not both off.
    errors->OnCommit();
    EXPECT_EQ(CheckShowWarnings.Code, 2);
    ASSERT_FALSE(vx::gCheck.CheckPageLines.empty());
    EXPECT_EQ(vx::gCheck.CheckPageLines[0].substr(0, 6), "200981");
}

TEST_F(JunctionCheckPages, NoErrorsLineExplainsItself)
{
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    forms();
    CheckList.clear();
    ErrorCount = 0;
    // This second error counter must be zero as well, as the test wants a project with no errors
    // of either count.
    TessmarErrorCount = 0;
    CheckShowErrors.Code = 2;
    CheckShowWarnings.Code = 1;
    open(122);
    ASSERT_EQ(vx::gCheck.CheckPageLines.size(), 1u);
    EXPECT_EQ(vx::gCheck.CheckPageLines[0].substr(0, 4), "986;");
    // The index counts from 0 within CheckPageLines, which open(122) has just filled. The 986 line
    // names no page to jump to; choosing it brings up message 30008 instead.
    P_CheckEntryChosen(0);
    EXPECT_EQ(MeldRec.text.substr(0, 7), "M30008 ");
}

TEST_F(JunctionCheckPages, ChosenFindingOpensItsPageOnItsRow)
{
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    forms();
    TWidE& w = EDaten.KnoE[1].Wid;
    // The finding is made with the address of the angle field, page 101 and element 1; the
    // resulting line must carry enough to find exactly that row again.
    const std::string line = finding(300980, 101, 1, &w.Win);
    ASSERT_FALSE(line.empty());
    // finding() ends with whatever counts P_AddCheck() left, so the count is set here to agree
    // with the one error in the list.
    ErrorCount = 1;
    CheckShowErrors.Code = 2;
    open(122);
    ASSERT_EQ(vx::gCheck.CheckPageLines.size(), 1u);
    P_CheckEntryChosen(0);
    ASSERT_NE(CurrentForm, nullptr);
    EXPECT_EQ(CurrentForm->PageNo, 101);
    TvxForm& f = *f_PageHostForm(page_id::Junction);
    // Reaching page 101 is not enough: the active row must be the one that edits the angle, not
    // merely the first row of the page.
    EXPECT_EQ(f_FormActiveElement(&f), vx::test::page_row(f, &w.Win));
}

// ---- variant page -----------------------------------------------------------------------

TEST_F(JunctionCheckPages, VariantPageListsTheLastRun)
{
    vx::test::ProjectBuilder b;
    b.strand(1);
    b.finish();
    forms();
    TvxForm& before = open(123);
    TMV* list = vx::test::page_row(before, &SimultanChoice);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Kind, 'L');
    EXPECT_EQ(list->LayoutCode, "0.X");
    EXPECT_EQ(list->InfoIds[1], 9270);
    EXPECT_EQ(list->OnCommit, P_SimultanTakeOver);
    EXPECT_EQ(list->OnList, P_SimultanFillList);
    // Before any run there are no result lines, and the page must still open with its list row
    // present but empty.
    EXPECT_EQ(list->Items.Count(), 0);
    EXPECT_EQ(Abla[page_id::Optimisation].HostForm, vx::THostForm::Erg0Form);
    SimultanLines = {"1;;00;Aw_OK;;;0,20 m;1 Pa;2 K;;;", "2;;00;Aw_OK;;;0,25 m;3 Pa;4 K;;;"};
    SimultanChoice.Code = 1;
    TvxForm& after = open(123);
    // Opening the page again may build its rows anew, so the row is looked up again and the
    // earlier pointer is not reused.
    list = vx::test::page_row(after, &SimultanChoice);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Items.Count(), 2);
    // The list is filled with every line of the run, in order, each time.
    AwWorkList = {"stale"};
    // The stale entry shows that filling replaces the work list; if lines were appended, the
    // comparison below would find three instead of two.
    P_SimultanFillList();
    EXPECT_EQ(AwWorkList, SimultanLines);
    // The variant form exists from the start, as kind 17, without a page.
    ASSERT_NE(vx::gForms.SimultanForm, nullptr);
    // The form table holds a plain pointer to the form that gForms owns, so both must name the
    // same object.
    EXPECT_EQ(FormTable[fkVariant], vx::gForms.SimultanForm.get());
    EXPECT_EQ(vx::gForms.SimultanForm->PageNo, 0);
}

} // namespace
