/*
 * Appends one line of text per section call to gInterimSectionWriters.Calls, in the order the
 * calls arrive. Each writer hands its routine name and its arguments to record, which turns the
 * arguments into text with text_of and stores the finished line. The position y reaches every
 * writer but is neither changed nor recorded, so a section written here takes up no room on the
 * page. The list grows until reset_interim_section_writers replaces it, so a test that compares
 * calls has to reset it first.
 */
#include "printout/interim_section_writers.h"

#include <string>

namespace {
// A bool matches this overload exactly, so flags are recorded as 1 or 0. The char overload
// likewise keeps a kind as its letter, where a conversion to int would record the character code.
std::string text_of(bool b) { return b ? "1" : "0"; }
std::string text_of(std::int32_t n) { return std::to_string(n); }
std::string text_of(char c) { return std::string(1, c); }

template <typename... Args>
void record(const char* routine, const Args&... args)
{
    // The fold below puts a space in front of each argument, from left to right: type 3 with
    // detail true and withTitle false gives "P_PrintResultTypeSection 3 1 0". Without arguments
    // the line is the bare name, with no trailing space.
    std::string line = routine;
    ((line += " " + text_of(args)), ...);
    // The list is shared by the whole program, so calls from different parts of the printout stand
    // in one common sequence.
    vx::gInterimSectionWriters.Calls.push_back(line);
}
} // namespace

void P_PrintResultTypeSection(int&, std::int32_t type, bool detail, bool withTitle) { record("P_PrintResultTypeSection", type, detail, withTitle); }
void P_PrintItemKindResults(char kind, int&) { record("P_PrintItemKindResults", kind); }
void P_PrintTessmarResults(int&, bool withTitle) { record("P_PrintTessmarResults", withTitle); }
void P_PrintIcingNotice(int&) { record("P_PrintIcingNotice"); }
void P_PrintNoticeLists(int&) { record("P_PrintNoticeLists"); }
void P_PrintWarnings(int&) { record("P_PrintWarnings"); }
void P_PrintConceptSection(int&) { record("P_PrintConceptSection"); }
void P_PrintConceptShort(int&) { record("P_PrintConceptShort"); }
void P_PrintEnvironmentSection(int&, bool withTitle) { record("P_PrintEnvironmentSection", withTitle); }
void P_PrintHeatingGasFlues(std::int32_t w, int&, bool withTitle) { record("P_PrintHeatingGasFlues", w, withTitle); }
void P_PrintHeatingGasFlueDesign(std::int32_t w, int&, bool withTitle) { record("P_PrintHeatingGasFlueDesign", w, withTitle); }
void P_PrintHeatExchangerSection(std::int32_t w, int&, bool withTitle) { record("P_PrintHeatExchangerSection", w, withTitle); }
void P_PrintDamperSection(std::int32_t k, int&, bool withTitle) { record("P_PrintDamperSection", k, withTitle); }
void P_PrintInstallationRoomSection(std::int32_t a, int&, bool withTitle) { record("P_PrintInstallationRoomSection", a, withTitle); }
void P_PrintConnectorChimneySection(std::int32_t item, int&, bool withTitle) { record("P_PrintConnectorChimneySection", item, withTitle); }
void P_PrintConnectorChimneyGeometry(std::int32_t item, int&, bool withTitle) { record("P_PrintConnectorChimneyGeometry", item, withTitle); }
void P_PrintChimneyRunSection(std::int32_t run, int&, bool withTitle) { record("P_PrintChimneyRunSection", run, withTitle); }
void P_PrintOutletSection(int&) { record("P_PrintOutletSection"); }
void P_PrintNodeSection(std::int32_t node, int&, bool withTitle) { record("P_PrintNodeSection", node, withTitle); }
void P_PrintOutletRulesSection(int&, bool withTitle) { record("P_PrintOutletRulesSection", withTitle); }
void P_PrintSilencerSection(int&, bool withTitle) { record("P_PrintSilencerSection", withTitle); }
void P_PrintDraughtStabiliserSection(int&, bool withTitle) { record("P_PrintDraughtStabiliserSection", withTitle); }
void P_PrintVevSection(int&, bool withTitle) { record("P_PrintVevSection", withTitle); }
void P_PrintVevCurve(int&) { record("P_PrintVevCurve"); }
void P_PrintNozzleSection(int&, bool withTitle) { record("P_PrintNozzleSection", withTitle); }
void P_PrintSkvSection(int&, bool withTitle) { record("P_PrintSkvSection", withTitle); }
void P_PrintSkvCurve(int&) { record("P_PrintSkvCurve"); }
void P_PrintFlowNoiseResults(int&, bool withTitle) { record("P_PrintFlowNoiseResults", withTitle); }
void P_PrintWallTemperatureSection(int&, bool withTitle) { record("P_PrintWallTemperatureSection", withTitle); }
void P_PrintWerzActualValues(int&, bool withTitle) { record("P_PrintWerzActualValues", withTitle); }
// The recorded arguments keep the order of the parameter list with y left out, here flag before
// withTitle.
void P_PrintPressureProfile(int&, std::int32_t flag, bool withTitle) { record("P_PrintPressureProfile", flag, withTitle); }
