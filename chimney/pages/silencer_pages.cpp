/*
 * Draws the three pages on which silencer 1 is edited, as form rows bound straight to the fields
 * of the working record. The accessory page asks for presence and position, and the two section
 * pages find their section through the letters of the selected flue item. All of them end in the
 * same product block, so a maker or type chosen on one page shows on the others. Each builder
 * carries a running y from row to row, and every row moves it on. The product block corrects the
 * record while it draws, so its steps must keep their order.
 */
#include "chimney/pages/silencer_pages.h"

#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/silencers.h"
#include "chimney/pages/stabiliser_pages.h"
#include "chimney/pages/page_helpers.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "heaters/pages/connector_geometry_pages.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/section_titles.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>
#include <string>

namespace {

// The texts of the silencer pages, by their number in the text table.
namespace silencer_text {
// An entry with a bar holds two forms: f_Text1 takes the part before it, f_Text2 the part after
// it. Page captions use the second form, row captions built from several words the first.
constexpr int Silencer = 55;                // Silencer | Silencers
constexpr int Section = 94;                 // Section
constexpr int Position = 719;               // Position
constexpr int Extension = 794;              // Extension
constexpr int Manufacturer = 1166;          // Manufacturer
constexpr int Note = 1185;                  // Note | Notes
constexpr int Information = 1253;           // Information
constexpr int Accessory = 1392;             // Accessory | Accessories
constexpr int SilencerInTheChimney = 1658;  // Silencer in the chimney | Silencers in the chimney
constexpr int Type = 2420;                  // Type
constexpr int SwitchTheInput = 2462;        // Switch the input
constexpr int Present = 2565;               // present
constexpr int ResistanceCoefficient = 2695; // Resistance coefficient
constexpr int Draught = 2701;               // Draught
} // namespace silencer_text

// The help topics (F1) of the rows.
namespace silencer_help {
constexpr std::int32_t Silencer = 4500;
constexpr std::int32_t Manufacturer = 4510;
constexpr std::int32_t Type = 4511;
// the resistance coefficient and the pressure loss of the silencer and of an extension
constexpr std::int32_t ResistanceCoefficient = 4520;
constexpr std::int32_t PressureLoss = 4522;
constexpr std::int32_t Position = 4560;
constexpr std::int32_t Section = 4562;
constexpr std::int32_t ExtensionType = 4571;
constexpr std::int32_t ExtensionResistanceCoefficient = 4572;
constexpr std::int32_t ExtensionPressureLoss = 4573;
} // namespace silencer_help

// The selection lists of the rows.
namespace silencer_list {
constexpr std::int32_t SectionNumbers = 112;
// The position list has the same number as the help topic of its row, but the two are separate
// constants, so a change to one does not carry over to the other.
constexpr std::int32_t Position = 4560;
constexpr std::int32_t Pressures = 6260;
constexpr std::int32_t ResistanceCoefficients = 8624;
constexpr std::int32_t Makers = 100000;
// The maker's code is added to this base to get the list of that maker's types: maker 12 gives
// list 600012.
constexpr std::int32_t TypesOfMakerBase = 600000;
} // namespace silencer_list

// The messages the silencer pages show.
namespace silencer_message {
// "The resistance coefficient is taken from the manufacturer's data."
constexpr std::int64_t CoefficientFromMaker = 40350;
constexpr std::int64_t NoSilencerFittedSection = 40362; // "No silencer is fitted in this section."
} // namespace silencer_message

using vx::chimney_pages::kHighestCode;

constexpr std::int32_t kSilencerColumn = 16;

// Returns a reference into the global working record, so rows given the address of one of its
// fields write into the project data directly. Index 1 matches the argument 1 handed to
// f_ASDInScho and f_ASDExtensionPresent.
TASD& silencer() { return EDaten.KonzepE.ASD[1]; }

// Sets up the page area and returns the y of the first row, one line height down. It must run
// before the first row is built, because each builder takes its starting y from here.
std::int32_t silencer_start_page(TvxForm& form)
{
    std::int32_t band = 16;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    return f_LineHeight();
}

// The two wrappers exist because OnClick passes the clicked button, while the info procedures take
// no argument.
void show_silencer_maker_info(TDatSB&) { P_ASDMakerInfo(); }
void show_silencer_type_info(TDatSB&) { P_ASDTypeInfo(); }

// The loss row of the silencer or of an extension, as resistance
// coefficient or as pressure loss; a value the catalogue set offers no
// switch to the other form.
struct LossRow {
    // Both forms of the loss are handed over, and loss_row picks the one to show. The pointers
    // lead into the silencer or extension record, so the input lands there.
    TZahl* Zeta;
    TZahl* dP;
    std::int32_t ZetaTopic, DPTopic;
    // These two bound only the pressure form: DPHigh becomes RangeHigh and DPMax becomes MaxValue.
    // The coefficient form has its own fixed limits in loss_row.
    double DPHigh, DPMax;
};

// Draws one row, either coefficient or pressure, and moves y past it. Callers must have settled
// the State of both values first, since that decides whether the switch is offered.
void loss_row(TvxForm& form, std::int32_t& y, std::int32_t column, const LossRow& r)
{
    // The form is read from the silencer even when the row belongs to an extension, so all loss
    // rows on a page show the same form, and one switch turns them all.
    const bool asZeta = silencer().AlterZetaDP.Code == 1;
    TZahl* value = asZeta ? r.Zeta : r.dP;
    // Bit 0 of State marks a value that is not the user's own. State 0 gives a switchable row,
    // State 1 or 129 a fixed one. Only the value on display is tested, not its counterpart.
    const bool switchable = (value->State & 1) == 0;
    const std::string glyph = !switchable ? std::string() : asZeta ? "SB_F5Alter1" : "SB_F5Alter2";
    // Callback, glyph and hint depend on the same flag, so a row without the switch has neither a
    // picture nor a hint for it.
    const TRowProc toggle = switchable ? P_ASDToggleZetaDP : NoCallback;
    const std::string hint = switchable ? st[silencer_text::SwitchTheInput] : std::string();
    if (asZeta)
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = st[silencer_text::ResistanceCoefficient], .Value = value,
                   .InfoIds = {r.ZetaTopic},
                   .OnCommit = P_ASDChanged},
                  {.RangeLow = 0, .RangeHigh = 10, .MinValue = vx::range_min(vx::TRange::AccessoryZeta),
                   .MaxValue = vx::range_max(vx::TRange::AccessoryZeta),
                   .ListIds = {silencer_list::ResistanceCoefficients}, .OnExtra = toggle,
                   .ExtraHint = hint, .ExtraGlyph = glyph});
    else
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = st[silencer_text::Draught], .Value = value, .InfoIds = {r.DPTopic},
                   .OnCommit = P_ASDChanged},
                  {.RangeLow = 0, .RangeHigh = r.DPHigh, .MinValue = 0, .MaxValue = r.DPMax,
                   .ListIds = {silencer_list::Pressures},
                   .OnExtra = toggle, .ExtraHint = hint, .ExtraGlyph = glyph});
}

} // namespace

