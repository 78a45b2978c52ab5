#pragma once

#include <functional>

namespace platform {

// Runs an event handler. An error escaping it stops the handler there and is shown in the error
// box; Qt never sees the exception, and the event loop goes on.
void runGuarded(const std::function<void()>& handler);

// Wraps a handler for connecting to a signal; the signal's arguments are not passed on.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler]() { runGuarded(handler); };
}

}  // namespace platform
