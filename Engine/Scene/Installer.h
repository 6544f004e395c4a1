#pragma once

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A component that declares bindings for the container of its scene, or of the project. Its data fields are set by
/// then, but nothing is injected or awake yet.
class Installer : public Component {
public:
    virtual void InstallBindings(ContainerBuilder& builder) = 0;
};

}
