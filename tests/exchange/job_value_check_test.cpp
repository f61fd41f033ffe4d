// A job value that is no number, not finite or outside its range is refused
// where it enters: the answer names the line, the key, the value and the
// range in the program's language, and the job is not computed. Every value
// key of docs/jobs.md is tried with every kind of nonsense and with its
// range's edges, through the folder loop's answer; the document states the
// range the reader checks.
#include "core/base/cp1252.h"
#include "core/datafiles/scrambler.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "exchange/automation.h"
#include "exchange/automation_runs.h"
#include "exchange/job_keys.h"
#include "exchange/job_reader.h"
#include "exchange/job_value_check.h"
#include "pages/pages_service.h"
#include "shell/run/run_mode.h"
#include "shell/start/startup.h"
#include "support/env_testing.h"
#include "support/language_files.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vx::gAutomation;
using vx::testing::slurp;
using vx::testing::write_whole;
using K = TJobValueKind;

namespace {

// The line that opens each block of the chimney section (rules of any
// block are tried in the heat generator's).
const std::map<int, std::string> kOpeners = {
    {0, "Environment=1"},          {31, "Environment=1"},       {35, "Conception=1"},
    {50, "InstallationRoom=A"},    {61, "Heater=A"},            {87, "ConnectorStructure=A"},
    {103, "ChimneyStructure=1"},   {95, "ConnectorGeometry=A"}, {113, "ChimneyGeometry=1"},
    {99, "PartsV=1"},              {119, "Parts=1"},            {117, "Outlet=1"},
    {101, "Node=1"},
};

// One key line of a job: the rule (none for a compound value), its block,
// the key as written and the value.
struct TTry {
    const TJobValueRule* Rule;
    int Block;
    std::string Key, Value;
    bool Refused; // expected
    std::string Kind;
};

std::string key_text(const TJobValueRule& r)
{
    const std::string shortForm(f_JobKeyForms(r.Key).Short);
    return r.Key == TJobKey::HeatersAtEntry ? shortForm + "1" : shortForm;
}

// A number in the job's own text: 12 significant digits, "." as the mark.
std::string job_number(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", x);
    return buf;
}

// The kinds of nonsense every value key is tried with, and its edges.
std::vector<TTry> tries_of(const TJobValueRule& r, int block)
{
    double lo = 0, hi = 0;
    vx::job_rule_bounds(r, lo, hi, false);
    const std::string key = key_text(r);
    const std::string prefix = r.AfterFirst ? "T" : "";
    std::vector<TTry> t;
    auto add = [&](const std::string& kind, const std::string& v, bool refused) {
        t.push_back({&r, block, key, prefix + v, refused, kind});
    };
    add("NaN", "NaN", true);
    add("inf", "inf", true);
    add("1e308", "1e308", true);
    add("text", "abc", true);
    add("two decimal points", "1.5.6", true);
    add("21 digits", "999999999999999999999", true);
    if (r.Kind == K::Whole) {
        if (lo >= 0) add("negative", "-1", true);
        add("below the range", job_number(lo - 1), true);
        add("above the range", job_number(hi + 1), true);
        add("a fraction", job_number(lo) + ".5", true);
    } else {
        const double step = [](double b) { return std::max(0.01, std::fabs(b) * 1e-4); }(hi);
        if (lo >= 0) add("negative", "-1", true);
        add("below the range", job_number(lo - std::max(0.01, std::fabs(lo) * 1e-4)), true);
        add("above the range", job_number(hi + step), true);
    }
    add("lowest", job_number(lo), false);
    add("highest", job_number(hi), false);
    return t;
}

// The compound values: each part is checked; these forms are all refused,
// the last ones taken.
std::vector<TTry> compound_tries()
{
    std::vector<TTry> t;
    const std::pair<int, const char*> keys[] = {{61, "WID"}, {95, "WID"}, {113, "WID"}, {101, "WID"}, {117, "SMUEWID"}};
    for (const auto& [block, key] : keys) {
        for (const char* bad : {"NaN", "inf", "1e308", "abc", "1.5.6", "999999999999999999999", "-1", "1/11/200",
                                "1/11/-5", "1/x/90", "1/11/90/abc", "1/11/90/1e9"}) {
            // The outlet's value is one item: kind/angle/zeta.
            std::string v = bad;
            if (block == 117 && std::string(bad).rfind("1/", 0) == 0) v = std::string(bad).substr(2);
            t.push_back({nullptr, block, key, v, true, std::string("compound ") + bad});
        }
        // A node's item has a part more before its zeta.
        const auto goods = block == 101 ? std::vector<const char*>{"1/11/90/0/0.5", "2K45", "0/181/0/180/1000", "1/2/0/0/?"}
                                        : std::vector<const char*>{"1/11/90", "2K45", "1/11/180/1000", "1/2/0/?"};
        for (const char* good : goods) {
            std::string v = good;
            if (block == 117 && v.rfind("1/", 0) == 0) v = v.substr(2);
            if (block == 117 && v == "2K45") continue;
            t.push_back({nullptr, block, key, v, false, std::string("compound ") + good});
        }
    }
    return t;
}

class JobValueCheck : public vx::testing::ProgramRootTest {
protected:
    std::string common() const { return root + "/Common Automat"; }
    int serial = 0;

