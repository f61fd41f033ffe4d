// A catalogue heat generator whose output the user changes on the data
// page: the flue-gas values the catalogue scales with the output are what
// the page shows at once, and what the computation and the printed proof
// take (they complete the heat generator's data before they read it). The
// same for an appliance of one's own whose CO2 content or efficiency the
// user types: the values that follow from it show at once.
#include "calc/calc_service.h"
#include "calc/heaters/heater_completion.h"
#include "calc/topology/installation_topology.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/heater_takeover.h"
#include "platform/widgets/recording_backend.h"
#include "support/catalogue_lines.h"
#include "support/heater_page_forms.h"
#include "support/env_testing.h"
#include "support/page_journey.h"
#include "support/project_builder.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vx::test::num;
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

// The shown text of every row of the page, one a line.
std::string shown_rows(int page)
{
    std::string s;
    const TvxForm& f = *f_PageHostForm(page);
    for (int i = 1; i <= f.Rows.Used; ++i)
        if (f.Rows[i].RowVisible) s += f.Rows[i].Caption + ": " + f.Rows[i].Text + "\n";
    return s;
}

TEST_F(OutputChange, AValueTypedShowsWhatFollowsFromItAtOnce)
{
    // An oil boiler of one's own: output, efficiency, CO2, temperature and
    // draught typed, the flue-gas mass flow derived from them.
    struct Case {
        const char* name;
        std::function<void()> shows; // the page's switches: which of a pair it shows
        std::function<TZahl&()> typedInto;
        const char* text;
        std::function<TZahl&()> follows; // a value derived from the typed one
    };
    const std::vector<Case> cases = {
        {"CO2 content", [] { CommonData1.AlterCo2O2.Code = 1; }, []() -> TZahl& { return W().Co2W[2]; }, "9",
         []() -> TZahl& { return W().mW[2]; }},
        {"O2 content", [] { CommonData1.AlterCo2O2.Code = 2; }, []() -> TZahl& { return W().O2W[2]; }, "8",
         []() -> TZahl& { return W().mW[2]; }},
        {"efficiency", [] { CommonData1.AlterQFEta.Code = 2; }, []() -> TZahl& { return W().Eta[2]; }, "0,8",
         []() -> TZahl& { return W().mW[2]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::test::ProjectBuilder b;
        b.strand(1);
        b.werz(1, [](TWerzE& w) {
            w.KategorieVorwahl = w.Kategorie = sel(10);
            w.Brennstoff = sel(10);
            w.QN[2] = num(20.0, 11);
            w.TW[2] = num(430.0, 12);
            w.Co2W[2] = num(0.12, 13);
            w.PW[2] = num(5.0, 14);
            w.Eta[2] = num(0.9);
            w.QF[2] = num(20.0 / 0.9, 11);
            for (TZahl* z : {&w.mW[2], &w.VW[2]}) z->State = 1; // derived
        });
        b.finish();
        CommonData1.AltermV.Code = 1;
        CommonData1.AlterQFEta.Code = 1;
        CommonData1.AlterCo2O2.Code = 1;
        c.shows();
        P_CompleteHeaterData(1);
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
        vx::test::open_page(page_id::HeaterData);
        const double before = c.follows().Value;
        // Typed into the row and left, as a user does.
        TMV* row = vx::test::page_row(*f_PageHostForm(page_id::HeaterData), &c.typedInto());
        ASSERT_NE(row, nullptr);
        P_ActivateElement(f_PageHostForm(page_id::HeaterData), row);
        row->P_SetText(c.text);
        P_CommitActiveElement(true);
        const std::string shown = shown_rows(page_id::HeaterData);
        const double shownValue = c.follows().Value;
        // What the computation and the proof read.
        P_SyncWerzData(1, true);
        P_CompleteHeaterData(1);
        EXPECT_NE(before, c.follows().Value) << "the typed value changes nothing that follows from it";
        EXPECT_EQ(shownValue, c.follows().Value);
        vx::test::open_page(page_id::HeaterData);
        EXPECT_EQ(shown, shown_rows(page_id::HeaterData));
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
}

// The output typed on the data page reaches the combustion-air network of
// the heat generator's room: while the heat input is typed beside the
// output, the network refers to its heat generators as long as this one has
// an output. The network of the other heat generator's room is left alone.
TEST_F(OutputChange, TheOutputTypedReachesTheAirNetworkOfItsRoom)
{
    struct Case {
        const char* name;
        std::int32_t inputBy; // 1 heat input typed, 2 efficiency typed
        const char* typed;    // the nominal output
        std::int32_t before, after;
    };
    const Case cases[] = {
        {"an output typed", 1, "18", 1, 2},
        {"the output cleared", 1, "0", 2, 1},
        {"efficiency typed beside the output", 2, "18", 1, 1},
    };
    // Network n's heat generators, as the air network itself finds them.
    const auto network_of = [](char letter) {
        for (std::int32_t n = 1; n <= f_WARaumCount(); ++n) {
            std::string letters;
            P_WARaumWerzLetters(n, letters);
            if (letters.find(letter) != std::string::npos) return n;
        }
        return 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vx::test::ProjectBuilder b;
        b.strand(2);
        b.sets(page_id::HeaterAssignment, {"1", "2"});
        b.sets(page_id::InstallationRoomAssignment, {"1", "2"});
        for (std::int32_t set : {1, 2})
            b.werz(set, [](TWerzE& w) {
                w.KategorieVorwahl = w.Kategorie = sel(30);
                w.Brennstoff = sel(30);
                w.QN[2] = num(20.0, 11);
                w.Eta[2] = num(0.9);
                w.QF[2] = num(20.0 / 0.9, 11);
            });
        b.finish();
        // The page shows data set 1; the other heat generator stands in the
        // other room.
        const std::int32_t own = network_of(EDaten.E2B.WerzES[1].Text.front()),
                           other = network_of(EDaten.E2B.WerzES[2].Text.front());
        ASSERT_GE(own, 1);
        ASSERT_GE(other, 1);
        ASSERT_NE(own, other);
        EDaten.LvbE[own].MitBezugsWerz.Code = c.before;
        EDaten.LvbE[other].MitBezugsWerz.Code = 1;
        CommonData1.AlterQFEta.Code = c.inputBy;
        vx::test::recording_host_forms(backend);
        vx::test::heater_page_table(1);
        vx::test::open_page(page_id::HeaterData);
        TMV* row = vx::test::page_row(*f_PageHostForm(page_id::HeaterData), &W().QN[2]);
        ASSERT_NE(row, nullptr);
        P_ActivateElement(f_PageHostForm(page_id::HeaterData), row);
        row->P_SetText(c.typed);
        P_CommitActiveElement(true);
        EXPECT_EQ(EDaten.LvbE[own].MitBezugsWerz.Code, c.after);
        EXPECT_EQ(EDaten.LvbE[other].MitBezugsWerz.Code, 1);
        vx::reset_forms_state();
        vx::widgets::reset_application_state();
    }
    // A catalogue type chosen on the heat-generator page does the same.
    choose_oil_boiler(1);
    ASSERT_GT(W().QN[2].Value, 0.0);
    const std::int32_t own = network_of(EDaten.E2B.WerzES[1].Text.front());
    ASSERT_GE(own, 1);
    CommonData1.AlterQFEta.Code = 1;
    EDaten.LvbE[own].MitBezugsWerz.Code = 1;
    P_WerzTypeChosen();
    EXPECT_EQ(EDaten.LvbE[own].MitBezugsWerz.Code, 2);
}

// A heat generator of one's own designed on the pages: a choice on the
// heat-generator page that changes what its values follow from (the fuel)
// shows at once the flue-gas values the calculation and the proof take.
class HeaterPageFollows : public vx::testing::ProgramRootTest {};

TEST_F(HeaterPageFollows, AChosenFuelShowsItsFlueGasAtOnce)
{
    vx::test::PageJourney j(prog);
    ASSERT_TRUE(j.ok());
    const auto faults = [&j] { return j.Faults.empty() ? std::string() : j.Faults.front(); };
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 30);
    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
    j.open(page_id::HeaterData, 1);
    j.type(page_id::HeaterData, &w.QN[2], "20");
    j.type(page_id::HeaterData, &w.Co2W[2], "9");
    j.open(page_id::Heater, 1);
    ASSERT_TRUE(j.ok()) << faults();
    const std::vector<double> fuels = j.entries(j.row_by_id(page_id::Heater, 6050));
    double other = 0;
    for (const double f : fuels)
        if (f != w.Brennstoff.Code) other = f;
    ASSERT_GT(other, 0) << "the page offers one fuel only";
    const double before = w.mW[2].Value;
    j.pick(j.row_by_id(page_id::Heater, 6050), other);
    ASSERT_TRUE(j.ok()) << faults();
    const std::string shown = j.shown_rows(page_id::Heater);
    const double shownFlow = w.mW[2].Value;
    P_SyncWerzData(1, true);
    P_CompleteHeaterData(1);
    EXPECT_NE(before, w.mW[2].Value) << "the fuel changes nothing of the flue gas";
    EXPECT_EQ(shownFlow, w.mW[2].Value);
    j.open(page_id::Heater, 1);
    EXPECT_EQ(shown, j.shown_rows(page_id::Heater));
}

} // namespace
