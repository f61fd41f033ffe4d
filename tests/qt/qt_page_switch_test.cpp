// Page switching on real Qt widgets: a page of number rows is opened, a
// value is typed into its active row through the edit's own widget, and the
// switch to the next page takes it over into the record. Under xvfb-run the
// page is shown on a real X server and saved as xvfb_input_page.png.
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/units/units.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_history.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/start/startup.h"
#include "qt/qt_host_forms.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

TZahl gSwitchHeight, gWidth, gDepth;
TString gStreet;

// A label of the row at its place, shown or hidden, as the row factory sets
// it.
void place_label(TLabel& label, std::uint8_t& shownFlag, int left, int width, int top, bool shown)
{
    label.SetBounds(left, top, width, text_height(label.Font()));
    shownFlag = shown ? 1 : 0;
    label.SetVisible(shown && vx::gForms.HasUserInterface);
}

void place(TMV& row, int i, const char* caption)
{
    const int top = 16 + 28 * i;
    row.Top = top;
    row.Left = 200;
    row.Width = 180;
    row.Height = 21;
    row.RowTop = top;
    row.P_SetNameCaption(caption);
    place_label(row.NameLabel, row.NameShown, 10, 160, top + 3, true); // the mark column lies between name and field
    place_label(row.UnitLabel, row.UnitShown, 390, 40, top + 3, true);
    row.RowVisible = 1;
}

// Page 31: three numbers; page 35: one text.
void numbers_page(TvxForm& form)
{
    form.TargetWidth = 480;
    form.TargetHeight = 200;
    const char* captions[] = {"H\xF6he", "Breite", "Tiefe"};
    TZahl* recs[] = {&gSwitchHeight, &gWidth, &gDepth};
    for (int i = 0; i < 3; ++i) {
        TMV& row = *form.Rows.take();
        row.P_SetKind('R');
        row.RowKind = 'R';
        row.P_BindValue(recs[i]);
        row.MinValue = 0;
        row.MaxValue = 100;
        row.RangeLow = 0;
        row.RangeHigh = 100;
        place(row, i, captions[i]);
    }
}

void text_page(TvxForm& form)
{
    form.TargetWidth = 480;
    form.TargetHeight = 200;
    TMV& row = *form.Rows.take();
    row.P_SetKind('S');
    row.RowKind = 'S';
    row.P_BindValue(&gStreet);
    place(row, 0, "Stra\xDF" "e");
    place_label(row.UnitLabel, row.UnitShown, 390, 40, 19, false);
}

class QtPageSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_forms_state();
        vx::reset_working_records();
        vx::reset_page_table();
        vx::reset_page_history();
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9; // the program font at its configured size
        vx::test::make_host_forms_on(backend);
        P_RegisterPageBuilder(page_id::Site, numbers_page);
        P_RegisterPageBuilder(page_id::Concept, text_page);
        P_FillPageTable(true);
        UiVisible = true;
        gSwitchHeight = TZahl{'R', 0, 12.5, 3, 1};
        gWidth = TZahl{'R', 0, 0.4, 1, 2};
        gDepth = TZahl{'R', 0, 0.3, 1, 2};
        gStreet = TString{'S', 0, "Lindenweg"};
        ProjectModified = false;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_page_table();
        QCoreApplication::processEvents();
    }
    // Types text into the widget of the row's edit, replacing its content.
    static void type(TMV& row, const std::string& text)
    {
        ASSERT_NE(row.EditPart(), nullptr);
        QWidget* w = TQtBackend::view_of(*row.EditPart());
        ASSERT_NE(w, nullptr) << "the active row's edit has a widget";
        row.EditPart()->SelStart = 0;
        row.EditPart()->SelLength = static_cast<int>(row.EditPart()->Text().size());
        for (char c : text) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(w, &e);
        }
        process_messages();
    }
    TQtBackend backend;
};

TEST_F(QtPageSwitch, ATypedValueIsCommittedByTheSwitchAndShownOnTheWayBack)
{
    P_GotoPage(page_id::Site);
    process_messages();
    TvxForm& f = *FormTable[fkDat0];
    ASSERT_TRUE(TQtBackend::view_of(f) && TQtBackend::view_of(f)->isVisible());
    // The first-level page form has no title-bar icons.
    const Qt::WindowFlags flags = TQtBackend::view_of(f)->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    TMV& height = f.Rows[1];
    EXPECT_EQ(f_ActiveElement(), &height);
    EXPECT_TRUE(height.Active);
    EXPECT_EQ(height.Text, f_RealToStr(12.5));
    EXPECT_TRUE(TQtBackend::view_of(height.NameLabel)->isVisible());
    EXPECT_FALSE(TQtBackend::view_of(f.Rows[4].NameLabel) && TQtBackend::view_of(f.Rows[4].NameLabel)->isVisible());

    type(height, "17");
    EXPECT_EQ(height.Text, "17");
    EXPECT_DOUBLE_EQ(gSwitchHeight.Value, 12.5); // typed text stays in the row until it is left

    P_GotoPage(page_id::Concept, true);
    process_messages();
    EXPECT_DOUBLE_EQ(gSwitchHeight.Value, 17);
    EXPECT_TRUE(ProjectModified);
    EXPECT_EQ(f.PageNo, 35);
    EXPECT_EQ(f.Rows[1].Text, "Lindenweg");
    EXPECT_FALSE(f.Rows[2].Shown);

    ASSERT_TRUE(P_HistoryGo(true));
    process_messages();
    EXPECT_EQ(f.PageNo, 31);
    EXPECT_EQ(f.Rows[1].Text, "17");
    EXPECT_EQ(f_ActiveElement(), &f.Rows[1]);
    // The width row is shown in centimetres.
    EXPECT_EQ(f.Rows[2].Text, "40");
    EXPECT_EQ(f.Rows[2].UnitLabel.Caption(), f_UnitName(1, 2));
}

// On a real X server: the numbers page with its third row active after a
// value was typed into it, saved as xvfb_input_page.png in the build tree.
class XvfbPage : public QtPageSwitch {};

TEST_F(XvfbPage, InputPageOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    P_GotoPage(page_id::Site);
    TvxForm& f = *FormTable[fkDat0];
    process_messages();
    f.Rows[3].P_EnterRow();
    process_messages();
    type(f.Rows[3], "55");
    QWidget* w = TQtBackend::view_of(f);
    ASSERT_NE(w, nullptr);
    vx::test::wait_until_shown_as_painted(w);
    ASSERT_TRUE(w->windowHandle()->isExposed());
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_input_page.png"), "PNG"));
    // The name labels are drawn left of the fields: dark pixels there.
    int dark = 0;
    for (int y = f.Top() + 16; y < f.Top() + 100; ++y)
        for (int x = f.Left() + 10; x < f.Left() + 190; ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++dark;
        }
    EXPECT_GT(dark, 50) << "the row captions are on the screen";
    EXPECT_EQ(f.Rows[3].Text, "55");
}

} // namespace
