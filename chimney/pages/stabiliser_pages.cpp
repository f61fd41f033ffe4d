/*
 * Draws the pages of the draught stabiliser and handles what the user commits on them. Rows are
 * bound to one shared record in the working data, and the commit callbacks tidy that record and
 * then declare the results invalid. The accessory page sets position and section number, which the
 * two section pages read back to title themselves and to divide heights, lengths and fittings into
 * parts before and after the device. A section page has to set CurrentAKItem before its rows are
 * built, because rows and callbacks both work on that item. The curve page edits the group and the
 * two curve parameters and plots the characteristic.
 */
#include "chimney/pages/stabiliser_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/record/calc_data.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/product_upkeep.h"
#include "chimney/pages/page_helpers.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "pages/result_invalidation.h"
#include "print/print_service.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/info/info_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using vx::chimney_pages::kHighestCode;

constexpr std::int32_t kStabiliserColumn = 16;

// The texts of the draught-stabiliser pages, by their number in the text table.
namespace stabiliser_text {
constexpr int UpwardsDownwards = 38;          // upwards | downwards
constexpr int Section = 94;                   // Section
constexpr int AfterStabiliser = 246;          // After stabiliser
constexpr int BeforeStabiliser = 249;         // Before stabiliser
constexpr int Position = 719;                 // Position
constexpr int SetPressure = 742;              // Set pressure
constexpr int GoTo = 976;                     // Go to
constexpr int Whole = 988;                    // whole
constexpr int Length = 998;                   // Length
constexpr int LengthAfterStabiliser = 999;    // Length after stabiliser
constexpr int LengthBeforeStabiliser = 1000;  // Length before stabiliser
constexpr int Group = 1136;                   // Group
constexpr int Manufacturer = 1166;            // Manufacturer
constexpr int Information = 1253;             // Information
constexpr int Characteristic = 1341;          // Characteristic | Draught-stabiliser characteristic
constexpr int CharacteristicCurves = 1344;    // Characteristic curves
constexpr int Accessory = 1392;               // Accessory | Accessories
constexpr int ToTheDraughtStabiliser = 1394;  // To the draught stabiliser
constexpr int HeightsAndLengths = 1424;       // Heights and lengths
constexpr int DraughtStabiliserTitle = 1426;  // Draught stabiliser | Draught stabilisers
constexpr int VolumeFlow = 1537;              // Volume flow
constexpr int AfterStabiliserHeading = 1679;  // after stabiliser
constexpr int DraughtStabiliser = 1744;       // Draught stabiliser | Draught stabilisers
constexpr int Parameter = 1910;               // Parameter
constexpr int PressureDifference = 2105;      // Pressure difference
constexpr int Type = 2420;                    // Type
constexpr int Present = 2565;                 // present
constexpr int BeforeStabiliserHeading = 2567; // before stabiliser
constexpr int Resistances = 2650;             // Resistances
constexpr int Height = 2668;                  // Height
constexpr int HeightAfterStabiliser = 2669;   // Height after stabiliser
constexpr int HeightBeforeStabiliser = 2670;  // Height before stabiliser
} // namespace stabiliser_text

// The help topics (F1) of the rows.
namespace stabiliser_help {
// the field whose help shows the type's own information
constexpr std::int32_t TypeInfo = 646;
constexpr std::int32_t DraughtStabiliser = 4600;
constexpr std::int32_t Manufacturer = 4610;
constexpr std::int32_t Type = 4611;
constexpr std::int32_t Group = 4620;
constexpr std::int32_t ParameterA1 = 4630;
constexpr std::int32_t ParameterA2 = 4632;
constexpr std::int32_t SetPressure = 4640;
constexpr std::int32_t Position = 4660;
constexpr std::int32_t Section = 4662;
constexpr std::int32_t CharacteristicCurves = 4670;
constexpr std::int32_t GoToConnectorSection = 4678;
constexpr std::int32_t GoToChimneySection = 4679;
constexpr std::int32_t ConnectorStabiliserInfo = 4680;
constexpr std::int32_t ChimneyStabiliserInfo = 4681;
constexpr std::int32_t FittingCount = 8620;
constexpr std::int32_t HeightBeforeStabiliser = 8730;
constexpr std::int32_t LengthBeforeStabiliser = 8731;
constexpr std::int32_t HeightAfterStabiliser = 8740;
constexpr std::int32_t LengthAfterStabiliser = 8741;
constexpr std::int32_t GoToStabiliserPage = 8770;
} // namespace stabiliser_help

// The selection lists of the rows.
namespace stabiliser_list {
constexpr std::int32_t FittingCounts = 100;
constexpr std::int32_t SectionNumbers = 112;
// These lists are tied to the help topics of the same number, so changing a topic above also
// changes the list that its row opens.
constexpr std::int32_t Group = stabiliser_help::Group;   // list 4620
constexpr std::int32_t ParameterA1 = stabiliser_help::ParameterA1; // list 4630
constexpr std::int32_t ParameterA2 = stabiliser_help::ParameterA2; // list 4632
constexpr std::int32_t Position = stabiliser_help::Position; // list 4660
constexpr std::int32_t SetPressures = 6260;
constexpr std::int32_t Lengths = 8700;
// the makers of draught stabilisers in the product catalogue, and the base
// of the list of one maker's types (base + maker code)
constexpr std::int32_t Makers = 100000;
constexpr std::int32_t TypesOfMakerBase = 500000;
} // namespace stabiliser_list

