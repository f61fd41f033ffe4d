#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "exchange/automation.h"
#include "exchange/job_reader.h"
#include "exchange/job_lists.h"
#include "exchange/job_values.h"
#include "core/datafiles/scrambler.h"
#include "chimney/chimney_state.h"
#include "support/env_testing.h"

#include "heaters/pages/flue_product_rows.h"
#include "texts/lists/selection_lists.h"

#include <gtest/gtest.h>

namespace {

using vx::gAutomation;

class JobValueTest : public vx::testing::ProgramRootTest {
protected:
    void job(const std::string& chimneyLines)
    {
        std::vector<std::string> lines{"[Chimney]"};
        std::string line;
        for (char c : chimneyLines + "\n") {
            if (c == '\n') lines.push_back(line), line.clear();
            else line += c;
        }
        ASSERT_EQ(f_ParseJobFile(lines, 0), 1);
    }
};

TEST_F(JobValueTest, HeaterValuesReachBothRecordsInBaseUnits)
{
    job("Heater=A\nTW=180\nD1=130,5\nLAST=1\nTW=120");
    for (const TWerzE* w : {&EDaten.WerzE[1], &EDaten.WerzH[1]}) {
        EXPECT_DOUBLE_EQ(w->TW[2].Value, 453.0);
        EXPECT_DOUBLE_EQ(w->TW[1].Value, 393.0);
        EXPECT_DOUBLE_EQ(w->QS[1].QX.Value, 0.1305);
        EXPECT_EQ(w->QNminAngegeben.Code, 2);
    }
}

TEST_F(JobValueTest, HeatersAtEntryCodes)
{
    struct Case {
        const char* value;
        int code;
    } const cases[] = {{"3", 103}, {"12", 102}, {"1", 201}, {"101", 101}};
    for (const Case& c : cases) {
        vx::reset_all_state();
        EDaten.KonzepE.xAnzE.Code = 2;
        EDaten.KonzepE.AnzWiE[2].Code = 101;
        job(std::string("Conception=1\nFAB2=") + c.value);
        EXPECT_EQ(EDaten.KonzepE.AnzWiE[2].Code, c.code) << c.value;
    }
}

TEST_F(JobValueTest, CompactResistanceItems)
{
    struct Case {
        const char* item;
        const char* expanded;
    } const cases[] = {{"2K45", "2/11/45"}, {"7", "0/0/0"}, {"1Bxx", "1/2/90"}, {"3S30", "3/22/30"},
                       {"1Q15", "1/56/15"}, {"1/2/3", "1/2/3"}};
    for (const Case& c : cases) {
        std::string list = std::string(c.item) + ",rest", out;
        P_ParseCodeList(list, "/", out);
        EXPECT_EQ(out, c.expanded) << c.item;
        EXPECT_EQ(list, "rest");
    }
    // "7" adds no resistance row to a geometry.
    job("ChimneyGeometry=1\nRESISTANCE=7,2K45");
    EXPECT_EQ(gAutomation.JobResistanceNo, 1);
    EXPECT_EQ(EDaten.AKGeoE[1].Wid[1].Art.Code, 11);
    EXPECT_EQ(EDaten.AKGeoE[1].Wid[1].Anz.Code, 2);
    // Two fittings of row 1: the kind's text comes from the row's plural list.
    TAuswahl plural;
    plural.Code = 11;
    EXPECT_FALSE(EDaten.AKGeoE[1].Wid[1].Art.Text.empty());
    EXPECT_EQ(EDaten.AKGeoE[1].Wid[1].Art.Text, f_AuswahlText(plural, TAwlIds{f_WidRowCaptionId(1) + 1}));
}

// A job that changes the run of the flue system applies the run's change
// handling as the concept page does; the same run again leaves rows alone.
TEST_F(JobValueTest, ChangedRunIsApplied)
{
    EDaten.KonzepE.LageVerlauf.Code = 1;
    InletReductionSwitch.Code = 2;
    job("Conception=1\nLAGE=4");
    EXPECT_EQ(EDaten.KonzepE.LageVerlauf.Code, 4);
    EXPECT_EQ(InletReductionSwitch.Code, 1);
    EXPECT_EQ(EDaten.KonzepE.MuendungE.L_GT_15.Code, 1);

    TWidE& w = EDaten.AKGeoE[1].Wid[3];
    w.Anz.Code = 2;
    w.Art.Code = 12;
    job("Conception=1\nLAGEVERLAUF=4");
    EXPECT_EQ(w.Art.Code, 12);
    job("Conception=1\nLageVerlauf=1");
    EXPECT_EQ(EDaten.KonzepE.LageVerlauf.Code, 1);
    EXPECT_EQ(w.Art.Code, -1); // leaving run 4 clears the chimney's resistance rows
    EXPECT_EQ(EDaten.KonzepE.MuendungE.L_GT_15.Code, 2);
}

TEST_F(JobValueTest, ChimneyHeightZero)
{
    job("ChimneyGeometry=1\nH=0\nL=0");
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].H.Value, 0.001);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].L.Value, 0.001);
    // A negative length is no length: refused, the length stays.
    job("ChimneyGeometry=1\nL=-5");
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].L.Value, 0.001);
    EXPECT_EQ(gAutomation.JobRefusals.size(), 1u);
    vx::reset_all_state();
    std::vector<std::string> lines{"[Program]", "Engine=1", "[Chimney]", "ChimneyGeometry=1", "H=0", "L=0"};
    f_ParseJobFile(lines, 0);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].H.Value, 0.0);
    EXPECT_DOUBLE_EQ(EDaten.AKGeoE[1].L.Value, 0.0);
}

