#include "platform/regional/regional.h"

#include <langinfo.h>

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

std::string system_short_date_format()
{
    const char* d = nl_langinfo(D_FMT);
    if (!d || !*d) return "DD.MM.YYYY";
    std::string out;
    for (const char* p = d; *p; ++p) {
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
    return out.empty() ? std::string("DD.MM.YYYY") : out;
}

} // namespace vx