// The messages the draught-stabiliser pages show.
namespace stabiliser_message {
constexpr std::int64_t NoStabiliserInSection = 40360;  // "No draught stabiliser is fitted in this section."
constexpr std::int64_t PartsNotPlacedYet = 40370;      // "The position of the fitted parts has not been set yet."
} // namespace stabiliser_message

// The formula symbols of the two stabiliser parameters.
constexpr int kSymbolA1 = 1020;
constexpr int kSymbolA2 = 1030;

// The one stabiliser record of the project, returned by reference: rows and callbacks change the
// working data itself, not a copy.
TNLV& nlv() { return EDaten.KonzepE.NLV; }

// The last digit of the position code tells the place: 1 and 11 lie in the connecting piece, 12
// does not. Type filter, section count and jump targets all depend on this test.
bool in_connector() { return nlv().EinbauOrt.Code % 10 == 1; }

// Prepares the page area and gives back the first y, one line height down; every builder here
// starts with it.
std::int32_t stabiliser_start_page(TvxForm& form)
{
    std::int32_t band = 16;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    return f_LineHeight();
}

// A picture button row with its explanation beside it, as the pages end.
void goto_button(TvxForm& form, std::int32_t& y, std::int32_t caption, std::int32_t topic, TRowProc action,
                 std::uint8_t page, const std::string& glyph, const std::string& note)
{
    // The button row moves y on, so its top is kept to set the note beside it, 9 lower and three
    // columns to the right. A button works either through action or through page: the caller
    // passes NoCallback with a page number, or an action with page 0.
    const std::int32_t top = y;
    P_RowButton(&form, y, kStabiliserColumn,
                {.Layout = "N.P26", .Caption = st[caption], .InfoIds = {topic}},
                {.OnExecute = action, .LinkedPage = page, .Glyph = glyph});
    if (!note.empty()) {
        std::int32_t ly = top + 9;
        P_LabelRight(&form, ly, kStabiliserColumn + 3, note);
    }
}

// The four wrappers drop the button that OnClick passes, since the info procedures take no
// argument.
void show_stabiliser_maker_info(TDatSB&) { P_NLVMakerInfo(); }
void show_stabiliser_type_info(TDatSB&) { P_NLVTypeInfo(); }
void show_connector_info(TDatSB&) { P_NLVInfoVerb(); }
void show_chimney_info(TDatSB&) { P_NLVInfoScho(); }

// Tells whether at least one of the slots 1 to 8 is filled: a count above 0 and a kind of 0 or
// more, so kind 0 is a real kind. split_fitting_rows applies the same test to each slot; if the
// two differed, its heading could stand without rows.
bool any_fitting(const TAKGeoE& g)
{
    for (int i = 1; i <= 8; ++i)
        if (g.Wid[i].Anz.Code > 0 && g.Wid[i].Art.Code >= 0) return true;
    return false;
}

} // namespace

// Finds the chimney item a page should show, in three steps: the set of the selected letter, then
// the current item, then item 1. The silencer page of the chimney uses it too.
int f_ChimneyGeoItemOfSelection()
{
    // A negative SelectedElement means no selection, and the lookup is skipped. The -1 put in its
    // place goes through the same check as a found item.
    const std::int32_t a = SelectedElement >= 0 ? f_SGeoSetOfLetter(SelectedElement) : -1;
    if (vx::flue_items::chimney(a)) return a;
    // The current item may belong to a connecting piece, for instance after a visit to one of its
    // pages; it is then passed over and item 1 is taken.
    return vx::flue_items::chimney(CurrentAKItem) ? CurrentAKItem : 1;
}

namespace {

// Common end of the height and length callbacks. The key names the field just edited, so that
// P_AKGeoSyncLengths knows which part the user set. It works on CurrentAKItem, which must still be
// the item whose rows are on the page.
void sync_lengths(const char* key)
{
    P_AKGeoSyncLengths(CurrentAKItem, key);
    P_InvalidateResults();
}

// The counterpart for the fitting counts, with the same reliance on CurrentAKItem.
void sync_widths(const char* key)
{
    P_AKGeoSyncWidths(CurrentAKItem, key);
    P_InvalidateResults();
}

} // namespace

// ---- callbacks -------------------------------------------------------------------------

void P_NLVChanged() { P_InvalidateResults(); }

