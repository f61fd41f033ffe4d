#include "heaters/heater_takeover.h"

#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "exchange/online_services.h"

#include "support/catalogue_lines.h"
#include "support/project_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A catalogue heat generator chosen for data set 1: the line of the bundled
// heat-generator catalogue is written into WerzH[1] as the selection row
// does it (fields from 11 on, product list), the buffer may then be edited,
// and the take-over runs.
class HeaterTakeOver : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::ProjectBuilder b;
        b.strand(1).finish();
    }
    static TWerzE& E() { return EDaten.WerzE[1]; }
    static TWerzE& H() { return EDaten.WerzH[1]; }
    static void choose(const std::string& block, int row, const std::function<void(TWerzE&)>& edit = {})
    {
        E().Hersteller.Code = 5;
        E().Typ.Code = row;
        AKFieldTable fields;
        P_WerzFieldPtrs(1, fields);
        vx::test::apply_catalogue_line(vx::test::catalogue_line("vbx_WRZ.TXT", block, row), 11, fields, true);
        if (edit) edit(H());
        P_SyncWerzData(1, false);
    }
};

TEST_F(HeaterTakeOver, CatalogueBoilerWithoutMinimalLoad)
{
    choose("200550", 1); // wood boiler 20 kW, 473 K, 10 Pa
    EXPECT_EQ(E().Kategorie.Code, 50);
    EXPECT_EQ(E().Kategorie.State, 21);
    EXPECT_DOUBLE_EQ(E().QN[2].Value, 20.0);
    // Part load: 60 % of the nominal output, the values scaled to it.
    EXPECT_DOUBLE_EQ(H().QN[1].Value, 12.0);
    EXPECT_DOUBLE_EQ(E().QN[1].Value, 12.0);
    EXPECT_DOUBLE_EQ(E().TW[1].Value, 401.0); // 293 + 180 x 0.6
    EXPECT_DOUBLE_EQ(E().PW[1].Value, 3.6);   // 10 x 0.6^2
    EXPECT_DOUBLE_EQ(E().QF[2].Value, 22.22); // 20 / 0.9
    EXPECT_EQ(E().QF[2].State, E().Eta[2].State);
    EXPECT_GT(E().Eta[1].Value, 0.0);
    EXPECT_GT(E().Co2W[1].Value, 0.0);
    EXPECT_GT(E().mW[1].Value, 0.0);
    // The marks of the buffer are consumed, the working values carry them
    // without mask 1 on the outputs.
    EXPECT_EQ(H().QN[2].State, 0);
    EXPECT_EQ(E().QN[2].State, 20);
    // Efficiency of the emission sheet in percent becomes a fraction before
    // the working record takes it: never 85 as the fraction (8500 %).
    EXPECT_DOUBLE_EQ(H().BIVEta.Value, 0.85);
    EXPECT_DOUBLE_EQ(E().BIVEta.Value, 0.85);
    P_SyncWerzData(1, true);
    EXPECT_DOUBLE_EQ(E().BIVEta.Value, 0.85);
    // Program-fixed values of the take-over.
    EXPECT_EQ(E().PWVbrLuft[2].State, 129);
    EXPECT_EQ(E().PWVbrLuft[1].State, 129);
    EXPECT_EQ(EDaten.RSSE[1].Vorh.Code, 1);
    EXPECT_EQ(EDaten.RSSE[1].Vorh.State, 1);
    EXPECT_EQ(E().WLAVorh.Code, 1);
}

TEST_F(HeaterTakeOver, AutomaticOutletSectionTakesTheFlueCountAndOneSide)
{
    choose("200550", 1); // QSAuto 2, round outlet 150 mm
    const TQuerschnittE& q = E().QS[1];
    EXPECT_EQ(q.QZ.Code, 1);
    EXPECT_EQ(q.QForm.Code, 10001);
    EXPECT_EQ(q.QFormX.Code, 10001);
    // The shape part decides that a round outlet has one side.
    EXPECT_DOUBLE_EQ(q.QY.Value, 0.15);
    EXPECT_DOUBLE_EQ(q.QSV.Value, 1.0);
}

struct CompletionCase {
    const char* what;
    std::function<void(TWerzE&)> edit;
    std::function<void(const TWerzE& h, const TWerzE& e)> check;
};

