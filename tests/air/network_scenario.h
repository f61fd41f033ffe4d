#pragma once
// The proof scenario of the network page tests: network 1 of category 1,
// one installation room of 40 m3 with windows in a house of type 1,
// burning a gas boiler of 20 kW (data set 2 of AirNetworks); its appliance
// group fails until the room gets a supply way.
#include "tests/air/air_fixture.h"

namespace vx::test {

inline void single_room_gas_boiler()
{
    werz_data(2, 40, 20.0);
    room(1, 1).RVolE = num(40.0);
    room(1, 1).xRFenVorhE = yes();
    net(1).LvbVLHaustyp = sel(1);
    net(1).Vbrluftnachweis = yes();
}

} // namespace vx::test
