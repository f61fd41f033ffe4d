/*
 * Builds the two junction pages and supplies their callbacks. The overview lists the letter sets
 * of the project; the edit page resolves the selected element to CurrentKnoSet, which the fitting
 * filter then reads, so the set has to be settled before the filter is formed. Rows are bound
 * directly to the records in EDaten, and building the edit page can itself correct the stored
 * fitting. The callbacks end by clearing the module results, since a changed junction no longer
 * matches them.
 */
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
#include "core/values/value_ranges.h"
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

// Used both as the link target of the overview rows and as the id the edit page is registered
// under, so the two stay in step.
constexpr std::int32_t kJunctionPage = page_id::Junction;
// The largest angle of a junction's branch (degree) and the usual length
// of the chimney from the inlet (m): the rows' limits, each pair from low
// to high.
constexpr double kMostBranchAngle = 90;
constexpr double kUsualLengthFromInlet = 10;

// The texts of the junction pages, by their number in the text table.
namespace junction_text {
constexpr int Fitting = 256;                  // Fitting
constexpr int KindOfBreeching = 291;          // Kind of breeching
constexpr int Position = 719;                 // Position
constexpr int Junctions = 735;                // Junctions
constexpr int Junction = 736;                 // Junction
constexpr int WithFoundation = 941;           // With foundation
constexpr int Breeching = 1209;               // Breeching
constexpr int ChimneyLengthFromInlet = 2177;  // Chimney length//from the inlet
constexpr int Widening = 2327;                // widening
constexpr int Narrowing = 2328;               // narrowing
constexpr int Overview = 2439;                // Overview
constexpr int Angle = 2666;                   // Angle
} // namespace junction_text

// The help topics (F1) of the rows.
namespace junction_help {
constexpr std::int32_t JunctionSet = 2850;
constexpr std::int32_t Angle = 8622;
constexpr std::int32_t Fitting = 8636;
constexpr std::int32_t BreechingPosition = 8680;
constexpr std::int32_t BreechingKind = 8682;
constexpr std::int32_t WithFoundation = 8692;
constexpr std::int32_t ChimneyLengthFromInlet = 8724;
} // namespace junction_help

// The selection lists of the rows.
namespace junction_list {
constexpr std::int32_t Angles = 8622;
constexpr std::int32_t BreechingPositions = 8680;
constexpr std::int32_t WideningBreechings = 8682;
constexpr std::int32_t NarrowingBreechings = 8683;
constexpr std::int32_t Lengths = 8700;
} // namespace junction_list

// The messages the junction pages show.
namespace junction_message {
constexpr std::int64_t BreechingInChimney = 40380;    // "The breeching (%%) sits in the chimney."
constexpr std::int64_t BreechingInConnector = 40382;  // "The breeching (%%) sits in the connecting piece."
} // namespace junction_message
// A stored count outside 0 to 60 is cut to the nearer limit: 75 gives 60, -1 gives 0.
std::int32_t set_count() { return std::clamp(EDaten.E2B.KnoEN, 0, 60); }

// Set numbers start at 1, so 0 becomes 1 and an index into the set arrays stays within 1 to 60.
std::int32_t bounded_set(std::int32_t set) { return std::clamp(set, 1, 60); }

// Returns a reference into the project record, so a later change of the letters shows through it.
const std::string& set_letters(std::int32_t set) { return EDaten.E2B.KnoES[bounded_set(set)].Text; }

// Line breaks of a caption become blanks.
std::string one_line(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    // The second pass drops a blank that follows a blank, so a CR LF pair, two blanks by now, ends
    // up as one. A leading run also shrinks to one blank; it is not removed.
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
    // The set number is used as an index on the next line, hence the clamp to 1 to 33.
    const std::int32_t ak = std::clamp(f_SManSetOfLetter(1), 1, 33);
    // Only the thousands digit of the category counts: 3100 gives 3 and qualifies, 12500 gives 2
    // and does not.
    const bool twoSections = f_AKManSectionCount(ak) == 2 || (EDaten.AKManE[ak].Kategorie.Code / 1000) % 10 > 2;
    if (EDaten.SFundamentE.Code == 2) return twoSections ? "SchoL0SF" : "SchoL0F";
    return twoSections ? "SchoL0S" : "SchoL0";
}

