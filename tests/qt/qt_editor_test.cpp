// The text editor window on real Qt widgets: a pane is a QTextEdit that
// edits the pane's document. Offscreen: load a letterhead, make a word bold
// in the text edit, indent a paragraph by the toolbar, save and read back.
// Under xvfb-run the window is saved as xvfb_editor.png in the build tree.
#include "core/state/reset_all_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/richtext/rtf.h"
#include "platform/widgets/application.h"
#include "texts/texts_state.h"
#include "ui/editor/text_editor.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "core/records/working_records.h"
#include "ui/forms/widgets/input_row.h"
#include "support/bound_rows.h"
#include "ui/popups/popups.h"
#include "platform/regional/regional.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

// Three paragraphs: a centred one at \fs28 (14 pt), then two at \fs20 (10 pt) whose \pard drops
// the centring. Umlauts are written as code page 1252 escapes, and the picture group is there to
// prove that content the editor does not edit comes through a save unchanged.
const char* kLetterhead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                          "{\\*\\shppict{\\pict\\pngblip 89504e47}}"
                          "\\pard\\qc\\fs28 Schornsteinfeger M\\'fcller\\par"
                          "\\pard\\fs20 Hauptstra\\'dfe 1\\par"
                          "\\pard 12345 K\\'f6ln\\par}";

// Gives each test a reset program with screen metrics, colours, texts and bitmaps in place, so
// that editor and pop-up windows can be created without starting the whole program.
class QtEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_all_state();
        set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        // Each text gets its own number in both halves, so an expected caption can be worked out:
        // entry 1290 is "T1290|Text 1290", and the calendar's title below is the part after the
        // bar.
        for (int n = 0; n <= 2792; ++n) st[n] = "T" + std::to_string(n) + "|Text " + std::to_string(n);
        BitmapList = std::make_unique<TvxBitmapList>(std::string(VX_PROG_DIR_BUILT) + "/vbx_PIC.bms", 1000);
    }
    void TearDown() override
    {
        // The windows go while the backend can still take their views.
        vx::reset_popup_state();
        vx::reset_editor_state();
        vx::reset_forms_state();
        vx::reset_all_state();
        // Runs what is still queued in Qt after the resets, while the backend member is alive.
        QCoreApplication::processEvents();
    }
    // Null when the pane has no view and also when its view is some other widget, so one assert in
    // the caller covers both.
    static QTextEdit* edit_of(TEditor& pane) { return dynamic_cast<QTextEdit*>(TQtBackend::view_of(pane)); }
    TQtBackend backend;
};

