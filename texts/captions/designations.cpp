/*
 * Builds the classification string of a flue product by walking an element order chosen by
 * standard code and turning each element number into a prefix and a value read from the item's
 * record in EDaten. P_BuildDesignation is the core: it resolves the code, lets
 * P_DesigProductValues settle distance and fire resistance, collects the shown results of
 * element() and puts a standard's name in front. That name also stays behind in the shared
 * DesignationNormName, and the distance rule leaves its notices in DesignationNotes, which
 * f_InstallationNormDesignation clears before it builds. Single-element queries reuse the same
 * helpers, so an element changed here changes there too.
 */
#include "texts/captions/designations.h"

#include "calc/calc_service.h"
#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "texts/captions/product_texts.h"
#include "texts/format/value_format.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kPressureClassList = 8130;
constexpr int kCondensateList = 8152;
constexpr int kResistanceGroupList = 8510;

bool valid_item(int a) { return vx::flue_items::in_table(a); }
bool is_installation_standard(int code) { return code == kDesigDinV18160 || code == kDesigEn15287; }

// Distances and fire resistances above 999 carry a flag in the thousands.
int strip_thousand(int v) { return v > 999 ? v - 1000 : v; }

// Pads to a minimum width and never shortens: 80 at width 3 gives "080", while 1200 stays "1200".
std::string zero_pad(long long n, std::size_t width)
{
    std::string s = std::to_string(n);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

long long rounded(double x) { return static_cast<long long>(f_RoundDecimals(0, x)); }

std::string cut6(std::string s)
{
    if (s.size() > 6) s.resize(6);
    return s;
}

std::string soot_letter(const TAKManE& p) { return f_EnSootFireText(p.RussB.Code); }

// Element orders of the designation; -1 entries are skipped.
std::vector<int> build_order(int code)
{
    // An unknown code gives an empty order and so an empty list. EN 1856 lists element 6, but
    // element() hides it for that code and shows 11 and 12 instead.
    switch (code) {
    case kDesigDinV18160:
    case kDesigEn15287:
    case kDesigUndetermined: return {1, 2, 5, 6, -1, 4, 8, 7};
    case kDesigEn1856: return {1, 2, 5, 6, 11, 12, -1, 4};
    case kDesigEn13063: return {1, 2, 5, 6, -1, 4, 8};
    case kDesigEn14471: return {1, 2, 3, 5, 6, -1, 4, -1, 13, 14, 15};
    case kDesigNone: return {1, 2, 5};
    default: return {};
    }
}

// The annular gap of a pipe in a shaft counts as ventilated when its
// material is a ventilated gap and it is at least as wide as required.
bool gap_ventilated(int a)
{
    if (!f_RiSpaVentilated(EDaten.AKManE[a].RiSpaMatE.Code)) return false;
    const double w = f_RoundDecimals(4, f_AKManAnnularGap(a));
    return f_RealGE(w, f_AKManMinAnnularGap(a));
}

struct TElement {
    std::string prefix;
    std::string value;
    bool shown = false;
};

// Element 7: the thermal resistance R of the wall as the section set-up
// takes it (behind a ventilated gap, of the shaft alone), two decimals.
TElement thermal_resistance_element(int a)
{
    TElement r;
    const bool ventilated = gap_ventilated(a);
    // The flag is false only for a ventilated gap in an item of more than one section; a
    // single-section item keeps true even if its gap counts as ventilated.
    const bool outer = f_AKManSectionCount(a) == 1 || !ventilated;
    double R = 0, Dh = 0, Dh1 = 0, Dh2 = 0;
    P_AKManWallData(a, outer, R, Dh, Dh1, Dh2, ventilated);
    // An undefined resistance returns with shown still false, so the element drops out of the
    // designation instead of printing a placeholder.
    if (f_IsUndefined(R)) return r;
    R = std::max(0.0, f_RoundDecimals(2, R));
    // Two decimals whatever the number text: a thousandth added keeps
    // the trailing zeros, the cut drops it again.
    std::string s = cut6(f_RealToStr(R + 0.001));
    // With R = 0.4 the text "0.401" loses its last digit and leaves "0.40".
    if (!s.empty()) s.pop_back();
    r.prefix = "R";
    r.value = s;
    r.shown = true;
    return r;
}

// Works out one element without knowing its neighbours; p and q come from P_DesigProductValues,
// with -1 for none. A value may be filled although shown is false, and f_DesignationElementValue
// returns it all the same. Numbers without a case stay empty and hidden.
TElement element(int a, int code, int e, int p, int q)
{
    const TAKManE& m = EDaten.AKManE[a];
    TElement r;
    switch (e) {
    case 1:
        r.prefix = "T";
        // The stored temperature is absolute, so the Celsius offset comes off before rounding: a
        // difference of 80 gives "T080". An undefined one is still shown, as "T?".
        r.value = f_IsUndefined(m.Tmax.Value) ? std::string("?") : zero_pad(rounded(m.Tmax.Value - vx::kCelsiusZero), 3);
        r.shown = true;
        break;
    case 2: {
        const std::string t = f_AuswahlText(m.NPH, {kPressureClassList});
        if (t.size() > 1) {
            r.prefix = t.substr(0, 1);
            // Splits the list text into its first letter and the rest up to the first blank: "N1
            // text" gives prefix "N" and value "1".
            r.value = t.substr(1, t.find(' ') == std::string::npos ? std::string::npos : t.find(' ') - 1);
            r.shown = true;
        }
        break;
    }
    case 3:
        r.prefix = soot_letter(m);
        r.shown = m.RussB.Code >= 0;
        break;
    case 4:
        r.prefix = soot_letter(m);
        if (p >= 0)
            r.value = zero_pad(p, 2);
        else if (is_installation_standard(code) && f_AKManKlassifizFuer1(a) && m.XC.Code >= 0)
            r.value = "??";
        r.shown = true;
        break;
    case 5: {
        const std::string t = f_AuswahlText(m.FU, {kCondensateList});
        r.prefix = t.substr(0, 1);
        r.shown = m.FU.Code >= 0;
        break;
    }
    case 6:
        r.value = f_DigitCode(m.Korr.Code);
        r.shown = m.Korr.Code >= 0 && code != kDesigEn1856 && !r.value.empty();
        break;
    case 7: r = thermal_resistance_element(a); break;
    case 8:
        r.prefix = "L";
        if (q >= 0) {
            r.value = zero_pad(q, 2);
            r.shown = true;
        } else if (is_installation_standard(code) && f_AKManKlassifizFuer1(a) && f_IsSpecialProductCase(a, 2)) {
            r.value = "??";
            r.shown = true;
        }
        // EN 13063 has element 8 in its order but never shows it; this line must come after both
        // branches above, as either can set shown.
        r.shown = r.shown && code != kDesigEn13063;
        break;
    case 11: {
        const int v = m.XV.Code;
        r.prefix = "V";
        // Classes 1 to 3 print their digit, 0 or anything above 3 prints "m", and a negative code
        // hides the element.
        r.value = v >= 1 && v <= 3 ? std::to_string(v) : std::string("m");
        r.shown = v >= 0 && code == kDesigEn1856;
        break;
    }
    case 12: {
        const int mat = m.XLMat.Code, thick = m.XLDicke.Code;
        r.prefix = "L";
        if (mat >= 0 && thick >= 0) {
            // Two digits of material and three of thickness run together: material code 1050 with
            // thickness 60 gives "L50060". The modulo drops the thousands, and thickness 999
            // prints as "###".
            r.value = zero_pad(mat % 1000, 2) + (thick == 999 ? std::string("###") : zero_pad(thick, 3));
            r.shown = code == kDesigEn1856;
        }
        break;
    }
    case 13:
        r.prefix = f_InstallationClassText(m.XOrt.Code);
        r.shown = m.XOrt.Code >= 0;
        break;
    case 14:
        r.prefix = f_ReactionToFireText(m.XBrand.Code);
        r.shown = m.XBrand.Code >= 0;
        break;
    case 15:
        r.prefix = f_DistanceClassText(m.XAussen.Code);
        r.shown = m.XAussen.Code >= 0;
        break;
    default: break;
    }
    r.prefix = cut6(r.prefix);
    r.value = cut6(r.value);
    // Element 6 stands alone; every other element needs its prefix.
    if (e != 6 && r.prefix.empty()) r.shown = false;
    return r;
}

void note(int a, int first, int second)
{
    // A second notice of 0 leaves slot 2 as it was, so a caller who wants only current notices has
    // to clear both slots first.
    DesignationNotes(a, 1) = first;
    if (second != 0) DesignationNotes(a, 2) = second;
}

} // namespace

