// The printed proof of several installations read back from the PDF: every
// part a user can switch on, the normal and the extended printout, German and
// English, with the program's own texts. Each page is checked for what a
// reviewer would reject: a number that is not the run's, a "?" or an
// internal number in place of a word, a range left as a placeholder, a word
// past the right margin or over another, a label wider than its column, a
// schematic without a picture, a sentence that starts in lowercase, a heat
// generator missing from a table.
#include "calc/results/heater_actual_values.h"
#include "calc/heaters/heater_pressures.h"
#include "chimney/outlet_rules.h"
#include "calc/record/calc_data.h"
#include "core/base/cp1252.h"
#include "core/numbers/number_text.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "core/values/magnitude_and_sign.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"
#include "platform/printing/printer.h"
#include "print/engine/print_state.h"
#include "print/engine/printer_selection.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "calc/record/load_cases.h"
#include "printout/print_command.h"
#include "shell/start/startup.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"

#include "calc/run/run_projects.h"
#include "print/printout/example_house.h"
#include "support/fixtures_x99a.h"
#include "support/pipe_in_shaft_product.h"
#include "support/positive_pressure_project.h"
#include "support/room_sealed_boilers.h"
#include "support/boiler_families.h"
#include "print/picture_prints.h"
#include "print/schematic/schematic_layout.h"
#include "print/schematic/schematic_symbols.h"
#include "printout/result_sections.h"
#include "texts/texts_service.h"
#include "core/text/text_helpers.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_types.h"
#include "texts/captions/mode_texts.h"

// Qt last: its macros would rename the record readers above.
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printing.h"
#include "core/ids/page_ids.h"
#include "pages/settings_pages.h"
#include "platform/widgets/application.h"
#include "texts/lists/selection_lists.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "qt/qt_click.h"
#include "qt/qt_host_forms.h"

#include <gtest/gtest.h>

#include "qt/qt_command.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vx::test::num;
using vx::test::sel;

using vx::test::command_output;

// One gas boiler on a chimney of two sections of a pipe in a shaft.
void pipe_in_shaft()
{
    vx::test::pipe_in_shaft_project(2);
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Rohr im Schacht";
}

struct TProject {
    const char* name;
    std::function<bool()> open; // builds or loads the project
    const char* reaches = "";   // result types whose tables its printouts show
    bool plot = false;          // its printouts draw a diagram with a plot
    bool graded = false;        // its result tables have graded rows with words
    bool ownPressure = false;   // a heat generator's actual values mark its own positive pressure
};

bool load_fixture(const char* file)
{
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures)
        if (std::string(f.file) == file) return f_LoadFile(std::string(VX_SOURCE_DIR) + "/tests/fixtures/projects/" + file, '-', false);
    return false;
}

std::string sweep_dir() { return std::string(VX_BUILD_DIR) + "/test-tmp/print_sweep"; }

// The program's picture libraries, indexed once for the test program and
// lent to each printout: the schematic draws the heat generators' icons and
// the titles their pictograms from them, and the reset before every
// printout would otherwise index them anew.
class TPicturesLent {
public:
    // A library the program already holds (the host forms' windows load
    // the screen's) stays; only what is missing is lent.
    TPicturesLent() : screen_(!vx::gForms.BitmapList), print_(!vx::gForms.PrintBitmapList)
    {
        if (screen_) vx::gForms.BitmapList = std::move(kept().screen);
        if (print_) {
            vx::gForms.PrintBitmapList = std::move(kept().print);
            vx::gForms.PrintBitmapListRead = true;
        }
    }
    ~TPicturesLent()
    {
        if (screen_) kept().screen = std::move(vx::gForms.BitmapList);
        if (print_) {
            kept().print = std::move(vx::gForms.PrintBitmapList);
            vx::gForms.PrintBitmapListRead = false;
        }
    }
    TPicturesLent(const TPicturesLent&) = delete;
    TPicturesLent& operator=(const TPicturesLent&) = delete;

private:
    struct TKept {
        std::unique_ptr<TvxBitmapList> screen, print;
    };
    static TKept& kept()
    {
        static TKept k = [] {
            const std::string folder = std::string(VX_PROG_DIR_BUILT) + "/";
            TKept t;
            t.screen = std::make_unique<TvxBitmapList>(folder + "vbx_PIC.bms", 1000);
            t.print = std::make_unique<TvxBitmapList>(folder + "vbx_PICP.bms", 1000);
            return t;
        }();
        return k;
    }
    bool screen_, print_;
};

// The open project printed into the PDF as the print command prints it,
// with the program's pictures.
bool print_to_pdf(const std::string& pdf)
{
    TPicturesLent pictures;
    EXPECT_TRUE(vx::gForms.BitmapList && vx::gForms.PrintBitmapList) << "the program's picture libraries";
    vx::qt::TQtPrinter printer;
    vx::printing::set_printer(&printer);
    const bool printed = f_PrintProjectToPdf(pdf);
    vx::printing::set_printer(nullptr);
    return printed;
}

// A built project saved as a user saves it (its numbers with the units of a
// new project's fields) and opened again under the settings a program start
// gives.
bool saved_and_opened(void (*build)(), const char* file)
{
    const vx::test::ProjectFixture project{file, build, vx::test::german_program};
    const std::string path = sweep_dir() + "/" + file;
    if (!vx::test::write_project_fixture(project, path)) return false;
    vx::reset_all_state();
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    return f_LoadFile(path, '-', false);
}

// Gas boilers in strands x boilers on a chimney of inner diameter d (mm).
template <int Strands, int Heaters, int Dmm>
void gas_boilers()
{
    vx::test::gas_boiler_strands(Strands, Heaters, Dmm / 1000.0, 3.0);
}

// Three condensing boilers with fans on a room-sealed flue under positive
// pressure.
void room_sealed_fan_boilers() { vx::test::room_sealed_condensing_boilers(3); }

// Strands of the mixed family: gas boilers without fan, an oil boiler with
// fan at the head of strands with an odd number and a stove at each
// strand's end (OutletFan: and a fan at the outlet).
template <int Strands, int Heaters, bool OutletFan>
void fan_boilers_and_stoves()
{
    vx::test::build_member({Strands, Heaters, 0.30, true, OutletFan});
}

// Ordered so that GoogleTest's shards (every third row) take about equal
// time: the thirty-boiler chimney alone takes as long as four small ones.
const std::vector<TProject>& projects()
{
    static const std::vector<TProject> all = {
        {"gas_6x5", [] { return saved_and_opened(gas_boilers<6, 5, 500>, "gas_6x5.vbq"); }, "", false, true},
        {"gas_4x5", [] { return saved_and_opened(gas_boilers<4, 5, 400>, "gas_4x5.vbq"); }, "", false, true},
        {"thirty_heaters", [] { return load_fixture("thirty_heaters.vbq"); }, "", true, true},
        {"boiler_and_stove", [] { return load_fixture("boiler_and_stove.vbq"); }, "", false, true},
        {"gas_1x2", [] { return saved_and_opened(gas_boilers<1, 2, 200>, "gas_1x2.vbq"); }, "", false, true},
        {"three_strands_outlet_fan",
         [] { return saved_and_opened(fan_boilers_and_stoves<3, 3, true>, "three_strands_outlet_fan.vbq"); }, "AB",
         true, true},
        {"example_house", [] { return load_fixture("example_house.vbq"); }, "", false, true},
        {"positive_pressure",
         [] { return saved_and_opened(vx::test::positive_pressure_project, "positive_pressure.vbq"); }, "", false,
         true},
        {"fan_boilers_and_stoves",
         [] { return saved_and_opened(fan_boilers_and_stoves<2, 3, false>, "fan_boilers_and_stoves.vbq"); }, "AB",
         false, true},
        {"pipe_in_shaft", [] { return saved_and_opened(pipe_in_shaft, "pipe_in_shaft.vbq"); }, "", false, true},
        {"room_sealed_fan_boilers",
         [] { return saved_and_opened(room_sealed_fan_boilers, "room_sealed_fan_boilers.vbq"); }, "ABCF", false, true,
         true},
        {"gas_2x3", [] { return saved_and_opened(gas_boilers<2, 3, 300>, "gas_2x3.vbq"); }, "", false, true},
        {"masonry_heater", [] { return load_fixture("masonry_heater.vbq"); }, "", false, true},
        {"ceramic_liner", [] { return load_fixture("ceramic_liner.vbq"); }, "", false, true},
    };
    return all;
}

