#include "calc/run/flow_solver.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/iteration.h"
#include "calc/run/traversal.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kFlowTolerance = 0.5e-1; // Pa: the balance closes within 0.05 Pa
constexpr int kMaxNewtonSteps = 60;
constexpr int kMaxFirstStageSteps = 40;
constexpr int kMaxHalvings = 10;
// Rounds of the first stage that rest heat generators at zero flow and
// solve the others anew.
constexpr int kMaxRestRounds = 4;
// Sweeps over the heat generators one at a time where no start balanced,
// and the steps of one heat generator's search for the sign change of its
// residual and for the root within it.
constexpr int kMaxSweeps = 2;
constexpr int kBracketSteps = 8;
// Pa: the firing heat generator's residual, the others balanced, at which a
// continuation in its flow hands over to the solve of all flows.
constexpr double kContinuationTolerance = 0.5;
// The share of the nominal flows the others restart from when a solve along
// the continuation fails from the flows before.
constexpr double kRestartShare = 0.3;
// The share of the nominal flows of the start where no other balanced.
constexpr double kHalfShare = 0.5;
// The first stage keeps every flow at least this share of the nominal one:
// near zero the gas in a heat generator's own piece switches from standing
// hot to cooled to the surroundings, and the balance there is not smooth.
constexpr double kLowestShare = 0.02;
// No Newton step moves a flow by more than this many nominal flows.
constexpr double kLargestStepShare = 2.0;
// The step of a flow held below the fold of its balance, in nominal flows.
constexpr double kFoldStepShare = 0.1;

constexpr int kMax = 30;
using Vec = std::array<double, kMax>;
using Mat = std::array<Vec, kMax>;

// The heat generators whose flow the stages iterate: connected, loaded in
// the case and not held at a constant flow.
struct Unknowns {
    int n = 0;
    std::array<int, kMax> h{};    // heat-generator letter numbers
    std::array<double, kMax> cap{}; // kg/s upper bound of the flow
    std::array<double, kMax> mW{};  // kg/s nominal flow of the load
};

Unknowns unknowns_of(int c)
{
    Unknowns u;
    const TBer& B = BDaten.Ber[c];
    for (int h = 1; h <= std::min(f_WerzCount(), kMax); ++h) {
        if (!f_WerzIsConnected(h) || f_PathLength(h) < 1) continue;
        const int load = f_CaseLoadIndex(c, h);
        if (load < 1 || load > 2) continue;
        if (vx::case_const_mass_flow(h) && f_WerzActiveInCase(c, h)) continue;
        const double mW = B.Inlet[h].mW[load];
        if (!(mW > 0.0) || f_IsUndefined(mW)) continue;
        u.h[u.n] = h;
        u.mW[u.n] = mW;
        u.cap[u.n] = 10.0 * mW;
        ++u.n;
    }
    return u;
}

double residual_of(const TBer& B, int h)
{
    const TWerzErgB& e = B.WerzErg[h];
    const int first = WerzSectionChains[h].Abgas.Abschnitte[1];
    return B.A[first].PZ - (e.PW + e.ZuluftBedarf);
}

// One iteration step of case c with the flows x; the residuals into r.
// False when a residual is not a number.
bool evaluate(int c, const Unknowns& u, const Vec& x, Vec& r)
{
    auto& it = vx::gIteration;
    for (int i = 0; i < u.n; ++i) {
        it.FlowSet[u.h[i]] = 1;
        it.Flow[u.h[i]] = x[i];
    }
    vx::iteration_step(c);
    const TBer& B = BDaten.Ber[c];
    bool ok = true;
    for (int i = 0; i < u.n; ++i) {
        r[i] = residual_of(B, u.h[i]);
        if (f_IsUndefined(r[i]) || !std::isfinite(r[i])) ok = false;
    }
    return ok;
}

// The sections back at the flows x of case c after a look at other flows,
// stepped twice as a step carries state.
void restore_flows(int c, const Unknowns& u, const Vec& x)
{
    Vec r{};
    evaluate(c, u, x, r);
    evaluate(c, u, x, r);
}

// The problem one Newton solve works on: the unknowns and the lower bound of
// each flow. A heat generator at its lower bound with a negative residual
// cannot take less; one at its upper bound with a positive residual cannot
// take more. Both are settled and leave the Newton system.
struct Problem {
    int c = 0;
    Unknowns u;
    Vec lo{};
    std::array<bool, kMax> rests{}; // rests at zero flow, set aside
    double tolerance = kFlowTolerance; // Pa: settled within this
};

Problem problem_of(int c)
{
    Problem p;
    p.c = c;
    p.u = unknowns_of(c);
    return p;
}

bool at_bound(const Problem& p, const Vec& x, const Vec& r, int i)
{
    return p.rests[i] || (x[i] <= p.lo[i] && r[i] < 0.0) || (x[i] >= p.u.cap[i] && r[i] > 0.0);
}

double merit(const Problem& p, const Vec& x, const Vec& r)
{
    double s = 0;
    for (int i = 0; i < p.u.n; ++i)
        if (!at_bound(p, x, r, i)) s += r[i] * r[i];
    return s;
}

bool settled(const Problem& p, const Vec& x, const Vec& r)
{
    for (int i = 0; i < p.u.n; ++i)
        if (!at_bound(p, x, r, i) && !f_RealLE(std::fabs(r[i]), p.tolerance)) return false;
    return true;
}

// Heat generator i of p set at rest: zero flow, set aside from the balance.
void set_resting(Problem& p, Vec& x, int i)
{
    x[i] = 0.0;
    p.lo[i] = 0.0;
    p.rests[i] = true;
}

// Heat generator i of p back in the balance, flowing at flow, never below
// its lowest share.
void set_flowing(Problem& p, Vec& x, int i, double flow)
{
    x[i] = flow;
    p.lo[i] = kLowestShare * p.u.mW[i];
    p.rests[i] = false;
}

// Heat generators held at their lowest flow while the chimney pushes back
// (negative residual) rest at zero flow from now on, set aside from the
// balance. True when one did.
bool rest_at_zero(Problem& p, Vec& x, const Vec& r)
{
    bool rest = false;
    for (int i = 0; i < p.u.n; ++i) {
        if (!p.rests[i] && x[i] <= p.lo[i] && r[i] < 0.0) {
            set_resting(p, x, i);
            rest = true;
        }
    }
    return rest;
}

// Each heat generator at rest (rest[i]) judged on its own: one step with
// its flow at the probe share of its nominal flow and every other heat
// generator at its flow in x, those at rest at zero. At zero flow the gas in
// a heat generator's piece stands uncooled, so each rest is judged with the
// others' gas as it stands: moving all of them at once would cool every
// standing column together and can push back a heat generator that the
// chimney draws when it alone starts to flow. draw[i] is the residual of
// heat generator i in its own step (not a number where the step gave none);
// the sections end at the last step. False when a probed residual is not a
// number.
bool probe_rests_alone(int c, const Unknowns& u, const Vec& x, const std::array<bool, kMax>& rest, Vec& draw)
{
    bool ok = true;
    for (int i = 0; i < u.n; ++i) {
        if (!rest[i]) continue;
        Vec xs = x, rs{};
        xs[i] = vx::kRestProbeShare * u.mW[i];
        evaluate(c, u, xs, rs);
        draw[i] = rs[i];
        if (f_IsUndefined(rs[i]) || !std::isfinite(rs[i])) {
            draw[i] = std::numeric_limits<double>::quiet_NaN();
            ok = false;
        }
    }
    return ok;
}

// Whether the heat generators at rest still have no positive balanced flow
// with the others' flows as they are now: each, at its lowest flow, is still
// pushed back. One that is drawn there joins the balance again at its lowest
// flow. All are moved to their lowest flow in one step: a screen for the
// solve, cheaper than the balance condition's judgement of each on its own,
// which the balance found must still pass. x and r end at the flows x (a
// resting one's residual is that of its standing gas). False when one
// joined or a residual was not a number.
bool rests_hold(Problem& p, Vec& x, Vec& r)
{
    const Unknowns& u = p.u;
    Vec xs = x, rs{};
    bool any = false;
    for (int i = 0; i < u.n; ++i) {
        if (!p.rests[i]) continue;
        xs[i] = vx::kRestProbeShare * u.mW[i];
        any = true;
    }
    if (!any) return true;
    if (!evaluate(p.c, u, xs, rs)) return false;
    bool hold = true;
    for (int i = 0; i < u.n; ++i) {
        if (!p.rests[i] || f_RealLE(rs[i], kFlowTolerance)) continue;
        set_flowing(p, x, i, kLowestShare * u.mW[i]);
        hold = false;
    }
    return evaluate(p.c, u, x, r) && hold;
}

// The Jacobian by forward differences, one step per flow.
bool difference_jacobian(const Problem& p, const Vec& x, const Vec& r, Mat& J, bool flowingOnly = false)
{
    const Unknowns& u = p.u;
    for (int j = 0; j < u.n; ++j) {
        if (flowingOnly && p.rests[j]) {
            for (int i = 0; i < u.n; ++i) J[i][j] = 0.0;
            continue;
        }
        double d = 1e-3 * std::max(x[j], 0.1 * u.mW[j]);
        if (x[j] + d > u.cap[j]) d = -d;
        Vec xp = x, rp{};
        xp[j] = x[j] + d;
        if (!evaluate(p.c, u, xp, rp)) return false;
        for (int i = 0; i < u.n; ++i) J[i][j] = (rp[i] - r[i]) / d;
    }
    return true;
}

// Solves a x = b (n unknowns; x into b, a overwritten) by Gaussian
// elimination with partial pivoting. False when singular.
bool solve_linear(int n, Mat& a, Vec& b)
{
    for (int k = 0; k < n; ++k) {
        int piv = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[piv][k])) piv = i;
        if (!(std::fabs(a[piv][k]) > 1e-12)) return false;
        if (piv != k) { // most pivots stand in place: no row to swap
            std::swap(a[k], a[piv]);
            std::swap(b[k], b[piv]);
        }
        for (int i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int q = k; q < n; ++q) a[i][q] -= f * a[k][q];
            b[i] -= f * b[k];
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        double s = b[k];
        for (int q = k + 1; q < n; ++q) s -= a[k][q] * b[q];
        b[k] = s / a[k][k];
    }
    return true;
}

// Solves J[free, free] dx = -r[free] by Gaussian elimination with partial
// pivoting; dx of the settled flows is 0. False when the system is singular.
bool newton_direction(const Problem& p, const Mat& J, const Vec& x, const Vec& r, Vec& dx)
{
    std::array<int, kMax> idx{};
    int m = 0;
    for (int i = 0; i < p.u.n; ++i)
        if (!at_bound(p, x, r, i)) idx[m++] = i;
    dx = {};
    if (m == 0) return true;
    Mat a{};
    Vec b{};
    for (int i = 0; i < m; ++i) {
        for (int q = 0; q < m; ++q) a[i][q] = J[idx[i]][idx[q]];
        b[i] = -r[idx[i]];
        // A flow at its lowest bound that is drawn (r > 0) while its draught
        // still rises with it lies below the fold of its balance: it steps
        // up by a tenth of its nominal flow, past the hump.
        const int k = idx[i];
        if (x[k] <= p.lo[k] && r[k] > 0.0 && J[k][k] > 0.0) {
            for (int q = 0; q < m; ++q) a[i][q] = 0.0;
            a[i][i] = -r[k] / (kFoldStepShare * p.u.mW[k]);
        }
    }
    if (!solve_linear(m, a, b)) return false;
    for (int i = 0; i < m; ++i) dx[idx[i]] = b[i];
    return true;
}

// Broyden's rank-one update: J takes the secant condition J s = y.
void broyden_update(int n, Mat& J, const Vec& s, const Vec& y)
{
    double ss = 0;
    for (int j = 0; j < n; ++j) ss += s[j] * s[j];
    if (!(ss > 0.0)) return;
    for (int i = 0; i < n; ++i) {
        double js = 0;
        for (int j = 0; j < n; ++j) js += J[i][j] * s[j];
        const double f = (y[i] - js) / ss;
        for (int j = 0; j < n; ++j) J[i][j] += f * s[j];
    }
}

// Damped Newton/Broyden solve from the flows x with their residuals r and
// the Jacobian J (fresh: just formed by differences). Each step is halved
// until the sum of squared residuals falls; a stale Jacobian whose step does
// not descend is formed anew. With largestStep > 0 no step moves a flow by
// more than that many nominal flows. x, r and J end at the last accepted
// flows; ok turns false when a residual was not a number. True when settled.
bool newton_solve(const Problem& p, Vec& x, Vec& r, Mat& J, bool fresh, int maxSteps, double largestStep, bool& ok)
{
    const Unknowns& u = p.u;
    bool done = ok && settled(p, x, r);
    for (int step = 0; ok && !done && step < maxSteps; ++step) {
        Vec dx{};
        if (!newton_direction(p, J, x, r, dx)) {
            if (fresh) break;
            fresh = ok = difference_jacobian(p, x, r, J) && evaluate(p.c, u, x, r);
            continue;
        }
        double largest = 0;
        for (int i = 0; i < u.n; ++i) largest = std::max(largest, std::fabs(dx[i]) / u.mW[i]);
        if (largestStep > 0.0 && largest > largestStep)
            for (int i = 0; i < u.n; ++i) dx[i] *= largestStep / largest;
        const double phi = merit(p, x, r);
        double t = 1.0;
        Vec xn{}, rn{};
        bool accepted = false;
        for (int k = 0; k <= kMaxHalvings; ++k, t *= 0.5) {
            for (int i = 0; i < u.n; ++i) xn[i] = std::clamp(x[i] + t * dx[i], p.lo[i], u.cap[i]);
            if (evaluate(p.c, u, xn, rn) && merit(p, xn, rn) < phi) {
                accepted = true;
                break;
            }
        }
        if (!accepted) {
            // The direction of a stale Jacobian does not descend: form it anew
            // at the current flows; with a fresh one the solve has ended.
            if (fresh) break;
            fresh = ok = difference_jacobian(p, x, r, J) && evaluate(p.c, u, x, r);
            continue;
        }
        Vec s{}, y{};
        for (int i = 0; i < u.n; ++i) {
            s[i] = xn[i] - x[i];
            y[i] = rn[i] - r[i];
        }
        broyden_update(u.n, J, s, y);
        fresh = false;
        x = xn;
        r = rn;
        done = settled(p, x, r);
    }
    return ok && done;
}

