#include "calc/results/heater_actual_values.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/result_rows.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/units/units.h"
#include "texts/format/value_format.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"

namespace {
constexpr int kHeatGeneratorText = 2644; // the heat generator (singular of the program's term)

// What a column shows where the heat generator has no value.
constexpr const char* kNoValue = "-";
} // namespace

namespace vx {

bool summary_shows_lowest_load()
{
    return ResultLoadChoice.Code == kSummaryLoadLowest && f_IsMFBCalc() && f_AnyWerzMinLoad();
}

int summary_load_case()
{
    return f_NLCaseMode() + (summary_shows_lowest_load() ? 1 : 0);
}

void reset_summary_load() { ResultLoadChoice.Code = kSummaryLoadNominal; }

THeaterActualValues heater_actual_values(int c, int k)
{
    THeaterActualValues v;
    v.Caption = f_Text1(st[kHeatGeneratorText]) + " " + std::string(1, f_DigitChar(k));
    v.Connected = f_WerzIsConnected(k);
    if (!v.Connected || c < 0 || c > 123) return v;
    if (case_not_computed(c)) {
        v.MassFlow = not_computed_words();
        return v;
    }
    const TBer& b = BDaten.Ber[c];
    // The computed mass flow as the run graded it (kg/s, 4 decimals): the
    // value the mass-flow tables show as m_W,tat.
    const double mass = b.MWerzTat[k];
    const double kelvin = b.WerzErg[k].TW;
    const double pressure = b.WerzErg[k].PW;
    // A case that was not run (the lowest output where the run left it
    // out) or a heat generator that does not fire in it has no figures:
    // dashes, not 0 g/s at -273 degC. A heat generator that fires and gets
    // no flow shows its 0 g/s, as the mass-flow tables grade it.
    const bool noGas = !f_CaseActive(c) || !f_WerzActiveInCase(c, k) || (!f_IsUndefined(kelvin) && kelvin <= 0);
    const auto shown = [noGas](double x, int decimals, double scale) -> std::string {
        if (noGas || f_IsUndefined(x)) return kNoValue;
        return f_FmtFloat(f_RoundDecimals(decimals, x) * scale);
    };
    // The mass flow rounded in kg/s, shown in g/s.
    v.MassFlow = shown(mass, 4, 1000);
    v.Temperature = shown(f_IsUndefined(kelvin) ? kelvin : kelvin - kCelsiusZero, 1, 1);
    v.Pressure = shown(pressure, 1, 1);
    v.PositivePressure = !noGas && !f_IsUndefined(pressure) && f_RoundDecimals(1, pressure) < 0;
    if (v.PositivePressure) v.Remark = "(" + f_MeldText(kMeldHeaterOwnPositivePressure) + ")";
    return v;
}

} // namespace vx
