/*
 * Checks how the documents named in one item's record become buttons and rows on a form, and what
 * a click on them does. The tests write the names, let the page code place its widgets and read
 * them back from the form's pools, with a recording backend behind the forms. The click tests then
 * follow a callback to the requests at a loopback server and to the recorded launches. A name
 * starting with ">" is offered and can get a button, one starting with "<" is merely listed. Form,
 * item and flags are program-wide state, so the fixture sets them up for each test.
 */
#include "heaters/pages/approval_rows.h"

#include "core/records/working_records.h"
#include "exchange/online_services.h"
#include "platform/system/system.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "support/heater_page_forms.h"
#include "support/loopback_http_server.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace {

class ApprovalRows : public vx::testing::ProgramRootTest {
protected:
    vx::testing::LoopbackHttpServer server;
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        vx::test::recording_host_forms(backend);
        // Points the online base at the loopback server, so that the document requests of the
        // click tests end up in server.requests().
        vx::gOnline.HomepageBase = server.url("");
        server.set("/handshake.txt", {200, "ok", 0});
        UiVisible = true;
        form().clear_pools();
        form().TargetInnerWidth = 700;
        // The click callbacks take no argument, so the item must be set in shared state. It has to
        // be the same 34 whose record P() returns.
        CurrentAKItem = 34;
    }
    void TearDown() override
    {
        // Forms and application state are reset while the backend is still alive: as a member of
        // the fixture it is destroyed only after TearDown.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        ProgramRootTest::TearDown();
    }
    static TvxForm& form() { return *FormTable[fkDat1]; }
    static TAKManE& P() { return EDaten.AKManE[34]; }
    static void names(const std::string& le1, const std::string& le2, const std::string& ce, const std::string& z1,
                      const std::string& z2)
    {
        // All five names are written on each call, so nothing of an earlier case stays behind.
        P().DownLE1.Text = le1;
        P().DownLE2.Text = le2;
        P().DownCE.Text = ce;
        P().DownZ1.Text = z1;
        P().DownZ2.Text = z2;
    }
    vx::widgets::TRecordingBackend backend;
};

// Two limits are pinned: at most three buttons, even with five names offered, and a least name
// length. The length includes the mark: ">LE01" has five characters and gets no button, ">LE001"
// has six and gets one.
TEST_F(ApprovalRows, ButtonsStopAtThreeAndNeedAnOfferedName)
{
    struct Case {
        const char* Name;
        std::string LE1, LE2, CE, Z1, Z2;
        int Placed;
    };
    for (const Case& c : {
             Case{"three performance documents: no approval", ">LE_001", ">LE_002", ">CE_001", ">Z-7.1-1", ">Z-7.1-2", 3},
             Case{"approvals fill up to three", ">LE_001", "", "", ">Z-7.1-1", ">Z-7.1-2", 3},
             Case{"listed, not offered", "<LE_001", "", "", "", "", 0},
             Case{"name of five characters", ">LE01", "", "", "", "", 0},
             Case{"name of six characters", ">LE001", "", "", "", "", 1},
             Case{"none", "", "", "", "", "", 0},
         }) {
        // Without this the buttons of the previous case would still count in Buttons.Used.
        form().clear_pools();
        names(c.LE1, c.LE2, c.CE, c.Z1, c.Z2);
        std::int32_t x = 600;
        EXPECT_EQ(f_AddApprovalButtons(&form(), 34, x, 20), c.Placed) << c.Name;
        EXPECT_EQ(form().Buttons.Used, c.Placed) << c.Name;
        // Each button moves x 27 pixels to the left, so three buttons take it from 600 to 519 and
        // none leaves it at 600.
        EXPECT_EQ(x, 600 - 27 * c.Placed) << c.Name;
        for (int i = 1; i <= form().Buttons.Used; ++i) {
            EXPECT_EQ(form().Buttons[i].GlyphName, "SB_Zulassung");
            EXPECT_EQ(form().Buttons[i].Top(), 24);
        }
    }
    // Every document of no item counts as available.
    EXPECT_TRUE(f_DocAvailable(-1, TProductDoc::Z2));
}

