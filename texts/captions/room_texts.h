#pragma once
// Texts of the combustion-air networks: titles, room labels and room lists,
// window and opening kinds, opening texts and values, air flows and the heat
// output a room serves.
//
// Networks are LvbE[1..30] (network a belongs to installation room a), rooms
// RaumE[1..9]; room 1 is the installation room, rooms 2..9 are numbered 1..8
// in texts. A network or room number outside gives "?" (labels and titles),
// "-" (values shown in tables) or 0, never a bounds error.
#include <string>

std::string f_RoomNumberText(int n);
std::string f_RoomLabel(int ignored, int n);
std::string f_LvbRoomLabel(int a, int n);
void P_FillLvbRoomLabels(int a);
// A string of room digit codes: "1, 2 and 3" with the room numbers.
std::string f_RoomListText(const std::string& rooms);
std::string f_WindowKindText(int kind, int variant);
std::string f_WindowCaption(int a, int variant);

std::string f_LvbTitle(int a, int n);
std::string f_LvbTitleShort(int a, int n);
std::string f_LvbTitleLong(int a, int n);
std::string f_LvbOverviewTitle(int a);
std::string f_LetterTitleA(int a);
std::string f_LetterTitleB(int a);
std::string f_LvbReplaceText(const std::string& text, int a);
std::string f_LvbItemTitle(const std::string& prefix, int a, int b, int c);
std::string f_LvbRoomGroupTitle(int a, int b, int c);

// side 1 supply, 2 exhaust (3: the third duct group, f_OpeningText only);
// duct c 1..3 of the side.
std::string f_OpeningKindText(int side, int a, int b);
std::string f_OpeningText(int side, int a, int b, bool withShape, int c);
std::string f_OpeningLine(int side, int a, int b, int c);
double f_OpeningValue(int side, int a, int b, int c); // m2, or m3/h for a fan
std::string f_RoomOpeningsText(int side, int a, int b);
std::string f_RoomAirInletFlowText(int a, int b, bool withUnit);
// The inlet column of the room list shows the inlet flow.
std::string f_RoomAreaText(int a, int b, bool withUnit);
std::string f_RoomFlowText(int a, int b, bool withUnit);
std::string f_LvbSumText(int a, int b);
std::string f_LvbOpeningCaption(int a);
std::string f_LvbOpeningList(int a, int b);
std::string f_RoomHeatOutputText(int a, int b, bool withUnit);