// The air of the heat generators sharing one installation room must agree.
bool strands_agree(int c)
{
    return EDaten.KonzepE.Luftversorgung.Code != 1 || f_RealLE(f_MaxStrandDifference(c), kFlowTolerance);
}

// Sets the flows of the stages while one runs. One opened inside another
// (the balance check inside a search that goes on stepping the flows) gives
// the outer one back as it found it: the flows the outer one set stay set.
struct ForceFlows {
    std::uint8_t outerStage;
    decltype(vx::gIteration.FlowSet) outerSet;
    ForceFlows() : outerStage(vx::gIteration.SecondStage), outerSet(vx::gIteration.FlowSet)
    {
        vx::gIteration.SecondStage = 1;
        vx::gIteration.FlowSet = {};
    }
    ~ForceFlows()
    {
        vx::gIteration.SecondStage = outerStage;
        vx::gIteration.FlowSet = outerStage != 0 ? outerSet : decltype(outerSet){};
    }
    ForceFlows(const ForceFlows&) = delete;
    ForceFlows& operator=(const ForceFlows&) = delete;
};

// The Newton solve of the first stage from the flows x, and then the heat
// generators held at the lowest flow while the chimney still pushes back
// rest at zero flow, where they must not draw. A resting one's gas stands in
// its piece without cooling, which moves the balance of the others: they
// are solved once more with it at rest, and one that the others' new flows
// draw at its lowest flow joins them again. The balance found must hold for
// one step more with the same flows, as the state that a step carries into
// the next (the supply air, the air of concentric pieces) must hold too.
// True when balanced; otherwise no heat generator rests.
bool solve_with_rests(Problem& p, Vec& x, Vec& r, Mat& J, bool fresh, bool& ok)
{
    const Unknowns& u = p.u;
    bool done = newton_solve(p, x, r, J, fresh, kMaxFirstStageSteps, kLargestStepShare, ok);
    for (int round = 0; done && round < kMaxRestRounds; ++round) {
        const bool rested = rest_at_zero(p, x, r);
        const bool held = rests_hold(p, x, r);
        // r was evaluated at x (by the solve's last step or by rests_hold).
        done = held && settled(p, x, r) && evaluate(p.c, u, x, r) && settled(p, x, r) && strands_agree(p.c);
        if (done || (!rested && held && round > 0)) break;
        ok = evaluate(p.c, u, x, r);
        done = newton_solve(p, x, r, J, false, kMaxFirstStageSteps, kLargestStepShare, ok);
    }
    if (!done) {
        for (int i = 0; i < u.n; ++i) {
            if (p.rests[i]) set_flowing(p, x, i, std::max(x[i], kLowestShare * u.mW[i]));
        }
    }
    return done;
}

// The root of a residual g between lo and hi, where g(lo) = rlo and
// g(hi) = rhi differ in sign, narrowed by regula falsi with the Illinois
// rule until |g| <= tol or kBracketSteps evaluations. g(s, out) evaluates at
// s, false when it cannot. s and rs end at the last point evaluated (hi at
// the start); false when an evaluation failed.
template <class G>
bool narrow_root(double lo, double rlo, double hi, double rhi, double tol, G&& g, double& s, double& rs)
{
    s = hi;
    rs = rhi;
    int side = 0;
    for (int q = 0; q < kBracketSteps && !f_RealLE(std::fabs(rs), tol); ++q) {
        s = (lo * rhi - hi * rlo) / (rhi - rlo);
        if (!g(s, rs)) return false;
        if ((rs > 0.0) == (rlo > 0.0)) {
            lo = s;
            rlo = rs;
            if (side == -1) rhi *= 0.5;
            side = -1;
        } else {
            hi = s;
            rhi = rs;
            if (side == 1) rlo *= 0.5;
            side = 1;
        }
    }
    return true;
}

// Heat generator i alone, the others' flows held: from x its flow moves the
// way its residual asks (doubling up, halving down to the lowest flow) until
// the residual changes sign, and the root between is narrowed by the
// Illinois method. x and r end at the last flows tried. False when a
// residual was not a number.
bool bracket_flow(const Problem& p, Vec& x, Vec& r, int i)
{
    const Unknowns& u = p.u;
    if (p.rests[i] || at_bound(p, x, r, i) || f_RealLE(std::fabs(r[i]), kFlowTolerance)) return true;
    double a = x[i], ra = r[i];
    const bool up = ra > 0.0;
    for (int k = 0; k < kBracketSteps; ++k) {
        const double b = up ? std::min(u.cap[i], std::max(2.0 * a, a + 0.05 * u.mW[i])) : std::max(p.lo[i], 0.5 * a);
        if (b == a) return true;
        x[i] = b;
        if (!evaluate(p.c, u, x, r)) return false;
        const double rb = r[i];
        if ((rb > 0.0) == up) {
            a = b;
            ra = rb;
            continue;
        }
        // a root between a and b
        double at = b, rat = rb;
        return narrow_root(
            a, ra, b, rb, kFlowTolerance,
            [&](double m, double& rm) {
                x[i] = m;
                if (!evaluate(p.c, u, x, r)) return false;
                rm = r[i];
                return true;
            },
            at, rat);
    }
    return true;
}

// Heat generator f of problem p held at a flow set by hand, the others
// solved (from the flows x at first, then from those of the flow before):
// the balance of the others along f's flow. Called with f's flow as a share
// of its nominal flow; rf is then f's residual. True when the others
// balance.
struct HeldFlow {
    const Problem& p;
    int f;
    Problem q;
    Vec y{}, ry{};
    Mat K{};
    bool haveK = false;
    Vec good{}; // kg/s: the others' flows at the last flow of f that balanced them
    bool haveGood = false;
    // The others at rest in x (zero flow) start at rest, each at zero flow
    // set aside until its lowest flow is drawn again; the stages' own
    // continuation starts every flow at its lowest flow at least.
    bool keepRests = false;
    std::array<bool, kMax> restsAtStart{};

    HeldFlow(const Problem& whole, int held, const Vec& x, bool keepTheRests = false)
        : p(whole), f(held), keepRests(keepTheRests)
    {
        q.c = p.c;
        for (int i = 0; i < p.u.n; ++i) {
            if (i == f) continue;
            const int k = q.u.n++;
            q.u.h[k] = p.u.h[i];
            q.u.cap[k] = p.u.cap[i];
            q.u.mW[k] = p.u.mW[i];
            y[k] = x[i];
            restsAtStart[k] = x[i] == 0.0;
        }
    }
    bool operator()(double share, double& rf)
    {
        vx::TIterationState& it = vx::gIteration;
        it.FlowSet[p.u.h[f]] = 1;
        it.Flow[p.u.h[f]] = share * p.u.mW[f];
        q.rests = {};
        for (int i = 0; i < q.u.n; ++i) {
            q.rests[i] = keepRests && y[i] == 0.0 && restsAtStart[i];
            q.lo[i] = q.rests[i] ? 0.0 : kLowestShare * q.u.mW[i];
            y[i] = std::max(y[i], q.lo[i]);
        }
        bool ok = evaluate(q.c, q.u, y, ry);
        const bool fresh = ok && !haveK;
        if (fresh) ok = difference_jacobian(q, y, ry, K) && evaluate(q.c, q.u, y, ry);
        haveK = haveK || ok;
        bool done = ok && solve_with_rests(q, y, ry, K, fresh, ok);
        // Else once more from the others' flows at the last flow of f that
        // balanced them, with the Jacobian formed there: the flat draught of
        // the cold heat generators lets a stale Jacobian wander off, and
        // the balance next door is the nearest start.
        if (!done && haveGood) {
            q.rests = {};
            for (int i = 0; i < q.u.n; ++i) y[i] = std::max(good[i], q.lo[i]);
            ok = evaluate(q.c, q.u, y, ry) && difference_jacobian(q, y, ry, K) && evaluate(q.c, q.u, y, ry);
            done = ok && solve_with_rests(q, y, ry, K, true, ok);
        }
        // Else once more from a third of the nominal flows, with the
        // Jacobian formed there.
        if (!done && ok) {
            for (int i = 0; i < q.u.n; ++i) y[i] = std::max(kRestartShare * q.u.mW[i], q.lo[i]);
            ok = evaluate(q.c, q.u, y, ry) && difference_jacobian(q, y, ry, K) && evaluate(q.c, q.u, y, ry);
            done = ok && solve_with_rests(q, y, ry, K, true, ok);
        }
        rf = residual_of(BDaten.Ber[q.c], p.u.h[f]);
        if (done && std::isfinite(rf)) {
            good = y;
            haveGood = true;
        }
        return done && std::isfinite(rf);
    }
};

// The balance of continue_in_firing_flow read off the others' balance
// along f's flow: the root of f's residual between the shares a and b
// (residuals ra and rb of opposite sign) narrowed to the balance's
// tolerance; there f flows at that share and the others flow as solved,
// those the solve rested at zero flow. x, r and J end at those flows. True
// when every heat generator then balances, over one more step too.
bool close_along_firing_flow(Problem& p, int f, double a, double ra, double b, double rb, HeldFlow& others, Vec& x,
                             Vec& r, Mat& J)
{
    const Unknowns& u = p.u;
    double s = b, rs = rb;
    if (!narrow_root(a, ra, b, rb, kFlowTolerance, others, s, rs) || !f_RealLE(std::fabs(rs), kFlowTolerance))
        return false;
    // narrow_root ends at its last evaluation; one that failed leaves the
    // others unbalanced, so the state at s is solved once more.
    if (!others(s, rs) || !f_RealLE(std::fabs(rs), kFlowTolerance)) return false;
    for (int i = 0, k = 0; i < u.n; ++i) {
        if (i == f) {
            set_flowing(p, x, i, s * u.mW[i]);
            continue;
        }
        p.rests[i] = others.q.rests[k];
        p.lo[i] = others.q.rests[k] ? 0.0 : others.q.lo[k];
        x[i] = others.q.rests[k] ? 0.0 : others.y[k];
        ++k;
    }
    // The Jacobian there, kept with the balance for the next case.
    bool ok = evaluate(p.c, u, x, r) && evaluate(p.c, u, x, r) && difference_jacobian(p, x, r, J) &&
              evaluate(p.c, u, x, r);
    if (!ok) return false;
    return settled(p, x, r) && rests_hold(p, x, r) && settled(p, x, r) && strands_agree(p.c);
}

// Where one heat generator fires, its flow can serve as the parameter of a
// continuation: along a range of its flows the others are solved alone (from
// the flows found at the flow before), and where its own residual changes
// sign between two such states the root is narrowed (Illinois) and all
// flows are solved together from there. x, r and J end at the last flows of
// that solve. True when balanced.
bool continue_in_firing_flow(Problem& p, Vec& x, Vec& r, Mat& J)
{
    const Unknowns& u = p.u;
    int f = -1;
    for (int i = 0; i < u.n; ++i) {
        if (!f_WerzActiveInCase(p.c, u.h[i])) continue;
        if (f >= 0) return false;
        f = i;
    }
    if (f < 0 || u.n < 2) return false;
    HeldFlow solve_others(p, f, x);
    constexpr std::array<double, 9> kShares{0.3, 0.5, 0.7, 1.0, 1.3, 1.6, 2.0, 2.5, 3.0};
    double a = 0, ra = 0;
    bool haveA = false;
    for (const double share : kShares) {
        double rb = 0;
        if (!solve_others(share, rb)) continue;
        if (!haveA || (ra > 0.0) == (rb > 0.0)) {
            a = share;
            ra = rb;
            haveA = true;
            continue;
        }
        double s = share, rs = rb;
        if (!narrow_root(a, ra, share, rb, kContinuationTolerance, solve_others, s, rs)) return false;
        for (int i = 0, k = 0; i < u.n; ++i) {
            p.lo[i] = kLowestShare * u.mW[i];
            x[i] = i == f ? s * u.mW[i] : std::max(solve_others.y[k++], p.lo[i]);
        }
        p.rests = {};
        bool ok = evaluate(p.c, u, x, r) && difference_jacobian(p, x, r, J) && evaluate(p.c, u, x, r);
        if (ok && solve_with_rests(p, x, r, J, true, ok)) return true;
        // The solve of all flows together can lose the others' balance (the
        // cold heat generators' draught hardly moves with their flows, and
        // those at rest start again at their lowest flow). The others'
        // balance along f's flow, narrowed until f's own residual closes,
        // is itself the balance: f at that flow, the others as solved, with
        // their rests.
        return ok && close_along_firing_flow(p, f, a, ra, share, rb, solve_others, x, r, J);
    }
    return false;
}

// The case of the neighbouring kind whose balance can start case c's solve:
// all at the nominal load (case 1) for the other cases, all at the minimal
// load (case 2) for case 1; -1 where the run has not computed it.
int neighbouring_case(int c)
{
    const int n = c == 1 ? 2 : 1;
    return f_CaseActive(n) && BDaten.Ber[n].Berechnet ? n : -1;
}

// Heat generator h's flow in case n as a share of its nominal flow there;
// where it rests or has none, that of the nominal starts.
double neighbour_share(int n, int h, int fires)
{
    const TBer& B = BDaten.Ber[n];
    const int load = f_CaseLoadIndex(n, h);
    const double nominal = load >= 1 && load <= 2 ? B.Inlet[h].mW[load] : 0.0;
    const double m = B.WerzErg[h].mWerz;
    if (nominal > 0.0 && m > 0.0 && std::isfinite(m)) return m / nominal;
    return fires ? 1.0 : 0.1;
}

// A heat generator that fires flows less than the standstill share of its
// nominal flow.
bool stands_still(const Problem& p, const Vec& x)
{
    for (int i = 0; i < p.u.n; ++i)
        if (f_WerzActiveInCase(p.c, p.u.h[i]) && x[i] < vx::kStandstillShare * p.u.mW[i]) return true;
    return false;
}

// The Jacobian of the last balanced case of the run when it iterated the
// same heat generators (the cases of a run differ in loads and
// temperatures, not in the network). False when there is none.
bool kept_jacobian(const Unknowns& u, Mat& J)
{
    const vx::TKeptFlows& k = vx::gIteration.Kept;
    if (k.N != u.n || !std::equal(u.h.begin(), u.h.begin() + u.n, k.Letters.begin())) return false;
    for (int i = 0; i < u.n; ++i)
        for (int j = 0; j < u.n; ++j) J[i][j] = k.Jacobian[static_cast<std::size_t>(i * kMax + j)];
    return true;
}