bool f_HasDesignationNorm(int a)
{
    if (!valid_item(a) || f_IsIndustrial()) return false;
    const int kind = f_AKItemKind2(a);
    // The kind test has to stay in front, because kind is the index into AlterSystemKlass.
    return (kind == 1 || kind == 2) && CommonData0.AlterSystemKlass[kind].Code > 0;
}

int f_DesignationNorm(int a)
{
    if (!f_HasDesignationNorm(a)) return kDesigNone;
    // The innermost decision is the material of layer 1 in the flue section; kind code 0 becomes
    // kDesigUndetermined, which still has an element order of its own.
    const int k = f_MaterialKindCode(EDaten.AKManE[a].Schicht(f_AKManFlueSection(a), 1).Mat.Code);
    return k == 0 ? kDesigUndetermined : k;
}

bool f_HasDesignation(int a) { return f_AnlagenNormUsed() && f_AKItemKind2(a) == 2 && f_HasDesignationNorm(a); }

void P_DesigProductValues(int a, int code, int& p, int& q)
{
    // Both outputs are set before the item check, so a caller gets -1 for each even when the item
    // is out of range.
    p = q = -1;
    if (!valid_item(a)) return;
    TAKManE& m = EDaten.AKManE[a];
    // A code of 0 falls back to the number typed as text, and unreadable text counts as 0. A code
    // of 1050 ends as 50 once the thousand is stripped.
    p = m.XC.Code != 0 ? m.XC.Code : f_StrToIntDef(m.XC.Text, 0);
    p = strip_thousand(p);
    q = m.XL.Text.empty() ? -1 : strip_thousand(m.XL.Code);
    // For product standards, and for items outside the special case, the stored values are final;
    // what follows derives the distance from fire resistance, temperature and gap.
    if (!is_installation_standard(code) || !f_AKManKlassifizFuer1(a) || !f_IsSpecialProductCase(a, 2)) return;

    // This writes to the item's record in EDaten, not to a copy, so the -1 remains after the call.
    if (m.XXL.Text.empty()) m.XXL.Code = -1;
    const int g = strip_thousand(m.XXL.Code);
    if (g == -1) {
        note(a, 30210, 0);
        // Without a fire resistance only q is withdrawn; p keeps the stored distance because the
        // return comes before its reset.
        q = -1;
        return;
    }
    // The shaft figure can raise q but not lower it: 30 stored against 90 gives 90. Resetting p
    // next means that each branch which only leaves a notice ends without a distance.
    q = std::max(q, g);
    p = -1;
    const long long t = rounded(m.Tmax.Value - vx::kCelsiusZero);
    const bool ventilated = gap_ventilated(a);
    // For letter "O" the distance depends on temperature in steps, and the tests must stay in
    // rising order. At 160 degrees with resistance 30 and no ventilated gap, the 200 step applies
    // and p becomes 50; with a ventilated gap it would be 0. Above 400 no distance is given.
    if (soot_letter(m) == "O") {
        if (g < 30)
            note(a, 30216, 0);
        else if (t <= 120)
            p = 0;
        else if (t <= 200)
            p = ventilated ? 0 : 50;
        else if (t <= 400) {
            if (ventilated || f_RealGE(f_AKManShellResistance(a, f_AKManOuterSection(a), false), 0.12) || g >= 90)
                p = 50;
            else
                note(a, 30212, 30200);
        } else
            note(a, 30214, 30200);
    } else {
        // With any other letter temperature and gap play no part: 90 is required, and the distance
        // is then fixed at 50.
        if (g < 90)
            note(a, 30218, 0);
        else
            p = 50;
    }
}

