#include "chimney/outlet_2021.h"

#include "chimney/outlet_rules.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

namespace {

TBImschV& rec() { return EDaten.KonzepE.BImSchVE; }
bool defined(const TZahl& z) { return !f_IsUndefined(z.Value); }
double round2(double x) { return f_RoundDecimals(2, x); }
double sum(double a, double b) { return f_IsUndefined(a) || f_IsUndefined(b) ? Undefiniert : a + b; }


std::string filled(int n, double value)
{
    std::string t = vx::text(n);
    vx::replace_first(t, "%%", f_RealToStr(value));
    return t;
}

std::string named(int n, const std::string& name)
{
    std::string t = vx::text(n);
    vx::replace_first(t, "%% m", name);
    return t;
}

// The entry filled with the value, or naming the distance when it is unknown.
std::string filled_or_named(int n, double value, const std::string& name)
{
    return f_IsUndefined(value) ? named(n, name) : filled(n, value);
}

// h1 must exceed Af and be at least 0.4 m: the sentence names the larger bound.
std::string h1_statement(double af)
{
    if (f_IsUndefined(af) || f_RealLT(af, 0.4)) {
        std::string t = vx::text(1130);
        if (f_IsUndefined(af))
            vx::replace_first(t, "%%1 m", "Af");
        else
            vx::replace_first(t, "%%1", f_RealToStr(af));
        vx::replace_first(t, "%%2", "0.4");
        return t;
    }
    return filled(1126, af);
}

std::string h1_statement_unknown() { return h1_statement(Undefiniert); }

std::int32_t yes_no(bool b) { return b ? 2 : 1; }

} // namespace

bool f_EvaluateOutlet2021(std::int32_t method, std::int32_t bauseitig, std::int32_t pitchCode, TZahl& A, TZahl& At,
                          TZahl& Af, TZahl& h1, TZahl& h2, TZahl& h, TAuswahlCode& AtOK, TAuswahlCode& AfOK,
                          TAuswahlCode& h1OK, std::string& textAf, std::string& textH1, std::string& textAt)
{
    const double p = pitchCode - 1000;
    // A roof of 20 degrees or more rises tan(p) x Af up to the outlet; a
    // flatter one is measured against a 20-degree roof over At + Af.
    if (p >= 20) {
        h2.Value = round2(f_TanDeg(p) * Af.Value);
    } else {
        const double w = sum(Af.Value, At.Value);
        h2.Value = round2(f_TanDeg(20) * w - f_TanDeg(p) * w + f_TanDeg(p) * Af.Value);
    }
    if (f_IsUndefined(Af.Value) || (f_IsUndefined(At.Value) && p < 20)) h2.Value = Undefiniert;
    h.Value = sum(h1.Value, h2.Value);

    const bool all = bauseitig == 2;
    switch (method) {
    case 1:
        textAf = filled_or_named(1366, At.Value, "At");
        textH1 = all ? h1_statement(Af.Value) : h1_statement_unknown();
        if (!all) AtOK.Code = AfOK.Code;
        break;
    case 2:
        textH1 = h1_statement(Af.Value);
        if (all) {
            textAf = filled_or_named(1366, At.Value, "At");
        } else {
            textAt = filled_or_named(1126, Af.Value, "Af");
            AfOK.Code = AtOK.Code;
        }
        break;
    case 3:
        if (all) {
            textH1 = h1_statement(Af.Value);
            if (defined(At))
                textAf = filled(1366, At.Value);
            else
                textAf = filled_or_named(1366, f_IsUndefined(A.Value) ? Undefiniert : round2(A.Value / 4), "At");
        } else {
            textAf = filled_or_named(1366, f_IsUndefined(A.Value) ? Undefiniert : round2(A.Value / 4), "At");
            textH1 = h1_statement_unknown();
            AtOK.Code = AfOK.Code;
        }
        break;
    default:
        textAf = filled_or_named(1366, h1.Value, "h1");
        textAt = filled_or_named(1126, h1.Value, "h1");
        if (!all) h1OK.Code = yes_no(AfOK.Code == 2 && AtOK.Code == 2);
        break;
    }

    if (all) {
        AfOK.Code = yes_no(f_RealLT(Af.Value, At.Value));
        AtOK.Code = yes_no(f_RealGT(At.Value, Af.Value));
        h1OK.Code = yes_no(f_RealGT(h1.Value, Af.Value) && f_RealGE(h1.Value, 0.4));
    }
    return AfOK.Code == 2 && AtOK.Code == 2 && h1OK.Code == 2;
}

void P_BImSchV2021CalcName(std::int32_t pitchCode, std::string& name)
{
    name = "biv2021_Kalk";
    name += pitchCode >= 1020 ? "_1" : "_0";
    switch (rec().calAuswahl2021.Code) {
    case 1: name += "_At"; break;
    case 2: name += "_Af"; break;
    case 3: name += "_A"; break;
    default: name += "_h1"; break;
    }
}

