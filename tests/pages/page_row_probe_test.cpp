// Hostile text typed into the number rows of the main pages (site, heat
// generator, connecting piece, chimney) of an installation designed through
// the pages: each text is refused with the row's limits or taken within
// them and within the range of its quantity, and a result computed after
// it is valid only with the value in range (tests/support/page_row_probe.h).
// The whole of the pages' number rows: bench/page_row_probe.cpp.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"

#include "support/env_testing.h"
#include "support/page_row_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace page_row_probe_test {

using vx::TRange;
using vx::test::PageJourney;

class PageRowProbe : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        journey = std::make_unique<PageJourney>(prog, 1);
        ASSERT_TRUE(journey->ok()) << journey->faults_text();
    }
    void TearDown() override
    {
        journey.reset();
        ProgramRootTest::TearDown();
    }
    // The line of the row's list that holds `text`, chosen as a click takes it.
    static bool pick_line(TMV* r, const std::string& text)
    {
        if (!r) return false;
        P_ActivateElement(CurrentForm, r);
        TListElement e = r->f_ListElement();
        P_OpenOrShowSelection(e, true);
        for (int i = 0; i < r->Items.Count(); ++i) {
            const TvxMultiEditItem& item = r->Items.f_Item(i);
            if ((item.Column[0] + " " + item.Column[1]).find(text) != std::string::npos && r->f_Choosable(item.Value)) {
                r->P_Choose(r->Items.f_Item(i));
                return true;
            }
        }
        return false;
    }
    std::unique_ptr<PageJourney> journey;
};

// A wood stove of 8 kW on 1.5 m of connecting piece and 6 m of a
// double-wall chimney of 150 mm, as a newcomer designs it; every hostile
// text into each of six rows (the stove's output released with F4 first,
// as a user releases a catalogue value; its flue-gas temperature stays the
// catalogue's).
TEST_F(PageRowProbe, HostileTextIsRefusedWithItsRangeOrTakenWithinIt)
{
    PageJourney& j = *journey;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 50);
    j.pick(j.row_by_id(page_id::Heater, 6020), 5);
    ASSERT_TRUE(pick_line(j.row_by_id(page_id::Heater, 6030), "Kaminofen 8 kW")) << j.faults_text();
    j.open(page_id::ConnectorProduct, 1);
    j.type(j.row_by_id(page_id::ConnectorProduct, 8210), "150");
    j.open(page_id::ConnectorGeometry, 1);
    j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), "1,5");
    j.open(page_id::ChimneyProduct, 1);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), 30002);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), 2);
    j.type(j.row_by_id(page_id::ChimneyProduct, 8210), "150");
    j.open(page_id::ChimneyGeometry, 1);
    j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), "6");
    j.compute();
    ASSERT_TRUE(ResultsValid) << vx::test::check_outcome() << j.faults_text();

    TWerzE& stove = EDaten.WerzE[f_WerzSetOfLetter(1)];
    const int connector = f_VerbToAKItem(1);
    struct Row {
        int page;
        TZahl* rec;
        TRange range;
    };
    const Row rows[] = {
        {page_id::Site, &CommonData0.HGeo, TRange::SiteHeight},
        {page_id::HeaterData, &stove.QN[2], TRange::HeaterOutput},
        {page_id::ConnectorProduct, &EDaten.AKManE[connector].QS[1].QX, TRange::ConnectorSection},
        {page_id::ConnectorGeometry, &EDaten.AKGeoE[connector].L, TRange::ConnectorLength},
        {page_id::ChimneyGeometry, &EDaten.AKGeoE[1].HX, TRange::ChimneyHeight},
        {page_id::ChimneyProduct, &EDaten.AKManE[1].QS[1].QX, TRange::ChimneySection},
    };
    vx::test::TRowProbe probe(j);
    for (const Row& r : rows) {
        j.open(r.page, 1);
        for (const std::string& text : vx::test::hostile_texts()) probe.type(r.page, r.rec, r.range, text);
    }
    std::string faults;
    for (const std::string& f : probe.Faults) faults += f + "\n";
    EXPECT_TRUE(probe.Faults.empty()) << faults;
    EXPECT_EQ(probe.Tried + probe.Locked, 60);
    EXPECT_EQ(probe.Locked, 0) << "rows F4 does not release: " << testing::PrintToString(probe.LockedRows);
    EXPECT_GT(probe.Refused, 0);
    RecordProperty("typed", probe.Tried);
    RecordProperty("refused", probe.Refused);
    RecordProperty("taken", probe.Taken);
    RecordProperty("valid_after_taken", probe.Valid);
    // The installation computes again as designed.
    j.compute();
    EXPECT_TRUE(ResultsValid) << vx::test::check_outcome();
}

} // namespace page_row_probe_test
