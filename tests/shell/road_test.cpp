// One project, four roads: a project is computed and read as the result
// page shows it (on the recording backend), as its printed proof reads
// (PDF text), as the headless program prints it on the terminal and as a
// job that reads it is answered. Every value and grade a table shows is
// compared with what each road shows, case by case, and the first
// difference fails the test with its project, road, table and row.
//
// The page shows every cell of a row and every row of a table, as the
// result list gives them: no column or row is cut off or written over.
// The heat generators' actual values of a multi-inlet installation (a
// summary entry of the page, a section of the proof) are read on both, and
// their mass flow against the mass-flow table of the same load.
//
// The suite takes the example house and the house with a catalogue oil
// boiler chosen on the pages (four program runs, a few seconds);
// VX_ROAD_TEST=all takes every fixture and members of both multi-inlet
// families of the bench with off-grid and scaled ones, and the example house
// with each heat generator of the catalogue chosen on the pages
// (VX_ROAD_ONLY=name those whose name begins so); VX_ROAD_TEST=gas01,
// gas005, mixed01 or stressed takes the members of that family the full run
// leaves out (road_family).
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_types.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/topology/installation_topology.h"
#include "core/base/cp1252.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/files/file_load_save.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "platform/widgets/application.h"
#include "platform/widgets/recording_backend.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "heaters/heater_takeover.h"
#include "heaters/pages/heater_callbacks.h"
#include "support/boiler_families.h"
#include "support/catalogue_lines.h"
#include "support/env_testing.h"
#include "support/example_house.h"
#include "support/fixtures_x99a.h"
#include "support/heater_page_forms.h"
#include "support/page_journey.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/forms/forms_state.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/progress.h"
#include "ui/result_page.h"
#include "pages/input_check.h"
#include "pages/check_list.h"
#include "core/ids/page_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> road_words(const std::string& text)
{
    std::vector<std::string> w;
    std::istringstream in(text);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// A cell as the terminal and the printout read it: without markup, the
// first part of a two-part text, in UTF-8; a grade mark as its signs.
std::string road_shown(const std::string& cell)
{
    if (vx::is_grade_mark(cell)) return vx::grade_mark_signs(cell);
    const std::string plain = f_StripMarkup(cell);
    return vx::cp1252_to_utf8(plain.substr(0, plain.find('|')));
}

// The words of a value row as shown: its grade's signs, its label, its cells.
std::vector<std::string> road_row_words(const vx::TResultRow& r, bool withLabel)
{
    std::string s = road_shown(r.Grade);
    if (withLabel) s += " " + road_shown(r.Label);
    for (const std::string& c : r.Cells) s += " " + road_shown(c);
    return road_words(s);
}

// True when the words stand in some line of the text, in this order and
// next to each other (the line may hold more before and after).
bool road_line_holds(const std::string& text, const std::vector<std::string>& words)
{
    if (words.empty()) return true;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = road_words(line);
        for (std::size_t i = 0; i + words.size() <= w.size(); ++i)
            if (std::equal(words.begin(), words.end(), w.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    }
    return false;
}

// True when the row's words stand in some line of the text. A row of many
// narrow cells (the overview's marks, one per heat generator) is printed
// without room between its cells, so there its cells, joined, stand in a
// line whose spaces are left out.
bool road_row_holds(const std::string& text, const std::vector<std::string>& words)
{
    if (road_line_holds(text, words)) return true;
    std::string joined;
    for (const std::string& w : words) {
        if (w.size() > 3) return false;
        joined += w;
    }
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::string squeezed;
        for (const std::string& w : road_words(line)) squeezed += w;
        if (squeezed.find(joined) != std::string::npos) return true;
    }
    return false;
}

// The keys of a job answer with their values, in UTF-8.
std::map<std::string, std::string> road_answer_keys(const std::string& answer)
{
    std::map<std::string, std::string> keys;
    std::istringstream in(vx::cp1252_to_utf8(answer));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos) keys.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return keys;
}

// The page of the installation rooms, where their findings lead.
constexpr int kInstallationRoomPage = 50;
// The texts that name the load of the heat generators' actual values.
constexpr int kValuesForText = 445;     // Values for
constexpr int kNominalOutputText = 185; // Nominal heat output
constexpr int kLowestOutputText = 182;  // Lowest heat output

struct RoadProject {
    std::string name;
    // Writes the project to the file as a user has it: a fixture is its
    // committed file (the builder's values on a new project), an
    // installation is saved from the working records.
    std::function<void(const std::string&)> save;
    std::function<void()> program = [] {};
};

