/*
 * Answers questions about heat generators, fuels, accessories and flue sections from the working
 * records, and derives fuel lists, pressure limits and output sums from them. Questions about
 * category, fuel and entered values go through werz, which guards the data set number; any_set and
 * all_sets then spread a single-appliance question over the data sets in use. Some loops run over
 * the heat-generator letters instead and map each letter to its data set first. No answer is
 * cached here, so an answer holds just until the records change.
 */
#include "calc/predicates/heater_predicates.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/records/working_records.h"
#include "core/codes/codes.h"

#include <algorithm>
#include <initializer_list>

namespace {
// An out-of-range number yields one shared default record instead of an array access, so kat and
// fuel can be given a number without a check by the caller. Only 'H' selects the catalogue copy;
// any other letter reads WerzE.
const TWerzE& werz(int w, char src)
{
    // Static because a reference to it is returned and has to outlive the call.
    static const TWerzE none{};
    if (!vx::valid_heater_number(w)) return none;
    return src == 'H' ? EDaten.WerzH[w] : EDaten.WerzE[w];
}
int kat(int w, char src = 'E') { return werz(w, src).Kategorie.Code; }
int fuel(int w) { return werz(w, 'E').Brennstoff.Code; }
bool is_one_of(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }
// The clamp keeps the loops below within 1..30 whatever WerzEN holds; a negative count acts like
// 0.
int set_count() { return std::clamp(EDaten.E2B.WerzEN, 0, 30); }

// Stops at the first data set that satisfies p and is false when no data set is in use.
template <typename P>
bool any_set(P p)
{
    for (int w = 1; w <= set_count(); ++w)
        if (p(w)) return true;
    return false;
}
// With no data set in use the loop does not run and the answer is true, so f_AllWerzGasFuel and
// its like hold for an empty installation. A caller that needs at least one appliance has to ask
// for that separately.
template <typename P>
bool all_sets(P p)
{
    for (int w = 1; w <= set_count(); ++w)
        if (!p(w)) return false;
    return true;
}
} // namespace