TEST_F(ApprovalRows, EachDocumentButtonPlacesItsOwnDocument)
{
    struct Case {
        const char* Name;
        TProductDoc Doc;
        int Slot; // 0 LE1 .. 4 Z2
    };
    for (const Case& c : {Case{"LE1", TProductDoc::LE1, 0}, Case{"LE2", TProductDoc::LE2, 1},
                          Case{"CE", TProductDoc::CE, 2}, Case{"Z1", TProductDoc::Z1, 3},
                          Case{"Z2", TProductDoc::Z2, 4}}) {
        // Only the other documents offered: no button, no hint, x kept.
        std::string others[5] = {">LE_001", ">LE_002", ">CE_001", ">Z-7.1-1", ">Z-7.1-2"};
        // Four of the five names stay offered, so a button here would mean that the function
        // looked at another document's name.
        others[c.Slot].clear();
        names(others[0], others[1], others[2], others[3], others[4]);
        form().clear_pools();
        std::int32_t x = 600;
        EXPECT_EQ(P_AddDocButton(&form(), 34, c.Doc, 1, x, 20), "") << c.Name;
        EXPECT_EQ(form().Buttons.Used, 0) << c.Name;
        EXPECT_EQ(x, 600) << c.Name;
        // Its own document offered: one button at x, 27 pixels left after it.
        names("", "", "", "", "");
        std::string own[5] = {"", "", "", "", ""};
        own[c.Slot] = ">DOC_01";
        names(own[0], own[1], own[2], own[3], own[4]);
        // x is still 600, because the call without a button did not move it. The new button takes
        // that place and x goes on to 600 - 27 = 573.
        const std::string hint = P_AddDocButton(&form(), 34, c.Doc, 1, x, 20);
        EXPECT_FALSE(hint.empty()) << c.Name;
        ASSERT_EQ(form().Buttons.Used, 1) << c.Name;
        EXPECT_EQ(form().Buttons[1].Hint(), hint) << c.Name;
        EXPECT_EQ(form().Buttons[1].Left(), 600) << c.Name;
        EXPECT_EQ(form().Buttons[1].GlyphName, "SB_Zulassung") << c.Name;
        EXPECT_EQ(x, 573) << c.Name;
    }
}

// CE and Z2 have no name and get no row, so five documents give three rows, in the order LE1, LE2,
// Z1. Of these, the two offered ones have a button.
TEST_F(ApprovalRows, RowsForNamedDocumentsButtonsOnlyForOfferedOnes)
{
    names("<LE_001", ">LE_0002", "", ">Z-7.1-3456", "");
    P().BezLE1.State = 3;
    P().BezZ1.State = 3;
    std::int32_t y = 20;
    P_AddApprovalRows(&form(), 34, 16, y);
    std::vector<TMV*> rows;
    for (int i = 1; i <= form().Rows.Used; ++i) rows.push_back(&form().Rows[i]);
    ASSERT_EQ(rows.size(), 3u);
    // LE1 is listed only: a plain text row in its own layout, first caption.
    EXPECT_EQ(rows[0]->ValueRec, TValueRec(&P().BezLE1));
    EXPECT_EQ(rows[0]->LayoutCode, "0.X1");
    EXPECT_EQ(rows[0]->ExtraGlyph, "");
    EXPECT_EQ(rows[0]->f_EditText(), "T2537");
    // LE2 and Z1 are offered: a row with the document button, later caption.
    EXPECT_EQ(rows[1]->ValueRec, TValueRec(&P().BezLE2));
    EXPECT_EQ(rows[1]->ExtraGlyph, "SB_Zulassung");
    EXPECT_EQ(rows[1]->OnExtra, P_OnDocRowLE2);
    EXPECT_EQ(rows[1]->f_EditText(), "t2465");
    EXPECT_EQ(rows[2]->OnExtra, P_OnDocRowZ1);
    EXPECT_EQ(rows[2]->InfoIds[1], 8198);
    EXPECT_EQ(form().Buttons.Used, 2);
    // An offered approval whose text the program does not keep: plain row.
    form().clear_pools();
    // Only the state differs from the first build: the name of Z1 is still offered, yet its row,
    // the third in the 1-based pool, loses the document glyph.
    P().BezZ1.State = 0;
    y = 20;
    P_AddApprovalRows(&form(), 34, 16, y);
    EXPECT_EQ(form().Rows[3].ExtraGlyph, "");
}