TEST_F(QtEditor, LetterheadBoldWordAndToolbarIndentAreSaved)
{
    TVCLForm& w = P_CreateVCLForm();
    TEditor& pane = *f_PaneOfIndex(2);
    pane.LoadFromBytes(kLetterhead);
    ASSERT_TRUE(pane.LastRead.ok());
    w.P_ShowLetterhead();
    w.P_SetButtonStates(2, true);
    // Brings the Qt widgets in line with the models; the view is fetched and examined only after
    // this.
    sync_views();
    QTextEdit* edit = edit_of(pane);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    // The literal is split after \x9F because the following "e" is a hex digit and would be read
    // as part of the escape.
    EXPECT_TRUE(edit->toPlainText().contains(QString::fromUtf8("Hauptstra\xC3\x9F" "e 1")));
    EXPECT_EQ(edit->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The user selects "Hauptstrasse" in the text edit and makes it bold.
    QTextCursor c(edit->document()->findBlockByNumber(1));
    // The cursor starts at the beginning of the second block and keeps its anchor there, so the
    // selection covers the street name without the blank and the house number.
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // textCursor() returns a copy, but merging a format through it changes the document itself.
    // Merging sets the weight alone and keeps the other attributes, which the size check after the
    // save relies on.
    edit->textCursor().mergeCharFormat(bold);
    // No sync_views stands between the edit and these checks: a change made in the widget must
    // already be in the pane's model, selection included, since the toolbar works on that
    // paragraph.
    ASSERT_EQ(pane.Document().Paragraphs.size(), 3u);
    EXPECT_TRUE(pane.Document().Paragraphs[1].Spans.front().Format.Bold);
    EXPECT_EQ(pane.SelStart().Paragraph, 1u);

    // The toolbar indents the paragraph of the caret.
    deliver_click(*w.button("SB_IndPlus")); // no stops yet: the 10 mm stops
    deliver_click(*w.button("SB_IndPlus"));
    sync_views();
    EXPECT_EQ(pane.Document().Paragraphs[1].Format.LeftIndent, 28 * 20);
    // The widget's margin is the model's indent divided by 15: 560 / 15 gives about 37.33, hence
    // the tolerance.
    EXPECT_NEAR(edit->document()->findBlockByNumber(1).blockFormat().leftMargin(), 28 * 20 / 15.0, 0.01);

    vx::rt::Document saved;
    // The saved bytes are parsed into a fresh document, so the checks below see what was written
    // and not what the pane holds in memory.
    ASSERT_TRUE(vx::rt::read_rtf(pane.SaveToBytes(), saved).ok());
    ASSERT_EQ(saved.Paragraphs.size(), 3u);
    const auto& p0 = saved.Paragraphs[0];
    ASSERT_FALSE(p0.Spans.empty());
    EXPECT_EQ(p0.Spans.front().Raw, "{\\*\\shppict{\\pict\\pngblip 89504e47}}") << "the logo survives";
    EXPECT_EQ(p0.Format.Alignment, vx::rt::Align::Centre);
    const auto& p1 = saved.Paragraphs[1];
    EXPECT_EQ(p1.Format.LeftIndent, 28 * 20);
    // Making one word bold has split the paragraph's single run in two: the bold street name and
    // the plain " 1".
    ASSERT_EQ(p1.Spans.size(), 2u);
    EXPECT_EQ(p1.Spans[0].Text, U"Hauptstra\u00DFe");
    EXPECT_TRUE(p1.Spans[0].Format.Bold);
    EXPECT_EQ(p1.Spans[0].Format.Size, 20);
    EXPECT_EQ(p1.Spans[1].Text, U" 1");
    EXPECT_FALSE(p1.Spans[1].Format.Bold);
    // plain_lines yields code page 1252 bytes, so the umlaut is the single byte F6 and not a UTF-8
    // pair.
    EXPECT_EQ(vx::rt::plain_lines(saved)[2], "12345 K\xF6ln");
    EXPECT_EQ(pane.Modified, 1);
}

TEST_F(QtEditor, PopupsShowWithTheModelsGeometry)
{
    vx::set_short_date_format("DD.MM.YYYY");
    vx::test::BoundRows rows({{&EDaten.AdrE.Termin[1], 'D'}}, false);
    // The calendar takes its month from the active row: with 3 February 2025 entered here, picking
    // day 20 must give 20.02.2025.
    rows.activate(0).P_SetText("03.02.2025");
    P_ShowCalendar();
    TKalForm& cal = *vx::gPopups.KalForm;
    sync_views();
    QWidget* v = TQtBackend::view_of(cal);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->width(), cal.Kalender.Width());
    EXPECT_EQ(v->windowTitle(), QString::fromUtf8("Text 1290"));
    const TRect r = cal.Kalender.DayRect(20);
    // The position travels with the mouse press and the click carries none, so the press has to
    // come first. One pixel inside the rectangle's corner is enough to hit the day.
    deliver_mouse_down(cal.Kalender, TMouseButton::Left, 0, r.Left + 1, r.Top + 1);
    deliver_click(cal.Kalender);
    // The picked date must reach the active row and also the record field bound to it.
    EXPECT_EQ(f_ActiveElement()->Text, "20.02.2025");
    EXPECT_EQ(EDaten.AdrE.Termin[1].Text, "20.02.2025");

    TvxHintWindowClass& hint = P_InstallHintWindow();
    // The window system's tooltip request over the calendar comes to the
    // program's hint window.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), QPoint(100, 100));
    ASSERT_NE(TQtBackend::view_of(cal.Kalender), nullptr);
    QCoreApplication::sendEvent(TQtBackend::view_of(cal.Kalender), &tip);
    EXPECT_TRUE(hint.Visible());
    // The request's second point is the global one, at y 100; the hint stands 20 pixels below it.
    EXPECT_EQ(hint.Top(), 120);
    EXPECT_EQ(hint.Caption(), cal.Kalender.Hint());
    ASSERT_TRUE(hint.ActivateHint({300, 400, 420, 420}, "#G \xDC" "berschrift|zweite Zeile"));
    sync_views();
    QWidget* h = TQtBackend::view_of(hint);
    ASSERT_NE(h, nullptr);
    // The widget is measured against the hint's own bounds after activation, not against the
    // rectangle passed in.
    EXPECT_EQ(h->geometry(), QRect(hint.Left(), hint.Top(), hint.Width(), hint.Height()));

    TSchoInfoForm& info = P_CreateSchoInfoForm();
    info.Memo.LoadFromBytes("Schiedel Absolut\r\nDN 160");
    info.ShowForm();
    sync_views();
    auto* memo = dynamic_cast<QTextEdit*>(TQtBackend::view_of(info.Memo));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().contains("DN 160"));
}

