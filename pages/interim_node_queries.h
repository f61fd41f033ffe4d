#pragma once
// Interim: the query of the junction pages whether a node joins the one
// strand of an installation, until the junction pages provide it.
#include "calc/topology/installation_topology.h"
#include "core/records/working_records.h"

// Exactly one strand exists and the letters of node set a hold "1".
inline bool f_NodeHasLine1(int a)
{
    if (a < 1 || a > 60 || f_StrandCount() != 1) return false;
    return EDaten.E2B.KnoES[a].Text.find('1') != std::string::npos;
}
