/*
 * Puts a filter in front of the application's message event while the TvxKeyFilter object lives,
 * dropping late repeats of a held key and passing other messages on.
 */
#include "shell/start/key_filter.h"

using vx::widgets::TMessage;

TvxKeyFilter::TvxKeyFilter() : previous_(vx::widgets::message_event())
{
    vx::widgets::set_message_event([this](const TMessage& m, bool& handled) { P_FilterMessage(m, handled); });
}

TvxKeyFilter::~TvxKeyFilter() { vx::widgets::set_message_event(previous_); }

void TvxKeyFilter::P_FilterMessage(const TMessage& message, bool& handled)
{
    using namespace vx::widgets;
    handled = false;
    if (message.Msg >= WM_KEYDOWN && message.Msg <= WM_KEYLAST) {
        if (keyDownSeen_) {
            // The repeat is dropped while the key's key-up waits. WM_CHAR keeps the watch, since a
            // translated key-down puts one between repeats; another key message ends it.
            if (message.Msg == WM_KEYDOWN && message.WParam == watchedKey_) {
                if (key_up_waiting()) handled = true;
            } else if (message.Msg != WM_CHAR) {
                keyDownSeen_ = false;
            }
        } else if (message.Msg == WM_KEYDOWN) {
            watchedKey_ = message.WParam;
            keyDownSeen_ = true;
        }
    }
    // A dropped message does not reach the earlier handler.
    if (previous_ && !handled) previous_(message, handled);
}

namespace vx {
void reset_key_filter_state() { gKeyFilter.KeyFilter.reset(); }
} // namespace vx

void P_CreateKeyFilter()
{
    if (!vx::gKeyFilter.KeyFilter) vx::gKeyFilter.KeyFilter = std::make_unique<TvxKeyFilter>();
}

void P_FreeKeyFilter() { vx::gKeyFilter.KeyFilter.reset(); }