    void SetUp() override
    {
        ProgramRootTest::SetUp();
        fs::create_directories(common());
        ProgramFolder = prog;
        std::string error;
        ASSERT_TRUE(vx::test::compile_language_files(prog, {}, error)) << error;
        vx::gTexts.SyntheticMessages = false;
        language(1);
    }

    void language(int code)
    {
        UserCfg.Sprache.Code = code;
        UiVisible = false;
        ASSERT_TRUE(f_ReadTextkonstanten());
        ASSERT_TRUE(f_ProgrammStart0b());
    }

    // The folder loop's answer to the job.
    std::string answer(const std::string& job)
    {
        const std::string n = std::to_string(++serial);
        ParameterAutomat = 2;
        gAutomation.CommonFolder = common();
        AutomatRunning = 1;
        write_whole(common() + "/vbx_autoimp" + n + ".txt", job);
        f_AnswerLoopJob(common() + "/vbx_autoimp" + n + ".txt");
        return slurp(common() + "/vbx_autoexp" + n + ".txt");
    }

    // The job of the tries, block by block, each block opened once; the
    // line of each try.
    std::string job_of(const std::vector<const TTry*>& tries, std::vector<int>& lineOf)
    {
        std::vector<std::string> lines{"[Program]", "AUTOCHECKONLY=1", "[Chimney]"};
        lineOf.assign(tries.size(), 0);
        for (const auto& [block, opener] : kOpeners) {
            bool opened = false;
            for (std::size_t i = 0; i < tries.size(); ++i) {
                const int b = tries[i]->Block == kJobAnyBlock ? 61 : tries[i]->Block;
                if (b != block) continue;
                if (!opened) lines.push_back(opener), opened = true;
                lines.push_back(tries[i]->Key + "=" + tries[i]->Value);
                lineOf[i] = static_cast<int>(lines.size());
            }
        }
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        return text;
    }
};

// Every value key of the reference with NaN, an infinity, 1e308, a text,
// two decimal points, 21 digits, a negative value where its quantity has
// none, values just outside its range and its edges: every kind of nonsense
// is refused with an error naming line, key, value and range, and the job
// is not computed; the edges are taken without a word.
TEST_F(JobValueCheck, EveryValueKeyRefusesNonsenseAndTakesItsEdges)
{
    std::vector<TTry> all;
    for (const TJobValueRule& r : vx::job_value_rules()) {
        // The environment's keys are tried in their block, not before it.
        std::vector<int> blocks{r.Block1 == 0 ? r.Block2 : r.Block1};
        if (r.Block1 != 0 && r.Block2 != 0) blocks.push_back(r.Block2);
        for (int block : blocks)
            for (TTry& t : tries_of(r, block)) all.push_back(t);
    }
    for (TTry& t : compound_tries()) all.push_back(t);

    int tried = 0, takenSilently = 0, refusedEdges = 0;
    std::vector<std::string> absurd;
    // Jobs of at most 60 tries: an answer names up to 100 refused values.
    for (bool edges : {false, true}) {
        std::vector<const TTry*> batch;
        auto run = [&] {
            if (batch.empty()) return;
            std::vector<int> lineOf;
            const std::string a = answer(job_of(batch, lineOf));
            EXPECT_EQ(a.find("ERG="), std::string::npos) << "a job with refused values is not computed";
            for (std::size_t i = 0; i < batch.size(); ++i) {
                const TTry& t = *batch[i];
                SCOPED_TRACE(t.Key + "=" + t.Value + " (" + t.Kind + ", block " + std::to_string(t.Block) + ")");
                const std::string head = "ERROR=Zeile " + std::to_string(lineOf[i]) + ": ";
                const std::size_t at = a.find(head);
                ++tried;
                if (!t.Refused) {
                    if (at != std::string::npos) ++refusedEdges;
                    EXPECT_EQ(at, std::string::npos) << vx::cp1252_to_utf8(a);
                    continue;
                }
                if (at == std::string::npos) {
                    ++takenSilently;
                    ADD_FAILURE() << "taken silently: " << vx::cp1252_to_utf8(a);
                    continue;
                }
                const std::string line = a.substr(at, a.find("\r\n", at) - at);
                EXPECT_NE(line.find(t.Key), std::string::npos) << line;
                if (t.Rule) {
                    EXPECT_NE(line.find("\xBB" + t.Value + "\xAB"), std::string::npos) << line;
                }
                // A range whose maximum only catches numbers no installation
                // has is named by its lower bound unless the value lies
                // above that maximum.
                bool namesHigh = true;
                if (t.Rule && t.Rule->Kind == K::Number && !t.Rule->Signed &&
                    vx::value_range(t.Rule->Range).OpenAbove) {
                    double lo = 0, hi = 0;
                    vx::job_rule_bounds(*t.Rule, lo, hi, false);
                    const double x = f_StrToReal(t.Value);
                    namesHigh = !f_IsUndefined(x) && std::isfinite(x) && x > hi;
                }
                EXPECT_EQ(line.find(" bis ") != std::string::npos, namesHigh) << line;
                EXPECT_EQ(line.find("%%"), std::string::npos) << line;
                // The range is named as the formatting service writes it:
                // never a number of more than 12 digits.
                int run = 0;
                for (char c : line) {
                    run = (c >= '0' && c <= '9') ? run + 1 : 0;
                    if (run > 12 && line.find(t.Value) == std::string::npos) absurd.push_back(line);
                }
            }
            batch.clear();
        };
        for (const TTry& t : all) {
            if (t.Refused == edges) continue;
            batch.push_back(&t);
            if (batch.size() == 60) run();
        }
        run();
    }
    std::printf("job values: %d keys x kinds tried, %d taken silently, %d edges refused, %zu absurd numbers\n",
                tried, takenSilently, refusedEdges, absurd.size());
    EXPECT_EQ(takenSilently, 0);
    EXPECT_EQ(refusedEdges, 0);
    EXPECT_TRUE(absurd.empty()) << absurd.front();
}

// The answer's wording, in both languages, for a few keys whose units the
// formatting service writes: the range as a user reads it.
TEST_F(JobValueCheck, TheRefusalNamesLineKeyValueAndRangeInTheProgramsLanguage)
{
    struct Row {
        std::string job;
        std::string german, english; // UTF-8
    };
    const Row rows[] = {
        {"[Chimney]\nHeater=A\nTW=1e308\n",
         "ERROR=Zeile 3: Der Wert \u00bb1e308\u00ab f\u00fcr TW liegt au\u00dferhalb des zul\u00e4ssigen Bereichs von "
         "0 \u00b0C bis 10000 \u00b0C und wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: the value \u00bb1e308\u00ab for TW lies outside the admissible range of 0 \u00b0C to "
         "10000 \u00b0C and was not taken."},
        {"[Chimney]\nHGEO=NaN\n",
         "ERROR=Zeile 2: Der Wert \u00bbNaN\u00ab f\u00fcr HGEO ist keine Zahl und wurde nicht \u00fcbernommen. "
         "Zul\u00e4ssig sind -100 m bis 8880 m.",
         "ERROR=Line 2: the value \u00bbNaN\u00ab for HGEO is not a number and was not taken. Admissible are -100 m "
         "to 8880 m."},
        {"[Chimney]\nSGEO=1\nH=-1000001\n",
         "ERROR=Zeile 3: Der Wert \u00bb-1000001\u00ab f\u00fcr H liegt au\u00dferhalb des zul\u00e4ssigen Bereichs "
         "von -1000000 mm bis 1000000 mm und wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: the value \u00bb-1000001\u00ab for H lies outside the admissible range of -1000000 mm to "
         "1000000 mm and was not taken."},
        // An appliance's output, heat input and mass flow have no upper
        // bound worth naming: below the range only the lowest value is
        // named, above it both.
        {"[Chimney]\nFEU=A\nQN=-3\n",
         "ERROR=Zeile 3: Der Wert \u00bb-3\u00ab f\u00fcr QN liegt unter dem kleinsten zul\u00e4ssigen Wert 0 kW "
         "und wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: the value \u00bb-3\u00ab for QN lies below the lowest admissible value of 0 kW and was not "
         "taken."},
        {"[Chimney]\nFEU=A\nMW=NaN\n",
         "ERROR=Zeile 3: Der Wert \u00bbNaN\u00ab f\u00fcr MW ist keine Zahl und wurde nicht \u00fcbernommen. "
         "Zul\u00e4ssig sind Werte ab 0 g/s.",
         "ERROR=Line 3: the value \u00bbNaN\u00ab for MW is not a number and was not taken. Admissible are values "
         "from 0 g/s upwards."},
        {"[Chimney]\nFEU=A\nQF=2000000\n",
         "ERROR=Zeile 3: Der Wert \u00bb2000000\u00ab f\u00fcr QF liegt au\u00dferhalb des zul\u00e4ssigen Bereichs "
         "von 0 kW bis 1000000 kW und wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: the value \u00bb2000000\u00ab for QF lies outside the admissible range of 0 kW to 1000000 kW "
         "and was not taken."},
        // A room's supply-air opening and a connecting piece's length far
        // above their range.
        {"[Chimney]\nAR=1\nZULOEFF=2000000\n",
         "ERROR=Zeile 3: Der Wert \u00bb2000000\u00ab f\u00fcr ZULOEFF liegt au\u00dferhalb des zul\u00e4ssigen Bereichs "
         "von 0 cm\u00b2 bis 1000000 cm\u00b2 und wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: the value \u00bb2000000\u00ab for ZULOEFF lies outside the admissible range of 0 cm\u00b2 to "
         "1000000 cm\u00b2 and was not taken."},
        {"[Chimney]\nVGEO=1\nL=1e308\n",
         "ERROR=Zeile 3: Der Wert \u00bb1e308\u00ab f\u00fcr L liegt au\u00dferhalb des zul\u00e4ssigen Bereichs "
         "von 0 mm bis 100000 mm und wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: the value \u00bb1e308\u00ab for L lies outside the admissible range of 0 mm to 100000 mm and "
         "was not taken."},
        {"[Chimney]\nKON=1\nBEL=1,5\n",
         "ERROR=Zeile 3: Der Wert \u00bb1,5\u00ab f\u00fcr BEL ist keine ganze Zahl und wurde nicht \u00fcbernommen. "
         "Zul\u00e4ssig sind die ganzen Zahlen von 1 bis 30.",
         "ERROR=Line 3: the value \u00bb1,5\u00ab for BEL is not a whole number and was not taken. Admissible are "
         "the whole numbers from 1 to 30."},
        // Inside the scrambled data the value is not repeated.
        {"[Chimney]\nFEU=A\nFDETAIL=\"" + f_ScrambleText("11;1;1;20;21;9;10;abc") + "\"\n",
         "ERROR=Zeile 3: Ein Wert f\u00fcr TW in den verschl\u00fcsselten Daten der Feuerst\u00e4tte ist keine Zahl "
         "oder liegt au\u00dferhalb des zul\u00e4ssigen Bereichs von 0 \u00b0C bis 10000 \u00b0C. Er wurde nicht "
         "\u00fcbernommen.",
         "ERROR=Line 3: a value for TW in the scrambled data of the heat generator is not a number or lies outside "
         "the admissible range of 0 \u00b0C to 10000 \u00b0C. It was not taken."},
        {"[Chimney]\nFEU=A\nFDETAIL=\"" + f_ScrambleText("11;1;1;-5;21;9;10;180") + "\"\n",
         "ERROR=Zeile 3: Ein Wert f\u00fcr QN in den verschl\u00fcsselten Daten der Feuerst\u00e4tte ist keine Zahl "
         "oder liegt unter dem kleinsten zul\u00e4ssigen Wert 0 kW. Er wurde nicht \u00fcbernommen.",
         "ERROR=Line 3: a value for QN in the scrambled data of the heat generator is not a number or lies below the "
         "lowest admissible value of 0 kW. It was not taken."},
    };
    for (int code : {1, 2}) {
        SCOPED_TRACE(code == 1 ? "German" : "English");
        language(code);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.job);
            const std::string a = answer(r.job);
            const std::string want = vx::utf8_to_cp1252(code == 1 ? r.german : r.english) + "\r\n";
            EXPECT_NE(a.find(want), std::string::npos) << vx::cp1252_to_utf8(a);
            EXPECT_EQ(a.find("fehlt"), std::string::npos) << "a wrong value is not a missing one";
        }
    }
}

