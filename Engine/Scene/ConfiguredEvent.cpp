/*
 * Runs the calls in the order of the list: a component target gets its action by name, an object
 * target is switched or destroyed.
 */
#include "Engine/Scene/ConfiguredEvent.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void ConfiguredEvent::Invoke() const
{
    for (const Call& call : _calls) {
        if (auto* component = dynamic_cast<Component*>(call.target.Get()))
            Fields::InvokeAction(*component, call.action);
        else if (auto* object = static_cast<SceneObject*>(call.target.Get()))
            call.action == "Destroy" ? object->Destroy() : object->SetActive(call.action == "Activate");
    }
}

}
