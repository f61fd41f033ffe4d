// The default length of a product set in the customer edition that asks
// for it: the length, resp. the height, is set and the geometry page's own
// change runs, as an entry of the user would.
#include "chimney/air_gap_rules.h"

#include "calc/geometry/item_lengths.h"
#include "calc/topology/letter_sets.h"
#include "chimney/pages/product_pages.h"
#include "chimney/product_rules.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "shell/editions/editions.h"
#include "shell/project/current_items.h"

void P_AKGeoDefaultLength(int a)
{
    if (!f_EditionWosk() || !f_AKEditionRule(a, 6)) return;
    if (a == -1) a = f_SManSetOfLetter(f_TopSchoSection());
    if (vx::flue_items::connector(a)) {
        TZahl& L = EDaten.AKGeoE[a].L;
        if (!f_RealLE(L.Value, 0.0)) return;
        L.Value = 2.5;
        CurrentAKItem = a;
        P_AKGeoHXFromL();
    } else if (vx::flue_items::chimney(a)) {
        TAKGeoE& g = EDaten.AKGeoE[a];
        if (!f_RealLE(g.H.Value, 0.0)) return;
        g.HX.Value = 4.0;
        CurrentAKItem = a;
        P_SchoHXChanged();
        P_SyncBuildingHeight(true);
    }
}
