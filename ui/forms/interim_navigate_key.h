#pragma once
// Interim: the page key handler that turns a key on the active row into a
// move, a page step or a command, until the keyboard navigation of the page
// framework provides it under the same name. It handles no key yet, so every
// key goes on to the element; the keys it is given are recorded.
#include <cstdint>
#include <vector>

class TMV;

namespace vx {
struct TInterimNavigateKey {
    std::vector<int> Keys; // one per call, in order
};
inline TInterimNavigateKey gInterimNavigateKey;
inline void reset_interim_navigate_key() { gInterimNavigateKey = TInterimNavigateKey{}; }
} // namespace vx

inline bool f_NavigateKey(TMV* element, int key, std::uint8_t shift, std::int32_t arg)
{
    (void)element;
    (void)shift;
    (void)arg;
    vx::gInterimNavigateKey.Keys.push_back(key);
    return false;
}