// A balanced case: its resting heat generators are noted, and its flows (as
// shares of the nominal ones) and Jacobian kept for the next case.
void keep_balance(const Problem& p, const Vec& x, const Mat& J)
{
    const Unknowns& u = p.u;
    vx::TIterationState& it = vx::gIteration;
    for (int i = 0; i < u.n; ++i)
        if (p.rests[i]) it.Resting[p.c] |= 1u << (u.h[i] - 1);
    it.Kept.N = u.n;
    std::copy(u.h.begin(), u.h.begin() + u.n, it.Kept.Letters.begin());
    for (int i = 0; i < u.n; ++i) {
        const int h = u.h[i];
        it.Kept.Share[h][f_WerzActiveInCase(p.c, h) ? 1 : 0] = x[i] / u.mW[i];
        for (int j = 0; j < u.n; ++j) it.Kept.Jacobian[static_cast<std::size_t>(i * kMax + j)] = J[i][j];
    }
}


// The balance as a complementarity problem, solved by a semismooth Newton
// method. With z_i = m_i / nominal flow (the share) and r_i the residual:
//   z_i >= 0,   -r_i >= 0,   z_i * r_i = 0,
// written as one equation per heat generator through the Fischer-Burmeister
// function phi(a, b) = sqrt(a^2 + b^2) - a - b, which is zero exactly where
// a >= 0, b >= 0 and a b = 0; here a = kShareWeight z_i (Pa) and b = -r_i.
// A heat generator near zero flow is evaluated at the probe share (its
// residual jumps at zero flow, where its gas stands uncooled), so that one
// that ends at zero is judged one-sidedly as the balance condition judges
// it. Each step solves the generalised Jacobian of phi (from the residuals'
// Jacobian, formed by differences and kept by Broyden's updates) and is
// halved until the merit 1/2 sum phi^2 falls by the Armijo rule; where the
// Newton direction does not descend, the steepest descent of the merit is
// taken. Flows that end below twice the probe share rest at exactly zero,
// and the flowing ones are closed once more with them at rest.
constexpr double kShareWeight = 10.0; // Pa per nominal flow
constexpr int kMaxComplementaritySteps = 50;
// Added to the distance from the nominal flows of a balance for each
// firing heat generator at rest, so that a balance in which more flow
// comes first.
constexpr double kBlockedDistance = 1e6;
// A balance replaces the one chosen so far only when it ranks better by
// more than this (nearly equal ones are the same balance).
constexpr double kRankMargin = 1e-6;
// A balance of the complementarity solve with a heat generator at rest that
// the chimney draws on its own starts once more with it at its nominal
// flow, at most this many times from one start.
constexpr int kMaxLiftRounds = 2;
// The shares of its nominal flow at which a heat generator at rest is held
// to look for a balance in which it flows (the others solved at each).
constexpr std::array<double, 12> kHeldShares{0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.7, 1.0, 1.4, 2.0, 3.0};
// The shares of its nominal flow at which a firing heat generator at rest is
// screened (every other flow held) before try_along_resting_flow follows its
// flow, and how far (Pa) the chimney may push it back there at most.
constexpr std::array<double, 2> kAlongScreenShares{0.05, 0.1};
constexpr double kAlongReach = 1.0;
// Rounds of held_flow_draught's closer look around the most draught found.
constexpr int kHeldFlowRounds = 4;
// The share of their nominal flow at which heat generators at rest near the
// fold of their balance start the solve once more (try_cold_near_fold), and
// the rounds of it: a better balance's own rests near the fold lifted again.
constexpr double kColdLiftShare = 0.15;
constexpr int kMaxColdRounds = 3;
// Firing heat generators at rest that seek_flowing_balance starts alone at
// their nominal flow, at most.
constexpr int kMostSingleLifts = 4;
// A firing heat generator found trickling is held at this many standstill
// shares to close its balance above them (close_above_trickle).
constexpr double kTrickleLift = 1.02;
// A firing heat generator below this share of its nominal flow may share
// its strand's draught with one at rest (try_shared_draught).
constexpr double kPartnerShare = 0.5;
// The starts of try_shared_draught: the parts of the flowing partner's
// share (of the nominal flow) that the one at rest and the partner take.
// Either of the two can take most of the draught in the balance in which
// both flow (the one that flows less lies near the fold of its balance,
// close to the balance with it at rest), so the starts give each the
// larger part in turn, and less than the remainder to the other.
struct SharedSplit {
    double rest, partner;
};
constexpr std::array<SharedSplit, 5> kSharedDraughtSplits{
    {{0.7, 0.3}, {0.3, 0.7}, {0.7, 0.2}, {0.2, 0.7}, {0.5, 0.5}}};
// Pa: try_shared_draught moves a firing heat generator at rest only where
// the chimney, at its probe flow with every other flow held, pushes it back
// by no more than this. The balance in which both flow lies near the fold
// of the one with it at rest, where it is nearly drawn; from farther off the
// starts fall back to that rest. In the stressed family every balance the
// starts found lay within 2.7 Pa, while in the gas family the starts from
// beyond 3 Pa (about two in three) found none and cost a sixth of its run.
constexpr double kSharedReach = 3.0;
// The part of its flow a firing heat generator of the strand that flows
// below kPartnerShare keeps where shared_reach has it give way.
constexpr double kGivingWayShare = 0.5;
constexpr double kArmijo = 1e-4;
// Pa: a solve that stalls with every |phi| within this hands over to the
// Newton stage.
constexpr double kHandOverPhi = 0.5;

struct Complementarity {
    const Problem& p;
    Vec floor{}; // kg/s: the probe flow of each heat generator

    explicit Complementarity(const Problem& q) : p(q)
    {
        for (int i = 0; i < p.u.n; ++i) floor[i] = vx::kRestProbeShare * p.u.mW[i];
    }
    // The residuals at the flows x, each flow taken at least at its probe.
    bool residuals(const Vec& x, Vec& r) const
    {
        Vec xe = x;
        for (int i = 0; i < p.u.n; ++i) xe[i] = std::max(x[i], floor[i]);
        return evaluate(p.c, p.u, xe, r);
    }
    double phi(const Vec& x, const Vec& r, int i) const
    {
        const double a = kShareWeight * x[i] / p.u.mW[i];
        const double b = -r[i];
        return std::hypot(a, b) - a - b;
    }
    double merit(const Vec& x, const Vec& r) const
    {
        double s = 0;
        for (int i = 0; i < p.u.n; ++i) s += 0.5 * phi(x, r, i) * phi(x, r, i);
        return s;
    }
    // Within the balance tolerance: flowing and closed, or pushed back at
    // zero flow.
    bool solved(const Vec& x, const Vec& r) const
    {
        for (int i = 0; i < p.u.n; ++i) {
            if (x[i] <= 2.0 * floor[i]) {
                if (!f_RealLE(r[i], kFlowTolerance)) return false;
            } else if (!f_RealLE(std::fabs(r[i]), kFlowTolerance)) {
                return false;
            }
        }
        return true;
    }
    // dr/dx by forward differences, each flow taken at least at its probe;
    // only the columns of `only` where it is given.
    bool jacobian(const Vec& x, const Vec& r, Mat& J, const std::array<bool, kMax>* only = nullptr) const
    {
        const Unknowns& u = p.u;
        for (int j = 0; j < u.n; ++j) {
            if (only && !(*only)[static_cast<std::size_t>(j)]) continue;
            const double at = std::max(x[j], floor[j]);
            double d = 1e-3 * std::max(at, 0.1 * u.mW[j]);
            if (at + d > u.cap[j]) d = -d;
            Vec xp = x, rp{};
            xp[j] = at + d;
            if (!residuals(xp, rp)) return false;
            for (int i = 0; i < u.n; ++i) J[i][j] = (rp[i] - r[i]) / d;
        }
        return true;
    }
};

// The Jacobian a row of starts shares (seek_flowing_balance): each start
// lifts one heat generator from the same balance, so it differs from the
// first start of the row in the flows of two heat generators only. The
// first start's Jacobian serves the next ones with those columns formed
// anew; Broyden's updates adapt the rest along the solve.
struct SharedJacobian {
    bool held = false;
    Mat J{};  // dr/dx at the first start
    Vec at{}; // kg/s: the flows of the first start
};

// The step d of one iteration of the complementarity solve at the flows x
// (kg/s) with residuals r and dr/dx J: the Newton step of phi where it
// descends the merit, else the merit's steepest descent, scaled to a tenth
// of the nominal flows at most; no flow moves by more than
// kLargestStepShare of its nominal flow. slope is the merit's slope along
// d; false when the merit has no descent left.
bool complementarity_step(const Unknowns& u, const Complementarity& cp, const Vec& x, const Vec& r, const Mat& J,
                          Vec& d, double& slope)
{
    // The generalised Jacobian H of phi in the flows, and phi itself.
    Mat H{};
    Vec f{}, g{};
    for (int i = 0; i < u.n; ++i) {
        const double a = kShareWeight * x[i] / u.mW[i];
        const double b = -r[i];
        const double rho = std::hypot(a, b);
        // At a = b = 0 any element of the generalised gradient serves.
        const double da = rho > 1e-12 ? a / rho - 1.0 : -0.3;
        const double db = rho > 1e-12 ? b / rho - 1.0 : -0.3;
        for (int j = 0; j < u.n; ++j) H[i][j] = -db * J[i][j];
        H[i][i] += da * kShareWeight / u.mW[i];
        f[i] = cp.phi(x, r, i);
    }
    for (int j = 0; j < u.n; ++j)
        for (int i = 0; i < u.n; ++i) g[j] += H[i][j] * f[i];
    for (int i = 0; i < u.n; ++i) d[i] = -f[i];
    bool newton = solve_linear(u.n, H, d);
    slope = 0;
    for (int i = 0; i < u.n; ++i) slope += g[i] * d[i];
    if (!newton || !(slope < 0.0)) {
        // The steepest descent of the merit, scaled to a tenth of the
        // nominal flows at most.
        double largest = 0;
        for (int i = 0; i < u.n; ++i) largest = std::max(largest, std::fabs(g[i]) / u.mW[i]);
        if (!(largest > 0.0)) return false;
        for (int i = 0; i < u.n; ++i) d[i] = -g[i] / largest * 0.1;
        slope = 0;
        for (int i = 0; i < u.n; ++i) slope += g[i] * d[i];
    }
    double largest = 0;
    for (int i = 0; i < u.n; ++i) largest = std::max(largest, std::fabs(d[i]) / u.mW[i]);
    if (largest > kLargestStepShare)
        for (int i = 0; i < u.n; ++i) d[i] *= kLargestStepShare / largest;
    return true;
}

// The semismooth Newton solve from the flows x (kg/s). True when the
// complementarity form is solved; x, r and J (dr/dx) then hold the solution,
// with the flows below twice the probe share set to rest in p. With shared,
// the Jacobian at the start is taken from (and, the first time, kept in)
// the row of starts.
bool complementarity_solve(Problem& p, Vec& x, Vec& r, Mat& J, SharedJacobian* shared = nullptr)
{
    const Unknowns& u = p.u;
    const Complementarity cp(p);
    for (int i = 0; i < u.n; ++i) x[i] = std::clamp(x[i], 0.0, u.cap[i]);
    // The first step sets the network up.
    if (!cp.residuals(x, r) || !cp.residuals(x, r)) return false;
    if (shared && shared->held) {
        std::array<bool, kMax> moved{};
        for (int i = 0; i < u.n; ++i) moved[static_cast<std::size_t>(i)] = x[i] != shared->at[i];
        J = shared->J;
        if (!cp.jacobian(x, r, J, &moved)) return false;
    } else {
        if (!cp.jacobian(x, r, J)) return false;
        if (shared) {
            shared->J = J;
            shared->at = x;
            shared->held = true;
        }
    }
    if (!cp.residuals(x, r)) return false;
    bool fresh = true;
    bool done = cp.solved(x, r);
    for (int step = 0; !done && step < kMaxComplementaritySteps; ++step) {
        Vec d{};
        double slope = 0;
        if (!complementarity_step(u, cp, x, r, J, d, slope)) break;
        const double psi = cp.merit(x, r);
        double t = 1.0;
        Vec xn{}, rn{};
        bool accepted = false;
        for (int k = 0; k <= kMaxHalvings; ++k, t *= 0.5) {
            for (int i = 0; i < u.n; ++i) xn[i] = std::clamp(x[i] + t * d[i], 0.0, u.cap[i]);
            if (!cp.residuals(xn, rn)) return false;
            if (cp.merit(xn, rn) <= psi + kArmijo * t * slope) {
                accepted = true;
                break;
            }
        }
        if (!accepted) {
            if (fresh) break;
            if (!cp.jacobian(x, r, J) || !cp.residuals(x, r)) return false;
            fresh = true;
            continue;
        }
        // Broyden's update of dr/dx over the flows as evaluated.
        Vec s{}, y{};
        for (int i = 0; i < u.n; ++i) {
            s[i] = std::max(xn[i], cp.floor[i]) - std::max(x[i], cp.floor[i]);
            y[i] = rn[i] - r[i];
        }
        broyden_update(u.n, J, s, y);
        fresh = false;
        x = xn;
        r = rn;
        done = cp.solved(x, r);
    }
    double worst = 0; // Pa: the largest |phi| where the solve ended
    for (int i = 0; i < u.n; ++i) worst = std::max(worst, std::fabs(cp.phi(x, r, i)));
    // Those near zero flow rest at exactly zero; the others close once more
    // with them at rest, and the balance must hold for one more step.
    for (int i = 0; i < u.n; ++i) {
        p.rests[i] = x[i] <= 2.0 * cp.floor[i];
        p.lo[i] = p.rests[i] ? 0.0 : std::min(x[i], kLowestShare * u.mW[i]);
        if (p.rests[i]) x[i] = 0.0;
    }
    if (!done) {
        // The merit of the complementarity form has a valley where the
        // residual of a flow near a fold of its balance barely moves with
        // it: close to a balance but stalled there, the flowing ones are
        // solved by the Newton stage with those near zero at rest.
        if (!(worst <= kHandOverPhi)) return false;
        for (int i = 0; i < u.n; ++i) {
            if (p.rests[i]) continue;
            p.lo[i] = kLowestShare * u.mW[i];
            x[i] = std::max(x[i], p.lo[i]);
        }
        bool ok = evaluate(p.c, u, x, r) && evaluate(p.c, u, x, r) && difference_jacobian(p, x, r, J) &&
                  evaluate(p.c, u, x, r);
        return ok && solve_with_rests(p, x, r, J, true, ok) && strands_agree(p.c);
    }
    bool ok = evaluate(p.c, u, x, r) && evaluate(p.c, u, x, r);
    if (!ok) return false;
    if (!settled(p, x, r)) newton_solve(p, x, r, J, false, kMaxFirstStageSteps, kLargestStepShare, ok);
    return ok && settled(p, x, r) && evaluate(p.c, u, x, r) && settled(p, x, r) && strands_agree(p.c);
}

