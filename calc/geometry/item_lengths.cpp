/*
 * Adds up the length and height of the chimney from its geometry sets and divides lengths over the
 * three ambient zones. The per-set functions feed the chimney sums, the extra top height is added
 * per case, and the splits write zone lengths, shares and building contact back into the global
 * record EDaten. Within a compute-all run the sums, the answer whether the extra top height
 * applies and the last split for each m are kept in gCalc.Caches. The cold-length rule reads the
 * zone lengths stored in EDaten, so a split must have run before it for the answer to be current.
 */
#include "calc/geometry/item_lengths.h"

#include "core/context/core_context.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"
#include "calc/record/load_cases.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/captions/mode_texts.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

bool valid(int a) { return vx::flue_items::in_table(a); }

double sum2(const Arr<TZahl, 1, 3>& a)
{
    // An undefined zone makes the whole sum undefined; otherwise the marker value would be added
    // in as if it were a length.
    if (f_IsUndefined(a[1].Value) || f_IsUndefined(a[2].Value)) return Undefiniert;
    return a[1].Value + a[2].Value;
}

bool extension() { return EDaten.KonzepE.Verlaengerung.Code == 2; }

// Number of chimney sections a geometry data set stands for.
int letter_count(int i) { return static_cast<int>(EDaten.E2B.SGeoES[i].Text.size()); }

// The remainder rules: the warm zone takes what is left; when the zones
// already exceed the whole, the cold zone and then the open zone give back.
void remainder(Arr<TZahl, 1, 3>& x, double whole)
{
    // With a whole of 10 and x1 = 8, x2 = 4 the rest is -2, so x2 drops to 2 and x3 to 0. With x1
    // = 12, x2 = 1 the rest is -3, x2 becomes -2, and x1 ends at 10 with the others at 0.
    x[3].Value = whole - x[2].Value - x[1].Value;
    if (x[3].Value < 0) {
        x[2].Value += x[3].Value;
        x[3].Value = 0;
        if (x[2].Value < 0) {
            x[1].Value += x[2].Value;
            x[2].Value = 0;
        }
    }
}

void round_all(Arr<TZahl, 1, 3>& x, int decimals)
{
    for (int k = 1; k <= 3; ++k) x[k].Value = f_RoundDecimals(decimals, x[k].Value);
}

// Replaces the next "%%" of the text by the argument.
void fill_next(std::string& text, const std::string& arg)
{
    const auto p = text.find("%%");
    if (p != std::string::npos) text.replace(p, 2, arg);
}

} // namespace

double f_AKGeoLength(int a)
{
    if (!valid(a)) return 0;
    const TAKGeoE& g = EDaten.AKGeoE[a];
    double L = g.L.Value;
    // Bit 0 of the state marks a length set by the program, which is worked out here from the
    // height. Without it the stored length stands as entered.
    if (g.L.State & 1) {
        // Offsets by bends lengthen the item beyond its height; a row counts
        // once whatever its count of fittings.
        L = g.H.Value;
        // A sloping piece of length dL rises only dL * cos, so the excess over the height is dL *
        // (1 - cos): 1 m at 60 degrees adds 0.5 m.
        for (int i = 1; i <= 4; ++i)
            if (g.Wid[i].Anz.Code > 0) L += g.Wid[i].dL.Value * (1 - f_CosDeg(g.Wid[i].Win.Value));
    }
    return f_RoundDecimals(3, L);
}

double f_AKGeoHeight(int a) { return valid(a) ? f_RoundDecimals(3, EDaten.AKGeoE[a].H.Value) : 0; }

namespace {
// The lengths (or heights) of the chimney's geometry sets times their use.
double scho_sets_sum(bool length)
{
    double sum = 0;
    // Each character of a set's text is one section, so a 3 m set with two letters adds 6 m and a
    // set with an empty text adds nothing.
    for (int i = 1; i <= std::min(EDaten.E2B.SGeoEN, 33); ++i)
        sum += (length ? f_AKGeoLength(i) : f_AKGeoHeight(i)) * letter_count(i);
    return sum;
}

// The same, taken once per run within a compute-all run (the geometry does
// not change while its cases are set up).
double scho_sets_sum_kept(bool length)
{
    auto& kept = vx::gCalc.Caches.SchoSumsKept;
    // Both sums share one run mark, so they must be filled together; filling only the one asked
    // for would leave the other stale for the rest of the run.
    vx::once_per_run(kept.Run, kept, [](auto& sums) {
        sums.H = scho_sets_sum(false);
        sums.L = scho_sets_sum(true);
    });
    return length ? kept.L : kept.H;
}
} // namespace

