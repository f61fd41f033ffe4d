#pragma once
// Interim: the installation counts that the project summary block asks of the
// calculation engine, until the engine provides them from the project. Until
// then they read the switch below (tests set it).
namespace vx {
struct TInterimInstallationCounts {
    int WerzCount = 1; // heat generators of all strands
};
inline TInterimInstallationCounts gInterimInstallationCounts;
inline void reset_interim_installation_counts() { gInterimInstallationCounts = TInterimInstallationCounts{}; }
} // namespace vx

// The number of heat generators of the installation.
int f_WerzCount();
// True when the installation has exactly one heat generator.
bool f_IsSingleWerz();
// The flue-system item of chimney data set n: n itself.
int f_SchoToAKItem(int n);
