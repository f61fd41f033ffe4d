#pragma once
// Test aid: which builder a subsystem's registration puts into the page
// table for each of its pages.
#include "ui/page_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vx::test {

inline void expect_page_builders(void (*registerPages)(),
                                 std::initializer_list<std::pair<std::uint8_t, vx::TPageBuilder>> rows)
{
    vx::reset_page_table();
    registerPages();
    for (const auto& [page, builder] : rows) EXPECT_EQ(vx::gPageTable.Builders[page], builder) << int(page);
    vx::reset_page_table();
}

} // namespace vx::test
