/*
 * Answers commands and queries for the masonry-heater module and screens one stored value after a
 * project is read. Commands flip TrolSwitch or raise a one-shot request flag in the shared module
 * state, and a request is accepted only while f_TrolGOAActive holds, that is, with an offered
 * language and the switch on. The storage-time check only reads project data and returns the texts
 * for a warning.
 */
#include "modules/masonry/masonry_state.h"

#include "calc/predicates/heater_predicates.h"
#include "core/ids/action_codes.h"
#include "core/numbers/undefined.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "modules/modules_service.h"
#include "texts/format/value_format.h"
#include "texts/texts_service.h"

#include <algorithm>
#include <cmath>

THGZErg vx::undefined_pass_results()
{
    THGZErg r;
// A fresh record holds zeros, which would read as real results, so the field list macro overwrites
// each field; a field added to the list is covered too.
#define VX_TROL_UNDEFINED(name) r.name = Undefiniert;
    VX_FIELDS_THGZERG(VX_TROL_UNDEFINED)
#undef VX_TROL_UNDEFINED
    return r;
}

bool vx::trol_run_action(int actionCode)
{
    switch (actionCode) {
    case action_code::MasonryHeaterProposals:
        TrolSwitch = !TrolSwitch;
        return true;
    case action_code::ProposeMasonryHeaterDimensions:
    case action_code::ProposeFireChamber:
    case action_code::ProposeFluePasses:
        // Must come before the assignment below: a refused command leaves no request behind that
        // would fire once the module is switched on.
        if (!f_TrolGOAActive()) return false;
        (actionCode == action_code::ProposeMasonryHeaterDimensions ? TrolProposeSurface
         : actionCode == action_code::ProposeFireChamber           ? TrolProposeFireChamber
                                                                   : TrolProposePasses) = true;
        return true;
    default: return false;
    }
}

void vx::trol_request_all_proposals()
{
    TrolProposeSurface = true;
    TrolProposeFireChamber = true;
    TrolProposePasses = true;
}

bool f_TrolGOAOffered()
{
    // The rules are offered in German, English and Italian (language indices
    // 1, 2 and 4), where masonry heaters are built after them.
    const int language = UserCfg.Sprache.Code;
    return language == 1 || language == 2 || language == 4;
}

bool f_TrolGOBOffered() { return f_TrolGOAOffered(); }

bool f_TrolGOAActive() { return f_TrolGOAOffered() && TrolSwitch; }

bool f_TrolAnyHeater()
{
    const int n = EDaten.E2B.WerzEN;
    for (int w = 1; w <= n && w <= 30; ++w)
        if (f_WerzIsGrundofen(w)) return true;
    return false;
}

std::vector<std::string> vx::trol_damaged_storage_time()
{
    // The word for a stored value that is no number.
    constexpr std::int64_t kMeldNoNumber = 97422;
    const int n = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int w = 1; w <= n; ++w) {
        if (!f_WerzIsGrundofen(w)) continue;
        // A copy, so that filling in quantity and unit below does not alter the project.
        TZahl z = EDaten.WerzE[w].GO.Speicherdauer;
        const double v = z.Value;
        const bool finite = std::isfinite(v);
        // A finite number is judged by the range; a non-finite one passes only as the undefined
        // value.
        if (finite ? in_range(TRange::MasonryStorageTime, v) : f_IsUndefined(v)) continue;
        // Records of old projects carry no quantity: the range's own is shown.
        if (z.Quantity == 0) {
            z.Quantity = value_range(TRange::MasonryStorageTime).Quantity;
            z.Unit = 1;
        }
        // Formats the limits with the stored value's own quantity and unit, so the three numbers
        // can be compared.
        const auto shown = [&z](double x) {
            TZahl b = z;
            b.Value = x;
            return f_FmtValueRecUnit(b);
        };
        return {std::string(1, f_DigitChar(w)), finite ? shown(v) : f_MeldText(kMeldNoNumber),
                shown(range_min(TRange::MasonryStorageTime)), shown(range_max(TRange::MasonryStorageTime))};
    }
    return {};
}