// The program's texts of the language (1 German, 2 English) from the built
// program folder.
bool program_texts(int language)
{
    ProgramFolder = std::string(VX_PROG_DIR_BUILT) + "/";
    vx::gTexts.SyntheticMessages = false;
    UserCfg.Sprache.Code = language;
    return f_ReadTextkonstanten() && f_ProgrammStart0b();
}

// Every part and every content a user can switch on.
void every_part(int kind)
{
    vx::testing::example_house_print_settings();
    UserCfg.AusdruckArt.Code = kind;
    for (TAuswahlCode* c :
         {&UserCfg.DruVBR, &UserCfg.DruRUB, &UserCfg.DruObT, &UserCfg.DruTROL, &UserCfg.DruBImSchV, &UserCfg.DruBV,
          &UserCfg.DruBSM, &UserCfg.DruFirma, &UserCfg.DruBem, &UserCfg.DruErlText, &UserCfg.DruHinweisFeu,
          &UserCfg.DruHinweisEis, &UserCfg.DruHinweisGut, &UserCfg.DruWarnungen, &UserCfg.DruGrafik,
          &UserCfg.DruErgAuchMinLast, &UserCfg.DruErgAuchOhneNL, &UserCfg.DruErgAuchVorhS})
        c->Code = 2;
    for (TAuswahlCode* c : {&CommonData3.DispErgStroemungsrauschen, &CommonData3.DispErgBetriebsdruck,
                            &CommonData3.DispErgWerzTatWerteEFB, &CommonData3.DispErgWerzTatWerteMFB})
        c->Code = 2;
    UserCfg.DispPrintSeiten.Code = 1;
    UserCfg.DispPrintDialog.Code = 1;
}

struct TWord {
    int page;
    double x0, y0, x1, y1;
    std::string text;
};

// The words of the PDF with their boxes (pt), and the page width.
std::vector<TWord> words_of(const std::string& pdf, double& pageWidth)
{
    const std::string html = command_output("pdftotext -bbox '" + pdf + "' -");
    std::vector<TWord> out;
    int page = 0;
    static const std::regex pageRe("<page width=\"([0-9.]+)\"");
    static const std::regex wordRe(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = html.find("<page ", from), w = html.find("<word ", from);
        if (p == std::string::npos && w == std::string::npos) break;
        std::smatch m;
        if (p != std::string::npos && (w == std::string::npos || p < w)) {
            const std::string tag = html.substr(p, 80);
            if (std::regex_search(tag, m, pageRe)) pageWidth = std::stod(m[1]);
            ++page;
            from = p + 1;
            continue;
        }
        const std::string tag = html.substr(w, html.find("</word>", w) + 7 - w);
        if (std::regex_search(tag, m, wordRe))
            out.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        from = w + 1;
    }
    return out;
}

// Text with runs of blanks made one blank.
std::string squeezed(const std::string& s) { return std::regex_replace(s, std::regex("[ \t]+"), " "); }

// The text with the typesetter's ligatures (ff, fi, fl, ffi, ffl as single
// characters in the PDF) spelt out in letters again.
std::string spelt_out(std::string s)
{
    static const std::pair<const char*, const char*> ligatures[] = {{"\xEF\xAC\x80", "ff"},
                                                                    {"\xEF\xAC\x81", "fi"},
                                                                    {"\xEF\xAC\x82", "fl"},
                                                                    {"\xEF\xAC\x83", "ffi"},
                                                                    {"\xEF\xAC\x84", "ffl"}};
    for (const auto& [glyph, letters] : ligatures) vx::replace_all(s, glyph, letters);
    return s;
}

std::string utf8(const std::string& cp1252) { return vx::cp1252_to_utf8(cp1252); }

// The values the run used that the proof must show: per heat generator its
// nominal output and its outlet pressure without sign, per flue item its
// height without sign.
std::vector<std::string> run_values()
{
    std::vector<std::string> v;
    const auto magnitude = [](TZahl z) {
        if (z.Value < 0) z.Value = -z.Value;
        return utf8(f_FmtValueRecUnit(z));
    };
    for (int k = 1; k <= f_WerzCount(); ++k) {
        const TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(k)];
        v.push_back(magnitude(w.PW[2]));
    }
    for (int s = 1; s <= f_SchoSectionCount(); ++s) v.push_back(magnitude(EDaten.AKGeoE[f_SGeoSetOfLetter(s)].H));
    // The outputs the outlet's position was judged by.
    if (f_BImSchVProofActive()) {
        v.push_back(utf8(f_FmtValueRecUnit(EDaten.KonzepE.BImSchVE.QNGesamt)));
        v.push_back(utf8(f_FmtValueRecUnit(EDaten.KonzepE.BImSchVE.QFGesamt)));
    }
    // The flow values of the main case.
    const TBer& main = BDaten.Ber[f_NLCaseMode()];
    v.push_back(utf8(f_FmtValueUnit(38, 1, main.OutletVelocity)));
    v.push_back(utf8(f_FmtValueUnit(27, 1, main.Schallpegel)));
    return v;
}

struct TBox {
    int page;
    double x0, y0, x1, y1;
};

// The diagrams as the PDF draws them (pt, from the top left of the page).
// The print style frames a diagram's box with the thin pen and its plot
// with the thick one; the curves are the coloured strokes.
struct TDrawnDiagrams {
    std::vector<TBox> plots;  // inside the frames drawn with the thick pen
    std::vector<TBox> boxes;  // every unfilled frame
    std::vector<TBox> curves; // each coloured stroke's bounds
};

TDrawnDiagrams diagrams_of(const std::string& pdf)
{
    // The page as vector paths: each path with its style, its points and
    // the matrix from the printer's pixels to points.
    const std::string svg = command_output("pdftocairo -svg '" + pdf + "' -");
    // An attribute's value in one element.
    const auto attribute = [](const std::string& element, const std::string& name) {
        const std::size_t at = element.find(" " + name + "=\"");
        if (at == std::string::npos) return std::string();
        const std::size_t from = at + name.size() + 3;
        return element.substr(from, element.find('"', from) - from);
    };
    const auto numbers = [](const std::string& s) {
        std::vector<double> out;
        const char* p = s.c_str();
        while (*p != 0) {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        }
        return out;
    };
    static const std::regex rgbRe("stroke:rgb\\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\\)");
    static const std::regex widthRe("stroke-width:([0-9.]+)");
    TDrawnDiagrams out;
    int page = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = svg.find("<page>", from), q = svg.find("<path ", from);
        if (q == std::string::npos) break;
        if (p != std::string::npos && p < q) {
            ++page;
            from = p + 1;
            continue;
        }
        const std::size_t end = svg.find("/>", q);
        from = q + 1;
        if (page == 0 || end == std::string::npos) continue;
        const std::string element = svg.substr(q, end - q);
        const std::string style = attribute(element, "style"), d = attribute(element, "d");
        if (style.find("fill:none") == std::string::npos || style.find("stroke:none") != std::string::npos) continue;
        double a = 1, b = 0, c = 0, e = 1, tx = 0, ty = 0;
        const std::string transform = attribute(element, "transform");
        if (!transform.empty()) {
            const std::vector<double> k = numbers(transform);
            if (transform.rfind("matrix(", 0) != 0 || k.size() != 6) continue;
            a = k[0], b = k[1], c = k[2], e = k[3], tx = k[4], ty = k[5];
        }
        const std::vector<double> xy = numbers(d);
        if (xy.size() < 4 || xy.size() % 2 != 0) continue;
        TBox bounds{page, 1e9, 1e9, -1e9, -1e9};
        std::set<std::pair<long, long>> corners;
        for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
            const double x = a * xy[i] + c * xy[i + 1] + tx, y = b * xy[i] + e * xy[i + 1] + ty;
            bounds.x0 = std::min(bounds.x0, x), bounds.x1 = std::max(bounds.x1, x);
            bounds.y0 = std::min(bounds.y0, y), bounds.y1 = std::max(bounds.y1, y);
            corners.insert({std::lround(x * 10), std::lround(y * 10)});
        }
        std::smatch colour, width;
        const bool coloured = std::regex_search(style, colour, rgbRe) &&
                              !(colour[1] == colour[2].str() && colour[2] == colour[3].str());
        const bool closed = d.find('Z') != std::string::npos && corners.size() == 4;
        if (coloured && !closed) {
            out.curves.push_back(bounds);
            continue;
        }
        if (!closed || !std::regex_search(style, colour, rgbRe) || colour[1] != "0" || colour[2] != "0" ||
            colour[3] != "0")
            continue;
        out.boxes.push_back(bounds);
        // The thick pen's width in points; the plot lies inside its line.
        const double pen = std::regex_search(style, width, widthRe) ? std::stod(width[1]) * std::fabs(a) : 0.0;
        if (pen > 0.5)
            out.plots.push_back({page, bounds.x0 + pen / 2, bounds.y0 + pen / 2, bounds.x1 - pen / 2, bounds.y1 - pen / 2});
    }
    return out;
}

