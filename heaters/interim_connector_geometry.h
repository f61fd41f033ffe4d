#pragma once
// Interim: the length callback of the connecting-piece geometry page, until
// those pages provide it under the same name. For CurrentAKItem: a rise HX
// above the entered length L follows the length (when H was entered), then
// the lengths around the draught stabiliser are synchronised and the
// results cleared. The page refresh waits for the page.
void P_AKGeoHXFromL();
