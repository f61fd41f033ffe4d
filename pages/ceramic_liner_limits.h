#pragma once
// The limits of the ceramic-liner expert opinion: when a project is computed
// after it, the input must lie inside its limits. Every breach is an error
// of the check list counted apart from the ordinary input errors.
// f_CheckTessmarLimits and f_OverpressureCheckCase are declared in the
// service header.
#include "pages/pages_service.h"

// Heat-generator data set v equals the first one; product items a and b are
// equal (same codes and cross-sections).
bool f_WerzEqualsFirst(int v);
bool f_AKManEqual(int a, int b);
