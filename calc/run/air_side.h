#pragma once
// The combustion-air side of one iteration step: every air section that
// carries a flow (annular gap of concentric pieces, separate air shaft, air
// ducts of the room's network) gets its air state, theoretical draught,
// friction, single, junction and transition losses and its net pressure;
// the net pressures summed along a heat generator's air chain give its
// supply-air requirement ZuluftBedarf (Pa), which enters the required
// draught of the pressure balance.
//
// The air side numbers its sections like the flue side, so the air gap of a
// concentric piece has the section numbers of the flue sections it
// surrounds. Pressures Pa, densities kg/m3, velocities m/s, temperatures K.

// Every installation: the air at the fixed mean temperature of 288 K.
void P_SectionResistances(int c);
// Air-flue systems with the annular-gap air side computed: the air
// temperatures of the concentric sections come from that computation.
void P_SectionResistancesAirFlue(int c);

