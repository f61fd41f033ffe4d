#include "core/records/working_records.h"

#include <memory>

namespace vx {

TWorkingRecords::TWorkingRecords() = default;

TWorkingRecords gRecords;

void reset_working_records()
{
    // The fresh group is built on the heap: a temporary of this size would
    // overflow the stack.
    auto fresh = std::make_unique<TWorkingRecords>();
    gRecords = std::move(*fresh);
}

} // namespace vx
