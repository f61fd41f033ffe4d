/*
 * Builds the room size page and the heat generator page of an installation room, and keeps the
 * fields entered there consistent with each other. The builders bind rows directly to the records
 * in EDaten and also tidy those records while building, so a page rebuild can change data. When a
 * row is committed, its callback finds the record again from the current network and room, or from
 * the active row, adjusts the dependent fields and ends in P_LvbInputChanged to drop old results.
 * f_LvbWerzLoad supplies the load figures for both the single generator view and the table.
 * P_RegisterAirPages ties the builders to their page numbers.
 */
#include "air/pages/room_pages.h"

#include "air/fireplace_load.h"
#include "air/pages/fireplace_rows.h"
#include "air/network_model.h"
#include "air/network_results.h"
#include "air/pages/room_page_services.h"
#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "core/values/value_ranges.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "heaters/category_filter.h"
#include "heaters/pages/heater_callbacks.h"
#include "modules/modules_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/room_texts.h"
#include "texts/format/value_format.h"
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
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <cmath>
#include <vector>

namespace {
// The texts of the page, by their number in the text table.
namespace room_text {
constexpr int Category = 455;                    // Category
constexpr int Load = 859;                        // Load|Combustion-air demand of the appliance
constexpr int CombustionAirLoad = 861;           // Combustion-air load
constexpr int Filter = 868;                      // Filter|Heat-generator filter
constexpr int Manufacturer = 1166;               // Manufacturer
constexpr int Note = 1185;                       // Note|Notes
constexpr int CategoryWithPlural = 1300;         // Category|Category
constexpr int NotGiven = 1327;                   // Not given
constexpr int CombustionAirVolumeFlow = 1515;    // Combustion-air volume flow
constexpr int WithReferenceHeatGenerator = 1617; // With reference heat generator
constexpr int NominalHeatOutput = 1748;          // Nominal heat output
constexpr int Output = 1753;                     // Output
constexpr int Copper = 2208;                     // Copper
constexpr int Type = 2420;                       // Type
constexpr int FreeCategory = 2632;               // Category|Free category
constexpr int HeatGenerators = 2641;             // Heat generators
constexpr int Openings = 2781;                   // Openings
constexpr int Length = 2063;                     // Length
constexpr int Width = 2038;                      // Width
constexpr int FloorArea = 2044;                  // Floor area
constexpr int Height = 2056;                     // Height
constexpr int RoomVolume = 2078;                 // Room volume
} // namespace room_text

// The help topics (F1) of the rows.
namespace room_help {
constexpr std::int32_t Length = 11210;
constexpr std::int32_t Width = 11212;
constexpr std::int32_t Height = 11214;
constexpr std::int32_t FloorArea = 11216;
constexpr std::int32_t RoomVolume = 11218;
constexpr std::int32_t Category = 11510;
constexpr std::int32_t Manufacturer = 11520;
constexpr std::int32_t Type = 11530;
constexpr std::int32_t OpenFireplaceLoad = 11245;
constexpr std::int32_t ApplianceLoad = 11240;
constexpr std::int32_t FreeCategory = 11260;
} // namespace room_help

// The selection lists of the rows.
namespace room_list {
constexpr std::int32_t LengthsAndWidths = 11210;
constexpr std::int32_t Heights = 11214;
constexpr std::int32_t FloorAreas = 11216;
constexpr std::int32_t RoomVolumes = 11218;
constexpr std::int32_t Categories = 6010;
constexpr std::int32_t Fuels = 6050;
} // namespace room_list

// The messages of the page.
namespace room_message {
constexpr std::int64_t AssignHeatersToRoom = 40300; // Assign to the installation room the heat generators whose comb...
constexpr std::int64_t AirLoadOfRoom = 42051;       // Combustion-air load of the appliances of the room.
constexpr std::int64_t AirNowForHeater = 20300;     // The combustion-air supply now refers to the heat generator of this...
constexpr std::int64_t AirNowForHeaters = 20302;    // The combustion-air supply now refers to the heat generators of th...
} // namespace room_message
} // namespace

