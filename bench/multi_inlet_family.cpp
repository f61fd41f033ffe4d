// The multi-inlet families, one benchmark per size: every member of a size
// (strands x boilers, the chimney diameters 0.20-0.50 m) computed once per
// iteration. Counters per size: active cases, cases that meet the balance
// condition (vx::check_case_balance), cases not computed, computed cases
// that break it, cases with a firing heat generator standing still or
// passing no flow, converged cases, cases whose first iteration stage ran
// to its step limit, iteration steps, and the neighbouring pairs (the same
// case one diameter or one flow step on) with the pairs whose flow split
// moves by more than half a nominal flow (jumps); each such move is bisected
// between the two members (vx::test::bisect_split, not timed): confirmed
// are the moves that hold across the narrowest interval, atrest those of
// them where the heat generator rests on one side, twobal those where an end
// of the narrowest interval also has a balance on the other end's branch
// (the run's choice, not the physics), closer the members computed to look.
// With VX_BENCH_RESTS set, restdraws counts the cases where a firing heat
// generator at rest has a flowing balance along its own flow (the others
// balanced), restscans the heat generators looked at. Members that differ
// from both neighbours (flips) are narrowed down on each side; a flip in a
// case is also told by its kind (flip_kind): flipmissed, fliptrickle,
// flipranking, flipbranch; flipreal counts the flips whose rests change
// with the physics on both sides (real_change_flip); flipjitter counts the flips whose member turns
// over at +-1e-9 m, which are not narrowed (VX_BENCH_NARROW=0: no flip
// is; VX_BENCH_FLIPS=0: flips only counted and named), and flipslivers the narrowed sides with an end whose state turns
// over kFlipWidth outwards (no sharp change). The time is
// that of all members of the size
// together.
// Every case left without a balance is named on stderr (with
// VX_BENCH_JUMPS set, also every move with what the bisection found). The
// families: gas (D in 0.05 m steps), gas01 (0.01 m steps), gas005
// (0.005 m steps, the members between the others' grid points), mixed (its
// neighbours with the same outlet fan 0.10 m apart), mixed01 (0.02 m
// apart), scaled (nominal flows x0.90-1.10), stressed, and othershapes
// (vx::test::other_shapes_family: shapes, pipings and diameters off the
// grid that the others do not cover). Every family also counts the members
// whose job answer differs from the run's verdict (jobdiff: its overall
// grade; jobgrades: its grades condition by condition taken together).
// A last benchmark computes thirty boilers in five strands alone and lists
// the steps of each case ("*": the first stage ran to its step limit);
// GasFamilyRuns computes the gas family's members and nothing else.
// Every member is measured as a user has it: built, saved to a project file
// in a folder of the bench's own and read back before it is computed
// (counter readback: the members read back in the benchmark, bisections'
// members included). Each member is also computed as built in memory, not
// timed: builtcmp counts the members so compared, builtdiff those whose
// results differ by a bit from the member read back (goal 0; each named on
// stderr; VX_BENCH_BUILT=0 leaves the comparison out).
//   build/bench/bench_multi_inlet_family --benchmark_filter=gas/5x6
#include "calc/record/calc_data.h"
#include "calc/run/compute_all.h"
#include "calc/run/evaluation.h"
#include "calc/run/flow_solver.h"
#include "calc/topology/installation_topology.h"
#include "calc/record/load_cases.h"
#include "exchange/exchange_service.h"
#include "pages/check_list.h"
#include "tests/support/boiler_families.h"
#include "tests/support/result_bits.h"
#include "tests/support/signal_removed_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace {

using vx::test::FamilyMember;

// From the first benchmark on, the members go through a project file in a
// temporary folder, removed when the bench ends or a signal (Ctrl+C, kill)
// stops it; the counter readback of a
// benchmark is the members read back while it ran.
struct ReadBackCount {
    long long before;
    ReadBackCount()
    {
        vx::test::MemberRoad& road = vx::test::member_road();
        if (road.file.empty()) {
            // removed when the bench ends, also when a signal stops it
            const std::string folder = vx::test::make_signal_removed_folder("/tmp/vx_bench_members-XXXXXX");
            if (!folder.empty()) {
                road.file = folder + "/member.vbq";
                std::fprintf(stderr, "every member is saved to %s and read back before it is computed\n", road.file.c_str());
            }
        }
        before = road.readBack;
    }
    void count(benchmark::State& state) const
    {
        state.counters["readback"] = static_cast<double>(vx::test::member_road().readBack - before);
    }
};

// A member as the lines on stderr name it: "4x6 mixed D 0.265 x1.02", with
// a diameter off the 0.001 m grid to 0.0001 m, the piping when it is not the
// standard one and the outlet fan of a member that is not mixed.
std::string member_label(const FamilyMember& m, double chimneyD)
{
    const bool onGrid = std::fabs(chimneyD * 1000.0 - std::round(chimneyD * 1000.0)) < 1e-6;
    char text[96];
    std::snprintf(text, sizeof text, onGrid ? "%dx%d%s D %.3f x%.2f%s%s" : "%dx%d%s D %.4f x%.2f%s%s", m.strands, m.heaters,
                  m.mixed ? " mixed" : "", chimneyD, m.flowScale,
                  m.piping == vx::test::Piping::TallTop      ? " tall"
                  : m.piping == vx::test::Piping::LongFloors ? " floors"
                                                             : "",
                  m.outletFan && !m.mixed ? " fan" : "");
    return text;
}
std::string member_label(const FamilyMember& m) { return member_label(m, m.chimneyD); }