// A refused value leaves its field as it was; the value beside it in the
// same job is taken.
TEST_F(JobValueCheck, ARefusedValueLeavesItsFieldAsItWas)
{
    std::vector<std::string> lines{"[Chimney]", "SE=1.5", "SH=0.7", "FEU=A", "TW=180", "QN=20"};
    ASSERT_EQ(f_ParseJobFile(lines, 0), 1);
    ASSERT_TRUE(gAutomation.JobRefusals.empty());
    lines = {"[Chimney]", "SE=1e308", "SH=0.8", "FEU=A", "TW=abc", "QN=21", "LAST=3", "MW=-1"};
    ASSERT_EQ(f_ParseJobFile(lines, 0), 1);
    EXPECT_DOUBLE_EQ(EDaten.UmgE.SE.Value, 1.5);
    EXPECT_DOUBLE_EQ(EDaten.UmgE.SH.Value, 0.8);
    EXPECT_DOUBLE_EQ(EDaten.WerzE[1].TW[2].Value, 453.0);
    EXPECT_DOUBLE_EQ(EDaten.WerzH[1].QN[2].Value, 21.0);
    EXPECT_EQ(gAutomation.JobLoad, -1) << "after a refused load no value is taken for a load";
    EXPECT_EQ(gAutomation.JobRefusals.size(), 4u);
}

