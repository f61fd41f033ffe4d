#pragma once
// The room graph of a category-3 network: each room is linked to one other
// room by a door or an opening (RVerbArtE, target room in RVerbZuE). Rooms
// joined by open passages form one air space (a room group), room groups
// joined by two openings supply each other (the supply groups), and air
// reaches an appliance through a path of links whose doors reduce the flow.
//
// Link codes: doors are the codes below 30 and above 100, openings 30..100.
// A door code ending in 5..9 is a door standing open (the door code plus 5,
// kept from older projects); on a path an open door counts as its code
// plus 5. Rooms, groups and link codes on a path are written as strings of
// digit characters (room 1 is "1", code 40 one character).
//
// Everything here reads the links of the network's result record
// (BDaten.LvbB[a]: LinkTarget, LinkCode, DoorOpen, Chain, RaumB[].GroupRooms)
// as the result sums fill them. Networks of other categories have one room:
// every grouping yields the single group "1".
#include "air/air_service.h"
#include "core/base/arr.h"

#include <string>

bool f_RVerbCodeHighDigit(int code); // last digit 5..9
// Icon key and description of a link code; empty for codes without a link.
void P_RVerbIconKey(int code, std::string& out);
void P_RVerbText(int code, std::string& out);
// Existing rooms whose link code is a door standing open in the old coding.
int f_LvbOldOpenDoorCount(int a);

// When some character of s occurs in t, the characters of t not yet in s
// are appended to s and t is cleared: true. Otherwise false.
bool f_MergeRoomSets(std::string& s, std::string& t);

using TLvbGroupList = Arr<std::string, 1, 9>;
// Groups of rooms joined by links of at least level: 50 the room groups, 40
// the supply groups (of group heads). Each group of several rooms is headed
// by its first room whose link stays below the level.
void P_LvbGroupRooms(int a, int level, int& count, TLvbGroupList& groups);
// For each room with appliances, the rooms that can supply it, merged.
void P_LvbApplianceGroups(int a, int& count, TLvbGroupList& groups);

// Depth-first search over the chains of network a from node to target;
// on success the nodes after node, ending with target, are put in front of
// path.
bool f_LvbPathStep(int a, int node, int target, std::string& path, Arr<bool, 1, 9>& visited);
// The path between two group heads b and c: "b...c"; with codes the link
// code between each two rooms: room, code, room, ..., room. Empty when
// either room heads no group or no path exists.
void P_LvbPath(int a, int b, int c, std::string& path, bool withCodes);

// The path from c to b is at most one link of two openings (or no link).
bool f_PathIsTwoOpenings(int a, int b, int c);
// Class of the path from c to b: 4 openings only (or open doors), 1..3 the
// kind of its one closed door, 0 no path or a link behind a door.
int f_PathClass(int a, int b, int c);
// Reduction of the air flow x (m3/h) on the path from c to b: type 1 the
// two-openings rule, type 2 the door-gap rule of the path class.
double f_PathFactor(int a, int type, int b, double x, int c);

// Index of the supply group (row 2) that holds room r; -1 none.
int f_LvbGroupOfRoom(int a, int r);
// Digit characters of the groups of row 2 (row 1) or row 3 (row 2) that
// hold room r.
void P_RaumLinkLetters(int a, int row, int r, std::string& out);
// Groups of row 1 (supply groups) or 2 (appliance groups) with a result.
int f_LvbRowGroupsEvaluated(int a, int row);
