// Building the EN 13084-7 page of the free-standing flue (page 151 with its
// parent, the wall-layer page, on the recording backend) on a four-layer
// wall whose designation asks for the soot-fire class. Unchanged, the build
// reads the cached designation and runs no soot-fire course (goal: under
// 1 ms); after an input change it computes the designation with the
// standard course once.
#include "core/ids/page_ids.h"
#include "core/state/reset_all_state.h"
#include "modules/pages/module_pages.h"
#include "modules/soot_fire/soot_fire.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "tests/support/soot_fire_project.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <benchmark/benchmark.h>

namespace {

struct PageSetup {
    vx::widgets::TRecordingBackend backend;
    PageSetup()
    {
        vx::reset_all_state();
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        P_IvsDefaults();
        vx::test::set_free_standing_flue_designed();
        vx::test::set_free_standing_flue_four_layers();
        EDaten.RuBE.IVSMitRussbrandKlasse.Code = 2;
    }
    ~PageSetup()
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
};

void build_151()
{
    P_MarkPageChain(page_id::SootFireIndustrialPipe);
    P_BuildPage(page_id::SootFireIndustrialPipe, 0);
}

void BM_DesignationPageUnchanged(benchmark::State& state)
{
    PageSetup setup;
    build_151();
    int courses = 0;
    for (auto _ : state) {
        IvsStepCount = 0;
        build_151();
        if (IvsStepCount != 0) ++courses;
    }
    state.counters["courses"] = courses;
    state.counters["designated"] = IvsState[3];
}
BENCHMARK(BM_DesignationPageUnchanged)->Unit(benchmark::kMicrosecond);

void BM_DesignationPageAfterAChange(benchmark::State& state)
{
    PageSetup setup;
    int courses = 0;
    for (auto _ : state) {
        P_IvsDesignationChanged();
        IvsStepCount = 0;
        build_151();
        if (IvsStepCount != 0) ++courses;
    }
    state.counters["courses_per_build"] = benchmark::Counter(courses, benchmark::Counter::kAvgIterations);
    state.counters["designated"] = IvsState[3];
}
BENCHMARK(BM_DesignationPageAfterAChange)->Unit(benchmark::kMillisecond);

} // namespace
