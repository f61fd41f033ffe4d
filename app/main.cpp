// Until the main window exists, the program shows its file layer and its
// engine at work: it sets up a new project with the default settings, saves
// it as the bundled example project in the program folder and opens it again;
// then it fills in the example house (one gas boiler, its connecting piece and
// an insulated chimney at a German site), computes it over all active load
// cases and prints the main table of every active result type as the result
// page reads it.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/base/cp1252.h"
#include "core/base/version.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/files/project_file_format.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "platform/printing/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printing.h"
#include "platform/system/system.h"
#include "printout/print_command.h"
#include "shell/default_program_settings.h"
#include "shell/interim_current_items.h"
#include "shell/project_reset.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "ui/forms/screen_metrics.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kExampleProject = "Beispielprojekt.vbq";

// Texts are CP1252; the terminal reads UTF-8.
std::string utf8(const std::string& text) { return vx::cp1252_to_utf8(text); }

void report_messages()
{
    for (const auto& m : vx::gTexts.MeldLog) std::printf("  message: %s\n", utf8(m.text).c_str());
    if (vx::gTexts.MeldRec.pending) std::printf("  message: %s\n", utf8(vx::gTexts.MeldRec.text).c_str());
}


TZahl typed(double value)
{
    TZahl z{};
    z.Kind = 'R';
    z.State = 0;
    z.Value = value;
    return z;
}
void choose(TAuswahl& a, std::int32_t code)
{
    a.Code = code;
    a.Text.clear(); // the display text follows the code
    a.State = 0;
}

TQuerschnittE round_flue(double d)
{
    TQuerschnittE q{};
    choose(q.AlterXY, 1);
    choose(q.QForm, 1);
    q.QX = typed(d);
    choose(q.QZ, 1);
    return q;
}

// A single-wall stainless pipe of inner diameter d (m) with mineral-wool
// insulation of thickness t (m), 0.04 W/(m K), roughness 1 mm.
void insulated_pipe(TAKManE& p, double d, double t)
{
    choose(p.Kategorie, 30001);
    choose(p.Typ, 1);
    p.QS[1] = round_flue(d);
    choose(p.MArt[1], 1);
    for (int i = 1; i <= 6; ++i) choose(p.Schicht(1, i).Mat, -1);
    choose(p.Schicht(1, 1).Mat, 400);
    p.Schicht(1, 1).Dicke = typed(t);
    p.Schicht(1, 1).Wlz = typed(0.04);
    p.IWRauh[1] = typed(0.001);
}

// The example: a single-family house near Kassel (260 m above sea level)
// with a 20 kW gas boiler (flue gas 400 K, CO2 9 %, 0.0105 kg/s, 5 Pa draught
// need), a connecting piece of 130 mm (1 m rise, 1.5 m long) and an
// insulated chimney of 150 mm, 8 m effective height, negative pressure, dry.
void build_example_house()
{
    TKonzepE& k = EDaten.KonzepE;
    choose(k.xAnzE, 1);
    choose(k.AnzWiE[1], 101);
    choose(k.VerbSubAbs[1], 1);
    choose(k.SchoSubAbs, 1);
    choose(k.HausIndustrie, 1);
    choose(k.Betriebsweise, 1);
    choose(k.BetriebsweiseW, 1);
    choose(k.LageVerlauf, 1);
    choose(k.Luftversorgung, 2);
    choose(k.Luftfuehrung, 11);
    EDaten.VerbstVorhanden.Code = 2;
    EDaten.WerzIstAngeschlossen[1].Code = 2;
    CommonData3.BerEfbAlsEfb.Code = 2;
    CommonData0.HGeo = typed(260);
    CommonData1.AlterCo2O2.Code = 1;
    CommonData1.AltermV.Code = 1;
    choose(CommonData3.StdWidUebergang, -1);
    choose(CommonData3.StdWidHosenstueck, -1);
    P_NormalizeAllE2BLists();

    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
    w.Vorh.Code = 2;
    choose(w.Kategorie, 30);
    choose(w.KategorieVorwahl, 30);
    choose(w.Brennstoff, 20);
    w.QN[2] = typed(20);
    w.TW[2] = typed(400);
    w.PW[2] = typed(5);
    w.Co2W[2] = typed(0.09);
    w.mW[2] = typed(0.0105);
    w.QSAuto.Code = 2;
    // Room-sealed: a catalogue type and the combustion-air connection.
    choose(w.Typ, 1);
    w.WLAVorh.Code = 2;
    w.QS[2] = round_flue(0.2);
    insulated_pipe(EDaten.AKManE[f_SManSetOfLetter(1)], 0.15, 0.05);
    insulated_pipe(EDaten.AKManE[f_VManSetOfLetter(1)], 0.13, 0.03);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = typed(8.0);
    g.L = typed(8.0);
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    v.H = typed(1.0);
    v.L = typed(1.5);
    for (int node = 1; node <= 2; ++node) {
        const int set = f_KnoSetOfLetter(node);
        if (set < 1) continue;
        choose(EDaten.KnoE[set].Wid.Art, 181);
        EDaten.KnoE[set].Wid.Zeta = typed(0.4);
        EDaten.KnoE[set].Wid.Win = typed(0.6);
    }
}

