#include "chimney/interim_accessories.h"

#include "core/records/working_records.h"

bool f_ASDVorh() { return EDaten.KonzepE.ASDVorh.Code == 2; }

bool f_ASDInVerb(std::int32_t i)
{
    if (!f_ASDVorh() || i < 1 || i > 31) return false;
    return EDaten.KonzepE.ASD[i].EinbauOrt.Code % 10 == 1;
}
