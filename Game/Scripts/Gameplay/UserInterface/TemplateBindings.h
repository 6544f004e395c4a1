#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"

namespace Game::Scripts::Gameplay::UserInterface {

// Factories for the installers of the gameplay scene, each of which makes an instance of a template:
//
//     builder.SingletonFrom(Hidden(OnRootCanvas(_goalHintTemplate)));

template <class T>
auto WithoutParent(Template<T> objectTemplate)
{
    return [objectTemplate](Container&) -> T& { return objectTemplate.Instantiate(); };
}

template <class T>
auto OnRootCanvas(Template<T> objectTemplate)
{
    return [objectTemplate](Container& container) -> T& {
        return objectTemplate.Instantiate(&container.Resolve<GameplayRootCanvas>().Object());
    };
}

/// Hides the element that another factory makes, at once.
template <class ElementFactory>
auto Hidden(ElementFactory factory)
{
    return [factory](Container& container) -> auto& {
        auto& element = factory(container);
        element.UIElement::Hide(true).Detach();
        return element;
    };
}

}
