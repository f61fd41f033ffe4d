// The outlet position page and the flue-gas damper page on real Qt widgets:
// the entry mode switched with the row's switch key and a distance typed, a
// damper type chosen from the catalogue with the keyboard.
#include "chimney/pages/damper_pages.h"
#include "chimney/pages/outlet_position_page.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "support/calc_project.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

// Drives two pages through real Qt widgets and checks what reaches the shared project records.
// SetUp fills EDaten, loads the lists and the damper catalogue and builds the host forms on the Qt
// backend. Each test then goes to a page, finds a row by the address of the record field it edits,
// enters it and sends keys to its widget. Records, forms and application state are global, so
// TearDown resets the forms, application and data file state after each test.
class QtO90Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).sets(84, {"1"});
        b.finish();
        vx::test::set_norm_series(2);
        TMuendung& m = EDaten.KonzepE.MuendungE;
        m.Region = sel(1);
        m.PL.State = 1;
        // Starts in entry mode 1, so the F5 test can see the change to 2.
        CommonData0.StaubereichEingabe = sel(1);
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        // The damper catalogue, as after the start.
        ASSERT_TRUE(f_OpenDataFile(5));
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterOutletPositionPages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_datafiles_state();
        QCoreApplication::processEvents();
    }
    // Matches on the address of the record, not on a caption, and skips hidden rows. A null result
    // therefore also means that the row is no longer offered, which the mode test relies on. Rows
    // count from 1 up to and including Used.
    static TMV* row_of(int page, TValueRec rec)
    {
        TvxForm& f = *f_PageHostForm(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowVisible && f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static void key(QWidget* w, int qtKey)
    {
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey);
    }
    // Enters the row first and lets the messages run, because the edit widget is looked up only
    // after that. Return at the end commits the text to the record.
    static void type_into(TMV& row, const std::string& text)
    {
        row.P_EnterRow();
        process_messages();
        ASSERT_NE(row.EditPart(), nullptr);
        QWidget* edit = TQtBackend::view_of(*row.EditPart());
        ASSERT_NE(edit, nullptr);
        // Selects the whole old text, so the first typed character replaces it: "12" gives 12,
        // whatever stood there before.
        row.EditPart()->SelStart = 0;
        row.EditPart()->SelLength = static_cast<int>(row.EditPart()->Text().size());
        for (char c : text) {
            // The character travels in the event's text, so no key code has to be worked out for
            // it.
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(edit, &e);
        }
        process_messages();
        key(edit, Qt::Key_Return);
    }
    // A fixture member, so it still exists while TearDown resets the forms built on it.
    TQtBackend backend;
};

TEST_F(QtO90Pages, TheModeKeySwitchesToDimensionsAndATypedDistanceOpensTheNeighbourRows)
{
    TMuendung& m = EDaten.KonzepE.MuendungE;
    P_GotoPage(page_id::ChimneyFittings);
    process_messages();
    TMV* lengthAnswer = row_of(117, &m.L_GT_15);
    ASSERT_NE(lengthAnswer, nullptr);
    lengthAnswer->P_EnterRow();
    process_messages();
    key(vx::test::row_key_widget(*lengthAnswer), Qt::Key_F5);
    EXPECT_EQ(CommonData0.StaubereichEingabe.Code, 2) << "F5 switches to the dimensions";
    EXPECT_EQ(row_of(117, &m.L_GT_15), nullptr);
    // Looked up only after the switch, since the mode decides which rows are visible.
    TMV* distance = row_of(117, &m.mueL);
    ASSERT_NE(distance, nullptr);
    type_into(*distance, "12");
    EXPECT_DOUBLE_EQ(m.mueL.Value, 12.0) << "the typed distance is the project's";
    TMV* s0 = row_of(117, &m.mueS0);
    ASSERT_NE(s0, nullptr) << "the distance opens the neighbouring building's heights";
    EXPECT_DOUBLE_EQ(s0->MinValue, 12.0);
}

TEST_F(QtO90Pages, ADamperTypeChosenByKeysFillsBothCoefficients)
{
    TWAKE& d = EDaten.WAKE[1];
    d.Vorh = vx::test::yes();
    d.Hersteller = sel(5, "Allgemein");
    d.Typ = sel(0);
    // Both coefficients start at 0 and no type is set, so the values checked at the end must come
    // from the choice in the list.
    d.Zeta[1] = vx::test::num(0);
    d.Zeta[2] = vx::test::num(0);
    P_GotoPage(page_id::Damper);
    process_messages();
    TMV* type = row_of(85, &d.Typ);
    ASSERT_NE(type, nullptr);
    type->P_EnterRow();
    process_messages();
    key(vx::test::row_key_widget(*type), Qt::Key_F2);
    ASSERT_TRUE(type->Dropped) << "F2 opens the maker's types";
    ASSERT_NE(type->DropListBox(), nullptr);
    QWidget* list = TQtBackend::view_of(*type->DropListBox());
    // Past the delete entry to the maker's second type.
    for (int i = 0; i < 3; ++i) key(list, Qt::Key_Down);
    key(list, Qt::Key_Return);
    EXPECT_GT(d.Typ.Code, 0) << "a type was chosen";
    EXPECT_FALSE(d.Typ.Text.empty());
    EXPECT_GT(d.Zeta[2].Value, 0.0) << "the type's coefficient in operation";
    EXPECT_DOUBLE_EQ(d.Zeta[1].Value, 50.0) << "the type's coefficient out of operation";
}

} // namespace
