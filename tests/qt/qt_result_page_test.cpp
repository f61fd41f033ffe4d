// The result page on real Qt widgets: the example house computed, another
// result type chosen with the keyboard in the selection row (F2 opens the
// list, an arrow key and Enter choose) and the wet/dry regime switched the
// same way, which recomputes the project. Under xvfb-run pages 125 (example
// house and two oil boilers) and 126 are saved under build/screens/.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "platform/qt/qt_backend.h"
#include "platform/widgets/application.h"
#include "shell/start/startup.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/result_page.h"
#include "qt/qt_host_forms.h"
#include "calc/run/run_projects.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <filesystem>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtResultPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(vx::load_selection_lists());
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        vx::reset_result_page();
        QCoreApplication::processEvents();
    }
    // The example house loaded and computed, the result page opened.
    void example_house_computed()
    {
        ASSERT_TRUE(f_LoadFile(std::string(VX_PROG_DIR_BUILT) + "/Beispielprojekt.vbq", static_cast<char>(45), false));
        // The flow-noise entries give the list more than the one table.
        CommonData3.DispErgStroemungsrauschen.Code = 2;
        computed();
    }
    void computed()
    {
        f_ComputeAll(false, "");
        ASSERT_TRUE(ResultsValid) << vx::invalid_run_reason();
        vx::test::make_host_forms_on(backend);
        P_RegisterResultPages();
        P_FillPageTable(true);
        UiVisible = true;
        P_GotoPage(page_id::Results, false, true);
        process_messages();
    }
    static TMV* row_of(TAuswahl& value)
    {
        TvxForm& f = *FormTable[fkErg0];
        for (int i = 1; i <= f.Rows.Used; ++i)
            if (f.Rows[i].ValueRec == TValueRec(&value)) return &f.Rows[i];
        return nullptr;
    }
    static QWidget* key_widget(TMV& row) { return vx::test::row_key_widget(row); }
    // Opens the row's list with F2 and chooses the neighbouring entry.
    static void choose_neighbour(TMV& row)
    {
        row.P_EnterRow();
        process_messages();
        ASSERT_EQ(f_ActiveElement(), &row);
        vx::test::press_key(key_widget(row), Qt::Key_F2);
        process_messages();
        ASSERT_TRUE(row.Dropped) << "F2 opens the list";
        ASSERT_NE(row.DropListBox(), nullptr);
        QWidget* list = TQtBackend::view_of(*row.DropListBox());
        vx::test::press_key(list, row.DropListBox()->ItemIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        vx::test::press_key(list, Qt::Key_Return);
        process_messages();
    }
    TQtBackend backend;
};

TEST_F(QtResultPage, AnotherTypeAndAnotherRegimeChosenByKeys)
{
    example_house_computed();
    TvxForm& f = *FormTable[fkErg0];
    ASSERT_EQ(f.PageNo, 125);
    const std::int32_t first = ResultSelection;
    TMV* select = row_of(vx::gResultPage.ResultChoice);
    ASSERT_NE(select, nullptr);
    choose_neighbour(*select);
    EXPECT_NE(ResultSelection, first) << "another entry of the list is shown";
    EXPECT_EQ(vx::gResultPage.ResultChoice.Code, ResultSelection);
    EXPECT_EQ(FormTable[fkErg0]->PageNo, 125);

    ProjectModified = false;
    const std::int32_t wet = EDaten.KonzepE.BetriebsweiseW.Code;
    TMV* regime = row_of(EDaten.KonzepE.BetriebsweiseW);
    ASSERT_NE(regime, nullptr);
    choose_neighbour(*regime);
    EXPECT_NE(EDaten.KonzepE.BetriebsweiseW.Code, wet);
    EXPECT_TRUE(ProjectModified) << "a regime change is a change of the project";
    EXPECT_EQ(FormTable[fkErg0]->PageNo, 125);
}

class XvfbResultPage : public QtResultPage {
protected:
    static void shoot(TvxForm& f, const char* name)
    {
        QWidget* w = TQtBackend::view_of(f);
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 100 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i) handle_message(20);
        for (int i = 0; i < 10; ++i) handle_message(20);
        ASSERT_TRUE(w->windowHandle()->isExposed());
        std::filesystem::create_directories(std::string(VX_BUILD_DIR) + "/screens");
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        ASSERT_TRUE(screen.save(QString::fromUtf8(VX_BUILD_DIR "/screens/") + name, "PNG"));
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(avail.contains(w->frameGeometry())) << name;
    }
};

TEST_F(XvfbResultPage, ResultPagesOnTheScreenAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    example_house_computed();
    shoot(*FormTable[fkErg0], "result_page_125_example.png");
    P_GotoPage(page_id::ResultDimensions, false, true);
    shoot(*FormTable[fkErg1], "result_page_126_example.png");
    vx::reset_forms_state();
    reset_application_state();
    vx::test::two_oil_boilers();
    computed();
    shoot(*FormTable[fkErg0], "result_page_125_scenario_b.png");
}

} // namespace
