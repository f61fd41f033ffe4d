#pragma once
// Why the last run has no valid results, case by case, worded in the
// program's language and tied to the input a user changes for it: the
// result page lists these reasons and leads to their fields, the check
// after the run files them as findings (so the check page leads there too),
// and the headless output, the proof and the job answer give the same
// sentences.
//
// Each shown case without a valid result gives one reason:
//   - a quantity of a flue section that is not a number: the section's item
//     (chimney section or connecting piece), leading to its cross-section;
//   - a graded condition without a value: the same, for the item it grades;
//   - combustion air whose annular gap is too narrow to carry it at all:
//     the item of that gap, leading to its outer cross-section;
//   - a multi-inlet pressure balance that does not close: the heat
//     generator that cannot discharge its flue gas, and what would let it
//     (a larger cross-section of the chimney, a shorter or wider connecting
//     piece), leading to the cross-section of its connecting piece; where
//     the flue system above its connection gives no buoyancy at all (the
//     flue gas has cooled in it to no lighter than the outside air), a
//     larger cross-section would not help: the reason says so and leads to
//     the cross-section of the chimney.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct TRunReason {
    std::int32_t Case = -1;
    std::int32_t Message = 0;          // the message that words the reason
    std::vector<std::string> Values;   // its "%%" in order
    std::string Place;                 // the item or heat generator, as a check line names it
    std::string Caption;               // the caption of the field to change
    std::uint8_t Page = 0;             // the page of that field (0: none)
    std::int32_t Element = -1;         // the item or heat generator the page shows
    const void* Record = nullptr;      // the value record of the field
    char Kind = 'R';                   // its kind letter
};

// The reasons of the last run, one per shown case without a valid result,
// in case order; empty when the run gave valid results or did not get to
// its cases.
std::vector<TRunReason> invalid_run_reasons();
// The reason as one sentence in the program's language.
std::string run_reason_text(const TRunReason& r);
// Every reason's sentence, in case order.
std::vector<std::string> invalid_run_texts();
// The cases without a valid result, for the short message of such a run:
// the result page is the answer (it gives each reason and leads to its
// input), and a message this short leaves the page's reason lines in
// sight. Empty when the run has no reasons.
std::string invalid_run_summary();

// The messages of the reasons; each finding's explanation is the message
// after it (id + 1), as the check page shows a chosen finding.
inline constexpr std::int32_t kMsgCaseNoValidValue = 96200;    // a quantity of a section is not a number
inline constexpr std::int32_t kMsgCaseNoCondition = 96202;     // a graded condition has no value
inline constexpr std::int32_t kMsgCaseCannotDischarge = 96204; // a heat generator cannot discharge
inline constexpr std::int32_t kMsgCaseBalanceOpen = 96206;     // the balance does not close, no heat generator named
inline constexpr std::int32_t kMsgCaseRestingOpen = 97212;     // the balance does not close at a heat generator at rest
inline constexpr std::int32_t kMsgCaseAirGapChoked = 97210;    // the combustion air finds no way through its gap
inline constexpr std::int32_t kMsgCaseNoBuoyancy = 97220;      // a heat generator cannot discharge: no draught above it
// The message of a run without valid results that names its reasons, and
// the count of reasons it leaves to the pages.
inline constexpr std::int32_t kMsgResultsNotValidBecause = 96208;
inline constexpr std::int32_t kMsgFurtherCases = 96209;
inline constexpr std::int32_t kMsgResultsNotValidCases = 97204;
// The hint of the button that leads to a reason's input.
inline constexpr std::int32_t kMsgToTheInput = 96210;
// The quantities of a section, by what they describe.
inline constexpr std::int32_t kMsgQuantityWall = 96212;
inline constexpr std::int32_t kMsgQuantityTemperature = 96213;
inline constexpr std::int32_t kMsgQuantityFlow = 96214;
inline constexpr std::int32_t kMsgQuantityPressure = 96215;
inline constexpr std::int32_t kMsgQuantityTransmission = 96216;

} // namespace vx
