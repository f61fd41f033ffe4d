// The chimney product and geometry pages on real Qt widgets: a height typed
// with the keys on page 113 keeps the set's direction, and a type chosen by
// keys on page 103 is taken over into the product. Under xvfb-run page 103
// of a two-part product and page 113 are saved as build/screens/p89_*.png.
#include "calc/record/calc_data.h"
#include "chimney/pages/product_pages.h"
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/approval_rows.h"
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

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::sel;

namespace {

class QtP89Pages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).chimney_product(1, [](TAKManE& p) {
            vx::test::pipe_product(p, 0.15, 0.001, 50);
            p.Kategorie = sel(30001);
            p.Hersteller = sel(5, "Maker five");
            p.UeNaHerNr = sel(5);
            p.Typ = sel(0);
        });
        b.chimney_geometry(1, [](TAKGeoE& g) {
            g.H = vx::test::num(-4.0);
            g.L = vx::test::num(4.0);
        });
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        for (int file = 3; file <= 12; ++file) ASSERT_TRUE(f_OpenDataFile(file)) << file;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        UserCfg.SchoHerListe = sel(2);
        vx::test::make_host_forms_on(backend);
        P_RegisterChimneyProductPages();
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
    static TMV* row_of(int page, TValueRec rec)
    {
        TvxForm& f = *f_PageHostForm(page);
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    static void key(QWidget* w, int qtKey, const QString& text = {})
    {
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
        process_messages();
    }
    // Makes the row the page's active element, looked up again after the
    // commit of the row active before.
    static TMV* enter(int page, TValueRec rec)
    {
        TMV* r = row_of(page, rec);
        if (!r) return nullptr;
        r->P_EnterRow();
        process_messages();
        r = row_of(page, rec);
        if (!r) return nullptr;
        P_ActivateElement(r->f_Form(), r);
        process_messages();
        return r;
    }
    TQtBackend backend;
};

TEST_F(QtP89Pages, AHeightTypedOnAFallingSetKeepsItsDirection)
{
    EDaten.AKGeoE[1].H = vx::test::num(-4.0);
    P_GotoPage(page_id::ChimneyGeometry, false, true, {}, 0, 1);
    process_messages();
    TAKGeoE& g = EDaten.AKGeoE[1];
    EXPECT_DOUBLE_EQ(g.HX.Value, 4.0);
    TMV* hx = enter(113, &g.HX);
    ASSERT_NE(hx, nullptr);
    QWidget* w = vx::test::row_key_widget(*hx);
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_Backspace);
    key(w, Qt::Key_6, "6");
    ProjectModified = false;
    ResultsValid = true;
    key(w, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(g.HX.Value, 6.0);
    EXPECT_DOUBLE_EQ(g.H.Value, -6.0) << "the set still falls";
    EXPECT_FALSE(ResultsValid);
    EXPECT_TRUE(ProjectModified);
}

TEST_F(QtP89Pages, ATypeChosenByKeysIsTakenOverIntoTheChimneyProduct)
{
    P_GotoPage(page_id::ChimneyProduct, false, true, {}, 0, 1);
    process_messages();
    TAKManE& p = EDaten.AKManE[1];
    TMV* type = enter(103, &p.Typ);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ListIds[1], 100051);
    ASSERT_EQ(f_FormActiveElement(type->f_Form()), type);
    key(vx::test::row_key_widget(*type), Qt::Key_F2);
    ASSERT_TRUE(type->Dropped) << "F2 opens the type list";
    QWidget* list = TQtBackend::view_of(*type->DropListBox());
    for (int i = 0; i < 6; ++i) {
        key(list, Qt::Key_Down);
        const int at = type->DropListBox()->ItemIndex();
        if (at >= 0 && type->Items.f_Item(at).Value > 0) break;
    }
    key(list, Qt::Key_Return);
    EXPECT_GT(p.Typ.Code, 0) << "a catalogue type was chosen";
    EXPECT_FALSE(p.Typ.Text.empty());
    EXPECT_GT(p.Tmax.Value, 300.0) << "the catalogue line's class is the product's";
    // The take-over rebuilt the page: its marks were shown once and are
    // kept for a rebuild the dimension fill asks for.
    EXPECT_FALSE(ApprovalButtonsBlink);
    EXPECT_TRUE(vx::gApprovalRows.SavedApprovalBlink);
}

class XvfbP89Pages : public QtP89Pages {
protected:
    static void save(int page, const char* name)
    {
        P_GotoPage(static_cast<std::uint8_t>(page), false, true, {}, 0, 1);
        process_messages();
        std::filesystem::create_directories(VX_BUILD_DIR "/screens");
        ASSERT_TRUE(vx::test::save_screen_when_shown(TQtBackend::view_of(*f_PageHostForm(page)),
                                                     QString::fromUtf8(VX_BUILD_DIR "/screens/") + name));
    }
};

// Page 103 of a pipe in a shaft with a narrow ventilated gap (both parts,
// kind headings, class pictures and the gap warning) and page 113, with
// the program's German texts.
TEST_F(XvfbP89Pages, ProductAndGeometryPagesAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_selection_lists());
    ASSERT_TRUE(vx::load_message_catalogue());
    vx::gTexts.SyntheticMessages = false;
    // The records as a new project has them, with their units.
    P_ResetProject();
    EDaten.E2B.SManEN = EDaten.E2B.SGeoEN = 1;
    EDaten.E2B.SManES[1].Text = EDaten.E2B.SGeoES[1].Text = "1";
    EDaten.AKGeoE[1].H.Value = -4.0;
    EDaten.AKGeoE[1].L.Value = 4.0;
    TAKManE& p = EDaten.AKManE[1];
    p.QS[1].QX.Value = 0.15;
    p.Kategorie = sel(36001);
    p.Hersteller = sel(0);
    p.UeNaHerNr = sel(0);
    p.QS[2].QX.Value = 0.16;
    p.QS[2].QForm.Code = 3;
    p.MArt[2] = sel(2);
    p.RiSpaMatE = sel(520);
    save(103, "p89_103_two_parts.png");
    save(113, "p89_113_geometry.png");
}

} // namespace
