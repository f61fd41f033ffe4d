#pragma once
// The builders of every page of the program, registered with the page
// table: one line per page owner. The start-up registers them, and so do
// the tests that run all pages. A subsystem that builds pages adds its
// registration here.
#include "air/pages/network_pages.h"
#include "air/pages/room_pages.h"
#include "chimney/pages/concept_pages.h"
#include "chimney/pages/outlet_pages.h"
#include "chimney/pages/outlet_position_page.h"
#include "chimney/pages/product_pages.h"
#include "chimney/pages/silencer_pages.h"
#include "chimney/pages/stabiliser_pages.h"
#include "exchange/address_pages.h"
#include "exchange/web_pages.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/heater_page.h"
#include "heaters/pages/surface_pages.h"
#include "modules/pages/module_pages.h"
#include "pages/assignment_pages.h"
#include "pages/check_pages.h"
#include "pages/junction_pages.h"
#include "pages/product_search_pages.h"
#include "pages/settings_pages.h"
#include "pages/site_pages.h"
#include "print/print_pages.h"
#include "shell/help/info_pages.h"
#include "shell/start/start_pages.h"
#include "shell/users/users_page.h"
#include "ui/result_page.h"

namespace vx {
inline void register_program_pages()
{
    P_RegisterHeaterPages();
    P_RegisterConnectorPages();
    P_RegisterAirPages();
    P_RegisterAirNetworkPages();
    P_RegisterModulePages();
    P_RegisterWebPages();
    P_RegisterUserPages();
    P_RegisterStartPages();
    P_RegisterSettingsPages();
    P_RegisterSitePages();
    P_RegisterOutletPages();
    P_RegisterChimneyProductPages();
    P_RegisterConceptAccessoryPages();
    P_RegisterOutletPositionPages();
    P_RegisterSurfacePages();
    P_RegisterResultPages();
    P_RegisterSearchPages();
    P_RegisterConnectorGeometryPages();
    P_RegisterStabiliserPages();
    P_RegisterSilencerPages();
    P_RegisterAddressPages();
    P_RegisterPrintPages();
    P_RegisterInfoPages();
    P_RegisterAssignmentPages();
    P_RegisterJunctionPages();
    P_RegisterCheckPages();
}
} // namespace vx
