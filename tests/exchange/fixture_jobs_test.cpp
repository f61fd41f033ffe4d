// The project fixtures put through a job: a project that computes when the
// program opens it computes the same when a job READs it (same verdict, same
// values), and a damaged one is refused with reasons that are clean text in
// the program's language.
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/topology/letter_sets.h"
#include "core/base/cp1252.h"
#include "core/files/file_load_save.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/exchange_service.h"
#include "exchange/text_export.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/heater_callbacks.h"
#include "chimney/pages/product_pages.h"
#include "chimney/product_rules.h"
#include "core/records/flue_items.h"
#include "shell/project/current_items.h"
#include "support/catalogue_lines.h"
#include "pages/check_list.h"
#include "shell/shell_service.h"
#include "shell/start/startup.h"
#include "support/damaged_projects.h"
#include "support/env_testing.h"
#include "support/fixtures_b98b.h"
#include "support/fixtures_x99a.h"
#include "support/installation_builders.h"
#include "support/language_files.h"
#include "support/program_language.h"
#include "support/project_builder.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using vx::testing::slurp;
using vx::testing::write_whole;

namespace {

// What a run leaves to compare: validity, the answer's overall grade and the
// conditions' values of every active case at every flue item.
struct TRunFacts {
    bool valid = false;
    std::int32_t erg = 0;
    std::vector<double> values;
};

TRunFacts facts_of_run()
{
    TRunFacts f;
    f.valid = ResultsValid != 0;
    if (f.valid) {
        P_CollectAutomatResult();
        f.erg = AutomatGrades[kErg];
    }
    constexpr int kQuantities[] = {result_index::Draught,
                                   result_index::RequiredDraught,
                                   result_index::InnerWallTemperatureTop,
                                   result_index::LimitTemperature,
                                   result_index::MeanVelocity,
                                   result_index::MinimumVelocity,
                                   result_index::PressureCondition,
                                   result_index::TemperatureCondition};
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c) || !BDaten.Ber[c].Berechnet) continue;
        for (int q : kQuantities)
            for (int a = 1; a <= 95; ++a) f.values.push_back(BDaten.Ber[c].ItemErg[q][a]);
    }
    return f;
}

// How many values two runs of the same size give differently, bit for bit
// (not a number on both sides is the same), and the first of them.
std::size_t values_differing(const TRunFacts& a, const TRunFacts& b, std::string* first = nullptr)
{
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.values.size() && i < b.values.size(); ++i) {
        const double x = a.values[i], y = b.values[i];
        if ((std::isnan(x) && std::isnan(y)) || x == y) continue;
        if (differ++ == 0 && first)
            *first = "value " + std::to_string(i) + ": " + std::to_string(x) + " against " + std::to_string(y);
    }
    return differ;
}

// The job's run is the page's: the same validity, overall grade and every
// value bit for bit.
void expect_same_run(const TRunFacts& job, const TRunFacts& page)
{
    EXPECT_EQ(job.valid, page.valid);
    EXPECT_EQ(job.erg, page.erg);
    ASSERT_EQ(job.values.size(), page.values.size());
    std::string first;
    EXPECT_EQ(values_differing(job, page, &first), 0u) << first;
}

class FixtureJobs : public vx::testing::ProgramRootTest {
protected:
    // The loop's folder, made by the first fresh engine.
    std::string common() const { return root + "/Common Automat"; }

    // A fresh engine under the fixture's settings, with the design tables
    // its modules read.
    void fresh_engine(const vx::test::ProjectFixture& fixture) { fresh_engine(fixture.settings); }
    void fresh_engine(void (*settings)())
    {
        fs::create_directories(common());
        vx::test::reset_engine_project();
        P_SetProgramFolder();
        settings();
        vx::gCeramicLiner.TablesFolder = std::string(VX_SOURCE_DIR) + "/data/tessmar";
        ASSERT_TRUE(vx::trol_load_design_tables(vx::test::kSampleTablesFolder));
    }

    // The language files compiled into the program folder, read as the
    // program reads them, not the tests' stand-ins.
    void use_language_files()
    {
        ProgramFolder = prog;
        std::string error;
        ASSERT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
    }

    // The program speaks the language (1 German, 2 English).
    void speak(int language)
    {
        ASSERT_TRUE(vx::test::speak_language(prog, language));
    }

    // The loop's answer to a job that reads the named project of the common
    // folder.
    // draft: the job asks for the 2013 draft of the multi-inlet method
    // (a job's own switch decides it, not the project's settings).
    std::string answer_to_read(const std::string& file, bool draft = false)
    {
        return answer_to_job(std::string(draft ? "[Program]\nVBXFUNC1=00001000\n" : "") + "[Project]\nREAD=" + file + "\n");
    }

    // The job's ERROR lines: what it refuses or could not compute.
    static std::string errors(const std::string& answer)
    {
        std::string lines;
        for (std::size_t p = answer.find("ERROR="); p != std::string::npos; p = answer.find("ERROR=", p + 1))
            lines += answer.substr(p, answer.find('\n', p) - p + 1);
        return lines;
    }

    // Retypes the own inner diameter of each flue product in use of a
    // project on its page and by a job and expects the opened project's run
    // from both; returns how many products it compared. file: the project
    // in the loop's folder; settings: the program's; sets: how many data
    // sets of the chimney and of the connecting pieces (the first ones).
    int retype_each_product(const std::string& file, void (*settings)(), int sets)
    {
        int compared = 0;
        const std::string source = common() + "/" + file;
        fresh_engine(settings);
        if (!f_LoadFile(source, '-', false)) {
            ADD_FAILURE() << "not opened: " << file;
            return 0;
        }
        const bool draft = f_UseEN133842Draft();
        const std::string job = std::string(draft ? "[Program]\nVBXFUNC1=00001000\n" : "") + "[Project]\nREAD=" + file;
        f_ComputeAll(false, "");
        const TRunFacts opened = facts_of_run();
        // The products in use: the chimney's data sets, then the connecting
        // pieces' (data set n at item n + 33), each with its letters.
        std::vector<std::pair<int, std::string>> items;
        for (int n = 1; n <= EDaten.E2B.SManEN && n <= std::min(33, sets); ++n)
            if (!EDaten.E2B.SManES[n].Text.empty()) items.emplace_back(n, EDaten.E2B.SManES[n].Text);
        for (int n = 1; n <= EDaten.E2B.VManEN && n <= std::min(62, sets); ++n)
            if (!EDaten.E2B.VManES[n].Text.empty()) items.emplace_back(n + 33, EDaten.E2B.VManES[n].Text);
        EXPECT_FALSE(items.empty()) << file;
        // What the job refuses of the project as it reads it (a project the
        // input check finds wanting, cases that do not balance), the same
        // with a value retyped.
        fresh_engine(settings);
        const std::string asRead = errors(answer_to_job(job + "\n"));
        for (const auto& [a, letters] : items) {
            SCOPED_TRACE("item " + std::to_string(a));
            const bool connector = vx::flue_items::connector(a);
            // On the page: the project opened, the diameter retyped as it
            // stands, computed.
            fresh_engine(settings);
            if (!f_LoadFile(source, '-', false)) return compared;
            CurrentAKItem = a;
            const int section = f_AKManFlueSection(a);
            TZahl& d = EDaten.AKManE[a].QS[section].QX;
            const double value = d.Value;
            vx::test::typed(d, value);
            if (connector) P_OnInnerSectionChanged();
            else P_ChimneySectionChanged();
            f_ComputeAll(false, "");
            {
                SCOPED_TRACE("page");
                expect_same_run(facts_of_run(), opened);
            }
            // By a job that reads the project and sets the same diameter.
            fresh_engine(settings);
            const std::string answer =
                answer_to_job(job + "\n[Chimney]\n" + (connector ? "ConnectorStructure=" : "ChimneyStructure=") +
                              f_ExpNumbersList(letters) + "\nLayer=" + std::to_string(section) + "\nD1=" +
                              f_RealToStr(value * 1000.0) + "\n");
            EXPECT_EQ(errors(answer), asRead) << answer;
            EXPECT_EQ(EDaten.AKManE[a].QS[section].QX.Value, value);
            {
                SCOPED_TRACE("job");
                expect_same_run(facts_of_run(), opened);
            }
            ++compared;
        }
        return compared;
    }

