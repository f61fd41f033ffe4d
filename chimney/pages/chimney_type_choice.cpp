#include "chimney/chimney_service.h"

#include "calc/calc_service.h"
#include "chimney/product_rules.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "ui/forms/form_base.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kChimneyProductPage = page_id::ChimneyProduct;

} // namespace

// Chooses the type value on the product page as a user would: the page is
// opened for element e when it is not shown, the entry with the value is
// chosen on the row of the type, which takes the product over, and the page
// shown before comes back. An unattended run has no page forms yet: the
// page is built on forms without a window system.
void P_ChooseChimneyType(int a, std::int32_t e, std::int32_t value)
{
    const std::int32_t shown = f_CurrentPageNo();
    const bool switched = shown != kChimneyProductPage;
    if (!f_PageHostForm(kChimneyProductPage)) P_CreateHostForms();
    if (switched) P_GotoPage(kChimneyProductPage, false, false, {}, 0, e);
    // The build of the page may have chosen it already.
    if (!f_AKManHasMakerType(a) || EDaten.AKManE[a].Typ.Code != value)
        f_SelectListValue(&EDaten.AKManE[a].Typ, f_PageHostForm(kChimneyProductPage), false, value);
    ProductTakenOver = 0;
    if (switched && shown > 0) P_GotoPage(static_cast<std::uint8_t>(std::clamp(shown, 0, 179)));
}
