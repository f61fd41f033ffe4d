#pragma once
// A page opened as a user opens it: down the chain of its parent pages, each
// window settled before the next opens on top of it (opened at once, the
// first-level window's late activation would close the windows stacked on
// it).
#include "platform/widgets/application.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <cstdint>
#include <vector>

namespace vx::test {

inline void open_down_the_chain(int page)
{
    std::vector<int> chain;
    for (int p = page; p > 0 && chain.size() < 8; p = Abla[p].Parent) chain.insert(chain.begin(), p);
    for (int p : chain) {
        P_GotoPage(static_cast<std::uint8_t>(p), false, true);
        vx::widgets::process_messages();
    }
}

} // namespace vx::test