    // The loop's answer to a job of the given text, run in the common folder.
    std::string answer_to_job(const std::string& text)
    {
        vx::gAutomation.CommonFolder = common();
        ParameterAutomat = 2;
        AutomatRunning = 1;
        const std::string job = common() + "/vbx_autoimp1.txt";
        write_whole(job, text);
        f_AnswerLoopJob(job);
        AutomatRunning = 0;
        const std::string a = slurp(common() + "/vbx_autoexp1.txt");
        fs::remove(common() + "/vbx_autoexp1.txt");
        return a;
    }
};

TEST_F(FixtureJobs, AProjectComputesAsAJobReadAsItDoesWhenOpened)
{
    for (const vx::test::ProjectFixture& fixture : vx::test::kProjectFixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string source = std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file;
        // Opened and computed as the headless run does.
        fresh_engine(fixture);
        ASSERT_TRUE(f_LoadFile(source, '-', false));
        f_ComputeAll(false, "");
        const TRunFacts opened = facts_of_run();
        const bool draft = f_UseEN133842Draft();
        EXPECT_TRUE(opened.valid);
        // Read by a job into a fresh engine under the same settings.
        fresh_engine(fixture);
        fs::copy_file(source, common() + "/" + fixture.file, fs::copy_options::overwrite_existing);
        const std::string a = answer_to_read(fixture.file, draft);
        EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
        const TRunFacts job = facts_of_run();
        EXPECT_EQ(job.valid, opened.valid);
        EXPECT_EQ(job.erg, opened.erg);
        EXPECT_NE(a.find("ERG=" + std::to_string(opened.erg) + "\r\n"), std::string::npos) << a;
        ASSERT_EQ(job.values.size(), opened.values.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < job.values.size(); ++i) {
            const double x = job.values[i], y = opened.values[i];
            const bool same = (std::isnan(x) && std::isnan(y)) || x == y || std::fabs(x - y) <= 1e-9 * std::fabs(y);
            if (!same) ++differ;
        }
        EXPECT_EQ(differ, 0u) << "values differing of " << job.values.size();
    }
}

// A job computes by its own switch of the 2013 draft, not by the project's:
// where the two differ, the answer says which rule it applied, in words; where
// they agree, it says nothing of it.
TEST_F(FixtureJobs, TheAnswerNamesTheDraftRuleWhereTheJobDiffersFromTheProject)
{
    use_language_files();
    speak(1);
    const std::string byDraft = "Berechnet nach dem Entwurf 2013", withoutDraft = "Berechnet ohne den Entwurf 2013";
    for (const vx::test::ProjectFixture& fixture : vx::test::kProjectFixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string source = std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file;
        fresh_engine(fixture);
        ASSERT_TRUE(f_LoadFile(source, '-', false));
        const bool own = f_ProjectUsesEN133842Draft();
        fs::copy_file(source, common() + "/" + fixture.file, fs::copy_options::overwrite_existing);
        for (const bool draft : {false, true}) {
            SCOPED_TRACE(draft ? "job sets VBXFUNC1" : "job without VBXFUNC1");
            speak(1);
            fixture.settings();
            const std::string a = vx::cp1252_to_utf8(answer_to_read(fixture.file, draft));
            EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
            const std::size_t by = a.find("NOTICE=" + byDraft), without = a.find("NOTICE=" + withoutDraft);
            if (draft == own) {
                EXPECT_EQ(by, std::string::npos) << a;
                EXPECT_EQ(without, std::string::npos) << a;
            } else {
                EXPECT_EQ(by != std::string::npos, draft) << a;
                EXPECT_EQ(without != std::string::npos, !draft) << a;
            }
        }
    }
}

// A job that reads a valid project and sets a key of [Chimney] (in each of
// its forms, or an empty section, after a save of the project read) still
// computes the project: what it read is complete, the section adds to it.
TEST_F(FixtureJobs, AJobThatEditsTheProjectItReadComputesIt)
{
    const char* const edits[] = {
        "[Chimney]\n",
        "[Chimney]\nHOptimize=1\n",
        "[Abgasanlage]\nHOPTI=1\n",
        "[Abgasanlage]\nHoeheOptimieren=1\n",
        // a value the project holds (the flow safety coefficient) and the
        // block of the first heat generator opened alone
        "[Chimney]\nSE=1.5\nFEU=1\n",
        "[Project]\nSAVE=saved.vbq\n[Chimney]\nHOptimize=1\n[Address1]\n[Abgasanlage]\nHOPTI=1\n",
    };
    for (const vx::test::ProjectFixture& fixture : vx::test::kProjectFixtures) {
        SCOPED_TRACE(fixture.file);
        const std::string source = std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file;
        fresh_engine(fixture);
        fs::copy_file(source, common() + "/" + fixture.file, fs::copy_options::overwrite_existing);
        const std::string plain = answer_to_read(fixture.file);
        ASSERT_EQ(plain.find("ERROR="), std::string::npos) << plain;
        const std::string erg = plain.substr(plain.find("ERG="), plain.find('\r', plain.find("ERG=")) - plain.find("ERG="));
        for (const char* edit : edits) {
            SCOPED_TRACE(edit);
            fresh_engine(fixture);
            const std::string a = answer_to_job("[Project]\nREAD=" + std::string(fixture.file) + "\n" + edit);
            EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
            EXPECT_NE(a.find(erg + "\r\n"), std::string::npos) << a;
        }
    }
}

