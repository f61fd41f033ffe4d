#pragma once
// Test and benchmark aid: hostile text typed into the number rows of the
// pages, as a careless or hostile user types it (PageJourney). Each text is
// either refused, the value kept and the message naming both limits of the
// row, or taken within the row's limits and the range of its quantity; a
// value other than the one typed is never put in unseen. A calculation
// after a taken value is valid only with every probed value in its range.
//
//   vx::test::TRowProbe probe(journey);
//   probe.type(page_id::ChimneyGeometry, &EDaten.AKGeoE[1].HX, TRange::ChimneyHeight, "1e308");
//   probe.Faults  // one line a fault: page, row, text and what became of it
#include "calc/record/calc_data.h"
#include "core/ids/page_ids.h"
#include "calc/run/compute_all.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "texts/format/value_format.h"
#include "texts/texts_state.h"

#include "support/page_journey.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vx::test {

// Texts no number row may take as they stand: no number, not finite, far
// beyond every range, two decimal marks, 21 digits, a negative value.
inline std::vector<std::string> hostile_texts()
{
    return {"NaN", "inf", "-inf", "1e308", "-1e308", "abc", "1.5.6", "1,5,6", "123456789012345678901", "-5"};
}

// Numbers just outside the limits of a row, as the user types them in the
// row's unit: a little above its upper and a little below its lower limit
// (low and high: other limits, such as the range of the row's quantity).
inline std::vector<std::string> beyond_limit_texts(const TMV& r, double low, double high)
{
    std::vector<std::string> texts;
    for (const double bound : {high, low}) {
        if (f_IsUndefined(bound) || !std::isfinite(bound)) continue;
        const double shown = f_ToDisplayUnit(r.Quantity, r.UnitIndex, bound);
        const double step = std::max(0.01, std::fabs(shown) * 0.01);
        texts.push_back(f_RealToStr(bound == high ? shown + step : shown - step));
    }
    return texts;
}
inline std::vector<std::string> beyond_limit_texts(const TMV& r)
{
    return beyond_limit_texts(r, r.MinValue, r.MaxValue);
}

class TRowProbe {
    // The sentence that names F4 on a row it releases, and the state bit
    // of a value whose warning itself says it follows from other inputs.
    static constexpr std::int64_t kMeldF4Releases = 96321;
    static constexpr std::int32_t kStateFollowsOthers = 256;

public:
    explicit TRowProbe(PageJourney& j) : j_(j) {}

