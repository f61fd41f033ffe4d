#pragma once
// The junction pages: page 100 lists the junction letter sets of the
// element assignment, page 101 edits one junction data set (its fitting
// and, for the set of junction 1, the chimney foot and the transition from
// the connecting piece to the chimney).
#include <cstdint>
#include <string>

class TvxForm;

// Page 100.
void PA_E2BAssignment(TvxForm& form);
// Page 101: the junction data of the chosen set.
void PA_ChimneyOverview(TvxForm& form);

// Exactly one strand exists and junction data set `set` holds junction 1.
bool f_NodeHasLine1(std::int32_t set);
// The fitting of the set and, for the set of junction 1 while the product
// combination is checked, the chimney foot length.
std::string P_KnoSetDescription(std::int32_t set);
// Filter of the fitting list: the set's kind letter and "E" or "M".
std::string P_KnoFittingFilter();

void P_CbKnoChanged();
void P_CbKnoFoundation();
void P_CbKnoL0();
void P_CbKnoSetChanged();
void P_CbKnoFittingChanged();

void P_RegisterJunctionPages();
