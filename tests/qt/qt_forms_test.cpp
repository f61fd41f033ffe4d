// The window layer on real Qt widgets. Run offscreen (QT_QPA_PLATFORM=
// offscreen) the host forms are shown and their native geometry read back;
// run under xvfb-run the first input page form is shown on a real X server,
// the screen is saved as a PNG in the build tree and checked for its band.
#include "core/ids/page_ids.h"
#include "core/state/reset_all_state.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_tray.h"
#include "platform/widgets/application.h"
#include "platform/widgets/raster_canvas.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/page_table.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <algorithm>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_forms_state();
        vx::reset_working_records();
        vx::reset_page_table();
        UserCfg.Farbsatz.Code = 201; // pattern VBX_HG20, system-based colours
        vx::test::make_host_forms_on(backend);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_page_table();
        QCoreApplication::processEvents();
    }
    static TRect native(const TControl& c)
    {
        const QWidget* w = TQtBackend::view_of(c);
        if (!w) return {-1, -1, -1, -1};
        return {w->geometry().x(), w->geometry().y(), w->geometry().width(), w->geometry().height()};
    }
    static TRect model(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

    // Fills the first input page form as a page builder would: the left band
    // (or the pattern in its place), a coloured row band, labels and a glyph
    // button.
    TvxForm& build_dat0()
    {
        TvxForm& f = *FormTable[fkDat0];
        f.TargetWidth = 600;
        f.TargetHeight = 400;
        TColShape& band = *f.ColShapes.take();
        band.SetColor(vx::gForms.Colours.Band);
        band.SetBounds(0, 0, 7 * 12, 5 * 400 + 1);
        band.Show();
        TRowShape& row = *f.RowShapes.take();
        row.SetColor(vx::gForms.Colours.TableBand);
        row.SetBounds(0, 3 * 19, 601, 19);
        row.Show();
        const char* texts[] = {"Abgasanlage && Schornstein", "&Hausnummer", "Geb\xE4udeh\xF6he"};
        for (int i = 0; i < 3; ++i) {
            TTextLabel& l = *f.Labels.take();
            l.SetCaption(texts[i]);
            TFont font = l.Font();
            font.Name = "Arial";
            font.Size = 9;
            l.SetFont(font);
            l.SetBounds(100, 20 + 40 * i, 300, 16);
            l.Show();
        }
        TDatSB& b = *f.Buttons.take();
        EXPECT_TRUE(BitmapList->f_SetGlyph("SB_OPEN", b));
        b.SetBounds(100, 150, 25, 25);
        b.Show();
        return f;
    }

    TQtBackend backend;
};

TEST_F(QtForms, EveryHostFormShowsWithTheModelsGeometry)
{
    struct MainStandIn : TvxForm {
        MainStandIn() { FormTable[fkMain] = this, FormKind = fkMain; }
    } main;
    main.SetBounds(10, 10, 1024, 113); // the offscreen screen keeps a 2 px frame inside it
    Abla[page_id::AccessoryList].Left = 24, Abla[page_id::AccessoryList].Top = 19,
    Abla[page_id::AccessoryList].Width = 480, Abla[page_id::AccessoryList].Height = 300;
    for (int kind = fkE2B; kind <= fkErg1; ++kind) {
        TvxForm& f = *FormTable[kind];
        f.PageNo = 40;
        f.TargetWidth = 500;
        f.TargetHeight = 320;
        f.ShowForm();
        process_messages();
        QWidget* w = TQtBackend::view_of(f);
        ASSERT_NE(w, nullptr) << "kind " << kind;
        EXPECT_TRUE(w->isVisible()) << "kind " << kind;
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(native(f), model(f)) << "kind " << kind;
        EXPECT_GT(f.Width(), 0);
        // Each shown form closed the ones stacked on it.
        for (int above = kind + 1; above <= fkErg1; ++above) EXPECT_FALSE(FormTable[above]->Visible());
    }
    TvxForm& erg1 = *FormTable[fkErg1];
    const TvxForm& erg0 = *FormTable[fkErg0];
    EXPECT_EQ(erg1.Left(), erg0.Left() + 24) << "on the first result form at the page's offset";
    // Controls get their view on first use and follow their model.
    TTextLabel& label = *erg1.Labels.take();
    EXPECT_EQ(TQtBackend::view_of(label), nullptr);
    label.SetBounds(12, 19, 200, 16);
    label.SetCaption("&Ergebnis");
    label.Show();
    process_messages();
    ASSERT_NE(TQtBackend::view_of(label), nullptr);
    EXPECT_EQ(native(label), model(label));
    label.SetBounds(24, 38, 100, 16);
    label.Hide();
    process_messages();
    EXPECT_EQ(native(label), model(label));
    EXPECT_FALSE(TQtBackend::view_of(label)->isVisible());
}

