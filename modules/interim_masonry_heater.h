#pragma once
// Interim: the two derivation steps of the masonry-heater data (`GO`) that
// the completion of heat-generator data runs before and after the heat input.
// Least version: they leave the heat generator unchanged.
void P_TrolDeriveGOA(int w);
void P_TrolDeriveGOB(int w);