TEST_F(HeaterTakeOver, CompletionOfPartLoadValues)
{
    const CompletionCase cases[] = {
        {"a flue-gas temperature above 273 K is the catalogue's", [](TWerzE& h) { h.TW[1] = TZahl{'R', 21, 274.0}; },
         [](const TWerzE&, const TWerzE& e) { EXPECT_DOUBLE_EQ(e.TW[1].Value, 274.0); }},
        {"273 K or less is derived", [](TWerzE& h) { h.TW[1] = TZahl{'R', 21, 273.0}; },
         [](const TWerzE&, const TWerzE& e) { EXPECT_DOUBLE_EQ(e.TW[1].Value, 401.0); }},
        {"undefined efficiency stays undefined", [](TWerzE& h) { h.Eta[1] = TZahl{'R', 21, Undefiniert}; },
         [](const TWerzE& h, const TWerzE& e) {
             EXPECT_TRUE(f_IsUndefined(h.Eta[1].Value));
             EXPECT_TRUE(f_IsUndefined(e.Eta[1].Value));
             EXPECT_TRUE(f_IsUndefined(e.QF[1].Value));
         }},
        {"undefined CO2 stays undefined", [](TWerzE& h) { h.Co2W[1] = TZahl{'R', 21, Undefiniert}; },
         [](const TWerzE&, const TWerzE& e) { EXPECT_TRUE(f_IsUndefined(e.Co2W[1].Value)); }},
        {"a given part-load draught stays", [](TWerzE& h) { h.PW[1] = TZahl{'R', 21, 5.0}; },
         [](const TWerzE&, const TWerzE& e) { EXPECT_DOUBLE_EQ(e.PW[1].Value, 5.0); }},
        {"an efficiency of 2 or less is a fraction already", [](TWerzE& h) { h.BIVEta = TZahl{'R', 21, 2.0}; },
         [](const TWerzE& h, const TWerzE&) { EXPECT_DOUBLE_EQ(h.BIVEta.Value, 2.0); }},
    };
    for (const CompletionCase& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        choose("200550", 1, c.edit);
        c.check(H(), E());
    }
}

TEST_F(HeaterTakeOver, PositivePressureApplianceWithMinimalLoad)
{
    // Fan condensing boiler 24 kW with a stated minimal load of 4.8 kW and a
    // positive pressure at its outlet (PW -45 Pa); part-load PW left open.
    choose("200570", 2, [](TWerzE& h) { h.PW[1] = TZahl{'R', 23, 0.0}; });
    EXPECT_EQ(E().QNminAngegeben.Code, 2);
    EXPECT_DOUBLE_EQ(E().QN[1].Value, 4.8);
    EXPECT_DOUBLE_EQ(E().PW[1].Value, -45.0);
    EXPECT_DOUBLE_EQ(E().TW[1].Value, 308.0);
    // A minimal load equal to the nominal load of an appliance sized by its
    // output counts as not given.
    SetUp();
    E().xDispQN.Code = 2;
    choose("200570", 2, [](TWerzE& h) { h.QN[1].Value = 24.0; });
    EXPECT_EQ(H().QNminAngegeben.Code, 1);
}

TEST_F(HeaterTakeOver, RefreshRenewsOnlyCatalogueValues)
{
    choose("200550", 1);
    H().TW[2].Value = 480.0;
    H().QN[2].Value = 25.0;
    E().ZulBstS.State = 0; // typed over by the user
    H().ZulBstS.Text = "Pellets";
    P_SyncWerzData(1, true);
    EXPECT_DOUBLE_EQ(E().TW[2].Value, 480.0);
    EXPECT_DOUBLE_EQ(E().QN[2].Value, 20.0); // mask 1 of the output is gone
    EXPECT_EQ(E().ZulBstS.Text, "H"); // the catalogue's fuel letter: log wood
}

TEST_F(HeaterTakeOver, AirFlueConnectionAndCombustionAirDraughtOnRefresh)
{
    choose("200550", 1, [](TWerzE& h) { h.WLALage = TAuswahl{'A', 21, 1, ""}; });
    EXPECT_EQ(H().WLAVorh.Code, 2);
    EXPECT_EQ(E().WLAVorh.Code, 2);
    EXPECT_EQ(E().WLALage.Code, 1);
    // A connection without a position gets the one of its category group:
    // 2 for the solid-fuel room heaters and stoves (50..59).
    E().WLALage = TAuswahl{'A', 0, -1, ""};
    P_SyncWerzData(1, true);
    EXPECT_EQ(E().WLALage.Code, 2);
    // The program-fixed combustion-air draught follows the buffer.
    H().PWVbrLuft[2].Value = 7.0;
    P_SyncWerzData(1, true);
    EXPECT_DOUBLE_EQ(E().PWVbrLuft[2].Value, 7.0);
    E().PWVbrLuft[2].State = 0; // typed by the user
    H().PWVbrLuft[2].Value = 9.0;
    P_SyncWerzData(1, true);
    EXPECT_DOUBLE_EQ(E().PWVbrLuft[2].Value, 7.0);
}

