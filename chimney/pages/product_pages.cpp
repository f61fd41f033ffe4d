/*
 * Builds the product page of one chimney item and holds the callbacks of its rows.
 * P_ChimneyProductRows makes the item current, brings its record up to date and places the
 * category row, then hands each used part to P_ChimneyPartRows, which adds maker, type,
 * cross-section, links and annular gap. The callbacks take no item number and read CurrentAKItem,
 * so it must be set before any row is placed. Two building flags are raised while the rows are
 * placed and lowered at the end. The blink marks of a product take-over last for one build, with
 * fill_missing_dims restoring them for the rebuild after a filled dimension.
 */
#include "chimney/pages/product_pages.h"

#include "calc/heaters/heater_limits.h"
#include "calc/predicates/norm_options.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/air_gap_rules.h"
#include "chimney/pages/page_services.h"
#include "chimney/product_rules.h"
#include "chimney/product_upkeep.h"
#include "chimney/pages/page_helpers.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "heaters/pages/approval_rows.h"
#include "heaters/pages/connector_pages.h"
#include "heaters/pages/flue_product_rows.h"
#include "heaters/item_product_takeover.h"
#include "heaters/required_cross_section.h"
#include "modules/modules_service.h"
#include "shell/project/current_items.h"
#include "shell/editions/editions.h"
#include "shell/shell_service.h"
#include "texts/captions/designations.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/info/info_texts.h"
#include "texts/languages/languages.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/editor/pane_helpers.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

// The texts of the product pages, by their number in the text table.
namespace product_text {
constexpr int Note = 113;                    // Note
constexpr int Product = 355;                 // Product | Products
constexpr int Filter = 867;                  // Filter | Product filter
constexpr int Manufacturer = 1166;           // Manufacturer
constexpr int Favourites = 1171;             // Favourites
constexpr int FullList = 1172;               // Full list
constexpr int AnnularGapPressureRule = 1180; // Annular-gap pressure rule
constexpr int Information = 1253;            // Information
constexpr int Category = 1300;               // Category
constexpr int Designation = 1363;            // Designation
constexpr int AnnularGap = 2115;             // Annular gap
constexpr int Type = 2420;                   // Type
} // namespace product_text

// The help topics (F1) of the rows.
namespace product_help {
constexpr std::int32_t TypeInfo = 632;
constexpr std::int32_t Category = 8014;
constexpr std::int32_t Manufacturer = 8020;
constexpr std::int32_t Type = 8050;
constexpr std::int32_t Designation = 8100;
constexpr std::int32_t SectionCourse = 8110;
constexpr std::int32_t AnnularGap = 8540;
constexpr std::int32_t ThermalResistance = 8560;
} // namespace product_help

// The selection lists of the rows.
namespace product_list {
// list 1: the lines the row's list routine loads
constexpr std::int32_t LoadedProducts = 1;
constexpr std::int32_t PressureClasses = 8130;
constexpr std::int32_t AnnularGap = 8540;
constexpr std::int32_t Makers = 100000;
// the types of one maker list: base + 10 * list number
constexpr std::int32_t TypesOfMakerListBase = 100001;
} // namespace product_list

using vx::chimney_pages::kHighestCode;

constexpr std::int32_t kProductLabelColumn = 16;

// Gives an empty text for a number that is no chimney item, so P_SManSetLetters is not called with
// it.
std::string set_letters(int s)
{
    std::string letters;
    if (vx::flue_items::chimney(s)) P_SManSetLetters(s, letters);
    return letters;
}

// The classification descriptors of the catalogue copy (norm, part, lead
// text of the designation); no page edits them, so the copy overwrites no
// input. Only a catalogue product has a copy to take them from.
void copy_classification_from_catalogue(int a)
{
    // The number is checked first because it indexes both the catalogue copies and the working
    // records below.
    if (!vx::flue_items::chimney(a) || !f_AKManHasMakerType(a)) return;
    const TAKManE& h = EDaten.AKManH[a];
    TAKManE& e = EDaten.AKManE[a];
    e.Klassifiz = h.Klassifiz;
    e.KlassifizTeil = h.KlassifizTeil;
    e.KlassifizVorspann = h.KlassifizVorspann;
}

