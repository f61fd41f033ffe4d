// The supply and exhaust way pages of a room and the connection-duct page,
// with the fitting and end-opening pages of the three ducts. Pages 51-59
// show the same builders for room 1 under the network basics page.
#include "air/pages/network_pages.h"

#include "air/network_model.h"
#include "air/network_queries.h"
#include "air/pages/room_page_services.h"
#include "calc/fittings/fitting_zeta.h"
#include "core/records/working_records.h"
#include "heaters/pages/flue_product_rows.h"
#include "texts/captions/room_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/navigation.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

// The texts of the page, by their number in the text table.
namespace way_text {
constexpr int ExhaustAir = 72;           // Exhaust air
constexpr int Sections = 93;             // Sections
constexpr int Section = 94;              // Section
constexpr int VentilationOpenings = 613; // Ventilation openings
constexpr int Opening = 1850;            // Opening
constexpr int PassageIntoSection = 2434; // Passage into section %%
constexpr int BendsFittings = 2455;      // Bends and fittings
constexpr int ConnectingDuct = 2502;     // Connecting duct
constexpr int Grille = 2519;             // Grille
constexpr int Resistances = 2650;        // Resistances
constexpr int SupplyAir = 2751;          // Supply air
constexpr int OpeningAtEnd = 1510;       // Opening at the end
constexpr int OpeningToOutside = 1512;   // Opening to the outside
constexpr int OpeningAtStart = 1516;     // Opening at the start
constexpr int OpeningOutdoors = 1518;    // Opening outdoors
} // namespace way_text

// The help topics (F1) of the rows.
namespace way_help {
constexpr std::int32_t Grille = 8250;
constexpr std::int32_t ConnectingDuct = 11144;
constexpr std::int32_t SameAsFirstOpening = 11660;
constexpr std::int32_t SupplySections = 11150;
constexpr std::int32_t ExhaustSections = 11152;
constexpr std::int32_t ConnectionSections = 11156;
} // namespace way_help

// The selection lists of the rows.
namespace way_list {
constexpr std::int32_t Section = 112;
constexpr std::int32_t ConnectingDuct = 11144;
constexpr std::int32_t SupplyAirKinds = 11110;
constexpr std::int32_t ExhaustAirKinds = 11140;
} // namespace way_list

// The messages of the page.
namespace way_message {
constexpr std::int64_t NoExhaustWithoutSupply = 22060; // Without supply air there can be no exhaust air either. The...
} // namespace way_message

constexpr std::int32_t kWayColumn = 16;

// The stored count is forced into 1 to 3, so a code of -1 or 0 still gives one section and callers
// may use the result as a section index.
int section_count(int n, int k) { return std::clamp(EDaten.LvbE[n].LKSubAbs[std::clamp(k, 1, 3)].Code, 1, 3); }

// The previous and next buttons step through the duct's sections first.
void section_navigation(int n, int k)
{
    vx::gPageSwitch.SubRecordCount = &EDaten.LvbE[n].LKSubAbs[k];
    vx::gNavigation.SubRecordIndex = &LKanSectionSel[k];
}

// A negative SelectedElement leaves the selection as it is. The code is stored unchecked, so this
// has to run before f_LKanSection, which brings it back into range.
void take_selected_section(int k)
{
    if (SelectedElement >= 0) LKanSectionSel[k].Code = SelectedElement;
}

// Draws the picture and the selection row of the current section. A duct with one section gets
// neither, but f_LKanSection has run by then and has already corrected the stored selection.
void section_choice(TvxForm& form, int n, std::int32_t& y, int k, std::int32_t info, TRowProc commit)
{
    const int s = f_LKanSection(n, k);
    const int count = section_count(n, k);
    if (count <= 1) return;
    std::int32_t x = -12;
    P_AddPicture(&form, x, y, 25, 25, "Abs" + std::to_string(s), f_Text1(st[way_text::Section]), true,
                 vx::gForms.Colours.Page);
    P_RowSelect(&form, y, kWayColumn,
                {.Layout = "N.4", .Caption = st[way_text::Section], .Value = &LKanSectionSel[k], .InfoIds = {info},
                 .OnCommit = commit},
                {.LowestCode = -1, .HighestCode = count, .ListIds = {way_list::Section}});
}