// A band made after the labels of a page (a pool's first use) lies below
// them, not over them; a panel without a colour of its own (the frame of a
// transparent picture) lets what lies beneath show instead of old pixels.
TEST_F(QtForms, ShapesLieBelowTheOtherControlsAndColourlessPanelsShowThrough)
{
    TForm form;
    form.SetBounds(0, 0, 200, 100);
    TLabel label(&form);
    label.SetBounds(10, 10, 100, 16);
    label.SetCaption("Aufstellraum");
    form.ShowForm();
    process_messages();
    TShape band(&form);
    band.SetColor(rgb(255, 0, 0));
    band.SetBounds(0, 0, 200, 100);
    band.Show();
    TShape rule(&form);
    rule.SetBounds(0, 50, 200, 2);
    rule.Show();
    TPanel frame(&form);
    frame.SetColor(clNone);
    frame.SetBounds(0, 0, 30, 30);
    frame.Show();
    process_messages();
    const QObjectList stack = TQtBackend::view_of(form)->children(); // lowest first
    const auto at = [&](const TControl& c) { return stack.indexOf(TQtBackend::view_of(c)); };
    ASSERT_GE(at(band), 0);
    EXPECT_LT(at(band), at(label)) << "the band lies below the label made before it";
    EXPECT_LT(at(band), at(rule)) << "among shapes the later lies higher";
    EXPECT_LT(at(rule), at(label));
    EXPECT_FALSE(TQtBackend::view_of(frame)->testAttribute(Qt::WA_OpaquePaintEvent));
    frame.SetColor(rgb(0, 0, 255));
    process_messages();
    EXPECT_TRUE(TQtBackend::view_of(frame)->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(QtForms, KeysOfThePartsReachTheForms)
{
    struct KeyForm : TvxForm {
        std::vector<std::pair<int, int>> keys;
        void KeyDown(int& key, std::uint8_t shift) override { keys.emplace_back(key, shift); }
    } form;
    form.SetBounds(10, 10, 200, 100);
    form.ShowForm();
    process_messages();
    QWidget* w = TQtBackend::view_of(form);
    ASSERT_NE(w, nullptr);
    const std::pair<int, Qt::KeyboardModifiers> sent[] = {
        {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::ShiftModifier}, {Qt::Key_Down, Qt::NoModifier}, {Qt::Key_PageUp, Qt::ControlModifier},
        {Qt::Key_F6, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Plus, Qt::KeypadModifier},
    };
    for (const auto& [key, mods] : sent) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(w, &e);
    }
    const std::vector<std::pair<int, int>> expected = {
        {kKeyTab, 0}, {kKeyTab, ssShift}, {kKeyReturn, 0}, {kKeyReturn, ssShift}, {kKeyDown, 0},
        {kKeyPrior, ssCtrl}, {kKeyF1 + 5, 0}, {kKeyEscape, 0}, {kKeyAdd, 0},
    };
    EXPECT_EQ(form.keys, expected);
}

TEST_F(QtForms, PaintedFormShowsBandLabelsAndTransparentGlyphs)
{
    UserCfg.Farbsatz.Code = 1; // no pattern: the band shows
    TvxForm& f = build_dat0();
    f.ShowForm();
    process_messages();
    const QImage img = TQtBackend::view_of(f)->grab().toImage();
    ASSERT_EQ(img.width(), 600);
    const QColor band = img.pixelColor(40, 300);
    EXPECT_EQ(band, QColor(225, 225, 225)) << "band colour";
    EXPECT_EQ(img.pixelColor(300, 3 * 19 + 8), QColor(225, 225, 225)) << "row band";
    int dark = 0, magenta = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++dark;
            if (c == QColor(255, 0, 255)) ++magenta;
        }
    EXPECT_GT(dark, 100) << "label texts are drawn";
    EXPECT_EQ(magenta, 0) << "the glyph's bottom-left colour is left out";
    EXPECT_STREQ(vx::qt::font_family("Courier New"), "Liberation Mono");
    EXPECT_STREQ(vx::qt::font_family("MS Sans Serif"), "Liberation Sans");
}

