#include "platform/ini/ini_file.h"

#include "platform/system/files.h"

#include <vector>

namespace vx::ini {

namespace {

// Ini files of the program stay small; a larger file is not ours.
constexpr std::int64_t kMaxIniBytes = sys::kMaxSettingsFileBytes;

std::string trim(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Section name of a header line, or false.
bool section_of(const std::string& line, std::string& name)
{
    std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    auto close = t.find(']');
    if (close == std::string::npos) return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// Key and value of a value line, or false.
bool entry_of(const std::string& line, std::string& key, std::string& value)
{
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return true;
}

bool load(const std::string& file, std::string& text)
{
    text.clear();
    return sys::read_file_whole(file, text, -1, kMaxIniBytes);
}

} // namespace

std::string fold_case(const std::string& s)
{
    std::string r = s;
    for (char& ch : r) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 32);
        else if (c == 0x9A || c == 0x9C || c == 0x9E) c = static_cast<unsigned char>(c - 16);
        else if (c == 0xFF) c = 0x9F;
        ch = static_cast<char>(c);
    }
    return r;
}

bool read_value(const std::string& file, const std::string& section, const std::string& key,
                std::string& value)
{
    std::string text;
    if (!load(file, text)) return false;
    const std::string want_sec = fold_case(trim(section));
    const std::string want_key = fold_case(trim(key));
    bool in = false;
    for (const std::string& line : split_lines(text)) {
        std::string name, k, v;
        if (section_of(line, name)) {
            in = fold_case(name) == want_sec;
        } else if (in && entry_of(line, k, v) && fold_case(k) == want_key) {
            value = v;
            return true;
        }
    }
    return false;
}

std::string read_string(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& def)
{
    std::string v;
    return read_value(file, section, key, v) ? v : def;
}

bool write_value(const std::string& file, const std::string& section, const std::string& key,
                 const std::string& value)
{
    const std::string sec = trim(section);
    const std::string k = trim(key);
    auto has_break = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (k.empty() || has_break(sec) || has_break(k) || has_break(value) ||
        sec.find(']') != std::string::npos || k.find('=') != std::string::npos || k[0] == '[' ||
        k[0] == ';')
        return false;

    std::string text;
    std::vector<std::string> lines;
    if (load(file, text)) lines = split_lines(text);
    else if (sys::file_size(file) > kMaxIniBytes) return false;

    const std::string want_sec = fold_case(sec);
    const std::string want_key = fold_case(k);
    const std::string entry = k + "=" + value;
    bool in = false;
    std::ptrdiff_t sec_last = -1;  // last line of the section that holds content
    bool done = false;
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, lk, lv;
        if (section_of(lines[i], name)) {
            if (in) break;  // the section ended without the key
            in = fold_case(name) == want_sec;
            if (in) sec_last = static_cast<std::ptrdiff_t>(i);
        } else if (in) {
            if (entry_of(lines[i], lk, lv) && fold_case(lk) == want_key) {
                // The same line again: the file is left alone (settings are
                // written on every access; most writes change nothing).
                if (lines[i] == entry) return true;
                lines[i] = entry;
                done = true;
            } else if (!trim(lines[i]).empty()) {
                sec_last = static_cast<std::ptrdiff_t>(i);
            }
        }
    }
    if (!done) {
        if (sec_last >= 0) {
            lines.insert(lines.begin() + sec_last + 1, entry);
        } else {
            lines.push_back("[" + sec + "]");
            lines.push_back(entry);
        }
    }
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return sys::write_file_atomic(file, out);
}

} // namespace vx::ini
