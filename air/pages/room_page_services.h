#pragma once
// What the input pages of the installation rooms and their combustion-air
// networks share: the change callbacks that invalidate results after an
// edit, the lookup of the additional fireplace an edited field belongs to,
// the link data a room inherits from the rooms below it, the hints and
// handlers of the info buttons, the navigation handlers and the page-level
// state of these pages (kept for the whole run, never stored).
#include "air/air_service.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

class TDatSB;
class TvxForm;

namespace vx {
struct TRoomPagesState {
    // 1 the detailed room table of a category-3 network (room links), 2
    // the compact one (ways of each room).
    std::int32_t LvbViewMode = 1;
    // The detail chosen on the combustion-air results page (100 and more:
    // the details of a room).
    std::int32_t LvbDetailChoice = 0;
    // The duct the duct page edits: 1 supply, 2 exhaust, 3 connection.
    std::int32_t LKanEditMode = 1;
    // The fixed supply kind shown on the connection-duct page.
    TAuswahl ConnDuctKind{'A', 0, 3, {}};
};
inline TRoomPagesState gRoomPages;
inline void reset_room_pages() { gRoomPages = TRoomPagesState{}; }

// The column (in characters) where the value fields of the rows begin.
inline constexpr std::int32_t kRoomRowColumn = 16;
// The info button of the row at rowY: hint on hover, info infoId on click.
void room_info_button(TvxForm& form, std::int32_t rowY, std::int32_t infoId, const std::string& hint);
} // namespace vx

inline std::int32_t& LKanEditMode = vx::gRoomPages.LKanEditMode;
inline TAuswahl& ConnDuctKind = vx::gRoomPages.ConnDuctKind;

// The common change callback of the network pages: the module results go
// on the pages whose inputs feed the modules (49..59, 131..135, 138), the
// result state of the current network always.
void P_LvbInputChanged();
// The same, with the module results cleared on every page.
void P_LvbInputChangedAll();
// P_LvbInputChanged as the commit callback of the room-table link rows.
void P_LvbInputChangedCb();

// Which additional fireplace (1 or 2) of room r of network n the active
// input row edits, judged by the field group the letter names ("K" category,
// "H" maker, "T" type, "Q" output, "B" fuel throughput, "L" air flow, "N"
// any of those and the quantity choice, "1".."6" the open-fireplace
// fields, "7" the fuel, "G" the masonry-heater fields); -1 for none or an
// unknown letter. The row is matched by the record it is bound to.
int f_ActiveZusFeuIndex(int n, int r, const std::string& letter);

// out := the room's link kind (target); then the first of the rooms r,
// r-1, ..., 1 whose value is 0 or more gives its value instead.
void P_InheritRVerbArt(int n, int r, TAuswahl& out);
void P_InheritRVerbZu(int n, int r, TAuswahl& out);

// The hint of an info button: "<text 1253>: <topic>", text references
// expanded and "//" turned into a line break.
std::string f_InfoHintText(const std::string& topic);
// Info topics of the network pages (by info id): the title the info window
// shows; empty for an id these pages do not use.
std::string f_RoomInfoTitle(std::int32_t infoId);
// Click procedure of the info buttons: the button's tag is the info id.
void P_ShowRoomInfo(TDatSB& button);

// Navigation: page 129 (room sizes), page 142 with the supply (1), exhaust
// (2) or connection (3) duct, page 62 (the product filter).
void P_GotoRaumDimensions();
void P_GotoLKanSections1();
void P_GotoLKanSections2();
void P_GotoLKanSections3();
void P_GotoProductFilter();

// The label column of an indented sub-row.
inline std::int32_t f_SubRowColumn(std::int32_t column) { return column + 13; }
