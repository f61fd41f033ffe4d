/*
 * Builds the document buttons, the approval rows and the designation page of flue products from
 * the records in EDaten.AKManE. A fixed table indexed by TProductDoc ties each document to its
 * name and caption fields, its opener kind, its URL builder and its two callbacks. The callbacks
 * receive no item and open the document of CurrentAKItem, so that index must name the displayed
 * item when a button is pressed. While the designation page is built, a shared Building flag keeps
 * the type-2 callbacks from opening anything.
 */
#include "heaters/pages/approval_rows.h"

#include "calc/products/product_cross_sections.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "heaters/pages/page_helpers.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <array>

namespace {

using vx::heater_pages::valid_item;
namespace document = vx::product_document;

// The texts of the approval and designation rows, by their number in the
// text table.
namespace approval_text {
constexpr int Error = 827;                  // Error
constexpr int MaterialDesignation = 854;    // Material designation
constexpr int ThermalResistanceAsGroup = 1137; // Thermal resistance as a group value
constexpr int Designation = 1363;           // Designation
constexpr int And = 2465;                   // And
constexpr int Approval = 2537;              // Approval
constexpr int ThermalResistance = 2574;     // Thermal resistance
} // namespace approval_text

// The help topics (F1) of the rows.
namespace approval_help {
constexpr std::int32_t ThermalResistanceAsGroup = 1512;
constexpr std::int32_t MaterialDesignation = 8178;
constexpr std::int32_t Approval = 8198;
} // namespace approval_help

// The selection lists of the rows.
namespace approval_list {
// The list shares its number with the help topic, so changing the topic changes the list the row
// offers as well.
constexpr std::int32_t MaterialDesignations = approval_help::MaterialDesignation; // list 8178
} // namespace approval_list

// The messages the rows show.
namespace approval_message {
// the designation notes after which the material designation is asked
constexpr std::int32_t NoFireResistanceOfShaft = 30210; // "No fire resistance is stated for the shaft. ..."
constexpr std::int32_t ShaftBelow30Minutes = 30216;     // "The fire resistance of the shaft is below 30 minutes."
constexpr std::int32_t ShaftNeeds90Minutes = 30218;     // "With a soot-fire resistant inner pipe the shaft needs ..."
// how the thermal resistance of a chimney and of a connecting piece is taken
constexpr std::int64_t ChimneyGroupValue = 40520;     // "The thermal resistance is taken at the value of its group."
constexpr std::int64_t ChimneyExactValue = 40521;     // "... taken at the exact value of the product."
constexpr std::int64_t ConnectorGroupValue = 40530;   // "The thermal resistance is taken at the value of its group."
constexpr std::int64_t ConnectorExactValue = 40531;   // "... taken at the exact value of the product."
} // namespace approval_message

// Name and Caption are pointers to members, not to the fields of one item. One slot therefore
// serves all items: the record is applied at the point of use, as in p.*slot(d).Name.
struct TDocSlot {
    TString TAKManE::*Name;
    TString TAKManE::*Caption;
    std::int32_t Kind; // document kind of the opener
    // The extension is a separate argument because the opener tries the same name with two
    // spellings of it.
    std::string (*Url)(const std::string& name, const std::string& extension);
    TRowProc Type1, Type2;
};

// The order of the lines must follow TProductDoc, whose value is the index (LE1 = 0 up to Z2 = 4).
// Nothing checks this: two swapped lines would compile and pair one document's button with the
// other's file. The table is built on the first call and shared afterwards.
const std::array<TDocSlot, 5>& doc_slots()
{
    static const std::array<TDocSlot, 5> slots{{
        {&TAKManE::DownLE1, &TAKManE::BezLE1, document::Performance, P_DocUrlLE, P_OnDocButtonLE1, P_OnDocRowLE1},
        {&TAKManE::DownLE2, &TAKManE::BezLE2, document::Performance, P_DocUrlLE, P_OnDocButtonLE2, P_OnDocRowLE2},
        {&TAKManE::DownCE, &TAKManE::BezCE, document::Ce, P_DocUrlCE, P_OnDocButtonCE, P_OnDocRowCE},
        {&TAKManE::DownZ1, &TAKManE::BezZ1, document::Approval, P_DocUrlZUL, P_OnDocButtonZ1, P_OnDocRowZ1},
        {&TAKManE::DownZ2, &TAKManE::BezZ2, document::Approval, P_DocUrlZUL, P_OnDocButtonZ2, P_OnDocRowZ2},
    }};
    return slots;
}

// There is no range check, so d must be one of the five enumerators.
const TDocSlot& slot(TProductDoc d) { return doc_slots()[static_cast<std::size_t>(d)]; }

// The buttons call the same routines as the rows.
template <TProductDoc D>
void click_type1(TDatSB&)
{
    slot(D).Type1();
}
template <TProductDoc D>
void click_type2(TDatSB&)
{
    slot(D).Type2();
}
// A button callback is handed only a TDatSB, which is not used to tell the documents apart. Each
// document therefore has its own template instance, picked here by index, and both arrays must
// keep the enum order.
TButtonProc button_proc(TProductDoc d, int type)
{
    static constexpr TButtonProc type1[] = {click_type1<TProductDoc::LE1>, click_type1<TProductDoc::LE2>,
                                            click_type1<TProductDoc::CE>, click_type1<TProductDoc::Z1>,
                                            click_type1<TProductDoc::Z2>};
    static constexpr TButtonProc type2[] = {click_type2<TProductDoc::LE1>, click_type2<TProductDoc::LE2>,
                                            click_type2<TProductDoc::CE>, click_type2<TProductDoc::Z1>,
                                            click_type2<TProductDoc::Z2>};
    const auto i = static_cast<std::size_t>(d);
    return type == 1 ? type1[i] : type == 2 ? type2[i] : nullptr;
}

std::string doc_hint(int a, TProductDoc d)
{
    if (!valid_item(a)) return {};
    const TAKManE& p = EDaten.AKManE[a];
    const std::string& name = (p.*slot(d).Name).Text;
    // The blank between the two parts keeps the hint of a valid item from being empty even when
    // both texts are. Callers depend on that, since they read an empty hint as "no button placed".
    return f_ApprovalKindText(name) + " " +
           f_ApprovalText(UserCfg.Sprache.Code, p.Hersteller.Text, name, false);
}

void open_type1(TProductDoc d)
{
    // Cleared ahead of the refresh, so that buttons built by it no longer blink.
    ApprovalButtonsBlink = false;
    P_RefreshPage(false, nullptr);
    f_OpenProductDocument(CurrentAKItem, d);
}

// Type-2 rows open only from a page that is on screen and finished.
void open_type2(TProductDoc d)
{
    P_RefreshPage(false, nullptr);
    // Read after the refresh, so the tests below apply to the form that is current by then.
    const TvxForm* f = CurrentForm;
    if (f != nullptr && f->Visible() && !vx::gApprovalRows.Building) f_OpenProductDocument(CurrentAKItem, d);
}

} // namespace

