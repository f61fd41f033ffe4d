#pragma once
// The regional settings the number and text conversions depend on. On the
// original platform they came from the operating system; here they are one
// program-wide value that start-up (or a test) sets, independent of the C
// locale, so that a toolkit calling setlocale() cannot change how numbers are
// read and written. Texts are upper-cased through the fixed code-page table of
// core/text, not through these settings.
namespace vx {

struct RegionalSettings {
    // Written by the number-to-text conversion; the text-to-number conversions
    // accept "," and "." alike. German systems use ",".
    char decimal_separator = ',';
};

inline RegionalSettings gRegional;

inline char decimal_separator() noexcept { return gRegional.decimal_separator; }
inline void set_decimal_separator(char c) noexcept { gRegional.decimal_separator = c; }
inline void reset_regional_settings() noexcept { gRegional = RegionalSettings{}; }

} // namespace vx
