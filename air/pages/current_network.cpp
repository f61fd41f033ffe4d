// The current combustion-air network and room: what the pages shown, the
// selected element and the installation-room assignment page point at.
#include "air/air_service.h"
#include "air/pages/network_pages.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/ui_service.h"

#include <algorithm>

namespace {

constexpr int kPageLvbOverview = page_id::CombustionAirOverview;
constexpr int kPageLvbAssignment = page_id::InstallationRoomAssignment;

} // namespace

int f_CurrentLvb()
{
    int a = 1;
    const TvxForm* host = f_PageHostForm(kPageLvbOverview);
    if (host && host->Visible() && host->PageNo == kPageLvbOverview)
        a = EDaten.LvbAuswahl.Code;
    else if (SelectedElement >= 0)
        a = f_WARaumRevIndex2(SelectedElement);
    else if (const TvxForm* basics = f_PageHostForm(page_id::AirNetwork);
             vx::gNetworkPages.BasicsLvb >= 1 && basics && basics->Visible() && basics->PageNo == page_id::AirNetwork)
        // The network basics page and its way pages stay with the network
        // they were opened for.
        a = vx::gNetworkPages.BasicsLvb;
    else if (f_E2BFormExists() && f_E2BFormPage() == kPageLvbAssignment)
        a = f_WARaumRevIndex2(f_E2BCurrentSet());
    // Every caller indexes the networks with the result.
    if (a < 1 || a > f_WARaumCount() || a > 30) a = 1;
    return a;
}

int f_CurrentRaum()
{
    // The rows of the network pages carry their room as the room they open.
    TvxForm* host = f_PageHostForm(kPageLvbOverview);
    if (SelectedRaum >= 0) {
        if (host && host->Visible() && host->PageNo >= 1 && host->PageNo <= 179) {
            for (int i = 1; i <= host->Rows.Used; ++i)
                if (host->Rows[i].PageArg3 == SelectedRaum) {
                    Abla[host->PageNo].ActiveElement = &host->Rows[i];
                    break;
                }
        }
        return std::max(1, SelectedRaum);
    }
    const TMV* row = f_FormActiveElement(host);
    return row ? std::max(1, row->PageArg3) : 1;
}

int f_WayRoom()
{
    const int r = vx::gNetworkPages.WayRoom;
    return r >= 1 && r <= 9 ? r : std::clamp(f_CurrentRaum(), 1, 9);
}
