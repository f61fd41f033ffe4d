// A catalogue boiler whose sheet names no combustion-air connection, in a
// room-sealed house (the example house): the user gave the air connection on
// the spigot page. What is typed later on the data page (the output again,
// another output, the efficiency released with F4) takes, keeps that
// connection, and the house still computes; where nothing physical changed
// it computes to the same values.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/topology/installation_topology.h"
#include "core/files/file_load_save.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "pages/check_list.h"
#include "support/env_testing.h"
#include "support/page_journey.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The spigot page's values of a heat generator.
struct SpigotValues {
    std::int32_t automatic, airConnection, airPosition, airShape, outletShape;
    double airX, airY, outletX, outletY;
    bool operator==(const SpigotValues&) const = default;
};

SpigotValues spigot(const TWerzE& e)
{
    return {e.QSAuto.Code,       e.WLAVorh.Code,     e.WLALage.Code,     e.QS[2].QForm.Code, e.QS[1].QForm.Code,
            e.QS[2].QX.Value,    e.QS[2].QY.Value,   e.QS[1].QX.Value,   e.QS[1].QY.Value};
}

// Every result value of every load case the last run computed.
std::vector<double> run_values()
{
    std::vector<double> v;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        for (int k = 0; k <= result_index::kLastValue; ++k)
            for (int item = 0; item <= 95; ++item) v.push_back(b.ItemErg[k][item]);
    }
    return v;
}

class TypedHeaterValue : public vx::testing::ProgramRootTest {};

TEST_F(TypedHeaterValue, KeepsTheAirConnectionGivenOnTheSpigotPage)
{
    struct Case {
        const char* name;
        bool sameInstallation; // nothing physical changed: the same results
        std::function<TZahl&(TWerzE&)> field;
        std::function<std::string(const TZahl&)> text;
        double typed;
    };
    const std::vector<Case> cases = {
        {"the same output again", true, [](TWerzE& w) -> TZahl& { return w.QN[2]; },
         [](const TZahl& z) { return vx::test::decimal_text(z.Value); }, 30.0},
        {"another output", false, [](TWerzE& w) -> TZahl& { return w.QN[2]; },
         [](const TZahl&) { return std::string("25"); }, 25.0},
        {"the efficiency", false, [](TWerzE& w) -> TZahl& { return w.Eta[2]; },
         [](const TZahl&) { return std::string("90"); }, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::reset_all_state();
        vx::test::PageJourney j(prog);
        ASSERT_TRUE(j.ok()) << j.faults_text();
        ASSERT_TRUE(f_LoadFile(std::string(VX_FIXTURES_DIR) + "/projects/example_house.vbq", '-', false));
        P_FillPageTable(true);
        TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
        ASSERT_EQ(w.WLAVorh.Code, 2);
        ASSERT_GT(w.QS[2].QX.Value, 0.0);
        j.compute();
        ASSERT_EQ(ErrorCount, 0);
        ASSERT_TRUE(ResultsValid);
        const std::vector<double> opened = run_values();
        const SpigotValues given = spigot(w);

        // The efficiency row shows where the heat input follows from it.
        if (&c.field(w) == &w.Eta[2]) CommonData1.AlterQFEta.Code = 2;
        j.open(page_id::HeaterData, 1);
        EXPECT_EQ(spigot(w), given) << "opening the data page";
        // A value the catalogue gives takes typing once F4 has released it,
        // as the locked row's message says.
        TMV* row = j.row(page_id::HeaterData, &c.field(w));
        ASSERT_NE(row, nullptr) << j.faults_text();
        if (f_RowLocked(row) && f_RowLockReleasable(row->State)) {
            P_ActivateElement(CurrentForm, row);
            P_AktiviereAktion(action_code::ToggleProgramMark, true);
        }
        ASSERT_TRUE(j.type(page_id::HeaterData, &c.field(w), c.text(c.field(w)))) << j.faults_text();
        EXPECT_DOUBLE_EQ(c.field(w).Value, c.typed);
        EXPECT_EQ(spigot(w), given) << "typing into the data page";
        j.open(page_id::HeaterAuxiliary, 1);
        EXPECT_EQ(spigot(w), given) << "opening the spigot page";
        EXPECT_DOUBLE_EQ(c.field(w).Value, c.typed) << "the typed value after another page was built";

        j.compute();
        EXPECT_EQ(ErrorCount, 0);
        for (const std::string& l : CheckList) ADD_FAILURE() << l;
        ASSERT_TRUE(ResultsValid);
        if (c.sameInstallation) EXPECT_EQ(run_values(), opened);
        else EXPECT_NE(run_values(), opened);
    }
}

} // namespace
