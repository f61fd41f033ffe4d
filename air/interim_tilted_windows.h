#pragma once
// Interim: the air flow of a room's tilted windows, as far as the result
// sums of a network read it, until the tilted-window services land in their
// own file under the same name.

// m3/h: the air flow of the tilted windows of room b of network a; 0 when
// the room has none, in a network of category 2, and outside 1..30 / 1..9.
double f_RaumKippFenAirFlow(int a, int b);