TEST_F(QtForms, TextsAreMeasuredAt96Dpi)
{
    TFont f;
    f.Name = "Arial";
    f.Size = 9; // 12 px
    const int h = text_height(f);
    EXPECT_GE(h, 12);
    EXPECT_LE(h, 16);
    EXPECT_GT(text_width(f, "Schornstein"), text_width(f, "Rohr"));
}

// A paint panel on the screen paints as the memory canvas does: a polygon
// filled with the brush under a wide outline, a wide line, and a wide frame
// round an unfilled rectangle.
TEST_F(QtForms, ScreenCanvasFillsPolygonsAndDrawsWidePens)
{
    const TColor red = rgb(255, 0, 0), green = rgb(0, 160, 0);
    const auto picture = [&](TCanvas& c) {
        c.BrushColor = clWhite;
        c.FillRect({0, 0, 200, 160});
        c.BrushColor = clBlue;
        c.PenColor = red;
        c.PenWidth = 6;
        c.Polygon({{20, 130}, {100, 20}, {180, 130}});
        c.PenColor = clBlack;
        c.PenWidth = 5;
        c.Line(10, 150, 60, 150);
        c.BrushColor = clNone;
        c.PenColor = green;
        c.PenWidth = 4;
        c.Rectangle({140, 10, 190, 50});
    };
    TForm form;
    form.SetBounds(0, 0, 200, 160);
    TPanel panel(&form);
    panel.SetBounds(0, 0, 200, 160);
    panel.OnPaint = picture;
    form.ShowForm();
    process_messages();
    const QImage img = TQtBackend::view_of(panel)->grab().toImage();
    ASSERT_EQ(img.size(), QSize(200, 160));

    struct Probe {
        int x, y;
        TColor colour;
        const char* what;
    };
    const Probe probes[] = {
        {100, 95, clBlue, "inside the polygon"},       {60, 100, clBlue, "inside near the left edge"},
        {100, 129, red, "bottom edge, inner half"},    {100, 131, red, "bottom edge, outer half"},
        {100, 137, clWhite, "below the outline"},      {35, 148, clBlack, "wide line, upper half"},
        {35, 152, clBlack, "wide line, lower half"},   {35, 155, clWhite, "below the wide line"},
        {143, 30, green, "frame, inner pixel"},        {145, 30, clWhite, "inside the unfilled rectangle"},
        {165, 47, green, "bottom of the frame"},       {100, 10, clWhite, "above the polygon's tip"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(img.pixelColor(p.x, p.y), QColor(red_of(p.colour), green_of(p.colour), blue_of(p.colour)))
            << p.what << " (" << p.x << ", " << p.y << ")";

    // The fill covers about what the memory canvas fills; the two differ
    // only in how a wide pen's slanted edges are rounded.
    TRaster raster(200, 160);
    TRasterCanvas memory(raster);
    picture(memory);
    int screenFill = 0, memoryFill = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            screenFill += img.pixelColor(x, y) == QColor(0, 0, 255);
            memoryFill += raster.at(x, y) == opaque_argb(clBlue);
        }
    EXPECT_NEAR(screenFill, memoryFill, memoryFill / 10);
}

// On a real X server: the first input page form with its pattern, row band
// and labels, saved as xvfb_dat0form.png in the build tree.
class Xvfb : public QtForms {};

TEST_F(Xvfb, Dat0FormOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    UserCfg.Farbsatz.Code = 201; // the pattern VBX_HG20 in place of the band
    P_InitColours();
    TvxForm& f = build_dat0();
    f.ShowForm();
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    EXPECT_EQ(native(f), model(f)) << "no window manager moves it";

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString png = QString::fromUtf8(VX_BUILD_DIR "/xvfb_dat0form.png");
    ASSERT_TRUE(screen.save(png, "PNG"));
    std::set<QRgb> colours;
    int band = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb c = screen.pixel(x, y) | 0xFF000000u;
            if (colours.size() < 1000) colours.insert(c);
            if (c == qRgb(225, 225, 225)) ++band;
        }
    EXPECT_GT(colours.size(), 8u) << "the screen is not blank";
    EXPECT_GT(band, 500) << "the band colour is on the screen";
    // The pattern takes the place of the left band: a light tile colour,
    // neither the page nor the band colour.
    const QColor tile = screen.pixelColor(f.Left() + 10, f.Top() + 201);
    EXPECT_NE(tile, QColor(240, 240, 240));
    EXPECT_NE(tile, QColor(225, 225, 225));
    EXPECT_GT(std::min({tile.red(), tile.green(), tile.blue()}), 200) << "a light tile";
    EXPECT_EQ(screen.pixelColor(f.Left() + 60, f.Top() + 201), QColor(240, 240, 240)) << "the tile is 48 px wide";
}

