#pragma once
// The two fax-printer drivers for which the printout writes fax commands on
// its first page, told by the printer name of the current print layout
// (ignoring case).

// The name holds "tobit" and "fax".
bool f_IsTobitFaxPrinter();
// The name holds "active" and "fax".
bool f_IsActiveFaxPrinter();
