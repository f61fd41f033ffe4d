#pragma once
// The pages of a combustion-air network beyond the room pages: the list of
// installation rooms (49), the network's basics (50), the supply, exhaust
// and connection ways with their ducts, fittings and end openings (51-59,
// 131, 136-140), the outside-air inlets (132-135), the exhaust appliances
// and tilted window (141), the section count of a duct (142) and the two
// result pages (143, 144), with their row blocks, list fillers and
// callbacks.
#include "core/base/arr.h"
#include "core/records/combustion_air_records.h"
#include "core/values/value_rec.h"
#include "core/values/value_records.h"

#include <array>
#include <cstdint>
#include <string>

class TvxForm;
class TDatSB;

// ---- page builders, under the page table's names --------------------------------------
void PA_LvbAssignment(TvxForm& form); // 49
void PA_LvbNetwork(TvxForm& form);    // 50
void PA_LvbPage51(TvxForm& form);
void PA_LvbPage52(TvxForm& form);
void PA_LvbPage53(TvxForm& form);
void PA_LvbPage54(TvxForm& form);
void PA_LvbPage55(TvxForm& form);
void PA_LvbPage56(TvxForm& form);
void PA_LvbPage57(TvxForm& form);
void PA_LvbPage58(TvxForm& form);
void PA_LvbPage59(TvxForm& form);
void PA_LvbPage131(TvxForm& form); // supply way
void PA_LvbPage132(TvxForm& form); // inlets, check row only (also 134)
void PA_LvbPage133(TvxForm& form); // inlets of the room
void PA_LvbPage135(TvxForm& form); // inlets of the room, switch fixed
void PA_LvbPage136(TvxForm& form); // supply-duct fittings
void PA_LvbPage137(TvxForm& form); // supply-duct end openings
void PA_LvbPage138(TvxForm& form); // exhaust way
void PA_LvbPage139(TvxForm& form); // exhaust-duct fittings
void PA_LvbPage140(TvxForm& form); // exhaust-duct end openings
void PA_LvbPage141(TvxForm& form); // exhaust appliances and tilted window
void PA_LvbPage142(TvxForm& form); // section count of a duct
void PA_LvbResults(TvxForm& form);       // 143
void PA_LvbResultDetails(TvxForm& form); // 144
// Registers pages 49-59 and 131-144.
void P_RegisterAirNetworkPages();

// ---- way pages ----------------------------------------------------------------------------
void PA_RaumZuluft(TvxForm& form, int n);
void PA_RaumAbluft(TvxForm& form, int n);
void PA_LKanConnection(TvxForm& form);
// kind "z" duct 1, "a" duct 2, "d" duct 3.
void P_AddOeffFittingRows(TvxForm& form, int n, const std::string& kind, int s);
void P_AddLKanOeffRows(TvxForm& form, int n, int k, int variant);
// The six state words of the shape and size of a cross-section.
void P_SetQSStates(TQuerschnittE& q, std::int32_t value);
// The room the way pages and their row blocks work on.
int f_WayRoom();
// The section chosen for duct k, clamped into 1..its section count.
int f_LKanSection(int n, int k);

// ---- opening, duct and fan rows ---------------------------------------------------------
void P_AddOeffRows(TvxForm& form, int n, std::int32_t& y, int a, std::int32_t column);
void P_AddLKanRows(TvxForm& form, int n, std::int32_t& y, int a, std::int32_t column);
void P_AddFanSupplyRows(TvxForm& form, int n, std::int32_t& y, int a, std::int32_t column);
// Width, height and gap of a tilted window, with their help topics.
void P_AddKippFenSizeRows(TvxForm& form, std::int32_t& y, std::int32_t column, TZahl& width, TZahl& height,
                          TZahl& gap, const std::array<std::int32_t, 3>& infoIds);
// The duct section the duct rows and their handlers work on; nullptr
// outside a duct page.
TLKanE* f_CurrentLKan();
void P_SetCurrentLKan(TLKanE* duct);
void P_LKanHeightFromRise();
void P_LKanHeightFromRise2();
void P_LKanLengthChanged();
void P_LKanFlipRise();

