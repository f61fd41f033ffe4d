#include "core/records/working_records.h"

#include <memory>

namespace vx {

TWorkingRecords::TWorkingRecords()
    : EDaten{}, UserCfg{}, CommonData0{}, CommonData1{}, CommonData2{}, CommonData3{}, Adresse{}, TempWerz{},
      TempAKMan{}, RuBE{}
{
}

TWorkingRecords::TWorkingRecords(TInZeroedStorage) {}

// On a boundary of the large pages the program start asks for: the group
// is then held in whole large pages, not in thousands of small ones at its
// edges. Static storage is zero before any constructor runs.
alignas(2 << 20) TWorkingRecords gRecords{TInZeroedStorage{}};

void reset_working_records()
{
    // The fresh group is built on the heap: a temporary of this size would
    // overflow the stack.
    auto fresh = std::make_unique<TWorkingRecords>();
    gRecords = std::move(*fresh);
}

} // namespace vx
