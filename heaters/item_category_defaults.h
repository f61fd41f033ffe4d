#pragma once
// Defaults of a flue-system item (AKManE[a], a = 0..95) by its product
// category, for a category chosen without a catalogue product: a default
// wall per part and the classification values, chosen by the category code
// and by what the installation burns.
//
// Shell codes encode the thermal resistance (code - 100) x 0.01 m2K/W.

// Sets the default wall of part 1 or 2 and the classification values that
// follow from the installation. Negative arguments are not applied (codes
// below 0; a thickness of -1 or less).
void P_AKManSetDefaultWall(int a, int part,
                           int wallKind,      // 1 layers, 2 shell
                           int code,          // layer material or shell code
                           double thickness,  // m
                           int innerMaterial);
// Category defaults; resetType also clears the product type.
void P_AKManDefaultsByKategorie(int a, bool resetType);

namespace vx {
// The classification a flue product without a catalogue type received from
// the installation follows it when it changes, as the category defaults
// would give it now: a solid-fuel appliance chosen after the flue system was
// laid out makes the products dry (D), corrosion class 3 and soot-fire
// resistant (G) instead of W, 2 and O, and an appliance whose fan supplies a
// positive pressure makes them pressure class P1 instead of N1; and back
// when the last such appliance goes. Classes set apart from either set of
// defaults stay. Returns the number of products changed.
int follow_installation_defaults();
} // namespace vx
