// The draught-diverter page of a heat generator on real Qt widgets with the
// catalogues of the built program folder: the diverter type is chosen with
// the keyboard (F2 opens the list, the arrow keys and Enter choose), its
// catalogue line fills the diverter and the page offers the characteristic.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_detail_pages.h"
#include "heaters/pages/heater_page.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::code;
using vx::test::sel;

namespace {

class QtDiverterPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        // A fan boiler with a diverter set in the flue, of the generic maker.
        TWerzE& w = EDaten.WerzE[1];
        w.KategorieVorwahl = w.Kategorie = sel(10);
        w.MitGeblaese = code(2);
        w.Brennstoff = sel(10);
        TRSS& r = EDaten.RSSE[1];
        r.Vorh = code(2);
        r.ImWErz = code(1);
        r.Hersteller = sel(5, "Allgemein");
        r.AlterZetaDP = sel(1);
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
        for (int row = 3; row <= 12; ++row) ASSERT_TRUE(f_OpenDataFile(row)) << row;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        vx::test::heater_page_table(1);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_datafiles_state();
        QCoreApplication::processEvents();
    }
    static TvxForm& page() { return *f_PageHostForm(page_id::HeaterCatalogue); }
    static TMV* row(TValueRec rec) { return vx::test::page_row(page(), rec); }
    static QWidget* key_widget(TMV& r)
    {
        QWidget* w = r.EditPart() ? TQtBackend::view_of(*r.EditPart()) : nullptr;
        if (!w && r.CaptionPart()) w = TQtBackend::view_of(*r.CaptionPart());
        return w;
    }
    TQtBackend backend;
};

TEST_F(QtDiverterPage, ATypeChosenByKeysFillsTheDiverterAndOffersItsCurve)
{
    TRSS& r = EDaten.RSSE[1];
    P_GotoPage(page_id::HeaterCatalogue);
    process_messages();
    TMV* type = row(&r.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_NE(row(&r.Zeta), nullptr) << "a diverter without type is given by its coefficient";
    type->P_EnterRow();
    process_messages();
    QWidget* w = key_widget(*type);
    ASSERT_NE(w, nullptr);
    vx::test::press_key(w, Qt::Key_F2);
    ASSERT_TRUE(type->Dropped) << "F2 opens the type list";
    ASSERT_NE(type->DropListBox(), nullptr);
    // The first type of the maker is the first line with a value above 0.
    int first = -1;
    for (int i = 0; i < type->Items.Count() && first < 0; ++i)
        if (type->Items.f_Item(i).Value > 0) first = i;
    ASSERT_GE(first, 0) << "the catalogue offers a diverter type";
    const int current = type->Items.f_IndexOfValue(true, r.Typ.Code);
    QWidget* list = TQtBackend::view_of(*type->DropListBox());
    for (int i = std::max(current, 0); i < first; ++i) vx::test::press_key(list, Qt::Key_Down);
    if (current < 0) vx::test::press_key(list, Qt::Key_Down);
    vx::test::press_key(list, Qt::Key_Return);
    process_messages();
    EXPECT_FALSE(type->Dropped);
    ASSERT_GT(r.Typ.Code, 0) << "a type was chosen";
    // The catalogue line gives the loss as a characteristic.
    EXPECT_EQ(r.AlterZetaDP.Code, 3);
    // The generic diverters DN 110, 130 and 150 have their own curves.
    const double expected = r.Typ.Text.find("110") != std::string::npos   ? 9900
                            : r.Typ.Text.find("130") != std::string::npos ? 5100
                                                                          : 2900;
    EXPECT_DOUBLE_EQ(r.a[2].Value, expected) << r.Typ.Text;
    EXPECT_DOUBLE_EQ(r.Zeta.Value, 2);
    EXPECT_GT(f_RSSCurveOfFlow(80), 0);
    // The rebuilt page offers the diagram page instead of a loss row.
    EXPECT_EQ(row(&r.Zeta), nullptr);
    EXPECT_EQ(row(&r.dP), nullptr);
    bool diagram = false;
    TvxForm& f = page();
    for (int i = 1; i <= f.Rows.Used; ++i) diagram |= f.Rows[i].RowVisible && f.Rows[i].LinkedPage == 73;
    EXPECT_TRUE(diagram);
}

} // namespace
