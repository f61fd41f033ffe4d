/*
 * Derives from the decimal digits of a product's category which of its two cross-sections carries
 * the flue gas and which lies outside, and builds clearances, areas and diameters on that choice.
 * The digit mask selects the section numbers, and the flue counts of both sections then decide how
 * a clearance is worked out. The product data come from the shared project record EDaten at each
 * call, and P_AKManAutoRoughness and P_AKManMatchFlueCounts write back into it. Size functions
 * answer 0 for an invalid index, so 0 can also mean that the question does not apply.
 */
#include "calc/products/product_cross_sections.h"

#include "calc/context/engine_context.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "modules/modules_service.h"
#include "texts/messages/messages.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Digit i counted from the right, 0 being the units; the sign and everything above four digits
// drop out. 36100 gives 0, 0, 1, 6 for i = 0 to 3.
int digit(int code, int i)
{
    // In 64 bits: the code may come from a file, and -INT_MIN has no 32-bit value.
    const std::int64_t c = code;
    int v = static_cast<int>((c < 0 ? -c : c) % 10000);
    for (int k = 0; k < i; ++k) v /= 10;
    return v % 10;
}
bool valid_product_item(int a) { return vx::flue_items::in_table(a); }
// An index outside the table reads as category 0; its mask is 0, so the item counts as a product
// with section 1 alone.
int kategorie(int a) { return valid_product_item(a) ? EDaten.AKManE[a].Kategorie.Code : 0; }
int mask(int a) { return f_KategorieDigitMask(kategorie(a)); }
bool valid_s(int s) { return s == 1 || s == 2; }

// Sum of Dicke over the layers of shell b that have a material.
double layer_sum(const TAKManE& p, int b)
{
    double t = 0;
    // Material code 0 still counts as a layer; only a negative code marks an unused one, whose
    // stored thickness is ignored.
    for (int i = 1; i <= 6; ++i)
        if (p.Schicht(b, i).Mat.Code >= 0) t += p.Schicht(b, i).Dicke.Value;
    return t;
}

// The four flue-count tables of a pipe in a shaft: n flues of the inner
// cross-section in a shaft of N flues. `one` is the result for the plain
// fit (n = N, or n = 1 in a one-flue shaft), `pair` for two flues side by
// side; undefined for a count the shaft cannot hold.
double by_flue_counts(int n, int N, double one, double pair)
{
    // Undefiniert and 0 are different answers: one or three flues in a two-flue shaft are
    // undefined, while five flues, or a shaft count outside 1 to 4, give 0.
    switch (N) {
    case 1: return n == 1 ? one : (n >= 2 && n <= 4) ? pair : 0;
    case 2: return n == 2 ? one : n == 4 ? pair : (n == 1 || n == 3) ? Undefiniert : 0;
    case 3: return n == 3 ? one : (n == 1 || n == 2 || n == 4) ? Undefiniert : 0;
    case 4: return n == 4 ? one : (n >= 1 && n <= 3) ? Undefiniert : 0;
    default: return 0;
    }
}

bool in(int c, int lo, int hi) { return c >= lo && c <= hi; }

} // namespace

int f_KategorieDigitMask(int code)
{
    // The magnitude unsigned: the code may come from a file, and -INT_MIN has
    // no signed 32-bit value (asked a few hundred times per run).
    const std::uint32_t magnitude = code < 0 ? 0u - static_cast<std::uint32_t>(code) : static_cast<std::uint32_t>(code);
    // Drops the 30000 that combined and copied categories carry, so 36100 and 6100 both give the
    // mask 1100.
    const std::uint32_t v = magnitude % 10000;
    return (v >= 1000 ? 1000 : 0) + (v / 100 % 10 != 0 ? 100 : 0) + (v / 10 % 10 != 0 ? 10 : 0) + (v % 10 != 0 ? 1 : 0);
}

// Section 2 carries the flue gas only for mask 1000, a shaft without pipe or air shaft; masks 1001
// and 1100 keep the flue in section 1 with section 2 around it.
int f_AKManFlueSection(int a) { return mask(a) == 1000 ? 2 : 1; }

int f_AKManOuterSection(int a)
{
    const int m = mask(a);
    return (m == 1000 || m == 1001 || m == 1100) ? 2 : 1;
}

// Category 2002 has mask 1001, flue section 1 and outer section 2, hence two sections; 6000 has
// mask 1000 and section 2 in both roles, hence one.
int f_AKManSectionCount(int a) { return f_AKManFlueSection(a) == f_AKManOuterSection(a) ? 1 : 2; }

