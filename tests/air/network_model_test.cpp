// Network choice, categories, appliance counts and combustion-air loads.
#include "air/network_model.h"
#include "core/ids/page_ids.h"

#include "air_fixture.h"
#include "calc/topology/installation_topology.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include "support/current_page.h"
#include "support/host_forms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx::test;

namespace {

using Networks = AirNetworks;

TEST_F(Networks, EachNetworkBurnsTheDataSetOfItsOwnInstallationRoom)
{
    // Letter set 1 is installation room 2: the two numbers never coincide.
    ASSERT_EQ(f_WARaumRevIndex(1), 2);
    // The chain behind the 20 kW: network 1 is letter set 2, which holds heater 1, which uses data
    // set 2. Network 2 runs through set 1 and heater 2 to data set 1 with 11 kW, so a swapped
    // index would return the other number.
    EXPECT_DOUBLE_EQ(f_WARaumVbrLoad(1, ""), 20.0);
    EXPECT_DOUBLE_EQ(f_WARaumVbrLoad(2, ""), 11.0);
    EXPECT_EQ(f_WARaumApplianceCount(1, ""), 1);
    // The project has two installation rooms, so 3 is the first number past the end. A network
    // number out of range yields a plain zero, not the unknown value, and sums stay usable.
    for (int a : {0, -1, 3, 31}) {
        SCOPED_TRACE(a);
        EXPECT_EQ(f_LvbApplianceCount(a, ""), 0);
        EXPECT_DOUBLE_EQ(f_LvbVbrLoad(a, ""), 0.0);
        EXPECT_DOUBLE_EQ(f_RaumZusFeuVbrLoad(a, 1, ""), 0.0);
    }
    // Heat generators that do not belong to the network count nothing.
    net(1).MitBezugsWerz = no();
    EXPECT_EQ(f_WARaumApplianceCount(1, ""), 0);
    EXPECT_DOUBLE_EQ(f_LvbVbrLoad(1, ""), 0.0);
}

// One heat generator and the load it must give. The efficiency is not part of a row: it stays at
// the 0.8 the fixture wrote, which is where the 10 in the catalogue row's formula comes from (8 /
// 0.8).
struct HeaterLoadRow {
    const char* source;
    int category;
    int typ;
    int fuel;
    double qn;          // kW
    double throughput;  // kg/h of a masonry heater
    int dispQN;         // 2 sized by its output
    double expected;    // kW
};

class HeaterLoads : public AirNetworks, public ::testing::WithParamInterface<HeaterLoadRow> {};

TEST_P(HeaterLoads, LoadOfOneHeatGenerator)
{
    const HeaterLoadRow& row = GetParam();
    // Data set 2 is the one network 1 burns, so the row is written there and read back through
    // network 1.
    TWerzE& w = EDaten.WerzE[2];
    w.Kategorie = sel(row.category);
    w.Typ = sel(row.typ);
    w.Brennstoff = sel(row.fuel);
    w.QN[2] = num(row.qn);
    // Written for every row, also as 0. Only the masonry heater row depends on it: its 18.7 comes
    // from 8 x 2.34 = 18.72, while its output of 12 kW has no influence.
    w.GO.Brennstoffdurchsatz = num(row.throughput);
    w.xDispQN = code(row.dispQN);
    EXPECT_NEAR(f_WARaumVbrLoad(1, ""), row.expected, 1e-9) << row.source;
}

// The two rows of stove 52 differ only in the type: with a catalogue type the load follows fuel
// and efficiency (21.11), without one the factor of the category is applied to the output (19.2).
INSTANTIATE_TEST_SUITE_P(
    Air, HeaterLoads,
    ::testing::Values(
        HeaterLoadRow{"gas boiler: its output", 30, 0, 20, 20.0, 0, 2, 20.0},
        HeaterLoadRow{"stove 52 of the catalogue, wood 3.7 kWh/kg: round2(10 x 12.5 / 3.7 / 1.6)", 52, 1, 80, 8.0,
                      0, 2, 21.11},
        HeaterLoadRow{"stove 52 without type: 8 x 0.3 x 8", 52, 0, 80, 8.0, 0, 2, 19.2},
        HeaterLoadRow{"stove 53 without type: 8 x 1.2 x 8", 53, 0, 80, 8.0, 0, 2, 76.8},
        HeaterLoadRow{"boiler 50 of the catalogue without heating value: its output", 50, 1, 101, 8.0, 0, 2, 8.0},
        HeaterLoadRow{"pellet boiler 57 is not a kind-factor category 50..54", 57, 0, 80, 8.0, 0, 2, 8.0},
        HeaterLoadRow{"masonry heater 91: 8 x 2.34 kg/h to 1 decimal", 91, 0, 80, 12.0, 2.34, 2, 18.7},
        HeaterLoadRow{"dryer 100 adds nothing", 100, 0, 20, 5.0, 0, 2, 0.0},
        HeaterLoadRow{"output given otherwise than as nominal output", 30, 0, 20, 20.0, 0, 1, 0.0}));

TEST_F(Networks, OpenFireplacesTakeTheirOpeningAreaByTheNetworksApplianceCount)
{
    TWerzE& w = EDaten.WerzE[2];
    w.Kategorie = sel(80);
    w.OKOeAF = num(0.5);
    // Alone in the network: 0.5 m2 x 360 x 0.625.
    EXPECT_DOUBLE_EQ(f_WARaumVbrLoad(1, ""), 112.5);
    // A fireplace of another category in a further room of the network
    // raises the count: 540 per m2.
    net(1).LvbKategorie = sel(3);
    // The room counts only because the category was set to 3 just before; in a network of category
    // 1 the same fireplace would leave the rate at 360 per m2.
    use_room(1, 2, 50, 1);
    fireplace(1, 2, 1, 30, 7.0);
    EXPECT_DOUBLE_EQ(f_WARaumVbrLoad(1, ""), 168.75);
    // The open fireplace gives 0.5 x 540 x 0.625 = 168.75 and the added fireplace its own 7.
    EXPECT_DOUBLE_EQ(f_LvbVbrLoad(1, ""), 175.75);
    EXPECT_DOUBLE_EQ(f_LvbFireplaceAirRate(1, 0.5), 168.75);
    // A room that is not in use holds no appliances.
    room(1, 2).RBezE = sel(-1);
    // Both effects go at once: the 7 kW are no longer added, and the count falls back to one,
    // which brings the open fireplace back to the rate of 360.
    EXPECT_DOUBLE_EQ(f_LvbVbrLoad(1, ""), 112.5);
}

TEST_F(Networks, RoomsBeyondRoomOneCountOnlyInRoomNetworks)
{
    // Room 2 is filled while the network still has category 1, so the change of the counts below
    // comes from the category alone.
    use_room(1, 2, 10, 1);
    fireplace(1, 2, 1, 30, 7.0);
    EXPECT_EQ(f_LvbRoomCount(1), 1);
    EXPECT_EQ(f_LvbApplianceCount(1, ""), 1);
    net(1).LvbKategorie = sel(3);
    EXPECT_EQ(f_LvbRoomCount(1), 9);
    EXPECT_EQ(f_LvbApplianceCount(1, ""), 2);
    // The second argument lists room numbers digit by digit: "12" finds the heat generator of room
    // 1 and the fireplace of room 2, "2" the fireplace alone.
    EXPECT_EQ(f_RoomsApplianceCount(1, "12", ""), 2);
    EXPECT_EQ(f_RoomsApplianceCount(1, "2", ""), 1);
    // The other network is untouched.
    EXPECT_EQ(f_LvbApplianceCount(2, ""), 1);
}

// A category is matched by its tens: 42 gives 4 and 38 gives 3. An unchosen -1 gives 0, and the
// only 0 in these filters is the one in the closing 10.
TEST(VbrFilters, OnlyTheFiltersEndingInTenPassAnUnchosenCategory)
{
    const char* filters[] = {"123456789", "12345679", "1234679", "12354679", "1235679",
                             "4",         "8",        "12345678910", "123467910"};
    for (const char* f : filters) {
        const std::string s = f;
        // The length is asked first because size() - 2 is unsigned: for "4" it would wrap to a
        // huge position and substr would throw.
        const bool endsIn10 = s.size() > 2 && s.substr(s.size() - 2) == "10";
        SCOPED_TRACE(s);
        EXPECT_EQ(f_VbrFilterPasses(s, -1), endsIn10); // -1 div 10 = 0
        EXPECT_EQ(f_VbrFilterPasses(s, 100), endsIn10); // the dryer's "10"
    }
    EXPECT_TRUE(f_VbrFilterPasses("", -1));
    EXPECT_TRUE(f_VbrFilterPasses("4", 42));
    EXPECT_FALSE(f_VbrFilterPasses("4", 38));
}

TEST_F(Networks, AnUnchosenCategoryIsCountedByTheEmptyFilterAndTheTenFilters)
{
    // A heat generator that is present but has no category yet still counts as an appliance when
    // no filter is given.
    EDaten.WerzE[2].Kategorie = sel(-1);
    EXPECT_EQ(f_WARaumApplianceCount(1, ""), 1);
    EXPECT_EQ(f_WARaumApplianceCount(1, "12345678910"), 1);
    EXPECT_EQ(f_WARaumApplianceCount(1, "123456789"), 0);
}

TEST(VbrFormulas, EquivalentLoadKindFactorAndConversions)
{
    // Hand calculations from the formulas; 2 decimals.
    EXPECT_DOUBLE_EQ(f_VbrEquivLoad(52, 80, 8.0, 0.8), 21.11);  // 10 x 12.5 / 3.7 / 1.6
    EXPECT_DOUBLE_EQ(f_VbrEquivLoad(30, 80, 8.0, 0.8), 8.0);    // not a solid-fuel category
    EXPECT_DOUBLE_EQ(f_VbrEquivLoad(52, 101, 8.0, 0.8), 8.0);   // fuel without heating value
    // An efficiency of zero makes the result unknown instead of dividing by it.
    EXPECT_TRUE(f_IsUndefined(f_VbrEquivLoad(52, 80, 8.0, 0.0)));
    struct {
        int category;
        double x, load;
    } kinds[] = {{50, 8, 19.2}, {54, 8, 19.2}, {53, 8, 76.8}, {91, 8, 76.8}, {55, 8, 20.0}, {80, 8, 8.0}, {30, 8, 8.0}};
    // The factors behind the pairs are 2.4 for 50 and 54, 9.6 for 53 and 91, 2.5 for 55 and 1 for
    // 80 and 30. Each pair is run both ways, so a factor changed in one direction only is noticed.
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.category);
        EXPECT_DOUBLE_EQ(f_VbrKindFactor(k.category, k.x), k.load);
        EXPECT_DOUBLE_EQ(f_VbrKindFactorInverse(k.category, k.load), k.x);
    }
    EXPECT_DOUBLE_EQ(f_VbrKindFactor(52, 0.0), 0.0);
    // The kind factor turns an unknown quantity into 0, whereas the conversion from load to air
    // flow further down passes the unknown on.
    EXPECT_DOUBLE_EQ(f_VbrKindFactor(52, Undefiniert), 0.0);

    EXPECT_DOUBLE_EQ(f_VbrLoadFromAirFlow(100.0), 62.5);
    EXPECT_DOUBLE_EQ(f_VbrAirFlowFromLoad(62.5), 100.0);
    // The variants ending in 8 use a divisor eight times as large, 12.8 instead of 1.6: 100 / 12.8
    // = 7.8125, rounded to 7.81.
    EXPECT_DOUBLE_EQ(f_VbrLoadFromAirFlow8(100.0), 7.81);
    EXPECT_DOUBLE_EQ(f_VbrAirFlowFromLoad8(1.0), 12.8);
    EXPECT_DOUBLE_EQ(f_VbrFuelMassFlow(80, 8.0, 0.8), 2.7);  // round2(10 / 3.7)
    // The air is taken from the already rounded fuel flow; the unrounded 10 / 3.7 would give
    // 33.78.
    EXPECT_DOUBLE_EQ(f_VbrAirFromFuel(80, 8.0, 0.8), 33.75); // 2.7 x 12.5
    EXPECT_TRUE(f_IsUndefined(f_VbrAirFlowFromLoad(Undefiniert)));
    // Without a heating value there is no fuel flow to state, while the equivalent load above
    // falls back to the output.
    EXPECT_TRUE(f_IsUndefined(f_VbrFuelMassFlow(101, 8.0, 0.8)));
    EXPECT_DOUBLE_EQ(f_VbrCountFactor(1, 0.5), 180.0);
    EXPECT_DOUBLE_EQ(f_VbrCountFactor(3, 0.5), 270.0);
}

