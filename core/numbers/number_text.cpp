/*
 * Turns real numbers, 32-bit integers and single digit characters into text and back. Reals are
 * written and read at 12 significant digits, and an undefined value travels as "?" in both
 * directions. Writing uses the regional decimal separator, while reading a real accepts a comma or
 * a point, so that direction does not depend on the regional setting. The public functions share
 * the strict parsers of the unnamed namespace and differ in how much they tidy the text first. A
 * text that is no number comes back as a value or a flag, with no error raised here.
 */
#include "core/numbers/number_text.h"

#include "core/numbers/decimal_digits.h"
#include "core/numbers/numeric.h"
#include "platform/regional/regional.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace vx {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Blanks and control characters at both ends go, as the classic trim did.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// 0..61: digits and ASCII letters; 62..100: the characters 0x81..0xA7 of the
// old DOS code page 850, as CP1252 bytes.
constexpr char kAlphabet[] = "0123456789"
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "abcdefghijklmnopqrstuvwxyz"
                             "\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8"
                             "\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6"
                             "\xF2\xFB\xF9\xFF\xD6\xDC\xF8\xA3\xD8\xD7"
                             "\x83\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA";
// The position of a character is its digit value, so an entry put in or left out would shift the
// ones behind it; the terminating zero is not counted.
static_assert(sizeof kAlphabet - 1 == kDigitAlphabetSize);

// Parses [sign] digits [sep digits] [E [sign] digits] where sep is "," or
// "."; at least one mantissa digit. Returns false when the text is no number;
// an overflow is no number either, an underflow reads as 0.
bool parse_real(std::string_view s, double& out)
{
    std::string plain; // the text in the form from_chars reads (no '+', '.')
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Leading zeros of the whole part are not counted, and frac_zeros stops at the first nonzero
    // digit: "0,0012" gives int_digits 0 and frac_zeros 2. The two serve to place the first
    // significant digit if the conversion runs out of range.
    int int_digits = 0, frac_zeros = 0, mantissa_digits = 0;
    bool leading = true, in_fraction = false, any_nonzero = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            plain += c;
            ++mantissa_digits;
            if (c != '0') any_nonzero = true;
            if (!in_fraction) {
                if (!(leading && c == '0')) {
                    leading = false;
                    ++int_digits;
                }
            } else if (!any_nonzero) {
                ++frac_zeros;
            }
        } else if ((c == ',' || c == '.') && !in_fraction) {
            in_fraction = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (mantissa_digits == 0) return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        bool exp_negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exp_negative = s[i] == '-';
            if (exp_negative) plain += '-';
            ++i;
        }
        const std::size_t first = i;
        for (; i < s.size() && is_digit(s[i]); ++i) {
            plain += s[i];
            // The cap keeps the running value below a million, so a very long exponent cannot
            // overflow it; plain still receives all the digits.
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (i == first) return false;
        if (exp_negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    // A mantissa of zeros is 0 whatever its exponent, so "0E999" is no overflow and "-0" loses its
    // sign.
    if (!any_nonzero) {
        out = 0;
        return true;
    }
    double v = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    // from_chars reports too large and too small alike and leaves v untouched. "1E400" has decade
    // 400 and is refused; "0,001E-400" has decade -400 - 3 = -403 and becomes 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Decade of the first significant digit decides overflow or underflow.
        const long long decade = exponent + (int_digits > 0 ? int_digits - 1 : -(frac_zeros + 1));
        if (decade >= 0) return false;
        v = 0;
    } else if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) {
        return false;
    }
    out = negative ? -v : v;
    return true;
}

// The strict signed 32-bit conversion: [sign] digits, nothing else.
bool parse_int32(std::string_view s, std::int32_t& out)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (!is_digit(s[i])) return false;
        v = v * 10 + (s[i] - '0');
        // Checked at each digit so that v cannot overflow on a long text. The limit lets
        // 2147483648 through because it is valid with a minus sign; the range test after the loop
        // refuses it without one.
        if (v > 2147483648LL) return false;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

} // namespace
} // namespace vx

