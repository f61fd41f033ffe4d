/*
 * Decides which norm, options and checks apply, by combining the settings records with the
 * calculation method, the installation kind and the state of the installation. The eight norm-code
 * predicates are the base: the series predicates are built from them, and parts of the pressure
 * checks and mode hints rest on them. P_CollectModeHints packs the hints that apply into one
 * string and P_ModeHintTexts takes it apart again, so both must keep to the same separators.
 * Questions that go through f_PositivePressureOperation may refresh the stored Betriebsweise code
 * on the way.
 */
#include "calc/predicates/norm_options.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "texts/captions/mode_texts.h"
#include "texts/messages/messages.h"

#include <cstdlib>
#include <string_view>

namespace {
// The norm lists of the settings distinguish domestic [1] and industrial [2]
// installations; everything not industrial is calculated as domestic.
bool industrial() { return f_IsIndustrial(); }
int efb(int i) { return CommonData2.NormEFB[i].Code; }
int mfb(int i) { return CommonData2.NormMFB[i].Code; }
} // namespace

// Method, installation kind and code must all agree. A code that stays in the settings for the
// other method or kind therefore has no effect on the current calculation.
bool f_NormEFB111() { return f_IsEFBCalc() && !industrial() && efb(1) == 111; }
bool f_NormMFB112() { return f_IsMFBCalc() && !industrial() && mfb(1) == 112; }
bool f_NormEFB121() { return f_IsEFBCalc() && industrial() && efb(2) == 121; }
bool f_NormMFB122() { return f_IsMFBCalc() && industrial() && mfb(2) == 122; }
bool f_NormEFB221() { return f_IsEFBCalc() && industrial() && efb(2) == 221; }
bool f_NormMFB222() { return f_IsMFBCalc() && industrial() && mfb(2) == 222; }
bool f_NormEFB211() { return f_IsEFBCalc() && !industrial() && efb(1) == 211; }
bool f_NormMFB212() { return f_IsMFBCalc() && !industrial() && mfb(1) == 212; }

bool f_NormSeries1() { return f_NormEFB111() || f_NormMFB112() || f_NormEFB121() || f_NormMFB122(); }
bool f_NormSeries2() { return f_NormEFB211() || f_NormMFB212() || f_NormEFB221() || f_NormMFB222(); }
// Asks just the codes of the method in use, where f_NormSeries1 asks all four of the series.
bool f_NormSeries1Chosen()
{
    return f_IsEFBCalc() ? (f_NormEFB111() || f_NormEFB121()) : (f_NormMFB112() || f_NormMFB122());
}
bool f_NormSeries1Chosen2() { return f_NormSeries1Chosen(); }
// Also true when no code of either series matches, so it is not the same question as
// f_NormSeries2.
bool f_NotNormSeries1() { return !f_NormSeries1Chosen(); }
bool f_NormIndustrialSeries2() { return f_IsEFBCalc() ? f_NormEFB221() : f_NormMFB222(); }

// A running job brings its own choice, which takes precedence over the project's setting.
bool f_UseEN133842Draft()
{
    if (vx::gEngineContext.automatRunning()) return vx::gEngineContext.jobDraft2013();
    return f_ProjectUsesEN133842Draft();
}
// Reads the domestic codes directly, without asking for method or installation kind; either
// second-series code is enough for the switch to count.
bool f_ProjectUsesEN133842Draft()
{
    return (mfb(1) == 212 || efb(1) == 211) && CommonData2.UseEN133842Entwurf2013.Code == 2;
}

// The setting is kept per installation kind, so the index has to follow the kind: 1 domestic, 2
// industrial. f_AnlagenNormOn and f_AnlagenNormOnAlt split the answer by country edition and never
// hold together.
bool f_AnlagenNormUsed()
{
    return (f_IsDomestic() && CommonData2.UseAnlagenNorm[1].Code == 2) ||
           (f_IsIndustrial() && CommonData2.UseAnlagenNorm[2].Code == 2);
}
bool f_AnlagenNormOn() { return f_AnlagenNormUsed() && !vx::gEngineContext.countryEdition(); }
bool f_AnlagenNormOnAlt() { return f_AnlagenNormUsed() && vx::gEngineContext.countryEdition(); }

bool f_NegativePressureSystem() { return !f_PositivePressureOperation(); }

// The domestic second-series codes 211 and 212 do not qualify here, while the industrial ones 221
// and 222 do. A single appliance with positive pressure is enough to refuse.
bool f_NegPressureNormOK()
{
    const bool norm = f_IsEFBCalc() ? (f_NormEFB111() || f_NormEFB121() || f_NormEFB221())
                                    : (f_NormMFB112() || f_NormMFB122() || f_NormMFB222());
    return norm && !f_AnyHeaterPositivePressure() && !f_PositivePressureOperation();
}

bool f_PosPressureNormSeries2() { return f_NormSeries2() && f_PositivePressureOperation(); }

bool f_MultiPosPressure()
{
    return f_WerzCount() > 1 && f_AnyHeaterPositivePressure() && f_ConnectedWerzCount() > 1;
}

// Besides several connected appliances and a source of positive pressure, this needs a suitable
// air routing and an expert choice; code -1 means that none applies and turns the check off.
bool f_OperatingPressureCheck()
{
    return f_WerzCount() > 1 && (f_AnyHeaterPositivePressure() || f_VEVChosen()) && f_ConnectedWerzCount() > 1 &&
           (f_IsLuftfuehrung21() || f_IsLuftfuehrung26() || f_IsLuftfuehrung22To25()) &&
           CommonData1.GutachterMaxBetriebsdruckAuswahl.Code != -1;
}
bool f_OperatingPressureResult() { return f_OperatingPressureCheck(); }

