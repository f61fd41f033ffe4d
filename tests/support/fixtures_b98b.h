#pragma once
// Test aid: the shipped catalogues, texts, lists, info sheets and approvals
// of the built program folder opened as the start-up opens them, while the
// program folder itself is a temporary one that holds a portal index of the
// test's own; and a seeded random source for the portal pick.
//
//   vx::test::open_built_program_data(prog);      // prog: the temporary folder
//   vx::test::write_portal_index(prog, {heater_portal_line(10, 1, "...")}, {});
//   vx::test::SeededPortalPick pick(7);
#include "core/datafiles/data_files.h"
#include "core/environment/environment_state.h"
#include "pages/product_search.h"
#include "platform/system/files.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vx::test {

// German texts, selection lists and approvals, and the data-file rows 1..12
// (info sheets and catalogues) of the built program folder; afterwards the
// program folder is `prog` (trailing "/"), where the search lists are read.
inline void open_built_program_data(const std::string& prog)
{
    ProgramFolder = std::string(VX_BUILT_PROG_DIR) + "/";
    UserCfg.Sprache.Code = 1;
    ASSERT_TRUE(f_ReadTextkonstanten());
    ASSERT_TRUE(vx::load_selection_lists());
    for (int row = 1; row <= 12; ++row) ASSERT_TRUE(f_OpenDataFile(row)) << "row " << row;
    ProgramFolder = prog;
}

// A heat-generator line of the portal index: the maker of the catalogue's
// generic products (5, stored as 2005), category, type and name, marked as a
// portal product unless `portal` is false.
inline std::string heater_portal_line(int category, int type, const std::string& name, bool portal = true)
{
    return "2005;" + std::to_string(category) + ";" + std::to_string(type) + ";" + name + ";;" +
           std::to_string(category) + ";15;;160;;130;2023;" + (portal ? "/POR/" : "") + ";";
}

// A flue-product line of the portal index: the generic maker (1005), the
// category number, the type and the designation.
inline std::string flue_portal_line(int category, int type, const std::string& name)
{
    return "1005;" + std::to_string(category) + ";" + std::to_string(type) + ";" + name +
           ";EN 1856-2;;T200;P;W;2;O;;;;;;;;;;;/POR/";
}

inline void write_portal_index(const std::string& prog, const std::vector<std::string>& heaters,
                               const std::vector<std::string>& flue)
{
    auto join = [](const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines) all += l + "\r\n";
        return all;
    };
    ASSERT_TRUE(vx::sys::write_file_atomic(prog + "vbx_WSRC.txt", join(heaters)));
    ASSERT_TRUE(vx::sys::write_file_atomic(prog + "vbx_SSRC.txt", join(flue)));
}

// The portal pick draws from a generator of a fixed seed while the object
// lives; `expected` answers the index the next draw among n lines gives.
class SeededPortalPick {
public:
    explicit SeededPortalPick(std::uint32_t seed) : gen_(seed), replay_(seed)
    {
        vx::gProductSearch.PortalPick = [this](std::uint32_t n) { return static_cast<std::uint32_t>(gen_() % n); };
    }
    ~SeededPortalPick() { vx::gProductSearch.PortalPick = nullptr; }
    SeededPortalPick(const SeededPortalPick&) = delete;
    SeededPortalPick& operator=(const SeededPortalPick&) = delete;
    std::uint32_t expected(std::uint32_t n) { return static_cast<std::uint32_t>(replay_() % n); }

private:
    std::mt19937 gen_;
    std::mt19937 replay_;
};

} // namespace vx::test
