#pragma once
// Sections of the calculation printout for the accessories of the flue
// system: draught stabiliser, silencer, the flue-gas fan and the second fan
// with their characteristic diagrams, and the outlet nozzle. The with-title
// arguments change nothing.
void P_PrintDraughtStabiliserSection(int& y, bool withTitle);
void P_PrintSilencerSection(int& y, bool withTitle);
void P_PrintSkvSection(int& y, bool withTitle);
void P_PrintVevSection(int& y, bool withTitle);
void P_PrintSkvCurve(int& y);
void P_PrintVevCurve(int& y);
void P_PrintNozzleSection(int& y, bool withTitle);
