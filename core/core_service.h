#pragma once
// The operations of the core that the platform layers (which stand between
// core/base and the rest of the core) call: the event dispatch that routes an
// exception escaping an event handler to the application's last-resort
// handler. Declarations only.
#include <functional>

namespace vx {
// Runs an event handler; an exception that escapes it goes to the installed
// handler, or on to the caller when none is installed.
void dispatch_event(const std::function<void()>& handler);
} // namespace vx