// What a member's run decided for each case: -1 not active, -2 not
// computed, else the heat generators at rest (bit h - 1); and the run's
// verdict (vx::run_verdict) in slot 124.
using MemberState = std::array<long long, 125>;
MemberState member_state()
{
    MemberState s;
    s.fill(-1);
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& B = BDaten.Ber[c];
        if (!B.Berechnet) {
            s[static_cast<std::size_t>(c)] = -2;
            continue;
        }
        long long rest = 0;
        for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h)
            if (B.WerzErg[h].mWerz == 0.0) rest |= 1LL << (h - 1);
        s[static_cast<std::size_t>(c)] = rest;
    }
    s[124] = vx::run_verdict();
    return s;
}
bool state_of(const FamilyMember& m, MemberState& s)
{
    vx::test::build_member(m);
    if (!f_ComputeAll(false, "")) return false;
    s = member_state();
    return true;
}

// A member whose state in slot k (a case, or the verdict) differs from both
// neighbours looked at closer: on each side the diameter is halved between
// the neighbour and the member down to kFlipWidth m, and the narrowest
// interval where slot k changes is kept. At its ends the case is solved once
// more from the split of the other end (vx::solve_flows_from_shares): a
// balance there with the other end's state in slot k means two balances at
// one member, the run's choice between them; none at either end means the
// physics changes there (a branch of the balance ends or begins).
constexpr double kFlipWidth = 2e-6; // m
struct FlipSide {
    bool found = false;      // the change was narrowed down
    double from = 0, to = 0; // m: the narrowest interval
    bool twoBalances = false;
    // an end's state turns over kFlipWidth m outwards: the halving ended
    // on a point whose state stands alone (the member, a neighbour, a
    // midpoint on the way), not at a sharp change, which holds its states
    // on either side at least as far as the interval is wide
    bool sliver = false;
    int runs = 0;
};
constexpr double kJitter = 1e-9; // m
FlipSide bisect_flip(FamilyMember a, FamilyMember b, int k)
{
    FlipSide f;
    MemberState sa{}, sb{};
    if (!state_of(a, sa) || !state_of(b, sb)) return f;
    f.runs = 2;
    const std::size_t slot = static_cast<std::size_t>(k);
    while (std::fabs(b.chimneyD - a.chimneyD) > kFlipWidth && sa[slot] != sb[slot]) {
        FamilyMember mid = a;
        mid.chimneyD = 0.5 * (a.chimneyD + b.chimneyD);
        MemberState sm{};
        ++f.runs;
        if (!state_of(mid, sm)) return f;
        if (sm[slot] == sa[slot]) {
            a = mid;
            sa = sm;
        } else {
            b = mid;
            sb = sm;
        }
    }
    f.found = sa[slot] != sb[slot];
    f.from = a.chimneyD;
    f.to = b.chimneyD;
    if (!f.found) return f;
    for (const auto& [end, own, outwards] : {std::tuple{a, sa, -kFlipWidth}, std::tuple{b, sb, kFlipWidth}}) {
        FamilyMember n = end;
        n.chimneyD += outwards;
        MemberState s{};
        ++f.runs;
        if (!state_of(n, s) || s[slot] != own[slot]) f.sliver = true;
    }
    if (k > 123) return f;
    // Each end solved from the other end's split.
    vx::test::MemberSplit splitA{}, splitB{};
    const bool haveA = vx::test::member_split(a, k, splitA);
    const bool haveB = vx::test::member_split(b, k, splitB);
    f.runs += 2;
    for (const auto& [m, from, want] : {std::tuple{a, splitB, sb[slot]}, std::tuple{b, splitA, sa[slot]}}) {
        if (!haveA || !haveB) break;
        MemberState own{};
        ++f.runs;
        if (!state_of(m, own) || !vx::test::solve_case_from_split(k, from)) continue;
        long long rest = 0;
        for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h)
            if (BDaten.Ber[k].WerzErg[h].mWerz == 0.0) rest |= 1LL << (h - 1);
        f.twoBalances = f.twoBalances || rest == want;
    }
    return f;
}

// Whether slot k of member m holds when its diameter moves by kJitter m
// to either side: a state that a move far below any change of the physics
// turns over is the run's choice among balances, not a property of the
// installation. Where it does not hold, the narrowing of a flip collapses
// onto the member itself, at its own diameter (a whole millimetre in the
// stressed family), whatever the physics does there.
bool holds_at_jitter(const FamilyMember& m, const MemberState& own, int k)
{
    const std::size_t slot = static_cast<std::size_t>(k);
    for (const double d : {-kJitter, kJitter}) {
        FamilyMember n = m;
        n.chimneyD += d;
        MemberState s{};
        if (!state_of(n, s) || s[slot] != own[slot]) return false;
    }
    return true;
}

// A flip in case k (states before, middle, after) that only heat
// generators not firing in the case take part in: all three members
// computed it, and with the firing heat generators' rests alone the
// middle one agrees with a neighbour. Which cold boilers rest and how much
// air the others draw moves the firing ones little (in 4 x 6 x1.00 their
// flows agree within 1.2 % of the nominal flow with both neighbours, the
// millimetre of diameter included) and no verdict: the run's choice of
// the air split among balances that all hold.
bool cold_only_flip(int k, long long before, long long middle, long long after)
{
    if (k > 123 || before < 0 || middle < 0 || after < 0) return false;
    long long firing = 0;
    for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h)
        if (f_WerzActiveInCase(k, h)) firing |= 1LL << (h - 1);
    return (middle & firing) == (before & firing) || (middle & firing) == (after & firing);
}

