// The outlet-height and surface-temperature pages on real Qt widgets: the
// rule version is switched by a click on its button and the question is
// answered OK; a flue-gas temperature typed by keys on the overview of the
// surface-temperature check changes the result shown. Under xvfb-run both
// pages are saved as PNG files.
#include "chimney/pages/outlet_pages.h"
#include "core/environment/environment_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/surface_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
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

#include <string>

using namespace vx::widgets;
using vx::qt::TQtBackend;
using vx::test::num;
using vx::test::sel;

namespace {

// Checks that operating two pages changes both the records and what is displayed. SetUp fills the
// outlet record and the layers of the surface-temperature check, then registers both page groups
// and builds their forms. The first test clicks the rule version button, then moves to the
// overview, types a new temperature and compares the result label before and after. A derived
// fixture reuses the same records to save screen pictures. All of it works on global state, which
// TearDown resets.
class QtOutletSurfacePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        TBImschV& o = EDaten.KonzepE.BImSchVE;
        // Starts at version 2, since the test expects the click to lead to 1. The loads of 20 and
        // 25 and the roof code 1030 below differ from what is expected after the switch, so the
        // change shows in each of them.
        o.BImSchV_2010 = sel(2);
        o.Brennstoffgruppe = sel(1);
        o.QNGesamt = num(20);
        o.QFGesamt = num(25);
        o.Dachneigung = sel(1030);
        o.MitBezugsWerz = vx::test::code(1);
        // Runs before the inputs below are written, so that they stand on top of the reset record.
        P_ResetObT();
        TObTE& s = EDaten.ObTE;
        vx::test::typed(s.Te, 673);
        s.AKE.QS = vx::test::round_section(0.2);
        layer(s.AKE.Schicht[1], 210, 0.002, 50);
        // This layer governs the result: its thickness over conductivity is 0.05 / 0.04 = 1.25,
        // against 0.115 / 0.8 = 0.14 for the wall and almost nothing for the thin inner layer.
        layer(s.DaemmE.Schicht[1], 400, 0.05, 0.04);
        layer(s.WandE.Schicht[1], 140, 0.115, 0.8);
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterOutletPages();
        P_RegisterSurfacePages();
        P_FillPageTable(true);
        UiVisible = true;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        QCoreApplication::processEvents();
    }
    static void layer(TSchichtE& l, int material, double thickness, double lambda)
    {
        l.Mat = sel(material);
        l.Dicke = num(thickness);
        l.Wlz = num(lambda);
    }
    // Finds a row by the address of its record and does not look at visibility, so a hit alone
    // does not prove that the row is shown.
    static TMV* row_of(TvxForm& f, TValueRec rec)
    {
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == rec) return &f.Rows[i];
        return nullptr;
    }
    // Needs the complete caption to match and the label to be visible, so callers must format the
    // value exactly as the page does.
    static bool has_label(TvxForm& f, const std::string& text)
    {
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Caption() == text && f.Labels[i].Visible()) return true;
        return false;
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
    // Takes digits only: the key code is counted up from Key_0, so '9' becomes Key_9, while
    // another character would get an unrelated code.
    static void type(QWidget* w, const std::string& digits)
    {
        for (char c : digits) key(w, Qt::Key_0 + (c - '0'), QString(QChar(c)));
    }
    static void wait_exposed(TvxForm& f)
    {
        QWidget* w = TQtBackend::view_of(f);
        ASSERT_NE(w, nullptr);
        vx::test::wait_until_shown_as_painted(w);
    }
    TQtBackend backend;
};

TEST_F(QtOutletSurfacePages, RuleVersionSwitchedByClickThenTemperatureTypedByKeys)
{
    TBImschV& o = EDaten.KonzepE.BImSchVE;
    P_GotoPage(page_id::OutletPosition);
    process_messages();
    TvxForm& outlet = *f_PageHostForm(page_id::OutletPosition);
    ASSERT_EQ(outlet.PageNo, 156);
    TMV* version = row_of(outlet, &o.BImSchV_2010);
    ASSERT_NE(version, nullptr);
    ASSERT_NE(version->OptionButton(), nullptr);
    // Set before the click, because the question comes up while the click is handled.
    vx::gTexts.MeldAnswer = true; // the question is answered OK
    // The log may already hold entries, so the test compares with this count and expects exactly
    // one more.
    const std::size_t asked = vx::gTexts.MeldLog.size();
    version->P_EnterRow();
    process_messages();
    ASSERT_TRUE(vx::test::left_click(*version->OptionButton()));
    process_messages();
    ASSERT_EQ(vx::gTexts.MeldLog.size(), asked + 1) << "the change is asked about";
    EXPECT_EQ(o.BImSchV_2010.Code, 1);
    EXPECT_DOUBLE_EQ(o.QNGesamt.Value, 0);
    EXPECT_EQ(o.QFGesamt.State, 3);
    EXPECT_EQ(o.Dachneigung.Code, 1000);

    P_GotoPage(page_id::SurfaceTemperature);
    process_messages();
    TvxForm& overview = *f_PageHostForm(page_id::SurfaceTemperature);
    ASSERT_EQ(overview.PageNo, 152);
    const double before = EDaten.ObTE.TObf.Value;
    // Makes sure the old result is on display first; otherwise its absence at the end would prove
    // nothing.
    ASSERT_TRUE(has_label(overview, f_FmtValueUnit(12, 2, before)));
    TMV* te = row_of(overview, &EDaten.ObTE.Te);
    ASSERT_NE(te, nullptr);
    te->P_EnterRow();
    process_messages();
    QWidget* edit = te->EditPart() ? TQtBackend::view_of(*te->EditPart()) : nullptr;
    ASSERT_NE(edit, nullptr);
    key(edit, Qt::Key_End);
    // Clears the field from the end. Twelve is more than enough for a short number, and further
    // backspaces in an empty field do nothing.
    for (int i = 0; i < 12; ++i) key(edit, Qt::Key_Backspace);
    type(edit, "900");
    key(edit, Qt::Key_Return);
    process_messages();
    // Asks only for more than the starting 673, so the check does not depend on the unit in which
    // 900 is entered.
    EXPECT_GT(EDaten.ObTE.Te.Value, 673) << "the typed temperature reached the check";
    const double after = EDaten.ObTE.TObf.Value;
    EXPECT_GT(after, before);
    // The form is fetched again after the commit instead of reusing the earlier reference.
    TvxForm& shown = *f_PageHostForm(page_id::SurfaceTemperature);
    EXPECT_TRUE(has_label(shown, f_FmtValueUnit(12, 2, after)));
    EXPECT_FALSE(has_label(shown, f_FmtValueUnit(12, 2, before)));
}

// Adds only a suite name of its own, so a test filter can select or leave out the screen test.
class XvfbOutletSurfacePages : public QtOutletSurfacePages {};

TEST_F(XvfbOutletSurfacePages, PagesOnTheScreenAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    for (const auto& [page, name] : {std::pair{156, "/xvfb_outlet_page.png"}, std::pair{152, "/xvfb_surface_page.png"}}) {
        P_GotoPage(static_cast<std::uint8_t>(page));
        TvxForm& f = *f_PageHostForm(page);
        wait_exposed(f);
        // Window 0 stands for the whole screen, so the page must already be painted there, which
        // is why the wait comes first.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        EXPECT_TRUE(screen.save(QString::fromUtf8((std::string(VX_BUILD_DIR) + name).c_str()), "PNG"));
        EXPECT_GT(f.Rows.Used, 3);
    }
}

} // namespace
