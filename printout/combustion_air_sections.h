#pragma once
// The combustion-air part of the printout: per installation room its
// network with the rooms, the appliances, the air paths, openings, exhaust
// appliances and tilted windows, the results of both protection goals and
// the notices.
#include <cstdint>
#include <string>

void P_PrintAirPartTitle(int& y, bool blankLinesFirst);
void P_PrintNetworkTitle(int& y, std::int32_t a, bool blankLinesFirst);
void P_PrintNetworkSection(int& y, std::int32_t a, bool withTitle);
void P_PrintNetworkSectionCanvas(int& y, std::int32_t a, bool withTitle);
void P_PrintNetworkSectionReport(int& y, std::int32_t a, bool withTitle);

void P_PrintNetworkHeaters(int& y, std::int32_t a, bool withTitle);
void P_PrintNetworkHeatersCat3(int& y, std::int32_t a, bool withTitle);

void P_PrintNetworkOpenings(int& y, std::int32_t a);
// path 1 supply, 2 exhaust, 3 the air path of the air-routing system;
// c the window-kind digit of the end openings.
void P_PrintAirDuctPath(int& y, std::int32_t a, std::int32_t path, const std::string& title, std::int32_t c);
// The title is that of the air kind whatever the caller passes.
void P_PrintPathFan(int& y, std::int32_t a, std::int32_t path, const std::string& title);
void P_PrintAirOpenings(int& y, std::int32_t a);
void P_PrintAirOpeningsCat3(int& y, std::int32_t a);
void P_PrintExhaustAppliances(int& y, std::int32_t a);
void P_PrintExhaustAppliancesCat3(int& y, std::int32_t a);
// mode 1 the room's tilted windows, 2 an opening calculated as a tilted
// window; compact rows put the text in the second column.
void P_PrintTiltWindows(int& y, std::int32_t mode, std::int32_t a, bool compact, std::int32_t r);

void P_PrintProtectionGoalNone(int& y, std::int32_t a, std::int32_t goal);
void P_SetProtectionGoalTabStops();
void P_PrintProtectionGoal(int& y, std::int32_t a, std::int32_t goal, std::int32_t group);
void P_PrintProtectionGoalDetail(int& y, std::int32_t a, std::int32_t goal, std::int32_t group, bool withTitle);
void P_PrintNetworkNotices(int& y, std::int32_t a);