bool inside(const TBox& inner, const TBox& outer, double slack)
{
    return inner.page == outer.page && inner.x0 >= outer.x0 - slack && inner.x1 <= outer.x1 + slack &&
           inner.y0 >= outer.y0 - slack && inner.y1 <= outer.y1 + slack;
}

bool overlap(const TBox& a, const TBox& b)
{
    return a.page == b.page && std::min(a.x1, b.x1) >= std::max(a.x0, b.x0) &&
           std::min(a.y1, b.y1) >= std::max(a.y0, b.y0);
}

// Every curve is drawn in a diagram's box whose plot was found (a curve may
// run on past the box, clipped), and no word stands in a plot: over the
// curves and the grid it could not be read. The number of plots checked.
int expect_no_word_in_a_plot(const std::string& pdf, const std::vector<TWord>& words)
{
    const TDrawnDiagrams drawn = diagrams_of(pdf);
    for (const TBox& curve : drawn.curves) {
        bool found = false;
        for (const TBox& box : drawn.boxes)
            for (const TBox& plot : drawn.plots)
                found = found || (overlap(curve, box) && inside(plot, box, 1.0));
        EXPECT_TRUE(found) << "page " << curve.page << ": a curve at (" << curve.x0 << ", " << curve.y0
                           << ") outside every diagram with a plot";
    }
    for (const TBox& plot : drawn.plots)
        for (const TWord& w : words) {
            const double dx = std::min(w.x1, plot.x1) - std::max(w.x0, plot.x0);
            const double dy = std::min(w.y1, plot.y1) - std::max(w.y0, plot.y0);
            EXPECT_FALSE(w.page == plot.page && dx > 0.5 && dy > 0.5)
                << "page " << w.page << ": \"" << w.text << "\" in the plot (" << plot.x0 << ", " << plot.y0
                << ")-(" << plot.x1 << ", " << plot.y1 << ")";
        }
    return static_cast<int>(drawn.plots.size());
}

// Every label of a row ends inside its column (53 mm of the 170 mm line,
// scaled to the print width; 73 mm on a row whose value stands at the 75 mm
// stop of the masonry heater's sections): none stands as a word of its own
// past the column's end ("Verbrennungsluftmassenstrom" over its value's
// line), none pushes its row's value out of the value column. The words of a line that
// starts at the text's left edge up to the first gap of 2 mm are its label;
// a heading of several words may run on over the empty columns.
// The text's left edge (pt): where most lines start. (Counted by words,
// a page of tables whose values outnumber their labels put it at the value
// column and read a paragraph's second line there as a label.)
long text_left(const std::vector<TWord>& words)
{
    std::map<std::pair<int, long>, double> starts; // line -> its first word's x
    for (const TWord& w : words) {
        const auto [at, fresh] = starts.emplace(std::make_pair(w.page, std::lround(w.y1)), w.x0);
        if (!fresh) at->second = std::min(at->second, w.x0);
    }
    std::map<long, int> lefts;
    for (const auto& [line, x] : starts) ++lefts[std::lround(x)];
    long left = 0;
    int most = 0;
    for (const auto& [x, n] : lefts)
        if (n > most) left = x, most = n;
    return left;
}

void expect_labels_within_their_column(const std::vector<TWord>& words)
{
    constexpr double kPt = 72.0 / 25.4;
    const long left = text_left(words);
    const double mm = UserCfg.Drucker[1].Druckbreite.Value * 1000.0 / 170.0 * kPt; // 1 mm of the 170 mm line
    const double narrow = static_cast<double>(left) + 53.0 * mm, wide = static_cast<double>(left) + 73.0 * mm;
    const double wideValues = static_cast<double>(left) + 75.0 * mm;
    std::map<std::pair<int, long>, std::vector<const TWord*>> lines;
    for (const TWord& w : words) lines[{w.page, std::lround(w.y1)}].push_back(&w);
    for (auto& [at, line] : lines) {
        std::sort(line.begin(), line.end(), [](const TWord* a, const TWord* b) { return a->x0 < b->x0; });
        if (std::fabs(line.front()->x0 - static_cast<double>(left)) > 1.5) continue;
        std::size_t n = 1;
        while (n < line.size() && line[n]->x0 - line[n - 1]->x1 <= 2.0 * kPt) ++n;
        const double end = line[n - 1]->x1;
        const double stop = n < line.size() && std::fabs(line[n]->x0 - wideValues) <= 1.0 * kPt ? wide : narrow;
        std::string label;
        for (std::size_t i = 0; i < n; ++i) label += (i ? " " : "") + line[i]->text;
        EXPECT_FALSE(n == 1 && end > stop) << "page " << at.first << ": \"" << label << "\" ends "
                                           << (end - stop) / kPt << " mm past its column";
        EXPECT_FALSE(n < line.size() && end > stop - 0.5 * kPt)
            << "page " << at.first << ": \"" << label << "\" pushes \"" << line[n]->text << "\" out of its column";
    }
}

// The results overview of several heat generators ends where the rules
// under its rows end, 7 mm before the print width: its column letters and
// grade marks stand over the rule, none past it (thirty columns ran 3 mm
// past). Its lines are those of five or more words right of the label
// column, each of one or two characters, and those with a word of grade
// marks starting left of the grade column of the other tables (mm of the
// 170 mm line).
void expect_overview_within_its_rule(const std::vector<TWord>& words)
{
    constexpr double kPt = 72.0 / 25.4;
    const double width = UserCfg.Drucker[1].Druckbreite.Value * 1000.0; // mm
    const double left = static_cast<double>(text_left(words));
    const double grid = left + 55.0 * width / 170.0 * kPt - 1.0, gradeColumn = left + 146.0 * width / 170.0 * kPt;
    const double rule = left + (width - 7.0) * kPt;
    std::map<std::pair<int, long>, std::vector<const TWord*>> lines;
    for (const TWord& w : words)
        if (w.x0 >= grid) lines[{w.page, std::lround(w.y1)}].push_back(&w);
    for (const auto& [at, line] : lines) {
        bool letters = line.size() >= 5, marks = false;
        for (const TWord* w : line) {
            letters = letters && w->text.size() <= 2;
            marks = marks || (w->x0 < gradeColumn && w->text.find_first_not_of("+-") == std::string::npos);
        }
        if (!letters && !marks) continue;
        for (const TWord* w : line)
            EXPECT_LE(w->x1, rule + 0.5) << "page " << at.first << ": \"" << w->text << "\" of the overview ends "
                                         << (w->x1 - rule) / kPt << " mm past its rule";
    }
}

