#pragma once
// The actual values of each heat generator of a multi-inlet installation:
// the flue-gas mass flow, flue-gas temperature and draught at its outlet at
// the operating point the run found, in the load the result summary shows.
// The result page's summary entry and the printed proof take them from here,
// so both show the same figures under the same formula symbols as the
// mass-flow tables and the detail values (m_W,tat, t_W,tat, P_W,tat).
#include <cstdint>
#include <string>

namespace vx {

// The result page's summary entry of these values (its selection code is
// 1000 more, as the result-type list offers it).
inline constexpr std::int32_t kActualValuesEntry = 940;
inline constexpr std::int32_t kActualValuesSelection = 1000 + kActualValuesEntry;

// The codes of the load chosen for the result summary (ResultLoadChoice),
// as its selection list names them.
inline constexpr std::int32_t kSummaryLoadNominal = 1; // nominal heat output
inline constexpr std::int32_t kSummaryLoadLowest = 2;  // lowest heat output

// The remark beside a draught below 0, "Heat generator's positive
// pressure": the heat generator supplies the pressure itself (its fan); the
// flue system may still draw at its junction.
inline constexpr std::int64_t kMeldHeaterOwnPositivePressure = 98520;

// The summary shows the lowest heat output: it is chosen and some heat
// generator of a multi-inlet installation has a minimal load.
bool summary_shows_lowest_load();
// The case whose values the summaries show: the main case of the run, in a
// multi-inlet installation its lowest-output case when that load is shown.
int summary_load_case();
// A run starts the summaries at the nominal heat output.
void reset_summary_load();

// One heat generator's row: its caption and, when it is connected, its
// three values as plain numbers in g/s, degC and Pa (the units stand in
// the column heads). A heat generator without flue gas in the case shows a
// dash in each column, a case without a result the words "not computed".
struct THeaterActualValues {
    std::string Caption;
    bool Connected = false;
    std::string MassFlow, Temperature, Pressure;
    // The shown pressure is below 0: the heat generator pushes its flue
    // gas under positive pressure.
    bool PositivePressure = false;
    // Beside a pressure below 0, in brackets, that it is the heat
    // generator's own; else empty.
    std::string Remark;
};
// Heat generator k (letter number) in case c.
THeaterActualValues heater_actual_values(int c, int k);

} // namespace vx
