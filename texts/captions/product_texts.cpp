#include "texts/captions/product_texts.h"
#include "core/context/core_context.h"

#include "calc/calc_service.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/designations.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <utility>

namespace {

using vx::text1;
std::string in_brackets(const std::string& s) { return f_EncloseText(s, "(", ")"); }

// A list or table text that goes on inside a phrase: German nouns keep their
// capital, the other languages write the first letter in lower case.
std::string noun_in_phrase(const std::string& s) { return vx::text_language() == 1 ? s : f_LowerFirst(s); }
bool valid_product(int a) { return vx::flue_items::in_table(a); }

// Decimal digit i (0 = units) of the category code mod 10000: d3 is the
// shaft, d2 a separate air shaft, d0 the inner pipe.
int category_digit(int a, int i)
{
    long long v = EDaten.AKManE[a].Kategorie.Code;
    v = (v < 0 ? -v : v) % 10000;
    for (int k = 0; k < i; ++k) v /= 10;
    return static_cast<int>(v % 10);
}

constexpr int kQuantityLength = 1;
constexpr int kUnitCm = 2;
constexpr int kShapeList = 200;
constexpr int kMaterialList = 8512;

} // namespace

std::string f_CornerRadiusText(const TQuerschnittE& q, int kind, bool fillDefault)
{
    const int shape = f_ShapeCode(q.QForm.Code);
    if (shape != 3 && shape != 4) return {};
    // Without the fill the stored radius counts (an undefined one as 0): the
    // cross-section text shows a typed radius through this routine.
    TQuerschnittE c = q;
    if (fillDefault) P_QDefaultCornerRadius(c);
    const double r = c.EckenRadius.Value;
    if (!(r > 0)) return {};
    const std::string caption = kind == 1 ? text1(704) : kind == 2 ? text1(703) : std::string();
    return f_JoinTexts({caption, " ", f_FmtValueUnit(kQuantityLength, kUnitCm, r)});
}

std::string f_ShapeText(std::int32_t formCode)
{
    // A code alone: no free text of a product's own.
    TAuswahl shape{};
    shape.Code = formCode;
    const std::string text = f_AuswahlText(shape, {kShapeList});
    return text == "?" ? std::string() : text;
}

std::string f_CrossSectionText(const TQuerschnittE& q, bool withShape, bool withArea)
{
    std::string r;
    if (withShape) {
        TAuswahl shape = q.QForm;
        shape.Code = f_CodeWithCount(q.QForm.Code, q.QZ.Code);
        r = f_AuswahlText(shape, {kShapeList});
    }
    if (q.AlterXY.Code == 1) {
        if (vx::gCoreContext.edition90() && !q.NWBez.Text.empty()) {
            r += " " + q.NWBez.Text;
        } else {
            if (f_SideCount(q.QForm.Code) == 1)
                r += " " + f_FmtValueRecUnit(q.QX);
            else
                r += " " + f_FmtValueRec(q.QX) + " x " + f_FmtValueRecUnit(q.QY);
            if (withArea) {
                // The area follows from the dimensions: a stored area of 0
                // (a file or job that gave only the dimensions) is not the
                // area of the opening.
                TQuerschnittE shown = q;
                if (!(shown.QA.Value > 0)) P_QUpdateAreaRatio(shown, true);
                r += " " + in_brackets(f_FmtValueRecUnit(shown.QA));
            }
        }
    } else {
        r += " " + f_FmtValueRecUnit(q.QA);
        if (!f_RealEQ(q.QSV.Value, 1)) r += " / 1:" + f_FmtValueRecUnit(q.QSV);
    }
    const int shape = f_ShapeCode(q.QForm.Code);
    if ((shape == 3 || shape == 4) && q.EckenRadius.Value > 0)
        r += " " + in_brackets(f_CornerRadiusText(q, 1, false));
    if (q.Gitter.Code == 2) r += " " + in_brackets(text1(1010));
    return r;
}

std::string f_ProductSectionText(int, int b, int a)
{
    if (!valid_product(a) || (b != 1 && b != 2)) return {};
    return f_CrossSectionText(EDaten.AKManE[a].QS[b], true, false);
}