// The rebuild after a filled dimension shows the take-over marks of the
// first build once more.
bool fill_missing_dims(double)
{
    // When no dimension was filled the marks stay cleared and false is returned. Only a filled
    // dimension brings back the values that maker_and_type_rows saved before it cleared them.
    if (!f_FillMissingQSDims(CurrentAKItem)) return false;
    ApprovalButtonsBlink = vx::gApprovalRows.SavedApprovalBlink;
    PortalInfoBlink = vx::gApprovalRows.SavedPortalBlink;
    return true;
}

void show_maker_info_button(TDatSB&) { vx::sch::P_ShowMakerInfo(); }
void show_type_info_button(TDatSB&) { vx::sch::P_ShowTypeInfo(); }

// The category code is normalised before the letters are looked up, so the filter does not depend
// on the page having normalised the record first. The result flag is dropped because an empty text
// already says that there is no letter. The caller must have checked s.
std::string kategorie_letters(int s, int part)
{
    std::string letters;
    f_KategorieFilterLetter(f_SKatNormCode(EDaten.AKManE[s].Kategorie.Code), part, letters);
    return letters;
}

// The maker and type rows of the flue-carrying part, with the info and
// approval buttons beside them.
void maker_and_type_rows(TvxForm& form, std::int32_t& y, std::int32_t x, int s, int part)
{
    TAKManE& p = EDaten.AKManE[s];
    // The marks live until the end of this build; a rebuild the dimension
    // fill asks for gets them back.
    vx::gApprovalRows.SavedApprovalBlink = ApprovalButtonsBlink;
    vx::gApprovalRows.SavedPortalBlink = PortalInfoBlink;
    // Clears the state left by the previous build. The branches below set 129 again only where the
    // maker is still fixed, so without this reset the row would keep that state after the reason
    // had gone.
    p.Hersteller.State = 0;
    // Opening the user list is the default for the extra button. It is replaced by NoCallback
    // below when a product group list or an edition maker decides the maker.
    TRowProc makerAction = P_OpenUserSchListPage;
    std::int32_t m = 0;
    ProductGroupList = P_ProductGroupList(2, s);
    if (!ProductGroupList.empty()) {
        // A product group list forces the catalogue list, because the flag further down reads this
        // code to choose between the catalogue and the user's own list.
        UserCfg.SchoHerListe.Code = 2;
        // A maker outside the groups is replaced by the first allowed one. Code, list number, name
        // and info text are replaced together, and the type is emptied because it belonged to the
        // former maker.
        if (!f_ProductGroupAllowed(p.Hersteller.Code)) {
            p.Hersteller.Code = f_FirstProductGroup(1);
            p.UeNaHerNr.Code = f_FirstProductGroup(2);
            p.Hersteller.Text = f_AuswahlText(p.Hersteller, TAwlIds{product_list::Makers});
            P_CatalogueTextOfValue(TAwlIds{product_list::Makers}, p.Hersteller.Code, p.HerstInfo.Text);
            p.Typ.Code = 0;
            p.Typ.Text.clear();
        }
        makerAction = NoCallback;
    } else {
        // The edition maker is asked for only without a product group list, so m stays 0 whenever
        // groups are in force and the two rules never compete.
        m = f_EditionMaker("S");
    }
    // Without a maker an old list number must not survive, or the type row would still offer the
    // types of the former maker.
    if (p.Hersteller.Code <= 0) p.UeNaHerNr.Code = 0;
    // An edition maker is filled in only where the maker name is blank. A name that is already
    // there stays, although its row gets state 129 as well.
    if (m > 0) {
        p.Hersteller.State = 129;
        if (vx::trim_blanks(p.Hersteller.Text).empty()) {
            p.Hersteller.Code = m;
            p.Hersteller.Text = f_AuswahlText(p.Hersteller, TAwlIds{product_list::Makers});
            P_CatalogueTextOfValue(TAwlIds{product_list::Makers}, m, p.HerstInfo.Text);
            // The type list number comes from the catalogue line of the maker. If that gives
            // nothing above 0, the maker number itself is used.
            const std::int32_t code = f_CatalogueCodeOfValue(TAwlIds{product_list::Makers}, m);
            p.UeNaHerNr.Code = code > 0 ? code : m;
        }
        // The type row gets state 0 only while the record really holds the edition's maker. For
        // another maker it gets 129 like the maker row.
        p.Typ.State = p.Hersteller.Code == m ? 0 : 129;
        makerAction = NoCallback;
    }
    // The group list decides last. A text with "//" sets the maker state back to 0, another
    // non-empty text sets 129, and an empty one leaves what the edition branch has set.
    ProductGroupList = P_ProductGroupList(2, s);
    if (ProductGroupList.find("//") != std::string::npos) p.Hersteller.State = 0;
    else if (!ProductGroupList.empty()) p.Hersteller.State = 129;

    // An edition maker forces the catalogue even if the user's setting asks for the own list. With
    // m above 0 and a setting of 1 the row therefore still uses list 100000, not list 1.
    const bool catalogue = UserCfg.SchoHerListe.Code == 2 || m > 0;
    // Placing the row moves y on, so the row's own height is kept here for the info button added
    // later.
    const std::int32_t makerY = y;
    // In catalogue mode the list needs no loading and the extra button runs makerAction, which may
    // do nothing. In the other mode P_LoadUserSchListFull fills list 1 when the list is asked for,
    // and the extra button opens the user list page. UeNaHerNr is passed as a fill record because
    // the type row below builds its list number from it.
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[product_text::Manufacturer], .Value = &p.Hersteller,
                 .InfoIds = {product_help::Manufacturer},
                 .OnCommit = P_ChimneyProductCleared, .OnList = catalogue ? NoCallback : P_LoadUserSchListFull},
                {.LowestCode = -1, .HighestCode = kHighestCode,
                 .ListIds = {catalogue ? product_list::Makers : product_list::LoadedProducts},
                 .OnExtra = catalogue ? makerAction : P_OpenUserSchListPage, .ExtraHint = st[catalogue ? product_text::FullList : product_text::Favourites],
                 .ExtraGlyph = catalogue ? "SB_F5ListeOri" : "SB_F5ListeFav",
                 .ListFilter = "#" + kategorie_letters(s, part), .FillRecs = {&p.UeNaHerNr}});

    // A maker without a list number of its own uses its maker code as the list number. This must
    // come before the type row, which computes its list from the number.
    if (p.UeNaHerNr.Code == 0) p.UeNaHerNr.Code = p.Hersteller.Code;
    AKFieldTable fields;
    P_AKManFieldPtrs(s, f_AKManFlueSection(s), f_AKManOuterSection(s), fields);
    std::string typeFilter = kategorie_letters(s, part);
    // For this one maker the letter W is added when the course code is 2, so a filter "AB" becomes
    // "ABW".
    if (p.Hersteller.Code == 321 && EDaten.KonzepE.LageVerlauf.Code == 2) typeFilter += "W";
    // Without a maker there is nothing to filter, so the extra button of the type row gets neither
    // action, hint nor glyph.
    const bool maker = p.Hersteller.Code >= 1;
    const std::int32_t typeY = y;
    // Each maker list has its type list at a distance of ten. List number 12 gives 100001 + 10 *
    // 12 = 100121. The field table passed as fill records names the item's fields that go with the
    // chosen type, for the flue and the outer section.
    P_RowSelect(&form, y, x,
                {.Layout = "N.X1", .Caption = st[product_text::Type], .Value = &p.Typ, .InfoIds = {product_help::Type},
                 .OnCommit = P_ChimneyProductTakenOver},
                {.LowestCode = m > 0 ? 1 : -1,
                 .HighestCode = UserCfg.AKFilter[2].NurLieferbare.Code == 2 ? 10000000 : kHighestCode,
                 .ListIds = {product_list::TypesOfMakerListBase + 10 * p.UeNaHerNr.Code}, .OnExtra = maker ? P_OpenSchListPage105 : NoCallback,
                 .ExtraHint = maker ? st[product_text::Filter] : "", .ExtraGlyph = maker ? "SB_F5Filter" : "", .ListFilter = typeFilter,
                 .FillRecs = f_AKFillRecords(fields)});
    P_ChimneyDefaultsByProduct(s, -1);

    if (!f_EditionWosk()) {
        // The buttons are laid out from the right edge in steps of 27. With an inner width of 600
        // the info buttons stand at 573 and the approval buttons begin at 546.
        const std::int32_t bx = form.TargetInnerWidth - 27;
        if (f_InfoTextsAvailable() && p.Hersteller.Code > 0)
            P_SpeedButton(&form, {.Top = makerY - 4, .Left = bx, .Glyph = "SB_Info",
                                  .Hint = st[product_text::Information],
                                  .OnClick = show_maker_info_button});
        // References are expanded before the separators are turned into line breaks, so a "//"
        // brought in by a reference is converted too. The "////" after the heading gives two
        // breaks and thus an empty line. The search can go on from q because the inserted break
        // contains no slash.
        std::string hint;
        f_ExpandTextRefs(f_JoinTexts({st[product_text::Information], "////", p.TypZusInfo.Text}), false, hint);
        for (std::size_t q = hint.find("//"); q != std::string::npos; q = hint.find("//", q)) hint.replace(q, 2, "\r\n");
        if (f_InfoTextsAvailable() && p.Typ.Code > 0 && !p.TypInfo.Text.empty()) {
            const bool portal = f_PortalKeyKnown(p.PortalFilter.Text);
            P_SpeedButton(&form, {.Top = typeY - 4, .Left = bx, .Glyph = portal ? "SB_InfoPortal" : "SB_Info",
                                  .Hint = hint, .OnClick = show_type_info_button,
                                  .Blink = static_cast<std::uint8_t>(portal && PortalInfoBlink ? 1 : 0)});
        }
        std::int32_t dx = bx - 27;
        f_AddApprovalButtons(&form, s, dx, typeY - 4);
    }
    // Both marks are used up by this build, even where the edition shows no buttons. Otherwise
    // later refreshes would blink again without a new take-over.
    ApprovalButtonsBlink = false;
    PortalInfoBlink = false;
}