bool f_WerzIsC10BW(int w) { return kat(w) == 71; }
bool f_WerzHasMakerType(int w) { return werz(w, 'E').Hersteller.Code >= 1 && werz(w, 'E').Typ.Code >= 1; }
// Type 9016 lies in 9000..9099 and is an own appliance, so it fails here although maker and type
// are chosen; type 9100 with a maker passes.
bool f_WerzIsCatalogueAppliance(int w)
{
    return f_WerzHasMakerType(w) && !f_IsOwnApplianceType(werz(w, 'E').Typ.Code);
}
bool f_WerzIsOpenFireplace(int w) { return kat(w) == 80; }
bool f_WerzIsGrundofen(int w) { return kat(w) == 91; }
// Engines are recognised by the last digit: 16 % 10 and 26 % 10 both give 6. The number is checked
// first, so an invalid one answers false whatever category the default record carries.
bool f_WerzIsEngine(int w, char src) { return vx::valid_heater_number(w) && kat(w, src) % 10 == 6; }
// Two sources can establish a fan: the category itself, or the separate entry MitGeblaese with
// code 2.
bool f_WerzHasFan(int w, char src)
{
    return vx::valid_heater_number(w) && (f_WKatWithFan(kat(w, src)) || werz(w, src).MitGeblaese.Code == 2);
}
bool f_WerzHasControlledFan(int w) { return f_WerzHasFan(w, 'E') && werz(w, 'E').PWGeregelt.Code == 2; }
bool f_WerzNoKategorie(int w, char src) { return kat(w, src) == 0; }
bool f_WerzKategorieNone(int w) { return f_WerzNoKategorie(w, 'E'); }
// An appliance without a category counts as one with a fan. The two exclusions look at WerzE even
// when src is 'H', because f_WerzIsOpenFireplace and f_WerzIsGrundofen take no source.
bool f_WerzFanOrUnknown(int w, char src)
{
    return (f_WerzHasFan(w, src) || f_WerzIsEngine(w, src) || f_WerzNoKategorie(w, src)) &&
           !f_WerzIsOpenFireplace(w) && !f_WerzIsGrundofen(w);
}
bool f_WerzFanOrUnknownE(int w) { return f_WerzFanOrUnknown(w, 'E'); }
// The expert option ignores the number: once it is set, f_GutachterWerzConstMass holds for each w,
// so an appliance without a fan has a constant mass flow too.
bool f_WerzConstMassFlow(int w)
{
    return f_WerzIsEngine(w, 'E') || f_WerzHasControlledFan(w) || f_GutachterWerzConstMass(w);
}
bool f_WerzConstMassFlowOfLetter(int letter) { return f_WerzConstMassFlow(f_WerzSetOfLetter(letter)); }
bool f_WerzKategorieIsBase(int w) { return is_one_of(kat(w), {10, 16, 20, 26, 30, 40, 60, 70}); }
bool f_WerzQSAuto(int w) { return f_WerzIsGrundofen(w) || werz(w, 'E').QSAuto.Code == 2; }
bool f_RSSInWerz(int w)
{
    return vx::valid_heater_number(w) && EDaten.RSSE[w].Vorh.Code == 2 && EDaten.RSSE[w].ImWErz.Code == 2;
}
// Category 50 is the one case where the user's entry decides. Categories 51 to 59, 80 and 91 are
// always without automatic feed, and the remaining ones always have it.
bool f_WerzAutoFuelFeed(int w)
{
    const int k = kat(w);
    if ((k >= 51 && k <= 59) || k == 80 || k == 91) return false;
    if (k == 50) return werz(w, 'E').AutoBstZufuhr.Code == 2;
    return true;
}
namespace {
// The switch must have code 2 and the category must not be 100. A catalogue appliance also needs a
// defined catalogue value above zero; an own appliance or one without a type passes without that
// value, since there the user's values count.
bool sized_by(int w, const TAuswahlCode& disp, double catalogueValue)
{
    if (disp.Code != 2 || kat(w) == 100) return false;
    if (f_WerzIsCatalogueAppliance(w) && (f_IsUndefined(catalogueValue) || !f_RealGT(catalogueValue, 0.0))) return false;
    return true;
}
} // namespace
// The switch comes from the entered data set, but the value that has to exist comes from the
// catalogue copy, at index 2.
bool f_WerzSizedByQN(int w) { return sized_by(w, werz(w, 'E').xDispQN, werz(w, 'H').QN[2].Value); }
bool f_WerzSizedByQF(int w) { return sized_by(w, werz(w, 'E').xDispQF, werz(w, 'H').QF[2].Value); }
bool f_WerzIs100(int w) { return kat(w) == 100; }
bool f_WerzGasFuel(int w) { return is_one_of(fuel(w), {20, 21, 25, 30, 31, 40, 101, 102}); }
bool f_WerzSolidFuel(int w) { return is_one_of(fuel(w), {50, 60, 70, 80, 81, 85, 86}); }
bool f_WerzIsPelletKategorie(int w) { return is_one_of(kat(w), {57, 58, 59}); }
// WTE is indexed directly here, without the default record of werz, so the range check has to stay
// in front.
bool f_WTHasMakerType(int w)
{
    return vx::valid_heater_number(w) && EDaten.WTE[w].Hersteller.Code >= 1 && EDaten.WTE[w].Typ.Code >= 1;
}
bool f_WAKVorh(int w) { return vx::valid_heater_number(w) && EDaten.WAKE[w].Vorh.Code == 2; }

bool f_AllWerzC10BW() { return all_sets(f_WerzIsC10BW); }
bool f_AnyWerzC10BW() { return any_set(f_WerzIsC10BW); }
bool f_AnyWerzIs100() { return any_set(f_WerzIs100); }
bool f_AllWerzGasFuel() { return all_sets(f_WerzGasFuel); }
bool f_AnyWerzPelletKategorie() { return any_set(f_WerzIsPelletKategorie); }
bool f_AnyWerzSolidFuel() { return any_set(f_WerzSolidFuel); }
bool f_AKManAnySolidFuel(int) { return f_AnyWerzSolidFuel(); }
bool f_AllWerzSolidFuel() { return all_sets(f_WerzSolidFuel); }
bool f_NoSolidFuel() { return !f_AnyWerzSolidFuel(); }
bool f_AKManNoSolidFuel(int) { return f_NoSolidFuel(); }
// Walks the letters, not the data sets, so a data set that no letter uses has no influence.
bool f_AnyWerzMinLoad()
{
    for (int l = 1; l <= std::min(f_WerzCount(), 30); ++l)
        if (f_HeaterHasMinLoad(f_WerzSetOfLetter(l))) return true;
    return false;
}
// Needs one appliance with a fan or engine and another with neither, so an installation with a
// single data set is never mixed.
bool f_WerzFanMixed()
{
    const auto fanOrEngine = [](int w) { return f_WerzHasFan(w, 'E') || f_WerzIsEngine(w, 'E'); };
    return any_set(fanOrEngine) && any_set([&](int w) { return !fanOrEngine(w); });
}

bool f_KategorieNot100(int k) { return k != 100; }

