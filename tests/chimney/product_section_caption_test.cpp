// The caption of a chimney product's section names the path it carries: the
// flue-gas path for the section that carries the flue gas, the air path for
// a shaft around an inner pipe. A chimney that is only a shaft (a
// single-wall or three-wall chimney, an existing shaft) carries the flue gas
// in its second section: it read "Air path" over the ceramic liner.
#include "calc/products/product_cross_sections.h"
#include "core/records/working_records.h"
#include "texts/captions/product_texts.h"
#include "texts/table/text_table.h"

#include "support/env_testing.h"

#include <gtest/gtest.h>

namespace {

class ProductSectionCaption : public vx::testing::ProgramRootTest {};

TEST_F(ProductSectionCaption, TheSectionThatCarriesTheFlueGasIsItsPath)
{
    constexpr int kItem = 1;
    const std::string flueGas = f_Text1(st[163]), air = f_Text1(st[164]);
    ASSERT_NE(flueGas, air);
    struct Case {
        const char* What;
        std::int32_t Category;
        int Section;
        bool FlueGas;
    };
    const Case cases[] = {
        {"single-wall flue pipe", 30001, 1, true},
        {"flue pipe in a shaft: the pipe", 36001, 1, true},
        {"flue pipe in a shaft: the shaft", 36001, 2, false},
        {"single-wall chimney", 36000, 2, true},
        {"three-wall chimney", 38000, 2, true},
        {"existing shaft", 39000, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EDaten.AKManE[kItem].Kategorie.Code = c.Category;
        ASSERT_EQ(f_AKManFlueSection(kItem) == c.Section, c.FlueGas);
        EXPECT_EQ(f_SectionFlowText(kItem, c.Section, false), c.FlueGas ? flueGas : air);
    }
}

} // namespace
