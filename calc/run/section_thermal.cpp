#include "calc/run/section_thermal.h"

#include "calc/detail/detail_protocol.h"
#include "calc/context/engine_context.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/record/load_cases.h"
#include "calc/run/evaluation.h"
#include "calc/run/iteration.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace vx {

namespace {
// Every write of a per-step flag goes through here, so that the clear
// knows how far the flags reach.
TSectionState& step_state(std::int32_t s)
{
    TSectionState& st = SectionState[s]; // checks the bounds
    if (s > gSectionThermal.FlagsTop) gSectionThermal.FlagsTop = s;
    return st;
}
} // namespace

bool section_computed(std::int32_t s) { return SectionState[s].Flag1 != 0; }
void set_section_computed(std::int32_t s, bool on) { step_state(s).Flag1 = on ? 1 : 0; }
bool section_mixed(std::int32_t s) { return SectionState[s].Flag2 != 0; }
void set_section_mixed(std::int32_t s, bool on) { step_state(s).Flag2 = on ? 1 : 0; }
std::int32_t section_source(std::int32_t s) { return SectionState[s].Wert; }
void set_section_source(std::int32_t s, std::int32_t from) { step_state(s).Wert = from; }
void set_air_flow_set(std::int32_t s)
{
    SectionOnceFlags(s, 2) = 1; // checks the bounds
    if (s > gSectionThermal.FlagsTop) gSectionThermal.FlagsTop = s;
}

void clear_section_step_flags()
{
    // Slots above FlagsTop were not written since the last clear: they are
    // clear already, for every write goes through the setters above, which
    // raise FlagsTop. The first clear takes the whole tables (the state
    // starts at 950).
    const std::int32_t top = run_caches_on() ? std::clamp(gSectionThermal.FlagsTop, 0, 950) : 950;
    std::fill(SectionState.begin(), SectionState.begin() + top, TSectionState{});
    std::fill(SectionOnceFlags.begin(), SectionOnceFlags.begin() + 2 * top, std::uint8_t{0});
    gSectionThermal.FlagsTop = 0;
}

} // namespace vx