// What a flip in case k is. The middle member is solved once more from
// each neighbour's split and each neighbour from the middle one's
// (vx::solve_flows_from_shares); where that lands on the other member's
// resting set, its balance is compared with the member's own by the rule
// that chooses between balances (vx::case_balance_rank):
//   Missed   the other's balance exists at a member and ranks better than
//            the member's own there: the run's starts missed it;
//   Trickle  it exists, but a firing heat generator flows below the
//            standstill share in it, so the run may not take it;
//   Ranking  it exists and ranks worse: two balances at a member, and the
//            rule's choice between them changes between the neighbours (a
//            real change, the ranks cross);
//   Branch   it exists at no member: the branch of the other's balance ends
//            or begins between them (a change of the physics).
enum class FlipKind { Missed, Trickle, Ranking, Branch };
constexpr const char* kFlipKindNames[] = {"missed balance", "trickle threshold", "ranking crossover", "branch ends"};
enum class Other { None, Trickle, Better, Worse };
// Member m's case k solved from the split `from` of another member: what
// it lands on, against m's own balance.
Other other_balance(const FamilyMember& m, int k, const vx::test::MemberSplit& from)
{
    long long want = 0;
    for (int h = 1; h <= 30; ++h)
        if (from[static_cast<std::size_t>(h)] == 0.0) want |= 1LL << (h - 1);
    MemberState own{};
    if (!state_of(m, own)) return Other::None;
    const bool computed = own[static_cast<std::size_t>(k)] >= 0;
    const double ownRank = computed ? vx::case_balance_rank(k) : std::numeric_limits<double>::infinity();
    if (!vx::test::solve_case_from_split(k, from)) return Other::None;
    long long rest = 0;
    for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h)
        if (BDaten.Ber[k].WerzErg[h].mWerz == 0.0) rest |= 1LL << (h - 1);
    if (rest != want) return Other::None;
    if (vx::case_at_trickle(k)) return Other::Trickle;
    return vx::case_balance_rank(k) < ownRank - 1e-6 ? Other::Better : Other::Worse;
}
FlipKind flip_kind(const FamilyMember& left, const FamilyMember& mid, const FamilyMember& right, int k)
{
    vx::test::MemberSplit midSplit{};
    const bool haveMid = vx::test::member_split(mid, k, midSplit);
    bool missed = false, trickle = false, ranking = false;
    const auto note = [&](Other o) {
        missed = missed || o == Other::Better;
        trickle = trickle || o == Other::Trickle;
        ranking = ranking || o == Other::Worse;
    };
    for (const FamilyMember& n : {left, right}) {
        vx::test::MemberSplit from{};
        if (vx::test::member_split(n, k, from)) note(other_balance(mid, k, from));
        if (haveMid) note(other_balance(n, k, midSplit));
    }
    return missed ? FlipKind::Missed : trickle ? FlipKind::Trickle : ranking ? FlipKind::Ranking : FlipKind::Branch;
}

// Whether the rests that differ between members a and b in case k (which,
// bit h - 1) change with the physics: each such heat generator probed at
// 1 % of its nominal flow (vx::probe_draught_alone) at both diameters with
// every other heat generator held at the same flows, a's split and then
// b's. Where its draught there crosses zero between the two diameters under
// one of the splits, the installation itself moves it over the fold of its
// balance; where under either split it is drawn at both or pushed back at
// both, both members have its rest and its flow within reach, and which one
// each took is the run's choice. Each member's own balance is no measure:
// one in which the heat generator rests holds the others where they push
// it back, one in which it flows where they draw it, at any diameter.
bool rests_change_with_physics(const FamilyMember& a, const FamilyMember& b, int k, long long which)
{
    vx::test::MemberSplit splitA{}, splitB{};
    if (which == 0 || !vx::test::member_split(a, k, splitA) || !vx::test::member_split(b, k, splitB)) return false;
    using Pulls = std::array<std::array<double, 31>, 2>; // [split of a, of b][h]
    const auto probe = [&](Pulls& pull) {
        vx::test::set_up_case_again(k);
        for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h) {
            if (!(which >> (h - 1) & 1)) continue;
            pull[0][static_cast<std::size_t>(h)] = vx::probe_draught_alone(k, h, splitA);
            pull[1][static_cast<std::size_t>(h)] = vx::probe_draught_alone(k, h, splitB);
        }
    };
    Pulls atA{}, atB{};
    probe(atB); // b computed last
    vx::test::build_member(a);
    if (!f_ComputeAll(false, "") || !f_CaseActive(k)) return false;
    probe(atA);
    for (std::size_t split = 0; split < 2; ++split) {
        bool crosses = true;
        for (int h = 1; h <= 30 && crosses; ++h) {
            if (!(which >> (h - 1) & 1)) continue;
            const double x = atA[split][static_cast<std::size_t>(h)], y = atB[split][static_cast<std::size_t>(h)];
            crosses = std::isfinite(x) && std::isfinite(y) && (x > 0.0) != (y > 0.0);
        }
        if (crosses) return true;
    }
    return false;
}

// A flip in case k (states before, middle, after of the members left, mid,
// right) that follows the physics: on both sides the rests change with it
// (rests_change_with_physics). A flip whose outcome is no resting set (a
// case not computed, the verdict) is no such change.
bool real_change_flip(const FamilyMember& left, const FamilyMember& mid, const FamilyMember& right, int k,
                      long long before, long long middle, long long after)
{
    if (k > 123 || before < 0 || middle < 0 || after < 0) return false;
    return rests_change_with_physics(left, mid, k, before ^ middle) && rests_change_with_physics(mid, right, k, middle ^ after);
}

