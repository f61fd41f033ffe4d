#include "calc/inputs/input_derivation.h"

#include "calc/calc_service.h"
#include "calc/heaters/heater_completion.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/context/core_context.h"
#include "core/ids/list_numbers.h"
#include "core/ids/page_ids.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "heaters/heaters_service.h"
#include "texts/lists/selection_lists.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMaxHeaters = 30;

// An undefined value counts as not above the bound.
bool not_above(double v, double bound) { return f_IsUndefined(v) || v < bound + 1e-9; }
std::int32_t first_letter_digit(const TE2BVar& letters)
{
    return letters.Text.empty() ? -1 : f_DigitValue(letters.Text[0]);
}

// ---- heat generators ------------------------------------------------------------

void derive_heater(int v, const vx::TInputDerivation& how)
{
    TWerzE& w = EDaten.WerzE[v];
    // The category as the user left it decides whether the draught is
    // regulated; the completion may set it anew.
    const std::int32_t category = w.Kategorie.Code;
    if (!how.automat) P_CompleteHeaterData(v);
    if (!f_WKatSetBIf(category, w.MitGeblaese.Code == 2)) w.PWGeregelt.Code = 1;
    // A round or square outlet typed in takes its width as its depth.
    if (f_WerzQSAuto(v)) return;
    for (int q = 1; q <= 2; ++q) {
        TQuerschnittE& qs = w.QS[q];
        const std::int32_t shape = f_ShapeCode(qs.QForm.Code);
        const std::int32_t raw = qs.QForm.Code;
        if (shape == 1 || shape == 3 || shape == 9 || raw == 1 || raw == 3 || raw == 9) {
            qs.QSV.Value = 1;
            qs.QY.Value = qs.QX.Value;
        }
    }
}

// ---- products and their walls ---------------------------------------------------

// Empty layers (material code 0 without text) become "no material".
void normalise_layer(TSchichtE& s)
{
    if (s.Mat.Code == 0 && s.Mat.Text.empty()) {
        s.Mat.Code = -1;
        s.Dicke.Value = 0;
        s.Wlz.Value = 0;
    }
}

void derive_wall(int a, int k)
{
    TAKManE& p = EDaten.AKManE[a];
    if (p.MArt[k].Code != 1) return;
    for (int w = 1; w <= 6; ++w) normalise_layer(p.Schicht(k, w));
    P_AKManUpdateLayerLambdas(a, k, false);
}

void derive_walls(int a)
{
    for (int k = f_AKManFlueSection(a), o = f_AKManOuterSection(a); k <= o; ++k) derive_wall(a, k);
}

void set_code(TAuswahl& a, std::int32_t code, std::int32_t list)
{
    a.Code = code;
    a.Text = list > 0 ? f_AuswahlText(a, {list}) : std::string();
}

// Condensing appliances of type C10 bring their own air-flue connecting
// piece: the products of the set follow the heat generator's outlet.
void c10_connecting_defaults(int v)
{
    const std::string& letters = EDaten.E2B.VManES[v].Text;
    for (char letter : letters) {
        const int n = f_DigitValue(letter);
        if (n < 1 || n > 62) continue;
        const int item = n + 33;
        const std::int32_t ps = f_AKManIndexOfItem(item);
        if (ps < 34 || ps > 95) continue;
        TAKManE& p = EDaten.AKManE[ps];
        set_code(p.Kategorie, 31001, 8012);
        p.MArt[1].Code = 2;
        p.MArt[2].Code = 2;
        for (int k = 1; k <= 2; ++k) {
            p.Mantel[k].Dicke.Value = 0.001;
            p.Mantel[k].Wdw.Value = 0;
            p.IWRauh[k].Value = 0.001;
        }
        p.Mantel[2].Bez.Code = p.Mantel[1].Bez.Code;
        set_code(p.Schicht(1, 1).Mat, 200, 8512);
        set_code(p.Schicht(2, 1).Mat, 210, 8512);
        const std::int32_t w = f_WerzSetOfLetter(f_WerzOfOwnVerb(n));
        if (w >= 1 && w <= kMaxHeaters) {
            TWerzE& we = EDaten.WerzE[w];
            we.WLAVorh.Code = 2;
            P_AdaptVerbToWLA(w, true);
            if (!f_PositivePressureOperation()) set_code(p.NPH, 20, 0);
            for (int k = 1; k <= 2; ++k) {
                p.QS[k].QX.Value = we.QS[k].QX.Value;
                p.QS[k].QY.Value = we.QS[k].QY.Value;
            }
            if (we.WLALage.Code == 1) {
                const double m = f_AKManMinAnnularGap(ps);
                for (TZahl TQuerschnittE::*side : {&TQuerschnittE::QX, &TQuerschnittE::QY}) {
                    TZahl& inner = p.QS[1].*side;
                    TZahl& outer = p.QS[2].*side;
                    if (not_above(inner.Value, 0)) inner.Value = 0.08;
                    const double least = inner.Value + 2 * (m + m);
                    if (!(outer.Value > least + 1e-9)) outer.Value = least;
                }
            }
        }
        const std::int32_t gs = f_AKGeoIndexOfItem(item);
        if (vx::flue_items::in_table(gs)) {
            EDaten.AKGeoE[gs].H.Value = 0.0005;
            EDaten.AKGeoE[gs].L.Value = 0.001;
        }
    }
}

