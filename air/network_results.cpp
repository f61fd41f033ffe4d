/*
 * Fills the result record of a network with the loads, links and sums that later evaluation reads.
 * P_LvbResultSums does the main work: it clears the record, copies the link of each room, sums the
 * rooms of each group into the entry of the group's first room, and then rewrites links and chains
 * from rooms to groups. The hints and the result queries only read that record, so they depend on
 * it having been filled before. P_LvbSetBezugsWerz and the room order check work on the project
 * data instead.
 */
#include "air/network_results.h"

#include "air/tilted_windows.h"
#include "air/network_model.h"
#include "air/room_graph.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "texts/captions/room_texts.h"

#include <algorithm>

namespace {

// A room takes one digit and there are nine rooms, so this caps both a group text and a chain.
constexpr std::size_t kChainMax = 9;

std::string sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Checks no index itself; add_room is called only with a validated network and room.
bool has_windows(int a, int r)
{
    return !f_IsLvbKategorie2(a) && EDaten.LvbE[a].RaumE[r].xRFenVorhE.Code == 2;
}

// Step 4 of the sums: one room r added to the group record G.
void add_room(int a, int r, TRaumB& G)
{
    const TRaumE& room = EDaten.LvbE[a].RaumE[r];
    G.Volume += room.RVolE.Value;
    // The network-wide answer comes first: counts entered in a room add nothing while it is no.
    if (f_LvbRALDVorh(a))
        for (int j = 1; j <= 2; ++j)
            if (room.RALD[j].Anzahl.Code > 0) G.ALDFlow += room.RALD[j].Anzahl.Code * room.RALD[j].ALDVol.Value;
    if (has_windows(a, r)) G.HasWindows = 1;

    const double need2 = f_RaumVbrLoad(a, r, f_IsLvbKategorie2(a) ? "123456789" : "4");
    const double need3 = f_RaumVbrLoad(a, r, "12345678910");
    const double load = f_RaumVbrLoad(a, r, "123467910");
    G.NeedRow2 += need2;
    G.NeedRow2Copy += need2;
    G.NeedRow3 += need3;
    G.NeedRow3Copy += need3;
    G.Load123467910 += load;
    G.Load123467910Copy += load;
    G.LoadNonKKK += f_RaumNonKKKLoad(a, r);

    // The first room with a way fills the first field and later ones the second, so with ways in
    // rooms 1, 2 and 5, taken in that order, the fields end as 1 and 5. A negative field means
    // still free.
    if (room.RZulArtE.Code >= 0) (G.SupplyRoom < 0 ? G.SupplyRoom : G.SupplyRoom2) = r;
    if (room.RAblArtE.Code >= 0) (G.ExhaustRoom < 0 ? G.ExhaustRoom : G.ExhaustRoom2) = r;

    for (int j = 1; j <= 2; ++j)
        if (room.RZusAblE[j].Kategorie.Code >= 0) G.ExhaustFlow += room.RZusAblE[j].Volstrom.Value;
    // Tilted windows let in what the exhaust appliances draw, room by room:
    // a surplus of one room does not cover the appliances of the next.
    G.ExhaustFlow -= f_RaumKippFenAirFlow(a, r);
    // Clamped after each room: 100 drawn against 150 let in leaves 0 instead of -50, so 80 drawn
    // in the next room counts in full.
    if (f_RealLT(G.ExhaustFlow, 0.0)) G.ExhaustFlow = 0.0;
}

} // namespace

void P_ResetLvbB(int a)
{
    if (!valid_network(a)) return;
    BDaten.LvbB[a] = TLvbB{};
}