TEST_F(JobValueTest, OperatingModeDesignationWithoutLeadingT)
{
    job("ChimneyStructure=1\nOPMODE=400N1D3G50");
    const TAKManE& p = EDaten.AKManE[1];
    EXPECT_DOUBLE_EQ(p.Tmax.Value, 673.0);
    EXPECT_EQ(gAutomation.JobOpModeList[1], "400N1D3G50");
    EXPECT_EQ(p.NPH.Code, EDaten.AKManH[1].NPH.Code);
}

TEST_F(JobValueTest, ReverseFlowDevice)
{
    job("Heater=A\nRSS=2970101\nHeater=B\nRSS=5");
    EXPECT_EQ(EDaten.RSSE[1].Typ.Code, 413035509);
    EXPECT_DOUBLE_EQ(EDaten.RSSE[1].a[6].Value, 136440716820.48);
    EXPECT_EQ(EDaten.RSSE[1].ImWErz.Code, 1);
    EXPECT_EQ(EDaten.RSSE[2].Vorh.Code, 2);
    EXPECT_EQ(EDaten.RSSE[2].ImWErz.Code, 1);
    EXPECT_EQ(EDaten.RSSE[2].Typ.Code, 0);
}

TEST_F(JobValueTest, OutOfRangeItemsAndLayersAreIgnored)
{
    job("Layer=1\nChimneyStructure=1\nLayer=3\nD1=200\nLayer=2\nD1=210\nDIAMETERLIST=150|180");
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].QS[2].QX.Value, 0.21);
    EXPECT_DOUBLE_EQ(EDaten.AKManE[1].QS[1].QX.Value, 0.0);
    EXPECT_EQ(JobDiameterList[3], "150|180");
    vx::reset_all_state();
    job("DIAMETERLIST=150"); // no structure yet: kind 0
    for (int s = 1; s <= 3; ++s) EXPECT_TRUE(JobDiameterList[s].empty());
}

} // namespace

namespace {

TEST_F(JobValueTest, HeaterDataIsUnscrambledIntoTheFields)
{
    // KAT;BST;load code;7 full-load values;7 part-load values;GEBL;GEBLG;
    // QAUTO;QFORM;QX;QY;air connection;LQFORM;LQX;LQY
    const std::string data = f_ScrambleText("11;1;3;20;21;9;10;127;5;0;8;9;8;4;80;3;0;1;1;2;1;130;0;-1;0;0;0");
    job("Heater=1\nHeaterData=\"" + data + "\"");
    const TWerzE& w = EDaten.WerzH[1];
    EXPECT_EQ(w.QNminAngegeben.Code, 3);
    EXPECT_DOUBLE_EQ(w.TW[2].Value, 400.0);
    EXPECT_DOUBLE_EQ(w.TW[1].Value, 353.0);
    EXPECT_EQ(w.MitGeblaese.Code, 1);
    EXPECT_EQ(w.QSAuto.Code, 2);
    EXPECT_DOUBLE_EQ(w.QS[1].QX.Value, 0.13);
    EXPECT_EQ(w.WLAVorh.Code, 1);
    EXPECT_EQ(gAutomation.JobLoad, 2);
}

} // namespace
