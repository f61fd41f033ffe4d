#include "ui/interim_page_services.h"

using vx::gInterimPageServices;

std::int32_t f_ActiveAddressNo()
{
    const auto& e = gInterimPageServices.ActiveElement;
    if (!e.Present || e.AddressNo < 1 || e.AddressNo > 4) return -1;
    return e.AddressNo;
}

const TInterimActiveElement* f_FormActiveElement()
{
    return gInterimPageServices.ActiveElement.Present ? &gInterimPageServices.ActiveElement : nullptr;
}



bool P_SetActiveNoteText(const std::string& text)
{
    auto& e = vx::gInterimPageServices.ActiveElement;
    if (!e.Present || e.Kind != 'M') return false;
    e.Text = text;
    return true;
}