namespace {

TCpCoeffs coeffs_of(const TBA& a) { return {a.Koeff[1], a.Koeff[2], a.Koeff[3], a.Koeff[4]}; }

bool is_air_flue_system()
{
    const int code = EDaten.KonzepE.Luftfuehrung.Code;
    return code == 21 || code == 22 || code == 26;
}

// The ambient temperature that variant v of flue section s cools towards:
// in an air-flue system whose air side is computed, the combustion air that
// flows past the flue pipe in counter-current is the true surroundings.
double section_ambient(std::int32_t c, std::int32_t b, std::int32_t s, int v)
{
    const TBer& ber = BDaten.Ber[c];
    double tu = v == 0 ? ber.TuD : ber.A[s].Tu;
    if (!is_air_flue_system() || vx::gEngineContext.airFlueAirSide() == 0) return tu;
    if (!f_WerzActiveInCase(c, b) || !f_SectionInChain(b, s, 'L')) return tu;
    const double tAir = ber.L[s].TM[v];
    if (!f_RealGT(tAir, vx::kStandardAirKelvin)) return tu;
    const std::int32_t airItem = ber.LAbschnitt[s].Item;
    const std::int32_t path = ber.LAbschnitt[s].LuftWeg;
    if (path == 1) return tAir;
    if (path == 2 && airItem >= 0 && airItem <= 185 &&
        f_IsConcentricProduct(AKItemSections[airItem].Kategorie))
        return tAir / 4.0 + tu * 3.0 / 4.0;
    return tu;
}

// Mean and exit temperature of the exponential cooling law.
void cool(TBA& a, int v, double tu)
{
    const double K = a.KK[v];
    if (f_IsUndefined(K) || f_IsUndefined(tu)) {
        a.TM[v] = a.TA[v] = Undefiniert;
    } else if (f_RealLE(std::fabs(K), 0.0)) {
        a.TM[v] = a.TA[v] = a.TE[v];
    } else if (f_RealGT(std::fabs(K), 99.0)) {
        a.TM[v] = a.TA[v] = tu;
    } else {
        const double e = std::exp(-K); // one value for both: the same call gives the same bits
        a.TM[v] = tu + (a.TE[v] - tu) / K * (1.0 - e);
        a.TA[v] = tu + (a.TE[v] - tu) * e;
    }
}

double undef_or(double x, double y) { return f_IsUndefined(x) ? Undefiniert : y; }

bool same_bits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The friction term of the fully rough pipe, kept with the section's slot
// for the r and Dh it was taken for.
double rough_pipe(vx::TSectionThermalMemo& m, double r, double Dh)
{
    if (!m.RoughHeld || !same_bits(m.RoughR, r) || !same_bits(m.RoughDh, Dh)) {
        m.Rough = f_FrictionRoughPipe(r, Dh);
        m.RoughR = r;
        m.RoughDh = Dh;
        m.RoughHeld = true;
    }
    return m.Rough;
}

void gas_properties(TBA& a, double Dh, double r, vx::TSectionThermalMemo& memo)
{
    a.lambdaA = f_FlueGasConductivity(a.TM[0]);
    a.etaA = f_FlueGasViscosity(a.TM[0]);
    const vx::TFlowNumbers flow = vx::flow_numbers(a.lambdaA, a.etaA, a.cp[0], a.wM[0], Dh, a.rhoM[0]);
    a.Pr = flow.Pr;
    a.Re = flow.Re;
    if (!memo.FrictionHeld || !same_bits(memo.FrictionRe, a.Re) || !same_bits(memo.FrictionR, r) ||
        !same_bits(memo.FrictionDh, Dh)) {
        memo.Psi = f_FrictionColebrook(a.Re, r, Dh, rough_pipe(memo, r, Dh));
        memo.PsiSmooth = f_FrictionSmooth(a.Re);
        memo.FrictionRe = a.Re;
        memo.FrictionR = r;
        memo.FrictionDh = Dh;
        memo.FrictionHeld = true;
    }
    a.psi = memo.Psi;
    a.psiGlatt = memo.PsiSmooth;
}

bool pass_through(TBer& ber, TBA& a, const TItemB& item, vx::TSectionThermalMemo& memo)
{
    const TCpCoeffs k = coeffs_of(a);
    for (int v = 0; v <= 1; ++v) {
        a.TM[v] = a.TA[v] = a.TE[v];
        a.rhoM[v] = ber.pL[v] / (a.R * a.TM[v]);
        a.rhoE[v] = a.rhoA[v] = a.rhoM[v];
        a.wM[v] = a.m / item.A / a.rhoM[v];
        a.wE[v] = a.wA[v] = a.wM[v];
        a.cp[v] = f_SpecificHeatFromCoeffs(k, a.CO2, a.TM[v]);
        if (v == 0) {
            gas_properties(a, item.Dh, item.r, memo);
            a.Nu = a.alphaI = Undefiniert;
        }
        a.k[v] = a.KK[v] = Undefiniert;
    }
    return true;
}

// The entry term of the section's Nusselt formula, kept with the section's
// slot for the Dh and L it was taken for.
double entry_term(vx::TSectionThermalMemo& m, double Dh, double L)
{
    if (!m.TermHeld || !same_bits(m.TermDh, Dh) || !same_bits(m.TermL, L)) {
        m.Term = vx::nusselt_entry_term(Dh, L);
        m.TermDh = Dh;
        m.TermL = L;
        m.TermHeld = true;
    }
    return m.Term;
}

// The cooling of a section with a length on a present item, in up to four
// passes until the inner coefficient settles.
bool cool_section(TBer& ber, TBA& a, const TItemB& item, double L, const double (&tuOf)[2], bool series2,
                  bool multiInlet, vx::TSectionThermalMemo& memo, bool& fault)
{
    const double A = item.A, U = item.U, Dh = item.Dh, r = item.r;
    const TCpCoeffs koeff = coeffs_of(a);
    for (int v = 0; v <= 1; ++v) a.TM[v] = a.TE[v];
    double alphaPrev = -1.0;
    // The entry term depends on the section alone: taken once for all passes.
    const double entryTerm = entry_term(memo, Dh, L);
    bool last = false;
    for (int pass = 1; pass <= 4; ++pass) {
        if (pass == 4) last = true;
        for (int v = 0; v <= 1; ++v) {
            const double tu = tuOf[v];
            if (f_RealLE(a.TM[v], 0.0)) return false;
            a.cp[v] = f_SpecificHeatFromCoeffs(koeff, a.CO2, a.TM[v]);
            if (f_RealLE(a.cp[v], 0.0)) return false;
            a.rhoM[v] = ber.pL[v] / (a.R * a.TM[v]);
            if (f_RealLE(a.rhoM[v], 0.0) || f_RealLE(A, 0.0)) return false;
            a.wM[v] = a.m / A / a.rhoM[v];
            if (v == 0) {
                gas_properties(a, Dh, r, memo);
                const vx::TInnerTransfer inner = vx::inner_transfer(
                    a.lambdaA, a.etaA, {a.Pr, a.Re}, a.psi, a.psiGlatt, a.wM[0], Dh, a.rhoM[0], L, series2, entryTerm);
                a.Nu = inner.Nu;
                a.alphaI = inner.alpha;
                // A coefficient that is not positive (for instance a
                // roughness of 0, which gives psi = 0) would divide by zero
                // in k: it is an error of the section like a missing Dh.
                if (f_IsUndefined(a.alphaI) || !f_RealGT(a.alphaI, 0.0) || !std::isfinite(a.alphaI)) {
                    a.Nu = a.alphaI = Undefiniert;
                    last = true;
                    BDaten.Fehler = 1;
                    fault = true;
                } else if (std::fabs(1.0 - a.alphaI / alphaPrev) < 0.01) {
                    last = true;
                }
                alphaPrev = a.alphaI;
                if (series2 && multiInlet && a.alphaI < 4.0) a.alphaI = 4.0;
            }
            a.k[v] = undef_or(a.alphaI, 1.0 / (1.0 / a.alphaI + a.RWand[v]));
            if (f_RealGT(a.m, 0.0))
                a.KK[v] = undef_or(a.k[v], U * a.k[v] * L / (a.m * a.cp[v]));
            else
                a.KK[v] = 0.0;
            cool(a, v, tu);
            a.rhoE[v] = ber.pL[v] / (a.R * a.TE[v]);
            a.rhoA[v] = undef_or(a.TA[v], ber.pL[v] / (a.R * a.TA[v]));
            a.wE[v] = a.m / A / a.rhoE[v];
            a.wA[v] = undef_or(a.rhoA[v], a.m / A / a.rhoA[v]);
            if (last) {
                if (f_RealLE(a.TM[v], 0.0)) return false;
                a.cp[v] = f_SpecificHeatFromCoeffs(koeff, a.CO2, a.TM[v]);
                if (f_RealLE(a.cp[v], 0.0)) return false;
                a.rhoM[v] = undef_or(a.TM[v], ber.pL[v] / (a.R * a.TM[v]));
                a.wM[v] = undef_or(a.rhoM[v], a.m / A / a.rhoM[v]);
            }
        }
        if (last) break;
    }
    return true;
}

vx::TSectionThermalKey key_of(std::int32_t c, const TBA& a, const TBer& ber, const TItemB& item, double L,
                              const double (&tu)[2])
{
    vx::TSectionThermalKey k{};
    k.L = L;
    k.A = item.A;
    k.U = item.U;
    k.Dh = item.Dh;
    k.r = item.r;
    k.TE = {a.TE[0], a.TE[1]};
    k.m = a.m;
    k.CO2 = a.CO2;
    k.R = a.R;
    k.Koeff = {a.Koeff[1], a.Koeff[2], a.Koeff[3], a.Koeff[4]};
    k.RWand = {a.RWand[0], a.RWand[1]};
    k.pL = {ber.pL[0], ber.pL[1]};
    k.Tu = {tu[0], tu[1]};
    k.Case = c;
    return k;
}

// Everything a successful computation writes, in this order.
std::array<double, 30> results_of(const TBA& a)
{
    return {a.TM[0],   a.TM[1],   a.TA[0], a.TA[1], a.cp[0], a.cp[1],     a.rhoM[0], a.rhoM[1],
            a.rhoE[0], a.rhoE[1], a.rhoA[0], a.rhoA[1], a.wM[0], a.wM[1], a.wE[0],   a.wE[1],
            a.wA[0],   a.wA[1],   a.lambdaA, a.etaA, a.Pr, a.Re, a.psi, a.psiGlatt, a.Nu,
            a.alphaI,  a.k[0],    a.k[1],    a.KK[0], a.KK[1]};
}

// The kept results back into the section, each where results_of took it
// (written out: a section asks for its kept result in about every other
// step).
void put_results(TBA& a, const std::array<double, 30>& o)
{
    a.TM[0] = o[0];
    a.TM[1] = o[1];
    a.TA[0] = o[2];
    a.TA[1] = o[3];
    a.cp[0] = o[4];
    a.cp[1] = o[5];
    a.rhoM[0] = o[6];
    a.rhoM[1] = o[7];
    a.rhoE[0] = o[8];
    a.rhoE[1] = o[9];
    a.rhoA[0] = o[10];
    a.rhoA[1] = o[11];
    a.wM[0] = o[12];
    a.wM[1] = o[13];
    a.wE[0] = o[14];
    a.wE[1] = o[15];
    a.wA[0] = o[16];
    a.wA[1] = o[17];
    a.lambdaA = o[18];
    a.etaA = o[19];
    a.Pr = o[20];
    a.Re = o[21];
    a.psi = o[22];
    a.psiGlatt = o[23];
    a.Nu = o[24];
    a.alphaI = o[25];
    a.k[0] = o[26];
    a.k[1] = o[27];
    a.KK[0] = o[28];
    a.KK[1] = o[29];
}

vx::TSectionThermalMemo& memo_of(std::int32_t s)
{
    auto& state = vx::gSectionThermal;
    if (state.Memo.empty()) state.Memo.resize(951);
    if (s > state.MemoTop) state.MemoTop = s;
    return state.Memo[static_cast<std::size_t>(s)];
}

} // namespace

