#pragma once
// The key-repeat filter. A held key makes the window system send repeated
// key-downs; when every key rebuilds a page they pile up and go on acting
// after the key was let go. The filter watches the last key pressed and
// drops a repeated key-down of it once the key's key-up already waits in
// the queue. It sits in the application's message event for the whole run
// and hands every message it keeps on to the event that was there before.
#include "platform/widgets/application.h"

#include <cstdint>
#include <memory>

class TvxKeyFilter {
public:
    // Installs itself as the application's message event.
    TvxKeyFilter();
    // Puts the previous message event back first, so that the application
    // never calls a freed filter.
    ~TvxKeyFilter();
    TvxKeyFilter(const TvxKeyFilter&) = delete;
    TvxKeyFilter& operator=(const TvxKeyFilter&) = delete;

    void P_FilterMessage(const vx::widgets::TMessage& message, bool& handled);

    bool KeyDownSeen() const { return keyDownSeen_; }
    std::int32_t WatchedKey() const { return watchedKey_; }

private:
    vx::widgets::TMessageEvent previous_;
    bool keyDownSeen_ = false;
    std::int32_t watchedKey_ = 0;
};

namespace vx {
struct TKeyFilterState {
    std::unique_ptr<TvxKeyFilter> KeyFilter;
};
inline TKeyFilterState gKeyFilter;
void reset_key_filter_state();
} // namespace vx

// Start-up stage 2 creates the filter once; the program end frees it.
void P_CreateKeyFilter();
void P_FreeKeyFilter();