using vx::room_info_button;

namespace {

TRaumE& current_room()
{
    // The room number is forced into 1..9, as in the page builders, so callbacks and builders work
    // on the same room. The network number is used as it comes.
    return EDaten.LvbE[f_CurrentLvb()].RaumE[std::clamp(f_CurrentRaum(), 1, 9)];
}

double product(double a, double b)
{
    // The undefined marker must not enter the multiplication, where it would turn into an ordinary
    // looking number. One undefined factor makes the result undefined.
    if (f_IsUndefined(a) || f_IsUndefined(b)) return Undefiniert;
    return f_RoundDecimals(2, a * b);
}

void category_picture(TvxForm& form, std::int32_t y, std::int32_t category, const std::string& text, int n)
{
    std::int32_t x = -(form.TargetInnerWidth - 90);
    P_AddPicture(&form, x, y, 25, 25, f_WKatTextKey(category, false), text, true, vx::gForms.Colours.Page);
    // Categories 40 to 49 get a second, smaller picture with the copper text, at an offset of 110
    // instead of 90 from the inner width.
    if (category / 10 == 4) {
        x = -(form.TargetInnerWidth - 110);
        P_AddPicture(&form, x, y, 16, 16, "Aw_SZ1", f_LvbReplaceText(st[room_text::Copper], n), true,
                     vx::gForms.Colours.Page);
    }
}

// The letters of the heat generators standing in installation room n.
std::string room_letters(int n)
{
    const std::int32_t set = f_WARaumRevIndex(n);
    // An index outside 1..30 means there is no letter set; the empty string then reads as "no
    // generator in this room" for the callers.
    return set >= 1 && set <= 30 ? EDaten.E2B.WARaumES[set].Text : std::string();
}

int werz_of_letter(char ch)
{
    const std::int32_t w = f_WerzSetOfLetter(f_DigitValue(ch));
    // 0 stands for a letter without a generator record. Callers must test for it before they index
    // WerzE.
    return w >= 1 && w <= 30 ? w : 0;
}

bool load_shown(std::int32_t c) { return (c >= 50 && c <= 54) || c == 80 || c == 91; }

// An undefined load is passed on unrounded, so the formatter still receives the marker itself.
std::string load_text(double kw) { return f_FmtValueUnit(vx::qPower, 1, f_IsUndefined(kw) ? kw : f_RoundDecimals(2, kw)); }

void single_heater(TvxForm& form, std::int32_t& y, std::int32_t column, int n, int w)
{
    // The rows here only display: each one links to the heater page of generator w and to the
    // field behind the row, and the value is edited there.
    TWerzE& we = EDaten.WerzE[w];
    const std::int32_t c = we.Kategorie.Code;
    // Keeps the line of the category row for the picture, because the row builder moves y on.
    const std::int32_t catY = y;
    // The text is looked up again from the code, since it serves as the row's display text and as
    // the picture's text.
    we.Kategorie.Text = f_AuswahlText(we.Kategorie, {room_list::Categories});
    P_RowWindowValue(&form, y, column,
                     {.Layout = "N.X2", .Caption = st[room_text::CategoryWithPlural]},
                     {.LinkedPage = page_id::Heater, .PageArg1 = w, .PageArgPtr = &we.Kategorie,
                      .DisplayText = we.Kategorie.Text});
    category_picture(form, catY, c, we.Kategorie.Text, n);
    P_RowWindowValue(&form, y, column,
                     {.Layout = "N.X1", .Caption = st[room_text::Manufacturer]},
                     {.LinkedPage = page_id::Heater, .PageArg1 = w, .PageArgPtr = &we.Hersteller,
                      .DisplayText = we.Hersteller.Text});
    P_RowWindowValue(&form, y, column,
                     {.Layout = "N.X1", .Caption = st[room_text::Type]},
                     {.LinkedPage = page_id::Heater, .PageArg1 = w, .PageArgPtr = &we.Typ, .DisplayText = we.Typ.Text});
    const double load = f_LvbWerzLoad(n, w);
    // Categories 80 to 89 show an air volume flow instead of a heat output. The load in kW is
    // multiplied by 1.6, so 10 kW shows as 16 m3/h; an undefined load is not multiplied.
    if (c / 10 == 8) {
        P_RowWindowValue(&form, y, column,
                         {.Layout = "N.X2", .Caption = st[room_text::CombustionAirVolumeFlow]},
                         {.LinkedPage = page_id::Heater, .PageArg1 = w, .PageArgPtr = &we.VbrLuft[2],
                          .DisplayText = f_FmtValueUnit(vx::qVolumeFlow, 1,
                                                        f_IsUndefined(load) ? load : load * 1.6)});
    } else {
        // Picks the field that really sizes this generator, so the link leads to the right input:
        // QN first, then QF, otherwise Co2W. The order matters if more than one test holds.
        TValueRec size = f_WerzSizedByQN(w) ? TValueRec(&we.QN[2])
                         : f_WerzSizedByQF(w) ? TValueRec(&we.QF[2])
                                              : TValueRec(&we.Co2W[2]);
        P_RowWindowValue(&form, y, column,
                         {.Layout = "N.X2", .Caption = st[room_text::NominalHeatOutput]},
                         {.LinkedPage = page_id::Heater, .PageArg1 = w, .PageArgPtr = size,
                          .DisplayText = f_WerzSizeText(w)});
    }
    // Of the categories 80 to 89 only 80 passes this test, so it shows the load in kW below its
    // volume flow, while 81 to 89 show the flow alone.
    if (load_shown(c)) {
        const std::int32_t ly = y;
        P_LabelLeftRight(&form, y, column, f_Text1(st[room_text::Load]), load_text(load));
        room_info_button(form, ly, c / 10 == 8 ? room_help::OpenFireplaceLoad : room_help::ApplianceLoad,
                         f_InfoHintText(f_Text2(st[room_text::Load])));
    }
}

void heater_table(TvxForm& form, std::int32_t& y, std::int32_t column, int n, const std::string& letters)
{
    P_BottomLineRow(&form, y, 1);
    // The headings work on a copy of y, which is then taken over before the closing line is drawn.
    std::int32_t hy = y;
    P_HeadingsRight3(&form, hy, {{{column, st[room_text::CategoryWithPlural]}, {column + 12, st[room_text::Output]},
                     {column + 18, st[room_text::CombustionAirLoad]}}});
    y = hy;
    P_BottomLineRow(&form, y, 1);
    for (char ch : letters) {
        const int w = werz_of_letter(ch);
        // A letter without a generator record takes up no table line.
        if (w == 0) continue;
        TWerzE& we = EDaten.WerzE[w];
        const std::int32_t c = we.Kategorie.Code;
        const std::int32_t lineY = y;
        we.Kategorie.Text = f_AuswahlText(we.Kategorie, {room_list::Categories});
        std::int32_t x = -12;
        P_AddPicture(&form, x, lineY, 25, 25, f_WKatTextKey(c, false), we.Kategorie.Text, true,
                     vx::gForms.Colours.Page);
        // The cells of one table line each start from lineY with their own copy of the position.
        // Only ry, moved by the category cell, decides where the next line begins.
        std::int32_t ry = lineY;
        P_RowWindowValue(&form, ry, column,
                         {.Layout = "0.10", .Caption = st[room_text::Category]},
                         {.LinkedPage = page_id::Heater, .PageArg1 = w, .PageArgPtr = &we.Kategorie,
                          .DisplayText = we.Kategorie.Text});
        if (c == 50)
            room_info_button(form, lineY, room_help::FreeCategory, f_InfoHintText(f_Text2(st[room_text::FreeCategory])));
        std::int32_t ly = lineY;
        // The output column knows QN only; a generator sized by another quantity reads "Not given"
        // here, unlike in the single view.
        P_LabelRight(&form, ly, column + 12,
                     f_WerzSizedByQN(w) ? f_FmtValueRecUnit(we.QN[2]) : f_Text1(st[room_text::NotGiven]));
        if (load_shown(c)) {
            ly = lineY;
            P_LabelRight(&form, ly, column + 18, load_text(f_LvbWerzLoad(n, w)));
        }
        y = ry;
    }
}

void heater_section(TvxForm& form, std::int32_t& y, std::int32_t column, int n)
{
    TLvbE& l = EDaten.LvbE[n];
    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = "[@F+]" + st[room_text::WithReferenceHeatGenerator],
                .Value = &l.MitBezugsWerz,
                .OnCommit = P_LvbMitBezugsWerzChanged});
    const std::string letters = room_letters(n);
    // Code 2 of the check row means the network refers to the generators standing in its room. Any
    // other code hides their data.
    const bool inRoom = l.MitBezugsWerz.Code == 2;
    // The request to assign generators appears when the reference is switched off, and also when
    // it is on but the room has no letters yet.
    if (!inRoom || letters.empty()) P_LabelLeft(&form, y, column,
        f_MeldText(room_message::AssignHeatersToRoom));
    // One letter gives the detailed rows, otherwise the table is drawn. A single letter without a
    // generator record draws nothing.
    if (inRoom && letters.size() == 1) {
        if (const int w = werz_of_letter(letters[0])) single_heater(form, y, column, n, w);
    } else if (inRoom) {
        heater_table(form, y, column, n, letters);
    }
    P_SeparatorRow(&form, y, 1);
    // This heading stands above the fireplace rows that PA_LvbConsumers adds next, so its wording
    // depends on whether the reference generators were shown above it.
    P_HeadingLeft(&form, y, column, f_Text1(st[inRoom ? room_text::Openings : room_text::HeatGenerators]));
}

