// The heat-generator search page on real Qt widgets: an output range typed
// on page 83, the search button pressed, a hit chosen with the keyboard, and
// the heat generator read back on page 61. Under xvfb-run the page with its
// hits and the info pop-up is saved as xvfb_search_page.png.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "pages/product_search.h"
#include "pages/product_search_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/editions/default_program_settings.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/popups/popups.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

class QtSearchPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).werz(1, [](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(10);
            w.Brennstoff = sel(10);
        });
        b.finish();
        // The search settings as the program starts with them.
        P_DefaultProgramSettings();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
        // The catalogues of the chimney products and the heat generators.
        ASSERT_TRUE(f_OpenDataFile(3));
        ASSERT_TRUE(f_OpenDataFile(4));
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        UserCfg.WerzHerListe.Code = 2; // the makers of the catalogue
        vx::test::make_host_forms_on(backend);
        P_RegisterHeaterPages();
        P_RegisterSearchPages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentWerz = 1;
    }
    void TearDown() override
    {
        // The info pop-up goes with the page, while its window can still be
        // closed through the backend.
        vx::reset_popup_state();
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    static TMV* row_of(TValueRec rec)
    {
        TvxForm& f = *CurrentForm;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static TMV* button_row(const std::string& glyph)
    {
        TvxForm& f = *CurrentForm;
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].RowKind == 'B' && f.Rows[i].RowGlyph == glyph) return &f.Rows[i];
        return nullptr;
    }
    static void key(QWidget* w, int qtKey)
    {
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey);
    }
    // Types into the row's edit, replacing what it shows.
    static void type(TMV& row, const std::string& text)
    {
        row.P_EnterRow();
        process_messages();
        ASSERT_NE(row.EditPart(), nullptr);
        QWidget* w = TQtBackend::view_of(*row.EditPart());
        ASSERT_NE(w, nullptr);
        row.EditPart()->SelStart = 0;
        row.EditPart()->SelLength = static_cast<int>(row.EditPart()->Text().size());
        for (char c : text) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(w, &e);
        }
        process_messages();
    }
    // Page 83 with the output range 20..30 kW searched.
    void search_output_range()
    {
        // As the user comes: from the heat generator's page.
        P_GotoPage(page_id::Heater);
        // Page 61's form takes the activation first, as it has when the user
        // opens the search from it (its activation closes the forms stacked
        // on it).
        QWidget* dat0 = TQtBackend::view_of(*FormTable[fkDat0]);
        vx::test::wait_until([dat0] { return QApplication::activeWindow() == dat0; });
        P_GotoPage(page_id::HeaterProductSearch);
        process_messages();
        ASSERT_EQ(CurrentForm->PageNo, 83);
        ASSERT_NE(TQtBackend::view_of(*CurrentForm), nullptr);
        ASSERT_TRUE(TQtBackend::view_of(*CurrentForm)->isVisible()) << "page 83 stands above page 61";
        TMV* from = row_of(&UserCfg.WerzSuchQNUG);
        TMV* to = row_of(&UserCfg.WerzSuchQNOG);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        type(*from, "20");
        type(*to, "30");
        TMV* search = button_row("SB_Search");
        ASSERT_NE(search, nullptr);
        ASSERT_NE(search->OptionButton(), nullptr);
        ASSERT_TRUE(vx::test::left_click(*search->OptionButton()));
        process_messages();
    }
    TQtBackend backend;
};

TEST_F(QtSearchPage, AnOutputRangeSearchedAndAHitChosenByKeysFillsPage61)
{
    search_output_range();
    EXPECT_DOUBLE_EQ(UserCfg.WerzSuchQNUG.Value, 20);
    EXPECT_DOUBLE_EQ(UserCfg.WerzSuchQNOG.Value, 30);
    TMV* list = row_of(&vx::gProductSearch.WerzChosenTyp);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Items.Count(), 1) << "the sample list has several heat generators of 19 to 31 kW: "
                                      << (list->Items.Count() ? list->Items.f_Item(0).Column[0] : "");
    for (int i = 0; i < list->Items.Count(); ++i) {
        const std::string output = list->Items.f_Item(i).Column[2];
        const double kw = std::stod(output);
        EXPECT_GE(kw, 19) << output;
        EXPECT_LE(kw, 31) << output;
    }
    list->P_EnterRow();
    process_messages();
    ASSERT_NE(list->ListBox(), nullptr);
    QWidget* box = TQtBackend::view_of(*list->ListBox());
    key(box, Qt::Key_Down);
    const TvxMultiEditItem& hit = list->Items.f_Item(list->HighlightIndex);
    const std::string chosenType = hit.Column[1];
    ProjectModified = false;
    key(box, Qt::Key_Return);
    ASSERT_EQ(CurrentForm->PageNo, 61) << "choosing a hit opens the heat generator";
    const TWerzE& w = EDaten.WerzE[1];
    EXPECT_EQ(w.Hersteller.Code, 5);
    EXPECT_GT(w.Typ.Code, 0);
    EXPECT_EQ(w.Typ.Text, chosenType);
    EXPECT_GE(w.QN[2].Value, 19);
    EXPECT_LE(w.QN[2].Value, 31);
    EXPECT_TRUE(ProjectModified);
}

// On a real X server: page 83 with its hits and the info pop-up of the
// highlighted one, saved whole-screen as xvfb_search_page.png.
class XvfbSearchPage : public QtSearchPage {};

TEST_F(XvfbSearchPage, HitsAndInfoPopUp)
{
    search_output_range();
    TMV* list = row_of(&vx::gProductSearch.WerzChosenTyp);
    ASSERT_NE(list, nullptr);
    list->P_EnterRow();
    process_messages();
    key(TQtBackend::view_of(*list->ListBox()), Qt::Key_Down);
    ASSERT_NE(vx::gPopups.WerzInfoForm, nullptr);
    EXPECT_TRUE(vx::gPopups.WerzInfoForm->Visible());
    // Xvfb runs without a window manager to keep the stay-on-top pop-up
    // above the page that took the focus back; mapped last, it is.
    vx::gPopups.WerzInfoForm->Hide();
    vx::gPopups.WerzInfoForm->Show();
    QWidget* info = TQtBackend::view_of(*vx::gPopups.WerzInfoForm);
    ASSERT_NE(info, nullptr);
    // The picture is taken once the screen shows the pop-up as it paints itself.
    EXPECT_TRUE(vx::test::matches(vx::test::wait_until_shown_as_painted(info)));
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QPixmap shot = screen->grabWindow(0);
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(VX_BUILD_DIR) + "/xvfb_search_page.png")));
}

} // namespace
