// The figures of whole printed proofs, German and English, read text by text
// as a heating engineer reads them: a German decimal comma, never a point
// between digits; one blank between a number and its unit wherever a row
// prints one; no category that repeats its own name in brackets. The
// proofs are the extended printouts of the reference projects and of an
// open fireplace, each text as the printer draws it.
#include "calc/run/compute_all.h"
#include "calc/run/run_projects.h"
#include "core/base/cp1252.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "pages/check_list.h"
#include "pages/input_check.h"
#include "platform/printing/printer.h"
#include "platform/printing/recording_printer.h"
#include "print/engine/print_state.h"
#include "print/printout/example_house.h"
#include "printout/printout_service.h"
#include "printout/printout_state.h"
#include "shell/editions/default_program_settings.h"
#include "texts/texts_state.h"

#include "support/env_testing.h"
#include "support/fixtures_x99a.h"
#include "support/language_files.h"
#include "support/program_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace proof_figures_test {

using vx::test::num;

constexpr std::int32_t kOpenFireplace = 80;
constexpr std::int32_t kHardCoal = 50;

// An open fireplace with a three-sided opening of 1 m x 0.5 m, 0.6 m high,
// whose flue-gas values the program derives from the opening, on a round
// connecting piece of 250 mm into a square chimney of 9 m, 250 mm x 250 mm
// (the change of form prints its resistance coefficient).
void open_fireplace()
{
    vx::test::ProjectBuilder b;
    vx::test::single_gas_boiler(b, 9.0);
    vx::test::pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.25, 0.05, 0.04);
    vx::test::pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.25, 0.03, 0.04);
    TQuerschnittE& square = EDaten.AKManE[f_SManSetOfLetter(1)].QS[1];
    square.QForm.Code = 4;
    square.QY = num(0.25);
    b.heater(1, 10, 353, 0, kOpenFireplace, kHardCoal);
    TWerzE& w = EDaten.WerzE[1];
    w.QNminAngegeben.Code = 1;
    w.OKSeiten.Code = 3;
    w.OKBoForm.Code = 4;
    w.OKOeForm.Code = 4;
    w.OKBoA = num(1.0);
    w.OKBoB = num(0.5);
    w.OKOeH = num(0.6);
    for (TZahl* z : {&w.Co2W[2], &w.O2W[2], &w.mW[2], &w.TW[2], &w.PW[2]}) z->State = 3;
    w.QSAuto = vx::test::yes();
    // Its flue gas also as a volume flow.
    CommonData1.AltermV.Code = 2;
    // Alone, it is computed by the method for several heat generators, as
    // the input check asks.
    CommonData3.BerEfbAlsEfb.Code = 1;
}

// The printed lines of each project's proof in each language (1 German,
// 2 English), printed once for the tests below.
using Proofs = std::map<std::string, std::vector<std::string>>;

class ProofFigures : public vx::testing::ProgramRootTest {
protected:
    const Proofs& proofs()
    {
        static Proofs printed;
        if (!printed.empty()) return printed;
        std::string error;
        EXPECT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
        // The open fireplace saved as a user saves it, so that its values
        // carry the units of a new project's fields.
        const vx::test::ProjectFixture fireplace{"open_fireplace.vbq", open_fireplace, vx::test::german_program};
        vx::reset_all_state();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        EXPECT_TRUE(vx::test::write_project_fixture(fireplace, root + "/" + fireplace.file));
        std::vector<std::pair<vx::test::ProjectFixture, std::string>> projects{{fireplace, root}};
        for (const vx::test::ProjectFixture& f : vx::test::kProjectFixtures)
            projects.push_back({f, std::string(VX_SOURCE_DIR) + "/tests/fixtures/projects"});
        for (const auto& [p, folder] : projects)
            for (const int language : {1, 2}) {
                const std::string name = std::string(p.file) + (language == 1 ? " (de)" : " (en)");
                printed[name] = print(p, folder, language);
            }
        return printed;
    }
    static bool german(const std::string& name) { return name.ends_with("(de)"); }

private:
    static std::vector<std::string> failed(const vx::test::ProjectFixture& p, const char* what)
    {
        ADD_FAILURE() << p.file << " " << what;
        return {};
    }
    std::vector<std::string> print(const vx::test::ProjectFixture& p, const std::string& folder, int language)
    {
        vx::reset_all_state();
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        if (!vx::test::open_project_fixture(p, folder)) return failed(p, "did not open");
        if (!vx::test::speak_language(prog, language)) return failed(p, "found no texts");
        vx::testing::example_house_print_settings();
        // The extended printout on the printer: every row the normal one
        // has, and more, as the PDF shows them.
        UserCfg.AusdruckArt.Code = 3;
        UserCfg.xAktDrucker.Code = 101;
        TessmarState = 2;
        if (!f_ComputeAll(false, "") || !ResultsValid) {
            std::string m;
            for (const auto& l : vx::gTexts.MeldLog) m += l.text + "\n";
            f_CheckInput(true, true);
            for (const std::string& l : CheckList) m += l + "\n";
            return failed(p, ("did not compute: " + vx::invalid_run_reason() + m).c_str());
        }
        vx::printing::TRecordingPrinter printer;
        printer.Queues = {"Office"};
        vx::printing::set_printer(&printer);
        DruCtrl = TDruCtrl{};
        bool aborted = false;
        const bool printed = f_PrintProject(1, "", aborted) && !aborted && f_PrintProject(2, "", aborted) && !aborted;
        vx::printing::set_printer(nullptr);
        if (!printed) return failed(p, "did not print");
        // Each text drawn: a label, a value, a line of a paragraph.
        std::vector<std::string> lines;
        for (const auto& c : printer.Calls)
            if (c.What == "Text") lines.push_back(vx::cp1252_to_utf8(c.Text));
        return lines;
    }
};