// Saves what a builder left in the working records as a user's project.
std::function<void(const std::string&)> road_built(std::function<void()> build)
{
    return [build](const std::string& file) {
        build();
        ASSERT_TRUE(vx::test::save_as_users_project(file));
    };
}

// The example house changed on its pages as a user changes it and saved:
// `change` runs on the journey with the house open, and leaving the pages
// completes the heat generator's values. The journey's program folder lies
// beside the file.
std::function<void(const std::string&)> road_changed_house(std::function<void(vx::test::PageJourney&)> change)
{
    return [change](const std::string& file) {
        const std::string prog = fs::path(file).parent_path().string() + "/journey/";
        fs::create_directories(prog);
        vx::reset_all_state();
        ProgramVersion = "3.0.0";
        {
            vx::test::PageJourney j(prog);
            ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/example_house.vbq", '-', false));
            P_FillPageTable(true);
            change(j);
            j.open(page_id::Heater, 1);
            ASSERT_TRUE(j.ok()) << (j.Faults.empty() ? std::string("the program's data did not load") : j.Faults.front());
        }
        ASSERT_TRUE(f_SaveFile(file, '.', false));
    };
}

// The example house with its heat generator chosen on the pages as a user
// chooses it (vx::test::PageJourney: each value through the row that shows
// it, with the row's list and callbacks): the combustion air from the room
// on the concept page, then the category, the maker and the type of line
// `row` of catalogue list `list`, and on the data page its output typed as
// `share` of the catalogue's.
std::function<void(const std::string&)> road_chosen_heater(std::string list, int row, double share)
{
    return road_changed_house([list, row, share](vx::test::PageJourney& j) {
        const std::string line = vx::test::catalogue_line("vbx_WRZ.TXT", list, row);
        // The house's room-sealed concept asks a second inlet of the
        // heat generator that most catalogue boilers do not have: the
        // boiler takes its air from the room.
        j.open(page_id::Concept);
        j.pick(page_id::Concept, &EDaten.KonzepE.Luftversorgung, 1);
        j.open(page_id::Heater, 1);
        j.pick(j.row_by_id(page_id::Heater, 6010), std::stoi(f_SemiField(line, 11)));
        j.pick(j.row_by_id(page_id::Heater, 6020), 5);
        j.pick(j.row_by_id(page_id::Heater, 6030), row);
        TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
        if (share != 1.0 && f_WerzSizedByQN(1)) {
            j.open(page_id::HeaterData, 1);
            j.type(page_id::HeaterData, &w.QN[2], vx::test::decimal_text(f_RoundDecimals(1, share * w.QN[2].Value)));
        }
    });
}

// The heat generator's category of an oil boiler with forced-draught burner.
constexpr int kCategoryOilForcedDraught = 10;

class RoadTest : public vx::testing::BuiltProgramRootTest {
protected:
    vx::widgets::TRecordingBackend backend;
    // The values and grades compared, over every project travelled.
    std::size_t compared = 0;
    // The projects the input check refused (no road shows results), and of
    // them those refused only for what a job's check leaves out (the
    // installation rooms, an appliance's type), which a job computes.
    int refusedProjects = 0, refusedForRoomsOnly = 0;
    // The check's errors a job left out and named in its answer.
    int computedWithNotices = 0;
    // The most rows a grid of the result page held.
    int mostGridRows = 0;
    // The multi-inlet projects whose heat generators' actual values were
    // read on the page and in the proof, and the rows read.
    int actualValueProjects = 0, actualValueRows = 0;
    // Of them those read on the page at the lowest heat output too.
    int actualValueProjectsLowest = 0, actualValueRowsLowest = 0;

    void SetUp() override
    {
        BuiltProgramRootTest::SetUp();
        vx::testing::link_program_data(VX_PROG_DIR_BUILT, progFolder);
    }
    void TearDown() override
    {
        vx::reset_forms_state();
        reset_application_state();
        UiVisible = false;
        vx::reset_result_page();
        vx::reset_page_switch();
        vx::reset_navigation();
        BuiltProgramRootTest::TearDown();
    }

    std::string program(const std::string& args) const { return headless(VX_PROGRAM_BINARY, args); }

