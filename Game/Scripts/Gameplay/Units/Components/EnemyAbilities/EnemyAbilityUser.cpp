/*
 * Schedules one enemy's abilities. Each update refills the shared context, then either steps the
 * running ability or advances the clock and begins the first one in the list that is off cooldown
 * and agrees to start. Death abilities sit in a list of their own, which the updates never look
 * at; they run together on TriggerDeathAbilities.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

void EnemyAbilityUser::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Inject(_camera);
}

void EnemyAbilityUser::AddAbility(std::unique_ptr<EnemyAbility> enemyAbility)
{
    if (enemyAbility->Cooldown() == 0)
        Log::Warning("Ability cooldown is 0 {}[{}]", Object().Name(), _abilityStates.size());
    // Minus infinity makes the elapsed time infinite, so any finite cooldown has already passed at
    // the first check.
    _abilityStates.push_back({std::move(enemyAbility), -Infinity});
}

void EnemyAbilityUser::AddDeathAbility(std::unique_ptr<EnemyAbility> deathAbility)
{
    _deathAbilities.push_back(std::move(deathAbility));
}

void EnemyAbilityUser::RemoveAbility(const EnemyAbility& enemyAbility)
{
    const auto state = std::ranges::find(
        _abilityStates, &enemyAbility, [](const EnemyAbilityState& entry) { return entry.Ability.get(); });
    if (state == _abilityStates.end())
        return;
    state->Ability->Dispose();
    _abilityStates.erase(state);
}

void EnemyAbilityUser::Clear()
{
    // The running ability's pointer is left alone here, because that ability may be the caller and
    // must outlive this call.
    DisposeAbilities();
    _abilityStates.clear();
    _deathAbilities.clear();
}

void EnemyAbilityUser::Dispose()
{
    DisposeAbilities();
    _currentlyPerformedAbility.reset();
}

void EnemyAbilityUser::DisposeAbilities()
{
    for (const EnemyAbilityState& state : _abilityStates)
        state.Ability->Dispose();
    for (const auto& ability : _deathAbilities)
        ability->Dispose();
}

void EnemyAbilityUser::UpdateAbilities(float deltaTime, EnemyUnit& self, Unit* target)
{
    FillContext(self, target);
    _context.DeltaTime = deltaTime;
    if (IsPerformingAbility()) {
        _currentlyPerformedAbility->Perform(_context);
        return;
    }
    _currentlyPerformedAbility.reset();
    // Reached only while nothing runs, with or without a target. With a cooldown of 2, an ability
    // begun at clock 5 that runs for 1.5 s is ready again at clock 7, about 3.5 s after it began.
    _currentTime += deltaTime;
    if (!target)
        return;

    // The cooldown is tested first, so the distance and obstacle checks are skipped for abilities
    // that are still waiting.
    const auto ready = std::ranges::find_if(_abilityStates, [this](const EnemyAbilityState& state) {
        return _currentTime - state.LastTimeUsed >= state.Ability->Cooldown()
            && state.Ability->CanBeUsedNowIfIsOfCooldown(_context);
    });
    if (ready == _abilityStates.end())
        return;
    // Both lines must come before BeginPerform: it may clear the list, which leaves this iterator
    // dangling and the pointer below as the ability's last owner.
    ready->LastTimeUsed = _currentTime;
    _currentlyPerformedAbility = ready->Ability;
    _currentlyPerformedAbility->BeginPerform(_context);
}

void EnemyAbilityUser::TriggerDeathAbilities(EnemyUnit& self, Unit* target)
{
    // DeltaTime is not set here and keeps the value of the last update.
    FillContext(self, target);
    for (const auto& ability : _deathAbilities)
        ability->PerformAsDeathAbility(_context);
}

void EnemyAbilityUser::FillContext(EnemyUnit& self, Unit* target)
{
    _context.SoundPlayer = _soundPlayer;
    _context.Camera = _camera.Get();
    _context.Self = &self;
    _context.Target = target;
}

}
