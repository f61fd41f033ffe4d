#pragma once
// The example house of the printout tests: one 20 kW gas boiler, its
// connecting piece and an insulated chimney of 8 m, computed.
#include "calc/run/compute_all.h"
#include "calc/run/run_projects.h"
#include "modules/ceramic_liner/ceramic_liner_state.h"

namespace vx::testing {

inline bool computed_example_house()
{
    vx::test::ProjectBuilder b;
    vx::test::single_gas_boiler(b);
    b.heater(1, 20, 400, 5);
    EDaten.WerzE[1].mW[2] = vx::test::num(0.0105);
    EDaten.WerzE[1].Co2W[2] = vx::test::num(0.09);
    EDaten.WerzE[1].QSAuto = vx::test::yes();
    EDaten.WerzE[1].xDispQN = vx::test::yes();
    // As the check before the calculation leaves it for a chimney without
    // ceramic liners.
    TessmarState = 2;
    return f_ComputeAll(false, "") && ResultsValid;
}

} // namespace vx::testing
