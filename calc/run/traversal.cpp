/*
 * Carries the gas through the section chains of the heat generators for one iteration step and has
 * each flue section computed once its entry state is known. The flue traversal recurses back
 * toward the heat generator, then works forward: the exit state of one section becomes the entry
 * state of the next, with other flows mixed in at junctions and secondary air at the stabiliser.
 * On the air side the recursion runs toward the heat generator and combustion-air flows are added
 * up on the way back, starting from the flow the flue side stored in WerzErg. The computed, mixed,
 * source and air-flow marks keep shared sections from being handled twice, so they must be cleared
 * before every step. Heat generator flow and secondary air are both corrected from step to step by
 * a secant rule on results of earlier steps.
 */
#include "calc/run/traversal.h"

#include "air/air_service.h"
#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "calc/run/flow_solver.h"
#include "calc/run/iteration.h"
#include "calc/run/section_thermal.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cmath>

namespace vx {
// Kept apart from the computed mark, so the air flow of a section number and the flue computation
// of the same number do not block each other. Raised by set_air_flow_set, dropped by
// clear_section_step_flags.
bool air_flow_set(std::int32_t s) { return SectionOnceFlags(s, 2) != 0; }
} // namespace vx

namespace {

// Last slot of a chain. Slots count from 1 and a section number of 0 ends the chain, so code that
// reads slot p + 1 has to stop below this value.
constexpr std::int32_t kSlots = 1360;
constexpr double kNoLimit = 1e10; // the available draught before the first pressure balance

using vx::section_computed;
using vx::section_mixed;

// Also turns away 0, the empty chain entry, so callers can test a slot's content without checking
// the chain length first.
bool valid_section(std::int32_t s) { return s >= 1 && s <= 950; }

// Does not check h: callers test it with valid_heater_number or loop over 1 to at most 30.
const TSectionChainHalf& flue_chain(std::int32_t h) { return WerzSectionChains[h].Abgas; }

// Copies the gas of `from` into `to`: composition, mass flow and the exit
// temperatures as entry temperatures.
void copy_gas(TBA& to, const TBA& from, bool withMass)
{
    to.CO2 = from.CO2;
    if (withMass) to.m = from.m;
    to.H2O = from.H2O;
    to.R = from.R;
    to.Koeff = from.Koeff;
    to.SaeureA = from.SaeureA;
    to.SaeureB = from.SaeureB;
    // The specific heat goes along because a junction weights its entry temperature with it before
    // the section itself has been computed.
    to.cp = from.cp;
    for (int v = 0; v <= 1; ++v) to.TE[v] = from.TA[v];
}

// The second stream of a mixture, held by value so that it can come from a flue section or be put
// together from the air data of the header. x is its water vapour share, A and B its acid dew
// point coefficients.
struct gas {
    double m, R, x, CO2;
    Arr<double, 1, 4> Koeff;
    double A, B;
};

// Mixes gas b into section c: gas constant weighted by m R, water vapour
// and CO2 on that basis, the specific-heat coefficients by the mass of
// gas per unit of the c_p denominator (the coefficient c3 divides c_p by
// 1 + c3 CO2[%]). The entry temperatures are mixed by the caller.
void mix_composition(TBA& c, double mc, const gas& b)
{
    // Shares by volume follow m R. Example: 2 kg/s with R = 300 joining 1 kg/s with R = 288 gives
    // E = 600, F = 288 and R = 888 / 3 = 296. Both flows must be non-zero; the callers deal with
    // an empty stream beforehand.
    const double E = b.m * b.R, F = mc * c.R;
    const double R = (E + F) / (b.m + mc);
    const double x = (b.x * E + c.H2O * F) / (E + F);
    // CO2 is a share of the dry gas, hence each stream counts with 1 minus its water vapour.
    const double co2 = (b.CO2 * (1 - b.x) * E + c.CO2 * (1 - c.H2O) * F) / ((1 - b.x) * E + (1 - c.H2O) * F);
    // Q and S have to be taken before the loop, which overwrites c.Koeff[4].
    const double Q = b.m / (b.CO2 * 100.0 * b.Koeff[4] + 1.0);
    const double S = mc / (c.CO2 * 100.0 * c.Koeff[4] + 1.0);
    for (int i = 1; i <= 4; ++i) {
        // Equal CO2 shares need no CO2 weighting. This branch also covers two streams without CO2,
        // where the other formula would divide by co2 = 0.
        if (f_RealEQ(b.CO2, c.CO2))
            c.Koeff[i] = (S * c.Koeff[i] + Q * b.Koeff[i]) / (S + Q);
        else
            c.Koeff[i] = (S * c.Koeff[i] * c.CO2 + Q * b.Koeff[i] * b.CO2) / ((S + Q) * co2);
    }
    c.SaeureA = (mc * c.SaeureA + b.m * b.A) / (mc + b.m);
    c.SaeureB = (mc * c.SaeureB + b.m * b.B) / (mc + b.m);
    // Written last, since the formulas above still read the section's old R, H2O and CO2.
    c.R = R;
    c.H2O = x;
    c.CO2 = co2;
}

// Counts nested traversals of the flue and air side in one shared counter and ends a recursion
// that would go too deep. The counter rises even when entry is refused, and the destructor lowers
// it in both cases, so it stays balanced on every return.
struct depth_guard {
    bool ok;
    depth_guard() : ok(++vx::gRun.TraversalDepth <= vx::kMaxTraversalDepth) {}
    ~depth_guard() { --vx::gRun.TraversalDepth; }
};

bool is_junction(char k) { return k == 'D' || k == 'T'; }

} // namespace

