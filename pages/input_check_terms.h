#pragma once
// The small terms both halves of the input check are written in: tolerant
// comparisons that let an undefined value fail, the engine key of a finding,
// the element digit of a letter set, a text of the table and the place a
// finding names.
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/values/value_records.h"
#include "exchange/exchange_service.h"
#include "pages/check_list.h"
#include "pages/value_range_check.h"
#include "texts/texts_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vx::check_terms {

inline const std::string& text(int n) { return st[n]; }
inline std::int32_t engine_key(std::int32_t key) { return JobEngineMode ? key : -1; }
inline std::int32_t first_letter_digit(const TE2BVar& letters)
{
    return letters.Text.empty() ? -1 : f_DigitValue(letters.Text[0]);
}
inline bool le(double v, double bound) { return f_IsUndefined(v) || v < bound + 1e-9; }
inline bool lt(double v, double bound) { return f_IsUndefined(v) || v < bound - 1e-9; }
// An undefined value fails every test of the form value > bound.
inline bool gt(double v, double bound) { return f_IsUndefined(v) || v > bound + 1e-9; }

// A text that findings name, such as the place of one item's findings (its
// section title): most checks pass, so the text is formed when the first
// finding needs it and kept for the next. Nothing a check changes alters
// such a text (the letters and the counts of sections stay as the
// installation was laid out).
class TFindingText {
public:
    explicit TFindingText(std::function<std::string()> make) : make_(std::move(make)) {}
    // A fixed text.
    explicit TFindingText(const std::string& text) : text_(text), made_(true) {}
    TFindingText(const TFindingText&) = delete;
    TFindingText& operator=(const TFindingText&) = delete;

    const std::string& text() const
    {
        if (!made_) {
            text_ = make_();
            made_ = true;
        }
        return text_;
    }

private:
    std::function<std::string()> make_;
    mutable std::string text_;
    mutable bool made_ = false;
};

inline const std::string& finding_text(const TFindingText& text) { return text.text(); }
inline const std::string& finding_text(const std::string& text) { return text; }

// P_AddCheck for the input check: the place, the caption, the values and
// the note become texts only for a check that leaves a line (most pass: the
// test is all they cost).
template <typename Place, typename Caption, typename Parameters, typename Note, typename Record>
inline void add_check(std::int32_t code, bool passed, const Place& place, const Caption& caption,
                      std::int32_t messageId, const Parameters& parameters, const Note& note, std::uint8_t page,
                      const Record* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2)
{
    if (f_CheckLeavesLine(code, passed))
        ::P_AddCheck(code, false, finding_text(place), finding_text(caption), messageId, parameters, note, page,
                     record, element, engineKey, element2);
}

// A finding on a value the check requires above `low` (the quantity r),
// failed: an undefined value is missing (missingId); a present one is
// named with its value, its unit and the admissible range, since "missing"
// would send the user looking for a value that stands in its row.
// `tested` is the record the value stands in, `record` the one the line
// leads to (a sign row, a volume flow shown in place of the mass flow, the
// choice of a fire opening's open sides).
// `howTo`, where given, says how the missing value is entered; the line
// then shows no value of the field either (a field the page shows empty
// holds 0, which is no value the user gave).
template <typename Place, typename Record>
inline void add_value_check(std::int32_t code, bool passed, const Place& place, const std::string& caption,
                            std::int32_t missingId, const TZahl& tested, double value, std::uint8_t page,
                            const Record* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2,
                            vx::TRange range, double low, const std::string& howTo = {})
{
    if (!f_CheckLeavesLine(code, passed)) return;
    if (f_IsUndefined(value)) {
        ::P_AddCheck(code, false, finding_text(place), caption, missingId, howTo.empty() ? "" : " ", howTo, page,
                     record, element, engineKey, element2);
        return;
    }
    const vx::TRangeFinding f = vx::range_finding(tested, value, range, low, caption);
    ::P_AddCheck(code, false, finding_text(place), caption, f.MessageId, f.Values, "", page, record, element,
                 engineKey, element2);
}

// The other side of such a finding: a present value above the range of its
// quantity (magnitude: a signed one, its size) is an error naming the value
// and the range; a value within it or below it passes here.
template <typename Place, typename Record>
inline void add_range_above_check(const Place& place, const std::string& caption, const TZahl& tested,
                                  std::uint8_t page, const Record* record, std::int32_t element,
                                  std::int32_t engineKey, std::int32_t element2, vx::TRange range, double low,
                                  bool magnitude = false)
{
    const vx::TRangeFinding f = vx::range_finding_above(tested, range, low, caption, magnitude);
    if (f.MessageId == 0) return;
    ::P_AddCheck(kCheckError, false, finding_text(place), caption, f.MessageId, f.Values, "", page, record, element,
                 engineKey, element2);
}

// A present value outside the range of its quantity on either side, or
// not finite, is an error naming the value and the closed range; a value
// that has no finding of its own below the range (a volume flow a file
// holds at -5 m3/h) is refused here.
template <typename Place, typename Record>
inline void add_range_check(const Place& place, const std::string& caption, const TZahl& tested, std::uint8_t page,
                            const Record* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2,
                            vx::TRange range)
{
    const double x = tested.Value;
    if (f_IsUndefined(x)) return;
    vx::TRangeFinding f = vx::range_finding_above(tested, range, vx::kRefusedOnlyBelowRange, caption);
    if (f.MessageId == 0 && !vx::in_range(range, x) && x < vx::range_min(range))
        f = vx::range_finding(tested, x, range, vx::kRefusedOnlyBelowRange, caption);
    if (f.MessageId == 0) return;
    ::P_AddCheck(kCheckError, false, finding_text(place), caption, f.MessageId, f.Values, "", page, record, element,
                 engineKey, element2);
}

} // namespace vx::check_terms
