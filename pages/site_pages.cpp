/*
 * Lets the user set a site's place, height, climate region and ambient-air values, and keep a list
 * of own places. Places travel as lines of fields split by semicolons: a fill routine loads a file
 * into the shared AwWorkList, sorts it and, where needed, marks the names. UserCfg.HGeoListe
 * decides which routine and which rows the site page uses. A pick or a typed place ends up in
 * CommonData0 and in the region in EDaten. P_RegisterSitePages has to run before the page ids lead
 * to these builders.
 */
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

// Caps both the typed text and the requested length in f_PlacePostcodeText, so a wrong length from
// the country list cannot blow up field 7 of a place line.
constexpr std::int32_t kMaxPostcodeDigits = 10;
// "'%%' is not in the place list. Please enter the height ...".
constexpr std::int64_t kUnlistedPlaceMessage = 21026;

// The texts of the site pages, by their number in the text table.
namespace site_text {
constexpr int Information = 1253;         // Information
constexpr int Region = 2108;              // Region
constexpr int TopoMap = 2304;             // Map | Topographic map
constexpr int AddPlace = 1906;            // Add place
constexpr int Site = 2303;                // Site
constexpr int SiteCaption = 2441;         // Site | Site
constexpr int Places = 1175;              // Places | Places
constexpr int Country = 1711;             // Country
constexpr int District = 452;             // District
constexpr int SiteAltitude = 981;         // Altitude of the site
constexpr int AmbientAir = 1135;          // Ambient air
constexpr int ListToChooseFrom = 2538;    // List to choose from
constexpr int List = 360;                 // List
constexpr int SortBy = 2265;              // Sort by
constexpr int AddToList = 1188;           // Add to the list
constexpr int EnterByHand = 1539;         // Enter by hand
constexpr int ChooseFromLists = 310;      // Choose from lists
constexpr int Postcode = 1943;            // Postcode
constexpr int PlaceName = 1905;           // Place name
constexpr int TakeOver = 765;             // Take over
constexpr int UserList = 818;             // User list
constexpr int Catalogue = 1902;           // Catalogue
constexpr int AmbientConditions = 1383;   // Ambient conditions
constexpr int FlowSafety = 2247;          // Flow safety coefficient
constexpr int TemperatureFactor = 1405;   // Temperature coefficient
constexpr int TemperatureClass = 2370;    // Temperature class
constexpr int DefaultValues = 342;        // Default values
constexpr int AtOutlet = 211;             // At the outlet
constexpr int Outdoors = 1220;            // Outdoors
constexpr int UnheatedZone = 1223;        // In the unheated zone
constexpr int HeatedZone = 1238;          // In the heated zone
constexpr int Surroundings = 2443;        // Surroundings
constexpr int PressureCondition = 658;    // Pressure condition
constexpr int InstallationRoom = 283;     // Installation room
constexpr int DraughtStabiliser = 1742;   // Draught stabiliser
constexpr int TemperatureCondition = 2373; // Temperature condition
} // namespace site_text

// The help topics (F1) of the rows and info buttons; where a row offers a
// list of values, the list has the topic's id (site_list).
namespace site_help {
constexpr std::int32_t RegionInfo = 11255;       // the info button of the climate region
constexpr std::int32_t TopoMapInfo = 11256;      // the info button of the map
constexpr std::int32_t PlaceFromCatalogue = 3122;
constexpr std::int32_t PlaceFromUserList = 3120;
constexpr std::int32_t Country = 3140;
constexpr std::int32_t District = 3210;
constexpr std::int32_t TopoMap = 410;
constexpr std::int32_t SiteAltitude = 3110;
constexpr std::int32_t Region = 4814;
constexpr std::int32_t AmbientAir = 3390;
constexpr std::int32_t PlaceList = 3100;
constexpr std::int32_t UserListButton = 3130;
constexpr std::int32_t SortColumn = 3170;
constexpr std::int32_t EnterByHand = 3162;
constexpr std::int32_t ChooseFromLists = 3160;
constexpr std::int32_t Catalogue = 3150;
constexpr std::int32_t NewPostcode = 3142;
constexpr std::int32_t NewPlaceName = 3144;
constexpr std::int32_t NewRegion = 3145;
constexpr std::int32_t NewAltitude = 3146;
constexpr std::int32_t AddToList = 3148;
constexpr std::int32_t TakeOver = 3149;
constexpr std::int32_t UserList = 3152;
constexpr std::int32_t FlowSafety = 3010;
constexpr std::int32_t TemperatureFactor = 3020;
constexpr std::int32_t StandardValuesClass1 = 3410;
constexpr std::int32_t OutletTemperature = 3428;
constexpr std::int32_t OutdoorTemperature = 3422;
constexpr std::int32_t UnheatedTemperature = 3424;
constexpr std::int32_t HeatedTemperature = 3426;
constexpr std::int32_t SurroundingsTemperature = 3420;
constexpr std::int32_t StandardValuesClass2 = 3510;
constexpr std::int32_t RoomTemperatureCondition = 3530;
constexpr std::int32_t RoomPressureCondition = 3520;
constexpr std::int32_t StabiliserTemperature = 3540;
} // namespace site_help

