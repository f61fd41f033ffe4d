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

namespace {

constexpr double kTolerance = 0.5e-1; // Pa: the balance closes within 0.05 Pa
constexpr int kMaxNewtonSteps = 60;
constexpr int kMaxHalvings = 10;

constexpr int kMax = 30;
using Vec = std::array<double, kMax>;
using Mat = std::array<Vec, kMax>;

// The heat generators whose flow the stage iterates: connected, loaded in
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

// A heat generator at zero flow with a negative residual has no positive
// balanced flow; one at its upper bound with a positive residual cannot
// take more. Both are settled and leave the Newton system.
bool at_bound(const Unknowns& u, const Vec& x, const Vec& r, int i)
{
    return (x[i] <= 0.0 && r[i] < 0.0) || (x[i] >= u.cap[i] && r[i] > 0.0);
}

double merit(const Unknowns& u, const Vec& x, const Vec& r)
{
    double s = 0;
    for (int i = 0; i < u.n; ++i)
        if (!at_bound(u, x, r, i)) s += r[i] * r[i];
    return s;
}

bool settled(const Unknowns& u, const Vec& x, const Vec& r)
{
    for (int i = 0; i < u.n; ++i)
        if (!at_bound(u, x, r, i) && !f_RealLE(std::fabs(r[i]), kTolerance)) return false;
    return true;
}

// The Jacobian by forward differences, one step per flow.
bool difference_jacobian(int c, const Unknowns& u, const Vec& x, const Vec& r, Mat& J)
{
    for (int j = 0; j < u.n; ++j) {
        double d = 1e-3 * std::max(x[j], 0.1 * u.mW[j]);
        if (x[j] + d > u.cap[j]) d = -d;
        Vec xp = x, rp{};
        xp[j] = x[j] + d;
        if (!evaluate(c, u, xp, rp)) return false;
        for (int i = 0; i < u.n; ++i) J[i][j] = (rp[i] - r[i]) / d;
    }
    return true;
}

// Solves J[free, free] dx = -r[free] by Gaussian elimination with partial
// pivoting; dx of the settled flows is 0. False when the system is singular.
bool newton_direction(const Unknowns& u, const Mat& J, const Vec& x, const Vec& r, Vec& dx)
{
    std::array<int, kMax> idx{};
    int m = 0;
    for (int i = 0; i < u.n; ++i)
        if (!at_bound(u, x, r, i)) idx[m++] = i;
    dx = {};
    if (m == 0) return true;
    Mat a{};
    Vec b{};
    for (int p = 0; p < m; ++p) {
        for (int q = 0; q < m; ++q) a[p][q] = J[idx[p]][idx[q]];
        b[p] = -r[idx[p]];
    }
    for (int k = 0; k < m; ++k) {
        int piv = k;
        for (int p = k + 1; p < m; ++p)
            if (std::fabs(a[p][k]) > std::fabs(a[piv][k])) piv = p;
        if (!(std::fabs(a[piv][k]) > 1e-12)) return false;
        std::swap(a[k], a[piv]);
        std::swap(b[k], b[piv]);
        for (int p = k + 1; p < m; ++p) {
            const double f = a[p][k] / a[k][k];
            for (int q = k; q < m; ++q) a[p][q] -= f * a[k][q];
            b[p] -= f * b[k];
        }
    }
    for (int k = m - 1; k >= 0; --k) {
        double s = b[k];
        for (int q = k + 1; q < m; ++q) s -= a[k][q] * b[q];
        b[k] = s / a[k][k];
    }
    for (int p = 0; p < m; ++p) dx[idx[p]] = b[p];
    return true;
}

// Broyden's rank-one update: J takes the secant condition J s = y.
void broyden_update(const Unknowns& u, Mat& J, const Vec& s, const Vec& y)
{
    double ss = 0;
    for (int j = 0; j < u.n; ++j) ss += s[j] * s[j];
    if (!(ss > 0.0)) return;
    for (int i = 0; i < u.n; ++i) {
        double js = 0;
        for (int j = 0; j < u.n; ++j) js += J[i][j] * s[j];
        const double f = (y[i] - js) / ss;
        for (int j = 0; j < u.n; ++j) J[i][j] += f * s[j];
    }
}

} // namespace

namespace vx {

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
        if (B.WerzErg[u.h[i]].mWerz <= 0.0 && r <= kTolerance) continue;
        worst = std::max(worst, std::fabs(r));
    }
    return worst;
}

bool solve_flows_second_stage(int c)
{
    const Unknowns u = unknowns_of(c);
    if (u.n == 0) return false;
    auto& it = gIteration;
    it.SecondStage = 1;
    it.FlowSet = {};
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
        if (x[i] < 0.05 * u.mW[i] && r[i] > kTolerance) {
            x[i] = 0.5 * u.mW[i];
            restarted = true;
        }
    }
    if (ok && restarted) ok = evaluate(c, u, x, r);
    Mat J{};
    bool fresh = ok && difference_jacobian(c, u, x, r, J);
    if (fresh) ok = evaluate(c, u, x, r);
    ok = ok && fresh;
    bool done = ok && settled(u, x, r);
    for (int step = 0; ok && !done && step < kMaxNewtonSteps; ++step) {
        Vec dx{};
        if (!newton_direction(u, J, x, r, dx)) {
            if (fresh) break;
            fresh = ok = difference_jacobian(c, u, x, r, J) && evaluate(c, u, x, r);
            continue;
        }
        const double phi = merit(u, x, r);
        double t = 1.0;
        Vec xn{}, rn{};
        bool accepted = false;
        for (int k = 0; k <= kMaxHalvings; ++k, t *= 0.5) {
            for (int i = 0; i < u.n; ++i) xn[i] = std::clamp(x[i] + t * dx[i], 0.0, u.cap[i]);
            if (evaluate(c, u, xn, rn) && merit(u, xn, rn) < phi) {
                accepted = true;
                break;
            }
        }
        if (!accepted) {
            // The direction of a stale Jacobian does not descend: form it anew
            // at the current flows; with a fresh one the stage has ended.
            if (fresh) break;
            fresh = ok = difference_jacobian(c, u, x, r, J) && evaluate(c, u, x, r);
            continue;
        }
        Vec s{}, y{};
        for (int i = 0; i < u.n; ++i) {
            s[i] = xn[i] - x[i];
            y[i] = rn[i] - r[i];
        }
        broyden_update(u, J, s, y);
        fresh = false;
        x = xn;
        r = rn;
        done = settled(u, x, r);
    }
    // The sections must hold the state of the final flows.
    if (ok) evaluate(c, u, x, r);
    it.SecondStage = 0;
    it.FlowSet = {};
    return ok && settled(u, x, r);
}

} // namespace vx
