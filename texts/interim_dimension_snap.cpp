/*
 * Writes a computed side length to the product record and, where maker and type are known, to its
 * buffer copy before the wall part is synchronised. Bad indexes or x not above 0 change nothing,
 * PendingQSSnap included.
 */
#include "texts/interim_dimension_snap.h"

#include "calc/products/product_cross_sections.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "heaters/item_product_takeover.h"
#include "heaters/required_cross_section.h"

void P_SnapDimensionToList(int item, int section, double x)
{
    if (item < 0 || item > 95 || section < 1 || section > 2 || !f_RealGT(x, 0.0)) return;
    EDaten.AKManE[item].QS[section].QX.Value = x;
    if (f_AKManHasMakerType(item)) {
        EDaten.AKManH[item].QS[section].QX.Value = x;
        P_SyncAKManWallPart(item, section, true);
    }
    PendingQSSnap = true;
}