// The selection lists of the rows.
namespace site_list {
// list 1: the lines the row's list routine loads (a place file), read as
// they stand
constexpr std::int32_t LoadedPlaces = 1;
// Lists that share their number with a help topic are defined through it, so changing a topic in
// site_help also changes the list the row asks for.
constexpr std::int32_t Countries = site_help::Country;         // list 3140
constexpr std::int32_t DistrictsBase = 3200;                   // list 3200 + f_DistrictListOfCountry
constexpr std::int32_t SiteAltitudes = site_help::SiteAltitude; // list 3110
constexpr std::int32_t Regions = site_help::Region;            // list 4814
constexpr std::int32_t PlaceLists = site_help::PlaceList;      // list 3100
constexpr std::int32_t SortColumns = site_help::SortColumn;    // list 3170
constexpr std::int32_t FlowSafety = site_help::FlowSafety;     // list 3010
constexpr std::int32_t TemperatureFactor = site_help::TemperatureFactor; // list 3020
constexpr std::int32_t AmbientTemperatures = 3300;
} // namespace site_list

// The messages the site pages show.
namespace site_message {
constexpr std::int64_t PlaceNameTooShort = 21010;
constexpr std::int64_t ChooseThePlace = 40015;       // the head of the list choice
constexpr std::int64_t ValuesOfThePlace = 40017;     // beside the catalogue's places
constexpr std::int64_t NationalAnnexGermany = 40040; // with the standard values on
constexpr std::int64_t WithoutNationalAnnex = 40042;
} // namespace site_message

// The formula symbols of the coefficients in the ambient-air summary.
constexpr int kSymbolFlowSafety = 19020;        // S_E
constexpr int kSymbolTemperatureFactor = 19022; // S_H
// The web document of the topographic map.
constexpr std::int32_t kTopoMapDocument = 6;

// Only region 1 gets its own icon; 2 and an unset region (-1) share the other one. The name goes
// into field 4 of a user's place line.
std::string region_icon(std::int32_t region) { return region == 1 ? "Aw_K" : "Aw_I"; }

// The postcode part of field 7 ("D-01067" -> "01067"), its padding dropped.
std::string postcode_of_field7(const std::string& field7)
{
    // The country letters stand before the first dash. Without a dash the result is empty, and
    // P_TakeUserPlace then falls back to the number in field 1. Only "+" signs at the end are
    // dropped: "D-4109+" gives "4109", while a "+" between digits stays, because it holds the
    // position of a character that was not a digit.
    const std::size_t dash = field7.find('-');
    if (dash == std::string::npos) return {};
    std::string p = field7.substr(dash + 1);
    while (!p.empty() && p.back() == '+') p.pop_back();
    return p;
}

std::string hint_with_title(int title)
{
    std::string expanded;
    // The references are expanded before the "//" marks are searched, so that marks which come in
    // with an expanded text turn into line breaks too. On the last character compare sees only one
    // character, which never equals "//", so the loop does not read past the end.
    f_ExpandTextRefs(f_Text2(st[site_text::Information]) + ": " + f_Text2(st[title]), false, expanded);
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

void region_info(TDatSB&) { P_ShowInfoText(site_help::RegionInfo, f_Text2(st[site_text::Region])); }
void topo_map_info(TDatSB&) { P_ShowInfoText(site_help::TopoMapInfo, f_Text2(st[site_text::TopoMap])); }

// The symbol and the value of a coefficient for the summary row of page 31.
std::string coefficient_text(int symbol, const TZahl& z)
{
    std::string s;
    P_FormulaSymbol(symbol, 1, s);
    // The symbol comes with markup, which the plain text of the summary row cannot show. With bit
    // 1 of State set, the word "auto" stands in place of the number.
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
    // The first line with a positive number in field 1 starts the sorted part; the lines before it
    // are the fixed rows. If no line has one, first is the end of the list and nothing is moved.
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
        // The line is moved out of AwWorkList, so from here until the last loop writes the lines
        // back, the entries from first onwards hold no usable text. Leaving the function in
        // between would lose places.
        Keyed k{{}, 0.0, std::move(*it)};
        if (column == 3) {
            k.Height = f_StrToReal(f_SemiField(k.Line, 14));
            if (f_IsUndefined(k.Height)) k.Height = -1e300; // unreadable heights first
        }
        else k.Key = f_SemiField(k.Line, column == 2 ? 7 : 8);
        keyed.push_back(std::move(k));
    }
    // The stable sort keeps the file's order for places with equal keys, such as several places at
    // the same height, so the list does not jump about between two loads.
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
    // Works on "3004109;;00;Aw_I;;;D-04109;Leipzig;..." by stepping past seven semicolons and
    // inserting in front of "Leipzig". Lines with fewer separators and the fixed rows stay as they
    // are. A second run changes nothing, because a name that already has a mark is skipped.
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
    // Each country has its own place file: 30 reads "vbx_GDH30.TX$", while -1 reads
    // "vbx_GDH-.TX$". The names are sorted before they are marked, so the sort key is the name as
    // the file has it.
    const std::string number = country == -1 ? "-" : std::to_string(country);
    f_LoadChoiceFile(f_ProgramPath("vbx_GDH" + number + ".TX$"), true, false, false);
    sort_places();
    mark_place_names();
}

// The result is null when the current page has no row for the record, so a handler that can run on
// another page has to test it, as P_AddUserPlace does for its target.
TMV* row_of(TValueRec rec) { return f_FindElement(rec); }

} // namespace

// ---- place lines ------------------------------------------------------------------------

std::int32_t f_DistrictListOfCountry(std::int32_t country)
{
    // The result is added to DistrictsBase: country 30 uses list 3203, 40 uses 3204 and 140 uses
    // 3205. 0 means that the country has no districts here; the builders then leave out the
    // district row and its filter.
    switch (country) {
    case 30: return 3;
    case 40: return 4;
    case 140: return 5;
    default: return 0;
    }
}

