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
// The locale the environment names for dates, as setlocale() would take it.
std::string named_time_locale()
{
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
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
    const std::string name = named_time_locale();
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

} // namespace vx