// Betriebsweise.Code is compared as stored, without the refresh f_PositivePressureOperation makes.
bool f_BackflowCheck()
{
    return f_WerzCount() > 1 && (f_AnyHeaterPositivePressure() || f_VEVChosen()) && f_ConnectedWerzCount() > 1 &&
           f_CalcMinLoadCases() && EDaten.KonzepE.Betriebsweise.Code == 2;
}

bool f_ShowFlowNoise() { return CommonData3.DispErgStroemungsrauschen.Code == 2 || f_IsIndustrial(); }
bool f_ShowFlowNoise2() { return f_ShowFlowNoise(); }

// Looks at the first appliance alone, whereas f_WerzActualValuesNeg requires that no appliance has
// positive pressure. An appliance that fails the first question can therefore still block the
// second.
bool f_WerzActualValuesPos()
{
    return f_IsEFBCalc() && f_FirstHeaterPositivePressure() && !vx::gEngineContext.edition90() &&
           EDaten.WerzE[1].Vaillant.Text != "1";
}
bool f_WerzActualValuesNeg()
{
    return f_IsEFBCalc() && !f_AnyHeaterPositivePressure() && EDaten.WerzE[1].Vaillant.Text != "1";
}
bool f_ShowWerzActualValuesEFB()
{
    return f_IsEFBCalc() && CommonData3.DispErgWerzTatWerteEFB.Code == 2 &&
           (f_WerzActualValuesPos() || f_WerzActualValuesNeg());
}
bool f_ShowWerzActualValuesMFB() { return f_IsMFBCalc() && CommonData3.DispErgWerzTatWerteMFB.Code == 2; }

// Two switches can each bring the rule in: one for wet operation, one for load index 1 in the
// case. Wet operation is asked only when its switch is on, which matters because f_WetOperation
// may update the stored code.
bool f_UseWminRule(int c)
{
    if (f_IsIndustrial()) return false;
    return (CommonData3.UseWminNachDIN4705A1.Code == 2 && f_WetOperation(c)) ||
           (CommonData3.UseWminNachSVA.Code == 2 && f_CaseLoadIndex(c, 1) == 1);
}

// Entries are added in a fixed order, which is also the order of the texts shown. The mode text
// and the closing entry are added only around existing hints, so a calculation without hints gives
// an empty list.
void P_CollectModeHints(std::string& list)
{
    list.clear();
    auto add = [&](const std::string& entry) {
        if (!list.empty()) list += ';';
        list += entry;
    };
    const int lf = EDaten.KonzepE.Luftfuehrung.Code;
    const bool series1Multi = f_NormMFB112() || f_NormMFB122();
    if (series1Multi || f_NormMFB212() || f_NormMFB222()) {
        if (series1Multi && (lf == 21 || lf == 22 || lf == 26)) add("100102");
        if (f_WerzFanMixed()) add("100103");
        if (f_WARaumCount() > 1 && f_AnyLvbEntryAssigned()) add("100114");
        if (f_WARaumCount() > 1 && f_NLVActive()) add("100105");
    }
    if (lf != 21) {
        // Height of all chimney sections against the height of the common
        // part above the last strand joint.
        const double total = f_SchoTotalHeight(-1), common = f_SchoListHeightSum();
        // Both heights must be defined, as a difference with the undefined marker would mean
        // nothing. Heights of 20 and 6 differ by 14, above 12.5, and give an entry with that
        // difference as its value.
        if (!f_IsUndefined(total) && !f_IsUndefined(common) && f_RealGT(total - common, 12.5))
            add("100109," + f_RealToStr(total - common));
    }
    if (f_AnyWerzIs100()) add(f_IsSingleWerz() ? "100106" : "100107");
    if (!list.empty()) list = f_ModeSelectionText() + ";" + list + ";100999";
}

// Splits the list at ";" and each entry at its first comma only, so a value that itself contains a
// comma stays whole: "100109,14,2" gives id 100109 and value "14,2".
void P_ModeHintTexts(std::string& text)
{
    std::string list;
    P_CollectModeHints(list);
    text.clear();
    // The views point into list, which must stay unchanged until the loop ends.
    std::string_view rest = list;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        const std::string_view entry = rest.substr(0, semi);
        rest = (semi == std::string_view::npos) ? std::string_view{} : rest.substr(semi + 1);
        const auto comma = entry.find(',');
        const std::string id(entry.substr(0, comma));
        const std::string value(comma == std::string_view::npos ? std::string_view{} : entry.substr(comma + 1));
        // atoll would accept leading digits and ignore the rest, so an id that is not a number has
        // to be dropped before it.
        if (!f_IsDigitString(id)) continue;
        const long long n = std::atoll(id.c_str());
        if (n <= 0) continue;
        std::string t = f_MeldText(n);
        // The search goes on behind the inserted value, so a "%%" inside the value is not replaced
        // again and the loop comes to an end.
        for (auto p = t.find("%%"); p != std::string::npos; p = t.find("%%", p + value.size()))
            t.replace(p, 2, value);
        if (!text.empty()) text += "////";
        text += t;
    }
}

double f_GutachterMaxPressure() { return CommonData1.GutachterMaxBetriebsdruck.Value; }
bool f_GutachterWerzConstMass(int) { return CommonData1.GutachterWerzKonstMass.Code == 2; }
