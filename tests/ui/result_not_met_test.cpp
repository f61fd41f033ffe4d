// "Why not met" on the result page against the marks of the result tables,
// over the committed project fixtures and a sample of both multi-inlet
// families: for every result type the sentences name exactly the graded
// conditions whose mark in the table the page shows is "not met", and each
// names the figure that table shows where the condition misses most.
#include "calc/calc_service.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/run/compute_all.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"
#include "shell/start/startup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/result_not_met.h"

#include "support/boiler_families.h"
#include "support/env_testing.h"
#include "support/fixture_root_test.h"
#include "support/fixtures_x99a.h"
#include "support/language_files.h"
#include "support/program_language.h"
#include "support/room_sealed_boilers.h"

#include "../calc/run/run_projects.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace ri = result_index;

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string f;
    while (std::getline(in, f, ';')) out.push_back(f);
    if (!line.empty() && line.back() == ';') out.emplace_back();
    return out;
}

// What a table shows not met: per condition (value index) the text of the
// lowest value cell beside a failing mark; "" where the row shows marks
// only (the overview).
using Shown = std::map<int, std::string>;

void take(Shown& shown, int value, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].rfind("#-", 0) != 0) continue;
        std::string figure = i > 0 && cells[i - 1].rfind('#', 0) != 0 ? cells[i - 1] : "";
        auto it = shown.find(value);
        if (it == shown.end())
            shown[value] = figure;
        else if (!figure.empty() && (it->second.empty() || f_StrToReal(figure) < f_StrToReal(it->second)))
            it->second = figure;
    }
}

// The single-inlet tables: each graded row has its export copy under the
// key of its condition.
int condition_of_key(const std::string& key)
{
    const std::pair<const char*, int> keys[] = {
        {"$Druckbedingung", ri::PressureCondition},
        {"$UnterdruckZumAufstellraum", ri::DraughtOverRoomPressure},
        {"$AbgasaustrittstemperaturAbk", ri::DraughtOverMinimum},
        {"$DruckreserveAnAbgaseinfuehrungAbk", ri::PressureReserve},
        {"$DruckreserveImVerbindungsstueckAbk", ri::PressureReserve},
        {"$Temperaturbedingung", ri::TemperatureCondition},
        {"$AusreichendeGeschwindigkeitAbk", ri::VelocityCondition},
    };
    for (const auto& [k, v] : keys)
        if (key == k) return v;
    return -1;
}

// The condition of a row of the multi-inlet overview by its label, and of
// every row of the multi-inlet section tables by their type.
int condition_of_overview_row(const std::string& label)
{
    if (label == vx::text(2373)) return ri::TemperatureCondition;
    if (label == vx::text(2470)) return ri::DraughtOverRoomPressure;
    if (label == vx::text(40)) return ri::VelocityCondition;
    return -1;
}
int condition_of_multi_type(int t)
{
    switch (t) {
    case result_type::TemperatureCondition: return ri::TemperatureCondition;
    case result_type::InletNegativePressure: return ri::DraughtOverRoomPressure;
    case result_type::VelocityCondition: return ri::VelocityCondition;
    default: return -1;
    }
}

// The lines of the page's table of type t (screen lines and the export
// copies, which repeat a screen row behind its key).
Shown shown_not_met(int t, bool single)
{
    Shown shown;
    for (const std::string& line : ResultLists[t][0]) {
        if (line.empty()) continue;
        std::vector<std::string> f = fields(line);
        if (single) {
            // "$key;G;label;grade;cells..."
            if (line[0] != '$' || f.size() < 4 || f[1] != "G") continue;
            const int v = condition_of_key(f[0]);
            if (v >= 0) take(shown, v, {f.begin() + 4, f.end()});
            continue;
        }
        if (line[0] == '$') continue;
        if (f[0] == "*BG") f[0] = "G";
        if (f[0] != "G" || f.size() < 3) continue;
        const int v = t == result_type::Overview ? condition_of_overview_row(f[1]) : condition_of_multi_type(t);
        if (v >= 0) take(shown, v, {f.begin() + 3, f.end()});
    }
    return shown;
}

struct Project {
    std::string name;
    std::function<bool()> open;
};

std::vector<Project> projects()
{
    std::vector<Project> p;
    const std::string folder = std::string(VX_FIXTURES_DIR) + "/projects";
    for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures)
        p.push_back({f.file, [&f, folder] { return vx::test::open_project_fixture(f, folder); }});
    // A chimney that cannot give the draught the boiler needs, a narrow
    // chimney for twelve boilers, three room-sealed fan boilers.
    const std::pair<const char*, std::function<void()>> built[] = {
        {"gas boiler asking 400 Pa", [] { vx::test::gas_boiler_20kw(400); }},
        {"gas 3x4 D 0.15", [] { vx::test::gas_boiler_strands(3, 4, 0.15, 3.0); }},
        {"room-sealed 3", [] { vx::test::room_sealed_condensing_boilers(3); }},
    };
    for (const auto& [name, build] : built)
        p.push_back({name, [build] {
                         vx::test::reset_engine_project();
                         build();
                         return true;
                     }});
    // A spread of the gas family of two strands and more and of the mixed
    // family: sizes, diameters and the outlet fan vary.
    int i = 0;
    for (const vx::test::FamilyMember& m : vx::test::gas_boiler_family(5, 6, 0.05))
        if (m.strands >= 2 && i++ % 23 == 11)
            p.push_back({"gas " + std::to_string(m.strands) + "x" + std::to_string(m.heaters) + " D " +
                             std::to_string(m.chimneyD),
                         [m] {
                             vx::test::build_member(m);
                             return true;
                         }});
    i = 0;
    for (const vx::test::FamilyMember& m : vx::test::mixed_family())
        if (i++ % 11 == 0)
            p.push_back({"mixed " + std::to_string(m.strands) + "x" + std::to_string(m.heaters) + " D " +
                             std::to_string(m.chimneyD) + (m.outletFan ? " fan" : ""),
                         [m] {
                             vx::test::build_member(m);
                             return true;
                         }});
    return p;
}

