// The pass table of a masonry heater (page 79 with its parent, the passes
// page 78, on the recording backend) with all 20 passes and module A:
// building it, and committing a typed pass length, which takes the value
// over, clears the results and rebuilds both pages, each build completing
// the heater's data with the design tables. Goal: under 2 ms per commit.
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "modules/masonry/masonry_state.h"
#include "modules/masonry/masonry_tables.h"
#include "modules/pages/module_pages.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/start/startup.h"
#include "tests/modules/masonry_fixture.h"
#include "tests/support/project_builder.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <benchmark/benchmark.h>

namespace {

// Sets up one masonry heater project and its host forms on a recording backend, then times two
// things on it: building the page chain from scratch, and typing a new length into one row and
// committing it. Both benchmarks hold a PassTableSetup for their whole run and work through the
// global form table it fills, so they must test Ok before touching a form. Setup and teardown lie
// outside the timed loops.
struct PassTableSetup {
    vx::widgets::TRecordingBackend backend;
    bool Ok = false;
    PassTableSetup()
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
        vx::test::masonry_heater();
        UserCfg.Sprache.Code = 1;
        // Returning here leaves Ok false with no backend set and no forms created; the object
        // still counts as constructed, so the destructor's resets run all the same.
        if (!vx::trol_load_design_tables(vx::test::kSampleTablesFolder)) return;
        vx::test::masonry_passes(20, 0.5);
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterModulePages();
        P_FillPageTable(true);
        UiVisible = true;
        CurrentWerz = 1;
        Ok = true;
    }
    ~PassTableSetup()
    {
        // The backend member is destroyed only after this body ends, so it is still alive while
        // the forms and the application state are reset.
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        vx::reset_all_state();
    }
};

void BM_PassTableBuild(benchmark::State& state)
{
    PassTableSetup setup;
    if (!setup.Ok) {
        state.SkipWithError("design tables missing");
        return;
    }
    for (auto _ : state) {
        P_MarkPageChain(page_id::MasonryHeaterDimensions);
        P_BuildPage(page_id::MasonryHeaterDimensions, 0);
        benchmark::DoNotOptimize(FormTable[fkDat2]->Rows.Used);
    }
    state.counters["rows"] = FormTable[fkDat2]->Rows.Used;
}
BENCHMARK(BM_PassTableBuild)->Unit(benchmark::kMicrosecond);

void BM_PassLengthCommitWithRebuild(benchmark::State& state)
{
    PassTableSetup setup;
    if (!setup.Ok) {
        state.SkipWithError("design tables missing");
        return;
    }
    P_GotoPage(page_id::MasonryHeaterDimensions, false, true);
    TvxForm& form = *FormTable[fkDat2];
    TMV* length = nullptr;
    // Rows count from 1, and the search stops at the first match.
    for (int i = 1; i <= form.Rows.Used && !length; ++i)
        if (form.Rows[i].LinkId == 3007) length = &form.Rows[i];
    if (!length) {
        state.SkipWithError("no length row of pass 7");
        return;
    }
    P_ActivateElement(&form, length);
    double v = 0.5;
    for (auto _ : state) {
        // Fetched anew each round, because the commit rebuilds the rows and the pointer found
        // before the loop need not be the active row any more.
        TMV* row = f_ActiveElement();
        // Each round types a value other than the last: 0.51, 0.52 and so on until v passes 1.5,
        // then 0.5 again.
        v = v > 1.5 ? 0.5 : v + 0.01;
        row->P_SetText(f_RealToStr(v));
        P_CommitActiveElement(true);
        benchmark::DoNotOptimize(form.Rows.Used);
    }
    // Checked once after the loop, so it costs no measured time; a failure reports an error
    // instead of a timing.
    if (form.Rows.Used != 100 || !f_ActiveElement() || f_ActiveElement()->LinkId != 3007)
        state.SkipWithError("the commit did not rebuild the 20 passes around the active row");
    state.counters["rows"] = form.Rows.Used;
}
BENCHMARK(BM_PassLengthCommitWithRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