// The tens of the category choose the list and single categories refine it: 58 belongs to group 50
// and gets the pellet list with the one code 85, while 55 gets the wider solid list. Codes are
// stored from index 1 on. A category without a list, such as 92, leaves the array all zero.
void P_KategorieFuelCodes(int k, Arr<std::uint8_t, 1, 21>& codes)
{
    // The copy at the end overwrites just the first n entries, so older codes in the caller's
    // array would survive without this.
    codes.fill(0);
    const int group = k / 10 * 10;
    static constexpr int oil[] = {10, 12, 13, 14, 15};
    static constexpr int oil16[] = {11, 12, 13, 14, 15};
    static constexpr int gas[] = {20, 21, 30, 31, 40, 25};
    static constexpr int solid[] = {80, 81, 85, 50, 60, 70, 86};
    static constexpr int pellets[] = {85};
    static constexpr int fireplace[] = {80, 81, 50, 30, 31, 40, 25, 60, 70, 20, 21};
    static constexpr int masonry[] = {80, 81, 70, 50, 60, 85};
    static constexpr int air[] = {101, 102};
    const int* b = nullptr;
    std::size_t n = 0;
    auto use = [&](const auto& a) {
        b = a;
        n = std::size(a);
    };
    if (group == 10 || group == 30 || group == 60) {
        if (k == 16) use(oil16); else use(oil);
    } else if (group == 20 || group == 40 || group == 70) {
        use(gas);
    } else if (group == 50) {
        if (k >= 57 && k <= 59) use(pellets); else use(solid);
    } else if (group == 80) {
        use(fireplace);
    } else if (group == 90) {
        if (k == 91) use(masonry);
    } else if (group == 100) {
        use(air);
    }
    for (std::size_t i = 0; i < n; ++i) codes[static_cast<long>(i) + 1] = static_cast<std::uint8_t>(b[i]);
}

// The letters follow the order of the code lists, so reordering a list changes this text. The "+"
// is put in front last, which leaves the text empty, not a lone "+", for a category without fuels.
void P_KategorieFuelLetters(int k, std::string& letters)
{
    Arr<std::uint8_t, 1, 21> codes;
    P_KategorieFuelCodes(k, codes);
    letters.clear();
    for (auto c : codes)
        if (c != 0) letters += f_FuelLetter(c);
    if (!letters.empty()) letters.insert(letters.begin(), '+');
}

bool f_KategorieAllowsFuel(int k, int f)
{
    // Unused slots of the list hold 0, so without this test fuel 0 would match them and count as
    // allowed.
    if (f <= 0) return false;
    Arr<std::uint8_t, 1, 21> codes;
    P_KategorieFuelCodes(k, codes);
    for (auto c : codes)
        if (c == f) return true;
    return false;
}

// A code with hundreds carries its limit itself, and the lower digits are dropped: 5040 gives
// 5000. A code below 100 leaves nothing there and goes to the switch, where 31 gives 5000 and 41
// gives 1500.
double f_PressureClassMaxPa(int code)
{
    const int direct = code / 100 * 100;
    if (direct > 0) return direct;
    switch (code % 100) {
    case 20: case 21: return 200;
    case 30: case 31: case 32: return 5000;
    case 40: case 41: return 1500;
    default: return 0; // N1, N2 and unknown classes admit no positive pressure
    }
}

// Runs over the letters, so a data set used by two letters counts twice. Undefined outputs are
// left out instead of spoiling the sum; a result of 0 can therefore mean no matching appliance or
// no entered value.
double f_SumWerzQNQF(int kind, char nf)
{
    double sum = 0.0;
    for (int l = 1; l <= std::min(f_WerzCount(), 30); ++l) {
        const int w = f_WerzSetOfLetter(l);
        // WerzE is indexed directly below, so a letter without a valid data set has to be skipped
        // here.
        if (!vx::valid_heater_number(w)) continue;
        if (f_WerzSolidFuel(w) != (kind == 1)) continue;
        const TWerzE& we = EDaten.WerzE[w];
        double q;
        if (f_WerzIsOpenFireplace(w)) {
            // Equivalent output of an open fireplace from its firebox opening.
            q = f_IsUndefined(we.OKOeAF.Value) ? Undefiniert : 360.0 * we.OKOeAF.Value * 0.625;
            // An opening of 0.4 gives 360 x 0.4 x 0.625 = 90 kW for 'N' and 90 / 0.7, about 128.6
            // kW, for 'F'. The test keeps the undefined marker from being divided into what looks
            // like an ordinary number.
            if (nf == 'F' && !f_IsUndefined(q)) q /= 0.7;
        } else {
            q = (nf == 'F') ? we.QF[2].Value : we.QN[2].Value;
        }
        if (!f_IsUndefined(q)) sum += q;
    }
    return sum;
}
double f_SumWerzQN(int kind) { return f_SumWerzQNQF(kind, 'N'); }
double f_SumWerzQF(int kind) { return f_SumWerzQNQF(kind, 'F'); }

