#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/TypeId.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class Container;
class ContainerBuilder;

/// One way of producing an instance, under one or more contracts.
struct Binding {
    enum class ELifetime { Singleton, Scoped, Transient };

    struct Instance {
        void* pointer = nullptr;
        Owner* owner = nullptr;       ///< The same instance, when it is an Owner.
        std::shared_ptr<void> holder; ///< Set when the container owns the instance.
    };

    struct Contract {
        TypeId type;
        void* (*cast)(void*);
    };

    ELifetime lifetime = ELifetime::Singleton;
    std::vector<Contract> contracts;
    std::function<Instance(Container&)> produce;
};

/// Resolves services by contract, lazily, looking in itself and then in its parent. The plain objects that it made
/// die with it, in reverse order of creation. A missing or circular binding is an error that names the chain.
class Container {
public:
    Container(ContainerBuilder builder, Container* parent);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Runs the builder's post-build callbacks, in the order in which they were added.
    void RunBuildCallbacks();

    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Resolve(TypeIdOf<T>()));
    }

    /// `life`, when asked for, is the instance's lifetime; the instance must then be an Owner.
    void* Resolve(TypeId type, Lifetime* life = nullptr);

    /// Ends the plain Owners that it made, so that their flows can be dropped while they are still whole.
    void EndOwners();

private:
    struct Made {
        void* pointer;
        Lifetime life;
    };

    Made Make(const Binding& binding, TypeId type);
    [[noreturn]] void Fail(std::string_view what, TypeId type) const;

    Container* _parent;
    std::vector<Binding> _bindings;
    std::vector<std::function<void(Container&)>> _buildCallbacks;
    std::unordered_map<TypeId, const Binding*> _byContract;
    std::unordered_map<const Binding*, Made> _made;
    std::vector<Binding::Instance> _owned;
};

}
