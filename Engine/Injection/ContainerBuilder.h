#pragma once

#include "Engine/Injection/Container.h"

#include <concepts>
#include <utility>

namespace Engine {

/// Collects the bindings of one container. Each form takes the contracts as template arguments; with none, the
/// produced type is the contract.
///
/// A factory takes the Container and returns either a `std::unique_ptr<T>`, which the container then owns, or a `T&`
/// to something owned elsewhere, such as a component of an object that it has just created.
class ContainerBuilder {
public:
    /// One `T`, made at the first resolve. Its constructor's parameters are references, resolved left to right.
    template <class T, class... Contracts>
    void Singleton()
    {
        SingletonFrom<Contracts...>([](Container& container) { return Construct<T>(container); });
    }

    template <class... Contracts, class Factory>
    void SingletonFrom(Factory factory)
    {
        Bind<Contracts...>(Binding::ELifetime::Singleton, std::move(factory));
    }

    /// Something that exists already and outlives the container: a component or a config.
    template <class... Contracts, class T>
    void Instance(T& instance)
    {
        SingletonFrom<Contracts...>([&instance](Container&) -> T& { return instance; });
    }

    /// One instance for each container that resolves it.
    template <class... Contracts, class Factory>
    void Scoped(Factory factory)
    {
        Bind<Contracts...>(Binding::ELifetime::Scoped, std::move(factory));
    }

    /// A new instance at every resolve.
    template <class... Contracts, class Factory>
    void Transient(Factory factory)
    {
        Bind<Contracts...>(Binding::ELifetime::Transient, std::move(factory));
    }

    /// Runs once the container is built.
    void OnBuilt(std::function<void(Container&)> callback) { _buildCallbacks.push_back(std::move(callback)); }

private:
    friend class Container;

    /// Converts to any constructor parameter of `Target` by resolving it.
    template <class Target>
    struct Argument {
        Container& container;

        template <class T>
            requires(!std::same_as<std::remove_cv_t<T>, Target>)
        operator T&() const
        {
            return container.Resolve<T>();
        }
    };

    template <class T, class... Arguments>
    static std::unique_ptr<T> Construct(Container& container)
    {
        static_assert(sizeof...(Arguments) <= 20, "a bound class needs a public constructor that takes references");
        if constexpr (std::is_constructible_v<T, Arguments...>)
            return std::unique_ptr<T>(new T{Arguments{container}...}); // Braces fix the order of evaluation.
        else if constexpr (sizeof...(Arguments) <= 20)
            return Construct<T, Arguments..., Argument<T>>(container);
    }

    template <class T>
    static Binding::Instance Wrap(T& instance)
    {
        auto* pointer = const_cast<std::remove_cv_t<T>*>(&instance);
        if constexpr (std::is_polymorphic_v<T>)
            return {pointer, dynamic_cast<Owner*>(pointer), nullptr};
        else
            return {pointer, nullptr, nullptr};
    }

    template <class T>
    static Binding::Instance Wrap(std::unique_ptr<T>&& instance)
    {
        Binding::Instance wrapped = Wrap(*instance);
        wrapped.holder = std::move(instance);
        return wrapped;
    }

    template <class T>
    static std::type_identity<std::remove_cv_t<T>> ProductOf(T&);
    template <class T>
    static std::type_identity<T> ProductOf(std::unique_ptr<T>&&);

    template <class Contract, class Product>
    static Binding::Contract ContractFor()
    {
        return {TypeIdOf<Contract>(), [](void* product) -> void* {
                    std::remove_cv_t<Contract>* contract = static_cast<Product*>(product);
                    return contract;
                }};
    }

    template <class... Contracts, class Factory>
    void Bind(Binding::ELifetime lifetime, Factory factory)
    {
        using Product = typename decltype(ProductOf(factory(std::declval<Container&>())))::type;
        Binding& binding = _bindings.emplace_back();
        binding.lifetime = lifetime;
        if constexpr (sizeof...(Contracts) == 0)
            binding.contracts = {ContractFor<Product, Product>()};
        else
            binding.contracts = {ContractFor<Contracts, Product>()...};
        binding.produce = [factory = std::move(factory)](Container& container) { return Wrap(factory(container)); };
    }

    std::vector<Binding> _bindings;
    std::vector<std::function<void(Container&)>> _buildCallbacks;
};

}