std::string f_PlacePostcodeText(const std::string& typed, std::int32_t digits)
{
    // Characters that are not digits become "+" instead of being removed, so the digits keep their
    // positions. With five digits asked for, "4109" becomes "4109+" and "041091" is cut to
    // "04109". A length of 0 or less keeps the typed length, and a length above ten is cut to ten.
    std::string text = typed.substr(0, kMaxPostcodeDigits);
    for (char& c : text)
        if (c < '0' || c > '9') c = '+';
    const std::size_t n = digits > 0 ? static_cast<std::size_t>(std::min(digits, kMaxPostcodeDigits)) : text.size();
    text.resize(n, '+');
    return text;
}

std::int32_t f_PlacePostcodeNumber(const std::string& postcodeText)
{
    // Five digits are the limit because f_UserPlaceLine puts the country above them in steps of
    // 100000; a sixth digit would run into the country. The padding counts as zero, so "4109+"
    // gives 41090. Text that cannot be read as a number gives -1.
    std::string digits = postcodeText.substr(0, 5);
    std::replace(digits.begin(), digits.end(), '+', '0');
    return f_StrToIntDef(digits, -1);
}

std::string f_UserPlaceLine(std::int32_t country, const std::string& typedPostcode, std::int32_t digits,
                            const std::string& name, double height, std::int32_t region)
{
    // An empty result is the sign for a name that is too short, and P_AddUserPlace turns it into a
    // warning. The length counts bytes, so an umlaut may count as more than one character,
    // depending on the encoding.
    if (name.size() <= 2) return {};
    std::string placeName = name;
    // A semicolon typed in the name would split it into two fields and shift height and region,
    // which are read by their position.
    std::replace(placeName.begin(), placeName.end(), ';', ',');
    const std::string postcode = f_PlacePostcodeText(typedPostcode, digits);
    // Country and postcode share one number: country 30 with "04109" gives 30 * 100000 + 4109 =
    // 3004109. The leading zero is lost here, which is why field 7 keeps the postcode as text. The
    // sum is formed in 64 bits so that the multiplication cannot overflow.
    const std::int64_t code = static_cast<std::int64_t>(f_PlacePostcodeNumber(postcode)) +
                              static_cast<std::int64_t>(country) * 100000;
    const std::string h = f_RealToStr(height);
    // The field positions are fixed, since the other routines read them by number: 1 the code, 4
    // the icon, 7 letters and postcode, 8 the name, 14 the height, 15 the region. The height is
    // written twice: field 9 carries it with its unit, field 14 as the bare number that sorting
    // and taking over read. A changed count of semicolons breaks the saved lists.
    return std::to_string(code) + ";;00;" + region_icon(region) + ";;;" + f_CountryLetters(country) + "-" +
           postcode + ";" + placeName + ";" + h + " m;;;;;" + h + ";" + std::to_string(region);
}

std::string f_UserPlaceFile() { return f_CommonUserPath("User_GDH.csv"); }

// ---- list-fill callbacks ----------------------------------------------------------------

void P_LoadCountryPlaces() { load_country_places(CommonData0.GeoNat.Code); }
// Takes the country from the user's settings and not from the project, so that browsing the
// catalogue on the user list page leaves the site's own country alone.
void P_LoadCountryPlacesForUser() { load_country_places(UserCfg.HGeoNat.Code); }

// The names get no ">" here, because P_TakeUserPlace copies field 8 unchanged into the name input,
// and an added mark would become part of the name.
void P_LoadUserPlaces()
{
    f_LoadChoiceFile(f_UserPlaceFile(), false, false, false);
    sort_places();
}

// The variant for the site page, where the chosen row has to show postcode and name together.
// P_CbSitePlaceCommitted uses it as well and takes the mark off again before it compares.
void P_LoadUserPlacesMarked()
{
    P_LoadUserPlaces();
    mark_place_names();
}

// ---- page 33 ----------------------------------------------------------------------------

void P_AddUserPlace()
{
    TMV* target = row_of(&FavouritesListSel);
    // Code 2 means that the box "Choose from lists" is ticked. Any other value takes the typed
    // inputs, just as PA_UserPlaceList does when it decides which inputs to show; the two tests
    // have to agree.
    if (UserPlaceFromLists.Code != 2) {
        const std::string line =
            f_UserPlaceLine(UserCfg.HGeoNat.Code, NewPlacePostcode.Text, CommonData0.GeoPLZLen.Code,
                            NewPlaceName.Text, NewPlaceHeight.Value, NewPlaceRegion.Code);
        // Leaves before the list is touched, so the inputs keep what was typed and the user can
        // correct the name.
        if (line.empty()) {
            P_SetMeldById(mkWarning, f_Text1(st[site_text::AddPlace]), site_message::PlaceNameTooShort);
            return;
        }
        if (target) f_ListAddNew(nullptr, target, line, -1, false, -1, false);
        return;
    }
    // In catalogue mode the line stays empty and the catalogue's row is passed as the source
    // instead, so the entry comes from the selection there.
    if (target) f_ListAddNew(row_of(&CatalogueListSel), target, "", -1, false, -1, false);
}

