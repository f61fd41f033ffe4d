#pragma once
// Interim: letter-set lookups the resistance, product and length rules ask
// and the letter-set module does not offer yet. Same contracts as there.
#include <string>

// Set number in KnoES holding node k, -1 when none.
int f_KnoSetOfLetter(int k);
// AK index of the connecting-piece geometry set holding section v (set + 33), -1 when none.
int f_VGeoSetOfLetter(int v);
// The chimney product set (AK index) holds chimney section 1.
bool f_SManSetHasSection1(int akIndex);
