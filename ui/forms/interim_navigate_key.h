#pragma once
// Interim: the page key handler that turns a key on the active row into a
// move, a page step or a command, until the keyboard navigation of the page
// framework provides it under the same name. It handles no key yet, so every
// key goes on to the element.
#include <cstdint>

class TMV;

inline bool f_NavigateKey(TMV* element, int key, std::uint8_t shift, std::int32_t arg)
{
    (void)element;
    (void)key;
    (void)shift;
    (void)arg;
    return false;
}
