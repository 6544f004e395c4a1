#pragma once

#include "Engine/Async/Wait.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Keeps the flows that nobody awaits and resumes every parked flow, in the order in which they began to wait.
class Scheduler {
public:
    ~Scheduler();

    /// Keeps a flow until it is done or its owner ends. Without an owner it lasts as long as the runtime.
    void Adopt(Task<> flow, Lifetime owner);
    /// Resumes each wait of the phase that is over, at most once.
    void Resume(Wait::EPhase phase);
    /// Ends every flow that belongs to an ended owner. It runs before such an owner is freed, so the flow's
    /// destructors can still read it.
    void EndOrphans();
    void DropAll();

    std::size_t FlowCount() const { return _roots.size(); }

private:
    friend class Wait;

    struct Root {
        Lifetime owner;
        Task<> flow;
    };

    void DropFinishedRoots();
    void DropRootsOfEndedOwners();
    void Wake(Wait& wait);
    void Compact();

    std::vector<Wait*> _waits; ///< Null where a wait has gone.
    std::vector<Root> _roots;
    std::uint64_t _endedCountAtLastDrop = 0;
};

}