using NotMet = vx::test::FixtureRootTest;

// Faults this holds against: a multi-inlet overview explained by the
// pressure condition, which no multi-inlet table grades (the thirty
// boilers: "short by 0.1 Pa" beside a grid of met pressure marks); an
// explanation from a case or an item the table does not show (a
// temperature variant's case of a single-inlet type, a multi-inlet type
// explained by the cases of all types); an amount other than the table's.
TEST_F(NotMet, TheSentencesNameTheConditionsTheTableMarksNotMetWithItsFigures)
{
    int explained = 0;
    for (const Project& project : projects()) {
        SCOPED_TRACE(project.name);
        P_ResetProject();
        ASSERT_TRUE(project.open());
        f_ComputeAll(false, "");
        ASSERT_TRUE(ResultsValid);
        const bool single = f_IsEFBCalc();
        for (int t = 0; t <= 40; ++t) {
            SCOPED_TRACE("result type " + std::to_string(t));
            const std::vector<vx::TNotMet> said = vx::not_met_conditions(t);
            if (ResultGrades[t] >= 0) {
                EXPECT_TRUE(said.empty()) << vx::not_met_text(t);
                continue;
            }
            const Shown shown = shown_not_met(t, single);
            std::set<int> saidValues;
            for (const vx::TNotMet& n : said) saidValues.insert(n.Value);
            std::set<int> shownValues;
            for (const auto& [v, figure] : shown) shownValues.insert(v);
            EXPECT_EQ(saidValues, shownValues) << vx::not_met_text(t);
            for (const vx::TNotMet& n : said) {
                const auto it = shown.find(n.Value);
                if (it == shown.end() || it->second.empty()) continue;
                const std::string figure = it->second.substr(it->second[0] == '-' ? 1 : 0);
                const std::string sentence = vx::not_met_sentence(n);
                EXPECT_NE(sentence.find(figure + " "), std::string::npos)
                    << "the table shows " << it->second << ": " << sentence;
                ++explained;
            }
        }
    }
    // The sample holds failed conditions with figures to compare.
    EXPECT_GT(explained, 0);
}


// A sentence of a multi-inlet run names its load case as the table that
// shows the case names it: the one-alone cases of tables (c) and (d) and
// the case of table (e) by their heat generator, not as the nominal load
// (the fault: every multi-inlet case read "Nennlast"); the cases of every
// heat generator at its lowest output are the part load only where one
// states a lowest output. German and English, through the language files.
TEST_F(NotMet, AMultiInletSentenceNamesItsCaseAsItsTableDoes)
{
    struct Row {
        int c;
        bool minimalLoad; // heat generator 1 states a lowest output
        const char* german;
        const char* english;
    } const rows[] = {
        {1, false, "Nennlast", "Nominal load"},
        {2, false, "Nennlast", "Nominal load"},
        {2, true, "Teillast", "Part load"},
        {0, true, "Teillast", "Part load"},
        {4 * 2, false, "nur Feuerst\xE4tte 2 bei Nennw\xE4rmeleistung (c)",
         "only heat generator 2 at nominal heat output (c)"},
        {4 * 2 + 1, true, "nur Feuerst\xE4tte 2 bei kleinster W\xE4rmeleistung (d)",
         "only heat generator 2 at the lowest heat output (d)"},
        {4 * 3 + 2, false, "alle Feuerst\xE4tten au\xDF" "er 3 bei Nennw\xE4rmeleistung",
         "every heat generator but 3 at nominal heat output"},
        {4 * 3 + 3, true, "Feuerst\xE4tte 3 bei kleinster, die \xFC" "brigen bei Nennw\xE4rmeleistung (e)",
         "heat generator 3 at the lowest, the others at nominal heat output (e)"},
    };
    ProgramFolder = prog;
    std::string error;
    ASSERT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
    for (const Row& r : rows) {
        SCOPED_TRACE("case " + std::to_string(r.c));
        vx::test::gas_boiler_strands(1, 3, 0.2, 3.0, true);
        ASSERT_FALSE(f_IsEFBCalc());
        EDaten.WerzE[f_WerzSetOfLetter(1)].QNminAngegeben = r.minimalLoad ? vx::test::yes() : vx::test::no();
        for (const int language : {1, 2}) {
            ASSERT_TRUE(vx::test::speak_language(prog, language));
            const std::string sentence =
                vx::not_met_sentence({result_index::PressureCondition, 1, r.c, -1.5});
            const std::string named = std::string(", ") + (language == 1 ? r.german : r.english) + ")";
            EXPECT_NE(sentence.find(named), std::string::npos) << sentence;
        }
    }
}

} // namespace
