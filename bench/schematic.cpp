// The schematic drawing of an installation of 30 heat generators on five
// strands (six on each, one room per strand): the layout alone (goal: under
// 1 ms), both printed views drawn onto pictures (goal: under 20 ms), and
// both at the fineness of print.
#include "print/schematic/schematic_layout.h"
#include "print/schematic/schematic_symbols.h"
#include "support/project_builder.h"
#include "ui/forms/colours.h"

#include <benchmark/benchmark.h>

namespace {

void build_installation()
{
    vx::test::ProjectBuilder b;
    for (int s = 1; s <= 5; ++s) b.strand(6);
    std::initializer_list<std::int32_t> rooms[] = {
        {25, 26, 27, 28, 29, 30}, {19, 20, 21, 22, 23, 24}, {13, 14, 15, 16, 17, 18}, {7, 8, 9, 10, 11, 12},
        {1, 2, 3, 4, 5, 6}};
    b.sets(49, {vx::test::letters(rooms[0]), vx::test::letters(rooms[1]), vx::test::letters(rooms[2]),
                vx::test::letters(rooms[3]), vx::test::letters(rooms[4])});
    b.finish();
    P_InitColours();
}

void BM_SchematicLayout(benchmark::State& state)
{
    build_installation();
    std::size_t items = 0;
    for (auto _ : state) {
        const vx::schematic::TGrafLayout l = vx::schematic::f_GrafLayout(0);
        items = l.Items.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["elements"] = static_cast<double>(items);
    vx::reset_all_state();
}
BENCHMARK(BM_SchematicLayout)->Unit(benchmark::kMicrosecond);

void BM_SchematicBothViewsToPictures(benchmark::State& state)
{
    build_installation();
    int width = 0;
    for (auto _ : state) {
        for (int view = 1; view <= 2; ++view) {
            vx::schematic::TGrafLayout l = vx::schematic::f_GrafLayout(view);
            const vx::widgets::TRaster picture = vx::schematic::f_GrafDrawingPicture(l, false);
            width = picture.Width;
            benchmark::DoNotOptimize(picture.Pixels.data());
        }
    }
    state.counters["width_px"] = width;
    vx::reset_all_state();
}
BENCHMARK(BM_SchematicBothViewsToPictures)->Unit(benchmark::kMillisecond);

// Both views as the printout draws them: three pixels per screen pixel, the
// fineness of a drawing at its smallest readable size on a 300 dpi page.
void BM_SchematicBothViewsForPrint(benchmark::State& state)
{
    build_installation();
    int width = 0;
    for (auto _ : state) {
        for (int view = 1; view <= 2; ++view) {
            vx::schematic::TGrafLayout l = vx::schematic::f_GrafLayout(view);
            const vx::widgets::TRaster picture = vx::schematic::f_GrafDrawingPicture(l, false, 3);
            width = picture.Width;
            benchmark::DoNotOptimize(picture.Pixels.data());
        }
    }
    state.counters["width_px"] = width;
    vx::reset_all_state();
}
BENCHMARK(BM_SchematicBothViewsForPrint)->Unit(benchmark::kMillisecond);

} // namespace
