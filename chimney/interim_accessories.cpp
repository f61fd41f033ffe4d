/*
 * Unlike an "at most one" test, a count of zero fails here.
 */
#include "chimney/interim_accessories.h"

#include "calc/topology/installation_topology.h"

bool f_SingleLineInstallation()
{
    return f_StrandCount() == 1 && f_WARaumCount() == 1 && f_HasVerbst();
}
