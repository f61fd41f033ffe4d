// The graphic window on real Qt widgets: the schematic drawing of a two-
// strand installation as clickable pictures, the drawing's bottom in view,
// a click that opens the element's page with the element active, and the
// scroll bars of a window smaller than the drawing. Under xvfb-run the
// window (with installation rooms and an outlet) is saved as
// xvfb_schematic_window.png, and a small one with its bars as
// xvfb_schematic_window_bars.png.
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "print/schematic/graf_window.h"
#include "print/schematic/schematic_layout.h"
#include "shell/graphics/graf_form.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_element_state.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// A stand-in for the heat generators' assignment page: one row per heat
// generator named by its digit, and the element the build was asked to show.
std::int32_t gGrafClickBuilt = -2;
TString gGrafClickRows[4];
void graf_click_assignment_page(TvxForm& form)
{
    gGrafClickBuilt = SelectedElement;
    form.TargetWidth = 300;
    form.TargetHeight = 120;
    for (int w = 1; w <= 3; ++w) {
        TMV& row = *form.Rows.take();
        row.P_SetKind('S');
        row.RowKind = 'S';
        gGrafClickRows[w] = TString{'S', 0, std::string("Heat generator ") + f_DigitChar(w)};
        row.P_BindValue(&gGrafClickRows[w]);
        row.Text = gGrafClickRows[w].Text;
        row.Top = row.RowTop = 16 + 28 * (w - 1);
        row.Left = 120;
        row.Width = 160;
        row.Height = 21;
        row.RowVisible = 1;
    }
}

class QtSchematicWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(2).strand(1).chimney(2).heater(1, 20, 400, 5).heater(2, 20, 400, 5).heater(3, 20, 400, 5);
        // A chimney of pipes with insulation and casing, so that its layers show.
        b.chimney_product(1, [](TAKManE& p) { p.Kategorie = vx::test::sel(8000); });
        build(b);
        b.finish();
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.GrafikHints.Code = 2;
        vx::test::make_host_forms_on(backend);
        P_RegisterHeaterPages();
        P_FillPageTable(true);
        UiVisible = true;
        // No ceramic-liner template waiting: the window shows the drawing.
        TessmarState = 2;
        TGrafForm& f = P_CreateGrafForm();
        f.SetBounds(600, 0, 420, 400);
        f.ShowForm();
        process_messages();
    }
    void TearDown() override
    {
        if (TGrafForm* f = f_GrafForm()) f->SetVisible(false);
        process_messages();
        vx::reset_graf_form_state();
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_all_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    // Further parts of the project before it is finished.
    virtual void build(vx::test::ProjectBuilder&) {}
    TQtBackend backend;
};

TEST_F(QtSchematicWindow, DrawingPicturesOpenTheirPages)
{
    TGrafForm& f = *f_GrafForm();
    P_UpdateGrafForm();
    process_messages();
    ASSERT_EQ(f.Pools[13].Used, 3);
    TGrafImage& werz = *f.Pools[13].Items[0];
    EXPECT_TRUE(werz.Visible());
    EXPECT_EQ(werz.Page, 61);
    EXPECT_EQ(werz.Hint().rfind("#G0", 0), 0u);
    EXPECT_TRUE(werz.Picture().Alpha);
    // The ground strip stays at the bottom of the window, under the drawing.
    EXPECT_EQ(f.GroundStrip->Top() + 16, f.ClientHeight());
    EXPECT_EQ(f.DrawPanel->Top() + f.DrawPanel->Height(), f.GroundStrip->Top());
    // A double click opens a page of the heat generator.
    werz.DblClick();
    process_messages();
    EXPECT_NE(f_CurrentPageNo(), 0);
}

