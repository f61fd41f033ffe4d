/*
 * Builds the connecting-piece product pages, from the assignment of sections to products through
 * maker, type and classification to the wall layers, and holds row callbacks that the geometry
 * pages use too. A page resolves its item from the selected letter and stores it in CurrentAKItem,
 * through which the callbacks find the record in EDaten. It then brings derived values up to date
 * and adds its rows, handing y on by reference as the running position. Choosing a type fills many
 * fields at once and sets blink marks that the next build shows and clears. The check hung on
 * AfterPageCheck may fill missing section sides and ask for another build.
 */
#include "heaters/pages/connector_pages.h"
#include "core/values/value_ranges.h"

#include "calc/heaters/heater_limits.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/materials.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/environment/folders.h"
#include "core/ids/list_numbers.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/magnitude_and_sign.h"
#include "exchange/exchange_service.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/item_product_takeover.h"
#include "heaters/required_cross_section.h"
#include "heaters/pages/page_helpers.h"
#include "pages/result_invalidation.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "texts/captions/designations.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/set_overview.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/user_lists.h"

#include <algorithm>
#include <vector>

namespace {

using vx::heater_pages::kHighestCode;
using vx::heater_pages::no_connector_rows;

// The texts of the connecting-piece product pages, by their number in the
// text table.
namespace connector_text {
constexpr int Sections = 93;                  // Sections
constexpr int Note = 113;                     // Note
constexpr int Product = 355;                  // Product|Products
constexpr int Dimensions = 595;               // Dimensions
constexpr int UserList = 818;                 // User list
constexpr int MaterialDesignation = 854;      // Material designation
constexpr int ProductFilter = 867;            // Filter|Product filter
constexpr int Manufacturer = 1166;            // Manufacturer
constexpr int Favourites = 1171;              // Favourites
constexpr int FullList = 1172;                // Full list
constexpr int AddToTheList = 1188;            // Add to the list
constexpr int Information = 1253;             // Information
constexpr int JacketMaterial = 1269;          // Jacket material
constexpr int Category = 1300;                // Category|Category
constexpr int InnerCrossSection = 1364;       // Inner cross-section
constexpr int OuterCrossSection = 1365;       // Outer cross-section
constexpr int CounterFlowAirPath = 1524;      // Counter-flow air path
constexpr int Catalogue = 1902;               // Catalogue
constexpr int Roughness = 2028;               // Roughness
constexpr int AnnularGap = 2115;              // Annular gap
constexpr int TemperatureClass = 2370;        // Temperature class
constexpr int Type = 2420;                    // Type
constexpr int Overview = 2439;                // Overview|Overview
constexpr int ListToChooseFrom = 2538;        // List to choose from
constexpr int Resistance = 2654;              // Resistance
} // namespace connector_text

// The help topics (F1) of the rows.
namespace connector_help {
constexpr std::int32_t Category = 8012;
constexpr std::int32_t Manufacturer = 8020;
constexpr std::int32_t ListToChooseFrom = 8040;
constexpr std::int32_t Catalogue = 8041;
constexpr std::int32_t AddToTheList = 8042;
constexpr std::int32_t UserList = 8043;
constexpr std::int32_t Type = 8050;
constexpr std::int32_t ProductType = 8100;
constexpr std::int32_t SectionFlow = 8110;
constexpr std::int32_t Classification = 8120;
constexpr std::int32_t TemperatureClass = 8150;
constexpr std::int32_t MaterialDesignation = 8178;
constexpr std::int32_t WallKind = 8500;
constexpr std::int32_t JacketMaterial = 8512;
constexpr std::int32_t Roughness = 8550;
constexpr std::int32_t ProductKind = 8560;
} // namespace connector_help

// The selection lists of the rows.
namespace connector_list {
// the choice list that holds the user's favourites or a page's own lines
constexpr std::int32_t ChoiceList = 1;
// the makers of the product catalogue
constexpr std::int32_t Makers = 100000;
// the base of the list of one maker's types (base + 10 x maker number)
constexpr std::int32_t TypesOfMakerBase = 100001;
// These lists carry the same numbers as the help topics of their rows and are derived from them,
// so a change to one of those topics also moves the list.
constexpr std::int32_t MakerLists = connector_help::ListToChooseFrom;              // list 8040
constexpr std::int32_t Classifications = connector_help::Classification;           // list 8120
constexpr std::int32_t MaterialDesignations = connector_help::MaterialDesignation; // list 8178
constexpr std::int32_t WallKinds = connector_help::WallKind;                       // list 8500
constexpr std::int32_t JacketMaterials = connector_help::JacketMaterial;           // list 8512
constexpr std::int32_t Roughnesses = connector_help::Roughness;                    // list 8550
} // namespace connector_list

// The messages the pages show.
namespace connector_message {
constexpr std::int64_t NoFavouritesYet = 20160;       // "Your list of favourites holds no entries of your own yet. ..."
constexpr std::int64_t ChosenMakersOnly = 40030;      // "Only the connecting pieces of the chosen makers are ..."
constexpr std::int64_t ClassificationInner = 40515;   // "The classification applies to the inner cross-section."
constexpr std::int64_t ClassificationOuter = 40516;   // "The classification applies to the outer cross-section."
constexpr std::int64_t ClassificationProduct = 40517; // "The classification applies to the product's cross-section."
} // namespace connector_message

// The index is clamped, not rejected: -1 leads to item 0 and 200 to item 95. A caller always gets
// an existing record, though not necessarily one of a connecting piece.
TAKManE& item_of(int a) { return EDaten.AKManE[std::clamp(a, 0, 95)]; }

// Letters of the sections that share product item a. Product sets and geometry sets are separate
// lists, so the same section can belong to items with different numbers in each.
std::string set_letters(int a)
{
    std::string letters;
    if (vx::flue_items::connector(a)) P_VManSetLetters(a, letters);
    return letters;
}

std::vector<TValueRec> fill_records(const AKFieldTable& fields) { return f_AKFillRecords(fields); }

// A second build asked for by the filling shows the blink marks of the
// first build once more.
bool keep_blink_marks(bool filled)
{
    // When nothing was filled there is no second build, and the marks stay cleared. Otherwise they
    // are restored from the copies that connector_maker_and_type_rows saved before it cleared
    // them; the true passed back asks for that build.
    if (!filled) return false;
    ApprovalButtonsBlink = vx::gApprovalRows.SavedApprovalBlink;
    PortalInfoBlink = vx::gApprovalRows.SavedPortalBlink;
    return true;
}

// Page 86 is built after the product page that hangs below it, so its check
// is the one that runs: it covers the product page's item too.
bool fill_missing_sides_of_page(double)
{
    bool any = false;
    // Sets 1 to 62 map to items 34 to 95, hence the clamp. The call stands to the left of "|| any"
    // on purpose: the other way round, the first set that was filled would stop the remaining ones
    // from being checked.
    for (int n = 1; n <= std::clamp(EDaten.E2B.VManEN, 0, 62); ++n) any = f_FillMissingQSDims(n + 33) || any;
    return keep_blink_marks(any);
}

// The check for a product page that stands alone. It looks at the current item only, while the
// overview page has to go through its whole list of sets.
bool fill_missing_sides_of_item(double) { return keep_blink_marks(f_FillMissingQSDims(CurrentAKItem)); }

// The classification descriptors of the catalogue copy: which norm the
// product is classified after and the designation's lead text. The pages
// edit none of them (the classification's section is edited on page 90 and
// stays), so the copy never overwrites an input.
void copy_classification_from_catalogue(int a)
{
    // Only a catalogue product has a catalogue copy to take them from.
    if (a < 0 || a > 95 || !f_AKManHasMakerType(a)) return;
    const TAKManE& h = EDaten.AKManH[a];
    TAKManE& e = EDaten.AKManE[a];
    e.Klassifiz = h.Klassifiz;
    e.KlassifizTeil = h.KlassifizTeil;
    e.KlassifizVorspann = h.KlassifizVorspann;
}

// Adapters for the speed buttons: their click handler receives the button, whereas the row
// callbacks take no argument.
void show_maker_info_button(TDatSB&) { P_ShowMakerInfo(); }
void show_type_info_button(TDatSB&) { P_ShowTypeInfo(); }

} // namespace