// The way to edit an own place: its line is taken out of the user list and spread over the inputs,
// and P_AddUserPlace puts it back after the change. If no line comes back, the inputs keep their
// values and the page is only refreshed.
void P_TakeUserPlace()
{
    std::string line;
    P_RemoveSelectedItem(row_of(&FavouritesListSel), line);
    if (!line.empty()) {
        const std::int32_t code = f_StrToIntDef(f_SemiField(line, 1), -1);
        // The typed text is kept in field 7, so leading zeros come back.
        std::string postcode = postcode_of_field7(f_SemiField(line, 7));
        // The fallback for a line without postcode text takes the last five digits of the code:
        // 3004109 % 100000 = 4109. A zero in front cannot be recovered this way. A code that could
        // not be read gives "-1".
        if (postcode.empty()) postcode = std::to_string(code < 0 ? -1 : code % 100000);
        NewPlacePostcode.Text = postcode;
        NewPlaceName.Text = f_SemiField(line, 8);
        const double h = f_StrToReal(f_SemiField(line, 14));
        // The inputs use -1 for "no value", so an unreadable height becomes -1 here, as an
        // unreadable region does below.
        NewPlaceHeight.Value = f_IsUndefined(h) ? -1.0 : h;
        NewPlaceRegion.Code = f_StrToIntDef(f_SemiField(line, 15), -1);
    }
    P_RefreshPage(false, nullptr);
}

// The two boxes work as a pair in which 2 is ticked and 1 is not. Each handler sets only the other
// box to the opposite of its own, so after either of them exactly one is ticked; unticking one
// ticks the other.
void P_CbUserPlaceByHand() { UserPlaceFromLists.Code = UserPlaceByHand.Code == 2 ? 1 : 2; }
void P_CbUserPlaceFromLists() { UserPlaceByHand.Code = UserPlaceFromLists.Code == 2 ? 1 : 2; }

// District numbers belong to one country's list, so a district from the old country would filter
// the new country's catalogue by a wrong number. Code 0 stands for no district.
void P_ClearUserDistrict()
{
    UserCfg.HGeoBezirk.Code = 0;
    UserCfg.HGeoBezirk.Text.clear();
}

// ---- pages 31 and 34 --------------------------------------------------------------------

void P_CbSiteChanged() { P_ClearModuleResults(true); }

void P_CbSitePlaceCommitted()
{
    // Runs before the early returns, because a picked place makes the results outdated just as a
    // typed one does.
    P_CbSiteChanged();
    const std::int32_t choice = UserCfg.HGeoListe.Code;
    // A pick from the list needs no search, as the row's linked records bring height and region
    // along. The choices 1 and 4 have no place file to search in.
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
    // Both sides of the comparison with the name pass through the same folding and search key, so
    // that differences in spelling which these even out do not matter. Changing one side alone
    // would stop names from matching.
    const std::string key = f_SearchKey(f_FoldUmlauts(typed));
    for (const std::string& line : AwWorkList) {
        std::string name = f_SemiField(line, 8);
        // P_LoadCountryPlaces and P_LoadUserPlacesMarked put ">" before the names. Left in place,
        // it would spoil the comparison and end up in the text of the site.
        if (!name.empty() && (name.front() == '>' || name.front() == '<')) name.erase(0, 1);
        const std::string postcode = f_SemiField(line, 7);
        const std::string shown = postcode + " " + name;
        const std::size_t dash = postcode.find('-');
        const std::string digits = dash == std::string::npos ? postcode : postcode.substr(dash + 1);
        // For the line of Leipzig, "Leipzig", "D-04109 Leipzig" and "04109" all match. The first
        // match wins, so among places with the same name or postcode the user's sort order
        // decides.
        if (key != f_SearchKey(f_FoldUmlauts(name)) && key != f_SearchKey(f_FoldUmlauts(shown)) && key != digits)
            continue;
        const double h = f_StrToReal(f_SemiField(line, 14));
        // Writes what a pick from the list would write: code, shown text, height and region. An
        // unreadable region becomes 2, the second of the two regions the row offers.
        place.Code = f_StrToIntDef(f_SemiField(line, 1), 0);
        place.Text = shown;
        CommonData0.HGeo.Value = h;
        EDaten.KonzepE.MuendungE.Region.Code = f_StrToIntDef(f_SemiField(line, 15), 2);
        return;
    }
    // Not a listed place: the name stays, but height and climate are not
    // known, so the height is asked for and the user is sent to it.
    place.Code = 0;
    // The height of the place chosen before must not stay beside a new name. State 0 opens the
    // field, and code 0 makes PA_SiteLocation keep it open when the page is built again.
    CommonData0.HGeo.Value = Undefiniert;
    CommonData0.HGeo.State = 0;
    P_SetMeldById(mkWarning, f_Text1(st[site_text::Site]), kUnlistedPlaceMessage, {typed});
    // The handler refreshes the page itself and passes the height as the target. The usual refresh
    // after a commit is switched off so that it does not follow and undo this.
    RefreshAfterCommit = false;
    P_RefreshPage(false, &CommonData0.HGeo);
}

// Leaves the height as it is; with code 0 the site page opens the height for input.
void P_ClearSitePlace()
{
    CommonData0.GeoOrt.Code = 0;
    CommonData0.GeoOrt.Text.clear();
}

// The place depends on the district and the district on the country. A new country therefore
// clears both through this routine, while a new district clears only the place.
void P_ClearSiteDistrict()
{
    CommonData0.GeoBezirk.Code = 0;
    CommonData0.GeoBezirk.Text.clear();
    P_ClearSitePlace();
}