// Counts filled slots up to the first 0, so entries 5, 6, 7, 0 give 3. The result is also the slot
// of the chain's last section, from which P_TraversePath covers the whole chain; 0 means an
// invalid number or an empty chain.
std::int32_t f_PathLength(std::int32_t h)
{
    if (!vx::valid_heater_number(h)) return 0;
    const TSectionChainHalf& ch = flue_chain(h);
    if (ch.Abschnitte[1] == 0) return 0;
    std::int32_t n = 1;
    while (n < kSlots && ch.Abschnitte[n + 1] != 0) ++n;
    return n;
}

// Brings section p of chain h up to date, first recursing to the sections it depends on. Sections
// already marked computed in this step are not entered again, which lets chains share their common
// part.
void P_TraversePath(std::int32_t c, std::int32_t h, std::int32_t p)
{
    if (!vx::valid_heater_number(h) || p < 1 || p > kSlots) return;
    depth_guard guard;
    if (!guard.ok) {
        BDaten.Fehler = 1;
        return;
    }
    const TSectionChainHalf& ch = flue_chain(h);
    const std::int32_t b = ch.Abschnitte[p];
    if (!valid_section(b)) return;
    const std::int32_t node = ch.AnfRef[p];
    const char k = ch.AnfArt[p];
    if (p == 1) {
        if (k == 'W') P_TakeOverHeaterValues(c, h, b, "UebernaWer");
    } else {
        const std::int32_t d = ch.Abschnitte[p - 1];
        // The exit temperatures of the previous section are this section's entry temperatures, so
        // it must be computed first.
        if (valid_section(d) && !section_computed(d)) P_TraversePath(c, h, p - 1);
        if (is_junction(k)) {
            // The chain's own flow is laid down before the joins: the takeover overwrites mass
            // flow and composition and would wipe out anything mixed in earlier.
            P_TakeOverFromPrevious(c, d, b, "MischStart");
            const std::int32_t nw = std::min<std::int32_t>(f_WerzCount(), 30);
            // The flow that joins is the section before the junction in the
            // other chain.
            const auto join = [&](std::int32_t i, std::int32_t j) {
                // When both chains already run through the same section before this junction, f
                // equals d and its flow is in the takeover; joining it again would count it twice.
                const std::int32_t f = flue_chain(i).Abschnitte[j - 1];
                if (f == d || !valid_section(f)) return;
                if (!section_computed(f)) P_TraversePath(c, i, j - 1);
                P_MixFollowingFlow(c, f, b, "MischFolge");
            };
            // The table and the scan below must yield the same joins in the same order, because
            // P_MixFollowingFlow accepts only the first flow for a junction section.
            if (vx::gCalc.Caches.FlueJunctionsBuilt) {
                const auto& all = vx::gCalc.Caches.FlueJunctions;
                const auto& start = vx::gCalc.Caches.FlueJunctionStart;
                // A node inside the start table leads straight to its first entry; any other is
                // searched for, which relies on the junctions being sorted by Node.
                auto it = node >= 0 && static_cast<std::size_t>(node) + 1 < start.size()
                              ? all.begin() + start[static_cast<std::size_t>(node)]
                              : std::lower_bound(all.begin(), all.end(), node,
                                                 [](const auto& e, std::int32_t n) { return e.Node < n; });
                for (; it != all.end() && it->Node == node; ++it)
                    if (it->Werz != h && it->Werz <= nw) join(it->Werz, it->Slot);
            } else {
                for (std::int32_t i = 1; i <= nw; ++i) {
                    if (i == h) continue;
                    const TSectionChainHalf& other = flue_chain(i);
                    // Starts at slot 2, since join reads the slot before the junction.
                    for (std::int32_t j = 2; j <= kSlots && other.AnfArt[j] != 0; ++j)
                        if (is_junction(other.AnfArt[j]) && other.AnfRef[j] == node) join(i, j);
                }
            }
        } else if (k == 'N' || k == 'X') {
            // A zero flow has to take this way: P_MixSecondaryAir returns without touching the
            // section unless the arriving flow is positive.
            if (!f_CaseWithNL(c) || !valid_section(d) || f_RealEQ(BDaten.Ber[c].A[d].m, 0.0))
                P_TakeOverFromPrevious(c, d, b, "UeberNaAbs");
            else
                P_MixSecondaryAir(c, d, b, "NL-Mischen");
        } else if (k == 'U') {
            P_TakeOverFromPrevious(c, d, b, "UebernaAbs");
        }
    }
    // A section that fails stays unmarked. The takeover into the section after it is then refused,
    // and the next chain passing through tries it again.
    P_ComputeSectionOnce(c, h, b, "Berechnet ");
}