void P_BuildDesignation(int a, int code, bool withPrefix, std::string& text)
{
    text.clear();
    DesignationNormName.clear();
    if (!valid_item(a)) return;
    // The own standard may resolve to kDesigNone or kDesigUndetermined; both are negative but
    // still build a list, and only -1 stops here.
    if (code == kDesigOwnStandard) code = f_DesignationNorm(a);
    if (code == -1) return;
    if (code == kDesigEn1856) DesignationNormName = "EN 1856";
    if (code == kDesigEn13063) DesignationNormName = "EN 13063";
    if (code == kDesigEn14471) DesignationNormName = "EN 14471";

    int p = -1, q = -1;
    P_DesigProductValues(a, code, p, q);
    std::string list, classString;
    for (int e : build_order(code)) {
        if (e < 0) continue;
        const TElement el = element(a, code, e, p, q);
        if (!el.shown) continue;
        if (e == 6)
            list += el.value;
        else if (e == 7)
            list += "(" + el.prefix + el.value + ")";
        else
            list += el.prefix + el.value;
        list += ' ';
        // Collects the class in list order for the part choice below: for EN 13063 elements 5, 6
        // and 4 with "D", "3" and "G" make "D3G".
        if (e == 3 || e == 4 || e == 5) classString += el.prefix;
        if (e == 6) classString += el.value;
    }

    const TAKManE& m = EDaten.AKManE[a];
    // Without a maker type, or with classification code 99, no standard may be named, so the
    // shared name is emptied and the bare list returned.
    if (m.Klassifiz.Code == 99 || !f_AKManHasMakerType(a)) {
        DesignationNormName.clear();
        text = list;
    } else {
        if (withPrefix && m.KlassifizVorspann.Text.size() >= 2) {
            DesignationNormName = m.KlassifizVorspann.Text;
        } else if (!DesignationNormName.empty()) {
            // A stored part number wins over the derived one: part 2 gives "EN 1856-2". Under EN
            // 13063, class "W3G" removes the name altogether, and a class not listed keeps it
            // without a part.
            if (m.KlassifizTeil.Code >= 1)
                DesignationNormName += "-" + std::to_string(m.KlassifizTeil.Code);
            else if (code == kDesigEn1856)
                DesignationNormName += f_AKItemKind2(a) == 2 ? "-1" : "-1/2";
            else if (code == kDesigEn13063) {
                // EN 13063 parts by class: -1 dry soot-fire resistant, -2
                // wet, -3 wet with the combustion air beside the flue.
                if (classString == "W3G")
                    DesignationNormName.clear();
                else if (classString == "W2O")
                    DesignationNormName += EDaten.KonzepE.Luftversorgung.Code == 2 ? "-3" : "-2";
                else if (classString == "D3G")
                    DesignationNormName += "-1";
            }
        }
        text = DesignationNormName.empty() ? list : DesignationNormName + " - " + list;
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
}

std::string f_Designation(int a, std::string& text)
{
    P_BuildDesignation(a, kDesigOwnStandard, true, text);
    return text;
}

std::string f_InstallationNormDesignation(int a, std::string& text)
{
    text.clear();
    if (!f_HasDesignation(a)) return text;
    // Clearing has to come before the build, since the distance rule writes its notices during it
    // and writes none when all is settled.
    DesignationNotes(a, 1) = 0;
    DesignationNotes(a, 2) = 0;
    const bool din = f_AnlagenNormOn();
    std::string list;
    P_BuildDesignation(a, din ? kDesigDinV18160 : kDesigEn15287, false, list);
    // The installation-standard codes set no DesignationNormName, so the list arrives bare and
    // gets its heading here.
    text = (din ? "DIN V 18160-1 - " : "EN 15287 - ") + list;
    return text;
}

void P_DesigOrderTemplate(int code, Arr<int, 1, 16>& order)
{
    std::vector<int> o;
    switch (code) {
    case kDesigEn1856: o = {1, 2, 5, 11, 12, -1, 4}; break;
    case kDesigEn13063: o = {1, 2, 5, 6, -1, 4, 8}; break;
    case kDesigEn14471: o = {1, 2, 3, 5, 6, -1, 4, -1, 13, 14, 15}; break;
    case kDesigNone: o = {1, 2, 5}; break;
    case kDesigUndetermined: o = {1, 2, 5, 6, -1, 4, 8, 7}; break;
    default: break;
    }
    // Unused slots are filled with -1, the same mark as the gaps inside an order, which is why
    // f_DesigHasElement turns away negative elements. Installation-standard codes have no template
    // and give -1 throughout.
    for (int i = 1; i <= 16; ++i) order[i] = i <= static_cast<int>(o.size()) ? o[i - 1] : -1;
}

std::string f_DesignationElementValue(int a, int e)
{
    if (!valid_item(a)) return {};
    const int code = f_DesignationNorm(a);
    int p = -1, q = -1;
    P_DesigProductValues(a, code, p, q);
    return element(a, code, e, p, q).value;
}

bool f_DesigHasElement(int a, int element)
{
    if (!valid_item(a) || element < 0) return false;
    Arr<int, 1, 16> order{};
    P_DesigOrderTemplate(f_DesignationNorm(a), order);
    for (int i = 1; i <= 16; ++i)
        if (order[i] == element) return true;
    return false;
}

std::string f_ResistanceClassText(int kind, std::string& text, double R)
{
    if (f_IsUndefined(R)) {
        text = "?";
        return text;
    }
    if (f_WdwGroupsUsed(kind)) {
        // Thermal-resistance groups of DIN V 18160-1, m2 K/W.
        static constexpr double kGroups[] = {0.65, 0.4, 0.22, 0.12, 0.0};
        double g = 0;
        // The groups run downwards, so the first one reached is the highest: R = 0.3 stops at 0.22
        // and gives code 122. A value below every group keeps 0 and gives code 100.
        for (double v : kGroups)
            if (f_RealGE(R, v)) {
                g = v;
                break;
            }
        TAuswahl& sel = vx::gTexts.DesignationWorkSel;
        sel = TAuswahl{};
        sel.Code = 100 + static_cast<int>(rounded(g * 100));
        text = f_AuswahlText(sel, {kResistanceGroupList});
        return text;
    }
    // Hundredths with at least two digits: 0.4 gives "R40", 0.05 gives "R05", and a negative R
    // gives "R00".
    text = "R" + zero_pad(std::max(0LL, rounded(R * 100)), 2);
    return text;
}

std::string f_FileNameNoExt(const std::string& path, std::string& text)
{
    const std::size_t slash = path.find_last_of("/\\");
    text = slash == std::string::npos ? path : path.substr(slash + 1);
    // The folder is cut off first, so a dot in a folder name does no harm. Only the last dot
    // counts: "b.tar.gz" becomes "b.tar".
    const std::size_t dot = text.find_last_of('.');
    if (dot != std::string::npos) text.resize(dot);
    return text;
}