bool f_AKManUsesSection(int a, int s) { return s == f_AKManFlueSection(a) || s == f_AKManOuterSection(a); }

// Differs from f_AKManOuterSection for mask 1100 alone, where the answer is 1 instead of 2.
int f_AKManShaftSection(int a)
{
    const int m = mask(a);
    return (m == 1000 || m == 1001) ? 2 : 1;
}

bool f_AKManIsShaftWithPipe(int a) { return mask(a) == 1001; }
bool f_AKManTwoSections(int a) { return f_AKManSectionCount(a) == 2; }

int f_AKManAirPath(int a)
{
    // This check also protects the xLRVorhB access below; kategorie tests its index itself.
    if (a < 0 || a > 95) return -1;
    const int k = kategorie(a);
    // Tested first, so a product with pipe, air shaft and shaft digits all set, such as 2102,
    // counts as air in the annular gap.
    if (digit(k, 0) != 0 && digit(k, 3) != 0) return 1;
    if ((digit(k, 2) != 0 && digit(k, 3) != 0) || EDaten.xLRVorhB[a] == 1) return 2;
    return -1;
}

int f_VManAirPath(int v) { return f_AKManAirPath(f_VManSetOfLetter(v)); }
int f_SManAirPath(int c) { return f_AKManAirPath(f_SManSetOfLetter(c)); }
bool f_AKManHasAirShaft(int a) { return digit(kategorie(a), 2) != 0; }

bool f_AKManHasMakerType(int a)
{
    return valid_product_item(a) && EDaten.AKManE[a].Hersteller.Code >= 1 && EDaten.AKManE[a].Typ.Code >= 1;
}

bool f_AKManDigitIs678(int a, int k)
{
    // Every k other than 1 is taken as a question about the shaft digit.
    const int d = digit(kategorie(a), k == 1 ? 0 : 3);
    return d >= 6 && d <= 8;
}

// Each data set from 1 to SManEN needs a non-zero pipe digit and a shaft digit of at least 5: 6001
// passes, 1001 and 6000 fail. With no data sets the answer is true, and a count above 33 is cut to
// 33.
bool f_AllSchoProductsShaftCat5()
{
    const int n = std::min(EDaten.E2B.SManEN, 33);
    for (int i = 1; i <= n; ++i) {
        const int k = kategorie(i);
        if (digit(k, 0) == 0 || digit(k, 3) < 5) return false;
    }
    return true;
}

int f_AKManKlassifizFuer(int a)
{
    if (!valid_product_item(a)) return -1;
    const int k = EDaten.AKManE[a].KlassifizFuer.Code;
    // Code 1 holds only for a product with two sections; with one section it answers -1, the same
    // as any other unmatched code.
    if (k == 1 && f_AKManTwoSections(a)) return 1;
    if (k == 2) return 2;
    return -1;
}
bool f_AKManKlassifizFuer1(int a) { return f_AKManKlassifizFuer(a) == 1; }
bool f_AKManKlassifizFuer2(int a) { return f_AKManKlassifizFuer(a) == 2; }

int f_AKManQZ(int a, int s) { return valid_product_item(a) && valid_s(s) ? EDaten.AKManE[a].QS[s].QZ.Code : 0; }

// ---- sizes ----------------------------------------------------------------------

