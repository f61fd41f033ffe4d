// The draught or positive pressure heat generator 1 has at its outlet in a
// computed run: one value on the result page and on the heat-generator data
// page, under a caption that says what it is.
#include "../calc/run/run_fixture.h"
#include "../calc/run/run_projects.h"

#include "calc/heaters/heater_outlet_values.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/results/result_lines.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_single.h"
#include "calc/results/result_types.h"
#include "calc/run/compute_all.h"
#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "platform/widgets/recording_backend.h"
#include "support/heater_page_forms.h"
#include "texts/captions/heater_texts.h"
#include "ui/forms/forms_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vx::test::num;
using vx::test::sel;

constexpr int kOilWithFan = 34;
constexpr double kFanPressure = 30;     // Pa the burner fan delivers
constexpr double kExchangerDrop = 4;    // Pa lost in the heat exchanger
constexpr int kNominalCase = 0, kNominalLoad = 2;

class HeaterActualPressure : public vx::test::RunTest {
protected:
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
        RunTest::TearDown();
    }
    vx::widgets::TRecordingBackend backend;
};

struct Kind {
    const char* Name;
    double Draught;  // Pa the heat generator asks; negative: its fan pushes
    double Diameter; // m, the chimney's inner diameter
    int SignChoice;  // the draught row's sign choice: 1 draught, -1 positive pressure
    bool Exchanger;
};

// The row of the first result table captioned so: its nominal-load cell.
std::string result_cell(const std::string& caption)
{
    const auto rows = vx::read_result_rows(ResultLists[result_type::WithoutSecondaryAir][0], {vx::ResultMedium::Screen, 19, 1.0});
    for (const vx::TResultRow& r : rows) {
        if (r.Kind != "G" || r.Label != caption) continue;
        std::vector<std::string> values;
        for (const std::string& c : r.Cells)
            if (!vx::is_grade_mark(c) && !c.empty()) values.push_back(c);
        // symbol, unit, nominal load, ...
        return values.size() > 2 ? values[2] : std::string("(row without value)");
    }
    return "(no row)";
}

TEST_F(HeaterActualPressure, OneValueUnderACaptionThatSaysWhatItIsForEveryKind)
{
    // A chimney of 150 mm draws more than the fan boiler needs, one of 70 mm
    // takes part of the fan's pressure, one of 60 mm all of it. The sign
    // choice reads 1 where the page offers none (a catalogue condensing
    // boiler): the amount pushed must not turn negative with it.
    for (const Kind& k : {
             Kind{"natural draught", 5, 0.15, 1, false},
             Kind{"burner fan, chimney draws enough", -kFanPressure, 0.15, -1, false},
             Kind{"burner fan, partly used", -kFanPressure, 0.07, -1, false},
             Kind{"burner fan, sign choice reading 1", -kFanPressure, 0.07, 1, false},
             Kind{"burner fan, all used", -kFanPressure, 0.06, -1, false},
             Kind{"burner fan with heat exchanger, all used", -kFanPressure, 0.06, -1, true},
         }) {
        SCOPED_TRACE(k.Name);
        vx::test::reset_engine_project();
        fresh_run();
        vx::test::gas_boiler_20kw(k.Draught);
        TWerzE& w = EDaten.WerzE[1];
        const bool fan = k.Draught < 0;
        if (fan) {
            w.Kategorie = w.KategorieVorwahl = sel(kOilWithFan);
            w.MitGeblaese = vx::test::yes();
            EDaten.KonzepE.Betriebsweise = sel(2);
            EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2; // supply air for the room of a pushing boiler
        }
        w.PWXFak.Code = k.SignChoice;
        CommonData3.DispErgWerzTatWerteEFB = vx::test::code(2); // the heat generator's values on the result page
        vx::test::pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], k.Diameter, 0.05, 0.04);
        if (k.Exchanger) {
            TWT& wt = EDaten.WTE[1];
            wt.Vorh = vx::test::code(2);
            wt.dP[2] = num(kExchangerDrop);
            wt.T2[2] = wt.T2[1] = num(390);
        }
        ASSERT_TRUE(f_ComputeAll(false, "", TInputCheck::DoneByCaller));
        ASSERT_TRUE(ResultsValid) << vx::invalid_run_reason();
        ASSERT_EQ(f_WerzActualValuesPos(), fan);
        const double v = f_HeaterActualPressure(kNominalCase, kNominalLoad);
        const TBer& b = BDaten.Ber[kNominalCase];
        const double condition = b.ItemErg[result_index::PressureCondition][1];
        if (!fan) {
            // The draught the chimney leaves at the outlet beyond the 5 Pa asked.
            EXPECT_GT(v, 0);
            EXPECT_NEAR(v, f_RoundDecimals(1, b.PZ - b.PZe + k.Draught), 0.051);
        } else if (k.Diameter > 0.1) {
            EXPECT_DOUBLE_EQ(v, 0) << "the chimney's draught leaves the fan nothing to push";
            EXPECT_GT(condition, 0);
        } else if (k.Diameter > 0.065) {
            EXPECT_GT(v, 0);
            EXPECT_LT(v, kFanPressure);
            // A fan that pushes only what the flue takes meets the pressure
            // condition exactly.
            EXPECT_NEAR(condition, 0, 0.051);
        } else {
            EXPECT_DOUBLE_EQ(v, kFanPressure) << "the fan gives all it has, the exchanger's loss included";
        }
        const std::string caption = f_ActualDraughtCaption(1, fan);
        const std::string shown = f_RealToStr(f_RoundDecimals(1, v));
        EXPECT_EQ(result_cell(caption), shown);
        // The data page of the heat generator, as the user opens it.
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
        TvxForm& page = vx::test::open_page(page_id::HeaterData);
        bool captioned = false, valued = false;
        for (int i = 1; i <= page.Labels.Used; ++i) {
            captioned = captioned || page.Labels[i].Caption() == caption;
            valued = valued || page.Labels[i].Caption() == shown;
        }
        EXPECT_TRUE(captioned && valued) << caption << " " << shown;
        EXPECT_TRUE(ResultsValid) << "opening the page keeps the results";
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
}

} // namespace
