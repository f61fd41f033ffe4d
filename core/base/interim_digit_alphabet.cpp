#include "core/base/interim_digit_alphabet.h"

namespace {
const std::string& alphabet()
{
    static const std::string a = std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") +
                                 "\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6"
                                 "\xF2\xFB\xF9\xFF\xD6\xDC\xF8\xA3\xD8\xD7\x83\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA";
    return a;
}
} // namespace

char f_DigitChar(int n)
{
    const auto& a = alphabet();
    return n >= 0 && n < static_cast<int>(a.size()) ? a[static_cast<std::size_t>(n)] : '?';
}

int f_DigitValue(char c)
{
    auto p = alphabet().find(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}
