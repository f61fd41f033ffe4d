#include "pages/junction_pages.h"

#include "calc/fittings/fitting_zeta.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/set_overview.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

constexpr std::int32_t kJunctionPage = page_id::Junction;

std::int32_t set_count() { return std::clamp(EDaten.E2B.KnoEN, 0, 60); }

std::int32_t bounded_set(std::int32_t set) { return std::clamp(set, 1, 60); }

const std::string& set_letters(std::int32_t set) { return EDaten.E2B.KnoES[bounded_set(set)].Text; }

// Line breaks of a caption become blanks.
std::string one_line(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

// The chimney foot picture: with a foundation or not, and whether the
// product of section 1 has two cross-sections or a category above the
// two-thousands.
std::string foot_picture()
{
    const std::int32_t ak = std::clamp(f_SManSetOfLetter(1), 1, 33);
    const bool twoSections = f_AKManSectionCount(ak) == 2 || (EDaten.AKManE[ak].Kategorie.Code / 1000) % 10 > 2;
    if (EDaten.SFundamentE.Code == 2) return twoSections ? "SchoL0SF" : "SchoL0F";
    return twoSections ? "SchoL0S" : "SchoL0";
}

// Fitting codes that the product combination owns: 250 and 251.
void fix_fitting_code(TWidE& w)
{
    const std::int32_t code = w.Art.Code;
    if (f_SystemCombination()) {
        if (code != 250 && code != 251) w.Art.Code = 251;
    } else if (code == 250 || code == 251) {
        w.Art.Code = 49;
    }
}

// The T-piece kinds 45 to 49 compute alike, the branch angle being a row
// of its own; their names and pictures go by its class. A T-piece takes the
// kind of its angle's class, so that the name shown says the angle the row
// shows (a new project's T-piece of 90 degrees is no "branch 45 degrees").
constexpr std::int32_t kFirstTee = 45, kLastTee = 49;
constexpr int kTeeAngleClasses[] = {30, 45, 60, 87, 90};

void tee_follows_angle(TWidE& w, std::int32_t listId)
{
    if (w.Art.Code < kFirstTee || w.Art.Code > kLastTee || !f_RealGT(w.Win.Value, 0)) return;
    const int angleClass = f_FittingAngleClass(w.Win.Value);
    for (std::int32_t i = 0; i <= kLastTee - kFirstTee; ++i)
        if (kTeeAngleClasses[i] == angleClass && w.Art.Code != kFirstTee + i) {
            w.Art.Code = kFirstTee + i;
            w.Art.Text = f_AuswahlText(w.Art, TAwlIds{listId});
        }
}

// The standard geometry with the place of the previous/next buttons kept
// at the first row; the first y.
std::int32_t page_start(TvxForm& form)
{
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    return y;
}

} // namespace

bool f_NodeHasLine1(std::int32_t set)
{
    if (set < 1 || set > 60 || f_StrandCount() != 1) return false;
    return EDaten.E2B.KnoES[set].Text.find('1') != std::string::npos;
}

std::string P_KnoSetDescription(std::int32_t set)
{
    set = bounded_set(set);
    Arr<TWidE, 1, 9> fittings{};
    fittings[1] = EDaten.KnoE[set].Wid;
    tee_follows_angle(fittings[1], f_AwlId8636(set));
    std::string text = f_PartList(fittings, 1, f_AwlId8636(-1), false, -1, -1);
    if (f_NodeProductCheck() && set_letters(set).find('1') != std::string::npos)
        text += "\r\n" + one_line(f_Text1(st[2177])) + " " + f_FmtValueRecUnit(EDaten.SchoL0) + "\r\n";
    return text;
}

std::string P_KnoFittingFilter()
{
    std::string kind;
    P_KnoSetKindCode(CurrentKnoSet, kind);
    return kind + (f_IsSingleWerz() ? "E" : "M");
}

void P_CbKnoChanged() { P_ClearModuleResults(true); }
void P_CbKnoFoundation() { P_CbKnoChanged(); }
void P_CbKnoL0() { P_CbKnoChanged(); }

void P_CbKnoSetChanged()
{
    P_SetKnoLetters(f_E2BCurrentSet(), true);
    P_CbKnoChanged();
}

void P_CbKnoFittingChanged()
{
    TNLV& nlv = EDaten.KonzepE.NLV;
    const std::int32_t strandSet = std::clamp(f_StrandCount(), 1, 60);
    if (nlv.EinbauOrt.Code == 12 && EDaten.KnoE[strandSet].Wid.Art.Code < 30) {
        nlv.EinbauOrt.Code = f_HasVerbst() ? 1 : f_Kno1IsReduction2() ? 2 : -1;
        EDaten.KonzepE.NLVVorh.Code = 1;
        nlv.EinbauAbsNr.Code = 0;
    }
    P_CbKnoChanged();
}

void PA_E2BAssignment(TvxForm& form)
{
    constexpr std::int32_t column = 3;
    std::int32_t y = page_start(form);
    PageCaptionOverride = f_Text2(st[735]) + " " + f_Text2(st[2439]);
    P_HeadingWithRule(&form, y, f_Text2(st[736]), " ");
    // The window opens the junction data of the set: its first letter is
    // the junction chosen.
    P_SetOverviewRows(form, y, column,
                      {.Sets = vx::e2b_sets(EDaten.E2B.KnoES), .Count = set_count(), .InfoId = 2850,
                       .OnCommit = P_CbKnoSetChanged, .LinkedPage = kJunctionPage,
                       .Describe = P_KnoSetDescription, .FirstItemIsArgument = true});
}