bool f_DocAvailable(int a, TProductDoc d)
{
    if (a < 0) return true;
    if (!valid_item(a)) return false;
    const std::string& name = (EDaten.AKManE[a].*slot(d).Name).Text;
    // The length is tested first, so name[0] is not read from an empty name. For example, ">12345"
    // has six characters and passes, ">1234" has five and fails, and "<12345" fails on its first
    // character.
    return name.size() > 5 && name[0] == '>';
}

bool f_OpenProductDocument(int a, TProductDoc d)
{
    if (!valid_item(a)) return false;
    const TDocSlot& s = slot(d);
    const std::string& name = (EDaten.AKManE[a].*s.Name).Text;
    // The path of a web address can be case-sensitive, so the upper-case ending is tried when the
    // lower-case one fails. The result of that second attempt is then the result of the function.
    if (f_OpenWebDocument(s.Kind, s.Url(name, ".pdf"), true)) return true;
    return f_OpenWebDocument(s.Kind, s.Url(name, ".PDF"), false);
}

std::string P_AddDocButton(TvxForm* form, int a, TProductDoc d, int buttonType, std::int32_t& x, std::int32_t y)
{
    if (!f_DocAvailable(a, d)) return {};
    const std::string hint = doc_hint(a, d);
    P_SpeedButton(form, {.Top = y + 4, .Left = x, .Glyph = "SB_Zulassung", .Hint = hint,
                         .OnClick = button_proc(d, buttonType),
                         .Blink = static_cast<std::uint8_t>(ApprovalButtonsBlink ? 1 : 0)});
    // Moved only after a button was placed, so an unavailable document leaves no gap in the strip,
    // which grows from right to left.
    x -= 27;
    return hint;
}