// Code 1 leaves the generators out and 2 takes them in. A set with xDispQN at 1, or room-air
// independent supply, settles it as 1 at once and leaves the state word alone; otherwise the load
// of the room decides.
void P_LvbSetBezugsWerz(int a)
{
    if (!valid_network(a)) return;
    TAuswahlCode& m = EDaten.LvbE[a].MitBezugsWerz;
    std::string letters;
    P_WARaumWerzLetters(a, letters);
    for (char ch : letters) {
        const int w = f_WerzSetOfLetter(f_DigitValue(ch));
        if (w >= 1 && w <= 30 && EDaten.WerzE[w].xDispQN.Code == 1) {
            m.Code = 1;
            return;
        }
    }
    if (EDaten.KonzepE.Luftversorgung.Code == 2) {
        m.Code = 1;
        return;
    }
    const std::int32_t previous = m.Code;
    // The field stands at 2 while the load is queried, so a reader of it during that call sees
    // yes. The earlier answer is put back if there is a load.
    m.Code = 2;
    if (f_RealGT(f_WARaumVbrLoad(a, ""), 0.0)) {
        m.Code = previous;
        m.State = 0;
    } else {
        // Nothing of the room draws air: the program answers no and locks it.
        m.Code = 1;
        m.State = 129;
    }
}

void P_LvbResultSums(int a)
{
    if (!valid_network(a)) return;
    P_ResetLvbB(a);
    TLvbB& B = BDaten.LvbB[a];
    const TLvbE& N = EDaten.LvbE[a];

    B.ApplianceCount = f_LvbApplianceCount(a, "123456789");
    B.LoadNoOpenFire = f_LvbVbrLoad(a, "12345679");
    B.Load1234679 = f_LvbVbrLoad(a, "1234679");
    B.Load1235679 = f_LvbVbrLoad(a, "1235679");
    B.SolidBoilerOutput = f_LvbSolidBoilerOutput(a);
    B.OpenFireplaceCount = f_LvbApplianceCount(a, "8");
    B.OpenFireplaceArea = f_LvbOpenFireplaceArea(a);
    B.ApplianceCount4 = f_LvbApplianceCount(a, "4");
    B.Load4 = f_LvbVbrLoad(a, "4");
    B.Category = N.LvbKategorie.Code;

    const int rooms = f_LvbRoomCount(a);
    for (int r = 1; r <= rooms; ++r) {
        if (!vx::lvb_room_exists(a, r)) continue;
        const TRaumE& room = N.RaumE[r];
        // The target comes from the project: only a room of the network counts.
        B.LinkTarget[r] = valid_room(room.RVerbZuE.Code) ? room.RVerbZuE.Code : -1;
        const int code = room.RVerbArtE.Code;
        // Codes above 100 are folded onto the plain ones, so 103 is stored as 3.
        B.LinkCode[r] = code > 100 ? code - 100 : code;
        B.DoorOpen[r] = room.RVerbTuerOffen.Code == 2 ? 1 : 0;
    }

    int count = 0;
    TLvbGroupList groups{};
    P_LvbGroupRooms(a, 50, count, groups);
    for (int g = 1; g <= count; ++g) {
        const std::string& s = groups[g];
        // The first digit names the room that stands for the group; its RaumB entry carries the
        // sums, and the entries of the other members keep an empty GroupRooms.
        const int h = f_DigitValue(s[0]);
        if (!valid_room(h)) continue;
        TRaumB& G = B.RaumB[h];
        G.GroupRooms = s.substr(0, kChainMax);
        // Only the link of the first room counts for the group. Its target is translated into the
        // first room of the group holding it: with groups 12 and 34, a link from 1 to 4 is stored
        // as 3. A target inside the same group gives no link.
        if (B.LinkCode[h] >= 0 && B.LinkTarget[h] >= 0) {
            const char target = f_DigitChar(B.LinkTarget[h]);
            for (int t = 1; t <= count; ++t) {
                if (groups[t].find(target) == std::string::npos) continue;
                if (t != g) {
                    G.LinkTarget = f_DigitValue(groups[t][0]);
                    G.LinkCode = B.LinkCode[h];
                }
                break;
            }
        }
        for (char ch : G.GroupRooms) {
            const int r = f_DigitValue(ch);
            if (valid_room(r)) add_room(a, r, G);
        }
        // Done after the summing, because add_room reads a negative value as a free field.
        if (G.SupplyRoom < 0) G.SupplyRoom = h;
        if (G.ExhaustRoom < 0) G.ExhaustRoom = h;
    }

    for (int p = 1; p <= rooms; ++p) {
        TRaumB& R = B.RaumB[p];
        if (!R.GroupRooms.empty()) {
            R.Name = N.RaumE[p].RBezE.Text;
            if (R.GroupRooms.size() > 1) R.Name += " (" + f_RoomListText(sorted(R.GroupRooms)) + ")";
        } else if (vx::lvb_room_exists(a, p)) {
            R.Name = N.RaumE[p].RBezE.Text;
        }
    }

    // Overwrites the links of rooms with those of groups, so it has to follow the group loop,
    // which still reads the room links.
    for (int p = 1; p <= rooms; ++p) {
        const TRaumB& R = B.RaumB[p];
        if (R.GroupRooms.empty()) continue;
        B.LinkCode[p] = R.LinkCode;
        B.LinkTarget[p] = R.LinkTarget;
        B.Chain[p] = std::string(1, f_DigitChar(p));
        if (R.LinkCode >= 0 && R.LinkTarget >= 0) B.Chain[p] += f_DigitChar(R.LinkTarget);
    }
    // Appends the groups that link to p. If 1 and 3 both link to 2, the chains start as 12, 2 and
    // 32 and end as 12, 213 and 32.
    for (int p = 1; p <= rooms; ++p)
        for (int q = 1; q <= rooms; ++q) {
            if (p == q) continue;
            std::string& cp = B.Chain[p];
            const std::string& cq = B.Chain[q];
            if (cp.empty() || cq.size() < 2 || cq[1] != cp[0]) continue;
            if (cp.find(cq[0]) == std::string::npos && cp.size() < kChainMax) cp += cq[0];
        }

    // Reuses count and groups, so everything built on the first grouping must be finished by now.
    P_LvbGroupRooms(a, 40, count, groups);
    B.GroupCount[2] = count;
    for (int g = 1; g <= 9; ++g) B.GroupRooms(2, g) = groups[g];
    P_LvbApplianceGroups(a, count, groups);
    B.GroupCount[3] = count;
    for (int g = 1; g <= 9; ++g) B.GroupRooms(3, g) = groups[g];
}

