/*
 * Drives parked coroutines from two lists: waits, which point into suspended flows, and roots,
 * which own the flows nobody awaits. Resume wakes the waits that are due, and each woken flow may
 * park again, start flows or end owners. Slots are therefore nulled rather than erased during a
 * pass, and Compact closes the gaps afterwards.
 */
#include "Engine/Async/Scheduler.h"

#include "Engine/Core/Clock.h"

#include <algorithm>

namespace Engine {

namespace {

bool HasEnded(Lifetime owner)
{
    return owner.IsSet() && !owner.IsAlive();
}

/// Destroying a flow runs destructors that may start other flows, so the list is put in order first.
template <class Root, class Predicate>
void DropIf(std::vector<Root>& roots, Predicate shouldDrop)
{
    for (std::size_t i = 0; i < roots.size();) {
        if (!shouldDrop(roots[i])) {
            ++i;
            continue;
        }
        // The last root fills the gap and i stays put, so that root is tested next: dropping A
        // from [A, B, C] leaves [C, B]. The flow is destroyed at the end of this iteration, once
        // the list is consistent.
        const Root dropped = std::move(roots[i]);
        if (i + 1 < roots.size())
            roots[i] = std::move(roots.back());
        roots.pop_back();
    }
}

}

Scheduler::~Scheduler()
{
    // A task kept outside the runtime must not look for its wait in the next runtime's list.
    for (Wait* wait : _waits) {
        // A wait without a flow leaves the list alone in its destructor.
        if (wait)
            wait->_flow = {};
    }
}

void Scheduler::Adopt(Task<> flow, Lifetime owner)
{
    // A flow not kept is destroyed with the parameter, which also logs its unawaited failure.
    if (!flow.IsDone() && !HasEnded(owner))
        _roots.push_back({owner, std::move(flow)});
}

void Scheduler::Resume(Wait::EPhase phase)
{
    const std::uint64_t frame = Time::Frame();
    // The count is fixed up front, so waits parked during this pass are left for a later one.
    for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
        // Done before the slot is read, because destroying a flow nulls the slots of its waits.
        DropRootsOfEndedOwners();
        Wait* const wait = _waits[i];
        if (!wait || wait->_phase != phase || (phase == Wait::EPhase::Update && wait->_frame == frame))
            continue;
        try {
            // An orphan can still be parked here when a flow with a living owner awaits it; it is
            // woken to throw Cancelled to that caller.
            if (wait->_promise->IsOrphaned())
                wait->_failure = std::make_exception_ptr(Cancelled());
            else if (!wait->_token.IsCancelled() && !wait->IsOver())
                continue;
        } catch (...) {
            wait->_failure = std::current_exception();
        }
        Wake(*wait);
    }
    DropFinishedRoots();
    Compact();
}

void Scheduler::EndOrphans()
{
    for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
        DropRootsOfEndedOwners();
        if (Wait* wait = _waits[i]; wait && wait->_promise->IsOrphaned()) {
            wait->_failure = std::make_exception_ptr(Cancelled());
            Wake(*wait);
        }
    }
    DropRootsOfEndedOwners();
}

void Scheduler::DropAll()
{
    DropIf(_roots, [](const Root&) { return true; });
}

void Scheduler::DropFinishedRoots()
{
    DropIf(_roots, [](const Root& root) { return root.flow.IsDone(); });
}

void Scheduler::DropRootsOfEndedOwners()
{
    // Destroying flows can end further owners, so this repeats until the count holds still.
    while (_endedCountAtLastDrop != Lifetime::EndedCount()) {
        _endedCountAtLastDrop = Lifetime::EndedCount();
        DropIf(_roots, [](const Root& root) { return HasEnded(root.owner); });
    }
}

void Scheduler::Wake(Wait& wait)
{
    // Slot and handle are cleared before resuming, since the flow may destroy this wait or park it
    // anew.
    _waits[wait._index] = nullptr;
    std::exchange(wait._flow, {}).resume();
}

void Scheduler::Compact()
{
    std::erase(_waits, nullptr);
    for (std::size_t i = 0; i < _waits.size(); ++i)
        _waits[i]->_index = i;
}

}