void clear_quantity_states(TZusFeuE& z, std::int32_t state)
{
    // Changes only the State of the fields and leaves values and codes alone. The callers pass 0
    // to reset them, or 3 once a type has been chosen.
    for (TZahl* f : {&z.QN, &z.Brennstoffdurchsatz, &z.ZVVbrLuft, &z.OKOeH, &z.OKBoA, &z.OKBoB}) f->State = state;
    for (TAuswahl* f : {&z.OKSeiten, &z.OKOeForm, &z.OKBoForm}) f->State = state;
}

void fireplace_rows(TvxForm& form, std::int32_t& y, std::int32_t column, int n, int r, int i)
{
    TZusFeuE& z = EDaten.LvbE[n].RaumE[r].RZusFeuE[i];
    // Remembered for the category picture, which can be drawn only after the row has run and the
    // code has been read.
    const std::int32_t catY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X2", .Caption = st[room_text::CategoryWithPlural], .Value = &z.Kategorie,
                 .InfoIds = {room_help::Category},
                 .OnCommit = P_ZusFeuKategorieChanged},
                {.LowestCode = -1, .HighestCode = 999, .ListIds = {f_AwlIdWerzCategory2()}, .ListFilter = "R"});
    const std::int32_t c = z.Kategorie.Code;
    // Without a category there can be no maker or type. Both take over the category's code (-1 or
    // 0), lose their texts, and the block ends after this one row.
    if (c == -1 || c == 0) {
        z.Hersteller.Code = z.Typ.Code = c;
        z.Hersteller.Text.clear();
        z.Typ.Text.clear();
        if (c == -1) z.Kategorie.Text.clear();
        clear_quantity_states(z, 0);
        // The same reset as in P_ZusFeuKategorieChanged; Abbranddauer gets 129 where the other
        // three get 0. Keep both places alike.
        z.Bauart.State = z.AbstandZuVerkleidung.State = z.AktiveOberflaeche.State = 0;
        z.Abbranddauer.State = 129;
        // The closing blank row is drawn on this early exit too, so the second fireplace starts at
        // the same distance.
        P_RowBlank(&form, y, column, true);
        return;
    }
    category_picture(form, catY, c, z.Kategorie.Text, n);
    // Both -1 and 0 count as "not chosen"; a further negative code would count as set.
    const bool makerSet = z.Hersteller.Code != -1 && z.Hersteller.Code != 0;
    const bool typeSet = z.Typ.Code != -1 && z.Typ.Code != 0;
    if (!(makerSet && typeSet)) {
        if (makerSet && z.Typ.Code == -1) z.Typ.Text.clear();
        // A type cannot stand without its maker, so it takes the maker's code. Example: maker 0
        // and type 57 leave the type at 0 with an empty text.
        if (!makerSet) {
            z.Typ.Code = z.Hersteller.Code;
            z.Typ.Text.clear();
            if (z.Hersteller.Code == -1) z.Hersteller.Text.clear();
        }
        // As long as maker or type is open, the quantity states go back to 0 on each build. With
        // both chosen they keep the 3 that P_ZusFeuTypChanged gave them.
        clear_quantity_states(z, 0);
    }
    z.Hersteller.State = 0;
    // Has to come before the filter call below, which works on this list; otherwise the chosen
    // maker could be absent from the list being filtered.
    if (z.Hersteller.Code > 0) P_AddMakerToList(z.UeNaHerstellerS.Text, z.Hersteller.Code);
    std::string letters;
    Arr<std::int32_t, 1, 31> codes{};
    P_KategorieFilterCodes(z.UeNaHerstellerS.Text, c, letters, codes);
    // With this setting at 2 the maker row gets no reload callback for the favourites; with other
    // values it does.
    const bool catalogue = UserCfg.WerzHerListe.Code == 2;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[room_text::Manufacturer], .Value = &z.Hersteller,
                 .InfoIds = {room_help::Manufacturer},
                 .OnCommit = P_ZusFeuHerstellerChanged, .OnList = catalogue ? NoCallback : P_ReloadWerzFavourites},
                f_WerzMakerList(letters, &z.UeNaHerstellerS));
    z.Brennstoff.Text = f_AuswahlText(z.Brennstoff, {room_list::Fuels});
    // The places of a catalogue line the type row fills, by column.
    std::vector<TValueRec> fill(81);
    // The index is the column number in the catalogue line. Columns without an entry here keep a
    // default record, so a new target needs the right index and an index below 81.
    fill[0] = &z.Kategorie;
    fill[1] = &z.Brennstoff;
    fill[3] = &z.QN;
    fill[4] = &z.ETA;
    fill[6] = &z.mWMax;
    fill[26] = &z.OKSeiten;
    fill[27] = &z.OKOeForm;
    fill[28] = &z.OKBoForm;
    fill[29] = &z.OKBoA;
    fill[30] = &z.OKOeH;
    fill[31] = &z.OKBoB;
    std::vector<std::int32_t> typeLists;
    // The codes end at the first 0 or after 31 entries. Codes 12, 15, 0 give the lists 12 and 15.
    for (int k = 1; k <= 31 && codes[k] != 0; ++k) typeLists.push_back(codes[k]);
    // The type row is given at least one list number, even when the filter found none.
    if (typeLists.empty()) typeLists.push_back(0);
    // The filter button appears only for a maker code of 1 or more. Both 0 and negative codes
    // leave out its handler, hint and picture together.
    const bool withFilter = z.Hersteller.Code >= 1;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[room_text::Type], .Value = &z.Typ, .InfoIds = {room_help::Type},
                 .OnCommit = P_ZusFeuTypChanged},
                {.LowestCode = kLowestCatalogueCode, .HighestCode = kHighestCatalogueCode, .ListIds = typeLists,
                 .OnExtra = withFilter ? P_GotoProductFilter : NoCallback,
                 .ExtraHint = withFilter ? st[room_text::Filter] : std::string(),
                 .ExtraGlyph = withFilter ? "SB_F5Filter" : "",
                 .FillRecs = fill});
    P_AddZusFeuRows(form, y, column, n, r, i);
    P_RowBlank(&form, y, column, true);
}

