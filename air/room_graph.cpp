/*
 * Answers how the rooms of a network hang together and how much air one room can give another. The
 * grouping functions start from strings of room characters and merge those that belong together,
 * while the path functions walk the neighbour strings in Chain from room to room. f_PathClass and
 * f_PathFactor build on P_LvbPath, which interleaves the rooms with the codes of the links between
 * them. Links, chains and stored groups are read from BDaten.LvbB, so these must be filled before
 * a query; nothing here writes to them.
 */
#include "air/room_graph.h"

#include "air/network_model.h"
#include "calc/record/calc_data.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Door-gap coefficients of the path classes 1..3.
constexpr double kPathA[4] = {0, 84.025, 1890.328, 5459.332};
constexpr double kPathB[4] = {0, 39.153, 867.003, 2620.32};

TLvbB& result(int a) { return BDaten.LvbB[a]; }

std::string digit(int r) { return std::string(1, f_DigitChar(r)); }

bool heads_group(int a, int r) { return valid_room(r) && !result(a).RaumB[r].GroupRooms.empty(); }

void single_group(int& count, TLvbGroupList& groups)
{
    groups = TLvbGroupList{};
    count = 1;
    groups[1] = "1";
}

// Sorted ascending; then the first room whose link code is below the limit
// heads the group.
void order_group(int a, std::string& g, int limit)
{
    if (g.size() < 2) return;
    std::sort(g.begin(), g.end());
    for (std::size_t i = 0; i < g.size(); ++i) {
        const int r = f_DigitValue(g[i]);
        // With limit 50, "235" becomes "325" when the link code of room 2 is 50 or more and that
        // of room 3 is lower. If no room qualifies, the ascending order stays.
        if (valid_room(r) && result(a).LinkCode[r] < limit) {
            const char head = g[i];
            g.erase(i, 1);
            g.insert(g.begin(), head);
            return;
        }
    }
}

void collect(int a, Arr<std::string, 1, 9>& cand, int& count, TLvbGroupList& groups, int limit)
{
    groups = TLvbGroupList{};
    count = 0;
    for (int r = 1; r <= 9; ++r) {
        if (cand[r].empty()) continue;
        order_group(a, cand[r], limit);
        groups[++count] = cand[r];
    }
}

// Classes 1 to 3 select the gap coefficients; every other code, wall openings included, is class
// 4, for which f_PathFactor gives 1.
int door_class(int f)
{
    switch (f) {
    case 10: return 1;
    case 11: case 20: return 2;
    case 12: case 21: return 3;
    default: return 4;
    }
}

} // namespace

bool f_IsRVerbDoorCode(int code) { return code < 30 || code > 100; }
bool f_RVerbCodeLowDigit(int code) { return std::abs(code) % 10 <= 4; }
// An open door carries its closed code plus 5: 16 is door 11 standing open.
bool f_RVerbCodeHighDigit(int code) { return std::abs(code) % 10 >= 5; }

namespace {
// Icon key and description of the codes of the link table; false for the
// codes without a link.
bool link_row(int code, std::string& icon, std::string& text)
{
    auto door = [&](const char* key, int family, int gap) {
        icon = key;
        text = f_Text1(st[family]) + ", " + f_Text2(st[gap]);
        return true;
    };
    switch (code) {
    case 10: return door("Aw_TD", 1263, 2412);
    case 11: return door("Aw_TD10", 1263, 2410);
    case 12: return door("Aw_TD15", 1263, 2411);
    case 20: return door("Aw_T", 1267, 2412);
    case 21: return door("Aw_T10", 1267, 2410);
    case 22: return door("Aw_T15", 1267, 2411);
    case 120: return door("Aw_TMU", 1265, 2412);
    case 121: return door("Aw_T10MU", 1265, 2410);
    case 30: icon = "Aw_O1"; text = f_Text1(st[696]) + " 150 cm\xB2"; return true;
    case 31: icon = "Aw_O1"; text = f_Text1(st[696]) + " 300 cm\xB2"; return true;
    case 40: icon = "Aw_O2"; text = f_Text1(st[695]) + " 2 x 150 cm\xB2"; return true;
    case 50: icon = "Aw_OD"; text = f_Text1(st[1867]); return true;
    default: return false;
    }
}
} // namespace

void P_RVerbIconKey(int code, std::string& out)
{
    std::string icon, text;
    out.clear();
    if (f_IsRVerbDoorCode(code) && code >= 0 && f_RVerbCodeHighDigit(code)) {
        if (link_row(code - 5, icon, text)) out = "Aw_OT";
        return;
    }
    if (link_row(code, icon, text)) out = icon;
}