void vx::forget_section_results()
{
    auto& memo = gSectionThermal.Memo;
    const std::size_t top = std::min<std::size_t>(memo.size(), static_cast<std::size_t>(std::clamp(gSectionThermal.MemoTop, 0, 950)) + 1);
    for (std::size_t s = 0; s < top; ++s) {
        TSectionThermalMemo& m = memo[s];
        m.Held = m.TermHeld = m.RoughHeld = m.FrictionHeld = false;
    }
    gSectionThermal.MemoTop = 0;
}

bool f_ComputeSection(std::int32_t c, std::int32_t b, std::int32_t s)
{
    if (s < 1 || s > 950) return false;
    TBer& ber = BDaten.Ber[c];
    TBA& a = ber.A[s];
    const std::int32_t itemNo = ber.Abschnitt[s].Item;
    if (itemNo < 0 || itemNo > 95) return false;
    const TItemB& item = ber.Item[itemNo];
    const double L = ber.Abschnitt[s].L;
    const bool present = f_AKItemPresent(itemNo);
    const bool through = !(f_RealGT(L, 0.0) && present);
    const bool multiInlet = !f_IsEFBCalc();
    // The norm series is the project's: asked once, not in every pass.
    const bool series2 = vx::case_norm_series2();
    // The surroundings of both variants: the air side does not change while
    // a flue section is computed. A section passed through has none.
    double tu[2] = {0.0, 0.0};
    if (!through)
        for (int v = 0; v <= 1; ++v) tu[v] = section_ambient(c, b, s, v);

    const bool keep = vx::run_caches_on();
    vx::TSectionThermalMemo& memo = keep ? memo_of(s) : vx::gSectionThermal.Scratch;
    if (!keep) memo = vx::TSectionThermalMemo{};
    const vx::TSectionThermalKey key = key_of(c, a, ber, item, L, tu);
    if (memo.Held && vx::same_key(memo.Key, key)) {
        put_results(a, memo.Out);
        if (memo.Fault) BDaten.Fehler = 1;
        return true;
    }
    bool fault = false;
    const bool ok = through ? pass_through(ber, a, item, memo)
                            : cool_section(ber, a, item, L, tu, series2, multiInlet, memo, fault);
    if (!ok) return false;
    memo.Held = true;
    memo.Key = key;
    memo.Out = results_of(a);
    memo.Fault = fault;
    return true;
}

