#pragma once
// Result sections of the calculation printout beyond the proof tables: the
// flow values and sound level at the outlet, the temperatures through the
// wall layers of every chimney section, the actual values at each heat
// generator of a multi-inlet system and the pressure profile along the
// flue system. The with-title arguments change nothing.
void P_PrintFlowNoiseResults(int& y, bool withTitle);
void P_PrintWallTemperatureSection(int& y, bool withTitle);
void P_PrintWerzActualValues(int& y, bool withTitle);
// flag true: the profile along the heat generators' own paths.
void P_PrintPressureProfile(int& y, bool flag, bool withTitle);
void P_PrintPressureProfileCanvas(int& y, bool flag, bool withTitle);
void P_PrintPressureProfileReport(int& y, bool flag, bool withTitle);
