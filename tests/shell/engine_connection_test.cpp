// The shell connects every routine of the engine's and core's contexts: a
// field left on its stand-in would make the program behave like the engine
// alone there (no notice signal, no page after a load, no input check).
#include "calc/context/engine_context.h"
#include "core/context/core_context.h"
#include "core/state/reset_all_state.h"
#include "shell/run/engine_connection.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The contexts hold routines only: their slots compared one by one.
template <class Context>
using Slots = std::array<std::uintptr_t, sizeof(Context) / sizeof(std::uintptr_t)>;

template <class Context>
Slots<Context> slots_of(const Context& c)
{
    static_assert(sizeof(Context) % sizeof(std::uintptr_t) == 0);
    Slots<Context> s{};
    std::memcpy(s.data(), &c, sizeof(Context));
    return s;
}

class EngineConnection : public ::testing::Test {
protected:
    void TearDown() override { vx::reset_all_state(); }
};

TEST_F(EngineConnection, ConnectsEveryRoutineOfBothContexts)
{
    vx::reset_engine_context();
    vx::reset_core_context();
    const auto engineStandIns = slots_of(vx::gEngineContext);
    const auto coreStandIns = slots_of(vx::gCoreContext);

    vx::connect_engine_context();
    const auto engine = slots_of(vx::gEngineContext);
    const auto core = slots_of(vx::gCoreContext);
    for (std::size_t i = 0; i < engine.size(); ++i) EXPECT_NE(engine[i], engineStandIns[i]) << "engine field " << i;
    for (std::size_t i = 0; i < core.size(); ++i) EXPECT_NE(core[i], coreStandIns[i]) << "core field " << i;

    // The reset of the whole state leaves the program connected.
    vx::reset_all_state();
    EXPECT_EQ(slots_of(vx::gEngineContext), engine);
    EXPECT_EQ(slots_of(vx::gCoreContext), core);
}

} // namespace