    // `text` typed into the row of `page` bound to `rec` and committed; the
    // value the row held goes back in afterwards as the user would type
    // it. range: the quantity's range where the caller knows it (none: the
    // row's limits alone).
    void type(int page, TZahl* rec, std::optional<vx::TRange> range, const std::string& text, bool compute = true)
    {
        TMV* r = j_.row(page, rec);
        if (!r) {
            fault(page, nullptr, text, "the row is not shown");
            return;
        }
        // A row the program fills (a catalogue value) takes typing once F4
        // has released it, as its message says.
        if (f_RowLockState(r->State) != 0 && f_RowLockReleasable(r->State)) {
            P_ActivateElement(CurrentForm, r);
            P_AktiviereAktion(action_code::ToggleProgramMark, true);
            r = j_.row(page, rec);
            if (!r) return;
        }
        // Bit 0 locks the row; a released value the program derives
        // (lock state 2, F4 locks it again) takes typing.
        if (f_RowLocked(r)) {
            ++Locked;
            LockedRows.push_back("page " + std::to_string(page) + ", " + r->Caption);
            key_into_locked(page, r);
            return;
        }
        const std::string caption = r->Caption;
        const double before = rec->Value, lo = r->MinValue, hi = r->MaxValue;
        // The value as the row shows it (a text refused before stays in
        // the field, to be put right).
        const std::string before_text =
            f_IsUndefined(before) ? std::string() : f_RealToStr(f_ToDisplayUnit(r->Quantity, r->UnitIndex, before));
        // A number without unit is written with a blank where the unit
        // stands.
        const auto shown = [r](double x) {
            std::string t = f_FmtValueUnit(r->Quantity, r->UnitIndex, x);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            return t;
        };
        const std::string lo_text = shown(lo), hi_text = shown(hi);
        const double typed = f_FromDisplayUnit(r->Quantity, r->UnitIndex, f_StrToReal(text));

        vx::gTexts.MeldRec = {};
        j_.type(r, text);
        ++Tried;
        const double after = rec->Value;
        const std::string told = vx::gTexts.MeldRec.text;
        const auto same = [](double a, double b) {
            return (f_IsUndefined(a) && f_IsUndefined(b)) ||
                   (!f_IsUndefined(a) && !f_IsUndefined(b) && std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)));
        };
        const bool kept = same(after, before);
        const bool as_typed = !f_IsUndefined(typed) && f_RealEQ(after, typed);
        std::string what;
        if (!kept && (f_IsUndefined(after) || !std::isfinite(after)))
            what = "holds no number";
        else if (!kept && (after < lo - 1e-9 * std::max(1.0, std::fabs(lo)) ||
                           after > hi + 1e-9 * std::max(1.0, std::fabs(hi))))
            what = "holds " + f_RealToStr(after) + " beyond the row's limits";
        else if (!kept && range && !vx::in_range(*range, after))
            what = "holds " + f_RealToStr(after) + " beyond the range of its quantity";
        else if (!as_typed && (told.find(lo_text) == std::string::npos || told.find(hi_text) == std::string::npos))
            what = "not taken as typed, and the message \"" + told + "\" does not name " + lo_text + " and " + hi_text;
        else if (!kept && !as_typed && told.find(shown(after)) == std::string::npos)
            what = "replaced by " + shown(after) + ", which the message \"" + told + "\" does not name";
        else if (told.find("%%") != std::string::npos)
            what = "the message keeps a hole: " + told;
        if (!what.empty()) fault(page, r, text, what + " (before " + f_RealToStr(before) + ", after " + f_RealToStr(after) + ")");
        if (kept) {
            ++Refused;
        } else {
            ++Taken;
            if (compute) computed(page, caption, text, rec, range, lo, hi);
        }
        // The value before, as the user would type it again.
        if (!kept) {
            if (TMV* again = j_.row(page, rec)) j_.type(again, before_text);
            if (!same(rec->Value, before))
                fault(page, nullptr, text, "the value before (" + before_text + ") did not come back");
        }
    }

    // A key typed into a row that takes no typing (one the program fixed, or
    // one its page greys): the warning says why, and how the row is released
    // (F4, what the value follows from, or what to change instead); it is
    // never the bare "cannot be changed" alone, and it has no hole.
    void key_into_locked(int page, TMV* r)
    {
        ++LockedKeys;
        vx::gTexts.MeldRec = {};
        ::P_SetInputStateMeld(r->State | 1);
        const std::string bare = vx::gTexts.MeldRec.text;
        vx::gTexts.MeldRec = {};
        r->P_SetInputStateMeld();
        const std::string told = vx::gTexts.MeldRec.text;
        std::string what;
        if (told.empty())
            what = "a key gives no message";
        else if (told.find("%%") != std::string::npos)
            what = "the message keeps a hole: " + told;
        else if (f_RowLockReleasable(r->State) && told.find(f_MeldText(kMeldF4Releases)) == std::string::npos)
            what = "F4 releases it, which the message \"" + told + "\" does not say";
        else if (told == bare && (r->State & kStateFollowsOthers) == 0)
            what = "the message \"" + told + "\" does not say how the row is released";
        if (!what.empty()) fault(page, r, "a key", what + " (state " + std::to_string(r->State) + ")");
    }

    std::vector<std::string> Faults;
    std::vector<std::string> LockedRows; // rows F4 does not release, one a try
    int Tried = 0, Refused = 0, Taken = 0, Computed = 0, Valid = 0, Locked = 0, LockedKeys = 0;

private:
    // F8 after a taken value: a valid result only with the value in range.
    void computed(int page, const std::string& caption, const std::string& text, const TZahl* rec,
                  std::optional<vx::TRange> range, double lo, double hi)
    {
        j_.compute();
        ++Computed;
        if (!ResultsValid) return;
        ++Valid;
        const double x = rec->Value;
        if (f_IsUndefined(x) || !std::isfinite(x) || x < lo - 1e-9 * std::max(1.0, std::fabs(lo)) ||
            x > hi + 1e-9 * std::max(1.0, std::fabs(hi)) || (range && !vx::in_range(*range, x)))
            Faults.push_back("page " + std::to_string(page) + ", " + caption + ", \"" + text +
                             "\": valid results with " + f_RealToStr(rec->Value));
    }
    void fault(int page, const TMV* r, const std::string& text, const std::string& what)
    {
        Faults.push_back("page " + std::to_string(page) + ", " + (r ? r->Caption : std::string("row")) + ", \"" +
                         text + "\": " + what);
    }
    PageJourney& j_;
};

// The probe's wood stove as a newcomer designs it: 8 kW on 1.5 m of
// connecting piece and 6 m of a double-wall chimney of 150 mm. False when
// the catalogue offers no such stove.
inline bool design_wood_stove(PageJourney& j)
{
    j.open(page_id::Heater, 1);
    j.pick(j.row_by_id(page_id::Heater, 6010), 50);
    j.pick(j.row_by_id(page_id::Heater, 6020), 5);
    if (!pick_line(j.row_by_id(page_id::Heater, 6030), "Kaminofen 8 kW")) return false;
    j.open(page_id::ConnectorProduct, 1);
    j.type(j.row_by_id(page_id::ConnectorProduct, 8210), "150");
    j.open(page_id::ConnectorGeometry, 1);
    j.type(j.row_by_id(page_id::ConnectorGeometry, 8705), "1,5");
    j.open(page_id::ChimneyProduct, 1);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8014), 30002);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8020), 5);
    j.pick(j.row_by_id(page_id::ChimneyProduct, 8050), 2);
    j.type(j.row_by_id(page_id::ChimneyProduct, 8210), "150");
    j.open(page_id::ChimneyGeometry, 1);
    j.type(j.row_by_id(page_id::ChimneyGeometry, 8700), "6");
    return true;
}

} // namespace vx::test
