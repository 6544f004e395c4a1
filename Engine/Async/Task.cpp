/*
 * Settles what becomes of a flow's failure and owner: unawaited errors are logged, ended owners
 * are found along the chain of callers, and detached flows go to the scheduler.
 */
#include "Engine/Async/Task.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"

namespace Engine {

Detail::PromiseBase::~PromiseBase()
{
    if (!failure)
        return;
    try {
        // Rethrown to learn its type. Cancelled must be caught first, as it is a std::exception
        // too.
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        Log::Error("A flow failed: {}", error.what());
    } catch (...) {
        Log::Error("A flow failed");
    }
}

bool Detail::PromiseBase::IsOrphaned() const
{
    for (const PromiseBase* promise = this; promise; promise = promise->caller) {
        if (promise->self.IsSet() && !promise->self.IsAlive())
            return true;
    }
    return false;
}

void Detail::DetachFlow(Task<> flow, Lifetime owner)
{
    Service<Scheduler>().Adopt(std::move(flow), owner);
}

// The given owner decides the flow's lifetime here, even if the coroutine is a method of another.
void RunFor(const Owner& owner, Task<> flow)
{
    Detail::DetachFlow(std::move(flow), owner.Life());
}

}
