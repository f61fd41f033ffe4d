#include "ui/forms/forms_state.h"

#include "ui/forms/bitmap_library.h"
#include "ui/forms/host_forms.h"

namespace vx {
TFormsState gForms;

TFormsState::TFormsState() = default;
TFormsState::~TFormsState() = default;
TFormsState::TFormsState(TFormsState&&) noexcept = default;
TFormsState& TFormsState::operator=(TFormsState&&) noexcept = default;

void reset_forms_state()
{
    // The forms' destructors only clear entries that still name them, so
    // one assignment also takes them down cleanly.
    gForms = TFormsState{};
}
} // namespace vx
