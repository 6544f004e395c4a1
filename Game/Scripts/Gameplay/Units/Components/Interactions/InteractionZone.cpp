/*
 * Counts up the time a zone is held, plays notes along the way and drives the progress bar.
 * AddProgress either empties the zone because an enemy is near, or plays the notes passed, raises
 * the progress to at most the full time and refreshes the bar. Resetting, enabling and disabling
 * all go through ResetProgress, so the bar follows the progress back to zero.
 */
#include "Game/Scripts/Gameplay/Units/Components/Interactions/InteractionZone.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PlayerInteractProgressDisplay.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

#include <array>

namespace Game::Scripts::Gameplay::Units::Components::Interactions {

namespace {
/// A rising scale: one note for each fifth of the hold.
constexpr std::array NoteSounds{"pluck1", "pluck2", "pluck3", "pluck4", "pluck5"};
/// Seconds of progress up to which the bar stays hidden, so that walking through does not flash it.
constexpr float DisplayThreshold = 0.1f;
}

void InteractionZone::Describe(Fields& fields)
{
    fields.Inject(_physicsQuery);
    fields.Inject(_soundPlayer);
    fields.Inject(_display);
    fields.Data("checkForEnemiesNearby", _checkForEnemiesNearby);
    fields.Data("enemyCheckRadius", _enemyCheckRadius);
    fields.Data("enemyLayerMask", _enemyLayerMask);
    fields.Data("interactionTime", _interactionTime);
    fields.Check(_interactionTime > 0, "interactionTime", "a positive time");
}

void InteractionZone::AddProgress(PlayerUnit&, float amount)
{
    // An enemy in range empties the zone instead of pausing it, so the hold starts again from
    // zero.
    if (_checkForEnemiesNearby && _physicsQuery->CheckSphere(Position(), _enemyCheckRadius, _enemyLayerMask)) {
        ResetProgress();
        return;
    }
    // The sum is passed unclamped, since the last mark is 1 and must be exceeded to sound. With
    // 1.5 seconds to hold, a step from 0.29 to 0.31 runs from 0.193 to 0.207 and passes the mark
    // at 0.2, which plays the first note.
    PlayPassedNotes(_progress / _interactionTime, (_progress + amount) / _interactionTime);
    _progress = std::min(_progress + amount, _interactionTime);
    UpdateDisplay();
}

void InteractionZone::PlayPassedNotes(float from, float to)
{
    for (std::size_t i = 0; i < NoteSounds.size(); ++i) {
        const float mark = static_cast<float>(i + 1) / NoteSounds.size();
        if (from < mark && mark < to)
            _soundPlayer->PlaySound(NoteSounds[i], ESoundSource::Gameplay);
    }
}

void InteractionZone::UpdateDisplay()
{
    ShowDisplay(_progress > DisplayThreshold);
    if (_display && _displayIsActive)
        _display->SetValue(_progress / _interactionTime);
}

void InteractionZone::ShowDisplay(bool show)
{
    // Zones share the bar, so one that has not shown it must not hide it for another. This also
    // keeps an animation from starting anew at each step.
    if (!_display || show == _displayIsActive)
        return;
    _displayIsActive = show;
    // A hide can follow a show before its animation ends, so the running one is cancelled first.
    _display->CancelAnimations();
    _display->Show(show, false).Detach();
}

void InteractionZone::ResetProgress()
{
    _progress = 0;
    UpdateDisplay();
}

void InteractionZone::EnableZone()
{
    ResetProgress();
    Object().SetActive(true);
}

void InteractionZone::DisableZone()
{
    ResetProgress();
    Object().SetActive(false);
}

void InteractionZone::DrawWireShapes(WireShapes& shapes) const
{
    if (_checkForEnemiesNearby)
        shapes.Sphere(Position(), _enemyCheckRadius);
}

}