// ---- product block -----------------------------------------------------------------------

void P_ASDProductRows(TvxForm& form, std::int32_t& y, std::int32_t column)
{
    TASD& a = silencer();
    // Only the last digit of the position code counts: 1 and 11 are in the connecting piece, 12 is
    // not. The flag selects the catalogue filters for maker and type below.
    const bool connector = a.EinbauOrt.Code % 10 == 1;
    const std::int32_t bx = form.TargetInnerWidth - 27;
    // P_RowSelect moves y on, so the top of the row is kept here for the info button that is
    // placed on it later.
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[silencer_text::Manufacturer], .Value = &a.Hersteller,
                 .InfoIds = {silencer_help::Manufacturer},
                 .OnCommit = P_ASDMakerChanged, .OnList = P_FillEditionMakerList},
                {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {silencer_list::Makers},
                 .ListFilter = connector ? "D" : "M"});
    const std::int32_t typeY = y;
    // The list depends on the maker's code, so the maker row has to hold its final value first.
    // AlterZetaDP is among the records handed to the choice, so a catalogue type can also settle
    // which form the loss rows take.
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[silencer_text::Type], .Value = &a.Typ,
                 .InfoIds = {silencer_help::Type},
                 .OnCommit = P_ASDTypeChanged},
                {.LowestCode = -1, .HighestCode = kHighestCode,
                 .ListIds = {silencer_list::TypesOfMakerBase + a.Hersteller.Code},
                 .ListFilter = connector ? "V" : "S",
                 .FillRecs = {&a.AlterZetaDP, &a.Zeta, &a.dP, &a.Rauhigkeit, &a.D, &a.L, &a.QNmin, &a.QNmax,
                              &a.Daempfung, &a.Dvon, &a.Dbis, &a.ErweiterungVorh}});
    if (f_InfoTextsAvailable() && a.Hersteller.Code > 0)
        P_SpeedButton(&form, {.Top = makerY - 4, .Left = bx, .Glyph = "SB_Info", .Hint = st[silencer_text::Information],
                              .OnClick = show_silencer_maker_info});
    // A catalogue type may come without an information text; the button is then left out. A maker
    // needs only a positive code.
    if (f_InfoTextsAvailable() && a.Typ.Code > 0 && !a.TypInfo.Text.empty())
        P_SpeedButton(&form, {.Top = typeY - 4, .Left = bx, .Glyph = "SB_Info", .Hint = st[silencer_text::Information],
                              .OnClick = show_silencer_type_info});
    // Without a catalogue type the loss is the user's own.
    if (a.Typ.Code <= 0) {
        // With State 0 the bit that loss_row tests is clear, so the row offers the switch. This
        // has to happen before the call below, or a value left from an earlier catalogue type
        // would stay fixed.
        a.Zeta.State = 0;
        a.dP.State = 0;
    }
    loss_row(form, y, column, {&a.Zeta, &a.dP, silencer_help::ResistanceCoefficient, silencer_help::PressureLoss,
                               100, 10000});
    P_SeparatorRow(&form, y, column);
    if (f_ASDExtensionPresent(1)) {
        // Extensions are counted from 1 and all three rows are drawn, including those still empty,
        // so that any of them can be filled.
        for (int k = 1; k <= 3; ++k) {
            TASDErweiterung& e = a.Erweiterung[k];
            // The type row accepts -1 as its lowest code. It is turned into 0 with an empty name
            // here, so that the test on the name below sees an extension without a type.
            if (e.Typ.Code == -1) {
                e.Typ.Code = 0;
                e.Typ.Text.clear();
            }
            // Extensions come from the same list as the silencer's own type, that of the maker
            // chosen above; the filter E sets them apart.
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1",
                         .Caption = std::to_string(k) + ". " + f_Text1(st[silencer_text::Extension]) + " " + f_Text1(st[silencer_text::Type]),
                         .Value = &e.Typ, .InfoIds = {silencer_help::ExtensionType}, .OnCommit = P_ASDChanged},
                        {.LowestCode = -1, .HighestCode = kHighestCode,
                         .ListIds = {silencer_list::TypesOfMakerBase + a.Hersteller.Code},
                         .ListFilter = "E", .FillRecs = {&e.Zeta, &e.dP, &e.Daempfung}});
            // The name decides here, not the code. A name typed by hand has code 0 but still
            // counts as an extension and keeps the loss entered for it; only an empty name sets
            // both values to zero and hides the loss row.
            if (e.Typ.Text.empty()) {
                // An extension that names no type adds no loss.
                e.Zeta.Value = 0;
                e.Zeta.State = 0;
                e.dP.Value = 0;
                e.dP.State = 0;
            } else {
                // A name without a catalogue code: its loss is the user's, so the marks are
                // cleared while the values stay.
                if (e.Typ.Code <= 0) {
                    e.Zeta.State = 0;
                    e.dP.State = 0;
                }
                loss_row(form, y, column, {&e.Zeta, &e.dP, silencer_help::ExtensionResistanceCoefficient,
                                                  silencer_help::ExtensionPressureLoss, 30, 1000});
            }
            P_QuarterRow(y);
        }
    }
    // Moves the note towards the foot of the page but never over the rows. With a height of 400
    // and lines of 20 the limit is 280: y 250 becomes 280, y 320 stays. The caller gets the moved
    // y back even when no note follows.
    y = std::max(y, form.TargetClientHeight - 6 * f_LineHeight());
    if (a.AlterZetaDP.Code == 1) {
        P_SeparatorRow(&form, y, column);
        P_LabelLeftRight(&form, y, column, f_BoldText(f_Text1(st[silencer_text::Note])),
                         f_MeldText(silencer_message::CoefficientFromMaker));
    }
}

