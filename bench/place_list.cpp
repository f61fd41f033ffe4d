// Filling the place row of the site page from a country place list of
// 12,000 places: the scrambled list file is read, unscrambled and sorted by
// the user's column, then its lines become the entries of the list.
// Goal: under 50 ms.
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/records/working_records.h"
#include "pages/site_pages.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/choice_list.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

void write_country_list(const std::string& folder, int places)
{
    std::ofstream out(folder + "vbx_GDH99.TX$", std::ios::binary);
    for (int i = 0; i < places; ++i) {
        const int postcode = (i * 7919) % 99999 + 1; // not in order
        const std::string pc = std::to_string(100000 + postcode).substr(1);
        const std::string h = std::to_string(50 + i % 1500) + ".5";
        const std::string line = std::to_string(9900000 + postcode) + ";;00;Aw_I;;;X-" + pc + ";Ort " +
                                 std::to_string(i) + ";" + h + " m;;;;;" + h + ";" + std::to_string(1 + i % 2);
        out << f_ScrambleText(line) << "\r\n";
    }
}

void BM_FillPlaceRowFromCountryList(benchmark::State& state)
{
    const std::string folder = f_ExeFolder() + "../bench-tmp/places/";
    std::filesystem::create_directories(folder);
    write_country_list(folder, 12000);
    ProgramFolder = folder;
    CommonData0.GeoNat.Code = 99;
    UserCfg.HGeoSortSpalte.Code = 1;
    std::size_t lines = 0;
    for (auto _ : state) {
        P_LoadCountryPlaces();
        TvxMultiEditItemList items;
        for (const std::string& l : AwWorkList) f_AddListLine(items, l, 16, false);
        lines = static_cast<std::size_t>(items.Count());
        benchmark::DoNotOptimize(items.TotalHeight);
    }
    state.counters["places"] = static_cast<double>(lines);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FillPlaceRowFromCountryList)->Unit(benchmark::kMillisecond);

} // namespace
