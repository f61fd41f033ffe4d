#pragma once
// Interim: the product queries the input limits of the section rows read.

// Flue product a (AK index) has a catalogue maker and type (both codes >= 1).
bool f_AKManHasMakerType(int a);
// m: thickness of shell b of flue product a: the whole shell's Dicke when
// MArt[b] = 2, else the sum of the layer thicknesses whose material is given.
double f_AKManShellThickness(int a, int b);
