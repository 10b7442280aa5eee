#pragma once
// Inside the platform layer: how handlers are run, and the queue of closes
// that wait until the handlers running at the time have returned.
#include <functional>
#include <utility>

namespace platform::detail {

// Counts the handlers running in the current event loop; see runHandler.
void enterHandler();
void leaveHandler();

template <class F, class... Args>
void runHandler(const F& handler, Args&&... args)
{
    if (!handler)
        return;
    // A copy: the handler may replace or free its own slot while it runs.
    const F keep = handler;
    enterHandler();
    try {
        keep(std::forward<Args>(args)...);
    } catch (...) {
        leaveHandler();
        throw;
    }
    leaveHandler();
}

// Around every nested event loop (modal windows, message boxes, file
// dialogs): closes asked for outside it wait until it has ended.
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};

// Queues the destruction of a window; `destroy` runs from the event loop
// once no handler of the loop level that asked is running any more.
void queueClose(int window, std::function<void(int)> destroy);

} // namespace platform::detail