double f_AfAtUsualMax()
{
    const double a = rec().A_Abstand.Value;
    return f_IsUndefined(a) ? 25 : round2(a / 2);
}

double f_AfAtMax()
{
    const double a = rec().A_Abstand.Value;
    return f_IsUndefined(a) ? 50 : round2(a / 2);
}

void P_UpdateTotalDistance()
{
    TBImschV& b = rec();
    const double s = sum(b.At_Abstand.Value, b.Af_Abstand.Value);
    b.A_Abstand.Value = f_IsUndefined(s) ? Undefiniert : round2(s * 2);
    P_MarkOutletDetailStale();
}

void P_AfChangedMethodA()
{
    TBImschV& b = rec();
    if (defined(b.Af_Abstand) && defined(b.A_Abstand))
        b.At_Abstand.Value = round2(b.A_Abstand.Value / 2) - b.Af_Abstand.Value;
    P_UpdateTotalDistance();
}

void P_AtChangedMethodA()
{
    TBImschV& b = rec();
    if (defined(b.At_Abstand) && defined(b.A_Abstand))
        b.Af_Abstand.Value = round2(b.A_Abstand.Value / 2) - b.At_Abstand.Value;
    P_UpdateTotalDistance();
}

void P_AChanged()
{
    TBImschV& b = rec();
    const double a = b.A_Abstand.Value;
    if (!f_IsUndefined(a)) {
        double& at = b.At_Abstand.Value;
        double& af = b.Af_Abstand.Value;
        if (f_IsUndefined(at)) {
            const double c = round2(a / 2 - af);
            if (f_RealGE(c, 0)) at = c;
        } else if (f_IsUndefined(af)) {
            const double c = round2(a / 2 - at);
            if (f_RealGE(c, 0)) af = c;
        } else {
            // A total shorter than the two parts leaves no consistent split.
            const double c = round2(a / 2 - (at + af));
            if (f_RealGE(c, 0)) {
                at = at + c;
            } else {
                at = Undefiniert;
                af = Undefiniert;
            }
        }
    }
    P_MarkOutletDetailStale();
}

void P_MethodChanged()
{
    TBImschV& b = rec();
    const double s = sum(b.At_Abstand.Value, b.Af_Abstand.Value);
    b.A_Abstand.Value = f_IsUndefined(s) ? Undefiniert : s * 2;
    P_MarkOutletDetailStale();
}

void P_TakeOverOutlet2021()
{
    TBImschV& b = rec();
    const bool flat = b.DachneigungKalk.Code < 1020;
    // Below 20 degrees the 2021 rules treat the roof as flat.
    b.Dachneigung.Code = flat ? 1000 : b.DachneigungKalk.Code;
    const vx::Outlet2021Results r = vx::outlet_2021_results();
    const bool near = r.near, above = r.above, min = r.min;
    b.AF_FirstnahOK.Code = yes_no(near && above);
    b.a_DachKleiner20.Code = yes_no(flat);
    b.H_UeFirstOK.Code = yes_no(min);
    b.DeteilUber.Code = 2;
}

namespace vx {

Outlet2021Results outlet_2021_results()
{
    const TBImschV& b = rec();
    Outlet2021Results r;
    if (b.BauseitigeWerte.Code == 2) {
        r.near = f_RealLT(b.Af_Abstand.Value, b.At_Abstand.Value);
        r.above = f_RealGT(b.h1_Abstand.Value, b.Af_Abstand.Value);
        r.min = f_RealGE(b.h1_Abstand.Value, 0.4);
    } else {
        r.near = b.At_AbstandOK.Code == 2 && b.Af_AbstandOK.Code == 2;
        r.above = r.min = b.h1_AbstandOK.Code == 2;
    }
    return r;
}

bool prepare_outlet_2021_calc(Outlet2021Statements& s)
{
    TBImschV& b = rec();
    if (b.DachneigungKalk.Code == 0) b.DachneigungKalk.Code = b.Dachneigung.Code;
    const bool ok = f_EvaluateOutlet2021(b.calAuswahl2021.Code, b.BauseitigeWerte.Code, b.DachneigungKalk.Code,
                                         b.A_Abstand, b.At_Abstand, b.Af_Abstand, b.h1_Abstand, b.h2_UnterhalbFW,
                                         b.h_SchornsteinHW, b.At_AbstandOK, b.Af_AbstandOK, b.h1_AbstandOK, s.af,
                                         s.h1, s.at);
    for (TAuswahlCode* c : {&b.At_AbstandOK, &b.Af_AbstandOK, &b.h1_AbstandOK}) {
        if (b.BauseitigeWerte.Code == 2)
            P_SetBits(c->State, 1);
        else
            P_ClearBits(c->State, 1);
    }
    return ok;
}

} // namespace vx