// Turns a field table into the list of records a selection row fills from the columns of the
// chosen line. The position in the list is the column number, so gaps must be kept and only the
// empty tail is dropped.
std::vector<TValueRec> f_AKFillRecords(const AKFieldTable& fields)
{
    // Finds the last used column of 0..80. If columns 0 and 2 are used, last is 2 and the list
    // becomes field 0, the free column, field 2 and the closing null. With no used column it holds
    // the null alone.
    int last = -1;
    for (int i = 0; i <= 80; ++i)
        if (!std::holds_alternative<std::monostate>(fields[i])) last = i;
    std::vector<TValueRec> fill;
    for (int i = 0; i <= last; ++i) {
        const TValueRef& f = fields[i];
        if (auto* z = std::get_if<TZahl*>(&f)) fill.emplace_back(*z);
        else if (auto* a = std::get_if<TAuswahl*>(&f)) fill.emplace_back(*a);
        else if (auto* c = std::get_if<TAuswahlCode*>(&f)) fill.emplace_back(*c);
        else if (auto* s = std::get_if<TString*>(&f)) fill.emplace_back(*s);
        else fill.emplace_back(&vx::gConnectorPages.FreeColumn);
    }
    // The null entry marks the end of the list and has to stay last.
    fill.emplace_back(nullptr);
    return fill;
}

// ---- shared callbacks -------------------------------------------------------------

void P_ClearModuleResults1() { P_ClearModuleResults(true); }

// The list is normalised before the results are cleared. The number 86 picks the list of the
// product sets; the geometry sets have their own callback below with 94.
void P_NormalizeVManAndRefresh()
{
    P_NormalizeE2BList(86, f_E2BCurrentSet());
    P_ClearModuleResults1();
}

void P_NormalizeVGeoAndRefresh()
{
    P_NormalizeE2BList(94, f_E2BCurrentSet());
    P_ClearModuleResults1();
}

// A new category changes what the product may be, so the item's product data is adjusted first and
// the results that were based on it are dropped afterwards.
void P_OnKategorieChanged()
{
    P_AKProductChanged(CurrentAKItem);
    P_ClearModuleResults1();
}

// Types belong to a maker, so a new maker clears the product of the item instead of carrying the
// old type along.
void P_OnHerstellerChanged()
{
    P_AKProductCleared(CurrentAKItem);
    P_ClearModuleResults1();
}

// Takes the chosen catalogue product over into the item, then sets both blink marks. They are
// shown by the next build of the maker and type rows, which clears them again, so that the keys
// blink after a choice and not on each later visit.
void P_OnTypChosen()
{
    P_AKProductTakeOver(CurrentAKItem);
    ApprovalButtonsBlink = true;
    PortalInfoBlink = true;
    P_ClearModuleResults1();
}

void P_OnInnerSectionChanged()
{
    P_SyncAKManSelections(CurrentAKItem, false);
    P_ClearModuleResults1();
}

void P_OnOuterSectionChanged() { P_OnInnerSectionChanged(); }

// Joins the edited magnitude and direction into the signed rise H. If the rise exceeds the length,
// L grows with it unless bit 1 of its state is set: HX = 3, HXFak = -1 and L = 2 give H = -3 and L
// = 3. The dependent lengths are balanced after that, as they need the final L.
void P_AKGeoHXChanged()
{
    const int a = CurrentAKItem;
    if (a < 0 || a > 95) return;
    TAKGeoE& g = EDaten.AKGeoE[a];
    P_NumberFromMagnitudeAndSign(g.H, g.HX, g.HXFak);
    if (f_RealGT(g.HX.Value, g.L.Value) && !f_HasBits(g.L.State, 1)) g.L.Value = g.HX.Value;
    P_AKGeoSyncLengths(a, "H");
    P_ClearModuleResults1();
}

// The dependent values are updated first. If the chosen row carries extra information it is then
// shown in a message, and the results are cleared in either case.
void P_OnFittingCountChanged()
{
    P_AKGeoSyncWidths(CurrentAKItem, "W");
    if (!ChosenRowExtraInfo.empty())
        f_MeldTextOK(1, f_Text1(st[connector_text::Resistance]), ChosenRowExtraInfo, "", {});
    P_ClearModuleResults1();
}

// Turning the sign of HXFak is not enough: the page derives the direction from H when it is
// rebuilt, so P_AKGeoHXChanged must write the new sign into H before the refresh. Without it the
// refreshed page would show the old direction again.
void P_FlipHXDirection()
{
    const int a = CurrentAKItem;
    if (a < 0 || a > 95) return;
    TAuswahl& s = EDaten.AKGeoE[a].HXFak;
    s.Code = -s.Code;
    P_AKGeoHXChanged();
    P_RefreshPage(false, nullptr);
}

