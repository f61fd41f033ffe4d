#pragma once
// Required cross-section of a flue product set: a connecting-piece or chimney
// product must be at least as large as the outlets of the heat generators
// whose flue gas passes its items. The set is addressed by its AK item a
// (1..33 chimney sets, 34..95 connecting-piece sets); its items are the
// letters of E2B.SManES[a] resp. E2B.VManES[a - 33].
#include "heaters/heaters_service.h"

namespace vx {
struct TRequiredSectionState {
    // A product was taken over; the next filling of missing sides snaps the
    // flue section to the list of the new product.
    bool PendingQSSnap = false;
};
inline TRequiredSectionState gRequiredSection;
inline void reset_required_section_state() { gRequiredSection = TRequiredSectionState{}; }
} // namespace vx

inline bool& PendingQSSnap = vx::gRequiredSection.PendingQSSnap;

// x to two decimals when that drops less than 5 mm, else x (catalogue sides
// are given in whole centimetres).
double f_AKRoundDown2(double x);
// Sizes the flue section, resp. the outer section, of set a from the
// required area and snaps it to the product's dimension list.
void P_AKSetFlueDimension(int a, bool warn);
void P_AKSetOuterDimension(int a, bool warn);
// The product is a shaft with an inner pipe (digit mask 1001), resp. a shaft
// with a separate air shaft (1100).
bool f_AKManShaftWithPipe(int a);
bool f_AKManShaftWithAirShaft(int a);
// The flue section of set a was given a new size: when the pipe no longer
// leaves the smallest allowed annular gap in the outer section, the outer
// section is sized around it as the filling of missing sides sizes it. An
// outer section that still holds the pipe keeps its size (an existing shaft
// is not widened for a pipe that fits).
void P_AKOuterFollowsFlue(int a);
// The combustion-air connection of heat-generator data set w changed: the
// outer pipe of every concentric connecting piece (air in the annular gap)
// it feeds takes the connection's size where the program sized that pipe
// (open, or around the pipe with the smallest gap) or where it is narrower
// than the connection; an outer pipe typed wider stays, and so does a
// catalogue product.
void P_ConnectorsFollowAirInlet(int w);
// Square and rectangular sections of item a get their default corner radius.
bool f_AKQSetDefaultCornerRadius(int a, int section);
// Row callbacks of the product pages: both sections, resp. the outer section,
// of the current item, with warnings.
void P_OnRequiredDimensions();
void P_OnRequiredOuterDimension();
