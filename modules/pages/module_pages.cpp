/*
 * Registers the page builders of the soot-fire, Tessmar and masonry modules in one call.
 */
#include "modules/pages/module_pages.h"

#include "modules/pages/tessmar_page.h"
#include "modules/pages/masonry_pages.h"
#include "modules/pages/soot_fire_pages.h"

void P_RegisterModulePages()
{
    P_RegisterSootFirePages();
    P_RegisterTessmarPages();
    P_RegisterMasonryPages();
}