// Runs after the maker row is committed. The info texts belong to the earlier choice, so they are
// cleared before anything is decided, and the type is dropped in both branches, since types are
// listed per maker.
void P_NLVMakerChanged()
{
    TNLV& n = nlv();
    n.HerstInfo.Text.clear();
    n.TypInfo.Text.clear();
    n.TypZusInfo.Text.clear();
    // Code -1 stands for emptying the row: maker and type both end with code 0 and no name.
    if (n.Hersteller.Code == -1) {
        n.Hersteller.Code = 0;
        n.Hersteller.Text.clear();
        n.Typ.Code = 0;
        n.Typ.Text.clear();
    } else {
        n.Typ.Code = 0;
        // A maker typed by hand has code 0, and the type name beside it is kept as free text. With
        // a catalogue maker such as code 7 the old name is cleared, because it need not be in that
        // maker's list.
        if (n.Hersteller.Code != 0) n.Typ.Text.clear();
    }
    // ChosenRowInfo describes the list row just picked, so it is taken over only for a catalogue
    // maker. P_NLVMakerInfo shows it later.
    if (n.Hersteller.Code > 0) n.HerstInfo.Text = ChosenRowInfo;
    P_InvalidateResults();
}

// Renews only the texts of the type; the maker's text stays, as the maker has not changed.
// P_NLVPositionChanged also calls this to drop a type.
void P_NLVTypeChanged()
{
    TNLV& n = nlv();
    n.TypInfo.Text.clear();
    n.TypZusInfo.Text.clear();
    // After this step the code is 0, so an emptied type skips the block below and leaves its info
    // texts blank.
    if (n.Typ.Code == -1) {
        n.Typ.Code = 0;
        n.Typ.Text.clear();
    }
    if (n.Typ.Code > 0) {
        n.TypInfo.Text = ChosenRowInfo;
        // The references in the row's extra text are written out into the record, while the next
        // call gets the raw text again, under a heading made of maker and type name.
        f_ExpandTextRefs(ChosenRowExtraInfo, true, n.TypZusInfo.Text);
        P_MeldTextRefs(n.Hersteller.Text + " " + n.Typ.Text, ChosenRowExtraInfo);
    }
    P_InvalidateResults();
}

void P_NLVPositionChanged()
{
    // Only a real change of the position makes the chosen type unfit; a
    // rebuild or the same choice again keeps it.
    if (EditOldCode == EditNewCode || nlv().Typ.Code <= 0) {
        // The results are given up even if the same position was chosen again; only the type is
        // spared. A typed type, code 0, is kept as well, as it comes from no filtered list.
        P_InvalidateResults();
        return;
    }
    // Setting -1 and calling the type callback empties code, name and info texts and invalidates
    // the results in one go. The type has to go because its list is filtered by position, V in the
    // connecting piece and S elsewhere.
    nlv().Typ.Code = -1;
    P_NLVTypeChanged();
}

// Six small callbacks, because a row's commit carries no argument that could name the field. The
// height rows use HV and HN, the length rows LV and LN, the fitting rows WV and WN.
void P_NLVEditedHV() { sync_lengths("HV"); }
void P_NLVEditedHN() { sync_lengths("HN"); }
void P_NLVEditedLV() { sync_lengths("LV"); }
void P_NLVEditedLN() { sync_lengths("LN"); }
void P_NLVEditedWV() { sync_widths("WV"); }
void P_NLVEditedWN() { sync_widths("WN"); }

void P_NLVGotoSection()
{
    // Number and place are read once, before the first page change, so both jumps below go to the
    // same section. The geometry page of the section is opened first and its stabiliser page
    // second, which is the one the user ends on.
    const std::int32_t nr = nlv().EinbauAbsNr.Code;
    const bool connector = in_connector();
    P_GotoPage(connector ? page_id::ConnectorGeometry : page_id::ChimneyGeometry, false, false, {}, 0, nr);
    P_GotoPage(connector ? page_id::ConnectorStabiliser : page_id::ChimneyStabiliser, false, false, {}, 0, nr);
}

void P_GotoNLVPage() { P_GotoPage(page_id::AccessoryStabiliser, false, false, &nlv().EinbauOrt); }

void P_NLVInfoVerb() { P_ShowInfoText(stabiliser_help::ConnectorStabiliserInfo,
                                      f_Text1(st[stabiliser_text::DraughtStabiliser]), ""); }
void P_NLVInfoScho() { P_ShowInfoText(stabiliser_help::ChimneyStabiliserInfo,
                                      f_Text1(st[stabiliser_text::DraughtStabiliser]), ""); }

// Shows the text that P_NLVMakerChanged stored. The button leading here is drawn only for a maker
// with a positive code.
void P_NLVMakerInfo() { P_ShowInfoTemplate600('N', nlv().HerstInfo.Text, nlv().HerstZusInfo.Text); }

// Shows the text stored by P_NLVTypeChanged under a fixed help field; the button for it needs both
// a catalogue type and a text that is not empty.
void P_NLVTypeInfo() { P_ShowFieldHelp(stabiliser_help::TypeInfo, nlv().TypInfo.Text, "", 'N', -1, ""); }

// ---- product block -----------------------------------------------------------------------