    // The project built and saved as a user saves it, opened again and
    // computed in this process as the program computes it.
    std::string saved(const RoadProject& p)
    {
        const std::string file = root + "/" + p.name + ".vbq";
        p.save(file);
        return file;
    }
    void open_and_compute(const RoadProject& p, const std::string& file)
    {
        vx::reset_all_state();
        vx::sys::gSystemPlatform.RecordLaunches = true;
        example_house::read_program_texts();
        // The page's messages as the program shows them (the heat generators'
        // remark among them), from the built program's catalogue.
        ASSERT_TRUE(vx::load_message_catalogue());
        // As the program starts: its default settings, then the project.
        ProgramVersion = "3.0.0";
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        ASSERT_TRUE(f_LoadFile(file, '-', false));
        p.program();
        vx::gCeramicLiner.TablesFolder = std::string(VX_SOURCE_DIR) + "/data/tessmar";
        vx::trol_load_design_tables(vx::test::kSampleTablesFolder);
        vx::reset_progress();
        f_ComputeAll(false, "");
    }

    // The grid cells of the result page of type t.
    std::vector<std::vector<std::string>> page_cells(int t)
    {
        ResultSelection = 1000 + t;
        P_GotoPage(static_cast<std::uint8_t>(page_id::Results), false, true);
        std::vector<std::vector<std::string>> rows;
        for (TvxForm* form : {FormTable[fkErg0], FormTable[fkErg1]})
        for (int g = 1; form && g <= form->Grids.Used; ++g) {
            TvxForm& f = *form;
            const auto& grid = f.Grids[g];
            if (!grid.Visible()) continue;
            mostGridRows = std::max(mostGridRows, grid.RowCount);
            for (int r = 0; r < grid.RowCount; ++r) {
                std::vector<std::string> cells;
                for (int c = 0; c < grid.ColCount; ++c) cells.push_back(grid.Cells[c][r].Text);
                rows.push_back(cells);
            }
        }
        return rows;
    }

    // True when a grid row at or below row g of the page holds the cells
    // (and nothing beside them); g then stands below it.
    static bool page_row_follows(const std::vector<std::vector<std::string>>& page,
                                 const std::vector<std::string>& cells, std::size_t& g)
    {
        const auto same = [&cells](const std::vector<std::string>& row) {
            for (std::size_t c = 0; c < std::max(cells.size(), row.size()); ++c)
                if ((c < row.size() ? row[c] : std::string()) != (c < cells.size() ? cells[c] : std::string()))
                    return false;
            return true;
        };
        while (g < page.size() && !same(page[g])) ++g;
        return g++ < page.size();
    }


    // The visible labels of result page form 0 with the selection shown.
    std::vector<std::string> page_labels(int selection)
    {
        ResultSelection = selection;
        P_GotoPage(static_cast<std::uint8_t>(page_id::Results), false, true);
        std::vector<std::string> labels;
        const TvxForm& f = *FormTable[fkErg0];
        for (int i = 1; i <= f.Labels.Used; ++i)
            if (f.Labels[i].Visible()) labels.push_back(f.Labels[i].Caption());
        return labels;
    }