TZusFeuE* edited_fireplace(const char* letter)
{
    // Returns null when the active row is not bound to a field of the letter's group, so callers
    // must test the pointer. An index of 1 or 2 also proves that n and r lie within the arrays,
    // because f_ActiveZusFeuIndex checked them.
    const int n = f_CurrentLvb(), r = f_CurrentRaum();
    const int i = f_ActiveZusFeuIndex(n, r, letter);
    return i < 1 ? nullptr : &EDaten.LvbE[n].RaumE[r].RZusFeuE[i];
}

} // namespace

// ---- page 129 ---------------------------------------------------------------------------------

void PA_LvbRoom(TvxForm& form)
{
    const int n = f_CurrentLvb(), r = std::clamp(f_CurrentRaum(), 1, 9);
    std::int32_t band = 16;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_LvbTitleLong(n, r);
    P_SetMuendungFirstVbr(1);
    TLvbE& l = EDaten.LvbE[n];
    TRaumE& x = l.RaumE[r];
    const double h1 = l.RaumE[1].RZE.Value;
    // A room above the first whose height is still 0 takes over the height of room 1, provided
    // that one is defined and positive. With 2.5 in room 1, room 2 changes from 0 to 2.5. This
    // writes to the record while the page is being built.
    if (r != 1 && f_RealEQ(x.RZE.Value, 0.0) && !f_IsUndefined(h1) && f_RealGT(h1, 0.0)) x.RZE.Value = h1;
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    // Length, width, floor area, height and volume; each change keeps the
    // others consistent.
    struct TSizeRow {
        TZahl* Value;
        std::int32_t Caption, List, Info;
        // Typical becomes the upper end of the row's range and Max the largest value the row
        // accepts.
        double Typical, Max;
        TRowProc Commit;
    };
    const TSizeRow rows[] = {
        {&x.RXE, room_text::Length, room_list::LengthsAndWidths, room_help::Length, 200, 1000,
         P_RaumLengthWidthChanged},
        {&x.RYE, room_text::Width, room_list::LengthsAndWidths, room_help::Width, 200, 1000, P_RaumLengthWidthChanged},
        {&x.RAE, room_text::FloorArea, room_list::FloorAreas, room_help::FloorArea, 40000, 1000000, P_RaumAreaChanged},
        {&x.RZE, room_text::Height, room_list::Heights, room_help::Height, 10, 100, P_RaumHeightChanged},
        {&x.RVolE, room_text::RoomVolume, room_list::RoomVolumes, room_help::RoomVolume, 400000,
         vx::range_max(vx::TRange::RoomVolume),
         P_RaumVolumeChanged},
    };
    const std::int32_t column = 16;
    for (const TSizeRow& row : rows) {
        // The rows are recognised by the address of their field, so the spacing follows the field
        // if the table is reordered.
        if (row.Value == &x.RAE) P_HalfRow(y);
        if (row.Value == &x.RVolE) P_SeparatorRow(&form, y, 1);
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = st[row.Caption], .Value = row.Value, .InfoIds = {row.Info},
                   .OnCommit = row.Commit},
                  {.RangeLow = 0, .RangeHigh = row.Typical, .MinValue = 0, .MaxValue = row.Max, .ListIds = {row.List}});
    }
}

