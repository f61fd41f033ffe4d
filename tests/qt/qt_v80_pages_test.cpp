// A page taller than its form on real Qt widgets: the pass table of a
// masonry heater with twenty passes shows the form's vertical scroll bar;
// entering the last pass scrolls it into view, and dragging the bar to its
// end brings the total below the table into the window.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_page.h"
#include "modules/pages/masonry_pages.h"
#include "modules/masonry/masonry_state.h"
#include "modules/masonry/masonry_tables.h"
#include "modules/pages/module_pages.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "support/project_builder.h"
#include "texts/lists/selection_lists.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "modules/masonry_fixture.h"
#include "qt/qt_host_forms.h"

#include <QApplication>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtTallPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        vx::test::masonry_heater();
        vx::test::masonry_passes(20, 2.0);
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(vx::trol_load_design_tables(vx::test::kSampleTablesFolder));
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        ASSERT_TRUE(vx::load_selection_lists());
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        vx::test::make_host_forms_on(backend);
        P_RegisterHeaterPages();
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentWerz = 1;
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_masonry_heater_state();
        QCoreApplication::processEvents();
    }
    // Whether the widget lies wholly inside the form's client area as the
    // window system shows it.
    static bool in_view(QWidget* form, QWidget* w, int clientHeight)
    {
        const QPoint top = w->mapTo(form, QPoint(0, 0));
        return top.y() >= 0 && top.y() + w->height() <= clientHeight;
    }
    TQtBackend backend;
};

TEST_F(QtTallPage, TwentyPassesScrollToTheLastPassAndTheTotal)
{
    P_GotoPage(page_id::MasonryHeaterDimensions, false, true);
    process_messages();
    // The offscreen platform activates the pages behind it (61, 78) after
    // the table came up, which closes the forms stacked on them: the table's
    // form is brought back to the front as the user would.
    TvxForm& f = *f_PageHostForm(page_id::MasonryHeaterDimensions);
    if (!f.Visible()) f.ShowForm();
    process_messages();
    ASSERT_EQ(f.PageNo, 79);
    QWidget* view = TQtBackend::view_of(f);
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : view->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (b->orientation() == Qt::Vertical) bar = b;
    ASSERT_NE(bar, nullptr) << "a page taller than the form gets a vertical bar";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    const int client = f.ClientHeight();

    TMV* last = nullptr;
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].LinkId == 3020) last = &f.Rows[i];
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->CaptionPart(), nullptr);
    QWidget* lastView = TQtBackend::view_of(*last->CaptionPart());
    ASSERT_NE(lastView, nullptr);
    EXPECT_FALSE(in_view(view, lastView, client)) << "pass 20 starts below the window";
    last->P_EnterRow();
    process_messages();
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(bar->value(), f.ScrollPos);
    EXPECT_TRUE(in_view(view, lastView, client)) << "entering pass 20 scrolls it into view";

    // The user drags the bar to its end: the total line comes into view.
    TLabel* total = nullptr;
    for (int i = 1; i <= f.Labels.Used; ++i)
        if (f.Labels[i].Caption() == "40") total = &f.Labels[i];
    ASSERT_NE(total, nullptr);
    bar->setValue(bar->maximum());
    process_messages();
    EXPECT_EQ(f.ScrollPos, bar->maximum());
    QWidget* totalView = TQtBackend::view_of(*total);
    ASSERT_NE(totalView, nullptr);
    EXPECT_TRUE(in_view(view, totalView, client)) << "the total below the table is reached";
}

// A caption worded for a narrower font than the system's would run past the
// form's left edge: it is set smaller until it ends inside the form, while a
// caption that fits keeps the program font.
TEST_F(QtTallPage, LongCaptionsEndInsideTheForm)
{
    TvxForm& f = *FormTable[fkDat1];
    f.PageNo = 63;
    std::int32_t band = -1;
    P_PageGeometry(f, -1, -1, -1, -1, band, true);
    CurrentForm = &f;
    TAuswahlCode given = vx::test::code(1), fan = vx::test::code(1);
    struct Case {
        const char* Caption;
        TAuswahlCode* Value;
        bool Smaller;
    };
    std::int32_t y = 0;
    for (const Case& c : {Case{"Lowest nominal heat output given", &given, true},
                          Case{"With fan", &fan, false}}) {
        SCOPED_TRACE(c.Caption);
        TMV* r = P_RowCheck(&f, y, 16, {.Layout = "N.C", .Caption = c.Caption, .Value = c.Value});
        ASSERT_NE(r, nullptr);
        const TLabel& name = r->NameLabel;
        const int programSize = f.Font().Size;
        EXPECT_EQ(name.Font().Size < programSize, c.Smaller) << name.Font().Size << " against " << programSize;
        const int textLeft = name.Left() + name.Width() - text_width(name.Font(), name.Caption());
        EXPECT_GE(textLeft, 0) << "the caption starts inside the form";
    }
}

} // namespace
