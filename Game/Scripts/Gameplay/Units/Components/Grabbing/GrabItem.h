#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/EGrabItemType.h"
#include "Game/Scripts/Integrations/Saves/ISaveResetable.h"
#include "Game/Scripts/Integrations/Saves/ISaveable.h"

#include <string>

namespace Engine {
class ParticleSystem;
}
namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}
namespace Game::Scripts::Utils::UserInterface {
class UIElement;
}

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

/// A car part that the player can carry. While it is held its own object is inactive and the holder's object stands
/// in for it. Once saved, it stays away in later launches.
class GrabItem final : public Component, public ISaveResetable, public ISaveable, public IContactListener {
public:
    void Describe(Fields& fields) override;

    EGrabItemType ItemType() const { return _grabItemType; }
    /// How much it slows its carrier, from 0 to 1.
    float WeightNormalized() const { return _weightNormalized; }
    bool HasHolder() const { return static_cast<bool>(_holder); }
    bool BlockPickingUpExternal() const { return _blockPickingUpExternal; }
    void SetBlockPickingUpExternal(bool block);

    void SetHolder(Ref<SceneObject> target);
    void PutDownOnGround(Vec3 position);
    void Dispose() { Object().SetActive(false); }

    const std::string& SaveId() const { return _saveId; }
    void Save() override;
    void ResetSave() override;

private:
    void Start() override;
    void OnTriggerEnter(Collider&) override { UpdateSign(true); }
    void OnTriggerExit(Collider&) override { UpdateSign(false); }

    void ReleaseHolder();
    void UpdateIndicator();
    void UpdateSign(bool isPlayerNear);

    bool _blockPickingUpExternal = false;
    ISaveLoad* _saveLoad = nullptr;
    std::string _saveId;
    float _weightNormalized = 0.5f;
    EGrabItemType _grabItemType = EGrabItemType::Engine;
    Ref<ParticleSystem> _availableInteractionIndicator;
    Ref<UIElement> _cantPickUpSign;
    Ref<SceneObject> _holder;
    bool _isPlayerNear = false;
};

}
