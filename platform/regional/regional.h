#pragma once
// The regional settings the number and text conversions depend on: read
// from the locale the environment names, not from the C locale, so that a
// toolkit calling setlocale() cannot change how numbers are read and written;
// a test may set them explicitly. Texts are upper-cased through the fixed
// code-page table of core/text, not through these settings.
#include <string>

namespace vx {

struct RegionalSettings {
    // The separator a caller chose explicitly (set_decimal_separator); 0 when
    // none was chosen and the locale of the run decides.
    char chosen_decimal_separator = 0;
    // The separator of the locale the environment names for numbers
    // (LC_ALL, LC_NUMERIC, LANG), read at the first conversion after a reset:
    // 0 not read yet, 1 read and naming no region (nothing, "C", "POSIX").
    char locale_decimal_separator = 0;
    // Without a regional choice the program language decides: German ",",
    // English ".". Set whenever a language's texts are loaded.
    char language_decimal_separator = ',';
    // Within a FixedDecimalSeparator scope: the separator of a file format
    // that does not follow the reader's convention (job answers, exports).
    char fixed_decimal_separator = 0;
    // The short date format ("DD.MM.YYYY"): the system's at start with four
    // year digits (four_digit_year_format), set explicitly by tests.
    std::string short_date_format = "DD.MM.YYYY";
};

inline RegionalSettings gRegional;

// The decimal separator of the locale the environment names for numbers,
// whatever locale the process has set meanwhile; 0 without a regional choice
// (nothing named, "C", "POSIX", "C.UTF-8", or a locale that is not installed).
char system_decimal_separator();

// Written by the number-to-text conversion; the text-to-number conversions
// accept "," and "." alike. In this order: a file format's own separator, an
// explicit choice, the locale's, the program language's.
inline char decimal_separator() noexcept
{
    RegionalSettings& r = gRegional;
    if (r.fixed_decimal_separator) return r.fixed_decimal_separator;
    if (r.chosen_decimal_separator) return r.chosen_decimal_separator;
    if (r.locale_decimal_separator == 0) {
        const char c = system_decimal_separator();
        r.locale_decimal_separator = c ? c : 1;
    }
    return r.locale_decimal_separator != 1 ? r.locale_decimal_separator : r.language_decimal_separator;
}
inline void set_decimal_separator(char c) noexcept { gRegional.chosen_decimal_separator = c; }
// The program language's separator: English "." (language 2), every other ",".
inline void set_language_decimal_separator(int language) noexcept
{
    gRegional.language_decimal_separator = language == 2 ? '.' : ',';
}

// Numbers written while it lives use the separator c, whatever the reader's
// convention: for files whose format fixes it.
class FixedDecimalSeparator {
public:
    explicit FixedDecimalSeparator(char c) noexcept : kept_(gRegional.fixed_decimal_separator)
    {
        gRegional.fixed_decimal_separator = c;
    }
    ~FixedDecimalSeparator() { gRegional.fixed_decimal_separator = kept_; }
    FixedDecimalSeparator(const FixedDecimalSeparator&) = delete;
    FixedDecimalSeparator& operator=(const FixedDecimalSeparator&) = delete;

private:
    char kept_;
};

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
