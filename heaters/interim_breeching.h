#pragma once
// Interim: the results of a flue path that splits behind its first item,
// until the heat-generator pages provide them under the same names. No
// path splits, and nothing is printed.

// A single-occupancy calculation whose flue path splits into channels.
inline bool f_HasBreechingSplit() { return false; }
// The results in front of and behind the split, into the running output job.
inline void P_PrintBreechingResults(int&) {}
