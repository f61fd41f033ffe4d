/*
 * Keeps one pending message, logs each prepared one in the same shared state, and shortens code
 * lists.
 */
#include "texts/interim_messages.h"

#include "core/numbers/number_text.h"

void P_SetMeldById(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args)
{
    vx::gInterimMessages.Prepared.push_back({kind, id, args});
    std::string text = "M" + std::to_string(id);
    for (const std::string& a : args) text += " " + a;
    TMeldRec& m = MeldRec;
    // An appended message adds its text only; kind and title stay those of the first. The append
    // mark is used up by one call.
    if (!m.pending) {
        m.kind = kind;
        m.title = title;
        m.text = text;
    } else if (m.append) {
        m.text += "\r\n" + text;
    }
    m.pending = true;
    m.append = false;
}

std::string f_CompressCodeRuns(const std::string& codes)
{
    if (codes.empty()) return {};
    auto consecutive = [](char a, char b) {
        const int va = f_DigitValue(a), vb = f_DigitValue(b);
        return va >= 0 && vb >= 0 && (vb - va == 1 || va - vb == 1);
    };
    std::string s = codes;
    // Neighbours are compared in codes while dots go into s, so a dotted code still counts for the
    // next test. "12347" becomes "1..47", then "1.47", and ends as "1...4 7".
    for (std::size_t i = 2; i < codes.size(); ++i)
        if (consecutive(codes[i - 1], codes[i]) && consecutive(codes[i - 2], codes[i - 1])) s[i - 1] = '.';
    std::string collapsed;
    for (char c : s)
        if (!(c == '.' && !collapsed.empty() && collapsed.back() == '.')) collapsed += c;
    std::string r(1, collapsed[0]);
    for (std::size_t i = 1; i < collapsed.size(); ++i) {
        const char c = collapsed[i];
        if (r.back() == '.' || c == '.') r += c;
        else r += (i + 1 < collapsed.size() ? ", " : " ") + std::string(1, c);
    }
    std::string out;
    for (char c : r) out += c == '.' ? std::string("...") : std::string(1, c);
    return out;
}
