// A pipe in a shaft over one, two and three chimney sections: every section
// of every computed case holds numbers, and its wall resistance is the flue
// pipe, the annular gap and the shaft in series.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include "run_fixture.h"
#include "support/pipe_in_shaft_product.h"
#include "run_projects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using vx::test::num;
using vx::test::sel;

void project(int n) { vx::test::pipe_in_shaft_project(n); }

bool finite(double x) { return !f_IsUndefined(x) && std::isfinite(x); }

class PipeInShaft : public vx::test::RunTest {};

// The project's section gap modes were never set (0), as in a job that
// names only the product: the product keeps its closed gap through the run.
TEST_F(PipeInShaft, EverySectionHoldsNumbersAndTheSameWall)
{
    // The wall of every section by hand: the 1 mm steel pipe counts 0 (below
    // 0.001), the closed gap is two surface terms of 1/8 m2K/W referred to
    // the flue (Dh = 0.15, pipe outside D = 0.152, shaft D + 2e = 0.25) and
    // the air layer of e = 0.049 m at the mean of Tmax and 273 K (373 K).
    const double Dh = 0.15, D = 0.152, e = 0.049, Tm = 373;
    const double air = 1.227 * std::exp(-0.0065 * Tm) * (1 - 1.25 * e - std::exp(-(0.375 * Tm + 32.6) * e));
    const double gap = Dh / (8 * D) + air + Dh / (8 * (D + 2 * e));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("chimney sections: " + std::to_string(n));
        fresh_run();
        project(n);
        const int product = f_SManSetOfLetter(1);
        ASSERT_TRUE(f_ComputeAll(false, ""));
        EXPECT_TRUE(ResultsValid);
        EXPECT_EQ(EDaten.AKManE[product].RiSpaMatE.Code, 500);
        EXPECT_NEAR(f_AKManGapResistance(product), gap, 1e-9);
        const double shaft = f_AKManShellResistance(product, 2, false);
        EXPECT_GT(shaft, 0.0);
        int checked = 0;
        for (int c = 0; c <= 123; ++c) {
            const TBer& B = BDaten.Ber[c];
            if (!B.Berechnet || !f_CaseActive(c)) continue;
            EXPECT_TRUE(B.Konvergiert) << c;
            const int v = f_CaseIsMBVariant(c);
            for (int i = 1; i <= n; ++i) {
                const TAKItemSection& it = AKItemSections[i];
                ASSERT_GE(it.Anzahl, 1);
                for (int k = 1; k <= it.Anzahl; ++k) {
                    const TBA& a = B.A[it.Nr[k]];
                    SCOPED_TRACE("case " + std::to_string(c) + ", item " + std::to_string(i));
                    EXPECT_NEAR(a.RLambda, gap + shaft, 1e-9);
                    const char* names[] = {"RWand", "k", "TE", "TM", "TA", "rhoM", "wM",
                                           "PH", "PR", "PNetto", "PZ", "PZe"};
                    int idx = 0;
                    for (double x : {a.RWand[v], a.k[v], a.TE[v], a.TM[v], a.TA[v], a.rhoM[v], a.wM[v], a.PH, a.PR,
                                     a.PNetto, a.PZ, a.PZe})
                        EXPECT_TRUE(finite(x)) << names[idx++] << " " << x;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0);
        std::printf("[ figures  ] %d section(s): 1/Lambda %.4f = pipe 0 + gap %.4f (%.4f + %.4f + %.4f) + shaft %.4f\n", n,
                    gap + shaft, gap, Dh / (8 * D), air, Dh / (8 * (D + 2 * e)), shaft);
    }
}

// A gap the engine knows no resistance for leaves the wall without a value:
// the case is not computed, neither converged nor graded, and the run names
// the case and the first quantity that is not a number.
TEST_F(PipeInShaft, AGapWithoutResistanceLeavesTheCaseNotComputed)
{
    project(2);
    EDaten.AKManE[f_SManSetOfLetter(1)].RiSpaMatE = sel(0);
    f_ComputeAll(false, "");
    EXPECT_FALSE(ResultsValid);
    EXPECT_EQ(BDaten.Fehler, 1);
    const TBer& B = BDaten.Ber[0];
    EXPECT_FALSE(B.Berechnet);
    EXPECT_FALSE(B.Konvergiert);
    for (int note = 0; note <= 7; ++note)
        for (int a = 0; a <= 95; ++a) EXPECT_EQ(B.ItemNote[note][a], 0) << note << " " << a;
    const std::string first = "section " + std::to_string(AKItemSections[1].Nr[1]) + ": 1/Lambda";
    EXPECT_EQ(vx::case_first_non_finite(0), first);
    EXPECT_EQ(vx::invalid_run_reason(), "case 0, " + first);
}

} // namespace
