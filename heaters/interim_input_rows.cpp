#include "heaters/interim_input_rows.h"

#include "calc/products/product_cross_sections.h"
#include "shell/editions.h"
#include "texts/lists/selection_lists.h"

bool f_IsActiveWallPart(int a, int f)
{
    if (a < 0 || a > 95 || f_Edition10() || f_Edition11()) return false;
    return f == f_AKManFlueSection(a);
}

std::int32_t f_WidRowCaptionId(int r)
{
    if (r >= 1 && r <= 4) return f_AwlId8630();
    if (r >= 5 && r <= 8) return f_AwlId8632();
    if (r == 9) return f_AwlId8634A();
    return 0;
}