// Fitting codes that the product combination owns: 250 and 251.
void fix_fitting_code(TWidE& w)
{
    // With the combination active, 250 and 251 stay and any other code becomes 251. Without it
    // these two fall back to 49 and the other codes are left alone.
    const std::int32_t code = w.Art.Code;
    if (f_SystemCombination()) {
        if (code != 250 && code != 251) w.Art.Code = 251;
    } else if (code == 250 || code == 251) {
        w.Art.Code = 49;
    }
}

// A T-piece takes the kind of its angle's class, so that the name shown
// says the angle the row shows (a new project's T-piece of 90 degrees is no
// "branch 45 degrees").
void tee_follows_angle(TWidE& w, std::int32_t listId)
{
    // When the angle calls for no other kind, the same code comes back and the record, its text
    // included, is left as it was.
    const std::int32_t kind = f_TeeKindOfAngle(w.Art.Code, w.Win.Value);
    if (kind == w.Art.Code) return;
    w.Art.Code = kind;
    // The name is stored beside the code, so it must be looked up again once the new code is in
    // place; otherwise the old name would stay on show.
    w.Art.Text = f_AuswahlText(w.Art, TAwlIds{listId});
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
    // The range is tested before the array is indexed. Unlike bounded_set, a number such as 0 or
    // 61 is answered with false and not moved to a neighbouring set.
    if (set < 1 || set > 60 || f_StrandCount() != 1) return false;
    return EDaten.E2B.KnoES[set].Text.find('1') != std::string::npos;
}

std::string P_KnoSetDescription(std::int32_t set)
{
    set = bounded_set(set);
    Arr<TWidE, 1, 9> fittings{};
    // The fitting is copied, so matching the T-piece to its angle for the listing leaves the
    // project record unchanged. The edit page does the same step on the record itself.
    fittings[1] = EDaten.KnoE[set].Wid;
    tee_follows_angle(fittings[1], f_AwlId8636(set));
    std::string text = f_PartList(fittings, 1, f_AwlId8636(-1), false, -1, -1);
    if (f_NodeProductCheck() && set_letters(set).find('1') != std::string::npos)
        text += "\r\n" + one_line(f_Text1(st[junction_text::ChimneyLengthFromInlet])) + " " +
                f_FmtValueRecUnit(EDaten.SchoL0) + "\r\n";
    return text;
}

std::string P_KnoFittingFilter()
{
    // Works on CurrentKnoSet and takes no argument, so the edit page must have set it before
    // calling.
    std::string kind;
    P_KnoSetKindCode(CurrentKnoSet, kind);
    return kind + (f_IsSingleWerz() ? "E" : "M");
}

// The other callbacks of these pages finish here, as results computed from the earlier junction
// input no longer fit.
void P_CbKnoChanged() { P_ClearModuleResults(true); }
void P_CbKnoFoundation() { P_CbKnoChanged(); }
void P_CbKnoL0() { P_CbKnoChanged(); }

void P_CbKnoSetChanged()
{
    // The new letters are applied before the results are cleared.
    P_SetKnoLetters(f_E2BCurrentSet(), true);
    P_CbKnoChanged();
}

void P_CbKnoFittingChanged()
{
    TNLV& nlv = EDaten.KonzepE.NLV;
    // The strand count doubles as the set number: with three strands the fitting of set 3 decides.
    // The clamp keeps the index at 1 or more when there is no strand.
    const std::int32_t strandSet = std::clamp(f_StrandCount(), 1, 60);
    // Place 12 is kept only while that fitting's code is 30 or higher. With code 25 the place
    // moves to 1 if there is a connecting piece, else to 2 if f_Kno1IsReduction2 holds, else to
    // -1, and the two codes below are set along with it.
    if (nlv.EinbauOrt.Code == 12 && EDaten.KnoE[strandSet].Wid.Art.Code < 30) {
        nlv.EinbauOrt.Code = f_HasVerbst() ? 1 : f_Kno1IsReduction2() ? 2 : -1;
        EDaten.KonzepE.NLVVorh.Code = 1;
        nlv.EinbauAbsNr.Code = 0;
    }
    P_CbKnoChanged();
}

