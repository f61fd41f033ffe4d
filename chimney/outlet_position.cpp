#include "chimney/outlet_position.h"

#include "core/numbers/numeric.h"
#include "core/records/working_records.h"

void vx::reset_outlet_position_state() { gOutletPosition = TOutletPositionState{}; }

namespace {

TMuendung& outlet() { return EDaten.KonzepE.MuendungE; }
bool answer_mode() { return CommonData0.StaubereichEingabe.Code == 1; }
bool yes(const TAuswahlCode& a) { return a.Code == 2; }
void set_answer(TAuswahlCode& a, bool y) { a.Code = y ? 2 : 1; }

double arccos_deg(double a, double b)
{
    return f_IsUndefined(a) || f_IsUndefined(b) ? Undefiniert : f_ArcCosDeg(a, b);
}
double defined_sum(double a, double b) { return f_IsUndefined(a) || f_IsUndefined(b) ? Undefiniert : a + b; }
// Angle of the neighbouring building's top above the outlet.
double beta_of(const TMuendung& m) { return arccos_deg(m.mueL.Value, m.mueS0.Value); }
// Angle under which the neighbouring building is seen in plan.
double alfa_of(const TMuendung& m)
{
    return defined_sum(arccos_deg(m.mueL.Value, m.mueS1.Value), arccos_deg(m.mueL.Value, m.mueS2.Value));
}
// The distances to the neighbouring building are at least its distance L.
bool raise_to_l(TZahl& s, double L)
{
    if (!f_RealLT(s.Value, L)) return false;
    s.Value = L;
    return true;
}
double l_over_cos(double L, double angle)
{
    const double c = f_CosDeg(angle);
    return f_IsUndefined(L) || f_IsUndefined(angle) || f_RealEQ(c, 0) ? Undefiniert : f_RoundDecimals(2, L / c);
}

void sync_answers_from_dimensions(TMuendung& m)
{
    raise_to_l(m.mueS0, m.mueL.Value);
    raise_to_l(m.mueS1, m.mueL.Value);
    raise_to_l(m.mueS2, m.mueL.Value);
    set_answer(m.H_GE_40, f_RealGE(m.mueH.Value, 0.4));
    set_answer(m.D_GE_230, f_RealGE(m.mueD.Value, 2.3));
    set_answer(m.W_GT_40, f_RealGT(m.mueW.Value, 40));
    set_answer(m.W_GT_25, f_RealGT(m.mueW.Value, 25));
    set_answer(m.M_First_VBR, m.mueVbr.Code == 1);
    set_answer(m.S_GT_100, f_RealGT(m.mueDFi.Value, 1.0));
    MuendBeta = beta_of(m);
    MuendAlfa = alfa_of(m);
    set_answer(m.L_GT_15, f_RealGT(m.mueL.Value, 15));
    set_answer(m.HW_GT_10, f_RealGT(MuendBeta, 10));
    set_answer(m.BW_GT_30, f_RealGT(MuendAlfa, 30));
}

void sync_dimensions_from_answers(TMuendung& m)
{
    double& h = m.mueH.Value;
    if (yes(m.H_GE_40) && f_RealLT(h, 0.4)) h = 0.4;
    else if (!yes(m.H_GE_40) && f_RealGE(h, 0.4)) h = 0.35;
    double& d = m.mueD.Value;
    if (yes(m.D_GE_230) && f_RealLT(d, 2.3)) d = 2.3;
    else if (!yes(m.D_GE_230) && f_RealGE(d, 2.3)) d = 2.2;
    double& w = m.mueW.Value;
    if (yes(m.W_GT_40) && f_RealLE(w, 40)) w = 45;
    else if (!yes(m.W_GT_40) && f_RealGT(w, 40)) w = 40;
    if (yes(m.W_GT_25) && f_RealLE(w, 25)) w = 30;
    else if (!yes(m.W_GT_25) && f_RealGT(w, 25)) w = 25;
    m.mueVbr.Code = yes(m.M_First_VBR) ? 1 : 2;
    double& s = m.mueDFi.Value;
    if (!yes(m.S_GT_100) && f_RealGT(s, 1.0)) s = 0.9;
    // Any distance above 1 m answers yes.
    else if (yes(m.S_GT_100) && f_RealLE(s, 1.0)) s = 1.1;

    double& L = m.mueL.Value;
    bool lChanged = false;
    if (yes(m.L_GT_15) && f_RealLE(L, 15)) {
        L = 15.1;
        lChanged = true;
    } else if (!yes(m.L_GT_15) && f_RealGT(L, 15)) {
        L = 15.0;
        lChanged = true;
    }
    const bool s0Changed = raise_to_l(m.mueS0, L);
    const bool s1Changed = raise_to_l(m.mueS1, L);
    const bool s2Changed = raise_to_l(m.mueS2, L);
    if (lChanged || s0Changed) MuendBeta = f_RoundDecimals(0, beta_of(m));
    if (lChanged || s1Changed || s2Changed) MuendAlfa = f_RoundDecimals(0, alfa_of(m));

    bool betaChanged = false;
    if (yes(m.HW_GT_10) && f_RealLE(MuendBeta, 10)) {
        MuendBeta = 15;
        betaChanged = true;
    } else if (!yes(m.HW_GT_10) && f_RealGT(MuendBeta, 10)) {
        MuendBeta = 10;
        betaChanged = true;
    }
    if (betaChanged) m.mueS0.Value = l_over_cos(L, MuendBeta);

    bool alfaChanged = false;
    if (!yes(m.BW_GT_30) && f_RealGT(MuendAlfa, 30)) {
        MuendAlfa = 30;
        alfaChanged = true;
    } else if (yes(m.BW_GT_30) && f_RealLE(MuendAlfa, 30)) {
        // Any angle above 30 degrees answers yes; 35 keeps the plan sketch
        // readable.
        MuendAlfa = 35;
        alfaChanged = true;
    }
    if (alfaChanged) {
        m.mueS1.Value = l_over_cos(L, MuendAlfa / 2);
        m.mueS2.Value = m.mueS1.Value;
    }
}

} // namespace