double f_SchoTotalLength(int c) { return scho_sets_sum_kept(true) + f_HueS(c); }

double f_SchoTotalHeight(int c) { return scho_sets_sum_kept(false) + f_HueS(c); }

double f_SchoTotalLengthExt(int c) { return f_SchoTotalLength(c) + (extension() ? f_AKGeoLength(33) : 0); }
double f_SchoTotalHeightExt(int c) { return f_SchoTotalHeight(c) + (extension() ? f_AKGeoHeight(33) : 0); }

namespace {
double list_sum(bool length)
{
    Arr<int, 0, 33> list{};
    P_ListSchoSections(list);
    double sum = 0;
    const int strands = f_StrandCount();
    for (int i = 0; i <= 33; ++i) {
        const int s = list[i];
        // Entries below 1 name no section, and sections numbered below the strand count are not
        // common to all strands. With three strands, sections 1 and 2 are left out and counting
        // starts at 3.
        if (s < 1 || s < strands) continue;
        const int set = f_SGeoSetOfLetter(s);
        if (!valid(set)) continue;
        // Takes the stored values as they are, without the bend calculation and rounding of
        // f_AKGeoLength and f_AKGeoHeight.
        sum += length ? EDaten.AKGeoE[set].L.Value : EDaten.AKGeoE[set].H.Value;
    }
    if (f_HueSApplies()) sum += EDaten.HueS.Value;
    return sum;
}
} // namespace

double f_SchoListLengthSum() { return list_sum(true); }
double f_SchoListHeightSum() { return list_sum(false); }

namespace {
void split_zones(int m, double L);
} // namespace

// Every case of a run splits the same lengths again: within a run a split
// whose key (TRunCaches::TZoneSplitKey) is that of the last one writes what
// that one wrote.
void P_SplitSchoLenFKW(int m, double L)
{
    if (m != 1 && m != 2) return;
    // Run 0 means nothing may be kept, so the split is done afresh each time.
    const std::uint32_t run = vx::kept_setup_run();
    if (run == 0) {
        split_zones(m, L);
        return;
    }
    Arr<TZahl, 1, 3>& ant = m == 1 ? EDaten.SAntFKW : EDaten.AKGeoE[33].AntFKW;
    Arr<TZahl, 1, 3>& len = m == 1 ? EDaten.SLenFKW : EDaten.AKGeoE[33].LenFKW;
    auto& kept = vx::gCalc.Caches.ZoneSplitKept[m];
    vx::TRunCaches::TZoneSplitKey key{};
    key.Length = L;
    // The key must be read before the split, because split_zones overwrites these same shares and
    // lengths. The mode switches, the open-air choice and the course of the chimney are not in the
    // key, so they have to stay unchanged within a run.
    for (int k = 1; k <= 3; ++k) {
        key.Shares[k - 1] = ant[k].Value;
        key.Lengths[k - 1] = len[k].Value;
    }
    key.Contact = EDaten.SHausKontakt.Code;
    if (kept.Run != run || !vx::same_key(kept.Key, key)) {
        split_zones(m, L);
        kept.Run = run;
        kept.Key = key;
        for (int k = 1; k <= 3; ++k) {
            kept.SharesAfter[k - 1] = ant[k].Value;
            kept.LengthsAfter[k - 1] = len[k].Value;
        }
        kept.ContactAfter = EDaten.SHausKontakt.Code;
        kept.ContactFraction = EDaten.SObfHausKontakt.Value;
        return;
    }
    // A replay has to repeat the side effects of split_zones too, including these two state
    // resets.
    EDaten.SObfGanzFrei.State = 0;
    EDaten.SVObfGanzFrei.State = 0;
    for (int k = 1; k <= 3; ++k) {
        ant[k].Value = kept.SharesAfter[k - 1];
        len[k].Value = kept.LengthsAfter[k - 1];
    }
    EDaten.SHausKontakt.Code = kept.ContactAfter;
    EDaten.SObfHausKontakt.Value = kept.ContactFraction;
}