// Does nothing if the target is already computed or the source is not. The recorded source later
// stops the same section from being mixed in as a second flow.
void P_TakeOverFromPrevious(std::int32_t c, std::int32_t from, std::int32_t to, std::string_view)
{
    if (!valid_section(from) || !valid_section(to)) return;
    if (section_computed(to) || !section_computed(from)) return;
    TBer& ber = BDaten.Ber[c];
    copy_gas(ber.A[to], ber.A[from], true);
    vx::set_section_mixed(to, false);
    vx::set_section_source(to, from);
}

// Adds one joining flow to the gas that P_TakeOverFromPrevious put into the junction section. The
// mixed mark turns away later calls, for instance when a third chain arrives through the same
// joining section.
void P_MixFollowingFlow(std::int32_t c, std::int32_t joining, std::int32_t junction, std::string_view)
{
    if (!valid_section(joining) || !valid_section(junction)) return;
    if (section_computed(junction) || !section_computed(joining) || section_mixed(junction) ||
        vx::section_source(junction) == joining)
        return;
    TBer& ber = BDaten.Ber[c];
    TBA& t = ber.A[junction];
    const TBA& b = ber.A[joining];
    const double mc = t.m, mb = b.m;
    // The total is stored at once, which is why copy_gas below leaves the mass alone; mc and mb
    // keep the separate flows as weights.
    t.m = mc + mb;
    if (f_RealNE(mb, 0.0)) {
        if (f_RealEQ(mc, 0.0)) {
            copy_gas(t, b, false);
        } else {
            Arr<double, 0, 1> te{};
            // Weighted by heat capacity flow: 0.01 kg/s at 400 K and 0.03 kg/s at 440 K with equal
            // cp give 430 K. t.cp is still the value copied from the previous section.
            for (int v = 0; v <= 1; ++v)
                te[v] = (mc * t.cp[v] * t.TE[v] + mb * b.cp[v] * b.TA[v]) / (mc * t.cp[v] + mb * b.cp[v]);
            mix_composition(t, mc, gas{mb, b.R, b.H2O, b.CO2, b.Koeff, b.SaeureA, b.SaeureB});
            t.TE = te;
        }
    }
    vx::set_section_mixed(junction, true);
}

