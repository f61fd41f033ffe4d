#pragma once
// Interim: the two outlet-position sketches of the printout, until the
// outlet pages draw them. They draw nothing; the printout reserves their
// height itself.
inline void P_DrawMuendSketch1(int&, int) {}
inline void P_DrawMuendSketch2(int&, int) {}
