/*
 * Defers window destruction until no event handler is running at the event-loop level that asked
 * for it. runHandler wraps each handler in enterHandler and leaveHandler, which count running
 * handlers in the top entry of a stack holding one entry per event loop. NestedLoop pushes and
 * pops those entries. queueClose records each close with its level, and a queued processPending
 * runs the closes that are due once that level is idle.
 */
#include "platform/dispatch.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <vector>

namespace platform::detail {
namespace {

struct PendingClose {
    int window;
    std::size_t level;
    std::function<void(int)> destroy;
};

struct DispatchState {
    std::vector<int> depth{0}; // running handlers per nested event loop level
    std::vector<PendingClose> pending;
    bool posted = false;
};

DispatchState& state()
{
    static DispatchState s;
    return s;
}

void postProcessing();

void processPending()
{
    DispatchState& s = state();
    s.posted = false;
    // A close is due when it was queued at this level or deeper. For example, with depth {1, 0} (a
    // nested loop inside a running handler), a close queued at level 0 waits and one queued at
    // level 1 runs.
    const std::size_t level = s.depth.size() - 1;
    if (s.depth.back() != 0)
        return; // leaveHandler posts again when the level is idle
    std::vector<PendingClose> due;
    std::vector<PendingClose> later;
    for (PendingClose& p : s.pending)
        (p.level >= level ? due : later).push_back(std::move(p));
    // Due closes leave the queue before any destroy runs, so a destroy that queues another close
    // appends to the new queue.
    s.pending = std::move(later);
    for (PendingClose& p : due)
        p.destroy(p.window);
}

void postProcessing()
{
    DispatchState& s = state();
    // The posted flag keeps at most one processPending queued at a time, and nothing is posted
    // without an application object.
    if (s.posted || s.pending.empty() || !QCoreApplication::instance())
        return;
    s.posted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &processPending, Qt::QueuedConnection);
}

} // namespace

void enterHandler()
{
    ++state().depth.back();
}

void leaveHandler()
{
    DispatchState& s = state();
    if (--s.depth.back() == 0)
        postProcessing();
}

NestedLoop::NestedLoop()
{
    state().depth.push_back(0);
}

NestedLoop::~NestedLoop()
{
    DispatchState& s = state();
    s.depth.pop_back();
    // Closes asked for inside the loop at its own level become due at the
    // outer level's next idle moment.
    for (PendingClose& p : s.pending)
        if (p.level >= s.depth.size())
            p.level = s.depth.size() - 1;
    if (s.depth.back() == 0)
        postProcessing();
}

void queueClose(int window, std::function<void(int)> destroy)
{
    DispatchState& s = state();
    for (const PendingClose& p : s.pending)
        if (p.window == window)
            return;
    s.pending.push_back({window, s.depth.size() - 1, std::move(destroy)});
    if (s.depth.back() == 0)
        postProcessing();
}

} // namespace platform::detail
