#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/EGrabItemType.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"

#include <vector>

namespace Engine {
class Animator;
class ClipPlayer;
class ParticleSystem;
}
namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::LevelGoals {

/// The car: it shows and stores the repairs made so far, reacts to parts and blows, and at last drives away.
class FinalGoalCar final : public Component, public ISaveResetable {
public:
    /// What one repair switches on and off. Either object may be missing.
    struct FixCarVisualsDescription {
        void Describe(Fields& fields);

        EGrabItemType Type = EGrabItemType::Engine;
        Ref<SceneObject> Enable;
        Ref<SceneObject> Disable;
    };

    void Describe(Fields& fields) override;

    SceneObject& UnderHoodAnchor() const { return *_underHoodAnchor; }

    /// Shows and records a repair. A type that the car has no visuals for is ignored.
    void OnItemDelivery(EGrabItemType type);

    void Save();
    /// Makes the stored repairs again.
    void Load();
    void ResetSave() override;

    void CarReceivePartAnimation();
    void CarReceiveScrapAnimation();
    void DamageAnimation();
    Task<> PlayFinalDriveAnimation();

    /// Raised after each repair.
    Event<> VisualUpdated;

private:
    ISoundPlayer* _soundPlayer = nullptr;
    ISaveLoad* _saveLoad = nullptr;
    Ref<SceneObject> _underHoodAnchor;
    std::vector<FixCarVisualsDescription> _fixCarVisuals;
    Ref<Animator> _animationController;
    Ref<ClipPlayer> _finalAnimation;
    Ref<ParticleSystem> _carStateUpdateParticles;
    std::vector<EGrabItemType> _repairs; ///< In the order of delivery.
};

}
