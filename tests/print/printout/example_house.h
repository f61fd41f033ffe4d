#pragma once
// The example house of the printout tests: one 20 kW gas boiler, its
// connecting piece and an insulated chimney of 8 m, computed.
#include "calc/run/compute_all.h"
#include "calc/run/run_projects.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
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

// The example house's file name and the calculation printout in print
// layout 1 (DejaVu Sans 10 pt, 170 mm wide, margins 25 mm left, 20 mm top,
// 15 mm bottom); the caller chooses the output destination.
inline void example_house_print_settings()
{
    ProjectFileName.Text = "Beispielprojekt";
    UserCfg.DruDIN.Code = 2;
    UserCfg.AusdruckArt.Code = 2;
    TDrucker& L = UserCfg.Drucker[1];
    L.Typ.Text = "Office";
    L.Schrift.Text = "DejaVu Sans";
    L.SchriftGrad.Value = 10;
    L.Durchschuss.Value = 2;
    L.Druckbreite.Value = 0.170;
    L.LiRand.Value = 0.025;
    L.ObRand.Value = 0.020;
    L.ObRandFirKo.Value = 0.030;
    L.UnRand.Value = 0.015;
}

} // namespace vx::testing
