#include "printout/interim_section_writers.h"

#include <string>

namespace {
std::string text_of(bool b) { return b ? "1" : "0"; }
std::string text_of(std::int32_t n) { return std::to_string(n); }
std::string text_of(const std::string& s) { return s; }

template <typename... Args>
void record(const char* routine, const Args&... args)
{
    std::string line = routine;
    ((line += " " + text_of(args)), ...);
    vx::gInterimSectionWriters.Calls.push_back(line);
}
} // namespace

void P_PrintIvsPartTitle(int&, bool blankLinesFirst) { record("P_PrintIvsPartTitle", blankLinesFirst); }
void P_PrintIvsWallLayers(int&) { record("P_PrintIvsWallLayers"); }
void P_PrintIvsSootFire(int&) { record("P_PrintIvsSootFire"); }
void P_PrintIvsInputData(int&) { record("P_PrintIvsInputData"); }
void P_PrintObtPartTitle(int&, bool blankLinesFirst) { record("P_PrintObtPartTitle", blankLinesFirst); }
void P_PrintObtSketch(int&) { record("P_PrintObtSketch"); }
void P_PrintObtResults(int&) { record("P_PrintObtResults"); }
void P_PrintObtNotices(int&) { record("P_PrintObtNotices"); }
void P_PrintObtConditions(int&) { record("P_PrintObtConditions"); }
void P_PrintTrolBlockHeader(int&, bool blankLinesFirst) { record("P_PrintTrolBlockHeader", blankLinesFirst); }
void P_PrintTrolSection(int&, std::int32_t w) { record("P_PrintTrolSection", w); }
void P_PrintBImSchVPartTitle(int&, bool blankLinesFirst) { record("P_PrintBImSchVPartTitle", blankLinesFirst); }
void P_PrintBImSchVSection(int&, bool withTitle) { record("P_PrintBImSchVSection", withTitle); }
void P_PrintAirPartTitle(int&, bool blankLinesFirst) { record("P_PrintAirPartTitle", blankLinesFirst); }
void P_PrintNetworkTitle(int&, std::int32_t a, bool blankLinesFirst) { record("P_PrintNetworkTitle", a, blankLinesFirst); }
void P_PrintNetworkSection(int&, std::int32_t a, bool withTitle) { record("P_PrintNetworkSection", a, withTitle); }
void P_PrintNetworkHeaters(int&, std::int32_t a, bool withTitle) { record("P_PrintNetworkHeaters", a, withTitle); }
void P_PrintNetworkHeatersCat3(int&, std::int32_t a, bool withTitle) { record("P_PrintNetworkHeatersCat3", a, withTitle); }
void P_PrintNetworkOpenings(int&, std::int32_t a) { record("P_PrintNetworkOpenings", a); }
void P_PrintAirDuctPath(int&, std::int32_t a, std::int32_t mode, const std::string&title, std::int32_t s) { record("P_PrintAirDuctPath", a, mode, title, s); }
void P_PrintProtectionGoalNone(int&, std::int32_t a, std::int32_t goal) { record("P_PrintProtectionGoalNone", a, goal); }
void P_PrintProtectionGoal(int&, std::int32_t a, std::int32_t goal, std::int32_t group) { record("P_PrintProtectionGoal", a, goal, group); }
void P_PrintProtectionGoalDetail(int&, std::int32_t a, std::int32_t goal, std::int32_t group, bool withTitle) { record("P_PrintProtectionGoalDetail", a, goal, group, withTitle); }
void P_PrintNetworkNotices(int&, std::int32_t a) { record("P_PrintNetworkNotices", a); }