// ---- inlets, exhaust appliances, section count -------------------------------------------
void P_AddALDRows(TvxForm& form, int n, int mode);
void P_ALDHerstellerChanged();
void P_ALDTypChanged();
void P_ALDVolChanged();
void P_ALDAnzahlChanged();
void PA_RaumAblKippFen(TvxForm& form, int n);
std::string f_ZusAblKategorieLetter(std::int32_t category);
void P_ZusAblTypChanged();
void PA_LKanSectionCount(TvxForm& form);
// m3/h: the rated inlet flow of the room, kinds with flow and count above 0.
double f_RaumALDTotal(int n, int r);

// ---- result pages -------------------------------------------------------------------------
// A field of a network that a proposal points at; resolved to its value
// record only when the proposal is followed.
enum class TLvbField : std::int32_t {
    None = 0,
    RoomVolume = 1,   // RaumE[room].RVolE
    RoomName = 2,     // RaumE[room].RBezE
    SupplyKind = 3,   // RaumE[room].RZulArtE
    ExhaustKind = 4,  // RaumE[room].RAblArtE
    OpeningSide = 5,  // RaumE[room].RLOeffE[index].QS.QX
    OpeningArea = 6,  // RaumE[room].RLOeffE[index].QS.QA
    DuctSide = 7,     // LKanE[index / 10, index % 10].QS.QX
    DuctArea = 8,     // LKanE[...].QS.QA
    DuctLength = 9,   // LKanE[...].L
};
// A handle packs the field, the network, the room and an index into one
// integer: field * 1000000 + network * 10000 + room * 100 + index.
std::int32_t f_LvbFieldHandle(TLvbField field, int n, int room, int index);
// The value record of a handle; empty for a handle that names no field.
TValueRec f_LvbFieldRecord(std::int32_t handle);

namespace vx {
struct TNetworkPagesState {
    // What the result pages show: 99 the summary, 100 + j supply group j,
    // 200 + j appliance group j.
    TAuswahl LvbResultSelector{'A', 0, 99, {}};
    Arr<std::int32_t, 0, 19> LvbResultSelectorCodes{};
    TAuswahl LvbOptiChoice{'A', 0, 1, {}};
    // action, page, element, second index, room, field handle
    Arr<TAuswahl, 1, 6> GotoFields{};
    // The duct section the duct rows work on.
    TLKanE* CurrentLKan = nullptr;
    // The room the way pages show while pages 51-56 build them for room 1;
    // 0 the current room.
    int WayRoom = 0;
    // A proposal is being followed (its page switch commits the row again).
    bool FollowingProposal = false;
    // The network page 50 was last built for; 0 none.
    int BasicsLvb = 0;
};
inline TNetworkPagesState gNetworkPages;
inline void reset_network_pages() { gNetworkPages = TNetworkPagesState{}; }
} // namespace vx

inline TAuswahl& LvbResultSelector = vx::gNetworkPages.LvbResultSelector;
inline Arr<std::int32_t, 0, 19>& LvbResultSelectorCodes = vx::gNetworkPages.LvbResultSelectorCodes;
inline TAuswahl& LvbOptiChoice = vx::gNetworkPages.LvbOptiChoice;
inline Arr<TAuswahl, 1, 6>& GotoFields = vx::gNetworkPages.GotoFields;

void P_FillLvbResultChoices();
void P_AddGotoChoice(std::int32_t action, std::int32_t page, std::int32_t handle, std::int64_t msgId,
                     std::int32_t room, std::int32_t second, std::int32_t network);
void P_FillLvbOptiChoices();
void P_FillLvbOptiChoices1();
void P_FillLvbOptiChoices2();
// Follows the proposal stored in GotoFields.
void P_RunGotoChoice();
void P_ShowLvbNotices1(TDatSB& button);
void P_ShowLvbNotices2(TDatSB& button);
void P_LvbOptiButton(TDatSB& button);
void P_LvbResultSelectorChanged();