// A product without flue size whose size can be derived from the heat
// generators: the window shows its sizing page for the product's own
// element. The sizes are snapped to the list of the row that shows them,
// so only the page of that element sizes it: opened at another set's
// element, the product kept 0 mm, which the check named while the page,
// once opened, showed the size.
void sizing_page(int a, std::uint8_t page, std::int32_t element, const vx::TInputDerivation& how)
{
    if (how.automat || !how.sizingPage) return;
    const TAKManE& p = EDaten.AKManE[a];
    const int f = f_AKManFlueSection(a), o = f_AKManOuterSection(a);
    const bool flueOpen = not_above(p.QS[f].QX.Value, 0) && f_AKSetRequiredArea(a, 1, false) > 0;
    const bool outerOpen = o != f && not_above(p.QS[o].QX.Value, 0) && f_AKSetRequiredArea(a, 2, false) > 0;
    if (flueOpen || outerOpen) how.sizingPage(page, element);
}

// A product typed by hand with a negative-pressure class is taken as tight
// for positive pressure, with a notice; a catalogue product keeps its class
// (the check grades it).
void positive_pressure_class(int a)
{
    TAKManE& p = EDaten.AKManE[a];
    if (f_AKManHasMakerType(a) || !(p.NPH.Code % 100 == 10 || p.NPH.Code % 100 == 11)) return;
    p.NPH.Code = 20;
    P_AddHinweis(92460, {notice_list::General}, {}, false, 0);
}

void derive_connecting_products(const vx::TInputDerivation& how)
{
    for (int v = 1; v <= std::min(EDaten.E2B.VManEN, 62); ++v) {
        const int a = v + 33;
        if (f_AllWerzC10BW()) c10_connecting_defaults(v);
        sizing_page(a, page_id::ConnectorProduct, first_letter_digit(EDaten.E2B.VManES[v]), how);
        if (vx::gCoreContext.jobEngineMode() && !how.automat && f_PositivePressureOperation())
            positive_pressure_class(a);
        derive_walls(a);
    }
}

void default_length(int a, const vx::TInputDerivation& how)
{
    if (how.defaultLength) how.defaultLength(a);
}

void derive_connecting_geometry(const vx::TInputDerivation& how)
{
    for (int v = 1; v <= std::min(EDaten.E2B.VGeoEN, 62); ++v) default_length(v + 33, how);
}

void derive_chimney_products(const vx::TInputDerivation& how)
{
    Arr<std::int32_t, 0, 33> list{};
    P_ListSManSets(list);
    for (int i = 0; i <= 33; ++i) {
        const int a = list[i];
        if (a < 1 || a > 33) continue;
        const std::int32_t element = a == 33 ? 33 : first_letter_digit(EDaten.E2B.SManES[a]);
        if (!how.automat) P_ChimneyDefaultsByProduct(a, element);
        sizing_page(a, page_id::ChimneyProduct, element, how);
        f_FillMissingQSDims(a);
        if (!how.automat) {
            P_AKManMinCode1090(a);
            if (f_PositivePressureOperation()) positive_pressure_class(a);
        }
        derive_walls(a);
    }
}

// The additional layers of the chimney: empty ones cleared, a conductivity
// left to the program taken from the material.
void derive_additional_layers()
{
    for (int j = 1; j <= 3; ++j) {
        if (EDaten.xSZusSchichtVorh[j].Code != 2) continue;
        if (j == 1 && EDaten.SZusSchichtImFreienBekannt.Code != 2) continue;
        for (int w = 1; w <= 4; ++w) {
            TSchichtE& s = EDaten.SZusSchicht(j, w);
            normalise_layer(s);
            if (s.Mat.Code < 0) continue;
            if (f_HasBits(s.Wlz.State, 3)) s.Wlz.Value = f_MaterialLambda(s.Mat.Code, s.Dicke.Value, vx::kCelsiusZero);
        }
    }
}

void derive_chimney_geometry(const vx::TInputDerivation& how)
{
    for (int v = 1; v <= std::min(EDaten.E2B.SGeoEN, 33); ++v) {
        default_length(v, how);
        derive_additional_layers();
    }
}

// The gap material the rules prescribe, up to the first chimney section
// whose gap breaks the pressure rule (the check reports that one).
void derive_gap_materials()
{
    const int first = EDaten.KonzepE.Verlaengerung.Code == 2 ? 0 : 1;
    for (int i = first; i <= std::min(EDaten.E2B.SManEN, 33); ++i) {
        const int a = i == 0 ? 33 : i;
        P_ChimneyGapByRule(a);
        if (f_AKManGapPressureRule(a)) return;
    }
}

} // namespace

namespace vx {

bool installation_laid_out()
{
    std::int32_t total = 0;
    for (int s = 1, strands = f_StrandCount(); s <= strands; ++s) {
        const std::int32_t n = f_StrandWerzCount(s);
        if (n < 1) return false;
        total += n;
    }
    if (total > kMaxHeaters) return false;
    for (int w = 1; w <= total; ++w)
        if (!f_WerzIsConnected(w)) return false;
    return true;
}

void derive_project_inputs(const TInputDerivation& how)
{
    if (!installation_laid_out()) return;
    build_topology(TLinksInto::TablesFirst);
    for (int v = 1, n = std::min(EDaten.E2B.WerzEN, kMaxHeaters); v <= n; ++v) derive_heater(v, how);
    if (f_HasVerbst()) {
        derive_connecting_products(how);
        derive_connecting_geometry(how);
    }
    derive_chimney_products(how);
    derive_chimney_geometry(how);
    if (!how.automat) {
        P_UpdateMuendWid();
        derive_gap_materials();
    }
}

} // namespace vx
