/*
 * Finds the data page on screen by ruling out cases in turn, with 0 for none.
 */
#include "shell/interim_data_page.h"

#include "ui/editor/text_editor.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"

std::uint8_t f_DataPageCode()
{
    const TvxForm* dat0 = vx::gForms.Dat0Form.get();
    if (!dat0) return 0;
    const TvxForm* current = CurrentForm;
    // Without the null test, a missing current form would equal a host form that does not exist
    // either.
    if (current && (current == vx::gForms.E2BHostForm.get() ||
                    current == vx::gEditor.VCLForm.get()))
        return 0;
    const std::int32_t page = f_FormPageNo(dat0);
    // All five numbers fit into eight bits, so the cast loses nothing.
    for (int p : {24, 61, 87, 103, 145})
        if (page == p) return static_cast<std::uint8_t>(page);
    return 0;
}