double f_AKManShellThickness(int a, int b)
{
    if (!valid_product_item(a) || !valid_s(b)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    // Any other MArt code falls back to the layer sum, unlike in f_AKManWallThicknessWithExtra,
    // where codes other than 1 and 2 give 0.
    if (p.MArt[b].Code == 2) return p.Mantel[b].Dicke.Value;
    return layer_sum(p, b);
}

namespace {
double dim(int a, int s, int k, bool largest)
{
    if (!valid_product_item(a) || !valid_s(s)) return 0;
    const TQuerschnittE& q = EDaten.AKManE[a].QS[s];
    const int shape = f_ShapeCode(q.QForm.Code);
    double d = q.QX.Value;
    // For shapes 1, 3 and 9 only QX counts, so smallest and largest size are equal. The shell is
    // then added on both sides: 0.20 with a shell of 0.03 gives 0.26.
    if (shape != 1 && shape != 3 && shape != 9) d = largest ? f_RealMax(q.QX.Value, q.QY.Value) : f_RealMin(q.QX.Value, q.QY.Value);
    if (k == 2) d += 2 * f_AKManShellThickness(a, s);
    return d;
}
} // namespace

double f_AKManMinDim(int a, int s, int k) { return dim(a, s, k, false); }
double f_AKManMaxDim(int a, int s, int k) { return dim(a, s, k, true); }

double f_RectGap(double A, double B, double a, double b)
{
    // Tries the flue both ways round, lets the tighter direction decide each time and keeps the
    // better result. A 0.18 x 0.12 flue in a 0.30 x 0.20 shaft leaves 0.08 one way and 0.02
    // turned, so the gap is 0.04. A negative result means that it fits neither way.
    return 0.5 * f_RealMax(f_RealMin(A - a, B - b), f_RealMin(A - b, B - a));
}

double f_RectRoundGap(double A, double B, double a, double b)
{
    // m1 places the two flues in a row along B, m2 along A. With A = 0.40, B = 0.25 and flues of
    // 0.15 x 0.15, m1 is -0.05 and m2 is 0.10, so the result is 0.05.
    const double m1 = f_RealMax(f_RealMin(A - a, B - 2 * b), f_RealMin(A - b, B - 2 * a));
    const double m2 = f_RealMax(f_RealMin(B - a, A - 2 * b), f_RealMin(B - b, A - 2 * a));
    return 0.5 * f_RealMax(m1, m2);
}

double f_AKManAnnularGap(int a)
{
    if (mask(a) != 1001) return 0;
    const int fs = f_AKManFlueSection(a), os = f_AKManOuterSection(a);
    const int n = f_AKManQZ(a, fs), N = f_AKManQZ(a, os);
    // The shaft enters with its inner sides and the pipe with its outer sides, shell included.
    // Passing the largest size first keeps the order A >= B and a >= b that the gap formulas
    // expect.
    const double A = f_AKManMaxDim(a, os, 1), B = f_AKManMinDim(a, os, 1);
    const double fa = f_AKManMaxDim(a, fs, 2), fb = f_AKManMinDim(a, fs, 2);
    const double one = f_RectGap(A, B, fa, fb);
    const double pair = f_RectRoundGap(A, B, fa, fb);
    return by_flue_counts(n, N, one, pair);
}

double f_AKManInnerOuterDim(int a)
{
    if (!f_AKManTwoSections(a)) return 0;
    const int fs = f_AKManFlueSection(a), os = f_AKManOuterSection(a);
    const double m = f_AKManMaxDim(a, fs, 2);
    // Two flues side by side need twice the largest outer size: pipes of 0.16 give 0.32.
    return by_flue_counts(f_AKManQZ(a, fs), f_AKManQZ(a, os), m, 2 * m);
}

double f_AKManMinAnnularGap(int a)
{
    if (mask(a) != 1001 || !f_AKManTwoSections(a)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    const bool wosk = vx::gEngineContext.editionWosk();
    double m = 0.001;
    switch (p.RiSpaMatE.Code) {
    case 520: {
        // A co-current ventilated gap of a positive-pressure flue must carry
        // the leak flow away: 3 cm, 2 cm in a square or rectangular shaft.
        const bool positive = f_AnyHeaterPositivePressure() || f_VEVChosen();
        const bool open = EDaten.KonzepE.LageVerlauf.Code != 4 && EDaten.SObfGanzFrei.Code == 2;
        // All four conditions must hold for the wider gap; otherwise code 520 keeps the starting
        // value of 0.001.
        if (f_AnlagenNormOn() && f_PressureClassMaxPa(p.NPH.Code) > 0 && positive && !open) {
            const int shape = p.QS[f_AKManOuterSection(a)].QForm.Code;
            m = (shape == 3 || shape == 4) ? 0.02 : 0.03;
        }
        break;
    }
    case 530: m = 0.001; break;
    case 500:
    case 501: m = (wosk && p.FU.Code == 2) ? 0.02 : 0.01; break;
    default: m = 0.001; break;
    }
    // Each branch leaves m at 0.001 or more, so the result cannot turn negative: 0.03 becomes
    // 0.029 and 0.001 becomes 0.
    if (wosk && f_RealGE(m, 0.001)) m -= 0.001;
    return m;
}

double f_AKManLayerThicknessOfGroup(int a, int b)
{
    if (!valid_product_item(a) || !valid_s(b)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    // Only a shell described layer by layer can be searched for these materials; one given as a
    // whole answers 0.
    if (p.MArt[b].Code != 1) return 0;
    double t = 0;
    for (int i = 1; i <= 6; ++i)
        if (f_RiSpaMatGroupA(p.Schicht(b, i).Mat.Code)) t += p.Schicht(b, i).Dicke.Value;
    return t;
}

double f_AKManVentilatedGap(int a)
{
    if (mask(a) != 1001 || !f_AKManTwoSections(a)) return 0;
    // Must stay ahead of the read of RiSpaMatE, so that the test below uses the gap material as
    // this call leaves it.
    P_SetChimneyAirGapMat();
    const int code = EDaten.AKManE[a].RiSpaMatE.Code;
    if (f_RiSpaMatGroupA(code) || f_RiSpaMatGroupB(code)) return f_AKManAnnularGap(a);
    return 0;
}

// ---- flow geometry ----------------------------------------------------------------

double f_AKManWallThicknessWithExtra(int a, int b, int c)
{
    if (!valid_product_item(a) || !valid_s(b)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    double t = 0;
    if (p.MArt[b].Code == 1)
        t = layer_sum(p, b);
    else if (p.MArt[b].Code == 2)
        t = p.Mantel[b].Dicke.Value;
    // The additional layers of zone c belong only to the outer shell of a chimney item, so a c
    // outside 1 to 3 asks for the product's own wall. The range test has to precede the indexing
    // with c.
    if (vx::flue_items::chimney(a) && b == 2 && c >= 1 && c <= 3 && EDaten.xSZusSchichtVorh[c].Code == 2 &&
        (c != 1 || EDaten.SZusSchichtImFreienBekannt.Code == 2)) {
        for (int i = 1; i <= 6; ++i) {
            const TSchichtE& l = EDaten.SZusSchicht(c, i);
            // An unused layer is skipped rather than ending the wall, so layers further out still
            // count.
            if (l.Mat.Code < 0) continue;
            // A ventilated gap ends the wall: what lies outside it is not
            // part of the flue's own wall.
            if (f_RiSpaVentilated(l.Mat.Code)) break;
            t += l.Dicke.Value;
        }
    }
    return t;
}

namespace {
// The cross-section of QS[s] as seen from side k (2: grown by the wall).
// The shape, flue count, sides and corner radius of one side of an item's
// cross-section: the few numbers the area and perimeter need, without a copy
// of the whole record (asked for every section of every case).
struct SideSection {
    std::int32_t form = 0, flues = 0;
    double x = 0, y = 0, radius = 0;
};

// Does not check a and s; the callers below validate both before the record is accessed.
SideSection section_of_side(int a, int s, int k, int c, bool setCorner)
{
    const TQuerschnittE& q = EDaten.AKManE[a].QS[s];
    SideSection d{q.QForm.Code, f_FlueCount(q.QForm.Code, q.QZ.Code), q.QX.Value, q.QY.Value, 0.0};
    if (setCorner) d.radius = f_QDefaultCornerRadius(q.QForm.Code, q.EckenRadius, q.QX.Value);
    if (k == 2) {
        const double t = f_AKManWallThicknessWithExtra(a, s, c);
        d.x += 2 * t;
        d.y += 2 * t;
        // The corner radius of section 1 grows with the wall, 0.02 with a wall of 0.03 giving
        // 0.05, while section 2 gets square outer corners whatever radius was set above.
        d.radius = s == 1 ? d.radius + t : 0;
    }
    return d;
}

// Area and perimeter are those of one flue times the flue count, so on the outer side each flue is
// counted with its own full wall.
double area_of(const SideSection& q) { return f_ShapeArea(f_ShapeCode(q.form), q.x, q.y, q.radius, 1) * q.flues; }
double perimeter_of(const SideSection& q) { return f_ShapePerimeter(f_ShapeCode(q.form), q.x, q.y, q.radius) * q.flues; }
} // namespace

double f_AKManSectionArea(int a, int s, int k, int c, bool setCorner)
{
    if (!valid_product_item(a) || !valid_s(s)) return 0;
    return area_of(section_of_side(a, s, k, c, setCorner));
}

double f_AKManSectionPerimeter(int a, int s, int k, int c, bool setCorner)
{
    if (!valid_product_item(a) || !valid_s(s)) return 0;
    return perimeter_of(section_of_side(a, s, k, c, setCorner));
}

double f_AKManHydraulicDiameter(int a, int s, int k, int c, bool setCorner)
{
    // Area and perimeter of the one side section (asked for every section
    // of every case).
    if (!valid_product_item(a) || !valid_s(s)) return f_HydraulicDiameter(0, 0);
    const SideSection q = section_of_side(a, s, k, c, setCorner);
    return f_HydraulicDiameter(area_of(q), perimeter_of(q));
}

// ---- roughness ------------------------------------------------------------------

double f_MaterialRoughness(int code)
{
    // The lists and ranges do not overlap, so the order of the tests has no effect; a new code
    // must keep it that way. 670 is cut out of the range around it and gets 0.002 instead of
    // 0.003.
    const auto any = [code](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), code) != l.end(); };
    if (any({111, 121, 141, 201, 232}) || in(code, 700, 799)) return 0.005;
    if (any({211, 221, 231, 301, 670}) || in(code, 900, 949) || in(code, 970, 979)) return 0.002;
    if (any({300, 302, 310, 311})) return 0.0015;
    if (in(code, 400, 499) || in(code, 550, 559) || in(code, 600, 669) || in(code, 671, 699) || in(code, 800, 809) ||
        in(code, 950, 969))
        return 0.003;
    // The codes 500, 501, 520 and 530, which f_AKManMinAnnularGap tests as gap materials, fall
    // into these ranges and get no roughness.
    if (in(code, 500, 549) || in(code, 560, 599)) return 0;
    // Unlisted codes end here, including the negative code of a layer without material.
    return 0.001;
}

void P_AKManAutoRoughness(int a, int b)
{
    if (!valid_product_item(a) || !valid_s(b)) return;
    TAKManE& p = EDaten.AKManE[a];
    // Layer 1 decides the value. When the state test fails, the stored roughness stays untouched.
    if (f_HasBits(p.IWRauh[b].State, 3)) p.IWRauh[b].Value = f_MaterialRoughness(p.Schicht(b, 1).Mat.Code);
}

double f_AKManRoughness(int a, int b, int k)
{
    if (!valid_product_item(a) || !valid_s(b)) return 0;
    const TAKManE& p = EDaten.AKManE[a];
    if (k > 1 && p.MArt[b].Code == 1) {
        // For k above 1 the outermost layer with a material decides, searched from layer 6
        // inwards. Layer 1 is left out, so a shell with only that layer uses the stored value
        // below.
        for (int i = 6; i >= 2; --i)
            if (p.Schicht(b, i).Mat.Code >= 0) return f_MaterialRoughness(p.Schicht(b, i).Mat.Code);
    }
    return p.IWRauh[b].Value;
}

// ---- codes ----------------------------------------------------------------------

void P_AKManMatchFlueCounts(int a, bool message)
{
    if (!valid_product_item(a) || !f_AKManTwoSections(a)) return;
    TAKManE& p = EDaten.AKManE[a];
    TQuerschnittE& inner = p.QS[f_AKManFlueSection(a)];
    TQuerschnittE& outer = p.QS[f_AKManOuterSection(a)];
    const int n = inner.QZ.Code, N = outer.QZ.Code;
    // A one-flue shaft accepts any inner count, a two-flue shaft 2 or 4, and three or four flues
    // need the same number inside. An outer count below 1 is never admissible and is replaced by
    // the inner one.
    const bool admissible = N == 1 || (N == 2 && (n == 2 || n == 4)) || (N == 3 && n == 3) || (N == 4 && n == 4) || N > 4;
    // For such a product the outer count follows the inner one even where the pair would be
    // admissible, for example 4 flues in a shaft of 2.
    const bool catalogue = f_AKManHasMakerType(a) && f_HasBits(outer.QX.State, 5);
    if (catalogue || !admissible) {
        if (n != N && message) {
            const auto text = [](int v) { return v == -1 ? std::string("-") : std::to_string(v); };
            f_MeldOK(1, "", 21084, {text(n), text(N)});
        }
        outer.QZ.Code = n;
    }
    // Runs even if the count was left alone. The count is first fitted to the shape, and only then
    // is QFormX rebuilt from both, so the two lines must keep this order.
    outer.QZ.Code = f_FlueCount(outer.QForm.Code, outer.QZ.Code);
    outer.QFormX.Code = f_CodeWithCount(f_ShapeCode(outer.QForm.Code), outer.QZ.Code);
}

void P_AKManDANr(int a, int s, TAuswahl& out)
{
    // Cleared before the checks, so an invalid index hands back a default selection and not the
    // caller's old content.
    out = TAuswahl{};
    if (!valid_product_item(a) || !valid_s(s)) return;
    const bool catalogue = f_AKManHasMakerType(a);
    // A catalogue product supplies its stored code, except for section 2 of a two-section product,
    // where the shape decides as it does for products without maker and type.
    if (catalogue && (!f_AKManTwoSections(a) || s != 2)) {
        out.Code = EDaten.AKManH[a].DANr.Code;
        return;
    }
    const int shape = f_ShapeCode(EDaten.AKManE[a].QS[s].QForm.Code);
    out.Code = (shape == 3 || shape == 4) ? 90002 : 90001;
}

bool f_CombineAKKategorie(bool flag, TAuswahl& c, int o)
{
    if (!flag) return false;
    const int b = c.Code % 10000;
    const int o2 = o % 10000;
    struct Pair {
        int b, o, result; // result -1: b stays
    };
    static constexpr Pair kPairs[] = {
        {1001, 1, -1}, {1002, 2, -1},    {1100, 1, -1},    {2001, 1, -1}, {2002, 2, -1}, {2100, 2, -1},
        {6001, 1, -1}, {6002, 2, -1},    {6100, 6000, -1}, {8100, 8000, -1}, {1001, 2, 2}, {2001, 2, 2},
        {1002, 1, 1001}, {1100, 2, 2100}, {2002, 1, 2001}, {2100, 1, 1100}, {6001, 2, 6002}, {6002, 1, 6001}};
    int r = o2;
    // A pair missing from the table leaves r at the new category, which then replaces the old one.
    // 6001 with 2 is listed and gives 36002; 6000 with 9001 is not, loses its 9000 and gives
    // 30001.
    for (const auto& p : kPairs)
        if (p.b == b && p.o == o2) {
            r = p.result < 0 ? b : p.result;
            break;
        }
    // A thousands digit 9 marks no shaft of its own in the combined product.
    if ((r / 1000) % 10 == 9) r -= 9000;
    r += 30000;
    // Compared without the 30000, so merely adding that marker to an otherwise equal category is
    // not reported as a change.
    const bool changed = r % 10000 != b;
    c.Code = r;
    return changed;
}

void P_CopyAKKategorie(const TAuswahl& source, TAuswahl& target)
{
    // The other fields are copied as they are; only the code is brought into the form that
    // f_CombineAKKategorie writes, so 2002 becomes 32002.
    target = source;
    target.Code = 30000 + source.Code % 10000;
}

void P_ItemAirCode(int a, std::string& out)
{
    // An empty text means that the item makes no demand, and f_AKManFitsAirCode then accepts the
    // product unless its shaft digit has already ruled it out.
    out.clear();
    const int code = EDaten.KonzepE.Luftfuehrung.Code;
    if (vx::flue_items::connector(a)) {
        if (code == 12)
            out = "2";
        else if (code == 21 || code == 22 || code == 26)
            out = f_TessmarApplicable() ? "" : "2";
        else if (code == 11 || code == 23 || code == 25)
            out = "1";
    } else if (a >= 0 && a <= 33) {
        // Index 33 gets its letter whatever the air code is; the other chimney items get a text
        // only for codes 21 and 26.
        if (a == 33)
            out = "V";
        else if (code == 21 || (code == 26 && f_SManSetHasSection1(f_SManSetOfLetter(a))))
            out = "2";
    }
}

bool f_AKManFitsAirCode(int a, int category)
{
    const int d0 = digit(category, 0), d2 = digit(category, 2), d3 = digit(category, 3);
    if (EDaten.KonzepE.LageVerlauf.Code == 4 && d3 > 1) return false;
    // A product offers 2 when it has a shaft digit together with a pipe or air shaft digit: 2002
    // and 2100 do, while 1000 and 2 offer 1.
    std::string product = ((d0 <= 0 && d2 <= 0) || d3 <= 0) ? "1" : "2";
    if (a >= 0 && a <= 33 && !f_AnyWerzSolidFuel()) product += "V";
    std::string item;
    P_ItemAirCode(a, item);
    if (item.empty()) return true;
    // The item's text only has to occur in the product's: 2V satisfies both 2 and V, but not 1.
    return vx::cp1252_upper(product).find(vx::cp1252_upper(item)) != std::string::npos;
}

bool f_AllowMFZ() { return true; }
