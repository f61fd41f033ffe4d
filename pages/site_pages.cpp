#include "pages/site_pages.h"
#include "core/values/value_ranges.h"

#include "calc/physics/ambient_air.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/geometry/item_lengths.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/symbols/formula_symbols.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/environment/folders.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "pages/result_invalidation.h"
#include "shell/shell_service.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/choice_list.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/user_lists.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kMaxPostcodeDigits = 10;
// "'%%' is not in the place list. Please enter the height ...".
constexpr std::int64_t kUnlistedPlaceMessage = 21026;

std::string region_icon(std::int32_t region) { return region == 1 ? "Aw_K" : "Aw_I"; }

// The postcode part of field 7 ("D-01067" -> "01067"), its padding dropped.
std::string postcode_of_field7(const std::string& field7)
{
    const std::size_t dash = field7.find('-');
    if (dash == std::string::npos) return {};
    std::string p = field7.substr(dash + 1);
    while (!p.empty() && p.back() == '+') p.pop_back();
    return p;
}

std::string hint_with_title(int title)
{
    std::string expanded;
    f_ExpandTextRefs(f_Text2(st[1253]) + ": " + f_Text2(st[title]), false, expanded);
    std::string out;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        if (expanded.compare(i, 2, "//") == 0) {
            out += "\n";
            ++i;
        } else {
            out += expanded[i];
        }
    }
    return out;
}

void region_info(TDatSB&) { P_ShowInfoText(11255, f_Text2(st[2108])); }
void topo_map_info(TDatSB&) { P_ShowInfoText(11256, f_Text2(st[2304])); }

// The symbol and the value of a coefficient for the summary row of page 31.
std::string coefficient_text(int symbol, const TZahl& z)
{
    std::string s;
    P_FormulaSymbol(symbol, 1, s);
    s = f_StripMarkup(s);
    if ((z.State & 1) != 0) return s + " auto";
    return s + " = " + f_FmtValueRecUnit(z);
}

// Sorts the loaded places by the user's column: 1 the name, 2 the postcode,
// 3 the height; the fixed rows in front stay where they are. Each key is
// cut out once: the country lists run to thousands of places.
void sort_places()
{
    const std::int32_t column = UserCfg.HGeoSortSpalte.Code;
    auto first = std::find_if(AwWorkList.begin(), AwWorkList.end(),
                              [](const std::string& l) { return f_StrToIntDef(f_SemiField(l, 1), -1) > 0; });
    struct Keyed {
        std::string Key;
        double Height;
        std::string Line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(AwWorkList.end() - first));
    for (auto it = first; it != AwWorkList.end(); ++it) {
        Keyed k{{}, 0.0, std::move(*it)};
        if (column == 3) {
            k.Height = f_StrToReal(f_SemiField(k.Line, 14));
            if (f_IsUndefined(k.Height)) k.Height = -1e300; // unreadable heights first
        }
        else k.Key = f_SemiField(k.Line, column == 2 ? 7 : 8);
        keyed.push_back(std::move(k));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [column](const Keyed& a, const Keyed& b) {
        if (column == 3) return f_RealLT(a.Height, b.Height);
        return a.Key < b.Key;
    });
    for (auto& k : keyed) *first++ = std::move(k.Line);
}

// The place name (field 8) gets the ">" mark, so that a chosen row shows
// postcode and name ("D-04109 Leipzig") in the field, the help and the
// printout; a name beginning with "<" keeps its own mark.
void mark_place_names()
{
    for (std::string& line : AwWorkList) {
        if (f_StrToIntDef(f_SemiField(line, 1), -1) <= 0) continue;
        // Field 8 starts after the seventh ";".
        std::size_t at = 0;
        for (int i = 0; i < 7 && at != std::string::npos; ++i) {
            at = line.find(';', at);
            if (at != std::string::npos) ++at;
        }
        if (at == std::string::npos || at > line.size()) continue;
        if (line.compare(at, 1, "<") != 0 && line.compare(at, 1, ">") != 0) line.insert(at, ">");
    }
}