// A job that changes a heat generator's output, fuel or CO2 content and
// leaves the values that follow from them to the program (heat input,
// flue-gas mass flow, combustion air) gets those values as the heat-generator
// page gives them after the same typed change, and the same run; a value the
// job gives itself (heat input, mass flow) stays as given, as a typed one
// does on the page. Each fixture whose first heat generator is sized by its
// output (the masonry heater's output follows from its surface), entered by
// hand or chosen from the catalogue (the example house: the sheet's values
// follow the output), and three projects a user makes of them on the page
// and saves, whose first heat generator is a catalogue appliance: the
// example house's boiler set to 24 kW (its sheet says 30 kW), the boiler
// beside the stove replaced by the catalogue's 24 kW condensing boiler, and
// the thirty boilers by the catalogue's 24 kW boiler set to 20 kW.
TEST_F(FixtureJobs, AJobThatChangesAHeatGeneratorDerivesWhatThePageDerives)
{
    struct Change {
        const char* name;
        // the job's line for the heat generator's value
        std::string (*line)(const TWerzE& w);
        // the same change typed on the heat-generator page
        void (*typed)(TWerzE& w);
    };
    static const auto other_fuel = [](const TWerzE& w) {
        Arr<std::uint8_t, 1, 21> codes{};
        P_KategorieFuelCodes(w.Kategorie.Code, codes);
        for (int i = 1; i <= 21; ++i)
            if (codes[i] != 0 && codes[i] != w.Brennstoff.Code) return int(codes[i]);
        return w.Brennstoff.Code;
    };
    static const auto number = [](double x) { return f_RealToStr(x); };
    const Change changes[] = {
        {"heat output 80 %", [](const TWerzE& w) { return "QN=" + number(std::round(w.QN[2].Value * 8.0) / 10.0); },
         [](TWerzE& w) {
             vx::test::typed(w.QN[2], std::round(w.QN[2].Value * 8.0) / 10.0);
             P_WerzQNChanged();
         }},
        {"another fuel", [](const TWerzE& w) { return "BST=" + std::to_string(other_fuel(w)); },
         [](TWerzE& w) {
             vx::test::chosen(w.Brennstoff, other_fuel(w));
             P_WerzFuelChosen();
         }},
        {"CO2 content 1 point lower",
         [](const TWerzE& w) { return "CO2W=" + number(std::round(w.Co2W[2].Value * 1000.0) / 10.0 - 1.0); },
         [](TWerzE& w) {
             vx::test::typed(w.Co2W[2], (std::round(w.Co2W[2].Value * 1000.0) / 10.0 - 1.0) / 100.0);
             P_WerzResultsInvalid();
         }},
        {"heat input given", [](const TWerzE& w) { return "QF=" + number(std::round(w.QF[2].Value * 11.0) / 10.0); },
         [](TWerzE& w) {
             vx::test::typed(w.QF[2], std::round(w.QF[2].Value * 11.0) / 10.0);
             P_WerzResultsInvalid();
         }},
        {"mass flow given", [](const TWerzE& w) { return "MW=" + number(std::round(w.mW[2].Value * 11000.0) / 10.0); },
         [](TWerzE& w) {
             // in g/s as the job gives it, converted as the job converts it
             vx::test::typed(w.mW[2], std::round(w.mW[2].Value * 11000.0) / 10.0 * 0.001);
             P_WerzResultsInvalid();
         }},
    };
    // The first heat generator's values that follow from the others.
    const auto derived = [] {
        const TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
        std::vector<double> v;
        for (const TZahl* z : {&w.QN[2], &w.QF[2], &w.Eta[2], &w.Co2W[2], &w.O2W[2], &w.mW[2], &w.VW[2],
                               &w.VbrLuft[2], &w.mVbrLuft[2], &w.Beta})
            v.push_back(z->Value);
        return v;
    };
    // The heat generator of a data set chosen from the generic maker's
    // catalogue list as the page chooses it, and its output typed. A line
    // without a combustion-air connection drops the one a room-sealed
    // installation has: the user ticks it again on the spigot page and types
    // the outer pipe of the concentric connection around the outlet, 200 mm.
    static const auto catalogue_type = [](int set, const char* list, int row) {
        TWerzE& w = EDaten.WerzE[set];
        vx::test::chosen(w.Hersteller, 5);
        vx::test::choose_heater_type(set, list, row);
        if (EDaten.KonzepE.Luftversorgung.Code == 2 && w.WLAVorh.Code != 2) {
            w.WLAVorh.Code = 2;
            P_WerzSpigotChanged();
            w.QS[2] = vx::test::round_section(0.2);
            P_WerzSpigot1Limited();
        }
    };
    static const auto output = [](int set, double kW) {
        CurrentWerz = set;
        vx::test::typed(EDaten.WerzE[set].QN[2], kW);
        P_WerzQNChanged();
    };
    struct Project {
        const vx::test::ProjectFixture& fixture;
        const char* saved; // the project changed on the page and saved, or null
        void (*change)(int set);
    };
    const auto& f = vx::test::kProjectFixtures;
    const Project projects[] = {
        {f[0], nullptr, nullptr},
        {f[1], nullptr, nullptr},
        {f[2], nullptr, nullptr},
        {f[3], nullptr, nullptr},
        {f[4], nullptr, nullptr},
        {f[0], "house_24kW.vbq", [](int set) { output(set, 24); }},
        {f[1], "catalogue_condensing.vbq", [](int set) { catalogue_type(set, "200570", 2); }},
        {f[4], "catalogue_thirty.vbq",
         [](int set) {
             catalogue_type(set, "200540", 3);
             output(set, 20);
         }},
    };
    int compared = 0, catalogue = 0;
    for (const Project& project : projects) {
        const vx::test::ProjectFixture& fixture = project.fixture;
        std::string file = fixture.file, source = std::string(VX_FIXTURES_DIR) + "/projects/" + file;
        SCOPED_TRACE(project.saved ? project.saved : fixture.file);
        fresh_engine(fixture);
        ASSERT_TRUE(f_LoadFile(source, '-', false));
        const int set = f_WerzSetOfLetter(1);
        ASSERT_GE(set, 1);
        if (project.saved) {
            project.change(set);
            ASSERT_TRUE(f_WerzHasMakerType(set));
            file = project.saved;
            source = common() + "/" + file;
            ASSERT_TRUE(f_SaveFile(source, '.', false));
        }
        if (f_WerzHasMakerType(set)) ++catalogue;
        if (!f_WerzSizedByQN(set) || EDaten.WerzE[set].QN[2].State == 129) continue;
        const auto opened = std::make_unique<TWerzE>(EDaten.WerzE[set]);
        // The job names the heat generators of the data set the page edits
        // (the thirty heaters share one).
        // A block opened by a job states no minimal load unless the job says
        // it has one (LAST=1); the nominal load's value follows (LAST=2).
        const std::string block = "FEU=" + f_ExpNumbersList(EDaten.E2B.WerzES[set].Text) + "\n" +
                                  (EDaten.WerzE[set].QNminAngegeben.Code == 2 ? "LAST=1\nLAST=2\n" : "");
        if (!project.saved) fs::copy_file(source, common() + "/" + file, fs::copy_options::overwrite_existing);
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            // On the page: the project opened, the value typed, computed.
            fresh_engine(fixture);
            ASSERT_TRUE(f_LoadFile(source, '-', false));
            CurrentWerz = set;
            change.typed(EDaten.WerzE[set]);
            f_ComputeAll(false, "");
            const TRunFacts page = facts_of_run();
            const std::vector<double> pageValues = derived();
            // By a job that reads the project and sets the value, under the
            // project's own rule of the 2013 draft (a job's is its switch).
            const bool draft = f_UseEN133842Draft();
            fresh_engine(fixture);
            const std::string a = answer_to_job(std::string(draft ? "[Program]\nVBXFUNC1=00001000\n" : "") +
                                                "[Project]\nREAD=" + file + "\n[Chimney]\n" + block +
                                                change.line(*opened) + "\n");
            EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
            const TRunFacts job = facts_of_run();
            const std::vector<double> jobValues = derived();
            const char* names[] = {"QN", "QF", "Eta", "CO2", "O2", "mW", "VW", "VbrLuft", "mVbrLuft", "Beta"};
            for (std::size_t i = 0; i < jobValues.size(); ++i)
                EXPECT_EQ(std::memcmp(&jobValues[i], &pageValues[i], sizeof(double)), 0)
                    << names[i] << ": job " << jobValues[i] << ", page " << pageValues[i];
            expect_same_run(job, page);
            ++compared;
        }
    }
    EXPECT_GE(compared, 7 * int(std::size(changes)));
    EXPECT_EQ(catalogue, 4);
}