// The server knows the file only with the extension in capitals, so the callback has to ask for
// ".pdf" first and then for ".PDF" before anything can be launched.
TEST_F(ApprovalRows, TypeOneButtonStopsTheBlinkAndTriesBothExtensions)
{
    names(">LE_0002", "", "", "", "");
    server.set("/d_downdoc/LE/LE_0002.PDF", {200, "%PDF-1.4", 0});
    ApprovalButtonsBlink = true;
    P_OnDocButtonLE1();
    EXPECT_FALSE(ApprovalButtonsBlink);
    std::vector<std::string> documents;
    // Other requests, such as one for the handshake, are left out, so that front and back are the
    // first and last document requests.
    for (const std::string& r : server.requests())
        if (r.find("d_downdoc") != std::string::npos) documents.push_back(r.substr(r.find("/d_downdoc")));
    ASSERT_GE(documents.size(), 2u);
    // The path up to the extension is exactly 25 characters long; cutting there drops whatever
    // follows it in the recorded request.
    EXPECT_EQ(documents.front().substr(0, 25), "/d_downdoc/LE/LE_0002.pdf");
    EXPECT_EQ(documents.back().substr(0, 25), "/d_downdoc/LE/LE_0002.PDF");
    ASSERT_FALSE(vx::sys::gSystemPlatform.Launches.empty());
    EXPECT_NE(vx::sys::gSystemPlatform.Launches.back().back().find("LE_0002.PDF"), std::string::npos);
}

// The same click is made three times: on a hidden form, on a shown form that is still being built,
// and on a shown and finished one. Only the last may launch the document, which the server offers
// throughout.
TEST_F(ApprovalRows, TypeTwoRowOpensOnlyFromAShownFinishedPage)
{
    names(">LE_0002", "", "", "", "");
    server.set("/d_downdoc/LE/LE_0002.pdf", {200, "%PDF-1.4", 0});
    CurrentForm = &form();
    form().Hide();
    P_OnDocRowLE1();
    EXPECT_TRUE(vx::sys::gSystemPlatform.Launches.empty());
    form().Show();
    vx::gApprovalRows.Building = true;
    P_OnDocRowLE1();
    EXPECT_TRUE(vx::sys::gSystemPlatform.Launches.empty());
    vx::gApprovalRows.Building = false;
    P_OnDocRowLE1();
    EXPECT_EQ(vx::sys::gSystemPlatform.Launches.size(), 1u);
}

TEST_F(ApprovalRows, DesignationPageOffersTheResistanceGroupSwitch)
{
    for (std::int32_t kind : {1, 2}) {
        form().clear_pools();
        CommonData3.WdwGruppenWert[kind].Code = 2;
        P_AddStampRows(form(), kind, 34);
        // The row is found by the record it edits rather than by its place, so other rows may be
        // added around it without breaking the test.
        TMV* check = nullptr;
        for (int i = 1; i <= form().Rows.Used; ++i)
            if (form().Rows[i].ValueRec == TValueRec(&CommonData3.WdwGruppenWert[kind])) check = &form().Rows[i];
        ASSERT_NE(check, nullptr) << kind;
        EXPECT_EQ(check->InfoIds[1], 1512);
        EXPECT_EQ(check->OnCommit, P_OnRowInvalidate);
        // The flag must be down again once the rows are placed; while it is up, a click on a
        // document row opens nothing.
        EXPECT_FALSE(vx::gApprovalRows.Building);
    }
}

} // namespace