// Next flue gas flow of a heat generator, sought so that the available draught equals its own
// requirement plus that of the supply air. It shifts the stored history and reads mWerz and PW of
// the last step, so it must run once per step, before those are overwritten.
double f_InletStartValue(std::int32_t c, std::int32_t h, int load, bool fires)
{
    TBer& ber = BDaten.Ber[c];
    TWerzErgB& e = ber.WerzErg[h];
    const double mW = ber.Inlet[h].mW[load];
    if (IterStep <= 1) {
        e.mWerzVorher = fires ? mW : mW * 0.1;
        e.mWerzVorvorher = 0;
        e.ResiduumVorher = 0;
        e.Residuum = 0;
        return e.mWerzVorher;
    }
    e.mWerzVorvorher = e.mWerzVorher;
    e.ResiduumVorher = e.Residuum;
    e.mWerzVorher = e.mWerz;
    e.Residuum = e.PZErsterAbschnitt - (e.PW + e.ZuluftBedarf);
    const double m0 = e.mWerzVorvorher, m1 = e.mWerzVorher;
    const double r0 = e.ResiduumVorher, r1 = e.Residuum;
    // Step 2 knows only one real residual, and equal residuals would divide by zero: the flow then
    // moves by 10 %, up when there is draught to spare.
    if (IterStep == 2 || f_RealEQ(r1, r0)) return f_RealGT(r1, 0.0) ? m1 * 1.1 : m1 * 0.9;
    // Secant step to residual zero: flows 0.010 and 0.011 with residuals 4 and 2 give (0.044 -
    // 0.020) / 2 = 0.012.
    double m = (m1 * r0 - m0 * r1) / (r0 - r1);
    if (!f_IsUndefined(m) && !f_IsUndefined(m1) && !f_IsUndefined(m0) && std::isfinite(m)) {
        // Damping: the step stays within three times the last one and the
        // flow positive; halving converges to m1, so 200 halvings always end it.
        for (int n = 0; n < 200; ++n) {
            if ((f_RealGT(m, 0.0) || f_RealEQ(m, m1)) && f_RealLE(std::fabs(m - m1), 3.0 * std::fabs(m0 - m1)))
                break;
            // Example: flows 0.010 and 0.011 with residuals 4 and 3.9 give 0.05, too far from
            // 0.011. Four halvings bring the step from 0.039 to about 0.0024, within the allowed
            // 0.003.
            m = m1 + (m - m1) / 2.0;
        }
    }
    return m;
}