TEST_F(Networks, RoomHeatersAreLeftOutOfTheNonRoomHeaterLoad)
{
    net(1).LvbKategorie = sel(3);
    fireplace(1, 1, 1, 52, 9.0);
    fireplace(1, 1, 2, 41, 6.0);
    EXPECT_DOUBLE_EQ(f_RaumNonKKKLoad(1, 1), 26.0); // 20 + 6; the stove 52 is a room heater
    EXPECT_FALSE(f_LvbAllKKK(1));
    // Category 33 counts as a room heater, unlike the 30 of the fixture. The fireplace 41 must go
    // as well before the network consists of room heaters only.
    EDaten.WerzE[2].Kategorie = sel(33);
    room(1, 1).RZusFeuE[2].Kategorie = sel(-1);
    EXPECT_TRUE(f_LvbAllKKK(1));
    // The stove 52 with its 9 kW is still there but is no solid-fuel boiler; the 51 put in next
    // is, and gives its 15 alone.
    EXPECT_DOUBLE_EQ(f_LvbSolidBoilerOutput(1), 0.0);
    fireplace(1, 1, 2, 51, 15.0);
    EXPECT_DOUBLE_EQ(f_LvbSolidBoilerOutput(1), 15.0);
}

TEST_F(Networks, FireplaceOpeningAreasAreRecomputedAndStoredBack)
{
    TWerzE& w = EDaten.WerzE[2];
    w.Kategorie = sel(80);
    w.OKSeiten = sel(3);
    w.OKBoForm = sel(4);
    w.OKOeForm = sel(4);
    w.OKBoA = num(1.0);
    w.OKBoB = num(0.5);
    w.OKOeH = num(0.6);
    // The stored area starts at 0, so the 1.2 read from the record afterwards can only come from
    // the recomputation.
    w.OKOeAF = num(0.0);
    EXPECT_DOUBLE_EQ(f_LvbOpenFireplaceArea(1), 1.2); // outline 2.0 m x 0.6 m
    EXPECT_DOUBLE_EQ(w.OKOeAF.Value, 1.2);
    EXPECT_DOUBLE_EQ(f_LvbOpenFireplaceArea(2), 0.0);
}

