/*
 * Supports the input pages of the rooms in an air network with change callbacks, lookups, hints
 * and navigation. An edit reaches P_LvbInputChanged, which drops the stored results that depended
 * on it. Lookups that index the room records first pass network_room, so a bad network or room
 * number ends them without touching the arrays. An info button carries its topic number in its
 * tag, and P_ShowRoomInfo turns that number into both the help text and the window title. The duct
 * handlers store the duct mode in the shared page state before they switch the page.
 */
#include "air/pages/room_page_services.h"

#include "air/network_model.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "pages/result_invalidation.h"
#include "texts/info/help_texts.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/page_widgets.h"
#include "ui/page_switch.h"

#include <initializer_list>

namespace {
// The texts of the page, by their number in the text table.
namespace room_service_text {
constexpr int OutsideAirInlet = 166;           // Outside-air inlet|Outside-air inlets
constexpr int SolidFuelAppliance = 838;        // Solid-fuel appliance|Solid-fuel appliances
constexpr int Load = 859;                      // Load|Combustion-air demand of the appliance
constexpr int CombustionAirLoadAllRooms = 860; // Combustion-air load of all rooms
constexpr int HouseType = 1157;                // House type|House type of the air network
constexpr int Information = 1253;              // Information
constexpr int AirDuct = 1298;                  // Air duct
constexpr int CategoryWithPlural = 1300;       // Category|Category
constexpr int CombustionAirVolumeFlow = 1515;  // Combustion-air volume flow
constexpr int Use = 1828;                      // Use|Use of the building
constexpr int OpeningCalculation = 1847;       // Opening calculation
constexpr int AirInletOpening = 1851;          // Air inlet opening
constexpr int FreeCategory = 2632;             // Category|Free category
constexpr int TiltedWindowsRoom = 2768;        // Tilted windows in the room
} // namespace room_service_text

// The help topics (F1) of the rows.
namespace room_service_help {
constexpr std::int32_t TiltedWindowsInfo = 11460;
constexpr std::int32_t OpeningCalculationInfo = 11701;
constexpr std::int32_t AirInletOpeningInfo = 11801;
constexpr std::int32_t AirDuctInfo = 11802;
constexpr std::int32_t OutsideAirInletInfo = 11219;
constexpr std::int32_t ApplianceLoad = 11240;
constexpr std::int32_t OpenFireplaceLoad = 11245;
constexpr std::int32_t SolidFuelAirInfo = 11252;
constexpr std::int32_t AllRoomsLoadInfo = 11250;
constexpr std::int32_t FreeCategory = 11260;
constexpr std::int32_t Category = 11010;
constexpr std::int32_t Use = 11080;
constexpr std::int32_t HouseType = 11090;
} // namespace room_service_help
} // namespace

// These names are references into gRoomPages. reset_room_pages assigns a fresh state into the same
// object, so they stay bound and show the defaults afterwards.
std::int32_t& LvbViewMode = vx::gRoomPages.LvbViewMode;
std::int32_t& LvbDetailChoice = vx::gRoomPages.LvbDetailChoice;

namespace {

bool module_input_page(int p)
{
    return (p >= 49 && p <= 59) || (p >= 131 && p <= 135) || p == page_id::NetworkExhaustAir;
}

// Bounds of the network and room arrays, both counted from 1. Callers test this before they index
// EDaten.LvbE[n].RaumE[r].
bool network_room(int n, int r) { return n >= 1 && n <= 30 && r >= 1 && r <= 9; }

bool active_one_of(std::initializer_list<TValueRec> recs)
{
    for (const TValueRec& rec : recs)
        if (f_IsActiveValue(rec)) return true;
    return false;
}

// Whether the active row edits a field of the group the letter names.
int letter_matches(TZusFeuE& z, const std::string& letter)
{
    // Three-way answer: 1 when the active row is bound to one of the fields, 0 when it is not, -1
    // when the letter itself is unknown. A letter must be exactly one character long.
    if (letter.size() != 1) return -1;
    switch (letter[0]) {
    case 'K': return active_one_of({&z.Kategorie});
    case 'H': return active_one_of({&z.Hersteller});
    case 'T': return active_one_of({&z.Typ});
    case 'Q': return active_one_of({&z.QN});
    case 'B': return active_one_of({&z.Brennstoffdurchsatz});
    case 'L': return active_one_of({&z.ZVVbrLuft});
    // Joins the fields of K, H, T, Q, B and L and adds the quantity choice QNBez, so a field added
    // to one of those letters has to be added here too.
    case 'N':
        return active_one_of(
            {&z.QNBez, &z.Kategorie, &z.Hersteller, &z.Typ, &z.QN, &z.Brennstoffdurchsatz, &z.ZVVbrLuft});
    case '1': return active_one_of({&z.OKSeiten});
    case '2': return active_one_of({&z.OKOeForm});
    case '3': return active_one_of({&z.OKBoForm});
    case '4': return active_one_of({&z.OKBoA});
    case '5': return active_one_of({&z.OKBoB});
    case '6': return active_one_of({&z.OKOeH});
    case '7': return active_one_of({&z.Brennstoff});
    case 'G': return active_one_of({&z.Bauart, &z.AbstandZuVerkleidung, &z.AktiveOberflaeche, &z.Abbranddauer});
    default: return -1;
    }
}

void inherit(int n, int r, TAuswahl& out, TAuswahl TRaumE::*field)
{
    // With a number out of range, out keeps whatever the caller had in it.
    if (!network_room(n, r)) return;
    // Copied first so that out holds the room's own negative code when no room down to 1 has a
    // choice. Example for r = 3: codes -1 in rooms 3 and 2 and 2 in room 1 give room 1's value.
    out = EDaten.LvbE[n].RaumE[r].*field;
    for (int k = r; k >= 1; --k) {
        const TAuswahl& v = EDaten.LvbE[n].RaumE[k].*field;
        if (v.Code >= 0) {
            out = v;
            return;
        }
    }
}

void goto_page(std::uint8_t page) { P_GotoPage(page, true, false, {}, 0, -1, -1, -1); }

void goto_duct(std::int32_t mode)
{
    // Set before the switch, so the duct page is entered with the mode already in place.
    LKanEditMode = mode;
    goto_page(page_id::NetworkSections);
}

} // namespace