// The notification-area icon takes the hint and the visibility it is given;
// offscreen there is no notification area, which the program asks first.
TEST(QtTray, TakesHintAndVisibility)
{
    EXPECT_FALSE(vx::qt::f_TrayAvailable());
    vx::qt::TQtTray tray;
    TTraySettings s;
    s.Hint = s.BalloonTitle = "tolm-engine A3";
    s.BalloonText = "14.12.2026 05:00:00";
    s.Visible = true;
    tray.Apply(s);
    EXPECT_EQ(tray.Icon().toolTip(), QString("tolm-engine A3"));
    EXPECT_FALSE(tray.Icon().icon().isNull());
    s.Visible = false;
    tray.Apply(s);
    EXPECT_FALSE(tray.Icon().isVisible());
}

// A form that outlives the backend its views were made by (a test's teardown
// resets the application, the form goes later): its window must go with the
// backend, not stay standing, painted and fed events, for a freed form.
TEST(QtViews, AFormOutlivingItsBackendLeavesNoWindowBehind)
{
    for (const bool resetFirst : {true, false}) {
        SCOPED_TRACE(resetFirst ? "application reset, then the backend went" : "the backend went while current");
        reset_application_state();
        auto backend = std::make_unique<TQtBackend>();
        set_backend(backend.get());
        auto form = std::make_unique<TForm>();
        auto label = std::make_unique<TLabel>(form.get());
        form->SetBounds(10, 10, 200, 100);
        label->SetBounds(5, 5, 80, 16);
        label->SetCaption("Probe");
        form->Show();
        process_messages();
        QPointer<QWidget> window = TQtBackend::view_of(*form);
        QPointer<QWidget> labelView = TQtBackend::view_of(*label);
        ASSERT_FALSE(window.isNull());
        ASSERT_FALSE(labelView.isNull());
        if (resetFirst) reset_application_state();
        backend.reset();
        EXPECT_EQ(vx::widgets::backend(), nullptr);
        EXPECT_EQ(form->Handle, nullptr) << "the form makes a new view with the next backend";
        label.reset();
        form.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isNull()) << "the window went with its backend";
        EXPECT_TRUE(labelView.isNull());
    }
    reset_application_state();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    auto app = vx::qt::make_application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // The forms and their views go while the application still exists: left
    // to the end of the process they were destroyed after it.
    vx::reset_all_state();
    return result;
}