void P_RaumLengthWidthChanged()
{
    TRaumE& x = current_room();
    // The order counts: the volume is taken from the area just computed. Length 4, width 5 and
    // height 2.5 give area 20 and volume 50; an undefined width makes both undefined.
    x.RAE.Value = product(x.RXE.Value, x.RYE.Value);
    x.RVolE.Value = product(x.RAE.Value, x.RZE.Value);
    P_LvbInputChanged();
}

void P_RaumAreaChanged()
{
    TRaumE& x = current_room();
    // An area entered directly no longer belongs to a known length and width, so these are dropped
    // instead of contradicting it. The height stays and gives the new volume.
    x.RXE.Value = x.RYE.Value = Undefiniert;
    x.RVolE.Value = product(x.RAE.Value, x.RZE.Value);
    P_LvbInputChanged();
}

void P_RaumHeightChanged()
{
    TRaumE& x = current_room();
    // Length, width and area do not depend on the height; only the volume follows it.
    x.RVolE.Value = product(x.RAE.Value, x.RZE.Value);
    P_LvbInputChanged();
}

void P_RaumVolumeChanged()
{
    TRaumE& x = current_room();
    // An entered volume fixes no single length or width, so both become undefined. The height is
    // kept and the area is worked back from it.
    x.RXE.Value = x.RYE.Value = Undefiniert;
    const double h = x.RZE.Value;
    // Without a usable height there is nothing to divide by; the test also catches a height of
    // zero and leaves the area undefined.
    if (f_IsUndefined(h) || std::fabs(h) < 1e-9 || f_IsUndefined(x.RVolE.Value))
        x.RAE.Value = Undefiniert;
    else
        x.RAE.Value = f_RoundDecimals(2, x.RVolE.Value / h);
    P_LvbInputChanged();
}

