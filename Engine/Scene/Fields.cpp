/*
 * Reads, links, injects and runs actions by calling a class's Describe on a Fields whose mode
 * decides what each named item does. In a read, Take remembers the names Describe asks for, and
 * RejectUnknown then reports map keys that are not among them. A reference read from a file
 * becomes a number in the reference scope; the link pass swaps it for the owner at that place in
 * the targets. Injection and actions each use a fresh Fields with no map.
 */
#include "Engine/Scene/Fields.h"

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Blueprint.h"

#include <fmt/format.h>

namespace Engine {

Fields::Fields(EMode mode)
    : _mode(mode)
{
}

Fields::Fields(const DataNode& map, ReferenceScope* scope)
    : _mode(EMode::Read)
    , _map(&map)
    , _scope(scope)
{
}

void Fields::Key(std::string_view name, std::string& value, std::string_view kind)
{
    Data(name, value);
    // A C++ default that the file leaves alone is noted as well; the place given is then the map,
    // as the field has no node of its own.
    if (_mode == EMode::Read && !value.empty()) {
        const DataNode* node = _map->Find(name);
        Service<AssetLibrary>().NoteKey({std::string(kind), value, (node ? node : _map)->Where()});
    }
}

void Fields::Check(bool holds, std::string_view name, std::string_view expected) const
{
    // A Fields made from a mode alone has a null _map, so there is nothing to report against
    // outside a read.
    if (_mode != EMode::Read || holds)
        return;
    const DataNode* node = _map->Find(name);
    (node ? node : _map)->Fail(fmt::format("expected {} for {}", expected, name));
}

void Fields::InjectInto(Component& component, Container& container)
{
    Fields fields(EMode::Inject);
    fields._container = &container;
    component.Describe(fields);
}

void Fields::InjectInto(SceneObject& object, Container& container)
{
    // An object's own components come before its children's. The child count is fixed as the loop
    // starts, and the live size is checked too in case the list shrinks.
    object.ForEachComponent<Component>([&](Component& component) { InjectInto(component, container); });
    // A factory may put what it makes under this object; that is injected already.
    for (std::size_t i = 0, count = object.Children().size(); i < std::min(count, object.Children().size()); ++i)
        InjectInto(*object.Children()[i], container);
}

bool Fields::HasAction(Component& component, std::string_view action)
{
    Fields fields(EMode::FindAction);
    fields._action = action;
    component.Describe(fields);
    return fields._foundAction;
}

void Fields::InvokeAction(Component& component, std::string_view action)
{
    // A name that Describe does not declare is passed over without an error; one declared twice
    // runs twice.
    Fields fields(EMode::Invoke);
    fields._action = action;
    component.Describe(fields);
}

const DataNode* Fields::Take(std::string_view name)
{
    _known.push_back(name);
    return _map->Find(name);
}

void Fields::Require(std::string_view name) const
{
    const DataNode* node = _map->Find(name);
    // A key written with a null value counts as missing.
    if (!node || node->IsNull())
        _map->Fail(fmt::format("expected the field {}{}", name, _map->Key().empty() ? "" : " in " + _map->Key()));
}

void Fields::RejectUnknown() const
{
    for (const DataNode& entry : _map->Entries()) {
        if (std::ranges::count(_known, entry.Key()) == 0)
            entry.Fail(fmt::format("unknown field '{}', expected one of: {}", entry.Key(), fmt::join(_known, ", ")));
    }
}

void* Fields::Resolve(TypeId type, Lifetime* life)
{
    return _container->Resolve(type, life);
}

std::size_t Fields::ReferenceCount() const
{
    // Data compares this before and after a read to tell whether the value it stores holds
    // references to link.
    return _scope ? _scope->Count() : 0;
}

Lifetime Fields::ReadReference(const DataNode& node, TypeId type, ComponentTest test)
{
    if (!_scope)
        node.Fail("expected no reference here: a config has no objects");
    return Placeholder(_scope->Add(node, test, fmt::format("a {}", type->name)));
}

Lifetime Fields::Placeholder(std::size_t entry)
{
    // Number 0 is kept for no reference, so entry 0 becomes 1 and LinkTarget turns it back into
    // _targets[0].
    return Lifetime::Placeholder(static_cast<std::uint32_t>(entry + 1));
}

Owner* Fields::LinkTarget(Lifetime placeholder) const
{
    const std::uint32_t number = placeholder.PlaceholderNumber();
    return number == 0 ? nullptr : _targets[number - 1];
}

const Blueprint& Fields::ReadTemplate(const DataNode& node, TypeId type, ComponentTest test)
{
    const Blueprint& blueprint = Service<AssetLibrary>().Load<Blueprint>(node.Text(), &node);
    if (test && !blueprint.RootHas(test))
        node.Fail(fmt::format("expected a template with a {} on its root, found '{}'", type->name, node.Text()));
    return blueprint;
}

void Fields::Read(const DataNode& node, ConfiguredEvent& event)
{
    event._calls.clear();
    for (const DataNode& call : node.Items()) {
        const DataNode* target = call.Find("target");
        const DataNode* action = call.Find("action");
        if (!_scope || !target || !action || call.Entries().size() != 2 || action->Text().empty())
            call.Fail("expected {target: path, action: name} in a template or scene");

        const std::string& name = action->Text();
        std::function<bool(Component&)> test;
        if (name != "Activate" && name != "Deactivate" && name != "Destroy")
            test = [&](Component& component) { return HasAction(component, name); };
        const std::size_t entry = _scope->Add(*target, test, fmt::format("a component with the action {}", name));
        event._calls.push_back({Ref<Owner>(nullptr, Placeholder(entry)), name});
    }
}

void Fields::Link(ConfiguredEvent& event)
{
    for (ConfiguredEvent::Call& call : event._calls)
        Link(call.target);
}

}