// Every text of the proofs the rule finds, with its proof; a proof not
// printed is named too.
template <typename Rule>
std::string offending(const Proofs& proofs, Rule&& rule)
{
    std::string found;
    for (const auto& [name, lines] : proofs) {
        if (lines.size() < 20) found += name + ": no proof\n";
        for (const std::string& l : lines)
            if (rule(name, l)) found += name + ": " + l + "\n";
    }
    return found;
}

TEST_F(ProofFigures, GermanNumbersCarryADecimalComma)
{
    // A point between digits that is not part of a date (17.12.2026), a
    // version (3.0.0) or a steel's material number (1.4404).
    const std::regex point(R"((^|[^\d.])\d+\.\d+($|[^\d.]))");
    const std::regex steel(R"(\b1\.4\d{3}\b)");
    EXPECT_EQ(offending(proofs(), [&](const std::string& name, const std::string& l) {
                  return german(name) && std::regex_search(std::regex_replace(l, steel, ""), point);
              }),
              "");
}

TEST_F(ProofFigures, ANumberAndItsUnitStandOneBlankApart)
{
    const std::regex glued(R"(\d(%|mm|cm|m|Pa|hPa|kW|K|g/s|kg/s|kg/h|°C|W/mK)(?![A-Za-z0-9]))");
    EXPECT_EQ(offending(proofs(), [&](const std::string&, const std::string& l) { return std::regex_search(l, glued); }),
              "");
    // A value computed for the printout alone, the open fireplace's standard
    // volume flow, carries the unit of the volume flow too.
    for (const char* name : {"open_fireplace.vbq (de)", "open_fireplace.vbq (en)"}) {
        const std::vector<std::string>& lines = proofs().at(name);
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("(1013 hPa)") != std::string::npos; });
        ASSERT_NE(row, lines.end()) << name;
        EXPECT_NE(row->find(" m³/h"), std::string::npos) << name << ": " << *row;
    }
}

TEST_F(ProofFigures, ACategoryDoesNotRepeatItsNameInBrackets)
{
    // "Offener Kamin (offener Kamin)": the words before the bracket, the
    // same words inside it, whatever their case.
    const auto repeats = [](const std::string&, const std::string& l) {
        for (std::size_t open = l.find(" ("); open != std::string::npos; open = l.find(" (", open + 1)) {
            const std::size_t close = l.find(')', open);
            if (close == std::string::npos) break;
            const std::string inner = l.substr(open + 2, close - open - 2);
            if (inner.empty() || inner.size() > open) continue;
            std::string before = l.substr(open - inner.size(), inner.size());
            if (open > inner.size() && std::isalnum(static_cast<unsigned char>(l[open - inner.size() - 1]))) continue;
            bool same = true;
            for (std::size_t i = 0; i < inner.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(before[i])) ==
                       std::tolower(static_cast<unsigned char>(inner[i]));
            if (same) return true;
        }
        return false;
    };
    EXPECT_EQ(offending(proofs(), repeats), "");
}

TEST_F(ProofFigures, NoRowPrintsAQuestionMarkOrACodeForAValue)
{
    // A value the program could not give ("? Pa", "?" alone), a question
    // mark that stands as a word of its own, not one that ends a sentence;
    // codes joined as the calculation records them ("1>>4").
    struct Unreadable {
        const char* what;
        std::regex pattern;
    };
    const Unreadable kinds[] = {{"question mark", std::regex(R"((^|\s)\?($|\s))")},
                                {"codes", std::regex(R"(\d>>\d)")}};
    for (const Unreadable& k : kinds)
        EXPECT_EQ(offending(proofs(), [&](const std::string&, const std::string& l) { return std::regex_search(l, k.pattern); }),
                  "")
            << k.what;
    // The open fireplace's round connecting piece widens into the square
    // chimney: the breeching row names the two shapes.
    for (const auto& [name, words] : {std::pair{"open_fireplace.vbq (de)", "Erweiterung von rund auf rechteckig"},
                                      std::pair{"open_fireplace.vbq (en)", "widening from round to rectangular"}}) {
        const std::vector<std::string>& lines = proofs().at(name);
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.starts_with(words); }),
                  lines.end())
            << name;
    }
}

} // namespace proof_figures_test
