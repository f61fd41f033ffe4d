// Entering a number row (a click, an arrow key, a check line's jump) tests
// the value against the row's admissible range: a value outside it is
// replaced by the bound and a message says so. A value not given, which the
// row shows as an empty field, is no value outside the range: the field
// stays empty for the user to type into, with nothing put in unseen.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

#include "support/env_testing.h"
#include "support/page_journey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using vx::test::PageJourney;

class EnteredRowRange : public vx::testing::ProgramRootTest {
protected:
    void SetUp() override
    {
        ProgramRootTest::SetUp();
        journey = std::make_unique<PageJourney>(prog, 2);
        ASSERT_TRUE(journey->ok()) << journey->faults_text();
    }
    void TearDown() override
    {
        journey.reset();
        ProgramRootTest::TearDown();
    }
    std::unique_ptr<PageJourney> journey;
};

// The CO2 row of a wood-chip boiler with a fan, its CO2 left to the user
// (no value of the program's): the row entered with the value not given,
// below the range and above it.
TEST_F(EnteredRowRange, AValueNotGivenStaysEmptyWhereAValueOutsideTheRangeTakesTheBound)
{
    PageJourney& j = *journey;
    constexpr std::int32_t kCategoryRow = 6010;
    constexpr std::int32_t kSolidFuelWithFan = 54;
    constexpr std::int32_t kWoodChips = 81;
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, kCategoryRow), kSolidFuelWithFan);
    TWerzE& w = EDaten.WerzE[f_WerzSetOfLetter(1)];
    j.open(page_id::Heater, 1);
    j.pick(j.row(page_id::Heater, &w.Brennstoff), kWoodChips);
    j.open(page_id::HeaterData, 1);
    j.type(page_id::HeaterData, &w.QN[2], "15");
    struct Case {
        const char* What;
        double Factor; // of the row's bounds: 0 the value not given
        bool Replaced;
    };
    const Case cases[] = {
        {"not given", 0, false},
        {"half the lowest value", 0.5, true},
        {"twice the highest value", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        j.open(page_id::HeaterData, 1);
        TMV* co2 = j.row(page_id::HeaterData, &w.Co2W[2]);
        ASSERT_NE(co2, nullptr) << j.shown_rows(page_id::HeaterData);
        const double bound = c.Factor > 1 ? co2->MaxValue : co2->MinValue;
        // As the maker "Generic" and its type "Own appliance" leave it: a
        // value of the user's, not one the program derives.
        w.Co2W[2].Value = c.Factor * bound;
        w.Co2W[2].State = 0;
        MeldRec = TMeldRec{};
        vx::gTexts.MeldLog.clear();
        // Opening the page may enter the row already (as its active one);
        // then the row is entered as a check line's jump enters it.
        j.open(page_id::HeaterData, 1);
        co2 = j.row(page_id::HeaterData, &w.Co2W[2]);
        ASSERT_NE(co2, nullptr);
        P_ActivateElement(CurrentForm, co2);
        // A message, shown at once or waiting to be, says what was put in.
        const bool said = MeldRec.pending || !vx::gTexts.MeldLog.empty();
        EXPECT_EQ(said, c.Replaced) << MeldRec.text;
        EXPECT_DOUBLE_EQ(w.Co2W[2].Value, c.Replaced ? bound : 0.0);
        EXPECT_EQ(co2->Text.empty(), !c.Replaced) << co2->Text;
    }
}

} // namespace