void P_RVerbText(int code, std::string& out)
{
    std::string icon;
    out.clear();
    if (f_IsRVerbDoorCode(code) && code >= 0 && f_RVerbCodeHighDigit(code)) code -= 5;
    if (!link_row(code, icon, out)) out.clear();
}

int f_LvbOldOpenDoorCount(int a)
{
    int n = 0;
    for (int r = 1; r <= 9; ++r) {
        if (!vx::lvb_room_exists(a, r)) continue;
        const int c = EDaten.LvbE[a].RaumE[r].RVerbArtE.Code;
        if (c >= 0 && f_IsRVerbDoorCode(c) && f_RVerbCodeHighDigit(c)) ++n;
    }
    return n;
}

// Joins t into s when they share a room: "12" and "23" give "123". t is emptied, and an empty set
// shares nothing, so a merged set cannot be joined twice.
bool f_MergeRoomSets(std::string& s, std::string& t)
{
    if (std::none_of(s.begin(), s.end(), [&](char ch) { return t.find(ch) != std::string::npos; })) return false;
    for (char ch : t)
        if (s.find(ch) == std::string::npos) s += ch;
    t.clear();
    return true;
}

void P_LvbGroupRooms(int a, int level, int& count, TLvbGroupList& groups)
{
    if (!valid_network(a) || !f_IsLvbKategorie3(a)) return single_group(count, groups);
    const TLvbB& b = result(a);
    Arr<std::string, 1, 9> cand{};
    for (int r = 1; r <= 9; ++r) {
        if (!vx::lvb_room_exists(a, r)) continue;
        // Level 50 takes in each existing room. Other levels take only rooms that already head a
        // group and whose link code is below 50, so those groups must be in the result first.
        if (level != 50 && !(heads_group(a, r) && b.LinkCode[r] < 50)) continue;
        cand[r] = digit(r);
        if (b.LinkCode[r] >= level && valid_room(b.LinkTarget[r])) cand[r] += digit(b.LinkTarget[r]);
    }
    // One pass is not enough: with "1", "23" and "31" the first pass joins 1 and 3 to "13", and
    // only the second finds that this meets "23".
    for (bool merged = true; merged;) {
        merged = false;
        for (int p = 1; p <= 9; ++p)
            for (int q = p + 1; q <= 9; ++q)
                if (f_MergeRoomSets(cand[p], cand[q])) merged = true;
    }
    collect(a, cand, count, groups, level);
}

void P_LvbApplianceGroups(int a, int& count, TLvbGroupList& groups)
{
    if (!valid_network(a) || !f_IsLvbKategorie3(a)) return single_group(count, groups);
    Arr<std::string, 1, 9> s{};
    for (int p = 1; p <= 9; ++p) {
        if (!vx::lvb_room_exists(a, p) || f_RaumApplianceCount(a, p, "") <= 0) continue;
        s[p] = digit(p);
        for (int q = 1; q <= 9; ++q)
            if (q != p && vx::lvb_room_exists(a, q) && f_PathClass(a, q, p) > 0) s[p] += digit(q);
    }
    for (int p = 1; p <= 9; ++p) {
        if (s[p].size() < 2) continue;
        // The size is read anew each time round, so rooms gained from an absorbed set are followed
        // too. "13" and "34" give "134" if rooms 1 and 3 both have appliances; two sets that share
        // only a room without appliances stay apart.
        for (std::size_t i = 1; i < s[p].size(); ++i)
            for (int q = 1; q <= 9; ++q) {
                if (q == p || s[q].empty() || s[q][0] != s[p][i]) continue;
                for (char ch : s[q])
                    if (s[p].find(ch) == std::string::npos) s[p] += ch;
                s[q].clear();
            }
    }
    collect(a, s, count, groups, 10);
}

// Depth-first search: the path is filled from the target backwards as the calls return, without
// the start room, and stays untouched on failure. The visited marks keep loops in Chain from
// recursing for ever.
bool f_LvbPathStep(int a, int node, int target, std::string& path, Arr<bool, 1, 9>& visited)
{
    if (node == target) return true;
    if (!valid_room(node)) return false;
    visited[node] = true;
    for (char ch : result(a).Chain[node]) {
        const int m = f_DigitValue(ch);
        if (m == node || !valid_room(m) || visited[m]) continue;
        if (f_LvbPathStep(a, m, target, path, visited)) {
            path.insert(path.begin(), ch);
            return true;
        }
    }
    return false;
}

