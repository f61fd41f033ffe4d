#pragma once
// The pages around the heat-generator data page: the overview of all
// heat-generator data sets (page 60), the catalogue filter (page 62) and the
// choice of the heat-generator list with the user's own list (page 67).
#include "heaters/heaters_service.h"

#include <string>

class TvxForm;

// Page 60: every data set with its letters and its summary.
void PA_WerzAssignment(TvxForm& form);
// Page 62: the filter of the heat-generator catalogue lists.
void PA_WerzFilter(TvxForm& form);
// Page 67: which heat-generator list is offered; the user's own list.
void PA_WerzUserList(TvxForm& form);
// The data set of the element chosen for the page being opened becomes the
// current heat generator (CurrentWerz); without a choice it stays.
void P_TakeSelectedWerz();
