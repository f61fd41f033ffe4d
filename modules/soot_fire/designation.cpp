// Admissible flue-gas temperature of the free-standing flue and its product
// designation after EN 13084-7.
#include "modules/soot_fire/soot_fire.h"

#include "calc/record/run_caches.h"
#include "calc/topology/installation_topology.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/units/units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double hydraulic_diameter(std::int32_t form, double a, double b)
{
    return f_HydraulicDiameter(f_ShapeArea(form, a, b, 0, 1), f_ShapePerimeter(form, a, b, 0));
}

double contact(std::int32_t codeA, std::int32_t codeB)
{
    const bool airA = codeA / 100 == 5, airB = codeB / 100 == 5;
    if (airA != airB) return codeA == 510 || codeB == 510 ? 0.125 : 0.04348;
    if (codeA == codeB) return 0;
    return 0.001;
}

} // namespace

void P_ModellSetup(double TGas, double TUmg)
{
    const TRuBE& r = EDaten.RuBE;
    TModell& m = Modell;
    m = TModell{};
    m.QForm = 1;
    m.QX = m.QY = r.DurchmesserE.Value;
    m.TGas = TGas;
    m.TUmg = TUmg;
    m.AlfaI = 17;
    m.AlfaA = 24;
    m.MitKontakt = true;
    // The pages keep four layers; a damaged project's count is held to the
    // six layers the record has. An empty layer (no material) is no part of
    // the wall, as in the soot-fire course.
    const int n = std::clamp(r.AnzLayerE.Code, 1, 6);
    for (int i = 1; i <= n; ++i) {
        const TLayerE& l = r.LayerE[i];
        if (l.Mat.Code < 0) continue;
        m.N += 1;
        const int j = m.N;
        m.Mat[j] = l.Mat.Code;
        m.MatName[j] = l.Mat.Text;
        m.Dicke[j] = l.Dicke.Value;
        m.TMax1[j] = l.xTmax1.Value;
        m.TMax2[j] = l.xTmax2.Value;
    }
    // The outer surface may be touched: 80 degC on both faces of the outer
    // layer, whatever was entered.
    if (m.N >= 1) m.TMax1[m.N] = m.TMax2[m.N] = 353;
    m.T[0] = TGas;
    for (int j = 0; j <= m.N; ++j) m.T[j + 1] = f_RoundDecimals(1, TGas - static_cast<double>(j) / (m.N + 1) * (TGas - TUmg));
    m.T[m.N + 2] = TUmg;
}

bool f_ModellSteadyState()
{
    TModell& m = Modell;
    // A wall without a layer has nothing to judge.
    if (m.N < 1 || f_RealLE(m.QX, 0) || f_RealLE(m.QY, 0) || f_IsUndefined(m.QX) || f_IsUndefined(m.QY)) {
        for (int j = 1; j <= m.N + 1; ++j) m.T[j] = Undefiniert;
        return false;
    }
    Arr<double, 0, 15> R{};
    for (int pass = 1; pass <= 6; ++pass) {
        m.Dh = hydraulic_diameter(m.QForm, m.QX, m.QY);
        // Conductivity at the diameter that halves the layer's area.
        double D = m.Dh;
        for (int i = 1; i <= m.N; ++i) {
            const double D2 = D + 2 * m.Dicke[i];
            const double Dm = std::sqrt((D * D + D2 * D2) / 2);
            const double w = (Dm - D) / (D2 - D);
            const double theta = m.T[i] + (m.T[i + 1] - m.T[i]) * w;
            m.Lam[i] = f_IvsLayerLambda(m.Mat[i], m.Dicke[i], theta - vx::kCelsiusZero);
            D = D2;
        }
        // Resistances referred to the inner surface.
        R[0] = 0;
        R[1] = 1 / m.AlfaI;
        double a1 = m.QX, a2 = m.QY, Dprev = m.Dh, Dout = m.Dh;
        for (int i = 1; i <= m.N; ++i) {
            a1 += 2 * m.Dicke[i];
            a2 += 2 * m.Dicke[i];
            Dout = hydraulic_diameter(m.QForm, a1, a2);
            if (!(Dprev > 0) || !(Dout > 0) || !(m.Lam[i] > 0)) return false;
            R[i + 1] = R[i] + (m.Dh / 2) * std::log(Dout / Dprev) / m.Lam[i];
            if (i < m.N && m.MitKontakt) R[i + 1] += (m.Dh / Dout) * contact(m.Mat[i], m.Mat[i + 1]);
            Dprev = Dout;
        }
        R[m.N + 2] = R[m.N + 1] + (m.Dh / Dout) / m.AlfaA;
        for (int j = 1; j <= m.N + 1; ++j)
            m.T[j] = f_RoundDecimals(1, m.TGas - R[j] / R[m.N + 2] * (m.TGas - m.TUmg));
    }
    return true;
}

std::int32_t f_TemperatureClass(double T)
{
    for (std::int32_t c : {1000, 900, 750, 600, 400, 200})
        if (f_RealGE(T, c + vx::kCelsiusZero)) return c;
    return 0;
}

namespace {
void work_out_designation();
} // namespace

