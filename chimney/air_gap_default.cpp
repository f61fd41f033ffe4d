/*
 * Chooses between two annular-gap codes for a flue product from its index and EDaten.
 */
#include "chimney/air_gap_default.h"

#include "core/records/flue_items.h"
#include "core/records/working_records.h"

int f_AirGapMaterialDefault(int a)
{
    const bool connectingPiece = vx::flue_items::connector(a);
    return connectingPiece || EDaten.KonzepE.Luftfuehrung.Code == 21 ? 530 : 520;
}
