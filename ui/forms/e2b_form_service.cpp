/*
 * Answers queries about the E2B form from its current state, changing nothing: its page, the
 * letter set the user is on, the letters chosen. The form is fetched from gForms on each call, so
 * without one the answers are false, 0 or empty text. Both set queries ask active_set_row first
 * and differ in their fallback.
 */
#include "ui/ui_service.h"

#include "ui/forms/forms_state.h"
#include "ui/forms/host_forms.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

namespace {

const TE2BForm* e2b_form() { return vx::gForms.E2BHostForm.get(); }

// The letter-set row active on the form's page: the row the user is on.
const TMV* active_set_row(const TE2BForm* form)
{
    if (!form || form->PageNo <= 0 || form->PageNo > 179) return nullptr;
    const TMV* row = Abla[form->PageNo].ActiveElement;
    return row && row->LinkId > 0 && row->ValueRec.e2b() ? row : nullptr;
}

} // namespace

bool f_E2BFormExists() { return e2b_form() != nullptr; }

std::int32_t f_E2BFormPage()
{
    const TE2BForm* form = e2b_form();
    return form ? form->PageNo : 0;
}

bool f_E2BFormLastActiveSet(std::int32_t& set)
{
    const TE2BForm* form = e2b_form();
    if (!form || form->PageNo == 0) return false;
    // A live row wins over the remembered set; when the result is false, the caller's variable
    // stays untouched.
    if (const TMV* row = active_set_row(form)) {
        set = row->LinkId;
        return true;
    }
    if (!form->HasLastActive) return false;
    set = form->LastActiveSet;
    return true;
}

bool f_E2BFormActiveSet(std::int32_t& set)
{
    const TE2BForm* form = e2b_form();
    if (const TMV* row = active_set_row(form)) {
        set = row->LinkId;
        return true;
    }
    // Falls back on the set noted in the page table, after checking that the page number is a
    // valid index.
    if (!form || form->PageNo <= 0 || form->PageNo > 179 || !Abla[form->PageNo].HasActiveElement) return false;
    set = Abla[form->PageNo].ActiveElementSet;
    return true;
}

std::string f_E2BFormTickedLetters()
{
    std::string letters;
    const TE2BForm* form = e2b_form();
    if (!form || !form->Visible()) return letters;
    for (const TE2BChoice& c : form->Choices)
        if (c.Ticked && c.Enabled) letters += c.Letter;
    for (int i = 1; i <= form->Rows.Used; ++i) {
        const TMV& row = const_cast<TE2BForm*>(form)->Rows[i];
        const TE2BVar* set = row.ValueRec.e2b();
        if (!set || row.LinkId <= 0) continue;
        // Adds only letters not yet present: ticked A and B with a row holding "BC" give "ABC".
        for (char c : set->Text)
            if (letters.find(c) == std::string::npos) letters += c;
    }
    return letters;
}