// No word past the right edge of the print width, none over another, none
// in a diagram's plot. The number of plots checked.
int expect_no_overprint(const std::string& pdf, const std::vector<TWord>& words)
{
    EXPECT_FALSE(words.empty());
    if (words.empty()) return 0;
    expect_labels_within_their_column(words);
    expect_overview_within_its_rule(words);
    const double right =
        (UserCfg.Drucker[1].LiRand.Value + UserCfg.Drucker[1].Druckbreite.Value) * 1000.0 / 25.4 * 72.0 + 2.0;
    for (const TWord& w : words)
        EXPECT_LE(w.x1, right) << "page " << w.page << ": " << w.text;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const TWord &a = words[i], &b = words[j];
            const double dx = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double dy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            EXPECT_FALSE(dx > 1.0 && dy > 2.0)
                << "page " << a.page << ": \"" << a.text << "\" over \"" << b.text << "\"";
        }
    return expect_no_word_in_a_plot(pdf, words);
}

int expect_no_overprint(const std::string& pdf)
{
    double pageWidth = 0;
    return expect_no_overprint(pdf, words_of(pdf, pageWidth));
}

// Page 1 of a proof whose layout keeps no room for a letterhead or an
// address begins where the later pages begin, and its first sections follow
// one another: the first line stands no lower than a title band below the
// top line of page 2, and between the first lines of page 1 (the part title,
// the first section's title and its rows) no more room is left than two
// title bands take.
void expect_page_one_closed_up(const std::vector<TWord>& words)
{
    constexpr double kPtPerMm = 72.0 / 25.4;
    constexpr double kTitleBandMm = 10.0;
    constexpr std::size_t kFirstLines = 5;
    std::vector<double> tops, lines;
    double pageTwoTop = 0;
    for (const TWord& w : words) {
        if (w.page == 1) tops.push_back(w.y0);
        if (w.page == 2 && (pageTwoTop == 0 || w.y0 < pageTwoTop)) pageTwoTop = w.y0;
    }
    std::sort(tops.begin(), tops.end());
    for (const double t : tops)
        if (lines.empty() || t - lines.back() > 1.0) lines.push_back(t);
    ASSERT_GT(lines.size(), kFirstLines);
    if (pageTwoTop > 0) {
        EXPECT_LT((lines.front() - pageTwoTop) / kPtPerMm, kTitleBandMm)
            << "page 1 begins " << (lines.front() - pageTwoTop) / kPtPerMm << " mm below page 2";
    }
    for (std::size_t k = 1; k < kFirstLines; ++k)
        EXPECT_LT((lines[k] - lines[k - 1]) / kPtPerMm, 2 * kTitleBandMm)
            << "blank paper after line " << k << " of page 1, at " << lines[k - 1] / kPtPerMm << " mm";
}

// No value is parted from its unit at a line's end: a line that ends in a
// number over a line that begins with a unit ("... 16.5" / "Pa at nominal
// heat output") reads as a value without a unit and a sentence that starts
// with one.
void expect_values_keep_their_units(const std::string& text)
{
    static const std::regex number("(^|\\s)[-+(]?[0-9][0-9.,]*$");
    static const std::regex unit("^(Pa|hPa|mbar|kW|W|K|\xC2\xB0" "C|m|mm|cm|m\xC2\xB2|m\xC2\xB3|m\xC2\xB3/h|m\xC2\xB3/s|"
                                 "g/s|kg/h|kg/s|m/s|%|dB\\(A\\)|dB)($|[\\s.,;:)])");
    std::string previous;
    std::istringstream lines(std::regex_replace(text, std::regex("\f"), "\n"));
    for (std::string line; std::getline(lines, line); previous = line) {
        const std::string end = previous.substr(0, previous.find_last_not_of(" \t") + 1);
        const std::string start = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
        EXPECT_FALSE(std::regex_search(end, number) && std::regex_search(start, unit))
            << "a value parted from its unit: \"" << end.substr(end.size() > 60 ? end.size() - 60 : 0) << "\" / \""
            << start.substr(0, 40) << "\"";
    }
}

// The words of every graded row of the printed result tables agree with its
// mark, so that a row reads as one statement: a column headed by a question
// is answered by the mark ("Yes" beside a passing grade, "No" beside a
// failing one), an exclamation stands only beside a failing grade, "Met"
// only beside a passing and "Not met" only beside a failing one. The number
// of graded rows with words that were read.
int expect_words_agree_with_marks()
{
    const auto plain = [](const std::string& s) { return f_StripMarkup(f_Text1(s)); };
    const std::string yes = plain(f_TextYes()), no = plain(f_TextNo());
    const std::string met = plain(st[2471]), notMet = plain(st[1772]);
    int read = 0;
    for (int t = 0; t <= 40; ++t) {
        std::vector<std::string> heading;
        for (const std::string& line : ResultLists[t][0]) {
            const std::vector<std::string> f = vx::split_fields(line);
            if (f.empty()) continue;
            if (f[0] == "KL1") {
                heading = f;
                continue;
            }
            if (f[0] != "G") continue;
            std::size_t mark = 0;
            for (std::size_t i = 3; i < f.size() && mark == 0; ++i)
                if (!f[i].empty() && f[i][0] == '#') mark = i;
            if (mark <= 3) continue;
            const int grade = std::atoi(f[mark].c_str() + 1);
            if (grade == 0) continue;
            ++read;
            for (std::size_t i = 3; i < mark; ++i) {
                const std::string word = vx::trim_blanks(plain(f[i]));
                const std::string head = i < heading.size() ? vx::trim_blanks(plain(heading[i])) : std::string();
                const std::string where = "result type " + std::to_string(t) + ", row \"" + utf8(plain(f[1])) +
                                          "\", column \"" + utf8(head) + "\": \"" + utf8(word) + "\" beside " +
                                          (grade > 0 ? "a passing" : "a failing") + " grade";
                if (!head.empty() && head.back() == '?') {
                    EXPECT_EQ(word, grade > 0 ? yes : no) << where;
                }
                if (word.find('!') != std::string::npos) {
                    EXPECT_LT(grade, 0) << where;
                }
                if (word == met) {
                    EXPECT_GT(grade, 0) << where;
                }
                if (word == notMet) {
                    EXPECT_LT(grade, 0) << where;
                }
            }
        }
    }
    return read;
}

// What the printout shows as the title of result type t's table: the
// section title, or for the mass-flow tables that follow the first under its
// title, the table's own title line.
std::string printed_table_title(int t)
{
    if (t == 2 || t == 3 || t == 4 || t == 15) {
        for (const std::string& line : ResultLists[t][0])
            if (line.rfind("T;", 0) == 0) return f_StripMarkup(vx::split_fields(line)[1]);
        return {};
    }
    const std::string title = t == 1 ? f_JoinTexts({st[593], " - ", st[660], " ", f_EncloseText(st[1551], "(", ")")})
                                     : f_JoinTexts({st[593], " - ", f_ResultKindText(t)});
    return f_StripMarkup(f_Text1(title));
}

