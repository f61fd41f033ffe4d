// The flue-system pages are built by the builders named after them: the
// page table holds those builders once their subsystem has registered.
#include "chimney/accessory_pages.h"
#include "chimney/concept_pages.h"
#include "chimney/fan_pages.h"
#include "chimney/outlet_pages.h"
#include "core/ids/page_ids.h"
#include "ui/page_table.h"

#include <gtest/gtest.h>

namespace {

TEST(FluePageBuilders, EachPageHasItsNamedBuilder)
{
    // Emptying the table first makes sure that a match comes from the four registrations below and
    // not from an earlier test.
    vx::reset_page_table();
    P_RegisterAccessoryPages();
    P_RegisterConceptPages();
    P_RegisterFanPages();
    P_RegisterOutletPages();
    // The outlet position and its detail page share one builder, P_OutletPage.
    const std::pair<std::uint8_t, vx::TPageBuilder> rows[] = {
        {page_id::ConceptSections, PA_FlueSections},
        {page_id::ConceptConnector, PA_ConnectorOptions},
        {page_id::AccessoryList, PA_AccessoryOverview},
        {page_id::AccessoryOutletFittings, PA_OutletFitting},
        {page_id::AccessoryOutletNozzle, PA_Nozzle},
        {page_id::AccessoryFans, PA_FanChoice},
        {page_id::FanCurveSkv, PA_SKVCurvePage},
        {page_id::FanCurveVev, PA_VEVCurvePage},
        {page_id::OutletPosition, P_OutletPage},
        {page_id::OutletPositionDetail, P_OutletPage},
        {page_id::RoofPitch, P_RoofGeometryPage},
        {page_id::OutletHeight, P_OutletCalc2021Page},
    };
    // The page id is a std::uint8_t and would be printed as a character without the conversion.
    for (const auto& [page, builder] : rows) EXPECT_EQ(vx::gPageTable.Builders[page], builder) << int(page);
    // Leaves the table empty for tests that follow in the same program.
    vx::reset_page_table();
}

} // namespace