// What differs between the supply and the exhaust page. Dir also serves as the duct index k, so 1
// and 2 must match the indexes of LKanE, LKSubAbs and LKanSectionSel.
struct TWay {
    int Dir;               // 1 supply, 2 exhaust
    std::int32_t Caption;  // kind row and page caption
    std::int32_t List;     // list and topic of the kind row
    std::int32_t SectionInfo;
    TRowProc OnSections;
};

// Builds either way page from the kind code of room r. The last digit picks the rows: 2 adds the
// opening rows, 3 the duct with its sections, 4 the fan rows; code 13, for instance, is a duct
// because 13 % 10 is 3. With -1 the remainder is -1, so no such block follows the kind row.
void way_page(TvxForm& form, int n, int r, const TWay& w)
{
    TLvbE& l = EDaten.LvbE[n];
    TRaumE& room = l.RaumE[r];
    TAuswahl& kind = w.Dir == 1 ? room.RZulArtE : room.RAblArtE;
    const int d = kind.Code % 10;
    if (w.Dir == 1 || d == 3) take_selected_section(w.Dir);
    // Cleared first so that a room whose way is not a duct does not keep the duct of the page
    // shown before; the branch below sets it again for kind 3.
    P_SetCurrentLKan(nullptr);
    if (d == 3) {
        P_SetCurrentLKan(&l.LKanE(w.Dir, f_LKanSection(n, w.Dir)));
        section_navigation(n, w.Dir);
    }
    std::int32_t rows = d == 2 ? 18 : d == 3 ? 19 : d == 4 ? (w.Dir == 1 ? 10 : 12) : 10;
    std::int32_t band = kWayColumn;
    P_PageGeometry(form, -1, -1, -1, rows, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    kind.Text = f_AuswahlText(kind, {w.List});
    std::string caption = f_Text2(st[w.Caption]) + " " + f_LvbTitleLong(n, r);
    if (kind.Code != -1) caption += " - " + kind.Text;
    PageCaptionOverride = caption;
    // Room 1 decides here, whichever room is shown: with its supply at -1 and its exhaust set, the
    // exhaust goes back to -1, its text is emptied and the message is given.
    if (w.Dir == 1) {
        TRaumE& r1 = l.RaumE[1];
        if (r1.RZulArtE.Code == -1 && r1.RAblArtE.Code != -1) {
            r1.RAblArtE.Code = -1;
            r1.RAblArtE.Text.clear();
            P_SetMeldById(1, st[way_text::ExhaustAir], way_message::NoExhaustWithoutSupply);
        }
    }
    P_SetMuendungFirstVbr(1);
    const bool duct = d == 3;
    // Room 1 is offered a different part of the list from the other rooms, through the filter "1"
    // for supply and "A" for exhaust. The extra button to the sections exists only for a duct.
    P_RowSelect(&form, y, kWayColumn,
                {.Layout = "N.X1", .Caption = st[w.Caption], .Value = &kind, .InfoIds = {w.List},
                 .OnCommit = P_LvbInputChangedCb},
                {.LowestCode = -1, .HighestCode = 99, .ListIds = {w.List}, .OnExtra = duct ? w.OnSections : NoCallback,
                 .ExtraHint = duct ? st[way_text::Sections] : std::string(), .ExtraGlyph = duct ? "SB_AbsWaag" : "",
                 .ListFilter = r == 1 ? (w.Dir == 1 ? "1" : "A") : "123456789"});
    P_SeparatorRow(&form, y, 1);
    if (d == 2) P_AddOeffRows(form, n, y, w.Dir, kWayColumn);
    if (d == 4) P_AddFanSupplyRows(form, n, y, w.Dir, kWayColumn);
    if (duct) {
        section_choice(form, n, y, w.Dir, w.SectionInfo, w.Dir == 1 ? P_LvbInputChanged : NoCallback);
        P_AddLKanRows(form, n, y, w.Dir, kWayColumn);
    }
}

const TWay kSupply{1, way_text::SupplyAir, way_list::SupplyAirKinds, way_help::SupplySections, P_GotoLKanSections1};
const TWay kExhaust{2, way_text::ExhaustAir, way_list::ExhaustAirKinds, way_help::ExhaustSections, P_GotoLKanSections2};

// The cross-section shape and size of the duct section, taken over by an
// end opening that has the duct's cross-section.
void copy_shape(const TQuerschnittE& from, TQuerschnittE& to)
{
    // Gitter is not among the copied fields: the opening keeps its own, which its page offers as a
    // separate input. Assigning the whole record would overwrite it.
    to.AlterXY = from.AlterXY;
    to.QForm = from.QForm;
    to.QFormX = from.QFormX;
    to.QX = from.QX;
    to.QY = from.QY;
    to.EckenRadius = from.EckenRadius;
    to.QSV = from.QSV;
    to.QA = from.QA;
    to.QZ = from.QZ;
}

// (k, variant) of the caption of a duct's fitting and opening pages.
int exhaust_variant(int n, int r) { return EDaten.LvbE[n].RaumE[r].RAblArtE.Code / 10; }

// The last digit of the code is the kind, the tens digit the variant: 23 is variant 2 as a duct,
// 22 is variant 2 without one.
bool exhaust_is_duct(int n, int r) { return EDaten.LvbE[n].RaumE[r].RAblArtE.Code % 10 == 3; }

// P_AddOeffFittingRows turns these letters back into k, so both mappings must be changed together.
// Whatever is not 2 or 3 falls to "z", the supply duct.
const char* kind_letter(int k) { return k == 2 ? "a" : k == 3 ? "d" : "z"; }

void fittings_page(TvxForm& form, int n, int k, int variant)
{
    take_selected_section(k);
    const int s = f_LKanSection(n, k);
    section_navigation(n, k);
    PageCaptionOverride = f_WindowKindText(k, variant) + " - " + f_Text(st[way_text::Resistances]);
    P_AddOeffFittingRows(form, n, kind_letter(k), s);
}

void openings_page(TvxForm& form, int n, int k, int variant, bool plural)
{
    PageCaptionOverride = f_WindowKindText(k, k == 1 ? 1 : k == 3 ? 1 : variant) + " - " +
                          (plural ? f_Text2(st[way_text::Opening]) : f_Text(st[way_text::Opening]));
    P_AddLKanOeffRows(form, n, k, variant);
}

void with_room(int r, void (*build)(TvxForm&), TvxForm& form)
{
    // The room is fixed only while the page is being built. Resetting it to 0 keeps pages built
    // later from inheriting it.
    vx::gNetworkPages.WayRoom = r;
    build(form);
    vx::gNetworkPages.WayRoom = 0;
}

void page131(TvxForm& form) { PA_RaumZuluft(form, f_CurrentLvb()); }
void page136(TvxForm& form) { fittings_page(form, f_CurrentLvb(), 1, 1); }
void page137(TvxForm& form) { openings_page(form, f_CurrentLvb(), 1, 0, false); }
void page138(TvxForm& form) { PA_RaumAbluft(form, f_CurrentLvb()); }
void page139(TvxForm& form)
{
    const int n = f_CurrentLvb(), r = f_WayRoom();
    if (!exhaust_is_duct(n, r)) return;
    fittings_page(form, n, 2, exhaust_variant(n, r));
}
void page140(TvxForm& form)
{
    const int n = f_CurrentLvb(), r = f_WayRoom();
    if (!exhaust_is_duct(n, r)) return;
    openings_page(form, n, 2, exhaust_variant(n, r), true);
}

} // namespace

