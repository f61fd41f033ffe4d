#pragma once
// The connecting-piece geometry pages: the list of geometry sets (page 94),
// rise with its direction and length of one set (95), its fittings (96) and
// the split of its length over the three surrounding zones (99). A set n is
// the letter set E2B.VGeoES[n]; its sections share the geometry record
// AKGeoE[n + 33], which becomes CurrentAKItem while one of its pages is
// built. The row callbacks shared with the product pages live in
// heaters/connector_pages.
#include "heaters/heaters_service.h"

#include <string>

class TvxForm;

// Page builders (the names of the page table).
void PA_VerbGeoAssignment(TvxForm& form); // 94
void PA_VerbGeometry(TvxForm& form);      // 95
void PA_VerbResistances(TvxForm& form);   // 96
void PA_VerbLengthSplit(TvxForm& form);   // 99
void P_RegisterConnectorGeometryPages();

// The geometry item (set + 33) that holds SelectedElement; CurrentAKItem
// when it is a connecting-piece item and no set holds the element, else 34.
int f_ConnectorGeoItemOfSelection();
// The descriptions of fitting rows 1 to 8 of item a; the not-stated text
// when there is none.
std::string f_AKGeoFittingsText(int a);

// Length row callback (also run by the default length): for CurrentAKItem a
// rise HX above the new length L follows the length unless H is set by the
// program; then the parts before and after the draught stabiliser are
// balanced and the results cleared.
void P_AKGeoHXFromL();
// The step after a new length L of item a that connecting pieces and chimney
// sections share: a rise HX above L follows it unless H is set by the
// program, and the lengths that hang on L are balanced.
void P_AKGeoHXWithinL(int a);
