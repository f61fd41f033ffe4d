#include "heaters/interim_heater_page.h"

int f_CurrentHeaterPageWerz() { return vx::gInterimHeaterPage.CurrentWerz; }
