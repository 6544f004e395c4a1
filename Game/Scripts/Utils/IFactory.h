#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// Makes scene objects, or components on new objects, for a consumer that need not know whether they are pooled.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;

    virtual Task<Ref<T>> Create() = 0;
    virtual void Release(T& item) = 0;
};

/// The base of factories that are bound in a container.
template <class T>
class Factory : public IFactory<T> { };

inline SceneObject& ObjectOf(SceneObject& object)
{
    return object;
}
inline SceneObject& ObjectOf(Component& component)
{
    return component.Object();
}

}