    // The heat generators' actual values of a multi-inlet installation: the
    // page's summary entry (from the last heat generator to the first, each
    // caption followed by its three values) at the nominal load, as a run
    // leaves it, and the proof's section of the same values with the same
    // load named; then, where the lowest output was computed, the page at
    // that load. The mass flow of each row is the mass-flow table's of that
    // load, which shows the same quantity.
    void read_actual_values(const std::string& proof)
    {
        SCOPED_TRACE("actual values of the heat generators");
        ASSERT_TRUE(f_ShowWerzActualValuesMFB()) << "the setting that shows them is off";
        ASSERT_FALSE(vx::summary_shows_lowest_load());
        const std::string load = road_shown(f_Text1(st[kValuesForText]) + ": " + f_Text1(st[kNominalOutputText]));
        ASSERT_TRUE(road_line_holds(proof, road_words(load))) << load << "\n" << proof;
        actual_values_of_the_load(result_type::MassFlowAll, &proof);
        if (HasFatalFailure() || !f_AnyWerzMinLoad() || !f_ResultTypeActive(result_type::MassFlowAllMinimalLoad))
            return;
        SCOPED_TRACE("lowest heat output");
        ResultLoadChoice.Code = vx::kSummaryLoadLowest;
        actual_values_of_the_load(result_type::MassFlowAllMinimalLoad, nullptr);
        ResultLoadChoice.Code = vx::kSummaryLoadNominal;
    }
    // The page's rows of the load the summary shows, against the mass-flow
    // table of type t and, when given, the proof.
    void actual_values_of_the_load(int t, const std::string* proof)
    {
        const std::vector<std::string> page = page_labels(vx::kActualValuesSelection);
        const auto table = vx::read_result_rows(ResultLists[t][0], {vx::ResultMedium::Screen, 19, 1.0});
        std::size_t at = 0;
        for (int k = f_WerzCount(); k >= 1; --k) {
            const std::string caption = vx::heater_actual_values(vx::summary_load_case(), k).Caption;
            SCOPED_TRACE(road_shown(caption));
            while (at < page.size() && page[at] != caption) ++at;
            ASSERT_LT(at, page.size()) << "the page shows no row of the heat generator";
            if (!f_WerzIsConnected(k)) continue;
            ASSERT_LE(at + 4, page.size());
            if (proof) {
                // The page's row, as the proof must print it.
                std::string row = road_shown(caption);
                for (std::size_t i = at + 1; i <= at + 3; ++i) row += " " + road_shown(page[i]);
                ASSERT_TRUE(road_line_holds(*proof, road_words(row))) << "page: " << row << "\n" << *proof;
                compared += 4;
            }
            const auto tableRow = std::find_if(table.begin(), table.end(), [&](const vx::TResultRow& r) {
                return r.Kind == "G" && road_shown(r.Label) == road_shown(caption) && !r.Cells.empty();
            });
            ASSERT_NE(tableRow, table.end()) << "the mass-flow table has no row of the heat generator";
            ASSERT_EQ(road_shown(tableRow->Cells[0]), road_shown(page[at + 1]))
                << "the mass-flow table shows another actual mass flow";
            ++compared;
            ++(proof ? actualValueRows : actualValueRowsLowest);
            at += 4;
        }
        ++(proof ? actualValueProjects : actualValueProjectsLowest);
    }

