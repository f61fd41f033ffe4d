// Building the overview of a nine-room combustion-air network (page 128) on
// the recording backend, in the detailed view (links) and the compact view
// (ways and inlets); two fireplaces in every room. Goal: under 2 ms a build.
#include "air/pages/room_page_services.h"
#include "air/pages/room_pages.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "support/heater_page_forms.h"
#include "support/nine_room_network.h"
#include "support/project_builder.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <benchmark/benchmark.h>

namespace {

// The nine-room project is written into global records and its page opened once, so the timed loop
// measures repeated rebuilds of a page already open. The view mode, the page and the row count
// read back also pass through globals, which is why resets stand before the setup and after the
// loop.
void nine_rooms()
{
    vx::test::ProjectBuilder b;
    b.strand(2).finish();
    vx::test::nine_room_network(1, true);
    // Rooms count from 1; with two fireplaces each, a build meets 18.
    for (int r = 1; r <= 9; ++r) {
        TRaumE& room = EDaten.LvbE[1].RaumE[r];
        room.RZusFeuE[1].Kategorie.Code = 52;
        room.RZusFeuE[1].QN.Value = 8;
        room.RZusFeuE[2].Kategorie.Code = 20;
        room.RZusFeuE[2].QN.Value = 11;
    }
}

void BM_NineRoomOverview(benchmark::State& state)
{
    vx::reset_all_state();
    nine_rooms();
    vx::widgets::TRecordingBackend backend;
    vx::test::recording_host_forms(backend);
    P_RegisterAirPages();
    P_FillPageTable(true);
    UiVisible = true;
    // Each registered argument, 1 and 2, becomes the view mode of a separate run.
    LvbViewMode = static_cast<std::int32_t>(state.range(0));
    P_GotoPage(page_id::CombustionAirOverview, false, true);
    // An empty form slot is tested before its page number is read; either failure skips the run.
    if (!FormTable[fkDat0] || FormTable[fkDat0]->PageNo != page_id::CombustionAirOverview) {
        state.SkipWithError("page 128 did not open");
        return;
    }
    for (auto _ : state) {
        P_BuildPage(page_id::CombustionAirOverview, 0);
        benchmark::DoNotOptimize(FormTable[fkDat0]->Rows.Used);
    }
    state.counters["rows"] = FormTable[fkDat0]->Rows.Used;
    // The local backend outlives these resets, being destroyed only when the function returns.
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_all_state();
}
BENCHMARK(BM_NineRoomOverview)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
