/*
 * Declares the installer that puts the scene's units, their displays and the damage dealers into
 * the container. Describe and InstallBindings are its public overrides, and the binding work is
 * split by kind into three private helpers. The component classes are only declared ahead here, so
 * a source file that uses their members must include their headers itself.
 */
#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Camerawork {
class CameraFollowWithOffset;
}
namespace Game::Scripts::Effects {
class PlayerAttackRangeDisplay;
class PlayerAttackTargetDisplay;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
}
namespace Game::Scripts::Gameplay {
class PlayerInitialStateConfig;
}
namespace Game::Scripts::Gameplay::UserInterface {
class WaveIncomingNotification;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponStatusDisplay;
}
namespace Game::Scripts::Gameplay::Units::Components::Healths {
class PlayerHealthDisplay;
}

namespace Game::Scripts::Gameplay::Units {

class EnemyUnit;
class PlayerUnit;

/// Binds the units of the gameplay scene and what they fight with. Everything is made at its first resolve.
class UnitInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    void BindUnits(ContainerBuilder& builder) const;
    void BindDisplays(ContainerBuilder& builder) const;
    // Static, so it can reach neither the templates nor the config below.
    static void BindDamageDealers(ContainerBuilder& builder);

    Template<CameraFollowWithOffset> _cameraTemplate;
    Template<WeaponStatusDisplay> _weaponStatusDisplay;
    Template<PlayerUnit> _playerUnitTemplate;
    Template<EnemyUnit> _enemyUnitTemplate;
    Template<UIBar> _unitHealthDisplayTemplate;
    Template<PlayerHealthDisplay> _playerHealthDisplay;
    Template<PlayerAttackRangeDisplay> _attackRangeDisplayTemplate;
    Template<PlayerAttackTargetDisplay> _attackTargetDisplayTemplate;
    // Names no component type, so code that instantiates it gets no typed component from the
    // declaration.
    Template<> _enemySpawnNotification;
    Template<WaveIncomingNotification> _waveIncomingNotification;
    // Null until it is filled in, and read-only through this pointer.
    const PlayerInitialStateConfig* _playerInitialStateConfig = nullptr;
};

}
