// The result page on real Qt widgets: the example house computed, another
// result type chosen with the keyboard in the selection row (F2 opens the
// list, an arrow key and Enter choose) and the wet/dry regime switched the
// same way, which recomputes the project. Under xvfb-run pages 125 (example
// house and two oil boilers) and 126 are saved under build/screens/.
#include "calc/record/calc_data.h"
#include "calc/results/heater_actual_values.h"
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
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/result_page.h"
#include "ui/navigation.h"
#include "qt/qt_host_forms.h"
#include "calc/run/run_projects.h"
#include "support/boiler_families.h"
#include "qt/qt_click.h"
#include "qt/qt_exposed.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace vx::widgets;
using vx::qt::TQtBackend;

namespace {

class QtResultPage : public ::testing::Test {
protected:
    void SetUp() override { program_texts(1); }
    // The texts, lists and messages of the built program in the language,
    // and the page settings (a project builder sets every global afresh).
    static void program_texts(std::int32_t language)
    {
        ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
        UserCfg.Sprache.Code = language;
        UserCfg.Farbsatz.Code = 1;
        UserCfg.BSchriftgrad.Value = 9;
        ASSERT_TRUE(f_ReadTextkonstanten()) << language;
        ASSERT_TRUE(vx::load_selection_lists());
        ASSERT_TRUE(vx::load_message_catalogue());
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

// Every label left of a value grid stands on the top of a grid row that is
// at least as tall as the label, and every grid row with values has its
// label beside it: a label that wraps onto a second line must not push the
// labels below it off their values. Every result type of both projects, in
// German and in English (whose labels are longer and wrap more often).
TEST_F(QtResultPage, EveryLabelStandsBesideItsValues)
{
    const auto check_page = [](const std::string& what) {
        TvxForm& f = *FormTable[fkErg0];
        for (int g = 1; g <= f.Grids.Used; ++g) {
            TDGrid& grid = f.Grids[g];
            if (!grid.Visible() || grid.RowCount == 0) continue;
            std::vector<std::pair<int, int>> rows; // top and height on the form
            int top = grid.Top();
            for (int r = 0; r < std::min(grid.RowCount, 21); ++r) {
                const int h = grid.RowHeights[r] > 0 ? grid.RowHeights[r] : grid.DefaultRowHeight;
                rows.emplace_back(top, h);
                top += h;
            }
            EXPECT_EQ(top, grid.Top() + grid.Height()) << what << ": the grid is as tall as its rows";
            std::vector<int> labelTops;
            for (int i = 1; i <= f.Labels.Used; ++i) {
                TTextLabel& label = f.Labels[i];
                if (!label.Visible() || label.Caption().empty() || label.Left() >= grid.Left()) continue;
                if (label.Top() < grid.Top() || label.Top() >= top) continue;
                labelTops.push_back(label.Top());
                const auto row = std::find_if(rows.begin(), rows.end(),
                                              [&](const auto& r) { return r.first == label.Top(); });
                if (row == rows.end()) {
                    ADD_FAILURE() << what << ": \"" << label.Caption() << "\" at " << label.Top()
                                  << " stands between two grid rows";
                    continue;
                }
                EXPECT_LE(label.Height(), row->second)
                    << what << ": \"" << label.Caption() << "\" is taller than its grid row";
            }
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                bool values = false;
                for (int c = 0; c < std::min(grid.ColCount, 21); ++c) values |= !grid.Cells[c][r].Text.empty();
                if (!values) continue;
                EXPECT_NE(std::find(labelTops.begin(), labelTops.end(), rows[r].first), labelTops.end())
                    << what << ": grid row " << r << " (" << grid.Cells[0][r].Text << " " << grid.Cells[2][r].Text
                    << ") has no label beside it";
            }
        }
    };
    // The result tables are written in the language of the run.
    for (const std::int32_t language : {1, 2}) {
        for (const char* project : {"example house", "two oil boilers"}) {
            vx::reset_forms_state();
            reset_application_state();
            if (project[0] == 't') vx::test::two_oil_boilers(); // sets every global afresh
            program_texts(language);
            if (project[0] == 'e') {
                example_house_computed();
            } else {
                computed();
            }
            const std::vector<std::int32_t> ids = vx::gNavigation.PageListValues;
            ASSERT_FALSE(ids.empty());
            for (const std::int32_t id : ids) {
                vx::gResultPage.ResultChoice.Code = id;
                P_RefreshPage(false, nullptr);
                process_messages();
                check_page(std::string(project) + ", language " + std::to_string(language) + ", type " +
                           std::to_string(id));
            }
        }
    }
}

class XvfbResultPage : public QtResultPage {
protected:
    static void shoot(TvxForm& f, const char* name)
    {
        QWidget* w = TQtBackend::view_of(f);
        ASSERT_NE(w, nullptr);
        vx::test::wait_until_shown_as_painted(w);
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
    program_texts(1);
    computed();
    shoot(*FormTable[fkErg0], "result_page_125_scenario_b.png");
    // The same in English, whose longer labels wrap.
    vx::reset_forms_state();
    reset_application_state();
    vx::test::two_oil_boilers();
    program_texts(2);
    computed();
    shoot(*FormTable[fkErg0], "result_page_125_scenario_b_en.png");
    vx::reset_forms_state();
    reset_application_state();
    example_house_computed();
    shoot(*FormTable[fkErg0], "result_page_125_example_en.png");
}

// The heat generators' actual values of a mixed installation (boilers with
// a lowest output, wood stoves and an oil boiler with a fan) at both loads,
// in German and English.
TEST_F(XvfbResultPage, TheActualValuesOfTheHeatGeneratorsAreSavedAsPng)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    for (const std::int32_t language : {1, 2}) {
        vx::reset_forms_state();
        reset_application_state();
        vx::test::build_member_in_memory({2, 3, 0.30, true, false});
        CommonData3.BerAuchMinLast.Code = 2;
        CommonData3.DispErgWerzTatWerteMFB.Code = 2;
        program_texts(language);
        computed();
        const std::string suffix = language == 1 ? "" : "_en";
        vx::gResultPage.ResultChoice.Code = vx::kActualValuesSelection;
        P_RefreshPage(false, nullptr);
        process_messages();
        shoot(*FormTable[fkErg0], ("result_page_125_actual_values_nominal" + suffix + ".png").c_str());
        // The lowest output chosen on the page's load row, as a user does.
        TMV* load = row_of(ResultLoadChoice);
        ASSERT_NE(load, nullptr);
        choose_neighbour(*load);
        ASSERT_EQ(ResultLoadChoice.Code, vx::kSummaryLoadLowest);
        shoot(*FormTable[fkErg0], ("result_page_125_actual_values_lowest" + suffix + ".png").c_str());
    }
}

} // namespace
