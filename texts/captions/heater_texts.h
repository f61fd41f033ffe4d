#pragma once
// Texts that describe heat generators: captions by kind, the one-line name
// and description, load ranges and value pairs, the open front of an open
// fireplace, the case values of the export lines, and the texts of the
// category codes and fuel keys.
//
// i and n number heat-generator data sets (WerzE[1..30]); a number outside
// gives the fallback text of its routine, never a bounds error.
#include "texts/texts_service.h"

#include <cstdint>
#include <string>

struct TAuswahl;

// Raw table texts (callers split them with the getters).
std::string f_WerzKindCaption(int n);
std::string f_WerzCaption(int ignored);
std::string f_WerzCaptionByKind(int n);
std::string f_WerzCaptionByKind2(int n);
// The caption the heat-generator checks head their rows with: the caption
// by kind.
std::string f_WerzCaptionByTest(int n);

std::string f_SignCaption(double a, int part);
std::string f_SignCaptionOfWerz(int a, int part);
// The caption of the draught heat generator a has at its outlet in the run,
// or under positive pressure of the share of its fan's pressure the flue
// system takes: "with heat exchanger" only when it has one, whose loss the
// value counts.
std::string f_ActualDraughtCaption(int a, bool positive);
std::string f_MoistureClassText(std::int32_t code);

std::string f_WerzNameLine(int i);
std::string f_WerzDescription(int i);
std::string f_WerzSizeTextByOrder(int n);
std::string f_WerzConnectionText(int i);
std::string f_WerzConnectionTextByOrder(int n);
std::string f_WerzValuePairB(int i); // TW
std::string f_WerzValuePairC(int i); // PWX
std::string f_WerzOutletText(int i);
// Pa: the draught balance of case a (0..123) when the actual values are
// positive-pressure (A) or negative-pressure values (B); undefined otherwise.
double f_CaseValueA(int a, bool scaled);
double f_CaseValueB(int a, bool scaled);

std::string f_WerzCategoryText(std::int32_t code);
std::string f_WerzCategoryDisplay(const TAuswahl& category);
std::string f_WerzCatFuelText(const std::string& categoryKey, const std::string& fuelKey);
std::string f_FuelKeyText(const std::string& fuelKey);