// The annular gap of a shaft with an inner pipe and its warning.
void annular_gap_rows(TvxForm& form, std::int32_t& y, std::int32_t x, int s)
{
    TAKManE& p = EDaten.AKManE[s];
    // The gap rule is applied before the row and the warning read the record, so both show the
    // choice that results from it.
    P_ChimneyGapByRule(s);
    P_SeparatorRow(&form, y, x);
    // The pictures stand on the row above the gap's, clear of its caption.
    std::int32_t px = 10;
    const std::int32_t rowTop = y - f_LineHeight();
    if (f_AKManTwoSections(s))
        P_AddPicture(&form, px, rowTop - 4, 23, 23, f_AnnularFlowPicName(p.RiSpaMatE.Code),
                     f_AuswahlText(p.RiSpaMatE, TAwlIds{product_list::AnnularGap}), true, vx::widgets::clNone);
    // Rounding to four decimals keeps calculation noise out of the comparison. A gap of 0.01999996
    // becomes 0.02 and is not reported as below a minimum of 0.02.
    const double g = f_RoundDecimals(4, f_AKManAnnularGap(s));
    const double min = f_AKManMinAnnularGap(s);
    std::string digit;
    f_ItemAirDigit(digit);
    TMV* row = P_RowSelect(&form, y, x,
                           {.Layout = "N.X1", .Caption = st[product_text::AnnularGap], .Value = &p.RiSpaMatE,
                            .InfoIds = {product_help::AnnularGap},
                            .OnCommit = P_UpdateChimneyGaps},
                           {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {product_list::AnnularGap},
                            .ListFilter = digit});
    // The gap is put in brackets behind the chosen text, which needs the finished row, so a null
    // row is skipped.
    if (row && !f_EditionWosk()) row->P_SetText(row->Text + " (" + f_FmtValueUnit(1, 3, g) + ")");
    // Only these two codes count as ventilated. For other choices a narrow gap by itself gives no
    // warning.
    const bool ventilated = p.RiSpaMatE.Code == 520 || p.RiSpaMatE.Code == 530;
    std::string warning;
    // With the norm option on, the pressure rule comes before the minimum, so one warning at most
    // is shown. The minimum is not applied to a maker's type whose outer QX carries state bit 1.
    // With the option off only the fixed limit of 0.01 counts. A typed, ventilated gap of 0.015
    // with a minimum of 0.02 warns in the first case and not in the second.
    if (f_AnlagenNormOn()) {
        const int outer = f_AKManOuterSection(s);
        const bool typed = !f_AKManHasMakerType(s) || !f_HasBits(p.QS[outer].QX.State, 1);
        if (f_AKManGapPressureRule(s)) warning = f_Text1(st[product_text::Note]) + " " + f_Text1(st[product_text::AnnularGapPressureRule]);
        else if (ventilated && f_RealLT(g, min) && typed)
            warning = f_Text1(st[product_text::Note]) + " " + f_Text1(st[product_text::AnnularGap]);
    } else if (ventilated && f_RealLT(g, 0.01)) {
        warning = f_Text1(st[product_text::Note]) + " " + f_Text1(st[product_text::AnnularGap]);
    }
    if (!warning.empty()) P_AddPicture(&form, px, rowTop - 4, 23, 23, "Achtung1", warning, true, vx::widgets::clNone);
}

} // namespace

