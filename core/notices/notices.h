#pragma once
// Notice lists: numbered messages with their "%%" arguments, collected while
// the input is checked and computed, and read back as text by the result
// pages, the printout and the text export. Memory only, never stored.
#include "core/base/arr.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kHinweisMax = 20;

// One notice list.
struct THinweis {
    std::int32_t Count = 0;                    // notices held, 0..20
    Arr<std::int64_t, 1, kHinweisMax> Numbers{}; // message numbers in order of adding
    Arr<std::string, 1, kHinweisMax> Arguments{}; // "%%" arguments joined by ";"
    std::string Suppressed;                    // "/n/" for each suppressed number
};

struct TNoticesState {
    Arr<THinweis, 0, 40> HinweisListen{};          // general lists; list 0 is exported
    Arr2<THinweis, 1, 30, 1, 2> LvbHinweisListen{}; // per combustion-air network and kind
    THinweis ObTHinweisListe{};                    // surface-temperature check
};
inline TNoticesState gNotices;
inline auto& HinweisListen = gNotices.HinweisListen;
inline auto& LvbHinweisListen = gNotices.LvbHinweisListen;
inline THinweis& ObTHinweisListe = gNotices.ObTHinweisListe;

namespace vx {
inline void reset_notices_state()
{
    gNotices = TNoticesState{};
}
} // namespace vx

// Adds to each named general list, or to all 41 when the first index lies
// outside 0..40; raises HinweisSignal by flag, and a flagged notice marks
// NoticePending for the result page. Indices outside 0..40 after
// the first are passed over.
void P_AddHinweis(std::int64_t number, const std::vector<int>& lists, const std::vector<std::string>& arguments,
                  bool flag, std::int64_t suppressed);
std::string f_HinweisText(int i, bool two);
std::string f_AllHinweisText(bool two, std::int32_t excluded);
std::string f_HinweisExportText(std::int32_t excluded);
bool f_HinweisListUsed(int i);
bool f_AnyHinweis();
void P_ClearAllHinweis();

// Combustion-air lists: network 1..30, kind 1..2; no duplicate test. Calls
// outside the ranges do nothing (the text is empty, the list unused).
void P_AddLvbHinweis(int network, int kind, std::int32_t number, const std::vector<std::string>& arguments,
                     std::int32_t suppressed);
std::string f_LvbHinweisText(int network, int kind, bool two);
bool f_LvbHinweisUsed(int network, int kind);
void P_ClearLvbHinweis(int network, int kind);

void P_AddObTHinweis(std::int32_t number, const std::vector<std::string>& arguments, std::int32_t suppressed);
std::string f_ObTHinweisText(bool two);
bool f_ObTHinweisUsed();
void P_ClearObTHinweis();