// Leaves the rows to P_SetOverviewRows, which is handed P_KnoSetDescription for the text of a set,
// P_CbKnoSetChanged for a commit and the edit page as the link.
void PA_E2BAssignment(TvxForm& form)
{
    constexpr std::int32_t column = 3;
    std::int32_t y = page_start(form);
    PageCaptionOverride = f_Text2(st[junction_text::Junctions]) + " " + f_Text2(st[junction_text::Overview]);
    P_HeadingWithRule(&form, y, f_Text2(st[junction_text::Junction]), " ");
    // The window opens the junction data of the set: its first letter is
    // the junction chosen.
    P_SetOverviewRows(form, y, column,
                      {.Sets = vx::e2b_sets(EDaten.E2B.KnoES), .Count = set_count(),
                       .InfoId = junction_help::JunctionSet,
                       .OnCommit = P_CbKnoSetChanged, .LinkedPage = kJunctionPage,
                       .Describe = P_KnoSetDescription, .FirstItemIsArgument = true});
}

void PA_ChimneyOverview(TvxForm& form)
{
    // The search is given a count of at least 1, so a project without sets is still looked up. The
    // result is then bounded because it indexes the records below.
    CurrentKnoSet = f_FindLetterSet(SelectedElement, vx::e2b_sets(EDaten.E2B.KnoES), std::max(set_count(), 1));
    CurrentKnoSet = bounded_set(CurrentKnoSet);
    constexpr std::int32_t column = 16;
    std::int32_t y = page_start(form);
    const std::string& letters = set_letters(CurrentKnoSet);
    PageCaptionOverride = f_KnoSectionTitle(letters, 2, "");
    P_ToggleAccessorySwitch();
    // Without a connecting piece only a notice is shown. Returning here also keeps the corrections
    // below from altering the stored fitting.
    if (!f_HasVerbst()) {
        P_NextRow(y);
        P_LabelLeft(&form, y, 2, f_CapConnectorMissing());
        P_SeparatorRow(&form, y, column);
        return;
    }
    TWidE& w = EDaten.KnoE[CurrentKnoSet].Wid;
    // Both corrections write to the project record and come before the picture and the rows, so
    // that these show the same fitting. The code is fixed first because the T-piece step starts
    // from it.
    fix_fitting_code(w);
    tee_follows_angle(w, f_AwlId8636(CurrentKnoSet));
    std::int32_t px = 10;
    P_AddPicture(&form, px, y - 4, 23, 23, f_FittingPicName(w.Art.Code, w.Win.Value), w.Art.Text, true,
                 vx::widgets::clNone);
    // The count is forced to 1 whatever the record held; the page has no row for it.
    w.Anz.Code = 1;
    // The filter text is formed while the page is being built, from the CurrentKnoSet resolved
    // above.
    P_RowSelect(&form, y, column,
                {.Layout = f_DefaultLayoutCode(), .Caption = st[junction_text::Fitting], .Value = &w.Art,
                 .InfoIds = {junction_help::Fitting},
                 .OnCommit = P_CbKnoFittingChanged},
                {.LowestCode = 0, .HighestCode = 2147483647, .ListIds = {f_AwlId8636(CurrentKnoSet)},
                 .ListFilter = P_KnoFittingFilter(), .FillRecs = {&w.Win, &w.Zeta}});
    // The mark is set only if a row was returned. The angle shares the fitting's callback: at the
    // next build of the page a changed angle can turn a T-piece into another kind.
    if (TMV* angle = P_RowReal(&form, y, column,
                               {.Layout = "N.R.E", .Caption = st[junction_text::Angle], .Value = &w.Win,
                                .InfoIds = {junction_help::Angle},
                                .OnCommit = P_CbKnoFittingChanged},
                               // A branch joins at up to a right angle.
                               {.RangeLow = 0, .RangeHigh = kMostBranchAngle, .MinValue = 0,
                                .MaxValue = kMostBranchAngle, .ListIds = {junction_list::Angles}}))
        angle->Spare1 = f_IsSpecialFittingKind(w.Art.Code) ? 1 : 0;
    // An exact match: a set with the letters "12" gets neither the foundation nor the length row,
    // although it does contain junction 1.
    if (letters == "1") {
        P_SeparatorRow(&form, y, column);
        if (f_Kno1IsJunction2())
            P_RowCheck(&form, y, column,
                       {.Layout = "N.C", .Caption = st[junction_text::WithFoundation], .Value = &EDaten.SFundamentE,
                        .InfoIds = {junction_help::WithFoundation},
                        .OnCommit = P_CbKnoFoundation});
        if (f_NodeProductCheck()) {
            P_SeparatorRow(&form, y, column);
            // The row call moves y on, so the top is kept for placing the picture beside the row.
            const std::int32_t rowTop = y;
            P_RowReal(&form, y, column,
                      {.Layout = "N.R.E", .Caption = f_Text1(st[junction_text::ChimneyLengthFromInlet]) + " (L)",
                       .Value = &EDaten.SchoL0,
                       .InfoIds = {junction_help::ChimneyLengthFromInlet}, .OnCommit = P_CbKnoL0},
                      // Usually up to 10 m; any length a chimney can have.
                      {.RangeLow = 0, .RangeHigh = kUsualLengthFromInlet, .MinValue = 0,
                       .MaxValue = vx::range_max(vx::TRange::ChimneyLength), .ListIds = {junction_list::Lengths}});
            // 132 is the picture's width of 120 plus 12 left free at the right edge.
            std::int32_t picX = form.TargetInnerWidth - 132;
            P_AddPicture(&form, picX, rowTop - 8, 120, 120, foot_picture(), st[junction_text::ChimneyLengthFromInlet],
                         true, vx::widgets::clNone);
            // The picture is taller than the row. With rowTop at 200 it spans 192 to 312, so the
            // next row starts at 312 or lower and does not run into it.
            y = std::max(y, rowTop - 8 + 120);
        }
    }
    // This test accepts junction 1 anywhere among the letters but requires a single strand, so the
    // set "12" can get the breeching rows without the block above.
    if (f_NodeHasLine1(CurrentKnoSet)) {
        const std::int32_t chimneyAk = f_SManSetOfLetter(1);
        const std::int32_t u = f_AKManQZ(chimneyAk, f_AKManFlueSection(chimneyAk));
        const std::int32_t verbAk = f_VManSetOfLetter(f_StrandVerbNumber(1, 1));
        const std::int32_t v = f_AKManQZ(verbAk, f_AKManFlueSection(verbAk));
        // Equal cross-section codes need no breeching and add no rows. With v 1 and u 2 the
        // breeching widens, with v 2 and u 1 it narrows; the direction picks the label text and
        // the list of kinds.
        if (u != v) {
            P_SeparatorRow(&form, y, column);
            // The connecting piece's cross-section code below the chimney's: the breeching widens.
            const bool widening = v < u;
            const std::string direction = f_Text2(st[widening ? junction_text::Widening : junction_text::Narrowing]);
            P_LabelLeft(&form, y, 2, "[@F+]" + f_Text1(st[junction_text::Breeching]));
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1", .Caption = st[junction_text::Position], .Value = &EDaten.SHoStE.Lage,
                         .InfoIds = {junction_help::BreechingPosition},
                         .OnCommit = P_CbKnoChanged},
                        {.LowestCode = 0, .HighestCode = 2147483647, .ListIds = {junction_list::BreechingPositions}});
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1", .Caption = st[junction_text::KindOfBreeching], .Value = &EDaten.SHoStE.Art,
                         .InfoIds = {junction_help::BreechingKind},
                         .OnCommit = P_CbKnoChanged},
                        {.LowestCode = 0, .HighestCode = 2147483647,
                         .ListIds = {widening ? junction_list::WideningBreechings
                                              : junction_list::NarrowingBreechings}});
            // Any position code other than 1, an unset one included, gives the connecting-piece
            // message.
            std::string note = f_MeldText(EDaten.SHoStE.Lage.Code == 1 ? junction_message::BreechingInChimney
                                                                      : junction_message::BreechingInConnector);
            // The search restarts at the beginning after each replacement, so the loop ends only
            // because the inserted word holds no "%%" itself.
            for (std::size_t at; (at = note.find("%%")) != std::string::npos;) note.replace(at, 2, direction);
            P_LabelRight(&form, y, column, note);
        }
    }
}

void P_RegisterJunctionPages()
{
    // A page id leads to its builder through this registration, so a further junction page needs
    // its own entry here.
    P_RegisterPageBuilder(page_id::JunctionAssignment, PA_E2BAssignment);
    P_RegisterPageBuilder(kJunctionPage, PA_ChimneyOverview);
}