// clang-format off
void P_OnDocButtonLE1() { open_type1(TProductDoc::LE1); }
void P_OnDocButtonLE2() { open_type1(TProductDoc::LE2); }
void P_OnDocButtonCE() { open_type1(TProductDoc::CE); }
void P_OnDocButtonZ1() { open_type1(TProductDoc::Z1); }
void P_OnDocButtonZ2() { open_type1(TProductDoc::Z2); }
void P_OnDocRowLE1() { open_type2(TProductDoc::LE1); }
void P_OnDocRowLE2() { open_type2(TProductDoc::LE2); }
void P_OnDocRowCE() { open_type2(TProductDoc::CE); }
void P_OnDocRowZ1() { open_type2(TProductDoc::Z1); }
void P_OnDocRowZ2() { open_type2(TProductDoc::Z2); }
// clang-format on

int f_AddApprovalButtons(TvxForm* form, int a, std::int32_t& x, std::int32_t y)
{
    int n = 0;
    for (TProductDoc d : {TProductDoc::LE1, TProductDoc::LE2, TProductDoc::CE})
        if (!P_AddDocButton(form, a, d, 1, x, y).empty()) ++n;
    // The count is tested again before each approval. With LE1 and CE placed, n is 2, so an
    // available Z1 makes it 3 and Z2 is left out; with all three placed before, neither approval
    // gets a button.
    if (n < 3 && !P_AddDocButton(form, a, TProductDoc::Z1, 1, x, y).empty()) ++n;
    if (n < 3 && !P_AddDocButton(form, a, TProductDoc::Z2, 1, x, y).empty()) ++n;
    return n;
}

void P_AddApprovalRows(TvxForm* form, int a, std::int32_t x, std::int32_t& y)
{
    if (!valid_item(a)) return;
    f_UpdateApprovalTexts(a);
    TAKManE& p = EDaten.AKManE[a];
    std::string caption = st[approval_text::Approval];
    for (int i = 0; i < 5; ++i) {
        const auto d = static_cast<TProductDoc>(i);
        const TDocSlot& s = slot(d);
        TString& text = p.*s.Caption;
        // LE2 needs no mark. The other documents need bit 0 in the state word of their caption;
        // without it even a downloadable document gets the plain row below, with no button.
        const bool stateMarked = d == TProductDoc::LE2 || (text.State & 1) != 0;
        if (f_DocAvailable(a, d) && stateMarked) {
            // bx is local to one pass, so the step to the left made by P_AddDocButton is dropped
            // and the buttons of all rows stand in one column. An inner width of 600 gives 581.
            std::int32_t bx = form != nullptr ? form->TargetInnerWidth + 8 - 27 : 0;
            // P_AddDocButton adds 4 to the height it is given, so the button's top ends up 8 above
            // the row: y = 100 passes 88 and yields 92.
            const std::string hint = P_AddDocButton(form, a, d, 2, bx, y - 8 - 4);
            P_RowString(form, y, x,
                        {.Layout = "N.X1", .Caption = caption, .Value = &text, .InfoIds = {approval_help::Approval}},
                        {.OnExtra = s.Type2, .ExtraHint = hint, .ExtraGlyph = "SB_Zulassung"});
            P_QuarterRow(y);
        } else if (!(p.*s.Name).Text.empty()) {
            P_RowString(form, y, x,
                        {.Layout = d == TProductDoc::LE1 ? "0.X1" : "N.X1", .Caption = caption, .Value = &text,
                         .InfoIds = {approval_help::Approval}});
        } else {
            continue;
        }
        // Reached only after a row was added, because an unnamed document continues above. The
        // first row shown thus carries the approval caption whichever document it is: with only CE
        // and Z1 named, CE gets "Approval" and Z1 gets "and".
        caption = f_LowerFirst(st[approval_text::And]);
    }
}

void P_OnRowInvalidate() { P_InvalidateResults(); }

