#pragma once
// The first input sections of the calculation part: the concept of the flue
// system (the full form and the short form of the short printout) and the
// environment of the site (place, geodetic height, outdoor temperatures).
void P_PrintConceptSection(int& y);
void P_PrintConceptShort(int& y);
void P_PrintEnvironmentSection(int& y, bool withTitle);