namespace {
void split_zones(int m, double L)
{
    EDaten.SObfGanzFrei.State = 0;
    EDaten.SVObfGanzFrei.State = 0;
    Arr<TZahl, 1, 3>& ant = m == 1 ? EDaten.SAntFKW : EDaten.AKGeoE[33].AntFKW;
    Arr<TZahl, 1, 3>& len = m == 1 ? EDaten.SLenFKW : EDaten.AKGeoE[33].LenFKW;
    const int sw = (m == 1 ? CommonData0.AlterSObfLenAnt : CommonData0.AlterSVObfLenAnt).Code;
    const int open = (m == 1 ? EDaten.SObfGanzFrei : EDaten.SVObfGanzFrei).Code;
    const int run = EDaten.KonzepE.LageVerlauf.Code;
    if (open == 2) {
        ant[1].Value = 1, ant[2].Value = 0;
        len[1].Value = L, len[2].Value = 0;
    } else if (sw == 1) {
        // Without a positive length there is nothing to divide by, and the first two shares keep
        // their stored values.
        if (f_RealGT(L, 0)) {
            ant[1].Value = len[1].Value / L;
            ant[2].Value = len[2].Value / L;
        }
    } else if (sw == 2) {
        len[1].Value = ant[1].Value * L;
        len[2].Value = ant[2].Value * L;
    }
    // A chimney run of kind 2 has no warm-zone share.
    if (run == 2) ant[2].Value = 1 - ant[1].Value;
    // The third value follows from the first two for shares and lengths alike. Rounding comes
    // afterwards and value by value, so the rounded parts can miss the whole in the last digit:
    // three equal shares give 0.3333 each, together 0.9999.
    remainder(ant, 1);
    if (run == 2) len[2].Value = L - len[1].Value;
    remainder(len, L);
    round_all(ant, 4);
    round_all(len, 3);
    // A reference, so the corrected code is written back to the record before the fraction is
    // derived from it.
    int& contact = EDaten.SHausKontakt.Code;
    if (run == 3 || EDaten.SObfGanzFrei.Code == 2)
        contact = 100;
    else if (run == 2 && contact == 200)
        contact = 125;
    else if (run == 1)
        contact = 200;
    EDaten.SObfHausKontakt.Value = f_PercentCodeToFraction(contact);
}
} // namespace

double f_SchoLengthSplit(int c)
{
    const double L = f_SchoTotalLength(c);
    // The chimney total leaves out the extension piece, which is split on its own under m = 2 and
    // has its own shares and lengths.
    P_SplitSchoLenFKW(1, L);
    if (extension()) P_SplitSchoLenFKW(2, f_AKGeoLength(33));
    return L;
}

double f_ExtLengthSplit()
{
    if (!extension()) return 0;
    const double L = f_AKGeoLength(33);
    P_SplitSchoLenFKW(2, L);
    return L;
}

double f_AKGeoSplitLenFKW(int a)
{
    if (!valid(a)) return 0;
    TAKGeoE& g = EDaten.AKGeoE[a];
    const double L = g.L.Value;
    const int sw = CommonData0.AlterAKObfLenAnt.Code;
    if (sw == 1) {
        // In job engine mode every nonzero length is divided by, a negative one included.
        const bool divisible = vx::gCoreContext.jobEngineMode() ? L != 0 : f_RealGT(L, 0);
        if (divisible)
            for (int k = 1; k <= 2; ++k) g.AntFKW[k].Value = f_RoundDecimals(4, g.LenFKW[k].Value / L);
    } else if (sw == 2) {
        for (int k = 1; k <= 2; ++k) g.LenFKW[k].Value = f_RoundDecimals(3, L * g.AntFKW[k].Value);
    }
    // Here the first two values are rounded before the remainder is taken, so the third absorbs
    // the difference: two zones of 1 m out of 3 m give 0.3333 each and leave 0.3334.
    remainder(g.AntFKW, 1);
    remainder(g.LenFKW, L);
    return L;
}