// Switches the code between 0 and 1. It changes only how the page is shown, so the page is
// refreshed and the results are kept.
void P_ToggleAlterSystemKlass1()
{
    CommonData0.AlterSystemKlass[1].Code = 1 - CommonData0.AlterSystemKlass[1].Code;
    P_RefreshPage(false, nullptr);
}

// 3 - code swaps 1 (lengths) and 2 (fractions). A start value of 0 would give 3 and then swing
// between the two, so the code has to be 1 or 2 beforehand. The results stay, since no zone value
// is changed.
void P_ToggleObfLenAnt()
{
    CommonData0.AlterAKObfLenAnt.Code = 3 - CommonData0.AlterAKObfLenAnt.Code;
    P_RefreshPage(false, nullptr);
}

void P_GotoFavouritesPage() { P_GotoPage(page_id::ConnectorUserList); }
void P_GotoFilterPage() { P_GotoPage(page_id::ConnectorFilter); }

void P_ShowMakerInfo()
{
    const TAKManE& p = item_of(CurrentAKItem);
    P_ShowInfoTemplate600('V', p.HerstInfo.Text, p.HerstZusInfo.Text);
}

void P_ShowTypeInfo()
{
    const TAKManE& p = item_of(CurrentAKItem);
    P_ShowFieldHelp(8050, p.TypInfo.Text, p.HerstInfo.Text);
}

std::string P_CurrentItemAirCode()
{
    std::string code;
    P_ItemAirCode(CurrentAKItem, code);
    return code;
}

// Builds the filter of the type list from the air code of the item. A code containing '2' lifts
// the restriction, so "12" gives "V", while "1" gives "V1".
std::string P_TypeFilterCode()
{
    const std::string air = P_CurrentItemAirCode();
    return air.find('2') != std::string::npos ? std::string("V") : "V" + air;
}

std::string P_MakerFilterCode() { return "V"; }

// Makers only: the none and other rows have no place in a list to copy from.
void P_FillMakerList() { P_FillWorkingList({100000}, "", "", false); }

// Loads the user's file into the choice list, with or without the fixed none and other rows. The
// hint is given only if the file was loaded; a failed load stays silent here.
void P_LoadFavourites(bool hint, bool withNone, bool withOther)
{
    const bool loaded = f_LoadChoiceFile(f_UserPath("User_VER.csv"), false, withNone, withOther);
    // The fixed rows (none, other, separator) make three lines: a list of no
    // more than those holds no favourite.
    if (hint && loaded && AwWorkList.size() <= 3)
        P_SetMeldById(1, f_Text1(st[connector_text::Favourites]), connector_message::NoFavouritesYet);
}

// Two variants for two uses: the maker row of the product page offers the fixed rows and explains
// an empty list, while the favourites list of page 88 shows the entries alone and without a
// message.
void P_LoadFavouritesWithHint() { P_LoadFavourites(true, true, true); }
void P_LoadFavouritesQuiet() { P_LoadFavourites(false, false, false); }

void P_CopyToFavourites()
{
    // The two list rows are found through the address of the selection each was built with. Page
    // 88 adds the copy button only in the mode in which it builds both lists.
    TMV* catalogue = f_FindElement(&CatalogueListSel);
    TMV* favourites = f_FindElement(&FavouritesListSel);
    P_CopyToUserList(catalogue, favourites, user_list::Connectors, "User_VER.csv");
}

// Same order as for the geometry item: the set holding the selected letter, then the current item
// if it is a connecting piece, then item 34, the first set. The result is thus always usable as a
// connecting-piece item.
int f_ConnectorItemOfSelection()
{
    const std::int32_t a = SelectedElement >= 0 ? f_VManSetOfLetter(SelectedElement) : -1;
    if (vx::flue_items::connector(a)) return a;
    return vx::flue_items::connector(CurrentAKItem) ? CurrentAKItem : 34;
}

std::string P_AKManInfoText(int a)
{
    if (a < 0 || a > 95) return {};
    const TAKManE& p = EDaten.AKManE[a];
    // Works on a copy of the category: the code is normalised for the text only, and describing an
    // item must not change its record.
    TAuswahl category = p.Kategorie;
    category.Code = f_SKatNormCode(category.Code);
    std::string designation;
    f_Designation(a, designation);
    // Four lines: category, maker with type, flue cross-section and designation. The section is
    // the one that carries the flue gas, which need not be section 1.
    return f_AuswahlText(category, TAwlIds{8012}) + "\r\n" + f_CatalogueNameInLanguage(p.Hersteller.Text) + " " + f_CatalogueNameInLanguage(p.Typ.Text) + "\r\n" +
           f_ProductSectionText(1, f_AKManFlueSection(a), a) + "\r\n" + designation;
}

// ---- page 86 -----------------------------------------------------------------------

std::int32_t P_ConnectorOverviewHead(TvxForm& form, std::int32_t viewText)
{
    // Sets up page, navigation, title and headings for both overviews and returns the position at
    // which the caller's rows begin. The caller decides by the text number whether products or
    // geometries are named.
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    // The products and the geometry each have their overview: the title and
    // the heading over the sets' descriptions name which one.
    const std::string view = f_Text2(st[viewText]);
    PageCaptionOverride =
        f_Text2(f_CapConnectorSections()) + " " + view + " - " + f_Text2(st[connector_text::Overview]);
    P_HeadingWithRule(&form, y, st[connector_text::Sections], view);
    return y;
}

void PA_VerbProductAssignment(TvxForm& form)
{
    std::int32_t y = P_ConnectorOverviewHead(form, kProductsText);
    // The letters of a set stand under the heading "Abschnitte": a caption
    // "Wert" before them would say nothing.
    P_SetOverviewRows(form, y, 3,
                      {.Sets = vx::e2b_sets(EDaten.E2B.VManES), .Count = EDaten.E2B.VManEN, .InfoId = 2840,
                       .OnCommit = P_NormalizeVManAndRefresh, .LinkedPage = page_id::ConnectorProduct,
                       .Describe = [](std::int32_t s) { return P_AKManInfoText(s + 33); },
                       .FirstItemIsArgument = true, .Caption = ""});
    // Set after the rows, and so after the check of a product page built earlier in the same pass;
    // the last one assigned is the one that runs.
    AfterPageCheck = fill_missing_sides_of_page;
}

// ---- page 87 -----------------------------------------------------------------------

