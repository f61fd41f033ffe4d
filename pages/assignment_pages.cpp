/*
 * Builds two pages that edit which items share a data set in the element assignment. On the first,
 * ticks stand for item letters: a callback changes ticks and raises E2BApplyPending, and the next
 * build writes them into the active row of the fkE2B form, then reads the ticks back from that
 * row. On the second, a pair of heat generators is packed into one number, and the swap callback
 * exchanges their letters in the sets held by EDaten.E2B. The swap page must be built for the
 * current choice before its callback runs, because that build works out SwapVerbKey. Changes made
 * on either page discard the module results and mark the project as modified.
 */
#include "pages/assignment_pages.h"

#include "air/air_service.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "ui/editor/pane_helpers.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "heaters/heaters_service.h"
#include "pages/junction_pages.h"
#include "pages/result_invalidation.h"
#include "texts/info/help_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/ui_service.h"

#include <algorithm>

namespace {

// The texts of the page, by their number in the text table.
namespace assignment_text {
constexpr int ThereNothingAssign = 153; // There is nothing to assign.
constexpr int AllButLast = 170;         // All but the last
constexpr int All = 173;                // All
constexpr int Product = 355;            // Product|Products
constexpr int Geometry = 983;           // Geometry|Geometries
constexpr int Height = 1191;            // Height
constexpr int Information = 1253;       // Information
constexpr int Length = 1418;            // Length
constexpr int FlueOutlet = 2017;        // Flue outlet
constexpr int AlsoSwap = 2356;          // Also swap
constexpr int SwapButton = 2357;        // Swap
constexpr int Swap = 2358;              // Swap
constexpr int Assign = 2771;            // Assign|Assign
} // namespace assignment_text

// The help topics (F1) of the rows.
namespace assignment_help {
constexpr std::int32_t Assign = 860;
constexpr std::int32_t LetterChecks = 862;
constexpr std::int32_t Swap = 870;
constexpr std::int32_t AlsoSwap = 872;
constexpr std::int32_t SwapButton = 879;
} // namespace assignment_help

// The selection lists of the rows.
namespace assignment_list {
constexpr std::int32_t LoadedSwapChoices = 1;
} // namespace assignment_list

// The messages of the page.
namespace assignment_message {
// The hints of the assignment pages, each followed by its variants + 1 and + 2.
constexpr std::int64_t SharedRooms = 40710;
constexpr std::int64_t SharedHeaters = 40720;
constexpr std::int64_t SharedConnections = 40730;
constexpr std::int64_t SharedConnectorProducts = 40740;
constexpr std::int64_t SharedConnectorGeometries = 40750;
constexpr std::int64_t SharedJunctions = 40760;
constexpr std::int64_t SharedChimneyProducts = 40770;
constexpr std::int64_t SharedChimneyGeometries = 40780;
constexpr std::int64_t ChooseTwoToSwap = 40302; // Choose the two elements whose data are to be exchanged.
} // namespace assignment_message

constexpr std::int32_t kE2BPage = page_id::AssignmentButtons;
constexpr std::int32_t kSwapPage = page_id::AssignmentSwap;

// The element-assignment form and its active letter-set row.
TvxForm* e2b_form() { return FormTable[fkE2B]; }

// Null when the form has no active row or when that row carries no letter set, so callers test the
// result before use.
TMV* e2b_active_row()
{
    TvxForm* form = e2b_form();
    TMV* row = f_FormActiveElement(form);
    return row && row->ValueRec.e2b() ? row : nullptr;
}

// An empty string means either no usable row or an empty set; in both cases the page then shows
// every box unticked.
std::string edited_letters()
{
    const TMV* row = e2b_active_row();
    return row ? row->ValueRec.e2b()->Text : std::string();
}

std::int32_t item_of(char letter) { return f_DigitValue(letter); }

// The bounds are those of E2BLetterChecks and must change with its size. A letter is converted to
// an item number and tested here before it is used as an index.
bool tick_in_range(std::int32_t i) { return i >= 1 && i <= 66; }

// The ticked letters of A become the edited set; the form is built anew and
// the row now holding them becomes active.
void apply_pending(const std::string& all)
{
    // The flag falls before anything else, so a set of ticks is applied once even if the function
    // leaves early or builds a page further down.
    E2BApplyPending = false;
    TMV* row = e2b_active_row();
    if (!row) return;
    std::string letters;
    for (char c : all) {
        const std::int32_t i = item_of(c);
        if (tick_in_range(i) && E2BLetterChecks[i].Code == 2) letters += c;
    }
    // Compared before the next line overwrites the old text; afterwards the difference could no
    // longer be seen.
    const bool changed = row->ValueRec.e2b()->Text != letters;
    row->ValueRec.e2b()->Text = letters;
    row->P_SetText(letters);
    TvxForm* form = e2b_form();
    // The edited set keeps its letters against the others whatever set the
    // row's own callback takes for the edited one.
    if (form) P_NormalizeE2BList(form->PageNo, row->LinkId);
    // The row's callback runs even if the letters stayed the same; only the project flag and the
    // results at the end depend on a real change.
    if (row->OnCommit != NoCallback) row->OnCommit();
    // 1 to 179 is the page range this file accepts as an index into Abla. Outside it there is no
    // list page to rebuild.
    if (!form || form->PageNo <= 0 || form->PageNo > 179) return;
    const auto page = static_cast<std::uint8_t>(form->PageNo);
    // The row pointer and the page's active element may point into the rows released here.
    // Therefore row is not used below this line, and ActiveElement is set to null until a new row
    // is found.
    P_ClearFormPools(*form);
    Abla[page].ActiveElement = nullptr;
    // This runs while the assignment page itself is being built: the list
    // rebuilt beside it must leave the page its own form and caption (the
    // window read "... Overview" after the first tick).
    TvxForm* building = CurrentForm;
    const std::string caption = PageCaptionOverride;
    P_BuildPage(page, 0);
    P_SetCurrentForm(building);
    PageCaptionOverride = caption;
    for (int i = 1; i <= form->Rows.Used; ++i) {
        TMV& r = form->Rows[i];
        const TE2BVar* set = r.ValueRec.e2b();
        // Normalising may have moved the letters to another row, so the row is found by content,
        // not by its former position. An empty set matches no row and leaves none active.
        if (set && r.LinkId > 0 && !letters.empty() && f_LettersWithin(letters, set->Text)) {
            Abla[page].ActiveElement = &r;
            break;
        }
    }
    // The list has been rebuilt either way, but unchanged letters keep the calculated results and
    // leave the project unmodified.
    if (!changed) return;
    ProjectModified = true;
    P_ClearModuleResults(true);
}

void assign_all(TDatSB&) { P_CbE2BAssignAll(); }
void assign_all_but_last(TDatSB&) { P_CbE2BAssignAllButLast(); }
void e2b_info(TDatSB&) { P_CbE2BInfo(); }

// Capped at 66 so that the assign callbacks can use every number up to the result as an index into
// E2BLetterChecks.
std::int32_t letter_count()
{
    std::string all;
    P_E2BCheckedLetters(all);
    return static_cast<std::int32_t>(std::min<std::size_t>(all.size(), 66));
}

} // namespace