TEST_F(QtSchematicWindow, ClickedHeatGeneratorBecomesTheActiveRowOfItsAssignmentPage)
{
    P_RegisterPageBuilder(page_id::HeaterAssignment, graf_click_assignment_page);
    P_FillPageTable(true);
    TGrafForm& f = *f_GrafForm();
    P_UpdateGrafForm();
    process_messages();
    ASSERT_EQ(f.Pools[13].Used, 3);
    struct Gesture {
        const char* what;
        int clickMode;
        bool doubleClick;
        bool opens;
    };
    const Gesture gestures[] = {
        {"double click", 1, true, true},
        {"single click in the one-click mode", 3, false, true},
        {"single click", 1, false, false},
    };
    for (const Gesture& g : gestures) {
        std::set<std::int32_t> elements;
        for (std::size_t i = 0; i < 3; ++i) {
            TGrafImage& werz = *f_GrafForm()->Pools[13].Items[i];
            elements.insert(werz.Element);
            EXPECT_EQ(werz.Page, 61);
            gGrafClickBuilt = -2;
            ClickMode = g.clickMode;
            if (g.doubleClick)
                werz.DblClick();
            else
                werz.Click();
            process_messages();
            if (!g.opens) {
                EXPECT_EQ(gGrafClickBuilt, -2) << g.what;
                continue;
            }
            // The heat generator's page hangs under the assignment page,
            // which opens with the clicked one's row active.
            EXPECT_EQ(gGrafClickBuilt, werz.Element) << g.what;
            ASSERT_EQ(f_CurrentPageNo(), 60) << g.what;
            const TMV* active = Abla[page_id::HeaterAssignment].ActiveElement;
            ASSERT_NE(active, nullptr) << g.what;
            EXPECT_EQ(active->Text, std::string("Heat generator ") + f_DigitChar(werz.Element)) << g.what;
        }
        EXPECT_EQ(elements, (std::set<std::int32_t>{1, 2, 3})) << g.what;
    }
    ClickMode = 1;
}

TEST_F(QtSchematicWindow, ScrollBarsOfASmallWindowMoveTheDrawing)
{
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(600, 0, 200, 250);
    P_UpdateGrafForm();
    process_messages();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    QScrollBar* hbar = nullptr;
    QScrollBar* vbar = nullptr;
    for (QScrollBar* b : w->findChildren<QScrollBar*>()) (b->orientation() == Qt::Horizontal ? hbar : vbar) = b;
    ASSERT_NE(hbar, nullptr);
    ASSERT_NE(vbar, nullptr);
    EXPECT_TRUE(hbar->isVisibleTo(w));
    EXPECT_TRUE(vbar->isVisibleTo(w));
    EXPECT_EQ(hbar->geometry(), QRect(0, f.ClientHeight(), f.ClientWidth(), kScrollBarSize));
    EXPECT_EQ(vbar->geometry(), QRect(f.ClientWidth(), 0, kScrollBarSize, f.ClientHeight()));
    EXPECT_EQ(hbar->maximum(), f.MaxScrollPosition(TScrollKind::Horizontal));
    EXPECT_EQ(vbar->value(), f.ScrollBar(TScrollKind::Vertical).Position);
    EXPECT_EQ(vbar->value(), vbar->maximum()) << "the ground line is in view";
    // The bars lie above the drawing's pictures.
    EXPECT_EQ(w->childAt(hbar->geometry().center()), hbar);
    // The user drags the horizontal bar: the drawing follows.
    hbar->setValue(30);
    process_messages();
    EXPECT_EQ(f.ScrollBar(TScrollKind::Horizontal).Position, 30);
    EXPECT_EQ(f.DrawPanel->Left(), -30);
    EXPECT_EQ(TQtBackend::view_of(*f.DrawPanel)->x(), -30);
    // A window large enough has no bars.
    f.SetBounds(600, 0, 700, 700);
    P_RedrawGrafForm();
    process_messages();
    EXPECT_FALSE(hbar->isVisibleTo(w));
    EXPECT_FALSE(vbar->isVisibleTo(w));
    EXPECT_EQ(TQtBackend::view_of(*f.DrawPanel)->x(), 0);
}

