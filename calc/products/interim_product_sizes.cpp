/*
 * Tells whether a flue product record has both maker and type chosen and how thick one of its
 * shells is, answering false or 0 for indexes outside the tables.
 */
#include "calc/products/interim_product_sizes.h"

#include "core/records/working_records.h"

bool f_AKManHasMakerType(int a)
{
    if (a < 0 || a > 95) return false;
    const TAKManE& p = EDaten.AKManE[a];
    return p.Hersteller.Code >= 1 && p.Typ.Code >= 1;
}

double f_AKManShellThickness(int a, int b)
{
    if (a < 0 || a > 95 || b < 1 || b > 2) return 0.0;
    const TAKManE& p = EDaten.AKManE[a];
    if (p.MArt[b].Code == 2) return p.Mantel[b].Dicke.Value;
    double d = 0.0;
    for (int i = 1; i <= 6; ++i)
        if (p.Schicht(b, i).Mat.Code >= 0) d += p.Schicht(b, i).Dicke.Value;
    return d;
}
