/*
 * Declares the installer through which other objects get the map; its reference must be filled
 * before the bindings are installed.
 */
#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Maps {

class Map;

/// Binds the scene's map.
class MapInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Ref<Map> _mapInstance;
};

}
