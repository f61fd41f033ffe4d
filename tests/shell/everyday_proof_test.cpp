// The printed proof of everyday installations read whole: each installation
// of a seeded sample of the everyday sweep (tests/support/everyday_sweep.h)
// that computes is saved as a user saves it, the program prints its proof
// headless to a PDF, and the text of that PDF is read back. Each heat
// generator's flue-gas mass flow, heat input, combustion air and the
// efficiency its printed output and input give must be what its data page
// showed, and its combustion air must stay below its flue gas (the flue gas
// is the air and the fuel burnt in it).
#include "calc/record/calc_data.h"
#include "calc/topology/letter_sets.h"
#include "core/base/cp1252.h"
#include "core/files/file_load_save.h"
#include "core/ids/page_ids.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/units/units.h"
#include "texts/captions/section_titles.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

#include "support/env_testing.h"
#include "support/everyday_sweep.h"
#include "support/page_journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace everyday_proof_test {

namespace fs = std::filesystem;

// A value in its quantity's base unit with the spread its shown rounding
// allows; undefined when nothing was shown.
struct TBaseValue {
    double Value = Undefiniert;
    double Spread = 0;
    bool shown() const { return !f_IsUndefined(Value); }
};

TBaseValue in_base_unit(std::uint8_t quantity, std::uint8_t unit, const vx::test::TShownNumber& n)
{
    if (f_IsUndefined(n.Value)) return {};
    const double v = f_FromDisplayUnit(quantity, unit, n.Value);
    return {v, std::fabs(f_FromDisplayUnit(quantity, unit, n.Value + n.HalfStep) - v)};
}

// The value a data-page row bound to `rec` shows, in its base unit.
TBaseValue page_value(TValueRec rec)
{
    TvxForm* f = f_PageHostForm(page_id::HeaterData);
    for (int i = 1; f && f->PageNo == page_id::HeaterData && i <= f->Rows.Used; ++i) {
        const TMV& r = f->Rows[i];
        if (r.RowVisible && r.ValueRec == rec) return in_base_unit(r.Quantity, r.UnitIndex, vx::test::shown_number(r.Text));
    }
    return {};
}

// A value the data page keeps without a row of its own (the efficiency
// and the combustion air of a catalogue appliance): the heat generator's
// value as the page left it, exact.
TBaseValue or_kept(const TBaseValue& shown, const TZahl& kept)
{
    if (shown.shown() || f_IsUndefined(kept.Value) || !(kept.Value > 0)) return shown;
    return {kept.Value, 0};
}

struct THeaterOnPage {
    TBaseValue QN, QF, Eta, mW, Air;
};

std::vector<THeaterOnPage> heaters_on_pages(vx::test::PageJourney& j)
{
    std::vector<THeaterOnPage> out;
    for (int w = 1; w <= f_WerzCount(); ++w) {
        j.open(page_id::HeaterData, w);
        TWerzE& e = EDaten.WerzE[f_WerzSetOfLetter(w)];
        out.push_back({page_value(&e.QN[2]), page_value(&e.QF[2]), or_kept(page_value(&e.Eta[2]), e.Eta[2]),
                       page_value(&e.mW[2]), or_kept(page_value(&e.mVbrLuft[2]), e.mVbrLuft[2])});
    }
    return out;
}

// The number after the label of a printed row and its unit, in the base
// unit of the quantity; the unit names the display unit it was printed in.
TBaseValue printed_value(const std::string& rest, std::uint8_t quantity)
{
    const vx::test::TShownNumber n = vx::test::shown_number(rest);
    if (f_IsUndefined(n.Value)) return {};
    // The unit is the word after the number.
    std::istringstream words(rest);
    std::string number, unitName;
    words >> number >> unitName;
    for (std::uint8_t u = 1; u <= 4; ++u)
        if (!f_UnitName(quantity, u).empty() && f_UnitName(quantity, u) == unitName) return in_base_unit(quantity, u, n);
    return {};
}

// A line without the blanks around it and the form feed pdftotext puts
// before the first line of a page.
std::string trimmed(const std::string& line)
{
    const std::size_t from = line.find_first_not_of(" \f");
    if (from == std::string::npos) return {};
    return line.substr(from, line.find_last_not_of(' ') - from + 1);
}

// The heading the proof gives heat generator w's section, as this process
// forms it for the installation in memory.
std::string heater_heading(int w)
{
    return trimmed(f_StripMarkup(f_WerzSectionTitle(EDaten.E2B.WerzES[f_WerzSetOfLetter(w)].Text, 2, "")));
}

// The lines of the section under `headings[w - 1]`: to the next heat
// generator's heading (the proof prints them from the highest letter down).
std::vector<std::string> heater_section(const std::vector<std::string>& lines, const std::vector<std::string>& headings,
                                        int w)
{
    const std::string& own = headings[static_cast<std::size_t>(w - 1)];
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& line : lines) {
        const std::string t = trimmed(line);
        if (std::find(headings.begin(), headings.end(), t) != headings.end()) {
            if (in) break;
            in = t == own;
            continue;
        }
        if (in) out.push_back(line);
    }
    return out;
}

// What stands after the label `label` (CP1252 text-table entry) in the first
// row of the section that carries it; empty when none does. A label the
// proof breaks over two lines keeps its value on its first line, whose label
// cell ends in "-".
std::string printed_row(const std::vector<std::string>& section, const std::string& label)
{
    const std::string want = f_StripMarkup(f_Text1(label));
    for (const std::string& line : section) {
        const std::size_t from = line.find_first_not_of(' ');
        if (from == std::string::npos) continue;
        const std::size_t gap = line.find("  ", from);
        if (gap == std::string::npos) continue;
        const std::string cell = line.substr(from, gap - from);
        const bool broken = cell.size() > 8 && cell.back() == '-' && want.rfind(cell.substr(0, cell.size() - 1), 0) == 0;
        if (cell == want || broken) return line.substr(gap);
    }
    return {};
}

