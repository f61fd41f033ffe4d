#pragma once
// Masonry-heater tests: fresh project and module state, the synthetic text
// table (text N reads "T<N>"), German as program language (module A offered
// and on) and the bundled sample design tables.
#include "core/records/working_records.h"
#include "tests/support/masonry_heater_project.h"
#include "modules/masonry/masonry_state.h"
#include "modules/masonry/masonry_tables.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

namespace vx::test {

class MasonryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_working_records();
        reset_masonry_heater_state();
        reset_texts_state();
        install_synthetic_texts();
        UserCfg.Sprache.Code = 1;
        ASSERT_TRUE(trol_load_design_tables(kSampleTablesFolder));
    }
    void TearDown() override
    {
        reset_working_records();
        reset_masonry_heater_state();
    }
};


} // namespace vx::test