// ---- page 130 ---------------------------------------------------------------------------------

void PA_LvbConsumers(TvxForm& form)
{
    const int n = f_CurrentLvb(), r = std::clamp(f_CurrentRaum(), 1, 9);
    P_LvbSetBezugsWerz(n);
    std::int32_t band = 19;
    P_PageGeometry(form, -1, -1, -1, 6, band, true);
    PageCaptionOverride = f_LvbTitleLong(n, r) + " - " + f_Text2(st[room_text::HeatGenerators]);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const std::int32_t column = 19;
    // Only the page of the first room shows the network's reference generators; the two additional
    // fireplaces appear for whichever room is current.
    if (r == 1) heater_section(form, y, column, n);
    for (int i = 1; i <= 2; ++i) fireplace_rows(form, y, column, n, r, i);
    // The note explains the load figures and depends on the network alone, so it appears for each
    // of its rooms once more than one generator letter is assigned.
    if (room_letters(n).size() > 1) {
        P_TopLineRow(&form, y, 1);
        const std::string label = "[@F+]" + f_Text1(st[room_text::Note]) + ": " + f_Text1(st[room_text::Load]) + " (" +
                                  f_Text1(st[room_text::CombustionAirLoad]) + ")";
        P_LabelLeftRight(&form, y, column, label, f_MeldText(room_message::AirLoadOfRoom));
    }
}

