// Every record type of the project, the user configuration and their parts
// comes back bit for bit after writing and reading, over a target that held
// other content (so a field the writer or reader misses shows up).
#include "core/records/combustion_air_records.h"
#include "core/records/settings_records.h"
#include "core/records/site_address_records.h"
#include "core/records/soot_fire_records.h"
#include "core/records/surface_temp_records.h"
#include "core/records/user_config_records.h"

#include "core/records/stored_record_edit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(RecordRoundTrip, SharedSettingsAndUserConfiguration)
{
    VX_EXPECT_ROUND_TRIP(TCommonData0, 3);
    VX_EXPECT_ROUND_TRIP(TCommonData1, 3);
    VX_EXPECT_ROUND_TRIP(TCommonData2, 3);
    VX_EXPECT_ROUND_TRIP(TCommonData3, 3);
    VX_EXPECT_ROUND_TRIP(TDrucker, 3);
    VX_EXPECT_ROUND_TRIP(TLastDialog, 3);
    VX_EXPECT_ROUND_TRIP(TFilter, 3);
    VX_EXPECT_ROUND_TRIP(TUserCfg, 3);
    VX_EXPECT_TOP_LEVEL_ROUND_TRIP(TUserCfg);
}

TEST(RecordRoundTrip, SiteAndAddressRecords)
{
    VX_EXPECT_ROUND_TRIP(TE2B, 3);
    VX_EXPECT_ROUND_TRIP(TAdresse, 3);
    VX_EXPECT_ROUND_TRIP(TAdrE, 3);
    VX_EXPECT_ROUND_TRIP(TUmgE, 3);
    VX_EXPECT_ROUND_TRIP(TNLE, 3);
    VX_EXPECT_ROUND_TRIP(THoStE, 3);
    VX_EXPECT_TOP_LEVEL_ROUND_TRIP(TAdresse);
}

TEST(RecordRoundTrip, CombustionAirRecords)
{
    VX_EXPECT_ROUND_TRIP(TOeffE, 3);
    VX_EXPECT_ROUND_TRIP(TOeffBerE, 3);
    VX_EXPECT_ROUND_TRIP(TZusAblE, 3);
    VX_EXPECT_ROUND_TRIP(TKippFenE, 3);
    VX_EXPECT_ROUND_TRIP(TZusALD, 3);
    VX_EXPECT_ROUND_TRIP(TZusFeuE, 3);
    VX_EXPECT_ROUND_TRIP(TLKanE, 3);
    VX_EXPECT_ROUND_TRIP(TGeblE, 3);
    VX_EXPECT_ROUND_TRIP(TRaumE, 3);
    VX_EXPECT_ROUND_TRIP(TLvbE, 2);
}

TEST(RecordRoundTrip, SootFireAndSurfaceTemperatureRecords)
{
    VX_EXPECT_ROUND_TRIP(TLayerE, 3);
    VX_EXPECT_ROUND_TRIP(TRuBE, 3);
    VX_EXPECT_TOP_LEVEL_ROUND_TRIP(TRuBE);
    VX_EXPECT_ROUND_TRIP(TObTBasisE, 3);
    VX_EXPECT_ROUND_TRIP(TObTAKE, 3);
    VX_EXPECT_ROUND_TRIP(TObTDaemmE, 3);
    VX_EXPECT_ROUND_TRIP(TObTWandE, 3);
    VX_EXPECT_ROUND_TRIP(TObTE, 3);
}

} // namespace
