// Page 125 of the large installation (5 strands of 6 gas boilers, 30 heat
// generators on one chimney) showing the overview of the multiple-occupancy
// run: the result-type list filled, the regime rows, both overview grids and
// the lower block built on the recording backend, the run done once before.
// Goal: under 20 ms per build.
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "core/ids/page_ids.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "tests/support/boiler_installations.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/result_page.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ResultPageOverview30HeatGenerators(benchmark::State& state)
{
    vx::reset_all_state();
    vx::test::gas_boiler_strands(5, 6, 0.45, 3.0);
    const bool ok = f_ComputeAll(false, "") && ResultsValid;
    vx::widgets::TRecordingBackend backend;
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    P_CreateHostForms();
    P_RegisterResultPages();
    P_FillPageTable(true);
    UiVisible = true;
    ResultSelection = 1000;
    P_GotoPage(page_id::Results, false, true);
    TvxForm& form = *FormTable[fkErg0];
    for (auto _ : state) {
        P_BuildPage(page_id::Results, 0);
        benchmark::DoNotOptimize(form.Labels.Used);
    }
    if (!ok || form.PageNo != page_id::Results) state.SkipWithError("the overview of 30 heat generators was not shown");
    state.counters["labels"] = form.Labels.Used;
    state.counters["grids"] = form.Grids.Used;
    state.counters["rows"] = form.Rows.Used;
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_all_state();
}
BENCHMARK(BM_ResultPageOverview30HeatGenerators)->Unit(benchmark::kMillisecond);

} // namespace
