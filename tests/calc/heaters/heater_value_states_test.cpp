/*
 * Checks how the State marks of a heat generator's number fields are listed, set, cleared and
 * reset. The flag operations work on bit 0 of the fields that the listing yields for the category,
 * so the list decides what a set or clear can reach. The routines take a generator index and work
 * on the global EDaten, which is why each test builds its project first and then inspects
 * references into that record.
 */
#include "calc/heaters/heater_value_states.h"

#include "heaters/heater_takeover.h"
#include "shell/editions/editions.h"
#include "support/calc_project.h"

#include <gtest/gtest.h>

namespace {

TWerzE& heater(int cat)
{
    vx::test::make_project(1);
    TWerzE& e = EDaten.WerzE[1];
    e.Kategorie.Code = cat;
    e.xDispQN.Code = 2;
    e.xDispQF.Code = 2;
    return e;
}

TEST(HeaterValueStates, FieldList)
{
    TWerzE& e = heater(100);
    // The stale nullptr shows that the listing replaces the vector's content and does not append
    // to it.
    std::vector<TZahl*> list{nullptr};
    P_ListHeaterNumberFields(1, list);
    EXPECT_EQ(list, (std::vector<TZahl*>{&e.TW[2], &e.TW[1]}));

    heater(10);
    P_ListHeaterNumberFields(1, list);
    // Load 2 comes before load 1 in each block: 7 fields per load fill 0 to 13, then 5 per load
    // fill 14 to 23.
    ASSERT_EQ(list.size(), 2u * 7 + 2u * 5);
    EXPECT_EQ(list[0], &e.QF[2]);
    EXPECT_EQ(list[1], &e.Eta[2]);
    EXPECT_EQ(list[6], &e.TW[2]);
    EXPECT_EQ(list[7], &e.QF[1]);
    EXPECT_EQ(list[14], &e.PW[2]);
    EXPECT_EQ(list[23], &e.mVbrLuft[1]);

    e.xDispQF.Code = 1; // sized by output only: no efficiency row
    EditionCode = 90; // no pressure rows in the customer edition 90
    P_ListHeaterNumberFields(1, list);
    // The edition is global, so it is restored before the checks; left at 90 it would drop the
    // pressure rows for later tests too.
    EditionCode = 0;
    EXPECT_EQ(list.size(), 2u * 6 + 2u * 3);
    for (TZahl* z : list) {
        EXPECT_NE(z, &e.PW[2]);
        EXPECT_NE(z, &e.Eta[2]);
    }
}

TEST(HeaterValueStates, FlagOperations)
{
    TWerzE& e = heater(10);
    e.TW[2].State = 16;
    P_SetHeaterValueFlag1(1);
    EXPECT_EQ(e.TW[2].State, 17);
    EXPECT_EQ(e.QN[2].State, 0); // not a listed field
    P_ClearHeaterValueFlag1(1);
    EXPECT_EQ(e.TW[2].State, 16);

    // Without a category the "set" operations clear.
    e.Kategorie.Code = 0;
    e.Co2W[1].State = 3;
    P_SetHeaterValueFlag1(1);
    EXPECT_EQ(e.Co2W[1].State, 2);

    // Category 71 keeps its fixed values' marks.
    heater(71);
    // 129 is 128 + 1, so an ordinary clear would leave 128.
    e.TW[2].State = 129;
    P_ClearHeaterValueFlag1(1);
    EXPECT_EQ(e.TW[2].State, 129);
}

TEST(HeaterValueStates, ResetDerivedValues)
{
    vx::test::make_project(3);
    for (int w = 1; w <= 3; ++w) {
        TWerzE& e = EDaten.WerzE[w];
        e.xDispQN.Code = 2;
        e.xDispQF.Code = 1;
        for (int l = 1; l <= 2; ++l)
            for (TZahl* z : {&e.QN[l], &e.Eta[l], &e.TW[l], &e.RelFeu[l], &e.PWG[l]}) z->State = 129;
        e.BIVCO.State = 1;
    }
    // 2: catalogue appliance; 3: sized both by output and by heat input.
    EDaten.WerzE[2].Hersteller.Code = EDaten.WerzE[2].Typ.Code = 1;
    EDaten.WerzH[2].QN[2].Value = 20;
    // With both codes at 2 the per-load marks survive, yet BIVCO is still cleared, so the two
    // resets have separate conditions.
    EDaten.WerzE[3].xDispQF.Code = 2;
    P_ResetDerivedHeaterValues();
    const TWerzE& a = EDaten.WerzE[1];
    for (int l = 1; l <= 2; ++l) {
        EXPECT_EQ(a.QN[l].State, 0);
        EXPECT_EQ(a.TW[l].State, 0);
        EXPECT_EQ(a.RelFeu[l].State, 0);
        EXPECT_EQ(a.PWG[l].State, 129); // not one of the frozen values
    }
    EXPECT_EQ(a.BIVCO.State, 0);
    EXPECT_EQ(EDaten.WerzE[2].TW[2].State, 129); // catalogue appliances are skipped
    EXPECT_EQ(EDaten.WerzE[2].BIVCO.State, 1);
    EXPECT_EQ(EDaten.WerzE[3].TW[2].State, 129);
    EXPECT_EQ(EDaten.WerzE[3].BIVCO.State, 0);
}

} // namespace
