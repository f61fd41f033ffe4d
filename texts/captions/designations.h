#pragma once
// Designation strings of flue products after their product standard (EN 1856,
// EN 13063, EN 14471) or after the installation standard the project applies
// (DIN V 18160-1, EN 15287 in the country editions), and the distance to
// combustible material of pipe-in-shaft products by the installation
// standards' rules.
//
// The item a is the index of the product data set in AKManE (0..95); outside
// it every routine gives an empty text or false. The notices of the distance
// rule go to DesignationNotes (texts state), the standard's name of the last
// designation to DesignationNormName.
#include "core/base/arr.h"

#include <cstdint>
#include <string>

// Designation standard codes.
inline constexpr int kDesigDinV18160 = 2;   // installation standard
inline constexpr int kDesigEn15287 = 3;     // installation standard, country editions
inline constexpr int kDesigEn1856 = 10;     // metal products
inline constexpr int kDesigEn13063 = 11;    // clay and ceramic products
inline constexpr int kDesigEn14471 = 12;    // plastic products
inline constexpr int kDesigUndetermined = -2;
inline constexpr int kDesigNone = -3;
inline constexpr int kDesigOwnStandard = -999; // P_BuildDesignation: the product's own

bool f_HasDesignationNorm(int a);
int f_DesignationNorm(int a);
bool f_HasDesignation(int a);
void P_BuildDesignation(int a, int code, bool withPrefix, std::string& text);
// Both return the designation they write into text.
std::string f_Designation(int a, std::string& text);
std::string f_InstallationNormDesignation(int a, std::string& text);
// The value of element e of item a's designation after its own standard (4
// the distance to combustible material, 7 the thermal resistance), without
// its letter; empty when the element has none.
std::string f_DesignationElementValue(int a, int e);
void P_DesigOrderTemplate(int code, Arr<int, 1, 16>& order);
bool f_DesigHasElement(int a, int element);
// p: distance to combustible material (mm), q: fire resistance (min); -1
// when there is none.
void P_DesigProductValues(int a, int code, int& p, int& q);
// R in m2 K/W; kind is the item kind (1 connecting piece, 2 chimney side).
std::string f_ResistanceClassText(int kind, std::string& text, double R);

std::string f_FileNameNoExt(const std::string& path, std::string& text);
