#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/ReadValue.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/ConfiguredEvent.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class Container;
class ReferenceScope;

/// A field's value as read from a file, kept to be copied into every instance.
struct StoredField {
    std::size_t ordinal = 0; ///< Which Data call of Describe it belongs to.
    std::shared_ptr<const void> value;
    bool hasReferences = false;
};

/// What Describe names its data fields, services and actions to. The same Describe serves to read a file, to fill
/// an instance, to inject it and to run an action.
///
/// A data field keeps its C++ default when the file does not mention it. It can be:
/// - a bool, number, string, NamedEnum, vector, colour, bounds, curve or layer mask (see ReadValue.h and Layers.h);
/// - a record: any copyable class with a `Describe(Fields&)` of its own;
/// - a std::vector, std::array or std::optional of any of these;
/// - a `const T*` to an asset, or a `Template<T>`, written as the asset's name;
/// - a `Ref<T>` to an object or component of the same file, written as a path from the component's own object:
///   `.`, `Child/Grandchild`, `../Sibling`, or from the file's root: `/Child`;
/// - a ConfiguredEvent.
class Fields {
public:
    template <class T>
    void Data(std::string_view name, T& value)
    {
        const std::size_t ordinal = _ordinal++;
        if (_mode == EMode::Read) {
            if (const DataNode* node = Take(name)) {
                const std::size_t references = ReferenceCount();
                Read(*node, value);
                if (_stored)
                    _stored->push_back({ordinal, std::make_shared<T>(value), ReferenceCount() != references});
            }
        } else if (_mode == EMode::Fill && !_toFill.empty() && _toFill.front().ordinal == ordinal) {
            value = *static_cast<const T*>(_toFill.front().value.get());
            if (_toFill.front().hasReferences)
                Link(value);
            _toFill = _toFill.subspan(1);
        } else if (_mode == EMode::Link) {
            Link(value);
        }
    }

    /// A data field that the file must give.
    template <class T>
    void Required(std::string_view name, T& value)
    {
        if (_mode == EMode::Read)
            Require(name);
        Data(name, value);
    }

    /// A string that names something elsewhere, so that the asset checker can look it up. `kind` says what it
    /// names; the game uses "sound", "text" and "saveId".
    void Key(std::string_view name, std::string& value, std::string_view kind);

    /// Stops the load at a field unless `holds`. `expected` completes "expected ...".
    void Check(bool holds, std::string_view name, std::string_view expected) const;

    /// A service from the container: a pointer for a plain class or config, a Ref for a component.
    template <class T>
    void Inject(T*& service)
    {
        if (_mode == EMode::Inject)
            service = static_cast<T*>(Resolve(TypeIdOf<T>(), nullptr));
    }

    template <class T>
    void Inject(Ref<T>& service)
    {
        if (_mode == EMode::Inject) {
            Lifetime life;
            T* instance = static_cast<T*>(Resolve(TypeIdOf<T>(), &life));
            service = Ref<T>(instance, life);
        }
    }

    /// Something that a ConfiguredEvent may call.
    template <class Callable>
    void Action(std::string_view name, Callable&& action)
    {
        if (name != _action)
            return;
        _foundAction = true;
        if (_mode == EMode::Invoke)
            action();
    }

    /// Reads a map into a config or record. `reserved` keys are the caller's; any other unknown key is an error.
    template <class T>
    static void ReadInto(const DataNode& map, T& target, std::initializer_list<std::string_view> reserved = {})
    {
        Fields fields(map, nullptr);
        fields._known.assign(reserved);
        target.Describe(fields);
        fields.RejectUnknown();
    }

    static void InjectInto(Component& component, Container& container);
    /// Fills the injected fields of the components of an object and its descendants.
    static void InjectInto(SceneObject& object, Container& container);
    static bool HasAction(Component& component, std::string_view action);
    static void InvokeAction(Component& component, std::string_view action);

private:
    friend class Blueprint;

    enum class EMode { Read, Fill, Link, Inject, FindAction, Invoke };
    using ComponentTest = bool (*)(Component&);

    explicit Fields(EMode mode);
    Fields(const DataNode& map, ReferenceScope* scope);

    const DataNode* Take(std::string_view name);
    void Require(std::string_view name) const;
    void RejectUnknown() const;
    void* Resolve(TypeId type, Lifetime* life);

    // While a file is read, a Ref holds only the number of its entry in the blueprint's table of references.
    // Link swaps that for the instance's own object.
    std::size_t ReferenceCount() const;
    Lifetime ReadReference(const DataNode& node, TypeId type, ComponentTest test);
    static Lifetime Placeholder(std::size_t entry);
    Owner* LinkTarget(Lifetime placeholder) const;
    static const Blueprint& ReadTemplate(const DataNode& node, TypeId type, ComponentTest test);

    template <class T>
    static constexpr ComponentTest TestFor()
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return nullptr;
        else
            return [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    }

    template <class T>
    static constexpr bool IsRecord = requires(T& value, Fields& fields) { value.Describe(fields); };

    template <class T>
    void Read(const DataNode& node, T& value)
    {
        if constexpr (IsRecord<T>) {
            Fields fields(node, _scope);
            value.Describe(fields);
            fields.RejectUnknown();
        } else {
            ReadValue(node, value);
        }
    }

    template <class T>
    void Read(const DataNode& node, std::vector<T>& values)
    {
        values.clear();
        for (const DataNode& item : node.Items())
            Read(item, values.emplace_back());
    }

    template <class T, std::size_t N>
    void Read(const DataNode& node, std::array<T, N>& values)
    {
        for (std::size_t i = 0; i < N; ++i)
            Read(node.Items(N)[i], values[i]);
    }

    template <class T>
    void Read(const DataNode& node, std::optional<T>& value)
    {
        value.reset();
        if (!node.IsNull())
            Read(node, value.emplace());
    }

    template <class T>
    void Read(const DataNode& node, const T*& asset)
    {
        asset = node.IsNull() ? nullptr : &Service<AssetLibrary>().Read<T>(node);
    }

    template <class T>
    void Read(const DataNode& node, Template<T>& value)
    {
        value = node.IsNull() ? Template<T>() : Template<T>(ReadTemplate(node, TypeIdOf<T>(), TestFor<T>()));
    }

    template <class T>
    void Read(const DataNode& node, Ref<T>& value)
    {
        value = node.IsNull() ? Ref<T>() : Ref<T>(nullptr, ReadReference(node, TypeIdOf<T>(), TestFor<T>()));
    }

    void Read(const DataNode& node, ConfiguredEvent& event);

    template <class T>
    void Link(T& value)
    {
        if constexpr (IsRecord<T>) {
            Fields fields(EMode::Link);
            fields._targets = _targets;
            value.Describe(fields);
        } else if constexpr (requires { value.has_value(); }) {
            if (value)
                Link(*value);
        } else if constexpr (requires { value.front(); } && !std::is_same_v<T, std::string>) {
            for (auto& item : value)
                Link(item);
        }
    }

    template <class T>
    void Link(Ref<T>& value)
    {
        value = dynamic_cast<T*>(LinkTarget(value.Life()));
    }

    void Link(ConfiguredEvent& event);

    EMode _mode;
    std::size_t _ordinal = 0;

    const DataNode* _map = nullptr;
    ReferenceScope* _scope = nullptr; ///< Null in a config, which has no objects to refer to.
    std::vector<std::string_view> _known;
    std::vector<StoredField>* _stored = nullptr;

    std::span<const StoredField> _toFill;
    std::span<Owner* const> _targets;

    Container* _container = nullptr;

    std::string_view _action;
    bool _foundAction = false;
};

}