void load_country_places(std::int32_t country)
{
    const std::string number = country == -1 ? "-" : std::to_string(country);
    f_LoadChoiceFile(f_ProgramPath("vbx_GDH" + number + ".TX$"), true, false, false);
    sort_places();
    mark_place_names();
}

TMV* row_of(TValueRec rec) { return f_FindElement(rec); }

} // namespace

// ---- place lines ------------------------------------------------------------------------

std::int32_t f_DistrictListOfCountry(std::int32_t country)
{
    switch (country) {
    case 30: return 3;
    case 40: return 4;
    case 140: return 5;
    default: return 0;
    }
}

std::string f_PlacePostcodeText(const std::string& typed, std::int32_t digits)
{
    std::string text = typed.substr(0, kMaxPostcodeDigits);
    for (char& c : text)
        if (c < '0' || c > '9') c = '+';
    const std::size_t n = digits > 0 ? static_cast<std::size_t>(std::min(digits, kMaxPostcodeDigits)) : text.size();
    text.resize(n, '+');
    return text;
}

std::int32_t f_PlacePostcodeNumber(const std::string& postcodeText)
{
    std::string digits = postcodeText.substr(0, 5);
    std::replace(digits.begin(), digits.end(), '+', '0');
    return f_StrToIntDef(digits, -1);
}

std::string f_UserPlaceLine(std::int32_t country, const std::string& typedPostcode, std::int32_t digits,
                            const std::string& name, double height, std::int32_t region)
{
    if (name.size() <= 2) return {};
    std::string placeName = name;
    std::replace(placeName.begin(), placeName.end(), ';', ',');
    const std::string postcode = f_PlacePostcodeText(typedPostcode, digits);
    const std::int64_t code = static_cast<std::int64_t>(f_PlacePostcodeNumber(postcode)) +
                              static_cast<std::int64_t>(country) * 100000;
    const std::string h = f_RealToStr(height);
    return std::to_string(code) + ";;00;" + region_icon(region) + ";;;" + f_CountryLetters(country) + "-" +
           postcode + ";" + placeName + ";" + h + " m;;;;;" + h + ";" + std::to_string(region);
}

std::string f_UserPlaceFile() { return f_CommonUserPath("User_GDH.csv"); }

// ---- list-fill callbacks ----------------------------------------------------------------

void P_LoadCountryPlaces() { load_country_places(CommonData0.GeoNat.Code); }
void P_LoadCountryPlacesForUser() { load_country_places(UserCfg.HGeoNat.Code); }

void P_LoadUserPlaces()
{
    f_LoadChoiceFile(f_UserPlaceFile(), false, false, false);
    sort_places();
}

void P_LoadUserPlacesMarked()
{
    P_LoadUserPlaces();
    mark_place_names();
}

// ---- page 33 ----------------------------------------------------------------------------

void P_AddUserPlace()
{
    TMV* target = row_of(&FavouritesListSel);
    if (UserPlaceFromLists.Code != 2) {
        const std::string line =
            f_UserPlaceLine(UserCfg.HGeoNat.Code, NewPlacePostcode.Text, CommonData0.GeoPLZLen.Code,
                            NewPlaceName.Text, NewPlaceHeight.Value, NewPlaceRegion.Code);
        if (line.empty()) {
            P_SetMeldById(mkWarning, f_Text1(st[1906]), 21010);
            return;
        }
        if (target) f_ListAddNew(nullptr, target, line, -1, false, -1, false);
        return;
    }
    if (target) f_ListAddNew(row_of(&CatalogueListSel), target, "", -1, false, -1, false);
}