// A job that changes a value of a catalogue chimney product or connecting
// piece (its diameter, wall thickness or roughness) gets the run the
// product page gives after the same typed change. The projects are those a
// user makes on the pages and saves: the example house with a catalogue
// chimney or connecting piece chosen from the generic maker's list, and the
// thirty boilers on a catalogue chimney. The job takes the product's
// catalogue copy from the project it reads, so a value it leaves alone is
// the opened project's.
TEST_F(FixtureJobs, AJobThatChangesAFlueProductComputesWhatThePageComputes)
{
    // The wall's thickness as the product page shows it: the jacket's or
    // the first layer's.
    static const auto thickness = [](TAKManE& p, int s) -> TZahl& {
        return p.MArt[s].Code == 2 ? p.Mantel[s].Dicke : p.Schicht(s, 1).Dicke;
    };
    struct Change {
        const char* name;
        const char* key; // the job's key; its value in mm
        TZahl& (*field)(TAKManE& p, int section);
        double delta; // m added to the project's value
        bool section; // a row of the cross-section, else of the wall
    };
    const Change changes[] = {
        {"inner diameter 20 mm wider", "D1", [](TAKManE& p, int s) -> TZahl& { return p.QS[s].QX; }, 0.02, true},
        {"wall 1 mm thicker", "Thickness", thickness, 0.001, false},
        {"roughness 2 mm more", "Rugosity", [](TAKManE& p, int s) -> TZahl& { return p.IWRauh[s]; }, 0.002, false},
    };
    // A product line of the generic maker's list chosen for the item as its
    // page chooses it.
    static const auto chimney = [](int line, std::int32_t category, double d) {
        const int a = f_SManSetOfLetter(1);
        CurrentAKItem = a;
        vx::test::choose_flue_product(a, vx::test::catalogue_line("vbx_SCH.TXT", "100051", line), category, d);
        return a;
    };
    static const auto connecting = [](int line, std::int32_t category, double d) {
        const int a = f_VManSetOfLetter(1);
        CurrentAKItem = a;
        vx::test::choose_flue_product(a, vx::test::catalogue_line("vbx_SCH.TXT", "100051", line), category, d);
        return a;
    };
    struct Project {
        const vx::test::ProjectFixture& fixture;
        const char* saved;
        int (*choose)(); // the item chosen; its index
        // the page's routines after a typed cross-section and wall value
        void (*sectionTyped)();
        void (*wallTyped)();
    };
    const auto& f = vx::test::kProjectFixtures;
    const Project projects[] = {
        {f[0], "catalogue_chimney.vbq", [] { return chimney(4, 36000, 0.16); }, P_ChimneySectionChanged,
         P_InputChanged},
        {f[0], "catalogue_connecting_piece.vbq", [] { return connecting(1, 30001, 0.13); },
         P_OnInnerSectionChanged, P_ClearModuleResults1},
        {f[4], "thirty_on_catalogue_chimney.vbq", [] { return chimney(1, 30001, 0.45); }, P_ChimneySectionChanged,
         P_InputChanged},
    };
    int compared = 0;
    for (const Project& project : projects) {
        const vx::test::ProjectFixture& fixture = project.fixture;
        SCOPED_TRACE(project.saved);
        fresh_engine(fixture);
        ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file, '-', false));
        const int a = project.choose();
        ASSERT_TRUE(f_AKManHasMakerType(a));
        const std::string source = common() + "/" + project.saved;
        ASSERT_TRUE(f_SaveFile(source, '.', false));
        const bool connector = vx::flue_items::connector(a);
        const int section = f_AKManFlueSection(a);
        const std::string letters =
            f_ExpNumbersList(connector ? EDaten.E2B.VManES[a - 33].Text : EDaten.E2B.SManES[a].Text);
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            // On the page: the project opened, the value typed, computed.
            fresh_engine(fixture);
            ASSERT_TRUE(f_LoadFile(source, '-', false));
            CurrentAKItem = a;
            TZahl& typed = change.field(EDaten.AKManE[a], section);
            const double value = std::round((typed.Value + change.delta) * 1e4) / 1e4;
            vx::test::typed(typed, value);
            (change.section ? project.sectionTyped : project.wallTyped)();
            f_ComputeAll(false, "");
            const TRunFacts page = facts_of_run();
            // By a job that reads the project and sets the value.
            const bool draft = f_UseEN133842Draft();
            fresh_engine(fixture);
            const std::string answer = answer_to_job(
                std::string(draft ? "[Program]\nVBXFUNC1=00001000\n" : "") + "[Project]\nREAD=" + project.saved +
                "\n[Chimney]\n" + (connector ? "ConnectorStructure=" : "ChimneyStructure=") + letters +
                "\nLayer=" + std::to_string(section) + "\n" + change.key + "=" + f_RealToStr(value * 1000.0) + "\n");
            EXPECT_EQ(answer.find("ERROR="), std::string::npos) << answer;
            EXPECT_EQ(change.field(EDaten.AKManE[a], section).Value, value);
            const TRunFacts job = facts_of_run();
            expect_same_run(job, page);
            ++compared;
        }
    }
    EXPECT_EQ(compared, int(std::size(projects) * std::size(changes)));
}