std::string f_VerKindText(int a, int b, bool withNote)
{
    if (!valid_product(a)) return {};
    const std::string inner = in_brackets(text1(32));
    if (b == 1) {
        switch (f_AKItemKind2(a)) {
        case 1:
            return withNote ? text1(2511) + " " + inner : text1(51);
        case 2:
            if (f_AKManNoSolidFuel(a)) return text1(48);
            if (f_IsIndustrial()) return text1(51);
            if (category_digit(a, 2) == 0) return text1(1261) + " " + inner;
            if (vx::text_language() == 1) return text1(54);
            return text1(2151) + " " + inner;
        default:
            return {};
        }
    }
    if (b == 2) {
        const int d3 = category_digit(a, 3);
        if (d3 >= 1 && d3 <= 3) return text1(1524);
        if (d3 >= 6 && d3 <= 8) {
            if (f_IsIndustrial()) return text1(327) + "/" + text1(2398);
            if (category_digit(a, 2) != 0) return text1(1525);
            return text1(317) + " " + in_brackets(text1(1525));
        }
    }
    return {};
}

bool f_IsSpecialProductCase(int a, int b)
{
    if (!valid_product(a) || b != 2) return false;
    const int d3 = category_digit(a, 3);
    return f_HasDesignationNorm(a) && f_AKManTwoSections(a) && f_AKManKlassifizFuer1(a) && d3 >= 6 && d3 <= 8;
}

// ---- cross-sections and dimension captions -------------------------------------

std::string f_ProductSectionTextByOrder(int kind, int b, int n)
{
    std::int32_t a = -1;
    if (kind == 1)
        a = f_VManSetOfLetter(n);
    else if (kind == 2)
        a = f_SManSetOfLetter(n);
    if (a < 0) return {};
    return f_ProductSectionText(kind, b, a);
}

std::string f_SectionShapeCaption(std::int32_t sectionCode)
{
    switch (f_ShapeCode(sectionCode)) {
    case 1: return st[2126];
    case 2: return st[1907];
    case 3: return st[2013];
    case 4: return st[2091];
    case 9: return st[2257];
    default: return "?";
    }
}

std::string f_DimensionCaption(std::int32_t shape, std::int32_t flues, std::int32_t inputKind, int part, int dim)
{
    const auto in_part = [part](int n) { return f_TextPart(st[n], part, true); };
    std::string r;
    if (inputKind == 1) {
        const std::int32_t s = f_ShapeCode(shape);
        r = in_part(s == 1 || s == 2 || s == 5 ? 697 : s == 9 ? 862 : 1455);
        if (s == 2 || s == 4 || s == 5) r += " " + std::to_string(dim);
    } else if (inputKind == 2) {
        r = in_part(dim == 1 ? 2018 : 2233);
    }
    if (flues > 1) r = f_JoinPlain({r, " ", in_part(1288)}, false);
    return r;
}

std::string f_DimensionCaptionRec(const TQuerschnittE& q, int dim, int part)
{
    return f_DimensionCaption(q.QForm.Code, q.QZ.Code, q.AlterXY.Code, part, dim);
}

std::string f_LayerTitleRec(const TQuerschnittE& q, int dim, int part) { return f_DimensionCaptionRec(q, dim, part); }

std::string f_SectionFlowText(int a, int b, bool withJacket)
{
    if (!valid_product(a) || (b != 1 && b != 2)) return {};
    const int d = category_digit(a, b == 1 ? 0 : 3);
    // The section that carries the flue gas is its path whatever the
    // category's digit says: a chimney that is only a shaft (single-wall,
    // three-wall, an existing shaft) carries it in its second section,
    // whose digit names the air path of a shaft around an inner pipe.
    const bool air = d >= 6 && d <= 8 && b != f_AKManFlueSection(a);
    std::string r = air ? text1(164) : text1(163);
    if (withJacket && EDaten.AKManE[a].MArt[b].Code == 1) r += " " + text1(2162);
    return r;
}

// ---- layers, fittings and junctions --------------------------------------------------

std::string f_LayerMaterialText(int a, int b, int c)
{
    if (!valid_product(a) || (b != 1 && b != 2) || c < 1 || c > 6) return {};
    const TAuswahl& mat = EDaten.AKManE[a].Schicht(b, c).Mat;
    const TAuswahl& catalogue = EDaten.AKManH[a].Schicht(b, c).Mat;
    if ((mat.State & 1) != 0 && !catalogue.Text.empty()) {
        // A catalogue that names the material by its list code gets the
        // list's wording in the current language, whichever language the
        // text was kept in; only a catalogue's own wording stays as it is.
        if ((catalogue.State & 8) == 0 && catalogue.Code > 0 &&
            !f_CatalogueLineByNumber(catalogue.Code, kMaterialList).empty()) {
            TAuswahl listed = catalogue;
            listed.Text.clear();
            return f_AuswahlText(listed, {kMaterialList});
        }
        std::string t = catalogue.Text;
        P_NormalizeText(t, 1);
        return t;
    }
    return f_AuswahlText(mat, {kMaterialList});
}