// How a balance of case p.c ranks among the balances one case has (the
// smaller the better), the same rule wherever more than one is in hand:
// a balance in which a firing heat generator flows beats one in which it
// rests (each firing heat generator at rest counts kBlockedDistance), and
// then the nearer the nominal flows the better (the sum of the squared
// differences of the shares from 1). The nominal flows are the design point
// of every heat generator and do not depend on what the run computed
// before, so that neighbouring installations take the same branch.
double balance_rank(const Problem& p, const Vec& x)
{
    double rank = 0;
    for (int i = 0; i < p.u.n; ++i) {
        const double z = x[i] / p.u.mW[i];
        if (x[i] == 0.0 && f_WerzActiveInCase(p.c, p.u.h[i])) rank += kBlockedDistance;
        rank += (z - 1.0) * (z - 1.0);
    }
    return rank;
}

// The balances the complementarity solve finds from a number of starts,
// and the best of them by balance_rank; also the try that came nearest
// where a start found none (for a start past a fold).
struct BalanceChoice {
    bool found = false;
    double rank = std::numeric_limits<double>::infinity(); // to beat
    Vec x{};
    Mat J{};
    Problem p;
    bool missed = false;   // a start ended without a balance
    double missedBy = std::numeric_limits<double>::infinity();
    Vec missX{}, missR{}; // its flows and residuals
};

// The balance x of problem q (its Jacobian J) becomes the choice where it
// ranks better by balance_rank.
void offer_balance(const Problem& q, const Vec& x, const Mat& J, BalanceChoice& ch)
{
    const double rank = balance_rank(q, x);
    if (!(rank < ch.rank - kRankMargin)) return;
    ch.found = true;
    ch.rank = rank;
    ch.x = x;
    ch.J = J;
    ch.p = q;
}

// Pa^2: how far the flows x with the residuals r are from the balance
// condition (a flowing heat generator off balance, one at rest drawn).
double breach(const Problem& p, const Vec& x, const Vec& r)
{
    double s = 0;
    for (int i = 0; i < p.u.n; ++i) {
        const double v = x[i] > 0.0 ? r[i] : std::max(0.0, r[i]);
        s += v * v;
    }
    return s;
}

// A balance of the complementarity solve in which firing heat generators
// flow just below the standstill share: the balance at small flows is flat
// (the draught barely moves with the flow near the fold), so the same
// balance can hold within the tolerance with them at that share. They are
// held at it (kTrickleLift) and the flowing ones closed once more by the
// Newton stage; true when every flowing heat generator then balances within
// the tolerance, over one more step too (x and r hold it). Without this a
// balance found with 4.9 % is passed over where its neighbour, found with
// 5.1 %, is taken: the verdict would hang on where a start happened to end.
bool close_above_trickle(Problem& q, Vec& x, Vec& r, Mat& J)
{
    const Unknowns& u = q.u;
    bool any = false;
    for (int i = 0; i < u.n; ++i) {
        if (!f_WerzActiveInCase(q.c, u.h[i]) || !(x[i] > 0.0) || !(x[i] < vx::kStandstillShare * u.mW[i])) continue;
        q.lo[i] = x[i] = kTrickleLift * vx::kStandstillShare * u.mW[i];
        any = true;
    }
    if (!any) return false;
    bool ok = evaluate(q.c, u, x, r);
    newton_solve(q, x, r, J, false, kMaxFirstStageSteps, kLargestStepShare, ok);
    if (!ok || !evaluate(q.c, u, x, r) || !evaluate(q.c, u, x, r)) return false;
    for (int i = 0; i < u.n; ++i) {
        if (x[i] > 0.0 ? !f_RealLE(std::fabs(r[i]), kFlowTolerance) : !f_RealLE(r[i], kFlowTolerance)) return false;
        if (f_WerzActiveInCase(q.c, u.h[i]) && x[i] > 0.0 && x[i] < vx::kStandstillShare * u.mW[i]) return false;
    }
    return strands_agree(q.c);
}

// The complementarity solve of case p.c from the flows x. A balance in
// which a firing heat generator trickles is no balance (unless it closes
// with them at the standstill share, close_above_trickle); one in which it
// rests at zero flow counts only with blockedAllowed. A balance that ranks
// better than the choice so far becomes the choice.
void try_start(const Problem& p, Vec x, bool blockedAllowed, BalanceChoice& ch, SharedJacobian* shared = nullptr)
{
    for (int round = 0;; ++round) {
        Problem q = p;
        Vec r{};
        Mat J{};
        if (!complementarity_solve(q, x, r, J, round == 0 ? shared : nullptr)) {
            const double by = breach(q, x, r);
            if (by < ch.missedBy) {
                ch.missed = true;
                ch.missedBy = by;
                ch.missX = x;
                ch.missR = r;
            }
            return;
        }
        bool trickle = false, blocked = false;
        for (int i = 0; i < q.u.n; ++i) {
            if (!f_WerzActiveInCase(q.c, q.u.h[i]) || !(x[i] < vx::kStandstillShare * q.u.mW[i])) continue;
            trickle = trickle || x[i] > 0.0;
            blocked = blocked || x[i] == 0.0;
        }
        if (trickle && !blocked && close_above_trickle(q, x, r, J)) trickle = false;
        if (trickle || (blocked && !blockedAllowed)) return;
        const double rank = balance_rank(q, x);
        if (!(rank < ch.rank - kRankMargin)) return;
        // The solve judges its rests all at once; the balance judges each
        // alone. A heat generator at rest that the chimney draws on its own
        // is no rest: the solve starts once more with it at its nominal flow.
        std::array<bool, kMax> rest{};
        for (int i = 0; i < q.u.n; ++i) rest[i] = x[i] == 0.0;
        Vec draw{};
        if (!probe_rests_alone(q.c, q.u, x, rest, draw)) return;
        bool drawn = false;
        for (int i = 0; i < q.u.n; ++i) {
            if (!rest[i] || f_RealLE(draw[i], kFlowTolerance)) continue;
            x[i] = q.u.mW[i];
            drawn = true;
        }
        if (drawn) {
            if (round >= kMaxLiftRounds) return;
            continue;
        }
        ch.found = true;
        ch.rank = rank;
        ch.x = x;
        ch.J = J;
        ch.p = q;
        return;
    }
}

// Where no start found a balance, the nearest try once more with every heat
// generator that it pushes back (residual below the tolerance) at zero flow:
// past the fold of its balance a heat generator whose draught falls short at
// every flow rests.
void try_past_the_fold(const Problem& p, bool blockedAllowed, BalanceChoice& ch)
{
    if (ch.found || !ch.missed) return;
    Vec x = ch.missX;
    bool any = false;
    for (int i = 0; i < p.u.n; ++i) {
        if (!(x[i] > 0.0) || !(ch.missR[i] < -kFlowTolerance)) continue;
        x[i] = 0.0;
        any = true;
    }
    if (any) try_start(p, x, blockedAllowed, ch);
}

// The flows of start `from` for case c as kg/s per unknown of u: the
// nominal flows, the neighbouring case kind's or those the last balanced
// case before c kept (as shares of the nominal flows). False where the
// run has none.
enum class From { Nominal, Neighbour, Kept };
bool start_flows(int c, const Unknowns& u, From from, Vec& x)
{
    const vx::TKeptFlows& kept = vx::gIteration.KeptAtCaseStart;
    const int neighbour = neighbouring_case(c);
    if (from == From::Kept && kept.N == 0) return false;
    if (from == From::Neighbour && neighbour < 0) return false;
    for (int i = 0; i < u.n; ++i) {
        const int h = u.h[i];
        const int fires = f_WerzActiveInCase(c, h) ? 1 : 0;
        double share = 1.0;
        if (from == From::Kept && kept.Share[h][fires] > 0.0) share = kept.Share[h][fires];
        if (from == From::Neighbour) share = neighbour_share(neighbour, h, fires);
        x[i] = share * u.mW[i];
    }
    return true;
}

// The flows of the computed case of the run whose firing heat generators
// differ least from case c's (fewest heat generators that fire in one and
// not in the other, then fewest at another load; the lower case number
// first), as its balance left them: the shares of their nominal flows, a
// heat generator at rest there at zero flow. A heavily loaded installation
// has balances in which several firing heat generators rest; the cases
// that differ from it by one heat generator mostly rest the same ones, and
// a start with those already at zero lies within reach of such a balance
// where every start at their nominal flow falls short of it. False where
// the run has computed no other case.
bool nearest_case_split(int c, const Unknowns& u, Vec& x)
{
    int nearest = -1;
    int best = std::numeric_limits<int>::max();
    for (int n = 0; n <= 123; ++n) {
        if (n == c || !f_CaseActive(n) || !BDaten.Ber[n].Berechnet) continue;
        int distance = 0;
        for (int h = 1; h <= std::min(f_WerzCount(), kMax); ++h) {
            if (f_WerzActiveInCase(n, h) != f_WerzActiveInCase(c, h)) distance += kMax + 1;
            else if (f_CaseLoadIndex(n, h) != f_CaseLoadIndex(c, h)) ++distance;
        }
        if (distance < best) {
            best = distance;
            nearest = n;
        }
    }
    if (nearest < 0) return false;
    const TBer& B = BDaten.Ber[nearest];
    for (int i = 0; i < u.n; ++i) {
        const int h = u.h[i];
        const int load = f_CaseLoadIndex(nearest, h);
        const double nominal = load >= 1 && load <= 2 ? B.Inlet[h].mW[load] : 0.0;
        const double m = B.WerzErg[h].mWerz;
        const double share = nominal > 0.0 && std::isfinite(m) && m >= 0.0 ? m / nominal : 1.0;
        x[i] = std::min(share * u.mW[i], u.cap[i]);
    }
    return true;
}

// The choice taken: the sections hold it (twice, as a step carries state),
// its resting heat generators are noted and its flows kept for the next
// case. False when a residual is not a number.
bool take_choice(int c, const BalanceChoice& ch)
{
    Vec r{};
    if (!evaluate(c, ch.p.u, ch.x, r) || !evaluate(c, ch.p.u, ch.x, r)) return false;
    vx::gIteration.Resting[c] = 0;
    keep_balance(ch.p, ch.x, ch.J);
    return true;
}

// The complementarity solve from each start that the caller's case offers:
// the caller's own (lifted: a balance whose rests the chimney draws, with
// those at their nominal flow), the nominal flows, the flows of the
// neighbouring case kind and those of the last balanced case before it, and where none balances, past the fold
// of the nearest try. Of the balances found the best by balance_rank is
// taken; one in which a firing heat generator rests (it cannot discharge
// its flue gas) only with blockedAllowed. True when one was taken; the
// sections then hold it.
bool complementarity_from_starts(int c, bool blockedAllowed, const Vec* lifted)
{
    const Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    const ForceFlows force;
    BalanceChoice ch;
    if (lifted) try_start(p, *lifted, blockedAllowed, ch);
    for (const From from : {From::Nominal, From::Neighbour, From::Kept}) {
        Vec x{};
        if (start_flows(c, u, from, x)) try_start(p, x, blockedAllowed, ch);
    }
    // Where none balanced, the split of the nearest computed case with its
    // rests kept at zero flow.
    if (!ch.found) {
        Vec x{};
        if (nearest_case_split(c, u, x)) try_start(p, x, blockedAllowed, ch);
    }
    try_past_the_fold(p, blockedAllowed, ch);
    return ch.found && take_choice(c, ch);
}

// Heat generators of case c at rest that may have a flowing balance: the
// firing ones, and those that fire not but that the chimney draws at their
// nominal flow (the others' flows held). Their flows raised to nominal start
// the further solves of seek_flowing_balance.
struct Lift {
    std::array<bool, kMax> firing{};
    std::array<bool, kMax> drawn{};
    int firingCount = 0, drawnCount = 0;
};
Lift resting_to_lift(const Problem& p, const Vec& x0)
{
    Lift l;
    const Unknowns& u = p.u;
    Vec xs = x0, rs{};
    bool probe = false;
    for (int i = 0; i < u.n; ++i) {
        if (x0[i] != 0.0) continue;
        if (f_WerzActiveInCase(p.c, u.h[i])) {
            l.firing[i] = true;
            ++l.firingCount;
        } else {
            xs[i] = u.mW[i];
            probe = true;
        }
    }
    if (!probe || !evaluate(p.c, u, xs, rs)) return l;
    for (int i = 0; i < u.n; ++i) {
        if (x0[i] != 0.0 || l.firing[i] || !(rs[i] > kFlowTolerance)) continue;
        l.drawn[i] = true;
        ++l.drawnCount;
    }
    return l;
}

// The firing heat generator that flows in x0 and shares its draught with
// heat generator i, at rest: of those below half their nominal flow, the
// one of i's strand that flows least, else the least of all; -1 where none.
int draught_partner(const Problem& p, const Vec& x0, int i)
{
    const Unknowns& u = p.u;
    const int strand = f_StrandOfWerz(u.h[i]);
    int best = -1;
    bool bestInStrand = false;
    for (int j = 0; j < u.n; ++j) {
        if (j == i || !(x0[j] > 0.0) || !f_WerzActiveInCase(p.c, u.h[j])) continue;
        const double z = x0[j] / u.mW[j];
        if (!(z < kPartnerShare)) continue;
        const bool inStrand = strand > 0 && f_StrandOfWerz(u.h[j]) == strand;
        if (best >= 0 && (bestInStrand && !inStrand)) continue;
        if (best < 0 || (inStrand && !bestInStrand) || z < x0[best] / u.mW[best]) {
            best = j;
            bestInStrand = inStrand;
        }
    }
    return best;
}

