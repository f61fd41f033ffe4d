#pragma once
// Interim: the input check before a calculation, as far as the compute-all
// run needs it until the input-check pages provide it under the same name:
// the heat-generator data are completed and no finding is reported.

// Checks the project input; the calculation runs only when the result (the
// number of errors) is 0. full false only resets the counters.
int f_CheckInput(bool full, bool clearNotices);
