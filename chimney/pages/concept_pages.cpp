#include "chimney/pages/concept_pages.h"

#include "calc/outlet/outlet_zeta.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "chimney/pages/accessory_pages.h"
#include "chimney/pages/accessory_rows.h"
#include "chimney/air_routing.h"
#include "chimney/chimney_state.h"
#include "chimney/pages/fan_pages.h"
#include "chimney/fan_options.h"
#include "chimney/outlet_designation.h"
#include "chimney/product_rules.h"
#include "chimney/silencers.h"
#include "chimney/strand_letters.h"
#include "core/ids/action_codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "shell/window/main_buttons.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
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

namespace {

// The texts of the concept pages, by their number in the text table.
namespace concept_text {
constexpr int Chimney = 33;                    // Chimney | Chimneys
constexpr int Silencer = 55;                   // Silencer | Silencers
constexpr int Sections = 93;                   // Sections
constexpr int NumberOfStrands = 242;           // Number of strands
constexpr int MethodForSingleOccupancy = 392;  // Method for single occupancy
constexpr int AccordingTo = 394;               // According to %%~According to DIN EN 13384-2
constexpr int Description = 416;               // Description
constexpr int OutletNozzle = 692;              // Outlet nozzle | Outlet nozzles
constexpr int SecondFan = 720;                 // Second fan
constexpr int Information = 1253;              // Information
constexpr int Concept = 1393;                  // Concept | Concepts
constexpr int FlueGasFan = 1396;               // Flue-gas fan
constexpr int PositionAndCourse = 1428;        // Position and course
constexpr int AirRouting = 1521;               // Air routing
constexpr int CombustionAir = 1535;            // Combustion air
constexpr int SilencerInTheChimney = 1658;     // Silencer in the chimney | Silencers in the chimney
constexpr int DraughtStabiliser = 1744;        // Draught stabiliser | Draught stabilisers
constexpr int WithReducer = 1844;              // With reducer
constexpr int ConnectingPiece = 2274;          // Connecting piece | Connecting pieces
constexpr int Present = 2565;                  // present
constexpr int Adjustment = 2633;               // Adjustment | Data adjusted
constexpr int Features = 2773;                 // Features
} // namespace concept_text

// The help topics (F1) of the rows.
namespace concept_help {
constexpr std::int32_t NumberOfStrands = 4010;
constexpr std::int32_t MethodForSingleOccupancy = 4022;
constexpr std::int32_t Chimney = 4045;
constexpr std::int32_t PositionAndCourse = 4050;
constexpr std::int32_t CombustionAir = 4120;
// the air routing, with the air taken from outside (2) or from the room
constexpr std::int32_t AirRoutingFromRoom = 4140;
constexpr std::int32_t AirRoutingFromOutside = 4141;
constexpr std::int32_t Features = 4300;
constexpr std::int32_t Description = 4310;
constexpr std::int32_t Sections = 4900;
constexpr std::int32_t ConnectingPiece = 4902;
constexpr std::int32_t ConnectorPresent = 4905;
constexpr std::int32_t InletReduction = 4906;
constexpr std::int32_t ConnectorSections = 4910;
constexpr std::int32_t ChimneySections = 4920;
} // namespace concept_help

// The selection lists of the rows.
namespace concept_list {
constexpr std::int32_t SectionCounts = 104;
constexpr std::int32_t NumberOfStrands = 4010;
constexpr std::int32_t StrandHeaterCounts = 4020;
constexpr std::int32_t Chimney = 4045;
constexpr std::int32_t CombustionAir = 4120;
} // namespace concept_list

// The messages the concept pages show.
namespace concept_message {
// "Category and fuel of the heat generators have been adapted to the chosen setting. Please check the heat generators."
constexpr std::int64_t HeatersAdapted = 40110;
} // namespace concept_message

constexpr std::int32_t kConceptColumn = 16;
constexpr std::int32_t kFreeVerbPlaces = 62;

using vx::text;

// A row whose input does not apply here stays in place, greyed.
void disable_row(TMV* row)
{
    if (row == nullptr) return;
    row->ReadOnly = 1;
    row->P_SetInputEnabled(false);
}

// Sets without a preselected category become gas appliances burning natural
// gas, so that a new strand has something to compute; said once.
void default_empty_heater_sets()
{
    if (f_IsEFBCalc()) return;
    bool changed = false;
    for (int w = 1; w <= 30; ++w) {
        TWerzE& werz = EDaten.WerzE[w];
        if (werz.KategorieVorwahl.Code != 0) continue;
        werz.KategorieVorwahl.Code = 40;
        werz.Kategorie.Code = 40;
        werz.Brennstoff.Code = 20;
        changed = true;
    }
    if (changed) f_MeldOK(mkInformation, f_Text2(st[concept_text::Adjustment]), concept_message::HeatersAdapted, {" "});
}

void strand_rows(TvxForm& form, std::int32_t& y)
{
    TKonzepE& k = EDaten.KonzepE;
    const std::int32_t strands = std::clamp(k.xAnzE.Code, 0, 30);
    for (int s = 1; s <= strands; ++s)
        if (k.AnzWiE[s].Code % 100 == 1) k.AnzWiE[s].Code = f_StrandKindBase() + 1;
    const int third = f_LineHeight() / 3;
    for (int s = strands, placed = 0; s >= 1; --s) {
        std::string caption;
        f_StrandRowCaption(s, caption);
        const std::string filter = std::string(1, f_StrandKindChar()) + f_DigitChar(f_StrandWerzOffered(s));
        // The row carries its strand: its callback adds or removes the letters
        // of that strand's heat generators.
        P_RowSelect(&form, y, kConceptColumn,
                    {.Layout = "N.X1", .Caption = caption, .Value = &k.AnzWiE[s], .InfoIds = {f_StrandListId()},
                     .OnCommit = P_StrandWerzCountChanged, .LinkId = s},
                    {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {concept_list::StrandHeaterCounts},
                     .ListFilter = filter});
        if (++placed % 5 == 0 && s > 1) {
            y -= third;
            P_SeparatorRow(&form, y, 1);
            y -= third;
        }
    }
    if (strands >= 1) P_NextRow(y);
}

// The accessories present, as small pictures before the row that opens them.
void accessory_pictures(TvxForm& form, std::int32_t y)
{
    std::int32_t x = 10;
    const auto picture = [&](bool shown, const char* name, int hint) {
        if (shown) P_AddPicture(&form, x, y - 4, 21, 21, name, st[hint], true, vx::widgets::clNone);
    };
    picture(f_SKVActive(), "SKV", concept_text::FlueGasFan);
    picture(f_VEVActive() && f_SingleLineInstallation(), "VEVW", concept_text::SecondFan);
    if (f_ASDVorh()) {
        if (f_ASDInScho(1)) picture(true, "MSD", concept_text::SilencerInTheChimney);
        else picture(true, "ASD", concept_text::Silencer);
    }
    picture(f_NLVActive(), "NLVG", concept_text::DraughtStabiliser);
    picture(f_DueseVorh(), "Duese", concept_text::OutletNozzle);
}

} // namespace

