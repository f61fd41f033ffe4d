// Filling the list page of the user's address list from 5,000 stored
// addresses: the file is read with its bounds, sorted by the sort column
// without regard to case, and each line numbered and its name, town and
// phone cut to the shown length. Goal: under 30 ms.
#include "core/environment/folders.h"
#include "core/environment/settings.h"
#include "core/records/working_records.h"
#include "exchange/address_list.h"
#include "texts/texts_state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> stored_addresses(int count)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int k = (i * 7919) % count; // not in order
        TAdresse a;
        a.Id.Text = (k % 3 == 0 ? "haustechnik " : "Schornsteinbau ") + std::to_string(k) +
                    (k % 10 == 0 ? " mit einem Namen, der l\xE4" "nger als vierzig Zeichen ist" : "");
        a.Item[1].Text = a.Id.Text;
        a.Item[2].Text = "Abteilung " + std::to_string(k % 17);
        a.Item[4].Text = "Hauptstra\xDF" "e " + std::to_string(k % 200);
        a.Item[5].Text = std::to_string(10000 + (k * 37) % 89999) + " Ort " + std::to_string(k % 400);
        a.Item[11].Text = k % 5 == 0 ? "" : "0" + std::to_string(300000 + k);
        a.Item[15].Text = "post" + std::to_string(k) + "@example.org";
        a.Notiz.Text = "Zufahrt\r\nhinten";
        lines.push_back(f_UserAdrLine(a));
    }
    return lines;
}

void BM_FillAddressList(benchmark::State& state)
{
    const std::string folder = f_ExeFolder() + "../bench-tmp/addresses/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ::setenv("VX_REGISTRY_FILE", (folder + "registry.ini").c_str(), 1);
    f_SetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, "CommonUser", folder);
    UserCfg.AdrSaveOrt.Code = 1;
    f_WriteAddressLines(f_UserAdrListPath(), stored_addresses(static_cast<int>(state.range(1))));
    UserCfg.AdrSortSpalte.Code = static_cast<std::int32_t>(state.range(0));
    std::size_t lines = 0;
    for (auto _ : state) {
        P_FillAddressList();
        lines = AwWorkList.size();
        benchmark::DoNotOptimize(AwWorkList.data());
    }
    state.counters["addresses"] = static_cast<double>(lines);
    ::unsetenv("VX_REGISTRY_FILE");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FillAddressList)->Args({1, 5000})->Args({3, 5000})->Unit(benchmark::kMillisecond);

} // namespace
