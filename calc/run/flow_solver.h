#pragma once
// The second stage of the multi-inlet iteration. The secant method of the
// first stage updates every heat generator's flow at once from its own
// residual; where the chains share sections the flows pull on each other,
// and the secants can trap a flow near zero while a balanced state exists.
// When the first stage ends at its step limit without balance, this stage
// solves the same balance, residual r_h = PZ(first section) - (PW +
// ZuluftBedarf) = 0 for every heat generator whose flow is iterated, by a
// damped Newton method over all flows together:
//   - the Jacobian is formed once by differences (one step per flow) and
//     then kept current by Broyden's rank-one updates, so that the coupling
//     through the shared sections is part of every step;
//   - each step is halved until the sum of squared residuals falls (a line
//     search), and a stale Jacobian is formed anew by differences;
//   - flows stay within 0 .. 10 x the nominal flow: a heat generator whose
//     residual is negative at zero flow has no positive balanced flow (the
//     chimney pushes back into it) and rests at exactly 0 kg/s.
// Every evaluation is one ordinary iteration step of the case with the
// flows set, so the sections hold the state of the final flows.
//
// c is the case; flows kg/s, residuals Pa.

#include <array>
#include <cstdint>

namespace vx {
// The Newton stage that runs before the first stage of the multi-inlet
// iteration: the same solve, bounded to at least 2 % of every nominal flow,
// started from the flows of the last balanced case of the run (as shares of
// the nominal flows, else the nominal flows) and from its Jacobian when it
// iterated the same heat generators, then from the flows of the steps so
// far and from three sets of shares of the nominal flows.
//   - A heat generator held at that bound while its residual is negative
//     rests at zero flow, set aside: its standing gas (uncooled, as no flow
//     cools it) may then draw, but no positive flow balances it. The others
//     are solved anew with it at rest; one that their new flows draw at its
//     lowest flow joins them again.
//   - A flow at its lowest bound that is drawn while its draught still
//     rises with it (the fold of the balance at small flows, where the gas
//     stays warmer the more flows) steps up by a tenth of its nominal flow
//     instead of following the Newton direction into the bound.
//   - Where no start balances, the nearest flows are taken up one heat
//     generator at a time (the sign change of its own residual bracketed
//     and narrowed) and solved together once more.
//   - Where one heat generator fires, its flow then serves as the parameter
//     of a continuation: over 0.3-3 x its nominal flow the others are
//     solved alone, and where its residual changes sign the root is
//     narrowed and all flows are solved together from there.
// The balance found must hold for one more step with the same flows. True
// when every heat generator balances (the sections then hold that state);
// otherwise the first stage runs as before.
// With fromNominal the solve starts from the flows of the neighbouring case
// kind (case 1, or case 2 for case 1, where the run has computed it) and
// from the nominal shares, neither from the last balanced case nor from the
// steps so far, and a balance in which a
// firing heat generator stands still (case_at_standstill) is not taken.
bool solve_flows_first_stage(int c, bool fromNominal = false);
// A multi-inlet case that the stepwise iteration balanced section by
// section can leave a heat generator's own balance a little beyond the
// tolerance, as its last step moves the flows once more, or a heat
// generator trapped at a trickle. Newton steps from those flows (from the
// kept Jacobian where it fits), else the first stage from its starts, close
// it. True when every heat generator then balances (the sections hold that
// state); otherwise the sections are put back to the flows of the last step.
bool polish_flows(int c);
// True when the last balanced case of the run iterated the same heat
// generators as case c, so that its flows and Jacobian can start c's solve.
bool kept_balance_fits(int c);
// True when the first stage of case c left heat generator h resting at zero
// flow: at its lowest flow the chimney pushed it back.
bool heater_rests(int c, int h);
// True when heat generator h takes its flow of this step from the second
// stage; flow is then set (kg/s, 0 allowed).
bool second_stage_flow(int h, double& flow);
// Runs the second stage on case c after the first stage. True when every
// heat generator balances within the tolerance (or rests at zero flow with
// no positive balanced flow).
bool solve_flows_second_stage(int c);
// Pa: the largest imbalance |r_h| over the heat generators of case c whose
// flow is iterated, as the sections hold it now; a heat generator resting at
// zero flow with nothing to draw it (r_h <= 0, or pushed back at its lowest
// flow, heater_rests) counts as balanced. Not a
// number when a residual is not one.
double case_flow_imbalance(int c);

// The balance a computed multi-inlet case must reach, the same for every
// stage that produced it. For every heat generator h whose flow m_h is
// iterated, with r_h its residual (available minus required draught at its
// first section):
//   m_h >= 0,   r_h <= 0 where m_h = 0,   m_h * r_h = 0,
// within 0.05 Pa. At zero flow the gas in a heat generator's own piece
// stands uncooled, so its residual jumps there; a heat generator at rest is
// therefore judged one-sidedly just above zero flow, each on its own: at 1 %
// of its nominal flow, every other heat generator at its own flow (those at
// rest at zero, their gas standing), its residual must not exceed +0.05 Pa
// (the balance pushes it back). Moving every resting heat generator at once
// would cool all the standing columns together and can push back one that
// the chimney draws as soon as it alone flows. Checking computes one step
// per heat generator at rest and one more at the flows of the case, which
// the sections then hold again.
struct TBalanceCheck {
    bool Holds = true;
    double Left = 0;   // Pa, the largest breach (0 when it holds); not a number where a residual is not
    int Heater = 0;    // the heat generator of that breach, 0 none
    int Resting = 0;   // heat generators at zero flow
    std::uint32_t Drawn = 0; // of those, the ones the chimney draws on their own (bit h - 1)
    // of those, the ones that do not fire and that the chimney pushes back
    // by no more than kNearFoldReach (bit h - 1)
    std::uint32_t NearFold = 0;
};
TBalanceCheck check_case_balance(int c);
// The share of its nominal flow at which a heat generator at rest is judged.
inline constexpr double kRestProbeShare = 0.01;
// Pa: a heat generator at rest that does not fire and that the chimney
// pushes back by no more than this at its probe flow (every other flow
// held) lies near the fold of its balance: where the others move, a
// balance in which it flows can exist beside the one in which it rests.
inline constexpr double kNearFoldReach = 0.5;
// Pa: residual of heat generator h in case c as the sections hold it now.
double heater_residual(int c, int h);
// A firing heat generator that flows less than this share of its nominal
// flow is held at a standstill: the solve is tried once more from the
// nominal flows, and a balance in which it flows is taken instead.
inline constexpr double kStandstillShare = 0.05;
// True when a heat generator that fires in case c flows less than
// kStandstillShare of its nominal flow.
bool case_at_standstill(int c);
// True when a heat generator that fires in case c flows, but less than
// kStandstillShare of its nominal flow (a trickle, not a rest).
bool case_at_trickle(int c);
// The Newton solve from the nominal flows (and the further starts of the
// first stage), then the complementarity solve below, for a case whose
// balance breaks the condition above or stands still; a balance is taken
// only when it holds and no firing heat generator stands still, or, with
// blockedAllowed (the case has no balance otherwise), when the firing heat
// generators that do not flow rest at exactly zero flow. The heat
// generators of `lift` (bit h - 1: at rest in the case's flows, but drawn by
// the chimney on their own) start the complementarity solve once more at
// their nominal flow, the others at the case's flows. False leaves the
// sections at the flows they held before.
bool solve_flows_again(int c, bool blockedAllowed = false, std::uint32_t lift = 0);
// The balance above solved as a complementarity problem (flow >= 0,
// residual <= 0, flow x residual = 0) by a semismooth Newton method on the
// Fischer-Burmeister form with a line search on its merit, from the flows
// of the last balanced case of the run, from the nominal flows and from the
// flows of the neighbouring case kind; where none balances, once more from
// the nearest try with the heat generators it pushes back at zero flow (past
// the fold of their balance). A solve that stalls close to a balance hands
// over to the Newton stage. Of the balances found in which no firing heat
// generator trickles, the best by the rule of seek_flowing_balance is taken;
// heat generators that end near zero flow rest at zero. True when one was
// taken (the sections then hold it; check_case_balance judges it); false
// leaves the sections at the flows of the last try. With blockedAllowed a
// balance in which firing heat generators rest at zero flow counts too. A
// balance whose rests the chimney draws, each judged alone, is no balance:
// that start goes on with them at their nominal flow; `lift` (bit h - 1)
// adds a first start, the case's flows with those heat generators at their
// nominal flow.
bool solve_flows_complementarity(int c, bool blockedAllowed = false, std::uint32_t lift = 0);
// A balanced multi-inlet case c in which heat generators rest at zero flow
// can have further balances in which some of them flow. Where a heat
// generator that does not fire rests near the fold of its balance or flows
// below 0.10 of its nominal flow, the balance is first built from decisions:
// every cold heat generator at rest and the firing ones solved; each rest
// probed alone as the judge does, the drawn ones released from 0.3 of their
// nominal flow (one pushed back near its fold from past the hump of its
// draught along its flow, the others balanced, where that rises above zero)
// and the flowing ones solved again, until no rest is drawn (one fallen back
// while still drawn is released once more); then one pushed down to its
// lowest flow rests, or else, of the released ones that flow only at the tip
// of their fold, where the draught just below their flow is not above zero,
// the one drawn least there rests, and the others are solved again. A cold heat generator flowing at 0.10-0.20
// of its nominal flow that the kept Jacobian does not show clear of such a
// tip is built from decisions too. That balance, where every firing heat generator flows and the judge
// accepts it, is taken; where it rests the same heat generators as the case,
// the case's own stays; only where it fails do the starts below choose.
// Heat generators that do not fire and rest near the fold of their balance
// (nearFold, bit h - 1, as check_case_balance names them) start the
// complementarity solve first:
// from the case's balance with them at 0.15 of their nominal flow, and from
// each better balance found so with its own rests near the fold lifted again
// (at most three rounds): which of two such balances a solve ends in follows
// the flows it started from, the case computed before, and the choice must
// follow the rule below instead. Where a firing heat generator rests, or one
// that fires not is drawn at its nominal flow (the others' flows held), the
// complementarity solve starts once more: from the case's balance with those
// heat generators at their nominal flow, with each firing one alone at its
// nominal flow, and (unless startsTried: the complementarity stage has run on
// the case) from the neighbouring case kind's flows and those of the last
// balanced case before c, and, while no balance found lets every firing heat
// generator flow, with each firing one at rest moved together with the firing
// one of its strand that flows least (below half its nominal flow; two that
// share a strand's draught can both flow, the one at rest before taking most
// of it), and then with the strand's other firing ones below half their
// nominal flow giving way too, where the chimney pushes the one at rest back
// by no more than 3 Pa at its probe flow; the same from the best balance the
// starts found where it rests other firing heat generators than the case's
// (of two at rest in one strand, one flows there), and, still without such
// a balance, along the flow of
// each firing one at rest (in the case's balance, then in the best found),
// the others solved at each of its flows, where the chimney pushes it back by
// no more than 1 Pa at 5-10 % of its nominal flow with every other flow held.
// Among the balances found and the case's own, one rule chooses: a balance in
// which a firing heat generator flows beats one in which it rests; then the
// one nearest the nominal flows. True when another balance was taken (it
// meets the condition; the sections hold it); false leaves the case's own.
bool seek_flowing_balance(int c, bool startsTried, std::uint32_t nearFold = 0);
// A case whose balance breaks the condition only where heat generators at
// rest are drawn (drawn, bit h - 1, as check_case_balance names them): the
// chimney draws each of them at its probe flow, while a little more flow
// pushes it back, so its balance lies at a small flow, below the flows the
// complementarity solve tells from a rest. Each starts at its probe flow
// (its lowest), its own flow closed with the others held (the sign change
// bracketed and narrowed), and then all flows are solved together, the
// other heat generators at rest kept at rest. True when the balance found
// meets the condition and no firing heat generator stands still (the
// sections then hold it); false leaves the sections at the flows before.
bool close_drawn_rests(int c, std::uint32_t drawn);
// A case that no other way balanced, solved once more with every flow
// starting at half its nominal one (a heavily loaded installation whose
// firing heat generators take the chimney's draught from one another can
// have its balance past the reach of the nominal flows and of the other
// cases' splits), and where that fails, the balance built from the cold
// heat generators' decisions from the nominal flows (seek_flowing_balance).
// True when the balance found meets the condition (the
// sections then hold it and its resting heat generators are noted).
bool solve_flows_from_half_nominal(int c);
// How the balance that case c holds now ranks among the balances of the
// case, by the one rule every choice between them follows (the smaller the
// better; seek_flowing_balance): each firing heat generator at rest counts
// a large distance, then the sum of the squared differences of the shares
// of the nominal flows from 1. For telling the run's choice between two
// balances from a balance it missed (the bench's flips).
double case_balance_rank(int c);
// Pa: the residual of heat generator h in case c at kRestProbeShare of its
// nominal flow, every other heat generator held at share[h'] of its nominal
// flow (those at zero at rest), as the balance condition judges a rest;
// above zero the chimney draws h there, below it pushes h back. With the
// same shares held at two installations, a sign that changes between them
// moves the rest of h with the physics, not with the flows of the others.
// The sections hold the case's own flows again afterwards (they must hold
// case c as its run set it up). Not a number where there is no such step.
double probe_draught_alone(int c, int h, const std::array<double, 31>& share);
// Case c of the last run solved once more by the complementarity solve from
// one start alone, the flows as shares of the nominal ones (share[h] for
// heat generator h, 1..30): true when it ends in a balance that meets the
// condition; the sections then hold it. For looking at the balances a case
// has beside the one its run took (the bench's split jumps). The sections
// must hold case c as its run set it up (after a run they hold the case
// computed last): under another case's conditions the balance found and its
// rank are that case's, not c's.
bool solve_flows_from_shares(int c, const std::array<double, 31>& share);
// Pa: for looking at a balance of case c of the last run in which heat
// generator h rests (the bench): h's flow held at shares 0.05-3 of its
// nominal flow and closer around the best, the others solved at each (those
// at rest in the case starting at rest), the
// largest residual of h found where every firing heat generator that flows
// in the case still flows (not a number where there is none), and the
// share there (atShare). Where it reaches -0.05 Pa (the tolerance of the
// balance), a balance in which h flows and that ranks better than the
// case's exists there or between; below at every share, h has no such
// balance along its flow (past the fold of its balance). The sections are
// put back at the case's flows.
// With othersKeepFlowing false every share counts, also where another
// firing heat generator stops: below -0.05 Pa at every share, h has no
// balance at any flow of its own with the others balanced.
double held_flow_draught(int c, int h, double& atShare, bool othersKeepFlowing = true);
} // namespace vx