void run_size(benchmark::State& state, std::vector<FamilyMember> members)
{
    const ReadBackCount readBack;
    vx::test::CaseTally sum;
    vx::test::SplitMoves moves;
    int refused = 0;
    // jumps that hold across the narrowest interval, those of them between
    // rest and flow, and the members computed to look closer
    long long confirmed = 0, atRest = 0, twoBalances = 0, closerRuns = 0;
    // cases with a firing heat generator at rest that a flow would balance,
    // and the heat generators looked at
    long long restDraws = 0, restScans = 0;
    const bool scanRests = std::getenv("VX_BENCH_RESTS") != nullptr;
    const char* bisectSetting = std::getenv("VX_BENCH_BISECT");
    const bool bisectJumps = !(bisectSetting && std::string(bisectSetting) == "0");
    // VX_BENCH_NARROW=0: flips counted, told by kind and tried at
    // +-kJitter, but not narrowed (flipsides and flipchoices stay 0).
    const char* narrowSetting = std::getenv("VX_BENCH_NARROW");
    const bool narrow = !(narrowSetting && std::string(narrowSetting) == "0");
    // VX_BENCH_FLIPS=0: flips counted and named only, neither told by kind
    // nor tried at +-kJitter nor narrowed (a whole family in minutes).
    const char* flipSetting = std::getenv("VX_BENCH_FLIPS");
    const bool tellFlips = !(flipSetting && std::string(flipSetting) == "0");
    // members whose state differs from both neighbours (flips), the sides
    // of them narrowed to a sharp change, and those where an end has both
    // balances (the run's choice)
    long long flips = 0, flipSides = 0, flipChoices = 0, flipJitter = 0, flipCold = 0, flipSlivers = 0, flipReal = 0;
    std::array<long long, 4> flipKinds{};
    // members computed both as built in memory and as read back (not
    // timed; VX_BENCH_BUILT=0 leaves it out), and those whose results
    // differ by a bit (goal 0)
    const char* builtSetting = std::getenv("VX_BENCH_BUILT");
    const bool compareBuilt = !(builtSetting && std::string(builtSetting) == "0") && !vx::test::member_road().file.empty();
    long long builtCompared = 0, builtDiffs = 0;
    // members whose job answer differs from the run's verdict: its overall
    // grade, its grades condition by condition taken together
    long long jobDiffs = 0, jobGradeDiffs = 0;
    for (auto _ : state) {
        jobDiffs = jobGradeDiffs = 0;
        flipKinds = {};
        sum = {};
        moves = {};
        refused = 0;
        confirmed = atRest = twoBalances = closerRuns = restDraws = restScans = 0;
        flips = flipSides = flipChoices = flipJitter = flipCold = flipSlivers = flipReal = 0;
        builtCompared = builtDiffs = 0;
        // the last two members' states, per outlet fan
        MemberState window[2][2]{};
        FamilyMember windowMember[2][2]{};
        int inWindow[2] = {0, 0};
        // the last member with and without the outlet fan
        vx::test::CaseTally previous[2];
        FamilyMember previousMember[2];
        bool before[2] = {false, false};
        for (const FamilyMember& m : members) {
            state.PauseTiming();
            // The member as built in memory, computed first: its results
            // by their bits against those of the member read back.
            std::vector<std::string> builtBits;
            if (compareBuilt) {
                vx::test::build_member_in_memory(m);
                f_ComputeAll(false, "");
                builtBits = vx::test::result_bit_lines();
            }
            vx::test::build_member(m);
            state.ResumeTiming();
            const bool computed = f_ComputeAll(false, "");
            state.PauseTiming();
            if (compareBuilt) {
                const std::vector<std::string> readBits = vx::test::result_bit_lines();
                const std::size_t at = vx::test::first_differing_line(builtBits, readBits);
                ++builtCompared;
                if (at != std::string::npos) {
                    ++builtDiffs;
                    if (state.iterations() == 0) {
                        const std::string& line = at < builtBits.size() ? builtBits[at] : readBits[at];
                        std::fprintf(stderr, "  %s: built and read back differ in %s\n", member_label(m).c_str(),
                                     line.substr(0, line.find(':')).c_str());
                    }
                }
            }
            state.ResumeTiming();
            if (!computed) {
                ++refused;
                // named with the input check's first finding
                if (state.iterations() == 0)
                    std::fprintf(stderr, "  %s: refused%s%s\n", member_label(m).c_str(), CheckList.empty() ? "" : ": ",
                                 CheckList.empty() ? "" : CheckList.front().c_str());
                before[0] = before[1] = false;
                inWindow[0] = inWindow[1] = 0;
                continue;
            }
            state.PauseTiming();
            const vx::test::CaseTally t = vx::test::tally_run();
            const MemberState now = member_state();
            sum.active += t.active;
            sum.balanced += t.balanced;
            sum.notComputed += t.notComputed;
            sum.breached += t.breached;
            sum.standstill += t.standstill;
            sum.blocked += t.blocked;
            sum.converged += t.converged;
            sum.limit += t.limit;
            sum.steps += t.steps;
            // The job's answer against the verdict of the headless run
            // (vx::run_verdict): its overall grade, and the grades it
            // reports condition by condition taken together.
            {
                P_ResetAutomatResult();
                P_CollectAutomatResult();
                const std::int32_t verdict = vx::run_verdict();
                std::int32_t own = 1;
                for (int g = kErgP; g <= kErgTIR; ++g)
                    if (g != kErgPRSS1 && AutomatGrades[g] < 0) own = -1;
                jobDiffs += AutomatGrades[kErg] != verdict ? 1 : 0;
                // a run that grades nothing (a case not computed) has no
                // verdict for the grades to agree with
                const bool gradesDiffer = verdict != 0 && own != verdict;
                jobGradeDiffs += gradesDiffer ? 1 : 0;
                if (state.iterations() == 0 && (AutomatGrades[kErg] != verdict || gradesDiffer))
                    std::fprintf(stderr, "  %s: the job answers %d (its grades %d), the run's verdict is %d\n", member_label(m).c_str(), AutomatGrades[kErg],
                                 own, verdict);
            }
            // With VX_BENCH_RESTS set, every firing heat generator at rest
            // looked at closer (not timed): the most draught its flow can
            // get, the others balanced, from 0.05 to 3 nominal flows; within
            // the balance's tolerance of its need (-0.05 Pa) a balance in
            // which it flows was passed over.
            if (scanRests) {
                for (const int c : t.firingAtRest) {
                    bool draws = false;
                    for (int h = 1; h <= f_WerzCount(); ++h) {
                        if (!f_WerzActiveInCase(c, h) || !f_WerzIsConnected(h) || BDaten.Ber[c].WerzErg[h].mWerz != 0.0) continue;
                        // The sections hold the case computed last.
                        vx::test::set_up_case_again(c);
                        double share = 0;
                        const double most = vx::held_flow_draught(c, h, share);
                        ++restScans;
                        if (!(most >= -0.05)) continue;
                        draws = true;
                        if (state.iterations() == 0)
                            std::fprintf(stderr, "  %s: case %d, heat generator %d rests, drawn by %.3f Pa at %.2f nominal flows\n", member_label(m).c_str(), c, h, most, share);
                    }
                    restDraws += draws ? 1 : 0;
                }
            }
            // neighbours: the same member one diameter or one flow step on
            // (the mixed family's members take the outlet fan in turn)
            const int f = m.outletFan ? 1 : 0;
            const std::size_t jumped = moves.cases.size();
            if (before[f]) vx::test::compare_splits(previous[f], t, moves);
            // Each move looked at closer: bisected between the two members
            // (VX_BENCH_BISECT=0: counted only; a member of many firing heat
            // generators at rest can take minutes of bisection per move).
            for (std::size_t i = jumped; bisectJumps && i < moves.cases.size(); ++i) {
                const vx::test::SplitJump j = vx::test::bisect_split(previousMember[f], moves.shares[i].first, m,
                                                                     moves.shares[i].second, moves.cases[i], moves.heaters[i]);
                closerRuns += j.runs;
                confirmed += j.discontinuous ? 1 : 0;
                atRest += j.discontinuous && (j.before == 0.0 || j.after == 0.0) ? 1 : 0;
                twoBalances += j.twoBalances ? 1 : 0;
                if (state.iterations() == 0 && std::getenv("VX_BENCH_JUMPS"))
                    std::fprintf(stderr,
                                 "  %s: case %d moves from the member before (heat generator %d: %.2f -> %.2f); "
                                 "%s between %.5f and %.5f (%.3f -> %.3f)%s%s\n", member_label(m).c_str(), moves.cases[i],
                                 moves.heaters[i], moves.shares[i].first, moves.shares[i].second,
                                 j.discontinuous ? "JUMPS" : "continuous", j.from, j.to, j.before, j.after,
                                 j.lost ? ", a member within left the case without a result" : "",
                                 j.otherAtFrom && j.otherAtTo ? ", both balances at both ends"
                                 : j.otherAtFrom             ? ", the second balance also at the first end"
                                 : j.otherAtTo               ? ", the first balance also at the second end"
                                 : j.discontinuous           ? ", no balance on the other branch"
                                                             : "");
            }
            // A flip: the member before differs from both its neighbours in
            // a case's outcome or resting set, or in the verdict; each side
            // narrowed down.
            bool rebuilt = false;
            if (inWindow[f] == 2) {
                const MemberState& a = window[f][0];
                const MemberState& mid = window[f][1];
                for (int k = 0; k <= 124; ++k) {
                    const std::size_t slot = static_cast<std::size_t>(k);
                    if (mid[slot] == a[slot] || mid[slot] == now[slot]) continue;
                    ++flips;
                    // A member that turns over at +-1e-9 m has no sharp
                    // change to narrow down: halving towards it would end
                    // at its own diameter whatever the physics does.
                    const bool jitters = tellFlips && !holds_at_jitter(windowMember[f][1], mid, k);
                    flipJitter += jitters ? 1 : 0;
                    const bool narrowed = tellFlips && narrow && !jitters;
                    const FlipSide lo = narrowed ? bisect_flip(windowMember[f][0], windowMember[f][1], k) : FlipSide{};
                    const FlipSide hi = narrowed ? bisect_flip(windowMember[f][1], m, k) : FlipSide{};
                    flipSlivers += (lo.found && lo.sliver ? 1 : 0) + (hi.found && hi.sliver ? 1 : 0);
                    const bool cold = cold_only_flip(k, a[slot], mid[slot], now[slot]);
                    flipCold += cold ? 1 : 0;
                    rebuilt = rebuilt || tellFlips;
                    closerRuns += lo.runs + hi.runs;
                    flipSides += (lo.found ? 1 : 0) + (hi.found ? 1 : 0);
                    flipChoices += (lo.twoBalances ? 1 : 0) + (hi.twoBalances ? 1 : 0);
                    const bool real = tellFlips && real_change_flip(windowMember[f][0], windowMember[f][1], m, k,
                                                                    a[slot], mid[slot], now[slot]);
                    flipReal += real ? 1 : 0;
                    const char* kind = "";
                    if (k <= 123 && tellFlips) {
                        const FlipKind fk = flip_kind(windowMember[f][0], windowMember[f][1], m, k);
                        ++flipKinds[static_cast<std::size_t>(fk)];
                        kind = kFlipKindNames[static_cast<std::size_t>(fk)];
                    }
                    if (state.iterations() == 0)
                        std::fprintf(stderr,
                                     "  %s: %s %d %llx -> %llx -> %llx; changes within %.6f-%.6f%s and %.6f-%.6f%s; %s%s%s%s\n", member_label(m, windowMember[f][1].chimneyD).c_str(),
                                     k == 124 ? "verdict" : "case", k, static_cast<unsigned long long>(a[slot]),
                                     static_cast<unsigned long long>(mid[slot]), static_cast<unsigned long long>(now[slot]),
                                     lo.from, lo.to, lo.found ? (lo.sliver ? " (sliver)" : lo.twoBalances ? " (two balances)" : "") : " (not narrowed)",
                                     hi.from, hi.to, hi.found ? (hi.sliver ? " (sliver)" : hi.twoBalances ? " (two balances)" : "") : " (not narrowed)",
                                     kind, jitters ? "; turns over at +-1e-9 m" : "", cold ? "; cold boilers only" : "",
                                     real ? "; a real change (a draught at a small flow crosses zero)" : "");
                }
            }
            window[f][0] = inWindow[f] >= 1 ? window[f][1] : now;
            windowMember[f][0] = inWindow[f] >= 1 ? windowMember[f][1] : m;
            window[f][1] = now;
            windowMember[f][1] = m;
            inWindow[f] = std::min(inWindow[f] + 1, 2);
            // the bisection built other members: this one again for the tally's state
            if (moves.cases.size() > jumped || rebuilt) {
                vx::test::build_member(m);
                f_ComputeAll(false, "");
            }
            previous[f] = t;
            previousMember[f] = m;
            before[f] = true;
            if (state.iterations() == 0)
                for (std::size_t i = 0; i < t.unbalanced.size(); ++i)
                    std::fprintf(stderr, "  %s: case %d %s, %.2f Pa\n", member_label(m).c_str(), t.unbalanced[i],
                                 BDaten.Ber[t.unbalanced[i]].Berechnet ? "breaks the balance" : "not computed",
                                 t.imbalance[i]);
            if (state.iterations() == 0)
                for (const int c : t.trickling)
                    std::fprintf(stderr, "  %s: case %d, a firing heat generator at a trickle\n", member_label(m).c_str(), c);
            state.ResumeTiming();
        }
    }
    state.counters["members"] = static_cast<double>(members.size());
    readBack.count(state);
    if (compareBuilt) {
        state.counters["builtcmp"] = static_cast<double>(builtCompared);
        state.counters["builtdiff"] = static_cast<double>(builtDiffs);
    }
    state.counters["refused"] = refused;
    state.counters["jobdiff"] = static_cast<double>(jobDiffs);
    state.counters["jobgrades"] = static_cast<double>(jobGradeDiffs);
    state.counters["active"] = sum.active;
    state.counters["balanced"] = sum.balanced;
    state.counters["notcomp"] = sum.notComputed;
    state.counters["breached"] = sum.breached;
    state.counters["standstill"] = sum.standstill;
    state.counters["blocked"] = sum.blocked;
    state.counters["converged"] = sum.converged;
    state.counters["limit"] = sum.limit;
    state.counters["steps"] = static_cast<double>(sum.steps);
    state.counters["pairs"] = static_cast<double>(moves.pairs);
    state.counters["jumps"] = static_cast<double>(moves.jumps);
    state.counters["confirmed"] = static_cast<double>(confirmed);
    state.counters["atrest"] = static_cast<double>(atRest);
    state.counters["twobal"] = static_cast<double>(twoBalances);
    state.counters["closer"] = static_cast<double>(closerRuns);
    state.counters["flips"] = static_cast<double>(flips);
    state.counters["flipsides"] = static_cast<double>(flipSides);
    state.counters["flipchoices"] = static_cast<double>(flipChoices);
    state.counters["flipjitter"] = static_cast<double>(flipJitter);
    state.counters["flipslivers"] = static_cast<double>(flipSlivers);
    state.counters["flipcold"] = static_cast<double>(flipCold);
    state.counters["flipreal"] = static_cast<double>(flipReal);
    state.counters["flipmissed"] = static_cast<double>(flipKinds[static_cast<std::size_t>(FlipKind::Missed)]);
    state.counters["fliptrickle"] = static_cast<double>(flipKinds[static_cast<std::size_t>(FlipKind::Trickle)]);
    state.counters["flipranking"] = static_cast<double>(flipKinds[static_cast<std::size_t>(FlipKind::Ranking)]);
    state.counters["flipbranch"] = static_cast<double>(flipKinds[static_cast<std::size_t>(FlipKind::Branch)]);
    if (scanRests) {
        state.counters["restdraws"] = static_cast<double>(restDraws);
        state.counters["restscans"] = static_cast<double>(restScans);
    }
}