class EverydayProof : public vx::testing::BuiltProgramRootTest {
protected:
    void SetUp() override
    {
        BuiltProgramRootTest::SetUp();
        vx::testing::link_program_data(VX_PROG_DIR_BUILT, progFolder);
    }

    // The headless program on a project: its terminal output.
    std::string program(const std::string& file) const { return headless(VX_PROGRAM_BINARY, "'" + file + "'"); }

    // The text of the proof the program printed for the saved project, in
    // CP1252 and a line each; empty when it printed none.
    std::vector<std::string> printed_proof(const std::string& file) const
    {
        const std::string terminal = program(file);
        const std::size_t at = terminal.find("Ausdruck: ");
        if (at == std::string::npos) return {};
        const std::string pdf = terminal.substr(at + 10, terminal.find('\n', at) - at - 10);
        const std::string text = vx::utf8_to_cp1252(vx::testing::command_output("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

// A difference beyond what the two roundings allow.
bool differ(const TBaseValue& a, const TBaseValue& b)
{
    return std::fabs(a.Value - b.Value) > a.Spread + b.Spread + 1e-12 * std::fabs(a.Value);
}

std::string shown(const TBaseValue& v) { return vx::test::decimal_text(v.Value * 1e6) + "e-6"; }

// VX_PROOF_DRAWS installations (default 12: each printed proof is a start of
// the program and a PDF, most of a second of a core) are drawn; those that
// compute are printed.
TEST_F(EverydayProof, TheWholePrintedProofShowsTheHeatGeneratorsAsTheirPagesDid)
{
    const char* draws = std::getenv("VX_PROOF_DRAWS");
    const int sample = draws && *draws ? std::atoi(draws) : 12;
    std::mt19937 rng(20261217);
    vx::test::PageJourney j(prog);
    ASSERT_TRUE(j.ok()) << j.faults_text();
    int printed = 0, compared = 0;
    std::map<std::string, int> byValue; // values compared, by what they are
    for (int i = 0; i < sample; ++i) {
        const vx::test::TSweepInstallation s = vx::test::draw_installation(rng);
        vx::test::design(j, s);
        const vx::test::TSweepOutcome o = vx::test::check_and_compute(j);
        if (o.Class != vx::test::TSweepClass::Computed) continue;
        SCOPED_TRACE(testing::Message() << i << ": " << s.describe());
        const std::vector<THeaterOnPage> page = heaters_on_pages(j);
        std::vector<std::string> headings;
        for (int w = 1; w <= f_WerzCount(); ++w) headings.push_back(heater_heading(w));
        const std::string file = root + "/everyday_" + std::to_string(i) + ".vbq";
        ASSERT_TRUE(f_SaveFile(file, '.', false));
        const std::vector<std::string> proof = printed_proof(file);
        ASSERT_FALSE(proof.empty()) << "no printout";
        ++printed;
        for (std::size_t w = 0; w < page.size(); ++w) {
            SCOPED_TRACE(testing::Message() << "heat generator " << w + 1);
            const std::vector<std::string> section = heater_section(proof, headings, static_cast<int>(w + 1));
            ASSERT_FALSE(section.empty()) << "no section " << headings[w];
            const std::string flue = printed_row(section, st[49]), input = printed_row(section, st[852]),
                              output = printed_row(section, st[1748]), air = printed_row(section, st[2496]);
            const THeaterOnPage& p = page[w];
            const TBaseValue mW = printed_value(flue, vx::qMassFlow);
            ASSERT_TRUE(mW.shown()) << "flue-gas mass flow: " << flue;
            const auto compare = [&compared, &byValue](const char* what, const TBaseValue& onPage, const TBaseValue& inProof,
                                             const std::string& row) {
                if (!onPage.shown()) return;
                ASSERT_TRUE(inProof.shown()) << what << " not printed: " << row;
                ++compared;
                ++byValue[what];
                EXPECT_FALSE(differ(onPage, inProof))
                    << what << ": " << shown(onPage) << " on the page, " << shown(inProof) << " in the proof: " << row;
            };
            compare("flue-gas mass flow", p.mW, mW, flue);
            const TBaseValue qf = printed_value(input, vx::qPower), qn = printed_value(output, vx::qPower);
            compare("heat input", p.QF, qf, input);
            compare("heat output", p.QN, qn, output);
            if (qf.shown() && qn.shown() && qf.Value > 0) {
                // The efficiency the proof's two rounded values give.
                TBaseValue eta;
                eta.Value = qn.Value / qf.Value;
                eta.Spread = eta.Value * (qn.Spread / qn.Value + qf.Spread / qf.Value);
                compare("efficiency", p.Eta, eta, output + " / " + input);
                EXPECT_GT(eta.Value, 0.0);
                EXPECT_LE(eta.Value, 1.0 + eta.Spread);
            }
            if (!air.empty()) {
                const TBaseValue a = printed_value(air, vx::qMassFlow);
                ASSERT_TRUE(a.shown()) << "combustion air: " << air;
                compare("combustion air", p.Air, a, air);
                EXPECT_LT(a.Value, mW.Value + mW.Spread) << "more combustion air than flue gas: " << air;
            }
        }
    }
    // Most of the sample computes, and each printed proof was read.
    EXPECT_GE(printed, sample / 3);
    EXPECT_GE(compared, 3 * printed);
    std::printf("everyday proofs: %d of %d printed, %d values compared:", printed, sample, compared);
    for (const auto& [what, n] : byValue) std::printf(" %s %d,", what.c_str(), n);
    std::printf("\n");
}

} // namespace everyday_proof_test
