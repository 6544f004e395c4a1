/*
 * Finds the binding for a contract here or in a parent, and produces its instance on demand.
 * Resolve picks the container that makes it; Make returns a cached instance or runs the factory,
 * which may call Resolve again for what it needs. The chain of unfinished makings is shared by all
 * containers without a lock, so resolving must stay on one thread.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Injection/ContainerBuilder.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

namespace {

struct Making {
    const Binding* binding;
    TypeId type;
};

/// What is being made right now, outermost first, across a container and its parent.
std::vector<Making> chain;

}

Container::Container(ContainerBuilder builder, Container* parent)
    : _parent(parent)
    , _bindings(std::move(builder._bindings))
    , _buildCallbacks(std::move(builder._buildCallbacks))
{
    // The map points into _bindings, which therefore must not grow or move afterwards.
    for (const Binding& binding : _bindings) {
        for (const Binding::Contract& contract : binding.contracts) {
            if (!_byContract.emplace(contract.type, &binding).second)
                Fail("Two bindings", contract.type);
        }
    }
}

Container::~Container()
{
    // Newest first, so an object goes before the dependencies that were made for it.
    while (!_owned.empty()) {
        const Binding::Instance last = std::move(_owned.back());
        _owned.pop_back();
    }
}

void Container::RunBuildCallbacks()
{
    // The list is emptied first, so a second call runs nothing.
    for (const auto& callback : std::exchange(_buildCallbacks, {}))
        callback(*this);
}

void* Container::Resolve(TypeId type, Lifetime* life)
{
    for (Container* home = this; home; home = home->_parent) {
        const auto found = home->_byContract.find(type);
        if (found == home->_byContract.end())
            continue;
        const Binding& binding = *found->second;
        // A singleton is made and kept where it is bound, so child containers share it and its
        // factory cannot see their bindings. Other lifetimes are made by the container that was
        // asked.
        Container& maker = binding.lifetime == Binding::ELifetime::Singleton ? *home : *this;
        const Made made = maker.Make(binding, type);
        if (made.life.IsSet() && !made.life.IsReadable())
            Fail("A destroyed instance", type);
        if (life && !made.life.IsSet())
            Fail("No Ref can be had", type);
        if (life)
            *life = made.life;
        // The product's address can differ from that of its contract base, so the pointer goes
        // through the cast stored for this contract.
        return std::ranges::find(binding.contracts, type, &Binding::Contract::type)->cast(made.pointer);
    }
    Fail("No binding", type);
}

Container::Made Container::Make(const Binding& binding, TypeId type)
{
    if (const auto found = _made.find(&binding); found != _made.end())
        return found->second;
    // An unfinished binding is not in _made yet, so without this test a circle would recurse
    // without end.
    if (std::ranges::count(chain, &binding, &Making::binding) > 0)
        Fail("A circular binding", type);

    chain.push_back({&binding, type});
    // Also pops when the factory throws, or later errors would name a stale chain.
    const ScopeExit done([] { chain.pop_back(); });
    Binding::Instance instance = binding.produce(*this);

    const Made made{instance.pointer, instance.owner ? instance.owner->Life() : Lifetime()};
    if (binding.lifetime != Binding::ELifetime::Transient)
        _made.emplace(&binding, made);
    if (instance.holder)
        _owned.push_back(std::move(instance));
    return made;
}

void Container::EndOwners()
{
    // Only marks them as ended; the objects stay in memory until the destructor.
    for (const Binding::Instance& instance : _owned) {
        if (instance.owner)
            instance.owner->End();
    }
}

void Container::Fail(std::string_view what, TypeId type) const
{
    std::string path;
    for (const Making& step : chain)
        path += fmt::format("{} -> ", step.type->name);
    throw std::logic_error(fmt::format("{} for {}{}", what, path, type->name));
}

}
