#pragma once
// Interim: the chimney services that the file layer's old-format migration
// and the project reset call, until the chimney subsystem provides them.

// Gives the extension piece's element letter to E2B.SManES and E2B.SGeoES of
// chimney set n when KonzepE.Verlaengerung has the code 2, else clears them.
void P_ExtensionLetters(int n);
// Marks which connecting pieces and chimney sections carry combustion air in
// an annular gap. Interim: counts the calls only.
void P_SetAirGapFlags();

namespace vx {
struct TInterimChimneyServices {
    int AirGapFlagCalls = 0;
};
inline TInterimChimneyServices gInterimChimney;
inline void reset_interim_chimney_services() { gInterimChimney = TInterimChimneyServices{}; }
} // namespace vx