// The unit and range column of docs/jobs.md states, for every value key,
// the unit and the bounds the reader checks (in the job's unit).
TEST_F(JobValueCheck, TheReferenceStatesEachKeysUnitAndRange)
{
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/docs/jobs.md");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream s(line.substr(1));
        for (std::string c; std::getline(s, c, '|');) {
            const auto a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? std::string() : c.substr(a, b - a + 1));
        }
        rows.push_back(cells);
    }
    auto num = [](double x) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.10g", x);
        return std::string(buf);
    };
    for (const TJobValueRule& r : vx::job_value_rules()) {
        const std::string shortForm = "`" + std::string(f_JobKeyForms(r.Key).Short) + "`";
        SCOPED_TRACE(shortForm);
        const std::vector<std::string>* row = nullptr;
        for (const auto& cells : rows)
            if (cells.size() >= 5 && cells[1] == shortForm) row = &cells;
        ASSERT_NE(row, nullptr);
        const std::string& cell = (*row)[4];
        double lo = 0, hi = 0;
        vx::job_rule_bounds(r, lo, hi, false);
        // An output, a heat input or a mass flow of 0 is read and then
        // refused by the input check: the reference says the range open
        // below, as the check names it.
        const std::string_view k = f_JobKeyForms(r.Key).Short;
        const bool openBelow = k == "QN" || k == "QF" || k == "MW";
        EXPECT_NE(cell.find((openBelow ? "greater than " + num(lo) + " up to " : num(lo) + " to ") + num(hi)),
                  std::string::npos)
            << cell;
        if (r.Kind == K::Whole) {
            EXPECT_NE(cell.find("whole number"), std::string::npos) << cell;
            continue;
        }
        const std::uint8_t q = vx::value_range(r.Range).Quantity;
        const std::string unit = vx::cp1252_to_utf8(r.Scale > 0 ? "0.01 " + std::string(r.ScaleUnit) : f_UnitName(q, r.Unit));
        if (!unit.empty()) {
            EXPECT_NE(cell.find(unit + ", "), std::string::npos) << cell;
        }
    }
}

