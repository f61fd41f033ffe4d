#pragma once
// Interim: the section writers of the printout that are not written yet:
// the free-standing flue, surface-temperature, masonry-heater and
// outlet-distance parts and the combustion-air part. Each prints nothing and records its call as
// "<routine> <arguments>" so that the composition can be followed in tests.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimSectionWriters {
    std::vector<std::string> Calls;
};
inline TInterimSectionWriters gInterimSectionWriters;
inline void reset_interim_section_writers() { gInterimSectionWriters = TInterimSectionWriters{}; }
} // namespace vx

// Free-standing flue part.
void P_PrintIvsPartTitle(int& y, bool blankLinesFirst);
void P_PrintIvsWallLayers(int& y);
void P_PrintIvsSootFire(int& y);
void P_PrintIvsInputData(int& y);
// Surface-temperature part.
void P_PrintObtPartTitle(int& y, bool blankLinesFirst);
void P_PrintObtSketch(int& y);
void P_PrintObtResults(int& y);
void P_PrintObtNotices(int& y);
void P_PrintObtConditions(int& y);
// Masonry-heater part.
void P_PrintTrolBlockHeader(int& y, bool blankLinesFirst);
void P_PrintTrolSection(int& y, std::int32_t w);
// Outlet-distance part.
void P_PrintBImSchVPartTitle(int& y, bool blankLinesFirst);
void P_PrintBImSchVSection(int& y, bool withTitle);
// Combustion-air part.
void P_PrintAirPartTitle(int& y, bool blankLinesFirst);
void P_PrintNetworkTitle(int& y, std::int32_t a, bool blankLinesFirst);
void P_PrintNetworkSection(int& y, std::int32_t a, bool withTitle);
void P_PrintNetworkHeaters(int& y, std::int32_t a, bool withTitle);
void P_PrintNetworkHeatersCat3(int& y, std::int32_t a, bool withTitle);
void P_PrintNetworkOpenings(int& y, std::int32_t a);
void P_PrintAirDuctPath(int& y, std::int32_t a, std::int32_t mode, const std::string& title, std::int32_t s);
void P_PrintProtectionGoalNone(int& y, std::int32_t a, std::int32_t goal);
void P_PrintProtectionGoal(int& y, std::int32_t a, std::int32_t goal, std::int32_t group);
void P_PrintProtectionGoalDetail(int& y, std::int32_t a, std::int32_t goal, std::int32_t group, bool withTitle);
void P_PrintNetworkNotices(int& y, std::int32_t a);
