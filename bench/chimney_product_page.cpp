// Building the chimney product page (page 103 with its parent, the product
// sets, on the recording backend) for a pipe in a ventilated shaft on an
// industrial project: both parts, the annular gap with its warning and the
// designation row, which asks the free-standing flue's soot-fire question
// on every build (goal: under 2 ms).
#include "chimney/pages/product_pages.h"
#include "core/ids/page_ids.h"
#include "core/state/reset_all_state.h"
#include "modules/soot_fire/soot_fire.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/start/startup.h"
#include "tests/support/project_builder.h"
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
        vx::test::ProjectBuilder b;
        b.strand(2).industrial().chimney_product(1, [](TAKManE& p) {
            vx::test::pipe_product(p, 0.2, 0.001, 50);
            p.Kategorie = vx::test::sel(36001);
            p.QS[2] = vx::test::round_section(0.3);
            p.QS[2].QForm = vx::test::sel(3);
            p.MArt[2] = vx::test::sel(2);
            p.RiSpaMatE = vx::test::sel(520);
        });
        b.finish();
        vx::widgets::reset_application_state();
        vx::widgets::set_backend(&backend);
        P_InitScreen();
        P_InitColours();
        P_CreateHostForms();
        P_RegisterChimneyProductPages();
        P_FillPageTable(true);
        UiVisible = true;
        P_IvsDefaults();
        vx::test::set_free_standing_flue_designed();
        vx::test::set_free_standing_flue_four_layers();
    }
    ~PageSetup()
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
};

void build_103()
{
    SelectedElement = 1;
    P_MarkPageChain(page_id::ChimneyProduct);
    P_BuildPage(page_id::ChimneyProduct, 0);
}

void BM_ChimneyProductPageTwoParts(benchmark::State& state)
{
    PageSetup setup;
    build_103();
    for (auto _ : state) build_103();
    state.counters["soot_fire_ok"] = f_IvsSootFireOk() ? 1 : 0;
    state.counters["rows"] =
        f_PageHostForm(page_id::ChimneyProduct) ? f_PageHostForm(page_id::ChimneyProduct)->Rows.Used : 0;
}
BENCHMARK(BM_ChimneyProductPageTwoParts)->Unit(benchmark::kMicrosecond);

} // namespace
