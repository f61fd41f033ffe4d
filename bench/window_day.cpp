// A day's work in the program's windows, offscreen on the real Qt widgets:
// over the example house, 1,000 rounds of a click on the heat-generator
// button of the button bar, F8 in the main window (check and compute, the
// result page opens) and a click on the project button. Every 100 rounds
// the resident size (from /proc/self/statm) and the live heap (the bytes
// alive through operator new, alloc_meter.h) are printed on stderr.
// Goal: after the first 100 rounds the resident size grows by less than
// 2 MB in total; the counters give the figures of the last run.
#include "alloc_meter.h"

#include "calc/run/compute_all.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "pages/input_check.h"
#include "shell/window/actions.h"
#include "shell/window/main_buttons.h"
#include "ui/page_switch.h"

#include "qt/qt_program_windows.h"
#include "qt/qt_click.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

QApplication& day_application()
{
    static int argc = 1;
    static char name[] = "bench_window_day";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static std::unique_ptr<QApplication> app = vx::qt::make_application(argc, argv);
    return *app;
}

double day_resident_mb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double day_live_heap_mb() { return static_cast<double>(g_live.load()) / (1024.0 * 1024.0); }

THauptButton* day_page_button(int page)
{
    for (int i = 1; i <= 50; ++i) {
        THauptButton* b = vx::gMainButtons.HauptButtons[i].get();
        if (b && b->Page == page && b->Visible()) return b;
    }
    return nullptr;
}

void BM_DayInTheWindows(benchmark::State& state)
{
    day_application();
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "vx_bench_window_day";
    std::filesystem::create_directories(home);
    ::setenv("VX_REGISTRY_FILE", (home / "registry.ini").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    vx::qt::TQtBackend backend;
    if (!vx::test::open_program_windows(backend, 1, "example_house.vbq") || f_CheckInput(true, true) != 0 ||
        !f_ComputeAll(false, "")) {
        state.SkipWithError("the example house did not open");
        return;
    }
    THauptButton* heater = day_page_button(page_id::Heater);
    THauptButton* project = day_page_button(page_id::AddressOverview);
    QWidget* main = vx::qt::TQtBackend::view_of(*HauptForm());
    if (!heater || !project || !main) {
        state.SkipWithError("the button bar has no heat-generator or project button");
        return;
    }
    const int rounds = static_cast<int>(state.range(0));
    double rss100 = 0, heap100 = 0, rss = 0, heap = 0;
    // The rounds whose clicks showed their pages and whose F8 ran the
    // computation: every round does what a user's round does.
    int switched = 0, computed = 0;
    for (auto _ : state) {
        for (int round = 1; round <= rounds; ++round) {
            vx::test::left_click(*heater);
            vx::widgets::process_messages();
            const bool onHeater = f_CurrentPageNo() == page_id::Heater;
            vx::gActions.Trace.clear();
            QKeyEvent down(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
            QApplication::sendEvent(main, &down);
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
            QApplication::sendEvent(main, &up);
            vx::widgets::process_messages();
            vx::gTexts.MeldRec.pending = false;
            if (!vx::gActions.Trace.empty() && vx::gActions.Trace.front().Code == action_code::Calculate && ResultsValid)
                ++computed;
            vx::test::left_click(*project);
            vx::widgets::process_messages();
            if (onHeater && f_CurrentPageNo() == page_id::AddressOverview) ++switched;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (round % 100 == 0) {
                rss = day_resident_mb();
                heap = day_live_heap_mb();
                if (round == 100) rss100 = rss, heap100 = heap;
                std::fprintf(stderr, "[window day] round %4d: resident %.1f MB, live heap %.1f MB\n", round, rss, heap);
            }
        }
    }
    if (switched != rounds || computed != rounds) state.SkipWithError("a round did not switch its pages or compute");
    state.counters["rounds_switched"] = switched;
    state.counters["rounds_computed"] = computed;
    state.counters["resident_after_100_mb"] = rss100;
    state.counters["resident_at_end_mb"] = rss;
    state.counters["resident_growth_mb"] = rss - rss100;
    state.counters["heap_growth_mb"] = heap - heap100;
    vx::test::close_program_windows();
    std::filesystem::remove_all(home);
}

BENCHMARK(BM_DayInTheWindows)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
