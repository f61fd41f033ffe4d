#pragma once
// Interim: the selections that one page switch hands to the page it opens
// (SelectedElement, SelectedRaum) and the host forms as far as the
// combustion-air services ask them (visible, the page shown, the room number
// of each input row in use and the active row), until the page framework
// provides them. Nothing here needs a window.
#include "ui/page_table.h"

#include <cstdint>
#include <vector>

namespace vx {

// One host form: whether it is visible, the page it shows and, for each of
// its input rows in use (in row order), the room number the row edits.
struct TInterimHostForm {
    bool Visible = false;
    std::uint8_t Page = 0;
    std::vector<std::int32_t> RowRooms;
    std::int32_t ActiveRow = -1; // 0-based index into RowRooms; -1 none
};

struct TInterimPageSelection {
    std::int32_t SelectedElement = -1; // letter index chosen in the graphic or a list; -1 none
    std::int32_t SelectedRaum = -1;    // room chosen for the room pages of a network; -1 none
    Arr<TInterimHostForm, 0, 9> HostForms{}; // indexed by THostForm
};
inline TInterimPageSelection gInterimPageSelection;
inline void reset_interim_page_selection() { gInterimPageSelection = TInterimPageSelection{}; }

// The record of a host form; nullptr for THostForm::None.
TInterimHostForm* interim_host_form(THostForm f);
// The host form that the page table names for the page (0..179); nullptr
// when the page has none.
TInterimHostForm* interim_host_form_of_page(std::int32_t page);

} // namespace vx

inline std::int32_t& SelectedElement = vx::gInterimPageSelection.SelectedElement;
inline std::int32_t& SelectedRaum = vx::gInterimPageSelection.SelectedRaum;
