#include "core/notices/notices.h"

#include <algorithm>

#include "core/context/core_context.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "texts/texts_service.h"

namespace {

bool general_index(int i)
{
    return i >= 0 && i <= 40;
}
bool lvb_index(int network, int kind)
{
    return network >= 1 && network <= 30 && kind >= 1 && kind <= 2;
}

std::string marker(std::int64_t number)
{
    return "/" + std::to_string(number) + "/";
}

bool is_suppressed(const THinweis& h, std::int64_t number)
{
    return h.Suppressed.find(marker(number)) != std::string::npos;
}

// Arguments are ";"-separated fields: joined plainly, an empty argument
// keeping its place once the text has begun.
std::string joined_arguments(const std::vector<std::string>& arguments)
{
    std::string joined;
    for (const auto& a : arguments) {
        if (!joined.empty()) joined += ';';
        joined += a;
    }
    return joined;
}

[[gnu::always_inline]] inline void add(THinweis& h, std::int64_t number, const std::string& joined,
                                      std::int64_t suppressed, bool unique)
{
    if (h.Count >= kHinweisMax) return; // a full list drops further notices silently
    if (unique)
        for (int k = 1; k <= h.Count; ++k)
            if (h.Numbers[k] == number) return;
    ++h.Count;
    h.Numbers[h.Count] = number;
    // The entries past Count are empty (see clear()).
    if (!joined.empty()) h.Arguments[h.Count] = joined;
    if (suppressed > 0) h.Suppressed += marker(suppressed);
}

// Message text of the number with each argument field filling the next "%%".
// Fields are cut only while argument text remains, so a trailing empty
// argument leaves its "%%" standing.
std::string filled_text(std::int64_t number, const std::string& arguments)
{
    std::string text = f_MeldText(number);
    std::string rest = arguments;
    std::size_t from = 0;
    while (!rest.empty()) {
        const std::string field = f_CutToken(rest, ";");
        const auto p = text.find("%%", from);
        if (p == std::string::npos) break;
        text.replace(p, 2, field);
        from = p + field.size();
    }
    return text;
}

std::string list_text(const THinweis& h, bool two)
{
    std::string result;
    for (int k = 1; k <= h.Count; ++k) {
        if (is_suppressed(h, h.Numbers[k])) continue;
        result = f_JoinTexts({result, two ? "\r\n\r\n" : "\r\n", filled_text(h.Numbers[k], h.Arguments[k])});
    }
    return result;
}

// Every list is emptied before each check and run: in place, so that the
// texts keep their storage instead of a fresh record being built and the old
// one freed each time.
// Only add() fills entries, one after the other, so the entries past Count
// are empty already (most lists hold none at all).
void clear(THinweis& h)
{
    for (int k = 1, n = std::clamp(h.Count, 0, kHinweisMax); k <= n; ++k) {
        h.Numbers[k] = 0;
        h.Arguments[k].clear();
    }
    h.Count = 0;
    h.Suppressed.clear();
}

} // namespace

void P_AddHinweis(std::int64_t number, const std::vector<int>& lists, const std::vector<std::string>& arguments,
                  bool flag, std::int64_t suppressed)
{
    // The arguments are joined once for all the lists they go into.
    const std::string joined = joined_arguments(arguments);
    if (!lists.empty() && !general_index(lists.front())) {
        for (THinweis& h : HinweisListen) add(h, number, joined, suppressed, true);
    } else {
        for (int i : lists)
            if (general_index(i)) add(HinweisListen[i], number, joined, suppressed, true);
    }
    // The result page lights its info button until the user reads the
    // notices.
    if (flag) vx::gCoreContext.raiseNoticeSignal();
}

std::string f_HinweisText(int i, bool two)
{
    return general_index(i) ? list_text(HinweisListen[i], two) : std::string();
}

std::string f_AllHinweisText(bool two, std::int32_t excluded)
{
    std::string result;
    std::vector<std::int64_t> written;
    for (int i = 0; i <= 40; ++i) {
        const THinweis& h = HinweisListen[i];
        for (int k = 1; k <= h.Count; ++k) {
            const std::int64_t n = h.Numbers[k];
            if (n == excluded || is_suppressed(h, n)) continue;
            if (std::find(written.begin(), written.end(), n) != written.end()) continue;
            result = f_JoinTexts({result, two ? "\r\n\r\n" : "\r\n", filled_text(n, h.Arguments[k])});
            written.push_back(n);
        }
    }
    return result;
}

std::string f_HinweisExportText(std::int32_t excluded)
{
    // Export lines are data for the job result: joined plainly, and a line is
    // left out only when an earlier line has the same key (or, for the engine,
    // the same text) as a whole, not when its key or text is part of another.
    const THinweis& h = HinweisListen[0];
    std::vector<std::string> items;
    std::vector<std::string> seen;
    for (int k = 1; k <= h.Count; ++k) {
        // Notice numbers run past 32 bits (the draught-diverter notices):
        // the key must carry the whole number or the receiver finds no text.
        const std::int64_t n = h.Numbers[k];
        if (n == excluded || is_suppressed(h, n)) continue;
        std::string line, identity;
        if (vx::gCoreContext.jobEngineMode()) {
            identity = filled_text(n, h.Arguments[k]);
            line = f_MeldText(n + 1000000) + ";" + identity;
        } else {
            identity = "$T_Hinweis_" + std::to_string(n);
            line = ";" + identity;
            if (!h.Arguments[k].empty()) line += ";" + h.Arguments[k];
        }
        const std::string key = vx::cp1252_upper(identity);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        if (!items.empty()) items.push_back("\r\n");
        items.push_back(line);
    }
    return f_JoinPlain(items, false);
}

bool f_HinweisListUsed(int i)
{
    return general_index(i) && HinweisListen[i].Count > 0;
}

bool f_AnyHinweis()
{
    for (int i = 0; i <= 40; ++i)
        if (f_HinweisListUsed(i)) return true;
    return false;
}

void P_ClearAllHinweis()
{
    for (THinweis& h : HinweisListen) clear(h);
}

void P_AddLvbHinweis(int network, int kind, std::int32_t number, const std::vector<std::string>& arguments,
                     std::int32_t suppressed)
{
    if (lvb_index(network, kind))
        add(LvbHinweisListen(network, kind), number, joined_arguments(arguments), suppressed, false);
}

std::string f_LvbHinweisText(int network, int kind, bool two)
{
    return lvb_index(network, kind) ? list_text(LvbHinweisListen(network, kind), two) : std::string();
}

bool f_LvbHinweisUsed(int network, int kind)
{
    return lvb_index(network, kind) && LvbHinweisListen(network, kind).Count > 0;
}

void P_ClearLvbHinweis(int network, int kind)
{
    if (lvb_index(network, kind)) clear(LvbHinweisListen(network, kind));
}

void P_AddObTHinweis(std::int32_t number, const std::vector<std::string>& arguments, std::int32_t suppressed)
{
    add(ObTHinweisListe, number, joined_arguments(arguments), suppressed, true);
}

std::string f_ObTHinweisText(bool two)
{
    return list_text(ObTHinweisListe, two);
}

bool f_ObTHinweisUsed()
{
    return ObTHinweisListe.Count > 0;
}

void P_ClearObTHinweis()
{
    clear(ObTHinweisListe);
}