// Retyping a flue product's own inner diameter on its page, or setting the
// same diameter by a job that reads the project, changes nothing: both
// compute what the opened project computes, for every product in use of
// every fixture. The page's edit takes over what the product's catalogue
// copy still marks as to be taken over, and the job copies the product over
// its catalogue copy; so the saved catalogue copy has to be what choosing
// the product leaves, or the two roads part from the project.
TEST_F(FixtureJobs, RetypingAFlueProductsOwnValueChangesNothingOnThePageOrByAJob)
{
    int compared = 0;
    for (const vx::test::ProjectFixture& fixture : vx::test::kProjectFixtures) {
        SCOPED_TRACE(fixture.file);
        fresh_engine(fixture);
        fs::copy_file(std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file, common() + "/" + fixture.file,
                      fs::copy_options::overwrite_existing);
        compared += retype_each_product(fixture.file, fixture.settings, 62);
    }
    // Every fixture has a chimney and at least one connecting piece.
    EXPECT_GE(compared, 2 * int(vx::test::kProjectFixtures.size()));
}

// The same for every builder's project saved as a user's (its first chimney
// data set and first connecting piece).
TEST_F(FixtureJobs, RetypingAFlueProductsOwnValueChangesNothingInABuildersSavedProject)
{
    int compared = 0, n = 0;
    const auto program_defaults = [] {};
    for (const auto& [name, build] : vx::test::installation_builders()) {
        SCOPED_TRACE(name);
        fresh_engine(program_defaults);
        build();
        P_SetProgramFolder();
        const std::string file = "builder" + std::to_string(++n) + ".vbq";
        ASSERT_TRUE(vx::test::save_as_users_project(common() + "/" + file));
        compared += retype_each_product(file, program_defaults, 1);
    }
    EXPECT_GE(compared, 2 * n);
}

