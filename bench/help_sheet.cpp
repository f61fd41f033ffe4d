// The heat-generator sheet (template 620) of the shipped German info file
// composed for the highlighted entry of a catalogue list and loaded into the
// help window's text pane on the recording backend, as each arrow key in an
// open type list does. Goal: under 5 ms per entry.
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/project/current_items.h"
#include "shell/help/help_form.h"
#include "shell/help/help_window.h"
#include "shell/shell_service.h"
#include "texts/info/field_info.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/text_table.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Three catalogue lines of gas boilers (the ten list fields, then the
// catalogue columns the sheet reads).
std::vector<std::string> entries()
{
    std::vector<std::string> lines;
    for (int kw : {18, 24, 35}) {
        std::string cols[52];
        cols[0] = "70";
        cols[2] = "E";
        cols[3] = std::to_string(kw);
        cols[7] = "433";
        cols[8] = "8";
        cols[10] = "2";
        // Integer division drops the remainder, so 18, 24 and 35 give 6, 8 and 11.
        cols[11] = std::to_string(kw / 3);
        cols[15] = "0";
        cols[16] = "0";
        cols[37] = "202412";
        cols[38] = "CE-0085CO0123";
        cols[40] = "Brennwert";
        cols[43] = "EN 15502-2-1";
        // These are the ten list fields; the text ends in a semicolon, so the first catalogue
        // column follows directly as the eleventh field.
        std::string line = std::to_string(kw) + ";;00;;;;Brennwertkessel " + std::to_string(kw) +
                           " kW;;;Mit Abgasklappe[M#100];";
        // The separator is left out only before column 0, since the prefix already ends in one.
        // Counted from zero, cols[k] becomes field 10 + k of the line, so cols[38] is field 48.
        // Columns left unset stay as empty fields and keep the later ones in place.
        for (int i = 0; i < 52; ++i) line += (i ? ";" : "") + cols[i];
        lines.push_back(line);
    }
    return lines;
}

void BM_HeaterSheetPerHighlightedEntry(benchmark::State& state)
{
    vx::reset_all_state();
    ProgramFolder = std::string(VX_PROG_DIR_DEFAULT) + "/";
    UserCfg.Sprache.Code = 1;
    // The chain stops at the first load that fails. The result is kept and looked at only after
    // the loop, where it marks the run as failed.
    const bool ok = f_ReadTextkonstanten() && vx::load_selection_lists() && vx::load_message_catalogue() &&
                    f_OpenDataFile(1) && f_OpenDataFile(2);
    // The backend is registered by address, so it has to outlive the widget calls below; as a
    // local of this function it is still there for the resets at the end.
    vx::widgets::TRecordingBackend backend;
    vx::widgets::reset_application_state();
    vx::widgets::set_backend(&backend);
    P_InitScreen();
    P_InitColours();
    vx::gForms.HasUserInterface = true;
    UiVisible = true;
    CurrentWerz = 1;
    EDaten.WerzE[1].Hersteller.Text = "Brenntec";
    THilfeForm* form = P_CreateHilfeForm();
    const std::vector<std::string> lines = entries();
    // The index runs on across iterations and wraps over the three lines (18, 24, 35, 18 kW and so
    // on), so successive iterations never compose the same entry.
    std::size_t next = 0;
    std::string text;
    for (auto _ : state) {
        const std::string& line = lines[next++ % lines.size()];
        // Starting from an empty record keeps fields of the previous entry from carrying over.
        // Filling it is part of the measured time, as are composing and loading.
        HighlightedEntry = TAuswRec{};
        HighlightedEntry.Value = 1;
        HighlightedEntry.Texts[1] = "Brennwertkessel";
        HighlightedEntry.Remark = "Mit Abgasklappe[M#100]";
        HighlightedEntry.Line = line;
        f_FieldInfoDynamicText(620, true, "", text);
        P_HelpLoadText(text, 1);
        benchmark::DoNotOptimize(form->HelpText.Document());
    }
    // The form is read here, so this check must come before the resets below.
    if (!ok || form == nullptr || text.empty() || form->HelpText.Lines().empty())
        state.SkipWithError("the sheet was not composed and loaded");
    // This is the length of the last sheet composed, so the entry it belongs to depends on the
    // iteration count: after 1000 iterations it is the 18 kW one.
    state.counters["chars"] = static_cast<double>(text.size());
    if (std::getenv("VX_BENCH_SHOW")) std::fprintf(stderr, "%s\n", text.c_str());
    vx::reset_help_window_state();
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
    vx::reset_all_state();
}
BENCHMARK(BM_HeaterSheetPerHighlightedEntry)->Unit(benchmark::kMillisecond);

} // namespace