void P_CbOpenPlaceListChoice() { P_GotoPage(page_id::SiteList, false, true, &UserCfg.HGeoListe); }

void P_CbOpenTopoMap() { f_OpenWebDocument(kTopoMapDocument, "", false); }

void PA_SiteLocation(TvxForm& form)
{
    constexpr std::int32_t column = 16;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_Text2(st[site_text::SiteCaption]);
    // The defaults are worked out before any row is made, because the ambient-air row at the foot
    // of the page shows coefficients from EDaten.UmgE, which would otherwise be those of an
    // earlier state.
    P_ResetCalcAirDefaults(std::span<double, 10>(BDaten.Kopf.begin(), 10), EDaten.NL.T.Value);
    P_PresetCaseConditions(EDaten.UmgE, EDaten.NL, f_SystemType(), f_DefaultSE(), f_NormSeries2(),
                           f_WetOperation(1), f_SchoLenFK());

    const std::int32_t choice = UserCfg.HGeoListe.Code;
    // With the choices 1 and 4 no place from a file stands behind the site, so its code is dropped
    // and the height is opened for input.
    if (choice == 1 || choice == 4) {
        CommonData0.GeoOrt.Code = 0;
        CommonData0.HGeo.State = 0;
    }
    TRowProc fill = NoCallback;
    std::string glyph = "SB_F5ListeOri";
    std::int32_t topic = site_help::PlaceFromCatalogue;
    if (choice == 2) fill = P_LoadCountryPlaces;
    if (choice == 3) {
        fill = P_LoadUserPlacesMarked;
        glyph = "SB_F5ListeFav";
        topic = site_help::PlaceFromUserList;
    }
    EDaten.KonzepE.MuendungE.Region.State = 0;

    std::int32_t y = 12;
    std::int32_t navX = 0;
    // Has to come before the notice below, whose width is taken from navX: with column 16 it is
    // navX - 192 - 30, so a navX of 600 leaves 378.
    P_SetNavPlace(&form, y, navX);
    const std::string listHint = f_Text2(st[site_text::Places]);
    // The notice wraps before the step buttons at the top right.
    if (choice == 2)
        P_LabelRight(&form, y, column, f_MeldText(site_message::ValuesOfThePlace), true, f_LabelWrapFor(f_MeldText(site_message::ValuesOfThePlace), navX - 12 * column - 30));
    if (choice == 4) {
        P_NextRow(y);
        P_NextRow(y);
    }
    std::string placeFilter;
    if (choice == 2 || choice == 4) {
        P_HalfRow(y);
        CommonData0.GeoNat.State = 0;
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[site_text::Country], .Value = &CommonData0.GeoNat, .InfoIds = {site_help::Country},
                     .OnCommit = P_ClearSiteDistrict},
                    {.LowestCode = -1, .HighestCode = 999, .ListIds = {site_list::Countries}, .OnExtra = P_CbOpenPlaceListChoice,
                     .ExtraHint = listHint, .ExtraGlyph = glyph,
                     .FillRecs = {&CommonData0.GeoPLZLen, &CommonData0.GeoBezirkANr}});
    }
    // Read after the country row, and shown only for the catalogue. A country without districts
    // leaves placeFilter empty, so its places are not filtered.
    const std::int32_t districts = f_DistrictListOfCountry(CommonData0.GeoNat.Code);
    if (choice == 2 && districts != 0) {
        CommonData0.GeoBezirk.State = 0;
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[site_text::District], .Value = &CommonData0.GeoBezirk, .InfoIds = {site_help::District},
                     .OnCommit = P_ClearSitePlace},
                    {.LowestCode = 0, .HighestCode = 999, .ListIds = {site_list::DistrictsBase + districts},
                     .OnExtra = P_CbOpenPlaceListChoice, .ExtraHint = listHint, .ExtraGlyph = glyph});
        // A district's places carry its number plus 1000 in the list: district 7 filters by
        // "1007". "X" is the filter while no district is chosen.
        placeFilter =
            CommonData0.GeoBezirk.Code == 0 ? std::string("X") : std::to_string(CommonData0.GeoBezirk.Code + 1000);
    }
    if (choice == 4) {
        // The row routines move y on to the next row, so the position is kept first to set the
        // info button beside this row and not beneath it. The region row below does the same with
        // regionY.
        const std::int32_t mapY = y;
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[site_text::TopoMap], .InfoIds = {site_help::TopoMap}},
                    {.Height = 27, .OnExecute = P_CbOpenTopoMap, .Glyph = "SB_Internet"});
        P_SpeedButton(&form, {.Top = mapY, .Glyph = "SB_Info", .Hint = hint_with_title(site_text::TopoMap),
                              .OnClick = topo_map_info});
    } else {
        // The order matters, as the picked line's values are handed to these records in turn:
        // height and region come last, as they do in a place line. With choice 1 the region is
        // left out, so a pick does not overwrite it.
        std::vector<TValueRec> links{&vx::gSitePages.PassedField1, &vx::gSitePages.PassedField2,
                                     &vx::gSitePages.PassedField3, &CommonData0.HGeo};
        if (choice != 1) links.emplace_back(&EDaten.KonzepE.MuendungE.Region);
        P_RowSelect(&form, y, column,
                    {.Layout = f_DefaultLayoutCode(), .Caption = st[site_text::Site], .Value = &CommonData0.GeoOrt,
                     .InfoIds = {topic}, .OnCommit = P_CbSitePlaceCommitted, .OnList = fill},
                    {.LowestCode = -1, .HighestCode = 2147483647, .ListIds = {site_list::LoadedPlaces}, .OnExtra = P_CbOpenPlaceListChoice,
                     .ExtraHint = listHint, .ExtraGlyph = glyph, .ListFilter = placeFilter, .FillRecs = links});
    }
    P_SeparatorRow(&form, y, column);
    P_HalfRow(y);
    // A place that is not from a list has no height of its own, so the height stays open whenever
    // the code is 0, also with the choices 2 and 3.
    if (CommonData0.GeoOrt.Code == 0) CommonData0.HGeo.State = 0;
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[site_text::SiteAltitude], .Value = &CommonData0.HGeo, .InfoIds = {site_help::SiteAltitude},
               .OnCommit = P_CbSiteChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::value_range(vx::TRange::SiteHeight).Min,
               .MaxValue = vx::value_range(vx::TRange::SiteHeight).Max, .ListIds = {site_list::SiteAltitudes},
               .OnExtra = P_CbOpenPlaceListChoice, .ExtraHint = listHint, .ExtraGlyph = glyph});
    const std::int32_t regionY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[site_text::Region], .Value = &EDaten.KonzepE.MuendungE.Region, .InfoIds = {site_help::Region},
                 .OnCommit = P_CbSiteChanged},
                {.LowestCode = 1, .HighestCode = 2, .ListIds = {site_list::Regions}, .OnExtra = P_CbOpenPlaceListChoice,
                 .ExtraHint = listHint, .ExtraGlyph = glyph});
    P_SpeedButton(&form,
                  {.Top = regionY, .Glyph = "SB_Info", .Hint = hint_with_title(site_text::Region), .OnClick = region_info});

    // The summary row gets its own position from f_FreeHeight and not from y, so it does not move
    // with the number of rows above it. It leads to the page where both coefficients can be
    // changed.
    std::int32_t bottom = f_FreeHeight(form, y, 6);
    const auto& umg = EDaten.UmgE;
    P_RowWindow(&form, bottom, column,
                {.Layout = "N.X1", .Caption = st[site_text::AmbientAir], .InfoIds = {site_help::AmbientAir}},
                {.LinkedPage = page_id::AmbientAir,
                 .WindowText = coefficient_text(kSymbolFlowSafety, umg.SE) + ", " + coefficient_text(kSymbolTemperatureFactor, umg.SH)});
}

