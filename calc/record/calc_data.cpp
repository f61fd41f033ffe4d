#include "calc/record/calc_data.h"
#include "calc/record/run_caches.h"

#include "calc/calc_service.h"
#include "calc/context/engine_context.h"
#include "modules/modules_service.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TBer::keep_storage_reset() noexcept
{
    vx::reset_plain_part<TBerValues>(*this, &Inlet);
    Inlet.clear();
    WerzErg.clear();
    WerzZubehoer.clear();
    Item.clear();
    ItemWand.clear();
    Abschnitt.clear();
    A.clear();
    ItemL.clear();
    ItemWandL.clear();
    LAbschnitt.clear();
    L.clear();
    for (auto& e : ItemErg) e.clear();
    for (auto& n : ItemNote) n.clear();
}

double f_CaseDraughtBalance(int a, bool raw)
{
    const auto& e = BDaten.Ber[a].WerzErg[1];
    return raw ? e.ZugBilanzRoh : e.ZugBilanz;
}

std::int32_t f_LvbGroupResult(int a, int b, int c) { return BDaten.LvbB[a].GroupResult(b, c); }

const std::string& f_LvbGroupRooms(int a, int row, int c) { return BDaten.LvbB[a].GroupRooms(row, c); }

const std::string& f_LvbResultRoomName(int a, int r) { return BDaten.LvbB[a].RaumB[r].Name; }

void P_ClearRunResults(bool withModuleState)
{
    ResultsValid = 0;
    if (withModuleState) TessmarState = 0;
    P_ClearTessmarResult();
}

void P_InvalidateRunResults()
{
    P_ClearRunResults(true);
    P_ClearIvsState();
}

namespace vx {

[[gnu::noinline]] void clear_bytes(void* p, std::size_t n) noexcept { std::memset(p, 0, n); }

bool run_caches_off_by_environment()
{
    const char* v = std::getenv("VX_NO_RUN_CACHES");
    return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

bool run_caches_on() { return !gCalc.Caches.Off; }

void set_run_caches_on(bool on) { gCalc.Caches.Off = !on; }

TCalcState::TCalcState() = default;

TCalcState gCalc;

void reset_calc_state()
{
    // The group is a few megabytes: rebuilt in place rather than through a
    // temporary on the stack.
    gCalc.~TCalcState();
    new (&gCalc) TCalcState();
}

namespace {

// A large project's record is tens of megabytes in many blocks. Were the
// freed blocks handed back to the system at each clear (trimming the heap,
// unmapping large blocks), the next run would fault every page in again;
// the process keeps them for the next run instead.
void keep_freed_record_memory() noexcept
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace

void clear_calc_record(TBDaten& b) noexcept
{
    keep_freed_record_memory();
    if (&b == &BDaten) {
        gCalc.Caches.LinksInRecord = false;
        gCalc.Caches.LinksDeferred = false; // held-back links of the cleared cases are void
    }
    b.Fehler = 0;
    b.Kopf = TKopf{};
    b.Ber.clear();
    b.MoistureFlag = 0;
    b.IcingFlag = 0;
    b.MitGeblaese = {};
    b.RueckstromRoh = {};
    b.Rueckstrom = {};
    b.RueckstromNote = {};
    b.BetrDruck = {};
    b.BetrReserve = {};
    b.BetrNote = {};
    b.SKVStatus = 0;
    b.SKVWert.clear();
    b.SKVGrenze.clear();
    b.VEVStatus = 0;
    b.VEVWert.clear();
    b.VEVGrenze.clear();
    b.ResultTableState = 0;
    b.AirFlowRangeState = 0;
    b.AcidDewPointRaised = 0;
}

namespace {
template <typename L>
std::size_t lazy_bytes(const L& l) noexcept
{
    return l.allocated_chunks() * L::chunk_bytes();
}
} // namespace

std::size_t calc_record_bytes(const TBDaten& b) noexcept
{
    std::size_t n = sizeof(TBDaten) + lazy_bytes(b.Ber);
    b.Ber.for_each_allocated([&](long, const TBer& c) {
        n += lazy_bytes(c.Inlet) + lazy_bytes(c.WerzErg) + lazy_bytes(c.WerzZubehoer) +
             lazy_bytes(c.Item) + lazy_bytes(c.ItemWand) + lazy_bytes(c.Abschnitt) +
             lazy_bytes(c.A) + lazy_bytes(c.ItemL) + lazy_bytes(c.ItemWandL) +
             lazy_bytes(c.LAbschnitt) + lazy_bytes(c.L);
        for (const auto& e : c.ItemErg) n += lazy_bytes(e);
        for (const auto& e : c.ItemNote) n += lazy_bytes(e);
    });
    return n;
}

} // namespace vx