TEST_F(Networks, LoadThresholdsReplaceAMissingLoadByTheNetworksOwn)
{
    // The unknown load is replaced by the network's own 20 kW; a load that is given, as in the
    // next call, is used as it stands.
    EXPECT_FALSE(f_LvbLoadAbove100kW(1, Undefiniert)); // 20 kW
    EXPECT_TRUE(f_LvbLoadAbove100kW(1, 120.0));
    net(1).LvbKategorie = sel(3);
    EXPECT_FALSE(f_LvbLoadAbove100kW(1, 120.0)); // room networks prove by groups
}

TEST_F(Networks, ProofRequestWarnsWithItsMessage)
{
    net(1).Vbrluftnachweis = yes();
    EXPECT_TRUE(f_LvbNachweisRequested(1, true));
    EXPECT_FALSE(MeldRec.pending);
    net(2).Vbrluftnachweis = no();
    EXPECT_FALSE(f_LvbNachweisRequested(2, false));
    EXPECT_FALSE(MeldRec.pending);
    EXPECT_FALSE(f_LvbNachweisRequested(3, true)); // only two installation rooms
    EXPECT_TRUE(MeldRec.pending);
    EXPECT_EQ(MeldRec.title, "T2492");
    EXPECT_EQ(MeldRec.text, "M22020 %% %%");
}