    void travel(const RoadProject& p)
    {
        SCOPED_TRACE(p.name);
        const std::string file = saved(p);
        // Terminal and proof: the headless program.
        const std::string terminal = program("'" + file + "'");
        // A project the input check refuses is not printed: every road
        // says that it has no valid results (below).
        const std::size_t printed = terminal.find("Ausdruck: ");
        const bool refused = printed == std::string::npos;
        if (refused) {
            ASSERT_NE(terminal.find("KEINE gültigen Ergebnisse"), std::string::npos) << terminal;
        }
        const std::string pdf =
            refused ? std::string() : terminal.substr(printed + 10, terminal.find('\n', printed) - printed - 10);
        const std::string proof =
            refused ? std::string() : vx::testing::command_output("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        if (!refused) {
            ASSERT_FALSE(proof.empty()) << pdf;
        }
        open_and_compute(p, file);
        // The job answer of a job that reads it.
        const std::string common = home + "/.local/share/vorbex/Common Automat";
        fs::create_directories(common);
        fs::copy_file(file, common + "/road.vbq", fs::copy_options::overwrite_existing);
        {
            std::ofstream job(common + "/vbx_autoimp1.txt", std::ios::binary);
            // The job computes by the project's own rule of the 2013 draft
            // (its own switch, VBXFUNC1, decides it in a job).
            job << (f_ProjectUsesEN133842Draft() ? "[Program]\r\nVBXFUNC1=00001000\r\n" : "")
                << "[Project]\r\nREAD=road.vbq\r\n";
        }
        fs::remove(common + "/vbx_autoexp1.txt");
        program("/A2");
        std::ifstream in(common + "/vbx_autoexp1.txt", std::ios::binary);
        const std::string answer((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(answer.empty());
        // What a user reads is worded whole on every road: no unfilled
        // place and no "?" for a text the program did not find. That mark
        // stands alone ("Berechnet nach ?."); a question mark that ends a
        // word asks a question (the heading "... OK?" of the backflow check).
        for (const auto& [road, text] : {std::pair{"terminal", terminal}, {"proof", proof},
                                         {"answer", vx::cp1252_to_utf8(answer)}}) {
            for (const char* hole : {"%%", " ?", "\n?", "\t?", "=?"}) {
                EXPECT_EQ(text.find(hole), std::string::npos) << road << " holds \"" << hole << "\"\n" << text;
            }
        }

        if (refused) {
            ++refusedProjects;
            ASSERT_FALSE(ResultsValid);
            compared += 2;
            if (answer.find("ERROR=") != std::string::npos) {
                ASSERT_EQ(answer.find("ERG=1"), std::string::npos) << answer;
                return;
            }
            // A job does not check the installation rooms, an appliance's
            // catalogue type, a plain appliance's draught or a room-sealed
            // one's air inlet (those checks run outside a job only), so it
            // computes a project refused for them alone: the answer names
            // every such error but the rooms' in a notice of its own, so
            // that it is no plain "met" the check window would refuse.
            ASSERT_GT(f_CheckInput(true, true), 0);
            int errors = 0;
            for (const std::string& finding : CheckList) {
                if (f_StrToIntDef(f_SemiField(finding, 1), 0) != kCheckError) continue;
                ++errors;
                if (f_SemiField(finding, 12) == std::to_string(kInstallationRoomPage)) continue;
                std::string place = f_SemiField(finding, 7);
                if (place.ends_with(":")) place.pop_back();
                const std::string message = f_SemiField(finding, 8);
                bool named = false;
                for (std::size_t at = answer.find("NOTICE="); at != std::string::npos && !named;
                     at = answer.find("NOTICE=", at + 1)) {
                    const std::string line = answer.substr(at, answer.find('\n', at) - at);
                    named = line.find(place) != std::string::npos && line.find(message) != std::string::npos;
                }
                ASSERT_TRUE(named) << "the job computes without naming the check's error: " << finding << "\n"
                                   << answer;
                ++computedWithNotices;
            }
            ASSERT_GT(errors, 0);
            ++refusedForRoomsOnly;
            return;
        }
        vx::test::recording_host_forms(backend);
        P_RegisterResultPages();
        P_FillPageTable(true);
        UiVisible = true;
        P_ResultTabStops(0);
        std::string types;
        P_ActiveResultTypes(types);
        for (const char digit : types) {
            const int t = f_DigitValue(digit);
            SCOPED_TRACE(testing::Message() << "result type " << t);
            const auto screen = vx::read_result_rows(ResultLists[t][0], {vx::ResultMedium::Screen, 19, 1.0});
            const auto paper = vx::read_result_rows(ResultLists[t][0], {vx::ResultMedium::Printout, 19, 1.0});
            const auto cells = page_cells(t);
            // Without valid results the page shows why, and no table.
            if (!ResultsValid) {
                ASSERT_TRUE(cells.empty()) << "the page shows a table of results that are not valid";
            }
            std::size_t g = 0;
            for (const vx::TResultRow& r : screen) {
                if (r.Kind != "G" || !ResultsValid) continue;
                SCOPED_TRACE(testing::Message() << "row " << road_shown(r.Label));
                // The page: every cell of the row in a row of its grids,
                // below the row before (spaces between rows are grid rows
                // too).
                ASSERT_TRUE(page_row_follows(cells, r.Cells, g)) << "the page does not show the row's cells";
                compared += r.Cells.size();
                // The terminal.
                ASSERT_TRUE(road_row_holds(terminal, road_row_words(r, true))) << terminal;
                compared += r.Cells.size() + 1;
            }
            // The proof: the values and marks of each printed row.
            for (const vx::TResultRow& r : paper) {
                if (r.Kind == "G") {
                    ASSERT_TRUE(road_row_holds(proof, road_row_words(r, false)))
                        << "proof row " << road_shown(r.Label) << "\n" << proof;
                    compared += r.Cells.size() + 1;
                }
            }
        }
        if (ResultsValid && f_IsMFBCalc()) {
            read_actual_values(proof);
            if (HasFatalFailure()) return;
        }
        // The job answer: the verdict and the grades of the tables.
        const int verdict = vx::run_verdict();
        if (ResultsValid) {
            ASSERT_NE(answer.find(verdict < 0 ? "ERG=-1" : "ERG=1"), std::string::npos) << answer;
            if (!f_IsEFBCalc()) {
                const std::pair<const char*, int> keys[] = {
                    {"ERGPMA", result_type::MassFlowAll}, {"ERGPMB", result_type::MassFlowAllMinimalLoad},
                    {"ERGPMC", result_type::MassFlowOneAlone}, {"ERGPMD", result_type::MassFlowOneAloneMinimalLoad},
                    {"ERGPME", result_type::MassFlowOneBackflow}};
                for (const auto& [key, t] : keys) {
                    const int g = ResultGrades[t];
                    const std::string line = std::string(key) + "=" + (g < 0 ? "-1" : g > 0 ? "1" : "0");
                    ASSERT_NE(answer.find(line), std::string::npos) << line << "\n" << answer;
                    ++compared;
                }
                if (f_ResultTypeActive(result_type::InletNegativePressure)) {
                    ASSERT_NE(answer.find(ResultGrades[result_type::InletNegativePressure] < 0 ? "ERGPU=-1" : "ERGPU=1"),
                              std::string::npos)
                        << answer;
                }
            }
            // A single inlet's answer gives each condition's value at
            // nominal load (VAL2) and at the lowest load (VAL1), the outlet
            // velocity and the draught used: each as a row of the overview
            // with that formula symbol shows it (symbol, unit, nominal
            // load, lowest load).
            if (f_IsEFBCalc()) {
                const auto keys = road_answer_keys(answer);
                const auto overview = vx::read_result_rows(ResultLists[result_type::Overview][0],
                                                           {vx::ResultMedium::Screen, 19, 1.0});
                // A row's cells without the grade marks beside its values
                // (and the empty cells where a value has none).
                const auto shows = [&overview](const std::string& symbol, std::size_t column, const std::string& value) {
                    return std::any_of(overview.begin(), overview.end(), [&](const vx::TResultRow& r) {
                        std::vector<std::string> cells;
                        for (const std::string& c : r.Cells)
                            if (!vx::is_grade_mark(c) && !road_shown(c).empty()) cells.push_back(road_shown(c));
                        return r.Kind == "G" && cells.size() > column && cells[0] == symbol && cells[column] == value;
                    });
                };
                constexpr std::size_t kNominal = 2, kLowest = 3;
                // The draught an appliance pushing under positive pressure
                // actually uses: the answer names it P_W,c and gives it twice
                // (its actual draught and P_Z,W), the overview shows it once
                // as P_zWO.
                const bool pushing = f_WerzActualValuesPos();
                const std::string actualDraught = pushing ? "PzWO" : "PZ,W";
                for (const char* block : {"PWTAT_", "DBED_", "SDBED_", "VDBED_", "TBED_", "ZTBED_"}) {
                    const auto symbol = keys.find(std::string(block) + "FOR");
                    if (symbol == keys.end() || symbol->second.empty()) continue;
                    const std::string shown = std::string(block) == "PWTAT_" ? actualDraught : symbol->second;
                    for (const auto& [load, column] : {std::pair{"VAL2", kNominal}, {"VAL1", kLowest}}) {
                        const auto value = keys.find(std::string(block) + load);
                        if (value == keys.end()) continue;
                        EXPECT_TRUE(shows(shown, column, value->second))
                            << block << load << "=" << value->second << " (" << symbol->second
                            << ") stands in no row of the overview\n"
                            << terminal << answer;
                        ++compared;
                    }
                }
                for (const auto& [key, symbol, column] :
                     {std::tuple{"WM2", std::string("wm"), kNominal}, {"WM1", std::string("wm"), kLowest},
                      {"PZW2", actualDraught, kNominal}, {"PZW1", actualDraught, kLowest}}) {
                    const auto value = keys.find(key);
                    if (value == keys.end()) continue;
                    EXPECT_TRUE(shows(symbol, column, value->second))
                        << key << "=" << value->second << " stands in no row of the overview\n"
                        << terminal << answer;
                    ++compared;
                }
            }
        } else {
            // One error line per case without a result.
            std::size_t lines = 0;
            for (std::size_t at = answer.find("ERROR="); at != std::string::npos; at = answer.find("ERROR=", at + 1))
                ++lines;
            ASSERT_GE(lines, vx::cases_not_computed().size()) << answer;
        }
        // The terminal's cases: graded where the tables grade them.
        for (int c = 0; c <= 123; ++c) {
            if (!f_CaseActive(c) || vx::case_not_computed(c)) continue;
            int grade = 0;
            const bool shown = vx::shown_condition_grade(c, grade_index::PressureCondition, 1, grade);
            const std::string word = !shown ? "nicht bewertet" : grade > 0 ? "erfüllt" : "NICHT erfüllt";
            const std::string head = "Fall " + std::to_string(c) + ":\n  Druck: ";
            const std::size_t at = terminal.find(head);
            if (at == std::string::npos) continue;
            const std::string line = terminal.substr(at + head.size(), terminal.find('\n', at + head.size()) - at - head.size());
            ASSERT_TRUE(line.ends_with(": " + word)) << "case " << c << ": " << line;
            ++compared;
        }
    }
};

// A name for a family member on the roads: its family, size, diameter,
// kind and flow scale ("stressed_5x6_D0.318_mixed_fan_x1.04").
std::string road_member_name(const std::string& family, const vx::test::FamilyMember& m)
{
    std::ostringstream n;
    n << family << "_" << m.strands << "x" << m.heaters << "_D" << m.chimneyD << (m.mixed ? "_mixed" : "")
      << (m.outletFan ? "_fan" : "") << "_x" << m.flowScale;
    return n.str();
}

// VX_ROAD_TEST=gas01, gas005, mixed01 or stressed: the members of that
// family of the bench that the full road run leaves out, alone (the gas
// families off the 0.05 m grid, every size; the stressed
// family every fourth flow scale and fifth millimetre, the band's ends
// kept); VX_ROAD_ONLY=stressed_5x6 narrows them by name.
std::vector<RoadProject> road_family(const std::string& family)
{
    using vx::test::FamilyMember;
    std::vector<FamilyMember> members;
    const auto off_grid = [](const FamilyMember& m) {
        return std::fabs(m.chimneyD * 20.0 - std::round(m.chimneyD * 20.0)) > 1e-6;
    };
    if (family == "gas01" || family == "gas005") {
        for (const FamilyMember& m : vx::test::gas_boiler_family(6, 6, family == "gas01" ? 0.01 : 0.005))
            if (off_grid(m)) members.push_back(m);
    } else if (family == "mixed01") {
        for (const FamilyMember& m : vx::test::mixed_family(4, 4, 0.01))
            if (off_grid(m)) members.push_back(m);
    } else if (family == "stressed") {
        members = vx::test::stressed_family(0.01, 4, 5);
    }
    std::vector<RoadProject> p;
    for (const FamilyMember& m : members)
        p.push_back({road_member_name(family, m), road_built([m] { vx::test::build_member(m); })});
    return p;
}

std::vector<RoadProject> road_projects()
{
    std::vector<RoadProject> p;
    const char* roadTest = std::getenv("VX_ROAD_TEST");
    if (roadTest && std::string(roadTest) != "all") return road_family(roadTest);
    const bool all = roadTest != nullptr;
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures) {
        const std::string name = std::string(f.file).substr(0, std::string(f.file).find('.'));
        if (!all && name != "example_house") continue;
        p.push_back({name,
                     [file = std::string(VX_FIXTURES_DIR) + "/projects/" + f.file](const std::string& to) {
                         fs::copy_file(file, to, fs::copy_options::overwrite_existing);
                     },
                     f.settings});
    }
    // Installations whose heat generator is chosen on the pages: every line
    // of the catalogue's boiler and stove lists, at its own output and at
    // four fifths of it.
    const std::pair<const char*, int> lists[] = {{"200510", 4},  {"200520", 14}, {"200540", 4}, {"200550", 4},
                                                 {"200551", 4},  {"200557", 4},  {"200559", 4}, {"200560", 4},
                                                 {"200570", 14}};
    for (const auto& [list, last] : lists) {
        for (int row = 1; row <= last; ++row) {
            try {
                (void)vx::test::catalogue_line("vbx_WRZ.TXT", list, row);
            } catch (const std::runtime_error&) {
                continue;
            }
            for (const double share : {1.0, 0.8}) {
                const std::string name = std::string("chosen_") + list + "_" + std::to_string(row) + (share < 1 ? "_x0.8" : "");
                if (!all && name != "chosen_200510_4_x0.8") continue;
                p.push_back({name, road_chosen_heater(list, row, share), vx::test::german_program});
            }
        }
    }
    // The example house as a user may leave it: its boiler switched to an
    // oil forced-draught burner with no type chosen from the list (and its
    // room-sealed air inlet left without size).
    p.push_back({"oil_burner_without_type", road_changed_house([](vx::test::PageJourney& j) {
                     j.open(page_id::Heater, 1);
                     j.pick(j.row_by_id(page_id::Heater, 6010), kCategoryOilForcedDraught);
                 }),
                 vx::test::german_program});
    if (!all) return p;
    using vx::test::FamilyMember;
    // The families as the bench has them: every size of the gas family
    // (1-6 strands x 1-6 boilers), the mixed and the scaled family, and
    // members off the grid of the families' diameters.
    std::vector<std::pair<std::string, FamilyMember>> members;
    for (const FamilyMember& m : vx::test::gas_boiler_family(6, 6, 0.05)) members.push_back({"gas", m});
    for (const FamilyMember& m : vx::test::mixed_family()) members.push_back({"mixed", m});
    for (const FamilyMember& m : vx::test::scaled_family()) members.push_back({"scaled", m});
    for (double d : {0.213, 0.287, 0.333, 0.417}) {
        members.push_back({"offgrid", {3, 4, d}});
        members.push_back({"offgrid", {2, 3, d, true, true}});
        members.push_back({"offgrid", {1, 5, d}});
        members.push_back({"offgrid", {6, 4, d}});
    }
    for (const auto& [family, m] : members)
        p.push_back({road_member_name(family, m), road_built([m] { vx::test::build_member(m); })});
    p.push_back({"fan_that_cuts_out", road_built([] { vx::test::boilers_with_a_fan_that_cuts_out(250); })});
    return p;
}

// The result page of thirty heat generators: the overview's column of the
// thirtieth and every row of the longest tables (one row per heat
// generator) stand on the page as the result lists give them (the road
// test's page road, on the fullest installation the program allows). A
// failure shows the row and the page's rows from where it was looked for.
TEST_F(RoadTest, TheResultPageHoldsThirtyHeatGeneratorsAndEveryRow)
{
    const vx::test::ProjectFixture& f = vx::test::kProjectFixtures.back();
    ASSERT_EQ(std::string(f.file), "thirty_heaters.vbq");
    const RoadProject p{"thirty_heaters", [](const std::string& to) {
                            fs::copy_file(std::string(VX_FIXTURES_DIR) + "/projects/thirty_heaters.vbq", to,
                                          fs::copy_options::overwrite_existing);
                        },
                        f.settings};
    open_and_compute(p, saved(p));
    ASSERT_TRUE(ResultsValid);
    vx::test::recording_host_forms(backend);
    P_RegisterResultPages();
    P_FillPageTable(true);
    UiVisible = true;
    P_ResultTabStops(0);
    std::string types;
    P_ActiveResultTypes(types);
    std::size_t widest = 0;
    for (const char digit : types) {
        const int t = f_DigitValue(digit);
        SCOPED_TRACE(testing::Message() << "result type " << t);
        const auto screen = vx::read_result_rows(ResultLists[t][0], {vx::ResultMedium::Screen, 19, 1.0});
        const auto cells = page_cells(t);
        std::size_t g = 0;
        for (const vx::TResultRow& r : screen) {
            if (r.Kind != "G") continue;
            SCOPED_TRACE(testing::Message() << "row " << road_shown(r.Label));
            widest = std::max(widest, r.Cells.size());
            const std::size_t from = g;
            ASSERT_TRUE(page_row_follows(cells, r.Cells, g)) << "the page does not show the row's cells" << [&] {
                std::string d = "\nrow:";
                for (const auto& c : r.Cells) d += " [" + c + "]";
                for (std::size_t i = from; i < cells.size(); ++i) {
                    d += "\npage:";
                    for (const auto& c : cells[i]) d += " [" + c + "]";
                }
                return d;
            }();
        }
    }
    // A row with a cell for every heat generator, and a table with a row
    // for each.
    EXPECT_EQ(widest, 30u);
    EXPECT_EQ(mostGridRows, 30);
    std::printf("widest row: %zu cells, most rows of a grid: %d\n", widest, mostGridRows);
}

TEST_F(RoadTest, EveryRoadShowsTheSameValuesAndGrades)
{
    int travelled = 0;
    const char* only = std::getenv("VX_ROAD_ONLY");
    for (const RoadProject& p : road_projects()) {
        if (only && p.name.rfind(only, 0) != 0) continue;
        travel(p);
        ++travelled;
        if (HasFailure()) break;
    }
    EXPECT_GT(travelled, 0) << "VX_ROAD_TEST or VX_ROAD_ONLY names no project";
    std::printf("projects on every road: %d (refused by the input check: %d, of them computed by a job: %d, errors "
                "the job named in notices: %d), values and grades compared: %zu, most rows of a result grid: %d\n",
                travelled, refusedProjects, refusedForRoomsOnly, computedWithNotices, compared, mostGridRows);
    std::printf("heat generators' actual values on the page and in the proof: %d multi-inlet projects, %d rows; on "
                "the page at the lowest heat output: %d projects, %d rows\n",
                actualValueProjects, actualValueRows, actualValueProjectsLowest, actualValueRowsLowest);
}

} // namespace
