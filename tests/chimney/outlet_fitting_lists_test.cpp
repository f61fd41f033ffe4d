// The outlet-fitting list by maker and edition, in the order the rules are
// tested: an edition's list wins over a maker's.
#include "chimney/outlet_fitting_lists.h"
#include "shell/editions/editions.h"

#include <gtest/gtest.h>

namespace {

TEST(OutletFittingLists, ByMakerAndEdition)
{
    vx::reset_edition_state();
    const std::pair<int, int> makers[] = {{47, 34380}, {36, 74380}, {67, 84380}, {315, 84380}, {297, 44380},
                                          {379, 54380}, {63, 64380}, {1, 4380},   {0, 4380}};
    for (const auto& [maker, list] : makers) EXPECT_EQ(f_AccessoryTextId(maker), list) << maker;
    EditionCode = 120;
    EXPECT_EQ(f_AccessoryTextId(297), 4380);
    EXPECT_EQ(f_AccessoryTextId(36), 74380);
    EditionCode = 90;
    EXPECT_EQ(f_AccessoryTextId(36), 34380);
    vx::reset_edition_state();
}

} // namespace