TEST_F(Networks, FirstCombustionAirAnswerFollowsTheSupplyWaysOfAllNetworks)
{
    EDaten.KonzepE.MuendungE.M_First_VBR = code(2);
    P_SetMuendungFirstVbr(2);
    EXPECT_EQ(EDaten.KonzepE.MuendungE.M_First_VBR.Code, 2);
    // One supply way in a single room, here in network 2, is enough to keep the answer at 2 for
    // the whole project; the 1 is accepted only after it is removed.
    room(2, 1).RZulArtE = sel(12);
    P_SetMuendungFirstVbr(1);
    EXPECT_EQ(EDaten.KonzepE.MuendungE.M_First_VBR.Code, 2);
    room(2, 1).RZulArtE = sel(-1);
    P_SetMuendungFirstVbr(1);
    EXPECT_EQ(EDaten.KonzepE.MuendungE.M_First_VBR.Code, 1);
}

TEST_F(Networks, WaysAndExhaustAppliancesOfExistingRoomsOnly)
{
    EXPECT_FALSE(f_LvbHasZulAbl2(1));
    EXPECT_FALSE(f_LvbHasZusAbl(1));
    room(1, 1).RAblArtE = sel(12);
    room(1, 1).RZusAblE[2].Kategorie = sel(3);
    EXPECT_TRUE(f_LvbHasZulAbl2(1));
    EXPECT_TRUE(f_LvbHasZusAbl(1));
    EXPECT_FALSE(f_LvbHasZusAbl(2));
    // The entries of the room stay in the record. Taking the room out of use is enough for them to
    // be ignored.
    room(1, 1).RBezE = sel(-1);
    EXPECT_FALSE(f_LvbHasZulAbl2(1));
    EXPECT_FALSE(f_LvbHasZusAbl(1));
}

