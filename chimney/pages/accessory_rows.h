#pragma once
// Change callbacks of the accessory rows: the two fans of the concept record
// (KonzepE.SKV, the flue-gas fan, and KonzepE.VEV, the second fan) and the
// fitting at the outlet (KonzepE.MuendWid). Each keeps the dependent fields
// consistent and ends with the results invalidated.

void P_AccessoryRowChanged();
// A present fan of one kind fixes the other kind's presence row (state 129).
void P_FanChoiceStates();
void P_SKVMakerChosen();
void P_VEVMakerChosen();
void P_SKVTypeChosen();
void P_VEVTypeChosen();
void P_OutletFittingChosen();
// The outlet fitting back to a plain outlet (kind 90) without loss.
void P_ResetOutletFitting();
