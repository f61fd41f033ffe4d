// The connecting-piece product page on real Qt widgets: a type of the
// sample catalogue is chosen with the keyboard on page 87 and its product
// data land in the project. Under xvfb-run the page is saved as
// xvfb_connector_page.png.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_click.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

class QtConnectorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1, 1, 0).verb_product(1, [](TAKManE& p) {
            p.Kategorie = sel(30001);
            p.Hersteller = sel(5, "Maker five");
            p.UeNaHerNr = sel(5);
            p.Typ = sel(0);
            p.QS[1] = vx::test::round_section(0.13);
            p.MArt[1] = sel(1);
        });
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        // The product catalogues of the built program folder.
        for (int file = 3; file <= 12; ++file) ASSERT_TRUE(f_OpenDataFile(file)) << file;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        UserCfg.VerbHerListe = sel(2);
        vx::test::make_host_forms_on(backend);
        P_RegisterConnectorPages();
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
    static TMV* row_of(TAuswahl& value)
    {
        TvxForm& f = *f_PageHostForm(page_id::ConnectorProduct);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == TValueRec(&value)) return &f.Rows[i];
        return nullptr;
    }
    static void key(QWidget* w, int qtKey)
    {
        ASSERT_NE(w, nullptr);
        vx::test::press_key(w, qtKey);
    }
    static QWidget* key_widget(TMV& row) { return vx::test::row_key_widget(row); }
    TQtBackend backend;
};

TEST_F(QtConnectorPage, ATypeChosenByKeysIsTakenOverIntoTheProduct)
{
    P_GotoPage(page_id::ConnectorProduct, false, true);
    process_messages();
    TAKManE& p = EDaten.AKManE[34];
    TMV* type = row_of(p.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->f_Form()->Visible());
    EXPECT_EQ(type->ListIds[1], 100051);
    // Entering commits the row that was active; its callback may rebuild the
    // page, so the row is looked up again.
    type->P_EnterRow();
    process_messages();
    type = row_of(p.Typ);
    ASSERT_NE(type, nullptr);
    P_ActivateElement(type->f_Form(), type);
    process_messages();
    ASSERT_EQ(f_FormActiveElement(type->f_Form()), type);
    ASSERT_NE(key_widget(*type), nullptr);
    key(key_widget(*type), Qt::Key_F2);
    ASSERT_TRUE(type->Dropped) << "F2 opens the type list";
    ASSERT_NE(type->DropListBox(), nullptr);
    QWidget* list = TQtBackend::view_of(*type->DropListBox());
    // The first catalogue type below the none row.
    int offered = 0;
    for (int i = 0; i < type->Items.Count(); ++i)
        if (type->Items.f_Item(i).Value > 0) ++offered;
    ASSERT_GT(offered, 0);
    for (int i = 0; i < 6; ++i) {
        key(list, Qt::Key_Down);
        const int at = type->DropListBox()->ItemIndex();
        if (at >= 0 && type->Items.f_Item(at).Value > 0) break;
    }
    key(list, Qt::Key_Return);
    EXPECT_FALSE(type->Dropped);
    EXPECT_GT(p.Typ.Code, 0) << "a catalogue type was chosen";
    // The catalogue line's fields are the product's now.
    EXPECT_FALSE(p.Typ.Text.empty());
    EXPECT_GT(p.Tmax.Value, 300.0);
    EXPECT_NE(p.Kategorie.Code % 10000, 0);
}

} // namespace

namespace {

class XvfbConnectorPage : public QtConnectorPage {};

// Every connecting-piece page of a pipe-in-shaft product with documents on
// the screen, with the program's German texts, saved as
// build/screens/connector_page_NN.png.
TEST_F(XvfbConnectorPage, EveryPageOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_selection_lists());
    ASSERT_TRUE(vx::load_message_catalogue());
    vx::gTexts.SyntheticMessages = false;
    // The product's records as a new project has them, with their units.
    P_ResetProject();
    EDaten.E2B.VManEN = 1;
    EDaten.E2B.VManES[1].Text = "1";
    TAKManE& p = EDaten.AKManE[34];
    p.Hersteller = sel(5, "Maker five");
    p.UeNaHerNr = sel(5);
    p.Kategorie = sel(33001); // pipe in a shaft
    vx::test::typed(p.QS[1].QX, 0.13);
    p.QS[2].QForm = sel(3);
    vx::test::typed(p.QS[2].QX, 0.25);
    p.MArt[2] = sel(2);
    p.RiSpaMatE = sel(520);
    p.DownLE1.Text = ">LE_0001";
    p.DownZ1.Text = ">Z-7.1-3456";
    std::filesystem::create_directories(VX_BUILD_DIR "/screens");
    for (int page : {86, 87, 88, 89, 90, 91, 92, 93, 176, 177}) {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true);
        TvxForm* f = f_PageHostForm(page);
        ASSERT_NE(f, nullptr);
        QWidget* w = TQtBackend::view_of(*f);
        ASSERT_NE(w, nullptr);
        vx::test::wait_until_shown_as_painted(w);
        // Inside the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_TRUE(screen.contains(w->frameGeometry().topLeft())) << page;
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const std::string name = std::string(VX_BUILD_DIR) + "/screens/connector_page_" + std::to_string(page) + ".png";
        EXPECT_TRUE(shot.save(QString::fromUtf8(name.c_str()), "PNG"));
        for (int i = 1; i <= f->Labels.Used; ++i) {
            const std::string text = f->Labels[i].Caption();
            EXPECT_EQ(text.find("%%"), std::string::npos) << page << ": " << text;
        }
        // No language-file key and no unfilled placeholder in a caption;
        // every number with a unit shows it.
        for (int i = 1; i <= f->Rows.Used; ++i) {
            if (f->Rows[i].RowKind == 'R' && f->Rows[i].Quantity != 0) {
                EXPECT_FALSE(f->Rows[i].UnitLabel.Caption().empty()) << page << ": " << f->Rows[i].f_EditText();
            }
            const std::string caption = f->Rows[i].f_EditText();
            EXPECT_EQ(caption.find("%%"), std::string::npos) << page << ": " << caption;
            EXPECT_FALSE(caption.size() == 5 && caption[0] == 'S' && std::isdigit(static_cast<unsigned char>(caption[1])))
                << page << ": " << caption;
        }
    }
}

} // namespace
