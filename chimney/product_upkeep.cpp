/*
 * Brings a product record back into step after its category, maker or type has changed, and keeps
 * lengths and fitting counts equal to the sum of their parts. P_AKProductChanged,
 * P_AKProductCleared and P_AKProductTakeOver work on EDaten.AKManE at the item index and share the
 * clearing helpers. The caller must have stored the new code first, and the chosen row in
 * gEngineContext must be the current one, since info texts are copied from it. A category change
 * also spreads to neighbouring connecting pieces or to the chimney's base and air flags. A
 * take-over ends by raising PendingQSSnap and ProductTakenOver for later steps.
 */
#include "chimney/product_upkeep.h"

#include "calc/context/engine_context.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/product_rules.h"
#include "core/context/core_context.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "heaters/item_category_defaults.h"
#include "heaters/item_product_takeover.h"
#include "heaters/required_cross_section.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"

#include <initializer_list>

namespace {

bool valid_item(int a) { return vx::flue_items::in_table(a); }

// Position 0 is the units digit: for 36001, position 0 gives 1 and position 3 gives 6.
int digit(std::int32_t code, int p) { return f_DecimalDigit(code, static_cast<std::uint8_t>(p)); }

// Air can flow beside the flue: a shaft with an inner pipe or with a
// separate air shaft.
bool carries_air(std::int32_t category)
{
    // 36001 has 6 in the thousands and 1 in the units, so air can flow. 31100 qualifies through
    // its hundreds digit, and 30002 fails because its thousands digit is 0.
    const int th = digit(category, 3);
    return th != 0 && (digit(category, 0) != 0 || digit(category, 2) != 0);
}

// The first occurrence of each letter stays in place, so "AB A C" becomes "ABC" and no set is
// handled twice for a repeated letter.
std::string remove_blanks_and_repeats(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ' && out.find(c) == std::string::npos) out += c;
    return out;
}

void show_extra_info(const std::string& title)
{
    if (!vx::gEngineContext.chosenRowExtraInfo().empty()) P_MeldTextRefs(title, vx::gEngineContext.chosenRowExtraInfo());
}

void connecting_piece_changed(int a, int t)
{
    std::string letters = EDaten.E2B.VManES[a - 33].Text;
    std::string work = letters;
    if (!letters.empty()) {
        std::string common;
        // The strand is looked up from the first letter alone.
        P_StrandCommonVerbLetters(f_StrandOfVerb(f_DigitValue(letters.front())), common);
        bool shared = false;
        for (char c : letters) shared = shared || (c != ' ' && common.find(c) != std::string::npos);
        // The common letters join the work list only if this product itself lies on a common
        // section; otherwise just its own letters are processed.
        if (shared) work = remove_blanks_and_repeats(letters + common);
    }
    // The sets on common sections share the shaft: their thousands digits
    // follow this product's, so the strand keeps one kind of shaft.
    for (char c : work) {
        const int o = f_VManSetOfLetter(f_DigitValue(c));
        if (o == a || o < 34 || o > 95) continue;
        TAKManE& other = EDaten.AKManE[o];
        // Only the step between no shaft and some shaft is passed on. With t = 6 a neighbour at 0
        // becomes 6, while one at 1 keeps its 1 and its product data.
        if ((t == 0) == (digit(other.Kategorie.Code, 3) == 0)) continue;
        // The digit must be in place before the two calls below, as the defaults are chosen by
        // category.
        P_SetDecimalDigit(other.Kategorie.Code, 3, static_cast<std::uint8_t>(t));
        P_ClearAKManItem(o);
        P_AKManDefaultsByKategorie(o, other.Typ.Code == -1);
    }
    const int n = f_VerbSectionCount(-1);
    for (int v = 1; v <= n && v <= 62; ++v) {
        const int o = f_VManSetOfLetter(v);
        if (o < 0 || o > 95) continue;
        if (carries_air(EDaten.AKManE[o].Kategorie.Code)) EDaten.xLRVorhB[v + 33] = 1;
    }
}

void chimney_changed(int a, int u, int t)
{
    TAKManE& p = EDaten.AKManE[a];
    if (a != 33) {
        const int n = f_SchoSectionCount();
        for (int c = 1; c <= n && c <= 33; ++c) {
            const int o = f_SManSetOfLetter(c);
            const bool air = vx::flue_items::in_table(o) && carries_air(EDaten.AKManE[o].Kategorie.Code);
            // Written for every section, with 0 as well as 1, so the flag is withdrawn when a
            // section loses its air space.
            EDaten.xLRVorhB[c] = air ? 1 : 0;
        }
    }
    if (t > 2 && u == 0) {
        // A shaft without an inner pipe starts at a base with a bend.
        if (f_Kno1IsBend()) {
            const int k = f_KnoSetOfLetter(1);
            if (k >= 1 && k <= 60) EDaten.KnoE[k].Wid.Art.Code = 144;
        }
        EDaten.SFundamentE.Code = 2;
    }
    // Tells whether the former category was something other than a pipe in a shaft. If it already
    // was one, the shaft size in place is kept.
    const bool oldLackedDigit = digit(vx::gEngineContext.editOldCode(), 0) == 0 || digit(vx::gEngineContext.editOldCode(), 3) == 0;
    if (u > 0 && t > 0 && oldLackedDigit) {
        // A pipe newly put into a shaft: the shaft gets its first size.
        p.QS[2].QForm.Code = t > 2 ? 3 : 1;
        // The shaft is the largest pipe dimension plus 0.03: 0.15 gives 0.18, which the Wosk
        // edition raises to 0.2. The result is then snapped to the size list.
        double outer = f_AKManMaxDim(a, 1, 2) + 0.03;
        if (vx::gEngineContext.editionWosk()) outer = f_RealMax(outer, 0.2);
        vx::gEngineContext.snapDimensionToList(a, 2, outer);
    }
}

// The sets of geometry of the item's side: their AKGeoE items.
template <class F>
void for_each_geometry_of_side(int a, F f)
{
    // Connecting-piece geometries lie 33 places higher in AKGeoE, after those of the chimney, so
    // the two ranges do not overlap.
    if (vx::flue_items::connector(a)) {
        for (int n = 1; n <= EDaten.E2B.VGeoEN && n <= 62; ++n) f(EDaten.AKGeoE[n + 33]);
    } else {
        for (int n = 1; n <= EDaten.E2B.SGeoEN && n <= 33; ++n) f(EDaten.AKGeoE[n]);
    }
}

} // namespace

