#pragma once
// The schematic drawing of the flue system: a section through the house
// with the installation rooms as bands, the heat generators on the room
// floors, their connecting pieces running to the chimney at the left edge,
// the chimney with foot, junctions, sections, head, extension piece and
// outlet or fan, and the combustion-air ducts.
//
// The layout is a pure function of the working project and the view: every
// element becomes one placement with its kind, element number, rectangle,
// click page, hint and highlight. The graphic window shows the placements
// as clickable images; the printout draws them straight onto a picture.
//
// Layout coordinates are pixels with y pointing up from the ground line;
// the placement's Screen rectangle is the same area on a drawing of
// DrawingWidth × DrawingHeight with y pointing down (and mirrored when the
// user asked for it).
#include "core/base/arr.h"
#include "platform/widgets/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx::schematic {

// Element kinds.
enum TGrafKind : std::uint8_t {
    gkBuilding = 1, gkWallFlue = 2, gkOutlet = 3, gkExtension = 4, gkHead = 5, gkFoot = 6, gkSection = 7,
    gkChimneyJunction = 8, gkVerbHorizontal = 9, gkVerbVertical = 10, gkJunction = 11, gkBend = 12, gkWerz = 13,
    gkRoom = 14, gkRoomStripLow = 15, gkRoomStripHigh = 16, gkAirDuct = 17,
};
constexpr int kGrafKinds = 17;

struct TGrafPlacement {
    std::uint8_t Kind = 0;
    std::int32_t ElemNo = 0;
    char Letter = 0;      // "H", "S", "X", ... the letter code of the kind
    int X = 0, Y = 0;     // layout coordinates of the bottom-left corner
    int W = 0, H = 0;
    TRect Screen{};       // on the drawing, y down
    std::uint8_t ActionPage = 0; // page a click opens, 0 none
    std::int32_t ActiveElem = 0; // the active element handed to it
    std::string Hint;     // "#G0" + the hint text
    bool Highlight = false;
    // Only for the vertical sections stacked under a reduction: the fan
    // picture may stand on this one.
    bool FanAllowed = true;
};

struct TGrafLayout {
    int View = 0; // 0 screen, 1 and 2 the printed views
    int TopY = 0, ExtensionY = 0, OutletY = 0, Lift = 0;
    Arr<std::int32_t, 1, 30> StrandY{};
    Arr<std::int32_t, 1, 31> SectionLen{};
    Arr<std::int32_t, 1, 30> RoomLo{}, RoomHi{};
    int BuildingLeft = 0, BuildingRight = 0, RoomsRight = 0;
    int DrawingWidth = 0, DrawingHeight = 0;
    int RoomPitch = 0, RoomBase = 0;
    bool Mirrored = false;
    std::vector<TGrafPlacement> Items; // in placement order
};

// The layout of the working project for the view.
TGrafLayout f_GrafLayout(int view);

// Layout numbers by strand count n (1, 2, 3 or more).
int f_RoomPitch(int strands);
int f_RoomBase(int strands);

} // namespace vx::schematic