bool f_MuendRuleBase() { return true; }

bool f_MuendHeightOK()
{
    const TMuendung& m = outlet();
    return f_MuendRuleBase() && (answer_mode() ? m.H_GE_40.Code != 2 : !f_RealGE(m.mueH.Value, 0.4));
}

bool f_MuendDistanceOK()
{
    const TMuendung& m = outlet();
    return f_MuendHeightOK() && (answer_mode() ? m.D_GE_230.Code != 2 : !f_RealGE(m.mueD.Value, 2.3));
}

bool f_MuendPitchRule40()
{
    const TMuendung& m = outlet();
    return f_MuendDistanceOK() && (answer_mode() ? m.W_GT_40.Code != 2 : !f_RealGT(m.mueW.Value, 40));
}

bool f_MuendPitchRule25()
{
    const TMuendung& m = outlet();
    return f_MuendPitchRule40() && (answer_mode() ? m.W_GT_25.Code == 2 : f_RealGT(m.mueW.Value, 25));
}

bool f_MuendRuleVbr()
{
    const TMuendung& m = outlet();
    return f_MuendPitchRule25() && (answer_mode() ? m.M_First_VBR.Code == 2 : m.mueVbr.Code == 1);
}

bool f_MuendLengthRule()
{
    const TMuendung& m = outlet();
    return answer_mode() ? m.L_GT_15.Code != 2 : !f_RealGT(m.mueL.Value, 15);
}

void P_SyncMuendung()
{
    if (CommonData0.StaubereichEingabe.Code == 2) sync_answers_from_dimensions(outlet());
    else sync_dimensions_from_answers(outlet());
}