// ---- callbacks --------------------------------------------------------------------------

void P_ChimneyCategoryChanged()
{
    // The item is brought in line with its new category before P_InputChanged reports the edit, so
    // whatever follows works on the finished record.
    P_AKProductChanged(CurrentAKItem);
    P_InputChanged();
}

void P_ChimneyProductCleared()
{
    // The product is cleared first, so the outlet fitting check sees the maker code that remains
    // afterwards. The item check guards the array access.
    P_AKProductCleared(CurrentAKItem);
    if (vx::flue_items::chimney(CurrentAKItem)) P_CheckOutletFittingKind(EDaten.AKManE[CurrentAKItem].Hersteller.Code);
    P_InputChanged();
}

void P_ChimneyProductTakenOver()
{
    P_AKProductTakeOver(CurrentAKItem);
    if (vx::flue_items::chimney(CurrentAKItem)) P_CheckOutletFittingKind(EDaten.AKManE[CurrentAKItem].Hersteller.Code);
    // Lets the approval and portal buttons of the next build blink. maker_and_type_rows saves and
    // then clears both marks.
    ApprovalButtonsBlink = true;
    PortalInfoBlink = true;
    // A take-over can be committed while the page is still placing its rows. The refresh after the
    // commit is then switched off, so the build is not followed by another for the same change.
    if (vx::gChimneyRules.ProductPageBuilding) RefreshAfterCommit = false;
    P_InputChanged();
}

