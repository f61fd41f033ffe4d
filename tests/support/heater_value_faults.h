#pragma once
// Test and benchmark aid: the values of a heat generator that must add up,
// whatever the user chose or typed: the efficiency lies between 0 and 100 %
// (the heat input is at least the heat output), the combustion air is the
// flue gas less the burnt fuel, and an emission sheet's efficiency is a
// fraction. Each broken rule is one line naming the heat generator, the
// load and the values.
//
//   for (const std::string& f : vx::test::heater_value_faults(w)) ADD_FAILURE() << f;
#include "calc/predicates/system_predicates.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"

#include <cmath>
#include <string>
#include <vector>

namespace vx::test {

// The combustion air of every fuel the catalogues offer is this share of
// its flue gas at least: the fuel burnt adds at most 15 % of the mass
// (log wood at its driest), gas and oil about 3-5 %.
inline constexpr double kLeastAirShareOfFlueGas = 0.85;

inline std::vector<std::string> heater_value_faults(int w)
{
    std::vector<std::string> out;
    const TWerzE& e = EDaten.WerzE[w];
    const auto given = [](const TZahl& z) { return !f_IsUndefined(z.Value) && std::isfinite(z.Value) && z.Value > 0; };
    const auto at = [w](int l) { return "heat generator " + std::to_string(w) + ", load " + std::to_string(l) + ": "; };
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l) {
        const double qn = e.QN[l].Value, qf = e.QF[l].Value, eta = e.Eta[l].Value;
        if (given(e.QN[l]) && given(e.QF[l]) && qf + 0.005 < qn)
            out.push_back(at(l) + "heat input " + std::to_string(qf) + " kW below the output " + std::to_string(qn) + " kW");
        if (given(e.QN[l]) && !(eta > 0 && eta <= 1.0))
            out.push_back(at(l) + "efficiency " + std::to_string(eta * 100) + " %");
        if (given(e.mW[l]) && given(e.mVbrLuft[l])) {
            const double share = e.mVbrLuft[l].Value / e.mW[l].Value;
            if (share > 1.0 + 1e-6 || share < kLeastAirShareOfFlueGas)
                out.push_back(at(l) + "combustion air " + std::to_string(e.mVbrLuft[l].Value * 1000) +
                              " g/s against " + std::to_string(e.mW[l].Value * 1000) + " g/s of flue gas");
        }
    }
    if (e.BIVEta.Value > 1.0)
        out.push_back("heat generator " + std::to_string(w) + ": emission-sheet efficiency " +
                      std::to_string(e.BIVEta.Value * 100) + " %");
    return out;
}

} // namespace vx::test