// True when every active case is computed and converged with its main
// values defined.
bool results_complete()
{
    for (int c = 0; c <= 15; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        for (int k : {0, 1, 7, 9, 10, 11}) {
            const double x = b.ItemErg[k][1];
            if (!(x == x) || f_IsUndefined(x)) return false;
        }
        if (!b.Berechnet || !b.Konvergiert) return false;
    }
    return true;
}

// A field as the screen shows it: the first part of a two-part text, without
// print markup, in UTF-8; a grade mark as its signs.
std::string shown(const std::string& field)
{
    if (vx::is_grade_mark(field)) return vx::grade_mark_signs(field);
    const std::string plain = f_StripMarkup(field);
    return utf8(plain.substr(0, plain.find('|')));
}

// Terminal columns of a UTF-8 text.
std::size_t columns(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string padded(const std::string& text, std::size_t width)
{
    const std::size_t n = columns(text);
    return n >= width ? text : text + std::string(width - n, ' ');
}

// Prints a result table as the result page reads it: labels left, the
// cells at the tab stops of the result page (one tab unit of 12 pixels is
// two characters here), "+" / "-" for the grade marks. A rule marks where
// the page draws one.
void print_table(const vx::TResultList& list)
{
    const auto rows = vx::read_result_rows(list, {vx::ResultMedium::Screen, f_LineHeight(), 1.0});
    std::size_t labelWidth = 0;
    for (const auto& r : rows)
        if (r.Kind != "T") labelWidth = std::max(labelWidth, columns(shown(r.Label)) + 6);
    const char* const rule = "\x01";
    std::vector<std::string> lines;
    for (const auto& r : rows) {
        if (r.Kind == "L0" || r.Kind == "L1") {
            lines.push_back(rule);
        } else if (r.Kind == "Y") {
            if (r.Height * 2 >= f_LineHeight()) lines.emplace_back();
        } else if (r.Kind == "T") {
            lines.push_back(padded(shown(r.Grade), 4) + shown(r.Label) + " " +
                            shown(r.Cells.empty() ? std::string() : r.Cells[0]));
        } else if (r.Kind != "Z" && r.Kind != "-") {
            std::string line = padded(shown(r.Grade), 4) + shown(r.Label);
            for (std::size_t i = 0; i < r.Cells.size(); ++i) {
                const std::string cell = shown(r.Cells[i]);
                if (cell.empty()) continue;
                const auto at = labelWidth + static_cast<std::size_t>(
                                                 2 * (ResultTabs[static_cast<int>(i) + 2] - ResultTabs[2]));
                line = padded(line, std::max(at, columns(line) + 1)) + cell;
            }
            lines.push_back(line);
            if (r.Kind == "KL0" || r.Kind == "KL1") lines.push_back(rule);
        }
    }
    std::size_t width = 0;
    for (const auto& l : lines) width = std::max(width, columns(l));
    for (const auto& l : lines) std::printf("  %s\n", l == rule ? std::string(width, '-').c_str() : l.c_str());
}

// The main table of every active result type, as the result page shows it.
void print_result_tables()
{
    P_ResultTabStops(0);
    for (int t = 0; t <= 3; ++t) {
        if (!f_ResultTypeActive(t)) continue;
        std::printf("\nResult type %d, main table (overall grade: %s)\n", t,
                    ResultGrades[t] > 0 ? "met" : ResultGrades[t] < 0 ? "NOT met" : "not graded");
        print_table(ResultLists[t][0]);
    }
    std::printf("\n");
}
// The printout of the computed house through the print command into
// "Beispielprojekt.pdf" beside the project; without a display on Qt's
// offscreen platform.
bool print_house_to_pdf(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto application = vx::qt::make_application(argc, argv);
    vx::qt::TQtPrinter printer;
    vx::printing::set_printer(&printer);
    // As the check before the calculation leaves it when no ceramic liner
    // is to be designed first.
    if (!f_TessmarToCalculate()) TessmarState = 2;
    const std::string pdf = f_ProgramPath("Beispielprojekt.pdf");
    const bool done = f_PrintProjectToPdf(pdf);
    vx::printing::set_printer(nullptr);
    std::printf("Printout of the example house: %s\n", done ? pdf.c_str() : "FAILED");
    return done;
}
} // namespace