void P_AddStampRows(TvxForm& form, int kind, int item)
{
    // Must be reset at the end of the function. A return added in between would have to clear it
    // too, or type-2 callbacks would go on refreshing without opening a document.
    vx::gApprovalRows.Building = true;
    std::int32_t band = 13; // label column 16
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    const std::int32_t x = 16;
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_Text1(f_CapFlueVertical(2));
    // Without a valid item or a designation the page starts directly with the thermal resistance
    // part.
    if (valid_item(item) && f_HasDesignation(item)) {
        const std::string typeCaption = f_ProductTypeCaption1(kind);
        std::int32_t px = f_PictureBeforeText(form, vx::column_pixels(x), typeCaption, 23, vx::column_pixels(10));
        P_AddPicture(&form, px, y - 4, 23, 23, "Stempel", typeCaption, true, vx::widgets::clNone);
        P_LabelLeftRight(&form, y, x, typeCaption, f_DesignationAllNorms(item));
        P_SeparatorRow(&form, y, x);
        P_HalfRow(y);
        const std::int32_t n1 = DesignationNotes(item, 1), n2 = DesignationNotes(item, 2);
        if (n1 > 0) {
            P_LabelLeftRight(&form, y, x,
                             f_Text1(st[approval_text::Designation]) + " - " + f_Text1(st[approval_text::Error]),
                             f_MeldText(n1));
            // The second note appears only beneath a first one; it is not shown on its own.
            if (n2 > 0) P_LabelRight(&form, y, x, f_MeldText(n2));
            // The material designation is asked only when the first note is one of these three and
            // the item also counts as a special product case for its flue section. The second note
            // plays no part.
            if ((n1 == approval_message::NoFireResistanceOfShaft || n1 == approval_message::ShaftBelow30Minutes ||
                 n1 == approval_message::ShaftNeeds90Minutes) &&
                f_IsSpecialProductCase(item, f_AKManFlueSection(item))) {
                P_RowSelect(&form, y, x,
                            {.Layout = "N.X1", .Caption = st[approval_text::MaterialDesignation],
                             .Value = &EDaten.AKManE[item].XXL, .InfoIds = {approval_help::MaterialDesignation},
                             .OnCommit = P_OnRowInvalidate},
                            {.LowestCode = -1, .HighestCode = vx::heater_pages::kHighestCode,
                             .ListIds = {approval_list::MaterialDesignations}});
            }
        }
        // Keeps the part below from moving up under a short designation. With a line height of 20
        // the minimum is 200: y = 150 becomes 200, while y = 260 stays.
        y = std::max(y, 10 * f_LineHeight());
        P_SeparatorRow(&form, y, x);
        P_QuarterRow(y);
    }
    // Any kind other than 2 is treated as connecting pieces. The setting is held per kind and not
    // per item, so a change here applies to all items of that kind.
    const int k = kind == 2 ? 2 : 1;
    TAuswahlCode& groups = CommonData3.WdwGruppenWert[k];
    const std::string& thermal = st[approval_text::ThermalResistance];
    std::int32_t px = f_PictureBeforeText(form, vx::column_pixels(x), thermal, 23, vx::column_pixels(10));
    // Code 2 means the group value is used; any other code shows the picture for the exact value.
    // The sentence chosen further down uses the same test, so the two must change together.
    P_AddPicture(&form, px, y, 23, 23, groups.Code == 2 ? "WdwGruppe" : "WdwExakt",
                 f_Text1(st[approval_text::ThermalResistanceAsGroup]) + ": " + f_YesNoText(groups.Code), true,
                 vx::widgets::clNone);
    P_RowCheck(&form, y, x,
               {.Layout = "N.X2", .Caption = thermal, .Value = &groups,
                .InfoIds = {approval_help::ThermalResistanceAsGroup}, .OnCommit = P_OnRowInvalidate},
               {.Text = st[approval_text::ThermalResistanceAsGroup]});
    P_NextRow(y);
    // The explaining sentence is shown in German only; in other languages the page ends with the
    // check row.
    if (f_LanguageGerman()) {
        const bool on = groups.Code == 2;
        const std::int64_t said =
            k == 1 ? (on ? approval_message::ConnectorGroupValue : approval_message::ConnectorExactValue)
                   : (on ? approval_message::ChimneyGroupValue : approval_message::ChimneyExactValue);
        P_LabelRight(&form, y, x, f_MeldText(said));
    }
    vx::gApprovalRows.Building = false;
}