namespace {

// The maker and type rows of a connecting piece's flue section, with the
// info and approval keys beside them.
void connector_maker_and_type_rows(TvxForm& form, std::int32_t& y, std::int32_t x, int s, int a)
{
    TAKManE& p = EDaten.AKManE[a];
    // With the filter code 2 the type codes end at 10000000, which leaves the higher ones out of
    // the choice; otherwise they run up to the general highest code.
    const std::int32_t typeHigh = UserCfg.AKFilter[1].NurLieferbare.Code == 2 ? 10000000 : kHighestCode;
    ProductGroupList = P_ProductGroupList(1, a);
    // A non-empty group list restricts the makers. The favourites could hold makers outside the
    // group, so the catalogue is switched on, and a maker that is not allowed is replaced by the
    // first one that is.
    if (!ProductGroupList.empty()) {
        UserCfg.VerbHerListe.Code = 2;
        if (!f_ProductGroupAllowed(p.Hersteller.Code)) {
            p.Hersteller.Code = f_FirstProductGroup(1);
            p.UeNaHerNr.Code = f_FirstProductGroup(2);
            p.Hersteller.Text = f_AuswahlText(p.Hersteller, TAwlIds{100000});
            // The record holds the maker's code, but its information text has to be looked up: the
            // full maker list is loaded and the line whose first field equals the code is kept.
            // The old text is cleared beforehand so that it cannot survive a search without a
            // match.
            P_FillWorkingList({100000}, "", "", true);
            p.HerstInfo.Text.clear();
            for (const std::string& line : AwWorkList)
                if (f_SemiField(line, 1) == std::to_string(p.Hersteller.Code)) p.HerstInfo.Text = line;
            // The type came from the maker just replaced and would not be found in the new maker's
            // list.
            p.Typ.Code = 0;
            p.Typ.Text.clear();
        }
    }
    if (p.Hersteller.Code < 1) p.UeNaHerNr.Code = 0;
    // Code 2 shows all makers of the catalogue. Any other code takes the user's favourites, which
    // need P_LoadFavouritesWithHint to fill the choice list, whereas the catalogue has a list
    // number of its own.
    const bool catalogue = UserCfg.VerbHerListe.Code == 2;
    const std::int32_t makerY = y;
    // UeNaHerNr is filled together with the maker from the chosen line. It decides which type list
    // the next row opens, so a choice here has to reach both fields.
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[connector_text::Manufacturer], .Value = &p.Hersteller,
                 .InfoIds = {connector_help::Manufacturer},
                 .OnCommit = P_OnHerstellerChanged, .OnList = catalogue ? NoCallback : P_LoadFavouritesWithHint},
                {.LowestCode = -1, .HighestCode = kHighestCode,
                 .ListIds = {catalogue ? connector_list::Makers : connector_list::ChoiceList},
                 .OnExtra = P_GotoFavouritesPage,
                 .ExtraHint = st[catalogue ? connector_text::FullList : connector_text::Favourites],
                 .ExtraGlyph = catalogue ? "SB_F5ListeOri" : "SB_F5ListeFav",
                 .ListFilter = "#" + P_MakerFilterCode(), .FillRecs = {&p.UeNaHerNr}});
    // A maker without a number of its own in UeNaHerNr uses its maker code for the type list.
    // Maker 57 then opens list 100001 + 10 * 57 = 100571. This has to happen before the type row
    // is built.
    if (p.UeNaHerNr.Code == 0) p.UeNaHerNr.Code = p.Hersteller.Code;
    AKFieldTable fields;
    // Collects the fields a type choice writes, in column order. fill_records turns them into the
    // list for the type row, so that one choice fills the whole product.
    P_AKManFieldPtrs(a, s, f_AKManOuterSection(a), fields);
    const bool maker = p.Hersteller.Code >= 1;
    const std::int32_t typeY = y;
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[connector_text::Type], .Value = &p.Typ,
                 .InfoIds = {connector_help::Type}, .OnCommit = P_OnTypChosen},
                {.LowestCode = -1, .HighestCode = typeHigh,
                 .ListIds = {connector_list::TypesOfMakerBase + 10 * p.UeNaHerNr.Code},
                 .OnExtra = maker ? P_GotoFilterPage : NoCallback,
                 .ExtraHint = maker ? st[connector_text::ProductFilter] : "",
                 .ExtraGlyph = maker ? "SB_F5Filter" : "", .ListFilter = P_TypeFilterCode(),
                 .FillRecs = fill_records(fields)});
    const std::int32_t bx = form.TargetInnerWidth - 27;
    if (f_InfoTextsAvailable() && p.Hersteller.Code > 0)
        P_SpeedButton(&form, {.Top = makerY - 4, .Left = bx, .Glyph = "SB_Info",
                              .Hint = st[connector_text::Information],
                              .OnClick = show_maker_info_button});
    if (f_InfoTextsAvailable() && p.Typ.Code > 0 && !p.TypInfo.Text.empty()) {
        // Four slashes become two line breaks further down, which puts an empty line between the
        // heading and the text. The slashes are replaced only after the text references were
        // expanded, so those inside an expanded text are covered too.
        std::string hint = st[connector_text::Information] + "////" + p.TypZusInfo.Text;
        std::string expanded;
        f_ExpandTextRefs(hint, false, expanded);
        // Two characters are replaced by two, so the length is unchanged and the search can go on
        // from the same position without meeting the replaced place again.
        for (std::size_t q = expanded.find("//"); q != std::string::npos; q = expanded.find("//", q))
            expanded.replace(q, 2, "\r\n");
        // The portal picture needs both a filter text and a known key; without either the plain
        // information picture is shown, and the button never blinks.
        const bool portal = !p.PortalFilter.Text.empty() && f_PortalKeyKnown(p.PortalFilter.Text);
        P_SpeedButton(&form, {.Top = typeY - 2, .Left = bx, .Glyph = portal ? "SB_InfoPortal" : "SB_Info",
                              .Hint = expanded, .OnClick = show_type_info_button,
                              .Blink = static_cast<std::uint8_t>(portal && PortalInfoBlink ? 1 : 0)});
    }
    std::int32_t dx = bx - 27;
    f_AddApprovalButtons(&form, a, dx, typeY - 4);
    // The marks are saved first and cleared afterwards, once the buttons that show them exist.
    // keep_blink_marks needs the saved copies when the page is built a second time straight away;
    // the clearing makes the marks last for one build.
    vx::gApprovalRows.SavedApprovalBlink = ApprovalButtonsBlink;
    vx::gApprovalRows.SavedPortalBlink = PortalInfoBlink;
    ApprovalButtonsBlink = false;
    PortalInfoBlink = false;
}

} // namespace

