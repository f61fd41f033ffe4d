// The report of a long printout: 2,000 printed lines (groups, titles,
// label/value rows with tabs, rules and spaces) turned into rows of the
// report table in a fresh SQLite file, then laid out (two passes) and
// written as PDF with the Qt fonts. Goals: the table under 50 ms, layout
// and PDF under 1 s.
#include "bench/alloc_meter.h"
#include "platform/qt/qt_report.h"
#include "platform/report/report_layout.h"
#include "platform/report/report_table.h"
#include "platform/system/files.h"
#include "print/report/report_lines.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vx::report;

// Each turn of the loop adds exactly one line, so i is also the index of the line. A cycle of 20
// holds seven marked lines and 13 value rows; 2,000 lines therefore give 100 groups and 1,300
// value rows. For example, i = 45 falls to the default case and gives 145 degrees and "3,5 Pa".
std::vector<std::string> printout_lines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; lines.size() < static_cast<std::size_t>(count); ++i) {
        switch (i % 20) {
        case 0: lines.push_back("<<<DataSet>>>;Abschnitt " + std::to_string(i / 20) + ";ErgOK;ErgNOK"); break;
        case 1: lines.push_back("<<<Bold>>>Berechnung " + std::to_string(i)); break;
        case 2: lines.push_back("<<<1>>>"); break;
        case 10: lines.push_back("<<<1>>>"); break;
        case 11: lines.push_back("<<<Line>>>"); break;
        case 12: lines.push_back("<<<0>>>"); break;
        case 15: lines.push_back("\t<<<Bold>>>Ergebnis " + std::to_string(i)); break;
        default:
            // The literal is split after \xB0 because C is a hex digit and would otherwise be read
            // as part of the escape.
            lines.push_back("Abgastemperatur am Austritt " + std::to_string(i) + "\t" + std::to_string(100 + i % 80) +
                            " \xB0" "C\t" + std::to_string(i % 7) + ",5 Pa\t+");
        }
    }
    return lines;
}

// Answers each request for a picture with an empty string and for a document with false, so the
// layout gets its content from the table, the template and the variables alone.
class NoFiles : public TReportResources {
public:
    std::string picture(const std::string&) override { return {}; }
    bool document(const std::string&, vx::rt::Document&) override { return false; }
};

// Owns a temporary folder and removes it with its contents on destruction. Declare it before a
// database that lies in it: locals are destroyed in reverse order, so the database goes first.
struct Folder {
    std::string Path;
    Folder()
    {
        std::filesystem::create_directories(std::filesystem::temp_directory_path());
        Path = vx::sys::make_temp_folder(std::filesystem::temp_directory_path().string(), "vbx_bench_report.");
    }
    ~Folder() { vx::sys::remove_folder_tree(Path); }
};

TReportTemplate bench_template()
{
    TReportTemplate t;
    t.Keys[""] = TKeyStyle{};
    t.Keys["Bold1"].Bold = true;
    t.Keys["Bold2"].Bold = true;
    t.Keys["LineG"].Rule = 1;
    t.Keys["LineG"].Height = 2;
    t.Keys["0"].Height = 4;
    t.Keys["1"].Height = 1;
    return t;
}

TReportVariables bench_variables()
{
    TReportVariables v;
    v.add("f", "VersionProjekt", true, "vorbex 3.0.0 - Projekt Bench");
    v.add("f", "VersionSeite", true, "Seite ");
    v.add("f", "VersionSeiteVon", true, "von ");
    return v;
}

// The lines are prepared outside the loop. A pass covers creating the database, turning the lines
// into rows, inserting and counting them, and destroying the database object.
void BM_LinesIntoTable2000(benchmark::State& state)
{
    const std::vector<std::string> lines = printout_lines(2000);
    Folder folder;
    long long rows = 0;
    for (auto _ : state) {
        TReportDatabase db;
        // The insert runs only after a successful create. SkipWithError does not leave the loop by
        // itself, hence the break.
        if (!db.create(folder.Path + "/t.db") || !db.insert(vx::print::report_rows(lines))) {
            state.SkipWithError("the table could not be filled");
            break;
        }
        rows = db.count();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = static_cast<double>(g_peak.load()) / (1 << 20);
}
BENCHMARK(BM_LinesIntoTable2000)->Unit(benchmark::kMillisecond);

// Shared body of both layout benchmarks. The table is filled once, untimed; each pass then lays
// out all its rows and, with pdf set, also writes the file. The caller chooses how text is
// measured.
void lay_out(benchmark::State& state, TReportMeasure& measure, bool pdf)
{
    Folder folder;
    TReportDatabase db;
    if (!db.create(folder.Path + "/t.db") || !db.insert(vx::print::report_rows(printout_lines(2000)))) {
        state.SkipWithError("the table could not be filled");
        return;
    }
    const TReportTemplate templ = bench_template();
    const TReportVariables vars = bench_variables();
    NoFiles files;
    std::size_t pages = 0;
    for (auto _ : state) {
        // The row source is requested anew for each layout, so this request is part of the
        // measured time.
        auto source = db.rows();
        const TReportDocument d = layout_report(templ, *source, vars, files, measure);
        pages = d.Pages.size();
        if (pdf && !vx::qt::write_report_pdf(d, folder.Path + "/r.pdf")) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
    state.counters["pages"] = static_cast<double>(pages);
    // The size must be read here, since the folder and the PDF in it are gone once the function
    // returns.
    if (pdf) state.counters["pdf_kB"] = static_cast<double>(vx::sys::file_size(folder.Path + "/r.pdf")) / 1024.0;
}

void BM_LayoutFixedMetric2000(benchmark::State& state)
{
    TFixedMeasure measure;
    lay_out(state, measure, false);
}
BENCHMARK(BM_LayoutFixedMetric2000)->Unit(benchmark::kMillisecond);

// The platform is set before the application exists, because Qt chooses its platform plugin when
// the application is constructed. The final 0 keeps a value already present in the environment.
void BM_LayoutAndPdf2000(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps referring to argc and argv, so they are declared before the application and outlive
    // it.
    int argc = 1;
    char name[] = "bench_report";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // A process may hold only one application object, so an existing one is reused and app then
    // stays empty.
    if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
    vx::qt::TQtReportMeasure measure;
    lay_out(state, measure, true);
}
BENCHMARK(BM_LayoutAndPdf2000)->Unit(benchmark::kMillisecond);

} // namespace