// A value typed beyond a limit of its row is named with both bounds, their
// unit and the value put in its place.
TEST_F(JobValueCheck, ATypedValueBeyondItsRangeNamesBothBoundsAndTheValuePutIn)
{
    TZahl z;
    z.Kind = 'R';
    z.Quantity = vx::qTemperature;
    z.Unit = 2;
    z.Value = 453;
    TMV row(nullptr);
    row.P_SetKind('R');
    row.P_BindValue(&z);
    row.Quantity = vx::qTemperature;
    row.UnitIndex = 2;
    row.MinValue = vx::value_range(vx::TRange::FlueGasTemperature).Min;
    row.MaxValue = vx::value_range(vx::TRange::FlueGasTemperature).Max;
    row.P_SetNameCaption("Abgastemperatur");
    for (int code : {1, 2}) {
        language(code);
        vx::gTexts.MeldRec = {};
        row.f_SetValue(20273);
        EXPECT_FALSE(f_CheckFieldRange(&row));
        EXPECT_DOUBLE_EQ(z.Value, 10273);
        const std::string want = code == 1
            ? "Der eingegebene Wert 20000 \u00b0C liegt \u00fcber dem zul\u00e4ssigen Bereich von 0 \u00b0C bis "
              "10000 \u00b0C. Eingesetzt wurde der gr\u00f6\u00dfte zul\u00e4ssige Wert 10000 \u00b0C."
            : "The value entered, 20000 \u00b0C, lies above the admissible range of 0 \u00b0C to 10000 \u00b0C. "
              "The highest admissible value, 10000 \u00b0C, was put in.";
        EXPECT_EQ(vx::cp1252_to_utf8(vx::gTexts.MeldRec.text), want);
    }
}

} // namespace