// Appends to out and leaves its earlier content alone. The special values come first because they
// have no digits to lay out; f_StrToReal reads "?", "NAN", "INF" and "-INF" all back as undefined.
void vx::append_real_text(std::string& out, double x)
{
    if (f_IsUndefined(x)) {
        out += '?';
        return;
    }
    if (std::isnan(x)) {
        out += "NAN";
        return;
    }
    if (std::isinf(x)) {
        out += x > 0 ? "INF" : "-INF";
        return;
    }
    std::string digits;
    int exp = 0;
    bool negative = false;
    if (vx::round_significant12_digits(x, digits, exp, negative)) {
        if (digits.empty()) {
            out += '0';
            return;
        }
    } else {
        // The long way for what the shortcut declines: round first, then expand, and take digits
        // and exponent from the scientific form.
        const double r = f_RoundSignificant(12, x);
        if (r == 0) {
            out += '0';
            return;
        }
        // 15 significant digits, then the trailing zeros go.
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::scientific, 14);
        const char* p = buf;
        negative = *p == '-';
        if (negative) ++p;
        for (; p < res.ptr && *p != 'e'; ++p)
            if (vx::is_digit(*p)) digits += *p;
        // from_chars accepts no plus sign, so the one in "e+20" has to be stepped over; a minus
        // sign is read as part of the number.
        if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exp);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    }

    // Formed in a buffer and appended in one piece: at most 15 digits, 15
    // zeros, a sign, a separator and an exponent.
    const char sep = vx::decimal_separator();
    const std::size_t n = digits.size();
    const char* const d = digits.data();
    char buf[64];
    char* p = buf;
    const auto put = [&p](const char* from, std::size_t count) {
        std::memcpy(p, from, count);
        p += count;
    };
    if (negative) *p++ = '-';
    // exp is the decimal place of the first digit. With a comma as separator, digits "15" and exp
    // 3 give "1500", "1234" and exp 1 give "12,34", "25" and exp -3 give "0,0025". Outside -4..14
    // the exponent form is used: "12" and exp 15 give "1,2E15".
    if (exp >= -4 && exp < 15) {
        if (exp >= 0) {
            const std::size_t int_len = static_cast<std::size_t>(exp) + 1;
            if (n <= int_len) {
                put(d, n);
                std::memset(p, '0', int_len - n);
                p += int_len - n;
            } else {
                put(d, int_len);
                *p++ = sep;
                put(d + int_len, n - int_len);
            }
        } else {
            *p++ = '0';
            *p++ = sep;
            const std::size_t zeros = static_cast<std::size_t>(-exp - 1);
            std::memset(p, '0', zeros);
            p += zeros;
            put(d, n);
        }
    } else {
        *p++ = d[0];
        if (n > 1) {
            *p++ = sep;
            put(d + 1, n - 1);
        }
        *p++ = 'E';
        p = std::to_chars(p, buf + sizeof buf, exp).ptr;
    }
    out.append(buf, p);
}

std::string f_RealToStr(double x)
{
    std::string s;
    vx::append_real_text(s, x);
    return s;
}

// Undefiniert stands for empty text, "?" and whatever parse_real refuses, such as "1.234,5" with
// its second separator. The result is rounded as append_real_text rounds, so further typed digits
// do not survive: "0,1234567890123" becomes 0.123456789012.
double f_StrToReal(std::string_view text)
{
    const std::string_view s = vx::trim(text);
    if (s.empty() || s == "?") return Undefiniert;
    if (std::string_view("-+.,0123456789").find(s.front()) == std::string_view::npos) return Undefiniert;
    double v;
    if (!vx::parse_real(s, v)) return Undefiniert;
    return f_RoundSignificant(12, v);
}

// Lenient reading: blanks and foreign characters are dropped, so "12 kW" gives 12, and a sign
// counts only in front. def is returned when nothing usable remains or the value exceeds 32 bits.
std::int32_t f_StrToIntDef(std::string_view text, std::int32_t def)
{
    std::string s;
    for (char c : text)
        if (c != ' ') s += c;
    if (s.empty() || s == "-") return def;
    const char sep = vx::decimal_separator();
    std::string candidate;
    bool sep_kept = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (vx::is_digit(c))
            candidate += c;
        else if ((c == '+' || c == '-') && i == 0)
            candidate += c;
        else if (c == sep && !sep_kept) {
            // The separator is kept on purpose of the strict parse, which then refuses the text:
            // with a comma as separator "1,5" gives def and not 15.
            candidate += c;
            sep_kept = true;
        }
    }
    std::int32_t v;
    if (candidate.empty() || !vx::parse_int32(candidate, v)) return def;
    return v;
}

// -1 acts as the mark for "no number" and is replaced by the given text; other negative values are
// written as numbers.
std::string f_IntToStrOr(std::int32_t n, std::string_view text)
{
    return n == -1 ? std::string(text) : std::to_string(n);
}

// Blanks are skipped in front only, so "12 " is no integer, nor is a number beyond 32 bits.
bool f_IsInteger(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::int32_t v;
    return vx::parse_int32(text, v);
}

// Unlike f_IsInteger this sets no limit on length or size and allows blanks at both ends; a sign
// without digits fails.
bool f_IsDigitString(std::string_view text)
{
    std::string_view s = vx::trim(text);
    if (s.empty()) return false;
    if (s.front() == '+' || s.front() == '-') s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (!vx::is_digit(c)) return false;
    return true;
}

char f_DigitChar(int i)
{
    if (i < 0 || i >= kDigitAlphabetSize) return '?';
    return vx::kAlphabet[i];
}

// Inverse of f_DigitChar, with upper and lower case apart: 'A' is 10, 'a' is 36. A character
// outside the alphabet, '?' included, gives -1.
int f_DigitValue(char c)
{
    for (int i = 0; i < kDigitAlphabetSize; ++i)
        if (vx::kAlphabet[i] == c) return i;
    return -1;
}

// Consecutive digit characters starting at value k: k = 8 and n = 4 give "89AB". Positions outside
// the alphabet become '?', and n of 0 or less gives an empty text.
std::string f_DigitCharsFrom(int k, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += f_DigitChar(k + i);
    return s;
}