void P_DropProductFittingRows(int a)
{
    // Nothing is dropped while SpezWidANr is set, which is why callers that want the rows gone
    // zero it first.
    if (!valid_item(a) || EDaten.AKManE[a].SpezWidANr.Code != 0) return;
    bool removed = false;
    for_each_geometry_of_side(a, [&](TAKGeoE& g) {
        // Runs from the last row up, because a removal pulls later rows forward. If rows 2 and 3
        // both go, row 4 moves to 3 and then to 2, and no row is skipped.
        for (int f = 4; f >= 1; --f) {
            const TWidE& row = g.Wid[f];
            // Kinds from 1000000 up come from a product-specific fitting list.
            if (row.Anz.Code <= 0 || row.Art.Code < 1000000) continue;
            for (int r = f; r < 4; ++r) g.Wid[r] = g.Wid[r + 1];
            g.Wid[4].Anz.Code = -1;
            g.Wid[4].Art.Code = -1;
            g.Wid[4].Art.Text = "-";
            removed = true;
        }
    });
    // One message covers all removed rows, however many geometries were touched.
    if (removed) f_MeldOK(mkWarning, f_Text(st[2650]), 21076);
}

void P_ClearAKManApprovalTexts(int a)
{
    if (!valid_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    for (TString* s : {&E.Zulassungen, &E.ZulGegenstand, &E.ZulGueltigBis, &E.ZulassungenX, &E.ZulassungenXX,
                       &E.DownLE1, &E.DownLE2, &E.DownCE, &E.DownZ1, &E.DownZ2})
        s->Text.clear();
}

void P_AKProductChanged(int a)
{
    if (!valid_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    E.SpezWidANr.Code = 0;
    P_DropProductFittingRows(a);
    // Both digits are taken from the new category before the item is cleared and refilled, and
    // then steer the follow-up for the neighbours or the chimney.
    const int u = digit(E.Kategorie.Code, 0);
    const int t = digit(E.Kategorie.Code, 3);
    P_ClearAKManItem(a);
    P_AKManDefaultsByKategorie(a, E.Typ.Code != 0);
    P_ClearAKManApprovalTexts(a);
    if (vx::flue_items::connector(a)) connecting_piece_changed(a, t);
    else chimney_changed(a, u, t);
}

void P_AKProductCleared(int a)
{
    if (!valid_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    E.SpezWidANr.Code = 0;
    P_DropProductFittingRows(a);
    for (TString* s : {&E.HerstInfo, &E.HerstZusInfo, &E.TypInfo, &E.TypZusInfo}) s->Text.clear();
    // A maker code of -1 is a request to clear: it becomes 0, and the texts of maker and type go
    // with it.
    if (E.Hersteller.Code == -1) {
        E.Hersteller.Code = 0;
        E.Hersteller.Text.clear();
        E.Typ.Code = 0;
        E.Typ.Text.clear();
    } else {
        E.Typ.Code = 0;
        // A free-text maker keeps its free-text type.
        if (E.Hersteller.Code != 0) E.Typ.Text.clear();
    }
    P_ClearAKManApprovalTexts(a);
    // Only a maker with a positive code has a chosen row to take the info texts from.
    if (E.Hersteller.Code > 0) {
        E.HerstInfo.Text = vx::gEngineContext.chosenRowInfo();
        E.HerstZusInfo.Text = vx::gEngineContext.chosenRowExtraInfo();
        show_extra_info(f_Text(st[1166]));
    }
    if (!f_AKManHasMakerType(a)) P_ClearAKManItem(a);
}

void P_AKProductTakeOver(int a)
{
    if (!valid_item(a)) return;
    TAKManE& E = EDaten.AKManE[a];
    TAKManE& H = EDaten.AKManH[a];
    f_CombineAKKategorie(f_AKManHasMakerType(a), E.Kategorie, H.Kategorie.Code);
    E.SpezWidANr.Code = 0;
    // Remembers which of the two cross-sections carries the flue, for the limit check further
    // down.
    const int s = f_AKManFlueSection(a);
    P_ClearAKManItem(a);
    for (TString* t : {&E.BezLE1, &E.BezLE2, &E.BezCE, &E.BezZ1, &E.BezZ2}) t->Text.clear();
    if (!f_AKManHasMakerType(a)) {
        H.KlassifizVorspann.Text.clear();
        E.KlassifizVorspann.Text.clear();
    }
    E.TypInfo.Text.clear();
    // -1 asks for no type and is stored as 0 with an empty text. A code of 0 keeps its text, and
    // any other code goes through the full take-over below.
    if (E.Typ.Code == -1) {
        E.Typ.Code = 0;
        E.Typ.Text.clear();
        E.SpezWidANr.Code = 0;
    } else if (E.Typ.Code == 0) {
        E.SpezWidANr.Code = 0;
    } else {
        P_ClearMaterial409Layer(a);
        P_SyncAKManSelections(a, false);
        // The product is made only from Dmin to Dmax.
        TQuerschnittE& q = E.QS[s];
        // A size of 0 is left alone, since there is nothing to limit yet. With Dmin 0.08 and Dmax
        // 0.25, 0.06 becomes 0.08 and 0.30 becomes 0.25, and both dimensions are set alike.
        if (f_HasBits(E.Dmin.State, 4) && !f_RealLE(q.QX.Value, 0.0)) {
            if (f_RealLT(q.QX.Value, E.Dmin.Value)) {
                q.QX.Value = E.Dmin.Value;
                q.QY.Value = E.Dmin.Value;
            } else if (f_RealGT(q.QX.Value, E.Dmax.Value)) {
                q.QX.Value = E.Dmax.Value;
                q.QY.Value = E.Dmax.Value;
            }
        }
        E.TypInfo.Text = vx::gEngineContext.chosenRowInfo();
        E.TypZusInfo.Text = vx::gEngineContext.chosenRowExtraInfo();
        show_extra_info(E.Hersteller.Text + " " + E.Typ.Text);
        P_DropProductFittingRows(a);
    }
    // Size names and order numbers are cleared in both records, so none from the former product
    // remains beside the new type.
    for (TAKManE* p : {&E, &H})
        for (int i = 1; i <= 2; ++i) {
            p->QS[i].NWBez.Text.clear();
            p->QS[i].BestellNummer.Text.clear();
        }
    if (f_AKManHasMakerType(a)) E.TypInfo.Text = vx::gEngineContext.chosenRowInfo();
    PendingQSSnap = true;
    ProductTakenOver = 1;
}

void P_ClearMaterial409Layer(int a)
{
    if (!valid_item(a)) return;
    TSchichtE& s = EDaten.AKManE[a].Schicht(1, 2);
    // Any other material in this layer is kept, so the call does nothing when repeated.
    if (s.Mat.Code != 409) return;
    s.Mat.Code = -1;
    s.Mat.State = 0;
    s.Dicke.Value = 0.0;
    s.Dicke.State = 0;
    s.Wlz.Value = 0.0;
    s.Wlz.State = 0;
}

void P_ResetLayerLambdas(int part)
{
    if (!valid_item(vx::gCoreContext.currentAKItem()) || part < 1 || part > 2) return;
    // Only the state of the six layers changes, not their values; the results are cleared
    // afterwards because they may rest on the old conductivities.
    for (int j = 1; j <= 6; ++j) EDaten.AKManE[vx::gCoreContext.currentAKItem()].Schicht(part, j).Wlz.State = 3;
    vx::gCoreContext.clearModuleResults(true);
}

void P_ResetLayerLambdasPart1() { P_ResetLayerLambdas(1); }
void P_ResetLayerLambdasPart2() { P_ResetLayerLambdas(2); }

void P_AKGeoSyncLengths(int a, const std::string& key)
{
    if (!valid_item(a)) return;
    TAKGeoE& g = EDaten.AKGeoE[a];
    // All work is done on copies, so an unknown key can return without having changed the record.
    double HX = g.HX.Value, HV = g.HXvorNLV.Value, HN = g.HXnachNLV.Value;
    double L = g.L.Value, LV = g.LvorNLV.Value, LN = g.LnachNLV.Value;
    auto below0 = [](double x) { return f_RealLT(x, 0.0); };
    // Parts of a total: the part after from the part before, clamped.
    auto split_after = [&](double total, double& before, double& after) {
        // With a total of 5 and 3 before, 2 remain after. With a total of 2 and 3 before, the part
        // before is cut to 2 and the part after becomes 0.
        after = total - before;
        if (below0(after)) {
            after = 0.0;
            before = total;
        }
    };
    // Mirror of split_after for when the part after was entered: that part is kept and the part
    // before gives way.
    auto split_before = [&](double total, double& before, double& after) {
        before = total - after;
        if (below0(before)) {
            before = 0.0;
            after = total;
        }
    };
    // The key names the field just edited. For a rise the lengths give way: entering HX 4 with L 3
    // raises L to 4.
    if (key == "H" || key == "HV" || key == "HN") {
        if (key == "H") {
            if (f_RealGT(HX, L)) L = HX; // a pipe is never shorter than its rise
            split_after(HX, HV, HN);
        } else if (key == "HV") {
            split_after(HX, HV, HN);
        } else {
            split_before(HX, HV, HN);
        }
        // A part of the pipe may not be shorter than its rise, and when total length and rise are
        // equal the parts must match too. With HX = L = 4 and HV = 1, LV becomes 1 and LN 3.
        if (f_RealGT(HV, LV) || f_RealEQ(L, HX)) {
            LV = HV;
            split_after(L, LV, LN);
        } else if (f_RealGT(HN, LN)) {
            LN = HN;
            split_before(L, LV, LN);
        }
    } else if (key == "L" || key == "LV" || key == "LN") {
        if (key == "L") {
            // For a length the rises give way instead: entering L 2 with HX 3 lowers HX to 2.
            if (f_RealGT(HX, L)) HX = L;
            split_after(L, LV, LN);
        } else if (key == "LV") {
            split_after(L, LV, LN);
        } else {
            split_before(L, LV, LN);
        }
        if (f_RealGT(HV, LV) || f_RealEQ(L, HX)) {
            HV = LV;
            split_after(HX, HV, HN);
        } else if (f_RealGT(HN, LN)) {
            HN = LN;
            split_before(HX, HV, HN);
        }
    } else {
        return;
    }
    g.HX.Value = HX;
    g.HXvorNLV.Value = HV;
    g.HXnachNLV.Value = HN;
    g.L.Value = L;
    g.LvorNLV.Value = LV;
    g.LnachNLV.Value = LN;
}

void P_AKGeoSyncWidths(int a, const std::string& key)
{
    if (!valid_item(a)) return;
    for (int f = 1; f <= 8; ++f) {
        TWidE& w = EDaten.AKGeoE[a].Wid[f];
        // Counts below 0 are treated as 0 for the arithmetic; none_if_0 turns zeros back into -1,
        // the stored form for no fitting.
        const int n = f_IntMax(w.Anz.Code, 0);
        int nv = f_IntMax(w.AnzVorNLV.Code, 0);
        int nn = f_IntMax(w.AnzNachNLV.Code, 0);
        // The edited part stays and the other takes the rest: 3 in all with 1 before gives 2
        // after. With any other key the parts are touched only if they do not add up, and then the
        // part before is kept.
        if (key == "WV") nn = n - nv;
        else if (key == "WN") nv = n - nn;
        else if (nv + nn != n) nn = n - nv;
        auto none_if_0 = [](int x) { return x == 0 ? -1 : x; };
        w.Anz.Code = none_if_0(n);
        w.AnzVorNLV.Code = none_if_0(nv);
        w.AnzNachNLV.Code = none_if_0(nn);
    }
}
