#pragma once
// The input pages of an installation room and its combustion-air network:
// the overview (page 128) with the room block or the nine-room table, the
// room sizes (page 129) and what burns in a room (page 130), with their
// list and change callbacks.
#include <cstdint>
#include <string>

class TvxForm;

// Page builders, under the page table's names.
void PA_LvbOverview(TvxForm& form); // 128
void PA_LvbRoom(TvxForm& form);     // 129
void PA_LvbConsumers(TvxForm& form); // 130
// Registers the builders of the combustion-air pages in the page table.
void P_RegisterAirPages();

// ---- page 128 -------------------------------------------------------------------------------
// The network list: one line per installation room, the last first.
void P_FillLvbList();
// "E" for use 100, else "M", then "U".
std::string f_HaustypListFilter(std::int32_t use);
// A house type that does not fit the new use becomes the first that does.
void P_LvbNutzChanged();
// Category 3 opens in the detailed room table.
void P_LvbKategorieChanged();

// ---- room block and room table --------------------------------------------------------------
void P_AddLvbSingleRoomBlock(TvxForm& form, int n, std::int32_t& y, std::int32_t column);
void P_AddLvbRoomTable(TvxForm& form, int n, std::int32_t& y, std::int32_t column);
// List of the link-target rows: the other rooms of the current network,
// with "-2" after room 1.
void P_FillRVerbZuList();
bool f_RaumHasDoorLink(int n, int i);
// The door-linked rooms do not all share one door group (code div 10).
bool f_LvbDoorGroupsDiffer(int n);
// Gives the door group of the current room to every other door-linked room.
void P_CopyDoorKindToRooms();
// The text of the window row that opens the room's appliances.
std::string f_OpeningValueText(int n, int i, int withUnit);

// ---- page 129 -------------------------------------------------------------------------------
void P_RaumLengthWidthChanged();
void P_RaumAreaChanged();
void P_RaumHeightChanged();
void P_RaumVolumeChanged();

// ---- page 130 -------------------------------------------------------------------------------
void P_LvbMitBezugsWerzChanged();
void P_ZusFeuKategorieChanged();
void P_ZusFeuHerstellerChanged();
void P_ZusFeuTypChanged();
// The comma list of makers chosen for a fireplace gains the maker when it
// is not one of its entries yet (entries are compared whole).
void P_AddMakerToList(std::string& list, std::int32_t maker);
// The load (kW) of heat generator w of network n standing in its room.
double f_LvbWerzLoad(int n, int w);
