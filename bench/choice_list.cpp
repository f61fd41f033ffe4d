// Opening the drop-down list of a selection element with 5000 catalogue rows:
// filling the entries (with their pictures from the program's bitmap
// library), sorting them by their first column, filling the owner-drawn list
// and drawing the lines that show. Goal: under 50 ms for the whole opening.
// Counter: peak_MB is the memory peak of the opening.
#include "bench/alloc_meter.h"
#include "core/environment/folders.h"
#include "platform/widgets/application.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_element.h"

#include <benchmark/benchmark.h>

using namespace vx::widgets;

namespace {

class TCatalogueElement : public TvxMultiEdit {
public:
    using TvxMultiEdit::TvxMultiEdit;
    void P_RefillList() override
    {
        const char* makers[] = {"Edelstahl", "Keramik", "Kunststoff", "Schamotte", "Aluminium"};
        const char* pictures[] = {"WIN", "LEFT", "RIGHT", ""};
        for (int i = 1; i <= 5000; ++i) {
            const int k = (i * 7919) % 5000; // not in order
            f_NewListItem(Items, "", "", k + 1, pictures[k % 4], pictures[(k + 1) % 4], "", std::string(makers[k % 5]) +
                          " Rohr " + std::to_string(k), "DN " + std::to_string(80 + k % 40 * 10), "", 3, 'X', 'X', "",
                          "", "", 16);
        }
        Items.P_Sort(0, kNoSortKey, kNoSortKey, -1, false);
    }
};

// A canvas that only counts what would be drawn.
class TCountingCanvas : public TCanvas {
public:
    long Calls = 0;
    void FillRect(const TRect&) override { ++Calls; }
    void FrameRect(const TRect&) override { ++Calls; }
    void Line(int, int, int, int) override { ++Calls; }
    void TextOut(int, int, const std::string&) override { ++Calls; }
    void DrawPart(int, int, const TBitmap&, int, int) override { ++Calls; }
    int TextWidth(const std::string& s) override { return 6 * static_cast<int>(s.size()); }
    int TextHeight(const std::string&) override { return 13; }
};

void BM_OpenCatalogueDropDown(benchmark::State& state)
{
    vx::reset_forms_state();
    reset_application_state();
    BitmapList = std::make_unique<TvxBitmapList>(f_ExeFolder() + "../prog/vbx_PIC.bms", 1000);
    TForm host;
    host.SetBounds(0, 0, 800, 600);
    TCatalogueElement e(&host);
    e.P_SetHost(&host);
    e.Bitmaps = BitmapList.get();
    e.P_SetKind('A');
    e.Value = 2500;
    e.P_Show(true);
    e.P_SetActive(true);
    long long peak = 0;
    int lines = 0;
    for (auto _ : state) {
        g_peak = g_live.load();
        const long long before = g_live.load();
        e.P_DropDown(true);
        TCountingCanvas canvas;
        e.DropListBox()->Paint(canvas);
        benchmark::DoNotOptimize(canvas.Calls);
        lines = e.DropListBox()->Count();
        peak = std::max(peak, g_peak.load() - before);
        state.PauseTiming();
        e.P_DropDown(false);
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    e.P_Show(false);
    vx::reset_input_element_state();
    vx::reset_forms_state();
}
BENCHMARK(BM_OpenCatalogueDropDown)->Unit(benchmark::kMillisecond);

} // namespace
