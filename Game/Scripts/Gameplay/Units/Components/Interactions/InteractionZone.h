#pragma once

#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}
namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

class PlayerInteractProgressDisplay;

/// A place that fills while the player stands in it. A subclass acts when it is full.
class InteractionZone : public Component, public IWireShapes {
public:
    void Describe(Fields& fields) override;

    /// Seconds held so far, at most InteractionTime.
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }
    float InteractionTime() const { return _interactionTime; }
    bool AllowProgress() const { return _allowProgress; }
    /// Only a mark for others to read: the zone fills either way.
    void AllowProgression(bool allow) { _allowProgress = allow; }

    virtual void AddProgress(PlayerUnit& interactor, float amount);
    /// Shows, fills or hides the bar that all zones share.
    virtual void UpdateDisplay();

    void ResetProgress();
    void EnableZone();
    void DisableZone();

protected:
    InteractionZone() = default;

    bool IsFull() const { return _progress >= _interactionTime; }
    void ShowDisplay(bool show);

private:
    void DrawWireShapes(WireShapes& shapes) const override;
    void PlayPassedNotes(float from, float to);

    bool _allowProgress = true;
    float _progress = 0;
    IPhysicsQuery* _physicsQuery = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;
    Ref<PlayerInteractProgressDisplay> _display;
    bool _checkForEnemiesNearby = false;
    float _enemyCheckRadius = 0;
    LayerMask _enemyLayerMask;
    float _interactionTime = 1.5f;
    bool _displayIsActive = false;
};

}
