// The connecting-piece geometry page and the draught-stabiliser page on real
// Qt widgets: the direction of the rise is flipped by a click and the length
// typed by keys on page 95; on page 47 the stabiliser is ticked and a type
// of the sample catalogue chosen by keys, which brings its group and curve.
#include "chimney/pages/stabiliser_pages.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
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
using vx::test::num;
using vx::test::sel;

namespace {

// Drives the connector page and two stabiliser pages through real widgets and checks what lands in
// the global record EDaten. SetUp fills the project, loads lists and data files, then registers
// the pages and fills the page table, so a test can go straight to its page. Each test finds a row
// by the address of its record field, enters it, sends clicks or keys to its widget and reads the
// fields back. TearDown resets the global state for the next test.
class QtG83Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        // The length of 2.0 is larger than the rise of 1.5, so the rise is limited only once a
        // shorter length is typed.
        b.strand(1, 1, 0).verb_geometry(1, [](TAKGeoE& g) {
            g.H = num(1.5);
            g.HX = num(1.5);
            g.HXFak = sel(1);
            g.L = num(2.0);
        });
        b.finish();
        EDaten.KonzepE.NLV.Hersteller = sel(5, "Maker five");
        EDaten.KonzepE.NLV.EinbauOrt = sel(1);
        EDaten.KonzepE.NLV.EinbauAbsNr = sel(1);
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        // Files 3 to 12 are opened in turn, and a failure names its number. A failed assertion
        // leaves SetUp; the test body is then not run, but TearDown still is.
        for (int file = 3; file <= 12; ++file) ASSERT_TRUE(f_OpenDataFile(file)) << file;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterConnectorGeometryPages();
        P_RegisterStabiliserPages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentAKItem = 34;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_datafiles_state();
        QCoreApplication::processEvents();
    }
    static TMV* row_of(int page, TValueRec rec) { return vx::test::row_on_page(page, rec); }
    // Sends press and release straight to the widget, whatever has the focus. The text is what an
    // edit field inserts; it stays empty for keys such as End or F2. A null widget records a
    // failure but leaves only this helper, so the calling test runs on.
    static void key(QWidget* w, int qtKey, const QString& text = {})
    {
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
        process_messages();
    }
    static QWidget* edit_of(TMV& row) { return row.EditPart() ? TQtBackend::view_of(*row.EditPart()) : nullptr; }
    // Being a member, the backend still exists while TearDown resets the forms that were made on
    // it.
    TQtBackend backend;
};

TEST_F(QtG83Pages, DirectionFlippedByClickAndLengthTypedByKeys)
{
    TAKGeoE& g = EDaten.AKGeoE[34];
    P_GotoPage(page_id::ConnectorGeometry, false, true);
    process_messages();
    TMV* direction = row_of(95, &g.HXFak);
    ASSERT_NE(direction, nullptr);
    ASSERT_NE(direction->OptionButton(), nullptr);
    direction->P_EnterRow();
    process_messages();
    // The click turns the factor from 1 to -1: the rise becomes 1.5 times -1 = -1.5, while HX
    // keeps its positive 1.5.
    ASSERT_TRUE(vx::test::left_click(*direction->OptionButton()));
    process_messages();
    EXPECT_EQ(g.HXFak.Code, -1);
    EXPECT_DOUBLE_EQ(g.H.Value, -1.5) << "the rise now runs downwards";
    EXPECT_DOUBLE_EQ(g.HX.Value, 1.5);

    TMV* length = row_of(95, &g.L);
    ASSERT_NE(length, nullptr);
    length->P_EnterRow();
    process_messages();
    length = row_of(95, &g.L);
    ASSERT_NE(length, nullptr);
    QWidget* edit = edit_of(*length);
    ASSERT_NE(edit, nullptr);
    // Backspace deletes to the left of the cursor, so End comes first. A digit left over from the
    // old 2.0 would give another number than 1 and fail the length check.
    key(edit, Qt::Key_End);
    for (int i = 0; i < 12; ++i) key(edit, Qt::Key_Backspace);
    key(edit, Qt::Key_1, "1");
    key(edit, Qt::Key_Return);
    process_messages();
    EXPECT_DOUBLE_EQ(g.L.Value, 1.0);
    // The rise of 1.5 is limited to the new length of 1.0 and keeps its sign, giving -1.0.
    EXPECT_DOUBLE_EQ(g.H.Value, -1.0) << "a rise above the typed length follows it, downwards still";
}

