#include "pages/height_search.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/protocol.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/values/magnitude_and_sign.h"
#include "modules/modules_service.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/result_invalidation.h"
#include "pages/variant_calculation.h"
#include "shell/editions/editions.h"
#include "ui/page_switch.h"
#include "texts/messages/meld_types.h"
#include "texts/messages/messages.h"
#include "ui/progress.h"

#include <algorithm>
#include <cmath>

namespace {

// The messages of the page.
namespace height_search_message {
constexpr std::int64_t ResultsNotValid = 10200; // The results are not valid. Please check the inputs and calculate t...
constexpr std::int64_t HeightTooLarge = 60326;  // The effective height is too large.
constexpr std::int64_t HeightTooSmall = 60324;  // The effective height is too small.
} // namespace height_search_message

constexpr int kChimneyGeometryPage = page_id::ChimneyGeometry;
constexpr int kTopCm = 20000; // 200 m, the upper end of the search
constexpr int kMaxTrials = 30;
constexpr const char* kCaptionMaximum = "Maximal m\xF6gliche wirksame H\xF6he wird ermittelt.";
constexpr const char* kCaptionMinimum = "Mindestens erforderliche wirksame H\xF6he wird ermittelt.";

// The pressure condition of chimney section 1 in the nominal-load case.
bool pressure_condition_met() { return BDaten.Ber[0].ItemNote[grade_index::PressureCondition][1] > 0; }

} // namespace

namespace vx {

// A bracket of whole centimetres: "good" is the nearest height known to meet
// the condition, "bad" the nearest known not to (0 and 200 m stand for
// untried ends). Each trial halves it, so every trial height is new, and the
// search ends when the two are one centimetre apart: the good end is then
// the limit to the centimetre.
THeightSearchOutcome search_effective_height(bool maxMode, const THeightTrialRun& trial)
{
    THeightSearchOutcome out;
    // Minimum search: bad below, good above; maximum search the other way.
    int lo = 0, hi = kTopCm;
    bool goodTried = false;
    while (hi - lo > 1 && out.Runs < kMaxTrials) {
        const int mid = lo + (hi - lo) / 2;
        ++out.Runs;
        const THeightTrial t = trial(mid / 100.0);
        // A cancelled run tells nothing; a refused one ends the search.
        if (t.Cancelled) {
            out.Cancelled = true;
            break;
        }
        if (!t.Ok) {
            out.Refused = true;
            break;
        }
        if (t.Fulfilled) goodTried = true;
        // The good side moves towards the limit, the bad side away from it.
        if (t.Fulfilled != maxMode) hi = mid;
        else lo = mid;
    }
    const int found = maxMode ? lo : hi;
    const bool complete = hi - lo <= 1 && !out.Cancelled && !out.Refused;
    // The good end is an answer only once it was tried and met. A cancelled
    // search keeps the best height known to meet the condition; a refused
    // one keeps nothing.
    out.NoHeightFound = !goodTried || (!complete && !out.Cancelled);
    out.Height = found / 100.0;
    return out;
}

} // namespace vx

bool f_SimultanAvailable()
{
    return f_TestFlagBit1() && !f_OemEdition() && !f_TessmarApplicable() && f_IsEFBCalc() &&
           !f_OverpressureCheckCase();
}

void P_SetTrialHeight(int g, double h)
{
    if (g < 0 || g > 95) return;
    TAKGeoE& geo = EDaten.AKGeoE[g];
    // A typed length keeps what it adds to the height (offsets, slope);
    // left as typed, every trial above it would be refused as a height
    // greater than its length.
    const double offset = f_IsUndefined(geo.L.Value) || f_IsUndefined(geo.H.Value)
                              ? 0.0
                              : std::max(0.0, geo.L.Value - std::fabs(geo.H.Value));
    geo.HX.Value = h;
    P_NumberFromMagnitudeAndSign(geo.H, geo.HX, geo.HXFak);
    geo.L.Value = (geo.L.State & 1) ? f_AKGeoLength(g) : f_RoundDecimals(3, std::fabs(geo.H.Value) + offset);
}

bool f_SearchEffectiveHeight()
{
    if (!f_SimultanAvailable()) return false;
    // The largest height is sought for a system that works with positive
    // pressure; a second fan in a system under negative pressure adds
    // draught like more height does, so there the least height is sought.
    const bool maxMode = f_AnyHeaterPositivePressure() || (f_VEVChosen() && f_PositivePressureOperation());
    if (HeightSearchState != 0 || SeriesRunning) return false;
    const int g = EDaten.KonzepE.Verlaengerung.Code == 2 ? f_SGeoSetOfLetter(33)
                                                          : f_SGeoSetOfLetter(f_TopSchoSection());
    if (g < 1 || g > 33) return false;
    const TAKGeoE before = EDaten.AKGeoE[g];
    SeriesRunning = 1;
    const std::string caption = maxMode ? kCaptionMaximum : kCaptionMinimum;
    const vx::THeightSearchOutcome found = vx::search_effective_height(maxMode, [&](double h) {
        vx::THeightTrial t;
        P_SetTrialHeight(g, h);
        P_InvalidateResults();
        const int runsBefore = vx::gProgress.Runs;
        t.Ok = f_ComputeAll(false, caption);
        t.Cancelled = vx::gProgress.Runs != runsBefore && (vx::gProgress.Prozess.Cancelled != 0);
        t.Fulfilled = t.Ok && pressure_condition_met();
        return t;
    });
    if (found.NoHeightFound) {
        TAKGeoE& geo = EDaten.AKGeoE[g];
        geo.H = before.H;
        geo.HX = before.HX;
        geo.L = before.L;
    } else {
        P_SetTrialHeight(g, found.Height);
    }
    P_InvalidateResults();
    f_ComputeAll(true, "");
    // The search never ends in silence without a height: a refused trial
    // says the inputs need checking; a condition met at no height says
    // which way the chimney misses it.
    if (found.Refused) {
        P_Log("Height search: a trial run was refused");
        P_SetMeldById(mkError, "", height_search_message::ResultsNotValid);
    } else if (found.NoHeightFound && !found.Cancelled) {
        P_SetMeldById(mkError, "",
                      maxMode ? height_search_message::HeightTooLarge : height_search_message::HeightTooSmall);
    }
    P_GotoPage(kChimneyGeometryPage);
    SeriesRunning = 0;
    HeightSearchState = found.Cancelled ? 0 : 1;
    if (f_ProgressActive()) P_ProgressEnd(false, true);
    return false;
}
