#pragma once
// The page of the ceramic-liner module (page 127): the offer to apply the
// module, its results as a table, or the error of the evaluation with a
// button that leads to the faulty input.
#include <cstdint>

class TvxForm;
class TDatSB;

void PA_TessmarResults(TvxForm& form);
// The two buttons of the offer: both record the choice in TessmarState
// (1 apply, 2 skip) and run the check and calculation.
void P_TessmarChooseApply();
void P_TessmarChooseSkip();
// The operating mode changed: every result is stale, the module computes
// again at once.
void P_TessmarModeChanged();
void P_TessmarOptionChanged();
void P_TessmarGoToError(TDatSB& button);
void P_OpenTessmarInfo(TDatSB& button);
// The column positions (in 12-px columns) of the result grid: the label
// column x and five value columns 6.5 columns apart from x + dx.
void P_TessmarGridColumns(double x, double dx);

// Registers the builder of page 127.
void P_RegisterTessmarPages();