std::string f_InnerLayerMaterialText(int, int a, int b) { return f_LayerMaterialText(a, b, 1); }
std::string f_NodeTextShort(int kind, int a, int p) { return f_InnerLayerMaterialText(kind, a, p); }

namespace {

// One fitting: the count (with the count flag, above 1), its kind in the
// singular or the plural list, and the angle of special kinds.
std::string describe(const TWidE& fitting, const TAwlIds& ids, bool countTest, bool withCount, bool freeText)
{
    // A T-piece is named by the angle described beside it (its kinds differ
    // only by the angle in their names).
    TWidE w = fitting;
    w.Art.Code = f_TeeKindOfAngle(w.Art.Code, w.Win.Value);
    const std::int32_t n = w.Anz.Code;
    if ((countTest && n <= 0) || w.Art.Code < 0) return {};
    std::string r;
    const bool counted = withCount && n > 1;
    if (counted) r = f_IntToStrOr(n, "-") + " ";
    if (freeText && w.Art.Code >= 1000000) {
        r += w.Art.Text;
    } else {
        TAwlIds list = ids;
        if (n >= 2)
            for (std::int32_t& id : list) ++id; // the plural list follows its singular list
        // After a count the kind reads on as one phrase ("2 bends, medium");
        // German keeps its capital nouns.
        r += counted ? noun_in_phrase(f_AuswahlText(w.Art, list)) : f_AuswahlText(w.Art, list);
    }
    if (f_IsSpecialFittingKind(w.Art.Code) && !f_RealEQ(w.Win.Value, 0)) r += " " + f_FmtValueRecUnit(w.Win);
    return r;
}

void collect(std::string& list, const Arr<TWidE, 1, 9>& w, int m, std::int32_t listId, bool withCount, int last,
             int first)
{
    m = std::clamp(m, 0, 9);
    if (first == -1) first = 1;
    // The whole list when no last is given; never beyond the m fittings.
    if (last == -1 || last > m) last = m;
    for (int i = std::max(first, 1); i <= last; ++i)
        if (w[i].Anz.Code > 0 && w[i].Art.Code >= 0) list += f_PartDescription(w[i], listId, withCount) + ";";
}

} // namespace

std::string f_PartDescription(const TWidE& w, std::int32_t listId, bool withCount)
{
    return describe(w, {listId}, true, withCount, true);
}

std::string f_WidthText(const TWidE& w, std::int32_t listId) { return describe(w, {listId}, false, true, true); }

std::string f_NodeDescription(int n)
{
    const std::int32_t set = f_KnoSetOfLetter(n);
    if (set < 1 || set > 60) return {};
    return describe(EDaten.KnoE[set].Wid, {f_AwlId8636(set)}, true, true, false);
}

std::string f_PartList(const Arr<TWidE, 1, 9>& w, int m, std::int32_t listId, bool withCount, int last, int first)
{
    std::string list;
    collect(list, w, m, listId, withCount, last, first);
    return f_FirstTextsOfList(list, 2, f_TextNotStated());
}

std::string f_PartListExt(const Arr<TWidE, 1, 9>& w, int m, std::int32_t listId, bool withCount, int last,
                          int first, const Arr<TWidE, 1, 9>& w2, int m2, std::int32_t listId2, int last2,
                          int first2)
{
    std::string list;
    collect(list, w, m, listId, withCount, last, first);
    collect(list, w2, m2, listId2, withCount, last2, first2);
    return f_FirstTextsOfList(list, 2, f_TextNotStated());
}

// ---- products ---------------------------------------------------------------------------

std::string f_ProductLine(int a, bool bold)
{
    if (!valid_product(a)) return {};
    const TAKManE& p = EDaten.AKManE[a];
    std::string section = f_ProductSectionText(0, f_AKManFlueSection(a), a);
    if (bold) section = f_BoldText(section);
    return f_JoinPlain({f_JoinPlain({f_CatalogueNameInLanguage(p.Hersteller.Text), " ", f_CatalogueNameInLanguage(p.Typ.Text)}, false), ", ", section}, false);
}

std::string f_VerKindTextShort(int a) { return f_VerKindText(a, 2, false); }

std::string f_VerKindLabel(int a)
{
    const std::string kind = f_VerKindTextShort(a);
    return kind.find('(') == std::string::npos ? in_brackets(kind) : kind;
}

