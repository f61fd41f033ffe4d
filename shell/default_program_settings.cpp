#include "shell/default_program_settings.h"

#include "core/records/working_records.h"

void P_StoreCommonData()
{
    UserCfg.ComData0 = CommonData0;
    UserCfg.ComData1 = CommonData1;
    UserCfg.ComData2 = CommonData2;
    UserCfg.ComData3 = CommonData3;
}

void P_CommonDataApply(std::int32_t part)
{
    switch (part) {
    case 1:
        UserCfg.ComData1 = CommonData1;
        EDaten.ComData1 = CommonData1;
        break;
    case 2:
        UserCfg.ComData2 = CommonData2;
        EDaten.ComData2 = CommonData2;
        break;
    case 3:
        UserCfg.ComData3 = CommonData3;
        EDaten.ComData3 = CommonData3;
        break;
    default:
        break;
    }
}