void P_LvbPath(int a, int b, int c, std::string& path, bool withCodes)
{
    path.clear();
    if (!valid_network(a) || !heads_group(a, b) || !heads_group(a, c)) return;
    if (b == c) {
        path = digit(b);
        return;
    }
    Arr<bool, 1, 9> visited{};
    std::string found;
    if (!f_LvbPathStep(a, b, c, found, visited)) return;
    const std::string rooms = digit(b) + found;
    if (!withCodes) {
        path = rooms;
        return;
    }
    const TLvbB& res = result(a);
    path = rooms.substr(0, 1);
    for (std::size_t i = 1; i < rooms.size(); ++i) {
        const int u = f_DigitValue(rooms[i - 1]), v = f_DigitValue(rooms[i]);
        int code = 0;
        // A link may be stored with either of its two rooms, so both directions are tried; a pair
        // without a stored link gets code 0.
        for (int p = 1; p <= 9; ++p)
            if ((p == u && res.LinkTarget[p] == v) || (p == v && res.LinkTarget[p] == u)) {
                code = res.LinkCode[p] + (res.DoorOpen[p] ? 5 : 0);
                break;
            }
        path += f_DigitChar(code);
        path += rooms[i];
    }
}

bool f_PathIsTwoOpenings(int a, int b, int c)
{
    std::string path;
    P_LvbPath(a, c, b, path, true);
    // Fewer than 4 characters means one room, or two rooms with one link between them; a room to
    // itself therefore counts as true.
    if (path.empty() || path.size() >= 4) return false;
    for (std::size_t i = 1; i < path.size(); i += 2)
        if (f_DigitValue(path[i]) != 40) return false;
    return true;
}

// Walks from c to b, so the order of links counts: 40 then 11 gives class 2, while 11 then 40
// gives 0. No path is 0 too, and a room that heads a group is 4 to itself.
int f_PathClass(int a, int b, int c)
{
    std::string path;
    P_LvbPath(a, c, b, path, true);
    if (path.empty()) return 0;
    int k = 4;
    // Air that has passed the gap of a closed door cannot be counted through
    // a second link: any link after a door ends the path's supply.
    for (std::size_t i = 1; i < path.size(); i += 2) {
        if (k != 4) return 0;
        int f = f_DigitValue(path[i]);
        const bool open = f_IsRVerbDoorCode(f) && f_RVerbCodeHighDigit(f);
        if (open) continue;
        k = door_class(f);
    }
    return k;
}

double f_PathFactor(int a, int type, int b, double x, int c)
{
    if (type == 1) return f_PathIsTwoOpenings(a, b, c) ? 1.0 : 0.0;
    if (type != 2) return 0.0;
    const int k = f_PathClass(a, b, c);
    if (k == 4) return 1.0;
    if (k < 1 || k > 3) return 0.0;
    if (f_RealEQ(x, 0.0)) return 1.0;
    // The flow through the gaps of a closed door of class k.
    const double d = kPathA[k] / (4.0 * x);
    // This is the positive root of q * q + 2 * d * q = B, divided by x. For class 1 and x = 10, d
    // is about 2.10 and the root 4.50, so the factor is 0.45.
    return (std::sqrt(d * d + kPathB[k]) - d) / x;
}

int f_LvbGroupOfRoom(int a, int r)
{
    if (!valid_network(a) || !valid_room(r)) return -1;
    const char ch = f_DigitChar(r);
    for (int g = 1; g <= 9; ++g)
        if (result(a).GroupRooms(2, g).find(ch) != std::string::npos) return g;
    return -1;
}

// Rows 1 and 2 lie in GroupRooms at 2 and 3, whereas GroupResult in f_LvbRowGroupsEvaluated takes
// the row unshifted. A room in several groups gets one character for each.
void P_RaumLinkLetters(int a, int row, int r, std::string& out)
{
    out.clear();
    if (!valid_network(a) || !valid_room(r) || row < 1 || row > 2) return;
    const char ch = f_DigitChar(r);
    for (int g = 1; g <= 9; ++g)
        if (result(a).GroupRooms(row + 1, g).find(ch) != std::string::npos) out += f_DigitChar(g);
}

int f_LvbRowGroupsEvaluated(int a, int row)
{
    if (!valid_network(a) || row < 1 || row > 2) return 0;
    int n = 0;
    for (int g = 1; g <= 9; ++g)
        if (result(a).GroupResult(row, g) != 0) ++n;
    return n;
}
