/*
 * Hands each Owner a slot from a shared pool and moves that slot's generation on as the owner ends
 * and is freed, which is what makes old Lifetime copies test dead.
 */
#include "Engine/Core/Lifetime.h"

#include "Engine/Core/Ref.h"
#include "Engine/Core/Service.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

Owner::Owner()
{
    if (Lifetime::_freeSlots.empty()) {
        _life._slot = static_cast<std::uint32_t>(Lifetime::_generations.size());
        // Starts at 1 because generation 0 stands for no owner.
        Lifetime::_generations.push_back(1);
    } else {
        _life._slot = Lifetime::_freeSlots.back();
        Lifetime::_freeSlots.pop_back();
    }
    _life._generation = Lifetime::_generations[_life._slot];
}

Owner::~Owner()
{
    End();
    // An owner born at 1 goes to 2 in End and to 3 here, so copies holding 1 are no longer
    // readable and the slot's next owner starts at 3.
    ++Lifetime::_generations[_life._slot];
    Lifetime::_freeSlots.push_back(_life._slot);
}

void Owner::End()
{
    if (!IsAlive())
        return;
    ++Lifetime::_generations[_life._slot];
    ++Lifetime::_endedCount;
}

void ThrowDeadReference(TypeId type)
{
    throw std::logic_error(fmt::format("A reference to a {} is empty or its target is gone", type->name));
}

void ThrowMissingService(TypeId type)
{
    throw std::logic_error(fmt::format("No {} is running", type->name));
}

}