// The designation is kept (IvsState[3] set) until a module input changes:
// the engine asks for it for every chimney wall of every run. With the run
// caches off (calc/record/run_caches.h) it is worked out anew at every
// question; what else the working-out touches (the course of kind 3 clears
// the other kinds' verdicts and rebuilds the cells) stays as the kept
// designation left it, so that both ways the module reads the same.
void P_IvsSootFireCalc()
{
    if (IvsState[3] == 0) {
        work_out_designation();
        return;
    }
    if (vx::run_caches_on()) return;
    const vx::TSootFireState kept = vx::gSootFire;
    IvsState[3] = 0;
    work_out_designation();
    vx::TSootFireState anew = std::move(vx::gSootFire);
    vx::gSootFire = kept;
    vx::gSootFire.IvsState[3] = anew.IvsState[3];
    vx::gSootFire.IvsAdmissibleTemp = anew.IvsAdmissibleTemp;
    for (std::string vx::TSootFireState::*text :
         {&vx::TSootFireState::IvsClassText, &vx::TSootFireState::IvsPressureText, &vx::TSootFireState::IvsLinerText,
          &vx::TSootFireState::IvsChemText, &vx::TSootFireState::IvsMaterialText, &vx::TSootFireState::IvsSootText,
          &vx::TSootFireState::IvsDesignation})
        vx::gSootFire.*text = std::move(anew.*text);
}

namespace {
void work_out_designation()
{
    const TRuBE& r = EDaten.RuBE;
    const double top = r.IVSBetriebstemperatur.Code + vx::kCelsiusZero;
    const bool withClass = r.IVSMitRussbrandKlasse.Code == 2;
    bool failed = withClass && !f_IvsBuildLayers();

    // Bisection for the highest flue-gas temperature at which every layer
    // keeps its admissible face temperatures in steady operation.
    double lo = 373, hi = 1273, mid = 823;
    int k = 0;
    while (!failed) {
        P_ModellSetup(mid, 293);
        if (f_ModellSteadyState() && f_RealGT(Modell.QX, 0) && f_RealGT(Modell.QY, 0)) {
            bool exceeded = false;
            for (int i = 1; i <= Modell.N && !exceeded && !failed; ++i) {
                Modell.Reserve1[i] = Modell.TMax1[i] - Modell.T[i];
                Modell.Reserve2[i] = Modell.TMax2[i] - Modell.T[i + 1];
                // An undefined reserve cannot be judged: the search fails
                // rather than pass a wall it knows nothing about.
                if (!std::isfinite(Modell.Reserve1[i]) || !std::isfinite(Modell.Reserve2[i]))
                    failed = true;
                else
                    exceeded = f_RealLT(Modell.Reserve1[i], 0) || f_RealLT(Modell.Reserve2[i], 0);
            }
            if (failed) break;
            if (exceeded)
                hi = mid, mid = (lo + mid) / 2;
            else
                lo = mid, mid = (hi + mid) / 2;
            ++k;
        } else {
            failed = true;
        }
        if (hi - lo < 0.1 || k > 20) break;
    }
    const double admissible = std::min(mid, top);
    vx::gSootFire.IvsAdmissibleTemp = admissible;
    const std::int32_t cls = failed ? 0 : f_TemperatureClass(admissible);
    // Below 200 degC no class of EN 13084-7 fits.
    IvsClassText = cls == 0 ? "T???" : "T" + std::to_string(cls);

    if (r.IVSSchweissNachweisVorh.Code == 2) {
        IvsPressureText = "H0";
    } else {
        switch (r.IVSProdukt.Code) {
        case 11: IvsPressureText = "H0"; break;
        case 21: IvsPressureText = "H1"; break;
        case 22: IvsPressureText = "P1"; break;
        case 23: IvsPressureText = "M1"; break;
        default: IvsPressureText = "??"; break;
        }
    }
    const std::int32_t liner = r.LayerE[1].Mat.Code;
    IvsLinerText = liner == 14404 || liner == 14435 || liner == 14539 || liner == 14571 ? "W" : "D";
    const char* chem[] = {"L", "L", "M", "H", "V"};
    const std::int32_t c = r.IVSChemischeBelastung.Code;
    IvsChemText = std::string(c >= 1 && c <= 4 ? chem[c] : "L") + f_IntToStrOr(r.IVSEntwurfslebensdauer.Code, "-");
    IvsMaterialText = r.LayerE[1].Mat.Text.size() < 3 ? "?.????" : r.LayerE[1].Mat.Text;
    IvsSootText.clear();
    if (withClass) {
        const std::int32_t v = f_IvsCalculate(3);
        IvsSootText = v > 0 ? "G" : v < 0 ? "O" : "?";
    }
    IvsDesignation = "DIN EN 13084-7 - " + IvsClassText + " " + IvsPressureText + " " + IvsLinerText + " " +
                     IvsChemText + " " + IvsMaterialText + " " + IvsSootText;
    if (IvsDesignation.find('?') == std::string::npos) IvsState[3] = 1;
    // An incomplete or failed designation is remembered too, until a module
    // input changes: the engine asks for every chimney wall of every run.
    if (IvsState[3] == 0) IvsState[3] = -1;
}
} // namespace

bool f_IvsSootFireOk()
{
    if (!f_IsIndustrial()) return false;
    P_IvsSootFireCalc();
    return IvsState[3] > 0;
}

char f_IvsPressureClassLetter() { return IvsPressureText.empty() ? ' ' : IvsPressureText[0]; }