// ---- page 46 -----------------------------------------------------------------------------

void PA_AsdDevice(TvxForm& form)
{
    // The check row comes before the early return below, so a page without a silencer still offers
    // the box that brings one back.
    std::int32_t y = silencer_start_page(form);
    TKonzepE& k = EDaten.KonzepE;
    TASD& a = silencer();
    // Decides caption, picture and hint together, so that they name the same kind of silencer.
    const bool atTop = f_ASDInScho(1);
    const std::int32_t name = atTop ? silencer_text::SilencerInTheChimney : silencer_text::Silencer;
    PageCaptionOverride = f_Text2(st[silencer_text::Accessory]) + " - " + f_Text2(st[name]);
    std::int32_t px = 10;
    P_AddPicture(&form, px, y - 4, 23, 23, atTop ? "MSD" : "ASD", f_Text2(st[name]), true, vx::widgets::clNone);
    P_RowCheck(&form, y, kSilencerColumn,
               {.Layout = "N.X1", .Caption = st[silencer_text::Silencer], .Value = &k.ASDVorh,
                .InfoIds = {silencer_help::Silencer}, .OnCommit = P_ASDChanged},
               {.Text = st[silencer_text::Present]});
    P_SeparatorRow(&form, y, kSilencerColumn);
    // Called before the test for presence, so the rules are applied on a page without a silencer
    // as well. The string it returns limits the choices of the position row.
    const std::string filter = vx::apply_silencer_page_rules();
    if (!f_ASDVorh()) return;
    P_RowSelect(&form, y, kSilencerColumn,
                {.Layout = "N.X1", .Caption = st[silencer_text::Position], .Value = &a.EinbauOrt,
                 .InfoIds = {silencer_help::Position},
                 .OnCommit = P_ASDPositionChanged},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {silencer_list::Position},
                 .ListFilter = filter});
    // Only a silencer in the connecting piece is given a section number here; otherwise a blank
    // row takes the place of the section row.
    if (a.EinbauOrt.Code % 10 == 1) {
        const std::int32_t count = f_VerbSectionCount(0);
        // The upper limit is held at 1 or more, since a count of 0 would otherwise give the range
        // 1 to 0.
        TMV* section = P_RowSelect(&form, y, kSilencerColumn,
                                   {.Layout = "N.X1", .Caption = st[silencer_text::Section], .Value = &a.EinbauAbsNr,
                                    .InfoIds = {silencer_help::Section},
                                    .OnCommit = P_ASDChanged},
                                   {.LowestCode = 1, .HighestCode = std::max(count, 1),
                                    .ListIds = {silencer_list::SectionNumbers}});
        // With at most one section there is nothing to choose, so the row is shown but locked. The
        // row pointer is tested first because it may be null.
        if (section != nullptr && count <= 1) {
            section->ReadOnly = 1;
            section->P_SetInputEnabled(false);
        }
    } else {
        P_RowBlank(&form, y, kSilencerColumn, false);
    }
    P_SeparatorRow(&form, y, kSilencerColumn);
    P_ASDProductRows(form, y, kSilencerColumn);
}