void P_NLVProductRows(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    // Shared by the accessory page and both section pages. It adjusts the record as it draws:
    // marks and limits are set first, and the rows that depend on them are built afterwards.
    TNLV& n = nlv();
    const std::int32_t bx = form.TargetInnerWidth - 27;
    // The top of the maker row, kept for its info button, since the row itself moves y on.
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[stabiliser_text::Manufacturer], .Value = &n.Hersteller,
                 .InfoIds = {stabiliser_help::Manufacturer},
                 .OnCommit = P_NLVMakerChanged, .OnList = P_FillEditionMakerList},
                {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {stabiliser_list::Makers},
                 .ListFilter = "N"});
    const std::int32_t typeY = y;
    // The list number is the base plus the maker's code, so maker 7 opens list 500007. The filter
    // follows the position, which is why a change of position drops the type. A chosen type is
    // handed the group, both parameters and the two pressure limits to fill.
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[stabiliser_text::Type], .Value = &n.Typ,
                 .InfoIds = {stabiliser_help::Type},
                 .OnCommit = P_NLVTypeChanged},
                {.LowestCode = -1, .HighestCode = kHighestCode,
                 .ListIds = {stabiliser_list::TypesOfMakerBase + n.Hersteller.Code},
                 .ListFilter = in_connector() ? "V" : "S",
                 .FillRecs = {&n.Gruppe, &n.a1, &n.a2, &n.PNLmin, &n.PNLmax}});
    // The buttons are added after both rows, at the saved tops less 4 and 27 in from the right
    // edge.
    if (f_InfoTextsAvailable() && n.Hersteller.Code > 0)
        P_SpeedButton(&form,
                      {.Top = makerY - 4, .Left = bx, .Glyph = "SB_Info", .Hint = st[stabiliser_text::Information],
                              .OnClick = show_stabiliser_maker_info});
    if (f_InfoTextsAvailable() && n.Typ.Code > 0 && !n.TypInfo.Text.empty())
        P_SpeedButton(&form,
                      {.Top = typeY - 4, .Left = bx, .Glyph = "SB_Info", .Hint = st[stabiliser_text::Information],
                              .OnClick = show_stabiliser_type_info});
    P_HalfRow(y);
    // Without a type the group and the curve are the user's, and the set
    // pressure may move in the range every stabiliser offers.
    if (n.Typ.Code <= 0) {
        // State 0 takes away the marks a catalogue type may have left behind, so the group and the
        // parameters no longer count as its data.
        n.Gruppe.State = 0;
        n.a1.State = 0;
        n.a2.State = 0;
        n.PNLmin.State = 0;
        n.PNLmax.State = 0;
        // These two become the selection range of the set-pressure row below, so they must be in
        // place before it is built. The block runs at every build, so without a type the limits
        // are 10 and 50 again whatever they held before.
        n.PNLmin.Value = 10;
        n.PNLmax.Value = 50;
    }
    // A group carries its own parameters and pressure limits, so its choice fills the same records
    // as a type does, apart from the group itself.
    P_RowSelect(&form, y, column,
                {.Layout = "N.R", .Caption = st[stabiliser_text::Group], .Value = &n.Gruppe,
                 .InfoIds = {stabiliser_help::Group}, .OnCommit = P_NLVChanged},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {stabiliser_list::Group},
                 .FillRecs = {&n.a1, &n.a2, &n.PNLmin, &n.PNLmax}});
    P_SeparatorRow(&form, y, column);
    // The set pressure shown is the calculated one once results exist.
    n.PNL.State |= 129;
    // The value is written anew at each build, so whatever the record held before is replaced.
    n.PNL.Value = f_NLVSetPressure(ResultsValid != 0);
    // Two pairs of limits apply: RangeLow and RangeHigh come from the type or the defaults above,
    // MinValue and MaxValue from the general value range.
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[stabiliser_text::SetPressure], .Value = &n.PNL,
               .InfoIds = {stabiliser_help::SetPressure}, .OnCommit = P_NLVChanged},
              {.RangeLow = n.PNLmin.Value, .RangeHigh = n.PNLmax.Value,
               .MinValue = vx::range_min(vx::TRange::StabiliserPressure), .MaxValue = vx::range_max(vx::TRange::StabiliserPressure),
               .ListIds = {stabiliser_list::SetPressures}});
}

// ---- page 47 -----------------------------------------------------------------------------