void P_ComputeSectionOnce(std::int32_t c, std::int32_t b, std::int32_t s, std::string_view step)
{
    if (s < 1 || s > 950 || vx::section_computed(s)) return;
    if (f_ComputeSection(c, b, s))
        vx::set_section_computed(s, true);
    else
        P_AddDetailError(std::string("FEHLER in: ").append(step), s);
}

void P_ComputeHeatTransmission(std::int32_t c)
{
    TBer& ber = BDaten.Ber[c];
    const bool series2 = f_NormSeries2();
    for (const std::int32_t i : vx::flue_items_in_use()) {
        const TAKItemSection& sec = AKItemSections[i];
        if (sec.Anzahl > 10) continue;
        const std::int32_t s = sec.Nr[sec.Anzahl];
        if (s < 1 || s > 950) continue;
        const TBA& a = ber.A[s];
        TItemWandB& w = ber.ItemWand[i];
        const double Dh = ber.Item[i].Dh;
        if (!f_RealGT(a.alphaI, 0.0) || !f_RealGT(w.DhaW, 0.0) || !f_RealGT(w.alphaA, 0.0)) {
            for (int v = 0; v <= 1; ++v) {
                w.kOb[v] = w.TiOb[v] = Undefiniert;
                w.TOb[v] = a.TA[v];
            }
            BDaten.Fehler = 1;
        } else {
            for (int v = 0; v <= 1; ++v) {
                const double e = v == 0 ? EDaten.UmgE.SH.Value : 1.0;
                w.kOb[v] = 1.0 / (1.0 / a.alphaI + (Dh / (w.DhaW * w.alphaA) + w.RLambdaGes) * e);
                w.TOb[v] = a.TA[v];
                w.TiOb[v] = w.TOb[v] - w.kOb[v] / a.alphaI * (w.TOb[v] - ber.Item[i].Tuo);
            }
        }
        w.TP = f_DewPoint(TAcidDewCoeffs{a.SaeureA, a.SaeureB}, ber.pL[1], a.H2O, series2,
                          BDaten.AcidDewPointRaised);
    }
}