// A job that gives a heat generator another catalogue type, or another
// maker and one of its types, gets the appliance that choosing the same
// line on the heat-generator page gives: the new line's sheet in the
// catalogue copy, its values taken over and completed (part load, heat
// input, flue gas, air), its outlet; not the old sheet under a new name. An
// output given after the type stays, and the sheet's values follow it.
// The same run follows where the installation takes the appliance as it
// is; in a room-sealed one the new line brings no combustion-air
// connection, which the page's check asks for before it computes and a job
// leaves to its sender. Characteristic curves typed for the old appliance
// go with it: on both roads the type chosen brings its own.
TEST_F(FixtureJobs, AJobThatChoosesAnotherCatalogueTypeGetsWhatThePageGives)
{
    struct Case {
        const char* name;
        int fixture;       // in kProjectFixtures
        const char* lines; // the job's lines in the heat generator's block
        bool otherMaker;   // the page chooses the maker first
        const char* list;  // the catalogue list and line the page chooses
        int row;
        double output;     // kW typed after the type, or 0
        bool curvesTyped;  // the project holds curves typed for the old appliance
    } const cases[] = {
        {"the example house's boiler: the maker's 45 kW type", 0, "ModelNo=2\n", false, "200520", 2, 0, false},
        {"the boiler beside the stove: a maker and its 24 kW condensing boiler", 1,
         "ManufacturerNo=2005\nModelNo=2\n", true, "200570", 2, 0, false},
        {"the boiler beside the stove: the 24 kW condensing boiler set to 20 kW", 1,
         "ManufacturerNo=2005\nModelNo=2\nQN=20\n", true, "200570", 2, 20, false},
        {"the thirty boilers: a maker and its 24 kW boiler", 4, "HERNR=2005\nTYPNR=3\n", true, "200540", 3, 0, false},
        // The curves typed on the characteristic page belong to the old
        // boiler: the type chosen brings its own, and the run is that of
        // the same choice on the project without them.
        {"the boiler beside the stove with curves typed: a maker and its 24 kW condensing boiler", 1,
         "ManufacturerNo=2005\nModelNo=2\n", true, "200570", 2, 0, true},
    };
    // The chosen heat generator: its type, its working values and the sheet.
    const auto appliance = [](int set) {
        const TWerzE& w = EDaten.WerzE[set];
        const TWerzE& h = EDaten.WerzH[set];
        std::vector<double> v{double(w.Hersteller.Code), double(w.Typ.Code), double(w.Kategorie.Code),
                              double(w.QNminAngegeben.Code), double(w.WLAVorh.Code)};
        for (const TWerzE* r : {&w, &h})
            for (int l = 1; l <= 2; ++l)
                for (const TZahl* z : {&r->QN[l], &r->QF[l], &r->Eta[l], &r->Co2W[l], &r->mW[l], &r->TW[l], &r->PW[l]})
                    v.push_back(z->Value);
        for (const TZahl* z : {&w.O2W[2], &w.VW[2], &w.VbrLuft[2], &w.mVbrLuft[2], &w.Beta, &w.QS[1].QX})
            v.push_back(z->Value);
        // which curve coefficients are typed (the program presets the others)
        for (int l = 1; l <= 2; ++l) {
            for (int i = 0; i <= 4; ++i)
                for (const TZahl* z : {&w.Kennlinie.bi(l, i), &w.Kennlinie.ba(l, i)})
                    v.push_back(double(z->State & 1));
            for (int i = 0; i <= 2; ++i)
                for (const TZahl* z : {&w.Kennlinie.yi(l, i), &w.Kennlinie.ya(l, i)})
                    v.push_back(double(z->State & 1));
        }
        return v;
    };
    // Curves typed on the characteristic page for both loads, firing and
    // standing: draughts that grow with the flow, gas hotter than the
    // boiler's and air warmer than the room's.
    const auto type_curves = [](TWerzE& w) {
        TKennlinie& k = w.Kennlinie;
        for (int l = 1; l <= 2; ++l) {
            for (const auto& [z, v] : {std::pair{&k.bi(l, 0), 5.0}, {&k.bi(l, 1), 8.0}, {&k.ba(l, 0), 3.0},
                                       {&k.ba(l, 2), 20.0}, {&k.yi(l, 0), 240.0}, {&k.yi(l, 1), 60.0},
                                       {&k.yi(l, 2), 1.0}, {&k.ya(l, 0), 60.0}, {&k.ya(l, 1), 10.0},
                                       {&k.ya(l, 2), 1.0}})
                vx::test::typed(*z, v);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[std::size_t(c.fixture)];
        std::string source = std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file;
        std::string file = fixture.file;
        fs::create_directories(common());
        fs::copy_file(source, common() + "/" + file, fs::copy_options::overwrite_existing);
        // On the page: the project opened, the maker and the type chosen,
        // with the catalogues the program opens at its start.
        std::vector<double> before;
        std::string block;
        int set = 0;
        const auto on_page = [&](const std::string& project) {
            fresh_engine(fixture);
            vx::test::open_built_program_data(ProgramFolder);
            ASSERT_TRUE(f_LoadFile(project, '-', false));
            set = f_WerzSetOfLetter(1);
            ASSERT_GE(set, 1);
            before = appliance(set);
            block = "FEU=" + f_ExpNumbersList(EDaten.E2B.WerzES[set].Text) + "\n";
            CurrentWerz = set;
            if (c.otherMaker) {
                vx::test::chosen(EDaten.WerzE[set].Hersteller, 5);
                P_WerzMakerChosen();
            }
            vx::test::choose_heater_type(set, c.list, c.row);
            if (c.output > 0) {
                vx::test::typed(EDaten.WerzE[set].QN[2], c.output);
                P_WerzQNChanged();
            }
            f_ComputeAll(false, "");
        };
        const TRunFacts plain = [&] {
            if (!c.curvesTyped) return TRunFacts{};
            on_page(source);
            const TRunFacts f = facts_of_run();
            // The project with the curves typed, saved for both roads.
            fresh_engine(fixture);
            EXPECT_TRUE(f_LoadFile(source, '-', false));
            type_curves(EDaten.WerzE[f_WerzSetOfLetter(1)]);
            file = "curves_typed.vbq";
            source = common() + "/" + file;
            EXPECT_TRUE(f_SaveFile(source, '.', false));
            // They matter to the run of the project as it stands.
            f_ComputeAll(false, "");
            EXPECT_GT(values_differing(facts_of_run(), f), 0u) << "the typed curves change nothing";
            return f;
        }();
        on_page(source);
        if (HasFatalFailure()) return;
        const bool roomSealed = EDaten.KonzepE.Luftversorgung.Code == 2;
        const TRunFacts page = facts_of_run();
        const std::vector<double> onPage = appliance(set);
        ASSERT_NE(onPage, before) << "the page changes the appliance";
        if (c.curvesTyped) {
            std::string first;
            EXPECT_EQ(values_differing(page, plain, &first), 0u) << "the curves typed for the old boiler: " << first;
            EXPECT_EQ(page.erg, plain.erg);
        }
        // By a job that reads the project and names the maker and type,
        // under the project's own rule of the 2013 draft.
        const bool draft = f_UseEN133842Draft();
        fresh_engine(fixture);
        vx::test::open_built_program_data(ProgramFolder);
        // A loop whose program window shows messages (/A1): the page's
        // routines open none for the job.
        MeldAllowed = true;
        vx::gTexts.MeldLog.clear();
        const std::string a = answer_to_job(std::string(draft ? "[Program]\nVBXFUNC1=00001000\n" : "") +
                                            "[Project]\nREAD=" + file + "\n[Chimney]\n" + block + c.lines);
        MeldAllowed = false;
        EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
        EXPECT_TRUE(vx::gTexts.MeldLog.empty()) << vx::gTexts.MeldLog.front().text;
        const TRunFacts job = facts_of_run();
        const std::vector<double> byJob = appliance(f_WerzSetOfLetter(1));
        ASSERT_EQ(byJob.size(), onPage.size());
        for (std::size_t i = 0; i < byJob.size(); ++i)
            EXPECT_EQ(std::memcmp(&byJob[i], &onPage[i], sizeof(double)), 0)
                << "value " << i << ": job " << byJob[i] << ", page " << onPage[i];
        // Room-sealed: the page's check stops at the missing air connection.
        if (roomSealed) {
            EXPECT_FALSE(page.valid);
            continue;
        }
        EXPECT_TRUE(page.valid);
        expect_same_run(job, page);
    }
}

// A block key's value is the set of elements its block serves, one
// character of the digit alphabet per element ("12" sections 1 and 2, "A"
// section 10). On the project with two heat generators and two chimney
// sections, a set that names no element is refused with what it would
// stand for and the letters the installation has, and the job is not
// computed (its values would leave the elements that had them); letters
// beyond the installation beside valid ones are named in a notice; a set
// that restates the project computes it as read.
TEST_F(FixtureJobs, ABlockValueThatNamesNoElementIsRefusedWithWhatItWouldMean)
{
    use_language_files();
    const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[1];
    ASSERT_STREQ(fixture.file, "boiler_and_stove.vbq");
    const std::string source = std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file;
    struct Case {
        const char* lines;
        const char* error;  // UTF-8 part of the ERROR line, or "" for none
        const char* notice; // UTF-8 part of a NOTICE line, or ""
    } const cases[] = {
        {"SBAU=A", "f\u00fcr SBAU nennt kein Element der Anlage", "Er st\u00fcnde f\u00fcr: Abschnitt der Abgasanlage 10. "
                                                             "Die Elemente dieser Art in der Anlage sind \u00bb1/2\u00ab."},
        // Two digits are one number: section 12, not sections 1 and 2.
        {"SGeometrie=12", "Der Wert \u00bb12\u00ab f\u00fcr SGeometrie nennt kein Element", "Abschnitt der Abgasanlage 12."},
        {"FEU=3", "f\u00fcr FEU nennt kein Element", "W\u00e4rmeerzeuger 3."},
        {"AR=AB", "f\u00fcr AR nennt kein Element", "W\u00e4rmeerzeuger 10, 11."},
        {"VGEO=Z", "f\u00fcr VGEO nennt kein Element", "Verbindungsst\u00fcck 35."},
        {"KNO=35", "f\u00fcr KNO nennt kein Element", "Knoten 35."},
        {"SBAU=1/2", "", ""},
        {"SBAU=1/2/3", "", "NOTICE=Zeile 4: Im Wert \u00bb1/2/3\u00ab f\u00fcr SBAU nennt Abschnitt der Abgasanlage 3 "
                           "kein Element der Anlage und bleibt ohne Wirkung."},
    };
    fresh_engine(fixture);
    fs::copy_file(source, common() + "/" + fixture.file, fs::copy_options::overwrite_existing);
    speak(1);
    fixture.settings();
    const std::string plain = answer_to_read(fixture.file);
    ASSERT_NE(plain.find("ERG="), std::string::npos) << plain;
    const std::string erg = plain.substr(plain.find("ERG="), plain.find('\r', plain.find("ERG=")) - plain.find("ERG="));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        fresh_engine(fixture);
        speak(1);
        fixture.settings();
        const std::string a = vx::cp1252_to_utf8(answer_to_job("[Project]\nREAD=" + std::string(fixture.file) + "\n[Chimney]\n" + c.lines + "\n"));
        if (*c.error) {
            const std::size_t at = a.find("ERROR=Zeile 4: ");
            ASSERT_NE(at, std::string::npos) << a;
            const std::string line = a.substr(at + 6, a.find('\r', at) - at - 6);
            EXPECT_NE(line.find(c.error), std::string::npos) << line;
            EXPECT_NE(line.find(c.notice), std::string::npos) << line;
            EXPECT_EQ(vx::test::reason_fault(line, true), "") << line;
            EXPECT_EQ(a.find("ERG="), std::string::npos) << "a job whose set names no element is not computed";
            continue;
        }
        EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
        EXPECT_NE(a.find(erg + "\r\n"), std::string::npos) << a;
        const std::string noticed = *c.notice ? c.notice : "NOTICE=Zeile";
        EXPECT_EQ(a.find(noticed) != std::string::npos, *c.notice != '\0') << a;
    }
}

