// The product and project searches over large lists: the heat-generator
// search over a search list of 50,000 lines, once reaching its cap of 5000
// hits and once with few hits (goal: under 100 ms each), and the project
// search over the index of a folder of 2,000 projects with four terms (goal:
// under 50 ms; the index is up to date, as after the first search).
#include "core/datafiles/scrambler.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "pages/product_search.h"
#include "pages/project_search.h"
#include "texts/texts_state.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kHeaterLines = 50000;
constexpr int kProjects = 2000;

std::string temp_folder(const char* name)
{
    const std::string dir = (std::filesystem::temp_directory_path() / name).string() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// 50,000 heat generators of 20 makers over the categories 10..70, outputs
// 5..504 kW, each with its scrambled tail.
const std::string& heater_folder()
{
    static const std::string dir = [] {
        const std::string d = temp_folder("vx_bench_product_search");
        std::ofstream f(d + "vbx_WSRC.txt", std::ios::binary);
        for (int i = 0; i < kHeaterLines; ++i) {
            const int maker = 2001 + i % 20, category = 10 * (1 + i % 7), output = 5 + i % 500;
            f << maker << ';' << category << ';' << i << ";Kessel Typ " << i << ";;" << category << ';' << output
              << ";;" << 60 + i % 150 << ";;" << 80 + 10 * (i % 12) << ';' << 2000 + i % 25 << ";/POR/;"
              << f_ScrambleText("Kessel;1;2;3;4;5;6;7;" + std::to_string(5 + i % 20) + ";0;0") << "\r\n";
        }
        return d;
    }();
    return dir;
}

void heater_search_setup()
{
    vx::reset_product_search_state();
    ProgramFolder = heater_folder();
    auto& s = vx::gProductSearch;
    for (int m = 1; m <= 20; ++m) s.HeaterMakers.push_back(std::to_string(m) + ";;00;;;;Hersteller " + std::to_string(m));
    s.HeaterMakersRead = true;
}

void BM_HeaterSearchReachingTheCap(benchmark::State& state)
{
    heater_search_setup();
    UserCfg.WerzSuchKategorie.Code = 10;
    for (auto _ : state) {
        P_SearchHeaters();
        benchmark::DoNotOptimize(AwWorkList.data());
    }
    state.counters["rows"] = static_cast<double>(AwWorkList.size());
    UserCfg.WerzSuchKategorie.Code = -1;
}
BENCHMARK(BM_HeaterSearchReachingTheCap)->Unit(benchmark::kMillisecond);

void BM_HeaterSearchFewHits(benchmark::State& state)
{
    heater_search_setup();
    // Output 500..501 kW of one category, draught window read from the tail.
    UserCfg.WerzSuchKategorie.Code = 30;
    UserCfg.WerzSuchQNUG.Value = 500;
    UserCfg.WerzSuchQNOG.Value = 501;
    UserCfg.WerzSuchPWUG.Value = 15;
    UserCfg.WerzSuchPWOG.Value = 25;
    for (auto _ : state) {
        P_SearchHeaters();
        benchmark::DoNotOptimize(AwWorkList.data());
    }
    state.counters["rows"] = static_cast<double>(AwWorkList.size());
    UserCfg.WerzSuchKategorie.Code = -1;
    UserCfg.WerzSuchQNUG.Value = UserCfg.WerzSuchQNOG.Value = 0;
    UserCfg.WerzSuchPWUG.Value = UserCfg.WerzSuchPWOG.Value = 0;
}
BENCHMARK(BM_HeaterSearchFewHits)->Unit(benchmark::kMillisecond);

// A folder of 2,000 projects whose summaries name a customer, a street, a
// town and a year.
const std::string& project_folder()
{
    static const std::string dir = [] {
        const std::string d = temp_folder("vx_bench_project_search");
        const char* towns[] = {"Oakfield", "Millbrook", "Ashton", "Brookmill"};
        for (int i = 0; i < kProjects; ++i) {
            std::string text(79, 'H');
            std::string block = "/U/;Anna;/TD/;14.12.2026;/A/;Kunde " + std::to_string(i) + ";Oak Street " +
                                std::to_string(i % 97) + ";" + towns[i % 4] + ";" + std::to_string(2015 + i % 10) + ";";
            block.resize(1000, ' ');
            text += block;
            text.append(2000, 'P');
            std::ofstream(d + "Projekt " + std::to_string(i) + ".vbq", std::ios::binary) << text;
        }
        return d;
    }();
    return dir;
}

void BM_ProjectSearchFourTerms(benchmark::State& state)
{
    UserCfg.ProjektSuchOrdner.Text = project_folder();
    UserCfg.ProjektSuchBegriff.Text = "oak+street,ash;2021";
    P_FillProjectSearchList(); // makes the index
    for (auto _ : state) {
        P_FillProjectSearchList();
        benchmark::DoNotOptimize(AwWorkList.data());
    }
    state.counters["rows"] = static_cast<double>(AwWorkList.size());
}
BENCHMARK(BM_ProjectSearchFourTerms)->Unit(benchmark::kMillisecond);

} // namespace