namespace {
// The flow of a heat generator in a step and what its branch of
// P_TakeOverHeaterValues set before the part-load curves: its share of the
// nominal flow, CO2, temperature and draught requirement.
struct OutletStart {
    // With part-load curves only m and x count; co2, T and pw are then replaced.
    double m, x, co2, T, pw;
};

// The outlet values of heat generator h at the flow of `at`: with partLoad
// its CO2, temperature and draught requirement from its part-load curves,
// then the condensate split; with a fan at the chimney the flow bounded.
// Within a case (the facts held) the values of the flow of its last step
// are taken from there.
vx::THeaterOutlet heater_outlet(const TInletB& in, std::int32_t h, int load, bool fires, bool partLoad,
                                OutletStart at)
{
    vx::TCaseFacts& facts = vx::gIteration.Facts;
    const bool fan = f_SKVChosen() || f_VEVChosen();
    vx::THeaterOutletKey key;
    key.m = at.m;
    key.mW = in.mW[load];
    key.RelFeu = in.RelFeu[load];
    key.KondensGrad = in.KondensGrad[load];
    key.KondensGradWT = in.KondensGradWT[load];
    key.Load = load;
    key.Fires = fires ? 1 : 0;
    key.Fuel = in.Brennstoff;
    key.Fan = fan ? 1 : 0;
    // Only part-load results are kept. Their x is m / mW, and both are in the key; the settings
    // and the condensing mode are not, as the held facts fix them.
    vx::THeaterOutlet* kept = partLoad && facts.Held ? &facts.Outlet[h] : nullptr;
    if (kept && kept->Held && vx::same_key(kept->Key, key)) return *kept;
    double m = at.m, co2 = at.co2, T = at.T, pw = at.pw, R = vx::kRDryAir, ratio = 0;
    if (partLoad) {
        co2 = f_WerzCO2AtPartLoad(h, load, fires, at.x);
        T = f_WerzTWAtPartLoad(h, load, fires, at.x);
        pw = f_WerzDraughtAtPartLoad(h, load, fires, at.x);
    }
    const vx::flue_gas_settings st = facts.Held ? facts.Settings : vx::project_flue_gas_settings();
    const bool condensing = facts.Held ? facts.Condensing : vx::project_condensing_operation();
    // Works on a copy of the flow, so m remains the flow of the heat generator while the result is
    // what enters the section after the condensate split.
    const auto condense = [&](double mass) {
        double mm = mass;
        P_FlueGasAfterCondensate(in.Brennstoff, co2, T, in.RelFeu[load], in.KondensGrad[load],
                                 in.KondensGradWT[load], mm, R, ratio, condensing, st);
        return mm;
    };
    double mSection = condense(m);
    if (fan) {
        // A fan forces the flow: keep the iteration inside physical bounds.
        const double mW = in.mW[load];
        m = std::clamp(m, 0.0, 10.0 * mW);
        co2 = std::clamp(co2, 0.0, f_FuelCO2Max(in.Brennstoff));
        T = std::clamp(T, vx::kCelsiusZero, 10.0 * in.TW[load]);
        // The split is repeated so that R, the vapour ratio and the section's flow belong to the
        // bounded values.
        mSection = condense(m);
    }
    vx::THeaterOutlet out;
    out.Held = true;
    out.Key = key;
    out.M = m;
    out.X = at.x;
    out.CO2 = co2;
    out.T = T;
    out.PW = pw;
    out.R = R;
    out.Ratio = ratio;
    out.MSection = mSection;
    if (kept) *kept = out;
    return out;
}
} // namespace

