#pragma once
// Keeps the outlet fitting consistent with the top chimney section: a
// counter-current air-flue top takes the counter-current variant of a
// catalogue outlet, and a coefficient the program set is recomputed.
void P_UpdateMuendWid();