// A job that restates the element sets the project holds (each block key
// once per set, with no value after it) gives the project's own answer,
// value for value, whether it names the sets in the project's order or in
// the order of their elements, or names the first element's set alone: the fixture keeps the stove's set (element
// 2) before the boiler's and the upper chimney section's geometry before
// the lower's, and a block that opened the first set for element 1 gave
// element 1 the records of element 2 (the wall's heat transfer of section 1
// without a value in every case).
TEST_F(FixtureJobs, AJobThatRestatesTheElementSetsGivesTheProjectsOwnAnswer)
{
    const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[1];
    ASSERT_STREQ(fixture.file, "boiler_and_stove.vbq");
    const std::string source = std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file;
    fresh_engine(fixture);
    ASSERT_TRUE(f_LoadFile(source, '-', false));
    // Each block key with the lines that restate the project's sets of its
    // kind, written as the text export writes them ("1/2"), in the
    // project's order and by their first elements.
    const TE2B& e2b = EDaten.E2B;
    std::vector<std::pair<std::string, std::string>> keys;
    const auto restate = [&keys](const char* key, int count, const auto& sets) {
        std::vector<std::string> given;
        for (int n = 1; n <= count; ++n) given.push_back(sets[n].Text);
        for (const bool byElements : {false, true}) {
            if (byElements)
                std::sort(given.begin(), given.end(),
                          [](const std::string& a, const std::string& b) { return f_DigitValue(a.empty() ? 0 : a[0]) < f_DigitValue(b.empty() ? 0 : b[0]); });
            std::string lines;
            for (const std::string& set : given) lines += std::string(key) + "=" + f_ExpNumbersList(set) + "\n";
            // Sets already in their elements' order are restated once.
            if (byElements && !keys.empty() && keys.back().second == lines) continue;
            keys.emplace_back(std::string(key) + (byElements ? " by elements" : " as the project holds them"), lines);
        }
        // A job that opens the block of the first element alone (to change
        // it) leaves the others as they are.
        if (given.size() > 1)
            keys.emplace_back(std::string(key) + " of the first element alone",
                              std::string(key) + "=" + f_ExpNumbersList(given[0]) + "\n");
    };
    restate("FEU", e2b.WerzEN, e2b.WerzES);
    restate("AR", e2b.WARaumEN, e2b.WARaumES);
    restate("VBAU", e2b.VManEN, e2b.VManES);
    restate("SBAU", e2b.SManEN, e2b.SManES);
    restate("VGEO", e2b.VGeoEN, e2b.VGeoES);
    restate("SGEO", e2b.SGeoEN, e2b.SGeoES);
    restate("KNO", e2b.KnoEN, e2b.KnoES);
    // The fixture holds sets out of their elements' order.
    ASSERT_EQ(e2b.WerzES[1].Text, "2");
    ASSERT_EQ(e2b.SGeoES[1].Text, "2");
    fs::copy_file(source, common() + "/" + fixture.file, fs::copy_options::overwrite_existing);
    const auto run = [&](const std::string& chimney) {
        fresh_engine(fixture);
        const std::string a = answer_to_job("[Project]\nREAD=" + std::string(fixture.file) + "\n[Chimney]\n" + chimney);
        return std::make_pair(a, facts_of_run());
    };
    const auto [plainAnswer, plain] = run("");
    ASSERT_EQ(plainAnswer.find("ERROR="), std::string::npos) << plainAnswer;
    ASSERT_TRUE(plain.valid);
    int restated = 0;
    for (const auto& [key, lines] : keys) {
        if (lines.empty()) continue;
        SCOPED_TRACE(key + ":\n" + lines);
        ++restated;
        const auto [a, job] = run(lines);
        EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
        EXPECT_EQ(job.valid, plain.valid);
        EXPECT_EQ(job.erg, plain.erg);
        ASSERT_EQ(job.values.size(), plain.values.size());
        std::string first;
        EXPECT_EQ(values_differing(job, plain, &first), 0u) << first;
    }
    // The project names heat generators, connecting pieces, chimney
    // sections and an installation room; its heat generators and chimney
    // geometries are restated three ways.
    EXPECT_GE(restated, 10);
}

// A job that splits or groups the project's elements gives one answer
// whatever the order of the block keys that do it: each row holds jobs that
// name the same sets in other orders. The fixture's two heat generators
// share one installation room with a draught stabiliser in the connecting
// piece; put into rooms of their own in one order, the stabiliser drew
// against the room listed last and the answer's pressure grades turned
// (ERGP -1 against 1).
TEST_F(FixtureJobs, TheOrderOfABlocksSetsDoesNotChangeTheAnswer)
{
    const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[1];
    ASSERT_STREQ(fixture.file, "boiler_and_stove.vbq");
    fresh_engine(fixture);
    fs::copy_file(std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file, common() + "/" + fixture.file,
                  fs::copy_options::overwrite_existing);
    const auto run = [&](const std::string& chimney) {
        fresh_engine(fixture);
        std::string a = answer_to_job("[Project]\nREAD=" + std::string(fixture.file) + "\n[Chimney]\n" + chimney);
        // The grades, without the notes (their order follows the sets).
        a = a.substr(0, a.find("[Hinweise]"));
        return std::make_pair(a, facts_of_run());
    };
    const std::vector<std::vector<std::string>> orders = {
        {"AR=1\nAR=2\n", "AR=2\nAR=1\n"},
        {"AR=1\nAR=2\nFEU=1\nFEU=2\n", "FEU=2\nFEU=1\nAR=2\nAR=1\n", "AR=2\nFEU=1\nAR=1\nFEU=2\n"},
        {"SGEO=1\nSGEO=2\n", "SGEO=2\nSGEO=1\n"},
        {"AR=1/2\nKNO=1\nKNO=2\n", "KNO=2\nKNO=1\nAR=2/1\n"},
    };
    for (const auto& row : orders) {
        const auto [first, firstFacts] = run(row[0]);
        ASSERT_EQ(first.find("ERROR="), std::string::npos) << first;
        ASSERT_TRUE(firstFacts.valid) << row[0];
        for (std::size_t i = 1; i < row.size(); ++i) {
            SCOPED_TRACE(row[0] + "against\n" + row[i]);
            const auto [a, facts] = run(row[i]);
            EXPECT_EQ(a, first);
            EXPECT_EQ(facts.erg, firstFacts.erg);
            ASSERT_EQ(facts.values.size(), firstFacts.values.size());
            EXPECT_EQ(values_differing(facts, firstFacts), 0u) << "values differing of " << facts.values.size();
        }
    }
}