// How far heat generator i, at rest in x0, lies from a balance in which it
// shares its strand's draught. Near: the chimney pushes it back by no more
// than kSharedReach at its probe flow, every other heat generator at its
// flow; or else with the firing ones of its strand that flow below
// kPartnerShare giving way (at kGivingWayShare of their flows). Where
// several of one strand take its draught, a little each, the chimney pushes
// the one at rest back by more at their flows even where the balance in
// which all of them flow lies close by; the starts of try_shared_draught
// move them the same way. Strand: only with every other firing heat
// generator of its strand at its probe flow (the most draught the strand
// can leave it): a partner that flows more can give way as well. Far:
// none of these.
enum class Reach { Far, Near, Strand };
Reach shared_reach(const Problem& p, const Vec& x0, int i)
{
    const Unknowns& u = p.u;
    const auto within = [&](const Vec& x) {
        Vec xs = x, rs{};
        xs[i] = vx::kRestProbeShare * u.mW[i];
        evaluate(p.c, u, xs, rs);
        return !f_IsUndefined(rs[i]) && std::isfinite(rs[i]) && rs[i] >= -kSharedReach;
    };
    if (within(x0)) return Reach::Near;
    const int strand = f_StrandOfWerz(u.h[i]);
    if (strand <= 0) return Reach::Far;
    const auto partner = [&](int k) {
        return k != i && x0[k] > 0.0 && f_WerzActiveInCase(p.c, u.h[k]) && f_StrandOfWerz(u.h[k]) == strand;
    };
    Vec x = x0;
    bool any = false;
    for (int k = 0; k < u.n; ++k) {
        if (!partner(k) || !(x0[k] < kPartnerShare * u.mW[k])) continue;
        x[k] = kGivingWayShare * x0[k];
        any = true;
    }
    if (any && within(x)) return Reach::Near;
    x = x0;
    for (int k = 0; k < u.n; ++k)
        if (partner(k)) x[k] = vx::kRestProbeShare * u.mW[k];
    return within(x) ? Reach::Strand : Reach::Far;
}

// The firing heat generators of i's strand, beside i and its partner j,
// that flow in x0 below `below` of their nominal flow: where three or more
// of one strand share a small draught, the balance in which the one at rest
// flows can have all of them at small flows.
std::array<bool, kMax> strand_partners(const Problem& p, const Vec& x0, int i, int j, double below)
{
    std::array<bool, kMax> group{};
    const Unknowns& u = p.u;
    const int strand = f_StrandOfWerz(u.h[i]);
    if (strand <= 0) return group;
    for (int k = 0; k < u.n; ++k)
        group[k] = k != i && k != j && x0[k] > 0.0 && x0[k] < below * u.mW[k] && f_WerzActiveInCase(p.c, u.h[k]) &&
                   f_StrandOfWerz(u.h[k]) == strand;
    return group;
}

// Two firing heat generators that share the draught of one strand can have
// two kinds of balance: one takes the strand's spare draught and the other
// rests, or both flow, the one at rest before now taking most of it and the
// other little. A start with only the one at rest lifted falls back to the
// first kind (at its flow the other still takes the draught and pushes it
// back): both are moved together, the flow of the one that flows split
// between them. Where further firing heat generators of the strand flow
// little as well, they give way together too: each keeps the partner's part
// of its own flow (those starts share one Jacobian). Where the one at rest
// is within reach only with its whole strand giving way (shared_reach),
// every firing one of the strand that flows gives way so, and the pair
// alone is not moved. The firing ones at rest in x0 are moved; only while
// no balance found so far lets every firing heat generator flow.
void try_shared_draught(const Problem& p, const Vec& x0, BalanceChoice& ch)
{
    const Unknowns& u = p.u;
    for (int i = 0, tried = 0; i < u.n && tried < kMostSingleLifts; ++i) {
        if (x0[i] != 0.0 || !f_WerzActiveInCase(p.c, u.h[i]) || !(ch.rank >= kBlockedDistance)) continue;
        const int j = draught_partner(p, x0, i);
        const Reach reach = j < 0 ? Reach::Far : shared_reach(p, x0, i);
        if (reach == Reach::Far) continue;
        ++tried;
        const double z = x0[j] / u.mW[j];
        const bool whole = reach == Reach::Strand;
        const std::array<bool, kMax> group =
            strand_partners(p, x0, i, j, whole ? std::numeric_limits<double>::infinity() : kPartnerShare);
        const bool grouped = std::find(group.begin(), group.begin() + u.n, true) != group.begin() + u.n;
        SharedJacobian jacobian;
        for (const bool together : {false, true}) {
            if (together && !grouped) break;
            if (!together && whole && grouped) continue;
            for (const SharedSplit& split : kSharedDraughtSplits) {
                if (!(ch.rank >= kBlockedDistance)) return;
                Vec x = x0;
                x[i] = split.rest * z * u.mW[i];
                x[j] = split.partner * z * u.mW[j];
                for (int k = 0; together && k < u.n; ++k)
                    if (group[k]) x[k] = split.partner * x0[k];
                try_start(p, x, true, ch, together ? &jacobian : nullptr);
            }
        }
    }
}

// A firing heat generator flows, but below the standstill share.
bool stands_still_or_trickles(const Problem& q, const Vec& x)
{
    for (int i = 0; i < q.u.n; ++i)
        if (f_WerzActiveInCase(q.c, q.u.h[i]) && x[i] > 0.0 && x[i] < vx::kStandstillShare * q.u.mW[i]) return true;
    return false;
}

// A firing heat generator at rest whose own flow has a balance the starts
// missed: held at its flow (kHeldShares upwards, the others solved at each,
// those at rest starting at rest) until its residual changes sign, the root
// narrowed, and the others' balance there, with their rests, is the balance
// (close_along_firing_flow). Where the residual changes sign nowhere on the
// grid, closer around the most found: over 0.05-0.1 nominal flows it can
// rise above zero on a narrow range only. Only where the chimney, every
// other flow held, pushes it back by no more than kAlongReach at a small
// share of its flow: farther off the others' balance would have to move far
// to draw it (the screen keeps the search to the cases that can gain). A
// balance in which a firing heat generator trickles is no balance. A
// balance that ranks better by balance_rank than the choice becomes it.
void try_along_resting_flow(const Problem& p, const Vec& x0, int f, BalanceChoice& ch)
{
    const Unknowns& u = p.u;
    double nearest = -std::numeric_limits<double>::infinity();
    for (const double share : kAlongScreenShares) {
        Vec xs = x0, rs{};
        xs[f] = share * u.mW[f];
        if (evaluate(p.c, u, xs, rs) && std::isfinite(rs[f])) nearest = std::max(nearest, rs[f]);
    }
    if (!(nearest >= -kAlongReach)) return;
    HeldFlow others(p, f, x0, true);
    // The shares looked at, in order, with f's residual and the others'
    // flows there.
    struct Sample {
        double share, r;
        Vec y;
    };
    std::vector<Sample> seen;
    const auto look = [&](double share) {
        double r = 0;
        if (!others(share, r)) return;
        const auto at = std::find_if(seen.begin(), seen.end(), [&](const Sample& s) { return s.share > share; });
        seen.insert(at, Sample{share, r, others.y});
    };
    // Where f's residual changes sign between two neighbouring shares, the
    // balance there (on either side of the fold: rising through zero at the
    // smaller flow, falling at the larger one); each that ranks better than
    // the choice becomes it. True when one was tried.
    const auto close_between = [&]() {
        bool tried = false;
        const std::vector<Sample> at = seen;
        for (std::size_t k = 1; k < at.size(); ++k) {
            const Sample& a = at[k - 1];
            const Sample& b = at[k];
            if ((a.r > 0.0) == (b.r > 0.0)) continue;
            tried = true;
            others.y = a.y;
            Problem q = p;
            Vec x{}, r{};
            Mat J{};
            bool cl = close_along_firing_flow(q, f, a.share, a.r, b.share, b.r, others, x, r, J);
            if (!cl) {
                // The others' balance can be lost on the way from one side:
                // once more from the other.
                others.y = b.y;
                q = p;
                cl = close_along_firing_flow(q, f, b.share, b.r, a.share, a.r, others, x, r, J);
            }
            if (!cl || stands_still_or_trickles(q, x)) continue;
            offer_balance(q, x, J, ch);
        }
        return tried;
    };
    for (const double share : kHeldShares) look(share);
    if (close_between() || seen.empty()) return;
    // The residual can rise above zero over a narrow range of small flows
    // only (the fold of its balance): closer around the most found, a quarter
    // of its share to either side, the step halved each round.
    const auto most = [&] {
        return *std::max_element(seen.begin(), seen.end(), [](const Sample& a, const Sample& b) { return a.r < b.r; });
    };
    double step = 0.25 * most().share;
    for (int round = 0; round < kHeldFlowRounds; ++round, step *= 0.5) {
        const Sample m = most();
        others.y = m.y;
        if (m.share - step >= kHeldShares.front()) look(m.share - step);
        others.y = m.y;
        look(m.share + step);
        if (close_between()) return;
    }
}

// Heat generators that do not fire and rest near the fold of their balance
// (nearFold, bit h - 1: the chimney pushes each back by little at its probe
// flow): where the others move, a balance in which they flow can exist
// beside the case's, and which of the two a solve ends in follows the flows
// it started from, those of the case computed before. Lifted to
// kColdLiftShare of their nominal flow, the others at the case's flows (a
// drawn one is lifted by seek_flowing_balance's own start), the
// complementarity solve starts once more; a balance that ranks better
// becomes the choice, and its rests near the fold, of those near it before
// or flowing in the case (each judged alone), are lifted once more, for
// kMaxColdRounds rounds at most. So the rule of balance_rank chooses, not
// the chain of cases.
void try_cold_near_fold(const Problem& p, const Vec& x0, std::uint32_t nearFold, const Lift& lift, BalanceChoice& ch)
{
    const Unknowns& u = p.u;
    const auto near = [](std::uint32_t set, int h) { return (set >> (h - 1) & 1u) != 0; };
    std::uint32_t lifted = nearFold;
    Vec base = x0;
    for (int round = 0; round < kMaxColdRounds && lifted != 0; ++round) {
        Vec x = base;
        bool any = false;
        for (int i = 0; i < u.n; ++i) {
            if (base[i] != 0.0 || !near(lifted, u.h[i]) || lift.drawn[i]) continue;
            x[i] = kColdLiftShare * u.mW[i];
            any = true;
        }
        if (!any) return;
        const bool had = ch.found;
        const double before = ch.rank;
        // From the second round on the start differs from the balance found
        // last in the lifted flows only: that balance's Jacobian serves with
        // their columns formed anew.
        SharedJacobian found;
        if (round > 0) {
            found.held = true;
            found.J = ch.J;
            found.at = base;
        }
        try_start(p, x, true, ch, round > 0 ? &found : nullptr);
        if (!ch.found || (had && !(ch.rank < before))) return;
        base = ch.x;
        std::array<bool, kMax> rest{};
        for (int i = 0; i < u.n; ++i)
            rest[i] = base[i] == 0.0 && !f_WerzActiveInCase(p.c, u.h[i]) && (x0[i] > 0.0 || near(nearFold, u.h[i]));
        Vec draw{};
        probe_rests_alone(p.c, u, base, rest, draw);
        lifted = 0;
        for (int i = 0; i < u.n; ++i)
            if (rest[i] && draw[i] >= -vx::kNearFoldReach && f_RealLE(draw[i], kFlowTolerance)) lifted |= 1u << (u.h[i] - 1);
    }
}

// A case left with firing heat generators trickling below the standstill
// share, where the solve from its own flows finds no balance (beside firing
// heat generators at rest the trickle is not closed above the share): each
// trickling one alone held just above the share (kTrickleLift), the others
// balanced with their rests judged anew. Where its residual there is within
// the tolerance the balance at the share is the balance; where the chimney
// still draws it there, its flowing balance lies further along its flow;
// where it pushes it back, the heat generator rests. A balance in which a
// firing heat generator trickles is no balance; the best by balance_rank
// becomes the choice.
void try_trickle_held_above_share(const Problem& p, const Vec& x0, bool blockedAllowed, BalanceChoice& ch)
{
    const Unknowns& u = p.u;
    const double share = kTrickleLift * vx::kStandstillShare;
    for (int f = 0, count = 0; f < u.n && count < kMostSingleLifts; ++f) {
        if (!f_WerzActiveInCase(p.c, u.h[f]) || !(x0[f] > 0.0) || !(x0[f] < vx::kStandstillShare * u.mW[f])) continue;
        ++count;
        HeldFlow others(p, f, x0, true);
        double rf = 0;
        if (!others(share, rf)) continue;
        if (rf > kFlowTolerance) {
            try_along_resting_flow(p, x0, f, ch);
            continue;
        }
        if (rf < -kFlowTolerance) {
            Vec x = x0;
            x[f] = 0.0;
            try_start(p, x, blockedAllowed, ch);
            continue;
        }
        Problem q = p;
        Vec x{}, r{};
        Mat J{};
        if (close_along_firing_flow(q, f, share, rf, share, rf, others, x, r, J) && !stands_still_or_trickles(q, x))
            offer_balance(q, x, J, ch);
    }
}

