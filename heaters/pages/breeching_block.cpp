#include "heaters/pages/breeching_block.h"

#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/folders.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "print/print_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kPathSlots = 136;

// The texts of the breeching block, by their number in the text table.
namespace breeching_text {
constexpr int FlueGasMassFlow = 49;        // Flue-gas mass flow
constexpr int FlueGasTemperature = 63;     // Flue-gas temperature
constexpr int Co2Content = 546;            // CO2 content
constexpr int ChimneyWithBreeching = 1587; // Chimney with breeching
constexpr int NominalHeatOutput = 1748;    // Nominal heat output
constexpr int InFrontOfBreeching = 2089;   // In front of the breeching
constexpr int BehindBreeching = 2090;      // Behind the breeching (per flue)
constexpr int HeatGenerator = 2644;        // Heat generator
constexpr int HandedOverValues = 2791;     // Values handed over at the breeching
} // namespace breeching_text

// Where the values handed over at the breeching stand.
namespace breeching_message {
constexpr std::int64_t DirectlyBehindBreeching = 98952;     // (directly behind the breeching)
constexpr std::int64_t ConnectingPieceToBreeching = 98953;  // (connecting piece up to the breeching)
} // namespace breeching_message

// The flue count of the cross-section that carries the flue gas in the
// product of path item a; 0 for an item without product.
int item_channels(std::int32_t a)
{
    const std::int32_t p = f_AKManIndexOfItem(a);
    if (p < 0 || p > 95) return 0;
    return f_AKManQZ(p, f_AKManFlueSection(p));
}

int first_heater_set()
{
    const std::int32_t w = f_WerzSetOfLetter(1);
    return w >= 1 && w <= 30 ? w : -1;
}

double rounded(int decimals, double v) { return f_IsUndefined(v) ? v : f_RoundDecimals(decimals, v); }

// The values of one load of the first heat generator at the item behind
// the breeching. The pressure the connecting piece needs up to the
// breeching is what the required draught at the item's first section holds
// beyond the heat generator's own draught requirement and the supply-air
// requirement.
struct TLoadValues {
    double HeatOutput = Undefiniert; // kW
    double CO2 = Undefiniert;        // -
    double MassFlow = Undefiniert;   // kg/s
    double HeaterTemp = Undefiniert; // K  at the heat generator's outlet
    double SplitTemp = Undefiniert;  // K  directly behind the breeching
    double HeaterPressure = Undefiniert; // Pa the heat generator's draught requirement
    double PipePressure = Undefiniert;   // Pa the connecting piece up to the breeching
};

TLoadValues load_values(int c, int load, std::int32_t item, int set)
{
    TLoadValues v;
    v.HeatOutput = rounded(1, EDaten.WerzE[set].QN[load].Value);
    if (c < 0 || c > 123 || item < 0 || item > 185) return v;
    // Read through a const view: asking must not allocate case storage.
    const TBDaten& b = BDaten;
    const TBer& ber = b.Ber[c];
    const TWerzErgB& heater = ber.WerzErg[1];
    v.HeaterTemp = rounded(1, heater.TW);
    v.HeaterPressure = rounded(1, heater.PW);
    const TAKItemSection& sections = AKItemSections[item];
    if (sections.Anzahl < 1) return v;
    const std::int32_t s = sections.Nr[1];
    if (s < 1 || s > 950) return v;
    const TBA& a = ber.A[s];
    v.CO2 = rounded(3, a.CO2);
    v.MassFlow = a.m;
    v.SplitTemp = rounded(1, a.TE[0]);
    v.PipePressure = rounded(1, a.PZe - heater.PW - heater.ZuluftBedarf);
    return v;
}

std::string power(double kw) { return f_FmtValueUnit(vx::qPower, 1, kw); }
std::string ratio(double r) { return f_FmtValueUnit(vx::qRatio, 2, r); }
std::string mass_flow(double m) { return f_FmtValueUnit(vx::qMassFlow, 1, rounded(4, m)); }
std::string temperature(double k) { return f_FmtValueUnit(vx::qTemperature, 2, k); }
std::string pressure(double pa) { return f_FmtValueUnit(vx::qPressure, 1, pa); }

double sum(double a, double b) { return f_IsUndefined(a) || f_IsUndefined(b) ? Undefiniert : rounded(1, a + b); }

} // namespace

int f_MaxItemChannels()
{
    int most = -1;
    const std::int32_t heaters = std::clamp<std::int32_t>(f_WerzCount(), 0, 30);
    for (std::int32_t w = 1; w <= heaters; ++w)
        for (int i = 1; i <= kPathSlots; ++i) {
            const std::int32_t a = WerzPaths[w].Abgas.Items[i];
            if (a > 0) most = std::max(most, item_channels(a));
        }
    return most;
}

int f_FirstMultiChannelPos()
{
    for (int i = 2; i <= kPathSlots; ++i) {
        const std::int32_t a = WerzPaths[1].Abgas.Items[i];
        if (a > 0 && item_channels(a) > 1) return i;
    }
    return -1;
}