// ---- pages 98 and 116 --------------------------------------------------------------------

void P_ASDSectionPage(TvxForm& form, int kind, std::int32_t section)
{
    std::int32_t y = silencer_start_page(form);
    // A negative section means that the selected set holds no silencer. The page then shows only
    // the message, and the product rows are not built, so the silencer cannot be edited from a
    // section it is not in.
    if (section < 0) {
        PageCaptionOverride = f_Text2(st[silencer_text::Silencer]);
        P_NextRow(y);
        // The blank row and the message each move their own y. The copy lets both start at the
        // same height.
        std::int32_t ly = y;
        P_RowBlank(&form, y, kSilencerColumn, false);
        P_LabelRight(&form, ly, kSilencerColumn, f_MeldText(silencer_message::NoSilencerFittedSection));
        return;
    }
    // A silencer in the chimney gets its own title without a section letter, whichever kind of
    // page was opened.
    if (f_ASDInScho(1))
        PageCaptionOverride = f_Text2(st[silencer_text::SilencerInTheChimney]);
    else
        PageCaptionOverride =
            f_ConnectorOrFlueCaption(kind) + " " + f_ItemLetterCaption(kind, section) + " - " +
            f_Text2(st[silencer_text::Silencer]);
    P_ASDProductRows(form, y, kSilencerColumn);
}

void PA_AsdInConnector(TvxForm& form)
{
    // The item is stored in CurrentAKItem before the rows are built, so that code working on the
    // current item follows the page. Its letters are then searched for the silencer, and the
    // result, possibly negative, goes to P_ASDSectionPage.
    const int a = f_ConnectorGeoItemOfSelection();
    CurrentAKItem = a;
    std::string letters;
    P_VGeoSetLetters(a, letters);
    P_ASDSectionPage(form, 1, f_ASDSectionInLetters(1, letters));
}

void PA_AsdInChimney(TvxForm& form)
{
    // The same path for the chimney. The lookup falls back to the current item or to item 1, so
    // there is an item even without a selection. The kind 2 must be the same in both calls below.
    const int a = f_ChimneyGeoItemOfSelection();
    CurrentAKItem = a;
    std::string letters;
    P_SGeoSetLetters(a, letters);
    P_ASDSectionPage(form, 2, f_ASDSectionInLetters(2, letters));
}

void P_RegisterSilencerPages()
{
    // Ties each page number to its builder. A builder that is not entered here has no link to its
    // page in this code.
    P_RegisterPageBuilder(page_id::AccessorySilencer, PA_AsdDevice);
    P_RegisterPageBuilder(page_id::ConnectorSilencer, PA_AsdInConnector);
    P_RegisterPageBuilder(page_id::ChimneySilencer, PA_AsdInChimney);
}
