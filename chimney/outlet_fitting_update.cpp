#include "chimney/outlet_fitting_update.h"

#include "calc/geometry/item_lengths.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/letter_sets.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"

void P_UpdateMuendWid()
{
    TWidE& m = EDaten.KonzepE.MuendWid;
    const bool counterFlow = f_TopSchoIsRiSpaCounterFlow();
    double d = 0;
    const std::int32_t p = f_AKManIndexOfItem(f_TopSchoSection());
    if (vx::flue_items::in_table(p)) {
        const int k = f_AKManFlueSection(p);
        d = f_QHydraulicDiameter(EDaten.AKManE[p].QS[k >= 1 && k <= 2 ? k : 1], true);
    }
    if (m.Art.Code == 0) m.Zeta.State = 0;
    if (counterFlow && m.Art.Code == 999901) {
        m.Art.Code = 999902;
        m.Info.Text = f_MeldText(1438000000LL + 999902);
    } else if (!counterFlow && m.Art.Code == 999902) {
        m.Art.Code = 999901;
    } else if (counterFlow && m.Art.Code == 199100) {
        m.Art.Code = 90;
        m.Info.Text.clear();
    } else if (counterFlow && m.Art.Code == 199200) {
        m.Art.Code = 90;
    }
    if (f_HasBits(m.Zeta.State, 3)) m.Zeta.Value = f_ZetaMuendung(m.Art.Code, m.Win.Value, d);
}
