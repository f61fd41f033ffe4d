// A page laid out by the page builders on real Qt widgets: heading, number,
// text and check rows, free labels, a separator line, a row band, a picture
// button and the step buttons. Offscreen, the views of the widgets are read
// back; under xvfb-run the page is saved as xvfb_page_builders.png.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/start/startup.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/navigation.h"
#include "ui/workflow.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

TZahl gHeight, gDiameter;
TString gPlace;
TAuswahlCode gInsulated;

void site_page(TvxForm& form)
{
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 8;
    P_HeadingWithRule(&form, y, "[@F+]Schornstein", "Werte");
    P_LabelLeft(&form, y, 16, "Abmessungen");
    P_RowReal(&form, y, 19,
              {.Layout = "N.4.4", .Caption = "Wirksame H\xF6he|Von der Einf\xFChrung bis zur M\xFCndung",
               .Value = &gHeight},
              {.RangeHigh = 100, .MaxValue = 200});
    P_RowReal(&form, y, 19, {.Layout = "N.4.4", .Caption = "Durchmesser", .Value = &gDiameter}, {.MaxValue = 5});
    P_RowString(&form, y, 19, {.Layout = "N.X1", .Caption = "Ort", .Value = &gPlace});
    P_RowCheck(&form, y, 19, {.Layout = "0.X1", .Value = &gInsulated}, {.Text = "nicht ged\xE4mmt|ged\xE4mmt"});
    P_SeparatorRow(&form, y, 1);
    const std::int32_t bandTop = y;
    P_LabelRight(&form, y, 19, "Die Werte gelten f\xFCr den Betrieb mit Unterdruck.");
    P_RowBand(&form, bandTop, y, vx::gForms.Colours.TableBand, false);
    std::int32_t x = 0;
    P_SetNavPlace(&form, 8, x);
    P_SpeedButton(&form, {.Top = y, .Left = 19 * 12, .Glyph = "SB_Open", .Hint = "|\xD6" "ffnen"});
}

class QtPageBuilders : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::open_page_forms(backend, page_id::Site, site_page);
        gHeight = TZahl{'R', 0, 12.5, 3, 1};
        gDiameter = TZahl{'R', 0, 0.2, 1, 2};
        gPlace = TString{'S', 0, "Lindenweg 3"};
        gInsulated = TAuswahlCode{'C', 0, 1};
    }
    void TearDown() override { vx::test::close_page_forms(); }
    static TRect native(const TControl& c)
    {
        const QWidget* w = TQtBackend::view_of(c);
        if (!w) return {-1, -1, -1, -1};
        return {w->geometry().x(), w->geometry().y(), w->geometry().width(), w->geometry().height()};
    }
    static TRect model(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static bool shown(const TControl& c)
    {
        const QWidget* w = TQtBackend::view_of(c);
        return w && w->isVisible();
    }
    TQtBackend backend;
};

TEST_F(QtPageBuilders, TheBuiltPageShowsItsWidgets)
{
    P_GotoPage(page_id::Site);
    process_messages();
    TvxForm& f = *FormTable[fkDat0];
    ASSERT_TRUE(shown(f));
    ASSERT_EQ(f.Labels.Used, 4);
    for (int i = 1; i <= f.Labels.Used; ++i) {
        EXPECT_TRUE(shown(f.Labels[i])) << i;
        EXPECT_EQ(native(f.Labels[i]), model(f.Labels[i])) << i;
    }
    EXPECT_EQ(TQtBackend::view_of(f.Labels[5]), nullptr) << "an unused label gets no view";
    // Heading with its rule, the separator, and the band's two lines.
    ASSERT_EQ(f.Frames.Used, 4);
    for (int i = 1; i <= f.Frames.Used; ++i) EXPECT_TRUE(shown(f.Frames[i])) << i;
    EXPECT_TRUE(shown(f.RowShapes[1]));
    // The picture button and the two step buttons the build added.
    ASSERT_EQ(f.Buttons.Used, 3);
    // Page 31 stands in the middle of its workflow list: both steps exist.
    EXPECT_EQ(f.Buttons[2].GlyphName, "SB_GoPrev");
    EXPECT_EQ(f.Buttons[3].GlyphName, "SB_GoNext");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(shown(f.Buttons[i])) << i;
        EXPECT_EQ(native(f.Buttons[i]), model(f.Buttons[i])) << i;
    }
    // The rows show their name labels where the factory put them.
    TMV& height = f.Rows[1];
    EXPECT_TRUE(shown(height.NameLabel));
    EXPECT_EQ(native(height.NameLabel), model(height.NameLabel));
    EXPECT_EQ(height.NameLabel.Left() + height.NameLabel.Width(), 19 * 12 - 24);
    EXPECT_TRUE(shown(height.UnitLabel));
    EXPECT_EQ(f.Rows[4].Text, "nicht ged\xE4mmt");
}

// On a real X server: the page saved as xvfb_page_builders.png in the build
// tree.
class XvfbPageBuilders : public QtPageBuilders {};

TEST_F(XvfbPageBuilders, BuiltPageOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    P_GotoPage(page_id::Site);
    TvxForm& f = *FormTable[fkDat0];
    process_messages();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_page_builders.png"), "PNG"));
    // The labels left of the fields are drawn: dark pixels under the first
    // row's name label.
    const TMV& height = f.Rows[1];
    int dark = 0;
    for (int y = height.NameLabel.Top(); y < height.NameLabel.Top() + 14; ++y)
        for (int x = height.NameLabel.Left(); x < height.NameLabel.Left() + height.NameLabel.Width(); ++x) {
            const QColor c = screen.pixelColor(f.Left() + x, f.Top() + y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++dark;
        }
    EXPECT_GT(dark, 20) << "the caption of the first row is on the screen";
}

} // namespace
