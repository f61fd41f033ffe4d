// The way and result pages of a combustion-air network on real Qt widgets:
// the supply way of the installation room chosen by keys becomes a duct
// whose rise is typed in, and a proposal chosen by keys on the result page
// lands on the row that fixes the failed group.
#include "air/pages/network_pages.h"
#include "air/pages/room_page_services.h"
#include "air/pages/room_pages.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "air/network_queries.h"
#include "shell/window/actions.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "tests/air/air_fixture.h"
#include "tests/air/network_scenario.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using namespace vx::test;

namespace {

// Runs the network pages on real Qt widgets, so the tests send key events and then read the
// project records directly. Each test starts from a single room with a gas boiler.
class QtA92Pages : public AirNetworks {
protected:
    void SetUp() override
    {
        AirNetworks::SetUp();
        single_room_gas_boiler();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore also runs when no host form was made.
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        make_host_forms_on(backend);
        P_RegisterAirPages();
        P_RegisterAirNetworkPages();
        P_FillPageTable(true);
        UiVisible = true;
        vx::gTexts.MeldAnswer = true;
    }
    void TearDown() override
    {
        // The forms go first, while the backend member still exists, then Qt works off its queued
        // events. The project state of the base class goes last.
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
        UiVisible = false;
        AirNetworks::TearDown();
    }
    // Rows count from 1, and a row is recognised by the record it edits. A hidden row counts as
    // absent, so nullptr also tells a test that the page does not show the value.
    static TMV* row_of(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec && f.Rows[i].RowVisible) return &f.Rows[i];
        return nullptr;
    }
    static void open_overview()
    {
        EDaten.LvbAuswahl = sel(1);
        P_GotoPage(page_id::CombustionAirOverview);
        process_messages();
    }
    // Falls back to the caption's widget when the row has no edit part or that part has no view;
    // the result can still be null.
    static QWidget* edit_widget(TMV& row)
    {
        QWidget* w = row.EditPart() ? TQtBackend::view_of(*row.EditPart()) : nullptr;
        if (!w && row.CaptionPart()) w = TQtBackend::view_of(*row.CaptionPart());
        return w;
    }
    // F2 opens the row's list; the arrow keys walk to the entry `pick`
    // finds, Return chooses it.
    template <typename Pick> static void choose_by_keys(TvxForm& f, TMV& row, Pick pick)
    {
        // The page's window is the active one, as after a click into it.
        if (QWidget* window = TQtBackend::view_of(f)) {
            window->activateWindow();
        }
        process_messages();
        P_SetCurrentForm(&f);
        row.P_EnterRow();
        process_messages();
        // A failed assertion leaves only this helper, not the calling test, so the tests check the
        // outcome of the choice themselves.
        ASSERT_EQ(f_ActiveElement(), &row);
        press_key(vx::test::row_key_widget(row), Qt::Key_F2);
        process_messages();
        ASSERT_TRUE(row.Dropped) << "F2 opens the list";
        // Items count from 0, so -1 means not found; the loop stops at the first match.
        int target = -1;
        for (int i = 0; i < row.Items.Count() && target < 0; ++i)
            if (pick(row.Items.f_Item(i))) target = i;
        ASSERT_GE(target, 0) << "the entry is offered";
        QWidget* list = TQtBackend::view_of(*row.DropListBox());
        ASSERT_NE(list, nullptr);
        // One key press per step, from wherever the list stands: from entry 2 to entry 5 takes
        // three times Down. The guard ends the walk if the keys have no effect, and the assertion
        // below then reports it.
        for (int guard = 0; guard < 200 && row.DropListBox()->ItemIndex() != target; ++guard)
            press_key(list, row.DropListBox()->ItemIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(row.DropListBox()->ItemIndex(), target);
        press_key(list, Qt::Key_Return);
        process_messages();
    }
    static void type_into(TvxForm& f, TValueRec rec, const std::string& text)
    {
        TMV* row = row_of(f, rec);
        ASSERT_NE(row, nullptr);
        row->P_EnterRow();
        process_messages();
        QWidget* w = edit_widget(*row);
        ASSERT_NE(w, nullptr);
        // With the whole text selected, the first typed character replaces the old value; typing 5
        // over 0 gives 5, not 05 or 50.
        row->EditPart()->SelStart = 0;
        row->EditPart()->SelLength = static_cast<int>(row->EditPart()->Text().size());
        for (char c : text) {
            // The character travels as the event's text, so no key code is needed for it.
            // sendEvent delivers at once, which is why the event may live on the stack.
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(w, &e);
        }
        process_messages();
        press_key(w, Qt::Key_Return);
        process_messages();
    }
    // Destroyed with the fixture after TearDown, so it outlives the forms made on it.
    TQtBackend backend;
};

TEST_F(QtA92Pages, SupplyDuctChosenByKeysTakesATypedRise)
{
    room(1, 1).RZulArtE = sel(2);
    TLKanE& d = net(1).LKanE(1, 1);
    d.H = num(0);
    d.L = num(3);
    net(1).LKSubAbs[1] = sel(1);
    open_overview();
    TvxForm& overview = *FormTable[fkDat0];
    // Page 131 is opened through the overview's own row, the one with 1 as third argument. It
    // appears in fkDat1, while the overview has fkDat0.
    for (int i = 1; i <= overview.Rows.Used; ++i)
        if (overview.Rows[i].LinkedPage == 131 && overview.Rows[i].PageArg3 == 1) overview.Rows[i].P_Execute();
    process_messages();
    TvxForm& f = *FormTable[fkDat1];
    ASSERT_EQ(f.PageNo, 131);
    TMV* kind = row_of(f, &room(1, 1).RZulArtE);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->ExtraGlyph, "");
    choose_by_keys(f, *kind, [](const TvxMultiEditItem& e) { return e.Value == 13; });
    ASSERT_EQ(room(1, 1).RZulArtE.Code, 13);
    ASSERT_EQ(f.PageNo, 131);
    // Looked up afresh, because the choice may have changed the page's rows.
    kind = row_of(f, &room(1, 1).RZulArtE);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->ExtraGlyph, "SB_AbsWaag") << "a duct offers its sections";
    EXPECT_EQ(row_of(f, &LKanSectionSel[1]), nullptr) << "one section needs no section row";
    // The rise of 5 exceeds the starting length of 3, so one entry shows both effects: H follows
    // from 0 to 5 and L is raised from 3 to 5.
    type_into(f, &d.HX, "5");
    EXPECT_DOUBLE_EQ(d.HX.Value, 5.0);
    EXPECT_DOUBLE_EQ(d.H.Value, 5.0);
    EXPECT_DOUBLE_EQ(d.L.Value, 5.0) << "the duct is at least as long as its rise";
    EXPECT_TRUE(ProjectModified);
}

