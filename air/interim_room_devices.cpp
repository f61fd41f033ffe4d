/*
 * Reads a room's way codes for supply and exhaust devices, behind one shared range check.
 */
#include "air/interim_room_devices.h"

#include "core/records/working_records.h"

namespace {
bool room_exists(int a, int r) { return a >= 1 && a <= 30 && r >= 1 && r <= 9; }
} // namespace

bool f_RaumHasZulDevice(int a, int r)
{
    if (!room_exists(a, r)) return false;
    const int m = EDaten.LvbE[a].RaumE[r].RZulArtE.Code % 10;
    return m == 2 || m == 3 || m == 4;
}

bool f_RaumHasAblDevice(int a, int r)
{
    if (!room_exists(a, r)) return false;
    const int c = EDaten.LvbE[a].RaumE[r].RAblArtE.Code;
    // Codes 13 and 23 are compared whole, because their last digit 3 alone does not count.
    return c % 10 == 2 || c % 10 == 4 || c == 13 || c == 23;
}
