/*
 * Keeps draught PW, fan pressure PWG and own resistance HGV of a heat generator consistent at both
 * loads, directly in the shared EDaten records. An edit passes through the two-of-three rule,
 * which lets one of the other two values give way; the derivation from defaults or catalogue hands
 * a typed PW to the same rule. Once the PW values have become 0, the rule resets the sign
 * selection and may trigger the return to negative-pressure operation. The last two functions
 * split PW into magnitude and sign and put it back together.
 */
#include "calc/heaters/heater_pressures.h"

#include "calc/context/engine_context.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

#include <cmath>

namespace {

bool valid_l(int l) { return l == 1 || l == 2; }

// Returns a reference, so callers write straight into EDaten. It does not check w; callers must do
// that first. Any character other than 'H' selects the working data.
TWerzE& record_of(int w, char record) { return record == 'H' ? EDaten.WerzH[w] : EDaten.WerzE[w]; }

double default_pressure(const TWerzE& r, int l)
{
    return f_DefaultHeaterPressure(r.Kategorie.Code, r.Brennstoff.Code, r.MitGeblaese.Code == 2,
                                   r.QN[2].Value, r.QN[l].Value);
}

// Catalogue value y over the output: the straight line through both
// catalogue points, continued beyond them, except below the first point,
// where the line runs through the origin (no output, no draught).
double catalogue_line(double q, double q1, double y1, double q2, double y2)
{
    // Example with the points (10, 6) and (20, 10): q = 15 gives 8, q = 25 gives 12 and q = 5
    // gives 6 * 5 / 10 = 3.
    if (f_IsUndefined(q) || f_IsUndefined(q1) || f_IsUndefined(q2)) return Undefiniert;
    // Equal outputs span no line; returning y2 avoids the division by zero below.
    if (f_RealEQ(q1, q2)) return y2;
    if (f_RealLT(q, q1)) {
        if (f_RealEQ(q1, 0.0)) return y1;
        return y1 * q / q1;
    }
    return y1 + (q - q1) / (q2 - q1) * (y2 - y1);
}

} // namespace

void P_HeaterPressureTwoOfThree(int w, int l, char record, std::string_view which)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    TWerzE& r = record_of(w, record);
    const double D = default_pressure(r, l);
    const bool fan = f_WerzFanOrUnknown(w, record == 'H' ? 'H' : 'E');
    double PW = r.PW[l].Value, PWG = r.PWG[l].Value, HGV = r.HGV[l].Value;
    if (which == "PW") {
        if (!fan && f_RealLT(PW, 0.0)) PW = 0.0;
        // The typed PW is kept where possible; a missing or non-positive resistance is replaced by
        // the default before PWG is derived from it.
        if (f_IsUndefined(HGV) || f_RealLE(HGV, 0.0)) HGV = D;
        PWG = HGV - PW;
        // Example: PW 12 with HGV 10 would need PWG = -2, so HGV is raised to 12 and PWG becomes
        // 0. Without a fan, PW 5 with HGV 10 would need PWG = 5, so HGV drops to 5.
        if (f_RealLT(PWG, 0.0) || (!fan && f_RealGT(PWG, 0.0))) {
            if (f_RealGE(PW, 0.0)) {
                HGV = PW;
                PWG = 0.0;
            } else {
                PWG = 0.0;
                PW = HGV;
            }
        }
    } else if (which == "PWG") {
        if (f_RealLT(PWG, 0.0) || (!fan && f_RealGT(PWG, 0.0))) PWG = 0.0;
        HGV = PW + PWG;
        // A resistance must be positive, so here PW gives way to the typed PWG. Example: PW -30
        // and PWG 20 give HGV -10; with D = 15, HGV becomes 15 and PW becomes -5.
        if (f_RealLE(HGV, 0.0)) {
            HGV = D;
            PW = D - PWG;
        }
        if (!fan && f_RealLT(PW, 0.0)) {
            PWG = HGV;
            PW = 0.0;
        }
    } else if (which == "HGV") {
        if (f_RealLE(HGV, 0.0)) HGV = D;
        PW = HGV - PWG;
        if (!fan && f_RealLT(PW, 0.0)) {
            PWG = HGV;
            PW = 0.0;
        }
    } else {
        // An unknown name leaves before the write-back, so the record stays unchanged.
        return;
    }
    r.PW[l].Value = PW;
    r.PWG[l].Value = PWG;
    r.HGV[l].Value = HGV;
    const bool minLoad = record == 'H' ? f_HeaterCatalogueHasMinLoad(w) : f_HeaterHasMinLoad(w);
    // Load 1 counts only if the record has a minimal load; otherwise its PW could hold back the
    // reset.
    if (f_RealEQ(r.PW[2].Value, 0.0) && (!minLoad || f_RealEQ(r.PW[1].Value, 0.0)) && r.PWXFak.Code != 1) {
        r.PWXFak.Code = 1;
        if (record != 'H') P_BetriebsweiseAutoHint();
    }
}