void PA_SiteLocationList(TvxForm& form)
{
    constexpr std::int32_t column = 12;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 16, band, false);
    std::int32_t y = 12;
    P_LabelRight(&form, y, column, f_MeldText(site_message::ChooseThePlace));
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[site_text::ListToChooseFrom], .Value = &UserCfg.HGeoListe,
                 .InfoIds = {site_help::PlaceList}},
                {.LowestCode = 1, .HighestCode = 4, .ListIds = {site_list::PlaceLists}, .ListFilter = "B"});
    // The choice decides which rows follow: only 3 offers the way to the user's own list, and only
    // 2 and 3 offer the sort column, because only these two load their places through sort_places.
    const std::int32_t choice = UserCfg.HGeoListe.Code;
    if (choice == 3)
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[site_text::List], .InfoIds = {site_help::UserListButton}},
                    {.Height = 27, .LinkedPage = page_id::UserPlaces, .Glyph = "SB_Liste"});
    if (choice == 2 || choice == 3)
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[site_text::SortBy], .Value = &UserCfg.HGeoSortSpalte,
                     .InfoIds = {site_help::SortColumn}},
                    {.LowestCode = 1, .HighestCode = 3, .ListIds = {site_list::SortColumns}});
}

void PA_UserPlaceList(TvxForm& form)
{
    constexpr std::int32_t column = 10, column2 = 18;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, 19, band, false);
    // Names the same file that P_LoadUserPlaces reads, so that both sides work on one user list;
    // the two must not drift apart.
    vx::gPageSwitch.UserListFile = f_UserPlaceFile();
    std::int32_t y = 12;
    // The first box gets a copy of y, so y itself does not move and the second box lands on the
    // same row further to the right.
    std::int32_t same = y;
    P_RowCheck(&form, same, column,
               {.Layout = "N.8", .Caption = st[site_text::AddToList], .Value = &UserPlaceByHand,
                .InfoIds = {site_help::EnterByHand},
                .OnCommit = P_CbUserPlaceByHand},
               {.Text = st[site_text::EnterByHand]});
    P_RowCheck(&form, y, column2,
               {.Layout = "0.X2", .Caption = st[site_text::AddToList], .Value = &UserPlaceFromLists,
                .InfoIds = {site_help::ChooseFromLists},
                .OnCommit = P_CbUserPlaceFromLists},
               {.Text = st[site_text::ChooseFromLists]});
    P_SeparatorRow(&form, y, column);
    const bool byHand = UserPlaceFromLists.Code != 2;
    // Both modes share the country row. Only the catalogue mode clears the district when the
    // country changes, since only there is a district shown and used as a filter.
    const TRowArgs country{.Layout = "N.X1", .Caption = st[site_text::Country], .Value = &UserCfg.HGeoNat,
                           .InfoIds = {site_help::Country},
                           .OnCommit = byHand ? NoCallback : P_ClearUserDistrict};
    const TRowSelectArgs countryList{.LowestCode = -1, .HighestCode = 999, .ListIds = {site_list::Countries},
                                     .FillRecs = {&CommonData0.GeoPLZLen, &CommonData0.GeoBezirkANr}};
    if (!byHand) {
        UserCfg.HGeoNat.State = 0;
        P_RowSelect(&form, y, column, country, countryList);
        const std::int32_t districts = f_DistrictListOfCountry(UserCfg.HGeoNat.Code);
        std::string filter = "X";
        if (districts != 0) {
            UserCfg.HGeoBezirk.State = 0;
            P_RowSelect(&form, y, column,
                        {.Layout = "N.X1", .Caption = st[site_text::District], .Value = &UserCfg.HGeoBezirk,
                         .InfoIds = {site_help::District}},
                        {.LowestCode = 0, .HighestCode = 999, .ListIds = {site_list::DistrictsBase + districts}});
            // The same district filter as on the site page: the place lists
            // mark a district's places with its number + 1000.
            if (UserCfg.HGeoBezirk.Code > 0) filter = std::to_string(UserCfg.HGeoBezirk.Code + 1000);
        }
        // Both switches are set right before the list is made, and once more before the user list
        // below. A further list on this page would need them too.
        ListCommitOnLeave = true;
        ListRefillRequest = true;
        P_HalfRow(y);
        P_RowList(&form, y, column,
                  {.Layout = "N.X", .Caption = st[site_text::Catalogue], .Value = &CatalogueListSel,
                   .InfoIds = {site_help::Catalogue},
                   .OnList = P_LoadCountryPlacesForUser},
                  {.Height = f_RowHeight() * 6, .ListIds = {site_list::LoadedPlaces}, .ListFilter = districts != 0 ? filter : ""});
        // y is set and not added to, so the lower half starts at a fixed height whether or not a
        // district row was made above. The catalogue mode puts it one row lower than the input
        // mode.
        y = f_RowHeight() + 210;
    } else {
        UserCfg.HGeoNat.State = 0;
        NewPlacePostcode.State = 0;
        NewPlaceName.State = 0;
        NewPlaceHeight.State = 0;
        P_RowSelect(&form, y, column, country, countryList);
        P_RowString(&form, y, column,
                    {.Layout = "N.5", .Caption = st[site_text::Postcode], .Value = &NewPlacePostcode,
                     .InfoIds = {site_help::NewPostcode}});
        P_RowString(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[site_text::PlaceName], .Value = &NewPlaceName,
                     .InfoIds = {site_help::NewPlaceName}});
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[site_text::Region], .Value = &NewPlaceRegion,
                     .InfoIds = {site_help::NewRegion}},
                    {.LowestCode = 1, .HighestCode = 2, .ListIds = {site_list::Regions}});
        P_RowReal(&form, y, column,
                  {.Layout = "N.4.4", .Caption = st[site_text::SiteAltitude], .Value = &NewPlaceHeight,
                   .InfoIds = {site_help::NewAltitude}},
                  // A place the user keeps goes into the site's height as
                  // it is chosen: it holds what the site's row holds.
                  {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::SiteHeight),
                   .MaxValue = vx::range_max(vx::TRange::SiteHeight), .ListIds = {site_list::SiteAltitudes}});
        y = 210;
    }
    P_SeparatorRow(&form, y, column);
    // A copy of y keeps the second button on the row of the first, 16 columns to the right. It is
    // offered only with the inputs, because P_TakeUserPlace fills them and they are not shown in
    // catalogue mode.
    std::int32_t buttonY = y;
    P_RowButton(&form, y, column,
                {.Layout = "N.P26", .Caption = st[site_text::AddToList], .InfoIds = {site_help::AddToList}},
                {.Height = 27, .OnExecute = P_AddUserPlace, .Glyph = "SB_UeNaUnten"});
    if (byHand)
        P_RowButton(&form, buttonY, column + 16,
                    {.Layout = "N.P26", .Caption = st[site_text::TakeOver], .InfoIds = {site_help::TakeOver}},
                    {.Height = 27, .OnExecute = P_TakeUserPlace, .Glyph = "SB_UeNaOben"});
    P_HalfRow(y);
    ListCommitOnLeave = true;
    ListRefillRequest = true;
    // Takes the height that is left on the page, so it has to stay the last row. The linked
    // records are the country and the inputs, which a selection in this list can fill.
    P_RowList(&form, y, column,
              {.Layout = "N.X", .Caption = st[site_text::UserList], .Value = &FavouritesListSel,
               .InfoIds = {site_help::UserList},
               .OnList = P_LoadUserPlaces},
              {.Height = f_FreeHeightBelow(form, y, 1.5), .ListIds = {site_list::LoadedPlaces},
               .FillRecs = {&UserCfg.HGeoNat, &NewPlacePostcode, &NewPlaceName, &NewPlaceHeight}});
}

