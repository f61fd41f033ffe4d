#pragma once
// The second fan (KonzepE.VEV) at the start of a connecting piece is offered
// only for a single-line installation: at most one strand and one
// installation room, with connecting pieces.

bool f_SingleLineInstallation();
// Removes the second fan when the installation is not single-line.
void P_DropVEVUnlessSingleLine();
