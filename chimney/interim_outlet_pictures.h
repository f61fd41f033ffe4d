#pragma once
// Interim: the names of the two outlet-height illustrations of the outlet
// page, which the printout prints as well.
#include "chimney/outlet_rules.h"
#include "core/records/working_records.h"

#include <cstdint>
#include <string>

// Slot 1 by roof class (and heat input under the 2010 rules), slot 2 the
// second view; the 2021 pictures unless the 2010 rules are chosen.
inline void P_BImSchVPicture(std::int32_t n, std::string& name)
{
    const bool rules2010 = EDaten.KonzepE.BImSchVE.BImSchV_2010.Code == 2;
    const std::int32_t roof = f_RoofClass();
    if (n == 1) {
        if (rules2010)
            name = "biv_1" + std::to_string((f_HeatInputBelow1MW() ? 0 : 3) + roof - 1);
        else
            name = f_RoofClassAtLeast2() == 2 ? "biv2021_11" : "biv2021_12";
        return;
    }
    if (rules2010)
        name = roof == 1 ? "biv_20" : "biv_21";
    else
        name = roof == 1 ? "biv2021_20" : "biv2021_21";
}
