/*
 * Keeps the car's look and its list of repairs in step: a delivery switches the visuals, adds to
 * the list and tells the listeners. Save writes that list and Load replays it through the same
 * path, so a restored car raises the same event as one repaired in play. The animations are
 * separate calls, and OnItemDelivery starts none itself.
 */
#include "Game/Scripts/Gameplay/LevelGoals/FinalGoalCar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

#include <algorithm>

namespace Game::Scripts::Gameplay::LevelGoals {

namespace {
constexpr const char* SaveKey = "CarVisuals";
}

void FinalGoalCar::FixCarVisualsDescription::Describe(Fields& fields)
{
    fields.Required("type", Type);
    fields.Data("enable", Enable);
    fields.Data("disable", Disable);
}

void FinalGoalCar::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Inject(_saveLoad);
    fields.Required("underHoodAnchor", _underHoodAnchor);
    fields.Data("fixCarVisuals", _fixCarVisuals);
    fields.Required("animationController", _animationController);
    fields.Required("finalAnimation", _finalAnimation);
    fields.Required("carStateUpdateParticles", _carStateUpdateParticles);
}

void FinalGoalCar::OnItemDelivery(EGrabItemType type)
{
    const auto visuals = std::ranges::find(_fixCarVisuals, type, &FixCarVisualsDescription::Type);
    if (visuals == _fixCarVisuals.end())
        return;
    if (visuals->Enable)
        visuals->Enable->SetActive(true);
    if (visuals->Disable)
        visuals->Disable->SetActive(false);
    _repairs.push_back(type);
    VisualUpdated.Raise();
}

void FinalGoalCar::Save()
{
    _saveLoad->Save(SaveKey, _repairs);
}

// Replay keeps the order of delivery, as a later repair may switch off what an earlier one
// switched on. It adds to the list, so Load belongs on a car without repairs.
void FinalGoalCar::Load()
{
    for (const EGrabItemType type : _saveLoad->LoadOrDefault(SaveKey, SavedItems()))
        OnItemDelivery(type);
}

// Clears only the stored list; the repairs shown and held in memory stay.
void FinalGoalCar::ResetSave()
{
    _saveLoad->Delete(SaveKey);
}

void FinalGoalCar::CarReceivePartAnimation()
{
    _soundPlayer->PlaySound("magic", ESoundSource::Gameplay);
    _animationController->SetTrigger("Scrap");
    _carStateUpdateParticles->Play();
}

void FinalGoalCar::CarReceiveScrapAnimation()
{
    _soundPlayer->PlaySound("plop", ESoundSource::Gameplay);
    _animationController->SetTrigger("Scrap");
}

void FinalGoalCar::DamageAnimation()
{
    _animationController->SetTrigger("Damage");
}

Task<> FinalGoalCar::PlayFinalDriveAnimation()
{
    _finalAnimation->Play();
    // Play does not wait, so the clip's length is awaited for the caller to resume at its end.
    co_await Delay(_finalAnimation->Length());
}

}
