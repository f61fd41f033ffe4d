#include "chimney/air_gap_default.h"

#include "core/records/working_records.h"

int f_AirGapMaterialDefault(int a)
{
    const bool connectingPiece = a >= 34 && a <= 95;
    return connectingPiece || EDaten.KonzepE.Luftfuehrung.Code == 21 ? 530 : 520;
}
