#pragma once
// The regional settings the number and text conversions depend on. On the
// original platform they came from the operating system; here they are one
// program-wide value that start-up (or a test) sets, independent of the C
// locale, so that a toolkit calling setlocale() cannot change how numbers are
// read and written. Texts are upper-cased through the fixed code-page table of
// core/text, not through these settings.
#include <string>

namespace vx {

struct RegionalSettings {
    // Written by the number-to-text conversion; the text-to-number conversions
    // accept "," and "." alike. German systems use ",".
    char decimal_separator = ',';
    // The short date format ("DD.MM.YYYY"): the system's at start with four
    // year digits (four_digit_year_format), set explicitly by tests.
    std::string short_date_format = "DD.MM.YYYY";
};

inline RegionalSettings gRegional;

inline char decimal_separator() noexcept { return gRegional.decimal_separator; }
inline void set_decimal_separator(char c) noexcept { gRegional.decimal_separator = c; }
inline const std::string& short_date_format() noexcept { return gRegional.short_date_format; }
inline void set_short_date_format(const std::string& f) { gRegional.short_date_format = f; }
// The system's short date format upper-cased; when it then has no "YYYY",
// its first "YY" becomes "YYYY".
std::string four_digit_year_format(const std::string& systemFormat);
// The system's short date format in the "DD.MM.YYYY" notation, from the
// locale the environment names for dates (LC_ALL, LC_TIME, LANG), whatever
// locale the process has set meanwhile. Without a regional choice (nothing
// named, "C", "POSIX", or a locale that is not installed) the fallback.
std::string system_short_date_format(const std::string& fallback = "DD.MM.YYYY");
inline void reset_regional_settings() noexcept { gRegional = RegionalSettings{}; }

} // namespace vx
