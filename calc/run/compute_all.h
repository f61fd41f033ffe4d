#pragma once
// The compute-all run: the one entry point that computes a project over all
// of its active load cases (single-inlet DIN EN 13384-1 or multi-inlet
// DIN EN 13384-2), with progress and cancel, the twin copies of the
// secondary-air cases and the valid-results flag.
//
// Results depend on the order of the calls, because some steps write into
// the project (automatic operating modes, presets); a run always starts by
// resetting the calculation record.
#include "calc/record/calc_data.h"
#include "core/base/arr.h"

#include <cstdint>
#include <string>

namespace vx {
struct TRunState {
    std::int32_t ResultSelection = 0;      // the entry the result page shows first
    std::int32_t ResultSelectionKept = -1; // kept by a result-page command, -1 none
    Arr<std::uint8_t, 1, 3> NoticeFlags{}; // set by the notices of a run
    Arr<std::int32_t, 1, 3> WorkflowState{}; // the calculation's workflow state words
    std::uint8_t VariantRunning = 0;       // the variant calculation runs
    std::uint8_t AutomatLoopRunning = 0;   // the automation loop runs
    std::int64_t Iterations = 0;           // iteration steps of the last run (all cases)
    std::int32_t CasesComputed = 0;        // cases iterated in the last run
    Arr<std::int32_t, 0, 123> CaseSteps{}; // iteration steps of each case in the last run
    Arr<std::uint8_t, 0, 123> StepLimit{}; // the case's first iteration stage ran to its step limit
    Arr<std::uint8_t, 0, 123> NotFinite{}; // the case ended with a quantity that is not a number
    Arr<std::uint8_t, 0, 123> Unbalanced{}; // the case ended with its pressure balance open
    Arr<double, 0, 123> Imbalance{};        // Pa, the balance left open in such a case
    std::int32_t InvalidCase = -1;         // the first shown case without valid results, -1 none
    std::string InvalidWhat;               // where and what in that case ("section 12: T_m")
    std::int32_t TraversalDepth = 0;       // nesting of the flue-path walks under way
};
inline TRunState gRun;
inline void reset_run_state() { gRun = TRunState{}; }
} // namespace vx

// The single-inlet cases whose secondary-air iteration stopped by the stall
// test, and those without secondary air whose pressure condition at chimney
// section 1 is not met (the stabiliser stays closed there): one digit
// character per case.
inline std::string& StallCases = StalledCases;
inline std::string& NoStabCases = TwinCopyCases;
inline std::int32_t& ResultSelection = vx::gRun.ResultSelection;
inline std::int32_t& ResultSelectionKept = vx::gRun.ResultSelectionKept;

namespace vx {
// Where case c holds a quantity that is not a number (the undefined value
// included), or one beyond what a flue-gas state can be (the case rows of
// core/values/value_ranges.h), in one of its flue sections: "section j:
// symbol" of the first (with " = value unit" when it is a number), empty
// when every one is a number within its range.
std::string case_first_non_finite(int c);
// The same as a section slot and the quantity's symbol; Section -1 with a
// symbol for the case's own draught values, an empty symbol for none.
struct TNotANumber {
    int Section = -1;
    std::string Symbol;
    // The symbol, with " = value unit" where it is a number beyond its range.
    std::string What;
};
TNotANumber case_not_a_number(int c);
// Why the last run left no valid results: the case and its first quantity
// that is not a number, or its first graded condition without a value, or
// (worded in the program language) the case whose pressure balance did not
// close; empty when the run gave valid results or did not get to the cases.
std::string invalid_run_reason();
// The notice of a shown case c whose pressure balance did not close: the
// case, the heat generators that fire in it and the difference left
// (program language); empty for any other case.
std::string unbalanced_case_text(int c);
// The heat generators that fire in case c, by number: "1, 3".
std::string firing_heater_list(int c);
// Files one notice that names every active case whose pressure balance
// did not close, a line each (the notice of each case), in the lists of the
// result types that show one of them (vx::result_types_of_case); nothing
// when there is none.
void note_unbalanced_cases();
// Prepares the message of a run without valid results: its first reasons
// (calc/run/run_reasons.h) and the count of the others; message 10200 alone
// where the run names none.
void note_invalid_run();
// Forgets the run before: its case records, summary values, room
// pressures, result tables, counts and the case it found without a result.
// A run the input check refuses leaves nothing of another run to read,
// whichever road (window, headless, job) asked for it. keepLinks: the check
// has just laid this installation out into sections, and their links go
// back into the cleared cases, where the printout reads them.
void forget_last_run(bool keepLinks = false);
// The notice number of such a case.
inline constexpr std::int64_t kUnbalancedCaseNotice = 92395;
// The notice that lists them all.
inline constexpr std::int64_t kUnbalancedCasesNotice = 96100;
// The notice on a heat generator that fires in a computed case and cannot
// discharge its flue gas: the case, the heat generator and its residual.
inline constexpr std::int64_t kBlockedHeaterNotice = 92396;
} // namespace vx

// Whether the run checks the input itself, or takes the check its caller
// has just made: f_CheckInput(true, true) on the unchanged project with no
// error, nothing done in between (a job checks before it computes). The
// outcome is the same either way; made twice, the check costs about a tenth
// of a one-boiler run once more.
enum class TInputCheck : std::uint8_t { Run, DoneByCaller };

// Computes the project unless the results are valid. False only when the
// input check reported errors. A cancelled run leaves ResultsValid clear.
bool f_ComputeAll(bool showMessages, const std::string& progressText, TInputCheck check = TInputCheck::Run);

namespace vx {
// Every active case is computed and converged with its main values (the
// item results the result page leads with) defined: what the unattended
// runs and the example project require before they report success.
bool results_complete();
} // namespace vx

// Resets the calculation record before a run: error flag, fan states, the
// secondary-air header, all cases, the flags, the inlet checks and the
// combustion-air network results; the draught stabiliser's pressure range
// is kept at least 10..20 Pa wide (written into the project).
void P_ResetCalcData();
// The reset before a run: the record, the paths, sections and chains, the
// secondary-air defaults, the outlet's pressure term and the detail lists.
void P_ResetCalcRun();
void P_ResetCalcRunMulti();
// Compute case c once (set-up, iteration, evaluation); nothing when it is
// already computed in this run. The single-inlet driver computes 0..15 only.
void P_ComputeCaseSingle(int c);
void P_ComputeCaseMulti(int c);
