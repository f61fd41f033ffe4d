#include "pages/height_search.h"

#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/protocol.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "modules/ceramic_liner/tessmar_applicability.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/result_invalidation.h"
#include "pages/variant_calculation.h"
#include "shell/editions.h"
#include "ui/page_switch.h"
#include "ui/progress.h"

#include <cmath>

namespace {

constexpr int kChimneyGeometryPage = 113;
constexpr double kFirstStep = 100.0; // m
constexpr int kMaxTrials = 30;
constexpr const char* kCaptionMaximum = "Maximal m\xF6gliche wirksame H\xF6he wird ermittelt.";
constexpr const char* kCaptionMinimum = "Mindestens erforderliche wirksame H\xF6he wird ermittelt.";

// The pressure condition of chimney section 1 in the nominal-load case.
bool pressure_condition_met() { return BDaten.Ber[0].ItemNote[0][1] > 0; }

} // namespace

namespace vx {

THeightSearchOutcome search_effective_height(bool maxMode, const THeightTrialRun& trial)
{
    THeightSearchOutcome out;
    double h = 0, previous = 0, step = kFirstStep;
    for (;;) {
        ++out.Runs;
        previous = h;
        h += step;
        // Half a centimetre towards the limit side, so that the trial
        // heights fall on whole centimetres away from the switch point.
        h = f_RoundDecimals(2, maxMode ? h - 0.005 : h + 0.005);
        // A height below ground is no trial: the search stays at 0 m.
        if (h < 0) h = 0;
        const THeightTrial t = trial(h);
        if (t.Ok) {
            step = std::fabs(step) * 0.5;
            if (maxMode != t.Fulfilled) step = -step;
        }
        if (t.Cancelled) out.Cancelled = true;
        if (!t.Ok || t.Cancelled || f_RealLE(std::fabs(step), 0.001) || out.Runs >= kMaxTrials) break;
    }
    out.Height = previous;
    out.NoHeightFound = out.Runs < 2;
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
    geo.HX.Value = h;
    P_NumberFromMagnitudeAndSign(geo.H, geo.HX, geo.HXFak);
    geo.L.Value = f_AKGeoLength(g);
}

bool f_SearchEffectiveHeight()
{
    if (!f_SimultanAvailable()) return false;
    const bool maxMode = f_AnyHeaterPositivePressure() || f_VEVChosen();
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
    P_GotoPage(kChimneyGeometryPage);
    SeriesRunning = 0;
    HeightSearchState = found.Cancelled ? 0 : 1;
    if (f_ProgressActive()) P_ProgressEnd(false, true);
    return false;
}