void P_TakeUserPlace()
{
    std::string line;
    P_RemoveSelectedItem(row_of(&FavouritesListSel), line);
    if (!line.empty()) {
        const std::int32_t code = f_StrToIntDef(f_SemiField(line, 1), -1);
        // The typed text is kept in field 7, so leading zeros come back.
        std::string postcode = postcode_of_field7(f_SemiField(line, 7));
        if (postcode.empty()) postcode = std::to_string(code < 0 ? -1 : code % 100000);
        NewPlacePostcode.Text = postcode;
        NewPlaceName.Text = f_SemiField(line, 8);
        const double h = f_StrToReal(f_SemiField(line, 14));
        NewPlaceHeight.Value = f_IsUndefined(h) ? -1.0 : h;
        NewPlaceRegion.Code = f_StrToIntDef(f_SemiField(line, 15), -1);
    }
    P_RefreshPage(false, nullptr);
}

void P_CbUserPlaceByHand() { UserPlaceFromLists.Code = UserPlaceByHand.Code == 2 ? 1 : 2; }
void P_CbUserPlaceFromLists() { UserPlaceByHand.Code = UserPlaceFromLists.Code == 2 ? 1 : 2; }

void P_ClearUserDistrict()
{
    UserCfg.HGeoBezirk.Code = 0;
    UserCfg.HGeoBezirk.Text.clear();
}

// ---- pages 31 and 34 --------------------------------------------------------------------

void P_CbSiteChanged() { P_ClearModuleResults(true); }

void P_CbSitePlaceCommitted()
{
    P_CbSiteChanged();
    const std::int32_t choice = UserCfg.HGeoListe.Code;
    if (CommitFromChoice || (choice != 2 && choice != 3)) return;
    TAuswahl& place = CommonData0.GeoOrt;
    const std::string typed = vx::trim_text(place.Text);
    if (typed.empty()) {
        P_ClearSitePlace();
        return;
    }
    // A typed name or postcode of a listed place takes that place as a pick
    // would.
    if (choice == 2) P_LoadCountryPlaces();
    else P_LoadUserPlacesMarked();
    const std::string key = f_SearchKey(f_FoldUmlauts(typed));
    for (const std::string& line : AwWorkList) {
        std::string name = f_SemiField(line, 8);
        if (!name.empty() && (name.front() == '>' || name.front() == '<')) name.erase(0, 1);
        const std::string postcode = f_SemiField(line, 7);
        const std::string shown = postcode + " " + name;
        const std::size_t dash = postcode.find('-');
        const std::string digits = dash == std::string::npos ? postcode : postcode.substr(dash + 1);
        if (key != f_SearchKey(f_FoldUmlauts(name)) && key != f_SearchKey(f_FoldUmlauts(shown)) && key != digits)
            continue;
        const double h = f_StrToReal(f_SemiField(line, 14));
        place.Code = f_StrToIntDef(f_SemiField(line, 1), 0);
        place.Text = shown;
        CommonData0.HGeo.Value = h;
        EDaten.KonzepE.MuendungE.Region.Code = f_StrToIntDef(f_SemiField(line, 15), 2);
        return;
    }
    // Not a listed place: the name stays, but height and climate are not
    // known, so the height is asked for and the user is sent to it.
    place.Code = 0;
    CommonData0.HGeo.Value = Undefiniert;
    CommonData0.HGeo.State = 0;
    P_SetMeldById(mkWarning, f_Text1(st[2303]), kUnlistedPlaceMessage, {typed});
    RefreshAfterCommit = false;
    P_RefreshPage(false, &CommonData0.HGeo);
}

void P_ClearSitePlace()
{
    CommonData0.GeoOrt.Code = 0;
    CommonData0.GeoOrt.Text.clear();
}

void P_ClearSiteDistrict()
{
    CommonData0.GeoBezirk.Code = 0;
    CommonData0.GeoBezirk.Text.clear();
    P_ClearSitePlace();
}

void P_CbOpenPlaceListChoice() { P_GotoPage(page_id::SiteList, false, true, &UserCfg.HGeoListe); }

void P_CbOpenTopoMap() { f_OpenWebDocument(6, "", false); }

