#include "calc/products/product_cross_sections.h"

#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"

#include <algorithm>

namespace {
int digit(int code, int i)
{
    int v = (code < 0 ? -code : code) % 10000;
    for (int k = 0; k < i; ++k) v /= 10;
    return v % 10;
}
int kategorie(int a) { return (a >= 0 && a <= 95) ? EDaten.AKManE[a].Kategorie.Code : 0; }
int mask(int a) { return f_KategorieDigitMask(kategorie(a)); }
} // namespace

int f_KategorieDigitMask(int code)
{
    int m = 0;
    for (int i = 3; i >= 0; --i) m = m * 10 + (digit(code, i) != 0 ? 1 : 0);
    return m;
}

int f_AKManFlueSection(int a) { return mask(a) == 1000 ? 2 : 1; }

int f_AKManOuterSection(int a)
{
    const int m = mask(a);
    return (m == 1000 || m == 1001 || m == 1100) ? 2 : 1;
}

int f_AKManSectionCount(int a) { return f_AKManFlueSection(a) == f_AKManOuterSection(a) ? 1 : 2; }
bool f_AKManTwoSections(int a) { return f_AKManSectionCount(a) == 2; }

int f_AKManAirPath(int a)
{
    if (a < 0 || a > 95) return -1;
    const int k = kategorie(a);
    if (digit(k, 0) != 0 && digit(k, 3) != 0) return 1;
    if ((digit(k, 2) != 0 && digit(k, 3) != 0) || EDaten.xLRVorhB[a] == 1) return 2;
    return -1;
}

int f_VManAirPath(int v) { return f_AKManAirPath(f_VManSetOfLetter(v)); }
int f_SManAirPath(int c) { return f_AKManAirPath(f_SManSetOfLetter(c)); }

bool f_AllSchoProductsShaftCat5()
{
    const int n = std::min(EDaten.E2B.SManEN, 33);
    for (int i = 1; i <= n; ++i) {
        const int k = kategorie(i);
        if (digit(k, 0) == 0 || digit(k, 3) < 5) return false;
    }
    return true;
}
