#include "platform/platform_reset.h"

#include "platform/regional/regional.h"
#include "platform/system/system.h"
#include "platform/widgets/application.h"

namespace vx {

void reset_platform_subsystem()
{
    sys::reset_system_platform();
    reset_regional_settings();
    widgets::reset_application_state();
}

} // namespace vx