std::int32_t f_StrandKindBase() { return f_DefaultStrandKind(); }

std::int32_t f_StrandWerzOffered(std::int32_t s)
{
    const TKonzepE& k = EDaten.KonzepE;
    const std::int32_t current = s >= 1 && s <= 30 ? k.AnzWiE[s].Code % 100 : 0;
    const std::int32_t freePlaces = (kFreeVerbPlaces - f_VerbSectionCount(0)) / 2 - 1;
    const std::int32_t left = std::max(kInstallationStrandLimit, kStrandWerzLimit) - f_WerzCount();
    const std::int32_t more = std::max(0, std::min({freePlaces, left, kStrandWerzLimit}));
    return std::clamp(current + more, 1, 10);
}

void P_VerbstChanged()
{
    P_DropVEVUnlessSingleLine();
    P_UpdateHauptButtons(3);
    P_AccessoryRowChanged();
}

namespace {

// Before the page is drawn: a strand of several sets starts its own sub-tree,
// sets without a category get one, the accessory switch follows the project
// and changed extension letters are renewed. Returns the filter of the air
// routing list.
std::string settle_concept()
{
    TKonzepE& k = EDaten.KonzepE;
    if (!f_IsSingleStrand() && k.SchoSubAbs.Code != 1) {
        k.SchoSubAbs.Code = 1;
        P_StrandCountChanged();
    }
    default_empty_heater_sets();
    P_ToggleAccessorySwitch();
    std::string routingFilter;
    std::int32_t routing = k.Luftfuehrung.Code;
    P_CheckLuftfuehrungCode(routing, routingFilter);
    if (LettersChanged != 0) {
        P_ExtensionLetters(33);
        // Cleared before the rebuild: the rebuild may build this page
        // again, which must not renew the letters a second time.
        LettersChanged = 0;
        P_InitPagesAndMenus(false);
    }
    return routingFilter;
}

// The project description, with a warning button when the operating mode has
// hints.
void description_row(TvxForm& form, std::int32_t& y)
{
    const std::int32_t top = y;
    std::string hints;
    P_CollectModeHints(hints);
    // A warning takes a third button's room at the row's end.
    P_RowString(&form, y, kConceptColumn,
                {.Layout = hints.empty() ? "N.X2" : "N.X3", .Caption = text(concept_text::Description),
                 .Value = &EDaten.KonzepE.Beschreibung,
                 .InfoIds = {concept_help::Description}});
    if (!hints.empty())
        // Left of the two step buttons at the top right.
        P_SpeedButton(&form, {.Top = top - 4, .Left = form.TargetInnerWidth - 27 - 25 - 27, .Glyph = "Warnung",
                              .Hint = st[concept_text::Information], .Action = action_code::OperatingModeHints});
    P_SeparatorRow(&form, y, 1);
}

// The number of strands, the sets of each, and for a single set the switch
// between its own calculation and the alternative one.
void installation_rows(TvxForm& form, std::int32_t& y)
{
    TKonzepE& k = EDaten.KonzepE;
    if (kInstallationStrandLimit > 1) {
        P_RowSelect(&form, y, kConceptColumn,
                    {.Layout = "N.4", .Caption = text(concept_text::NumberOfStrands), .Value = &k.xAnzE,
                     .InfoIds = {concept_help::NumberOfStrands},
                     .OnCommit = P_StrandCountChanged},
                    {.LowestCode = 1, .HighestCode = kInstallationStrandLimit,
                     .ListIds = {concept_list::NumberOfStrands}});
        P_HalfRow(y);
    }
    strand_rows(form, y);
    if (f_IsSingleWerz()) {
        P_HalfRow(y);
        std::string alternatives = st[concept_text::AccordingTo];
        vx::replace_first(alternatives, "%%", f_ModeSelectionText());
        // The switch row shows no caption of its own.
        std::int32_t captionY = y;
        P_LabelLeft(&form, captionY, kConceptColumn, text(concept_text::MethodForSingleOccupancy));
        P_RowAlternative(&form, y, kConceptColumn,
                         {.Caption = text(concept_text::MethodForSingleOccupancy), .Value = &CommonData3.BerEfbAlsEfb,
                          .InfoIds = {concept_help::MethodForSingleOccupancy},
                          .OnCommit = P_CalcModeChanged},
                         {.Alternative1 = 1, .Alternative2 = 2, .Text = alternatives});
    }
    if (kInstallationStrandLimit == 1) {
        P_NextRow(y);
    } else {
        y = std::max(y, 12 * f_LineHeight());
        P_SeparatorRow(&form, y, 1);
    }
}

// Domestic or industrial (only where the edition offers the choice) and the
// run of the flue.
void kind_and_run_rows(TvxForm& form, std::int32_t& y, bool standard)
{
    TKonzepE& k = EDaten.KonzepE;
    if (!f_NotOemEdition2()) {
        k.HausIndustrie.Code = 1;
    } else {
        P_RowSelect(&form, y, kConceptColumn,
                    {.Layout = "N.X1", .Caption = text(concept_text::Chimney), .Value = &k.HausIndustrie,
                     .InfoIds = {concept_help::Chimney},
                     .OnCommit = P_DomesticDefaults},
                    {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {concept_list::Chimney}});
    }
    std::string runFilter;
    f_RunListFilter(runFilter);
    P_RowSelect(&form, y, kConceptColumn,
                {.Layout = "N.X1", .Caption = text(concept_text::PositionAndCourse), .Value = &k.LageVerlauf,
                 .InfoIds = {concept_help::PositionAndCourse},
                 .OnCommit = P_RunChanged},
                {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {f_AwlId4051()}, .ListFilter = runFilter});
    if (standard) P_SeparatorRow(&form, y, 1);
    else P_HalfRow(y);
}

// The combustion air supply and, below it, its routing with the routing's
// picture beside both rows.
void air_rows(TvxForm& form, std::int32_t& y, bool standard, const std::string& routingFilter)
{
    TKonzepE& k = EDaten.KonzepE;
    std::string supplyFilter;
    f_AirSupplyListFilter(supplyFilter);
    const std::int32_t supplyTop = y;
    P_RowSelect(&form, y, kConceptColumn,
                {.Layout = "N.X1", .Caption = text(concept_text::CombustionAir), .Value = &k.Luftversorgung,
                 .InfoIds = {concept_help::CombustionAir},
                 .OnCommit = P_AirSupplyChanged},
                {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {concept_list::CombustionAir},
                 .ListFilter = supplyFilter});
    if (!standard) return;

    P_RowSelect(&form, y, kConceptColumn,
                {.Layout = "N.X1", .Caption = text(concept_text::AirRouting), .Value = &k.Luftfuehrung,
                 .InfoIds = {k.Luftversorgung.Code == 2 ? concept_help::AirRoutingFromOutside
                                                                 : concept_help::AirRoutingFromRoom}, .OnCommit = P_AirRoutingChanged},
                {.LowestCode = 1, .HighestCode = 2147483647, .ListIds = {f_AwlId4142()}, .ListFilter = routingFilter});
    std::int32_t x = 10;
    P_AddPicture(&form, x, supplyTop, 35, 35, f_AwLuftPicName(k.Luftfuehrung.Code), st[concept_text::AirRouting], true,
                 vx::widgets::clNone);
    P_SeparatorRow(&form, y, 1);
}

// The rows that open the connector, the sections and the accessory list.
void linked_page_rows(TvxForm& form, std::int32_t& y)
{
    TMV* connector = P_RowWindow(&form, y, kConceptColumn,
                                 {.Layout = "N.X1", .Caption = text(concept_text::ConnectingPiece),
                                  .InfoIds = {concept_help::ConnectingPiece}},
                                 {.LinkedPage = page_id::ConceptConnector, .WindowText = f_WithWithoutConnector()});
    if (!f_IsSingleWerz()) disable_row(connector);
    if (!f_AllWerzC10BW() && f_StrandCount() <= 10) {
        P_RowWindow(&form, y, kConceptColumn,
                    {.Layout = "N.X1", .Caption = text(concept_text::Sections), .InfoIds = {concept_help::Sections}},
                    {.LinkedPage = page_id::ConceptSections, .WindowText = f_CountsLine()});
        P_HalfRow(y);
    }
    accessory_pictures(form, y);
    std::string features;
    P_ProjectFeatureList(features);
    P_RowWindow(&form, y, kConceptColumn,
                {.Layout = "N.X1", .Caption = text(concept_text::Features), .InfoIds = {concept_help::Features}},
                {.LinkedPage = page_id::AccessoryList, .WindowText = features});
}

} // namespace