// Adds nothing to the fixture but a suite name of its own, so the tests that need a screen can be
// selected separately.
class XvfbEditor : public QtEditor {};

TEST_F(XvfbEditor, EditorWindowOnTheScreenIsSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    TVCLForm& w = P_CreateVCLForm();
    TEditor& pane = *f_PaneOfIndex(2);
    pane.LoadFromBytes(kLetterhead);
    w.SetBounds(20, 20, 700, 400);
    w.P_ShowLetterhead();
    // An empty selection puts the caret at the start of the second paragraph, where the two
    // toolbar clicks take effect.
    pane.Select({1, 0}, {1, 0});
    deliver_click(*w.button("SB_Tab20"));
    deliver_click(*w.button("SB_IndPlus"));
    w.P_SetButtonStates(2, true);
    sync_views();
    QWidget* v = TQtBackend::view_of(w);
    ASSERT_NE(v, nullptr);
    vx::test::wait_until_shown_as_painted(v);
    // Window 0 is the whole desktop, so the model's screen coordinates can be used directly as
    // pixel positions in the image.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // The picture is saved before the pixels are counted, so it is there to look at when the count
    // fails.
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_editor.png"), "PNG"));
    // The ruler's green centimetre marks stand below the toolbar.
    int green = 0;
    // Scans a single pixel row across the window's 700 pixels: with the top at 20 this is y = 20 +
    // 31 + 8 = 59.
    for (int x = w.Left(); x < w.Left() + 700; ++x)
        if (screen.pixelColor(x, w.Top() + 31 + 8) == QColor(0, 128, 0)) ++green;
    EXPECT_GT(green, 10);
}

// The calendar, a heading hint and the chimney info pop-up, saved as
// xvfb_popups.png in the build tree.
TEST_F(XvfbEditor, PopupsOnTheScreenAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    // The mouse away from the windows: leaving a window hides the hint.
    QCursor::setPos(5, 1015);
    vx::set_short_date_format("DD.MM.YYYY");
    vx::test::BoundRows rows({{&EDaten.AdrE.Tagesdatum, 'D'}}, false);
    rows.activate(0).P_SetText("14.02.2025");
    CurrentForm->Hide(); // only the pop-ups on the picture
    P_ShowCalendar();
    TKalForm& cal = *vx::gPopups.KalForm;
    cal.SetBounds(40, 40, cal.Width(), cal.Height());
    TvxHintWindowClass& hint = P_InstallHintWindow();
    // The literal is split after \xFC because the "f" that follows is a hex digit.
    hint.ActivateHint({1000, 300, 1130, 316}, "#G Abgasanlage pr\xFC" "fen");
    TSchoInfoForm& info = P_CreateSchoInfoForm();
    info.Memo.LoadFromBytes("Produkt: Muster-Schornstein\r\nDN 160");
    info.Labels[0]->SetCaption("Querschnitt");
    info.Labels[4]->SetCaption("160 mm");
    info.Labels[4]->SetLeft(100);
    info.Memo.SetTop(20);
    info.SetBounds(1000, 420, 210, 130);
    info.ShowForm();
    sync_views();
    QWidget* v = TQtBackend::view_of(cal);
    ASSERT_NE(v, nullptr);
    vx::test::wait_until_shown_as_painted(v);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/xvfb_popups.png"), "PNG"));
    // The hint's heading line is drawn in its green-grey.
    int headingLine = 0;
    // Counts pixels of exactly this colour over the whole hint; blended edge pixels do not match,
    // so the threshold asks only for a clear minimum.
    for (int x = hint.Left(); x < hint.Left() + hint.Width(); ++x)
        for (int y = hint.Top(); y < hint.Top() + hint.Height(); ++y)
            headingLine += screen.pixelColor(x, y) == QColor(158, 186, 143);
    EXPECT_GT(headingLine, 50);
    // The picked day is marked on the calendar.
    const TRect day = cal.Kalender.DayRect(14);
    // The day's rectangle is relative to the calendar, so the form's position is added. The pixel
    // next to the corner shows the cell's fill rather than its digits.
    EXPECT_EQ(screen.pixelColor(cal.Left() + day.Left + 1, cal.Top() + day.Top + 1), QColor(0, 120, 215));
}

} // namespace
