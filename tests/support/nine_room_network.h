#pragma once
// Test support: network n as a combustion-air network of nine named rooms,
// linked in a chain alternately by doors (21) and openings (40), with room
// volumes of 21 to 29 m3; with inlets when asked. The overview of such a
// network is the fullest page of its form.
#include "core/records/working_records.h"

namespace vx::test {

inline void nine_room_network(int n, bool inlets)
{
    TLvbE& l = EDaten.LvbE[n];
    l.LvbKategorie.Code = 3;
    l.RALDVorhE.Code = inlets ? 2 : 1;
    EDaten.LvbAuswahl.Code = n;
    for (int r = 1; r <= 9; ++r) {
        TRaumE& room = l.RaumE[r];
        room.RBezE.Code = 0;
        room.RBezE.Text = "Raum " + std::to_string(r);
        room.RVerbArtE.Code = r == 1 ? -1 : r % 2 ? 21 : 40;
        room.RVerbZuE.Code = r == 1 ? -1 : r - 1;
        room.RVolE.Value = 20.0 + r;
    }
}

} // namespace vx::test