void P_ChimneySectionChanged()
{
    P_SyncAKManSelections(CurrentAKItem, false);
    // A pipe typed wider than its shaft takes the shaft along; the shaft's
    // own row keeps what is typed there.
    const TMV* row = f_ActiveElement();
    if (row != nullptr && vx::flue_items::chimney(CurrentAKItem)) {
        // The edited field is recognised by comparing the record behind the active row with the
        // two dimensions of the flue section. An edit in any other row, such as the shaft's own,
        // leaves the outer section alone.
        TQuerschnittE& flue = EDaten.AKManE[CurrentAKItem].QS[f_AKManFlueSection(CurrentAKItem)];
        if (row->ValueRec == TValueRec(&flue.QX) || row->ValueRec == TValueRec(&flue.QA))
            P_AKOuterFollowsFlue(CurrentAKItem);
    }
    P_InputChanged();
}

void P_OpenUserSchListPage() { P_GotoPage(page_id::ChimneyUserList); }
void P_OpenSchListPage105() { P_GotoPage(page_id::ChimneyFilter); }

namespace vx::sch {

void P_ShowMakerInfo()
{
    if (!vx::flue_items::chimney(CurrentAKItem)) return;
    const TAKManE& p = EDaten.AKManE[CurrentAKItem];
    P_ShowInfoTemplate600('S', p.HerstInfo.Text, p.HerstZusInfo.Text);
}

void P_ShowTypeInfo()
{
    if (!vx::flue_items::chimney(CurrentAKItem)) return;
    const TAKManE& p = EDaten.AKManE[CurrentAKItem];
    P_ShowFieldHelp(product_help::TypeInfo, p.TypInfo.Text, p.Typ.Text, 'S', CurrentAKItem, "");
}

} // namespace vx::sch

