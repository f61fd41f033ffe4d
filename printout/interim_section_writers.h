#pragma once
// Interim: the section writers of the printout that are not written yet:
// the result lists and notices, the concept, environment, masonry-heater,
// exchanger, damper, room, connecting-piece, chimney, outlet, node and
// accessory sections and the additional results. Each prints nothing and
// records its call as "<routine> <arguments>" so that the composition can be
// followed in tests.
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

// Result lists, notices and warnings.
void P_PrintResultTypeSection(int& y, std::int32_t type, bool detail, bool withTitle);
void P_PrintItemKindResults(char kind, int& y);
void P_PrintTessmarResults(int& y, bool withTitle);
void P_PrintIcingNotice(int& y);
void P_PrintNoticeLists(int& y);
void P_PrintWarnings(int& y);
// Concept and environment.
void P_PrintConceptSection(int& y);
void P_PrintConceptShort(int& y);
void P_PrintEnvironmentSection(int& y, bool withTitle);
// Masonry heater of a heat generator, exchanger, damper, installation room.
void P_PrintHeatingGasFlues(std::int32_t w, int& y, bool withTitle);
void P_PrintHeatingGasFlueDesign(std::int32_t w, int& y, bool withTitle);
void P_PrintHeatExchangerSection(std::int32_t w, int& y, bool withTitle);
void P_PrintDamperSection(std::int32_t k, int& y, bool withTitle);
void P_PrintInstallationRoomSection(std::int32_t a, int& y, bool withTitle);
// Connecting pieces and chimney (AK items), chimney runs.
void P_PrintConnectorChimneySection(std::int32_t item, int& y, bool withTitle);
void P_PrintConnectorChimneyGeometry(std::int32_t item, int& y, bool withTitle);
void P_PrintChimneyRunSection(std::int32_t run, int& y, bool withTitle);
// Outlet and nodes.
void P_PrintOutletSection(int& y);
void P_PrintNodeSection(std::int32_t node, int& y, bool withTitle);
void P_PrintOutletRulesSection(int& y, bool withTitle);
// Flue-gas accessories.
void P_PrintSilencerSection(int& y, bool withTitle);
void P_PrintDraughtStabiliserSection(int& y, bool withTitle);
void P_PrintVevSection(int& y, bool withTitle);
void P_PrintVevCurve(int& y);
void P_PrintNozzleSection(int& y, bool withTitle);
void P_PrintSkvSection(int& y, bool withTitle);
void P_PrintSkvCurve(int& y);
// Additional results.
void P_PrintFlowNoiseResults(int& y, bool withTitle);
void P_PrintWallTemperatureSection(int& y, bool withTitle);
void P_PrintWerzActualValues(int& y, bool withTitle);
void P_PrintPressureProfile(int& y, std::int32_t flag, bool withTitle);
