#pragma once
// The rows of the two additional fireplaces of a room on the room appliances
// page that follow a fireplace's type row, and their change callbacks; the
// loads they show are derived by air/fireplace_load.h.
#include <cstdint>

class TvxForm;

// Places the rows of fireplace i of room r of network n that follow its type
// row, after deriving its load.
void P_AddZusFeuRows(TvxForm& form, std::int32_t& y, std::int32_t column, int n, int r, int i);

// Change callbacks of those rows; each finds its fireplace by the active row.
void P_ZusFeuQNChanged();
void P_ZusFeuAirFlowChanged();
void P_ZusFeuFuelRateChanged();
void P_ZusFeuOKChanged1();
void P_ZusFeuOKChanged2();
void P_ZusFeuOKChanged3();
void P_ZusFeuOKChanged4();
void P_ZusFeuOKChanged5();
void P_ZusFeuOKChanged6();
void P_ZusFeuFuelChanged();
void P_ZusFeuGOChanged();
// List callback of the burn-duration row: 1 to 3 h in steps of 0.1 h.
void P_FillBurnDurationList();