// Sets the heat generator's result record and, from it, the entry state of its first section s.
// Flow and outlet values are nominal in the single-inlet method and for a firing heat generator
// with constant mass flow; otherwise the flow is iterated and the values follow from the part
// load.
void P_TakeOverHeaterValues(std::int32_t c, std::int32_t h, std::int32_t s, std::string_view)
{
    if (!valid_section(s) || !vx::valid_heater_number(h) || section_computed(s)) return;
    TBer& ber = BDaten.Ber[c];
    TWerzErgB& e = ber.WerzErg[h];
    const TInletB& in = ber.Inlet[h];
    const bool single = f_IsEFBCalc();
    const bool fires = single || f_WerzActiveInCase(c, h);
    const int load = f_CaseLoadIndex(c, h);
    const bool firstStep = IterStep <= 1;
    double m = 0, x = 1, co2 = 0, T = vx::kCelsiusZero, pw = 0;
    if (f_WerzIsConnected(h) && load >= 1 && load <= 2) {
        const double mW = in.mW[load];
        if (!single && vx::case_const_mass_flow(h) && fires) {
            // No pressure balance exists yet, so the draught is taken as practically unlimited and
            // an ordinary requirement raises no ZugMangel in the first step.
            if (firstStep) {
                e.PZErsterAbschnitt = kNoLimit;
                e.ZuluftBedarf = f_LvbDPLBasis(-1);
            } else {
                e.PZErsterAbschnitt = ber.A[s].PZ;
            }
            m = mW;
            x = 1;
            co2 = in.CO2W[load];
            T = in.TW[load];
            pw = firstStep ? kNoLimit : e.PZErsterAbschnitt - e.ZuluftBedarf;
            e.ZugMangel = f_RealLT(e.PZErsterAbschnitt - e.ZuluftBedarf, in.PW[load]) ? 1 : 0;
        } else {
            // Must be refreshed before f_InletStartValue, whose residual reads it.
            e.PZErsterAbschnitt = firstStep ? kNoLimit : ber.A[s].PZ;
            if (single) {
                m = mW;
                x = 1;
                co2 = in.CO2W[load];
                T = in.TW[load];
                pw = in.PW[load];
            } else {
                if (!vx::second_stage_flow(h, m)) {
                    m = f_InletStartValue(c, h, load, fires);
                    // A flow of zero or less cannot be carried on: with mW = 0.02 the search
                    // restarts at 0.00015.
                    if (f_RealLE(m, 0.0)) m = 0.0075 * mW; // restart near the lowest flow
                }
                x = m / mW;
            }
        }
        const bool partLoad = !single && !(vx::case_const_mass_flow(h) && fires);
        const vx::THeaterOutlet out = heater_outlet(in, h, load, fires, partLoad, {m, x, co2, T, pw});
        e.mWerz = out.M;
        e.Lastverhaeltnis = out.X;
        e.CO2 = out.CO2;
        e.TW = out.T;
        e.PW = out.PW;
        e.R = out.R;
        e.KondensErg = out.Ratio;
        // WerzErg keeps the flow before the condensate split, which the next secant step and the
        // combustion air need; the section gets the flow after it.
        m = out.MSection;
    } else {
        // A heat generator that is not connected or has no load index contributes zero flow. R and
        // temperature still get positive values because the density divides by them, and a
        // junction ignores the gas data of a flow of zero.
        e.PZErsterAbschnitt = ber.A[s].PZ;
        e.mWerz = 0;
        e.Lastverhaeltnis = 1;
        e.CO2 = 0;
        e.TW = vx::kCelsiusZero;
        e.PW = 0;
        e.R = vx::kRDryAir;
        e.KondensErg = 0;
    }
    TBA& a = ber.A[s];
    a.m = m;
    a.CO2 = e.CO2;
    // Both temperature variants start equal here and part only through the cooling of the
    // sections.
    a.TE[0] = a.TE[1] = e.TW;
    a.H2O = e.KondensErg;
    a.R = e.R;
    a.Koeff = in.Koeff;
    a.SaeureA = in.SaeureA;
    a.SaeureB = in.SaeureB;
    vx::set_section_mixed(s, false);
}

// Loss coefficient from the air's share of the total flow. 0.02 of 0.08 gives c = 0.25 and 0.25 *
// 2.66 - 0.92 = -0.255; negative values are normal for small shares. Without any flow a share of
// 0.1 is assumed.
double f_JunctionCoefficient(double mNL, double mTotal)
{
    double c = 0.1;
    if (f_RealGT(mTotal, 0.0)) c = mNL / mTotal;
    return c * (2.84 - 0.72 * c) - 0.92;
}

// Adds PNetto along the chain of heat generator 1, skipping empty slots. If no link of kind N or X
// ends a section, the sum covers the whole chain.
double f_SumUpToSecondaryAirInlet(std::int32_t c)
{
    const TSectionChainHalf& ch = flue_chain(1);
    const TBer& ber = BDaten.Ber[c];
    double sum = 0;
    // The section that ends at the stabiliser is the last one whose losses
    // the flue gas carries before the secondary air joins it.
    for (std::int32_t p = 1; p <= kSlots; ++p) {
        const std::int32_t s = ch.Abschnitte[p];
        if (valid_section(s)) sum += ber.A[s].PNetto;
        if (ch.EndArt[p] == 'N' || ch.EndArt[p] == 'X') break;
    }
    return sum;
}

