#pragma once
// Interim: the digit alphabet of element letters, until the core provides it.
// 101 characters in code page 1252; position n counted from 0.
#include <string>

char f_DigitChar(int n);
int f_DigitValue(char c); // -1 when the character is not in the alphabet