void PA_NlvDevice(TvxForm& form)
{
    // The page grows with the data: the check row is there in any case, position, section and
    // product follow only for an active stabiliser, and the jump to the section only if its item
    // has a length.
    std::int32_t y = stabiliser_start_page(form);
    TKonzepE& k = EDaten.KonzepE;
    TNLV& n = nlv();
    PageCaptionOverride =
        f_Text2(st[stabiliser_text::Accessory]) + " - " + f_Text2(st[stabiliser_text::DraughtStabiliser]);
    std::int32_t px = 10;
    P_AddPicture(&form, px, y - 4, 23, 23, "NLVG", st[stabiliser_text::DraughtStabiliser], true, vx::widgets::clNone);
    P_RowCheck(&form, y, kStabiliserColumn,
               {.Layout = "N.X1", .Caption = st[stabiliser_text::DraughtStabiliser], .Value = &k.NLVVorh,
                .InfoIds = {stabiliser_help::DraughtStabiliser},
                .OnCommit = P_NLVChanged},
               {.Text = st[stabiliser_text::Present]});
    P_SeparatorRow(&form, y, kStabiliserColumn);
    // Nothing below is built or corrected without an active stabiliser, so the earlier position
    // and product stay in the record.
    if (!f_NLVActive()) return;
    std::string filter;
    // Filled by reference just before the position row, which offers only the places the filter
    // allows.
    P_NLVPositionFilter(filter);
    P_RowSelect(&form, y, kStabiliserColumn,
                {.Layout = "N.X1", .Caption = st[stabiliser_text::Position], .Value = &n.EinbauOrt,
                 .InfoIds = {stabiliser_help::Position},
                 .OnCommit = P_NLVPositionChanged},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {stabiliser_list::Position},
                 .ListFilter = filter});
    // Position 12 has no section to choose. The number is set to 0, which P_NLVSectionRows reads
    // as a section without letter, and a blank row takes the place of the section row.
    if (n.EinbauOrt.Code == 12) {
        n.EinbauAbsNr.Code = 0;
        P_RowBlank(&form, y, kStabiliserColumn, false);
    } else {
        // Starts from the count of chimney sections; the branch below replaces it for the
        // connecting piece.
        std::int32_t highest = f_SchoSectionCount();
        if (in_connector()) {
            highest = f_VerbSectionCount(0);
            // In the connecting piece a missing number becomes section 1 at once. In the chimney
            // it may stay at 0 until the user chooses, unless there is only one section.
            if (n.EinbauAbsNr.Code <= 0) n.EinbauAbsNr.Code = 1;
        }
        // A single section leaves no choice, so it is entered here. This matters because the row
        // is locked below and the user could not enter it.
        if (highest == 1) n.EinbauAbsNr.Code = 1;
        // The upper limit is at least 1, so that a count of 0 does not produce the range 1 to 0.
        TMV* section = P_RowSelect(&form, y, kStabiliserColumn,
                                   {.Layout = "N.X1", .Caption = st[stabiliser_text::Section],
                                    .Value = &n.EinbauAbsNr, .InfoIds = {stabiliser_help::Section},
                                    .OnCommit = P_NLVChanged},
                                   {.LowestCode = 1, .HighestCode = std::max(highest, 1),
                                    .ListIds = {stabiliser_list::SectionNumbers}});
        // The row pointer may be null and is tested before the row is locked. With two or more
        // sections the row stays open.
        if (section != nullptr && highest <= 1) {
            section->ReadOnly = 1;
            section->P_SetInputEnabled(false);
        }
    }
    P_SeparatorRow(&form, y, kStabiliserColumn);
    P_NLVProductRows(form, y, kStabiliserColumn);
    // Puts the buttons near the foot of the page unless the rows already reach further. With a
    // height of 500 and lines of 20 the limit is 400: y 360 becomes 400, y 430 stays.
    y = std::max(y, form.TargetClientHeight - 5 * f_LineHeight());
    P_SeparatorRow(&form, y, kStabiliserColumn);
    // This button opens its page through the link alone, so it has no callback and needs no note
    // beside it.
    goto_button(form, y, stabiliser_text::CharacteristicCurves, stabiliser_help::CharacteristicCurves, NoCallback,
                page_id::StabiliserCurve, "SB_Kennlinien", "");
    // The jump is offered only if the item holding the stabiliser has a length above 0; otherwise
    // there is no section worth going to.
    if (f_RealGT(f_NLVItemLength(), 0.0)) {
        // Draws the second button a little closer to the first than the normal row spacing would.
        y -= 6;
        // Page 0 means no fixed link: P_NLVGotoSection works out the target from the position when
        // the button is pressed.
        goto_button(form, y, stabiliser_text::GoTo,
                    in_connector() ? stabiliser_help::GoToConnectorSection : stabiliser_help::GoToChimneySection,
                    P_NLVGotoSection, 0, "SB_GoTo", st[stabiliser_text::DraughtStabiliserTitle]);
    }
}

// ---- page 48 -----------------------------------------------------------------------------

