#pragma once
// The chimney surroundings page (119: building height, the share of the
// chimney and its extension piece in the outside, cold and warm zones, free
// surface and house contact) and the cladding page (120: further layers on
// the outside of zones 1 and 2).
class TvxForm;

// Builder of page 119.
void PA_SchoLengths(TvxForm& form);
// Builder of page 120.
void PA_SchoOuterLayers(TvxForm& form);