void PA_Concept(TvxForm& form)
{
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_Text2(st[concept_text::Concept]);
    // Under the page filter of a taken-over product the page shows only the
    // kind, the run and the air supply.
    const bool standard = f_PageFilterMode() < 1;

    std::string routingFilter;
    if (standard) {
        routingFilter = settle_concept();
        description_row(form, y);
        installation_rows(form, y);
    }
    kind_and_run_rows(form, y, standard);
    air_rows(form, y, standard, routingFilter);
    if (!standard || f_LageVerlaufIs4()) return;
    linked_page_rows(form, y);
}

void PA_ConceptSections(TvxForm& form)
{
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_Text2(st[concept_text::Sections]);
    const std::int32_t strands = std::clamp(k.xAnzE.Code, 0, 30);
    if (strands <= 1) {
        P_RowSelect(&form, y, kConceptColumn,
                    {.Layout = "N.X1", .Caption = f_Text(f_CapFlueVertical(3)), .Value = &k.SchoSubAbs,
                     .InfoIds = {concept_help::ChimneySections}, .OnCommit = P_SchoSubSectionsChanged},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {concept_list::SectionCounts}});
        P_HalfRow(y);
    } else {
        k.SchoSubAbs.Code = 1;
        P_LabelLeft(&form, y, kConceptColumn, f_Text2(f_CapConnectors()));
        P_QuarterRow(y);
    }
    for (int s = strands; s >= 1; --s) {
        std::string caption;
        if (strands == 1) caption = f_Text(f_CapConnector());
        else f_StrandRowCaption(s, caption);
        TMV* row = P_RowSelect(&form, y, kConceptColumn,
                               {.Layout = "N.X1", .Caption = caption, .Value = &k.VerbSubAbs[s],
                                .InfoIds = {concept_help::ConnectorSections},
                                .OnCommit = P_VerbSubSectionsChanged},
                               {.LowestCode = 1, .HighestCode = 3, .ListIds = {concept_list::SectionCounts}});
        if (!f_HasVerbst()) disable_row(row);
    }
}