void P_ConnectorProductBlock(TvxForm& form, std::int32_t& y, std::int32_t x, int mode, int s, int a)
{
    (void)mode;
    // Outside the connecting pieces or sections 1 and 2 the block adds nothing and leaves y as it
    // was, which also protects the array accesses below.
    if (!vx::flue_items::connector(a) || s < 1 || s > 2) return;
    TAKManE& p = EDaten.AKManE[a];
    // Conductivities and roughness depend on the chosen materials, so they are updated before the
    // rows and window texts read them.
    P_AKManUpdateLayerLambdas(a, s, false);
    P_AKManAutoRoughness(a, s);
    // Only the section that carries the flue gas gets the maker, type and product type rows. A
    // product with two sections is therefore chosen once, though this block is built for each of
    // them.
    const bool flue = s == f_AKManFlueSection(a);
    if (flue) connector_maker_and_type_rows(form, y, x, s, a);

    TQuerschnittE& q = p.QS[s];
    AKFieldTable partFields;
    P_AKManPartFieldPtrs(a, s, f_AKManOuterSection(a), partFields);
    // P_AKManDANr delivers the number of the list that suits the design of this section; the
    // cross-section rows use the code as their list number.
    TAuswahl design;
    P_AKManDANr(a, s, design);
    P_AddQSRows(&form, y,
                {.Item = a, .Section = s, .Column = x, .Record = &q,
                 .Sides = {f_SectionRowDefaultValue(a, s), f_SectionRowSecondDefault(a, s), f_SectionRowLowerLimit(a),
                           f_SectionRowUpperLimit(a)},
                 .ListIds = {design.Code}, .KindLetters = flue ? "I" : "A", .Governed = fill_records(partFields),
                 .OnCommit = flue ? P_OnInnerSectionChanged : P_OnOuterSectionChanged, .MultiFlue = f_AllowMFZ()});

    // Section 1 leads to page 91 and section 2 to page 92. These numbers have to agree with the
    // page ids under which the two wall pages are registered.
    P_RowWindow(&form, y, x,
                {.Layout = "N.X1", .Caption = f_SectionFlowText(a, s, true), .InfoIds = {connector_help::SectionFlow},
                 .OnCommit = P_ClearModuleResults1},
                {.LinkedPage = static_cast<std::uint8_t>(s == 1 ? 91 : 92), .WindowText = f_NodeTextShort(1, a, s)});
    if (flue) {
        std::string designation;
        f_Designation(a, designation);
        P_RowWindow(&form, y, x,
                    {.Layout = "N.X1", .Caption = f_ProductTypeCaption1(1), .InfoIds = {connector_help::ProductType},
                     .OnCommit = P_ClearModuleResults1},
                    {.LinkedPage = page_id::ConnectorProductData,
                     .WindowText = designation.empty() ? f_TextNotStated() : designation});
    }
    if (s == 1 && f_AKManIsShaftWithPipe(a)) {
        P_SeparatorRow(&form, y, x);
        // The gap is rounded to four decimals before the comparison, so that computing noise at
        // the limit raises no warning: 0.00996 becomes 0.01 and passes, 0.0098 is marked. The
        // warning picture appears for the two material codes tested; the value itself is shown in
        // each case.
        const double gap = f_RoundDecimals(4, f_AKManAnnularGap(a));
        if ((p.RiSpaMatE.Code == 520 || p.RiSpaMatE.Code == 530) && f_RealLT(gap, 0.01)) {
            std::int32_t px = 10;
            P_AddPicture(&form, px, y - 4, 23, 23, "Achtung1",
                         f_Text1(st[connector_text::Note]) + " " + f_Text1(st[connector_text::AnnularGap]), true,
                         vx::widgets::clNone);
        }
        P_LabelLeftRight(&form, y, x, st[connector_text::AnnularGap], f_FmtValueUnit(1, 3, gap));
    }
}

void P_ConnectorProductPage(TvxForm& form, std::int32_t x, int mode)
{
    // Marks the approval rows as being built. Each way out of the function has to reset the flag,
    // so an added early return needs the same line.
    vx::gApprovalRows.Building = true;
    const int a = f_ConnectorItemOfSelection();
    CurrentAKItem = a;
    TAKManE& p = EDaten.AKManE[a];
    const bool uses1 = f_AKManUsesSection(a, 1), uses2 = f_AKManUsesSection(a, 2);
    // The letters of the sections whose annular gap serves as an air path. Whether this string is
    // empty decides below which heading and which block section 2 receives.
    std::string gapLetters;
    P_VManAirGapLetters(a, gapLetters);
    const std::string letters = set_letters(a);
    PageCaptionOverride = f_VerTitle(a, f_AKManFlueSection(a), f_Text1(st[connector_text::Product]), letters);
    // Comes before the rows and window texts, which show the designation that depends on these
    // descriptors.
    copy_classification_from_catalogue(a);
    std::int32_t band = 26;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        vx::gApprovalRows.Building = false;
        return;
    }
    // The selections and the number of flues are put in order before any row points into the
    // record. The category code is normalised too, so that the category row can find it in its
    // list.
    P_SyncAKManSelections(a, true);
    P_AKManMatchFlueCounts(a, true);
    p.Kategorie.Code = f_SKatNormCode(p.Kategorie.Code);
    P_RowSelect(&form, y, x,
                {.Layout = "N.X2", .Caption = st[connector_text::Category], .Value = &p.Kategorie,
                 .InfoIds = {connector_help::Category},
                 .OnCommit = P_OnKategorieChanged},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {f_AwlId8012()},
                 .ListFilter = P_CurrentItemAirCode()});
    std::int32_t px = 10;
    const std::string categoryText = f_AuswahlText(p.Kategorie, TAwlIds{f_AwlId8012()});
    // The pictures stand in the left band, one beside the other.
    P_AddPicture(&form, px, 12, 23, 23, f_SystemCategoryPicName(p.Kategorie.Code), categoryText, true,
                 vx::widgets::clNone);
    P_AddPicture(&form, px, 12, 23, 23, f_MoistureClassPicName(p.FU.Code), f_AuswahlText(p.FU, TAwlIds{8152}),
                 true, vx::widgets::clNone);
    P_AddPicture(&form, px, 12, 23, 23, f_PressureClassPicName(p.NPH.Code),
                 f_AuswahlText(p.NPH, TAwlIds{f_TextId8130()}), true, vx::widgets::clNone);
    // Inside the assignment page the product rows share the room with the list of sets, so the
    // half rows of spacing are saved there.
    const bool onAssignment = f_PageOnE2BForm(form.PageNo);
    // Section 1 is shown if the item uses it, and also whenever some section has an air gap,
    // because the counter-flow block below belongs to a product with an inner part.
    if (uses1 || !gapLetters.empty()) {
        P_SeparatorRow(&form, y, x);
        if (!onAssignment) P_HalfRow(y);
        if (f_AKManTwoSections(a)) P_HeadingLeft(&form, y, x, f_VerKindText(a, 1, false));
        P_ConnectorProductBlock(form, y, x, mode, 1, a);
    }
    // Section 2 is built at most once. Without gap letters it is a section like the first, shown
    // if the item uses it; with gap letters it appears as the counter-flow air path even if uses2
    // is false; with neither it is left out.
    if (uses2 && gapLetters.empty()) {
        P_SeparatorRow(&form, y, x);
        if (!onAssignment) P_HalfRow(y);
        if (f_AKManTwoSections(a)) P_HeadingLeft(&form, y, x, f_VerKindText(a, 2, false));
        P_ConnectorProductBlock(form, y, x, mode, 2, a);
    } else if (!gapLetters.empty()) {
        P_SeparatorRow(&form, y, x);
        // The sections concerned are named only if the air path applies to part of the set. If it
        // applies to all letters, the page title already lists them.
        if (gapLetters != letters)
            P_LabelRight(&form, y, x, f_TextFixed919() + " " + f_VerSectionTitle(gapLetters, 1, ""));
        P_HeadingLeft(&form, y, x, st[connector_text::CounterFlowAirPath]);
        P_ConnectorProductBlock(form, y, x, mode, 2, a);
    }
    if (f_HasDesignation(a)) {
        // Keeps the last row near the lower edge, four lines above it. If the rows above reach
        // further down than that, the running position wins and the row follows them.
        y = std::max(y, form.TargetClientHeight - 4 * f_LineHeight());
        P_SeparatorRow(&form, y, x);
        P_QuarterRow(y);
        P_RowWindow(&form, y, x,
                    {.Layout = "N.X1", .Caption = f_ProductTypeCaption2(1), .InfoIds = {connector_help::ProductKind}},
                    {.LinkedPage = page_id::ConnectorThermalResistance, .WindowText = f_DesignationAllNorms(a)});
    }
    AfterPageCheck = fill_missing_sides_of_item;
    vx::gApprovalRows.Building = false;
}

