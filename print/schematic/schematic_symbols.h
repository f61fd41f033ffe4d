#pragma once
// The symbols inside the schematic drawing's element images: the building,
// room details, heat generators with their category picture, the pipes of
// chimney, connecting pieces and air ducts with their layers, flow arrows,
// the pictures of accessories and the number badges; and the landscape of
// trees beside the building. Element images are pictures with an alpha
// channel: everything not drawn stays transparent.
//
// Drawing reads the project and never changes it.
#include "platform/widgets/raster_canvas.h"
#include "print/schematic/schematic_layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx::schematic {

// Draws the element's symbol on its image (W × H of the placement, each
// pixel as fineness × fineness pixels for print) and answers the note the
// element adds to its hint (empty for none).
std::string P_DrawGrafElement(const TGrafLayout& layout, const TGrafPlacement& placement,
                              widgets::TRaster& image, int fineness = 1);

// Draws every placement's image, in placement order, and appends each note
// to the placement's hint after a blank item. The once-only pictures (draught
// stabiliser, second fan, silencer) start afresh.
void P_DrawGrafElements(TGrafLayout& layout, std::vector<widgets::TRaster>& images, int fineness = 1);

// The drawing as one picture of DrawingWidth × DrawingHeight (times
// fineness, for print): the element images at their places on a transparent
// ground, the room images left out when rooms is false.
widgets::TRaster f_GrafDrawingPicture(TGrafLayout& layout, bool rooms, int fineness = 1);
// The size of the badge letters on screen (points at 96 dpi): what a printed
// drawing keeps readable.
inline constexpr int kBadgeFontSize = 9;
// The typewriter face of the badges whose sans letter looks like another
// label: its I carries serifs and its l a tail where the sans I, l and 1
// are all one bar, and its 0 carries a dot where the sans 0 is the O.
inline constexpr const char* kBadgeTypewriterFace = "Courier New";
// The label of the badge of element number n (1..100) of a kind with count
// elements in a view: its letter of the digit alphabet; on paper (views 1
// and 2) past "Z" (35) its number, since the small letters that follow
// differ from their capitals only in size (c and C, o and O, s and S ...) or
// not at all (l and I), and the printout names such an element by letter and
// number ("c (38)"). On paper a kind that runs past "Z" is numbered
// throughout, so that its badges follow one another as 1 ... 60, where
// letters up to Z and numbers after it read as two countings.
std::string f_BadgeLabel(std::int32_t number, int view, std::int32_t count = 0);
// The face a badge label is set in: the typewriter face for I and l (in
// every view) and for the numbers past "Z" on paper, whose 0 must not read
// as the letter O of element 24; else the bold sans face.
const char* f_BadgeFace(const std::string& label, int view);

// One tree of the landscape: trunk and crown in panel pixels.
struct TLandscapeTree {
    TRect Trunk{};
    TRect Crown{};       // the circle's bounding box
    int CrownColour = 1; // 1..5
};
// The ten trees; built once and kept for every later rebuild.
const std::vector<TLandscapeTree>& f_LandscapeTrees();
// Draws the trees on a canvas of the landscape panel.
void P_DrawLandscape(widgets::TCanvas& canvas);

} // namespace vx::schematic