// One benchmark per size (and per flow-scaled member of the scaled
// family), its members in the order of their diameters or scales.
void register_family(const char* name, const std::vector<FamilyMember>& family)
{
    std::map<std::tuple<int, int, bool, double, vx::test::Piping>, std::vector<FamilyMember>> sizes;
    const bool byScale = std::string(name) == "scaled";
    // one benchmark per size, kind and scale (and piping): its members by diameter
    const bool stressed = std::string(name) == "stressed" || std::string(name) == "othershapes";
    for (const FamilyMember& m : family)
        sizes[{m.strands, m.heaters, m.mixed, byScale ? m.chimneyD : stressed ? m.flowScale : 0.0, m.piping}].push_back(m);
    constexpr const char* kPipingNames[] = {"", "/tall", "/floors"};
    for (const auto& [size, members] : sizes) {
        std::string label = std::string(name) + "/" + std::to_string(std::get<0>(size)) + "x" +
                            std::to_string(std::get<1>(size)) + (std::get<2>(size) && (byScale || stressed) ? "m" : "");
        if (byScale) label += "/D" + std::to_string(static_cast<int>(std::lround(std::get<3>(size) * 1000)));
        if (stressed) label += "/x" + std::to_string(static_cast<int>(std::lround(std::get<3>(size) * 100)));
        label += kPipingNames[static_cast<std::size_t>(std::get<4>(size))];
        benchmark::RegisterBenchmark(label.c_str(), run_size, members)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

// Thirty boilers in five strands (D 0.45 m), one run per iteration: the
// time, the steps and the cases whose first stage ran to its step limit;
// the steps of every active case on stderr once.
void BM_ThirtyBoilersInFiveStrands(benchmark::State& state)
{
    const ReadBackCount readBack;
    vx::test::build_member({5, 6, 0.45});
    for (auto _ : state) {
        ResultsValid = 0;
        benchmark::DoNotOptimize(f_ComputeAll(false, ""));
    }
    const vx::test::CaseTally t = vx::test::tally_run();
    std::fprintf(stderr, "steps per case:");
    for (int c = 0; c <= 123; ++c)
        if (f_CaseActive(c)) std::fprintf(stderr, " %d:%d%s", c, vx::gRun.CaseSteps[c], vx::gRun.StepLimit[c] ? "*" : "");
    std::fprintf(stderr, "\n");
    state.counters["active"] = t.active;
    state.counters["balanced"] = t.balanced;
    state.counters["converged"] = t.converged;
    state.counters["notcomp"] = t.notComputed;
    state.counters["limit"] = t.limit;
    state.counters["steps"] = static_cast<double>(t.steps);
    readBack.count(state);
}
BENCHMARK(BM_ThirtyBoilersInFiveStrands)->Unit(benchmark::kMillisecond);

// Every member of the gas family (1-6 strands x 1-6 boilers, D 0.20-0.50 m
// in 0.05 m steps) computed once per iteration and nothing else: the figure
// that bench/multi_inlet_family_instructions.sh counts under callgrind.
void BM_GasFamilyRuns(benchmark::State& state)
{
    const ReadBackCount readBack;
    const std::vector<FamilyMember> members = vx::test::gas_boiler_family(6, 6);
    int valid = 0;
    for (auto _ : state) {
        valid = 0;
        for (const FamilyMember& m : members) {
            state.PauseTiming();
            vx::test::build_member(m);
            state.ResumeTiming();
            valid += f_ComputeAll(false, "") && ResultsValid ? 1 : 0;
        }
    }
    state.counters["members"] = static_cast<double>(members.size());
    state.counters["valid"] = valid;
    readBack.count(state);
}
BENCHMARK(BM_GasFamilyRuns)->Unit(benchmark::kMillisecond)->Iterations(1);

// VX_BENCH_MEMBER="strands heaters D scale [gas|mixed [standard|tall|floors
// [fan]]]": one member computed (a mixed one with the outlet fan unless the
// piping is named; then only with "fan")
// and every active case named on stderr (its outcome, the heat generators
// that fire and those at rest, the balance left open); every firing heat
// generator at rest, and every one that fires in a case not computed, looked
// at along its own flow (vx::held_flow_draught: held at 0.01-3 nominal
// flows, the others balanced at each): the most draught its flow gets and
// at which share, and the same where another firing heat generator may stop
// on the way (noflowatall counts those below -0.05 Pa there too: with the
// others balanced no flow of it balances). Firing heat generators that flow
// below half their nominal flow are named with their share. With VX_BENCH_SHARES set, every case's split follows: each heat
// generator's share of its nominal flow ("*": it fires).
// A firing heat generator below this share of its nominal flow is named.
constexpr double kLowShare = 0.5;
void BM_OneMember(benchmark::State& state, FamilyMember m)
{
    const ReadBackCount readBack;
    for (auto _ : state) {
        vx::test::build_member(m);
        benchmark::DoNotOptimize(f_ComputeAll(false, ""));
    }
    // VX_BENCH_FROM="D c [scale]": case c solved once more from the split
    // that the same member at diameter D (and flow scale) gives it (does its
    // balance exist here too?).
    if (const char* g = std::getenv("VX_BENCH_FROM")) {
        FamilyMember other = m;
        int c = -1;
        vx::test::MemberSplit from{};
        if (std::sscanf(g, "%lf %d %lf", &other.chimneyD, &c, &other.flowScale) >= 2 && c >= 0 && c <= 123 &&
            vx::test::member_split(other, c, from)) {
            vx::test::build_member(m);
            f_ComputeAll(false, "");
            // how the run's balance and the one found rank (the smaller the better)
            const double own = BDaten.Ber[c].Berechnet ? vx::case_balance_rank(c) : std::numeric_limits<double>::infinity();
            const bool found = vx::test::solve_case_from_split(c, from);
            std::fprintf(stderr, "case %d from the split at D %.5f x%.2f: %s (rank of the run's balance %.4f, of this one %.4f)\n", c,
                         other.chimneyD, other.flowScale, found ? "balanced" : "no balance", own,
                         found ? vx::case_balance_rank(c) : std::numeric_limits<double>::quiet_NaN());
        }
    }
    const MemberState s = member_state();
    std::fprintf(stderr, "%s: verdict %lld\n", member_label(m).c_str(), s[124]);
    int notComputed = 0, atRest = 0, neverCloses = 0, noneAtAll = 0;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& B = BDaten.Ber[c];
        long long fires = 0;
        for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h)
            if (f_WerzActiveInCase(c, h)) fires |= 1LL << (h - 1);
        std::fprintf(stderr, "  case %3d fires %llx: %s rests %llx, left %.3f Pa\n", c, static_cast<unsigned long long>(fires),
                     B.Berechnet ? "computed" : "NOT COMPUTED", static_cast<unsigned long long>(std::max(s[static_cast<std::size_t>(c)], 0LL)),
                     B.Berechnet ? vx::gIteration.BalanceLeft[c] : vx::gRun.Imbalance[c]);
        notComputed += B.Berechnet ? 0 : 1;
        const vx::test::MemberSplit split = vx::test::case_split(c);
        bool low = false;
        for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h) {
            const double z = split[static_cast<std::size_t>(h)];
            if (!f_WerzActiveInCase(c, h) || !(z > 0.0 && z < kLowShare)) continue;
            std::fprintf(stderr, "%s h%d %.3f", low ? "," : "    flowing below half its nominal flow:", h, z);
            low = true;
        }
        if (low) std::fprintf(stderr, "\n");
        if (std::getenv("VX_BENCH_SHARES")) {
            std::fprintf(stderr, "    shares:");
            for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h)
                std::fprintf(stderr, " %d:%.4f%s", h, split[static_cast<std::size_t>(h)], f_WerzActiveInCase(c, h) ? "*" : "");
            std::fprintf(stderr, "\n");
        }
        for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h) {
            if (!f_WerzActiveInCase(c, h) || (B.Berechnet && B.WerzErg[h].mWerz != 0.0)) continue;
            vx::test::set_up_case_again(c);
            double share = 0;
            const double most = vx::held_flow_draught(c, h, share);
            atRest += B.Berechnet ? 1 : 0;
            neverCloses += most < -0.05 ? 1 : 0;
            std::fprintf(stderr, "    heat generator %d: at most %.3f Pa at %.3f nominal flows", h, most, share);
            // Also where another firing heat generator stops on the way.
            vx::test::set_up_case_again(c);
            double anyShare = 0;
            const double any = vx::held_flow_draught(c, h, anyShare, false);
            std::fprintf(stderr, "; others stopping too: at most %.3f Pa at %.3f\n", any, anyShare);
            noneAtAll += any < -0.05 ? 1 : 0;
        }
    }
    state.counters["notcomp"] = notComputed;
    state.counters["firingatrest"] = atRest;
    state.counters["nevercloses"] = neverCloses;
    state.counters["noflowatall"] = noneAtAll;
    readBack.count(state);
}

