#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

void GrabItem::Describe(Fields& fields)
{
    fields.Inject(_saveLoad);
    fields.Data("blockPickingUpExternal", _blockPickingUpExternal);
    fields.Key("saveId", _saveId, "saveId");
    fields.Check(!_saveId.empty(), "saveId", "a save key");
    fields.Data("weightNormalized", _weightNormalized);
    fields.Check(_weightNormalized >= 0 && _weightNormalized <= 1, "weightNormalized", "a number from 0 to 1");
    fields.Required("grabItemType", _grabItemType);
    fields.Data("availableInteractionIndicator", _availableInteractionIndicator);
    fields.Required("cantPickUpSign", _cantPickUpSign);
}

void GrabItem::Start()
{
    UpdateSign(_isPlayerNear);
    UpdateIndicator();
    // An item without an entry counts as not saved and stays.
    if (_saveLoad->LoadOrDefault(_saveId, false))
        Dispose();
}

void GrabItem::SetBlockPickingUpExternal(bool block)
{
    // Without this, repeating the same value would restart the indicator and cut off the sign's
    // animation.
    if (block == _blockPickingUpExternal)
        return;
    _blockPickingUpExternal = block;
    UpdateIndicator();
    UpdateSign(_isPlayerNear);
}

void GrabItem::SetHolder(Ref<SceneObject> target)
{
    // When an item goes from the hands into a container, this hides the carried copy before the
    // container's copy appears.
    ReleaseHolder();
    _holder = target;
    // A trigger that stops running reports no exit.
    UpdateSign(false);
    Object().SetActive(false);
    if (_holder)
        _holder->SetActive(true);
}

void GrabItem::PutDownOnGround(Vec3 position)
{
    ReleaseHolder();
    // The parent goes first, so that the position below is a place in the world and the item
    // follows nobody.
    Object().SetParent(nullptr);
    Object().SetPosition(position);
    Object().SetRotation({});
    Object().SetActive(true);
    UpdateIndicator();
}

void GrabItem::Save()
{
    // This only writes the entry. The object stays as it is until Dispose or the next Start.
    _saveLoad->Save(_saveId, true);
}

void GrabItem::ResetSave()
{
    _saveLoad->Delete(_saveId);
}

void GrabItem::ReleaseHolder()
{
    if (_holder)
        _holder->SetActive(false);
    _holder = nullptr;
}

void GrabItem::UpdateIndicator()
{
    if (!_availableInteractionIndicator)
        return;
    if (_blockPickingUpExternal)
        _availableInteractionIndicator->Stop();
    else
        _availableInteractionIndicator->Play();
}

void GrabItem::UpdateSign(bool isPlayerNear)
{
    _isPlayerNear = isPlayerNear;
    // A player who steps in and out quickly would otherwise leave two animations working against
    // each other.
    _cantPickUpSign->CancelAnimations();
    _cantPickUpSign->Show(_blockPickingUpExternal && isPlayerNear, !_blockPickingUpExternal).Detach();
}

}
