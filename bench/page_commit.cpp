// Committing a typed value on a page of the fourth input form: the change is
// taken over, the project marked modified and the page rebuilt in place with
// its three parent pages, each of the four forms holding 60 number rows
// (four builds of 60 rows, recording backend). Goal: under 2 ms.
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "shell/start/startup.h"

#include <benchmark/benchmark.h>


namespace {

constexpr int kRows = 60;
TZahl gValues[180][kRows];
int gBuilds = 0;

void builder(TvxForm& form)
{
    ++gBuilds;
    for (int i = 0; i < kRows; ++i) {
        TMV* row = form.Rows.take();
        if (!row) break;
        row->P_SetKind('R');
        row->RowKind = 'R';
        row->P_BindValue(&gValues[form.PageNo][i]);
        row->MinValue = -1e9;
        row->MaxValue = 1e9;
        row->RangeLow = -1e9;
        row->RangeHigh = 1e9;
        row->RowVisible = row->NameShown = row->UnitShown = 1;
        row->RowTop = 24 * i;
    }
}

// A page on the fourth input form whose parents fill the three forms below.
int deep_page()
{
    for (int p = 1; p <= 179; ++p) {
        if (Abla[p].HostForm != vx::THostForm::Dat3Form || !f_PageCanOpen(p)) continue;
        const int p2 = Abla[p].Parent, p1 = p2 ? Abla[p2].Parent : 0, p0 = p1 ? Abla[p1].Parent : 0;
        if (p0 && Abla[p2].HostForm == vx::THostForm::Dat2Form && Abla[p1].HostForm == vx::THostForm::Dat1Form &&
            Abla[p0].HostForm == vx::THostForm::Dat0Form && Abla[p0].Parent == 0)
            return p;
    }
    return 0;
}

void BM_CommitOnFourthFormPage(benchmark::State& state)
{
    vx::reset_all_state();
    for (auto& page : gValues)
        for (TZahl& z : page) z = TZahl{};
    vx::widgets::TRecordingBackend backend;
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    P_CreateHostForms();
    for (int kind : {fkDat0, fkDat1, fkDat2, fkDat3}) FormTable[kind]->P_CreateKomps(1, 10, 10, 20, 5, 5, kRows, 0);
    for (int p = 1; p <= 179; ++p) P_RegisterPageBuilder(static_cast<std::uint8_t>(p), builder);
    P_FillPageTable(true);
    UiVisible = true;
    const int page = deep_page();
    if (page == 0) {
        state.SkipWithError("no page with three parents");
        return;
    }
    P_GotoPage(static_cast<std::uint8_t>(page), false, true);
    TvxForm& form = *FormTable[fkDat3];
    double v = 1;
    gBuilds = 0;
    for (auto _ : state) {
        TMV* row = f_ActiveElement();
        v += 1;
        row->P_SetText(f_RealToStr(v));
        P_CommitActiveElement(true);
        benchmark::DoNotOptimize(form.Rows.Used);
    }
    if (gBuilds != 4 * static_cast<int>(state.iterations()) || form.Rows.Used != kRows)
        state.SkipWithError("the commit did not rebuild four pages of 60 rows");
    state.counters["page"] = page;
    state.counters["builds_per_commit"] = static_cast<double>(gBuilds) / static_cast<double>(state.iterations());
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
}
BENCHMARK(BM_CommitOnFourthFormPage)->Unit(benchmark::kMicrosecond);

} // namespace
