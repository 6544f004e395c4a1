/*
 * Moves a single item between the world, the player's hands and a container. SetUnitModel must
 * come before the first pick-up, because the model supplies the object that shows the carried
 * part. Either way of putting down first gives the item its new place and then calls LetGo, which
 * forgets it and plays the sound.
 */
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItemContainer.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

#include <array>
#include <span>

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

namespace {
// The search below looks at no more than this many colliders.
constexpr std::size_t MaxHits = 10;
constexpr Vec3 DropOffset{0, 0.1f, -1}; ///< In world axes.
}

void UnitGrabber::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Data("layerMask", _layerMask);
    fields.Data("putDownRadius", _putDownRadius);
}

float UnitGrabber::ItemWeightNormalized() const
{
    return _currentItem ? _currentItem->WeightNormalized() : 0;
}

void UnitGrabber::SetUnitModel(PlayerModel& playerModel)
{
    _playerModel = playerModel;
}

bool UnitGrabber::TryPickUp(Ref<GrabItem> item)
{
    if (IsHolding() || !item)
        return false;
    // The anchor depends on the kind of part. SetHolder shows it and makes the item's own object
    // inactive.
    item->SetHolder(_playerModel->GetCarryAnchor(item->ItemType()));
    _currentItem = item;
    _soundPlayer->PlaySound("item_up", ESoundSource::Gameplay);
    return true;
}

bool UnitGrabber::TryPutDownIntoContainer()
{
    if (!IsHolding())
        return false;
    std::array<Collider*, MaxHits> hits;
    const std::size_t count =
        Service<PhysicsWorld>().OverlapSphere(Position(), _putDownRadius, _layerMask, hits, ETriggerMode::Hit);
    // Only the first count entries have been filled, and the rest of the array is uninitialised.
    for (const Collider* hit : std::span(hits).first(count)) {
        auto* container = hit->GetComponent<GrabItemContainer>();
        // The first container that accepts gets the item, which need not be the nearest. The
        // container becomes the new holder, and that hides the part in the player's hands.
        if (container && container->TryPutDown(*_currentItem)) {
            LetGo();
            return true;
        }
    }
    return false;
}

void UnitGrabber::DropItemOnGround()
{
    // Call this only while IsHolding is true, since the item is used without a test.
    _currentItem->PutDownOnGround(Position() + DropOffset);
    LetGo();
}

void UnitGrabber::LetGo()
{
    // This comes after the handover, because the reference is needed until then.
    _currentItem = nullptr;
    _soundPlayer->PlaySound("item_down", ESoundSource::Gameplay);
}

}
