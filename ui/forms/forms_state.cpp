#include "ui/forms/forms_state.h"

#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/host_forms.h"

namespace vx {
TFormsState gForms;

TFormsState::TFormsState() = default;
TFormsState::~TFormsState() = default;
TFormsState::TFormsState(TFormsState&&) noexcept = default;
TFormsState& TFormsState::operator=(TFormsState&&) noexcept = default;

void reset_forms_state(bool keepPictures)
{
    // The forms go first, the latest first: the choice lists on them hold
    // pictures of the picture library, which must outlive them (a plain
    // assignment would replace the library before the forms). Their
    // destructors only clear entries that still name them.
    gForms.SimultanForm.reset();
    gForms.Erg1Form.reset();
    gForms.Erg0Form.reset();
    gForms.Dat4Form.reset();
    gForms.Dat3Form.reset();
    gForms.Dat2Form.reset();
    gForms.Dat1Form.reset();
    gForms.Dat0Form.reset();
    gForms.E2BHostForm.reset();
    gForms.StartForm.reset();
    auto pictures = std::move(gForms.BitmapList);
    gForms = TFormsState{};
    if (keepPictures) gForms.BitmapList = std::move(pictures);
}

void release_ui_pictures() { gForms.BitmapList.reset(); }
} // namespace vx

std::int32_t& ScreenWidth = vx::gForms.Metrics.ScreenWidth;
std::int32_t& ScreenHeight = vx::gForms.Metrics.ScreenHeight;