void PA_VerbProduct(TvxForm& form) { P_ConnectorProductPage(form, 16, -1); }

// ---- page 88 -----------------------------------------------------------------------

void PA_VerbUserList(TvxForm& form)
{
    std::int32_t y = f_LineHeight();
    const std::int32_t x = 12;
    std::int32_t band = 25;
    P_PageGeometry(form, -1, -1, 60, -1, band, true);
    // Tells the page switch which file the lists of this page belong to. It is the same user file
    // that the load and copy functions of the favourites use.
    vx::gPageSwitch.UserListFile = f_UserPath("User_VER.csv");
    CatalogueListSel.State = 129;
    UserCfg.VerbHerListe.State = 0;
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[connector_text::ListToChooseFrom], .Value = &UserCfg.VerbHerListe,
                 .InfoIds = {connector_help::ListToChooseFrom}},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {connector_list::MakerLists}});
    // Code 3 is the editing mode: the catalogue is reduced to a fixed height so that the button
    // and the user's own list fit below it. In other modes the catalogue list takes the rest of
    // the page.
    const bool editor = UserCfg.VerbHerListe.Code == 3;
    std::int32_t height = 100;
    if (editor) {
        P_LabelRight(&form, y, x, f_MeldText(connector_message::ChosenMakersOnly));
        P_SeparatorRow(&form, y, x);
    } else {
        P_SeparatorRow(&form, y, x);
        // Leaves one and a half lines free at the bottom: with a client height of 400, y = 120 and
        // a line height of 18 the list gets 400 - 120 - 27 = 253. The minimum of 40 keeps it
        // usable on a very low window.
        height = std::max(form.TargetClientHeight - y - 3 * f_LineHeight() / 2, 40);
    }
    // The lists are filled by their own procedures each time they show.
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, x,
              {.Layout = "N.X1", .Caption = st[connector_text::Catalogue], .Value = &CatalogueListSel,
               .InfoIds = {connector_help::Catalogue}, .OnList = P_FillMakerList},
              {.Height = height, .ListIds = {connector_list::ChoiceList}, .ListFilter = "V"});
    if (!editor) return;
    P_RowButton(&form, y, x,
                {.Layout = "N.P26", .Caption = st[connector_text::AddToTheList],
                 .InfoIds = {connector_help::AddToTheList}},
                {.Height = 17, .OnExecute = P_CopyToFavourites, .Glyph = "SB_UeNaUnten"});
    // Both requests are set again for the second list. The catalogue and the favourites share the
    // number of the choice list, so each has to be filled by its own OnList procedure and must not
    // show what the other loaded.
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, x,
              {.Layout = "N.X1", .Caption = st[connector_text::UserList], .Value = &FavouritesListSel,
               .InfoIds = {connector_help::UserList}, .OnList = P_LoadFavouritesQuiet},
              {.Height = std::max(form.TargetClientHeight - y - 3 * f_LineHeight() / 2, 40),
               .ListIds = {connector_list::ChoiceList}});
}

// ---- page 89 -----------------------------------------------------------------------

void PA_VerbProductFilter(TvxForm& form)
{
    CurrentAKItem = f_ConnectorItemOfSelection();
    P_AddProductFilterRows(form, 1);
}

// ---- page 90 -----------------------------------------------------------------------

int f_ClassificationNorm(int a)
{
    // Chooses the classification scheme. Without a designation norm it is -3; otherwise the
    // material of the first layer of the flue section decides: code 150 gives 12, 250 gives 10,
    // 350 gives 11, and a code outside 110..399 gives -2.
    if (!f_HasDesignationNorm(a)) return -3;
    const int s = f_AKManFlueSection(a);
    const std::int32_t m = EDaten.AKManE[std::clamp(a, 0, 95)].Schicht(s, 1).Mat.Code;
    if (m >= 110 && m <= 199) return 12;
    if (m >= 200 && m <= 299) return 10;
    if (m >= 300 && m <= 399) return 11;
    return -2;
}

