/*
 * Expects two independent checks to recognise fax drivers by the printer name alone, whatever its
 * case; one name may satisfy both.
 */
#include "print_test_support.h"

#include "print/engine/fax_printers.h"

namespace {

using vx::testing::PrintEngineTest;

TEST_F(PrintEngineTest, FaxDriversAreToldByThePrinterNameInAnyCase)
{
    struct Case {
        const char* name;
        bool tobit, active;
    } cases[] = {
        {"TOBIT FAX", true, false},   {"tobitfax on server", true, false}, {"ActiveFax", false, true},
        {"Fax", false, false},        {"Tobit", false, false},             {"", false, false},
        {"active tobit fax", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserCfg.Drucker[1].Typ.Text = c.name;
        EXPECT_EQ(f_IsTobitFaxPrinter(), c.tobit);
        EXPECT_EQ(f_IsActiveFaxPrinter(), c.active);
    }
    // The current layout decides.
    UserCfg.xAktDrucker.Code = 102;
    // Layout 1 still holds "active tobit fax" from the last case, so the false result comes from
    // the changed code alone.
    EXPECT_FALSE(f_IsTobitFaxPrinter());
}

} // namespace