// Finds the secondary air of this step and the pressure it requires, then mixes it into section
// `to`. That section is not yet computed, so its PZ, PZe, rhoM and wM read here are those of the
// step before.
void P_MixSecondaryAir(std::int32_t c, std::int32_t from, std::int32_t to, std::string_view step)
{
    if (!valid_section(from) || !valid_section(to)) return;
    TBer& ber = BDaten.Ber[c];
    const TBA& d = ber.A[from];
    if (section_computed(to) || !section_computed(from) || section_mixed(to) || vx::section_source(to) == from ||
        !f_RealGT(d.m, 0.0))
        return;
    TBA& t = ber.A[to];
    TNLB& nl = ber.NL;
    const double md = d.m;
    nl.Abschnitt = to;
    nl.PZ = t.PZ;
    nl.PZe = t.PZe;
    nl.mAnkunft = md;
    // The stabiliser draws against the pressure of the room it stands in.
    const double room = BDaten.LvbB[vx::stabiliser_room()].RaumDruck[c];
    nl.PRaum = room;
    double pnl;
    if (!f_IsEFBCalc()) {
        pnl = t.PZe - room;
    } else {
        pnl = f_SumUpToSecondaryAirInlet(c);
        const int load = f_CaseLoadIndex(c, 1);
        if (load >= 1 && load <= 2 && f_RealGE(ber.Inlet[1].PW[load], 0.0)) pnl += ber.Inlet[1].PW[load];
    }
    const TNLV& dev = EDaten.KonzepE.NLV;
    if (f_RealLT(pnl, dev.PNL0.Value)) pnl = dev.PNL0.Value;
    // A fixed PNL replaces the calculated value but still passes through the limits and the
    // rounding below: 11.26 between 10 and 40 becomes 11.3.
    if ((dev.PNL.State & 1) == 0) pnl = dev.PNL.Value;
    if (f_RealLT(pnl, dev.PNLmin.Value))
        pnl = dev.PNLmin.Value;
    else if (f_RealGT(pnl, dev.PNLmax.Value))
        pnl = dev.PNLmax.Value;
    pnl = std::round(pnl * 10.0) / 10.0;
    nl.P_NL = pnl;
    nl.a1 = dev.a1.Value;
    nl.a2 = dev.a2.Value;

    double mNL = 0;
    if (IterStep == 2) {
        // First guess without history: the inverse slope of a1 m + a2 m^2 at m = md. With a1 = 50,
        // a2 = 1000 and md = 0.02 it is 1 / 90, about 0.011.
        mNL = 1.0 / (2.0 * nl.a2 * md + nl.a1);
    } else if (IterStep >= 3 && IterStep <= 102) {
        const TIterHistoryEntry& h1 = IterHistory[IterStep - 2];
        const TIterHistoryEntry& h2 = IterHistory[IterStep - 1];
        // Secant step to dP = 0: air flows 0 and 0.01 with dP 6 and 2 give 0 + 0.01 / 4 * 6 =
        // 0.015. Equal dP would divide by zero and gives no air.
        mNL = f_RealNE(h1.dP, h2.dP) ? h1.mNL - (h2.mNL - h1.mNL) / (h2.dP - h1.dP) * h1.dP : 0.0;
    }
    if (!(mNL > 0.0)) mNL = 0.0; // also an undefined or infinite step gives no air
    if (!std::isfinite(mNL)) mNL = 0.0;
    if (f_RealLT(t.PZ, room)) mNL = 0.0;
    nl.mNLIter = mNL;

    if (mNL <= 0.0) {
        // Without air only the set pressure remains, and the mixing terms are cleared so that none
        // from an earlier step survives.
        nl.ZetaMisch = 0;
        nl.PMisch = 0;
        nl.PBedarf = pnl;
        P_TakeOverFromPrevious(c, from, to, step);
        return;
    }
    const int v = ber.MBVariante ? 1 : 0;
    nl.SE = ber.SE;
    nl.ZetaMisch = f_JunctionCoefficient(mNL, md + mNL);
    nl.PMisch = nl.SE * (1.0 + nl.ZetaMisch) * t.rhoM[v] * t.wM[v] * t.wM[v] / 2.0;
    nl.PBedarf = nl.a1 * mNL + pnl + nl.a2 * mNL * mNL + nl.PMisch;

    // The air: gas constant of dry air, composition from the header.
    const TKopf& air = BDaten.Kopf;
    gas g{mNL, vx::kRDryAir, air[4], air[3], {}, t.SaeureA, t.SaeureB};
    for (int i = 1; i <= 4; ++i) g.Koeff[i] = air[4 + i];
    // The section must hold the arriving flue gas before mix_composition blends the air into it.
    // This copy also sets TE, so the mixed temperatures are written afterwards.
    copy_gas(t, d, true);
    t.m = md;
    const TCpCoeffs ca{air[5], air[6], air[7], air[8]};
    const double cpAir = f_SpecificHeatFromCoeffs(ca, air[3], air[1]);
    Arr<double, 0, 1> te{};
    for (int i = 0; i <= 1; ++i)
        te[i] = (md * d.cp[i] * d.TA[i] + mNL * cpAir * EDaten.NL.T.Value) / (mNL * cpAir + md * d.cp[i]);
    mix_composition(t, md, g);
    t.m = md + mNL;
    t.TE = te;
    vx::set_section_source(to, from);
    vx::set_section_mixed(to, true);
}