void P_NLVDiagram(TDiagRec& rec)
{
    // The record arrives as a fresh local from PA_NlvCurve, so it is initialised first, and the
    // lines below then set what this diagram needs.
    P_DiagInit(rec);
    // Curves are counted from 1, so the single curve uses index 1 of each curve array.
    rec.CurveCount = 1;
    rec.Width = 274;
    rec.Height = 184;
    rec.MarginLeft = 40;
    rec.MarginBottom = 40;
    rec.XMin = 0;
    rec.XMax = 600;
    rec.YMin = 0;
    rec.YMax = 50;
    // The byte B3 is the raised 3 in a one-byte character set, so the text is not UTF-8. A hex
    // escape runs on for as long as hex digits follow; the slash ends it here, while a letter from
    // a to f would be swallowed.
    rec.XCaption = f_Text1(st[stabiliser_text::VolumeFlow]) + " (m\xB3/h)";
    rec.YCaption = f_Text1(st[stabiliser_text::PressureDifference]) + " (Pa)";
    // The marks stop one step short of the axis ends, at 500 of 600 and at 40 of 50. If XMax or
    // YMax changes, these lists have to be changed by hand.
    rec.XTicks = "L1 100;L1 200;L1 300;L1 400;L1 500";
    rec.YTicks = "L1 0;L1 10;L1 20;L1 30;L1 40";
    rec.CurveXFrom[1] = 0;
    // The curve is drawn over the same span as the X axis, 0 to 600; the two must be changed
    // together or the curve ends early or runs past the axis.
    rec.CurveXTo[1] = 600;
    rec.CurveFunc[1] = f_NLVCurve;
    rec.CurveColour[1] = 4213208;
    rec.CurveWidth[1] = 2;
    rec.DiagHint = f_Text2(st[stabiliser_text::Characteristic]);
}

void PA_NlvCurve(TvxForm& form)
{
    // Works on the same record as the product rows, so a group or parameter set here is also what
    // the accessory page and the section pages see.
    std::int32_t y = stabiliser_start_page(form);
    TNLV& n = nlv();
    // A group brings its own curve, which the calculation uses: the
    // results end with it like with the coefficients.
    P_RowSelect(&form, y, kStabiliserColumn,
                {.Layout = "N.R", .Caption = st[stabiliser_text::Group], .Value = &n.Gruppe,
                 .InfoIds = {stabiliser_help::Group}, .OnCommit = P_NLVChanged},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {stabiliser_list::Group},
                 .FillRecs = {&n.a1, &n.a2, &n.PNLmin, &n.PNLmax}});
    P_SeparatorRow(&form, y, kStabiliserColumn);
    // The symbols are fetched first because each becomes part of the caption of its row.
    std::string a1, a2;
    P_FormulaSymbol(kSymbolA1, 1, a1);
    P_FormulaSymbol(kSymbolA2, 1, a2);
    // RangeLow and RangeHigh are fixed here, while the outer limits come from the value ranges.
    // The second parameter has a far larger range, up to 1000000 against 1000.
    P_RowReal(&form, y, kStabiliserColumn,
              {.Layout = "N.R.E", .Caption = f_Text1(st[stabiliser_text::Parameter]) + " " + a1, .Value = &n.a1,
               .InfoIds = {stabiliser_help::ParameterA1},
               .OnCommit = P_NLVChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::StabiliserA1),
               .MaxValue = vx::range_max(vx::TRange::StabiliserA1),
               .ListIds = {stabiliser_list::ParameterA1}});
    P_RowReal(&form, y, kStabiliserColumn,
              {.Layout = "N.R.E", .Caption = f_Text1(st[stabiliser_text::Parameter]) + " " + a2, .Value = &n.a2,
               .InfoIds = {stabiliser_help::ParameterA2},
               .OnCommit = P_NLVChanged},
              {.RangeLow = 0, .RangeHigh = 1000000, .MinValue = vx::range_min(vx::TRange::StabiliserA2),
               .MaxValue = vx::range_max(vx::TRange::StabiliserA2),
               .ListIds = {stabiliser_list::ParameterA2}});
    P_SeparatorRow(&form, y, kStabiliserColumn);
    // The caption gets a copy of y, so the diagram starts at the same height beside it and not
    // below it.
    std::int32_t ly = y;
    P_LabelLeft(&form, ly, kStabiliserColumn, st[stabiliser_text::Characteristic]);
    TDiagRec rec;
    P_NLVDiagram(rec);
    // The other calls take a column number, but this one is given a position of 12 units per
    // column: 16 * 12 = 192.
    P_DiagOnPage(&form, y, kStabiliserColumn * 12, rec);
}

// ---- pages 97 and 115 --------------------------------------------------------------------

