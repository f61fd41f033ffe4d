#pragma once
// Test support: every builder of an installation the tests and benches
// share, by name, each kind of member of the families once (the stressed
// family at both ends of its flow scales, next to the capacity limit, where
// a value lost in the file moves a heat generator between flow and rest).
// The project fixtures are kProjectFixtures (fixtures_x99a.h).
#include "calc/run/run_projects.h"
#include "support/boiler_families.h"
#include "support/boiler_installations.h"
#include "support/calc_project.h"
#include "support/pipe_in_shaft_product.h"
#include "support/positive_pressure_project.h"
#include "support/room_sealed_boilers.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vx::test {

using NamedBuilder = std::pair<std::string, std::function<void()>>;

inline std::vector<NamedBuilder> installation_builders()
{
    return {
        {"gas_boiler_strands 3 x 3 D 0.2", [] { gas_boiler_strands(3, 3, 0.2, 3.0); }},
        {"gas_boiler_strands 2 x 2 own data sets", [] { gas_boiler_strands(2, 2, 0.25, 3.0, true); }},
        {"gas_boiler_strands 2 x 3 oil appliances",
         [] { gas_boiler_strands(2, 3, 0.25, 3.0, false, BoilerKind::OilWithoutFan); }},
        {"gas family 1 x 1", [] { build_member(FamilyMember{1, 1, 0.2}); }},
        {"mixed family 3 x 3 with outlet fan", [] { build_member(FamilyMember{3, 3, 0.3, true, true}); }},
        {"mixed family 2 x 4 without outlet fan", [] { build_member(FamilyMember{2, 4, 0.25, true, false}); }},
        {"scaled family 2 x 4 x1.06", [] { build_member(FamilyMember{2, 4, 0.25, true, true, 1.06}); }},
        {"stressed gas member x1.16 below the limit",
         [] {
             const StressedSize& big = kStressedSizes[1];
             build_member(FamilyMember{big.strands, big.heaters, big.capacityD - 0.01, false, false, 1.16});
         }},
        {"stressed mixed member x1.00 at the limit",
         [] {
             const StressedSize& big = kStressedSizes[1];
             build_member(FamilyMember{big.strands, big.heaters, big.capacityD, true, true, 1.0});
         }},
        {"fan that cuts out", [] { boilers_with_a_fan_that_cuts_out(250); }},
        {"room-sealed condensing boiler", [] { room_sealed_condensing_boilers(1); }},
        {"room-sealed condensing boilers", [] { room_sealed_condensing_boilers(3); }},
        {"positive pressure", [] { positive_pressure_project(); }},
        {"make_project 1", [] { make_project(1); }},
        {"make_project 2", [] { make_project(2); }},
        {"pipe in shaft 1", [] { pipe_in_shaft_project(1); }},
        {"pipe in shaft 2", [] { pipe_in_shaft_project(2); }},
        {"pipe in shaft 3", [] { pipe_in_shaft_project(3); }},
        {"gas boiler 20 kW", [] { gas_boiler_20kw(); }},
        {"two oil boilers", [] { two_oil_boilers(); }},
        {"gas boiler with stabiliser", [] { gas_boiler_with_stabiliser(20); }},
    };
}

} // namespace vx::test