void PA_SiteLocation(TvxForm& form)
{
    constexpr std::int32_t column = 16;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_Text2(st[2441]);
    P_ResetCalcAirDefaults(std::span<double, 10>(BDaten.Kopf.begin(), 10), EDaten.NL.T.Value);
    P_PresetCaseConditions(EDaten.UmgE, EDaten.NL, f_SystemType(), f_DefaultSE(), f_NormSeries2(),
                           f_WetOperation(1), f_SchoLenFK());

    const std::int32_t choice = UserCfg.HGeoListe.Code;
    if (choice == 1 || choice == 4) {
        CommonData0.GeoOrt.Code = 0;
        CommonData0.HGeo.State = 0;
    }
    TRowProc fill = NoCallback;
    std::string glyph = "SB_F5ListeOri";
    std::int32_t topic = 3122;
    if (choice == 2) fill = P_LoadCountryPlaces;
    if (choice == 3) {
        fill = P_LoadUserPlacesMarked;
        glyph = "SB_F5ListeFav";
        topic = 3120;
    }
    EDaten.KonzepE.MuendungE.Region.State = 0;

    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    const std::string listHint = f_Text2(st[1175]);
    // The notice wraps before the step buttons at the top right.
    if (choice == 2)
        P_LabelRight(&form, y, column, f_MeldText(40017), true, f_LabelWrapFor(f_MeldText(40017), navX - 12 * column - 30));
    if (choice == 4) {
        P_NextRow(y);
        P_NextRow(y);
    }
    std::string placeFilter;
    if (choice == 2 || choice == 4) {
        P_HalfRow(y);
        CommonData0.GeoNat.State = 0;
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[1711], .Value = &CommonData0.GeoNat, .InfoIds = {3140},
                     .OnCommit = P_ClearSiteDistrict},
                    {.LowestCode = -1, .HighestCode = 999, .ListIds = {3140}, .OnExtra = P_CbOpenPlaceListChoice,
                     .ExtraHint = listHint, .ExtraGlyph = glyph,
                     .FillRecs = {&CommonData0.GeoPLZLen, &CommonData0.GeoBezirkANr}});
    }
    const std::int32_t districts = f_DistrictListOfCountry(CommonData0.GeoNat.Code);
    if (choice == 2 && districts != 0) {
        CommonData0.GeoBezirk.State = 0;
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[452], .Value = &CommonData0.GeoBezirk, .InfoIds = {3210},
                     .OnCommit = P_ClearSitePlace},
                    {.LowestCode = 0, .HighestCode = 999, .ListIds = {3200 + districts},
                     .OnExtra = P_CbOpenPlaceListChoice, .ExtraHint = listHint, .ExtraGlyph = glyph});
        placeFilter =
            CommonData0.GeoBezirk.Code == 0 ? std::string("X") : std::to_string(CommonData0.GeoBezirk.Code + 1000);
    }
    if (choice == 4) {
        const std::int32_t mapY = y;
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[2304], .InfoIds = {410}},
                    {.Height = 27, .OnExecute = P_CbOpenTopoMap, .Glyph = "SB_Internet"});
        P_SpeedButton(&form, {.Top = mapY, .Glyph = "SB_Info", .Hint = hint_with_title(2304),
                              .OnClick = topo_map_info});
    } else {
        std::vector<TValueRec> links{&vx::gSitePages.PassedField1, &vx::gSitePages.PassedField2,
                                     &vx::gSitePages.PassedField3, &CommonData0.HGeo};
        if (choice != 1) links.emplace_back(&EDaten.KonzepE.MuendungE.Region);
        P_RowSelect(&form, y, column,
                    {.Layout = f_DefaultLayoutCode(), .Caption = st[2303], .Value = &CommonData0.GeoOrt,
                     .InfoIds = {topic}, .OnCommit = P_CbSitePlaceCommitted, .OnList = fill},
                    {.LowestCode = -1, .HighestCode = 2147483647, .ListIds = {1}, .OnExtra = P_CbOpenPlaceListChoice,
                     .ExtraHint = listHint, .ExtraGlyph = glyph, .ListFilter = placeFilter, .FillRecs = links});
    }
    P_SeparatorRow(&form, y, column);
    P_HalfRow(y);
    if (CommonData0.GeoOrt.Code == 0) CommonData0.HGeo.State = 0;
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[981], .Value = &CommonData0.HGeo, .InfoIds = {3110},
               .OnCommit = P_CbSiteChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::value_range(vx::TRange::SiteHeight).Min,
               .MaxValue = vx::value_range(vx::TRange::SiteHeight).Max, .ListIds = {3110},
               .OnExtra = P_CbOpenPlaceListChoice, .ExtraHint = listHint, .ExtraGlyph = glyph});
    const std::int32_t regionY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[2108], .Value = &EDaten.KonzepE.MuendungE.Region, .InfoIds = {4814},
                 .OnCommit = P_CbSiteChanged},
                {.LowestCode = 1, .HighestCode = 2, .ListIds = {4814}, .OnExtra = P_CbOpenPlaceListChoice,
                 .ExtraHint = listHint, .ExtraGlyph = glyph});
    P_SpeedButton(&form,
                  {.Top = regionY, .Glyph = "SB_Info", .Hint = hint_with_title(2108), .OnClick = region_info});

    std::int32_t bottom = f_FreeHeight(form, y, 6);
    const auto& umg = EDaten.UmgE;
    P_RowWindow(&form, bottom, column,
                {.Layout = "N.X1", .Caption = st[1135], .InfoIds = {3390}},
                {.LinkedPage = page_id::AmbientAir,
                 .WindowText = coefficient_text(19020, umg.SE) + ", " + coefficient_text(19022, umg.SH)});
}

