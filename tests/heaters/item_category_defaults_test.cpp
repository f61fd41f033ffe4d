/*
 * Checks how a flue item gets its pressure, fuel and wall classes from its category, and how those
 * classes react to the heat generator and the working mode of the system. A test builds a small
 * project with installation, sets codes in the global EDaten record, calls a default routine and
 * reads the same record back. EDaten is shared between the tests, so installation has to run
 * before a case writes its own codes. The last test covers the other direction: the items already
 * exist and the heat generator changes afterwards.
 */
#include "heaters/item_category_defaults.h"

#include "chimney/air_gap_default.h"
#include "core/records/working_records.h"

#include "support/project_builder.h"

#include <gtest/gtest.h>

namespace {

using vx::test::sel;

// One heat generator (solid fuel or gas, natural draught or positive
// pressure) on a flue system working with negative or positive pressure.
void installation(bool solidFuel, bool positiveAppliance, bool positiveSystem)
{
    vx::test::ProjectBuilder b;
    // A positive-pressure appliance is expressed by a negative outlet value, -40.0 against 10.0
    // for natural draught. The last argument selects the fuel: 50 for solid fuel, 20 for gas.
    b.strand(1)
        .heater(1, 20.0, 450.0, positiveAppliance ? -40.0 : 10.0, positiveAppliance ? 10 : 30,
                solidFuel ? 50 : 20)
        .finish();
    // Written after finish, so the mode the case asks for is the one the defaults find, whatever
    // the builder put there.
    EDaten.KonzepE.Betriebsweise = sel(positiveSystem ? 2 : 1);
}

// The three switches go to installation, the category goes to the item, and the remaining values
// are what the item must hold afterwards.
struct ClassCase {
    bool solid, positiveAppliance, positiveSystem;
    int category;
    double Tmax; // K
    int NPH, FU, Korr, RussB;
};

TEST(ItemCategoryDefaults, ClassificationFollowsFuelAndPressure)
{
    // A category with walls takes the classes of the default wall; one
    // without (39000 without, 36200 with solid fuel) those of the category step.
    const ClassCase cases[] = {
        {false, false, false, 30001, 673, 10, 2, 2, 1},
        {true, false, false, 30001, 673, 10, 1, 3, 3},
        {false, true, true, 30001, 473, 20, 2, 2, 1},
        {true, true, true, 30001, 473, 20, 1, 3, 3}, // the wall's pressure rule wins over solid fuel
        {false, true, false, 30001, 673, 10, 2, 2, 1},
        {false, true, true, 39000, 473, 20, 2, 2, 1},
        {true, true, true, 39000, 473, 20, 1, 3, 3},
        {true, true, true, 36200, 673, 10, 1, 3, 3},
    };
    // The fifth row has a positive-pressure appliance on a system in negative pressure and still
    // expects 673 K and NPH 10, so for this category the appliance alone does not bring 473 K and
    // 20.
    for (const ClassCase& c : cases) {
        installation(c.solid, c.positiveAppliance, c.positiveSystem);
        TAKManE& p = EDaten.AKManE[1];
        p.Kategorie = sel(c.category);
        P_AKManDefaultsByKategorie(1, false);
        // The expectations are shared by the rows, so the label tells which one failed; the third
        // row reads "30001 gas +app +sys".
        const std::string row = std::to_string(c.category) + (c.solid ? " solid" : " gas") +
                                (c.positiveAppliance ? " +app" : "") + (c.positiveSystem ? " +sys" : "");
        EXPECT_DOUBLE_EQ(p.Tmax.Value, c.Tmax) << row;
        EXPECT_EQ(p.NPH.Code, c.NPH) << row;
        EXPECT_EQ(p.FU.Code, c.FU) << row;
        EXPECT_EQ(p.Korr.Code, c.Korr) << row;
        EXPECT_EQ(p.RussB.Code, c.RussB) << row;
    }
}

TEST(ItemCategoryDefaults, WallsByCategoryTable)
{
    struct WallCase {
        bool solid;
        int category;
        int shell1, shell2; // shell codes, 0 = part untouched
        double thick1, thick2;
        int inner2;
    };
    // Solid fuel acts differently by category: 36001 keeps its thicknesses and changes the inner
    // layer from 640 to 721, 38100 keeps 640 and thins the shaft from 0.115 to 0.05, and 37200
    // gets no wall.
    const WallCase cases[] = {
        {false, 30002, 122, 0, 0.03, 0, 0},
        {false, 36001, 100, 112, 0.001, 0.115, 640},
        {true, 36001, 100, 112, 0.001, 0.115, 721}, // solid fuel: a denser shaft inner layer
        {false, 38100, 165, 112, 0.1, 0.115, 640},
        {true, 38100, 165, 112, 0.1, 0.05, 640},
        {false, 36000, 0, 112, 0, 0.115, 721},
        {false, 39000, 0, 0, 0, 0, 0},
        {true, 36200, 0, 0, 0, 0, 0},
        {true, 37200, 0, 0, 0, 0, 0},
        {false, 37200, 100, 112, 0.001, 0.115, 640},
    };
    for (const WallCase& c : cases) {
        installation(c.solid, false, false);
        TAKManE& p = EDaten.AKManE[1];
        p.Kategorie = sel(c.category);
        // No row expects -7, so a part that still holds it afterwards was not written by the
        // defaults.
        for (int part = 1; part <= 2; ++part) {
            p.Mantel[part].Bez.Code = -7;
            p.MArt[part].Code = -7;
        }
        P_AKManDefaultsByKategorie(1, false);
        const std::string row = std::to_string(c.category) + (c.solid ? " solid" : "");
        EXPECT_EQ(p.Mantel[1].Bez.Code, c.shell1 ? c.shell1 : -7) << row;
        EXPECT_EQ(p.Mantel[2].Bez.Code, c.shell2 ? c.shell2 : -7) << row;
        EXPECT_EQ(p.MArt[1].Code, c.shell1 ? 2 : -7) << row;
        // A thickness of 0 in the table only fills the column of an untouched part, so it is
        // compared only where a shell is expected.
        if (c.shell1) {
            EXPECT_DOUBLE_EQ(p.Mantel[1].Dicke.Value, c.thick1) << row;
        }
        if (c.shell2) {
            EXPECT_DOUBLE_EQ(p.Mantel[2].Dicke.Value, c.thick2) << row;
            EXPECT_EQ(p.Schicht(2, 1).Mat.Code, c.inner2) << row;
            EXPECT_EQ(p.Mantel[2].Wdw.State, 3) << row;
        }
    }
}

TEST(ItemCategoryDefaults, CategoryStepResetsSectionsTypeAndAnnularGap)
{
    installation(false, false, false);
    TAKManE& p = EDaten.AKManE[40];
    p.Kategorie = sel(99999); // no wall for this code
    // Leftovers of an earlier product are planted here, so that the cleared fields can be told
    // from ones that were empty from the start.
    p.Typ = TAuswahl{'A', 5, 12, "BT 24"};
    p.QS[2].QX.State = 21;
    p.QS[1].NWBez.Text = "DN 150";
    p.XC.Code = 3;
    P_AKManDefaultsByKategorie(40, true);
    EXPECT_EQ(p.Typ.Code, 0);
    EXPECT_EQ(p.Typ.Text, "");
    EXPECT_EQ(p.QS[2].QX.State, 0);
    EXPECT_EQ(p.QS[1].NWBez.Text, "");
    EXPECT_EQ(p.RiSpaMatE.Code, 530); // a connecting piece
    EXPECT_EQ(p.XC.Code, 3);          // no wall, no designation reset
    EXPECT_EQ(f_AirGapMaterialDefault(1), 520);
    // Only the air routing changes between the two calls, and the default moves from 520 to 530,
    // so it depends on the current concept.
    EDaten.KonzepE.Luftfuehrung = sel(21);
    EXPECT_EQ(f_AirGapMaterialDefault(1), 530);
}

TEST(ItemCategoryDefaults, DefaultWallSkipsNegativeArguments)
{
    installation(false, false, false);
    TAKManE& p = EDaten.AKManE[1];
    p.Schicht(1, 1).Mat.Code = 400;
    p.Schicht(1, 1).Dicke.Value = 0.002;
    p.XOrt.Text = "L";
    // Negative material and thickness leave 400 and 0.002 standing, but the rest of the call still
    // takes effect: the states become 3 and XOrt is emptied.
    P_AKManSetDefaultWall(1, 1, 1, -1, -1.0, -1);
    EXPECT_EQ(p.MArt[1].Code, 1);
    EXPECT_EQ(p.Schicht(1, 1).Mat.Code, 400);
    EXPECT_DOUBLE_EQ(p.Schicht(1, 1).Dicke.Value, 0.002);
    EXPECT_EQ(p.Schicht(1, 1).Wlz.State, 3);
    EXPECT_EQ(p.IWRauh[1].State, 3);
    EXPECT_EQ(p.XOrt.Text, "");
    EXPECT_EQ(p.XLMat.Code, -1);
    P_AKManSetDefaultWall(1, 1, 1, 210, 0.0005, -1);
    EXPECT_EQ(p.Schicht(1, 1).Mat.Code, 210);
    EXPECT_DOUBLE_EQ(p.Schicht(1, 1).Dicke.Value, 0.0005);
}

} // namespace

