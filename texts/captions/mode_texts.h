#pragma once
// Texts of the calculation method, the installation kind, the pressure
// regime of the flue system, the load and air variants of the cases and the
// result kinds.
#include "core/values/value_records.h"

#include <string>

// The norm selection that applies (single or multiple occupancy, domestic
// or industrial), "?" when its list gives nothing. The industrial
// single-occupancy norm is set to 221 first: 121 is no longer offered.
std::string f_ModeSelectionText();
std::string f_NormNameEN15287();
// Case variant 0..3.
std::string f_CaseModeText1(int variant);
std::string f_CaseModeText2(int variant);
std::string f_CaseModeText(int variant);
std::string f_ModeTextA();
std::string f_BoolCaption(int code);
// The load a case of the multi-inlet calculation is computed for, as the
// result page and the proof name it: case 2 the lowest heat output, the
// others the nominal heat output.
std::string f_LoadCaseName(int c);

// Pressure regime of the whole flue system: -1 under positive pressure,
// else 1 (the direction in which the pressure conditions are tested).
int f_PressureSign();
void P_PressureCaption1(std::string& text);
void P_PressureCaption2(std::string& text);
void P_PressureCaption3(std::string& text);
std::string f_PressureText1(int part);
std::string f_PressureKey1();
std::string f_PressureText2(int part);
std::string f_PressureKey2();

// Result kinds 0..15.
std::string f_ResultGradeText(int kind);
void P_ResultKindTexts(int kind, std::string& caption, std::string& text2, std::string& text3,
                       std::string& message);
std::string f_ResultKindText(int kind);
