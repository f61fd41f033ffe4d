/*
 * Turns stored numbers into display text. The forms that take a quantity and unit all end in
 * f_FmtValue, which converts to the display unit before writing the number; the plain float forms
 * write the number as it stands. The unit-bearing forms build on those without a unit.
 */
#include "texts/format/value_format.h"

#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"

#include <cmath>

namespace {
constexpr double kPairTolerance = 1e-9;
constexpr std::uint8_t kPowerQuantity = 11;
} // namespace

std::string f_FmtValue(std::uint8_t quantity, std::uint8_t unit, double value)
{
    return f_RealToStr(f_ToDisplayUnit(quantity, unit, value));
}

std::string f_FmtValueUnit(std::uint8_t quantity, std::uint8_t unit, double value)
{
    return f_FmtValue(quantity, unit, value) + " " + f_UnitName(quantity, unit);
}

std::string f_FmtValueRec(TZahl value) { return f_FmtValue(value.Quantity, value.Unit, value.Value); }

std::string f_FmtValueRecUnit(TZahl value)
{
    std::string s = f_FmtValueRec(value);
    const std::string name = f_UnitName(value.Quantity, value.Unit);
    if (!name.empty()) s += " " + name;
    return s;
}


std::string f_FmtValueRecPair(TZahl a, TZahl b, const std::string& word, bool pairWanted, bool pairForced)
{
    const std::string single = f_FmtValueRecUnit(b);
    if (!pairWanted) return single;
    // NaN-safe: an undefined value fails every comparison.
    const double x = a.Value;
    const double y = b.Value;
    // Zero, negative or undefined on either side rules out a pair: 0 and 5 give only the 5, while
    // 3 and 5 give both. The stored values are compared, before conversion.
    const bool differ = !f_IsUndefined(x) && !f_IsUndefined(y) && x > kPairTolerance && y > kPairTolerance &&
                        std::fabs(x - y) > kPairTolerance;
    // The unit is written once, after b, so both records must share quantity and unit.
    if (differ || pairForced) return f_FmtValueRec(a) + " " + word + " " + single;
    return single;
}

std::string f_FmtFloat(double value) { return f_RealToStr(value); }

std::string f_FmtFloatNonZero(double value)
{
    if (f_RealEQ(value, 0)) return {};
    return f_FmtFloat(value);
}

std::string f_FmtPower(double value) { return f_FmtValueUnit(kPowerQuantity, 1, f_RoundDecimals(2, value)); }

std::string f_DigitCode(std::int32_t code)
{
    switch (code) {
    case 1: return "1";
    case 2:
    case 12: return "2";
    case 3: return "3";
    default: return {};
    }
}