void P_LvbGroupHints(int a)
{
    if (!valid_network(a) || !f_IsLvbKategorie3(a)) return;
    for (int r = 1; r <= 9; ++r) {
        // Reads the groups stored by P_LvbResultSums; before that has run there is nothing to
        // report.
        const std::string& g = BDaten.LvbB[a].RaumB[r].GroupRooms;
        if (g.size() < 2) continue;
        const std::string text = f_RoomListText(sorted(g));
        P_AddLvbHinweis(a, 1, 91000, {text}, 0);
        P_AddLvbHinweis(a, 2, 91000, {text}, 0);
    }
}

// Answers 5 when rooms are not numbered without gaps or a link leads to a room that does not
// exist, and 0 otherwise. Rooms 1 and 3 without 2 fail at r = 3.
int f_LvbCheckRoomOrder(int a)
{
    if (!valid_network(a) || !f_IsLvbKategorie3(a)) return 0;
    bool gap = false;
    for (int r = 1; r <= 9; ++r) {
        if (!vx::lvb_room_exists(a, r)) {
            gap = true;
            continue;
        }
        if (gap) return 5;
        const TRaumE& room = EDaten.LvbE[a].RaumE[r];
        if (room.RVerbArtE.Code >= 0 && !vx::lvb_room_exists(a, room.RVerbZuE.Code)) return 5;
    }
    return 0;
}

bool f_LvbGoalHasResults(int a, int goal)
{
    if (a < 1 || a > 30 || goal < 1 || goal > 2) return false;
    return BDaten.LvbB[a].RowResult[goal] != 0;
}

bool f_LvbGroupHasResults(int a, int goal, int k)
{
    if (a < 1 || a > 30 || goal < 1 || goal > 2 || k < 1 || k > 9) return false;
    return BDaten.LvbB[a].GroupResult(goal, k) != 0;
}