// The input elements for a scheme, in the order in which they appear on page 90. Each number is a
// case of classification_element; a -1 inside a list is a gap between rows and has nothing to do
// with the scheme number -1. An unknown scheme gives an empty list and so no rows.
std::string f_ClassificationElements(int norm)
{
    switch (norm) {
    case -3: return "1,2,5";
    case -2: return "1,2,5,6,-1,4,8,7";
    case -1: return "1,2,5,0,7";
    case 10: return "1,2,5,11,12,-1,4";
    case 11: return "1,2,5,6,-1,4,8";
    case 12: return "1,2,3,5,6,-1,4,-1,13,14,15";
    default: return "";
    }
}

namespace {

void classification_element(TvxForm& form, std::int32_t& y, std::int32_t x, TAKManE& p, int code)
{
    // Shared form of the selection rows. low is -1 where the list also offers entries below 1, and
    // 1 where a real class has to be chosen.
    auto select = [&](TAuswahl& v, std::int32_t caption, std::int32_t list, std::int32_t info, std::int32_t low) {
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = st[caption], .Value = &v, .InfoIds = {info},
                     .OnCommit = P_ClearModuleResults1},
                    {.LowestCode = low, .HighestCode = kHighestCode, .ListIds = {list}});
    };
    switch (code) {
    case 1: {
        // Keeps the position of the temperature row, because the label and the button added after
        // it belong on the same line.
        const std::int32_t top = y;
        P_RowReal(&form, y, x,
                  {.Layout = "N.R.E", .Caption = st[connector_text::TemperatureClass], .Value = &p.Tmax,
                   .InfoIds = {connector_help::TemperatureClass},
                   .OnCommit = P_ClearModuleResults1},
                  {.RangeLow = 273, .RangeHigh = 673, .MinValue = vx::range_min(vx::TRange::LayerMaxTemperature),
                   .MaxValue = vx::range_max(vx::TRange::LayerMaxTemperature),
                   .ListIds = {f_TextId8150ByRule()}});
        if (!f_IsIndustrial()) {
            std::int32_t ly = top;
            P_LabelRightPx(&form, ly, form.TargetInnerWidth - 120, st[connector_text::Dimensions]);
            P_SpeedButton(&form, {.Top = top - 4,
                                  .Glyph = CommonData0.AlterSystemKlass[1].Code != 0 ? "SB_DetailsAus" : "SB_Details",
                                  .Hint = st[connector_text::Dimensions],
                                  .OnClick = [](TDatSB&) { P_ToggleAlterSystemKlass1(); }});
        }
        break;
    }
    case 2: select(p.NPH, 681, f_TextId8130ByRule(), 8130, 1); break;
    // This element and element 12 stand for two rows each, so the number of tokens in a list is
    // not the number of rows on the page.
    case 4:
        select(p.RussB, 2133, 8174, 8174, -1);
        select(p.XC, 99, 8176, 8176, -1);
        break;
    case 5: select(p.FU, 1380, f_TextId8152ByRule(), 8152, 1); break;
    case 6: select(p.Korr, 1406, 8170, 8170, -1); break;
    case 8: select(p.XL, 854, 8178, 8178, -1); break;
    case 9: select(p.XC, 99, 8176, 8176, -1); break;
    case 11: select(p.XV, 2523, 8182, 8182, -1); break;
    case 12:
        select(p.XLMat, 1557, 8184, 8184, -1);
        select(p.XLDicke, 617, 8186, 8186, -1);
        break;
    case 13: select(p.XOrt, 1557, 8187, 8187, -1); break;
    case 14: select(p.XBrand, 1557, 8188, 8188, -1); break;
    case 15: select(p.XAussen, 1557, 8189, 8189, -1); break;
    case -1: P_HalfRow(y); break;
    // Numbers without a case, among them 0, 3 and 7, add no row. A token that cannot be read
    // becomes 0 and ends here as well.
    default: break;
    }
}

} // namespace

void PA_VerbProductData(TvxForm& form)
{
    vx::gApprovalRows.Building = true;
    const std::int32_t x = 16;
    std::int32_t band = 26;
    P_PageGeometry(form, -1, -1, 52, -1, band, true);
    const int a = f_ConnectorItemOfSelection();
    CurrentAKItem = a;
    TAKManE& p = EDaten.AKManE[a];
    PageCaptionOverride = f_VerTitle(a, f_AKManFlueSection(a), f_Text2(f_ProductTypeCaption1(1)), set_letters(a));
    std::int32_t y = 12;
    if (!f_HasVerbst()) {
        no_connector_rows(form, y, x);
        vx::gApprovalRows.Building = false;
        return;
    }
    P_SyncAKManSelections(a, true);
    std::int32_t px = 10;
    P_AddPicture(&form, px, 15, 23, 23, f_MoistureClassPicName(p.FU.Code), f_AuswahlText(p.FU, TAwlIds{8152}), true,
                 vx::widgets::clNone);
    P_AddPicture(&form, px, 15, 23, 23, f_PressureClassPicName(p.NPH.Code),
                 f_AuswahlText(p.NPH, TAwlIds{f_TextId8130()}), true, vx::widgets::clNone);
    const std::string caption = "[@F+]" + f_ProductTypeCaption1(1);
    // A choice between the sections makes sense only if the product has two and carries a
    // designation. In the other cases a label takes the row's place, with an empty text if there
    // is no designation.
    if (f_HasDesignation(a) && f_AKManTwoSections(a)) {
        // The note stays empty when the classification is assigned to neither section.
        std::string note;
        if (f_AKManKlassifizFuer1(a))
            note = f_Text1(st[connector_text::InnerCrossSection]) + "////" +
                   f_MeldText(connector_message::ClassificationInner);
        else if (f_AKManKlassifizFuer2(a))
            note = f_Text1(st[connector_text::OuterCrossSection]) + "////" +
                   f_MeldText(connector_message::ClassificationOuter);
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = caption, .Value = &p.KlassifizFuer,
                     .InfoIds = {connector_help::Classification}},
                    {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {connector_list::Classifications}});
        P_HalfRow(y);
        P_LabelRight(&form, y, x, note);
    } else {
        P_LabelLeftRight(&form, y, x, caption,
                         f_HasDesignation(a) ? f_MeldText(connector_message::ClassificationProduct) : std::string());
    }
    // The elements start at the fifth line at the earliest, so they stand at the same height
    // whether the choice with its note or the single label is above them.
    y = std::max(y, 5 * f_LineHeight());
    P_SeparatorRow(&form, y, x);
    std::string elements = f_ClassificationElements(f_ClassificationNorm(a));
    // f_CutToken takes the first token off the string, so the string gets shorter with each round
    // and the loop ends when it is used up.
    while (!elements.empty()) {
        const std::string token = f_CutToken(elements, ",");
        classification_element(form, y, x, p, f_StrToIntDef(token, 0));
    }
    // Composed from the current record at each build and shown below the inputs it results from;
    // without a designation the separator is left out too.
    std::string designation;
    f_Designation(a, designation);
    if (!designation.empty()) {
        P_SeparatorRow(&form, y, x);
        P_LabelLeftRight(&form, y, x, f_ProductTypeCaption1(1), designation);
    }
    if (!f_IsIndustrial()) {
        P_SeparatorRow(&form, y, x);
        P_AddApprovalRows(&form, a, x, y);
    }
    vx::gApprovalRows.Building = false;
}

