// A catalogue heat generator whose output the user changes on the data
// page: the flue-gas values the catalogue scales with the output are what
// the page shows at once, and what the computation and the printed proof
// take (they complete the heat generator's data before they read it).
#include "calc/heaters/heater_completion.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/heater_takeover.h"
#include "platform/widgets/recording_backend.h"
#include "support/catalogue_lines.h"
#include "support/heater_page_forms.h"
#include "support/project_builder.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"

#include <gtest/gtest.h>

#include <string>

using vx::test::sel;

namespace {

class OutputChange : public ::testing::Test {
protected:
    void TearDown() override
    {
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    static TWerzE& W() { return EDaten.WerzE[1]; }
    // The catalogue's oil boiler of type row `type` chosen on the data page.
    void choose_oil_boiler(int type)
    {
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.werz(1, [](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(10);
            w.Brennstoff = sel(10);
            w.Hersteller = sel(5);
        });
        b.finish();
        // The page shows the flue gas as a mass flow.
        CommonData1.AltermV.Code = 1;
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
        vx::test::open_page(page_id::Heater);
        AKFieldTable fields;
        P_WerzFieldPtrs(1, fields);
        vx::test::apply_catalogue_line(vx::test::catalogue_line("vbx_WRZ.TXT", "200510", type), 11, fields, true);
        W().Typ.Code = type;
        P_WerzTypeChosen();
    }
    // Types the text into the page's row of the record and leaves the row.
    static void type_into(int page, TValueRec rec, const std::string& text)
    {
        TMV* row = vx::test::page_row(*f_PageHostForm(page), rec);
        ASSERT_NE(row, nullptr);
        row->P_SetText(text);
        bool changed = false;
        P_TakeOverValue(row, changed, nullptr);
        ASSERT_TRUE(changed);
        P_CommitElement(row, true);
    }
    vx::widgets::TRecordingBackend backend;
};

TEST_F(OutputChange, ThePageShowsTheFlowsTheProofPrints)
{
    // The 35 kW boiler of 16.8 g/s set to a lower output (its catalogue
    // line admits no higher one) and to the lowest the page admits.
    for (const char* output : {"28", "3,5"}) {
        SCOPED_TRACE(output);
        choose_oil_boiler(4);
        vx::test::open_page(page_id::HeaterData);
        ASSERT_DOUBLE_EQ(W().mW[2].Value, 0.0168);
        type_into(page_id::HeaterData, &W().QN[2], output);
        ASSERT_LT(W().QN[2].Value, 35.0);
        const double shown = W().mW[2].Value, shownInput = W().QF[2].Value, shownCO2 = W().Co2W[2].Value;
        TMV* flow = vx::test::page_row(*f_PageHostForm(page_id::HeaterData), &W().mW[2]);
        ASSERT_NE(flow, nullptr);
        const std::string flowText = flow->Text;
        // What the computation and the proof read.
        P_SyncWerzData(1, true);
        P_CompleteHeaterData(1);
        EXPECT_EQ(shown, W().mW[2].Value);
        EXPECT_EQ(shownInput, W().QF[2].Value);
        EXPECT_EQ(shownCO2, W().Co2W[2].Value);
        // The row shows the record's value as it stands after the commit.
        vx::test::open_page(page_id::HeaterData);
        EXPECT_EQ(flowText, vx::test::page_row(*f_PageHostForm(page_id::HeaterData), &W().mW[2])->Text);
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
}

} // namespace
