#include "chimney/outlet_rules.h"

#include "core/numbers/numeric.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cstdio>

namespace {

TBImschV& rules_rec() { return EDaten.KonzepE.BImSchVE; }
double qf() { return rules_rec().QFGesamt.Value; }
std::int32_t fuel_group() { return rules_rec().Brennstoffgruppe.Code; }
std::int32_t pitch() { return rules_rec().Dachneigung.Code % 1000; }
bool confirmed(const TAuswahlCode& c) { return c.Code == 2; }

// Applies f to the singular and the plural part of a text separately.
template <class F>
std::string per_part(const std::string& text, F f)
{
    const auto bar = text.find('|');
    if (bar == std::string::npos) return f(text);
    return f(text.substr(0, bar)) + "|" + f(text.substr(bar + 1));
}


// Entry filled and lower-cased, then joined to further parts by a blank; an
// empty part is left out.
std::string join_blank(const std::string& a, const std::string& b)
{
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

} // namespace

namespace vx {

std::string outlet_fill_lower(const std::string& text, const std::string& value)
{
    return per_part(text, [&](std::string s) {
        replace_all(s, "%%", value);
        return f_LowerFirst(s);
    });
}

std::string outlet_height_value_text(double h)
{
    const double x = f_RoundDecimals(2, h);
    if (f_IsUndefined(x)) return f_FmtValueUnit(1, 1, x);
    if (f_RealLT(x, 1)) return f_FmtValueUnit(1, 2, x);
    // Always two decimals and a point, as the other fixed heights of these
    // sentences ("1.00 m", "2.30 m") are written. Cutting the last character
    // of a four-digit text would turn 12.36 m into "12.3 m".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return std::string(buf) + " m";
}

} // namespace vx

bool f_BImSchVProofActive() { return f_RealGT(rules_rec().QNGesamt.Value, 0); }

std::int32_t f_RoofClass()
{
    const std::int32_t p = pitch();
    if (p <= 0) return 1;
    return p <= 20 ? 2 : 3;
}

std::int32_t f_RoofClassAtLeast2() { return pitch() < 20 ? 2 : 3; }

bool f_HeatInputBelow1MW() { return f_RealGE(qf(), 0) && f_RealLT(qf(), 1000); }
bool f_HeatInput1To10MW() { return f_RealGE(qf(), 1000) && f_RealLT(qf(), 10000); }
bool f_HeatInputFrom10MW() { return f_RealGE(qf(), 10000); }

bool f_OutletCaseA() { return (fuel_group() == 1 && f_RealLT(qf(), 1000)) || f_RealGE(qf(), 1000); }
bool f_OutletCaseB() { return fuel_group() == 1 && f_RealLT(qf(), 1000); }
bool f_OutletCaseC() { return fuel_group() == 1 && rules_rec().Dachneigung.Code == 1000; }
bool f_OutletCaseG() { return fuel_group() == 1 && (rules_rec().Dachneigung.Code != 1000 || f_RealLE(qf(), 200)); }
bool f_OutletCaseD() { return pitch() > 0 && fuel_group() == 1 && f_RealLT(qf(), 1000); }
bool f_OutletCaseE() { return f_RoofClass() <= 2 && f_RealGE(qf(), 1000); }
bool f_IsFuelGroup1() { return fuel_group() == 1; }
bool f_OutletCaseF() { return (fuel_group() == 1 || fuel_group() == 2) && f_RealGE(qf(), 1000); }
bool f_LargeHeatInput() { return f_RealGE(qf(), 10000); }
bool f_SolidFuelFrom1MW() { return fuel_group() == 1 && f_RealGE(qf(), 1000); }
bool f_OtherFuelBelow1MW() { return fuel_group() == 2 && f_RealLT(qf(), 1000); }

bool f_AnyOldOutletCase()
{
    const bool any = f_OutletCaseA() || f_OutletCaseD() || f_IsFuelGroup1() || f_OutletCaseF();
    return any && !f_OtherFuelBelow1MW() && !f_SolidFuelFrom1MW() && !f_LargeHeatInput();
}

bool f_RoofTriangleUsed()
{
    return rules_rec().BImSchV_2010.Code == 2 && f_BImSchVProofActive() && f_AnyOldOutletCase();
}

bool f_GableWidthUsed() { return f_RoofTriangleUsed() && f_OutletCaseE(); }

double f_RidgeRise(double x)
{
    const double g = rules_rec().Giebelbreite.Value;
    if (!f_OutletCaseE() || !f_RealGT(g, 0)) return 0;
    return f_RoundDecimals(2, f_TanDeg(x) * g / 2);
}

double f_RidgeRiseActual() { return f_RidgeRise(pitch()); }
double f_RidgeRise20() { return f_RidgeRise(20); }

double f_OldRuleRequiredHeight()
{
    // From 1 MW the outlet must clear the ridge by 3 m; below, a flat roof
    // needs 1 m and a pitched one 0.4 m. A roof flatter than 20 degrees is
    // measured against a 20-degree roof over the same gable.
    double allowance = 0.4;
    if (f_HeatInput1To10MW() || f_HeatInputFrom10MW())
        allowance = 3;
    else if (f_RoofClass() == 1)
        allowance = 1;
    return f_RidgeRise20() + allowance - f_RidgeRiseActual();
}

double f_OldRuleRadius()
{
    const double n = f_RealInt(qf() / 50 - 1e-9);
    double r = f_RoundDecimals(0, 2 * n + 15);
    if (f_RealLT(r, 15)) r = 15;
    if (f_RealGT(r, 40)) r = 40;
    return r;
}

bool f_BImSchV2021InputsComplete()
{
    const TBImschV& b = rules_rec();
    const bool at = !f_IsUndefined(b.At_Abstand.Value), af = !f_IsUndefined(b.Af_Abstand.Value),
               a = !f_IsUndefined(b.A_Abstand.Value), h1 = !f_IsUndefined(b.h1_Abstand.Value);
    if (b.BauseitigeWerte.Code == 2) return at && af && a && h1;
    switch (b.calAuswahl2021.Code) {
    case 1: return at;
    case 2: return af;
    case 3: return a;
    default: return h1;
    }
}

void P_MarkOutletDetailStale() { rules_rec().DeteilUber.Code = 1; }

void P_ResetBImSchV2021Checks()
{
    TBImschV& b = rules_rec();
    b.DeteilUber.Code = 1;
    b.DachneigungKalk.Code = b.Dachneigung.Code;
    b.At_Abstand.Value = Undefiniert;
    b.Af_Abstand.Value = Undefiniert;
    b.A_Abstand.Value = Undefiniert;
    b.h1_Abstand.Value = Undefiniert;
    for (TAuswahlCode* c : {&b.H_UeFirstOK, &b.AF_FirstnahOK, &b.a_DachKleiner20, &b.At_AbstandOK,
                            &b.Af_AbstandOK, &b.h1_AbstandOK})
        c->Code = 1;
}

void P_ResetWindowCheck() { rules_rec().H_UeFensterOk.Code = 1; }

// ---- requirement sentences and verdicts --------------------------------------

std::string P_RoofClassText() { return vx::text(f_RoofClass() == 1 ? 858 : 1006); }
std::string P_RoofClassText2() { return vx::text(f_RoofClass() == 1 ? 1200 : 1198); }

std::int32_t f_TopicRoofHeight() { return 17004 + f_RoofClass(); }
std::int32_t f_TopicRidgeHeight2021() { return f_RoofClassAtLeast2() == 2 ? 17033 : 17034; }
std::int32_t f_TopicNearRidge() { return f_RoofClassAtLeast2() == 2 ? 17036 : 17035; }

std::string P_DistanceValueText() { return f_FmtValueUnit(1, 1, f_OldRuleRadius()); }

std::string P_OutletHeightText()
{
    return vx::outlet_fill_lower(vx::text(1597), vx::outlet_height_value_text(f_OldRuleRequiredHeight()));
}

std::string P_OutletHeightTextCm() { return vx::outlet_fill_lower(vx::text(1597), "40 cm"); }

std::string P_Text10m()
{
    return f_RealGE(qf(), 1000) ? vx::outlet_fill_lower(vx::text(1597), "10 m") : std::string();
}

std::string P_Text1m()
{
    return join_blank(vx::outlet_fill_lower(vx::text(1597), "1.00 m"),
                      vx::outlet_fill_lower(vx::text(1251), P_DistanceValueText()));
}

std::string P_Text1mB()
{
    return join_blank(vx::outlet_fill_lower(vx::text(1597), "1.00 m"), f_LowerFirst(vx::text(2239)));
}

std::string P_Text230m()
{
    return join_blank(vx::outlet_fill_lower(vx::text(1597), "2.30 m"), f_LowerFirst(vx::text(2572)));
}

std::string P_RadiusRule2021()
{
    // Height above openings and radius of the surroundings grow in steps of
    // 50 kW heat input; from 900 kW on they stay at 5 m and 50 m.
    static constexpr int kHeight[19] = {1, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    std::string a = vx::text(1252);
    std::string b = f_MeldText(f_RealGT(qf(), 200) ? 43032 : 43031);
    const double q = qf();
    int band = -1;
    if (!f_IsUndefined(q)) {
        band = 18;
        for (int k = 0; k < 18; ++k)
            if (f_RealLE(q, 50.0 * (k + 1))) {
                band = k;
                break;
            }
    }
    if (band >= 0) {
        const std::string height = std::to_string(kHeight[band]) + " m";
        const std::string radius = std::to_string(band == 18 ? 50 : 15 + 2 * band) + " m";
        vx::replace_all(a, "%%1", height);
        a = f_LowerFirst(a);
        vx::replace_all(a, "%%2", radius);
        a = f_LowerFirst(a);
        vx::replace_first(b, "%%1", radius);
        b = f_LowerFirst(b);
        vx::replace_first(b, "%%2", height);
        b = f_LowerFirst(b);
    }
    if (b.empty()) return a;
    if (a.empty()) return b;
    return b + ";" + a;
}

bool f_OldOutletRulesMet()
{
    const TBImschV& b = rules_rec();
    bool r = false;
    if (f_OutletCaseA()) {
        r = confirmed(b.H_UeFirstOK);
        // On a pitched roof the distance from the roof surface may stand in
        // for the height above the ridge.
        if (f_OutletCaseD()) r = r || confirmed(b.D_ZuDachOk);
    }
    if (f_OutletCaseF()) r = r && confirmed(b.H_UeGelaendeOk);
    if (fuel_group() == 1) r = r && confirmed(b.H_UeFensterOk);
    return r;
}

bool f_OutletRules2021Met()
{
    const TBImschV& b = rules_rec();
    bool r = f_OutletCaseB() && confirmed(b.AF_FirstnahOK) && confirmed(b.H_UeFirstOK) &&
             confirmed(b.H_UeFensterOk);
    if (f_OutletCaseC()) r = r && confirmed(b.a_DachKleiner20);
    return r;
}

std::string P_OldRulesResultText() { return f_MeldText(f_OldOutletRulesMet() ? 43042 : 43041); }
std::string P_Rules2021ResultText() { return f_MeldText(f_OutletRules2021Met() ? 43042 : 43041); }

std::string P_FormatHeight(double QF)
{
    std::int64_t id = 0;
    std::string limit;
    if (f_SolidFuelFrom1MW()) {
        id = 43003;
        limit = "1";
    } else if (f_OtherFuelBelow1MW()) {
        id = 43004;
        limit = "1";
    } else if (f_LargeHeatInput()) {
        id = 43002;
        limit = "10";
    } else {
        return {};
    }
    std::string t = f_MeldText(id);
    vx::replace_first(t, "%%1", f_RealToStr(f_RoundDecimals(3, QF * 0.001)));
    vx::replace_first(t, "%%2", limit);
    return t;
}

std::string f_FuelListFilter() { return "N"; }
std::string f_RuleVersionFilter() { return rules_rec().BImSchV_2010.Code == 2 ? "A" : "N"; }
std::string f_RuleVersionFilter2() { return f_RuleVersionFilter(); }
