#pragma once
// Interim: which heat-generator data set the heater input page shows (0 when
// no heater page is open), as the engine's predicates read it.
namespace vx {
struct TInterimHeaterPage {
    int CurrentWerz = 0;
};
inline TInterimHeaterPage gInterimHeaterPage;
inline void reset_interim_heater_page() { gInterimHeaterPage = TInterimHeaterPage{}; }
} // namespace vx

// The heat-generator data set of the current heater page, 0 for none.
int f_CurrentHeaterPageWerz();