int main(int argc, char** argv)
{
    std::printf("%s %s\n", vx::kProgramName, vx::kVersionString);
    P_SetProgramFolder();
    // The registry store of this run stays beside the program folder, never
    // in the user's home, until the start-up sequence chooses it.
    const std::string parent = f_ProgramParentFolder();
    if (std::getenv("VX_REGISTRY_FILE") == nullptr)
        ::setenv("VX_REGISTRY_FILE", f_JoinPath(parent, "registry.ini").c_str(), 1);
    ProgramVersion = vx::kVersionString;
    UserName = "Vorbex";
    const bool texts = f_ReadTextkonstanten();
    const bool messages = vx::load_message_catalogue();
    const bool lists = vx::load_selection_lists();
    std::printf("Program folder: %s (texts %s, messages %s, selection lists %s)\n", ProgramFolder.c_str(),
                texts ? "read" : "missing", messages ? "read" : "missing", lists ? "read" : "missing");

    P_DefaultCommonData();
    P_DefaultProgramSettings();
    P_ResetProject();
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Beispiel Einfamilienhaus";
    EDaten.AdrE.Sachbearbeiter.Text = "Vorbex";
    std::printf("New project: %d heat generator(s), %d connecting piece(s), %d chimney section(s); "
                "heat generator 1: \"%s\", fuel \"%s\"\n",
                EDaten.E2B.WerzEN, EDaten.E2B.VManEN, EDaten.E2B.SManEN, utf8(EDaten.WerzE[1].Kategorie.Text).c_str(),
                utf8(EDaten.WerzE[1].Brennstoff.Text).c_str());

    const std::string file = f_ProgramPath(kExampleProject);
    if (!f_SaveFile(file, '.', true)) {
        std::printf("Saving %s failed\n", file.c_str());
        report_messages();
        return 1;
    }
    const std::string saved = f_SaveRec_TEDaten(EDaten);
    std::error_code ec;
    std::printf("Saved %s: %llu bytes (record %zu bytes, packed), designation \"%s\"\n", file.c_str(),
                static_cast<unsigned long long>(std::filesystem::file_size(file, ec)), saved.size(),
                ProjectTitle.Text.c_str());

    P_ResetProject();
    if (!f_LoadFile(file, '-', true)) {
        std::printf("Opening %s failed\n", file.c_str());
        report_messages();
        return 1;
    }
    const bool same = f_SaveRec_TEDaten(EDaten) == saved;
    std::printf("Opened it again: file user \"%s\", project %s, %s\n", ProjectFileUser.c_str(),
                ProjectFileName.Text.c_str(), same ? "identical to the saved project" : "DIFFERS from the saved project");
    std::printf("Recovery copy: %s\n", f_AutoSaveProject() ? f_AutoSaveFileName(0).c_str() : "not written");
    report_messages();
    if (!same) return 1;

    build_example_house();
    const bool run = f_ComputeAll(false, "");
    std::printf("Example house computed (%s, %d cases, %lld iteration steps): %s\n",
                f_IsEFBCalc() ? "single inlet, DIN EN 13384-1" : "several inlets, DIN EN 13384-2", vx::gRun.CasesComputed,
                static_cast<long long>(vx::gRun.Iterations), run && ResultsValid ? "results valid" : "NO valid results");
    if (!run || !ResultsValid) {
        report_messages();
        return 1;
    }
    print_result_tables();
    const bool printed = results_complete();
    // The bundled example project is the house.
    const bool savedHouse = f_SaveFile(file, '.', true);
    std::printf("Example house saved as %s: %s\n", file.c_str(), savedHouse ? "done" : "FAILED");
    const bool printedPdf = print_house_to_pdf(argc, argv);
    report_messages();
    return run && printed && savedHouse && printedPdf ? 0 : 1;
}