// Gives the selected section of duct k and repairs the stored selection on the way. The selection
// is kept for each duct, not for each network, so after a change to a network with fewer sections
// it can be too high: with 3 selected and only 2 present it goes back to 1, not to 2. A network
// outside 1 to 30 gives 1 and leaves the selection untouched.
int f_LKanSection(int n, int k)
{
    k = std::clamp(k, 1, 3);
    if (n < 1 || n > 30) return 1;
    TAuswahl& sel = LKanSectionSel[k];
    if (sel.Code < 1 || sel.Code > section_count(n, k)) sel.Code = 1;
    return sel.Code;
}

// Sets the state word of six inputs to one value. AlterXY, QFormX and EckenRadius, which
// copy_shape also copies, are not touched.
void P_SetQSStates(TQuerschnittE& q, std::int32_t value)
{
    q.QForm.State = q.QX.State = q.QY.State = q.QSV.State = q.QA.State = q.QZ.State = value;
}

void PA_RaumZuluft(TvxForm& form, int n) { way_page(form, n, f_WayRoom(), kSupply); }
void PA_RaumAbluft(TvxForm& form, int n) { way_page(form, n, f_WayRoom(), kExhaust); }

void PA_LKanConnection(TvxForm& form)
{
    const int n = f_CurrentLvb();
    take_selected_section(3);
    const int s = f_LKanSection(n, 3);
    P_SetCurrentLKan(&EDaten.LvbE[n].LKanE(3, s));
    section_navigation(n, 3);
    std::int32_t band = kWayColumn;
    P_PageGeometry(form, -1, -1, -1, 19, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_Text2(st[way_text::VentilationOpenings]);
    P_RowSelect(&form, y, kWayColumn,
                {.Layout = "N.X1", .Caption = st[way_text::ConnectingDuct], .Value = &ConnDuctKind,
                 .InfoIds = {way_help::ConnectingDuct}},
                {.LowestCode = -1, .HighestCode = 99, .ListIds = {way_list::ConnectingDuct},
                 .OnExtra = P_GotoLKanSections3,
                 .ExtraHint = st[way_text::Sections], .ExtraGlyph = "SB_AbsWaag"});
    P_SeparatorRow(&form, y, 1);
    section_choice(form, n, y, 3, way_help::ConnectionSections, NoCallback);
    P_AddLKanRows(form, n, y, 3, kWayColumn);
}

// Builds the resistance rows for section s of the duct named by the letter in kind. An unknown
// letter is treated as duct 1 with a single section, which also forces s to 1; an empty one
// reaches P_UpdateWidZetas as 'z'.
void P_AddOeffFittingRows(TvxForm& form, int n, const std::string& kind, int s)
{
    const int k = kind == "a" ? 2 : kind == "d" ? 3 : 1;
    const int c = kind == "a" || kind == "d" || kind == "z" ? section_count(n, k) : 1;
    s = std::clamp(s, 1, c);
    P_UpdateWidZetas(kind.empty() ? 'z' : kind[0], n, s, c);
    std::int32_t band = kWayColumn;
    P_PageGeometry(form, -1, -1, -1, s < c ? 13 : 9, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_AddWidRows(&form, y, kind, n, s, st[way_text::BendsFittings], 1, 4, P_LvbInputChanged, true, false);
    if (s < c) {
        std::string caption = st[way_text::PassageIntoSection];
        const std::size_t at = caption.find("%%");
        if (at != std::string::npos) caption.replace(at, 2, std::to_string(s + 1));
        P_AddWidRows(&form, y, kind, n, s, caption, 9, 9, P_LvbInputChanged, true, false);
    }
}

// Builds two blocks, one for the opening at the start of the duct and one for the opening at its
// end, each with its own cross-section and grille.
void P_AddLKanOeffRows(TvxForm& form, int n, int k, int variant)
{
    k = std::clamp(k, 1, 3);
    TLvbE& l = EDaten.LvbE[n];
    std::int32_t band = kWayColumn;
    P_PageGeometry(form, -1, -1, -1, 16, band, true);
    std::int32_t y = 12;
    const std::int32_t top = y;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    for (int i = 1; i <= 2; ++i) {
        // Which end lies outdoors follows the air: the start for the supply duct, the end for the
        // exhaust duct. The connecting duct gets the plain start and end captions.
        std::int32_t caption = i == 1 ? (k == 1 ? way_text::OpeningOutdoors : way_text::OpeningAtStart)
                                      : (k == 2 ? way_text::OpeningToOutside : way_text::OpeningAtEnd);
        if (i == 2) {
            y = std::max(y, top + 7 * f_LineHeight());
            P_SeparatorRow(&form, y, 1);
        }
        // The start belongs to section 1 and the end to the last section: with three sections,
        // opening 2 takes its shape from section 3.
        const int d = i == 1 ? 1 : section_count(n, k);
        TOeffE& o = l.LKanOeffE(k, i);
        P_RowCheck(&form, y, kWayColumn,
                   {.Layout = "N.X1", .Caption = "[@F+]" + st[caption], .Value = &o.OeffIdentKan,
                    .InfoIds = {way_help::SameAsFirstOpening},
                    .OnCommit = P_LvbInputChanged},
                   {.Text = f_WindowCaption(k, variant)});
        P_HalfRow(y);
        // The copy is made anew at each build, so an opening with code 2 follows later changes of
        // the duct.
        if (o.OeffIdentKan.Code == 2) {
            copy_shape(l.LKanE(k, d).QS, o.QS);
            P_SetQSStates(o.QS, 129);
        } else {
            P_SetQSStates(o.QS, 0);
        }
        // Remembers where the block begins, as the number of rows it adds is not known here; the
        // loop below uses it to lock or release just these rows.
        const std::int32_t first = form.Rows.Used + 1;
        P_AddQSRowsByArea(&form, y, kWayColumn, &o.QS, {0, 0.05, 0, 10}, {0, 0, 0, 0}, P_LvbInputChanged, false, false);
        // The block sets its own state words; an opening that takes the
        // duct's cross-section stays program-set and greyed.
        const bool same = o.OeffIdentKan.Code == 2;
        if (same) P_SetQSStates(o.QS, 129);
        // This k is a row number and hides the duct index k of the function.
        for (std::int32_t k = first; k <= form.Rows.Used; ++k) form.Rows[k].Editable = same ? 0 : 1;
        P_QuarterRow(y);
        // Added after the loop, so the grille can still be entered when the cross-section comes
        // from the duct.
        P_RowCheck(&form, y, kWayColumn,
                   {.Layout = "N.C", .Caption = st[way_text::Grille], .Value = &o.QS.Gitter,
                    .InfoIds = {way_help::Grille},
                    .OnCommit = P_LvbInputChanged});
    }
}

// ---- page entries ------------------------------------------------------------------------

void PA_LvbPage131(TvxForm& form) { page131(form); }
void PA_LvbPage136(TvxForm& form) { page136(form); }
void PA_LvbPage137(TvxForm& form) { page137(form); }
void PA_LvbPage138(TvxForm& form) { page138(form); }
void PA_LvbPage139(TvxForm& form) { page139(form); }
void PA_LvbPage140(TvxForm& form) { page140(form); }
// Pages 51 to 56 reuse the builders of 131 and 136 to 140 with room 1 fixed; 57 to 59 concern the
// connecting duct and need no room.
void PA_LvbPage51(TvxForm& form) { with_room(1, page131, form); }
void PA_LvbPage52(TvxForm& form) { with_room(1, page136, form); }
void PA_LvbPage53(TvxForm& form) { with_room(1, page137, form); }
void PA_LvbPage54(TvxForm& form) { with_room(1, page138, form); }
void PA_LvbPage55(TvxForm& form) { with_room(1, page139, form); }
void PA_LvbPage56(TvxForm& form) { with_room(1, page140, form); }
void PA_LvbPage57(TvxForm& form) { PA_LKanConnection(form); }
void PA_LvbPage58(TvxForm& form)
{
    const int n = f_CurrentLvb();
    take_selected_section(3);
    const int s = f_LKanSection(n, 3);
    section_navigation(n, 3);
    PageCaptionOverride = f_WindowKindText(3, 1) + " - " + f_Text(st[way_text::Resistances]);
    P_AddOeffFittingRows(form, n, "d", s);
}
void PA_LvbPage59(TvxForm& form) { openings_page(form, f_CurrentLvb(), 3, 1, false); }
