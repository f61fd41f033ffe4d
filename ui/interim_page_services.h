#pragma once
// Interim: the page-framework services that the file layer and the project
// reset call, until the forms and page framework provides them under the same
// names. Nothing is left here but the headers its callers still reach
// through it.
#include "ui/page_history.h" // page visits
#include "ui/page_switch.h"  // page switching and refresh
#include "ui/progress.h" // the progress run, for the callers of these services

#include <cstdint>
#include <memory>
#include <string>

namespace vx {
struct TInterimPageServices {};
inline TInterimPageServices gInterimPageServices;
inline void reset_interim_page_services()
{
    gInterimPageServices = TInterimPageServices{};
    reset_progress();
}
} // namespace vx
