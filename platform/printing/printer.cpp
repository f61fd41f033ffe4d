#include "platform/printing/printer.h"

#include "platform/printing/printing_state.h"

namespace vx::printing {

void set_printer(TPrinter* printer) { gPrinting.Installed = printer; }

TPrinter& Printer()
{
    if (gPrinting.Installed) return *gPrinting.Installed;
    if (!gPrinting.StandIn) gPrinting.StandIn = std::make_unique<TRecordingPrinter>();
    return *gPrinting.StandIn;
}

} // namespace vx::printing
