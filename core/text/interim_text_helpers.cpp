#include "core/text/interim_text_helpers.h"

std::string f_CutToken(std::string& source, std::string_view separator)
{
    if (source.empty()) return {};
    const auto p = separator.empty() ? std::string::npos : source.find(separator);
    if (p == std::string::npos) {
        std::string all;
        all.swap(source);
        return all;
    }
    std::string head = source.substr(0, p);
    source.erase(0, p + separator.size());
    return head;
}

int f_CountSeparators(std::string_view separator, std::string_view text)
{
    const std::string sep = vx::trim_blanks(separator);
    if (sep.empty()) return 0;
    const std::string upperSep = vx::cp1252_upper(sep);
    std::string rest(text);
    int n = 0;
    for (;;) {
        rest = vx::trim_blanks(rest);
        if (rest.empty() || vx::cp1252_upper(rest).find(upperSep) == std::string::npos) break;
        f_CutToken(rest, ";");
        ++n;
    }
    return n;
}

bool f_SameTextUpper(std::string_view a, std::string_view b)
{
    return vx::cp1252_upper(a) == vx::cp1252_upper(b);
}

namespace vx {
namespace {
unsigned char upper(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c == 0x9A) return 0x8A; // s caron
    if (c == 0x9C) return 0x8C; // oe
    if (c == 0x9E) return 0x8E; // z caron
    if (c == 0xFF) return 0x9F; // y diaeresis
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}
} // namespace

std::string cp1252_upper(std::string_view s)
{
    std::string r(s);
    for (auto& ch : r) ch = static_cast<char>(upper(static_cast<unsigned char>(ch)));
    return r;
}

std::string trim_blanks(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return std::string(s);
}
} // namespace vx