namespace {

// The height and the length of the section, each with its parts before and
// after the stabiliser beside the total.
void split_length_rows(TvxForm& form, std::int32_t& y, std::int32_t c, TAKGeoE& g)
{
    // One entry per printed line, so that height and length go through the same loop and differ
    // only in their data.
    struct Split {
        std::int32_t Caption;
        std::string Total;
        // Both point into the flue item, so a committed part is written there directly before its
        // callback runs.
        TZahl *Before, *After;
        std::int32_t BeforeCaption, AfterCaption, BeforeTopic, AfterTopic;
        double High;
        TRowProc OnBefore, OnAfter;
    };
    // The total is shown as text and not as an input; only the two parts can be edited on this
    // page.
    std::string height = f_FmtValueRec(g.HX);
    // Text 38 names the upward direction in its first part and the
    // downward one in its second.
    if (g.HXFak.Code < 0) height += " (" + f_Text2(st[stabiliser_text::UpwardsDownwards]) + ")";
    // Totals and limits are copied from the item when the page is built. Each part is paired with
    // the callback whose key names it, and a mix-up would report the wrong part as the edited one.
    const Split splits[] = {
        {stabiliser_text::Height, height, &g.HXvorNLV, &g.HXnachNLV, stabiliser_text::HeightBeforeStabiliser,
         stabiliser_text::HeightAfterStabiliser, stabiliser_help::HeightBeforeStabiliser,
         stabiliser_help::HeightAfterStabiliser, g.HX.Value, P_NLVEditedHV, P_NLVEditedHN},
        {stabiliser_text::Length, f_FmtValueRec(g.L), &g.LvorNLV, &g.LnachNLV, stabiliser_text::LengthBeforeStabiliser,
         stabiliser_text::LengthAfterStabiliser, stabiliser_help::LengthBeforeStabiliser,
         stabiliser_help::LengthAfterStabiliser, g.L.Value, P_NLVEditedLV, P_NLVEditedLN},
    };
    for (const Split& s : splits) {
        const std::int32_t top = y;
        // A part may be at most the whole: with a height of 3.5 each input runs from 0 to 3.5. A
        // negative height gives 0 to 0 instead of a reversed range. How the two parts relate to
        // each other is left to P_AKGeoSyncLengths.
        const double high = std::max(0.0, s.High);
        P_LabelLeftRight(&form, y, c, f_Text1(st[s.Caption]) + " (m)", s.Total);
        // Each row moves the y it is given, so both inputs start from a copy of the line's top and
        // stand beside the total.
        std::int32_t ry = top;
        P_RowReal(&form, ry, c + 13,
                  {.Layout = "0.R.0", .Caption = st[s.BeforeCaption], .Value = s.Before, .InfoIds = {s.BeforeTopic},
                   .OnCommit = s.OnBefore},
                  {.RangeLow = 0, .RangeHigh = high, .MinValue = 0, .MaxValue = high,
                   .ListIds = {stabiliser_list::Lengths}});
        ry = top;
        P_RowReal(&form, ry, c + 19,
                  {.Layout = "0.R.0", .Caption = st[s.AfterCaption], .Value = s.After, .InfoIds = {s.AfterTopic},
                   .OnCommit = s.OnAfter},
                  {.RangeLow = 0, .RangeHigh = high, .MinValue = 0, .MaxValue = high,
                   .ListIds = {stabiliser_list::Lengths}});
        // Goes on below the tallest of the cells, whether that is the label or an input.
        y = std::max(y, ry);
    }
}

// The section's fittings, each with its count before and after the
// stabiliser.
void split_fitting_rows(TvxForm& form, std::int32_t& y, std::int32_t c, TAKGeoE& g)
{
    // Leaves before the heading is drawn, so a section without fittings shows no empty block.
    if (!any_fitting(g)) return;
    P_LabelLeft(&form, y, c, f_BoldText(f_Text1(st[stabiliser_text::Resistances])));
    for (int i = 1; i <= 8; ++i) {
        TWidE& w = g.Wid[i];
        // Unused slots are skipped, not taken as the end of the list, so gaps among the eight
        // slots do no harm.
        if (w.Anz.Code <= 0 || w.Art.Code < 0) continue;
        const std::int32_t top = y;
        // The range i to i limits the list to this one fitting, so each line names a single entry.
        P_LabelRight(&form, y, c, f_PartList(g.Wid, 8, f_WidRowCaptionId(i), true, i, i));
        std::int32_t ry = top;
        // No more can lie before the stabiliser than there are in all: with 3 of a fitting, 3 is
        // the highest count. The row for the count after it has the same limit, and the callback
        // passes the edit on to P_AKGeoSyncWidths.
        P_RowSelect(&form, ry, c + 13,
                    {.Layout = "0.R", .Caption = st[stabiliser_text::BeforeStabiliser], .Value = &w.AnzVorNLV,
                     .InfoIds = {stabiliser_help::FittingCount},
                     .OnCommit = P_NLVEditedWV},
                    {.LowestCode = -1, .HighestCode = w.Anz.Code, .ListIds = {stabiliser_list::FittingCounts}});
        ry = top;
        P_RowSelect(&form, ry, c + 19,
                    {.Layout = "0.R", .Caption = st[stabiliser_text::AfterStabiliser], .Value = &w.AnzNachNLV,
                     .InfoIds = {stabiliser_help::FittingCount},
                     .OnCommit = P_NLVEditedWN},
                    {.LowestCode = -1, .HighestCode = w.Anz.Code, .ListIds = {stabiliser_list::FittingCounts}});
        y = std::max(y, ry);
    }
}

} // namespace