void P_HeaterDraughtFromPressures(int w, int l, bool catalogue)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return;
    TWerzE& we = EDaten.WerzE[w];
    // State bit 0 clear means the user entered PW, so it must not be replaced by a default or
    // catalogue value.
    if ((we.PW[l].State & 1) == 0) {
        P_HeaterPressureTwoOfThree(w, l, 'E', "PW");
        return;
    }
    if (!catalogue) {
        const double D = f_RoundDecimals(1, default_pressure(we, l));
        if (!f_WerzFanOrUnknown(w, 'E')) {
            // Without fan the default value D is the draught the appliance
            // needs (its own resistance), as in the no-fan rule of the
            // catalogue branch: PWG 0, HGV = PW = D. The characteristic
            // -PWG + HGV x^2 then asks +D at nominal load instead of
            // delivering D like a fan.
            we.PWG[l].Value = 0.0;
            we.HGV[l].Value = D;
            we.PW[l].Value = D;
            return;
        }
        we.PWG[l].Value = D;
        we.HGV[l].Value = f_RoundDecimals(1, f_DefaultHeaterResistance(w, l));
        we.PW[l].Value = we.PWG[l].Value - we.HGV[l].Value;
        return;
    }
    const TWerzE& h = EDaten.WerzH[w];
    const double q = we.QN[l].Value, q1 = h.QN[1].Value, q2 = h.QN[2].Value;
    we.PW[l].Value = f_RoundDecimals(1, catalogue_line(q, q1, h.PW[1].Value, q2, h.PW[2].Value));
    if (!f_WerzFanOrUnknown(w, 'E')) {
        we.PWG[l].Value = 0.0;
        we.HGV[l].Value = we.PW[l].Value;
        return;
    }
    we.HGV[l].Value = f_RoundDecimals(1, catalogue_line(q, q1, h.HGV[1].Value, q2, h.HGV[2].Value));
    // Taken as the difference of the two rounded values, not interpolated itself, so that PW = HGV
    // - PWG still holds after rounding.
    we.PWG[l].Value = we.HGV[l].Value - we.PW[l].Value;
}

double f_HeaterOutletPressureTerm(int w, int l)
{
    if (!vx::valid_heater_number(w) || !valid_l(l)) return 0.0;
    const TWerzE& we = EDaten.WerzE[w];
    // Load l matters only for this zero test; the loss itself is computed from the catalogue's
    // nominal-load values.
    if (we.Vaillant.Text != "1" || !f_RealEQ(we.PW[l].Value, 0.0)) return 0.0;
    const TWerzE& h = EDaten.WerzH[w];
    const double D = h.QS[1].QX.Value;
    const double CO2 = h.Co2W[2].Value, m = h.mW[2].Value, TW = h.TW[2].Value;
    if (f_IsUndefined(D) || f_IsUndefined(CO2) || f_IsUndefined(m) || f_IsUndefined(TW)) return 0.0;
    const double psi = f_FrictionApprox(0.001, D);
    const double R = f_MixGasConstant(h.Brennstoff.Code, false, CO2, 0.0, 1.0);
    const double pL = f_AirPressureAtTemp(vx::kStandardAirKelvin);
    if (f_IsUndefined(R) || f_IsUndefined(pL) || f_IsUndefined(psi) || !f_RealGT(R, 0.0) ||
        f_RealLE(TW, vx::kCelsiusZero))
        return 0.0;
    const double A = vx::kPi * (D / 2) * (D / 2);
    if (!f_RealGT(A, 0.0)) return 0.0;
    // Density from the ideal gas law; the velocity then follows from mass flow, density and
    // cross-section.
    const double rho = pL / R / TW;
    if (!f_RealGT(rho, 0.0)) return 0.0;
    const double v = m / rho / A;
    // 4 m of straight flue and a coefficient of 0.6 at the outlet, counted
    // twice, in whole pascals (the nearest whole number, halves up).
    const double term = rho / 2 * v * v * (4 * psi / D + 0.6);
    if (!std::isfinite(term)) return 0.0;
    // Example: rho 0.8, v 3, psi 0.03 and D 0.1 give 3.6 * 1.8 = 6.48, rounded to 6, so the result
    // is -12 Pa.
    return -2.0 * std::floor(term + 0.5);
}

void P_BetriebsweiseAutoHint()
{
    auto& bw = EDaten.KonzepE.Betriebsweise;
    // Acts only on mode 2, so a repeated call after the reset posts no second message.
    if (f_AnyHeaterPositivePressure() || f_VEVChosen() || bw.Code != 2) return;
    const std::int64_t id = f_IsSingleWerz() ? 20174 : 20176;
    f_MeldOK(0, "", id, {f_Text1(st[444])});
    bw.Code = 1;
}

void P_CopyHeaterValueState(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    we.PW[1].State = we.PW[2].State;
    // Both loads follow the nominal PW: if it is automatic, PWG and HGV are marked automatic too
    // (129 includes bit 0), otherwise their state is cleared.
    const std::int32_t s = (we.PW[2].State & 1) ? 129 : 0;
    for (int l = 1; l <= 2; ++l) {
        we.PWG[l].State = s;
        we.HGV[l].State = s;
    }
}

void P_PWToMagnitudeAndSign(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    const int first = f_FirstLoadIndex(w);
    for (int l = first; l <= 2; ++l) {
        // The whole record is copied, including its state, but PWX keeps its own unit.
        const std::uint8_t unit = we.PWX[l].Unit;
        we.PWX[l] = we.PW[l];
        we.PWX[l].Unit = unit;
        we.PWX[l].Value = f_RealAbs(we.PW[l].Value);
    }
    if (vx::gEngineContext.edition90()) {
        we.PWXFak.Code = -1;
        return;
    }
    const double a = we.PW[first].Value, b = we.PW[2].Value;
    // Zero has no sign, so the previous selection stays.
    if (f_RealEQ(a, 0.0) && f_RealEQ(b, 0.0)) return;
    // One sign serves both loads; a single negative PW is enough for -1.
    we.PWXFak.Code = (f_RealLT(a, 0.0) || f_RealLT(b, 0.0)) ? -1 : 1;
}

void P_ApplyPWXFactor(int w)
{
    if (!vx::valid_heater_number(w)) return;
    TWerzE& we = EDaten.WerzE[w];
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l) {
        we.PW[l] = we.PWX[l];
        we.PW[l].Value = we.PWXFak.Code * we.PWX[l].Value;
    }
}