TEST_F(QtG83Pages, StabiliserTickedAndATypeChosenByKeys)
{
    TKonzepE& k = EDaten.KonzepE;
    P_GotoPage(page_id::AccessoryStabiliser, false, true);
    process_messages();
    TvxForm* f = f_PageHostForm(page_id::AccessoryStabiliser);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->PageNo, 47);
    TMV* present = row_of(47, &k.NLVVorh);
    ASSERT_NE(present, nullptr);
    ASSERT_NE(present->CheckBox(), nullptr);
    EXPECT_EQ(row_of(47, &k.NLV.Typ), nullptr) << "no product rows while switched off";
    present->P_EnterRow();
    process_messages();
    ASSERT_TRUE(vx::test::left_click(*present->CheckBox()));
    process_messages();
    EXPECT_EQ(k.NLVVorh.Code, 2);

    TMV* type = row_of(47, &k.NLV.Typ);
    ASSERT_NE(type, nullptr) << "the product rows appear once ticked";
    EXPECT_EQ(type->ListIds[1], 500005);
    type->P_EnterRow();
    process_messages();
    type = row_of(47, &k.NLV.Typ);
    ASSERT_NE(type, nullptr);
    P_ActivateElement(type->f_Form(), type);
    process_messages();
    key(vx::test::row_key_widget(*type), Qt::Key_F2);
    ASSERT_TRUE(type->Dropped) << "F2 opens the type list";
    QWidget* list = TQtBackend::view_of(*type->DropListBox());
    // The stabiliser of group 2.
    for (int i = 0; i < 8; ++i) {
        key(list, Qt::Key_Down);
        // The index can be negative while nothing is selected, so it is checked before the item is
        // read. If eight steps do not reach value 2, Return takes whatever entry is selected and
        // the check on the type code fails.
        const int at = type->DropListBox()->ItemIndex();
        if (at >= 0 && type->Items.f_Item(at).Value == 2) break;
    }
    key(list, Qt::Key_Return);
    process_messages();
    EXPECT_EQ(k.NLV.Typ.Code, 2);
    EXPECT_FALSE(k.NLV.Typ.Text.empty());
    EXPECT_EQ(k.NLV.Gruppe.Code, 2) << "the type brings its group";
    // Only the type was chosen by key; the group, a2 and PNLmax are filled along with it. The 40
    // of PNLmax then returns as the upper end of the range on the PNL row.
    EXPECT_DOUBLE_EQ(k.NLV.a2.Value, 4000);
    EXPECT_DOUBLE_EQ(k.NLV.PNLmax.Value, 40);
    TMV* pnl = row_of(47, &k.NLV.PNL);
    ASSERT_NE(pnl, nullptr);
    EXPECT_DOUBLE_EQ(pnl->RangeHigh, 40) << "the set pressure is shaded by the type's range";
}

TEST_F(QtG83Pages, AGroupChosenOnTheCurvePageBringsItsCurve)
{
    TKonzepE& k = EDaten.KonzepE;
    k.NLVVorh = vx::test::yes();
    // Starts from a value that differs from the expected one: if a2 reads 1000 at the end,
    // choosing group 4 must have replaced the 9000.
    k.NLV.a2 = num(9000);
    P_GotoPage(page_id::StabiliserCurve, false, true);
    process_messages();
    TMV* group = row_of(48, &k.NLV.Gruppe);
    ASSERT_NE(group, nullptr);
    group->P_EnterRow();
    process_messages();
    group = row_of(48, &k.NLV.Gruppe);
    ASSERT_NE(group, nullptr);
    P_ActivateElement(group->f_Form(), group);
    process_messages();
    key(vx::test::row_key_widget(*group), Qt::Key_F2);
    ASSERT_TRUE(group->Dropped) << "F2 opens the group list";
    QWidget* list = TQtBackend::view_of(*group->DropListBox());
    for (int i = 0; i < 8; ++i) {
        key(list, Qt::Key_Down);
        const int at = group->DropListBox()->ItemIndex();
        if (at >= 0 && group->Items.f_Item(at).Value == 4) break;
    }
    key(list, Qt::Key_Return);
    process_messages();
    EXPECT_EQ(k.NLV.Gruppe.Code, 4);
    EXPECT_DOUBLE_EQ(k.NLV.a2.Value, 1000) << "the group's curve";
    EXPECT_DOUBLE_EQ(k.NLV.PNLmax.Value, 50);
    TMV* shown = row_of(48, &k.NLV.Gruppe);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text, "4") << "the group shows as its number in the narrow row";
}

} // namespace