bool f_HasBreechingSplit() { return f_IsEFBCalc() && f_FirstMultiChannelPos() > 1 && f_MaxItemChannels() < 3; }

void P_PrintBreechingResults(int& y)
{
    const int pos = f_FirstMultiChannelPos();
    if (pos < 2) return;
    const std::int32_t item = WerzPaths[1].Abgas.Items[pos];
    const int mode = f_NLCaseMode();
    P_InsertTmfzText(y);
    P_PrintBreechingBlock(y, mode, item, 1);
    P_PrintBreechingBlock(y, mode, item, 2);
}

void P_InsertTmfzText(int& y)
{
    if (f_OutputKind() == 0) return;
    const std::string file = f_LanguageFileName(f_ProgramPath("vbx_tmfz_DEU.txt"));
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle1(y, st[breeching_text::ChimneyWithBreeching], {});
        P_PrintTextFileSection(y, "", file, pass, "", "", "");
    }
}

void P_PrintBreechingBlock(int& y, int mode, int item, int side)
{
    if (f_OutputKind() == 0) return;
    const int set = first_heater_set();
    if (set < 0) return;
    const TWerzE& we = EDaten.WerzE[set];
    // The loads in column order: the minimal load first when there is one;
    // the multi-inlet mode has its nominal case only.
    std::vector<TLoadValues> loads;
    if (mode == 1) {
        loads.push_back(load_values(1, 2, item, set));
    } else {
        for (int load = f_FirstLoadIndex(set); load <= 2; ++load)
            loads.push_back(load_values(mode + (load == 1 ? 1 : 0), load, item, set));
    }
    const int flues = std::max(1, item_channels(item));
    const bool behind = side == 2;
    const std::uint32_t columns = loads.size() > 1 ? 3u : 1u;
    const auto row = [&](int& yy, const std::string& label, auto value, const std::string& suffix = {}) {
        std::string v[2];
        const std::size_t n = std::min<std::size_t>(loads.size(), 2);
        for (std::size_t k = 0; k < n; ++k) v[k] = value(loads[k]);
        if (n > 0) v[n - 1] += suffix;
        P_PrintRow2(yy, label, v[0], v[1], columns, false);
    };
    for (int pass = 1; pass <= 2; ++pass) {
        if (!f_BlockPass(pass, y)) continue;
        P_PrintTitle3(y, st[behind ? breeching_text::BehindBreeching : breeching_text::InFrontOfBreeching]);
        if (we.Kategorie.Code != 80) {
            const std::string kind = "[@F+]" + f_Text1(f_WerzKindCaption(set));
            if (loads.size() > 1)
                P_PrintRow2(y, st[breeching_text::HeatGenerator], "[@F+]" + f_Text1(f_WerzCaption(set)), kind,
                            columns, false);
            else
                P_PrintRow2(y, st[breeching_text::HeatGenerator], kind, "", columns, false);
            P_PrintRule(y, f_TabStopMm(1), f_TabStopMm(4));
            if (we.Kategorie.Code != 100)
                row(y, st[breeching_text::NominalHeatOutput], [](const TLoadValues& l) { return power(l.HeatOutput); });
            row(y, st[breeching_text::Co2Content], [](const TLoadValues& l) { return ratio(l.CO2); });
            row(y, st[breeching_text::FlueGasMassFlow], [&](const TLoadValues& l) {
                return mass_flow(behind && !f_IsUndefined(l.MassFlow) ? l.MassFlow / flues : l.MassFlow);
            });
            row(y, st[breeching_text::FlueGasTemperature],
                [&](const TLoadValues& l) { return temperature(behind ? l.SplitTemp : l.HeaterTemp); });
            row(y, f_SignCaptionOfWerz(set, 0), [&](const TLoadValues& l) {
                return pressure(behind ? sum(l.HeaterPressure, l.PipePressure) : l.HeaterPressure);
            });
            const std::int32_t product = f_AKManIndexOfItem(item);
            const std::string section =
                vx::flue_items::in_table(product) ? f_ProductSectionText(0, f_AKManFlueSection(product), product) : "";
            P_PrintRow1(y, f_WerzKindCaption(set), section, 1, false);
        }
        if (!behind) {
            P_PrintBlankLines(y, 1);
            P_PrintTitle3(y, st[breeching_text::HandedOverValues]);
            row(y, st[breeching_text::FlueGasTemperature],
                [](const TLoadValues& l) { return temperature(l.SplitTemp); },
                " " + f_MeldText(breeching_message::DirectlyBehindBreeching));
            row(y, f_SignCaptionOfWerz(set, 0), [](const TLoadValues& l) { return pressure(l.PipePressure); },
                " " + f_MeldText(breeching_message::ConnectingPieceToBreeching));
        }
        P_PrintBlankLines(y, 1);
    }
}