bool f_NLVActive() { return !vx::gEngineContext.edition90() && EDaten.KonzepE.NLVVorh.Code == 2; }
bool f_NLVActive2() { return f_NLVActive(); }
bool f_SKVChosen()
{
    const auto& k = EDaten.KonzepE;
    return k.SKVVorh.Code == 2 && k.SKV.Hersteller.Code > 0 && k.SKV.Typ.Code > 0;
}
bool f_VEVChosen()
{
    const auto& k = EDaten.KonzepE;
    return k.VEVVorh.Code == 2 && k.VEV.Hersteller.Code > 0 && k.VEV.Typ.Code > 0;
}
// Differs from f_SKVChosen by the edition: a device entered in the record stays chosen but is not
// active while edition90 holds.
bool f_SKVActive() { return !vx::gEngineContext.edition90() && f_SKVChosen(); }
bool f_VEVActive() { return !vx::gEngineContext.edition90() && f_VEVChosen(); }
bool f_FanPageAvailable() { return !vx::gEngineContext.edition90() || f_SingleLineInstallation(); }
bool f_ASDVorh2() { return EDaten.KonzepE.ASDVorh.Code == 2; }
// A category-2 network takes its air only through its supply and exhaust
// ways: its outside-air inlets count nothing.
bool f_LvbRALDVorh(int n)
{
    return n >= 1 && n <= 30 && EDaten.LvbE[n].LvbKategorie.Code != 2 && EDaten.LvbE[n].RALDVorhE.Code == 2;
}
int f_MaxWerzPerRoom2() { return 10; }
bool f_VerbWithoutVerbst(int a)
{
    const int lv = EDaten.KonzepE.LageVerlauf.Code;
    return a == 1 && (lv == 2 || lv == 3) && !f_HasVerbst();
}

// Without connectors, or with C10 appliances alone, the answer is yes at once. Otherwise the air
// routing must have one of the listed codes and each connector must report air path 1.
bool f_VerbAllAirInGap()
{
    if (!f_HasVerbst() || f_AllWerzC10BW()) return true;
    if (!is_one_of(EDaten.KonzepE.Luftfuehrung.Code, {12, 21, 22, 24, 26})) return false;
    const int n = std::clamp(EDaten.E2B.VManEN, 0, 62);
    // Connector i is item i + 33, so the first is item 34 and the clamp to 62 makes 95 the last.
    for (int i = 1; i <= n; ++i)
        if (f_AKManAirPath(i + 33) != 1) return false;
    return true;
}

// The chimney matters here only for LageVerlauf 1, and then just its first section is asked.
bool f_SchoAirPathOK()
{
    if (EDaten.KonzepE.LageVerlauf.Code != 1) return true;
    const int gap = AKItemSections[f_SchoToAKItem(1)].SpaltArt;
    return (gap == 1 || gap == 2) && f_SManAirPath(1) == 1;
}

bool f_AirInGapPossible() { return f_VerbAllAirInGap() && f_SchoAirPathOK(); }

// The range is checked before AKItemSections is read, so a link outside 0..185 answers false.
bool f_ItemIsFlue(int item)
{
    if (item < 0 || item > 185) return false;
    const char a = AKItemSections[item].Art;
    return a == 'V' || a == 'S';
}

// Read through a const view so that asking never allocates case storage.
bool f_CaseSectionItemIsFlue(int c, int s)
{
    const TBDaten& b = BDaten;
    return f_ItemIsFlue(b.Ber[c].Abschnitt[s].Item);
}
std::int32_t vx::last_flue_slot(int c)
{
    // A slot without storage reads as linked to item 0, which is flue only
    // if item 0 is: then every slot must be asked.
    if (f_ItemIsFlue(0)) return 950;
    const TBDaten& b = BDaten;
    // Item 0 is not flue at this point, so slots past the last allocated one cannot answer true.
    return static_cast<std::int32_t>(b.Ber[c].Abschnitt.last_allocated());
}
// Uses the const view for the same reason as f_CaseSectionItemIsFlue. The comparison is exact, so
// even a tiny value counts as non-zero.
bool f_CaseSectionValueNonZero(int c, int s)
{
    const TBDaten& b = BDaten;
    return b.Ber[c].L[s].m != 0.0;
}

bool f_PrintHintExpert() { return UserCfg.DruHinweisGut.Code == 2; }
// The flag is a calculation result, so it counts only together with ResultsValid; the icing hint
// follows the same pattern.
bool f_PrintHintMoisture() { return UserCfg.DruHinweisFeu.Code == 2 && ResultsValid && BDaten.MoistureFlag; }
bool f_PrintHintIcing() { return UserCfg.DruHinweisEis.Code == 2 && ResultsValid && BDaten.IcingFlag; }