// ---- the current set ------------------------------------------------------------------------

// Element 33 is the extension piece (a finding of the input check names it
// so); the letter sets of the chimney sections never hold it.
namespace {
bool extension_piece_selected() { return SelectedElement == 33 && EDaten.KonzepE.Verlaengerung.Code == 2; }
} // namespace

// Returns 33 only while Verlaengerung has code 2, and otherwise a number from 1 to 32, so the
// result can index the item records directly.
int f_SchoManItemOfSelection()
{
    if (extension_piece_selected()) return 33;
    const std::int32_t s = f_FindLetterSet(SelectedElement, vx::e2b_sets(EDaten.E2B.SManES), 32);
    // The extension piece's row of the set page hands over set 33.
    if (s == 33 && EDaten.KonzepE.Verlaengerung.Code == 2) return 33;
    // A search result of 0 becomes 1, and 33 without an extension piece becomes 32.
    return std::clamp<std::int32_t>(s, 1, 32);
}

// Works like f_SchoManItemOfSelection on the geometry sets. The two divisions are independent, so
// one selected element can lie in product set 2 and geometry set 5.
int f_SchoGeoItemOfSelection()
{
    if (extension_piece_selected()) return 33;
    const std::int32_t s = f_FindLetterSet(SelectedElement, vx::e2b_sets(EDaten.E2B.SGeoES), 32);
    if (s == 33 && EDaten.KonzepE.Verlaengerung.Code == 2) return 33;
    return std::clamp<std::int32_t>(s, 1, 32);
}

// ---- page 103 --------------------------------------------------------------------------------