// A cold heat generator flowing below this share of its nominal flow is
// near the fold of its balance: resting may balance it too.
constexpr double kColdFoldShare = 0.10;
// The share of its nominal flow a cold heat generator that the chimney draws
// at rest starts from when it is released: above the fold of its balance
// near zero flow, below the flows where it would push another back.
constexpr double kReleaseShare = 0.3;
// Rounds of build_from_cold_rests: the cold heat generators drawn at rest
// released and the case solved again.
constexpr int kMaxReleaseRounds = 8;
// A cold heat generator flowing below this share of its nominal flow may
// sit at the tip of the fold of its balance, where its draught, the others
// balanced, only touches zero within the tolerance: the balance built from
// decisions looks at it (choose_built_balance).
constexpr double kColdTipShare = 0.2;
// Pa: the rise of such a heat generator's draught, the others balanced, as
// its flow halves (by the Jacobian kept from the solve) above which its
// flow is a balance of its own, far from any tip.
constexpr double kClearDraughtRise = 0.2;
// A released cold heat generator flowing below this share of its nominal
// flow is looked at for the tip of its fold once the build settles.
constexpr double kTipLookShare = 0.3;
// The draught of a cold heat generator along its own flow, the others
// balanced: looked at in steps of this share of its nominal flow, up to
// kHumpPoints of them, each with the others moved by kHumpNewtonSteps
// Newton steps from the flows before.
constexpr double kHumpStep = 0.05;
constexpr int kHumpPoints = 3;
constexpr int kHumpNewtonSteps = 2;
// The look at the tip of a fold (tip_looks) decides on a draught near zero:
// the others balanced there within this tolerance (Pa), a tenth of the
// balance's own, by up to kTipNewtonSteps Newton steps.
constexpr double kTipLookTolerance = 0.005;
constexpr int kTipNewtonSteps = 4;
// A cold heat generator at rest released past the hump of its draught
// that falls back to rest is released so at most this often.
constexpr int kMostHumpReleases = 2;
// A released cold heat generator that falls back to rest while the chimney
// still draws it is released again at most this often.
constexpr int kMostFallbacks = 1;

// The Newton solve of the flowing heat generators of p (those at rest held
// there) from x, a heat generator held at its lowest flow while the chimney
// pushes it back resting at zero flow from then on. J is formed anew for the
// flowing ones. True when settled.
bool solve_flowing_with_rests_held(Problem& p, Vec& x, Vec& r, Mat& J)
{
    const Unknowns& u = p.u;
    bool ok = evaluate(p.c, u, x, r) && evaluate(p.c, u, x, r) && difference_jacobian(p, x, r, J, true) &&
              evaluate(p.c, u, x, r);
    bool done = ok && newton_solve(p, x, r, J, true, kMaxFirstStageSteps, kLargestStepShare, ok);
    for (int k = 0; done && k < kMaxRestRounds && rest_at_zero(p, x, r); ++k)
        done = evaluate(p.c, u, x, r) && newton_solve(p, x, r, J, false, kMaxFirstStageSteps, kLargestStepShare, ok);
    return done && evaluate(p.c, u, x, r) && settled(p, x, r) && strands_agree(p.c);
}

// The draught of heat generator i of p (its residual) with its flow at
// share of its nominal flow and the other flowing ones balanced: moved from
// the flows y by up to steps Newton steps with the Jacobian J (updated on
// the way). y ends at the flows looked at. Not a number where a step gave
// none.
double balanced_draught(const Problem& p, int i, double share, Vec& y, Mat& J, int steps = kHumpNewtonSteps)
{
    Problem q = p;
    q.rests[i] = true; // held where it is, out of the Newton system
    y[i] = share * p.u.mW[i];
    Vec r{};
    bool ok = evaluate(p.c, p.u, y, r);
    newton_solve(q, y, r, J, false, steps, kLargestStepShare, ok);
    return ok ? r[i] : std::numeric_limits<double>::quiet_NaN();
}

// A cold heat generator i at rest that the chimney does not draw at its
// probe flow can still be drawn further along its flow, the others
// balanced: its draught rises with its flow as it takes air from the others
// and falls again with its own resistance. Looked at in steps of kHumpStep;
// where the draught is above zero, the last such step before it falls again
// lies past the hump, from where the solve reaches the balance in which it
// flows (start, a share of its nominal flow; x takes the others' flows
// there). False where it stays below zero.
bool past_the_hump(const Problem& p, int i, Vec& x, const Mat& J, double& start)
{
    Vec y = x;
    Mat Jy = J;
    bool found = false;
    for (int k = 1; k <= kHumpPoints; ++k) {
        const double r = balanced_draught(p, i, k * kHumpStep, y, Jy);
        if (!(r > 0.0)) {
            if (found) break;
            continue;
        }
        found = true;
        start = k * kHumpStep;
        for (int j = 0; j < p.u.n; ++j)
            if (j != i && !p.rests[j]) x[j] = y[j];
    }
    return found;
}

// The share of its nominal flow at which a released cold heat generator
// flowing at share z is looked at for the tip of its fold: a little below
// its flow (kHumpStep less, at most half).
double tip_look_share(double z) { return std::max(z - kHumpStep, 0.5 * z); }

// The draughts of the released cold heat generators of p at the tip of
// their folds, looked at from the flows x (Jacobian J): each one flowing
// below kTipLookShare of its nominal flow at tip_look_share below its flow,
// the others balanced within kTipLookTolerance; not a number for the
// others. Every look starts from the same flows, so the order of the heat
// generators decides nothing.
Vec tip_looks(const Problem& p, const std::array<bool, kMax>& released, const Vec& x, const Mat& J)
{
    Problem q = p;
    q.tolerance = kTipLookTolerance;
    Vec d{};
    for (int i = 0; i < p.u.n; ++i) {
        d[i] = std::numeric_limits<double>::quiet_NaN();
        if (!released[i] || !(x[i] > 0.0) || !(x[i] < kTipLookShare * p.u.mW[i])) continue;
        Vec y = x;
        Mat Jy = J;
        d[i] = balanced_draught(q, i, tip_look_share(x[i] / p.u.mW[i]), y, Jy, kTipNewtonSteps);
    }
    return d;
}

// The first solve of the balance built from decisions: every cold heat
// generator of p (cold[i]) at rest and the firing ones solved from their
// flows in x0 where they flow there, otherwise from nominal. Every cold one
// set at rest at once can carry that solve off (down to the lowest flows):
// then once more from the nominal flows. True when settled (x, r and J
// then hold it).
bool solve_firing_with_cold_at_rest(Problem& p, const std::array<bool, kMax>& cold, const Vec& x0, Vec& x, Vec& r, Mat& J)
{
    const Unknowns& u = p.u;
    for (int i = 0; i < u.n; ++i) {
        if (cold[i]) set_resting(p, x, i);
        else set_flowing(p, x, i, x0[i] > kLowestShare * u.mW[i] ? x0[i] : u.mW[i]);
    }
    if (solve_flowing_with_rests_held(p, x, r, J)) return true;
    for (int i = 0; i < u.n; ++i)
        if (!cold[i]) set_flowing(p, x, i, u.mW[i]);
    return solve_flowing_with_rests_held(p, x, r, J);
}

// Where the build of a balance from decisions stands: the problem with its
// rests, the flows, residuals and Jacobian of the last solve, and what each
// cold heat generator went through.
struct BuildState {
    Problem p;
    Vec x{}, r{};
    Mat J{};
    std::array<bool, kMax> cold{}, released{};
    std::array<int, kMax> humps{}, fallbacks{};
    int round = 0;
};

// A released one at the tip of its fold rests and is not released again.
void rest_at_tip(BuildState& s, int i)
{
    set_resting(s.p, s.x, i);
    s.humps[i] = kMostHumpReleases;
}

// Releases the cold heat generators of s at rest that the chimney draws
// there (judged alone, as the balance condition judges them), or draws past
// the hump of their draught. drawn tells whether any was; false where the
// build ends without a balance.
bool release_drawn_rests(BuildState& s, bool& drawn)
{
    Problem& p = s.p;
    const Unknowns& u = p.u;
    std::array<bool, kMax> rest{};
    for (int i = 0; i < u.n; ++i) rest[i] = s.x[i] == 0.0;
    Vec draw{};
    if (!probe_rests_alone(p.c, u, s.x, rest, draw)) return false;
    drawn = false;
    for (int i = 0; i < u.n; ++i) {
        if (!rest[i]) continue;
        double start = kReleaseShare;
        if (f_RealLE(draw[i], kFlowTolerance)) {
            // Pushed back at its probe flow: released only past the hump of
            // its draught, where one is.
            if (!(draw[i] >= -vx::kNearFoldReach) || s.humps[i] >= kMostHumpReleases) continue;
            if (!past_the_hump(p, i, s.x, s.J, start)) continue;
            ++s.humps[i];
        } else if (s.released[i]) {
            // Fallen back and still drawn: released again while the others
            // have moved; more often, no flow of its own balances.
            if (s.fallbacks[i] >= kMostFallbacks) return false;
            ++s.fallbacks[i];
        }
        if (s.round >= kMaxReleaseRounds) return false;
        s.released[i] = true;
        set_flowing(p, s.x, i, start * u.mW[i]);
        drawn = true;
    }
    return true;
}

// The flowing heat generators of s solved again after a decision. Where the
// solve stalls, a released one the chimney pushes back at a small flow sits
// at the tip of its fold, where the solve cannot close: it rests for good,
// the others released at small flows start again from kReleaseShare, above
// their folds, and all are solved once more. False where that fails too.
bool solve_after_decision(BuildState& s)
{
    Problem& p = s.p;
    const Unknowns& u = p.u;
    if (solve_flowing_with_rests_held(p, s.x, s.r, s.J)) return true;
    bool stalled = false;
    for (int i = 0; i < u.n; ++i) {
        if (!s.released[i] || p.rests[i] || !(s.x[i] < kTipLookShare * u.mW[i]) || !(s.r[i] < -kFlowTolerance)) continue;
        rest_at_tip(s, i);
        stalled = true;
    }
    if (!stalled) return false;
    for (int i = 0; i < u.n; ++i)
        if (s.released[i] && !p.rests[i] && s.x[i] < kReleaseShare * u.mW[i]) s.x[i] = kReleaseShare * u.mW[i];
    return solve_flowing_with_rests_held(p, s.x, s.r, s.J);
}

// How far the chimney draws released cold heat generators i and k of one
// strand of s, each along its own flow with the other at rest and the
// others balanced: the most of its draught at kHumpStep steps up to
// kTipLookShare, until it falls again (ai, ak), looked at from the balance
// with both at rest (the solve from the flows and Jacobian of s). Unlike
// the look at the tip of a fold, it does not hang on where a flow near the
// tip settled within the tolerance. False where that balance is not found.
bool drawn_alone(const BuildState& s, int i, int k, double& ai, double& ak)
{
    Problem q = s.p;
    Vec y = s.x, r{};
    Mat J = s.J;
    set_resting(q, y, i);
    set_resting(q, y, k);
    bool ok = evaluate(q.c, q.u, y, r);
    if (!newton_solve(q, y, r, J, false, kMaxFirstStageSteps, kLargestStepShare, ok) || !ok) return false;
    for (const int m : {i, k}) {
        double most = -std::numeric_limits<double>::infinity();
        for (int step = 1; step * kHumpStep < kTipLookShare + 1e-9; ++step) {
            Vec yy = y;
            Mat JJ = J;
            const double v = balanced_draught(q, m, step * kHumpStep, yy, JJ);
            if (v < most) break;
            if (v > most) most = v;
        }
        (m == i ? ai : ak) = most;
    }
    return true;
}

// The released cold heat generator of s that flows only at the tip of its
// fold rests for good: at tip_look_share below its flow, the others
// balanced, the chimney does not draw it (tip_looks). A balance at the tip
// closes only within the tolerance, where the exact draught never reaches
// zero. Of several, the one drawn least there; but of two in one strand
// sharing its draught, each at a small flow, whose looks both lie within
// the tolerance of zero, the one the chimney draws less alone
// (drawn_alone): which of their looks comes out lower is the tolerance's
// noise. True where one rests.
bool rest_at_fold_tip(BuildState& s)
{
    const Unknowns& u = s.p.u;
    const Vec d = tip_looks(s.p, s.released, s.x, s.J);
    int lowest = -1;
    for (int i = 0; i < u.n; ++i)
        if (!std::isnan(d[i]) && d[i] <= 0.0 && (lowest < 0 || d[i] < d[lowest])) lowest = i;
    if (lowest < 0) return false;
    const int strand = f_StrandOfWerz(u.h[lowest]);
    for (int j = 0; strand > 0 && j < u.n; ++j) {
        if (j == lowest || std::isnan(d[j]) || !(d[j] <= kFlowTolerance) || f_StrandOfWerz(u.h[j]) != strand) continue;
        double other = 0.0, own = 0.0;
        if (!drawn_alone(s, j, lowest, other, own)) continue;
        if (other < own) lowest = j;
    }
    rest_at_tip(s, lowest);
    return true;
}

// The build of s carried on round after round until no rest is drawn and
// no decision is left (s then holds the balance). False where it ends
// without a balance.
bool carry_on_build(BuildState& s)
{
    Problem& p = s.p;
    const Unknowns& u = p.u;
    for (;; ++s.round) {
        for (int i = 0; i < u.n; ++i)
            if (!s.cold[i] && (p.rests[i] || s.x[i] < vx::kStandstillShare * u.mW[i])) return false;
        bool drawn = false;
        if (!release_drawn_rests(s, drawn)) return false;
        // Settled: the released ones pushed down to their lowest flow rest,
        // or else the one at the tip of its fold.
        bool tipped = false;
        for (int i = 0; !drawn && i < u.n; ++i) {
            if (!s.released[i] || !(s.x[i] > 0.0) || !(tip_look_share(s.x[i] / u.mW[i]) < kLowestShare)) continue;
            set_resting(p, s.x, i);
            tipped = true;
        }
        if (!drawn && !tipped) tipped = rest_at_fold_tip(s);
        if (!drawn && !tipped) return true;
        if (!solve_after_decision(s)) return false;
    }
}

// The balance of case whole.c built from decisions that follow the draught
// of the installation, not the flows a solve started from: every heat
// generator that does not fire at rest, the firing ones solved (from their
// flows in x0 where they flow there, otherwise from nominal, and from
// nominal where that fails; resting by their own rule where the chimney
// pushes them back at their lowest flow); then each cold one at rest judged
// alone as the balance condition judges it (at the probe flow, every other
// at its flow). Those the chimney draws there are released together from
// kReleaseShare of their nominal flow and the flowing ones solved again;
// one that falls back to zero stays at rest. One pushed back near its fold
// is released too where its draught, the others balanced, rises above zero
// further along its flow (past_the_hump). Repeated until no rest is drawn.
// One released again and fallen back to rest while still drawn (the others
// moved meanwhile) is released once more. Then a released one pushed down
// to its lowest flow, too small to look below, rests, and may be released
// past its hump again; otherwise the one that flows only at the tip of its
// fold rests for good (rest_at_fold_tip).
// A neighbouring installation decides otherwise only where one of these
// draughts changes its sign or two of them cross. True when the
// balance so built holds with every firing heat generator above the
// standstill share (ch, a choice not yet made, then holds it); the sections
// end at the last flows tried.
bool build_from_cold_rests(const Problem& whole, const Vec& x0, BalanceChoice& ch)
{
    BuildState s;
    s.p = whole;
    for (int i = 0; i < s.p.u.n; ++i) s.cold[i] = !f_WerzActiveInCase(s.p.c, s.p.u.h[i]);
    if (!solve_firing_with_cold_at_rest(s.p, s.cold, x0, s.x, s.r, s.J) || !carry_on_build(s)) return false;
    offer_balance(s.p, s.x, s.J, ch);
    return ch.found;
}