void PA_SiteFurtherValues(TvxForm& form)
{
    constexpr std::int32_t column = 16, noteColumn = 24;
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, false);
    auto& umg = EDaten.UmgE;
    // Flags and presets are set each time the page is built and before the first row, so that a
    // ticked default box or another system type shows in the rows below.
    P_SetAmbientStateFlags(umg, EDaten.NL);
    P_PresetAmbientBySystemType(umg, EDaten.NL, f_SystemType(), f_NormSeries2(), f_WetOperation(1), f_SchoLenFK());

    std::int32_t y = 12;
    P_HeadingLeft(&form, y, column, f_Text1(st[site_text::AmbientConditions]));
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[site_text::FlowSafety], .Value = &umg.SE, .InfoIds = {site_help::FlowSafety},
               .OnCommit = P_CbSiteChanged},
              {.RangeLow = 1, .RangeHigh = 2, .MinValue = vx::value_range(vx::TRange::SafetySE).Min,
               .MaxValue = vx::value_range(vx::TRange::SafetySE).Max, .ListIds = {site_list::FlowSafety}});
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[site_text::TemperatureFactor], .Value = &umg.SH,
               .InfoIds = {site_help::TemperatureFactor},
               .OnCommit = P_CbSiteChanged},
              {.RangeLow = 0.5, .RangeHigh = 1, .MinValue = vx::value_range(vx::TRange::CorrectionSH).Min,
               .MaxValue = vx::value_range(vx::TRange::CorrectionSH).Max, .ListIds = {site_list::TemperatureFactor}});

    // Captures y by reference, so each call continues below the row before it. The note goes into
    // column 24 at the height kept in rowY, beside its row; a note of 0 gives none.
    auto temperature = [&form, &y](TZahl& z, int caption, int topic, double low, double high, int note) {
        const std::int32_t rowY = y;
        P_RowReal(&form, y, column,
                  {.Layout = "N.E.R", .Caption = st[caption], .Value = &z, .InfoIds = {topic},
                   .OnCommit = P_CbSiteChanged},
                  {.RangeLow = low, .RangeHigh = high, .MinValue = vx::range_min(vx::TRange::AmbientTemperature),
                   .MaxValue = vx::range_max(vx::TRange::AmbientTemperature),
                   .ListIds = {site_list::AmbientTemperatures}});
        if (note != 0) {
            std::int32_t noteY = rowY;
            P_LabelRight(&form, noteY, noteColumn, "(" + f_Text1(st[note]) + ")");
        }
    };
    // The notes about the national annex depend on the language of the program, codes 1 and 2, and
    // not on the country of the site.
    const bool germanOrEnglish = UserCfg.Sprache.Code == 1 || UserCfg.Sprache.Code == 2;

    P_SeparatorRow(&form, y, column);
    P_HeadingLeft(&form, y, column, f_Text1(st[site_text::TemperatureClass]) + " 1");
    P_RowCheck(&form, y, column,
               {.Layout = "0.X1", .Caption = st[site_text::DefaultValues], .Value = &umg.TuStandard,
                .InfoIds = {site_help::StandardValuesClass1},
                .OnCommit = P_CbSiteChanged},
               {.Text = st[site_text::DefaultValues]});
    temperature(umg.Tuo, site_text::AtOutlet, site_help::OutletTemperature, 258, 288, site_text::TemperatureCondition);
    temperature(umg.TuFKW[1], site_text::Outdoors, site_help::OutdoorTemperature, 258, 288,
                site_text::TemperatureCondition);
    temperature(umg.TuFKW[2], site_text::UnheatedZone, site_help::UnheatedTemperature, 258, 288,
                site_text::TemperatureCondition);
    temperature(umg.TuFKW[3], site_text::HeatedZone, site_help::HeatedTemperature, 258, 288,
                site_text::TemperatureCondition);
    P_QuarterRow(y);
    temperature(umg.TuD, site_text::Surroundings, site_help::SurroundingsTemperature, 258, 288,
                site_text::PressureCondition);
    // The box has code 2 when the default values are on; the note then names the annex, otherwise
    // it says that the values stand without it. The second class below follows its own box, so the
    // two notes can differ.
    if (germanOrEnglish) P_LabelRight(&form, y, column, f_MeldText(umg.TuStandard.Code == 2 ? site_message::NationalAnnexGermany
                                                                                   : site_message::WithoutNationalAnnex));

    P_SeparatorRow(&form, y, column);
    P_HeadingLeft(&form, y, column, f_Text1(st[site_text::TemperatureClass]) + " 2");
    P_RowCheck(&form, y, column,
               {.Layout = "0.X1", .Caption = st[site_text::DefaultValues], .Value = &umg.TxStandard,
                .InfoIds = {site_help::StandardValuesClass2},
                .OnCommit = P_CbSiteChanged},
               {.Text = st[site_text::DefaultValues]});
    // Two rows carry the same caption, and only the note in brackets tells them apart. The indexes
    // run against the order of the rows: TuV[1] is for the temperature condition, TuV[0] for the
    // pressure condition.
    temperature(umg.TuV[1], site_text::InstallationRoom, site_help::RoomTemperatureCondition, 273, 323,
                site_text::TemperatureCondition);
    temperature(umg.TuV[0], site_text::InstallationRoom, site_help::RoomPressureCondition, 273, 323,
                site_text::PressureCondition);
    P_QuarterRow(y);
    // This value lies in EDaten.NL and not in the ambient record. PA_SiteLocation hands the same
    // value to P_ResetCalcAirDefaults, so a change here also reaches the defaults for the air.
    temperature(EDaten.NL.T, site_text::DraughtStabiliser, site_help::StabiliserTemperature, 258, 288, 0);
    if (germanOrEnglish) P_LabelRight(&form, y, column, f_MeldText(umg.TxStandard.Code == 2 ? site_message::NationalAnnexGermany
                                                                                   : site_message::WithoutNationalAnnex));
}

void P_RegisterSitePages()
{
    P_RegisterPageBuilder(page_id::Site, PA_SiteLocation);
    P_RegisterPageBuilder(page_id::SiteList, PA_SiteLocationList);
    P_RegisterPageBuilder(page_id::UserPlaces, PA_UserPlaceList);
    P_RegisterPageBuilder(page_id::AmbientAir, PA_SiteFurtherValues);
}