// ---- current network and room -------------------------------------------------------

// The form that hosts the network pages, made on the recording backend, with
// input rows that carry the room they open.
class NetworkPageForm {
public:
    NetworkPageForm()
    {
        // The page lookup finds the form through this entry, so it must name the same form that is
        // taken from the table below.
        Abla[page_id::CombustionAirOverview].HostForm = vx::THostForm::Dat0Form;
        form = FormTable[fkDat0];
    }
    void rows(std::initializer_list<int> rooms)
    {
        // Resetting the count lets take() hand out the rows from 1 again, so row(i) belongs to the
        // i-th number of the list.
        form->Rows.Used = 0;
        for (int r : rooms) form->Rows.take()->PageArg3 = r;
    }
    TMV& row(int i) { return form->Rows[i]; }
    HostForms forms; // made first: form points into them
    TvxForm* form = nullptr;
};

TEST_F(Networks, CurrentNetworkFollowsTheShownPageAndTheSelections)
{
    NetworkPageForm host;
    EDaten.LvbAuswahl = sel(2);
    EXPECT_EQ(f_CurrentLvb(), 1); // nothing shown, nothing selected

    host.form->PageNo = 128;
    EXPECT_EQ(f_CurrentLvb(), 1) << "the page's form is hidden";
    host.form->Show();
    EXPECT_EQ(f_CurrentLvb(), 2);
    EDaten.LvbAuswahl = sel(7); // beyond the installation rooms
    EXPECT_EQ(f_CurrentLvb(), 1);

    host.form->PageNo = 129;
    // On page 129 the selection is a letter set, not a network number, and has to be converted;
    // read directly it would give 1.
    SelectedElement = 1; // letter set 1 is installation room 2
    EXPECT_EQ(f_CurrentLvb(), 2);

    // The selection is cleared so that only the active row of page 49 can decide.
    SelectedElement = -1;
    host.forms.e2b().PageNo = 49;
    Abla[page_id::InstallationRoomAssignment].ActiveElementSet = 1; // the row of letter set 1: installation room 2
    Abla[page_id::InstallationRoomAssignment].HasActiveElement = true;
    vx::test::CurrentPage current(49);
    EXPECT_EQ(f_CurrentLvb(), 2);
    host.forms.e2b().PageNo = 60; // the heat-generator sets are no installation rooms
    EXPECT_EQ(f_CurrentLvb(), 1);
}

TEST_F(Networks, CurrentRoomComesFromTheSelectionOrTheActiveRow)
{
    NetworkPageForm host;
    host.form->PageNo = 128;
    // Room 3 has two rows, so that the test can tell the first one from a later one when the form
    // moves its active row.
    host.rows({1, 3, 3, 4});
    EXPECT_EQ(f_CurrentRaum(), 1); // no active row

    Abla[page_id::CombustionAirOverview].ActiveElement = &host.row(4);
    EXPECT_EQ(f_CurrentRaum(), 4);

    // The selected room goes before the active row, which still points at room 4.
    SelectedRaum = 3;
    EXPECT_EQ(f_CurrentRaum(), 3);
    EXPECT_EQ(Abla[page_id::CombustionAirOverview].ActiveElement, &host.row(4)); // the form is hidden: its row stays
    host.form->Show();
    EXPECT_EQ(f_CurrentRaum(), 3);
    EXPECT_EQ(Abla[page_id::CombustionAirOverview].ActiveElement, &host.row(2)); // the first row of room 3

    SelectedRaum = -1;
    host.rows({0});
    // The row opens room 0, which is no room, so the answer falls back to room 1.
    Abla[page_id::CombustionAirOverview].ActiveElement = &host.row(1);
    EXPECT_EQ(f_CurrentRaum(), 1);
}

} // namespace