const bool registered = [] {
    // 1-6 strands x 1-6 boilers: the 36 heat generators of 6 x 6 are more
    // than an installation may have and are refused.
    register_family("gas", vx::test::gas_boiler_family(6, 6));
    register_family("gas01", vx::test::gas_boiler_family(6, 6, 0.01));
    register_family("gas005", vx::test::gas_boiler_family(6, 6, 0.005));
    register_family("mixed", vx::test::mixed_family());
    register_family("mixed01", vx::test::mixed_family(4, 4, 0.01));
    register_family("scaled", vx::test::scaled_family());
    // VX_BENCH_STRESSED="halfBand scaleStep dStep" (m, counts) narrows the
    // stressed family, e.g. "0.005 4 1"; by default its whole grid.
    double halfBand = 0.01;
    int scaleStep = 1, dStep = 1;
    if (const char* g = std::getenv("VX_BENCH_STRESSED")) std::sscanf(g, "%lf %d %d", &halfBand, &scaleStep, &dStep);
    register_family("stressed", vx::test::stressed_family(halfBand, scaleStep, dStep));
    // VX_BENCH_OTHER="scaleStep dStep" thins the other-shapes family.
    int otherScaleStep = 1, otherDStep = 1;
    if (const char* g = std::getenv("VX_BENCH_OTHER")) std::sscanf(g, "%d %d", &otherScaleStep, &otherDStep);
    register_family("othershapes", vx::test::other_shapes_family(otherScaleStep, otherDStep));
    if (const char* g = std::getenv("VX_BENCH_MEMBER")) {
        FamilyMember m;
        char kind[16] = "", piping[16] = "", fan[16] = "";
        if (std::sscanf(g, "%d %d %lf %lf %15s %15s %15s", &m.strands, &m.heaters, &m.chimneyD, &m.flowScale, kind, piping,
                        fan) >= 4) {
            m.mixed = m.outletFan = std::string(kind) == "mixed";
            // "... gas|mixed standard|tall|floors fan|nofan" as the other-shapes family builds them
            if (piping[0]) {
                m.piping = std::string(piping) == "tall"     ? vx::test::Piping::TallTop
                           : std::string(piping) == "floors" ? vx::test::Piping::LongFloors
                                                             : vx::test::Piping::Standard;
                m.outletFan = std::string(fan) == "fan";
                m.stovesOnOddStrands = m.strands > 6;
            }
            benchmark::RegisterBenchmark("member", BM_OneMember, m)->Unit(benchmark::kMillisecond)->Iterations(1);
        }
    }
    return true;
}();

} // namespace
