/*
 * Both driver tests go through one helper that looks for two words, in either order, in the
 * printer name of the print layout.
 */
#include "print/engine/fax_printers.h"

#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "print/engine/printer_selection.h"

namespace {
bool name_holds(const char* word)
{
    const std::string& name = f_PrintLayout().Typ.Text;
    return f_PosNoCase(word, name) > 0 && f_PosNoCase("fax", name) > 0;
}
} // namespace

bool f_IsTobitFaxPrinter() { return name_holds("tobit"); }
bool f_IsActiveFaxPrinter() { return name_holds("active"); }
