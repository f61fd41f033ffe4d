/*
 * Appends the requested link to the shared interim view record.
 */
#include "air/interim_network_view.h"

void P_CycleRaumLinkState(std::int32_t link) { vx::gInterimNetworkView.LinkCycles.push_back(link); }