// Whether the flow x0[i] of heat generator i is clear of the tip of its
// fold: with the Jacobian kept from the solve (the last balanced case's of
// the same heat generators), its draught with the others balanced rises by
// more than kClearDraughtRise as its flow halves. False where no Jacobian
// is kept or it tells nothing.
bool clear_of_tip(const Unknowns& u, const Vec& x0, int i)
{
    Mat J{};
    if (!kept_jacobian(u, J)) return false;
    // The draught's slope with the others balanced: the reciprocal of the
    // diagonal entry of the inverse over the flowing heat generators.
    std::array<int, kMax> idx{};
    int m = 0, at = -1;
    for (int j = 0; j < u.n; ++j) {
        if (!(x0[j] > 0.0)) continue;
        if (j == i) at = m;
        idx[m++] = j;
    }
    Mat a{};
    Vec b{};
    for (int row = 0; row < m; ++row)
        for (int col = 0; col < m; ++col) a[row][col] = J[idx[row]][idx[col]];
    b[at] = 1.0;
    if (!solve_linear(m, a, b) || !(b[at] != 0.0)) return false;
    return -(0.5 * x0[i]) / b[at] > kClearDraughtRise;
}

// What the balance built from the cold heat generators' decisions gave
// case p.c (seek_flowing_balance).
enum class Built {
    Taken, // another set rests there, and the judge accepts it: taken
    Same,  // the case's own balance rests the same heat generators: kept
    None,  // not built, not tried (no cold heat generator near its fold), or refused
};

// Where a cold heat generator rests near its fold, flows below
// kColdFoldShare of its nominal flow, or below kColdTipShare not clear of
// the tip of its fold (clear_of_tip), the balance built from decisions is
// the case's choice wherever the judge accepts it, and no start is needed.
// Where it rests the same heat generators as the case, it is the case's own
// balance (within the tolerance), kept as the run found it. Other than
// Taken, the sections end at the case's own flows x0.
Built choose_built_balance(const Problem& p, const Vec& x0, std::uint32_t nearFold)
{
    auto& it = vx::gIteration;
    const int c = p.c;
    const Unknowns& u = p.u;
    bool nearTheFold = nearFold != 0;
    for (int i = 0; i < u.n; ++i)
        nearTheFold = nearTheFold || (!f_WerzActiveInCase(c, u.h[i]) && x0[i] > 0.0 && x0[i] < kColdFoldShare * u.mW[i]);
    for (int i = 0; !nearTheFold && i < u.n; ++i)
        nearTheFold = !f_WerzActiveInCase(c, u.h[i]) && x0[i] >= kColdFoldShare * u.mW[i] &&
                      x0[i] < kColdTipShare * u.mW[i] && !clear_of_tip(u, x0, i);
    if (!nearTheFold) return Built::None;
    BalanceChoice built;
    const std::uint32_t resting = it.Resting[c];
    const vx::TKeptFlows kept = it.Kept;
    Built outcome = Built::None;
    if (build_from_cold_rests(p, x0, built)) {
        bool same = true;
        for (int i = 0; i < u.n; ++i) same = same && (built.x[i] == 0.0) == (x0[i] == 0.0);
        if (same) outcome = Built::Same;
        else if (take_choice(c, built) && vx::check_case_balance(c).Holds) return Built::Taken;
    }
    it.Resting[c] = resting;
    it.Kept = kept;
    restore_flows(c, u, x0);
    return outcome;
}

} // namespace

namespace vx {

bool seek_flowing_balance(int c, bool startsTried, std::uint32_t nearFold)
{
    if (f_IsEFBCalc() || c < 0 || c > 123) return false;
    const Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    Vec x0{};
    bool rests = false;
    for (int i = 0; i < u.n; ++i) {
        x0[i] = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
        if (!(x0[i] >= 0.0)) return false;
        rests = rests || x0[i] == 0.0;
    }
    const ForceFlows force;
    switch (choose_built_balance(p, x0, nearFold)) {
    case Built::Taken: return true;
    case Built::Same: return false;
    case Built::None: break;
    }
    if (!rests) return false;
    const Lift lift = resting_to_lift(p, x0);
    BalanceChoice ch;
    ch.rank = balance_rank(p, x0);
    try_cold_near_fold(p, x0, nearFold, lift, ch);
    if (lift.firingCount + lift.drawnCount > 0) {
        // Every one of them at its nominal flow, then each firing one alone.
        Vec x = x0;
        for (int i = 0; i < u.n; ++i)
            if (lift.firing[i] || lift.drawn[i]) x[i] = u.mW[i];
        try_start(p, x, true, ch);
        // The single lifts differ from one another in two flows: they share
        // one Jacobian.
        SharedJacobian jacobian;
        for (int i = 0, tried = 0; lift.firingCount > 1 && i < u.n && tried < kMostSingleLifts; ++i) {
            if (!lift.firing[i]) continue;
            x = x0;
            x[i] = u.mW[i];
            try_start(p, x, true, ch, &jacobian);
            ++tried;
        }
        // The starts of the complementarity stage where it has not run.
        for (const From from : {From::Neighbour, From::Kept}) {
            if (startsTried) break;
            if (start_flows(c, u, from, x)) try_start(p, x, true, ch);
        }
        try_shared_draught(p, x0, ch);
        // The best balance the starts found can rest other firing heat
        // generators than the case's (of two at rest in one strand, one now
        // flows): its rests share their strand's draught from there.
        if (ch.found && ch.rank >= kBlockedDistance) {
            bool other = false;
            for (int i = 0; i < u.n; ++i)
                other = other || (f_WerzActiveInCase(c, u.h[i]) && (ch.x[i] == 0.0) != (x0[i] == 0.0));
            if (other) {
                const Vec best = ch.x;
                try_shared_draught(p, best, ch);
            }
        }
    }
    // Still no balance in which every firing heat generator flows: along the
    // flow of each firing one at rest, in the case's balance and then in the
    // best found by the starts where it rests another set. The others'
    // balance differs between the two (one at rest in the case's can flow in
    // the best): a heat generator at rest in both is followed from each.
    if (lift.firingCount > 0) {
        const auto along = [&](const Vec& base) {
            for (int i = 0, count = 0; i < u.n && count < kMostSingleLifts; ++i) {
                if (base[i] != 0.0 || !f_WerzActiveInCase(c, u.h[i]) || !(ch.rank >= kBlockedDistance)) continue;
                ++count;
                try_along_resting_flow(p, base, i, ch);
            }
        };
        along(x0);
        bool otherRests = false;
        for (int i = 0; ch.found && i < u.n; ++i) otherRests = otherRests || (ch.x[i] == 0.0) != (x0[i] == 0.0);
        if (otherRests) {
            const Vec best = ch.x;
            along(best);
        }
    }
    const std::uint32_t resting = gIteration.Resting[c];
    if (ch.found && take_choice(c, ch) && check_case_balance(c).Holds) return true;
    // The case's own balance again.
    gIteration.Resting[c] = resting;
    restore_flows(c, u, x0);
    return false;
}


bool close_drawn_rests(int c, std::uint32_t drawn)
{
    if (f_IsEFBCalc() || c < 0 || c > 123 || drawn == 0) return false;
    Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    Vec x0{}, x{}, r{};
    Mat J{};
    bool any = false;
    for (int i = 0; i < u.n; ++i) {
        x0[i] = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
        if (!(x0[i] >= 0.0)) return false;
        x[i] = x0[i];
        if ((drawn >> (u.h[i] - 1) & 1u) != 0 && x0[i] == 0.0) {
            p.lo[i] = x[i] = vx::kRestProbeShare * u.mW[i];
            any = true;
        } else if (x0[i] == 0.0) {
            p.rests[i] = true;
        } else {
            p.lo[i] = std::min(x0[i], kLowestShare * u.mW[i]);
        }
    }
    if (!any) return false;
    const std::uint32_t resting = gIteration.Resting[c];
    const TKeptFlows kept = gIteration.Kept;
    bool done = false;
    {
        const ForceFlows force;
        bool ok = evaluate(c, u, x, r) && evaluate(c, u, x, r);
        for (int i = 0; ok && i < u.n; ++i)
            if ((drawn >> (u.h[i] - 1) & 1u) != 0 && x0[i] == 0.0) ok = bracket_flow(p, x, r, i);
        ok = ok && difference_jacobian(p, x, r, J) && evaluate(c, u, x, r);
        done = ok && solve_with_rests(p, x, r, J, true, ok) && !stands_still(p, x);
        if (done) {
            gIteration.Resting[c] = 0;
            keep_balance(p, x, J);
        } else {
            restore_flows(c, u, x0);
        }
    }
    if (done && check_case_balance(c).Holds) return true;
    gIteration.Resting[c] = resting;
    gIteration.Kept = kept;
    if (done) {
        const ForceFlows force;
        restore_flows(c, u, x0);
    }
    return false;
}

bool solve_flows_from_half_nominal(int c)
{
    if (f_IsEFBCalc() || c < 0 || c > 123) return false;
    const Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    const ForceFlows force;
    Vec x0{};
    for (int i = 0; i < u.n; ++i) x0[i] = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
    BalanceChoice ch;
    Vec x{};
    for (int i = 0; i < u.n; ++i) x[i] = kHalfShare * u.mW[i];
    try_start(p, x, true, ch);
    if (ch.found && take_choice(c, ch) && check_case_balance(c).Holds && !case_at_trickle(c)) return true;
    // Last, the balance the cold heat generators' decisions build, from the
    // nominal flows: where a case before took such a balance, the flows kept
    // from it can lead every start of this case astray.
    const TKeptFlows kept = gIteration.Kept;
    BalanceChoice built;
    if (build_from_cold_rests(p, Vec{}, built) && take_choice(c, built) && check_case_balance(c).Holds &&
        !case_at_trickle(c))
        return true;
    gIteration.Kept = kept;
    // Back to the flows before, twice as a step carries state.
    restore_flows(c, u, x0);
    return false;
}

bool kept_balance_fits(int c)
{
    const Unknowns u = unknowns_of(c);
    Mat J{};
    return u.n > 0 && kept_jacobian(u, J);
}

bool heater_rests(int c, int h)
{
    return c >= 0 && c <= 123 && h >= 1 && h <= 30 && (gIteration.Resting[c] >> (h - 1) & 1u) != 0;
}

bool second_stage_flow(int h, double& flow)
{
    if (!gIteration.SecondStage || h < 1 || h > 30 || !gIteration.FlowSet[h]) return false;
    flow = gIteration.Flow[h];
    return true;
}

double case_flow_imbalance(int c)
{
    // One heat generator takes its nominal flow: nothing to balance.
    if (f_IsEFBCalc()) return 0;
    const Unknowns u = unknowns_of(c);
    const TBer& B = BDaten.Ber[c];
    double worst = 0;
    for (int i = 0; i < u.n; ++i) {
        const double r = residual_of(B, u.h[i]);
        if (f_IsUndefined(r) || !std::isfinite(r)) return std::numeric_limits<double>::quiet_NaN();
        if (B.WerzErg[u.h[i]].mWerz <= 0.0 && (r <= kFlowTolerance || heater_rests(c, u.h[i]))) continue;
        worst = std::max(worst, std::fabs(r));
    }
    return worst;
}

double heater_residual(int c, int h) { return residual_of(BDaten.Ber[c], h); }

TBalanceCheck check_case_balance(int c)
{
    TBalanceCheck k;
    if (f_IsEFBCalc()) return k;
    const Problem p = problem_of(c);
    const Unknowns& u = p.u;
    const TBer& B = BDaten.Ber[c];
    Vec x{}, r{};
    std::array<bool, kMax> rest{};
    const auto not_a_number = [&](int h) {
        k.Holds = false;
        k.Left = std::numeric_limits<double>::quiet_NaN();
        k.Heater = h;
        return k;
    };
    for (int i = 0; i < u.n; ++i) {
        x[i] = B.WerzErg[u.h[i]].mWerz;
        r[i] = residual_of(B, u.h[i]);
        if (f_IsUndefined(x[i]) || !std::isfinite(x[i]) || x[i] < 0.0) return not_a_number(u.h[i]);
        rest[i] = x[i] == 0.0;
        if (rest[i]) ++k.Resting;
    }
    const auto breach = [&](int i, double v) {
        if (v > k.Left) {
            k.Left = v;
            k.Heater = u.h[i];
        }
    };
    if (k.Resting > 0) {
        // Each heat generator at rest alone just above zero flow, every
        // other at its own flow; then the sections back at the flows of the
        // case.
        const ForceFlows force;
        Vec draw{};
        const bool probed = probe_rests_alone(c, u, x, rest, draw);
        const bool back = evaluate(c, u, x, r);
        for (int i = 0; i < u.n; ++i) {
            if (!rest[i]) continue;
            if (std::isnan(draw[i])) return not_a_number(u.h[i]);
            breach(i, std::max(0.0, draw[i]));
            if (!f_RealLE(draw[i], kFlowTolerance)) k.Drawn |= 1u << (u.h[i] - 1);
            else if (draw[i] >= -kNearFoldReach && !f_WerzActiveInCase(c, u.h[i])) k.NearFold |= 1u << (u.h[i] - 1);
        }
        if (!probed || !back) {
            for (int i = 0; i < u.n; ++i)
                if (f_IsUndefined(r[i]) || !std::isfinite(r[i])) return not_a_number(u.h[i]);
        }
    }
    for (int i = 0; i < u.n; ++i) {
        if (f_IsUndefined(r[i]) || !std::isfinite(r[i])) return not_a_number(u.h[i]);
        if (!rest[i]) breach(i, std::fabs(r[i]));
    }
    k.Holds = f_RealLE(k.Left, kFlowTolerance);
    return k;
}

bool case_at_standstill(int c)
{
    if (f_IsEFBCalc()) return false;
    const Unknowns u = unknowns_of(c);
    const TBer& B = BDaten.Ber[c];
    for (int i = 0; i < u.n; ++i)
        if (f_WerzActiveInCase(c, u.h[i]) && B.WerzErg[u.h[i]].mWerz < kStandstillShare * u.mW[i]) return true;
    return false;
}

bool case_at_trickle(int c)
{
    if (f_IsEFBCalc()) return false;
    const Unknowns u = unknowns_of(c);
    const TBer& B = BDaten.Ber[c];
    for (int i = 0; i < u.n; ++i) {
        const double m = B.WerzErg[u.h[i]].mWerz;
        if (f_WerzActiveInCase(c, u.h[i]) && m > 0.0 && m < kStandstillShare * u.mW[i]) return true;
    }
    return false;
}

bool solve_flows_complementarity(int c, bool blockedAllowed, std::uint32_t lift)
{
    if (f_IsEFBCalc() || c < 0 || c > 123) return false;
    const std::uint32_t resting = gIteration.Resting[c];
    gIteration.Resting[c] = 0;
    // The case's flows with the heat generators of `lift` at their nominal flow.
    Vec lifted{};
    const Unknowns u = lift != 0 ? unknowns_of(c) : Unknowns{};
    for (int i = 0; i < u.n; ++i) {
        const double m = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
        lifted[i] = (lift >> (u.h[i] - 1) & 1u) != 0 ? u.mW[i] : std::isfinite(m) && m > 0.0 ? m : 0.0;
    }
    if (complementarity_from_starts(c, blockedAllowed, u.n > 0 ? &lifted : nullptr)) return true;
    gIteration.Resting[c] = resting;
    return false;
}

double held_flow_draught(int c, int h, double& atShare, bool othersKeepFlowing)
{
    atShare = 0;
    double best = std::numeric_limits<double>::quiet_NaN();
    if (f_IsEFBCalc() || c < 0 || c > 123) return best;
    const Problem p = problem_of(c);
    const Unknowns& u = p.u;
    int f = -1;
    Vec x0{};
    for (int i = 0; i < u.n; ++i) {
        x0[i] = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
        if (u.h[i] == h) f = i;
    }
    if (f < 0 || u.n < 2) return best;
    const ForceFlows force;
    HeldFlow held(p, f, x0, true);
    // Every firing heat generator that flows in the case still flows (a
    // balance there would rank better than the case's).
    const auto keeps_flowing = [&] {
        if (!othersKeepFlowing) return true;
        for (int i = 0; i < held.q.u.n; ++i) {
            const int k = i < f ? i : i + 1;
            if (f_WerzActiveInCase(c, held.q.u.h[i]) && x0[k] > 0.0 &&
                held.y[i] < kStandstillShare * held.q.u.mW[i])
                return false;
        }
        return true;
    };
    Vec bestY{};
    const auto look = [&](double share) {
        double rf = 0;
        if (!held(share, rf) || !keeps_flowing() || (!std::isnan(best) && !(rf > best))) return;
        best = rf;
        atShare = share;
        bestY = held.y;
    };
    for (const double share : kHeldShares) look(share);
    // Closer around the most found, the others from their flows there (not
    // from those of the largest share, which can be another balance of
    // theirs): a quarter of its share to either side, the step halved each
    // round.
    double step = 0.25 * atShare;
    for (int round = 0; round < kHeldFlowRounds && !std::isnan(best); ++round, step *= 0.5) {
        const double at = atShare;
        const Vec from = bestY;
        held.y = from;
        if (at - step >= kHeldShares.front()) look(at - step);
        held.y = from;
        look(at + step);
    }
    restore_flows(c, u, x0);
    return best;
}

double case_balance_rank(int c)
{
    if (f_IsEFBCalc() || c < 0 || c > 123) return 0.0;
    const Problem p = problem_of(c);
    Vec x{};
    for (int i = 0; i < p.u.n; ++i) x[i] = BDaten.Ber[c].WerzErg[p.u.h[i]].mWerz;
    return balance_rank(p, x);
}

double probe_draught_alone(int c, int h, const std::array<double, 31>& share)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (f_IsEFBCalc() || c < 0 || c > 123) return none;
    const Problem p = problem_of(c);
    const Unknowns& u = p.u;
    Vec x{}, held{}, r{}, draw{};
    std::array<bool, kMax> probe{};
    int at = -1;
    for (int i = 0; i < u.n; ++i) {
        x[i] = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
        held[i] = std::max(0.0, share[static_cast<std::size_t>(u.h[i])]) * u.mW[i];
        if (u.h[i] == h) at = i;
    }
    if (at < 0) return none;
    probe[static_cast<std::size_t>(at)] = true;
    const ForceFlows force;
    evaluate(c, u, held, r);
    probe_rests_alone(c, u, held, probe, draw);
    restore_flows(c, u, x);
    return draw[at];
}

