/*
 * Registers the pages of three calculation modules by calling each module's own registration
 * function.
 */
#include "modules/module_pages.h"

#include "modules/ceramic_liner/tessmar_page.h"
#include "modules/masonry/masonry_pages.h"
#include "modules/soot_fire/soot_fire_pages.h"

void P_RegisterModulePages()
{
    P_RegisterSootFirePages();
    P_RegisterTessmarPages();
    P_RegisterMasonryPages();
}
