/*
 * Counts blows in two steps: _hitCounter gathers them until _countEveryXHit is reached, and only
 * then does _hitsLeft fall and the item look worse or break. With 3 blows to a hit and 2 total
 * hits, the sixth blow destroys it. Sound, animation and particles answer each blow on a living
 * item, counted or not. The caller learns through givePartsOnHit whether this one yields parts.
 */
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Math/Random.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Gameplay::LevelGoals {

void BreakableItem::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Data("canBeAttackedByZombie", CanBeAttackedByZombie);
    fields.Required("totalHits", _totalHits);
    fields.Check(_totalHits > 0, "totalHits", "at least 1");
    fields.Data("healthDisplay", _healthDisplay);
    fields.Required("animation", _animation);
    fields.Data("visualParts", VisualParts);
    fields.Required("particleSystem", _particleSystem);
    fields.Data("canGivePartsOnHit", _canGivePartsOnHit);
    fields.Key("hitSound", _hitSound, "sound");
    fields.Data("spawnOnKill", _spawnOnKill);
    fields.Data("countEveryXHit", _countEveryXHit);
    fields.Check(_countEveryXHit > 0, "countEveryXHit", "at least 1");
}

void BreakableItem::Start()
{
    if (_healthDisplay)
        _healthDisplay->Hide().Detach();
}

void BreakableItem::SetDrop(Template<> drop, float chance)
{
    _drop = drop;
    _dropChance = chance;
}

void BreakableItem::ReceiveDamage(bool& givePartsOnHit)
{
    givePartsOnHit = false;
    if (!IsAlive())
        return;
    _soundPlayer->PlaySound(_hitSound, Position(), 1, ESoundSource::Gameplay);
    _animation->Play();
    _particleSystem->Play();
    if (++_hitCounter < _countEveryXHit)
        return;

    givePartsOnHit = _canGivePartsOnHit;
    _hitCounter = 0;
    if (--_hitsLeft <= 0)
        Break();
    else
        ShowDamage();
}

void BreakableItem::Break()
{
    // First, so that what it leaves does not find its collider in the way.
    const Vec3 position = Position();
    // Read before Destroy, because the replacement must appear in the same pose.
    const Quat rotation = Rotation();
    Object().Destroy();
    if (_spawnOnKill)
        _spawnOnKill.Instantiate(position, rotation);
    if (_drop && Random().Value() < _dropChance)
        _drop.Instantiate(position);
}

void BreakableItem::ShowDamage()
{
    const auto hitsTaken = static_cast<std::size_t>(_totalHits - _hitsLeft);
    // Whole division keeps the stage below the number of parts, as at least one hit is left here:
    // with 5 hits and 3 parts, 1 to 4 hits taken give stages 0, 1, 1 and 2. With no parts the loop
    // below does nothing.
    const std::size_t stage = hitsTaken * VisualParts.size() / static_cast<std::size_t>(_totalHits);
    for (std::size_t i = 0; i < VisualParts.size(); ++i)
        VisualParts[i]->SetActive(i == stage);

    if (!_healthDisplay)
        return;
    if (!std::exchange(_isBarShown, true)) {
        // The hide begun in Start may still be running.
        _healthDisplay->CancelAnimations();
        _healthDisplay->Show().Detach();
    }
    _healthDisplay->SetValue(static_cast<float>(_hitsLeft) / static_cast<float>(_totalHits));
}

}