void P_ChimneyPartRows(TvxForm& form, std::int32_t& y, int s, int part)
{
    // The part indexes the section records and the item number the product records, so other
    // values place nothing and leave y as it was.
    if (!vx::flue_items::chimney(s) || part < 1 || part > 2) return;
    const std::int32_t x = kProductLabelColumn;
    TAKManE& p = EDaten.AKManE[s];
    // The flue-carrying part is asked for and not taken to be part 1. It alone gets the maker,
    // type and designation rows, so they appear once per product.
    const bool flue = part == f_AKManFlueSection(s);
    if (flue) maker_and_type_rows(form, y, x, s, part);

    AKFieldTable partFields;
    P_AKManPartFieldPtrs(s, part, f_AKManOuterSection(s), partFields);
    TAuswahl design;
    // Finds the list of dimensions for this part. Its code is the list number given to the section
    // rows below.
    P_AKManDANr(s, part, design);
    P_AddSectionRows(&form, y,
                     {.Item = s, .Section = part, .Column = x, .Record = &p.QS[part],
                      .Sides = {f_SectionRowDefaultValue(s, part), f_SectionRowSecondDefault(s, part),
                                f_SectionRowLowerLimit(s), f_SectionRowUpperLimit(s)},
                      .ListIds = {design.Code}, .KindLetters = flue ? "I" : "A",
                      .Governed = f_AKFillRecords(partFields), .OnCommit = P_ChimneySectionChanged,
                      .MultiFlue = f_AllowMFZ()});

    // The linked page follows the part number, not the flue role: part 1 leads to page 108 and
    // part 2 to page 109.
    P_RowWindow(&form, y, x,
                {.Layout = "N.X1", .Caption = f_SectionFlowText(s, part, true),
                 .InfoIds = {product_help::SectionCourse}},
                {.LinkedPage = static_cast<std::uint8_t>(part == 1 ? page_id::ChimneyFlueGasPath : page_id::ChimneyAirPath),
                 .WindowText = f_NodeTextShort(2, s, part)});
    if (flue) {
        // Either the industrial designation or the ordinary one is shown, each with its own page
        // behind the row. An empty designation is shown as not stated, so the row never looks
        // blank.
        if (f_IvsSootFireOk()) {
            P_RowWindow(&form, y, x,
                        {.Layout = "N.X1", .Caption = st[product_text::Designation],
                         .InfoIds = {product_help::Designation}},
                        {.LinkedPage = page_id::ChimneyIndustrialPipe,
                         .WindowText = f_IvsDesignation().empty() ? f_TextNotStated() : f_IvsDesignation()});
        } else {
            std::string designation;
            f_Designation(s, designation);
            P_RowWindow(&form, y, x,
                        {.Layout = "N.X1", .Caption = f_ProductTypeCaption1(s), .InfoIds = {product_help::Designation}},
                        {.LinkedPage = page_id::ChimneyProductData,
                         .WindowText = designation.empty() ? f_TextNotStated() : designation});
        }
    }
    // The gap lies between the two parts but belongs to the item, so it is placed once, with part
    // 1.
    if (part == 1 && f_AKManIsShaftWithPipe(s)) annular_gap_rows(form, y, x, s);
}