void PA_SiteLocationList(TvxForm& form)
{
    constexpr std::int32_t column = 12;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 16, band, false);
    std::int32_t y = 12;
    P_LabelRight(&form, y, column, f_MeldText(40015));
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[2538], .Value = &UserCfg.HGeoListe, .InfoIds = {3100}},
                {.LowestCode = 1, .HighestCode = 4, .ListIds = {3100}, .ListFilter = "B"});
    const std::int32_t choice = UserCfg.HGeoListe.Code;
    if (choice == 3)
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[360], .InfoIds = {3130}},
                    {.Height = 27, .LinkedPage = page_id::UserPlaces, .Glyph = "SB_Liste"});
    if (choice == 2 || choice == 3)
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[2265], .Value = &UserCfg.HGeoSortSpalte, .InfoIds = {3170}},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {3170}});
}

void PA_UserPlaceList(TvxForm& form)
{
    constexpr std::int32_t column = 10, column2 = 18;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 19, band, false);
    vx::gPageSwitch.UserListFile = f_UserPlaceFile();
    std::int32_t y = 12;
    std::int32_t same = y;
    P_RowCheck(&form, same, column,
               {.Layout = "N.8", .Caption = st[1188], .Value = &UserPlaceByHand, .InfoIds = {3162},
                .OnCommit = P_CbUserPlaceByHand},
               {.Text = st[1539]});
    P_RowCheck(&form, y, column2,
               {.Layout = "0.X2", .Caption = st[1188], .Value = &UserPlaceFromLists, .InfoIds = {3160},
                .OnCommit = P_CbUserPlaceFromLists},
               {.Text = st[310]});
    P_SeparatorRow(&form, y, column);
    const bool byHand = UserPlaceFromLists.Code != 2;
    const TRowArgs country{.Layout = "N.X1", .Caption = st[1711], .Value = &UserCfg.HGeoNat, .InfoIds = {3140},
                           .OnCommit = byHand ? NoCallback : P_ClearUserDistrict};
    const TRowSelectArgs countryList{.LowestCode = -1, .HighestCode = 999, .ListIds = {3140},
                                     .FillRecs = {&CommonData0.GeoPLZLen, &CommonData0.GeoBezirkANr}};
    if (!byHand) {
        UserCfg.HGeoNat.State = 0;
        P_RowSelect(&form, y, column, country, countryList);
        const std::int32_t districts = f_DistrictListOfCountry(UserCfg.HGeoNat.Code);
        std::string filter = "X";
        if (districts != 0) {
            UserCfg.HGeoBezirk.State = 0;
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1", .Caption = st[452], .Value = &UserCfg.HGeoBezirk, .InfoIds = {3210}},
                        {.LowestCode = 0, .HighestCode = 999, .ListIds = {3200 + districts}});
            // The same district filter as on the site page: the place lists
            // mark a district's places with its number + 1000.
            if (UserCfg.HGeoBezirk.Code > 0) filter = std::to_string(UserCfg.HGeoBezirk.Code + 1000);
        }
        ListCommitOnLeave = true;
        ListRefillRequest = true;
        P_HalfRow(y);
        P_RowList(&form, y, column,
                  {.Layout = "N.X", .Caption = st[1902], .Value = &CatalogueListSel, .InfoIds = {3150},
                   .OnList = P_LoadCountryPlacesForUser},
                  {.Height = f_RowHeight() * 6, .ListIds = {1}, .ListFilter = districts != 0 ? filter : ""});
        y = f_RowHeight() + 210;
    } else {
        UserCfg.HGeoNat.State = 0;
        NewPlacePostcode.State = 0;
        NewPlaceName.State = 0;
        NewPlaceHeight.State = 0;
        P_RowSelect(&form, y, column, country, countryList);
        P_RowString(&form, y, column,
                    {.Layout = "N.5", .Caption = st[1943], .Value = &NewPlacePostcode, .InfoIds = {3142}});
        P_RowString(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[1905], .Value = &NewPlaceName, .InfoIds = {3144}});
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[2108], .Value = &NewPlaceRegion, .InfoIds = {3145}},
                    {.LowestCode = 1, .HighestCode = 2, .ListIds = {4814}});
        P_RowReal(&form, y, column,
                  {.Layout = "N.4.4", .Caption = st[981], .Value = &NewPlaceHeight, .InfoIds = {3146}},
                  {.RangeLow = 0, .RangeHigh = 1000, .MinValue = -1000, .MaxValue = 8880, .ListIds = {3110}});
        y = 210;
    }
    P_SeparatorRow(&form, y, column);
    std::int32_t buttonY = y;
    P_RowButton(&form, y, column,
                {.Layout = "N.P26", .Caption = st[1188], .InfoIds = {3148}},
                {.Height = 27, .OnExecute = P_AddUserPlace, .Glyph = "SB_UeNaUnten"});
    if (byHand)
        P_RowButton(&form, buttonY, column + 16,
                    {.Layout = "N.P26", .Caption = st[765], .InfoIds = {3149}},
                    {.Height = 27, .OnExecute = P_TakeUserPlace, .Glyph = "SB_UeNaOben"});
    P_HalfRow(y);
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    P_RowList(&form, y, column,
              {.Layout = "N.X", .Caption = st[818], .Value = &FavouritesListSel, .InfoIds = {3152},
               .OnList = P_LoadUserPlaces},
              {.Height = f_FreeHeightBelow(form, y, 1.5), .ListIds = {1},
               .FillRecs = {&UserCfg.HGeoNat, &NewPlacePostcode, &NewPlaceName, &NewPlaceHeight}});
}

