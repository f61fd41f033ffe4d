// The heat-generator page with the catalogues of the built program folder on
// real Qt widgets: the maker and type drop-downs offer the generic products,
// and choosing a type fills the page. Under xvfb-run the open type list and
// the filled page are saved as xvfb_generic_types.png and
// xvfb_generic_type_chosen.png.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "support/heater_page_forms.h"

#include <algorithm>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtGenericCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new project as the user starts it, its values with their units.
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        P_ResetProject();
        TWerzE& w = EDaten.WerzE[1];
        w.KategorieVorwahl = w.Kategorie = vx::test::sel(70);
        w.Brennstoff = vx::test::sel(20);
        // The program's own texts and catalogues, as after the start.
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
        for (int row = 3; row <= 12; ++row) ASSERT_TRUE(f_OpenDataFile(row)) << row;
        UserCfg.WerzHerListe.Code = 2;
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
    static TMV* row(TValueRec rec)
    {
        TvxForm& f = *FormTable[fkDat0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Opens the row's list with F2, as the user does.
    static void drop_down(TMV& r)
    {
        r.P_EnterRow();
        process_messages();
        QWidget* w = r.EditPart() ? TQtBackend::view_of(*r.EditPart()) : nullptr;
        if (!w && r.CaptionPart()) w = TQtBackend::view_of(*r.CaptionPart());
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, Qt::Key_F2);
        ASSERT_TRUE(r.Dropped);
    }
    // The texts the open list offers, in order.
    static std::vector<std::string> offered(TMV& r)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < r.Items.Count(); ++i) texts.push_back(r.Items.f_Item(i).Column[0]);
        return texts;
    }
    // Chooses the entry of that value from the open list.
    static void choose(TMV& r, double value)
    {
        const int i = r.Items.f_IndexOfValue(true, value);
        ASSERT_GE(i, 0) << value;
        r.P_Choose(r.Items.f_Item(i));
        process_messages();
    }
    static void save_screen(const char* name)
    {
        ASSERT_TRUE(vx::test::save_screen_when_shown(TQtBackend::view_of(*FormTable[fkDat0]),
                                                     QString::fromUtf8(VX_BUILD_DIR "/") + name));
    }
    // The maker and type chosen through the drop-downs of page 61; with a
    // screen, the open type list is saved.
    void choose_generic_condensing_boiler(bool screen)
    {
        TWerzE& w = EDaten.WerzE[1];
        P_GotoPage(page_id::Heater);
        process_messages();
        TMV* maker = row(&w.Hersteller);
        ASSERT_NE(maker, nullptr);
        drop_down(*maker);
        EXPECT_NE(offered(*maker).size(), 0u);
        choose(*maker, 5);
        ASSERT_EQ(w.Hersteller.Code, 5);
        TMV* type = row(&w.Typ);
        ASSERT_NE(type, nullptr);
        drop_down(*type);
        const std::vector<std::string> types = offered(*type);
        EXPECT_NE(std::find(types.begin(), types.end(), "Gas-Brennwertkessel 24 kW"), types.end());
        if (screen) save_screen("xvfb_generic_types.png");
        choose(*type, 2);
    }
    TQtBackend backend;
};

TEST_F(QtGenericCatalogue, MakerAndTypeFromTheDropDownsFillThePage)
{
    choose_generic_condensing_boiler(false);
    const TWerzE& w = EDaten.WerzE[1];
    EXPECT_EQ(w.Hersteller.Text, "Allgemein");
    EXPECT_EQ(w.Typ.Text, "Gas-Brennwertkessel 24 kW");
    EXPECT_EQ(w.Kategorie.Code, 70);
    EXPECT_DOUBLE_EQ(w.QN[2].Value, 24.0);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 338.0);
    // The rebuilt page shows the output in its window row.
    TMV* output = nullptr;
    TvxForm& f = *FormTable[fkDat0];
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkedPage == 63 && f.Rows[i].Text.find("24") != std::string::npos) output = &f.Rows[i];
    EXPECT_NE(output, nullptr);
}

class XvfbGenericCatalogue : public QtGenericCatalogue {};

TEST_F(XvfbGenericCatalogue, TypeListAndFilledPageAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    choose_generic_condensing_boiler(true);
    EXPECT_DOUBLE_EQ(EDaten.WerzE[1].QN[2].Value, 24.0);
    save_screen("xvfb_generic_type_chosen.png");
}

} // namespace
