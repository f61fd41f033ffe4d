/*
 * Moves the four shared settings records as whole records between the working copies and either
 * UserCfg or EDaten. The take functions fill the working copies and the store functions run the
 * other way. The two functions that load all four parts finish by forcing the industrial norm code
 * in the working copy, so the source record keeps the code it held. The functions ending in data0
 * touch part 0 alone and leave parts 1 to 3 as they were.
 */
#include "core/records/settings_copy.h"

namespace vx {

// Overwrites the code without looking at the old one, so 121 becomes 221 and 221 stays 221;
// repeated calls change nothing more. Index 2 is the industrial entry, and the domestic NormEFB[1]
// is left alone.
void take_industrial_single_inlet_norm(TCommonData2& c) { c.NormEFB[2].Code = 221; }

void take_user_cfg_common_data0()
{
    // Must come before the copy: the value is set in the user's record, so the assignment below
    // carries it into the working copy and both agree.
    UserCfg.ComData0.DispGrafikTree.Code = 1;
    CommonData0 = UserCfg.ComData0;
}

void store_common_data0_in_user_cfg() { UserCfg.ComData0 = CommonData0; }

// Unlike take_user_cfg_common_data0, this copies DispGrafikTree as it stands in UserCfg.
void take_user_cfg_common_data()
{
    CommonData0 = UserCfg.ComData0;
    CommonData1 = UserCfg.ComData1;
    CommonData2 = UserCfg.ComData2;
    CommonData3 = UserCfg.ComData3;
    // Has to follow the copy of part 2, which would otherwise bring a stored 121 back into force.
    take_industrial_single_inlet_norm(CommonData2);
}

void take_project_common_data()
{
    CommonData0 = EDaten.ComData0;
    CommonData1 = EDaten.ComData1;
    CommonData2 = EDaten.ComData2;
    CommonData3 = EDaten.ComData3;
    // Changes the working copy only; EDaten.ComData2 still holds the code that was read until
    // store_common_data_in_project overwrites it.
    take_industrial_single_inlet_norm(CommonData2);
}

// Replaces all four project parts, including the norm code: a project opened with 121 receives 221
// here unless the working copy was changed in between.
void store_common_data_in_project()
{
    EDaten.ComData0 = CommonData0;
    EDaten.ComData1 = CommonData1;
    EDaten.ComData2 = CommonData2;
    EDaten.ComData3 = CommonData3;
}

} // namespace vx