// ---- pages 91 and 92 ----------------------------------------------------------------

void P_ConnectorWallPage(TvxForm& form, int a, int s)
{
    const std::int32_t x = 16;
    std::int32_t band = 14;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    CurrentAKItem = a;
    PageCaptionOverride = f_VerTitle(a, s, f_SectionFlowText(a, s, false), set_letters(a));
    std::int32_t y = 12;
    // Item and section are checked before the record is taken, because both index arrays below. An
    // unsuitable pair ends with the same rows as a missing connecting piece.
    if (!f_HasVerbst() || !vx::flue_items::connector(a) || s < 1 || s > 2) {
        no_connector_rows(form, y, x);
        return;
    }
    TAKManE& p = EDaten.AKManE[a];
    // The derived values are refreshed before the rows show them, in the order selections,
    // conductivities of the layers, roughness.
    P_SyncAKManSelections(a, true);
    P_AKManUpdateLayerLambdas(a, s, false);
    P_AKManAutoRoughness(a, s);
    // A change of the wall kind or of the jacket material makes the stored conductivities
    // outdated. Each section has its own reset, since the callback gets no argument that could
    // name the section.
    const TRowProc reset = s == 1 ? P_ResetLayerLambdasPart1 : P_ResetLayerLambdasPart2;
    std::int32_t px = 10;
    P_AddPicture(&form, px, 12, 23, 23, f_SMArtPicName(p.MArt[s].Code), f_AuswahlText(p.MArt[s], TAwlIds{8500}),
                 true, vx::widgets::clNone);
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = f_SectionFlowText(a, s, false), .Value = &p.MArt[s],
                 .InfoIds = {connector_help::WallKind},
                 .OnCommit = reset},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {connector_list::WallKinds}});
    P_NextRow(y);
    // Wall kind 1 is described by its layers alone, and their materials are filtered by the
    // moisture class: "VU" for code 2, otherwise "VN". The other kinds have no filter and get a
    // row for the jacket material in addition.
    if (p.MArt[s].Code == 1) {
        P_AddWallLayerRows(&form, y, x, x, a, s, std::string("V") + (p.FU.Code == 2 ? "U" : "N"),
                           P_ClearModuleResults1, false);
    } else {
        P_AddWallLayerRows(&form, y, x, x, a, s, "", P_ClearModuleResults1, false);
        // The jacket material is stored as the material of layer 1. Choosing it also fills the
        // roughness from the list, which the row below shows and which can still be overwritten
        // there.
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = st[connector_text::JacketMaterial], .Value = &p.Schicht(s, 1).Mat,
                     .InfoIds = {connector_help::JacketMaterial},
                     .OnCommit = reset},
                    {.LowestCode = 0, .HighestCode = kHighestCode, .ListIds = {connector_list::JacketMaterials},
                     .ListFilter = "1",
                     .FillRecs = {&p.IWRauh[s]}});
    }
    P_RowReal(&form, y, x,
              {.Layout = "N.R.E", .Caption = st[connector_text::Roughness], .Value = &p.IWRauh[s],
               .InfoIds = {connector_help::Roughness},
               .OnCommit = P_ClearModuleResults1},
              {.RangeLow = 0, .RangeHigh = 0.001, .MinValue = 0,
               .MaxValue = vx::value_range(vx::TRange::ConnectorRoughness).Max,
               .ListIds = {connector_list::Roughnesses}});
    if (f_IsSpecialProductCase(a, s)) {
        P_SeparatorRow(&form, y, x);
        P_RowSelect(&form, y, x,
                    {.Layout = "N.X1", .Caption = st[connector_text::MaterialDesignation], .Value = &p.XXL,
                     .InfoIds = {connector_help::MaterialDesignation}},
                    {.LowestCode = -1, .HighestCode = kHighestCode,
                     .ListIds = {connector_list::MaterialDesignations}});
    }
}

// Both wall pages share one body and differ in the section only: 1 for page 91, 2 for page 92.
void PA_VerbProduct91(TvxForm& form) { P_ConnectorWallPage(form, f_ConnectorItemOfSelection(), 1); }
void PA_VerbProduct92(TvxForm& form) { P_ConnectorWallPage(form, f_ConnectorItemOfSelection(), 2); }

// ---- page 93 -----------------------------------------------------------------------

void PA_VerbStamps(TvxForm& form)
{
    // The item is made current before the rows are added, as on the other pages, so that callbacks
    // and rows refer to the same product.
    CurrentAKItem = f_ConnectorItemOfSelection();
    P_AddStampRows(form, 1, CurrentAKItem);
}

void P_RegisterConnectorPages()
{
    // Ties each page id to its builder. The rows of the other pages open these pages by id through
    // LinkedPage, so an id used there needs an entry here.
    P_RegisterPageBuilder(page_id::ConnectorProductAssignment, PA_VerbProductAssignment);
    P_RegisterPageBuilder(page_id::ConnectorProduct, PA_VerbProduct);
    P_RegisterPageBuilder(page_id::ConnectorUserList, PA_VerbUserList);
    P_RegisterPageBuilder(page_id::ConnectorFilter, PA_VerbProductFilter);
    P_RegisterPageBuilder(page_id::ConnectorProductData, PA_VerbProductData);
    P_RegisterPageBuilder(page_id::ConnectorFlueGasPath, PA_VerbProduct91);
    P_RegisterPageBuilder(page_id::ConnectorAirPath, PA_VerbProduct92);
    P_RegisterPageBuilder(page_id::ConnectorThermalResistance, PA_VerbStamps);
    P_RegisterPageBuilder(page_id::ProductSectionInner, PA_ProductSectionInner);
    P_RegisterPageBuilder(page_id::ProductSectionOuter, PA_ProductSectionOuter);
}