double f_LvbWerzLoad(int n, int w)
{
    // Covers the 0 that werz_of_letter returns for an unknown letter: such a generator adds no
    // load.
    if (w < 1 || w > 30) return 0;
    const TWerzE& we = EDaten.WerzE[w];
    const std::int32_t c = we.Kategorie.Code;
    // For categories 80 to 89 the load follows from the opening: its dimensions give an area, the
    // area gives an air rate for this network, and the rate is converted by category.
    if (c / 10 == 8) {
        const double area = f_CrossSectionFromOutline(we.OKSeiten.Code, we.OKBoForm.Code, we.OKOeForm.Code,
                                                      we.OKBoA.Value, we.OKBoB.Value, we.OKOeH.Value);
        return f_VbrKindFactor(c, f_LvbFireplaceAirRate(n, area));
    }
    // Eight times the fuel throughput, rounded to one decimal: 2.53 gives 20.24 and so 20.2.
    if (c == 91) return f_RoundDecimals(1, 8.0 * we.GO.Brennstoffdurchsatz.Value);
    // Without a chosen type (code below 1) only the nominal output and the category count. With a
    // type, the fuel and Eta go into the load as well.
    if (c >= 50 && c <= 54)
        return we.Typ.Code < 1 ? f_VbrKindFactor(c, we.QN[2].Value)
                               : f_VbrEquivLoad(c, we.Brennstoff.Code, we.QN[2].Value, we.Eta[2].Value);
    if (c == 100) return f_VbrLoadFromAirFlow(f_HeaterCombustionAirVolume(vx::heater_combustion_of(w), 2));
    // The remaining categories use the nominal output unchanged. It may be undefined, which is why
    // the callers test before they round or multiply.
    return we.QN[2].Value;
}