void PA_ConceptConnector(TvxForm& form)
{
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_Text2(st[concept_text::ConnectingPiece]);
    P_ApplyInletReduction();
    P_RowCheck(&form, y, kConceptColumn,
               {.Layout = "N.X1", .Caption = text(concept_text::Chimney), .Value = &Kno1ReductionSwitch,
                .InfoIds = {concept_help::InletReduction},
                .OnCommit = P_InletReductionRowChanged},
               {.Text = st[concept_text::WithReducer]});
    P_QuarterRow(y);
    P_RowCheck(&form, y, kConceptColumn,
               {.Layout = "N.X1", .Caption = f_Text(f_CapConnector()), .Value = &EDaten.VerbstVorhanden,
                .InfoIds = {concept_help::ConnectorPresent}, .OnCommit = P_VerbstChanged},
               {.Text = st[concept_text::Present]});
}

void P_RegisterConceptPages()
{
    P_RegisterPageBuilder(page_id::Concept, PA_Concept);
    P_RegisterPageBuilder(page_id::ConceptSections, PA_FlueSections);
    P_RegisterPageBuilder(page_id::ConceptConnector, PA_ConnectorOptions);
}

void PA_FlueSections(TvxForm& form) { PA_ConceptSections(form); }
void PA_ConnectorOptions(TvxForm& form) { PA_ConceptConnector(form); }

void P_RegisterConceptAccessoryPages()
{
    P_RegisterConceptPages();
    P_RegisterAccessoryPages();
    P_RegisterFanPages();
}