double f_AKGeoFKWLengthsFromFractions(int a)
{
    if (!valid(a)) return 0;
    TAKGeoE& g = EDaten.AKGeoE[a];
    const double L = g.L.Value;
    // All three zones come from their shares without a remainder step, so the lengths add up to L
    // only as far as shares and rounding allow.
    for (int k = 1; k <= 3; ++k) g.LenFKW[k].Value = f_RoundDecimals(3, L * g.AntFKW[k].Value);
    return L;
}

double f_SchoFKWLengthsFromFractions()
{
    // Case -1 stands for no particular case, for which f_HueS gives 0, so the extra top height is
    // not in this length.
    const double L = f_SchoTotalLength(-1);
    for (int k = 1; k <= 3; ++k) EDaten.SLenFKW[k].Value = f_RoundDecimals(3, EDaten.SAntFKW[k].Value * L);
    return L;
}

// Codes carry the percentage on top of 100: 100 gives 0, 125 gives 0.25 and 200 gives 1.
double f_PercentCodeToFraction(int code) { return (code - 100) * 0.01; }

bool f_HueSApplies()
{
    // The product of the last regular section decides, since the extra height sits at the top of
    // the chimney.
    const int last = f_SManSetOfLetter(f_SchoSectionCount());
    return EDaten.KonzepE.LageVerlauf.Code != 4 && !extension() && f_AKManTwoSections(last) && !f_AnyWerzSolidFuel();
}

namespace {
// f_HueSApplies, taken once per run within a compute-all run (neither the
// chimney's products nor the heat generators' fuels change while its cases
// are set up).
bool hues_applies_kept()
{
    auto& kept = vx::gCalc.Caches.HueSKept;
    return vx::once_per_run(kept.Run, kept.Applies, [](bool& applies) { applies = f_HueSApplies(); });
}
} // namespace

double f_HueS(int c)
{
    if (c < 0 || !hues_applies_kept() || f_CaseVorhSVariant(c)) return 0;
    return EDaten.HueS.Value;
}

double f_HueSAtTop(int c, int section) { return f_IsLastSchoSection(section) ? f_HueS(c) : 0; }

double f_SchoLenFK() { return sum2(EDaten.SLenFKW); }
double f_SchoAntFK() { return sum2(EDaten.SAntFKW); }

bool f_ColdLengthRuleOK(int c)
{
    if (f_NormSeries2()) return true;
    const int top = f_SchoSectionCount();
    // Keeps the section number within range before it is used for the product lookups below; a
    // chimney without sections passes the rule.
    if (top < 1 || top > 33) return true;
    const bool fails = !extension() && f_IsDomestic() && !f_CaseVorhSVariant(c) &&
                       AKItemSections[f_SchoToAKItem(top)].SpaltArt == 1 &&
                       f_AKManTwoSections(f_SManSetOfLetter(top)) && f_RealLE(f_SchoLenFK(), 5.0);
    return !fails;
}

void P_ColdLengthRuleText(std::string& text)
{
    text.clear();
    if (f_ColdLengthRuleOK(0)) return;
    text = f_MeldText(92320);
    std::string symbol;
    P_FormulaSymbol(20044, 1, symbol);
    // Each call fills the first placeholder still left, so the order of the calls must match the
    // order of the placeholders in the message.
    fill_next(text, f_StripMarkup(symbol));
    // The same 5 m limit as in f_ColdLengthRuleOK; the two must be changed together or the notice
    // states another limit than the one tested.
    fill_next(text, f_FmtValueUnit(1, 1, 5.0));
    fill_next(text, f_Text1(st[2249]) + " " + f_ModeSelectionText() + " " + f_Text1(st[2344]) + " 6.");
}

bool f_ColdLengthRuleShown(int c)
{
    return f_NormSeries2() && f_ColdLengthRuleOK(c) &&
           (extension() || (f_IsSingleWerz() && f_SchoSectionCount() > 1));
}

int f_TopSchoSection() { return extension() ? 33 : f_SchoSectionCount(); }

int f_SchoSectionBelowTop()
{
    // With an extension piece on top, the last regular section lies below it; without one it is
    // the section before the last. Three sections give 3 or 2, and a single section without
    // extension gives -1.
    const int n = extension() ? f_SchoSectionCount() : f_SchoSectionCount() - 1;
    return n > 0 ? n : -1;
}

bool f_IsLastSchoSection(int s) { return s == f_SchoSectionCount(); }
