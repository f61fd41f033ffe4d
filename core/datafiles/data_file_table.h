#pragma once
// The table of the program's data files and the language codes that name
// their language-dependent variants. Row numbers are fixed identifiers: the
// indexed data files are rows 1 to 12, the line lists the rows above. Rows 18,
// 20 and 21 are unused; row 22 is the user-administration list, written by the
// user administration and only read by the shell.
#include "core/base/arr.h"

#include <string_view>

struct TDataFileRow {
    std::string_view Name;     // name pattern: "XXX" = language code, "##" = country number
    std::string_view SourceExt; // extension of the text source
    std::string_view DataExt;   // extension of the compiled data file
    std::string_view IndexExt;  // extension of the index file; empty for a line list
};

inline constexpr int kFirstIndexedRow = 1;
inline constexpr int kLastIndexedRow = 12;
inline constexpr int kDataFileRows = 22;

inline const Arr<TDataFileRow, 1, kDataFileRows> DataFileTable{{{
    {"vbx_INF_XXX", ".RTF", ".TX$", ".IDX"}, // 1 info texts of one language
    {"vbx_XUPDX", ".RTF", ".TX$", ".IDX"},   // 2 info texts 500..589
    {"vbx_SCH", ".TXT", ".TX$", ".IDX"},     // 3 catalogue 90000..199999
    {"vbx_WRZ", ".TXT", ".TX$", ".IDX"},     // 4 catalogue 200000..299999
    {"vbx_AKL", ".CSV", ".TX$", ".IDX"},     // 5 catalogue 300000..399999
    {"vbx_WTS", ".CSV", ".TX$", ".IDX"},     // 6 catalogue 400000..499999
    {"vbx_NLV", ".CSV", ".TX$", ".IDX"},     // 7 catalogue 500000..599999
    {"vbx_ASD", ".CSV", ".TX$", ".IDX"},     // 8 catalogue 600000..699999
    {"vbx_LSD", ".CSV", ".TX$", ".IDX"},     // 9 catalogue 700000..799999
    {"vbx_SKV", ".CSV", ".TX$", ".IDX"},     // 10 catalogue 800000..899999
    {"vbx_ALD", ".CSV", ".TX$", ".IDX"},     // 11 catalogue 1000000..1099999
    {"vbx_RSS", ".CSV", ".TX$", ".IDX"},     // 12 catalogue 900000..999999
    {"vbx_AWL", ".CSV", ".TX$", ""},         // 13 selection lists
    {"vbx_DLK", ".CSV", ".TX$", ""},         // 14 regional word list
    {"vbx_GDH##", ".CSV", ".TX$", ""},       // 15 place list of one country
    {"vbx_LNG", ".CSV", ".TX$", ""},         // 16 language file
    {"vbx_MLD", ".CSV", ".TX$", ""},         // 17 message catalogue
    {"", "", "", ""},                        // 18 unused
    {"vbx_ZUL", ".TXT", ".TX$", ""},         // 19 approvals
    {"", "", "", ""},                        // 20 unused
    {"", "", "", ""},                        // 21 unused
    {"vbx_ULNBV", ".CSV", ".TX$", ""},       // 22 user administration
}}};

inline constexpr int kLanguageCount = 23;

// In the order of UserCfg.Sprache (1 = "DEU"); the data-file names and the
// language columns of the language file and the message catalogue follow it.
inline const Arr<std::string_view, 1, kLanguageCount> LanguageCodes{{{
    "DEU", "ENG", "FRA", "ITA", "SPA", "POR", "NLD", "DAN", "SVE", "NOR", "GRI", "UNG",
    "POL", "TUR", "RUS", "SLK", "SLO", "CZE", "BUL", "KRO", "ROM", "FIN", "EUR",
}}};