// The bytes of a file.
std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The words of a UTF-8 text: runs of letters, umlauts and \u00df among them.
std::set<std::string> words_in(const std::string& text)
{
    static const std::regex word("(?:[A-Za-z]|\xC3[\x80-\xBF])+");
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

std::string lower_ascii(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// German words of the language data that none of its English texts uses
// (five letters or more, in UTF-8): the text table's entries and the
// messages, German column beside English column.
const std::set<std::string>& german_only_words()
{
    static const std::set<std::string> words = [] {
        std::set<std::string> german, english;
        const auto read = [&](const char* file, std::size_t germanField) {
            std::istringstream lines(file_bytes(std::string(VX_SOURCE_DIR) + "/data/texts/" + file));
            std::string line;
            while (std::getline(lines, line)) {
                const std::vector<std::string> f = vx::split_fields(line);
                if (line.empty() || line[0] != ';' || f.size() <= germanField + 1) continue;
                for (const std::string& w : words_in(utf8(f[germanField])))
                    if (w.size() >= 5) german.insert(w);
                for (const std::string& w : words_in(utf8(f[germanField + 1]))) english.insert(lower_ascii(w));
            }
        };
        read("vbx_LNG.CSV", 5);
        read("vbx_MLD.CSV", 4);
        std::set<std::string> only;
        for (const std::string& w : german)
            if (english.count(lower_ascii(w)) == 0) only.insert(w);
        return only;
    }();
    return words;
}

class PrintSweep : public ::testing::Test {
protected:
    void SetUp() override { vx::reset_all_state(); }
    void TearDown() override
    {
        vx::qt::remove_raster_text();
        vx::printing::set_printer(nullptr);
        vx::reset_all_state();
    }
};

// What the printouts of one project reached between them: the result types
// whose tables were printed, the diagrams' plots checked, the graded rows
// whose words were read and the rows running to a junction whose names were.
struct TSweepTally {
    std::set<char> typesSeen;
    int plotsChecked = 0, gradedRows = 0;
    int junctionRows = 0; // rows that run to a junction, whose names were read
    int ownPressureRemarks = 0; // heat generators' values marked as their own positive pressure
};

// One printout of the sweep: the project opened under the settings a
// program start gives, computed with every part switched on, printed into a
// PDF of its own and read back.
void sweep_one(const TProject& project, int language, int kind, TSweepTally& tally)
{
    const std::string dir = sweep_dir();
    const std::string name = std::string(project.name) + (language == 1 ? "_de" : "_en") +
                             (kind == 3 ? "_extended" : "_normal");
    SCOPED_TRACE(name);
    vx::reset_all_state();
    // The settings a program start gives.
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    ASSERT_TRUE(project.open());
    // What the project's own file holds (its names and designations) may
    // stand in any language.
    const std::string ownData = utf8(file_bytes(vx::gProjectFile.ProjectFilePath));
    ASSERT_TRUE(program_texts(language));
    EXPECT_EQ(f_CheckInput(true, true), 0) << [] {
        std::string m;
        for (const std::string& l : CheckList) m += l + "\n";
        return m;
    }();
    P_InitColours();
    vx::qt::install_raster_text();
    TessmarState = 2;
    // Switched on before the run, as a user does: the flow-noise
    // values are computed only when they are shown.
    every_part(kind);
    const bool computed = f_ComputeAll(false, "");
    ASSERT_TRUE(computed && ResultsValid) << computed << vx::invalid_run_reason() << [] {
        std::string m;
        for (const auto& l : vx::gTexts.MeldLog) m += l.text + "\n";
        for (const std::string& l : CheckList) m += l + "\n";
        return m;
    }();
    // The main case has flow values to print.
    EXPECT_GT(BDaten.Ber[f_NLCaseMode()].OutletVelocity, 0.0);
    const std::string pdf = dir + "/" + name + ".pdf";
    ASSERT_TRUE(print_to_pdf(pdf));

    tally.gradedRows += expect_words_agree_with_marks();
    const std::string text = command_output("pdftotext -layout '" + pdf + "' -");
    const std::string flat = squeezed(text);
    ASSERT_FALSE(text.empty());
    // A value or a text the print could not fill.
    for (const char* hole : {" ? ", " ?\n", "(?)", "%%", "1...y", "...Z", "//"}) {
        const std::size_t at = flat.find(hole);
        EXPECT_EQ(at, std::string::npos)
            << hole << " in: " << flat.substr(at < 80 ? 0 : at - 80, 160);
    }
    expect_values_keep_their_units(text);
    std::smatch m;
    EXPECT_FALSE(std::regex_search(flat, m, std::regex("\\[[0-9]{3,}\\]"))) << m.str(0);
    EXPECT_FALSE(std::regex_search(flat, m, std::regex("[0-9A-Za-z]\\.\\.\\.[0-9A-Za-z]"))) << m.str(0);
    EXPECT_FALSE(std::regex_search(flat, m, std::regex("(^|[^A-Za-z0-9])S[0-9]{4}($|[^0-9])")))
        << m.str(0);
    // A range of element letters reads as the schematic's badges
    // and, past 9, with the numbers: "1\xE2\x80\x93y (1\xE2\x80\x9360)".
    {
        static const std::regex range("(^|[^0-9A-Za-z])([0-9A-Za-z])\xE2\x80\x93([0-9A-Za-z])($|[^0-9A-Za-z])");
        for (auto it = std::sregex_iterator(flat.begin(), flat.end(), range); it != std::sregex_iterator();
             ++it) {
            const int a = f_DigitValue((*it)[2].str()[0]), b = f_DigitValue((*it)[3].str()[0]);
            if (a < 10 && b < 10) continue;
            const std::string numbers =
                " (" + std::to_string(a) + "\xE2\x80\x93" + std::to_string(b) + ")";
            const std::size_t after = static_cast<std::size_t>(it->position(3)) + 1;
            EXPECT_EQ(flat.compare(after, numbers.size(), numbers), 0)
                << flat.substr(static_cast<std::size_t>(it->position()), 40);
        }
    }
    // A sentence begins with a capital letter, also at the start
    // of a paragraph.
    // (German: a paragraph's first line "die HÃ¶he ..." at the value column,
    // after a line that ended a sentence; a sentence wrapped before "der
    // Massenstrom" goes on in lower case)
    if (language == 1) {
        EXPECT_FALSE(std::regex_search(text, m, std::regex("[.!?] *\n {20,}(die|der|das) (H|M|A|G)[a-z\xC3]")))
            << m.str(0);
    }
    // A sentence whose value is missing ("Wirksame Fläche beträgt").
    EXPECT_FALSE(std::regex_search(text, m, std::regex("(betr\xC3\xA4gt|area is) *\n"))) << m.str(0);
    EXPECT_FALSE(std::regex_search(flat, m, std::regex("[a-z\\)]{2}\\. (die|der|das|the|a|es|it) ")))
        << m.str(0);
    // A product's designation is printed once: the line after it
    // goes on with the installation norm's, not the same again.
    {
        const std::string caption = utf8(f_Text1(st[1958]));
        std::istringstream lines(text);
        std::string line, designation;
        static const std::regex valueRe("^\\S.*?\\s{2,}(\\S.*\\S)\\s*$|^\\s{8,}(\\S.*\\S)\\s*$");
        while (std::getline(lines, line)) {
            std::smatch v;
            const bool valued = std::regex_match(line, v, valueRe);
            const std::string value = valued ? (v[1].matched ? v[1].str() : v[2].str()) : std::string();
            if (!designation.empty()) {
                EXPECT_NE(value, designation) << "printed twice: " << designation;
            }
            designation = line.rfind(caption + " ", 0) == 0 ? value : std::string();
        }
    }
    // One name for each part of the installation. In English a strand is
    // never called an inlet (the flue inlets are where the heat generators
    // join) nor the chimney a flue system beside the chimney sections. A row
    // that runs to a junction is named after its heat generator: named a
    // section, its number read as a section's ("Section 6" for heat generator
    // 6, whose own connecting piece is section 9).
    {
        const std::string lettered = spelt_out(flat);
        if (language == 2) {
            // (an air-flue system is a product kind of its own)
            static const std::regex other("(^|[^-A-Za-z])([Ff]lue[ -]system|on inlet )");
            std::smatch found;
            EXPECT_FALSE(std::regex_search(lettered, found, other))
                << found.str(0) << " in: " << found.prefix().str().substr(std::max<long>(0, found.position() - 60));
        }
        // (read from the printed result lists: on paper a long label wraps
        // beside its values)
        std::string junction = f_Text1(st[736]);
        if (language != 1) junction = f_LowerFirst(junction);
        const std::string to = ", " + junction + " ";
        const std::string heater = f_Text1(st[2644]) + " ";
        int rows = 0;
        for (int t = 0; t <= 40; ++t)
            for (const std::string& line : ResultLists[t][0]) {
                const std::vector<std::string> f = vx::split_fields(line);
                if (f.size() < 2) continue;
                const std::string label = f_StripMarkup(f_Text1(f[1]));
                if (label.find(to) == std::string::npos) continue;
                ++rows;
                EXPECT_EQ(label.rfind(heater, 0), 0u) << "result type " << t << ": " << utf8(label);
            }
        tally.junctionRows += rows;
    }
    // No German left in an English proof: a word of the German texts that
    // no English text uses, or a word with an umlaut, stands there only
    // where the project's own data hold it.
    if (language == 2) {
        const std::string lettered = spelt_out(text);
        for (const std::string& w : words_in(lettered)) {
            const bool german = german_only_words().count(w) != 0 || w.find('\xC3') != std::string::npos;
            if (!german || ownData.find(w) != std::string::npos) continue;
            const std::size_t at = lettered.find(w);
            ADD_FAILURE() << "German in the English proof: " << w << " in: "
                          << squeezed(lettered.substr(at < 60 ? 0 : at - 60, 120 + w.size()));
        }
    }
    // The heat generators' values and their inlets' operating pressures
    // name their load as the heat generators' data name the nominal heat
    // output: the values follow the load chosen on the result page (after a
    // run case 1, the nominal heat output), named in the sentence above
    // them too; the operating pressures begin with case 1.
    {
        const std::string lines = std::regex_replace(spelt_out(text), std::regex("\\s+"), " ");
        const std::string nominal = utf8(vx::text1(1748));
        const std::string valuesFor = utf8(f_Text1(st[445])) + ": ";
        if (const std::size_t at = lines.find(valuesFor); at != std::string::npos) {
            EXPECT_EQ(lines.compare(at + valuesFor.size(), nominal.size(), nominal), 0)
                << lines.substr(at, 80);
            const std::string sentence = utf8(f_MeldTextFilled(40850, {f_LoadCaseName(1)}));
            EXPECT_NE(sentence.find(nominal), std::string::npos) << sentence;
            EXPECT_NE(lines.find(sentence), std::string::npos) << sentence;
        }
        const std::string pressures = utf8(f_Text1(st[430]));
        const std::string lowest = utf8(f_LoadCaseName(2));
        for (std::size_t at = lines.find(pressures + " "); at != std::string::npos;
             at = lines.find(pressures + " ", at + 1)) {
            const std::size_t n = lines.find(nominal, at), l = lines.find(lowest, at);
            EXPECT_LT(n, l) << "the operating pressures begin with the lowest heat output: "
                            << lines.substr(at, 160);
        }
        // A heat generator's draught below 0 is the positive pressure it
        // supplies itself: its remark says whose, never the bare
        // "(Positive pressure)" that reads against the "Negative pressure"
        // the operating pressures give for the same heat generator.
        const std::string bare = "(" + utf8(f_Text1(st[2424])) + ")";
        EXPECT_EQ(lines.find(bare), std::string::npos) << lines.substr(std::min(lines.find(bare), lines.size()), 120);
        const std::string own = "(" + utf8(f_MeldText(vx::kMeldHeaterOwnPositivePressure)) + ")";
        for (std::size_t at = lines.find(own); at != std::string::npos; at = lines.find(own, at + 1))
            ++tally.ownPressureRemarks;
    }
    // The vertical part keeps one name through the proof: the concept's
    // division into sections, its run's title and the overview's section
    // heading. (German names it after the project, "Abgasleitung" for gas
    // and oil under the multi-inlet standard, "Schornstein" with solid
    // fuel; its run was once titled "Schornstein" beside "Abgasleitung".)
    {
        std::map<std::string, std::string> names; // name -> where it stood
        std::smatch n;
        const auto icase = std::regex::ECMAScript | std::regex::icase;
        if (std::regex_search(text, n, std::regex(", (\\S+): [0-9]+\n")))
            names.emplace(n[1].str(), "division into sections");
        if (std::regex_search(text, n, std::regex("(^|[\n\f])(\\S+) - " + utf8(f_Text1(st[2527])))))
            names.emplace(n[2].str(), "run title");
        if (std::regex_search(text, n, std::regex("(^|[\n\f])(\\S+) " + utf8(f_Text1(st[94])) + ":", icase)))
            names.emplace(n[2].str(), "overview heading");
        // The air routing through an annular gap names it too ("Ringspalt
        // von Verbindungsstück und Schornstein" beside "Abgasleitung"), where
        // the gap is not the connecting piece's own.
        const std::string lines = std::regex_replace(text, std::regex("\\s+"), " ");
        if ((std::regex_search(lines, n, std::regex("Ringspalt von \\S+ und (\\S+?)[,.]?( |$)")) ||
             std::regex_search(lines, n, std::regex("Ringspalt de[sr] (\\S+?)s?[,.]?( |$)"))) &&
            n[1].str().rfind("Verbindungsst", 0) != 0)
            names.emplace(n[1].str(), "air routing");
        EXPECT_LE(names.size(), 1u) << [&] {
            std::string s;
            for (const auto& [name, where] : names) s += name + " (" + where + ") ";
            return s;
        }();
    }
    // Every number the run used for the installation is printed.
    // (pdftotext may drop the narrow space between a number and its unit)
    const std::string packed = std::regex_replace(flat, std::regex("\\s+"), "");
    for (const std::string& v : run_values())
        EXPECT_NE(packed.find(std::regex_replace(v, std::regex("\\s+"), "")), std::string::npos) << v;
    // Every heat generator stands in the result tables.
    const std::string heater = utf8(f_Text1(st[2644]));
    for (int k = 1; f_WerzCount() > 1 && k <= f_WerzCount(); ++k) {
        const std::string label = heater + " " + std::string(1, f_DigitChar(k));
        EXPECT_NE(flat.find(label + " "), std::string::npos) << label;
    }
    // The overview has a column for each of them, the last too.
    if (f_WerzCount() > 1) {
        const std::string heading = heater.substr(0, heater.find('|')) + ":";
        const std::size_t at = text.find(utf8(f_Text(st[2644])) + ":");
        ASSERT_NE(at, std::string::npos) << heading;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_EQ(squeezed(line).back(), f_DigitChar(f_WerzCount())) << line;
    }
    // Every graded row of the overview has its table behind it,
    // and the table's title is printed.
    if (!f_IsEFBCalc()) {
        std::string types;
        P_ActiveResultTypes(types);
        const std::string lettered = spelt_out(packed);
        for (const char digit : types) {
            const int t = f_DigitValue(digit);
            if (t <= 0) continue;
            tally.typesSeen.insert(digit);
            EXPECT_FALSE(ResultLists[t][0].empty()) << "result type " << t << " has no table";
            const std::string shown = std::regex_replace(utf8(printed_table_title(t)), std::regex("\\s+"), "");
            EXPECT_FALSE(shown.empty()) << "result type " << t;
            EXPECT_NE(lettered.find(shown), std::string::npos) << "result type " << t << ": " << shown;
        }
    }
    // The schematic is a picture, not only its captions.
    if (f_WerzCount() > 1) {
        EXPECT_NE(command_output("pdfimages -list '" + pdf + "'").find("image"), std::string::npos);
    }
    double pageWidth = 0;
    const std::vector<TWord> words = words_of(pdf, pageWidth);
    tally.plotsChecked += expect_no_overprint(pdf, words);
    expect_page_one_closed_up(words);
}

class ProofSweep : public PrintSweep, public ::testing::WithParamInterface<TProject> {};

// Each project of the table in both languages, normal and extended; a row
// names the result tables ("A" backflow, "B" operating pressure, "C" and
// "F" condition (e)) and whether a diagram's plot its printouts must reach,
// so that the table as a whole keeps reaching them.
TEST_P(ProofSweep, EveryPartOfEveryProofReadsRight)
{
    fs::create_directories(sweep_dir());
    const TProject& project = GetParam();
    TSweepTally tally;
    for (int language : {1, 2})
        for (int kind : {2, 3}) {
            sweep_one(project, language, kind, tally);
            if (HasFatalFailure()) return;
        }
    std::printf("[ sweep ] %s: result types printed: %s; plots checked: %d; graded rows read: %d\n", project.name,
                std::string(tally.typesSeen.begin(), tally.typesSeen.end()).c_str(), tally.plotsChecked,
                tally.gradedRows);
    for (const char* t = project.reaches; *t != 0; ++t) EXPECT_EQ(tally.typesSeen.count(*t), 1u) << *t;
    if (project.plot) {
        EXPECT_GT(tally.plotsChecked, 0);
    }
    if (project.graded) {
        EXPECT_GT(tally.gradedRows, 0);
    }
    if (project.ownPressure) {
        EXPECT_GT(tally.ownPressureRemarks, 0);
    }
    // The backflow tables name a row for each heat generator.
    if (std::strchr(project.reaches, 'A') != nullptr) {
        EXPECT_GT(tally.junctionRows, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, ProofSweep, ::testing::ValuesIn(projects()),
                         [](const ::testing::TestParamInfo<TProject>& info) { return std::string(info.param.name); });

// The sweep as a whole reaches the backflow, operating-pressure and
// condition (e) tables, a diagram's plot and graded rows.
TEST(ProofSweepTable, ReachesTheBackflowPressureAndConditionTablesAPlotAndGradedRows)
{
    std::set<char> reached;
    bool plot = false, graded = false;
    for (const TProject& p : projects()) {
        reached.insert(p.reaches, p.reaches + std::strlen(p.reaches));
        plot = plot || p.plot;
        graded = graded || p.graded;
    }
    for (const char t : {'A', 'B', 'C', 'F'}) EXPECT_EQ(reached.count(t), 1u) << t;
    EXPECT_TRUE(plot);
    EXPECT_TRUE(graded);
}

// The flow values are formed only while they are shown. Ticked on the
// settings page after a run, they make the results stale like any input: the
// next printout computes again and shows them.
TEST_F(PrintSweep, FlowValuesTickedAfterARunArePrintedAfterTheRecompute)
{
    const std::string dir = sweep_dir();
    fs::create_directories(dir);
    P_DefaultCommonData();
    P_DefaultProgramSettings();
    ASSERT_TRUE(load_fixture("boiler_and_stove.vbq"));
    ASSERT_TRUE(program_texts(2));
    ASSERT_TRUE(vx::load_selection_lists());
    TessmarState = 2;
    every_part(3);
    TAuswahlCode& shown = CommonData3.DispErgStroemungsrauschen;
    shown.Code = 1;
    ASSERT_TRUE(f_ComputeAll(false, "") && ResultsValid);
    const int main = f_NLCaseMode();
    EXPECT_EQ(BDaten.Ber[main].OutletVelocity, 0.0) << "not formed while not shown";

    vx::qt::TQtBackend backend;
    vx::test::make_host_forms_on(backend);
    P_RegisterSettingsPages();
    P_FillPageTable(true);
    UiVisible = true;
    P_GotoPage(page_id::CalculationOptions, false, true);
    vx::widgets::process_messages();
    TvxForm& page = *f_PageHostForm(page_id::CalculationOptions);
    TMV* box = nullptr;
    for (int i = 1; i <= page.Rows.Used && !box; ++i)
        if (page.Rows[i].RowVisible && page.Rows[i].ValueRec == TValueRec(&shown)) box = &page.Rows[i];
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->CheckBox(), nullptr);
    ASSERT_TRUE(vx::test::left_click(*box->CheckBox()));
    vx::widgets::process_messages();
    ASSERT_EQ(shown.Code, 2);
    EXPECT_EQ(ResultsValid, 0) << "the results no longer match the settings";
    UiVisible = false;

    const std::string pdf = dir + "/flow_values_ticked_after_run.pdf";
    vx::qt::install_raster_text();
    ASSERT_TRUE(print_to_pdf(pdf));
    EXPECT_TRUE(ResultsValid) << "the printout computed again";
    const double velocity = BDaten.Ber[main].OutletVelocity;
    EXPECT_GT(velocity, 0.0);
    const std::string flat = squeezed(command_output("pdftotext -layout '" + pdf + "' -"));
    EXPECT_NE(flat.find(utf8(f_Text1(st[2783]))), std::string::npos) << flat;
    EXPECT_NE(flat.find(utf8(f_FmtValueUnit(38, 1, velocity))), std::string::npos) << flat;
    vx::reset_forms_state();
    vx::widgets::reset_application_state();
}

// A project from a job or a partner file holds the values the calculation
// reads but not the display copies the input pages keep beside them (a
// height's magnitude and direction, a heater's pressure and its sign). The
// same installation entered through the value services prints the same.
TEST_F(PrintSweep, AJobProjectPrintsWhatTheEnteredOnePrints)
{
    const std::string dir = std::string(VX_BUILD_DIR) + "/test-tmp/print_sweep";
    fs::create_directories(dir);
    const auto printed = [&](const char* file, bool entered) {
        vx::reset_all_state();
        EXPECT_TRUE(load_fixture(file));
        if (entered) {
            for (int a = 0; a <= 95; ++a) {
                TAKGeoE& g = EDaten.AKGeoE[a];
                P_NumberToMagnitudeAndSign(g.H, g.HX, g.HXFak);
            }
            for (int w = 1; w <= 30; ++w)
                for (int l = 1; l <= 2; ++l) {
                    TWerzE& h = EDaten.WerzE[w];
                    P_NumberToMagnitudeAndSign(h.PW[l], h.PWX[l], h.PWXFak);
                }
        } else {
            // As a job leaves them: never filled.
            for (int a = 0; a <= 95; ++a) {
                EDaten.AKGeoE[a].HX.Value = 0;
                EDaten.AKGeoE[a].HXFak.Code = 0;
            }
            for (int w = 1; w <= 30; ++w) {
                EDaten.WerzE[w].PWX[1].Value = EDaten.WerzE[w].PWX[2].Value = 0;
                EDaten.WerzE[w].PWXFak.Code = 0;
            }
        }
        EXPECT_TRUE(program_texts(1));
        P_InitColours();
        TessmarState = 2;
        EXPECT_TRUE(f_ComputeAll(false, "") && ResultsValid);
        every_part(3);
        const std::string pdf = dir + "/" + std::string(entered ? "entered_" : "job_") + file + ".pdf";
        EXPECT_TRUE(print_to_pdf(pdf));
        // The day and time of printing aside.
        return std::regex_replace(command_output("pdftotext -layout '" + pdf + "' -"),
                                  std::regex("[0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{2,4}|[0-9]{1,2}:[0-9]{2}"), "#");
    };
    for (const char* file : {"example_house.vbq", "boiler_and_stove.vbq", "thirty_heaters.vbq"}) {
        SCOPED_TRACE(file);
        const std::string job = printed(file, false);
        const std::string entered = printed(file, true);
        ASSERT_FALSE(job.empty());
        EXPECT_EQ(job, entered);
    }
}

} // namespace

namespace {

class ProofOnPaper : public PrintSweep {
protected:
    // The project built, computed and printed with the program's texts of
    // the language (1 German, 2 English); the PDF's path.
    std::string printed(void (*build)(), const std::string& name, int language = 1, void (*layout)() = nullptr)
    {
        const std::string dir = sweep_dir();
        fs::create_directories(dir);
        vx::reset_all_state();
        EXPECT_TRUE(saved_and_opened(build, (name + ".vbq").c_str()));
        EXPECT_TRUE(program_texts(language));
        P_InitColours();
        vx::qt::install_raster_text();
        TessmarState = 2;
        every_part(2);
        if (layout) layout();
        f_ComputeAll(false, "");
        const std::string pdf = dir + "/" + name + ".pdf";
        EXPECT_TRUE(print_to_pdf(pdf));
        return pdf;
    }
};

// A project with cases that do not balance is still printed from the print
// command, and its first page names every case without a result.
TEST_F(ProofOnPaper, AFailingProjectPrintsItsProofWithTheCasesNamedOnPageOne)
{
    const std::string pdf = printed([] { vx::test::boilers_with_a_fan_that_cuts_out(250); }, "not_computed");
    ASSERT_FALSE(ResultsValid);
    const std::vector<std::string> lines = vx::printout::not_computed_case_lines();
    ASSERT_FALSE(lines.empty());
    const std::string page1 =
        std::regex_replace(command_output("pdftotext -f 1 -l 1 '" + pdf + "' -"), std::regex("\\s+"), "");
    EXPECT_NE(page1.find(std::regex_replace(utf8(f_MeldTextFilled(10200, {})), std::regex("\\s+"), "")),
              std::string::npos)
        << page1;
    for (const std::string& l : lines)
        EXPECT_NE(page1.find(std::regex_replace(utf8(l), std::regex("\\s+"), "")), std::string::npos) << l;
    expect_no_overprint(pdf);
}

// Page 1 begins at the letterhead's top margin unless something fills the
// letterhead's room: a letterhead switched on without a file (a new layout)
// and no address printed leave no band of blank paper; the room the user
// asks for (paper that carries a letterhead) is kept, down to the address's
// top.
TEST_F(ProofOnPaper, PageOneLeavesTheLetterheadRoomBlankOnlyWhenAskedTo)
{
    constexpr double kPtPerMm = 72.0 / 25.4;
    struct Case {
        const char* name;
        void (*layout)();
        bool roomKept;
    };
    const Case cases[] = {
        {"page_one_letterhead_without_file",
         [] {
             f_PrintLayout().DruFirKo.Code = 2;
             f_PrintLayout().FirKoPfad.Text.clear();
             f_PrintLayout().DruSpaceFirKo.Code = 1;
         },
         false},
        {"page_one_room_asked", [] { f_PrintLayout().DruSpaceFirKo.Code = 2; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = printed(gas_boilers<1, 2, 200>, c.name, 1, c.layout);
        double width = 0, top = 1e9;
        for (const TWord& w : words_of(pdf, width))
            if (w.page == 1) top = std::min(top, w.y0);
        const double topMm = top / kPtPerMm;
        const double letterheadTopMm = f_PrintLayout().ObRandFirKo.Value * 1000.0;
        const double addressTopMm = f_PrintLayout().ObRandAdr.Value * 1000.0;
        ASSERT_GT(addressTopMm, letterheadTopMm + 10);
        // The first title's band puts its words a few millimetres below
        // where it begins.
        if (c.roomKept)
            EXPECT_GE(topMm, addressTopMm);
        else
            EXPECT_LT(topMm, letterheadTopMm + 5);
    }
}

// The schematic on paper: every badge letter at least 2 mm high (its font
// at print size), the drawing at print resolution, for 2 heat generators up
// to 30; a drawing the print width cannot hold at that size goes on in bands.
TEST_F(ProofOnPaper, TheSchematicReadsOnPaperFromTwoToThirtyHeatGenerators)
{
    struct Size {
        void (*build)();
        int heaters;
    };
    const Size sizes[] = {{gas_boilers<1, 2, 200>, 2},
                          {gas_boilers<3, 3, 300>, 9},
                          {gas_boilers<4, 5, 400>, 20},
                          {gas_boilers<5, 6, 500>, 30}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.heaters) + " heat generators");
        const std::string pdf = printed(size.build, "schematic_" + std::to_string(size.heaters));
        ASSERT_EQ(f_WerzCount(), size.heaters);
        // The views printed and their widths on screen. A strip right of the
        // chimney leaves out the sky above the roof, so the scale is read
        // from the widths: all strips of the views together are as wide as
        // the views.
        const bool v1 = vx::print::f_SchemaView1Needed(), v2 = vx::print::f_SchemaView2Needed();
        const int screenWidth = (v1 || !v2 ? vx::schematic::f_GrafLayout(1).DrawingWidth : 0) +
                                (v2 ? vx::schematic::f_GrafLayout(2).DrawingWidth : 0);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        std::istringstream list(command_output("pdfimages -list '" + pdf + "'"));
        std::string line;
        double printedWidthMm = 0, coarsestPpi = 1e9;
        int drawings = 0;
        while (std::getline(list, line)) {
            std::istringstream f(line);
            std::string page, num, type, width, height, colour, comp, bpc, enc, interp, object, id, xppi, yppi;
            if (!(f >> page >> num >> type >> width >> height >> colour >> comp >> bpc >> enc >> interp >> object >> id >>
                  xppi >> yppi) ||
                type != "image")
                continue;
            // The pictograms beside the titles are at most 10 mm high; a
            // drawing or a strip of it is more than twice that.
            const double ppi = std::stod(yppi), xPpi = std::stod(xppi);
            if (ppi <= 0 || xPpi <= 0 || std::stoi(height) / ppi * 25.4 < 20.0) continue;
            ++drawings;
            printedWidthMm += std::stoi(width) / xPpi * 25.4;
            coarsestPpi = std::min(coarsestPpi, std::min(ppi, xPpi));
        }
        // The badge font in screen pixels, on paper.
        ASSERT_GT(screenWidth, 0);
        const double smallestMm = vx::schematic::kBadgeFontSize * 96.0 / 72.0 * printedWidthMm / screenWidth;
        ASSERT_GT(drawings, 0) << "no drawing found in the PDF";
        std::printf("[ schematic ] %d heat generators: %d picture(s), badge letter %.2f mm, %.0f ppi\n",
                    size.heaters, drawings, smallestMm, coarsestPpi);
        EXPECT_GE(smallestMm, 2.0);
        EXPECT_GE(coarsestPpi, 200.0) << "enlarged from screen pixels";
    }
}

} // namespace

namespace {

// Two oil boilers, the first with a fan that delivers positive pressure at
// its outlet (as the heater page keeps it: magnitude and sign).
void oil_boilers_one_with_fan()
{
    vx::test::two_oil_boilers();
    TWerzE& fan = EDaten.WerzE[f_WerzSetOfLetter(1)];
    fan.PW[2] = num(-10);
    fan.MitGeblaese = vx::test::yes();
    P_NumberToMagnitudeAndSign(fan.PW[2], fan.PWX[2], fan.PWXFak);
    // Products tight for positive pressure (class P1), and the fan boiler's
    // room with its supply-air device.
    for (int a = 0; a <= 95; ++a) EDaten.AKManE[a].NPH = sel(20);
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2;
}

// The backflow tables (result types past 9, letters of the digit alphabet)
// are printed behind the overview's rows, each with its title, and their
// long column heading stands over its own column, within the margin.
TEST_F(ProofOnPaper, BackflowTablesArePrintedBehindTheirOverviewRows)
{
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "German" : "English");
        const std::string pdf =
            printed(oil_boilers_one_with_fan, language == 1 ? "backflow_de" : "backflow_en", language);
        ASSERT_EQ(f_CheckInput(true, true), 0) << [] {
            std::string m;
            for (const std::string& l : CheckList) m += l + "\n";
            return m;
        }();
        std::string types;
        P_ActiveResultTypes(types);
        ASSERT_NE(types.find('A'), std::string::npos) << types;
        ASSERT_NE(types.find('B'), std::string::npos) << types;
        const std::string packed =
            std::regex_replace(spelt_out(command_output("pdftotext '" + pdf + "' -")), std::regex("\\s+"), "");
        for (const int t : {10, 11}) {
            ASSERT_FALSE(ResultLists[t][0].empty()) << t;
            const std::string title = f_JoinTexts({st[593], " - ", f_ResultKindText(t)});
            const std::string shown = std::regex_replace(utf8(f_StripMarkup(f_Text1(title))), std::regex("\\s+"), "");
            EXPECT_NE(packed.find(shown), std::string::npos) << "result type " << t << ": " << shown;
        }
        expect_no_overprint(pdf);
    }
}

} // namespace