void P_AddMakerToList(std::string& list, std::int32_t maker)
{
    const std::string own = std::to_string(maker);
    std::size_t from = 0;
    while (from < list.size()) {
        // Whole entries between commas are compared, so maker 12 is not mistaken for 112 or 123. A
        // last entry without a comma runs to the end of the text.
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos) comma = list.size();
        if (list.compare(from, comma - from, own) == 0) return;
        from = comma + 1;
    }
    // A new maker goes to the front: 5 added to "7,12" gives "5,7,12". An empty list becomes "5,",
    // and the scan above copes with that trailing comma.
    list = own + "," + list;
}

void P_LvbMitBezugsWerzChanged()
{
    // The message is given only for this kind of air supply, but the results are invalidated in
    // either case. The singular wording needs exactly one letter; a room without generators gets
    // the plural one.
    if (EDaten.KonzepE.Luftversorgung.Code == 2) {
        const int n = f_CurrentLvb();
        P_SetMeldById(2, st[room_text::Category],
                      room_letters(n).size() == 1 ? room_message::AirNowForHeater : room_message::AirNowForHeaters);
    }
    P_LvbInputChanged();
}

void P_ZusFeuKategorieChanged()
{
    if (TZusFeuE* z = edited_fireplace("K")) {
        // The quantity choice and the states of the previous category no longer apply, even if the
        // same category was picked again.
        z->QNBez.Code = 0;
        clear_quantity_states(*z, 0);
        // Must follow the reset above, which also covers QN and would set it back to 0.
        z->QN.State = 3;
        // Maker and type are dropped only when the code really changed, so confirming the same
        // category keeps them.
        if (EditOldCode != EditNewCode) {
            z->Hersteller.Code = z->Typ.Code = 0;
            z->Hersteller.Text.clear();
            z->Typ.Text.clear();
        }
        z->Bauart.State = z->AbstandZuVerkleidung.State = z->AktiveOberflaeche.State = 0;
        z->Abbranddauer.State = 129;
        // Category 91 starts with fuel 80 and the Abbranddauer value belonging to that fuel, so
        // both have to use the same number.
        if (z->Kategorie.Code == 91) {
            z->Brennstoff.Code = 80;
            z->Abbranddauer.Value = f_TrolFuelFactor(80);
        }
    }
    P_LvbInputChanged();
}

void P_ZusFeuHerstellerChanged()
{
    // Types belong to a maker, so a newly chosen maker opens the type again. If the maker itself
    // was set to -1 or 0, fireplace_rows copies that code to the type on the next build.
    if (TZusFeuE* z = edited_fireplace("H"); z && z->Hersteller.Code != -1 && z->Hersteller.Code != 0) {
        z->Typ.Code = 0;
        z->Typ.Text.clear();
    }
    P_LvbInputChanged();
}

void P_ZusFeuTypChanged()
{
    if (TZusFeuE* z = edited_fireplace("T")) {
        z->Kategorie.State = 0;
        if (z->Typ.Code != -1 && z->Typ.Code != 0) {
            // OQN keeps the output as it stood when the type was chosen, so a later change of QN
            // does not alter this copy.
            z->OQN.Value = z->QN.Value;
            // Marks the quantity fields with 3 only for a real type; with -1 or 0 their states
            // stay as they are.
            clear_quantity_states(*z, 3);
        }
    }
    P_LvbInputChanged();
}

void P_RegisterAirPages()
{
    // Each page number is tied to its builder here, so this has to run before one of these pages
    // is opened by its number.
    P_RegisterPageBuilder(page_id::CombustionAirOverview, PA_LvbOverview);
    P_RegisterPageBuilder(page_id::RoomVolume, PA_LvbRoom);
    P_RegisterPageBuilder(page_id::NetworkHeaters, PA_LvbConsumers);
}
