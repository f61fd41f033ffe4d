// The print engine on a 50-page synthetic printout: blocks of five marked-up
// label/value rows with a rule, kept together, as the printout composer
// writes them. The page-count pass lays it out without drawing; the printer
// run draws it on the recording printer (goal: counted in under 50 ms, drawn
// in under 100 ms). The report output of the same printout fills the
// output pane line by line.
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/printing/recording_printer.h"
#include "print/engine/line_printer.h"
#include "print/engine/output_jobs.h"
#include "print/engine/print_state.h"
#include "print/engine/rich_output.h"
#include "texts/testing/synthetic_texts.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBlocks = 650; // about 13 blocks fill a page: 50 pages

vx::printing::TRecordingPrinter& setup()
{
    static vx::printing::TRecordingPrinter printer;
    vx::reset_all_state();
    vx::install_synthetic_texts();
    printer.Calls.clear();
    printer.Log.clear();
    vx::printing::set_printer(&printer);
    UserCfg.xAktDrucker.Code = 101;
    UserCfg.DruDIN.Code = 2;
    TDrucker& L = UserCfg.Drucker[1];
    L.Schrift.Text = "Arial";
    L.SchriftGrad.Value = 10;
    L.Durchschuss.Value = 2;
    L.Druckbreite.Value = 0.170;
    L.LiRand.Value = 0.025;
    L.ObRand.Value = 0.020;
    L.ObRandFirKo.Value = 0.030;
    L.UnRand.Value = 0.015;
    return printer;
}

void printout(int kind)
{
    int y = 0;
    if (!f_StartPrintJob(kind, y, "Benchmark", true, kBlocks)) return;
    for (int b = 0; b < kBlocks; ++b)
        for (int pass = 1; pass <= 2; ++pass)
            if (f_BlockPass(pass, y)) {
                P_PrintLine(y, "[@F+]Section " + std::to_string(b) + "[@F-]");
                P_PrintRow2(y, "Flue gas temperature", "180 \xB0" "C", "172 \xB0" "C", 3, false);
                P_PrintRow2(y, "Draught[@T+]min[@T-]", "12 Pa", "9 Pa", 3, false);
                P_PrintRow4(y, "Mass flow", "0.012", "kg/s", "[@G8]n", "", 0xF, false);
                P_PrintRule(y, 0, 0);
            }
    P_PrintPageFooter();
    P_FinishPrintJob();
}

void BM_PageCountPass(benchmark::State& state)
{
    setup();
    for (auto _ : state) {
        DruCtrl = TDruCtrl{};
        printout(1);
        benchmark::DoNotOptimize(DruCtrl.PageCount);
    }
    state.counters["pages"] = DruCtrl.PageCount;
}
BENCHMARK(BM_PageCountPass)->Unit(benchmark::kMillisecond);

void BM_DrawOnRecordingPrinter(benchmark::State& state)
{
    vx::printing::TRecordingPrinter& printer = setup();
    DruCtrl = TDruCtrl{};
    printout(1);
    const int pages = DruCtrl.PageCount;
    std::size_t calls = 0;
    for (auto _ : state) {
        printer.Calls.clear();
        printer.Log.clear();
        printout(2);
        calls = printer.Calls.size();
        benchmark::DoNotOptimize(calls);
    }
    state.counters["pages"] = pages;
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_DrawOnRecordingPrinter)->Unit(benchmark::kMillisecond);

// The same printout as report output: every line goes into the output pane.
void BM_ReportOutput(benchmark::State& state)
{
    setup();
    std::size_t lines = 0;
    for (auto _ : state) {
        printout(5);
        lines = vx::print::rich_output_lines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReportOutput)->Unit(benchmark::kMillisecond);

} // namespace
