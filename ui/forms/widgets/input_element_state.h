#pragma once
// State of the input elements: the two click modes copied from the user
// configuration, the bounds of the drop-down lists, and the drop form and
// search window of each host form.
#include "ui/ui_service.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vx {
struct THostLists; // input_element_lists.cpp

struct TInputElementState {
    // How clicks act on an element's caption (1, 2 or 3; other values: not
    // at all) and in its lists.
    std::int32_t ClickMode = 1;
    std::int32_t ListClickMode = 1;
    // The installations whose drop-downs stay between the main window's top
    // and the graphics window's bottom, and this installation's number.
    std::vector<std::int32_t> BoundedCustomerNumbers;
    std::int32_t CustomerNumber = 0;
    std::int32_t MainWindowTop = 0;
    std::int32_t GraphicsWindowBottom = 0;
    // The drop form and search window of each host form, made on first use.
    std::vector<std::shared_ptr<THostLists>> HostLists;
};
inline TInputElementState gInputElements;
inline void reset_input_element_state() { gInputElements = TInputElementState{}; }
} // namespace vx

inline std::int32_t& ClickMode = vx::gInputElements.ClickMode;
inline std::int32_t& ListClickMode = vx::gInputElements.ListClickMode;
