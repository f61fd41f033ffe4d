#pragma once
// Interim: the input check before a calculation, as far as the compute-all
// run needs it until the input-check pages provide it under the same name:
// the heat-generator data are completed and no finding is reported.

// Checks the project input; the calculation runs only when the result (the
// number of errors) is 0. full false only resets the counters.
int f_CheckInput(bool full, bool clearNotices);

// Checks the installation rooms of the heat generators; the number of
// errors (none are reported yet).
int f_CheckInstallationRoom(bool withMessages);
// The overpressure check mode applies (the result pages then show no
// pictures); never yet.
bool f_OverpressureCheckCase();