// Sets the air flow of section p, recursing to higher slots until the one that ends at the heat
// generator. Only the recursion checks the air-flow mark; a direct call sets its own section
// again.
void P_SetPathStartFlow(std::int32_t c, std::int32_t h, std::int32_t p)
{
    if (!vx::valid_heater_number(h) || p < 1 || p > kSlots) return;
    depth_guard guard;
    if (!guard.ok) {
        BDaten.Fehler = 1;
        return;
    }
    const TSectionChainHalf& ch = WerzSectionChains[h].Luft;
    const std::int32_t b = ch.Abschnitte[p];
    if (!valid_section(b)) return;
    TBer& ber = BDaten.Ber[c];
    // The air flows toward the heat generator: the link that decides a
    // section's flow is the one at its end on that side ("W" at the heat
    // generator, "D"/"T" where the air divides at a junction).
    const char k = ch.EndArt[p];
    if (k == 'W') {
        const int load = f_CaseLoadIndex(c, h);
        const int set = f_WerzSetOfLetter(h);
        const double mh = ber.WerzErg[h].mWerz;
        double flow = 0;
        if (set >= 1 && set <= 30 && load >= 1 && load <= 2) {
            const double given = EDaten.WerzE[set].mVbrLuft[load].Value;
            // A given air flow counts only in the single-inlet method and when positive; otherwise
            // it is derived from the flue gas flow mh.
            if (!f_IsEFBCalc() || !f_RealGT(given, 0.0))
                flow = f_HeaterCombustionAirMassOf(vx::heater_combustion_of(set), load, mh);
            else
                flow = given;
        }
        ber.L[b].m = flow;
    } else {
        const std::int32_t q = p < kSlots ? ch.Abschnitte[p + 1] : 0;
        if (valid_section(q) && !vx::air_flow_set(q)) P_SetPathStartFlow(c, h, p + 1);
        const double qFlow = valid_section(q) ? ber.L[q].m : 0.0;
        if (is_junction(k)) {
            ber.L[b].m = qFlow;
            const std::int32_t node = ch.EndRef[p];
            std::int32_t e = 0;
            const std::int32_t nw = std::min<std::int32_t>(f_WerzCount(), 30);
            for (std::int32_t i = 1; i <= nw; ++i) {
                if (i == h) continue;
                const TSectionChainHalf& other = WerzSectionChains[i].Luft;
                for (std::int32_t j = 1; j < kSlots && other.Abschnitte[j] != 0; ++j) {
                    if (!is_junction(other.EndArt[j]) || other.EndRef[j] != node) continue;
                    e = other.Abschnitte[j + 1];
                    if (valid_section(e) && e != q && !vx::air_flow_set(e)) P_SetPathStartFlow(c, i, j + 1);
                    break;
                }
            }
            // Before the division the section carries both branches: 0.02 and 0.03 give 0.05. If e
            // equals q, the other chain continues through the same section, whose flow is already
            // included.
            if (valid_section(e) && e != q) ber.L[b].m += ber.L[e].m;
        } else if (k == 'N' || k == 'U' || k == 'X') {
            ber.L[b].m = qFlow;
        }
    }
    // Marked for every link letter, even one handled by no branch above, whose flow then stays as
    // it was.
    vx::set_air_flow_set(b);
}

void P_SetPathFlows(std::int32_t c, std::int32_t h, std::int32_t p) { P_SetPathStartFlow(c, h, p); }