void PA_SiteFurtherValues(TvxForm& form)
{
    constexpr std::int32_t column = 16, noteColumn = 24;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    auto& umg = EDaten.UmgE;
    P_SetAmbientStateFlags(umg, EDaten.NL);
    P_PresetAmbientBySystemType(umg, EDaten.NL, f_SystemType(), f_NormSeries2(), f_WetOperation(1), f_SchoLenFK());

    std::int32_t y = 12;
    P_HeadingLeft(&form, y, column, f_Text1(st[1383]));
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[2247], .Value = &umg.SE, .InfoIds = {3010},
               .OnCommit = P_CbSiteChanged},
              {.RangeLow = 1, .RangeHigh = 2, .MinValue = vx::value_range(vx::TRange::SafetySE).Min,
               .MaxValue = vx::value_range(vx::TRange::SafetySE).Max, .ListIds = {3010}});
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[1405], .Value = &umg.SH, .InfoIds = {3020},
               .OnCommit = P_CbSiteChanged},
              {.RangeLow = 0.5, .RangeHigh = 1, .MinValue = vx::value_range(vx::TRange::CorrectionSH).Min,
               .MaxValue = vx::value_range(vx::TRange::CorrectionSH).Max, .ListIds = {3020}});

    auto temperature = [&form, &y](TZahl& z, int caption, int topic, double low, double high, int note) {
        const std::int32_t rowY = y;
        P_RowReal(&form, y, column,
                  {.Layout = "N.E.R", .Caption = st[caption], .Value = &z, .InfoIds = {topic},
                   .OnCommit = P_CbSiteChanged},
                  {.RangeLow = low, .RangeHigh = high, .MinValue = 173, .MaxValue = 473, .ListIds = {3300}});
        if (note != 0) {
            std::int32_t noteY = rowY;
            P_LabelRight(&form, noteY, noteColumn, "(" + f_Text1(st[note]) + ")");
        }
    };
    const bool germanOrEnglish = UserCfg.Sprache.Code == 1 || UserCfg.Sprache.Code == 2;

    P_SeparatorRow(&form, y, column);
    P_HeadingLeft(&form, y, column, f_Text1(st[2370]) + " 1");
    P_RowCheck(&form, y, column,
               {.Layout = "0.X1", .Caption = st[342], .Value = &umg.TuStandard, .InfoIds = {3410},
                .OnCommit = P_CbSiteChanged},
               {.Text = st[342]});
    temperature(umg.Tuo, 211, 3428, 258, 288, 2373);
    temperature(umg.TuFKW[1], 1220, 3422, 258, 288, 2373);
    temperature(umg.TuFKW[2], 1223, 3424, 258, 288, 2373);
    temperature(umg.TuFKW[3], 1238, 3426, 258, 288, 2373);
    P_QuarterRow(y);
    temperature(umg.TuD, 2443, 3420, 258, 288, 658);
    if (germanOrEnglish) P_LabelRight(&form, y, column, f_MeldText(umg.TuStandard.Code == 2 ? 40040 : 40042));

    P_SeparatorRow(&form, y, column);
    P_HeadingLeft(&form, y, column, f_Text1(st[2370]) + " 2");
    P_RowCheck(&form, y, column,
               {.Layout = "0.X1", .Caption = st[342], .Value = &umg.TxStandard, .InfoIds = {3510},
                .OnCommit = P_CbSiteChanged},
               {.Text = st[342]});
    temperature(umg.TuV[1], 283, 3530, 273, 323, 2373);
    temperature(umg.TuV[0], 283, 3520, 273, 323, 658);
    P_QuarterRow(y);
    temperature(EDaten.NL.T, 1742, 3540, 258, 288, 0);
    if (germanOrEnglish) P_LabelRight(&form, y, column, f_MeldText(umg.TxStandard.Code == 2 ? 40040 : 40042));
}

void P_RegisterSitePages()
{
    P_RegisterPageBuilder(page_id::Site, PA_SiteLocation);
    P_RegisterPageBuilder(page_id::SiteList, PA_SiteLocationList);
    P_RegisterPageBuilder(page_id::UserPlaces, PA_UserPlaceList);
    P_RegisterPageBuilder(page_id::AmbientAir, PA_SiteFurtherValues);
}
