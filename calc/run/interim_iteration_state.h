#pragma once
// The iteration state that the traversal reads now comes from the iteration
// of a case.
#include "calc/run/iteration.h"
