#pragma once
// The cross-section variants of a chimney: the flue section of
// the chimney's product is stepped through the product's catalogue
// dimensions from its minimum upwards, the whole project is computed for
// each, and one line per dimension collects its margins and grade. The
// project keeps its own cross-sections: they are saved in slot 0 of the
// variant store before the first variant and put back after the last; only
// taking a variant over writes that variant's flue sections into the
// project.
//
// Line of SimultanLines, ";"-separated with a closing ";": 1 variant number,
// 2 empty, 3 "00", 4 grade icon ("Aw_Fehler" for a failed first variant
// and for a variant without valid results),
// 5 "Aw_Warnung" when the check found warnings, 6 empty, 7 the top chimney
// set's cross-section, 8 pressure margin text, 9 temperature margin text,
// 10 and 11 empty. A multi-inlet variant gives in 8 and 9 the smallest
// margin of the negative pressure at the inlets and of the temperature
// condition, each with the inlet or section where it is smallest.
#include "calc/run/compute_all.h"
#include "core/records/cross_section_records.h"
#include "core/values/value_records.h"
#include "pages/pages_service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
// Cross-sections by variant 0..20, chimney product set 0..33 and section
// 1..2; variant 0 holds the project's own sections during a run.
class TSimultanVariants {
public:
    // The cells are made with their first use: most runs compute no
    // variants, and making 1,428 cross-section records cost the program's
    // start several milliseconds.
    TSimultanVariants() = default;
    TQuerschnittE& operator()(int variant, int set, int section);

private:
    std::vector<TQuerschnittE> cells_;
};

struct TVariantState {
    TSimultanVariants Variants;
    std::vector<std::string> Lines;
    TAuswahl Choice{'L', 0, 0, {}}; // chosen variant number, 0 none
    std::int32_t Calculations = 0;  // compute-all runs of variant calculations since the reset
    std::int32_t NothingFound = 0;  // the message that says why the last series listed no variant, 0 none
    std::string WidestWhy;          // why the widest variant computed has no valid results, when none has
};
inline TVariantState gVariants;
inline void reset_variant_state() { gVariants = TVariantState{}; }
} // namespace vx

inline vx::TSimultanVariants& SimultanVariants = vx::gVariants.Variants;
inline std::vector<std::string>& SimultanLines = vx::gVariants.Lines;
inline TAuswahl& SimultanChoice = vx::gVariants.Choice;
// A series of calculation runs (the variants, the height search, the
// diameter search) is under way: the calculation run then keeps quiet at
// its end, and commands that change the project are refused.
inline std::uint8_t& SeriesRunning = vx::gRun.VariantRunning;

// The most variants one run computes.
inline constexpr int kMaxVariants = 20;
// The pressure column of a variant computed without valid results, and why
// a series listed no variant: no chimney product to step through, no
// dimension within its limits, no variant with valid results.
inline constexpr std::int32_t kMsgVariantNotValid = 96230;
inline constexpr std::int32_t kMsgNoVariantNoProduct = 96231;
inline constexpr std::int32_t kMsgNoVariantNoDimension = 96232;
inline constexpr std::int32_t kMsgNoVariantValid = 96233;
// With no variant valid: the widest variant computed and its first reason.
inline constexpr std::int32_t kMsgWidestVariantWhy = 97200;
// The margin columns of a multi-inlet variant when a condition has no
// computed row with flow, or the run does not verify it.
inline constexpr std::int32_t kMsgMarginNotComputed = 97201;
inline constexpr std::int32_t kMsgInletPressureNotVerified = 97202;
inline constexpr std::int32_t kMsgWallTemperatureNotVerified = 97203;

// Sets the flue section of chimney product set `set` to the catalogue row
// with the smallest dimension from `from` up (m; below 0: from the
// product's minimum) within the product's limits, and stores the section as
// variant `variant`. Returns the row index and the dimension in width, or
// -1 with nothing changed.
int f_SetVariantSection(int variant, int set, double& width, double from);
// The chosen variant's flue sections into the project, then check and
// compute; no choice clears the lines.
void P_SimultanTakeOver();
