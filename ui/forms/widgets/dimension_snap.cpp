/*
 * Fits one side of a cross-section to the dimension list of its input row. The guards come first,
 * then x may shrink by the wall, and the snapped result goes to AKManE alone or, with a maker
 * type, also to AKManH before the wall part is synchronised.
 */
#include "ui/forms/widgets/dimension_snap.h"

#include "calc/products/product_cross_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "heaters/heaters_service.h"
#include "texts/lists/element_lists.h"
#include "ui/forms/widgets/input_row.h"

#include <string>

namespace {

// The connecting piece of exactly one section that is a heat generator's own.
bool own_connecting_piece(int item)
{
    std::string letters;
    P_VManSetLetters(item, letters);
    // The size test also keeps letters[0] from being read in an empty set.
    if (letters.size() != 1) return false;
    const int v = f_DigitValue(letters[0]);
    return v >= 1 && f_WerzOfOwnVerb(v) > 0;
}

// The wall thickness of the inner shell: the shell as a whole or its single layer.
double wall_thickness(const TAKManE& p)
{
    return p.MArt[1].Code == 2 ? p.Mantel[1].Dicke.Value : p.Schicht(1, 1).Dicke.Value;
}

} // namespace

void P_SnapDimensionToList(int item, int section, double x)
{
    if (item < 0 || item > 95 || section < 1 || section > 2) return;
    TZahl& side = EDaten.AKManE[item].QS[section].QX;
    TMV* row = f_FindElement(TValueRec(&side));
    if (!row || !f_RealGT(x, 0.0)) return;
    const bool makerType = f_AKManHasMakerType(item);
    if (!f_HasBits(side.State, 1) && f_AKItemKind2(item) == 1 && makerType && own_connecting_piece(item)) {
        const double s = wall_thickness(EDaten.AKManE[item]);
        // With x = 0.2 and s = 0.002 the limit is 0.005, so x becomes 0.196; a wall of 0.01 would
        // leave x alone.
        if (!f_IsUndefined(s) && f_RealGT(s, 0.0) && f_RealLE(s, x / 40.0)) x -= 2.0 * s;
    }
    TListElement e = row->f_ListElement();
    const double snapped = f_SnapToListValue(e, x);
    if (!makerType) {
        side.Value = snapped;
        return;
    }
    // An unchanged side ends here, so the buffer write and the synchronising are skipped.
    if (f_RealEQ(snapped, side.Value)) return;
    side.Value = snapped;
    EDaten.AKManH[item].QS[section].QX.Value = snapped;
    P_SyncAKManWallPart(item, section, true);
}
