#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::PhysicsUtils {

/// Relays the trigger contacts of its object to listeners elsewhere, with the other collider and itself.
class ProxyTrigger final : public Component, public IContactListener {
public:
    Event<Collider&, ProxyTrigger&> OnTriggerEnterEvent;
    Event<Collider&, ProxyTrigger&> OnTriggerStayEvent;
    Event<Collider&, ProxyTrigger&> OnTriggerExitEvent;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerEnterEvent.Raise(other, *this); }
    void OnTriggerStay(Collider& other) override { OnTriggerStayEvent.Raise(other, *this); }
    void OnTriggerExit(Collider& other) override { OnTriggerExitEvent.Raise(other, *this); }
};

}