namespace {

// What the products laid out before the heat generator was chosen hold
// after it is: the defaults follow, a class of the user's or a catalogue
// product's own stays.
TEST(ItemCategoryDefaults, ProductsWithoutTypeFollowTheHeatGenerator)
{
    // In the fifth row FU 2 and RussB 1 equal the gas defaults, yet they stay 2 and 1 under solid
    // fuel because Korr 1 and NPH 30 do not fit that set. A class is therefore not replaced merely
    // because it matches a default by itself.
    struct Case {
        const char* what;
        bool solid, positive, catalogue;
        int FU, Korr, RussB, NPH;          // before
        int wantFU, wantKorr, wantRussB, wantNPH;
    };
    const Case cases[] = {
        {"gas defaults, wood stove chosen", true, false, false, 2, 2, 1, 10, 1, 3, 3, 10},
        {"solid defaults, gas boiler chosen", false, false, false, 1, 3, 3, 10, 2, 2, 1, 10},
        {"burner fan's positive pressure", false, true, false, 2, 2, 1, 10, 2, 2, 1, 20},
        {"positive pressure gone", false, false, false, 2, 2, 1, 20, 2, 2, 1, 10},
        {"the user's own classes stay", true, false, false, 2, 1, 1, 30, 2, 1, 1, 30},
        {"a catalogue product stays", true, true, true, 2, 2, 1, 10, 2, 2, 1, 10},
    };
    for (const Case& c : cases) {
        installation(c.solid, c.positive, false);
        // The follow-up call takes no item number, so two items are prepared before it and both
        // must come out alike.
        for (int a : {1, 34}) {
            TAKManE& p = EDaten.AKManE[a];
            p.FU = sel(c.FU);
            p.Korr = sel(c.Korr);
            p.RussB = sel(c.RussB);
            p.NPH = sel(c.NPH);
            // Maker and type codes above 0 are what marks the row's items as catalogue products,
            // which keep their classes.
            p.Hersteller = sel(c.catalogue ? 5 : 0);
            p.Typ = sel(c.catalogue ? 2 : 0);
        }
        vx::follow_installation_defaults();
        for (int a : {1, 34}) {
            const TAKManE& p = EDaten.AKManE[a];
            const std::string row = std::string(c.what) + ", item " + std::to_string(a);
            EXPECT_EQ(p.FU.Code, c.wantFU) << row;
            EXPECT_EQ(p.Korr.Code, c.wantKorr) << row;
            EXPECT_EQ(p.RussB.Code, c.wantRussB) << row;
            EXPECT_EQ(p.NPH.Code, c.wantNPH) << row;
        }
    }
}

} // namespace
