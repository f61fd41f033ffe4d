// The list button of a product's diameter row where the product lists no
// sizes to choose from (the connecting piece and the chimney of a new
// project, a catalogue type without a size series): the note says that the
// dimension is typed, not only that the selection has no entries.
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "shell/shell_service.h"
#include "texts/messages/messages.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"

#include "support/env_testing.h"
#include "support/page_journey.h"
#include "support/page_journey_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using vx::test::PageJourney;

constexpr std::int64_t kMeldNoSizesToChoose = 98270;
constexpr std::int64_t kMeldNoEntries = 20190;
constexpr std::int32_t kHelpFirstSide = 8210;

class ProductSizeList : public vx::test::PageJourneyTest {
protected:
    // The note the list button of the page's diameter row leaves.
    std::string note_of_diameter_list(int page)
    {
        journey->open(page, 1);
        TMV* diameter = journey->row_by_id(page, kHelpFirstSide);
        if (!diameter) return "no diameter row:\n" + journey->shown_rows(page);
        P_ActivateElement(CurrentForm, diameter);
        MeldRec = TMeldRec{};
        vx::gTexts.MeldLog.clear();
        diameter->P_RefillList();
        if (diameter->Items.Count() > 0) return "the list offers sizes";
        if (MeldRec.pending) return MeldRec.text;
        return vx::gTexts.MeldLog.empty() ? std::string("no note") : vx::gTexts.MeldLog.back().text;
    }
};

TEST_P(ProductSizeList, AnEmptySizeListSaysThatTheDimensionIsTyped)
{
    const std::string typed = f_MeldText(kMeldNoSizesToChoose), general = f_MeldText(kMeldNoEntries);
    ASSERT_FALSE(typed.empty());
    ASSERT_NE(typed, general);
    EXPECT_EQ(note_of_diameter_list(page_id::ConnectorProduct), typed);
    EXPECT_EQ(note_of_diameter_list(page_id::ChimneyProduct), typed);

    // A catalogue type: the double-wall chimney of the maker's catalogue,
    // whose line names no size series.
    PageJourney& j = *journey;
    constexpr std::int32_t kDoubleWallInsulated = 30002, kWosk = 11, kWs600 = 101110;
    j.open(page_id::ChimneyProduct, 1);
    TAKManE& p = EDaten.AKManE[CurrentAKItem];
    ASSERT_TRUE(j.pick(page_id::ChimneyProduct, &p.Kategorie, kDoubleWallInsulated));
    j.open(page_id::ChimneyProduct, 1);
    ASSERT_TRUE(j.pick(page_id::ChimneyProduct, &p.Hersteller, kWosk));
    j.open(page_id::ChimneyProduct, 1);
    ASSERT_TRUE(j.pick(page_id::ChimneyProduct, &p.Typ, kWs600));
    ASSERT_EQ(p.Typ.Code, kWs600) << j.shown_rows(page_id::ChimneyProduct);
    EXPECT_EQ(note_of_diameter_list(page_id::ChimneyProduct), typed);
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, ProductSizeList, ::testing::Values(1, 2));

} // namespace
