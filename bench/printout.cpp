// The printout of the computed example house (one gas boiler, its
// connecting piece and an insulated chimney) through the print command: the
// page-count pass and the printer run into a PDF file (goal: under 300 ms
// together). For comparison the same printout on the recording printer,
// which leaves out the PDF device.
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/printing/printer.h"
#include "platform/printing/recording_printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printing.h"
#include "print/engine/print_state.h"
#include "print/printout/example_house.h"
#include "printout/print_command.h"
#include "texts/testing/synthetic_texts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

void setup()
{
    vx::reset_all_state();
    vx::install_synthetic_texts();
    vx::testing::computed_example_house();
    vx::testing::example_house_print_settings();
    UserCfg.xAktDrucker.Code = 101;
}

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_printout";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static std::unique_ptr<QApplication> app = vx::qt::make_application(argc, argv);
    return *app;
}

void BM_CountPassAndPdf(benchmark::State& state)
{
    application();
    setup();
    const std::string dir = std::filesystem::temp_directory_path().string() + "/vorbex_bench_printout";
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/Beispielprojekt.pdf";
    vx::qt::TQtPrinter printer;
    vx::printing::set_printer(&printer);
    bool ok = true;
    for (auto _ : state) ok = f_PrintProjectToPdf(pdf) && ok;
    vx::printing::set_printer(nullptr);
    state.counters["pages"] = DruCtrl.PageCount;
    if (!ok) state.SkipWithError("no PDF was written");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CountPassAndPdf)->Unit(benchmark::kMillisecond);

void BM_CountPassAndRecordingPrinter(benchmark::State& state)
{
    setup();
    vx::printing::TRecordingPrinter printer;
    printer.Queues = {"Office"};
    vx::printing::set_printer(&printer);
    for (auto _ : state) {
        printer.Calls.clear();
        printer.Log.clear();
        P_PrintCommand();
        benchmark::DoNotOptimize(printer.Calls.size());
    }
    state.counters["calls"] = static_cast<double>(printer.Calls.size());
    vx::printing::set_printer(nullptr);
}
BENCHMARK(BM_CountPassAndRecordingPrinter)->Unit(benchmark::kMillisecond);

} // namespace