void PA_ChimneyOverview(TvxForm& form)
{
    CurrentKnoSet = f_FindLetterSet(SelectedElement, vx::e2b_sets(EDaten.E2B.KnoES), std::max(set_count(), 1));
    CurrentKnoSet = bounded_set(CurrentKnoSet);
    constexpr std::int32_t column = 16;
    std::int32_t y = page_start(form);
    const std::string& letters = set_letters(CurrentKnoSet);
    PageCaptionOverride = f_KnoSectionTitle(letters, 2, "");
    P_ToggleAccessorySwitch();
    if (!f_HasVerbst()) {
        P_NextRow(y);
        P_LabelLeft(&form, y, 2, f_CapConnectorMissing());
        P_SeparatorRow(&form, y, column);
        return;
    }
    TWidE& w = EDaten.KnoE[CurrentKnoSet].Wid;
    fix_fitting_code(w);
    tee_follows_angle(w, f_AwlId8636(CurrentKnoSet));
    std::int32_t px = 10;
    P_AddPicture(&form, px, y - 4, 23, 23, f_FittingPicName(w.Art.Code, w.Win.Value), w.Art.Text, true,
                 vx::widgets::clNone);
    w.Anz.Code = 1;
    P_RowSelect(&form, y, column,
                {.Layout = f_DefaultLayoutCode(), .Caption = st[256], .Value = &w.Art, .InfoIds = {8636},
                 .OnCommit = P_CbKnoFittingChanged},
                {.LowestCode = 0, .HighestCode = 2147483647, .ListIds = {f_AwlId8636(CurrentKnoSet)},
                 .ListFilter = P_KnoFittingFilter(), .FillRecs = {&w.Win, &w.Zeta}});
    if (TMV* angle = P_RowReal(&form, y, column,
                               {.Layout = "N.R.E", .Caption = st[2666], .Value = &w.Win, .InfoIds = {8622},
                                .OnCommit = P_CbKnoFittingChanged},
                               {.RangeLow = 90, .RangeHigh = 0, .MinValue = 90, .MaxValue = 0, .ListIds = {8622}}))
        angle->Spare1 = f_IsSpecialFittingKind(w.Art.Code) ? 1 : 0;
    if (letters == "1") {
        P_SeparatorRow(&form, y, column);
        if (f_Kno1IsJunction2())
            P_RowCheck(&form, y, column,
                       {.Layout = "N.C", .Caption = st[941], .Value = &EDaten.SFundamentE, .InfoIds = {8692},
                        .OnCommit = P_CbKnoFoundation});
        if (f_NodeProductCheck()) {
            P_SeparatorRow(&form, y, column);
            const std::int32_t rowTop = y;
            P_RowReal(&form, y, column,
                      {.Layout = "N.R.E", .Caption = f_Text1(st[2177]) + " (L)", .Value = &EDaten.SchoL0,
                       .InfoIds = {8724}, .OnCommit = P_CbKnoL0},
                      {.RangeLow = 1000, .RangeHigh = 0, .MinValue = 10, .MaxValue = 0, .ListIds = {8700}});
            std::int32_t picX = form.TargetInnerWidth - 132;
            P_AddPicture(&form, picX, rowTop - 8, 120, 120, foot_picture(), st[2177], true, vx::widgets::clNone);
            y = std::max(y, rowTop - 8 + 120);
        }
    }
    if (f_NodeHasLine1(CurrentKnoSet)) {
        const std::int32_t chimneyAk = f_SManSetOfLetter(1);
        const std::int32_t u = f_AKManQZ(chimneyAk, f_AKManFlueSection(chimneyAk));
        const std::int32_t verbAk = f_VManSetOfLetter(f_StrandVerbNumber(1, 1));
        const std::int32_t v = f_AKManQZ(verbAk, f_AKManFlueSection(verbAk));
        if (u != v) {
            P_SeparatorRow(&form, y, column);
            const bool narrowing = v < u;
            const std::string direction = f_Text2(st[narrowing ? 2327 : 2328]);
            P_LabelLeft(&form, y, 2, "[@F+]" + f_Text1(st[1209]));
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1", .Caption = st[719], .Value = &EDaten.SHoStE.Lage, .InfoIds = {8680},
                         .OnCommit = P_CbKnoChanged},
                        {.LowestCode = 0, .HighestCode = 2147483647, .ListIds = {8680}});
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1", .Caption = st[291], .Value = &EDaten.SHoStE.Art, .InfoIds = {8682},
                         .OnCommit = P_CbKnoChanged},
                        {.LowestCode = 0, .HighestCode = 2147483647, .ListIds = {narrowing ? 8682 : 8683}});
            std::string note = f_MeldText(EDaten.SHoStE.Lage.Code == 1 ? 40380 : 40382);
            for (std::size_t at; (at = note.find("%%")) != std::string::npos;) note.replace(at, 2, direction);
            P_LabelRight(&form, y, column, note);
        }
    }
}

void P_RegisterJunctionPages()
{
    P_RegisterPageBuilder(page_id::JunctionAssignment, PA_E2BAssignment);
    P_RegisterPageBuilder(kJunctionPage, PA_ChimneyOverview);
}
