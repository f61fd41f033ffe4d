#pragma once
// The platform layers' state (recorded launches and boxes, overrides of the
// program file, the regional settings) back to program start.

namespace vx {
void reset_platform_subsystem();
} // namespace vx
