#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class ParticleSystem;
class TypeRegistry;

/// The service that advances self-updating particle systems. It holds only those with something to do, since a
/// crowd carries thousands that are idle.
class ParticleUpdater {
public:
    /// Keeps it until it is idle or stepped by hand. Harmless when repeated.
    void Add(ParticleSystem& system);
    void Update(float delta);

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

void RegisterParticleTypes(TypeRegistry& types);

}
