// Two different projects in one process: A, then B (two boilers, a
// different topology), then A again. Whatever the run of B leaves behind in
// any global must not reach the second run of A, so A's results, notices and
// messages are identical both times; the same holds for saving and opening.
// The projects reach the engine the way the user's do, through the file
// layer, and nothing is reset between them.
#include "calc/run/compute_all.h"

#include "calc/record/calc_data.h"
#include "core/files/file_load_save.h"
#include "core/notices/notices.h"
#include "core/state/reset_all_state.h"
#include "shell/editions/default_program_settings.h"
#include "shell/project/project_reset.h"

#include "core/files/file_layer_fixture.h"
#include "run_projects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

namespace {

using vx::test::num;
using vx::test::sel;

using vx::test::two_oil_boilers;


// Project A: one gas boiler that needs more draught than its chimney gives,
// with a draught stabiliser at the chimney foot: the secondary-air case
// takes its twin's values and leaves notice 92383 behind.
void starved_gas_boiler_with_stabiliser()
{
    vx::test::gas_boiler_with_stabiliser(80);
}

// The results of every computed case, the notice lists and the messages,
// as text; doubles by their bits, so that the undefined value and -0 count.
std::string outcome(const std::vector<TMeldShown>& messages)
{
    std::ostringstream o;
    auto d = [&o](double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        o << std::hex << bits << std::dec << ' ';
    };
    auto pair = [&d](const TPair& p) { d(p[0]); d(p[1]); };
    o << "valid " << int(ResultsValid) << " error " << int(BDaten.Fehler) << '\n';
    for (int c = 0; c <= 123; ++c) {
        const TBer& b = BDaten.Ber[c];
        if (!b.Berechnet) continue;
        o << "case " << c << ' ' << int(b.Konvergiert) << ' ' << int(b.Stall) << ' ';
        for (double x : {b.PZ, b.PZe, b.MinAenderung, b.MinStrangDiff, b.AMuendung, b.wEintritt, b.OutletVelocity,
                         b.rhoMuendung, b.Schallpegel, b.EvalPZmin, b.EvalS, b.EvalWAb, b.PHSumme, b.PQuadrat})
            d(x);
        for (int s = 0; s <= 950; ++s) {
            if (!b.A.allocated(s)) continue;
            const TBA& a = b.A[s];
            o << "\n s" << s << ' ';
            for (double x : {a.Tu, a.psi, a.PR, a.PH, a.PZ, a.PZe, a.m, a.R, a.RLambda, a.alphaA, a.alphaI, a.Re,
                             a.ZetaSumme, a.PZeta, a.PGEin, a.PG, a.PGAus})
                d(x);
            for (const TPair* p : {&a.TE, &a.TA, &a.TM, &a.wM, &a.k, &a.rhoM}) pair(*p);
            o << a.ZetaQuelle << '|' << a.Text;
        }
        o << "\n items ";
        for (int k = 0; k <= 19; ++k)
            for (int i = 0; i <= 95; ++i)
                if (b.ItemErg[k].allocated(i)) d(b.ItemErg[k][i]);
        for (int k = 0; k <= 7; ++k)
            for (int i = 0; i <= 95; ++i)
                if (b.ItemNote[k].allocated(i)) o << b.ItemNote[k][i] << ' ';
        for (int w = 1; w <= 30; ++w) {
            d(b.MWerzTat[w]);
            o << b.MWerzNote[w] << ' ';
        }
        o << '\n';
    }
    for (int w = 1; w <= 30; ++w)
        for (int j = 0; j <= 1; ++j) {
            d(BDaten.Rueckstrom(w, j));
            o << BDaten.RueckstromNote(w, j) << ' ';
        }
    for (int l = 0; l <= 40; ++l) {
        const THinweis& h = HinweisListen[l];
        o << "\nnotices " << l << ' ' << h.Count << ' ' << h.Suppressed;
        for (int i = 1; i <= h.Count; ++i) o << ' ' << h.Numbers[i] << '(' << h.Arguments[i] << ')';
    }
    for (const auto& m : messages) o << "\nmessage " << m.kind << ' ' << m.title << ' ' << m.text;
    return o.str();
}

class RepeatedProjects : public vx::testing::FileLayerTest {
protected:
    // What the builder's reset took from the program root: the folders,
    // the recorded platform and the defaults of a program start.
    void back_to_program_start()
    {
        vx::reset_all_state();
        vx::install_synthetic_texts();
        vx::sys::gSystemPlatform.RecordLaunches = true;
        vx::sys::gSystemPlatform.ProgramFileOverride = prog + "vorbex";
        P_SetProgramFolder();
        ProgramVersion = "3.0.0";
        P_DefaultCommonData();
        P_DefaultProgramSettings();
        UserCfg.DruErgAuchOhneNL.Code = 2; // the user asks for the results without secondary air
    }
    // Builds a project and stores it; the builder starts from fresh globals.
    void store(void (*build)(), const std::string& name)
    {
        build();
        const TEDaten built = EDaten;
        const TCommonData0 c0 = CommonData0;
        const TCommonData1 c1 = CommonData1;
        const TCommonData2 c2 = CommonData2;
        const TCommonData3 c3 = CommonData3;
        back_to_program_start();
        EDaten = built;
        CommonData0 = c0;
        CommonData1 = c1;
        CommonData2 = c2;
        CommonData3 = c3;
        ASSERT_TRUE(f_SaveFile(path(name), '.', false));
    }
    // Opens the project and computes it; the outcome of both steps.
    std::string open_and_compute(const std::string& name)
    {
        const std::size_t before = vx::gTexts.MeldLog.size();
        EXPECT_TRUE(f_LoadFile(path(name), '-', true));
        EXPECT_TRUE(f_ComputeAll(true, ""));
        const std::vector<TMeldShown> shown(vx::gTexts.MeldLog.begin() + static_cast<long>(before), vx::gTexts.MeldLog.end());
        return outcome(shown);
    }
};

TEST_F(RepeatedProjects, SecondRunOfAKeepsItsResultsNoticesAndMessages)
{
    store(starved_gas_boiler_with_stabiliser, "a.vbq");
    store(two_oil_boilers, "b.vbq");
    back_to_program_start();

    const std::string a1 = open_and_compute("a.vbq");
    const std::string b = open_and_compute("b.vbq");
    const std::string a2 = open_and_compute("a.vbq");
    ASSERT_NE(a1.find("case "), std::string::npos) << "project A computed no case";
    ASSERT_NE(a1.find(" 92383("), std::string::npos) << "project A left no notice";
    EXPECT_NE(a1, b); // the two projects really differ
    EXPECT_EQ(a1, a2);
}

TEST_F(RepeatedProjects, SecondOpeningOfAStoresTheSameRecord)
{
    store(starved_gas_boiler_with_stabiliser, "a.vbq");
    store(two_oil_boilers, "b.vbq");
    back_to_program_start();

    auto open_and_store = [this](const std::string& name, const std::string& copy) {
        const std::size_t before = vx::gTexts.MeldLog.size();
        EXPECT_TRUE(f_LoadFile(path(name), '-', true));
        EXPECT_TRUE(f_SaveFile(path(copy), '4', false)); // the unpacked form, byte for byte
        std::string messages;
        for (std::size_t i = before; i < vx::gTexts.MeldLog.size(); ++i) messages += vx::gTexts.MeldLog[i].text + '\n';
        return std::make_pair(f_SaveRec_TEDaten(EDaten) + messages, slurp(path(copy)));
    };
    const auto a1 = open_and_store("a.vbq", "a1.txt");
    const auto b = open_and_store("b.vbq", "b1.txt");
    const auto a2 = open_and_store("a.vbq", "a2.txt");
    EXPECT_NE(a1.first, b.first);
    EXPECT_EQ(a1.first, a2.first);
    EXPECT_EQ(a1.second, a2.second);
}

} // namespace
