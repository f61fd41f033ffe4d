#pragma once
// The values of a job's chimney section are checked before the project
// takes them: a number key takes a number in the unit of its documentation
// (docs/jobs.md) within the range of its quantity (core/values/value_ranges.h),
// a code key a whole number within the codes it knows. A value that is no
// number, not finite or outside its range is refused with an error of the
// answer naming the line, the key, the value and the range, and the job is
// not computed; the key's field keeps what it held.
#include "core/values/value_ranges.h"
#include "exchange/job_keys.h"

#include <cstdint>
#include <span>
#include <string>

enum class TJobValueKind : std::uint8_t {
    Number, // a number in the job's unit
    Whole,  // a whole number, a code or a count
};

// Block codes of the rules (those of the parser, Part of the job reader):
// the environment's keys are taken before any block key too.
inline constexpr int kJobAnyBlock = -2;

struct TJobValueRule {
    TJobKey Key;
    int Block1, Block2;          // the blocks that take the key this way (Block2 0: only one)
    TJobValueKind Kind;
    vx::TRange Range{};          // Number: the quantity and its range
    std::uint8_t Unit = 1;       // Number: the job's unit, a display unit of the quantity
    bool Signed = false;         // Number: the sign gives a direction, the range bounds the magnitude
    double Scale = 0;            // Number: base value per job unit where the unit table has none
    const char* ScaleUnit = "";  //         and the base unit's name (CP1252)
    bool AfterFirst = false;     // Number: read after the first character ("T400")
    std::int32_t Lowest = 0, Highest = 0; // Whole
};

namespace vx {
std::span<const TJobValueRule> job_value_rules();
// The rule of the key in this block, or none.
const TJobValueRule* job_value_rule(const std::string& key, int block);
// The bounds of a rule in the job's unit (lo <= hi); raised: the limits of
// customers with raised limits.
void job_rule_bounds(const TJobValueRule& rule, double& lo, double& hi, bool raised);
// True when the value may be taken for the key in the block; otherwise the
// refusal is recorded for the answer. Keys without a rule pass.
bool job_value_taken(const std::string& key, const std::string& value, int block);
// The number or whole number of a part of a compound value (a resistance
// item, the outlet's resistance); the refusal names the key and the part.
bool job_part_taken(const std::string& key, const std::string& part, TJobValueKind kind, TRange range,
                    std::int32_t lowest = 0, std::int32_t highest = 0);
} // namespace vx
