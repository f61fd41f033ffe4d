#pragma once
// Sections of the calculation printout that follow the heat generators: the
// masonry heater with its fire chamber and the design data of its heating-
// gas flues, the heat exchanger behind a heat generator, the flue-gas
// damper and the installation room of a combustion-air network.
#include <cstdint>

void P_PrintHeatingGasFlues(std::int32_t w, int& y, bool withTitle);
void P_PrintHeatingGasFlueDesign(std::int32_t w, int& y, bool withTitle);
void P_PrintHeatExchangerSection(std::int32_t w, int& y, bool withTitle);
void P_PrintDamperSection(std::int32_t w, int& y, bool withTitle);
void P_PrintInstallationRoomSection(std::int32_t a, int& y, bool withTitle);