// Packs a pair into one list code: 2 and 3 give 203, which the readers split again with / 100 and
// % 100. This needs b to be from 0 to 99.
std::int32_t f_SwapKey(std::int32_t a, std::int32_t b) { return a * 100 + b; }

std::string P_SwapText(std::int32_t a, std::int32_t b)
{
    return std::string(1, f_DigitChar(a)) + " <-> " + std::string(1, f_DigitChar(b));
}

void P_SwapLettersInSets(std::int32_t key, std::int32_t count, const vx::TE2BSets& sets)
{
    // Code -1 stands for no pair, so the sets stay untouched.
    if (key <= 0) return;
    const char x = f_DigitChar(key / 100);
    const char y = f_DigitChar(key % 100);
    count = std::clamp(count, 0, sets.size);
    for (std::int32_t i = 1; i <= count; ++i) {
        std::string& s = sets[i].Text;
        // Each character is tested once with else-if, so a letter just turned from x into y is not
        // turned back. A set holding both letters ends up with the same content.
        for (char& c : s) {
            if (c == x) c = y;
            else if (c == y) c = x;
        }
        // The exchange can break the ascending order: swapping b and d turns "bc" into "dc", which
        // is sorted to "cd". Comparing as unsigned char keeps the order the same whether or not
        // char is signed.
        std::sort(s.begin(), s.end(),
                  [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    }
}

std::string P_E2BHintMessage(std::int32_t pageCode, std::int32_t n)
{
    std::int64_t base = 0;
    switch (pageCode) {
    case page_id::InstallationRoomAssignment: base = assignment_message::SharedRooms; break;
    case page_id::HeaterAssignment: base = assignment_message::SharedHeaters; break;
    case page_id::DamperAssignment: base = assignment_message::SharedConnections; break;
    case page_id::ConnectorProductAssignment: base = assignment_message::SharedConnectorProducts; break;
    case page_id::ConnectorGeometryAssignment: base = assignment_message::SharedConnectorGeometries; break;
    case page_id::JunctionAssignment: base = assignment_message::SharedJunctions; break;
    case page_id::ChimneyProductAssignment: base = assignment_message::SharedChimneyProducts; break;
    case page_id::ChimneyGeometryAssignment: base = assignment_message::SharedChimneyGeometries; break;
    default: return {};
    }
    // n picks the variant: the tick page asks for 1 when the edited set has fewer than two
    // letters, 0 otherwise, and 2 for the text beside its assign button.
    return f_MeldText(base + n);
}

std::string P_E2BSetInfoText(std::int32_t pageCode, std::int32_t set)
{
    std::string text;
    switch (pageCode) {
    case page_id::InstallationRoomAssignment: P_LvbSummary(set, text); break;
    case page_id::HeaterAssignment: P_WerzInfoText(set, text); break;
    // Connecting-piece records follow the 33 chimney records in the same table, so set 1 is read
    // at index 34. The geometry case below uses the same offset.
    case page_id::ConnectorProductAssignment: text = P_AKManInfoText(set + 33); break;
    case page_id::ConnectorGeometryAssignment: text = P_AKGeoInfoText(set + 33); break;
    case page_id::JunctionAssignment: text = P_KnoSetDescription(set); break;
    case page_id::ChimneyProductAssignment: P_ChimneyProductInfoText(set, text); break;
    case page_id::ChimneyGeometryAssignment: P_ChimneyGeoInfoText(set, text); break;
    default: break;
    }
    return text;
}

// Restores the starting values of the swap page: no pair, products exchanged too, geometries not.
// The letter ticks need no reset, as each build of the tick page derives them from the edited set.
void P_ResetE2BPage()
{
    SwapChoice.Code = -1;
    SwapVManToo.Code = 2;
    SwapVGeoToo.Code = 1;
    SwapVerbKey = -1;
}

// Only raises the flag. The set itself is rewritten in PA_E2BAssignButtons, where the letters on
// offer are known.
void P_CbE2BLetterCheck() { E2BApplyPending = true; }

void P_CbE2BAssignAll()
{
    const std::int32_t n = letter_count();
    for (std::int32_t i = 1; i <= n; ++i) E2BLetterChecks[i].Code = 2;
    // Raised before the refresh, so that a build it triggers already finds the ticks pending.
    E2BApplyPending = true;
    P_RefreshPage(false, nullptr);
}

void P_CbE2BAssignAllButLast()
{
    const std::int32_t n = letter_count();
    // With n = 4, items 1 to 3 get code 2 (ticked) and item 4 gets code 1 (unticked).
    for (std::int32_t i = 1; i <= n; ++i) E2BLetterChecks[i].Code = i < n ? 2 : 1;
    E2BApplyPending = true;
    P_RefreshPage(false, nullptr);
}

void P_CbE2BInfo() { P_ShowInfoText(assignment_help::Assign, f_Text1(st[assignment_text::Assign])); }

void PA_E2BAssignButtons(TvxForm& form)
{
    std::string all;
    P_E2BCheckedLetters(all);
    const std::int32_t n = static_cast<std::int32_t>(std::min<std::size_t>(all.size(), 66));
    const std::int32_t code = f_E2BFormPage();
    std::int32_t band = 0;
    // The size passed here grows by 2 for each further ten items: n = 25 gives 24 / 10 * 2 + 10 =
    // 14.
    P_PageGeometry(form, 13, -1, 42, (std::max(n, 1) - 1) / 10 * 2 + 10, band, true);
    PageCaptionOverride = f_Text2(st[assignment_text::Assign]);
    // Pending ticks must be written before the loop below reloads the boxes from the edited set;
    // the other way round, the user's ticks would be overwritten by the old letters.
    if (E2BApplyPending) apply_pending(all.substr(0, static_cast<std::size_t>(n)));
    const std::string edited = edited_letters();
    for (std::int32_t i = 1; i <= n; ++i)
        E2BLetterChecks[i].Code = edited.find(f_DigitChar(i)) != std::string::npos ? 2 : 1;
    if (code > 0 && code <= 179) Abla[kE2BPage].FlagLetters = Abla[code].FlagLetters;

    std::int32_t y = 12;
    P_SpeedButton(&form, {.Top = y, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                          .Hint = st[assignment_text::Information],
                          .OnClick = e2b_info});
    constexpr std::int32_t column = 2;
    // With fewer than two items there is nothing to share out, so the page ends with a message and
    // no boxes.
    if (f_E2BCurrentRowSet() < f_E2BCurrentSet() || n < 2) {
        P_LabelLeft(&form, y, column, f_Text1(st[assignment_text::ThereNothingAssign]));
        return;
    }
    const std::int32_t line = f_RowHeight();
    const std::int32_t top = y;
    // A grid line takes two rows: the letters on the first, each above its
    // box on the second. On the row of the boxes a letter would lie under
    // the box to its left, which stands only 20 pixels away.
    for (std::int32_t i = 1; i <= n; ++i) {
        // Sixteen boxes stand in a line, 20 pixels apart. Item 18 gives 17 % 16 = 1, so x = 44,
        // and 17 / 16 = 1 puts it on the second grid line, two rows below the first.
        const std::int32_t x = 24 + 20 * ((i - 1) % 16);
        std::int32_t labelY = top + (i - 1) / 16 * 2 * line;
        std::int32_t rowY = labelY + line;
        P_Label(&form, labelY, x + 5, std::string(1, f_DigitChar(i)), -1, vx::gForms.Colours.LabelText, 0, 'R',
                true, 0);
        P_RowCheck(&form, rowY, vx::kPixelColumn + x,
                   {.Layout = "0.0", .Value = &E2BLetterChecks[i], .InfoIds = {assignment_help::LetterChecks},
                    .OnCommit = P_CbE2BLetterCheck, .LinkId = i});
    }
    // Goes on below the last grid line started: 16 items take one line (two rows), 17 items take
    // two (four rows).
    y = top + ((n - 1) / 16 + 1) * 2 * line;
    P_SeparatorRow(&form, y, column);
    const std::int32_t set = f_E2BCurrentSet();
    P_LabelRightTag(&form, y, column, P_E2BHintMessage(code, edited.size() < 2 ? 1 : 0), set);
    P_LabelRight(&form, y, column, P_E2BSetInfoText(code, set));
    // The button is left out when the set already holds all letters. Page code 112 is the
    // exception: there it assigns all but the last item, so it stays useful even then.
    if (n > 2 && (edited != all || code == 112)) {
        P_SeparatorRow(&form, y, column);
        const bool geometry = code == 112;
        P_SpeedButton(&form, {.Top = y, .Left = 24, .Glyph = "SB_E2BZuord", .Hint = st[assignment_text::Assign],
                              .OnClick = geometry ? assign_all_but_last : assign_all});
        const std::string label =
            f_Text1(st[geometry ? assignment_text::AllButLast : assignment_text::All]) + ": " +
            P_E2BHintMessage(code, 2);
        // The label reads on from the button's right edge.
        std::int32_t labelY = y + 4;
        P_Label(&form, labelY, 24 + 25 + 6, label, -1, vx::gForms.Colours.LabelText, 0, 'R', true, 0);
        // The label may run taller than the 25-pixel button, so the larger of the two lower edges
        // counts.
        y = std::max(labelY, y + 25);
    }
}

void P_FillSwapList()
{
    AwWorkList = {"-1;;00;;;;$Keine", "-2"};
    // The first generator comes from the current choice: 203 gives 2, and with three generators
    // the list then offers 201 and 203. Code -1 gives 0 by integer division, which leaves out the
    // pairs.
    const std::int32_t a = SwapChoice.Code / 100;
    // Without a first heat generator there is no pair to offer.
    if (a >= 1) {
        const std::int32_t n = std::min(f_WerzCount(), 30);
        for (std::int32_t i = 1; i <= n; ++i)
            if (i != a) AwWorkList.push_back(std::to_string(f_SwapKey(a, i)) + ";;00;;;;" + P_SwapText(a, i));
    }
    P_TrimSpecialRows(AwWorkList);
}

void P_CbSwapElements()
{
    // The exchange runs only while the heat generators' assignment is the form's page; otherwise
    // nothing changes.
    if (f_E2BFormPage() != 60) return;
    TE2B& e = EDaten.E2B;
    P_SwapLettersInSets(SwapChoice.Code, e.WerzEN, vx::e2b_sets(e.WerzES));
    P_NormalizeWerzAndRefresh();
    // SwapVerbKey was stored when the page was built, so exchanging the generators above does not
    // alter which sections are exchanged here. The same key serves products and geometries.
    if (SwapVManToo.Code == 2) {
        P_SwapLettersInSets(SwapVerbKey, e.VManEN, vx::e2b_sets(e.VManES));
        P_NormalizeVManAndRefresh();
    }
    if (SwapVGeoToo.Code == 2) {
        P_SwapLettersInSets(SwapVerbKey, e.VGeoEN, vx::e2b_sets(e.VGeoES));
        P_NormalizeVGeoAndRefresh();
    }
    P_ClearModuleResults(true);
    ProjectModified = true;
    P_RefreshPage(false, nullptr);
}

void P_StartHeaterSwap(std::int32_t a)
{
    // Proposes the next generator as partner, or the previous one for the last: of three, 2 gives
    // the pair 203 and 3 gives 302. Expects at least two generators.
    const std::int32_t b = a < f_WerzCount() ? a + 1 : a - 1;
    SwapChoice.Code = f_SwapKey(a, b);
    SwapChoice.Text = P_SwapText(a, b);
    P_GotoPage(kSwapPage, false, true, nullptr, 0);
}

void PA_E2BSwap(TvxForm& form)
{
    constexpr std::int32_t column = 16;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 20, band, true);
    PageCaptionOverride = f_Text1(st[assignment_text::Swap]);
    std::int32_t y = 12;
    P_LabelRight(&form, y, column, f_MeldText(assignment_message::ChooseTwoToSwap));
    P_SeparatorRow(&form, y, column);
    // The highest code 3030 is the key of 30 with 30, in line with the 30 generators
    // P_FillSwapList offers at most.
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[assignment_text::Swap], .Value = &SwapChoice,
                 .InfoIds = {assignment_help::Swap},
                 .OnList = P_FillSwapList},
                {.LowestCode = -1, .HighestCode = 3030, .ListIds = {assignment_list::LoadedSwapChoices},
                 .ListFilter = std::string(1, f_DigitChar(std::clamp(f_WerzCount(), 1, 30)))});
    const std::int32_t key = SwapChoice.Code;
    // Until a pair is chosen, neither the extra ticks nor the swap button appear, so
    // P_CbSwapElements cannot be started from here without one.
    if (key <= 0) return;
    std::string first, second;
    P_PathVerbLetters(key / 100, first);
    P_PathVerbLetters(key % 100, second);
    // Sections can be exchanged only one for one. If each generator has exactly one, say sections
    // 1 and 2, the key becomes 102.
    if (first.size() == 1 && second.size() == 1) {
        SwapVManToo.State = SwapVGeoToo.State = 0;
        SwapVerbKey = f_DigitValue(first[0]) * 100 + f_DigitValue(second[0]);
    } else {
        // Without such a pair both ticks are taken back, and key -1 makes P_SwapLettersInSets
        // return at once should it still be called.
        SwapVManToo.Code = SwapVGeoToo.Code = 1;
        SwapVManToo.State = SwapVGeoToo.State = 129;
        SwapVerbKey = -1;
    }
    P_NextRow(y);
    P_LabelLeft(&form, y, 2, f_Text1(st[assignment_text::AlsoSwap]) + ": ");
    // The caption stands beside the box, the same whether ticked or not.
    const auto both_parts = [](const std::string& t) { return t + "|" + t; };
    const std::string products =
        f_Text1(st[assignment_text::Product]) + " (" + f_Text1(st[assignment_text::FlueOutlet]) + ")";
    const std::string geometries =
        f_Text1(st[assignment_text::Geometry]) + " (" + f_Text1(st[assignment_text::Length]) + ", " +
        f_Text1(st[assignment_text::Height]) + ")";
    P_RowCheck(&form, y, column + 1,
               {.Layout = "0.X1", .Value = &SwapVManToo, .InfoIds = {assignment_help::AlsoSwap}},
                {.Text = both_parts(products)});
    P_RowCheck(&form, y, column + 1,
               {.Layout = "0.X1", .Value = &SwapVGeoToo, .InfoIds = {assignment_help::AlsoSwap}},
                {.Text = both_parts(geometries)});
    P_NextRow(y);
    P_RowButton(&form, y, column,
                {.Layout = "N.P26", .Caption = st[assignment_text::SwapButton],
                 .InfoIds = {assignment_help::SwapButton}},
                {.OnExecute = P_CbSwapElements, .Glyph = "Tausch"});
}

// P_StartHeaterSwap names its page by number alone; this registration ties that number to
// PA_E2BSwap.
void P_RegisterAssignmentPages()
{
    P_RegisterPageBuilder(kE2BPage, PA_E2BAssignButtons);
    P_RegisterPageBuilder(kSwapPage, PA_E2BSwap);
}
