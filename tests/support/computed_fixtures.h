#pragma once
// The project fixtures whose computed values the program and the engine
// alone must share: one golden file holds the main values the program
// computes for them (tests/ui/project_fixtures_test.cpp), and the engine
// without the window computes the same (tests/engine_alone). Needs nothing
// of the window side.
#include "support/example_house.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace computed_fixtures {

// In tests/fixtures/projects/; both are opened with the German program.
inline constexpr std::array<const char*, 2> kFiles{"boiler_and_stove.vbq", "thirty_heaters.vbq"};
inline constexpr const char* kGolden = "golden/computed_fixtures.txt";

// The values of the last run (example_house::case_values) of one fixture,
// one line a load case: P_Z, P_Ze, T_iob, T_g, w_m of the chimney's first
// section.
inline std::string value_lines(const std::string& file)
{
    std::string out;
    for (const example_house::CaseValues& v : example_house::case_values()) {
        char line[200];
        std::snprintf(line, sizeof line, "%s case %d: P_Z %.2f Pa, P_Ze %.2f Pa, T_iob %.2f K, T_g %.2f K, w_m %.3f m/s\n",
                      file.c_str(), v.c, v.pz, v.pze, v.tiob, v.tg, v.wm);
        out += line;
    }
    return out;
}

} // namespace computed_fixtures