void P_ChimneyProductRows(TvxForm& form, int s)
{
    if (!vx::flue_items::chimney(s)) return;
    const std::int32_t x = kProductLabelColumn;
    // The only early return stands above this line. A new one further down would have to lower
    // both flags, since P_ChimneyProductTakenOver takes a raised ProductPageBuilding as a build
    // still under way.
    vx::gApprovalRows.Building = true;
    vx::gChimneyRules.ProductPageBuilding = true;
    CurrentAKItem = s;
    TAKManE& p = EDaten.AKManE[s];
    const bool u1 = f_AKManUsesSection(s, 1), u2 = f_AKManUsesSection(s, 2);
    const bool sh = f_AKManHasAirShaft(s);
    std::string airLetters;
    P_SManAirGapLetters(s, airLetters);
    const std::string letters = set_letters(s);
    P_AKManProductText(s, 0, st[product_text::Product], PageCaptionOverride, letters);
    copy_classification_from_catalogue(s);
    std::int32_t band = 26;
    P_PageGeometry(form, -1, -1, -1, 60, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    // The record is synchronised, its flue counts matched and its category normalised before the
    // first picture or row reads it, so the page shows the corrected values.
    P_SyncAKManSelections(s, true);
    P_AKManMatchFlueCounts(s, true);
    p.Kategorie.Code = f_SKatNormCode(p.Kategorie.Code);
    P_SetChimneyAirGapMat();

    std::int32_t px = 10;
    P_AddPicture(&form, px, 12, 23, 23, f_SystemCategoryPicName(p.Kategorie.Code),
                 f_AuswahlText(p.Kategorie, TAwlIds{f_AwlId8014()}), true, vx::widgets::clNone);
    P_AddPicture(&form, px, 12, 23, 23, f_MoistureClassPicName(p.FU.Code), f_MoistureClassText(p.FU.Code), true,
                 vx::widgets::clNone);
    P_AddPicture(&form, px, 12, 23, 23, f_PressureClassPicName(p.NPH.Code),
                 f_AuswahlText(p.NPH, TAwlIds{product_list::PressureClasses}),
                 true, vx::widgets::clNone);

    std::string airFilter;
    f_ItemAirFilter(airFilter);
    P_RowSelect(&form, y, x,
                {.Layout = "N.X2", .Caption = st[product_text::Category], .Value = &p.Kategorie,
                 .InfoIds = {product_help::Category},
                 .OnCommit = P_ChimneyCategoryChanged},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {f_AwlId8014()}, .ListFilter = airFilter});

    // The same rows can be placed on the assignment page, where the extra half row before each
    // part is left out.
    const bool onAssignment = f_IsE2BPageOrChild(form.PageNo);
    const bool two = f_AKManTwoSections(s);
    auto part_block = [&](int part) {
        P_SeparatorRow(&form, y, x);
        if (!onAssignment) P_HalfRow(y);
        if (two) P_HeadingLeft(&form, y, x, f_VerKindText(s, part, false));
        P_ChimneyPartRows(form, y, s, part);
    };
    // An item with an air shaft gets part 1 here even if u1 is false, and its part 2 in the block
    // below. The condition on the second line keeps part 2 from being placed twice.
    if (u1 || sh) part_block(1);
    if (u2 && !sh) part_block(2);
    if (sh) {
        P_SeparatorRow(&form, y, x);
        // The letters of the air shaft are named only where they differ from those of the product
        // set, as the caption already carries the latter.
        if (airLetters != letters)
            P_LabelRight(&form, y, x, f_TextFixed919() + " " + f_SchSectionTitle(airLetters, 0, ""));
        P_HeadingLeft(&form, y, x, f_VerKindText(s, 2, false));
        P_ChimneyPartRows(form, y, s, 2);
    }
    if (f_HasDesignation(s)) {
        // The designation row starts below everything already placed, even where that reaches
        // further down than y.
        y = std::max(y, f_FreeHeight(form, -1, 4));
        P_SeparatorRow(&form, y, x);
        P_QuarterRow(y);
        if (DesignationNotes(s, 1) > 0) {
            std::int32_t nx = 10;
            P_AddPicture(&form, nx, y - 4, 23, 23, "Achtung1",
                         f_Text1(st[product_text::Note]) + " " + f_Text1(st[product_text::Designation]), true,
                         vx::widgets::clNone);
        }
        P_RowWindow(&form, y, x,
                    {.Layout = "N.X1", .Caption = f_ProductTypeCaption2(s),
                     .InfoIds = {product_help::ThermalResistance}},
                    {.LinkedPage = page_id::ChimneyThermalResistance, .WindowText = f_DesignationAllNorms(s)});
    }
    // The check is handed over once all rows exist. If it fills a dimension, its true result asks
    // for the rebuild described at fill_missing_dims.
    AfterPageCheck = fill_missing_dims;
    vx::gApprovalRows.Building = false;
    vx::gChimneyRules.ProductPageBuilding = false;
}

void PA_SchoProduct(TvxForm& form) { P_ChimneyProductRows(form, f_SchoManItemOfSelection()); }

// Links the page numbers to their builders for the whole group, including the wall, list and
// geometry pages defined elsewhere. A new page of the group needs its line here.
void P_RegisterChimneyProductPages()
{
    P_RegisterPageBuilder(page_id::ChimneyProductAssignment, PA_SchoProductAssignment);
    P_RegisterPageBuilder(page_id::ChimneyProduct, PA_SchoProduct);
    P_RegisterPageBuilder(page_id::ChimneyUserList, PA_SchoUserList);
    P_RegisterPageBuilder(page_id::ChimneyFilter, PA_SchoProductFilter);
    P_RegisterPageBuilder(page_id::ChimneyProductData, PA_SchoProductData);
    P_RegisterPageBuilder(page_id::ChimneyFlueGasPath, PA_SchoProduct108);
    P_RegisterPageBuilder(page_id::ChimneyAirPath, PA_SchoProduct109);
    P_RegisterPageBuilder(page_id::ChimneyThermalResistance, PA_SchoStamps);
    P_RegisterPageBuilder(page_id::ChimneyGeometryAssignment, PA_SchoGeoAssignment);
    P_RegisterPageBuilder(page_id::ChimneyGeometry, PA_SchoGeometry);
    P_RegisterPageBuilder(page_id::ChimneyResistances, PA_SchoResistances);
}