TEST_F(QtSchematicWindow, VerticalBarBringsTheGroundLineBackOnlyWhenTheDrawingChanges)
{
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(600, 0, 200, 250);
    P_UpdateGrafForm();
    process_messages();
    QScrollBar* vbar = nullptr;
    for (QScrollBar* b : TQtBackend::view_of(f)->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical) vbar = b;
    ASSERT_NE(vbar, nullptr);
    ASSERT_TRUE(vbar->isVisibleTo(TQtBackend::view_of(f)));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool groundInView;
    };
    const Step steps[] = {
        {"the drawing is rebuilt at its height", [] { P_UpdateGrafForm(); }, false},
        {"the window is fitted anew", [] { P_RedrawGrafForm(); }, true},
        {"the drawing grows taller", [] {
             // Node 1 becomes a reduction with three common-line sections
             // below it: the chimney is lifted by two of them.
             EDaten.KonzepE.VerbSubAbs[1] = vx::test::sel(3);
             TKnoE& node = EDaten.KnoE[f_KnoSetOfLetter(1)];
             node.Wid.Art = vx::test::sel(51);
             node.Wid.Anz = vx::test::sel(1);
             P_UpdateGrafForm();
         }, true},
    };
    for (const Step& s : steps) {
        // The user scrolls up to the chimney head.
        vbar->setValue(0);
        process_messages();
        ASSERT_EQ(f.ScrollBar(TScrollKind::Vertical).Position, 0) << s.what;
        const int panelTop = f.DrawPanel->Top();
        s.act();
        process_messages();
        EXPECT_EQ(vbar->value(), f.ScrollBar(TScrollKind::Vertical).Position) << s.what;
        if (s.groundInView) {
            EXPECT_EQ(vbar->value(), vbar->maximum()) << s.what;
            EXPECT_EQ(f.GroundStrip->Top() + 16, f.ClientHeight()) << s.what;
        } else {
            EXPECT_EQ(vbar->value(), 0) << s.what;
            EXPECT_EQ(f.DrawPanel->Top(), panelTop) << s.what;
        }
    }
}

// The project on the screen shows two installation rooms, each with a
// window and its air ways, and an outlet fitting with its picture.
class XvfbSchematicWindow : public QtSchematicWindow {
protected:
    void build(vx::test::ProjectBuilder& b) override
    {
        b.sets(49, {"12", "3"});
        for (int a = 1; a <= 2; ++a) {
            TRaumE& room = EDaten.LvbE[a].RaumE[1];
            room.xRFenVorhE = vx::test::yes();
            room.RZulArtE = vx::test::sel(a == 1 ? 13 : 2);
            room.RAblArtE = vx::test::sel(a == 1 ? 12 : 23);
        }
        EDaten.LvbE[2].RALDVorhE = vx::test::yes();
        EDaten.KonzepE.MuendWid.Art = vx::test::sel(123);
    }
};

TEST_F(XvfbSchematicWindow, GrafWindowOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(0, 0, 420, 560);
    P_UpdateGrafForm();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_schematic_window.png"), "PNG"));
    EXPECT_GT(f.Pools[7].Used, 0);
    EXPECT_EQ(f.Pools[vx::schematic::gkRoom].Used, 2);
    EXPECT_EQ(f.Pools[vx::schematic::gkOutlet].Used, 1);
}

TEST_F(XvfbSchematicWindow, SmallGrafWindowWithItsScrollBarsIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TGrafForm& f = *f_GrafForm();
    f.SetBounds(0, 0, 260, 300);
    P_UpdateGrafForm();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    EXPECT_TRUE(f.ScrollBar(TScrollKind::Horizontal).Visible);
    EXPECT_TRUE(f.ScrollBar(TScrollKind::Vertical).Visible);
    const QImage shot = w->grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_schematic_window_bars.png"), "PNG"));
}

} // namespace
