/*
 * Fixture shared by the outlet tests: it clears the global records, texts and regional settings,
 * installs synthetic texts, and gives the tests b() and input() for filling the record that the
 * rule functions read.
 */
#pragma once
// Fresh project and texts for the outlet-proof tests.
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "platform/regional/regional.h"
#include "texts/testing/synthetic_texts.h"
#include "texts/texts_state.h"

#include <gtest/gtest.h>

namespace vx::test {

class OutletRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::reset_working_records();
        vx::reset_texts_state();
        vx::reset_regional_settings();
        vx::install_synthetic_texts();
    }
    // The records are not cleared here; the next SetUp of this fixture does that.
    void TearDown() override
    {
        vx::reset_texts_state();
        vx::reset_regional_settings();
    }
    static TBImschV& b() { return EDaten.KonzepE.BImSchVE; }
    // Fuel group, heat input (kW), roof pitch code.
    static void input(std::int32_t bg, double qf, std::int32_t pitchCode)
    {
        b().Brennstoffgruppe.Code = bg;
        b().QFGesamt.Value = qf;
        b().Dachneigung.Code = pitchCode;
    }
};

inline constexpr double U = Undefiniert;

} // namespace vx::test
