/*
 * Moves a component between its states and calls its callbacks. Changes go through RefreshRunning,
 * which works out afresh whether it should run and acts only on a difference.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Scene/Scene.h"

#include <unordered_map>

namespace Engine {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    RefreshRunning();
}

void Component::Remove()
{
    if (!IsAlive())
        return;
    End();
    Finish();
    // Only queued, not deleted, since a component may remove itself from inside its own callback.
    Service<Scene>()._removedComponents.push_back(this);
}

void Component::WatchMoves()
{
    std::vector<Component*>& watchers = _object->_moveWatchers;
    if (std::ranges::find(watchers, this) == watchers.end())
        watchers.push_back(this);
}

void Component::Call(void (Component::*callback)())
{
    // Not Log::Guard: fetching the name for every Update of a crowd costs more than many of them do.
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", _object->Name(), error.what());
    }
}

void Component::RefreshRunning()
{
    const bool running = _awake && _enabled && _object->IsActive() && IsAlive();
    // The new state is stored before the callback, so a callback that changes it again compares
    // with the right value.
    if (std::exchange(_running, running) == running)
        return;
    if (running)
        Service<Scene>().Schedule(*this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish()
{
    // A running component gets OnDisable before OnDestroy.
    RefreshRunning();
    // Cleared first, so that OnDestroy runs at most once.
    if (std::exchange(_awake, false))
        Call(&Component::OnDestroy);
}

Component::Class& Component::ClassOf(const Component& component)
{
    static std::unordered_map<const std::type_info*, Class> classes;
    // References into an unordered_map stay valid as it grows.
    return classes[&typeid(component)];
}

}
