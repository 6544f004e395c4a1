#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Game::Scripts::Utils::UserInterface {

/// The component that a widget's data names, or else the one of that kind on the widget's own object.
template <class T>
T& NamedOrOwn(Ref<T>& named, const Component& widget)
{
    if (!named.Life().IsSet()) {
        named = widget.GetComponent<T>();
        if (!named)
            throw std::runtime_error(fmt::format("{} has no {}", widget.Object().Name(), TypeIdOf<T>()->name));
    }
    return *named;
}

}