TEST_F(HeaterTakeOver, WithoutMakerAndTypeOnlyThePortalTextsGo)
{
    E().PortalOrdner.Text = "p";
    E().PortalJpgURL.Text = "u";
    H().QN[2] = TZahl{'R', 21, 30.0};
    P_SyncWerzData(1, false);
    EXPECT_EQ(E().PortalOrdner.Text, "");
    EXPECT_EQ(E().PortalJpgURL.Text, "");
    EXPECT_EQ(H().QN[2].State, 21);
    EXPECT_NE(E().QN[2].Value, 30.0);
}

// A chosen heat generator's portal texts come from the run's portal index
// under the heat generators' keys (from 2000 on).
TEST_F(HeaterTakeOver, SelectionFillsThePortalTextsFromTheLoadedIndex)
{
    vx::gOnline.PortalIndex = {"2005ALLGEMEIN;boilers.pdf", "1005ALLGEMEIN;flue.pdf"};
    choose("200550", 1, [](TWerzE& h) { h.PortalOrdner = TString{'S', 5, "kessel"}; });
    EXPECT_EQ(E().PortalFilter.Text, "2005kessel;;");
    EXPECT_EQ(E().PortalPfadListe.Text, "boilers.pdf");
    EXPECT_EQ(E().PortalJpgURL.Text, "");
}

TEST_F(HeaterTakeOver, CombustionAirDraught)
{
    E().Kategorie.Code = 30;
    E().PWVbrLuft[2].Value = 12.0;
    EXPECT_TRUE(f_WerzHasAirPressure(1));
    EXPECT_DOUBLE_EQ(f_WerzAirPressure(1, 2), 12.0);
    E().Kategorie.Code = 80; // an open fireplace draws its air through the room
    EXPECT_FALSE(f_WerzHasAirPressure(1));
    EXPECT_DOUBLE_EQ(f_WerzAirPressure(1, 2), 0.0);
    E().Kategorie.Code = 30;
    E().PWVbrLuft[2].Value = 0.0;
    E().PWVbrLuft[1].Value = 3.0;
    E().QNminAngegeben.Code = 2;
    EXPECT_TRUE(f_WerzHasAirPressure(1));
    E().QNminAngegeben.Code = 1;
    EXPECT_FALSE(f_WerzHasAirPressure(1));
    // Fixed values of appliances whose sheets give none (type div 10).
    const struct {
        int maker, type;
        double want;
    } rows[] = {{1, 2220, 200}, {1, 588325, 200}, {1, 370980, 100}, {143, 510480, 48},
                {203, 322740, 5}, {204, 575560, 20}, {285, 620760, 100}, {285, 620770, 0}, {2, 2220, 0}};
    for (const auto& r : rows) {
        E().Hersteller.Code = r.maker;
        E().Typ.Code = r.type;
        EXPECT_DOUBLE_EQ(f_WerzAirPressure(1, 2), r.want) << r.maker << "/" << r.type;
    }
}

TEST_F(HeaterTakeOver, FieldListAndBufferTableShareTheOrder)
{
    std::vector<TValueRef> list;
    P_WerzFieldList(1, list);
    ASSERT_EQ(list.size(), 70u);
    AKFieldTable table;
    P_WerzFieldPtrs(1, table);
    const std::ptrdiff_t d = f_RecordDistance(E(), H());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(table[static_cast<long>(i)], f_ValueRefShifted(list[i], d)) << i;
    EXPECT_EQ(table[70], TValueRef{});
    EXPECT_EQ(list[0], TValueRef{&E().Kategorie});
    EXPECT_EQ(list[10], TValueRef{&E().QNminAngegeben});
    EXPECT_EQ(list[11], TValueRef{&E().QN[1]});
    EXPECT_EQ(list[69], TValueRef{&E().mVbrLuft[1]});
    P_WTEFieldPtrs(1, table);
    EXPECT_EQ(table[0], TValueRef{&EDaten.WTE[1].AlterZetaDP});
    EXPECT_EQ(table[11], TValueRef{&EDaten.WTE[1].T2[2]});
    EXPECT_EQ(table[12], TValueRef{});
}

} // namespace
