// The masonry-heater pages on real Qt widgets: the fire-chamber width typed
// by keys on page 76 takes the depth's program mark with it, and the
// copy-down key on the pass table (page 79) fills the passes below.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "modules/pages/masonry_pages.h"
#include "modules/masonry/masonry_state.h"
#include "modules/masonry/masonry_tables.h"
#include "modules/pages/module_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "modules/masonry_fixture.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Fixture for the masonry-heater windows: the tests change the records of heat generator 1 and
// reach the windows through the heater page, so heater and module pages are both registered. Each
// test sets the marks or lengths it relies on itself.
class QtMasonryPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        vx::test::masonry_heater();
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(vx::trol_load_design_tables(vx::test::kSampleTablesFolder));
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterHeaterPages();
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        // The pages work on the current heat generator; it must be the one whose records, WerzE[1]
        // and HGZE[1], the tests read back.
        CurrentWerz = 1;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        // The masonry heater keeps state of its own besides forms and application, which would
        // otherwise carry over into the next test.
        vx::reset_masonry_heater_state();
        QCoreApplication::processEvents();
    }
    // Returns the first visible row that matches, or nullptr. Hidden rows are passed over, since a
    // user could not enter them.
    static TMV* row_where(TvxForm& f, const std::function<bool(const TMV&)>& match)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && match(f.Rows[i])) return &f.Rows[i];
        return nullptr;
    }
    // Replaces the row's whole text and commits it with Return. The commit can rebuild the page,
    // so callers must look up rows again afterwards instead of using pointers found earlier.
    static void type_into(TMV& row, const std::string& text)
    {
        row.P_EnterRow();
        process_messages();
        ASSERT_NE(row.EditPart(), nullptr);
        QWidget* edit = TQtBackend::view_of(*row.EditPart());
        ASSERT_NE(edit, nullptr);
        // With everything selected, the first character typed replaces the old text, however long
        // it was.
        row.EditPart()->SelStart = 0;
        row.EditPart()->SelLength = static_cast<int>(row.EditPart()->Text().size());
        for (char c : text) {
            // The key code is left unknown: the character reaches the field through the event's
            // text alone.
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(edit, &e);
        }
        process_messages();
        vx::test::press_key(edit, Qt::Key_Return);
    }
    TQtBackend backend;
};

TEST_F(QtMasonryPages, TypedWidthTakesTheDepthMarkAlong)
{
    // A reference into the project data, not into the form, so it stays good when the page is
    // rebuilt.
    TGO& g = EDaten.WerzE[1].GO;
    // The width is the user's, the depth still the program's (shown locked).
    g.xFR.State = 0;
    // Bit 0 of State marks a value as the program's: set here for the depth, clear for the width.
    // The checks below mask this bit, so other bits in State do not disturb them.
    g.yFR.State = 1;
    // As the user goes: the heat-generator page, then its fire-chamber window.
    P_GotoPage(page_id::Heater);
    process_messages();
    P_GotoPage(page_id::MasonryHeaterFireChamber, false, true);
    process_messages();
    TvxForm& f = *f_PageHostForm(page_id::MasonryHeaterFireChamber);
    ASSERT_EQ(f.PageNo, 76);
    TMV* width = row_where(f, [&g](const TMV& r) { return r.ValueRec == TValueRec(&g.xFR); });
    ASSERT_NE(width, nullptr);
    ASSERT_TRUE((g.yFR.State & 1) != 0) << "the depth starts as the program's";
    // Checked before typing, so that the later unlocked depth is shown to be an effect of the
    // width and not the starting state.
    TMV* lockedDepth = row_where(f, [&g](const TMV& r) { return r.ValueRec == TValueRec(&g.yFR); });
    ASSERT_NE(lockedDepth, nullptr);
    EXPECT_EQ(lockedDepth->ReadOnly, 1);
    type_into(*width, "1");
    EXPECT_DOUBLE_EQ(g.xFR.Value, 1.0) << "the typed width is the fire chamber's";
    EXPECT_EQ(g.xFR.State & 1, 0) << "a typed width is the user's";
    EXPECT_EQ(g.yFR.State & 1, 0) << "the depth follows the width's mark";
    EXPECT_EQ(ResultsValid, 0);
    // The page was built anew: the depth row is the user's to type in now.
    TMV* depth = row_where(*f_PageHostForm(page_id::MasonryHeaterFireChamber),
                           [&g](const TMV& r) { return r.ValueRec == TValueRec(&g.yFR); });
    // Looked up afresh on purpose; lockedDepth belongs to the page as it stood before the commit.
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->ReadOnly, 0);
    EXPECT_EQ(depth->State & 1, 0);
}

TEST_F(QtMasonryPages, CopyDownKeyFillsThePassesBelow)
{
    THGZE& h = EDaten.HGZE[1];
    h.ZugAnz.Code = 8;
    // All twenty passes start at 1.5 and only pass 3 gets 2.5, so each copied length can be told
    // from an untouched one.
    for (int j = 1; j <= 20; ++j) vx::test::set_number(h.Zug[j].L, 1.5);
    vx::test::set_number(h.Zug[3].L, 2.5);
    // As the user goes: the heat-generator page, the passes page, its table.
    P_GotoPage(page_id::Heater);
    process_messages();
    P_GotoPage(page_id::MasonryHeaterPasses, false, true);
    process_messages();
    // The row that opens the table is recognised by the page it links to, which holds in any
    // language.
    TMV* table =
        row_where(*f_PageHostForm(page_id::MasonryHeaterPasses), [](const TMV& r) { return r.LinkedPage == 79; });
    ASSERT_NE(table, nullptr);
    table->P_Execute();
    process_messages();
    TvxForm& f = *f_PageHostForm(page_id::MasonryHeaterDimensions);
    ASSERT_EQ(f.PageNo, 79);
    // The link id carries the pass number in its last digits: 3003 is the length of pass 3, and
    // 3006 below that of pass 6.
    TMV* length3 = row_where(f, [](const TMV& r) { return r.LinkId == 3003; });
    ASSERT_NE(length3, nullptr);
    length3->P_EnterRow();
    process_messages();
    // The copy starts from the row being edited, so pass 3 must be the active element before F5 is
    // sent.
    ASSERT_EQ(f_ActiveElement(), length3);
    vx::test::press_key(vx::test::row_key_widget(*length3), Qt::Key_F5);
    // The copy runs to pass 20 although only 8 are chosen, so passes added later would already
    // hold the length.
    for (int j = 4; j <= 20; ++j) EXPECT_DOUBLE_EQ(h.Zug[j].L.Value, 2.5) << j;
    // Pass 2 lies above the starting row and keeps its 1.5: the key copies downwards only.
    EXPECT_DOUBLE_EQ(h.Zug[2].L.Value, 1.5);
    TMV* length6 =
        row_where(*f_PageHostForm(page_id::MasonryHeaterDimensions), [](const TMV& r) { return r.LinkId == 3006; });
    ASSERT_NE(length6, nullptr);
    // The row's text is checked besides the stored value, with the decimal comma of the language
    // set in SetUp.
    EXPECT_EQ(length6->Text, "2,5") << "the rebuilt table shows pass 6 with the copied length";
}

} // namespace
