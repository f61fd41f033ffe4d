#pragma once
// Interim: the reset of the calculation record before a run, as far as the
// graphic view's recalculation of one case needs it.

// Clears the calculation record (error flag, fan states, secondary-air
// header, all cases, flags, inlet checks) and keeps the draught
// stabiliser's pressure range at least 10..20 Pa wide.
void P_ResetCalcData();
