#pragma once
// Interim: the entries of the domain code tables that the engine's
// predicates read (fan categories of heat generators, catalogue fuel letters).
#include <string>

// The category is one of the fan categories 10, 20, 60, 65, 70, 71, 75, 100.
bool f_WKatWithFan(int kategorie);
// The catalogue fuel letter of a fuel code; empty for codes without a letter.
std::string f_FuelLetter(int fuel);