void P_NLVSectionRows(TvxForm& form, int kind, std::int32_t section)
{
    // Common body of both section pages, with kind 1 for the connecting piece and 2 for the
    // chimney. CurrentAKItem must already be set by the caller, as the table below is drawn from
    // that item.
    std::int32_t y = stabiliser_start_page(form);
    const std::int32_t c = kStabiliserColumn;
    // Negative means that no section of the selected set holds the stabiliser; the page shows the
    // message and stops before the product rows.
    if (section < 0) {
        PageCaptionOverride = f_Text2(st[stabiliser_text::DraughtStabiliserTitle]);
        P_NextRow(y);
        // The message is put on the same line as the blank row, so it needs its own y.
        std::int32_t ly = y;
        P_RowBlank(&form, y, c, false);
        P_LabelRight(&form, ly, c, f_MeldText(stabiliser_message::NoStabiliserInSection));
        return;
    }
    TNLV& n = nlv();
    // From here on the number stored in the record counts; the parameter was needed only for the
    // test above.
    const std::int32_t nr = n.EinbauAbsNr.Code;
    // Number 0 has no letter to look up, so the lookup is skipped and the title goes without one.
    const std::string letterCaption = nr == 0 ? std::string() : f_ItemLetterCaption(kind, nr);
    PageCaptionOverride = f_ConnectorOrFlueCaption(kind) + " " + letterCaption + " - " +
                          f_Text2(st[stabiliser_text::DraughtStabiliserTitle]);
    if (f_InfoTextsAvailable() && nr != 0)
        P_SpeedButton(&form, {.Top = y - 4, .Glyph = "SB_Info", .Hint = st[stabiliser_text::Information],
                              .OnClick = kind == 1 ? show_connector_info : show_chimney_info});
    P_NLVProductRows(form, y, c);
    P_SeparatorRow(&form, y, c);
    // Without a section number there is no item to divide, so a message takes the place of the
    // table. The product rows above can be edited all the same.
    if (nr == 0) {
        P_LabelRight(&form, y, c, f_MeldText(stabiliser_message::PartsNotPlacedYet));
    } else if (vx::flue_items::in_table(CurrentAKItem)) {
        // Reached only if the current item lies inside the table, which keeps the array access
        // below within bounds. For any other item the table is left out without a message.
        const int a = CurrentAKItem;
        TAKGeoE& g = EDaten.AKGeoE[a];
        P_LabelLeftRight(&form, y, c, f_BoldText(f_Text1(st[stabiliser_text::HeightsAndLengths])),
                         f_AuswahlText(n.EinbauOrt, TAwlIds{stabiliser_list::Position}) + "//" + letterCaption);
        P_HalfRow(y);
        // The offsets 13 and 19 are those of the inputs in split_length_rows and
        // split_fitting_rows; headings and inputs stay aligned only if all three places are
        // changed together.
        P_Labels3(&form, y,
                  {TColumnText{c, "//" + f_BoldText(f_Text1(st[stabiliser_text::Whole]))},
                   TColumnText{c + 13, f_Text1(st[stabiliser_text::BeforeStabiliserHeading])},
                   TColumnText{c + 19, f_Text1(st[stabiliser_text::AfterStabiliserHeading])}});
        P_SeparatorRow(&form, y, c);
        split_length_rows(form, y, c, g);
        P_HalfRow(y);
        split_fitting_rows(form, y, c, g);
    }
    // Three and a half lines from the foot, in whole numbers: with lines of 15 this is 105 / 2 =
    // 52. Multiplying first matters, as 7 / 2 alone would give 3 lines.
    y = std::max(y, form.TargetClientHeight - 7 * f_LineHeight() / 2);
    P_SeparatorRow(&form, y, c);
    goto_button(form, y, stabiliser_text::GoTo, stabiliser_help::GoToStabiliserPage, P_GotoNLVPage, 0, "SB_GoTo",
                st[stabiliser_text::ToTheDraughtStabiliser]);
}

void PA_NlvInConnector(TvxForm& form)
{
    // CurrentAKItem is set before the rows are built, because the table and the later sync
    // callbacks take the item from there. The letters of the set then tell whether the stabiliser
    // lies in it.
    const int a = f_ConnectorGeoItemOfSelection();
    CurrentAKItem = a;
    std::string letters;
    P_VGeoSetLetters(a, letters);
    P_NLVSectionRows(form, 1, f_NLVSectionInLetters(1, letters));
}

void PA_NlvInChimney(TvxForm& form)
{
    // As for the connecting piece, but with an item that falls back to 1 if nothing suitable is
    // selected, and with kind 2 for both the search and the page.
    const int a = f_ChimneyGeoItemOfSelection();
    CurrentAKItem = a;
    std::string letters;
    P_SGeoSetLetters(a, letters);
    P_NLVSectionRows(form, 2, f_NLVSectionInLetters(2, letters));
}

void P_RegisterStabiliserPages()
{
    // Connects the four page numbers with their builders; the links and jumps above refer to pages
    // by these same numbers.
    P_RegisterPageBuilder(page_id::AccessoryStabiliser, PA_NlvDevice);
    P_RegisterPageBuilder(page_id::StabiliserCurve, PA_NlvCurve);
    P_RegisterPageBuilder(page_id::ConnectorStabiliser, PA_NlvInConnector);
    P_RegisterPageBuilder(page_id::ChimneyStabiliser, PA_NlvInChimney);
}