bool solve_flows_from_shares(int c, const std::array<double, 31>& share)
{
    if (f_IsEFBCalc() || c < 0 || c > 123) return false;
    Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    bool solved = false;
    {
        const ForceFlows force;
        Vec x{}, r{};
        Mat J{};
        for (int i = 0; i < u.n; ++i) x[i] = std::max(0.0, share[static_cast<std::size_t>(u.h[i])]) * u.mW[i];
        solved = complementarity_solve(p, x, r, J);
    }
    return solved && check_case_balance(c).Holds;
}

bool solve_flows_again(int c, bool blockedAllowed, std::uint32_t lift)
{
    if (f_IsEFBCalc()) return false;
    const Unknowns u = unknowns_of(c);
    if (u.n == 0) return false;
    Vec x0{}, r{};
    for (int i = 0; i < u.n; ++i) x0[i] = BDaten.Ber[c].WerzErg[u.h[i]].mWerz;
    const bool cameTrickling = case_at_trickle(c);
    if (solve_flows_first_stage(c, true) && check_case_balance(c).Holds && !case_at_standstill(c)) return true;
    if (lift != 0) {
        // The lifted start is taken from the flows the case came with.
        const ForceFlows force;
        evaluate(c, u, x0, r);
    }
    if (solve_flows_complementarity(c, blockedAllowed, lift)) {
        const TBalanceCheck k = check_case_balance(c);
        if (k.Holds && (!case_at_standstill(c) || (blockedAllowed && !case_at_trickle(c)))) return true;
    }
    // A case that came with a firing heat generator trickling starts once
    // more from its own flows (the starts above begin elsewhere and can miss
    // that balance) under the rule of every start: closed above the trickle,
    // or with it at rest where it cannot discharge.
    if (cameTrickling) {
        const ForceFlows force;
        BalanceChoice ch;
        const Problem p = problem_of(c);
        try_start(p, x0, blockedAllowed, ch);
        if (!ch.found) try_trickle_held_above_share(p, x0, blockedAllowed, ch);
        if (ch.found && take_choice(c, ch) && check_case_balance(c).Holds && !case_at_trickle(c)) return true;
    }
    // Back to the flows before, twice as a step carries state.
    const ForceFlows force;
    restore_flows(c, u, x0);
    return false;
}

bool solve_flows_first_stage(int c, bool fromNominal)
{
    Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    const ForceFlows force;
    TIterationState& it = gIteration;
    // Starting points: the shares of the nominal flow that the last
    // balanced case of the run gave each heat generator in the same state
    // (at rest or firing), the flows of the steps so far, then as shares of
    // the nominal flow of a heat generator at rest and of one that fires:
    // the nominal flows, more flow through those at rest (the chimney draws
    // air through them), more through all. Near small flows the draught
    // can rise with the flow (the gas stays hotter), so the balance can
    // have folds where a solve from one point stalls.
    struct Start {
        double rest, fires;
    };
    constexpr std::array<Start, 5> kStarts{{{0, 0}, {0, 0}, {0.1, 1.0}, {1.0, 1.0}, {0.5, 2.0}}};
    const TBer& B = BDaten.Ber[c];
    Vec x{}, r{};
    Mat J{};
    bool haveJ = false;
    bool done = false;
    constexpr double kNoMerit = std::numeric_limits<double>::infinity();
    double bestMerit = kNoMerit;
    Vec best{};
    for (std::size_t attempt = 0; attempt < kStarts.size() && !done; ++attempt) {
        const bool warm = attempt == 0;
        if (warm && it.Kept.N == 0) continue;
        // From the nominal flows: the kept flows and those of the steps so
        // far are passed over; in their place the shares of the neighbouring
        // case kind, where the run has computed it.
        const int neighbour = fromNominal && attempt == 1 ? neighbouring_case(c) : -1;
        if (fromNominal && attempt == 0) continue;
        if (fromNominal && attempt == 1 && neighbour < 0) continue;
        for (int i = 0; i < u.n; ++i) {
            const int h = u.h[i];
            const int fires = f_WerzActiveInCase(c, h) ? 1 : 0;
            p.lo[i] = kLowestShare * u.mW[i];
            double share = fires ? kStarts[attempt].fires : kStarts[attempt].rest;
            if (warm) share = it.Kept.Share[h][fires] > 0.0 ? it.Kept.Share[h][fires] : (fires ? 1.0 : 0.1);
            if (attempt == 1) share = B.WerzErg[h].mWerz / u.mW[i];
            if (neighbour >= 0) share = neighbour_share(neighbour, h, fires);
            x[i] = std::clamp(share * u.mW[i], p.lo[i], u.cap[i]);
        }
        // The first step sets the network up (the supply air of a room
        // follows its own heat generators only from the second step on).
        bool ok = (IterStep > 0 || evaluate(c, u, x, r)) && evaluate(c, u, x, r);
        // The Jacobian of the last balanced case when it iterated the same
        // heat generators (the cases of a run differ in loads and
        // temperatures, not in the network), or that of the attempt before;
        // Broyden's updates adapt it.
        bool fresh = false;
        if (ok && !haveJ && !kept_jacobian(u, J)) fresh = ok = difference_jacobian(p, x, r, J);
        haveJ = ok;
        done = solve_with_rests(p, x, r, J, fresh, ok);
        if (done && fromNominal && stands_still(p, x)) {
            done = false;
            continue;
        }
        if (!done && ok && merit(p, x, r) < bestMerit) {
            bestMerit = merit(p, x, r);
            best = x;
        }
    }
    // Where no start balanced, the flows that came nearest are taken up one
    // heat generator at a time (the balance can fold at small flows, where
    // the draught rises with the flow and a Newton step from the lowest
    // flow points the wrong way), then solved together once more.
    for (int sweep = 0; sweep < kMaxSweeps && !done && bestMerit < kNoMerit; ++sweep) {
        x = best;
        bool ok = evaluate(c, u, x, r) && evaluate(c, u, x, r);
        for (int i = 0; ok && i < u.n; ++i) ok = bracket_flow(p, x, r, i);
        if (ok) ok = difference_jacobian(p, x, r, J) && evaluate(c, u, x, r);
        done = ok && solve_with_rests(p, x, r, J, true, ok);
        if (!done && ok && merit(p, x, r) < bestMerit) {
            bestMerit = merit(p, x, r);
            best = x;
        } else if (!done) {
            break;
        }
    }
    // Then the flow of a heat generator that fires alone as the parameter.
    if (!done && bestMerit < kNoMerit) {
        x = best;
        done = continue_in_firing_flow(p, x, r, J);
    }
    if (done && fromNominal && stands_still(p, x)) done = false;
    if (done) keep_balance(p, x, J);
    return done;
}

bool polish_flows(int c)
{
    Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    const TBer& B = BDaten.Ber[c];
    // From the flows of the last step; a flow below the lowest share stays
    // where it is.
    Vec x0{}, x{}, r{};
    for (int i = 0; i < u.n; ++i) {
        x0[i] = B.WerzErg[u.h[i]].mWerz;
        p.lo[i] = std::clamp(x0[i], 0.0, kLowestShare * u.mW[i]);
        x[i] = std::clamp(x0[i], p.lo[i], u.cap[i]);
    }
    {
        const ForceFlows force;
        Mat J{};
        bool ok = evaluate(c, u, x, r);
        const bool fresh = ok && !kept_jacobian(u, J);
        if (fresh) ok = difference_jacobian(p, x, r, J) && evaluate(c, u, x, r);
        if (ok && solve_with_rests(p, x, r, J, fresh, ok)) {
            keep_balance(p, x, J);
            return true;
        }
    }
    // Steps that ended with a heat generator trapped at a trickle: the first
    // stage from its own starts.
    if (solve_flows_first_stage(c)) return true;
    // Back to the flows of the last step, twice as the step carries state.
    const ForceFlows force;
    restore_flows(c, u, x0);
    return false;
}

bool solve_flows_second_stage(int c)
{
    Problem p = problem_of(c);
    const Unknowns& u = p.u;
    if (u.n == 0) return false;
    const ForceFlows force;
    const TBer& B = BDaten.Ber[c];
    // Start from the flows of the first stage's last step.
    Vec x{}, r{};
    for (int i = 0; i < u.n; ++i) x[i] = std::clamp(B.WerzErg[u.h[i]].mWerz, 0.0, u.cap[i]);
    bool ok = evaluate(c, u, x, r);
    // A heat generator that the first stage left near zero flow although it
    // has draught to spare restarts at half its nominal flow: near zero the
    // gas in its own piece switches from standing hot to cooled to the
    // surroundings, and no difference quotient there says where the balance
    // lies.
    bool restarted = false;
    for (int i = 0; ok && i < u.n; ++i) {
        if (x[i] < 0.05 * u.mW[i] && r[i] > kFlowTolerance) {
            x[i] = 0.5 * u.mW[i];
            restarted = true;
        }
    }
    if (ok && restarted) ok = evaluate(c, u, x, r);
    Mat J{};
    const bool fresh = ok && difference_jacobian(p, x, r, J);
    if (fresh) ok = evaluate(c, u, x, r);
    ok = ok && fresh;
    newton_solve(p, x, r, J, true, kMaxNewtonSteps, 0.0, ok);
    // The sections must hold the state of the final flows.
    if (ok) ok = evaluate(c, u, x, r);
    return ok && settled(p, x, r);
}

} // namespace vx