// The fixture's wood stove burns on products given as not soot-fire
// resistant (O): an engine's job is computed and its answer carries the
// check's warning for the connecting piece and for the chimney, each with
// its place, in the program's language; a job for no engine is answered
// without the warnings' block.
TEST_F(FixtureJobs, AnEngineJobAnswersTheSootFireWarningOfEachProduct)
{
    use_language_files();
    const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[1];
    ASSERT_STREQ(fixture.file, "boiler_and_stove.vbq");
    fresh_engine(fixture);
    fs::copy_file(std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file, common() + "/" + fixture.file,
                  fs::copy_options::overwrite_existing);
    struct Row {
        int language;
        const char* finding;                 // UTF-8
        const char* connecting, *chimney;    // the places
    } const rows[] = {
        {1, "Das Produkt ist nicht ru\u00dfbrandbest\u00e4ndig (O)", "Verbindungsst\u00fcck", "Abschnitt"},
        {2, "The product is not soot-fire resistant (O)", "Connecting-piece", "Chimney section"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        fresh_engine(fixture);
        speak(r.language);
        fixture.settings();
        const std::string a =
            vx::cp1252_to_utf8(answer_to_job("[Program]\nEngine=1\n[Project]\nREAD=" + std::string(fixture.file) + "\n"));
        ASSERT_NE(a.find("ERG="), std::string::npos) << a;
        EXPECT_EQ(a.find("ERROR="), std::string::npos) << a;
        const std::size_t block = a.find("[Warnungen]");
        ASSERT_NE(block, std::string::npos) << a;
        const std::string warnings = a.substr(block, a.find("\r\n[", block + 1) - block);
        std::vector<std::string> soot;
        for (std::size_t p = warnings.find(r.finding); p != std::string::npos; p = warnings.find(r.finding, p + 1))
            soot.push_back(warnings.substr(warnings.rfind('\n', p) + 1, p - warnings.rfind('\n', p) - 1));
        ASSERT_EQ(soot.size(), 2u) << warnings;
        EXPECT_NE(soot[0].find(r.connecting), std::string::npos) << soot[0];
        EXPECT_NE(soot[1].find(r.chimney), std::string::npos) << soot[1];
    }
    fresh_engine(fixture);
    const std::string plain = answer_to_read(fixture.file);
    ASSERT_NE(plain.find("ERG="), std::string::npos) << plain;
    EXPECT_EQ(plain.find("[Warnungen]"), std::string::npos) << plain;
}

// Every damaged fixture answers a job READ with errors that say why in the
// program's language: no unfilled place, no key, no English in German.
TEST_F(FixtureJobs, AJobOnADamagedProjectIsToldWhyInCleanText)
{
    use_language_files();
    // The damaged projects, each saved whole into the common folder.
    std::vector<std::string> files;
    for (const vx::test::ProjectFixture& fixture : vx::test::kProjectFixtures) {
        for (const vx::test::TDamage& d : vx::test::project_damages()) {
            fresh_engine(fixture);
            ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file, '-', false));
            d.apply();
            const std::string file = std::string(d.name) + "_" + fixture.file;
            ASSERT_TRUE(f_SaveFile(common() + "/" + file, '.', false));
            files.push_back(file);
        }
    }
    std::size_t reasons = 0;
    for (int language : {1, 2}) {
        SCOPED_TRACE(language == 1 ? "German" : "English");
        speak(language);
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const std::string a = vx::cp1252_to_utf8(answer_to_read(file));
            for (std::size_t at = a.find("ERROR="); at != std::string::npos; at = a.find("ERROR=", at + 1)) {
                const std::string line = a.substr(at + 6, a.find('\r', at) - at - 6);
                ++reasons;
                EXPECT_EQ(vx::test::reason_fault(line, language == 1), "") << line;
            }
        }
    }
    // Most damages are refused: the sweep read reasons, not only grades.
    EXPECT_GE(reasons, files.size());
}

// A case whose graded condition has no value is named by its section and
// the condition's caption in the program's language.
TEST_F(FixtureJobs, ACaseWithoutAConditionNamesItInWords)
{
    use_language_files();
    const vx::test::ProjectFixture& fixture = vx::test::kProjectFixtures[0];
    fresh_engine(fixture);
    ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/" + fixture.file, '-', false));
    ASSERT_TRUE(f_ComputeAll(false, ""));
    ASSERT_TRUE(ResultsValid);
    // The temperature condition of the first section of case 0 left without
    // a value, as a run that could not form it leaves it.
    BDaten.Ber[0].ItemErg[result_index::TemperatureCondition][1] = Undefiniert;
    ASSERT_EQ(vx::case_undefined_condition(0).Item, 1);
    vx::gRun.InvalidCase = 0;
    vx::gRun.InvalidWhat = vx::case_undefined_condition_text(0);
    // The reason in each language (UTF-8).
    const std::pair<int, const char*> reasons[] = {
        {1, "Im Fall 0 ergab die Berechnung keinen g\u00fcltigen Wert: Abschnitt 1: Temperaturbedingung."},
        {2, "In case 0 the calculation gave no valid value: section 1: Temperature condition."},
    };
    for (const auto& [language, expected] : reasons) {
        SCOPED_TRACE(language);
        speak(language);
        AutomatCheckList.clear();
        P_AutomatNoValidResult();
        ASSERT_EQ(AutomatCheckList.size(), 1u);
        const std::string reason = vx::cp1252_to_utf8(AutomatCheckList[0]);
        EXPECT_NE(reason.find(expected), std::string::npos) << reason;
        EXPECT_EQ(vx::test::reason_fault(reason.substr(1), language == 1), "") << reason;
    }
}

} // namespace