std::string f_ProductClassCaption()
{
    const std::int32_t a = f_SManSetOfLetter(f_SchoSectionCount());
    if (!valid_product(a)) return {};
    const int d3 = category_digit(a, 3);
    if (d3 >= 1 && d3 <= 3) return text1(1194);
    if (d3 >= 6 && d3 <= 8) return text1(1202);
    return {};
}

std::string f_ProductTypeText(const TAuswahl& type, const std::vector<std::int32_t>& ids)
{
    TAuswahl t = type;
    t.Code = f_SKatNormCode(type.Code);
    // The double-walled chimneys of the old codes read as their current kinds.
    if (t.Code == 32001) t.Code = 31001;
    if (t.Code == 32002) t.Code = 31002;
    return f_AuswahlText(t, ids);
}

std::string f_ProductTypeText8012(const TAuswahl& type) { return f_ProductTypeText(type, {8012}); }
std::string f_ProductTypeTextByEdition(const TAuswahl& type) { return f_ProductTypeText(type, {f_AwlId8014()}); }
std::string f_ProductTypeCaption1(int) { return f_IsIndustrial() ? st[1363] : st[1958]; }
std::string f_ProductTypeCaption2(int) { return f_IsIndustrial() ? st[1363] : st[222]; }
std::string f_DataModeCaption() { return f_NormSeries2() ? st[1911] : st[1935]; }

std::string f_SystemTypeText()
{
    return f_AuswahlText(EDaten.KonzepE.Betriebsweise, {4030}) + ", " +
           f_Text(f_WetOperation(-1) ? st[840] : st[2400]);
}

std::string f_OutletSelectionText()
{
    return f_AuswahlText(EDaten.KonzepE.MuendWid.Art, {f_AccessoryTextId(EDaten.AKManE[1].Hersteller.Code)});
}

std::string f_OutletSelectionLine()
{
    return f_OutletSelectionText() + ", " + noun_in_phrase(text1(2695)) + " = " +
           f_FmtValueRecUnit(EDaten.KonzepE.MuendWid.Zeta);
}

std::string f_DesignationAllNorms(int a)
{
    std::string own, installation;
    f_Designation(a, own);
    if (f_HasDesignation(a)) f_InstallationNormDesignation(a, installation);
    return f_JoinPlain({own, "\r\n", installation}, false);
}

// ---- approvals ------------------------------------------------------------------------

std::string f_ApprovalNumberForm(const std::string& number)
{
    if (vx::cp_upper(number.substr(0, 4)) != "Z-7.") return number;
    // Approvals of group 7 are written "Z-7.17-1234": the points become
    // hyphens, and only the point behind the group number comes back.
    std::string r = number;
    vx::replace_all(r, ".", "-");
    vx::replace_first(r, "7-", "7.");
    return r;
}

std::string f_ApprovalKindText(const std::string& number)
{
    if (number.empty()) return {};
    const std::string kind = f_ApprovalKind(UserCfg.Sprache.Code, number);
    const std::size_t pos = std::string("CE-LE-HE-HB-PI-ZU-").find(kind);
    switch (pos == std::string::npos ? 0 : static_cast<int>(pos / 3)) {
    case 1: return f_Text(st[1444]);
    case 2: return f_Text(st[1169]);
    case 3: return f_Text(st[1168]);
    case 4: return f_Text(st[1956]);
    case 5: return "DIBt-" + f_Text(st[2734]);
    default: return st[523];
    }
}

bool f_UpdateApprovalTexts(int a)
{
    if (!valid_product(a)) return true;
    TAKManE& p = EDaten.AKManE[a];
    const std::pair<TString*, TString*> pairs[] = {
        {&p.DownLE1, &p.BezLE1}, {&p.DownLE2, &p.BezLE2}, {&p.DownCE, &p.BezCE}, {&p.DownZ1, &p.BezZ1},
        {&p.DownZ2, &p.BezZ2}};
    for (const auto& [number, text] : pairs) {
        if ((text->State & 1) == 0) continue;
        text->Text = f_JoinPlain({f_ApprovalKindText(number->Text), " ",
                                  f_ApprovalText(UserCfg.Sprache.Code, p.Hersteller.Text, number->Text, false)},
                                 false);
    }
    return true;
}

std::string f_TextBeforeBracket(const std::string& t, const std::string& b, const std::string& c)
{
    std::string s = vx::trim_text(t);
    if (s.empty()) return text1(1327);
    const std::size_t close = s.find(") ");
    if (close != std::string::npos) s.resize(close + 1);
    if (s.size() <= 1) return s;
    const std::string tail = c.empty() ? std::string() : text1(1139) + " " + c;
    return f_JoinPlain({s, ". ", b, ". ", tail}, false);
}
