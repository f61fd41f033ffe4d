#pragma once
// Projects that open but cannot give a result, made by damaging the project
// fixtures (tests/fixtures/projects/) in ways a user or a caller can: a
// flue-gas temperature no appliance has, heat outputs or flue-gas flows of
// zero, a heat generator connected to nothing. And what a reason given for
// such a project must never hold: an unfilled place, a term or text key
// instead of its word, English words in a German text.
#include "core/records/working_records.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace vx::test {

struct TDamage {
    const char* name;
    void (*apply)();
};

namespace detail {
inline void each_load(void (*f)(TWerzE&, int))
{
    const int n = std::clamp(EDaten.E2B.WerzEN, 0, 30);
    for (int w = 1; w <= n; ++w)
        for (int l = 1; l <= 2; ++l) f(EDaten.WerzE[w], l);
}
inline void typed(TZahl& z, double x)
{
    z.Value = x;
    z.State = 0;
}
} // namespace detail

inline const std::vector<TDamage>& project_damages()
{
    static const std::vector<TDamage> damages = {
        {"hot", [] { detail::each_load([](TWerzE& w, int l) { detail::typed(w.TW[l], 5273.0); }); }},
        {"nooutput", [] { detail::each_load([](TWerzE& w, int l) { detail::typed(w.QN[l], 0.0); }); }},
        {"noflow", [] { detail::each_load([](TWerzE& w, int l) { detail::typed(w.mW[l], 0.0); }); }},
        {"loose", [] { EDaten.WerzIstAngeschlossen[1].Code = 1; }},
    };
    return damages;
}

// What is wrong with a reason (UTF-8) shown in the program's language; empty
// when nothing is. german: the program speaks German.
inline std::string reason_fault(const std::string& reason, bool german)
{
    // ".:" is a sentence run into the values of its message line.
    for (const char* hole : {"%%", "%s", "((", "))", "$$", " ?", "-999", ".:"})
        if (reason.find(hole) != std::string::npos) return std::string("holds \"") + hole + "\"";
    // A message id, a text id or a term key in place of its words.
    static const std::regex key(R"((^|[^A-Za-z0-9_])(M[0-9]{4,}|T[0-9]{3,}|S[0-9]{4}|\$[A-Z][A-Za-z]+)($|[^A-Za-z0-9]))");
    if (std::regex_search(reason, key)) return "holds a key";
    static const std::regex english(
        R"((^|[^A-Za-z])(item|section|case|condition|pressure|temperature|velocity|value|valid|missing|the|is|of|and|not|no)($|[^A-Za-z]))",
        std::regex::icase);
    static const std::regex german_words(R"((^|[^A-Za-z])(Abschnitt|Fall|nicht|keine?n?|und|ist|der|die|das)($|[^A-Za-z]))");
    if (german && std::regex_search(reason, english)) return "English in a German reason";
    if (!german && std::regex_search(reason, german_words)) return "German in an English reason";
    return {};
}

} // namespace vx::test