void vx::room_info_button(TvxForm& form, std::int32_t rowY, std::int32_t infoId, const std::string& hint)
{
    // The tag is the only link between the button and its topic; P_ShowRoomInfo reads it back on
    // the click.
    P_SpeedButton(&form, {.Top = rowY - 4, .Glyph = "SB_Info", .Hint = hint, .OnClick = P_ShowRoomInfo,
                          .Tag = infoId});
}

void P_LvbInputChanged()
{
    // Only the flags of the current network are cleared; the other networks keep theirs.
    const int n = f_CurrentLvb();
    if (module_input_page(f_CurrentPageNo())) P_ClearModuleResults(true);
    P_ClearResultFlags(n);
}

void P_LvbInputChangedAll()
{
    P_LvbInputChanged();
    P_ClearModuleResults(true);
}

void P_LvbInputChangedCb() { P_LvbInputChanged(); }

int f_ActiveZusFeuIndex(int n, int r, const std::string& letter)
{
    if (!network_room(n, r)) return -1;
    // Fireplace 1 is tried before 2. An unknown letter gives -1 for either one, so the search
    // stops at the first, while 0 moves on to the next.
    for (int i = 1; i <= 2; ++i) {
        const int m = letter_matches(EDaten.LvbE[n].RaumE[r].RZusFeuE[i], letter);
        if (m < 0) return -1;
        if (m == 1) return i;
    }
    return -1;
}

void P_InheritRVerbArt(int n, int r, TAuswahl& out) { inherit(n, r, out, &TRaumE::RVerbArtE); }
void P_InheritRVerbZu(int n, int r, TAuswahl& out) { inherit(n, r, out, &TRaumE::RVerbZuE); }

std::string f_InfoHintText(const std::string& topic)
{
    std::string expanded;
    // References are expanded before the scan below, so a "//" that comes out of a referenced text
    // becomes a line break as well.
    f_ExpandTextRefs(f_JoinTexts({f_Text(st[room_service_text::Information]), ": ", topic}), true, expanded);
    std::string out;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        // Pairs are taken from the left: "a//b" gives a, a break and b, and "a///b" gives a break
        // followed by one slash. The extra step of i skips the second slash; a single slash at the
        // end is copied as it is.
        if (expanded.compare(i, 2, "//") == 0) {
            out += "\r\n";
            ++i;
        } else {
            out += expanded[i];
        }
    }
    return out;
}

std::string f_RoomInfoTitle(std::int32_t infoId)
{
    // An info id used by a new button needs a case here, otherwise its window opens with an empty
    // title.
    switch (infoId) {
    case room_service_help::TiltedWindowsInfo: return f_Text(st[room_service_text::TiltedWindowsRoom]);
    case room_service_help::OpeningCalculationInfo: return f_Text(st[room_service_text::OpeningCalculation]);
    case room_service_help::AirInletOpeningInfo: return f_Text(st[room_service_text::AirInletOpening]);
    case room_service_help::AirDuctInfo: return f_Text(st[room_service_text::AirDuct]);
    case room_service_help::OutsideAirInletInfo: return f_Text2(st[room_service_text::OutsideAirInlet]);
    case room_service_help::ApplianceLoad:
    case room_service_help::OpenFireplaceLoad: return f_Text2(st[room_service_text::Load]);
    case room_service_help::SolidFuelAirInfo:
        return f_Text2(st[room_service_text::CombustionAirVolumeFlow]) + "-" +
               f_Text2(st[room_service_text::SolidFuelAppliance]);
    case room_service_help::AllRoomsLoadInfo: return f_Text2(st[room_service_text::CombustionAirLoadAllRooms]);
    case room_service_help::FreeCategory:
        return f_Text2(st[room_service_text::FreeCategory]) + " - " + st[room_service_text::SolidFuelAppliance];
    case room_service_help::Category: return f_Text2(st[room_service_text::CategoryWithPlural]);
    case room_service_help::Use: return f_Text2(st[room_service_text::Use]);
    case room_service_help::HouseType: return f_Text2(st[room_service_text::HouseType]);
    default: return {};
    }
}

void P_ShowRoomInfo(TDatSB& button) { P_ShowInfoText(button.Tag, f_RoomInfoTitle(button.Tag)); }

void P_GotoRaumDimensions() { goto_page(page_id::RoomVolume); }
void P_GotoLKanSections1() { goto_duct(1); }
void P_GotoLKanSections2() { goto_duct(2); }
void P_GotoLKanSections3() { goto_duct(3); }
void P_GotoProductFilter() { goto_page(62); }

void P_CycleRaumLinkState(std::int32_t i)
{
    if (i != 1 && i != 2) return;
    const int n = f_CurrentLvb(), r = f_CurrentRaum();
    if (!network_room(n, r)) return;
    TAuswahl& q = EDaten.LvbE[n].RaumE[r].RZusFeuE[i].QNBez;
    // Steps by two and falls back to 0 from 3 upwards: 0, 2, 4, 0 for even codes, and 1, 3, 0 from
    // an odd one. A code of -1 becomes 1.
    q.Code = q.Code >= 3 ? 0 : q.Code + 2;
    P_RefreshPage(false, nullptr);
}