TEST_F(QtA92Pages, AProposalChosenByKeysLandsOnItsRow)
{
    open_overview();
    P_AktiviereAktion(action_code::NetworkCompute);
    process_messages();
    TvxForm& results = *FormTable[fkErg0];
    ASSERT_EQ(results.PageNo, 143);
    // The failed appliance group.
    LvbResultSelector.Code = 201;
    // The selector was set directly in the record, so the page is entered again to show the rows
    // of that group.
    P_GotoPage(page_id::NetworkResults, false, true);
    process_messages();
    TMV* proposals = row_of(results, &LvbOptiChoice);
    ASSERT_NE(proposals, nullptr) << "the failed appliance group offers proposals";
    // The proposal of the missing supply way opens page 50.
    choose_by_keys(results, *proposals, [](const TvxMultiEditItem& e) { return e.Rest.find(";0;50;") != std::string::npos; });
    // The proposal leads out of the result form into fkDat0, where the overview stood before.
    TvxForm& basics = *FormTable[fkDat0];
    EXPECT_EQ(basics.PageNo, 50);
    TMV* active = f_FormActiveElement(&basics);
    ASSERT_NE(active, nullptr);
    // Comparing record addresses proves that the entry mark is on this room's supply row, not just
    // that the right page is open.
    EXPECT_EQ(active->ValueRec, TValueRec(&room(1, 1).RZulArtE));
}

} // namespace
