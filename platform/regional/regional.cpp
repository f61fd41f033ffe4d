#include "platform/regional/regional.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace vx {

std::string four_digit_year_format(const std::string& systemFormat)
{
    std::string f = systemFormat;
    for (char& c : f)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (f.find("YYYY") != std::string::npos) return f;
    const std::size_t at = f.find("YY");
    if (at != std::string::npos) f.replace(at, 2, "YYYY");
    return f;
}

namespace {
// The locale the environment names for a category, as setlocale() would
// take it.
std::string named_locale(const char* category)
{
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return {};
}
bool regional_choice(const std::string& name)
{
    if (name.empty() || name == "C" || name == "POSIX") return false;
    // "C.UTF-8" and the like only choose the character set.
    return name.rfind("C.", 0) != 0;
}
} // namespace

std::string system_short_date_format(const std::string& fallback)
{
    const std::string name = named_locale("LC_TIME");
    if (!regional_choice(name)) return fallback;
    locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return fallback;
    const char* d = nl_langinfo_l(D_FMT, loc);
    std::string out;
    for (const char* p = d; p && *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'd': case 'e': out += "DD"; break;
        case 'm': out += "MM"; break;
        case 'y': out += "YY"; break;
        case 'Y': out += "YYYY"; break;
        case 'D': out += "MM/DD/YY"; break;
        case 'F': out += "YYYY-MM-DD"; break;
        default: break;
        }
    }
    freelocale(loc);
    return out.empty() ? fallback : out;
}

char system_decimal_separator()
{
    const std::string name = named_locale("LC_NUMERIC");
    if (!regional_choice(name)) return 0;
    locale_t loc = newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return 0;
    // The separators this program writes are single characters of the
    // text's code page; a locale with another radix falls back to ",".
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    const char c = radix && radix[0] && !radix[1] ? radix[0] : ',';
    freelocale(loc);
    return c == '.' || c == ',' ? c : ',';
}

} // namespace vx
